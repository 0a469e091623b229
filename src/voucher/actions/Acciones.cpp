// The action bar's handler and key method. Only the closing is here so far; each action lands
// with its routine.
#include "voucher/actions/Acciones.h"

#include "data/PasswordHash.h"
#include "data/Settings.h"
#include "platform/ui/DialogService.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/reset/Reinicio.h"
#include "voucher/types/Tipos.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <exception>
#include <vector>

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

void Acciones::UtilKit1_click(const QString& Accion) {
  const QString accion = Accion.toUpper();
  form.BusquedaCodigo1->hide();
  form.BusquedaCodigo2->hide();
  if (accion == QLatin1String("CERRAR")) {
    // A voucher with an amount of a counted type is not left without the cancel password.
    const QString guardada = Cfg(QStringLiteral("TPV_ClaveCancelar")).trimmed();
    if (!guardada.isEmpty() && form.mTotales && form.mTotales->mTotal != rt::Money() && pideClaveAlCerrar(form.tipos().FNTC().trimmed())) {
      QString texto;
      if (!form.tipos().PideClave(texto)) {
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
    if (modulo().ModoAutomatico) form.reinicio().inicializa();
    form.reinicio().Form_Unload(0);
    // From the bar, the unload only hid a form nobody else owns: the program ends as the
    // window's closing would end it.
    if (!estado.EnQueryUnload && !estado.pLlamadaInterna && !modulo().ModoAutomatico) form.TerminaPrograma(0);
  }
}

void Acciones::TeclaBarra(int16_t KeyCode) { form.UtilKit1->TeclaAccion(KeyCode); }

}  // namespace voucher
