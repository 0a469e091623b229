#include "voucher/services/FrmFiltroOCPend.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

namespace voucher {

FrmFiltroOCPend::FrmFiltroOCPend(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmFiltroOCPend"));
  setWindowTitle(QStringLiteral("Filtro de OCs Pendientes"));
  auto* filas = new QFormLayout(this);
  const char* titulos[] = {"Sucursal", "Número", "Letra", "Tipo"};
  const int largos[] = {4, 8, 1, 4};
  for (int i = 0; i < 4; ++i) {
    TXTFIELDS[i] = new QLineEdit(this);
    TXTFIELDS[i]->setObjectName(QStringLiteral("TXTFIELDS_%1").arg(i));
    TXTFIELDS[i]->setMaxLength(largos[i]);
    filas->addRow(QString::fromUtf8(titulos[i]), TXTFIELDS[i]);
  }
  auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
  filas->addRow(botones);
}

}  // namespace voucher
