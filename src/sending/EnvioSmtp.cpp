// The SMTP send of the sending window: the message of its fields over the account it loaded,
// each failure told in its own words. After a created message the window closes; on the early
// ends (no component, login refused, no sender, the single recipient refused, an error) it stays
// open with its fields so that the operator can correct them.
#include "common/Scripts.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "data/Startup.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/mail/PyEmail.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/DialogService.h"
#include "sending/ArchivosCorreo.h"
#include "sending/FrmEnviar.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace sending {

namespace {

const QString kAviso = QStringLiteral("Aviso al operador");

// The host, port and TLS rule of the account's server kind.
struct Servidor {
  QString host;
  int puerto = 0;
  mail::Seguridad seguridad = mail::Seguridad::Requerida;
};

Servidor servidorDe(const CuentaMail& c) {
  Servidor s;
  s.puerto = int(data::CfgNumero(data::Cfg(QStringLiteral("email_puerto")).trimmed()));
  const data::ConfiguracionInstalacion inst = data::LeeConfiguracionInstalacion();
  const QString clase = c.MailServidor.trimmed();
  if (clase.compare(QStringLiteral("Hotmail"), Qt::CaseInsensitive) == 0) {
    if (s.puerto == 0) s.puerto = 25;
    s.host = inst.MailHostHotmail.isEmpty() ? QStringLiteral("smtp-mail.outlook.com") : inst.MailHostHotmail;
  } else if (clase.compare(QStringLiteral("Gmail"), Qt::CaseInsensitive) == 0) {
    if (s.puerto == 0) s.puerto = 465;
    s.host = inst.MailHostGmail.isEmpty() ? QStringLiteral("smtp.gmail.com") : inst.MailHostGmail;
  } else {
    s.host = c.MailOtroServidor;
    if (data::Cfg(QStringLiteral("eMail_SSL")).trimmed().compare(QStringLiteral("NO"), Qt::CaseInsensitive) == 0)
      s.seguridad = mail::Seguridad::SiSeOfrece;
  }
  return s;
}

// The HTML body without the accented vowels, each replaced by its plain lower-case vowel.
QString sinAcentos(QString html) {
  const std::pair<QChar, QChar> vocales[] = {{u'á', u'a'}, {u'é', u'e'}, {u'í', u'i'}, {u'ó', u'o'}, {u'ú', u'u'}};
  for (const auto& [acentuada, simple] : vocales) html.replace(acentuada, simple, Qt::CaseInsensitive);
  return html;
}

// The message of an error raised during the send, by its number.
void avisaError(const rt::RuntimeError& e, bool silencioso) {
  if (silencioso) return;
  const long n = e.number();
  if (n == 3749)
    ui::MsgBox(QStringLiteral("Los datos de cuenta no son correctos. Por favor verifique la configuración de su Cuenta"), ui::vbCritical,
               QStringLiteral("Aviso al Operador"));
  else if (n == mail::kErrSinConexion)
    // The component's text names the server of the settings that did not answer, and how.
    ui::MsgBox(e.description().trimmed().isEmpty() ? QStringLiteral(" No hay conexión a internet. Proceso cancelado.")
                                                   : e.description().trimmed() + QStringLiteral(".\r\nProceso cancelado."),
               ui::vbCritical, QStringLiteral("Error al enviar correo"));
  else if (n == mail::kErrFaltanDatos)
    ui::MsgBox(QStringLiteral("Faltan Datos. Verifique su Configuracion"), ui::vbCritical, QStringLiteral("Error al enviar correo"));
  else if (n == mail::kErrAutenticacion)
    ui::MsgBox(QStringLiteral("La dirección de correo y/o la contraseña\r\nno son correctas."), ui::vbCritical,
               QStringLiteral(" No se envió el correo "));
  else
    ui::MsgBox(e.description(), ui::vbCritical, QStringLiteral(" No se envió el correo. "));
}

// The window disabled with the busy pointer while the component works on the network.
template <typename F>
auto ocupada(QWidget& ventana, F&& f) {
  ventana.setEnabled(false);
  struct Fin {
    QWidget& v;
    ~Fin() { v.setEnabled(true); }
  } fin{ventana};
  return f();
}

}  // namespace

std::unique_ptr<mail::PyEmail> FrmEnviar::getPyMail() {
  try {
    return std::make_unique<mail::PyEmail>();
  } catch (...) {
    return nullptr;
  }
}

void FrmEnviar::terminaEnvioTemprano() {
  unsetCursor();
  cmdSend_->setEnabled(true);
}

void FrmEnviar::cierreEnvio() {
  EnvioManual = false;
  cmdSend_->setEnabled(true);
  pSalir = true;
  if (MostrarAntes && !de_->text().trimmed().isEmpty() && data::Cfg(QStringLiteral("email_de")).trimmed().isEmpty())
    data::GrabaCfg(QStringLiteral("email_de"), rt::Value(de_->text()), QString(), false, QStringLiteral("DATOS"), true);
  unsetCursor();
  Descarga();
}

bool FrmEnviar::EnviarPyMail() {
  const auto aviso = [&](const QString& texto, int estilo) {
    if (!pSilencioso) ui::MsgBox(texto, estilo, kAviso);
  };
  try {
    const QString mensaje = TextoMensaje();
    if (!EsFacturacionAutomatica())
      data::GrabaCfg(QStringLiteral("UM_") + data::Session::current().UsuarioLogeado.trimmed() +
                         data::Session::current().gDB().programa().trimmed(),
                     rt::Value(QString()), mensaje, false, QStringLiteral("DATOS"), true);
    GrabarContacto(QString(), QString(), QString());
    const Servidor srv = servidorDe(cuenta);

    std::unique_ptr<mail::PyEmail> pm = getPyMail();
    if (!pm) {
      aviso(QStringLiteral("No se encuentra la biblioteca PyEmail.DLL o la misma no esta registrada correctamente, verifiquelo y "
                           "vuelva a intentarlo"),
            ui::vbCritical);
      terminaEnvioTemprano();
      return false;
    }
    pm->seguridad = srv.seguridad;
    pm->archivoCA = data::LeeConfiguracionInstalacion().MailCertificadosCA;
    setCursor(Qt::WaitCursor);
    if (!ocupada(*this, [&] { return pm->Conectar(srv.host, cuenta.MailUsuario, cuenta.MailPassword, srv.puerto); })) {
      aviso(QStringLiteral("No se ha podido autenticar en el server SMTP con los parametros indicados\r\n"
                           "Verifique los puertos habituales son: 587 465 25 verifique tambien usuario y contraseña\r\n"
                           "y vuelva a intentarlo"),
            ui::vbCritical);
      terminaEnvioTemprano();
      return false;
    }
    cmdSend_->setEnabled(false);
    lstStatus_->clear();
    setCursor(Qt::WaitCursor);

    if (!pm->Crear()) {
      aviso(QStringLiteral("No se ha podido crear el correo con los parametros indicados, verifiquelo y vuelva a intentarlo"),
            ui::vbCritical);
      cierreEnvio();
      return false;
    }
    const QString de = de_->text();
    const QString deAjustes = data::Cfg(QStringLiteral("email_de")).trimmed();
    if (de.contains(QLatin1Char('@'))) {
      pm->setRemitente(de);
      pm->setResponderA(de);
    } else if (!deAjustes.isEmpty()) {
      pm->setRemitente(deAjustes);
      pm->setResponderA(deAjustes);
    } else {
      if (!pSilencioso) ui::MsgBox(QStringLiteral("Por favor escriba el Email De, y vuelva a intentar"), ui::vbInformation, kAviso);
      de_->setFocus();
      terminaEnvioTemprano();
      return false;
    }
    const QString para = para_->text();
    if (para.trimmed().contains(QLatin1Char(';'))) {
      for (const QString& d : para.split(QLatin1Char(';'))) pm->AgregarDestinatario(d);
    } else if (!pm->AgregarDestinatario(para)) {
      aviso(QStringLiteral("No se ha podido agregar los destinatarios el correo con los parametros indicados, verifiquelo y vuelva a "
                           "intentarlo"),
            ui::vbCritical);
      terminaEnvioTemprano();
      return false;
    }
    pm->setMotivo(asunto_->text());
    QString cuerpo = mensaje;
    CuerpoHTML = sinAcentos(ArmaCuerpoHTML(cuerpo));
    const helper::ClsUtiles& u = helper::utiles();
    pm->setMensajeTexto(u.NormalizaTextoEnvio(mensaje));
    pm->setMensajeHTML(u.NormalizaTextoEnvio(CuerpoHTML));
    const QString adjuntos = txtAttach_->text();
    if (!adjuntos.trimmed().isEmpty()) {
      if (adjuntos.contains(QLatin1Char(';'))) {
        for (const QString& a : adjuntos.split(QLatin1Char(';'))) pm->Adjuntar(a);
      } else if (!pm->Adjuntar(adjuntos)) {
        aviso(QStringLiteral("No se ha podido Adjuntar al correo con los parametros indicados, verifiquelo y vuelva a intentarlo"),
              ui::vbCritical);
        cierreEnvio();
        return false;
      }
    }
    const bool enviado = ocupada(*this, [&] { return pm->Enviar(); });
    // The recipients the server refused: the message went to the others. Each is logged; a
    // shown window names them to the operator.
    const QStringList rechazados = pm->DestinatariosRechazados();
    if (enviado) {
      MensajeEnviado();
      for (const QString& r : rechazados)
        RegistrarEnvio(true, QStringLiteral("El servidor rechazó el destinatario ") + r, QString(), false);
      if (!rechazados.isEmpty() && MostrarAntes && !pSilencioso)
        ui::MsgBox(QStringLiteral("El correo se envió, pero el servidor rechazó estos destinatarios:\r\n") +
                       rechazados.join(QStringLiteral("\r\n")),
                   ui::vbExclamation, kAviso);
    } else if (!rechazados.isEmpty()) {
      EnvioFallido((QStringLiteral("El servidor rechazó todos los destinatarios: ") + rechazados.join(QStringLiteral(", "))).left(480));
    } else {
      MensajeNoEnviado();
    }
    cierreEnvio();
    return enviado;
  } catch (const rt::RuntimeError& e) {
    avisaError(e, pSilencioso);
    terminaEnvioTemprano();
    return false;
  }
}

}  // namespace sending
