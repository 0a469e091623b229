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
#include "voucher/EstadoVentas.h"
#include "voucher/FormState.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QLineEdit;
class QLabel;
class QLayout;
class QMenu;
class QStatusBar;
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
  void UtilKit1_click(const QString& Accion);
  void Form_Unload(int Cancel);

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
  void DatosUsuario();
  void EstadosGuardados();
  void ModosSegundaMitad();
  void FacturacionConsolidada();
  void ComprobanteAplicado();
  void ProcesaParametroAdicional();
  void AvisoModificacionFacturas();
  void BarraEstado();
  void ServidorTPVYPlantilla();
  void ListasDeUnTipo();
  void ViajeLineaComando();
  void VerificaTPVenta();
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
  QCheckBox* ChkServiciosExentos = nullptr;
  QCheckBox* ChkInsumosExentos = nullptr;
  QCheckBox* ChkOtrosExentos = nullptr;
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
  std::unique_ptr<totals::TotalesEntorno> entornoTotales_;
  std::unique_ptr<totals::clsTotales> mTotales;
};

}  // namespace voucher
