#include "voucher/rules/ModIIBBRetPercOnLine.h"

#include "data/PasswordHash.h"
#include "data/Secrets.h"
#include "data/Settings.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ws/Inet.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>

#include <openssl/evp.h>

namespace voucher {

namespace {

const QString kPlantillaRentas = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><CONSULTA-ALICUOTA><fechaDesde>#FECHADESDE#</fechaDesde>"
    "<fechaHasta>#FECHAHASTA#</fechaHasta><cantidadContribuyentes>1</cantidadContribuyentes>"
    "<contribuyentes class=\"list\"><contribuyente><cuitContribuyente>#CUIT#</cuitContribuyente>"
    "</contribuyente></contribuyentes></CONSULTA-ALICUOTA>");

// A day/month/year text as YYYYMMDD; two-digit years as the old runtime read them.
QString fechaConsulta(const QString& texto) {
  const QStringList p = texto.trimmed().split(QLatin1Char('/'));
  bool okD = false, okM = false, okA = false;
  const int d = p.size() == 3 ? p[0].trimmed().toInt(&okD) : 0;
  const int m = p.size() == 3 ? p[1].trimmed().toInt(&okM) : 0;
  int a = p.size() == 3 ? p[2].trimmed().toInt(&okA) : 0;
  if (okA && p[2].trimmed().size() <= 2) a += a < 30 ? 2000 : 1900;
  const QDate fecha(a, m, d);
  if (!okD || !okM || !okA || !fecha.isValid()) rt::raiseTypeMismatch(QStringLiteral("ConsultaAlicuotaRentas"));
  return fecha.toString(QStringLiteral("yyyyMMdd"));
}

QString escapaXml(QString s) {
  return s.replace(QLatin1Char('&'), QLatin1String("&amp;"))
      .replace(QLatin1Char('<'), QLatin1String("&lt;"))
      .replace(QLatin1Char('>'), QLatin1String("&gt;"))
      .replace(QLatin1Char('"'), QLatin1String("&quot;"))
      .replace(QLatin1Char('\''), QLatin1String("&apos;"));
}

bool cabeEnCp1252(const QString& s) {
  for (QChar c : s) {
    bool ok = false;
    rt::charToCp1252(c, &ok);
    if (!ok) return false;
  }
  return true;
}

// The text between the first `abre` and the first `cierra`; false when either is missing or
// the closing tag comes first.
bool entreEtiquetas(const QString& texto, const QString& abre, const QString& cierra, QString& valor) {
  const qsizetype i = texto.indexOf(abre, 0, Qt::CaseInsensitive);
  const qsizetype j = texto.indexOf(cierra, 0, Qt::CaseInsensitive);
  valor.clear();
  if (i < 0 || j < i + abre.size()) return false;
  valor = texto.mid(i + abre.size(), j - i - abre.size());
  return true;
}

QString decodifica(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString texto = utf8.decode(bytes);
  return utf8.hasError() ? rt::fromCp1252(bytes) : texto;
}

}  // namespace

void RegistraClavesRentas() { data::secretos::RegistraClaveSecreta(QStringLiteral("PasswordRentas")); }

QString HashMD5Consulta(QString& Texto) {
  const QByteArray bytes = rt::toCp1252(Texto);
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  if (EVP_Digest(bytes.constData(), static_cast<size_t>(bytes.size()), md, &n, EVP_md5(), nullptr) != 1)
    throw rt::RuntimeError(rt::kErrInvalidProcedureCall, QStringLiteral("No se pudo calcular el resumen MD5"),
                           QStringLiteral("HashMD5Consulta"));
  return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(md), static_cast<qsizetype>(n)).toHex().toUpper());
}

QString DocumentoConsultaRentas(const QString& FechaDesde, const QString& FechaHasta, const QString& Cuit) {
  QString doc = kPlantillaRentas;
  doc.replace(QLatin1String("#FECHADESDE#"), FechaDesde, Qt::CaseInsensitive);
  doc.replace(QLatin1String("#FECHAHASTA#"), FechaHasta, Qt::CaseInsensitive);
  doc.replace(QLatin1String("#CUIT#"), escapaXml(Cuit.trimmed()), Qt::CaseInsensitive);
  return doc;
}

QByteArray CuerpoConsultaRentas(const QString& Usuario, const QString& Clave, const QString& Documento) {
  if (!cabeEnCp1252(Usuario) || !cabeEnCp1252(Clave))
    throw rt::RuntimeError(rt::kErrInvalidProcedureCall,
                           QStringLiteral("El usuario o la clave de Rentas contiene caracteres que no se pueden enviar"),
                           QStringLiteral("ConsultaAlicuotaRentas"));
  QString doc = Documento;
  const QString limite = QStringLiteral("--") + QLatin1String(kLimiteRentas);
  const QString lineas[] = {
      limite,
      QStringLiteral("Content-Disposition: form-data; name=\"user\""),
      QString(),
      Usuario,
      limite,
      QStringLiteral("Content-Disposition: form-data; name=\"password\""),
      QString(),
      Clave,
      limite,
      QStringLiteral("Content-Disposition: form-data; name=\"file\"; filename=\"DFEServicioConsulta_") +
          HashMD5Consulta(doc) + QStringLiteral(".xml\""),
      QStringLiteral("Content-Type: text/xml"),
      QString(),
      Documento,
      limite + QStringLiteral("--"),
  };
  QByteArray cuerpo;
  for (const QString& l : lineas) {
    if (!cuerpo.isEmpty()) cuerpo += "\r\n";
    cuerpo += rt::toCp1252(l);
  }
  return cuerpo;
}

void ConsultaAlicuotaRentas(ws::Inet& Inet1, QString& FechaDesde, QString& FechaHasta, QString& Cuit) {
  FechaDesde = fechaConsulta(FechaDesde);
  FechaHasta = fechaConsulta(FechaHasta);
  Cuit.remove(QLatin1Char('-'));
  RegistraClavesRentas();
  const QString usuario = data::Cfg(QStringLiteral("UserRentas"));
  QString clave = data::Cfg(QStringLiteral("PasswordRentas"));
  const QString url = data::Cfg(QStringLiteral("URLRentas"));
  const QString documento = DocumentoConsultaRentas(FechaDesde, FechaHasta, Cuit);
  QByteArray cuerpo;
  try {
    cuerpo = CuerpoConsultaRentas(usuario, clave, documento);
    data::claves::BorraTexto(clave);
    Inet1.Execute(url, QStringLiteral("POST"), cuerpo, QLatin1String(kEncabezadoRentas));
  } catch (...) {
    data::claves::BorraTexto(clave);
    cuerpo.fill('\0');
    throw;
  }
  cuerpo.fill('\0');  // the control keeps its own copy while it sends
}

RespuestaRentas LeeRespuestaRentas(const QByteArray& Respuesta) {
  RespuestaRentas r;
  const QString texto = decodifica(Respuesta);
  r.HayTipoError = entreEtiquetas(texto, QStringLiteral("<tipoError>"), QStringLiteral("</tipoError>"), r.TipoError);
  r.HayMensajeError =
      entreEtiquetas(texto, QStringLiteral("<mensajeError>"), QStringLiteral("</mensajeError>"), r.MensajeError);
  if (!texto.contains(QLatin1String("<numeroComprobante>"), Qt::CaseInsensitive)) return r;
  const QString abre = QStringLiteral("<alicuotaPercepcion>");
  const qsizetype i = texto.indexOf(abre, 0, Qt::CaseInsensitive);
  if (i < 0) return r;
  const qsizetype j = texto.indexOf(QLatin1String("</alicuotaPercepcion>"), i + abre.size(), Qt::CaseInsensitive);
  if (j < 0) return r;
  const QString valor = texto.mid(i + abre.size(), j - i - abre.size()).trimmed();
  static const QRegularExpression numero(QStringLiteral("^[0-9]{1,9}(\\.[0-9]+)?$"));
  if (!numero.match(valor).hasMatch()) return r;
  bool ok = false;
  const double d = QLocale::c().toDouble(valor, &ok);
  if (!ok) return r;
  r.Alicuota = rt::Money::fromDouble(d);
  r.Exito = true;
  return r;
}

QString TextoErrorRentas(const RespuestaRentas& Respuesta) {
  return Respuesta.TipoError + QStringLiteral("\r\n") + Respuesta.MensajeError + QStringLiteral("\r\n\r\n") +
         QStringLiteral("Error en la petición, no se pudo obtener la alícuota de percepción!!!");
}

}  // namespace voucher
