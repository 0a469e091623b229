/*
 * Answers questions about type names and date-part words from two constant tables that are scanned
 * from the top, so the first matching row decides. parseDeclaredType cuts a declaration into base,
 * length and scale and then looks the base up with findServerType; enforcedWidth works on that
 * result and reads no text itself. Date parts go both ways over one table, from a listed spelling
 * to its part and from a part to a spelling. Unknown input is no error: it comes back as nullptr,
 * -1, None or an empty text.
 */
#include "platform/db/ServerTypes.h"

#include "platform/db/ResultSet.h"

#include <array>
#include <cstring>
#include <iterator>

namespace db::tsql {

namespace {

using K = TypeKind;
using T = TypeId;

// name, id, kind, server's word, takes a length, field type, size, field type and size of (max)
constexpr ServerType kTypes[] = {
    {"varchar", T::VarChar, K::Text, true, true, adVarChar, 1, adLongVarChar, kLongText},
    {"character varying", T::VarChar, K::Text, false, true, adVarChar, 1, adLongVarChar, kLongText},
    {"varchar2", T::VarChar, K::Text, false, true, adVarChar, 1, adLongVarChar, kLongText},
    {"nvarchar", T::NVarChar, K::Text, true, true, adVarWChar, 1, adLongVarWChar, kLongWide},
    {"national character varying", T::NVarChar, K::Text, false, true, adVarWChar, 1, adLongVarWChar, kLongWide},
    {"nvarchar2", T::NVarChar, K::Text, false, true, adVarWChar, 1, adLongVarWChar, kLongWide},
    {"char", T::Char, K::Text, true, true, adChar, 1, adChar, kLongText},
    {"character", T::Char, K::Text, true, true, adChar, 1, adChar, kLongText},
    {"nchar", T::NChar, K::Text, true, true, adWChar, 1, adWChar, kLongWide},
    {"national character", T::NChar, K::Text, false, true, adWChar, 1, adWChar, kLongWide},
    {"text", T::Text, K::Text, true, false, adLongVarChar, kLongText, adLongVarChar, kLongText},
    {"clob", T::Text, K::Text, false, false, adLongVarChar, kLongText, adLongVarChar, kLongText},
    {"ntext", T::NText, K::Text, true, false, adLongVarWChar, kLongWide, adLongVarWChar, kLongWide},
    {"xml", T::Xml, K::Text, true, false, adLongVarWChar, kLongWide, adLongVarWChar, kLongWide},
    {"sysname", T::SysName, K::Text, true, false, adVarWChar, 128, adVarWChar, 128},
    {"uniqueidentifier", T::UniqueIdentifier, K::Text, true, false, adGUID, 16, adGUID, 16},
    {"int", T::Int, K::Number, true, false, adInteger, 4, adInteger, 4},
    {"integer", T::Int, K::Number, true, false, adInteger, 4, adInteger, 4},
    {"smallint", T::SmallInt, K::Number, true, false, adSmallInt, 2, adSmallInt, 2},
    {"tinyint", T::TinyInt, K::Number, true, false, adUnsignedTinyInt, 1, adUnsignedTinyInt, 1},
    {"bigint", T::BigInt, K::Number, true, false, adBigInt, 8, adBigInt, 8},
    {"bit", T::Bit, K::Number, true, false, adBoolean, 2, adBoolean, 2},
    {"boolean", T::Bit, K::Number, false, false, adBoolean, 2, adBoolean, 2},
    {"bool", T::Bit, K::Number, false, false, adBoolean, 2, adBoolean, 2},
    {"money", T::Money, K::Number, true, false, adCurrency, 8, adCurrency, 8},
    {"smallmoney", T::SmallMoney, K::Number, true, false, adCurrency, 4, adCurrency, 4},
    {"decimal", T::Decimal, K::Number, true, false, adNumeric, 19, adNumeric, 19},
    {"numeric", T::Decimal, K::Number, true, false, adNumeric, 19, adNumeric, 19},
    {"dec", T::Decimal, K::Number, true, false, adNumeric, 19, adNumeric, 19},
    {"float", T::Float, K::Number, true, false, adDouble, 8, adDouble, 8},
    {"double precision", T::Float, K::Number, true, false, adDouble, 8, adDouble, 8},
    {"double", T::Float, K::Number, true, false, adDouble, 8, adDouble, 8},
    {"real", T::Real, K::Number, true, false, adSingle, 4, adSingle, 4},
    {"datetime", T::DateTime, K::Date, true, false, adDBTimeStamp, 16, adDBTimeStamp, 16},
    {"smalldatetime", T::SmallDateTime, K::Date, true, false, adDBTimeStamp, 16, adDBTimeStamp, 16},
    {"datetime2", T::DateTime2, K::Date, true, false, adDBTimeStamp, 16, adDBTimeStamp, 16},
    {"datetimeoffset", T::DateTimeOffset, K::Date, true, false, adDBTimeStamp, 16, adDBTimeStamp, 16},
    {"date", T::Date, K::Date, true, false, adDBDate, 6, adDBDate, 6},
    {"time", T::Time, K::Time, true, false, adDBTime, 6, adDBTime, 6},
    {"image", T::Image, K::Binary, true, false, adLongVarBinary, kLongText, adLongVarBinary, kLongText},
    {"blob", T::Image, K::Binary, false, false, adLongVarBinary, kLongText, adLongVarBinary, kLongText},
    {"varbinary", T::VarBinary, K::Binary, true, true, adVarBinary, 1, adLongVarBinary, kLongText},
    {"binary", T::Binary, K::Binary, true, true, adBinary, 1, adBinary, kLongText},
    {"timestamp", T::Timestamp, K::Binary, true, false, adBinary, 8, adBinary, 8},
    {"rowversion", T::Timestamp, K::Binary, true, false, adBinary, 8, adBinary, 8},
    {"sql_variant", T::SqlVariant, K::Other, true, false, adVariant, 8016, adVariant, 8016},
};

// One spelling of a date part. Several rows share a part, and their order matters because
// datePartName stops at the first row it meets.
struct PartName {
  const char* name;
  DatePart part;
};

// The part's own name first.
constexpr PartName kParts[] = {
    {"year", DatePart::Year},          {"yy", DatePart::Year},         {"yyyy", DatePart::Year},
    {"quarter", DatePart::Quarter},    {"qq", DatePart::Quarter},      {"q", DatePart::Quarter},
    {"month", DatePart::Month},        {"mm", DatePart::Month},        {"m", DatePart::Month},
    {"dayofyear", DatePart::DayOfYear}, {"dy", DatePart::DayOfYear},   {"y", DatePart::DayOfYear},
    {"day", DatePart::Day},            {"dd", DatePart::Day},          {"d", DatePart::Day},
    {"week", DatePart::Week},          {"wk", DatePart::Week},         {"ww", DatePart::Week},
    {"weekday", DatePart::Weekday},    {"dw", DatePart::Weekday},      {"w", DatePart::Weekday},
    {"hour", DatePart::Hour},          {"hh", DatePart::Hour},
    {"minute", DatePart::Minute},      {"mi", DatePart::Minute},       {"n", DatePart::Minute},
    {"second", DatePart::Second},      {"ss", DatePart::Second},       {"s", DatePart::Second},
    {"millisecond", DatePart::Millisecond}, {"ms", DatePart::Millisecond},
};

bool sameName(QStringView a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

}  // namespace

// The name must come without arguments and with single inner blanks: "varchar(20)" finds nothing
// here, so a raw declaration goes through parseDeclaredType first. The pointer leads into the
// constant table and stays valid for the life of the program.
const ServerType* findServerType(QStringView baseName) {
  // Looked up for every date candidate a batch stores: the length and the first letter sort
  // out nearly every entry before the names are compared.
  static const auto lengths = [] {
    // Measured once, on the first call, and then only read. Index i here is row i of kTypes.
    std::array<qsizetype, std::size(kTypes)> n{};
    for (size_t i = 0; i < n.size(); ++i) n[i] = qsizetype(std::strlen(kTypes[i].name));
    return n;
  }();
  // The next line reads the first character, which an empty name does not have.
  if (baseName.isEmpty()) return nullptr;
  // The table's names are lower case, so only the caller's letter needs folding: "VarChar" gives
  // 'v'.
  const char16_t first = baseName[0].toCaseFolded().unicode();
  // The cheap tests come first: "varchar" and "decimal" both have seven letters but part at the
  // first one, while "char" and "clob" agree in both tests and need the full comparison.
  for (size_t i = 0; i < lengths.size(); ++i)
    if (lengths[i] == baseName.size() && kTypes[i].name[0] == first && sameName(baseName, kTypes[i].name))
      return &kTypes[i];
  return nullptr;
}

// Never fails as a whole: a piece that cannot be read keeps its default. "Decimal(18, 4)" gives
// base "decimal", length 18 and scale 4; "varchar(x)" gives base "varchar" and length -1.
DeclaredType parseDeclaredType(QStringView declared) {
  DeclaredType d;
  const QStringView t = declared.trimmed();
  const qsizetype open = t.indexOf(u'(');
  // Brings the base to the spelling of the table: "DOUBLE   Precision" becomes "double precision".
  d.base = (open >= 0 ? t.left(open) : t).toString().simplified().toLower();
  if (open >= 0) {
    const qsizetype close = t.indexOf(u')', open);
    // With no closing parenthesis the count is -1, which takes the rest of the text, so
    // "varchar(20" still gives 20.
    const QStringView args = t.mid(open + 1, close < 0 ? -1 : close - open - 1);
    const qsizetype comma = args.indexOf(u',');
    const QStringView first = (comma < 0 ? args : args.left(comma)).trimmed();
    if (first.compare(QLatin1String("max"), Qt::CaseInsensitive) == 0) {
      // kMax is negative like "no length", so a plain test for below zero covers both.
      d.length = DeclaredType::kMax;
    } else {
      bool ok = false;
      const int n = first.toInt(&ok);
      // A negative number is dropped, because -1 and -2 already mean "none" and "max" in this
      // field.
      if (ok && n >= 0) d.length = n;
    }
    // Read apart from the first argument, so "decimal(x, 4)" still has scale 4. A third argument
    // spoils the scale: "4, 5" is no number and leaves -1.
    if (comma >= 0) {
      bool ok = false;
      const int n = args.mid(comma + 1).trimmed().toInt(&ok);
      if (ok && n >= 0) d.scale = n;
    }
  }
  d.type = findServerType(d.base);
  return d;
}

// Zero is a possible width ("varchar(0)"), so only a negative result means that nothing is
// enforced.
int enforcedWidth(const DeclaredType& t) {
  if (!t.type || t.length < 0) return -1;
  switch (t.type->id) {
    // The id is tested and not the name, so "character varying(30)" and "varchar2(30)" give 30 as
    // well, while "varbinary(30)" gives -1.
    case TypeId::VarChar: case TypeId::NVarChar: case TypeId::Char: case TypeId::NChar:
      return t.length;
    default:
      return -1;
  }
}

// Whole spellings are compared, never beginnings, and some are easily mistaken: "m" is the month,
// "mi" and "n" the minute, "y" the day of the year.
DatePart datePartOf(QStringView name) {
  const QStringView n = name.trimmed();
  for (const PartName& p : kParts)
    if (sameName(n, p.name)) return p.part;
  return DatePart::None;
}

// None has no row in the table, so the loop runs out and the empty text is returned.
const char* datePartName(DatePart part) {
  for (const PartName& p : kParts)
    if (p.part == part) return p.name;
  return "";
}

}  // namespace db::tsql
