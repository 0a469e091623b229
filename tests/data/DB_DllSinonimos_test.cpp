#include "DbDllTestEngine.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace db_dllsinonimos_test {
namespace {

struct Caso {
  bool admin;
  bool confidencialidad;
  const char* entrada;
  const char* salida;
};

TEST(SS_TSinonimos, Reescritura) {
  const Caso casos[] = {
      // Administrator: only the marker goes.
      {true, true, "SELECT * FROM @Admin_MA_CUENTAS WHERE X=1", "SELECT * FROM MA_CUENTAS WHERE X=1"},
      {true, true, "SELECT * FROM MA_CUENTAS WHERE X=1", "SELECT * FROM MA_CUENTAS WHERE X=1"},
      // Not an administrator, switch off: a statement on the entries is left alone.
      {false, false, "SELECT * FROM MV_ASIENTOS A JOIN @ADMIN_MA_CUENTAS C ON A.C=C.C JOIN MA_CUENTAS D ON 1=1",
       "SELECT * FROM MV_ASIENTOS A JOIN MA_CUENTAS C ON A.C=C.C JOIN MA_CUENTAS D ON 1=1"},
      {false, false, "SELECT * FROM MA_CUENTAS D WHERE 1=1", "SELECT * FROM SS_MA_CUENTAS D WHERE 1=1"},
      {false, false, "SELECT * FROM SS_MV_ASIENTOS_X JOIN MA_CUENTAS D", "SELECT * FROM SS_MV_ASIENTOS_X JOIN MA_CUENTAS D"},
      // Switch on: the entries too, in upper case whatever the case written.
      {false, true, "select * from mv_asientos where 1=1", "select * from SS_MV_ASIENTOS where 1=1"},
      // The contexts.
      {false, true, "SELECT * FROM (MA_CUENTAS X)", "SELECT * FROM (SS_MA_CUENTAS X)"},
      {false, true, "SELECT MA_CUENTAS.CODIGO FROM X", "SELECT SS_MA_CUENTAS.CODIGO FROM X"},
      {false, true, "SELECT (MA_CUENTAS.CODIGO) FROM X", "SELECT (SS_MA_CUENTAS.CODIGO) FROM X"},
      {false, true, "SELECT A,MA_CUENTAS.CODIGO FROM X", "SELECT A,SS_MA_CUENTAS.CODIGO FROM X"},
      {false, true, "{MA_CUENTAS.CODIGO} = '1'", "{SS_MA_CUENTAS.CODIGO} = '1'"},
      {false, true, "{V_TA_CAJAS.CODIGO} = '1'", "{V_TA_CAJAS.CODIGO} = '1'"},  // the sixth context is for accounts only
      // No context matches.
      {false, true, "SELECT * FROM MA_CUENTAS", "SELECT * FROM MA_CUENTAS"},
      {false, true, "SELECT * FROM dbo.MA_CUENTAS X", "SELECT * FROM dbo.MA_CUENTAS X"},
      {false, true, "SELECT * FROM A,MA_CUENTAS X", "SELECT * FROM A,MA_CUENTAS X"},
      {false, true, "SELECT * FROM MA_CUENTAS\nWHERE 1=1", "SELECT * FROM MA_CUENTAS\nWHERE 1=1"},
      // Two references sharing one blank: the first only.
      {false, true, "X MA_CUENTAS MA_CUENTAS Y", "X SS_MA_CUENTAS MA_CUENTAS Y"},
      // The marker keeps the real table.
      {false, true, "SELECT * FROM @admin_MA_CUENTAS X", "SELECT * FROM MA_CUENTAS X"},
      {false, true, "SELECT * FROM @Admin_V_TA_CAJAS X", "SELECT * FROM V_TA_CAJAS X"},
      // Every table of the list, the journal cost-centre table with its own spelling.
      {false, true, "SELECT * FROM V_TA_DEPOSITO D", "SELECT * FROM SS_V_TA_DEPOSITO D"},
      {false, true, "SELECT * FROM V_TA_FAMILIAS F", "SELECT * FROM SS_V_TA_FAMILIAS F"},
      {false, true, "SELECT * FROM V_TA_CAJAS C", "SELECT * FROM SS_V_TA_CAJAS C"},
      {false, true, "SELECT * FROM AC_CUENTASDIARIO C", "SELECT * FROM SS_AC_CUENTASDIARIO C"},
      {false, true, "SELECT * FROM AC_CUENTASDIARIO_CCOSTO C", "SELECT * FROM SS_AC_CUENTAS_DIARIO_CCOSTO C"},
      {false, true, "SELECT * FROM V_TA_DEPOSITO_MM D", "SELECT * FROM V_TA_DEPOSITO_MM D"},
      // Quoted texts are values: never rewritten.
      {false, true, "SELECT * FROM MA_CUENTAS C WHERE V = 'pago de MA_CUENTAS varias'",
       "SELECT * FROM SS_MA_CUENTAS C WHERE V = 'pago de MA_CUENTAS varias'"},
      {false, true, "UPDATE T SET NOTA = 'con @admin_ adentro' WHERE X IN (SELECT C FROM @Admin_MA_CUENTAS Z)",
       "UPDATE T SET NOTA = 'con @admin_ adentro' WHERE X IN (SELECT C FROM MA_CUENTAS Z)"},
      {true, true, "INSERT INTO T (NOTA) VALUES (N'con @Admin_ adentro')", "INSERT INTO T (NOTA) VALUES (N'con @Admin_ adentro')"},
      {false, false, "SELECT * FROM MA_CUENTAS D WHERE N = 'MV_ASIENTOS'", "SELECT * FROM SS_MA_CUENTAS D WHERE N = 'MV_ASIENTOS'"},
      // No table of the list: the text as written; the marker still goes, names in any case count.
      {false, true, "SELECT * FROM V_MV_STOCK S WHERE 1=1", "SELECT * FROM V_MV_STOCK S WHERE 1=1"},
      {false, true, "SELECT * FROM @Admin_V_MV_STOCK S", "SELECT * FROM V_MV_STOCK S"},
      {false, true, "select * from ma_cuentas m", "select * from SS_MA_CUENTAS m"},
      // A name right at the start or among other names with "_": found all the same.
      {false, true, " MA_CUENTAS C", " SS_MA_CUENTAS C"},
      {false, true, "SELECT X_Y FROM T_A, (v_ta_cajas c)", "SELECT X_Y FROM T_A, (SS_V_TA_CAJAS c)"},
      {false, true, "SELECT * FROM T__, @ADMIN_V_TA_CAJAS_ X", "SELECT * FROM T__, V_TA_CAJAS_ X"},
      // A letter outside ASCII that folds to the name's own is the name, as before.
      {false, true, "select * from ma_cuenta\u017f x", "select * from SS_MA_CUENTAS x"},
      {false, true, "select * from ma_cuentaz x", "select * from ma_cuentaz x"},
  };
  for (const Caso& c : casos) {
    DB_Dll d;
    d.gEsAdmin = c.admin;
    d.setConfidencialidad(c.confidencialidad);
    const QString entrada = QString::fromUtf8(c.entrada);
    EXPECT_EQ(d.SS_TSinonimos(entrada), QString::fromUtf8(c.salida)) << c.entrada;
    EXPECT_EQ(entrada, QString::fromUtf8(c.entrada)) << "the argument is not changed";
  }
}

TEST(SS_TSinonimos, LosProgramasDeStockLeenElDepositoReal) {
  for (const QString& programa : {DB_Dll::programaFichaStock(), DB_Dll::programaInformeStock()}) {
    DB_Dll d;
    d.setPrograma(programa);
    EXPECT_EQ(d.SS_TSinonimos(QStringLiteral("SELECT * FROM V_TA_DEPOSITO D JOIN V_TA_CAJAS C")),
              QStringLiteral("SELECT * FROM V_TA_DEPOSITO D JOIN SS_V_TA_CAJAS C"));
  }
}

// The rewrite on the road of a query and of a statement.
TEST(SS_TSinonimos, AbrirRecordsetYEjecutaConsultaSQL) {
  DB_Dll d;
  auto s = dbtest::abreFalso(d);
  d.gEsAdmin = false;
  d.setConfidencialidad(true);

  QString q = QStringLiteral("SELECT * FROM MA_CUENTAS WHERE 1=1");
  db::Recordset rs;
  d.AbrirRecordset(q, rs);
  EXPECT_EQ(s->last(), QStringLiteral("SELECT * FROM SS_MA_CUENTAS WHERE 1=1"));
  EXPECT_EQ(q, QStringLiteral("SELECT * FROM SS_MA_CUENTAS WHERE 1=1")) << "the caller's text holds the rewritten one";

  struct Caso {
    const char* entrada;
    const char* enviada;
  };
  const Caso casos[] = {
      {"INSERT INTO @Admin_MA_CUENTAS (CODIGO) VALUES ('1')", "INSERT INTO MA_CUENTAS (CODIGO) VALUES ('1')"},
      {"UPDATE MA_CUENTAS SET X = 1", "UPDATE MA_CUENTAS SET X = 1"},
      {"INSERT INTO T (NOTA) VALUES ('con @admin_ adentro')", "INSERT INTO T (NOTA) VALUES ('con @admin_ adentro')"},
      {"DROP VIEW V1\nCREATE VIEW V1 AS SELECT * FROM MA_CUENTAS WHERE N <> 'DELETE'",
       "DROP VIEW V1\nCREATE VIEW V1 AS SELECT * FROM SS_MA_CUENTAS WHERE N <> 'DELETE'"},
      {"DROP VIEW V1\nCREATE VIEW V1 AS SELECT * FROM MA_CUENTAS WHERE 1=1",
       "DROP VIEW V1\nCREATE VIEW V1 AS SELECT * FROM SS_MA_CUENTAS WHERE 1=1"},
      {"DROP VIEW V1\nCREATE VIEW V1 AS SELECT * FROM MA_CUENTAS WHERE 1=1\nDELETE FROM T",
       "DROP VIEW V1\nCREATE VIEW V1 AS SELECT * FROM MA_CUENTAS WHERE 1=1\nDELETE FROM T"},
      {"DROP VIEW V1\nCREATE VIEW V1 AS SELECT * FROM @ADMIN_MA_CUENTAS X, MA_CUENTAS Y",
       "DROP VIEW V1\nCREATE VIEW V1 AS SELECT * FROM MA_CUENTAS X, MA_CUENTAS Y"},
  };
  for (const Caso& c : casos) {
    QString sql = QString::fromUtf8(c.entrada);
    long afectadas = -1;
    d.EjecutaConsultaSQL(sql, afectadas);
    EXPECT_EQ(s->last(), QString::fromUtf8(c.enviada)) << c.entrada;
    EXPECT_EQ(sql, QString::fromUtf8(c.enviada));
  }
}

}  // namespace
}  // namespace db_dllsinonimos_test
