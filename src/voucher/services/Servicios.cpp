// Services of subsystems outside the form's folders, each in the least form its contract allows
// until its subsystem brings the real one (virtual, so that tests record the calls).
#include "voucher/services/Servicios.h"

#include "data/CargaParametros.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/header/Cabecera.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace data;
using namespace helper;

namespace voucher {





// ---- Neighbours' services, least form ----



// ---- Neighbours of the customer account rule ----

void Servicios::HabilitaReposicionPedido() { form.cabecera().HabilitaReposicionPedido(); }

}  // namespace voucher
