// Least forms of the save transaction's neighbours (printing) until their subsystems land.
#include "voucher/services/Servicios.h"

namespace voucher {

void Servicios::ImprimirCpte(const QString&, const QString&, const QString&, const QString&) {}

}  // namespace voucher
