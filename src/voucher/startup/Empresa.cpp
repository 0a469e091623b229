// Where the form sells and whose company it shows: the point-of-sale work mode of the workstation,
// the company's names and address, the company picture.
#include "voucher/startup/Arranque.h"

#include "platform/helper/ClsSistema.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/reset/ConfigCpte.h"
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
