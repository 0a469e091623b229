#include "platform/helper/ClsReportes.h"

ClsReportes& reportes() {
  static ClsReportes instancia;
  return instancia;
}
