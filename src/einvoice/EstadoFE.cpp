#include "einvoice/EstadoFE.h"

#include "data/Session.h"

namespace einvoice {

namespace {
Edicion& edicionProceso() {
  static Edicion e = Edicion::Ventas;
  return e;
}
}  // namespace

EstadoFE& estadoFE() { return data::estado<EstadoFE>(); }

Edicion edicion() { return edicionProceso(); }
void setEdicion(Edicion e) { edicionProceso() = e; }

bool EdicionDeOpcion(const QString& opcion, Edicion& e) {
  if (opcion == QLatin1String("--diferido")) {
    e = Edicion::ProcesoDiferido;
    return true;
  }
  if (opcion == QLatin1String("--visor")) {
    e = Edicion::VisorComprobantes;
    return true;
  }
  return false;
}

bool CorridaDesatendida(bool desatendidaEnVisor) {
  if (estadoFE().gCptesAutomaticos) return true;
  const Edicion e = edicion();
  return e == Edicion::ProcesoDiferido || (desatendidaEnVisor && e == Edicion::VisorComprobantes);
}

}  // namespace einvoice
