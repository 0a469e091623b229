#pragma once
// Voucher entry rules and the provincial rate query: the whole-voucher checks before a save and
// the per-field rules (prices, discounts, classes, lots) that the field validation calls.
//   CampoValida2.cpp   the header text-box rules run on every accepted header box
//   ReglasPrecio.cpp   price class, price list, label prices, the cigarette taxes, the
//                      customer's classification colour
//   Articulo.cpp       the article line filled from the article record (AsignaRSArtic)
//   PrecioEspecial.cpp the special price by quantity band, scale label or offer (VerPrecioEsp)
//   DatosValidos*.cpp  the whole-voucher validation of a save; MarkUp.cpp a line's markup

#include "voucher/Subsistema.h"

#include "platform/runtime/Money.h"

#include <QString>

#include <cstdint>

class QLineEdit;

namespace db {
class Recordset;
}

namespace ui {
class FlexGrid;
}

namespace voucher {

// The point of sale a stored voucher moves to when renumbered ("0003" gives "1003", "1003"
// gives "1004").
QString SucursalRenumerada(const QString& Sucursal);

class Reglas : public Subsistema {
 public:
  using Subsistema::Subsistema;

  // The whole-voucher validation of a save: true when the voucher may be saved. It shows its own
  // messages and leaves its marks (red rows, motive "01", CpteBloqueado, mPedidoConPendientes,
  // the province, the other-concept amounts, the lot origins, the padded number); the save sets
  // mRevalidando before the call, and every way out clears it. A run-time error shows
  // "Error en DatosValidos" and gives false.
  virtual bool DatosValidos();
  // ---- Header text-box rules ----
  // The rules of the accepted header box (point of sale of electronic vouchers, letter of a
  // stored electronic voucher, imputation account, price class, CUIT, VAT condition, seller);
  // a refusal sets mErrorValidacion and shows its own box (none under mCargaAutomatica).
  virtual void CampoValida2(QLineEdit& Texto, const QString& CondicionIVACliente);
  // The focus to the article grid; a grid that cannot take it is left alone.
  void enfocaMSFlexGrid2();

  // ---- Price class, price list and special prices ----
  // A class outside 0..8 sets the flag and the message; the lines may be re-totalled.
  void ValidaClase(const QString& Campo, QString& Mensaje);
  // Whether the operator may use the class.
  bool ValidaClasePRe(const QString& Clase);
  // The task's hour value for the header's price class.
  rt::Money ValorHoraT(db::Recordset& LrcsTemp);
  // Whether the server date lies in the list's validity period.
  bool ValidaLista(QString& Mensaje, db::Recordset& LrcsTemp);
  // A quantity carried by a typed code, into the line.
  void EspecialPDV(double& CantidadEsp);
  // A label price split into the current line's quantity and unit price.
  void ValidaPrecioEsp(rt::Money& PrecioEsp, rt::Money PrecioConIVA, rt::Money ImporteSinIVA, double& CantidadEsp,
                       const QString& CondicionIVACliente, rt::Money& PrecioCal);
  // The internal taxes (column 42) of the configured cigarette article from its price.
  void EspecialCigarrillo(const QString& Campo);
  // The customer's classification colour on LblClasificacion.
  void Clasifica(const QString& Cuenta, QString& Color);

  // ---- The article line from the article record (Articulo.cpp) ----
  // Copies the article record into the article grid's current line (flags, units, family, cost
  // in the voucher's currency), applies the proforma VAT and the exemption by law, runs the family
  // check and reopens the customer's last ten sales. Steps under "AsignaRSArtic": 4 repeats a
  // failing step, 5 goes on, anything else leaves the line as far as it was filled.
  virtual void AsignaRSArtic(db::Recordset& LrcsTemp, const QString& CondicionIvaEmpresa);

  // ---- Special prices (PrecioEspecial.cpp) ----
  // The current article line's unit price by the article's quantity bands (Espesor/Ancho the
  // first band's class and from-quantity, ColorDefault/SexoDefault the second's), by the amount
  // of a price-embedded scale label (PrecioEsp above 0), or from the list with its offers. The
  // caller reads ImporteSinIVA, PrecioConIVA, ListaConIVA, PrecioCal and CantidadEsp. Traps
  // nothing; does nothing while mRevalidando.
  virtual void VerPrecioEsp(rt::Money& PrecioEsp, QString& ListaPrecio, QString& CodArticulo, bool& ListaConIVA,
                            rt::Money& PrecioConIVA, rt::Money& ImporteSinIVA, rt::Money& PrecioCal,
                            double& CantidadEsp, int16_t& ClasePrecio, float& Espesor, rt::Money& Ancho,
                            QString& ColorDefault, QString& SexoDefault, db::Recordset* RsArt23);
  // One price request of VerPrecioEsp: ImporteLista of the form's totals object with the
  // voucher's list kind, the line's VAT rate, date, surcharge and currency; the rest as given.
  virtual rt::Money PidePrecioLista(const QString& IdLista, int16_t ClasePR, const QString& CodArticulo,
                                    bool& TieneIVA, rt::Money& PrecioConIVA, bool esproveedores,
                                    ui::FlexGrid* MsFlexGrid, double CantidadOferta, db::Recordset* RsArt23);

  // ---- Least forms until their routines land ----
  // The seller's maximum discount (dto_maximo of the seller's row, rules/Descuentos.cpp): kept
  // unless Null, it lowers both caps below a positive condition-of-sale maximum; under
  // mRevalidando the caps are held to "MaxDto" and, for a proforma, "MaxDtoProforma".
  virtual void validaDescVendedor(db::Recordset& LrcsVendedor);
  // The applied-voucher boxes emptied (rules/CambioCliente.cpp).
  virtual void BlanqueaAP();
  // The customer's gross-income perception code into the header and, while the kept rate is
  // empty, the voucher's rate from the agency, the province's or the city's registry
  // (rules/Percepcion.cpp).
  virtual void VerificaAlicPerc();

  // ---- Voucher key (rules/Renumera.cpp, rules/ServiciosClave.cpp) ----
  // The point-of-sale, number and letter boxes enabled or disabled together.
  virtual void NumerosEnabled(bool Habilitado);
  // A stored voucher holding the number the electronic numbering expects, never authorised
  // electronically, moved to another point of sale when the operator agrees. A failed read of
  // the authorisations asks nothing and moves nothing.
  virtual void RenumeraPorElectronica(const QString& TC, const QString& Sucursal, const QString& Numero,
                                      const QString& Letra);

  // ---- Whole-voucher checks before a save (DatosValidosPrevios.cpp, DatosValidosLineas.cpp,
  //      MarkUp.cpp) ----
  // Account validated, applied voucher, letter against the VAT condition, CBU of an electronic
  // credit voucher, points of sale reserved for electronic vouchers: false at the first that
  // fails (its message shown, mErrorValidacion set).
  virtual bool ValidacionesPreviasCpte();
  // The article lines: stock marking, the three-rate limit (false: the validation ends), and
  // each line's unit, quantity, lot origins, markup and discount again (not at a point of sale).
  virtual bool ValidaLineasArticulos(bool OrigenLotes);
  // The import origin of the line's lots added once each as other-concept lines.
  void AgregaOrigenLotes(int Fila);
  // The line's markup against its family's base: refusal, blocked order, motive "01" or a warning.
  void ControlMarkUp(int Fila);
  // The printed form's line capacity against the lines of the three grids (CantLineas and
  // CantLineasUsadas receive both), asked as the line editor asks it.
  bool LineasCpteAdmitidas(int& CantLineas, int& CantLineasUsadas);
  // The voucher applied in the header ("PR", "NP", "RM", "OT") belongs to the account or to the
  // final consumer; otherwise the box and mCuentaValidada go back to its account, the flag is
  // set and false (rules/ReglasCliente.cpp).
  virtual bool AplicacionValida();

  // ---- Customer rules (rules/ReglasCliente.cpp) ----
  // Orders to another business unit: the distribution centre's account and branch, the caption,
  // the destination unit asked while none (refused when still none under mRevalidando).
  virtual void ValidaPedidoCD();
  // The destination unit chosen in the lookup of v_ta_unidadnegocio; empty when none.
  virtual QString ConsultaUnidadNegocio();
  // A change of customer with lines: the re-pricing question; Mensaje when it was declined.
  virtual void CampoValida5(QString& ClienteAnt, const QString& AP_SucNroLetra, QString& Mensaje);
  // The customer's overdue vouchers listed (setting "NoFacturaVencidos"): true when shown.
  virtual bool FiltroCptesVencidos();

  // ---- The limit of three VAT rates (AlicuotasIva.cpp) ----
  // At most three distinct VAT rates on the article lines of `Grilla`.
  virtual bool ValidaCantidadAlicuotas(ui::FlexGrid& Grilla);
  // The whole-voucher check's step: a fourth rate is refused with its message and
  // mErrorValidacion set; false then, and the save stops.
  bool VerificaAlicuotasCpte();

  // ---- Gross-income registry files (PadronIIBB.cpp) ----
  // The CUIT (or "ELPRIMERO") in the registry of the voucher date's month (header box "fecha"),
  // Archivo the folder in and the file's name out; the record number (province) or 1 (city)
  // when found, else 0 with the dates emptied and both rates 0 (rules/PadronIIBB.h).
  virtual int32_t BuscaCuitPadronIIBBPciaBsAs(QString& Archivo, QString& CuitBuscado, QString& FechaEmision,
                                              QString& FechaValidaDesde, QString& FechaValidaHasta,
                                              rt::Money& AlicuotaDePercepcion, rt::Money& AlicuotaDeRetencion);
  virtual int32_t BuscaCuitPadronIIBBAGIP(QString& Archivo, QString& CuitBuscado, QString& FechaEmision,
                                          QString& FechaValidaDesde, QString& FechaValidaHasta,
                                          rt::Money& AlicuotaDePercepcion, rt::Money& AlicuotaDeRetencion);

  // ---- Article, lot and measure rules (ReglasArticulo.cpp) ----
  // The article just typed: blocked for sales, a second line of an article with lots or series
  // (its row into FilaRepetida), a price class the operator may not use. Refuses with
  // mErrorValidacion and Mensaje; the work modes of spare-part and maintenance shipments check
  // nothing.
  virtual void CampoValida6(db::Recordset& LrcsTemp, QString& Mensaje, const QString& Campo, int32_t& FilaRepetida);
  // Timber mode: the article's measures into columns 3, 4 and 9 and their colours; the grid's
  // current column ends at 9.
  virtual void CampoValida4(db::Recordset& LrcsTemp);
  // The lot of an incoming line: shown when a delivered lot is invoiced, otherwise asked
  // (FrmDespacho) when ChkLote is ticked or no dispatch is known yet.
  virtual void ValidaLoteIngreso(const QString& AP_TC, QString& Lote_Despacho, QString& Lote_Origen, QString& Lote_Aduana);
  // The lots of a line (column 23) whose quantity (the same item of column 24) is not 0, each
  // fitted to 25, joined by ";". An item without character 255 is wholly the lot.
  virtual QString LotesReales(const QString& LoteSerieNVO, const QString& CantidadesNvo);

  // ---- Neighbours of the article rules: least forms until theirs land (ServiciosArticulo.cpp) ----
  // The customer's earlier discount on the article into column 13 of the current line, when
  // discounts by article are in use and there is one (rules/Descuentos.cpp).
  virtual void establecerDescuento(const QString& IdArticulo);
  // The quantity spread over the article's size and colour variants (FrmSexoTalleColor), one
  // validated line per variant from the model's row on: true when a line was written
  // (rules/AyudasLinea.cpp).
  virtual bool verificaTalle(const QString& IdArticulo);

  // ---- Earlier discount, re-pricing after a change of customer or list, header helpers
  //      (rules/Descuentos.cpp, rules/CambioCliente.cpp) ----
  // The customer's (CUENTA) earliest non-zero discount on the article in any stored sales
  // voucher, the highest line id within that date; 0 when there is none.
  virtual double validaDescuentoArticulo(const QString& IdArticulo);
  // After a change of the header's list (EsLista) or account with article lines: asks and
  // re-prices. A declined change of account puts the previous one back and sets
  // mErrorValidacion. Traps nothing.
  virtual void ValidoSiRecalculaArticulos(bool& EsLista);
  // An order's customer with a second address: asks which one the header takes.
  virtual void UsarDomicilioFiscal(db::Recordset& Rs);
  // Empty price class and condition of sale from their default settings (as read); the
  // operator's deposit for a supplier-side account.
  virtual void OtrosDatos();
  // The three exemption boxes take the check state (1 checked, 0 cleared).
  virtual void ChkCambiar(int16_t Valor);
  // FECHA from the fiscal controller's yymmdd date, its box locked; a date that is not six
  // digits leaves both as they were.
  virtual void PoneFechaFiscal();
  // ---- Task and lumber-yard line helpers (AyudasLinea.cpp) ----
  // The current task line from its task's row: description, hour value, account, exemption,
  // rate, and the additional description when the line has none. Traps nothing.
  virtual void DatosTarea(db::Recordset& LrcsTemp);
  // The additional data of the current task line asked in FrmDatosAdicTareas (columns 7-10
  // written back whatever the answer). Traps nothing.
  virtual void DatosAdic(const QString& IdTarea, db::Recordset& LrcsTemp);
  // Lumber-yard mode: the current line's unit into column 89 and the grid's linear and square
  // metres into LblMsj. Traps nothing.
  virtual void MostrarTotalML();

 private:
  [[noreturn]] void rechaza(QString& Mensaje, const QString& texto);
  bool porCuentaYOrden() const;
  // CampoValida2's longer fields.
  void validaCodigoImputacion(QLineEdit& Texto, QString& Valor, QString& Mensaje);
  void validaClasePrecio(QString& Valor, QString& Mensaje);
};

}  // namespace voucher
