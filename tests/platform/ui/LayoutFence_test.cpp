// The layout-less holder: floating boxes over the held widget and hints that did not change lay
// nothing out above it; changed hints do, in the directions it passes; the held widget fills it
// and takes the holder along when hidden.
#include "platform/ui/LayoutFence.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace layoutfence_test {
namespace {

// Counts the layout requests a widget receives.
struct CuentaPedidos : QObject {
  int pedidos = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::LayoutRequest) ++pedidos;
    return false;
  }
};

// A window laying out a label over the holder, which holds a label and a floating box.
struct Ventana {
  QWidget ventana;
  QLabel* arriba = new QLabel(QStringLiteral("arriba"), &ventana);
  ui::LayoutFence* marco = new ui::LayoutFence(&ventana);
  QLabel* sostenido = new QLabel(QStringLiteral("texto"));
  QLineEdit* flotante = new QLineEdit(marco);
  CuentaPedidos cuenta;

  explicit Ventana(Qt::Orientations pasa = Qt::Horizontal | Qt::Vertical) {
    auto* caja = new QVBoxLayout(&ventana);
    caja->addWidget(arriba);
    caja->addWidget(marco, 1);
    marco->setPassedHints(pasa);
    marco->setWidget(sostenido);
    flotante->hide();
    ventana.resize(400, 300);
    ventana.show();
    QApplication::processEvents();
    ventana.installEventFilter(&cuenta);
  }
  // The requests posted while the events are delivered wait for the next round.
  int pedidos() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    const int n = cuenta.pedidos;
    cuenta.pedidos = 0;
    return n;
  }
};

TEST(LayoutFence, LoQueFlotaEncimaNoDisponeNadaAfuera) {
  Ventana v;
  EXPECT_EQ(v.sostenido->parentWidget(), v.marco);
  EXPECT_EQ(v.sostenido->geometry(), v.marco->rect());
  v.flotante->setGeometry(10, 10, 80, 20);
  v.flotante->show();
  EXPECT_EQ(v.pedidos(), 0);
  v.flotante->move(30, 40);
  v.flotante->hide();
  EXPECT_EQ(v.pedidos(), 0);
  // The same hints again (a text of the same size) stop here as well.
  v.sostenido->setText(QStringLiteral("TEXTO").toLower());
  EXPECT_EQ(v.pedidos(), 0);
  // The held widget still fills the holder when the window lays it out anew.
  v.ventana.resize(500, 320);
  QApplication::processEvents();
  EXPECT_EQ(v.sostenido->geometry(), v.marco->rect());
  EXPECT_EQ(v.marco->width(), v.ventana.width() - v.ventana.layout()->contentsMargins().left() -
                                  v.ventana.layout()->contentsMargins().right());
}

TEST(LayoutFence, PistasNuevasSubenEnLasDireccionesQuePasa) {
  const QString largo = QString(300, QLatin1Char('x'));
  {
    SCOPED_TRACE("both directions");
    Ventana v;
    v.sostenido->setText(largo);
    EXPECT_GT(v.pedidos(), 0);
    EXPECT_EQ(v.marco->minimumSizeHint().width(), v.sostenido->minimumSizeHint().width());
    EXPECT_GE(v.ventana.width(), v.sostenido->minimumSizeHint().width());  // the window widened to it
  }
  {
    SCOPED_TRACE("heights only");
    Ventana v(Qt::Vertical);
    const int ancho = v.ventana.width();
    v.sostenido->setText(largo);
    EXPECT_EQ(v.pedidos(), 0);
    EXPECT_EQ(v.marco->minimumSizeHint().width(), 0);
    EXPECT_EQ(v.ventana.width(), ancho);
    // A taller text goes up.
    v.sostenido->setText(largo + QStringLiteral("\nsegunda\ntercera"));
    EXPECT_GT(v.pedidos(), 0);
    EXPECT_EQ(v.marco->minimumSizeHint().height(), v.sostenido->minimumSizeHint().height());
  }
}

TEST(LayoutFence, ElSostenidoOcultoLlevaAlMarco) {
  Ventana v;
  v.sostenido->hide();
  QApplication::processEvents();
  EXPECT_TRUE(v.marco->isHidden());
  v.sostenido->show();
  QApplication::processEvents();
  EXPECT_TRUE(v.marco->isVisible());
  EXPECT_TRUE(v.sostenido->isVisible());
  EXPECT_EQ(v.sostenido->geometry(), v.marco->rect());
  // Hints that changed while the holder was hidden go up when it shows again.
  v.marco->hide();
  v.sostenido->setText(QString(300, QLatin1Char('y')));
  v.marco->show();
  QApplication::processEvents();
  EXPECT_GE(v.ventana.width(), v.sostenido->minimumSizeHint().width());
}

}  // namespace
}  // namespace layoutfence_test
