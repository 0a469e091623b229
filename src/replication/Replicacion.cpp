#include "replication/Replicacion.h"

#include "replication/GruposEmp.h"

namespace replication {

namespace {

std::unique_ptr<Replicacion>& actual() {
  static std::unique_ptr<Replicacion> r;
  return r;
}

}  // namespace

void Replicacion::ActualizaGEmpresas(const QString& Tabla, int Operacion, const QStringList& Claves, bool Bandera) {
  QString tabla = Tabla;
  const auto clave = [&](int i) { return i < Claves.size() ? Claves[i] : QString(); };
  replication::ActualizaGEmpresas(tabla, Operacion, clave(0), clave(1), clave(2), clave(3), clave(4), clave(5), QString(),
                                  QString(), Bandera);
}

Replicacion& replicacion() {
  if (!actual()) actual() = std::make_unique<Replicacion>();
  return *actual();
}

void instalaReplicacion(std::unique_ptr<Replicacion> otra) { actual() = std::move(otra); }

}  // namespace replication
