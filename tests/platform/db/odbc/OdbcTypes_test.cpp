// ODBC column facts as the old field types, and driver texts read as values.
#include "platform/db/ResultSet.h"
#include "platform/db/odbc/OdbcTypes.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sql.h>
#include <sqlext.h>

namespace odbctypes_test {
using namespace db;
using namespace db::odbc;

namespace {

// One row of the mapping table: driver and column go into fieldFacts, while type, definedSize and
// declared are what must come out. Rows are filled by position, so a new field in the middle would
// shift the values in kFacts.
struct FactsCase {
  // Doubles as the suffix of the generated test name, so it must be unique in the table and hold
  // just letters, digits and underscores; GoogleTest rejects other names.
  const char* name;
  DriverKind driver;
  SqlColumnFacts column;
  int type;
  int definedSize;
  const char* declared;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FactsCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const FactsCase& c, std::ostream* os) { *os << c.name; }

class Facts : public ::testing::TestWithParam<FactsCase> {};

TEST_P(Facts, MapToTheOldFieldType) {
  const FactsCase& c = GetParam();
  const FieldFacts f = fieldFacts(c.column, c.driver);
  EXPECT_EQ(f.type, c.type);
  EXPECT_EQ(f.definedSize, c.definedSize);
  // Building a std::string from a null pointer is undefined, so rows without a declared type carry
  // "" instead of leaving the field null.
  EXPECT_EQ(f.declaredType.toStdString(), std::string(c.declared));
}

const DriverKind kSrv = DriverKind::SqlServer;
const DriverKind kLite = DriverKind::SQLite;

// The inner braces hold SQL type, size, decimal digits and the driver's type name. Size 0 on a SQL
// Server varchar means max: 2147483647 characters, or 1073741823 for the wide type. For fixed-size
// types the expected size is a storage width, not the digits reported: int comes in with 10 and
// leaves with 4, and numeric(18,2) leaves with 19. A decimal with 19 and 4 counts as money if the
// type name is empty, but stays adNumeric when the name says decimal. Upper-case SQLite names come
// back in lower case, as TEXT does.
const FactsCase kFacts[] = {
    {"varchar", kSrv, {SQL_VARCHAR, 50, 0, "varchar"}, adVarChar, 50, "varchar(50)"},
    {"char", kSrv, {SQL_CHAR, 3, 0, "char"}, adChar, 3, "char(3)"},
    {"nvarchar", kSrv, {SQL_WVARCHAR, 40, 0, "nvarchar"}, adVarWChar, 40, "nvarchar(40)"},
    {"varchar_max", kSrv, {SQL_VARCHAR, 0, 0, "varchar"}, adLongVarChar, 2147483647, "varchar(max)"},
    {"ntext", kSrv, {SQL_WLONGVARCHAR, 1073741823, 0, "ntext"}, adLongVarWChar, 1073741823, "ntext"},
    {"nvarchar_max", kSrv, {SQL_WVARCHAR, 0, 0, "nvarchar"}, adLongVarWChar, 1073741823, "nvarchar(max)"},
    {"text", kSrv, {SQL_LONGVARCHAR, 2147483647, 0, "text"}, adLongVarChar, 2147483647, "text"},
    {"int", kSrv, {SQL_INTEGER, 10, 0, "int"}, adInteger, 4, "int"},
    {"smallint", kSrv, {SQL_SMALLINT, 5, 0, "smallint"}, adSmallInt, 2, "smallint"},
    {"tinyint", kSrv, {SQL_TINYINT, 3, 0, "tinyint"}, adUnsignedTinyInt, 1, "tinyint"},
    {"bigint", kSrv, {SQL_BIGINT, 19, 0, "bigint"}, adBigInt, 8, "bigint"},
    {"bit", kSrv, {SQL_BIT, 1, 0, "bit"}, adBoolean, 2, "bit"},
    {"money", kSrv, {SQL_DECIMAL, 19, 4, "money"}, adCurrency, 8, "money"},
    {"smallmoney", kSrv, {SQL_DECIMAL, 10, 4, "smallmoney"}, adCurrency, 4, "smallmoney"},
    {"money_without_type_name", kSrv, {SQL_DECIMAL, 19, 4, ""}, adCurrency, 8, ""},
    {"decimal_19_4_is_no_money", kSrv, {SQL_DECIMAL, 19, 4, "decimal"}, adNumeric, 19, "decimal(19,4)"},
    {"numeric", kSrv, {SQL_NUMERIC, 18, 2, "numeric"}, adNumeric, 19, "numeric(18,2)"},
    {"float", kSrv, {SQL_FLOAT, 53, 0, "float"}, adDouble, 8, "float"},
    {"double", kSrv, {SQL_DOUBLE, 15, 0, "float"}, adDouble, 8, "float"},
    {"real", kSrv, {SQL_REAL, 24, 0, "real"}, adSingle, 4, "real"},
    {"datetime", kSrv, {SQL_TYPE_TIMESTAMP, 23, 3, "datetime"}, adDBTimeStamp, 16, "datetime"},
    {"date", kSrv, {SQL_TYPE_DATE, 10, 0, "date"}, adDBDate, 6, "date"},
    {"image", kSrv, {SQL_LONGVARBINARY, 2147483647, 0, "image"}, adLongVarBinary, 2147483647, "image"},
    {"varbinary", kSrv, {SQL_VARBINARY, 16, 0, "varbinary"}, adVarBinary, 16, "varbinary(16)"},
    {"uniqueidentifier", kSrv, {SQL_GUID, 36, 0, "uniqueidentifier"}, adGUID, 16, "uniqueidentifier"},
    {"unknown_type", kSrv, {-150, 8000, 0, "sql_variant"}, adVariant, 8000, "sql_variant"},
    // The SQLite driver says VARCHAR for whatever it cannot place; the declared name decides.
    {"sqlite_money", kLite, {SQL_VARCHAR, 255, 0, "money"}, adCurrency, 8, "money"},
    {"sqlite_decimal", kLite, {SQL_VARCHAR, 10, 0, "decimal"}, adNumeric, 19, "decimal(10,0)"},
    {"sqlite_decimal_19_4", kLite, {SQL_VARCHAR, 19, 0, "decimal"}, adNumeric, 19, "decimal(19,0)"},
    {"sqlite_datetime", kLite, {SQL_TYPE_TIMESTAMP, 32, 0, "datetime"}, adDBTimeStamp, 16, "datetime"},
    {"sqlite_image", kLite, {SQL_VARCHAR, 255, 0, "image"}, adLongVarBinary, 2147483647, "image"},
    {"sqlite_char", kLite, {SQL_VARCHAR, 3, 0, "char"}, adChar, 3, "char(3)"},
    {"sqlite_nvarchar", kLite, {SQL_VARCHAR, 10, 0, "nvarchar"}, adVarWChar, 10, "nvarchar(10)"},
    {"sqlite_text", kLite, {SQL_LONGVARCHAR, 65536, 0, "TEXT"}, adLongVarChar, 2147483647, "text"},
    {"sqlite_real", kLite, {SQL_DOUBLE, 54, 0, "REAL"}, adSingle, 4, "real"},
    {"sqlite_expression_double", kLite, {SQL_DOUBLE, 54, 0, "double"}, adDouble, 8, "double"},
    {"sqlite_integer", kLite, {SQL_INTEGER, 10, 0, "INTEGER"}, adInteger, 4, "integer"},
    {"sqlite_timestamp_is_a_row_version", kLite, {SQL_TYPE_TIMESTAMP, 32, 0, "timestamp"}, adBinary, 8, "timestamp"},
    {"sqlite_undeclared", kLite, {SQL_VARCHAR, 255, 0, ""}, adVarChar, 255, ""},
};

// The lambda turns the row name into the last part of the test name, giving
// OdbcTypes/Facts.MapToTheOldFieldType/varchar, so a single row can be run with a filter.
INSTANTIATE_TEST_SUITE_P(OdbcTypes, Facts, ::testing::ValuesIn(kFacts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OdbcTypes, MoneyFromTextIsExact) {
  // The raw value counts ten-thousandths, so 1.5 becomes 15000. Text 2.00005 is 20000.5 units and
  // goes to the even 20000, while 2.00015 is 20001.5 and goes to 20002. The long values have 19
  // digits, more than a double can hold, so a detour through floating point would show up here.
  // INT64_MAX is the last amount accepted; one unit more yields no value instead of wrapping. A
  // comma is refused, not taken as a decimal separator.
  const struct { const char* text; bool ok; int64_t raw; } cases[] = {
      {"1.5", true, 15000},
      {"-0.0001", true, -1},
      {"123456789012345.6789", true, 1234567890123456789},
      {"10", true, 100000},
      {".25", true, 2500},
      {"2.00005", true, 20000},   // half to even: stays
      {"2.00015", true, 20002},   // half to even: up
      {"2.000051", true, 20001},  // past the half
      {"-2.00015", true, -20002},
      {"1.5E+2", true, 1500000},
      {"922337203685477.5807", true, INT64_MAX},
      {"922337203685477.5808", false, 0},
      {"99999999999999999999999999999", false, 0},
      {"", false, 0},
      {"abc", false, 0},
      {"1,5", false, 0},
      {"-", false, 0},
  };
  for (const auto& c : cases) {
    const auto m = moneyFromText(QString::fromUtf8(c.text));
    // ASSERT rather than EXPECT, because the next step dereferences m: a wrongly empty result ends
    // the test here. For refused texts the raw column is just a filler and is not compared.
    ASSERT_EQ(m.has_value(), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(m->raw(), c.raw) << c.text;
    }
  }
}

TEST(OdbcTypes, TimestampsFromText) {
  // An invalid QDateTime() marks a text that must be refused. The fraction is scaled by its
  // position, so .5 is 500 ms and not 5, and six digits come down to whole milliseconds: .123456
  // gives 123. Missing time parts count as zero. February 30 and hour 25 must yield nothing rather
  // than roll over into the next month or day.
  const struct { const char* text; QDateTime want; } cases[] = {
      {"2024-01-02 03:04:05", QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5))},
      {"2024-01-02T03:04:05.123456", QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5, 123))},
      {"2024-01-02 03:04:05.5", QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5, 500))},
      {"2024-1-2", QDateTime(QDate(2024, 1, 2), QTime(0, 0))},
      {"2024-01-02 03:04", QDateTime(QDate(2024, 1, 2), QTime(3, 4))},
      {"2024-02-30", QDateTime()},
      {"2024-01-02 25:00:00", QDateTime()},
      {"02/01/2024", QDateTime()},
  };
  for (const auto& c : cases) {
    const auto d = timestampFromText(QString::fromUtf8(c.text));
    if (!c.want.isValid()) {
      EXPECT_FALSE(d.has_value()) << c.text;
      continue;
    }
    ASSERT_TRUE(d.has_value()) << c.text;
    // The expected values are built without a zone and so are local time. QDateTime compares
    // instants, so a result in UTC would fail on machines whose local time differs from it.
    EXPECT_EQ(*d, c.want) << c.text;
  }
}

TEST(OdbcTypes, DriverTextsReadAsTheFieldType) {
  // The field type picks the reading, but a text that does not fit it is kept in a wider form
  // instead of being lost. For adInteger, 42 gives an int32, 5000000000 exceeds 32 bits and gives
  // an int64, 2.5 gives a double and abc stays a string. A time without a date lands on
  // 1899-12-30, day zero of OLE Automation dates. A GUID gains braces and upper case, and blanks
  // around plain text survive.
  const struct { const char* text; int type; rt::Value want; } cases[] = {
      {"42", adInteger, rt::Value(int32_t(42))},
      {"42", adSmallInt, rt::Value(int16_t(42))},
      {"5000000000", adInteger, rt::Value(int64_t(5000000000LL))},
      {"7", adBigInt, rt::Value(int64_t(7))},
      {"2.5", adInteger, rt::Value(2.5)},
      {"abc", adInteger, rt::Value(QStringLiteral("abc"))},
      {"1", adBoolean, rt::Value(true)},
      {"0", adBoolean, rt::Value(false)},
      {"true", adBoolean, rt::Value(true)},
      {"1.25", adDouble, rt::Value(1.25)},
      {"3.75", adNumeric, rt::Value(3.75)},
      {"12.3456", adCurrency, rt::Value(rt::Money::fromRaw(123456))},
      {"no money", adCurrency, rt::Value(QStringLiteral("no money"))},
      {"2024-05-06 07:08:09", adDBTimeStamp, rt::Value(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)))},
      {"2024-05-06", adDBDate, rt::Value(QDateTime(QDate(2024, 5, 6), QTime(0, 0)))},
      {"ayer", adDBTimeStamp, rt::Value(QStringLiteral("ayer"))},
      {"07:08:09", adDBTime, rt::Value(QDateTime(QDate(1899, 12, 30), QTime(7, 8, 9)))},
      {"6f9619ff-8b86-d011-b42d-00c04fc964ff", adGUID, rt::Value(QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}"))},
      {" con blancos ", adVarChar, rt::Value(QStringLiteral(" con blancos "))},
  };
  for (const auto& c : cases) {
    const rt::Value v = valueFromText(QString::fromUtf8(c.text), c.type);
    EXPECT_EQ(v, c.want) << c.text << " as " << c.type << ": " << v.debugString().toStdString();
  }
}

}  // namespace
}  // namespace odbctypes_test
