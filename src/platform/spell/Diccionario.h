#pragma once
// Spelling over Hunspell dictionaries (a .aff and a .dic of one language). A dictionary is
// looked up by language in a list of folders; an absent one gives nullptr, never an error.

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace spell {

// The folders searched: the entries of $DICPATH (separated by ':'), then the system's
// /usr/share/hunspell and /usr/share/myspell.
QStringList carpetasPredeterminadas();
// Argentine Spanish first, then the other Spanish dictionaries.
QStringList idiomasPredeterminados();

class Diccionario {
 public:
  // Opens `aff` and `dic`; abierto() tells whether both could be read.
  Diccionario(const QString& aff, const QString& dic);
  ~Diccionario();
  Diccionario(const Diccionario&) = delete;
  Diccionario& operator=(const Diccionario&) = delete;

  // The first language of `idiomas` (in order) that has both files in one of `carpetas`; then
  // any "es_*" there. Loaded once per file and kept: the system's dictionary takes a while to
  // read. nullptr when none is found or it cannot be read.
  static std::shared_ptr<Diccionario> busca(const QStringList& carpetas,
                                            const QStringList& idiomas = idiomasPredeterminados());

  bool abierto() const;
  QString archivo() const { return aff_; }
  bool correcta(const QString& palabra) const;
  QStringList sugerencias(const QString& palabra) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
  QString aff_;
};

// A word of a text: where it starts and how long it is.
struct Palabra {
  int inicio = 0;
  int largo = 0;
};

// The words of `texto` worth checking, in order: runs of letters (an apostrophe between two
// letters kept inside); runs next to a digit (codes such as "A4") and words all in capitals
// (acronyms, brands) are left out.
std::vector<Palabra> palabras(const QString& texto);

}  // namespace spell
