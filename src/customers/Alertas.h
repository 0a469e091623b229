#pragma once
// The account's active alerts (MV_ALERTA, ACTIVO 1), shown in one information box "Aviso" when
// a voucher is made for it. A failing query raises to the caller and shows no box.

#include <QString>

namespace customers {

void MuestraAlertasCliente(const QString& Cuenta);

}  // namespace customers
