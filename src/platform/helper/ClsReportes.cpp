#include "platform/helper/ClsReportes.h"

namespace helper {

ClsReportes& reportes() {
  static ClsReportes instancia;
  return instancia;
}

}  // namespace helper
