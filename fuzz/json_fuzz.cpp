// The tolerant JSON reader (AnalizaJSON) on any text: it ends, whatever the nesting, and never
// raises. And a member written as standard JSON from the input's key and text reads back as
// written: the key without its blanks (the reader drops them, escaped or not), the text whole,
// whatever quotes, colons or escapes either holds.
#include "FuzzSupport.h"
#include "common/JSON.h"

namespace {

// The text as a double-quoted JSON string.
QString cadena(const QString& t) {
  QString r = QStringLiteral("\"");
  for (QChar c : t) {
    if (c == QLatin1Char('"') || c == QLatin1Char('\\')) r += QLatin1Char('\\') + QString(c);
    else if (c.unicode() < 0x20) r += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    else r += c;
  }
  return r + QLatin1Char('"');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  const fuzz::Parts p(data, size);
  (void)common::AnalizaJSON(p.text(0));

  if (p.count() < 3) return 0;
  const QString clave = p.text(1), valor = p.text(2);
  QString esperada = clave;
  for (const char* blanco : {" ", "\t", "\r", "\n"}) esperada.remove(QLatin1String(blanco));
  const auto lee = [&](const QString& texto) {
    const common::JsonValor d = common::AnalizaJSON(texto);
    FUZZ_CHECK(d.Keys() == QStringList{esperada} && common::ObtieneErroresJSON().isEmpty(),
               QStringLiteral("the member was not read as written: ") + fuzz::shown(texto) + QStringLiteral(" keys ") +
                   fuzz::shown(d.Keys().join(QLatin1Char('|'))) + QStringLiteral(" errors ") +
                   fuzz::shown(common::ObtieneErroresJSON()));
    FUZZ_CHECK(d.Item(esperada).aTexto() == valor,
               QStringLiteral("the text changed: ") + fuzz::shown(valor) + QStringLiteral(" / ") +
                   fuzz::shown(d.Item(esperada).aTexto()));
  };
  // The key as standard JSON writes it: its escapes decode as a text's do.
  lee(QStringLiteral("{") + cadena(clave) + QStringLiteral(":") + cadena(valor) + QStringLiteral("}"));
  // The key as written, inside the quote it does not hold, when it holds no backslash.
  const bool dobles = !clave.contains(QLatin1Char('"')), simples = !clave.contains(QLatin1Char('\''));
  if (clave.contains(QLatin1Char('\\')) || (!dobles && !simples)) return 0;
  const QChar q = dobles ? QLatin1Char('"') : QLatin1Char('\'');
  lee(QStringLiteral("{") + q + clave + q + QStringLiteral(":") + cadena(valor) + QStringLiteral("}"));
  return 0;
}
