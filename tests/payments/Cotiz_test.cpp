// The currency-rate dialog: the rate proposed for the day, quantity times rate, the refused
// rates and amounts, the keys and the keypad, and what PideCotizacionMoneda hands back after
// each way out.
#include "payments/FrmCotiz.h"
#include "payments/PagosFixture.h"

#include "common/UCTecladoNum.h"
#include "platform/ui/KeyCodes.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace payments::test {
namespace cotiz_test {
namespace {

QString monedas() {
  return QStringLiteral(
      "INSERT INTO TA_MONEDAS (CODIGO, Descripcion, Simbolo) VALUES (1, ' Pesos ', '$')\n"
      "INSERT INTO TA_MONEDAS (CODIGO, Descripcion, Simbolo) VALUES (2, 'Dolares', 'U$S')\n"
      "INSERT INTO TA_MONEDAS (CODIGO, Descripcion, Simbolo) VALUES (3, NULL, 'E')\n");
}

class CotizTest : public PagosTest {
 protected:
  CotizTest() : PagosTest(monedas()) {}
  FrmCotiz& dialogo() {
    d = std::make_unique<FrmCotiz>();
    d->Form_Load();
    return *d;
  }
  // PideCotizacionMoneda on a fresh window for currency `moneda`; `guion` drives the dialog.
  bool pide(QString& moneda, QString& cotizacion, QString& cantidad, QString& importe,
            std::function<void(FrmCotiz&)> guion, const QString& fecha = QStringLiteral("15/03/2024")) {
    dialogos.expectModal().form("FrmCotiz").drive([guion](QDialog& f) { guion(static_cast<FrmCotiz&>(f)); });
    return nueva().PideCotizacionMoneda(moneda, cotizacion, cantidad, importe, fecha);
  }
  void aviso(const char* mensaje) {
    dialogos.expectMsgBox().prompt(QString::fromUtf8(mensaje)).style(ui::vbCritical).title("Aviso al operador");
  }
  testsupport::ScriptedDialogs dialogos;
  std::unique_ptr<FrmCotiz> d;
};

TEST_F(CotizTest, LoadListsTheCurrenciesInCodeOrder) {
  FrmCotiz& c = dialogo();
  ASSERT_EQ(c.CmbMoneda->count(), 3);
  EXPECT_EQ(c.CmbMoneda->itemText(0), "Pesos");
  EXPECT_EQ(c.CmbMoneda->itemText(2), "");
  EXPECT_EQ(c.CmbMoneda->currentIndex(), 0);
  EXPECT_FALSE(c.Cancelar);
  EXPECT_EQ(c.CampoTeclado(), 0);
  EXPECT_EQ(c.windowTitle(), QString::fromUtf8("Ingrese Moneda y Cotización"));
}

TEST_F(CotizTest, AcceptedQuotationHandsBackRateQuantityAndAmount) {
  db.execute("INSERT INTO TA_COTIZACION (FECHA_HORA, Moneda1, Moneda2, Moneda3, Moneda4, Moneda5) "
             "VALUES ('2024-03-01T00:00:00', 1, 1250.5, 0, 0, 0)");
  QString moneda = "2", cotizacion, cantidad, importe;
  bool listaHabilitada = true;
  QString cotizacionPropuesta;
  ASSERT_TRUE(pide(moneda, cotizacion, cantidad, importe, [&](FrmCotiz& f) {
    listaHabilitada = f.CmbMoneda->isEnabled();
    cotizacionPropuesta = f.TxtCotiz->text();
    f.TxtCantidad->setText("100");
    f.TxtImporte->setText("5");  // typed by hand: the acceptance recomputes it
    f.CmdOK->click();
  }));
  EXPECT_FALSE(listaHabilitada);
  EXPECT_EQ(cotizacionPropuesta, "1250,5");
  EXPECT_EQ(moneda, "2");
  EXPECT_EQ(cotizacion, "1250,5");
  EXPECT_EQ(cantidad, "100");
  EXPECT_EQ(importe, "125050,00");
}

TEST_F(CotizTest, WithoutAStoredRateTheProposalIsOne) {
  QString moneda = "2", cotizacion, cantidad = "3", importe;
  ASSERT_TRUE(pide(moneda, cotizacion, cantidad, importe, [](FrmCotiz& f) { f.CmdOK->click(); }));
  EXPECT_EQ(cotizacion, "1");
  EXPECT_EQ(importe, "3,00");
}

TEST_F(CotizTest, CancelHandsTheArgumentsBackUnchanged) {
  QString moneda = "2", cotizacion = "prev", cantidad = "4", importe = "9";
  EXPECT_FALSE(pide(moneda, cotizacion, cantidad, importe, [](FrmCotiz& f) {
    f.TxtCotiz->setText("0");
    f.CmdCancelar->click();
  }));
  EXPECT_EQ(moneda, "2");
  EXPECT_EQ(cotizacion, "prev");
  EXPECT_EQ(cantidad, "4");
  EXPECT_EQ(importe, "9");
}

TEST_F(CotizTest, CurrencyPastTheListBringsTheRoutinesErrorBox) {
  QString moneda = "7", cotizacion, cantidad, importe;
  dialogos.expectMsgBox().promptContains("(380)").title("PideCotizacionMoneda - PideCotizacionMoneda Aviso al operador!!! ").answer(ui::vbAbort);
  EXPECT_FALSE(nueva().PideCotizacionMoneda(moneda, cotizacion, cantidad, importe, "15/03/2024"));
  EXPECT_EQ(moneda, "7");
  EXPECT_TRUE(cotizacion.isEmpty());
}

TEST_F(CotizTest, AcceptRefusesBadRatesAndAmountsAndStaysOpen) {
  struct Caso { const char* cotizacion; const char* cantidad; const char* mensaje; };
  const Caso casos[] = {
      {"", "1", "El campo cotización debe ser numérico"},
      {"abc", "1", "El campo cotización debe ser numérico"},
      {"0", "1", "La cotización no puede ser un Cero (0)"},
      {"0,000", "1", "La cotización no puede ser un Cero (0)"},
      {"900000000000000", "900000000000000", "El importe (cantidad por cotización) supera el máximo permitido"},
  };
  for (const Caso& c : casos) {
    FrmCotiz& f = dialogo();
    f.setResult(-1);
    f.TxtCotiz->setText(QLatin1String(c.cotizacion));
    f.TxtCantidad->setText(QLatin1String(c.cantidad));
    aviso(c.mensaje);
    f.CmdOK_Click();
    EXPECT_EQ(f.result(), -1) << c.cotizacion;
    EXPECT_EQ(f.TxtCotiz->text(), QLatin1String(c.cotizacion));
  }
  // blanks around a number pass
  FrmCotiz& f = dialogo();
  f.TxtCotiz->setText(" 2 ");
  f.TxtCantidad->setText("3");
  f.CmdOK_Click();
  EXPECT_EQ(f.result(), QDialog::Accepted);
  EXPECT_EQ(f.Cotizacion, M("2"));
  EXPECT_EQ(f.Moneda, "1");
  EXPECT_EQ(f.TxtImporte->text(), "6,00");
}

TEST_F(CotizTest, KeysMoveForwardAndTheKeypadWritesIntoTheLastBox) {
  FrmCotiz& f = dialogo();
  f.CmbMoneda->setEnabled(false);
  f.TxtCotiz->setText("10");
  f.show();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  auto conFoco = [] {
    QApplication::processEvents();
    QApplication::processEvents();
    return QApplication::focusWidget();
  };
  f.TxtCantidad->setFocus();
  EXPECT_EQ(conFoco(), f.TxtCantidad);
  EXPECT_EQ(f.CampoTeclado(), 2);
  f.TxtCantidad->setText("5");
  // Up moves forward as Enter does, and recomputes the amount first
  f.TxtImporte->setText("1");
  QTest::keyClick(f.TxtCantidad, Qt::Key_Up);
  EXPECT_EQ(conFoco(), f.CmdOK);
  EXPECT_EQ(f.TxtImporte->text(), "50,00");
  // the keypad keeps writing into the quantity, which lost the focus
  f.UCTecladoNum1->setImporte("7");
  EXPECT_EQ(f.TxtCantidad->text(), "7");
  EXPECT_EQ(f.TxtImporte->text(), "70,00");
  // Enter in the rate skips the disabled list and the amount, and lands on "&Cancelar"
  f.TxtCotiz->setFocus();
  EXPECT_EQ(conFoco(), f.TxtCotiz);
  EXPECT_EQ(f.CampoTeclado(), 1);
  QTest::keyClick(f.TxtCotiz, Qt::Key_Return);
  EXPECT_EQ(conFoco(), f.CmdCancelar);
  // the keypad's OK moves on and recomputes
  f.TxtCotiz->setFocus();
  conFoco();
  f.UCTecladoNum1->setImporte("2");
  EXPECT_EQ(f.TxtImporte->text(), "14,00");
  f.OKPulsado();
  EXPECT_EQ(conFoco(), f.CmdCancelar);
  f.hide();
}

}  // namespace
}  // namespace cotiz_test
}  // namespace payments::test
