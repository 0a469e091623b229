// The header boxes' focus, and the header's services in the least form their contract allows
// until their own routine lands (virtual, so that tests record the calls): the voucher menu.
#include "voucher/header/Cabecera.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsSistema.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/grids/Grillas.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace data;
using namespace helper;

namespace voucher {


void Cabecera::CampoSucursal9999() {
  // Only writes the text: the box is not confirmed with an Enter, and nothing happens when the
  // header has no such box.
  if (QLineEdit* sucursal = form.CampoCabecera(QStringLiteral("Sucursal"))) sucursal->setText(QStringLiteral("9999"));
}

void Cabecera::TXTFIELDS_GotFocus(int Index) {
  QLineEdit* caja = ui::WidgetRegistry::of(&form).as<QLineEdit>(QStringLiteral("TXTFIELDS"), Index);
  // An index without a box changes nothing, so the previously active box stays recorded.
  if (!caja) return;
  ui::setCausesValidation(caja, true);
  // The lookup command is offered only for a box with a Tag, since the Tag is what chooses the
  // lookup.
  form.UtilKit1->setPermiteConsulta(!ui::Tag(caja).isEmpty());
  // BusquedaCodigo1_Elegido relies on this index to know which box receives the picked code, so it
  // must be stored on each focus.
  estado.mIndiceCampo = static_cast<int16_t>(Index);
  form.PctBLKG->hide();
  estado.mCampoActivo = caja;
  form.grillas().pintaFoco(*caja);
  // The selection is as long as the trimmed text, so typing replaces the value: "0001" followed by
  // blanks selects four characters, and a blank box selects none.
  caja->setSelection(0, static_cast<int>(caja->text().trimmed().size()));
}

}  // namespace voucher
