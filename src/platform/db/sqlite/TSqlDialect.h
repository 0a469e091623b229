#pragma once
// Conversion of the system's SQL Server texts for SQLite. Token-aware: never changes what is
// inside a quoted text or a bracketed name. A construct it cannot convert fails loudly with
// the statement in the message; nothing is dropped silently.

#include <QList>
#include <QString>
#include <functional>

namespace db::sqlite {

// The declared type of a column ("datetime", "varchar(20)", ...), or empty when unknown.
// The conversion uses it to write date literals compared with or stored into date columns as
// ISO text, and to decide whether "+" joins texts or adds numbers.
using ColumnTypeLookup = std::function<QString(const QString& table, const QString& column)>;

struct Statement {
  enum class Kind {
    Plain,      // run as it stands (text holds the SQLite form)
    Begin,      // BEGIN TRAN[SACTION]
    Commit,     // COMMIT [TRAN[SACTION]]
    Rollback,   // ROLLBACK [TRAN[SACTION]]
    Noop,       // SET NOCOUNT, GO, constraint drops SQLite cannot express: nothing to run
  };
  Kind kind = Kind::Plain;
  QString text;          // the converted statement (Plain only)
  QString original;      // the statement as the system wrote it
  bool returnsRows = false;
};

struct Conversion {
  bool ok = true;
  QString error;         // when !ok: what could not be converted, with the statement
  QList<Statement> statements;
};

// Splits a batch (statements separated by line breaks or ";", as the system writes them) and
// converts each statement.
Conversion convertBatch(const QString& serverText, const ColumnTypeLookup& lookup = {});

// Converts a schema file in the server dialect (CREATE TABLE / INDEX / VIEW, ...) into SQLite
// statements, declaring the server collation on text columns.
Conversion convertSchema(const QString& serverText);

// Name of the collation registered on every connection: case-insensitive, trailing blanks
// ignored, as the server compares texts by default.
inline constexpr const char* kServerCollation = "SRVCI";

}  // namespace db::sqlite
