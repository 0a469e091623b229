#include "lookup/Monedas.h"

#include "common/ManejaError.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"

#include <QComboBox>

namespace lookup {

void CargaMonedas(QComboBox& Combo) {
  const bool multiples = data::Session::current().MultiplesMonedas;
  Combo.setVisible(multiples);
  Combo.clear();
  if (multiples) {
    data::DB_Dll& db = data::gDB();
    db::Recordset rs;
    QString sql = QStringLiteral("SELECT * FROM TA_MONEDAS with(nolock) ORDER BY CODIGO");
    db.AbrirRecordset(sql, rs);
    while (!rs.EOF()) {
      Combo.addItem(rt::toText(helper::utiles().ValorCampo(rs.value(QStringLiteral("Descripcion")))).trimmed().toUpper());
      rs.MoveNext();
    }
    db.CierraRecordset(rs);
    if (Combo.count() > 0) Combo.setCurrentIndex(0);
  }
  Combo.setVisible(multiples);
}

rt::Money ObtieneCotizacion(QString& Moneda, QString& Fecha) {
  Moneda = Moneda.trimmed();
  if (Moneda.isEmpty()) return rt::Money::fromUnits(1);
  if (Fecha.trimmed().isEmpty()) Fecha = common::Ahora().date().toString(QStringLiteral("dd/MM/yyyy"));

  // Each step that fails is passed over without a word.
  common::StepRunner paso(QStringLiteral("ObtieneCotizacion"), 18,
                          [](const rt::RuntimeError&, int, const QString&) { return common::StepRunner::kIgnorar; });
  data::DB_Dll& db = data::gDB();
  db::Recordset rs;
  rt::Money cotizacion;
  QDate dia;
  bool delDia = false;
  auto columna = [&](int moneda) { return rt::CCur(rs.value(QStringLiteral("Moneda%1").arg(moneda))); };
  // The date reaches the SQL as a date literal, never as day-first text a server may read
  // month first.
  auto fecha = [&](const QDate& d) { return db.SQLValue(rt::Value(d), QStringLiteral("'")); };
  paso.ejecuta([&] {
    paso([&] { dia = rt::CDate(rt::Value(Fecha)).date(); });
    // The newest row of the day, at any hour.
    paso([&] {
      QString sql = QStringLiteral("SELECT TOP 1 * FROM TA_COTIZACION with(nolock) WHERE FECHA_HORA >= ") + fecha(dia) +
                    QStringLiteral(" AND FECHA_HORA < ") + fecha(dia.addDays(1)) +
                    QStringLiteral(" ORDER BY FECHA_HORA DESC, ID DESC");
      db.AbrirRecordset(sql, rs);
    });
    paso([&] {
      if (rs.EOF()) return;
      delDia = true;
      static const QStringList kCodigos = {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
      const int i = kCodigos.indexOf(Moneda);
      cotizacion = i < 0 ? rt::Money::fromUnits(1) : columna(i + 2);
    });
    if (delDia) return;
    // The latest earlier row.
    paso([&] {
      QString sql = QStringLiteral("SELECT TOP 1 * FROM TA_COTIZACION with(nolock) WHERE FECHA_HORA < ") + fecha(dia) +
                    QStringLiteral(" ORDER BY FECHA_HORA DESC, ID DESC");
      db.AbrirRecordset(sql, rs);
    });
    paso([&] {
      if (rs.EOF()) {
        cotizacion = rt::Money::fromUnits(1);
        return;
      }
      const double codigo = rt::Val(Moneda);
      cotizacion = (codigo >= 1 && codigo <= 5 && codigo == int(codigo)) ? columna(int(codigo)) : rt::Money();
    });
  });
  db.CierraRecordset(rs);
  return cotizacion;
}

}  // namespace lookup
