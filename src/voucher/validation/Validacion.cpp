// Field validation, in its least form until the validation lands: a cell editor's text goes into
// its grid's current cell.
#include "voucher/validation/Validacion.h"

#include "platform/runtime/Conversions.h"
#include "platform/ui/FlexGridEditor.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/grids/FrmMarca.h"
#include "voucher/grids/Grillas.h"
#include "voucher/validation/CuentaCliente.h"
#include "platform/ui/WidgetRegistry.h"

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace voucher {

bool Validacion::CampoValida(QLineEdit& Control) {
  form.grillas().CierraBusquedaCodigo();
  estado.mErrorValidacion = false;
  if (ui::DataField(&Control).compare(QLatin1String("CUENTA"), Qt::CaseInsensitive) == 0 &&
      ui::WidgetRegistry::of(&form).array(QStringLiteral("TXTFIELDS")).as<QLineEdit>(ui::Index(&Control)) == &Control)
    return ValidaCuentaCliente(form, Control);
  // Grid-bound boxes: the text into the article grid's current cell; a cell editor's into its
  // own grid's.
  if (&Control == form.TxtAux1 || &Control == form.TxtAux2 || (form.FrmMarca && &Control == form.FrmMarca->TxtMarca_Cantidad))
    form.MSFlexGrid2.setText(rt::Trim(Control.text()));
  else if (&Control == form.TxtEdit) form.MSFlexGrid1.setText(Control.text());
  else if (&Control == form.txtEdit2) form.MSFlexGrid2.setText(Control.text());
  else if (&Control == form.txtEdit3) form.MSFlexGrid3.setText(Control.text());
  return true;
}

}  // namespace voucher
