// DB_Dll: where the Oracle dialect plugs in. The conversion of the server texts for Oracle is
// not built yet: until it is, an Oracle connection receives the text as written (and fails
// loudly on what Oracle does not understand). The embedded engine never comes here.
#include "data/DB_Dll.h"

namespace data {

QString DB_Dll::ORACLE_Dicc(const QString& sql) const { return sql; }

void DB_Dll::EjecutaScriptOracle(QString& sql, long& RecordsAffected) {
  RecordsAffected = 0;
  const QString texto = FiltraSentenciaOracle(sql);
  if (texto.isEmpty()) return;
  gCnn().Execute(texto, &RecordsAffected);  // a failure raises with the collection filled
}

QString DB_Dll::FiltraSentenciaOracle(const QString& sql) {
  if (sql.contains(QLatin1String("SET NOCOUNT"), Qt::CaseInsensitive) ||
      sql.contains(QLatin1String("IF NOT EXIST"), Qt::CaseInsensitive))
    return QString();
  return sql;
}

}  // namespace data
