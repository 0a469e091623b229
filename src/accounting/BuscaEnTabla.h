#pragma once
// The least of the lookup the number series needs (the operator's row): the rows of a table
// whose trimmed text column equals the trimmed value, read without locks through the
// confidentiality synonyms into the caller's recordset, left open on the first row. True when
// there is one. Only data type 8 (text) is served. A failure is raised to the caller.

#include "platform/db/Recordset.h"

#include <QString>

namespace accounting {

bool BuscaEnTabla(const QString& Tabla, const QString& Valor, const QString& Campo, db::Recordset& Lrcs,
                  int TipoDato = 8, const QString& Condicion = QString(), bool SoloLectura = true);

}  // namespace accounting
