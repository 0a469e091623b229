// The INI reader and writer on any file and any section, key and value: a value written reads
// back exactly; writing one key changes what no other section and key read; a write the file
// cannot hold (a line break, a character outside Windows-1252, a key that would read as a
// comment or a section) is refused and leaves the file as it was, and anything else is written.
#include "FuzzSupport.h"
#include "platform/helper/ClsArchivoIni.h"
#include "platform/runtime/CodePage.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace {

const QString kAbsent = QStringLiteral("\x01absent\x01");

bool sameName(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

bool cp1252(const QString& s) {
  for (QChar c : s) {
    bool ok = false;
    rt::charToCp1252(c, &ok);
    if (!ok) return false;
  }
  return true;
}

bool breaksLine(const QString& s) { return s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n')); }

// What a file of this format can hold.
bool writable(const QString& section, const QString& key, const QString& value) {
  const QString k = key.trimmed();
  if (breaksLine(section) || breaksLine(key) || breaksLine(value)) return false;
  if (!cp1252(section) || !cp1252(key) || !cp1252(value)) return false;
  if (section.contains(QLatin1Char(']'))) return false;
  if (k.isEmpty() || k.contains(QLatin1Char('=')) || k.startsWith(QLatin1Char(';')) || k.startsWith(QLatin1Char('[')))
    return false;
  return true;
}

QByteArray contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1024) return 0;
  static QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("prueba.ini"));
  const fuzz::Parts in(data, size);
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) fuzz::fail("cannot write the test file", path);
    f.write(in.bytes(0));
  }
  const QString section = in.text(1), key = in.text(2), value = in.text(3);
  const helper::ClsArchivoIni ini;

  // Every section and key the file names, and what each reads before the write.
  QStringList sections, keys;
  QString text = rt::fromCp1252(in.bytes(0));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    const QString t = line.trimmed();
    if (t.startsWith(QLatin1Char('[')) && t.contains(QLatin1Char(']')))
      sections << t.mid(1, t.indexOf(QLatin1Char(']')) - 1);
    else if (t.indexOf(QLatin1Char('=')) > 0)
      keys << t.left(t.indexOf(QLatin1Char('=')));
  }
  sections << section;
  keys << key;
  struct Read {
    QString section, key, value;
  };
  QList<Read> before;
  for (const QString& s : sections)
    for (const QString& k : keys)
      if (!(sameName(s, section) && sameName(k, key))) before.append({s, k, ini.LeeIni(path, s, k, kAbsent)});

  const QByteArray fileBefore = contents(path);
  const bool ok = ini.GrabaIni(path, section, key, value);
  const QString what = fuzz::shown(section) + QLatin1Char(' ') + fuzz::shown(key) + QLatin1Char(' ') + fuzz::shown(value);
  if (!ok) {
    FUZZ_CHECK(!writable(section, key, value), QStringLiteral("write refused: ") + what);
    FUZZ_CHECK(contents(path) == fileBefore, QStringLiteral("a refused write changed the file: ") + what);
    return 0;
  }
  FUZZ_CHECK(writable(section, key, value), QStringLiteral("write accepted: ") + what);
  const QString back = ini.LeeIni(path, section, key, kAbsent);
  FUZZ_CHECK(back == value, QStringLiteral("read back ") + fuzz::shown(back) + QStringLiteral(" after writing ") + what);
  for (const Read& r : before) {
    const QString now = ini.LeeIni(path, r.section, r.key, kAbsent);
    FUZZ_CHECK(now == r.value, QStringLiteral("writing ") + what + QStringLiteral(" changed ") + fuzz::shown(r.section) +
                                   QLatin1Char(' ') + fuzz::shown(r.key) + QStringLiteral(" from ") + fuzz::shown(r.value) +
                                   QStringLiteral(" to ") + fuzz::shown(now));
  }
  return 0;
}
