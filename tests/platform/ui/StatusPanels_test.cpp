// The keyed status bar: positions from 1, keys without regard to case, the old error numbers,
// and the labels kept in step once attached to a bar.
#include "platform/ui/StatusPanels.h"
#include "platform/runtime/RuntimeError.h"

#include <QLabel>
#include <QStatusBar>
#include <gtest/gtest.h>

namespace statuspanels_test {
namespace {

// Returns the number carried by the error, or 0 when nothing was thrown, so a missing error shows
// up as a plain mismatch. Exceptions of other types pass through and fail the test.
long numeroDe(const std::function<void()>& f) {
  try {
    f();
  } catch (const rt::RuntimeError& e) {
    return e.number();
  }
  return 0;
}

TEST(StatusPanels, PanelesPorPosicionYClaveSinMayusculas) {
  ui::StatusPanels p;
  EXPECT_EQ(p.Add(), 1);
  EXPECT_EQ(p.Add("UDS", "Uds:"), 2);
  EXPECT_EQ(p.Add("STOCK", "Stock:"), 3);
  EXPECT_EQ(p.IndiceDeClave("Stock"), 3);
  EXPECT_EQ(p.IndiceDeClave("uds"), 2);
  // The first panel was added without a key, yet an empty key does not find it. 0 means not found,
  // since positions start at 1.
  EXPECT_EQ(p.IndiceDeClave(""), 0);
  EXPECT_EQ(p.IndiceDeClave("KG"), 0);
  p.SetText("stock", "Stock: 12");
  EXPECT_EQ(p.Text(3), "Stock: 12");
}

TEST(StatusPanels, ErroresDelControlAntiguo) {
  ui::StatusPanels p;
  p.Add("M3");
  // With one panel only position 1 exists, so 0 and 2 fail alike. The refused "m3" clashes with
  // "M3" and must leave the count at 1.
  EXPECT_EQ(numeroDe([&] { p.Text(0); }), 35600);
  EXPECT_EQ(numeroDe([&] { p.Text(2); }), 35600);
  EXPECT_EQ(numeroDe([&] { p.Text("KG"); }), 35601);
  EXPECT_EQ(numeroDe([&] { p.SetText("KG", "x"); }), 35601);
  EXPECT_EQ(numeroDe([&] { p.Add("m3"); }), 35602);
  EXPECT_EQ(p.Count(), 1);
}

TEST(StatusPanels, EtiquetasSiguenLosPaneles) {
  QStatusBar barra;
  ui::StatusPanels p;
  p.Add("A", "uno");
  p.Attach(&barra);
  p.Add("B", "dos", "tip");
  ASSERT_NE(p.Etiqueta(2), nullptr);
  EXPECT_EQ(p.Etiqueta(1)->text(), "uno");
  EXPECT_EQ(p.Etiqueta(2)->toolTip(), "tip");
  int avisos = 0;
  // Sums the positions notified: one notice for panel 2 gives 2, and a second one would give 4.
  p.AlCambiarTexto = [&](int i) { avisos += i; };
  p.SetText(2, "tres");
  p.SetText(2, "tres");  // same text: no notice
  EXPECT_EQ(p.Etiqueta(2)->text(), "tres");
  EXPECT_EQ(avisos, 2);
  p.Attach(nullptr);
  EXPECT_EQ(p.Etiqueta(1), nullptr);
  EXPECT_TRUE(barra.findChildren<QLabel*>().isEmpty());
}

}  // namespace
}  // namespace statuspanels_test
