#pragma once
// Replication of edited rows to the points of sale and the group company: the routines the other
// windows call. The run's object replays through GruposEmp.h; tests put a recording object in
// place.

#include <QString>
#include <QStringList>

#include <memory>

namespace replication {

class Replicacion {
 public:
  virtual ~Replicacion() = default;
  // Replays the row of `Tabla` identified by `Claves` (quoted literals in the order of the
  // table's key columns, up to six used, the unused ones empty) into every target; operation 1
  // or 2 inserts or updates the row there, 3 deletes it.
  virtual void ActualizaGEmpresas(const QString& Tabla, int Operacion, const QStringList& Claves, bool Bandera);
};

// The run's object.
Replicacion& replicacion();
// Puts `otra` in place of the run's object (nullptr: the real replay again).
void instalaReplicacion(std::unique_ptr<Replicacion> otra);

}  // namespace replication
