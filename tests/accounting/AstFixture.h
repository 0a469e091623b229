#pragma once
// A fresh session whose main connection (gDB) is open on a temporary SQLite database built
// from db/schema plus the test's rows, recording every text sent and answering the server's
// clock when told (the engine of the scripts tests). Helpers write the rows of number series.

#include "accounting/EstadoAst.h"
#include "common/ScriptsTestSupport.h"
#include "data/DB_Dll.h"
#include "data/Session.h"

#include <QMap>
#include <QStringList>

namespace asttest {

class SesionAst : public scriptstest::SesionScripts {
 public:
  explicit SesionAst(const QString& filas = QString(), const QString& esquema = QString())
      : scriptstest::SesionScripts(filas, esquema) {
    data::gDB().gEsAdmin = true;
  }
  // What the main connection sees (its own uncommitted work included).
  QList<scriptstest::Fila> leerPrincipal(const QString& sql) { return scriptstest::filas(data::gDB().gCnn(), sql); }
  rt::Value valor(const QString& sql, const char* columna) {
    const auto f = leer(sql);
    return f.isEmpty() ? rt::Value::null() : f.first().value(QString::fromLatin1(columna).toUpper());
  }
  // Texts sent that hold `parte`.
  int enviadosCon(const QString& parte) const {
    int n = 0;
    for (const QString& t : guion->enviados)
      if (t.contains(parte, Qt::CaseInsensitive)) ++n;
    return n;
  }
};

// An INSERT of one series row: columns and values as SQL literals.
inline QString serie(const QString& codigo, int talonario, const QMap<QString, QString>& columnas) {
  QStringList nombres{QStringLiteral("CODIGO"), QStringLiteral("TALONARIO")};
  QStringList valores{QStringLiteral("'") + codigo + QStringLiteral("'"), QString::number(talonario)};
  for (auto it = columnas.constBegin(); it != columnas.constEnd(); ++it) {
    nombres << it.key();
    valores << it.value();
  }
  return QStringLiteral("INSERT INTO V_TA_CPTE (") + nombres.join(QLatin1String(", ")) + QStringLiteral(") VALUES (") +
         valores.join(QLatin1String(", ")) + QStringLiteral(")\n");
}

inline QString config(const QString& clave, const QString& valor) {
  return QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('DATOS', '") + clave +
         QStringLiteral("', '") + valor + QStringLiteral("')\n");
}

// An entry line of a voucher.
inline QString asiento(const QString& tc, const QString& suc, const QString& nro, const QString& letra, int mes,
                       int numeroAsiento, const QString& tipoReg = QStringLiteral("V1"), int periodo = 2024) {
  return QStringLiteral(
             "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, SECUENCIA, MES_OPERATIVO, [NUMERO ASIENTO], TIPO_REG, "
             "PERIODO) VALUES ('%1', '%2', '%3', '%4', 1, %5, %6, '%7', %8)\n")
      .arg(tc, suc, nro, letra)
      .arg(mes)
      .arg(numeroAsiento)
      .arg(tipoReg)
      .arg(periodo);
}

}  // namespace asttest
