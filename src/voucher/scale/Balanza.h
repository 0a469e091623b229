#pragma once
// The weighing scale of the voucher form: the weighing window (FrmPesaje), which reads weights
// from a serial scale and adds each weighed article as a line of the article grid through the
// article editor, and the scale's settings window (frmProps), which keeps the port, the model
// and the switches in the workstation's scale settings file and the tolerances in the settings
// table. Tests put an object of their own in place to answer for the windows.

#include "voucher/Subsistema.h"

namespace voucher {

class Balanza : public Subsistema {
 public:
  using Subsistema::Subsistema;

  // "Receptor Balanza", modal; closes at once when the settings file does not enable the scale.
  virtual void FrmPesaje();
  // "Propiedades de CommPort", modal; saves on accepting.
  virtual void frmProps();
};

}  // namespace voucher
