#pragma once
// Voucher entry rules and the provincial rate query: the whole-voucher checks before a save and
// the per-field rules (prices, discounts, classes, lots) that the field validation calls.
//   CampoValida2.cpp   the header text-box rules run on every accepted header box
//   ReglasPrecio.cpp   price class, price list, label prices, the cigarette taxes, the
//                      customer's classification colour

#include "voucher/Subsistema.h"

#include "platform/runtime/Money.h"

#include <QString>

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

  // The whole-voucher validation of a save: true when the voucher may be saved (it shows its own
  // messages, sets mPedidoConPendientes, clears mRevalidando at its end). Least form
  // until the whole-voucher checks land: no check, valid.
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

  // ---- Least forms until their routines land ----
  // The seller's maximum discount: nothing yet.
  virtual void validaDescVendedor(db::Recordset& LrcsVendedor);
  // The applied-voucher boxes emptied.
  virtual void BlanqueaAP();
  // The customer's gross-income perception rate obtained again when the kept one is empty.
  // Least form until the provincial rate query lands (rules/ServiciosClave.cpp): none obtained.
  virtual void VerificaAlicPerc();

  // ---- Voucher key (rules/Renumera.cpp, rules/ServiciosClave.cpp) ----
  // The point-of-sale, number and letter boxes enabled or disabled together.
  virtual void NumerosEnabled(bool Habilitado);
  // A stored voucher holding the number the electronic numbering expects, never authorised
  // electronically, moved to another point of sale when the operator agrees. A failed read of
  // the authorisations asks nothing and moves nothing.
  virtual void RenumeraPorElectronica(const QString& TC, const QString& Sucursal, const QString& Numero,
                                      const QString& Letra);

  // ---- The limit of three VAT rates (AlicuotasIva.cpp) ----
  // At most three distinct VAT rates on the article lines of `Grilla`.
  virtual bool ValidaCantidadAlicuotas(ui::FlexGrid& Grilla);
  // The whole-voucher check's step: a fourth rate is refused with its message and
  // mErrorValidacion set; false then, and the save stops.
  bool VerificaAlicuotasCpte();

 private:
  [[noreturn]] void rechaza(QString& Mensaje, const QString& texto);
  bool porCuentaYOrden() const;
};

}  // namespace voucher
