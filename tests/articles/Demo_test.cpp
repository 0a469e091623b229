// The search window on the demo database: a category click lists its articles with the general
// list's prices and stock, a "Contiene" search finds part of a description, a saved list loads.
#include "ArticulosFixture.h"

#include "platform/db/Recordset.h"
#include "platform/db/SchemaLoader.h"
#include "platform/runtime/Conversions.h"

#include <QTabWidget>

#include <gtest/gtest.h>

namespace demo_test {
namespace {

QString t(const char* s) { return QString::fromUtf8(s); }

struct Demo {
  testsupport::TestDatabase db;
  testsupport::ScriptedDialogs dialogs;
  std::shared_ptr<arttest::DisposicionFalsa> disposicion = std::make_shared<arttest::DisposicionFalsa>();
  std::shared_ptr<articles::DisposicionBorrador> anterior;
  std::unique_ptr<articles::FrmConsArticulos> f;
  Demo() {
    db::SchemaLoader::applyDemo(db.connection(), db::SchemaLoader::sourceDemoFolder());
    data::Session::reset();
    data::DB_Dll& base = data::gDB();
    base.gServidor = t("SQLITE");
    base.gDbName = db.path();
    base.OpenServerADODB(false, 3, QString(), true, false);
    base.gUsuario = t("DEMO");
    anterior = articles::setDisposicionBorrador(disposicion);
    f = std::make_unique<articles::FrmConsArticulos>();
    f->DesdeForm = f->EsVentas = true;
    f->Validar();
  }
  ~Demo() {
    f.reset();
    articles::setDisposicionBorrador(anterior);
    data::Session::reset();
  }
  QTreeWidgetItem* fila(const char* codigo) {
    for (int i = 0; i < f->ListView1->topLevelItemCount(); ++i)
      if (f->ListView1->topLevelItem(i)->text(0) == QLatin1String(codigo)) return f->ListView1->topLevelItem(i);
    return nullptr;
  }
};

}  // namespace

TEST(Demo, RubroBusquedaYListaGuardada) {
  Demo d;
  EXPECT_NE(articles::FrmConsArticulos::nodo(d.f->TreeView1, t("D|12|")), nullptr);
  d.f->TreeView1_NodeClick(articles::FrmConsArticulos::nodo(d.f->TreeView1, t("D|12|")));
  QTreeWidgetItem* cola = d.fila("2514");
  ASSERT_NE(cola, nullptr);
  EXPECT_EQ(cola->text(3), t("    460,00 c/iva"));
  EXPECT_EQ(cola->text(10), t("1"));
  EXPECT_EQ(d.fila("2513"), nullptr);  // the suspended one
  d.f->txtField(t("DescripcionArticulo"))->setText(t("SABORIZADA"));
  d.f->CmdBuscar_Click();
  ASSERT_EQ(d.f->ListView1->topLevelItemCount(), 1);
  EXPECT_EQ(d.f->ListView1->topLevelItem(0)->text(0), t("2522"));
  d.f->txtFields[9]->setText(t("Reposicion almacen"));
  d.f->CampoValida(*d.f->txtFields[9]);
  EXPECT_EQ(d.f->MSFlexGrid2.TextMatrix(1, 0), t("2501"));
  EXPECT_EQ(d.f->MSFlexGrid2.TextMatrix(3, 8), t("4"));
  d.f->CargaArticulosSimilares(t("2501"));
  EXPECT_TRUE(d.f->TieneSimilares);
}

// The list's stock is the article's balance in its own unit over every warehouse, as the balance
// table holds it: a case of ten of the yerba moved beside its units is no unit.
TEST(Demo, ElStockEsElSaldoEnLaUnidadDelArticulo) {
  Demo d;
  // A case of the yerba delivered: its balance is kept apart, in cases.
  QString movimiento = t("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA, FECHA, IDDEPOSITO, IDARTICULO, "
                         "DESCRIPCION, IDUNIDAD, CANTIDAD, UNEGOCIO) VALUES ('RM  ', '000200009999R', 0, 1, '2024-04-02', '   1', "
                         "'                     1001', 'YERBA MATE 1 KG', 'CJ', -1, '   1')");
  long filas = 0;
  data::gDB().EjecutaConsultaSQL(movimiento, filas);
  ASSERT_EQ(filas, 1);
  d.f->txtField(t("DescripcionArticulo"))->setText(t("YERBA MATE 1 KG"));
  d.f->CmdBuscar_Click();
  QTreeWidgetItem* yerba = d.fila("1001");
  ASSERT_NE(yerba, nullptr);
  // The balance table read apart: the yerba's own unit in every warehouse.
  db::Recordset rs;
  QString sql = t("SELECT SUM(s.STOCK) AS saldo FROM STK_SALDOS_UNIDADES s, V_MA_ARTICULOS a "
                  "WHERE a.IDARTICULO = s.IDARTICULO AND TRIM(a.IDUNIDAD) = TRIM(s.EQUIVALENCIA) "
                  "AND TRIM(s.IDARTICULO) = '1001'");
  data::gDB().AbrirRecordset(sql, rs);
  ASSERT_FALSE(rs.EOF());
  const double saldo = rt::toDouble(rs.value(0));
  data::gDB().CierraRecordset(rs);
  EXPECT_EQ(yerba->text(10), QString::number(saldo)) << "the case is no unit";
  EXPECT_EQ(yerba->text(10), t("12"));
}

// The listing's stock in the article's unit whether the search view carries it with each row, only
// the unit (the balances read by unit, the row's kept) or neither (the articles joined for it); a
// balance in a unit sorting after the article's ("ZZ") must not take its place, a balance row
// without a quantity counts 0 and an article without balances shows none.
TEST(Demo, ElStockEnLaUnidadDelArticuloSegunLaVista) {
  const QString vistaBase = t("SELECT IDARTICULO AS IdArticulo, DESCRIPCION AS Descripcion, Presentacion, idTipo, idRubro, "
                              "IdFamilia, CuentaProveedor, fhultimocosto, COSTO AS Costo, PRECIO1 AS Precio1, "
                              "ISNULL(SUSPENDIDO, 0) AS suspendido, ISNULL(SUSPENDIDOV, 0) AS suspendidov, "
                              "ISNULL(SUSPENDIDOC, 0) AS suspendidoc");
  const struct {
    const char* nombre;
    QString columnas;  // empty: today's view
  } vistas[] = {{"view with the stock", QString()},
                {"view with the unit only", t(", IDUNIDAD AS IdUnidadArticulo")},
                {"view without the unit", t("")}};
  for (const auto& vista : vistas) {
    SCOPED_TRACE(vista.nombre);
    Demo d;
    QStringList sentencias;
    if (!vista.columnas.isNull())
      sentencias << t("DROP VIEW VT_RubroTipoArtDesc")
                 << t("CREATE VIEW VT_RubroTipoArtDesc AS ") + vistaBase + vista.columnas + t(" FROM V_MA_ARTICULOS");
    sentencias << t("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA, FECHA, IDDEPOSITO, IDARTICULO, "
                    "DESCRIPCION, IDUNIDAD, CANTIDAD, UNEGOCIO) VALUES ('RM  ', '000200009999R', 0, 1, '2024-04-02', "
                    "'   1', '                     1001', 'YERBA MATE 1 KG', 'ZZ', -1, '   1')")
               << t("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, SUSPENDIDO, SUSPENDIDOV) VALUES "
                    "('                     9901', 'YERBA MATE 1 KG SIN SALDOS', 'UN', 0, 0), "
                    "('                     9902', 'YERBA MATE 1 KG SALDO SIN CANTIDAD', 'UN', 0, 0)")
               << t("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, TIPOLISTA, CONIVA, PRECIO1) VALUES "
                    "('   1', '                     9901', 'V', 1, 10), ('   1', '                     9902', 'V', 1, 10)")
               << t("INSERT INTO STK_SALDOS_UNIDADES (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, STOCK) VALUES "
                    "('                     9902', 'UN', '   1', NULL)");
    for (const QString& s : sentencias) d.db.connection().Execute(s);
    d.f->txtField(t("DescripcionArticulo"))->setText(t("YERBA MATE 1 KG"));
    d.f->CmdBuscar_Click();
    QTreeWidgetItem* yerba = d.fila("1001");
    ASSERT_NE(yerba, nullptr);
    EXPECT_EQ(yerba->text(10), t("12"));
    QTreeWidgetItem* sinSaldos = d.fila("9901");
    ASSERT_NE(sinSaldos, nullptr);
    EXPECT_EQ(sinSaldos->text(10), QString());
    QTreeWidgetItem* sinCantidad = d.fila("9902");
    ASSERT_NE(sinCantidad, nullptr);
    EXPECT_EQ(sinCantidad->text(10), t("0"));
  }
}
}  // namespace demo_test
