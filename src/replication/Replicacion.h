#pragma once
// Replication of edited rows to the points of sale and the group companies. The routines the
// other windows call live here; until the replication itself is built they are in their least
// form: no target is configured and nothing is sent. Tests put a recording object in place.

#include <QString>
#include <QStringList>

#include <memory>

namespace replication {

class Replicacion {
 public:
  virtual ~Replicacion() = default;
  // Replays the row of `Tabla` identified by `Claves` (quoted literals in the order of the
  // table's key columns, eight of them, the unused ones empty) into every target; operation 2
  // writes the row there. Least form: no targets, nothing sent.
  virtual void ActualizaGEmpresas(const QString& Tabla, int Operacion, const QStringList& Claves, bool Bandera);
};

// The run's object.
Replicacion& replicacion();
// Puts `otra` in place of the run's object (nullptr: the least form again).
void instalaReplicacion(std::unique_ptr<Replicacion> otra);

}  // namespace replication
