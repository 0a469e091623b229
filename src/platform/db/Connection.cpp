#include "platform/db/Connection.h"

#include "platform/db/Recordset.h"
#include "platform/db/Trace.h"

#include <QElapsedTimer>

namespace db {

namespace {

const QString kSource = QStringLiteral("Connection");

Error connectionError(int32_t number, const QString& description, const QString& state = QString()) {
  Error e;
  e.number = number;
  e.description = description;
  e.sqlState = state;
  e.source = kSource;
  return e;
}

Error closedError() {
  return connectionError(err::kConnectionClosed,
                         QStringLiteral("No se puede usar la conexión para realizar esta operación: "
                                        "está cerrada o no es válida en este contexto."),
                         QStringLiteral("08003"));
}

Column textColumn(const QString& name) {
  Column c;
  c.name = name;
  c.type = adVarWChar;
  c.definedSize = 128;
  return c;
}

Column typedColumn(const QString& name, int type, int size) {
  Column c;
  c.name = name;
  c.type = type;
  c.definedSize = size;
  return c;
}

bool isTextType(int type) {
  switch (type) {
    case adBSTR: case adChar: case adWChar: case adVarChar: case adLongVarChar: case adVarWChar:
    case adLongVarWChar: case adBinary: case adVarBinary: case adLongVarBinary:
      return true;
    default:
      return false;
  }
}

}  // namespace

Connection::Connection() : factory_([](const QString& text) { return createEngine(text); }) {}

Connection::~Connection() {
  if (engine_) engine_->close();
}

void Connection::setEngineFactory(EngineFactory factory) {
  if (factory) factory_ = std::move(factory);
  else factory_ = [](const QString& text) { return createEngine(text); };
}

void Connection::raise(Error e) { throw DbError(std::move(e)); }

void Connection::raiseFromErrors() {
  if (errors_.isEmpty())
    errors_.add(connectionError(err::kGeneralFailure,
                                QStringLiteral("La operación falló sin que el motor informara la causa.")));
  throw DbError(errors_.first());
}

void Connection::requireOpen() {
  if (engine_) return;
  errors_.add(closedError());
  raiseFromErrors();
}

void Connection::Open(const QString& connectionString) {
  errors_.Clear();
  // Left out of the collection, as the old layer does: the caller retries after closing.
  if (engine_)
    raise(connectionError(err::kObjectOpen,
                          QStringLiteral("No se permite realizar esta operación si el objeto está abierto.")));
  if (!connectionString.isEmpty()) connectionString_ = connectionString;
  std::unique_ptr<Engine> engine = factory_(connectionString_);
  if (!engine) {
    errors_.add(connectionError(err::kProviderNotFound,
                                QStringLiteral("No hay un motor de base de datos para esta conexión."),
                                QStringLiteral("IM002")));
    if (trace::enabled())
      trace::note(QStringLiteral("-"), QStringLiteral("OPEN ") + trace::maskConnectionText(connectionString_), errors_);
    raiseFromErrors();
  }
  ConnectOptions options;
  options.connectionString = connectionString_;
  options.defaultDatabase = defaultDatabase_;
  options.commandTimeoutSeconds = commandTimeout_;
  options.isolationLevel = isolationLevel_;
  const bool ok = engine->open(options, errors_);
  if (trace::enabled())
    trace::note(engine->name(), QStringLiteral("OPEN ") + trace::maskConnectionText(connectionString_), errors_);
  if (!ok) {
    engine->close();
    raiseFromErrors();
  }
  engine_ = std::move(engine);
  engine_->setBatchErrors(batchErrors_);
  explicitTransactions_ = 0;
}

void Connection::Close() {
  errors_.Clear();
  if (!engine_)
    raise(connectionError(err::kObjectClosed,
                          QStringLiteral("No se permite realizar esta operación si el objeto está cerrado.")));
  const QString name = engine_->name();
  engine_->close();  // a transaction still open is undone
  engine_.reset();
  explicitTransactions_ = 0;
  defaultDatabase_.clear();
  if (trace::enabled()) trace::note(name, QStringLiteral("CLOSE"), errors_);
}

int Connection::State() const { return engine_ ? adStateOpen : adStateClosed; }

QString Connection::ConnectionString() const { return connectionString_; }

void Connection::setConnectionString(const QString& text) {
  if (engine_)
    raise(connectionError(err::kObjectOpen,
                          QStringLiteral("No se permite realizar esta operación si el objeto está abierto.")));
  connectionString_ = text;
}

QString Connection::Provider() const {
  if (providerText_.isNull() || providerText_ != connectionString_) {
    provider_ = connectionItem(connectionString_, QStringLiteral("Provider"));
    providerText_ = connectionString_.isNull() ? QStringLiteral("") : connectionString_;
  }
  return provider_;
}

QString Connection::DefaultDatabase() const {
  if (!defaultDatabase_.isEmpty()) return defaultDatabase_;
  QString db = connectionItem(connectionString_, QStringLiteral("Database"));
  if (db.isEmpty()) db = connectionItem(connectionString_, QStringLiteral("Initial Catalog"));
  return db;
}

void Connection::setDefaultDatabase(const QString& database) {
  errors_.Clear();
  if (engine_ && !engine_->setDefaultDatabase(database, errors_)) raiseFromErrors();
  defaultDatabase_ = database;
}

int Connection::CommandTimeout() const { return commandTimeout_; }

void Connection::setCommandTimeout(int seconds) {
  commandTimeout_ = seconds < 0 ? 0 : seconds;
  if (engine_) engine_->setCommandTimeout(commandTimeout_);
}

int Connection::IsolationLevel() const { return isolationLevel_; }

void Connection::setIsolationLevel(int level) {
  // Read uncommitted is accepted as asked: the embedded engine's snapshot reads never block.
  isolationLevel_ = level;
  if (engine_) engine_->setIsolationLevel(level);
}

void Connection::setBatchErrors(BatchErrors mode) {
  batchErrors_ = mode;
  if (engine_) engine_->setBatchErrors(mode);
}

int Connection::CursorLocation() const { return cursorLocation_; }
void Connection::setCursorLocation(int location) { cursorLocation_ = location; }

bool Connection::tryExecute(const QString& text, long* rowsAffected, ExecResult* result) {
  errors_.Clear();
  ExecResult local;
  ExecResult& r = result ? *result : local;
  r = ExecResult{};
  if (rowsAffected) *rowsAffected = 0;
  if (!engine_) {
    errors_.add(closedError());
    return false;
  }
  const bool tracing = trace::enabled();
  QElapsedTimer timer;
  if (tracing) timer.start();
  bool ok = engine_->execute(text, r, errors_);
  if (!ok && errors_.isEmpty())
    errors_.add(connectionError(err::kGeneralFailure,
                                QStringLiteral("La instrucción falló sin que el motor informara la causa.")));
  if (rowsAffected) *rowsAffected = r.rowsAffected;
  if (tracing) trace::write(engine_->name(), text, r.sentTexts, timer.nsecsElapsed(), errors_);
  return ok;
}

bool Connection::tryExecuteBound(const QString& text, const QList<rt::Value>& parameters,
                                 ExecResult* result) {
  errors_.Clear();
  ExecResult local;
  ExecResult& r = result ? *result : local;
  r = ExecResult{};
  if (!engine_) {
    errors_.add(closedError());
    return false;
  }
  const bool tracing = trace::enabled();
  QElapsedTimer timer;
  if (tracing) timer.start();
  bool ok = engine_->executeBound(text, parameters, r, errors_);
  if (!ok && errors_.isEmpty())
    errors_.add(connectionError(err::kGeneralFailure,
                                QStringLiteral("La instrucción falló sin que el motor informara la causa.")));
  if (tracing) {
    // A statement that names a password column shows none of its texts.
    const bool hide = trace::namesSecret(text);
    QStringList values;
    for (const rt::Value& v : parameters)
      values << (hide && v.isText() ? QStringLiteral("Text(****)") : v.debugString());
    QStringList ran = r.sentTexts;
    if (!values.isEmpty()) ran << QStringLiteral("-- valores: ") + values.join(QLatin1String(", "));
    trace::write(engine_->name(), text, ran, timer.nsecsElapsed(), errors_);
  }
  return ok;
}

std::unique_ptr<Recordset> Connection::Execute(const QString& text, long* rowsAffected) {
  ExecResult r;
  if (!tryExecute(text, rowsAffected, &r)) raiseFromErrors();
  auto rs = std::make_unique<Recordset>();
  if (!r.resultSets.isEmpty()) rs->attach(std::move(r.resultSets.last()), this);
  return rs;
}

int Connection::BeginTrans() {
  errors_.Clear();
  requireOpen();
  if (engine_->transactionsByCall()) {
    if (!engine_->beginTransaction(errors_)) raiseFromErrors();
  } else if (!tryExecute(QStringLiteral("BEGIN TRANSACTION"))) {
    raiseFromErrors();
  }
  ++explicitTransactions_;
  return engine_->transactionCount();
}

void Connection::CommitTrans() {
  errors_.Clear();
  requireOpen();
  if (engine_->transactionsByCall()) {
    if (!engine_->endTransaction(true, errors_)) raiseFromErrors();
  } else if (!tryExecute(QStringLiteral("COMMIT TRANSACTION"))) {
    raiseFromErrors();
  }
  if (explicitTransactions_ > 0) --explicitTransactions_;
}

void Connection::RollbackTrans() {
  errors_.Clear();
  requireOpen();
  if (engine_->transactionsByCall()) {
    if (!engine_->endTransaction(false, errors_)) raiseFromErrors();
  } else if (!tryExecute(QStringLiteral("ROLLBACK TRANSACTION"))) {
    raiseFromErrors();
  }
  explicitTransactions_ = 0;
}

int Connection::transactionCount() {
  errors_.Clear();
  requireOpen();
  return engine_->transactionCount();
}

std::unique_ptr<Recordset> Connection::OpenSchema(int schema, const QString& table) {
  errors_.Clear();
  requireOpen();
  ResultSet rs;
  const QString catalog = DefaultDatabase();
  if (schema == adSchemaTables) {
    rs.columns = {textColumn(QStringLiteral("TABLE_CATALOG")), textColumn(QStringLiteral("TABLE_SCHEMA")),
                  textColumn(QStringLiteral("TABLE_NAME")), textColumn(QStringLiteral("TABLE_TYPE"))};
    QList<SchemaTable> tables;
    if (!engine_->tableList(tables, errors_)) raiseFromErrors();
    for (const SchemaTable& t : tables) {
      if (!table.isEmpty() && t.name.compare(table.trimmed(), Qt::CaseInsensitive) != 0) continue;
      rs.rows.append({rt::Value(catalog), rt::Value::null(), rt::Value(t.name), rt::Value(t.type)});
    }
  } else if (schema == adSchemaColumns) {
    rs.columns = {textColumn(QStringLiteral("TABLE_CATALOG")), textColumn(QStringLiteral("TABLE_SCHEMA")),
                  textColumn(QStringLiteral("TABLE_NAME")), textColumn(QStringLiteral("COLUMN_NAME")),
                  typedColumn(QStringLiteral("ORDINAL_POSITION"), adInteger, 4),
                  typedColumn(QStringLiteral("IS_NULLABLE"), adBoolean, 2),
                  typedColumn(QStringLiteral("DATA_TYPE"), adInteger, 4),
                  typedColumn(QStringLiteral("CHARACTER_MAXIMUM_LENGTH"), adInteger, 4),
                  textColumn(QStringLiteral("COLUMN_TYPE"))};
    QStringList names;
    if (table.trimmed().isEmpty()) {
      QList<SchemaTable> tables;
      if (!engine_->tableList(tables, errors_)) raiseFromErrors();
      for (const SchemaTable& t : tables) names << t.name;
    } else {
      names << table.trimmed();
    }
    for (const QString& name : names) {
      QList<SchemaColumn> cols;
      if (!engine_->columns(name, cols, errors_)) raiseFromErrors();
      for (const SchemaColumn& c : cols) {
        rs.rows.append({rt::Value(catalog), rt::Value::null(), rt::Value(name), rt::Value(c.name),
                        rt::Value(static_cast<int32_t>(c.ordinal)), rt::Value(c.nullable),
                        rt::Value(static_cast<int32_t>(c.type)),
                        isTextType(c.type) ? rt::Value(static_cast<int32_t>(c.definedSize))
                                           : rt::Value::null(),
                        rt::Value(c.declaredType)});
      }
    }
  } else {
    errors_.add(connectionError(err::kNotSupported,
                                QStringLiteral("La conexión no ofrece el esquema pedido (%1).").arg(schema)));
    raiseFromErrors();
  }
  auto out = std::make_unique<Recordset>();
  out->attach(std::move(rs), this);
  return out;
}

}  // namespace db
