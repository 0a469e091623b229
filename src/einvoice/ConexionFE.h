#pragma once
// The main connection as the electronic invoicing's own tables (FE_CAE_PENDIENTES,
// FE_TICKETS_ACCESO) use it: statements that never raise and leave no error behind for the save
// to judge its batch by, read whenever no one else's error waits in the collection, written only
// while no transaction is open (the save's would take the rows back with its voucher).

#include "platform/db/Engine.h"

#include <QString>

namespace db {
class Connection;
}

namespace einvoice {

db::Connection* ConexionLecturaFE();
db::Connection* ConexionEscrituraFE();
// Runs `sql`; its errors are cleared. False when it failed.
bool CorreFE(db::Connection& c, const QString& sql, db::ExecResult* r = nullptr);
// A column of a row of the first result set, as trimmed text (empty when null or absent).
QString TextoFE(const db::ResultSet& rs, const QVector<rt::Value>& fila, const char* columna);

}  // namespace einvoice
