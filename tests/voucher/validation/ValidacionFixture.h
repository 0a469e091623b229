/*
 * Builds a voucher form whose neighbours log the calls they receive in one shared list and answer
 * from fields the test sets, so a test can steer the replies and check what was asked and in what
 * order. Form owns the list, the scripted dialogs and the voucher form, and installs the three
 * recording classes as its header, rules and pricing. A test first sets the answers and the boxes
 * it expects, then validates, for a header box through valida, and last compares the list and the
 * form's state.
 */
#pragma once
// The voucher form over a fresh database for the field validation's tests: the grids laid out,
// the company's VAT condition known, and neighbours that record what the validation asks them.

#include "platform/db/Recordset.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/WidgetRegistry.h"
#include "support/ScriptedDialogs.h"
#include "voucher/FormFixture.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/VoucherFixture.h"
#include "voucher/header/Cabecera.h"
#include "voucher/pricing/Precios.h"
#include "voucher/rules/Reglas.h"
#include "voucher/types/CatalogoTC.h"
#include "voucher/validation/Validacion.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringList>

#include <functional>

namespace validaciontest {

// What the neighbours were asked, in order.
using Registro = QStringList;

class CabeceraRegistra : public voucher::Cabecera {
 public:
  CabeceraRegistra(voucher::FrmMvVentas& f, Registro& r) : Cabecera(f), registro(r) {}
  Registro& registro;
  // The motive's imputation answer; a failing answer raises first, `fallas` times.
  bool imputacion = true;
  QString mensajeImputacion;
  int fallas = 0;
  std::function<void()> alImputar;
  // ValidacionesFactura refuses with this message when it is not empty.
  QString rechazoFactura;

  bool fallaRelacion = false;  // VerRelacion raises
  void VerRelacion() override {
    registro << QStringLiteral("VerRelacion");
    if (fallaRelacion) throw rt::RuntimeError(438, QStringLiteral("El objeto no admite esta propiedad o metodo"));
  }
  void CargarDeposito() override { registro << QStringLiteral("CargarDeposito"); }
  // The order matters: the call is logged before it can raise, so a retry shows as two entries,
  // and the hook runs once the failures are used up and before the answer is written. With fallas
  // at 1, the first call raises and the second answers.
  void ObtieneCuentaImputacion(const QString& Motivo, QString& Mensaje, bool& Resultado) override {
    registro << QStringLiteral("ObtieneCuentaImputacion ") + Motivo;
    if (fallas > 0) {
      --fallas;
      throw rt::RuntimeError(91, QStringLiteral("Variable de objeto no establecida"));
    }
    if (alImputar) alImputar();
    Mensaje = mensajeImputacion;
    Resultado = imputacion;
  }
  bool afipCancelado = false;  // the operator cancels the registration: the account box is emptied
  void MnuClienteAfip_Click() override {
    registro << QStringLiteral("MnuClienteAfip");
    if (afipCancelado) form.CampoCabecera(QStringLiteral("CUENTA"))->clear();
  }
  void CreditoExcedido(const QString& Cuenta, bool& Resultado) override {
    registro << QStringLiteral("CreditoExcedido ") + Cuenta;
    Resultado = false;
  }
  void ValidacionesFactura(QString& Mensaje, const QString& Sucursal, const QString& Numero, const QString& Letra, db::Recordset&,
                           bool) override {
    registro << QStringLiteral("ValidacionesFactura ") + Sucursal + QLatin1Char(' ') + Numero + QLatin1Char(' ') + Letra;
    Mensaje = rechazoFactura;
    // A refusal sets the error flag as well as the message, and an empty rechazoFactura leaves the
    // flag as it was.
    if (!rechazoFactura.isEmpty()) estado.mErrorValidacion = true;
  }
};

class ReglasRegistra : public voucher::Reglas {
 public:
  ReglasRegistra(voucher::FrmMvVentas& f, Registro& r) : Reglas(f), registro(r) {}
  Registro& registro;
  bool reglasPropias = false;  // CampoValida2 runs the real rules too
  // By default the header rules are logged and not run, so they cannot refuse a field whose own
  // rule is being tested.
  void CampoValida2(QLineEdit& Texto, const QString& CondicionIVACliente) override {
    registro << QStringLiteral("CampoValida2 ") + ui::DataField(&Texto) + QLatin1Char(' ') + CondicionIVACliente;
    if (reglasPropias) Reglas::CampoValida2(Texto, CondicionIVACliente);
  }
  // Logged and then really run, whatever reglasPropias says.
  void BlanqueaAP() override {
    registro << QStringLiteral("BlanqueaAP");
    Reglas::BlanqueaAP();
  }
  void validaDescVendedor(db::Recordset&) override { registro << QStringLiteral("validaDescVendedor"); }
};

class PreciosRegistra : public voucher::Precios {
 public:
  PreciosRegistra(voucher::FrmMvVentas& f, Registro& r) : Precios(f), registro(r) {}
  Registro& registro;
  // The reference arguments are logged and left as they came; no total is worked out.
  void TotalizarDetalleArticulos(bool& Recalcula, int16_t& ClasePrecio, QString& ListaPrecio) override {
    registro << QStringLiteral("TotalizarDetalleArticulos %1 %2 [%3]").arg(Recalcula).arg(ClasePrecio).arg(ListaPrecio);
  }
  void TotalizarDetalleTareas() override { registro << QStringLiteral("TotalizarDetalleTareas"); }
  void TotalizarDetalleOtrosConceptos(QString& Empresa, QString& Cliente) override {
    registro << QStringLiteral("TotalizarDetalleOtrosConceptos ") + Empresa + QLatin1Char(' ') + Cliente;
  }
};

struct Form : vouchertest::SesionVentas {
  explicit Form(const QString& filas = QString()) : SesionVentas(filas) {
    vouchertest::disponeGrillas(form, 3);
    // Without a condition CampoValida would refuse the field before reaching its rule.
    form.estado.CondicionIVAEmpresa = QStringLiteral("1");
  }
  QLineEdit& caja(const char* campo) { return *form.CampoCabecera(QLatin1String(campo)); }
  // The voucher type chosen in the list, without the change's own work.
  void tipo(const char* descripcion, const char* codigo) {
    // Signals are held back for both steps, since adding the first item to an empty combo box
    // already selects it.
    const QSignalBlocker quieto(form.CmbTC);
    form.CmbTC->addItem(voucher::EntradaTC(QString::fromUtf8(descripcion), QLatin1String(codigo)));
    form.CmbTC->setCurrentIndex(form.CmbTC->count() - 1);
  }
  bool valida(const char* campo, const QString& texto) {
    caja(campo).setText(texto);
    return form.validacion().CampoValida(caja(campo));
  }

  // Members are built in this order: the list first, then the form, then the classes installed in
  // it, which keep a reference to the list. They are in place when the constructor body runs, and
  // destruction goes the other way, so the list outlives the form.
  Registro registro;
  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas form;
  CabeceraRegistra& cabecera = form.instala<CabeceraRegistra>(registro);
  ReglasRegistra& reglas = form.instala<ReglasRegistra>(registro);
  PreciosRegistra& precios = form.instala<PreciosRegistra>(registro);
};

}  // namespace validaciontest
