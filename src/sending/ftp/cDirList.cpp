/*
 * Turns Windows attribute bits into named flags kept with each entry's dates, size and name, finds
 * an entry by position or by name, and converts dates to and from Windows file times.
 */
#include "sending/ftp/cDirList.h"

#include "platform/runtime/RuntimeError.h"

namespace sending {

namespace {
constexpr int64_t kDesde1601 = 116444736000000000LL;  // 1970-01-01 as a file time
}

void cDirList::Add(int32_t a, const QDateTime& creacion, const QDateTime& acceso, const QDateTime& escritura, int32_t tamano,
                   const QString& nombre) {
  cDirItem i;
  i.ReadOnly = a & 0x1;
  i.Hidden = a & 0x2;
  i.System = a & 0x4;
  i.Directory = a & 0x10;
  i.Archive = a & 0x20;
  i.Normal = a & 0x80;
  i.Temporary = a & 0x100;
  i.Compressed = a & 0x800;
  i.Offline = a & 0x1000;
  i.CreationTime = creacion;
  i.LastAccessTime = acceso;
  i.LastWriteTime = escritura;
  i.FileSize = tamano;
  i.Filename = nombre;
  items_ << i;
}

const cDirItem& cDirList::Item(const QVariant& indice) const {
  if (indice.typeId() == QMetaType::QString) {
    for (const cDirItem& i : items_)
      if (i.Filename.compare(indice.toString(), Qt::CaseInsensitive) == 0) return i;
  } else {
    // Positions start at 1, so 1 reads items_[0]; a value that does not convert gives 0 and ends
    // in error 9.
    const int n = indice.toInt();
    if (n >= 1 && n <= items_.size()) return items_[n - 1];
  }
  throw rt::RuntimeError(9, QStringLiteral("El elemento no está en el listado"), QStringLiteral("cDirList"));
}

QDateTime FileTimeAFecha(int64_t fileTime) {
  // 10000 units make a millisecond: 116444736010000000 gives 1000, one second into 1970.
  const int64_t ms = (fileTime - kDesde1601) / 10000;
  return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toLocalTime();
}

int64_t FechaAFileTime(const QDateTime& fecha) {
  return fecha.isValid() ? fecha.toMSecsSinceEpoch() * 10000 + kDesde1601 : 0;
}

}  // namespace sending
