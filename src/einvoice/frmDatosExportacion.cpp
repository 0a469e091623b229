#include "einvoice/frmDatosExportacion.h"

#include "common/Dll_Texto.h"
#include "einvoice/PaisesDestino.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Units.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace einvoice {

namespace {

QRect twips(int left, int top, int width, int height) {
  return QRect(rt::twipsToPixels(left), rt::twipsToPixels(top), rt::twipsToPixels(width), rt::twipsToPixels(height));
}

const QString& relleno() {
  static const QString r(100, QLatin1Char(' '));
  return r;
}

std::unique_ptr<frmDatosExportacion>& instancia() {
  static std::unique_ptr<frmDatosExportacion> d;
  return d;
}

QLabel* rotulo(QWidget* padre, const QString& texto, int left, int top) {
  auto* l = new QLabel(texto, padre);
  l->setGeometry(twips(left, top - 240, 3615, 240));
  return l;
}

void aviso(const QString& texto) { ui::MsgBox(texto, ui::vbInformation, QStringLiteral("Aviso")); }

// The mask without a digit is an erased date.
bool sinDigitos(const QString& t) {
  for (QChar ch : t)
    if (ch.isDigit()) return false;
  return true;
}

}  // namespace

QString CodigoItem(const QString& item) { return item.right(10).trimmed(); }
QString DescripcionItem(const QString& item) { return item.left(100).trimmed(); }

frmDatosExportacion& DatosExportacion() {
  // One closed with its close box was unloaded: it goes now that nobody reads it.
  if (!instancia() || instancia()->descargado_) instancia() = std::make_unique<frmDatosExportacion>();
  return *instancia();
}

frmDatosExportacion::frmDatosExportacion(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmDatosExportacion"));
  setWindowTitle(QStringLiteral("Datos de exportación"));
  setModal(true);
  // Fixed, without minimise or maximise, out of the task bar.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(twips(0, 0, 8370, 3870).size());
  ui::WidgetRegistry& r = ui::WidgetRegistry::of(this);

  lblTitulo = new QLabel(QStringLiteral("Datos obligatorios de exportación"), this);
  lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
  lblTitulo->setGeometry(twips(240, 120, 7815, 495));
  lblTitulo->setAlignment(Qt::AlignCenter);
  lblTitulo->setAutoFillBackground(true);
  QPalette amarillo = lblTitulo->palette();
  amarillo.setColor(QPalette::Window, QColor(255, 255, 192));
  lblTitulo->setPalette(amarillo);

  auto lista = [&](QComboBox*& c, const char* nombre, const QString& rot, int left, int top) {
    rotulo(this, rot, left, top);
    c = r.add(new QComboBox(this), QLatin1String(nombre));
    c->setObjectName(QLatin1String(nombre));
    c->setGeometry(twips(left, top, 3615, 315));
    c->setEditable(false);
  };
  auto caja = [&](QLineEdit*& t, const char* nombre, int indice, const QString& rot, int left, int top, int ancho) {
    rotulo(this, rot, left, top);
    t = r.add(new QLineEdit(this), QLatin1String(nombre), indice);
    t->setObjectName(QLatin1String(nombre));
    t->setGeometry(twips(left, top, ancho, 285));
  };
  lista(cmbTipoExportacion, "cmbTipoExportacion", QStringLiteral("Tipo de exportación"), 360, 1080);
  lista(cmbPaises, "cmbPaises", QStringLiteral("País destino"), 4320, 1080);
  lista(cmbIncoterms, "cmbIncoterms", QStringLiteral("INCOTERMs"), 360, 1920);
  caja(txtCuitPaisDestino, "txtCuitPaisDestino", -1, QStringLiteral("CUIT país destino"), 4320, 1920, 3615);
  caja(txtIdImpositivo, "txtIdImpositivo", -1, QStringLiteral("ID Impositivo"), 360, 2760, 3615);
  caja(txtFechaPago, "TXTFIELDS", 0, QStringLiteral("Fecha de pago"), 4320, 2760, 1095);
  ui::setTag(txtFechaPago, QStringLiteral("fecha"));
  txtFechaPago->setMaxLength(10);
  txtFechaPago->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: black; }"));

  cmdCancelar = r.add(new QPushButton(QStringLiteral("Cancelar"), this), QStringLiteral("cmdCancelar"));
  cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
  cmdCancelar->setGeometry(twips(1920, 3240, 1935, 495));
  cmdGuardar = r.add(new QPushButton(QStringLiteral("Guardar datos"), this), QStringLiteral("cmdGuardar"));
  cmdGuardar->setObjectName(QStringLiteral("cmdGuardar"));
  cmdGuardar->setGeometry(twips(4440, 3240, 1935, 495));
  r.applyTabOrder();

  // Enter, Up and Down move along the tab order; the keys go through the date mask.
  (new ui::KeyEvents(common::gTexto().teclado(), this))->attach(txtFechaPago);

  connect(cmdGuardar, &QPushButton::clicked, this, [this] { cmdGuardar_Click(); });
  connect(cmdCancelar, &QPushButton::clicked, this, [this] { reject(); });
}

void frmDatosExportacion::cargarTiposDeExportacion() {
  cmbTipoExportacion->clear();
  const struct {
    const char* codigo;
    const char8_t* nombre;
  } tipos[] = {{"1", u8"Exportación definitiva de Bienes"}, {"2", u8"Servicios"}, {"4", u8"Otros"}};
  for (const auto& t : tipos)
    cmbTipoExportacion->addItem(QString::fromUtf8(reinterpret_cast<const char*>(t.nombre)) + relleno() + QLatin1String(t.codigo));
  cmbTipoExportacion->setCurrentIndex(-1);
}

void frmDatosExportacion::cargarPaises() {
  cmbPaises->clear();
  for (const PaisDestino& p : PaisesDestino())
    cmbPaises->addItem(QString::fromUtf8(reinterpret_cast<const char*>(p.nombre)) + relleno() + QString::number(p.codigo));
  cmbPaises->setCurrentIndex(-1);
}

void frmDatosExportacion::cargaINCOTERMs() {
  cmbIncoterms->clear();
  for (const char* c : {"EXW", "FCA", "FAS", "FOB", "CFR", "CIF", "CPT", "CIP", "DAF", "DES", "DEQ", "DDU", "DDP", "DAP", "DAT"})
    cmbIncoterms->addItem(QLatin1String(c));
  cmbIncoterms->setCurrentIndex(-1);
}

void frmDatosExportacion::Form_Load() {
  cargarTiposDeExportacion();
  cargarPaises();
  cargaINCOTERMs();
}

void frmDatosExportacion::PreparaMuestra() {
  if (!cargado_) {
    cargado_ = true;
    Form_Load();
  }
  txtCuitPaisDestino->clear();
  txtIdImpositivo->clear();
  txtFechaPago->clear();
  ui::WidgetRegistry& r = ui::WidgetRegistry::of(this);
  r.setTabIndex(cmbIncoterms, 0);
  r.setTabIndex(cmbPaises, 0);
  r.setTabIndex(cmbTipoExportacion, 0);
  pAceptar = false;
}

void frmDatosExportacion::showEvent(QShowEvent* event) {
  if (!cargado_) {
    cargado_ = true;
    Form_Load();
  }
  if (parentWidget()) helper::utiles().CentraFormulario(*this);
  QDialog::showEvent(event);
}

void frmDatosExportacion::cmdGuardar_Click() {
  if (txtIdImpositivo->text().trimmed().isEmpty()) return aviso(QStringLiteral("Debe informar el ID Impositivo!"));
  if (cmbPaises->currentIndex() < 0) return aviso(QStringLiteral("Debe informar el país destino!"));
  if (cmbTipoExportacion->currentIndex() < 0) return aviso(QStringLiteral("Debe informar el tipo de exportación!"));
  if (cmbIncoterms->currentIndex() < 0) return aviso(QStringLiteral("Debe informar el código de INCOTERMs!"));
  if (txtCuitPaisDestino->text().trimmed().isEmpty()) return aviso(QStringLiteral("Debe informar el cuit de país destino!"));
  const QString tipo = cmbTipoExportacion->currentText();
  const QString pais = cmbPaises->currentText();
  pTipoExportacion = CodigoItem(tipo);
  pNombreTipoExportacion = DescripcionItem(tipo);
  pPaisDestino = CodigoItem(pais);
  pNombrePais = DescripcionItem(pais);
  pIncoterms = cmbIncoterms->currentText();
  pCuitPaisDestino = txtCuitPaisDestino->text().trimmed();
  pIdImpositivo = txtIdImpositivo->text().trimmed();
  pFechaPago = sinDigitos(txtFechaPago->text()) ? QString() : txtFechaPago->text();
  if (pFechaPago.isEmpty() && (pTipoExportacion == QLatin1String("2") || pTipoExportacion == QLatin1String("4")))
    return aviso(QStringLiteral("Debe informar la fecha de pago para los tipos de exportación Servicio/Otros!"));
  pAceptar = true;
  accept();
}

void frmDatosExportacion::reject() {
  pAceptar = false;
  QDialog::reject();
}

void frmDatosExportacion::closeEvent(QCloseEvent* event) {
  pAceptar = false;
  QDialog::closeEvent(event);
  // The close box unloads the dialog: the next showing starts afresh.
  descargado_ = true;
}

}  // namespace einvoice
