// DB_Dll: the confidentiality synonyms. Operators who are not administrators read a few tables
// through SS_ objects of the database; "@Admin_" before a name keeps the real table.
#include "data/DB_Dll.h"

namespace data {

namespace {

struct Sinonimo {
  const char* tabla;
  const char* sinonimo;
};

// In the order of rewriting.
constexpr Sinonimo kSinonimos[] = {
    {"MA_CUENTAS", "SS_MA_CUENTAS"},
    {"V_TA_DEPOSITO", "SS_V_TA_DEPOSITO"},
    {"MV_ASIENTOS", "SS_MV_ASIENTOS"},
    {"V_TA_FAMILIAS", "SS_V_TA_FAMILIAS"},
    {"V_TA_CAJAS", "SS_V_TA_CAJAS"},
    {"AC_CUENTASDIARIO", "SS_AC_CUENTASDIARIO"},
    {"AC_CUENTASDIARIO_CCOSTO", "SS_AC_CUENTAS_DIARIO_CCOSTO"},  // the database spells it so
};

struct Contexto {
  const char* antes;
  const char* despues;
};

constexpr Contexto kContextos[] = {{" ", " "}, {"(", " "}, {" ", "."}, {"(", "."}, {",", "."}};

QString quitaMarca(QString sql) { return sql.remove(QStringLiteral("@Admin_"), Qt::CaseInsensitive); }

}  // namespace

QString DB_Dll::SS_TSinonimos(const QString& sql) const {
  if (gEsAdmin) return quitaMarca(sql);
  if (sql.contains(QLatin1String("MV_ASIENTOS"), Qt::CaseInsensitive) && !confidencialidad_) return quitaMarca(sql);
  const bool programaDeStock = programa_.compare(programaFichaStock(), Qt::CaseInsensitive) == 0 ||
                               programa_.compare(programaInformeStock(), Qt::CaseInsensitive) == 0;
  QString t = sql;
  for (const Sinonimo& s : kSinonimos) {
    const QString tabla = QLatin1String(s.tabla);
    const QString sinonimo = QLatin1String(s.sinonimo);
    if (programaDeStock && tabla == QLatin1String("V_TA_DEPOSITO")) continue;
    for (const Contexto& c : kContextos) {
      const QString antes = QLatin1String(c.antes);
      const QString despues = QLatin1String(c.despues);
      t.replace(antes + tabla + despues, antes + sinonimo + despues, Qt::CaseInsensitive);
    }
    if (tabla == QLatin1String("MA_CUENTAS")) {
      // A field of a report selection formula.
      t.replace(QStringLiteral("{") + tabla + QStringLiteral("."), QStringLiteral("{") + sinonimo + QStringLiteral("."),
                Qt::CaseInsensitive);
      t.replace(QStringLiteral("@Admin_MA_CUENTAS"), QStringLiteral("MA_CUENTAS"), Qt::CaseInsensitive);
    }
  }
  return quitaMarca(t);
}

}  // namespace data
