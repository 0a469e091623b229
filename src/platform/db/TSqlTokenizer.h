#pragma once
// The one scanner of server SQL: every piece of code that reads the system's texts without
// running them (the SQLite conversion, the ODBC engine's statement splitting, the data layer's
// synonyms and transaction test, the SQLite engine's own looks at converted texts) splits them
// into tokens and statements here, so all of them agree on what is quoted, commented or a
// statement of its own.
//
// Tokens: comments are dropped (they count as blanks; "/* */" nest, as on the server); every
// token keeps its place in the source, so quoted texts are written back byte for byte.
// Statements: separated by ";" or by a word that starts a statement (at any place, as the
// server reads a batch), never inside brackets, CASE ... END or a trigger's body, and not where
// the statement so far asks for more (INSERT before its SELECT, UNION, IF and its body ...).

#include <QList>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

namespace db::tsql {

enum class TokType : uint8_t {
  Word,       // identifier or keyword (also #temp names)
  Bracket,    // [name]
  DQuote,     // "name"
  String,     // 'text'
  NString,    // N'text'
  Number,     // 12, 1.5, .5, 1e3
  Hex,        // 0x1F
  HashDate,   // #15/03/2024#: the Jet form of a date some builders write
  Var,        // @name, @@name
  Op,         // + - * / % = < > <= >= <> != !< !> || & | ^ ~
  LParen,
  RParen,
  Comma,
  Semicolon,
  Dot,
};

// Keywords and function names the conversion looks at. kReserved words never stand for a name.
#define TSQL_KEYWORDS(X)                                                                        \
  X(ADD, 1) X(ALL, 1) X(ALTER, 1) X(ANALYZE, 0) X(AND, 1) X(APPLY, 0) X(AS, 1) X(ASC, 1) X(ATTACH, 0) X(AVG, 0)            \
  X(BACKUP, 1) X(BEGIN, 1) X(BETWEEN, 1) X(BREAK, 1) X(BULK, 1) X(BY, 1) X(CASCADE, 1)          \
  X(CASE, 1) X(CAST, 0) X(CATCH, 0) X(CEILING, 0) X(CHAR, 0) X(CHARINDEX, 0) X(CHECK, 1)        \
  X(CHECKPOINT, 1) X(CLOSE, 1) X(CLUSTERED, 1) X(COALESCE, 0) X(COLLATE, 1) X(COLUMN, 1)        \
  X(COMMIT, 1) X(CONCAT, 0) X(CONSTRAINT, 1) X(CONTINUE, 1) X(CONVERT, 0) X(COUNT, 0)           \
  X(CREATE, 1) X(CROSS, 1) X(CURRENT_TIMESTAMP, 1) X(CURSOR, 1) X(DATEADD, 0) X(DATEDIFF, 0)    \
  X(DATENAME, 0) X(DATEPART, 0) X(DAY, 0) X(DBCC, 1) X(DBO, 0) X(DEALLOCATE, 1) X(DECLARE, 1)   \
  X(DEFAULT, 1) X(DELETE, 1) X(DENY, 1) X(DESC, 1) X(DETACH, 0) X(DISTINCT, 1) X(DISTRIBUTED, 1) X(DROP, 1)  \
  X(ELSE, 1) X(END, 1) X(ESCAPE, 1) X(EXCEPT, 1) X(EXEC, 1) X(EXECUTE, 1) X(EXISTS, 1)          \
  X(FETCH, 1) X(FLOOR, 0) X(FN_SOLO_FECHA, 0) X(FOR, 1) X(FOREIGN, 1) X(FROM, 1) X(FULL, 1)     \
  X(GETDATE, 0) X(GETUTCDATE, 0) X(GO, 0) X(GOTO, 1) X(GRANT, 1) X(GROUP, 1) X(HAVING, 1)       \
  X(IDENTITY, 1) X(IF, 1) X(IFNULL, 0) X(IN, 1) X(INCLUDE, 0) X(INDEX, 1) X(INNER, 1)           \
  X(INSERT, 1) X(INTERSECT, 1) X(INTO, 1) X(IS, 1) X(ISDATE, 0) X(ISNULL, 0) X(ISNUMERIC, 0)    \
  X(JOIN, 1) X(KEY, 1) X(KILL, 1) X(LEFT, 1) X(LEN, 0) X(LIKE, 1) X(LIMIT, 0) X(LOWER, 0) X(LTRIM, 0)       \
  X(MAIN, 0) X(MAX, 0) X(MERGE, 1) X(MIN, 0) X(MONTH, 0) X(NEWID, 0) X(NOCHECK, 1)              \
  X(NONCLUSTERED, 1) X(NOT, 1) X(NULL, 1) X(NULLIF, 0) X(ON, 1) X(OPEN, 1) X(OPTION, 1)         \
  X(OR, 1) X(ORDER, 1) X(OUTER, 1) X(OUTPUT, 0) X(PERCENT, 1) X(PRAGMA, 0) X(PRIMARY, 1) X(PRINT, 1)         \
  X(RAISERROR, 1) X(REFERENCES, 1) X(REINDEX, 0) X(RELEASE, 0) X(REPLACE, 0) X(REPLICATE, 0) X(RESTORE, 1) X(RETURN, 1)     \
  X(REVOKE, 1) X(RIGHT, 1) X(ROLLBACK, 1) X(ROUND, 0) X(ROWGUIDCOL, 1) X(RTRIM, 0) X(SAVE, 1) X(SAVEPOINT, 0)   \
  X(SCOPE_IDENTITY, 0) X(SELECT, 1) X(SET, 1) X(SPACE, 0) X(STR, 0) X(SUBSTRING, 0) X(SUM, 0)   \
  X(SYSDATETIME, 0) X(TABLE, 1) X(TEXTIMAGE_ON, 0) X(THEN, 1) X(THROW, 0) X(TIES, 0) X(TOP, 1) X(TRIGGER, 0)  \
  X(TRAN, 1) X(TRANSACTION, 1) X(TRIM, 0) X(TRUNCATE, 1) X(TRY, 0) X(UNION, 1) X(UNIQUE, 1)     \
  X(UPDATE, 1) X(UPPER, 0) X(USE, 1) X(VACUUM, 0) X(VALUES, 1) X(VIEW, 1) X(WAITFOR, 1) X(WHEN, 1)           \
  X(WHERE, 1) X(WHILE, 1) X(WITH, 1) X(WORK, 0) X(YEAR, 0)

enum Kw : uint16_t {
  K_NONE = 0,
#define TSQL_KW_ENUM(name, reserved) K_##name,
  TSQL_KEYWORDS(TSQL_KW_ENUM)
#undef TSQL_KW_ENUM
  K__LAST
};

bool kwReserved(uint16_t kw);

// Words that start a statement (SELECT, INSERT, BEGIN, IF, ...).
bool isStatementKeyword(uint16_t kw);
// SQLite's own statement words (PRAGMA, VACUUM, ...): a statement of their own at the start of
// a line.
bool isEngineStatementKeyword(uint16_t kw);

struct Token {
  TokType type = TokType::Word;
  bool sp = false;  // blanks or a comment before it
  bool nl = false;  // a line break before it
  uint16_t kw = K_NONE;
  int pos = 0;
  int len = 0;
};

// Reads one token after another. An unterminated quoted text or bracketed name is given as one
// token that runs to the end of the text, and error() says what was left open; an unterminated
// comment ends the tokens with the same report.
class Scanner {
 public:
  explicit Scanner(QStringView text) : s_(text) {}
  bool next(Token& t);  // false at the end
  const QString& error() const { return error_; }
  QStringView text(const Token& t) const { return s_.mid(t.pos, t.len); }
  // Goes on from `pos`, a place where a token ends (a text already read is not read again).
  void resumeAt(int pos) { i_ = pos; }

 private:
  QStringView s_;
  int i_ = 0;
  QString error_;
};

// Tokenizes `text`. On an unterminated quoted text, bracketed name or comment, returns false
// with a message in `error` (tokens up to there are kept, the open one running to the end).
bool tokenize(QStringView text, std::vector<Token>& out, QString& error);

// Keyword id of a word (K_NONE when it is none of the listed ones).
uint16_t keywordOf(QStringView word);

// A name as written ([a]]b], "a""b" or a plain word): brackets and quotes taken off, doubled
// closing characters undone.
QString nameOf(QStringView written);

// The first word of a text, past blanks, comments and opening brackets; empty when the text
// starts with anything else.
QStringView firstWord(QStringView text);

// The batches of a script, split at the lines that hold nothing but "GO" (comments aside; never
// inside quotes or comments). Batches without a token are left out.
QList<QStringView> splitBatches(QStringView text);

// Whether a text may change the schema: CREATE, ALTER, DROP or sp_rename as a word of it (not
// inside quotes or comments). True for a text that does not scan.
bool touchesSchema(QStringView text);

// Tokens [b, e) of one statement.
struct StatementRange {
  int b = 0;
  int e = 0;
};

// The statements of a batch, in order ("GO" and its count stand as a statement of their own).
std::vector<StatementRange> splitStatements(const std::vector<Token>& tokens);

// The source text of a statement, from its first token to its last.
QStringView statementText(QStringView text, const std::vector<Token>& tokens, StatementRange r);

// What a statement does to the transaction. `bareBegin` tells what a lone "BEGIN" is: the
// start of a transaction (SQLite's words) or of a block (the server's).
enum class TransactionStatement { None, Begin, Commit, Rollback, Save, Isolation };
TransactionStatement transactionStatementOf(QStringView text, const std::vector<Token>& tokens,
                                            StatementRange r, bool bareBegin);

}  // namespace db::tsql
