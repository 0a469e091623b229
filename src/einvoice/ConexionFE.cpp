#include "einvoice/ConexionFE.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/runtime/Conversions.h"

namespace einvoice {

db::Connection* ConexionLecturaFE() {
  data::DB_Dll& base = data::gDB();
  if (!base.gOpenFlag) return nullptr;
  db::Connection& c = base.gCnn();
  return c.errors().isEmpty() ? &c : nullptr;
}

db::Connection* ConexionEscrituraFE() {
  db::Connection* c = ConexionLecturaFE();
  return c && c->transactionCount() == 0 ? c : nullptr;
}

bool CorreFE(db::Connection& c, const QString& sql, db::ExecResult* r) {
  const bool ok = c.tryExecute(sql, nullptr, r);
  c.errors().Clear();
  return ok;
}

QString TextoFE(const db::ResultSet& rs, const QVector<rt::Value>& fila, const char* columna) {
  const int i = rs.columnIndex(QLatin1String(columna));
  return i < 0 || i >= fila.size() || fila[i].isNull() ? QString() : rt::toText(fila[i]).trimmed();
}

}  // namespace einvoice
