#pragma once
// The accounting entry of a save: the entry-wide values (DatosAsiento), the values of one line
// (LineaAsiento) and what a row reads of the form and the save (FuenteAsiento, read once per
// entry by Grabacion::LeeFuenteAsiento). SentenciaLineaAsiento turns one line into its
// "INSERT INTO MV_ASIENTOS" without a window, so the row's columns are tested as text; the
// save's GrabaLineaAsiento appends it to the statement list.

#include "common/SqlBuilders.h"
#include "platform/runtime/Money.h"
#include "totals/ImportesComprobante.h"
#include "platform/ui/FlexGrid.h"

#include <QDate>
#include <QList>
#include <QString>
#include <cstdint>

namespace voucher {

// Entry-wide values; the entry builder sets them before the entry's first line.
struct DatosAsiento {
  QString TC;          // the accounting voucher type of the entry
  QString Sucursal;    // point of sale of the voucher (4)
  QString Numero;      // its number (8)
  QString Letra;
  QString TipoReg;     // the journal of TC
  QString Periodo;     // fiscal period of the voucher date, as decimal text
  double NumeroAsiento = 0;
  int16_t Secuencia = 0;           // last line number written; 0 at the start of an entry
  bool CabeceraPendiente = false;  // the next written line carries the header and VAT-book columns
  rt::Money TotalDebe, TotalHaber;
};

// One line; the builder sets it before each GrabaLineaAsiento.
struct LineaAsiento {
  QString Cuenta;
  QString DebeHaber;  // "D" or "H"
  rt::Money Importe;  // without sign: the side says where it counts
  QString SucursalCuenta;
  // Bank and cheque lines (the collection entry).
  QString IdBanco;
  QString NroComprobanteBancario;
  int16_t Clearing = 0;
  bool ChPropio = false;
  QDate Vencimiento;
  // Card lines.
  bool EsTarjeta = false;
  QString TJ_NroSocio, TJ_NroCupon, TJ_Cuotas, TJ_Autorizo, TJ_Observaciones;
};

// The voucher totals the header line writes: its amounts as its totals made them, and the
// exempt net of its article lines.
struct TotalesAsiento {
  totals::ImportesComprobante importes;
  rt::Money mNetoNOGravadoInsumos;
};

// What a row reads of the form, the save and the session.
struct FuenteAsiento {
  // Header boxes, by data field.
  QString FECHA, CONCEPTO, IdVendedor, CUENTA, NOMBRE, DOCUMENTONUMERO, CONDICIONIVA;
  QString lblDescVencimiento;  // the due date's caption
  // The save values.
  QString Moneda;              // fitted to 4
  rt::Money Cotizacion = rt::Money::fromUnits(1);
  QString MotivoVta;           // the advance lines write MotivoVentasAnticipo here
  QString CuentaCliente;       // the save's customer account
  int Signo = 1;               // the VAT-book sign of the voucher type
  bool ArtExentoaNoGrav = false;
  bool Proveedor = false;      // the voucher is issued to a supplier
  // Origin lines: the supplier-debit mode with its account, an applied voucher or mutual-society
  // items invoiced.
  bool LineasOrigen = false;
  QString TcOrigen, CpteOrigen;
  // The session.
  QString Usuario, IdCaja, Unegocio;
  QDate Hoy;
  TotalesAsiento Totales;
};

// The INSERT of one line, or an empty text when the line is skipped (blank account or zero
// amount: no sequence number used). Advances Secuencia, clears CabeceraPendiente on the header
// line and adds the amount to TotalDebe or TotalHaber. Raises a type mismatch for a FECHA that
// is no date and an overflow past 32767 lines.
QString SentenciaLineaAsiento(const FuenteAsiento& f, DatosAsiento& a, const LineaAsiento& l);

// The pairs of that row, in statement order (for the statement above and its tests).
common::ListaParesSQL ParesLineaAsiento(const FuenteAsiento& f, const DatosAsiento& a, const LineaAsiento& l,
                                        bool Cabecera);

// "dd/mm/yyyy" (one or two digits each) as a date; invalid otherwise.
QDate LeeFechaAsiento(const QString& Texto);

// ---- The sales account table (save/CuentasVentas.cpp) ----

// One sales account and its net amount (may be zero or negative; the entry skips those).
struct LineaCuentaVenta {
  QString Cuenta;  // as found, untrimmed
  rt::Money Importe;
};
using CuentasVentas = QList<LineaCuentaVenta>;

// What the table reads of the voucher.
struct DatosCuentasVentas {
  const ui::FlexGrid* Articulos = nullptr;     // MSFlexGrid2
  const ui::FlexGrid* OtrosConceptos = nullptr;  // MSFlexGrid3
  QString Motivo;          // fitted to 4: the voucher's motive, or MotivoVentasAnticipo's
  QString CondicionIva;    // fitted to 4, as V_TA_INPUT_VENTAS.CondIva holds it
  bool Anticipo = false;   // the table of the applied advance
  rt::Money mServiciosSinIVA, mRepuestosSinIVA, mOtrosSinIVA, mImporteFCAnticipo;
  QString CodigoImputacion;  // trimmed; replaces the motive's accounts
  bool ServiciosExentos = false, InsumosExentos = false;
};

// The position of the first element whose account equals the trimmed text (without regard to
// case), or -1.
int BuscaCuentaVenta(const CuentasVentas& Tabla, const QString& Cuenta);

// The table. False only when no article carries an account, no imputation code is given and
// the motive and condition have no accounts: the caller refuses the save.
bool ArmaTablaCuentasVentas(const DatosCuentasVentas& d, CuentasVentas& Tabla);

// ---- Rounding and currency (save/AjusteRedondeo.cpp, save/AsientoMoneda.cpp) ----

// The line that closes a debit/credit difference strictly smaller than the tolerance: on the
// smaller side, on CompraCuentaRedondeo or, when that is blank, CuentaDesCuentosOtorgados.
// False (out values untouched) for equal totals or a difference at or past the tolerance.
bool CalculaAjusteRedondeo(rt::Money TotalDebe, rt::Money TotalHaber, rt::Money Tolerancia,
                           const QString& CompraCuentaRedondeo, const QString& CuentaDesCuentosOtorgados,
                           QString& Cuenta, rt::Money& Importe, QString& DebeHaber);

// The UPDATE that re-expresses an entry's amounts by the exchange rate and sets its currency;
// Script untouched for a currency whose number is below 2.
void ConvierteAsientoMoneda(const QString& TC, const QString& Sucursal, const QString& Numero, const QString& Letra,
                            int16_t MesOperativo, int32_t NumeroAsiento, const QString& TipoReg,
                            const QString& Periodo, const QString& Moneda, rt::Money Cotizacion, QString& Script);

}  // namespace voucher
