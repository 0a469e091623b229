#pragma once
// The databases the benchmarks start from, built once and copied: building the schema (and the
// demo rows) is most of a short benchmark's start.
// - aplicaEsquema(c): the schema of db/schema on the new file `c` has open. The template is
//   shared by every benchmark program of the build (beside them, named after the schema files
//   and the database layer's library that converts them), built by the first that needs it.
// - creaBaseDemo(archivo): the demo database, built once per program.

#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QUuid>

#include <cstdlib>

namespace benchmain {

namespace detalle {

// The main file and its write-ahead log, when one was left.
inline void copiaBase(const QString& desde, const QString& hacia) {
  for (const char* parte : {"-wal", ""}) {
    const QString de = desde + QLatin1String(parte);
    const QString a = hacia + QLatin1String(parte);
    QFile::remove(a);
    if (QFile::exists(de) && !QFile::copy(de, a)) std::abort();
  }
}

inline QString construye(const QString& carpeta, bool demo) {
  const QString p = QDir(carpeta).filePath(QStringLiteral("base.db"));
  db::Connection c;
  c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + p + QStringLiteral(";Create=Yes;"));
  if (demo)
    db::SchemaLoader::load(c, db::SchemaLoader::sourceSchemaFolder(), db::SchemaLoader::sourceDemoFolder());
  else
    db::SchemaLoader::applySchema(c, db::SchemaLoader::sourceSchemaFolder());
  c.Close();
  return p;
}

inline QString nombrePlantilla() {
  QCryptographicHash hash(QCryptographicHash::Sha1);
  for (const QString& nombre : db::SchemaLoader::sqlFiles(db::SchemaLoader::sourceSchemaFolder())) {
    QFile f(nombre);
    if (!f.open(QIODevice::ReadOnly)) std::abort();
    hash.addData(nombre.toUtf8());
    hash.addData(f.readAll());
  }
#ifdef VENTAS_PLATFORM_DB_LIB
  const QFileInfo biblioteca(QStringLiteral(VENTAS_PLATFORM_DB_LIB));
#else
  const QFileInfo biblioteca(QStringLiteral("/proc/self/exe"));
#endif
  hash.addData(biblioteca.absoluteFilePath().toUtf8());
  hash.addData(QByteArray::number(biblioteca.size()));
  hash.addData(QByteArray::number(biblioteca.lastModified().toMSecsSinceEpoch()));
  return QStringLiteral("esquema-") + QString::fromLatin1(hash.result().toHex().left(16)) + QStringLiteral(".db");
}

// The shared template: made when missing, written aside and renamed, so that a program never
// copies half a file; the programs that start together wait for the one building it.
inline const QString& plantillaEsquema() {
  static QTemporaryDir propia;
  static const QString ruta = [] {
    const QString carpeta = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath() +
                            QStringLiteral("/bench-db-template");
    const QString nombre = nombrePlantilla();
    const QString destino = carpeta + QStringLiteral("/") + nombre;
    if (QFile::exists(destino)) return destino;
    if (!QDir().mkpath(carpeta)) return construye(propia.path(), false);
    QLockFile candado(destino + QStringLiteral(".lock"));
    candado.setStaleLockTime(0);
    const bool tomado = candado.lock();
    if (QFile::exists(destino)) return destino;
    const QString hecha = construye(propia.path(), false);
    if (!tomado) return hecha;
    const QString parcial = destino + QStringLiteral(".") + QUuid::createUuid().toString(QUuid::Id128);
    copiaBase(hecha, parcial);
    if (QFile::exists(parcial + QStringLiteral("-wal")))
      QFile::rename(parcial + QStringLiteral("-wal"), destino + QStringLiteral("-wal"));
    if (!QFile::rename(parcial, destino)) {
      QFile::remove(parcial);
      return QFile::exists(destino) ? destino : hecha;
    }
    // Templates of earlier schemas or builds.
    for (const QString& vieja : QDir(carpeta).entryList({QStringLiteral("esquema-*.db")}, QDir::Files))
      if (vieja != nombre) QFile::remove(carpeta + QStringLiteral("/") + vieja);
    return destino;
  }();
  return ruta;
}

}  // namespace detalle

// The schema on the new, empty database `c` has open (it is reopened on the copy).
inline void aplicaEsquema(db::Connection& c) {
  const QString cadena = c.ConnectionString();
  const QString archivo = c.DefaultDatabase();
  c.Close();
  detalle::copiaBase(detalle::plantillaEsquema(), archivo);
  QFile::setPermissions(archivo, QFile::ReadOwner | QFile::WriteOwner);
  c.Open(cadena);
}

inline void creaBaseDemo(const QString& archivo) {
  static QTemporaryDir carpeta;
  static const QString plantilla = detalle::construye(carpeta.path(), true);
  detalle::copiaBase(plantilla, archivo);
}

}  // namespace benchmain
