#include "platform/fiscal/Trama.h"

namespace controlador {

QByteArray sumaControl(const QByteArray& bytes) {
  quint32 suma = 0;
  for (const char c : bytes) suma += static_cast<unsigned char>(c);
  return QByteArray::number(suma & 0xFFFF, 16).toUpper().rightJustified(4, '0');
}

QByteArray armaTrama(char secuencia, const QByteArray& cuerpo) {
  QByteArray t;
  t.reserve(cuerpo.size() + 8);
  t.append(kSTX);
  t.append(secuencia);
  t.append(cuerpo);
  t.append(kETX);
  t.append(sumaControl(t));
  return t;
}

std::optional<TramaLeida> leeTrama(const QByteArray& trama) {
  if (trama.size() < 8 || trama.at(0) != kSTX) return std::nullopt;
  const qsizetype etx = trama.size() - 5;
  if (trama.at(etx) != kETX || trama.indexOf(kETX) != etx) return std::nullopt;
  if (sumaControl(trama.left(etx + 1)) != trama.mid(etx + 1).toUpper()) return std::nullopt;
  TramaLeida r;
  r.secuencia = trama.at(1);
  r.comando = static_cast<unsigned char>(trama.at(2));
  const QByteArray resto = trama.mid(3, etx - 3);
  if (!resto.isEmpty()) {
    if (resto.at(0) != kFS) return std::nullopt;
    r.campos = resto.mid(1).split(kFS);
  }
  return r;
}

}  // namespace controlador
