#include "support/ws_sim/SimuladorWS.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRandomGenerator>
#include <QXmlStreamWriter>

#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/x509.h>

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cmath>

namespace testsupport::wssim {

using Script = LocalHttpServer::Script;

namespace {

constexpr char kSoapNs[] = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr char kWsaaNs[] = "http://wsaa.view.sua.dvadac.desein.afip.gov";
constexpr char kFeNs[] = "http://ar.gov.afip.dif.FEV1/";
constexpr char kFexNs[] = "http://ar.gov.afip.dif.fexv1/";

// An answer envelope written straight with QXmlStreamWriter: soap:Envelope, soap:Body and the
// operation's element, its children in the service's namespace (or, `hijosSinEspacio`, in none,
// as the register's schema has them).
struct Respuesta {
  Respuesta(const QString& elemento, const QString& espacio, bool hijosSinEspacio = false) {
    w.writeStartDocument();
    w.writeNamespace(QString::fromLatin1(kSoapNs), QStringLiteral("soap"));
    w.writeStartElement(QString::fromLatin1(kSoapNs), QStringLiteral("Envelope"));
    w.writeStartElement(QString::fromLatin1(kSoapNs), QStringLiteral("Body"));
    if (hijosSinEspacio) {
      w.writeNamespace(espacio, QStringLiteral("ns"));
      w.writeStartElement(espacio, elemento);
    } else {
      w.writeStartElement(elemento);
      w.writeDefaultNamespace(espacio);
    }
  }
  QByteArray termina() {
    w.writeEndDocument();
    return bytes;
  }
  QByteArray bytes;
  QXmlStreamWriter w{&bytes};
};

Script ok(const QByteArray& body) { return Script{200, body, 0, LocalHttpServer::Mode::Answer}; }

Script fault(const QString& code, const QString& text) {
  QByteArray b;
  QXmlStreamWriter w(&b);
  w.writeStartDocument();
  w.writeNamespace(QString::fromLatin1(kSoapNs), QStringLiteral("soap"));
  w.writeStartElement(QString::fromLatin1(kSoapNs), QStringLiteral("Envelope"));
  w.writeStartElement(QString::fromLatin1(kSoapNs), QStringLiteral("Body"));
  w.writeStartElement(QString::fromLatin1(kSoapNs), QStringLiteral("Fault"));
  w.writeTextElement(QStringLiteral("faultcode"), code);
  w.writeTextElement(QStringLiteral("faultstring"), text);
  w.writeEndDocument();
  return Script{500, b, 0, LocalHttpServer::Mode::Answer};
}

// Amounts compared in cents, as the service compares them.
qint64 centavos(const QString& t) { return std::llround(t.trimmed().toDouble() * 100.0); }

QString base64Aleatorio(int bytes) {
  QByteArray b(bytes, '\0');
  for (char& c : b) c = static_cast<char>(QRandomGenerator::global()->bounded(256));
  return QString::fromLatin1(b.toBase64());
}

QString iso(const QDateTime& t) {
  const QDateTime l = t.toLocalTime();
  return l.toOffsetFromUtc(l.offsetFromUtc()).toString(Qt::ISODate);
}

// The CUIT in a signer's subject ("CUIT 20123456789").
QString cuitDe(X509* cert) {
  char buf[256] = {};
  X509_NAME_get_text_by_NID(X509_get_subject_name(cert), NID_serialNumber, buf, sizeof buf);
  return QString::fromUtf8(buf).remove(QStringLiteral("CUIT")).trimmed();
}

void errores(Respuesta& s, const QList<std::pair<QString, QString>>& m, const char* lista, const char* uno) {
  s.w.writeStartElement(QString::fromLatin1(lista));
  for (const auto& [code, msg] : m) {
    s.w.writeStartElement(QString::fromLatin1(uno));
    s.w.writeTextElement(QStringLiteral("Code"), code);
    s.w.writeTextElement(QStringLiteral("Msg"), msg);
    s.w.writeEndElement();
  }
  s.w.writeEndElement();
}

// The buyer's VAT conditions as the service publishes them, with the voucher classes each may
// receive.
struct CondicionPublicada {
  int id;
  const char* desc;
  const char* clases;
};
constexpr CondicionPublicada kCondiciones[] = {
    {1, "IVA Responsable Inscripto", "A/M/C"},
    {4, "IVA Sujeto Exento", "B/C"},
    {5, "Consumidor Final", "B/C"},
    {6, "Responsable Monotributo", "A/M/C"},
    {7, "Sujeto No Categorizado", "B/C"},
    {8, "Proveedor del Exterior", "B/C"},
    {9, "Cliente del Exterior", "B/C"},
    {10, "IVA Liberado - Ley N 19.640", "B/C"},
    {13, "Monotributista Social", "A/M/C"},
    {15, "IVA No Alcanzado", "B/C"},
    {16, "Monotributo Trabajador Independiente Promovido", "A/M/C"},
};

// The class of a voucher code: A, B, C or M (the MiPyME codes by their letter).
QString claseDe(int tipo) {
  switch (tipo) {
    case 1: case 2: case 3: case 4: case 5: case 201: case 202: case 203: return QStringLiteral("A");
    case 6: case 7: case 8: case 9: case 10: case 206: case 207: case 208: return QStringLiteral("B");
    case 11: case 12: case 13: case 15: case 211: case 212: case 213: return QStringLiteral("C");
    case 51: case 52: case 53: case 54: return QStringLiteral("M");
    default: return QString();
  }
}

// The elements of FECAEDetRequest in the order of the service's description.
const QStringList& ordenDetalle() {
  static const QStringList o = {
      QStringLiteral("Concepto"),     QStringLiteral("DocTipo"),      QStringLiteral("DocNro"),
      QStringLiteral("CbteDesde"),    QStringLiteral("CbteHasta"),    QStringLiteral("CbteFch"),
      QStringLiteral("ImpTotal"),     QStringLiteral("ImpTotConc"),   QStringLiteral("ImpNeto"),
      QStringLiteral("ImpOpEx"),      QStringLiteral("ImpTrib"),      QStringLiteral("ImpIVA"),
      QStringLiteral("FchServDesde"), QStringLiteral("FchServHasta"), QStringLiteral("FchVtoPago"),
      QStringLiteral("MonId"),        QStringLiteral("MonCotiz"),     QStringLiteral("CanMisMonExt"),
      QStringLiteral("CondicionIVAReceptorId"), QStringLiteral("CbtesAsoc"), QStringLiteral("Tributos"),
      QStringLiteral("Iva"),          QStringLiteral("Opcionales"),   QStringLiteral("Compradores"),
      QStringLiteral("PeriodoAsoc"),  QStringLiteral("Actividades")};
  return o;
}

// The server check's answer: every server up.
Script dummy(const QString& op, const QString& ns) {
  Respuesta s(op + QStringLiteral("Response"), ns);
  s.w.writeStartElement(op + QStringLiteral("Result"));
  for (const char* n : {"AppServer", "DbServer", "AuthServer"}) s.w.writeTextElement(QString::fromLatin1(n), QStringLiteral("OK"));
  return ok(s.termina());
}

}  // namespace

SimuladorWS::SimuladorWS(const QString& carpeta, const QString& cuitEmisor, quint16 puerto) {
  QString dir = carpeta;
  if (dir.isEmpty()) {
    temporal_ = std::make_unique<QTemporaryDir>();
    dir = temporal_->path();
  }
  QDir().mkpath(dir);
  autoridad_ = std::make_unique<Autoridad>();
  ca_ = QDir(dir).filePath(QStringLiteral("ca_simulador.crt"));
  autoridad_->escribeCertificado(ca_);
  const ParDeArchivos srv = autoridad_->emiteServidor(dir, QStringLiteral("servidor_simulador"));
  emisor_ = autoridad_->emiteEmisor(dir, QStringLiteral("emisor_") + cuitEmisor, cuitEmisor);
  // A client killed while its answer is written must not take the service down with it.
  std::signal(SIGPIPE, SIG_IGN);
  servidor_ = std::make_unique<LocalHttpServer>(srv.certificado, srv.clave, puerto);
  // Every answer tells the service's clock, as a web server does (HTTP-date, GMT).
  servidor_->handle([this](const LocalHttpServer::Received& r) {
    Script s = atiende(r);
    s.headers << "Date: " + QLocale::c().toString(ahora().toUTC(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")).toLatin1() + " GMT";
    return s;
  });
  // Unique across runs: 7 and the clock's seconds, then a counter.
  cae_ = 70000000000000 + (QDateTime::currentSecsSinceEpoch() % 10000000000LL) * 1000;
}

SimuladorWS::~SimuladorWS() { servidor_.reset(); }

QString SimuladorWS::urlWsaa(bool homo) const {
  return url(homo ? QStringLiteral("/wsaahomo/ws/services/LoginCms?wsdl") : QStringLiteral("/wsaa/ws/services/LoginCms?wsdl"));
}
QString SimuladorWS::urlWsfe(bool homo) const {
  return url(homo ? QStringLiteral("/wswhomo/wsfev1/service.asmx?WSDL") : QStringLiteral("/wsfev1/service.asmx?WSDL"));
}
QString SimuladorWS::urlWsfex(bool homo) const {
  return url(homo ? QStringLiteral("/wswhomo/WSFEXv1/service.asmx?WSDL") : QStringLiteral("/wsfexv1/service.asmx?WSDL"));
}

QString SimuladorWS::urlPadronA5(bool homo) const {
  return url(homo ? QStringLiteral("/homo/sr-padron/webservices/personaServiceA5?wsdl")
                  : QStringLiteral("/sr-padron/webservices/personaServiceA5?wsdl"));
}

void SimuladorWS::fijaReloj(Reloj r) {
  std::lock_guard<std::mutex> l(mutex_);
  reloj_ = std::move(r);
}
void SimuladorWS::fijaDuracionTicket(int segundos) {
  std::lock_guard<std::mutex> l(mutex_);
  duracion_ = segundos;
}
void SimuladorWS::venceTickets() {
  std::lock_guard<std::mutex> l(mutex_);
  const QDateTime t = ahora();
  for (Ticket& k : tickets_) k.vence = t;
}

QDateTime SimuladorWS::ahora() const { return reloj_ ? reloj_() : QDateTime::currentDateTime(); }

void SimuladorWS::fijaArchivoUltimos(const QString& ruta) {
  std::lock_guard<std::mutex> l(mutex_);
  archivoUltimos_ = ruta;
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return;
  while (!f.atEnd()) {
    const QList<QByteArray> c = f.readLine().trimmed().split(' ');
    if (c.size() == 3) ultimos_[{c[0].toInt(), c[1].toInt()}] = c[2].toInt();
    // The export service's: "EX <code> <point of sale> <number>" and "ID <last request id>".
    if (c.size() == 4 && c[0] == "EX") ultimosExp_[{c[1].toInt(), c[2].toInt()}] = c[3].toInt();
    if (c.size() == 2 && c[0] == "ID") ultimoId_ = c[1].toLongLong();
    // "CAE <code> <pv> <number> <cae> <due> <total> <doc type> <doc number> <date>"
    if (c.size() == 10 && c[0] == "CAE") {
      Otorgado o{c[1].toInt(), c[2].toInt(), c[3].toInt(), QString::fromLatin1(c[4]), QString::fromLatin1(c[5]),
                 QString::fromLatin1(c[6]), QString::fromLatin1(c[7]), QString::fromLatin1(c[8]),
                 QString::fromLatin1(c[9] == "-" ? QByteArray() : c[9])};
      otorgados_ << o;
      cae_ = std::max(cae_, o.cae.toLongLong());
    }
  }
}

void SimuladorWS::guardaUltimos() const {
  if (archivoUltimos_.isEmpty()) return;
  QFile f(archivoUltimos_);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  for (auto it = ultimos_.cbegin(); it != ultimos_.cend(); ++it)
    f.write(QByteArray::number(it.key().first) + ' ' + QByteArray::number(it.key().second) + ' ' +
            QByteArray::number(it.value()) + '\n');
  for (auto it = ultimosExp_.cbegin(); it != ultimosExp_.cend(); ++it)
    f.write("EX " + QByteArray::number(it.key().first) + ' ' + QByteArray::number(it.key().second) + ' ' +
            QByteArray::number(it.value()) + '\n');
  f.write("ID " + QByteArray::number(ultimoId_) + '\n');
  for (const Otorgado& o : otorgados_)
    f.write(QStringLiteral("CAE %1 %2 %3 %4 %5 %6 %7 %8 %9\n")
                .arg(o.tipo)
                .arg(o.puntoVenta)
                .arg(o.numero)
                .arg(o.cae, o.vencimiento, o.total, o.docTipo, o.docNro, o.fecha.isEmpty() ? QStringLiteral("-") : o.fecha)
                .toLatin1());
  f.flush();
  ::fsync(f.handle());
}

QList<SimuladorWS::Otorgado> SimuladorWS::otorgados() const {
  std::lock_guard<std::mutex> l(mutex_);
  return otorgados_;
}

void SimuladorWS::fijaUltimo(int tipoCbte, int puntoVenta, int numero) {
  std::lock_guard<std::mutex> l(mutex_);
  ultimos_[{tipoCbte, puntoVenta}] = numero;
}
int SimuladorWS::ultimo(int tipoCbte, int puntoVenta) const {
  std::lock_guard<std::mutex> l(mutex_);
  return ultimos_.value({tipoCbte, puntoVenta});
}
void SimuladorWS::fijaUltimoExportacion(int tipoCbte, int puntoVenta, int numero) {
  std::lock_guard<std::mutex> l(mutex_);
  ultimosExp_[{tipoCbte, puntoVenta}] = numero;
}
int SimuladorWS::ultimoExportacion(int tipoCbte, int puntoVenta) const {
  std::lock_guard<std::mutex> l(mutex_);
  return ultimosExp_.value({tipoCbte, puntoVenta});
}
void SimuladorWS::fijaUltimoId(qint64 id) {
  std::lock_guard<std::mutex> l(mutex_);
  ultimoId_ = id;
}

void SimuladorWS::guion(const QString& operacion, const Guion& g) {
  std::lock_guard<std::mutex> l(mutex_);
  guiones_[operacion.toLower()] << g;
}

void SimuladorWS::quitaGuiones() {
  std::lock_guard<std::mutex> l(mutex_);
  guiones_.clear();
}

std::optional<SimuladorWS::Guion> SimuladorWS::tomaGuion(const QString& op) {
  QList<Guion>& g = guiones_[op.toLower()];
  if (g.isEmpty()) return std::nullopt;
  return g.takeFirst();
}

QList<SimuladorWS::Pedido> SimuladorWS::diario() const {
  std::lock_guard<std::mutex> l(mutex_);
  return diario_;
}

int SimuladorWS::cuenta(const QString& operacion) const {
  std::lock_guard<std::mutex> l(mutex_);
  int n = 0;
  for (const Pedido& p : diario_) n += p.operacion.compare(operacion, Qt::CaseInsensitive) == 0;
  return n;
}

bool SimuladorWS::esperaPedidos(const QString& operacion, int n, int timeoutMs) const {
  std::unique_lock<std::mutex> l(mutex_);
  return cv_.wait_for(l, std::chrono::milliseconds(timeoutMs), [&] {
    int k = 0;
    for (const Pedido& p : diario_) k += p.operacion.compare(operacion, Qt::CaseInsensitive) == 0;
    return k >= n;
  });
}

void SimuladorWS::limpiaDiario() {
  std::lock_guard<std::mutex> l(mutex_);
  diario_.clear();
}

Script SimuladorWS::atiende(const LocalHttpServer::Received& r) {
  DocumentoXml sobre;
  const QList<QByteArray> linea = r.requestLine.split(' ');
  const QString ruta = linea.size() > 1 ? QString::fromUtf8(linea[1]) : QString();
  // A SOAP 1.1 envelope: its Body's first element is the operation.
  const ElementoXml* raiz = sobre.lee(r.body) ? sobre.raiz() : nullptr;
  const bool esSobre = raiz && raiz->nombre == QLatin1String("Envelope") && raiz->espacio == QLatin1String(kSoapNs);
  const ElementoXml* body = esSobre ? raiz->hijo(QStringLiteral("Body")) : nullptr;
  const ElementoXml* op = body && !body->hijos().isEmpty() ? body->hijos().first() : nullptr;
  std::lock_guard<std::mutex> l(mutex_);
  diario_ << Pedido{op ? op->nombre : QString(), ruta, r.header("SOAPAction"), r.body};
  cv_.notify_all();
  if (!op) return fault(QStringLiteral("soap:Client"), QStringLiteral("El pedido no es un sobre SOAP"));
  const std::optional<Guion> g = tomaGuion(op->nombre);
  if (g && g->tipo == Guion::Tipo::Fault)
    return fault(QStringLiteral("soap:Server"), g->mensajes.isEmpty() ? QStringLiteral("Falla") : g->mensajes.first().second);
  if (g && g->tipo == Guion::Tipo::Http500) return Script{500, "<html>Error interno</html>", 0, LocalHttpServer::Mode::Answer};
  if (g && g->tipo == Guion::Tipo::Silencio) return Script{200, {}, 0, LocalHttpServer::Mode::Silence};
  if (g && g->tipo == Guion::Tipo::YaAutenticado)
    return fault(QStringLiteral("ns1:coe.alreadyAuthenticated"),
                 QStringLiteral("El CEE ya posee un TA valido para el acceso al WSN solicitado"));
  Script respuesta{404, "", 0, LocalHttpServer::Mode::Answer};
  if (ruta.contains(QLatin1String("LoginCms"), Qt::CaseInsensitive)) {
    if (op->nombre != QLatin1String("loginCms")) return fault(QStringLiteral("soap:Client"), QStringLiteral("Operacion desconocida"));
    respuesta = loginCms(op->valor(QStringLiteral("in0")).toLatin1(), g);
  } else if (ruta.contains(QLatin1String("personaServiceA5"), Qt::CaseInsensitive)) {
    respuesta = padron(*op);
  } else if (ruta.contains(QLatin1String("wsfexv1"), Qt::CaseInsensitive)) {
    respuesta = fex(*op, g);
  } else if (ruta.contains(QLatin1String("wsfev1"), Qt::CaseInsensitive)) {
    if (g && (g->tipo == Guion::Tipo::TicketVencido || g->tipo == Guion::Tipo::TicketVivo)) {
      // TicketVencido: the ticket the request names is no longer taken, and no longer held: a new
      // login works. TicketVivo: an Err 600 about something else; the login service still holds it.
      const ElementoXml* auth = op->hijo(QStringLiteral("Auth"));
      const QString token = auth ? auth->valor(QStringLiteral("Token")) : QString();
      if (g->tipo == Guion::Tipo::TicketVencido) tickets_.removeIf([&](const Ticket& k) { return k.token == token; });
      Respuesta s(op->nombre + QStringLiteral("Response"), QString::fromLatin1(kFeNs));
      s.w.writeStartElement(op->nombre + QStringLiteral("Result"));
      QList<std::pair<QString, QString>> m = g->mensajes;
      if (m.isEmpty())
        m << std::pair{QStringLiteral("600"),
                       g->tipo == Guion::Tipo::TicketVivo
                           ? QStringLiteral("ValidacionDeToken: No apareció CUIT en lista de relaciones")
                           : QStringLiteral("ValidacionDeToken: No validaron las fechas del token GenTime, ExpTime, NowUTC: ") +
                                 ahora().toUTC().toString(Qt::ISODate)};
      errores(s, m, "Errors", "Err");
      return ok(s.termina());
    }
    respuesta = fe(*op, g);
  }
  if (g && g->tipo == Guion::Tipo::Lento) respuesta.delayMs = g->demoraMs;
  if (g && g->tipo == Guion::Tipo::OtorgaYCalla) respuesta.mode = LocalHttpServer::Mode::Silence;
  return respuesta;
}

Script SimuladorWS::loginCms(const QByteArray& in0, const std::optional<Guion>& g) {
  const QByteArray der = QByteArray::fromBase64(in0);
  BIO* in = BIO_new_mem_buf(der.constData(), static_cast<int>(der.size()));
  CMS_ContentInfo* cms = d2i_CMS_bio(in, nullptr);
  BIO_free(in);
  if (!cms) return fault(QStringLiteral("ns1:cms.bad"), QStringLiteral("El CMS no es valido"));
  X509_STORE* store = X509_STORE_new();
  X509_STORE_add_cert(store, autoridad_->certificado());
  BIO* out = BIO_new(BIO_s_mem());
  const bool firmado = CMS_verify(cms, nullptr, store, nullptr, out, CMS_BINARY) == 1;
  STACK_OF(X509)* firmantes = firmado ? CMS_get0_signers(cms) : nullptr;
  const QString cuit = firmantes && sk_X509_num(firmantes) > 0 ? cuitDe(sk_X509_value(firmantes, 0)) : QString();
  sk_X509_free(firmantes);
  char* data = nullptr;
  const long len = BIO_get_mem_data(out, &data);
  const QByteArray tra(data, len);
  BIO_free(out);
  X509_STORE_free(store);
  CMS_ContentInfo_free(cms);
  ERR_clear_error();
  if (!firmado) return fault(QStringLiteral("ns1:cms.sign.invalid"), QStringLiteral("Firma inválida o algoritmo no soportado"));

  DocumentoXml documento;
  if (!documento.lee(tra) || documento.raiz()->nombre != QLatin1String("loginTicketRequest"))
    return fault(QStringLiteral("ns1:xml.bad"), QStringLiteral("No se pudo interpretar el XML"));
  const ElementoXml& pedido = *documento.raiz();
  const QString servicio = pedido.valor(QStringLiteral("service"));
  const QDateTime genera = QDateTime::fromString(pedido.valor(QStringLiteral("generationTime")), Qt::ISODate);
  const QDateTime expira = QDateTime::fromString(pedido.valor(QStringLiteral("expirationTime")), Qt::ISODate);
  const QDateTime t = ahora();
  if (!genera.isValid() || !expira.isValid() || genera > t || expira <= t)
    return fault(QStringLiteral("ns1:xml.generationTime.invalid"), QStringLiteral("generationTime o expirationTime invalidos"));
  if (servicio != QLatin1String("wsfe") && servicio != QLatin1String("wsfex") && servicio != QLatin1String("ws_sr_padron_a5"))
    return fault(QStringLiteral("ns1:coe.notAuthorized"), QStringLiteral("Computador no autorizado a acceder al servicio"));
  for (const Ticket& k : tickets_)
    if (k.cuit == cuit && k.servicio == servicio && k.vence > t)
      return fault(QStringLiteral("ns1:coe.alreadyAuthenticated"),
                   QStringLiteral("El CEE ya posee un TA valido para el acceso al WSN solicitado"));
  Ticket nuevo{cuit, servicio, base64Aleatorio(96), base64Aleatorio(48), t.addSecs(duracion_)};
  tickets_ << nuevo;

  QString ticket;
  QXmlStreamWriter w(&ticket);
  w.setAutoFormatting(true);  // the service answers on several lines
  w.writeStartDocument();
  w.writeStartElement(QStringLiteral("loginTicketResponse"));
  w.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
  w.writeStartElement(QStringLiteral("header"));
  w.writeTextElement(QStringLiteral("source"), QStringLiteral("CN=wsaahomo, O=AFIP, C=AR"));
  w.writeTextElement(QStringLiteral("destination"), QStringLiteral("SERIALNUMBER=CUIT ") + cuit + QStringLiteral(", CN=prueba"));
  w.writeTextElement(QStringLiteral("uniqueId"), pedido.valor(QStringLiteral("uniqueId")));
  w.writeTextElement(QStringLiteral("generationTime"), iso(t));
  if (g && g->tipo == Guion::Tipo::VencimientoIlegible)
    w.writeTextElement(QStringLiteral("expirationTime"),
                       g->mensajes.isEmpty() ? QStringLiteral("mañana a la tarde") : g->mensajes.first().second);
  else if (!(g && g->tipo == Guion::Tipo::SinVencimiento))
    w.writeTextElement(QStringLiteral("expirationTime"), iso(nuevo.vence));
  w.writeEndElement();
  w.writeStartElement(QStringLiteral("credentials"));
  w.writeTextElement(QStringLiteral("token"), nuevo.token);
  w.writeTextElement(QStringLiteral("sign"), nuevo.sign);
  w.writeEndDocument();

  Respuesta s(QStringLiteral("loginCmsResponse"), QString::fromLatin1(kWsaaNs));
  s.w.writeTextElement(QStringLiteral("loginCmsReturn"), ticket);
  return ok(s.termina());
}

namespace {

// The register's fixture taxpayers.
struct Persona {
  const char* cuit;
  const char* razonSocial;  // a company; empty for a person
  const char* apellido;
  const char* nombre;
  const char* direccion;
  const char* localidad;
  const char* codPostal;
  const char* idProvincia;
  const char* provincia;
  const char* impuesto;  // of the general regime: "30" VAT, "32" VAT exempt, "" none
  bool monotributo;
  const char* error;     // a person the register will not certify: only this reason
};

const Persona kPersonas[] = {
    {"20123456786", "", "PEREZ", "JUAN", "AV COLON 1234", "CORDOBA", "5000", "3", "CORDOBA", "30", false, ""},
    {"30712345671", "DISTRIBUIDORA DEL PLATA S.R.L.", "", "", "TUCUMAN 455 PISO 3", "CIUDAD AUTONOMA BUENOS AIRES", "1049", "0",
     "CIUDAD AUTONOMA BUENOS AIRES", "30", false, ""},
    {"27333333339", "", "GOMEZ", "MARIA", "SAN MARTIN 77", "ROSARIO", "2000", "12", "SANTA FE", "", true, ""},
    {"20444444445", "", "LOPEZ", "CARLOS", "MITRE 10", "PARANA", "3100", "5", "ENTRE RIOS", "32", false, ""},
    {"30500010912", "", "", "", "", "", "", "", "", "", false,
     "El contribuyente no registra impuestos activos que permitan emitir la constancia"},
};

}  // namespace

Script SimuladorWS::padron(const ElementoXml& op) {
  if (op.nombre != QLatin1String("getPersona")) return fault(QStringLiteral("soap:Client"), QStringLiteral("Operacion desconocida"));
  const QString token = op.valor(QStringLiteral("token")), sign = op.valor(QStringLiteral("sign"));
  const QString representada = op.valor(QStringLiteral("cuitRepresentada")).trimmed();
  const QString id = op.valor(QStringLiteral("idPersona")).trimmed();
  const Ticket* ticket = nullptr;
  for (const Ticket& k : tickets_)
    if (k.token == token && k.sign == sign && k.servicio == QLatin1String("ws_sr_padron_a5")) ticket = &k;
  if (!ticket || ticket->vence <= ahora()) return fault(QStringLiteral("soap:Server"), QStringLiteral("Token o firma invalidos o vencidos"));
  if (ticket->cuit != representada)
    return fault(QStringLiteral("soap:Server"), QStringLiteral("La CUIT representada no esta autorizada: ") + representada);
  const Persona* p = nullptr;
  for (const Persona& x : kPersonas)
    if (id == QLatin1String(x.cuit)) p = &x;
  if (!p) return fault(QStringLiteral("soap:Server"), QStringLiteral("No existe persona con ese Id"));
  Respuesta s(QStringLiteral("getPersonaResponse"), QString::fromLatin1("http://a5.soap.ws.server.puc.sr/"), true);
  s.w.writeStartElement(QStringLiteral("personaReturn"));
  if (*p->error) {
    s.w.writeStartElement(QStringLiteral("errorConstancia"));
    s.w.writeTextElement(QStringLiteral("error"), QString::fromUtf8(p->error));
    s.w.writeTextElement(QStringLiteral("idPersona"), id);
    s.w.writeEndElement();
  } else {
    s.w.writeStartElement(QStringLiteral("datosGenerales"));
    if (*p->razonSocial) s.w.writeTextElement(QStringLiteral("razonSocial"), QString::fromUtf8(p->razonSocial));
    if (*p->apellido) s.w.writeTextElement(QStringLiteral("apellido"), QString::fromUtf8(p->apellido));
    if (*p->nombre) s.w.writeTextElement(QStringLiteral("nombre"), QString::fromUtf8(p->nombre));
    s.w.writeStartElement(QStringLiteral("domicilioFiscal"));
    s.w.writeTextElement(QStringLiteral("codPostal"), QString::fromUtf8(p->codPostal));
    s.w.writeTextElement(QStringLiteral("descripcionProvincia"), QString::fromUtf8(p->provincia));
    s.w.writeTextElement(QStringLiteral("direccion"), QString::fromUtf8(p->direccion));
    s.w.writeTextElement(QStringLiteral("idProvincia"), QString::fromUtf8(p->idProvincia));
    s.w.writeTextElement(QStringLiteral("localidad"), QString::fromUtf8(p->localidad));
    s.w.writeTextElement(QStringLiteral("tipoDomicilio"), QStringLiteral("FISCAL"));
    s.w.writeEndElement();
    s.w.writeTextElement(QStringLiteral("estadoClave"), QStringLiteral("ACTIVO"));
    s.w.writeTextElement(QStringLiteral("idPersona"), id);
    s.w.writeTextElement(QStringLiteral("tipoPersona"), *p->razonSocial ? QStringLiteral("JURIDICA") : QStringLiteral("FISICA"));
    s.w.writeEndElement();
    if (*p->impuesto) {
      s.w.writeStartElement(QStringLiteral("datosRegimenGeneral"));
      s.w.writeStartElement(QStringLiteral("impuesto"));
      s.w.writeTextElement(QStringLiteral("descripcionImpuesto"), QLatin1String(p->impuesto) == u"30" ? QStringLiteral("IVA") : QStringLiteral("IVA EXENTO"));
      s.w.writeTextElement(QStringLiteral("idImpuesto"), QString::fromLatin1(p->impuesto));
      s.w.writeTextElement(QStringLiteral("periodo"), QStringLiteral("201901"));
      s.w.writeEndElement();
      s.w.writeEndElement();
    }
    if (p->monotributo) {
      s.w.writeStartElement(QStringLiteral("datosMonotributo"));
      s.w.writeStartElement(QStringLiteral("categoriaMonotributo"));
      s.w.writeTextElement(QStringLiteral("descripcionCategoria"), QStringLiteral("A LOCACIONES DE SERVICIO"));
      s.w.writeTextElement(QStringLiteral("idCategoria"), QStringLiteral("1"));
      s.w.writeEndElement();
      s.w.writeEndElement();
    }
  }
  s.w.writeStartElement(QStringLiteral("metadata"));
  s.w.writeTextElement(QStringLiteral("fechaHora"), iso(ahora()));
  s.w.writeTextElement(QStringLiteral("servidor"), QStringLiteral("simulador"));
  s.w.writeEndElement();
  s.w.writeEndElement();
  return ok(s.termina());
}

QString SimuladorWS::validaAuth(const ElementoXml* auth, const QString& servicio) const {
  if (!auth) return QStringLiteral("Falta el elemento Auth");
  const QString token = auth->valor(QStringLiteral("Token")), sign = auth->valor(QStringLiteral("Sign")),
                cuit = auth->valor(QStringLiteral("Cuit"));
  for (const Ticket& k : tickets_) {
    if (k.token != token || k.sign != sign || k.servicio != servicio) continue;
    if (k.vence <= ahora()) return QStringLiteral("ValidacionDeToken: No validaron las fechas del token");
    if (k.cuit != cuit) return QStringLiteral("ValidacionDeToken: No aparecio CUIT en lista de relaciones: ") + cuit;
    return QString();
  }
  return QStringLiteral("ValidacionDeToken: El token o la firma no son validos");
}

Script SimuladorWS::fe(const ElementoXml& pedido, const std::optional<Guion>& g) {
  const QString& op = pedido.nombre;
  const QString nsFe = QString::fromLatin1(kFeNs);
  if (op == QLatin1String("FEDummy")) return dummy(op, nsFe);
  if (op == QLatin1String("FECAESolicitar")) return caeSolicitar(pedido, g);
  if (op == QLatin1String("FECompConsultar")) return compConsultar(pedido);
  if (op == QLatin1String("FEParamGetCondicionIvaReceptor")) {
    const QString auth = validaAuth(pedido.hijo(QStringLiteral("Auth")), QStringLiteral("wsfe"));
    const QString clase = pedido.valor(QStringLiteral("ClaseCmp")).trimmed().toUpper();
    Respuesta s(QStringLiteral("FEParamGetCondicionIvaReceptorResponse"), nsFe);
    s.w.writeStartElement(QStringLiteral("FEParamGetCondicionIvaReceptorResult"));
    if (!auth.isEmpty()) {
      errores(s, {{QStringLiteral("600"), auth}}, "Errors", "Err");
      return ok(s.termina());
    }
    s.w.writeStartElement(QStringLiteral("ResultGet"));
    for (const CondicionPublicada& c : kCondiciones) {
      const QString clases = QString::fromLatin1(c.clases);
      if (!clase.isEmpty() && !clases.split(QLatin1Char('/')).contains(clase)) continue;
      s.w.writeStartElement(QStringLiteral("CondicionIvaReceptor"));
      s.w.writeTextElement(QStringLiteral("Id"), QString::number(c.id));
      s.w.writeTextElement(QStringLiteral("Desc"), QString::fromLatin1(c.desc));
      s.w.writeTextElement(QStringLiteral("Cmp_Clase"), clases);
      s.w.writeEndElement();
    }
    return ok(s.termina());
  }
  if (op != QLatin1String("FECompUltimoAutorizado"))
    return fault(QStringLiteral("soap:Client"), QStringLiteral("Operacion desconocida: ") + op);
  Respuesta s(QStringLiteral("FECompUltimoAutorizadoResponse"), nsFe);
  s.w.writeStartElement(QStringLiteral("FECompUltimoAutorizadoResult"));
  const int pv = pedido.valor(QStringLiteral("PtoVta")).toInt(), tipo = pedido.valor(QStringLiteral("CbteTipo")).toInt();
  const QString auth = validaAuth(pedido.hijo(QStringLiteral("Auth")), QStringLiteral("wsfe"));
  s.w.writeTextElement(QStringLiteral("PtoVta"), QString::number(pv));
  s.w.writeTextElement(QStringLiteral("CbteTipo"), QString::number(tipo));
  if (auth.isEmpty() && !(g && g->tipo == Guion::Tipo::Errores))
    s.w.writeTextElement(QStringLiteral("CbteNro"), QString::number(ultimos_.value({tipo, pv})));
  if (!auth.isEmpty()) errores(s, {{QStringLiteral("600"), auth}}, "Errors", "Err");
  else if (g && g->tipo == Guion::Tipo::Errores) errores(s, g->mensajes, "Errors", "Err");
  return ok(s.termina());
}

Script SimuladorWS::caeSolicitar(const ElementoXml& pedido, const std::optional<Guion>& g) {
  const ElementoXml* cab = pedido.busca(QStringLiteral("FeCabReq"));
  const ElementoXml* det = pedido.busca(QStringLiteral("FECAEDetRequest"));
  const int pv = cab ? cab->valor(QStringLiteral("PtoVta")).toInt() : 0;
  const int tipo = cab ? cab->valor(QStringLiteral("CbteTipo")).toInt() : 0;
  QList<std::pair<QString, QString>> errs;
  const QString auth = validaAuth(pedido.hijo(QStringLiteral("Auth")), QStringLiteral("wsfe"));
  if (!auth.isEmpty()) errs << std::pair{QStringLiteral("600"), auth};
  if (!det) errs << std::pair{QStringLiteral("10000"), QStringLiteral("Falta FECAEDetRequest")};
  if (g && g->tipo == Guion::Tipo::Errores) errs << g->mensajes;
  const int desde = det ? det->valor(QStringLiteral("CbteDesde")).toInt() : 0;
  // The checks of the voucher refuse it under Errors/Err, as the service answers them.
  QList<std::pair<QString, QString>> observaciones;
  if (errs.isEmpty()) {
    auto v = [&](const char* n) { return centavos(det->valor(QString::fromLatin1(n))); };
    if (desde != ultimos_.value({tipo, pv}) + 1 || det->valor(QStringLiteral("CbteHasta")).toInt() != desde)
      errs << std::pair{QStringLiteral("10016"),
                       QStringLiteral("El numero o fecha del comprobante no se corresponde con el proximo a autorizar. "
                                      "Consultar metodo FECompUltimoAutorizado.")};
    if (v("ImpTotal") != v("ImpTotConc") + v("ImpNeto") + v("ImpOpEx") + v("ImpTrib") + v("ImpIVA"))
      errs << std::pair{QStringLiteral("10048"),
                       QStringLiteral("El campo 'Importe Total' ImpTotal, debe ser igual a la suma de ImpTotConc + "
                                      "ImpNeto + ImpOpEx + ImpTrib + ImpIVA.")};
    qint64 iva = 0, trib = 0;
    for (const ElementoXml* a : det->todos(QStringLiteral("AlicIva"))) iva += centavos(a->valor(QStringLiteral("Importe")));
    for (const ElementoXml* t : det->todos(QStringLiteral("Tributo"))) trib += centavos(t->valor(QStringLiteral("Importe")));
    if (iva != v("ImpIVA"))
      errs << std::pair{QStringLiteral("10018"), QStringLiteral("La suma de los importes de AlicIva debe ser igual a ImpIVA.")};
    if (trib != v("ImpTrib"))
      errs << std::pair{QStringLiteral("10051"), QStringLiteral("La suma de los importes de Tributos debe ser igual a ImpTrib.")};
    // The elements in the description's order, none unknown.
    int previo = -1;
    for (const ElementoXml* h : det->hijos()) {
      const int i = ordenDetalle().indexOf(h->nombre);
      if (i <= previo) {
        errs << std::pair{QStringLiteral("10000"), QStringLiteral("Elemento fuera de orden o desconocido: ") + h->nombre};
        break;
      }
      previo = i;
    }
    // Since 2025: the buyer's VAT condition, valid for the voucher's class.
    const QString cond = det->valor(QStringLiteral("CondicionIVAReceptorId")).trimmed();
    if (cond.isEmpty()) {
      errs << std::pair{QStringLiteral("10246"),
                       QStringLiteral("Campo Condicion Frente al IVA del receptor es obligatorio conforme a lo reglamentado "
                                      "por la Resolucion General Nro 5616. Para mas informacion consular metodo "
                                      "FEParamGetCondicionIvaReceptor.")};
    } else {
      bool valida = false;
      for (const CondicionPublicada& c : kCondiciones)
        if (QString::number(c.id) == cond &&
            QString::fromLatin1(c.clases).split(QLatin1Char('/')).contains(claseDe(tipo)))
          valida = true;
      if (!valida)
        errs << std::pair{QStringLiteral("10242"),
                         QStringLiteral("El campo Condicion Frente al IVA del receptor no es un valor valido. "
                                        "Consular metodo FEParamGetCondicionIvaReceptor.")};
    }
    const QString mon = det->valor(QStringLiteral("MonId")).trimmed();
    const QString misma = det->valor(QStringLiteral("CanMisMonExt")).trimmed().toUpper();
    if (mon != QLatin1String("PES") && misma != QLatin1String("S") && misma != QLatin1String("N"))
      errs << std::pair{QStringLiteral("10239"),
                       QStringLiteral("El campo CanMisMonExt es obligatorio cuando la moneda es distinta de PES y "
                                      "debe ser S o N.")};
    if (mon == QLatin1String("PES") && !misma.isEmpty())
      errs << std::pair{QStringLiteral("10240"),
                       QStringLiteral("El campo CanMisMonExt no debe informarse cuando la moneda es PES.")};
    if (g && g->tipo == Guion::Tipo::Rechazo) errs << g->mensajes;
    if (g && g->tipo == Guion::Tipo::RechazoConObservaciones) observaciones << g->mensajes;
  }
  const bool aprobado = errs.isEmpty() && observaciones.isEmpty();
  Respuesta s(QStringLiteral("FECAESolicitarResponse"), QString::fromLatin1(kFeNs));
  s.w.writeStartElement(QStringLiteral("FECAESolicitarResult"));
  s.w.writeStartElement(QStringLiteral("FeCabResp"));
  s.w.writeTextElement(QStringLiteral("Cuit"), pedido.valor(QStringLiteral("Cuit")));
  s.w.writeTextElement(QStringLiteral("PtoVta"), QString::number(pv));
  s.w.writeTextElement(QStringLiteral("CbteTipo"), QString::number(tipo));
  s.w.writeTextElement(QStringLiteral("FchProceso"), ahora().toString(QStringLiteral("yyyyMMddHHmmss")));
  s.w.writeTextElement(QStringLiteral("CantReg"), QStringLiteral("1"));
  s.w.writeTextElement(QStringLiteral("Resultado"), aprobado ? QStringLiteral("A") : QStringLiteral("R"));
  s.w.writeTextElement(QStringLiteral("Reproceso"), QStringLiteral("N"));
  s.w.writeEndElement();
  if (det) {
    s.w.writeStartElement(QStringLiteral("FeDetResp"));
    s.w.writeStartElement(QStringLiteral("FECAEDetResponse"));
    for (const char* n : {"Concepto", "DocTipo", "DocNro", "CbteDesde", "CbteHasta", "CbteFch"})
      s.w.writeTextElement(QString::fromLatin1(n), det->valor(QString::fromLatin1(n)));
    s.w.writeTextElement(QStringLiteral("Resultado"), aprobado ? QStringLiteral("A") : QStringLiteral("R"));
    if (aprobado && g && g->tipo == Guion::Tipo::Observaciones) observaciones = g->mensajes;
    if (!observaciones.isEmpty()) errores(s, observaciones, "Observaciones", "Obs");
    if (aprobado) {
      ultimos_[{tipo, pv}] = desde;
      const Otorgado o{tipo, pv, desde, QString::number(++cae_), ahora().date().addDays(10).toString(QStringLiteral("yyyyMMdd")),
                       det->valor(QStringLiteral("ImpTotal")).trimmed(), det->valor(QStringLiteral("DocTipo")).trimmed(),
                       det->valor(QStringLiteral("DocNro")).trimmed(), det->valor(QStringLiteral("CbteFch")).trimmed()};
      otorgados_ << o;
      guardaUltimos();
      s.w.writeTextElement(QStringLiteral("CAE"), o.cae);
      s.w.writeTextElement(QStringLiteral("CAEFchVto"), o.vencimiento);
    } else {
      s.w.writeTextElement(QStringLiteral("CAE"), QString());
      s.w.writeTextElement(QStringLiteral("CAEFchVto"), QString());
    }
    s.w.writeEndElement();
    s.w.writeEndElement();
  }
  if (!errs.isEmpty()) errores(s, errs, "Errors", "Err");
  return ok(s.termina());
}

// FECompConsultar: FeCompConsReq (CbteTipo, CbteNro, PtoVta) -> ResultGet, or Err 602.
Script SimuladorWS::compConsultar(const ElementoXml& pedido) {
  const QString auth = validaAuth(pedido.hijo(QStringLiteral("Auth")), QStringLiteral("wsfe"));
  const ElementoXml* req = pedido.hijo(QStringLiteral("FeCompConsReq"));
  const int tipo = req ? req->valor(QStringLiteral("CbteTipo")).toInt() : 0;
  const int nro = req ? req->valor(QStringLiteral("CbteNro")).toInt() : 0;
  const int pv = req ? req->valor(QStringLiteral("PtoVta")).toInt() : 0;
  Respuesta s(QStringLiteral("FECompConsultarResponse"), QString::fromLatin1(kFeNs));
  s.w.writeStartElement(QStringLiteral("FECompConsultarResult"));
  if (!auth.isEmpty()) {
    errores(s, {{QStringLiteral("600"), auth}}, "Errors", "Err");
    return ok(s.termina());
  }
  const Otorgado* o = nullptr;
  for (const Otorgado& x : otorgados_)
    if (x.tipo == tipo && x.puntoVenta == pv && x.numero == nro) o = &x;
  if (!o) {
    errores(s, {{QStringLiteral("602"), QStringLiteral("No existen datos en nuestros registros para los parametros ingresados.")}},
            "Errors", "Err");
    return ok(s.termina());
  }
  s.w.writeStartElement(QStringLiteral("ResultGet"));
  s.w.writeTextElement(QStringLiteral("Concepto"), QStringLiteral("1"));
  s.w.writeTextElement(QStringLiteral("DocTipo"), o->docTipo);
  s.w.writeTextElement(QStringLiteral("DocNro"), o->docNro);
  s.w.writeTextElement(QStringLiteral("CbteDesde"), QString::number(o->numero));
  s.w.writeTextElement(QStringLiteral("CbteHasta"), QString::number(o->numero));
  s.w.writeTextElement(QStringLiteral("CbteFch"), o->fecha);
  s.w.writeTextElement(QStringLiteral("ImpTotal"), o->total);
  s.w.writeTextElement(QStringLiteral("MonId"), QStringLiteral("PES"));
  s.w.writeTextElement(QStringLiteral("MonCotiz"), QStringLiteral("1"));
  s.w.writeTextElement(QStringLiteral("Resultado"), QStringLiteral("A"));
  s.w.writeTextElement(QStringLiteral("CodAutorizacion"), o->cae);
  s.w.writeTextElement(QStringLiteral("EmisionTipo"), QStringLiteral("CAE"));
  s.w.writeTextElement(QStringLiteral("FchVto"), o->vencimiento);
  s.w.writeTextElement(QStringLiteral("FchProceso"), ahora().toString(QStringLiteral("yyyyMMddHHmmss")));
  s.w.writeTextElement(QStringLiteral("PtoVta"), QString::number(o->puntoVenta));
  s.w.writeTextElement(QStringLiteral("CbteTipo"), QString::number(o->tipo));
  s.w.writeEndElement();
  return ok(s.termina());
}

Script SimuladorWS::fex(const ElementoXml& pedido, const std::optional<Guion>& g) {
  const QString& op = pedido.nombre;
  const QString ns = QString::fromLatin1(kFexNs);
  if (op == QLatin1String("FEXDummy")) return dummy(op, ns);
  if (g && (g->tipo == Guion::Tipo::TicketVencido || g->tipo == Guion::Tipo::TicketVivo)) {
    // As the electronic-invoice service's (TicketVivo keeps the ticket held).
    const ElementoXml* auth = pedido.hijo(QStringLiteral("Auth"));
    const QString token = auth ? auth->valor(QStringLiteral("Token")) : QString();
    if (g->tipo == Guion::Tipo::TicketVencido) tickets_.removeIf([&](const Ticket& k) { return k.token == token; });
    Respuesta s(op + QStringLiteral("Response"), ns);
    s.w.writeStartElement(op + QStringLiteral("Result"));
    s.w.writeStartElement(QStringLiteral("FEXErr"));
    s.w.writeTextElement(QStringLiteral("ErrCode"), QStringLiteral("1000"));
    s.w.writeTextElement(QStringLiteral("ErrMsg"), QStringLiteral("Usuario no autorizado a realizar esta operacion. ValidacionDeToken: No "
                                                     "validaron las fechas del token GenTime, ExpTime, NowUTC: ") +
                                          ahora().toUTC().toString(Qt::ISODate));
    s.w.writeEndElement();
    return ok(s.termina());
  }
  if (op == QLatin1String("FEXAuthorize")) return fexAutorizar(pedido, g);
  if (op == QLatin1String("FEXGetCMP")) return fexConsultar(pedido);
  if (op != QLatin1String("FEXGetLast_CMP") && op != QLatin1String("FEXGetLast_ID"))
    return fault(QStringLiteral("soap:Client"), QStringLiteral("Operacion desconocida: ") + op);
  const ElementoXml* auth = pedido.hijo(QStringLiteral("Auth"));
  QString motivo = validaAuth(auth, QStringLiteral("wsfex"));
  QString codigo = motivo.isEmpty() ? QStringLiteral("0") : QStringLiteral("1000");
  if (motivo.isEmpty() && g && g->tipo == Guion::Tipo::Errores && !g->mensajes.isEmpty())
    codigo = g->mensajes.first().first, motivo = g->mensajes.first().second;
  Respuesta s(op + QStringLiteral("Response"), ns);
  s.w.writeStartElement(op + QStringLiteral("Result"));
  if (motivo.isEmpty() && op == QLatin1String("FEXGetLast_CMP")) {
    const int tipo = auth->valor(QStringLiteral("Cbte_Tipo")).toInt(), pv = auth->valor(QStringLiteral("Pto_venta")).toInt();
    s.w.writeStartElement(QStringLiteral("FEXResult_LastCMP"));
    s.w.writeTextElement(QStringLiteral("Cbte_nro"), QString::number(ultimosExp_.value({tipo, pv})));
    s.w.writeTextElement(QStringLiteral("Cbte_fecha"), ahora().toString(QStringLiteral("yyyyMMdd")));
    s.w.writeEndElement();
  } else if (motivo.isEmpty()) {
    s.w.writeStartElement(QStringLiteral("FEXResultGet"));
    s.w.writeTextElement(QStringLiteral("Id"), QString::number(ultimoId_));
    s.w.writeEndElement();
  }
  s.w.writeStartElement(QStringLiteral("FEXErr"));
  s.w.writeTextElement(QStringLiteral("ErrCode"), codigo);
  s.w.writeTextElement(QStringLiteral("ErrMsg"), motivo.isEmpty() ? QStringLiteral("OK") : motivo);
  s.w.writeEndElement();
  return ok(s.termina());
}

// The items as the service reads them: numbers with a point, each line's amount its quantity
// times its price less its discount, within a cent.
QString SimuladorWS::revisaItemsExportacion(const ElementoXml& cmp) {
  const ElementoXml* items = cmp.hijo(QStringLiteral("Items"));
  if (!items) return QString();
  int n = 0;
  for (const ElementoXml* it : items->todos(QStringLiteral("Item"))) {
    ++n;
    double v[4] = {};
    const char* campos[] = {"Pro_qty", "Pro_precio_uni", "Pro_bonificacion", "Pro_total_item"};
    for (int i = 0; i < 4; ++i) {
      const QString t = it->valor(QLatin1String(campos[i])).trimmed();
      bool ok = false;
      v[i] = t.contains(QLatin1Char(',')) ? 0 : QLocale::c().toDouble(t, &ok);
      if (!ok)
        return QStringLiteral("Item %1: el campo %2 no es un numero valido (%3)").arg(n).arg(QLatin1String(campos[i]), t);
    }
    if (std::abs(v[0] * v[1] - v[2] - v[3]) > 0.01 + 1e-9)
      return QStringLiteral("Item %1: Pro_total_item no es cantidad por precio menos bonificacion").arg(n);
  }
  return QString();
}

Script SimuladorWS::fexAutorizar(const ElementoXml& pedido, const std::optional<Guion>& g) {
  const ElementoXml* cmp = pedido.hijo(QStringLiteral("Cmp"));
  QString errCode = QStringLiteral("0"), errMsg = QStringLiteral("OK");
  auto error = [&](const QString& c, const QString& m) {
    if (errCode == QLatin1String("0")) errCode = c, errMsg = m;
  };
  const QString motivo = validaAuth(pedido.hijo(QStringLiteral("Auth")), QStringLiteral("wsfex"));
  if (!motivo.isEmpty()) error(QStringLiteral("1000"), motivo);
  if (!cmp) error(QStringLiteral("1001"), QStringLiteral("Falta Cmp"));
  if (g && g->tipo == Guion::Tipo::Errores && !g->mensajes.isEmpty()) error(g->mensajes.first().first, g->mensajes.first().second);
  const int tipo = cmp ? cmp->valor(QStringLiteral("Cbte_Tipo")).toInt() : 0;
  const int pv = cmp ? cmp->valor(QStringLiteral("Punto_vta")).toInt() : 0;
  const int nro = cmp ? cmp->valor(QStringLiteral("Cbte_nro")).toInt() : 0;
  const qint64 id = cmp ? cmp->valor(QStringLiteral("Id")).toLongLong() : 0;
  QStringList obs;
  if (errCode == QLatin1String("0") && cmp) {
    const QString motivoItems = revisaItemsExportacion(*cmp);
    if (!motivoItems.isEmpty()) error(QStringLiteral("1601"), motivoItems);
  }
  if (errCode == QLatin1String("0")) {
    if (id != ultimoId_ + 1) error(QStringLiteral("1535"), QStringLiteral("El Id informado debe ser el siguiente al ultimo utilizado"));
    else if (nro != ultimosExp_.value({tipo, pv}) + 1)
      error(QStringLiteral("1520"), QStringLiteral("El numero de comprobante debe ser el siguiente al ultimo autorizado"));
  }
  // An observation without text is its bare code (the service's "00": none).
  const auto observacion = [](const QString& c, const QString& m) { return m.isEmpty() ? c : c + QStringLiteral(": ") + m; };
  if (errCode == QLatin1String("0") && g && g->tipo == Guion::Tipo::Rechazo)
    for (const auto& [c, m] : g->mensajes) obs << observacion(c, m);
  const bool rechazado = !obs.isEmpty();
  if (errCode == QLatin1String("0") && g && g->tipo == Guion::Tipo::Observaciones)
    for (const auto& [c, m] : g->mensajes) obs << observacion(c, m);

  Respuesta s(QStringLiteral("FEXAuthorizeResponse"), QString::fromLatin1(kFexNs));
  s.w.writeStartElement(QStringLiteral("FEXAuthorizeResult"));
  if (errCode == QLatin1String("0")) {
    ultimoId_ = id;
    s.w.writeStartElement(QStringLiteral("FEXResultAuth"));
    s.w.writeTextElement(QStringLiteral("Id"), QString::number(id));
    s.w.writeTextElement(QStringLiteral("Cuit"), pedido.valor(QStringLiteral("Cuit")));
    s.w.writeTextElement(QStringLiteral("Cbte_tipo"), QString::number(tipo));
    s.w.writeTextElement(QStringLiteral("Punto_vta"), QString::number(pv));
    s.w.writeTextElement(QStringLiteral("Cbte_nro"), QString::number(nro));
    s.w.writeTextElement(QStringLiteral("Cae"), rechazado ? QString() : QString::number(++cae_));
    s.w.writeTextElement(QStringLiteral("Fch_venc_Cae"), rechazado ? QString() : ahora().date().addDays(10).toString(QStringLiteral("yyyyMMdd")));
    s.w.writeTextElement(QStringLiteral("Fch_cbte"), cmp->valor(QStringLiteral("Fecha_cbte")));
    s.w.writeTextElement(QStringLiteral("Resultado"), rechazado ? QStringLiteral("R") : QStringLiteral("A"));
    s.w.writeTextElement(QStringLiteral("Reproceso"), QStringLiteral("N"));
    s.w.writeTextElement(QStringLiteral("Motivos_Obs"), obs.join(QStringLiteral("; ")));
    s.w.writeEndElement();
    if (!rechazado) {
      ultimosExp_[{tipo, pv}] = nro;
      otorgados_ << Otorgado{tipo, pv, nro, QString::number(cae_), ahora().date().addDays(10).toString(QStringLiteral("yyyyMMdd")),
                             cmp->valor(QStringLiteral("Imp_total")).trimmed(), QStringLiteral("0"), QStringLiteral("0"),
                             cmp->valor(QStringLiteral("Fecha_cbte")).trimmed()};
    }
    guardaUltimos();
  }
  s.w.writeStartElement(QStringLiteral("FEXErr"));
  s.w.writeTextElement(QStringLiteral("ErrCode"), errCode);
  s.w.writeTextElement(QStringLiteral("ErrMsg"), errMsg);
  s.w.writeEndElement();
  return ok(s.termina());
}

// FEXGetCMP: Cmp (Cbte_tipo, Punto_vta, Cbte_nro) -> FEXResultGet of a voucher it authorised, or
// the service's error for a voucher it has not.
Script SimuladorWS::fexConsultar(const ElementoXml& pedido) {
  const QString auth = validaAuth(pedido.hijo(QStringLiteral("Auth")), QStringLiteral("wsfex"));
  const ElementoXml* cmp = pedido.hijo(QStringLiteral("Cmp"));
  const int tipo = cmp ? cmp->valor(QStringLiteral("Cbte_tipo")).toInt() : 0;
  const int pv = cmp ? cmp->valor(QStringLiteral("Punto_vta")).toInt() : 0;
  const int nro = cmp ? cmp->valor(QStringLiteral("Cbte_nro")).toInt() : 0;
  const Otorgado* o = nullptr;
  for (const Otorgado& x : otorgados_)
    if (x.tipo == tipo && x.puntoVenta == pv && x.numero == nro) o = &x;
  Respuesta s(QStringLiteral("FEXGetCMPResponse"), QString::fromLatin1(kFexNs));
  s.w.writeStartElement(QStringLiteral("FEXGetCMPResult"));
  if (auth.isEmpty() && o) {
    s.w.writeStartElement(QStringLiteral("FEXResultGet"));
    s.w.writeTextElement(QStringLiteral("Fecha_cbte"), o->fecha);
    s.w.writeTextElement(QStringLiteral("Cbte_tipo"), QString::number(o->tipo));
    s.w.writeTextElement(QStringLiteral("Punto_vta"), QString::number(o->puntoVenta));
    s.w.writeTextElement(QStringLiteral("Cbte_nro"), QString::number(o->numero));
    s.w.writeTextElement(QStringLiteral("Imp_total"), o->total);
    s.w.writeTextElement(QStringLiteral("Cae"), o->cae);
    s.w.writeTextElement(QStringLiteral("Resultado"), QStringLiteral("A"));
    s.w.writeTextElement(QStringLiteral("Fch_venc_Cae"), o->vencimiento);
    s.w.writeEndElement();
  }
  s.w.writeStartElement(QStringLiteral("FEXErr"));
  s.w.writeTextElement(QStringLiteral("ErrCode"), !auth.isEmpty() ? QStringLiteral("1000") : o ? QStringLiteral("0") : QStringLiteral("1020"));
  s.w.writeTextElement(QStringLiteral("ErrMsg"), !auth.isEmpty() ? auth : o ? QStringLiteral("OK") : QStringLiteral("No existe el comprobante"));
  s.w.writeEndElement();
  return ok(s.termina());
}

}  // namespace testsupport::wssim
