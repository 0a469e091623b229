#include "platform/runtime/Paths.h"

#include <QDir>
#include <QStandardPaths>
#include <QtGlobal>

namespace rt {

namespace {
QString ensure(const QString& path) {
  QDir().mkpath(path);
  return QDir::cleanPath(path);
}
}  // namespace

QString programFolder() {
  QString home = qEnvironmentVariable("VENTAS_HOME");
  if (home.isEmpty()) home = QDir::homePath() + QStringLiteral("/.local/share/ventas");
  return ensure(home);
}

QString tempFolder() {
  QString tmp = qEnvironmentVariable("VENTAS_TMP");
  if (tmp.isEmpty()) tmp = QDir::tempPath();
  return ensure(tmp);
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
