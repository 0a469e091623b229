/*
 * Turns SQLite failures into the server-style Error records the rest of the program judges by
 * number. mapError chooses by the primary result code and hands two families on: constraint
 * violations are told apart by the extended code, general statement errors only by the wording of
 * SQLite's English message. The smaller public functions build errors for conditions found without
 * a result code. serverFunctionError and statementError are two ends of one format: the first
 * packs a server number into a function's message, the second unpacks it. Nothing is kept between
 * calls except compiled patterns.
 */
#include "platform/db/sqlite/SqliteErrors.h"

#include "platform/db/sqlite/TSqlDialect.h"

#include <QRegularExpression>
#include <sqlite3.h>

namespace db::sqlite {

namespace {

// Each Error of these functions is made here, so all carry kSource. A `native` of 0 means the
// failure has no server number of its own.
Error make(int32_t number, int32_t native, const char* state, const QString& description) {
  Error e;
  e.number = number;
  e.nativeError = native;
  e.sqlState = QString::fromLatin1(state);
  e.description = description;
  e.source = QString::fromLatin1(kSource);
  return e;
}

// The text after "<prefix>: " in an SQLite message ("no such table: T" gives "T").
QString after(const QString& message, const QString& prefix) {
  // Finds the first occurrence, in any case and anywhere in the text, so the prefix ":" gives all
  // that follows the first colon. Without the prefix the result is a null string, which shows as
  // an empty name in the description.
  int at = message.indexOf(prefix, 0, Qt::CaseInsensitive);
  if (at < 0) return QString();
  return message.mid(at + prefix.size()).trimmed();
}

// "T.col" of a constraint message, split.
void tableAndColumn(const QString& target, QString& table, QString& column) {
  // A key of several columns lists them all: "T.a, T.b" gives table "T" and column "a". Without a
  // dot the whole text is taken as the table and the column stays empty.
  QString first = target.section(QLatin1Char(','), 0, 0).trimmed();
  int dot = first.indexOf(QLatin1Char('.'));
  table = dot >= 0 ? first.left(dot) : first;
  column = dot >= 0 ? first.mid(dot + 1) : QString();
}

Error terminated(int32_t number) {
  return make(number, native::kStatementTerminated, "01000",
              QStringLiteral("Se terminó la instrucción."));
}

// Needs the extended code: the bare SQLITE_CONSTRAINT matches no case and ends in the default. The
// result is two errors, the violation and then the "terminated" notice with the same condition
// number.
QList<Error> constraint(int code, const QString& message) {
  const int32_t n = err::kIntegrityViolation;
  QList<Error> out;
  switch (code) {
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_ROWID: {
      QString target = after(message, QStringLiteral("constraint failed:"));
      QString table, column;
      tableAndColumn(target, table, column);
      // A repeated rowid is reported as a primary key. For "UNIQUE constraint failed: T.a, T.b"
      // the description shows "T.a, T.b" as the constraint and "T" as the object.
      const char* kind = code == SQLITE_CONSTRAINT_UNIQUE ? "UNIQUE KEY" : "PRIMARY KEY";
      out << make(n, native::kDuplicateKey, "23000",
                  QStringLiteral("Infracción de la restricción %1 (%2). No se puede insertar una "
                                 "clave duplicada en el objeto '%3'.")
                      .arg(QLatin1String(kind), target, table));
      break;
    }
    // SQLite's message does not say which key failed or on which side, so the description covers
    // both a missing parent row and a parent that still has children.
    case SQLITE_CONSTRAINT_FOREIGNKEY:
      out << make(n, native::kReference, "23000",
                  QStringLiteral("La instrucción entró en conflicto con una restricción FOREIGN KEY: "
                                 "la fila referida no existe o todavía tiene filas que la refieren."));
      break;
    case SQLITE_CONSTRAINT_NOTNULL: {
      QString table, column;
      tableAndColumn(after(message, QStringLiteral("constraint failed:")), table, column);
      out << make(n, native::kNullNotAllowed, "23000",
                  QStringLiteral("No se puede insertar el valor NULL en la columna '%1', tabla '%2'. "
                                 "La columna no admite valores NULL.")
                      .arg(column, table));
      break;
    }
    case SQLITE_CONSTRAINT_CHECK: {
      // SQLite gives the constraint's name here or, for a check without one, its expression. This
      // text alone decides between a truncation and an ordinary CHECK conflict.
      QString name = after(message, QStringLiteral("constraint failed:"));
      // A length check stands for the server's declared text length; the one the conversion
      // writes for a declared width gets the server's own words.
      if (name.startsWith(QLatin1String(kWidthCheckPrefix), Qt::CaseInsensitive)) {
        out << make(err::kDataTruncated, native::kTruncation, "22001",
                    QStringLiteral("Los datos de cadena o binarios se truncarían."));
        out << terminated(err::kDataTruncated);
        return out;
      }
      // An unnamed check such as "length(c) <= 10" arrives as that expression and is recognised by
      // "length(". Both truncation branches return early because their closing notice must carry
      // kDataTruncated, not the integrity number in `n`.
      if (name.contains(QLatin1String("length("), Qt::CaseInsensitive) ||
          name.contains(QLatin1String("len("), Qt::CaseInsensitive) ||
          name.startsWith(QLatin1String("CK_LEN"), Qt::CaseInsensitive)) {
        out << make(err::kDataTruncated, native::kTruncation, "22001",
                    QStringLiteral("Los datos de cadena o binarios se truncarían (%1).").arg(name));
        out << terminated(err::kDataTruncated);
        return out;
      }
      // Shares its native number with foreign keys, one of those statementLevel
      // (SqliteExecution.cpp) accepts for going on with the batch.
      out << make(n, native::kReference, "23000",
                  QStringLiteral("La instrucción entró en conflicto con la restricción CHECK '%1'.")
                      .arg(name));
      break;
    }
    default:
      out << make(n, 0, "23000",
                  QStringLiteral("Infracción de una restricción de integridad: %1").arg(message));
      break;
  }
  // The notice must come last: statementLevel reads the native number of the first error a
  // statement added, and would not find the violation there if this one preceded it.
  out << terminated(n);
  return out;
}

// Marks a function's message that carries the server's number: "\x1f<number>\x1f<text>".
constexpr char16_t kServerMark = 0x1f;

// SQLITE_ERROR covers many unrelated failures, so the message text is the only clue. Specific
// wordings are tried first and the last return takes whatever is left; a new wording has to go
// before it.
QList<Error> statementError(const QString& message) {
  if (message.startsWith(kServerMark)) {
    const qsizetype end = message.indexOf(kServerMark, 1);
    bool ok = false;
    // For "\x1f245\x1ftext" `end` is 4, the three characters from 1 give 245 and the description
    // starts at 5. With no second mark, or nothing between the marks, `ok` stays false and the
    // text is matched like any other message.
    const int native = end > 1 ? QStringView(message).mid(1, end - 1).toInt(&ok) : 0;
    if (ok) return {make(err::kSyntax, native, "22018", message.mid(end + 1))};
  }
  // The greedy group runs to the last quote before ": syntax error", so a token that itself holds
  // quotes is captured whole.
  static const QRegularExpression near(QStringLiteral("near \"(.*)\": syntax error"));
  if (message.startsWith(QLatin1String("no such table:")) ||
      message.startsWith(QLatin1String("no such view:"))) {
    QString name = after(message, QStringLiteral(":"));
    // "main." is five characters: "main.T" is reported as "T". Other schema prefixes stay in the
    // name.
    if (name.startsWith(QLatin1String("main."))) name = name.mid(5);
    return {make(err::kNoSuchTable, native::kInvalidObject, "42S02",
                 QStringLiteral("El nombre de objeto '%1' no es válido.").arg(name))};
  }
  // SQLite's own words for a transaction end without a start (a text that reached it as written).
  if (message.startsWith(QLatin1String("cannot commit - no transaction is active")))
    return {transactionError(native::kCommitWithoutBegin)};
  // Both transaction ends use transactionError, so the caller gets the same error as when the
  // engine's own level count finds no open transaction.
  if (message.startsWith(QLatin1String("cannot rollback - no transaction is active")))
    return {transactionError(native::kRollbackWithoutBegin)};
  if (message.startsWith(QLatin1String("no such column:"))) {
    return {make(err::kSyntax, native::kInvalidColumn, "42S22",
                 QStringLiteral("El nombre de columna '%1' no es válido.")
                     .arg(after(message, QStringLiteral(":"))))};
  }
  // An INSERT's column list naming a column the table lacks: the server's words for it.
  static const QRegularExpression sinColumna(QStringLiteral("^table \\S+ has no column named (\\S+)$"));
  // The pattern takes names without blanks; any other falls through to the general error below.
  if (const QRegularExpressionMatch c = sinColumna.match(message); c.hasMatch()) {
    return {make(err::kSyntax, native::kInvalidColumn, "42S22",
                 QStringLiteral("El nombre de columna '%1' no es válido.").arg(c.captured(1)))};
  }
  if (message.startsWith(QLatin1String("no such function:"))) {
    return {make(err::kSyntax, native::kUnknownFunction, "42000",
                 QStringLiteral("'%1' no es un nombre de función integrada reconocido.")
                     .arg(after(message, QStringLiteral(":"))))};
  }
  QRegularExpressionMatch m = near.match(message);
  if (m.hasMatch()) {
    return {make(err::kSyntax, native::kSyntax, "42000",
                 QStringLiteral("Sintaxis incorrecta cerca de '%1'.").arg(m.captured(1)))};
  }
  // Reached when no near-token could be extracted, as with "incomplete input", so SQLite's whole
  // message is shown instead.
  if (message.contains(QLatin1String("syntax error")) ||
      message.startsWith(QLatin1String("incomplete input")) ||
      message.startsWith(QLatin1String("unrecognized token"))) {
    return {make(err::kSyntax, native::kSyntax, "42000",
                 QStringLiteral("Sintaxis incorrecta: %1.").arg(message))};
  }
  static const QRegularExpression exists(QStringLiteral("^(?:table|index|view|trigger) (.*) already exists$"));
  m = exists.match(message);
  if (m.hasMatch()) {
    return {make(err::kSyntax, native::kObjectExists, "42S01",
                 QStringLiteral("Ya hay un objeto con el nombre '%1' en la base de datos.")
                     .arg(m.captured(1)))};
  }
  if (message.startsWith(QLatin1String("ambiguous column name:"))) {
    return {make(err::kSyntax, 209, "42000",
                 QStringLiteral("El nombre de columna '%1' es ambiguo.")
                     .arg(after(message, QStringLiteral(":"))))};
  }
  // Keeps SQLite's text in the description, so an unrecognised failure still says what happened.
  return {make(err::kSyntax, 0, "42000",
               QStringLiteral("Error en la instrucción: %1").arg(message))};
}

}  // namespace

QList<Error> mapError(int extendedCode, const QString& message, const ErrorContext& context) {
  // The low byte of an extended code is its primary code: SQLITE_CONSTRAINT_UNIQUE is 2067, and
  // 2067 & 0xff is 19, SQLITE_CONSTRAINT. The full code is still passed to constraint(), which
  // needs the rest.
  const int primary = extendedCode & 0xff;
  const QString file = context.filePath;
  switch (primary) {
    case SQLITE_CONSTRAINT:
      return constraint(extendedCode, message);
    case SQLITE_ERROR:
      return statementError(message);
    // Shares the state HYT00 with an interrupted query below; the condition number and the native
    // number tell the two apart.
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return {make(err::kGeneralFailure, native::kDeadlockOrBusy, "HYT00",
                   QStringLiteral("La base de datos está bloqueada por otra conexión que está "
                                  "grabando; se esperó %1 segundos sin que se liberara. "
                                  "Intente nuevamente.")
                       .arg(context.timeoutSeconds))};
    case SQLITE_NOTADB:
      return {make(err::kGeneralFailure, 0, "08001",
                   QStringLiteral("El archivo '%1' no es una base de datos válida.").arg(file))};
    case SQLITE_CANTOPEN:
      return {make(err::kGeneralFailure, 0, "08001",
                   QStringLiteral("No se puede abrir la base de datos '%1'.").arg(file))};
    case SQLITE_CORRUPT:
      return {make(err::kGeneralFailure, 0, "HY000",
                   QStringLiteral("La base de datos '%1' está dañada.").arg(file))};
    case SQLITE_READONLY:
      return {make(err::kGeneralFailure, 0, "HY000",
                   QStringLiteral("La base de datos '%1' es de solo lectura: no se puede grabar.")
                       .arg(file))};
    case SQLITE_FULL:
      return {make(err::kGeneralFailure, 0, "HY000",
                   QStringLiteral("No hay espacio en el disco para grabar en la base de datos '%1'.")
                       .arg(file))};
    case SQLITE_IOERR:
      return {make(err::kGeneralFailure, 0, "08S01",
                   QStringLiteral("Error de lectura o escritura en la base de datos '%1' (%2).")
                       .arg(file, message))};
    // An interrupted statement is reported as an expired query time-out, with the seconds taken
    // from the context.
    case SQLITE_INTERRUPT:
      return {make(err::kTimeout, 0, "HYT00",
                   QStringLiteral("Se agotó el tiempo de espera de la consulta (%1 segundos).")
                       .arg(context.timeoutSeconds))};
    case SQLITE_NOMEM:
      return {make(err::kGeneralFailure, 0, "HY001",
                   QStringLiteral("No hay memoria suficiente para la operación.")) };
    // Carries the same numbers as a failed width check, but without the "terminated" notice after
    // it.
    case SQLITE_TOOBIG:
      return {make(err::kDataTruncated, native::kTruncation, "22001",
                   QStringLiteral("Los datos de cadena o binarios son demasiado grandes."))};
    // SqliteEngine::readyToStep also raises SQLITE_RANGE itself when the count of values differs
    // from the markers, with a text of its own.
    case SQLITE_MISMATCH:
    case SQLITE_RANGE:
      return {make(err::kSyntax, 0, "07009",
                   QStringLiteral("Error en los parámetros de la instrucción: %1").arg(message))};
    default:
      // The code is filled in before the message, so a "%1" inside SQLite's text is not taken for
      // a place to fill.
      return {make(err::kGeneralFailure, 0, "HY000",
                   QStringLiteral("Error de la base de datos (%1): %2").arg(extendedCode).arg(message))};
  }
}

Error closedConnectionError() {
  return make(err::kConnectionClosed, 0, "08003",
              QStringLiteral("No se puede usar la conexión para realizar esta operación: está "
                             "cerrada o no es válida en este contexto."));
}

// readyToStep gives this before a write outside a transaction when the file has moved, so the
// statement is not run.
Error lostConnectionError(const QString& filePath) {
  return make(err::kGeneralFailure, 0, "08S01",
              QStringLiteral("Se perdió la conexión con la base de datos: el archivo '%1' ya no "
                             "está donde se abrió (fue borrado o movido).")
                  .arg(filePath));
}

Error conversionError(const QString& message, int nativeError) {
  // A text the server refuses as well gets the server's own number and words.
  if (nativeError != 0) return make(err::kSyntax, nativeError, "42000", message);
  // With no server number the reason is prefixed, which tells a limit of the conversion from a
  // text the server would refuse too.
  return make(err::kSyntax, 0, "42000",
              QStringLiteral("La instrucción no se puede convertir: %1").arg(message));
}

QString serverFunctionError(int nativeError, const QString& description) {
  // The layout must stay in step with statementError, which is reached only through SQLITE_ERROR:
  // a function failing with another code would not get its number back. The description may hold
  // the mark itself, since only the first two are read.
  return QChar(kServerMark) + QString::number(nativeError) + QChar(kServerMark) + description;
}

Error transactionError(int nativeNumber) {
  switch (nativeNumber) {
    case native::kCommitWithoutBegin:
      return make(err::kSyntax, nativeNumber, "25000",
                  QStringLiteral("La solicitud COMMIT TRANSACTION no tiene la correspondiente "
                                 "BEGIN TRANSACTION."));
    case native::kRollbackWithoutBegin:
      return make(err::kSyntax, nativeNumber, "25000",
                  QStringLiteral("La solicitud ROLLBACK TRANSACTION no tiene la correspondiente "
                                 "BEGIN TRANSACTION."));
    // Any other number gives the uncommittable error with its own native number, not the one
    // passed in. The engine asks for it while a transaction SQLite has already undone still waits
    // for its ROLLBACK.
    default:
      return make(err::kGeneralFailure, native::kUncommittable, "25000",
                  QStringLiteral("La transacción fue deshecha por un error anterior y no se "
                                 "puede confirmar ni continuar; ejecute ROLLBACK TRANSACTION."));
  }
}

}  // namespace db::sqlite
