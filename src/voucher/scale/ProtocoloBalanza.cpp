#include "voucher/scale/ProtocoloBalanza.h"

#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Money.h"

namespace voucher {

namespace {

// Mid$ that never reads outside the text: position counted from 1.
QString medio(const QString& s, qsizetype posicion, qsizetype largo) {
  if (posicion < 1 || largo <= 0 || posicion > s.size()) return QString();
  return s.mid(posicion - 1, largo);
}

QString ceros5(const QString& parte) {
  bool ok = false;
  const qulonglong n = parte.toULongLong(&ok);
  if (!ok || parte.isEmpty()) return parte;
  return QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0'));
}

}  // namespace

TramaPuerto PartesSettings(const QString& settings) {
  TramaPuerto t;
  const qsizetype n = settings.size();
  const qsizetype c = settings.contains(QLatin1Char('.')) ? 2 : 0;
  if (n - c - 6 > 0) t.velocidad = settings.left(n - c - 6);
  const QString p = medio(settings, n - c - 4, 1);
  if (!p.isEmpty()) t.paridad = p.at(0);
  t.bitsDatos = medio(settings, n - c - 2, 1);
  if (n >= c + 1) t.bitsParada = settings.right(c + 1);
  return t;
}

QString ArmaSettings(const QString& velocidad, const QString& paridad, const QString& bitsDatos,
                     const QString& bitsParada) {
  return velocidad.trimmed() + QLatin1Char(',') + paridad.left(1) + QLatin1Char(',') + bitsDatos.trimmed() +
         QLatin1Char(',') + bitsParada.trimmed();
}

QByteArray PedidoPeso(int modelo) {
  if (modelo == kModeloGenerico) return QByteArray(1, '\x05');
  if (modelo == kModeloKretz) return QByteArrayLiteral("W");
  return QByteArray();
}

void ProtocoloBalanza::setModelo(int modelo) {
  modelo_ = modelo;
  vacia();
}

void ProtocoloBalanza::vacia() {
  buffer_.clear();
  largo_ = 9;
}

ProtocoloBalanza::Lectura ProtocoloBalanza::recibe(const QByteArray& datos) {
  Lectura l;
  const QString texto = QString::fromLatin1(datos);
  const helper::ClsUtiles& u = helper::utiles();
  if (modelo_ == kModeloKretz) {
    l.peso = u.LimpiaTexto(texto);
    l.completa = true;
    vacia();
    return l;
  }
  buffer_ += texto;
  largo_ = buffer_.indexOf(QLatin1Char('-'), 1) >= 1 ? 10 : 9;
  if (buffer_.size() < largo_) return l;
  // Whatever came after the frame belongs to no frame the window asked for.
  const QString marco = buffer_.left(largo_);
  const QString limpio = u.LimpiaTexto(marco);
  if (!limpio.isEmpty()) l.peso = rt::CStr(rt::Value(u.TextoACurrency(limpio) / 10.0));
  l.completa = true;
  vacia();
  return l;
}

QString TextoEstado(int evento) {
  switch (evento) {
    case kEvEnviado:
    case kEvRecibido:
    case kErFrame:
    case kErRxParity: return QString();
    case kEvCTS: return QStringLiteral("Detectado cambio en CTS");
    case kEvDSR: return QStringLiteral("Detectado cambio en DSR");
    case kEvCD: return QStringLiteral("Detectado cambio en CD");
    case kEvRing: return QStringLiteral("El teléfono está sonando");
    case kEvEOF: return QStringLiteral("Detectado el final del archivo");
    case kErBreak: return QStringLiteral("Parada recibida");
    case kErCTSTO: return QStringLiteral("Soprepasado el tiempo de espera de CTS");
    case kErDSRTO: return QStringLiteral("Sobrepasado el tiempo de espera de DSR");
    case kErOverrun: return QStringLiteral("Error de sobrecarga");
    case kErCDTO: return QStringLiteral("Sobrepasado el tiempo de espera de detección de portadora");
    case kErRxOver: return QStringLiteral("Desbordamiento en el búfer de recepción");
    case kErTxFull: return QStringLiteral("Búfer de transmisión lleno");
    case kErDCB: return QStringLiteral("Error recibiendo DCB");
    default: return QStringLiteral("Error o evento desconocido");
  }
}

QString CodigoBarrasEtiqueta(const QString& articulo, const QString& peso) {
  QString digitos = peso.trimmed();
  digitos.remove(QLatin1Char('.'));
  digitos.remove(QLatin1Char(','));
  return ceros5(articulo.trimmed()) + ceros5(digitos);
}

}  // namespace voucher
