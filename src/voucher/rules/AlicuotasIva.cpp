// The limit of three VAT rates: the totals keep three rate slots, so a fourth rate would leave
// its VAT out of the voucher's VAT book.
#include "voucher/rules/AlicuotasIva.h"

#include "common/LineRecord.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/rules/Reglas.h"

#include <algorithm>
#include <vector>

namespace voucher {

bool ValidaCantidadAlicuotas(const ui::FlexGrid& Grilla) {
  std::vector<float> tasas;
  for (int r = 1; r < Grilla.Rows(); ++r) {
    const QString t = rt::Trim(Grilla.TextMatrix(r, common::ColArticulo::IVA));
    if (t.isEmpty()) continue;
    // An exempt line keeps the default rate in its cell, yet its net goes to no rate slot.
    const QString exento = rt::Trim(Grilla.TextMatrix(r, common::ColArticulo::AuxEsExento));
    if (exento == QLatin1String("1") || exento == QLatin1String("-1")) continue;
    const rt::Money valor = helper::utiles().TextoACurrency(t);
    if (valor.isZero()) continue;
    // The same single-precision value the totals file a rate under.
    const float tasa = static_cast<float>(valor.toDouble());
    if (std::find(tasas.begin(), tasas.end(), tasa) == tasas.end()) tasas.push_back(tasa);
  }
  return tasas.size() < 4;
}

bool Reglas::ValidaCantidadAlicuotas(ui::FlexGrid& Grilla) { return voucher::ValidaCantidadAlicuotas(Grilla); }

bool Reglas::VerificaAlicuotasCpte() {
  if (ValidaCantidadAlicuotas(form.MSFlexGrid2)) return true;
  ui::MsgBox(QStringLiteral("El comprobante no puede tener más de 3 alicuotas. Corrijalo para continuar."), ui::vbInformation,
             QStringLiteral("Aviso"));
  estado.mErrorValidacion = true;
  return false;
}

}  // namespace voucher
