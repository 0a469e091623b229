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
  if (soloEmbebido(name)) {
    c.BeginTrans();
    for (const QString& batch : serverBatches(text))
      if (!batch.trimmed().isEmpty() && !c.tryExecuteBound(batch, {})) failFile(c, name, c.errors());
    c.CommitTrans();
    return;
  }
  const sqlite::Conversion conversion = sqlite::convertSchema(text);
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
  c.BeginTrans();
  for (const sqlite::Statement& st : conversion.statements) {
    if (st.kind != sqlite::Statement::Kind::Plain) continue;
    if (!c.tryExecuteBound(st.text, {})) failFile(c, name, c.errors());
  }
  c.CommitTrans();
}

void SchemaLoader::applyDemoText(Connection& c, const QString& text, const QString& name) {
  c.BeginTrans();
  if (!c.tryExecute(text)) failFile(c, name, c.errors());
  c.CommitTrans();
}

void SchemaLoader::applySchema(Connection& c, const QString& folder) {
  for (const QString& path : schemaFiles(folder, embedded(c)))
    applySchemaText(c, readFile(path), QFileInfo(path).fileName());
  if (embedded(c)) stamp(c, fingerprint(folder));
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

// The upgrade that first makes the embedded file keep its customers' balances from their entry
// lines: a balance an older program kept without entries (typed in, imported) would come out at
// what the entries say. What no entry explains is written first as the account's opening entry,
// of the shape the demo's opening balances have (type 'SI', "Saldo inicial", one line on the
// customer's account), dated the day before the account's oldest entry so that it opens what
// follows; an account without entries takes the upgrade's date. Each balance then stays the one
// the shop saw, and equals its entries.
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

const QString kTriggerDeClientes = QStringLiteral("trigger|MV_ASIENTOS_SALDO_CLIENTE_ALTA");

bool tieneSaldos(sqlite3* h) {
  return rows(h, QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' AND name IN ('STK_SALDOS_UNIDADES', "
                                "'STK_SERIES_Y_LOTES', 'V_MV_STOCK', 'VE_SALDOSCTA', 'MV_ASIENTOS', 'MA_CUENTAS', 'V_MV_CPTE', "
                                "'MV_APLICACION', 'VE_CPTES_SALDOS_TODOS_UNEG')"))
             .size() == 9;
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
  explicit SinTiempoLimite(Connection& c) : c_(c), antes_(c.CommandTimeout()) { c_.setCommandTimeout(0); }
  ~SinTiempoLimite() { c_.setCommandTimeout(antes_); }
  SinTiempoLimite(const SinTiempoLimite&) = delete;
  SinTiempoLimite& operator=(const SinTiempoLimite&) = delete;

 private:
  Connection& c_;
  int antes_;
};

// The embedded files' row statements (the balances recomputed among them), then the check,
// inside the caller's transaction.
void recalculaEnTransaccion(Connection& c, sqlite3* h, const QString& folder) {
  QList<std::pair<QString, QString>> pasos;
  for (const QString& path : SchemaLoader::schemaFiles(folder, true)) {
    if (!soloEmbebido(path)) continue;
    for (const QString& batch : serverBatches(readFile(path)))
      if (!esCreacion(batch)) pasos.append({QFileInfo(path).fileName(), batch});
  }
  const int total = int(pasos.size()) + 1;
  for (int i = 0; i < pasos.size(); ++i) {
    informa(i, total, pasos[i].first);
    exec(c, h, pasos[i].second);
  }
  informa(total - 1, total, QStringLiteral("comprobación de los saldos"));
  if (!tieneSaldos(h)) return informa(total, total, QString());
  const long long distintos = saldosDistintos(h);
  informa(total, total, QString());
  if (distintos != 0)
    failUpgrade(c, h, QStringLiteral("%1 saldos de stock, de clientes o de comprobantes no son la suma de sus movimientos")
                             .arg(distintos));
}

}  // namespace

void SchemaLoader::setAvance(Avance a) { avance() = std::move(a); }

int SchemaLoader::recalculaSaldos(Connection& c, const QString& folder) {
  if (!embedded(c) || c.transactionCount() > 0) return 0;
  const SinTiempoLimite sinLimite(c);
  sqlite3* h = handleOf(c);
  exec(c, h, QStringLiteral("BEGIN IMMEDIATE"));
  const int antes = sqlite3_total_changes(h);
  recalculaEnTransaccion(c, h, folder);
  const int cambios = sqlite3_total_changes(h) - antes;
  exec(c, h, QStringLiteral("COMMIT"));
  return cambios;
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
  bool aperturaDeClientes = !viejos.contains(kTriggerDeClientes) && viejos.contains(QStringLiteral("table|VE_SALDOSCTA")) &&
                            viejos.contains(QStringLiteral("table|MV_ASIENTOS")) && viejos.contains(QStringLiteral("table|MA_CUENTAS"));
  if (aperturaDeClientes) {
    aperturaDeClientes = false;
    for (const Objeto& n : nuevos) aperturaDeClientes = aperturaDeClientes || (n.type + u'|' + n.name.toUpper()) == kTriggerDeClientes;
  }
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
  // Before the triggers that move the customers' balances are made (the recomputation below
  // then finds each balance equal to its entries).
  if (aperturaDeClientes) exec(c, h, QString::fromLatin1(kAperturaDeClientes));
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
  // be run again without harm).
  // (the balances recomputed from their movements among them, and checked).
  recalculaEnTransaccion(c, h, folder);
  exec(c, h, QStringLiteral("PRAGMA user_version = %1").arg(print));
  exec(c, h, QStringLiteral("COMMIT"));
  exec(c, h, QStringLiteral("PRAGMA legacy_alter_table = OFF"));
  exec(c, h, QStringLiteral("PRAGMA foreign_keys = ON"));
  static_cast<sqlite::SqliteEngine*>(c.engine())->invalidateSchemaCache();
  return true;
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
