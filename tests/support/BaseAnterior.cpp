#include "support/BaseAnterior.h"

#include "platform/db/Connection.h"
#include "platform/db/sqlite/SqliteEngine.h"

#include <QProcess>

#include <sqlite3.h>

namespace testsupport {

QString creaBaseAnterior(const QString& archivo) {
  QProcess gzip;
  gzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), QStringLiteral(VENTAS_SOURCE_DIR "/tests/data/base-anterior.sql.gz")});
  if (!gzip.waitForFinished(-1) || gzip.exitCode() != 0) return QStringLiteral("gzip: ") + gzip.errorString();
  const QByteArray volcado = gzip.readAllStandardOutput();
  if (volcado.isEmpty()) return QStringLiteral("volcado vacío");
  db::Connection c;
  c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + archivo + QStringLiteral(";Create=Yes;"));
  sqlite3* h = static_cast<db::sqlite::SqliteEngine*>(c.engine())->handle();
  QString error;
  if (sqlite3_exec(h, volcado.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) error = QString::fromUtf8(sqlite3_errmsg(h));
  c.Close();
  return error;
}

}  // namespace testsupport
