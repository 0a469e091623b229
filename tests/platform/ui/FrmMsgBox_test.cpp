#include "platform/ui/FrmMsgBox.h"

#include "ModalDriver.h"
#include "platform/ui/FrmInputContrasenia.h"
#include "platform/ui/QtDialogService.h"
#include "support/ScriptedDialogs.h"
#include "support/Texto.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace frmmsgbox_test {
using testsupport::whileModal;
using ui::FrmMsgBox;

namespace {

int imagenVisible(const FrmMsgBox& box) {
  int visible = -1;
  for (int i = 0; i < 5; ++i)
    if (!box.Image1(i)->isHidden()) {
      EXPECT_EQ(visible, -1) << "two pictures shown";
      visible = i;
    }
  return visible;
}

TEST(FrmMsgBox, ClosesByItselfAfterItsWait) {
  ui::QtDialogService qt;
  ui::DialogService* previous = ui::installDialogService(&qt);
  QElapsedTimer reloj;
  reloj.start();
  ui::MuestraMensajeTemporal(QStringLiteral("Leyendo balanza"), QStringLiteral("Balanza"), 1);
  const qint64 ms = reloj.elapsed();
  ui::installDialogService(previous);
  EXPECT_GE(ms, 900);  // coming back at all is its own doing: nobody answers it
}

TEST(FrmMsgBox, EnterClosesAtOnceAndZeroWaitsForTheOperator) {
  ui::QtDialogService qt;
  FrmMsgBox box;
  box.Mensaje = QStringLiteral("Mensaje Enviado correctamente");
  box.Titulo = QStringLiteral("Aviso del mail");
  box.Espera = 0;
  whileModal<FrmMsgBox>(
      [](FrmMsgBox* shown) {
        EXPECT_FALSE(shown->Temporizador().isActive());
        EXPECT_EQ(str(shown->windowTitle()), "Aviso del mail");
        EXPECT_EQ(str(shown->LblMensaje()->text()), "Mensaje Enviado correctamente");
        EXPECT_EQ(imagenVisible(*shown), 4);  // a fresh box shows the neutral picture
        QTest::keyClick(shown, Qt::Key_Return);
      },
      [&] { return qt.showModal(box); });
  EXPECT_EQ(str(box.windowTitle()), "ATENCION");
  EXPECT_EQ(str(box.LblMensaje()->text()), "");
}

// A wait past 32 s counts down in full (the old 16-bit millisecond count never started).
TEST(FrmMsgBox, LongWaitsArmTheirWholeCountdown) {
  for (int segundos : {5, 32, 40, 600}) {
    testsupport::ScriptedDialogs dialogs;
    dialogs.expectModal().form(QStringLiteral("FrmMsgBox")).title(QStringLiteral("Cierre")).drive([&](QDialog& f) {
      auto& box = static_cast<FrmMsgBox&>(f);
      ASSERT_TRUE(box.Temporizador().isActive()) << segundos;
      EXPECT_EQ(box.Temporizador().interval(), segundos * 1000);
      EXPECT_TRUE(box.Temporizador().isSingleShot());
      box.CmdAceptar()->click();  // the operator may still close it at once
      EXPECT_FALSE(box.Temporizador().isActive());
    });
    ui::MuestraMensajeTemporal(QStringLiteral("Cerrando caja"), QStringLiteral("Cierre"), segundos);
  }
}

TEST(FrmMsgBox, IconStyleChoosesThePicture) {
  const std::pair<int, int> casos[] = {{16, 0}, {64, 1}, {32, 2}, {48, 3}, {0, 4}, {80, 4}, {17, 4}};
  for (const auto& [estilo, imagen] : casos) {
    testsupport::ScriptedDialogs dialogs;
    dialogs.expectModal().form(QStringLiteral("FrmMsgBox")).title(QStringLiteral("Titulo %1").arg(estilo)).drive(
        [&, imagen = imagen](QDialog& f) {
          auto& box = static_cast<FrmMsgBox&>(f);
          EXPECT_EQ(imagenVisible(box), imagen) << "style " << estilo;
          EXPECT_EQ(str(box.LblMensaje()->text()), "Mensaje " + std::to_string(estilo));
          box.CmdAceptar()->click();
        });
    ui::MuestraMensajeTemporalIcono(QStringLiteral("Mensaje %1").arg(estilo), estilo,
                                    QStringLiteral("Titulo %1").arg(estilo), 0);
  }
}

TEST(FrmInputContrasenia, AcceptedOrCancelledAndMasked) {
  ui::QtDialogService qt;
  {
    ui::FrmInputContrasenia prompt;
    whileModal<ui::FrmInputContrasenia>(
        [](ui::FrmInputContrasenia* p) {
          EXPECT_EQ(str(p->lblDescripcion()->text()), "Ingrese la clave de autorizacion ");
          EXPECT_EQ(str(p->Label1()->text()), "Ingrese la clave de autorizacion para Salir");
          EXPECT_TRUE(p->ImgCandado()->isHidden());
          QTest::keyClicks(p->txtfields(), QStringLiteral("clave"));
          EXPECT_EQ(str(p->txtfields()->displayText()), "*****");
          QTest::keyClick(p->txtfields(), Qt::Key_Escape);
        },
        [&] { return qt.showModal(prompt); });
    EXPECT_FALSE(prompt.iAcepto);
  }
  {
    ui::FrmInputContrasenia prompt;
    prompt.iAcepto = false;
    whileModal<ui::FrmInputContrasenia>(
        [](ui::FrmInputContrasenia* p) {
          QTest::keyClicks(p->txtfields(), QStringLiteral(" Clave "));
          QTest::keyClick(p->txtfields(), Qt::Key_Return);  // Aceptar is the default button
        },
        [&] { return qt.showModal(prompt); });
    EXPECT_TRUE(prompt.iAcepto);
    EXPECT_EQ(str(prompt.txtfields()->text()), " Clave ");
  }
  {
    ui::FrmInputContrasenia prompt;
    whileModal<ui::FrmInputContrasenia>([](ui::FrmInputContrasenia* p) { p->CmdCancelar()->click(); },
                                        [&] { return qt.showModal(prompt); });
    EXPECT_FALSE(prompt.iAcepto);
  }
}

}  // namespace
}  // namespace frmmsgbox_test
