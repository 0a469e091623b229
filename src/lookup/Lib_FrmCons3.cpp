/*
 * Shows the rows of a SELECT in a list with a search box over each column and lays the window out
 * in twips. Carga leads once to Form_Load, which opens the statement, has Encolumnar make the
 * columns and boxes and Leer the rows, then sorts, applies stored widths and centres the window.
 * The twips in twips_, anchos_, anchoVentana_ and altoVentana_ are the reference and pixels are
 * derived from them, so change geometry through ponTwips, setAnchoColumna and ponAnchoVentana. The
 * flags ajustando_ and propias_ mark the code's own resizes, which keeps the handlers for outside
 * resizes from answering them.
 */
#include "lookup/Lib_FrmCons3.h"

#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "lookup/Lib_FrmCons3Reglas.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Units.h"
#include "platform/ui/DialogService.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>

#include <cmath>

namespace lookup {

namespace {

constexpr long kErrControlCargado = 360;
const QString kRutinaCarga = QStringLiteral("FORM_LOAD");

QPushButton* boton(const QString& texto, const char* nombre, QWidget* parent) {
  auto* b = new QPushButton(texto, parent);
  b->setObjectName(QLatin1String(nombre));
  b->setAutoDefault(true);
  return b;
}

// Banker's rounding, as the old runtime's CLng.
double redondeaPar(double x) { return std::nearbyint(x); }

}  // namespace

Lib_FrmCons3::Lib_FrmCons3(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("Lib_FrmCons3"));
  setWindowTitle(QStringLiteral("Consulta..."));
  setModal(true);
  setSizeGripEnabled(true);

  CmdNuevo = boton(QStringLiteral("N&uevo"), "CmdNuevo", this);
  // Undoes what boton sets; otherwise focus on this button would make it the one that Enter
  // presses.
  CmdNuevo->setAutoDefault(false);
  Label1 = new QLabel(QStringLiteral("CONSULTA"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setAutoFillBackground(true);
  QPalette pl = Label1->palette();
  pl.setColor(QPalette::Window, rt::colorFromBgr(0x0080C0FF));
  Label1->setPalette(pl);
  CmdTodos = boton(QStringLiteral("&Marcar"), "CmdTodos", this);
  CmdTodos->setAutoDefault(false);

  picFields = new QWidget(this);
  picFields->setObjectName(QStringLiteral("picFields"));
  ListView1 = new QTreeWidget(picFields);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setRootIsDecorated(false);
  ListView1->setUniformRowHeights(true);
  ListView1->setAllColumnsShowFocus(true);
  ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
  ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);  // a row's text is never edited
  ListView1->setColumnCount(0);
  ListView1->header()->setStretchLastSection(false);
  ListView1->header()->setSectionsClickable(true);
  lblFieldName0 = new QLabel(picFields);
  lblFieldName0->setObjectName(QStringLiteral("lblFieldName"));
  lblFieldName0->hide();
  // Box 0 exists from the start: later boxes copy its row and height, and the pick lists use it
  // without any columns being loaded.
  nuevaBusqueda(0);

  HScroll1 = new QScrollBar(Qt::Horizontal, this);
  HScroll1->setObjectName(QStringLiteral("HScroll1"));
  // The bar counts in twips, since HScroll1_Change takes its value directly as the offset of
  // picFields.
  HScroll1->setSingleStep(480);
  HScroll1->setPageStep(480);
  HScroll1->setRange(0, 0);

  Frame1 = new QFrame(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setFrameShape(QFrame::NoFrame);
  CmdAceptar = boton(QStringLiteral("&Aceptar"), "CmdAceptar", Frame1);
  CmdAceptar->setDefault(true);
  cmdCancelar = boton(QStringLiteral("&Cancelar"), "cmdCancelar", Frame1);
  CmdNueva = boton(QStringLiteral("&Nueva Busqueda"), "CmdNueva", Frame1);

  ponTwips(CmdNuevo, {0, 0, 1095, 375});
  ponTwips(Label1, {1080, 0, 6135, 375});
  ponTwips(CmdTodos, {1680, 0, 1455, 375});
  // Label1 spans 1080 to 7215 and this button 1680 to 3135, so it must be raised to lie on top.
  CmdTodos->raise();
  ponTwips(picFields, {0, 360, 7200, 4215});
  ponTwips(CmbSearch(0), {0, 0, 1815, 315});
  ponTwips(ListView1, {0, 360, 7335, 3495});
  ponTwips(HScroll1, {0, 4200, 7215, 255});
  ponTwips(Frame1, {15, 4560, 7080, 375});
  ponTwips(CmdAceptar, {323, 0, 1695, 375});
  ponTwips(cmdCancelar, {2760, 0, 1695, 375});
  ponTwips(CmdNueva, {5160, 0, 1695, 375});
  // Comes after the placements because it runs Form_Resize, which reads the stored twips of these
  // controls.
  ponAnchoVentana(7260);

  // The window sees every key first.
  for (QWidget* w : {static_cast<QWidget*>(ListView1), static_cast<QWidget*>(CmdNuevo),
                     static_cast<QWidget*>(CmdTodos), static_cast<QWidget*>(CmdAceptar),
                     static_cast<QWidget*>(cmdCancelar), static_cast<QWidget*>(CmdNueva)})
    w->installEventFilter(this);

  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
  connect(CmdTodos, &QPushButton::clicked, this, [this] { CmdTodos_Click(); });
  connect(CmdNueva, &QPushButton::clicked, this, [this] { CmdNueva_Click(); });
  connect(CmdNuevo, &QPushButton::clicked, this, [this] { CmdNuevo_Click(); });
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { CmdAceptar_Click(); });
  connect(ListView1->header(), &QHeaderView::sectionClicked, this, [this](int c) { ListView1_ColumnClick(c); });
  connect(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
  // A column grown to its texts (the window's text fitting) takes its search box along, and
  // the window grows with its columns as the load does; the operator's own drag does not.
  connect(ListView1->header(), &QHeaderView::sectionResized, this, [this](int c, int, int nuevo) {
    // Changes made by the code, sections without a stored width and a drag with the mouse button
    // down all stop here.
    if (propias_ || c < 0 || c >= anchos_.size() || QGuiApplication::mouseButtons() != Qt::NoButton) return;
    // A stored width that already gives these pixels is kept, so its exact twips are not replaced
    // by a value converted back from whole pixels.
    if (rt::twipsToPixels(anchos_[c]) == nuevo) return;
    anchos_[c] = rt::pixelsToTwips(nuevo);
    CalcularAncho();
    helper::utiles().CentraFormulario(*this);
  });
}

Lib_FrmCons3::~Lib_FrmCons3() = default;

// `k` must equal the current number of boxes: the box is appended at the end, and its signals keep
// `k` as the index for good. cmbSearch_ and camposBusqueda_ grow together so that one index serves
// both.
QComboBox* Lib_FrmCons3::nuevaBusqueda(int k) {
  auto* caja = new QComboBox(picFields);
  caja->setObjectName(QStringLiteral("CmbSearch_%1").arg(k));
  caja->setEditable(true);
  caja->setInsertPolicy(QComboBox::NoInsert);  // sorted, and what is typed never becomes an item
  caja->setToolTip(QStringLiteral("F5 realiza nueva busqueda"));
  caja->installEventFilter(this);
  // In an editable combo box the inner line edit receives the keys, so it needs the filter as
  // well.
  caja->lineEdit()->installEventFilter(this);
  // Typing arrives through editTextChanged and choosing an entry through activated, so one choice
  // may run the handler twice.
  connect(caja, &QComboBox::editTextChanged, this, [this, k] { CmbSearch_Change(k); });
  connect(caja, qOverload<int>(&QComboBox::activated), this, [this, k] { CmbSearch_Change(k); });
  cmbSearch_.append(caja);
  camposBusqueda_.append(QString());
  colorFondo(caja, false);
  return caja;
}

// The exact twips are stored beside the pixel geometry, because layout sums read back from whole
// pixels would drift.
void Lib_FrmCons3::ponTwips(QWidget* control, const QRectF& t) {
  twips_.insert(control, t);
  control->setGeometry(rt::twipsToPixels(t.left()), rt::twipsToPixels(t.top()), rt::twipsToPixels(t.width()),
                       rt::twipsToPixels(t.height()));
}

void Lib_FrmCons3::ponAnchoVentana(double twips) {
  anchoVentana_ = twips;
  // Without the flag, resizeEvent would run the layout in the middle of this change. Form_Resize
  // is then called directly, so the layout also follows when the pixel size stays the same and no
  // event comes.
  ajustando_ = true;
  resize(rt::twipsToPixels(anchoVentana_), rt::twipsToPixels(altoVentana_));
  ajustando_ = false;
  Form_Resize();
}

void Lib_FrmCons3::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (ajustando_) return;
  // The operator resized the window: the twips follow the pixels.
  if (rt::twipsToPixels(anchoVentana_) != width()) anchoVentana_ = rt::pixelsToTwips(width());
  // Converted back only when the pixels really differ, so dragging one side does not round the
  // twips of the other.
  if (rt::twipsToPixels(altoVentana_) != height()) altoVentana_ = rt::pixelsToTwips(height());
  Form_Resize();
}

double Lib_FrmCons3::AnchoPantalla() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? rt::pixelsToTwips(s->geometry().width()) : 15 * 1024;
}

// With propias_ set, the header's signal does not recompute the whole window for every column. The
// caller has to move the search boxes itself, as Form_Load does.
void Lib_FrmCons3::setAnchoColumna(int columna, double twips) {
  if (columna < 0 || columna >= anchos_.size()) return;
  anchos_[columna] = twips;
  const QScopedValueRollback<bool> propias(propias_, true);
  ListView1->header()->resizeSection(columna, rt::twipsToPixels(twips));
}

void Lib_FrmCons3::ordenaLista(bool activa) {
  // Qt's own header clicks would flip the order on their own; ListView1_ColumnClick does it.
  ListView1->header()->blockSignals(true);
  // The column and direction must be set before sorting is enabled, because Qt sorts by them at
  // that moment.
  ListView1->header()->setSortIndicator(columnaOrden_, orden_);
  ListView1->header()->blockSignals(false);
  ListView1->setSortingEnabled(activa);
  // Enabling or disabling sorting in Qt also switches the arrow and the clickable headers. Both
  // are set again here: no arrow, and clicks that still reach ListView1_ColumnClick when sorting
  // is off.
  ListView1->header()->setSortIndicatorShown(false);
  ListView1->header()->setSectionsClickable(true);
  if (activa) ListView1->sortItems(columnaOrden_, orden_);
}

// With widths 1000, 2000 and 1500, column 2 starts at 3000 and column 0 at 0; an index past the
// end gives the total width.
double Lib_FrmCons3::IzquierdaColumna(int columna) const {
  double izquierda = 0;
  for (int i = 0; i < columna && i < anchos_.size(); ++i) izquierda += anchos_[i];
  return izquierda;
}

// Sql, CheckBoxes, the stock levels and the other inputs must be set before the first call, since
// later calls do nothing. The flag is raised before loading, so a nested call returns too.
void Lib_FrmCons3::Carga() {
  if (cargado_) return;
  cargado_ = true;
  Form_Load();
}

// ---- Load ----

void Lib_FrmCons3::Form_Load() {
  cargado_ = true;
  common::StepRunner paso(kRutinaCarga);
  db::Recordset rs;
  bool termina = false;
  paso.ejecuta([&] {
    paso([&] { articulos_ = Sql.contains(QLatin1String("articulos"), Qt::CaseInsensitive); });
    paso([&] {
      Valores = QStringList();
      Cantidades = QStringList();
    });
    paso([&] {
      ListView1->setSortingEnabled(false);
      ListView1->clear();
    });
    paso([&] {
      QFont f = ListView1->font();
      f.setBold(true);
      f.setPointSize(10);
      ListView1->setFont(f);
    });
    paso([&] {
      // The pick lists end here: without a statement the window is centred and nothing is queried.
      // The flag is needed because a return would leave this step and not the load.
      if (rt::Trim(Sql).isEmpty()) {
        helper::utiles().CentraFormulario(*this);
        termina = true;
      }
    });
    if (termina) return;
    paso([&] { Sql += QLatin1Char(' '); });
    paso([&] { nombreTabla_ = NombreTablaSql(Sql); });
    paso([&] {
      if (primeraSentencia_.isEmpty()) primeraSentencia_ = Sql;
      cabeza_ = Sql;
    });
    paso([&] { data::gDB().AbrirRecordset(Sql, rs, nullptr, 0, 1, -1, true); });
    // The check boxes follow CheckBoxes row by row (Leer).
    paso([&] { Encolumnar(rs); });
    paso([&] { Leer(rs); });
    paso([&] { ordenaLista(OrdenarPorLwv); });
    paso([&] {
      // Setting the text fires CmbSearch_Change for box 0, so it waits until the rows are in and
      // sorted.
      if (!rt::Trim(FiltroInicial).isEmpty()) CmbSearch(0)->setEditText(FiltroInicial);
    });
    paso([&] { data::gDB().CierraRecordset(rs); });
    paso([&] {
      // The stored widths are read into a copy, so anchos_ stays as measured when the read reports
      // false.
      QVector<double> anchos = anchos_;
      if (LeeAnchosConsulta(rt::programFile(QStringLiteral("CONSULTASLEN.KVW")), nombreTabla_, anchos)) {
        for (int i = 0; i < anchos.size(); ++i)
          if (anchos[i] != anchos_[i]) setAnchoColumna(i, anchos[i]);
        for (int i = 0; i < anchos_.size() && i < cmbSearch_.size(); ++i) {
          QRectF t = Twips(CmbSearch(i));
          t.moveLeft(IzquierdaColumna(i));
          t.setWidth(anchos_[i]);
          ponTwips(CmbSearch(i), t);
        }
      }
    });
    paso([&] { CalcularAncho(); });
    paso([&] { helper::utiles().CentraFormulario(*this); });
  });
}

void Lib_FrmCons3::Encolumnar(db::Recordset& rs) {
  // Rebuilding the columns resizes sections; the flag keeps those signals from starting a layout
  // while anchos_ is half filled.
  const QScopedValueRollback<bool> propias(propias_, true);
  try {
    ListView1->setColumnCount(0);
    anchos_.clear();
    const bool tablasArticulos = SentenciaDeArticulos(Sql);
    const QFontMetrics medida(font());
    QWidget* anterior = CmbSearch(0);
    const int campos = rs.fieldCount();
    QStringList titulos;
    for (int b = 0; b < campos; ++b) {
      const db::Column& c = rs.column(b);
      int n = AnchoColumnaCaracteres(c.definedSize, c.type, tablasArticulos, ValoresDefault);
      if (b > 0) {
        // A box of an earlier load is reused (the old "already loaded" failure, skipped).
        // A new box is a copy of box 0: its row and height (the layout gives its column).
        if (b >= cmbSearch_.size()) ponTwips(nuevaBusqueda(b), Twips(CmbSearch(0)));
        // Chains box to box in column order; the last link, after the loop, leads from the final
        // box to the list.
        QWidget::setTabOrder(anterior, CmbSearch(b));
        anterior = CmbSearch(b);
      }
      camposBusqueda_[b] = c.name;
      CmbSearch(b)->setVisible(true);
      titulos << TituloColumna(c.name, tablasArticulos, [](const QString& clave) { return data::Cfg(clave); });
      // The width is that of n letters "X" in the dialog's font, converted to twips.
      anchos_.append(rt::pixelsToTwips(medida.horizontalAdvance(QString(n, QLatin1Char('X')))));
    }
    QWidget::setTabOrder(anterior, ListView1);
    ListView1->setColumnCount(titulos.size());
    ListView1->setHeaderLabels(titulos);
    for (int i = 0; i < anchos_.size(); ++i) ListView1->header()->resizeSection(i, rt::twipsToPixels(anchos_[i]));
  } catch (const rt::RuntimeError& e) {
    if (e.number() != kErrControlCargado) ui::MsgBox(e.description());
  }
}

void Lib_FrmCons3::Leer(db::Recordset& rs) {
  common::StepRunner paso(kRutinaCarga);
  QList<QTreeWidgetItem*> filas;
  paso.ejecuta([&] {
    bool vacio = false;
    paso([&] { vacio = rs.EOF() && rs.BOF(); });
    if (vacio) return;
    const int campos = rs.fieldCount();
    const bool conStock = articulos_ && rs.hasField(QStringLiteral("PUNTOPEDIDO")) && rs.hasField(QStringLiteral("Stock"));
    const bool colorea = campos > 1 && articulos_ && rt::UCase(MuestraStock) == QLatin1String("SI");
    // Rows are marked in advance only if the query brings the returned field; without it every box
    // starts unchecked.
    const bool premarca = CheckBoxes && !ValoresDefault.isEmpty() && rs.hasField(CampoDevuelto);
    QFont negrita = ListView1->font();
    negrita.setBold(true);
    filas.reserve(int(rs.RecordCount()));
    const helper::ClsUtiles& u = helper::utiles();
    for (rs.MoveFirst(); !rs.EOF(); rs.MoveNext()) {
      // Declared inside the loop, so a row whose stock figures cannot be converted does not take
      // the colour of the row before.
      rt::Value color;
      paso([&] {
        if (conStock)
          color = ColorStock(rt::CCur(rs.value(QStringLiteral("PUNTOPEDIDO"))), rt::CCur(rs.value(QStringLiteral("Stock"))),
                             StkNivel1, StkNivel2, StkNivel3, StkNivel4);
      });
      auto* fila = new QTreeWidgetItem;
      // Collected at once, before any field is read, so a row whose fields fail is still shown.
      // The list owns the rows only after the final addTopLevelItems, which therefore stands
      // outside the steps.
      filas.append(fila);
      paso([&] { fila->setText(0, rt::Trim(rt::toText(u.ValorCampo(rs.value(0))))); });
      paso([&] {
        if (!CheckBoxes) return;
        const bool marcada =
            premarca && ValorPreMarcado(rt::toText(u.ValorCampo(rs.value(CampoDevuelto))), ValoresDefault);
        fila->setCheckState(0, marcada ? Qt::Checked : Qt::Unchecked);
      });
      paso([&] {
        for (int i = 1; i < campos; ++i) fila->setText(i, u.AjustaCodigo(rt::toText(u.ValorCampo(rs.value(i)))));
      });
      if (colorea && !rt::Trim(rt::toText(color)).isEmpty()) {
        try {
          const QBrush tinta(rt::colorFromBgr(rt::toLong(color)));
          for (int i = 0; i < campos; ++i) {
            fila->setForeground(i, tinta);
            fila->setFont(i, negrita);
          }
        } catch (const rt::RuntimeError&) {
          // A colour that is not a number leaves the row as it is.
        }
      }
    }
  });
  // The rows read so far stay, whatever ended the reading.
  ListView1->addTopLevelItems(filas);
}

// ---- Layout ----

void Lib_FrmCons3::CalcularAncho() {
  // Columns of 3000 and 2000 give w = 5000, a list of 5360, a bar maximum of (5360 + 480) * 0.6 =
  // 3504 and, if the screen is wide enough, a window of 5640. Setting the window comes last, since
  // its Form_Resize fits the list, container and bar to the window again.
  double w = 0;
  for (int i = 0; i < anchos_.size(); ++i) {
    if (i < cmbSearch_.size()) {
      QRectF t = Twips(CmbSearch(i));
      t.moveLeft(IzquierdaColumna(i));
      // The 50 twips leave a gap between neighbouring boxes.
      t.setWidth(anchos_[i] - 50);
      ponTwips(CmbSearch(i), t);
    }
    w += anchos_[i];
  }
  QRectF lista = Twips(ListView1);
  lista.setWidth(w + 360);
  ponTwips(ListView1, lista);
  QRectF contenedor = Twips(picFields);
  contenedor.setWidth(redondeaPar(w) + 360);
  ponTwips(picFields, contenedor);
  QRectF barra = Twips(HScroll1);
  barra.setWidth(w);
  ponTwips(HScroll1, barra);
  if (contenedor.width() > 32700)
    HScroll1->setMaximum(32700);
  else
    HScroll1->setMaximum(int(redondeaPar((contenedor.width() + 480) * 0.6)));
  const double pantalla = AnchoPantalla();
  ponAnchoVentana(lista.width() + 360 < pantalla ? lista.width() + 280 : pantalla - 480);
}

void Lib_FrmCons3::Form_Resize() {
  const double alto = altoVentana_;
  const double ancho = anchoVentana_;
  const double altoMarco = Twips(Frame1).height();
  QRectF pic = Twips(picFields);
  // For a window 5535 high and a frame of 375, the container gets 4680 and the list 3705; the
  // buttons start at 4640 and the 255 high bar at 4305.
  pic.setHeight(alto - altoMarco - 480);
  QRectF lista = Twips(ListView1);
  lista.setHeight(pic.height() - altoMarco - 600);
  pic.setWidth(ancho - 120);
  lista.setWidth(pic.width() - 20);
  ponTwips(picFields, pic);
  ponTwips(ListView1, lista);
  QRectF marco = Twips(Frame1);
  marco.moveTop(alto - altoMarco - 520);
  QRectF barra = Twips(HScroll1);
  barra.moveTop(pic.height() - barra.height() - 120);
  barra.setWidth(ancho - 120);
  ponTwips(HScroll1, barra);
  marco.moveLeft(0);
  marco.setWidth(ancho);
  ponTwips(Frame1, marco);

  QRectF aceptar = Twips(CmdAceptar), cancelar = Twips(cmdCancelar), nueva = Twips(CmdNueva);
  aceptar.moveLeft(marco.left() + 100);
  cancelar.moveLeft((marco.width() - cancelar.width()) / 2);
  nueva.moveLeft(marco.width() - (cancelar.width() + 150));
  // isHidden tells an explicit hide(), as the pick lists do, from a button that is not visible
  // merely because the dialog is not shown yet.
  if (CmdNueva->isHidden()) {
    // Two buttons of 1695 need 3790. In a window 3000 wide both shrink to 847.5 and Cancelar
    // starts at 2002.5. The halved widths are stored, so the next resize measures 2095, which
    // fits, and does not halve them again.
    if (aceptar.width() + cancelar.width() + 400 > marco.width()) {
      aceptar.setWidth(aceptar.width() / 2);
      cancelar.setWidth(aceptar.width());
      aceptar.moveLeft(marco.left() + 100);
      cancelar.moveLeft(marco.width() - (cancelar.width() + 150));
      nueva.moveLeft(cancelar.left());
    } else {
      cancelar.moveLeft(nueva.left());
    }
  }
  ponTwips(CmdAceptar, aceptar);
  ponTwips(cmdCancelar, cancelar);
  ponTwips(CmdNueva, nueva);
  QRectF etiqueta = Twips(Label1);
  etiqueta.setWidth(lista.width() - Twips(CmdNuevo).width());
  ponTwips(Label1, etiqueta);
}

void Lib_FrmCons3::HScroll1_Change() {
  QRectF pic = Twips(picFields);
  // The boxes and the list are children of picFields, so they move together and stay aligned.
  pic.moveLeft(-HScroll1->value());
  ponTwips(picFields, pic);
}

// The result counts from 1, as ValorColumna expects, and 0 means not found. It compares the titles
// shown, not the field names, and the first of two equal titles wins.
int Lib_FrmCons3::IndiceColumna(const QString& Columna) const {
  const QString buscada = rt::Trim(Columna);
  QTreeWidgetItem* cabecera = ListView1->headerItem();
  for (int i = 0; i < ListView1->columnCount(); ++i)
    if (rt::Trim(cabecera->text(i)).compare(buscada, Qt::CaseInsensitive) == 0) return i + 1;
  return 0;
}

void Lib_FrmCons3::Form_Unload() {
  try {
    ListView1->clear();
  } catch (const rt::RuntimeError& e) {
    ui::MsgBox(e.description(), ui::vbCritical, QStringLiteral("Aviso al Operador"));
  }
}

// A 0 from IndiceColumna raises here instead of reading a wrong column, and so does a missing row.
// An index past the last column gives an empty text.
QString Lib_FrmCons3::ValorColumna(const QTreeWidgetItem* fila, int k) {
  if (!fila || k < 1) throw rt::RuntimeError(35600, QStringLiteral("Índice fuera de los límites"));
  return fila->text(k - 1);
}

// The current row need not be a selected one, so it is checked first and the selection serves as
// fallback. The result may be null, and the row belongs to the list: it is gone once the list is
// cleared.
QTreeWidgetItem* Lib_FrmCons3::FilaSeleccionada() const {
  QTreeWidgetItem* actual = ListView1->currentItem();
  if (actual && actual->isSelected()) return actual;
  const QList<QTreeWidgetItem*> elegidas = ListView1->selectedItems();
  return elegidas.isEmpty() ? nullptr : elegidas.first();
}

}  // namespace lookup
