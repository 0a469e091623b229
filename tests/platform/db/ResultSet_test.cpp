/*
 * Checks how declared column types map to ADO-style type codes and sizes, and how a result set
 * finds a column by name. The type checks run a table of declarations through one call and need no
 * database. The lookup checks build column lists by hand and expect the position of the first name
 * equal without regard to case, or -1. They also change lists and name buffers between lookups, so
 * an answer remembered from an earlier state shows up as a wrong index.
 */
#include "platform/db/ResultSet.h"

#include <gtest/gtest.h>

namespace resultset_test {
TEST(DeclaredTypes, OldLayerCodesAndSizes) {
  struct Case {
    const char* declared;
    int type;
    int size;
  };
  // A length counts only when it belongs to the type: varchar(50) gives 50, bare varchar gives 1,
  // and the (1,1) of "int identity(1,1)" leaves the size at 4. Decimal and numeric report 19
  // whatever their precision. The wide unbounded types give 1073741823, half of 2147483647 rounded
  // down. An empty declaration gives adVariant with size 0.
  const Case cases[] = {
      {"varchar(50)", db::adVarChar, 50},      {"VARCHAR ( 8 )", db::adVarChar, 8},
      {"varchar", db::adVarChar, 1},           {"varchar(max)", db::adLongVarChar, 2147483647},
      {"char(3)", db::adChar, 3},              {"nvarchar(20)", db::adVarWChar, 20},
      {"nvarchar(max)", db::adLongVarWChar, 1073741823}, {"nchar(2)", db::adWChar, 2},
      {"text", db::adLongVarChar, 2147483647}, {"ntext", db::adLongVarWChar, 1073741823},
      {"int", db::adInteger, 4},               {"INTEGER", db::adInteger, 4},
      {"smallint", db::adSmallInt, 2},         {"tinyint", db::adUnsignedTinyInt, 1},
      {"bigint", db::adBigInt, 8},             {"bit", db::adBoolean, 2},
      {"money", db::adCurrency, 8},            {"smallmoney", db::adCurrency, 4},
      {"decimal(18,4)", db::adNumeric, 19},    {"numeric(9, 2)", db::adNumeric, 19},
      {"float", db::adDouble, 8},              {"float(24)", db::adSingle, 4},
      {"real", db::adSingle, 4},               {"double precision", db::adDouble, 8},
      {"datetime", db::adDBTimeStamp, 16},     {"smalldatetime", db::adDBTimeStamp, 16},
      {"date", db::adDBDate, 6},               {"time", db::adDBTime, 6},
      {"image", db::adLongVarBinary, 2147483647}, {"varbinary(16)", db::adVarBinary, 16},
      {"varbinary(max)", db::adLongVarBinary, 2147483647}, {"binary(4)", db::adBinary, 4},
      {"uniqueidentifier", db::adGUID, 16},    {"timestamp", db::adBinary, 8},
      {"int identity(1,1)", db::adInteger, 4}, {"unsigned big int", db::adInteger, 4},
      {"clob", db::adLongVarChar, 2147483647}, {"blob", db::adLongVarBinary, 2147483647},
      {"", db::adVariant, 0},
  };
  for (const Case& c : cases) {
    const db::TypeInfo t = db::typeFromDeclared(QString::fromUtf8(c.declared));
    EXPECT_EQ(t.type, c.type) << c.declared;
    EXPECT_EQ(t.definedSize, c.size) << c.declared;
  }
}

TEST(DeclaredTypes, ColumnsFoundWithoutRegardToCase) {
  db::ResultSet rs;
  rs.columns.resize(2);
  rs.columns[0].name = QStringLiteral("Codigo");
  // The accented capital makes the lookup fold case beyond ASCII.
  rs.columns[1].name = QStringLiteral("DESCRIPCIÓN");
  EXPECT_EQ(rs.columnIndex(QStringLiteral("CODIGO")), 0);
  EXPECT_EQ(rs.columnIndex(QStringLiteral("descripción")), 1);
  EXPECT_EQ(rs.columnIndex(QStringLiteral("otra")), -1);
}

// A wide row's names are found through a table: the same answers as a comparison of every name
// without regard to case, the first of two equal names, and after the list changed.
TEST(ResultSetColumns, WideRowsFindTheirNamesAsTheComparisonDoes) {
  db::ResultSet rs;
  for (int i = 0; i < 40; ++i) rs.columns.append(db::Column{QStringLiteral("Campo%1").arg(i)});
  // This lands at index 40, yet asking for "campo7" must give 7: the earlier "Campo7" wins even
  // over an identical spelling.
  rs.columns.append(db::Column{QStringLiteral("campo7")});  // the same name again, later
  rs.columns.append(db::Column{QStringLiteral("Año")});
  const struct {
    const char* name;
    int index;
  } cases[] = {{"Campo0", 0}, {"CAMPO39", 39}, {"campo7", 7}, {"Campo40", -1}, {"", -1}, {"AÑO", 41}, {"año", 41}, {"x", -1}};
  for (const auto& c : cases) EXPECT_EQ(rs.columnIndex(QString::fromUtf8(c.name)), c.index) << c.name;

  db::ResultSet ascii;
  for (int i = 0; i < 20; ++i) ascii.columns.append(db::Column{QStringLiteral("C%1").arg(i)});
  EXPECT_EQ(ascii.columnIndex(QStringLiteral("c19")), 19);
  db::ResultSet copia = ascii;  // shares the list
  // This lookup comes before the edits on purpose, so anything kept for the shared list would be
  // stale after them.
  EXPECT_EQ(copia.columnIndex(QStringLiteral("C3")), 3);
  // Removing the first column moves C3 from 3 to 2.
  copia.columns.remove(0);
  EXPECT_EQ(copia.columnIndex(QStringLiteral("C3")), 2);
  // A rename leaves the column count unchanged, so the count alone can't reveal that the list
  // changed.
  copia.columns[2].name = QStringLiteral("Otro");
  EXPECT_EQ(copia.columnIndex(QStringLiteral("otro")), 2);
  EXPECT_EQ(copia.columnIndex(QStringLiteral("C3")), -1);
  // Editing the copy detached it, so the first list still answers 3.
  EXPECT_EQ(ascii.columnIndex(QStringLiteral("C3")), 3);
}

// A name asked from the same characters again, changed in place between the two asks, is
// found as itself (a reader's text buffer reused for the next field's name).
TEST(ResultSetColumns, ANameChangedInPlaceIsFoundAsItself) {
  db::ResultSet rs;
  for (int i = 0; i < 20; ++i) rs.columns.append(db::Column{QStringLiteral("C%1").arg(i)});
  rs.columns.append(db::Column{QStringLiteral("c7")});  // the same name again, later
  // fromLatin1 gives the string a buffer of its own, so the writes below happen in place; a
  // literal's static data would be copied on the first write.
  QString nombre = QString::fromLatin1("C5");
  const QChar* letras = nombre.constData();
  // Neighbouring cases differ in at least one letter, so an answer remembered by address alone
  // would fail. Both c7 and C7 give 7, not the later duplicate at 20.
  const struct {
    char16_t primera, segunda;
    int index;
  } cases[] = {{u'C', u'5', 5}, {u'c', u'7', 7}, {u'C', u'7', 7}, {u'x', u'7', -1}, {u'C', u'9', 9}, {u'C', u'5', 5}};
  for (const auto& c : cases) {
    nombre[0] = QChar(c.primera);
    nombre[1] = QChar(c.segunda);
    ASSERT_EQ(nombre.constData(), letras);  // the same characters, rewritten
    EXPECT_EQ(rs.columnIndex(nombre), c.index) << nombre.toStdString();
  }
}
}  // namespace resultset_test
