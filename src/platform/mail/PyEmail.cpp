#include "platform/mail/PyEmail.h"

#include "platform/runtime/Aparte.h"
#include "platform/runtime/RuntimeError.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUuid>

#include <curl/curl.h>


namespace mail {

namespace {

[[noreturn]] void falla(long numero, const QString& texto) { throw rt::RuntimeError(numero, texto, QStringLiteral("PyEmail")); }

size_t descarta(char*, size_t tam, size_t n, void*) { return tam * n; }

// The transfer off the calling thread; the caller's queued events (the progress) go on.
CURLcode corre(CURL* c) {
  return rt::correAparte([c] { return curl_easy_perform(c); });
}

bool esConexion(CURLcode r) {
  return r == CURLE_COULDNT_RESOLVE_HOST || r == CURLE_COULDNT_CONNECT || r == CURLE_OPERATION_TIMEDOUT;
}

QString texto(CURLcode r, const char* detalle) {
  QString d = QString::fromUtf8(detalle).trimmed();
  if (d.isEmpty()) d = QString::fromUtf8(curl_easy_strerror(r));
  switch (r) {
    case CURLE_USE_SSL_FAILED: return QStringLiteral("El servidor de correo no ofrece una conexión segura (%1)").arg(d);
    case CURLE_PEER_FAILED_VERIFICATION:
      return QStringLiteral("No se pudo verificar el certificado del servidor de correo (%1)").arg(d);
    case CURLE_COULDNT_RESOLVE_HOST: return QStringLiteral("No se encontró el servidor de correo (%1)").arg(d);
    case CURLE_COULDNT_CONNECT: return QStringLiteral("El servidor de correo no acepta la conexión (%1)").arg(d);
    case CURLE_OPERATION_TIMEDOUT: return QStringLiteral("El servidor de correo no respondió a tiempo (%1)").arg(d);
    case CURLE_LOGIN_DENIED: return QStringLiteral("El servidor de correo rechazó el usuario o la contraseña (%1)").arg(d);
    default: return QStringLiteral("Error al comunicarse con el servidor de correo: %1").arg(d);
  }
}

// "=?UTF-8?B?...?=" for a header text beyond ASCII.
QByteArray encabezado(const QString& t) {
  const QByteArray u = t.toUtf8();
  for (const char ch : u)
    if (static_cast<unsigned char>(ch) >= 128) return "=?UTF-8?B?" + u.toBase64() + "?=";
  return u;
}

QByteArray direccion(const QString& d) {
  const QString t = d.trimmed();
  return t.startsWith(QLatin1Char('<')) ? t.toUtf8() : "<" + t.toUtf8() + ">";
}

}  // namespace

bool TieneSaltoDeLinea(const QString& valor) {
  return valor.contains(QLatin1Char('\r')) || valor.contains(QLatin1Char('\n'));
}

struct PyEmail::Impl {
  CURL* c = nullptr;
  QByteArray url, usuario, clave, ca;
  bool conectado = false;
  bool creado = false;
  QString remitente, responderA, motivo, textoPlano, html;
  QStringList destinatarios, adjuntos;
  QString ultimoError;
  char errbuf[CURL_ERROR_SIZE] = {};
  // The dialogue of the recipients: the RCPT sent last and the refused ones with their reply.
  QString rcptPendiente;
  QStringList rechazados;

  // Sees the commands and replies of the session (on the transfer's thread) for the recipients'
  // answers; nothing of it is kept but a refused recipient's reply.
  static int dialogo(CURL*, curl_infotype tipo, char* datos, size_t n, void* yo) {
    auto* d = static_cast<Impl*>(yo);
    const QByteArray l = QByteArray(datos, qsizetype(qMin<size_t>(n, 1024))).trimmed();
    if (tipo == CURLINFO_HEADER_OUT) {
      d->rcptPendiente = l.startsWith("RCPT TO:") ? QString::fromUtf8(l.mid(8)).trimmed() : QString();
    } else if (tipo == CURLINFO_HEADER_IN && !d->rcptPendiente.isEmpty() && l.size() >= 3 && (l.size() == 3 || l[3] == ' ')) {
      // The last line of the reply to a RCPT: 4xx and 5xx refuse the recipient.
      if (l[0] == '4' || l[0] == '5') {
        QString dir = d->rcptPendiente;
        if (dir.startsWith(QLatin1Char('<')) && dir.endsWith(QLatin1Char('>'))) dir = dir.mid(1, dir.size() - 2);
        d->rechazados << dir + QStringLiteral(" (") + QString::fromUtf8(l.left(200)) + QLatin1Char(')');
      }
      d->rcptPendiente.clear();
    }
    return 0;
  }

  ~Impl() {
    if (c) curl_easy_cleanup(c);
  }

  void prepara(const PyEmail& p, const QString& host, int puerto) {
    if (c) curl_easy_cleanup(c);
    c = curl_easy_init();
    if (!c) falla(7, QStringLiteral("No se pudo iniciar la sesión de correo"));
    const bool implicita = p.seguridad == Seguridad::Requerida && puerto == p.puertoTlsImplicito;
    url = (implicita ? QByteArrayLiteral("smtps://") : QByteArrayLiteral("smtp://")) + QUrlHost(host) +
          (puerto > 0 ? ":" + QByteArray::number(puerto) : QByteArray());
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, descarta);
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(p.seguridad == Seguridad::Requerida ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    ca = p.archivoCA.toLocal8Bit();
    if (!ca.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(p.segundosConexion));
    curl_easy_setopt(c, CURLOPT_TIMEOUT, long(p.segundosEnvio));
    if (!usuario.isEmpty()) {
      curl_easy_setopt(c, CURLOPT_USERNAME, usuario.constData());
      curl_easy_setopt(c, CURLOPT_PASSWORD, clave.constData());
    }
  }

  static QByteArray QUrlHost(const QString& host) {
    const QString h = host.trimmed();
    return h.contains(QLatin1Char(':')) && !h.startsWith(QLatin1Char('[')) ? "[" + h.toUtf8() + "]" : h.toUtf8();
  }
};

PyEmail::PyEmail() : d_(std::make_unique<Impl>()) {}
PyEmail::~PyEmail() = default;

QString PyEmail::UltimoError() const { return d_->ultimoError; }
QStringList PyEmail::DestinatariosRechazados() const { return d_->rechazados; }

bool PyEmail::Conectar(const QString& host, const QString& usuario, const QString& clave, int puerto) {
  d_->conectado = false;
  d_->ultimoError.clear();
  if (host.trimmed().isEmpty() || TieneSaltoDeLinea(host) || host.trimmed().contains(QLatin1Char('/')))
    falla(kErrFaltanDatos, QStringLiteral("Falta el servidor de correo"));
  if (TieneSaltoDeLinea(usuario)) return false;
  d_->usuario = usuario.toUtf8();
  d_->clave = clave.toUtf8();
  d_->prepara(*this, host, puerto);
  curl_easy_setopt(d_->c, CURLOPT_CUSTOMREQUEST, "NOOP");
  d_->errbuf[0] = 0;
  const CURLcode r = corre(d_->c);
  curl_easy_setopt(d_->c, CURLOPT_CUSTOMREQUEST, nullptr);
  if (r == CURLE_OK) {
    d_->conectado = true;
    return true;
  }
  d_->ultimoError = texto(r, d_->errbuf);
  if (r == CURLE_LOGIN_DENIED) return false;
  falla(esConexion(r) ? kErrSinConexion : long(int32_t(0x80040000u | unsigned(r))), d_->ultimoError);
}

bool PyEmail::Crear() {
  d_->creado = true;
  d_->remitente.clear();
  d_->responderA.clear();
  d_->motivo.clear();
  d_->textoPlano.clear();
  d_->html.clear();
  d_->destinatarios.clear();
  d_->adjuntos.clear();
  return true;
}

void PyEmail::setRemitente(const QString& direccion) {
  if (TieneSaltoDeLinea(direccion))
    falla(kErrCabecera, QStringLiteral("No se ha podido crear el correo con los parametros indicados, verifiquelo y vuelva a intentarlo"));
  d_->remitente = direccion;
}

void PyEmail::setResponderA(const QString& direccion) {
  if (TieneSaltoDeLinea(direccion))
    falla(kErrCabecera, QStringLiteral("No se ha podido crear el correo con los parametros indicados, verifiquelo y vuelva a intentarlo"));
  d_->responderA = direccion;
}

bool PyEmail::AgregarDestinatario(const QString& direccion) {
  const QString t = direccion.trimmed();
  if (t.isEmpty() || !t.contains(QLatin1Char('@')) || TieneSaltoDeLinea(direccion)) return false;
  d_->destinatarios << t;
  return true;
}

void PyEmail::setMotivo(const QString& asunto) {
  if (TieneSaltoDeLinea(asunto))
    falla(kErrCabecera, QStringLiteral("No se ha podido crear el correo con los parametros indicados, verifiquelo y vuelva a intentarlo"));
  d_->motivo = asunto;
}

void PyEmail::setMensajeTexto(const QString& texto) { d_->textoPlano = texto; }
void PyEmail::setMensajeHTML(const QString& html) { d_->html = html; }

bool PyEmail::Adjuntar(const QString& ruta) {
  if (ruta.trimmed().isEmpty() || TieneSaltoDeLinea(ruta)) return false;
  QFile f(ruta);
  if (!QFileInfo(ruta).isFile() || !f.open(QIODevice::ReadOnly)) return false;
  d_->adjuntos << ruta;
  return true;
}

bool PyEmail::Enviar() {
  Impl& d = *d_;
  d.ultimoError.clear();
  if (!d.c || d.url.isEmpty()) falla(kErrFaltanDatos, QStringLiteral("Falta el servidor de correo"));
  if (d.remitente.trimmed().isEmpty()) falla(kErrFaltanDatos, QStringLiteral("Falta el remitente del correo"));
  if (d.destinatarios.isEmpty()) {
    d.ultimoError = QStringLiteral("El correo no tiene destinatarios");
    return false;
  }
  CURL* c = d.c;
  const QByteArray desde = direccion(d.remitente);
  curl_easy_setopt(c, CURLOPT_MAIL_FROM, desde.constData());
  curl_slist* rcpt = nullptr;
  for (const QString& r : d.destinatarios) rcpt = curl_slist_append(rcpt, direccion(r).constData());
  curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt);
  // One mailbox refused does not keep the message from the others.
#if LIBCURL_VERSION_NUM >= 0x080200
  curl_easy_setopt(c, CURLOPT_MAIL_RCPT_ALLOWFAILS, 1L);
#else
  curl_easy_setopt(c, CURLOPT_MAIL_RCPT_ALLLOWFAILS, 1L);  // its name before libcurl 8.2
#endif
  d.rechazados.clear();
  d.rcptPendiente.clear();
  curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, &Impl::dialogo);
  curl_easy_setopt(c, CURLOPT_DEBUGDATA, &d);
  curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);

  QList<QByteArray> lineas{"From: " + d.remitente.trimmed().toUtf8(), "To: " + d.destinatarios.join(QStringLiteral(", ")).toUtf8(),
                           "Subject: " + encabezado(d.motivo),
                           "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1(),
                           "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@ventas>",
                           "MIME-Version: 1.0"};
  if (!d.responderA.trimmed().isEmpty()) lineas << "Reply-To: " + d.responderA.trimmed().toUtf8();
  curl_slist* cab = nullptr;
  for (const QByteArray& l : lineas) cab = curl_slist_append(cab, l.constData());
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, cab);

  curl_mime* todo = curl_mime_init(c);
  curl_mime* alternativa = curl_mime_init(c);
  const QByteArray plano = d.textoPlano.toUtf8();
  const QByteArray html = d.html.toUtf8();
  curl_mimepart* p = curl_mime_addpart(alternativa);
  curl_mime_data(p, plano.constData(), size_t(plano.size()));
  curl_mime_type(p, "text/plain; charset=UTF-8");
  curl_mime_encoder(p, "quoted-printable");
  p = curl_mime_addpart(alternativa);
  curl_mime_data(p, html.constData(), size_t(html.size()));
  curl_mime_type(p, "text/html; charset=UTF-8");
  curl_mime_encoder(p, "quoted-printable");
  p = curl_mime_addpart(todo);
  curl_mime_subparts(p, alternativa);
  curl_mime_type(p, "multipart/alternative");
  QList<QByteArray> rutas;
  const QMimeDatabase tipos;
  for (const QString& a : d.adjuntos) {
    rutas << QFile::encodeName(a);
    p = curl_mime_addpart(todo);
    curl_mime_filedata(p, rutas.last().constData());
    curl_mime_filename(p, QFileInfo(a).fileName().toUtf8().constData());
    curl_mime_type(p, tipos.mimeTypeForFile(a, QMimeDatabase::MatchExtension).name().toLatin1().constData());
    curl_mime_encoder(p, "base64");
  }
  curl_easy_setopt(c, CURLOPT_MIMEPOST, todo);
  d.errbuf[0] = 0;
  const CURLcode r = corre(c);
  curl_easy_setopt(c, CURLOPT_MIMEPOST, nullptr);
  curl_easy_setopt(c, CURLOPT_VERBOSE, 0L);
  curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, nullptr);
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, nullptr);
  curl_easy_setopt(c, CURLOPT_MAIL_RCPT, nullptr);
  curl_mime_free(todo);
  curl_slist_free_all(cab);
  curl_slist_free_all(rcpt);
  if (r == CURLE_OK) return true;
  d.ultimoError = texto(r, d.errbuf);
  if (r == CURLE_LOGIN_DENIED) falla(kErrAutenticacion, d.ultimoError);
  if (esConexion(r)) falla(kErrSinConexion, d.ultimoError);
  if (r == CURLE_SEND_ERROR || r == CURLE_WEIRD_SERVER_REPLY || r == CURLE_RECV_ERROR) return false;
  falla(long(int32_t(0x80040000u | unsigned(r))), d.ultimoError);
}

}  // namespace mail
