#pragma once
// A voucher's amounts as the operator accepted them in the totals window: made once by the
// totals (clsTotales::Importes) and read, never worked out again, by every place the money goes
// (the header row, the sales entry, the electronic request, the print, the QR). A ticket's
// adjustment to the fiscal controller's figures makes a new one (clsTotales::AjustaImportes).

#include "platform/runtime/Money.h"

#include <QString>

#include <array>

namespace totals {

// One VAT slot: its rate (percent; 0 is a free slot), its base (the taxed net at that rate,
// discounted as the window discounted it, to the cent) and its VAT. `descuento` is what the
// window's discounts took off the base.
struct TasaIva {
  double tasa = 0;
  rt::Money base, iva, descuento;
  bool usada() const { return tasa > 0 || !iva.isZero() || !base.isZero(); }
  bool operator==(const TasaIva&) const = default;
};

struct ImportesComprobante {
  std::array<TasaIva, 3> tasas;  // rate slots 1 to 3, as the totals filed the lines
  TasaIva recargo;               // the VAT surcharge (customers of condition 2 or 6); no base of its own
  rt::Money netoGravado;         // the sum of the slots' bases
  rt::Money netoNoGravado;       // the non-taxed and exempt nets (the voucher keeps them as one)
  rt::Money impuestoInterno, impuestoITC;
  rt::Money percepcionIVA, percepcionIIBB, percepcionGanancias, percepcionOtras;
  rt::Money total;
  // The subtotals by kind of line and the window's discounts (percent and amount): the global
  // one, then tasks, articles and other concepts; the advance invoiced.
  rt::Money servicios, repuestos, otros;
  std::array<double, 4> porcDescuento{};
  std::array<rt::Money, 4> impDescuento{};
  rt::Money anticipo;
  // The voucher's currency code ("1" pesos) and the rate its amounts are at (1 in pesos).
  QString moneda = QStringLiteral("1");
  rt::Money cotizacion = rt::Money::fromUnits(1);

  bool extranjera() const { return moneda.trimmed().toInt() > 1; }
  rt::Money ivaTotal() const { return tasas[0].iva + tasas[1].iva + tasas[2].iva + recargo.iva; }
  bool operator==(const ImportesComprobante&) const = default;
};

}  // namespace totals
