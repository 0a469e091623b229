// Neighbours of the voucher key's rules: the renumbering of a stored voucher.
#include "voucher/services/Servicios.h"

namespace voucher {

// Least form until the renumbering form lands: moving only part of what hangs on a voucher would
// split it, so nothing is moved.
void Servicios::GeneraFacturaEnBaseAOtra(const QString&, const QString&, const QString&, const QString&, const QString&,
                                         const QString&, const QString&, bool, QString& Sentencias) {
  Sentencias.clear();
}

}  // namespace voucher
