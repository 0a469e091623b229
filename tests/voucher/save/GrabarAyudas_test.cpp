// The save's small helpers: the form's shared recordset, the flags of a voucher type, the
// discount with VAT and the blinking status label.
#include "GrabacionFixture.h"

#include "data/FormSetup.h"
#include "support/Pixeles.h"
#include "totals/clsTotales.h"

#include <QImage>

#include <gtest/gtest.h>

namespace grabarayudas_test {
using grabaciontest::Form;
using testsupport::pixeles;

// A non-empty DebeHaber turns on the entry and book flags, and only D adds the debit flag. The
// stock flag follows ES on its own, as the third case shows with an empty DebeHaber.
TEST(DatosCpte, LasBanderasDelTipo) {
  struct Caso {
    const char* debeHaber;
    const char* es;
    bool asiento, stock, libro, debito;
  } casos[] = {
      {"h", "", true, false, true, false},
      {"D", "S", true, true, true, true},
      {"", "S", false, true, false, false},
      {nullptr, nullptr, false, false, false, false},
  };
  for (const Caso& c : casos) {
    Form f;
    f.ejecuta(QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DebeHaber, ES) VALUES ('FC', 1, %1, %2)")
                  .arg(vouchertest::lit(c.debeHaber ? QString::fromLatin1(c.debeHaber) : QString()),
                       vouchertest::lit(c.es ? QString::fromLatin1(c.es) : QString())));
    // All four start as true, so each false expected below must have been written by the call.
    bool asiento = true, stock = true, libro = true, debito = true;
    EXPECT_TRUE(f.grabacion().DatosCpte(QStringLiteral("FC"), asiento, stock, libro, debito));
    EXPECT_EQ(asiento, c.asiento) << c.debeHaber;
    EXPECT_EQ(stock, c.stock) << c.es;
    EXPECT_EQ(libro, c.libro) << c.debeHaber;
    EXPECT_EQ(debito, c.debito) << c.debeHaber;
  }
}

// An unknown type returns false and writes none of the flags. They start with mixed values, so
// resetting them all to one value would be noticed.
TEST(DatosCpte, UnTipoInexistenteDejaLasBanderas) {
  Form f;
  bool asiento = true, stock = false, libro = true, debito = false;
  EXPECT_FALSE(f.grabacion().DatosCpte(QStringLiteral("ZZ"), asiento, stock, libro, debito));
  EXPECT_TRUE(asiento);
  EXPECT_FALSE(stock);
  EXPECT_TRUE(libro);
  EXPECT_FALSE(debito);
}

// Amounts are given in raw units of a ten-thousandth. Values as small as 1 and 3 are among them,
// so rounding to cents on the way would change the result.
TEST(fnImpDtoConIVA, ExactoEnDiezMilesimos) {
  Form f;
  totals::clsTotales& t = f.form.Totales();
  t.mRepuestosSinIVA = rt::Money::fromRaw(1000001);
  t.mServiciosSinIVA = rt::Money::fromRaw(200002);
  t.mOtrosSinIVA = rt::Money::fromRaw(3);
  t.mImporteIVAInsumos = rt::Money::fromRaw(210000);
  t.mImporteIVAOtros = rt::Money::fromRaw(1);
  t.mImpuestoInterno = rt::Money::fromRaw(5000);
  t.mImpuestoITC = rt::Money::fromRaw(7777);
  t.mPercepcionIVA = rt::Money::fromRaw(300);
  t.mPercepcionIBrutos = rt::Money::fromRaw(200);
  // Without discounts the total is the sum: the fuel tax comes back with its sign reversed.
  t.mTotal = rt::Money::fromRaw(1000001 + 200002 + 3 + 210000 + 1 + 5000 + 300 + 200);
  EXPECT_EQ(f.grabacion().fnImpDtoConIVA(), rt::Money::fromRaw(-7777));
  // Lowering the total by 150001 raises the result by exactly that much, from -7777 to 142224.
  t.mTotal = t.mTotal - rt::Money::fromRaw(150001);
  EXPECT_EQ(f.grabacion().fnImpDtoConIVA(), rt::Money::fromRaw(150001 - 7777));
}

// Each call swaps the letters between white and yellow. Without an argument the text is kept; with
// one it is replaced.
TEST(MuestraMensaje, ParpadeaYConservaElTextoYElFondoBajoElSkin) {
  // The form's own label (black) and the e-invoice mode's blue panel, under the program's skin,
  // whose sheet gives every widget its grey letters: only the label's letters change.
  for (const bool azul : {false, true}) {
    SCOPED_TRACE(azul);
    Form f;
    // The skin goes on before the label's colours are set, and the assertion makes sure there is a
    // style sheet for them to compete with.
    data::AplicaSkin(f.form);
    ASSERT_FALSE(f.form.styleSheet().isEmpty());
    ui::EtiquetaColor& l = *f.form.LBLDetalle;
    if (azul) l.setColores(QColor(0, 0, 255), Qt::white);
    l.resize(400, 40);
    l.setText(QStringLiteral("3 MARTILLO"));
    const QString hoja = l.styleSheet();
    // A point next to the corner, clear of the letters, gives the background colour. It is kept to
    // be compared after the blink.
    const QColor detras = l.grab().toImage().pixelColor(1, 1);
    EXPECT_EQ(detras, azul ? QColor(0, 0, 255) : QColor(Qt::black));
    // Confirms the starting state, white letters and no yellow, without which the swap below would
    // prove nothing.
    ASSERT_GT(pixeles(l, Qt::white), 0);
    ASSERT_EQ(pixeles(l, Qt::yellow), 0);

    f.grabacion().MuestraMensaje();
    EXPECT_GT(pixeles(l, Qt::yellow), 0);
    EXPECT_EQ(pixeles(l, Qt::white), 0);
    EXPECT_EQ(l.grab().toImage().pixelColor(1, 1), detras);
    EXPECT_EQ(l.styleSheet(), hoja);
    EXPECT_EQ(l.text(), QStringLiteral("3 MARTILLO"));

    // The second call returns to white, which leaves the third one to show yellow again together
    // with the new text.
    f.grabacion().MuestraMensaje();
    EXPECT_GT(pixeles(l, Qt::white), 0);
    EXPECT_EQ(pixeles(l, Qt::yellow), 0);
    EXPECT_EQ(l.text(), QStringLiteral("3 MARTILLO"));

    f.grabacion().MuestraMensaje(QStringLiteral("GRABANDO"));
    EXPECT_EQ(l.text(), QStringLiteral("GRABANDO"));
    EXPECT_GT(pixeles(l, Qt::yellow), 0);
  }
}

// The recordset opened by name stays in the form as LrcsCabecera, placed on the first row and
// ready to be read.
TEST(AbrirRecordset, PrimeraFilaDeLaTablaYSusFallas) {
  Form f;
  f.ejecuta(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('FC', '000100000001A', 0)"));
  f.grabacion().AbrirRecordset(QStringLiteral("V_MV_CPTE"));
  ASSERT_FALSE(f.form.LrcsCabecera.EOF());
  EXPECT_EQ(rt::toText(f.form.LrcsCabecera.Fields(QStringLiteral("IDCOMPROBANTE")).Value()), QStringLiteral("000100000001A"));

  // A table that cannot be read is reported once and the form goes on.
  f.dialogs.expectMsgBox().promptContains(QStringLiteral("NO_EXISTE")).answer(ui::vbIgnore);
  f.grabacion().AbrirRecordset(QStringLiteral("NO_EXISTE"));
  // Counts the dialogs, so a second report of the same failure would be caught.
  EXPECT_EQ(f.dialogs.asked().size(), 1u);
}
}  // namespace grabarayudas_test
