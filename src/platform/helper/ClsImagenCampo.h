#pragma once
// The helper library's binary fields: a picture (or any file) kept in a column of a row, to and
// from a file.

#include "platform/db/Recordset.h"
#include "platform/runtime/Value.h"

#include <QString>

namespace helper {

class ClsImagenCampo {
 public:
  // Writes the field's bytes into the file, whole or not at all (a text field as its UTF-8
  // text). A Null or empty field writes an empty file. False when the file cannot be written.
  bool GuardaCampoEnArchivo(const rt::Value& campo, const QString& archivo) const;
  bool GuardaCampoEnArchivo(const db::Field& campo, const QString& archivo) const {
    return GuardaCampoEnArchivo(campo.Value(), archivo);
  }
  // Fills the field of the current row with the file's bytes; the caller then updates the row.
  // False, the field untouched, when the file cannot be read.
  bool CargaArchivoEnCampo(db::Field campo, const QString& archivo) const;
};

// The shared instance, created on first use.
ClsImagenCampo& imagenCampo();

}  // namespace helper
