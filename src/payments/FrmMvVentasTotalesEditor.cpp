// The payment grid's cell editor: the floating box txtEdit2 opened over the current payment
// cell (MsflexGridEdt), the cursor moves after Enter, Up and Down in it (EditKeyCode), Delete
// and Insert on the grid (MsflexKey), and the events of the grid and the box that drive them.
// Which cells open and where Enter goes are the plain rules at the top.
#include "payments/FrmDatosTarjeta.h"
#include "payments/FrmMvVentasTotales.h"

#include "accounting/ast.h"
#include "common/Codigos.h"
#include "common/Dll_Texto.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Units.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <initializer_list>

namespace payments {

namespace CM = common::ColMedioPago;

// ---- The rules ----

bool CodigoEs(const LineaPago& linea, std::initializer_list<const char*> codigos) {
  return common::es(linea.codigo, codigos);
}

namespace {

bool en(int columna, std::initializer_list<int> columnas) {
  for (int c : columnas)
    if (c == columna) return true;
  return false;
}

}  // namespace

// The first rule that matches wins, so a closed cell stays closed even on a foreign-currency line.
// For a cash line in another currency, Clearing is Cerrada while Importe gives SiguienteLinea. The
// purchase side also closes AuxMedioDePago, and each side has its own pair of document codes.
AperturaPago AperturaCeldaPago(bool proveedores, const LineaPago& l, int col) {
  const bool efectivoOTarjeta = l.efectivo || l.tarjeta;
  if (proveedores) {
    if (en(col, {CM::Descripcion, CM::Banco, CM::AuxMedioDePago})) return AperturaPago::Cerrada;
    if (efectivoOTarjeta && en(col, {CM::Clearing, CM::Numero, CM::Serie, CM::Vencimiento, CM::CodBanco}))
      return AperturaPago::Cerrada;
    // A purchase line whose account is a cheque account but not a bank account keeps amount, due
    // date and clearing closed; the sales side has no such rule.
    if (l.cheque && !l.banco && en(col, {CM::Importe, CM::Vencimiento, CM::Clearing})) return AperturaPago::Cerrada;
    if (CodigoEs(l, {"PG", "NCC"}) && en(col, {CM::Clearing, CM::Serie})) return AperturaPago::Cerrada;
  } else {
    if (en(col, {CM::Descripcion, CM::Banco})) return AperturaPago::Cerrada;
    if (efectivoOTarjeta && en(col, {CM::Clearing, CM::Numero, CM::Serie, CM::Vencimiento, CM::CodBanco}))
      return AperturaPago::Cerrada;
    if (CodigoEs(l, {"CB", "NC"}) && en(col, {CM::Clearing, CM::Serie})) return AperturaPago::Cerrada;
  }
  // An amount in another currency comes from its quotation, not from typing.
  if (l.monedaExtranjera && col == CM::Importe) return AperturaPago::SiguienteLinea;
  return AperturaPago::Abre;
}

// Gives the column only; whether that cell opens is decided later by AperturaCeldaPago. A cash or
// card line goes Cpte, Importe, next line. A cheque line goes from Cpte to CodBanco, then Serie,
// and from Numero on to Vencimiento. NC and CB lines jump from Numero to Importe and end there.
int ColumnaTrasEnter(const LineaPago& l, int col) {
  const bool efectivoOTarjeta = l.efectivo || l.tarjeta;
  const bool documento = CodigoEs(l, {"NC", "CB"});
  switch (col) {
    case CM::Cpte: return efectivoOTarjeta ? CM::Importe : CM::CodBanco;
    case CM::CodBanco: return CM::Serie;
    case CM::Numero: return documento ? CM::Importe : CM::Vencimiento;
    case CM::Importe: return efectivoOTarjeta || documento ? kSiguienteLineaPago : CM::Clearing;
    case CM::Clearing: return kSiguienteLineaPago;
    default: return col + 1;
  }
}

// ---- The window's routines ----

namespace {

// Error 5 (a focus a control cannot take, and the like) passes silently; any other goes to the
// data-access error dialog under the routine's name.
rt::StepRunner pasosEditor(const QString& rutina) {
  // The routine name is captured by value, since the runner is returned and used after the
  // argument may be gone.
  return rt::StepRunner(rutina, [rutina](rt::RuntimeError& e) -> int {
    if (e.number() == 5) return rt::kRespuestaIgnorar;
    return data::gDB().TratamientoErrores(e, 18, rutina);
  });
}

using common::es;

// Scrolls a single row when the current cell's bottom edge passes the grid's: with a height of
// 200, a cell at 190 that is 20 high ends at 210, so the top row advances by one.
void desplazaSiHaceFalta(ui::FlexGridView& v) {
  if (v.Height() < v.CellTop() + v.CellHeight()) v.setTopRow(v.TopRow() + 1);
}

}  // namespace

// Asks the accounts in order (cash, card, cheque) and stops at the first that fits, so at most one
// of these holds, and `banco` is only looked up for a cheque account. An empty code asks nothing
// but still reports its currency.
LineaPago FrmMvVentasTotales::ClaseLineaPago(int fila) {
  const ui::FlexGrid& g = MSFlexGrid2();
  LineaPago l;
  const QString codigo = g.TextMatrix(fila, CM::Cpte);
  l.codigo = rt::Trim(codigo);
  // A blank currency reads as 0, so blank and 1 are both local; 2 and above are foreign.
  l.monedaExtranjera = rt::Val(g.TextMatrix(fila, CM::Moneda)) > 1;
  if (l.codigo.isEmpty()) return l;
  QString descripcion, cuenta;
  l.efectivo = accounting::EsCuentaEfectivo(codigo, descripcion);
  if (l.efectivo) return l;
  l.tarjeta = accounting::EsCuentaTarjeta(codigo, descripcion);
  if (l.tarjeta) return l;
  l.cheque = accounting::EsCuentaCheque(codigo, descripcion);
  if (l.cheque) l.banco = accounting::EsCuentaBanco(codigo, cuenta, QString(), descripcion);
  return l;
}

// What the editor leaves in a payment cell: a card number typed into the member cell is kept
// masked, as the card dialog keeps it.
static QString textoDeCelda(int col, const QString& texto) {
  return col == CM::SocioNro ? EnmascaraTarjeta(rt::Trim(texto)) : texto;
}

// While `f` runs, validandoEditor_ makes MSFlexGrid2_LeaveCell do nothing; without it, the first
// cursor move inside `f` would write the editor's text into a cell and close the box.
void FrmMvVentasTotales::conservandoCursor(const std::function<void()>& f) {
  const int fila = pagos_.Row(), col = pagos_.Col(), filas = pagos_.Rows();
  // Kept so that a nested call does not lift the guard of the outer one.
  const bool antes = validandoEditor_;
  validandoEditor_ = true;
  f();
  // A changed number of rows means `f` added or removed lines, and the cursor then stays where `f`
  // left it. Otherwise it is put back while the guard is still up, because these moves can fire
  // LeaveCell too.
  if (pagos_.Rows() == filas) {
    pagos_.setRow(fila);
    pagos_.setCol(col);
  }
  validandoEditor_ = antes;
}

// Adds a row only from the last one: with 5 rows, row 4 leads to a new row 5, while row 2 just
// moves to row 3. The cursor lands on the code column either way.
void FrmMvVentasTotales::siguienteLineaPago(ui::FlexGridView& Grilla) {
  ui::FlexGrid& g = Grilla.grid();
  if (g.Row() < g.Rows() - 1) {
    g.setRow(g.Row() + 1);
  } else {
    g.setRows(g.Rows() + 1);
    g.setRow(g.Rows() - 1);
  }
  g.setCol(CM::Cpte);
}

// Three outcomes: a closed cell does nothing, a foreign-currency amount moves on to the next line,
// and an open cell gets the box placed over it, filled and focused.
void FrmMvVentasTotales::MsflexGridEdt(ui::FlexGridView& Grilla, QLineEdit& Editor, int& KeyAscii) {
  carga();
  ui::FlexGrid& g = Grilla.grid();
  rt::StepRunner paso = pasosEditor(QStringLiteral("MSFLEXGRIDEDT"));
  paso.ejecuta([&] {
    // Starts closed, so if the classification fails and its error is passed over, the cell does
    // not open.
    AperturaPago apertura = AperturaPago::Cerrada;
    paso([&] { apertura = AperturaCeldaPago(pEsProveedores, ClaseLineaPago(g.Row()), g.Col()); });
    if (apertura == AperturaPago::Cerrada) return;
    if (apertura == AperturaPago::SiguienteLinea) {
      paso([&] { siguienteLineaPago(Grilla); });
      if (!pEsProveedores && pEsFacturaContado) paso([&] { conservandoCursor([&] { MediosPagoDefault(); }); });
      return;
    }
    paso([&] {
      // Cell positions are relative to the grid, so the grid's own position is added to place the
      // box in their common parent.
      ui::Move(&Editor, Grilla.Left() + Grilla.CellLeft(), Grilla.Top() + Grilla.CellTop(), Grilla.CellWidth(),
               Grilla.CellHeight());
      Editor.show();
      Editor.raise();
    });
    paso([&] { TextPropiedades(Editor, g.Col()); });
    paso([&] {
      Editor.deselect();
      // Codes 0 to 32, among them Enter and the space that a double click sends, open the cell
      // with its present text and the cursor at the end. A higher code replaces the text: typing 7
      // leaves just "7".
      if (KeyAscii >= 0 && KeyAscii <= 32) {
        Editor.setText(g.Text());
        Editor.setCursorPosition(static_cast<int>(Editor.text().size()));  // SelStart 1000
      } else {
        Editor.setText(QString(QChar(static_cast<char16_t>(KeyAscii))));
        Editor.setCursorPosition(1);
      }
    });
    paso([&] { desplazaSiHaceFalta(Grilla); });
    paso([&] { Editor.setFocus(Qt::OtherFocusReason); });
  });
}

// Handles Enter, Up and Down and ignores other keys. The focus goes back to the grid first in all
// three cases, because the typed text must be stored in the current cell before the cursor leaves
// it.
void FrmMvVentasTotales::EditKeyCode(ui::FlexGridView& Grilla, QLineEdit& Editor, int& KeyCode, int) {
  carga();
  ui::FlexGrid& g = Grilla.grid();
  rt::StepRunner paso = pasosEditor(QStringLiteral("EditKeyCode"));
  // The grid taking the focus writes the editor's text into its cell; a window not on screen
  // gets no focus events, so the same is done here when the editor is still open.
  auto devuelveFoco = [&] {
    paso([&] {
      Grilla.setFocus(Qt::OtherFocusReason);
      // Lets pending focus events run now, so that the cell is written before the next step moves
      // the cursor.
      QCoreApplication::processEvents();
    });
    paso([&] {
      if (!Editor.isHidden()) MSFlexGrid2_GotFocus();
    });
  };
  paso.ejecuta([&] {
    if (KeyCode == ui::vbKeyReturn) {
      devuelveFoco();
      paso([&] {
        // Clearing always ends the line, so the account lookups of ClaseLineaPago are skipped
        // there.
        const int destino = g.Col() == CM::Clearing ? kSiguienteLineaPago
                                                    : ColumnaTrasEnter(ClaseLineaPago(g.Row()), g.Col());
        if (destino == kSiguienteLineaPago) siguienteLineaPago(Grilla);
        else g.setCol(destino);
      });
    } else if (KeyCode == ui::vbKeyUp) {
      devuelveFoco();
      paso([&] {
        // Stops below the fixed heading rows and keeps the column.
        if (g.Row() > g.FixedRows()) g.setRow(g.Row() - 1);
      });
    } else if (KeyCode == ui::vbKeyDown) {
      devuelveFoco();
      paso([&] {
        // Unlike Enter, Down never adds a line: on the last row it stays put. When it does move,
        // it goes to the code column.
        if (g.Row() < g.Rows() - 1) {
          g.setRow(g.Row() + 1);
          g.setCol(CM::Cpte);
        }
      });
    } else {
      return;
    }
    paso([&] { desplazaSiHaceFalta(Grilla); });
  });
}

// Keys other than Delete and Insert pass through with no effect. This runner does not pass over
// error 5; every error goes to the error dialog.
void FrmMvVentasTotales::MsflexKey(ui::FlexGridView& Grilla, int& KeyCode) {
  carga();
  ui::FlexGrid& g = Grilla.grid();
  rt::StepRunner paso(QStringLiteral("MSFlexGrid1_KeyDown"), [](rt::RuntimeError& e) {
    return data::gDB().TratamientoErrores(e, 18, QStringLiteral("MSFlexGrid1_KeyDown"));
  });
  paso.ejecuta([&] {
    if (KeyCode == ui::vbKeyDelete) {
      paso([&] { PagoCpteMPVaciaLinea(g.Row()); });
    } else if (KeyCode == ui::vbKeyInsert) {
      paso([&] {
        const int fila = g.Row(), col = g.Col();
        // From row 3 the new line becomes row 4, and the cursor is set back to row 3 in the same
        // column.
        g.AddItem(QString(), fila + 1);
        g.setRow(fila);
        g.setCol(col);
      });
    }
  });
}

// ---- Events of the grid and of the editor ----

void FrmMvVentasTotales::MSFlexGrid2_KeyPress(int& KeyAscii) {
  TextPropiedades(*txtEdit2, pagos_.Col());
  // The editor gets a copy of the key, since the grid's own KeyAscii is cleared at the end so that
  // the grid does not act on it too.
  int tecla = KeyAscii;
  MsflexGridEdt(*MSFlexGrid2View, *txtEdit2, tecla);
  // The typed character meets the editor's filter as if typed there (a date keeps its mask).
  if (!txtEdit2->isHidden()) common::gTexto().ClsDatosOk(*txtEdit2, tecla);
  KeyAscii = 0;
}

void FrmMvVentasTotales::MSFlexGrid2_DblClick() {
  // A space opens the cell with its present text instead of replacing it.
  int espacio = 32;
  MsflexGridEdt(*MSFlexGrid2View, *txtEdit2, espacio);
  estado.TxtActivo = txtEdit2;
  TextPropiedades(*txtEdit2, pagos_.Col());
}

// Runs for every key on the grid, not only Delete and Insert. The change is refreshed last, so
// that it counts the lines as MsflexKey left them.
void FrmMvVentasTotales::MSFlexGrid2_KeyDown(int& KeyCode, int) {
  MsflexKey(*MSFlexGrid2View, KeyCode);
  TextPropiedades(*txtEdit2, pagos_.Col());
  estado.TxtActivo = txtEdit2;
  txtEdit2->setText(rt::Trim(txtEdit2->text()));
  MuestraVuelto();
}

// Returning to the grid is what commits an edit. The box is hidden before ObtieneTotales, so if
// that moves the grid's cursor, MSFlexGrid2_LeaveCell finds no open editor to write into another
// cell.
void FrmMvVentasTotales::MSFlexGrid2_GotFocus() {
  estado.TxtActivo = txtEdit2;
  TextPropiedades(*txtEdit2, pagos_.Col());
  if (txtEdit2->isHidden()) return;
  pagos_.setText(textoDeCelda(pagos_.Col(), txtEdit2->text()));
  txtEdit2->hide();
  bool ignorado = false;
  ObtieneTotales(ignorado);
}

// Stores the text while the grid still stands on the cell being left, without recomputing the
// totals. The null test covers cursor moves made before the controls exist; conservandoCursor
// turns this off during checks.
void FrmMvVentasTotales::MSFlexGrid2_LeaveCell() {
  if (!txtEdit2 || txtEdit2->isHidden() || validandoEditor_) return;
  pagos_.setText(textoDeCelda(pagos_.Col(), txtEdit2->text()));
  txtEdit2->hide();
}

void FrmMvVentasTotales::txtEdit2_GotFocus() {
  const data::Session& s = data::Session::current();
  QPalette p = txtEdit2->palette();
  p.setColor(QPalette::Base, rt::colorFromBgr(s.ColorFondoFoco == 0 ? 0xFFFF00 : s.ColorFondoFoco));
  p.setColor(QPalette::Text, rt::colorFromBgr(s.ColorTextoFoco));
  txtEdit2->setPalette(p);
  estado.TxtActivo = txtEdit2;
  TextPropiedades(*txtEdit2, pagos_.Col());
  // The selection covers the trimmed length only: "12" followed by two blanks selects two
  // characters. Typing then replaces the old code at once.
  if (es(ui::DataField(txtEdit2), "MP_Cuenta") || !ui::Tag(txtEdit2).isEmpty())
    txtEdit2->setSelection(0, static_cast<int>(rt::Trim(txtEdit2->text()).size()));
}

void FrmMvVentasTotales::txtEdit2_KeyPress(int& KeyAscii) {
  TextPropiedades(*txtEdit2, pagos_.Col());
  estado.TxtActivo = txtEdit2;
  common::gTexto().ClsDatosOk(*txtEdit2, KeyAscii);
}

// Checks the cell first and moves the cursor only if the check accepted it. Both the check and the
// default payment line run under conservandoCursor, as they may walk the grid.
void FrmMvVentasTotales::txtEdit2_KeyDown(int& KeyCode, int Shift) {
  if (!common::gTexto().ClsValidar(KeyCode)) return;
  conservandoCursor([&] { CampoValida(*txtEdit2); });
  // Read before EditKeyCode, because moving on to another column can bind the box to another
  // field.
  const QString campo = ui::DataField(txtEdit2);
  if (!estado.ErrorValidacion) EditKeyCode(*MSFlexGrid2View, *txtEdit2, KeyCode, Shift);
  if (es(campo, "MP_Importe")) conservandoCursor([&] { MediosPagoDefault(); });
  KeyCode = 0;
}

// Needs the grid view and the box already built. The box's hooks are set only if it really is a
// FlexGridEditor, since the member is declared as a plain QLineEdit.
void FrmMvVentasTotales::conectaEditor() {
  ui::FlexGridView* v = MSFlexGrid2View;
  v->KeyPress = [this](int& KeyAscii) { MSFlexGrid2_KeyPress(KeyAscii); };
  v->DblClick = [this] { MSFlexGrid2_DblClick(); };
  v->KeyDown = [this](int& KeyCode, int Shift) { MSFlexGrid2_KeyDown(KeyCode, Shift); };
  v->GotFocus = [this] { MSFlexGrid2_GotFocus(); };
  v->LeaveCell = [this] { MSFlexGrid2_LeaveCell(); };
  if (auto* e = qobject_cast<ui::FlexGridEditor*>(txtEdit2)) {
    e->GotFocus = [this] { txtEdit2_GotFocus(); };
    e->KeyPress = [this](int& KeyAscii) { txtEdit2_KeyPress(KeyAscii); };
    e->KeyDown = [this](int& KeyCode, int Shift) { txtEdit2_KeyDown(KeyCode, Shift); };
  }
}

}  // namespace payments
