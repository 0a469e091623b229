#pragma once
// The export road: the CAE of an export invoice or note (the authority's codes 19, 20 and 21)
// from the export-invoice service. AutorizaCpteElectronico hands an export voucher over to
// AutorizacionFE::AutorizaCpteExportacion, which runs the one authorisation road (CaminoFE.h)
// with the export service's adapter (ServicioWSFEX.cpp): the request built by CrearFacturaWSFEX,
// the request identifier (last + 1), the authorisation and its judgement by ErrCode/ErrMsg,
// Resultado and Obs.
//
// The authority's error answers and the component's faults in the authorisation go to the
// export log, "FC_EXPORTACION_<day><month><year><minute><second>.log" in the program folder,
// named by the server's clock (no leading zeros, no hour: two runs an hour apart share a file),
// appended to and never read.
//
// The service reads numbers with a point: the item quantities (up to six decimals), prices and
// amounts (two) are sent so whatever the workstation's format, and the payment date of the
// export data ("DD/MM/YYYY") as "YYYYMMDD".

#include "einvoice/clsCpteElect.h"
#include "platform/ws/WSFEXv1.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

namespace einvoice {

// The export log's file name for a moment of the server's clock, and its path now.
QString NombreLogExportacion(const QDateTime& servidor);
QString RutaLogExportacion();

// Appends (or, with `sobrescribe`, writes afresh) one line ended by CR LF and lets the interface
// repaint. A file that cannot be written loses the line, silently.
void GrabaLog(const QString& ruta, const QString& texto, bool sobrescribe);

// The service's forms of the export data: an item quantity (up to six decimals) or amount (two)
// written in the workstation's format, with a point; and the payment date. A number that does
// not read raises (the road's error path); a date that does not read is empty.
QString CantidadExportacion(const QString& regional);
QString ImporteExportacion(const QString& regional);
QString FechaPagoExportacion(const QString& ddmmyyyy);

// The export voucher built inside the component: CrearFactura, one AgregarItem per item (a fault
// reported after one sets `falla`, the others still go), the associated voucher of a note with
// the issuer's CUIT.
void CrearFacturaWSFEX(ws::WSFEXv1& fex, const clsCpteElect& c, int16_t tipoCbte, int32_t numero,
                       const QString& cuitEmisor, const QString& nroDoc, bool& falla);

}  // namespace einvoice
