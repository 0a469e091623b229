// The window shown offscreen: opening from a voucher with the barcode box, the shortcuts and
// what they leave to the boxes, the barcode and quick-search boxes, the list's keys and sort,
// and the closing.
#include "ArticulosFixture.h"

#include "data/Settings.h"
#include "platform/ui/FlexGridEditor.h"

#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace ventana_test {
using arttest::Base;

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }

// ASSERT_TRUE in a void helper leaves only this function, so a window that never gets exposed
// marks the test as failed while the caller goes on. The window is made active because
// QApplication::focusWidget() gives null while no window of the application is active.
void muestra(QWidget& w) {
  w.show();
  QApplication::setActiveWindow(&w);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
}

}  // namespace

TEST(Ventana, DesdeElComprobanteConCodigoDeBarraElFocoVaAlCodigoDeBarra) {
  Base b;
  auto& f = b.abre(false);
  // The flag has to be in place before Validar() runs. The focus is read only after the window is
  // shown and active.
  f.pBuscarPorCodigoDeBarra = true;
  f.Validar();
  muestra(f);
  EXPECT_EQ(QApplication::focusWidget(), f.TxtBarCode);
  EXPECT_TRUE(b.dialogs.asked().empty());
}

TEST(Ventana, AtajosConMayusculaSoloFueraDeLasCajas) {
  Base b;
  auto& f = b.abre();
  muestra(f);
  const struct {
    Qt::Key tecla;
    const char* campo;
  } atajos[] = {{Qt::Key_A, "Codigo"},          {Qt::Key_D, "DescripcionArticulo"}, {Qt::Key_F, "DescripcionFamilia"},
                {Qt::Key_M, "DescripcionTipo"}, {Qt::Key_N, "NombreProveedor"},     {Qt::Key_P, "CodigoArtProveedor"},
                {Qt::Key_R, "DescripcionRubro"}};
  for (const auto& a : atajos) {
    // The focus goes back to the list before each key, because the previous shortcut left it in a
    // box, where the capital would be typed as text.
    f.ListView1->setFocus();
    QTest::keyClick(f.ListView1, a.tecla, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), f.txtField(t(a.campo))) << a.campo;
  }
  // In a box the capital is typed.
  QLineEdit* desc = f.txtField(t("DescripcionArticulo"));
  // The R that opens "Rosa" is also the letter that leads from the list to DescripcionRubro. Here
  // it must end up as text, with the focus unmoved.
  desc->setFocus();
  QTest::keyClicks(desc, t("Rosa"));
  EXPECT_EQ(desc->text(), t("Rosa"));
  EXPECT_EQ(QApplication::focusWidget(), desc);
  // Ctrl+Shift+A does nothing; Shift+F5 nothing; Ctrl+F5 the lookup command.
  f.ListView1->setFocus();
  QTest::keyClick(f.ListView1, Qt::Key_A, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(QApplication::focusWidget(), f.ListView1);
  int consultas = 0;
  // Counts clicks of the button, so the shortcut is checked apart from whatever the query would
  // return.
  QObject::connect(f.CmdConsultar, &QPushButton::clicked, [&] { ++consultas; });
  QTest::keyClick(f.ListView1, Qt::Key_F5, Qt::ShiftModifier);
  EXPECT_EQ(consultas, 0);
  QTest::keyClick(f.ListView1, Qt::Key_F5, Qt::ControlModifier);
  EXPECT_EQ(consultas, 1);
}

TEST(Ventana, CodigoDeBarraBusquedaRapidaYTeclasDeLaLista) {
  Base b;
  auto& f = b.abre();
  muestra(f);
  // Drops the statements recorded while the form opened, so that the check below sees only what
  // the barcode box sends.
  b.script->sent.clear();
  f.TxtBarCode->setText(t("   "));
  f.TxtBarCode->setFocus();
  QTest::keyClick(f.TxtBarCode, Qt::Key_Return);
  EXPECT_TRUE(b.enviadas(t("codigobarra")).isEmpty());
  f.TxtBarCode->setText(t("B702"));
  QTest::keyClick(f.TxtBarCode, Qt::Key_Return);
  EXPECT_EQ(b.codigos(), QStringList{t("702")});
  EXPECT_EQ(f.TxtBarCode->text(), t("B702"));
  // The quote must reach the SQL doubled and the code padded with blanks on its right. No article
  // has this code, so the list must also lose the 702 left by the search before.
  f.TxtBarCode->setText(t("B'7"));
  QTest::keyClick(f.TxtBarCode, Qt::Key_Return);
  EXPECT_TRUE(b.codigos().isEmpty());
  EXPECT_TRUE(f.ConsultaActual.contains(t("codigobarra = 'B''7                      '")));

  // A letter in the list starts the quick search; 0 does nothing.
  f.cargarArticulos(t("7"), QString(), QString(), QString(), QString(), false, false);
  QApplication::setActiveWindow(&f);  // the wait window had it
  f.ListView1->setFocus();
  QTest::keyClick(f.ListView1, Qt::Key_0);
  EXPECT_EQ(QApplication::focusWidget(), f.ListView1);
  QTest::keyClick(f.ListView1, Qt::Key_A);
  EXPECT_EQ(QApplication::focusWidget(), f.TxtBusqueda);
  EXPECT_EQ(f.TxtBusqueda->text(), t("A"));
  EXPECT_EQ(f.TxtBusqueda->cursorPosition(), 1);
  // Two words in "C&ontiene": both, in that order.
  f.TxtBusqueda->setText(t("SIN TORN"));
  // Return runs the search, and a search that has run leaves the box empty.
  QTest::keyClick(f.TxtBusqueda, Qt::Key_Return);
  EXPECT_EQ(b.codigos(), QStringList{t("704")});
  EXPECT_TRUE(f.TxtBusqueda->text().isEmpty());
  // A quote inside the searched word must be taken as part of it; finding 702 shows that it did
  // not end the SQL literal.
  f.TxtBusqueda->setText(t("O'NEIL"));
  f.CmdAceptarBusqueda_Click();
  EXPECT_EQ(b.codigos(), QStringList{t("702")});

  // Two clicks on one header: descending, then ascending.
  f.cargarArticulos(t("7"), QString(), QString(), QString(), QString(), false, false);
  // Column 0 holds the code. Among the articles loaded for "7", the first click must bring 704 to
  // the top and the second 701.
  f.ListView1_ColumnClick(0);
  EXPECT_EQ(f.ListView1->topLevelItem(0)->text(0), t("704"));
  f.ListView1_ColumnClick(0);
  EXPECT_EQ(f.ListView1->topLevelItem(0)->text(0), t("701"));
}

TEST(Ventana, SalirDeLaListaDePreciosAntesDeConsultarNoConsultaYConsultarSeApagaEnLaClase) {
  Base b;
  auto& f = b.abre();
  muestra(f);
  b.script->sent.clear();
  QLineEdit* lista = f.txtField(t("LISTA"));
  // The focus enters the price-list box only so that it can leave it two lines below. With no
  // query made yet, leaving must send nothing, while entering CLASE disables the query button and
  // makes that box TxtActivo.
  lista->setFocus();
  EXPECT_TRUE(f.CmdConsultar->isEnabled());
  f.txtField(t("CLASE"))->setFocus();
  EXPECT_TRUE(b.enviadas(t("VT_RubroTipoArtDesc")).isEmpty());
  EXPECT_FALSE(f.CmdConsultar->isEnabled());
  EXPECT_EQ(f.TxtActivo, f.txtField(t("CLASE")));
  // After a query, leaving the class box runs it again with the class now in the box.
  f.cargarArticulos(t("12"), QString(), QString(), QString(), QString(), false, false);
  QApplication::setActiveWindow(&f);
  // The box must have the focus before its text changes, since it is the loss of focus to the list
  // that runs the query again. Without this line there would be nothing to leave and 1201 would
  // keep its earlier price.
  f.txtField(t("CLASE"))->setFocus();
  f.txtField(t("CLASE"))->setText(t("2"));
  f.ListView1->setFocus();
  EXPECT_EQ(b.fila(t("1201"))->text(3), t("     90,00 c/iva"));
}

TEST(Ventana, CerrarDesdeElComprobanteOcultaYReabrirReconstruyeLosArboles) {
  Base b;
  articles::FrmConsArticulos& f = articles::FrmConsArticulos::instancia();
  f.DesdeForm = true;
  f.EsVentas = true;
  f.Validar();
  muestra(f);
  // A QPointer turns null by itself when the form is destroyed, so the old form can be asked about
  // after close(), when the reference f may no longer be valid.
  QPointer<articles::FrmConsArticulos> vieja(&f);
  f.close();
  EXPECT_FALSE(vieja->isVisible());
  EXPECT_FALSE(articles::FrmConsArticulos::hayInstancia());
  // close() hides the form and gives up the shared instance at once, but the deletion is a posted
  // event. No event loop is running here, so it is delivered by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(vieja.isNull());
  // Both changes are made after the first form built its trees, so the node D|3| in the second
  // form shows that the trees were read again.
  b.db.execute(QStringLiteral("INSERT INTO V_ta_Rubros (IdRubro, Descripcion) VALUES ('   3', 'NUEVO')\n"
                              "UPDATE V_MA_ARTICULOS SET idRubro = '   3' WHERE IDARTICULO = '%1'")
                   .arg(arttest::art("703")));
  articles::FrmConsArticulos& otra = articles::FrmConsArticulos::instancia();
  otra.DesdeForm = true;
  otra.EsVentas = true;
  otra.Validar();
  EXPECT_NE(articles::FrmConsArticulos::nodo(otra.TreeView1, t("D|3|")), nullptr);
  // This form is never closed, so nothing schedules its deletion and the test deletes it.
  delete &otra;
}

TEST(Ventana, SolaAlCerrarCierraLaSesionYTerminaElPrograma) {
  Base b;
  auto& f = b.abre(false);
  f.DesdeForm = false;
  int fin = 0;
  // The hook is replaced by a counter, so that ending the program can be checked without ending
  // the test process.
  f.TerminaPrograma = [&] { ++fin; };
  f.CmdCancelar_Click();
  EXPECT_EQ(fin, 1);
  EXPECT_EQ(data::gDB().gCnn().State(), 0);  // the session's connection closed
}
}  // namespace ventana_test
