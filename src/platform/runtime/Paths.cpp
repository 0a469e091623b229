#include "platform/runtime/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QStandardPaths>
#include <QtGlobal>

#include <sys/stat.h>
#include <ctime>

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

namespace {
QString& carpetaBase() {
  static QString c;
  return c;
}
}  // namespace

QString databaseFolder() { return carpetaBase().isEmpty() ? programFolder() : ensure(carpetaBase()); }

void setDatabaseFolder(const QString& folder) { carpetaBase() = folder; }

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

namespace {

// A folder's names as last listed. Any entry made, removed or renamed changes the folder's ctime,
// but only to the file system's clock tick: a listing is trusted again only when the ctime it
// saw was at least kMargen older than the listing itself (a change in the same tick could not
// be told apart), and only while the folder's device, inode and ctime stay as they were.
struct Listado {
  dev_t dispositivo = 0;
  ino_t inodo = 0;
  timespec cambio{};
  bool confiable = false;
  QStringList nombres;
};

constexpr time_t kMargen = 1;
// The folders kept at once (the program's, the temporary one, a few of reports and settings).
constexpr qsizetype kCarpetas = 16;

bool mismoInstante(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

QStringList nombresDe(const QString& folder) {
  static QMutex mutex;
  static QHash<QString, Listado> listados;
  struct stat st {};
  const bool hay = ::stat(QFile::encodeName(folder).constData(), &st) == 0;
  QMutexLocker lock(&mutex);
  if (hay) {
    const auto it = listados.constFind(folder);
    if (it != listados.cend() && it->confiable && it->dispositivo == st.st_dev && it->inodo == st.st_ino &&
        mismoInstante(it->cambio, st.st_ctim))
      return it->nombres;
  }
  timespec ahora{};
  clock_gettime(CLOCK_REALTIME, &ahora);
  Listado l;
  l.nombres = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
  if (!hay) {
    listados.remove(folder);
    return l.nombres;
  }
  l.dispositivo = st.st_dev;
  l.inodo = st.st_ino;
  l.cambio = st.st_ctim;
  l.confiable = ahora.tv_sec - st.st_ctim.tv_sec > kMargen;
  if (listados.size() >= kCarpetas && !listados.contains(folder)) listados.clear();
  listados.insert(folder, l);
  return l.nombres;
}

}  // namespace

QString findFileNoCase(const QString& folder, const QString& name) {
  QDir dir(folder);
  for (const QString& e : nombresDe(folder))
    if (e.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(e);
  return dir.filePath(name);
}

QString programFile(const QString& name) { return findFileNoCase(programFolder(), name); }
QString tempFile(const QString& name) { return findFileNoCase(tempFolder(), name); }

}  // namespace rt
