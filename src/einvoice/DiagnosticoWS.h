#pragma once
// Two small services of the authorisation roads: reading one element of an answer by plain text
// search, and the exception dump.
//
// The dump, "excepcion.txt" in the program folder, gets four entries per fault a component
// reports (its exception, traceback, last request and last answer), the request with the
// ticket's token and sign blanked. It is best effort: a dump that cannot be written loses the
// entries and changes nothing in the road.

#include "platform/ws/SoapHttp.h"

#include <QString>

namespace einvoice {

// The text between the first `inicio` and the first `fin` after it, capitals ignored, as it
// stands (not unescaped); empty when either is missing. No parser: a tag written with attributes
// is not found.
QString ValorTagXML(const QString& texto, const QString& inicio, const QString& fin);

// Appends the component's fault report when it reports one.
void GrabaExcepcionFE(const ws::ServicioSoap& componente);

// The request as it may be shown or kept: every occurrence of the component's token and sign
// removed.
QString PedidoSinTicket(const ws::ServicioSoap& componente);

}  // namespace einvoice
