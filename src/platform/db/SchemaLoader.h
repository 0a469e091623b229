#pragma once
// Builds a database from the schema files (db/schema/*.sql, in the server dialect) and,
// optionally, fills it with the demo rows (db/demo/*.sql), on an open Connection. Files are
// read from a folder or from a Qt resource path (":/db/schema") and applied in the order of
// their leading number read as a number (then by name), one transaction per file. A failure raises DbError naming the file; the connection's error
// collection holds every message.

#include <QString>
#include <QStringList>

#include <functional>

namespace db {

class Connection;

class SchemaLoader {
 public:
  // The folders of the source tree (tests and the demo build read them there).
  static QString sourceSchemaFolder();
  static QString sourceDemoFolder();

  // Every "*.sql" file of a folder or resource path, by leading number, then by name.
  static QStringList sqlFiles(const QString& folder);
  // The files one engine applies: a server every "*.sql"; the embedded engine leaves out
  // "*.server.sql" and takes its own "*.sqlite" (plain SQLite text, batches split by GO lines).
  static QStringList schemaFiles(const QString& folder, bool embedded);

  // On the embedded engine each file goes through the schema conversion; on a server it runs
  // as written, in batches separated by "GO" lines.
  static void applySchema(Connection& connection, const QString& folder);
  static void applySchemaText(Connection& connection, const QString& text, const QString& name);

  // Demo rows: each file is one batch of plain statements run through Execute.
  static void applyDemo(Connection& connection, const QString& folder);
  static void applyDemoText(Connection& connection, const QString& text, const QString& name);

  // An embedded database made by an earlier schema brought up to `folder`'s, in one transaction:
  // a table whose definition changed is made again with its rows (a NULL takes the default where
  // the new definition refuses NULL; a table with columns of its own only gets what it lacks),
  // missing objects are made, changed views, indexes and triggers replaced. The file carries the
  // schema's fingerprint in PRAGMA user_version (applySchema stamps it), so an up-to-date file
  // costs one read. True when something changed; a server is left alone (its schema is its own).
  // `reference`: a database made by `folder` to compare with, instead of one built on the spot.
  static bool upgrade(Connection& connection, const QString& folder, const QString& reference = QString());
  static quint32 fingerprint(const QString& folder);

  // The embedded database's balances recomputed from their movements, in one transaction that
  // first writes what no movement or entry explains of a balance row as an opening stock movement,
  // customer entry or application to a voucher (so every balance the shop had stays) and ends checking that every balance
  // equals its movements (the check failing rolls it all back and raises). The upgrade does the
  // same inside its own transaction. Nothing is done on a server, which keeps its balances itself.
  struct SaldosRecalculados {
    int filas = 0;                // rows the whole recomputation wrote
    int movimientosApertura = 0;  // opening stock movements written
    int articulosApertura = 0;    // ... for this many articles
    int asientosApertura = 0;     // opening entries written, one a customer
    int aplicacionesApertura = 0; // opening applications written, one a voucher
  };
  static SaldosRecalculados recalculaSaldos(Connection& connection, const QString& folder);
  // What the last upgrade this process ran wrote (the openings of an older file are written when
  // the program opens it, before any command reads it).
  static SaldosRecalculados ultimaActualizacion();

  // Told as the upgrade and the recomputation go (a file of years of a shop takes minutes): the
  // steps done of `total`, and what the next one is. One for the process; empty, nothing is told.
  using Avance = std::function<void(int hechos, int total, const QString& paso)>;
  static void setAvance(Avance avance);

  // Both, the demo only when `demoFolder` is given.
  static void load(Connection& connection, const QString& schemaFolder,
                   const QString& demoFolder = QString());
 private:
  static QStringList ordered(const QString& folder, const QStringList& patterns);
  static void stamp(Connection& connection, quint32 print);
};

}  // namespace db
