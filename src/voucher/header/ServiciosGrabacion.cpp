// The final-consumer cap the save loop calls, in its least form until the credit and cap rules
// of the header land.
#include "voucher/header/Cabecera.h"

namespace voucher {

bool Cabecera::MontoMaximoConsFinal() { return true; }

}  // namespace voucher
