#pragma once
// What most benchmarks share around their database: the session opened on an SQLite file, and a
// dialog service that ends the run at the first box (a benchmark that asks something is wrong).

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/ui/DialogService.h"

#include <QString>

#include <cstdlib>

namespace benchmain {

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

}  // namespace benchmain
