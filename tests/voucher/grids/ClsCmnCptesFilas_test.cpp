// Row services: status-bar detail, colouring, repeated lines, the fraction test and the
// settings the object reads when it is created.
#include "ClsCmnCptesFixture.h"
#include "common/LineRecord.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Regional.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/StatusPanels.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace clscmncptesfilas_test {
using ui::FlexGrid;

namespace {

// Turns a runtime error into its number so that a test can compare it; 0 means f ran to its end.
// Exceptions of other types pass through and fail the test.
long errorDe(const std::function<void()>& f) {
  try {
    f();
  } catch (const rt::RuntimeError& e) {
    return e.number();
  }
  return 0;
}

// The voucher form's status bar: ten panels, the detail fourth, the stock eighth.
void barraDelFormulario(ui::StatusPanels& b, const QString& claveStock = QStringLiteral("STOCK")) {
  // Panels are numbered from 1 in the order they are added, so the calls below fix the positions
  // the tests read: 4 for the detail, 8 for the stock. Inserting a panel shifts them.
  b.Add();
  b.Add(QString(), QStringLiteral("Items:"));
  b.Add(QStringLiteral("UDS"), QStringLiteral("Uds:"));
  b.Add(QStringLiteral("Descripcion"));
  b.Add(QStringLiteral("M3"));
  b.Add(QStringLiteral("BL"));
  b.Add(QStringLiteral("KG"));
  b.Add(claveStock, QStringLiteral("Stock:"));
  b.Add(QStringLiteral("TOTAL"));
  b.Add();
}

// Column 0 by row; row 0 the caption.
FlexGrid conCodigos(const QStringList& codigos, int columnas = 3) {
  // The grid starts with the caption row alone, so the first code lands in row 1. The tab in the
  // added text splits it into cells: the code in column 0 and "desc" in column 1.
  FlexGrid g(1, columnas);
  g.setTextMatrix(0, 0, QStringLiteral("Código"));
  for (const QString& c : codigos) g.AddItem(c + QStringLiteral("\tdesc"));
  return g;
}

TEST(FilasRepetidas, TareasArticulosYOtrosConceptos) {
  //                 rows:   1      2       3     4    5       6
  const FlexGrid g = conCodigos({"X9", " T01", "A1", "", "t01  ", "Flete"});
  // One table serves the three searches, since they are expected to follow the same rules. The row
  // starts at 77 in the loop, so a search that finds nothing must leave the caller's variable
  // alone.
  struct Caso {
    const char* nombre;
    int servicio;  // 0 tasks, 1 articles, 2 other concepts
    const char* buscado;
    int32_t ignorar;
    bool resultado;
    int32_t fila;  // 77: untouched
  };
  // Matching ignores case and outer blanks and yields the first row that is not the ignored one:
  // "t01 " skips row 2 and gives 5, or skips 5 and gives 2. With -1 no row is ignored. The caption
  // in row 0 stays out of the search, and an empty code matches the blank row 4.
  const std::vector<Caso> casos = {
      {"T01 ignorando la 2", 0, "t01 ", 2, true, 5},
      {"T01 ignorando la 5", 0, "t01 ", 5, true, 2},
      {"solo en la fila ignorada", 1, "A1", 3, false, 77},
      {"articulo en otra fila", 1, " a1", 2, true, 3},
      {"otro concepto con -1", 2, "FLETE", -1, true, 6},
      {"la fila de titulos no cuenta", 0, "Código", -1, false, 77},
      {"vacio encuentra la fila vacia", 2, "", -1, true, 4},
      {"no esta", 1, "B2", -1, false, 77},
  };
  voucher::ClsCmnCptes cmn;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    int32_t fila = 77;
    const QString b = QString::fromUtf8(c.buscado);
    bool r = false;
    if (c.servicio == 0) r = cmn.TareaRepetida(g, b, c.ignorar, fila);
    if (c.servicio == 1) r = cmn.ArticuloRepetido(g, b, c.ignorar, fila);
    if (c.servicio == 2) r = cmn.OtrosConceptosRepetidos(g, b, c.ignorar, fila);
    EXPECT_EQ(r, c.resultado);
    EXPECT_EQ(fila, c.fila);
  }
}

// Unlike the searches for repeated lines, this one includes row 0, so a code equal to the caption
// counts as present.
TEST(ExisteEnGrid, CompraraTambienLaFilaDeTitulos) {
  voucher::ClsCmnCptes cmn;
  FlexGrid g = conCodigos({"A1", "B2"});
  EXPECT_TRUE(cmn.ExisteEnGrid(g, QStringLiteral(" código ")));
  EXPECT_TRUE(cmn.ExisteEnGrid(g, QStringLiteral("b2")));
  EXPECT_FALSE(cmn.ExisteEnGrid(g, QStringLiteral("C3")));
  // An empty code gets no special treatment: it is absent while no row is blank and present once
  // the blank line below is added.
  EXPECT_FALSE(cmn.ExisteEnGrid(g, QString()));
  g.AddItem(QString());  // the empty line at the end
  EXPECT_TRUE(cmn.ExisteEnGrid(g, QStringLiteral("  ")));
}

TEST(MuestraDetalle, PanelesDeLaBarra) {
  voucher::ClsCmnCptes cmn;
  // The codes carry outer blanks to show that each part is trimmed before joining.
  FlexGrid tareas = conCodigos({" T01 ", ""});
  tareas.setTextMatrix(1, 1, QStringLiteral(" Colocación "));
  tareas.setTextMatrix(2, 1, QString());
  FlexGrid otros = conCodigos({"  Flete a domicilio  "});
  ui::StatusPanels b;
  barraDelFormulario(b);

  // The detail comes from the grid's current row, so the row has to be selected before each call.
  tareas.setRow(1);
  cmn.MuestraDetalleTareas(&tareas, b);
  EXPECT_EQ(b.Text(4), QStringLiteral("T01 - Colocación"));
  tareas.setRow(2);
  cmn.MuestraDetalleTareas(&tareas, b);
  // With both cells empty the separator remains, blanks included, so the joined text itself is not
  // trimmed.
  EXPECT_EQ(b.Text(4), QStringLiteral(" - "));
  otros.setRow(1);
  cmn.MuestraDetalleOtrosConceptos(&otros, b);
  EXPECT_EQ(b.Text(4), QStringLiteral("Flete a domicilio"));
  // This overload-free form writes the given text to any panel by number; 10 is the last one the
  // bar has.
  cmn.MuestraDetalle(QStringLiteral("libre"), b, 10);
  EXPECT_EQ(b.Text(10), QStringLiteral("libre"));

  // These two let their failures reach the caller.
  EXPECT_EQ(errorDe([&] { cmn.MuestraDetalleTareas(nullptr, b); }), 91);
  // Panel 11 is one past the end of the bar.
  EXPECT_EQ(errorDe([&] { cmn.MuestraDetalle(QStringLiteral("x"), b, 11); }), 35600);
}

TEST(MuestraDetalle, ArticuloYSuStock) {
  // The stock is expected as text with a decimal point, so the result depends on this regional
  // setting.
  const rt::RegionalGuard punto(rt::Regional::decimalPoint());
  voucher::ClsCmnCptes cmn;
  // The stock sits in one of the article grid's auxiliary columns, so the grid needs its full
  // width of columns; the three that conCodigos gives would not do.
  FlexGrid a(1, common::ColArticulo::kColumnas);
  a.AddItem(QStringLiteral("  A1 \t Tornillo "));
  a.AddItem(QStringLiteral("A2\tTuerca"));
  a.setTextMatrix(1, common::ColArticulo::AuxStockDisponible, QStringLiteral("12.5"));
  a.setRow(1);

  struct Caso {
    const char* nombre;
    const char* claveStock;
    const char* stock;
  };
  // The stock panel is looked up by its key, whatever the case. Without that key the panel keeps
  // its caption "Stock:", and the detail in panel 4 is still written.
  for (const Caso& c : std::vector<Caso>{{"clave en mayusculas", "STOCK", "Stock: 12.5"},
                                         {"clave de otra forma", "stock", "Stock: 12.5"},
                                         {"sin panel de stock", "EXIST", "Stock:"}}) {
    SCOPED_TRACE(c.nombre);
    ui::StatusPanels b;
    barraDelFormulario(b, QString::fromLatin1(c.claveStock));
    cmn.MuestraDetalleArticulos(&a, b, 4);
    EXPECT_EQ(b.Text(4), QStringLiteral("A1 - Tornillo"));
    EXPECT_EQ(b.Text(8), QString::fromLatin1(c.stock));
  }

  ui::StatusPanels b;
  barraDelFormulario(b);
  a.setRow(2);  // no stock given
  cmn.MuestraDetalleArticulos(&a, b, 4);
  EXPECT_EQ(b.Text(8), QStringLiteral("Stock: 0"));
  // Failures are passed over: a missing panel, a missing grid.
  b.SetText(8, QStringLiteral("Stock:"));
  // The stock panel was just put back to its bare caption, so finding "Stock: 0" afterwards proves
  // that the failure on panel 40 skips the detail and not the stock step.
  EXPECT_EQ(errorDe([&] { cmn.MuestraDetalleArticulos(&a, b, 40); }), 0);
  EXPECT_EQ(b.Text(8), QStringLiteral("Stock: 0"));
  EXPECT_EQ(errorDe([&] { cmn.MuestraDetalleArticulos(nullptr, b, 4); }), 0);
}

TEST(PintarFila, TodaLaFilaYVuelveLaColumna) {
  voucher::ClsCmnCptes cmn;
  FlexGrid g(4, 3);
  g.setCol(2);
  g.setRow(1);
  cmn.PintarFila(3, g, 0xFF);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(g.cellBackColor(3, c), 0xFF) << c;
  EXPECT_EQ(g.cellBackColor(2, 0), FlexGrid::kDefaultColor);
  EXPECT_EQ(g.Col(), 2);
  // The column goes back to where it was, but the current row stays on the painted one. A caller
  // that needs its old row has to save it.
  EXPECT_EQ(g.Row(), 3);
  // The grid has rows 0 to 3, so 4 is the first one outside, and the failure reaches the caller.
  EXPECT_EQ(errorDe([&] { cmn.PintarFila(4, g, 0xFF); }), 381);
}

TEST(PintarColuma, RangosDeFilas) {
  struct Caso {
    const char* nombre;
    int32_t desde, hasta;
    std::vector<int> pintadas;
  };
  // Both ends are included. A start of -1 means row 0, caption included, and an end of -1 means
  // the last row. An end past the grid is clipped: 4 to 50 in six rows paints 4 and 5.
  const std::vector<Caso> casos = {
      {"desde 2 hasta la ultima", 2, -1, {2, 3, 4, 5}},
      {"toda la columna con titulos", -1, -1, {0, 1, 2, 3, 4, 5}},
      {"un tramo", 1, 2, {1, 2}},
      {"mas alla de la grilla", 4, 50, {4, 5}},
      {"al reves no pinta", 3, 1, {}},
  };
  voucher::ClsCmnCptes cmn;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    FlexGrid g(6, 3);
    // The current cell starts away from the painted column, so that what is restored shows: the
    // row returns to 4 while the column stays at 1, the reverse of PintarFila.
    g.setRow(4);
    g.setCol(0);
    cmn.PintarColuma(1, &g, c.desde, c.hasta, 0x00FF00);
    std::vector<int> pintadas;
    for (int r = 0; r < g.Rows(); ++r) {
      if (g.cellBackColor(r, 1) == 0x00FF00) pintadas.push_back(r);
      EXPECT_EQ(g.cellBackColor(r, 0), FlexGrid::kDefaultColor);
    }
    EXPECT_EQ(pintadas, c.pintadas);
    EXPECT_EQ(g.Row(), 4);
    // After an empty range the current column is left open by this test.
    if (!c.pintadas.empty()) {
      EXPECT_EQ(g.Col(), 1);
    }
  }
  // Failing statements are passed over.
  FlexGrid g(3, 2);
  EXPECT_EQ(errorDe([&] { cmn.PintarColuma(5, &g, -1, -1, 1); }), 0);
  EXPECT_EQ(errorDe([&] { cmn.PintarColuma(1, nullptr, -1, -1, 1); }), 0);
}

TEST(NumeroEsFraccion, EnterosYFracciones) {
  voucher::ClsCmnCptes cmn;
  struct Caso {
    rt::Value numero;
    bool fraccion;
  };
  // Text is judged by its number, and text that is no number counts as no fraction. The negative
  // half guards against a test that looks for a remainder above zero.
  const std::vector<Caso> casos = {
      {rt::Value(int32_t{2}), false}, {rt::Value(int32_t{-3}), false}, {rt::Value(2.5), true},
      {rt::Value(0.25), true},        {rt::Value(QStringLiteral("7")), false}, {rt::Value(QStringLiteral("abc")), false},
      {rt::Value(-0.5), true},        {rt::Value(32767.0), false},
  };
  for (const Caso& c : casos) EXPECT_EQ(cmn.NumeroEsFraccion(c.numero), c.fraccion) << rt::toText(c.numero).toStdString();
}

TEST(ClsCmnCptes, AjustesAlCrearse) {
  struct Caso {
    const char* nombre;
    const char* piva;
    const char* asientos;
    const char* largo;
    double mPIVA;
    bool mAsientosXStock;
    int16_t gLenDesc;
  };
  // The flag ignores case but not blanks: "si" is true, "SI " is false. Numbers are read from the
  // start of the text, so "45 caracteres" gives 45. A description length of zero, below zero or
  // without digits falls back to 100.
  const std::vector<Caso> casos = {
      {"ausentes", nullptr, nullptr, nullptr, 0, false, 100},
      {"valores", "21", "si", "60", 21, true, 60},
      {"cero y texto", "abc", "SI ", "0", 0, false, 100},
      {"numero al principio", "10,5", "Si", "45 caracteres", 10.5, true, 45},
      {"sin numero", nullptr, "NO", "largo", 0, false, 100},
      {"fuera de 16 bits o negativo", nullptr, nullptr, "-5", 0, false, 100},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    vouchertest::SesionVentas s;
    // A null leaves the setting unwritten, which is how the absent case is made.
    if (c.piva) s.setCfg("PIVA", QString::fromLatin1(c.piva));
    if (c.asientos) s.setCfg("AsientosXStock", QString::fromLatin1(c.asientos));
    if (c.largo) s.setCfg("LenDescripcion", QString::fromLatin1(c.largo));
    // Created after the settings are written, because the values are taken at construction and a
    // later change would not be seen by this object.
    const voucher::ClsCmnCptes cmn;
    EXPECT_EQ(cmn.PIVA(), c.mPIVA);
    EXPECT_EQ(cmn.AsientosXStock(), c.mAsientosXStock);
    EXPECT_EQ(cmn.gLenDesc, c.gLenDesc);
  }
}

}  // namespace
}  // namespace clscmncptesfilas_test
