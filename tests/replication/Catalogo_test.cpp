// The replication catalogue: every key the catalogue gives, as a table of cases, and the column
// lists of a table in a database.
#include "replication/Catalogo.h"

#include "data/SettingsFixture.h"
#include "data/Session.h"

#include <gtest/gtest.h>

namespace catalogo_test {
namespace {

// Joins the key slots with commas, dropping only the empty ones at the end. An empty slot between
// two names would stay and show as a doubled comma, so a gap in the catalogue's answer fails the
// comparison. When all the slots are empty the result is "", which is how the table below states
// "no key".
QString unidas(const replication::CamposClave& c) {
  QStringList l;
  for (const QString& k : c) l << k;
  while (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
  return l.join(QLatin1Char(','));
}

}  // namespace

// The comparison is exact, letter case included, and the answer can follow the spelling asked for:
// "v_ta_bancos" expects "IDbanco" but "V_TA_Bancos" expects "IDBanco". Rows that differ only in
// case are therefore separate cases, not duplicates.
TEST(ObtieneCamposClave, TablaDeCasos) {
  const struct {
    const char* tabla;
    const char* claves;
  } casos[] = {
      {"@admin_V_MA_ARTICULOS", "IDARTICULO"},
      {"V_MA_ARTICULOS", "IDARTICULO"},
      {"V_MA_ARTICULOS ", ""},  // untrimmed: nothing
      {"MA_ARTICULOS", "IDARTICULO,DESCRIPCION"},
      {"v_ta_bancos", "IDbanco"},
      {"V_TA_Bancos", "IDBanco"},
      {"V_TA_Cajas", "IDCajas"},
      {"v_ta_cpra_vta", "IDCOND_CPRA_VTA"},
      {"V_TA_TipoArticulo", "IDTIPO"},
      {"V_TA_Unidad", "IDUnidad"},
      {"P_TA_TITULOs", "IDTITULO"},
      {"P_TA_Areas", "IDAreas"},
      {"P_TA_Funciones", "IDFunciones"},
      {"P_MA_Empresas", "IDEmpresa"},
      {"TA_Categoria", "IDCategoria"},
      {"TA_Rubros", "IDRubro"},
      {"TA_TipoArticulo", "IDTIPO"},
      {"MV_APLICACION", "CUENTA,TC,SUCURSAL,NUMERO,LETRA,TCO_ORIGEN,IDCOMPROBANTE_ORIGEN,IDCOMPROBANTE_PRINT"},
      {"MV_ASIENTOS", "CUENTA,SECUENCIA,TC,SUCURSAL,NUMERO,LETRA,[NUMERO ASIENTO],MES_OPERATIVO"},
      {"mv_asientosccosto", "PERIODO,MES_OPERATIVO,[NUMERO ASIENTO],CUENTA,SECUENCIA,CCOSTO,TIPO_REG"},
      {"TA_REPORTES", "NOMBRE"},
      {"TA_LOGOS", "IDLOGO"},
      {"ta_otra", "CODIGO"},
      {"TA_CONFIGURACION", "Clave"},
      {"MA_CONTACTOS", "IDCONTACTO"},
      {"MA_CONTX", "id"},
      {"MA_CUEX", "CODIGO"},
      {"MA_CUENTAS", "codigo"},
      {"MA_PROVEEDORES", "Codigo,Razon_Social"},
      {"MA_CLIENTES2", "Codigo,Codigo_sucursal"},
      {"ma_estados", "ID"},
      {"MA_OTRA", "Codigo"},
      {"[MA_CAJA]", "Codigo,nombre"},
      {"[MAX", ""},
      {"MV_PROYECTOS", "ID,ASUNTO"},
      {"MV_AGENDA", "ID"},
      {"MV_XYZ", ""},
      {"V_MA_PRECIOS", "IDLISTA,TipoLista,IDARTICULO"},
      {"AC_VENTASMES", "UNEGOCIO,FECHA,IDARTICULO"},
      {"MA_CASH-DETALLE", "ID"},
      {"v_ta_vendedorescm", "idvendedor"},
      {"P_MV_LIQUIDACIONES", "EMPRESA,NRO_LiQ,LEGAJO,PRIORIDAD,CONCEPTO"},
      {"", ""},
      {"OTRA", ""},
  };
  // EXPECT lets the loop run on after a mismatch, and the table name in the message tells which
  // row failed.
  for (const auto& c : casos)
    EXPECT_EQ(unidas(replication::ObtieneCamposClave(QString::fromLatin1(c.tabla))).toStdString(), std::string(c.claves)) << c.tabla;
}

TEST(VerificaCampos, ListaDeColumnas) {
  // Imagen is declared in mixed case while the calls pass "IMAGEN", so its absence from the
  // results shows that names are matched without regard to case. TRANSMISION and RECEPCION are not
  // columns here, and naming them must do no harm.
  settingstest::SesionPrueba s(QString(), QStringLiteral("CREATE TABLE T_PRUEBA (ID int, CODIGO varchar(10), Imagen varchar(10), "
                                                         "DESCRIPCION varchar(50), Observaciones varchar(50))\n"));
  // Filled by each call and reused across them, so a later check also sees what an earlier call
  // left behind.
  QString tipos;
  data::DB_Dll& b = data::gDB();
  EXPECT_EQ(replication::VerificaCampos(QStringLiteral("T_PRUEBA"), b, QStringLiteral("ID"), QStringLiteral("IMAGEN"),
                                        QStringLiteral("TRANSMISION"), QStringLiteral("RECEPCION"), false, tipos,
                                        QStringLiteral("OBSERVACIONES")),
            QStringLiteral("CODIGO,DESCRIPCION"));
  // One type for each column returned: two names, two types.
  EXPECT_EQ(tipos.split(QLatin1Char(',')).size(), 2);
  // Without the last argument Observaciones comes back, after the others as in the table and in
  // the table's own spelling.
  EXPECT_EQ(replication::VerificaCampos(QStringLiteral("T_PRUEBA"), b, QStringLiteral("ID"), QStringLiteral("IMAGEN"),
                                        QStringLiteral("TRANSMISION"), QStringLiteral("RECEPCION"), false, tipos),
            QStringLiteral("CODIGO,DESCRIPCION,Observaciones"));
  // Here the flag is true, which puts each name in brackets; the two empty names exclude nothing.
  EXPECT_EQ(replication::VerificaCampos(QStringLiteral("T_PRUEBA"), b, QStringLiteral("ID"), QStringLiteral("IMAGEN"),
                                        QString(), QString(), true, tipos, QStringLiteral("OBSERVACIONES")),
            QStringLiteral("[CODIGO],[DESCRIPCION]"));
  EXPECT_EQ(replication::VerificaCampos(QStringLiteral("NO_EXISTE"), b, QString(), QString(), QString(), QString(), false, tipos),
            QString());
  // An unknown table must also empty the list of types, or the caller would pair old types with no
  // columns.
  EXPECT_TRUE(tipos.isEmpty());
}
}  // namespace catalogo_test
