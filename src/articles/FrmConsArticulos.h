#pragma once
// "Consulta de Articulos": the article search window. The operator narrows the result list by
// the category and family trees, the filter boxes, the barcode box and the quick description
// search; the list shows each article with the chosen list's price (price class, sale
// condition's surcharge), the selected quantity, the last cost date and the stock. Articles
// are gathered with quantities in the selection grid (MSFlexGrid2, laid out as the voucher's
// line record "IR"), which the voucher form takes through DestinoBorrador.
//
// Opened from the voucher (DesdeForm) the window only hides on closing and its shared instance
// goes; with none of the mode flags set it is a program of its own: its load starts the
// session and logs in, and its closing ends the session and the program.
//
// Code, by concern:
//   FrmConsArticulos.cpp           controls, load, keys, closing, the selection grid's set-up
//   FrmConsArticulosConsulta.cpp   Encolumnar, cargarArticulos, CmdBuscar_Click
//   FrmConsArticulosArboles.cpp    CargarRubros, CargarFamilias
//   ConsultaArticulos.cpp          the statements as plain functions

#include "articles/ConsultaArticulos.h"
#include "articles/DestinoBorrador.h"
#include "platform/runtime/Money.h"
#include "platform/ui/FlexGrid.h"

#include <QHash>
#include <QIcon>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <functional>

class QCheckBox;
class QFont;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabWidget;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace db {
class Recordset;
}
namespace data {
struct ItemParametro;
}
namespace common {
class StepRunner;
}
namespace ui {
class AnchosColumnas;
class FlexGridEditor;
class FlexGridView;
}  // namespace ui

namespace articles {

// What the lookup command does for a box's tag (FrmConsArticulosComandos.cpp).
struct AccionConsulta {
  enum Tipo { Ninguna, Consultar, Buscar, Definir } tipo = Ninguna;
  QString sql;    // Buscar: the table or statement; Definir: the table
  QString campo;  // the column returned
  QString where;  // Definir: the condition
  bool arbol = false;
  bool listaGuardada = false;       // the picked name loads a saved list
  bool descripcionFamilia = false;  // the family's description goes into the box
};
AccionConsulta DecideConsulta(const QString& Tag, bool FiltrosTipeados, bool EsVentas, bool EsCompras);

class FrmConsArticulos : public QWidget {
  Q_OBJECT

 public:
  explicit FrmConsArticulos(QWidget* parent = nullptr);
  ~FrmConsArticulos() override;

  // The shared instance, created on first use; closing a window opened from another form
  // drops it, so the next opening loads a fresh one.
  static FrmConsArticulos& instancia();
  static bool hayInstancia();

  // ---- Public properties (set by the opener before the window is used) ----
  bool DesdeForm = false;
  bool EsVentas = false;
  bool EsCompras = false;
  bool EsStock = false;
  QString jDeposito;
  bool pBuscarPorCodigoDeBarra = false;
  bool pListasCompras = false;
  QString pIdArticulo, pDescripcion;
  QString jPrecio;  // the price column of the last query that returned rows
  bool TieneSimilares = false;
  // Where "F2-Aceptar y Cerrar" hands the selection (the voucher form).
  DestinoBorrador* Destino = nullptr;

  // ---- Controls ----
  QVector<QLineEdit*> txtFields;  // by DataField through txtField(); indexes as designed
  QLabel* lblLista = nullptr;     // descriptions of list, class and condition
  QLabel* lblClase = nullptr;
  QLabel* lblCondicion = nullptr;
  QTabWidget* SSTab1 = nullptr;  // "&Rubros", "&Familias"
  QTreeWidget* TreeView1 = nullptr;
  QTreeWidget* TreeView2 = nullptr;
  QGroupBox* FrmFiltros = nullptr;  // "Filtros Avanzados"
  QRadioButton* OptSearch[2] = {nullptr, nullptr};
  QPushButton* CmdBuscar = nullptr;
  QTabWidget* SSTab2 = nullptr;  // "Artículos", "Borrador "
  QTreeWidget* ListView1 = nullptr;
  ui::FlexGrid MSFlexGrid2;  // the selection
  ui::FlexGridView* VistaMSFlexGrid2 = nullptr;
  ui::FlexGridEditor* txtEdit2 = nullptr;
  ui::FlexGrid MSFlexGrid1;  // similar articles
  ui::FlexGridView* VistaMSFlexGrid1 = nullptr;
  QLabel* LblSimilares = nullptr;
  QGroupBox* FrmDetalle = nullptr;
  QLabel* PctImagen = nullptr;
  QTextEdit* TxtNotas = nullptr;
  ui::FlexGrid MSFlexGrid3;  // stock per deposit
  ui::FlexGridView* VistaMSFlexGrid3 = nullptr;
  QPushButton* CmdFichaStock = nullptr;
  QPushButton* CmdMaestroart = nullptr;
  QPushButton* CmdCancelar = nullptr;
  QPushButton* CmdExpExcel = nullptr;
  QPushButton* CmdConsultar = nullptr;
  QPushButton* CmdAceptaCierra = nullptr;
  QPushButton* cmdDescargar = nullptr;
  QPushButton* cmdAsignarImagenes = nullptr;
  QCheckBox* chkImagenes = nullptr;  // "Modo catálogo"
  QGroupBox* FrmBuscar = nullptr;    // "Busqueda Rápida por Descripción"
  QLineEdit* TxtBusqueda = nullptr;
  QGroupBox* FrmBC = nullptr;  // "Codigo de barra"
  QLineEdit* TxtBarCode = nullptr;
  QLineEdit* TxtOculto = nullptr;  // the code of the article in the detail panel
  QPushButton* CmdAceptarBusqueda = nullptr;  // "OK"
  QPushButton* CmdCerrarBusqueda = nullptr;   // "X"
  QGroupBox* frmImgCatalogo = nullptr;
  QLabel* PctImagenCat = nullptr;
  QPushButton* cmdCatAgregar = nullptr;  // "+"
  QPushButton* cmdCatQuitar = nullptr;   // "-"
  QLineEdit* txtCatcantidad = nullptr;
  QPushButton* cmdCatAdd = nullptr;  // "Agregar"
  QLabel* lblDatos = nullptr;
  QLabel* lblMasDatos = nullptr;
  QLabel* lblMasdatos2 = nullptr;
  QGroupBox* FrmCantidad = nullptr;
  QLabel* LblDescripcion = nullptr;
  QLineEdit* TxtUnidad = nullptr;
  QLineEdit* TxtCantidad = nullptr;
  QLineEdit* TxtSimilarTmp = nullptr;
  QPushButton* CmdAceptarCantidad = nullptr;
  QPushButton* CmdCerrarCantidad = nullptr;
  QPushButton* CmdGuardaBorrador = nullptr;    // "Guardar"
  QPushButton* CmdVaciar = nullptr;     // "Vaciar"
  QPushButton* CmdSolicitudCpra = nullptr;  // "Generar Solicitud de Compra"
  QStatusBar* sbStatusBar = nullptr;

  // The box bound to `dataField` (without regard to case); null when none is.
  QLineEdit* txtField(const QString& dataField) const;
  QString campo(const QString& dataField) const;

  // ---- The window (FrmConsArticulos.cpp) ----
  // The load step; runs once, at the first use of the window. False when the program's own
  // start-up ended the program (stand-alone only); `codigoSalida` tells why.
  bool Form_Load();
  bool Cargada() const { return cargada_; }
  int codigoSalida() const { return codigoSalida_; }
  void Validar();
  void inicializa();
  void InicializaGrids();
  // The window's key preview; true when the key was taken.
  bool Form_KeyDown(int KeyCode, int Shift);
  // The closing step: hides (opened from a form) or ends the program.
  void Form_Unload(int& Cancel);
  // Where the stand-alone program ends (tests put a recorder in its place).
  std::function<void()> TerminaPrograma;

  // ---- Query and list (FrmConsArticulosConsulta.cpp) ----
  void Encolumnar(int16_t Nivel);
  void cargarArticulos(QString& Rubro, QString& Tipo, QString& Familia, QString& Proveedor, QString& Where,
                       bool& Busqueda, bool& RepetirUltimaConsulta);
  // The same with plain values, for the callers that need no variable back.
  void cargarArticulos(const QString& Rubro, const QString& Tipo, const QString& Familia, const QString& Proveedor,
                       const QString& Where, bool Busqueda, bool RepetirUltimaConsulta);
  void CmdBuscar_Click();
  void AjustaColumnasLista();
  void VaciaLista();
  // A column's width as designed, a share of the page's.
  int AnchoDisenado(int columna) const;
  QString ConsultaActual, UltimaConsulta;
  // A listing shows its wait window (and its stop) once it has lasted this long: one done sooner
  // ends without it ever flashing over the form.
  int EsperaVisibleDesdeMs = 400;

  // ---- Trees (FrmConsArticulosArboles.cpp) ----
  void CargarRubros();
  void CargarFamilias();
  // A tree's node by key (without regard to case); null when none has it.
  static QTreeWidgetItem* nodo(QTreeWidget* arbol, const QString& clave);
  static QString clave(const QTreeWidgetItem* nodo);

  // ---- Handlers of the list, trees and boxes (FrmConsArticulosEventos.cpp) ----
  static void ExtraeRubroTipoProveedor(const QString& Clave, QString& Rubro, QString& Tipo, QString& Familia,
                                       QString& Proveedor);
  void TreeView1_NodeClick(QTreeWidgetItem* Node);
  void TreeView2_NodeClick(QTreeWidgetItem* Node);
  void TreeView1_Collapse(QTreeWidgetItem* Node);
  void TxtBarCode_KeyPress();  // Enter
  bool ListView1_KeyDown(int KeyCode, int Shift);
  void ListView1_ColumnClick(int Columna);
  void ListView1_Click();
  void ListView1_ItemClick();
  void ListView1_DblClick();
  bool txtFields_KeyDown(QLineEdit& Caja, int KeyCode, int Shift);

  // ---- Picking and the selection grid (FrmConsArticulosSeleccion.cpp) ----
  void Insertar(const QString& IdArticulo, bool esCatalogo);
  void MuestraCantidad(bool Similares);
  void CmdAceptarCantidad_Click();
  void CmdCerrarCantidad_Click();
  void CmdAceptarBusqueda_Click();
  void CmdCerrarBusqueda_Click();
  void CmdVaciar_Click();
  void CmdAceptaCierra_Click();
  void CmdCancelar_Click();
  void MsflexGridEdt(int KeyAscii);
  void EditKeyCode(int KeyCode, int Shift);
  void ObtieneImporte(rt::Money& Importe) const;
  void ObtieneTotales(rt::Money& Items, rt::Money& TotCantidades) const;
  void ObtieneArt(bool Obtiene);
  void txtEdit2_KeyDown(int& KeyCode, int Shift);
  void txtEdit2_KeyPress(int& KeyAscii);
  void MSFlexGrid2_LeaveCell();

  // ---- Detail panel (FrmConsArticulosDetalle.cpp) ----
  void MuestraDatosArticulo(const QString& IdArticulo);
  // The article's data labels under the list laid side by side to their texts.
  void acomodaDatos();
  bool existeEnImage(const QString& Clave) const;

  // ---- Similar articles and stock per deposit (FrmConsArticulosSimilares.cpp) ----
  void CargaArticulosSimilares(const QString& IdArticulo);
  void InicializaGridSimilares();
  void CargarDepositosGrid(const QString& IdArticulo);
  // The similar-articles statement for an article code.
  static QString SentenciaSimilares(const QString& IdArticulo, const QString& Columna);

  // ---- Saved lists (FrmConsArticulosListas.cpp) ----
  void ActualizarDatos();
  void AsignarDatos2();
  // The saved list of that name (as the save stores it), left open in `rs` when given.
  bool BuscaListaGuardada(const QString& Nombre, db::Recordset* rs = nullptr);

  // ---- Purchase requests (FrmConsArticulosSolicitud.cpp) ----
  void AsignaNroComprobanteSC(QString& Sucursal, QString& Numero, QString& Letra);
  void CmdSolicitudCpra_Click();

  // ---- Lookups and side commands (FrmConsArticulosComandos.cpp) ----
  void CmdConsultar_Click();
  bool FiltrosTipeados() const;
  // "&Ficha Stock" (true) and "&Maestro" (false) for the article shown.
  void AbreProgramaArticulo(bool FichaStock);
  // Where the sibling programs start (data::MenuExes when empty); tests record the call.
  std::function<void(const QString& programa, const QList<data::ItemParametro>& parametro)> LanzaPrograma;

  // ---- Pictures and the catalogue view (FrmConsArticulosImagenes.cpp) ----
  void cmdDescargar_Click();
  void cmdAsignarImagenes_Click();
  void cmdCatAgregar_Click();
  void cmdCatQuitar_Click();
  void cmdCatAdd_Click();
  // One picture file made the article's picture: saved as code + ".jpg", its thumbnails, the
  // row's picture columns written back. False when the file is no picture.
  bool RegistraImagen(const QString& Origen, const QString& Codigo, db::Recordset& rs, const QString& Carpeta);
  // Whether a code can name a file inside the picture folder.
  static bool CodigoSeguroParaArchivo(const QString& Codigo);
  QLabel* PicLogo = nullptr;  // the preview while a picture command runs

  // ---- Layout (FrmConsArticulosDisposicion.cpp) ----
  void Form_Resize();

  // ---- Field validation (FrmConsArticulosValida.cpp) ----
  // Checks and completes the box by its DataField; lHayError tells whether it was refused.
  void CampoValida(QLineEdit& Texto);
  void EspecialPDV(double CantidadEsp);

  // ---- Selection (used by the query's marks) ----
  // Whether an article is in the selection grid (codes trimmed, without regard to case).
  bool ExisteEnBorrador(const QString& IdArticulo) const;

  // ---- Shared state ----
  bool lHayError = false;
  double PorcRecargoCVenta = 0;
  QLineEdit* TxtActivo = nullptr;
  QString CarpetaImagenes;
  QHash<QString, QIcon> ImageArticulos;  // "ART_" + code, upper case
  QVector<QIcon> ImageList1;             // 1-based as the old list: [0] unused

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void construyeControles();
  void construyeCampos(QWidget* padre);
  void construyeArboles();
  void construyeResultado();
  void construyeDetalle();
  void construyeBotones();
  void ajustaATextos();
  void filtraTeclas();
  void iconos();
  struct ColumnasLista;
  struct CodigosListados;
  void preparaCodigos(CodigosListados& codigos, qsizetype filas);
  QStringList leeExistencias(const CodigosListados& codigos, db::Recordset& stock);
  void ponExistencias(const QList<QTreeWidgetItem*>& filas, const QStringList& existencias,
                      ui::AnchosColumnas& anchos, const QFont& negrita);
  void agregaFila(db::Recordset& rs, CodigosListados& codigos, int16_t nivel, bool catalogo,
                  const ColumnasLista& columnas, common::StepRunner& paso, QList<QTreeWidgetItem*>& filas,
                  ui::AnchosColumnas& anchos, const QFont& negrita);
  ModoConsulta modo() const;

  void rechaza(QWidget& Texto, const QString& Mensaje);
  void ValidaCodigoBorrador(QLineEdit& Texto, const QString& valor);

  QHash<QString, QWidget*> controlesDisposicion() const;
  // The list and grids of the result tabs kept inside their page, which starts below the tabs:
  // the places they were designed at count from the tab control's top, and what runs past the
  // page's bottom (the list's horizontal scroll bar) is not seen.
  void ajustaAPaginas();
  void conectaEventos();
  void conectaSeleccion();
  bool eventoControl(QObject* watched, QEvent* event);
  QString codigoElegido() const;
  void construyeCantidad(QWidget* padre);
  void construyeCatalogo();

  bool mOrdenDescendente = false;
  bool mListaCargada = false;  // the last name check loaded a saved list
  QStringList ArtRetenidos, CantRetenidas;  // AsignacionAutomaticaDeLoteING, read at load
  bool cargada_ = false;
  bool cargando_ = false;
  int codigoSalida_ = 0;
};

}  // namespace articles
