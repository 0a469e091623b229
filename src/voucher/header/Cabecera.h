#pragma once
// The voucher's header: the text-box array TXTFIELDS (each box known by its DataField, with its
// Tag, the table its lookups read, and its maximum length), the keys of its boxes and of the
// voucher-type list, the point of sale of electronic vouchers and proformas, the currency, and
// the header's menu commands and the rights it asks for. Least forms where the routine has not
// landed.

#include "voucher/Subsistema.h"

#include <QString>

namespace db {
class Recordset;
}

namespace voucher {

class Cabecera : public Subsistema {
 public:
  using Subsistema::Subsistema;

  void TXTFIELDS_GotFocus(int Index);
  virtual void TXTFIELDS_KeyDown(int Index, int& KeyCode, int Shift);
  virtual void CmbTC_KeyDown(int& KeyCode, int Shift);
  // The point-of-sale box of a counted delivery note or proforma.
  void CampoSucursal9999();
  virtual void SucursalEFC();
  virtual void SucursalFP();
  // The selected currency and its rate, without the re-pricing question.
  virtual void CargaMonedaCotizacion();
  virtual void MnuComprobante1_Click(int Index);
  virtual bool EsEgresoStock(const QString& TC);
  virtual bool PermiteModificarCondicion(const QString& Usuario);
  virtual bool PermiteModificarLista(const QString& Usuario);

  // ---- Services of the header the field validation calls; least forms until they land
  // (header/ServiciosValidacion.cpp) ----
  // The description labels of the header code boxes: nothing yet.
  virtual void VerRelacion();
  // Outside the whole-voucher validation, the seller's deposit into the header deposit.
  virtual void CargarDeposito();
  // Whether the sale motive leads to an imputation account: accepted.
  virtual void ObtieneCuentaImputacion(const QString& Motivo, QString& Mensaje, bool& Resultado);
  // The credit-limit warnings of the account: none.
  virtual void CreditoExcedido(const QString& Cuenta, bool& Resultado);
  // The invoice a note applies, checked (and loaded): accepted, nothing loaded.
  virtual void ValidacionesFactura(QString& Mensaje, const QString& Sucursal, const QString& Numero,
                                   const QString& Letra, db::Recordset& Lrcs, bool SoloVerificar);
  // The applied delivery note belongs to a delivery run (header/RepartoPorRemito.cpp; its
  // contract's behaviour until the voucher relations land).
  virtual bool RepartoPorRemito();
};

}  // namespace voucher
