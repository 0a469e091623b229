// The detail grids walked again when something every line depends on changes: the article lines
// re-priced from their lists (when asked) and re-validated, the task lines re-validated, the
// other-concept amounts set by letter, and the voucher totalled after each walk.
#include "voucher/pricing/Precios.h"

#include "accounting/ast.h"
#include "common/Formato.h"
#include "common/LineRecord.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "lookup/Monedas.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/grids/Grillas.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace voucher {

namespace col = common::ColArticulo;
using helper::utiles;

namespace {

// Cells hold text, so an amount passes through here before it is written to a grid or shown as the
// voucher's total.
QString textoImporte(rt::Money m) { return rt::CStr(rt::Value(m)); }

// The header box's text of a DataField; empty when the form has none.
QString cabecera(const FrmMvVentas& form, const char* campo) {
  const QLineEdit* caja = form.CampoCabecera(QLatin1String(campo));
  return caja ? caja->text() : QString();
}

// A box the form lacks counts as unmarked, and a partially checked one as marked.
bool marcada(const QCheckBox* caja) { return caja && caja->checkState() != Qt::Unchecked; }

// The walk's flags cleared on every way out, a run-time error included, so that the grid
// events and the field rules never stay in their batch behaviour after a failed walk.
class FinRecorrido {
 public:
  // Keeps references to the caller's flags, so both must outlive this object. The destructor sets
  // them to false and does not restore an earlier value, so a walk started inside another one
  // would clear the outer walk's flags too.
  FinRecorrido(bool& a, bool& b) : a_(a), b_(b) {}
  ~FinRecorrido() {
    a_ = false;
    b_ = false;
  }
  // A copy would clear the same flags when it is destroyed, possibly in the middle of the walk.
  FinRecorrido(const FinRecorrido&) = delete;
  FinRecorrido& operator=(const FinRecorrido&) = delete;

 private:
  bool& a_;
  bool& b_;
};

}  // namespace

// The total is taken from the three grids as they stand at the call, so it has to run after the
// lines have been written. The letter, the withholding ids and the exemption boxes are read afresh
// from the form, while the tax condition is the caller's.
rt::Money Precios::TotalComprobante(const QString& CondIva) {
  return form.Totales().ObtieneImporte(&form.MSFlexGrid1, &form.MSFlexGrid2, &form.MSFlexGrid3, CondIva,
                                       cabecera(form, "LETRA"), cabecera(form, "RETIBR_IDRetencion"),
                                       cabecera(form, "RETIVA_IDRetencion"), marcada(form.ChkServiciosExentos),
                                       marcada(form.ChkInsumosExentos), marcada(form.ChkOtrosExentos));
}

// Prices one article line in order: list price, currency conversion, rounding, auxiliary cells,
// and last the unit price in Importe. It works on row `r` directly and does not move the grid's
// current cell. `TasaLinea` serves only to add tax to a net price when the list has none included.
void Precios::RepreciaLineaArticulo(int r, int16_t ClasePrecio, const QString& Lista, double TasaLinea,
                                    const QString& CondIva) {
  ui::FlexGrid& g = form.MSFlexGrid2;
  const auto celda = [&](int c) { return g.TextMatrix(r, c); };
  totals::clsTotales& t = form.Totales();
  QString fecha = cabecera(form, "Fecha");

  rt::Money sinIva, conIva;
  bool conIvaLista = false;
  // A voucher on behalf of a third party is priced by hand: no list is read.
  const bool porCuentaYOrden = rt::Trim(form.CmbTC->currentText())
                                   .startsWith(QLatin1String("Factura por Cuenta y Orden"), Qt::CaseInsensitive);
  if (!porCuentaYOrden) {
    int16_t clase = ClasePrecio;
    QString codArtPro;
    rt::Money precioLista;
    sinIva = t.ImporteLista(Lista, clase, celda(col::IdArticulo), &conIvaLista, &conIva, estado.SistemaCuenta,
                            utiles().TextoADouble(celda(col::IVA)), &fecha,
                            utiles().TextoACurrency(cabecera(form, "PorcRecargo")).toDouble(), estado.MonedaCpte, &codArtPro,
                            &precioLista, false, nullptr, false, 0, nullptr);
  }

  // Converts only when the voucher's currency is neither "1" nor the one picked in the combo,
  // whose index starts at 0. With currency "2" and index 1 the numbers match and the price stays;
  // with index 0 and a quotation of 40, a price of 1000 becomes 25.
  const QString moneda = rt::Trim(estado.MonedaCpte);
  if (moneda != QLatin1String("1") && moneda != QString::number(form.CmbMoneda->currentIndex() + 1)) {
    QString m = estado.MonedaCpte;
    double cotizacion = lookup::ObtieneCotizacion(m, fecha).toDouble();
    // Without a quotation the divisor is 1, which leaves the price as it was instead of dividing
    // by zero.
    if (cotizacion == 0) cotizacion = 1;
    sinIva = rt::Money::fromDouble(sinIva.toDouble() / cotizacion);
    conIva = rt::Money::fromDouble(conIva.toDouble() / cotizacion);
  }
  // Rounding comes after the division and before the cells are written, so the auxiliary prices
  // and the unit price below start from the same rounded amounts.
  sinIva = common::RedondeaMoneda(sinIva);
  conIva = common::RedondeaMoneda(conIva);

  // "-1" stands for true in the grid's cells; the choice of the unit price below reads this cell
  // back.
  g.setTextMatrix(r, col::AuxListaConIVA, conIvaLista ? QStringLiteral("-1") : QStringLiteral("0"));
  g.setTextMatrix(r, col::AuxPrecioSinIVA, textoImporte(sinIva));
  g.setTextMatrix(r, col::PrecioSinIVAAnterior, textoImporte(sinIva));
  g.setTextMatrix(r, col::AuxPrecioConIVA, textoImporte(conIva));
  // The price has just been taken anew, so the coefficient returns to a neutral "1" with "*" and
  // the recorded unit to the line's base unit. These cells have to change together with the price.
  g.setTextMatrix(r, col::AuxCoeficiente, QStringLiteral("1"));
  g.setTextMatrix(r, col::AuxTipoCoeficiente, QStringLiteral("*"));
  g.setTextMatrix(r, col::IdUnidadGrabada, celda(col::IdUnidadBase));

  rt::Money unitario = sinIva;
  if (!estado.PreciosFinalesNeto) {
    const QString letra = rt::Trim(accounting::ObtieneLetraComprobante(estado.CondicionIVAEmpresa, CondIva));
    const bool conIvaEnPrecio = estado.PreciosFinales || letra.compare(QLatin1String("B"), Qt::CaseInsensitive) == 0 ||
                                letra.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0;
    if (conIvaEnPrecio) {
      // Exemption is tested first, so an exempt line takes the net price even when its list
      // includes tax.
      if (utiles().TextoADouble(celda(col::AuxEsExento)) != 0 || form.ChkInsumosExentos->checkState() == Qt::Checked)
        unitario = sinIva;
      else if (celda(col::AuxListaConIVA) == QLatin1String("-1"))
        unitario = conIva;
      else
        unitario = totals::clsTotales::ImporteConIva(sinIva, TasaLinea);
    }
  }
  g.setTextMatrix(r, col::Importe, textoImporte(unitario));
}

// Goes through the article rows, row 0 being the heading. With `Calcular` false the lines are only
// validated again. `ClasePrecio` is an output as well: each recalculated line stores the header's
// price class in it, so the caller's variable changes.
void Precios::TotalizarDetalleArticulos(bool& Calcular, int16_t& ClasePrecio, QString& IdLista) {
  (void)IdLista;  // the list comes from the header and the line
  ui::FlexGrid& g = form.MSFlexGrid2;
  ui::FlexGridEditor& editor = *form.txtEdit2;
  totals::clsTotales& t = form.Totales();
  // Built before the first flag is raised, so an error at any later point still clears both.
  // `RecorriendoArticulos` stays up for the whole walk, `mRevalidando` only around each
  // validation.
  FinRecorrido fin(estado.RecorriendoArticulos, estado.mRevalidando);
  estado.RecorriendoArticulos = true;
  const QString condIva = rt::Trim(cabecera(form, "CONDICIONIVA"));
  const bool maderera = data::Session::current().ModoMaderera;
  const bool exentos = form.ChkInsumosExentos->checkState() == Qt::Checked;

  const int filas = g.Rows();
  for (int r = 1; r < filas; ++r) {
    // A rate that reads as 0, an empty cell included, is replaced by the state's `PIVA`.
    double tasa = utiles().TextoADouble(g.TextMatrix(r, col::IVA));
    if (tasa == 0) tasa = estado.PIVA;
    // The line calculation and the validation below are not given a row number, so the grid's
    // current cell and the editor have to be placed on this line first.
    g.setRow(r);
    g.setCol(col::IdArticulo);
    editor.setText(rt::Trim(g.TextMatrix(r, col::IdArticulo)));
    form.grillas().TextPropiedades(editor, col::IdArticulo);

    // A line without an article code skips the recalculation but still goes through the
    // validation.
    if (Calcular && !rt::Trim(editor.text()).isEmpty()) {
      ClasePrecio = rt::CInt(rt::Value(utiles().TextoADouble(cabecera(form, "CLASEPR"))));
      QString lista = utiles().AjustaCodigo(cabecera(form, "IDLISTA"), 4);
      if (rt::Trim(lista).isEmpty()) lista = utiles().AjustaCodigo(g.TextMatrix(r, col::Lista), 4);
      if (rt::Trim(data::Cfg(QStringLiteral("V_LISTAPRECIOSPORITEMARTICULOS"))).compare(QLatin1String("SI"), Qt::CaseInsensitive) ==
              0 &&
          !rt::Trim(g.TextMatrix(r, col::Lista)).isEmpty())
        lista = utiles().AjustaCodigo(rt::Trim(g.TextMatrix(r, col::Lista)), 4);

      // In this mode the line keeps the prices it has; its totals and measures are still worked
      // out below.
      if (!maderera) RepreciaLineaArticulo(r, ClasePrecio, lista, tasa, condIva);

      const QString codigo = rt::Trim(editor.text());
      QString letra = accounting::ObtieneLetraComprobante(estado.CondicionIVAEmpresa, condIva);
      // The line is totalled twice. This pass gives the calculations that follow a line with
      // current totals, and the second one takes in what they changed, such as the quantities the
      // measures depend on.
      t.TotalizaLineaArticulos(g, r, letra, codigo, false, false, exentos, true, form.tipos().FNTC(), estado.RobaIvaProforma);
      bool largoCambiado = false;
      CalculaLineaArticulo(largoCambiado, nullptr, QString());
      CalculaMedidasLinea(largoCambiado);
      letra = accounting::ObtieneLetraComprobante(estado.CondicionIVAEmpresa, condIva);
      t.TotalizaLineaArticulos(g, r, letra, codigo, false, false, exentos, true, form.tipos().FNTC(), estado.RobaIvaProforma);
    }

    estado.mRevalidando = true;
    form.validacion().CampoValida(editor);
    estado.mRevalidando = false;
    // A rejected line ends the walk: the rows after it are not visited and the current cell stays
    // on it. The editor is still hidden and the total still shown.
    if (estado.mErrorValidacion) break;
    editor.clear();
  }
  editor.hide();
  form.grillas().MuestraImporte(textoImporte(TotalComprobante(cabecera(form, "CONDICIONIVA"))), QString());
}

// Every task line is put through its code's field rule again, with no prices read here. A
// validation error does not stop this walk, unlike the one over the articles.
void Precios::TotalizarDetalleTareas() {
  ui::FlexGrid& g = form.MSFlexGrid1;
  ui::FlexGridEditor& editor = *form.TxtEdit;
  bool nada = false;
  // The guard takes two flags and this walk has one, so `nada` fills the second place.
  FinRecorrido fin(estado.mRevalidando, nada);
  estado.mRevalidando = true;
  const int filas = g.Rows();
  for (int r = 1; r < filas; ++r) {
    g.setRow(r);
    g.setCol(common::ColTarea::Codigo);
    form.grillas().TextPropiedades(editor, common::ColTarea::Codigo);
    editor.setText(rt::Trim(g.TextMatrix(r, common::ColTarea::Codigo)));
    form.validacion().CampoValida(editor);
    editor.clear();
  }
  // Lowered before the editor is hidden and the total shown, so both run outside the batch
  // behaviour; the guard covers the exit by an error.
  estado.mRevalidando = false;
  editor.hide();
  form.grillas().MuestraImporte(textoImporte(TotalComprobante(cabecera(form, "CONDICIONIVA"))), QString());
}

// Writes the amounts straight into the grid, without editor or validation. The letter comes from
// the two conditions passed in, whereas the final total reads the customer's condition from the
// header.
void Precios::TotalizarDetalleOtrosConceptos(QString& CondivaEmpresa, QString& CondivaCliente) {
  namespace oc = common::ColOtroConcepto;
  ui::FlexGrid& g = form.MSFlexGrid3;
  const int filas = g.Rows();
  for (int r = 1; r < filas; ++r) {
    // With the exemption box checked no row is touched: the amounts stay as they are and only the
    // total is shown again.
    if (form.ChkOtrosExentos->checkState() == Qt::Checked) continue;
    // A concept marked as without tax takes its net amount as the same text, with no conversion or
    // rounding.
    if (g.TextMatrix(r, oc::SinIva) == QLatin1String("-1")) {
      g.setTextMatrix(r, oc::Importe, g.TextMatrix(r, oc::ImporteSIva));
      continue;
    }
    const rt::Money importe = utiles().TextoACurrency(g.TextMatrix(r, oc::ImporteSIva));
    const QString letra = accounting::ObtieneLetraComprobante(CondivaEmpresa, CondivaCliente);
    g.setTextMatrix(r, oc::Importe, textoImporte(form.Totales().ImporteConIvaSegunLetra(importe, letra, false, false, 0)));
  }
  form.grillas().MuestraImporte(textoImporte(TotalComprobante(cabecera(form, "CONDICIONIVA"))), QString());
}

}  // namespace voucher
