// The window: its subsystems made, its controls built (FrmMvVentasControles*.cpp), its events
// handed to the subsystems, the control lookups every subsystem uses, and its closing.
#include "voucher/FrmMvVentas.h"

#include "costcentres/ClsCCosto.h"
#include "data/AccessLog.h"
#include "data/FormSetup.h"
#include "lookup/ExisteArticulo.h"
#include "platform/runtime/Units.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/WidgetRegistry.h"
#include "stock/PideLotes.h"
#include "payments/FrmMvVentasTotales.h"
#include "totals/clsTotales.h"
#include "voucher/actions/Acciones.h"
#include "voucher/grids/Grillas.h"
#include "voucher/grids/ReglasEdicion.h"
#include "voucher/header/Cabecera.h"
#include "voucher/header/FuenteBusquedaVentas.h"
#include "voucher/pricing/Precios.h"
#include "voucher/reset/Reinicio.h"
#include "voucher/rules/Reglas.h"
#include "voucher/save/Grabacion.h"
#include "voucher/side/FrmDatosReparto.h"
#include "voucher/services/Servicios.h"
#include "voucher/side/Laterales.h"
#include "voucher/einvoice/FacturaElectronica.h"
#include "voucher/loading/Carga.h"
#include "voucher/loadfrom/CargaPendientes.h"
#include "voucher/loadfrom/FrmConsComprobantes.h"
#include "voucher/mail/Correo.h"
#include "voucher/pending/AplicacionPendientes.h"
#include "voucher/scale/Balanza.h"
#include "voucher/printing/Impresion.h"
#include "voucher/bulk/InsercionMasiva.h"
#include "articles/FrmConsArticulos.h"
#include "voucher/startup/Arranque.h"
#include "voucher/startup/EsquinaEmpresa.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

using namespace data;

namespace voucher {

namespace {

// The maker's contact line of the third company label.
// The company corner's design width (twips).
constexpr float kAnchoEsquinaEmpresa = 3600;
const char kContacto[] = "Sistema de Gestión Comercial\r\nSoporte: soporte@ventas.local";

QLabel* etiqueta(QWidget* padre, const QString& nombre, const QString& texto = QString()) {
  auto* l = new QLabel(texto, padre);
  l->setObjectName(nombre);
  return l;
}

}  // namespace

FrmMvVentas::FrmMvVentas(QWidget* parent) : QMainWindow(parent) {
  instala<Arranque>();
  instala<Tipos>();
  instala<Reinicio>();
  instala<Grillas>();
  instala<Cabecera>();
  instala<Acciones>();
  instala<Validacion>();
  instala<Reglas>();
  instala<Precios>();
  instala<Grabacion>();
  instala<Servicios>();
  instala<Laterales>();
  instala<FacturaElectronica>();
  instala<Carga>();
  instala<Balanza>();
  instala<Impresion>();
  instala<InsercionMasiva>();
  instala<AplicacionPendientes>();
  instala<CargaPendientes>();
  instala<Correo>();
  mCmnCptes.DialogosLotes = stock::DialogosLotesEnVentana();
  mCmnCptes.NuevoFrmConsComprobantes = FabricaFrmConsComprobantes(this);
  setObjectName(QStringLiteral("FrmMvVentas"));
  setWindowTitle(QStringLiteral("Carga de Comprobantes de Ventas"));
  construyeControles();
  construyeControlesTipo();
  construyeVentana();
  construyeControlesNuevo();
  construyeMenu();
  construyeCargaRapida();
  conectaCabecera();
  tamanoInicial();
}

void FrmMvVentas::tamanoInicial() {
  // The header and at least ten article lines (and the grid's heading) show: the layouts' own
  // hint with the article grid given the room of those lines. On a screen smaller than that the
  // window takes the whole free area (as maximised, but a stored layout restored afterwards
  // still places it as it was).
  constexpr int kLineas = 10;
  ensurePolished();
  QSize tam(1000, 680);
  if (VistaMSFlexGrid2) {
    const ui::FlexGridView& g = *VistaMSFlexGrid2;
    const int grilla = g.sizeHint().height();
    const int necesaria = (kLineas + 1) * g.rowHeightPixels() + g.horizontalScrollBar()->sizeHint().height() +
                          2 * g.frameWidth() + 4;
    const QSize hint = sizeHint();
    tam = tam.expandedTo(QSize(hint.width(), hint.height() - grilla + std::max(grilla, necesaria)));
  }
  if (const QScreen* pantalla = screen()) {
    const QRect libre = pantalla->availableGeometry();
    if (tam.width() > libre.width() || tam.height() > libre.height()) {
      const QSize marco = frameGeometry().size() - size();
      resize(tam.boundedTo(libre.size() - marco));
      move(libre.topLeft());
      return;
    }
  }
  resize(tam);
}

FrmMvVentas::~FrmMvVentas() {
  // The search window opened from this voucher outlives it only without its receiver.
  if (articles::FrmConsArticulos::hayInstancia() && articles::FrmConsArticulos::instancia().Destino == this) {
    articles::FrmConsArticulos& busqueda = articles::FrmConsArticulos::instancia();
    busqueda.Destino = nullptr;
    int cancel = 0;
    busqueda.Form_Unload(cancel);
  }
  // A code list that has the focus as the window goes loses it then: nothing of the form is left
  // to tell.
  for (ui::CodeSearchPopup* caja : {BusquedaCodigo1, BusquedaCodigo2})
    if (caja) caja->disconnect(this);
  quitaFiltros();
  liberaGrillas();
}

costcentres::ClsCCosto& FrmMvVentas::CCosto() {
  if (!mCCosto) mCCosto = std::make_unique<costcentres::ClsCCosto>(costcentres::FabricaConfirmaCCosto());
  return *mCCosto;
}

FrmDatosReparto& FrmMvVentas::DatosReparto() {
  if (!frmDatosReparto) frmDatosReparto = std::make_unique<FrmDatosReparto>(this);
  return *frmDatosReparto;
}

void FrmMvVentas::pon(std::unique_ptr<Arranque> o) { arranque_ = std::move(o); }
void FrmMvVentas::pon(std::unique_ptr<Tipos> o) { tipos_ = std::move(o); }
void FrmMvVentas::pon(std::unique_ptr<Reinicio> o) { reinicio_ = std::move(o); }
void FrmMvVentas::pon(std::unique_ptr<Grillas> o) { grillas_ = std::move(o); }
void FrmMvVentas::pon(std::unique_ptr<Cabecera> o) { cabecera_ = std::move(o); }
void FrmMvVentas::pon(std::unique_ptr<Acciones> o) { acciones_ = std::move(o); }
void FrmMvVentas::pon(std::unique_ptr<Validacion> o) { validacion_ = std::move(o); }
void FrmMvVentas::pon(std::unique_ptr<Reglas> o) { reglas_ = std::move(o); }
void FrmMvVentas::pon(std::unique_ptr<Precios> o) { precios_ = std::move(o); }
void FrmMvVentas::pon(std::unique_ptr<Grabacion> o) { grabacion_ = std::move(o); }
void FrmMvVentas::pon(std::unique_ptr<Servicios> o) { servicios_ = std::move(o); }
void FrmMvVentas::pon(std::unique_ptr<Laterales> o) { laterales_ = std::move(o); }
void FrmMvVentas::pon(std::unique_ptr<Impresion> o) { impresion_ = std::move(o); }
void FrmMvVentas::pon(std::unique_ptr<FacturaElectronica> o) { facturaElectronica_ = std::move(o); }
void FrmMvVentas::pon(std::unique_ptr<Carga> o) { carga_ = std::move(o); }
void FrmMvVentas::pon(std::unique_ptr<Balanza> o) { balanza_ = std::move(o); }
void FrmMvVentas::pon(std::unique_ptr<InsercionMasiva> o) { insercionMasiva_ = std::move(o); }

void FrmMvVentas::ObtieneBorrador(ui::FlexGrid& borrador) { insercionMasiva().ObtieneBorrador(borrador); }
void FrmMvVentas::pon(std::unique_ptr<AplicacionPendientes> o) { pendientes_ = std::move(o); }
void FrmMvVentas::pon(std::unique_ptr<CargaPendientes> o) { cargaPendientes_ = std::move(o); }
void FrmMvVentas::pon(std::unique_ptr<Correo> o) { correo_ = std::move(o); }

Subsistema::Subsistema(FrmMvVentas& f) : form(f), estado(f.estado) {}
Subsistema::~Subsistema() = default;
EstadoVentas& Subsistema::modulo() const { return estadoVentas(); }

void FrmMvVentas::construyeControles() {
  auto* centro = new QWidget(this);
  centro->setObjectName(QStringLiteral("Centro"));
  setCentralWidget(centro);
  auto* fila = new QHBoxLayout(centro);
  fila->setContentsMargins(4, 4, 4, 4);

  UtilKit1 = new ui::ActionBar(centro);
  UtilKit1->setObjectName(QStringLiteral("UtilKit1"));
  UtilKit1->setNuevovisible(false);
  UtilKit1->setBorrarvisible(false);
  UtilKit1->setReportevisible(false);
  // The handler makes the busy refusals itself (also for F2 and code that saves).
  UtilKit1->setFiltraAcciones(false);
  connect(UtilKit1, &ui::ActionBar::click, this, [this](const QString& a) { acciones().UtilKit1_click(a); });
  fila->addWidget(UtilKit1);

  auto* cuerpo = new QVBoxLayout;
  fila->addLayout(cuerpo, 1);

  auto* empresa = construyeEsquinaEmpresa(centro);

  lblplinto = etiqueta(centro, QStringLiteral("lblplinto"));
  lblplinto->setAutoFillBackground(true);
  lblplinto->hide();
  cuerpo->addWidget(lblplinto);

  // Header: voucher type and currency.
  auto* encabezado = FrmEnc = new QFrame(centro);
  encabezado->setObjectName(QStringLiteral("FrmEnc"));
  auto* grilla = new QGridLayout(encabezado);
  grilla->addWidget(etiqueta(encabezado, QStringLiteral("LblCpte"), QStringLiteral("CPTE:")), 0, 0);
  CmbTC = new QComboBox(encabezado);
  CmbTC->setObjectName(QStringLiteral("CmbTC"));
  CmbTC->setEditable(false);
  CmbTC->setMinimumContentsLength(40);
  // The list opens under its box, as a drop-down: a style that centres it on the current entry
  // would put another type under the click that opened it.
  CmbTC->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
  connect(CmbTC, QOverload<int>::of(&QComboBox::activated), this, [this](int) { cabecera().CmbTC_Click(); });
  // The drop-down as wide as its longest entry ("E-Nota de Crédito Exportación" and its code),
  // however the list is filled: it opens at the box's width and would cut them.
  const auto anchoLista = [this] {
    QAbstractItemView* v = CmbTC->view();
    const int barra = v->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, v);
    v->setMinimumWidth(v->sizeHintForColumn(0) + barra + 2 * v->frameWidth() + 8);
  };
  connect(CmbTC->model(), &QAbstractItemModel::rowsInserted, this, anchoLista);
  connect(CmbTC->model(), &QAbstractItemModel::modelReset, this, anchoLista);
  grilla->addWidget(CmbTC, 0, 1);
  ui::WidgetRegistry::of(this).add(CmbTC, QStringLiteral("CmbTC"));
  lblTC = etiqueta(encabezado, QStringLiteral("lblTC"), QStringLiteral(".."));
  grilla->addWidget(lblTC, 0, 2);
  CmbMoneda = new QComboBox(encabezado);
  CmbMoneda->setObjectName(QStringLiteral("CmbMoneda"));
  // As wide as its longest currency: the box's own size hint leaves the entry a few pixels short
  // of what the style paints ("DOLARE"), so the width comes from the field the style draws in.
  const auto anchoMoneda = [this] {
    QStyleOptionComboBox o;
    o.initFrom(CmbMoneda);
    o.rect = QRect(0, 0, 200, CmbMoneda->height());
    const int resto = 200 - CmbMoneda->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, CmbMoneda).width();
    int texto = 0;
    for (int i = 0; i < CmbMoneda->count(); ++i) texto = std::max(texto, CmbMoneda->fontMetrics().horizontalAdvance(CmbMoneda->itemText(i)));
    CmbMoneda->setMinimumWidth(texto + resto + 12);
  };
  connect(CmbMoneda->model(), &QAbstractItemModel::rowsInserted, this, anchoMoneda);
  connect(CmbMoneda->model(), &QAbstractItemModel::modelReset, this, anchoMoneda);
  grilla->addWidget(CmbMoneda, 0, 3);
  ChkStockDeposito = new QCheckBox(QStringLiteral("Stock del depósito"), encabezado);
  ChkStockDeposito->setObjectName(QStringLiteral("ChkStockDeposito"));
  grilla->addWidget(ChkStockDeposito, 0, 4);
  grilla->setColumnStretch(5, 1);
  construyeCabecera(encabezado, grilla);
  auto* filaEncabezado = new QHBoxLayout;
  filaEncabezado->addWidget(encabezado, 1);
  filaEncabezado->addWidget(empresa, 0, Qt::AlignTop);
  cuerpo->addLayout(filaEncabezado);

  // Detail area (the grids' views come with the grid layout).
  auto* detalle = FrmDetalle = new QFrame(centro);
  detalle->setObjectName(QStringLiteral("FrmDetalle"));
  detalle->setFrameShape(QFrame::StyledPanel);
  cuerpo->addWidget(detalle, 1);
  construyeDetalle(detalle);
  construyeGrillas(detalle, detalle->layout());

  PctPercepciones = new QFrame(centro);
  PctPercepciones->setObjectName(QStringLiteral("PctPercepciones"));
  PctPercepciones->hide();
  cuerpo->addWidget(PctPercepciones);

  construyeBusquedas(centro);

  construyeBarraCarga();

  sbStatusBar = statusBar();
  sbStatusBar->setObjectName(QStringLiteral("sbStatusBar"));
  CreaPanelesBarraEstado(*sbStatusBar);
}

// Company corner, right of the header: the labels and the logo placed in twips by
// DatosEmpresaPantalla (the logo over the labels).
QFrame* FrmMvVentas::construyeEsquinaEmpresa(QWidget* centro) {
  auto* empresa = new QFrame(centro);
  empresa->setObjectName(QStringLiteral("FrmEmpresa"));
  empresa->setFixedWidth(rt::twipsToPixels(kAnchoEsquinaEmpresa));
  empresa->setMinimumHeight(rt::twipsToPixels(kTopEmpresa[0] + kAltoImagenEmpresa));
  // Arial's metrics, as the corner was designed with.
  const QString fuente = QStringLiteral("Liberation Sans");
  for (int i = 0; i < 3; ++i) {
    QLabel* l = LblEmpresa[static_cast<size_t>(i)] = etiqueta(empresa, QStringLiteral("LblEmpresa_%1").arg(i));
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setGeometry(0, rt::twipsToPixels(kTopEmpresa[i]), empresa->width(), rt::twipsToPixels(kAltoEmpresa[i]));
  }
  LblEmpresa[0]->setFont(QFont(fuente, 8, QFont::Bold));
  LblEmpresa[1]->setFont(QFont(fuente, 12));
  LblEmpresa[2]->setFont(QFont(fuente, 8));
  LblEmpresa[2]->setStyleSheet(QStringLiteral("color: blue;"));
  LblEmpresa[2]->setText(QString::fromUtf8(kContacto));
  PicEmpre = etiqueta(empresa, QStringLiteral("PicEmpre"));
  PicEmpre->setAutoFillBackground(true);
  PicEmpre->setGeometry(0, rt::twipsToPixels(kTopEmpresa[0]), empresa->width(), rt::twipsToPixels(kAltoImagenEmpresa));
  return empresa;
}

void FrmMvVentas::construyeBusquedas(QWidget* centro) {
  // The code-search boxes float over the form, designed invisible.
  fuenteBusqueda_ = std::make_unique<FuenteBusquedaVentas>();
  BusquedaCodigo1 = new ui::CodeSearchPopup(centro);
  BusquedaCodigo1->setObjectName(QStringLiteral("BusquedaCodigo1"));
  BusquedaCodigo2 = new ui::CodeSearchPopup(centro);
  BusquedaCodigo2->setObjectName(QStringLiteral("BusquedaCodigo2"));
  for (ui::CodeSearchPopup* caja : {BusquedaCodigo1, BusquedaCodigo2}) {
    caja->setFuente(fuenteBusqueda_.get());
    connect(caja, &ui::CodeSearchPopup::Elegido, this, [this, caja] { eligeCodigo(*caja); });
    // Designed not to validate: the box being typed in stays open while its list takes the
    // focus, and is validated when a code is picked or the operator leaves it.
    ui::setCausesValidation(caja, false);
    if (QWidget* lista = caja->focusProxy()) ui::setCausesValidation(lista, false);
    const int indice = caja == BusquedaCodigo1 ? 1 : 2;
    connect(caja, &ui::CodeSearchPopup::LostFocus, this, [this, indice] { cabecera().BusquedaCodigo_LostFocus(indice); });
  }
}

void FrmMvVentas::construyeBarraCarga() {
  // Load-from toolbar: eight buttons, each one load; the eighth only for transport delivery notes.
  TbrCargaCpte = new QToolBar(this);
  TbrCargaCpte->setObjectName(QStringLiteral("TbrCargaCpte"));
  const char* const kBotones[][2] = {{"Presupuestos", "(F12) - Cargar desde Presupuestos"},
                                     {"Ordenes de Trabajo", "(F7) - Cargar desde Orden de Trabajo"},
                                     {"Remitos", "(F8) - Cargar desde Remitos"},
                                     {"Notas de Pedido", "(F9) - Cargar desde Notas de Pedido"},
                                     {"Bonos", "Bonos pendientes de facturar"},
                                     {"Mutuales", "Mutuales pendientes de facturar"},
                                     {"Proformas", "(Shift F11) - Cargar desde Proforma"},
                                     {"Entregas", "Cargar desde Factura"}};
  int n = 0;
  for (const auto& b : kBotones) {
    QAction* boton = TbrCargaCpte->addAction(QString::fromUtf8(b[0]));
    boton->setToolTip(QString::fromUtf8(b[1]));
    const int indice = ++n;
    connect(boton, &QAction::triggered, this, [this, indice] { cargaPendientes().TbrCargaCpte_ButtonClick(indice); });
  }
  addToolBar(Qt::TopToolBarArea, TbrCargaCpte);
}

void FrmMvVentas::eligeCodigo(ui::CodeSearchPopup& caja) {
  if (&caja == BusquedaCodigo1)
    cabecera().BusquedaCodigo1_Elegido();
  else
    cabecera().BusquedaCodigo2_Elegido();
}

void FrmMvVentas::TerminaPrograma(int codigo) {
  if (terminado_) return;
  terminado_ = true;
  codigoFin_ = codigo;
  CierraSesion();
  hide();
  QCoreApplication::exit(codigo);
}

void FrmMvVentas::closeEvent(QCloseEvent* event) {
  if (terminado_) {
    event->accept();
    return;
  }
  int Cancel = 0;
  reinicio().Form_QueryUnload(Cancel, 0);
  if (Cancel != 0) {
    event->ignore();
    return;
  }
  event->accept();
  // The window goes: without another form owning it, so does the program, through its end.
  if (!estado.pLlamadaInterna) TerminaPrograma(0);
}

QString FrmMvVentas::TextoCaja(const char* DataField) const {
  const QLineEdit* caja = CampoCabecera(QLatin1String(DataField));
  return caja ? caja->text() : QString();
}

void FrmMvVentas::vigenciaCampos() const {
  // A box found, or a field no box carries, is the answer while no control joins or leaves the
  // registry and no header box changes its properties.
  if (!registro_) registro_ = &ui::WidgetRegistry::of(const_cast<FrmMvVentas*>(this));
  const std::pair<quint64, quint64> version{registro_->version(), propiedadesCajas_.version()};
  if (version == versionCampos_) return;
  camposCabecera_.clear();
  for (CampoLiteral& l : camposLiterales_) l = CampoLiteral{};
  versionCampos_ = version;
}

QLineEdit* FrmMvVentas::CampoCabecera(QLatin1String DataField) const {
  vigenciaCampos();
  // Literals lie a few bytes apart: the whole address is mixed before taking a slot.
  const quint64 lugar = static_cast<quint64>(reinterpret_cast<quintptr>(DataField.data())) * 0x9E3779B97F4A7C15ull;
  CampoLiteral& l = camposLiterales_[static_cast<size_t>(lugar >> 58) % camposLiterales_.size()];
  if (l.datos && l.datos == DataField.data() && l.nombre == DataField) return l.caja.data();
  QString nombre(DataField);
  QLineEdit* caja = CampoCabecera(nombre);
  l = CampoLiteral{DataField.data(), std::move(nombre), caja};
  return caja;
}

QLineEdit* FrmMvVentas::CampoCabecera(const QString& DataField) const {
  vigenciaCampos();
  if (const auto it = camposCabecera_.constFind(DataField); it != camposCabecera_.cend()) return it->data();
  QLineEdit* caja = nullptr;
  const ui::ControlArray txt = registro_->array(QStringLiteral("TXTFIELDS"));
  for (int i : txt.indexes())
    if (propiedadesCajas_.campo(txt(i)).compare(DataField, Qt::CaseInsensitive) == 0) {
      caja = txt.as<QLineEdit>(i);
      break;
    }
  // Reading the boxes changes no version: the answer is kept under the version read above.
  camposCabecera_.insert(DataField, caja);
  return caja;
}

QAction* FrmMvVentas::EntradaMenu(QMenu* menu, const char* nombre, const char* texto) {
  QAction* a = menu->addAction(QString::fromUtf8(texto));
  a->setObjectName(QLatin1String(nombre));
  return a;
}

QAction* FrmMvVentas::Boton(QToolBar* barra, int n) {
  if (!barra) return nullptr;
  const QList<QAction*> botones = barra->actions();
  return n >= 1 && n <= botones.size() ? botones[n - 1] : nullptr;
}

QLabel* FrmMvVentas::TituloCampo(const QString& DataField) const {
  const ui::ControlArray titulos = ui::WidgetRegistry::of(const_cast<FrmMvVentas*>(this)).array(QStringLiteral("LblTitulo"));
  for (int i : titulos.indexes())
    if (ui::DataField(titulos(i)).compare(DataField, Qt::CaseInsensitive) == 0) return titulos.as<QLabel>(i);
  return nullptr;
}

void FrmMvVentas::quitaFiltros() {
  // A window destroyed while shown hides itself in ~QWidget, after our members are gone: the
  // focus leaving its controls then must reach none of the filters that call into the form.
  // The form's filters are its children; removing one that a control lacks does nothing.
  const QList<QWidget*> controles = findChildren<QWidget*>();
  QCoreApplication* app = QCoreApplication::instance();
  for (QObject* hijo : children()) {
    if (hijo->isWidgetType()) continue;
    if (app) app->removeEventFilter(hijo);
    removeEventFilter(hijo);
    for (QWidget* control : controles) control->removeEventFilter(hijo);
  }
}

void FrmMvVentas::liberaGrillas() {
  StatB.Attach(nullptr);
  // The editors lose their focus while the window goes: their handlers must not reach the
  // members already gone.
  for (ui::FlexGridEditor* e : {TxtEdit, txtEdit2, txtEdit3}) {
    if (!e) continue;
    e->GotFocus = nullptr;
    e->LostFocus = nullptr;
    e->Change = nullptr;
    e->KeyDown = nullptr;
    e->KeyPress = nullptr;
  }
  for (ui::FlexGridView** v : {&VistaMSFlexGrid1, &VistaMSFlexGrid2, &VistaMSFlexGrid3, &VistaMSFlexGrid5}) {
    delete *v;
    *v = nullptr;
  }
}

ui::FlexGridView* FrmMvVentas::Vista(const ui::FlexGrid& Grilla) const {
  if (&Grilla == &MSFlexGrid1) return VistaMSFlexGrid1;
  if (&Grilla == &MSFlexGrid2) return VistaMSFlexGrid2;
  if (&Grilla == &MSFlexGrid3) return VistaMSFlexGrid3;
  return nullptr;
}

ui::FlexGridEditor* FrmMvVentas::EditorDe(const ui::FlexGridView& Grilla) const { return EditorDe(GrillaDeNombre(Grilla.Name())); }

ui::FlexGridEditor* FrmMvVentas::EditorDe(voucher::Grilla grilla) const {
  switch (grilla) {
    case voucher::Grilla::Tareas: return TxtEdit;
    case voucher::Grilla::Articulos: return txtEdit2;
    case voucher::Grilla::OtrosConceptos: return txtEdit3;
    case voucher::Grilla::Ninguna: break;
  }
  return nullptr;
}

totals::clsTotales& FrmMvVentas::Totales() {
  if (!mTotales) {
    // The article's master row is found as the article lookup finds it (barcodes, supplier
    // codes, scale labels), the code passed by value.
    mEntornoTotales = totals::CreaTotalesEntorno([](const QString& codigo, db::Recordset& rs) {
      QString cod = codigo, desc, unidad;
      bool porBarra = false;
      double cantidad = 0;
      rt::Money etiqueta;
      QString lote;
      int16_t aviso = 0;
      lookup::ExisteArticulo(cod, rs, true, porBarra, desc, QString(), unidad, QString(), cantidad, etiqueta, lote,
                             QString(), aviso);
    });
    mTotales = std::make_unique<totals::clsTotales>(*mEntornoTotales, [this] {
      return std::make_unique<payments::FrmMvVentasTotales>(*this, this);
    });
  }
  return *mTotales;
}

int FrmMvVentas::IndiceCampo(const QString& DataField) const {
  const ui::ControlArray txt = ui::WidgetRegistry::of(const_cast<FrmMvVentas*>(this)).array(QStringLiteral("TXTFIELDS"));
  for (int i : txt.indexes())
    if (ui::DataField(txt(i)).compare(DataField, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

bool FrmMvVentas::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) {
    reinicio().instalaVistaPrevia(true);
    const bool r = QMainWindow::event(e);
    reinicio().Form_Activate();
    return r;
  }
  if (e->type() == QEvent::WindowDeactivate || e->type() == QEvent::Hide) reinicio().instalaVistaPrevia(false);
  return QMainWindow::event(e);
}

void FrmMvVentas::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  reinicio().Form_Resize();
}

}  // namespace voucher
