#pragma once
// Conversion of the system's SQL Server texts for SQLite. Token-aware: never changes what is
// inside a quoted text or a bracketed name (a quoted date stored into or compared with a date
// column is the one exception: it is written in the stored form "YYYY-MM-DD HH:MM:SS"). A
// construct it cannot convert fails loudly with the statement in the message; nothing is
// dropped silently.
//
// The converted texts call functions that registerServerFunctions() (SqliteFunctions.h) puts on
// every connection: __add (the server's "+"), __num, __convert, __right, charindex, dateadd,
// datediff, datepart, datename, year, month, day, fn_solo_fecha, the like() override, and
// __trancount() for @@TRANCOUNT. registerServerFunctions answers __trancount() from
// sqlite3_get_autocommit (0 or 1); an engine that counts nested BEGINs registers its own
// __trancount() after it (same name, no arguments) to answer with its count.
//
// A statement may become several (IF ... ELSE becomes a guarded INSERT and a guarded UPDATE
// whose guard reads changes()): run the statements in order on one connection with nothing in
// between.
//
// Dates: a quoted text stored into or compared with a date column (also BETWEEN and IN lists,
// and the results of date functions) is written "YYYY-MM-DD HH:MM:SS" when it reads as
// "dd/mm/yyyy[ hh:mm[:ss]]", "yyyy-mm-dd[Thh:mm:ss]" or "yyyymmdd[ hh:mm:ss]"; an empty text
// is the server's first day "1900-01-01 00:00:00"; a text of that shape that is no date
// ("31/02/2024") fails the conversion. "#dd/mm/yyyy#" is read as a date too.
// ALTER TABLE ... ADD col type NOT NULL without a DEFAULT gets the zero of its type as default
// ('', 0, '1900-01-01 00:00:00', X''), so the rows already there can take the new column.
// ALTER TABLE ... ADD col int IDENTITY becomes an INTEGER column numbered from the rowid, the
// rows there at once and each new row without a value by a trigger.
// An INSERT without a column list names the columns from the lookup and leaves out the
// identity column (the one declared INTEGER, as the schema conversion declares it), which the
// server fills by itself.

#include "platform/db/TSqlTokenizer.h"
#include "platform/runtime/Value.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>


namespace db::sqlite {

// The declared type of a column ("datetime", "varchar(20)", ...), or empty when unknown. Table
// and column come as the text names them (without brackets or owner), so compare without
// regard to case. The conversion uses it to write date literals compared with or stored into
// date columns in the stored form, and to decide whether "+" joins texts or adds numbers.
// Asked with an empty column name, it may answer the table's column names in schema order
// separated by commas (used for an INSERT without a column list); empty when not known.
// Asked with kIndexKeys as the column, it may answer the key columns of the table's indexes
// that are no partial ones, each index as names separated by commas and the indexes separated
// by ";"; a column's list stops where the index compares otherwise than the column does, and a
// name ends in "!" when the column is NOT NULL ("TC!,SUCURSAL!,FECHA;NUMERO!"). Empty when the
// table has none, is a view, or is not known.
using ColumnTypeLookup = std::function<QString(const QString& table, const QString& column)>;
inline constexpr char kIndexKeys[] = "INDEX()";
// Asked with an empty table: the connection's own database (its file), which is the one a name
// "db.dbo.table" may name; empty when not known.
inline constexpr char kOwnDatabase[] = "#BASE";

struct Statement {
  enum class Kind {
    Plain,      // run as it stands (text holds the SQLite form)
    Begin,      // BEGIN TRAN[SACTION]
    Commit,     // COMMIT [TRAN[SACTION]]
    Rollback,   // ROLLBACK [TRAN[SACTION]]
    Noop,       // SET NOCOUNT, GO, constraint drops SQLite cannot express: nothing to run
    Procedure,  // EXEC of a registered procedure: text its name, values its arguments
  };
  Kind kind = Kind::Plain;
  QString text;          // the converted statement (Plain only)
  QString original;      // the statement as the system wrote it
  bool returnsRows = false;
  // A plain INSERT ... VALUES of literals may also come in bound form: the same statement with
  // "?" for each literal, and their values in order (texts and numbers as the engine binds
  // them), so that the save's many INSERTs of one shape share one prepared statement without
  // reading the text again. Empty when there is none.
  QString boundText;
  QList<rt::Value> values;
};

// The value a number literal binds as: a whole number within 64 bits as an integer, any other
// ("1.5", "2e3") as a real. False for a text that is no number literal of that kind.
bool numberLiteralValue(QStringView literal, rt::Value& out);

struct Conversion {
  bool ok = true;
  QString error;         // when !ok: what could not be converted, with the statement
  int nativeError = 0;   // when !ok and the server refuses the text too: its number (156, ...)
  QList<Statement> statements;  // empty when !ok: nothing of a failed batch is to run
};

// Splits a batch (statements separated by line breaks or ";", as the system writes them) and
// converts each statement.
Conversion convertBatch(const QString& serverText, const ColumnTypeLookup& lookup = {});

// The batches of a save: nothing but BEGIN / COMMIT TRAN[SACTION] and INSERT ... VALUES rows of
// literals into a plain table and column list. read() takes such a batch in one scan, without
// building its statements: each INSERT comes in the bound form convertBatch gives it (the same
// text with "?" for each literal, and the same values), with its literals as places in the
// text, so that the engine binds them straight from it. Any other batch is left to
// convertBatch (read() is false, nothing is kept). The INSERT heads read are kept for the next
// batches (their date columns were looked up): forget() them when the schema changes. What a
// batch leaves (items, literals) is reused by the next one without freeing it.
class PlainInsertBatch {
 public:
  struct Literal {
    enum Kind : uint8_t { Text, Integer, Real, Date };
    Kind kind = Text;
    bool doubledQuotes = false;  // Text: a '' inside stands for one quote
    int pos = 0;                 // Text: the body in the batch; Date: the stored form in dates()
    int len = 0;
    int64_t integer = 0;
    double real = 0;
  };
  struct Item {
    Statement::Kind kind = Statement::Kind::Plain;  // Begin, Commit, or Plain (an INSERT or UPDATE)
    int bound = 0;                                  // the INSERT's bound text in boundTexts()
    int boundLength = 0;
    int firstLiteral = 0;
    int literalCount = 0;
  };

  bool read(const QString& batch, const ColumnTypeLookup& lookup);
  // As read(), also for a batch whose plain statements come first: true when at least one was
  // read, and rest() then tells where the part left to convertBatch begins (-1: none).
  bool readPrefix(const QString& batch, const ColumnTypeLookup& lookup);
  int rest() const { return rest_; }
  void forget();

  const std::vector<Item>& items() const { return items_; }
  const Literal* literals(const Item& item) const { return literals_.data() + item.firstLiteral; }
  QStringView boundText(const Item& item) const {
    return QStringView(bound_.data() + item.bound, item.boundLength);
  }
  // The characters a Text or Date literal stands for, before doubled quotes are undone.
  QStringView chars(const Literal& l) const;
  // The value as convertBatch's bound form holds it.
  rt::Value value(const Literal& l) const;

 private:
  struct Head;
  struct Stream;
  bool readInsert(Stream& in, const ColumnTypeLookup& lookup);
  Head* readHead(Stream& in, const ColumnTypeLookup& lookup);
  bool readNumber(const Stream& in, Literal& l);
  bool readNumber(int pos, int len, bool summed, uint64_t sum, int dot, Literal& l);
  bool textLiteral(int pos, int len, int doubled, size_t col, Head& head, const ColumnTypeLookup& lookup);
  bool readRowFast(Stream& in, Head& head, const ColumnTypeLookup& lookup, size_t& written);
  void keepBound(Item& item, size_t written);
  bool readTransaction(Stream& in);
  bool readUpdate(Stream& in, const ColumnTypeLookup& lookup);
  Head* headFor(const ColumnTypeLookup& lookup);
  Head* knownHeadAt(int pos);
  [[gnu::noinline]] void growText(size_t size);

  QStringView src_;
  const QString* batch_ = nullptr;
  int rest_ = -1;
  std::vector<Item> items_;
  std::vector<Literal> literals_;
  std::u16string bound_;  // the bound texts one after another (a repeated one is kept once)
  std::u16string text_;   // the bound text of the INSERT being read, at its start (the rest is room)
  QString dates_;         // the stored forms of the date literals
  QString stored_;        // the stored form of the date literal being read
  std::vector<tsql::Token> head_;  // the tokens of the INSERT head being read
  std::vector<std::shared_ptr<Head>> heads_;
  QString updateText_, updateShape_;  // the UPDATE being read, and its shape
  std::vector<std::pair<QString, bool>> updateShapes_;  // shapes seen: whether the conversion writes them so
};

// Converts a schema file in the server dialect (CREATE TABLE / INDEX / VIEW, ...) into SQLite
// statements, declaring the server collation on text columns. Declared types are kept as
// written ("varchar(50)"); an IDENTITY column becomes INTEGER PRIMARY KEY AUTOINCREMENT (a
// declared key of other columns is kept as UNIQUE). Tables created earlier in the same text
// answer the column types for the later statements.
Conversion convertSchema(const QString& serverText);

// Declared widths: a text column declared varchar(n), nvarchar(n), char(n) or nchar(n) gets a
// CHECK named with this prefix and the column's name, so that a value too wide for it fails as
// on the server (the error mapping answers native 8152).
inline constexpr const char* kWidthCheckPrefix = "CK_LEN_";

// Name of the collation registered on every connection: case-insensitive, trailing blanks
// ignored, as the server compares texts by default.
inline constexpr const char* kServerCollation = "SRVCI";
// The same, also without regard to accents (COLLATE ..._CI_AI in the server's texts).
inline constexpr const char* kServerCollationAI = "SRVCIAI";

}  // namespace db::sqlite
