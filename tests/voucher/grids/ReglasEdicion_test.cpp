// The editability and entry-order rules of the detail grids, on bare stores.
#include "voucher/VoucherFixture.h"
#include "platform/ui/FlexGrid.h"
#include "voucher/grids/ReglasEdicion.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

namespace reglasedicion_test {
using voucher::ContextoEdicion;
using voucher::FinMovimiento;
using voucher::FormState;
using voucher::Grilla;

namespace {

// Answers the questions the rules put to their surroundings and records the calls, so the rules
// run without a form or a database.
struct Entorno : voucher::EntornoEdicion {
  std::set<QString> tareasModificables{QStringLiteral("1")};
  bool admite = true;
  int pedidosDeLinea = 0;
  std::vector<int> equivalencias;
  // Trims before looking, so a padded code such as "   1" is found even if it arrives just as it
  // stands in the cell.
  bool PuedeModificarImporte(const QString& IdTarea) override { return tareasModificables.count(IdTarea.trimmed()) > 0; }
  bool AdmiteLinea() override {
    // Counted before answering, so a refused request (1) can be told from one that was never made
    // (0).
    ++pedidosDeLinea;
    return admite;
  }
  // Keeps the row numbers in call order and computes nothing; tests compare the whole list, which
  // also catches a repeated call.
  void ObtieneCoeficienteEquivalencia(int Fila) override { equivalencias.push_back(Fila); }
};

// Builds a grid with the column count its kind needs and one heading row above the lines, so
// lineas = 1 gives two rows and the line is row 1.
ui::FlexGrid grilla(Grilla g, int lineas = 1) {
  const int cols = g == Grilla::Tareas ? 24 : g == Grilla::Articulos ? 117 : 7;
  ui::FlexGrid f(lineas + 1, cols);
  // Column 0 holds the code and is a cell the cursor must be able to enter, so no column may be
  // fixed.
  f.setFixedCols(0);
  return f;
}

// ---- Editability ----

struct CasoEditable {
  const char* nombre;
  Grilla grilla;
  int col;
  // Changes the fresh grid, state and surroundings before the cell is selected. Whatever it leaves
  // alone keeps its default, so a case names just what sets it apart.
  std::function<void(ui::FlexGrid&, FormState&, Entorno&)> prepara;
  bool editable;
};

void codigo(ui::FlexGrid& g, const char* c) { g.setTextMatrix(1, 0, QLatin1String(c)); }

// Asks about one cell per case. Many cases come in pairs that differ in a single setting, so a
// failing one points at the rule responsible.
TEST(CeldaEditable, CadaReglaDeGrillaYColumna) {
  using G = Grilla;
  auto nada = [](ui::FlexGrid&, FormState&, Entorno&) {};
  // The code makes the line count as filled: unit, quantity and price in columns 5, 8 and 16 open
  // with it and stay closed without it.
  auto conCodigo = [](ui::FlexGrid& g, FormState&, Entorno&) { codigo(g, "1001"); };
  // Some cases fix which rule wins. Price with a code is normally editable but closes under
  // DevolucionComodato, while the quantity stays open there even with three locks set. White text,
  // 16777215, closes a cell that its column would leave open.
  const CasoEditable casos[] = {
      {"NC de bonos: nada", G::Articulos, 0, [](auto&, FormState& s, auto&) { s.ModoNCBonos = true; }, false},
      {"NC de bonos: tareas", G::Tareas, 0, [](auto&, FormState& s, auto&) { s.ModoNCBonos = true; }, false},
      {"comodato: solo cantidad", G::Articulos, 16, [](ui::FlexGrid& g, FormState& s, auto&) { codigo(g, "1001"); s.DevolucionComodato = true; }, false},
      {"comodato: cantidad con bloqueos", G::Articulos, 8,
       [](ui::FlexGrid& g, FormState& s, auto&) {
         // The three locks would each close column 8 on an ordinary line; together they show that
         // the DevolucionComodato rule is decided before them.
         codigo(g, "1001");
         s.DevolucionComodato = s.CantidadesBloqueadas = s.EnReparto = s.FacturaNPPreparada = true;
       },
       true},
      {"espesor vacío", G::Articulos, 3, nada, true},
      {"espesor 0", G::Articulos, 3, [](ui::FlexGrid& g, auto&, auto&) { g.setTextMatrix(1, 3, "0"); }, true},
      {"ancho 2,5", G::Articulos, 4, [](ui::FlexGrid& g, auto&, auto&) { g.setTextMatrix(1, 4, "2,5"); }, false},
      {"ancho ajeno a la columna", G::Articulos, 3, [](ui::FlexGrid& g, auto&, auto&) { g.setTextMatrix(1, 4, "2,5"); }, true},
      {"celda blanca", G::Articulos, 8, [](ui::FlexGrid& g, auto&, auto&) { codigo(g, "1001"); g.setCellForeColor(1, 8, 16777215); }, false},
      {"celda blanca en otros", G::OtrosConceptos, 1, [](ui::FlexGrid& g, auto&, auto&) { g.setCellForeColor(1, 1, 16777215); }, false},
      {"tareas bloqueadas", G::Tareas, 0, [](auto&, FormState& s, auto&) { s.DetalleBloqueado = true; }, false},
      {"tarea: código", G::Tareas, 0, nada, true},
      {"tarea: descripción", G::Tareas, 1, conCodigo, false},
      {"tarea: total", G::Tareas, 4, [](ui::FlexGrid& g, auto&, auto&) { codigo(g, "1"); }, false},
      {"tarea modificable: cantidad", G::Tareas, 2, [](ui::FlexGrid& g, auto&, auto&) { codigo(g, "   1"); }, true},
      {"tarea modificable: importe", G::Tareas, 3, [](ui::FlexGrid& g, auto&, auto&) { codigo(g, "1"); }, true},
      {"tarea fija: cantidad", G::Tareas, 2, [](ui::FlexGrid& g, auto&, auto&) { codigo(g, "2"); }, false},
      {"código bloqueado", G::Articulos, 0, [](auto&, FormState& s, auto&) { s.CodigosBloqueados = true; }, false},
      {"código de detalle bloqueado", G::Articulos, 0, [](auto&, FormState& s, auto&) { s.DetalleBloqueado = true; }, false},
      {"código de pedido preparado", G::Articulos, 0, [](auto&, FormState& s, auto&) { s.FacturaNPPreparada = true; }, false},
      {"código libre", G::Articulos, 0, nada, true},
      {"descripción de artículo", G::Articulos, 1, conCodigo, false},
      {"descripción con ModificaDescArt", G::Articulos, 1, [](ui::FlexGrid& g, FormState& s, auto&) { codigo(g, "1001"); s.ModificaDescArt = true; }, true},
      {"descripción de *", G::Articulos, 1, [](ui::FlexGrid& g, auto&, auto&) { codigo(g, "*"); }, true},
      {"descripción de **", G::Articulos, 1, [](ui::FlexGrid& g, auto&, auto&) { codigo(g, " ** "); }, true},
      {"descripción de ***", G::Articulos, 1, [](ui::FlexGrid& g, auto&, auto&) { codigo(g, "***"); }, true},
      {"unidad sin código", G::Articulos, 5, nada, false},
      {"unidad con código", G::Articulos, 5, conCodigo, true},
      {"unidad de detalle bloqueado", G::Articulos, 5, [](ui::FlexGrid& g, FormState& s, auto&) { codigo(g, "1001"); s.DetalleBloqueado = true; }, false},
      {"cantidad sin código", G::Articulos, 8, nada, false},
      {"cantidad con código", G::Articulos, 8, conCodigo, true},
      {"cantidad de pedido preparado", G::Articulos, 8, [](ui::FlexGrid& g, FormState& s, auto&) { codigo(g, "1001"); s.FacturaNPPreparada = true; }, false},
      {"cantidad en reparto", G::Articulos, 8, [](ui::FlexGrid& g, FormState& s, auto&) { codigo(g, "1001"); s.EnReparto = true; }, false},
      {"cantidad bloqueada", G::Articulos, 8, [](ui::FlexGrid& g, FormState& s, auto&) { codigo(g, "1001"); s.CantidadesBloqueadas = true; }, false},
      {"descuento con derecho", G::Articulos, 13, nada, true},
      {"descuento sin derecho", G::Articulos, 13, [](auto&, FormState& s, auto&) { s.PermiteDescuentos = false; }, false},
      {"precio con código", G::Articulos, 16, conCodigo, true},
      {"precio sin código", G::Articulos, 16, nada, false},
      {"precio sin derecho", G::Articulos, 16, [](ui::FlexGrid& g, FormState& s, auto&) { codigo(g, "1001"); s.PermiteModificarPrecio = false; }, false},
      {"precio de detalle bloqueado", G::Articulos, 16, [](ui::FlexGrid& g, FormState& s, auto&) { codigo(g, "1001"); s.DetalleBloqueado = true; }, false},
      {"total", G::Articulos, 17, conCodigo, false},
      {"total final", G::Articulos, 20, conCodigo, false},
      {"alícuota", G::Articulos, 35, conCodigo, false},
      {"código de proveedor", G::Articulos, 99, conCodigo, false},
      {"impuestos sin combustibles", G::Articulos, 42, conCodigo, false},
      {"ITC sin combustibles", G::Articulos, 95, conCodigo, false},
      {"impuestos con combustibles", G::Articulos, 42, [](ui::FlexGrid& g, FormState& s, auto&) { codigo(g, "1001"); s.TransporteCombustibles = true; }, true},
      {"ITC con combustibles", G::Articulos, 95, [](ui::FlexGrid& g, FormState& s, auto&) { codigo(g, "1001"); s.TransporteCombustibles = true; }, true},
      {"otra columna", G::Articulos, 6, nada, true},
      {"otros: detalle", G::OtrosConceptos, 0, nada, true},
      {"otros: detalle con cuenta", G::OtrosConceptos, 0, [](ui::FlexGrid& g, auto&, auto&) { g.setTextMatrix(1, 3, "4.1.01"); }, false},
      {"otros: neto con cuenta", G::OtrosConceptos, 1, [](ui::FlexGrid& g, auto&, auto&) { g.setTextMatrix(1, 3, "4.1.01"); }, true},
      {"otros: importe", G::OtrosConceptos, 2, nada, false},
      {"otros: línea generada", G::OtrosConceptos, 1, [](ui::FlexGrid& g, auto&, auto&) { g.setTextMatrix(1, 5, " 12 "); }, false},
      {"otros: bloqueados", G::OtrosConceptos, 1, [](auto&, FormState& s, auto&) { s.DetalleBloqueado = true; }, false},
  };
  for (const CasoEditable& k : casos) {
    SCOPED_TRACE(k.nombre);
    ui::FlexGrid g = grilla(k.grilla);
    FormState s;
    Entorno e;
    e.tareasModificables = {QStringLiteral("1")};
    k.prepara(g, s, e);
    // CeldaEditable reads the cell from the grid's cursor, so row and column are set last, after
    // the case has prepared the contents.
    g.setRow(1);
    g.setCol(k.col);
    EXPECT_EQ(voucher::CeldaEditable(k.grilla, g, s, e), k.editable);
  }
}

// ---- Entry order ----

// Enter pressed over and over from column 0 of line 1: the cells visited until the cursor
// reaches another line (or stays).
std::vector<int> recorrido(Grilla cual, ui::FlexGrid& g, FormState& s, const ContextoEdicion& c, Entorno& e, int tope = 12) {
  std::vector<int> cols{g.Col()};
  const int fila = g.Row();
  // The limit ends the walk if the cursor should go round between columns for ever. The longest
  // order expected, for timber, takes eight presses.
  for (int i = 0; i < tope; ++i) {
    const int antes = g.Col();
    voucher::MueveCursor(cual, g, 13, s, c, e);
    if (g.Row() != fila) {
      cols.push_back(-g.Row());  // a new line, as minus its row
      break;
    }
    cols.push_back(g.Col());
    // The column was already added, so a cursor that stays shows up as the same number twice at
    // the end of the list.
    if (g.Col() == antes) break;
  }
  return cols;
}

// Fixes the order in which Enter visits the cells of an article line and which options add or skip
// a stop.
TEST(MueveCursor, OrdenDeCargaDeUnArticulo) {
  struct Caso {
    const char* nombre;
    std::function<void(ui::FlexGrid&, FormState&, ContextoEdicion&)> prepara;
    std::vector<int> orden;
  };
  const Caso casos[] = {
      {"sin opciones: código, cantidad, precio, línea siguiente", [](auto&, auto&, auto&) {}, {0, 8, 16, -2}},
      {"con depósito y lista", [](auto&, FormState& s, auto&) { s.PideDepositoEnCptes = s.V_ListaPreciosPorItemArticulos = true; },
       {0, 6, 2, 8, 16, -2}},
      {"maderera, tira por medidas",
       [](ui::FlexGrid& g, FormState&, ContextoEdicion& c) {
         // Three things meet here: timber mode, "1" in column 85 and a unit equal to MadTiras. The
         // unit is written with a trailing blank, so it has to be compared trimmed.
         c.Maderera = true;
         g.setTextMatrix(1, 85, "1");
         g.setTextMatrix(1, 5, "TIR ");
       },
       {0, 3, 4, 5, 8, 9, 14, 15, -2}},
      {"con precio y sin modificar: tras la cantidad la línea siguiente",
       [](ui::FlexGrid& g, auto&, auto&) { g.setTextMatrix(1, 16, "100"); }, {0, 8, -2}},
      {"con precio y descuento modificable", [](ui::FlexGrid& g, FormState& s, auto&) {
         g.setTextMatrix(1, 16, "100");
         s.VentasModificaDescuento = true;
       }, {0, 8, 13, -2}},
      {"con precio, descuento y precio modificables", [](ui::FlexGrid& g, FormState& s, auto&) {
         g.setTextMatrix(1, 16, "100");
         s.VentasModificaDescuento = s.VentasModificaPrecio = true;
       }, {0, 8, 13, 16, -2}},
      {"sin derecho a precio", [](auto&, FormState& s, auto&) { s.PermiteModificarPrecio = false; }, {0, 8, -2}},
      {"con equivalencia de otra unidad", [](ui::FlexGrid& g, FormState& s, auto&) {
         // Column 11 becomes a stop when the units in columns 5 and 10 differ, here CJ against UN.
         s.ConfirmaUDEquiv = true;
         g.setTextMatrix(1, 5, "CJ");
         g.setTextMatrix(1, 10, "UN");
       }, {0, 8, 11, 16, -2}},
      {"equivalencia de la misma unidad", [](ui::FlexGrid& g, FormState& s, auto&) {
         // "UN" and "un " differ in case and a trailing blank alone, so they count as the same
         // unit and column 11 is skipped.
         s.ConfirmaUDEquiv = true;
         g.setTextMatrix(1, 5, "UN");
         g.setTextMatrix(1, 10, "un ");
       }, {0, 8, 16, -2}},
      {"*** va a la descripción", [](ui::FlexGrid& g, auto&, auto&) { g.setTextMatrix(1, 0, "***"); }, {0, 1, 8, 16, -2}},
      {"código de barras sin serie: línea siguiente", [](auto&, auto&, ContextoEdicion& c) { c.CodigoBarra = true; }, {0, -2}},
      {"código de barras con serie: sigue", [](ui::FlexGrid& g, auto&, ContextoEdicion& c) {
         // With a barcode, Enter normally goes from the code straight to the next line. The "-1"
         // in column 21 marks the article as one with serial number and brings back the usual
         // stops.
         c.CodigoBarra = true;
         g.setTextMatrix(1, 21, "-1");
       }, {0, 8, 16, -2}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    ui::FlexGrid g = grilla(Grilla::Articulos, 3);
    FormState s;
    ContextoEdicion c;
    // The unit names are set in all cases, although Maderera stays off by default; the names alone
    // must not change the order.
    c.MadTiras = QStringLiteral("TIR");
    c.MadHojas = QStringLiteral("HOJ");
    Entorno e;
    k.prepara(g, s, c);
    g.setRow(1);
    g.setCol(0);
    EXPECT_EQ(recorrido(Grilla::Articulos, g, s, c, e), k.orden);
  }
}

// From these columns Enter leaves the cursor in place and reports Cierre. Column 2 is a stop when
// price lists per line are on, but here that option is off.
TEST(MueveCursor, ColumnasQueNoMuevenYUnaListaSinLista) {
  for (int col : {42, 95, 2}) {
    SCOPED_TRACE(col);
    ui::FlexGrid g = grilla(Grilla::Articulos);
    FormState s;
    Entorno e;
    // The row is not set: a new grid starts on row 1, which the check on Row below relies on.
    g.setCol(col);
    EXPECT_EQ(voucher::MueveCursor(Grilla::Articulos, g, 13, s, {}, e), FinMovimiento::Cierre);
    EXPECT_EQ(g.Col(), col);
    EXPECT_EQ(g.Row(), 1);
  }
}

// The grid has a single line, so reaching -2 also requires that a line be added.
TEST(MueveCursor, TareasYOtrosConceptos) {
  struct Caso {
    const char* nombre;
    Grilla grilla;
    const char* codigo;
    std::vector<int> orden;
  } casos[] = {
      {"tarea modificable", Grilla::Tareas, "1", {0, 2, 3, -2}},
      {"tarea fija: del código a la línea siguiente", Grilla::Tareas, "2", {0, -2}},
      {"tarea sin código", Grilla::Tareas, "", {0, -2}},
      {"otro concepto", Grilla::OtrosConceptos, "Flete", {0, 1, -2}},
  };
  // Task "1" is in tareasModificables, so quantity and amount in columns 2 and 3 are visited. Task
  // "2" and an empty code are not, and Enter goes from the code to the next line.
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    ui::FlexGrid g = grilla(k.grilla);
    g.setTextMatrix(1, 0, QLatin1String(k.codigo));
    g.setCol(0);
    FormState s;
    Entorno e;
    EXPECT_EQ(recorrido(k.grilla, g, s, {}, e), k.orden);
    EXPECT_EQ(g.Rows(), 3);  // the last line grew one
  }
  // Up and Down walk a task line as Enter does.
  ui::FlexGrid g = grilla(Grilla::Tareas, 2);
  g.setCol(3);
  FormState s;
  Entorno e;
  voucher::MueveCursor(Grilla::Tareas, g, 38, s, {}, e);
  EXPECT_EQ(g.Row(), 2);
  EXPECT_EQ(g.Col(), 0);
}

// In the article grid the arrows move by lines and report SinCierre, also when nothing moves. The
// steps share one grid, so each begins where the last one ended.
TEST(MueveCursor, ArribaYAbajoEnArticulos) {
  FormState s;
  Entorno e;
  ui::FlexGrid g = grilla(Grilla::Articulos, 3);
  g.setRow(1);
  g.setCol(8);
  EXPECT_EQ(voucher::MueveCursor(Grilla::Articulos, g, 38, s, {}, e), FinMovimiento::SinCierre);
  EXPECT_EQ(g.Row(), 1);  // Up on line 1 moves nothing
  EXPECT_EQ(voucher::MueveCursor(Grilla::Articulos, g, 40, s, {}, e), FinMovimiento::SinCierre);
  EXPECT_EQ(g.Row(), 2);
  EXPECT_EQ(g.Col(), 8);  // Down keeps the column
  EXPECT_EQ(voucher::MueveCursor(Grilla::Articulos, g, 38, s, {}, e), FinMovimiento::SinCierre);
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(g.Col(), 8);
  // Jumps to the last of the three lines with the column still at 8; on a line that is newly
  // added, the cursor starts at the code instead of keeping that column.
  g.setRow(3);
  EXPECT_EQ(voucher::MueveCursor(Grilla::Articulos, g, 40, s, {}, e), FinMovimiento::SinCierre);
  EXPECT_EQ(g.Rows(), 5);  // Down on the last line adds exactly one
  EXPECT_EQ(g.Row(), 4);
  EXPECT_EQ(g.Col(), 0);
  // Of all the presses, just the one on the last line asked for room; moving between existing
  // lines makes no request.
  EXPECT_EQ(e.pedidosDeLinea, 1);
}

// Two reasons for not adding a line give the same result, Termina with grid and cursor unchanged.
// They differ in the requests: a locked detail is decided without asking AdmiteLinea, the line
// limit comes from its answer.
TEST(MueveCursor, UltimaLineaBloqueadaOSinLugarQuedaDondeEsta) {
  struct Caso {
    const char* nombre;
    bool bloqueado;
    bool admite;
    int pedidos;
  } casos[] = {{"detalle bloqueado", true, true, 0}, {"límite de líneas", false, false, 1}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    // Enter on the price column and Down both try to go below the last line, so they must end
    // alike. Grid and surroundings are built anew for each key, which keeps the count at one
    // press.
    for (int key : {13, 40}) {
      ui::FlexGrid g = grilla(Grilla::Articulos, 2);
      FormState s;
      s.DetalleBloqueado = k.bloqueado;
      Entorno e;
      e.admite = k.admite;
      g.setRow(2);
      g.setCol(16);
      EXPECT_EQ(voucher::MueveCursor(Grilla::Articulos, g, key, s, {}, e), FinMovimiento::Termina);
      EXPECT_EQ(g.Rows(), 3);
      EXPECT_EQ(g.Row(), 2);
      EXPECT_EQ(g.Col(), 16);
      EXPECT_EQ(e.pedidosDeLinea, k.pedidos);
    }
  }
}

// Leaving the unit column sets the text colour of the length in column 9 and recomputes the
// equivalence of the line.
TEST(MueveCursor, EquivalenciasYLargoDeMaderera) {
  ContextoEdicion c;
  c.Maderera = true;
  c.MadTiras = QStringLiteral("TIR");
  c.MadHojas = QStringLiteral("HOJ");
  struct Caso {
    const char* unidad;
    const char* medidas;
    long long color;
  } casos[] = {{"TIR ", "1", 0}, {"hoj", "1", 0}, {"UN", "1", 16777215}, {"TIR", "0", 16777215}};
  // The colour decides more than looks: CeldaEditable refuses a cell with text colour 16777215.
  // The length therefore opens with 0 for strips and sheets sold by measures, and closes for
  // another unit or when column 85 holds "0".
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.unidad);
    ui::FlexGrid g = grilla(Grilla::Articulos, 2);
    g.setTextMatrix(2, 5, QLatin1String(k.unidad));
    g.setTextMatrix(2, 85, QLatin1String(k.medidas));
    g.setRow(2);
    g.setCol(5);
    FormState s;
    Entorno e;
    voucher::MueveCursor(Grilla::Articulos, g, 13, s, c, e);
    EXPECT_EQ(g.cellForeColor(2, 9), k.color);
    EXPECT_EQ(g.Col(), 8);
    EXPECT_EQ(e.equivalencias, std::vector<int>{2});
  }
  // Leaving the quantity recomputes the equivalence of the confirmed line, also when the
  // cursor went on to the next one.
  ui::FlexGrid g = grilla(Grilla::Articulos, 2);
  g.setTextMatrix(1, 16, "100");
  g.setCol(8);
  FormState s;
  s.InsertandoSeleccion = true;
  s.VentasModificaPrecio = true;
  Entorno e;
  voucher::MueveCursor(Grilla::Articulos, g, 13, s, {}, e);
  EXPECT_EQ(g.Row(), 2);
  EXPECT_EQ(e.equivalencias, std::vector<int>{1});
}

}  // namespace
}  // namespace reglasedicion_test
