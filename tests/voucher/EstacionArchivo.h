#pragma once
// The session of a program that stands for one station on a database file of its own (the cut
// saves, the concurrent stations): the file as the main connection, the operator DEMO, business
// unit 1.
#include "data/DB_Dll.h"
#include "data/Session.h"

#include <QString>

namespace vouchertest {

inline data::DB_Dll& abreEstacion(const QString& archivo) {
  data::Session::reset();
  data::DB_Dll& base = data::gDB();
  const QString cnn = QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + archivo + QLatin1Char(';');
  base.gCnn().Open(cnn);
  base.gConnString = cnn;
  base.gServidor = QStringLiteral("SQLITE");
  base.gDbName = archivo;
  base.gOpenFlag = true;
  base.gUsuario = QStringLiteral("DEMO");
  data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
  data::Session::current().UnegocioSesion = QStringLiteral("   1");
  return base;
}

}  // namespace vouchertest
