// The delivery-data dialog of a save.
#include "voucher/services/DialogosGrabacion.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace voucher {

namespace {

QHBoxLayout* botonesDialogo(QDialog& d, QPushButton*& aceptar, QPushButton*& cancelar) {
  aceptar = new QPushButton(QStringLiteral("Aceptar"), &d);
  aceptar->setObjectName(QStringLiteral("CmdAceptar"));
  aceptar->setDefault(true);
  cancelar = new QPushButton(QStringLiteral("Cancelar"), &d);
  cancelar->setObjectName(QStringLiteral("CmdCancelar"));
  auto* fila = new QHBoxLayout;
  fila->addStretch(1);
  fila->addWidget(aceptar);
  fila->addWidget(cancelar);
  return fila;
}

}  // namespace

// ---- Delivery data ----

FrmDatosReparto::FrmDatosReparto(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmDatosReparto"));
  setWindowTitle(QStringLiteral("Datos de Entrega"));
  setModal(true);
  auto* campos = new QFormLayout;
  const struct {
    const char* campo;
    const char* titulo;
    int largo;
  } filas[] = {{"FechaEntrega", "Fecha Estimada de Entrega", 10},
               {"Lugar1", "Lugar de Entrega", 100},
               {"Lugar2", "", 100},
               {"Chofer", "Chofer", 4},
               {"ZONA", "Zona", 0}};
  for (std::size_t i = 0; i < TXTFIELDS.size(); ++i) {
    auto* caja = new QLineEdit(this);
    caja->setObjectName(QStringLiteral("TXTFIELDS_%1").arg(i));
    caja->setProperty("DataField", QLatin1String(filas[i].campo));
    if (filas[i].largo > 0) caja->setMaxLength(filas[i].largo);
    campos->addRow(QLatin1String(filas[i].titulo), caja);
    TXTFIELDS[i] = caja;
  }
  auto* caja = new QVBoxLayout(this);
  caja->addLayout(campos);
  caja->addLayout(botonesDialogo(*this, CmdAceptar, CmdCancelar));
  connect(CmdAceptar, &QPushButton::clicked, this, [this] {
    Aceptar = true;
    accept();
  });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { reject(); });
}

void FrmDatosReparto::showEvent(QShowEvent* event) {
  if (!cargado_) {
    cargado_ = true;
    for (int i = 0; i < 4; ++i) TXTFIELDS[static_cast<std::size_t>(i)]->setText(TXTFIELDS[static_cast<std::size_t>(i)]->text().trimmed());
  }
  QDialog::showEvent(event);
}

void FrmDatosReparto::reject() {
  Aceptar = false;
  QDialog::reject();
}

}  // namespace voucher
