#include "voucher/services/FrmCliEventual.h"

#include "voucher/services/Servicios.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "lookup/ExisteCliPro.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/WidgetRegistry.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace voucher {

namespace {

struct CampoEventual {
  const char* dataField;
  const char* etiqueta;
  const char* ayuda;  // the box's tooltip, "" for none
};

// In the order they stand, with their captions.
const std::array<CampoEventual, 11> kCampos = {{
    {"NUMERO_DOCUMENTO", "CUIT / DNI", "Número de Documento"},
    {"CONTACTO", "Nombre", ""},
    {"FANTASIA", "Fantasia", ""},
    {"CALLE", "Domicilio", "Calle"},
    {"LOCALIDAD", "Localidad", "Localidad"},
    {"CPOSTAL", "CP", ""},
    {"PROVINCIA", "Codigo Prov.", ""},
    {"IVA", "Cond. de IVA:", "Condición de I.V.A."},
    {"DOCUMENTOTIPO", "Tipo Doc.", ""},
    {"MAIL", "E - MAIL.........:", "EMAIL"},
    {"FAX", "Tel / Celular..:", "Celular"},
}};

}  // namespace

FrmCliEventual::FrmCliEventual(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmCliEventual"));
  setWindowTitle(QStringLiteral("Cliente | Cliente Eventual"));
  auto* grilla = new QGridLayout(this);
  int fila = 0;
  for (const CampoEventual& c : kCampos) {
    auto* caja = new QLineEdit(this);
    caja->setObjectName(QLatin1String(c.dataField));
    ui::setDataField(caja, QLatin1String(c.dataField));
    if (QLatin1String(c.dataField) == QLatin1String("NUMERO_DOCUMENTO")) caja->setMaxLength(13);
    if (*c.ayuda) caja->setToolTip(QString::fromUtf8(c.ayuda));
    grilla->addWidget(new QLabel(QString::fromUtf8(c.etiqueta), this), fila, 0);
    grilla->addWidget(caja, fila++, 1);
  }
  const auto boton = [&](const char* nombre, const QString& texto) {
    auto* b = new QPushButton(texto, this);
    b->setObjectName(QLatin1String(nombre));
    grilla->addWidget(b, fila++, 0, 1, 2);
    return b;
  };
  CmdAceptar = boton("CmdAceptar", QStringLiteral("[F2] Cliente Habitual"));
  CmdEventual = boton("CmdEventual", QStringLiteral("[F3] Cliente Eventual"));
  CmdValidaCuit = boton("CmdValidaCuit", QStringLiteral("[F7] &Obtener Datos AFIP"));
  CmdCancelar = boton("CmdCancelar", QStringLiteral("[ESC] &Cancelar"));
  LblEstado = new QLabel(this);
  grilla->addWidget(LblEstado, fila, 0, 1, 2);
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(CmdEventual, &QPushButton::clicked, this, [this] { CmdEventual_Click(); });
  connect(CmdValidaCuit, &QPushButton::clicked, this, [this] { CmdValidaCuit_Click(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
  Campo(QStringLiteral("IVA"))->setText(QStringLiteral("1"));
  if (data::gDB().Cfg(QStringLiteral("AltaClientesSoloEventuales")).trimmed().compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0) {
    CmdAceptar->setEnabled(false);
    LblEstado->setText(QStringLiteral("segun configuracion NO PERMITIDO ALTA DE CLIENTE HABITUAL"));
  }
}

QLineEdit* FrmCliEventual::Campo(const QString& DataField) const {
  for (QLineEdit* c : findChildren<QLineEdit*>())
    if (ui::DataField(c).compare(DataField, Qt::CaseInsensitive) == 0) return c;
  return nullptr;
}

bool FrmCliEventual::CuitValido(const QString& Cuit) {
  if (Cuit.size() != 11) return false;
  static const int pesos[10] = {5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
  int suma = 0;
  for (int i = 0; i < 11; ++i)
    if (!Cuit.at(i).isDigit()) return false;
  for (int i = 0; i < 10; ++i) suma += Cuit.at(i).digitValue() * pesos[i];
  int verificador = 11 - suma % 11;
  if (verificador == 11) verificador = 0;
  if (verificador == 10) return false;
  return verificador == Cuit.at(10).digitValue();
}

void FrmCliEventual::CmdValidaCuit_Click() {
  LblEstado->setText(QStringLiteral("Procesando..."));
  const QString numero = Campo(QStringLiteral("NUMERO_DOCUMENTO"))->text();
  QString limpio = numero;
  for (const char* s : {"-", "/", ".", " "}) limpio.remove(QLatin1String(s));
  if (QString(numero).remove(QLatin1Char('.')).size() != 8 && !CuitValido(limpio)) {
    LblEstado->setText(QStringLiteral("El Cuit Informado no es válido!"));
    return;
  }
  Contribuyente d;
  QString error;
  if (!ConsultaPadron(limpio, d, error)) {
    LblEstado->setText(error);
    if (!error.isEmpty()) ui::MsgBox(error, ui::vbInformation + ui::vbOKOnly, QStringLiteral("Atencion"));
    return;
  }
  QLineEdit* contacto = Campo(QStringLiteral("CONTACTO"));
  QLineEdit* fantasia = Campo(QStringLiteral("FANTASIA"));
  if (fantasia->text().isEmpty()) fantasia->setText(contacto->text());
  contacto->setText(d.Nombre);
  Campo(QStringLiteral("CALLE"))->setText(d.Calle);
  Campo(QStringLiteral("LOCALIDAD"))->setText(d.Localidad);
  Campo(QStringLiteral("NUMERO_DOCUMENTO"))->setText(limpio);
  Campo(QStringLiteral("IVA"))->setText(d.Iva.isEmpty() ? QStringLiteral("3") : d.Iva);
  data::DB_Dll& db = data::gDB();
  db::Recordset rs;
  QString sql = QStringLiteral("SELECT Codigo FROM TA_TIPODOCUMENTO with(nolock) WHERE Descripcion IN ('CUIT', 'CUIT.', "
                               "'C.U.I.T', 'C.U.I.T.')");
  db.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly);
  if (!rs.EOF()) Campo(QStringLiteral("DOCUMENTOTIPO"))->setText(rt::toText(rs.value(QStringLiteral("Codigo"))).trimmed());
  db.CierraRecordset(rs);
  Campo(QStringLiteral("PROVINCIA"))->setText(d.Provincia);
  Campo(QStringLiteral("CPOSTAL"))->setText(d.CodigoPostal);
  LblEstado->clear();
}

bool FrmCliEventual::ConsultaPadron(const QString&, Contribuyente&, QString& Error) {
  Error.clear();
  return false;
}

void FrmCliEventual::CmdAceptar_Click() {
  if (!CmdAceptar->isEnabled()) return;
  Aceptar = true;
  gCodigo.clear();
  if (esCliente) {
    QString numero = Campo(QStringLiteral("NUMERO_DOCUMENTO"))->text().trimmed();
    if (!numero.isEmpty()) gCodigo = lookup::ExisteNumeroDocumento(numero, true);
  }
  hide();
  done(QDialog::Accepted);
}

void FrmCliEventual::CmdEventual_Click() {
  Aceptar = true;
  gCodigo.clear();
  hide();
  done(QDialog::Accepted);
}

void FrmCliEventual::CmdCancelar_Click() {
  Aceptar = false;
  done(QDialog::Rejected);
}

std::unique_ptr<FrmCliEventual> Servicios::NuevoFrmCliEventual() { return std::make_unique<FrmCliEventual>(); }

}  // namespace voucher
