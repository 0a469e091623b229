#pragma once
// The request of the electronic-invoice service built inside its component.

#include "einvoice/clsCpteElect.h"
#include "platform/ws/WSFEv1.h"

#include <QString>

#include <cstdint>

namespace einvoice {

// CrearFactura, the buyer's data, then the associated voucher, the MiPyME optional data, the VAT
// rows and the taxes. Empty when built; otherwise why the voucher cannot be sent (a tax on a zero
// taxed net names the tax), nothing given to the component but CrearFactura.
QString CrearFacturaWSFE(ws::WSFEv1& fe, const clsCpteElect& cpte, int16_t tipoCbte, int16_t tipoDoc,
                         const QString& nroDoc, int32_t numero, const QString& cuitEmisor);

// The exchange rate as the services take it: two decimals and a point.
QString CotizacionServicio(const QString& cotizacion);

}  // namespace einvoice
