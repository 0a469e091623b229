#pragma once
// What the copy statements of replication need to know of a table of the shared schema: the
// columns that pick out one of its rows (the key catalogue, as data: exact names, families whose
// key is made from the table's own name, prefix rules) and the columns it has in a database.

#include <QString>

#include <array>

namespace data {
class DB_Dll;
}

namespace replication {

// Eight slots from slot 1 (index 0); the ones after the last key are empty.
using CamposClave = std::array<QString, 8>;

// The table's key columns, spelled as the catalogue spells them (a key made from the name takes
// the caller's letters). Every "@ADMIN_" is removed first; names are compared without regard to
// case and untrimmed; a name nothing matches gives eight empty slots.
CamposClave ObtieneCamposClave(const QString& Tabla);
void ObtieneCamposClave(const QString& Tabla, QString& c1, QString& c2, QString& c3, QString& c4, QString& c5,
                        QString& c6, QString& c7, QString& c8);

// The table's columns in `base`'s database, in the schema's order and joined by "," (between
// "[" and "]" with `Corchetes`), less the names to leave out (whole names, without regard to
// case); `Tipos` gets their type codes. Empty for a table the database does not hold. Errors
// through the common error routine as "VerificaCampos".
QString VerificaCampos(const QString& Tabla, data::DB_Dll& base, const QString& x1, const QString& x2, const QString& x3,
                       const QString& x4, bool Corchetes, QString& Tipos, const QString& x5 = QString());

}  // namespace replication
