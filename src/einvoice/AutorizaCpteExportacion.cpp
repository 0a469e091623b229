// The export road's entry.
#include "einvoice/AutorizaCpteElectronico.h"

#include "einvoice/CaminoFE.h"

namespace einvoice {

ResCpteEleC AutorizacionFE::AutorizaCpteExportacion(clsCpteElect& c, QString& unidad, int16_t& verifica) {
  (void)unidad;  // the export road's issuer always comes from the settings
  const std::unique_ptr<ServicioFE> s = ServicioWSFEX();
  return CorreCaminoFE(*s, c, QString(), verifica != 0, [this](const rt::RuntimeError& e) { return ManejaError(e); });
}

}  // namespace einvoice
