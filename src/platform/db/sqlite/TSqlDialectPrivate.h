#pragma once
// What the files of the dialect conversion share: the tree the rules rewrite, and the one
// Converter class whose members live in the file of what they convert (TSqlDialect.cpp: tokens,
// the tree, column types and writing back; TSqlDialectExpresiones.cpp; TSqlDialectConsultas.cpp;
// TSqlDialectDml.cpp: INSERT / UPDATE / DELETE; TSqlDialectControl.cpp: IF, transactions, SET
// and the statement dispatch; TSqlDialectEsquema.cpp; TSqlDialectLote.cpp: the plain batches). Only those files include it.
#include "platform/db/sqlite/TSqlDialect.h"

#include "platform/db/Errors.h"
#include "platform/db/ServerTypes.h"
#include "platform/db/TSqlDate.h"
#include "platform/db/TSqlTokenizer.h"
#include "platform/db/sqlite/SqliteFunctions.h"

#include <QHash>
#include <QStringList>
#include <array>
#include <vector>

namespace db::sqlite::dialect {

using namespace db::tsql;

// What an expression yields, as far as the text shows.
enum EK : uint8_t { EK_Unknown = 0, EK_Text, EK_Num, EK_Date, EK_Null };

struct Node;
using Nodes = std::vector<Node>;

struct Node {
  enum Kind : uint8_t { Tok, Raw, Group, Case, Seq };
  Kind kind = Tok;
  bool sp = false;       // a blank before it
  bool spClose = false;  // a blank before the closing bracket (Group)
  EK etype = EK_Unknown; // result kind of a Group, Case or Seq once converted
  int tok = -1;          // Tok: token index
  QString raw;           // Raw: the text written
  Nodes kids;            // Group (without its brackets), Case (with CASE and END), Seq
};

struct Info {
  EK kind = EK_Unknown;
  bool column = false;   // a bare column reference (it carries its own collation)
  bool literal = false;
  bool pending = false;  // a column whose type is not looked up yet
  QString qualifier, name;
};

struct Failure {
  QString what;
  int native = 0;  // the server's number when the server refuses the text too
};

[[noreturn]] void fail(const QString& what);

// What the server answers for a keyword where its grammar allows none.
[[noreturn]] void failNearKeyword(QStringView keyword);

Node makeRaw(const QString& text, bool sp = true);
Node makeSeq(Nodes kids, bool sp, EK type = EK_Unknown);
Node makeGroup(Nodes kids, bool sp);
void append(Nodes& to, Nodes&& from);
Nodes take(Nodes& v, int b, int e);
void put(Nodes& v, int at, Nodes&& part);

// The catalogue's entry of a declared type ("varchar(20)" gives varchar's); nullptr if unknown.
const tsql::ServerType* typeOf(QStringView declared);
tsql::TypeKind typeKind(QStringView declared);
EK kindOfType(const QString& declared);
QString sqlQuote(const QString& text);

struct ScopeEntry {
  QString alias;
  QString table;  // empty: a derived table
};

// What a converted INSERT / UPDATE / DELETE looks like, for the IF rewrites.
struct Dml {
  enum Kind { None, InsertValues, InsertSelect, Update, Delete };
  Kind kind = None;
  Nodes nodes;
  int source = -1;  // index of VALUES / the SELECT of an INSERT
  int where = -1;   // index of WHERE of an UPDATE / DELETE
};

using Piece = StatementRange;

// A table hint word (NOLOCK, ROWLOCK, ...).
bool isHintWord(QStringView w);

class Converter {
 public:
  Converter(const QString& src, const std::vector<Token>& toks, const ColumnTypeLookup& lookup, bool schema)
      : src_(src), t_(toks), lookup_(lookup), schema_(schema) {}

  void checkOwnDatabase(const Node& n) const;

  struct InsertShape {
    int tokens = 0;      // INSERT to VALUES, both included; 0: none read yet
    QString source;      // their text as written
    QString written;     // and as converted
    bool into = false;
    QString table;
    QStringList columns;
    std::vector<int8_t> dateColumn;  // per column: -1 not looked up yet, 0 no date, 1 date
  };
  // For the plain batches (PlainInsertBatch): the head of the INSERT at token `b` as the fast
  // INSERT reads it, and whether a column is a date column.
  bool plainInsertHead(int b, InsertShape& shape) const { return insertHead({b, int(t_.size())}, shape); }
  bool dateColumn(const QString& table, const QString& column) const { return isDateColumn(table, column); }

  void convertPiece(const Piece& p, QList<Statement>& out) {
    const Token& first = t_[size_t(p.b)];
    const Token& last = t_[size_t(p.e - 1)];
    original_ = src_.mid(first.pos, last.pos + last.len - first.pos);
    try {
      convertStatement(p, out);
    } catch (const Failure& f) {
      // The server's own refusals keep the server's words alone.
      if (f.native != 0) throw;
      throw Failure{f.what + QStringLiteral(". Sentencia: ") + original_, f.native};
    }
  }

 private:
  // ---- tokens and nodes --------------------------------------------------------------------

  const Token& tk(const Node& n) const { return t_[size_t(n.tok)]; }
  QStringView text(const Node& n) const { return QStringView(src_).mid(tk(n).pos, tk(n).len); }
  QStringView tokText(int i) const { return QStringView(src_).mid(t_[size_t(i)].pos, t_[size_t(i)].len); }
  bool isTok(const Node& n, TokType type) const { return n.kind == Node::Tok && tk(n).type == type; }
  uint16_t kw(const Node& n) const;
  bool isKw(const Node& n, uint16_t k) const { return kw(n) == k; }
  bool isOp(const Node& n, const char* op) const;
  bool isGroup(const Node& n) const { return n.kind == Node::Group; }
  bool isName(const Node& n) const;
  bool isNameOrRaw(const Node& n) const { return isName(n) || n.kind == Node::Raw; }
  bool isString(const Node& n) const { return isTok(n, TokType::String) || isTok(n, TokType::NString); }
  bool isFunctionName(const Node& n) const;
  QString nameText(const Node& n) const;
  QStringView stringBody(const Node& n) const;
  QString stringValue(const Node& n) const;
  bool endsOperand(const Node& n) const;

  bool startsQuery(const Nodes& v) const { return !v.empty() && (isKw(v[0], K_SELECT) || isKw(v[0], K_WITH)); }

  // Reads "name[.name...]" from i; returns the index after it, the last part in `last`.
  int readNameChain(const Nodes& v, int i, QString& last) const;

  // Splits a list at its top-level commas.
  void splitCommas(Nodes&& v, std::vector<Nodes>& items, Nodes& commas) const;
  Nodes joinCommas(std::vector<Nodes>&& items, Nodes&& commas) const;
  int findKw(const Nodes& v, uint16_t k, int from = 0, int to = -1) const;

  // ---- types of columns ----------------------------------------------------------------------

  bool hasLookup() const { return bool(lookup_) || !localTypes_.isEmpty(); }

  QString columnType(const QString& table, const QString& column) const;
  QString resolveType(const QString& qualifier, const QString& column) const;

  // Column types are looked up only where a rule needs them.
  Info columnInfo(const QString& qualifier, const QString& column) const;
  void resolve(Info& i) const;

  // "OUTPUT inserted.x" / "OUTPUT deleted.x": a column may be named OUTPUT.
  bool isOutputClause(const Nodes& v, int i) const;
  bool isWord(const Node& n, const char* w) const;
  Info infoOfNode(const Node& n) const;
  Info infoOf(const Nodes& v, int b = 0, int e = -1) const;
  bool isPrimary(const Nodes& v) const;

  // ---- building the tree ---------------------------------------------------------------------

  Nodes build(int b, int e) const;
  bool isDbo(const Node& n) const;
  bool isHintGroup(const Node& g) const;

  // Owner prefixes and table hints, which SQLite has no use for.
  void clean(Nodes& v) const;

  // ---- writing back --------------------------------------------------------------------------

  void emitTok(const Node& n, QString& out) const;
  void writeNode(const Node& n, QString& out) const;

  // Two quoted tokens written one against the other would read as one with a doubled quote
  // inside ("'a'N'b'" would become 'a''b'): a blank keeps them two, as the server reads them.
  static void keepApart(QString& out, qsizetype at);
  QString emitAll(const Nodes& v) const;

  // ---- the last pass: names and operators outside the rules above ----------------------------

  QString mapCollation(const QString& name) const;
  void finalize(Nodes& v);

  // ---- expressions ---------------------------------------------------------------------------

  bool dateCandidate(const Node& n) const;
  static QString quotedDate(const SrvDateTime& d);
 public:
  // A quoted text stored into a date column, in the stored form (without quotes): the server's
  // first day for a blank text, the date read for a text that looks like one; `out` stays
  // empty for any other text. False for a text that looks like a date and is none.
  static bool storedDate(QStringView body, QString& out);
 private:

  // A quoted literal in a date context, in the stored form.
  void dateLiteral(Node& n) const;
  void dateLiteralIn(Nodes& v) const;
  bool needsNumWrap(const Info& i) const;
  // A value compared with number literals of the server type `target` ("int", "numeric",
  // "float"): __num reads a text as the server converts it, or fails as the server does.
  void wrapNum(Nodes& v, const Info& vi, const QString& target) const;
  QString numberLiteralType(const Nodes& v) const;
  // The type a text converts to against a number (a column's own; empty for bit).
  QString numberTypeOf(const Info& i) const;
  bool numberAgainstText(const Info& num, const Info& other, const Nodes& otherNodes) const;
  static QString widerNumberType(const QString& a, const QString& b);
  void wrapCall(Nodes& v, const QString& fn, EK type) const;
  void addCollate(Nodes& v) const;

  bool hasCollate(const Nodes& v) const { return v.size() >= 2 && isKw(v[v.size() - 2], K_COLLATE); }

  static bool plainKind(EK k) { return k == EK_Text || k == EK_Unknown; }

  // Resolves a column's type when the other side is a literal a rule looks at.
  void resolveAgainst(Info& col, const Info& other, const Nodes& otherNodes) const;
  void applyCompare(Nodes& l, Info& li, Nodes& r, Info& ri) const;

  // A predicate or value without AND / OR.
  Nodes convertPredicate(Nodes seg, Info* info);
  bool isAdditive(const Node& n) const;
  Node joinTexts(Nodes a, Nodes b) const;
  Node addCall(Nodes a, Nodes b, EK type) const;

  // An additive expression: "+" joins texts or adds numbers by the operands' kinds, as the
  // server does; when the kinds are not known from the text it becomes __add(a, b), which
  // decides on the values.
  Info convertOperand(Nodes& v);

  // A value or condition at one level.
  Nodes convertExpr(Nodes in, Info* info = nullptr);
  void convertList(Node& g);
  void convertCase(Node& c);
  void convertNested(Nodes& v);
  QString typeSpec(const Nodes& a) const;
  QString datePartName(const Nodes& a) const;
  // The server function a call names (SqliteFunctions.h); nullptr for any other name.
  const ServerFunction* functionOf(const Node& fn) const;
  static EK resultKind(const ServerFunction* f);
  // A call the last pass rewrites even where no rule converted it (names SQLite lacks).
  static bool mustRewrite(const ServerFunction* f);
  void convertCall(Nodes& v, int fi, int gi);
  // CAST / CONVERT of a number literal to a type the server converts no number to: its 529.
  void refuseNumberCast(const QString& type, const Nodes& x) const;
  // An argument that is a column declared int, smallint, tinyint or bigint.
  bool integerColumn(const Nodes& a) const;
  // The scale of a decimal literal or a column declared decimal, numeric or money; -1 for
  // anything else.
  int decimalScale(const Nodes& a) const;

  // ---- queries -------------------------------------------------------------------------------

  bool isIdentityItem(const Nodes& v, int i) const;
  void convertSelectItem(Nodes& item);
  // A select value holding a condition (SELECT 1 < 2) is no server text: its syntax error.
  void refuseCondition(const Nodes& v) const;
  void convertItems(Nodes& v, int b, int e, bool orderBy);
  void convertSelectList(Nodes& v, int b, int e);
  void convertRegion(Nodes& v, int b, int e);
  std::vector<ScopeEntry> fromEntries(Nodes& v, int b, int e);

  // Derived tables and ON conditions of a FROM clause [b, e); returns the new end.
  int convertFrom(Nodes& v, int b, int e);
  void convertQuery(Nodes& v);
  void convertWith(Nodes& v);
  void convertSelect(Nodes& v, bool compound, bool lastMember);
  // HAVING <grouped column> = <literal> becomes a WHERE condition, as the server's planner
  // does: the same groups, found through an index instead of after grouping every row.
  // Read before the clauses are converted (the shape written); moved after.
  bool havingToWhereFits(const Nodes& v, int listStart) const;
  // WHERE, GROUP, HAVING and the end of the HAVING clause at this level (-1 when absent).
  std::array<int, 4> havingClauses(const Nodes& v, int listStart) const;
  void havingToWhere(Nodes& v, int listStart) const;
  // The latest value of each group of a table read through an index (group columns and MAX of
  // one column, every group column but one fixed by an equality): the groups are stepped
  // through the index and only each group's latest row is read, instead of every row. Empty
  // when the converted statement `v` is not of that shape or no index of the table fits.
  QString groupedMaxThroughIndex(const Nodes& v) const;

  // ---- INSERT / UPDATE / DELETE --------------------------------------------------------------

  // "EXEC name 'a', 1, NULL" of a procedure the registry answers: the call, its literals in order.
  bool registeredCall(const Nodes& v, QList<Statement>& out) const;
  [[noreturn]] void failUnknownProcedure(const Nodes& v, int at) const;

  bool isDateColumn(const QString& table, const QString& column) const;
  void dateLiteralForColumn(Nodes& item, const QString& table, const QString& column) const;
  Dml convertInsert(Nodes v);

  // Literals of an INSERT ... SELECT list stored into date columns.
  void datesInSelectList(Nodes& s, const QString& table, const QStringList& cols) const;
  Dml convertUpdate(Nodes v);
  Dml convertDelete(Nodes v);
  Dml convertDml(Nodes v);

  // ---- IF [NOT] EXISTS (...) ... [ELSE ...] -------------------------------------------------

  void guard(Dml& d, Nodes cond) const;
  Nodes wrapped(const Nodes& cond, const QString& open, const QString& close) const;
  void convertIf(Nodes v, QList<Statement>& out);

  // ---- schema --------------------------------------------------------------------------------

  struct Column {
    QString name;      // as written (brackets kept)
    QString plain;     // without brackets
    QString type;      // declared type, verbatim
    bool identity = false, notNull = false, pk = false, unique = false, computed = false;
    QString collation; // explicit COLLATE, mapped
    QString defaultText;
    QStringList extra; // REFERENCES / CHECK texts
  };

  void addIdentity(const QString& table, const QString& tableText, const Column& c, QList<Statement>& out);

  struct TableConstraint {
    QString name;
    enum Kind { PK, Unique, FK, Check } kind = PK;
    QStringList columns;
    QString text;  // from the kind word on
  };

  QString typeText(const Nodes& v, int& i) const;

  // The expression after DEFAULT: one literal, a signed number, a call or a bracketed one.
  QString defaultExpr(Nodes& v, int& i, const QString& type);

  // REFERENCES t [(cols)] [ON DELETE|UPDATE action]... [NOT FOR REPLICATION]
  QString referencesText(const Nodes& v, int& i) const;
  Column parseColumn(Nodes v);
  QStringList groupColumns(const Node& g) const;
  QString columnListText(const Node& g) const;

  // Skips WITH (...) and ON [filegroup] after a constraint or table.
  void skipStorage(const Nodes& v, int& i) const;
  TableConstraint parseTableConstraint(Nodes v);
  bool isConstraintStart(const Node& n) const;
  QString columnText(const Column& c, bool rowid, bool demotePk) const;
  void remember(const QString& table, const QList<Column>& cols);
  QString createTable(Nodes& v);
  QString createIndex(Nodes& v);
  QString createView(Nodes& v, int i);
  static QString zeroDefault(const QString& type);
  void alterTable(Nodes& v, QList<Statement>& out);
  void drop(Nodes& v, QList<Statement>& out);

  // ---- statements ----------------------------------------------------------------------------

  void noop(QList<Statement>& out);
  void transaction(const Piece& p, Statement::Kind kind, QList<Statement>& out);

  // Session settings SQLite has no use for are left out, each only in the form the server
  // reads: anything else is no text the conversion understands.
  void setStatement(const Piece& p, QList<Statement>& out);

  // The batches of the saves are mostly INSERT ... VALUES of literals: those are written
  // straight from the tokens, with the same result the tree would give.
  bool isPlainName(int i) const;
  QString plainNameText(int i) const;
  bool insertHead(const Piece& p, InsertShape& shape) const;
  bool fastInsert(const Piece& p, QList<Statement>& out);
  void convertStatement(const Piece& p, QList<Statement>& out);

  const QString& src_;
  const std::vector<Token>& t_;
  const ColumnTypeLookup& lookup_;
  bool schema_ = false;
  QString original_;
  std::vector<std::vector<ScopeEntry>> scopes_;
  // Tables created earlier in the same text.
  QHash<QString, QHash<QString, QString>> localTypes_;
  QHash<QString, QStringList> localColumns_;
  InsertShape shape_;  // the last INSERT head read; forgotten when a table of the text changes
};

Conversion run(const QString& text, const ColumnTypeLookup& lookup, bool schema);

}  // namespace db::sqlite::dialect
