// The window: its controls, the load step, the key preview, the selection grid's set-up and
// the closing, and the shared instance.
#include "articles/FrmConsArticulos.h"

#include "articles/DisposicionBorrador.h"
#include "common/ManejaError.h"
#include "common/StepRunner.h"
#include "data/AccessLog.h"
#include "data/FormSetup.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "data/Startup.h"
#include "lookup/EstadoLookup.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Units.h"
#include "platform/ui/AjusteTextos.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QResizeEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>

namespace articles {

namespace {

// A cell of the result list drawn as the style draws it, its text laid out once: the style lays a
// cell's text out four times (three to place it, once to draw it). A text that does not fit on
// one line (cut short with an ellipsis), a cell with the focus frame or one being edited go
// through the style whole.
class DelegadoLista final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget* w = opt.widget;
    const QStyle* estilo = w ? w->style() : QApplication::style();
    constexpr auto kPropias = QStyle::State_HasFocus | QStyle::State_Editing;
    // The short path below handles one plain line of text. These cases need more from the style:
    // an empty text, a focus frame, an open editor, wrapping, a line break, or a highlight that
    // does not span the decoration.
    if (opt.text.isEmpty() || (opt.state & kPropias) || !opt.showDecorationSelected ||
        (opt.features & QStyleOptionViewItem::WrapText) || opt.text.contains(QLatin1Char('\n'))) {
      estilo->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
      return;
    }
    // This copy without text serves twice: it gives the text's rectangle, and later it draws the
    // background, the highlight and the icon, so the text can be painted on top once.
    QStyleOptionViewItem sinTexto = opt;
    sinTexto.text.clear();
    // The same side margin that Qt's common style leaves around an item's text, so cells drawn
    // here line up with those the style draws whole.
    const int margen = estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
    const QRect zona = estilo->subElementRect(QStyle::SE_ItemViewItemText, &sinTexto, w).adjusted(margen, 0, -margen, 0);
    QTextOption forma;
    forma.setWrapMode(QTextOption::ManualWrap);
    forma.setTextDirection(opt.direction);
    forma.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
    QTextLayout texto(opt.text, opt.font);
    texto.setTextOption(forma);
    texto.beginLayout();
    QTextLine linea = texto.createLine();
    if (linea.isValid()) {
      linea.setLineWidth(zona.width());
      linea.setPosition(QPointF(0, 0));
    }
    // With ManualWrap a line ends at a separator character and not at the width. A second valid
    // line therefore means that the text holds a separator, while a text that is too long shows up
    // in naturalTextWidth.
    const bool otraLinea = texto.createLine().isValid();
    texto.endLayout();
    if (!linea.isValid() || otraLinea || linea.naturalTextWidth() > zona.width()) {
      estilo->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
      return;
    }
    estilo->drawControl(QStyle::CE_ItemViewItem, &sinTexto, p, w);
    // Just the top of this rectangle is used. The horizontal alignment is already inside the
    // layout, whose line is as wide as the zone, so the text is drawn from the zone's left edge.
    const QRect alineado = QStyle::alignedRect(Qt::LayoutDirectionAuto, opt.displayAlignment,
                                               texto.boundingRect().size().toSize(), zona);
    // The colour group follows the item's state: disabled first, then inactive when the window is
    // not the active one, so a selected row changes its text colour along with its highlight.
    QPalette::ColorGroup grupo = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (grupo == QPalette::Normal && !(opt.state & QStyle::State_Active)) grupo = QPalette::Inactive;
    // The view hands the same painter to the next cell, so the clip and the pen must not outlive
    // this one.
    p->save();
    p->setClipRect(opt.rect);
    p->setPen(opt.palette.color(grupo, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    texto.draw(p, QPointF(zona.x(), alineado.top()));
    p->restore();
  }
};

// Holds the shared window. The QPointer turns null by itself when the window is destroyed
// elsewhere, so instancia() cannot return a dead one.
QPointer<FrmConsArticulos>& compartida() {
  static QPointer<FrmConsArticulos> v;
  return v;
}

// Owner of the installed draft layout; empty until setDisposicionBorrador puts one in.
std::shared_ptr<DisposicionBorrador>& disposicion() {
  static std::shared_ptr<DisposicionBorrador> d;
  return d;
}

// Position and size are design twips relative to padre, here and in the builders that follow;
// ui::Move applies them. The parent owns the widget.
QLabel* etiqueta(QWidget* padre, const QString& texto, int l, int t, int w, int h) {
  auto* e = new QLabel(texto, padre);
  ui::Move(e, l, t, w, h);
  return e;
}

QPushButton* boton(QWidget* padre, const char* nombre, const QString& texto, int l, int t, int w, int h) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(QLatin1String(nombre));
  b->setAutoDefault(false);
  ui::Move(b, l, t, w, h);
  return b;
}

QGroupBox* marco(QWidget* padre, const char* nombre, const QString& titulo, int l, int t, int w, int h) {
  auto* g = new QGroupBox(titulo, padre);
  g->setObjectName(QLatin1String(nombre));
  ui::Move(g, l, t, w, h);
  return g;
}

// Design of the boxes: index, DataField, Tag, design text, maximum length.
struct Caja {
  int indice;
  const char* dataField;
  const char* tag;
  const char* texto;
  int largo;
};
// The indices run from 0 to 11 without gaps or repeats, because construyeCampos sizes txtFields to
// 12 and stores each box at its index. The builders address boxes by these numbers, such as 7 for
// LISTA. A length of 0 sets no limit.
constexpr Caja kCajas[] = {
    {0, "DescripcionArticulo", "V_MA_ARTICULOS2", "", 0}, {1, "DescripcionRubro", "V_TA_RUBROS", "", 0},
    {2, "DescripcionTipo", "V_ta_tipoarticulo", "", 0},   {3, "CLASE", "", "1", 0},
    {4, "NombreProveedor", "VT_PROVEEDORES", "", 0},      {5, "Codigo", "V_MA_ARTICULOS", "", 25},
    {6, "DescripcionFamilia", "V_TA_FAMILIAS", "", 0},    {7, "LISTA", "V_MA_PRECIOSCAB", "1", 4},
    {8, "CVENTA", "V_TA_Cpra_Vta", "1", 0},               {9, "NOMBRE", "V_CPTES_MODELO_CAB", "", 50},
    {10, "DETALLE", "", "", 50},                          {11, "CodigoArtProveedor", "", "", 0},
};

// The Shift+letter shortcuts: the letter's key code and the box it moves to.
struct Atajo {
  int tecla;
  const char* dataField;
};
// Each name must match a dataField of kCajas, since Form_KeyDown finds the box through txtField.
// The letters are compared as key codes, so they are written in capitals.
constexpr Atajo kAtajos[] = {
    {'A', "Codigo"},          {'D', "DescripcionArticulo"}, {'F', "DescripcionFamilia"},
    {'M', "DescripcionTipo"}, {'N', "NombreProveedor"},     {'P', "CodigoArtProveedor"},
    {'R', "DescripcionRubro"},
};

// A null widget gives false, because qobject_cast of null is null; Form_KeyDown relies on this
// when nothing has the focus.
bool esCajaDeTexto(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
         qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

QIcon icono(const QColor& color) {
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  QPainter pintor(&p);
  pintor.setBrush(color);
  pintor.setPen(color.darker());
  pintor.drawRect(2, 2, 11, 11);
  return QIcon(p);
}

}  // namespace

// The swap leaves the former layout in d, so the caller gets it back and can reinstall it later.
// Passing null removes the current one.
std::shared_ptr<DisposicionBorrador> setDisposicionBorrador(std::shared_ptr<DisposicionBorrador> d) {
  std::swap(disposicion(), d);
  return d;
}

// A borrowed pointer, null when no layout is installed. It stays good while the installed layout
// is not replaced, unless the caller holds its own share.
DisposicionBorrador* disposicionBorrador() { return disposicion().get(); }

// Creates the window on first use and again after the earlier one was closed or destroyed.
// Creating it does not load it: Form_Load runs on the first show or through Validar, so the caller
// can set the mode flags in between.
FrmConsArticulos& FrmConsArticulos::instancia() {
  if (!compartida()) compartida() = new FrmConsArticulos();
  return *compartida();
}

// Asks without creating, unlike instancia().
bool FrmConsArticulos::hayInstancia() { return !compartida().isNull(); }

// The order counts: the key filter goes on controls that already exist, and the event connections
// need them too. TerminaPrograma gets a default here that ends the event loop; Form_Unload calls
// it when the window was not opened from another form.
FrmConsArticulos::FrmConsArticulos(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("FrmConsArticulos"));
  setWindowTitle(QStringLiteral("Consulta de Articulos"));
  resize(rt::twipsToPixels(QSize(12720, 7770)));
  TerminaPrograma = [] { QCoreApplication::exit(0); };
  iconos();
  construyeControles();
  filtraTeclas();
  conectaEventos();
  conectaSeleccion();
}

// The shared pointer is cleared just when it points to this window, so a newer shared one
// survives. The views are deleted by hand because QWidget's destructor would delete them after the
// members, when the stores they show are already gone.
FrmConsArticulos::~FrmConsArticulos() {
  if (compartida() == this) compartida().clear();
  // The grids' stores are members: their views go first.
  delete VistaMSFlexGrid1;
  delete VistaMSFlexGrid2;
  delete VistaMSFlexGrid3;
}

// Position 0 is an empty icon, so the pictures are numbered from 1.
void FrmConsArticulos::iconos() {
  ImageList1 = {QIcon(), icono(QColor(0xE0, 0xB0, 0x40)), icono(QColor(0x40, 0x90, 0xD0)),
                icono(QColor(0x00, 0x00, 0x80)), icono(QColor(0xC0, 0xC0, 0xC0))};
}

// Finds a box by its DataField without regard to case and returns the first match, or null.
// Callers have to check for null.
QLineEdit* FrmConsArticulos::txtField(const QString& dataField) const {
  for (QLineEdit* c : txtFields)
    if (c && ui::DataField(c).compare(dataField, Qt::CaseInsensitive) == 0) return c;
  return nullptr;
}

// A field that has no box reads as empty text, the same as an empty box.
QString FrmConsArticulos::campo(const QString& dataField) const {
  const QLineEdit* c = txtField(dataField);
  return c ? c->text() : QString();
}

// ---- Controls ----

void FrmConsArticulos::construyeControles() {
  // The boxes come first because construyeResultado moves boxes 9 and 10 to the draft page.
  // ajustaATextos comes last because it measures and shifts controls from the other builders.
  construyeCampos(this);
  construyeArboles();
  construyeResultado();
  construyeDetalle();
  construyeBotones();
  sbStatusBar = new QStatusBar(this);
  sbStatusBar->setObjectName(QStringLiteral("sbStatusBar"));
  sbStatusBar->setSizeGripEnabled(false);
  ajustaATextos();
}

// The designed twips suit a smaller font than the desktop's: the captions' columns, the filters'
// frame, the quick search and the command buttons grow to their texts, what lies to their right
// moves over by as much, and the window opens wide enough for its top row.
void FrmConsArticulos::ajustaATextos() {
  ensurePolished();  // measured in the style and font the controls are shown with
  // The width a control needs for its text, but not less than it has now: the fitting widens
  // controls and does not shrink them.
  const auto ancho = [](const QWidget* w) { return std::max(w->width(), ui::AnchoParaTexto(*w)); };
  const auto ensancha = [&](QWidget* w) { w->resize(ancho(w), w->height()); };
  // List, class and condition: their captions' column, then the box, then its description.
  const QList<QLabel*> rotulos = findChildren<QLabel*>(QStringLiteral("RotuloCabecera"), Qt::FindDirectChildrenOnly);
  int columna = 0;
  // The widest caption sets the column for the three of them: needs of 46, 46 and 70 pixels give
  // 70, and the boxes then start 4 pixels after it.
  for (QLabel* l : rotulos) columna = std::max(columna, ancho(l));
  for (QLabel* l : rotulos) l->resize(columna, l->height());
  // first() needs a non-empty list, so at least one direct child of the window must carry the name
  // RotuloCabecera.
  for (QLineEdit* caja : {txtFields[7], txtFields[3], txtFields[8]}) caja->move(rotulos.first()->x() + columna + 4, caja->y());
  // Box 7 serves as the reference for the three descriptions, which works because the three boxes
  // share one width and one left edge.
  for (QLabel* l : {lblLista, lblClase, lblCondicion}) l->move(txtFields[7]->geometry().right() + 4, l->y());

  // "Filtros Avanzados": captions, boxes, the two options and the button.
  int rotulo = 0;
  QList<QLabel*> filtros = FrmFiltros->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
  for (QLabel* l : filtros) rotulo = std::max(rotulo, ancho(l));
  const int izquierda = filtros.isEmpty() ? 4 : filtros.first()->x();
  for (QLabel* l : filtros) l->resize(rotulo, l->height());
  int derecha = 0;
  for (QLabel* l : filtros)
    if (QWidget* caja = l->buddy()) {
      caja->move(izquierda + rotulo + 4, caja->y());
      derecha = std::max(derecha, caja->geometry().right());
    }
  ensancha(OptSearch[0]);
  ensancha(OptSearch[1]);
  // The second option moves when the first one has grown to within 8 pixels of it; otherwise it
  // keeps its design place.
  OptSearch[1]->move(std::max(OptSearch[1]->x(), OptSearch[0]->geometry().right() + 8), OptSearch[1]->y());
  derecha = std::max(derecha, OptSearch[1]->geometry().right());
  // The growth needed to leave 6 pixels after the rightmost control. With a frame 185 pixels wide
  // and a right edge at 190, it is 190 + 6 - 185 = 11.
  const int crece = std::max(0, derecha + 6 - FrmFiltros->width());
  if (crece > 0) {
    FrmFiltros->resize(FrmFiltros->width() + crece, FrmFiltros->height());
    CmdBuscar->resize(CmdBuscar->width() + crece, CmdBuscar->height());
    // The tab above the frame and its two trees share the left column and widen by the same
    // amount; the controls to the right then move over by it, so the gap between the columns is
    // kept.
    for (QWidget* w : {static_cast<QWidget*>(SSTab1), static_cast<QWidget*>(TreeView1), static_cast<QWidget*>(TreeView2)})
      w->resize(w->width() + crece, w->height());
    for (QWidget* w : {static_cast<QWidget*>(SSTab2), static_cast<QWidget*>(LblSimilares),
                       static_cast<QWidget*>(VistaMSFlexGrid1), static_cast<QWidget*>(FrmDetalle)})
      w->move(w->x() + crece, w->y());
  }

  // The search button is the lowest control of the frame. By design it ends at 2505 + 300 = 2805
  // twips, below the frame's 2655, so without this step its lower part would be cut off.
  FrmFiltros->resize(FrmFiltros->width(), std::max(FrmFiltros->height(), CmdBuscar->geometry().bottom() + 6));

  // The quick search's two buttons after its box, the frame around them.
  ensancha(CmdAceptarBusqueda);
  ensancha(CmdCerrarBusqueda);
  // Placed after both buttons have their final widths, from left to right, since each position is
  // taken from the neighbour before it.
  CmdAceptarBusqueda->move(TxtBusqueda->geometry().right() + 4, CmdAceptarBusqueda->y());
  CmdCerrarBusqueda->move(CmdAceptarBusqueda->geometry().right() + 3, CmdCerrarBusqueda->y());
  FrmBuscar->resize(std::max(FrmBuscar->width(), CmdCerrarBusqueda->geometry().right() + 8), FrmBuscar->height());

  // The command buttons keep their height; the layout lines them up from the right by width.
  for (QPushButton* b : {CmdCancelar, CmdExpExcel, CmdConsultar, CmdAceptaCierra, cmdDescargar}) ensancha(b);
  // The two buttons stand one above the other, so both take the larger width.
  const int ficha = std::max(ancho(CmdFichaStock), ancho(CmdMaestroart));
  CmdFichaStock->resize(ficha, CmdFichaStock->height());
  CmdMaestroart->resize(ficha, CmdMaestroart->height());

  // The least width at which the top row fits: the list column, the barcode and quick search
  // frames, a gap of 100 twips and the five command buttons. It has to be added up after the
  // widening above, or the buttons would count with their old widths.
  int fila = lblLista->x() + 160 + FrmBC->width() + FrmBuscar->width() + rt::twipsToPixels(QSize(100, 0)).width();
  for (QPushButton* b : {CmdCancelar, CmdExpExcel, CmdConsultar, CmdAceptaCierra, cmdDescargar}) fila += b->width();
  setMinimumWidth(fila);
  if (width() < fila) resize(fila, height());
}

void FrmConsArticulos::construyeCampos(QWidget* padre) {
  auto& registro = ui::WidgetRegistry::of(this);
  txtFields.resize(12);
  for (const Caja& c : kCajas) {
    auto* box = new QLineEdit(QString::fromLatin1(c.texto), padre);
    box->setObjectName(QStringLiteral("txtFields_%1").arg(c.indice));
    // Registered under the common name and its index, so a box can be looked up as an element of
    // txtFields.
    registro.add(box, "txtFields", c.indice);
    ui::setDataField(box, QString::fromLatin1(c.dataField));
    ui::setTag(box, QString::fromLatin1(c.tag));
    if (c.largo > 0) ui::setMaxLength(*box, c.largo);
    txtFields[c.indice] = box;
  }
  txtFields[7]->setToolTip(QStringLiteral("Si no informa la lista, se toma el Maestro de Articulos"));
  // List, class and condition at the top left, each with its description.
  etiqueta(padre, QStringLiteral("Lista"), 60, 60, 700, 255)->setObjectName(QStringLiteral("RotuloCabecera"));
  ui::Move(txtFields[7], 780, 30, 600, 285);
  lblLista = etiqueta(padre, QString(), 1420, 60, 1400, 255);
  // ajustaATextos finds the captions by this object name among the window's direct children. A
  // caption without it would keep its design width and stay out of the common column.
  etiqueta(padre, QStringLiteral("Clase"), 60, 330, 700, 255)->setObjectName(QStringLiteral("RotuloCabecera"));
  ui::Move(txtFields[3], 780, 300, 600, 285);
  lblClase = etiqueta(padre, QString(), 1420, 330, 1400, 255);
  etiqueta(padre, QStringLiteral("Cond. Vta."), 60, 600, 700, 255)->setObjectName(QStringLiteral("RotuloCabecera"));
  ui::Move(txtFields[8], 780, 570, 600, 285);
  lblCondicion = etiqueta(padre, QString(), 1420, 600, 1400, 255);
  for (QLabel* l : {lblLista, lblClase, lblCondicion}) l->setObjectName(QString());
  lblLista->setObjectName(QStringLiteral("lblLista"));
  lblClase->setObjectName(QStringLiteral("lblClase"));
  lblCondicion->setObjectName(QStringLiteral("lblCondicion"));

  // "Filtros Avanzados".
  FrmFiltros = marco(padre, "FrmFiltros", QStringLiteral("Filtros Avanzados"), 0, 4800, 2775, 2655);
  struct Fila {
    int indice;
    const char* rotulo;
  };
  // Rows from top to bottom, with the box's index in txtFields, which is why the numbers are not
  // in order. An & marks the letter that, with Alt, moves the focus to the caption's buddy.
  constexpr Fila filas[] = {{5, "Código"},      {0, "Descripción"}, {1, "Descrip. Rubro"},
                            {2, "Descrip. &Marca"}, {6, "Familia"}, {4, "Proveedor"},
                            {11, "Cod. Art. Prov."}};
  // Rows start at 240 and take 285 twips, so after seven of them top is 240 + 7 * 285 = 2235. The
  // options go at that height and the search button 270 lower, at 2505; another row pushes both
  // down.
  int top = 240;
  for (const Fila& f : filas) {
    auto* l = etiqueta(FrmFiltros, QString::fromUtf8(f.rotulo), 60, top + 15, 1050, 255);
    l->setBuddy(txtFields[f.indice]);
    // The new parent is set before the move, because setParent puts the widget at the corner of
    // its parent and the coordinates are relative to the frame.
    txtFields[f.indice]->setParent(FrmFiltros);
    ui::Move(txtFields[f.indice], 1140, top, 1560, 270);
    top += 285;
  }
  OptSearch[0] = new QRadioButton(QStringLiteral("Comien&za Con"), FrmFiltros);
  OptSearch[0]->setObjectName(QStringLiteral("OptSearch_0"));
  ui::Move(OptSearch[0], 60, top, 1300, 255);
  OptSearch[1] = new QRadioButton(QStringLiteral("C&ontiene"), FrmFiltros);
  OptSearch[1]->setObjectName(QStringLiteral("OptSearch_1"));
  ui::Move(OptSearch[1], 1400, top, 1300, 255);
  CmdBuscar = boton(FrmFiltros, "CmdBuscar", QStringLiteral("[F5] &Buscar >>>"), 60, top + 270, 2640, 300);
  connect(CmdBuscar, &QPushButton::clicked, this, [this] { CmdBuscar_Click(); });

  // Barcode and quick search at the top.
  FrmBC = marco(padre, "FrmBC", QStringLiteral("Codigo de barra"), 3720, 120, 2175, 735);
  TxtBarCode = new QLineEdit(FrmBC);
  TxtBarCode->setObjectName(QStringLiteral("TxtBarCode"));
  ui::Move(TxtBarCode, 120, 300, 1935, 315);
  FrmBuscar = marco(padre, "FrmBuscar", QStringLiteral("Busqueda Rápida por Descripción"), 5880, 120, 3135, 735);
  TxtBusqueda = new QLineEdit(FrmBuscar);
  TxtBusqueda->setObjectName(QStringLiteral("TxtBusqueda"));
  ui::Move(TxtBusqueda, 120, 300, 2175, 315);
  CmdAceptarBusqueda = boton(FrmBuscar, "CmdAceptarBusqueda", QStringLiteral("OK"), 2340, 300, 375, 315);
  CmdCerrarBusqueda = boton(FrmBuscar, "CmdCerrarBusqueda", QStringLiteral("X"), 2730, 300, 315, 315);
  PicLogo = new QLabel(padre);
  PicLogo->setObjectName(QStringLiteral("PicLogo"));
  PicLogo->setAlignment(Qt::AlignCenter);
  ui::Move(PicLogo, 3720, 900, 2175, 1500);
  PicLogo->hide();
  TxtOculto = new QLineEdit(padre);
  TxtOculto->setObjectName(QStringLiteral("TxtOculto"));
  TxtOculto->hide();
}

void FrmConsArticulos::construyeArboles() {
  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  ui::Move(SSTab1, 0, 840, 2805, 3900);
  // The pages are created without a parent; addTab makes the tab widget their owner.
  auto* rubros = new QWidget;
  auto* familias = new QWidget;
  SSTab1->addTab(rubros, QStringLiteral("&Rubros"));
  SSTab1->addTab(familias, QStringLiteral("&Familias"));
  TreeView1 = new QTreeWidget(rubros);
  TreeView1->setObjectName(QStringLiteral("TreeView1"));
  TreeView2 = new QTreeWidget(familias);
  TreeView2->setObjectName(QStringLiteral("TreeView2"));
  for (QTreeWidget* t : {TreeView1, TreeView2}) {
    t->setHeaderHidden(true);
    t->setColumnCount(1);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);  // labels are never edited
  }
  ui::Move(TreeView1, 120, 120, 2595, 3285);
  ui::Move(TreeView2, 120, 120, 2595, 3375);
}

void FrmConsArticulos::construyeResultado() {
  SSTab2 = new QTabWidget(this);
  SSTab2->setObjectName(QStringLiteral("SSTab2"));
  ui::Move(SSTab2, 2880, 840, 7575, 2520);
  auto* articulos = new QWidget;
  auto* borrador = new QWidget;
  SSTab2->addTab(articulos, QStringLiteral("Artículos"));
  SSTab2->addTab(borrador, QStringLiteral("Borrador "));
  ListView1 = new QTreeWidget(articulos);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setRootIsDecorated(false);
  // Lets the tree measure one row and use its height for the others, which speeds up long lists.
  // It requires rows of equal height, so nothing taller may be put in a single row.
  ListView1->setUniformRowHeights(true);
  ListView1->setItemDelegate(new DelegadoLista(ListView1));
  ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
  ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListView1->header()->setMinimumSectionSize(0);  // a width of 0 hides a column
  // Without this the last column would fill the remaining space and ignore the width it is given.
  ListView1->header()->setStretchLastSection(false);
  ui::Move(ListView1, 120, 360, 7215, 2655);
  frmImgCatalogo = marco(articulos, "frmImgCatalogo", QStringLiteral("Vista catálogo"), 240, 240, 3015, 2055);
  frmImgCatalogo->hide();
  construyeCatalogo();
  // The quantity frame belongs to the page and is created after the list, so it is stacked above
  // it when it is shown.
  construyeCantidad(articulos);

  // The selection: the list's name and remarks above the grid.
  // This page is not shown when the window's texts are fitted: its captions get their room here.
  etiqueta(borrador, QStringLiteral("Nombre borrador"), 120, 60, 1680, 255);
  // Boxes 9 and 10 were created on the window by construyeCampos and change parent here, before
  // they are placed.
  txtFields[9]->setParent(borrador);
  ui::Move(txtFields[9], 1830, 30, 2520, 285);
  etiqueta(borrador, QStringLiteral("Observaciones"), 120, 360, 1680, 255);
  txtFields[10]->setParent(borrador);
  ui::Move(txtFields[10], 1830, 330, 5420, 285);
  CmdGuardaBorrador = boton(borrador, "CmdGuardaBorrador", QStringLiteral("Guardar"), 4420, 0, 1230, 315);
  CmdVaciar = boton(borrador, "CmdVaciar", QStringLiteral("Vaciar"), 5700, 0, 900, 315);
  CmdSolicitudCpra = boton(borrador, "CmdSolicitudCpra", QStringLiteral("Generar Solicitud de Compra"), 6650, 0, 3300, 315);
  CmdGuardaBorrador->setToolTip(QStringLiteral("Guarda Borrador"));
  CmdSolicitudCpra->setToolTip(QStringLiteral("Genera una Solicitud de Compra "));
  txtFields[9]->setToolTip(QStringLiteral("Para guardar un borrador debe asignarle un nombre"));
  // The view shows the member store and does not own it. Code that reads the draft, such as
  // ExisteEnBorrador, goes to MSFlexGrid2 itself and not to the view.
  VistaMSFlexGrid2 = new ui::FlexGridView(MSFlexGrid2, borrador);
  VistaMSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
  ui::Move(VistaMSFlexGrid2, 120, 660, 7335, 2460);
  // The editor has the same parent as the grid's view, so both use the same coordinates when it is
  // placed over a cell. InicializaGrids passes it to the installed layout.
  txtEdit2 = new ui::FlexGridEditor(borrador);
  txtEdit2->setObjectName(QStringLiteral("txtEdit2"));
  txtEdit2->setFrame(false);
  txtEdit2->hide();

  LblSimilares = etiqueta(this, QStringLiteral("Articulos Similares"), 2880, 3360, 4815, 255);
  LblSimilares->setObjectName(QStringLiteral("LblSimilares"));
  LblSimilares->hide();
  // By design it starts at 3120, inside the result tab, which reaches down to 840 + 2520 = 3360.
  // It is therefore created hidden.
  VistaMSFlexGrid1 = new ui::FlexGridView(MSFlexGrid1, this);
  VistaMSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
  ui::Move(VistaMSFlexGrid1, 2880, 3120, 7575, 1335);
  VistaMSFlexGrid1->hide();
}

void FrmConsArticulos::construyeDetalle() {
  FrmDetalle = marco(this, "FrmDetalle", QString(), 2880, 4560, 7575, 2895);
  PctImagen = new QLabel(FrmDetalle);
  PctImagen->setObjectName(QStringLiteral("PctImagen"));
  PctImagen->setAlignment(Qt::AlignCenter);
  ui::Move(PctImagen, 0, 120, 2295, 1935);
  TxtNotas = new QTextEdit(FrmDetalle);
  TxtNotas->setObjectName(QStringLiteral("TxtNotas"));
  TxtNotas->setReadOnly(true);
  ui::Move(TxtNotas, 2280, 120, 3495, 1935);
  VistaMSFlexGrid3 = new ui::FlexGridView(MSFlexGrid3, FrmDetalle);
  VistaMSFlexGrid3->setObjectName(QStringLiteral("MSFlexGrid3"));
  ui::Move(VistaMSFlexGrid3, 6000, 480, 375, 1455);
  // Creates a data label at the left edge of the frame. The second and third are moved afterwards,
  // to 2520 and 5040, which makes three columns of 2500 twips side by side.
  const auto dato = [&](const char* nombre, int top, QRgb color) {
    auto* l = new QLabel(FrmDetalle);
    l->setObjectName(QLatin1String(nombre));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(color));
    l->setPalette(p);
    ui::Move(l, 0, top, 2500, 800);
    return l;
  };
  lblDatos = dato("lblDatos", 2060, qRgb(0x00, 0x00, 0x80));
  lblMasDatos = dato("lblMasDatos", 2060, qRgb(0x00, 0x00, 0xC0));
  lblMasdatos2 = dato("lblMasdatos2", 2060, qRgb(0x00, 0x00, 0xFF));
  ui::Move(lblMasDatos, 2520, 2060, 2500, 800);
  ui::Move(lblMasdatos2, 5040, 2060, 2500, 800);
  CmdFichaStock = boton(FrmDetalle, "CmdFichaStock", QStringLiteral("&Ficha Stock"), 6480, 120, 975, 855);
  CmdMaestroart = boton(FrmDetalle, "CmdMaestroart", QStringLiteral("&Maestro"), 6480, 1080, 975, 855);
}

// Form_KeyDown clicks CmdConsultar for F5 and CmdAceptaCierra for F2, so the key names in these
// captions have to agree with it.
void FrmConsArticulos::construyeBotones() {
  CmdCancelar = boton(this, "CmdCancelar", QStringLiteral("&Cerrar"), 9705, 0, 855, 855);
  CmdExpExcel = boton(this, "CmdExpExcel", QStringLiteral("&Exportar Excel"), 8865, 0, 855, 855);
  CmdConsultar = boton(this, "CmdConsultar", QStringLiteral("F5 C&onsulta"), 7905, 0, 975, 855);
  CmdAceptaCierra = boton(this, "CmdAceptaCierra", QStringLiteral("F2-Aceptar y Cerrar"), 6945, 0, 975, 855);
  cmdDescargar = boton(this, "cmdDescargar", QStringLiteral("Descargar Imagenes"), 6000, 0, 975, 855);
  cmdAsignarImagenes = boton(this, "cmdAsignarImagenes", QStringLiteral("Avanzado"), 6000, 840, 975, 195);
  cmdAsignarImagenes->hide();
  chkImagenes = new QCheckBox(QStringLiteral("Modo catálogo"), this);
  chkImagenes->setObjectName(QStringLiteral("chkImagenes"));
  ui::Move(chkImagenes, 8640, 840, 1455, 255);
  for (QPushButton* b : {CmdCancelar, CmdExpExcel, CmdConsultar, CmdAceptaCierra, cmdDescargar}) {
    b->setStyleSheet(QStringLiteral("text-align: center"));
    b->setText(b->text());
  }
}

void FrmConsArticulos::construyeCatalogo() {
  PctImagenCat = new QLabel(frmImgCatalogo);
  PctImagenCat->setObjectName(QStringLiteral("PctImagenCat"));
  PctImagenCat->setAlignment(Qt::AlignCenter);
  // The picture is stretched to the label's size, whatever its own proportions are.
  PctImagenCat->setScaledContents(true);
  ui::Move(PctImagenCat, 240, 360, 2295, 1935);
  cmdCatAgregar = boton(frmImgCatalogo, "cmdCatAgregar", QStringLiteral("+"), 120, 360, 1335, 675);
  cmdCatQuitar = boton(frmImgCatalogo, "cmdCatQuitar", QStringLiteral("-"), 1560, 360, 1335, 675);
  txtCatcantidad = new QLineEdit(QStringLiteral("1"), frmImgCatalogo);
  txtCatcantidad->setObjectName(QStringLiteral("txtCatcantidad"));
  ui::Move(txtCatcantidad, 120, 1200, 1095, 555);
  cmdCatAdd = boton(frmImgCatalogo, "cmdCatAdd", QStringLiteral("Agregar"), 1320, 1200, 1455, 495);
}

// The quantity frame of a pick, over the result list.
void FrmConsArticulos::construyeCantidad(QWidget* padre) {
  FrmCantidad = marco(padre, "FrmCantidad", QString(), 1800, 600, 4200, 1500);
  // Without its own background the frame would let the list show through. The colour is given in
  // blue, green, red order: 0x80FFFF has blue 80, green FF and red FF, a light yellow.
  FrmCantidad->setAutoFillBackground(true);
  QPalette p = FrmCantidad->palette();
  p.setColor(QPalette::Window, rt::colorFromBgr(0x80FFFF));
  FrmCantidad->setPalette(p);
  LblDescripcion = etiqueta(FrmCantidad, QString(), 120, 120, 3960, 255);
  LblDescripcion->setObjectName(QStringLiteral("LblDescripcion"));
  etiqueta(FrmCantidad, QStringLiteral("Unidad"), 120, 480, 900, 255);
  TxtUnidad = new QLineEdit(FrmCantidad);
  TxtUnidad->setObjectName(QStringLiteral("TxtUnidad"));
  ui::Move(TxtUnidad, 1050, 450, 900, 315);
  etiqueta(FrmCantidad, QStringLiteral("Cantidad"), 2050, 480, 900, 255);
  TxtCantidad = new QLineEdit(FrmCantidad);
  TxtCantidad->setObjectName(QStringLiteral("TxtCantidad"));
  ui::Move(TxtCantidad, 2980, 450, 1100, 315);
  TxtSimilarTmp = new QLineEdit(FrmCantidad);
  TxtSimilarTmp->setObjectName(QStringLiteral("TxtSimilarTmp"));
  TxtSimilarTmp->hide();
  CmdAceptarCantidad = boton(FrmCantidad, "CmdAceptarCantidad", QStringLiteral("&Aceptar"), 1050, 900, 1400, 400);
  CmdCerrarCantidad = boton(FrmCantidad, "CmdCerrarCantidad", QStringLiteral("&Cancelar"), 2680, 900, 1400, 400);
  FrmCantidad->hide();
}

// Key preview: every control's keys reach the window first.
void FrmConsArticulos::filtraTeclas() {
  // findChildren goes through the whole tree of children, but reaches just those that exist now. A
  // control created later needs the filter installed on it separately, or its keys skip
  // eventoControl.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  installEventFilter(this);
}

// eventoControl has the first say, and an event it takes goes no further. What is left is checked
// for page changes and window shortcuts, and returning false lets the control receive it.
bool FrmConsArticulos::eventFilter(QObject* watched, QEvent* event) {
  if (eventoControl(watched, event)) return true;
  // A result page laid out anew (shown for the first time, the window resized) keeps its list in.
  if ((event->type() == QEvent::Resize || event->type() == QEvent::Show) && SSTab2 && watched->isWidgetType() &&
      SSTab2->indexOf(static_cast<QWidget*>(watched)) >= 0)
    ajustaAPaginas();
  if (event->type() == QEvent::KeyPress) {
    // The key reaches the focused control and then its parents: the window sees it once.
    QWidget* foco = QApplication::focusWidget();
    // A key typed in the barcode box is handled when the box is the watched object; when it later
    // climbs to its frame and to the window, the test fails. The window counts for itself just
    // when the focus is not on one of its children.
    if (watched == foco || (watched == this && (!foco || !isAncestorOf(foco)))) {
      auto* k = static_cast<QKeyEvent*>(event);
      // The modifiers are added up as bits, and Form_KeyDown compares the sum: Ctrl+Shift+A gives
      // two bits and is not taken for Shift+A.
      int shift = 0;
      if (k->modifiers() & Qt::ShiftModifier) shift |= ui::vbShiftMask;
      if (k->modifiers() & Qt::ControlModifier) shift |= ui::vbCtrlMask;
      if (k->modifiers() & Qt::AltModifier) shift |= ui::vbAltMask;
      if (Form_KeyDown(ui::keyCodeOf(*k), shift)) return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Returns true when the key was used up, and the filter then keeps it from the control. Shift
// alone leads to the letter table and returns from there, so Shift+F5 does not start the query,
// while Ctrl+F5 still reaches the tests below.
bool FrmConsArticulos::Form_KeyDown(int KeyCode, int Shift) {
  if (Shift == ui::vbShiftMask) {
    // A capital typed in a box is text, not a shortcut: the letters act outside the boxes.
    if (esCajaDeTexto(QApplication::focusWidget())) return false;
    for (const Atajo& a : kAtajos) {
      if (a.tecla != KeyCode) continue;
      // The key counts as used even if the box is not found, so a shortcut letter does not go on
      // to a list or a tree.
      if (QLineEdit* c = txtField(QString::fromLatin1(a.dataField))) c->setFocus();
      return true;
    }
    return false;
  }
  // F1 plus 4 is F5. click() does nothing on a disabled button, so the shortcut respects the
  // button's state, though the key is still used up.
  if (KeyCode == ui::vbKeyF1 + 4) {
    if (CmdConsultar) CmdConsultar->click();
    return true;
  }
  if (KeyCode == ui::vbKeyF1 + 1) {
    if (CmdAceptaCierra) CmdAceptaCierra->click();
    return true;
  }
  return false;
}

// ---- Load ----

bool FrmConsArticulos::Form_Load() {
  // Loading happens once; later calls return true at once. The flag is set before the work starts,
  // so a show or a call to Validar during the load does not start it a second time.
  if (cargada_) return true;
  cargada_ = true;
  bool sigue = true;
  common::StepRunner paso(QStringLiteral("Form_Load"));
  paso.ejecuta([&] {
    paso([&] {
      // A return inside a step ends that step and not Form_Load. With one of the three modes set,
      // the application start is left out.
      if (EsVentas || EsCompras || EsStock) return;
      const data::ResultadoInicio r = data::IniciaAplicacion(3);
      if (r.iniciado()) return;
      // The exit code and the result are stored before the throw, because nothing after it in this
      // step runs and the last line of the method returns sigue.
      codigoSalida_ = r.codigoSalida();
      sigue = false;
      throw common::SalirRutina{};
    });
    // The scale labels' mask, which the code cell's lookup decodes.
    paso([&] { lookup::CargaEstadoLookup(data::Session::current()); });
    paso([&] { data::MuestraBarraEstado(*sbStatusBar, QString()); });
    paso([&] {
      setWindowTitle(QStringLiteral("Consulta de Articulos") + QStringLiteral(" (Se muestran hasta ") +
                     data::Session::current().LimiteFilasArticulos + QStringLiteral(" registros)"));
    });
    paso([&] { helper::utiles().CentraFormulario(*this); });
    paso([&] { CargarRubros(); });
    paso([&] { CargarFamilias(); });
    paso([&] { Encolumnar(1); });
    paso([&] { data::AplicaSkin(*this); });
    paso([&] {
      // An empty setting gets the default folder written to it and is then read again, so
      // CarpetaImagenes holds what the settings return and not the literal. A folder that is
      // already set is left alone.
      CarpetaImagenes = data::Cfg(QStringLiteral("RutaImagenes")).trimmed();
      if (!CarpetaImagenes.isEmpty()) return;
      data::GrabaCfg(QStringLiteral("RutaImagenes"), rt::Value(QStringLiteral("Imagenes\\ImagenesWeb\\")), QString(),
                     false, QStringLiteral("DATOS"), true, false);
      CarpetaImagenes = data::Cfg(QStringLiteral("RutaImagenes")).trimmed();
    });
    paso([&] { SSTab1->setCurrentIndex(0); });
    paso([&] { InicializaGrids(); });
    paso([&] {
      SSTab2->setCurrentIndex(0);
      SSTab1->setCurrentIndex(0);
    });
    paso([&] { inicializa(); });
    paso([&] {
      // The search starts with "Contiene" as the chosen option.
      OptSearch[0]->setChecked(false);
      OptSearch[1]->setChecked(true);
    });
    paso([&] { AjustaColumnasLista(); });
    paso([&] {
      // This step comes after inicializa, which gives the focus to the result list and would take
      // it away from the barcode box.
      if (!pBuscarPorCodigoDeBarra) return;
      // First in the tab order: the box holds the focus when the window appears.
      TxtBarCode->setFocus();
    });
  });
  return sigue;
}

void FrmConsArticulos::showEvent(QShowEvent* event) {
  // The load comes before the base handler, so the window is filled when it appears. On later
  // shows the call returns at once.
  Form_Load();
  QWidget::showEvent(event);
  // Repeated here because the load sets the focus just once, and a window that is hidden and shown
  // again needs it too.
  if (pBuscarPorCodigoDeBarra) TxtBarCode->setFocus();
}

void FrmConsArticulos::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Sizes set before the load, such as the one in the constructor, do not start the layout.
  if (cargada_) Form_Resize();
}

// Loads the window if it was not loaded yet, so a caller can have the three boxes checked without
// showing it. A box that is not found is passed over.
void FrmConsArticulos::Validar() {
  Form_Load();
  // The list, class and condition boxes' checks belong to the field validation.
  for (const char* f : {"LISTA", "CLASE", "CVENTA"})
    if (QLineEdit* c = txtField(QString::fromLatin1(f))) CampoValida(*c);
}

void FrmConsArticulos::inicializa() {
  rt::pasaPorAlto<rt::TodaFalla>([&] {
    TxtOculto->clear();
    ListView1->setFocus();
  });
}

void FrmConsArticulos::InicializaGrids() {
  // Error number 5 is answered with ignore; the others go to the common error handler, which
  // decides the answer.
  common::StepRunner paso(QStringLiteral("Inicializa"), 18, [](const rt::RuntimeError& e, int b, const QString& r) {
    return e.number() == 5 ? rt::kRespuestaIgnorar : common::ManejaError(e, b, r);
  });
  paso.ejecuta([&] {
    paso([&] {
      // The layout is looked up while the window loads, so it has to be installed before the first
      // show or the first call to Validar. One installed later does not change a window that is
      // already loaded.
      if (DisposicionBorrador* d = disposicionBorrador()) {
        d->InicializaGrids(MSFlexGrid2, txtEdit2, *this);
      } else {
        // The line record's columns without the voucher's layout (a program that installs none).
        MSFlexGrid2.Clear();
        MSFlexGrid2.setCols(117);
        MSFlexGrid2.setRows(2);
      }
    });
    // A step of its own after the layout has worked with the editor, so the load ends with it
    // hidden.
    paso([&] { txtEdit2->hide(); });
  });
}

// ---- Closing ----

void FrmConsArticulos::closeEvent(QCloseEvent* event) {
  int cancel = 0;
  // Form_Unload sets cancel to 0 and does not change it afterwards, so the close is accepted.
  Form_Unload(cancel);
  if (cancel) event->ignore();
  else event->accept();
}

void FrmConsArticulos::Form_Unload(int& Cancel) {
  Cancel = 0;
  // Opened from another form, the window just goes away and the program continues. Otherwise it is
  // the main window: it is hidden, the session is closed and then the program ends, in that order,
  // so the session is closed while the program still runs.
  if (DesdeForm) {
    rt::pasaPorAlto<rt::TodaFalla>([&] { hide(); });
    // The next opening creates and loads a new window.
    if (compartida() == this) {
      // The pointer is cleared at once, so instancia() creates a new window even before this one
      // is destroyed. deleteLater is used because this code runs inside the window's own close
      // event.
      compartida().clear();
      deleteLater();
    }
    return;
  }
  rt::pasaPorAlto<rt::TodaFalla>([&] { hide(); });
  rt::pasaPorAlto<rt::TodaFalla>([&] { data::CierraSesion(); });
  if (TerminaPrograma) TerminaPrograma();
}

// ---- Selection ----

bool FrmConsArticulos::ExisteEnBorrador(const QString& IdArticulo) const {
  const QString buscado = IdArticulo.trimmed();
  for (int r = 1; r < MSFlexGrid2.Rows(); ++r)
    if (MSFlexGrid2.TextMatrix(r, 0).trimmed().compare(buscado, Qt::CaseInsensitive) == 0) return true;
  return false;
}

// Returns a copy of the mode flags as they are now; flags changed later do not reach a copy
// already handed out.
ModoConsulta FrmConsArticulos::modo() const {
  ModoConsulta m;
  m.EsVentas = EsVentas;
  m.EsCompras = EsCompras;
  m.EsStock = EsStock;
  m.pListasCompras = pListasCompras;
  return m;
}

}  // namespace articles
