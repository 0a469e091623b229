#include "platform/db/DbFixture.h"

#include "platform/db/FieldText.h"

#include <gtest/gtest.h>

#include <cstring>

namespace fieldtext_test {
using namespace dbtest;
using db::Absent;
using db::Blanks;

namespace {

// The text a field reads as, or "raises" when reading it raises.
std::string read(const db::Recordset& rs, const char* column, Blanks blanks, Absent absent) {
  try {
    return db::fieldText(rs, column, blanks, absent).toStdString();
  } catch (const db::DbError&) {
    return "raises";
  }
}

}  // namespace

TEST(FieldText, NullTrimmingAndAbsenceAsTheCallerSays) {
  Db fixture;
  db::Recordset rs;
  rs.Open(QStringLiteral("SELECT CODIGO, ' con blancos ' AS B, NOTAS, STOCK, PRECIO FROM T_ART WHERE CODIGO = '001'"),
          &fixture.connection());
  const struct {
    const char* column;
    Blanks blanks;
    Absent absent;
    const char* expected;
  } cases[] = {
      {"CODIGO", Blanks::Kept, Absent::Raises, "001"},
      {"B", Blanks::Kept, Absent::Raises, " con blancos "},
      {"B", Blanks::Trimmed, Absent::Raises, "con blancos"},
      {"NOTAS", Blanks::Kept, Absent::Raises, ""},
      {"STOCK", Blanks::Kept, Absent::Raises, "10"},
      {"NO_HAY", Blanks::Kept, Absent::Raises, "raises"},
      {"NO_HAY", Blanks::Kept, Absent::ColumnEmpty, ""},
      {"NO_HAY", Blanks::Trimmed, Absent::Empty, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(read(rs, c.column, c.blanks, c.absent), c.expected) << c.column;

  // Past the last row only Absent::Empty reads empty; a closed recordset likewise.
  rs.MoveNext();
  ASSERT_TRUE(rs.EOF());
  EXPECT_EQ(read(rs, "CODIGO", Blanks::Kept, Absent::Raises), "raises");
  EXPECT_EQ(read(rs, "CODIGO", Blanks::Kept, Absent::ColumnEmpty), "raises");
  EXPECT_EQ(read(rs, "CODIGO", Blanks::Kept, Absent::Empty), "");
  rs.Close();
  EXPECT_EQ(read(rs, "CODIGO", Blanks::Kept, Absent::Empty), "");
  EXPECT_EQ(read(rs, "CODIGO", Blanks::Kept, Absent::Raises), "raises");
}

// A name is made a text once per place it is kept in: a buffer written again with another name
// at the same address reads the other column.
TEST(FieldText, ANameBufferWrittenAgainReadsItsNewColumn) {
  Db fixture;
  db::Recordset rs;
  rs.Open(QStringLiteral("SELECT CODIGO, STOCK FROM T_ART WHERE CODIGO = '001'"), &fixture.connection());
  char name[16];
  std::strcpy(name, "CODIGO");
  EXPECT_EQ(db::fieldText(rs, name), QStringLiteral("001"));
  std::strcpy(name, "STOCK");
  EXPECT_EQ(db::fieldText(rs, name), QStringLiteral("10"));
  std::strcpy(name, "CODIGO");
  EXPECT_EQ(db::fieldText(rs, name), QStringLiteral("001"));
}

// One name read from the rows of several statements in turn: each row reads its own column,
// wherever its statement put it, and a statement without it reads as absent.
TEST(FieldText, ANameReadFromOneStatementsRowsAfterAnothers) {
  Db fixture;
  const struct {
    const char* query;
    const char* expected;
  } cases[] = {
      {"SELECT CODIGO, STOCK FROM T_ART WHERE CODIGO = '001'", "10"},
      {"SELECT CODIGO, STOCK FROM T_ART WHERE CODIGO = '002'", ""},
      {"SELECT STOCK, CODIGO FROM T_ART WHERE CODIGO = '001'", "10"},
      {"SELECT CODIGO FROM T_ART WHERE CODIGO = '001'", "raises"},
      {"SELECT 7 AS Stock, CODIGO FROM T_ART WHERE CODIGO = '001'", "7"},
      {"SELECT CODIGO, STOCK FROM T_ART WHERE CODIGO = '001'", "10"},
  };
  for (const auto& c : cases) {
    db::Recordset rs;
    rs.Open(QString::fromLatin1(c.query), &fixture.connection());
    EXPECT_EQ(read(rs, "STOCK", Blanks::Kept, Absent::Raises), c.expected) << c.query;
    EXPECT_EQ(read(rs, "STOCK", Blanks::Kept, Absent::ColumnEmpty),
              std::strcmp(c.expected, "raises") == 0 ? "" : c.expected)
        << c.query;
  }
}
}  // namespace fieldtext_test
