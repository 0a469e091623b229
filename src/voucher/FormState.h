#pragma once
// The voucher form's state: every member the system names, with its names and types, grouped by
// the routine family that sets it. A plain struct so that the logic that needs no window (the
// command-line reader, the voucher-type list, FNTC, the settings readers) works on it alone,
// and tests build one directly. The window's controls are not here (FrmMvVentas.h); the
// module-wide values are on the session (EstadoVentas.h).
//
// Names that other documents give differently are listed in docs/voucher.md.

#include "platform/runtime/Money.h"
#include "platform/runtime/Value.h"

#include <QString>
#include <array>
#include <cstdint>

class QWidget;

namespace voucher {

struct FormState {
  // ---- Public members: set by a form that opens the voucher form, or read back by it ----
  bool pLlamadaInterna = false;      // opened by another form: the start-up is not run again
  QString gLineaDeComando;           // the parameter string (the program's own when not opened by a form)
  QString gIdForm;                   // an order-form template a calling form names
  bool PEsModificacionCpte = false;  // voucher-change mode
  bool gAutorizacionNP = false;      // opened to authorise an order
  QString gUnegocioDestino;          // destination business unit, emptied at load
  bool CancelNDAuto = false;         // stops the supplier-debit batch
  bool pAceptar = false;             // results for the opening form
  bool pCancelar = false;
  bool EsModoTrabajoTPV = false;     // the workstation works in point-of-sale mode

  // ---- Form flags shared by every routine of the form ----
  bool mCargandoGrilla = false;   // the program itself fills or walks the article grid
  bool mRevalidando = false;      // every field and line is validated again
  bool mImportando = false;       // lines are inserted in bulk
  bool mErrorValidacion = false;  // the last field validation refused its field
  QWidget* mCampoActivo = nullptr;  // the control the validation and the search command work on
  int16_t mIndiceCampo = 0;       // TXTFIELDS index of the header field that last got the focus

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
  QString SistemaCuenta;  // "V" or "C"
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

  // ---- Variant flags of the selected voucher type (FNTC) ----
  bool EsFacturaContado = false;
  bool EsFacturaYRemito = false;
  bool EsFacturaAnticipo = false;
  bool EsRemitoTransporte = false;
  bool EsRemitoOProformaContado = false;

  // ---- Operator rights (a null right counts as granted) ----
  bool PermiteModificarPrecio = true;
  bool PermiteCantidadNegativa = true;
  bool PermiteDescuentos = true;
  bool PermiteRecargos = true;
  QString VendedorUsuario;

  // ---- Current article picture and brand entry ----
  QString mUltimoArticuloImagen;  // the article MostrarImagen handled last; never reset
  bool mAgregandoMarca = false;   // "Agregar" runs: one started meanwhile adds nothing
  // The line "Agregar" added whose quantity was refused, and the brand and code it was added
  // for: the next "Agregar" of the same brand and code validates the quantity there.
  int mFilaMarcaPendiente = 0;
  QString mMarcaPendiente, mCodArtProvPendiente;
  // ---- end of the current article picture and brand entry ----
  // ==== Voucher-type adaptation, header opening, operator and tab order ====
  // Per-voucher settings the type change reads (the reset fills them).
  QString CuentaCtroDist;          // "CuentaCtroDist", trimmed
  bool RobaIvaProforma = false;    // "RobaIvaProforma" is "SI"
  bool UsaServicios = true;        // "NoUsaServicios" not "SI"
  bool UsaArticulos = true;        // "NoUsaArticulos" not "SI"
  bool UsaOtrosConceptos = true;   // "NoUsaOtrosConceptos" not "SI"
  // The credit-note password: the stored value (a one-way hash, or the value as the family's
  // other programs keep it) is never shown; ClaveNCDada only tells that it was given.
  QString ClaveCancelar;           // "TPV_ClaveCancelar", trimmed
  bool PedirClaveNC = false;       // "TPV_PedirClaveNC", trimmed, is "SI"
  QString ClaveNCDada;             // given for this voucher; the reset empties it
  bool PidiendoClave = false;      // the prompt is open
  bool EncabezadoBloqueado = false;  // the header boxes stay closed when the header opens
  bool ModoComodato = false;         // loan modes: the voucher-type list stays disabled
  QString LetraDestino;              // the letter the print destination was read for
  // The 24 "Sec_" tab positions, in the order they are applied (0: the control stays).
  std::array<int16_t, 24> PosicionesTab{};
  // ---- Detail grids and cell editors: line locks, work modes, settings and rights ----
  // (ValidacionFinal is mRevalidando, ErrorValidacion mErrorValidacion, TextoActivo
  // mCampoActivo, CampoActivo mIndiceCampo, EditaDetalleCargado ModificaArtLuegoDeCargado,
  // V_ModificaPrecio PermiteModificarPrecio, V_Descuentos PermiteDescuentos,
  // TRANSPORTECOMBUSTIBLES TransporteCombustibles.)
  bool DetalleBloqueado = false;      // lines from a source voucher: not changed
  bool CodigosBloqueados = false;     // article codes not changed
  bool CantidadesBloqueadas = false;  // quantities from the source vouchers
  bool EnReparto = false;             // the delivery notes of a delivery run
  bool FacturaNPPreparada = false;    // a prepared order is being invoiced
  bool DevolucionComodato = false;    // work mode "DevolucionEnComodato"
  bool ModoNCBonos = false;           // work mode "NCBONOS"
  bool InsertandoSeleccion = false;   // a lookup inserts the articles of a selection
  bool AgregandoLinea = false;        // code adds an article line through the grid's events
  bool RecorriendoArticulos = false;  // code walks the article lines
  bool AceptandoBultos = false;       // the packages and kilos pop-up is being accepted
  double TotUnidades = 0;             // units as CuentaItems last counted them
  rt::Money CoefEquivalencia;         // coefficient of the last unit equivalence
  int16_t mLineasAnteriores = 0;      // the line-limit marker: 0 after every change of voucher type
  // The printed form's line capacity (CANTLINEAS) as last read for a voucher type and letter;
  // each new voucher reads it again.
  struct CapacidadLineas {
    QString TC, Letra;
    int CantLineas = 0;
    bool leida = false;
  } mCapacidadLineas;
  bool AcotaLargoOCenFC = false;      // detail-width flag ("AcotaLargoOCenFC")
  // Read for each new voucher (LeeConfigEdicion), each true when "SI".
  bool VentasModificaPrecio = false;
  bool PideDepositoEnCptes = false;
  bool V_ListaPreciosPorItemArticulos = false;
  bool ConfirmaUDEquiv = false;
  bool VentasModificaDescuento = false;  // read only when "V_DescuentoPorArticulos" is "SI"

  // ==== Grid keys and events, the packages pop-up, the last prices ====
  // ---- end of the grid keys and events ----

  // ==== The new empty voucher and its per-voucher settings ====
  // Per-voucher state the reset puts back (inicializa).
  bool DivisionPedidoEnCurso = false;  // a firm-specific order split builds its vouchers
  bool CargandoPendientes = false;     // lines are being loaded from pending vouchers
  QString SaldoCliente = QStringLiteral("No Obtenido");  // the customer's balance as the credit check read it
  rt::Money SaldoClienteImporte;
  rt::Money LimiteCredito;
  bool LimiteExcedido = false;
  QString MotivoAutorizacion;          // "02" credit exceeded, "03" forced price
  bool ConSolicitudCredito = false;
  int16_t CuotasSolicitud = 0;
  QString LugarEntrega, FechaEntrega, Viaje;
  bool DesdeRemitosDeReparto = false;
  double PorcDescuento1 = 0, PorcDescuento2 = 0, PorcDescuento3 = 0, PorcDescuento4 = 0;
  bool CuentaEsProveedor = false;
  double AlicIvaOrigen = 0;
  bool EsAlta = false, EsBaja = false, EsModificacion = false;  // what the save does with the voucher
  bool LineasBloqueadasOT = false;
  bool CargadoPorParametro = false;
  bool ValidoNP = false, GrabaNP = false;
  QString CptesOrigen;
  rt::Value Zona = rt::Value(QString());
  QString CuentaPrincipal;
  QString MonedaCpte;
  rt::Money CotizacionCpte;
  bool VentaContado = true;
  QString FechaAnterior;               // the previous voucher's date, kept
  QString CuentaAnterior;              // the previous voucher's account, kept only while saving
  bool Grabando = false;               // the action bar's "GRABAR" runs (the save sets it)
  QString CondicionIVAEmpresa;         // the company's VAT condition as the company look-up left it
  // Settings read for each new voucher (ConfigCpte.h), besides those above.
  bool PideOrdenDeCompraFC = false;
  bool UsaTipoArtEnDescripcionDeArt = false;
  bool UsaPresentacionEnDescripcionDeArt = true;
  bool UsaFacturaProformaSinRegistracion = false;
  bool ConsultaArticulosNoSelectiva = false;
  bool LimiteSinCheques = false;
  bool usaCertificadoAvance = false;
  bool DescuentoPorArticulos = false;
  bool DescuentoRecAuto = false;
  bool NPReposicionFiltro = false;
  bool PideNroReparto = false;
  // ---- end of the new voucher ----

  // ==== Window events, key preview, column widths and closing ====
  // The detail frame's height in twips the last resize gave it (0: the layout's until then).
  int AltoFrmDetalle = 0;
  // ---- end of the window events ----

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
  // ---- end of the voucher named at start ----
};

}  // namespace voucher
