/*
 * Hands callbacks to the data and formatting layers, which reach ManejaError and the session's
 * settings through the function objects they are given; the counterpart function puts empty ones
 * back.
 */
#include "common/ServiciosComunes.h"

#include "platform/ui/AjusteTextos.h"

#include "common/Formato.h"
#include "common/ManejaError.h"
#include "data/CargaParametros.h"
#include "data/RutinaErrores.h"
#include "data/Session.h"
#include "data/Settings.h"

using namespace data;

namespace common {

void InstalaServiciosComunes() {
  data::setRutinaErrores([](const rt::RuntimeError& e, int botones, const QString& rutina) {
    return ManejaError(e, botones, rutina);
  });
  setFormatoErrorHandler([](const rt::RuntimeError& e, const QString& rutina) { return ManejaError(e, 18, rutina); });
  FormatoSettings& f = formatoSettings();
  f.Cfg = [](const QString& clave) { return ::Cfg(clave); };
  // The text is copied here, so decimals changed by a later settings load would go unseen without
  // the callback set on the next line.
  f.CantidadDecimales = Session::current().DecimalesImportes;
  setAvisoCargaParametros([](const Session& s) { formatoSettings().CantidadDecimales = s.DecimalesImportes; });
  // Every window the program shows fits its texts.
  ui::InstalaAjusteTextos();
}

void RetiraServiciosComunes() {
  data::setRutinaErrores({});
  setFormatoErrorHandler({});
  FormatoSettings& f = formatoSettings();
  f.Cfg = {};
  f.CantidadDecimales = QStringLiteral(" ");
  setAvisoCargaParametros({});
}

}  // namespace common
