#include "platform/db/odbc/OdbcEngine.h"

#include "platform/db/odbc/OdbcBatch.h"
#include "platform/db/odbc/OdbcConnectionString.h"
#include "platform/db/odbc/OdbcTypes.h"
#include "platform/db/TSqlTokenizer.h"
#include "platform/db/Trace.h"

#include <QByteArray>
#include <QHash>
#include <QVector>
#include <algorithm>
#include <deque>
#include <sql.h>
#include <sqlext.h>

namespace db {

using odbc::DiagRecord;
using odbc::DriverKind;

namespace {

constexpr int kDefaultLoginTimeout = 15;
constexpr int kMaxDiagRecords = 1000;

SQLCHAR* sqlText(QByteArray& bytes) { return reinterpret_cast<SQLCHAR*>(bytes.data()); }

QList<DiagRecord> diagRecords(SQLSMALLINT type, SQLHANDLE handle) {
  QList<DiagRecord> out;
  if (handle == SQL_NULL_HANDLE) return out;
  QByteArray message(1024, '\0');
  for (SQLSMALLINT i = 1; i <= kMaxDiagRecords; ++i) {
    SQLCHAR state[6] = {0};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    SQLRETURN rc = SQLGetDiagRec(type, handle, i, state, &native, sqlText(message),
                                 static_cast<SQLSMALLINT>(message.size()), &length);
    if (rc == SQL_SUCCESS_WITH_INFO && length >= message.size()) {
      message.resize(length + 1);
      rc = SQLGetDiagRec(type, handle, i, state, &native, sqlText(message),
                         static_cast<SQLSMALLINT>(message.size()), &length);
    }
    if (!SQL_SUCCEEDED(rc)) break;
    DiagRecord r;
    r.sqlState = QString::fromLatin1(reinterpret_cast<const char*>(state));
    r.nativeError = native;
    r.message = QString::fromUtf8(message.constData(), std::min<qsizetype>(length, message.size() - 1));
    out.append(r);
  }
  return out;
}

bool sameRecords(const QList<DiagRecord>& a, const QList<DiagRecord>& b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i)
    if (a[i].sqlState != b[i].sqlState || a[i].nativeError != b[i].nativeError || a[i].message != b[i].message)
      return false;
  return true;
}

bool linkLost(const QList<DiagRecord>& records) {
  for (const DiagRecord& r : records)
    if (r.sqlState == QLatin1String("08S01") || r.sqlState == QLatin1String("08003") ||
        r.sqlState == QLatin1String("08007"))
      return true;
  return false;
}

// One statement handle, freed when it goes.
class Statement {
 public:
  Statement() = default;
  ~Statement() {
    if (h_ != SQL_NULL_HSTMT) SQLFreeHandle(SQL_HANDLE_STMT, h_);
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  SQLHSTMT* out() { return &h_; }
  SQLHSTMT get() const { return h_; }

 private:
  SQLHSTMT h_ = SQL_NULL_HSTMT;
};

SQLULEN isolationFor(int level) {
  switch (level) {
    case 256: return SQL_TXN_READ_UNCOMMITTED;
    case 4096: return SQL_TXN_READ_COMMITTED;
    case 65536: return SQL_TXN_REPEATABLE_READ;
    case 1048576: return SQL_TXN_SERIALIZABLE;
    default: return 0;  // unspecified: the server's own
  }
}

QString infoText(SQLHDBC dbc, SQLUSMALLINT what) {
  char buffer[512] = {0};
  SQLSMALLINT length = 0;
  if (!SQL_SUCCEEDED(SQLGetInfo(dbc, what, buffer, sizeof buffer, &length))) return {};
  return QString::fromUtf8(buffer);
}

// "dbo.[Table]" -> schema "dbo", table "Table".
void splitTableName(const QString& text, QString& schema, QString& table) {
  auto unquote = [](QString s) {
    s = s.trimmed();
    if (s.size() >= 2 && ((s.front() == QLatin1Char('[') && s.back() == QLatin1Char(']')) ||
                          (s.front() == QLatin1Char('"') && s.back() == QLatin1Char('"'))))
      s = s.mid(1, s.size() - 2);
    return s;
  };
  QString t = text.trimmed();
  qsizetype dot = -1;
  bool inBracket = false;
  for (qsizetype i = 0; i < t.size(); ++i) {
    if (t[i] == QLatin1Char('[')) inBracket = true;
    else if (t[i] == QLatin1Char(']')) inBracket = false;
    else if (t[i] == QLatin1Char('.') && !inBracket) dot = i;
  }
  if (dot < 0) {
    schema.clear();
    table = unquote(t);
  } else {
    const QString owner = t.left(dot);
    const qsizetype ownerDot = owner.lastIndexOf(QLatin1Char('.'));  // "db.owner.table"
    schema = unquote(ownerDot < 0 ? owner : owner.mid(ownerDot + 1));
    table = unquote(t.mid(dot + 1));
  }
}

}  // namespace

struct OdbcEngine::State {
  SQLHENV env = SQL_NULL_HENV;
  SQLHDBC dbc = SQL_NULL_HDBC;
  bool connected = false;
  DriverKind kind = DriverKind::Unknown;
  QString dbms;
  int commandTimeout = 30;
  int isolation = 4096;
  int loginTimeout = kDefaultLoginTimeout;
  int trackedTransactions = 0;

  // Columns and key of the tables result sets came from, for the recordsets' write-back;
  // forgotten when a text changes the schema.
  struct TableInfo {
    QStringList columns;
    QStringList key;
  };
  QHash<QString, TableInfo> tableInfos;

  void addDiagnostics(Errors& errors, SQLSMALLINT type, SQLHANDLE handle, const QList<DiagRecord>* given = nullptr) const {
    const QList<DiagRecord> records = given ? *given : diagRecords(type, handle);
    if (records.isEmpty()) {
      errors.add(odbc::ownError(err::kGeneralFailure, QStringLiteral("El controlador ODBC informó un error sin detalle.")));
      return;
    }
    for (const Error& e : odbc::mapDiagnostics(records, kind, connected)) errors.add(e);
  }

  bool allocate(Statement& st, Errors& errors) const {
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, dbc, st.out()))) {
      addDiagnostics(errors, SQL_HANDLE_DBC, dbc);
      return false;
    }
    // A driver that cannot limit the time is no failure.
    SQLSetStmtAttr(st.get(), SQL_ATTR_QUERY_TIMEOUT,
                   reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(std::max(0, commandTimeout))), 0);
    return true;
  }

  void applyIsolation() const {
    const SQLULEN v = isolationFor(isolation);
    if (v == 0 || dbc == SQL_NULL_HDBC) return;
    // Refused by some drivers (SQLite): the source's own level stays, and that is no error.
    SQLSetConnectAttr(dbc, SQL_ATTR_TXN_ISOLATION, reinterpret_cast<SQLPOINTER>(v), 0);
  }

  bool readText(SQLHSTMT h, SQLUSMALLINT col, SQLSMALLINT cType, QByteArray& out, bool& isNull) const;
  bool readResult(SQLHSTMT h, ExecResult& result, Errors& errors) const;
  bool drain(SQLHSTMT h, SQLRETURN rc, ExecResult& result, Errors& errors) const;
  bool run(const QString& sql, ExecResult& result, Errors& errors) const;
  // With `arguments` (one per parameter), an output argument is bound to a buffer of its size
  // and takes the value the server leaves there once every result has been read.
  bool runBound(const QString& sql, const QList<rt::Value>& parameters, ExecResult& result, Errors& errors,
                QList<ProcedureArgument>* arguments = nullptr) const;
  QStringList primaryKeyOf(const QString& schema, const QString& table, Errors& errors) const;
  bool columnsOf(const QString& table, QList<SchemaColumn>& out, Errors& errors) const;
  const TableInfo& tableInfo(const QString& table);
  void completeBase(ResultSet& rs, bool tableFromText);
};

// Reads a whole character or binary value, piece by piece.
bool OdbcEngine::State::readText(SQLHSTMT h, SQLUSMALLINT col, SQLSMALLINT cType, QByteArray& out, bool& isNull) const {
  out.clear();
  isNull = false;
  char buffer[8192];
  const bool binary = cType == SQL_C_BINARY;
  const SQLLEN room = binary ? SQLLEN(sizeof buffer) : SQLLEN(sizeof buffer) - 1;  // texts end in NUL
  for (;;) {
    SQLLEN indicator = 0;
    const SQLRETURN rc = SQLGetData(h, col, cType, buffer, sizeof buffer, &indicator);
    if (rc == SQL_NO_DATA) break;
    if (!SQL_SUCCEEDED(rc)) return false;
    if (indicator == SQL_NULL_DATA) {
      isNull = true;
      return true;
    }
    const bool more = rc == SQL_SUCCESS_WITH_INFO && (indicator == SQL_NO_TOTAL || indicator > room);
    // A driver that converts code pages may stop a piece short of the end of a character.
    const SQLLEN got = !more ? std::min(indicator, room) : binary ? room : SQLLEN(qstrnlen(buffer, room));
    out.append(buffer, got);
    if (!more || got == 0) break;
  }
  return true;
}

bool OdbcEngine::State::readResult(SQLHSTMT h, ExecResult& result, Errors& errors) const {
  SQLSMALLINT columnCount = 0;
  if (!SQL_SUCCEEDED(SQLNumResultCols(h, &columnCount))) {
    addDiagnostics(errors, SQL_HANDLE_STMT, h);
    return false;
  }
  if (columnCount <= 0) {
    SQLLEN count = -1;
    if (SQL_SUCCEEDED(SQLRowCount(h, &count)) && count > 0) result.rowsAffected += static_cast<long>(count);
    return true;
  }

  ResultSet rs;
  QVector<odbc::ValueClass> classes;
  QString commonTable;
  bool oneTable = true;
  for (SQLUSMALLINT i = 1; i <= static_cast<SQLUSMALLINT>(columnCount); ++i) {
    QByteArray name(512, '\0');
    SQLSMALLINT nameLength = 0, dataType = 0, digits = 0, nullable = 0;
    SQLULEN size = 0;
    SQLRETURN rc = SQLDescribeCol(h, i, sqlText(name), static_cast<SQLSMALLINT>(name.size()), &nameLength, &dataType,
                                  &size, &digits, &nullable);
    if (rc == SQL_SUCCESS_WITH_INFO && nameLength >= name.size()) {
      name.resize(nameLength + 1);
      rc = SQLDescribeCol(h, i, sqlText(name), static_cast<SQLSMALLINT>(name.size()), &nameLength, &dataType, &size,
                          &digits, &nullable);
    }
    if (!SQL_SUCCEEDED(rc)) {
      addDiagnostics(errors, SQL_HANDLE_STMT, h);
      return false;
    }
    auto attribute = [&](SQLUSMALLINT field) {
      char buffer[512] = {0};
      SQLSMALLINT length = 0;
      if (!SQL_SUCCEEDED(SQLColAttribute(h, i, field, buffer, sizeof buffer, &length, nullptr))) return QString();
      return QString::fromUtf8(buffer);
    };
    odbc::SqlColumnFacts facts;
    facts.sqlType = dataType;
    facts.columnSize = static_cast<qint64>(std::min<SQLULEN>(size, SQLULEN(1) << 40));
    facts.decimalDigits = digits;
    facts.typeName = attribute(SQL_DESC_TYPE_NAME);
    const odbc::FieldFacts f = odbc::fieldFacts(facts, kind);

    Column c;
    c.name = QString::fromUtf8(name.constData(), std::min<qsizetype>(nameLength, name.size() - 1));
    c.declaredType = f.declaredType;
    c.type = f.type;
    c.definedSize = f.definedSize;
    c.baseTable = attribute(SQL_DESC_BASE_TABLE_NAME);
    c.baseColumn = attribute(SQL_DESC_BASE_COLUMN_NAME);
    if (!c.baseTable.isEmpty()) {
      if (commonTable.isEmpty()) commonTable = c.baseTable;
      else if (commonTable.compare(c.baseTable, Qt::CaseInsensitive) != 0) oneTable = false;
    }
    rs.columns.append(c);
    classes.append(odbc::valueClassOf(c.type));
  }
  if (oneTable) rs.baseTable = commonTable;

  // The SQLite driver keeps every value as text whatever the column says; reading texts and
  // taking them as the column's type keeps what SQLite holds when it is not of that type.
  const bool asText = kind == DriverKind::SQLite;
  bool ok = true;
  for (;;) {
    const SQLRETURN rc = SQLFetch(h);
    if (rc == SQL_NO_DATA) break;
    if (!SQL_SUCCEEDED(rc)) {
      addDiagnostics(errors, SQL_HANDLE_STMT, h);
      ok = false;
      break;
    }
    QVector<rt::Value> row;
    row.reserve(columnCount);
    bool rowOk = true;
    for (SQLUSMALLINT i = 1; i <= static_cast<SQLUSMALLINT>(columnCount) && rowOk; ++i) {
      const odbc::ValueClass vc = classes[i - 1];
      const int fieldType = rs.columns[i - 1].type;
      SQLLEN indicator = 0;
      SQLRETURN g = SQL_SUCCESS;
      rt::Value v;
      if (vc == odbc::ValueClass::Binary) {
        QByteArray bytes;
        bool isNull = false;
        if (!readText(h, i, SQL_C_BINARY, bytes, isNull)) { rowOk = false; break; }
        v = isNull ? rt::Value::null() : rt::Value(bytes);
      } else if (!asText && vc == odbc::ValueClass::Integer) {
        SQLBIGINT n = 0;
        g = SQLGetData(h, i, SQL_C_SBIGINT, &n, sizeof n, &indicator);
        v = indicator == SQL_NULL_DATA ? rt::Value::null() : odbc::integerValue(n, fieldType);
      } else if (!asText && vc == odbc::ValueClass::Boolean) {
        SQLBIGINT n = 0;
        g = SQLGetData(h, i, SQL_C_SBIGINT, &n, sizeof n, &indicator);
        v = indicator == SQL_NULL_DATA ? rt::Value::null() : rt::Value(n != 0);
      } else if (!asText && vc == odbc::ValueClass::Double) {
        double d = 0;
        g = SQLGetData(h, i, SQL_C_DOUBLE, &d, sizeof d, &indicator);
        v = indicator == SQL_NULL_DATA ? rt::Value::null() : rt::Value(d);
      } else if (!asText && (vc == odbc::ValueClass::Timestamp || vc == odbc::ValueClass::Date)) {
        SQL_TIMESTAMP_STRUCT ts{};
        g = SQLGetData(h, i, SQL_C_TYPE_TIMESTAMP, &ts, sizeof ts, &indicator);
        if (indicator == SQL_NULL_DATA) {
          v = rt::Value::null();
        } else {
          const QDateTime dt(QDate(ts.year, ts.month, ts.day),
                             QTime(ts.hour, ts.minute, ts.second, static_cast<int>(ts.fraction / 1000000)));
          v = rt::Value(dt);
        }
      } else {
        QByteArray bytes;
        bool isNull = false;
        if (!readText(h, i, SQL_C_CHAR, bytes, isNull)) { rowOk = false; break; }
        if (isNull) v = rt::Value::null();
        else if (vc == odbc::ValueClass::Text) v = rt::Value(QString::fromUtf8(bytes));
        else v = odbc::valueFromText(QString::fromUtf8(bytes), fieldType);
      }
      if (!SQL_SUCCEEDED(g)) { rowOk = false; break; }
      row.append(v);
    }
    if (!rowOk) {
      addDiagnostics(errors, SQL_HANDLE_STMT, h);
      ok = false;
      break;
    }
    rs.rows.append(row);
  }
  result.resultSets.append(rs);
  return ok;
}

// Reads every result an execution gives, the failing ones included (a server goes on with the
// rest of a batch after a failed statement).
bool OdbcEngine::State::drain(SQLHSTMT h, SQLRETURN rc, ExecResult& result, Errors& errors) const {
  bool ok = true;
  bool first = true;
  QList<DiagRecord> lastFailure;
  int repeats = 0;  // the same failure over and over: a driver that makes no progress
  for (;;) {
    if (rc == SQL_ERROR) {
      const QList<DiagRecord> records = diagRecords(SQL_HANDLE_STMT, h);
      repeats = !lastFailure.isEmpty() && sameRecords(records, lastFailure) ? repeats + 1 : 0;
      if (repeats >= 100) break;
      addDiagnostics(errors, SQL_HANDLE_STMT, h, &records);
      ok = false;
      lastFailure = records;
      if (records.isEmpty() || linkLost(records)) break;
    } else if (rc == SQL_INVALID_HANDLE || rc == SQL_NEED_DATA || rc == SQL_STILL_EXECUTING) {
      errors.add(odbc::ownError(err::kGeneralFailure,
                                QStringLiteral("El controlador ODBC devolvió un estado inesperado (%1).").arg(rc)));
      return false;
    } else if (SQL_SUCCEEDED(rc)) {
      lastFailure.clear();
      repeats = 0;
      if (!readResult(h, result, errors)) ok = false;
    } else if (rc == SQL_NO_DATA && !first) {
      break;
    }
    // SQL_NO_DATA from the execution itself: a change that touched no rows.
    first = false;
    rc = SQLMoreResults(h);
    if (rc == SQL_NO_DATA) break;
  }
  return ok;
}

// Runs one text (a whole batch on servers that take batches) and reads every result it gives.
bool OdbcEngine::State::run(const QString& sql, ExecResult& result, Errors& errors) const {
  Statement st;
  if (!allocate(st, errors)) return false;
  QByteArray bytes = sql.toUtf8();
  const SQLRETURN rc = SQLExecDirect(st.get(), sqlText(bytes), static_cast<SQLINTEGER>(bytes.size()));
  return drain(st.get(), rc, result, errors);
}

// One statement with "?" markers bound, in order, to the values.
bool OdbcEngine::State::runBound(const QString& sql, const QList<rt::Value>& parameters, ExecResult& result,
                                 Errors& errors, QList<ProcedureArgument>* arguments) const {
  Statement st;
  if (!allocate(st, errors)) return false;
  QByteArray bytes = sql.toUtf8();
  if (!SQL_SUCCEEDED(SQLPrepare(st.get(), sqlText(bytes), static_cast<SQLINTEGER>(bytes.size())))) {
    addDiagnostics(errors, SQL_HANDLE_STMT, st.get());
    return false;
  }
  // The buffers must stay where they are until the statement has run.
  struct Buffer {
    QByteArray data;
    SQLLEN indicator = 0;
    SQLBIGINT integer = 0;
    double real = 0;
    unsigned char bit = 0;
    SQL_TIMESTAMP_STRUCT timestamp{};
  };
  std::deque<Buffer> buffers;
  constexpr SQLLEN kShortLimit = 8000;  // longer values go as long data types
  for (qsizetype i = 0; i < parameters.size(); ++i) {
    const rt::Value& v = parameters[i];
    Buffer& b = buffers.emplace_back();
    if (arguments && i < arguments->size() && arguments->at(i).output) {
      const ProcedureArgument& a = arguments->at(i);
      // Room for `size` characters in UTF-8 and the terminator; an input-output value starts there.
      const SQLULEN chars = static_cast<SQLULEN>(a.size > 0 ? a.size : 4000);
      QByteArray inicial = a.input && v.isText() ? v.textValue().toUtf8() : QByteArray();
      b.data = QByteArray(static_cast<qsizetype>(chars * 4 + 1), '\0');
      const qsizetype n = std::min<qsizetype>(inicial.size(), b.data.size() - 1);
      std::copy(inicial.constData(), inicial.constData() + n, b.data.data());
      b.indicator = a.input && !v.isNull() && !v.isEmpty() ? static_cast<SQLLEN>(n) : SQL_NULL_DATA;
      if (!SQL_SUCCEEDED(SQLBindParameter(st.get(), static_cast<SQLUSMALLINT>(i + 1),
                                          a.input ? SQL_PARAM_INPUT_OUTPUT : SQL_PARAM_OUTPUT, SQL_C_CHAR, SQL_VARCHAR,
                                          chars, 0, b.data.data(), static_cast<SQLLEN>(b.data.size()), &b.indicator))) {
        addDiagnostics(errors, SQL_HANDLE_STMT, st.get());
        return false;
      }
      continue;
    }
    SQLSMALLINT cType = SQL_C_CHAR, sqlType = SQL_VARCHAR, digits = 0;
    SQLULEN size = 1;
    SQLPOINTER data = nullptr;
    SQLLEN length = 0;
    switch (v.kind()) {
      case rt::Value::Kind::Empty:
      case rt::Value::Kind::Null:
        b.indicator = SQL_NULL_DATA;
        b.data = QByteArray(1, '\0');
        data = b.data.data();
        break;
      case rt::Value::Kind::Boolean:
        b.bit = v.boolValue() ? 1 : 0;
        cType = SQL_C_BIT;
        sqlType = SQL_BIT;
        data = &b.bit;
        break;
      case rt::Value::Kind::Integer:
      case rt::Value::Kind::Long:
      case rt::Value::Kind::LongLong:
        b.integer = v.intValue();
        cType = SQL_C_SBIGINT;
        sqlType = v.kind() == rt::Value::Kind::LongLong ? SQL_BIGINT : SQL_INTEGER;
        size = v.kind() == rt::Value::Kind::LongLong ? 19 : 10;
        data = &b.integer;
        break;
      case rt::Value::Kind::Double:
        b.real = v.doubleValue();
        cType = SQL_C_DOUBLE;
        sqlType = SQL_DOUBLE;
        size = 15;
        data = &b.real;
        break;
      case rt::Value::Kind::Currency:
        b.data = v.moneyValue().toPlainString().toLatin1();
        b.indicator = b.data.size();
        sqlType = SQL_DECIMAL;
        size = 19;
        digits = 4;
        data = b.data.data();
        length = b.data.size();
        break;
      case rt::Value::Kind::Date: {
        const QDateTime& d = v.dateValue();
        b.timestamp.year = static_cast<SQLSMALLINT>(d.date().year());
        b.timestamp.month = static_cast<SQLUSMALLINT>(d.date().month());
        b.timestamp.day = static_cast<SQLUSMALLINT>(d.date().day());
        b.timestamp.hour = static_cast<SQLUSMALLINT>(d.time().hour());
        b.timestamp.minute = static_cast<SQLUSMALLINT>(d.time().minute());
        b.timestamp.second = static_cast<SQLUSMALLINT>(d.time().second());
        b.timestamp.fraction = static_cast<SQLUINTEGER>(d.time().msec()) * 1000000u;
        cType = SQL_C_TYPE_TIMESTAMP;
        sqlType = SQL_TYPE_TIMESTAMP;
        size = 23;
        digits = 3;
        data = &b.timestamp;
        break;
      }
      case rt::Value::Kind::Text:
        b.data = v.textValue().toUtf8();
        b.indicator = b.data.size();
        sqlType = b.indicator > kShortLimit ? SQL_LONGVARCHAR : SQL_VARCHAR;
        size = std::max<SQLULEN>(1, b.data.size());
        b.data.append('\0');
        data = b.data.data();
        length = b.data.size();
        break;
      case rt::Value::Kind::Bytes:
        b.data = v.bytesValue();
        b.indicator = b.data.size();
        cType = SQL_C_BINARY;
        sqlType = b.indicator > kShortLimit ? SQL_LONGVARBINARY : SQL_VARBINARY;
        size = std::max<SQLULEN>(1, b.data.size());
        if (b.data.isEmpty()) b.data = QByteArray(1, '\0');
        data = b.data.data();
        length = b.data.size();
        break;
    }
    if (!SQL_SUCCEEDED(SQLBindParameter(st.get(), static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT, cType, sqlType,
                                        size, digits, data, length, &b.indicator))) {
      addDiagnostics(errors, SQL_HANDLE_STMT, st.get());
      return false;
    }
  }
  const SQLRETURN rc = SQLExecute(st.get());
  const bool ok = drain(st.get(), rc, result, errors);
  if (ok && arguments) {
    // Output values are there only after the last result.
    for (qsizetype i = 0; i < arguments->size() && i < qsizetype(buffers.size()); ++i) {
      ProcedureArgument& a = (*arguments)[i];
      if (!a.output) continue;
      const Buffer& b = buffers[size_t(i)];
      if (b.indicator == SQL_NULL_DATA || b.indicator < 0) {
        a.value = rt::Value::null();
        continue;
      }
      const qsizetype n = std::min<qsizetype>(b.indicator, b.data.size() - 1);
      QString texto = QString::fromUtf8(b.data.constData(), n);
      if (a.size > 0 && texto.size() > a.size) texto = texto.left(a.size);
      a.value = rt::Value(texto);
    }
  }
  return ok;
}

QStringList OdbcEngine::State::primaryKeyOf(const QString& schema, const QString& table, Errors& errors) const {
  if (kind == DriverKind::SQLite) {
    // The driver numbers the key columns in table order; SQLite itself knows the key's order.
    QString quoted = table;
    quoted.remove(QChar(0));
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    ExecResult r;
    if (!run(QStringLiteral("PRAGMA table_info(\"%1\")").arg(quoted), r, errors) || r.resultSets.isEmpty()) return {};
    QList<QPair<qint64, QString>> keyed;
    for (const QVector<rt::Value>& row : r.resultSets.first().rows) {
      if (row.size() < 6 || !row[1].isText()) continue;
      const rt::Value& pk = row[5];
      const qint64 n = pk.isNumeric() ? pk.intValue() : pk.isText() ? pk.textValue().toLongLong() : 0;
      if (n > 0) keyed.append({n, row[1].textValue()});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList names;
    for (const auto& k : keyed) names << k.second;
    return names;
  }
  Statement st;
  if (!allocate(st, errors)) return {};
  QByteArray schemaBytes = schema.toUtf8();
  QByteArray tableBytes = table.toUtf8();
  if (!SQL_SUCCEEDED(SQLPrimaryKeys(st.get(), nullptr, 0, schema.isEmpty() ? nullptr : sqlText(schemaBytes),
                                    schema.isEmpty() ? 0 : static_cast<SQLSMALLINT>(schemaBytes.size()),
                                    sqlText(tableBytes), static_cast<SQLSMALLINT>(tableBytes.size())))) {
    addDiagnostics(errors, SQL_HANDLE_STMT, st.get());
    return {};
  }
  ExecResult r;
  if (!readResult(st.get(), r, errors) || r.resultSets.isEmpty()) return {};
  QList<QPair<qint64, QString>> keyed;
  for (const QVector<rt::Value>& row : r.resultSets.first().rows) {
    if (row.size() < 5 || !row[3].isText()) continue;
    const rt::Value& seq = row[4];
    const qint64 n = seq.isNumeric() ? seq.intValue() : seq.isText() ? seq.textValue().toLongLong() : 0;
    keyed.append({n, row[3].textValue()});
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  QStringList names;
  for (const auto& k : keyed) names << k.second;
  return names;
}

const OdbcEngine::State::TableInfo& OdbcEngine::State::tableInfo(const QString& table) {
  const QString key = table.toLower();
  auto it = tableInfos.constFind(key);
  if (it != tableInfos.constEnd()) return *it;
  TableInfo info;
  Errors ignored;  // a table the catalogue does not know leaves the rows read-only
  QList<SchemaColumn> cols;
  if (columnsOf(table, cols, ignored))
    for (const SchemaColumn& c : cols) info.columns << c.name;
  QString schema, bare;
  splitTableName(table, schema, bare);
  if (!info.columns.isEmpty()) info.key = primaryKeyOf(schema, bare, ignored);
  return *tableInfos.insert(key, info);
}

// The table columns behind a result set's fields, and which of them make the key: what a
// recordset needs to write rows back.
void OdbcEngine::State::completeBase(ResultSet& rs, bool tableFromText) {
  if (rs.baseTable.isEmpty()) return;
  const TableInfo& info = tableInfo(rs.baseTable);
  for (Column& c : rs.columns) {
    QString candidate;
    if (!c.baseTable.isEmpty()) {
      // The driver's own word, when it names this table (an alias may stand as the column).
      if (c.baseTable.compare(rs.baseTable, Qt::CaseInsensitive) == 0) candidate = c.baseColumn;
    } else if (tableFromText) {
      candidate = c.baseColumn.isEmpty() ? c.name : c.baseColumn;
    }
    QString found;
    for (const QString& name : info.columns)
      if (name.compare(candidate, Qt::CaseInsensitive) == 0) { found = name; break; }
    c.baseColumn = found;
    c.baseTable = found.isEmpty() ? QString() : rs.baseTable;
    c.keyColumn = !found.isEmpty() && info.key.contains(found, Qt::CaseInsensitive);
  }
}

OdbcEngine::OdbcEngine() : d_(std::make_unique<State>()) {}

OdbcEngine::~OdbcEngine() { close(); }

QString OdbcEngine::name() const { return QStringLiteral("ODBC"); }

bool OdbcEngine::open(const ConnectOptions& options, Errors& errors) {
  if (d_->connected) {
    errors.add(odbc::ownError(err::kObjectOpen,
                              QStringLiteral("No se permite realizar la operación si el objeto está abierto.")));
    return false;
  }
  close();
  const odbc::OdbcConnectionText target = odbc::translateConnectionString(options.connectionString);
  if (!target.ok) {
    errors.add(odbc::ownError(err::kGeneralFailure, target.error, QStringLiteral("IM002")));
    return false;
  }

  if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &d_->env))) {
    d_->env = SQL_NULL_HENV;
    errors.add(odbc::ownError(err::kGeneralFailure, QStringLiteral("No se pudo iniciar el administrador ODBC.")));
    return false;
  }
  SQLSetEnvAttr(d_->env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
  if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, d_->env, &d_->dbc))) {
    d_->dbc = SQL_NULL_HDBC;
    d_->addDiagnostics(errors, SQL_HANDLE_ENV, d_->env);
    close();
    return false;
  }
  const int loginSeconds = target.loginTimeoutSeconds >= 0 ? target.loginTimeoutSeconds : d_->loginTimeout;
  SQLSetConnectAttr(d_->dbc, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(loginSeconds)), 0);

  d_->kind = target.kind == odbc::ServerKind::SqlServer ? DriverKind::SqlServer
             : target.kind == odbc::ServerKind::Oracle  ? DriverKind::Oracle
                                                        : DriverKind::Unknown;
  QByteArray text = target.text.toUtf8();
  const SQLRETURN rc = SQLDriverConnect(d_->dbc, nullptr, sqlText(text), static_cast<SQLSMALLINT>(text.size()), nullptr,
                                        0, nullptr, SQL_DRIVER_NOPROMPT);
  text.fill('\0');  // the password does not linger
  if (!SQL_SUCCEEDED(rc)) {
    d_->addDiagnostics(errors, SQL_HANDLE_DBC, d_->dbc);
    close();
    return false;
  }
  d_->connected = true;

  d_->dbms = infoText(d_->dbc, SQL_DBMS_NAME);
  const QString driver = infoText(d_->dbc, SQL_DRIVER_NAME).toLower();
  if (d_->kind == DriverKind::Unknown) {
    if (d_->dbms.contains(QLatin1String("SQLite"), Qt::CaseInsensitive) || driver.contains(QLatin1String("sqlite")))
      d_->kind = DriverKind::SQLite;
    else if (d_->dbms.contains(QLatin1String("SQL Server"), Qt::CaseInsensitive) ||
             driver.contains(QLatin1String("tdsodbc")) || driver.contains(QLatin1String("msodbcsql")))
      d_->kind = DriverKind::SqlServer;
    else if (d_->dbms.contains(QLatin1String("Oracle"), Qt::CaseInsensitive) || driver.contains(QLatin1String("sqora")))
      d_->kind = DriverKind::Oracle;
  }
  if (d_->kind == DriverKind::SQLite) {
    // SQLite checks references only when asked, per connection; the server always does.
    ExecResult ignored;
    if (!d_->run(QStringLiteral("PRAGMA foreign_keys = ON"), ignored, errors)) {
      close();
      return false;
    }
  }
  d_->commandTimeout = options.commandTimeoutSeconds;
  d_->isolation = options.isolationLevel;
  d_->applyIsolation();
  d_->trackedTransactions = 0;

  if (!options.defaultDatabase.trimmed().isEmpty() && !setDefaultDatabase(options.defaultDatabase, errors)) {
    close();
    return false;
  }
  return true;
}

void OdbcEngine::close() {
  if (d_->dbc != SQL_NULL_HDBC) {
    if (d_->connected) SQLDisconnect(d_->dbc);
    SQLFreeHandle(SQL_HANDLE_DBC, d_->dbc);
    d_->dbc = SQL_NULL_HDBC;
  }
  if (d_->env != SQL_NULL_HENV) {
    SQLFreeHandle(SQL_HANDLE_ENV, d_->env);
    d_->env = SQL_NULL_HENV;
  }
  d_->connected = false;
  d_->trackedTransactions = 0;
  d_->tableInfos.clear();
}

bool OdbcEngine::isOpen() const { return d_->connected; }

bool OdbcEngine::isAlive() {
  if (!d_->connected) return false;
  SQLUINTEGER dead = SQL_CD_FALSE;
  if (SQL_SUCCEEDED(SQLGetConnectAttr(d_->dbc, SQL_ATTR_CONNECTION_DEAD, &dead, 0, nullptr)))
    return dead != SQL_CD_TRUE;
  return true;  // the driver cannot tell: the next statement will
}

bool OdbcEngine::execute(const QString& text, ExecResult& result, Errors& errors) {
  if (!d_->connected) {
    errors.add(odbc::closedConnectionError());
    return false;
  }
  const int before = errors.Count();
  const QStringList pieces = odbc::splitStatements(text);
  const bool oneByOne = d_->kind == DriverKind::SQLite;  // the driver takes one statement per call
  const bool track = d_->kind != DriverKind::SqlServer;  // the server counts its own
  const bool tracing = trace::enabled();
  const qsizetype setsBefore = result.resultSets.size();

  auto note = [&](const QString& statement) {
    switch (odbc::transactionStatementOf(statement)) {
      case odbc::TransactionStatement::Begin: ++d_->trackedTransactions; break;
      case odbc::TransactionStatement::Commit: d_->trackedTransactions = std::max(0, d_->trackedTransactions - 1); break;
      case odbc::TransactionStatement::Rollback: d_->trackedTransactions = 0; break;
      default: break;  // no change to the level
    }
  };

  if (oneByOne) {
    for (const QString& statement : pieces) {
      if (tracing) result.sentTexts << statement;
      if (!d_->run(statement, result, errors)) break;  // the rest of the batch does not run
      if (track) note(statement);
    }
  } else if (!text.trimmed().isEmpty()) {
    if (tracing) result.sentTexts << text;
    const bool ok = d_->run(text, result, errors);
    if (ok && track)
      for (const QString& statement : pieces) note(statement);
  }

  if (tsql::touchesSchema(text)) d_->tableInfos.clear();

  // Drivers that do not name the base table: the one table a plain SELECT reads.
  bool tableFromText = false;
  if (pieces.size() == 1 && result.resultSets.size() == setsBefore + 1 && result.resultSets.last().baseTable.isEmpty()) {
    result.resultSets.last().baseTable = odbc::singleTableOf(pieces.first());
    tableFromText = true;
  }
  for (qsizetype i = setsBefore; i < result.resultSets.size(); ++i)
    d_->completeBase(result.resultSets[i], tableFromText && i == result.resultSets.size() - 1);
  return errors.Count() == before;
}

bool OdbcEngine::executeBound(const QString& text, const QList<rt::Value>& parameters, ExecResult& result,
                              Errors& errors) {
  if (!d_->connected) {
    errors.add(odbc::closedConnectionError());
    return false;
  }
  const int before = errors.Count();
  if (trace::enabled()) result.sentTexts << text;
  d_->runBound(text, parameters, result, errors);
  return errors.Count() == before;
}

bool OdbcEngine::callProcedureWithOutputs(const QString& name, QList<ProcedureArgument>& arguments, ExecResult& result,
                                          Errors& errors) {
  if (!d_->connected) {
    errors.add(odbc::closedConnectionError());
    return false;
  }
  QString call;
  if (!procedureCallText(name, arguments.size(), this->name(), call, errors)) return false;
  QList<rt::Value> values;
  for (const ProcedureArgument& a : arguments) values << (a.input ? a.value : rt::Value::null());
  const int before = errors.Count();
  if (trace::enabled()) result.sentTexts << call;
  d_->runBound(call, values, result, errors, &arguments);
  return errors.Count() == before;
}

int64_t OdbcEngine::lastInsertId() {
  if (!d_->connected) return 0;
  QString query;
  if (d_->kind == DriverKind::SqlServer) query = QStringLiteral("SELECT @@IDENTITY");
  else if (d_->kind == DriverKind::SQLite) query = QStringLiteral("SELECT last_insert_rowid()");
  else return 0;
  ExecResult r;
  Errors ignored;
  if (!d_->run(query, r, ignored) || r.resultSets.isEmpty() || r.resultSets.first().rows.isEmpty() ||
      r.resultSets.first().rows.first().isEmpty())
    return 0;
  const rt::Value& v = r.resultSets.first().rows.first().first();
  if (v.kind() == rt::Value::Kind::Double) return static_cast<int64_t>(v.doubleValue());
  if (v.isNumeric()) return v.intValue();
  if (v.isText()) return v.textValue().toLongLong();
  return 0;
}

QString OdbcEngine::unchangedCondition(const QString& quotedColumn, int fieldType, const rt::Value& original,
                                       QList<rt::Value>& parameters) {
  if (d_->kind == DriverKind::SQLite) {
    // SQLite keeps amounts as REAL and dates in more than one text form: compared by meaning.
    if (original.kind() == rt::Value::Kind::Currency) {
      parameters.append(original);
      return QStringLiteral("ROUND(%1, 4) = ROUND(?, 4)").arg(quotedColumn);
    }
    if (original.isDate()) {
      parameters.append(original);
      return QStringLiteral("julianday(%1) = julianday(?)").arg(quotedColumn);
    }
  }
  return Engine::unchangedCondition(quotedColumn, fieldType, original, parameters);
}

// Oracle has no transaction statement: a transaction is the time autocommit is off.
bool OdbcEngine::transactionsByCall() const { return d_->kind == DriverKind::Oracle; }

bool OdbcEngine::beginTransaction(Errors& errors) {
  if (!transactionsByCall()) return Engine::beginTransaction(errors);
  if (!d_->connected) {
    errors.add(odbc::closedConnectionError());
    return false;
  }
  if (d_->trackedTransactions == 0 &&
      !SQL_SUCCEEDED(SQLSetConnectAttr(d_->dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0))) {
    d_->addDiagnostics(errors, SQL_HANDLE_DBC, d_->dbc);
    return false;
  }
  ++d_->trackedTransactions;
  return true;
}

bool OdbcEngine::endTransaction(bool commit, Errors& errors) {
  if (!transactionsByCall()) return Engine::endTransaction(commit, errors);
  if (!d_->connected) {
    errors.add(odbc::closedConnectionError());
    return false;
  }
  if (d_->trackedTransactions == 0) {
    errors.add(odbc::ownError(err::kGeneralFailure, commit ? QStringLiteral("COMMIT sin transacción abierta.")
                                                           : QStringLiteral("ROLLBACK sin transacción abierta.")));
    return false;
  }
  // Nested begins share the one transaction: only the outer commit ends it; a rollback ends all.
  if (commit && d_->trackedTransactions > 1) {
    --d_->trackedTransactions;
    return true;
  }
  const SQLRETURN rc = SQLEndTran(SQL_HANDLE_DBC, d_->dbc, commit ? SQL_COMMIT : SQL_ROLLBACK);
  d_->trackedTransactions = 0;
  SQLSetConnectAttr(d_->dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
  if (!SQL_SUCCEEDED(rc)) {
    d_->addDiagnostics(errors, SQL_HANDLE_DBC, d_->dbc);
    return false;
  }
  return true;
}

int OdbcEngine::transactionCount() {
  if (!d_->connected) return 0;
  if (d_->kind != DriverKind::SqlServer) return d_->trackedTransactions;
  ExecResult r;
  Errors ignored;
  if (!d_->run(QStringLiteral("SELECT @@TRANCOUNT"), r, ignored) || r.resultSets.isEmpty() ||
      r.resultSets.first().rows.isEmpty() || r.resultSets.first().rows.first().isEmpty())
    return 0;
  const rt::Value& v = r.resultSets.first().rows.first().first();
  return v.isNumeric() ? static_cast<int>(v.intValue()) : 0;
}

bool OdbcEngine::setDefaultDatabase(const QString& database, Errors& errors) {
  if (!d_->connected) {
    errors.add(odbc::closedConnectionError());
    return false;
  }
  const QString name = database.trimmed();
  if (name.isEmpty()) return true;
  switch (d_->kind) {
    case DriverKind::SQLite:  // the database is the file
    case DriverKind::Oracle:  // the data source is the database
      return true;
    case DriverKind::SqlServer: {
      QString quoted = name;
      quoted.remove(QChar(0));
      quoted.replace(QLatin1String("]"), QLatin1String("]]"));
      ExecResult r;
      return d_->run(QStringLiteral("USE [") + quoted + QLatin1Char(']'), r, errors);
    }
    case DriverKind::Unknown: break;
  }
  QByteArray bytes = name.toUtf8();
  if (SQL_SUCCEEDED(SQLSetConnectAttr(d_->dbc, SQL_ATTR_CURRENT_CATALOG, bytes.data(),
                                      static_cast<SQLINTEGER>(bytes.size()))))
    return true;
  const QList<DiagRecord> records = diagRecords(SQL_HANDLE_DBC, d_->dbc);
  // A source without catalogues keeps the one it has.
  if (!records.isEmpty() && (records.first().sqlState == QLatin1String("HYC00") ||
                             records.first().sqlState == QLatin1String("IM001")))
    return true;
  d_->addDiagnostics(errors, SQL_HANDLE_DBC, d_->dbc, &records);
  return false;
}

void OdbcEngine::setCommandTimeout(int seconds) { d_->commandTimeout = std::max(0, seconds); }

void OdbcEngine::setIsolationLevel(int level) {
  d_->isolation = level;
  if (d_->connected) d_->applyIsolation();
}

bool OdbcEngine::tableList(QList<SchemaTable>& out, Errors& errors) {
  if (!d_->connected) {
    errors.add(odbc::closedConnectionError());
    return false;
  }
  Statement st;
  if (!d_->allocate(st, errors)) return false;
  QByteArray types("'TABLE','VIEW'");
  if (!SQL_SUCCEEDED(SQLTables(st.get(), nullptr, 0, nullptr, 0, nullptr, 0, sqlText(types),
                               static_cast<SQLSMALLINT>(types.size())))) {
    d_->addDiagnostics(errors, SQL_HANDLE_STMT, st.get());
    return false;
  }
  ExecResult r;
  if (!d_->readResult(st.get(), r, errors)) return false;
  if (r.resultSets.isEmpty()) return true;
  for (const QVector<rt::Value>& row : r.resultSets.first().rows) {
    if (row.size() < 4 || !row[2].isText()) continue;
    const QString schema = row[1].isText() ? row[1].textValue() : QString();
    SchemaTable t;
    t.name = row[2].textValue();
    t.type = row[3].isText() ? row[3].textValue().trimmed().toUpper() : QStringLiteral("TABLE");
    if (schema.compare(QLatin1String("sys"), Qt::CaseInsensitive) == 0 ||
        schema.compare(QLatin1String("INFORMATION_SCHEMA"), Qt::CaseInsensitive) == 0)
      continue;
    if (d_->kind == DriverKind::SQLite && t.name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive)) continue;
    out.append(t);
  }
  return true;
}

bool OdbcEngine::tables(QStringList& names, Errors& errors) {
  QList<SchemaTable> list;
  if (!tableList(list, errors)) return false;
  for (const SchemaTable& t : list) names << t.name;
  return true;
}

bool OdbcEngine::columns(const QString& table, QList<SchemaColumn>& out, Errors& errors) {
  if (!d_->connected) {
    errors.add(odbc::closedConnectionError());
    return false;
  }
  return d_->columnsOf(table, out, errors);
}

bool OdbcEngine::State::columnsOf(const QString& table, QList<SchemaColumn>& out, Errors& errors) const {
  QString schema, bare;
  splitTableName(table, schema, bare);
  if (kind == DriverKind::SQLite) schema.clear();  // "dbo." or "main." name the one schema there is
  Statement st;
  if (!allocate(st, errors)) return false;
  // The name goes as a pattern as it stands ("_" matches itself among others); the exact name
  // is picked from what comes back, which holds whatever escaping a driver may not know.
  QByteArray schemaBytes = schema.toUtf8();
  QByteArray tableBytes = bare.toUtf8();
  if (!SQL_SUCCEEDED(SQLColumns(st.get(), nullptr, 0, schema.isEmpty() ? nullptr : sqlText(schemaBytes),
                                schema.isEmpty() ? 0 : static_cast<SQLSMALLINT>(schemaBytes.size()), sqlText(tableBytes),
                                static_cast<SQLSMALLINT>(tableBytes.size()), nullptr, 0))) {
    addDiagnostics(errors, SQL_HANDLE_STMT, st.get());
    return false;
  }
  ExecResult r;
  if (!readResult(st.get(), r, errors)) return false;
  if (r.resultSets.isEmpty()) return true;
  auto number = [](const rt::Value& v) -> qint64 {
    if (v.kind() == rt::Value::Kind::Double) return static_cast<qint64>(v.doubleValue());
    if (v.isNumeric()) return v.intValue();
    if (v.isText()) return v.textValue().trimmed().toLongLong();
    return 0;
  };
  auto text = [](const rt::Value& v) { return v.isText() ? v.textValue() : QString(); };
  // One table only: the schema asked for, else "dbo" when the name is there too, else the first.
  QString onlySchema = schema;
  if (onlySchema.isEmpty()) {
    bool first = true;
    for (const QVector<rt::Value>& row : r.resultSets.first().rows) {
      if (row.size() < 17 || text(row[2]).compare(bare, Qt::CaseInsensitive) != 0) continue;
      if (first || text(row[1]).compare(QLatin1String("dbo"), Qt::CaseInsensitive) == 0) onlySchema = text(row[1]);
      first = false;
    }
  }
  QList<SchemaColumn> found;
  for (const QVector<rt::Value>& row : r.resultSets.first().rows) {
    if (row.size() < 17) continue;
    if (text(row[2]).compare(bare, Qt::CaseInsensitive) != 0) continue;  // "_" matched other names
    if (!text(row[1]).isEmpty() && text(row[1]).compare(onlySchema, Qt::CaseInsensitive) != 0) continue;
    odbc::SqlColumnFacts facts;
    facts.sqlType = static_cast<int>(number(row[4]));
    facts.typeName = text(row[5]);
    facts.columnSize = number(row[6]);
    facts.decimalDigits = static_cast<int>(number(row[8]));
    const odbc::FieldFacts f = odbc::fieldFacts(facts, kind);
    SchemaColumn c;
    c.name = text(row[3]);
    c.declaredType = f.declaredType;
    c.type = f.type;
    c.definedSize = f.definedSize;
    c.nullable = number(row[10]) != SQL_NO_NULLS;
    c.ordinal = static_cast<int>(number(row[16]));
    found.append(c);
  }
  std::stable_sort(found.begin(), found.end(), [](const SchemaColumn& a, const SchemaColumn& b) { return a.ordinal < b.ordinal; });
  out.append(found);
  return true;
}

QStringList OdbcEngine::primaryKey(const QString& table, Errors& errors) {
  if (!d_->connected) {
    errors.add(odbc::closedConnectionError());
    return {};
  }
  QString schema, bare;
  splitTableName(table, schema, bare);
  return d_->primaryKeyOf(schema, bare, errors);
}

QString OdbcEngine::rowIdColumn() const {
  return d_->kind == DriverKind::SQLite ? QStringLiteral("rowid") : QString();
}

void OdbcEngine::setLoginTimeout(int seconds) { d_->loginTimeout = std::max(0, seconds); }

int OdbcEngine::loginTimeout() const { return d_->loginTimeout; }

DriverKind OdbcEngine::driverKind() const { return d_->kind; }

QString OdbcEngine::dbmsName() const { return d_->dbms; }

std::unique_ptr<Engine> createOdbcEngine() { return std::make_unique<OdbcEngine>(); }

}  // namespace db
