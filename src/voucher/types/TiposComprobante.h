#pragma once
// The base voucher type of a CmbTC entry and the small services around the list. FNTC is cheap
// (about fifty routines call it whenever they need the type): a comparison of the entry's code
// against a fixed table, no database, no message. It recomputes the variant flags on every call.

#include "voucher/EstadoVentas.h"
#include "voucher/FormState.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace voucher {

struct ResultadoFNTC {
  QString tc;                // the base voucher-type code
  bool sucursal9999 = false;  // a counted delivery note or proforma: the point-of-sale box gets "9999"
};

// The entry's code (its last four characters, trimmed) to the base code, with the flags of the
// variant set and every other one cleared. SoloRemitos is never cleared; "RM-O" sets it with
// RemitoTR. In the mode ModificacionFacturas no voucher is electronic.
ResultadoFNTC FNTC(const QString& entrada, FormState& s, EstadoVentas& m);

// The position of the first entry whose code equals `TcDefault` trimmed; 0 when none does.
int16_t ObtieneIndexTC(const QStringList& entradas, const QString& TcDefault);

// The property under which a load-from toolbar button keeps the visibility the voucher settings
// give it at each reset; a type that shows its buttons again goes back to it.
inline constexpr char kVisibleSegunConfiguracion[] = "visibleSegunConfiguracion";

// The workstation's default voucher type: the setting <WORKSTATION>_VELM_CPTE_PC, else "eFC"
// with electronic invoicing on. Empty when neither; a failed read counts as empty.
QString CpteDefaultEstacion(const QString& equipo);

// The banner of the firm-specific order rules: hidden when neither firm's rules are on.
struct Banner {
  bool visible = false;
  QString texto;
  int64_t fondo = 0;  // BGR colour values
  int64_t letra = 0;
};
Banner MensajeMedio(const QString& Mensaje, const FormState& s, const QString& ParametroAdicional);

}  // namespace voucher
