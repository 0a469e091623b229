#pragma once
// The voucher's save: its number (AsignarNumeroComprobante) and the form's header recordset.
// Least forms until the save statements land: counted delivery notes and proformas take "9999"
// and "X"; the other number series come with the save.

#include "voucher/Subsistema.h"

#include <QString>

namespace voucher {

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
};

}  // namespace voucher
