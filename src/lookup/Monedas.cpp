#include "lookup/Monedas.h"

#include "common/ManejaError.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"

#include <QComboBox>
#include <QDateTime>

namespace lookup {

void CargaMonedas(QComboBox& Combo) {
  const bool multiples = data::Session::current().MultiplesMonedas;
  Combo.setVisible(multiples);
  Combo.clear();
  // Filled also when hidden: a customer's or a setting's currency selects its entry either way.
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
  QDateTime momento;
  auto columna = [&](int moneda) { return rt::CCur(rs.value(QStringLiteral("Moneda%1").arg(moneda))); };
  paso.ejecuta([&] {
    paso([&] { momento = rt::CDate(rt::Value(Fecha)); });
    if (!momento.isValid()) return;  // a date that cannot be read: passed over
    // The row of that moment or the latest before it. The moment reaches the SQL as a date
    // literal, never as day-first text a server may read month first.
    paso([&] {
      QString sql = QStringLiteral("SELECT TOP 1 * FROM TA_COTIZACION with(nolock) WHERE FECHA_HORA <= ") +
                    db.SQLValue(rt::Value(momento), QStringLiteral("'")) + QStringLiteral(" ORDER BY FECHA_HORA DESC, ID DESC");
      db.AbrirRecordset(sql, rs);
    });
    paso([&] {
      if (rs.EOF()) {
        cotizacion = rt::Money::fromUnits(1);
        return;
      }
      if (rt::CDate(rs.value(QStringLiteral("FECHA_HORA"))) == momento) {
        static const QStringList kCodigos = {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
        const int i = kCodigos.indexOf(Moneda);
        cotizacion = i < 0 ? rt::Money::fromUnits(1) : columna(i + 2);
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
