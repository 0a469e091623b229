#include "platform/runtime/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QStandardPaths>
#include <QtGlobal>

namespace rt {

namespace {
// A folder is made once per path and process: the program's folder is asked for by every
// settings file and journal it opens, a mkdir and a stat each time.
QString ensure(const QString& path) {
  static QMutex mutex;
  static QSet<QString> made;
  const QString clean = QDir::cleanPath(path);
  QMutexLocker lock(&mutex);
  if (!made.contains(clean) && QDir().mkpath(path)) made.insert(clean);
  return clean;
}
}  // namespace

QString programFolder() {
  QString home = qEnvironmentVariable("VENTAS_HOME");
  if (home.isEmpty()) home = QDir::homePath() + QStringLiteral("/.local/share/ventas");
  return ensure(home);
}

QString tempFolder() {
  QString tmp = qEnvironmentVariable("VENTAS_TMP");
  if (!tmp.isEmpty()) return ensure(tmp);
  // The user's own: in the system's shared one a folder made by one user (E-MAILS, ...) would
  // refuse the next user of the computer, and what the program leaves there would stay.
  QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
  if (cache.isEmpty() || !QDir::isAbsolutePath(cache)) cache = QDir::homePath() + QStringLiteral("/.cache");
  tmp = cache + QStringLiteral("/ventas/tmp");
  if (!QFileInfo::exists(tmp) && QDir().mkpath(tmp))
    QFile::setPermissions(tmp, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return QDir::cleanPath(tmp);
}

QString findFileNoCase(const QString& folder, const QString& name) {
  QDir dir(folder);
  const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& e : entries)
    if (e.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(e);
  return dir.filePath(name);
}

QString programFile(const QString& name) { return findFileNoCase(programFolder(), name); }
QString tempFile(const QString& name) { return findFileNoCase(tempFolder(), name); }

}  // namespace rt
