#pragma once
// The side dialogs of the voucher form: windows the form opens beside its entry that decide or
// add to what is being typed. Today: the supervisor's consent to a voucher that breaks a
// business policy (frmClaveAutorizacion), asked by the pre-save checks and the forced-price
// analysis.

#include "voucher/Subsistema.h"

#include <QString>

namespace voucher {

class frmClaveAutorizacion;

class Laterales : public Subsistema {
 public:
  using Subsistema::Subsistema;

  // True when the voucher may be saved. Types other than "FC", "ND", "RM", "FP" and a voucher
  // whose article lines carry no authorisation motive (column 92) and no voucher-level motive
  // (`MotivoAutorizacion`) need nothing; otherwise the policies are listed in a fresh
  // frmClaveAutorizacion and its `OK` answers. `TodoTipo` asks whatever the type: the
  // forced-price analysis, whose consent is never granted unseen.
  virtual bool ClaveAutorizacion(const QString& TC, const QString& SucNroLetra, bool TodoTipo);
  bool ClaveAutorizacion(const QString& TC, const QString& SucNroLetra) {
    return ClaveAutorizacion(TC, SucNroLetra, false);
  }

 protected:
  // Shows the filled dialog modally and reads its answer (tests answer in its place).
  virtual bool MuestraClaveAutorizacion(frmClaveAutorizacion& dialogo);
};

}  // namespace voucher
