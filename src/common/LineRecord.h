#pragma once
// The line record: column numbers of the voucher's three line grids. Pricing, totals,
// validation, stock, saving, loading and printing read and write a line by these numbers.
// Row 0 of each grid holds the captions; lines are rows 1 and below; every cell is a text.
// Names follow the captions (or the field a hidden column holds).

namespace common {

// Task lines (MSFlexGrid1).
namespace ColTarea {
constexpr int Codigo = 0;         // "Código": task code; a line counts when it is not blank
constexpr int Descripcion = 1;    // "Descripción"
constexpr int Cantidad = 2;       // "Cantidad": time, "h:mm" or a number of hours
constexpr int Importe = 3;        // "Importe": price per hour shown
constexpr int Total = 4;          // "Total": line total
constexpr int AuxEsExento = 5;    // "1" exempt from VAT, "0" not
constexpr int ImporteSinIVA = 6;  // net price per hour
constexpr int AuxTasaIVA = 23;    // the line's own VAT rate; 0 or empty: none given
constexpr int kColumnas = 24;
}  // namespace ColTarea

// Article lines (MSFlexGrid2).
namespace ColArticulo {
constexpr int IdArticulo = 0;   // article code ("*", "**", "***": description-only lines)
constexpr int Descripcion = 1;  // "Descripción"
constexpr int Lista = 2;        // "Lista": price list of the line
constexpr int UD = 5;           // "UD": unit of the line
constexpr int Dep = 6;          // "Dep.": warehouse of the line
constexpr int Cant = 8;         // "Cant.": quantity
constexpr int AuxCoeficiente = 9;
constexpr int UDEquiv = 10;
constexpr int CantEquiv = 11;   // "Cant. Equiv": above 1 selects three decimals for prices
constexpr int PorcDto = 13;     // "% Dto.": discount percentage of the line
constexpr int Importe = 16;     // "Importe": unit price shown (with VAT for letters B and C)
constexpr int Total = 17;       // "Total": after discount, before internal taxes
constexpr int AuxEsExento = 18;       // any non-zero number: exempt from VAT
constexpr int AuxPrecioSinIVA = 19;   // net unit price
constexpr int TotalFinal = 20;        // "TOTAL": with internal taxes, fuel tax and rounding
constexpr int AuxListaConIVA = 28;    // "-1" when the price list includes VAT
constexpr int AuxPrecioConIVA = 29;   // unit price with VAT
constexpr int AuxImporteDescuentoArticulo = 31;  // discount amount of the line
constexpr int AuxStockDisponible = 33;
constexpr int IVA = 35;               // VAT rate in percent; 0 or empty: none given
constexpr int Impuestos = 42;         // internal taxes per unit
// Price-list copies of the current line (discounts, surcharges, offer breaks).
constexpr int Dto1 = 49;              // supplier discount percentages applied in turn
constexpr int Dto2 = 50;
constexpr int Dto3 = 51;
constexpr int Dto4 = 52;              // the price list's discounts Dto4 to Dto9
constexpr int Dto5 = 53;
constexpr int Dto6 = 54;
constexpr int Dto7 = 55;
constexpr int Dto8 = 56;
constexpr int Dto9 = 57;
constexpr int Rec1 = 58;              // the price list's surcharges Rec1 to Rec3
constexpr int Rec2 = 59;
constexpr int Rec3 = 60;
constexpr int cantidadof2 = 103;      // first offer break quantity
constexpr int cantidadof3 = 104;      // second offer break quantity
constexpr int CANT_M3 = 64;           // quantity in cubic metres
constexpr int CANT_BL = 65;           // "Bl/Pq": quantity in packages
constexpr int CANT_KG = 66;           // quantity in kilograms
constexpr int ITC = 95;               // fuel transfer tax per unit
constexpr int AuxRedondeoLinea = 98;  // rounding amount added to the line's final total
constexpr int CodProveedor = 99;      // "Cod.Proveedor"
constexpr int AuxCodigoPercepcion = 116;
constexpr int kColumnas = 117;
}  // namespace ColArticulo

// Other-concept lines (MSFlexGrid3).
namespace ColOtroConcepto {
constexpr int Detalle = 0;        // "Detalle": a line counts when it is not blank
constexpr int ImporteSIva = 1;    // "Importe S/Iva": net amount
constexpr int Importe = 2;        // "Importe": amount shown, with VAT unless it carries none
constexpr int Cuenta = 3;         // "Cuenta": ledger account
constexpr int IdTipoBono = 4;     // bonus type; "RB" / "RI" mark a typed perception line
constexpr int IdBono = 5;         // mark of a generated line; filled locks the line
constexpr int SinIva = 6;         // "-1" when the concept carries no VAT
constexpr int kColumnas = 7;
}  // namespace ColOtroConcepto

}  // namespace common
