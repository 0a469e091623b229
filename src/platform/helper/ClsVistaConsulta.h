#pragma once
// The helper library's query window: runs a query on a connection of its own (the connection
// text given, as the caller's connection holds it) and shows its rows in a window
// ("FrmVistaConsulta", modal through the dialog service) under the title given. A query that
// fails is told to the operator with the database's messages; nothing is returned either way.

#include <QString>

class QDialog;

namespace helper {

class ClsVistaConsulta {
 public:
  void MuestraConsulta(const QString& sql, const QString& cadenaConexion, const QString& titulo) const;
};

// The shared instance, created on first use.
ClsVistaConsulta& vistaConsulta();

}  // namespace helper
