/*
 * Reads and writes single entries of INI files by going through the whole file as a list of lines.
 * LeeIni and GrabaIni share the path lookup, the line reader and the helpers that recognise
 * sections and keys, so both see a file alike. Nothing is cached: each call reads the file again.
 */
#include "platform/helper/ClsArchivoIni.h"

#include "platform/runtime/CodePage.h"
#include "platform/runtime/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace helper {

namespace {

QStringList leeLineas(const QString& ruta, bool* existe = nullptr) {
  QFile f(ruta);
  // A file that can't be opened gives no lines, so LeeIni falls back to defecto and GrabaIni
  // starts from an empty list.
  if (!f.open(QIODevice::ReadOnly)) {
    if (existe) *existe = false;
    return {};
  }
  if (existe) *existe = true;
  QString texto = rt::fromCp1252(f.readAll());
  // CR LF goes first; replacing lone CRs before it would turn each CR LF into two breaks.
  texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QStringList lineas = texto.split(QLatin1Char('\n'));
  // "a=1\r\n" splits into "a=1" and "". The empty piece is dropped because GrabaIni adds the final
  // break itself, and the file would otherwise gain a blank line with each write.
  if (!lineas.isEmpty() && lineas.last().isEmpty()) lineas.removeLast();
  return lineas;
}

// "[name]" of a section line, or nothing.
bool esSeccion(const QString& linea, QString& nombre) {
  // "[ Red ] x" gives "Red": text after the first "]" is ignored.
  const QString t = linea.trimmed();
  if (!t.startsWith(QLatin1Char('['))) return false;
  const qsizetype fin = t.indexOf(QLatin1Char(']'));
  if (fin < 0) return false;
  nombre = t.mid(1, fin - 1).trimmed();
  return true;
}

// "key=value" of a key line, or nothing (comments and lines without "=").
bool esClave(const QString& linea, QString& clave, QString& valor) {
  const QString t = linea.trimmed();
  if (t.isEmpty() || t.startsWith(QLatin1Char(';'))) return false;
  const qsizetype igual = t.indexOf(QLatin1Char('='));
  // "=x" has no key and is refused. Only the first "=" separates: "a=b=c" gives "a" and "b=c".
  if (igual <= 0) return false;
  clave = t.left(igual).trimmed();
  valor = t.mid(igual + 1).trimmed();
  return true;
}

bool mismo(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

}  // namespace

QString ClsArchivoIni::RutaArchivo(const QString& archivo) {
  if (archivo.contains(QLatin1Char('/')) || archivo.contains(QLatin1Char('\\'))) {
    QString ruta = archivo;
    ruta.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QFileInfo info(ruta);
    return rt::findFileNoCase(info.absolutePath(), info.fileName());
  }
  return rt::programFile(archivo);
}

QString ClsArchivoIni::LeeIni(const QString& archivo, const QString& seccion, const QString& clave,
                              const QString& defecto) const {
  const QStringList lineas = leeLineas(RutaArchivo(archivo));
  bool dentro = false;
  for (const QString& linea : lineas) {
    QString nombre, k, v;
    if (esSeccion(linea, nombre)) {
      dentro = mismo(nombre, seccion);
      continue;
    }
    if (dentro && esClave(linea, k, v) && mismo(k, clave)) {
      // One matching pair is removed, and a lone quote stays. `""` gives an empty value, not
      // defecto.
      if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
      return v;
    }
  }
  return defecto;
}

bool ClsArchivoIni::GrabaIni(const QString& archivo, const QString& seccion, const QString& clave,
                             const QString& valor) const {
  const QString ruta = RutaArchivo(archivo);
  QStringList lineas = leeLineas(ruta);
  const QString nueva = clave.trimmed() + QLatin1Char('=') + valor;
  qsizetype finSeccion = -1;  // where a key of the section would be added
  bool dentro = false;
  bool hecho = false;
  for (qsizetype i = 0; i < lineas.size() && !hecho; ++i) {
    QString nombre, k, v;
    if (esSeccion(lineas[i], nombre)) {
      // The next section line ends the search, so only the first section with this name is
      // changed, the one LeeIni reads first.
      if (dentro) break;
      dentro = mismo(nombre, seccion);
      if (dentro) finSeccion = i + 1;
      continue;
    }
    if (!dentro) continue;
    if (esClave(lineas[i], k, v) && mismo(k, clave)) {
      lineas[i] = nueva;
      hecho = true;
    } else if (!lineas[i].trimmed().isEmpty()) {
      // Blank lines don't move the mark: in "[A]", "x=1", "", "[B]" it stays at 2, and a new key
      // goes before the blank line.
      finSeccion = i + 1;
    }
  }
  if (!hecho) {
    if (finSeccion >= 0) {
      lineas.insert(finSeccion, nueva);
    } else {
      lineas << QLatin1Char('[') + seccion.trimmed() + QLatin1Char(']') << nueva;
    }
  }
  QDir().mkpath(QFileInfo(ruta).absolutePath());
  // QSaveFile writes to a temporary file that replaces the old one on commit; after a failed write
  // commit returns false and the old file remains.
  QSaveFile f(ruta);
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write(rt::toCp1252(lineas.join(QLatin1String("\r\n")) + QLatin1String("\r\n")));
  return f.commit();
}

ClsArchivoIni& archivoIni() {
  static ClsArchivoIni instance;
  return instance;
}

}  // namespace helper
