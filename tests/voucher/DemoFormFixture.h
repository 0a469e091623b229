#pragma once
// The demo database's form as its demo operator opens it, for the tests that drive it as on screen.

#include "voucher/FormFixture.h"
#include "voucher/VoucherFixture.h"

#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/FrmInputContrasenia.h"
#include "support/ScriptedDialogs.h"
#include "voucher/actions/Acciones.h"
#include "voucher/FrmMvVentas.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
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
  // A new "FC" to `cuenta` on the shown form, the focus on the first line's code cell, as the
  // operator gets there. False when the form or the customer failed.
  bool facturaEnLaGrilla(const char* cuenta) {
    f.estado.pLlamadaInterna = false;
    f.acciones().UtilKit1_click(QStringLiteral("NUEVO"));
    f.CmbTC->setCurrentIndex(f.tipos().ObtieneIndexTC(QStringLiteral("FC")));
    if (!muestraActivo(f)) return false;
    caja("Fecha").setText(QStringLiteral("02/04/2024"));
    caja("CUENTA").setText(QLatin1String(cuenta));
    if (!f.validacion().CampoValida(caja("CUENTA"))) return false;
    ui::FlexGrid& g = f.MSFlexGrid2;
    if (g.Rows() < 2) g.setRows(2);
    g.setRow(1);
    g.setCol(common::ColArticulo::IdArticulo);
    f.VistaMSFlexGrid2->setFocus();
    asienta();
    return true;
  }

  testsupport::ScriptedDialogs dialogs;
  bool cargado = false;
  voucher::FrmMvVentas f;
};

// "NC" chosen in the type list as the operator does: it asks the credit-note password, typed.
inline void eligeNotaDeCredito(voucher::FrmMvVentas& f, testsupport::ScriptedDialogs& dialogs) {
  dialogs.expectModal().form(QStringLiteral("FrmInputContrasenia")).answer([](QDialog& w) {
    auto& p = static_cast<ui::FrmInputContrasenia&>(w);
    p.txtfields()->setText(QStringLiteral("demo"));
    p.CmdAceptar()->click();
    return 1;
  });
  f.CmbTC->setCurrentIndex(f.tipos().ObtieneIndexTC(QStringLiteral("NC")));
  Q_EMIT f.CmbTC->activated(f.CmbTC->currentIndex());
}

// The applied-voucher boxes ("Aplicacion") typed with a stored voucher's point of sale and number
// as typed (the program pads them) and its letter, each confirmed. The box refused, if any.
inline const char* aplicaComprobante(voucher::FrmMvVentas& f, const QString& id) {
  const std::pair<const char*, QString> aplicada[] = {{"AP_SUCURSAL", QString::number(id.left(4).toInt())},
                                                      {"AP_NUMERO", QString::number(id.mid(4, 8).toInt())},
                                                      {"AP_LETRA", id.right(1)}};
  for (const auto& [campo, texto] : aplicada) {
    QLineEdit& caja = *f.CampoCabecera(QLatin1String(campo));
    caja.setText(texto);
    if (!f.validacion().CampoValida(caja)) return campo;
  }
  return nullptr;
}

}  // namespace vouchertest
