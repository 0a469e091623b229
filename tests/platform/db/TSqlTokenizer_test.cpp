/*
 * Checks how a T-SQL script is cut into batches and which texts count as changing the schema. The
 * scripts of the first test go through batchesOf, which copies the views from splitBatches into
 * trimmed strings, while the second test hands its texts straight to touchesSchema.
 */
#include "platform/db/TSqlTokenizer.h"

#include <gtest/gtest.h>

namespace tsqltokenizer_test {
namespace {

QStringList batchesOf(const char* script) {
  // The batches are views into the text: it must outlive them.
  const QString text = QString::fromUtf8(script);
  QStringList out;
  for (QStringView b : db::tsql::splitBatches(text)) out << b.toString().trimmed();
  return out;
}

// A script's batches end at a line holding only GO; quotes and comments hold no separator.
TEST(TSqlBatches, SplitAtLinesOfGoOnly) {
  // Text after GO opens the next batch, so "GO -- separa" splits and leaves "-- separa\nSELECT 2".
  // A batch with nothing but blanks or a comment is dropped, as "-- nada" is.
  const struct {
    const char* script;
    QStringList batches;
  } cases[] = {
      {"CREATE TABLE A (X int)\nGO\nCREATE TABLE B (Y int)\ngo\n",
       {QStringLiteral("CREATE TABLE A (X int)"), QStringLiteral("CREATE TABLE B (Y int)")}},
      {"GO\n  GO  \r\nSELECT 1\r\n\tGo\t\r\n", {QStringLiteral("SELECT 1")}},
      {"SELECT 1 -- fin\nGO -- separa\nSELECT 2", {QStringLiteral("SELECT 1 -- fin"), QStringLiteral("-- separa\nSELECT 2")}},
      {"INSERT INTO T VALUES ('a\nGO\nb')\nGO", {QStringLiteral("INSERT INTO T VALUES ('a\nGO\nb')")}},
      {"SELECT 1 /* uno\nGO\n*/\nGO\nSELECT 2", {QStringLiteral("SELECT 1 /* uno\nGO\n*/"), QStringLiteral("SELECT 2")}},
      {"SELECT [GO]\nFROM T GO\nSELECT GO FROM T", {QStringLiteral("SELECT [GO]\nFROM T GO\nSELECT GO FROM T")}},
      {"SELECT 1\nGO\n-- nada\nGO\n", {QStringLiteral("SELECT 1")}},
      {"SELECT 'sin cerrar\nGO\n", {QStringLiteral("SELECT 'sin cerrar\nGO")}},
      {"", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    // Joined with bars, a stray empty batch before SELECT 1 would read "|SELECT 1" and fail.
    EXPECT_EQ(batchesOf(c.script).join(QStringLiteral("|")).toStdString(), c.batches.join(QStringLiteral("|")).toStdString());
  }
}

TEST(TSqlBatches, SchemaWordsOutsideQuotesOnly) {
  // The last text has no schema word: its unclosed quote alone must give true.
  for (const char* changes : {"CREATE TABLE T (A int)", "alter table T add B int", "SELECT 1; DROP TABLE T",
                              "EXEC sp_rename 'T.A', 'B', 'COLUMN'", "INSERT INTO T VALUES ('x"})
    EXPECT_TRUE(db::tsql::touchesSchema(QString::fromUtf8(changes))) << changes;
  // Only whole words count, so DROPS and CREATED are harmless.
  for (const char* keeps : {"INSERT INTO T (NOTA) VALUES ('drop table')", "SELECT [CREATE] FROM T",
                            "UPDATE T SET A = 1 -- alter luego", "SELECT DROPS, CREATED FROM T /* DROP */"})
    EXPECT_FALSE(db::tsql::touchesSchema(QString::fromUtf8(keeps))) << keeps;
}

}  // namespace
}  // namespace tsqltokenizer_test
