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
  // Sixteen places at a time, narrowed to bytes: a character above 0xFF becomes 0 or 0xFF,
  // neither an ASCII letter's nor a sign's; the anchor's places come out in byte order.
  const __m128i a8 = _mm_packus_epi16(a.valor, a.valor), b8 = _mm_packus_epi16(b.valor, b.valor);
  const __m128i abit8 = _mm_packus_epi16(a.bit, a.bit), bbit8 = _mm_packus_epi16(b.bit, b.bit);
  for (; p + 16 <= hasta; p += 16) {
    const __m128i* px = reinterpret_cast<const __m128i*>(t + p);
    const __m128i* py = reinterpret_cast<const __m128i*>(t + p + d);
    const __m128i x = _mm_packus_epi16(_mm_loadu_si128(px), _mm_loadu_si128(px + 1));
    const __m128i y = _mm_packus_epi16(_mm_loadu_si128(py), _mm_loadu_si128(py + 1));
    const __m128i igual = _mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(x, abit8), a8),
                                        _mm_cmpeq_epi8(_mm_or_si128(y, bbit8), b8));
    unsigned mascara = unsigned(_mm_movemask_epi8(igual));
    while (mascara) {
      const int k = __builtin_ctz(mascara);
      if (compara(p + k)) return p + k - ancla;
      mascara &= mascara - 1;
    }
  }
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

// Where an ASCII sign (no case) stands in a long text from `desde`, thirty-two places at a time
// narrowed to bytes (a character above 0xFF becomes 0 or 0xFF, never the sign).
inline qsizetype indiceDeSigno(QStringView texto, char16_t signo, qsizetype desde) {
  const char16_t* t = texto.utf16();
  const qsizetype m = texto.size();
  qsizetype p = desde;
#if defined(__SSE2__)
  const __m128i s8 = _mm_set1_epi8(char(signo));
  for (; p + 32 <= m; p += 32) {
    const __m128i* q = reinterpret_cast<const __m128i*>(t + p);
    const __m128i x0 = _mm_packus_epi16(_mm_loadu_si128(q), _mm_loadu_si128(q + 1));
    const __m128i x1 = _mm_packus_epi16(_mm_loadu_si128(q + 2), _mm_loadu_si128(q + 3));
    const unsigned m0 = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(x0, s8)));
    const unsigned m1 = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(x1, s8)));
    if (m0 | m1) return p + (m0 ? __builtin_ctz(m0) : 16 + __builtin_ctz(m1));
  }
#endif
  for (; p < m; ++p)
    if (t[p] == signo) return p;
  return -1;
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
  // A sign, its one case: the batch's "@" of the administrator's mark.
  const bool signo = texto.size() >= 4096 && alta == baja && c.unicode() > 0 && c.unicode() < 0x80;
  const auto busca = [&](QChar x, qsizetype desde) {
    return signo ? indiceDeSigno(texto, x.unicode(), desde) : texto.indexOf(x, desde);
  };
  qsizetype a = busca(alta, ancla);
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
    if (deA) a = busca(alta, a + 1);
    else b = texto.indexOf(baja, b + 1);
  }
  return -1;
}

template <class Palabra>
bool contieneSinCaso(QStringView texto, const Palabra& palabra, qsizetype ancla = 0) {
  return indiceSinCaso(texto, palabra, ancla) >= 0;
}

}  // namespace data
