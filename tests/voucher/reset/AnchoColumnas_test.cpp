// The article grid's stored widths and the caps of the three detail grids, on bare stores.
#include "common/LineRecord.h"
#include "platform/ui/FlexGrid.h"
#include "voucher/reset/AnchoColumnas.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace anchocolumnas_test {
using namespace voucher;

namespace {

// An article grid 10,200 twips wide (10,000 available): every column shown 1000 wide except
// column 2, which the layout hid.
ui::FlexGrid articulos(int ancho = 10200) {
  ui::FlexGrid g;
  g.setCols(common::ColArticulo::kColumnas);
  g.setRows(2);
  g.setColWidth(-1, 1000);
  g.setColWidth(2, 0);
  g.setWidth(ancho);
  return g;
}

QString entradas(std::initializer_list<const char*> l) {
  QString t;
  for (const char* p : l) t += QLatin1String(p) + QLatin1Char('|');
  return t;
}

struct CasoRestaura {
  const char* nombre;
  QString texto;
  int anchoGrilla;
  int columna;
  int esperado;
};

class Restaura : public ::testing::TestWithParam<CasoRestaura> {};

TEST_P(Restaura, AnchoDeLaColumna) {
  const CasoRestaura& c = GetParam();
  ui::FlexGrid g = articulos(c.anchoGrilla);
  EXPECT_TRUE(RestauraAnchoColumnas(g, c.texto));
  EXPECT_EQ(g.ColWidth(c.columna), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    AnchoColumnas, Restaura,
    ::testing::Values(
        // Wider than the grid allows: cut to 20 % and 70 % of 10,000.
        CasoRestaura{"TopeCodigo", entradas({"2500", "9000"}), 10200, 0, 2000},
        CasoRestaura{"TopeDescripcion", entradas({"2500", "9000"}), 10200, 1, 7000},
        // Narrower than the floors.
        CasoRestaura{"PisoCodigo", entradas({"500", "3000"}), 10200, 0, 870},
        CasoRestaura{"PisoDescripcion", entradas({"500", "3000"}), 10200, 1, 4300},
        CasoRestaura{"PisoColumna16", entradas({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                                              "0", "900"}),
                     10200, 16, 1215},
        // 0 and a word keep the layout's width, the floor still applies.
        CasoRestaura{"CeroConservaElAncho", entradas({"0"}), 10200, 0, 1000},
        CasoRestaura{"TextoNoNumerico", entradas({"abc"}), 10200, 0, 1000},
        CasoRestaura{"VacioConservaElAncho", entradas({""}), 10200, 0, 1000},
        // A hidden column stays hidden whatever is stored.
        CasoRestaura{"OcultaSigueOculta", entradas({"1000", "5000", "3000"}), 10200, 2, 0},
        // Column 5's cap of 6 % of 10,075 is 604.5: rounded half to even.
        CasoRestaura{"TopeRedondeadoAPar", entradas({"0", "0", "0", "0", "0", "9999"}), 10275, 5, 604},
        // Columns without a rule take up to the whole width.
        CasoRestaura{"SinRegla", entradas({"0", "0", "0", "7777"}), 10200, 3, 7777},
        CasoRestaura{"SinReglaTopeTotal", entradas({"0", "0", "0", "12000"}), 10200, 3, 10000}),
    [](const ::testing::TestParamInfo<CasoRestaura>& i) { return std::string(i.param.nombre); });

TEST(AnchoColumnas, UnaColumnaOcultaSeRestauraOcultaYSeGuardaEnCero) {
  ui::FlexGrid g = articulos();
  g.setColWidth(1, 5000);
  const QString texto = TextoAnchoColumnas(g);
  const QStringList partes = texto.split(QLatin1Char('|'));
  ASSERT_EQ(partes.size(), common::ColArticulo::kColumnas + 1);  // the last entry closed too
  EXPECT_TRUE(texto.endsWith(QLatin1Char('|')));
  EXPECT_EQ(partes.mid(0, 3), (QStringList{QStringLiteral("1000"), QStringLiteral("5000"), QStringLiteral("0")}));

  ui::FlexGrid otra = articulos();
  ASSERT_TRUE(RestauraAnchoColumnas(otra, texto));
  EXPECT_EQ(otra.ColWidth(1), 5000);
  EXPECT_EQ(otra.ColWidth(2), 0);
  EXPECT_EQ(otra.ColWidth(3), 1000);
}

TEST(AnchoColumnas, LaRestauracionTerminaDondeElTextoSeCorta) {
  // A last entry without "|": column 0 taken, column 1 untouched, and the caller is told.
  ui::FlexGrid g = articulos();
  EXPECT_FALSE(RestauraAnchoColumnas(g, QStringLiteral("870|4300")));
  EXPECT_EQ(g.ColWidth(0), 870);
  EXPECT_EQ(g.ColWidth(1), 1000);

  // One entry more than the grid's columns: every column taken, then the end.
  ui::FlexGrid h = articulos();
  QString largo;
  for (int i = 0; i <= common::ColArticulo::kColumnas; ++i) largo += QStringLiteral("1100|");
  EXPECT_FALSE(RestauraAnchoColumnas(h, largo));
  EXPECT_EQ(h.ColWidth(common::ColArticulo::kColumnas - 1), 1100);

  // Blanks around the text are not entries; an empty text changes nothing.
  ui::FlexGrid k = articulos();
  EXPECT_TRUE(RestauraAnchoColumnas(k, QStringLiteral("  1200|  ")));
  EXPECT_EQ(k.ColWidth(0), 1200);
  EXPECT_TRUE(RestauraAnchoColumnas(k, QString()));
  EXPECT_EQ(k.ColWidth(0), 1200);
}

TEST(AnchoColumnas, TopesDeTareasYOtrosConceptos) {
  // 10,400 wide: 10,000 available.
  ui::FlexGrid t;
  t.setCols(6);
  t.setColWidth(-1, 6000);
  t.setColWidth(5, 500);
  t.setWidth(10400);
  TopaAnchoTareas(t);
  EXPECT_EQ(t.ColWidth(0), 1200);
  EXPECT_EQ(t.ColWidth(1), 5000);
  EXPECT_EQ(t.ColWidth(2), 1200);
  EXPECT_EQ(t.ColWidth(4), 1200);
  EXPECT_EQ(t.ColWidth(5), 500);  // narrower than its cap: stays

  ui::FlexGrid o;
  o.setCols(4);
  o.setColWidth(-1, 11000);
  o.setColWidth(2, 1000);
  o.setWidth(10400);
  TopaAnchoOtrosConceptos(o);
  EXPECT_EQ(o.ColWidth(0), 6000);
  EXPECT_EQ(o.ColWidth(1), 1500);
  EXPECT_EQ(o.ColWidth(2), 1000);
  EXPECT_EQ(o.ColWidth(3), 10000);

  // A store no view has measured is left alone.
  ui::FlexGrid sinMedir;
  sinMedir.setCols(2);
  sinMedir.setColWidth(-1, 9000);
  TopaAnchoTareas(sinMedir);
  EXPECT_EQ(sinMedir.ColWidth(0), 9000);
}

TEST(AnchoColumnas, LaClaveLlevaElNombreDelOperador) {
  EXPECT_EQ(ClaveAnchoColumnas(QStringLiteral("JUAN")), QStringLiteral("CFG_GridArt_JUAN"));
}

}  // namespace
}  // namespace anchocolumnas_test
