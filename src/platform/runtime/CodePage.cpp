#include "platform/runtime/CodePage.h"

namespace rt {

namespace {

// 0x80..0x9F; the unassigned bytes keep their own number.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

QChar cp1252ToChar(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return QChar(kHigh[byte - 0x80]);
  return QChar(static_cast<char16_t>(byte));
}

unsigned char charToCp1252(QChar ch, bool* ok) {
  const char16_t u = ch.unicode();
  if (ok) *ok = true;
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<unsigned char>(u);
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == u) return static_cast<unsigned char>(0x80 + i);
  if (ok) *ok = false;
  return '?';
}

QString fromCp1252(const char* data, qsizetype size) {
  QString out(size, Qt::Uninitialized);
  QChar* p = out.data();
  for (qsizetype i = 0; i < size; ++i) p[i] = cp1252ToChar(static_cast<unsigned char>(data[i]));
  return out;
}

QString fromCp1252(const QByteArray& bytes) { return fromCp1252(bytes.constData(), bytes.size()); }

QByteArray toCp1252(const QString& text) {
  QByteArray out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar ch = text.at(i);
    // A pair of surrogates is one character outside the code page: one "?".
    if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ++i;
    out.append(static_cast<char>(charToCp1252(ch)));
  }
  return out;
}

}  // namespace rt
