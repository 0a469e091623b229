#pragma once
// Pending voucher application: the voucher rebuilt from pending source vouchers of the customer
// (quotations, work orders, delivery notes), their header copied, the work-order tasks picked.
// The load-from toolbar, the field validation and the start-up call these routines through
// form.pendientes(); tests put their own object in its place.
//
// Code, by concern:
//   SeleccionaPendientes.cpp  the consolidated load: the list of pending vouchers, the applied rows
//   CargaOrigen.cpp           one source voucher into the three grids (AsignarDatosPresupuesto)
//   TareasOrigen.cpp          its task lines, and the maintenance-shipment summary lines
//   FilaArticuloCantidades.cpp, FilaArticuloAtributos.cpp, FilaArticuloLotes.cpp   one article line
//   EncabezadoOrigen.cpp      the source's header into the form's header
//   ABM_Varios.cpp, FrmTareasOT.cpp   the tasks of a work order to invoice, and their status
//   EntregasPendientes.cpp    a transport delivery note from the source's stock movements
//   RepartoArticulos.cpp      a delivery run's lines re-priced from the trip's purchase
//   ValidacionesOrigen.cpp    the checks field validation asks of source documents
//   EscrituraAplicaciones.cpp the save's applications, finishings and invoiced tasks
//   AutoFactura.cpp, Mutuales.cpp, AsientoMutuales.cpp, NCBonos.cpp   automatic invoicing,
//                             mutual-society items and their entry, bonus-coupon credit notes
//   CuentayOrden.cpp, FrmCuentayOrden.cpp, Comision.cpp   the consignment settlement and its
//                             commission lines

#include "voucher/Subsistema.h"

#include "platform/db/Recordset.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <cstdint>

namespace rt {
class StepRunner;
}
namespace ui {
class FlexGrid;
}

namespace voucher {

// One source voucher being loaded: the call's arguments, what it works out on entry and the four
// recordsets it holds open until it ends (the row stages read the header and the current line).
struct OrigenCarga {
  QString TC, SucNroLetra, IdComplemento;
  ui::FlexGrid* MSFlexGrid1 = nullptr;
  ui::FlexGrid* MSFlexGrid2 = nullptr;
  ui::FlexGrid* MSFlexGrid3 = nullptr;
  int16_t IdRepartoRM = 0;
  bool EsDevolucion = false;     // quantities come in negative
  bool EntregaParcial = true;    // "RM"/"NP" lines bring only what is still pending
  bool EsSistemaCompras = false; // the source's type is a purchase type
  bool SoloRepuestos = false;    // spare-parts shipment: no full-load steps on the rows
  QString TipoDestino;           // FNTC of the voucher being entered (it does not change in a load)
  QString LetraOrigen;           // the letter of the company's and the source customer's VAT conditions
  db::Recordset LrcsOrigen, LrcsTareas, LrcsInsumos, LrcsObserv;
  // The current article line's working values and lookups.
  double CantAplicada = 0, CantPendReparto = 0;
  db::Recordset LrcsArticulo, LrcsConIva;
  // The article master's PIDEMEDIDAS, read from its row while it is open (null: no master row),
  // and the descriptions of the article types met in this load.
  std::optional<QString> PideMedidas;
  QHash<QString, QString> DescripcionTipo;
  rt::StepRunner* paso = nullptr;  // the load's error protocol ("AsignarDatosPresupuesto")
};

class AplicacionPendientes : public Subsistema {
 public:
  using Subsistema::Subsistema;

  // The customer's pending vouchers of kind TC ("OT", "RM", "PR") listed with check boxes; the
  // ticked ones rebuild the grids, the first one's header is copied and the applied-voucher rows
  // written. `Filtro`: an SQL condition built by the load-from toolbar (no leading "and"), or blank.
  virtual void SeleccionaPendientes(const QString& Filtro, const QString& TC);

  // One stored source voucher appended to the three grids. IdRepartoRM -98 loads it as a return.
  virtual void AsignarDatosPresupuesto(const QString& TC, const QString& SucNroLetra, const QString& IdComplemento,
                                       ui::FlexGrid& MSFlexGrid1, ui::FlexGrid& MSFlexGrid2, ui::FlexGrid& MSFlexGrid3,
                                       int16_t IdRepartoRM);

  // The header of the source voucher on LrcsTemp's current row copied into the form's header.
  virtual void AsignaDatosEncabezadoCpte(db::Recordset& LrcsTemp);

  // The work order's tasks not yet invoiced, all ticked in FrmTareasOT: the condition on the ticked
  // ones (" and ( id = 12 or  id = 15) "), empty when none is left or none is ticked.
  virtual QString SeleccionaTareasOT(const QString& TC, const QString& IDCOMPROBANTE);

  // A transport delivery note's goods as they left the warehouse: one article line per stock
  // movement of the source, within the line count of the destination's printed form. IdRepartoRM
  // receives the source's delivery run; LrcsCpte, when given, its header recordset, left open.
  virtual void AsignarDatosComprobantePendientesENtrega(const QString& TC, const QString& SucNroLetra,
                                                         const QString& IdComplemento, ui::FlexGrid& MSFlexGrid2,
                                                         db::Recordset* LrcsCpte, int16_t& IdRepartoRM,
                                                         const QString& CpteDestino, const QString& LetraDestino);
  // The article lines of a delivery run's order re-priced from the first purchase document
  // ("RMC" or "FCC") applied to the trip in txtReparto, each entered again through the price cell.
  virtual void CargarRepartoArticulos();

  // ---- The save's statements (they run nothing; each result is one element of the list) ----
  // For the rows marked "PRS", "OTS" or "RMS": the voucher's application to each source its
  // column 0 lists (the source's IMPORTE), and the finishing of delivery notes invoiced ("FC")
  // and quotations delivered ("RM"), appended to the list.
  virtual void ActualizaAplicacionOrigen(QStringList& ListaDeSentencias, QString& TC, QString& SucNroLetra);
  // The invoice number on every automatically invoiced task (rows keyed in column 5).
  virtual QString ActualizaTareasFacturadas(const QString& SucNroLetra);
  // The application, finishing and task marks of every automatically invoiced work order.
  virtual QString ActualizaAplicacionOtrosConceptos(const QString& SucNroLetra);
  // FACTURA on the mutual-society items of the "Mutual" rows; raises the save's AsientoMutuales.
  virtual QString ActualizaMutualesFacturadas(const QString& SucNroLetra);
  // The two-row entry of a mutual-society invoice and its voucher number's advance.
  virtual void GeneraAsientoMutuales(QStringList& ListaDeSentencias);
  // IDNC on the coupons each line of the credit note names (date and credit account).
  virtual QString ActualizaBonosNC(const QString& SucNroLetra);

  // ---- Lines added from pending items ----
  // The customer's tasks to invoice and the period's pending work orders, once each.
  virtual void VerAutoFacturaAdicionales();
  // Some row of the other-concepts grid (its header row too) carries the key in column 5.
  bool IdBonoCargado(const QString& Clave);
  // The customer's mutual-society items picked in the lookup, as other-concept lines.
  virtual void CargarMutuales();
  // The bonus-coupon credit note: the final-consumer account, the reception dates picked.
  virtual void CargarNCBonos();

  // ---- Consignment settlement ("Factura por Cuenta y Orden") ----
  // The period's consumption, filtered in FrmCuentayOrden, entered as article lines through the
  // grid's own editing (code, average price, quantity), then the commission lines.
  virtual void FacturacionXCuentayOrden();
  // Rows 2-4 of the other concepts: the net sold twice and the negative commission at the
  // customer's consignment percentage; placed beside row 4, cmdRecalComision runs it again.
  virtual void RecalculaComision();

  // ---- Checks of source documents that field validation asks ----
  // Clears Invalido; a blank run passes; otherwise the trip "VJ" of MV_VIAJES, not annulled,
  // whose run goes into IdReparto (0 for a 13-character key), or Invalido and the message.
  virtual bool ValidaReparto(const QString& Valor, QString& Mensaje, bool& Invalido, int16_t& IdReparto);
  // True when the delivery note AP_SucNroLetra has a line of the article; otherwise
  // mErrorValidacion and the message.
  virtual bool ValidaArticulosRemito(const QString& IdArticulo, const QString& AP_SucNroLetra, QString& Mensaje);
  // The lines of the business unit's orders of today, not prepared, annulled or finished, that
  // hold the article: line id, IDCOMPROBANTE and Cantidad. Runs nothing.
  virtual QString SentenciaSQL1(const QString& IdArticulo);

 protected:
  // ---- The stages of one source's load (AsignarDatosPresupuesto), each under o.paso ----
  void abreOrigen(OrigenCarga& o);
  virtual void CargaTareasOrigen(OrigenCarga& o);
  virtual void ResumenMantenimiento(OrigenCarga& o);
  void CargaArticulosOrigen(OrigenCarga& o);
  void CargaOtrosConceptosOrigen(OrigenCarga& o);
  // The current line of o.LrcsInsumos into the article grid's last row (a row whose code is
  // filled gets a new row first), in three stages; ends with the grid's Row on the last row,
  // converted to the base unit.
  virtual void FilaArticuloOrigen(OrigenCarga& o);
  // Quantities still pending, units, prices by letter, discount, list and loan flag.
  void cantidadesFila(OrigenCarga& o);
  // The master's attributes, the line's unit data and amounts, the price on a VAT-included list.
  void atributosFila(OrigenCarga& o);
  // Lots, series, exemption, rate, totals, open quantity, source number; measures and locks.
  void lotesFila(OrigenCarga& o);
  // The new last row folded into an earlier row of the same article, unit, lot, series and
  // warehouse; true when it was (the row is gone).
  bool fusionaFila(OrigenCarga& o);

  // ---- The header copy's steps ----
  void copiaDeposito(db::Recordset& r, rt::StepRunner& paso);
  void copiaMoneda(db::Recordset& r, rt::StepRunner& paso);
};

}  // namespace voucher
