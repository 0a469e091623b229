// Two forms sell on account to the demo's customer held to a credit limit, each loaded while the
// account was within it: the first saved moves the customer's balance (its entry), the second,
// which alone would fit but not after the first, is refused inside its transaction with the
// customer, the limit and the balance named, and nothing of it is written; saved again, the
// check at the start of the save sees the balance of now.
#include "voucher/DemoFormFixture.h"

#include "common/LineRecord.h"
#include "common/Formato.h"
#include "platform/runtime/Conversions.h"
#include "support/Texto.h"
#include "totals/clsTotales.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QComboBox>
#include <QDate>
#include <gtest/gtest.h>

namespace creditoalgrabar_test {
namespace {

namespace col = common::ColArticulo;

// The customer's balance, and what its entry lines say it is.
const char* kSaldo = "SELECT Saldo AS V FROM VE_SALDOSCTA WHERE Cuenta = 'C0010'";
const char* kAsientos =
    "SELECT SUM(CASE WHEN [DEBE-HABER] = 'D' THEN Importe ELSE -Importe END) AS V FROM MV_ASIENTOS WHERE CUENTA = 'C0010'";

}  // namespace

TEST(CreditoAlGrabar, ElSegundoPuestoQuePasaElLimiteNoGraba) {
  vouchertest::VentasDemo d;
  ASSERT_TRUE(d.cargado);
  // Only the account's own limit: the sellers' limits of C0010 left out.
  d.db.execute(QStringLiteral("UPDATE MA_CUENTAS SET Limite_Credito1 = 0, Limite_Credito2 = 0 WHERE CODIGO = 'C0010'"));
  EXPECT_DOUBLE_EQ(d.numero(QLatin1String(kSaldo)), 600);
  EXPECT_DOUBLE_EQ(d.numero(QLatin1String(kAsientos)), 600);

  const QString hoy = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
  voucher::FrmMvVentas otra;
  ASSERT_TRUE(vouchertest::abreParaEntrada(otra));
  otra.estado.pLlamadaInterna = false;
  const auto carga = [&](voucher::FrmMvVentas& w) {
    w.acciones().UtilKit1_click(QStringLiteral("NUEVO"));
    w.CmbTC->setCurrentIndex(w.tipos().ObtieneIndexTC(QStringLiteral("FC")));
    w.CampoCabecera(QStringLiteral("Fecha"))->setText(hoy);
    w.CampoCabecera(QStringLiteral("CUENTA"))->setText(QStringLiteral("C0010"));
    return w.validacion().CampoValida(*w.CampoCabecera(QStringLiteral("CUENTA"))) &&
           vouchertest::entraEnGrilla(w, 1, col::IdArticulo, QStringLiteral("1003")) &&
           vouchertest::entraEnGrilla(w, 1, col::Cant, QStringLiteral("1"));
  };
  ASSERT_TRUE(carga(d.f));
  ASSERT_TRUE(carga(otra));
  const double total = d.f.Totales().mTotal.toDouble();
  ASSERT_GT(total, 0);
  ASSERT_DOUBLE_EQ(otra.Totales().mTotal.toDouble(), total);
  // Room for one of the two sales: the balance (600) and the pending cheque (300), then one
  // sale and a half.
  const double limite = 900 + std::round(total * 1.5);
  d.db.execute(QStringLiteral("UPDATE MA_CUENTAS SET LIMITE_CREDITO = %1 WHERE CODIGO = 'C0010'").arg(limite));

  d.contado = false;
  d.dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(false));
  const QString primera = d.clave();
  d.f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
  ASSERT_FALSE(d.f.estado.mDatosConError);
  ASSERT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = ") + vouchertest::lit(primera)), 1);
  // The balance follows the saved invoice, as its entry says.
  EXPECT_NEAR(d.numero(QLatin1String(kSaldo)), 600 + total, 0.005);
  EXPECT_NEAR(d.numero(QLatin1String(kAsientos)), 600 + total, 0.005);

  const int cabeceras = d.db.count(QStringLiteral("V_MV_CPTE"));
  const int asientos = d.db.count(QStringLiteral("MV_ASIENTOS"));
  const int movimientos = d.db.count(QStringLiteral("V_MV_STOCK"));
  const auto importe = [](double m) { return common::FmtMoneda(rt::Money::fromDouble(m), -1, true); };
  const QString aviso = QStringLiteral("El cliente C0010 (Ferreteria El Limite) pasa su límite de crédito de ") + importe(limite) +
                        QStringLiteral(": su saldo, con lo que otro puesto grabó mientras tanto y este comprobante, sería ") +
                        importe(900 + 2 * total) + QLatin1Char('.');
  d.dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(false));
  d.dialogs.expectMsgBox().promptContains(aviso).title(QStringLiteral("Aviso al operador"));
  otra.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
  EXPECT_EQ(d.dialogs.remaining(), 0);
  EXPECT_TRUE(otra.estado.mDatosConError);
  EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTE")), cabeceras);
  EXPECT_EQ(d.db.count(QStringLiteral("MV_ASIENTOS")), asientos);
  EXPECT_EQ(d.db.count(QStringLiteral("V_MV_STOCK")), movimientos);
  EXPECT_NEAR(d.numero(QLatin1String(kSaldo)), 600 + total, 0.005);

  // Saved again: the check at the start reads the balance of now (the demo leaves an exceeded
  // limit to a supervisor's key, which is not given here) and nothing is written.
  d.dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(false));
  d.dialogs.expectMsgBox()
      .promptContains(QStringLiteral("Saldo Actual (Incluido Valores pendientes): ") + rt::CStr(rt::Value(rt::Money::fromDouble(900 + total))))
      .title(QStringLiteral("ATENCIóN!!!"));
  d.dialogs.expectModal().form(QStringLiteral("frmClaveAutorizacion")).drive([](QDialog& w) { w.reject(); });
  d.dialogs.expectMsgBox().promptContains(QStringLiteral("Debe autorizar todas las Politicas de negocio"));
  otra.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
  EXPECT_EQ(d.dialogs.remaining(), 0);
  EXPECT_TRUE(otra.estado.mDatosConError);
  EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTE")), cabeceras);
  EXPECT_NEAR(d.numero(QLatin1String(kSaldo)), 600 + total, 0.005);
}
}  // namespace creditoalgrabar_test
