// The closing's unload steps, and the form's layout kept per operator.
#include "voucher/reset/Reinicio.h"

#include "common/ConfigFormulario.h"
#include "common/Scripts.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"

#include <QComboBox>
#include <QDate>

using namespace data;
using namespace helper;

namespace voucher {

void Reinicio::Form_Unload(int) {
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
    paso([&] { form.mTotales.reset(); });
    paso([&] {
      if (estado.CpteDeLineaComando || estado.gAutorizacionNP || modulo().ModoAutomatico) {
        form.hide();
      } else if (estado.pLlamadaInterna) {
        estado.pAceptar = true;
        form.hide();
      } else {
        form.TerminaPrograma(0);
      }
    });
  });
}

void Reinicio::RecuperaConfigFormulario() { common::RecuperaConfigFormulario(form, QString()); }
void Reinicio::GrabaConfigFormulario() { common::GrabaConfigFormulario(form, QString()); }

}  // namespace voucher
