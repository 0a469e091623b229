/*
 * Copies a field's bytes into a file, or a file's bytes into a field, and reports failure as
 * false.
 */
#include "platform/helper/ClsImagenCampo.h"

#include <QFile>
#include <QSaveFile>

namespace helper {

bool ClsImagenCampo::GuardaCampoEnArchivo(const rt::Value& campo, const QString& archivo) const {
  QByteArray bytes;
  if (campo.kind() == rt::Value::Kind::Bytes) bytes = campo.bytesValue();
  else if (campo.isText()) bytes = campo.textValue().toUtf8();
  else if (!campo.isNull() && !campo.isEmpty()) return false;  // a number or a date is no picture
  // QSaveFile writes to a temporary file and replaces the target only at commit, so a failed write
  // leaves an earlier file as it was.
  QSaveFile f(archivo);
  if (!f.open(QIODevice::WriteOnly)) return false;
  if (f.write(bytes) != bytes.size()) {
    f.cancelWriting();
    return false;
  }
  return f.commit();
}

bool ClsImagenCampo::CargaArchivoEnCampo(db::Field campo, const QString& archivo) const {
  QFile f(archivo);
  if (!f.open(QIODevice::ReadOnly)) return false;
  campo.setValue(rt::Value(f.readAll()));
  return true;
}

ClsImagenCampo& imagenCampo() {
  static ClsImagenCampo instancia;
  return instancia;
}

}  // namespace helper
