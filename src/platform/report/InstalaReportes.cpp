/*
 * Brings a folder of layouts up to date by comparing contents, not dates or version numbers. Each
 * shipped layout is written when missing, skipped when identical, replaced when the installed
 * bytes hash to a known shipped version, and otherwise left alone and reported. Both the shipped
 * history and the folder's own record are read by leeHuellas into sets of "hash name" keys, which
 * clave must build in the same form.
 */
#include "platform/report/InstalaReportes.h"

#include "platform/runtime/Paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

namespace report {

namespace {

constexpr auto kPermisos = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;

// A file that cannot be opened reads as empty, so a folder without ReportesPropios.txt simply
// starts with an empty record.
QByteArray lee(const QString& archivo) {
  QFile f(archivo);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString huella(const QByteArray& datos) {
  return QString::fromLatin1(QCryptographicHash::hash(datos, QCryptographicHash::Sha256).toHex());
}

// "sha256  NAME" per line, as sha256sum writes them; the name without regard to case.
QSet<QString> leeHuellas(const QString& archivo) {
  QSet<QString> r;
  for (const QByteArray& linea : lee(archivo).split('\n')) {
    const QString l = QString::fromUtf8(linea).trimmed();
    const qsizetype blanco = l.indexOf(QLatin1Char(' '));
    // A SHA-256 in hex takes 64 characters, so the first blank must sit at index 64; other lines,
    // empty ones included, are skipped.
    if (blanco != 64) continue;
    r.insert(l.left(64).toLower() + QLatin1Char(' ') + l.mid(blanco).trimmed().toLower());
  }
  return r;
}

QString clave(const QString& hash, const QString& nombre) { return hash + QLatin1Char(' ') + nombre.toLower(); }

bool escribe(const QString& destino, const QByteArray& datos) {
  QSaveFile f(destino);  // a crash halfway leaves the old copy, not half of each
  if (!f.open(QIODevice::WriteOnly) || f.write(datos) != datos.size() || !f.commit()) return false;
  // Set after the commit, which is what puts the new file in place.
  QFile::setPermissions(destino, kPermisos);
  return true;
}

}  // namespace

ReportesInstalados instalaReportes(const QString& carpeta, const QString& origen, const QString& entregados) {
  ReportesInstalados r;
  QDir().mkpath(carpeta);
  const QSet<QString> versiones = leeHuellas(entregados);
  const QString propiosTxt = QDir(carpeta).filePath(QStringLiteral("ReportesPropios.txt"));
  const QSet<QString> dichos = leeHuellas(propiosTxt);
  QStringList nuevosDichos;
  const QDir propios(origen);
  for (const QString& n : propios.entryList(QDir::Files, QDir::Name)) {
    const QByteArray nuestro = lee(propios.filePath(n));
    // The installed file may differ in case from the shipped name; it is then overwritten under
    // its own name instead of gaining a twin.
    const QString instalado = rt::findFileNoCase(carpeta, n);
    if (!QFileInfo::exists(instalado)) {
      if (escribe(QDir(carpeta).filePath(n), nuestro)) r.nuevos << n;
      continue;
    }
    const QByteArray suyo = lee(instalado);
    if (suyo == nuestro) continue;
    // The name is part of the key, so bytes shipped under another name do not count as an old
    // version of this one.
    if (versiones.contains(clave(huella(suyo), n))) {
      if (escribe(instalado, nuestro)) r.actualizados << n;
      continue;
    }
    const QString nombre = QFileInfo(instalado).fileName();
    r.conservados << nombre;
    // Built from the shipped layout, not the kept one: editing the kept copy again brings no new
    // notice, but a changed shipped version does.
    const QString dicho = clave(huella(nuestro), n);
    if (!dichos.contains(dicho)) {
      r.avisar << nombre;
      nuevosDichos << huella(nuestro) + QStringLiteral("  ") + n;
    }
  }
  if (!nuevosDichos.isEmpty()) {
    // Appending keeps the notices of earlier releases. If the file cannot be opened nothing is
    // remembered, and the same notice comes up on the next run.
    QFile f(propiosTxt);
    if (f.open(QIODevice::Append | QIODevice::Text)) f.write((nuevosDichos.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
  }
  return r;
}

ReportesInstalados instalaReportes(const QString& carpeta) {
  return instalaReportes(carpeta, QStringLiteral(":/reports"), QStringLiteral(":/report/entregados.sha256"));
}

}  // namespace report
