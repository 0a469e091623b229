#pragma once
// The helper library's INI access, as the Windows profile functions read and write these files:
// sections and keys without regard to case, blanks around keys and values ignored, a value
// between matching quotes read without them, lines beginning with ";" are comments. Files are
// Windows-1252 with CR LF lines (they are shared with the family's Windows programs). A file
// named without a folder ("KQ000pr.INI") lives in the program folder, found without regard to
// case.

#include <QString>

namespace helper {

class ClsArchivoIni {
 public:
  // The key's value, or `defecto` when the file, the section or the key is missing.
  QString LeeIni(const QString& archivo, const QString& seccion, const QString& clave,
                 const QString& defecto = QString()) const;
  // Writes the key (replacing its value, adding it at the end of its section, or adding the
  // section at the end of the file), so that LeeIni gives the value back exactly: a value with
  // blanks at either end, or within quotes of its own, is written between double quotes.
  // Returns false, the file untouched, when the file cannot be written or cannot hold the entry
  // (see Grabable): a line break in a value would add lines of its own to the file.
  bool GrabaIni(const QString& archivo, const QString& seccion, const QString& clave, const QString& valor) const;
  // Whether a file of this format holds the entry as given: no line break (CR or LF) anywhere,
  // only characters of Windows-1252, no "]" in the section, and a key that is not blank, holds
  // no "=" and does not begin with ";" (a comment) or "[" (a section).
  static bool Grabable(const QString& seccion, const QString& clave, const QString& valor);

  // Where a file name given to LeeIni / GrabaIni is read and written.
  static QString RutaArchivo(const QString& archivo);
};

// The shared instance.
ClsArchivoIni& archivoIni();

}  // namespace helper
