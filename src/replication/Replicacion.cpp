#include "replication/Replicacion.h"

namespace replication {

namespace {

std::unique_ptr<Replicacion>& actual() {
  static std::unique_ptr<Replicacion> r;
  return r;
}

}  // namespace

void Replicacion::ActualizaGEmpresas(const QString&, int, const QStringList&, bool) {}

Replicacion& replicacion() {
  if (!actual()) actual() = std::make_unique<Replicacion>();
  return *actual();
}

void instalaReplicacion(std::unique_ptr<Replicacion> otra) { actual() = std::move(otra); }

}  // namespace replication
