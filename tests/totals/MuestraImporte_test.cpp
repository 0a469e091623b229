// The running total on the keyed status bar and the total label.
#include "TotalesFake.h"

#include "platform/runtime/RuntimeError.h"
#include "platform/ui/StatusPanels.h"

#include <QLabel>
#include <QStatusBar>

using rt::Money;

namespace totals::test {
namespace muestraimporte_test {
namespace {

// Each test gets a new clsTotales with its three quantity totals preset, so the M3, BL and KG
// panels have known figures without totalling a line.
class MuestraImporteTest : public TotalesTest {
 protected:
  void SetUp() override {
    TotalesTest::SetUp();
    t = b.crea();
    t->mTotalM3 = M("1.5");
    t->mTotalBL = M("12");
    t->mTotalKG = M("3.25");
  }
  std::unique_ptr<clsTotales> t;
};

TEST_F(MuestraImporteTest, AmountPanelQuantitiesAndLabel) {
  // A blank net amount, empty or spaces, puts the total in the last panel, 6, and NETO reads 0,00.
  // With a net amount the total moves to panel 5 and 6 stays empty, so textoNeto is compared only
  // in the blank cases.
  struct Caso {
    const char* neto;
    int panelImporte;
    const char* textoNeto;
  } casos[] = {
      {"", 6, "NETO: 0,00"},
      {"  ", 6, "NETO: 0,00"},
      {"1000,5", 5, "NETO: 1000,50"},
  };
  for (const Caso& c : casos) {
    ui::StatusPanels bar;
    bar.Add("FECHA", "hoy");
    bar.Add("m3");
    bar.Add("BL");
    bar.Add("Kg");
    bar.Add("NETO");
    bar.Add("TOTAL");
    QLabel label;
    // The third decimal is rounded away; the panel shows the figure without thousands separators,
    // the label with them.
    t->MuestraImporte("1234567,891", &bar, &label, c.neto);
    EXPECT_EQ(bar.Text(1), "hoy");
    EXPECT_EQ(bar.Text(2), "M3: 1,50");
    EXPECT_EQ(bar.Text(3), "BL: 12,00");
    EXPECT_EQ(bar.Text(4), "KG: 3,25");
    EXPECT_EQ(bar.Text(c.panelImporte), "1234567,89") << c.neto;
    if (c.panelImporte == 6) {
      EXPECT_EQ(bar.Text(5), c.textoNeto);
    } else {
      EXPECT_EQ(bar.Text(6), "");
    }
    EXPECT_EQ(label.text(), "1.234.567,89");
  }
}

TEST_F(MuestraImporteTest, BarsWithoutKeysOrWithoutRoomForTheAmount) {
  ui::StatusPanels llana;
  llana.Add("", "a");
  llana.Add("", "b");
  t->MuestraImporte("10", &llana, nullptr);
  EXPECT_EQ(llana.Text(1), "a");
  EXPECT_EQ(llana.Text(2), "10,00");

  // a net amount on a one-panel bar, or an empty bar: the amount has no panel
  ui::StatusPanels una;
  // Panels count from 1. A net amount aims at the panel before the last, here 1 - 1 = 0, which
  // does not exist.
  una.Add("TOTAL");
  EXPECT_THROW(t->MuestraImporte("10", &una, nullptr, "5"), rt::RuntimeError);
  ui::StatusPanels vacia;
  EXPECT_THROW(t->MuestraImporte("10", &vacia, nullptr), rt::RuntimeError);

  // nothing given: nothing to do
  EXPECT_NO_THROW(t->MuestraImporte("10", nullptr, nullptr));
}

TEST_F(MuestraImporteTest, AttachedBarShowsTheTexts) {
  QStatusBar barra;
  ui::StatusPanels bar;
  bar.Add("NETO");
  bar.Add("TOTAL");
  bar.Attach(&barra);
  // 99,999 rounds up to 100,00, and leaving out the net amount works like passing a blank one.
  t->MuestraImporte("99,999", &bar, nullptr);
  ASSERT_TRUE(bar.Etiqueta(2));
  EXPECT_EQ(bar.Etiqueta(2)->text(), "100,00");
  EXPECT_EQ(bar.Etiqueta(1)->text(), "NETO: 0,00");
  bar.Attach(nullptr);
}

}  // namespace
}  // namespace muestraimporte_test
}  // namespace totals::test
