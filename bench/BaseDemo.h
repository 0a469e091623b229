#pragma once
// The demo database (the schema and the demo rows) built once per benchmark program and copied
// for each benchmark that starts from a fresh one: building it is most of a short benchmark's
// start, and several benchmarks of one program each want their own.

#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace benchmain {

inline void creaBaseDemo(const QString& archivo) {
  static QTemporaryDir carpeta;
  static const QString plantilla = [] {
    const QString p = QDir(carpeta.path()).filePath(QStringLiteral("demo.db"));
    db::Connection c;
    c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + p + QStringLiteral(";Create=Yes;"));
    db::SchemaLoader::load(c, db::SchemaLoader::sourceSchemaFolder(), db::SchemaLoader::sourceDemoFolder());
    c.Close();
    return p;
  }();
  for (const char* parte : {"", "-wal"}) {
    const QString desde = plantilla + QLatin1String(parte);
    const QString hacia = archivo + QLatin1String(parte);
    QFile::remove(hacia);
    if (QFile::exists(desde) && !QFile::copy(desde, hacia)) std::abort();
  }
}

}  // namespace benchmain
