#pragma once
// The sales voucher form: the program's main window. This header is the window alone: its
// controls (public, under the names the system gives them), its state (FormState `estado`) and
// one object per subsystem of the form, each in a folder of its own:
//   startup/     Arranque     Form_Load and its second half, the voucher named at start, work modes
//   types/       Tipos        the voucher-type list and its change, header opening, operator, tab order
//   reset/       Reinicio     the new empty voucher (inicializa), window events, key preview, widths
//   grids/       Grillas      the detail grids, their editors and keys, last prices, totals tab, brands
//   header/      Cabecera     the header boxes and their keys, the header's menu commands
//   actions/     Acciones     the action bar's commands
//   validation/  Validacion   field-by-field validation (CampoValida)
//   rules/       Reglas       whole-voucher checks and entry rules
//   pricing/     Precios      line pricing and line totals
//   save/        Grabacion    numbering and the save
//   bulk/        InsercionMasiva  article lines in bulk: text file, QR text, templates, filters, selection
//   services/    Servicios    services of subsystems that live outside these folders
//   pending/     AplicacionPendientes  the voucher filled from pending source vouchers
// A subsystem reaches the controls and the other subsystems through the form
// (`form.CmbTC`, `form.tipos().FNTC()`), its state through its FormState section. A test that
// needs a neighbour to answer differently puts its own object in place with `instala`.
//
// The window itself builds the controls and wires their events (FrmMvVentasControles*.cpp): each
// handler reaches its subsystem through the accessor when the event comes, so that an object put
// in place later gets the events. Every end of the program after the login goes through
// TerminaPrograma, which writes the leaving time.

#include "articles/DestinoBorrador.h"
#include "payments/ComprobanteTotales.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ActionBar.h"
#include "platform/ui/CodeSearchPopup.h"
#include "platform/ui/EtiquetaColor.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/StatusPanels.h"
#include "platform/ws/Inet.h"
#include "voucher/CajaNotas.h"
#include "voucher/FormState.h"
#include "voucher/grids/ClsCmnCptes.h"
#include "voucher/header/PropiedadesCajas.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <array>
#include <memory>
#include <type_traits>
#include <utility>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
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

namespace costcentres {
class ClsCCosto;
}

namespace voucher {

enum class Grilla;  // grids/ReglasEdicion.h
struct EstadoVentas;
class FuenteBusquedaVentas;
class FrmMarca;
class FrmCpteXLote;
class FrmDatosReparto;

class Arranque;
class Tipos;
class Reinicio;
class Grillas;
class Cabecera;
class Acciones;
class Validacion;
class Reglas;
class Precios;
class Grabacion;
class Servicios;
class Laterales;
class FacturaElectronica;
class Carga;
class Balanza;
class Impresion;
class InsercionMasiva;
class AplicacionPendientes;
class CargaPendientes;
class Correo;

class FrmMvVentas : public QMainWindow, public payments::ComprobanteTotales, public articles::DestinoBorrador {
  Q_OBJECT

 public:
  explicit FrmMvVentas(QWidget* parent = nullptr);
  ~FrmMvVentas() override;

  FormState estado;

  // ---- The subsystems ----
  Arranque& arranque() const { return *arranque_; }
  Tipos& tipos() const { return *tipos_; }
  Reinicio& reinicio() const { return *reinicio_; }
  Grillas& grillas() const { return *grillas_; }
  Cabecera& cabecera() const { return *cabecera_; }
  // The DataField and Tag of the header's boxes and labels, read once per control.
  PropiedadesCajas& propiedadesCajas() const { return propiedadesCajas_; }
  // The same for the box being validated and the form's own Tag (the field's table, set at each
  // validation): kept apart so that their changes leave the header's readings standing.
  PropiedadesCajas& propiedadesCampo() const { return propiedadesCampo_; }
  Acciones& acciones() const { return *acciones_; }
  Validacion& validacion() const { return *validacion_; }
  Reglas& reglas() const { return *reglas_; }
  Precios& precios() const { return *precios_; }
  Grabacion& grabacion() const { return *grabacion_; }
  Servicios& servicios() const { return *servicios_; }
  Laterales& laterales() const { return *laterales_; }
  FacturaElectronica& facturaElectronica() const { return *facturaElectronica_; }
  Carga& carga() const { return *carga_; }
  Balanza& balanza() const { return *balanza_; }
  Impresion& impresion() const { return *impresion_; }
  InsercionMasiva& insercionMasiva() const { return *insercionMasiva_; }
  AplicacionPendientes& pendientes() const { return *pendientes_; }
  CargaPendientes& cargaPendientes() const { return *cargaPendientes_; }
  Correo& correo() const { return *correo_; }

  // Puts an object of class T (a subsystem's class or one derived from it, made over this form
  // with the further arguments) in place of its subsystem's object, and returns it. Tests give
  // a neighbour that answers differently; the form's own objects are made the same way.
  template <class T, class... Args>
  T& instala(Args&&... args) {
    auto objeto = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& r = *objeto;
    pon(std::move(objeto));
    return r;
  }

  // Ends the program: the leaving time written, the main connection released. Idempotent.
  void TerminaPrograma(int codigo);
  bool Terminado() const { return terminado_; }
  int CodigoFin() const { return codigoFin_; }
  // The focus to the next (or previous) control in tab order, as Tab does.
  using QMainWindow::focusNextPrevChild;

  // ---- Controls: the action bar, the code searches, the voucher type and the header ----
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
  QAction* mnuFacturasTr = nullptr;
  QStatusBar* sbStatusBar = nullptr;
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
  QLabel* LblClasificacion = nullptr;    // the customer's classification
  QLabel* LblMsj = nullptr;              // message label
  QLabel* lblDescVencimiento = nullptr;  // the due date's description
  QLabel* LblDescAux = nullptr;          // the quick-entry article's description
  QLabel* lblDevoluciones = nullptr;     // title of the box "Devoluciones"
  QLabel* lblOC = nullptr;               // title of the box "NroComprobanteAsociado"
  QLabel* LblImputacion = nullptr;       // title of the box "CodigoImputacion": the account's name
  QLabel* lblReparto = nullptr;          // title of txtReparto
  QLabel* LblUneg = nullptr;             // the session's business unit
  std::array<QLabel*, 4> lblEncabezadoTAB{};  // the detail tabs' captions over the grids
  QLineEdit* TxtAux3 = nullptr;          // quick entry: price
  CajaNotas* TxtCliente = nullptr;       // the customer's notes, several lines
  QLabel* lblTituloRecomendadoPor = nullptr;  // the title of the box "recomendado_por"
  QPushButton* CmdSaldo = nullptr;       // the customer's balance
  QPushButton* cmdRecalComision = nullptr;
  QPushButton* CmdLista = nullptr;       // the price-list search beside "IDLISTA"
  QPushButton* cmdAbrirInfoRep = nullptr;
  QPushButton* PicQR = nullptr;          // hidden as designed: its click reads a QR text
  QFrame* frmInfoRep = nullptr;          // replenishment information
  ui::FlexGrid MSFlexGrid5;              // its grid, information only
  ui::FlexGridView* VistaMSFlexGrid5 = nullptr;
  QPushButton* cmdCerrarInfo = nullptr;  // closes frmInfoRep
  QLabel* lblOperativa = nullptr;        // "Fh.Operativa: " and the session's operating date
  QCheckBox* ChkLote = nullptr;          // "Lote": lots asked for on the lines
  QToolBar* TBarTipoConsulta = nullptr;  // article search; its Tag is the kind "CONSULTAR" opens
  QMenu* MnuTipoConsulta = nullptr;      // the menu of its first button, one entry per kind
  QAction* MnuImportar = nullptr;
  QAction* MnuInsertar = nullptr;
  QAction* MnuInsertarBorrador = nullptr;
  QAction* Mnu_LeerBalanza = nullptr;
  QAction* MnuUltimosPrecios = nullptr;
  QPushButton* CMdPesar = nullptr;        // "Pesar F11"
  ui::EtiquetaColor* Label2 = nullptr;    // "Total", before LblTotal
  QAction* mnuGrabarAnchocol = nullptr;   // "Grabar configuracion Ancho Columnas actual"
  QAction* mnuGrabar = nullptr;           // "Grabar" (F2): "GRABAR"
  QAction* MnuSalir = nullptr;            // "&Salir": "CERRAR"
  // ---- The menu bar (FrmMvVentasMenu.cpp): its three menus and the items no other code reaches ----
  QMenu* MnuOperaciones = nullptr;
  QMenu* MnuConsultas = nullptr;
  QMenu* MnuPendientes = nullptr;
  QAction* mnu_CbzaCtaCte = nullptr;
  QAction* MnuEgresosCaja = nullptr;
  QAction* MnuTransParciales = nullptr;
  QAction* Mnu_ConfigBalanza = nullptr;
  QAction* MnuRelacionadosVenta = nullptr;
  QAction* MnuQR = nullptr;
  QAction* MnuDatosZona = nullptr;
  QAction* Mnu_mododetrabajo = nullptr;
  QAction* Mnu_CambiarUnidadNegocio = nullptr;
  QAction* mnuFhOperativa = nullptr;
  QAction* mnuCierreZ = nullptr;
  QAction* MnuBuscarClientes = nullptr;
  QAction* MnuClienteAfip = nullptr;
  QAction* MnuDetalleDeuda = nullptr;
  QAction* MnuFichaStock = nullptr;
  QAction* mnumaestroart = nullptr;
  QAction* Mnu_UltimosEmitidos = nullptr;
  QAction* Mnu_VerificarNumeracioneFC = nullptr;
  QPushButton* CmdFicha = nullptr;        // "F.Stock", hidden as designed: the stock card
  // The supplier-debit batch window, shown when a batch starts (a child window of the form).
  voucher::FrmCpteXLote* FrmCpteXLote = nullptr;

  // ---- Controls: the detail tabs, the grids and their editors ----
  // The detail grids' stores (task, article, other-concept lines) and the totals grid of the
  // fourth tab.
  ui::FlexGrid MSFlexGrid1, MSFlexGrid2, MSFlexGrid3;
  ui::FlexGrid MSFlexGrid4;
  QTabWidget* SSTab1 = nullptr;   // tasks, articles, other concepts, totals
  // The grids' views, in tab order as the grids (named MSFlexGrid1..3).
  std::array<QTableView*, 3> VistasGrillas{};
  ui::FlexGridView* VistaMSFlexGrid1 = nullptr;
  ui::FlexGridView* VistaMSFlexGrid2 = nullptr;
  ui::FlexGridView* VistaMSFlexGrid3 = nullptr;
  ui::FlexGridEditor* TxtEdit = nullptr;
  ui::FlexGridEditor* txtEdit2 = nullptr;
  ui::FlexGridEditor* txtEdit3 = nullptr;
  QLabel* PicCalc = nullptr;
  QFrame* PctBLKG = nullptr;
  QCheckBox* ChkCodigoBarra = nullptr;
  ui::EtiquetaColor* LblTotal = nullptr;
  ui::StatusPanels StatB;
  QStatusBar* BarraStatB = nullptr;  // where StatB shows
  QListWidget* List3 = nullptr;         // the last prices, under the price editor
  QCheckBox* ChkUltimosDiez = nullptr;  // "10": the last ten prices are read
  // The packages and kilos pop-up (inside PctBLKG): the captions of the packaging unit and of
  // the line's unit, and the boxes of the packages (0) and of the quantity (1).
  QLabel* LBLEQ1 = nullptr;
  QLabel* LBLEQ2 = nullptr;
  std::array<QLineEdit*, 2> txtBlKG{};
  ui::EtiquetaColor* LBLDetalle = nullptr;  // quantity and description of the current line
  std::array<QLabel*, 5> lblStockInfo{};  // barcode, brand, presentation or lot, unit, unit price
  QPixmap imglogo;                // the article picture last loaded
  QLabel* PicLogo = nullptr;      // paints imglogo scaled and centred
  QCheckBox* chkDatosImg = nullptr;  // "Info": the article data window instead of PicLogo
  // The company corner's logo: the picture as loaded, and the box that paints it over the labels.
  QImage ImgEmpre;
  QLabel* PicEmpre = nullptr;
  QLabel* LblDescPDV = nullptr;  // the business unit of the header's point of sale; "..." for none
  QCheckBox* ChkMarca = nullptr;     // "Marca": the brand frame shows
  voucher::FrmMarca* FrmMarca = nullptr;
  QListWidget* ListBuscaTextual = nullptr;  // the matching brands while typing one
  QLineEdit* TxtAux1 = nullptr;   // quick entry: article code
  QLineEdit* TxtAux2 = nullptr;   // quick entry: quantity
  // The quick-entry bar: the three boxes above, the description and their heading; shown by
  // "Cod.Barra", closed by CmdCerrarAux. CMDOK accepts the packages pop-up.
  QFrame* FrmCB = nullptr;
  QLabel* LblTitulosCB = nullptr;
  QPushButton* CmdCerrarAux = nullptr;
  QPushButton* CMDOK = nullptr;

  // ---- Objects of the form ----
  // The form's header recordset (AbrirRecordset of the form) and the small lookups' one.
  db::Recordset LrcsCabecera;
  db::Recordset mRsBusqueda;
  // The rows of the last prices read, until the price cell's list is filled from them.
  db::Recordset LrcsUltimosPrecios;
  ClsCmnCptes mCmnCptes;
  // The form's totals object, over the program's environment; Totales() creates it on first use.
  std::unique_ptr<totals::TotalesEntorno> mEntornoTotales;
  std::unique_ptr<totals::clsTotales> mTotales;
  totals::clsTotales& Totales();
  // The delivery-data dialog: made on first use, kept while it is merely hidden, released by
  // the save's delivery step.
  std::unique_ptr<FrmDatosReparto> frmDatosReparto;
  FrmDatosReparto& DatosReparto();
  // The save's cost centres: made on first use, kept for the form's life; every kept entry line
  // gets a fresh confirmation dialog. Tests put one with a dialog of their own here.
  std::unique_ptr<costcentres::ClsCCosto> mCCosto;
  costcentres::ClsCCosto& CCosto();
  // ---- The agency's rate query ----
  // The form's internet transfer control, held for the form's life (a request still running
  // when the form goes is cancelled).
  ws::Inet Inet1;

  // ---- The form as its totals window sees it (TotalesVentana.cpp) ----
  ui::FlexGrid& GrillaOtrosConceptos() override { return MSFlexGrid3; }
  void AgregoRegargo(rt::Money importe) override;
  void PresionaBotonImp(int boton) override;
  bool ModoAutomatico() const override;
  bool DebitosProveedoresAuto() const override;
  // The card-surcharge lines ("Recargo") of the other-concept grid blanked (columns 0, 2, 1);
  // the rows stay.
  void EliminaRecargo();

  // ---- The form as the article search window's receiver (ObtieneBorrador) ----
  void ObtieneBorrador(ui::FlexGrid& borrador) override;

  // ---- Finding controls ----
  // The TXTFIELDS box of a DataField (without regard to case); nullptr when none carries it.
  QLineEdit* CampoCabecera(const QString& DataField) const;
  // The same for a name written in the code, without making a text of it when it was asked lately.
  QLineEdit* CampoCabecera(QLatin1String DataField) const;
  // That box's text as it stands; empty when the header has no box for the field.
  QString TextoCaja(const char* DataField) const;
  // The TXTFIELDS index of the box with that DataField (-1 when none).
  int IndiceCampo(const QString& DataField) const;
  // The label beside a header box (its buddy); nullptr when it has none of its own.
  static QLabel* TituloDeCaja(const QWidget* caja);
  // The element of the title-label array LblTitulo whose data field is `DataField`.
  QLabel* TituloCampo(const QString& DataField) const;
  // Button n (from 1) of a toolbar; nullptr past its last.
  static QAction* Boton(QToolBar* barra, int n);
  // A menu entry with its control name.
  static QAction* EntradaMenu(QMenu* menu, const char* nombre, const char* texto);
  // The view of a store (nullptr for another grid); the editor of a grid's view.
  ui::FlexGridView* Vista(const ui::FlexGrid& Grilla) const;
  ui::FlexGridEditor* EditorDe(const ui::FlexGridView& Grilla) const;
  ui::FlexGridEditor* EditorDe(voucher::Grilla grilla) const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void pon(std::unique_ptr<Arranque> o);
  void pon(std::unique_ptr<Correo> o);
  void pon(std::unique_ptr<Tipos> o);
  void pon(std::unique_ptr<Reinicio> o);
  void pon(std::unique_ptr<Grillas> o);
  void pon(std::unique_ptr<Cabecera> o);
  void pon(std::unique_ptr<Acciones> o);
  void pon(std::unique_ptr<Validacion> o);
  void pon(std::unique_ptr<Reglas> o);
  void pon(std::unique_ptr<Precios> o);
  void pon(std::unique_ptr<Grabacion> o);
  void pon(std::unique_ptr<Servicios> o);
  void pon(std::unique_ptr<Laterales> o);
  void pon(std::unique_ptr<FacturaElectronica> o);
  void pon(std::unique_ptr<Carga> o);
  void pon(std::unique_ptr<Balanza> o);
  void pon(std::unique_ptr<Impresion> o);
  void pon(std::unique_ptr<InsercionMasiva> o);
  void pon(std::unique_ptr<AplicacionPendientes> o);
  void pon(std::unique_ptr<CargaPendientes> o);

  // The controls, built once with the window.
  void construyeControles();
  QFrame* construyeEsquinaEmpresa(QWidget* centro);
  void construyeBusquedas(QWidget* centro);
  void construyeBarraCarga();
  void construyeCabecera(QWidget* contenedor, QGridLayout* grilla);
  void construyeDetalle(QWidget* contenedor);
  void construyeGrillas(QWidget* contenedor, QLayout* cuerpo);
  void construyeBultos();
  void construyeMarca(QWidget* pagina);
  void construyeControlesTipo();
  void construyeVentana();
  void construyeControlesNuevo();
  void construyeMenu();
  void construyeCargaRapida();
  // The size the window opens at when no layout is stored (the start-up's restore keeps it then).
  void tamanoInicial();
  void conectaEventos();
  void conectaCabecera();
  void eligeCodigo(ui::CodeSearchPopup& caja);
  // The views go before the stores they show (members die before the child widgets).
  void liberaGrillas();
  // Takes the form's event filters off its controls and the application.
  void quitaFiltros();

  std::unique_ptr<Arranque> arranque_;
  std::unique_ptr<Tipos> tipos_;
  std::unique_ptr<Reinicio> reinicio_;
  std::unique_ptr<Grillas> grillas_;
  std::unique_ptr<Cabecera> cabecera_;
  std::unique_ptr<Acciones> acciones_;
  std::unique_ptr<Validacion> validacion_;
  std::unique_ptr<Reglas> reglas_;
  std::unique_ptr<Precios> precios_;
  std::unique_ptr<Grabacion> grabacion_;
  std::unique_ptr<Servicios> servicios_;
  std::unique_ptr<Laterales> laterales_;
  std::unique_ptr<FacturaElectronica> facturaElectronica_;
  std::unique_ptr<Carga> carga_;
  std::unique_ptr<Balanza> balanza_;
  std::unique_ptr<Impresion> impresion_;
  std::unique_ptr<InsercionMasiva> insercionMasiva_;
  std::unique_ptr<AplicacionPendientes> pendientes_;
  std::unique_ptr<CargaPendientes> cargaPendientes_;
  std::unique_ptr<Correo> correo_;

  std::unique_ptr<FuenteBusquedaVentas> fuenteBusqueda_;
  bool terminado_ = false;
  int codigoFin_ = 0;
  // CampoCabecera's answers by the DataField as asked, absent fields included: every validation
  // asks for several boxes. They hold while the registry's and the boxes' versions stay.
  mutable QHash<QString, QPointer<QLineEdit>> camposCabecera_;
  mutable std::pair<quint64, quint64> versionCampos_{~quint64(0), ~quint64(0)};
  // The answers for names written in the code, by where the name lies: a scan asks some forty
  // times for a dozen fields. Each is still compared with the name asked; emptied with the
  // answers above.
  struct CampoLiteral {
    const char* datos = nullptr;
    QString nombre;
    QPointer<QLineEdit> caja;
  };
  mutable std::array<CampoLiteral, 64> camposLiterales_;
  void vigenciaCampos() const;
  // The form's registry, a child of the form: found once.
  mutable QPointer<ui::WidgetRegistry> registro_;
  mutable PropiedadesCajas propiedadesCajas_;
  mutable PropiedadesCajas propiedadesCampo_;
};

}  // namespace voucher
