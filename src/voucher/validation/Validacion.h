#pragma once
// Field-by-field validation: every header box and grid cell is checked by CampoValida when the
// operator leaves it (true: accepted; a refusal sets mErrorValidacion). Least form until the
// validation lands: the box's text goes into the article grid's current cell as it stands.

#include "voucher/Subsistema.h"

class QLineEdit;

namespace voucher {

class Validacion : public Subsistema {
 public:
  using Subsistema::Subsistema;

  virtual bool CampoValida(QLineEdit& Control);
};

}  // namespace voucher
