#include "platform/qr/PyQR.h"

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Paths.h"

#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>

#include <qrencode.h>

#include <array>
#include <memory>

namespace qr {

namespace {

constexpr std::array<const char*, 13> kNombres = {"ver",    "fecha",  "cuit",       "ptoVta",    "tipoCmp",    "nroCmp", "importe",
                                                  "moneda", "ctz",    "tipoDocRec", "nroDocRec", "tipoCodAut", "codAut"};

bool soloDigitos(const QString& s) {
  if (s.isEmpty()) return false;
  for (QChar c : s)
    if (c < u'0' || c > u'9') return false;
  return true;
}

// A number kept as a number; a text of digits (an optional "-" first) as a whole number or, with
// `decimales`, as its digits with that many of them after the point; any other text as text.
QJsonValue valor(const rt::Value& v, int decimales) {
  if (v.isNumeric()) {
    const double d = rt::CDbl(v);
    if (d == static_cast<double>(static_cast<qint64>(d))) return QJsonValue(static_cast<qint64>(d));
    return QJsonValue(d);
  }
  QString t = v.isNull() || v.isEmpty() ? QString() : rt::CStr(v).trimmed();
  const bool negativo = t.startsWith(u'-');
  const QString digitos = negativo ? t.mid(1) : t;
  if (!soloDigitos(digitos)) return QJsonValue(t);
  if (decimales == 0 && digitos.size() <= 18) return QJsonValue((negativo ? -1 : 1) * digitos.toLongLong());
  const QString entero = digitos.size() > decimales ? digitos.left(digitos.size() - decimales) : QStringLiteral("0");
  const QString fraccion = digitos.right(decimales).rightJustified(decimales, u'0');
  const double d = (entero + QLatin1Char('.') + fraccion).toDouble();
  const double r = negativo ? -d : d;
  if (r == static_cast<double>(static_cast<qint64>(r))) return QJsonValue(static_cast<qint64>(r));
  return QJsonValue(r);
}

}  // namespace

QByteArray PyQR::Json(const QList<rt::Value>& valores) {
  QJsonObject o;
  for (int i = 0; i < int(kNombres.size()) && i < valores.size(); ++i) {
    const int decimales = i == 6 ? 2 : i == 8 ? 6 : 0;  // the total and the rate carry implied decimals
    o.insert(QLatin1String(kNombres[size_t(i)]), valor(valores[i], decimales));
  }
  return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

QString PyQR::Texto(const QList<rt::Value>& valores) const {
  return Direccion + QString::fromLatin1(Json(valores).toBase64());
}

QString PyQR::crearArchivo() {
  QTemporaryFile f(QDir(rt::tempFolder()).filePath(QStringLiteral("qr_XXXXXX.png")));
  f.setAutoRemove(false);
  if (!f.open()) return QString();
  archivo_ = f.fileName();
  f.close();
  return archivo_;
}

QString PyQR::GenerarImagen(const QList<rt::Value>& valores) {
  if (archivo_.isEmpty() || valores.size() != int(kNombres.size())) return QString();
  const QString texto = Texto(valores);
  const QByteArray bytes = texto.toUtf8();
  std::unique_ptr<QRcode, decltype(&QRcode_free)> codigo(QRcode_encodeString(bytes.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1),
                                                         &QRcode_free);
  if (!codigo) return QString();
  // A quiet zone of four modules around the code, as readers expect.
  const int margen = 4, ancho = codigo->width, escala = PixelesPorModulo > 0 ? PixelesPorModulo : 1;
  const int lado = (ancho + 2 * margen) * escala;
  QImage imagen(lado, lado, QImage::Format_Grayscale8);
  imagen.fill(255);
  for (int y = 0; y < ancho; ++y)
    for (int x = 0; x < ancho; ++x) {
      if (!(codigo->data[y * ancho + x] & 1)) continue;
      for (int dy = 0; dy < escala; ++dy) {
        uchar* linea = imagen.scanLine((y + margen) * escala + dy);
        for (int dx = 0; dx < escala; ++dx) linea[(x + margen) * escala + dx] = 0;
      }
    }
  if (!imagen.save(archivo_, "PNG")) return QString();
  return texto;
}

}  // namespace qr
