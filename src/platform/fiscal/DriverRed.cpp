#include "platform/fiscal/DriverRed.h"

#include "platform/runtime/RuntimeError.h"
#include "platform/ws/HttpClient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>
#include <QUrl>
#include <QtEndian>

#include <cstring>

namespace controlador {

namespace {

QString caracterDe(int32_t codigo) { return QString(QChar(char16_t(codigo & 0xFF))); }

// A number of an answer: the unit writes its numbers as texts ("NumeroPos": "0002"), or as numbers.
int32_t enteroDe(const QJsonValue& v) { return v.isString() ? v.toString().trimmed().toInt() : v.toInt(); }

void ponDoble(QByteArray& registro, int offset, double v) {
  quint64 bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  qToLittleEndian(bits, registro.data() + offset);
}

}  // namespace

double RegistroSubtotal::subtotal() const {
  if (registro.size() < 16) return 0.0;
  const quint64 bits = qFromLittleEndian<quint64>(registro.constData() + 8);
  double v = 0;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

bool esBanderaDeError(const QString& bandera) {
  static const QStringList errores = {
      QStringLiteral("ErrorImpresora"),       QStringLiteral("ImpresoraOffLine"),
      QStringLiteral("FaltaPapelJournal"),    QStringLiteral("FaltaPapelReceipt"),
      QStringLiteral("TapaAbierta"),          QStringLiteral("ErrorMemoriaFiscal"),
      QStringLiteral("ErrorMemoriaTrabajo"),  QStringLiteral("ComandoInvalido"),
      QStringLiteral("CampoDeDatosInvalido"), QStringLiteral("ComandoNoValidoParaEstadoFiscal"),
      QStringLiteral("DesbordeTotal"),        QStringLiteral("MemoriaFiscalLlena"),
      QStringLiteral("ErrorEjecucion"),
  };
  return errores.contains(bandera);
}

DriverRed::DriverRed() = default;
DriverRed::DriverRed(Tiempos tiempos) : tiempos_(tiempos) {}

QByteArray DriverRed::transporta(const QString& comando, const QByteArray& cuerpo) {
  if (enlace_) {
    const std::optional<QByteArray> r = enlace_(cuerpo);
    if (!r) throw rt::RuntimeError(kErrSinRespuesta, QStringLiteral("El controlador fiscal no responde (") + host_ + QStringLiteral(")"));
    return *r;
  }
  ws::HttpRequest pedido;
  pedido.url = url_;
  pedido.method = "POST";
  pedido.plainHttpHost = host_;
  pedido.headers << "Content-Type: application/json";
  pedido.body = cuerpo;
  pedido.connectTimeoutMs = tiempos_.conexionMs;
  pedido.transferTimeoutMs = tiempos_.respuestaMs;
  const ws::HttpReply r = ws::perform(pedido);
  if (!r.completed)
    throw rt::RuntimeError(kErrSinRespuesta, QStringLiteral("El controlador fiscal no responde (") + host_ +
                                                 QStringLiteral("): ") + r.error);
  if (r.status != 200)
    throw rt::RuntimeError(kErrRespuesta, QStringLiteral("El controlador fiscal respondió ") + QString::number(r.status) +
                                              QStringLiteral(" a ") + comando);
  return r.body;
}

QJsonObject DriverRed::envia(const QString& comando, const QJsonObject& argumentos) {
  if (url_.isEmpty()) throw rt::RuntimeError(kErrSinConexion, kTextoNoConectado);
  const QByteArray cuerpo = transporta(comando, QJsonDocument(QJsonObject{{comando, argumentos}}).toJson(QJsonDocument::Compact));
  const QJsonDocument doc = QJsonDocument::fromJson(cuerpo);
  const QJsonValue v = doc.object().value(comando);
  if (!doc.isObject() || !v.isObject())
    throw rt::RuntimeError(kErrRespuesta, QStringLiteral("Respuesta del controlador fiscal no válida a ") + comando);
  const QJsonObject respuesta = v.toObject();
  const QJsonObject estado = respuesta.value(QStringLiteral("Estado")).toObject();
  QStringList errores;
  for (const char* lista : {"Impresora", "Fiscal"})
    for (const QJsonValue b : estado.value(QLatin1String(lista)).toArray())
      if (esBanderaDeError(b.toString())) errores << b.toString();
  if (!errores.isEmpty()) {
    QString texto = QStringLiteral("Controlador fiscal: ") + comando + QStringLiteral(" rechazado (") +
                    errores.join(QStringLiteral(", ")) + QStringLiteral(")");
    const QString descripcion = respuesta.value(QStringLiteral("Descripcion")).toString().trimmed();
    if (!descripcion.isEmpty()) texto += QStringLiteral(": ") + descripcion;
    throw rt::RuntimeError(kErrRechazo, texto);
  }
  return respuesta;
}

void DriverRed::Conecta(const QString& direccion, int32_t puerto) {
  const QString d = direccion.trimmed();
  const QUrl u(QStringLiteral("http://") + d);
  if (d.isEmpty() || !u.isValid() || u.host().isEmpty() || !u.path().isEmpty())
    throw rt::RuntimeError(kErrSinConexion, QStringLiteral("Dirección del controlador fiscal no válida: ") + d);
  const int p = puerto > 0 ? puerto : u.port(kPuertoRedPredeterminado);
  host_ = u.host();
  url_ = QStringLiteral("http://") + (host_.contains(QLatin1Char(':')) ? QLatin1Char('[') + host_ + QLatin1Char(']') : host_) +
         QLatin1Char(':') + QString::number(p) + QStringLiteral("/fiscal.json");
  try {
    envia(QStringLiteral("ConsultarEstado"));
  } catch (...) {
    url_.clear();
    throw;
  }
}

void DriverRed::CargarDatosCliente(QString& nombre, QString& numero, QString& responsabilidad, QString& tipoDocumento,
                                   QString& domicilio) {
  envia(QStringLiteral("CargarDatosCliente"), {{QStringLiteral("RazonSocial"), nombre},
                                                {QStringLiteral("NumeroDocumento"), numero},
                                                {QStringLiteral("ResponsabilidadIVA"), responsabilidad},
                                                {QStringLiteral("TipoDocumento"), tipoDocumento},
                                                {QStringLiteral("Domicilio"), domicilio}});
}

void DriverRed::AbrirDocumento(int32_t codigo) {
  envia(QStringLiteral("AbrirDocumento"), {{QStringLiteral("CodigoComprobante"), codigo}});
}

void DriverRed::ImprimirTextoFiscal(const AtributosTexto& a, const QString& texto, int32_t modo) {
  envia(QStringLiteral("ImprimirTextoFiscal"),
        {{QStringLiteral("Atributos"), QJsonArray{a.a, a.b, a.c, a.d}},
         {QStringLiteral("Texto"), texto},
         {QStringLiteral("ModoDisplay"), caracterDe(modo)}});
}

void DriverRed::ImprimirItem(const QString& texto, double cantidad, double precio, int32_t condicionIVA, double alicuota,
                             int32_t operacion, int32_t tipoImpuesto, double impuestosInternos, int32_t modo,
                             int32_t base, int32_t unidades, const QString& codigo) {
  envia(QStringLiteral("ImprimirItem"), {{QStringLiteral("Descripcion"), texto},
                                          {QStringLiteral("Cantidad"), cantidad},
                                          {QStringLiteral("PrecioUnitario"), precio},
                                          {QStringLiteral("CondicionIVA"), condicionIVA},
                                          {QStringLiteral("AlicuotaIVA"), alicuota},
                                          {QStringLiteral("OperacionMonto"), caracterDe(operacion)},
                                          {QStringLiteral("TipoImpuestoInterno"), caracterDe(tipoImpuesto)},
                                          {QStringLiteral("MagnitudImpuestoInterno"), impuestosInternos},
                                          {QStringLiteral("ModoDisplay"), caracterDe(modo)},
                                          {QStringLiteral("ModoBaseTotal"), caracterDe(base)},
                                          {QStringLiteral("UnidadReferencia"), unidades},
                                          {QStringLiteral("CodigoProducto"), codigo}});
}

void DriverRed::ImprimirDescuentoItem(const QString& texto, double monto, int32_t modo, int32_t base) {
  envia(QStringLiteral("ImprimirDescuentoItem"), {{QStringLiteral("Descripcion"), texto},
                                                   {QStringLiteral("Monto"), monto},
                                                   {QStringLiteral("ModoDisplay"), caracterDe(modo)},
                                                   {QStringLiteral("ModoBaseTotal"), caracterDe(base)}});
}

void DriverRed::ImprimirAjuste(const QString& texto, double monto, int32_t modo, int32_t base, const QString& codigo,
                               int32_t condicion, int32_t operacion) {
  envia(QStringLiteral("ImprimirAjuste"), {{QStringLiteral("Descripcion"), texto},
                                            {QStringLiteral("Monto"), monto},
                                            {QStringLiteral("ModoDisplay"), caracterDe(modo)},
                                            {QStringLiteral("ModoBaseTotal"), caracterDe(base)},
                                            {QStringLiteral("CodigoProducto"), codigo},
                                            {QStringLiteral("CondicionIVA"), caracterDe(condicion)},
                                            {QStringLiteral("Operacion"), caracterDe(operacion)}});
}

void DriverRed::ImprimirOtrosTributos(int32_t tipo, const QString& texto, int32_t base, double& monto) {
  envia(QStringLiteral("ImprimirOtrosTributos"), {{QStringLiteral("Codigo"), tipo},
                                                   {QStringLiteral("Descripcion"), texto},
                                                   {QStringLiteral("BaseImponible"), base},
                                                   {QStringLiteral("Importe"), monto}});
}

RegistroSubtotal DriverRed::ConsultarSubtotal(int32_t modo) {
  const QJsonObject r = envia(QStringLiteral("ConsultarSubtotal"), {{QStringLiteral("Impresion"), caracterDe(modo)}});
  RegistroSubtotal s;
  ponDoble(s.registro, 0, r.value(QStringLiteral("CantidadItems")).toDouble());
  ponDoble(s.registro, 8, r.value(QStringLiteral("Subtotal")).toDouble());
  ponDoble(s.registro, 16, r.value(QStringLiteral("MontoIVA")).toDouble());
  ponDoble(s.registro, 24, r.value(QStringLiteral("MontoPagado")).toDouble());
  return s;
}

void DriverRed::ImprimirPago(const QString& texto, double monto, int32_t operacion, int32_t modo) {
  envia(QStringLiteral("ImprimirPago"), {{QStringLiteral("Descripcion"), texto},
                                          {QStringLiteral("Monto"), monto},
                                          {QStringLiteral("Operacion"), caracterDe(operacion)},
                                          {QStringLiteral("ModoDisplay"), caracterDe(modo)}});
}

void DriverRed::CerrarDocumento(int32_t copias, const QString& correo) {
  envia(QStringLiteral("CerrarDocumento"), {{QStringLiteral("Copias"), copias}, {QStringLiteral("DireccionEMail"), correo}});
}

QDate DriverRed::FechaHora() {
  const QJsonObject r = envia(QStringLiteral("ConsultarFechaHora"));
  const QDate d = QDate::fromString(r.value(QStringLiteral("Fecha")).toString(), QStringLiteral("yyMMdd"));
  if (!d.isValid()) throw rt::RuntimeError(kErrRespuesta, QStringLiteral("Fecha del controlador fiscal no válida"));
  return d.year() < 2000 ? d.addYears(100) : d;
}

// Every command goes on a connection of its own: there is nothing open to drop.
void DriverRed::CierraConexion() {}

void DriverRed::Cancelar() { envia(QStringLiteral("Cancelar")); }

int32_t DriverRed::PideUltimoNumero(int32_t codigo) {
  const QJsonObject r = envia(QStringLiteral("ConsultarEstado"), {{QStringLiteral("CodigoComprobante"), codigo}});
  return enteroDe(r.value(QStringLiteral("NumeroUltimoComprobante")));
}

int32_t DriverRed::PideDatosInicio() {
  const QJsonObject r = envia(QStringLiteral("ConsultarDatosInicializacion"));
  return enteroDe(r.value(QStringLiteral("NumeroPos")));
}

}  // namespace controlador
