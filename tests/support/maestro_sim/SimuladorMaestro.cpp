#include "support/maestro_sim/SimuladorMaestro.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace testsupport::maestrosim {

namespace {

QString codigoDe(const QByteArray& lineaPedido) {
  // "GET /articulos/7790001 HTTP/1.1": the path's last part.
  const QList<QByteArray> partes = lineaPedido.split(' ');
  if (partes.size() < 2) return QString();
  const QString ruta = QUrl::fromPercentEncoding(partes.at(1));
  return ruta.mid(ruta.lastIndexOf(QLatin1Char('/')) + 1);
}

}  // namespace

SimuladorMaestro::SimuladorMaestro(quint16 puerto) : servidor_(LocalHttpServer::Tls::No, puerto) {
  // Demo barcodes the demo's master does not have.
  agrega(QStringLiteral("7790580000017"), {QStringLiteral("LECHE ENTERA 1L"), QStringLiteral("LACTEOS"),
                                           QStringLiteral("LA VAQUITA"), QStringLiteral("UNIDAD")});
  agrega(QStringLiteral("7791234000015"), {QStringLiteral("GASEOSA COLA 2,25L"), QStringLiteral("BEBIDAS"),
                                           QStringLiteral("BURBUJAS"), QStringLiteral("UNIDAD")});
  servidor_.handle([this](const LocalHttpServer::Received& r) {
    const QString codigo = codigoDe(r.requestLine);
    LocalHttpServer::Script s;
    {
      std::lock_guard<std::mutex> l(m_);
      if (modos_.contains(codigo)) s.mode = modos_.value(codigo);
    }
    s.body = respuesta(codigo);
    return s;
  });
}

QString SimuladorMaestro::url() const { return servidor_.url(QStringLiteral("/articulos/")); }

void SimuladorMaestro::agrega(const QString& codigo, const Articulo& a) {
  std::lock_guard<std::mutex> l(m_);
  articulos_.insert(codigo, a);
}

void SimuladorMaestro::demora(const QString& codigo) {
  std::lock_guard<std::mutex> l(m_);
  modos_.insert(codigo, LocalHttpServer::Mode::Silence);
}

void SimuladorMaestro::rechaza(const QString& codigo) {
  std::lock_guard<std::mutex> l(m_);
  modos_.insert(codigo, LocalHttpServer::Mode::Drop);
}

QByteArray SimuladorMaestro::respuesta(const QString& codigo) const {
  std::lock_guard<std::mutex> l(m_);
  if (!articulos_.contains(codigo)) return QByteArrayLiteral("[]");
  const Articulo& a = articulos_[codigo];
  QJsonObject o{{QStringLiteral("descripcion"), a.descripcion},
                {QStringLiteral("descRubro"), a.rubro},
                {QStringLiteral("descMarca"), a.marca},
                {QStringLiteral("descUnidad"), a.unidad},
                {QStringLiteral("descFamilia"), QString()}};
  return QJsonDocument(QJsonArray{o}).toJson(QJsonDocument::Compact);
}

}  // namespace testsupport::maestrosim
