/*
 * Turns bytes from a host into named operations on the shared Nucleo and its results back into
 * bytes, for two wire forms. On the serial side, recibe collects bytes into a frame, atiende
 * checks it with desarma, operacionDeTrama maps it to an operation, and arma builds the answer
 * from what ejecuta returns. That side keeps state between calls: the last sequence and answer, so
 * that a retry does not run a command twice, and the position in the VAT list. The JSON side keeps
 * nothing between requests. Both mappers must give their arguments in the order ejecuta expects,
 * since they are passed on by position.
 */
#include "Protocolos.h"

#include "platform/runtime/CodePage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace simfiscal {

namespace linea {

// The sum is kept to 16 bits and padded to four digits, so the checksum has a fixed length that
// desarma can count back from the end. The cast matters where char is signed: a byte above 0x7F
// would otherwise be subtracted. For the bytes 02 20 2A 03 the sum is 0x4F, sent as "004F".
QByteArray suma(const QByteArray& bytes) {
  unsigned total = 0;
  for (const char c : bytes) total += static_cast<unsigned char>(c);
  return QByteArray::number(total & 0xFFFFu, 16).toUpper().rightJustified(4, '0');
}

// The checksum covers STX through ETX, so it is taken once ETX is in. Fields go in as they are: an
// FS inside one would read back as two fields, and an STX or ETX would make desarma refuse the
// frame.
QByteArray arma(int secuencia, int comando, const QList<QByteArray>& campos) {
  QByteArray t;
  t += STX;
  t += char(secuencia);
  t += char(comando);
  for (const QByteArray& c : campos) t += FS + c;
  t += ETX;
  return t + suma(t);
}

std::optional<Trama> desarma(const QByteArray& bytes) {
  const qsizetype n = bytes.size();
  // The shortest frame has 8 bytes: STX, sequence, command, ETX and four digits. ETX must
  // therefore stand fifth from the end.
  if (n < 8 || bytes.at(0) != STX || bytes.at(n - 5) != ETX) return std::nullopt;
  // The host may write the digits in lower case; suma gives upper case, hence the conversion
  // before comparing.
  if (suma(bytes.left(n - 4)) != bytes.right(4).toUpper()) return std::nullopt;
  Trama t;
  t.secuencia = static_cast<unsigned char>(bytes.at(1));
  t.comando = static_cast<unsigned char>(bytes.at(2));
  if (t.secuencia < 0x20 || t.secuencia > 0x7F) return std::nullopt;
  // What is left after taking off 3 bytes in front and 5 behind. Empty means no fields, while a
  // lone FS means one empty field.
  const QByteArray resto = bytes.mid(3, n - 8);
  if (resto.contains(ETX) || resto.contains(STX)) return std::nullopt;
  if (!resto.isEmpty()) {
    if (resto.at(0) != FS) return std::nullopt;
    t.campos = resto.mid(1).split(FS);
  }
  return t;
}

}  // namespace linea

namespace {

// The command bytes of the manual this unit knows.
enum : int {
  cEstado = 0x2A, cAbrirFiscal = 0x40, cTextoFiscal = 0x41, cItem = 0x42, cSubtotal = 0x43, cPago = 0x44,
  cCerrarFiscal = 0x45, cAbrirNoFiscal = 0x48, cTextoNoFiscal = 0x49, cCerrarNoFiscal = 0x4A,
  cDescuentoGeneral = 0x54, cDescuentoUltimo = 0x55, cFecha = 0x59, cEncabezado = 0x5D, cPercepcion = 0x60,
  cCliente = 0x62, cContadores = 0x67, cDevolucion = 0x6D, cIVAPrimero = 0x70, cIVASiguiente = 0x71,
  cDatosInicio = 0x73, cVersion = 0x7F, cAbrirDNFH = 0x80, cCerrarDNFH = 0x81, cItemRemito = 0x82,
  cReferencia = 0x93, cCancelar = 0x98, cCopia = 0x99,
};
// The status words' bits.
enum : quint16 {
  // Bit 15 of each word sums up the error bits; atiende has to set it itself after choosing the
  // others.
  pError = 1u << 2, pPapel = 1u << 5, pBufferLleno = 1u << 6, pOr = 1u << 15,
  fMemoriaTrabajo = 1u << 1, fDesconocido = 1u << 3, fNoValido = 1u << 5, fDocFiscal = 1u << 12, fDoc = 1u << 13,
  fOr = 1u << 15,
};

struct Operacion {
  QString nombre;
  QStringList argumentos;
};

// A missing field reads as empty text, so a short frame still reaches the device, which judges it.
// Type letters are compared with their case.
Operacion operacionDeTrama(int cmd, const QList<QByteArray>& c) {
  const auto t = [&](int i) { return i < c.size() ? rt::fromCp1252(c.at(i)) : QString(); };
  switch (cmd) {
    case cEstado: return {QStringLiteral("Estado"), {}};
    case cContadores: return {QStringLiteral("Contadores"), {}};
    case cDatosInicio: return {QStringLiteral("DatosInicio"), {}};
    case cFecha: return {QStringLiteral("Fecha"), {}};
    case cCancelar: return {QStringLiteral("Cancelar"), {}};
    case cCliente: return {QStringLiteral("Cliente"), {t(0), t(1), t(2), t(3), t(4)}};
    case cEncabezado: return {QStringLiteral("Encabezado"), {t(0), t(1)}};
    case cReferencia: return {QStringLiteral("Referencia"), {t(0), t(1)}};
    // B, C and T share the counter "BC" and keep their own letter, while A has its own. An
    // unlisted type goes on with an empty counter key rather than being stopped here.
    case cAbrirFiscal: {
      const QString tipo = t(0);
      if (tipo == QLatin1String("A")) return {QStringLiteral("Abrir"), {QStringLiteral("F"), QStringLiteral("A"), tipo}};
      if (tipo == QLatin1String("B") || tipo == QLatin1String("C") || tipo == QLatin1String("T"))
        return {QStringLiteral("Abrir"), {QStringLiteral("F"), QStringLiteral("BC"), tipo}};
      return {QStringLiteral("Abrir"), {QStringLiteral("F"), QString(), tipo}};
    }
    // Case tells two documents apart here: "R" opens on counter NCA with letter A, "r" on counter
    // RM with letter R.
    case cAbrirDNFH: {
      const QString tipo = t(0);
      if (tipo == QLatin1String("R")) return {QStringLiteral("Abrir"), {QStringLiteral("D"), QStringLiteral("NCA"), QStringLiteral("A")}};
      if (tipo == QLatin1String("S")) return {QStringLiteral("Abrir"), {QStringLiteral("D"), QStringLiteral("NCBC"), QStringLiteral("B")}};
      if (tipo == QLatin1String("r")) return {QStringLiteral("Abrir"), {QStringLiteral("D"), QStringLiteral("RM"), QStringLiteral("R")}};
      return {QStringLiteral("Abrir"), {QStringLiteral("D"), QString(), tipo}};
    }
    case cAbrirNoFiscal: return {QStringLiteral("Abrir"), {QStringLiteral("N"), QString(), QString()}};
    case cTextoFiscal:
    case cTextoNoFiscal: return {QStringLiteral("Texto"), {t(0)}};
    // Positions 4 and 6 of the frame are not passed on; the last two arguments come from positions
    // 5 and 7.
    case cItem: return {QStringLiteral("Item"), {t(0), t(1), t(2), t(3), t(5), t(7)}};
    case cDevolucion: return {QStringLiteral("Ajuste"), {t(0), t(1), t(2)}};
    // This frame brings no rate, so a fixed text takes the place of Ajuste's third argument.
    case cDescuentoUltimo: return {QStringLiteral("Ajuste"), {t(0), t(1), QStringLiteral("**.**")}};
    case cVersion: return {QStringLiteral("Version"), {}};
    case cItemRemito: return {QStringLiteral("ItemRemito"), {t(0), t(1)}};
    case cDescuentoGeneral: return {QStringLiteral("Descuento"), {t(0), t(1)}};
    case cPercepcion: return {QStringLiteral("Percepcion"), {t(1), t(2)}};
    case cSubtotal: return {QStringLiteral("Subtotal"), {}};
    case cPago: return {QStringLiteral("Pago"), {t(0), t(1)}};
    case cCerrarFiscal:
    case cCerrarNoFiscal:
    case cCerrarDNFH: return {QStringLiteral("Cerrar"), {}};
    case cCopia: return {QStringLiteral("Copia"), {}};
    // The arguments stay empty here because the index depends on earlier requests; atiende fills
    // it in.
    case cIVAPrimero:
    case cIVASiguiente: return {QStringLiteral("IVA"), {}};
    // Both atiende methods compare against this name to report an unknown command apart from one
    // refused in the present state.
    default: return {QStringLiteral("Desconocido"), {QString::number(cmd)}};
  }
}

// An empty result also carries meaning: operacionDeJson opens such a code as class D instead of F.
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
  // Numbers become text with four decimals, so 60.5 gives "60.5000". An absent key is not a string
  // either and gives "0.0000", not empty text.
  const auto s = [&](const char* k) {
    const QJsonValue v = a.value(QLatin1String(k));
    return v.isString() ? v.toString() : QString::number(v.toDouble(), 'f', 4);
  };
  if (cmd == QLatin1String("ConsultarEstado")) {
    // The same command serves two queries: with a document code it asks for that counter's last
    // number, without one for the general state.
    if (a.contains(QLatin1String("CodigoComprobante")))
      return {QStringLiteral("UltimoNumero"), {QString::number(a.value(QLatin1String("CodigoComprobante")).toInt())}};
    return {QStringLiteral("Estado"), {}};
  }
  if (cmd == QLatin1String("CargarDatosCliente"))
    return {QStringLiteral("Cliente"), {s("RazonSocial"), s("NumeroDocumento"), s("ResponsabilidadIVA"), s("TipoDocumento"), s("Domicilio")}};
  if (cmd == QLatin1String("AbrirDocumento")) {
    // The code itself, as text, is the counter key: 83 opens as F, "83", "T". UltimoNumero uses
    // the same key, so both name the same counter.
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
    // Any other value of Operacion, or none, ends up here as an amount added.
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

// An empty entrada_ means that the line is between frames; only then do ACK and NAK count as the
// host's replies, and other stray bytes are dropped. Apart from the two atomic counters the state
// has no lock, so calls must not overlap.
QByteArray ProtocoloTramas::recibe(const QByteArray& bytes, bool* excepcion) {
  QByteArray salida;
  for (const char c : bytes) {
    if (entrada_.isEmpty()) {
      if (c == linea::STX) {
        entrada_ += c;
      } else if (c == linea::ACK) {
        ++acuses_;
        // Once the answer is acknowledged, a later NAK is still counted but brings nothing back.
        esperaAcuse_ = false;
      } else if (c == linea::NAK) {
        ++rechazos_;
        if (esperaAcuse_) salida += ultimaRespuesta_;  // the host got it damaged: once more
      }
      continue;
    }
    entrada_ += c;
    const qsizetype etx = entrada_.indexOf(linea::ETX);
    // The frame is whole once four digits follow ETX: with ETX at index 3, at 8 bytes. Until then
    // the bytes wait for the next chunk.
    if (etx < 0 || entrada_.size() < etx + 5) continue;
    const QByteArray trama = entrada_;
    entrada_.clear();
    salida += atiende(trama, excepcion);
  }
  return salida;
}

// Checks the frame, looks for a repeat, runs the operation, and stores the answer before deciding
// what goes out. A damaged frame, a scripted NAK or a silence returns before the store, so the
// same sequence sent again is treated as a new command.
QByteArray ProtocoloTramas::atiende(const QByteArray& trama, bool* excepcion) {
  const std::optional<linea::Trama> t = linea::desarma(trama);
  if (!t) return QByteArray(1, linea::NAK);
  // A command byte among the line's control characters is no command: its answer would carry
  // the byte, and a DC2 or DC4 there is the unit's busy signal to the host. Taken as damaged.
  if (t->comando < 0x20) return QByteArray(1, linea::NAK);
  // Only the sequence is compared, not the command, so a host must change it for each new command.
  // The repeat is journaled without reaching ejecuta, so nothing is printed or counted twice.
  if (t->secuencia == ultimaSecuencia_ && !ultimaRespuesta_.isEmpty()) {
    nucleo_.anota({QStringLiteral("serie"), t->comando, QStringLiteral("Repetida"), {}});
    esperaAcuse_ = true;
    return QByteArray(1, linea::ACK) + ultimaRespuesta_;
  }
  Operacion op = operacionDeTrama(t->comando, t->campos);
  // The VAT of the last document, one rate per request: 0x70 the first, 0x71 the next.
  const int indiceAntes = indiceIVA_;
  if (op.nombre == QLatin1String("IVA")) {
    // A "next" with no "first" before it starts at 1, since the index begins at 0.
    indiceIVA_ = t->comando == cIVAPrimero ? 1 : indiceIVA_ + 1;
    op.argumentos = {QString::number(indiceIVA_)};
  }
  Resultado r = nucleo_.ejecuta({QStringLiteral("serie"), t->comando, op.nombre, op.argumentos}, op.nombre, op.argumentos, true);
  if (r.tipo == Resultado::Silencio) return QByteArray();
  if (r.tipo == Resultado::Nak) return QByteArray(1, linea::NAK);
  // If the index was 1 and the request for 2 met a busy buffer, going back to 1 lets the retry ask
  // for 2 again.
  if (r.tipo == Resultado::Ocupado) indiceIVA_ = indiceAntes;  // it did not run
  // The answer gains a leading mark: "1" before a rate's fields, or "0" alone when the device has
  // no more rates to give.
  if (op.nombre == QLatin1String("IVA") && r.tipo == Resultado::Ok)
    r.campos = r.campos.value(0).isEmpty() ? QStringList{QStringLiteral("0")} : QStringList{QStringLiteral("1")} + r.campos;
  if (excepcion) *excepcion = r.tipo == Resultado::Excepcion;
  quint16 imp = 0, fis = 0;
  if (r.falloImpresora) imp |= pError;
  if (r.faltaPapel) imp |= pPapel;
  if (imp) imp |= pOr;
  if (r.tipo == Resultado::Ocupado) imp |= pBufferLleno;  // not among the bits of the OR
  if (r.tipo == Resultado::Rechazo) fis |= fNoValido;
  if (r.tipo == Resultado::Excepcion) fis |= fMemoriaTrabajo;
  // An unknown command reports its own bit in place of the invalid-command one: with no document
  // open, the word is 0x8008.
  if (op.nombre == QLatin1String("Desconocido")) fis = (fis & ~fNoValido) | fDesconocido;
  if (fis & (fMemoriaTrabajo | fDesconocido | fNoValido)) fis |= fOr;
  // Set after the summary bit, because an open document is a state and not an error: both flags
  // alone give 0x3000.
  if (r.documentoFiscalAbierto) fis |= fDocFiscal;
  if (r.documentoAbierto) fis |= fDoc;
  const auto hex4 = [](quint16 v) { return QByteArray::number(v, 16).toUpper().rightJustified(4, '0'); };
  // The two status words come ahead of the operation's own fields; paper out alone makes the first
  // one "8020".
  QList<QByteArray> campos{hex4(imp), hex4(fis)};
  for (const QString& c : r.campos) campos << rt::toCp1252(c);
  // A busy answer is stored too, so resending with the same sequence only brings the busy answer
  // back; to try the command again the host needs a new sequence.
  ultimaSecuencia_ = t->secuencia;
  ultimaRespuesta_ = linea::arma(t->secuencia, t->comando, campos);
  esperaAcuse_ = true;
  QByteArray salida = QByteArray(1, linea::ACK) + QByteArray(1, linea::DC2);
  // The host sees ACK and DC2 but no answer. The command has run, and repeating the frame fetches
  // the stored answer.
  if (r.pierdeRespuesta) return salida;
  if (r.daniaRespuesta) {
    // Damage is done to a copy, so a NAK or a repeat gets the intact answer. Changing the last
    // checksum digit, "0" to "1" or anything else to "0", is sure to make it wrong.
    QByteArray daniada = ultimaRespuesta_;
    char& ultimo = daniada[daniada.size() - 1];
    ultimo = ultimo == '0' ? '1' : '0';
    return salida + daniada;
  }
  return salida + ultimaRespuesta_;
}

// One command per request: the object's first key names it and its value holds the arguments. A
// body that is not a JSON object, or an empty one, becomes the command "?", which maps to
// Desconocido. No value returned means that the host gets no answer, though with a lost answer the
// command did run.
std::optional<QByteArray> ProtocoloJson::atiende(const QByteArray& cuerpo, bool* excepcion) {
  const QJsonObject pedido = QJsonDocument::fromJson(cuerpo).object();
  const QString cmd = pedido.isEmpty() ? QStringLiteral("?") : pedido.begin().key();
  const QJsonObject args = pedido.isEmpty() ? QJsonObject() : pedido.begin().value().toObject();
  const Operacion op = operacionDeJson(cmd, args);
  // The journal gets the command's JSON name, the device the mapped operation. The serial line's
  // faults do not apply, as the last parameter stays false.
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
  // Result fields are added only on success; after a refusal or a failure the host finds just the
  // state and perhaps a description.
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
      // Point of sale "1" goes out as "00001".
      respuesta.insert(QStringLiteral("NumeroPos"), campo(4).rightJustified(5, QLatin1Char('0')));  // a text, as the unit writes it
    }
  }
  // The answer is wrapped under the same key as the request.
  return QJsonDocument(QJsonObject{{cmd, respuesta}}).toJson(QJsonDocument::Compact);
}

}  // namespace simfiscal
