// The transmission-system and delivery-data dialogs of a save.
#include "voucher/services/DialogosGrabacion.h"

#include <QComboBox>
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

// ---- Transmission system of a MiPyME credit voucher ----

FrmSistemaDeTransmisionFacturaDeCredito::FrmSistemaDeTransmisionFacturaDeCredito(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmSistemaDeTransmisionFacturaDeCredito"));
  setWindowTitle(QStringLiteral("Tipo de transmision Factura de Credito MiPyme"));
  setModal(true);
  CmbTipoDeTransmision = new QComboBox(this);
  CmbTipoDeTransmision->setObjectName(QStringLiteral("CmbTipoDeTransmision"));
  // Each entry carries its code after 100 blanks, so that the last four characters are it.
  const QString relleno(100, QLatin1Char(' '));
  CmbTipoDeTransmision->addItem(QStringLiteral("TRANSFERENCIA AL SISTEMA DE CIRCULACION ABIERTA") + relleno + QStringLiteral("SCA"));
  CmbTipoDeTransmision->addItem(QStringLiteral("AGENTE DE DEPOSITO COLECTIVO") + relleno + QStringLiteral("ADC"));
  auto* caja = new QVBoxLayout(this);
  caja->addWidget(CmbTipoDeTransmision);
  caja->addLayout(botonesDialogo(*this, CmdAceptar, CmdCancelar));
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { reject(); });
}

void FrmSistemaDeTransmisionFacturaDeCredito::Form_Load() {
  int indice = 0;
  if (!pSistemaDeTransmisionMiPymeFCE.trimmed().isEmpty()) {
    for (int i = 0; i < CmbTipoDeTransmision->count(); ++i)
      if (CmbTipoDeTransmision->itemText(i).right(4) == pSistemaDeTransmisionMiPymeFCE) indice = i;
  }
  CmbTipoDeTransmision->setCurrentIndex(indice);
}

void FrmSistemaDeTransmisionFacturaDeCredito::showEvent(QShowEvent* event) {
  if (!cargado_) {
    cargado_ = true;
    Form_Load();
  }
  QDialog::showEvent(event);
}

void FrmSistemaDeTransmisionFacturaDeCredito::CmdAceptar_Click() {
  pAcepto = true;
  pSistemaDeTransmisionMiPymeFCE = CmbTipoDeTransmision->currentText().right(4);
  accept();
}

void FrmSistemaDeTransmisionFacturaDeCredito::reject() {
  pAcepto = false;
  QDialog::reject();
}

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
