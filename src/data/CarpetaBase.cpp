/*
 * Maps a server and database to one folder and, while that folder does not exist yet, fills it
 * with pictures from the program folder. PreparaCarpetaBase first gives the folder to the runtime,
 * then copies through copiaSinLaDemo, which asks esDeLaDemo about each file. The folder's
 * existence is the only mark that this was done.
 */
#include "data/CarpetaBase.h"

#include "data/BaseNueva.h"
#include "data/DB_Dll.h"
#include "platform/runtime/Paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace data {

namespace {

// The demo's own copy of a file its start left in the picture folder: same name, same bytes.
bool esDeLaDemo(const QString& relativa, const QString& archivo) {
  QFile demo(QStringLiteral(":/db/demo/") + relativa);
  // A file that cannot be opened on either side counts as not the demo's, so the caller tries to
  // copy it.
  if (!demo.open(QIODevice::ReadOnly)) return false;
  QFile propio(archivo);
  if (!propio.open(QIODevice::ReadOnly) || propio.size() != demo.size()) return false;
  return propio.readAll() == demo.readAll();
}

void copiaSinLaDemo(const QString& origen, const QString& destino) {
  QDirIterator it(origen, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString archivo = it.next();
    const QString relativa = QDir(origen).relativeFilePath(archivo);
    if (esDeLaDemo(relativa, archivo)) continue;
    const QString copia = QDir(destino).filePath(relativa);
    if (QDir().mkpath(QFileInfo(copia).path()) && !QFileInfo::exists(copia)) QFile::copy(archivo, copia);
  }
}

}  // namespace

QString CarpetaArchivosBase(const QString& servidor, const QString& baseDatos) {
  if (DB_Dll::EsSqlite(servidor)) {
    const QFileInfo archivo(baseDatos.trimmed());
    if (archivo.absoluteFilePath() == QFileInfo(ArchivoBaseDemo()).absoluteFilePath()) return rt::programFolder();
    // "/datos/tienda.db" gives "/datos/tienda-archivos".
    return QDir(archivo.absolutePath()).filePath(archivo.completeBaseName() + QStringLiteral("-archivos"));
  }
  static const QRegularExpression otros(QStringLiteral("[^A-Za-z0-9._-]"));
  QString nombre = servidor.trimmed() + QLatin1Char('_') + baseDatos.trimmed();
  // Server "SRV\SQL1" with database "Ventas 2" gives "SRV_SQL1_Ventas_2", a single valid folder
  // name.
  nombre.replace(otros, QStringLiteral("_"));
  return QDir(rt::programFolder()).filePath(QStringLiteral("bases/") + nombre);
}

void PreparaCarpetaBase(const QString& servidor, const QString& baseDatos, const QString& rutaImagenes) {
  const QString carpeta = CarpetaArchivosBase(servidor, baseDatos);
  rt::setDatabaseFolder(carpeta);
  if (carpeta == rt::programFolder() || QFileInfo::exists(carpeta)) return;
  QString ruta = QDir::fromNativeSeparators(rutaImagenes.trimmed());
  if (ruta.isEmpty()) ruta = QStringLiteral("Imagenes/ImagenesWeb/");
  // The same relative path is used under both folders; one with ".." could put the copies outside
  // the database's folder.
  if (!QDir::isAbsolutePath(ruta) && !ruta.contains(QStringLiteral(".."))) {
    const QString anterior = QDir(rt::programFolder()).filePath(ruta);
    if (QFileInfo(anterior).isDir()) copiaSinLaDemo(anterior, QDir(carpeta).filePath(ruta));
  }
  // Made even when nothing was copied, so the next start returns early.
  QDir().mkpath(carpeta);
}

}  // namespace data
