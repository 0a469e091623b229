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
