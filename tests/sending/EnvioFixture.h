#pragma once
// The sending tests' session: the main connection open on a temporary SQLite database (the demo
// company's rows when asked), the logged-in operator, scripted dialogs, and small files.

#include "data/Session.h"
#include "data/SettingsFixture.h"
#include "platform/db/SchemaLoader.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace enviotest {

inline QString cfg(const QString& clave, const QString& valor, const QString& aux = QString()) {
  return settingstest::fila(clave, valor, aux);
}

struct Sesion : settingstest::SesionPrueba {
  explicit Sesion(const QString& filas = QString(), bool demo = false, const QString& operador = QStringLiteral("ANA"))
      : SesionPrueba() {
    if (demo) db::SchemaLoader::applyDemo(this->db.connection(), db::SchemaLoader::sourceDemoFolder());
    if (!filas.isEmpty()) this->db.execute(filas);
    data::Session::current().UsuarioLogeado = operador;
  }
  testsupport::ScriptedDialogs dialogos;
};

inline QByteArray contenido(const QString& archivo) {
  QFile f(archivo);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void escribe(const QString& archivo, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(archivo).absolutePath());
  QFile f(archivo);
  f.open(QIODevice::WriteOnly);
  f.write(bytes);
}

// A layout of fixed texts: it reads no rows.
inline QString layoutFijo(const QString& archivo, const QString& texto = QStringLiteral("Remito de prueba")) {
  escribe(archivo, "<reporte><banda id=\"t\" tipo=\"encabezado-reporte\" alto=\"10\"><campo texto=\"" + texto.toUtf8() +
                       "\" x=\"0\" y=\"0\" ancho=\"150\" alto=\"6\"/></banda></reporte>");
  return archivo;
}

inline QString textoPdf(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  p.waitForFinished(-1);
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace enviotest
