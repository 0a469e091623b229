#pragma once
// The voucher's header row and its companion statements, built from a plain copy of what the
// form holds at the save (DatosCabecera, filled once per save by Grabacion::LeeDatosCabecera),
// so that the row's layout, its conditions and the order of the statements are tested without
// a window. Nothing here touches the database: the transport's supplier and the trip's number
// and driver are read by the caller and handed in.

#include "common/SqlBuilders.h"
#include "platform/runtime/Money.h"
#include "totals/ImportesComprobante.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace voucher {

// The program identity of the automatic-invoicing edition (DB_Dll::programa()).
inline constexpr char kProgramaFacturacionAutomatica[] = "V_MV_VENTASAUTO";

// The totals the row writes: the voucher's amounts as its totals made them, and its quantities.
struct TotalesCabecera {
  totals::ImportesComprobante importes;
  rt::Money mTotalM3, mTotalBL, mTotalKG;
  double MPorcRecargo = 0;
};

// The transport's supplier row (VT_PROVEEDORES), when the transport code named one.
struct ProveedorTransporte {
  bool Encontrado = false;
  QString razon_social, Calle, Numero, Localidad;
};

struct DatosCabecera {
  // Header boxes, by data field.
  QString Fecha, recomendado_por, CUENTA, SucursalCuenta, Nombre, DOMICILIO, LOCALIDAD, CODIGOPOSTAL;
  QString IDPROVINCIA, CONCEPTO, TELEFONO, DOCUMENTOTIPO, DOCUMENTONUMERO, CLASEPR, IdMotivoVta;
  QString IdVendedor, IDDEPOSITO, IDLISTA, Devoluciones, NroComprobanteAsociado, ADICIONALDMD, SOLICITANTE;
  QString sucursal, numero, letra;  // the voucher's own number boxes
  // Other controls.
  bool ChkReparto = false;       // "&Incluir en Reparto" not clear
  QString txtReparto;            // round number or the 13-character key of a trip
  QString lblDescVencimiento;    // the due date's caption
  bool MonedaVisible = false;    // CmbMoneda shown
  bool ServiciosExentos = false, InsumosExentos = false, OtrosExentos = false;
  bool Impreso = false;          // "Imprimir Comprobante" pressed
  // Values of the form.
  int16_t IdRepartoCpte = 0;
  bool RepartoFijadoPorOrigen = false;
  QString CodigoChofer, FechaReparto, TransporteReparto, ZonaReparto, CodigoTransporte, CodigoMoneda;
  bool EsAnticipo = false;
  QString NroFCAnticipo;
  bool CpteBloqueado = false;
  QString gUnegocioDestino;
  QString FNTC;                  // the voucher's base type
  bool EsRemitoViaje = false;    // chosen through "RM-T"
  QString IdViajeParametro;      // "@VIAJE=" of the command line
  bool PedidoConSaldo = false, FinalizarPedido = false;
  QString AdicionalesPeriodo;
  // Work modes, settings and session.
  bool DevolucionEnComodato = false, DevolucionProveedores = false;
  bool PideNroReparto = false, NPSinAprobar = false, Maderera = false, FacturacionAutomatica = false;
  QString Usuario, UNegocio;
  QDateTime FechaHoraServidor;
  ProveedorTransporte Transporte;
  TotalesCabecera Totales;
};

// What the save passes for the voucher being written.
struct ParametrosCabecera {
  QString TC, SucNroLetra, CondIVA, CondVta, AP_SucNroLetra, AP_TC;
  rt::Money Cotiza = rt::Money::fromUnits(1);
  bool DescargaStock = false, EnComodato = false;
};

// The delivery-round column: no column, or its value (-2 joins the trip typed in txtReparto).
struct DecisionReparto {
  bool Columna = false;
  int IdReparto = 0;
  bool UneViaje() const { return Columna && IdReparto == -2; }
};
DecisionReparto DecideReparto(const DatosCabecera& d, const ParametrosCabecera& p);

// The header row's pairs, Fecha first, into `Pares` (reset). Corrects d.FechaReparto (blank or
// no date: the voucher date) and, when the typed transport is used, d.TransporteReparto (its
// apostrophes become blanks); the caller keeps both on the form. Raises when box Fecha is no date.
DecisionReparto ArmaParesCabecera(DatosCabecera& d, const ParametrosCabecera& p, common::ListaParesSQL& Pares);

// One MV_APLICACION trip link with all thirteen columns, values as they stand (texts quoted
// here, the amount as a number).
struct EnlaceViaje {
  QString CUENTA, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN;
  QString IDCOMPROBANTE, IDCOMPROBANTE_ORIGEN;
  rt::Money IMPORTE;
};
QString SentenciaEnlaceViaje(const EnlaceViaje& e);

// The companion statements after the header INSERT (`ListaDePares` rendered and emptied), in
// their order: the advance applied, the trip voucher (`Viaje`, called only for a trip-variant
// delivery note), the links to the typed or the command-line trip, the automatic-invoicing
// counters, the closing of the source order and the invoiced additional charges. The order's
// closing travels in the list, so that it commits or rolls back with the voucher. In timber
// mode it sets d.PedidoConSaldo false and d.FinalizarPedido true (the caller keeps them).
void AgregaSentenciasCabecera(QStringList& ListaDeSentencias, DatosCabecera& d, const ParametrosCabecera& p,
                              const DecisionReparto& reparto, common::ListaParesSQL& Pares,
                              const std::function<void(QStringList&)>& Viaje);

// Appends one statement to the save's list: written into its last, free element, the list then
// ending in a new empty one.
void AgregaSentencia(QStringList& ListaDeSentencias, const QString& Sentencia);

// The trip of a delivery note, as read before its element is built.
struct DatosViaje {
  QString Sucursal, Numero;      // the trip's number as the numbering proposed it
  QString RegistroNumero;        // the numbering's recording text
  bool ChoferEncontrado = false;
  QString apellido, Nombres, VEHICULO;
};
// The trip key: point of sale "0000", number "00000000" (a number 0 counts as 1) and "X".
QString ClaveViaje(const QString& Sucursal, const QString& Numero);
// The one list element of the trip: the recording text, the MV_VIAJES row and its link, CR joined.
QString ElementoViaje(const DatosViaje& v, const DatosCabecera& d, const QString& TC, const QString& SucNroLetra);

}  // namespace voucher
