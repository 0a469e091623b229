// What a fiscal controller's port and network deliver, taken apart: any byte stream read as the
// first generation's frames gives only whole frames whose checksum holds, and a frame rebuilt
// from what was read is the same frame; the simulator's serial line answers any stream with
// handshake bytes and frames the program's reader accepts, its JSON protocol any request with a
// JSON object, and neither crashes.
#include "FuzzSupport.h"
#include "Nucleo.h"
#include "Protocolos.h"

#include "platform/fiscal/Trama.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace controlador;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Parts parts(data, size);
  const QByteArray flujo = parts.bytes(0);

  qsizetype i = 0;
  const auto lee = [&](int) { return i < flujo.size() ? int(static_cast<unsigned char>(flujo.at(i++))) : -1; };
  for (;;) {
    while (i < flujo.size() && flujo.at(i) != kSTX) ++i;
    if (i++ >= flujo.size()) break;
    const QByteArray t = recibeResto(lee, 0);
    if (t.isEmpty()) break;
    const std::optional<TramaLeida> leida = leeTrama(t);
    if (!leida) continue;
    QByteArray cuerpo(1, char(leida->comando));
    for (const QByteArray& c : leida->campos) cuerpo += kFS + c;
    FUZZ_CHECK(armaTrama(leida->secuencia, cuerpo) == t.left(t.size() - 4) + t.right(4).toUpper(),
               QString::fromLatin1(t.toHex()));
  }

  simfiscal::Nucleo nucleo;
  simfiscal::ProtocoloTramas tramas(nucleo);
  simfiscal::ProtocoloJson json(nucleo);
  for (int p = 1; p < parts.count(); ++p) {
    const QByteArray pedido = parts.bytes(p);
    QByteArray r = tramas.recibe(armaTrama(char(0x20 + p % 0x60), pedido.isEmpty() ? QByteArray("*") : pedido));
    r += tramas.recibe(pedido);  // raw bytes on the line too
    // Handshake bytes and frames the program's own reader takes.
    qsizetype k = 0;
    const auto sigue = [&](int) { return k < r.size() ? int(static_cast<unsigned char>(r.at(k++))) : -1; };
    while (k < r.size()) {
      const char c = r.at(k++);
      if (c == kSTX) {
        const QByteArray respuesta = recibeResto(sigue, 0);
        FUZZ_CHECK(leeTrama(respuesta).has_value(), QString::fromLatin1(pedido.toHex()));
      } else {
        FUZZ_CHECK(c == kACK || c == kNAK || c == kDC2, QString::fromLatin1(pedido.toHex()));
      }
    }
    const std::optional<QByteArray> j = json.atiende(pedido);
    FUZZ_CHECK(j.has_value() && QJsonDocument::fromJson(*j).isObject(), QString::fromLatin1(pedido.toHex()));
  }
  return 0;
}
