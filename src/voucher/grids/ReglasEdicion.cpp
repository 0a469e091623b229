/*
 * Decides whether the current cell of a detail grid may be edited and where the cursor goes when a
 * key leaves it. CeldaEditable applies the locks that hold before any grid's own rules, then hands
 * over to one celdaEditable function per grid. MueveCursor builds a Movimiento for a single key,
 * and its per-grid method sets the grid's row and column directly, so the grid is both input and
 * result. Lines are added in lineaSiguiente, which also records that the grid could not grow; the
 * FinMovimiento returned tells the caller whether closing steps follow.
 */
#include "voucher/grids/ReglasEdicion.h"
#include "voucher/reset/ConfigCpte.h"

#include "common/LineRecord.h"
#include "data/Settings.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/ui/FlexGrid.h"

#include <cstring>

namespace voucher {

using namespace common;

namespace {

bool igual(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QString recortado(const ui::FlexGrid& g, int fila, int col) { return g.TextMatrix(fila, col).trimmed(); }

// Tests the converted amount, not the text, so the cursor rules go by the value of a cell.
bool esCero(const ui::FlexGrid& g, int fila, int col) {
  return helper::utiles().TextoACurrency(recortado(g, fila, col)).isZero();
}

// Exactly one, two or three asterisks mark a line that carries text instead of an article; "****"
// is an ordinary code. Callers pass the code already trimmed.
bool soloDescripcion(const QString& codigo) {
  return codigo == QLatin1String("*") || codigo == QLatin1String("**") || codigo == QLatin1String("***");
}

bool celdaEditableTareas(const ui::FlexGrid& g, const FormState& s, EntornoEdicion& e) {
  if (s.DetalleBloqueado) return false;
  const int col = g.Col();
  if (col == ColTarea::Descripcion || col == ColTarea::Total) return false;
  // Relies on the order of the ColTarea values: columns after the description need the task's
  // amount right, those before it stay open.
  if (col > ColTarea::Descripcion) return e.PuedeModificarImporte(g.TextMatrix(g.Row(), ColTarea::Codigo));
  return true;
}

bool celdaEditableArticulos(const ui::FlexGrid& g, const FormState& s) {
  const int fila = g.Row();
  const QString codigo = recortado(g, fila, ColArticulo::IdArticulo);
  switch (g.Col()) {
    case ColArticulo::IdArticulo:
      return !(s.CodigosBloqueados || s.DetalleBloqueado || s.FacturaNPPreparada);
    case ColArticulo::Descripcion:
      // An asterisk line always has an open description, since its text is typed by hand; a real
      // article needs ModificaDescArt.
      return soloDescripcion(codigo) || s.ModificaDescArt;
    case ColArticulo::UD:
      return !(s.DetalleBloqueado || codigo.isEmpty());
    case ColArticulo::Cant:
      if (codigo.isEmpty()) return false;
      // A loan return (DevolucionComodato) overrides these three quantity locks, but not the need
      // for a code above. It has to, because CeldaEditable leaves it no other column to edit.
      if (!s.DevolucionComodato && (s.FacturaNPPreparada || s.EnReparto || s.CantidadesBloqueadas)) return false;
      return true;
    case ColArticulo::PorcDto:
      return s.PermiteDescuentos;
    case ColArticulo::Importe:
      return !(s.DetalleBloqueado || codigo.isEmpty()) && s.PermiteModificarPrecio;
    case ColArticulo::Total:
    case ColArticulo::TotalFinal:
    case ColArticulo::IVA:
    case ColArticulo::CodProveedor:
      return false;
    case ColArticulo::Impuestos:
    case ColArticulo::ITC:
      return s.TransporteCombustibles;
    default:
      return true;
  }
}

bool celdaEditableOtros(const ui::FlexGrid& g, const FormState& s) {
  const int fila = g.Row();
  // A line that came with a voucher id in IdBono is closed as a whole, whatever the column.
  if (s.DetalleBloqueado || !recortado(g, fila, ColOtroConcepto::IdBono).isEmpty()) return false;
  // The detail text is free only while the line has no account.
  if (g.Col() == ColOtroConcepto::Detalle) return recortado(g, fila, ColOtroConcepto::Cuenta).isEmpty();
  return g.Col() != ColOtroConcepto::Importe;
}

// One cursor move of EditKeyCode; `fin` set ends it.
class Movimiento {
 public:
  Movimiento(ui::FlexGrid& g, int key, FormState& s, const ContextoEdicion& c, EntornoEdicion& e)
      : g_(g), key_(key), s_(s), c_(c), e_(e) {}

  FinMovimiento tareas() {
    switch (g_.Col()) {
      case ColTarea::Codigo: {
        const QString codigo = recortado(g_, g_.Row(), ColTarea::Codigo);
        // A blank code, or a task whose amount may not be changed, leaves nothing to enter on this
        // line, so the cursor goes on to the next.
        if (!codigo.isEmpty() && e_.PuedeModificarImporte(codigo)) g_.setCol(ColTarea::Cantidad);
        else lineaSiguiente();
        break;
      }
      case ColTarea::Importe:
      case ColTarea::Total:
        lineaSiguiente();
        break;
      default:
        g_.setCol(g_.Col() + 1);
    }
    return fin();
  }

  FinMovimiento otros() {
    if (g_.Col() == ColOtroConcepto::ImporteSIva || g_.Col() == ColOtroConcepto::Importe) lineaSiguiente();
    else g_.setCol(g_.Col() + 1);
    return fin();
  }

  FinMovimiento articulos() {
    // Down and Up are handled before the column rules, so they keep the column instead of
    // following the entry order. Down on the last line still tries to add one, hence the check for
    // Termina.
    if (key_ == 40) {
      lineaSiguiente();
      return terminado_ ? FinMovimiento::Termina : FinMovimiento::SinCierre;
    }
    if (key_ == 38) {
      // Up stops at row 1 and never enters row 0.
      if (g_.Row() > 1) g_.setRow(g_.Row() - 1);
      return FinMovimiento::SinCierre;
    }
    const int fila = g_.Row();
    switch (g_.Col()) {
      case ColArticulo::IdArticulo:
        if (soloDescripcion(recortado(g_, fila, ColArticulo::IdArticulo))) g_.setCol(ColArticulo::Descripcion);
        else if (s_.PideDepositoEnCptes) g_.setCol(ColArticulo::Dep);
        else if (s_.V_ListaPreciosPorItemArticulos) g_.setCol(ColArticulo::Lista);
        else pasoTrasCodigo();
        // With bar codes the column chosen above is replaced by the start of the next line, ready
        // for another scan. A line whose AuxPideSerie is "-1" keeps the cursor at the chosen
        // column.
        if (c_.CodigoBarra && g_.TextMatrix(fila, ColArticulo::AuxPideSerie) != QLatin1String("-1")) lineaSiguiente();
        break;
      case ColArticulo::Descripcion:
        if (s_.PideDepositoEnCptes) g_.setCol(ColArticulo::Dep);
        else if (s_.V_ListaPreciosPorItemArticulos) g_.setCol(ColArticulo::Lista);
        else g_.setCol(ColArticulo::Cant);
        break;
      case ColArticulo::Lista:
        if (s_.V_ListaPreciosPorItemArticulos) pasoTrasCodigo();
        break;
      case ColArticulo::Ancho:
        g_.setCol(ColArticulo::UD);
        break;
      case ColArticulo::UD:
        // The equivalence depends on the unit just left, so it is refreshed before the cursor
        // moves on.
        e_.ObtieneCoeficienteEquivalencia(fila);
        if (c_.Maderera) {
          const bool medidas = g_.TextMatrix(fila, ColArticulo::PideMedidas) == QLatin1String("1") && unidadTirasOHojas(fila);
          // The fore colour doubles as the lock: CeldaEditable refuses a white cell, and 0 opens
          // it again. The coefficient is open only for articles that ask for measures and are sold
          // in strips or sheets.
          g_.setCellForeColor(fila, ColArticulo::AuxCoeficiente, medidas ? 0 : kColorCeldaBloqueada);
        }
        g_.setCol(ColArticulo::Cant);
        break;
      case ColArticulo::Dep:
        g_.setCol(s_.V_ListaPreciosPorItemArticulos ? ColArticulo::Lista : ColArticulo::Cant);
        break;
      case ColArticulo::Cant:
        reglaCantidad(fila);
        break;
      case ColArticulo::AuxCoeficiente:
        if (!s_.PermiteModificarPrecio) lineaSiguiente();
        else g_.setCol(c_.Maderera ? ColArticulo::Ud_Pr : ColArticulo::Importe);
        break;
      case ColArticulo::UDEquiv:
        e_.ObtieneCoeficienteEquivalencia(fila);
        g_.setCol(ColArticulo::CantEquiv);
        break;
      case ColArticulo::CantEquiv:
        g_.setCol(c_.Maderera ? ColArticulo::Ud_Pr : ColArticulo::Importe);
        break;
      case ColArticulo::PorcDto:
        // A discount leads on to the price when there is none yet or when prices may be changed;
        // otherwise the line is finished.
        if (esCero(g_, fila, ColArticulo::Importe) || s_.VentasModificaPrecio) g_.setCol(ColArticulo::Importe);
        else lineaSiguiente();
        break;
      case ColArticulo::Importe_Ud:
      case ColArticulo::Importe:
      case ColArticulo::Total:
        lineaSiguiente();
        break;
      case ColArticulo::Impuestos:
      case ColArticulo::ITC:
        // The cursor stays where it is, yet the move still ends with the closing steps.
        break;
      default:
        g_.setCol(g_.Col() + 1);
    }
    return fin();
  }

 private:
  FinMovimiento fin() const { return terminado_ ? FinMovimiento::Termina : FinMovimiento::Cierre; }

  bool unidadTirasOHojas(int fila) const {
    const QString ud = recortado(g_, fila, ColArticulo::UD);
    return igual(ud, c_.MadTiras) || igual(ud, c_.MadHojas);
  }

  // Goes down one line, or adds one from the last. With Rows() at 5, row 3 leads to row 4, while
  // row 4 makes Rows() 6 and leads to row 5. Down keeps its column on an existing line; an added
  // line always starts at column 0.
  void lineaSiguiente() {
    if (terminado_) return;
    if (g_.Row() < g_.Rows() - 1) {
      g_.setRow(g_.Row() + 1);
      if (key_ != 40) g_.setCol(0);
      return;
    }
    if (s_.DetalleBloqueado || !e_.AdmiteLinea()) {
      // The row stays as it was; the flag turns the result into Termina and stops further steps of
      // this move.
      terminado_ = true;
      return;
    }
    g_.setRows(g_.Rows() + 1);
    g_.setRow(g_.Rows() - 1);
    g_.setCol(0);
  }

  // Picks the first measure still to fill: with a thickness of 2 and a width of 0 the cursor goes
  // to Ancho, and with both filled to UD. Articles without measures skip both.
  void pasoTrasCodigo() {
    const int fila = g_.Row();
    if (c_.Maderera && g_.TextMatrix(fila, ColArticulo::PideMedidas) == QLatin1String("1")) {
      if (esCero(g_, fila, ColArticulo::Espesor)) g_.setCol(ColArticulo::Espesor);
      else if (esCero(g_, fila, ColArticulo::Ancho)) g_.setCol(ColArticulo::Ancho);
      else g_.setCol(ColArticulo::UD);
    } else if (c_.Maderera) {
      g_.setCol(ColArticulo::UD);
    } else {
      g_.setCol(ColArticulo::Cant);
    }
  }

  // An equivalent unit that differs from the line's unit comes first, as its quantity needs
  // confirming. Case is ignored, so "KG" against "kg" does not count as different.
  void columnaTrasCantidad(int fila) {
    const QString ud = recortado(g_, fila, ColArticulo::UD);
    if (s_.ConfirmaUDEquiv && !igual(recortado(g_, fila, ColArticulo::UDEquiv), ud)) g_.setCol(ColArticulo::CantEquiv);
    else if (c_.Maderera) g_.setCol(esCero(g_, fila, ColArticulo::AuxCoeficiente) && unidadTirasOHojas(fila) ? ColArticulo::AuxCoeficiente : ColArticulo::Ud_Pr);
    else g_.setCol(ColArticulo::Importe);
  }

  // Chooses the step after a quantity by what is left to enter: a missing price first, then the
  // discount, then a price that may be changed. If none applies, the line is done and the method
  // returns without refreshing the equivalence.
  void reglaCantidad(int fila) {
    if (esCero(g_, fila, ColArticulo::Importe)) {
      columnaTrasCantidad(fila);
      if (s_.InsertandoSeleccion) lineaSiguiente();
    } else if (s_.VentasModificaDescuento) {
      g_.setCol(ColArticulo::PorcDto);
      if (s_.InsertandoSeleccion) lineaSiguiente();
    } else if (s_.VentasModificaPrecio) {
      columnaTrasCantidad(fila);
      if (s_.InsertandoSeleccion) lineaSiguiente();
    } else {
      lineaSiguiente();
      return;
    }
    if (terminado_) return;
    if (g_.Col() == ColArticulo::Importe && c_.Maderera && g_.TextMatrix(fila, ColArticulo::PideMedidas) == QLatin1String("1") &&
        esCero(g_, fila, ColArticulo::AuxCoeficiente) && igual(recortado(g_, fila, ColArticulo::UD), c_.MadTiras))
      g_.setCol(ColArticulo::AuxCoeficiente);
    if (g_.Col() != ColArticulo::AuxCoeficiente && !s_.PermiteModificarPrecio) lineaSiguiente();
    if (terminado_) return;
    // Uses the row saved on entry, because the cursor may already stand on another line.
    e_.ObtieneCoeficienteEquivalencia(fila);
  }

  ui::FlexGrid& g_;
  int key_;
  FormState& s_;
  const ContextoEdicion& c_;
  EntornoEdicion& e_;
  // Set once and never cleared, so each key needs a new Movimiento.
  bool terminado_ = false;
};

}  // namespace

Grilla GrillaDeNombre(const QString& nombre) {
  if (igual(nombre, QStringLiteral("MSFlexGrid1"))) return Grilla::Tareas;
  if (igual(nombre, QStringLiteral("MSFlexGrid2"))) return Grilla::Articulos;
  if (igual(nombre, QStringLiteral("MSFlexGrid3"))) return Grilla::OtrosConceptos;
  return Grilla::Ninguna;
}

bool CeldaEditable(Grilla grilla, const ui::FlexGrid& g, const FormState& s, EntornoEdicion& e) {
  if (s.ModoNCBonos) return false;
  const int fila = g.Row();
  if (grilla == Grilla::Articulos) {
    if (s.DevolucionComodato && g.Col() != ColArticulo::Cant) return false;
    // Thickness and width can be typed only while blank or "0". This compares text, so "0,00"
    // counts as filled and closes the cell.
    for (int col : {ColArticulo::Espesor, ColArticulo::Ancho}) {
      const QString t = g.TextMatrix(fila, col).trimmed();
      if (g.Col() == col && !(t.isEmpty() || t == QLatin1String("0"))) return false;
    }
  }
  // Checked before the grid's own rules, so a white cell stays closed even where they would allow
  // editing.
  if (g.CellForeColor() == kColorCeldaBloqueada) return false;
  switch (grilla) {
    case Grilla::Tareas:
      return celdaEditableTareas(g, s, e);
    case Grilla::Articulos:
      return celdaEditableArticulos(g, s);
    case Grilla::OtrosConceptos:
      return celdaEditableOtros(g, s);
    case Grilla::Ninguna:
      break;
  }
  // Reached for Grilla::Ninguna: outside the voucher-note mode, a cell that is not white is
  // editable there.
  return true;
}

FinMovimiento MueveCursor(Grilla grilla, ui::FlexGrid& grid, int KeyCode, FormState& s, const ContextoEdicion& c,
                          EntornoEdicion& entorno) {
  Movimiento m(grid, KeyCode, s, c, entorno);
  switch (grilla) {
    case Grilla::Tareas:
      return m.tareas();
    case Grilla::Articulos:
      return m.articulos();
    case Grilla::OtrosConceptos:
      return m.otros();
    case Grilla::Ninguna:
      break;
  }
  // An unknown grid keeps its cursor and asks for no closing steps.
  return FinMovimiento::SinCierre;
}

void LeeConfigEdicion(FormState& s) {
  // The rows of the new voucher's settings that the editors read.
  ControlesConfigCpte c;
  // The control set is a local that ends with this function, so what the editors use later has to
  // be in the form state or in estadoVentas().
  DestinoConfig d{s, c, estadoVentas()};
  for (int fila : {25, 26, 27, 34, 22, 23}) LeeFilasConfigCpte(fila, fila, d);
}

bool TeclaDeCalculo(int KeyAscii) {
  if (KeyAscii == 8 || KeyAscii == ' ') return true;
  if (KeyAscii >= '0' && KeyAscii <= '9') return true;
  // Both bounds matter to strchr: it would find 0 as the string's terminator, and it narrows its
  // argument to char, so 300 would typically match ',' (44).
  return KeyAscii > 0 && KeyAscii < 128 && std::strchr(".,+-*/\\^%()", KeyAscii) != nullptr;
}

}  // namespace voucher
