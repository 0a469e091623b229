#pragma once
// A remote folder's listing: cDirItem records (the file-attribute flags, local times, the low
// 32 bits of the size and the name) in insertion order, keyed by name without regard to case.
// FileTimeAFecha turns a Windows file time into a local date.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <cstdint>

namespace sending {

struct cDirItem {
  bool ReadOnly = false, Hidden = false, System = false, Directory = false, Archive = false, Normal = false,
       Temporary = false, Compressed = false, Offline = false;
  QDateTime CreationTime, LastAccessTime, LastWriteTime;
  int32_t FileSize = 0;
  QString Filename;
};

class cDirList {
 public:
  // Builds the record from the Windows attribute bits (0x1 read-only ... 0x1000 offline).
  void Add(int32_t lAttrib, const QDateTime& dtCreationTime, const QDateTime& dtLastAccessTime, const QDateTime& dtLastWriteTime,
           int32_t lFileSize, const QString& sFilename);
  void Clear() { items_.clear(); }
  // A 1-based position or a name (any case); one that is not in the list raises 9.
  const cDirItem& Item(const QVariant& indice) const;
  int Count() const { return int(items_.size()); }
  QList<cDirItem>::const_iterator begin() const { return items_.cbegin(); }
  QList<cDirItem>::const_iterator end() const { return items_.cend(); }

 private:
  QList<cDirItem> items_;
};

// The attribute bits of a listing entry.
inline constexpr int32_t kAtributoCarpeta = 0x10;
inline constexpr int32_t kAtributoArchivo = 0x20;

// A Windows file time (100-ns intervals since 1601-01-01 UTC) as a local date.
QDateTime FileTimeAFecha(int64_t fileTime);
// The file time of a date.
int64_t FechaAFileTime(const QDateTime& fecha);

}  // namespace sending
