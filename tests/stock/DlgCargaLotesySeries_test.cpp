// The serial, lot and size dialog "Numeros de Serie": picking from the deposit's stock less what
// the voucher's other lines take, the earlier picks, the proposal and the returned lists, mostly
// without a window (the hidden acceptance the prompt runs); entry mode one code per unit; and
// the real window offscreen for its keys and toolbar.
#include "stock/DlgCargaLotesySeries.h"

#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Regional.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/KeyCodes.h"
#include "stock/PideLotes.h"
#include "stock/StockFixture.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace dlgcargalotesyseries_test {
namespace {

using stock::DlgCargaLotesySeries;

// Follows the lot code in each key of the picking lists. The row without a lot therefore has a key
// made of this character alone, and entry mode returns its codes without it.
const QChar kMarca(255);

// Article and deposit are fitted because the dialog searches by the fitted codes; lot and serial
// are stored as given. The quantity is text placed unquoted in the statement, so it must be a
// valid SQL number.
QString lote(const QString& articulo, const QString& nroLote, const QString& serie, const QString& cantidad,
             const QString& deposito = QStringLiteral("1")) {
  auto& u = helper::utiles();
  return QStringLiteral("INSERT INTO STK_SERIES_Y_LOTES (IDARTICULO, IDDEPOSITO, NROLOTE, NROSERIE, CANTIDAD) VALUES ('") +
         u.AjustaCodigo(articulo, 25) + QStringLiteral("', '") + u.AjustaCodigo(deposito, 4) + QStringLiteral("', '") +
         nroLote + QStringLiteral("', '") + serie + QStringLiteral("', ") + cantidad + QStringLiteral(")\n");
}

// Lets the lists be typed with "~" in place of the key character. The argument is a copy, since
// replace changes the text it is called on.
QString marcas(QString t) { return t.replace(QLatin1Char('~'), kMarca); }

// The picking as the prompt runs it without showing the dialog.
struct Picking {
  // Earlier picks go in through lotesAnt and cantidadesAnt, and the result comes back in lotes and
  // cantidades. The object keeps its values between calls, so a test can run it again with other
  // earlier picks.
  double cantidad = 0;
  QString lotesAnt, cantidadesAnt;
  QString lotes, cantidades;
  stock::DialogosLotes dialogos = stock::DialogosLotesEnVentana();
  // The final false of the call keeps the window hidden; the tests of the real window pass true
  // there.
  void corre(const ui::FlexGrid& grilla, bool lote = true, bool serie = false) {
    QString deposito = QStringLiteral("1");
    stock::PideSerieLote_Salidas(dialogos, grilla, QStringLiteral("7001"), QStringLiteral("ARTICULO"), cantidad, lotesAnt,
                                 cantidadesAnt, lotes, cantidades, lote, serie, false, deposito, false);
  }
};

// Of L1 with 5 and L2 with 10, a request for 7 takes 5 and 2. When another line already holds 3 of
// L1, 2 remain there and L2 gives 5. The same picks on a line of another article do not count.
TEST(DlgCargaLotesySeries, ElPickingRestaLoQueTomanLasOtrasLineasYPropone) {
  namespace col = common::ColArticulo;
  struct Caso {
    const char* nombre;
    double cantidad;
    std::vector<stocktest::Celdas> lineas;
    // Both lists have one entry per grid row, including the last row without a lot, which is why
    // they end in a bare key and a 0.
    const char* lotes;       // "~" is the key's character 255
    const char* cantidades;
    double cantidadDespues;
  } casos[] = {
      {"dos lotes", 7, {}, "|L1~|L2~|~|", "|5|2|0|", 7},
      {"otra linea con 3 de L1", 7,
       {stocktest::linea(QStringLiteral("7001"), QStringLiteral("3"),
                         {{col::AuxNroLote, marcas(QStringLiteral("|L1~|"))}, {col::AuxNroSerie, QStringLiteral("|3|")}})},
       "|L1~|L2~|~|", "|2|5|0|", 7},
      {"otra linea de otro articulo", 7,
       {stocktest::linea(QStringLiteral("7002"), QStringLiteral("3"),
                         {{col::AuxNroLote, marcas(QStringLiteral("|L1~|"))}, {col::AuxNroSerie, QStringLiteral("|3|")}})},
       "|L1~|L2~|~|", "|5|2|0|", 7},
      {"todo el stock", 15, {}, "|L1~|L2~|~|", "|5|10|0|", 15},
      {"medio", 2.5, {}, "|L1~|L2~|~|", "|2.5|0|0|", 2.5},  // the cell "2,5", the list "."
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // L2 is inserted before L1 to show that the rows are not in insertion order. L9 has no stock
    // and L8 is in deposit 2, so neither may be offered.
    stocktest::SesionStock s(lote(QStringLiteral("7001"), QStringLiteral("L2"), QString(), QStringLiteral("10")) +
                             lote(QStringLiteral("7001"), QStringLiteral("L1"), QString(), QStringLiteral("5")) +
                             lote(QStringLiteral("7001"), QStringLiteral("L9"), QString(), QStringLiteral("0")) +
                             lote(QStringLiteral("7001"), QStringLiteral("L8"), QString(), QStringLiteral("4"),
                                  QStringLiteral("2")));
    testsupport::ScriptedDialogs dialogs;
    Picking p;
    p.cantidad = c.cantidad;
    p.corre(stocktest::grilla(c.lineas));
    EXPECT_EQ(p.lotes, marcas(QString::fromUtf8(c.lotes)));
    EXPECT_EQ(p.cantidades.toStdString(), c.cantidades);
    // Accepting the proposal leaves the requested quantity as it was, fractions included.
    EXPECT_DOUBLE_EQ(p.cantidad, c.cantidadDespues);
    EXPECT_TRUE(dialogs.asked().empty());  // hidden: no window, no box
  }
}

// The proposal cannot reach the quantity, so the hidden acceptance warns the operator and leaves
// the line as it was. Without earlier picks that means two empty lists.
TEST(DlgCargaLotesySeries, SinStockOEnFaltaLaAceptacionOcultaNoEscribeNada) {
  struct Caso {
    const char* nombre;
    QString filas;
    double cantidad;
  } casos[] = {
      {"sin filas", QString(), 3},
      {"stock corto", lote(QStringLiteral("7001"), QStringLiteral("L1"), QString(), QStringLiteral("2")), 3},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    stocktest::SesionStock s(c.filas);
    testsupport::ScriptedDialogs dialogs;
    // This box appears even though the dialog itself is hidden, so a caller that runs the prompt
    // unseen can still interrupt the operator.
    dialogs.expectMsgBox()
        .prompt(QStringLiteral("El Stock es Menor a la cantidad solicitada "))
        .title(QStringLiteral("Aviso al Operador!!!"))
        .style(ui::vbInformation);
    Picking p;
    p.cantidad = c.cantidad;
    p.corre(stocktest::grilla({}));
    EXPECT_EQ(dialogs.remaining(), 0);
    // The 2 units of L1 that do exist are not returned as a partial pick.
    EXPECT_TRUE(p.lotes.isEmpty());
    EXPECT_TRUE(p.cantidades.isEmpty());
    EXPECT_DOUBLE_EQ(p.cantidad, c.cantidad);
    // With earlier picks that fall short the line keeps them.
    dialogs.expectMsgBox().prompt(QStringLiteral("El Stock es Menor a la cantidad solicitada "));
    // The earlier pick of 1 is also short of the 3 asked for. It is handed back unchanged rather
    // than replaced by an empty list.
    p.lotesAnt = marcas(QStringLiteral("|L1~|"));
    p.cantidadesAnt = QStringLiteral("|1|");
    p.corre(stocktest::grilla({}));
    EXPECT_EQ(dialogs.remaining(), 0);
    EXPECT_EQ(p.lotes, p.lotesAnt);
    EXPECT_EQ(p.cantidades, p.cantidadesAnt);
  }
}

// Drives the form directly, so the test itself sets what the prompt would otherwise pass: the
// mode, the article, the fitted deposit and the earlier picks. All of it must be in place before
// CargaDatos builds the grid.
TEST(DlgCargaLotesySeries, LasElegidasAntesSeRestauranYUnLoteQueYaNoEstaVaConStock0) {
  stocktest::SesionStock s(lote(QStringLiteral("7001"), QStringLiteral("L1"), QString(), QStringLiteral("5")) +
                           lote(QStringLiteral("7001"), QStringLiteral("L2"), QString(), QStringLiteral("10")));
  DlgCargaLotesySeries f;
  // Chooses picking from the deposit's stock. The tests that leave it unset get entry mode, with
  // one row per unit.
  f.EsConsultaDeSerieLote = true;
  f.EsLote = true;
  f.Articulo = QStringLiteral("7001");
  // The stock rows hold the deposit as four characters, "   1", and the window title shows it the
  // same way.
  f.Deposito = helper::utiles().AjustaCodigo(QStringLiteral("1"), 4);
  f.Cantidad = 6;
  // Keys and quantities match by position: 4 of l2 and 2 of L5. L5 has no stock row.
  f.Lotes = marcas(QStringLiteral("|l2~|L5~|"));  // keys compared without regard to case
  f.Series = QStringLiteral("|4|2|");
  f.CargaDatos();
  // A reference, so the checks below see the form's live grid.
  const ui::FlexGrid& g = f.MSFlexGrid1;
  ASSERT_EQ(g.Rows(), 5);  // L1, L2, the vanished L5, the row without lot
  EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Números de Lote (Deposito:    1)"));
  // L1 was not picked before and stays empty instead of getting a proposal. L5 is kept with stock
  // 0 so that its 2 units are not lost from the line.
  const QStringList esperado[] = {{"L1", "", "5", ""}, {"L2", "", "10", "4"}, {"L5", "", "0", "2"}, {"", "", "", ""}};
  for (int r = 1; r < 5; ++r) {
    SCOPED_TRACE(r);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(g.TextMatrix(r, c), esperado[r - 1][c]);
  }
  EXPECT_EQ(g.TextMatrix(0, 3), QStringLiteral("CANT. "));
  EXPECT_EQ(g.TextMatrix(0, 2), QStringLiteral("CANT. STOCK"));
  // Lot and serial are the two fixed columns, which the operator cannot edit; the quantity in
  // column 3 is what gets typed.
  EXPECT_EQ(g.FixedCols(), 2);
  testsupport::ScriptedDialogs dialogs;
  // The picks add up to 4 + 2 = 6, the quantity asked for, so no box is scripted.
  f.CmdAceptar_Click();
  // The key typed as l2 comes back in the spelling of the stock row, L2.
  EXPECT_EQ(f.Lotes, marcas(QStringLiteral("|L1~|L2~|L5~|~|")));
  EXPECT_EQ(f.Series, QStringLiteral("|-|4|2|-|"));  // an empty cell is written "-"
}

// Serials are held in column 1 with the lot empty. Although one unit is asked for and two serials
// exist, the proposal leaves the choice to the operator.
TEST(DlgCargaLotesySeries, ElPickingDeSeriesProponeCero) {
  stocktest::SesionStock s(lote(QStringLiteral("7001"), QString(), QStringLiteral("S-1"), QStringLiteral("1")) +
                           lote(QStringLiteral("7001"), QString(), QStringLiteral("S-2"), QStringLiteral("1")));
  DlgCargaLotesySeries f;
  f.EsConsultaDeSerieLote = true;
  f.EsSerie = true;
  f.Articulo = QStringLiteral("7001");
  f.Deposito = helper::utiles().AjustaCodigo(QStringLiteral("1"), 4);
  f.Cantidad = 1;
  f.CargaDatos();
  const ui::FlexGrid& g = f.MSFlexGrid1;
  // The heading, the two serials and the closing row without a code.
  ASSERT_EQ(g.Rows(), 4);
  EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("S-1"));
  EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("S-2"));
  // A serial row shows no stock, so the proposal takes nothing from it.
  for (int r = 1; r < g.Rows(); ++r) EXPECT_EQ(g.TextMatrix(r, 3), QStringLiteral("0"));
}

// The limits include the ends: with 5 in stock, 5 is accepted and 6 is not. The checks look at the
// cell's own stock, so 3 and 5 pass although just 1 was asked for. The decimal sign in typed text
// is the comma.
TEST(DlgCargaLotesySeries, LasReglasDeLaCantidadDelPicking) {
  struct Caso {
    const char* texto;
    const char* mensaje;  // empty: accepted
  } casos[] = {
      {"3", ""},
      {"-1", "La Cantidad no puede ser Menor a Cero"},
      {"2,5", "No Puede Informase Cantidades que no Sean Enteras"},
      {"6", "La Cantidad supera a la cantidad disponible en Stock"},
      {"5", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    // Each case gets a new database and form, so a quantity accepted in one case cannot affect the
    // next.
    stocktest::SesionStock s(lote(QStringLiteral("7001"), QStringLiteral("L1"), QString(), QStringLiteral("5")));
    testsupport::ScriptedDialogs dialogs;
    DlgCargaLotesySeries f;
    f.EsConsultaDeSerieLote = true;
    f.EsLote = true;
    f.Articulo = QStringLiteral("7001");
    f.Deposito = helper::utiles().AjustaCodigo(QStringLiteral("1"), 4);
    f.Cantidad = 1;
    f.CargaDatos();
    // CampoValida judges the text against the grid's current cell, so row and column must be set
    // before the call. Column 3 is the quantity.
    f.MSFlexGrid1.setRow(1);
    f.MSFlexGrid1.setCol(3);
    // A box is scripted just for the rejected texts; for the others the form is expected to stay
    // silent.
    if (*c.mensaje)
      dialogs.expectMsgBox().prompt(QString::fromUtf8(c.mensaje)).title(QStringLiteral("Aviso al Operador")).style(ui::vbCritical);
    // The return value must agree with the box: true exactly when no message is expected.
    EXPECT_EQ(f.CampoValida(QString::fromUtf8(c.texto), QStringLiteral("Cantidad")), *c.mensaje == 0);
    EXPECT_EQ(dialogs.remaining(), 0);
  }
}

// The stock is 50000 so that 40000 does not fail for lack of stock. It does exceed 32767, the top
// of a 16-bit integer, and the overflow is caught inside the validation and shown to the operator.
TEST(DlgCargaLotesySeries, UnaCantidadFueraDelRangoEnteroEsUnErrorNoUnaCaida) {
  stocktest::SesionStock s(lote(QStringLiteral("7001"), QStringLiteral("L1"), QString(), QStringLiteral("50000")));
  testsupport::ScriptedDialogs dialogs;
  dialogs.expectMsgBox().promptContains(QStringLiteral("(6) Desbordamiento")).style(18);
  DlgCargaLotesySeries f;
  f.EsConsultaDeSerieLote = true;
  f.EsLote = true;
  f.Articulo = QStringLiteral("7001");
  f.Deposito = helper::utiles().AjustaCodigo(QStringLiteral("1"), 4);
  f.Cantidad = 1;
  f.CargaDatos();
  f.MSFlexGrid1.setRow(1);
  f.MSFlexGrid1.setCol(3);
  EXPECT_FALSE(f.CampoValida(QStringLiteral("40000"), QStringLiteral("Cantidad")));
  // The form also remembers the failure after the box is closed, so a caller can ask for it later.
  EXPECT_TRUE(f.Error());
  EXPECT_EQ(dialogs.remaining(), 0);
  // The box names the method that failed at the start of its title.
  EXPECT_TRUE(dialogs.asked(testsupport::DialogKind::msgBox).front().title.startsWith(QStringLiteral("CampoValida")));
}

// The grid has one row per unit plus the heading: 4 units make 5 rows. A negative quantity counts
// by its size, so -2 makes 3 rows and returns two codes.
TEST(DlgCargaLotesySeries, LaEntradaTomaUnCodigoPorUnidad) {
  struct Caso {
    const char* nombre;
    bool serie;
    bool lote;
    double cantidad;
    QStringList codigos;  // typed per row; only row 1 copies down
    // Just the list of the kind being entered is filled; the other one stays empty.
    const char* series;
    const char* lotes;
    int filas;
  } casos[] = {
      {"lote copiado", false, true, 4, {"L7"}, "", "|L7|L7|L7|L7|", 5},
      {"series", true, false, 3, {"A1", "B2", "C3"}, "|A1|B2|C3|", "", 4},
      {"cantidad negativa", false, true, -2, {"L3"}, "", "|L3|L3|", 3},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    stocktest::SesionStock s;
    testsupport::ScriptedDialogs dialogs;
    DlgCargaLotesySeries f;
    f.EsSerie = c.serie;
    f.EsLote = c.lote;
    f.Articulo = QStringLiteral("7001");
    f.Cantidad = c.cantidad;
    f.CargaDatos();
    ASSERT_EQ(f.MSFlexGrid1.Rows(), c.filas);
    // Column 1 takes the code here, whether it is a lot or a serial.
    f.MSFlexGrid1.setCol(1);
    for (int i = 0; i < c.codigos.size(); ++i) {
      f.MSFlexGrid1.setRow(i + 1);
      // The later rows are written straight into the grid, without validation, so they replace
      // whatever row 1 copied down and copy nothing themselves.
      if (i > 0) f.MSFlexGrid1.setTextMatrix(i + 1, 1, c.codigos[i]);
      // The first code is never written by the test: accepting it stores it in row 1 and, for a
      // lot, in the rows below. This is how a single L7 ends up as four entries.
      if (i == 0) EXPECT_TRUE(f.CampoValida(c.codigos[i], QString()));
    }
    f.CmdAceptar_Click();
    EXPECT_EQ(f.Series.toStdString(), c.series);
    EXPECT_EQ(f.Lotes.toStdString(), c.lotes);
  }
}

// With the setting on, one serial without an asterisk stops the whole acceptance. No list is
// written, not even for the valid S1*1, and the grid keeps its contents, so correcting row 2 is
// enough for the second attempt.
TEST(DlgCargaLotesySeries, UnaSerieSinAsteriscoSeRechazaSegunLaConfiguracion) {
  stocktest::SesionStock s(stocktest::config(QStringLiteral("ART_FormatoSerieAsterisco"), QStringLiteral("SI")));
  testsupport::ScriptedDialogs dialogs;
  dialogs.expectMsgBox().prompt(QStringLiteral("Segun configuracion del sistema, debe informar NRODESERIE * CANTIDAD ") +
                                QStringLiteral("\r\nVerifique la configuracion del sistema - Stock / Otros"));
  DlgCargaLotesySeries f;
  f.EsSerie = true;
  f.Cantidad = 2;
  f.CargaDatos();
  f.MSFlexGrid1.setTextMatrix(1, 1, QStringLiteral("S1*1"));
  f.MSFlexGrid1.setTextMatrix(2, 1, QStringLiteral("S2"));
  f.CmdAceptar_Click();
  EXPECT_EQ(dialogs.remaining(), 0);
  // Checked between the two attempts, since the second one fills the list and would hide a partial
  // result.
  EXPECT_TRUE(f.Series.isEmpty());
  f.MSFlexGrid1.setTextMatrix(2, 1, QStringLiteral("S2*1"));
  f.CmdAceptar_Click();
  EXPECT_EQ(f.Series, QStringLiteral("|S1*1|S2*1|"));
}

// ---- The real window, offscreen ----

TEST(DlgCargaLotesySeries, LaVentanaAceptaConF2YCancelaConEscape) {
  stocktest::SesionStock s(lote(QStringLiteral("7001"), QStringLiteral("L1"), QString(), QStringLiteral("5")) +
                           lote(QStringLiteral("7001"), QStringLiteral("L2"), QString(), QStringLiteral("10")));
  struct Caso {
    int tecla;
    // The Visual Basic key codes of the function keys are consecutive, so F1 + 1 is F2.
    bool acepta;
  } casos[] = {{ui::vbKeyF1 + 1, true}, {ui::vbKeyEscape, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tecla);
    testsupport::ScriptedDialogs dialogs;
    stock::DialogosLotes d = stock::DialogosLotesEnVentana();
    // The script is registered before the prompt is called, because it has to act while the modal
    // window is open inside that call.
    dialogs.expectModal().form(QStringLiteral("FrmCargaLotesySeries")).drive([&c](QDialog& w) {
      // The cast to a reference throws if another dialog was opened, so the test cannot go on with
      // the wrong window.
      auto& f = dynamic_cast<DlgCargaLotesySeries&>(w);
      EXPECT_EQ(f.LblArticulo->text(), QStringLiteral("7001 - ARTICULO"));
      // The key goes to the grid's view, where the operator's focus is while picking, and not to
      // the dialog itself.
      QTest::keyClick(f.VistaMSFlexGrid1, c.tecla == ui::vbKeyEscape ? Qt::Key_Escape : Qt::Key_F2);
    });
    QString deposito = QStringLiteral("1"), lotes, cantidades;
    double cantidad = 7;
    // The last argument shows the real window. The proposal is already in the grid by then, so F2
    // alone returns 5 of L1 and 2 of L2.
    stock::PideSerieLote_Salidas(d, stocktest::grilla({}), QStringLiteral("7001"), QStringLiteral("ARTICULO"), cantidad,
                                 QString(), QString(), lotes, cantidades, true, false, false, deposito, true);
    EXPECT_EQ(dialogs.remaining(), 0);
    if (c.acepta) {
      EXPECT_EQ(lotes, marcas(QStringLiteral("|L1~|L2~|~|")));
      EXPECT_EQ(cantidades, QStringLiteral("|5|2|0|"));
    }
  }
}

// Leaving a cell must apply the same rules as calling CampoValida directly. The request for 7
// proposes 5 in row 1, and a rejected text has to leave that 5 in place.
TEST(DlgCargaLotesySeries, DejarLaCeldaPasaPorLaMismaValidacion) {
  struct Caso {
    const char* tecleado;
    const char* mensaje;  // empty: accepted
    const char* celda;    // row 1's quantity afterwards
  } casos[] = {
      {"9", "La Cantidad supera a la cantidad disponible en Stock", "5"},
      {"-1", "La Cantidad no puede ser Menor a Cero", "5"},
      {"3", "", "3"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tecleado);
    stocktest::SesionStock s(lote(QStringLiteral("7001"), QStringLiteral("L1"), QString(), QStringLiteral("5")) +
                             lote(QStringLiteral("7001"), QStringLiteral("L2"), QString(), QStringLiteral("10")));
    testsupport::ScriptedDialogs dialogs;
    // The dialog script is captured as well, because the expected message box is added from inside
    // the open window.
    dialogs.expectModal().form(QStringLiteral("FrmCargaLotesySeries")).drive([&c, &dialogs](QDialog& w) {
      auto& f = dynamic_cast<DlgCargaLotesySeries&>(w);
      f.MSFlexGrid1.setRow(1);
      f.MSFlexGrid1.setCol(3);
      // The first character goes to the grid and opens the editor over the cell; the rest is typed
      // into the editor. For "-1" the minus sign opens it and the 1 follows.
      QTest::keyClicks(f.VistaMSFlexGrid1, QString::fromUtf8(c.tecleado).left(1));
      ASSERT_TRUE(f.TxtEdit->isVisible());
      QTest::keyClicks(f.TxtEdit, QString::fromUtf8(c.tecleado).mid(1));
      // Must be registered before the row changes, since that move is what sets off the validation
      // and its box.
      if (*c.mensaje)
        dialogs.expectMsgBox().prompt(QString::fromUtf8(c.mensaje)).title(QStringLiteral("Aviso al Operador")).style(ui::vbCritical);
      f.MSFlexGrid1.setRow(2);  // the operator leaves the cell (a click elsewhere moves the store so)
      // The editor closes even when the text is rejected; the operator is not held in the cell.
      EXPECT_FALSE(f.TxtEdit->isVisible());
      EXPECT_EQ(f.MSFlexGrid1.TextMatrix(1, 3).toStdString(), c.celda);
      // Cancels from within the script, as the cell has been checked by now and the returned lists
      // are not looked at.
      f.cmdCancelar_Click();
    });
    QString deposito = QStringLiteral("1"), lotes, cantidades;
    double cantidad = 7;
    stock::PideSerieLote_Salidas(stock::DialogosLotesEnVentana(), stocktest::grilla({}), QStringLiteral("7001"),
                                 QStringLiteral("ARTICULO"), cantidad, QString(), QString(), lotes, cantidades, true, false,
                                 false, deposito, true);
    EXPECT_EQ(dialogs.remaining(), 0);
  }
}

// Uses entry mode with 3 units, so the codes go in rows 1 to 3 and row 3 shows whether an action
// reached the end of the grid.
TEST(DlgCargaLotesySeries, LaBarraTieneSusConsejosYLlenaHaciaAbajo) {
  stocktest::SesionStock s;
  DlgCargaLotesySeries f;
  f.Cantidad = 3;
  f.EsLote = true;
  f.CargaDatos();
  const QList<QAction*> acciones = f.Toolbar1->actions();
  // Asserted before the actions are taken by position, since an index past the end of the list is
  // not allowed.
  ASSERT_EQ(acciones.size(), 3);
  EXPECT_FALSE(acciones.at(0)->toolTip().isEmpty());
  EXPECT_FALSE(acciones.at(1)->toolTip().isEmpty());
  EXPECT_FALSE(acciones.at(2)->isVisible());  // no proposal in this form
  // The current cell is the source of the fill, so it is set before the action is triggered.
  f.MSFlexGrid1.setRow(1);
  f.MSFlexGrid1.setCol(1);
  // Written directly into the grid, which skips the copying that validation does in row 1. Row 3
  // can then get L4 only from the toolbar action.
  f.MSFlexGrid1.setTextMatrix(1, 1, QStringLiteral("L4"));
  acciones.at(0)->trigger();
  EXPECT_EQ(f.MSFlexGrid1.TextMatrix(3, 1), QStringLiteral("L4"));
  // The second action clears what the first one filled in, again down to the last row.
  acciones.at(1)->trigger();
  EXPECT_TRUE(f.MSFlexGrid1.TextMatrix(3, 1).isEmpty());
}

}  // namespace
}  // namespace dlgcargalotesyseries_test
