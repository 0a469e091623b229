// The customer taken by CUIT through the occasional-customer dialog (MnuClienteAfip_Click).
#include "voucher/header/Cabecera.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/save/Grabacion.h"
#include "customers/FrmCliEventual.h"
#include "voucher/side/Laterales.h"
#include "voucher/validation/Validacion.h"

#include <QLineEdit>

#include <array>

namespace voucher {

namespace {

struct Par {
  const char* cabecera;
  const char* dialogo;
  const char* vacio;
};
const std::array<Par, 7> kPares = {{{"Nombre", "CONTACTO", "."},
                                    {"DOMICILIO", "CALLE", "."},
                                    {"LOCALIDAD", "LOCALIDAD", "."},
                                    {"CONDICIONIVA", "IVA", "1"},
                                    {"DOCUMENTONUMERO", "NUMERO_DOCUMENTO", "99999999995"},
                                    {"DOCUMENTOTIPO", "DOCUMENTOTIPO", "3"},
                                    {"CODIGOPOSTAL", "CPOSTAL", "1"}}};

[[noreturn]] void sinCampo(const char* campo) {
  throw rt::RuntimeError(340, QStringLiteral("No existe el campo ") + QLatin1String(campo));
}

}  // namespace

void Cabecera::MnuClienteAfip_Click() {
  // Every step goes on past a failure of its own.
  rt::StepRunner paso(QStringLiteral("MnuClienteAfip_Click"), [](rt::RuntimeError&) { return rt::kRespuestaIgnorar; });
  std::unique_ptr<customers::FrmCliEventual> dlg;
  const auto cabecera = [this](const char* campo) {
    QLineEdit* c = form.CampoCabecera(QLatin1String(campo));
    if (!c) sinCampo(campo);
    return c;
  };
  const auto dialogo = [&dlg](const char* campo) {
    QLineEdit* c = dlg ? dlg->Campo(QLatin1String(campo)) : nullptr;
    if (!c) sinCampo(campo);
    return c;
  };
  const auto valida = [&](const char* campo) { form.validacion().CampoValida(*cabecera(campo)); };
  const auto cfg = [](const char* clave) { return data::gDB().Cfg(QLatin1String(clave)); };

  paso.ejecuta([&] {
    paso([&] {
      dlg = form.laterales().NuevoFrmCliEventual();
      dlg->esCliente = true;
    });
    for (const Par& p : kPares)
      paso([&] {
        const bool iva = QLatin1String(p.dialogo) == QLatin1String("IVA");
        dialogo(p.dialogo)->setText(iva ? QStringLiteral("1") : cabecera(p.cabecera)->text());
      });
    paso([&] {
      // Only a document type up to 5 (no tax number) spares the registry; no number at all asks it.
      bool numero = false;
      const double tipo = cabecera("DOCUMENTOTIPO")->text().trimmed().toDouble(&numero);
      if (!numero || tipo > 5) {
        if (!dlg) sinCampo("NUMERO_DOCUMENTO");
        dlg->CmdValidaCuit_Click();
      }
    });
    paso([&] {
      // The customer's own number is proposed selected: the number typed takes its place
      // instead of being added to it.
      if (QLineEdit* numero = dialogo("NUMERO_DOCUMENTO")) numero->selectAll();
    });
    paso([&] {
      if (!dlg) sinCampo("FrmCliEventual");
      ui::dialogs().showModal(*dlg);
    });
    if (!dlg || !dlg->Aceptar) {
      paso([&] {
        QLineEdit* c = cabecera("CUENTA");
        c->clear();
        c->setFocus();
      });
      return;
    }
    paso([&] {
      const QString cuenta = cfg("CuentaConsunmidorFinal");
      if (cuenta.trimmed().isEmpty()) return;
      cabecera("CUENTA")->setText(cuenta);
      valida("CUENTA");
    });
    for (const Par& p : kPares)
      paso([&] {
        const QString t = dialogo(p.dialogo)->text();
        cabecera(p.cabecera)->setText(t.isEmpty() ? QLatin1String(p.vacio) : t);
      });
    if (!dlg->gCodigo.isEmpty()) {
      paso([&] {
        cabecera("CUENTA")->setText(dlg->gCodigo);
        valida("CUENTA");
      });
    } else {
      paso([&] { cabecera("SucursalCuenta")->setFocus(); });
      paso([&] { cabecera("IDLISTA")->setText(cfg("VELM_LISTAPR")); });
      paso([&] { cabecera("CLASEPR")->setText(cfg("ClaseDePrecioDefault")); });
      paso([&] { cabecera("IdMotivoVta")->setText(cfg("MotivoVentasDefault")); });
      paso([&] { cabecera("IDCOND_CPRA_VTA")->setText(cfg("CondicionVentaDefault")); });
    }
    paso([&] { form.grabacion().AsignarNumeroComprobante(false); });
    paso([&] { valida("CONDICIONIVA"); });
  });
}

}  // namespace voucher
