#pragma once
// The provincial revenue agency's rate query: the query document for a CUIT and a period, posted
// as a multipart form ("user", "password", "file") to URLRentas through the form's transfer
// control, and the reading of the agency's reply. The request is started and left running; the
// caller waits on the control and reads the reply with LeeRespuestaRentas.

#include "platform/runtime/Money.h"

#include <QByteArray>
#include <QString>

namespace ws {
class Inet;
}

namespace voucher {

// The form's boundary and the request's one header line.
inline constexpr char kLimiteRentas[] = "---------------------------7d74e718a0548";
inline constexpr char kEncabezadoRentas[] =
    "Content-Type: multipart/form-data; boundary=---------------------------7d74e718a0548";
// The reply is read whole up to this size (the control keeps no more).
inline constexpr qsizetype kLargoRespuestaRentas = 1024 * 1024;

// The agency's password is a secret setting: stored encrypted, read in plain. Idempotent.
void RegistraClavesRentas();

// The MD5 digest of the text's Windows-1252 bytes: 32 hexadecimal digits, in upper case.
QString HashMD5Consulta(QString& Texto);

// The query document for the period (YYYYMMDD) and the CUIT (written as given, XML-escaped).
QString DocumentoConsultaRentas(const QString& FechaDesde, const QString& FechaHasta, const QString& Cuit);
// The 14 lines of the form's body in Windows-1252. Raises a run-time error (naming neither
// value) when the user or the password holds a character that code page lacks.
QByteArray CuerpoConsultaRentas(const QString& Usuario, const QString& Clave, const QString& Documento);

// Builds the query and starts it on `Inet1`, returning at once. The dates arrive day/month/year
// and are rewritten in place to YYYYMMDD; the CUIT loses its hyphens in place. A date that is
// no date, a refused address (empty URLRentas, http to another host) raise a run-time error and
// nothing is sent.
void ConsultaAlicuotaRentas(ws::Inet& Inet1, QString& FechaDesde, QString& FechaHasta, QString& Cuit);

// The agency's reply as read.
struct RespuestaRentas {
  // The success marker "<numeroComprobante>" and a readable rate: only then a success.
  bool Exito = false;
  rt::Money Alicuota;
  // On failure: the texts between "<tipoError>" / "<mensajeError>" and their closing tags; a pair
  // that is missing (or closes before it opens) leaves its flag false and its text empty.
  QString TipoError;
  QString MensajeError;
  bool HayTipoError = false;
  bool HayMensajeError = false;
};

// Tags are found without regard to case, each at its first occurrence. The rate is the
// element's text up to its closing tag, with a point as decimal separator whatever the regional
// format; a success without a readable rate reads as a failure. UTF-8 replies are decoded as
// such, others as Windows-1252.
RespuestaRentas LeeRespuestaRentas(const QByteArray& Respuesta);
// The operator's text for a failure: the type, a line break, the message, two line breaks and
// the closing sentence.
QString TextoErrorRentas(const RespuestaRentas& Respuesta);

}  // namespace voucher
