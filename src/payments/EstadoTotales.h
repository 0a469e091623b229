#pragma once
// The totals window's private state that its routines share (load, computation, checks,
// acceptance, payment lines).

#include "platform/runtime/Money.h"

#include <QHash>
#include <QString>
#include <cstdint>

class QLineEdit;

namespace payments {

struct EstadoTotales {
  bool Aceptando = false;        // an acceptance is running
  bool ErrorValidacion = false;  // the last check refused a value
  QLineEdit* TxtActivo = nullptr;  // the box lookups write into
  int16_t IndiceCampoFoco = -1;  // TXTFIELDS index of the field that last had the focus
  QString CodigoContado;         // "MedioDePagoContado"
  int16_t IntentosSinPago = 0;   // acceptances tried without payment lines, per load
  bool mUsaMultiplesDescuentos = false;
  bool DescuentoPorSolapa = false;  // "UsaDescuentoDiferencialPorSolapa"

  // Amounts as handed over; every computation starts again from them.
  rt::Money ParcialOrig, NetoGravadoOrig, NetoGravado1Orig, NetoGravado2Orig, NetoGravado3Orig,
      NetoNoGravadoOrig, ServiciosSinIVAOrig, RepuestosSinIVAOrig, OtrosSinIVAOrig, ImporteIVAOrig,
      ImporteIVARecOrig, ImporteIVA2Orig, ImporteIVA3Orig;

  // Last accepted text of some fields, by field name in upper case.
  QHash<QString, QString> TextoAnterior;

  // Card surcharge of the voucher, and the same without VAT.
  rt::Money mRecargoTarjeta, mRecargoTarjetaNeto;
  // Recompute the VAT of one rate from its net in the next computation.
  // The instalment plan of the last card line accepted: instalments and card amount.
  int16_t mCuotasTarjeta = 0;
  rt::Money mImporteTarjeta;
  bool PlanCancelado = false;  // the last card line's plan window was cancelled
  bool mRecalcularIVA = false, mRecalcularIVARec = false, mRecalcularIVA2 = false, mRecalcularIVA3 = false;
  // The total a run of this window last showed (none before the first run of a load), and what
  // it was made of apart from the VAT: the other shown amounts, the discounts and the advance.
  bool HayTotalMostrado = false;
  rt::Money TotalMostrado;
  QString PartesDelTotal;
  // The VAT of each slot (rate 1, additional, 2, 3) as the current run found it.
  rt::Money IvaAlEntrar[4];
};

}  // namespace payments
