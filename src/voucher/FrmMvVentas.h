#pragma once
// The sales voucher form: the program's main window. Its controls carry the system's names; its
// state is FormState (`estado`), the run's module-wide values EstadoVentas. The code is split by
// concern, one file each:
//   FrmMvVentas.cpp              the controls and the window's events (closing)
//   FrmMvVentasInicio.cpp        Form_Load: the start-up steps, in their fixed order
//   FrmMvVentasSegundaMitad.cpp  the start-up's second half, step by step
//   FrmMvVentasTipos.cpp         the voucher-type list, FNTC and its services, CmbTC's click
//   FrmMvVentasAcciones.cpp      the action bar's handler and the unload steps
//   FrmMvVentasServicios.cpp     services of other subsystems reached from here, least form
//                                until their own code lands (each overridable)
// Later subsystems (header, validation, pricing, totals window, save, printing) add their own
// FrmMvVentas<Concern>.cpp.
//
// Form_Load runs its steps through the one step runner under "Form_Load": errors 481 and 53 are
// passed over silently, any other goes to the common error routine (Retry repeats the step,
// Ignore goes on, anything else leaves with the state reached). Every end of the program after
// the login goes through TerminaPrograma, which writes the leaving time.

#include "platform/db/Recordset.h"
#include "platform/ui/ActionBar.h"
#include "platform/ui/CodeSearchPopup.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/StatusPanels.h"
#include "voucher/ClsCmnCptes.h"
#include "voucher/ConfigCpte.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FormState.h"

#include <QMainWindow>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>

class QAction;
class QCheckBox;
class QListWidget;
class QPushButton;
class QKeyEvent;
class QResizeEvent;
class QTabWidget;
class QComboBox;
class QFrame;
class QGridLayout;
class QLineEdit;
class QLabel;
class QLayout;
class QMenu;
class QStatusBar;
class QTabWidget;
class QTableView;
class QToolBar;

namespace ui {
class FlexGridEditor;
class FlexGridView;
}  // namespace ui

namespace totals {
class TotalesEntorno;
class clsTotales;
}  // namespace totals

namespace voucher {

// How the load ended: the window shows, or the program ends with the code.
struct ResultadoCarga {
  bool termina = false;
  int codigo = 0;
  bool iniciado() const { return !termina; }
  int codigoSalida() const { return codigo; }
};

// The exit code of a run ended at the schema check.
inline constexpr int kSalidaBaseDesactualizada = 6;

class FuenteBusquedaVentas;
class FrmMarca;
class FrmCpteXLote;

class FrmMvVentas : public QMainWindow {
  Q_OBJECT

 public:
  explicit FrmMvVentas(QWidget* parent = nullptr);
  ~FrmMvVentas() override;

  FormState estado;

  // ---- Controls ----
  ui::ActionBar* UtilKit1 = nullptr;
  ui::CodeSearchPopup* BusquedaCodigo1 = nullptr;  // header fields
  ui::CodeSearchPopup* BusquedaCodigo2 = nullptr;  // cell editors of the task and article grids
  QComboBox* CmbTC = nullptr;
  QComboBox* CmbMoneda = nullptr;
  std::array<QLabel*, 3> LblEmpresa{};
  QCheckBox* ChkStockDeposito = nullptr;
  QFrame* PctPercepciones = nullptr;
  QLabel* lblplinto = nullptr;
  QLabel* lblTC = nullptr;
  QToolBar* TbrCargaCpte = nullptr;  // load-from toolbar, eight buttons
  QMenu* mnuComprobantes = nullptr;
  QAction* mnuFacturasTr = nullptr;
  QStatusBar* sbStatusBar = nullptr;
  // The detail grids' stores (task, article, other-concept lines).
  ui::FlexGrid MSFlexGrid1, MSFlexGrid2, MSFlexGrid3;
  // The form's header recordset (AbrirRecordset of the form) and the small lookups' one.
  db::Recordset LrcsCabecera;
  db::Recordset mRsBusqueda;
  ClsCmnCptes mCmnCptes;

  // ---- Start-up ----
  ResultadoCarga Form_Load();
  // The names of the start-up steps run, in order (a repeated step once per run).
  const QStringList& PasosEjecutados() const { return pasosEjecutados_; }
  // Ends the program: the leaving time written, the main connection released. Idempotent.
  void TerminaPrograma(int codigo);
  bool Terminado() const { return terminado_; }

  // ---- Voucher-type list ----
  QString FNTC();
  int16_t ObtieneIndexTC(const QString& TcDefault) const;
  bool existeCpteTabla(const QString& TC);
  void BuscaCpteDefault();
  void MensajeMedio(const QString& Mensaje);
  // Selecting an entry by program, as setting the list index did: the click runs once, also
  // when the entry stays.
  void SeleccionaTC(int indice);
  void CmbTC_Click();
  QStringList EntradasTC() const;

  // ---- Header ----
  // The TXTFIELDS box of a DataField (without regard to case); nullptr when none carries it.
  QLineEdit* CampoCabecera(const QString& DataField) const;

  // ---- Actions and unload ----
  virtual void UtilKit1_click(const QString& Accion);
  virtual void Form_Unload(int Cancel);

  // ---- Services of other subsystems, least form until theirs land ----
  // Operating-date dialog of a point-of-sale workstation: sets FechaOperativa when accepted.
  virtual void FrmFhOperativa();
  virtual bool VerificaCpteReposicion();
  virtual bool TieneControladorFiscal();
  virtual void AsignarCom();
  virtual void CargaMonedas();
  virtual bool PermiteModificarLista(const QString& Usuario);
  virtual void ObtieneTabIndex(bool Inicio);
  virtual void RecuperaConfigFormulario();
  virtual void inicializa();
  virtual void LeeAnchoColumnas();
  virtual void DetalleAplicacion();
  virtual void DetalleOn(bool Valor);
  virtual void SucursalEFC();
  virtual void SucursalFP();
  virtual void GrabaAnchoColumnas();
  virtual void GrabaConfigFormulario();

 protected:
  void closeEvent(QCloseEvent* event) override;

  // Start-up steps that are more than a line (Form_Load lists them all); virtual so that tests
  // make one fail.
  virtual void FechaOperativaLimite();
  virtual void VerificaEsquema();
  virtual void PreparaFechaOperativa();
  virtual void CaptionsEmpresa();
  virtual void MonedasVentas();
  // The form's header recordset on the first row of the table.
  void AbrirRecordset(const QString& Tabla);

  // The second half of the start-up, one routine per step; each later subsystem fills its own.
  void CpteLineaComandoOrigen();
  void EstadosGuardados();
  void FacturacionConsolidada();
  void ComprobanteAplicado();
  virtual void ProcesaParametroAdicional();
  void AvisoModificacionFacturas();
  void BarraEstado();
  void ServidorTPVYPlantilla();
  void ListasDeUnTipo();
  void ViajeLineaComando();
  void LetraCentroDistribucion();
  void ConfirmaPrecioYUnegocio();
  void VerificaNumeracionFE();
  void CodPidePrecio();
  void DescuentoFinanciero();
  void BarraLista();

 private:
  void construyeControles();
  void aplicaModoTrabajoControles();
  void eligeCodigo(ui::CodeSearchPopup& caja);
  void construyeCabecera(QWidget* contenedor, QGridLayout* grilla);
  // The point-of-sale box of a counted delivery note or proforma.
  void CampoSucursal9999();

  EstadoVentas& modulo() const;

  QStringList pasosEjecutados_;
  std::unique_ptr<FuenteBusquedaVentas> fuenteBusqueda_;
  bool terminado_ = false;
  int codigoFin_ = 0;
  bool cerrando_ = false;

 public:
  // ---- Detail tabs, current article and picture, brand entry (FrmMvVentasMarca.cpp,
  // FrmMarca.cpp) ----
  QTabWidget* SSTab1 = nullptr;   // tasks, articles, other concepts, totals
  ui::FlexGrid MSFlexGrid4;       // the totals grid of the fourth tab
  QLabel* LBLDetalle = nullptr;   // quantity and description of the current line
  std::array<QLabel*, 5> lblStockInfo{};  // barcode, brand, presentation or lot, unit, unit price
  QPixmap imglogo;                // the article picture last loaded
  QLabel* PicLogo = nullptr;      // paints imglogo scaled and centred
  QCheckBox* chkDatosImg = nullptr;  // "Info": the article data window instead of PicLogo
  QCheckBox* ChkMarca = nullptr;     // "Marca": the brand frame shows
  voucher::FrmMarca* FrmMarca = nullptr;
  QListWidget* ListBuscaTextual = nullptr;  // the matching brands while typing one
  QLineEdit* TxtAux1 = nullptr;   // quick entry: article code
  QLineEdit* TxtAux2 = nullptr;   // quick entry: quantity

  // Information of the current article line: caption, labels, columns 76 and 89, picture.
  void MuestraMarca();
  void MostrarImagen(const QString& Articulo);
  // A repeated timber line takes length, unit and prices of the first line of its article.
  void UnificaLineaRepetida(const QString& Articulo, int16_t Fila);
  // Paints the picture into the box, reduced to fit with its proportions and centred.
  void Escalar_Imagen(const QPixmap& imagen, QLabel* caja);
  // The fourth tab was selected: its totals grid is built again.
  void SSTab1_Click(int PreviousTab);

  // Brand and supplier-code entry.
  void TxtMarca_Nombre_KeyDown(int& KeyCode, int Shift);
  void TxtMarca_CodArtProv_KeyDown(int& KeyCode, int Shift);
  void TxtMarca_Cantidad_KeyDown(int& KeyCode, int Shift);
  void TxtMarca_Cantidad_Validate(bool& Cancel);
  void ListBuscaTextual_KeyDown(int& KeyCode, int Shift);
  void CmdAceptarMarca_Click();
  void ValidaMarca_CodArtProv();
  void AgregaCodigoMarca();
  void MostrarMarcaCodArtProv(const QString& Articulo);

  // Services of other subsystems, least form until theirs land.
  // Field validation: here the text goes into the article grid's current cell as it stands.
  virtual bool CampoValida(QLineEdit& Control);
  // The company picture instead of the article's: hides the article picture box.
  virtual void MostrarEmpresa();

 private:
  void construyeDetalle(QWidget* contenedor);
  void construyeMarca(QWidget* pagina);
  void focoMarca(QLineEdit* caja, bool entra);
  // ---- end of the detail tabs, current article and brand entry ----
  // ==== Voucher-type adaptation, header opening, operator and tab order ====
  // FrmMvVentasTipos.cpp (DetalleAplicacion), FrmMvVentasDetalle.cpp (DetalleOn and these
  // controls), FrmMvVentasUsuario.cpp (DatosUsuario, change of operator),
  // FrmMvVentasTabIndex.cpp (ObtieneTabIndex), FrmMvVentasValidaCodigo.cpp (ValidaCodigoTabla).
 public:
  QFrame* FrmEnc = nullptr;
  QFrame* FrmDetalle = nullptr;
  QFrame* FrmObserv = nullptr;
  QCheckBox* ChkMiPymeRechazado = nullptr;
  QCheckBox* ChkServiciosExentos = nullptr;
  QCheckBox* ChkInsumosExentos = nullptr;
  QCheckBox* ChkOtrosExentos = nullptr;
  QCheckBox* ChkReparto = nullptr;
  QLineEdit* txtReparto = nullptr;
  QLabel* LblDestinoDefault = nullptr;
  QToolBar* TBPedidos = nullptr;  // its buttons keyed "TomaPedido" and "Reposicion"
  QToolBar* TbarImp = nullptr;    // 1 print, 2 fixed date, 3 fixed customer, 4 change of operator, 5 message
  // The grids' views, in tab order as the grids (named MSFlexGrid1..3).
  std::array<QTableView*, 3> VistasGrillas{};
  QAction* Mnu_CambiarUsuarios = nullptr;
  QAction* MnuComprobante6 = nullptr;  // "Abrir Cajon "
  std::array<QAction*, 3> MnuComprobante1{};
  QAction* MnuOperRemitosPendientes = nullptr;
  QAction* MnuOperRemitosPendientesContado = nullptr;
  QAction* MnuPresupuestos = nullptr;
  QAction* MnuBonos = nullptr;
  QAction* MnuMutuales = nullptr;
  QAction* MnuProforma = nullptr;
  QAction* MnuNotasdePedido = nullptr;
  QAction* MnuOrdenesdeTrabajo = nullptr;
  // The form's totals object, over the program's environment.
  std::unique_ptr<totals::TotalesEntorno> mEntornoTotales;
  std::unique_ptr<totals::clsTotales> mTotales;

  // Button n (from 1) of a toolbar; nullptr past its last.
  static QAction* Boton(QToolBar* barra, int n);
  // A menu entry with its control name.
  static QAction* EntradaMenu(QMenu* menu, const char* nombre, const char* texto);
  // The element of the title-label array LblTitulo whose data field is `DataField`.
  QLabel* TituloCampo(const QString& DataField) const;

  void DatosUsuario();
  // The change of operator of the menu "Cambiar de Usuario" and button 4 of TbarImp.
  void CambiaUsuario();
  void ValidaCodigoTabla(const QString& DtF, const QString& Campo, const QString& Tag, bool& lHayError,
                         QString& Mensaje, QLineEdit* Texto, db::Recordset& LrcsTemp);
  // The workstation's password prompt of a credit note: whether it was accepted, with the text.
  virtual bool PideClave(QString& Texto);

  // Services of other subsystems, least form until theirs land.
  virtual bool EsEgresoStock(const QString& TC);
  virtual void MnuComprobante1_Click(int Index);
  virtual bool PermiteModificarCondicion(const QString& Usuario);
  virtual void AsignarNumeroComprobante(bool Reasignar);
  virtual void ObtieneImpresoraComprobante(const QString& TC, const QString& Letra, QString& Impresora,
                                           int16_t& Copias, int32_t& Lineas, QString& DestinoDefault,
                                           QString& Usuario);

 private:
  void construyeControlesTipo();
  // ---- Detail grids and cell editors (FrmMvVentasGrillas.cpp) ----
 public:
  // The grids' views on their stores, named "MSFlexGrid1" to "MSFlexGrid3", each with its
  // floating editor.
  ui::FlexGridView* VistaMSFlexGrid1 = nullptr;
  ui::FlexGridView* VistaMSFlexGrid2 = nullptr;
  ui::FlexGridView* VistaMSFlexGrid3 = nullptr;
  ui::FlexGridEditor* TxtEdit = nullptr;
  ui::FlexGridEditor* txtEdit2 = nullptr;
  ui::FlexGridEditor* txtEdit3 = nullptr;
  QLabel* PicCalc = nullptr;
  QFrame* PctBLKG = nullptr;
  QCheckBox* ChkCodigoBarra = nullptr;
  QLabel* LblTotal = nullptr;
  ui::StatusPanels StatB;
  QStatusBar* BarraStatB = nullptr;  // where StatB shows

  // The editor over the grid's current cell (KeyAscii may change, see the key mask).
  void MsflexGridEdt(ui::FlexGridView& Grilla, QLineEdit& Editor, int16_t& KeyAscii);
  // Where Enter (13), Up (38) and Down (40) send the cursor when an editor is left.
  void EditKeyCode(ui::FlexGridView& Grilla, QLineEdit& Editor, int KeyCode, int Shift);
  // Column 11 and CoefEquivalencia of the current article line.
  void ObtieneCoeficienteEquivalencia();
  void ObtieneCoeficienteEquivalencia(int Fila);
  void txtEdit3_GotFocus();
  void txtEdit3_LostFocus();
  void TXTFIELDS_GotFocus(int Index);
  // The view of a store (nullptr for another grid).
  ui::FlexGridView* Vista(const ui::FlexGrid& Grilla) const;
  // The editor of a grid's view.
  ui::FlexGridEditor* EditorDe(const ui::FlexGridView& Grilla) const;
  // The form's totals object, created on first use.
  totals::clsTotales& Totales();

  // Services of the voucher-services object and the totals, reached through the form
  // (virtual: tests fake them).
  virtual void TextPropiedades(QLineEdit& Caja, int Columna);
  virtual bool ValidaCantidadLineasCpte(const QString& TC, const QString& Letra, int& CantLineas, int& CantLineasUsadas,
                                        int Agragarle, int LineasAnteriores);
  virtual void MuestraImporte(const QString& Importe, const QString& neto);
  virtual bool PuedeModificarImporte(const QString& IdTarea);

 private:
  void construyeGrillas(QWidget* contenedor, QLayout* cuerpo);
  // The views go before the stores they show (members die before the child widgets).
  void liberaGrillas();
  // The editor's text back into its cell and the editor hidden (what the grid's got-focus does).
  void DevuelveEditor(ui::FlexGridView& Grilla);
  void pintaFoco(QLineEdit& Caja);

  // ==== Grid keys, grid and editor events, the packages pop-up, the last prices
  // (FrmMvVentasEventos.cpp, FrmMvVentasBultos.cpp, FrmMvVentasUltimosPrecios.cpp) ====
 public:
  QListWidget* List3 = nullptr;         // the last prices, under the price editor
  QCheckBox* ChkUltimosDiez = nullptr;  // "10": the last ten prices are read
  // The packages and kilos pop-up (inside PctBLKG): the captions of the packaging unit and of
  // the line's unit, and the boxes of the packages (0) and of the quantity (1).
  QLabel* LBLEQ1 = nullptr;
  QLabel* LBLEQ2 = nullptr;
  std::array<QLineEdit*, 2> txtBlKG{};
  // The rows of the last prices read, until the price cell's list is filled from them.
  db::Recordset LrcsUltimosPrecios;

  // Line entry by code goes through these, as the operator's keys do.
  virtual void MSFlexGrid2_DblClick();
  virtual void TxtEdit2_KeyDown(int& KeyCode, int Shift);

  // Delete, End and Insert on a grid that has the focus (no editor open).
  void MsflexKey(ui::FlexGridView& Grilla, int& KeyCode);
  // The grids' events.
  void MSFlexGrid1_Click();
  void MSFlexGrid1_EnterCell();
  void MSFlexGrid1_LeaveCell();
  void MSFlexGrid1_GotFocus();
  void MSFlexGrid1_KeyDown(int& KeyCode, int Shift);
  void MSFlexGrid1_KeyPress(int& KeyAscii);
  void MSFlexGrid1_DblClick();
  void MSFlexGrid2_Click();
  void MSFlexGrid2_EnterCell();
  void MSFlexGrid2_LeaveCell();
  void MSFlexGrid2_GotFocus();
  void MSFlexGrid2_KeyDown(int& KeyCode, int Shift);
  void MSFlexGrid2_KeyPress(int& KeyAscii);
  void MSFlexGrid3_Click();
  void MSFlexGrid3_EnterCell();
  void MSFlexGrid3_LeaveCell();
  void MSFlexGrid3_GotFocus();
  void MSFlexGrid3_KeyDown(int& KeyCode, int Shift);
  void MSFlexGrid3_KeyPress(int& KeyAscii);
  void MSFlexGrid3_DblClick();
  // The cell editors' events (the other-concepts editor's focus is with the grids' code).
  void txtEdit_GotFocus();
  void txtEdit_LostFocus();
  void txtEdit_KeyDown(int& KeyCode, int Shift);
  void txtEdit_KeyPress(int& KeyAscii);
  void TxtEdit2_GotFocus();
  void TxtEdit2_LostFocus();
  void TxtEdit2_KeyPress(int& KeyAscii);
  void TxtEdit2_Change();
  void txtEdit3_KeyDown(int& KeyCode, int Shift);
  void txtEdit3_KeyPress(int& KeyAscii);
  // Both code-search pop-ups hidden; never fails.
  void CierraBusquedaCodigo();
  // The packages and kilos pop-up over the quantity cell of the current article line.
  void PideBLKG();
  // The customer's last ten lines of the current article in this voucher type.
  void UltimosDiezPrecios();

  // Services of other subsystems, least form until theirs land.
  // The article data panel beside the voucher: the article last handed to it.
  virtual void cargarArticulo(const QString& IdArticulo, bool lValidacionfinal);
  QString ArticuloDatosImagen;

 private:
  void prepara(ui::FlexGridView& Grilla);
  void panelesLaterales();
  // Panel 2 with the items text and n; `unidades` counts into TotUnidades.
  int32_t muestraItems(const QString& texto, bool unidades);
  void retotaliza();
  void construyeBultos();
  void conectaEventos();
  // ---- end of the grid keys and events ----

  // ==== The new empty voucher and its per-voucher settings
  // (FrmMvVentasInicializa.cpp, FrmMvVentasConfigCpte.cpp) ====
  // inicializa (declared with the services above) runs its steps under "Inicializa": errors
  // 481, 53 and 5 skip the failing step, any other goes to the data layer's error box (Retry
  // repeats the step, Ignore goes on, Abort leaves the form as far as the reset got).
 public:
  QLabel* LblClasificacion = nullptr;    // the customer's classification
  QLabel* LblMsj = nullptr;              // message label
  QLabel* lblDescVencimiento = nullptr;  // the due date's description
  QLabel* LblDescAux = nullptr;          // the quick-entry article's description
  QLabel* lblDevoluciones = nullptr;     // title of the box "Devoluciones"
  QLabel* lblOC = nullptr;               // title of the box "NroComprobanteAsociado"
  QLabel* lblReparto = nullptr;          // title of txtReparto
  QLabel* LblUneg = nullptr;             // the session's business unit
  std::array<QLabel*, 4> lblEncabezadoTAB{};  // the detail tabs' captions over the grids
  QLineEdit* TxtAux3 = nullptr;          // quick entry: price
  QLineEdit* TxtCliente = nullptr;       // the customer's notes
  QPushButton* CmdSaldo = nullptr;       // the customer's balance
  QPushButton* cmdRecalComision = nullptr;
  QPushButton* CmdLista = nullptr;       // the price-list search beside "IDLISTA"
  QPushButton* cmdAbrirInfoRep = nullptr;
  QFrame* frmInfoRep = nullptr;          // replenishment information
  QCheckBox* ChkLote = nullptr;          // "Lote": lots asked for on the lines
  QToolBar* TBarTipoConsulta = nullptr;  // article search; its Tag is the kind "CONSULTAR" opens
  QMenu* MnuTipoConsulta = nullptr;      // the menu of its first button, one entry per kind
  QAction* MnuImportar = nullptr;
  QAction* MnuInsertar = nullptr;
  QAction* MnuInsertarBorrador = nullptr;
  QAction* Mnu_LeerBalanza = nullptr;
  QAction* MnuUltimosPrecios = nullptr;
  // What the last reset's settings rows did to the controls.
  ControlesConfigCpte ControlesConfig;

  // Services of other subsystems, least form until theirs land.
  virtual void InicializaDatosImagen();  // inicializa of the article data panel frmDatosImagen
  virtual bool fnEsModoTrabajoTPV();
  virtual QString ObtieneDepositoDefault(const QString& Usuario, bool DepositoDiferencias);
  virtual void CargaMonedaCotizacion();
  virtual void CierraControladorFiscal();
  virtual void DatosEmpresaPantalla();
  virtual bool EsAgentePercepcion();

 private:
  // The controls of the reset that no other part of the form builds (made with the form; once).
  void construyeControlesNuevo();
  // Settings rows desde..hasta into the form's state and ControlesConfig.
  void LeeConfigCpte(int desde, int hasta);
  // ---- end of the new voucher ----

  // ==== Window events, key preview, column widths and closing
  // (FrmMvVentasVentana.cpp, FrmMvVentasAnchos.cpp) ====
 public:
  QPushButton* CMdPesar = nullptr;        // "Pesar F11"
  QLabel* Label2 = nullptr;               // "Total", before LblTotal
  QAction* mnuGrabarAnchocol = nullptr;   // "Grabar configuracion Ancho Columnas actual"
  // The electronic-invoicing progress window while one is open (its subsystem sets it).
  QWidget* FrmDisplayFacturacionElectronica = nullptr;

  // Each time the window becomes active.
  void Form_Activate();
  // The point-of-sale screen.
  void LimpioPantalla();
  // The key preview: the form sees every key before the focused control; KeyCode 0 on return
  // swallows the key. Shift: 1 Shift, 2 Ctrl, 4 Alt, summed.
  void Form_KeyDown(int& KeyCode, int Shift);
  // Enter takes the chosen last price into the article editor.
  void List3_KeyDown(int& KeyCode, int Shift);
  // The detail area laid out for the window's size, in twips at the logical DPI.
  void Form_Resize();
  // The closing asked for (the window's close): Cancel set keeps the window.
  void Form_QueryUnload(int& Cancel, int UnloadMode);
  // Saves the article grid's widths and tells so.
  void mnuGrabarAnchocol_Click();
  // Whether the key preview is installed (the window is the active one).
  bool VistaPreviaActiva() const { return filtroTeclas_ != nullptr; }

  // Services of other subsystems, least form until theirs land.
  // The action bar's key method.
  virtual void TeclaBarra(int16_t KeyCode);
  // InicializaDatosImagen and DatosEmpresaPantalla are declared with the new voucher's members.

 protected:
  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  friend class FiltroVistaPrevia;
  void construyeVentana();
  void instalaVistaPrevia(bool instala);
  // A key of a control of this window, before the control; true when it is swallowed.
  bool previaTecla(QKeyEvent& e);
  QObject* filtroTeclas_ = nullptr;
  bool enQueryUnload_ = false;
  bool ajustandoTamano_ = false;
  // ---- end of the window events ----

  // ==== The voucher named at start, the work modes of the start-up, the point-of-sale link
  // (FrmMvVentasOrigen.cpp, FrmMvVentasSegundaMitad.cpp) ====
 public:
  // The supplier-debit batch window, shown when a batch starts (a child window of the form).
  voucher::FrmCpteXLote* FrmCpteXLote = nullptr;

  // The order named at start was prepared: its quantities to invoice, then the lots and series
  // of its finished preparations, into the article lines.
  void CargaDatosNPPreparada(const QString& TC, const QString& SucNroLetra);

  // Services of other subsystems, least form until theirs land (tests record the calls).
  // The stored voucher TC + SucNroLetra into the grids, its header row into LrcsCpte.
  virtual void AsignarDatosComprobante(const QString& TC, const QString& SucNroLetra, const QString& IdComplemento,
                                       bool Inicializar, db::Recordset& LrcsCpte, bool Compras, const QString& Proveedor,
                                       int32_t IdRepartoRM, bool ConvertirMoneda, const QString& WhrTareas,
                                       const QString& CpteDestino, const QString& LetraDestino, bool esModificacion,
                                       const QString& WhrInsumos);
  virtual void AsignaDatosEncabezadoCpte(db::Recordset& LrcsCpte);
  virtual void CargarNCBonos();
  virtual void TbrCargaCpte_ButtonClick(int Boton);  // Boton from 1
  virtual void VerificaNumeracionFE(const QString& TC);
  // The article's stock in the warehouse for the unit (STK_SALDOS_UNIDADES); a blank article
  // leaves Stock as it was, a blank warehouse sums them all.
  virtual void ControlStock(const QString& Deposito, const QString& Articulo, const QString& Unidad, double& Stock);
  virtual void CmbTC_KeyDown(int& KeyCode, int Shift);
  virtual void TXTFIELDS_KeyDown(int Index, int& KeyCode, int Shift);
  virtual void CargarDescUnegocio(const QString& Sucursal);
  // The link to the point-of-sale server: the terminal's point of sale, then gDBRemoto opened.
  virtual void VerificaTPVenta();

 protected:
  // Steps of the second half that are more than a line.
  void ModoNP();
  void ModosComodato();
  void NCBonos();
  // The supplier-debit batch; false when CancelNDAuto stopped it (the load ends there).
  bool LoteDebitosProveedores();
  void EnlaceServidorTPV();

 private:
  // The TXTFIELDS index of the box with that DataField (-1 when none).
  int IndiceCampo(const QString& DataField) const;
  // ---- end of the voucher named at start ----
};

}  // namespace voucher
