// A final consumer's sale above the cap names its buyer (MontoMaximoConsFinal), whose data the
// occasional-customer dialog captures into the header (PideDatosConsumidorFinal).
#include "voucher/header/Cabecera.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"
#include "customers/FrmCliEventual.h"
#include "voucher/side/Laterales.h"
#include "voucher/validation/Validacion.h"

#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace voucher {

namespace {

const std::array<const char*, 8> kMarcadores = {"999999999", "99999999", "9999999", "999999",
                                               "111111111", "11111111", "1111111", "111111"};

// Header box, dialog box and the value an empty dialog box leaves in the header (null: its
// empty text).
struct Par {
  const char* cabecera;
  const char* dialogo;
  const char* vacio;
};
const std::array<Par, 9> kPares = {{{"Nombre", "CONTACTO", "."},
                                    {"DOMICILIO", "CALLE", "."},
                                    {"LOCALIDAD", "LOCALIDAD", "."},
                                    {"CONDICIONIVA", "IVA", "1"},
                                    {"DOCUMENTONUMERO", "NUMERO_DOCUMENTO", "99999999995"},
                                    {"DOCUMENTOTIPO", "DOCUMENTOTIPO", "3"},
                                    {"CODIGOPOSTAL", "CPOSTAL", "1"},
                                    {"IDPROVINCIA", "PROVINCIA", "1"},
                                    {"SOLICITANTE", "MAIL", nullptr}}};

}  // namespace

bool Cabecera::MontoMaximoConsFinal() {
  rt::Money tope = estado.TopeMPEfectivoCF;
  if (estado.TopeMPElectronicoCF > rt::Money() && estado.TopeMPElectronicoCF < tope) tope = estado.TopeMPElectronicoCF;
  if (tope <= rt::Money()) return true;
  const auto texto = [this](const char* campo) {
    QLineEdit* c = form.CampoCabecera(QLatin1String(campo));
    return c ? c->text().trimmed() : QString();
  };
  if (texto("CondicionIVA") != QLatin1String("3")) return true;

  const auto completos = [&] {
    const rt::Money total = form.Totales().mTotal;
    if (total <= tope) return true;
    const QString documento = texto("DOCUMENTONUMERO");
    if (documento.size() <= 4) return false;
    for (const char* m : kMarcadores)
      if (documento == QLatin1String(m)) return false;
    return texto("DOMICILIO").size() > 4 && texto("Nombre").size() > 2;
  };
  while (!completos()) {
    ui::MsgBox(QStringLiteral("Debe informar los datos del cliente, nombre, domicilio y nro de Documento"),
               ui::vbInformation + ui::vbOKOnly, QStringLiteral("Atencion"));
    PideDatosConsumidorFinal();
  }
  return true;
}

void Cabecera::PideDatosConsumidorFinal() {
  // Every step goes on past a failure of its own.
  rt::StepRunner paso(QStringLiteral("PideDatosConsumidorFinal"), [](rt::RuntimeError&) { return rt::kRespuestaIgnorar; });
  std::unique_ptr<customers::FrmCliEventual> dlg;
  const auto cabecera = [this](const char* campo) {
    QLineEdit* c = form.CampoCabecera(QLatin1String(campo));
    if (!c) throw rt::RuntimeError(340, QStringLiteral("No existe el campo ") + QLatin1String(campo));
    return c;
  };
  const auto dialogo = [&dlg](const char* campo) {
    QLineEdit* c = dlg ? dlg->Campo(QLatin1String(campo)) : nullptr;
    if (!c) throw rt::RuntimeError(340, QStringLiteral("No existe el campo ") + QLatin1String(campo));
    return c;
  };
  paso.ejecuta([&] {
    paso([&] {
      dlg = form.laterales().NuevoFrmCliEventual();
      dlg->esCliente = true;
    });
    for (const Par& p : kPares) paso([&] { dialogo(p.dialogo)->setText(cabecera(p.cabecera)->text()); });
    paso([&] {
      dlg->CmdAceptar->setEnabled(false);
      dlg->CmdEventual->setText(QStringLiteral("ACEPTAR"));
    });
    paso([&] {
      if (!dlg) throw rt::RuntimeError(91, QStringLiteral("Variable de objeto no establecida"));
      ui::dialogs().showModal(*dlg);
    });
    if (!dlg || !dlg->Aceptar) return;
    paso([&] {
      const QString cuenta = data::gDB().Cfg(QStringLiteral("CuentaConsunmidorFinal"));
      if (cuenta.trimmed().isEmpty()) return;
      QLineEdit* c = cabecera("CUENTA");
      c->setText(cuenta);
      form.validacion().CampoValida(*c);
    });
    for (const Par& p : kPares)
      paso([&] {
        const QString t = dialogo(p.dialogo)->text();
        cabecera(p.cabecera)->setText(t.isEmpty() && p.vacio ? QLatin1String(p.vacio) : t);
      });
    paso([&] { form.validacion().CampoValida(*cabecera("CONDICIONIVA")); });
  });
}

}  // namespace voucher
