// Services of the header that the voucher key's rules call, in their least forms until the
// header's menu commands and the order loading land.
#include "voucher/header/Cabecera.h"

namespace voucher {

// Least form until the complete annulment lands: the stored voucher stays, so its number is
// still taken when the voucher is saved.
void Cabecera::AnulacionCompleta(const QString&, const QString&, const QString&, const QString&) {}

// Least form until the stored-order view lands: nothing is listed or loaded.
void Cabecera::ValidacionesNotasPedidos(QString&) {}

}  // namespace voucher
