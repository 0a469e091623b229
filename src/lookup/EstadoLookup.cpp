#include "lookup/EstadoLookup.h"

#include "data/CargaParametros.h"
#include "data/Session.h"
#include "data/Settings.h"

namespace lookup {

// TEMPORARY until the session's typed store lands.
EstadoLookup& estadoLookup(data::Session&) {
  static EstadoLookup e;
  return e;
}

EstadoLookup& estadoLookup() { return estadoLookup(*reinterpret_cast<data::Session*>(&Session::current())); }

void CargaEstadoLookup(data::Session& session) {
  EstadoLookup& e = estadoLookup(session);
  e.TIPOEAN = Cfg(QStringLiteral("TIPOEAN"));
  e.DECIMALESEAN = Cfg(QStringLiteral("DECIMALESEAN")).trimmed();
  e.gUsaServidorTPV = ObtieneServidorTPV();
}

}  // namespace lookup
