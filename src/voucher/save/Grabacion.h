#pragma once
// The voucher's save: its number (AsignarNumeroComprobante) and the form's header recordset.
// Least forms until the save statements land: counted delivery notes and proformas take "9999"
// and "X"; the other number series come with the save.

#include "voucher/Subsistema.h"

#include <QString>
#include <QStringList>

#include "platform/runtime/Money.h"
#include "platform/runtime/Value.h"

namespace voucher {

struct DatosCabecera;

class Grabacion : public Subsistema {
 public:
  using Subsistema::Subsistema;

  virtual void AsignarNumeroComprobante(bool Reasignar);
  // The form's header recordset on the first row of the table.
  virtual void AbrirRecordset(const QString& Tabla);
  // The save transaction: the voucher on the form written in one transaction; the outcome in
  // mDatosConError, mRenumerar and mIdCpteGrabado. Least form until the save statements land:
  // nothing is written, so the voucher is reported not saved.
  virtual void ActualizarDatos();

  // ---- The header row and its companions (GrabarCabecera.cpp), the trip (GrabarViaje.cpp) ----
  // Appends the header INSERT of V_MV_CPTE and its companion statements to the save's list, in
  // their order; nothing runs until the save's batch. Keeps the corrected delivery date and
  // transport and the order's closing flags on the form.
  virtual void ActualizaDetalleComprobante(QStringList& ListaDeSentencias, QString& TC, QString& SucNroLetra,
                                           QString& CondIVA, QString& CondVta, QString& AP_SucNroLetra, QString AP_TC,
                                           rt::Money& Cotiza, rt::Value& DescargaStock, bool& EnComodato);
  // The trip voucher of an "RM": one list element with the number's recording, the MV_VIAJES
  // row and the link. Any other type appends nothing.
  virtual void ActualizaViaje(QStringList& ListaDeSentencias, const QString& TC, const QString& SucNroLetra);
  void ActualizaViaje(QStringList& ListaDeSentencias, const QString& TC, const QString& SucNroLetra,
                      const DatosCabecera& d);
  // What the header row reads of the form, once per save.
  DatosCabecera LeeDatosCabecera();
  // The transport's supplier (VT_PROVEEDORES by CODIGO) into d.Transporte.
  virtual void LeeTransporte(DatosCabecera& d);
};

}  // namespace voucher
