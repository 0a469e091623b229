#pragma once
// The electronic-voucher request: everything the authorisation needs about one voucher, filled
// from the voucher being saved and read by the domestic and export roads. Public fields only, in
// the order the roads know them; a new record has every text empty, every number 0 and every
// flag false. Amounts are fixed-point (four decimals), never double.
//
// `itemsFactura` (export vouchers) is written and read only through ItemsFactura.h.

#include "platform/runtime/Money.h"

#include <QString>
#include <cstdint>

namespace einvoice {

class clsCpteElect {
 public:
  bool pEsMiPyMEsFCE = false;             // MiPyME credit invoice or note
  QString CbuEmisor;                      // "CBU" setting, MiPyME invoices only
  QString CbuAliasEmisor;                 // always empty on the voucher road
  QString TC;                             // base voucher type ("FC", "NC", ...)
  QString Sucursal;                       // point of sale, 4 characters ("0003")
  QString Numero;                         // number, 8 characters ("00001234")
  QString Letra;                          // letter
  QString TCAplicacion;                   // associated voucher's type; empty when none
  QString SucursalAplicacion;             // its point of sale, 4 digits
  QString NumeroAplicacion;               // its number, 8 digits
  QString FechaAplicacion;                // its date "YYYYMMDD"; empty when not on file
  bool AplicacionMiPymeRechazado = false;  // the associated MiPyME invoice was rejected
  QString SistemaDeTransmisionMiPymeFCE;  // "SCA" or "ADC"
  int16_t concepto = 0;                   // 1 products, 2 services, 3 both
  QString idMonedaAFIP;                   // "PES" or "DOL"
  QString cotizacionMonedaAFIP;           // "1.000" for pesos
  QString tipoDocCliente;                 // the program's document-type code
  QString nroDocCliente;                  // "1" when the box is empty or "0"
  QString fechaComprobante;               // "YYYYMMDD"
  QString fechaVencimientoPago;           // "YYYYMMDD" or empty
  QString fechaServicioDesde;             // "YYYYMMDD" or empty
  QString fechaServicioHasta;             // "YYYYMMDD" or empty
  rt::Money importeNetoGravado;
  rt::Money importeNetoNoGravado;
  rt::Money importeNetoGravadoBI1;
  rt::Money importeIva1;
  rt::Money AlicIva1;  // rate in percent
  rt::Money importeNetoGravadoBI2;
  rt::Money importeIva2;
  rt::Money AlicIva2;
  rt::Money importeNetoGravadoBI3;
  rt::Money importeIva3;
  rt::Money AlicIva3;
  rt::Money importeNetoGravadoBI4;  // the surcharge rate's slot; 0 without it
  rt::Money importeIva4;
  rt::Money AlicIva4;
  rt::Money importePercepciones;
  rt::Money importePercepcionesElegible;  // always 0 on the voucher road
  rt::Money importePercepcionesIVA;
  rt::Money importeImpuestosInternos;
  rt::Money importeTributos;             // no step fills it
  rt::Money importeOperacionesExentas;   // no step fills it
  rt::Money importeTotal;
  rt::Money tipoExportacion;  // export type code (a whole number)
  rt::Money paisDestino;      // destination country code (a whole number)
  QString NombreCliente;
  QString cuitPaisCliente;
  QString domicilioCliente;
  QString idImpositivo;
  QString incoterm;
  QString nombrePaisDestino;
  QString nombreTipoExportacion;
  QString fechaPagoExportacion;
  QString itemsFactura;
  // Asked by the service since 2025, beside the record's older fields: the buyer's VAT condition
  // as the service codes it (0: the customer's condition has no code), and whether a voucher in
  // a foreign currency is paid in that same currency ("S" or "N"; empty for "PES").
  int16_t CondicionIVAReceptorId = 0;
  QString CanMisMonExt;
};

}  // namespace einvoice
