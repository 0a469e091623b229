// The detail grids and their cell editors on the real form, shown and active under offscreen,
// with the scripted dialogs failing on any box they did not expect.
#include "support/Texto.h"
#include "voucher/FormFixture.h"
#include "voucher/VoucherFixture.h"
#include "common/Formato.h"
#include "platform/db/SchemaLoader.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Units.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/WidgetRegistry.h"
#include "support/ScriptedDialogs.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/types/Tipos.h"
#include "voucher/reset/Reinicio.h"
#include "voucher/grids/Grillas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace edicion_test {
using testsupport::ScriptedDialogs;
using vouchertest::cfg;
using vouchertest::abreParaEntrada;
using vouchertest::disponeGrillas;
using vouchertest::muestraActivo;
using vouchertest::SesionVentas;
using vouchertest::tipo;

namespace {

// Seed rows the tests count on. One CJ of article 1001 is 12 UN, while 1002 has a coefficient of 0
// and 1003 no row, two ways of having no usable equivalence. FC with letter A has two capacity
// rows, and the tests expect the 10 of ID 1, not the 50 of ID 2. FCCO has no capacity row, so its
// lines are not limited.
QString tipos() {
  return tipo(QStringLiteral("FC"), QStringLiteral("AB"), QStringLiteral("Factura")) +
         tipo(QStringLiteral("FCCO"), QStringLiteral("A"), QStringLiteral("Factura por Cuenta y Orden")) +
         "INSERT INTO V_TA_CAJAS (IdCajas, DESCRIPCION) VALUES ('   1', 'CAJA UNO')\n"
         "INSERT INTO V_TA_TAREAS (IDTAREA, Descripcion, modificavalor) VALUES ('   1', 'MANO DE OBRA', 1)\n"
         "INSERT INTO V_TA_TAREAS (IDTAREA, Descripcion, modificavalor) VALUES ('   2', 'FLETE', 0)\n"
         "INSERT INTO s_ta_equiv (idarticulo, idunidad, idunidad_equiv, Coeficiente) VALUES ('                     1001', 'CJ  ', 'UN  ', 12)\n"
         "INSERT INTO s_ta_equiv (idarticulo, idunidad, idunidad_equiv, Coeficiente) VALUES ('                     1002', 'CJ  ', 'UN  ', 0)\n"
         "INSERT INTO TA_CONFIG_IMP_CPTE (ID, TC, LETRA, CANTLINEAS) VALUES (1, 'FC', 'A', 10)\n"
         "INSERT INTO TA_CONFIG_IMP_CPTE (ID, TC, LETRA, CANTLINEAS) VALUES (2, 'FC', 'A', 50)\n";
}


// The grids with their column binding made to fail.
class GrillasConFalla : public voucher::Grillas {
 public:
  using Grillas::Grillas;
  // 0 lets the binding through; another value is the number of the error to throw.
  long falla = 0;
  // Throws before reaching the base, so a failed call leaves the editor's binding as it was.
  void TextPropiedades(QLineEdit& Caja, int Columna) override {
    if (falla) throw rt::RuntimeError(falla, QStringLiteral("falla de prueba"));
    Grillas::TextPropiedades(Caja, Columna);
  }
};

// The form open for entry and shown; G is the grids' object.
template <class G = voucher::Grillas>
struct FormDe : SesionVentas {
  // The extra rows run after the common ones. The session base is built first, so the database is
  // ready when the form member is created. The checks here are EXPECT because a fatal assertion
  // cannot return from a constructor.
  explicit FormDe(const QString& filas = QString()) : SesionVentas(tipos() + filas) {
    // At 96 dots per inch a pixel is 15 twips (1440 / 96), which fixes the conversions the
    // geometry checks use. The destructor sets it to 0 so that 96 does not carry over into the
    // next test.
    rt::setLogicalDpi(96);
    EXPECT_TRUE(abreParaEntrada(f));
    f.LblTotal->clear();  // the new voucher's zero total out of the way, so that a re-total shows
    f.resize(1024, 768);  // an operator's screen: the article grid shows several lines
    EXPECT_TRUE(muestraActivo(f));
  }
  ~FormDe() { rt::setLogicalDpi(0); }
  ui::FlexGridView& vista() { return *f.VistaMSFlexGrid2; }
  ui::FlexGrid& art() { return f.MSFlexGrid2; }
  // Moves the grid to the cell and asks for its editor. The key goes by reference and is returned
  // as the call left it: 0 when it was consumed, the same value when it was left alone. Without a
  // view the article grid is used.
  int16_t abre(int fila, int col, int16_t key, ui::FlexGridView* v = nullptr) {
    ui::FlexGridView& g = v ? *v : vista();
    g.grid().setRow(fila);
    g.grid().setCol(col);
    f.grillas().MsflexGridEdt(g, *f.EditorDe(g), key);
    return key;
  }
  // Where the editor should lie: the grid's origin plus the offset of its current cell, so the
  // cell must be selected beforehand. Origin and offset are added in twips and converted once,
  // which avoids rounding twice.
  QRect celda(ui::FlexGridView& g) const {
    return QRect(rt::twipsToPixels(g.Left() + g.CellLeft()), rt::twipsToPixels(g.Top() + g.CellTop()),
                 rt::twipsToPixels(g.CellWidth()), rt::twipsToPixels(g.CellHeight()));
  }
  // Declared before the form so that it is destroyed after it, and a box raised while the form
  // closes still finds the script.
  ScriptedDialogs dialogs;
  voucher::FrmMvVentas f;
  // Initialised after f, which it needs, and before the constructor's body runs, so the form is
  // already opened for entry with G in place.
  G& grillas = f.instala<G>();
};
using Form = FormDe<>;

// Error 5 is passed over without a box and the editor still takes the focus. Error 13 is reported:
// Ignore carries on to the focus step, Abort leaves before it.
TEST(MsflexGridEdt, ErroresDeUnPaso) {
  struct Caso {
    long numero;
    int respuesta;  // 0: no dialog
    bool enfocado;
  } casos[] = {{5, 0, true}, {13, ui::vbIgnore, true}, {13, ui::vbAbort, false}};
  for (const Caso& k : casos) {
    // The number times ten plus the answer tells the two cases of error 13 apart.
    SCOPED_TRACE(k.numero * 10 + k.respuesta);
    FormDe<GrillasConFalla> t;
    // Quantity is refused on a line without a code, so the line needs one for the failing step to
    // be reached.
    t.art().setTextMatrix(1, 0, QStringLiteral("1001"));
    // The cell entered and the grid focused first: their events bind the editor too.
    t.art().setCol(8);
    t.vista().setFocus();
    // Set last, so that the events of the two lines above bind the editor without failing.
    t.grillas.falla = k.numero;
    // Ignored, the focus step fails once more: the editor's got-focus binds it again.
    if (k.respuesta)
      t.dialogs.expectMsgBox().promptContains(QStringLiteral("(13) falla de prueba")).title(QStringLiteral("MsflexGridEdt - MsflexGridEdt Aviso al operador!!! ")).answer(k.respuesta).times(k.respuesta == ui::vbIgnore ? 2 : 1);
    t.abre(1, 8, 32);
    EXPECT_TRUE(t.f.txtEdit2->isVisible());  // placed before the failing step
    // Focus is what separates Ignore from Abort here, since the editor is visible in both.
    EXPECT_EQ(QApplication::focusWidget() == t.f.txtEdit2, k.enfocado);
  }
}

// In the quantity cell, a digit, a comma or a parenthesis replaces the text: '7' over "25" leaves
// "7", caret at 1, and the key comes back. Space, Enter and a letter keep "25" with the caret at
// its end, 2, and the key comes back as 0.
TEST(MsflexGridEdt, AbreSobreLaCeldaConSuTextoOLaTeclaEscrita) {
  Form t;
  t.art().setTextMatrix(1, 0, QStringLiteral("1001"));
  t.art().setTextMatrix(1, 8, QStringLiteral("25"));
  struct Caso {
    int16_t tecla;
    const char* texto;
    int caret;
    int16_t vuelve;
  } casos[] = {{32, "25", 2, 0}, {'7', "7", 1, '7'}, {'A', "25", 2, 0}, {13, "25", 2, 0}, {',', ",", 1, ','}, {'(', "(", 1, '('}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.tecla);
    // Closed and emptied before each case, so that text and visibility come from this opening and
    // not from the previous one.
    t.f.txtEdit2->hide();
    t.f.txtEdit2->setText(QString());
    const int16_t vuelve = t.abre(1, 8, k.tecla);
    ui::FlexGridEditor& e = *t.f.txtEdit2;
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(str(e.text()), k.texto);
    EXPECT_EQ(e.cursorPosition(), k.caret);
    EXPECT_EQ(vuelve, k.vuelve);
    EXPECT_EQ(QApplication::focusWidget(), &e);
    EXPECT_EQ(e.geometry(), t.celda(t.vista()));
    EXPECT_EQ(str(e.DataField()), "Cantidad");
    ASSERT_TRUE(t.f.PicCalc->isVisible());
    // QRect's right edge is x + width - 1, so one more pixel puts the marker beside the editor
    // without overlap: an editor at 100 and 60 wide ends at 159 and the marker starts at 160.
    EXPECT_EQ(t.f.PicCalc->geometry().topLeft(), e.geometry().topRight() + QPoint(1, 0));
    EXPECT_EQ(str(t.f.PicCalc->toolTip()), "Este campo permite realizar calculos (EJ: 7+3 * 5 )");
  }
  // The price shows the marker too; the code does not.
  t.f.PicCalc->hide();
  t.abre(1, 16, 32);
  EXPECT_TRUE(t.f.PicCalc->isVisible());
  EXPECT_EQ(str(t.f.txtEdit2->DataField()), "ArtImporte");
  t.f.PicCalc->hide();
  t.abre(1, 0, 32);
  EXPECT_FALSE(t.f.PicCalc->isVisible());
  EXPECT_EQ(str(t.f.txtEdit2->Tag()), "v_ma_articulos");
  EXPECT_EQ(t.f.txtEdit2->MaxLength(), 35);
  EXPECT_TRUE(t.dialogs.asked().empty());
}

// Four reasons to keep a cell closed: its colour, a price that may not be changed, and a line
// without a code. In each the key keeps its value and no box is shown.
TEST(MsflexGridEdt, CeldaRechazadaQuedaCerradaYEnSilencio) {
  Form t;
  t.art().setTextMatrix(1, 0, QStringLiteral("1001"));
  // The line has its code, so this fore colour alone is what closes the quantity cell.
  t.art().setCellForeColor(1, 8, 16777215);
  EXPECT_EQ(t.abre(1, 8, '7'), '7');  // the key comes back unchanged
  EXPECT_FALSE(t.f.txtEdit2->isVisible());
  t.f.estado.PermiteModificarPrecio = false;
  EXPECT_EQ(t.abre(1, 16, 32), 32);
  EXPECT_FALSE(t.f.txtEdit2->isVisible());
  // Allowed again, so that the price cell's refusal below comes from the missing code.
  t.f.estado.PermiteModificarPrecio = true;
  t.art().setTextMatrix(1, 0, QString());
  for (int col : {5, 8, 16}) {
    EXPECT_EQ(t.abre(1, col, 32), 32) << col;  // unit, quantity and price of a line without code
    EXPECT_FALSE(t.f.txtEdit2->isVisible()) << col;
  }
  EXPECT_TRUE(t.dialogs.asked().empty());
}

TEST(MsflexGridEdt, UnaFilaCortadaAbajoDesplazaUnaLinea) {
  Form t;
  // More lines than the view can hold, so that one of them is cut by its lower edge.
  disponeGrillas(t.f, 60);
  ui::FlexGridView& v = t.vista();
  int cortada = 1;
  for (; cortada < t.art().Rows(); ++cortada) {
    // CellTop and CellHeight describe the current cell, so the row has to be selected before it is
    // measured. The first row whose bottom passes the grid's height is the cut one.
    t.art().setRow(cortada);
    if (v.Height() < v.CellTop() + v.CellHeight()) break;
  }
  // The loop ends at Rows() when no row is cut, and then there would be nothing to scroll.
  ASSERT_LT(cortada, t.art().Rows());
  t.art().setTextMatrix(cortada, 0, QStringLiteral("1001"));
  const int tope = t.art().TopRow();
  t.abre(cortada, 8, 32);
  EXPECT_EQ(t.art().TopRow(), tope + 1);
  // The bar counts from 0 and TopRow from the first line under the captions, 1. With tope at 1,
  // the top row becomes 2 and the bar reads 1.
  EXPECT_EQ(v.verticalScrollBar()->value(), tope);
  // A cell in full view does not scroll.
  t.abre(cortada - 3, 8, 32);
  EXPECT_EQ(t.art().TopRow(), tope + 1);
}

TEST(FocoDeCabecera, SeleccionaElTextoYHabilitaLaConsultaSegunSuTabla) {
  // A known condition, so that leaving its box describes it without a message.
  Form t(QStringLiteral("INSERT INTO V_TA_CPRA_VTA (IDCOND_CPRA_VTA, Descripcion) VALUES ('FC', 'CONTADO')\n"));
  QLineEdit* condicion = t.f.CampoCabecera(QStringLiteral("IDCOND_CPRA_VTA"));
  QLineEdit* nombre = t.f.CampoCabecera(QStringLiteral("Nombre"));
  ASSERT_TRUE(condicion && nombre);
  // Shown on purpose, so that its hiding when a header box takes the focus can be seen.
  t.f.PctBLKG->show();
  // The trailing blanks stand for a padded code; the selection must cover "FC" without them.
  condicion->setText(QStringLiteral("FC  "));
  condicion->setFocus();
  EXPECT_EQ(str(condicion->selectedText()), "FC");
  EXPECT_EQ(condicion->selectionStart(), 0);
  EXPECT_TRUE(t.f.UtilKit1->PermiteConsulta());
  EXPECT_EQ(t.f.estado.mIndiceCampo, 14);
  EXPECT_EQ(t.f.estado.mCampoActivo, condicion);
  EXPECT_FALSE(t.f.PctBLKG->isVisible());
  EXPECT_NE(condicion->palette().color(QPalette::Base), QColor(Qt::white));
  nombre->setText(QStringLiteral("Juan"));
  // Moving the focus here also runs the leaving of the condition's box. The name has no table to
  // consult, so the lookup that box had enabled is turned off again.
  nombre->setFocus();
  EXPECT_FALSE(t.f.UtilKit1->PermiteConsulta());
  EXPECT_EQ(t.f.estado.mIndiceCampo, 18);
  EXPECT_EQ(str(nombre->selectedText()), "Juan");
}

// Column 5 marks a generated line. With it empty, the 150 in the editor goes to the grid on
// leaving; with "7" the amount cell stays empty.
TEST(FocoDeOtrosConceptos, AlSalirDevuelveElTextoSalvoEnUnaLineaGenerada) {
  for (const char* marca : {"", "7"}) {
    SCOPED_TRACE(marca);
    Form t;
    ui::FlexGrid& g = t.f.MSFlexGrid3;
    g.setTextMatrix(1, 0, QStringLiteral("Flete"));
    g.setTextMatrix(1, 5, QLatin1String(marca));
    // The amount column must be current before the editor takes the focus, because that is when it
    // is bound to OCImporteSinIva.
    g.setCol(1);
    t.f.txtEdit3->show();
    t.f.txtEdit3->setText(QStringLiteral("150"));
    t.f.txtEdit3->setFocus();
    EXPECT_EQ(t.f.estado.mCampoActivo, t.f.txtEdit3);
    EXPECT_EQ(str(t.f.txtEdit3->DataField()), "OCImporteSinIva");
    // Any other widget would do: losing the focus is what writes the text back and restores the
    // white background.
    t.f.CmbTC->setFocus();
    EXPECT_EQ(str(g.TextMatrix(1, 1)), *marca ? "" : "150");
    EXPECT_EQ(t.f.txtEdit3->palette().color(QPalette::Base), QColor(Qt::white));
  }
}

TEST(EditKeyCode, EnterCierraElEditorMueveYRetotaliza) {
  Form t;
  // The third tab holds this grid, and an editor on a hidden page would not be visible.
  t.f.SSTab1->setCurrentIndex(2);
  ui::FlexGrid& g = t.f.MSFlexGrid3;
  g.setTextMatrix(1, 0, QStringLiteral("Flete"));
  // The opening key becomes the editor's first character, so the two zeros typed next make 100.
  t.abre(1, 1, '1', t.f.VistaMSFlexGrid3);
  EXPECT_EQ(t.f.txtEdit3->geometry(), t.celda(*t.f.VistaMSFlexGrid3));
  QTest::keyClicks(t.f.txtEdit3, QStringLiteral("00"));
  t.f.grillas().EditKeyCode(*t.f.VistaMSFlexGrid3, *t.f.txtEdit3, 13, 0);
  EXPECT_FALSE(t.f.txtEdit3->isVisible());
  EXPECT_EQ(str(g.TextMatrix(1, 1)), "100");
  // Enter on the last line's amount adds a line, 2 rows to 3, and goes to its first column.
  EXPECT_EQ(g.Rows(), 3);
  EXPECT_EQ(g.Row(), 2);
  EXPECT_EQ(g.Col(), 0);
  // The fixture emptied this label, so any text in it proves that the voucher was re-totalled.
  EXPECT_FALSE(t.f.LblTotal->text().isEmpty());
  // Panels count from 1, so Count() is the last one; the label repeats its amount with two
  // decimals.
  EXPECT_EQ(t.f.LblTotal->text(), common::FmtMoneda(t.f.StatB.Text(t.f.StatB.Count()), 2, true));
  EXPECT_TRUE(t.dialogs.asked().empty());
}

TEST(EditKeyCode, SinEdicionDeLoCargadoNadaSeMueve) {
  Form t;
  t.f.estado.ModificaArtLuegoDeCargado = false;
  // Enter, up and down.
  for (int key : {13, 38, 40}) {
    // Back to the same cell on each turn, so that a move by one key cannot hide or undo a move by
    // another.
    t.art().setRow(1);
    t.art().setCol(0);
    t.f.grillas().EditKeyCode(t.vista(), *t.f.txtEdit2, key, 0);
    EXPECT_EQ(t.art().Row(), 1);
    EXPECT_EQ(t.art().Col(), 0);
    EXPECT_EQ(t.art().Rows(), 2);
  }
  EXPECT_TRUE(t.f.LblTotal->text().isEmpty());
}

TEST(EditKeyCode, ArribaEnLaPrimeraLineaNoRetotaliza) {
  Form t;
  t.f.grillas().EditKeyCode(t.vista(), *t.f.txtEdit2, 38, 0);
  EXPECT_EQ(t.art().Row(), 1);
  EXPECT_TRUE(t.f.LblTotal->text().isEmpty());
}

// The printed capacity of 10 lets the tenth line in and refuses the eleventh. The third case has
// as many lines but its type has no capacity row, so the eleventh is added.
TEST(EditKeyCode, LimiteDeLineasDelComprobante) {
  struct Caso {
    const char* tipo;
    int usadas;
    bool agrega;
  } casos[] = {{"Factura", 9, true}, {"Factura", 10, false}, {"Factura por Cuenta y Orden", 10, true}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.tipo) + " " + std::to_string(k.usadas));
    Form t;
    // Both descriptions start with "Factura", so the short text finds the first of them in the
    // list, which has to be the plain invoice.
    const int i = t.f.CmbTC->findText(QLatin1String(k.tipo), Qt::MatchStartsWith);
    ASSERT_GE(i, 0);
    t.f.tipos().SeleccionaTC(i);
    // The capacity is looked up by type and letter, so both are in place before Enter is pressed.
    t.f.CampoCabecera(QStringLiteral("LETRA"))->setText(QStringLiteral("A"));
    disponeGrillas(t.f, k.usadas);
    for (int r = 1; r <= k.usadas; ++r) t.art().setTextMatrix(r, 0, QStringLiteral("1001"));
    t.art().setRow(k.usadas);
    // Enter on the price of the last line is what asks for a new one.
    t.art().setCol(16);
    t.f.grillas().EditKeyCode(t.vista(), *t.f.txtEdit2, 13, 0);
    // Rows counts the captions too: 9 used lines are 10 rows and become 11, while 10 used lines
    // stay at 11 when refused.
    EXPECT_EQ(t.art().Rows(), k.usadas + 1 + (k.agrega ? 1 : 0));
    EXPECT_EQ(t.art().Row(), k.agrega ? k.usadas + 1 : k.usadas);
    EXPECT_EQ(t.f.LblTotal->text().isEmpty(), !k.agrega);  // a refused line re-totals nothing
  }
}

// The capacity is read once per voucher for its type and letter: a change of the table shows
// in the next voucher; another letter reads its own.
TEST(EditKeyCode, LaCapacidadSeLeeUnaVezPorComprobanteTipoYLetra) {
  Form t;
  const int i = t.f.CmbTC->findText(QStringLiteral("Factura"), Qt::MatchStartsWith);
  ASSERT_GE(i, 0);
  // Fills the given number of lines, presses Enter on the last one's price and tells whether a
  // line was added. Laying the grid out again does not start another voucher, so a capacity
  // already read survives between calls.
  auto enterAlFinal = [&](const char* letra, int usadas) {
    t.f.CampoCabecera(QStringLiteral("LETRA"))->setText(QLatin1String(letra));
    disponeGrillas(t.f, usadas);
    for (int r = 1; r <= usadas; ++r) t.art().setTextMatrix(r, 0, QStringLiteral("1001"));
    t.art().setRow(usadas);
    t.art().setCol(16);
    t.f.grillas().EditKeyCode(t.vista(), *t.f.txtEdit2, 13, 0);
    return t.art().Rows() == usadas + 2;  // a line added
  };
  t.f.tipos().SeleccionaTC(i);
  // This first call reads the 10 and keeps it for the voucher.
  EXPECT_TRUE(enterAlFinal("A", 9));
  t.ejecuta(QStringLiteral("UPDATE TA_CONFIG_IMP_CPTE SET CANTLINEAS = 20 WHERE ID = 1"));
  EXPECT_FALSE(enterAlFinal("A", 10));  // still the 10 read for this voucher
  EXPECT_TRUE(enterAlFinal("B", 10));   // no row for B: no limit
  // Starting the voucher afresh drops the kept capacity; the detail is then switched on again
  // before lines are entered.
  t.f.reinicio().inicializa();
  t.f.tipos().DetalleOn(true);
  EXPECT_TRUE(enterAlFinal("A", 10));  // the next voucher reads 20
  EXPECT_FALSE(enterAlFinal("A", 20));
  EXPECT_TRUE(t.dialogs.asked().empty());
}

// A read of the capacity that fails and is ignored lets that line in but is not kept: the next
// line reads again and the limit holds.
TEST(EditKeyCode, UnaLecturaFallidaDeLaCapacidadNoSeGuarda) {
  Form t;
  const int i = t.f.CmbTC->findText(QStringLiteral("Factura"), Qt::MatchStartsWith);
  ASSERT_GE(i, 0);
  t.f.tipos().SeleccionaTC(i);
  auto enterAlFinal = [&](int usadas) {
    t.f.CampoCabecera(QStringLiteral("LETRA"))->setText(QStringLiteral("A"));
    disponeGrillas(t.f, usadas);
    for (int r = 1; r <= usadas; ++r) t.art().setTextMatrix(r, 0, QStringLiteral("1001"));
    t.art().setRow(usadas);
    t.art().setCol(16);
    t.f.grillas().EditKeyCode(t.vista(), *t.f.txtEdit2, 13, 0);
    return t.art().Rows() == usadas + 2;
  };
  // With the table gone, the next read of the capacity fails.
  t.ejecuta(QStringLiteral("DROP TABLE TA_CONFIG_IMP_CPTE"));
  t.dialogs.allowUnasked();
  // Ignore lets the entry continue after each failure. Since unasked boxes are allowed, 8 is an
  // upper bound and not a count the test checks.
  t.dialogs.expectMsgBox().answer(ui::vbIgnore).times(8);
  // Called for its failed read; the check that matters comes after the table is back.
  enterAlFinal(9);
  EXPECT_FALSE(t.dialogs.asked().empty());  // the failure was reported
  t.ejecuta(QStringLiteral("CREATE TABLE TA_CONFIG_IMP_CPTE (ID int NOT NULL PRIMARY KEY, TC varchar(4) NOT NULL, "
                           "LETRA varchar(1) NULL, USUARIO varchar(100) NULL, CANTLINEAS int NULL)"));
  t.ejecuta(QStringLiteral("INSERT INTO TA_CONFIG_IMP_CPTE (ID, TC, LETRA, CANTLINEAS) VALUES (1, 'FC', 'A', 10)"));
  // Voucher, type and letter are the same as in the failed read, so a result kept from it would
  // let the eleventh line in.
  EXPECT_FALSE(enterAlFinal(10));  // read again: 10 lines allowed, no 11th
}

// The direction of the units decides the operation: 3 CJ give 3 x 12 = 36 UN, and 36 UN give 36 /
// 12 = 3 CJ. A missing row or a coefficient of 0 counts as 1, so the quantity passes unchanged,
// and an empty quantity gives 0. Results use the decimal comma.
TEST(ObtieneCoeficienteEquivalencia, PorLaTablaDeEquivalencias) {
  struct Caso {
    const char* articulo;
    const char* ud;
    const char* udEquiv;
    const char* cantidad;
    const char* equivalente;
    double coeficiente;
  } casos[] = {
      {"1001", "CJ", "UN", "3", "36", 12},
      {"1001", "UN", "CJ", "36", "3", 12},
      {"1001", "UN", "CJ", "10", "0,833333333333333", 12},
      {"1001", "CJ", "UN", "2,5", "30", 12},
      {"1003", "CJ", "UN", "4", "4", 1},
      {"1002", "CJ", "UN", "4", "4", 1},
      {"1001", "CJ", "UN", "", "0", 12},
  };
  Form t;
  t.f.estado.ConfirmaUDEquiv = true;
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.ud) + " " + k.cantidad);
    t.art().setTextMatrix(1, 0, QLatin1String(k.articulo));
    t.art().setTextMatrix(1, 5, QLatin1String(k.ud));
    t.art().setTextMatrix(1, 10, QLatin1String(k.udEquiv));
    t.art().setTextMatrix(1, 8, QLatin1String(k.cantidad));
    t.art().setRow(1);
    t.f.grillas().ObtieneCoeficienteEquivalencia();
    EXPECT_EQ(str(t.art().TextMatrix(1, 11)), k.equivalente);
    // The coefficient is the table's 12 in both directions; it is not inverted for UN to CJ.
    EXPECT_DOUBLE_EQ(t.f.estado.CoefEquivalencia.toDouble(), k.coeficiente);
  }
  // Without equivalences nothing changes.
  t.f.estado.ConfirmaUDEquiv = false;
  // The 7 and the "x" are marks: either one changing would show that the call wrote something
  // while equivalences were off.
  t.f.estado.CoefEquivalencia = rt::Money::fromDouble(7);
  t.art().setTextMatrix(1, 11, QStringLiteral("x"));
  t.f.grillas().ObtieneCoeficienteEquivalencia();
  EXPECT_EQ(str(t.art().TextMatrix(1, 11)), "x");
  EXPECT_DOUBLE_EQ(t.f.estado.CoefEquivalencia.toDouble(), 7);
  EXPECT_TRUE(t.dialogs.asked().empty());
}

TEST(ObtieneCoeficienteEquivalencia, UnCodigoConApostrofoLlegaComoValor) {
  // The apostrophes are doubled here because this is SQL text. The cells below hold them single,
  // and the lookup must find the row without the quote ending its statement: 2 x 6 = 12.
  Form t("INSERT INTO s_ta_equiv (idarticulo, idunidad, idunidad_equiv, Coeficiente) VALUES ('O''NEIL', 'CJ  ', 'UN''', 6)\n");
  t.f.estado.ConfirmaUDEquiv = true;
  t.art().setTextMatrix(1, 0, QStringLiteral("O'NEIL"));
  t.art().setTextMatrix(1, 5, QStringLiteral("CJ"));
  t.art().setTextMatrix(1, 10, QStringLiteral("UN'"));
  t.art().setTextMatrix(1, 8, QStringLiteral("2"));
  t.f.grillas().ObtieneCoeficienteEquivalencia();
  EXPECT_EQ(str(t.art().TextMatrix(1, 11)), "12");
  EXPECT_TRUE(t.dialogs.asked().empty());
}

// The demo database: the form shown, line 1's code opened, and Enter walking the line.
TEST(DemoGrillas, EnterRecorreCodigoCantidadPrecioYAbreLaLinea2) {
  vouchertest::SesionDemo demo;
  rt::setLogicalDpi(96);
  {
    // The inner block destroys the form and its dialogs before the resolution and the session are
    // reset below it.
    ScriptedDialogs dialogs;
    voucher::FrmMvVentas f;
    ASSERT_TRUE(abreParaEntrada(f));
    ASSERT_TRUE(muestraActivo(f));
    ui::FlexGridView& v = *f.VistaMSFlexGrid2;
    ui::FlexGrid& g = f.MSFlexGrid2;
    int16_t key = 32;
    f.grillas().MsflexGridEdt(v, *f.txtEdit2, key);
    ASSERT_TRUE(f.txtEdit2->isVisible());
    EXPECT_EQ(f.txtEdit2->geometry(), QRect(rt::twipsToPixels(v.Left() + v.CellLeft()), rt::twipsToPixels(v.Top() + v.CellTop()),
                                            rt::twipsToPixels(v.CellWidth()), rt::twipsToPixels(v.CellHeight())));
    QTest::keyClicks(f.txtEdit2, QStringLiteral("1001"));
    std::vector<int> cols;
    for (int i = 0; i < 3; ++i) {
      f.grillas().EditKeyCode(v, *f.txtEdit2, 13, 0);
      cols.push_back(g.Row() * 100 + g.Col());
      if (i == 0) {
        // Done after the first Enter, which has just accepted the article. With the price empty,
        // the 2 units add nothing and the total expected below is zero.
        g.setTextMatrix(1, 16, QString());  // no price yet
        g.setTextMatrix(1, 8, QStringLiteral("2"));
      }
    }
    EXPECT_EQ(str(g.TextMatrix(1, 0)), "1001");
    EXPECT_EQ(cols, (std::vector<int>{108, 116, 200}));
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_FALSE(f.LblTotal->text().isEmpty());
    EXPECT_EQ(f.LblTotal->text(), common::FmtMoneda(QStringLiteral("0"), 2, true));
    EXPECT_TRUE(dialogs.asked().empty());
  }
  rt::setLogicalDpi(0);
  // The session is shared by the whole program, so it is cleared for the tests that follow.
  data::Session::reset();
}

}  // namespace
}  // namespace edicion_test
