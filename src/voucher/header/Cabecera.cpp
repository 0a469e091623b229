// The header boxes' focus, and the header's services in the least form their contract allows
// until their own routine lands (virtual, so that tests record the calls): the voucher menu and
// the stock-exit rule.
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

namespace {

bool es(const QString& tc, const char* codigo) { return tc.trimmed().compare(QLatin1String(codigo), Qt::CaseInsensitive) == 0; }

}  // namespace

void Cabecera::CampoSucursal9999() {
  if (QLineEdit* sucursal = form.CampoCabecera(QStringLiteral("Sucursal"))) sucursal->setText(QStringLiteral("9999"));
}

void Cabecera::TXTFIELDS_GotFocus(int Index) {
  QLineEdit* caja = ui::WidgetRegistry::of(&form).as<QLineEdit>(QStringLiteral("TXTFIELDS"), Index);
  if (!caja) return;
  ui::setCausesValidation(caja, true);
  form.UtilKit1->setPermiteConsulta(!ui::Tag(caja).isEmpty());
  estado.mIndiceCampo = static_cast<int16_t>(Index);
  form.PctBLKG->hide();
  estado.mCampoActivo = caja;
  form.grillas().pintaFoco(*caja);
  caja->setSelection(0, static_cast<int>(caja->text().trimmed().size()));
}

bool Cabecera::EsEgresoStock(const QString& TC) {
  if (es(TC, "NC") || es(TC, "NCFP") || es(TC, "NP")) return false;
  if (!es(TC, "FC") && !es(TC, "TK") && !es(TC, "TKFC")) return true;
  // The voucher applied in the header; a trailing "S" marks lines taken from pending ones.
  QString aplicado = form.lblTC->text().trimmed();
  if (aplicado.size() > 2 && aplicado.endsWith(QLatin1Char('S'), Qt::CaseInsensitive)) aplicado.chop(1);
  if (es(aplicado, "OT")) return !estado.OTNoDescargaStock;
  if (es(aplicado, "NP")) return true;
  if (es(aplicado, "RM")) return !CfgEsSi(Cfg(QStringLiteral("DescargaStockRemitos")));
  return true;
}

}  // namespace voucher
