#pragma once
// The session-wide values of the master-data lookups, kept on the session's typed store
// (data::Session::current().estado<lookup::EstadoLookup>()): the scale-label mask and decimals and
// whether the workstation works with a point-of-sale server. The voucher form's start-up reads
// them once (CargaEstadoLookup); tests set them directly.

#include <QString>

namespace data {
class Session;
}

namespace lookup {

struct EstadoLookup {
  // Setting TIPOEAN as stored: not trimmed, a single blank when the key is absent.
  QString TIPOEAN = QStringLiteral(" ");
  // Setting DECIMALESEAN, trimmed.
  QString DECIMALESEAN;
  // The workstation reads balances from the point-of-sale server (ObtieneServidorTPV).
  bool gUsaServidorTPV = false;
};

// The run's session's instance, and a given session's.
EstadoLookup& estadoLookup();
EstadoLookup& estadoLookup(data::Session& session);

// Reads TIPOEAN, DECIMALESEAN and the point-of-sale server flag into the session's state; the
// voucher form's start-up calls it once.
void CargaEstadoLookup(data::Session& session);

}  // namespace lookup
