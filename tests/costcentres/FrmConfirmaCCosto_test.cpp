// The real window offscreen, driven with keys: the grid's editor and keys, the field checks
// through the editor, accepting, cancelling, closing and the F5 lookup.
#include "FrmConfirmaCCostoFixture.h"

#include "lookup/Lib_FrmCons3Tree.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace frmconfirmaccosto_test {
using cctest::Dialogo;
using costcentres::FrmConfirmaCCosto;

namespace {

struct Ventana : Dialogo {
  explicit Ventana(const char* cuenta = "PROPIA", double importe = 1000) {
    carga(cuenta, importe);
    muestra();
    d().setFocus();
  }
  ui::FlexGridView& d() { return *f->VistaFgCCosto; }
  ui::FlexGrid& g() { return f->FgCCosto; }
  void a(int fila, int col) {
    g().setRow(fila);
    g().setCol(col);
  }
  void tecla(Qt::Key k, QWidget* w = nullptr) {
    QTest::keyClick(w ? w : QApplication::focusWidget(), k);
    QApplication::processEvents();
  }
  // Types `texto` into the editor opened on the current cell and confirms with Enter.
  void escribe(const QString& texto) {
    QTest::keyClicks(&d(), texto.left(1));
    QApplication::processEvents();
    QTest::keyClicks(f->txtEdit2, texto.mid(1));
    tecla(Qt::Key_Return, f->txtEdit2);
  }
};

}  // namespace

TEST(EditorDeGrilla, EnterYFlechasMuevenComoElSistema) {
  Ventana v;
  v.a(3, FrmConfirmaCCosto::ColImporte);
  v.escribe(QStringLiteral("300"));
  EXPECT_EQ(v.g().Rows(), 5);  // a new line 4, the cursor on its code
  EXPECT_EQ(v.celda(4, FrmConfirmaCCosto::ColLinea), QStringLiteral("4"));
  EXPECT_EQ(v.g().Row(), 4);
  EXPECT_EQ(v.g().Col(), FrmConfirmaCCosto::ColCCosto);
  EXPECT_EQ(v.celda(3, FrmConfirmaCCosto::ColImporte), QStringLiteral("300,00"));
  EXPECT_EQ(v.celda(3, FrmConfirmaCCosto::ColPorcentaje), QStringLiteral("30,00"));
  EXPECT_FALSE(v.f->txtEdit2->isVisible());

  // From the code column to the percentage.
  v.a(1, FrmConfirmaCCosto::ColCCosto);
  v.dialogs.expectMsgBox().prompt(QStringLiteral("El Centro de Costo se repite en la línea 3"));
  v.escribe(QStringLiteral("C3"));
  EXPECT_TRUE(v.f->mError);
  EXPECT_EQ(v.g().Col(), FrmConfirmaCCosto::ColCCosto);
  ASSERT_TRUE(v.f->txtEdit2->isVisible());
  v.f->txtEdit2->setText(QStringLiteral("A1"));
  v.tecla(Qt::Key_Return, v.f->txtEdit2);
  EXPECT_FALSE(v.f->mError);
  EXPECT_EQ(v.g().Col(), FrmConfirmaCCosto::ColPorcentaje);

  // Down lands on column 0 of the next line, where a key only moves to column 1.
  v.a(1, FrmConfirmaCCosto::ColPorcentaje);
  QTest::keyClick(&v.d(), Qt::Key_Space);
  QApplication::processEvents();
  v.tecla(Qt::Key_Down, v.f->txtEdit2);
  EXPECT_EQ(v.g().Row(), 2);
  EXPECT_EQ(v.g().Col(), FrmConfirmaCCosto::ColLinea);
  QTest::keyClick(&v.d(), Qt::Key_X);
  QApplication::processEvents();
  EXPECT_EQ(v.g().Col(), FrmConfirmaCCosto::ColCCosto);
  EXPECT_FALSE(v.f->txtEdit2->isVisible());
}

TEST(EditorDeGrilla, SuprimirEInsertar) {
  Ventana v;
  v.g().AddItem(QStringLiteral("4\tA1\t\t1,00\t10,00"));
  v.a(3, FrmConfirmaCCosto::ColCCosto);
  v.tecla(Qt::Key_Delete, &v.d());
  EXPECT_EQ(v.columna(FrmConfirmaCCosto::ColLinea), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4")}));
  v.a(1, FrmConfirmaCCosto::ColCCosto);
  v.tecla(Qt::Key_Delete, &v.d());
  EXPECT_EQ(v.g().Rows(), 4);
  EXPECT_EQ(v.celda(1, FrmConfirmaCCosto::ColLinea) + v.celda(1, FrmConfirmaCCosto::ColCCosto), QString());
  v.tecla(Qt::Key_Insert, &v.d());
  EXPECT_EQ(v.celda(4, FrmConfirmaCCosto::ColLinea), QStringLiteral("4"));
}

TEST(EditorDeGrilla, LosRechazosDejanElEditorEnLaCelda) {
  const struct {
    int col;
    const char* texto;
    QString mensaje;
  } casos[] = {{FrmConfirmaCCosto::ColPorcentaje, "-1", QStringLiteral("El porcentaje debe ser un valor entre 0 y 100!!!")},
               {FrmConfirmaCCosto::ColPorcentaje, "100,01", QStringLiteral("El porcentaje debe ser un valor entre 0 y 100!!!")},
               {FrmConfirmaCCosto::ColImporte, "1000,01", QStringLiteral("El importe no puede ser mayor al importe total!!!")},
               {FrmConfirmaCCosto::ColImporte, "-5", QStringLiteral("Debe ingresar un valor positivo!!!")},
               {FrmConfirmaCCosto::ColCCosto, "ZZ", QStringLiteral("El Centro de Costo ingresado es inexistente.")},
               {FrmConfirmaCCosto::ColCCosto, "T0", QStringLiteral("El centro de Costos es Titulo, seleccione otro!")},
               {FrmConfirmaCCosto::ColCCosto, "b2", QStringLiteral("El Centro de Costo se repite en la línea 2")}};
  for (const auto& c : casos) {
    Ventana v;
    v.dialogs.expectMsgBox().prompt(c.mensaje).style(ui::vbOKOnly | ui::vbCritical).title(QStringLiteral("Aviso al operador..."));
    v.a(1, c.col);
    v.escribe(QLatin1String(c.texto));
    EXPECT_TRUE(v.f->mError) << c.texto;
    EXPECT_TRUE(v.f->txtEdit2->isVisible()) << c.texto;
    EXPECT_EQ(v.g().Row(), 1) << c.texto;
    EXPECT_EQ(v.g().Col(), c.col) << c.texto;
    EXPECT_EQ(v.dialogs.remaining(), 0) << c.texto;
  }
  // 0, 100 and the total itself pass.
  for (const char* bueno : {"0", "100"}) {
    Ventana v;
    v.a(1, FrmConfirmaCCosto::ColPorcentaje);
    v.escribe(QLatin1String(bueno));
    EXPECT_FALSE(v.f->mError) << bueno;
  }
  Ventana t;
  t.a(1, FrmConfirmaCCosto::ColImporte);
  t.escribe(QStringLiteral("1000"));
  EXPECT_FALSE(t.f->mError);
  EXPECT_EQ(t.celda(1, FrmConfirmaCCosto::ColPorcentaje), QStringLiteral("100,00"));
}

TEST(Aceptar, SoloLosImportesCuentan) {
  Ventana v;
  v.g().setTextMatrix(3, FrmConfirmaCCosto::ColImporte, QStringLiteral("233,40"));  // 900 of 1000
  v.dialogs.expectMsgBox()
      .prompt(QStringLiteral("LOS DATOS ESTÁN FUERA DE LOS LÍMITES ESPERADOS!!!\r\n\r\nValores esperados:\r\n"
                             "    Porcentaje = 100.000\r\n    Importe = 1000,00\r\nValores resultantes:\r\n"
                             "    Porcentaje = 100,00\r\n    Importe = 900,00\r\n\r\n"
                             "Por favor corrija los datos y vuelva a intentarlo."))
      .style(ui::vbOKOnly | ui::vbCritical)
      .title(QStringLiteral("ATENCIÓN"));
  v.tecla(Qt::Key_F2, &v.d());
  EXPECT_TRUE(v.f->isVisible());
  EXPECT_EQ(v.dialogs.remaining(), 0);
  // Within 0,5 it is accepted.
  v.g().setTextMatrix(3, FrmConfirmaCCosto::ColImporte, QStringLiteral("333,80"));
  v.f->gCancelar = true;
  v.tecla(Qt::Key_F2, &v.d());
  EXPECT_FALSE(v.f->gCancelar);
  EXPECT_FALSE(v.f->isVisible());

  // An empty grid is accepted for a line below 0,50.
  Ventana chica("SOLOUSA", 0.4);
  chica.tecla(Qt::Key_F2, &chica.d());
  EXPECT_FALSE(chica.f->isVisible());
  EXPECT_FALSE(chica.f->gCancelar);
}

TEST(Cancelar, EscYLaCruzCancelan) {
  Ventana v;
  v.tecla(Qt::Key_Escape, &v.d());
  EXPECT_TRUE(v.f->gCancelar);
  EXPECT_FALSE(v.f->isVisible());
  EXPECT_EQ(v.g().Rows(), 4);  // the grid stays for whoever reads it

  // The close box is a cancel too, not an empty uncancelled distribution.
  Ventana c;
  c.f->close();
  QApplication::processEvents();
  EXPECT_TRUE(c.f->gCancelar);
  EXPECT_FALSE(c.f->isVisible());
  EXPECT_EQ(c.g().Rows(), 4);
}

TEST(Consultar, F5EnLaColumnaDelCodigo) {
  // Before the editor was ever active nothing happens.
  Dialogo antes;
  antes.f->CmdConsultar_Click();
  EXPECT_TRUE(antes.dialogs.asked().empty());

  Ventana v;
  v.g().AddItem(QStringLiteral("4\t\t\t\t"));
  v.a(4, FrmConfirmaCCosto::ColCCosto);
  QTest::mouseClick(v.d().viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  v.a(4, FrmConfirmaCCosto::ColCCosto);
  v.f->TextPropiedades(*v.f->txtEdit2, FrmConfirmaCCosto::ColCCosto);
  v.dialogs.expectModal().form(QStringLiteral("Lib_FrmCons3Tree")).drive([](QDialog& d) {
    auto& t = static_cast<lookup::Lib_FrmCons3Tree&>(d);
    t.TreeV->setCurrentItem(t.Nodo(QStringLiteral("AC3")));
    t.CmdAceptar_Click();
  });
  // C3 is taken: line 3 has it, so the check refuses it and the editor stays.
  v.dialogs.expectMsgBox().prompt(QStringLiteral("El Centro de Costo se repite en la línea 3"));
  v.tecla(Qt::Key_F5, &v.d());
  EXPECT_EQ(v.f->txtEdit2->text(), QStringLiteral("C3"));
  EXPECT_EQ(v.dialogs.remaining(), 0);

  Ventana w("CONFIRMA");
  w.g().AddItem(QStringLiteral("3\t\t\t\t"));
  w.a(3, FrmConfirmaCCosto::ColCCosto);
  QTest::mouseClick(w.d().viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  w.a(3, FrmConfirmaCCosto::ColCCosto);
  w.f->TextPropiedades(*w.f->txtEdit2, FrmConfirmaCCosto::ColCCosto);
  w.dialogs.expectModal().form(QStringLiteral("Lib_FrmCons3Tree")).drive([](QDialog& d) {
    auto& t = static_cast<lookup::Lib_FrmCons3Tree&>(d);
    t.TreeV->setCurrentItem(t.Nodo(QStringLiteral("AC3")));
    t.CmdAceptar_Click();
  });
  w.tecla(Qt::Key_F5, &w.d());
  EXPECT_EQ(w.celda(3, FrmConfirmaCCosto::ColCCosto), QStringLiteral("C3"));
  EXPECT_EQ(w.celda(3, FrmConfirmaCCosto::ColDescripcion), QStringLiteral("Oficina"));
  EXPECT_EQ(w.g().Col(), FrmConfirmaCCosto::ColPorcentaje);

  // Bound to the percentage column F5 does nothing.
  w.a(1, FrmConfirmaCCosto::ColPorcentaje);
  w.f->TextPropiedades(*w.f->txtEdit2, FrmConfirmaCCosto::ColPorcentaje);
  const size_t antesDeF5 = w.dialogs.asked().size();
  w.tecla(Qt::Key_F5, &w.d());
  EXPECT_EQ(w.dialogs.asked().size(), antesDeF5);
}

TEST(ListaDeBusqueda, LosCentrosDeLaCuentaPorCodigoODescripcion) {
  Ventana v;
  v.f->txtCCosto->setFocus();
  QTest::keyClicks(v.f->txtCCosto, QStringLiteral("ta"));
  QApplication::processEvents();
  ASSERT_EQ(v.f->list->count(), 1);
  EXPECT_EQ(v.f->list->item(0)->data(Qt::UserRole).toString(), QStringLiteral("B2"));
  EXPECT_TRUE(v.f->list->item(0)->text().endsWith(QLatin1String(" | B2")));
  v.f->txtCCosto->clear();
  v.f->BuscaCCostos();
  EXPECT_EQ(v.f->list->count(), 3);
  // Down into the list, Enter picks the line and goes on to the percentage.
  QTest::keyPress(v.f->txtCCosto, Qt::Key_Down);
  QApplication::processEvents();
  ASSERT_EQ(v.f->list->count(), 3);
  for (int i = 0; i < v.f->list->count(); ++i)
    if (v.f->list->item(i)->data(Qt::UserRole).toString() == QLatin1String("C3")) v.f->list->setCurrentRow(i);
  EXPECT_EQ(v.f->txtCCosto->text(), QStringLiteral("C3"));
  QTest::keyClick(v.f->list, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(v.f->txtImporte->text(), QStringLiteral("333,40"));
  EXPECT_FALSE(v.f->list->isVisible());
  // A caption without a blank lists nothing.
  v.f->lblCuenta->setText(QStringLiteral("PROPIA"));
  v.f->BuscaCCostos();
  EXPECT_EQ(v.f->list->count(), 0);
}

// The grid's view is made when the window first shows (a split written unseen needs none): it
// then stands where it stood when made with the rest, under the search list and the cell
// editor, and after the amount in the tab order; its keys reach the window's.
TEST(Ventana, LaGrillaHechaAlMostrarseQuedaEnSuLugar) {
  Dialogo w;
  ASSERT_TRUE(w.carga("PROPIA", 1000));
  EXPECT_EQ(w.f->VistaFgCCosto, nullptr);
  w.muestra();
  ASSERT_NE(w.f->VistaFgCCosto, nullptr);
  ui::FlexGridView& v = *w.f->VistaFgCCosto;
  EXPECT_EQ(w.f->txtImporte->nextInFocusChain(), &v);
  const QObjectList& hijos = w.f->children();
  EXPECT_LT(hijos.indexOf(&v), hijos.indexOf(w.f->txtEdit2));
  EXPECT_TRUE(v.isVisible());
  EXPECT_EQ(w.f->FgCCosto.Rows(), 4);
  // Esc on the grid cancels, as everywhere in the window.
  v.setFocus();
  QTest::keyClick(&v, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_TRUE(w.f->Cancelado());
  // The search list, made by the first search, lies over the grid, after the editor in the tab
  // order.
  EXPECT_EQ(w.f->list, nullptr);
  w.f->BuscaCCostos();
  ASSERT_NE(w.f->list, nullptr);
  EXPECT_LT(hijos.indexOf(&v), hijos.indexOf(w.f->list));
  EXPECT_EQ(w.f->txtEdit2->nextInFocusChain(), w.f->list);
}
}  // namespace frmconfirmaccosto_test
