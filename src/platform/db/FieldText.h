#pragma once
// A field of a recordset's current row as text, the one way the forms read one: Null and Empty
// read as an empty text, any other value as the runtime's conversion writes it. What the caller
// keeps of the blanks, and whether a row or column that is not there raises (as the recordset
// does) or reads empty, is said at each call.

#include "platform/db/Recordset.h"

#include <QString>

namespace db {

enum class Blanks { Kept, Trimmed };

// What a field that is not there reads as: Raises, the recordset's own errors; ColumnEmpty, a
// column the row lacks reads empty (no current row still raises); Empty, a closed recordset,
// the end of the rows or a column the row lacks read empty.
enum class Absent { Raises, ColumnEmpty, Empty };

QString fieldText(const Recordset& rs, const QString& name, Blanks blanks = Blanks::Kept,
                  Absent absent = Absent::Raises);
QString fieldText(const Recordset& rs, const char* name, Blanks blanks = Blanks::Kept,
                  Absent absent = Absent::Raises);
// By the field's place (Recordset::fieldIndex, found once for many rows); -1 reads empty.
QString fieldText(const Recordset& rs, int index, Blanks blanks = Blanks::Kept);

}  // namespace db
