#include "data/StartupArgumentos.h"

#include <algorithm>
#include <cstring>

namespace data {

namespace {

const QLatin1String kItemClave("@Password");

bool esBlanco(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

}  // namespace

QList<QPair<qsizetype, qsizetype>> TramosSecretosLinea(const QString& linea) {
  QList<QPair<qsizetype, qsizetype>> tramos;
  qsizetype desde = 0;
  for (;;) {
    const qsizetype pos = linea.indexOf(kItemClave, desde, Qt::CaseInsensitive);
    if (pos < 0) break;
    qsizetype inicio = pos + kItemClave.size();
    while (inicio < linea.size() && (linea[inicio] == QLatin1Char('=') || esBlanco(linea[inicio]))) ++inicio;
    qsizetype fin = linea.indexOf(QLatin1Char(';'), inicio);
    if (fin < 0) fin = linea.size();
    if (fin > inicio) tramos.append({inicio, fin});
    desde = pos + 1;  // an item written inside another's value is a secret too
  }
  return tramos;
}

QString OcultaSecretosLinea(const QString& linea) {
  QString t = linea;
  for (const auto& [inicio, fin] : TramosSecretosLinea(linea))
    for (qsizetype i = inicio; i < fin; ++i) t[i] = QLatin1Char('x');
  return t;
}

QList<QByteArray> OcultaSecretosArgumentos(const QList<QByteArray>& argumentos) {
  // The text as the start-up joins it, and where each argument stands in it.
  QString linea;
  QList<QString> textos;
  QList<qsizetype> comienzos;
  for (qsizetype i = 0; i < argumentos.size(); ++i) {
    if (i > 0) linea += QLatin1Char(' ');
    comienzos.append(linea.size());
    textos.append(QString::fromLocal8Bit(argumentos[i]));
    linea += textos.last();
  }
  QList<QByteArray> salida = argumentos;
  const auto tramos = TramosSecretosLinea(linea);
  for (qsizetype i = 0; i < argumentos.size(); ++i) {
    const qsizetype a = comienzos[i], b = a + textos[i].size();
    const bool exacto = textos[i].toLocal8Bit() == argumentos[i];
    for (const auto& [inicio, fin] : tramos) {
      const qsizetype desde = std::max(inicio, a), hasta = std::min(fin, b);
      if (desde >= hasta) continue;
      if (!exacto) {
        // Its ";" stay: they end items, and the items after the secret must still end where they did.
        for (char& b : salida[i])
          if (b != ';') b = 'x';
        break;
      }
      const qsizetype byteDesde = textos[i].left(desde - a).toLocal8Bit().size();
      const qsizetype byteHasta = textos[i].left(hasta - a).toLocal8Bit().size();
      for (qsizetype k = byteDesde; k < byteHasta; ++k) salida[i][k] = 'x';
    }
  }
  return salida;
}

void BorraSecretosArgumentos(int argc, char** argv) {
  QList<QByteArray> argumentos;
  for (int i = 1; i < argc; ++i) argumentos.append(QByteArray(argv[i]));
  const QList<QByteArray> ocultos = OcultaSecretosArgumentos(argumentos);
  for (int i = 1; i < argc; ++i) {
    const QByteArray& o = ocultos[i - 1];
    if (o != argumentos[i - 1]) std::memcpy(argv[i], o.constData(), static_cast<size_t>(o.size()));
  }
}

}  // namespace data
