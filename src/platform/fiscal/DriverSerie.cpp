#include "platform/fiscal/DriverSerie.h"

#include "platform/fiscal/Trama.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/RuntimeError.h"

#include <QStringList>

namespace controlador {

namespace {

QByteArray numeroSerie(double v, int decimales) { return QByteArray::number(v, 'f', decimales); }
QByteArray caracter(int32_t codigo) { return QByteArray(1, char(codigo & 0xFF)); }
double dobleDe(const QList<QByteArray>& campos, int i) { return i < campos.size() ? campos.at(i).trimmed().toDouble() : 0.0; }

}  // namespace

DriverSerie::DriverSerie() = default;
DriverSerie::DriverSerie(Tiempos tiempos) : tiempos_(tiempos) {}

void DriverSerie::requiereConexion() const {
  if (!conectado()) throw rt::RuntimeError(kErrNoConectado, kTextoNoConectado);
}

QByteArray DriverSerie::transmite(const QByteArray& trama, char secuencia, unsigned char cmd) {
  for (int intento = 0; enlazado_ && intento < tiempos_.intentos; ++intento) {
    const std::optional<QByteArray> r = enlace_(trama);
    if (!r) continue;
    const std::optional<TramaLeida> t = leeTrama(*r);
    if (t && t->secuencia == secuencia && t->comando == cmd) return *r;
  }
  for (int intento = 0; !enlazado_ && intento < tiempos_.intentos; ++intento) {
    puerto_.descarta();
    puerto_.escribe(trama);
    for (;;) {
      const QByteArray r = recibeTrama([this](int ms) { return puerto_.leeByte(ms); }, tiempos_.respuestaMs);
      if (r.isEmpty()) break;  // lost: the same frame again
      const std::optional<TramaLeida> t = leeTrama(r);
      if (!t) break;  // damaged: the same frame again
      if (t->secuencia != secuencia || t->comando != cmd) continue;  // a late answer to an earlier frame
      return r;
    }
  }
  throw rt::RuntimeError(kErrSinRespuesta, QStringLiteral("El controlador fiscal no responde (") +
                                               (enlazado_ ? QStringLiteral("simulador") : puerto_.dispositivo()) + QStringLiteral(")"));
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
  secuencia_ = secuencia_ >= 0x7F ? 0x20 : secuencia_ + 1;
  const unsigned char cmd = static_cast<unsigned char>(cuerpo.at(0));
  const char seq = char(secuencia_);
  const std::optional<TramaLeida> t = leeTrama(transmite(armaTrama(seq, cuerpo), seq, cmd));
  if (!t || t->campos.size() < 2)
    throw rt::RuntimeError(kErrRespuesta, QStringLiteral("Respuesta del controlador fiscal no válida"));
  bool ok1 = false, ok2 = false;
  const quint16 imp = quint16(t->campos.at(0).toUInt(&ok1, 16));
  const quint16 fis = quint16(t->campos.at(1).toUInt(&ok2, 16));
  if (!ok1 || !ok2) throw rt::RuntimeError(kErrRespuesta, QStringLiteral("Respuesta del controlador fiscal no válida"));
  estadoImpresora_ = imp;
  estadoFiscal_ = fis;
  ultima_ = t->campos;
  return t->campos.mid(2);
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
  if (enlace_) {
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
