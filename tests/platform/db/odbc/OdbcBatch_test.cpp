// Reading batch texts for the ODBC engine: statements, transaction statements, the one table.
#include "platform/db/odbc/OdbcBatch.h"

#include <gtest/gtest.h>

#include <ostream>

#include <vector>

namespace odbcbatch_test {
using namespace db::odbc;

namespace {

// One batch text and the statements it must split into. The name becomes the last part of the
// test's name, so it must be unique within kSplits and hold just letters, digits and underscores.
struct SplitCase {
  const char* name;
  const char* batch;
  std::vector<const char*> statements;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside SplitCase;
// without it a failing case would be printed as raw bytes.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class Split : public ::testing::TestWithParam<SplitCase> {};

TEST_P(Split, GivesTheStatements) {
  const SplitCase& c = GetParam();
  const QStringList got = splitStatements(QString::fromUtf8(c.batch));
  QStringList want;
  for (const char* s : c.statements) want << QString::fromUtf8(s);
  // Whole lists are compared, so a missing piece, a changed order or a blank left at the end of a
  // piece fails the case.
  EXPECT_EQ(got, want) << got.join(QStringLiteral(" | ")).toStdString();
}

// The wanted pieces carry no closing semicolon, no outer blanks and no comment that stood between
// statements, while line breaks inside a statement are kept. A line break splits only where a new
// statement can begin: "SELECT 1\nUNION ALL\nSELECT 2\nSELECT 3" gives two pieces, because the
// SELECT after UNION ALL belongs to the first. Separators inside quotes, brackets, parentheses,
// comments or a trigger's body do not split.
const SplitCase kSplits[] = {
    {"one", "SELECT 1", {"SELECT 1"}},
    {"empty", "  \n ; ;\n", {}},
    {"semicolons", "INSERT INTO t VALUES (1); INSERT INTO t VALUES (2);", {"INSERT INTO t VALUES (1)", "INSERT INTO t VALUES (2)"}},
    {"line_breaks", "BEGIN TRANSACTION \r\nINSERT INTO t VALUES (1)\nCOMMIT TRANSACTION",
     {"BEGIN TRANSACTION", "INSERT INTO t VALUES (1)", "COMMIT TRANSACTION"}},
    {"statement_over_lines", "SELECT a,\n  b\nFROM t\nWHERE a = 1\nORDER BY b", {"SELECT a,\n  b\nFROM t\nWHERE a = 1\nORDER BY b"}},
    {"quoted_texts_kept", "INSERT INTO t VALUES ('a;b\nSELECT x')\nUPDATE t SET a = 'it''s; \nDELETE'",
     {"INSERT INTO t VALUES ('a;b\nSELECT x')", "UPDATE t SET a = 'it''s; \nDELETE'"}},
    {"bracketed_names_kept", "SELECT [a;b] FROM [x\nSELECT]", {"SELECT [a;b] FROM [x\nSELECT]"}},
    {"comments", "SELECT 1 -- ; not a split\n; /* ;\nSELECT */ SELECT 2", {"SELECT 1", "SELECT 2"}},
    {"insert_waits_for_its_select", "INSERT INTO t (a)\nSELECT a FROM u\nDELETE FROM u",
     {"INSERT INTO t (a)\nSELECT a FROM u", "DELETE FROM u"}},
    {"union_goes_on", "SELECT 1\nUNION ALL\nSELECT 2\nSELECT 3", {"SELECT 1\nUNION ALL\nSELECT 2", "SELECT 3"}},
    {"view_body", "CREATE VIEW v AS\nSELECT * FROM t\nDROP TABLE x", {"CREATE VIEW v AS\nSELECT * FROM t", "DROP TABLE x"}},
    {"subquery_in_parentheses", "DELETE FROM t WHERE a IN (\nSELECT a FROM u)\nSELECT 1",
     {"DELETE FROM t WHERE a IN (\nSELECT a FROM u)", "SELECT 1"}},
    {"trigger_body", "CREATE TRIGGER tr AFTER INSERT ON t\nBEGIN\n UPDATE u SET n = CASE WHEN 1 THEN 2 END;\n INSERT INTO l VALUES (1);\nEND;\nSELECT 1",
     {"CREATE TRIGGER tr AFTER INSERT ON t\nBEGIN\n UPDATE u SET n = CASE WHEN 1 THEN 2 END;\n INSERT INTO l VALUES (1);\nEND", "SELECT 1"}},
    {"nested_comments", "SELECT 1 /* a /* b */\nSELECT 3 */\nSELECT 2", {"SELECT 1", "SELECT 2"}},
    {"values_after_insert_line", "INSERT INTO t (a)\nVALUES (1)\nINSERT INTO t (a) VALUES (2)",
     {"INSERT INTO t (a)\nVALUES (1)", "INSERT INTO t (a) VALUES (2)"}},
};

// The lambda puts the case's own name in place of its index, as in
// OdbcBatch/Split.GivesTheStatements/union_goes_on, so one case can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(OdbcBatch, Split, ::testing::ValuesIn(kSplits),
                         [](const auto& info) { return std::string(info.param.name); });

// The whole statement decides, not its first word. A bare BEGIN opens a transaction, but BEGIN
// with a statement and END behind it is a block and gives None. ROLLBACK TO SAVEPOINT also gives
// None, since it undoes part of the work and leaves the transaction open.
TEST(OdbcBatch, TellsTransactionStatements) {
  const struct { const char* text; TransactionStatement kind; } cases[] = {
      {"BEGIN TRANSACTION", TransactionStatement::Begin},
      {"begin tran", TransactionStatement::Begin},
      {"BEGIN", TransactionStatement::Begin},
      {"BEGIN;", TransactionStatement::Begin},
      {"BEGIN IMMEDIATE", TransactionStatement::Begin},
      {"COMMIT TRANSACTION", TransactionStatement::Commit},
      {"commit", TransactionStatement::Commit},
      {"END TRANSACTION", TransactionStatement::Commit},
      {"ROLLBACK TRANSACTION", TransactionStatement::Rollback},
      {"ROLLBACK", TransactionStatement::Rollback},
      {"ROLLBACK TO SAVEPOINT a", TransactionStatement::None},
      {"BEGIN INSERT INTO t VALUES (1) END", TransactionStatement::None},
      {"SELECT 'BEGIN TRANSACTION'", TransactionStatement::None},
      {"-- BEGIN\nSELECT 1", TransactionStatement::None},
      {"", TransactionStatement::None},
  };
  for (const auto& c : cases)
    EXPECT_EQ(transactionStatementOf(QString::fromUtf8(c.text)), c.kind) << c.text;
}

// The name comes back as written, less its owner and brackets: dbo.[Ma Cuentas] gives "Ma
// Cuentas". Tables read only in subqueries of the column list or the WHERE do not count, so that
// case gives "t". Joins, unions, derived tables, function calls, SELECT INTO, other statements and
// batches of two give an empty text.
TEST(OdbcBatch, FindsTheOneTableOfAPlainSelect) {
  const struct { const char* text; const char* table; } cases[] = {
      {"SELECT * FROM ARTICULOS", "ARTICULOS"},
      {"select a, b from Clientes where a = 1 order by b", "Clientes"},
      {"SELECT * FROM dbo.[Ma Cuentas] WITH (NOLOCK) WHERE x = 1", "Ma Cuentas"},
      {"SELECT TOP 5 c.* FROM CLIENTES c ORDER BY 1", "CLIENTES"},
      {"SELECT * FROM CLIENTES AS c;", "CLIENTES"},
      {"SELECT (SELECT MAX(n) FROM otros) AS m, a FROM t WHERE a IN (SELECT a FROM u)", "t"},
      {"SELECT * FROM a JOIN b ON a.x = b.x", ""},
      {"SELECT * FROM a, b", ""},
      {"SELECT * FROM a INNER JOIN b ON 1 = 1", ""},
      {"SELECT * FROM a UNION SELECT * FROM b", ""},
      {"SELECT * INTO nueva FROM a", ""},
      {"SELECT * FROM (SELECT 1 AS x) q", ""},
      {"SELECT * FROM fn(1)", ""},
      {"SELECT 1", ""},
      {"UPDATE t SET a = 1", ""},
      {"SELECT * FROM a; SELECT * FROM b", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(singleTableOf(QString::fromUtf8(c.text)).toStdString(), std::string(c.table)) << c.text;
}

}  // namespace
}  // namespace odbcbatch_test
