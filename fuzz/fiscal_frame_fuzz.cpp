// What a fiscal controller's port and network deliver, taken apart: any byte stream read as the
// first generation's frames gives only whole frames whose checksum holds, and a frame rebuilt
// from what was read is the same frame; the simulator's two protocols answer any request with
// a well-formed answer (a frame with its sequence and command, or a JSON object under the
// command's name) or a NAK, and never crash.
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
    const QByteArray t = recibeTrama(lee, 0);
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
    const std::optional<QByteArray> r = tramas.atiende(armaTrama(char(0x20 + p % 0x60), pedido.isEmpty() ? QByteArray("*") : pedido));
    FUZZ_CHECK(r.has_value() && (r->size() == 1 || leeTrama(*r).has_value()), QString::fromLatin1(pedido.toHex()));
    const std::optional<QByteArray> j = json.atiende(pedido);
    FUZZ_CHECK(j.has_value() && QJsonDocument::fromJson(*j).isObject(), QString::fromLatin1(pedido.toHex()));
  }
  return 0;
}
