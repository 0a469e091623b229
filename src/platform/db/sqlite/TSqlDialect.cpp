// Placeholder conversion: statements split at line breaks, transaction statements recognised.
// Replaced by the full conversion.
#include "platform/db/sqlite/TSqlDialect.h"

#include <QRegularExpression>
#include <QStringList>

namespace db::sqlite {

Conversion convertBatch(const QString& serverText, const ColumnTypeLookup&) {
  Conversion c;
  for (const QString& raw : serverText.split(QRegularExpression(QStringLiteral("[\\r\\n;]+")))) {
    QString s = raw.trimmed();
    if (s.isEmpty()) continue;
    Statement st;
    st.original = s;
    QString up = s.toUpper();
    if (up.startsWith(QLatin1String("BEGIN TRAN"))) st.kind = Statement::Kind::Begin;
    else if (up.startsWith(QLatin1String("COMMIT"))) st.kind = Statement::Kind::Commit;
    else if (up.startsWith(QLatin1String("ROLLBACK"))) st.kind = Statement::Kind::Rollback;
    else { st.text = s; st.returnsRows = up.startsWith(QLatin1String("SELECT")); }
    c.statements.append(st);
  }
  return c;
}

Conversion convertSchema(const QString& serverText) { return convertBatch(serverText); }

}  // namespace db::sqlite
