// The rounding line and the currency re-expression of an entry: the rules as tables, and the
// UPDATE run on SQLite over rows of the entry and of another one.
#include "voucher/save/Asiento.h"

#include "platform/runtime/Conversions.h"
#include "voucher/VoucherFixture.h"

#include <gtest/gtest.h>

namespace ajustemoneda_test {
using namespace voucher;
using rt::Money;

namespace {
Money m(double v) { return Money::fromDouble(v); }
}  // namespace

TEST(AjusteRedondeo, SoloDiferenciasMenoresQueLaTolerancia) {
  struct Caso {
    // Inputs first: both sides' totals, the tolerance, the rounding account and the discounts
    // account that stands in for it. From hay onwards the fields are the expected result.
    double debe, haber, tolerancia;
    const char *redondeo, *descuentos;
    bool hay;
    const char *cuenta, *lado;
    double importe;
  };
  // The line goes on the side that falls short: 1000 against 999.99 needs 0.01 on H, and the
  // reverse needs it on D. The difference must be strictly below the tolerance. A rounding account
  // made only of blanks counts as missing, and the discounts account then replaces it exactly as
  // given, leading blank included.
  const Caso casos[] = {
      {1000, 999.99, 0.05, "5210100002", "5210100001", true, "5210100002", "H", 0.01},
      {999.99, 1000, 0.05, "5210100002", "5210100001", true, "5210100002", "D", 0.01},
      {1000, 999.95, 0.05, "5210100002", "5210100001", false, "", "", 0},   // exactly the tolerance
      {1000, 1000, 0.05, "5210100002", "5210100001", false, "", "", 0},
      {1000, 999.99, 0, "5210100002", "5210100001", false, "", "", 0},      // no tolerance: never
      {1000, 999.99, 0.05, "   ", " 5210100001", true, " 5210100001", "H", 0.01},
      {1000, 999.99, 0.05, "", "", true, "", "H", 0.01},                    // a line the writer skips
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.debe).arg(c.haber).arg(c.tolerancia).toStdString());
    // These starting values appear in no expected result, so a write to an output parameter shows
    // up even when the function returns false.
    QString cuenta = QStringLiteral("sin tocar"), lado = QStringLiteral("sin tocar");
    Money importe = m(7);
    EXPECT_EQ(CalculaAjusteRedondeo(m(c.debe), m(c.haber), m(c.tolerancia), QString::fromUtf8(c.redondeo),
                                    QString::fromUtf8(c.descuentos), cuenta, importe, lado),
              c.hay);
    // With no line due, the caller's account and amount must stay as they were.
    if (!c.hay) {
      EXPECT_EQ(cuenta, QStringLiteral("sin tocar"));
      EXPECT_EQ(importe, m(7));
      continue;
    }
    EXPECT_EQ(cuenta, QString::fromUtf8(c.cuenta));
    EXPECT_EQ(lado, QLatin1String(c.lado));
    // The amount is positive on both sides; only the side tells the direction of the difference.
    EXPECT_EQ(importe, m(c.importe));
  }
}

TEST(AsientoMoneda, LaSentenciaYLasMonedasSinConversion) {
  QString script = QStringLiteral("previo");
  // The rate is 1050.25 in each pass, so it is the currency code that stops the conversion: 0, 1,
  // an empty code and one that is not a number leave the script as it was.
  for (const char* moneda : {"   0", "   1", "", "x"}) {
    ConvierteAsientoMoneda("FC", "0001", "00000025", "A", 3, 7, "V1", "2025", QLatin1String(moneda), m(1050.25), script);
    EXPECT_EQ(script, QStringLiteral("previo")) << moneda;
  }
  // The script still holds "previo" here and the expected text does not, so a conversion replaces
  // the script instead of appending to it. A caller that gathers several statements must store the
  // earlier text first. The code "2" is written padded to four characters.
  ConvierteAsientoMoneda("FC", "0001", "00000025", "A", 3, 7, "V'1", "2025", "2", m(1), script);
  // COTIZACION is assigned the rate while the amounts are multiplied by it. Running the statement
  // twice would therefore multiply the amounts twice, although the stored rate would look the
  // same.
  EXPECT_EQ(script,
            QStringLiteral("\rupdate mv_asientos set importe = importe * 1, Moneda = '   2', COTIZACION =  1"
                           "\r,CabImporte = CabImporte * 1\r,LIVA_ImpNetoGrav = LIVA_ImpNetoGrav * 1"
                           "\r,LIVA_ImpNetoNGrav = LIVA_ImpNetoNGrav * 1\r,LIVA_EXENTO = LIVA_EXENTO * 1"
                           "\r,LIVA_ImpIVA = LIVA_ImpIVA * 1\r,LIVA_ImpIVARec = LIVA_ImpIVARec * 1"
                           "\r,LIVA_Ret_Perc = LIVA_Ret_Perc * 1\r,LIVA_Ret_IBtos = LIVA_Ret_IBtos * 1"
                           "\r,LIVA_Ret_Ganancias = LIVA_Ret_Ganancias * 1\r,LIVA_TOTAL = LIVA_TOTAL * 1"
                           "\r,LIVA_ImpIva2 = LIVA_ImpIva2 * 1\r,LIVA_ImpIva3 = LIVA_ImpIva3 * 1"
                           "\r,LIVA_ImpIva4 = LIVA_ImpIva4 * 1"
                           "\r WHERE (MES_OPERATIVO = 3 AND [NUMERO ASIENTO] = 7 AND TIPO_REG = 'V''1' AND PERIODO = 2025"
                           " AND (TC = 'FC' AND SUCURSAL = '0001' AND NUMERO = '00000025' AND LETRA = 'A'))\r"));
}

TEST(AsientoMoneda, ReexpresaSoloLasFilasDelAsiento) {
  vouchertest::SesionVentas s;
  const QString cols = QStringLiteral(
      "INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, [DEBE-HABER], Importe, MES_OPERATIVO, "
      "[NUMERO ASIENTO], TIPO_REG, PERIODO, CabImporte, LIVA_TOTAL, LIVA_ITC, Moneda, COTIZACION) VALUES ");
  s.ejecuta(cols + QStringLiteral("(1, 'NC', '0001', '00000025', 'A', 'C0001', 'H', 121, 3, 7, 'V1', 2025, 121, -121, -4, '   1', 1)"));
  // Same entry, but with NULL book amounts, which stay NULL when multiplied. It is here to be
  // counted among the converted rows.
  s.ejecuta(cols + QStringLiteral("(2, 'NC', '0001', '00000025', 'A', '4110100001', 'D', 100, 3, 7, 'V1', 2025, 121, NULL, NULL, '   1', 1)"));
  // This row shares type, branch, letter, month and year with the entry and differs in voucher
  // number and entry number, so a filter missing both would change it.
  s.ejecuta(cols + QStringLiteral("(1, 'NC', '0001', '00000026', 'A', 'C0001', 'H', 50, 3, 8, 'V1', 2025, 50, -50, 0, '   1', 1)"));
  QString script;
  ConvierteAsientoMoneda("NC", "0001", "00000025", "A", 3, 7, "V1", "2025", "   2", m(1050.25), script);
  s.ejecuta(script);
  const QString uno = QStringLiteral("SELECT * FROM MV_ASIENTOS WHERE NUMERO = '00000025' AND SECUENCIA = 1");
  // 121 x 1050.25 = 127080.25. The negative book total is scaled in the same way and keeps its
  // sign.
  EXPECT_EQ(rt::toMoney(s.db.firstValue(uno, QStringLiteral("Importe"))), m(127080.25));
  EXPECT_EQ(rt::toMoney(s.db.firstValue(uno, QStringLiteral("LIVA_TOTAL"))), m(-127080.25));
  // LIVA_ITC is not among the columns the statement converts, so it keeps its -4.
  EXPECT_EQ(rt::toMoney(s.db.firstValue(uno, QStringLiteral("LIVA_ITC"))), m(-4));
  EXPECT_EQ(rt::toText(s.db.firstValue(uno, QStringLiteral("Moneda"))), QStringLiteral("   2"));
  EXPECT_EQ(rt::toMoney(s.db.firstValue(uno, QStringLiteral("COTIZACION"))), m(1050.25));
  // The count takes whatever follows FROM, condition included. Both rows of the entry changed
  // currency and the neighbour did not.
  EXPECT_EQ(s.db.count(QStringLiteral("MV_ASIENTOS WHERE Moneda = '   2'")), 2);
  EXPECT_EQ(rt::toMoney(s.db.firstValue(QStringLiteral("SELECT Importe FROM MV_ASIENTOS WHERE NUMERO = '00000026'"),
                                        QStringLiteral("Importe"))),
            m(50));
}
}  // namespace ajustemoneda_test
