#include "voucher/startup/Arranque.h"

#include "common/Archivos.h"
#include "common/Formato.h"
#include "common/LineRecord.h"
#include "common/Rt_ImgThumbs.h"
#include "data/CargaParametros.h"
#include "data/Session.h"
#include "lookup/Depositos.h"
#include "lookup/Monedas.h"
#include "platform/helper/ClsSistema.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/LayoutFence.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/reset/ConfigCpte.h"
#include "voucher/grids/ControlPestanias.h"
#include "voucher/grids/FrmMarca.h"
#include "voucher/startup/ConfiguracionInicio.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace voucher {

bool Arranque::fnEsModoTrabajoTPV() {
  return voucher::fnEsModoTrabajoTPV(estado, helper::sistema().NombreEquipo());
}

void Arranque::DatosEmpresaPantalla() {
  try {
    const TextosEmpresa t = LeeTextosEmpresa();
    form.LblEmpresa[0]->setText(t.nombre);
    form.LblEmpresa[1]->setText(t.domicilio);
  } catch (const rt::RuntimeError&) {
  }
}

void Arranque::MostrarEmpresa() {
  form.PicLogo->hide();
  form.PicLogo->clear();
}

}  // namespace voucher
