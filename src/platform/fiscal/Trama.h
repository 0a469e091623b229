#pragma once
// The framed serial protocol of the first-generation controller, shared by the driver and the
// simulator. A frame is STX, a sequence byte (0x20 to 0x7F), the command byte, the fields each
// preceded by the field separator (character 28), ETX, and four upper-case hexadecimal digits:
// the sum of every byte from STX to ETX. The unit answers with the same sequence and command
// byte, its two status words as the first two fields (four hexadecimal digits each) and the
// answer's fields. While it works it sends DC2 or DC4, which restart the wait. A frame whose
// sequence repeats the last one is not executed again: the unit sends its last answer anew,
// so a host that lost an answer repeats the frame unchanged.

#include <QByteArray>
#include <QList>
#include <optional>

namespace controlador {

inline constexpr char kSTX = 0x02;
inline constexpr char kETX = 0x03;
inline constexpr char kACK = 0x06;
inline constexpr char kNAK = 0x15;
inline constexpr char kDC2 = 0x12;
inline constexpr char kDC4 = 0x14;
inline constexpr char kFS = 0x1C;

// Printer status word.
inline constexpr quint16 kImpErrorMecanico = 1u << 2;
inline constexpr quint16 kImpFueraDeLinea = 1u << 3;
inline constexpr quint16 kImpFaltaPapelDiario = 1u << 4;
inline constexpr quint16 kImpFaltaPapel = 1u << 5;
inline constexpr quint16 kImpTapaAbierta = 1u << 8;
inline constexpr quint16 kImpOr = 1u << 15;
// Fiscal status word.
inline constexpr quint16 kFisErrorMemoriaFiscal = 1u << 0;
inline constexpr quint16 kFisErrorMemoriaTrabajo = 1u << 1;
inline constexpr quint16 kFisComandoDesconocido = 1u << 3;
inline constexpr quint16 kFisDatoInvalido = 1u << 4;
inline constexpr quint16 kFisComandoNoValido = 1u << 5;
inline constexpr quint16 kFisDesborde = 1u << 6;
inline constexpr quint16 kFisMemoriaLlena = 1u << 7;
inline constexpr quint16 kFisDocumentoFiscalAbierto = 1u << 12;
inline constexpr quint16 kFisDocumentoAbierto = 1u << 13;
inline constexpr quint16 kFisOr = 1u << 15;
// The bits the fiscal OR bit sums up: a refused or failed command.
inline constexpr quint16 kFisErrores = kFisErrorMemoriaFiscal | kFisErrorMemoriaTrabajo | kFisComandoDesconocido |
                                       kFisDatoInvalido | kFisComandoNoValido | kFisDesborde | kFisMemoriaLlena;
inline constexpr quint16 kImpErrores = kImpErrorMecanico | kImpFueraDeLinea | kImpFaltaPapelDiario | kImpFaltaPapel |
                                       kImpTapaAbierta;

// Command bytes.
enum Comando : unsigned char {
  kCmdEstado = 0x2A,            // status; answer fields 3 last B/C number, 5 last A number
  kCmdCierreZ = 0x39,
  kCmdAbrirFiscal = 0x40,       // type character, "T"
  kCmdTextoFiscal = 0x41,       // text, "0"
  kCmdItem = 0x42,              // text, quantity, price, VAT, "M", internal taxes, "0", "T" or "B"
  kCmdSubtotal = 0x43,          // "P" or "N", text, "0"; answer items, total, VAT, paid
  kCmdPago = 0x44,              // text, amount, "T", "0"; answer what is still due
  kCmdCerrarFiscal = 0x45,      // answer the number printed
  kCmdAbrirNoFiscal = 0x48,
  kCmdTextoNoFiscal = 0x49,     // text, "0"
  kCmdDescuentoGeneral = 0x54,  // text, amount, "m" or "M", "0", "T"
  kCmdDevolucion = 0x55,        // text, amount, VAT, "m" or "M", "0", "0", "T", "B"
  kCmdFecha = 0x59,             // answer yymmdd, hhmmss
  kCmdEncabezado = 0x5D,        // line, text
  kCmdPercepcion = 0x60,        // VAT rate or "**.**", label, amount
  kCmdCliente = 0x62,           // name, document, responsibility, document type, address
  kCmdDatosInicio = 0x73,       // answer field 7 the point of sale
  kCmdIVA = 0x7A,               // index; answer rate, VAT, other, surcharge VAT, net
  kCmdAbrirDNFH = 0x80,         // type character, "T", identification
  kCmdCerrarDNFH = 0x81,
  kCmdItemRemito = 0x82,        // text, quantity, "0"
  kCmdReferencia = 0x93,        // index, text
  kCmdCancelar = 0x98,          // abandons whatever document is open
  kCmdCopia = 0x99,
  kCmdContadores = 0xA0,        // answer 13 last B/C credit note, 14 last A, 20 last delivery note
};

// The frame of a command: `cuerpo` is the command byte followed by its fields, each preceded
// by the separator.
QByteArray armaTrama(char secuencia, const QByteArray& cuerpo);
// The four checksum digits of `bytes` (STX to ETX).
QByteArray sumaControl(const QByteArray& bytes);

struct TramaLeida {
  char secuencia = 0;
  unsigned char comando = 0;
  QList<QByteArray> campos;  // the fields after the command byte
};
// A whole frame (STX to the last checksum digit) taken apart; nothing when its checksum or
// shape is wrong.
std::optional<TramaLeida> leeTrama(const QByteArray& trama);

// Reads a frame from a byte source: `lee(esperaMs)` gives one byte or -1. Skips what comes
// before STX; DC2 and DC4 restart the wait. Returns the bytes STX .. checksum, or empty when
// nothing whole came within `esperaMs` of the last byte.
template <typename Lee>
QByteArray recibeTrama(Lee&& lee, int esperaMs) {
  QByteArray t;
  for (;;) {
    const int c = lee(esperaMs);
    if (c < 0) return QByteArray();
    if (t.isEmpty()) {
      if (c == kSTX) t.append(char(c));
      continue;
    }
    if ((c == kDC2 || c == kDC4) && !t.endsWith(kETX)) continue;
    t.append(char(c));
    const qsizetype etx = t.indexOf(kETX);
    if (etx >= 0 && t.size() == etx + 5) return t;
  }
}

}  // namespace controlador
