#pragma once
// DefineQConsulta: the consult button of a field that knows only its table. The table's name
// gives the columns the pick list shows, the key column and, for some tables, one more column
// the caller wants back (ColumnasQConsulta, one ordered table of rules); then the lookup runs
// through gConsulta() on the table's query mask when "consultas.kvw" is in the program folder,
// or on a plain statement, and the picked row's key and additional values come back.

#include <QString>
#include <QStringList>

namespace lookup {

// The column rule alone. Returns false when no rule matched (the three texts stay as given).
// Rule 2 renames "TA_COMPROBANTES" and "V_TA_Cpte" to "VT_TA_Cpte" in `Tabla`.
bool ColumnasQConsulta(QString& Tabla, QString& CamposDescripcion, QString& CampoClave, QString& CampoAdicional);

// "ID" and the name after its prefix as written, a final "s" off ("v_ta_origen" -> "IDorigen").
QString ClaveDesdeNombre(const QString& tabla, int largoPrefijo);

// Programs of the family that never use the query masks here, by their identity.
const QStringList& ProgramasSinMascaras();
// Whether the query-mask path runs: the file is in the program folder and this program (the
// data-access object's programa(), whatever the executable's file is called) is not one of those.
bool UsaMascarasQConsulta();

// `Where` is a whole clause with its keyword (" WHERE ...") or empty; the lookup service is
// given the condition without the keyword, the statement keeps the clause. Failures reach the
// caller.
void DefineQConsulta(QString& Tabla, QString& CamposDescripcion, QString& CampoClave, QString& CampoAdicional,
                     bool MostrarConsulta, QString& Where);

}  // namespace lookup
