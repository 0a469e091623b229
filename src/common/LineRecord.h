#pragma once
// The line record: column numbers of the voucher's three line grids. Pricing, totals,
// validation, stock, saving, loading and printing read and write a line by these numbers.
// Row 0 of each grid holds the captions; lines are rows 1 and below; every cell is a text.
// Names follow the captions (or the field a hidden column holds); columns that hold nothing
// are named LibreNN so that every number has one name.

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
constexpr int AuxObservAdic = 7;       // additional description
constexpr int AuxFechaInicio = 8;      // estimated start
constexpr int AuxFechaFin = 9;         // estimated end
constexpr int AuxIdTecnico = 10;       // technician
constexpr int CodigoOriginal = 11;     // task code of the stored line the line came from
constexpr int AuxFechaREALInicio = 12;
constexpr int AuxFechaREALFin = 13;
constexpr int AuxCuentaContable = 14;  // ledger account of the task
constexpr int Prioridad = 15;
constexpr int Usuario = 16;
constexpr int AuxFhPresentacion = 17;
constexpr int AuxFhEmision = 18;
constexpr int AuxNroExp = 19;          // file number
constexpr int AuxFhEntrega = 20;       // delivery date
constexpr int Libre21 = 21;            // the layout never touches 21 and 22
constexpr int Libre22 = 22;
constexpr int AuxTasaIVA = 23;    // the line's own VAT rate; 0 or empty: none given
constexpr int kColumnas = 24;
}  // namespace ColTarea

// Article lines (MSFlexGrid2).
namespace ColArticulo {
constexpr int IdArticulo = 0;   // article code ("*", "**", "***": description-only lines)
constexpr int Descripcion = 1;  // "Descripción"
constexpr int Lista = 2;        // "Lista": price list of the line
constexpr int Espesor = 3;      // timber: thickness
constexpr int Ancho = 4;        // timber: width
constexpr int UD = 5;           // "UD": unit of the line
constexpr int Dep = 6;          // "Dep.": warehouse of the line
constexpr int ImpLista = 7;     // "Imp. Lista": list price of the line
constexpr int Cant = 8;         // "Cant.": quantity
constexpr int AuxCoeficiente = 9;  // unit coefficient (default "1"); timber: length ("Largo")
constexpr int UDEquiv = 10;
constexpr int CantEquiv = 11;   // "Cant. Equiv": above 1 selects three decimals for prices
constexpr int DtoRenglon = 12;  // "% Dto.": second discount percentage of the line
constexpr int PorcDto = 13;     // "% Dto.": discount percentage of the line
constexpr int Ud_Pr = 14;       // timber "UDP": presentation unit
constexpr int Importe_Ud = 15;  // timber "Importe": price per presentation unit
constexpr int Importe = 16;     // "Importe": unit price shown (with VAT for letters B and C)
constexpr int Total = 17;       // "Total": after discount, before internal taxes
constexpr int AuxEsExento = 18;       // any non-zero number: exempt from VAT
constexpr int AuxPrecioSinIVA = 19;   // net unit price
constexpr int TotalFinal = 20;        // "TOTAL": with internal taxes, fuel tax and rounding
constexpr int AuxPideSerie = 21;      // the article asks for serial numbers
constexpr int AuxPidelote = 22;       // the article asks for lots
constexpr int AuxNroLote = 23;        // lot numbers of the line
constexpr int AuxNroSerie = 24;       // serial numbers of the line
constexpr int AuxRestoPorAplicar = 25;  // quantity still to apply of the origin line
constexpr int AuxTipoArticulo = 26;
constexpr int AuxRubroArticulo = 27;
constexpr int AuxListaConIVA = 28;    // "-1" when the price list includes VAT
constexpr int AuxPrecioConIVA = 29;   // unit price with VAT
constexpr int AuxCantidadInsumo = 30;  // "-1": the stock posting treats the line as an input
constexpr int AuxImporteDescuentoArticulo = 31;  // discount amount of the line
constexpr int AuxTipoCoeficiente = 32;  // "*" multiplies by column 9, anything else divides
constexpr int AuxStockDisponible = 33;
constexpr int AuxStockMinimo = 34;
constexpr int IVA = 35;               // VAT rate in percent; 0 or empty: none given
constexpr int AuxCpteOrigen = 36;     // voucher type of the origin voucher
constexpr int AuxIdCpteOrigen = 37;
constexpr int Lote_Origen = 38;
constexpr int Lote_Aduana = 39;
constexpr int Costo = 40;             // cost of the article in the voucher's currency
constexpr int CuentaContable = 41;
constexpr int Impuestos = 42;         // internal taxes per unit
constexpr int IdUnidadBase = 43;
constexpr int ImporteCotizado = 44;   // per-unit amount converted with the exchange rate
constexpr int Libre45 = 45;
constexpr int Libre46 = 46;
constexpr int RecargoIVANoInscripto = 47;  // VAT surcharge rate, customers not registered
constexpr int Perecedero = 48;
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
constexpr int Marca = 61;             // description of the article's type
constexpr int Presentacion = 62;
constexpr int UsaTalle = 63;
constexpr int CANT_M3 = 64;           // quantity in cubic metres
constexpr int CANT_BL = 65;           // "Bl/Pq": quantity in packages
constexpr int CANT_KG = 66;           // quantity in kilograms
constexpr int Libre67 = 67;
constexpr int Libre68 = 68;
constexpr int IdUnidadGrabada = 69;   // unit of the line as stored
constexpr int InsumosPorPorcentaje = 70;
constexpr int IdCpteCargado = 71;     // point of sale, number, letter of the stored voucher
constexpr int Libre72 = 72;
constexpr int PuntoPedido = 73;
constexpr int PuntoMaximo = 74;
constexpr int DepositoIngreso = 75;   // warehouse when the article was entered
constexpr int CantidadBase = 76;      // quantity in the article's base unit
constexpr int CodProveedorCargado = 77;  // supplier code as loaded or picked in the search
constexpr int Pesable = 78;
constexpr int CodigoBarras = 79;
constexpr int PrecioSinIVAAnterior = 80;
constexpr int Precio_Lista = 81;
constexpr int IDINSERT = 82;          // of the line's stock row
constexpr int IDCOMPULSA = 83;
constexpr int IdFamilia = 84;
constexpr int PideMedidas = 85;
constexpr int LargoAnt = 86;          // timber: previous length
constexpr int Oferta = 87;            // offer mark of the line's stock row
constexpr int MotivoStock = 88;       // stock movement reason
constexpr int ControladoPor = 89;     // the lot's ControladoPor; timber "ML/M2"
constexpr int EnComodato = 90;
constexpr int MKBaseFamilia = 91;
constexpr int CodError = 92;          // error code validation leaves on the line
constexpr int Moneda = 93;            // currency of the article's cost
constexpr int Cotizacion = 94;        // its exchange rate, default "1"
constexpr int ITC = 95;               // fuel transfer tax per unit
constexpr int PIDEEQUIVALENCIA = 96;
constexpr int AuxSecuenciaOrigen = 97;
constexpr int AuxRedondeoLinea = 98;  // rounding amount added to the line's final total
constexpr int CodProveedor = 99;      // "Cod.Proveedor"
constexpr int ColorDefault = 100;
constexpr int SexoDefault = 101;
constexpr int UMCB4 = 102;            // unit of the article's scale barcode
constexpr int cantidadof2 = 103;      // first offer break quantity
constexpr int cantidadof3 = 104;      // second offer break quantity
constexpr int stockoferta = 105;
constexpr int Descuentos = 106;       // purchases: supplier discounts
constexpr int Recargos = 107;         // purchases: supplier surcharges
constexpr int PrecioProveedor = 108;  // purchases: supplier price
constexpr int Libre109 = 109;
constexpr int Libre110 = 110;
constexpr int Libre111 = 111;
constexpr int Libre112 = 112;
constexpr int Libre113 = 113;
constexpr int Libre114 = 114;
constexpr int Libre115 = 115;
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

// The item-summary grid of the fourth tab (MSFlexGrid4).
namespace ColResumen {
constexpr int Descripcion = 0;    // "Descripcion": the tab or group the row sums up
constexpr int CantidadItems = 1;  // "Cantidad ITEM'S": number of lines
constexpr int Cantidad = 2;       // "Cantidad": the row's total
constexpr int kColumnas = 3;
constexpr int kFilas = 5;
}  // namespace ColResumen

// Payment lines of the totals window (its MSFlexGrid2); the voucher save reads them too.
namespace ColMedioPago {
constexpr int Cpte = 0;             // payment code: the account's optional code, width 4
constexpr int Descripcion = 1;      // the account's description
constexpr int CodBanco = 2;         // bank code
constexpr int Banco = 3;            // bank name
constexpr int Serie = 4;            // cheque series
constexpr int Numero = 5;           // cheque or document number
constexpr int Vencimiento = 6;      // due date, DD/MM/YYYY
constexpr int Importe = 7;          // amount; negative on a change line
constexpr int Clearing = 8;         // clearing time in hours
constexpr int SocioNro = 9;         // card member number
constexpr int CuponNro = 10;        // card coupon number
constexpr int Cuotas = 11;          // card instalments
constexpr int Autorizacion = 12;    // card authorisation, or destination bank
constexpr int Observaciones = 13;   // remarks; "@" + amount carries the line's card surcharge
constexpr int AuxCuentaOrigen = 14; // account a portfolio cheque comes from
constexpr int AuxMedioDePago = 15;  // payment class of the account ("EF", "CH", "TJ", "RI", ...)
constexpr int Moneda = 16;          // currency of the line
constexpr int Cotizacion = 17;      // exchange rate of the line ("1" in the local currency)
constexpr int kColumnas = 18;
}  // namespace ColMedioPago

}  // namespace common
