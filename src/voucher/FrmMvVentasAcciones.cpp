// The action bar's handler and the unload steps. Only the closing is here so far; each action
// lands with its subsystem.
#include "voucher/FrmMvVentas.h"

#include "common/Scripts.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"

using namespace data;

namespace voucher {

void FrmMvVentas::UtilKit1_click(const QString& Accion) {
  const QString accion = Accion.toUpper();
  BusquedaCodigo1->hide();
  BusquedaCodigo2->hide();
  if (accion == QLatin1String("CERRAR")) {
    if (estado.CpteDeLineaComando || estado.gAutorizacionNP) {
      estado.pAceptar = false;
      estado.pCancelar = true;
    }
    if (modulo().ModoAutomatico) inicializa();
    Form_Unload(0);
  }
}

void FrmMvVentas::Form_Unload(int) {
  common::StepRunner paso(QStringLiteral("Form_Unload"), 18,
                          [](const rt::RuntimeError& e, int botones, const QString& rutina) {
                            return gDB().TratamientoErrores(e, botones, rutina);
                          });
  paso.ejecuta([&] {
    paso([&] { GrabaAnchoColumnas(); });
    paso([&] { common::CierraTransaccionesPendientes(); });
    paso([&] { GrabaConfigFormulario(); });
    paso([&] {
      if (estado.CpteDeLineaComando || estado.gAutorizacionNP || modulo().ModoAutomatico) {
        hide();
      } else if (estado.pLlamadaInterna) {
        estado.pAceptar = true;
        hide();
      } else {
        TerminaPrograma(0);
      }
    });
  });
}

}  // namespace voucher
