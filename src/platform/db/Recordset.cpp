/*
 * Keeps a query's rows in memory, walks them with a cursor and writes changes back one row at a
 * time through bound INSERT, UPDATE and DELETE statements. Open runs the query and hands the rows
 * to attach, which for a lock other than read-only settles how a row will be found again in its
 * table. Setting a field fills an edit buffer, while the row itself keeps the values as read until
 * Update has written the buffer, because the WHERE is built from them. Cursor moves and AddNew
 * first write a pending edit. Refusals are thrown as DbError.
 */
#include "platform/db/Recordset.h"

#include "platform/db/Connection.h"
#include "platform/db/TSqlTokenizer.h"
#include "platform/runtime/Regional.h"

#include <cmath>

namespace db {

namespace {

// Where the row id goes into a query's select list: after SELECT [ALL] [TOP n [PERCENT]]. -1
// when the text is no such SELECT, or a DISTINCT one (the row id would change its rows).
qsizetype rowIdPlace(const QString& sql) {
  using namespace tsql;
  Scanner sc(sql);
  Token t;
  // Looks at t by reference, so it tests whichever token sc.next read last.
  auto word = [&](uint16_t k) { return t.type == TokType::Word && t.kw == k; };
  if (!sc.next(t) || !word(K_SELECT) || !sc.next(t)) return -1;
  if (word(K_ALL) && !sc.next(t)) return -1;
  if (word(K_DISTINCT)) return -1;
  if (word(K_TOP)) {
    if (!sc.next(t)) return -1;
    // TOP takes its count bare or in parentheses, and just a literal number: TOP (5) passes, TOP
    // (@n) gives -1 and the query gets no row id.
    if (t.type == TokType::LParen) {
      if (!sc.next(t) || t.type != TokType::Number || !sc.next(t) || t.type != TokType::RParen) return -1;
    } else if (t.type != TokType::Number) {
      return -1;
    }
    if (!sc.next(t) || (word(K_PERCENT) && !sc.next(t))) return -1;
  }
  // The offset of the first select item, where the row id is inserted. For "SELECT TOP 10 a FROM
  // t" that is 14, the place of "a".
  return t.pos;
}

const QString kSource = QStringLiteral("Recordset");
// The alias by which the second run's row id column is recognised and taken out again; a field of
// the query with the same name would be confused with it.
const QString kRowIdAlias = QStringLiteral("__ventas_rowid");

// Quotes a table or column name as an identifier, with inner quotes doubled: a"b becomes "a""b".
// Names go into the statement text this way, whereas values go in as parameters.
QString quoted(const QString& name) {
  QString n = name;
  n.replace(QLatin1Char('"'), QLatin1String("\"\""));
  return QLatin1Char('"') + n + QLatin1Char('"');
}

bool isText(int type) {
  switch (type) {
    case adBSTR: case adChar: case adWChar: case adVarChar: case adLongVarChar: case adVarWChar:
    case adLongVarWChar: case adGUID:
      return true;
    default:
      return false;
  }
}

// The text types whose declared size coerce enforces. The long types and adBSTR are left out, so
// their texts are not measured.
bool isSizedText(int type) {
  return type == adChar || type == adWChar || type == adVarChar || type == adVarWChar;
}

bool isInteger(int type) {
  switch (type) {
    case adSmallInt: case adInteger: case adTinyInt: case adUnsignedTinyInt: case adUnsignedSmallInt:
    case adUnsignedInt: case adBigInt: case adUnsignedBigInt:
      return true;
    default:
      return false;
  }
}

// Numeric and decimal columns count as floating here, so coerce stores what is assigned to them as
// a double.
bool isFloating(int type) {
  return type == adSingle || type == adDouble || type == adNumeric || type == adDecimal;
}

bool isDate(int type) {
  return type == adDate || type == adDBDate || type == adDBTime || type == adDBTimeStamp ||
         type == adDBFileTime || type == adFileTime;
}

bool isBinary(int type) { return type == adBinary || type == adVarBinary || type == adLongVarBinary; }

// A number written in the regional format ("1.234,5" in es-AR); false when it is not one.
bool regionalNumber(const QString& text, double& out) {
  // The thousands separator has to go before the decimal one becomes a point. "1.234,5" turns into
  // "1234,5" and then "1234.5"; in the other order it would pass through "1.234.5" and end as
  // "12345".
  const rt::Regional& r = rt::regional();
  QString t = text.trimmed();
  if (t.isEmpty()) return false;
  t.remove(r.thousandsSeparator);
  t.replace(r.decimalSeparator, QLatin1Char('.'));
  bool ok = false;
  out = t.toDouble(&ok);
  return ok && std::isfinite(out);
}

QString regionalText(double d) {
  QString t = QString::number(d, 'g', QLocale::FloatingPointShortest);
  // An exponent is rewritten with ten fixed decimals, then the zeros are trimmed: 1e-07 becomes
  // "0.0000001000" and then "0.0000001". The trim runs only when there is a point, so that 100
  // keeps its zeros.
  if (t.contains(QLatin1Char('e'))) t = QString::number(d, 'f', 10);
  if (t.contains(QLatin1Char('.'))) {
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
  }
  t.replace(QLatin1Char('.'), rt::regional().decimalSeparator);
  return t;
}

// Turns "12.5000" into "12.5", then puts in the regional separator. The zeros are trimmed without
// looking for a point, so this counts on toPlainString writing decimals.
QString moneyText(rt::Money m) {
  QString t = m.toPlainString();
  while (t.endsWith(QLatin1Char('0'))) t.chop(1);
  if (t.endsWith(QLatin1Char('.'))) t.chop(1);
  t.replace(QLatin1Char('.'), rt::regional().decimalSeparator);
  return t;
}

// Tries the forms in order and takes the first that fits the whole text. Slashed dates are read
// day first, so "05/04/2025" is 5 April. When none fits, out is left untouched.
bool parseDateText(const QString& text, QDateTime& out) {
  const QString t = text.trimmed();
  static const char* kForms[] = {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy",
                                 "d/M/yyyy H:mm:ss",    "d/M/yyyy H:mm",    "d/M/yyyy",
                                 "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd"};
  for (const char* f : kForms) {
    QDateTime dt = QDateTime::fromString(t, QLatin1String(f));
    if (dt.isValid()) {
      out = dt;
      return true;
    }
  }
  return false;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Field

const rt::Value& Field::Value() const { return rs_->value(index_); }
// A Field holds just the recordset and a column index, so it follows the cursor: the same Field
// reads and writes whichever row is current at the time of the call.
void Field::setValue(const rt::Value& v) { rs_->setFieldValue(index_, v); }
QString Field::Name() const { return rs_->column(index_).name; }
int Field::Type() const { return rs_->column(index_).type; }
int Field::DefinedSize() const { return rs_->column(index_).definedSize; }

// Null and Empty measure 0, text its UTF-16 units and binary its bytes; other kinds answer the
// column's declared size.
int Field::ActualSize() const {
  const rt::Value& v = Value();
  switch (v.kind()) {
    case rt::Value::Kind::Null:
    case rt::Value::Kind::Empty:
      return 0;
    case rt::Value::Kind::Text:
      return static_cast<int>(v.textValue().size());
    case rt::Value::Kind::Bytes:
      return static_cast<int>(v.bytesValue().size());
    default:
      return DefinedSize();
  }
}

// ---------------------------------------------------------------------------------------------
// Recordset

Recordset::Recordset() = default;
Recordset::~Recordset() = default;

// Does not return, and callers rely on that to stop after a failed check. With toConnection the
// error is also added to the connection's list, before it is moved into the exception.
void Recordset::fail(int32_t number, const QString& description, bool toConnection) const {
  Error e;
  e.number = number;
  e.description = description;
  e.source = kSource;
  if (toConnection && connection_) connection_->errors().add(e);
  throw DbError(std::move(e));
}

void Recordset::requireOpen() const {
  if (!open_)
    fail(err::kObjectClosed, QStringLiteral("No se permite realizar esta operación si el objeto está cerrado."));
}

// The deleted flag is tested as well as the position because after Delete the cursor already
// points at the following row, which must not be read or changed until a move.
void Recordset::requireCurrent() const {
  requireOpen();
  if (BOF() || EOF() || currentDeleted_)
    fail(err::kBofEof, QStringLiteral("BOF o EOF es True, o el registro actual se eliminó. "
                                      "La operación solicitada requiere un registro actual."));
}

void Recordset::requireConnection() const {
  if (connection_ && connection_->engine() && connection_->State() == adStateOpen) return;
  // Earlier errors are cleared so that the list holds just the one added by fail.
  if (connection_) connection_->errors().Clear();
  fail(err::kConnectionClosed, QStringLiteral("No se puede usar la conexión para realizar esta "
                                              "operación: está cerrada o no es válida en este contexto."),
       true);
}

// The lock is tested before the base table, so a read-only recordset reports its lock even when
// its query could not be written back anyway.
void Recordset::requireUpdatable() const {
  if (lockType_ == adLockReadOnly)
    fail(err::kNotSupported, QStringLiteral("El recordset es de solo lectura: no admite modificaciones."));
  if (data_.baseTable.isEmpty())
    fail(err::kNotSupported,
         QStringLiteral("El recordset no se puede modificar: la consulta no lee una sola tabla."));
}

void Recordset::Open(const QString& source, Connection* connection, int cursorType, int lockType,
                     int options) {
  if (open_)
    fail(err::kObjectOpen, QStringLiteral("No se permite realizar esta operación si el objeto está abierto."));
  if (!connection)
    fail(err::kConnectionClosed, QStringLiteral("No se puede usar la conexión para realizar esta "
                                                "operación: está cerrada o no es válida en este contexto."));
  ExecResult r;
  if (!connection->tryExecute(source, nullptr, &r)) throw DbError(connection->errors().first());
  if (r.resultSets.isEmpty()) return;  // the statement returned no rows: the recordset stays closed
  // Set before attach, because prepareWriteBack reads source_ to run the query a second time. When
  // the statement gives several result sets, the last one is kept.
  source_ = source;
  connection_ = connection;
  attach(std::move(r.resultSets.last()), connection, lockType);
}

// Resets the cursor, edit and key state, so nothing from earlier rows survives. A read-only lock
// skips prepareWriteBack and with it the key lookup and a possible second run of the query.
void Recordset::attach(ResultSet rows, Connection* connection, int lockType) {
  data_ = std::move(rows);
  connection_ = connection;
  lockType_ = lockType;
  open_ = true;
  position_ = 0;
  editMode_ = adEditNone;
  editBuffer_.clear();
  changed_.clear();
  rowIds_.clear();
  keyed_ = false;
  keyedByRowId_ = false;
  currentDeleted_ = false;
  if (lockType_ != adLockReadOnly) prepareWriteBack();
}

// Decides how written rows are found again: by the primary key when every key column is among
// the fields, else by the engine's row id, fetched with the rows by running the query again.
void Recordset::prepareWriteBack() {
  if (data_.baseTable.isEmpty() || !connection_ || !connection_->engine()) return;
  Engine* engine = connection_->engine();
  Errors ignored;
  const QStringList key = engine->primaryKey(data_.baseTable, ignored);
  if (!key.isEmpty()) {
    // Starts as true and falls back to false at the first key column the query lacks: with a key
    // of (a, b) and only a selected, a condition on a alone could match several rows.
    keyed_ = true;
    for (const QString& k : key) {
      bool present = false;
      for (const Column& c : data_.columns)
        if (c.baseColumn.compare(k, Qt::CaseInsensitive) == 0) present = true;
      if (!present) keyed_ = false;
    }
    if (keyed_) return;
  }
  const QString rowId = engine->rowIdColumn();
  // Without the query's text it cannot be run again; keyed_ and keyedByRowId_ then both stay false
  // and keyCondition refuses to write.
  if (rowId.isEmpty() || source_.isEmpty()) return;
  const qsizetype place = rowIdPlace(source_);
  if (place < 0) return;
  QString withId = source_;
  // The row id goes in front of the first item: "SELECT a FROM t" becomes a SELECT of the row id
  // AS __ventas_rowid, followed by a.
  withId.insert(place, rowId + QLatin1String(" AS ") + kRowIdAlias + QLatin1String(", "));
  ExecResult r;
  if (!connection_->tryExecute(withId, nullptr, &r) || r.resultSets.isEmpty()) {
    connection_->errors().Clear();
    return;  // stays without a key: a write-back reports it
  }
  ResultSet again = std::move(r.resultSets.last());
  const int idColumn = again.columnIndex(kRowIdAlias);
  // The second run must bring exactly one column more than the first; otherwise the fields would
  // no longer match and the first rows are kept.
  if (idColumn < 0 || again.columns.size() != data_.columns.size() + 1) return;
  const QString base = data_.baseTable;
  // The second run's rows replace the first ones, so that each id belongs to the row it came with
  // even if the table changed between the two runs.
  data_ = std::move(again);
  if (data_.baseTable.isEmpty()) data_.baseTable = base;
  data_.columns.remove(idColumn);
  rowIds_.reserve(data_.rows.size());
  // Moves the id out of each row into rowIds_ at the same index. The column was removed from
  // data_.columns too, so field indexes are those of the original query. From here on rowIds_ must
  // grow and shrink together with data_.rows.
  for (auto& row : data_.rows) {
    const rt::Value id = row[idColumn];
    rowIds_.append(id.isNumeric() ? id.intValue() : 0);
    row.remove(idColumn);
  }
  keyedByRowId_ = true;
}

void Recordset::Close() {
  requireOpen();
  if (editMode_ != adEditNone)
    fail(err::kEditPending, QStringLiteral("No se permite la operación en este contexto: hay una "
                                           "modificación pendiente en el registro actual."));
  open_ = false;
  data_ = ResultSet{};
  rowIds_.clear();
  editBuffer_.clear();
  changed_.clear();
  position_ = 0;
  currentDeleted_ = false;
}

int Recordset::State() const { return open_ ? 1 : 0; }

// With no rows BOF and EOF are both true, whatever position_ holds.
bool Recordset::BOF() const {
  requireOpen();
  return data_.rows.isEmpty() || position_ < 0;
}

bool Recordset::EOF() const {
  requireOpen();
  return data_.rows.isEmpty() || position_ >= data_.rows.size();
}

void Recordset::MoveFirst() {
  requireOpen();
  // The pending edit is written before the cursor moves, as in the other moves. If Update throws,
  // the cursor stays where it is and the edit is still pending.
  if (editMode_ != adEditNone) Update();
  currentDeleted_ = false;
  position_ = 0;
}

void Recordset::MoveLast() {
  requireOpen();
  if (editMode_ != adEditNone) Update();
  currentDeleted_ = false;
  position_ = data_.rows.isEmpty() ? 0 : data_.rows.size() - 1;
}

void Recordset::MoveNext() {
  requireOpen();
  if (editMode_ != adEditNone) Update();
  // Delete took the row out at position_, so the following one slid into its index: deleting row 3
  // of 5 leaves old row 4 there, and advancing would skip it. If the last row was deleted,
  // position_ equals the row count and EOF is true.
  if (currentDeleted_) {  // the deleted row is gone: the next one already stands here
    currentDeleted_ = false;
    return;
  }
  if (EOF()) fail(err::kBofEof, QStringLiteral("EOF es True: no hay un registro siguiente."));
  ++position_;
}

// After a delete, stepping back once lands on the row before the deleted one, since the cursor
// stands at the deleted row's index. From EOF it lands on the last row, and from the first row it
// goes to -1, which is BOF.
void Recordset::MovePrevious() {
  requireOpen();
  if (editMode_ != adEditNone) Update();
  currentDeleted_ = false;
  if (BOF()) fail(err::kBofEof, QStringLiteral("BOF es True: no hay un registro anterior."));
  --position_;
}

// Answers -1 when closed instead of raising. A row begun with AddNew is counted before it is
// written.
long Recordset::RecordCount() const { return open_ ? static_cast<long>(data_.rows.size()) : -1; }

// Positions count from 1; -2 stands for BOF and -3 for EOF. BOF is asked first, so an empty
// recordset answers -2.
long Recordset::AbsolutePosition() const {
  requireOpen();
  if (BOF()) return -2;
  if (EOF()) return -3;
  return position_ + 1;
}

void Recordset::setAbsolutePosition(long position) {
  requireOpen();
  // The range is checked before the pending edit is written, so a bad position changes nothing.
  if (position < 1 || position > data_.rows.size())
    fail(3001, QStringLiteral("La posición %1 está fuera del recordset.").arg(position));
  if (editMode_ != adEditNone) Update();
  currentDeleted_ = false;
  position_ = position - 1;
}

int Recordset::fieldCount() const {
  requireOpen();
  return static_cast<int>(data_.columns.size());
}

int Recordset::indexOf(const QString& name) const {
  // Most names come without blanks around them: no trimmed copy for those.
  if (!name.isEmpty() && !name.front().isSpace() && !name.back().isSpace()) return data_.columnIndex(name);
  return data_.columnIndex(name.trimmed());
}

Field Recordset::Fields(int index) {
  requireOpen();
  if (index < 0 || index >= data_.columns.size())
    fail(err::kItemNotFound, QStringLiteral("No se encontró el elemento %1 en la colección.").arg(index));
  return Field(this, index);
}

Field Recordset::Fields(const QString& name) {
  requireOpen();
  const int i = indexOf(name);
  if (i < 0)
    fail(err::kItemNotFound,
         QStringLiteral("No se encontró el elemento '%1' en la colección que corresponde al nombre "
                        "o al ordinal solicitado.").arg(name));
  return Field(this, i);
}

// During an edit the buffer is read, so a field just set shows its new value. The result is a
// reference into the buffer or the row: do not hold it across a write, a move or a close.
const rt::Value& Recordset::value(int index) const {
  requireCurrent();
  if (index < 0 || index >= data_.columns.size())
    fail(err::kItemNotFound, QStringLiteral("No se encontró el elemento %1 en la colección.").arg(index));
  if (editMode_ != adEditNone) return editBuffer_[index];
  return data_.rows[position_][index];
}

const rt::Value& Recordset::value(const QString& name) const {
  const int i = indexOf(name);
  if (i < 0) {
    // Asked before reporting the name, so that a closed recordset raises as closed and not as
    // lacking the column.
    requireOpen();
    fail(err::kItemNotFound, QStringLiteral("No se encontró el elemento '%1' en la colección.").arg(name));
  }
  return value(i);
}

bool Recordset::hasField(const QString& name) const { return open_ && indexOf(name) >= 0; }

int Recordset::fieldIndex(const QString& name) const { return open_ ? indexOf(name) : -1; }

const Column& Recordset::column(int index) const {
  requireOpen();
  if (index < 0 || index >= data_.columns.size())
    fail(err::kItemNotFound, QStringLiteral("No se encontró el elemento %1 en la colección.").arg(index));
  return data_.columns[index];
}

int Recordset::EditMode() const { return editMode_; }

// Needs a current row, which setFieldValue has checked. The row is copied, not moved, because
// keyCondition and Update still need its values as read.
void Recordset::beginEdit() {
  editBuffer_ = data_.rows[position_];
  changed_ = QVector<bool>(data_.columns.size(), false);
  editMode_ = adEditInProgress;
}

// The value as the field's type keeps it, as the old layer converted an assignment.
static rt::Value coerce(const rt::Value& v, const Column& c) {
  using K = rt::Value::Kind;
  auto mismatch = [&]() -> rt::Value {
    throw DbError(Error{err::kMultipleStep,
                        QStringLiteral("El valor %1 no es válido para el campo '%2'.")
                            .arg(v.debugString(), c.name),
                        QString(), 0, kSource});
  };
  // Null and Empty are both stored as Null for any column type, before any conversion.
  if (v.isNull() || v.isEmpty()) return rt::Value::null();
  const int t = c.type;
  if (isText(t)) {
    QString text;
    switch (v.kind()) {
      case K::Text: text = v.textValue(); break;
      case K::Integer: case K::Long: case K::LongLong: text = QString::number(v.intValue()); break;
      case K::Double: text = regionalText(v.doubleValue()); break;
      case K::Currency: text = moneyText(v.moneyValue()); break;
      case K::Boolean: text = v.boolValue() ? QStringLiteral("Verdadero") : QStringLiteral("Falso"); break;
      case K::Date: {
        const QDateTime& d = v.dateValue();
        // A time of midnight is dropped: 16/12/2025 00:00:00 is stored as "16/12/2025".
        text = d.time() == QTime(0, 0) ? d.toString(QStringLiteral("dd/MM/yyyy"))
                                        : d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        break;
      }
      default: return mismatch();
    }
    if (isSizedText(t) && c.definedSize > 0 && text.size() > c.definedSize)
      throw DbError(Error{err::kMultipleStep,
                          QStringLiteral("El texto es demasiado largo para el campo '%1' (admite %2 "
                                         "caracteres, se dieron %3).")
                              .arg(c.name).arg(c.definedSize).arg(text.size()),
                          QStringLiteral("22001"), native::kTruncation, kSource});
    return rt::Value(text);
  }
  if (isDate(t)) {
    if (v.isDate()) return v;
    QDateTime d;
    if (v.isText() && parseDateText(v.textValue(), d)) return rt::Value(d);
    return mismatch();
  }
  // Booleans, currency, integers and floating columns share this one reading of the value as a
  // number. isNumber false makes them refuse it, unless a branch accepts the value's own kind
  // first.
  double number = 0;
  bool isNumber = true;
  switch (v.kind()) {
    case K::Integer: case K::Long: case K::LongLong: number = static_cast<double>(v.intValue()); break;
    case K::Double: number = v.doubleValue(); break;
    case K::Currency: number = v.moneyValue().toDouble(); break;
    // True counts as -1, so assigning True to an integer column stores -1.
    case K::Boolean: number = v.boolValue() ? -1 : 0; break;
    case K::Text: isNumber = regionalNumber(v.textValue(), number); break;
    default: isNumber = false; break;
  }
  if (t == adBoolean) {
    if (v.kind() == K::Boolean) return v;
    if (v.isText()) {
      const QString s = v.textValue().trimmed();
      for (const char* yes : {"true", "verdadero", "si", "sí"})
        if (s.compare(QLatin1String(yes), Qt::CaseInsensitive) == 0) return rt::Value(true);
      for (const char* no : {"false", "falso", "no"})
        if (s.compare(QLatin1String(no), Qt::CaseInsensitive) == 0) return rt::Value(false);
    }
    if (!isNumber) return mismatch();
    return rt::Value(number != 0);
  }
  if (t == adCurrency) {
    if (v.kind() == K::Currency) return v;
    if (!isNumber) return mismatch();
    // Integers are passed on as integers, since a double cannot hold every whole number above
    // 2^53.
    if (v.kind() == K::Integer || v.kind() == K::Long || v.kind() == K::LongLong)
      return rt::Value(rt::Money::fromUnits(v.intValue()));
    return rt::Value(rt::Money::fromDouble(number));
  }
  if (isInteger(t)) {
    if (v.kind() == K::Integer || v.kind() == K::Long || v.kind() == K::LongLong) return v;
    if (!isNumber) return mismatch();
    // Halves go to the even neighbour: 2.5 is stored as 2 and 3.5 as 4.
    const double r = std::nearbyint(number);  // half to even, as the old runtime rounds
    // The bound lies just inside the 64-bit range, because casting a double outside that range is
    // undefined. What fits 32 bits is then stored as a 32-bit value.
    if (r < -9.2e18 || r > 9.2e18) return mismatch();
    const int64_t i = static_cast<int64_t>(r);
    if (i >= INT32_MIN && i <= INT32_MAX) return rt::Value(static_cast<int32_t>(i));
    return rt::Value(i);
  }
  if (isFloating(t)) {
    if (v.kind() == K::Double) return v;
    if (!isNumber) return mismatch();
    return rt::Value(number);
  }
  if (isBinary(t) && v.isText()) return rt::Value(v.textValue().toUtf8());
  return v;  // no declared type: kept as given
}

void Recordset::setFieldValue(int index, const rt::Value& v) {
  requireOpen();
  requireUpdatable();
  requireCurrent();
  if (index < 0 || index >= data_.columns.size())
    fail(err::kItemNotFound, QStringLiteral("No se encontró el elemento %1 en la colección.").arg(index));
  const Column& c = data_.columns[index];
  if (c.baseColumn.isEmpty())
    fail(err::kMultipleStep, QStringLiteral("El campo '%1' no se puede modificar: no es una columna "
                                            "de la tabla.").arg(c.name));
  // Converted before the edit begins, so a refused value leaves no edit open and the buffer as it
  // was.
  rt::Value stored = coerce(v, c);
  if (editMode_ == adEditNone) beginEdit();
  editBuffer_[index] = std::move(stored);
  changed_[index] = true;
}

void Recordset::AddNew() {
  requireOpen();
  requireUpdatable();
  // Runs before anything is appended, so a failed write of the previous edit adds no row.
  if (editMode_ != adEditNone) Update();
  currentDeleted_ = false;
  positionBeforeAdd_ = position_;
  QVector<rt::Value> empty(data_.columns.size(), rt::Value::null());
  // The new row takes its place at the end at once, filled with Nulls, so that the cursor can
  // stand on it. Its row id is 0 until Update has inserted it.
  data_.rows.append(empty);
  if (keyedByRowId_) rowIds_.append(0);
  position_ = data_.rows.size() - 1;
  editBuffer_ = empty;
  changed_ = QVector<bool>(data_.columns.size(), false);
  editMode_ = adEditAdd;
}

void Recordset::CancelUpdate() {
  requireOpen();
  if (editMode_ == adEditAdd) {
    // The added row is still the last one: a move or another AddNew would have gone through Update
    // first.
    data_.rows.removeLast();
    if (keyedByRowId_ && !rowIds_.isEmpty()) rowIds_.removeLast();
    position_ = positionBeforeAdd_;
  }
  editMode_ = adEditNone;
  editBuffer_.clear();
  changed_.clear();
}

// Builds the condition that finds a row again and appends its parameters in the order of its "?"
// marks. It uses the engine, so the caller must have passed requireConnection. False means there
// is nothing to find the row by.
bool Recordset::keyCondition(long row, QString& where, QList<rt::Value>& params) const {
  Engine* engine = connection_->engine();
  if (keyedByRowId_) {
    where = engine->rowIdColumn() + QLatin1String(" = ?");
    params.append(rt::Value(static_cast<int64_t>(rowIds_[row])));
    return true;
  }
  if (!keyed_) return false;
  QStringList parts;
  for (int i = 0; i < data_.columns.size(); ++i) {
    const Column& c = data_.columns[i];
    if (!c.keyColumn || c.baseColumn.isEmpty()) continue;
    // Taken from the stored row and not the edit buffer: when a key goes from 5 to 7, the table
    // still holds 5.
    const rt::Value& original = data_.rows[row][i];
    if (original.isNull()) {
      // "= NULL" matches no row, so a Null key part gets IS NULL and adds no parameter.
      parts << quoted(c.baseColumn) + QLatin1String(" IS NULL");
    } else {
      parts << quoted(c.baseColumn) + QLatin1String(" = ?");
      params.append(original);
    }
  }
  if (parts.isEmpty()) return false;
  where = parts.join(QLatin1String(" AND "));
  return true;
}

void Recordset::Update() {
  requireOpen();
  if (editMode_ == adEditNone) return;
  requireUpdatable();
  requireConnection();
  Engine* engine = connection_->engine();
  const QString table = quoted(data_.baseTable);

  if (editMode_ == adEditAdd) {
    QStringList names, marks;
    QList<rt::Value> params;
    QList<int> assigned;
    for (int i = 0; i < data_.columns.size(); ++i) {
      // Columns nobody set are left out of the INSERT, so the table's defaults apply to them;
      // naming them would write Null. Setting nombre and saldo gives ("nombre", "saldo") VALUES
      // (?, ?).
      if (!changed_[i]) continue;
      names << quoted(data_.columns[i].baseColumn);
      marks << QStringLiteral("?");
      params.append(editBuffer_[i]);
      assigned.append(i);
    }
    const QString text = names.isEmpty()
                             ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                             : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(table, names.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
    // On failure the added row and its edit mode stay, so the caller can correct a field and call
    // Update again, or call CancelUpdate.
    if (!connection_->tryExecuteBound(text, params)) throw DbError(connection_->errors().first());
    // Fills the edit buffer with the table's values, so it has to come before the buffer is copied
    // into the row.
    rereadAdded(assigned, engine->lastInsertId());
    data_.rows[position_] = editBuffer_;
  } else {
    QStringList sets, checks;
    QList<rt::Value> setParams, whereParams;
    QString where;
    if (!keyCondition(position_, where, whereParams)) {
      connection_->errors().Clear();
      fail(err::kNotSupported,
           QStringLiteral("No se puede actualizar la fila de '%1': la consulta no incluye su clave.")
               .arg(data_.baseTable),
           true);
    }
    for (int i = 0; i < data_.columns.size(); ++i) {
      if (!changed_[i]) continue;
      const Column& c = data_.columns[i];
      sets << quoted(c.baseColumn) + QLatin1String(" = ?");
      setParams.append(editBuffer_[i]);
      // Each changed column must still hold the value first read. Columns not touched here are not
      // compared, so another user's change to them does not stop the write.
      const QString check = engine->unchangedCondition(quoted(c.baseColumn), c.type,
                                                       data_.rows[position_][i], whereParams);
      if (!check.isEmpty()) checks << check;
    }
    if (!sets.isEmpty()) {
      QString text = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                         .arg(table, sets.join(QLatin1String(", ")), where);
      if (!checks.isEmpty()) text += QLatin1String(" AND ") + checks.join(QLatin1String(" AND "));
      ExecResult r;
      // The parameters follow the marks in the text: SET values first, then the key, then the
      // unchanged checks.
      if (!connection_->tryExecuteBound(text, setParams + whereParams, &r))
        throw DbError(connection_->errors().first());
      // No row matched: it is gone, or a changed column no longer holds what was read. The throw
      // leaves the edit pending.
      if (r.rowsAffected == 0)
        fail(err::kRowChanged,
             QStringLiteral("No se encuentra la fila para actualizarla: algunos valores cambiaron "
                            "desde la última lectura."),
             true);
      data_.rows[position_] = editBuffer_;
    }
  }
  editMode_ = adEditNone;
  editBuffer_.clear();
  changed_.clear();
}

// A row just added is read again, so that identities and defaults show as the table set them.
void Recordset::rereadAdded(const QList<int>& assigned, int64_t rowId) {
  Engine* engine = connection_->engine();
  QStringList names;
  QList<int> indexes;
  for (int i = 0; i < data_.columns.size(); ++i) {
    if (data_.columns[i].baseColumn.isEmpty()) continue;
    names << quoted(data_.columns[i].baseColumn);
    // Remembers which field each selected column belongs to. If the second of three fields has no
    // base column, indexes is 0, 2 and the second fresh value goes to field 2.
    indexes << i;
  }
  QString where;
  QList<rt::Value> params;
  const QString rowIdName = engine->rowIdColumn();
  // A row id of 0 is taken as none given; the row is then looked for by the key values that were
  // assigned.
  if (!rowIdName.isEmpty() && rowId != 0) {
    where = rowIdName + QLatin1String(" = ?");
    params.append(rt::Value(rowId));
  } else {
    QStringList parts;
    for (int i = 0; i < data_.columns.size(); ++i) {
      if (!data_.columns[i].keyColumn) continue;
      if (!assigned.contains(i)) return;  // a key the table set itself: nothing to find it by
      parts << quoted(data_.columns[i].baseColumn) + QLatin1String(" = ?");
      params.append(editBuffer_[i]);
    }
    if (parts.isEmpty()) return;
    where = parts.join(QLatin1String(" AND "));
  }
  // Replaces the 0 that AddNew left, so that a later Update or Delete of this row finds it.
  if (keyedByRowId_) rowIds_[position_] = rowId;
  if (names.isEmpty()) return;
  ExecResult r;
  const QString text = QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                           .arg(names.join(QLatin1String(", ")), quoted(data_.baseTable), where);
  // Anything but exactly one row is discarded, since it could not be told which one was just
  // added.
  if (!connection_->tryExecuteBound(text, params, &r) || r.resultSets.isEmpty() ||
      r.resultSets.first().rows.size() != 1) {
    connection_->errors().Clear();  // the row is written; only its fresh values are missing
    return;
  }
  const QVector<rt::Value>& fresh = r.resultSets.first().rows.first();
  for (int k = 0; k < indexes.size() && k < fresh.size(); ++k) editBuffer_[indexes[k]] = fresh[k];
}

void Recordset::Delete() {
  requireOpen();
  requireUpdatable();
  requireCurrent();
  // A row being added is not in the table yet, so deleting it just cancels the addition.
  if (editMode_ == adEditAdd) {
    CancelUpdate();
    return;
  }
  requireConnection();
  // Pending changes are dropped before the statement runs, so they are lost even if the delete
  // fails.
  editMode_ = adEditNone;
  editBuffer_.clear();
  changed_.clear();
  QString where;
  QList<rt::Value> params;
  if (!keyCondition(position_, where, params)) {
    connection_->errors().Clear();
    fail(err::kNotSupported,
         QStringLiteral("No se puede eliminar la fila de '%1': la consulta no incluye su clave.")
             .arg(data_.baseTable),
         true);
  }
  ExecResult r;
  // The row is found by its key or row id alone; unlike in Update, its other values are not
  // compared.
  const QString text = QStringLiteral("DELETE FROM %1 WHERE %2").arg(quoted(data_.baseTable), where);
  if (!connection_->tryExecuteBound(text, params, &r)) throw DbError(connection_->errors().first());
  if (r.rowsAffected == 0)
    fail(err::kRowChanged,
         QStringLiteral("No se encuentra la fila para eliminarla: fue eliminada o cambiada desde la "
                        "última lectura."),
         true);
  // Memory follows only after the table has deleted the row, and both lists lose the same index to
  // stay aligned. The cursor keeps its index, and currentDeleted_ blocks access until a move.
  data_.rows.remove(position_);
  if (keyedByRowId_) rowIds_.remove(position_);
  currentDeleted_ = true;
}

}  // namespace db
