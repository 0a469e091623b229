// The voucher-type list: a change of selection adapts the form to the type (its point of sale,
// DetalleAplicacion, the workstation's print and message toggles, the caption, the header
// closed again, the remark's label), and its keys. Both handlers attempt every step: a step
// that fails is passed over without a word.
#include "voucher/header/Cabecera.h"

#include "data/Session.h"
#include "data/Settings.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/ActionBar.h"
#include "platform/ui/KeyCodes.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/reset/ConfigCpte.h"
#include "voucher/types/Tipos.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>

namespace voucher {

namespace {

// A step that fails is passed over without a word.
int pasaPorAlto(rt::RuntimeError&) { return rt::kRespuestaIgnorar; }

}  // namespace

void Cabecera::CmbTC_Click() {
  rt::StepRunner paso(QStringLiteral("CmbTC_Click"), pasaPorAlto);
  QString tc;
  paso([&] { form.UtilKit1->setPermiteConsulta(false); });
  paso([&] { tc = form.tipos().FNTC(); });
  paso([&] {
    if (modulo().gEsElectronica) SucursalEFC();
  });
  paso([&] {
    if (tc.compare(QLatin1String("FP"), Qt::CaseInsensitive) == 0) SucursalFP();
  });
  paso([&] { form.tipos().DetalleAplicacion(); });
  const QString& estacion = data::Session::current().ClaveEstacion;
  paso([&] {
    if (QAction* b = form.Boton(form.TbarImp, 1)) b->setChecked(LeeIniImprime(estacion, tc));
  });
  paso([&] {
    if (QAction* b = form.Boton(form.TbarImp, 5)) b->setChecked(LeeIniMensaje(estacion, tc));
  });
  const QString blancos(25, QLatin1Char(' '));
  QString descripcion;
  paso([&] {
    const QString texto = form.CmbTC->currentText();
    descripcion = texto.left(texto.size() - 4).trimmed().toUpper();
    form.setWindowTitle(QStringLiteral("Carga de Comprobantes") + blancos + descripcion);
  });
  paso([&] {
    if (estado.ModificacionFacturas && form.CmbTC->currentIndex() >= 0)
      form.setWindowTitle(QStringLiteral("MODIFICACION de Comprobantes") + blancos + descripcion);
  });
  paso([&] { form.tipos().DetalleOn(false); });
  paso([&] {
    if (tc.compare(QLatin1String("NP"), Qt::CaseInsensitive) == 0 &&
        data::Cfg(QStringLiteral("valida_recomendadopor_NP")).trimmed().compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0 &&
        form.lblTituloRecomendadoPor)
      form.lblTituloRecomendadoPor->setText(QStringLiteral("Recomendado Por"));
  });
}

void Cabecera::CmbTC_KeyDown(int& KeyCode, int) {
  // A modifier pressed alone is the start of a shortcut (Ctrl+Z after a saved credit note), not a
  // key of the list: it must not settle the type and ask the note's password before the menu.
  if (KeyCode == ui::vbKeyShift || KeyCode == ui::vbKeyControl || KeyCode == ui::vbKeyMenu) return;
  rt::StepRunner paso(QStringLiteral("CmbTC_KeyDown"), pasaPorAlto);
  paso([&] {
    switch (KeyCode) {
      case ui::vbKeyReturn:
        // The move is made at once, so that the account box given the focus below keeps it.
        form.focusNextPrevChild(true);
        break;
      case ui::vbKeyLeft:
      case ui::vbKeyUp:
      case ui::vbKeyRight:
      case ui::vbKeyDown: break;
      case ui::vbKeyDelete:
      case ui::vbKeyBack: KeyCode = ui::vbKeyLeft; break;
      default: KeyCode = 0; break;
    }
  });
  paso([&] { form.tipos().DetalleAplicacion(); });
  paso([&] {
    if (KeyCode != ui::vbKeyReturn || estado.mIndiceCampo != 0) return;
    QLineEdit* cuenta = form.CampoCabecera(QStringLiteral("CUENTA"));
    if (!cuenta) return;
    cuenta->setFocus();
    cuenta->setSelection(0, static_cast<int>(cuenta->text().trimmed().size()));
  });
}

void Cabecera::CmbTC_KeyPress(int& KeyAscii) {
  if (KeyAscii == ui::vbKeyBack) KeyAscii = 0;
}

}  // namespace voucher
