#include "platform/db/ResultSet.h"

#include "platform/db/ServerTypes.h"

namespace db {

int ResultSet::columnIndex(const QString& name) const {
  // Names of another length never match (letter case aside, the names are the same text);
  // the length is looked at first so that a wide row's lookup is not a compare per column.
  for (int i = 0; i < columns.size(); ++i)
    if (columns[i].name.size() == name.size() && columns[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

TypeInfo typeFromDeclared(const QString& declaredType) {
  using tsql::kLongText;
  const tsql::DeclaredType d = tsql::parseDeclaredType(declaredType);
  const QString& b = d.base;
  if (b.isEmpty()) return {adVariant, 0};
  if (const tsql::ServerType* t = d.type) {
    // A float of up to 24 bits of mantissa is the server's single precision.
    if (t->id == tsql::TypeId::Float && d.length >= 1 && d.length <= 24) return {adSingle, 4};
    if (!t->sized) return {t->fieldType, t->size};
    // Texts and binaries: the length is the declared one; a missing length is 1, as the server
    // declares it.
    if (d.length == tsql::DeclaredType::kMax) return {t->longFieldType, t->longSize};
    return {t->fieldType, d.length >= 0 ? d.length : t->size};
  }

  // Anything else by the embedded engine's affinity rules.
  if (b.contains(QLatin1String("int"))) return {adInteger, 4};
  if (b.contains(QLatin1String("char")) || b.contains(QLatin1String("clob")) ||
      b.contains(QLatin1String("text"))) {
    if (d.length >= 0) return {adVarChar, d.length};
    return {adLongVarChar, kLongText};
  }
  if (b.contains(QLatin1String("blob"))) return {adLongVarBinary, kLongText};
  if (b.contains(QLatin1String("real")) || b.contains(QLatin1String("floa")) ||
      b.contains(QLatin1String("doub")))
    return {adDouble, 8};
  return {adNumeric, 19};
}

}  // namespace db
