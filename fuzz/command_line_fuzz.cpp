// The start-up's command-line reading on any text: no crash; every item read holds no "=" and
// no blanks at its ends; and once the secrets are written over (in the text and in the
// process's arguments, given here as the input's NUL-separated parts) no "@Password" item
// shows anything of its value, while every argument keeps its length.
#include "FuzzSupport.h"
#include "data/Startup.h"
#include "data/StartupArgumentos.h"

using namespace data;

namespace {

const QLatin1String kClave("@Password");

// Every "@Password" of the text: between its name and the next ";" only "=", blanks and "x".
void checkHidden(const QString& hidden, const QString& what) {
  for (qsizetype pos = hidden.indexOf(kClave, 0, Qt::CaseInsensitive); pos >= 0;
       pos = hidden.indexOf(kClave, pos + 1, Qt::CaseInsensitive)) {
    for (qsizetype i = pos + kClave.size(); i < hidden.size() && hidden[i] != QLatin1Char(';'); ++i) {
      const QChar c = hidden[i];
      FUZZ_CHECK(c == QLatin1Char('x') || c == QLatin1Char('=') || c == QLatin1Char(' ') || c == QLatin1Char('\t'),
                 what + QStringLiteral(" still shows ") + fuzz::shown(hidden));
    }
  }
}

void checkItem(const ItemLinea& it, const QString& line) {
  if (!it.presente()) return;
  FUZZ_CHECK(!it.valor.contains(QLatin1Char('=')), fuzz::shown(it.valor) + QStringLiteral(" from ") + fuzz::shown(line));
  FUZZ_CHECK(it.valor == it.valor.trimmed(), fuzz::shown(it.valor) + QStringLiteral(" from ") + fuzz::shown(line));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  const fuzz::Parts in(data, size);
  QList<QByteArray> args;
  QString line;
  for (int i = 0; i < in.count(); ++i) {
    args << in.bytes(i);
    line += (i ? QStringLiteral(" ") : QString()) + QString::fromLocal8Bit(in.bytes(i));
  }
  const ParametrosLinea p = LeeParametrosLinea(line);
  for (const ItemLinea* it : {&p.ParametroAdicional, &p.Servidor, &p.DbName, &p.Usuario, &p.Password, &p.UsuarioLogeado, &p.Caja})
    checkItem(*it, line);
  p.operador();
  p.servidor();

  const QString hidden = OcultaSecretosLinea(line);
  FUZZ_CHECK(hidden.size() == line.size(), fuzz::shown(line));
  checkHidden(hidden, QStringLiteral("the text"));

  const QList<QByteArray> wiped = OcultaSecretosArgumentos(args);
  FUZZ_CHECK(wiped.size() == args.size(), fuzz::shown(line));
  QString wipedLine;
  for (qsizetype i = 0; i < wiped.size(); ++i) {
    FUZZ_CHECK(wiped[i].size() == args[i].size(), QStringLiteral("argument length changed: ") + fuzz::shown(line));
    wipedLine += (i ? QStringLiteral(" ") : QString()) + QString::fromLocal8Bit(wiped[i]);
  }
  checkHidden(wipedLine, QStringLiteral("the arguments"));
  return 0;
}
