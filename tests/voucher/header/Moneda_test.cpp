// The voucher's currency: the re-pricing question when lines exist, the restored currency on
// No, the fiscal-printer warning and the rate in the list's tooltip, read as the totals read it.
#include "voucher/header/CabeceraFixture.h"

#include "platform/runtime/Money.h"
#include "platform/ui/FlexGridView.h"
#include "totals/TotalesEntorno.h"
#include "voucher/FormFixture.h"
#include "voucher/header/Cabecera.h"
#include "voucher/pricing/Precios.h"

#include <QDate>
#include <QLabel>
#include <QTabWidget>

namespace moneda_test {
namespace {

// Stands in for the form's pricing component and records each recalculation request as
// "Recalcula|Clase|Lista", the bool as 0 or 1. The base method isn't called, so the tests check
// what was asked for and no price is worked out.
class PreciosRegistrados : public voucher::Precios {
 public:
  using Precios::Precios;
  QStringList llamadas;
  void TotalizarDetalleArticulos(bool& Recalcula, int16_t& Clase, QString& Lista) override {
    llamadas << QStringLiteral("%1|%2|%3").arg(Recalcula).arg(Clase).arg(Lista);
  }
};

const char* const kPregunta = "Al cambiar la moneda el sistema debe recalcular todos los precios, esta seguro de continuar?";

// Two rates for the second currency on one day, 1000 at midnight and 1010 at 10:00. The difference
// shows which of the two a given voucher date picks up.
const QString kCotizaciones = QStringLiteral(
    "INSERT INTO TA_COTIZACION (FECHA_HORA, Moneda1, Moneda2, Moneda3, Moneda4, Moneda5) VALUES ('2024-03-15T00:00:00', 1, 1000, 0, 0, 0)\n"
    "INSERT INTO TA_COTIZACION (FECHA_HORA, Moneda1, Moneda2, Moneda3, Moneda4, Moneda5) VALUES ('2024-03-15T10:00:00', 1, 1010, 0, 0, 0)\n");

struct Moneda : cabeceratest::Cabecera {
  // With lineas, an article code in row 1, column 0 makes the voucher count as having lines, which
  // brings up the re-pricing question. MonedaPrecios starts at "1", the code of list entry 0.
  explicit Moneda(bool lineas = true) : Cabecera(kCotizaciones) {
    vouchertest::disponeGrillas(form);
    if (lineas) form.MSFlexGrid2.setTextMatrix(1, 0, QStringLiteral("ART1"));
    caja("CLASEPR").setText(QStringLiteral("3"));
    caja("IDLISTA").setText(QStringLiteral("1"));
    caja("Fecha").setText(QStringLiteral("15/03/2024"));
    form.estado.MonedaPrecios = QStringLiteral("1");
  }
  // Moves the list and then runs the click handler by hand. Entry n stands for currency code n +
  // 1, so entry 1 gives "2".
  void elige(int entrada) {
    form.CmbMoneda->setCurrentIndex(entrada);
    form.cabecera().CmbMoneda_Click();
  }
  // The initializer runs after the base has built the form and before the constructor body, so the
  // recorder is already in place when the grid is filled.
  PreciosRegistrados& precios = form.instala<PreciosRegistrados>();
};

TEST(Moneda, SinLineasNoPreguntaYLaNuevaMonedaEsLaDeLosPrecios) {
  Moneda t(false);
  t.elige(1);
  EXPECT_TRUE(t.dialogs.asked().empty());
  EXPECT_EQ(t.form.estado.MonedaCpte, QStringLiteral("2"));
  EXPECT_EQ(t.form.estado.MonedaPrecios, QStringLiteral("2"));
  EXPECT_TRUE(t.precios.llamadas.isEmpty());
}

TEST(Moneda, ConLineasNoVuelveALaMonedaDeLosPrecios) {
  Moneda t;
  // The answer has to be scripted before the choice, because the question is asked inside the
  // click handler.
  t.dialogs.expectMsgBox().prompt(QLatin1String(kPregunta)).style(ui::vbQuestion + ui::vbYesNo).title(QStringLiteral("Atencion!")).answer(ui::vbNo);
  t.elige(1);
  EXPECT_EQ(t.form.CmbMoneda->currentIndex(), 0);
  EXPECT_EQ(t.form.estado.MonedaCpte, QStringLiteral("1"));
  EXPECT_EQ(t.form.estado.MonedaPrecios, QStringLiteral("1"));
  EXPECT_TRUE(t.precios.llamadas.isEmpty());
}

TEST(Moneda, ConLineasSiRecalculaEnLaClaseYLaListaDeLaCabecera) {
  // The class and list come from the header boxes, the list padded to four characters ("1" becomes
  // "   1"). Revalidating turns only the first argument from 1 to 0.
  const struct {
    bool revalidando;
    const char* llamada;
  } casos[] = {{false, "1|3|   1"}, {true, "0|3|   1"}};
  for (const auto& c : casos) {
    Moneda t;
    t.form.estado.mRevalidando = c.revalidando;
    t.dialogs.expectMsgBox().prompt(QLatin1String(kPregunta)).answer(ui::vbYes);
    t.elige(1);
    EXPECT_EQ(t.precios.llamadas, QStringList{QLatin1String(c.llamada)});
    EXPECT_EQ(t.form.estado.MonedaPrecios, QStringLiteral("2"));
    EXPECT_EQ(t.form.CmbMoneda->currentIndex(), 1);
    // The same currency again: nothing asked.
    t.elige(1);
    EXPECT_EQ(t.precios.llamadas.size(), 1);
  }
}

TEST(Moneda, UnComprobanteFiscalEnMonedaExtranjeraAvisaYLaDeja) {
  Moneda t(false);
  t.form.LblDestinoDefault->setText(QStringLiteral("destino: controlador fiscal: Hasar"));
  t.dialogs.expectMsgBox()
      .prompt(QStringLiteral("Los comprobantes fiscales no se pueden realizar en moneda extranjera, deberá elegir la moneda Pesos"))
      .style(ui::vbInformation)
      .title(QStringLiteral("Aviso al operador"));
  t.elige(1);
  // Unlike a No to the re-pricing question, this warning leaves the foreign currency selected.
  EXPECT_EQ(t.form.CmbMoneda->currentIndex(), 1);
  t.elige(0);  // pesos: no warning
  EXPECT_EQ(t.dialogs.asked().size(), 1u);
}

TEST(Moneda, LaCotizacionDelTooltipEsLaDeLosTotales) {
  const auto entorno = totals::CreaTotalesEntorno();
  // A date takes the latest rate up to its midnight: 15/03 gets 1000 and not the 10:00 rate, 16/03
  // gets 1010, and 14/03, with no earlier row, falls back to 1.
  const struct {
    const char* fecha;
    const char* cotizacion;
  } casos[] = {{"15/03/2024", "1000"}, {"16/03/2024", "1010"}, {"14/03/2024", "1"}};
  for (const auto& c : casos) {
    Moneda t(false);
    t.caja("Fecha").setText(QLatin1String(c.fecha));
    t.elige(1);
    EXPECT_EQ(t.form.CmbMoneda->toolTip(),
              QStringLiteral("Imprime equivalencia en la moneda seleccionada, Cotización: ") + QLatin1String(c.cotizacion))
        << c.fecha;
    // The stored rate must equal the one the totals look up for the same currency and date, so the
    // header and the totals can't drift apart.
    EXPECT_EQ(t.form.estado.CotizacionCpte, entorno->ObtieneCotizacion(QStringLiteral("2"), QLatin1String(c.fecha))) << c.fecha;
  }
}

TEST(Moneda, EnLaDemostracionLaCotizacionDelDolarEsLaDeLosPrecios) {
  testsupport::ScriptedDialogs dialogs;
  vouchertest::SesionDemo demo;
  const auto entorno = totals::CreaTotalesEntorno();
  voucher::FrmMvVentas form;
  form.CmbMoneda->addItems({QStringLiteral("PESOS"), QStringLiteral("DOLARES")});
  form.CmbMoneda->setCurrentIndex(1);
  // Today comes last on purpose, since the check after the loop reads the rate left by the final
  // pass.
  for (const QString& fecha : {QStringLiteral("15/03/2024"), QStringLiteral("16/03/2024"),
                               QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))}) {
    form.CampoCabecera(QStringLiteral("Fecha"))->setText(fecha);
    form.cabecera().CargaMonedaCotizacion();
    EXPECT_EQ(form.estado.CotizacionCpte, entorno->ObtieneCotizacion(QStringLiteral("2"), fecha)) << fecha.toStdString();
  }
  EXPECT_EQ(form.estado.CotizacionCpte, rt::Money::fromDouble(1050.5));
}

TEST(Moneda, LaTeclaDeLaListaPasaALaGrilla) {
  Moneda t(false);
  // The articles grid is on tab 1, which must be showing for the grid to take the focus.
  t.form.SSTab1->setCurrentIndex(1);
  ASSERT_TRUE(vouchertest::muestraActivo(t.form));
  t.form.CmbMoneda->setFocus();
  int tecla = 'a';
  t.form.cabecera().CmbMoneda_KeyPress(tecla);
  // Polls for up to five seconds, so the test doesn't depend on the focus having moved by the time
  // the handler returns.
  EXPECT_TRUE(QTest::qWaitFor([&] { return t.form.VistaMSFlexGrid2->hasFocus(); }, 5000));
}

}  // namespace
}  // namespace moneda_test
