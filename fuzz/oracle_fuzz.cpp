// The Oracle conversion of server texts on any text: no crash and no hang; a text it refuses is
// refused with its error; what it gives back keeps every comment and every quoted text of the
// text as written (dates and empty texts compared after WHERE aside: those rules rewrite them on
// purpose), and holds no quoted text more often than the text did (no text made out of marks),
// besides the date pictures and TO_DATE arguments the rules write; every quoted name comes out
// as written (a bracketed one in double quotes).
#include "FuzzSupport.h"
#include "data/DB_Dll.h"
#include "platform/runtime/RuntimeError.h"

#include <QMap>

namespace {

struct Partes {
  QMap<QString, int> textos;       // quoted texts, quotes included
  QMap<QString, int> comentarios;  // comments as written
  QMap<QString, int> generados;    // quoted texts right after "TO_DATE(" or the rules' pictures
  QMap<QString, int> nombres;      // quoted names, as Oracle writes them ("x"; [x] as "x")
};

// An independent scan of the quoting and comments of the server dialect: '...' ('' inside),
// N'...', "..." and [...] names, -- to the end of the line, nested /* */. False when something is
// left open.
bool escanea(const QString& t, Partes& p) {
  for (qsizetype i = 0; i < t.size();) {
    const QChar c = t[i];
    if (c == u'-' && i + 1 < t.size() && t[i + 1] == u'-') {
      qsizetype j = i + 2;
      while (j < t.size() && t[j] != u'\r' && t[j] != u'\n') ++j;
      ++p.comentarios[t.mid(i, j - i)];
      i = j;
      continue;
    }
    if (c == u'/' && i + 1 < t.size() && t[i + 1] == u'*') {
      int nivel = 1;
      qsizetype j = i + 2;
      while (j < t.size() && nivel > 0) {
        if (t[j] == u'/' && j + 1 < t.size() && t[j + 1] == u'*') { ++nivel; j += 2; }
        else if (t[j] == u'*' && j + 1 < t.size() && t[j + 1] == u'/') { --nivel; j += 2; }
        else ++j;
      }
      if (nivel > 0) return false;
      ++p.comentarios[t.mid(i, j - i)];
      i = j;
      continue;
    }
    if (c == u'"' || c == u'[') {
      const QChar cierre = c == u'"' ? QChar(u'"') : QChar(u']');
      qsizetype j = i + 1;
      for (;; ++j) {
        if (j >= t.size()) return false;
        if (t[j] == cierre) {
          if (j + 1 < t.size() && t[j + 1] == cierre) { ++j; continue; }
          break;
        }
      }
      QString nombre = t.mid(i, j + 1 - i);
      if (c == u'[') {
        QString dentro = nombre.mid(1, nombre.size() - 2);
        dentro.replace(QStringLiteral("]]"), QStringLiteral("]")).replace(u'"', QStringLiteral("\"\""));
        nombre = QLatin1Char('"') + dentro + QLatin1Char('"');
      }
      ++p.nombres[nombre];
      i = j + 1;
      continue;
    }
    if (c == u'\'') {
      qsizetype j = i + 1;
      for (;; ++j) {
        if (j >= t.size()) return false;
        if (t[j] == u'\'') {
          if (j + 1 < t.size() && t[j + 1] == u'\'') { ++j; continue; }
          break;
        }
      }
      qsizetype desde = i;
      if (i > 0 && (t[i - 1] == u'N' || t[i - 1] == u'n')) desde = i - 1;
      const QString texto = t.mid(desde, j + 1 - desde);
      const bool trasToDate = t.left(desde).endsWith(QLatin1String("TO_DATE("));
      const bool dibujo = texto == QLatin1String("'DD/MM/YYYY'") || texto == QLatin1String("'DD/MM/YYYY HH24:MI:SS'");
      ++(trasToDate || dibujo ? p.generados : p.textos)[texto];
      i = j + 1;
      continue;
    }
    ++i;
  }
  return true;
}

// Texts the rules rewrite on purpose: date-shaped ones (they begin with a digit) and the empty one.
bool reescribible(const QString& texto) {
  if (texto == QLatin1String("''")) return true;
  // The national prefix is a letter the server reads in either case (and a word's last n or N
  // before a quote reads as one to the scan).
  const bool nacional = texto.startsWith(u'N') || texto.startsWith(u'n');
  for (QChar c : texto.mid(nacional ? 2 : 1))
    if (!c.isSpace()) return c.isDigit();
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  QString salida;
  try {
    salida = data::DB_Dll::ConvierteOracle(texto);
  } catch (const rt::RuntimeError& e) {
    FUZZ_CHECK(e.number() == rt::kErrInvalidProcedureCall, QStringLiteral("unexpected error: ") + e.description());
    return 0;
  }
  Partes antes, despues;
  if (!escanea(texto, antes)) return 0;
  FUZZ_CHECK(escanea(salida, despues), QStringLiteral("converted text does not scan: ") + fuzz::shown(salida));
  const QString caso = fuzz::shown(texto) + QStringLiteral("\n-> ") + fuzz::shown(salida);
  for (auto it = antes.comentarios.cbegin(); it != antes.comentarios.cend(); ++it)
    FUZZ_CHECK(despues.comentarios.value(it.key()) >= it.value(),
               QStringLiteral("comment ") + fuzz::shown(it.key()) + QStringLiteral(" changed in\n") + caso);
  for (auto it = antes.textos.cbegin(); it != antes.textos.cend(); ++it) {
    if (reescribible(it.key())) continue;
    FUZZ_CHECK(despues.textos.value(it.key()) >= it.value(),
               QStringLiteral("text ") + fuzz::shown(it.key()) + QStringLiteral(" lost in\n") + caso);
  }
  for (auto it = antes.nombres.cbegin(); it != antes.nombres.cend(); ++it)
    FUZZ_CHECK(despues.nombres.value(it.key()) >= it.value(),
               QStringLiteral("name ") + fuzz::shown(it.key()) + QStringLiteral(" changed in\n") + caso);
  for (auto it = despues.textos.cbegin(); it != despues.textos.cend(); ++it)
    FUZZ_CHECK(it.value() <= antes.textos.value(it.key()) + antes.generados.value(it.key()),
               QStringLiteral("text ") + fuzz::shown(it.key()) + QStringLiteral(" made in\n") + caso);
  return 0;
}
