// The payment grid's cell editor: which cells open on each side and kind of line, where Enter
// goes, and the editor driven by keys on the real grid (open, validate, write back, move,
// delete and insert lines, scroll).
#include "PagosFixture.h"

#include "common/LineRecord.h"
#include "payments/EdicionPagos.h"
#include "platform/ui/FlexGridView.h"
#include "support/ScriptedDialogs.h"

#include <QLabel>
#include <QTest>

namespace payments::test {
namespace edicionpagos_test {
namespace {

using rt::Money;
namespace CM = common::ColMedioPago;

LineaPago efectivo() { return {.efectivo = true}; }
LineaPago tarjeta() { return {.tarjeta = true}; }
// A cheque without the bank flag is the portfolio cheque of the table below, and with it the bank
// cheque. On the purchase side they differ in columns 6, 7 and 8, which are locked for the first
// and open for the second.
LineaPago cartera() { return {.cheque = true}; }
LineaPago banco() { return {.cheque = true, .banco = true}; }
LineaPago codigo(const char* c) { return {.codigo = QLatin1String(c)}; }
// The line is taken by value, so the flag is set on a copy and any kind of line can be wrapped in
// place inside the table.
LineaPago extranjera(LineaPago l) {
  l.monedaExtranjera = true;
  return l;
}

// Columns 1 and 3 are locked on every line here, and column 15 is open for sales and locked for
// purchases. Codes are matched without regard to case, but each side has its own: NC counts only
// in sales, PG and NCC only in purchases. A foreign currency changes the amount, column 7, from
// open to a jump to the next line, and only if it was open.
TEST(AperturaCeldaPago, LockedCellsBySideAndKindOfLine) {
  const auto A = AperturaPago::Abre, X = AperturaPago::Cerrada, S = AperturaPago::SiguienteLinea;
  struct Caso {
    const char* que;
    bool compras;
    LineaPago linea;
    AperturaPago porColumna[16];  // columns 0 to 15
  } casos[] = {
      //                                 0  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15
      {"sales cash", false, efectivo(), {A, X, X, X, X, X, X, A, X, A, A, A, A, A, A, A}},
      {"sales card", false, tarjeta(), {A, X, X, X, X, X, X, A, X, A, A, A, A, A, A, A}},
      {"sales cheque", false, cartera(), {A, X, A, X, A, A, A, A, A, A, A, A, A, A, A, A}},
      {"sales credit note", false, codigo("nc"), {A, X, A, X, X, A, A, A, X, A, A, A, A, A, A, A}},
      {"sales CB", false, codigo("CB"), {A, X, A, X, X, A, A, A, X, A, A, A, A, A, A, A}},
      {"sales PG is no code there", false, codigo("PG"), {A, X, A, X, A, A, A, A, A, A, A, A, A, A, A, A}},
      {"sales foreign cash", false, extranjera(efectivo()), {A, X, X, X, X, X, X, S, X, A, A, A, A, A, A, A}},
      {"purchase cash", true, efectivo(), {A, X, X, X, X, X, X, A, X, A, A, A, A, A, A, X}},
      {"purchase portfolio cheque", true, cartera(), {A, X, A, X, A, A, X, X, X, A, A, A, A, A, A, X}},
      {"purchase bank cheque", true, banco(), {A, X, A, X, A, A, A, A, A, A, A, A, A, A, A, X}},
      {"purchase PG", true, codigo("PG"), {A, X, A, X, X, A, A, A, X, A, A, A, A, A, A, X}},
      {"purchase NCC", true, codigo("ncc"), {A, X, A, X, X, A, A, A, X, A, A, A, A, A, A, X}},
      {"purchase NC is no code there", true, codigo("NC"), {A, X, A, X, A, A, A, A, A, A, A, A, A, A, A, X}},
      {"purchase foreign bank cheque", true, extranjera(banco()), {A, X, A, X, A, A, A, S, A, A, A, A, A, A, A, X}},
      // a locked amount stays locked in another currency
      {"purchase foreign portfolio cheque", true, extranjera(cartera()), {A, X, A, X, A, A, X, X, X, A, A, A, A, A, A, X}},
  };
  for (const Caso& c : casos)
    for (int col = 0; col < 16; ++col)
      EXPECT_EQ(AperturaCeldaPago(c.compras, c.linea, col), c.porColumna[col]) << c.que << ", column " << col;
}

// This order is worked out apart from the locks: a credit note goes from column 2 to 4 although
// AperturaCeldaPago keeps its column 4 closed. Cash and card jump from the code straight to the
// amount, 0 to 7. A cheque goes on from 7 to 8 before leaving the line, and a credit note skips
// column 6.
TEST(ColumnaTrasEnter, EntryOrderByKindOfLine) {
  const int S = kSiguienteLineaPago;
  struct Caso {
    const char* que;
    LineaPago linea;
    int desde[9];  // where Enter goes from columns 0 to 8
  } casos[] = {
      {"cash", efectivo(), {7, 2, 4, 4, 5, 6, 7, S, S}},
      {"card", tarjeta(), {7, 2, 4, 4, 5, 6, 7, S, S}},
      {"cheque", cartera(), {2, 2, 4, 4, 5, 6, 7, 8, S}},
      {"credit note", codigo("NC"), {2, 2, 4, 4, 5, 7, 7, S, S}},
      {"CB", codigo("cb"), {2, 2, 4, 4, 5, 7, 7, S, S}},
  };
  for (const Caso& c : casos)
    for (int col = 0; col < 9; ++col) EXPECT_EQ(ColumnaTrasEnter(c.linea, col), c.desde[col]) << c.que << " from " << col;
}

// Four accounts, one for each kind of line the editor tells apart: 01 cash, 04 card, 05 and 06
// cheques. Only the view type BC separates 06 from 05, and it is what makes 06 a bank cheque on
// the purchase side. Code 01 is also set as the default cash code.
QString cuentas() {
  auto fila = [](const char* codigo, const char* opcional, const char* medio, const char* vista) {
    return QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CODIGOOPCIONAL, MedioDePago, TipoVista) VALUES ('%1', "
                          "'Cuenta %2', '%2', '%3', '%4')\n")
        .arg(QLatin1String(codigo), QLatin1String(opcional), QLatin1String(medio), QLatin1String(vista));
  };
  return cfg("MedioDePagoContado", "01") + fila("1110100001", "01", "EF", "") + fila("1130100001", "04", "TJ", "") +
         fila("1140100001", "05", "CH", "") + fila("1150100001", "06", "CH", "BC");
}

// The window with a counter of the default line's recomputations.
class VentanaContada : public FrmMvVentasTotales {
 public:
  using FrmMvVentasTotales::FrmMvVentasTotales;
  // The override also catches the calls the window makes itself, and then runs the real work, so
  // counting changes nothing in the behaviour under test.
  void MediosPagoDefault() override {
    ++porDefecto;
    FrmMvVentasTotales::MediosPagoDefault();
  }
  int porDefecto = 0;
};

class EditorTest : public PagosTest {
 protected:
  EditorTest() : PagosTest(cuentas()) {}
  // The window goes first, while the scripted dialogs, the session and the voucher form it was
  // built on still exist. Left to the members' own order, dialogos would be destroyed before it.
  ~EditorTest() override { contada.reset(); }
  // A voucher of `total` without VAT, loaded on its payments tab.
  VentanaContada& de(const char* total, bool compras = false) {
    // The earlier window is destroyed here, so tests that loop must take the new reference on each
    // pass.
    contada = std::make_unique<VentanaContada>(comprobante);
    VentanaContada& v = *contada;
    v.pEsProveedores = compras;
    v.pParcial = M(total);
    v.pNetoNoGravado = M(total);
    v.pAlicIVA = "0";
    // The figures above have to be in place before this call, because it loads the tab from them.
    v.MSFlexGrid2();
    // Recomputations made while loading are dropped, so a test counts only those its own keys
    // cause.
    v.porDefecto = 0;
    return v;
  }
  void linea(FrmMvVentasTotales& v, int fila, const char* codigo, const char* importe = "", const char* moneda = "") {
    ui::FlexGrid& g = v.MSFlexGrid2();
    if (g.Rows() <= fila) g.setRows(fila + 1);
    g.setTextMatrix(fila, CM::Cpte, codigo);
    g.setTextMatrix(fila, CM::Importe, importe);
    g.setTextMatrix(fila, CM::Moneda, moneda);
  }
  // Row and column are set one after the other, so the cursor passes through the target row at its
  // old column on the way.
  static void celda(FrmMvVentasTotales& v, int fila, int col) {
    v.MSFlexGrid2().setRow(fila);
    v.MSFlexGrid2().setCol(col);
  }
  std::unique_ptr<VentanaContada> contada;
  testsupport::ScriptedDialogs dialogos;
};

// The whole path of one amount: the digit opens the editor over the cell, Enter checks and writes
// the value, the totals are redone, and the cursor lands on the code of a new line. With 40 of 100
// paid, 60 are missing.
TEST_F(EditorTest, DigitOnACashAmountThenEnterWritesMovesAndProposesAgain) {
  VentanaContada& v = de("100");
  linea(v, 1, "  01");
  celda(v, 1, CM::Importe);
  // The key goes to the grid, not to the editor; the digit that opens the editor becomes its first
  // character, with the caret behind it.
  QTest::keyClick(v.MSFlexGrid2View, Qt::Key_4);
  ASSERT_FALSE(v.txtEdit2->isHidden());
  EXPECT_EQ(v.txtEdit2->text(), "4");
  EXPECT_EQ(v.txtEdit2->cursorPosition(), 1);
  EXPECT_EQ(ui::DataField(v.txtEdit2), "MP_Importe");
  QTest::keyClick(v.txtEdit2, Qt::Key_0);
  EXPECT_EQ(v.txtEdit2->text(), "40");

  QTest::keyClick(v.txtEdit2, Qt::Key_Return);
  const ui::FlexGrid& g = v.MSFlexGrid2();
  EXPECT_TRUE(v.txtEdit2->isHidden());
  // Amounts are compared as money, not as text, so the way the grid formats them does not matter.
  EXPECT_EQ(M2(g.TextMatrix(1, CM::Importe)), M("40"));
  EXPECT_EQ(M2(v.TxtTot_Cobrado->text()), M("40"));
  ASSERT_GE(g.Rows(), 3);
  EXPECT_EQ(g.Row(), 2);
  EXPECT_EQ(g.Col(), CM::Cpte);
  EXPECT_EQ(v.porDefecto, 1);
  EXPECT_EQ(v.lblVuelto->text(), "Faltante: 60,00");
}

// The amount check repaints every amount, moving the grid's cursor; the move still starts from
// the edited cell.
TEST_F(EditorTest, EnterOnAnEarlierLineGoesToTheLineBelow) {
  FrmMvVentasTotales& v = de("100");
  linea(v, 1, "  01");
  linea(v, 2, "  04", "20");
  linea(v, 3, "  04", "30");
  celda(v, 1, CM::Importe);
  v.MSFlexGrid2_DblClick();
  v.txtEdit2->setText("50");
  QTest::keyClick(v.txtEdit2, Qt::Key_Return);
  const ui::FlexGrid& g = v.MSFlexGrid2();
  EXPECT_EQ(M2(g.TextMatrix(1, CM::Importe)), M("50"));
  EXPECT_EQ(M2(g.TextMatrix(3, CM::Importe)), M("30"));
  EXPECT_EQ(g.Rows(), 4);
  EXPECT_EQ(g.Row(), 2);
  EXPECT_EQ(g.Col(), CM::Cpte);
}

// Repainting the amounts leaves the cursor on the last amount; an editor still open is written
// into its own cell as the cursor leaves it, wherever it stands: first, so the cell is painted by
// what it now holds, except on the first line, which the cursor leaves only after painting it.
TEST_F(EditorTest, RepaintingTheAmountsWritesAnOpenEditorIntoItsCell) {
  for (int fila : {1, 2, 3}) {
    SCOPED_TRACE(fila);
    FrmMvVentasTotales& v = de("100");
    linea(v, 1, "  01", "10");
    linea(v, 2, "  01", "20");
    linea(v, 3, "  01", "30");
    celda(v, fila, CM::Importe);
    v.MSFlexGrid2_DblClick();
    ASSERT_FALSE(v.txtEdit2->isHidden());
    // A negative amount, because its cell is painted in another colour: that tells whether the
    // painting saw the new text or the old one.
    v.txtEdit2->setText("-5");
    v.PintarImportes();
    const ui::FlexGrid& g = v.MSFlexGrid2();
    EXPECT_TRUE(v.txtEdit2->isHidden());
    EXPECT_EQ(g.TextMatrix(fila, CM::Importe), "-5");
    for (int f = 1; f <= 3; ++f)
      EXPECT_EQ(g.cellBackColor(f, CM::Importe), ui::FlexGrid::OleColor(f == fila && fila != 1 ? 0x0000FF : 0xFFFFFF)) << f;
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.Col(), CM::Importe);
  }
}

// Walks the real grid with the editor closed, so only the movement is tested. A card goes 0, 7 and
// then the next line; both cheque accounts take the long way through 2, 4, 5, 6, 7 and 8.
TEST_F(EditorTest, EnterWalksEachKindOfLine) {
  struct Caso {
    const char* codigo;
    std::vector<int> columnas;  // the cells Enter visits from column 0; -1 is the next line
  } casos[] = {
      {"  04", {0, 7, -1}},
      {"  05", {0, 2, 4, 5, 6, 7, 8, -1}},
      {"  06", {0, 2, 4, 5, 6, 7, 8, -1}},
  };
  for (const Caso& c : casos) {
    FrmMvVentasTotales& v = de("100");
    linea(v, 1, c.codigo);
    celda(v, 1, CM::Cpte);
    // Starts at 1 because the first entry is the cell the cursor is already on; each pass presses
    // Enter once and checks where it arrived.
    for (size_t k = 1; k < c.columnas.size(); ++k) {
      // A variable of its own for each step, so nothing done to the key code can reach the next
      // one.
      int enter = 13;
      v.EditKeyCode(*v.MSFlexGrid2View, *v.txtEdit2, enter, 0);
      const ui::FlexGrid& g = v.MSFlexGrid2();
      if (c.columnas[k] < 0) {
        EXPECT_EQ(g.Row(), 2) << c.codigo;
        EXPECT_EQ(g.Col(), 0) << c.codigo;
        EXPECT_EQ(g.Rows(), 3) << c.codigo << ": the last line grew by one";
      } else {
        EXPECT_EQ(g.Row(), 1) << c.codigo;
        EXPECT_EQ(g.Col(), c.columnas[k]) << c.codigo << " step " << k;
      }
    }
  }
}

// The same key is typed on each cell, and a locked one must neither open nor move the cursor. The
// purchase rows show the two cheques apart: the amount, due date and clearing are closed for 05
// and open for 06.
TEST_F(EditorTest, LockedCellsOpenNothing) {
  struct Caso {
    bool compras;
    const char* codigo;
    int col;
    bool abre;
  } casos[] = {
      {false, "  01", CM::CodBanco, false}, {false, "  01", CM::Serie, false},   {false, "  01", CM::Numero, false},
      {false, "  01", CM::Vencimiento, false}, {false, "  01", CM::Clearing, false}, {false, "  01", CM::Importe, true},
      {true, "  05", CM::Importe, false},   {true, "  05", CM::Vencimiento, false}, {true, "  05", CM::Clearing, false},
      {true, "  06", CM::Importe, true},    {true, "  06", CM::Vencimiento, true},  {true, "  06", CM::Clearing, true},
  };
  for (const Caso& c : casos) {
    FrmMvVentasTotales& v = de("100", c.compras);
    linea(v, 1, c.codigo, "10");
    celda(v, 1, c.col);
    QTest::keyClick(v.MSFlexGrid2View, Qt::Key_1);
    EXPECT_EQ(!v.txtEdit2->isHidden(), c.abre) << c.codigo << " column " << c.col << " purchase " << c.compras;
    EXPECT_EQ(v.MSFlexGrid2().Col(), c.col) << c.codigo;
  }
}

TEST_F(EditorTest, DoubleClickAndEnterOpenWithTheCellText) {
  FrmMvVentasTotales& v = de("100");
  linea(v, 1, "  01", "25");
  celda(v, 1, CM::Importe);
  v.MSFlexGrid2_DblClick();
  EXPECT_EQ(v.txtEdit2->text(), "25");
  EXPECT_EQ(v.txtEdit2->cursorPosition(), 2);
  EXPECT_EQ(v.estado.TxtActivo, v.txtEdit2);
  // leaving the cell while open writes the text back, without the editor
  v.txtEdit2->setText("30");
  // Moving the cursor is enough to close the editor and store its 30; no Enter is pressed.
  v.MSFlexGrid2().setCol(CM::Cpte);
  EXPECT_TRUE(v.txtEdit2->isHidden());
  EXPECT_EQ(v.MSFlexGrid2().TextMatrix(1, CM::Importe), "30");
  QTest::keyClick(v.MSFlexGrid2View, Qt::Key_Return);
  // The code is shown exactly as stored, with its two leading spaces.
  EXPECT_EQ(v.txtEdit2->text(), "  01");
  EXPECT_FALSE(v.txtEdit2->isHidden());
}

// An amount in another currency is not edited here: the double click moves on to the code of the
// next line instead. The default line is recomputed on that jump only for a cash invoice, which is
// why the counter differs between the two passes.
TEST_F(EditorTest, ForeignCurrencyAmountSkipsToTheNextLine) {
  for (bool contado : {false, true}) {
    VentanaContada& v = de("100");
    v.pEsFacturaContado = contado;
    linea(v, 1, "  01", "10", "2");
    celda(v, 1, CM::Importe);
    v.MSFlexGrid2_DblClick();
    EXPECT_TRUE(v.txtEdit2->isHidden()) << contado;
    EXPECT_EQ(v.MSFlexGrid2().Row(), 2) << contado;
    EXPECT_EQ(v.MSFlexGrid2().Col(), CM::Cpte) << contado;
    EXPECT_EQ(v.porDefecto, contado ? 1 : 0);
  }
}

// Keys 38 and 40 are Up and Down. Down lands on the code of the next line, while Up keeps the
// column. Unlike Enter, Down on the last line adds no row, so the count stays at 3.
TEST_F(EditorTest, UpAndDownStayInsideTheLines) {
  FrmMvVentasTotales& v = de("100");
  linea(v, 1, "  01", "10");
  linea(v, 2, "  04", "20");
  struct Paso {
    int tecla;
    int fila, col;  // where the cursor is before the key
    int filaLuego, colLuego;
  } pasos[] = {
      {40, 2, CM::Importe, 2, CM::Importe},  // Down on the last line stays
      {38, 1, CM::Importe, 1, CM::Importe},  // Up on the first stays
      {40, 1, CM::Importe, 2, CM::Cpte},
      {38, 2, CM::Importe, 1, CM::Importe},
  };
  for (const Paso& p : pasos) {
    celda(v, p.fila, p.col);
    int tecla = p.tecla;
    v.EditKeyCode(*v.MSFlexGrid2View, *v.txtEdit2, tecla, 0);
    EXPECT_EQ(v.MSFlexGrid2().Row(), p.filaLuego) << p.tecla << " from " << p.fila;
    EXPECT_EQ(v.MSFlexGrid2().Col(), p.colLuego) << p.tecla << " from " << p.fila;
    EXPECT_EQ(v.MSFlexGrid2().Rows(), 3);
  }
}

// A refused amount must leave the editor open on the same cell, and a second Enter must run the
// check again rather than let the old refusal or the blank through. Once the text is 10, the same
// key writes it and closes the editor.
TEST_F(EditorTest, RefusedValueKeepsTheEditorOpenAndEnterChecksAgain) {
  VentanaContada& v = de("100");
  linea(v, 1, "  01");
  celda(v, 1, CM::Importe);
  v.MSFlexGrid2_DblClick();
  v.txtEdit2->clear();
  // One message for each of the two Enters on the blank text; the third Enter, with 10 typed, must
  // show none.
  dialogos.expectMsgBox().prompt("Debe informar el Importe").times(2);
  QTest::keyClick(v.txtEdit2, Qt::Key_Return);
  EXPECT_FALSE(v.txtEdit2->isHidden());
  EXPECT_EQ(v.MSFlexGrid2().Row(), 1);
  EXPECT_EQ(v.porDefecto, 1) << "an amount recomputes the default line refused or not";
  QTest::keyClick(v.txtEdit2, Qt::Key_Return);
  EXPECT_FALSE(v.txtEdit2->isHidden());
  v.txtEdit2->setText("10");
  QTest::keyClick(v.txtEdit2, Qt::Key_Return);
  EXPECT_TRUE(v.txtEdit2->isHidden());
  EXPECT_EQ(M2(v.MSFlexGrid2().TextMatrix(1, CM::Importe)), M("10"));
}

// Delete never leaves the grid without a payment line: the only one is blanked in place, so the
// heading and one row remain. With more lines the current one is really removed.
TEST_F(EditorTest, DeleteAndInsertLines) {
  FrmMvVentasTotales& v = de("100");
  ui::FlexGrid& g = v.MSFlexGrid2();
  linea(v, 1, "  01", "10");
  celda(v, 1, CM::Importe);
  QTest::keyClick(v.MSFlexGrid2View, Qt::Key_Delete);
  ASSERT_EQ(g.Rows(), 2) << "the only line is blanked, not removed";
  EXPECT_TRUE(g.TextMatrix(1, CM::Cpte).isEmpty());
  EXPECT_EQ(M2(g.TextMatrix(1, CM::Importe)), Money());

  linea(v, 1, "  01", "10");
  linea(v, 2, "  04", "20");
  celda(v, 1, CM::Importe);
  // Rows go from 3 to 4: the blank takes row 2, the card line is pushed to row 3, and the cursor
  // stays where it was.
  QTest::keyClick(v.MSFlexGrid2View, Qt::Key_Insert);
  ASSERT_EQ(g.Rows(), 4);
  EXPECT_TRUE(g.TextMatrix(2, CM::Cpte).isEmpty()) << "added below the current line";
  EXPECT_EQ(g.TextMatrix(3, CM::Cpte), "  04");
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(g.Col(), CM::Importe);
  QTest::keyClick(v.MSFlexGrid2View, Qt::Key_Delete);
  EXPECT_EQ(g.Rows(), 3);
  EXPECT_TRUE(g.TextMatrix(1, CM::Cpte).isEmpty());
  EXPECT_EQ(g.TextMatrix(2, CM::Cpte), "  04");
}

// Opening the editor on a cell that reaches below the visible part scrolls the grid by a single
// row, from 1 to 2, however far down the cell lies.
TEST_F(EditorTest, ALowRowScrollsByOne) {
  FrmMvVentasTotales& v = de("100");
  for (int f = 1; f <= 40; ++f) linea(v, f, "  01", "1");
  v.MSFlexGrid2().setTopRow(1);
  celda(v, 40, CM::Importe);
  v.MSFlexGrid2().setTopRow(1);
  // Checks the condition the test depends on: the bottom of the cell must lie below the visible
  // height, or there would be no reason to scroll.
  ASSERT_LT(v.MSFlexGrid2View->Height(), v.MSFlexGrid2View->CellTop() + v.MSFlexGrid2View->CellHeight());
  QTest::keyClick(v.MSFlexGrid2View, Qt::Key_5);
  EXPECT_EQ(v.MSFlexGrid2().TopRow(), 2);
}

}  // namespace
}  // namespace edicionpagos_test
}  // namespace payments::test
