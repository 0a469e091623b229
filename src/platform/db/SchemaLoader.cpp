#include "platform/db/SchemaLoader.h"

#include "platform/db/Connection.h"
#include "platform/db/TSqlTokenizer.h"
#include "platform/db/sqlite/SqliteEngine.h"
#include "platform/db/sqlite/TSqlDialect.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <limits>

namespace db {

namespace {

QString readFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    Error e;
    e.number = err::kGeneralFailure;
    e.description = QStringLiteral("No se puede leer el archivo '%1'.").arg(path);
    e.source = QStringLiteral("SchemaLoader");
    throw DbError(e);
  }
  return QString::fromUtf8(f.readAll());
}

// Rolls back what the file did and raises its first error, the file named in the description.
[[noreturn]] void failFile(Connection& c, const QString& name, Errors errors) {
  try {
    if (c.State() == adStateOpen && c.transactionCount() > 0) c.RollbackTrans();
  } catch (const DbError&) {
    // the file's own failure is what the caller must see
  }
  Errors& target = c.errors();
  target.Clear();
  for (int i = 0; i < errors.Count(); ++i) {
    Error e = errors[i];
    if (i == 0) e.description = QStringLiteral("%1: %2").arg(name, e.description);
    target.add(e);
  }
  if (target.isEmpty()) {
    Error e;
    e.number = err::kGeneralFailure;
    e.description = QStringLiteral("%1: falló sin informar la causa.").arg(name);
    e.source = QStringLiteral("SchemaLoader");
    target.add(e);
  }
  throw DbError(target.first());
}

bool embedded(Connection& c) { return c.engine() && c.engine()->name() == QLatin1String("SQLite"); }

// A file named "*.sqlite" is the embedded engine's own text (what a server does by itself, such
// as keeping the stock balances); one named "*.server.sql" is a server's alone.
bool soloEmbebido(const QString& path) { return path.endsWith(QLatin1String(".sqlite"), Qt::CaseInsensitive); }
bool soloServidor(const QString& path) { return path.endsWith(QLatin1String(".server.sql"), Qt::CaseInsensitive); }

QStringList serverBatches(const QString& text) {
  QStringList out;
  for (QStringView part : tsql::splitBatches(text)) out << part.toString();
  return out;
}

// One schema file ready to run on the embedded engine: a "*.sqlite" file's batches as written, any
// other's statements converted. A statement can be left out or run in another text (see pliega).
struct Paso {
  QString nombre;
  bool propio = false;
  QStringList lotes;
  QList<sqlite::Statement> sentencias;
  QHash<int, QString> reemplazos;
  QSet<int> omitidas;
};

Paso preparaPaso(Connection& c, const QString& text, const QString& name) {
  Paso p;
  p.nombre = name;
  if (soloEmbebido(name)) {
    p.propio = true;
    for (const QString& batch : serverBatches(text))
      if (!batch.trimmed().isEmpty()) p.lotes << batch;
    return p;
  }
  sqlite::Conversion conversion = sqlite::convertSchema(text);
  if (!conversion.ok) {
    Errors errors;
    Error e;
    e.number = err::kSyntax;
    e.sqlState = QStringLiteral("42000");
    e.description = QStringLiteral("La instrucción no se puede convertir: %1").arg(conversion.error);
    e.source = QStringLiteral("SchemaLoader");
    errors.add(e);
    failFile(c, name, errors);
  }
  p.sentencias = std::move(conversion.statements);
  return p;
}

// One transaction per file.
void aplicaPaso(Connection& c, const Paso& p) {
  c.BeginTrans();
  if (p.propio) {
    for (const QString& batch : p.lotes)
      if (!c.tryExecuteBound(batch, {})) failFile(c, p.nombre, c.errors());
  } else {
    for (int i = 0; i < p.sentencias.size(); ++i) {
      const sqlite::Statement& st = p.sentencias[i];
      if (st.kind != sqlite::Statement::Kind::Plain || p.omitidas.contains(i)) continue;
      if (!c.tryExecuteBound(p.reemplazos.value(i, st.text), {})) failFile(c, p.nombre, c.errors());
    }
  }
  c.CommitTrans();
}

}  // namespace

QString SchemaLoader::sourceSchemaFolder() { return QStringLiteral(VENTAS_SOURCE_DIR "/db/schema"); }
QString SchemaLoader::sourceDemoFolder() { return QStringLiteral(VENTAS_SOURCE_DIR "/db/demo"); }

QStringList SchemaLoader::sqlFiles(const QString& folder) { return ordered(folder, {QStringLiteral("*.sql"), QStringLiteral("*.SQL")}); }

QStringList SchemaLoader::schemaFiles(const QString& folder, bool embedded) {
  if (!embedded) return sqlFiles(folder);
  QStringList out;
  for (const QString& path : ordered(folder, {QStringLiteral("*.sql"), QStringLiteral("*.SQL"), QStringLiteral("*.sqlite")}))
    if (!soloServidor(path)) out << path;
  return out;
}

QStringList SchemaLoader::ordered(const QString& folder, const QStringList& patterns) {
  QDir dir(folder);
  QStringList out;
  QStringList names = dir.entryList(patterns, QDir::Files | QDir::Readable, QDir::Name);
  // By the leading number read as a number ("100_x" after "99_y"), then by name; files without
  // one go last.
  const auto number = [](const QString& n) {
    qsizetype digits = 0;
    while (digits < n.size() && n.at(digits).isDigit()) ++digits;
    bool ok = false;
    const qulonglong v = n.left(digits).toULongLong(&ok);
    return ok ? v : std::numeric_limits<qulonglong>::max();
  };
  std::stable_sort(names.begin(), names.end(),
                   [&](const QString& a, const QString& b) { return number(a) < number(b); });
  for (const QString& n : names) out << dir.filePath(n);
  out.removeDuplicates();
  return out;
}

void SchemaLoader::applySchemaText(Connection& c, const QString& text, const QString& name) {
  if (!embedded(c)) {
    c.BeginTrans();
    for (const QString& batch : serverBatches(text))
      if (!c.tryExecute(batch)) failFile(c, name, c.errors());
    c.CommitTrans();
    return;
  }
  aplicaPaso(c, preparaPaso(c, text, name));
}

void SchemaLoader::applyDemoText(Connection& c, const QString& text, const QString& name) {
  c.BeginTrans();
  if (!c.tryExecute(text)) failFile(c, name, c.errors());
  c.CommitTrans();
}

namespace {

sqlite3* handleOf(Connection& c) { return static_cast<sqlite::SqliteEngine*>(c.engine())->handle(); }

[[noreturn]] void failUpgrade(Connection& c, sqlite3* h, const QString& what) {
  // The cause is read before the rollback, which leaves its own ("not an error") in its place.
  const QString causa = QString::fromUtf8(sqlite3_errmsg(h));
  sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
  Error e;
  e.number = err::kGeneralFailure;
  e.description = QStringLiteral("No se pudo actualizar la base de datos (%1): %2").arg(what, causa);
  e.source = QStringLiteral("SchemaLoader");
  c.errors().Clear();
  c.errors().add(e);
  throw DbError(e);
}

void exec(Connection& c, sqlite3* h, const QString& sql) {
  if (sqlite3_exec(h, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK) failUpgrade(c, h, sql.left(200));
}

QList<QStringList> rows(sqlite3* h, const QString& sql) {
  QList<QStringList> out;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(h, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) return out;
  while (sqlite3_step(st) == SQLITE_ROW) {
    QStringList r;
    for (int i = 0; i < sqlite3_column_count(st); ++i)
      r << (sqlite3_column_type(st, i) == SQLITE_NULL ? QString()
                                                      : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i))));
    out << r;
  }
  sqlite3_finalize(st);
  return out;
}

QString quoted(const QString& name) { return u'"' + QString(name).replace(u'"', QLatin1String("\"\"")) + u'"'; }

// A batch that makes an object (its leading comment lines aside), or holds nothing.
bool esCreacion(const QString& batch) {
  for (const QString& line : batch.split(u'\n')) {
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1String("--"))) continue;
    return t.startsWith(QLatin1String("CREATE"), Qt::CaseInsensitive);
  }
  return true;
}

struct Objeto {
  QString type, name, table, sql;
};

QList<Objeto> objetos(sqlite3* h) {
  QList<Objeto> out;
  for (const QStringList& r : rows(h, QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_schema WHERE sql IS NOT NULL "
                                                    "AND name NOT LIKE 'sqlite_%' ORDER BY rowid")))
    out << Objeto{r[0], r[1], r[2], r[3]};
  return out;
}

struct Columna {
  QString name, type, dflt;
  bool notNull = false;
  bool generated = false;
};

QList<Columna> columnas(sqlite3* h, const QString& table) {
  QList<Columna> out;
  for (const QStringList& r :
       rows(h, QStringLiteral("SELECT name, type, \"notnull\", dflt_value, hidden FROM pragma_table_xinfo(%1)").arg(quoted(table))))
    out << Columna{r[0], r[1], r[3], r[2] == QLatin1String("1"), r[4] == QLatin1String("2") || r[4] == QLatin1String("3")};
  return out;
}

const Columna* busca(const QList<Columna>& cols, const QString& name) {
  for (const Columna& c : cols)
    if (c.name.compare(name, Qt::CaseInsensitive) == 0) return &c;
  return nullptr;
}

// The table made again with the new definition; every old column the new one keeps is copied, a
// NULL taking the new default where the new definition has one and refuses NULL.
void rehaceTabla(Connection& c, sqlite3* h, const Objeto& nueva, const QList<Columna>& nuevas, const QList<Columna>& viejas) {
  const QString temporal = nueva.name + QStringLiteral("__nueva");
  exec(c, h, QStringLiteral("CREATE TABLE ") + quoted(temporal) + u' ' + nueva.sql.mid(nueva.sql.indexOf(u'(')));
  QStringList destino, origen;
  for (const Columna& n : nuevas) {
    const Columna* v = busca(viejas, n.name);
    if (n.generated || !v || v->generated) continue;
    destino << quoted(n.name);
    origen << (n.notNull && !n.dflt.isEmpty() ? QStringLiteral("COALESCE(%1, %2)").arg(quoted(v->name), n.dflt) : quoted(v->name));
  }
  exec(c, h, QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                 .arg(quoted(temporal), destino.join(u','), origen.join(u','), quoted(nueva.name)));
  exec(c, h, QStringLiteral("DROP TABLE ") + quoted(nueva.name));
  exec(c, h, QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoted(temporal), quoted(nueva.name)));
}

// A table with columns the new schema does not know (added by hand) keeps them: only what is
// missing is added, and NULLs take the default where the new definition has one.
void completaTabla(Connection& c, sqlite3* h, const Objeto& nueva, const QList<Columna>& nuevas, const QList<Columna>& viejas) {
  for (const Columna& n : nuevas) {
    const Columna* v = busca(viejas, n.name);
    if (!v && !n.generated) {
      QString def = quoted(n.name) + u' ' + n.type;
      if (!n.dflt.isEmpty()) def += QStringLiteral(" DEFAULT ") + n.dflt;
      exec(c, h, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoted(nueva.name), def));
    } else if (v && !v->generated && !n.dflt.isEmpty() && n.notNull) {
      exec(c, h, QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %2 IS NULL").arg(quoted(nueva.name), quoted(v->name), n.dflt));
    }
  }
}

// Balance rows that differ from the sum of their movements (unit balances, then lot, serial and
// position balances, then customers' balances and their entry lines, then vouchers' balances and
// their applications); as the triggers of the embedded files count a movement.
long long saldosDistintos(sqlite3* h) {
  static const char* const kConsultas[] = {
      "SELECT COUNT(*) FROM STK_SALDOS_UNIDADES s WHERE ABS(COALESCE(s.STOCK, 0) - COALESCE((SELECT SUM(COALESCE(m.CANTIDADUD, "
      "m.CANTIDAD, 0)) FROM V_MV_STOCK m WHERE COALESCE(m.ANULADO, 0) = 0 AND m.IDARTICULO = s.IDARTICULO AND m.IDDEPOSITO = "
      "s.IDDEPOSITO AND (CASE WHEN TRIM(COALESCE(m.IDUNIDADBASE, '')) <> '' THEN m.IDUNIDADBASE ELSE m.IDUNIDAD END) = "
      "s.EQUIVALENCIA), 0)) > 0.0001",
      "SELECT COUNT(*) FROM STK_SERIES_Y_LOTES l WHERE l.rowid = (SELECT s.rowid FROM STK_SERIES_Y_LOTES s WHERE s.IDARTICULO = "
      "l.IDARTICULO AND s.IDDEPOSITO = l.IDDEPOSITO AND UPPER(TRIM(COALESCE(s.NROLOTE, ''))) = UPPER(TRIM(COALESCE(l.NROLOTE, ''))) "
      "AND UPPER(TRIM(COALESCE(s.NROSERIE, ''))) = UPPER(TRIM(COALESCE(l.NROSERIE, ''))) AND UPPER(TRIM(COALESCE(s.IDPOSICION, "
      "''))) = UPPER(TRIM(COALESCE(l.IDPOSICION, ''))) ORDER BY s.rowid LIMIT 1) AND ABS(COALESCE(l.CANTIDAD, 0) - "
      "COALESCE((SELECT SUM(COALESCE(m.CANTIDADUD, m.CANTIDAD, 0)) FROM V_MV_STOCK m WHERE COALESCE(m.ANULADO, 0) = 0 AND "
      "m.IDARTICULO = l.IDARTICULO AND m.IDDEPOSITO = l.IDDEPOSITO AND UPPER(TRIM(COALESCE(m.NROLOTE, ''))) = "
      "UPPER(TRIM(COALESCE(l.NROLOTE, ''))) AND UPPER(TRIM(COALESCE(m.NROSERIE, ''))) = UPPER(TRIM(COALESCE(l.NROSERIE, ''))) AND "
      "UPPER(TRIM(COALESCE(m.IDPOSICION, ''))) = UPPER(TRIM(COALESCE(l.IDPOSICION, '')))), 0)) > 0.0001",
      // Customers' balances against their entry lines, and customers with entries but no balance.
      "SELECT COUNT(*) FROM VE_SALDOSCTA s WHERE EXISTS (SELECT 1 FROM MA_CUENTAS c WHERE c.CODIGO = s.Cuenta AND c.TIPOVISTA = "
      "'CL') AND ABS(COALESCE(s.Saldo, 0) - COALESCE((SELECT SUM(CASE WHEN UPPER(TRIM(COALESCE(a.\"DEBE-HABER\", ''))) = 'D' "
      "THEN COALESCE(a.Importe, 0) ELSE -COALESCE(a.Importe, 0) END) FROM MV_ASIENTOS a WHERE a.CUENTA = s.Cuenta), 0)) > 0.0001",
      "SELECT COUNT(DISTINCT a.CUENTA) FROM MV_ASIENTOS a WHERE a.CUENTA IS NOT NULL AND EXISTS (SELECT 1 FROM MA_CUENTAS c WHERE "
      "c.CODIGO = a.CUENTA AND c.TIPOVISTA = 'CL') AND NOT EXISTS (SELECT 1 FROM VE_SALDOSCTA s WHERE s.Cuenta = a.CUENTA)",
      // Account vouchers whose balance is missing or is not their total less their applications,
      // and balances of no account voucher.
      "SELECT COUNT(*) FROM (SELECT v.CUENTA, v.TC, v.s, v.n, v.l, CASE WHEN v.anulada = 1 THEN 0 ELSE COALESCE(v.Importe, 0) - "
      "COALESCE(a.total, 0) - COALESCE(b.total, 0) END AS saldo FROM (SELECT CUENTA, TC, substr(IDCOMPROBANTE, 1, 4) AS s, "
      "substr(IDCOMPROBANTE, 5, 8) AS n, substr(IDCOMPROBANTE, 13, 1) AS l, Importe, anulada FROM V_MV_CPTE WHERE CUENTA IS NOT "
      "NULL AND IDCOMPLEMENTO = 0) v LEFT JOIN (SELECT TCO_ORIGEN AS TC, SUCURSAL_ORIGEN AS s, NUMERO_ORIGEN AS n, LETRA_ORIGEN AS "
      "l, SUM(IMPORTE) AS total FROM MV_APLICACION WHERE IMPORTE IS NOT NULL GROUP BY 1, 2, 3, 4) a ON a.TC = v.TC AND a.s = v.s "
      "AND a.n = v.n AND a.l = v.l LEFT JOIN (SELECT TC, SUCURSAL AS s, NUMERO AS n, LETRA AS l, SUM(IMPORTE) AS total FROM "
      "MV_APLICACION WHERE IMPORTE IS NOT NULL AND TCO_ORIGEN IN ('FC', 'ND', 'TK', 'FP') GROUP BY 1, 2, 3, 4) b ON b.TC = v.TC "
      "AND b.s = v.s AND b.n = v.n AND b.l = v.l) x WHERE NOT EXISTS (SELECT 1 FROM VE_CPTES_SALDOS_TODOS_UNEG r WHERE r.Cuenta "
      "= x.CUENTA AND r.TC = x.TC AND r.SUCURSAL = x.s AND r.NUMERO = x.n AND r.LETRA = x.l AND ABS(COALESCE(r.Saldo, 0) - "
      "x.saldo) <= 0.0001)",
      "SELECT COUNT(*) FROM VE_CPTES_SALDOS_TODOS_UNEG r WHERE NOT EXISTS (SELECT 1 FROM V_MV_CPTE v WHERE v.CUENTA = r.Cuenta "
      "AND v.TC = r.TC AND v.IDCOMPROBANTE = r.SUCURSAL || r.NUMERO || r.LETRA AND v.IDCOMPLEMENTO = 0)",
  };
  long long total = 0;
  for (const char* q : kConsultas) {
    const QList<QStringList> r = rows(h, QString::fromLatin1(q));
    if (r.isEmpty()) return -1;  // a file without the tables: nothing to judge
    total += r[0].value(0).toLongLong();
  }
  return total;
}

bool tieneSaldos(sqlite3* h) {
  return rows(h, QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' AND name IN ('STK_SALDOS_UNIDADES', "
                                "'STK_SERIES_Y_LOTES', 'V_MV_STOCK', 'VE_SALDOSCTA', 'MV_ASIENTOS', 'MA_CUENTAS', 'V_MV_CPTE', "
                                "'MV_APLICACION', 'VE_CPTES_SALDOS_TODOS_UNEG', 'V_MA_ARTICULOS')"))
             .size() == 10;
}

long long entero(sqlite3* h, const QString& sql) {
  const QList<QStringList> r = rows(h, sql);
  return r.isEmpty() ? 0 : r[0].value(0).toLongLong();
}

bool tabla(sqlite3* h, const QString& nombre) {
  return !rows(h, QStringLiteral("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = '%1'").arg(nombre)).isEmpty();
}

// ---- Opening movements and entries ----
// The recomputation counts movements and entries only, so a balance an older program or an
// import wrote straight into its table would come out at what its movements say. Before it, what
// no movement explains of each balance row the shop had is written as an opening movement (stock)
// or an opening entry (customers), and the recomputation leaves every such balance as it was.
// Movements that have no balance row are a balance they explain: it gets its row from them.

// The opening adjustment's rows, one per lot, serial or position balance and one per unit balance
// for what its lots do not bring; LOTE marks the first kind.
const char kAperturaStockTabla[] =
    "CREATE TEMP TABLE apertura_stock (IDARTICULO varchar(25) COLLATE SRVCI, IDDEPOSITO varchar(4) COLLATE SRVCI, "
    "IDUNIDAD varchar(4) COLLATE SRVCI, NROLOTE varchar(25) COLLATE SRVCI, NROSERIE varchar(25) COLLATE SRVCI, "
    "IDPOSICION varchar(15) COLLATE SRVCI, CANTIDAD float, LOTE int)";

// A lot, serial and position kept on several rows counts on its first one (as the movements and
// the recomputation move it), its balance the sum of them all. Its unit: the article's own when
// the article has a balance in it, else one it has a balance in, else the article's own, else
// that of its last movement.
const char kAperturaStockLotes[] =
    "INSERT INTO temp.apertura_stock (IDARTICULO, IDDEPOSITO, IDUNIDAD, NROLOTE, NROSERIE, IDPOSICION, CANTIDAD, LOTE) "
    "SELECT x.IDARTICULO, x.IDDEPOSITO, x.unidad, x.NROLOTE, x.NROSERIE, x.IDPOSICION, x.dif, 1 FROM (SELECT l.IDARTICULO, "
    "l.IDDEPOSITO, CASE WHEN TRIM(l.NROLOTE) <> '' THEN l.NROLOTE END AS NROLOTE, CASE WHEN TRIM(l.NROSERIE) <> '' THEN "
    "l.NROSERIE END AS NROSERIE, CASE WHEN TRIM(l.IDPOSICION) <> '' THEN l.IDPOSICION END AS IDPOSICION, "
    "COALESCE((SELECT s.EQUIVALENCIA FROM STK_SALDOS_UNIDADES s, V_MA_ARTICULOS a WHERE a.IDARTICULO = l.IDARTICULO AND "
    "s.IDARTICULO = l.IDARTICULO AND s.IDDEPOSITO = l.IDDEPOSITO AND s.EQUIVALENCIA = a.IDUNIDAD LIMIT 1), (SELECT "
    "MIN(s.EQUIVALENCIA) FROM STK_SALDOS_UNIDADES s WHERE s.IDARTICULO = l.IDARTICULO AND s.IDDEPOSITO = l.IDDEPOSITO), "
    "(SELECT NULLIF(TRIM(a.IDUNIDAD), '') FROM V_MA_ARTICULOS a WHERE a.IDARTICULO = l.IDARTICULO), (SELECT CASE WHEN "
    "TRIM(COALESCE(m.IDUNIDADBASE, '')) <> '' THEN m.IDUNIDADBASE ELSE NULLIF(TRIM(m.IDUNIDAD), '') END FROM V_MV_STOCK m "
    "WHERE m.IDARTICULO = l.IDARTICULO ORDER BY m.rowid DESC LIMIT 1)) AS unidad, ROUND((SELECT SUM(COALESCE(d.CANTIDAD, 0)) "
    "FROM STK_SERIES_Y_LOTES d WHERE d.IDARTICULO = l.IDARTICULO AND d.IDDEPOSITO = l.IDDEPOSITO AND "
    "UPPER(TRIM(COALESCE(d.NROLOTE, ''))) = UPPER(TRIM(COALESCE(l.NROLOTE, ''))) AND UPPER(TRIM(COALESCE(d.NROSERIE, ''))) = "
    "UPPER(TRIM(COALESCE(l.NROSERIE, ''))) AND UPPER(TRIM(COALESCE(d.IDPOSICION, ''))) = UPPER(TRIM(COALESCE(l.IDPOSICION, "
    "'')))) - COALESCE((SELECT SUM(COALESCE(m.CANTIDADUD, m.CANTIDAD, 0)) FROM V_MV_STOCK m WHERE COALESCE(m.ANULADO, 0) = 0 "
    "AND m.IDARTICULO = l.IDARTICULO AND m.IDDEPOSITO = l.IDDEPOSITO AND UPPER(TRIM(COALESCE(m.NROLOTE, ''))) = "
    "UPPER(TRIM(COALESCE(l.NROLOTE, ''))) AND UPPER(TRIM(COALESCE(m.NROSERIE, ''))) = UPPER(TRIM(COALESCE(l.NROSERIE, ''))) AND "
    "UPPER(TRIM(COALESCE(m.IDPOSICION, ''))) = UPPER(TRIM(COALESCE(l.IDPOSICION, '')))), 0), 6) AS dif FROM "
    "STK_SERIES_Y_LOTES l WHERE l.rowid = (SELECT s.rowid FROM STK_SERIES_Y_LOTES s WHERE s.IDARTICULO = l.IDARTICULO AND "
    "s.IDDEPOSITO = l.IDDEPOSITO AND UPPER(TRIM(COALESCE(s.NROLOTE, ''))) = UPPER(TRIM(COALESCE(l.NROLOTE, ''))) AND "
    "UPPER(TRIM(COALESCE(s.NROSERIE, ''))) = UPPER(TRIM(COALESCE(l.NROSERIE, ''))) AND UPPER(TRIM(COALESCE(s.IDPOSICION, ''))) "
    "= UPPER(TRIM(COALESCE(l.IDPOSICION, ''))) ORDER BY s.rowid LIMIT 1)) x WHERE ABS(x.dif) > 0.0001";

// The unit balance's own: what neither its movements nor its lots' openings bring.
const char kAperturaStockUnidades[] =
    "INSERT INTO temp.apertura_stock (IDARTICULO, IDDEPOSITO, IDUNIDAD, CANTIDAD, LOTE) SELECT x.IDARTICULO, x.IDDEPOSITO, "
    "x.EQUIVALENCIA, x.dif, 0 FROM (SELECT s.IDARTICULO, s.IDDEPOSITO, s.EQUIVALENCIA, ROUND(COALESCE(s.STOCK, 0) - "
    "COALESCE((SELECT SUM(COALESCE(m.CANTIDADUD, m.CANTIDAD, 0)) FROM V_MV_STOCK m WHERE COALESCE(m.ANULADO, 0) = 0 AND "
    "m.IDARTICULO = s.IDARTICULO AND m.IDDEPOSITO = s.IDDEPOSITO AND (CASE WHEN TRIM(COALESCE(m.IDUNIDADBASE, '')) <> '' THEN "
    "m.IDUNIDADBASE ELSE m.IDUNIDAD END) = s.EQUIVALENCIA), 0) - COALESCE((SELECT SUM(j.CANTIDAD) FROM temp.apertura_stock j "
    "WHERE j.LOTE = 1 AND j.IDARTICULO = s.IDARTICULO AND j.IDDEPOSITO = s.IDDEPOSITO AND j.IDUNIDAD = s.EQUIVALENCIA), 0), 6) "
    "AS dif FROM STK_SALDOS_UNIDADES s) x WHERE ABS(x.dif) > 0.0001";

// One opening adjustment, "AJP" of point of sale 0000 (no series of the program's own), the
// next number of it, letter X; each row dated the day before its article's first movement, or
// the day it is written when the article has none; the article's description, as the demo's
// opening adjustment has it.
const char kAperturaStockMovimientos[] =
    "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA, FECHA, IDDEPOSITO, IDARTICULO, DESCRIPCION, NROLOTE, "
    "NROSERIE, IDPOSICION, IDUNIDAD, CANTIDAD, CANTIDADUD, IDUNIDADBASE) SELECT 'AJP ', '0000' || printf('%08d', n.ultimo + 1) "
    "|| 'X', 0, ROW_NUMBER() OVER (ORDER BY j.rowid), COALESCE(strftime('%Y-%m-%d 00:00:00', (SELECT MIN(m.FECHA) FROM "
    "V_MV_STOCK m WHERE m.IDARTICULO = j.IDARTICULO AND m.FECHA IS NOT NULL), '-1 day'), strftime('%Y-%m-%d 00:00:00', 'now', "
    "'localtime')), j.IDDEPOSITO, j.IDARTICULO, (SELECT a.DESCRIPCION FROM V_MA_ARTICULOS a WHERE a.IDARTICULO = "
    "j.IDARTICULO), j.NROLOTE, j.NROSERIE, j.IDPOSICION, j.IDUNIDAD, j.CANTIDAD, j.CANTIDAD, j.IDUNIDAD FROM "
    "temp.apertura_stock j, (SELECT COALESCE(MAX(CAST(substr(IDCOMPROBANTE, 5, 8) AS INTEGER)), 0) AS ultimo FROM V_MV_STOCK "
    "WHERE TC = 'AJP' AND substr(IDCOMPROBANTE, 1, 4) = '0000') n ORDER BY j.rowid";

// The stock figures the article search and panel read where they hold a row (STK_MA_ARTICULOS,
// STK_STOCK_UDKG) are the shop's own, kept beside the unit balances: the opening explains the
// unit and lot balances, so what its rows moved there is taken back.
struct Figura {
  const char* tabla;
  const char* columna;
};
constexpr Figura kFigurasStock[] = {{"STK_MA_ARTICULOS", "Stock"}, {"STK_STOCK_UDKG", "CantidadUd"}};

void aperturasDeStock(Connection& c, sqlite3* h, SchemaLoader::SaldosRecalculados& r) {
  exec(c, h, QStringLiteral("DROP TABLE IF EXISTS temp.apertura_stock"));
  exec(c, h, QString::fromLatin1(kAperturaStockTabla));
  exec(c, h, QString::fromLatin1(kAperturaStockLotes));
  exec(c, h, QString::fromLatin1(kAperturaStockUnidades));
  r.articulosApertura = int(entero(h, QStringLiteral("SELECT COUNT(DISTINCT UPPER(TRIM(IDARTICULO))) FROM temp.apertura_stock")));
  if (r.articulosApertura > 0) {
    QStringList vueltas;
    for (const Figura& f : kFigurasStock) {
      const QString t = QLatin1String(f.tabla), col = QLatin1String(f.columna), copia = QStringLiteral("temp.figuras_") + t;
      if (!tabla(h, t)) continue;
      exec(c, h, QStringLiteral("DROP TABLE IF EXISTS %1").arg(copia));
      exec(c, h, QStringLiteral("CREATE TABLE %1 AS SELECT rowid AS fila, %2 AS valor FROM %3").arg(copia, col, t));
      vueltas << QStringLiteral("UPDATE %1 SET %2 = (SELECT f.valor FROM %3 f WHERE f.fila = %1.rowid) WHERE rowid IN "
                                "(SELECT fila FROM %3)")
                     .arg(t, col, copia)
              << QStringLiteral("DROP TABLE %1").arg(copia);
    }
    exec(c, h, QString::fromLatin1(kAperturaStockMovimientos));
    r.movimientosApertura = sqlite3_changes(h);
    for (const QString& vuelta : vueltas) exec(c, h, vuelta);
  }
  exec(c, h, QStringLiteral("DROP TABLE temp.apertura_stock"));
}

// A customer's opening entry, of the shape the demo's opening balances have (type 'SI', "Saldo
// inicial", one line on the customer's account), dated the day before the account's oldest entry
// so that it opens what follows; an account without entries takes the day it is written.
const char kAperturaDeClientes[] =
    "INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, \"DEBE-HABER\", Importe, DETALLE, FECHA) "
    "SELECT 1, 'SI', '0000', printf('%08d', b.ultimo + ROW_NUMBER() OVER (ORDER BY d.Cuenta)), 'X', d.Cuenta, "
    "CASE WHEN d.dif > 0 THEN 'D' ELSE 'H' END, ABS(d.dif), 'Saldo inicial', "
    "COALESCE(strftime('%Y-%m-%d 00:00:00', d.primera, '-1 day'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime')) "
    "FROM (SELECT s.Cuenta, ROUND(COALESCE(s.Saldo, 0) - COALESCE((SELECT SUM(CASE WHEN UPPER(TRIM(COALESCE(a.\"DEBE-HABER\", ''))) "
    "= 'D' THEN COALESCE(a.Importe, 0) ELSE -COALESCE(a.Importe, 0) END) FROM MV_ASIENTOS a WHERE a.CUENTA = s.Cuenta), 0), 4) AS dif, "
    "(SELECT MIN(a.FECHA) FROM MV_ASIENTOS a WHERE a.CUENTA = s.Cuenta) AS primera FROM VE_SALDOSCTA s WHERE EXISTS (SELECT 1 "
    "FROM MA_CUENTAS c WHERE c.CODIGO = s.Cuenta AND c.TIPOVISTA = 'CL')) d, "
    "(SELECT COALESCE(MAX(CAST(NUMERO AS INTEGER)), 0) AS ultimo FROM MV_ASIENTOS WHERE TC = 'SI' AND SUCURSAL = '0000') b "
    "WHERE ABS(d.dif) > 0.0001";

// An account voucher's balance row that is not its total less its applications (imported, or
// changed by hand) keeps its figure through an opening application of the difference to it: `TC`
// 'SI', point of sale '0000', the next numbers of that series (after the customers' opening
// entries'), letter 'X'. An annulled voucher owes nothing whatever its row says, and a row of no
// voucher has nothing to apply to: the recomputation sets the first to 0 and drops the second.
const char kAperturaDeComprobantes[] =
    "INSERT INTO MV_APLICACION (CUENTA, TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, "
    "IMPORTE) SELECT x.CUENTA, 'SI', '0000', printf('%08d', b.ultimo + ROW_NUMBER() OVER (ORDER BY x.CUENTA, x.TC, x.s, x.n, "
    "x.l)), 'X', x.TC, x.s, x.n, x.l, x.dif FROM (SELECT v.CUENTA, v.TC, v.s, v.n, v.l, ROUND(COALESCE(v.Importe, 0) - "
    "COALESCE(a.total, 0) - COALESCE(o.total, 0) - COALESCE(r.Saldo, 0), 4) AS dif FROM (SELECT CUENTA, TC, substr(IDCOMPROBANTE, "
    "1, 4) AS s, substr(IDCOMPROBANTE, 5, 8) AS n, substr(IDCOMPROBANTE, 13, 1) AS l, Importe FROM V_MV_CPTE WHERE CUENTA IS "
    "NOT NULL AND IDCOMPLEMENTO = 0 AND COALESCE(anulada, 0) <> 1) v JOIN VE_CPTES_SALDOS_TODOS_UNEG r ON r.Cuenta = v.CUENTA AND "
    "r.TC = v.TC AND r.SUCURSAL = v.s AND r.NUMERO = v.n AND r.LETRA = v.l LEFT JOIN (SELECT TCO_ORIGEN AS TC, SUCURSAL_ORIGEN AS "
    "s, NUMERO_ORIGEN AS n, LETRA_ORIGEN AS l, SUM(IMPORTE) AS total FROM MV_APLICACION WHERE IMPORTE IS NOT NULL GROUP BY 1, 2, "
    "3, 4) a ON a.TC = v.TC AND a.s = v.s AND a.n = v.n AND a.l = v.l LEFT JOIN (SELECT TC, SUCURSAL AS s, NUMERO AS n, LETRA AS "
    "l, SUM(IMPORTE) AS total FROM MV_APLICACION WHERE IMPORTE IS NOT NULL AND TCO_ORIGEN IN ('FC', 'ND', 'TK', 'FP') GROUP BY "
    "1, 2, 3, 4) o ON o.TC = v.TC AND o.s = v.s AND o.n = v.n AND o.l = v.l) x, (SELECT MAX(COALESCE((SELECT MAX(CAST(NUMERO AS "
    "INTEGER)) FROM MV_ASIENTOS WHERE TC = 'SI' AND SUCURSAL = '0000'), 0), COALESCE((SELECT MAX(CAST(NUMERO AS INTEGER)) FROM "
    "MV_APLICACION WHERE TC = 'SI' AND SUCURSAL = '0000'), 0)) AS ultimo) b WHERE ABS(x.dif) > 0.0001";

// All three, inside the caller's transaction and before the recomputation.
void escribeAperturas(Connection& c, sqlite3* h, SchemaLoader::SaldosRecalculados& r) {
  aperturasDeStock(c, h, r);
  exec(c, h, QString::fromLatin1(kAperturaDeClientes));
  r.asientosApertura = sqlite3_changes(h);  // one line an account
  exec(c, h, QString::fromLatin1(kAperturaDeComprobantes));
  r.aplicacionesApertura = sqlite3_changes(h);
}

SchemaLoader::Avance& avance() {
  static SchemaLoader::Avance a;
  return a;
}

void informa(int hechos, int total, const QString& paso) {
  if (avance()) avance()(hechos, total, paso);
}

// The upgrade and the recomputation run on the file's own handle as long as a shop's years take:
// the layer's statement time-out, counted from its last statement, must not cut them short.
class SinTiempoLimite {
 public:
  // A connection already without a limit is left alone (a progress handler of its own stays).
  explicit SinTiempoLimite(Connection& c) : c_(c), antes_(c.CommandTimeout()) {
    if (antes_ != 0) c_.setCommandTimeout(0);
  }
  ~SinTiempoLimite() {
    if (antes_ != 0) c_.setCommandTimeout(antes_);
  }
  SinTiempoLimite(const SinTiempoLimite&) = delete;
  SinTiempoLimite& operator=(const SinTiempoLimite&) = delete;

 private:
  Connection& c_;
  int antes_;
};

// The openings of what no movement or entry explains, the embedded files' row statements (the
// balances recomputed among them), then the check, inside the caller's transaction.
void recalculaEnTransaccion(Connection& c, sqlite3* h, const QString& folder, SchemaLoader::SaldosRecalculados& r) {
  const bool saldos = tieneSaldos(h);
  QList<std::pair<QString, QString>> pasos;
  for (const QString& path : SchemaLoader::schemaFiles(folder, true)) {
    if (!soloEmbebido(path)) continue;
    for (const QString& batch : serverBatches(readFile(path)))
      if (!esCreacion(batch)) pasos.append({QFileInfo(path).fileName(), batch});
  }
  const int total = int(pasos.size()) + 2;
  informa(0, total, QStringLiteral("movimientos de apertura"));
  if (saldos) escribeAperturas(c, h, r);
  for (int i = 0; i < pasos.size(); ++i) {
    informa(i + 1, total, pasos[i].first);
    exec(c, h, pasos[i].second);
  }
  informa(total - 1, total, QStringLiteral("comprobación de los saldos"));
  if (!saldos) return informa(total, total, QString());
  const long long distintos = saldosDistintos(h);
  informa(total, total, QString());
  if (distintos != 0)
    failUpgrade(c, h, QStringLiteral("%1 saldos de stock, de clientes o de comprobantes no son la suma de sus movimientos")
                             .arg(distintos));
}

SchemaLoader::SaldosRecalculados& actualizacion() {
  static SchemaLoader::SaldosRecalculados a;
  return a;
}

}  // namespace

SchemaLoader::SaldosRecalculados SchemaLoader::ultimaActualizacion() { return actualizacion(); }

void SchemaLoader::setAvance(Avance a) { avance() = std::move(a); }

SchemaLoader::SaldosRecalculados SchemaLoader::recalculaSaldos(Connection& c, const QString& folder) {
  SaldosRecalculados r;
  if (!embedded(c) || c.transactionCount() > 0) return r;
  const SinTiempoLimite sinLimite(c);
  sqlite3* h = handleOf(c);
  exec(c, h, QStringLiteral("BEGIN IMMEDIATE"));
  const int antes = sqlite3_total_changes(h);
  recalculaEnTransaccion(c, h, folder, r);
  r.filas = sqlite3_total_changes(h) - antes;
  exec(c, h, QStringLiteral("COMMIT"));
  return r;
}

quint32 SchemaLoader::fingerprint(const QString& folder) {
  QCryptographicHash hash(QCryptographicHash::Sha1);
  for (const QString& path : schemaFiles(folder, true)) {
    hash.addData(QFileInfo(path).fileName().toUtf8());
    hash.addData(readFile(path).toUtf8());
  }
  // PRAGMA user_version holds a signed 32-bit number; 0 stays "never stamped".
  const QByteArray d = hash.result();
  const quint32 h = ((quint32(uchar(d[0])) << 24) | (quint32(uchar(d[1])) << 16) | (quint32(uchar(d[2])) << 8) | uchar(d[3])) &
                    0x7fffffffu;
  return h == 0 ? 1 : h;
}

void SchemaLoader::stamp(Connection& c, quint32 print) {
  if (!embedded(c)) return;
  sqlite3* h = handleOf(c);
  exec(c, h, QStringLiteral("PRAGMA user_version = %1").arg(print));
}

bool SchemaLoader::upgrade(Connection& c, const QString& folder, const QString& reference) {
  if (!embedded(c) || c.transactionCount() > 0) return false;
  sqlite3* h = handleOf(c);
  const quint32 print = fingerprint(folder);
  const QList<QStringList> version = rows(h, QStringLiteral("PRAGMA user_version"));
  if (!version.isEmpty() && version[0].value(0).toUInt() == print) return false;
  const SinTiempoLimite sinLimite(c);
  informa(0, 1, QStringLiteral("esquema"));

  // What today's schema makes, in a file of its own.
  QTemporaryDir dir;
  if (!dir.isValid()) failUpgrade(c, h, QStringLiteral("carpeta temporal"));
  QList<Objeto> nuevos;
  QHash<QString, QList<Columna>> columnasNuevas;
  {
    Connection ref;
    if (reference.isEmpty()) {
      ref.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + dir.filePath(QStringLiteral("esquema.db")) +
               QStringLiteral(";Create=Yes;"));
      applySchema(ref, folder);
    } else {
      ref.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + reference + u';');
    }
    sqlite3* r = handleOf(ref);
    nuevos = objetos(r);
    for (const Objeto& o : nuevos)
      if (o.type == QLatin1String("table")) columnasNuevas.insert(o.name.toUpper(), columnas(r, o.name));
    ref.Close();
  }
  QHash<QString, Objeto> viejos;
  for (const Objeto& o : objetos(h)) viejos.insert(o.type + u'|' + o.name.toUpper(), o);

  exec(c, h, QStringLiteral("PRAGMA foreign_keys = OFF"));
  exec(c, h, QStringLiteral("PRAGMA legacy_alter_table = ON"));
  exec(c, h, QStringLiteral("BEGIN IMMEDIATE"));
  QSet<QString> rehechas;
  for (const Objeto& n : nuevos) {
    if (n.type != QLatin1String("table")) continue;
    const auto v = viejos.constFind(n.type + u'|' + n.name.toUpper());
    if (v == viejos.cend()) {
      exec(c, h, n.sql);
      continue;
    }
    if (v->sql == n.sql) continue;
    const QList<Columna>& nuevas = columnasNuevas.value(n.name.toUpper());
    const QList<Columna> viejas = columnas(h, v->name);
    bool sobran = false;
    for (const Columna& col : viejas) sobran = sobran || !busca(nuevas, col.name);
    if (sobran) {
      completaTabla(c, h, n, nuevas, viejas);
    } else {
      informa(0, 1, QStringLiteral("tabla ") + n.name);
      rehaceTabla(c, h, n, nuevas, viejas);
      rehechas.insert(n.name.toUpper());
    }
  }
  // Views, indexes and triggers as today's schema writes them (a rebuilt table lost its own).
  for (const Objeto& n : nuevos) {
    if (n.type == QLatin1String("table")) continue;
    const auto v = viejos.constFind(n.type + u'|' + n.name.toUpper());
    const bool perdido = rehechas.contains(n.table.toUpper()) && n.type != QLatin1String("view");
    if (v != viejos.cend() && v->sql == n.sql && !perdido) continue;
    if (v != viejos.cend() && !perdido)
      exec(c, h, QStringLiteral("DROP %1 IF EXISTS %2").arg(n.type.toUpper(), quoted(v->name)));
    exec(c, h, n.sql);
  }
  // The embedded files' row statements bring the rows written before up (they are written to
  // be run again without harm): the balances recomputed from their movements among them, after
  // the openings that keep each balance the shop had, and checked.
  SaldosRecalculados saldos;
  recalculaEnTransaccion(c, h, folder, saldos);
  exec(c, h, QStringLiteral("PRAGMA user_version = %1").arg(print));
  exec(c, h, QStringLiteral("COMMIT"));
  actualizacion() = saldos;
  exec(c, h, QStringLiteral("PRAGMA legacy_alter_table = OFF"));
  exec(c, h, QStringLiteral("PRAGMA foreign_keys = ON"));
  static_cast<sqlite::SqliteEngine*>(c.engine())->invalidateSchemaCache();
  return true;
}

namespace {

// A converted statement read by the server SQL's scanner: its tokens, and the table a
// "CREATE TABLE t (" or "ALTER TABLE t ADD COLUMN" names (upper case, without its quotes, and
// where its name starts), empty for any other statement or a name with its database.
struct Leida {
  std::vector<tsql::Token> tokens;
  QString creada, alterada;
  int nombre = 0;
};

Leida lee(const QString& text) {
  Leida l;
  QString error;
  if (!tsql::tokenize(text, l.tokens, error)) return l;
  const std::vector<tsql::Token>& t = l.tokens;
  auto kw = [&](size_t i) { return i < t.size() ? t[i].kw : uint16_t(tsql::K_NONE); };
  if ((kw(0) != tsql::K_CREATE && kw(0) != tsql::K_ALTER) || kw(1) != tsql::K_TABLE) return l;
  size_t i = 2;
  if (kw(i) == tsql::K_IF && kw(i + 1) == tsql::K_NOT && kw(i + 2) == tsql::K_EXISTS) i += 3;
  if (i + 1 >= t.size()) return l;
  const tsql::TokType tipo = t[i].type;
  if (tipo != tsql::TokType::Word && tipo != tsql::TokType::Bracket && tipo != tsql::TokType::DQuote) return l;
  const QString tabla = tsql::nameOf(QStringView(text).mid(t[i].pos, t[i].len)).toUpper();
  l.nombre = t[i].pos;
  if (kw(0) == tsql::K_CREATE && t[i + 1].type == tsql::TokType::LParen) l.creada = tabla;
  if (kw(0) == tsql::K_ALTER && kw(i + 1) == tsql::K_ADD && kw(i + 2) == tsql::K_COLUMN) l.alterada = tabla;
  return l;
}

// An index, a view or a trigger: made on a table, it leaves the table's columns as they are.
bool haceSobreTabla(const Leida& l) {
  const auto& t = l.tokens;
  if (t.size() < 3 || t[0].kw != tsql::K_CREATE) return false;
  return t[1].kw == tsql::K_INDEX || t[1].kw == tsql::K_VIEW || t[1].kw == tsql::K_TRIGGER ||
         (t[1].kw == tsql::K_UNIQUE && t[2].kw == tsql::K_INDEX);
}

// The names a text holds (words, bracketed and quoted names), upper case.
QSet<QString> nombresDe(const QString& text) {
  QSet<QString> out;
  std::vector<tsql::Token> tokens;
  QString error;
  tsql::tokenize(text, tokens, error);
  for (const tsql::Token& t : tokens)
    if (t.type == tsql::TokType::Word || t.type == tsql::TokType::Bracket || t.type == tsql::TokType::DQuote)
      out.insert(tsql::nameOf(QStringView(text).mid(t.pos, t.len)).toUpper());
  return out;
}

struct Plegada {
  int paso = 0, sentencia = 0;        // its CREATE TABLE
  QList<QPair<int, int>> columnas;    // the ALTER TABLE ... ADD COLUMN that go into it
};

[[noreturn]] void fallaPliegue(Connection& c, sqlite3* h, const QString& archivo) {
  Errors errors;
  Error e;
  e.number = err::kGeneralFailure;
  e.description = QString::fromUtf8(sqlite3_errmsg(h));
  e.source = QStringLiteral("SchemaLoader");
  errors.add(e);
  sqlite3_exec(h, "DETACH DATABASE pliegue", nullptr, nullptr, nullptr);
  failFile(c, archivo, errors);
}

// A new database gets each table with the columns later files add to it (ALTER TABLE ... ADD
// COLUMN) already in its CREATE TABLE. SQLite reads the whole schema again after each added column,
// so the 790 of them statement by statement cost most of a new database, more with each one. The
// text a table gets is the one SQLite writes itself for the table and its added columns, worked
// out on a small attached database, so the file is the one the statements make one by one (the
// upgrade compares those texts). A table stops taking columns so at the first statement other than
// an index, view or trigger that names it (rows written, a column dropped): from there they are
// added as written.
void pliega(Connection& c, QList<Paso>& pasos) {
  QList<Plegada> plegadas;
  QHash<QString, int> abiertas;  // table -> plegadas
  QHash<QPair<int, int>, int> nombres;  // where each folded statement's table name starts
  auto cierraNombradas = [&](const QString& text) {
    if (abiertas.isEmpty()) return;
    for (const QString& n : nombresDe(text)) abiertas.remove(n);
  };
  for (int p = 0; p < pasos.size(); ++p) {
    const Paso& paso = pasos[p];
    if (paso.propio) {
      for (const QString& lote : paso.lotes) cierraNombradas(lote);
      continue;
    }
    for (int i = 0; i < paso.sentencias.size(); ++i) {
      const sqlite::Statement& st = paso.sentencias[i];
      if (st.kind != sqlite::Statement::Kind::Plain) continue;
      const Leida l = lee(st.text);
      if (!l.creada.isEmpty()) {
        abiertas.insert(l.creada, int(plegadas.size()));
        plegadas.append(Plegada{p, i, {}});
        nombres.insert({p, i}, l.nombre);
      } else if (!l.alterada.isEmpty() && abiertas.contains(l.alterada)) {
        plegadas[abiertas.value(l.alterada)].columnas.append({p, i});
        nombres.insert({p, i}, l.nombre);
      } else if (!haceSobreTabla(l)) {
        cierraNombradas(st.text);
      }
    }
  }

  sqlite3* h = handleOf(c);
  // The statement on the attached database: its table's name with that database's.
  auto enPliegue = [&](int p, int i) {
    const QString& text = pasos[p].sentencias[i].text;
    const int desde = nombres.value({p, i});
    return (text.left(desde) + QLatin1String("pliegue.") + text.mid(desde)).toUtf8();
  };
  if (sqlite3_exec(h, "ATTACH DATABASE ':memory:' AS pliegue", nullptr, nullptr, nullptr) != SQLITE_OK)
    fallaPliegue(c, h, pasos.value(0).nombre);
  for (const Plegada& t : plegadas) {
    if (t.columnas.isEmpty()) continue;
    const Paso& paso = pasos[t.paso];
    if (sqlite3_exec(h, enPliegue(t.paso, t.sentencia).constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
      fallaPliegue(c, h, paso.nombre);
    for (const auto& [p, i] : t.columnas)
      if (sqlite3_exec(h, enPliegue(p, i).constData(), nullptr, nullptr, nullptr) != SQLITE_OK) fallaPliegue(c, h, pasos[p].nombre);
    const QList<QStringList> texto =
        rows(h, QStringLiteral("SELECT sql, name FROM pliegue.sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"));
    if (texto.size() != 1) fallaPliegue(c, h, paso.nombre);
    if (sqlite3_exec(h, ("DROP TABLE pliegue." + quoted(texto[0][1])).toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
      fallaPliegue(c, h, paso.nombre);
    pasos[t.paso].reemplazos.insert(t.sentencia, texto[0][0]);
    for (const auto& [p, i] : t.columnas) pasos[p].omitidas.insert(i);
  }
  if (sqlite3_exec(h, "DETACH DATABASE pliegue", nullptr, nullptr, nullptr) != SQLITE_OK) fallaPliegue(c, h, pasos.value(0).nombre);
  static_cast<sqlite::SqliteEngine*>(c.engine())->invalidateSchemaCache();
}

bool sinObjetos(sqlite3* h) {
  const QList<QStringList> r = rows(h, QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE name NOT LIKE 'sqlite_%'"));
  return !r.isEmpty() && r[0].value(0) == QLatin1String("0");
}

}  // namespace

// An embedded database that holds nothing yet gets the columns later files add to a table
// (ALTER TABLE ... ADD COLUMN) in its CREATE TABLE, as SQLite would write them: the same file as
// statement by statement, in a fraction of the time.
void SchemaLoader::applySchema(Connection& c, const QString& folder) {
  const QStringList files = schemaFiles(folder, embedded(c));
  if (!embedded(c) || c.transactionCount() > 0 || !sinObjetos(handleOf(c))) {
    for (const QString& path : files) applySchemaText(c, readFile(path), QFileInfo(path).fileName());
  } else {
    QList<Paso> pasos;
    for (const QString& path : files) pasos << preparaPaso(c, readFile(path), QFileInfo(path).fileName());
    pliega(c, pasos);
    for (const Paso& p : pasos) aplicaPaso(c, p);
  }
  if (embedded(c)) stamp(c, fingerprint(folder));
}

void SchemaLoader::applyDemo(Connection& c, const QString& folder) {
  for (const QString& path : sqlFiles(folder))
    applyDemoText(c, readFile(path), QFileInfo(path).fileName());
}

void SchemaLoader::load(Connection& c, const QString& schemaFolder, const QString& demoFolder) {
  applySchema(c, schemaFolder);
  if (!demoFolder.isEmpty()) applyDemo(c, demoFolder);
}

}  // namespace db
