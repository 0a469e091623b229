// The action bar's handler and the unload steps. Only the closing is here so far; each action
// lands with its subsystem.
#include "voucher/FrmMvVentas.h"

#include "common/Scripts.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/PasswordHash.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/ui/DialogService.h"
#include "totals/clsTotales.h"

using namespace data;

namespace voucher {

namespace {

// The voucher types whose closing with an amount asks for the cancel password.
bool pideClaveAlCerrar(const QString& tc) {
  for (const char* t : {"FP", "FC", "ND", "NC", "TK", "TKFC"})
    if (tc.compare(QLatin1String(t), Qt::CaseInsensitive) == 0) return true;
  return false;
}

}  // namespace

void FrmMvVentas::UtilKit1_click(const QString& Accion) {
  const QString accion = Accion.toUpper();
  BusquedaCodigo1->hide();
  BusquedaCodigo2->hide();
  if (accion == QLatin1String("CERRAR")) {
    // A voucher with an amount of a counted type is not left without the cancel password.
    const QString guardada = Cfg(QStringLiteral("TPV_ClaveCancelar")).trimmed();
    if (!guardada.isEmpty() && mTotales && mTotales->mTotal != rt::Money() && pideClaveAlCerrar(FNTC().trimmed())) {
      QString texto;
      if (!PideClave(texto)) {
        estado.mErrorValidacion = true;
        return;
      }
      const bool valida = claves::VerificaClaveCancelar(texto, guardada);
      claves::BorraTexto(texto);
      if (!valida) {
        ui::MsgBox(QStringLiteral("CLAVE INCORRECTA, INTENTELO NUEVAMENTE"), ui::vbCritical, QStringLiteral("ATENCION"));
        estado.mErrorValidacion = true;
        return;
      }
    }
    if (estado.CpteDeLineaComando || estado.gAutorizacionNP) {
      estado.pAceptar = false;
      estado.pCancelar = true;
    }
    if (modulo().ModoAutomatico) inicializa();
    Form_Unload(0);
    // From the bar, the unload only hid a form nobody else owns: the program ends as the
    // window's closing would end it.
    if (!enQueryUnload_ && !estado.pLlamadaInterna && !modulo().ModoAutomatico) TerminaPrograma(0);
  }
}

void FrmMvVentas::Form_Unload(int) {
  common::StepRunner paso(QStringLiteral("Form_Unload"), 18,
                          [](const rt::RuntimeError& e, int botones, const QString& rutina) {
                            return gDB().TratamientoErrores(e, botones, rutina);
                          });
  paso.ejecuta([&] {
    // A transaction still open here was left by a save that did not finish: rolled back and
    // logged, never committed; before the widths are written, so that they are not undone with it.
    paso([&] { common::CierraTransaccionesPendientes(); });
    paso([&] { GrabaAnchoColumnas(); });
    paso([&] { GrabaConfigFormulario(); });
    paso([&] { mTotales.reset(); });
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
