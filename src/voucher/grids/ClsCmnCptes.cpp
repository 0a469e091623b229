#include "voucher/grids/ClsCmnCptes.h"

#include "data/Settings.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"

#include <cmath>

namespace voucher {

namespace {
constexpr int16_t kLargoDescripcionPorDefecto = 100;
}

ClsCmnCptes::ClsCmnCptes() { LeeConfiguracion(); }

void ClsCmnCptes::LeeConfiguracion() {
  const QString piva = data::Cfg(QStringLiteral("PIVA"));
  const QString asientos = data::Cfg(QStringLiteral("AsientosXStock"));
  const QString largo = data::Cfg(QStringLiteral("LenDescripcion"));

  mPIVA = helper::utiles().TextoACurrency(piva).toDouble();
  mAsientosXStock = data::CfgEsSi(asientos);
  // The leading number of the text, as a whole number within 16 bits; 0 (or none) keeps 100.
  const double n = rt::Val(largo);
  const double entero = std::nearbyint(n);
  gLenDesc = (entero >= 1 && entero <= INT16_MAX) ? static_cast<int16_t>(entero) : kLargoDescripcionPorDefecto;
}

}  // namespace voucher
