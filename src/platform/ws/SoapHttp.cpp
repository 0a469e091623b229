/*
 * Builds SOAP envelopes, posts them and turns the answers into element trees or fault texts. An
 * envelope finished by Sobre goes to ServicioSoap::llama; soapPost sends it through perform and
 * reads the answer with leeXml, and llama hands back the Result element as a pointer into the
 * stored answer. Failures pass through falla, which records them and raises only when asked to.
 * Conectar has to run first, as it sets the address. An answer's Date header also feeds a clock
 * offset shared by the whole process and guarded by a mutex.
 */
#include "platform/ws/SoapHttp.h"

#include "platform/runtime/RuntimeError.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>
#include <QUrl>
#include <QXmlStreamReader>

#include <mutex>

namespace ws {

const XmlNodo* XmlNodo::hijo(const QString& n) const {
  for (const XmlNodo& h : hijos)
    if (h.nombre.compare(n, Qt::CaseInsensitive) == 0) return &h;
  return nullptr;
}

// Goes depth first: a child's whole subtree is searched before its next sibling. If the first
// child contains an X and the second child is itself an X, the nested one is returned.
const XmlNodo* XmlNodo::busca(const QString& n) const {
  for (const XmlNodo& h : hijos) {
    if (h.nombre.compare(n, Qt::CaseInsensitive) == 0) return &h;
    if (const XmlNodo* d = h.busca(n)) return d;
  }
  return nullptr;
}

// An absent element and an empty one give the same result here; busca tells them apart.
QString XmlNodo::valor(const QString& n) const {
  const XmlNodo* d = busca(n);
  return d ? d->texto : QString();
}

// The search goes on below a match, so nested elements of the same name are listed too, the outer
// one first. The pointers lead into this tree and hold only while it is neither changed nor
// destroyed.
QList<const XmlNodo*> XmlNodo::todos(const QString& n) const {
  QList<const XmlNodo*> out;
  for (const XmlNodo& h : hijos) {
    if (h.nombre.compare(n, Qt::CaseInsensitive) == 0) out << &h;
    out << h.todos(n);
  }
  return out;
}

// pila holds the open elements from the root down to the current one. raiz is emptied at the start
// and again on failure, so a caller never sees a partial tree.
bool leeXml(const QByteArray& xml, XmlNodo& raiz, QString* error) {
  raiz = XmlNodo();
  QXmlStreamReader r(xml);
  QList<XmlNodo*> pila;
  bool hayRaiz = false;
  while (!r.atEnd()) {
    r.readNext();
    if (r.isStartElement()) {
      if (pila.isEmpty()) {
        if (hayRaiz) break;  // a second root is not well formed; the reader says so
        hayRaiz = true;
        raiz.nombre = r.name().toString();
        pila << &raiz;
      } else {
        // The tree's readers and its destruction go down one call per level: a bound keeps a
        // hostile answer (hundreds of thousands of levels fit under the reply's size cap) from
        // exhausting the stack.
        if (pila.size() >= kProfundidadMaximaXml) {
          // The root counts as level 1: an element at level 256 is accepted and one at level 257
          // ends the reading.
          if (error) *error = QStringLiteral("El documento tiene más de %1 niveles de elementos anidados").arg(kProfundidadMaximaXml);
          raiz = XmlNodo();
          return false;
        }
        // Appending may move the earlier siblings in memory, but they are closed and already off
        // pila. The pointers left there are ancestors, whose own lists cannot grow until this
        // child closes.
        pila.last()->hijos.append(XmlNodo{r.name().toString(), QString(), {}});
        pila << &pila.last()->hijos.last();
      }
    } else if (r.isCharacters() && !pila.isEmpty()) {
      // The reader may deliver one text in several pieces, for instance around a comment, so they
      // are joined.
      pila.last()->texto += r.text();
    } else if (r.isEndElement() && !pila.isEmpty()) {
      XmlNodo* n = pila.takeLast();
      // Blank text in an element with children is only indentation and is dropped; a leaf keeps
      // its blanks.
      if (!n->hijos.isEmpty() && n->texto.trimmed().isEmpty()) n->texto.clear();
    }
  }
  if (r.hasError() || !hayRaiz) {
    if (error) *error = hayRaiz ? r.errorString() : QStringLiteral("El documento está vacío");
    raiz = XmlNodo();
    return false;
  }
  return true;
}

namespace {

// A parser turns a literal carriage return into a line feed, so only the character reference
// brings it back unchanged.
void escapa(const QString& t, QByteArray& out) {
  for (const QChar c : t) {
    switch (c.unicode()) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\r': out += "&#13;"; break;
      case '\n': out += "&#10;"; break;
      default: out += QString(c).toUtf8();
    }
  }
}

// An element's text goes out before its children, so text that stood between children is gathered
// at the front.
void escribe(const XmlNodo& n, QByteArray& out) {
  out += '<' + n.nombre.toUtf8() + '>';
  escapa(n.texto, out);
  for (const XmlNodo& h : n.hijos) escribe(h, out);
  out += "</" + n.nombre.toUtf8() + '>';
}

}  // namespace

QByteArray escribeXml(const XmlNodo& nodo) {
  QByteArray out;
  escribe(nodo, out);
  return out;
}

// The writer keeps the address of bytes_, so a Sobre has to be used where it was built.
// ServicioSoap::sobre returns a temporary, which C++17 constructs directly in the caller's
// variable.
Sobre::Sobre(const QString& operacion, const QString& espacio, bool soloOperacion)
    : w_(std::make_unique<QXmlStreamWriter>(&bytes_)) {
  w_->writeStartDocument();
  w_->writeNamespace(QString::fromLatin1(kSoapEnvNs), QStringLiteral("soap"));
  w_->writeStartElement(QString::fromLatin1(kSoapEnvNs), QStringLiteral("Envelope"));
  w_->writeStartElement(QString::fromLatin1(kSoapEnvNs), QStringLiteral("Body"));
  if (soloOperacion) {
    // The prefix is declared before the operation's element starts, so that its tag is written
    // with ns and not with a generated prefix.
    w_->writeNamespace(espacio, QStringLiteral("ns"));
    w_->writeStartElement(espacio, operacion);
    return;
  }
  w_->writeStartElement(operacion);
  // Called right after the start of the element, this puts the declaration on the operation
  // itself; the children written later inherit the namespace.
  w_->writeDefaultNamespace(espacio);
}

void Sobre::abre(const QString& nombre) { w_->writeStartElement(nombre); }
void Sobre::cierra() { w_->writeEndElement(); }
void Sobre::valor(const QString& nombre, const QString& texto) { w_->writeTextElement(nombre, texto); }
void Sobre::valorSiHay(const QString& nombre, const QString& texto) {
  if (!texto.isEmpty()) valor(nombre, texto);
}

// To be called once, after the last element: nothing can be added to the envelope afterwards.
QByteArray Sobre::termina() {
  w_->writeEndDocument();  // closes the operation, Body and Envelope
  return bytes_;
}

// Only an ending is removed: "service.asmx?WSDL" gives "service.asmx", while
// "service.asmx?wsdl&x=1" stays as it is.
QString direccionServicio(const QString& url) {
  QString u = url.trimmed();
  static const QRegularExpression wsdl(QStringLiteral("\\?wsdl$"), QRegularExpression::CaseInsensitiveOption);
  return u.remove(wsdl);
}

namespace {

// The Fault of an envelope, if it holds one.
bool leeFault(const XmlNodo& cuerpo, SoapRespuesta& r) {
  const XmlNodo* f = cuerpo.hijo(QStringLiteral("Fault"));
  if (!f) return false;
  const QString code = f->valor(QStringLiteral("faultcode")).trimmed();
  const QString text = f->valor(QStringLiteral("faultstring")).trimmed();
  r.excepcion = text.isEmpty() ? code : text;
  if (r.excepcion.isEmpty()) r.excepcion = QStringLiteral("El servicio respondió con una falla sin descripción");
  // Both texts are given to one arg call, so a "%2" inside the fault code is not taken for a
  // placeholder.
  r.traceback = QStringLiteral("SOAP Fault %1: %2").arg(code, text);
  return true;
}

}  // namespace

QString explicaFallaTransporte(const HttpReply& rep, const QString& servicio, const QString& url, int transferTimeoutMs) {
  const QString host = QUrl(url).host();
  const QString quien = (servicio.isEmpty() ? QStringLiteral("el servicio") : servicio) + QStringLiteral(" en ") + host;
  QString Quien = quien;
  // quien is never empty, as it falls back to "el servicio", so its first letter exists. The
  // capital serves the messages that begin with the name.
  Quien[0] = Quien[0].toUpper();
  switch (rep.falla) {
    case HttpFalla::TiempoAgotado:
      // Whole seconds, rounded down: 30000 gives 30 and 1500 gives 1.
      return QStringLiteral("%1 no respondió en %2 segundos. Verifique la conexión a Internet y vuelva a intentarlo; si "
                            "sigue sin responder, el servicio puede estar fuera de línea.")
          .arg(Quien)
          .arg(transferTimeoutMs / 1000);
    case HttpFalla::SinConexion:
      return QStringLiteral("No se pudo conectar con %1: la conexión fue rechazada o el servidor no es accesible. Verifique "
                            "la dirección configurada del servicio, la conexión a Internet y el firewall o proxy.")
          .arg(quien);
    case HttpFalla::SinNombre:
      return QStringLiteral("No se encuentra en la red %1. Verifique la conexión a Internet, el DNS y la dirección "
                            "configurada del servicio.")
          .arg(quien);
    case HttpFalla::Certificado:
      return QStringLiteral("%1 presentó un certificado que no es de confianza: no lo firma la autoridad certificante "
                            "configurada. Verifique el certificado de la autoridad (afip_ca_info.crt, o "
                            "afip_ca_info_homo.crt en homologación), que el ambiente coincida con la dirección del servicio "
                            "y la fecha y hora del equipo.")
          .arg(Quien);
    default:
      break;
  }
  // Refusals of the address and the other failures already speak the program's language or
  // are the library's own.
  return QStringLiteral("No se pudo comunicar con %1: %2").arg(quien, rep.error);
}

namespace {

struct RelojServicio {
  std::mutex m;
  std::function<QDateTime()> estacion;
  std::optional<qint64> desfase;
};

RelojServicio& relojServicio() {
  static RelojServicio r;
  return r;
}

// An HTTP-date ("Tue, 02 Apr 2024 13:00:00 GMT"), in UTC; invalid when it does not read.
QDateTime fechaHttp(const QByteArray& d) {
  QString t = QString::fromLatin1(d).trimmed();
  // The format below has no zone, so the suffix is cut off and UTC is set afterwards; that keeps
  // 13:00 as 13:00 instead of converting it. The C locale reads the English day and month names
  // whatever the station's language.
  if (t.endsWith(QLatin1String(" GMT"))) t.chop(4);
  QDateTime f = QLocale::c().toDateTime(t, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss"));
  f.setTimeZone(QTimeZone::utc());
  return f;
}

}  // namespace

// The offset was measured against the old clock and would be wrong with the new one. An empty
// function brings back the system clock.
void fijaRelojEstacion(std::function<QDateTime()> reloj) {
  RelojServicio& r = relojServicio();
  std::lock_guard<std::mutex> l(r.m);
  r.estacion = std::move(reloj);
  r.desfase.reset();
}

// The clock function is copied under the lock and called outside it, so it may itself use these
// functions without blocking on the mutex.
QDateTime ahoraEstacion() {
  RelojServicio& r = relojServicio();
  std::function<QDateTime()> f;
  {
    std::lock_guard<std::mutex> l(r.m);
    f = r.estacion;
  }
  return f ? f() : QDateTime::currentDateTime();
}

// The station's clock is read before locking because ahoraEstacion takes the same mutex, which is
// not recursive. With the station at 12:58:30 and the service at 13:00:00 the offset is 90. An
// invalid date leaves the previous reading in place.
void anotaHoraServicio(const QDateTime& servicio) {
  if (!servicio.isValid()) return;
  const qint64 d = ahoraEstacion().secsTo(servicio);
  RelojServicio& r = relojServicio();
  std::lock_guard<std::mutex> l(r.m);
  r.desfase = d;
}

std::optional<qint64> desfaseServicio() {
  RelojServicio& r = relojServicio();
  std::lock_guard<std::mutex> l(r.m);
  return r.desfase;
}

// Until an answer has given an offset, this is the station's own time.
QDateTime ahoraServicio() { return ahoraEstacion().addSecs(desfaseServicio().value_or(0)); }

SoapRespuesta soapPost(const SoapLlamada& llamada, const std::atomic<bool>* cancel) {
  SoapRespuesta r;
  HttpRequest req;
  req.url = direccionServicio(llamada.url);
  req.method = "POST";
  req.body = llamada.sobre;
  req.headers << "Content-Type: text/xml; charset=utf-8" << "SOAPAction: \"" + llamada.soapAction + '"';
  req.caFile = llamada.caFile;
  req.connectTimeoutMs = llamada.connectTimeoutMs;
  req.transferTimeoutMs = llamada.transferTimeoutMs;
  const HttpReply rep = perform(req, cancel);
  // Done before looking at the outcome, so an error status or a cut reply that brought a Date
  // still sets the offset.
  if (!rep.date.isEmpty()) anotaHoraServicio(fechaHttp(rep.date));
  r.status = rep.status;
  r.xml = rep.body;
  if (!rep.completed) {
    r.excepcion = explicaFallaTransporte(rep, llamada.servicio, req.url, req.transferTimeoutMs);
    r.traceback = QStringLiteral("%1 (%2)").arg(rep.error, req.url);
    return r;
  }
  XmlNodo sobre;
  QString error;
  const bool bienFormado = leeXml(rep.body, sobre, &error);
  // The tree holds no prefixes, so Body is found whichever one the service uses. A malformed
  // answer leaves this null, and its status is then reported before its syntax.
  const XmlNodo* cuerpo = bienFormado ? sobre.hijo(QStringLiteral("Body")) : nullptr;
  // A SOAP 1.1 fault comes with status 500: its text says more than the status does.
  if (cuerpo && leeFault(*cuerpo, r)) return r;
  if (rep.status != 200) {
    r.excepcion = QStringLiteral("El servicio respondió con el estado HTTP %1").arg(rep.status);
    r.traceback = QStringLiteral("HTTP %1 (%2)").arg(rep.status).arg(req.url);
    return r;
  }
  if (!cuerpo) {
    r.excepcion = QStringLiteral("La respuesta del servicio no es un sobre SOAP válido");
    r.traceback = bienFormado ? QStringLiteral("Falta soap:Body") : error;
    return r;
  }
  // Copied, because the parsed envelope ends with this function.
  r.cuerpo = *cuerpo;
  r.ok = true;
  return r;
}

// Sends nothing: it stores the address and checks it. An empty `cacert` keeps the CACert already
// set.
void ServicioSoap::Conectar(const QString& cache, const QString& wsdl, const QString& proxy, const QString& wrapper,
                            const QString& cacert) {
  limpia();
  url_ = direccionServicio(wsdl);
  if (!cacert.isEmpty()) CACert = cacert;
  const QString refusal = refusalOf(url_);
  if (!refusal.isEmpty()) falla(refusal);
}

// After a fault the three status fields keep their earlier values. A status missing from the
// answer becomes empty.
bool ServicioSoap::dummy(const QString& operacion) {
  Sobre s = sobre(operacion);
  const XmlNodo* r = llama(operacion, s.termina());
  if (!r) return false;
  AppServerStatus = r->valor(QStringLiteral("AppServer"));
  DbServerStatus = r->valor(QStringLiteral("DbServer"));
  AuthServerStatus = r->valor(QStringLiteral("AuthServer"));
  return true;
}

void ServicioSoap::limpia() {
  Excepcion.clear();
  Traceback.clear();
}

// The fields are filled before raising, so a handler can read them. Without LanzarExcepciones this
// returns normally, and the caller still has to give its own failure result.
void ServicioSoap::falla(const QString& excepcion, const QString& traceback) {
  Excepcion = excepcion;
  Traceback = traceback.isEmpty() ? excepcion : traceback;
  if (LanzarExcepciones) throw rt::RuntimeError(kErrServicioWeb, Excepcion);
}

// Goes between sobre() and termina(), while the operation's element is the current one, and leaves
// that element current again.
void ServicioSoap::auth(Sobre& s) const {
  s.abre(QStringLiteral("Auth"));
  s.valor(QStringLiteral("Token"), token);
  s.valor(QStringLiteral("Sign"), sign);
  s.valor(QStringLiteral("Cuit"), Cuit);
  s.cierra();
}

// The pointer returned leads into ultima_, so it is valid only until the next call on this object;
// copy what must outlive it. XMLRequest is set before sending and stays readable after a fault.
const XmlNodo* ServicioSoap::llama(const QString& operacion, const QByteArray& envelope) {
  limpia();
  XMLRequest = QString::fromUtf8(envelope);
  XMLResponse.clear();
  QString accion = espacio_;
  // The action needs exactly one slash before the operation: a namespace ending in "ws" or in
  // "ws/" gives "ws/FEDummy" either way.
  if (!accion.endsWith(QLatin1Char('/'))) accion += QLatin1Char('/');
  const SoapLlamada ll{url_, NombreServicio, (accion + operacion).toUtf8(), envelope, CACert, connectTimeoutMs, transferTimeoutMs};
  ultima_ = soapPost(ll);
  XMLResponse = QString::fromUtf8(ultima_.xml);
  const XmlNodo* resp = ultima_.ok ? ultima_.cuerpo.hijo(operacion + QStringLiteral("Response")) : nullptr;
  const XmlNodo* result = resp ? resp->hijo(operacion + QStringLiteral("Result")) : nullptr;
  if (!ultima_.ok) {
    falla(ultima_.excepcion, ultima_.traceback);
  } else if (!result) {
    // A sound envelope can still lack the expected element, for instance when it answers another
    // operation; that is reported as a fault too.
    falla(QStringLiteral("La respuesta del servicio no trae ") + operacion + QStringLiteral("Result"));
  }
  return result;
}

}  // namespace ws
