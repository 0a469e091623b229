#pragma once
// The demo database's form as its demo operator opens it, for the tests that drive it as on screen.

#include "voucher/FormFixture.h"
#include "voucher/TotalesOperador.h"
#include "voucher/VoucherFixture.h"

#include "common/LineRecord.h"
#include "data/CargaParametros.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/FrmInputContrasenia.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "support/ScriptedDialogs.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/actions/Acciones.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <vector>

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

// The program's own windows instead of the script while it lives: each modal one that comes up
// gets the next of `teclas` once the focus is inside it, as the operator answers it; `vistas`
// names their classes in order. The answer follows each change of focus (queued, so the key
// comes after the window has taken it), never a clock.
struct VentanasConTeclas : QObject {
  explicit VentanasConTeclas(std::vector<Qt::Key> t) : teclas(std::move(t)), guion(ui::installDialogService(nullptr)) {
    connect(qApp, &QApplication::focusChanged, this, &VentanasConTeclas::responde, Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, &VentanasConTeclas::responde, Qt::QueuedConnection);
  }
  ~VentanasConTeclas() override { ui::installDialogService(guion); }
  void responde() {
    if (static_cast<size_t>(vistas.size()) >= teclas.size()) return;
    QWidget* m = QApplication::activeModalWidget();
    QWidget* foco = QApplication::focusWidget();
    // A window already answered is not answered again while its key is on its way.
    if (!m || m == respondida || !m->isVisible() || !foco || (foco != m && !m->isAncestorOf(foco))) return;
    respondida = m;
    vistas << QString::fromLatin1(m->metaObject()->className());
    QTest::keyClick(foco, teclas[static_cast<size_t>(vistas.size() - 1)]);
  }
  std::vector<Qt::Key> teclas;
  ui::DialogService* guion;
  QStringList vistas;
  QPointer<QWidget> respondida;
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

// The demo operator logged in as the program does it (the settings read, then the form loaded and
// opened by the operator, not by another form), with the A invoices numbered past the demo's
// stored ones; the voucher typed and saved as on screen.
// `ajustes`: statements run on the demo before the settings are read (a setting of its own).
// `Sesion`: the demo's database (SesionDemo) or another with the demo's rows.
template <class Sesion>
struct VentasDe : Sesion {
  explicit VentasDe(const QString& ajustes = QString()) {
    data::gDB().gUsuario = QStringLiteral("DEMO");
    data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
    data::Session::current().UnegocioSesion = QStringLiteral("   1");
    this->db.execute(QStringLiteral("UPDATE V_TA_CPTE SET A_ULTIMO_NRO = 4 WHERE CODIGO = 'FC' AND TALONARIO = 1"));
    if (!ajustes.isEmpty()) this->db.execute(ajustes);
    cargado = data::CargaParametros().completa() && abreParaEntrada(f);
    f.estado.pLlamadaInterna = false;
  }
  QLineEdit& caja(const char* campo) { return *f.CampoCabecera(QLatin1String(campo)); }
  QString clave() { return caja("SUCURSAL").text() + caja("NUMERO").text() + caja("LETRA").text(); }
  QString valor(const QString& sql) { return rt::toText(this->db.firstValue(sql, QStringLiteral("V"))); }
  double numero(const QString& sql) { return helper::utiles().TextoACurrency(valor(sql)).toDouble(); }
  // A new voucher of the type, dated `fecha`, to the customer (its account validated as Enter does).
  // False when the type list does not offer the type (the lookup then gives the first entry).
  bool nuevo(const char* tc, const char* cuenta, const QString& fecha) {
    f.acciones().UtilKit1_click(QStringLiteral("NUEVO"));
    const int i = f.tipos().ObtieneIndexTC(QLatin1String(tc));
    if (i < 0 || f.CmbTC->itemText(i).right(4).trimmed().compare(QLatin1String(tc), Qt::CaseInsensitive) != 0) return false;
    f.CmbTC->setCurrentIndex(i);
    caja("Fecha").setText(fecha);
    caja("CUENTA").setText(QLatin1String(cuenta));
    return f.validacion().CampoValida(caja("CUENTA"));
  }
  void notaDeCredito() {
    f.acciones().UtilKit1_click(QStringLiteral("NUEVO"));
    eligeNotaDeCredito(f, dialogs);
  }
  // GRABAR through the totals window, paid in cash there when `pagado`; the key it was saved under.
  QString graba(bool pagado) {
    contado = pagado;
    dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(aceptaTotales(contado));
    const QString id = clave();
    f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
    return id;
  }

  testsupport::ScriptedDialogs dialogs;
  bool cargado = false;
  bool contado = true;
  voucher::FrmMvVentas f;
};

using VentasDemo = VentasDe<SesionDemo>;

}  // namespace vouchertest
