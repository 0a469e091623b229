#pragma once
// Statements a run of work sends once for each of many keys (a file's lines: an article by its
// code or barcode, its list price, its deposit minimums, its unit equivalence). While a
// LecturasDeAntemano lives, the first reader statement of a shape that names one of its keys by
// "column = literal" is read for every key at once (IN lists of up to 500), and each key's
// answer is kept: the rows its own statement returns, or none for a key no row matched. Where the
// rows cannot be told apart so (a key of more than one row, keys alike but for case or accents, a
// row the server matched by case or accents) nothing is kept for them, and their readers send
// their own statements. Nothing is kept past the
// scope: the caller opens it only for work that writes none of the tables read.

#include <QString>
#include <QStringList>

namespace db {
class Recordset;
}

namespace data {

class LecturasDeAntemano {
 public:
  // `claves`: the keys as stored (a code fitted to its width); they reach SQL only as literals.
  explicit LecturasDeAntemano(const QStringList& claves);
  ~LecturasDeAntemano();
  LecturasDeAntemano(const LecturasDeAntemano&) = delete;
  LecturasDeAntemano& operator=(const LecturasDeAntemano&) = delete;

  // More keys for the open scope (codes found by another one's lookup): each shape already read
  // is read again for the added keys alone, at its next statement that names one of them.
  static void agrega(const QStringList& claves);

  // For the readers: `sentencia` is the text the reader would open read-only on the main
  // connection. True when its answer is held: `rs` is then open on those rows, read-only.
  static bool abre(const QString& sentencia, db::Recordset& rs);

  struct Memoria;

 private:
  bool activa_ = false;
};

}  // namespace data
