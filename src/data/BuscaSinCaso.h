#pragma once
// Where a word stands in a long text in any case: every batch the program runs is asked for a
// few words before it runs (a save's some 300,000 characters among them), and a save's entries
// are looked for among its statements.

#include <QChar>
#include <QString>
#include <QStringView>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#pragma GCC visibility push(default)
namespace data {

// The places where the word's character at `ancla` and the one after it (before it, at the
// word's end) stand, eight places at a time, when both are ASCII and no other character folds
// to them: an ASCII letter folds by its 0x20 bit alone, anything else is itself. Each place
// found is compared as Qt compares. -1 also when the pair does not qualify (`apta` false).
template <class Palabra>
qsizetype indiceSinCasoPar(QStringView texto, const Palabra& palabra, qsizetype ancla, bool& apta) {
  apta = false;
#if defined(__SSE2__)
  const qsizetype n = palabra.size();
  if (n < 2) return -1;
  const qsizetype d = ancla + 1 < n ? 1 : -1;  // where the second of the pair stands
  struct Letra {
    __m128i bit, valor;
  };
  const auto letra = [](char16_t c, Letra& l) {
    const char16_t baja = c >= u'A' && c <= u'Z' ? char16_t(c | 0x20) : c;
    if (baja >= 0x80 || baja == u'k' || baja == u's') return false;
    const bool esLetra = baja >= u'a' && baja <= u'z';
    l.bit = _mm_set1_epi16(short(esLetra ? 0x20 : 0));
    l.valor = _mm_set1_epi16(short(baja));
    return true;
  };
  Letra a, b;
  if (!letra(QChar(palabra[ancla]).unicode(), a) || !letra(QChar(palabra[ancla + d]).unicode(), b)) return -1;
  apta = true;
  const char16_t* t = texto.utf16();
  const qsizetype m = texto.size();
  // Places of the anchor from `desde` to `hasta` (exclusive): the whole word in the text.
  const qsizetype desde = ancla;
  const qsizetype hasta = m - (n - 1 - ancla);
  const auto compara = [&](qsizetype p) {
    return texto.mid(p - ancla, n).compare(palabra, Qt::CaseInsensitive) == 0;
  };
  qsizetype p = desde;
  for (; p + 8 <= hasta; p += 8) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + p));
    const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + p + d));
    const __m128i igual = _mm_and_si128(_mm_cmpeq_epi16(_mm_or_si128(x, a.bit), a.valor),
                                        _mm_cmpeq_epi16(_mm_or_si128(y, b.bit), b.valor));
    unsigned mascara = unsigned(_mm_movemask_epi8(igual));
    while (mascara) {
      const int k = __builtin_ctz(mascara) / 2;
      if (compara(p + k)) return p + k - ancla;
      mascara &= ~(3u << (2 * k));
    }
  }
  for (; p < hasta; ++p)
    if (compara(p)) return p - ancla;
  return -1;
#else
  (void)texto;
  (void)palabra;
  (void)ancla;
  return -1;
#endif
}

// As texto.indexOf(palabra, 0, Qt::CaseInsensitive) answers, for a word whose character at
// `ancla` no other character folds to (an ASCII letter but "k" and "s", or a sign): only the
// places of that character, in its two cases, found with Qt's vectorised search, are compared.
// Pick the rarest character of the word in the texts asked.
template <class Palabra>
qsizetype indiceSinCaso(QStringView texto, const Palabra& palabra, qsizetype ancla = 0) {
  const qsizetype n = palabra.size();
  if (n == 0) return 0;
  // A batch of a save's size holds a letter in many places, in its two cases: the anchor and
  // its neighbour are looked for together (a sign is found faster alone).
  const char16_t u = QChar(palabra[ancla]).unicode() | 0x20;
  if (texto.size() >= 4096 && u >= u'a' && u <= u'z') {
    bool apta = false;
    const qsizetype en = indiceSinCasoPar(texto, palabra, ancla, apta);
    if (apta) return en;
  }
  const QChar c(palabra[ancla]);
  const QChar alta = c.toUpper(), baja = c.toLower();
  qsizetype a = texto.indexOf(alta, ancla);
  qsizetype b = alta == baja ? -1 : texto.indexOf(baja, ancla);
  while (a >= 0 || b >= 0) {
    const bool deA = b < 0 || (a >= 0 && a < b);
    const qsizetype p = deA ? a : b;
    const qsizetype inicio = p - ancla;
    if (inicio + n > texto.size()) return -1;
    // The characters beside the anchor first, where only their own two cases fold to them.
    const auto puede = [&](qsizetype k) {
      if (k < 0 || k >= n) return true;
      const char16_t w = QChar(palabra[k]).unicode(), t = texto[inicio + k].unicode();
      if (w == t) return true;
      const char16_t l = w | 0x20;
      return l >= u'a' && l <= u'z' && l != u'k' && l != u's' ? (t | 0x20) == l : true;
    };
    if (puede(ancla - 1) && puede(ancla + 1) && texto.mid(inicio, n).compare(palabra, Qt::CaseInsensitive) == 0)
      return inicio;
    if (deA) a = texto.indexOf(alta, a + 1);
    else b = texto.indexOf(baja, b + 1);
  }
  return -1;
}

template <class Palabra>
bool contieneSinCaso(QStringView texto, const Palabra& palabra, qsizetype ancla = 0) {
  return indiceSinCaso(texto, palabra, ancla) >= 0;
}

}  // namespace data
#pragma GCC visibility pop
