/*
 * Takes a wait window through show, update and close, finding its labels and its stop button by
 * object name. Texts outlive the window: an update made while nothing is shown is kept and appears
 * at the next show. The second argument of show() decides whether the operator may stop the work,
 * and with it whether the window is modal. A stop is only a request that the working code reads;
 * closing stays with that code.
 */
#include "platform/ui/WaitWindow.h"
#include "support/Texto.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace waitwindow_test {
namespace {

QString labelText(QWidget* w, const char* name) {
  auto* label = w->findChild<QLabel*>(QString::fromLatin1(name));
  return label ? label->text() : QStringLiteral("<none>");
}

TEST(WaitWindow, ShowsUpdatesAndClosesWithoutWaiting) {
  ui::WaitWindow wait;
  wait.update(QStringLiteral("antes"), QStringLiteral("de mostrar"));  // kept, nothing shown
  EXPECT_FALSE(wait.isShown());

  wait.show(QStringLiteral("Conectando Base de Datos"));
  ASSERT_TRUE(wait.isShown());
  QWidget* w = wait.window();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(str(w->windowTitle()), "Conectando Base de Datos");
  EXPECT_EQ(w->windowModality(), Qt::NonModal);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(str(labelText(w, "caption")), "antes");

  wait.update(QStringLiteral("Iniciando Aplicacion"), QStringLiteral("ventas"),
              QStringLiteral("Espere por favor"));
  EXPECT_EQ(str(labelText(w, "caption")), "Iniciando Aplicacion");
  // The second and third texts are joined by a line break. The next update passes one text and
  // replaces both lines.
  EXPECT_EQ(str(labelText(w, "detail")), "ventas\nEspere por favor");
  EXPECT_EQ(str(wait.detail()), "ventas\nEspere por favor");
  wait.update(QStringLiteral("Grabando Stock..."), QStringLiteral("1 de 3"));
  EXPECT_EQ(str(labelText(w, "detail")), "1 de 3");

  // The operator cannot close a window that offers no stop.
  w->close();
  EXPECT_TRUE(wait.isShown());
  EXPECT_FALSE(wait.stopRequested());
  auto* stop = w->findChild<QPushButton*>(QStringLiteral("stop"));
  ASSERT_NE(stop, nullptr);
  EXPECT_FALSE(stop->isVisible());

  wait.close();
  EXPECT_FALSE(wait.isShown());
  EXPECT_EQ(wait.window(), nullptr);
  wait.close();  // harmless when not shown
  wait.update(QStringLiteral("x"), QStringLiteral("y"));
  EXPECT_FALSE(wait.isShown());

  wait.show(QStringLiteral("Cargando"));  // shown again, with the last texts
  ASSERT_TRUE(wait.isShown());
  EXPECT_EQ(str(labelText(wait.window(), "caption")), "x");
}

// What the screen shows of the window after each update is the window with its new texts, also
// when only some of them changed (only those are painted again).
TEST(WaitWindow, TheScreenShowsTheTextsOfEachUpdate) {
  ui::WaitWindow wait;
  wait.show(QStringLiteral("Importar"), true);
  QWidget* w = wait.window();
  ASSERT_NE(w, nullptr);
  QScreen* screen = w->screen();
  ASSERT_NE(screen, nullptr);
  // Reads the pixels on the screen, while drawn() renders the widget afresh. Both use the same
  // format so that the images can be compared.
  const auto onScreen = [&] { return screen->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32); };
  const auto drawn = [&] { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); };
  // The steps change the caption alone, then the detail alone, then empty the caption, so text
  // left over from the step before would show as a difference.
  const struct {
    const char* caption;
    const char* detail;
  } steps[] = {{"1001\tYERBA\t2", ""}, {"1002\tAZUCAR\t3", ""}, {"1002\tAZUCAR\t3", "2 de 3"}, {"", "2 de 3"}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.caption);
    wait.update(QString::fromUtf8(step.caption), QString::fromUtf8(step.detail));
    EXPECT_EQ(str(labelText(w, "caption")), step.caption);
    // Taken right after update() without running the event loop, so the update itself must have
    // painted the window.
    const QImage screenImage = onScreen();
    ASSERT_FALSE(screenImage.isNull());
    EXPECT_EQ(screenImage, drawn());
  }
  wait.close();
}

TEST(WaitWindow, StoppableWindowReportsTheOperatorsStop) {
  enum class How { button, closeWindow };
  for (How how : {How::button, How::closeWindow}) {
    ui::WaitWindow wait;
    wait.show(QStringLiteral("Cargando Articulos"), true);
    QWidget* w = wait.window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
    wait.update(QStringLiteral("Cargando Articulos"), QStringLiteral("10 %"));
    EXPECT_FALSE(wait.stopRequested());
    if (how == How::button) {
      auto* stop = w->findChild<QPushButton*>(QStringLiteral("stop"));
      ASSERT_NE(stop, nullptr);
      ASSERT_TRUE(stop->isVisible());
      EXPECT_EQ(str(stop->text()), "Cancelar");
      QTest::mouseClick(stop, Qt::LeftButton);
    } else {
      w->close();
    }
    EXPECT_TRUE(wait.stopRequested());
    EXPECT_TRUE(wait.isShown());  // the work closes it when it has stopped

    // Called while the window is still shown: it clears the stop request and, without the second
    // argument, turns the window from modal to non-modal.
    wait.show(QStringLiteral("Otra carga"));  // a new show starts without a stop request
    EXPECT_FALSE(wait.stopRequested());
    EXPECT_EQ(wait.window()->windowModality(), Qt::NonModal);
    wait.close();
  }
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace waitwindow_test
