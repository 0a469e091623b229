#pragma once
// The replay of a change of rows of one table from the main database into the databases of the
// active points of sale (V_TA_TPV, by table family and exception flags) and then of the group
// company (the GRP_ settings): in each target an insert when the target lacks the row, an update
// of the columns that differ when it has it, or a delete. Values travel bound as parameters of
// their column's type; a target's inserts go in one transaction. Each target is connected,
// written and left in turn; nothing is kept between calls.

#include <QString>

namespace replication {

// Action 1 or 2: insert or update; 3: delete; any other: nothing is written. The six key values
// are complete SQL literals for the table's key columns of the same position (or empty); the
// condition is an SQL condition with or without its "WHERE ". Every "@ADMIN_" of the table's
// name is removed, in the caller's variable too.
void ActualizaGEmpresas(QString& Tabla, long Accion, const QString& Clave1, const QString& Clave2, const QString& Clave3,
                        const QString& Clave4, const QString& Clave5, const QString& Clave6, const QString& Condicion,
                        const QString& sinUso1 = QString(), bool sinUso2 = false);

// Whether the table goes to the group company under the GRP_ settings.
bool ObtieneConfigGrupos(const QString& Tabla);

// Opens gDBGrupo on a target; an empty server, database or user comes from GRP_Server,
// GRP_Base, GRP_User (the caller's variable takes it). The server is cut before its first ":".
void ObtieneServidoresGrupo(QString& Servidor, QString& Base, QString& Usuario, const QString& Clave);

// The condition that selects the rows: the caller's own (" WHERE " put before it when it has no
// "WHERE "), then " WHERE "/" AND " key column " = " value for each key value given.
QString CondicionReplica(const QString& Condicion, const QString (&claves)[6], const QString (&valores)[6]);

// The settings key of the group company's login password (kept encrypted).
inline constexpr char kClaveGrupo[] = "GRP_Password";

}  // namespace replication
