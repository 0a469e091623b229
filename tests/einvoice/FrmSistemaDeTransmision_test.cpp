// The MiPyME transmission dialog: its two choices, the preselection of a given code and what
// Aceptar and Cancelar leave; and the worker on which the roads call the services.
#include "einvoice/FrmSistemaDeTransmisionFacturaDeCredito.h"
#include "einvoice/SegundoPlano.h"

#include "platform/runtime/RuntimeError.h"
#include "support/ScriptedDialogs.h"

#include <QComboBox>
#include <QPushButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QThread>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

namespace frmsistemadetransmision_test {
using einvoice::FrmSistemaDeTransmisionFacturaDeCredito;

TEST(FrmSistemaDeTransmision, PreseleccionYRespuesta) {
  struct Caso {
    const char* preset;
    int seleccion;       // on load
    bool acepta;
    const char* queda;   // the member afterwards
  } casos[] = {
      {"", 0, true, " SCA"},         {"adc", 1, true, " ADC"},       {" ADC", 1, true, " ADC"},
      {"SCA ", 0, true, " SCA"},     {"XYZ", -1, true, ""},          {"", 0, false, ""},
      {" ADC", 1, false, " ADC"},
  };
  for (const Caso& c : casos) {
    FrmSistemaDeTransmisionFacturaDeCredito d;
    d.pSistemaDeTransmisionMiPymeFCE = QLatin1String(c.preset);
    d.show();
    ASSERT_EQ(d.CmbTipoDeTransmision->count(), 2);
    EXPECT_EQ(d.CmbTipoDeTransmision->currentIndex(), c.seleccion) << c.preset;
    EXPECT_EQ(d.CmbTipoDeTransmision->itemText(1).size(), 28 + 100 + 3);
    (c.acepta ? d.CmdAceptar : d.CmdCancelar)->click();
    EXPECT_EQ(d.pAcepto, c.acepta) << c.preset;
    EXPECT_EQ(d.pSistemaDeTransmisionMiPymeFCE.toStdString(), c.queda) << c.preset;
    EXPECT_FALSE(d.isVisible());
  }
  // Closed any other way: Cancelar.
  FrmSistemaDeTransmisionFacturaDeCredito d;
  d.show();
  d.reject();
  EXPECT_FALSE(d.pAcepto);
  EXPECT_TRUE(d.pSistemaDeTransmisionMiPymeFCE.isEmpty());
}

TEST(EnSegundoPlano, CorreEnOtroHiloYDevuelveSuFalla) {
  QThread* hilo = nullptr;
  einvoice::EnSegundoPlano([&] {
    hilo = QThread::currentThread();
    EXPECT_TRUE(einvoice::ServicioEnCurso());
  });
  EXPECT_NE(hilo, QThread::currentThread());
  EXPECT_FALSE(einvoice::ServicioEnCurso());
  try {
    einvoice::EnSegundoPlano([] { throw rt::RuntimeError(75, QStringLiteral("sin disco")); });
    ADD_FAILURE() << "no falla";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.number(), 75);
  }
}

TEST(EnSegundoPlano, LasTeclasDelOperadorSeRechazanMientrasSeEspera) {
  testsupport::ScriptedDialogs dialogs;
  dialogs.expectModal().form(QStringLiteral("FrmMsgBox")).title(QStringLiteral("ATENCION"));
  QLineEdit caja;
  caja.show();
  std::atomic<bool> visto{false};
  // Made here and posted from the other thread: a key event made there would make Qt's keyboard
  // device on that thread, where nothing frees it.
  QList<QKeyEvent*> teclas;
  for (int i = 0; i < 2; ++i) teclas << new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  einvoice::EnSegundoPlano([&] {
    for (QKeyEvent* e : teclas) QCoreApplication::postEvent(&caja, e);
    // Queued after the keys: once it ran, the keys were handled.
    QMetaObject::invokeMethod(&caja, [&] { visto = true; }, Qt::QueuedConnection);
    while (!visto) std::this_thread::yield();
  });
  EXPECT_TRUE(caja.text().isEmpty());
  EXPECT_EQ(dialogs.remaining(), 0);  // "PROCESANDO ESPERE...!" once for the wait
}
}  // namespace frmsistemadetransmision_test
