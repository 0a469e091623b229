#include "sending/CuentaCorreo.h"

#include "data/DB_Dll.h"
#include "data/Secrets.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "data/Startup.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/RuntimeError.h"

namespace sending {

namespace {

bool blanco(const QString& t) { return t.trimmed().isEmpty(); }

}  // namespace

CuentaMail EligeCuentaMail(const std::optional<ColumnasUsuarioMail>& fila, const LectorCfg& cfg,
                           const CuentaDefecto& defecto) {
  CuentaMail c;
  if (fila) {
    c.MailServidor = fila->eMail_Server;
    c.MailUsuario = fila->email_usuario;
    c.MailPassword = fila->email_Password;
    c.MailOtroServidor = fila->email_ServerOtro;
    c.MailDe = fila->email_de;
  }
  if (blanco(c.MailServidor)) c.MailServidor = cfg(QStringLiteral("email_server")).trimmed();
  if (blanco(c.MailUsuario)) c.MailUsuario = cfg(QStringLiteral("email_usuario")).trimmed();
  if (blanco(c.MailPassword)) c.MailPassword = cfg(QStringLiteral("email_password")).trimmed();
  if (blanco(c.MailOtroServidor)) c.MailOtroServidor = cfg(QStringLiteral("eMail_OtroServer")).trimmed();
  if (blanco(c.MailUsuario)) {
    c.MailUsuario = defecto.Usuario;
    c.MailServidor = QStringLiteral("Otro");
    c.MailPassword = defecto.Password;
    c.MailOtroServidor = defecto.Servidor;
  }
  if (blanco(c.MailDe)) c.MailDe = cfg(QStringLiteral("eMail_De")).trimmed();
  return c;
}

std::optional<ColumnasUsuarioMail> LeeUsuarioMail(const QString& usuario) {
  data::DB_Dll& base = data::Session::current().gDB();
  db::Recordset rs;
  if (!base.ExisteEnTabla(QStringLiteral("ta_usuarios"), usuario, QStringLiteral("nombre"), &rs)) return std::nullopt;
  const auto campo = [&](const char* n) { return db::fieldText(rs, n, db::Blanks::Kept, db::Absent::ColumnEmpty); };
  ColumnasUsuarioMail f;
  f.eMail_Server = campo("eMail_Server");
  f.email_usuario = campo("email_usuario");
  f.email_ServerOtro = campo("email_ServerOtro");
  f.email_de = campo("email_de");
  const QString guardada = campo("email_Password");
  base.CierraRecordset(rs);
  // An unreadable stored password counts as none: the settings' then applies.
  try {
    f.email_Password = data::secretos::Descifra(QStringLiteral("email_Password"), guardada);
  } catch (const rt::RuntimeError&) {
    f.email_Password.clear();
  }
  return f;
}

CuentaDefecto CuentaDefectoInstalacion() {
  const data::ConfiguracionInstalacion cfg = data::LeeConfiguracionInstalacion();
  return CuentaDefecto{cfg.MailUsuarioDefecto, cfg.MailServidorDefecto, cfg.MailClaveDefecto};
}

void RegistraClavesCorreo() { data::secretos::RegistraClaveSecreta(QStringLiteral("email_password")); }

CuentaMail CargaCuenta() {
  RegistraClavesCorreo();
  const auto fila = LeeUsuarioMail(data::Session::current().UsuarioLogeado);
  return EligeCuentaMail(fila, [](const QString& clave) { return data::Cfg(clave); }, CuentaDefectoInstalacion());
}

bool EsModoPrueba(const QString& parametroAdicional) {
  return parametroAdicional.compare(QStringLiteral("Email_Prueba"), Qt::CaseInsensitive) == 0;
}

QString AsuntoPrueba() { return QStringLiteral("MENSAJE DE PRUEBA DEL SISTEMA DE VENTAS"); }

QString MensajePrueba() {
  return QStringLiteral(
      "Este es un mensaje de prueba para ajustar el envio de e-mail, si lo recibe le agradecira responder. \r\n"
      "Muchas gracias\r\n\r\n"
      "Administración del sistema\r\n"
      "Soporte técnico del sistema de ventas");
}

}  // namespace sending
