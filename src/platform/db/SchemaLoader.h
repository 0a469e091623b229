#pragma once
// Builds a database from the schema files (db/schema/*.sql, in the server dialect) and,
// optionally, fills it with the demo rows (db/demo/*.sql), on an open Connection. Files are
// read from a folder or from a Qt resource path (":/db/schema") and applied in name order,
// one transaction per file. A failure raises DbError naming the file; the connection's error
// collection holds every message.

#include <QString>
#include <QStringList>

namespace db {

class Connection;

class SchemaLoader {
 public:
  // The folders of the source tree (tests and the demo build read them there).
  static QString sourceSchemaFolder();
  static QString sourceDemoFolder();

  // Every "*.sql" file of a folder or resource path, in the order of its leading number read as
  // a number, then of its name.
  static QStringList sqlFiles(const QString& folder);

  // On the embedded engine each file goes through the schema conversion; on a server it runs
  // as written, in batches separated by "GO" lines.
  static void applySchema(Connection& connection, const QString& folder);
  static void applySchemaText(Connection& connection, const QString& text, const QString& name);

  // Demo rows: each file is one batch of plain statements run through Execute.
  static void applyDemo(Connection& connection, const QString& folder);
  static void applyDemoText(Connection& connection, const QString& text, const QString& name);

  // Both, the demo only when `demoFolder` is given.
  static void load(Connection& connection, const QString& schemaFolder,
                   const QString& demoFolder = QString());
};

}  // namespace db
