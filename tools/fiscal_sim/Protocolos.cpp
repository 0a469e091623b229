#include "Protocolos.h"

#include "platform/fiscal/Trama.h"
#include "platform/runtime/CodePage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace simfiscal {

using namespace controlador;

namespace {

struct Operacion {
  QString nombre;
  QStringList argumentos;
};

Operacion operacionDeTrama(unsigned char cmd, const QList<QByteArray>& c) {
  const auto t = [&](int i) { return i < c.size() ? rt::fromCp1252(c.at(i)) : QString(); };
  switch (cmd) {
    case kCmdEstado: return {QStringLiteral("Estado"), {}};
    case kCmdContadores: return {QStringLiteral("Contadores"), {}};
    case kCmdDatosInicio: return {QStringLiteral("DatosInicio"), {}};
    case kCmdFecha: return {QStringLiteral("Fecha"), {}};
    case kCmdCancelar: return {QStringLiteral("Cancelar"), {}};
    case kCmdCliente: return {QStringLiteral("Cliente"), {t(0), t(1), t(2), t(3), t(4)}};
    case kCmdEncabezado: return {QStringLiteral("Encabezado"), {t(0), t(1)}};
    case kCmdReferencia: return {QStringLiteral("Referencia"), {t(0), t(1)}};
    case kCmdAbrirFiscal: {
      const QString tipo = t(0);
      if (tipo == QLatin1String("A")) return {QStringLiteral("Abrir"), {QStringLiteral("F"), QStringLiteral("A"), tipo}};
      if (tipo == QLatin1String("B") || tipo == QLatin1String("C") || tipo == QLatin1String("T"))
        return {QStringLiteral("Abrir"), {QStringLiteral("F"), QStringLiteral("BC"), tipo}};
      return {QStringLiteral("Abrir"), {QStringLiteral("F"), QString(), tipo}};
    }
    case kCmdAbrirDNFH: {
      const QString tipo = t(0);
      if (tipo == QLatin1String("R")) return {QStringLiteral("Abrir"), {QStringLiteral("D"), QStringLiteral("NCA"), QStringLiteral("A")}};
      if (tipo == QLatin1String("S")) return {QStringLiteral("Abrir"), {QStringLiteral("D"), QStringLiteral("NCBC"), QStringLiteral("B")}};
      if (tipo == QLatin1String("r")) return {QStringLiteral("Abrir"), {QStringLiteral("D"), QStringLiteral("RM"), QStringLiteral("R")}};
      return {QStringLiteral("Abrir"), {QStringLiteral("D"), QString(), tipo}};
    }
    case kCmdAbrirNoFiscal: return {QStringLiteral("Abrir"), {QStringLiteral("N"), QString(), QString()}};
    case kCmdTextoFiscal:
    case kCmdTextoNoFiscal: return {QStringLiteral("Texto"), {t(0)}};
    case kCmdItem: return {QStringLiteral("Item"), {t(0), t(1), t(2), t(3), t(5), t(7)}};
    case kCmdDevolucion: return {QStringLiteral("Ajuste"), {t(0), t(1), t(2)}};
    case kCmdDescuentoUltimo: return {QStringLiteral("Ajuste"), {t(0), t(1), QStringLiteral("**.**")}};
    case kCmdVersion: return {QStringLiteral("Version"), {}};
    case kCmdItemRemito: return {QStringLiteral("ItemRemito"), {t(0), t(1)}};
    case kCmdDescuentoGeneral: return {QStringLiteral("Descuento"), {t(0), t(1)}};
    case kCmdPercepcion: return {QStringLiteral("Percepcion"), {t(1), t(2)}};
    case kCmdSubtotal: return {QStringLiteral("Subtotal"), {}};
    case kCmdPago: return {QStringLiteral("Pago"), {t(0), t(1)}};
    case kCmdCerrarFiscal:
    case kCmdCerrarNoFiscal:
    case kCmdCerrarDNFH: return {QStringLiteral("Cerrar"), {}};
    case kCmdCopia: return {QStringLiteral("Copia"), {}};
    case kCmdIVAPrimero:
    case kCmdIVASiguiente: return {QStringLiteral("IVA"), {}};
    default: return {QStringLiteral("Desconocido"), {QString::number(cmd)}};
  }
}

QString letraDeCodigo(int codigo) {
  switch (codigo) {
    case 81: case 112: return QStringLiteral("A");
    case 82: case 113: return QStringLiteral("B");
    case 111: case 114: return QStringLiteral("C");
    case 83: return QStringLiteral("T");
    default: return QString();
  }
}

Operacion operacionDeJson(const QString& cmd, const QJsonObject& a) {
  const auto s = [&](const char* k) {
    const QJsonValue v = a.value(QLatin1String(k));
    return v.isString() ? v.toString() : QString::number(v.toDouble(), 'f', 4);
  };
  if (cmd == QLatin1String("ConsultarEstado")) {
    if (a.contains(QLatin1String("CodigoComprobante")))
      return {QStringLiteral("UltimoNumero"), {QString::number(a.value(QLatin1String("CodigoComprobante")).toInt())}};
    return {QStringLiteral("Estado"), {}};
  }
  if (cmd == QLatin1String("CargarDatosCliente"))
    return {QStringLiteral("Cliente"), {s("RazonSocial"), s("NumeroDocumento"), s("ResponsabilidadIVA"), s("TipoDocumento"), s("Domicilio")}};
  if (cmd == QLatin1String("AbrirDocumento")) {
    const int codigo = a.value(QLatin1String("CodigoComprobante")).toInt();
    const QString letra = letraDeCodigo(codigo);
    return {QStringLiteral("Abrir"), {letra.isEmpty() ? QStringLiteral("D") : QStringLiteral("F"), QString::number(codigo), letra}};
  }
  if (cmd == QLatin1String("ImprimirTextoFiscal")) return {QStringLiteral("Texto"), {s("Texto")}};
  if (cmd == QLatin1String("ImprimirItem"))
    return {QStringLiteral("Item"), {s("Descripcion"), s("Cantidad"), s("PrecioUnitario"), s("AlicuotaIVA"),
                                     s("MagnitudImpuestoInterno"), s("ModoBaseTotal") == QLatin1String("B") ? QStringLiteral("B") : QStringLiteral("T")}};
  if (cmd == QLatin1String("ImprimirDescuentoItem")) return {QStringLiteral("Ajuste"), {s("Descripcion"), s("Monto"), QStringLiteral("**.**")}};
  if (cmd == QLatin1String("ImprimirAjuste")) {
    if (s("Operacion") == QLatin1String("D")) return {QStringLiteral("Descuento"), {s("Descripcion"), s("Monto")}};
    // A general discount ("bonificación") takes off like the adjustment down.
    if (s("Operacion") == QLatin1String("B")) return {QStringLiteral("Descuento"), {s("Descripcion"), s("Monto")}};
    return {QStringLiteral("Percepcion"), {s("Descripcion"), s("Monto")}};
  }
  if (cmd == QLatin1String("ImprimirOtrosTributos")) return {QStringLiteral("Percepcion"), {s("Descripcion"), s("Importe")}};
  if (cmd == QLatin1String("ConsultarSubtotal")) return {QStringLiteral("Subtotal"), {}};
  if (cmd == QLatin1String("ImprimirPago")) return {QStringLiteral("Pago"), {s("Descripcion"), s("Monto")}};
  if (cmd == QLatin1String("CerrarDocumento")) return {QStringLiteral("Cerrar"), {}};
  if (cmd == QLatin1String("ConsultarFechaHora")) return {QStringLiteral("Fecha"), {}};
  if (cmd == QLatin1String("Cancelar")) return {QStringLiteral("Cancelar"), {}};
  if (cmd == QLatin1String("ConsultarDatosInicializacion")) return {QStringLiteral("DatosInicio"), {}};
  return {QStringLiteral("Desconocido"), {cmd}};
}

QByteArray hex4(quint16 v) { return QByteArray::number(v, 16).toUpper().rightJustified(4, '0'); }

}  // namespace

std::optional<QByteArray> ProtocoloTramas::atiende(const QByteArray& trama, bool* excepcion) {
  const std::optional<TramaLeida> t = leeTrama(trama);
  if (!t) return QByteArray(1, kNAK);
  if (t->secuencia == ultimaSecuencia_ && !ultimaRespuesta_.isEmpty()) {
    nucleo_.anota({QStringLiteral("serie"), t->comando, QStringLiteral("Repetida"), {}});
    return ultimaRespuesta_;
  }
  Operacion op = operacionDeTrama(t->comando, t->campos);
  // The VAT of the last document, one rate per request: 0x70 the first, 0x71 the next.
  if (op.nombre == QLatin1String("IVA")) {
    indiceIVA_ = t->comando == kCmdIVAPrimero ? 1 : indiceIVA_ + 1;
    op.argumentos = {QString::number(indiceIVA_)};
  }
  Resultado r = nucleo_.ejecuta({QStringLiteral("serie"), t->comando, op.nombre, op.argumentos}, op.nombre, op.argumentos);
  if (op.nombre == QLatin1String("IVA") && r.tipo == Resultado::Ok)
    r.campos = r.campos.value(0).isEmpty() ? QStringList{QStringLiteral("0")} : QStringList{QStringLiteral("1")} + r.campos;
  if (r.tipo == Resultado::Silencio) return std::nullopt;
  if (excepcion) *excepcion = r.tipo == Resultado::Excepcion;
  quint16 imp = 0, fis = 0;
  if (r.falloImpresora) imp |= kImpErrorMecanico;
  if (r.faltaPapel) imp |= kImpFaltaPapel;
  if (imp) imp |= kImpOr;
  if (r.tipo == Resultado::Rechazo) fis |= kFisComandoNoValido;
  if (r.tipo == Resultado::Excepcion) fis |= kFisErrorMemoriaTrabajo;
  if (op.nombre == QLatin1String("Desconocido")) fis = (fis & ~kFisComandoNoValido) | kFisComandoDesconocido;
  if (fis & kFisErrores) fis |= kFisOr;
  if (r.documentoFiscalAbierto) fis |= kFisDocumentoFiscalAbierto;
  if (r.documentoAbierto) fis |= kFisDocumentoAbierto;
  QByteArray cuerpo(1, char(t->comando));
  QList<QByteArray> campos{hex4(imp), hex4(fis)};
  for (const QString& c : r.campos) campos << rt::toCp1252(c);
  for (const QByteArray& c : campos) {
    cuerpo.append(kFS);
    cuerpo.append(c);
  }
  ultimaSecuencia_ = t->secuencia;
  ultimaRespuesta_ = armaTrama(t->secuencia, cuerpo);
  if (r.pierdeRespuesta) return std::nullopt;
  return ultimaRespuesta_;
}

std::optional<QByteArray> ProtocoloJson::atiende(const QByteArray& cuerpo, bool* excepcion) {
  const QJsonObject pedido = QJsonDocument::fromJson(cuerpo).object();
  const QString cmd = pedido.isEmpty() ? QStringLiteral("?") : pedido.begin().key();
  const QJsonObject args = pedido.isEmpty() ? QJsonObject() : pedido.begin().value().toObject();
  const Operacion op = operacionDeJson(cmd, args);
  const Resultado r = nucleo_.ejecuta({QStringLiteral("red"), 0, cmd, op.argumentos}, op.nombre, op.argumentos);
  if (r.tipo == Resultado::Silencio || r.pierdeRespuesta) return std::nullopt;
  if (excepcion) *excepcion = r.tipo == Resultado::Excepcion;
  QJsonArray impresora, fiscal;
  if (r.falloImpresora) impresora << QStringLiteral("ErrorImpresora");
  if (r.faltaPapel) impresora << QStringLiteral("FaltaPapelReceipt");
  if (r.tipo == Resultado::Rechazo)
    fiscal << (op.nombre == QLatin1String("Desconocido") ? QStringLiteral("ComandoInvalido") : QStringLiteral("ComandoNoValidoParaEstadoFiscal"));
  if (r.tipo == Resultado::Excepcion) fiscal << QStringLiteral("ErrorEjecucion");
  if (r.documentoFiscalAbierto) fiscal << QStringLiteral("DocumentoFiscalAbierto");
  if (r.documentoAbierto) fiscal << QStringLiteral("DocumentoAbierto");
  QJsonObject respuesta{{QStringLiteral("Estado"), QJsonObject{{QStringLiteral("Impresora"), impresora}, {QStringLiteral("Fiscal"), fiscal}}}};
  if (!r.texto.isEmpty()) respuesta.insert(QStringLiteral("Descripcion"), r.texto);
  const auto campo = [&](int i) { return i < r.campos.size() ? r.campos.at(i) : QString(); };
  if (r.tipo == Resultado::Ok) {
    if (op.nombre == QLatin1String("Subtotal")) {
      respuesta.insert(QStringLiteral("CantidadItems"), campo(0).toDouble());
      respuesta.insert(QStringLiteral("Subtotal"), campo(1).toDouble());
      respuesta.insert(QStringLiteral("MontoIVA"), campo(2).toDouble());
      respuesta.insert(QStringLiteral("MontoPagado"), campo(3).toDouble());
    } else if (op.nombre == QLatin1String("Pago")) {
      respuesta.insert(QStringLiteral("Saldo"), campo(0).toDouble());
    } else if (op.nombre == QLatin1String("Cerrar")) {
      respuesta.insert(QStringLiteral("NumeroComprobante"), campo(0).toInt());
    } else if (op.nombre == QLatin1String("UltimoNumero")) {
      respuesta.insert(QStringLiteral("CodigoComprobante"), op.argumentos.value(0).toInt());
      respuesta.insert(QStringLiteral("NumeroUltimoComprobante"), campo(0));
    } else if (op.nombre == QLatin1String("Fecha")) {
      respuesta.insert(QStringLiteral("Fecha"), campo(0));
      respuesta.insert(QStringLiteral("Hora"), campo(1));
    } else if (op.nombre == QLatin1String("DatosInicio")) {
      respuesta.insert(QStringLiteral("NumeroPos"), campo(4).rightJustified(5, QLatin1Char('0')));  // a text, as the unit writes it
    }
  }
  return QJsonDocument(QJsonObject{{cmd, respuesta}}).toJson(QJsonDocument::Compact);
}

}  // namespace simfiscal
