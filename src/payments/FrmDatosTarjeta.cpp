// The card data dialog: its fields, the swiped-card read, the confirmation on missing data.
#include "payments/FrmDatosTarjeta.h"
#include "payments/FrmMvVentasTotales.h"

#include "common/Codigos.h"
#include "common/Dll_Texto.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace payments {

namespace {

// A maximo of 0 stands for no limit of its own and becomes 32767 in construye.
struct CampoTarjeta {
  const char* dataField;
  const char* etiqueta;
  int maximo;
};

// The position gives the control index and the row. The 20 for SOCIO holds only until AsignarDatos
// raises it to 200.
constexpr CampoTarjeta kCampos[] = {
    {"SOCIO", "Tarjeta Nº", 20}, {"CUPONNRO", "Cupón Nº", 20},   {"CUOTAS", "Cuotas", 0},
    {"AUTORIZACION", "Autorización", 20}, {"OBSERVACIONES", "Observaciones", 254},
};

using common::es;

}  // namespace

// Splits the text at its first two "&" signs. "%B1234567890123456&TITULAR&99" gives the number
// 123456XXXXXX3456 and the holder TITULAR. When it returns false, both output arguments keep what
// they had.
bool LeeTarjetaDeslizada(const QString& texto, QString& numero, QString& titular) {
  const QString s = rt::Trim(texto);
  if (!s.startsWith(QLatin1String("%b"), Qt::CaseInsensitive)) return false;
  const QString t = s.mid(2);
  const int k = t.indexOf(QLatin1Char('&'));
  // This covers a missing separator (-1), an empty number (0) and a number of a single character
  // (1).
  if (k <= 1) return false;
  // Only the first six and last four digits are kept: the number goes on to the entries.
  numero = EnmascaraTarjeta(t.left(k));
  const QString u = t.mid(k + 1);
  const int fin = u.indexOf(QLatin1Char('&'));
  // Without a second separator, everything after the number is taken as the holder.
  titular = fin < 0 ? u : u.left(fin);
  return true;
}

// The length is kept: 16 characters become 6 + 6 X + 4, and 11 get a single X. Masking a masked
// number gives the same text, so it may be applied more than once. The early return also keeps the
// count of X from going negative.
QString EnmascaraTarjeta(const QString& numero) {
  if (numero.size() <= 10) return numero;
  return numero.left(6) + QString(numero.size() - 10, QLatin1Char('X')) + numero.right(4);
}

FrmDatosTarjeta::FrmDatosTarjeta(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmDatosTarjeta"));
  setWindowTitle(QStringLiteral("Datos Tarjeta de Crédito"));
  setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  construye();
}

void FrmDatosTarjeta::construye() {
  ui::WidgetRegistry& r = ui::WidgetRegistry::of(this);
  ui::Move(this, 0, 0, 6000, 4200);
  setFixedSize(size());
  lblTarjeta = r.add(new QLabel(this), QStringLiteral("lblTarjeta"));
  ui::Move(lblTarjeta, 120, 60, 5700, 300);
  int i = 0;
  for (const CampoTarjeta& c : kCampos) {
    auto* l = new QLabel(QString::fromUtf8(c.etiqueta), this);
    ui::Move(l, 120, 480 + i * 380, 1500, 300);
    auto* t = r.add(new QLineEdit(this), QStringLiteral("TxtFields"), i);
    ui::setDataField(t, QLatin1String(c.dataField));
    t->setMaxLength(c.maximo == 0 ? 32767 : c.maximo);
    ui::Move(t, 1700, 480 + i * 380, 4100, 300);
    // The buttons have no filter. Esc pressed on one of them reaches QDialog, which calls reject
    // and so ends in the same cancel.
    t->installEventFilter(this);
    ++i;
  }
  CmdAceptar = r.add(new QPushButton(QStringLiteral("&Aceptar"), this), QStringLiteral("CmdAceptar"));
  ui::Move(CmdAceptar, 2400, 3500, 1600, 375);
  CmdCancelar = r.add(new QPushButton(QStringLiteral("[ESC] &Cancelar"), this), QStringLiteral("CmdCancelar"));
  ui::Move(CmdCancelar, 4200, 3500, 1600, 375);
  // Keeps Enter in a box from clicking a button, since there it moves through the fields or takes
  // in a swipe.
  CmdAceptar->setAutoDefault(false);
  CmdCancelar->setAutoDefault(false);
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
}

// Unlike the instalment dialog's method of this name, this one loads nothing: before Form_Load the
// boxes exist but do not yet show the members.
QLineEdit* FrmDatosTarjeta::campo(const QString& dataField) {
  ui::ControlArray a = ui::WidgetRegistry::of(this).array(QStringLiteral("TxtFields"));
  return a.as<QLineEdit>(common::gTexto().ClsID(dataField, a));
}

void FrmDatosTarjeta::showEvent(QShowEvent* event) {
  Form_Load();
  QDialog::showEvent(event);
}

// Runs once per dialog, either called directly or from showEvent. The guard keeps showing the
// dialog from writing the members over typed text; members changed later need AsignarDatos to
// appear.
void FrmDatosTarjeta::Form_Load() {
  if (cargado_) return;
  cargado_ = true;
  helper::utiles().CentraFormulario(*this);
  lblTarjeta->setText(pCodigoCta + QStringLiteral(" - ") + pDescripcionCta);
  AsignarDatos();
}

void FrmDatosTarjeta::AsignarDatos() {
  campo(QStringLiteral("SOCIO"))->setText(rt::Trim(SocioNro));
  campo(QStringLiteral("CUPONNRO"))->setText(rt::Trim(CuponNro));
  campo(QStringLiteral("CUOTAS"))->setText(rt::Trim(Cuotas));
  campo(QStringLiteral("AUTORIZACION"))->setText(rt::Trim(Autorizacion));
  campo(QStringLiteral("OBSERVACIONES"))->setText(rt::Trim(Observaciones));
  // A swipe arrives in this box as typed characters. The limit of 20 would cut the track and could
  // lose the separators that LeeTarjetaDeslizada needs.
  campo(QStringLiteral("SOCIO"))->setMaxLength(200);
}

void FrmDatosTarjeta::TomarDatos() {
  SocioNro = rt::Trim(campo(QStringLiteral("SOCIO"))->text());
  CuponNro = rt::Trim(campo(QStringLiteral("CUPONNRO"))->text());
  Cuotas = rt::Trim(campo(QStringLiteral("CUOTAS"))->text());
  Autorizacion = rt::Trim(campo(QStringLiteral("AUTORIZACION"))->text());
  Observaciones = rt::Trim(campo(QStringLiteral("OBSERVACIONES"))->text());
}

// Clears the five receipt fields; the account code and description stay, as they are not typed
// here.
void FrmDatosTarjeta::InicializaDatos() {
  SocioNro.clear();
  CuponNro.clear();
  Cuotas.clear();
  Autorizacion.clear();
  Observaciones.clear();
}

void FrmDatosTarjeta::CampoValida(QLineEdit&) { ErrorValidacion = false; }

void FrmDatosTarjeta::SocioEnter(int KeyCode) {
  QLineEdit* socio = campo(QStringLiteral("SOCIO"));
  QString s = rt::Trim(socio->text());
  if (s.startsWith(QLatin1String("%b"), Qt::CaseInsensitive)) {
    QString numero, titular;
    // An incomplete swipe leaves the text and the focus where they are, so the card can be read
    // again.
    if (!LeeTarjetaDeslizada(s, numero, titular)) return;
    socio->setText(numero);
    campo(QStringLiteral("OBSERVACIONES"))->setText(titular);
    // The holder's box is already filled, so the focus goes straight to the coupon, and ClsKeyDown
    // is skipped to avoid a second move.
    campo(QStringLiteral("CUPONNRO"))->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (s.size() > 10) {
    s = helper::utiles().LimpiaTexto(s);
    // LimpiaTexto may have shortened the text, so the length is tested again. If 12345678901234 is
    // left, the box keeps 1234567890.
    if (s.size() > 10) s = s.left(10);
    socio->setText(s);
  }
  CampoValida(*socio);
  common::gTexto().ClsKeyDown(KeyCode);
}

void FrmDatosTarjeta::CmdAceptar_Click() {
  // The members must be refreshed first, because the test for missing data reads them and not the
  // boxes.
  TomarDatos();
  CampoValida(*campo(QStringLiteral("SOCIO")));
  // Observaciones may stay empty. Answering yes keeps the dialog open for completing the data;
  // answering no accepts it with the blanks.
  if (CuponNro.isEmpty() || SocioNro.isEmpty() || Cuotas.isEmpty() || Autorizacion.isEmpty()) {
    if (ui::MsgBox(QString::fromUtf8("Los Campos Nº de Socio, Nº de Cupón, Cantidad de Cuotas y Autorización son "
                                     "Obligatorios, deberá completarlos antes de iniciar la grabación en caso "
                                     "contrario se abortará la misma. ¿Desea completarlos ahora?"),
                   ui::vbQuestion | ui::vbYesNo, QString::fromUtf8("Confirmación")) == ui::vbYes)
      return;
  }
  done(QDialog::Accepted);
}

void FrmDatosTarjeta::CmdCancelar_Click() {
  // The caller copies the members back whatever the result, so clearing them is what makes a
  // cancel return empty data.
  InicializaDatos();
  done(QDialog::Rejected);
}

void FrmDatosTarjeta::reject() { CmdCancelar_Click(); }

// The close box takes nothing: the members keep what came in.
void FrmDatosTarjeta::closeEvent(QCloseEvent* event) {
  // Ignoring the event and skipping the base handler keeps QDialog from calling reject, which
  // would clear the members through CmdCancelar_Click.
  event->ignore();
  done(QDialog::Rejected);
}

bool FrmDatosTarjeta::eventFilter(QObject* watched, QEvent* event) {
  auto* caja = qobject_cast<QLineEdit*>(watched);
  if (caja && event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    const int code = ui::keyCodeOf(*k);
    if (code == ui::vbKeyEscape) {
      CmdCancelar_Click();
      return true;
    }
    if (common::gTexto().ClsValidar(code)) {
      const QString df = ui::DataField(caja);
      if (es(df, "SOCIO")) {
        SocioEnter(code);
      } else {
        CampoValida(*caja);
        // In OBSERVACIONES, the last box, the key is used up without moving the focus.
        if (!es(df, "OBSERVACIONES")) common::gTexto().ClsKeyDown(code);
      }
      return true;
    }
    if (!k->text().isEmpty() && k->text().at(0).isPrint()) {
      int ascii = k->text().at(0).unicode();
      common::gTexto().ClsDatosOk(*caja, ascii);
      if (ascii == 0) return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// The arguments are both input and output, and no result is returned. After accepting they hold
// the typed data, after cancelling the five receipt fields come back empty, and after the close
// box they are as they came in.
void FrmMvVentasTotales::PideDatosTarjetaCredito(QString& Codigo, QString& Descripcion, QString& Socio, QString& Cupon,
                                                 QString& Cuotas, QString& Autorizacion, QString& Observaciones) {
  const QString rutina = QStringLiteral("PideDatosTarjetaCredito");
  rt::StepRunner paso(rutina, [rutina](rt::RuntimeError& e) { return data::gDB().TratamientoErrores(e, 18, rutina); });
  // Declared outside the steps so that one dialog lives through filling, showing and reading back;
  // it is freed on return.
  std::unique_ptr<FrmDatosTarjeta> d;
  paso.ejecuta([&] {
    paso([&] {
      d = std::make_unique<FrmDatosTarjeta>(this);
      d->pCodigoCta = Codigo;
      d->pDescripcionCta = Descripcion;
      d->SocioNro = Socio;
      d->CuponNro = Cupon;
      d->Cuotas = Cuotas;
      d->Autorizacion = Autorizacion;
      d->Observaciones = Observaciones;
    });
    paso([&] {
      d->Form_Load();
      ui::dialogs().showModal(*d);
    });
    paso([&] {
      Codigo = d->pCodigoCta;
      Descripcion = d->pDescripcionCta;
      Socio = d->SocioNro;
      Cupon = d->CuponNro;
      Cuotas = d->Cuotas;
      Autorizacion = d->Autorizacion;
      Observaciones = d->Observaciones;
    });
  });
}

}  // namespace payments
