// The grid editing the lot dialogs share, on the widget-free store: which text a key opens,
// the copy-down of row 1's code, the toolbar, the moves, the distribution of the request and
// the quantity check on acceptance, with the boxes it asks.
#include "stock/GrillaLotes.h"

#include "platform/runtime/Regional.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/KeyCodes.h"
#include "stock/StockFixture.h"
#include "support/ScriptedDialogs.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace grillalotes_test {
namespace {

// Column 0 a code copied down, 1 the availability, 2 the quantity.
class Grilla : public stock::GrillaLotes {
 public:
  explicit Grilla(int filas) : stock::GrillaLotes(2, 1, 0) {
    // Row 0 is the heading, so one more row than the data needs is made, and the helpers below
    // write item i to row i + 1.
    MSFlexGrid1.setRows(filas + 1);
    MSFlexGrid1.setCols(3);
  }
  // Handed out by reference through CantidadPedida, so the grid code can write an adjusted total
  // back into it.
  double pedida = 0;
  bool mostrar = true;
  bool proponer = true;
  // Returned by ReglaCantidad whatever the quantity is, so a test decides the refusal by setting
  // this text and not by the number it enters.
  QString regla;  // the refusal of every quantity; empty: none
  int enters = 0;

  void disponibles(const QStringList& d) {
    for (int i = 0; i < d.size(); ++i) MSFlexGrid1.setTextMatrix(i + 1, 1, d[i]);
  }
  void cantidades(const QStringList& q) {
    for (int i = 0; i < q.size(); ++i) MSFlexGrid1.setTextMatrix(i + 1, 2, q[i]);
  }
  QStringList columna(int c) const {
    QStringList l;
    for (int r = 1; r < MSFlexGrid1.Rows(); ++r) l << MSFlexGrid1.TextMatrix(r, c);
    return l;
  }

 protected:
  double& CantidadPedida() override { return pedida; }
  bool MostrarDialogo() const override { return mostrar; }
  bool ColumnaEditable(int Columna) const override { return Columna != 1; }
  bool ColumnaCantidad(int Columna) const override { return Columna == 2; }
  QString ReglaCantidad(const QString&) const override { return regla; }
  // Just counts the calls, as where Enter moves is left to the derived class.
  void MueveEnter() override { ++enters; }
  bool BotonesEnColumna(int Columna) const override { return Columna != 1; }
  QString ValorBlanco() const override { return QStringLiteral("0"); }
  bool TieneProponer() const override { return proponer; }
  QString MensajeFaltante() const override { return QStringLiteral("Falta "); }
};

// The editor opens with the typed character or with the cell's present text. The key alone decides
// which, and the column decides whether it opens at all.
TEST(GrillaLotes, LaTeclaAbreElEditorConElTextoQueCorresponde) {
  struct Caso {
    int col;
    int tecla;
    bool abre;
    const char* texto;
    int selStart;
  } casos[] = {
      {0, 'B', true, "B", 1},               // a letter replaces the cell
      {0, ui::vbKeyReturn, true, "L1", 1000},  // Enter keeps the text, the caret at its end
      {0, ' ', true, "L1", 1000},           // space too
      {2, '7', true, "7", 1},
      {2, 8, true, "3", 1000},              // a control key keeps it
      {1, '7', false, "", 0},               // the availability cannot be edited
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.col * 1000 + c.tecla);
    Grilla g(2);
    g.MSFlexGrid1.setTextMatrix(1, 0, QStringLiteral("L1"));
    g.MSFlexGrid1.setTextMatrix(1, 2, QStringLiteral("3"));
    g.MSFlexGrid1.setRow(1);
    g.MSFlexGrid1.setCol(c.col);
    QString texto;
    // Both are filled by reference. In the read-only column they are expected to keep these
    // starting values.
    int sel = 0;
    EXPECT_EQ(g.MsflexGridEdt(c.tecla, texto, sel), c.abre);
    EXPECT_EQ(texto.toStdString(), c.texto);
    EXPECT_EQ(sel, c.selStart);
  }
}

TEST(GrillaLotes, ElEditorSeLigaALaCantidadSoloEnSuColumna) {
  Grilla g(1);
  // The field name marks the editor as holding a quantity; CampoValida receives such a name
  // together with the text. The code column has an empty name and a limit of 25 characters.
  EXPECT_EQ(g.Text_Propiedades(2).DataField, QStringLiteral("Cantidad"));
  EXPECT_EQ(g.Text_Propiedades(2).MaxLength, 0);
  EXPECT_TRUE(g.Text_Propiedades(0).DataField.isEmpty());
  EXPECT_EQ(g.Text_Propiedades(0).MaxLength, 25);
}

TEST(GrillaLotes, ElCodigoDeLaFila1LlenaSoloLasCeldasVacias) {
  stocktest::SesionStock s;
  Grilla g(3);
  g.MSFlexGrid1.setTextMatrix(2, 0, QStringLiteral("B2"));
  g.MSFlexGrid1.setRow(1);
  g.MSFlexGrid1.setCol(0);
  // The code loses its blanks and goes into rows 1 and 3, which are empty, while B2 in row 2
  // stays.
  EXPECT_TRUE(g.CampoValida(QStringLiteral(" A1 "), QString()));
  EXPECT_EQ(g.columna(0), (QStringList{"A1", "B2", "A1"}));
  // On another row the code is left to the editor's caller.
  g.MSFlexGrid1.setRow(3);
  // On row 3 the value is accepted but nothing is written, not even to that row, so the caller has
  // to store it.
  EXPECT_TRUE(g.CampoValida(QStringLiteral("C3"), QString()));
  EXPECT_EQ(g.columna(0), (QStringList{"A1", "B2", "A1"}));
}

TEST(GrillaLotes, UnaCantidadRechazadaMuestraElAvisoYQuedaEnError) {
  stocktest::SesionStock s;
  testsupport::ScriptedDialogs dialogs;
  Grilla g(1);
  g.MSFlexGrid1.setRow(1);
  g.MSFlexGrid1.setCol(2);
  g.regla = QStringLiteral("La Cantidad no puede ser Menor a Cero");
  dialogs.expectMsgBox().prompt(g.regla).title(QStringLiteral("Aviso al Operador")).style(ui::vbCritical);
  EXPECT_FALSE(g.CampoValida(QStringLiteral("-1"), QStringLiteral("Cantidad")));
  // The flag stays set after the refusal until a later value passes, so the caller can see that
  // the cell is still wrong.
  EXPECT_TRUE(g.Error());
  g.regla.clear();
  // The accepted quantity resets the flag and opens no further box. The field name is given in
  // lowercase with a trailing blank this time.
  EXPECT_TRUE(g.CampoValida(QStringLiteral("1"), QStringLiteral("cantidad ")));
  EXPECT_FALSE(g.Error());
  EXPECT_EQ(dialogs.remaining(), 0);
}

TEST(GrillaLotes, LosBotonesLlenanYBlanqueanDesdeLaFilaActual) {
  struct Caso {
    int boton;
    int col;
    QStringList cantidades;
    QStringList codigos;
  } casos[] = {
      {1, 2, {"0", "0", "6", "6"}, {"", "", "X", ""}},  // button 1 on row 3 copies its cell down
      {2, 2, {"0", "0", "6", "0"}, {"", "", "X", ""}},  // button 2 blanks below with "0"
      {1, 0, {"0", "0", "6", "9"}, {"", "", "X", "X"}},
      {1, 1, {"0", "0", "6", "9"}, {"", "", "X", ""}},  // not in the availability column
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.boton * 10 + c.col);
    Grilla g(4);
    g.cantidades({"0", "0", "6", "9"});
    g.MSFlexGrid1.setTextMatrix(3, 0, QStringLiteral("X"));
    g.MSFlexGrid1.setRow(3);
    g.MSFlexGrid1.setCol(c.col);
    // Both buttons start below the current row. From row 3 with a 6, button 1 turns the 9 of row 4
    // into 6 and button 2 turns it into "0", while rows 1 and 2 keep their values.
    g.Toolbar1_ButtonClick(c.boton);
    EXPECT_EQ(g.columna(2), c.cantidades);
    EXPECT_EQ(g.columna(0), c.codigos);
  }
}

// The old quantities are replaced, not added to: 10 is split as 4, 5 and 1. The cursor ends in the
// quantity column of the last row.
TEST(GrillaLotes, ElBotonProponerRepartePorLasFilas) {
  Grilla g(3);
  g.pedida = 10;
  g.disponibles({"4", "5", "8"});
  g.cantidades({"1", "1", "1"});
  g.Toolbar1_ButtonClick(3);
  EXPECT_EQ(g.columna(2), (QStringList{"4", "5", "1"}));
  EXPECT_EQ(g.MSFlexGrid1.Row(), 3);
  EXPECT_EQ(g.MSFlexGrid1.Col(), 2);
  // Without the button in the form, the same button number must leave the grid alone.
  g.proponer = false;  // a form without the button
  g.cantidades({"0", "0", "0"});
  g.Toolbar1_ButtonClick(3);
  EXPECT_EQ(g.columna(2), (QStringList{"0", "0", "0"}));
}

// Each row takes the smaller of what is left and what it has available. With 7 requested, 5 and 10
// available give 5 and 2, and the row with an empty availability gets 0. A grid of a single row is
// the exception: it takes the full 10 although 4 are available.
TEST(GrillaLotes, LaPropuestaTomaCadaFilaHastaSuDisponible) {
  struct Caso {
    double pedida;
    QStringList disponibles;
    QStringList resultado;
  } casos[] = {
      {10, {"4", "5", "8"}, {"4", "5", "1"}},
      {10, {"4", "5"}, {"4", "5"}},  // short: the rest is left to the check
      {10, {"4"}, {"10"}},           // one row takes it all
      {7, {"5", "10", ""}, {"5", "2", "0"}},
      {5, {"2,5", "10"}, {"2,5", "2,5"}},  // cells read back in the regional format
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.disponibles.join(QLatin1Char(' ')).toStdString());
    Grilla g(static_cast<int>(c.disponibles.size()));
    g.pedida = c.pedida;
    g.disponibles(c.disponibles);
    // The quantities start at "0", so a row that the proposal does not reach would still show it.
    g.cantidades(QStringList(c.disponibles.size(), QStringLiteral("0")));
    g.ProponeCantidades();
    EXPECT_EQ(g.columna(2), c.resultado);
  }
}

// Up keeps the column and Down goes to column 0, but at the first or last row the cursor keeps
// both its row and its column.
TEST(GrillaLotes, ArribaEnLaFila1YAbajoEnLaUltimaNoMueven) {
  struct Caso {
    int fila;
    int tecla;
    int filaDespues;
    int colDespues;
  } casos[] = {
      {1, ui::vbKeyUp, 1, 2},
      {2, ui::vbKeyUp, 1, 2},
      {3, ui::vbKeyDown, 3, 2},
      {1, ui::vbKeyDown, 2, 0},  // Down goes to column 0
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fila * 100 + c.tecla);
    Grilla g(3);
    g.MSFlexGrid1.setRow(c.fila);
    g.MSFlexGrid1.setCol(2);
    g.EditKeyCode(c.tecla);
    EXPECT_EQ(g.MSFlexGrid1.Row(), c.filaDespues);
    EXPECT_EQ(g.MSFlexGrid1.Col(), c.colDespues);
  }
  Grilla g(3);
  // Enter does not move the cursor by itself here but passes through the MueveEnter hook, counted
  // once.
  g.EditKeyCode(ui::vbKeyReturn);
  EXPECT_EQ(g.enters, 1);
}

// The request is 7. On a different sum the operator is asked whether the request should follow the
// lines: Yes stores the sum, so 4 + 5 makes it 9, and No keeps 7 and asks for the lines to be
// changed.
TEST(GrillaLotes, ElControlDelTotalPreguntaSiAjustaLaCantidadPedida) {
  const QString mayor =
      QStringLiteral("La suma de las cantidades Informadas, supera a la solicitada en el Formulario de Carga de Datos");
  const QString menor =
      QStringLiteral("La suma de las cantidades Informadas, Es Menor a la solicitada en el Formulario de Carga de Datos");
  const QString ajustar = QStringLiteral("\r\n") + QString::fromUtf8("¿Desea Ajustar la Cantidad Solicitada en el Formulario?");
  struct Caso {
    const char* nombre;
    QStringList cantidades;
    bool mostrar;
    int respuesta;  // 0: no question
    QString pregunta;
    bool acepta;
    double pedidaDespues;
    QString aviso;  // the box after the question, or the shortage of a hidden dialog
  } casos[] = {
      {"igual", {"4", "3,0001"}, true, 0, QString(), false, 7, QString()},
      {"igual exacto", {"4", "3"}, true, 0, QString(), true, 7, QString()},
      {"mayor, si", {"4", "5"}, true, ui::vbYes, mayor, true, 9, QString()},
      {"mayor, no", {"4", "5"}, true, ui::vbNo, mayor, false, 7, QStringLiteral("Debe Ajustar la suma de las cantidades a :7")},
      {"menor, si", {"4", "1"}, true, ui::vbYes, menor, true, 5, QString()},
      {"menor oculto", {"4", "1"}, false, 0, QString(), false, 7, QStringLiteral("Falta ")},
      {"mayor oculto", {"4", "5"}, false, ui::vbYes, mayor, true, 9, QString()},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    stocktest::SesionStock s;
    testsupport::ScriptedDialogs dialogs;
    Grilla g(2);
    g.pedida = 7;
    g.mostrar = c.mostrar;
    g.cantidades(c.cantidades);
    // False just for the first case, whose sum of 7.0001 is over the request. Its two boxes are
    // expected here, because the table row lists none.
    const bool exacto = QString::fromUtf8(c.nombre) != QStringLiteral("igual");
    if (!exacto) {
      // Four decimals count: 7.0001 is not 7, and the form asks.
      dialogs.expectMsgBox().prompt(mayor + ajustar).answer(ui::vbNo);
      dialogs.expectMsgBox().promptContains(QStringLiteral("Debe Ajustar"));
    }
    // The question is registered before the notice, in the order in which they appear.
    if (c.respuesta != 0)
      dialogs.expectMsgBox()
          .prompt(c.pregunta + ajustar)
          .title(QStringLiteral("Aviso al Operador!!!"))
          .style(ui::vbYesNo + ui::vbQuestion)
          .answer(c.respuesta);
    if (!c.aviso.isEmpty()) dialogs.expectMsgBox().prompt(c.aviso);
    EXPECT_EQ(g.VerificaCantidadPedida(), c.acepta);
    // The request changes only when the answer was Yes; a refusal leaves it at 7.
    EXPECT_DOUBLE_EQ(g.pedida, c.pedidaDespues);
    EXPECT_EQ(dialogs.remaining(), 0);
  }
}

TEST(GrillaLotes, LaListaDeCantidadesLlevaPuntoDecimal) {
  // The Argentine settings use a decimal comma, which makes the point written by NumeroParaLista a
  // real difference from the text in the cells.
  rt::RegionalGuard regional(rt::Regional::esAR());
  struct Caso {
    double valor;
    const char* texto;
  } casos[] = {{2.5, "2.5"}, {5, "5"}, {0, "0"}, {-0.0, "0"}, {1.23456, "1.2346"}, {1234567, "1234567"}};
  // The list text is rounded to four decimals, has no thousands separator and no needless zeros,
  // and writes negative zero as "0".
  for (const Caso& c : casos) EXPECT_EQ(stock::NumeroParaLista(c.valor).toStdString(), c.texto);
  Grilla g(1);
  // PonNumero writes the cell with the regional comma and Numero reads it back, so a cell text
  // cannot be used in the list as it is.
  g.PonNumero(1, 2, 2.5);
  EXPECT_EQ(g.MSFlexGrid1.TextMatrix(1, 2), QStringLiteral("2,5"));
  EXPECT_DOUBLE_EQ(g.Numero(1, 2), 2.5);
  g.MSFlexGrid1.setTextMatrix(1, 2, QStringLiteral("abc"));
  // Text that is not a number reads as 0 and raises no error.
  EXPECT_DOUBLE_EQ(g.Numero(1, 2), 0);
}

}  // namespace
}  // namespace grillalotes_test
