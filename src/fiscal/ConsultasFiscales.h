#pragma once
// What the voucher form asks of the workstation's fiscal controller: its generation, its date,
// its point of sale and the next number of a voucher kind. In test mode (gModoPruebaFiscal)
// no control is touched: the date is the workstation's, numbers come from the type's series.
// The controls are the shared PRNFiscal's, set up by AsignarCom.

#include <QString>

namespace fiscal {

// The error a control raises when the unit quietly refuses the query (hexadecimal 80040203).
inline constexpr long kErrRechazoSilencioso = -2147220989L;

// True when the loaded record's model, trimmed, is "HASAR SMH/PT-250F" (any case). Reads only
// the loaded record.
bool EsImpresoraNuevaGeneracion();
// The controller's date as yymmdd; empty when it does not answer (errors are passed over). In
// test mode, or without controller work (gSinControladorFiscal), the workstation's date.
QString ObtieneFechaFiscal();
// The controller's point of sale as text: the second generation's in decimal ("0" when the
// query fails), the first generation's answer field 7 as it comes (empty when it fails). In
// test mode the point of sale of the type's series ("0000" when that fails). `TC` is not changed.
QString ObtienePuntoVentaFiscal(QString& TC);
// The controller's point of sale and next number for a voucher type and letter: the result is
// point of sale (4 digits), number (8 digits) and letter joined, empty when no number could be
// had; Sucursal and Numero receive the point of sale and the number (formatted to 4 and 8
// digits when they are numbers). A refused voucher on the "HASAR SMH/PT-272F" is told and gives
// an empty result. Controller errors: -2147220989 is a quiet refusal (gErrorControlador 0, no
// message); any other goes to the error dialog "OBTENER NUMERO FISCAL HASSAR" (Retry repeats the
// step, Cancel leaves with gErrorControlador -1).
QString ObtieneNumeroFiscal(const QString& TC, QString& Letra, QString& Sucursal, QString& Numero);

}  // namespace fiscal
