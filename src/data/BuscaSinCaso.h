#pragma once
// Where a word stands in a long text in any case: every batch the program runs is asked for a
// few words before it runs (a save's some 300,000 characters among them), and a save's entries
// are looked for among its statements.

#include <QChar>
#include <QString>
#include <QStringView>

#pragma GCC visibility push(default)
namespace data {

// As texto.indexOf(palabra, 0, Qt::CaseInsensitive) answers, for a word whose character at
// `ancla` no other character folds to (an ASCII letter but "k" and "s", or a sign): only the
// places of that character, in its two cases, found with Qt's vectorised search, are compared.
// Pick the rarest character of the word in the texts asked.
template <class Palabra>
qsizetype indiceSinCaso(QStringView texto, const Palabra& palabra, qsizetype ancla = 0) {
  const qsizetype n = palabra.size();
  if (n == 0) return 0;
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
