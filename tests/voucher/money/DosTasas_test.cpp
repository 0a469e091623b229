// The money of a sale with lines at two VAT rates, on a fresh demo through the real form and the
// real totals window: every figure stored in its own rate slot, the header adding up to what the
// window accepted.
#include "voucher/DemoFormFixture.h"

#include "common/LineRecord.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Conversions.h"

#include <gtest/gtest.h>

namespace dostasas_test {
namespace {

namespace col = common::ColArticulo;

struct Demo : vouchertest::VentasDemo {
  // The lines ("code", "quantity") typed on the form.
  void lineas(std::initializer_list<std::pair<const char*, const char*>> l) {
    int fila = 1;
    for (const auto& [codigo, cantidad] : l) {
      ASSERT_TRUE(vouchertest::entraEnGrilla(f, fila, col::IdArticulo, QLatin1String(codigo))) << codigo;
      if (QLatin1String(cantidad) != QLatin1String("1"))
        ASSERT_TRUE(vouchertest::entraEnGrilla(f, fila, col::Cant, QLatin1String(cantidad))) << codigo;
      ++fila;
    }
  }
  double cabecera(const char* columna, const QString& id, const char* tc = "FC") {
    return numero(QStringLiteral("SELECT COALESCE(%1, 0) AS V FROM V_MV_CPTE WHERE TC = '%2' AND IDCOMPROBANTE = %3")
                      .arg(QLatin1String(columna), QLatin1String(tc), vouchertest::lit(id)));
  }
};

TEST(DineroDemo, UnaFacturaADeDosTasasGuardaCadaIvaEnSuLugar) {
  Demo d;
  ASSERT_TRUE(d.cargado);
  ASSERT_TRUE(d.nuevo("FC", "C0001", QStringLiteral("02/04/2024")));
  d.lineas({{"1001", "2"}, {"6002", "1"}});
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  const QString id = d.graba(true);
  ASSERT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = ") + vouchertest::lit(id)), 1);
  const struct {
    const char* columna;
    double esperado;
  } casos[] = {{"NetoGravado", 12000}, {"AlicIva", 21},        {"ImporteIVA", 630}, {"AlicIva2", 10.5},
               {"ImporteIVA2", 945},   {"RETIBR_Importe", 300}, {"Importe", 13875}};
  for (const auto& c : casos) EXPECT_DOUBLE_EQ(d.cabecera(c.columna, id), c.esperado) << c.columna;
  auto rs = d.db.connection().Execute(QStringLiteral("SELECT TC, CUENTA, [DEBE-HABER], Importe, DETALLE, TIPO_REG, LIVA_ImpIVA, LIVA_ImpIVA2, LIVA_TOTAL FROM MV_ASIENTOS WHERE SUCURSAL = '%1' AND NUMERO = '%2' AND LETRA = '%3'").arg(id.left(4), id.mid(4, 8), id.right(1)));
  for (; rs && !rs->EOF(); rs->MoveNext()) {
    QStringList l;
    for (int i = 0; i < rs->fieldCount(); ++i) l << rt::toText(rs->Fields(i).Value());
    fprintf(stderr, "%s\n", qPrintable(l.join(QLatin1Char('|'))));
  }
}

}  // namespace
}  // namespace dostasas_test
