#include "voucher/services/Servicios.h"

#include "inventario/Algo.h"

namespace voucher {

void Servicios::PideAlgo(int) {}
int Servicios::Reenvia() { return inventario::Reenvia(); }
bool Servicios::Propia(const QString& Texto) { return inventario::Deposito().Propia(Texto); }

}  // namespace voucher
