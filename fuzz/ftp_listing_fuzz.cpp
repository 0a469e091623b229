// A server's listing text (MLSD when a "=" comes before the first blank, else LIST) and a filter: the
// reading ends, and every listed name the client would write locally (EsNombreDeArchivo) stays a
// file right inside the destination folder.
#include "FuzzSupport.h"
#include "platform/ftp/SesionFtp.h"

#include <QDir>
#include <QFileInfo>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  const fuzz::Parts p(data, size);
  const QByteArray texto = p.bytes(0);
  const bool mlsd = texto.left(texto.indexOf(' ')).contains('=');
  const QString filtro = p.count() > 1 ? p.text(1) : QStringLiteral("*.*");
  static const QString destino = QStringLiteral("/destino/de/la/bajada");
  for (const ftp::Entrada& e : ftp::LeeListado(texto, mlsd, filtro)) {
    if (!ftp::EsNombreDeArchivo(e.nombre)) continue;
    const QString ruta = QDir::cleanPath(destino + QLatin1Char('/') + e.nombre);
    const QFileInfo f(ruta);
    FUZZ_CHECK(f.path() == destino && f.fileName() == e.nombre,
               QStringLiteral("a listed name leaves the destination: ") + fuzz::shown(e.nombre) + QStringLiteral(" -> ") + ruta);
    FUZZ_CHECK(!e.nombre.contains(QLatin1Char('\\')) && !e.nombre.contains(QLatin1Char(':')),
               QStringLiteral("a listed name holds a separator: ") + fuzz::shown(e.nombre));
  }
  return 0;
}
