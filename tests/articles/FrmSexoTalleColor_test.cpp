// The size-colour distribution over real rows: the variants listed (once, with their letter,
// size, colour and stock, suspended ones in red), the floating editor and its keys, and the
// check of the total against the quantity first typed.
#include "articles/FrmSexoTalleColor.h"

#include "data/SettingsFixture.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/KeyCodes.h"
#include "support/ScriptedDialogs.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace frmsexotallecolor_test {
namespace {

using articles::FrmSexoTalleColor;

// Doubles the apostrophes inside the quotes, so O'B becomes 'O''B'. replace changes the string it
// is called on, hence the copy.
QString lit(const QString& s) { return QLatin1Char('\'') + QString(s).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''); }

// One article row. A null size or colour is written as NULL and an empty text as '', two cases the
// window must both show as blank. The code is adjusted to 25 characters, the form in which the
// tables hold it.
QString articulo(const char* c, const char* talle, const char* color = nullptr, int suspendido = 0) {
  const auto q = [](const char* v) { return v ? lit(QString::fromUtf8(v)) : QStringLiteral("NULL"); };
  return QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, SUSPENDIDO, TalleDefault, ColorDefault) "
                        "VALUES (%1, %2, 'UN  ', %3, %4, %5)\n")
      .arg(lit(helper::utiles().AjustaCodigo(QString::fromUtf8(c), 25)), lit(QStringLiteral("DESC ") + QString::fromUtf8(c)))
      .arg(suspendido)
      .arg(q(talle), q(color));
}

// The code gets the same 25 characters as in articulo, or the balance would not join its article.
// The amount is formatted with a point whatever the locale, as SQL needs: 1.5, though the grid
// shows 1,5.
QString stock(const char* c, const char* deposito, double cantidad) {
  return QStringLiteral("INSERT INTO STK_MA_ARTICULOS (IDARTICULO, Deposito, Stock) VALUES (%1, %2, %3)\n")
      .arg(lit(helper::utiles().AjustaCodigo(QString::fromUtf8(c), 25)), lit(QString::fromUtf8(deposito)))
      .arg(cantidad);
}

struct Sesion : settingstest::SesionPrueba {
  explicit Sesion(const QString& filas) : SesionPrueba(filas) {}
  testsupport::ScriptedDialogs dialogs;
};

// Starts at 1 to leave out the heading in row 0. The empty last row is included, which is why the
// expected lists end in an empty text.
QStringList columna(const FrmSexoTalleColor& d, int col) {
  QStringList r;
  for (int i = 1; i < d.MSFlexGrid1.Rows(); ++i) r << d.MSFlexGrid1.TextMatrix(i, col);
  return r;
}

// The model "M" with four variants in warehouse "   2": one suspended, one without stock.
const QString kModelo = articulo("M", nullptr) + articulo("M|D|40|ROJO", "40", "ROJO") + articulo("M|H|42|AZUL", "42", "AZUL") +
                        articulo("M|D|U|38", "38", "GRIS", 1) + articulo("M|SIN", "", "VERDE") + stock("M|D|40|ROJO", "   2", 3) +
                        stock("M|D|40|ROJO", "   1", 50) + stock("M|H|42|AZUL", "   2", 1.5) + stock("M|D|U|38", "   2", 2);

// The model comes with blanks around it and the warehouse as 2 instead of "   2", so every test
// using this also checks that both are put into shape. Form_Load reads the three values and must
// come last.
void carga(FrmSexoTalleColor& d, double original) {
  d.pArticulo = QStringLiteral(" M ");
  d.DepositoBuscado = QStringLiteral("2");
  d.pCantOriginal = original;
  d.Form_Load();
}

}  // namespace

TEST(FrmSexoTalleColor, ListaLasVariantesConLetraTalleColorYStock) {
  Sesion s(kModelo);
  FrmSexoTalleColor d;
  carga(d, 1);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Detalle de producto sexo/talle/color"));
  ASSERT_EQ(d.MSFlexGrid1.Cols(), 8);
  EXPECT_EQ(columna(d, 0).size(), 5);  // four variants and the empty last row
  // The rows come ordered by code, not in the order they were inserted.
  EXPECT_EQ(columna(d, FrmSexoTalleColor::kColArticulo),
            (QStringList{"M|D|40|ROJO", "M|D|U|38", "M|H|42|AZUL", "M|SIN", ""}));
  // The letter is taken from the code. M|D|U|38 holds both D and U between bars and reads U, while
  // M|SIN has no such letter and stays blank.
  EXPECT_EQ(columna(d, FrmSexoTalleColor::kColSexo), (QStringList{"D", "U", "H", "", ""}));
  EXPECT_EQ(columna(d, FrmSexoTalleColor::kColTalle), (QStringList{"40", "38", "42", "", ""}));
  EXPECT_EQ(columna(d, FrmSexoTalleColor::kColColor), (QStringList{"ROJO", "GRIS", "AZUL", "VERDE", ""}));
  // The warehouse's stock only; none there reads 0.
  EXPECT_EQ(columna(d, FrmSexoTalleColor::kColStock), (QStringList{"3", "2", "1,5", "0", ""}));
  EXPECT_EQ(columna(d, FrmSexoTalleColor::kColDescripcion).first(), QStringLiteral("DESC M|D|40|ROJO"));
  const struct {
    int fila;
    int64_t color;
  } colores[] = {{1, 0}, {2, FrmSexoTalleColor::kRojo}, {3, 0}};
  for (const auto& c : colores) {
    // The red covers columns 1 to 7 of the suspended row. Column 0 keeps its colour, and 0 means
    // that no colour was given to the cell.
    for (int col = 1; col <= 7; ++col) EXPECT_EQ(d.MSFlexGrid1.cellBackColor(c.fila, col), c.color) << c.fila << " " << col;
    EXPECT_EQ(d.MSFlexGrid1.cellBackColor(c.fila, 0), 0) << c.fila;
  }
  // Widths of 0 and 1 keep the first three columns out of sight while their texts can still be
  // read by the code.
  const int anchos[] = {0, 1, 1, 400, 1200, 1600, 900, 900};
  for (int col = 0; col < 8; ++col) EXPECT_EQ(d.MSFlexGrid1.ColWidth(col), anchos[col]) << col;
}

// On a server whose collation tells case apart, two codes may differ only in case: listed once.
TEST(FrmSexoTalleColor, CodigosQueSoloDifierenEnMayusculasUnaVez) {
  const QString columnas = QStringLiteral("(IDARTICULO varchar(25), DESCRIPCION varchar(100), TalleDefault varchar(10), "
                                          "ColorDefault varchar(20), suspendido bit)");
  // Puts a view in the place of the article table. UNION ALL keeps both spellings of the code, one
  // of them also with a blank at the end, so the query returns them as separate rows and dropping
  // the repeated one is left to the window.
  Sesion s(QStringLiteral("DROP VIEW VT_MA_ARTICULOS\nDROP TABLE V_MA_ARTICULOS\nCREATE TABLE ART_A ") + columnas +
           QStringLiteral("\nCREATE TABLE ART_B ") + columnas +
           QStringLiteral("\nINSERT INTO ART_A VALUES ('M|H|42|AZUL', 'AZUL', '42', 'AZUL', 0)\n"
                          "INSERT INTO ART_B VALUES ('m|h|42|azul ', 'azul', '42', 'azul', 0)\n"
                          "INSERT INTO ART_B VALUES ('M|H|44|AZUL', 'AZUL 44', '44', 'AZUL', 0)\n"
                          "CREATE VIEW V_MA_ARTICULOS AS SELECT * FROM ART_A UNION ALL SELECT * FROM ART_B\n"));
  FrmSexoTalleColor d;
  carga(d, 1);
  // The repeated code is shown in its first spelling, and size 44 remains because its code really
  // differs.
  EXPECT_EQ(columna(d, FrmSexoTalleColor::kColArticulo), (QStringList{"M|H|42|AZUL", "M|H|44|AZUL", ""}));
}

// In a LIKE pattern _ and % stand for other characters. Unescaped, A_1 would also list AB1 and 50%
// would also list 500.
TEST(FrmSexoTalleColor, ElModeloEntraComoValorConSusComodinesEscapados) {
  Sesion s(articulo("A_1|ROJO", "S") + articulo("A_1|AZUL", "M") + articulo("AB1|ROJO", "S") + articulo("XA_1|ROJO", "S") +
           articulo("A_10|ROJO", "S") + articulo("50%|ROJO", "S") + articulo("500|ROJO", "S") + articulo("O'B|1", "S"));
  struct Caso {
    const char* modelo;
    // A bar must follow the model, so A_1 does not bring in A_10 and A alone finds nothing. Nor
    // may anything stand before it: XA_1 is left out.
    QStringList variantes;
  } casos[] = {
      {" A_1 ", {"A_1|AZUL", "A_1|ROJO", ""}},
      {"50%", {"50%|ROJO", ""}},
      {"O'B", {"O'B|1", ""}},
      {"A", {""}},
  };
  for (const Caso& c : casos) {
    FrmSexoTalleColor d;
    d.pArticulo = QString::fromUtf8(c.modelo);
    // No warehouse or quantity is set here, as the codes listed depend on the model alone.
    d.Form_Load();
    EXPECT_EQ(columna(d, FrmSexoTalleColor::kColArticulo), c.variantes) << c.modelo;
  }
}

TEST(FrmSexoTalleColor, ElEditorSeAbreSobreLaCantidad) {
  Sesion s(kModelo);
  FrmSexoTalleColor d;
  carga(d, 1);
  d.show();
  // The load leaves the current cell on the first variant's quantity, so the user can type without
  // moving first.
  ASSERT_EQ(d.MSFlexGrid1.Row(), 1);
  ASSERT_EQ(d.MSFlexGrid1.Col(), FrmSexoTalleColor::kColCantidad);
  ui::FlexGridView& v = *d.VistaMSFlexGrid1;

  // The suspended row: a double-click does not open the editor, typing does.
  d.MSFlexGrid1.setRow(2);
  v.DblClick();
  EXPECT_FALSE(d.txtEdit->isVisible());
  // The typed character both opens the editor and becomes its first text; losing it would make the
  // user type it twice.
  int tecla = '4';
  v.KeyPress(tecla);
  EXPECT_TRUE(d.txtEdit->isVisible());
  EXPECT_EQ(d.txtEdit->text(), QStringLiteral("4"));
  // The empty last row takes a typed quantity too, never a double-click.
  d.txtEdit->hide();
  d.MSFlexGrid1.setRow(5);
  v.DblClick();
  EXPECT_FALSE(d.txtEdit->isVisible());

  // Another column edits nothing.
  d.MSFlexGrid1.setRow(1);
  d.MSFlexGrid1.setCol(FrmSexoTalleColor::kColTalle);
  tecla = '7';
  v.KeyPress(tecla);
  EXPECT_FALSE(d.txtEdit->isVisible());
  d.MSFlexGrid1.setCol(FrmSexoTalleColor::kColCantidad);
  // The label follows the current row: back on row 1, it shows that variant's description.
  EXPECT_EQ(d.lbldetalle->text(), QStringLiteral("Articulo: DESC M|D|40|ROJO"));

  // Typing 3 on row 1, Enter: 3 into row 1, row 2, editor closed; Enter in the grid: row 3 with
  // its own text in the editor.
  d.MSFlexGrid1.setTextMatrix(3, FrmSexoTalleColor::kColCantidad, QStringLiteral("9"));
  tecla = '3';
  v.KeyPress(tecla);
  EXPECT_EQ(d.txtEdit->text(), QStringLiteral("3"));
  // Enter goes to the editor here and to the grid below. The first stores the text and moves down
  // with the editor closed; the second moves down and opens it.
  QTest::keyClick(d.txtEdit, Qt::Key_Return);
  EXPECT_EQ(d.MSFlexGrid1.TextMatrix(1, FrmSexoTalleColor::kColCantidad), QStringLiteral("3"));
  EXPECT_EQ(d.MSFlexGrid1.Row(), 2);
  EXPECT_FALSE(d.txtEdit->isVisible());
  tecla = ui::vbKeyReturn;
  v.KeyPress(tecla);
  EXPECT_EQ(d.MSFlexGrid1.Row(), 3);
  EXPECT_TRUE(d.txtEdit->isVisible());
  EXPECT_EQ(d.txtEdit->text(), QStringLiteral("9"));
  // Up and Down copy the text and move, Up never above row 1.
  QTest::keyClick(d.txtEdit, Qt::Key_Up);
  EXPECT_EQ(d.MSFlexGrid1.Row(), 2);
  EXPECT_FALSE(d.txtEdit->isVisible());
  // Space opens the editor with the cell's own text, unlike a digit, which replaces it.
  tecla = ui::vbKeySpace;
  d.MSFlexGrid1.setRow(1);
  v.KeyPress(tecla);
  QTest::keyClick(d.txtEdit, Qt::Key_Up);
  EXPECT_EQ(d.MSFlexGrid1.Row(), 1);
  v.KeyPress(tecla);
  QTest::keyClick(d.txtEdit, Qt::Key_Down);
  EXPECT_EQ(d.MSFlexGrid1.Row(), 2);
  // The 3 has survived being opened and written back twice, by Up and by Down. Had Space opened an
  // empty editor, leaving it would have wiped the quantity.
  EXPECT_EQ(d.MSFlexGrid1.TextMatrix(1, FrmSexoTalleColor::kColCantidad), QStringLiteral("3"));
}

TEST(FrmSexoTalleColor, ElPuntoYLaComaSonElSimboloDecimal) {
  Sesion s(kModelo);
  FrmSexoTalleColor d;
  carga(d, 1);
  d.show();
  int tecla = '1';
  d.VistaMSFlexGrid1->KeyPress(tecla);
  // The 1 is already in the editor. The point is turned into a comma, the 5 follows, and the
  // second point and the comma are dropped because a number has one decimal symbol: 1,5.
  QTest::keyClicks(d.txtEdit, QStringLiteral(".5.,"));
  EXPECT_EQ(d.txtEdit->text(), QStringLiteral("1,5"));
}

TEST(FrmSexoTalleColor, AceptarComparaElTotalConLaCantidadOriginal) {
  const QString distinta = QString::fromUtf8("La cantidad informada es distinta a la cantidad original. ¿Continuar?");
  // The quantities of rows 1 and 3 are added and compared with the original: 2 + 3 against 5
  // passes, 2 + 2 asks. A total of 0 against 5 gives a notice instead of a question and sets
  // pCantCero, while 0 against 0 is simply equal.
  struct Caso {
    const char* nombre;
    double original;
    const char* q1;
    const char* q2;
    int respuesta;  // 0: nothing asked; else the answer to the question
    const char* segunda;  // the question's second line
    bool aceptado;
    bool cero;
  } casos[] = {
      {"igual: sin pregunta", 5, "2", "3", 0, nullptr, true, false},
      {"0 contra 0: sin pregunta, sin cero", 0, "", "", 0, nullptr, true, false},
      {"5 contra nada: cero", 5, "", "", 0, nullptr, true, true},
      {"distinta, sigue", 5, "2", "2", ui::vbYes, "Cantidad Original : 5 | Cantidad Ingresada : 4", true, false},
      {"distinta, vuelve", 5, "2", "2", ui::vbNo, "Cantidad Original : 5 | Cantidad Ingresada : 4", false, false},
      {"decimales", 2, "1,5", "0,5", 0, nullptr, true, false},
  };
  for (const Caso& c : casos) {
    Sesion s(kModelo);
    FrmSexoTalleColor d;
    carga(d, c.original);
    // The boxes are announced before CmdAceptar_Click, which opens them and waits for the answer.
    // Cases that announce none also check that none appears.
    if (c.cero)
      s.dialogs.expectMsgBox()
          .prompt(QStringLiteral("La cantidad informada es 0. Se ajustaran las cantidades"))
          .title(QStringLiteral("Aviso"))
          .style(ui::vbInformation);
    if (c.respuesta)
      s.dialogs.expectMsgBox()
          .prompt(distinta + QStringLiteral("\r\n") + QLatin1String(c.segunda))
          .title(QStringLiteral("Aviso"))
          .style(ui::vbYesNo + ui::vbInformation)
          .answer(c.respuesta);
    // Row 2 is passed over because it is the suspended variant. The texts carry a decimal comma,
    // so 1,5 and 0,5 must add up to 2 and not be cut to 1 and 0.
    d.MSFlexGrid1.setTextMatrix(1, FrmSexoTalleColor::kColCantidad, QString::fromUtf8(c.q1));
    d.MSFlexGrid1.setTextMatrix(3, FrmSexoTalleColor::kColCantidad, QString::fromUtf8(c.q2));
    d.CmdAceptar_Click();
    EXPECT_EQ(d.pAceptar, c.aceptado) << c.nombre;
    EXPECT_EQ(d.pCantCero, c.cero) << c.nombre;
    // After a No the dialog has not been finished, and its result is still the initial 0.
    EXPECT_EQ(d.result(), c.aceptado ? int(QDialog::Accepted) : 0) << c.nombre;
    // No keeps the quantities.
    EXPECT_EQ(d.MSFlexGrid1.TextMatrix(1, FrmSexoTalleColor::kColCantidad), QString::fromUtf8(c.q1)) << c.nombre;
    // Nothing left over means that the announced box did open; otherwise a missing notice would go
    // unnoticed.
    EXPECT_EQ(s.dialogs.remaining(), 0) << c.nombre;
  }
}

TEST(FrmSexoTalleColor, UnTextoSinConfirmarNoCuentaYCancelarLimpia) {
  Sesion s(kModelo);
  FrmSexoTalleColor d;
  carga(d, 3);
  d.show();
  // Row 1 alone already equals the original 3. If the pending 4 were added the total would be 7
  // and a question would come up, which no expectation covers.
  d.MSFlexGrid1.setTextMatrix(1, FrmSexoTalleColor::kColCantidad, QStringLiteral("3"));
  d.MSFlexGrid1.setRow(3);
  int tecla = '4';
  d.VistaMSFlexGrid1->KeyPress(tecla);
  ASSERT_TRUE(d.txtEdit->isVisible());
  d.CmdAceptar_Click();  // F2 with "4" still in the editor: 3 against 3
  EXPECT_TRUE(d.pAceptar);
  // Accepting does not store the editor's text either: the cell stays empty.
  EXPECT_TRUE(d.MSFlexGrid1.TextMatrix(3, FrmSexoTalleColor::kColCantidad).isEmpty());

  // Set by hand, since the acceptance above left it false; cancelling has to clear it along with
  // pAceptar, or the caller would read a zeroed quantity from a cancelled dialog.
  d.pCantCero = true;
  d.CmdCancelar_Click();
  EXPECT_FALSE(d.pAceptar);
  EXPECT_FALSE(d.pCantCero);
  EXPECT_EQ(d.result(), int(QDialog::Rejected));
}
}  // namespace frmsexotallecolor_test
