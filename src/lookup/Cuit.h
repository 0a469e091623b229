#pragma once
// Identity document types that are taxpayer numbers, and the check of such a number.
//
// A CUIT type is a TA_TIPODOCUMENTO row whose Descripcion, trimmed and upper-cased, is "CUIT.",
// "CUIT", "C.U.I.T." or "C.U.I.T"; a taxpayer-number type also one of the four forms of CUIL.
// ValidaCuit checks numbers of those types only: exactly eleven digits once "-", "/", "." and
// blanks are removed, with the check digit of the weights "54327654321" right. Database errors
// are handled by the data layer; nothing else is trapped.

#include <QString>

namespace lookup {

// The trimmed Codigo of the first CUIT row of "SELECT * FROM TA_TIPODOCUMENTO"; empty when none.
QString ObtieneTipoDocumentoCuit();

// Whether the document type code names a CUIT or CUIL type (an unknown code does not).
bool EsTipoDocumentoCuit(const QString& TipoDocumento);

// Whether a description is one of the eight written forms of CUIT and CUIL.
bool EsDescripcionCuit(const QString& Descripcion, bool incluyeCuil = true);

// True for any number of another or unknown type; for a CUIT or CUIL type, the number check.
bool ValidaCuit(const QString& Numero, const QString& TipoDocumento);

// The number check alone: eleven digits after the separators are removed, check digit right.
bool NumeroCuitValido(const QString& Numero);

}  // namespace lookup
