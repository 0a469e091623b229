// The central server's side of a saved order, in its least form until the replication lands.
#include "voucher/services/Servicios.h"

namespace voucher {

bool Servicios::EnviaPedidoServidorCentral(const QString&, const QString&, bool& Error) {
  Error = false;
  return false;
}

}  // namespace voucher
