#include "platform/fiscal/DriverSerie.h"

#include "platform/fiscal/Trama.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/RuntimeError.h"

#include <QStringList>

#include <algorithm>

namespace controlador {

namespace {

QByteArray numeroSerie(double v, int decimales) { return QByteArray::number(v, 'f', decimales); }
QByteArray caracter(int32_t codigo) { return QByteArray(1, char(codigo & 0xFF)); }
double dobleDe(const QList<QByteArray>& campos, int i) { return i < campos.size() ? campos.at(i).trimmed().toDouble() : 0.0; }

// NAKs either way mend a noisy line without spending the tries; a line that damages frame after
// frame is given up after this many.
constexpr int kReparos = 10;

// The serial port as the driver's line.
class LineaPuerto : public DriverSerie::Linea {
 public:
  explicit LineaPuerto(serie::PuertoSerie& p) : p_(p) {}
  void escribe(const QByteArray& bytes) override { p_.escribe(bytes); }
  int leeByte(int esperaMs) override { return p_.leeByte(esperaMs); }
  void descarta() override { p_.descarta(); }
  QString nombre() const override { return p_.dispositivo(); }

 private:
  serie::PuertoSerie& p_;
};

// What the operator reads while a command waits.
QString nombreComando(unsigned char cmd) {
  switch (cmd) {
    case kCmdEstado: return QStringLiteral("consulta de estado");
    case kCmdAbrirFiscal: return QStringLiteral("apertura del comprobante");
    case kCmdTextoFiscal: return QStringLiteral("texto fiscal");
    case kCmdItem: return QStringLiteral("ítem");
    case kCmdSubtotal: return QStringLiteral("subtotal");
    case kCmdPago: return QStringLiteral("pago");
    case kCmdCerrarFiscal: return QStringLiteral("cierre del comprobante");
    case kCmdAbrirNoFiscal: return QStringLiteral("apertura del documento no fiscal");
    case kCmdTextoNoFiscal: return QStringLiteral("texto no fiscal");
    case kCmdCerrarNoFiscal: return QStringLiteral("cierre del documento no fiscal");
    case kCmdDescuentoGeneral: return QStringLiteral("descuento general");
    case kCmdFecha: return QStringLiteral("consulta de fecha");
    case kCmdEncabezado: return QStringLiteral("línea de encabezado");
    case kCmdPercepcion: return QStringLiteral("percepción");
    case kCmdCliente: return QStringLiteral("datos del cliente");
    case kCmdContadores: return QStringLiteral("consulta de contadores");
    case kCmdDevolucion: return QStringLiteral("devolución o descuento");
    case kCmdIVAPrimero:
    case kCmdIVASiguiente: return QStringLiteral("consulta de IVA");
    case kCmdDatosInicio: return QStringLiteral("consulta de datos de inicio");
    case kCmdVersion: return QStringLiteral("consulta de versión");
    case kCmdAbrirDNFH: return QStringLiteral("apertura del documento");
    case kCmdCerrarDNFH: return QStringLiteral("cierre del documento");
    case kCmdItemRemito: return QStringLiteral("ítem del remito");
    case kCmdReferencia: return QStringLiteral("documento de referencia");
    case kCmdCancelar: return QStringLiteral("cancelación");
    case kCmdCopia: return QStringLiteral("copia del documento");
    default: return QStringLiteral("comando 0x") + QString::number(cmd, 16).toUpper();
  }
}

}  // namespace

DriverSerie::DriverSerie() = default;
DriverSerie::DriverSerie(Tiempos tiempos) : tiempos_(tiempos) {}

void DriverSerie::requiereConexion() const {
  if (!conectado()) throw rt::RuntimeError(kErrNoConectado, kTextoNoConectado);
}

DriverSerie::Linea& DriverSerie::linea() {
  if (enlazado_) return *lineaPropia_;
  if (!lineaPuerto_) lineaPuerto_ = std::make_unique<LineaPuerto>(puerto_);
  return *lineaPuerto_;
}

void DriverSerie::avisa(const QString& texto) const {
  if (aviso_) aviso_(texto);
}

// One command's exchange: the frame out, the unit's ACK or NAK, its busy characters, its answer
// taken with ACK (NAK when damaged, and the unit sends it again).
QByteArray DriverSerie::transmite(const QByteArray& trama, char secuencia, unsigned char cmd) {
  Linea& l = linea();
  const int intentos = silencioso_ ? 1 : std::max(1, tiempos_.intentos);
  const int acuse = std::min(tiempos_.acuseMs, tiempos_.respuestaMs);
  bool oyo = false;  // the unit sent something during this command
  int reparos = 0;
  for (int intento = 1; intento <= intentos; ++intento) {
    if (intento > 1)
      avisa(QStringLiteral("Esperando respuesta del controlador fiscal\n") + nombreComando(cmd) + QStringLiteral(": intento ") +
            QString::number(intento) + QStringLiteral(" de ") + QString::number(intentos));
    l.descarta();
    l.escribe(trama);
    bool vivo = false;  // a byte came after this send
    for (;;) {
      const int c = l.leeByte(vivo ? tiempos_.respuestaMs : acuse);
      if (c < 0) break;  // lost: the same frame again
      vivo = oyo = true;
      silencioso_ = false;
      if (c == kNAK) {
        // The frame came damaged: it goes again now.
        if (++reparos > kReparos) break;
        l.escribe(trama);
        vivo = false;
        continue;
      }
      if (c != kSTX) continue;  // ACK, DC2, DC4 or noise: the answer is still coming
      const QByteArray r = recibeResto([&l, this](int ms) { return l.leeByte(ms); }, tiempos_.respuestaMs);
      if (r.isEmpty()) break;  // cut: the same frame again
      const std::optional<TramaLeida> t = leeTrama(r);
      if (!t) {
        // Damaged: the unit sends its answer again on NAK.
        if (++reparos > kReparos) break;
        l.escribe(QByteArray(1, kNAK));
        continue;
      }
      l.escribe(QByteArray(1, kACK));
      if (t->secuencia == secuencia && t->comando != cmd) {
        // The unit took the frame for a repeat of the last one it ran (a host started afresh on
        // the byte the unit ended on) and sent that one's answer: this command did not run.
        repetida_ = true;
        return QByteArray();
      }
      if (t->secuencia != secuencia) continue;  // a late answer to an earlier frame
      return r;
    }
  }
  if (!oyo) silencioso_ = true;
  // A unit that answered only with NAKs or damaged frames is on a line that spoils them.
  throw rt::RuntimeError(kErrSinRespuesta, (oyo ? QStringLiteral("El controlador fiscal no dio una respuesta válida (")
                                                : QStringLiteral("El controlador fiscal no responde (")) +
                                               nombreComando(cmd) +
                                               QStringLiteral(", ") + QString::number(intentos) +
                                               (intentos == 1 ? QStringLiteral(" intento, ") : QStringLiteral(" intentos, ")) +
                                               l.nombre() + QStringLiteral(")"));
}

QList<QByteArray> DriverSerie::comando(unsigned char cmd, const QList<QByteArray>& campos) {
  QByteArray cuerpo(1, char(cmd));
  for (const QByteArray& c : campos) {
    cuerpo.append(kFS);
    cuerpo.append(c);
  }
  return cuerpoCrudo(cuerpo);
}

QList<QByteArray> DriverSerie::cuerpoCrudo(const QByteArray& cuerpo) {
  requiereConexion();
  const unsigned char cmd = static_cast<unsigned char>(cuerpo.at(0));
  const int envios = std::max(1, tiempos_.intentosOcupado);
  int repeticiones = 0;
  for (int envio = 1;; ++envio) {
    // Each send is a new command: a busy answer means it never ran.
    secuencia_ = secuencia_ >= 0x7F ? 0x20 : secuencia_ + 1;
    const char seq = char(secuencia_);
    repetida_ = false;
    const QByteArray respuesta = transmite(armaTrama(seq, cuerpo), seq, cmd);
    if (repetida_ && ++repeticiones <= 2) {
      --envio;  // not a send the unit refused: the same command under the next byte
      continue;
    }
    const std::optional<TramaLeida> t = leeTrama(respuesta);
    if (!t || t->campos.size() < 2)
      throw rt::RuntimeError(kErrRespuesta, QStringLiteral("Respuesta del controlador fiscal no válida"));
    bool ok1 = false, ok2 = false;
    const quint16 imp = quint16(t->campos.at(0).toUInt(&ok1, 16));
    const quint16 fis = quint16(t->campos.at(1).toUInt(&ok2, 16));
    if (!ok1 || !ok2) throw rt::RuntimeError(kErrRespuesta, QStringLiteral("Respuesta del controlador fiscal no válida"));
    estadoImpresora_ = imp;
    estadoFiscal_ = fis;
    ultima_ = t->campos;
    if (!(imp & kImpBufferLleno)) return t->campos.mid(2);
    if (envio >= envios)
      throw rt::RuntimeError(kErrOcupado, QStringLiteral("El controlador fiscal no tomó el comando (") + nombreComando(cmd) +
                                              QStringLiteral("): su memoria de impresión sigue llena tras ") +
                                              QString::number(envios) + QStringLiteral(" envíos"));
    avisa(QStringLiteral("Controlador fiscal ocupado: memoria de impresión llena\n") + nombreComando(cmd) +
          QStringLiteral(": envío ") + QString::number(envio + 1) + QStringLiteral(" de ") + QString::number(envios));
    linea().leeByte(tiempos_.pausaOcupadoMs);
  }
}

// ---- Properties sent to the unit ----

void DriverSerie::Encabezado(int32_t linea, const QString& texto) {
  if (!conectado()) return;  // kept only: a control that never started sends nothing
  comando(kCmdEncabezado, {QByteArray::number(linea), rt::toCp1252(texto)});
}

void DriverSerie::DocumentoReferencia(int32_t indice, const QString& texto) {
  if (!conectado()) return;
  comando(kCmdReferencia, {QByteArray::number(indice), rt::toCp1252(texto)});
}

// ---- Connection ----

void DriverSerie::Comenzar() {
  silencioso_ = false;
  if (lineaPropia_) {
    enlazado_ = true;
    try {
      sondea();
    } catch (...) {
      enlazado_ = false;
      throw;
    }
    return;
  }
  if (puertoNumero_ <= 0 && dispositivoFijo_.isEmpty())
    throw rt::RuntimeError(serie::kErrPuerto, QStringLiteral("No se configuró el puerto del controlador fiscal"));
  const QString dispositivo = dispositivoFijo_.isEmpty() ? serie::dispositivoDePuerto(puertoNumero_) : dispositivoFijo_;
  puerto_.abre(dispositivo, velocidad_ > 0 ? velocidad_ : 9600);
  try {
    sondea();
  } catch (...) {
    puerto_.cierra();
    throw;
  }
}

// The first contact: a status request on the short wait (a port with nothing behind it is
// known in seconds, not after the full repeats), then the unit's model and version.
void DriverSerie::sondea() {
  const Tiempos normal = tiempos_;
  tiempos_ = sondeo_;
  try {
    comando(kCmdEstado);
  } catch (...) {
    tiempos_ = normal;
    throw;
  }
  tiempos_ = normal;
  const QList<QByteArray> v = comando(kCmdVersion);
  version_ = v.isEmpty() ? QString() : rt::fromCp1252(v.at(0)).trimmed();
}

void DriverSerie::LimpiaEstado() {
  noFiscalAbierto_ = false;
  comando(kCmdCancelar);
  comando(kCmdEstado);
}

void DriverSerie::Finalizar() {
  puerto_.cierra();
  enlazado_ = false;
  silencioso_ = false;
  estadoImpresora_ = estadoFiscal_ = 0;
  ultima_.clear();
}

// ---- Documents ----

void DriverSerie::EnviarComando(const QString& texto) {
  const QByteArray bytes = rt::toCp1252(texto);
  if (bytes.isEmpty()) throw rt::RuntimeError(kErrRespuesta, QStringLiteral("Comando vacío para el controlador fiscal"));
  cuerpoCrudo(bytes);
}

void DriverSerie::DatosCliente(const QString& nombre, QString& documento, int32_t tipoDocumento,
                               int32_t responsabilidad, const QString& domicilio) {
  comando(kCmdCliente, {rt::toCp1252(nombre), rt::toCp1252(documento), caracter(responsabilidad),
                        caracter(tipoDocumento), rt::toCp1252(domicilio)});
}

void DriverSerie::AbrirComprobanteFiscal(int32_t tipo) { comando(kCmdAbrirFiscal, {caracter(tipo), "T"}); }

void DriverSerie::AbrirDNFH(int32_t tipo, int16_t identificacion) {
  comando(kCmdAbrirDNFH, {caracter(tipo), "T", QByteArray::number(identificacion)});
}

void DriverSerie::ImprimirTextoFiscal(const QString& texto) { comando(kCmdTextoFiscal, {rt::toCp1252(texto), "0"}); }

void DriverSerie::ImprimirItem(QString& texto, double cantidad, double precio, double iva, double impuestosInternos) {
  comando(kCmdItem, {rt::toCp1252(texto), numeroSerie(cantidad, 3), numeroSerie(precio, 4), numeroSerie(iva, 2), "M",
                     numeroSerie(impuestosInternos, 8), "0", preciosSinIVA_ ? "B" : "T"});
}

void DriverSerie::DevolucionDescuento(QString& texto, double monto, bool devolucion) {
  comando(kCmdDevolucion, {rt::toCp1252(texto), numeroSerie(monto, 2), "**.**", devolucion ? "m" : "M", "0", "0",
                           preciosSinIVA_ ? "B" : "T", "B"});
}

void DriverSerie::ImprimirItemRemito(QString& texto, double cantidad) {
  comando(kCmdItemRemito, {rt::toCp1252(texto), numeroSerie(cantidad, 3), "0"});
}

void DriverSerie::ImprimirTextoNoFiscal(const QString& texto) { comando(kCmdTextoNoFiscal, {rt::toCp1252(texto), "0"}); }

void DriverSerie::DescuentoGeneral(const QString& texto, double monto, bool descuento) {
  comando(kCmdDescuentoGeneral, {rt::toCp1252(texto), numeroSerie(monto, 2), descuento ? "m" : "M", "0", "T"});
}

void DriverSerie::Percepcion(const QString& etiqueta, double& monto) {
  comando(kCmdPercepcion, {"**.**", rt::toCp1252(etiqueta), numeroSerie(monto, 2)});
}

void DriverSerie::PercepcionIVA(const QString& etiqueta, double& monto, int32_t alicuota) {
  comando(kCmdPercepcion, {numeroSerie(alicuota, 2), rt::toCp1252(etiqueta), numeroSerie(monto, 2)});
}

void DriverSerie::Subtotal(bool imprime, double& items, double& total, double& iva, double& pagado, int32_t) {
  const QList<QByteArray> r = comando(kCmdSubtotal, {imprime ? "P" : "N", "X", "0"});
  items = dobleDe(r, 0);
  total = dobleDe(r, 1);
  iva = dobleDe(r, 2);
  pagado = dobleDe(r, 3);
}

void DriverSerie::ImprimirPago(const QString& texto, double monto) {
  comando(kCmdPago, {rt::toCp1252(texto), numeroSerie(monto, 2), "T", "0"});
}

void DriverSerie::CerrarComprobanteFiscal() { comando(kCmdCerrarFiscal); }
// A non-fiscal document has a close of its own.
void DriverSerie::CerrarDNFH() {
  comando(noFiscalAbierto_ ? kCmdCerrarNoFiscal : kCmdCerrarDNFH);
  noFiscalAbierto_ = false;
}
void DriverSerie::CopiaDocumento() { comando(kCmdCopia); }
void DriverSerie::ComprobanteSinTipo() {
  comando(kCmdAbrirNoFiscal);
  noFiscalAbierto_ = true;
}

namespace {

// A VAT record of the answer to 0x70/0x71: record kind, rate, VAT, internal taxes, VAT of a
// non-registered buyer, net. Kinds 1 and 3 are VAT; perceptions (2, 4) and 0 end the rates.
bool leeIVA(const QList<QByteArray>& r, double& alicuota, double& iva, double& otro, double& ivaRecargo, double& neto) {
  const QByteArray tipo = r.isEmpty() ? QByteArray() : r.at(0).trimmed();
  if (tipo != "1" && tipo != "3") return false;
  alicuota = dobleDe(r, 1);
  iva = dobleDe(r, 2);
  otro = dobleDe(r, 3);
  ivaRecargo = dobleDe(r, 4);
  neto = dobleDe(r, 5);
  return true;
}

}  // namespace

void DriverSerie::IVAComprobante(int32_t, double& alicuota, double& iva, double& otro, double& ivaRecargo,
                                 double& neto) {
  if (!leeIVA(comando(kCmdIVAPrimero), alicuota, iva, otro, ivaRecargo, neto)) alicuota = iva = otro = ivaRecargo = neto = 0;
}

bool DriverSerie::IVAComprobanteLinea(int32_t& indice, double& alicuota, double& iva, double& otro, double& ivaRecargo,
                                      double& neto) {
  if (!leeIVA(comando(indice == 0 ? kCmdIVAPrimero : kCmdIVASiguiente), alicuota, iva, otro, ivaRecargo, neto))
    return false;
  ++indice;
  return true;
}

// ---- State ----

bool DriverSerie::IndicadorFaltaPapel() const {
  return conectado() && (estadoImpresora_ & (kImpFaltaPapel | kImpFaltaPapelDiario));
}
bool DriverSerie::IndicadorErrorMecanico() const {
  return conectado() && (estadoImpresora_ & (kImpErrorMecanico | kImpFueraDeLinea | kImpTapaAbierta));
}
bool DriverSerie::IndicadorError() const { return conectado() && (estadoFiscal_ & kFisErrores); }

QString DriverSerie::DescripcionEstado(int32_t& indicador) {
  if (!conectado()) return QString();
  struct Bit {
    quint16 palabra;
    quint16 bit;
    const char* texto;
  };
  static const Bit bits[] = {
      {0, kImpErrorMecanico, "Error mecánico de la impresora"},
      {0, kImpFueraDeLinea, "Impresora fuera de línea"},
      {0, kImpFaltaPapelDiario, "Falta papel del diario"},
      {0, kImpFaltaPapel, "Falta papel"},
      {0, kImpTapaAbierta, "Tapa de la impresora abierta"},
      {1, kFisErrorMemoriaFiscal, "Error en la memoria fiscal"},
      {1, kFisErrorMemoriaTrabajo, "Error en la memoria de trabajo"},
      {1, kFisComandoDesconocido, "Comando desconocido"},
      {1, kFisDatoInvalido, "Dato no válido en un campo"},
      {1, kFisComandoNoValido, "Comando no válido para el estado fiscal"},
      {1, kFisDesborde, "Desborde de totales"},
      {1, kFisMemoriaLlena, "Memoria fiscal llena"},
  };
  QStringList partes;
  for (const Bit& b : bits)
    if (((b.palabra == 0 ? estadoImpresora_ : estadoFiscal_) & b.bit) != 0) partes << QString::fromUtf8(b.texto);
  indicador = partes.isEmpty() ? 0 : 1;
  return partes.join(QStringLiteral(" - "));
}

QDate DriverSerie::FechaControlador() {
  const QList<QByteArray> r = comando(kCmdFecha);
  const QDate d = r.isEmpty() ? QDate() : QDate::fromString(QString::fromLatin1(r.at(0)), QStringLiteral("yyMMdd"));
  if (!d.isValid()) throw rt::RuntimeError(kErrRespuesta, QStringLiteral("Fecha del controlador fiscal no válida"));
  return d.year() < 2000 ? d.addYears(100) : d;
}

void DriverSerie::SolicitaEstado() { comando(kCmdEstado); }
void DriverSerie::AnulaComprobante() {
  noFiscalAbierto_ = false;
  comando(kCmdCancelar);
}
void DriverSerie::AnulaDocumento() {
  noFiscalAbierto_ = false;
  comando(kCmdCancelar);
}
void DriverSerie::SolicitaContadores() { comando(kCmdContadores); }
void DriverSerie::SolicitaDatosInicio() { comando(kCmdDatosInicio); }

QString DriverSerie::CampoRespuesta(int32_t numero) const {
  if (numero < 1 || numero > ultima_.size()) return QString();
  return rt::fromCp1252(ultima_.at(numero - 1));
}

}  // namespace controlador
