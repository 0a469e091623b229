#pragma once
// The start-up's section of the voucher form's state (FormState): the load's sequence, the
// work modes and voucher items of the command line, the start-up settings and the second half's.

#include "platform/runtime/Money.h"
#include "platform/runtime/Value.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace voucher {

struct EstadoArranque {
  // ---- Start-up sequence (Form_Load) ----
  bool PrimeraActivacion = false;
  bool DesdeNPPreparada = false;
  QString UnegocioUsuario;
  bool ModificaListaPrecios = false;
  QString TablaCabecera;
  QString SucursalDefault;          // 4 digits
  bool HayControladorFiscal = false;
  bool OTNoDescargaStock = false;
  bool ProcesaParametro = false;    // set right before ProcesaParametroAdicional, which may clear it

  // ---- Work modes and voucher items of the command line ----
  bool SoloRemitos = false;
  bool RemitosReparto = false;
  bool RemitoTR = false;
  bool EnvioRepuesto = false;
  bool EnvioMantenimiento = false;
  bool SoloNotasPedido = false;
  bool ModificacionRemitos = false;
  bool ModificacionPedidos = false;
  bool ModificacionRecepcion = false;
  bool ModificacionFacturas = false;
  bool SoloNotasPedidoCD = false;
  bool RemitoTransferencia = false;
  bool DevolucionProveedores = false;
  bool DebitosProveedores = false;
  bool EDebitosProveedores = false;
  QString TablaCuentas;   // "VT_ClientesVs" or "VT_Proveedores"
  QString SistemaCuenta = QStringLiteral("V");  // "V" or "C"; the sales side until the work mode says
  QString TablaMotivos;   // "V_TA_MotivoVta" or "V_TA_MotivoCpra"
  // The voucher named by the items "@TC", "@Sucursal", "@Numero", "@Letra", "@Cliente".
  QString TCLinea, SucursalLinea, NumeroLinea, LetraLinea, ClienteLinea;
  QString TCForzado;  // the voucher-type override: empty, "FP" ("*" before the type) or "TKFC" ("#")
  bool CpteDeLineaComando = false;
  bool EsDescuentoFinanciero = false;  // "@EsDescuentoFinanciero" is "1"
  rt::Money ImporteAplicarNCDF;

  // ---- Start-up settings, in the order they are read ----
  bool ModificaArtLuegoDeCargado = true;  // "HabilitaGridTPV" not "NO"
  QString CodigoCigarrillo;
  int16_t VigenciaPresupuestos = 15;
  bool MostrarStockenConsultas = false;
  bool FacturacionPedidosPlinto = false;
  bool FacturacionPedidosGorve = false;
  bool NPSinAprobar = false;
  bool FacturaNPPreparadas = false;
  bool DescargaStockxReparto = false;
  bool MaestroArticuloCostoConIVA = false;
  bool RevalorizaRemitos = false;
  rt::Value StkNivel1 = rt::Value(int32_t(0));
  rt::Value StkNivel2 = rt::Value(int32_t(0));
  rt::Value StkNivel3 = rt::Value(int32_t(0));
  rt::Value StkNivel4 = rt::Value(int32_t(0));
  bool TransporteCombustibles = false;
  bool NoFacturaVencidos = false;
  QString MotivoStockDefault;
  rt::Money TopeMPEfectivoCF;
  rt::Money TopeMPElectronicoCF;
  bool AsignacionAutomaticaDeLoteING = false;
  double PIVA = 0;
  double PIVAREC = 0;
  int16_t ChkStockDepositoValor = 0;  // the value ChkStockDeposito shows ("MuestraStockDeposito")
  bool LimiteCreditoSoloAviso = false;
  bool PideLugarEntrega = false;
  bool VendedorObligatorio = false;
  bool ListaObligatorio = false;
  bool PFValidaNumeroAlGrabar = false;
  bool SoloPedidosPreparados = false;
  bool RecargoTJTSinIVA = false;
  bool ConsultaPorCodigo = false;
  bool NoFacturaSinStock = false;
  bool ModificaDescArt = false;
  bool PreciosFinales = false;
  bool PreciosFinalesNeto = false;
  QString RutaImagenes;
  int16_t IndiceMonedaVentas = -1;  // the CmbMoneda entry "MonedaVentas" selects; -1 keeps the list's

  // ==== The voucher named at start, the work modes of the start-up, the point-of-sale link ====
  // (ModoComodato is above; the loan return is DevolucionComodato, DesdeNPPreparada the start-up's.)
  QString TCOrigenNDAuto;    // base type of the source voucher of the current batch item
  QString CpteOrigenNDAuto;  // its branch, number and letter run together
  QString PendientesNDAuto;  // the batch list still to process
  QString CpteViaje;         // the trip voucher of "@VIAJE=" (13 characters), empty without one
  // Settings of the second half of the start-up, kept for the life of the form.
  bool MarkUpBase = false;         // "MarkUpBase" is "SI"
  int16_t LimiteMemFac = 0;        // "LimiteMemFac", rounded: saves before the program restarts
  bool FacRMConsDefault = false;   // "FacRMConsDefault" is "SI"
  bool FacRMConsOpcional = false;  // "FacRMConsOpcional" is "SI"
  bool FacOTConsOpcional = false;  // "FacOTConsOpcional" is "SI"
  bool FacPRConsOpcional = false;  // "FacPRConsOpcional" is "SI"
  bool ConfirmaPrecio = false;     // "ConfirmaPrecio" is "SI"
  QString CodPidePrecio = QStringLiteral("A");  // "CodPidePrecio" trimmed, "A" when empty
  // The names of the start-up steps run, in order (a repeated step once per run).
  QStringList mPasosEjecutados;

  // ==== The work modes marked in the work-mode text, where the form sells ====
  bool FacturandoPedidos = false;  // the voucher is made from orders (a new voucher clears it)
  QString SucursalCpte;            // the header's point of sale the load settles on (4 digits)
  QString SucursalUnegocio;        // the point of sale chosen with the business unit
  // The company picture as decoded, and the file it came from (path, size, time): an
  // unchanged file is not decoded again.
  QString LogoRuta;
  qint64 LogoTamanio = -1;
  qint64 LogoFecha = 0;
};

}  // namespace voucher
