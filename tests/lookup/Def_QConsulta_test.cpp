#include "ConsultaFixture.h"
#include "lookup/Def_QConsulta.h"

#include "data/DB_Dll.h"
#include "lookup/Lib_ClsCons3.h"
#include "lookup/Lib_FrmCons3.h"
#include "lookup/RegistroMascaraConsulta.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Paths.h"

#include <QFile>
#include <QTreeWidget>

namespace def_qconsulta_test {
namespace {

using lookup::DefineQConsulta;
using lookup::gConsulta;

TEST(ColumnasQConsulta, ReglasEnOrden) {
  struct Caso {
    const char* tabla;
    const char* descripcion;
    const char* clave;
    const char* adicional;
    const char* tablaFinal;  // nullptr: unchanged
  } casos[] = {
      {"vt_clientes", "Razon_Social", "Codigo", "", nullptr},
      {"TA_COMPROBANTES", "Descripcion", "Codigo", "", "VT_TA_Cpte"},
      {"v_ta_cpte", "Descripcion", "Codigo", "", "VT_TA_Cpte"},
      {"V_TA_PERCEPCION", "DESCRIPCION", "IDPERCEPCION", "", nullptr},
      {"V_ta_PoliticaPrecios", "Descripcion", "codigo", "", nullptr},
      {"v_ta_origen", "DESCRIPCION", "IDorigen", "", nullptr},
      {"V_TA_ORIGEN", "DESCRIPCION", "IDORIGEN", "", nullptr},
      {"V_TA_Cajas", "DESCRIPCION", "IDCajas", "", nullptr},
      {"V_TA_Rubros", "DESCRIPCION", "IDRubro", "", nullptr},
      {"V_TA_Bancos", "DESCRIPCION", "IDBanco", "", nullptr},
      {"V_TA_Tareas", "DESCRIPCION", "IDTarea", "", nullptr},
      {"V_TA_Tecnicos", "NOMBRE", "IDTecnico", "", nullptr},
      {"V_TA_CPRA_VTA", "DESCRIPCION", "IDCOND_CPRA_VTA", "", nullptr},
      {"v_ta_tipoarticulo", "DESCRIPCION", "IDTIPO", "", nullptr},
      {"P_TA_Areas", "Descripcion", "IDAreas", "", nullptr},
      {"P_TA_Grupos", "Descripcion", "IDGrupo", "", nullptr},
      {"P_TA_TITULOs", "Descripcion", "IDTITULO", "", nullptr},
      {"P_TA_IDIOMAS", "Descripcion", "IDIDIOMA", "", nullptr},
      {"P_TA_FormasDePago", "Descripcion", "IDFormasDePago", "", nullptr},
      {"P_MA_Empresas", "NombreEmpresa", "IDEmpresa", "", nullptr},
      {"P_SINDICATOS", "Descripcion", "IdSindicato", "", nullptr},
      {"P_TA_Funciones", "DESCRIPCION", "IDFunciones", "", nullptr},
      {"TA_Rubros", "DESCRIPCION", "IDRubro", "", nullptr},
      {"TA_MotivoStock", "DESCRIPCION", "IDMotivoStock", "", nullptr},
      {"TA_TipoArticulo", "DESCRIPCION", "IDTIPO", "", nullptr},
      {"P_MA_Clientes", "RAZON_SOCIAL", "IDCLIENTE", "", nullptr},
      {"TA_Cpte", "DESCRIPCION", "CODIGO", "DESCRIPCION", nullptr},
      {"V_TA_VENDEDORES", "NOMBRE", "idvendedor", "NOMBRE", nullptr},
      {"V_MA_ARTICULOS", "DESCRIPCION", "IDARTICULO", "DESCRIPCION", nullptr},
      {"V_MV_COTIZAR", "COT_OBSERVACIONES", "IDARTICULO", "COT_OBSERVACIONES", nullptr},
      {"MA_ARTICULOS", "DESCRIPCION", "IDARTICULO", "DESCRIPCION", nullptr},
      {"MA_CHOFERES", "APELLIDO", "CODIGO", "NOMBRES", nullptr},
      {"MA_VEHICULOS", "PATENTE,TIPO_VEHICULO,MODELO,TIPO", "PATENTE", "MODELO", nullptr},
      {"MV_EJERCICIOS", "DESCRIPCION", "PERIODO", "DESCRIPCION", nullptr},
      {"TA_USUARIOS", "NOMBRE", "NOMBRE", "", nullptr},
      {"TA_CUALQUIERA", "DESCRIPCION", "CODIGO", "DESCRIPCION", nullptr},
      {"ma_proveedores", "Razon_Social", "Codigo", "Razon_Social", nullptr},
      {"MA_CLIENTES", "Razon_Social", "Codigo", "Codigo_sucursal", nullptr},
      {"MA_RUBROS", "Descripcion", "Codigo", "Descripcion", nullptr},
      {"[MA_CAJAS]", "nombre", "Codigo", "nombre", nullptr},
      {"MV_PROYECTOS", "ASUNTO", "ID", "ASUNTO", nullptr},
      {"ta_codigospostales", "LOCALIDAD", "cp", "LOCALIDAD", nullptr},
      // No rule: the caller's texts stay.
      {"MV_VIAJES", "d", "k", "a", nullptr},
      {"[MA_OTRA]", "d", "k", "a", nullptr},
      {"OTRA", "d", "k", "a", nullptr},
  };
  for (const Caso& k : casos) {
    QString tabla = QString::fromUtf8(k.tabla), d = QStringLiteral("d"), c = QStringLiteral("k"), a = QStringLiteral("a");
    lookup::ColumnasQConsulta(tabla, d, c, a);
    EXPECT_EQ(d, QString::fromUtf8(k.descripcion)) << k.tabla;
    EXPECT_EQ(c, QString::fromUtf8(k.clave)) << k.tabla;
    EXPECT_EQ(a, QString::fromUtf8(k.adicional)) << k.tabla;
    EXPECT_EQ(tabla, QString::fromUtf8(k.tablaFinal ? k.tablaFinal : k.tabla)) << k.tabla;
  }
}

const char* kFilas =
    "INSERT INTO T (CODIGO, NOMBRE) VALUES ('K1', 'UNO');"
    "INSERT INTO T (CODIGO, NOMBRE) VALUES ('K2', 'DOS');"
    "INSERT INTO MA_CLIENTES (Codigo, Razon_Social, Codigo_sucursal) VALUES ('C1', 'ACME', '3');"
    "INSERT INTO V_TA_CPTE (CODIGO, DESCRIPCION) VALUES ('FC', 'FACTURA');"
    "INSERT INTO V_TA_ORIGEN (IDorigen, DESCRIPCION) VALUES ('1', 'LOCAL');"
    "INSERT INTO V_TA_ORIGEN (IDorigen, DESCRIPCION) VALUES ('2', 'IMPORTADO');"
    "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, HABILITADOPARA) VALUES ('A1', 'VENTA', 'V');"
    "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, HABILITADOPARA) VALUES ('A2', 'COMPRA', 'C');"
    "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, HABILITADOPARA) VALUES ('A3', 'SIN MARCA', NULL);";
const char* kEsquema =
    "CREATE TABLE T (CODIGO varchar(10) NULL, NOMBRE varchar(20) NULL)\nGO\n"
    "CREATE TABLE MA_CLIENTES (Codigo varchar(15) NULL, Razon_Social varchar(50) NULL, Codigo_sucursal varchar(4) NULL)\nGO\n";

class QConsulta : public consultatest::BaseConsulta {
 protected:
  QConsulta() : BaseConsulta(QString::fromUtf8(kFilas), QString::fromUtf8(kEsquema)) {
    lookup::ReiniciaConsulta();
    QFile::remove(archivo());
    gConsulta().gUsarMascarasConsultas = true;
    gConsulta().gRutaMascaraConsultas = archivo();
  }
  ~QConsulta() override {
    QFile::remove(archivo());
    lookup::ReiniciaConsulta();
  }
  static QString archivo() { return rt::programFile(QStringLiteral("consultas.kvw")); }
  void conMascaras() {
    gConsulta().DefineMascarasConsulta();
    lookup::RegistroMascaraConsulta r;
    r.Nombre = QStringLiteral("CLI");
    r.Tabla = QStringLiteral("MA_CLIENTES");
    r.Columnas = QStringLiteral("|Razon_Social|Codigo|Codigo_sucursal|");
    lookup::AgregaMascarasConsulta(archivo(), {r});
  }
  // Picks row `fila` of the list dialog (-1 cancels), handing back the statement it ran.
  void elige(int fila, int filas, QString* sql = nullptr) {
    dialogos.expectModal().form(QStringLiteral("Lib_FrmCons3")).drive([=](QDialog& d) {
      auto& f = static_cast<lookup::Lib_FrmCons3&>(d);
      if (sql) *sql = f.PrimeraSentencia();
      EXPECT_EQ(f.ListView1->topLevelItemCount(), filas) << f.PrimeraSentencia().toStdString();
      if (fila < 0) {
        f.cmdCancelar_Click();
        return;
      }
      QTreeWidgetItem* item = f.ListView1->topLevelItem(fila);
      f.ListView1->setCurrentItem(item);
      item->setSelected(true);
      f.CmdAceptar_Click();
    });
  }
};

TEST_F(QConsulta, CaminoSimple) {
  QString tabla = QStringLiteral("T"), desc, clave = QStringLiteral("CODIGO"), adicional = QStringLiteral("X"), where;
  QString sql;
  elige(1, 2, &sql);
  DefineQConsulta(tabla, desc, clave, adicional, true, where);
  EXPECT_EQ(sql, QStringLiteral("select  * ,CODIGO from T  ")) << "the dialog adds one blank";
  EXPECT_EQ(desc, QStringLiteral(" * "));
  EXPECT_TRUE(clave == QStringLiteral("K1") || clave == QStringLiteral("K2")) << clave.toStdString();
  EXPECT_EQ(adicional, QStringLiteral("X"));

  // Cancelled: only the key is emptied.
  clave = QStringLiteral("CODIGO");
  elige(-1, 2);
  DefineQConsulta(tabla, desc, clave, adicional, true, where);
  EXPECT_EQ(clave, QString());
  EXPECT_EQ(adicional, QStringLiteral("X"));

  // Not shown: the column names only.
  tabla = QStringLiteral("v_ta_origen");
  DefineQConsulta(tabla, desc, clave, adicional, false, where);
  EXPECT_EQ(clave, QStringLiteral("IDorigen"));
  EXPECT_EQ(desc, QStringLiteral("DESCRIPCION"));
  EXPECT_EQ(dialogos.asked(testsupport::DialogKind::modal).size(), 2u);
}

TEST_F(QConsulta, CaminoDeMascaras) {
  conMascaras();
  // A stored mask with a further column; the collection was left as nothing by an earlier lookup.
  gConsulta().CmpsDevueltos.reset();
  QString tabla = QStringLiteral("MA_CLIENTES"), desc, clave, adicional, where;
  elige(0, 1);
  DefineQConsulta(tabla, desc, clave, adicional, false, where);
  EXPECT_EQ(rt::Trim(clave), QStringLiteral("C1"));
  EXPECT_EQ(rt::Trim(adicional), QStringLiteral("3")) << "the picked row's Codigo_sucursal";

  // Cancelled: key and additional both empty.
  elige(-1, 1);
  DefineQConsulta(tabla, desc, clave, adicional, true, where);
  EXPECT_EQ(clave, QString());
  EXPECT_EQ(adicional, QString());

  // No mask for the view: the statement of its own, on the renamed table.
  tabla = QStringLiteral("TA_COMPROBANTES");
  QString sql;
  elige(0, 1, &sql);
  DefineQConsulta(tabla, desc, clave, adicional, false, where);
  EXPECT_EQ(tabla, QStringLiteral("VT_TA_Cpte"));
  EXPECT_EQ(sql, QStringLiteral("select Descripcion,Codigo from VT_TA_Cpte  "));
  EXPECT_EQ(rt::Trim(clave), QStringLiteral("FC"));

  // A clause with its keyword keeps it in the statement of its own.
  tabla = QStringLiteral("v_ta_origen");
  where = QStringLiteral(" WHERE IDorigen <> '2'");
  elige(0, 1, &sql);
  DefineQConsulta(tabla, desc, clave, adicional, false, where);
  EXPECT_EQ(sql, QStringLiteral("select DESCRIPCION,IDorigen from v_ta_origen  WHERE IDorigen <> '2' "));
  EXPECT_EQ(rt::Trim(clave), QStringLiteral("1"));
}

// The masks are skipped for the programs that never use them, told by the program's identity
// and not by the executable's file name.
TEST_F(QConsulta, MascarasSegunLaIdentidadDelPrograma) {
  conMascaras();
  data::DB_Dll& base = data::gDB();
  const QString propio = base.programa();
  struct Caso {
    const char* programa;
    bool usa;
  } casos[] = {{"V_MV_VENTAS", true}, {"Personal", false}, {"TRANSFERENCIAS", false}, {"legajos", false},
               {"V_MA_ARTICULOS", true}};
  for (const Caso& c : casos) {
    base.setPrograma(QLatin1String(c.programa));
    EXPECT_EQ(lookup::UsaMascarasQConsulta(), c.usa) << c.programa;
  }
  base.setPrograma(propio);
}

TEST_F(QConsulta, ArticulosHabilitadosConLaMascara) {
  conMascaras();
  QString tabla = QStringLiteral("V_MA_ARTICULOS"), desc, clave, adicional;
  QString where = QStringLiteral(" WHERE (HABILITADOPARA = 'V' OR HABILITADOPARA IS NULL)");
  QString sql;
  elige(0, 2, &sql);
  DefineQConsulta(tabla, desc, clave, adicional, true, where);
  EXPECT_EQ(sql, QStringLiteral("SELECT TOP 1000 DESCRIPCION,IDARTICULO FROM VT_MA_ARTICULOS  with(nolock)  WHERE "
                                "(HABILITADOPARA = 'V' OR HABILITADOPARA IS NULL) ORDER BY DESCRIPCION "));
  EXPECT_FALSE(rt::Trim(clave).isEmpty());
  EXPECT_TRUE(adicional == QStringLiteral("VENTA") || adicional == QStringLiteral("SIN MARCA")) << adicional.toStdString();
  EXPECT_EQ(where, QStringLiteral(" WHERE (HABILITADOPARA = 'V' OR HABILITADOPARA IS NULL)"));
}

}  // namespace
}  // namespace def_qconsulta_test
