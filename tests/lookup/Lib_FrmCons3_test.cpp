/*
 * Drives the list lookup dialog against a seeded database, from the load to the value handed back.
 * The fixture sets the statement and options, calls Carga, and then tests act by key, click or
 * direct handler call and read the rows, the statement and the returned fields. Filtering and
 * starting over change the statement and load the list again, while sorting by a plain column and
 * changing quantities work on the rows in place. Message and input boxes are answered by
 * expectations queued before the action that raises them. The widths file, the clock and the
 * program launcher are shared by tests, so those that change them put them back.
 */
#include "ConsultaFixture.h"
#include "common/ManejaError.h"
#include "lookup/Lib_FrmCons3.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Paths.h"

#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>

namespace lib_frmcons3_test {
namespace {

using lookup::Lib_FrmCons3;

// The rows are chosen for the rules under test. A5 and A6 both begin with "ab" in different letter
// case, A7 carries an apostrophe, and the four stock rows fall on the four colour levels.
// NOM_PCLASE3 is the one price title inserted here, and the status codes 0 and 1 are contained in
// 10 and 11.
const char* kArticulos =
    "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION) VALUES ('A1', 'RED BOX');"
    "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION) VALUES ('A2', 'BIG RED BOX');"
    "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION) VALUES ('A3', 'RED WOODEN BOX');"
    "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION) VALUES ('A4', 'CABLE');"
    "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION) VALUES ('A5', 'Abrazadera');"
    "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION) VALUES ('A6', 'ABACO');"
    "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION) VALUES ('A7', 'O''NEIL TOOL');"
    "INSERT INTO STK_MA_ARTICULOS (IDARTICULO, Deposito, DESCRIPCION, Stock, PuntoPedido) VALUES ('S1', '1', 'CON STOCK', 3, 0);"
    "INSERT INTO STK_MA_ARTICULOS (IDARTICULO, Deposito, DESCRIPCION, Stock, PuntoPedido) VALUES ('S2', '1', 'SOBRE EL PUNTO', 6, 5);"
    "INSERT INTO STK_MA_ARTICULOS (IDARTICULO, Deposito, DESCRIPCION, Stock, PuntoPedido) VALUES ('S3', '1', 'BAJO EL PUNTO', 4, 5);"
    "INSERT INTO STK_MA_ARTICULOS (IDARTICULO, Deposito, DESCRIPCION, Stock, PuntoPedido) VALUES ('S4', '1', 'EN EL PUNTO', 5, 5);"
    "INSERT INTO TA_CONFIGURACION (Clave, Valor) VALUES ('NOM_PCLASE3', 'Mayorista');"
    "INSERT INTO V_TA_STATUS (CodigoEstado, Descripcion, Tipo) VALUES ('1', 'ALTA', 'A');"
    "INSERT INTO V_TA_STATUS (CodigoEstado, Descripcion, Tipo) VALUES ('2', 'BAJA', 'B');"
    "INSERT INTO V_TA_STATUS (CodigoEstado, Descripcion, Tipo) VALUES ('10', 'DIEZ', 'C');"
    "INSERT INTO V_TA_STATUS (CodigoEstado, Descripcion, Tipo) VALUES ('11', 'ONCE', 'D');"
    "INSERT INTO V_TA_STATUS (CodigoEstado, Descripcion, Tipo) VALUES ('0', 'CERO', 'E');";

// The rows go in as March, January, February, so the order by ID differs from the order by date
// and a reload in the wrong order is noticed.
const char* kEsquema =
    "CREATE TABLE T_FECHAS (ID varchar(4) NOT NULL PRIMARY KEY, Fecha datetime NULL, Nombre varchar(20) NULL)\nGO\n"
    "INSERT INTO T_FECHAS VALUES ('1', '2024-03-01', 'MARZO')\nGO\n"
    "INSERT INTO T_FECHAS VALUES ('2', '2024-01-01', 'ENERO')\nGO\n"
    "INSERT INTO T_FECHAS VALUES ('3', '2024-02-01', 'FEBRERO')\nGO\n";

const QString kSqlArticulos = QStringLiteral("SELECT IDARTICULO, DESCRIPCION FROM V_MA_ARTICULOS");
// The empty third column is where the dialog keeps quantities. Its blank text reads as 0, so the
// first Insert brings it to 1.
const QString kSqlCantidades =
    QStringLiteral("SELECT IDARTICULO, DESCRIPCION, '' AS [**Cantidad**] FROM V_MA_ARTICULOS ORDER BY IDARTICULO");

class ListaConsulta : public consultatest::BaseConsulta {
 protected:
  ListaConsulta() : BaseConsulta(QString::fromUtf8(kArticulos), QString::fromUtf8(kEsquema)) {}

  // The options are set before Carga because the load uses them to build the columns and rows. By
  // default the list does its own sorting; with ordena false the order of the statement stands.
  std::unique_ptr<Lib_FrmCons3> abre(const QString& sql, bool checks = false, bool ordena = true) {
    auto f = std::make_unique<Lib_FrmCons3>();
    f->Sql = sql;
    f->CheckBoxes = checks;
    f->OrdenarPorLwv = ordena;
    f->Carga();
    return f;
  }
  // Trimmed because the load pads some texts with blanks on the left, as with the stock figures.
  static QStringList columna(const Lib_FrmCons3& f, int c) {
    QStringList l;
    for (int i = 0; i < f.ListView1->topLevelItemCount(); ++i) l << f.ListView1->topLevelItem(i)->text(c).trimmed();
    return l;
  }
  // Compares the first column exactly, without trimming, and gives null when no row has the code.
  static QTreeWidgetItem* fila(const Lib_FrmCons3& f, const QString& codigo) {
    for (int i = 0; i < f.ListView1->topLevelItemCount(); ++i)
      if (f.ListView1->topLevelItem(i)->text(0) == codigo) return f.ListView1->topLevelItem(i);
    return nullptr;
  }
  static void elige(Lib_FrmCons3& f, const QString& codigo) {
    QTreeWidgetItem* r = fila(f, codigo);
    // An ASSERT only leaves this function, so after a missing row the calling test still runs on,
    // with its selection unchanged.
    ASSERT_NE(r, nullptr) << codigo.toStdString();
    f.ListView1->setCurrentItem(r);
    r->setSelected(true);
  }
};

TEST_F(ListaConsulta, CargaColumnasFilasYTabla) {
  auto f = abre(kSqlArticulos);
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Consulta..."));
  EXPECT_EQ(f->ListView1->columnCount(), 2);
  EXPECT_EQ(f->ListView1->headerItem()->text(1), QStringLiteral("DESCRIPCION"));
  EXPECT_EQ(f->ListView1->topLevelItemCount(), 7);
  EXPECT_EQ(f->NombreTabla(), QStringLiteral("V_MA_ARTICULOS"));
  EXPECT_EQ(f->Sql, kSqlArticulos + QStringLiteral(" ")) << "the load appends a blank";
  EXPECT_EQ(f->PrimeraSentencia(), f->Sql);
  EXPECT_TRUE(f->articulos());
  ASSERT_EQ(f->CmbSearchCount(), 2);
  EXPECT_EQ(f->CmbSearch(0)->toolTip(), QStringLiteral("F5 realiza nueva busqueda"));
  EXPECT_TRUE(f->CmbSearch(0)->isEditable());
  EXPECT_TRUE(f->CmdAceptar->isDefault());
  // After a load the list of values exists but is empty, which differs from the absent list that a
  // cancel leaves.
  ASSERT_TRUE(f->Valores.has_value());
  EXPECT_TRUE(f->Valores->isEmpty());
  EXPECT_TRUE(f->Cantidades.has_value());
  // Widths: n "X" of the window's font, in twips; varchar(25) and varchar(100) capped at 60.
  const QFontMetrics m(f->font());
  EXPECT_DOUBLE_EQ(f->AnchoColumna(0), rt::pixelsToTwips(m.horizontalAdvance(QString(25, QLatin1Char('X')))));
  EXPECT_DOUBLE_EQ(f->AnchoColumna(1), rt::pixelsToTwips(m.horizontalAdvance(QString(60, QLatin1Char('X')))));
  // The search boxes sit over their columns, 50 twips narrower.
  EXPECT_DOUBLE_EQ(f->Twips(f->CmbSearch(1)).left(), f->AnchoColumna(0));
  EXPECT_DOUBLE_EQ(f->Twips(f->CmbSearch(1)).width(), f->AnchoColumna(1) - 50);
  EXPECT_TRUE(dialogos.asked().empty());
}

// With an empty statement the load adds neither columns nor the trailing blank, and a column
// search answers 0 instead of failing.
TEST_F(ListaConsulta, SinSentenciaSoloSeUbica) {
  auto f = abre(QString());
  EXPECT_EQ(f->ListView1->columnCount(), 0);
  EXPECT_EQ(f->ListView1->topLevelItemCount(), 0);
  EXPECT_EQ(f->IndiceColumna(QStringLiteral("X")), 0);
  EXPECT_EQ(f->Sql, QString());
}

TEST_F(ListaConsulta, EncabezadoDePrecioYArrobaDiez) {
  auto f = abre(QStringLiteral("SELECT IDARTICULO, 1.5 AS PRECIO3, 1.5 AS PRECIO4 FROM V_MA_ARTICULOS"));
  EXPECT_EQ(f->ListView1->headerItem()->text(1), QStringLiteral("Mayorista"));
  EXPECT_EQ(f->ListView1->headerItem()->text(2), QStringLiteral(" ")) << "a missing setting reads one blank";
  auto g = std::make_unique<Lib_FrmCons3>();
  g->Sql = QStringLiteral("SELECT Descripcion, CodigoEstado FROM V_TA_STATUS");
  // "@10" adds ten characters to each column, as this is not an article statement. The expected 60
  // and 14 are therefore columns of 50 and 4 before the addition.
  g->ValoresDefault = QStringLiteral("@10");
  g->Carga();
  const QFontMetrics m(g->font());
  EXPECT_DOUBLE_EQ(g->AnchoColumna(0), rt::pixelsToTwips(m.horizontalAdvance(QString(60, QLatin1Char('X')))));
  EXPECT_DOUBLE_EQ(g->AnchoColumna(1), rt::pixelsToTwips(m.horizontalAdvance(QString(14, QLatin1Char('X')))));
}

// The default "10;11" is searched as text, so 0 and 1 are checked along with 10 and 11, and only
// code 2 stays clear.
TEST_F(ListaConsulta, PreMarcaConValoresDefault) {
  auto f = std::make_unique<Lib_FrmCons3>();
  f->Sql = QStringLiteral("SELECT CodigoEstado, Descripcion FROM V_TA_STATUS ORDER BY Descripcion");
  f->CheckBoxes = true;
  f->CampoDevuelto = QStringLiteral("CodigoEstado");
  f->ValoresDefault = QStringLiteral("10;11");
  f->Carga();
  QStringList marcadas;
  for (int i = 0; i < f->ListView1->topLevelItemCount(); ++i)
    if (f->ListView1->topLevelItem(i)->checkState(0) == Qt::Checked) marcadas << f->ListView1->topLevelItem(i)->text(0);
  // Sorted so that the comparison does not depend on the order in which the list shows the rows.
  marcadas.sort();
  EXPECT_EQ(marcadas, (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("11")}));
}

TEST_F(ListaConsulta, ColoresDeStock) {
  // A widths file left in the program folder would rename the stock table and change the column
  // widths, so it is removed before the load.
  QFile::remove(rt::programFile(QStringLiteral("CONSULTASLEN.KVW")));
  auto f = std::make_unique<Lib_FrmCons3>();
  f->Sql = QStringLiteral("SELECT IDARTICULO, DESCRIPCION, Stock, PuntoPedido FROM STK_MA_ARTICULOS");
  f->MuestraStock = QStringLiteral("si");
  // The colour numbers keep red in the lowest byte: 255 is red, 255 x 256 = 65280 is green and 255
  // x 65536 = 16711680 is blue. They arrive as text, and a blank stands for no colour.
  f->StkNivel1 = QStringLiteral("255");       // red
  f->StkNivel2 = QStringLiteral("65280");     // green
  f->StkNivel3 = QStringLiteral("16711680");  // blue
  f->StkNivel4 = QStringLiteral(" ");         // an absent setting: no colour
  f->OrdenarPorLwv = true;
  f->Carga();
  // Rows 0 to 3 are S1 to S4. Stock 3 with point 0 takes level 1, 6 against 5 level 2, 4 against 5
  // level 3, and 5 against 5 level 4, whose blank setting leaves the row uncoloured.
  EXPECT_EQ(f->ListView1->topLevelItem(0)->foreground(1).color(), QColor(255, 0, 0));
  EXPECT_TRUE(f->ListView1->topLevelItem(0)->font(1).bold());
  EXPECT_EQ(f->ListView1->topLevelItem(1)->foreground(2).color(), QColor(0, 255, 0));
  EXPECT_EQ(f->ListView1->topLevelItem(2)->foreground(0).color(), QColor(0, 0, 255));
  EXPECT_EQ(f->ListView1->topLevelItem(3)->foreground(0).style(), Qt::NoBrush);
  EXPECT_EQ(f->ListView1->topLevelItem(1)->text(2), QStringLiteral("   6")) << "sub-items through AjustaCodigo";

  // Without the stock columns: no colours and no message.
  auto g = std::make_unique<Lib_FrmCons3>();
  g->Sql = QStringLiteral("SELECT IDARTICULO, DESCRIPCION FROM STK_MA_ARTICULOS");
  g->MuestraStock = QStringLiteral("SI");
  g->StkNivel1 = QStringLiteral("255");
  g->Carga();
  EXPECT_EQ(g->ListView1->topLevelItem(0)->foreground(1).style(), Qt::NoBrush);
  EXPECT_TRUE(dialogos.asked().empty());
}

TEST_F(ListaConsulta, StockQueNoEsNumeroVaALaRutinaDeErrores) {
  // A NULL stock cannot be compared with the reorder point. One row of the four has it, so one
  // message is expected, and the answer Ignore must keep that row in the list.
  db.execute(QStringLiteral("UPDATE STK_MA_ARTICULOS SET Stock = NULL WHERE IDARTICULO = 'S2'"));
  dialogos.expectMsgBox().promptContains(QStringLiteral("Ha ocurrido el Siguiente Error")).answer(ui::vbIgnore);
  auto f = std::make_unique<Lib_FrmCons3>();
  f->Sql = QStringLiteral("SELECT IDARTICULO, DESCRIPCION, Stock, PuntoPedido FROM STK_MA_ARTICULOS");
  f->MuestraStock = QStringLiteral("SI");
  f->StkNivel4 = QStringLiteral("255");
  f->Carga();
  EXPECT_EQ(f->ListView1->topLevelItemCount(), 4) << "Ignore goes on with the row";
  EXPECT_TRUE(dialogos.asked().front().title.contains(QStringLiteral("FORM_LOAD")));
}

// The match is made at the start of the column, in any letter case. "ab" fits both Abrazadera and
// ABACO, and A5 wins because it stands higher in the list.
TEST_F(ListaConsulta, EscribirEnLaSegundaCajaEligeLaFila) {
  auto f = abre(kSqlArticulos);
  f->CmbSearch(1)->setEditText(QStringLiteral("ab"));
  ASSERT_NE(f->FilaSeleccionada(), nullptr);
  EXPECT_EQ(f->FilaSeleccionada()->text(0), QStringLiteral("A5")) << "the first in the present order";
  f->CmbSearch(1)->setEditText(QStringLiteral("zz"));
  EXPECT_EQ(f->FilaSeleccionada()->text(0), QStringLiteral("A5")) << "no match keeps the selection";
  EXPECT_EQ(f->Busqueda(0, QString()), 1) << "an empty text selects the first row";
  EXPECT_EQ(f->FilaSeleccionada()->text(0), QStringLiteral("A1"));
  // The result is the row's position counted from 1. "rEd W" passes over RED BOX in row 1 and
  // finds RED WOODEN BOX in row 3.
  EXPECT_EQ(f->Busqueda(1, QStringLiteral("rEd W")), 3);
}

TEST_F(ListaConsulta, LetrasEnLaListaVanALaCajaActual) {
  auto f = abre(kSqlArticulos);
  activa(*f);
  // The box that last had the focus becomes the current one. The list sends its letters there, so
  // this has to come before the focus moves to the list.
  f->CmbSearch(1)->setFocus();
  EXPECT_EQ(f->BusquedaActual(), 1);
  f->ListView1->setFocus();
  QTest::keyClicks(f->ListView1, QStringLiteral("c"));
  EXPECT_EQ(f->CmbSearch(1)->currentText(), QStringLiteral("C"));
  EXPECT_TRUE(f->CmbSearch(1)->hasFocus());
  EXPECT_EQ(f->FilaSeleccionada()->text(0), QStringLiteral("A4"));
  QTest::keyClick(f->CmbSearch(1), Qt::Key_Down);
  EXPECT_TRUE(f->ListView1->hasFocus()) << "Down goes back to the list";
  // A letter typed after going back to the list is added to the text already in the box, so "C"
  // becomes "CA" instead of starting over.
  QTest::keyClick(f->ListView1, Qt::Key_A);
  EXPECT_EQ(f->CmbSearch(1)->currentText(), QStringLiteral("CA"));
}

// With the like flag "red box" becomes '%red%box%' and finds the words in mid-text. Without it
// "re*ox" becomes 're%ox%', which leaves out BIG RED BOX because that does not begin with "re".
// The apostrophe must reach the database doubled, and a lone percent sign matches the seven
// articles.
TEST_F(ListaConsulta, F5FiltraConLikeYSinLike) {
  struct Caso {
    bool like;
    const char* texto;
    QStringList esperadas;
  } casos[] = {
      {true, "red box", {QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3")}},
      {true, "red wooden", {QStringLiteral("A3")}},
      {false, "re*ox", {QStringLiteral("A1"), QStringLiteral("A3")}},
      {false, "O'NEIL", {QStringLiteral("A7")}},
      {true, "%", {"A1", "A2", "A3", "A4", "A5", "A6", "A7"}},
  };
  for (const Caso& c : casos) {
    auto f = std::make_unique<Lib_FrmCons3>();
    f->Sql = kSqlArticulos;
    f->CfgUsaConsultaLIKE = c.like;
    f->OrdenarPorLwv = true;
    f->Carga();
    f->CmbSearch(1)->setEditText(QString::fromUtf8(c.texto));
    QTest::keyClick(f->CmbSearch(1), Qt::Key_F5);
    EXPECT_EQ(columna(*f, 0), c.esperadas) << c.texto << " " << f->Sql.toStdString();
    EXPECT_EQ(f->CmbSearch(1)->currentText(), QString()) << "the box is emptied";
  }
  EXPECT_TRUE(dialogos.asked().empty()) << "no statement broke";
}

// The second F5 keeps the first condition and adds its own with AND. The new search drops both and
// goes back to the statement of the first load, so the seven rows return.
TEST_F(ListaConsulta, DosF5YNuevaBusqueda) {
  auto f = abre(kSqlArticulos);
  f->CfgUsaConsultaLIKE = true;
  f->CmbSearch(1)->setEditText(QStringLiteral("box"));
  f->CmbSearch_KeyDown(1, 116, 0);
  f->CmbSearch(1)->setEditText(QStringLiteral("red"));
  f->CmbSearch_KeyDown(1, 116, 0);
  EXPECT_TRUE(f->Sql.contains(QStringLiteral(" WHERE DESCRIPCION LIKE '%box%'")));
  EXPECT_TRUE(f->Sql.contains(QStringLiteral(" AND DESCRIPCION LIKE '%red%'")));
  EXPECT_EQ(f->ListView1->topLevelItemCount(), 3);
  f->CmbSearch_KeyDown(1, 65, 0);  // only F5 filters
  EXPECT_EQ(f->ListView1->topLevelItemCount(), 3);
  f->CmdNueva_Click();
  EXPECT_EQ(f->ListView1->topLevelItemCount(), 7);
  // Trimmed because each load leaves a blank at the end of the statement.
  EXPECT_EQ(f->Sql.trimmed(), kSqlArticulos);
}

TEST_F(ListaConsulta, OrdenPorFechaUnaVez) {
  auto f = abre(QStringLiteral("SELECT ID, Fecha, Nombre FROM T_FECHAS"));
  const QString antes = f->Sql;
  // A click on a date column adds an order clause and loads again, so the database sorts by date
  // rather than the list by text. The list's own sorting is switched off, or it would rearrange
  // the rows that come back.
  f->ListView1_ColumnClick(1);
  EXPECT_EQ(columna(*f, 2), (QStringList{QStringLiteral("ENERO"), QStringLiteral("FEBRERO"), QStringLiteral("MARZO")}));
  EXPECT_EQ(f->Sql.trimmed(), antes.trimmed()) << "the order clause served one load";
  EXPECT_FALSE(f->OrdenarPorLwv);
  EXPECT_FALSE(f->ListView1->isSortingEnabled());
  // A click on another column sorts the list itself, the order flipping at every click.
  f->ListView1_ColumnClick(2);
  // The first click on the name column gives descending order and the second ascending.
  EXPECT_EQ(columna(*f, 2), (QStringList{QStringLiteral("MARZO"), QStringLiteral("FEBRERO"), QStringLiteral("ENERO")}));
  f->ListView1_ColumnClick(2);
  EXPECT_EQ(columna(*f, 2), (QStringList{QStringLiteral("ENERO"), QStringLiteral("FEBRERO"), QStringLiteral("MARZO")}));

  // With an order clause of its own the date column only reloads, in the statement's order.
  auto g = abre(QStringLiteral("SELECT ID, Fecha, Nombre FROM T_FECHAS ORDER BY Nombre DESC"), false, false);
  g->ListView1_ColumnClick(1);
  EXPECT_EQ(columna(*g, 2), (QStringList{QStringLiteral("MARZO"), QStringLiteral("FEBRERO"), QStringLiteral("ENERO")}));
}

TEST_F(ListaConsulta, CantidadesConInsertYDelete) {
  // Opened with the list's sorting off, so the statement's own order by code holds while the
  // quantity cells change.
  auto f = abre(kSqlCantidades, true, false);
  f->UsaCantidades = true;
  elige(*f, QStringLiteral("A2"));
  // The row pointer is kept across the key presses below, so these keys must change the row in
  // place and not reload the list.
  QTreeWidgetItem* r = fila(*f, QStringLiteral("A2"));
  QTest::keyClick(f->ListView1, Qt::Key_Insert);
  EXPECT_EQ(r->text(2), QStringLiteral("1,0"));
  EXPECT_EQ(r->checkState(0), Qt::Checked);
  // Going down from 1 leaves "0.00", written with a point, and clears the check, since a row
  // without a quantity is not chosen.
  QTest::keyClick(f->ListView1, Qt::Key_Delete);
  EXPECT_EQ(r->text(2), QStringLiteral("0.00"));
  EXPECT_EQ(r->checkState(0), Qt::Unchecked);
  // A quantity typed with a decimal comma is read back as written.
  dialogos.expectInputBox().prompt(QStringLiteral("Ingrese la Cantidad del Articulo...")).title(QStringLiteral("Carga de Datos")).answer("2,5");
  QTest::keyClick(f->ListView1, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(r->text(2), QStringLiteral("2,50"));
  // "2,50" has to be read with the comma as the decimal mark for one more unit to give 3,5.
  QTest::keyClick(f->ListView1, Qt::Key_Insert);
  EXPECT_EQ(r->text(2), QStringLiteral("3,5"));
}

// Zero, a text that is no number and a cancelled box are taken in turn. None of them replaces the
// 4,0 already there, yet the row ends up checked each time.
TEST_F(ListaConsulta, PedirCantidadSinNumeroNoLaCambia) {
  auto f = abre(kSqlCantidades, true, false);
  f->UsaCantidades = true;
  elige(*f, QStringLiteral("A3"));
  QTreeWidgetItem* r = fila(*f, QStringLiteral("A3"));
  r->setText(2, QStringLiteral("4,0"));
  dialogos.expectInputBox().answer("0");
  dialogos.expectInputBox().answer("mucho");
  dialogos.expectInputBox().cancel();
  for (int i = 0; i < 3; ++i) {
    // Cleared on each round so that the check found afterwards comes from this key press and not
    // from the round before.
    r->setCheckState(0, Qt::Unchecked);
    // 45 is the key code of Insert and 1 the Shift state, the pair that asks for a quantity
    // instead of adding one.
    f->ListView1_KeyDown(45, 1);
    EXPECT_EQ(r->text(2), QStringLiteral("4,0")) << i;
    EXPECT_EQ(r->checkState(0), Qt::Checked) << i;
  }
  EXPECT_EQ(dialogos.asked().front().defaultText, QStringLiteral("4,0")) << "the present quantity is offered";
}

// The statement has no quantity column, so the key ends in the error routine. The row must stay
// unchecked, which means that the check may not be set before the column is found.
TEST_F(ListaConsulta, CantidadSinColumnaEsUnError) {
  auto f = abre(kSqlArticulos, true);
  f->UsaCantidades = true;
  elige(*f, QStringLiteral("A1"));
  dialogos.expectMsgBox().promptContains(QStringLiteral("Ha ocurrido el Siguiente Error")).answer(ui::vbAbort);
  QTest::keyClick(f->ListView1, Qt::Key_Insert);
  ASSERT_EQ(dialogos.asked().size(), 1u);
  EXPECT_TRUE(dialogos.asked().front().title.contains(QStringLiteral("ListView1_KeyDown")));
  EXPECT_EQ(fila(*f, QStringLiteral("A1"))->checkState(0), Qt::Unchecked);
  // Without UsaCantidades the key does nothing.
  f->UsaCantidades = false;
  QTest::keyClick(f->ListView1, Qt::Key_Insert);
  EXPECT_EQ(dialogos.asked().size(), 1u);
}

TEST_F(ListaConsulta, F12InformaUnFaltante) {
  // The clock is fixed so that the stored date and time can be compared exactly.
  common::setReloj([] { return QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)); });
  auto f = abre(QStringLiteral("SELECT IDARTICULO, DESCRIPCION FROM V_MA_ARTICULOS WHERE IDARTICULO = 'A7'"));
  QTest::keyClick(f->ListView1, Qt::Key_F12);  // nothing selected: nothing asked
  EXPECT_TRUE(dialogos.asked().empty());
  elige(*f, QStringLiteral("A7"));
  dialogos.expectMsgBox()
      .prompt(QStringLiteral("Desea informar el articulo A7 O'NEIL TOOL\r\ncomo un faltante de stock?"))
      .style(ui::vbQuestion | ui::vbYesNo)
      .title(QStringLiteral("Atención!"))
      .answer(ui::vbNo);
  // The same question is put twice: the first answer, No, must store nothing, and this one, Yes,
  // stores a single row.
  dialogos.expectMsgBox().answer(ui::vbYes);
  QTest::keyClick(f->ListView1, Qt::Key_F12);
  EXPECT_EQ(db.count(QStringLiteral("V_MV_FALTANTES")), 0);
  QTest::keyClick(f->CmbSearch(0), Qt::Key_F12);  // the window sees the key from any control
  // Put back before the ASSERT that follows, because a failing ASSERT leaves the test at once and
  // the fixed clock would stay for later tests.
  common::setReloj({});
  ASSERT_EQ(db.count(QStringLiteral("V_MV_FALTANTES")), 1);
  EXPECT_EQ(rt::toText(db.firstValue(QStringLiteral("SELECT * FROM V_MV_FALTANTES"), QStringLiteral("IdArticulo"))),
            QStringLiteral("A7").leftJustified(25));
  EXPECT_EQ(rt::toText(db.firstValue(QStringLiteral("SELECT * FROM V_MV_FALTANTES"), QStringLiteral("Descripcion"))),
            QStringLiteral("O'NEIL TOOL"));
  EXPECT_EQ(rt::toText(db.firstValue(QStringLiteral("SELECT * FROM V_MV_FALTANTES"), QStringLiteral("Usuario"))),
            QStringLiteral("DEMO"));
  EXPECT_EQ(rt::toText(db.firstValue(QStringLiteral("SELECT * FROM V_MV_FALTANTES"), QStringLiteral("FechaHora"))),
            QStringLiteral("06/05/2024 07:08:09"));
  EXPECT_EQ(f->ListView1->topLevelItemCount(), 1) << "the list is not touched";

  auto g = abre(QStringLiteral("SELECT Descripcion, CodigoEstado FROM V_TA_STATUS"));
  elige(*g, QStringLiteral("ALTA"));
  QTest::keyClick(g->ListView1, Qt::Key_F12);
  EXPECT_EQ(dialogos.asked().size(), 2u) << "not an article lookup: nothing asked";
}

TEST_F(ListaConsulta, AceptarSimpleConCamposDevueltos) {
  auto f = abre(kSqlArticulos);
  f->CampoDevuelto = QStringLiteral("IDARTICULO");
  // Names match in any letter case. NO_HAY is not a column, so the value taken just before it is
  // repeated: the list reads DESCRIPCION, DESCRIPCION again, then the code. It keeps one value for
  // each name asked for.
  f->CmpsDevueltos = QStringList{QStringLiteral("DESCRIPCION"), QStringLiteral("NO_HAY"), QStringLiteral("idarticulo")};
  f->Valores = QStringList();
  elige(*f, QStringLiteral("A3"));
  QTest::keyClick(f->ListView1, Qt::Key_Return);
  EXPECT_EQ(rt::toText(f->ValorDevuelto), QStringLiteral("A3"));
  EXPECT_EQ(*f->Valores, (QStringList{QStringLiteral("RED WOODEN BOX"), QStringLiteral("RED WOODEN BOX"), QStringLiteral("A3")}));
  EXPECT_EQ(f->result(), QDialog::Accepted);

  // Without a returned column the last value taken is returned.
  auto g = abre(kSqlArticulos);
  g->CmpsDevueltos = QStringList{QStringLiteral("DESCRIPCION")};
  elige(*g, QStringLiteral("A4"));
  // The signal is sent directly, and a double click on a row accepts it just as Return does.
  Q_EMIT g->ListView1->itemDoubleClicked(fila(*g, QStringLiteral("A4")), 0);
  EXPECT_EQ(rt::toText(g->ValorDevuelto), QStringLiteral("CABLE"));

  // No row selected: the value stays as it was.
  auto h = abre(kSqlArticulos);
  h->ValorDevuelto = QStringLiteral("antes");
  h->CmdAceptar_Click();
  EXPECT_EQ(rt::toText(h->ValorDevuelto), QStringLiteral("antes"));
}

TEST_F(ListaConsulta, MarcarInvierteYAceptarMultiple) {
  auto f = abre(QStringLiteral("SELECT IDARTICULO, DESCRIPCION FROM V_MA_ARTICULOS WHERE IDARTICULO IN ('A1','A2','A3')"), true);
  fila(*f, QStringLiteral("A2"))->setCheckState(0, Qt::Checked);
  // The button inverts each check instead of setting them all. A2 was checked and is cleared,
  // while A1 and A3 become checked.
  f->CmdTodos->click();
  EXPECT_EQ(fila(*f, QStringLiteral("A1"))->checkState(0), Qt::Checked);
  EXPECT_EQ(fila(*f, QStringLiteral("A2"))->checkState(0), Qt::Unchecked);
  f->ValorDevuelto = QStringLiteral("igual");
  f->CmdAceptar->click();
  EXPECT_EQ(f->CampoDevuelto, QStringLiteral("IDARTICULO")) << "the first column's header";
  EXPECT_EQ(*f->Valores, (QStringList{QStringLiteral("A1"), QStringLiteral("A3")}));
  EXPECT_EQ(rt::toText(f->ValorDevuelto), QStringLiteral("igual"));

  auto g = abre(QStringLiteral("SELECT IDARTICULO FROM V_MA_ARTICULOS WHERE IDARTICULO IN ('A1','A2')"), true);
  g->CampoDevuelto = QStringLiteral("NO_HAY");
  g->CmdTodos_Click();
  g->CmdAceptar_Click();
  // An unknown returned column gives one empty text for each checked row, so the number of values
  // still tells how many rows were chosen.
  EXPECT_EQ(*g->Valores, (QStringList{QString(), QString()}));
}

TEST_F(ListaConsulta, EscapeCancela) {
  auto f = abre(kSqlArticulos);
  // Both are filled first so that the empty value and the absent list after Escape show a real
  // reset.
  f->CmpsDevueltos = QStringList{QStringLiteral("X")};
  f->ValorDevuelto = QStringLiteral("algo");
  elige(*f, QStringLiteral("A1"));
  activa(*f);
  QTest::keyClick(f->ListView1, Qt::Key_Escape);
  EXPECT_EQ(rt::toText(f->ValorDevuelto), QString());
  EXPECT_FALSE(f->Valores.has_value());
  EXPECT_FALSE(f->CmpsDevueltos.has_value());
  EXPECT_TRUE(f->Cantidades.has_value()) << "the empty collection of the load stays";
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(f->result(), QDialog::Rejected);
}

// Forty extra columns are far wider than a screen, so the window stops at the screen width less
// 480 twips and the scroll bar at 32700.
TEST_F(ListaConsulta, ListaAnchaTopeDePantallaYBarra) {
  QString campos;
  for (int i = 0; i < 40; ++i) campos += QStringLiteral(", DESCRIPCION AS D%1").arg(i);
  auto f = abre(QStringLiteral("SELECT IDARTICULO") + campos + QStringLiteral(" FROM V_MA_ARTICULOS"));
  EXPECT_DOUBLE_EQ(f->AnchoVentana(), Lib_FrmCons3::AnchoPantalla() - 480);
  EXPECT_EQ(f->HScroll1->maximum(), 32700);
  // A narrow list: the window takes the list's width plus 280 and the bar (container + 480) x 0.6.
  auto g = abre(QStringLiteral("SELECT CodigoEstado FROM V_TA_STATUS"));
  const double w = g->AnchoColumna(0);
  EXPECT_DOUBLE_EQ(g->AnchoVentana(), w + 360 + 280);
  // The width is rounded before the sum and the product is rounded again. A column of 1000 twips
  // would give a window of 1640 and a bar of (1000 + 360 + 480) x 0.6 = 1104.
  EXPECT_EQ(g->HScroll1->maximum(), int(std::nearbyint((std::nearbyint(w) + 360 + 480) * 0.6)));
  g->HScroll1->setValue(300);
  // Scrolling moves the container to the left by as many twips as the bar's value.
  EXPECT_DOUBLE_EQ(g->Twips(g->picFields).left(), -300);
}

TEST_F(ListaConsulta, RecargaReusaLasCajas) {
  auto f = abre(kSqlArticulos);
  QComboBox* caja = f->CmbSearch(1);
  f->Form_Load();
  f->Form_Load();
  EXPECT_EQ(f->CmbSearchCount(), 2);
  // The same pointer after two more loads: the boxes are reused and not created again, so a
  // pointer to one outlives a reload.
  EXPECT_EQ(f->CmbSearch(1), caja);
  EXPECT_TRUE(dialogos.asked().empty());
}

TEST_F(ListaConsulta, AnchosDelArchivoSeAplican) {
  const QString ruta = rt::programFile(QStringLiteral("CONSULTASLEN.KVW"));
  {
    // The block closes the file before the dialog opens it, so the lines are complete on disk by
    // then.
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    // The line for the stock table is a decoy. Its name is changed to VT_MA_ARTICULOS before the
    // search, so 1529.188 and 1575.081 must win over 1000 and 2000.
    archivo.write("\"stk_ma_articulos\",\"1000|2000|\"\r\n\"VT_MA_ARTICULOS\",\"1529.188|1575.081|\"\r\n");
  }
  auto f = abre(QStringLiteral("SELECT IDARTICULO, DESCRIPCION FROM Stk_ma_articulos"));
  // Removed right after the load and ahead of the checks, so the file cannot affect the dialogs of
  // other tests.
  QFile::remove(ruta);
  EXPECT_EQ(f->NombreTabla(), QStringLiteral("VT_MA_ARTICULOS"));
  EXPECT_DOUBLE_EQ(f->AnchoColumna(0), 1529.188);
  EXPECT_DOUBLE_EQ(f->AnchoColumna(1), 1575.081);
  EXPECT_DOUBLE_EQ(f->Twips(f->CmbSearch(1)).left(), 1529.188);
  EXPECT_DOUBLE_EQ(f->Twips(f->CmbSearch(1)).width(), 1575.081 - 50);
}

// Notes each call in order instead of starting a program, and leaves the parameter, which is
// passed by reference, unchanged.
class LanzadorGrabado : public lookup::LanzadorProgramas {
 public:
  void MenuExes(const QString& programa, QString& parametro) override { llamadas.append({programa, parametro}); }
  QList<QPair<QString, QString>> llamadas;
};

TEST_F(ListaConsulta, NuevoLanzaElProgramaDeLaTabla) {
  LanzadorGrabado lanzador;
  lookup::LanzadorProgramas* antes = lookup::setLanzadorProgramas(&lanzador);
  auto f = abre(QStringLiteral("SELECT Descripcion, CodigoEstado FROM V_TA_STATUS"));
  f->CmdNuevo->click();
  auto g = abre(kSqlArticulos);
  g->CmdNuevo_Click();
  // The launcher is a local object, so the former one goes back before an ASSERT can leave the
  // test; otherwise later dialogs would hold a pointer to a dead object.
  lookup::setLanzadorProgramas(antes);
  ASSERT_EQ(lanzador.llamadas.size(), 2);
  EXPECT_EQ(lanzador.llamadas[0], qMakePair(QStringLiteral("SHELL:ventas-tablas"), QStringLiteral("V_TA_STATUS")));
  EXPECT_EQ(lanzador.llamadas[1], qMakePair(QStringLiteral("SHELL:ventas-articulos"), QString()));
  EXPECT_EQ(f->ListView1->topLevelItemCount(), 5) << "the list is not reloaded";
}

// The three expectations follow the order of the failures. The last message names FORM_LOAD, and
// the dialog still comes out of the load, with an empty list.
TEST_F(ListaConsulta, SentenciaRotaSeInforma) {
  // The opening reports the statement; the columns and the rows then fail on the missing result.
  dialogos.expectMsgBox().promptContains(QStringLiteral("AbrirRecordset")).answer(ui::vbAbort);
  dialogos.expectMsgBox().style(ui::vbOKOnly);
  dialogos.expectMsgBox().promptContains(QStringLiteral("Ha ocurrido el Siguiente Error")).answer(ui::vbAbort);
  auto f = abre(QStringLiteral("SELECT A FROM NO_EXISTE"));
  EXPECT_EQ(f->ListView1->topLevelItemCount(), 0);
  ASSERT_EQ(dialogos.asked().size(), 3u);
  EXPECT_TRUE(dialogos.asked()[2].title.contains(QStringLiteral("FORM_LOAD")));
}

// The whole road: the dialog shown through the dialog service over the articles, filtered with
// F5, two rows checked and accepted.
TEST_F(ListaConsulta, FiltrarMarcarDosYAceptar) {
  Lib_FrmCons3 f;
  f.Sql = kSqlArticulos;
  f.CheckBoxes = true;
  f.CampoDevuelto = QStringLiteral("IDARTICULO");
  f.CfgUsaConsultaLIKE = true;
  f.OrdenarPorLwv = true;
  f.Carga();
  // The steps run while showModal is waiting, so they have to end by closing the dialog. An ASSERT
  // inside them leaves only the lambda.
  dialogos.expectModal().form(QStringLiteral("Lib_FrmCons3")).drive([&](QDialog&) {
    f.CmbSearch(1)->setFocus();
    QTest::keyClicks(f.CmbSearch(1)->lineEdit(), QStringLiteral("box"));
    QTest::keyClick(f.CmbSearch(1)->lineEdit(), Qt::Key_F5);
    ASSERT_EQ(f.ListView1->topLevelItemCount(), 3);
    for (const char* codigo : {"A1", "A3"}) {
      elige(f, QString::fromLatin1(codigo));
      // After F5 the focus is still in the search box, where the Space meant to check the row
      // would be typed as text.
      f.ListView1->setFocus();
      QTest::keyClick(f.ListView1, Qt::Key_Space);
    }
    QTest::keyClick(f.ListView1, Qt::Key_Return);
  });
  EXPECT_EQ(ui::dialogs().showModal(f), QDialog::Accepted);
  ASSERT_TRUE(f.Valores.has_value());
  // The values come in the order of the rows, and A2, which passed the filter but was not checked,
  // is left out.
  EXPECT_EQ(*f.Valores, (QStringList{QStringLiteral("A1"), QStringLiteral("A3")}));
}

}  // namespace
}  // namespace lib_frmcons3_test
