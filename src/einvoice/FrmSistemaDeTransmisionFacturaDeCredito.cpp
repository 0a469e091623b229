#include "einvoice/FrmSistemaDeTransmisionFacturaDeCredito.h"

#include "lookup/MV_VENTAS.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Units.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace einvoice {

namespace {

QRect twips(int left, int top, int width, int height) {
  return QRect(rt::twipsToPixels(left), rt::twipsToPixels(top), rt::twipsToPixels(width), rt::twipsToPixels(height));
}

}  // namespace

FrmSistemaDeTransmisionFacturaDeCredito::FrmSistemaDeTransmisionFacturaDeCredito(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmSistemaDeTransmisionFacturaDeCredito"));
  setWindowTitle(QStringLiteral("Tipo de transmision Factura de Credito MiPyme"));
  setModal(true);
  // A fixed tool window without a close box.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(twips(0, 0, 7125, 2130).size());

  FrmEncabezado = new QFrame(this);
  FrmEncabezado->setObjectName(QStringLiteral("FrmEncabezado"));
  FrmEncabezado->setGeometry(twips(0, 0, 7095, 975));
  FrmEncabezado->setAutoFillBackground(true);
  QPalette blanco = FrmEncabezado->palette();
  blanco.setColor(QPalette::Window, Qt::white);
  FrmEncabezado->setPalette(blanco);
  Image1 = new QLabel(FrmEncabezado);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(twips(360, 240, 480, 480));
  lblDescripcion = new QLabel(QStringLiteral("SELECCIONE SISTEMA DE TRANSMISION"), FrmEncabezado);
  lblDescripcion->setObjectName(QStringLiteral("lblDescripcion"));
  lblDescripcion->setGeometry(twips(960, 360, 5900, 300));
  lblDescripcion->setAlignment(Qt::AlignCenter);
  QFont negrita = lblDescripcion->font();
  negrita.setBold(true);
  lblDescripcion->setFont(negrita);
  lblDescripcion->setStyleSheet(QStringLiteral("color: #000080;"));

  Label1 = new QLabel(QStringLiteral("Tipo"), this);
  Label1->setGeometry(twips(120, 1080, 1100, 315));
  CmbTipoDeTransmision = new QComboBox(this);
  CmbTipoDeTransmision->setObjectName(QStringLiteral("CmbTipoDeTransmision"));
  CmbTipoDeTransmision->setGeometry(twips(1320, 1080, 5295, 315));
  CmbTipoDeTransmision->setEditable(false);

  CmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
  CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
  CmdAceptar->setGeometry(twips(1440, 1680, 1815, 255));
  CmdAceptar->setDefault(true);
  CmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
  CmdCancelar->setGeometry(twips(3720, 1680, 1815, 255));
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { reject(); });
}

void FrmSistemaDeTransmisionFacturaDeCredito::Form_Load() {
  helper::utiles().CentraFormulario(*this);
  const QString relleno(100, QLatin1Char(' '));
  CmbTipoDeTransmision->addItem(QStringLiteral("TRANSFERENCIA AL SISTEMA DE CIRCULACION ABIERTA") + relleno + QStringLiteral("SCA"));
  CmbTipoDeTransmision->addItem(QStringLiteral("AGENTE DE DEPOSITO COLECTIVO") + relleno + QStringLiteral("ADC"));
  if (pSistemaDeTransmisionMiPymeFCE.trimmed().isEmpty()) {
    CmbTipoDeTransmision->setCurrentIndex(0);
    return;
  }
  // A code that matches no item leaves the list without a selection.
  CmbTipoDeTransmision->setCurrentIndex(-1);
  lookup::SeleccionaEnCombo(*CmbTipoDeTransmision, helper::utiles().AjustaCodigo(pSistemaDeTransmisionMiPymeFCE.trimmed(), 4),
                            false, 4);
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
  // No item (a preset code that matched none): nothing chosen.
  pSistemaDeTransmisionMiPymeFCE = CmbTipoDeTransmision->currentIndex() < 0 ? QString() : CmbTipoDeTransmision->currentText().right(4);
  accept();
}

void FrmSistemaDeTransmisionFacturaDeCredito::reject() {
  pAcepto = false;
  QDialog::reject();
}

}  // namespace einvoice
