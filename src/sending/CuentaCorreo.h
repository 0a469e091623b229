#pragma once
// The account a mail leaves from: the logged-in operator's own mail columns, else the
// settings, else the installation's default sending account (configuration of the
// installation, no built-in value). The choice itself is a pure function of the three, so the
// table of cases is tested without a database. Passwords stay in memory only: the setting
// "email_password" is a secret of the settings API (stored encrypted), the operator's column
// and the installation default are decrypted on reading (a value stored before encryption
// comes back as it is); none is logged or shown.

#include <QString>

#include <functional>
#include <optional>

namespace sending {

struct CuentaMail {
  QString MailServidor;      // "Gmail", "Hotmail" or another kind ("Otro")
  QString MailUsuario;       // login address; also the account of each logged send
  QString MailPassword;
  QString MailOtroServidor;  // the SMTP host of a kind other than the two providers
  QString MailDe;            // sender shown in "De" when that field is blank
};

// The operator's mail columns of ta_usuarios, Null read as empty.
struct ColumnasUsuarioMail {
  QString eMail_Server, email_usuario, email_Password, email_ServerOtro, email_de;
};

struct CuentaDefecto {
  QString Usuario, Servidor, Password;
};

using LectorCfg = std::function<QString(const QString& clave)>;

// Field by field: the operator's column when it holds more than blanks (used as read), else
// the trimmed setting; a login blank in both places makes the whole account the default one
// (kind "Otro"); the sender never comes from the default account.
CuentaMail EligeCuentaMail(const std::optional<ColumnasUsuarioMail>& fila, const LectorCfg& cfg,
                           const CuentaDefecto& defecto);

// The operator's row (first whose trimmed nombre equals the trimmed name), its password
// decrypted; nothing when there is none.
std::optional<ColumnasUsuarioMail> LeeUsuarioMail(const QString& usuario);
// The default sending account of the installation's configuration.
CuentaDefecto CuentaDefectoInstalacion();
// Registers the mail settings that hold secrets; called before any of them is read or written.
void RegistraClavesCorreo();

// The account as the sending window loads it: the three sources read and chosen.
CuentaMail CargaCuenta();

// The work mode of the test message ("Email_Prueba", any case) and its texts.
bool EsModoPrueba(const QString& parametroAdicional);
QString AsuntoPrueba();
QString MensajePrueba();

}  // namespace sending
