#pragma once
// The voucher's save: its number (AsignarNumeroComprobante), the form's shared recordset and the
// small helpers of the save, the credit-limit filter, the stock-discharge decision, and the save
// routine ActualizarDatos with its first step (the pre-save checks and the save values).

#include "voucher/Subsistema.h"

#include "platform/runtime/Money.h"

#include <QString>

namespace voucher {

class Grabacion : public Subsistema {
 public:
  using Subsistema::Subsistema;

  // ---- Number (save/AsignarNumero.cpp) ----
  virtual void AsignarNumeroComprobante(bool Reasignar);

  // ---- Small helpers (save/GrabarAyudas.cpp) ----
  // The form's shared recordset on the first row of the table.
  virtual void AbrirRecordset(const QString& Tabla);
  // The accounting and stock flags of a voucher type; false (flags untouched) when it has no row.
  virtual bool DatosCpte(const QString& TC, bool& GeneraAsientoVentas, bool& DescargaStock, bool& AfectaLibroDeIVA,
                         bool& EsDebito);
  // The voucher's discount with VAT included, from the form's totals.
  rt::Money fnImpDtoConIVA();
  // The status label blinks (white and yellow); a text that is not empty becomes its caption.
  void MuestraMensaje(const QString& Cual = QString());

  // ---- Credit limit (save/GrabarCredito.cpp) ----
  // False refuses the save (mDatosConError set); SqlCreditoExcedido receives the automatic
  // authorisation's INSERT when the operator confirmed an exceeded limit.
  virtual bool FiltroCreditoExcedido(QString& SqlCreditoExcedido);

  // ---- Stock discharge (save/GrabarDescargaStock.cpp) ----
  void VerTipoFc(bool& FacturacionRemitos, bool& FacturacionPedidos, bool& FacturacionOTS, const QString& AP_SucNroLetra);
  void VerSiDescargaStock(bool& DescargaStock, bool FacturacionRemitos, bool FacturacionPedidos, bool FacturacionOTS);

  // ---- The save (save/GrabarInicio.cpp) ----
  // Appends a statement to ListaDeSentencias: it takes the last (empty) entry, and a new empty
  // entry follows it.
  void AgregaSentencia(const QString& Sentencia);
  // Runs the save; the outcome is in mDatosConError and mRenumerar.
  virtual void ActualizarDatos();
  // Its first step: the pre-save checks and the save values. False: the save ends (refused).
  virtual bool ValoresIniciales();
  // The later steps of the save, from the companion statements on. Least form until they land:
  // nothing is written and the save reports success.
  virtual void PasosGrabacion();
};

}  // namespace voucher
