// The family check of an article line, in its least form.
#include "voucher/header/Cabecera.h"

namespace voucher {

// Least form until the header's family rules land: every family is accepted and no base markup
// is written.
void Cabecera::ValidaFamilia() {}

}  // namespace voucher
