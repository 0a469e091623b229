// The article line's other cells: the header and line price lists, the discount, the prices and
// taxes, the deposit, the units and the timber measures. Each writes what its cell means into
// the line and brings the line (and, through the line refresh, the voucher) up to date.
#include "voucher/validation/Validacion.h"

#include "accounting/ast.h"
#include "common/BuscaEnTabla.h"
#include "common/Codigos.h"
#include "common/Formato.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Money.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "stock/Stock.h"
#include "totals/clsTotales.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/grids/ClsCmnCptes.h"
#include "voucher/header/Cabecera.h"
#include "voucher/pricing/Precios.h"
#include "voucher/rules/Reglas.h"
#include "voucher/services/Servicios.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/AyudasLinea.h"
#include "voucher/validation/ContextoValidacion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace data;

namespace voucher {

namespace col = common::ColArticulo;
using common::es;

namespace {

const QString kPreguntaRecalculo = QStringLiteral("Desea que el sistema recalcule los precios en base a la lista seleccionada?");
const QString kListaInexistente = QStringLiteral("La Lista de precios informada no existe!!!");
const QString kSinUnidadBase = QStringLiteral("El Articulo Informado no Tiene Informada una Unidad Base");

// Quotes the text as an SQL literal, so a list code can be placed in the filter.
QString literalLista(const QString& texto) { return gDB().SQLValue(rt::Value(texto), QStringLiteral("'")); }

// The list of the voucher's side (code fitted to 4); `rs` is left on its row.
bool buscaLista(const QString& lista, const QString& tipo, db::Recordset& rs) {
  const QString filtro = QStringLiteral("IDLISTA = ") + literalLista(helper::utiles().AjustaCodigo(lista, 4)) +
                         QStringLiteral(" AND TIPOLISTA = ") + literalLista(tipo);
  // Code and column are left empty because the filter carries the whole condition. The recordset
  // stays open for the caller, who has to close it or go on using it.
  return common::BuscaEnTabla(QStringLiteral("V_MA_PRECIOSCAB"), QString(), QString(), &rs, common::kTipoTexto, filtro);
}

bool existeUnidad(const QString& unidad) {
  db::Recordset rs;
  const bool hay = common::BuscaEnTabla(QStringLiteral("V_TA_UNIDAD"), unidad, QStringLiteral("IDUNIDAD"), &rs);
  // Just the existence of the unit matters, so the row is released before answering.
  gDB().CierraRecordset(rs);
  return hay;
}

QString importeCelda(const QString& valor) { return common::FmtMoneda(valor, -1, false, 0); }

bool preguntaRecalculo() {
  return ui::MsgBox(kPreguntaRecalculo, ui::vbQuestion + ui::vbYesNo, QStringLiteral("Atencion!")) == ui::vbYes;
}

}  // namespace

// For checks that change the current row and need its totals again. The IVA condition comes from
// the header box, not from a context, and a missing box counts as an empty condition.
void Validacion::TotalizaLineaActual() {
  ui::FlexGrid& g = form.MSFlexGrid2;
  const int r = g.Row();
  const QLineEdit* condicion = form.CampoCabecera(QStringLiteral("CONDICIONIVA"));
  QString letra = accounting::ObtieneLetraComprobante(estado.CondicionIVAEmpresa, condicion ? condicion->text().trimmed() : QString());
  form.Totales().TotalizaLineaArticulos(g, r, letra, g.TextMatrix(r, col::IdArticulo), false, false,
                                        lineas::marcada(form.ChkInsumosExentos), true, form.tipos().FNTC(), estado.RobaIvaProforma);
}

// ---- Price lists ----

void Validacion::ValidaIdLista(ContextoValidacion& c) {
  // A working copy: refusing the recalculation below puts the former list back into it, and what
  // it holds at the end becomes estado.ListaActual.
  QString valor = c.Valor;
  if (!valor.isEmpty()) {
    // buscaLista leaves c.LrcsTemp on the row of the list, and ValidaLista is then given that
    // recordset, so the two have to run in this order.
    if (!buscaLista(valor, estado.SistemaCuenta, c.LrcsTemp)) Rechaza(c, kListaInexistente);
    QString mensaje;
    if (!form.reglas().ValidaLista(mensaje, c.LrcsTemp)) Rechaza(c, mensaje);
  } else if (estado.ListaObligatorio && !estado.CuentaEsProveedor) {
    // A blank list is refused when the list is compulsory, except for an account that is a
    // supplier.
    Rechaza(c, QStringLiteral("El campo lista de precios es obligatorio!"));
  }

  const QString origen = form.lblTC ? form.lblTC->text().trimmed() : QString();
  const QString tc = form.tipos().FNTC().trimmed();
  int16_t clase = c.ClasePrecio;
  if (es(origen, "RM") && (es(tc, "FC") || es(tc, "FP") || es(tc, "TKFC"))) {
    // For an invoice made from a remittance, the question comes up just when a list was already in
    // force and the new one differs from it by more than case.
    if (valor.compare(estado.ListaActual, Qt::CaseInsensitive) != 0 && !estado.ListaActual.trimmed().isEmpty()) {
      if (preguntaRecalculo()) {
        // A revalidation still runs the totals, but with recalcula false.
        bool recalcula = !estado.mRevalidando;
        QString lista = valor;
        form.precios().TotalizarDetalleArticulos(recalcula, clase, lista);
      } else {
        // The change is undone.
        valor = estado.ListaActual;
        c.Texto.setText(valor);
      }
    } else {
      // Same list as before, or none in force until now: the detail is totalled with recalcula
      // false and the operator is not asked.
      bool recalcula = false;
      // The code goes as a plain number here, so "0003" is passed as "3".
      QString lista = rt::CStr(rt::Value(rt::Val(valor)));
      form.precios().TotalizarDetalleArticulos(recalcula, clase, lista);
    }
  } else if ((es(origen, "NP") || es(origen, "PR")) && !estado.mRevalidando && !estado.DivisionPedidoEnCurso) {
    // Answering no keeps the new list without recalculating. Unlike the remittance case above, the
    // former list is not restored.
    if (preguntaRecalculo()) {
      bool recalcula = true;
      QString lista = valor;
      form.precios().TotalizarDetalleArticulos(recalcula, clase, lista);
    }
  } else {
    c.Texto.setText(valor);
    bool esLista = true;
    form.reglas().ValidoSiRecalculaArticulos(esLista);
  }
  // The list in force for the whole form: the next call compares with it, and so does
  // ValidaListaLinea.
  estado.ListaActual = valor;
}

void Validacion::ValidaListaLinea(ContextoValidacion& c) {
  const helper::ClsUtiles& u = helper::utiles();
  ui::FlexGrid& g = form.MSFlexGrid2;
  const int r = g.Row();
  const QString& valor = c.Valor;
  // A blank list leaves the line's prices alone and just forgets the list in force, so the next
  // one entered counts as a change.
  if (valor.isEmpty()) {
    estado.ListaActual.clear();
    return;
  }
  // A different list empties the line's amount before the new price is worked out; the same code
  // in another case keeps it.
  if (valor.compare(estado.ListaActual, Qt::CaseInsensitive) != 0) g.setTextMatrix(r, col::Importe, QString());
  {
    db::Recordset rs;
    const bool hay = buscaLista(valor, estado.SistemaCuenta, rs);
    // Closed before the refusal, so the recordset is released on both outcomes.
    gDB().CierraRecordset(rs);
    if (!hay) Rechaza(c, kListaInexistente);
  }

  int16_t clase = c.ClasePrecio;
  bool conIVA = false;
  rt::Money precioConIVA, precioLista;
  QString fecha = form.TextoCaja("fecha");
  QString codArtPro;
  const bool porCuenta = form.CmbTC && form.CmbTC->currentText().contains(QLatin1String("Factura por Cuenta y Orden"), Qt::CaseInsensitive);
  // The result is stored below as the price without IVA. The price with IVA comes back through
  // precioConIVA, and conIVA becomes the line's flag.
  const rt::Money precio = form.Totales().ImporteLista(
      valor, clase, g.TextMatrix(r, col::IdArticulo), &conIVA, &precioConIVA, estado.SistemaCuenta, u.TextoADouble(g.TextMatrix(r, col::IVA)),
      &fecha, u.TextoACurrency(form.TextoCaja("PorcRecargo")).toDouble(), estado.MonedaCpte, &codArtPro, &precioLista,
      porCuenta, &g, false, u.TextoADouble(g.TextMatrix(r, col::Cant)), nullptr);

  const QString operador = g.TextMatrix(r, col::AuxTipoCoeficiente);
  const double coeficiente = u.TextoADouble(g.TextMatrix(r, col::AuxCoeficiente));
  // The list price goes through the line's coefficient, so a line in a larger unit gets the price
  // of that unit. Both prices take the same operator and coefficient, which keeps them in step.
  g.setTextMatrix(r, col::AuxPrecioSinIVA, rt::CStr(rt::Value(stock::AplicaCoeficiente(precio, operador, coeficiente))));
  g.setTextMatrix(r, col::AuxPrecioConIVA, rt::CStr(rt::Value(stock::AplicaCoeficiente(precioConIVA, operador, coeficiente))));
  g.setTextMatrix(r, col::AuxListaConIVA, conIVA ? QStringLiteral("-1") : QStringLiteral("0"));
  TotalizaLineaActual();
  // Copied after the totals, because the amount is theirs to work out from the prices just
  // written.
  g.setTextMatrix(r, col::Importe_Ud, g.TextMatrix(r, col::Importe));
  estado.ListaActual = valor;
}

// ---- Discount, prices and taxes ----

void Validacion::ValidaDescuentoLinea(ContextoValidacion& c) {
  ui::FlexGrid& g = form.MSFlexGrid2;
  g.setTextMatrix(g.Row(), col::PorcDto, c.Valor);
  TotalizaLineaActual();
  // The cap in force now: the condition of sale and the seller may have lowered it.
  const rt::Money tope = estadoVentas().MaxDto;
  const rt::Money descuento = helper::utiles().TextoACurrency(c.Valor);
  // A discount of exactly 100 passes whatever the cap, and zero or less is not compared with it.
  // With a cap of 15, both 15 and 100 pass while 16 and 99 are refused.
  if (descuento > rt::Money() && descuento != rt::Money::fromUnits(100) && descuento > tope)
    Rechaza(c, QStringLiteral("No se puede ingresar un descuento mayor al ") + rt::CStr(rt::Value(tope)) + QStringLiteral(" %"));
}

void Validacion::ValidaImporteLinea(ContextoValidacion& c) {
  ui::FlexGrid& g = form.MSFlexGrid2;
  const int r = g.Row();
  // Twelve characters are accepted and thirteen are not. The value is dropped from c as well as
  // from TxtAux3, so the refused text stays in neither.
  if (c.Valor.size() > 12) {
    c.Valor.clear();
    if (form.TxtAux3) {
      form.TxtAux3->clear();
      if (form.TxtAux3->isVisible()) form.cabecera().TxtAux3_GotFocus();
    }
    Rechaza(c, QStringLiteral("Precio Incorrecto!"));
  }
  // Read as an amount, a text that is no number (or nothing left of what the operator typed once
  // the cell's filter dropped the letters) would become 0,00 unseen.
  const bool escrito = !estado.mRevalidando && !g.TextMatrix(r, col::IdArticulo).trimmed().isEmpty();
  // A blank is refused just when the operator is on a line with an article; in a revalidation or
  // on an empty row it passes. Text that is not blank has to be numeric in every case.
  if ((escrito && c.Valor.trimmed().isEmpty()) ||
      (!c.Valor.trimmed().isEmpty() && !helper::utiles().EsNumerico(rt::Value(c.Valor.trimmed()))))
    Rechaza(c, QStringLiteral("Debe ingresar un valor numerico"));
  // Negative prices are refused on entry but let through by a revalidation.
  if (!estado.mRevalidando && helper::utiles().TextoACurrency(c.Valor) < rt::Money())
    Rechaza(c, QStringLiteral("El precio no puede ser negativo"));
  // Called before the amount is formatted, so that whatever it does to c.Valor is already in
  // nuevo.
  form.reglas().EspecialCigarrillo(c.Valor);
  const QString nuevo = importeCelda(c.Valor);
  if (!estado.mRevalidando) {
    const bool exento = common::TextoABooleano(g.TextMatrix(r, col::AuxEsExento), true);
    const QString letra = accounting::ObtieneLetraComprobante(estado.CondicionIVAEmpresa, c.CondicionIVACliente);
    // Both amounts are compared in the same format, so a mere difference in writing is no change.
    // A real change on a line that is not exempt, under a letter other than B, sets the stored
    // price with IVA to zero, since it belonged to the former amount.
    if (nuevo != importeCelda(g.TextMatrix(r, col::Importe)) && !exento && !es(letra, "B"))
      g.setTextMatrix(r, col::AuxPrecioConIVA, QStringLiteral("0"));
  }
  // Written after the comparison, which needs the old amount, and before the refresh, which works
  // on the line.
  g.setTextMatrix(r, col::Importe, nuevo);
  RefrescaLineaArticulo(c);
}

void Validacion::ValidaImporteUd(ContextoValidacion& c) {
  ui::FlexGrid& g = form.MSFlexGrid2;
  const int r = g.Row();
  const QString nuevo = importeCelda(c.Valor);
  g.setTextMatrix(r, col::Importe_Ud, nuevo);
  // The amount starts from the unit price, and the calculations below then work the line out again
  // from it.
  g.setTextMatrix(r, col::Importe, nuevo);
  bool largo = false;
  form.precios().CalculaLineaArticulo(largo, nullptr, QString());
  form.precios().CalculaMedidasLinea(largo);
  form.reglas().MostrarTotalML();
}

void Validacion::ValidaImpuestosLinea(ContextoValidacion& c) {
  if (estado.mRevalidando) return;
  ui::FlexGrid& g = form.MSFlexGrid2;
  // One rule serves two cells: "ITC" has its own column and any other field name writes to
  // Impuestos.
  g.setTextMatrix(g.Row(), es(c.Campo, "ITC") ? col::ITC : col::Impuestos, c.Valor);
  RefrescaLineaArticulo(c);
}

// ---- Deposit and units ----

void Validacion::ValidaDepositoLinea(ContextoValidacion& c) {
  // The code is checked first, so the stock is looked up for a deposit that passed its table.
  ValidaCodigoCampo(c);
  ui::FlexGrid& g = form.MSFlexGrid2;
  const int r = g.Row();
  // The variable has the name of the namespace, but stock:: in the next call still finds the
  // namespace, because the lookup before :: ignores variables.
  double stock = 0;
  stock::ControlStock(c.Texto.text(), g.TextMatrix(r, col::IdArticulo), g.TextMatrix(r, col::IdUnidadBase).trimmed(), stock);
  // This is the figure ValidaCantidad measures the quantity against. Without the update, the line
  // would go on being limited by the stock of its former deposit.
  g.setTextMatrix(r, col::AuxStockDisponible, rt::CStr(rt::Value(stock)));
  form.mCmnCptes.MuestraDetalleArticulos(&g, form.StatB, 4);
}

void Validacion::ValidaUnidadLinea(ContextoValidacion& c) {
  ui::FlexGrid& g = form.MSFlexGrid2;
  const int r = g.Row();
  if (!existeUnidad(c.Valor))
    Rechaza(c, QStringLiteral("La Unidad informada (") + c.Valor + QStringLiteral(") no existe!!!\r\nPara el articulo ") +
                   g.TextMatrix(r, col::IdArticulo));
  const QString base = stock::ObtieneIdUnidad(g.TextMatrix(r, col::IdArticulo).trimmed());
  // The unit cell is written after both refusals, so a line whose article has no base unit keeps
  // the unit it had.
  if (base.isEmpty()) Rechaza(c, kSinUnidadBase);
  g.setTextMatrix(r, col::UD, c.Valor);
  // A revalidation stops once the unit is in the line; the conversion and the prices are worked
  // out again just for a unit entered by the operator.
  if (estado.mRevalidando) return;
  // The old equivalence is emptied when the new unit is not the base one, before the grid is
  // converted, so the conversion does not find it there.
  if (base.compare(c.Valor, Qt::CaseInsensitive) != 0) g.setTextMatrix(r, col::UDEquiv, QString());
  stock::ConvierteGrillaUnidadBase(g);
  bool largo = false;
  form.precios().CalculaLineaArticulo(largo, nullptr, QString());
  form.precios().CalculaMedidasLinea(largo);
  // Taken from the cell after the calculations and not from c.Valor, so it follows any change they
  // made to the unit.
  g.setTextMatrix(r, col::IdUnidadGrabada, g.TextMatrix(r, col::UD));
}

void Validacion::ValidaUnidadPrecio(ContextoValidacion& c) {
  ui::FlexGrid& g = form.MSFlexGrid2;
  const int r = g.Row();
  if (!existeUnidad(c.Valor)) Rechaza(c, QStringLiteral("La Unidad informada no existe!!!"));
  // The article just has to have a base unit; unlike ValidaUnidadLinea, this check does not
  // compare the new unit with it.
  if (stock::ObtieneIdUnidad(g.TextMatrix(r, col::IdArticulo).trimmed()).isEmpty()) Rechaza(c, kSinUnidadBase);
  g.setTextMatrix(r, col::Ud_Pr, c.Valor);
  // The line is worked out again in a revalidation too, as nothing here tests for one.
  bool largo = false;
  form.precios().CalculaLineaArticulo(largo, nullptr, QString());
  form.precios().CalculaMedidasLinea(largo);
}

void Validacion::ValidaUnidadEquiv(ContextoValidacion& c) {
  // Checks that the unit exists and writes nothing into the line.
  if (!existeUnidad(c.Valor)) Rechaza(c, QStringLiteral("La Unidad informada no existe!!!"));
}

// ---- Timber measures ----

void Validacion::ValidaLargo(ContextoValidacion& c) {
  if (!Session::current().ModoMaderera) return;
  ui::FlexGrid& g = form.MSFlexGrid2;
  const int r = g.Row();
  // The length is held in AuxCoeficiente, so the old one has to be saved before it is overwritten.
  // With 3 in the line and 4 typed, LargoAnt ends with 3 and AuxCoeficiente with 4.
  g.setTextMatrix(r, col::LargoAnt, g.TextMatrix(r, col::AuxCoeficiente));
  g.setTextMatrix(r, col::AuxCoeficiente, c.Valor);
  bool largo = true;
  form.precios().CalculaLineaArticulo(largo, nullptr, QString());
  // Set again in case the call above changed it, so the measures are also worked out with the flag
  // on.
  largo = true;
  form.precios().CalculaMedidasLinea(largo);
  TotalizaLineaActual();
}

void Validacion::ValidaMedida(ContextoValidacion& c) {
  if (!Session::current().ModoMaderera) return;
  ui::FlexGrid& g = form.MSFlexGrid2;
  // "Espesor" goes to its own column and any other field name to Ancho. The flag starts false
  // here, unlike in ValidaLargo, and the second call gets it as the first leaves it.
  g.setTextMatrix(g.Row(), es(c.Campo, "Espesor") ? col::Espesor : col::Ancho, c.Valor);
  bool largo = false;
  form.precios().CalculaLineaArticulo(largo, nullptr, QString());
  form.precios().CalculaMedidasLinea(largo);
}

}  // namespace voucher
