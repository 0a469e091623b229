#include "lookup/EstadoLookup.h"

#include "data/CargaParametros.h"
#include "data/Session.h"
#include "data/Settings.h"

namespace lookup {

// TEMPORARY until the session's typed store lands.
EstadoLookup& estadoLookup(Session&) {
  static EstadoLookup e;
  return e;
}

EstadoLookup& estadoLookup() { return estadoLookup(Session::current()); }

void CargaEstadoLookup(Session& session) {
  EstadoLookup& e = estadoLookup(session);
  e.TIPOEAN = Cfg(QStringLiteral("TIPOEAN"));
  e.DECIMALESEAN = Cfg(QStringLiteral("DECIMALESEAN")).trimmed();
  e.gUsaServidorTPV = ObtieneServidorTPV();
}

}  // namespace lookup
