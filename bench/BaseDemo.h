#pragma once
// The databases the benchmarks start from, built once and copied: building the schema (and the
// demo rows) is most of a short benchmark's start.
// - aplicaEsquema(c), aplicaDemo(c): the schema of db/schema (and the demo rows of db/demo) on
//   the new file `c` has open. Each template is shared by every benchmark program of the build
//   (beside them, named after the files and the database layer's library that converts them),
//   built by the first that needs it.
// - creaBaseDemo(archivo): the demo database as a file of that name.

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

// `conBiblioteca`: the database layer's library (which converts the schema) in the name too.
inline QString nombrePlantilla(bool demo, bool conBiblioteca = true) {
  QCryptographicHash hash(QCryptographicHash::Sha1);
  QStringList archivos = db::SchemaLoader::schemaFiles(db::SchemaLoader::sourceSchemaFolder(), true);
  if (demo) archivos += db::SchemaLoader::sqlFiles(db::SchemaLoader::sourceDemoFolder());
  for (const QString& nombre : archivos) {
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
  if (conBiblioteca) {
    hash.addData(biblioteca.absoluteFilePath().toUtf8());
    hash.addData(QByteArray::number(biblioteca.size()));
    hash.addData(QByteArray::number(biblioteca.lastModified().toMSecsSinceEpoch()));
  }
  return (demo ? QStringLiteral("demo-") : QStringLiteral("esquema-")) + QString::fromLatin1(hash.result().toHex().left(16)) +
         QStringLiteral(".db");
}

// The shared template: made when missing, written aside and renamed, so that a program never
// copies half a file; the programs that start together wait for the one building it.
inline QString plantillaCompartida(bool demo) {
  static QTemporaryDir propia;
  const QString carpeta = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath() +
                          QStringLiteral("/bench-db-template");
  const QString nombre = nombrePlantilla(demo);
  const QString destino = carpeta + QStringLiteral("/") + nombre;
  const QString privada = QDir(propia.path()).filePath(demo ? QStringLiteral("demo") : QStringLiteral("esquema"));
  if (QFile::exists(destino)) return destino;
  if (!QDir().mkpath(carpeta) || !QDir().mkpath(privada)) return construye(privada, demo);
  QLockFile candado(destino + QStringLiteral(".lock"));
  candado.setStaleLockTime(0);
  const bool tomado = candado.lock();
  if (QFile::exists(destino)) return destino;
  const QString hecha = construye(privada, demo);
  if (!tomado) return hecha;
  const QString parcial = destino + QStringLiteral(".") + QUuid::createUuid().toString(QUuid::Id128);
  copiaBase(hecha, parcial);
  if (QFile::exists(parcial + QStringLiteral("-wal")))
    QFile::rename(parcial + QStringLiteral("-wal"), destino + QStringLiteral("-wal"));
  if (!QFile::rename(parcial, destino)) {
    QFile::remove(parcial);
    return QFile::exists(destino) ? destino : hecha;
  }
  // Templates of earlier files or builds.
  const QString prefijo = demo ? QStringLiteral("demo-") : QStringLiteral("esquema-");
  for (const QString& vieja : QDir(carpeta).entryList({prefijo + QStringLiteral("*.db")}, QDir::Files))
    if (vieja != nombre) QFile::remove(carpeta + QStringLiteral("/") + vieja);
  return destino;
}

inline const QString& plantilla(bool demo) {
  if (demo) {
    static const QString conDemo = plantillaCompartida(true);
    return conDemo;
  }
  static const QString esquema = plantillaCompartida(false);
  return esquema;
}

// The new, empty database `c` has open replaced by a copy of the template; `c` reopened on it.
inline void reemplaza(db::Connection& c, bool demo) {
  const QString cadena = c.ConnectionString();
  const QString archivo = c.DefaultDatabase();
  c.Close();
  copiaBase(plantilla(demo), archivo);
  QFile::setPermissions(archivo, QFile::ReadOwner | QFile::WriteOwner);
  c.Open(cadena);
}

}  // namespace detalle

inline void aplicaEsquema(db::Connection& c) { detalle::reemplaza(c, false); }
inline void aplicaDemo(db::Connection& c) { detalle::reemplaza(c, true); }

inline void creaBaseDemo(const QString& archivo) {
  detalle::copiaBase(detalle::plantilla(true), archivo);
  QFile::setPermissions(archivo, QFile::ReadOwner | QFile::WriteOwner);
}

}  // namespace benchmain
