#pragma once
// The voucher form over a fresh database for the save's tests: the grids laid out, the company's
// VAT condition known, and neighbours that answer as the test says and record what they were asked.

#include "platform/db/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "support/ScriptedDialogs.h"
#include "voucher/FormFixture.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/VoucherFixture.h"
#include "voucher/actions/Acciones.h"
#include "voucher/header/Cabecera.h"
#include "voucher/save/Grabacion.h"
#include "voucher/types/CatalogoTC.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringList>

namespace grabaciontest {

using Registro = QStringList;

class CabeceraGuion : public voucher::Cabecera {
 public:
  CabeceraGuion(voucher::FrmMvVentas& f, Registro& r) : Cabecera(f), registro(r) {}
  Registro& registro;
  bool excedido = false;         // CreditoExcedido's answer
  QString rechazoFactura;        // ValidacionesFactura refuses with it when not empty
  bool enReparto = false;        // RepartoPorRemito's answer
  bool latchAlPreguntar = true;  // the remembered credit result when CreditoExcedido was asked

  void SucursalEFC() override { registro << QStringLiteral("SucursalEFC"); }
  void SucursalFP() override { registro << QStringLiteral("SucursalFP"); }
  void CreditoExcedido(const QString& Cuenta, bool& Resultado) override {
    registro << QStringLiteral("CreditoExcedido ") + Cuenta;
    latchAlPreguntar = estado.LimiteExcedido;
    Resultado = excedido;
  }
  void ValidacionesFactura(QString& Mensaje, const QString& Sucursal, const QString& Numero, const QString& Letra,
                           db::Recordset&, bool SoloVerificar) override {
    registro << QStringLiteral("ValidacionesFactura %1 %2 %3 %4").arg(Sucursal, Numero, Letra).arg(SoloVerificar);
    Mensaje = rechazoFactura;
    if (!rechazoFactura.isEmpty()) estado.mDatosConError = true;
  }
  bool RepartoPorRemito() override { return enReparto; }
};

class AccionesGuion : public voucher::Acciones {
 public:
  AccionesGuion(voucher::FrmMvVentas& f, Registro& r) : Acciones(f), registro(r) {}
  Registro& registro;
  QString rechazoPrevio;     // ValidacionesPrevias refuses with it when not empty
  bool condicionValida = true;
  void ValidacionesPrevias(QString& Mensaje, bool& Resultado) override {
    registro << QStringLiteral("ValidacionesPrevias");
    Mensaje = rechazoPrevio;
    Resultado = rechazoPrevio.isEmpty();
  }
  void ValidaCondCpraFinal(const QString& TC, const QString& CondicionVenta, bool& HuboError, bool& Resultado) override {
    registro << QStringLiteral("ValidaCondCpraFinal [") + TC + QStringLiteral("] ") + CondicionVenta;
    if (!condicionValida) HuboError = true;
    Resultado = condicionValida;
  }
};

template <typename Sesion = vouchertest::SesionVentas>
struct FormBase : Sesion {
  FormBase() {
    vouchertest::disponeGrillas(form, 1);
    form.estado.CondicionIVAEmpresa = QStringLiteral("1");
  }
  QLineEdit& caja(const char* campo) { return *form.CampoCabecera(QLatin1String(campo)); }
  QString texto(const char* campo) { return caja(campo).text(); }
  // The voucher type chosen in the list, without the change's own work.
  void tipo(const char* codigo, const char* descripcion = "Comprobante") {
    const QSignalBlocker quieto(form.CmbTC);
    form.CmbTC->addItem(voucher::EntradaTC(QString::fromUtf8(descripcion), QLatin1String(codigo)));
    form.CmbTC->setCurrentIndex(form.CmbTC->count() - 1);
  }
  voucher::Grabacion& grabacion() { return form.grabacion(); }
  void ejecuta(const QString& sql) { this->db.execute(sql); }

  Registro registro;
  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas form;
  CabeceraGuion& cabecera = form.instala<CabeceraGuion>(registro);
  AccionesGuion& acciones = form.instala<AccionesGuion>(registro);
};

// Over a database of the schema and the test's rows.
struct Form : FormBase<vouchertest::SesionVentas> {};
// Over the demo database.
struct FormDemo : FormBase<vouchertest::SesionDemo> {};

}  // namespace grabaciontest
