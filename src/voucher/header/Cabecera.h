#pragma once
// The voucher's header: the text-box array TXTFIELDS (each box known by its DataField, with its
// Tag, the table its lookups read, and its maximum length), the keys of its boxes and of the
// voucher-type list, the customer's data into the header, the point of sale of electronic
// vouchers and proformas, the currency, and the header's menu commands and the rights it asks
// for. Least forms where the routine has not landed.

#include "voucher/Subsistema.h"

#include "platform/runtime/Money.h"

#include <QString>

#include <cstdint>

namespace db {
class Recordset;
}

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
  // The look-up of the header box, grid cell or brand box in focus ("CONSULTAR"); least form
  // until the consult command lands: nothing.
  virtual void CmdConsultar();
  // Whether some article line (rows 1 to the last) has a non-blank code in column 0.
  virtual bool HayArticulos();
  void CmbMoneda_Click();
  void CmbMoneda_Validate(bool& Cancel);
  void CmbMoneda_KeyDown(int& KeyCode, int Shift);
  void CmbMoneda_KeyPress(int& KeyAscii);

  // ---- Menu commands and rights ----
  virtual void MnuComprobante1_Click(int Index);
  virtual bool EsEgresoStock(const QString& TC);
  // The operator's rights of TA_USUARIOS by NOMBRE (header/Descripciones.cpp): the condition of
  // sale may be changed unless CondicionVenta is false or cannot be read; the price list only
  // when ModificaListaPrecios is true.
  virtual bool PermiteModificarCondicion(const QString& Usuario);
  virtual bool PermiteModificarLista(const QString& Usuario);
  // The family check of the article grid's current line after its family (column 84) was
  // written; least form until the header's family rules land (header/Familia.cpp).
  virtual void ValidaFamilia();

  // ---- Services of the header the field validation calls (header/ServiciosValidacion.cpp:
  // least forms until they land) ----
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
  // The text of the four warnings of the check, lines joined by a carriage return.
  static QString MensajeCreditoExcedido(bool Vendedor, bool Autorizacion, rt::Money Limite, rt::Money Saldo,
                                        const QString& IdVendedor, rt::Money Total, rt::Money Cobrado);
  // The invoice a note applies, checked (and loaded): accepted, nothing loaded.
  virtual void ValidacionesFactura(QString& Mensaje, const QString& Sucursal, const QString& Numero,
                                   const QString& Letra, db::Recordset& Lrcs, bool SoloVerificar);
  // The stored voucher deleted with all its rows, links, entries and reservations. Least form
  // until the header's menu commands land (header/ServiciosClave.cpp): nothing is deleted.
  virtual void AnulacionCompleta(const QString& TC, const QString& Sucursal, const QString& Numero, const QString& Letra);
  // The order typed in the number boxes opened for viewing, with the vouchers that applied it in
  // the message. Least form until the order loading lands: nothing is opened.
  virtual void ValidacionesNotasPedidos(QString& Mensaje);
  // The applied delivery note belongs to a delivery run (header/RepartoPorRemito.cpp; its
  // contract's behaviour until the voucher relations land).
  virtual bool RepartoPorRemito();

  // ---- Neighbours of the article code and quantity rules (header/ServiciosArticulo.cpp) ----
  // Invoicing an order: true when the order ("NP", point of sale, number, letter) has a line of
  // the article, or when the operator confirms an article that it does not hold.
  virtual bool ValidaArticuloEnPedido(const QString& IdArticulo, const QString& Sucursal, const QString& Numero,
                                      const QString& Letra);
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
  void ChkCodigoBarra_Click();
  void CmdCerrarAux_Click();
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
  // The next customer code below the heading Titulo, as wide as the chart's account codes;
  // empty when it failed. Nothing is reserved.
  virtual QString UltimoClienteProveedor(const QString& Titulo);
};

}  // namespace voucher
