// The position dialog "Posiciones": the positions (and lots) with balance in picking order and
// the deposit's row, the proposal, the earlier picks, the quantity rules and the returned lists;
// on the grid store and through the prompt with the real window offscreen.
#include "stock/DlgLoteyPosicion.h"

#include "platform/helper/ClsUtiles.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridView.h"
#include "stock/PideLotes.h"
#include "stock/StockFixture.h"
#include "support/ScriptedDialogs.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace dlgloteyposicion_test {
namespace {

using stock::DlgLoteyPosicion;

// A null posicion becomes SQL NULL, which is how stock lying in the deposit without a position is
// stored; a null nroLote becomes an empty literal instead. cantidad goes into the statement
// unquoted, so a fraction must be written with a point, as "2.5", even though the grid shows it as
// "2,5".
QString saldo(const QString& posicion, const QString& nroLote, const QString& cantidad) {
  auto& u = helper::utiles();
  return QStringLiteral("INSERT INTO AC_SALDOSLAYOUT (iddeposito, idposicion, idarticulo, nrolote, idunidadbase, saldo) "
                        "VALUES ('") +
         u.AjustaCodigo(QStringLiteral("5"), 4) + QStringLiteral("', ") +
         (posicion.isNull() ? QStringLiteral("NULL") : QStringLiteral("'") + posicion + QStringLiteral("'")) +
         QStringLiteral(", '") + u.AjustaCodigo(QStringLiteral("8001"), 25) + QStringLiteral("', '") + nroLote +
         QStringLiteral("', 'UN  ', ") + cantidad + QStringLiteral(")\n");
}

// orden fills ordeningreso, the picking order. The deposit is padded with the same AjustaCodigo
// call as in saldo, so that positions and balances carry the same code.
QString posicion(const QString& id, int orden) {
  return QStringLiteral("INSERT INTO MA_POSICIONES (IDPOSICION, DESCRIPCION, iddeposito, ordeningreso) VALUES ('") + id +
         QStringLiteral("', 'POSICION ") + id + QStringLiteral("', '") + helper::utiles().AjustaCodigo(QStringLiteral("5"), 4) +
         QStringLiteral("', ") + QString::number(orden) + QStringLiteral(")\n");
}

// A-01 (L1, 4), B-07 (L1, 6), C-02 (L2, 10) and 5 in the deposit without position.
QString almacen(const QString& b07 = QStringLiteral("6")) {
  // The positions go in as C, B, A with orders 3, 2, 1, so a grid that lists A-01 first cannot
  // simply be following the order of insertion.
  return posicion(QStringLiteral("C-02"), 3) + posicion(QStringLiteral("B-07"), 2) + posicion(QStringLiteral("A-01"), 1) +
         saldo(QStringLiteral("C-02"), QStringLiteral("L2"), QStringLiteral("10")) +
         saldo(QStringLiteral("B-07"), QStringLiteral("L1"), b07) +
         saldo(QStringLiteral("A-01"), QStringLiteral("L1"), QStringLiteral("4")) + saldo(QString(), QString(), QStringLiteral("5"));
}

// Fills what the caller would set and must run before CargaDatos. One non-empty earlier list is
// enough to turn on EsConsultaDePosicionLote, and the form then restores those picks; with both
// lists empty it proposes its own split of cantidad.
void prepara(DlgLoteyPosicion& f, double cantidad, const QString& posAnt = QString(), const QString& lotAnt = QString()) {
  f.EsPosicion = true;
  f.EsLote = true;
  f.Articulo = QStringLiteral("8001");
  f.Deposito = helper::utiles().AjustaCodigo(QStringLiteral("5"), 4);
  f.IUNIDAD = QStringLiteral("UN  ");
  f.Cantidad1 = cantidad;
  f.PosicionesAnteriores = posAnt;
  f.LotesAnteriores = lotAnt;
  f.EsConsultaDePosicionLote = !posAnt.isEmpty() || !lotAnt.isEmpty();
}

// Starts at row 1 because row 0 holds the headings. Cells come back as displayed text, so
// fractions read with a comma.
QStringList columna(const DlgLoteyPosicion& f, int c) {
  QStringList l;
  for (int r = 1; r < f.MSFlexGrid1.Rows(); ++r) l << f.MSFlexGrid1.TextMatrix(r, c);
  return l;
}

TEST(DlgLoteyPosicion, LasPosicionesEnOrdenDePickingYLaFilaDelDeposito) {
  stocktest::SesionStock s(almacen());
  DlgLoteyPosicion f;
  prepara(f, 8);
  f.CargaDatos();
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Posiciones y Lotes (Deposito:    5)"));
  EXPECT_EQ(f.MSFlexGrid1.TextMatrix(0, 4), QStringLiteral("CANT."));
  EXPECT_EQ(columna(f, 0), (QStringList{"A-01", "B-07", "C-02", "DEPOSITO    5"}));
  EXPECT_EQ(columna(f, 1), (QStringList{"L1", "L1", "L2", ""}));
  EXPECT_EQ(columna(f, 3), (QStringList{"4", "6", "10", "5"}));
  // The 8 asked are taken in picking order: all 4 of A-01, then 4 of the 6 in B-07. Nothing is
  // left to take from C-02 or the deposit.
  EXPECT_EQ(columna(f, 4), (QStringList{"4", "4", "0", "0"}));
  testsupport::ScriptedDialogs dialogs;
  f.CmdAceptar_Click();
  // Each list opens with a bar and closes every entry with another. Rows at 0 are left out, and
  // both lists keep the same order, so L1 appears twice, once for each position picked.
  EXPECT_EQ(f.Posiciones, QStringLiteral("|A-01*4|B-07*4|"));
  EXPECT_EQ(f.Lotes, QStringLiteral("|L1|L1|"));
}

TEST(DlgLoteyPosicion, LasListasDeLoQueElOperadorReparte) {
  struct Caso {
    const char* nombre;
    // One text for each grid row, with a decimal comma as the operator would type it. In the first
    // two cases they add up to the 8 asked: 4+1+0+3 and 4+2,5+0+1,5. The deposit row has neither
    // position nor lot, so its 3 is returned as "*3" beside an empty lot entry.
    QStringList cantidades;  // column CANT. before accepting
    const char* posiciones;
    const char* lotes;
  } casos[] = {
      {"tres al deposito", {"4", "1", "0", "3"}, "|A-01*4|B-07*1|*3|", "|L1|L1||"},
      {"medio", {"4", "2,5", "0", "1,5"}, "|A-01*4|B-07*2.5|*1.5|", "|L1|L1||"},  // the list carries "."
      {"ninguna", {"0", "0", "0", "0"}, "|", "|"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    stocktest::SesionStock s(almacen());
    testsupport::ScriptedDialogs dialogs;
    DlgLoteyPosicion f;
    prepara(f, 8);
    f.CargaDatos();
    for (int i = 0; i < c.cantidades.size(); ++i) f.MSFlexGrid1.setTextMatrix(i + 1, 4, c.cantidades[i]);
    // With every row at 0, the quantity asked is lowered to 0 too, so that it still equals the sum
    // of the rows.
    if (QString::fromUtf8(c.nombre) == QStringLiteral("ninguna")) f.Cantidad1 = 0;
    f.CmdAceptar_Click();
    EXPECT_EQ(f.Posiciones.toStdString(), c.posiciones);
    EXPECT_EQ(f.Lotes.toStdString(), c.lotes);
  }
}

TEST(DlgLoteyPosicion, LasElegidasAntesSeRestauranYUnaPosicionQueYaNoEstaSeDeja) {
  struct Caso {
    const char* nombre;
    const char* posiciones;
    const char* lotes;
    // An empty text stands for a row without an earlier pick. The incoming lists carry a point and
    // the cells a comma, so "B-07*1.5" must come back as "1,5".
    QStringList cantidades;
  } casos[] = {
      {"con deposito", "|A-01*4|*3|", "|L1||", {"4", "", "", "3"}},
      {"posicion ida", "|Z-99*2|B-07*1.5|", "|L1|L1|", {"", "1,5", "", ""}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    stocktest::SesionStock s(almacen());
    DlgLoteyPosicion f;
    // The 7 asked matches the picks only in the first case, 4+3. In the second just 1,5 is
    // restored: the 2 of Z-99 are dropped with their position, and the gap up to 7 is not filled
    // by a new proposal.
    prepara(f, 7, QString::fromUtf8(c.posiciones), QString::fromUtf8(c.lotes));
    f.CargaDatos();
    // Z-99 has no balance here, and being named in the earlier list must not add a row for it.
    EXPECT_EQ(columna(f, 0), (QStringList{"A-01", "B-07", "C-02", "DEPOSITO    5"}));
    QStringList esperadas = c.cantidades;
    // The lot rows show 0 where nothing was picked, the deposit row too.
    for (int i = 0; i < esperadas.size(); ++i)
      if (esperadas[i].isEmpty()) esperadas[i] = QStringLiteral("0");
    EXPECT_EQ(columna(f, 4), esperadas);
  }
}

TEST(DlgLoteyPosicion, LasReglasDeLaCantidadDeUnaPosicion) {
  struct Caso {
    int fila;
    const char* texto;
    const char* mensaje;
  } casos[] = {
      {1, "4", ""},
      {1, "-1", "La Cantidad no puede ser Menor a Cero"},
      {1, "4,5", "No hay disponible para esa posicion"},
      {2, "2,5", ""},  // the mended regional read: 2,5 of 2,5 available
      {4, "5", ""},    // the deposit row
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    stocktest::SesionStock s(almacen(QStringLiteral("2.5")));
    testsupport::ScriptedDialogs dialogs;
    DlgLoteyPosicion f;
    prepara(f, 8);
    f.CargaDatos();
    // The balance stored as 2.5 has to show as "2,5" first; otherwise the row 2 case would say
    // nothing about reading a decimal comma.
    ASSERT_EQ(f.MSFlexGrid1.TextMatrix(2, 3), QStringLiteral("2,5"));
    // CampoValida receives only the text and a field name, so the row whose balance limits the
    // quantity is the grid's current one. The same "4,5" is too much for row 1, which has 4.
    f.MSFlexGrid1.setRow(c.fila);
    f.MSFlexGrid1.setCol(4);
    // The box is scripted before the call that raises it. A case without a message scripts none
    // and expects the text to be accepted.
    if (*c.mensaje) dialogs.expectMsgBox().prompt(QString::fromUtf8(c.mensaje)).style(ui::vbCritical);
    EXPECT_EQ(f.CampoValida(QString::fromUtf8(c.texto), QStringLiteral("Cantidad")), *c.mensaje == 0);
    EXPECT_EQ(dialogs.remaining(), 0);
  }
}

TEST(DlgLoteyPosicion, LaPropuestaLeeLosDisponiblesEnFormatoRegional) {
  stocktest::SesionStock s(almacen(QStringLiteral("2.5")));
  DlgLoteyPosicion f;
  prepara(f, 8);
  f.CargaDatos();
  // 4 from A-01, all 2,5 of B-07, the rest 1,5 from C-02: a "by leading number" read would
  // have taken 2 from B-07 and 2 from C-02.
  EXPECT_EQ(columna(f, 4), (QStringList{"4", "2,5", "1,5", "0"}));
}

TEST(DlgLoteyPosicion, ElPedidoPasaPorLaVentanaReal) {
  stocktest::SesionStock s(almacen());
  testsupport::ScriptedDialogs dialogs;
  // The lambda runs once PidePosicionLote opens the window below, so the whole script has to be in
  // place before that call.
  dialogs.expectModal().form(QStringLiteral("FrmLoteyPosicion")).drive([](QDialog& w) {
    auto& f = dynamic_cast<DlgLoteyPosicion&>(w);
    EXPECT_EQ(f.LblArticulo->text(), QStringLiteral("8001"));
    // Overwrites the proposal of 4, 4, 0, 0 so that the rows read 4, 1, 0, 3, which still adds up
    // to the 8 asked.
    f.MSFlexGrid1.setTextMatrix(2, 4, QStringLiteral("1"));
    f.MSFlexGrid1.setTextMatrix(4, 4, QStringLiteral("3"));
    QTest::mouseClick(f.CmdAceptar, Qt::LeftButton);
  });
  QString posiciones, lotes;
  stock::PidePosicionLote(stock::DialogosLotesEnVentana(), QStringLiteral("8001"), QStringLiteral("UN  "), 8,
                          helper::utiles().AjustaCodigo(QStringLiteral("5"), 4), QString(), QString(), posiciones, lotes, true,
                          true);
  EXPECT_EQ(dialogs.remaining(), 0);
  EXPECT_EQ(posiciones, QStringLiteral("|A-01*4|B-07*1|*3|"));
  EXPECT_EQ(lotes, QStringLiteral("|L1|L1||"));
}

TEST(DlgLoteyPosicion, EnterValidaElEditorYUnRechazoLoDejaAbierto) {
  stocktest::SesionStock s(almacen());
  testsupport::ScriptedDialogs dialogs;
  // dialogs is captured by reference because the message box is scripted from inside the window,
  // while the modal is already running.
  dialogs.expectModal().form(QStringLiteral("FrmLoteyPosicion")).drive([&dialogs](QDialog& w) {
    auto& f = dynamic_cast<DlgLoteyPosicion&>(w);
    f.MSFlexGrid1.setRow(1);
    f.MSFlexGrid1.setCol(4);
    // Typing on the grid's view opens the editor over the current cell. The 9 exceeds the 4
    // available in A-01, so Enter has to be refused.
    QTest::keyClicks(f.VistaMSFlexGrid1, QStringLiteral("9"));
    ASSERT_TRUE(f.TxtEdit->isVisible());
    dialogs.expectMsgBox().prompt(QStringLiteral("No hay disponible para esa posicion")).style(ui::vbCritical);
    QTest::keyClick(f.TxtEdit, Qt::Key_Return);
    EXPECT_TRUE(f.TxtEdit->isVisible());  // refused: the editor stays on the cell
    EXPECT_EQ(f.MSFlexGrid1.Row(), 1);
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(1, 4), QStringLiteral("4"));
    // Selecting everything makes the 3 replace the rejected 9 instead of being added to it.
    f.TxtEdit->selectAll();
    QTest::keyClicks(f.TxtEdit, QStringLiteral("3"));
    QTest::keyClick(f.TxtEdit, Qt::Key_Return);
    EXPECT_FALSE(f.TxtEdit->isVisible());
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(1, 4), QStringLiteral("3"));
    // An accepted Enter also moves the current cell down one row, whereas the refusal above left
    // it on row 1.
    EXPECT_EQ(f.MSFlexGrid1.Row(), 2);
    f.cmdCancelar_Click();
  });
  // Both start with a text so that finding them empty afterwards proves the call overwrote them
  // even though the dialog was cancelled.
  QString posiciones = QStringLiteral("antes"), lotes = QStringLiteral("antes");
  stock::PidePosicionLote(stock::DialogosLotesEnVentana(), QStringLiteral("8001"), QStringLiteral("UN  "), 8,
                          helper::utiles().AjustaCodigo(QStringLiteral("5"), 4), QString(), QString(), posiciones, lotes, true,
                          true);
  EXPECT_EQ(dialogs.remaining(), 0);
  // Cancelled: the form's lists as they were, empty.
  EXPECT_TRUE(posiciones.isEmpty());
  EXPECT_TRUE(lotes.isEmpty());
}

}  // namespace
}  // namespace dlgloteyposicion_test
