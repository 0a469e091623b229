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
  const int64_t capacidad = buffer_.size();
  if (necesario <= capacidad) return;
  const int64_t chunks = (necesario - capacidad + chunk_ - 1) / chunk_;
  const int64_t nueva = capacidad + chunks * chunk_;
  if (nueva > std::numeric_limits<int32_t>::max()) rt::raiseOverflow();
  buffer_.append(QString(static_cast<qsizetype>(nueva - capacidad), QLatin1Char(' ')));
}

void cStringBuilder::setTheString(const QString& sThis) {
  if (sThis.isEmpty()) {
    Clear();
    return;
  }
  crece(sThis.size());
  buffer_.replace(0, sThis.size(), sThis);
  length_ = static_cast<int32_t>(sThis.size());
}

void cStringBuilder::Clear() {
  buffer_.clear();
  length_ = 0;
}

void cStringBuilder::AppendNL(const QString& sThis) {
  Append(sThis);
  Append(QStringLiteral("\r\n"));
}

void cStringBuilder::Append(const QString& sThis) {
  if (sThis.isEmpty()) return;
  crece(static_cast<int64_t>(length_) + sThis.size());
  buffer_.replace(length_, sThis.size(), sThis);
  length_ += static_cast<int32_t>(sThis.size());
}

void cStringBuilder::Insert(int32_t iIndex, const QString& sThis) {
  if (iIndex < 0 || iIndex > length_) fueraDeRango();
  if (sThis.isEmpty()) return;
  crece(static_cast<int64_t>(length_) + sThis.size());
  const QString cola = buffer_.mid(iIndex, length_ - iIndex);
  buffer_.replace(iIndex, sThis.size(), sThis);
  buffer_.replace(iIndex + sThis.size(), cola.size(), cola);
  length_ += static_cast<int32_t>(sThis.size());
}

void cStringBuilder::Remove(int32_t iIndex, int32_t lLen) {
  if (iIndex < 0 || lLen < 0 || iIndex > length_ || static_cast<int64_t>(iIndex) + lLen > length_) fueraDeRango();
  const QString cola = buffer_.mid(iIndex + lLen, length_ - iIndex - lLen);
  buffer_.replace(iIndex, cola.size(), cola);
  length_ -= lLen;
}

int32_t cStringBuilder::Find(const QString& sToFind, int32_t lStartIndex, int compare) const {
  const QStringView texto = QStringView(buffer_).left(length_);
  const qsizetype desde = lStartIndex > 0 ? lStartIndex - 1 : 0;
  const qsizetype i = texto.indexOf(sToFind, desde, compare == 1 ? Qt::CaseInsensitive : Qt::CaseSensitive);
  return i < 0 ? 0 : static_cast<int32_t>(i + 1);
}

void cStringBuilder::HeapMinimize() {
  int64_t capacidad = buffer_.size();
  while (capacidad - length_ > chunk_) capacidad -= chunk_;
  if (capacidad < buffer_.size()) buffer_.truncate(static_cast<qsizetype>(capacidad));
}

}  // namespace common
