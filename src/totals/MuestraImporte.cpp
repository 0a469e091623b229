// The voucher's running total on the status bar and the total label.
#include "common/Formato.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/StatusPanels.h"
#include "totals/Celdas.h"
#include "totals/clsTotales.h"

#include <QLabel>

namespace totals {

void clsTotales::MuestraImporte(const QString& Importe, ui::StatusPanels* StatB, QLabel* LblBlack,
                                const QString& neto) {
  if (StatB) {
    // A bar without the panel the amount needs raises to the caller.
    const int panel = rt::Trim(neto).isEmpty() ? StatB->Count() : StatB->Count() - 1;
    const QString importe = common::FmtMoneda(Importe, -1, false);
    StatB->SetText(panel, importe);
    const int cuenta = StatB->Count();
    for (int i = 1; i <= cuenta; ++i) {
      const QString clave = StatB->Panel(i).Key;
      // Letter case is folded one character to one: a key of another length is none of these.
      if (clave.size() != 2 && clave.size() != 4) continue;
      if (celda::igual(clave, QStringLiteral("M3")))
        StatB->SetText(i, QStringLiteral("M3: ") + common::FmtMoneda(mTotalM3, -1, false));
      else if (celda::igual(clave, QStringLiteral("BL")))
        StatB->SetText(i, QStringLiteral("BL: ") + common::FmtMoneda(mTotalBL, -1, false));
      else if (celda::igual(clave, QStringLiteral("KG")))
        StatB->SetText(i, QStringLiteral("KG: ") + common::FmtMoneda(mTotalKG, -1, false));
      else if (celda::igual(clave, QStringLiteral("NETO")))
        StatB->SetText(i, QStringLiteral("NETO: ") + common::FmtMoneda(neto, -1, false));
    }
    StatB->SetText(panel, importe);
  }
  if (LblBlack) LblBlack->setText(common::FmtMoneda(Importe, 2, true));
}

}  // namespace totals
