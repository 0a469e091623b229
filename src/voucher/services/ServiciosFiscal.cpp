// The fiscal print after a save. Least form until the fiscal printer lands: there is no
// controller, so nothing is printed and the voucher's amounts stay as saved.
#include "voucher/services/Servicios.h"

namespace voucher {

void Servicios::ImprimirCpteFiscal(bool&, const QString&, const QString&, const QString&, const QString&,
                                   const QString&, totals::clsTotales*, bool&, int16_t, const QString&,
                                   const QString&, const QString&, const QString&, const QString&, const QString&,
                                   rt::Money, rt::Money, rt::Money, rt::Money, QString&, const QString&,
                                   const QString&, const QString&) {}

}  // namespace voucher
