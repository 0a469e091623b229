#pragma once
// The tax authority's codes for the program's own: voucher type and letter, document type, VAT
// rate and unit of measure, each a fixed table of the authority's published codes restricted to
// the rows the program uses. A key outside a table gives the table's neutral value (0, 99, 0,
// "7"); nothing here shows a message or keeps state.

#include "platform/runtime/Money.h"

#include <QString>
#include <cstdint>

namespace einvoice {

// The voucher code of a type ("FC", trimmed) followed by its letter (as passed, not trimmed),
// without regard to case; the MiPyME column when `mipyme` is not zero (letters A, B and C only).
int16_t ObtieneTipoCpteAFIP(const QString& tc, const QString& letra, int16_t mipyme);

// The document code of the program's document-type code (TA_TIPODOCUMENTO.CODIGO): "1" to "4"
// and "80" without a query, else by the type's description (dots, blanks and underscores
// ignored, any case); 99 when nothing matches.
int16_t ObtieneTipoDocAFIP(const QString& tipoDoc);

// The VAT rate's id, the rate in percent compared exactly on its fixed-point value (10.4999 is
// not 10.5); 0 outside the table.
int16_t ObtieneIdAlicuotaIVA(rt::Money alicuota);

// The unit code of a unit identifier (V_TA_UNIDAD.IDUNIDAD) by its description, any case; "7"
// (units) when nothing matches or the unit has no row. One query per call.
QString ObtieneCodigoUnidadAfip(const QString& idUnidad);

}  // namespace einvoice
