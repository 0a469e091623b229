#pragma once
// The printing tests' session: the main connection open on a temporary SQLite database (every
// text sent recorded, failures injectable by pattern), a workstation key, the amount decimals at
// 2 and the formatting reading the test's settings.

#include "common/Formato.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "data/SettingsFixture.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/db/SchemaLoader.h"
#include "printing/GeneraAuxiliarComprobantes.h"
#include "support/ScriptedDialogs.h"

#include <QList>
#include <QStringList>

namespace impresiontest {

inline QString cfg(const QString& clave, const QString& valor, const QString& aux = QString()) {
  return settingstest::fila(clave, valor, aux);
}

// The voucher header of a test: the columns the builder reads.
inline QString cpte(const QString& tc, const QString& id, const QString& importe = QStringLiteral("1234.56"),
                    const QString& moneda = QStringLiteral("NULL"), const QString& unidad = QStringLiteral("NULL")) {
  return QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, Importe, Moneda, UNEGOCIO) VALUES ('%1', '%2', 0, %3, %4, %5)\n")
      .arg(tc, id, importe, moneda, unidad);
}

struct Sesion : settingstest::SesionPrueba {
  explicit Sesion(const QString& filas = QString(), const QString& esquema = QString(), bool demo = false)
      : SesionPrueba(QString(), esquema) {
    if (demo) db::SchemaLoader::applyDemo(this->db.connection(), db::SchemaLoader::sourceDemoFolder());
    if (!filas.isEmpty()) this->db.execute(filas);
    data::Session::current().ClaveEstacion = QStringLiteral("PC1|ANA");
    common::FormatoSettings& f = common::formatoSettings();
    anterior = f;
    f.Cfg = [](const QString& clave) { return data::Cfg(clave); };
    f.CantidadDecimales = QStringLiteral("2");
  }
  ~Sesion() { common::formatoSettings() = anterior; }

  // The credit-invoice code where the installation's schema has it.
  void conCodigoAfip() {
    if (!this->db.connection().tryExecute(QStringLiteral("SELECT CodCpteAfip FROM V_MV_CPTE")))
      this->db.execute(QStringLiteral("ALTER TABLE V_MV_CPTE ADD CodCpteAfip int NULL"));
  }

  bool genera(const QString& tc, const QString& id, int16_t lineas = 3) {
    QString t = tc;
    return printing::GeneraAuxiliarComprobantes(t, id.mid(0, 4), id.mid(4, 8), id.mid(12, 1), QStringLiteral("0"), lineas,
                                                QString(), QString(), QString(), QString(), QString(), QString(), QString());
  }

  // The given columns of a workstation's rows, in ID order.
  QList<QStringList> filasDe(const QStringList& columnas, const QString& usuario = QStringLiteral("PC1|ANA")) {
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM Aux_MV_Cpte WHERE Usuario = '") + QString(usuario).replace(u'\'', QLatin1String("''")) +
                QStringLiteral("' ORDER BY ID"),
            &this->db.connection());
    QList<QStringList> r;
    for (; !rs.EOF(); rs.MoveNext()) {
      QStringList f;
      for (const QString& c : columnas) f << db::fieldText(rs, c);
      r << f;
    }
    return r;
  }
  QStringList tipos(const QString& usuario = QStringLiteral("PC1|ANA")) {
    QStringList r;
    for (const QStringList& f : filasDe({QStringLiteral("Tipo")}, usuario)) r << f[0];
    return r;
  }

  common::FormatoSettings anterior;
  // A box nobody expected fails the test instead of waiting for an operator.
  testsupport::ScriptedDialogs dialogos;
};

}  // namespace impresiontest
