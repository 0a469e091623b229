#pragma once
// Whether an ASCII word stands in a long text in any case: every batch the program runs is
// asked for a few words before it runs, a save's some 300,000 characters among them.

#include <QChar>
#include <QString>
#include <QStringView>

namespace data {

// As texto.contains(palabra, Qt::CaseInsensitive) answers for a word whose characters no other
// character folds to. The candidates are the places of the word's character at `ancla` (the
// rarest one in the texts asked), in its two cases, found with Qt's vectorised search.
inline bool contieneSinCaso(QStringView texto, QLatin1StringView palabra, qsizetype ancla = 0) {
  const qsizetype n = palabra.size();
  if (n == 0) return true;
  const QChar c = QLatin1Char(palabra[ancla]);
  const QChar casos[2] = {c.toUpper(), c.toLower()};
  for (int k = 0; k < (casos[0] == casos[1] ? 1 : 2); ++k) {
    for (qsizetype p = texto.indexOf(casos[k], ancla); p >= 0; p = texto.indexOf(casos[k], p + 1)) {
      const qsizetype inicio = p - ancla;
      if (inicio + n > texto.size()) break;
      if (texto.mid(inicio, n).compare(palabra, Qt::CaseInsensitive) == 0) return true;
    }
  }
  return false;
}

}  // namespace data
