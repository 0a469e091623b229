#pragma once
// What the fuzz targets share: the input cut into parts, and a check that stops the run with the
// input's parts on the standard error (libFuzzer then keeps the input as a crash file; the replay
// driver names the corpus file).

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

// The input's parts, separated by NUL bytes; missing parts read empty.
class Parts {
 public:
  Parts(const uint8_t* data, size_t size)
      : parts_(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)).split('\0')) {}
  QByteArray bytes(int i) const { return i < parts_.size() ? parts_[i] : QByteArray(); }
  QString text(int i) const { return QString::fromUtf8(bytes(i)); }
  int count() const { return static_cast<int>(parts_.size()); }

 private:
  QList<QByteArray> parts_;
};

[[noreturn]] inline void fail(const char* what, const QString& detail) {
  std::fprintf(stderr, "fuzz check failed: %s\n%s\n", what, detail.toUtf8().constData());
  std::fflush(stderr);
  std::abort();
}

// A readable form of a text for the failure message: control characters as \xNN.
inline QString shown(const QString& s) {
  QString out;
  for (QChar c : s) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7f)
      out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    else
      out += c;
  }
  return QLatin1Char('[') + out + QLatin1Char(']');
}

}  // namespace fuzz

#define FUZZ_CHECK(cond, detail) \
  do {                           \
    if (!(cond)) ::fuzz::fail(#cond, (detail)); \
  } while (0)
