#pragma once
// The send log V_MA_EMAILMOV: one row per message that leaves the sending window (a sent or
// failed e-mail, a WhatsApp link), shared with the family's other programs. The row's values
// are gathered in a plain struct so that the e-mail and WhatsApp columns are tested apart from
// the window (FrmEnviar::RegistrarEnvio writes them).

#include <QString>

namespace sending {

struct FilaEnvio {
  QString De, Para, Asunto, Mensaje, Adjunto, CodigoActivador, Usuario, TC, IdComprobante, Status, Cuenta, CuentaEmail,
      Tipo;
};

// A WhatsApp number as the log keeps it: blanks, "-" and "/" removed, then normalised.
QString NumeroWhatsappLog(const QString& numero);

}  // namespace sending
