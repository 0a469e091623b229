// The WhatsApp frame's buttons and the e-mail frame's lookups: the WhatsApp Web address opened in
// the browser with the number and the text, the send logged; the number and the recipients
// picked from the contacts; the copy of the text; the attachment opened; the exit.
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "lookup/Lib_ClsCons3.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsSistema.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/WidgetRegistry.h"
#include "sending/EstadoEnvio.h"
#include "sending/FrmEnviar.h"
#include "sending/UrlOpener.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

namespace sending {

// The plus sign is stripped first, so the prefix test sees digits, and put back at the end. "11
// 2345-6789" becomes "1123456789" and, if LimpiaTexto leaves digits alone, "+5491123456789". A
// number that already starts with 549 does not get it twice.
QString FrmEnviar::NumeroWhatsapp(const QString& numero) {
  QString n = numero;
  for (const char* c : {" ", "-", "/", "+"}) n.remove(QLatin1String(c));
  n = helper::utiles().LimpiaTexto(n);
  if (!n.startsWith(QLatin1String("549"))) n = QStringLiteral("549") + n;
  return QLatin1Char('+') + n;
}

QString FrmEnviar::DireccionWhatsapp(const QString& host, const QString& numero, const QString& texto) {
  QString lineas = texto;
  // The pair \r\n comes first in the pattern; otherwise each Windows line break would turn into
  // two.
  lineas.replace(QRegularExpression(QStringLiteral("\r\n|\r|\n")), QStringLiteral("\n"));
  return QStringLiteral("https://") + host + QStringLiteral("/send?phone=") +
         QString::fromLatin1(numero.toUtf8().toPercentEncoding()) + QStringLiteral("&text=") +
         QString::fromLatin1(lineas.toUtf8().toPercentEncoding());
}

// Checks number and text, opens the address, and only then records the sending and sets pSalir.
// What is recorded is that the address was handed over, not that a message was delivered.
void FrmEnviar::cmdEnviarWhatsapp_Click() {
  auto& r = ui::WidgetRegistry::of(this);
  const QString numero = r.as<QLineEdit>(QStringLiteral("txtParaWhatsapp"))->text();
  const QString texto = r.as<QPlainTextEdit>(QStringLiteral("txtMensajeWhatsapp"))->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  if (numero.trimmed().isEmpty()) {
    ui::MsgBox(QStringLiteral("Debe informar el número de contacto"), ui::vbInformation, QStringLiteral("Aviso"));
    return;
  }
  if (texto.trimmed().isEmpty()) {
    ui::MsgBox(QStringLiteral("Debe informar el mensaje a enviar"), ui::vbInformation, QStringLiteral("Aviso"));
    return;
  }
  QString host = data::Cfg(QStringLiteral("WhatsappWebHost")).trimmed();
  if (host.isEmpty()) host = QStringLiteral("web.whatsapp.com");
  // The address is already percent-encoded, so it is parsed strictly and not corrected as tolerant
  // parsing would do.
  if (!AbreUrl(QUrl(DireccionWhatsapp(host, NumeroWhatsapp(numero), texto), QUrl::StrictMode))) {
    // Nothing was handed to anyone: the window stays, and no sending is recorded.
    ui::MsgBox(MotivoSinNavegador(), ui::vbExclamation, QStringLiteral("Whatsapp"));
    return;
  }
  RegistrarEnvio(false, QString(), QString(), true);
  pSalir = true;
}

// Lets the operator pick one contact of the current account. The search object is shared, so
// Checks and CampoDevuelto are set anew before each search. With nothing returned the number field
// ends up empty.
void FrmEnviar::cmdConsultarContacto_Click() {
  lookup::Lib_ClsCons3& c = lookup::gConsulta();
  c.Checks = false;
  c.CampoDevuelto = QStringLiteral("celular");
  std::optional<QStringList> columnas = QStringList{QStringLiteral("celular"), QStringLiteral("telefono")};
  QString campo, donde;
  c.ConsultaSearch(QStringLiteral("select nombre_y_apellido,celular,telefono From vt_ma_cuentas_contactos where cuenta=") +
                       db::textLiteral(Cuenta) + QStringLiteral(" order by nombre_y_apellido "),
                   &columnas, QString(), campo, donde);
  QString numero = c.ValorDevuelto.isNull() || c.ValorDevuelto.isEmpty() ? QString() : rt::toText(c.ValorDevuelto);
  if (c.Valores && !c.Valores->isEmpty()) {
    // The positions follow the order of columnas: the mobile first, the telephone when that is
    // blank. value() gives an empty string for a position that does not exist.
    numero = c.Valores->value(0);
    if (numero.trimmed().isEmpty()) numero = c.Valores->value(1);
  }
  ui::WidgetRegistry::of(this).as<QLineEdit>(QStringLiteral("txtParaWhatsapp"))->setText(numero);
}

void FrmEnviar::CmdConsultar_Click() {
  lookup::Lib_ClsCons3& c = lookup::gConsulta();
  c.Checks = true;
  c.CampoDevuelto = QStringLiteral("email");
  QString campo, donde;
  c.ConsultaSearch(QStringLiteral("Select * from vt_e_mail order by razonsocial"), nullptr, QString(), campo, donde);
  if (c.Valores && !c.Valores->isEmpty()) {
    estadoEnvio().ListaDestinatarios = *c.Valores;
    QString para;
    // One address is shown as it is; from the second on the field shows the label instead, and the
    // real addresses are in ListaDestinatarios. With nothing picked the field is cleared and that
    // list is left unchanged.
    for (const QString& v : *c.Valores) para = para.isEmpty() ? v : QStringLiteral("Seleccion Multiple");
    para_->setText(para);
  } else {
    para_->clear();
  }
}

void FrmEnviar::CmdCopiar_Click() {
  rt::pasaPorAlto<rt::TodaFalla>([&] {
    auto& r = ui::WidgetRegistry::of(this);
    QClipboard* portapapeles = QApplication::clipboard();
    portapapeles->clear();
    portapapeles->setText(r.as<QPlainTextEdit>(QStringLiteral("txtMensajeWhatsapp"))->toPlainText());
    QLabel* aviso = r.as<QLabel>(QStringLiteral("lblAviso"));
    aviso->show();
    // The label is the timer's context object, so if it is destroyed within the second the
    // callback does not run.
    QTimer::singleShot(1000, aviso, [aviso] { aviso->hide(); });
  });
}

void FrmEnviar::CmdSalir_Click() {
  // The flags are set ahead of Descarga, so code that runs during the unload already sees them.
  pSalir = true;
  salidaPanelMensajeria_ = true;
  EnvioManual = false;
  Descarga();
}

void FrmEnviar::CmdAbrir_Click() { AbrirAdjunto(txtAttach_->text(), true); }

// The shell of this platform takes the path as one argument: no quoting is needed, and the
// quotes of a path quoted before are taken off.
void FrmEnviar::AbrirAdjunto(QString QueArchivo, bool MostrarVentana) {
  // Quotes go before the blank test, so a path made only of quotes counts as empty.
  QueArchivo.remove(QLatin1Char('"'));
  if (QueArchivo.trimmed().isEmpty() || !MostrarVentana) return;
  helper::sistema().AbreDocumento(QueArchivo);
}

}  // namespace sending
