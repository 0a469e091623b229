// The card surcharge as a line of the other concepts: where AgregoRegargo writes it, with or
// without VAT, and what EliminaRecargo empties.
#include "voucher/FrmMvVentas.h"

#include "common/LineRecord.h"
#include "platform/helper/ClsUtiles.h"
#include "support/ScriptedDialogs.h"
#include "voucher/FormFixture.h"
#include "voucher/VoucherFixture.h"

#include <gtest/gtest.h>

namespace frmmvventasrecargo_test {
namespace {

namespace oc = common::ColOtroConcepto;

class RecargoTest : public ::testing::Test {
 protected:
  RecargoTest() : sesion(vouchertest::cfg("PIVA", "21")) {
    f.MSFlexGrid3.setRows(1);  // drops the lines of the case before
    vouchertest::disponeGrillas(f);
    f.estado.PIVA = 21;
  }
  QString en(int fila, int col) { return f.MSFlexGrid3.TextMatrix(fila, col); }
  vouchertest::SesionVentas sesion;
  testsupport::ScriptedDialogs dialogos;
  voucher::FrmMvVentas f;
};

TEST_F(RecargoTest, AgregoRegargoWritesTheSurchargeLine) {
  struct Caso { bool sinIva; const char* sinIvaImporte; const char* marca; };
  const Caso casos[] = {{true, "121", "-1"}, {false, "100", "0"}};
  for (const Caso& c : casos) {
    f.MSFlexGrid3.setRows(1);  // drops the lines of the case before
    vouchertest::disponeGrillas(f);
    f.estado.RecargoTJTSinIVA = c.sinIva;
    ui::FlexGrid& g = f.MSFlexGrid3;
    // nothing for no surcharge
    f.AgregoRegargo(rt::Money());
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(en(1, oc::Detalle), "");
    // the empty last line is used
    f.AgregoRegargo(rt::Money::fromUnits(121));
    ASSERT_EQ(g.Rows(), 2) << c.sinIva;
    EXPECT_EQ(en(1, oc::Detalle), "Recargo");
    EXPECT_EQ(en(1, oc::Importe), "121");
    EXPECT_EQ(en(1, oc::ImporteSIva), QLatin1String(c.sinIvaImporte)) << c.sinIva;
    EXPECT_EQ(en(1, oc::SinIva), QLatin1String(c.marca)) << c.sinIva;
    EXPECT_EQ(en(1, oc::Cuenta), "43101");
    // a filled last line gets one more after it
    f.AgregoRegargo(rt::Money::fromUnits(10));
    ASSERT_EQ(g.Rows(), 3);
    EXPECT_EQ(en(2, oc::Importe), "10");
  }
}

// A surcharge that does not divide by the rate: its net in cents, as the entry books it.
TEST_F(RecargoTest, AgregoRegargoKeepsTheNetInCents) {
  f.estado.RecargoTJTSinIVA = false;
  f.AgregoRegargo(rt::Money::fromUnits(100));
  EXPECT_EQ(helper::utiles().TextoACurrency(en(1, oc::ImporteSIva)), rt::Money::fromDouble(82.64));
  EXPECT_EQ(en(1, oc::Importe), "100");
}

TEST_F(RecargoTest, EliminaRecargoEmptiesTheAmountsOfSurchargeLinesOnly) {
  ui::FlexGrid& g = f.MSFlexGrid3;
  g.setRows(4);
  const char* detalles[] = {"RECARGO", "Flete", "recargo"};
  for (int r = 1; r <= 3; ++r) {
    g.setTextMatrix(r, oc::Detalle, QLatin1String(detalles[r - 1]));
    for (int c = 1; c < 7; ++c) g.setTextMatrix(r, c, QString::number(r * 10 + c));
  }
  f.EliminaRecargo();
  for (int r : {1, 3}) {
    for (int c : {oc::Detalle, oc::ImporteSIva, oc::Importe}) EXPECT_EQ(en(r, c), "") << r << " " << c;
    for (int c = 3; c < 7; ++c) EXPECT_EQ(en(r, c), QString::number(r * 10 + c)) << r << " " << c;
  }
  EXPECT_EQ(en(2, oc::Detalle), "Flete");
  EXPECT_EQ(en(2, oc::Importe), "22");
}

}  // namespace
}  // namespace frmmvventasrecargo_test
