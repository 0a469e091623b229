// The search window on the demo database: a category click lists its articles with the general
// list's prices and stock, a "Contiene" search finds part of a description, a saved list loads.
#include "ArticulosFixture.h"

#include "platform/db/SchemaLoader.h"

#include <QTabWidget>

#include <gtest/gtest.h>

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
