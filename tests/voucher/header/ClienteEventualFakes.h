#pragma once
// The occasional-customer dialog with a canned taxpayer registry, and the form's validation and
// numbering recorded, for the tests of the final-consumer and occasional-customer flows.

#include "platform/ui/WidgetRegistry.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/save/Grabacion.h"
#include "customers/FrmCliEventual.h"
#include "voucher/side/Laterales.h"
#include "voucher/validation/Validacion.h"

#include <QLineEdit>
#include <QStringList>

#include <memory>

namespace cabeceratest {

// What the flow did, in order: "padron <number>", "valida <DataField>=<text>", "numera".
struct Registro {
  QStringList pasos;
  int dialogos = 0;
};

class CliEventualGuionado : public customers::FrmCliEventual {
 public:
  explicit CliEventualGuionado(Registro& r) : registro(r) {}
  Registro& registro;

 protected:
  bool ConsultaPadron(const QString& Cuit, customers::Contribuyente& Datos, QString& Error) override {
    registro.pasos << QStringLiteral("padron ") + Cuit;
    if (Cuit != QLatin1String("20123456786")) {
      Error = QStringLiteral("No existe persona con ese Id");
      return false;
    }
    Datos = {QStringLiteral("PEREZ JUAN"), QStringLiteral("CORRIENTES 1234"), QStringLiteral("CABA"), Cuit,
             QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1043")};
    return true;
  }
  // The shared occasional account is not created here: these tests follow the header.
  void AgregarCliente(bool ConsFinal) override {
    if (!ConsFinal) customers::FrmCliEventual::AgregarCliente(false);
  }
};

class LateralesCliEventual : public voucher::Laterales {
 public:
  LateralesCliEventual(voucher::FrmMvVentas& f, Registro& r) : Laterales(f), registro(r) {}
  Registro& registro;
  std::unique_ptr<customers::FrmCliEventual> NuevoFrmCliEventual() override {
    ++registro.dialogos;
    return std::make_unique<CliEventualGuionado>(registro);
  }
};

class ValidacionAnotada : public voucher::Validacion {
 public:
  ValidacionAnotada(voucher::FrmMvVentas& f, Registro& r) : Validacion(f), registro(r) {}
  Registro& registro;
  bool CampoValida(QLineEdit& Control) override {
    registro.pasos << QStringLiteral("valida ") + ui::DataField(&Control) + QLatin1Char('=') + Control.text();
    return true;
  }
};

class GrabacionAnotada : public voucher::Grabacion {
 public:
  GrabacionAnotada(voucher::FrmMvVentas& f, Registro& r) : Grabacion(f), registro(r) {}
  Registro& registro;
  void AsignarNumeroComprobante(bool Reasignar) override {
    registro.pasos << (Reasignar ? QStringLiteral("renumera") : QStringLiteral("numera"));
  }
};

// The dialog as the script finds it.
inline customers::FrmCliEventual& dialogo(QDialog& d) { return static_cast<customers::FrmCliEventual&>(d); }

}  // namespace cabeceratest
