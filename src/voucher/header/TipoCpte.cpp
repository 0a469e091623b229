// The voucher-type list: a change of selection adapts the form to the type (its point of sale,
// DetalleAplicacion, the workstation's print and message toggles, the caption, the header
// closed again, the remark's label), and its keys. Both handlers attempt every step: a step
// that fails is passed over without a word.
#include "voucher/header/Cabecera.h"

#include "data/Session.h"
#include "data/Settings.h"
#include "platform/runtime/RuntimeError.h"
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

#include <exception>

namespace voucher {

namespace {

template <typename F>
void intentaPaso(F&& f) {
  try {
    f();
  } catch (const std::exception&) {
  }
}

}  // namespace

void Cabecera::CmbTC_Click() {
  QString tc;
  intentaPaso([&] { form.UtilKit1->setPermiteConsulta(false); });
  intentaPaso([&] { tc = form.tipos().FNTC(); });
  intentaPaso([&] {
    if (modulo().gEsElectronica) SucursalEFC();
  });
  intentaPaso([&] {
    if (tc.compare(QLatin1String("FP"), Qt::CaseInsensitive) == 0) SucursalFP();
  });
  intentaPaso([&] { form.tipos().DetalleAplicacion(); });
  const QString& estacion = data::Session::current().ClaveEstacion;
  intentaPaso([&] {
    if (QAction* b = form.Boton(form.TbarImp, 1)) b->setChecked(LeeIniImprime(estacion, tc));
  });
  intentaPaso([&] {
    if (QAction* b = form.Boton(form.TbarImp, 5)) b->setChecked(LeeIniMensaje(estacion, tc));
  });
  const QString blancos(25, QLatin1Char(' '));
  QString descripcion;
  intentaPaso([&] {
    const QString texto = form.CmbTC->currentText();
    descripcion = texto.left(texto.size() - 4).trimmed().toUpper();
    form.setWindowTitle(QStringLiteral("Carga de Comprobantes") + blancos + descripcion);
  });
  intentaPaso([&] {
    if (estado.ModificacionFacturas && form.CmbTC->currentIndex() >= 0)
      form.setWindowTitle(QStringLiteral("MODIFICACION de Comprobantes") + blancos + descripcion);
  });
  intentaPaso([&] { form.tipos().DetalleOn(false); });
  intentaPaso([&] {
    if (tc.compare(QLatin1String("NP"), Qt::CaseInsensitive) == 0 &&
        data::Cfg(QStringLiteral("valida_recomendadopor_NP")).trimmed().compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0 &&
        form.lblTituloRecomendadoPor)
      form.lblTituloRecomendadoPor->setText(QStringLiteral("Recomendado Por"));
  });
}

void Cabecera::CmbTC_KeyDown(int& KeyCode, int) {
  intentaPaso([&] {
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
  intentaPaso([&] { form.tipos().DetalleAplicacion(); });
  intentaPaso([&] {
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
