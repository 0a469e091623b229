/*
 * Hands out the lookup values kept in a session and fills them from the settings; the load writes
 * into the session passed in, though the settings reads take none.
 */
#include "lookup/EstadoLookup.h"

#include "data/CargaParametros.h"
#include "data/Session.h"
#include "data/Settings.h"

namespace lookup {

EstadoLookup& estadoLookup(data::Session& session) { return session.estado<EstadoLookup>(); }

EstadoLookup& estadoLookup() { return estadoLookup(data::Session::current()); }

void CargaEstadoLookup(data::Session& session) {
  EstadoLookup& e = estadoLookup(session);
  e.TIPOEAN = data::Cfg(QStringLiteral("TIPOEAN"));
  e.DECIMALESEAN = data::Cfg(QStringLiteral("DECIMALESEAN")).trimmed();
  e.gUsaServidorTPV = data::ObtieneServidorTPV();
}

}  // namespace lookup
