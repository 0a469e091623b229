// The action bar and the code-search box under offscreen, driven with QTest.
#include "platform/ui/ActionBar.h"
#include "platform/ui/CodeSearchPopup.h"
#include "platform/runtime/RuntimeError.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace actionbar_test {
namespace {

// Gathers the texts the bar raises, in order, so a test can compare the whole sequence at once.
struct Barra {
  Barra() {
    QObject::connect(&barra, &ui::ActionBar::click, [this](const QString& a) { acciones << a; });
    barra.show();
  }
  ui::ActionBar barra;
  QStringList acciones;
};

TEST(ActionBar, CadaBotonLevantaSuTexto) {
  Barra b;
  QTest::mouseClick(b.barra.boton(QStringLiteral("CONSULTAR")), Qt::LeftButton);  // no lookup offered yet
  EXPECT_TRUE(b.acciones.isEmpty());
  // Once the lookup is permitted, the loop can expect an answer from each button.
  b.barra.setPermiteConsulta(true);
  for (const QString& accion : ui::ActionBar::Acciones()) {
    QToolButton* boton = b.barra.boton(accion);
    ASSERT_NE(boton, nullptr) << accion.toStdString();
    QTest::mouseClick(boton, Qt::LeftButton);
  }
  // One joined string checks order and number together: a silent button or one that raised twice
  // would break it.
  EXPECT_EQ(b.acciones.join(QLatin1Char(' ')), QStringLiteral("NUEVO GRABAR BORRAR PLANILLA CONSULTAR REPORTE CERRAR CANCELAR"));
}

TEST(ActionBar, TeclasDeLasAcciones) {
  Barra b;
  // 65 and 123 are tied to no action, so eight keys give six texts. 116 raises CONSULTAR although
  // this bar was never told to permit the lookup, unlike the mouse click in the test above.
  for (int16_t tecla : {114, 115, 116, 121, 27, 113, 65, 123}) b.barra.TeclaAccion(tecla);
  EXPECT_EQ(b.acciones.join(QLatin1Char(' ')), QStringLiteral("NUEVO BORRAR CONSULTAR PLANILLA CANCELAR GRABAR"));
}

TEST(ActionBar, GrabarYBorrarMientrasNoEstaLista) {
  testsupport::ScriptedDialogs dialogs;
  Barra b;
  b.barra.setListo(false);
  // One box for each refused action, GRABAR and BORRAR; CERRAR goes through even while the bar is
  // not ready.
  dialogs.expectMsgBox().prompt(QStringLiteral("PROCESANDO ESPERE...!")).times(2);
  b.barra.Dispara(QStringLiteral("GRABAR"));
  // Lower case on purpose: the second box appears only if the name is matched without regard to
  // case.
  b.barra.Dispara(QStringLiteral("borrar"));
  b.barra.Dispara(QStringLiteral("CERRAR"));
  EXPECT_EQ(b.acciones, QStringList{QStringLiteral("CERRAR")});
  b.barra.setListo(true);
  // Without permission to save, GRABAR is dropped with no box, even on a ready bar, and the count
  // stays at the 1 left by CERRAR.
  b.barra.setPermiteGrabar(false);
  b.barra.Dispara(QStringLiteral("GRABAR"));  // ignored
  EXPECT_EQ(b.acciones.size(), 1);
}

TEST(ActionBar, BanderasYEstilo) {
  ui::ActionBar barra;
  // Set by name and as text, so the name has to match a declared property and "0" has to convert
  // to a number; otherwise Qt would only store a dynamic property.
  barra.setProperty("StyleBar", QStringLiteral("0"));  // as the common form set-up writes it
  EXPECT_EQ(barra.StyleBar(), 0);
  barra.setEdicion(5, true);
  EXPECT_TRUE(barra.Edicion(5));
  // An index outside the range raises an error and is not ignored.
  EXPECT_THROW(barra.setInicio(4, true), rt::RuntimeError);
  barra.setNuevovisible(false);
  EXPECT_FALSE(barra.nuevovisible());
  EXPECT_GT(barra.Width(), 0);
}

// A source that gives the same two rows for whatever is searched and keeps the text it was asked
// for, so the test can see what the popup passed on.
class Fuente : public ui::FuenteBusquedaCodigo {
 public:
  bool puedeBuscar(const QString& tabla) const override { return tabla == QLatin1String("V_TA_DEPOSITO") || tabla == QLatin1String("V_MA_ARTICULOS"); }
  std::vector<Fila> busca(const QString&, const QString& texto, const QString&) override {
    buscado = texto;
    return {{QStringLiteral("1"), QStringLiteral("Central")}, {QStringLiteral("2"), QStringLiteral("Norte")}};
  }
  QString buscado;
};

TEST(CodeSearchPopup, EleccionConEnterYOcultaAlPerderElFoco) {
  QWidget ventana;
  auto* caja = new QVBoxLayout(&ventana);
  auto* campo = new QLineEdit(&ventana);
  caja->addWidget(campo);
  ui::CodeSearchPopup popup(&ventana);
  Fuente fuente;
  popup.setFuente(&fuente);
  ventana.show();
  ventana.activateWindow();
  // Keyboard focus needs an active window, so the focus steps below depend on this wait.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
  EXPECT_TRUE(popup.BusquedaDisponible(QStringLiteral("V_TA_DEPOSITO")));
  EXPECT_FALSE(popup.BusquedaDisponible(QStringLiteral("OTRA")));
  popup.DeshabilitaArticulos = true;
  EXPECT_FALSE(popup.BusquedaDisponible(QStringLiteral("v_ma_articulos")));

  int elegidos = 0;
  QObject::connect(&popup, &ui::CodeSearchPopup::Elegido, [&] { ++elegidos; });
  popup.setTabla(QStringLiteral("V_TA_DEPOSITO"));
  popup.setBuscar(QStringLiteral(" 2 "));
  popup.Busqueda();
  // The source receives the text trimmed, while CodigoAnt keeps it as it was set, blanks included.
  EXPECT_EQ(fuente.buscado, QStringLiteral("2"));
  EXPECT_EQ(popup.CodigoAnt(), QStringLiteral(" 2 "));
  popup.show();
  popup.setFocus();
  // Keys go to the child that holds the focus. One Down moves from the first row to the second,
  // code 2, and CodigoF5 already follows it; Elegido is raised by Enter.
  QTest::keyClick(popup.focusWidget(), Qt::Key_Down);
  EXPECT_EQ(popup.CodigoF5(), QStringLiteral("2"));
  QTest::keyClick(popup.focusWidget(), Qt::Key_Return);
  EXPECT_EQ(elegidos, 1);
  EXPECT_EQ(popup.CodigoElegido(), QStringLiteral("2"));

  int perdidas = 0;
  QObject::connect(&popup, &ui::CodeSearchPopup::LostFocus, [&] { ++perdidas; });
  campo->setFocus();  // the box's own LostFocus hides it
  // Lets pending focus events be delivered before the popup is checked.
  QApplication::processEvents();
  EXPECT_FALSE(popup.isVisible());
  EXPECT_EQ(perdidas, 1);  // told once, for the form's handler
}

}  // namespace
}  // namespace actionbar_test
