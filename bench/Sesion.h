#pragma once
// What most benchmarks share around their database: a folder of their own for the run, the session
// opened on an SQLite file, and dialog services for a run in which nobody answers (a benchmark
// that asks something is wrong).

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/ui/DialogService.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace benchmain {

// A temporary folder named after the benchmark, one per program and kept until it ends, made the
// run's program and temporary folder (VENTAS_HOME, VENTAS_TMP).
inline QString carpetaPropia(const char* nombre) {
  static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/ventas-%1-bench-XXXXXX").arg(QLatin1String(nombre)));
  qputenv("VENTAS_HOME", dir.path().toUtf8());
  qputenv("VENTAS_TMP", dir.path().toUtf8());
  return dir.path();
}

// A fresh session whose connection is the SQLite database `archivo`; the run ends when it fails.
inline void abreSesion(const QString& archivo) {
  data::Session::reset();
  data::DB_Dll& base = data::gDB();
  base.gServidor = QStringLiteral("SQLITE");
  base.gDbName = archivo;
  base.OpenServerADODB(false, 3, QString(), true, false);
  if (!base.gOpenFlag) std::abort();
}

// The session's main connection on the SQLite file `archivo`, as the operator DEMO in its first
// business unit (a connection open on another file is closed first).
inline void abreSesionDemo(const QString& archivo) {
  data::DB_Dll& base = data::gDB();
  const QString cadena = QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + archivo + QLatin1Char(';');
  if (base.gOpenFlag && base.gConnString == cadena) return;
  if (base.gOpenFlag) base.gCnn().Close();
  base.gCnn().Open(cadena);
  base.gConnString = cadena;
  base.gServidor = QStringLiteral("SQLITE");
  base.gDbName = archivo;
  base.gOpenFlag = true;
  base.gUsuario = QStringLiteral("DEMO");
  data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
  data::Session::current().UnegocioSesion = QStringLiteral("   1");
}

// A box is told on stderr (a box during a save is why it failed) and gets its default answer;
// an input its proposed text; a file dialog and a window nothing.
class DialogosPorDefecto : public ui::DialogService {
 public:
  int msgBox(const QString& texto, int style, const QString&) override {
    std::fprintf(stderr, "box: %s\n", qPrintable(texto.left(200)));
    return ui::msgBoxLayout(style).defaultAnswer;
  }
  ui::InputBoxResult inputBox(const ui::InputBoxRequest& r) override { return {true, r.defaultText}; }
  QString openFile(const ui::FileDialogRequest&) override { return QString(); }
  int showModal(QDialog&) override { return 0; }
};

class SinDialogos : public ui::DialogService {
 public:
  int msgBox(const QString&, int, const QString&) override { std::abort(); }
  ui::InputBoxResult inputBox(const ui::InputBoxRequest&) override { std::abort(); }
  QString openFile(const ui::FileDialogRequest&) override { std::abort(); }
  int showModal(QDialog&) override { std::abort(); }
};

// A box shown is reported on the error output and remembered in `visto` (the run then fails);
// message boxes get OK, the others nothing.
class DialogosVistos : public ui::DialogService {
 public:
  bool visto = false;
  int msgBox(const QString& prompt, int, const QString&) override {
    std::fprintf(stderr, "dialogo: %s\n", prompt.toLocal8Bit().constData());
    visto = true;
    return ui::vbOK;
  }
  ui::InputBoxResult inputBox(const ui::InputBoxRequest&) override {
    visto = true;
    return {};
  }
  QString openFile(const ui::FileDialogRequest&) override {
    visto = true;
    return {};
  }
  int showModal(QDialog&) override {
    visto = true;
    return 0;
  }
};

}  // namespace benchmain
