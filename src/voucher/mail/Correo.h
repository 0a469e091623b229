#pragma once
// The voucher form's mail step after a save: what the mail of the saved voucher needs from the
// header (key, fixed recipient, account), the "Mensaje" toggle, the automatic-invoicing subject
// and message from their templates with their two exceptions, and the hand-over to the sending
// window (sending::FrmEnviar::VerificaeMail). Tests put a recording subclass in its place with
// FrmMvVentas::instala<...>().

#include "voucher/Subsistema.h"

#include <QDate>
#include <QString>

namespace voucher {

class Correo : public Subsistema {
 public:
  using Subsistema::Subsistema;
  virtual void VerificaMail();
};

// The payment-method text of a business unit: the auxiliary value of "FormaDePago_UN_" + unit.
QString CfgFormaDePagoUnegocio(const QString& Unidad);

// The header's fixed recipient: empty for a blank text, one without "@" or under 6 characters.
QString MailFijo(const QString& solicitante);
// "<PERIODO>" of a voucher date "dd/mm/yyyy": the month without a leading zero, "-", the year.
QString TextoPeriodo(const QString& fecha);
// Whether the seller is among the codes of the list (separated by ","; trimmed, any case).
bool VendedorExceptuado(const QString& lista, const QString& vendedor);
// Every occurrence of the placeholder replaced, without regard to letter case.
QString ReemplazaMarca(const QString& texto, const QString& marca, const QString& valor);

}  // namespace voucher
