#include "voucher/reset/Reinicio.h"

#include "data/CargaParametros.h"
#include "data/Session.h"
#include "lookup/Depositos.h"
#include "lookup/Monedas.h"
#include "platform/helper/ClsSistema.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/startup/ConfiguracionInicio.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace voucher {

void Reinicio::LeeConfigCpte(int desde, int hasta) {
  DestinoConfig d{estado, ControlesConfig, modulo()};
  LeeFilasConfigCpte(desde, hasta, d);
}

}  // namespace voucher
