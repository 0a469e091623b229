// The electronic-invoice road's entry (an export voucher handed to the export road's), and its
// check mode.
#include "einvoice/AutorizaCpteElectronico.h"

#include "common/ManejaError.h"
#include "data/Session.h"
#include "einvoice/CaminoFE.h"
#include "einvoice/EstadoFE.h"

namespace einvoice {

namespace {

std::unique_ptr<AutorizacionFE>& ruta() {
  static std::unique_ptr<AutorizacionFE> r;
  return r;
}

}  // namespace

AutorizacionFE& autorizacionFE() {
  if (!ruta()) ruta() = std::make_unique<AutorizacionFE>();
  return *ruta();
}

void fijaAutorizacionFE(std::unique_ptr<AutorizacionFE> a) { ruta() = std::move(a); }

int AutorizacionFE::ManejaError(const rt::RuntimeError& e) {
  return common::ManejaError(e, 18, QStringLiteral("Aviso al operador!!"));
}

ResCpteEleC AutorizacionFE::AutorizaCpteElectronico(clsCpteElect& c, QString& unidad, int16_t& verifica) {
  // Export vouchers go to their own road, which always takes the issuer from the settings.
  if (estadoFE().gEsExportacion) {
    QString sinUnidad;
    return AutorizaCpteExportacion(c, sinUnidad, verifica);
  }
  const std::unique_ptr<ServicioFE> s = ServicioWSFE();
  return CorreCaminoFE(*s, c, unidad, verifica != 0, [this](const rt::RuntimeError& e) { return ManejaError(e); });
}

void VerificaNumeracionFE(const QString& TC) {
  clsCpteElect c;
  if (estadoFE().gEsExportacion) c.TC = TC;
  QString unidad = data::Session::current().UnegocioSesion;
  int16_t verifica = 1;
  (void)AutorizaCpteElectronico(c, unidad, verifica);
}

}  // namespace einvoice
