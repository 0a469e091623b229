#include "platform/db/ResultSet.h"

#include <QHash>

namespace db {

int ResultSet::columnIndex(const QString& name) const {
  for (int i = 0; i < columns.size(); ++i)
    if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

namespace {

constexpr int kLongText = 2147483647;   // text, varchar(max), image
constexpr int kLongWide = 1073741823;   // ntext, nvarchar(max)

struct Parsed {
  QString base;   // lower case, inner blanks collapsed ("double precision")
  int length = -1;  // first argument; -2 for "max"; -1 when none
};

Parsed parse(const QString& declared) {
  Parsed p;
  QString t = declared.trimmed().toLower();
  int open = t.indexOf(QLatin1Char('('));
  QString head = open >= 0 ? t.left(open) : t;
  p.base = head.simplified();
  if (open >= 0) {
    int close = t.indexOf(QLatin1Char(')'), open);
    QString args = t.mid(open + 1, close < 0 ? -1 : close - open - 1);
    QString first = args.section(QLatin1Char(','), 0, 0).trimmed();
    if (first == QLatin1String("max")) {
      p.length = -2;
    } else {
      bool ok = false;
      int n = first.toInt(&ok);
      if (ok && n >= 0) p.length = n;
    }
  }
  return p;
}

TypeInfo sized(int type, int length, int maxSize, int defaultSize) {
  if (length == -2) return {type, maxSize};
  return {type, length >= 0 ? length : defaultSize};
}

}  // namespace

TypeInfo typeFromDeclared(const QString& declaredType) {
  const Parsed p = parse(declaredType);
  const QString& b = p.base;
  if (b.isEmpty()) return {adVariant, 0};

  // Texts: the length is the declared one; a missing length is 1, as the server declares it.
  if (b == QLatin1String("varchar") || b == QLatin1String("character varying") ||
      b == QLatin1String("varchar2")) {
    if (p.length == -2) return {adLongVarChar, kLongText};
    return sized(adVarChar, p.length, kLongText, 1);
  }
  if (b == QLatin1String("nvarchar") || b == QLatin1String("national character varying") ||
      b == QLatin1String("nvarchar2")) {
    if (p.length == -2) return {adLongVarWChar, kLongWide};
    return sized(adVarWChar, p.length, kLongWide, 1);
  }
  if (b == QLatin1String("char") || b == QLatin1String("character"))
    return sized(adChar, p.length, kLongText, 1);
  if (b == QLatin1String("nchar") || b == QLatin1String("national character"))
    return sized(adWChar, p.length, kLongWide, 1);
  if (b == QLatin1String("text") || b == QLatin1String("clob")) return {adLongVarChar, kLongText};
  if (b == QLatin1String("ntext") || b == QLatin1String("xml")) return {adLongVarWChar, kLongWide};

  // Numbers.
  if (b == QLatin1String("int") || b == QLatin1String("integer")) return {adInteger, 4};
  if (b == QLatin1String("smallint")) return {adSmallInt, 2};
  if (b == QLatin1String("tinyint")) return {adUnsignedTinyInt, 1};
  if (b == QLatin1String("bigint")) return {adBigInt, 8};
  if (b == QLatin1String("bit") || b == QLatin1String("boolean") || b == QLatin1String("bool"))
    return {adBoolean, 2};
  if (b == QLatin1String("money")) return {adCurrency, 8};
  if (b == QLatin1String("smallmoney")) return {adCurrency, 4};
  if (b == QLatin1String("decimal") || b == QLatin1String("numeric") || b == QLatin1String("dec"))
    return {adNumeric, 19};
  if (b == QLatin1String("float")) {
    if (p.length >= 1 && p.length <= 24) return {adSingle, 4};
    return {adDouble, 8};
  }
  if (b == QLatin1String("double") || b == QLatin1String("double precision")) return {adDouble, 8};
  if (b == QLatin1String("real")) return {adSingle, 4};

  // Dates.
  if (b == QLatin1String("datetime") || b == QLatin1String("smalldatetime") ||
      b == QLatin1String("datetime2") || b == QLatin1String("datetimeoffset"))
    return {adDBTimeStamp, 16};
  if (b == QLatin1String("date")) return {adDBDate, 6};
  if (b == QLatin1String("time")) return {adDBTime, 6};

  // Binaries and the rest.
  if (b == QLatin1String("image") || b == QLatin1String("blob")) return {adLongVarBinary, kLongText};
  if (b == QLatin1String("varbinary")) {
    if (p.length == -2) return {adLongVarBinary, kLongText};
    return sized(adVarBinary, p.length, kLongText, 1);
  }
  if (b == QLatin1String("binary")) return sized(adBinary, p.length, kLongText, 1);
  if (b == QLatin1String("timestamp") || b == QLatin1String("rowversion")) return {adBinary, 8};
  if (b == QLatin1String("uniqueidentifier")) return {adGUID, 16};
  if (b == QLatin1String("sql_variant")) return {adVariant, 8016};

  // Anything else by the embedded engine's affinity rules.
  if (b.contains(QLatin1String("int"))) return {adInteger, 4};
  if (b.contains(QLatin1String("char")) || b.contains(QLatin1String("clob")) ||
      b.contains(QLatin1String("text"))) {
    if (p.length >= 0) return {adVarChar, p.length};
    return {adLongVarChar, kLongText};
  }
  if (b.contains(QLatin1String("blob"))) return {adLongVarBinary, kLongText};
  if (b.contains(QLatin1String("real")) || b.contains(QLatin1String("floa")) ||
      b.contains(QLatin1String("doub")))
    return {adDouble, 8};
  return {adNumeric, 19};
}

}  // namespace db
