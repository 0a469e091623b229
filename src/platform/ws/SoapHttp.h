#pragma once
// SOAP 1.1 over HTTPS for the tax authority's services: one POST of an envelope through
// ws::perform, the answer read into a small element tree. Nothing here throws: a transport
// failure, an HTTP status other than 200 and a SOAP Fault all come back as `excepcion` (the text
// the components show in their `Excepcion`) and `traceback` (the detail). Neither names a
// header nor a body's content, so no token, sign or signed request reaches them.

#include "platform/ws/HttpClient.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QXmlStreamWriter>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace ws {

// The number of the run-time error a component raises (an object error, as COM servers raised).
inline constexpr long kErrServicioWeb = -2147221503;

inline constexpr char kSoapEnvNs[] = "http://schemas.xmlsoap.org/soap/envelope/";

// An element of a parsed answer: its local name (no prefix), its text and its children.
struct XmlNodo {
  QString nombre;
  QString texto;
  QList<XmlNodo> hijos;

  // The first child of that name (capitals ignored); null when none.
  const XmlNodo* hijo(const QString& nombre) const;
  // The first element of that name below this one, at any depth; null when none.
  const XmlNodo* busca(const QString& nombre) const;
  // The text of busca(nombre), empty when absent.
  QString valor(const QString& nombre) const;
  // Every element of that name below this one, in document order.
  QList<const XmlNodo*> todos(const QString& nombre) const;
};

// How deep a tree may go; a deeper text is refused like one not well formed.
inline constexpr int kProfundidadMaximaXml = 256;

// The tree of an XML text; false (and `error` set) when it is not well formed or deeper than
// kProfundidadMaximaXml.
bool leeXml(const QByteArray& xml, XmlNodo& raiz, QString* error = nullptr);
// The same tree written back on one line (no declaration), line ends inside texts escaped.
QByteArray escribeXml(const XmlNodo& nodo);

// Writes an envelope: the operation's element in its namespace inside soap:Body.
class Sobre {
 public:
  // `soloOperacion`: the operation's element alone is in the namespace (prefixed), its children
  // in none, as services whose schema leaves local elements unqualified read them.
  Sobre(const QString& operacion, const QString& espacio, bool soloOperacion = false);
  void abre(const QString& nombre);  // a child element of the current one
  void cierra();                     // ends the current element
  void valor(const QString& nombre, const QString& texto);
  // The element only when the text is not empty.
  void valorSiHay(const QString& nombre, const QString& texto);
  QByteArray termina();

 private:
  QByteArray bytes_;
  std::unique_ptr<QXmlStreamWriter> w_;
};

struct SoapLlamada {
  QString url;            // "?wsdl" at the end (any capitals) is dropped
  // How a transport failure names the service ("el servicio de ... (WSFEv1)"); empty: by its host.
  QString servicio;
  QByteArray soapAction;  // sent quoted
  QByteArray sobre;
  QString caFile;         // see HttpRequest::caFile
  int connectTimeoutMs = kConnectTimeoutMs;
  int transferTimeoutMs = kTransferTimeoutMs;
};

struct SoapRespuesta {
  bool ok = false;          // HTTP 200 with a well-formed envelope and no Fault
  long status = 0;
  QByteArray xml;           // the answer as it came (XMLResponse)
  XmlNodo cuerpo;           // the content of soap:Body
  QString excepcion;        // empty when ok
  QString traceback;
};

// The service's address from the address of its description.
QString direccionServicio(const QString& url);
// A transport failure in clear Spanish: what happened with `servicio` (empty: the host of `url`)
// and what to check.
QString explicaFallaTransporte(const HttpReply& rep, const QString& servicio, const QString& url, int transferTimeoutMs);

SoapRespuesta soapPost(const SoapLlamada& llamada, const std::atomic<bool>* cancel = nullptr);

// The station's clock (tests move it: WSAA::fijaReloj), and the services' clock as their answers
// tell it: each answer's Date read against the station's clock at that moment. Every process
// keeps its last reading; moving the station's clock forgets it.
void fijaRelojEstacion(std::function<QDateTime()> reloj);
QDateTime ahoraEstacion();
void anotaHoraServicio(const QDateTime& servicio);
// Seconds the services' clock runs ahead of the station's (negative: behind); none until an
// answer told it.
std::optional<qint64> desfaseServicio();
// The services' now: the station's clock corrected by that reading.
QDateTime ahoraServicio();

// What the invoicing components share: the ticket, the address, the last exchange and the
// fault report. A fault is left in Excepcion (cleared when a member starts); with
// LanzarExcepciones set it raises as well, an rt::RuntimeError with the same text.
class ServicioSoap {
 public:
  virtual ~ServicioSoap() = default;

  // The service's address (its description's address is taken as well); `cacert`, when given,
  // replaces CACert. The other arguments are the old components' and mean nothing here.
  void Conectar(const QString& cache, const QString& wsdl, const QString& proxy = QString(),
                const QString& wrapper = QString(), const QString& cacert = QString());

  QString token;
  QString sign;
  QString Cuit;
  // How the operator's messages name the service.
  QString NombreServicio;
  bool LanzarExcepciones = false;
  // The certification authority trusted for the connection beside the system's store.
  QString CACert;
  QString Excepcion;
  QString Traceback;
  QString XMLRequest;
  QString XMLResponse;
  QString AppServerStatus;
  QString DbServerStatus;
  QString AuthServerStatus;
  int connectTimeoutMs = kConnectTimeoutMs;
  int transferTimeoutMs = kTransferTimeoutMs;

 protected:
  ServicioSoap(QString espacio) : espacio_(std::move(espacio)) {}
  void limpia();
  // The server check of the operation `operacion` ("FEDummy", "FEXDummy").
  bool dummy(const QString& operacion);
  // Reports a fault (and raises when asked to).
  void falla(const QString& excepcion, const QString& traceback = QString());
  // The envelope of `operacion` with the ticket as its `Auth` element, or without it.
  Sobre sobre(const QString& operacion) const { return Sobre(operacion, espacio_); }
  void auth(Sobre& s) const;
  // Sends the envelope; the Result element of the answer, or null after a fault (reported).
  const XmlNodo* llama(const QString& operacion, const QByteArray& envelope);
  const QString& espacio() const { return espacio_; }

 private:
  QString espacio_;
  QString url_;
  SoapRespuesta ultima_;
};

}  // namespace ws
