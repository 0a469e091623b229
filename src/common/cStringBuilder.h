#pragma once
// A growable text buffer: its capacity grows in whole chunks (8192 characters at first) and each
// piece is copied after the text. The capacity is the count the old class reserved; the memory
// behind it is the text's own (grown geometrically, never filled with blanks), so a builder per
// short string costs no chunk of memory. Misuse raises the runtime's errors:
// 9 for an index or count outside the text, 6 for a chunk size too large; the buffer is then
// unchanged.

#include <QString>

#include <cstdint>

namespace common {

class cStringBuilder {
 public:
  static constexpr int32_t kChunkInicial = 8192;

  int32_t Length() const { return length_; }
  int32_t Capacity() const { return capacity_; }
  int32_t ChunkSize() const { return chunk_; }
  // A chunk below 1 is refused as an overflow too.
  void setChunkSize(int64_t iChunkSize);
  QString toString() const { return buffer_; }
  void setTheString(const QString& sThis);
  void Clear();
  void AppendNL(const QString& sThis);
  void Append(const QString& sThis);
  void AppendByVal(QString sThis) { Append(sThis); }
  void Insert(int32_t iIndex, const QString& sThis);
  void InsertByVal(int32_t iIndex, QString sThis) { Insert(iIndex, sThis); }
  void Remove(int32_t iIndex, int32_t lLen);
  // 1-based position of sToFind at or after lStartIndex (compare 0 exact, 1 ignoring case), 0
  // when it is not wholly within the text.
  int32_t Find(const QString& sToFind, int32_t lStartIndex = 0, int compare = 0) const;
  void HeapMinimize();

 private:
  void crece(int64_t necesario);

  QString buffer_;  // exactly the text
  int32_t length_ = 0;
  int32_t capacity_ = 0;
  int32_t chunk_ = kChunkInicial;
};

}  // namespace common
