#include "voucher/save/Grabacion.h"

#include "common/ManejaError.h"
#include "common/Scripts.h"
#include "common/StepRunner.h"
#include "data/CargaParametros.h"
#include "data/DB_Dll.h"
#include "data/FormSetup.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "data/Startup.h"
#include "lookup/EstadoLookup.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsSistema.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGridEditor.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/startup/ConfiguracionInicio.h"
#include "voucher/startup/ModosTrabajo.h"
#include "voucher/types/CatalogoTC.h"
#include "voucher/types/Tipos.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>

using namespace data;
using namespace helper;

namespace voucher {

void Grabacion::AbrirRecordset(const QString& Tabla) {
  QString sql = QStringLiteral("SELECT TOP 1 * FROM ") + Tabla;
  gDB().AbrirRecordset(sql, form.LrcsCabecera, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
}

void Grabacion::AsignarNumeroComprobante(bool) {
  // Counted delivery notes and proformas take point of sale "9999" and letter "X"; the number
  // series of the other types come with the voucher save statements.
  form.tipos().FNTC();
  if (!estado.EsRemitoOProformaContado) return;
  if (QLineEdit* sucursal = form.CampoCabecera(QStringLiteral("SUCURSAL"))) sucursal->setText(QStringLiteral("9999"));
  if (QLineEdit* letra = form.CampoCabecera(QStringLiteral("LETRA"))) letra->setText(QStringLiteral("X"));
}

}  // namespace voucher
