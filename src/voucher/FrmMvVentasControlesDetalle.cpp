// The detail area's controls, built once with the window: the detail tabs with the grids' views
// and their floating editors, the packages and kilos pop-up, the current article's labels and
// picture, the brand frame, the status bar StatB; and the wiring of their events to the grids'
// subsystem (each handler reached through the form when the event comes).
#include "voucher/FrmMvVentas.h"

#include "common/LineRecord.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/LayoutFence.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/grids/FrmMarca.h"
#include "voucher/grids/Grillas.h"
#include "voucher/header/Cabecera.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>

using namespace data;
using namespace helper;

namespace voucher {

namespace {

// Runs a handler after the widget has taken its focus in.
class AlRecibirFoco : public QObject {
 public:
  AlRecibirFoco(QObject* padre, std::function<void(QWidget*)> f) : QObject(padre), f_(std::move(f)) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::FocusIn || !o->isWidgetType()) return false;
    o->event(e);  // the box's own focus handling first, so that the selection set here stays
    f_(static_cast<QWidget*>(o));
    return true;
  }

 private:
  std::function<void(QWidget*)> f_;
};

namespace col = common::ColArticulo;

void colores(QLabel* l, const QString& fondo, const QString& letra) {
  // A new style sheet re-polishes and repaints the label even when it is the same one.
  const QString hoja = QStringLiteral("QLabel { background-color: %1; color: %2; }").arg(fondo, letra);
  if (l->styleSheet() != hoja) l->setStyleSheet(hoja);
}

// Focus in and out of the frame's boxes, with the reason the focus moved.
class FiltroFoco : public QObject {
 public:
  using Aviso = std::function<void(QWidget*, bool entra, Qt::FocusReason)>;
  FiltroFoco(Aviso aviso, QObject* padre) : QObject(padre), aviso_(std::move(aviso)) {}
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut)
      aviso_(static_cast<QWidget*>(objeto), evento->type() == QEvent::FocusIn,
             static_cast<QFocusEvent*>(evento)->reason());
    return false;
  }

 private:
  Aviso aviso_;
};

// Runs a handler when the object gets one kind of event, after the object's own handling.
class AlEvento : public QObject {
 public:
  AlEvento(QObject* padre, QEvent::Type tipo, std::function<void()> f) : QObject(padre), tipo_(tipo), f_(std::move(f)) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == tipo_) f_();
    return false;
  }

 private:
  QEvent::Type tipo_;
  std::function<void()> f_;
};

void alEvento(QObject* o, QEvent::Type tipo, std::function<void()> f) {
  o->installEventFilter(new AlEvento(o, tipo, std::move(f)));
}

}  // namespace

namespace col = common::ColArticulo;

void FrmMvVentas::construyeBultos() {
  // A child of the window, outside every layout: over the article grid and whatever lies
  // below it, so that it shows whole on the last visible line (PideBLKG maps the grid's
  // coordinates to the window's).
  PctBLKG->setParent(this);
  PctBLKG->setFrameShape(QFrame::Box);
  PctBLKG->setAutoFillBackground(true);
  auto* rejilla = new QGridLayout(PctBLKG);
  rejilla->setContentsMargins(4, 4, 4, 4);
  LBLEQ1 = new QLabel(QStringLiteral("BULTOS"), PctBLKG);
  LBLEQ1->setObjectName(QStringLiteral("LBLEQ1"));
  LBLEQ2 = new QLabel(QStringLiteral("KILOS"), PctBLKG);
  LBLEQ2->setObjectName(QStringLiteral("LBLEQ2"));
  rejilla->addWidget(LBLEQ1, 0, 0);
  rejilla->addWidget(LBLEQ2, 0, 1);
  for (int i = 0; i < 2; ++i) {
    auto* caja = new QLineEdit(PctBLKG);
    caja->setObjectName(QStringLiteral("txtBlKG_%1").arg(i));
    // As wide as a quantity, not a line edit's default: a wide pop-up near the window's right
    // edge would be pushed off the cell it asks about.
    caja->setFixedWidth(caja->fontMetrics().horizontalAdvance(QStringLiteral("00000000,000")) + 12);
    rejilla->addWidget(caja, 1, i);
    txtBlKG[static_cast<size_t>(i)] = caja;
  }
  PctBLKG->adjustSize();
  PctBLKG->hide();
}

void FrmMvVentas::construyeGrillas(QWidget* contenedor, QLayout* cuerpo) {
  // Each grid's view goes into its page of the detail tabs (the article page keeps its
  // quick-entry bar and brand frame above the grid).
  struct Pagina {
    ui::FlexGrid* store;
    ui::FlexGridView** vista;
    ui::FlexGridEditor** editor;
    const char* nombre;
    const char* editorNombre;
  } paginas[] = {{&MSFlexGrid1, &VistaMSFlexGrid1, &TxtEdit, "MSFlexGrid1", "TxtEdit"},
                 {&MSFlexGrid2, &VistaMSFlexGrid2, &txtEdit2, "MSFlexGrid2", "txtEdit2"},
                 {&MSFlexGrid3, &VistaMSFlexGrid3, &txtEdit3, "MSFlexGrid3", "txtEdit3"}};
  for (int i = 0; i < 3; ++i) {
    const Pagina& p = paginas[i];
    QWidget* hoja = SSTab1->widget(i);
    auto* caja = qobject_cast<QVBoxLayout*>(hoja->layout());
    // The view and what floats over it (editor, calculation marker, last prices, packages)
    // share a holder without a layout: showing or hiding a floating box lays nothing out again.
    auto* marco = new ui::LayoutFence(hoja);
    marco->setObjectName(QLatin1String(p.nombre) + QStringLiteral("_Marco"));
    auto* vista = new ui::FlexGridView(*p.store, marco);
    vista->setObjectName(QLatin1String(p.nombre));
    marco->setWidget(vista);
    const int despuesDe = FrmMarca && hoja == FrmMarca->parentWidget() ? caja->indexOf(FrmMarca) + 1 : 0;
    caja->insertWidget(despuesDe, marco, 1);
    // The editor floats over the view, in the same container, outside any layout.
    auto* editor = new ui::FlexGridEditor(marco);
    editor->setObjectName(QLatin1String(p.editorNombre));
    editor->setFixedHeight(vista->rowHeightPixels());
    editor->raise();
    *p.vista = vista;
    *p.editor = editor;
  }
  SSTab1->setCurrentIndex(1);

  PicCalc = new QLabel(QStringLiteral("="), VistaMSFlexGrid2->parentWidget());
  PicCalc->setObjectName(QStringLiteral("PicCalc"));
  PicCalc->setToolTip(QStringLiteral("Este campo permite realizar calculos (EJ: 7+3 * 5 )"));
  PicCalc->setFixedSize(VistaMSFlexGrid2->rowHeightPixels(), VistaMSFlexGrid2->rowHeightPixels());
  PicCalc->setAlignment(Qt::AlignCenter);
  PicCalc->hide();

  txtEdit3->GotFocus = [this] { grillas().txtEdit3_GotFocus(); };
  txtEdit3->LostFocus = [this] { grillas().txtEdit3_LostFocus(); };

  PctBLKG = new QFrame(contenedor);
  PctBLKG->setObjectName(QStringLiteral("PctBLKG"));
  PctBLKG->hide();
  construyeBultos();

  auto* pie = new QHBoxLayout;
  ChkCodigoBarra = new QCheckBox(QStringLiteral("Cod.Barra"), contenedor);
  ChkCodigoBarra->setObjectName(QStringLiteral("ChkCodigoBarra"));
  LblTotal = new ui::EtiquetaColor(contenedor);
  LblTotal->setObjectName(QStringLiteral("LblTotal"));
  LblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont grande = LblTotal->font();
  grande.setPointSize(18);
  grande.setBold(true);
  LblTotal->setFont(grande);
  // The total panel, black with its figure in green, for the customer to read across the counter.
  LblTotal->setColores(Qt::black, QColor(0, 255, 0));
  ChkUltimosDiez = new QCheckBox(QStringLiteral("10"), contenedor);
  ChkUltimosDiez->setObjectName(QStringLiteral("ChkUltimosDiez"));
  // The last prices show under the price editor, over the grid and what lies below it: a
  // child of the window outside the layouts, placed from the editor's coordinates.
  List3 = new QListWidget(this);
  List3->setObjectName(QStringLiteral("List3"));
  List3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // each entry's price sits past what shows
  List3->hide();
  conectaEventos();
  pie->addWidget(ChkCodigoBarra);
  pie->addWidget(ChkUltimosDiez);
  // The current line's quantity and description, on the line of the total and to its left.
  // Its new text on each line is laid out inside its holder, not up to the window.
  auto* marcoDetalle = new ui::LayoutFence(contenedor);
  marcoDetalle->setObjectName(QStringLiteral("LBLDetalle_Marco"));
  marcoDetalle->setPassedHints(Qt::Vertical);
  marcoDetalle->setWidget(LBLDetalle);
  pie->addWidget(marcoDetalle, 1);
  pie->addWidget(LblTotal);
  if (auto* v = qobject_cast<QBoxLayout*>(cuerpo)) v->addLayout(pie);

  // StatB: 1 message, 2 items, 3 units, 4 detail of the line, then the keyed panels and the
  // amount last.
  // A panel's new text lays out the bar alone, not the window: the bar takes the width it is
  // given (panels past it are cut off at the right edge).
  auto* marcoStatB = new ui::LayoutFence(contenedor);
  marcoStatB->setObjectName(QStringLiteral("StatB_Marco"));
  marcoStatB->setPassedHints(Qt::Vertical);
  BarraStatB = new QStatusBar(marcoStatB);
  BarraStatB->setObjectName(QStringLiteral("StatB"));
  BarraStatB->setSizeGripEnabled(false);
  marcoStatB->setWidget(BarraStatB);
  cuerpo->addWidget(marcoStatB);
  for (const char* k : {"", "", "", "", "Stock", "M3", "BL", "KG", "NETO", "Total"}) StatB.Add(QLatin1String(k));
  StatB.Attach(BarraStatB);
  for (int i = 1; i <= StatB.Count(); ++i)
    if (QLabel* l = StatB.Etiqueta(i))
      alEvento(l, QEvent::MouseButtonDblClick, [this, i] { cabecera().StatB_PanelDblClick(i); });

  // The header boxes' got-focus.
  const ui::ControlArray txt = ui::WidgetRegistry::of(this).array(QStringLiteral("TXTFIELDS"));
  auto* foco = new AlRecibirFoco(this, [this](QWidget* w) { cabecera().TXTFIELDS_GotFocus(ui::Index(w)); });
  for (int i : txt.indexes()) txt(i)->installEventFilter(foco);
}

void FrmMvVentas::conectaEventos() {
  // The controls' events go to the form's handlers.
  ui::FlexGridView& g1 = *VistaMSFlexGrid1;
  g1.Click = [this] { grillas().MSFlexGrid1_Click(); };
  g1.DblClick = [this] { grillas().MSFlexGrid1_DblClick(); };
  g1.EnterCell = [this] { grillas().MSFlexGrid1_EnterCell(); };
  g1.LeaveCell = [this] { grillas().MSFlexGrid1_LeaveCell(); };
  g1.GotFocus = [this] { grillas().MSFlexGrid1_GotFocus(); };
  g1.KeyDown = [this](int& k, int s) { grillas().MSFlexGrid1_KeyDown(k, s); };
  g1.KeyPress = [this](int& k) { grillas().MSFlexGrid1_KeyPress(k); };
  ui::FlexGridView& g2 = *VistaMSFlexGrid2;
  g2.Click = [this] { grillas().MSFlexGrid2_Click(); };
  g2.DblClick = [this] { grillas().MSFlexGrid2_DblClick(); };
  g2.EnterCell = [this] { grillas().MSFlexGrid2_EnterCell(); };
  g2.LeaveCell = [this] { grillas().MSFlexGrid2_LeaveCell(); };
  g2.GotFocus = [this] { grillas().MSFlexGrid2_GotFocus(); };
  g2.KeyDown = [this](int& k, int s) { grillas().MSFlexGrid2_KeyDown(k, s); };
  g2.KeyPress = [this](int& k) { grillas().MSFlexGrid2_KeyPress(k); };
  ui::FlexGridView& g3 = *VistaMSFlexGrid3;
  g3.Click = [this] { grillas().MSFlexGrid3_Click(); };
  g3.DblClick = [this] { grillas().MSFlexGrid3_DblClick(); };
  g3.EnterCell = [this] { grillas().MSFlexGrid3_EnterCell(); };
  g3.LeaveCell = [this] { grillas().MSFlexGrid3_LeaveCell(); };
  g3.GotFocus = [this] { grillas().MSFlexGrid3_GotFocus(); };
  g3.KeyDown = [this](int& k, int s) { grillas().MSFlexGrid3_KeyDown(k, s); };
  g3.KeyPress = [this](int& k) { grillas().MSFlexGrid3_KeyPress(k); };
  TxtEdit->GotFocus = [this] { grillas().txtEdit_GotFocus(); };
  TxtEdit->LostFocus = [this] { grillas().txtEdit_LostFocus(); };
  TxtEdit->KeyDown = [this](int& k, int s) { grillas().txtEdit_KeyDown(k, s); };
  TxtEdit->KeyPress = [this](int& k) { grillas().txtEdit_KeyPress(k); };
  txtEdit2->GotFocus = [this] { grillas().TxtEdit2_GotFocus(); };
  txtEdit2->LostFocus = [this] { grillas().TxtEdit2_LostFocus(); };
  txtEdit2->KeyDown = [this](int& k, int s) { grillas().TxtEdit2_KeyDown(k, s); };
  txtEdit2->KeyPress = [this](int& k) { grillas().TxtEdit2_KeyPress(k); };
  txtEdit2->Change = [this] { grillas().TxtEdit2_Change(); };
  txtEdit3->KeyDown = [this](int& k, int s) { grillas().txtEdit3_KeyDown(k, s); };
  txtEdit3->KeyPress = [this](int& k) { grillas().txtEdit3_KeyPress(k); };
  // List3's keys are wired with the window's events.
}

void FrmMvVentas::construyeDetalle(QWidget* contenedor) {
  auto* caja = new QVBoxLayout(contenedor);
  caja->setContentsMargins(2, 2, 2, 2);

  LBLDetalle = new ui::EtiquetaColor(contenedor);
  LBLDetalle->setObjectName(QStringLiteral("LBLDetalle"));
  LBLDetalle->setFont(QFont(QStringLiteral("Times New Roman"), 18, QFont::Bold));
  // White on black under any skin; the save blinks the letters (Grabacion::MuestraMensaje).
  LBLDetalle->setColores(Qt::black, Qt::white);
  // LBLDetalle goes under the tabs, left of the total (construyeGrillas).
  chkDatosImg = new QCheckBox(QStringLiteral("Info"), contenedor);
  chkDatosImg->setObjectName(QStringLiteral("chkDatosImg"));
  // "Info" sits in the tabs' corner: a row of its own above them would take the grid's room.
  connect(chkDatosImg, &QCheckBox::clicked, this, [this] { cabecera().chkDatosImg_Click(); });
  // The article's picture shows at the top right, in the company corner over the logo's place
  // (DatosEmpresaPantalla puts it there): over the grid it would take the grid's rows on a
  // small screen.
  QWidget* esquina = PicEmpre ? PicEmpre->parentWidget() : contenedor;
  PicLogo = new QLabel(esquina);
  PicLogo->setObjectName(QStringLiteral("PicLogo"));
  PicLogo->setAlignment(Qt::AlignCenter);
  PicLogo->setAutoFillBackground(true);
  if (PicEmpre) PicLogo->setGeometry(PicEmpre->geometry());
  else PicLogo->setFixedSize(120, 100);
  // Until the company area paints its own picture, the box shows only an article's.
  PicLogo->hide();

  // What changes on a page (a label's new text, a box shown over a grid) is laid out inside the
  // tabs, not up to the window: the tabs take the width the detail frame gives them.
  auto* marcoTabs = new ui::LayoutFence(contenedor);
  marcoTabs->setObjectName(QStringLiteral("SSTab1_Marco"));
  marcoTabs->setPassedHints(Qt::Vertical);
  SSTab1 = new QTabWidget(marcoTabs);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  const char* const kPaginas[] = {"&Tareas", "&Artículos", "&Otros Conceptos", "&Totalizador"};
  for (int i = 0; i < 4; ++i) {
    auto* pagina = new QWidget(SSTab1);
    pagina->setObjectName(QStringLiteral("SSTab1_%1").arg(i));
    new QVBoxLayout(pagina);
    SSTab1->addTab(pagina, QString::fromUtf8(kPaginas[i]));
  }
  marcoTabs->setWidget(SSTab1);
  SSTab1->setCornerWidget(chkDatosImg, Qt::TopRightCorner);
  caja->addWidget(marcoTabs, 1);

  // Article tab: the quick-entry bar and "Marca" above the grid, the brand frame, the labels.
  QWidget* articulos = SSTab1->widget(1);
  auto* filaArticulos = static_cast<QVBoxLayout*>(articulos->layout());
  auto* barra = new QHBoxLayout;
  TxtAux1 = new QLineEdit(articulos);
  TxtAux1->setObjectName(QStringLiteral("TxtAux1"));
  TxtAux2 = new QLineEdit(articulos);
  TxtAux2->setObjectName(QStringLiteral("TxtAux2"));
  ChkMarca = new QCheckBox(QStringLiteral("Marca"), articulos);
  ChkMarca->setObjectName(QStringLiteral("ChkMarca"));
  barra->addWidget(TxtAux1, 2);
  barra->addWidget(TxtAux2, 1);
  barra->addWidget(ChkMarca);
  filaArticulos->addLayout(barra);
  construyeMarca(articulos);
  filaArticulos->addWidget(FrmMarca);
  // The grid (put after the brand frame, stretched) takes the page's room; the spacer only
  // what is left when there is no grid.
  filaArticulos->addStretch(0);
  auto* etiquetas = new QHBoxLayout;
  const char* const kTips[] = {"Codigo Barra", "Marca", "Presentacion", "Unidad de Medida base", "Precio Unidad"};
  for (int i = 0; i < 5; ++i) {
    QLabel*& l = lblStockInfo[static_cast<size_t>(i)];
    l = new QLabel(articulos);
    l->setObjectName(QStringLiteral("lblStockInfo_%1").arg(i));
    l->setToolTip(QString::fromLatin1(kTips[i]));
    if (i < 4) {
      colores(l, QStringLiteral("rgb(224, 224, 224)"), QStringLiteral("black"));
    } else {
      colores(l, QStringLiteral("white"), QStringLiteral("black"));
      l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    etiquetas->addWidget(l, 1);
  }
  filaArticulos->addLayout(etiquetas);
  connect(ChkMarca, &QCheckBox::toggled, this, [this](bool marcado) { FrmMarca->setVisible(marcado); });

  auto* totales = SSTab1->widget(3);
  auto* titulo = new QLabel(QStringLiteral("Control de Totales"), totales);
  titulo->setObjectName(QStringLiteral("LblControlTotales"));
  totales->layout()->addWidget(titulo);
  static_cast<QVBoxLayout*>(totales->layout())->addStretch(1);

  MSFlexGrid4.setCols(3);
  alEvento(SSTab1->tabBar(), QEvent::FocusIn, [this] { cabecera().SSTab1_GotFocus(); });
  int anterior = 0;
  connect(SSTab1, &QTabWidget::currentChanged, this, [this, anterior](int) mutable {
    cabecera().SSTab1_Click(anterior);
    anterior = SSTab1->currentIndex();
  });
}

void FrmMvVentas::construyeMarca(QWidget* pagina) {
  FrmMarca = new voucher::FrmMarca(pagina);
  FrmMarca->hide();
  ListBuscaTextual = new QListWidget(pagina);
  ListBuscaTextual->setObjectName(QStringLiteral("ListBuscaTextual"));
  ListBuscaTextual->hide();

  ui::KeyHandlers teclas;
  teclas.KeyDown = [this](QWidget* control, int& KeyCode, int Shift) {
    if (control == FrmMarca->TxtMarca_Nombre) grillas().TxtMarca_Nombre_KeyDown(KeyCode, Shift);
    else if (control == FrmMarca->TxtMarca_CodArtProv) grillas().TxtMarca_CodArtProv_KeyDown(KeyCode, Shift);
    else if (control == FrmMarca->TxtMarca_Cantidad) grillas().TxtMarca_Cantidad_KeyDown(KeyCode, Shift);
    else if (control == ListBuscaTextual) grillas().ListBuscaTextual_KeyDown(KeyCode, Shift);
  };
  auto* eventos = new ui::KeyEvents(std::move(teclas), this);
  for (QWidget* w : std::initializer_list<QWidget*>{FrmMarca->TxtMarca_Nombre, FrmMarca->TxtMarca_CodArtProv,
                                                    FrmMarca->TxtMarca_Cantidad, ListBuscaTextual})
    eventos->attach(w);

  auto* foco = new FiltroFoco(
      [this](QWidget* w, bool entra, Qt::FocusReason razon) {
        grillas().focoMarca(static_cast<QLineEdit*>(w), entra);
        // Validate: the focus leaves the quantity box for another control of the form.
        if (!entra && w == FrmMarca->TxtMarca_Cantidad && razon != Qt::ActiveWindowFocusReason &&
            razon != Qt::PopupFocusReason) {
          bool cancela = false;
          grillas().TxtMarca_Cantidad_Validate(cancela);
        }
      },
      this);
  for (QLineEdit* w : {FrmMarca->TxtMarca_Nombre, FrmMarca->TxtMarca_CodArtProv, FrmMarca->TxtMarca_Cantidad})
    w->installEventFilter(foco);
  connect(FrmMarca->CmdAceptarMarca, &QPushButton::clicked, this, [this] { grillas().CmdAceptarMarca_Click(); });
}

}  // namespace voucher
