/*
 * Drives the tree lookup dialog against a seeded database and checks how codes become nodes, how
 * typing and F5 search, and what accepting or cancelling returns. A test fills a table, opens the
 * dialog through the fixture, acts on it by key, click or direct call, and compares the flattened
 * tree or the returned values. Automatic trees take the parent from the code itself, while
 * families take it from their own statement. A node's key is "A" followed by its code, so the
 * root's key is plain "A".
 */
#include "ConsultaFixture.h"
#include "lookup/Lib_FrmCons3Tree.h"
#include "platform/runtime/Conversions.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace lib_frmcons3tree_test {
namespace {

using lookup::Lib_FrmCons3Tree;

// T_COD has no primary key and allows NULL, which lets a test insert repeated and missing codes.
// Code 11 is in both TA_CCOSTO and MA_CUENTAS, while 2 is only in the second.
const char* kFilas =
    "CREATE TABLE T_COD (CODIGO varchar(10) NULL, DESCRIPCION varchar(30) NULL, ORDEN int NULL);"
    "INSERT INTO TA_CCOSTO (CODIGO, DESCRIPCION) VALUES ('1', 'CENTRO UNO');"
    "INSERT INTO TA_CCOSTO (CODIGO, DESCRIPCION) VALUES ('11', 'CENTRO ONCE');"
    "INSERT INTO MA_CUENTAS (CODIGO, NOMBRE) VALUES ('11', 'CUENTA ONCE');"
    "INSERT INTO MA_CUENTAS (CODIGO, NOMBRE) VALUES ('2', 'CUENTA DOS');"
    "INSERT INTO MA_POSICIONES (IDPOSICION, DESCRIPCION) VALUES ('P1', 'PASILLO 1');"
    "INSERT INTO MA_POSICIONES (IDPOSICION, DESCRIPCION) VALUES ('P11', 'ESTANTE 1');";

class Arbol : public consultatest::BaseConsulta {
 protected:
  Arbol() : BaseConsulta(QString::fromUtf8(kFilas)) {}

  // Replaces the rows of T_COD. ORDEN counts up from 1, so a select ordered by it returns the
  // codes exactly as listed; the tree depends on that order, because a parent has to arrive before
  // its children.
  void codigos(std::initializer_list<const char*> lista) {
    db.execute(QStringLiteral("DELETE FROM T_COD"));
    int orden = 0;
    for (const char* c : lista)
      db.execute(QStringLiteral("INSERT INTO T_COD VALUES ('%1', 'DESC %1', %2)").arg(QString::fromUtf8(c)).arg(++orden));
  }
  // Adds to the families already there, so a test that calls it again must empty the table first.
  void familias(std::initializer_list<const char*> lista) {
    for (const char* c : lista)
      db.execute(QStringLiteral("INSERT INTO V_TA_FAMILIAS (IDFAMILIA, DESCRIPCION) VALUES ('%1', 'FAMILIA %1')")
                     .arg(QString::fromUtf8(c)));
  }
  // The statement, the returned column and the check boxes are set before Carga, since the load
  // builds the nodes from them.
  std::unique_ptr<Lib_FrmCons3Tree> abre(const QString& sql, const QString& campo = QString(), bool checks = false) {
    auto f = std::make_unique<Lib_FrmCons3Tree>();
    f->Sql = sql;
    f->CampoDevuelto = campo;
    f->CheckBoxes = checks;
    f->Carga();
    return f;
  }
  // Every node as "code<parent code" in node order ("" for the root).
  static QStringList forma(const Lib_FrmCons3Tree& f) {
    // The root has no parent and shows as "<-". A node right under it ends in "<", since the
    // root's code is empty, and code 11 under code 1 reads "11<1".
    QStringList l;
    for (QTreeWidgetItem* n : f.Nodos())
      l << Lib_FrmCons3Tree::Codigo(n) + QStringLiteral("<") + (n->parent() ? Lib_FrmCons3Tree::Codigo(n->parent()) : QStringLiteral("-"));
    return l;
  }
  const QString kSqlCod = QStringLiteral("SELECT CODIGO, DESCRIPCION FROM T_COD ORDER BY ORDEN");
};

// The parent is the greatest code that is both smaller and shorter, not a prefix. For 35 the
// candidates are 1 and 2, so it hangs from 2; for 0201 they are 01 and 02, so it hangs from 02. A
// family with an empty code is left out by the statement's Where.
TEST_F(Arbol, Familias) {
  struct Caso {
    std::initializer_list<const char*> codigos;
    QStringList esperado;
  } casos[] = {
      {{"01", "0101", "0102", "02", "0201"}, {"<-", "01<", "0101<01", "0102<01", "02<", "0201<02"}},
      {{"1", "2", "35"}, {"<-", "1<", "2<", "35<2"}},
      {{"", "5", "51"}, {"<-", "5<", "51<5"}},
  };
  for (const Caso& c : casos) {
    db.execute(QStringLiteral("DELETE FROM V_TA_FAMILIAS"));
    familias(c.codigos);
    auto f = abre(QStringLiteral("select * from v_ta_familias"), QStringLiteral("IDFAMILIA"));
    EXPECT_EQ(forma(*f), c.esperado);
    EXPECT_TRUE(f->Nodos().front()->isExpanded());
    EXPECT_EQ(f->Nodos().front()->text(0), QStringLiteral("Consulta..."));
    // The statement given only announces the families table: the load puts its own in its place,
    // with the "@Admin_" marks taken out.
    EXPECT_EQ(f->Sql, Lib_FrmCons3Tree::SentenciaFamilias().remove(QStringLiteral("@Admin_")));
  }
  EXPECT_TRUE(dialogos.asked().empty());
  EXPECT_EQ(Lib_FrmCons3Tree::SentenciaFamilias(),
            QStringLiteral("SELECT     TOP 100 PERCENT IdFamilia, Descripcion, (SELECT     TOP 1 idfamilia FROM "
                           "@Admin_v_ta_familias a   Where a.IdFamilia < b.IdFamilia And "
                           "(Len(LTrim(RTrim(a.IdFamilia))) < Len(LTrim(RTrim(b.IdFamilia))))  ORDER BY idfamilia DESC) "
                           "AS [relative] FROM dbo.V_TA_FAMILIAS b Where IdFamilia<>'' ORDER BY IdFamilia"));
}

// Here the parent is the nearest code already added that begins the new one, in any letter case:
// 111 goes under 11, and 12 under 1. In the order 111, 11, 1 no prefix exists yet when its longer
// code arrives, so the three stay under the root. No rows leave the root alone.
TEST_F(Arbol, Automatico) {
  struct Caso {
    std::initializer_list<const char*> codigos;
    QStringList esperado;
  } casos[] = {
      {{"1", "11", "111", "12", "2"}, {"<-", "1<", "11<1", "111<11", "12<1", "2<"}},
      {{"111", "11", "1"}, {"<-", "111<", "11<", "1<"}},
      {{"AB", "ab1"}, {"<-", "AB<", "ab1<AB"}},
      {{}, {"<-"}},
  };
  for (const Caso& c : casos) {
    codigos(c.codigos);
    auto f = abre(kSqlCod, QStringLiteral("CODIGO"));
    EXPECT_EQ(forma(*f), c.esperado);
    EXPECT_EQ(f->Nodos().back()->text(0).isEmpty(), false);
  }
  codigos({"7"});
  auto f = abre(kSqlCod);
  EXPECT_EQ(f->Nodos().back()->text(0), QStringLiteral("7 - DESC 7"));
}

TEST_F(Arbol, CodigoRepetidoONuloVaALaRutinaDeErrores) {
  codigos({"1", "1", "2"});
  // ORDEN 9 puts the row without a code last, so the repeated 1 and this NULL cause the two
  // expected messages and code 2 is added between them.
  db.execute(QStringLiteral("INSERT INTO T_COD VALUES (NULL, 'SIN CODIGO', 9)"));
  dialogos.expectMsgBox().promptContains(QStringLiteral("Ha ocurrido el Siguiente Error")).answer(ui::vbIgnore).times(2);
  auto f = abre(kSqlCod);
  EXPECT_EQ(forma(*f), (QStringList{"<-", "1<", "2<"}));
  ASSERT_EQ(dialogos.asked().size(), 2u);
  EXPECT_TRUE(dialogos.asked()[0].title.contains(QStringLiteral("ArmarTreeVAutomatico")));
  // Any other answer ends the build with the nodes added so far.
  dialogos.expectMsgBox().promptContains(QStringLiteral("Ha ocurrido el Siguiente Error")).answer(ui::vbAbort);
  // The abort comes at the second 1, so code 2 is never reached and a single message is shown.
  auto g = abre(kSqlCod);
  EXPECT_EQ(forma(*g), (QStringList{"<-", "1<"}));
}

// The cases share one dialog and their order matters: "zz" finds nothing and stays on B1 because
// "banc" had chosen it. An empty text goes back to the root. "7" and "banc" match after a hyphen
// of the labels "A-7 - GUION" and "B1 - BANCO", so a search is not tied to the start of the label.
TEST_F(Arbol, TipeoAdelante) {
  db.execute(QStringLiteral("INSERT INTO T_COD VALUES ('A-7', 'GUION', 1)"));
  db.execute(QStringLiteral("INSERT INTO T_COD VALUES ('B1', 'BANCO', 2)"));
  auto f = abre(kSqlCod);
  struct Caso {
    const char* texto;
    const char* clave;
  } casos[] = {{"b", "AB1"}, {"", "A"}, {"cons", "A"}, {"7", "AA-7"}, {"banc", "AB1"}, {"zz", "AB1"}};
  for (const Caso& c : casos) {
    f->CmbSearch0->setEditText(QString::fromUtf8(c.texto));
    f->CmbSearch_Change();
    EXPECT_EQ(Lib_FrmCons3Tree::Clave(f->TreeV->currentItem()), QString::fromUtf8(c.clave)) << c.texto;
  }
}

// Each F5 adds its condition to the statement in use, so the filters pile up. "rojo" leaves 11 and
// 12, then "grande" leaves 11, which moves up to the root because its parent 1 was filtered out.
TEST_F(Arbol, F5AgregaCondiciones) {
  codigos({"1", "11", "12", "2"});
  db.execute(QStringLiteral("UPDATE T_COD SET DESCRIPCION = 'ROJO GRANDE' WHERE CODIGO = '11'"));
  db.execute(QStringLiteral("UPDATE T_COD SET DESCRIPCION = 'ROJO' WHERE CODIGO = '12'"));
  auto f = abre(kSqlCod);
  f->CmbSearch0->setEditText(QStringLiteral("rojo"));
  QTest::keyClick(f->CmbSearch0->lineEdit(), Qt::Key_F5);
  EXPECT_EQ(f->Sql, QStringLiteral("SELECT CODIGO, DESCRIPCION FROM T_COD  WHERE Descripcion LIKE '%rojo%' ORDER BY ORDEN"));
  EXPECT_EQ(f->CmbSearch0->currentText(), QString());
  f->CmbSearch0->setEditText(QStringLiteral("grande"));
  // 116 is the key code of F5, passed straight to the handler that the key press above reaches
  // through the box.
  f->CmbSearch_KeyDown(116, 0);
  EXPECT_EQ(forma(*f), (QStringList{"<-", "11<"}));
  EXPECT_TRUE(f->Sql.contains(QStringLiteral(" AND Descripcion LIKE '%grande%' ORDER BY ORDEN")));
  f->CmbSearch0->setEditText(QStringLiteral("o'x"));
  f->CmbSearch_KeyDown(116, 0);
  EXPECT_EQ(forma(*f), (QStringList{"<-"})) << "an apostrophe filters without breaking the statement";
  EXPECT_TRUE(dialogos.asked().empty());

  // On families F5 gives back the whole family tree.
  familias({"1", "2"});
  auto g = abre(QStringLiteral("select * from v_ta_familias"), QStringLiteral("IDFAMILIA"));
  g->CmbSearch0->setEditText(QStringLiteral("nada"));
  // The family statement is rebuilt at each load, so "nada" leaves no condition behind and both
  // families come back.
  g->CmbSearch_KeyDown(116, 0);
  EXPECT_EQ(forma(*g), (QStringList{"<-", "1<", "2<"}));
}

TEST_F(Arbol, AceptarSimpleReleeElCodigo) {
  struct Caso {
    const char* campo;
    const char* sql;
    const char* clave;
    const char* valor;
  } casos[] = {
      {"CODIGO", "SELECT CODIGO, DESCRIPCION FROM TA_CCOSTO", "A11", "11"},  // the cost centre first
      {"CODIGO", "SELECT CODIGO, NOMBRE FROM MA_CUENTAS", "A2", "2"},
      {"IDPOSICION", "SELECT IDPOSICION, DESCRIPCION FROM MA_POSICIONES", "AP11", "P11"},
      {"CODIGO", "SELECT CODIGO, DESCRIPCION FROM TA_CCOSTO", "A", ""},  // the root
  };
  for (const Caso& c : casos) {
    auto f = abre(QString::fromUtf8(c.sql), QString::fromUtf8(c.campo));
    f->TreeV->setCurrentItem(f->Nodo(QString::fromUtf8(c.clave)));
    f->CmdAceptar->click();
    EXPECT_EQ(rt::toText(f->ValorDevuelto), QString::fromUtf8(c.valor)) << c.clave;
    EXPECT_EQ(f->result(), QDialog::Accepted);
  }
  // A code gone from its table returns the empty text; another returned column leaves it alone.
  auto f = abre(QStringLiteral("SELECT CODIGO, DESCRIPCION FROM TA_CCOSTO"), QStringLiteral("CODIGO"));
  // The row goes after the load, so its node can still be chosen. Accepting reads the table again
  // and finds nothing, which empties the value set beforehand.
  db.execute(QStringLiteral("DELETE FROM TA_CCOSTO WHERE CODIGO = '1'"));
  f->ValorDevuelto = QStringLiteral("antes");
  f->TreeV->setCurrentItem(f->Nodo(QStringLiteral("A1")));
  f->CmdAceptar_Click();
  EXPECT_EQ(rt::toText(f->ValorDevuelto), QString());
  auto g = abre(QStringLiteral("SELECT CODIGO, DESCRIPCION FROM TA_CCOSTO"), QStringLiteral("OTRO"));
  g->ValorDevuelto = QStringLiteral("antes");
  g->TreeV->setCurrentItem(g->Nodo(QStringLiteral("A11")));
  g->CmdAceptar_Click();
  EXPECT_EQ(rt::toText(g->ValorDevuelto), QStringLiteral("antes"));

  familias({"01", "0101"});
  auto h = abre(QStringLiteral("select * from v_ta_familias"), QStringLiteral("IdFamilia"));
  h->TreeV->setCurrentItem(h->Nodo(QStringLiteral("A0101")));
  h->CmdAceptar_Click();
  EXPECT_EQ(rt::toText(h->ValorDevuelto), QStringLiteral("0101"));
}

// Each code extends the one before, so 123456 lies six levels under the root and 1234567 seven.
// Checking the root stops short of the seventh.
TEST_F(Arbol, MarcasSeisNivelesYAceptarMultiple) {
  codigos({"1", "12", "123", "1234", "12345", "123456", "1234567", "2"});
  auto f = abre(kSqlCod, QStringLiteral("CODIGO"), true);
  f->Nodos().front()->setCheckState(0, Qt::Checked);  // the root: six levels below follow
  QStringList marcados;
  for (QTreeWidgetItem* n : f->Nodos())
    if (n->checkState(0) == Qt::Checked) marcados << Lib_FrmCons3Tree::Codigo(n);
  EXPECT_EQ(marcados, (QStringList{"", "1", "12", "123", "1234", "12345", "123456", "2"}));
  // Unchecking 123 also clears 1234, 12345 and 123456 below it, which is why the accepted list
  // holds just the root's empty code, 1, 12 and 2.
  f->Nodo(QStringLiteral("A123"))->setCheckState(0, Qt::Unchecked);
  EXPECT_EQ(f->Nodo(QStringLiteral("A1234567"))->checkState(0), Qt::Unchecked);
  EXPECT_EQ(f->Nodo(QStringLiteral("A12"))->checkState(0), Qt::Checked) << "ancestors are not touched";
  // With check boxes the answer goes into Valores, and the single value must come out as it went
  // in.
  f->ValorDevuelto = QStringLiteral("igual");
  f->CmdAceptar_Click();
  EXPECT_EQ(*f->Valores, (QStringList{"", "1", "12", "2"}));
  EXPECT_EQ(rt::toText(f->ValorDevuelto), QStringLiteral("igual"));

  auto g = abre(QStringLiteral("SELECT IDPOSICION, DESCRIPCION FROM MA_POSICIONES"), QStringLiteral("IDPOSICION"), true);
  g->Nodos().front()->setCheckState(0, Qt::Checked);
  g->CmdAceptar_Click();
  EXPECT_EQ(*g->Valores, (QStringList{"P1", "P11"})) << "the root's empty code is not a position";
}

TEST_F(Arbol, CancelarYNuevaBusqueda) {
  codigos({"1", "2"});
  auto f = abre(kSqlCod, QStringLiteral("CODIGO"));
  // Given a value first, so that its absence after Escape shows a reset and not just a list that
  // was never set.
  f->CmpsDevueltos = QStringList();
  f->ValorDevuelto = QStringLiteral("x");
  activa(*f);
  QTest::keyClick(f->TreeV, Qt::Key_Escape);
  EXPECT_EQ(rt::toText(f->ValorDevuelto), QString());
  EXPECT_FALSE(f->Valores.has_value());
  EXPECT_FALSE(f->CmpsDevueltos.has_value());
  EXPECT_FALSE(f->isVisible());

  auto g = abre(kSqlCod);
  codigos({"1", "2", "3"});
  g->CmbSearch0->setEditText(QStringLiteral("x"));
  g->CmdNueva->click();
  // The root and three codes: the reload picks up the row added after the first load, and the "x"
  // in the box does not filter it.
  EXPECT_EQ(g->Nodos().size(), 4);
  EXPECT_EQ(g->CmbSearch0->currentText(), QStringLiteral("x")) << "the box is kept";
}

}  // namespace
}  // namespace lib_frmcons3tree_test
