#pragma once
// The save's section of the voucher form's state (FormState): the outcome flags the save leaves
// for its caller, the statement list of one save and the values its first step reads for every
// later one. (HuboError is mDatosConError, CambiarNumero mRenumerar; docs/voucher/README.md.)

#include "platform/runtime/Money.h"
#include "voucher/save/Asiento.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace voucher {

// The header values of one save, read by its first step.
struct ValoresGrabacion {
  QString IdComprobante;             // point of sale + number + letter, trimmed
  bool ArtExentoaNoGrav = false;     // exempt articles count as not taxed
  QString Fecha;                     // "DD/MM/YYYY", trimmed
  QString Moneda = QStringLiteral("   1");  // fitted to 4
  rt::Money Cotizacion = rt::Money::fromUnits(1);
  QString IdComplemento = QStringLiteral("0");
  QString TC;                        // FNTC fitted to 4; later the numbering type
  QString CondicionIVA;              // fitted to 4
  int16_t Periodo = 0;
  QString MotivoVta;                 // fitted to 4
  QString DescripcionMotivo;
  QString Cuenta;
  QString CondicionVenta;
  QString IdAplicado;                // applied voucher, 13 characters or empty
  QString TCOrigen;                  // the type the voucher was loaded from; "FC" when none
  bool EnTransaccion = false;
  bool AsientoMutuales = false;      // the mutual-society entry is to be built
  bool FacturacionRemitos = false;
  bool FacturacionPedidos = false;
  bool FacturacionOTS = false;
  bool DescargaStock = true;
  bool AfectaLibroDeIVA = true;
  bool GeneraAsientoVentas = false;  // the voucher gets a sales entry (by type)
  bool EsDebito = false;             // the type debits the customer (types without a fixed row)
};

// What the collection entry of a counted sale leaves for the steps after the commit (the fiscal
// print's totals, the receipt's number, the adjustment line that continues the entry).
struct EstadoCobranza {
  rt::Money TotalCobroEfectivo, TotalCobroCheques, TotalCobroTarjetas;
  QString DescripcionCobroTarjeta;  // "TARJETAS" for several card lines, else the card account's
  QString TCCobranza, SucursalCobranza, NumeroCobranza, LetraCobranza;
  double NumeroAsientoCobranza = 0;
  int16_t SecuenciaCobranza = 0;
};

struct EstadoGrabacion {
  bool mRenumerar = false;  // a duplicate number met, the operator accepted a new one
  QString mIdCpteGrabado;   // the IDCOMPROBANTE the voucher was stored under
  QString mTcGrabado;       // its voucher type, trimmed and fitted to width 4 (the event log reads it)
  // ---- What the header row reads that its setters keep here until their subsystems land ----
  int16_t IdRepartoCpte = 0;            // the round box's round; 0 for a trip key (validation, loading)
  bool RepartoFijadoPorOrigen = false;  // the origin delivery note fixed the round (loading)
  QString NroFCAnticipo;                // the advance invoice applied (header's picker)
  bool CpteBloqueado = false;           // the whole-voucher checks save it blocked
  QString AdicionalesPeriodo;           // period of the additional charges invoiced (public member)
  // ---- The companion rows' flags (set by their callers: the actions and the pending loading) ----
  bool AutoFacturaAdicionales = false;  // invoiced automatically from additional items (public member)
  bool AutoFacturaAgregaOT = false;     // invoiced automatically by adding work orders (public member)
  QString ComplementoOrigen;            // complement of the origin loaded from the pending vouchers
  // The ordered statements of one save; the last entry is always an empty one.
  QStringList ListaDeSentencias;
  // The batch text as it was sent, for the replay on the point-of-sale server.
  QString TextoLote;
  ValoresGrabacion Grabacion;
  // What the action log after the commit names: the fitted type and the voucher's key.
  QString TCGrabacion;
  QString IdCpteGrabacion;
  // ---- The accounting entry being written (save/AsientoFilas.cpp, AsientoVentas.cpp) ----
  DatosAsiento mDatosAsiento;
  LineaAsiento mLineaAsiento;
  QString ListadoAsiento;  // one readable line per entry line, shown when the entry does not balance
  // The mutual-society voucher invoiced in this save: its type and point of sale + number + letter.
  QString TCCpteMutuales, IdCpteMutuales;
  // ---- The collection of a counted sale (save/AsientoCobranza.cpp) ----
  EstadoCobranza Cobranza;
  // ---- The save transaction (save/ActualizarDatos.cpp, GrabarCompanias.cpp) ----
  QString MensajeGrabacion;     // what the refusal exit shows
  QString ScriptCCosto;         // the confirmed cost-centre distribution, in front of the batch
  QString NumeracionNCPE;       // the pending-difference voucher's numbering statements
  QString SqlAutorizacion;      // the statements that store the electronic authorisation
  QString MensajeAutorizacion;  // the authorisation's message when it failed
  // The failure held for the records: the failing text, native number and description.
  QString SqlFalla, DescripcionFalla;
  long NativoFalla = 0;
  // ---- After the commit (save/GrabarDespues.cpp) ----
  // The supplier delivery-note movement a progress certificate was loaded from (set by the
  // pending loading): type (2), IdComprobante (13), IdComplemento right-aligned (4); empty
  // otherwise. The save marks that movement as controlled.
  QString ClaveCertificadoOrigen;
};

}  // namespace voucher
