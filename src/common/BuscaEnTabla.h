#pragma once
// The common existence check and single-row fetch: whether a table holds a row for a value (or
// a filter), the row left open in the caller's recordset when one is given.

#include "platform/db/Recordset.h"

#include <QString>

namespace common {

// Value-type codes.
inline constexpr int kTipoTexto = 8;
inline constexpr int kTipoFecha = 7;

// The query, before the synonym rewrite: type 8 a text compared trimmed (quotes doubled), 7 a
// date (a ready date literal, checked, or a bare date through the date literal builder; any
// other value raises a type mismatch), 3/4/5 the leading number of the value, any other the
// value as given; a filter replaces the column test (no second " WHERE " when it holds one).
QString TextoBuscaEnTabla(const QString& tabla, const QString& valor, const QString& campo, int tipo,
                          const QString& filtro);

// True when the query gave a row. With `rs`, it is closed when open and reopened on the main
// connection, forward-only and read-only when `soloLectura`, else with `cursor` and `bloqueo`,
// and left on that row. A failure shows its description (Abort, Retry, Ignore; "Aviso al
// Operador"): retry repeats the step, ignore goes on, abort leaves with what was reached.
bool BuscaEnTabla(const QString& tabla, const QString& valor, const QString& campo, db::Recordset* rs = nullptr,
                  int tipo = kTipoTexto, const QString& filtro = QString(), bool soloLectura = true,
                  int cursor = db::adOpenKeyset, int bloqueo = db::adLockOptimistic);

}  // namespace common
