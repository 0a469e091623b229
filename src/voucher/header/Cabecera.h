#pragma once
// The voucher's header: the text-box array TXTFIELDS (each box known by its DataField, with its
// Tag, the table its lookups read, and its maximum length), the keys of its boxes and of the
// voucher-type list, the customer's data into the header, the point of sale of electronic
// vouchers and proformas, the currency, and the header's menu commands and the rights it asks
// for. Least forms where the routine has not landed.

#include "voucher/Subsistema.h"

#include "platform/runtime/Money.h"

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace db {
class Recordset;
}

class QLabel;
class QLineEdit;

namespace voucher {

class Cabecera : public Subsistema {
 public:
  using Subsistema::Subsistema;

  // ---- Header boxes: focus and keys ----
  void TXTFIELDS_GotFocus(int Index);
  // Also the entry by which other code confirms a box: (index, 13, 0).
  virtual void TXTFIELDS_KeyDown(int Index, int& KeyCode, int Shift);
  void TXTFIELDS_KeyPress(int Index, int& KeyAscii);
  void TXTFIELDS_KeyUp(int Index, int& KeyCode, int Shift);
  void TXTFIELDS_LostFocus(int Index);
  // A box left without Enter, Up or Down; never cancels the move.
  void TXTFIELDS_Validate(int Index, bool& Cancel);
  void txtReparto_GotFocus();
  void txtReparto_KeyDown(int& KeyCode, int Shift);
  void txtReparto_LostFocus();
  void TxtCliente_KeyPress(int& KeyAscii);

  // ---- The customer into the header ----
  // The account row (the recordset on it) into the header's boxes, currency and exemptions.
  virtual void AsignaDatosclienteTXT(db::Recordset& Rs);
  // An unknown account: the nine boxes of the customer block empty, TxtCliente "...".
  virtual void Blanquea_Encabezado();

  // ---- Voucher type ----
  virtual void CmbTC_Click();
  virtual void CmbTC_KeyDown(int& KeyCode, int Shift);
  void CmbTC_KeyPress(int& KeyAscii);
  // The point-of-sale box of a counted delivery note or proforma.
  void CampoSucursal9999();
  virtual void SucursalEFC();
  virtual void SucursalFP();

  // ---- Currency ----
  // The selected currency, the article lines re-priced with the operator's consent, its rate.
  virtual void CargaMonedaCotizacion();
  // The look-up of the header box, grid cell or brand box in focus ("CONSULTAR"): the lookup the
  // box's Tag chooses, the value back into the box and confirmed by its own Enter.
  virtual void CmdConsultar();
  // Whether some article line (rows 1 to the last) has a non-blank code in column 0.
  virtual bool HayArticulos();
  void CmbMoneda_Click();
  void CmbMoneda_Validate(bool& Cancel);
  void CmbMoneda_KeyDown(int& KeyCode, int Shift);
  void CmbMoneda_KeyPress(int& KeyAscii);

  // ---- Menu commands and rights ----
  // The voucher type by menu (header/TipoPorMenu.cpp): 0 invoice, 1 proforma, 2 credit note;
  // the invoice and the proforma become the workstation's default type.
  virtual void MnuComprobante1_Click(int Index);
  // "Abrir Cajon ": the drawer report printed on the workstation's printer, the opening logged.
  virtual void MnuComprobante6_Click();
  // The family programs (header/Programas.cpp): collections, last vouchers, stock card, transfer.
  virtual void mnu_CbzaCtaCte_Click();
  virtual void Mnu_UltimosEmitidos_Click();
  virtual void CmdFicha_Click();
  virtual void MnuTransParciales_Click();
  // Their command lines, after the program's path (the collections one begins with its blank).
  static QString LineaCobranza(bool ServidorTPV, const QString& FechaCabecera);
  static QString LineaUltimosEmitidos();
  static QString ParametroFichaStock(const QString& IdArticulo, const QString& Deposito);
  static QString ParametroTransferencia();
  static QString PreguntaTransferencia(const QString& Destino, const QString& Descripcion);
  // The business unit, cash box and point of sale changed (header/Unegocio.cpp).
  virtual void Mnu_CambiarUnidadNegocio_Click();
  // Control logs of the program folder (header/Logs.cpp): one line each, errors ignored.
  void ControlCptes(const QString& Mensaje);
  void RegistraEventosVsC(const QString& Mensaje);
  static QString LineaControlCptes(const QString& Usuario, const QString& Fecha, const QString& TC,
                                   const QString& Sucursal, const QString& Numero, const QString& Letra,
                                   rt::Money Total, const QDateTime& Momento, const QString& Mensaje);
  // Whether a voucher of the type takes goods out of stock, by the applied voucher for invoices
  // and tickets (header/Lineas.cpp).
  virtual bool EsEgresoStock(const QString& TC);
  // The operator's rights of TA_USUARIOS by NOMBRE (header/Descripciones.cpp): the condition of
  // sale may be changed unless CondicionVenta is false or cannot be read; the price list only
  // when ModificaListaPrecios is true.
  virtual bool PermiteModificarCondicion(const QString& Usuario);
  virtual bool PermiteModificarLista(const QString& Usuario);
  // The family rules of the article grid's current line after its family (column 84) was
  // written (header/Lineas.cpp): an order to the distribution centre keeps one family group;
  // the family's base markup into column 91.
  virtual void ValidaFamilia();

  // ---- Services of the header the field validation calls ----
  // The six description labels of the header codes refreshed, an unknown code reported and
  // refused; a quotation's due date from its validity (header/Descripciones.cpp).
  virtual void VerRelacion();
  // The warehouse, the condition the customer file gives the seller and the transfer price list
  // (header/Condiciones.cpp).
  virtual void CargarDeposito();
  // Whether the sale motive has input accounts for the customer's VAT condition, or the voucher
  // an imputation account instead; the reason in Mensaje when not (header/Descripciones.cpp).
  virtual void ObtieneCuentaImputacion(const QString& Motivo, QString& Mensaje, bool& Resultado);
  // ---- Commercial terms of the header (header/Condiciones.cpp) ----
  // The due date of the voucher dated in the Fecha box: Dias calendar days later, or by the day
  // bands of CondVta when Dias is 999.
  virtual QString ObtieneVencimiento(int16_t Dias, const QString& CondVta);
  // Under "DiasSegunCV", whether the condition's days stay within those the customer file
  // allows the header's seller; false after telling the operator.
  virtual bool CondicionVendedorValido();
  // At a point of sale, the named customer buys counted or on current account.
  virtual void ConfirmaCondicionVenta();
  // The credit-limit check of the account (header/Credito.cpp): true when over the whole
  // account's or the header seller's limit in blocking mode (the latch LimiteExcedido set);
  // with PideClave_LimiteCredito it records motive "02" and answers false. A failing cheque
  // procedure raises to the caller.
  virtual void CreditoExcedido(const QString& Cuenta, bool& Resultado);
  // The account's pending cheques up to the header's date, as the check counts them; a failing
  // procedure raises.
  rt::Money ChequesPendientes(const QString& Cuenta);
  // The text of the four warnings of the check, lines joined by a carriage return.
  static QString MensajeCreditoExcedido(bool Vendedor, bool Autorizacion, rt::Money Limite, rt::Money Saldo,
                                        const QString& IdVendedor, rt::Money Total, rt::Money Cobrado);
  // The invoice a note applies (header/Aplicados.cpp): it exists among the invoice-like types,
  // is not cancelled and is the header customer's, else Mensaje and mErrorValidacion (with
  // SoloVerificar, the save's check, only existence, and mDatosConError too); then its lines
  // loaded as the note's origin. While revalidating, only the warning of a smaller invoice.
  virtual void ValidacionesFactura(QString& Mensaje, const QString& Sucursal, const QString& Numero,
                                   const QString& Letra, db::Recordset& Lrcs, bool SoloVerificar);
  // The cancelled stored voucher deleted with all its rows, links, entries and reservations in
  // one transaction (header/Anulacion.cpp). False, nothing deleted, when the script failed or
  // the tax authority authorised the voucher (a CAE in V_MV_CPTE_ELECTRONICOS).
  virtual bool AnulacionCompleta(const QString& TC, const QString& Sucursal, const QString& Numero, const QString& Letra);
  // The stored order typed in the number boxes loaded for change, header locked; the vouchers
  // that applied it listed in Mensaje and shown, and then it is only viewed (save switch off).
  virtual void ValidacionesNotasPedidos(QString& Mensaje);
  // The applied delivery note belongs to a delivery run: IdReparto -1 or -2
  // (header/Aplicados.cpp).
  virtual bool RepartoPorRemito();

  // ---- Neighbours of the article code and quantity rules (header/Aplicados.cpp,
  // header/PedidoArticulo.cpp) ----
  // Invoicing an order: true when the order ("NP", point of sale, number, letter) has a line of
  // the article, or when the operator confirms an article that it does not hold.
  virtual bool ValidaArticuloEnPedido(const QString& IdArticulo, const QString& Sucursal, const QString& Numero,
                                      const QString& Letra);
  // ---- Lines and vouchers answering each other (header/Lineas.cpp, header/Aplicados.cpp) ----
  // Article lines with a code and quantity 0 emptied before a save (description lines stay).
  virtual void LimpiarGrid();
  // The customer's bonus coupons not yet invoiced offered for loading.
  virtual void AvisaBonosPendientes();
  // An order for the distribution centre's account: the replenishment button on, date and
  // customer kept; another account's order: the button off.
  virtual void HabilitaReposicionPedido();
  // The customer's advance invoices offered; the one chosen into NroFCAnticipo and its amount
  // without VAT into ImporteAnticipo.
  virtual void ConsultaFCAnticipos(const QString& lCliente);
  // The quick-entry boxes made ready for a new code and a new quantity (their text selected).
  virtual void TxtAux1_GotFocus();
  virtual void TxtAux2_GotFocus();
  // The scanner's price box made ready: its text selected, the focus to the code box when empty.
  virtual void TxtAux3_GotFocus();
  // ---- The quick-entry bar FrmCB (header/CargaRapida.cpp): code, quantity and price on the
  // article grid's last row, each confirmed with Enter (which the handlers consume) ----
  void TxtAux1_KeyDown(int& KeyCode, int Shift);
  // Enter confirms the code; the lookup's pick calls it with 13 too.
  virtual void TxtAux1_KeyPress(int& KeyAscii);
  void TxtAux1_LostFocus();
  virtual void TxtAux2_KeyPress(int& KeyAscii);
  // Colours back and the voucher re-totalled.
  void TxtAux2_LostFocus();
  void TxtAux3_KeyPress(int& KeyAscii);
  // "Pesar F11" and "Leer Balanza": the weighing dialog when the scale is configured.
  virtual void CMdPesar_Click();
  virtual void ChkCodigoBarra_Click();
  virtual void CmdCerrarAux_Click();
  // A ticket's confirmed price into PRECIO4 of the header list's row of the article (the row
  // made when missing); a database error in a plain box.
  virtual void GrabaPrecioTicket(const QString& Precio);
  // A new last row, scrolled into sight, and the code and quantity boxes emptied for the next.
  void completaLineaRapida();
  // ---- Final consumers and occasional customers (header/ConsumidorFinal.cpp,
  // header/ClienteEventual.cpp) ----
  // The save of a final consumer's voucher above TopeMPEfectivoCF / TopeMPElectronicoCF asks,
  // until they are complete, the buyer's name, address and document; always true.
  virtual bool MontoMaximoConsFinal();
  // The buyer's data through the occasional-customer dialog into the header (cancelled: nothing).
  virtual void PideDatosConsumidorFinal();
  // "Buscar Cliente por CUIT en AFIP": the customer through the occasional-customer dialog, its
  // account or the occasional defaults into the header, the voucher renumbered.
  virtual void MnuClienteAfip_Click();
  // ---- The consult command (header/Consultas.cpp, ConsultasCabecera.cpp, ConsultasDetalle.cpp) ----
  // One lookup's view of the box it serves: the box, its Tag (the motive table already put in),
  // the account code of the header as typed; `fin` set by a lookup that wrote and confirmed its
  // boxes itself.
  struct Consulta {
    QLineEdit* caja = nullptr;
    QString tag;
    QString cuenta;
    bool fin = false;
  };
  // The lookup the Tag chooses (first match, without regard to case), run; returns its value.
  QString SeleccionaConsulta(Consulta& c);
  // The value into the box (trimmed, the date as returned) and the box's own Enter.
  void DevuelveConsulta(QLineEdit& caja, const QString& tag, const QString& valor);
  // The lookups by family; each returns the chosen value, empty when nothing was chosen.
  QString ConsultaClasePrecio(Consulta& c);
  QString ConsultaFecha(Consulta& c);
  QString ConsultaCondicion(Consulta& c);
  QString ConsultaFacturaAplicada(Consulta& c);
  QString ConsultaOrdenTrabajo(Consulta& c);
  QString ConsultaCliente(Consulta& c);
  QString ConsultaSucursalCuenta(Consulta& c);
  QString ConsultaImputacion(Consulta& c);
  QString ConsultaVendedor(Consulta& c);
  QString ConsultaListaPrecios(Consulta& c);
  QString ConsultaDeposito(Consulta& c);
  QString ConsultaReparto(Consulta& c);
  QString ConsultaGenerica(Consulta& c);
  QString ConsultaArticulo(Consulta& c);
  QString ConsultaTarea(Consulta& c);
  QString ConsultaUnidad(Consulta& c);
  QString ConsultaCuentaOtroConcepto(Consulta& c);
  QString ConsultaMarca(Consulta& c);
  QString ConsultaArticuloMarca(Consulta& c);
  // The article searches of the query types.
  QString ConsultaArticuloStandard(Consulta& c, const QString& Vista, const QString& CondicionLista);
  void ConsultaArticuloMultiple(Consulta& c, const QString& Vista);
  QString ConsultaArticuloConMarca(Consulta& c);
  // The lookup service's calls, virtual so that tests script the dialogs. A list of a statement
  // or a table returning Campo (and Segundo as second column, its value in *ValorSegundo).
  virtual QString ConsultaLista(const QString& Sql, const QString& Campo, const QString& Where = QString(),
                                const QString& Segundo = QString(), QString* ValorSegundo = nullptr);
  // The LIKE search over a table or view.
  virtual QString ConsultaLike(const QString& Tabla, const QString& Buscado, bool PorCodigo, const QString& Filtro);
  // The LIKE search as a list with check boxes and quantities: the ticked codes (nothing: none).
  virtual std::optional<QStringList> ConsultaLikeMultiple(const QString& Tabla, const QString& Buscado,
                                                          const QString& Filtro);
  // The generic lookup of a table (its shown and returned columns worked out from its name).
  virtual QString ConsultaDefineQ(const QString& Tabla);
  // The date dialog proposing Fecha; the date chosen, empty when closed.
  virtual QString ConsultaPideFecha(const QString& Fecha);
  // The article found by code, into the recordset.
  virtual bool ConsultaBuscaArticulo(const QString& Codigo, db::Recordset& Rs);
  // The quick-entry code box confirmed with Enter, as a typed code.
  virtual void ConfirmaTxtAux1();

  // ---- The form's side controls (header/Auxiliares.cpp) ----
  // The code picked in the header's pop-up into the header box that last had the focus, then
  // confirmed as a typed Enter; failing steps are passed over.
  virtual void BusquedaCodigo1_Elegido();
  // The grid pop-up's pick into the cell editor of the tab shown (tasks, articles); dropped on
  // any other tab.
  virtual void BusquedaCodigo2_Elegido();
  // Either pop-up losing the focus: hidden, nothing written.
  virtual void BusquedaCodigo_LostFocus(int Indice);
  void cmdAbrirInfoRep_Click();
  void cmdCerrarInfo_Click();
  // "Info": the article data window beside the form, both filling the screen.
  void chkDatosImg_Click();
  // "..": the articles of the header's price list in the query window.
  void CmdLista_Click();
  void cmdRecalComision_Click();
  void CmdSaldo_Click();

  // ---- The menu's side windows and simple commands (header/Ventanas.cpp), one per item ----
  void MnuDetalleDeuda_Click();
  void MnuEgresosCaja_Click();
  void MnuUltimosPrecios_Click();
  void mnumaestroart_Click();
  void mnuCierreZ_Click();
  void mnuFhOperativa_Click();
  void Mnu_mododetrabajo_Click();
  void Mnu_ConfigBalanza_Click();
  void MnuDatosZona_Click();
  void MnuRelacionadosVenta_Click();
  void Mnu_VerificarNumeracioneFC_Click();
  void MnuBuscarClientes_Click();
  void Mnu_CambiarUsuarios_Click();
  // The item's handler by its control name; false for an item not handled here.
  bool ComandoLateral(const QString& Item);

  // ---- Detail tabs, status bar and print toggles (header/Solapas.cpp) ----
  // A tab chosen: its grid focused and described, the fourth one totalled; the lines counted.
  void SSTab1_Click(int PreviousTab);
  void SSTab1_GotFocus();
  // Only the items panel (2) answers: the count of each tab's lines.
  void StatB_PanelDblClick(int Panel);
  // Buttons 1 and 5 keep their state per base voucher type; 4 changes the operator.
  void TbarImp_ButtonClick(int Boton);

 private:
  // The description each header label was last given by VerRelacion, with what it was looked
  // up by: a label still showing it for the same code is not looked up again.
  struct RelacionMostrada {
    QString tabla, codigo, columnaEtiqueta, columna, condicion, texto;
  };
  std::unordered_map<const QLabel*, RelacionMostrada> relaciones_;
  // VerRelacion's labels with each box carrying their field and naming a table, in the order
  // they are refreshed: worked out again when the registry's or the boxes' version changes.
  struct ParRelacion {
    QPointer<QLabel> etiqueta;
    QPointer<QLineEdit> caja;
    QString tabla, campoEtiqueta, columnaEtiqueta;
    // The label's field read by the code column, the price list's or the sale motive's.
    bool porCodigo = false, esLista = false, esMotivo = false;
  };
  std::vector<ParRelacion> pares_;
  std::pair<quint64, quint64> versionPares_{~quint64(0), ~quint64(0)};
};

}  // namespace voucher
