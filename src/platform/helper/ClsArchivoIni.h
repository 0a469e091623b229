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
  // section at the end of the file). Returns false when the file cannot be written.
  bool GrabaIni(const QString& archivo, const QString& seccion, const QString& clave, const QString& valor) const;

  // Where a file name given to LeeIni / GrabaIni is read and written.
  static QString RutaArchivo(const QString& archivo);
};

// The shared instance.
ClsArchivoIni& archivoIni();

}  // namespace helper
