#include "common/cStringBuilder.h"

#include "platform/runtime/RuntimeError.h"

#include <limits>

namespace common {

namespace {

[[noreturn]] void fueraDeRango() { throw rt::RuntimeError(9, QStringLiteral("El subindice esta fuera del intervalo")); }

}  // namespace

void cStringBuilder::setChunkSize(int64_t iChunkSize) {
  // The step is kept in bytes of two-byte characters by the old class.
  if (iChunkSize < 1 || iChunkSize * 2 > std::numeric_limits<int32_t>::max()) rt::raiseOverflow();
  chunk_ = static_cast<int32_t>(iChunkSize);
}

void cStringBuilder::crece(int64_t necesario) {
  const int64_t capacidad = capacity_;
  if (necesario <= capacidad) return;
  const int64_t chunks = (necesario - capacidad + chunk_ - 1) / chunk_;
  const int64_t nueva = capacidad + chunks * chunk_;
  if (nueva > std::numeric_limits<int32_t>::max()) rt::raiseOverflow();
  capacity_ = static_cast<int32_t>(nueva);
}

void cStringBuilder::setTheString(const QString& sThis) {
  if (sThis.isEmpty()) {
    Clear();
    return;
  }
  crece(sThis.size());
  buffer_ = sThis;
  length_ = static_cast<int32_t>(sThis.size());
}

void cStringBuilder::Clear() {
  buffer_.clear();
  length_ = 0;
  capacity_ = 0;
}

void cStringBuilder::AppendNL(const QString& sThis) {
  Append(sThis);
  Append(QStringLiteral("\r\n"));
}

void cStringBuilder::Append(const QString& sThis) {
  if (sThis.isEmpty()) return;
  crece(static_cast<int64_t>(length_) + sThis.size());
  buffer_.append(sThis);
  length_ += static_cast<int32_t>(sThis.size());
}

void cStringBuilder::Insert(int32_t iIndex, const QString& sThis) {
  if (iIndex < 0 || iIndex > length_) fueraDeRango();
  if (sThis.isEmpty()) return;
  crece(static_cast<int64_t>(length_) + sThis.size());
  buffer_.insert(iIndex, sThis);
  length_ += static_cast<int32_t>(sThis.size());
}

void cStringBuilder::Remove(int32_t iIndex, int32_t lLen) {
  if (iIndex < 0 || lLen < 0 || iIndex > length_ || static_cast<int64_t>(iIndex) + lLen > length_) fueraDeRango();
  buffer_.remove(iIndex, lLen);
  length_ -= lLen;
}

int32_t cStringBuilder::Find(const QString& sToFind, int32_t lStartIndex, int compare) const {
  const QStringView texto(buffer_);
  const qsizetype desde = lStartIndex > 0 ? lStartIndex - 1 : 0;
  const qsizetype i = texto.indexOf(sToFind, desde, compare == 1 ? Qt::CaseInsensitive : Qt::CaseSensitive);
  return i < 0 ? 0 : static_cast<int32_t>(i + 1);
}

void cStringBuilder::HeapMinimize() {
  while (capacity_ - length_ > chunk_) capacity_ -= chunk_;
  buffer_.squeeze();
}

}  // namespace common
