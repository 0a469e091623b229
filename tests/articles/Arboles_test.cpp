// The category and family trees: their nodes and keys, the split of a key and the clicks that
// query the articles.
#include "ArticulosFixture.h"

#include <QTabWidget>

#include <gtest/gtest.h>

namespace arboles_test {
using arttest::Base;
using articles::FrmConsArticulos;

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }

// Every node as "key=text", children indented by depth.
QStringList nodos(QTreeWidget* arbol) {
  // The iterator walks the tree depth first, so a parent comes out before its children and
  // siblings keep their order. Depth is the count of ancestors, at two blanks each: a top-level
  // node has none and a brand under its category has four. Comparing the lists therefore checks
  // keys, texts, order and nesting at once.
  QStringList l;
  for (QTreeWidgetItemIterator it(arbol); *it; ++it) {
    int nivel = 0;
    for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent()) ++nivel;
    l << QString(nivel * 2, QLatin1Char(' ')) + FrmConsArticulos::clave(*it) + QLatin1Char('=') + (*it)->text(0);
  }
  return l;
}

}  // namespace

// The extra family 0299 is added to the fixture's rows and hangs from 02. Categories come out as
// NULL, 7, 12 because their stored codes are right-justified: '   7' sorts before '  12', though
// the keys carry them without blanks. Three articles share category 7 and brand 1 and still give a
// single D|7|1| node.
TEST(Arboles, RubrosMarcasYFamiliasPorLargoDeClave) {
  Base b(QStringLiteral("INSERT INTO V_TA_FAMILIAS (IDFAMILIA, DESCRIPCION) VALUES ('0299', 'SUELTA')\n"));
  auto& f = b.abre();
  EXPECT_EQ(nodos(f.TreeView1), (QStringList{t("D|=(Todos)"), t("  D|NULL|=(Sin Rubro Asociado)"),
                                             t("    D|NULL|1|=1-SUR"), t("  D|7|=7-ALMACEN"), t("    D|7|1|=1-SUR"),
                                             t("    D|7|2|=2-NORTE"), t("  D|12|=12-BEBIDAS"), t("    D|12|1|=1-SUR"),
                                             t("    D|12|2|=2-NORTE")}));
  EXPECT_TRUE(f.TreeView1->topLevelItem(0)->isExpanded());
  EXPECT_EQ(nodos(f.TreeView2), (QStringList{t("A=(Todas)"), t("  A01=01 - ALIMENTOS"), t("    A0101=0101 - SECOS"),
                                             t("  A02=02 - BEBIDAS"), t("    A0299=0299 - SUELTA")}));
}

// The deletes run after the fixture's rows are in, so the category tree has nothing to show, not
// even its root. Family 02 does not exist here: 0299 goes under 01, the short family read just
// before it, which shows that nesting follows the order of the rows and not a matching prefix.
TEST(Arboles, VistaVaciaSinNodosYFamiliaDespuesDeUnaCortaEsSuHija) {
  Base b(QStringLiteral("DELETE FROM V_MA_ARTICULOS\nDELETE FROM V_TA_FAMILIAS\n"
                        "INSERT INTO V_TA_FAMILIAS (IDFAMILIA, DESCRIPCION) VALUES ('01', 'UNO')\n"
                        "INSERT INTO V_TA_FAMILIAS (IDFAMILIA, DESCRIPCION) VALUES ('0299', 'OTRA')\n"));
  auto& f = b.abre();
  EXPECT_EQ(f.TreeView1->topLevelItemCount(), 0);
  EXPECT_EQ(nodos(f.TreeView2), (QStringList{t("A=(Todas)"), t("  A01=01 - UNO"), t("    A0299=0299 - OTRA")}));
}

TEST(Arboles, CodigoNullEnCualquierCasoYFamiliaRepetidaUnaVez) {
  Base b;
  // Opened without loading, because both the rows and pListasCompras have to be changed before
  // Form_Load builds the trees.
  auto& f = b.abre(false);
  // The purchase-lists statement brings a supplier level, and doubled rows come back.
  b.db.execute(QStringLiteral("UPDATE V_MA_ARTICULOS SET CuentaProveedor = 'P1' WHERE IDARTICULO = '%1'\n"
                              "UPDATE V_MA_ARTICULOS SET idTipo = 'null' WHERE IDARTICULO = '%2'")
                   .arg(arttest::art("1202"), arttest::art("704")));
  f.pListasCompras = true;
  f.Form_Load();
  const QStringList n = nodos(f.TreeView1);
  EXPECT_TRUE(n.contains(t("      D|12|2|P1|=P1-"))) << n.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(n.contains(t("    D|7|null|=(Sin Marca Asociada)")));
  EXPECT_TRUE(n.contains(t("      D|12|1|NULL|=(Sin Proveedor Asociado)")));
  // Articles 701 and 705 both have category 7, brand 1 and no supplier, while 704 has moved to the
  // brand 'null'. Two rows, one node.
  EXPECT_EQ(n.filter(t("D|7|1|NULL|")).size(), 1);
}

TEST(Arboles, ExtraeRubroTipoProveedor) {
  const struct {
    const char* clave;
    const char* rubro;
    const char* tipo;
    const char* proveedor;
  } casos[] = {{"D|", "", "", ""},         {"D|01|", "01", "", ""},       {"D|01|A2|", "01", "A2", ""},
               {"D|01|A2|P9|", "01", "A2", "P9"}, {"D|NULL|NULL|", "NULL", "NULL", ""}};
  for (const auto& c : casos) {
    // The outputs start as "x" so that a part missing from the key must be seen to be emptied:
    // "D|01|" has to give 01 and clear the other three. The family comes back empty for each of
    // these keys, and NULL is handed back as text.
    QString r = t("x"), ti = t("x"), f = t("x"), p = t("x");
    FrmConsArticulos::ExtraeRubroTipoProveedor(t(c.clave), r, ti, f, p);
    EXPECT_EQ(r, t(c.rubro)) << c.clave;
    EXPECT_EQ(ti, t(c.tipo)) << c.clave;
    EXPECT_EQ(p, t(c.proveedor)) << c.clave;
    EXPECT_TRUE(f.isEmpty());
  }
}

TEST(Arboles, ClicsConsultanPorLaClaveYLaRaizNoSeCierra) {
  Base b;
  auto& f = b.abre();
  f.TreeView1_NodeClick(FrmConsArticulos::nodo(f.TreeView1, t("D|7|2|")));
  EXPECT_EQ(b.codigos(), QStringList{t("702")});
  f.TreeView1_NodeClick(FrmConsArticulos::nodo(f.TreeView1, t("D|NULL|")));
  EXPECT_EQ(b.codigos(), QStringList{t("703")});
  f.TreeView1_NodeClick(FrmConsArticulos::nodo(f.TreeView1, t("D|")));
  // Six of the seven articles: 705 is suspended for sales and the window was opened for sales.
  EXPECT_EQ(b.codigos().size(), 6);
  f.TreeView2_NodeClick(FrmConsArticulos::nodo(f.TreeView2, t("A0101")));
  EXPECT_EQ(b.codigos(), (QStringList{t("701"), t("702")}));
  f.TreeView2_NodeClick(FrmConsArticulos::nodo(f.TreeView2, t("A")));
  // The root of the families does not filter by family, so 704, which has none, is counted too.
  EXPECT_EQ(b.codigos().size(), 6);

  QTreeWidgetItem* raiz = FrmConsArticulos::nodo(f.TreeView1, t("D|"));
  raiz->setExpanded(false);
  EXPECT_TRUE(raiz->isExpanded());
  QTreeWidgetItem* rubro = FrmConsArticulos::nodo(f.TreeView1, t("D|7|"));
  // Opened first, since collapsing a node that is already closed would prove nothing.
  rubro->setExpanded(true);
  rubro->setExpanded(false);
  EXPECT_FALSE(rubro->isExpanded());

  // Changing the trees' tab lays the list out again, empty.
  ASSERT_GT(f.ListView1->topLevelItemCount(), 0);
  // The signal is emitted by hand; the current tab does not change, only the handler of the click
  // runs.
  Q_EMIT f.SSTab1->tabBarClicked(1);
  EXPECT_EQ(f.ListView1->topLevelItemCount(), 0);
  EXPECT_EQ(f.ListView1->columnCount(), 11);
}
}  // namespace arboles_test
