#pragma once
// The framed serial protocol of the first-generation controller, as the maker's public command
// manual and the public host drivers describe it. A frame is STX, a sequence byte (0x20 to
// 0x7F), the command byte, the fields each preceded by the field separator (character 28),
// ETX, and four upper-case hexadecimal digits: the sum of every byte from STX to ETX.
//
// The handshake: the unit takes a whole frame with ACK, or with NAK when it came damaged (the
// host sends it again at once). While it works it sends DC2 (DC4 while it waits for paper),
// each of which keeps the host waiting. Its answer repeats the sequence and the command byte,
// with its two status words as the first two fields (four hexadecimal digits each) and the
// answer's fields; the host takes a good answer with ACK and a damaged one with NAK, and the
// unit sends the answer again. A frame whose sequence repeats the last one is not executed
// again: the unit sends its last answer anew, so a host that lost an answer repeats the frame
// unchanged. A command answered with printer status bit 6 (print buffer full) did not run and
// must be sent again: as a new command, with the next sequence byte (the same one would only
// bring the busy answer back).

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

// Printer status word (the answer's first field).
inline constexpr quint16 kImpErrorMecanico = 1u << 2;     // printer error
inline constexpr quint16 kImpFueraDeLinea = 1u << 3;      // the printer did not answer the controller
inline constexpr quint16 kImpFaltaPapelDiario = 1u << 4;  // journal paper out
inline constexpr quint16 kImpFaltaPapel = 1u << 5;        // ticket paper out
inline constexpr quint16 kImpBufferLleno = 1u << 6;       // the command was not taken: send it again
inline constexpr quint16 kImpBufferVacio = 1u << 7;
inline constexpr quint16 kImpTapaAbierta = 1u << 8;
inline constexpr quint16 kImpCajonCerrado = 1u << 14;     // drawer closed or absent
inline constexpr quint16 kImpOr = 1u << 15;               // OR of bits 2-5, 8 and 14
// Fiscal status word (the answer's second field).
inline constexpr quint16 kFisErrorMemoriaFiscal = 1u << 0;
inline constexpr quint16 kFisErrorMemoriaTrabajo = 1u << 1;
inline constexpr quint16 kFisComandoDesconocido = 1u << 3;
inline constexpr quint16 kFisDatoInvalido = 1u << 4;
inline constexpr quint16 kFisComandoNoValido = 1u << 5;   // not valid in the current fiscal state
inline constexpr quint16 kFisDesborde = 1u << 6;
inline constexpr quint16 kFisMemoriaLlena = 1u << 7;
inline constexpr quint16 kFisMemoriaCasiLlena = 1u << 8;  // a warning, not a refusal
inline constexpr quint16 kFisCertificada = 1u << 9;
inline constexpr quint16 kFisFiscalizada = 1u << 10;
inline constexpr quint16 kFisErrorFecha = 1u << 11;
inline constexpr quint16 kFisDocumentoFiscalAbierto = 1u << 12;
inline constexpr quint16 kFisDocumentoAbierto = 1u << 13;
inline constexpr quint16 kFisOr = 1u << 15;               // OR of bits 0 to 8
// The bits that mean a refused or failed command (bit 8 is only a warning).
inline constexpr quint16 kFisErrores = kFisErrorMemoriaFiscal | kFisErrorMemoriaTrabajo | kFisComandoDesconocido |
                                       kFisDatoInvalido | kFisComandoNoValido | kFisDesborde | kFisMemoriaLlena;
inline constexpr quint16 kImpErrores = kImpErrorMecanico | kImpFueraDeLinea | kImpFaltaPapelDiario | kImpFaltaPapel |
                                       kImpTapaAbierta;

// Command bytes, with their fields after the command byte; the answers' fields are numbered
// from 1 with the two status words as 1 and 2.
enum Comando : unsigned char {
  kCmdEstado = 0x2A,            // answer 3 last B/C document, 4 auxiliary status, 5 last A document,
                                // 6 document status, 7 last B/C credit note, 8 last A, 9 last delivery note
  kCmdCierreZ = 0x39,           // "Z" or another character for an X report
  kCmdAbrirFiscal = 0x40,       // type character (A, B, a, b, D, E, T), "T"
  kCmdTextoFiscal = 0x41,       // text, display "0"
  kCmdItem = 0x42,              // text, quantity, price, VAT "nn.nn", "M" or "m", internal taxes, display,
                                // "T" total price or "B" base price
  kCmdSubtotal = 0x43,          // "P" prints or another character, one reserved character, display;
                                // answer 3 items, 4 sales, 5 VAT, 6 paid, 7 VAT of a non-registered buyer
  kCmdPago = 0x44,              // text, amount, "T" (or "C", cancel), display; answer 3 still due (- change)
  kCmdCerrarFiscal = 0x45,      // answer 3 the number printed
  kCmdAbrirNoFiscal = 0x48,
  kCmdTextoNoFiscal = 0x49,     // text, display
  kCmdCerrarNoFiscal = 0x4A,
  kCmdDescuentoUltimo = 0x55,   // text, amount, "m" or "M", display, "T" or base
  kCmdDescuentoGeneral = 0x54,  // text, amount, "m" discount or "M" surcharge, display, "T" or base
  kCmdFecha = 0x59,             // answer 3 date yymmdd, 4 time hhmmss
  kCmdEncabezado = 0x5D,        // line (1-10 header, 11-20 trailer), text
  kCmdPercepcion = 0x60,        // VAT rate or "**.**" for a general one, label, amount
  kCmdCliente = 0x62,           // name, document number, responsibility, document type, address
  kCmdContadores = 0x67,        // working memory; answer 13 last B/C credit note, 14 last A, 20 last delivery note
  kCmdDevolucion = 0x6D,        // text, amount, VAT, "m" or "M", internal taxes, display, "T" or base,
                                // "B" discount/surcharge (another character: returned containers)
  kCmdIVAPrimero = 0x70,        // VAT of the document just closed: first rate
  kCmdIVASiguiente = 0x71,      // the next rate; answer 3 record (1, 3 VAT; 2, 4 perceptions; 0 none left),
                                // 4 rate, 5 VAT, 6 internal taxes, 7 VAT of a non-registered buyer, 8 net
  kCmdDatosInicio = 0x73,       // answer 7 the point of sale
  kCmdVersion = 0x7F,           // answer 3 the model and version, "SMH/P-320F - Versión n.nn - DD/MM/AA"
  kCmdAbrirDNFH = 0x80,         // type character (R, S credit notes, r delivery note...), "T", identification
  kCmdCerrarDNFH = 0x81,        // answer 3 the number printed
  kCmdItemRemito = 0x82,        // text, quantity, display
  kCmdReferencia = 0x93,        // line (1-2), text
  kCmdCancelar = 0x98,          // abandons whatever document is open
  kCmdCopia = 0x99,             // prints the last document again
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

// The rest of a frame whose STX was read, from a byte source: `lee(esperaMs)` gives one byte
// or -1. Returns the bytes STX .. checksum, or empty when the line went quiet (`esperaMs`
// after the last byte) before the frame was whole. DC2 and DC4 inside the frame are the unit's
// busy characters, not part of it.
template <typename Lee>
QByteArray recibeResto(Lee&& lee, int esperaMs) {
  QByteArray t(1, kSTX);
  for (;;) {
    const int c = lee(esperaMs);
    if (c < 0) return QByteArray();
    if ((c == kDC2 || c == kDC4) && t.indexOf(kETX) < 0) continue;
    t.append(char(c));
    const qsizetype etx = t.indexOf(kETX);
    if (etx >= 0 && t.size() == etx + 5) return t;
  }
}

}  // namespace controlador
