#pragma once
// The master article catalogue on 127.0.0.1, for the tests and the demo: a GET of any path
// ending in a barcode is answered with a one-object array holding "descripcion", "descRubro",
// "descMarca" and "descUnidad" for a barcode it knows, "[]" for any other. Barcodes can be
// added; a barcode can be made to stall (no answer until the client leaves) or to be refused.

#include "support/LocalHttpServer.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <mutex>

namespace testsupport::maestrosim {

struct Articulo {
  QString descripcion, rubro, marca, unidad;
};

class SimuladorMaestro {
 public:
  explicit SimuladorMaestro(quint16 puerto = 0);
  // "http://127.0.0.1:<port>/articulos/": the value for WSArticulos.
  QString url() const;
  void agrega(const QString& codigo, const Articulo& a);
  void demora(const QString& codigo);   // never answers it
  void rechaza(const QString& codigo);  // closes without a word
  // The reply body for a request path.
  QByteArray respuesta(const QString& codigo) const;

 private:
  LocalHttpServer servidor_;
  mutable std::mutex m_;
  QMap<QString, Articulo> articulos_;
  QMap<QString, LocalHttpServer::Mode> modos_;
};

}  // namespace testsupport::maestrosim
