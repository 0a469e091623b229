#pragma once
// The demo database's form as its demo operator opens it, for the tests that drive it as on screen.

#include "voucher/FormFixture.h"
#include "voucher/VoucherFixture.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "support/ScriptedDialogs.h"
#include "voucher/FrmMvVentas.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

namespace vouchertest {

// The operator DEMO in the business unit the start-up gives an operator without one (the stock
// rows ask for it), with the form loaded and open for entry.
struct FormularioDemo : SesionDemo {
  FormularioDemo() {
    data::gDB().gUsuario = QStringLiteral("DEMO");
    data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
    data::Session::current().UnegocioSesion = QStringLiteral("   1");
    cargado = abreParaEntrada(f);
  }

  QLineEdit& caja(const char* campo) { return *f.CampoCabecera(QLatin1String(campo)); }
  // The focus as a click gives it, waited for however busy the machine.
  bool enfoca(QWidget& w) {
    w.setFocus(Qt::MouseFocusReason);
    return QTest::qWaitFor([&] { return w.hasFocus(); }, 5000);
  }
  // What the last key left to the event loop, done before the next one.
  void asienta() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

  testsupport::ScriptedDialogs dialogs;
  bool cargado = false;
  voucher::FrmMvVentas f;
};

}  // namespace vouchertest
