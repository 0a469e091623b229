// The packages pop-up's confirmation and the cell editors' remaining events on the shown form
// under offscreen, with a recording field validation: packages and quantity into the line, the
// unit kept, one validation however the quantity is confirmed; the type-ahead search in barcode
// mode; the last-sales list and its pick; the article search's kind; article presence.
#include "voucher/VoucherFixture.h"

#include "common/LineRecord.h"
#include "platform/helper/ClsArchivoIni.h"
#include "platform/runtime/Value.h"
#include "platform/ui/CodeSearchPopup.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/WidgetRegistry.h"
#include "data/DB_Dll.h"
#include "support/ScriptedDialogs.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/grids/Grillas.h"
#include "voucher/header/Cabecera.h"
#include "voucher/reset/ConfigCpte.h"
#include "voucher/validation/Validacion.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace bultoseditores_test {
using vouchertest::SesionVentas;

namespace {

namespace col = common::ColArticulo;

// Records "box=text@row,col"; the quantity written into column 8; a quantity "0" refused and
// the line's unit emptied by it (as a rule that blanks a refused line would).
class ValidacionCeldas : public voucher::Validacion {
 public:
  using Validacion::Validacion;
  // In order of arrival, so the tests can check how many validations ran as well as which box,
  // text and cell each one saw.
  QStringList validados;
  // The call is recorded before it is judged, so a refused value counts as a validation too. The
  // result is the opposite of the error flag, as the callers may look at either.
  bool CampoValida(QLineEdit& Control) override {
    ui::FlexGrid& g = form.MSFlexGrid2;
    validados << QStringLiteral("%1=%2@%3,%4").arg(Control.objectName(), Control.text()).arg(g.Row()).arg(g.Col());
    // Cleared on each call, so that an earlier refusal does not spoil a later accepted value.
    estado.mErrorValidacion = false;
    if (ui::DataField(&Control) == QLatin1String("Cantidad")) {
      if (Control.text().trimmed() == QLatin1String("0")) {
        // Emptying the unit gives the caller something to repair: the test of the refused quantity
        // expects "KG" back in this cell.
        g.setTextMatrix(g.Row(), col::UD, QString());
        estado.mErrorValidacion = true;
      } else {
        g.setTextMatrix(g.Row(), col::Cant, Control.text());
      }
    }
    return !estado.mErrorValidacion;
  }
};

struct Celdas : SesionVentas {
  // An article line ready for the pop-up, on a form that is really shown. The grids are replaced
  // with blank ones of a known size, and the article grid is wide enough for the packages column,
  // number 65.
  Celdas() {
    form.MSFlexGrid1 = ui::FlexGrid(2, 40);
    form.MSFlexGrid2 = ui::FlexGrid(3, 117);
    form.MSFlexGrid3 = ui::FlexGrid(2, 10);
    form.estado.CondicionIVAEmpresa = QStringLiteral("1");
    form.show();
    form.activateWindow();
    // Focus moves reach the boxes only in an active window, and much of what is tested hangs on
    // them. The result is kept and not asserted here because gtest's ASSERT macros cannot be used
    // in a constructor; the tests that need it assert it first.
    activa = QTest::qWaitForWindowActive(&form);
    form.SSTab1->setCurrentIndex(1);
    ui::FlexGrid& g = form.MSFlexGrid2;
    g.setTextMatrix(1, col::IdArticulo, QStringLiteral("4001"));
    // The unit that has to survive a refused quantity.
    g.setTextMatrix(1, col::UD, QStringLiteral("KG"));
    g.setTextMatrix(1, col::UMCB4, QStringLiteral("BOLS"));
    g.setRow(1);
    g.setCol(col::Cant);
  }
  // Pending events are processed so that the frame is shown and the focus has settled before a
  // test types.
  void abre() {
    form.grillas().PideBLKG();
    QApplication::processEvents();
  }
  QString celda(int c) { return form.MSFlexGrid2.TextMatrix(1, c); }
  // The frame's boxes go by index: 0 takes the packages and 1 the quantity. The same numbers are
  // passed to campovalida3.
  QLineEdit* bultos() { return form.txtBlKG[0]; }
  QLineEdit* kilos() { return form.txtBlKG[1]; }

  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas form;
  // Declared after the form because it is installed in it; the reference lets the tests read what
  // was recorded.
  ValidacionCeldas& validacion = form.instala<ValidacionCeldas>();
  bool activa = false;
};

std::string s(const QString& t) { return t.toStdString(); }
// Joined with semicolons, so an empty string means that nothing was validated and a text without a
// semicolon means a single validation.
std::string s(const QStringList& l) { return l.join(QLatin1Char(';')).toStdString(); }

// Packages are just a note on the line: Enter stores them and moves on to the quantity. The frame
// stays open and no validation runs, since the quantity is still to come.
TEST(Bultos, EnterEnBultosEscribeLaColumna65YNoValida) {
  Celdas c;
  ASSERT_TRUE(c.activa);
  c.abre();
  ASSERT_TRUE(c.form.PctBLKG->isVisible());
  EXPECT_TRUE(c.bultos()->hasFocus());
  c.bultos()->clear();
  QTest::keyClicks(c.bultos(), "3");
  QTest::keyClick(c.bultos(), Qt::Key_Return);
  EXPECT_EQ(s(c.celda(col::CANT_BL)), "3");
  EXPECT_TRUE(c.kilos()->hasFocus());
  EXPECT_TRUE(c.form.PctBLKG->isVisible());
  EXPECT_EQ(s(c.validacion.validados), "");
  EXPECT_FALSE(c.form.estado.AceptandoBultos);
}

// Whichever way the quantity is confirmed, the result must be the same. Closing the frame also
// moves the focus, so a confirmation could easily run twice; the single recorded entry guards
// against that.
TEST(Bultos, LaCantidadSeEscribeSeValidaUnaVezYCierraElMarco) {
  struct Caso {
    const char* nombre;
    std::function<void(Celdas&)> confirma;
  };
  const Caso casos[] = {
      {"Enter y luego salir",
       [](Celdas& c) {
         // Enter has already confirmed and closed the frame, so the focus move after it must find
         // nothing left to do.
         QTest::keyClick(c.kilos(), Qt::Key_Return);
         c.form.TxtAux1->setFocus();  // leaving afterwards confirms nothing more
       }},
      {"salir de la caja", [](Celdas& c) { c.form.VistaMSFlexGrid2->setFocus(); }},
      {"el boton ok", [](Celdas& c) { QTest::mouseClick(c.form.CMDOK, Qt::LeftButton); }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Celdas c;
    ASSERT_TRUE(c.activa);
    c.abre();
    // The box needs the focus first; otherwise moving to the grid would not count as leaving it.
    c.kilos()->setFocus();
    c.kilos()->setText(QStringLiteral("12,5"));
    caso.confirma(c);
    QApplication::processEvents();
    EXPECT_FALSE(c.form.PctBLKG->isVisible());
    EXPECT_EQ(s(c.celda(col::Cant)), "12,5");
    // The equivalent quantity receives the same figure as the quantity itself.
    EXPECT_EQ(s(c.celda(col::CantEquiv)), "12,5");
    // The validation goes through the article editor, txtEdit2, and not through the frame's own
    // box, so the usual rules for a typed quantity apply.
    EXPECT_EQ(s(c.validacion.validados), "txtEdit2=12,5@1,8");
    EXPECT_FALSE(c.form.estado.AceptandoBultos);
  }
}

TEST(Bultos, UnaUnidadVaciadaRecuperaLaSuyaYRevalidarNoCambiaNada) {
  Celdas c;
  ASSERT_TRUE(c.activa);
  c.abre();
  // "0" is the value the recording validation refuses, emptying the unit as it does so. The
  // handler must put "KG" back and close the frame even though the quantity was not accepted.
  c.kilos()->setText(QStringLiteral("0"));
  c.form.grillas().campovalida3(1);
  EXPECT_EQ(s(c.celda(col::UD)), "KG");
  EXPECT_FALSE(c.form.PctBLKG->isVisible());

  // While the voucher is validated again, the frame's handlers change nothing.
  c.abre();
  // With the flag up, the 9 must not reach the packages cell nor the quantity be validated. The
  // one entry expected below is that of the refused "0".
  c.form.estado.mRevalidando = true;
  c.bultos()->setText(QStringLiteral("9"));
  c.form.grillas().campovalida3(0);
  c.form.grillas().campovalida3(1);
  c.form.estado.mRevalidando = false;
  EXPECT_EQ(s(c.celda(col::CANT_BL)), "");
  EXPECT_EQ(c.validacion.validados.size(), 1);
}

// ---- The editors ----

TEST(Editores, CodBarraDetieneLaBusquedaDeArticulosNoLaDeTareas) {
  Celdas c;
  ASSERT_TRUE(c.activa);
  c.form.ChkCodigoBarra->setChecked(true);
  // A mark to recognise: if it is still there after the key, no search was started.
  c.form.BusquedaCodigo2->TextoBusqueda = QStringLiteral("antes");
  c.form.txtEdit2->setText(QStringLiteral("10"));
  // The handlers take the key by reference, so a variable is needed and not a literal.
  int k = 'A';
  c.form.grillas().TxtEdit2_KeyUp(k, 0);
  EXPECT_EQ(s(c.form.BusquedaCodigo2->TextoBusqueda), "antes");
  // Both editors share this search pop-up, but barcode mode holds back the article editor alone;
  // the task editor's text gets through.
  c.form.TxtEdit->setText(QStringLiteral("MA"));
  c.form.grillas().txtEdit_KeyUp(k, 0);
  EXPECT_EQ(s(c.form.BusquedaCodigo2->TextoBusqueda), "MA");
  // Without "Cod.Barra" the article editor searches, with the voucher's list.
  c.form.ChkCodigoBarra->setChecked(false);
  if (QLineEdit* lista = c.form.CampoCabecera(QStringLiteral("IDLISTA"))) lista->setText(QStringLiteral("3"));
  c.form.grillas().TxtEdit2_KeyUp(k, 0);
  EXPECT_EQ(s(c.form.BusquedaCodigo2->TextoBusqueda), "10");
  EXPECT_EQ(s(c.form.BusquedaCodigo2->ListaPrecios), "3");
}

// One sale of article 4001: 2 KG at 1234.5. The article code and the unit are padded with spaces,
// as the tables store them.
const char kVentas[] =
    "INSERT INTO V_MV_Cpte (TC, IDCOMPROBANTE, FECHA, CUENTA, NOMBRE) VALUES ('FC', '000100000007A', '2024-03-05', 'C0001', "
    "'Juan')\n"
    "INSERT INTO V_MV_CpteInsumos (TC, IDCOMPROBANTE, IDARTICULO, IDUNIDAD, CANTIDAD, IMPORTE_S_IVA, AlicIVA) VALUES ('FC', "
    "'000100000007A', '                     4001', 'KG  ', 2, 1234.5, 21)\n";

TEST(Editores, ListaDeUltimasVentasYSuEleccion) {
  Celdas c;
  ASSERT_TRUE(c.activa);
  c.ejecuta(QString::fromLatin1(kVentas));
  // The recordset as the grid's leave reads it, in its field order.
  data::DB_Dll& base = data::gDB();
  QString sql = QStringLiteral(
      "SELECT a.TC, a.IDCOMPROBANTE, a.FECHA, a.CUENTA, a.NOMBRE as RAZON_SOCIAL, b.IDUNIDAD, b.CANTIDAD, b.IMPORTE_S_IVA, "
      "b.AlicIVA FROM V_MV_Cpte a INNER JOIN V_MV_CpteInsumos b ON a.TC = b.TC AND a.IDCOMPROBANTE = b.IDCOMPROBANTE");
  // Opened before the editor's text changes, because the list is filled from this recordset at
  // that moment.
  base.AbrirRecordset(sql, c.form.LrcsUltimosPrecios);
  // The list needs this box checked and the price column current; the change of text in the editor
  // is what fills it.
  c.form.ChkUltimosDiez->setChecked(true);
  c.form.MSFlexGrid2.setCol(col::Importe);
  c.form.txtEdit2->show();
  c.form.txtEdit2->setText(QStringLiteral("1"));
  // The heading takes up row 0, so one sale makes two rows.
  ASSERT_EQ(c.form.List3->count(), 2);
  const QString b15(15, QLatin1Char(' '));
  EXPECT_EQ(s(c.form.List3->item(0)->text()), s(QStringLiteral("Fecha") + b15 + QStringLiteral("TC IdComprobante") + b15 +
                                                 QStringLiteral("Cantidad\tImporte S/IVA")));
  // Besides the visible columns, the row carries the price again after 500 spaces. The visible
  // part is 76 characters long, so the copy starts at position 576, and reading from 400 on meets
  // just spaces and the price. Changing the widths or the padding must keep the copy beyond 400
  // and the visible text before it.
  const QString linea = c.form.List3->item(1)->text();
  const QString visible = QStringLiteral("05/03/2024") + QString(6, QLatin1Char(' ')) + QStringLiteral("FC 000100000007A") +
                          QString(18, QLatin1Char(' ')) + QStringLiteral("2") + QString(19, QLatin1Char(' ')) +
                          QStringLiteral("1234,5");
  EXPECT_EQ(s(linea), s(visible + QString(500, QLatin1Char(' ')) + QStringLiteral("1234,5")));
  EXPECT_TRUE(c.form.List3->isVisible());

  // Enter in the list takes the price from character 400 on and validates it.
  c.form.List3->setCurrentRow(1);
  c.form.List3->setFocus();
  QTest::keyClick(c.form.List3, Qt::Key_Return);
  EXPECT_EQ(s(c.form.txtEdit2->text()), "1234,5");
  EXPECT_FALSE(c.form.List3->isVisible());
  EXPECT_EQ(s(c.validacion.validados.last()), "txtEdit2=1234,5@1,16");

  // Typing in another column hides and empties the list.
  c.form.txtEdit2->setText(QStringLiteral("2"));
  ASSERT_TRUE(c.form.List3->isVisible());
  // Changing the column is not what hides the list; the check comes after the next change of text.
  c.form.MSFlexGrid2.setCol(col::Cant);
  c.form.txtEdit2->setText(QStringLiteral("3"));
  EXPECT_FALSE(c.form.List3->isVisible());
  EXPECT_EQ(c.form.List3->count(), 0);
}

TEST(Editores, ElValidateDelEditorValidaSinCancelarYNoDosVeces) {
  Celdas c;
  ASSERT_TRUE(c.activa);
  c.form.MSFlexGrid2.setCol(col::Descripcion);
  c.form.txtEdit2->show();
  c.form.txtEdit2->setFocus();
  c.form.txtEdit2->setText(QStringLiteral("nuevo"));
  // Starts as true so that a false afterwards proves that the handler wrote it: a validation never
  // keeps the operator in this box.
  bool cancel = true;
  // The handler is called directly, so the reason for leaving is supplied by hand, as a mouse
  // click would give it.
  c.form.estado.RazonSalidaEditorArticulo = Qt::MouseFocusReason;
  c.form.grillas().TxtEdit2_Validate(cancel);
  EXPECT_FALSE(cancel);
  EXPECT_EQ(s(c.validacion.validados), "txtEdit2=nuevo@1,1");
  // Validated by its keys already: leaving it validates nothing more.
  c.form.txtEdit2->setCausesValidation(false);
  c.form.grillas().TxtEdit2_Validate(cancel);
  c.form.txtEdit2->setCausesValidation(true);
  // Nor while the voucher is validated again.
  c.form.estado.mRevalidando = true;
  c.form.grillas().TxtEdit2_Validate(cancel);
  c.form.estado.mRevalidando = false;
  EXPECT_EQ(c.validacion.validados.size(), 1);
  // The form's own focus moves do not run it; the operator's Tab to a header box does.
  c.form.CampoCabecera(QStringLiteral("CUENTA"))->setFocus(Qt::OtherFocusReason);
  EXPECT_EQ(c.validacion.validados.size(), 1);
  // The focus has to be back in the editor, or the Tab move would not leave it and there would be
  // nothing to validate.
  c.form.txtEdit2->setFocus();
  c.form.CampoCabecera(QStringLiteral("CUENTA"))->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(c.validacion.validados.size(), 2);
}

TEST(Editores, ElTipoDeConsultaPoneTagTooltipYLoGuarda) {
  Celdas c;
  ASSERT_TRUE(c.activa);
  const QList<QAction*> items = c.form.MnuTipoConsulta->actions();
  // An ASSERT, since the lines below index the list up to 4.
  ASSERT_EQ(items.size(), 5);
  EXPECT_EQ(s(items[1]->text()), "Selección Multiple de Artículos");
  EXPECT_EQ(s(items[3]->text()), "Búsqueda con Agrupación (Según Articulos)");
  EXPECT_EQ(s(items[4]->text()), "Búsqueda c/Visualización de marcas");
  struct Caso {
    // Numbered from 1, as the menu handler counts them; the list of actions starts at 0, hence the
    // subtraction when triggering.
    int item;
    const char* tag;
    const char* tip;
  };
  const Caso casos[] = {{1, "NM", "Consulta de Artículos Standard"},
                        {2, "MP", "Selección Multiple de Articulos"},
                        {3, "NA", "Búsqueda con Agrupación"},
                        {4, "NAA", "Búsqueda con Agrupación Maestro de Articulos"},
                        {5, "CT", "Consulta de Articulos con Marca"}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.tag);
    items[k.item - 1]->trigger();
    EXPECT_EQ(s(ui::Tag(c.form.TBarTipoConsulta)), k.tag);
    EXPECT_EQ(s(c.form.TBarTipoConsulta->toolTip()), k.tip);
    // Read back from the settings file, which shows that the choice was saved and not just put on
    // the button.
    EXPECT_EQ(s(voucher::LeeIniTipoConsulta()), k.tag);
  }
  // Item 2 is what the next new voucher starts with.
  items[1]->trigger();
  // The Tag is set to something else first, so the "MP" expected afterwards can come only from the
  // file.
  ui::setTag(c.form.TBarTipoConsulta, QStringLiteral("NM"));
  ui::setTag(c.form.TBarTipoConsulta, voucher::LeeIniTipoConsulta());
  EXPECT_EQ(s(ui::Tag(c.form.TBarTipoConsulta)), "MP");
  // Another item changes nothing but writes the Tag again.
  c.form.grillas().TBarTipoConsulta_ButtonMenuClick(9);
  EXPECT_EQ(s(ui::Tag(c.form.TBarTipoConsulta)), "MP");
}

// No window activity is required here: the grid's contents are enough and no focus is moved.
TEST(Editores, HayArticulosNoMiraLaFilaDeTitulos) {
  Celdas c;
  ui::FlexGrid& g = c.form.MSFlexGrid2;
  // A new grid also drops the fixture's article 4001, which would make the first answer true.
  g = ui::FlexGrid(3, 117);
  g.setTextMatrix(0, col::IdArticulo, QStringLiteral("Código"));
  EXPECT_FALSE(c.form.cabecera().HayArticulos());
  // Row 1 stays empty, so the search must go on past a blank line to find the article in row 2.
  // Spaces alone, as tried next, do not count as a code.
  g.setTextMatrix(2, col::IdArticulo, QStringLiteral(" 1001 "));
  EXPECT_TRUE(c.form.cabecera().HayArticulos());
  g.setTextMatrix(2, col::IdArticulo, QStringLiteral("   "));
  EXPECT_FALSE(c.form.cabecera().HayArticulos());
}

}  // namespace
}  // namespace bultoseditores_test
