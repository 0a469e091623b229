// The settings rows read for each voucher, into the form's state and what they do to the controls
// (ControlesConfig).
#include "voucher/reset/Reinicio.h"

#include "voucher/FrmMvVentas.h"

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
