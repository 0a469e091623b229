#include "voucher/EstadoVentas.h"

namespace voucher {

EstadoVentas& estadoVentas() {
  static EstadoVentas e;  // replaced by the session's store
  return e;
}

}  // namespace voucher
