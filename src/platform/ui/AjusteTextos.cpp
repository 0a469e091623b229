#include "platform/ui/AjusteTextos.h"

#include "platform/runtime/Units.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTimer>
#include <QTreeView>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace ui {

namespace {

QSize pantalla(const QWidget& w) {
  const QScreen* s = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
  return s ? s->availableGeometry().size() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

// The widest line of a text as a cell shows it ("&" is no shortcut mark there).
int anchoCelda(const QFontMetrics& fm, const QString& t) {
  if (!t.contains(QLatin1Char('\n'))) return fm.horizontalAdvance(t);
  int ancho = 0;
  for (const QString& linea : t.split(QLatin1Char('\n'))) ancho = std::max(ancho, fm.horizontalAdvance(linea));
  return ancho;
}

// Cells measured by the sum of their characters' advances, each character's measured once: a
// list of a thousand rows is measured in a blink, where shaping every cell took longer than the
// query behind it. Kerning and ligatures only narrow a text, so the sum is never short of it;
// texts beyond Latin-1 are shaped.
class AnchosCeldas {
 public:
  explicit AnchosCeldas(const QFont& f) : fm_(f), fmf_(f) { avances_.fill(-1); }  // -1: not measured yet
  int ancho(QStringView t) {
    qreal suma = 0;
    qreal mayor = 0;
    for (const QChar c : t) {
      const char16_t u = c.unicode();
      if (u == u'\n') {
        mayor = std::max(mayor, suma);
        suma = 0;
        continue;
      }
      if (u >= avances_.size() || u < 0x20) return anchoCelda(fm_, t.toString());
      qreal& a = avances_[u];
      if (a < 0) a = fmf_.horizontalAdvance(c);
      suma += a;
    }
    return static_cast<int>(std::ceil(std::max(mayor, suma)));
  }

 private:
  QFontMetrics fm_;
  QFontMetricsF fmf_;
  std::array<qreal, 256> avances_;
};

// The widest line of a caption, without its shortcut marks.
int anchoTexto(const QFontMetrics& fm, QString t) {
  if (t.contains(QLatin1Char('&'))) {
    static const QRegularExpression marca(QStringLiteral("&(?!&)"));
    t.remove(marca);
  }
  return anchoCelda(fm, t);
}

}  // namespace

QRect ContenidoDeBoton(const QPushButton& b) {
  QStyleOptionButton o;
  o.initFrom(&b);
  o.text = b.text();
  o.icon = b.icon();
  o.iconSize = b.iconSize();
  if (b.autoDefault()) o.features |= QStyleOptionButton::AutoDefaultButton;
  if (b.isDefault()) o.features |= QStyleOptionButton::DefaultButton;
  if (b.isFlat()) o.features |= QStyleOptionButton::Flat;
  return b.style()->subElementRect(QStyle::SE_PushButtonContents, &o, &b);
}

int AnchoParaTexto(const QWidget& w) {
  constexpr int holgura = 4;
  if (const auto* b = qobject_cast<const QAbstractButton*>(&w)) {
    if (b->text().trimmed().isEmpty()) return 0;
    int ancho = anchoTexto(b->fontMetrics(), b->text()) + holgura;
    if (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b))
      ancho += b->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b) +
               b->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
    else
      ancho += 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
               2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
    if (!b->icon().isNull()) ancho += b->iconSize().width() + 4;
    // A push button's caption is drawn centred, clipped a little inside its frame, and inside
    // the padding a style sheet gives it.
    if (const auto* p = qobject_cast<const QPushButton*>(b)) {
      ancho += holgura;
      const int borde = p->width() - ContenidoDeBoton(*p).width();
      ancho = std::max(ancho, anchoTexto(b->fontMetrics(), b->text()) + borde + holgura + (b->icon().isNull() ? 0 : b->iconSize().width() + 4));
    }
    return ancho;
  }
  if (const auto* l = qobject_cast<const QLabel*>(&w)) {
    if (l->wordWrap() || l->textFormat() == Qt::RichText || l->text().trimmed().isEmpty() || !l->pixmap().isNull()) return 0;
    if (Qt::mightBeRichText(l->text()) && l->textFormat() != Qt::PlainText) return 0;
    return anchoTexto(l->fontMetrics(), l->text()) + 2 * l->margin() + 2 * l->frameWidth() + 2 * l->indent() * (l->indent() > 0) + holgura;
  }
  return 0;
}

namespace {

// Placed by its owner, not by a layout of its parent.
bool porGeometria(const QWidget& w) {
  const QWidget* padre = w.parentWidget();
  if (!padre || w.isWindow()) return false;
  const QLayout* capa = padre->layout();
  return !capa || capa->indexOf(const_cast<QWidget*>(&w)) < 0;
}

bool seVe(const QWidget& w) { return !w.isHidden() && !w.isWindow(); }

// A button tall enough for more than one line takes its caption on as many lines as it needs,
// broken between words (where the old control wrapped it), when they then fit across.
void partePorLineas(QPushButton& b, int margen) {
  const QFontMetrics fm = b.fontMetrics();
  const int cabe = b.width() - margen;
  const QStringList palabras = b.text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
  if (palabras.size() < 2 || cabe <= 0) return;
  QStringList lineas;
  QString linea;
  for (const QString& p : palabras) {
    const QString mas = linea.isEmpty() ? p : linea + QLatin1Char(' ') + p;
    if (!linea.isEmpty() && fm.horizontalAdvance(mas) > cabe) {
      lineas << linea;
      linea = p;
    } else {
      linea = mas;
    }
  }
  lineas << linea;
  for (const QString& l : lineas)
    if (fm.horizontalAdvance(l) > cabe) return;
  if (lineas.size() * fm.lineSpacing() + 8 > b.height()) return;
  b.setText(lineas.join(QLatin1Char('\n')));
}

// The children placed by geometry made to fit, deepest first: a caption grows to its text into
// the free room to its right (up to the next box on its row, or its holder's edge), never over
// another box.
void ajustaHijos(QWidget& padre) {
  std::vector<QWidget*> hijos;
  for (QObject* o : padre.children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (w && seVe(*w)) hijos.push_back(w);
  }
  for (QWidget* w : hijos) ajustaHijos(*w);
  for (QWidget* w : hijos) {
    if (!porGeometria(*w)) continue;
    const int necesita = AnchoParaTexto(*w);
    if (necesita <= w->width()) continue;
    int hasta = padre.width();
    const int arriba = w->y(), abajo = w->y() + w->height();
    for (QWidget* otro : hijos) {
      if (otro == w || otro->x() < w->x() + w->width() - 2) continue;
      if (otro->y() >= abajo || otro->y() + otro->height() <= arriba) continue;
      hasta = std::min(hasta, otro->x() - 2);
    }
    const int ancho = std::min(necesita, hasta - w->x());
    if (ancho > w->width()) w->resize(ancho, w->height());
    if (ancho < necesita)
      if (auto* b = qobject_cast<QPushButton*>(w)) partePorLineas(*b, necesita - anchoTexto(b->fontMetrics(), b->text()));
  }
}

// A grid's shown columns as wide as their captions and the texts of their cells.
void ajustaColumnas(QTableView& v) {
  const QAbstractItemModel* m = v.model();
  QHeaderView* h = v.horizontalHeader();
  if (!m || !h) return;
  auto* flex = qobject_cast<ui::FlexGridView*>(&v);
  const int margen = 2 * v.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h) + 6;
  const int filas = std::min(m->rowCount(), 300);
  AnchosCeldas celdas(v.font());
  for (int c = 0; c < m->columnCount(); ++c) {
    if (v.isColumnHidden(c) || h->isSectionHidden(c) || h->sectionSize(c) == 0) continue;
    int necesita = h->isHidden() ? 0 : anchoTexto(h->fontMetrics(), m->headerData(c, Qt::Horizontal).toString()) + margen;
    for (int r = 0; r < filas; ++r) {
      const QString t = m->index(r, c).data(Qt::DisplayRole).toString();
      if (!t.isEmpty()) necesita = std::max(necesita, celdas.ancho(t) + margen);
    }
    if (necesita <= h->sectionSize(c)) continue;
    if (flex) flex->grid().setColWidth(c, rt::pixelsToTwips(necesita) + 15);
    else h->resizeSection(c, necesita);
  }
}

// The columns refitted after its cells change, once per turn of the event loop.
void ajustaVista(QAbstractItemView& v);
void creceAColumnas(QWidget& ventana);

void sigueColumnas(QAbstractItemView& v) {
  QAbstractItemModel* m = v.model();
  if (!m || m->property("ajusteTextos").toBool()) return;
  m->setProperty("ajusteTextos", true);
  // The view's model, its child, may signal while the view is being destroyed, when the object is
  // no longer a view: the cast, by the object's own class, then finds none.
  QPointer<QObject> objeto(&v);
  const auto pide = [objeto] {
    QAbstractItemView* vista = qobject_cast<QAbstractItemView*>(objeto.data());
    if (!vista || vista->property("ajustePendiente").toBool()) return;
    vista->setProperty("ajustePendiente", true);
    QTimer::singleShot(0, vista, [objeto] {
      QAbstractItemView* vista = qobject_cast<QAbstractItemView*>(objeto.data());
      if (!vista) return;
      vista->setProperty("ajustePendiente", false);
      // A view that fitted its columns to the cells just changed asks for the window's growth alone.
      const bool medida = vista->property("ajusteMedido").toBool();
      vista->setProperty("ajusteMedido", false);
      if (!vista->isVisible()) return;
      if (!medida) ajustaVista(*vista);
      creceAColumnas(*vista->window());
    });
  };
  QObject::connect(m, &QAbstractItemModel::modelReset, &v, pide);
  QObject::connect(m, &QAbstractItemModel::rowsInserted, &v, pide);
  QObject::connect(m, &QAbstractItemModel::dataChanged, &v, pide);
  QObject::connect(m, &QAbstractItemModel::layoutChanged, &v, pide);
  QObject::connect(m, &QAbstractItemModel::headerDataChanged, &v, pide);
}

// Grids, and lists with a header of captions (a tree without one keeps its width).
bool tieneColumnas(const QAbstractItemView& v) {
  if (qobject_cast<const QTableView*>(&v)) return true;
  const auto* t = qobject_cast<const QTreeView*>(&v);
  return t && !t->isHeaderHidden();
}

void ajustaVista(QAbstractItemView& v) {
  if (auto* t = qobject_cast<QTableView*>(&v)) ajustaColumnas(*t);
  else if (auto* l = qobject_cast<QTreeView*>(&v)) ColumnasATextos(*l);
}

// The windows the operator works in (not pop-ups, tool tips or splash screens).
bool esVentana(const QWidget& w) {
  const Qt::WindowType tipo = w.windowType();
  return w.isWindow() && (tipo == Qt::Window || tipo == Qt::Dialog || tipo == Qt::Tool);
}

QHeaderView* cabecera(const QAbstractItemView& v) {
  if (const auto* t = qobject_cast<const QTableView*>(&v)) return t->horizontalHeader();
  if (const auto* l = qobject_cast<const QTreeView*>(&v)) return l->header();
  return nullptr;
}

// Room for a list `delta` wider: where it is placed by geometry (itself or the holder it lies
// in), everything right of it moves along and its holders grow; laid out, the window grows and
// its layout hands the list the room.
void abreParaVista(QWidget& vista, QWidget& ventana, int delta) {
  for (QWidget* w = &vista; w && w != &ventana; w = w->parentWidget()) {
    if (!porGeometria(*w)) continue;
    AbreColumna(*w->parentWidget(), w->geometry().right(), delta);
    return;
  }
  const QSize nuevo(ventana.width() + delta, ventana.height());
  if (ventana.minimumSize() == ventana.maximumSize()) ventana.setFixedSize(nuevo);
  else {
    if (ventana.maximumWidth() < nuevo.width()) ventana.setMaximumWidth(nuevo.width());
    ventana.resize(nuevo);
  }
}

// A window that grew by `crecio` keeps its centre where it was, inside the screen's free area.
// One the system has yet to place (shown for the first time, never moved) is placed on show.
void dentroDePantalla(QWidget& ventana, int crecio) {
  if (!ventana.isVisible() && !ventana.testAttribute(Qt::WA_Moved)) return;
  const QScreen* s = ventana.screen() ? ventana.screen() : QGuiApplication::primaryScreen();
  if (!s) return;
  const QRect zona = s->availableGeometry();
  const QRect marco = ventana.frameGeometry();
  int x = marco.x() - crecio / 2, y = marco.y();
  x = std::max(std::min(x, zona.x() + zona.width() - marco.width()), zona.x());
  y = std::max(std::min(y, zona.y() + zona.height() - marco.height()), zona.y());
  if (x != marco.x() || y != marco.y()) ventana.move(x, y);
}

// A window whose lists' columns run past the lists' visible width grows by the difference, up
// to the screen's free width (beyond it the columns scroll), and stays on the screen.
void creceAColumnas(QWidget& ventana) {
  if (!esVentana(ventana) || ventana.isMaximized() || ventana.isFullScreen()) return;
  const QScreen* s = ventana.screen() ? ventana.screen() : QGuiApplication::primaryScreen();
  if (!s) return;
  const int marcoVentana = ventana.frameGeometry().width() - ventana.width();
  int crecio = 0;
  for (QAbstractItemView* v : ventana.findChildren<QAbstractItemView*>()) {
    if (!tieneColumnas(*v) || !v->isVisibleTo(&ventana)) continue;
    const QHeaderView* h = cabecera(*v);
    if (!h) continue;
    // A layout shares the window's new room among its columns: again until the list has it.
    for (int vuelta = 0; vuelta < 4; ++vuelta) {
      const int antes = v->viewport()->width();
      const int falta = h->length() - antes;
      const int cabe = s->availableGeometry().width() - marcoVentana - ventana.width();
      const int delta = std::min(falta, cabe);
      if (delta <= 0) break;
      abreParaVista(*v, ventana, delta);
      crecio += delta;
      if (ventana.layout()) ventana.layout()->activate();
      if (v->viewport()->width() == antes) break;
    }
  }
  if (crecio > 0) dentroDePantalla(ventana, crecio);
}

class FiltroAjuste : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show && o->isWidgetType()) {
      auto* w = static_cast<QWidget*>(o);
      if (esVentana(*w)) AjustaTextos(*w);
      // A list shown later in a window already on the screen (another tab, a frame shown).
      else if (auto* v = qobject_cast<QAbstractItemView*>(w);
               v && tieneColumnas(*v) && esVentana(*v->window()) && v->window()->isVisible()) {
        ajustaVista(*v);
        sigueColumnas(*v);
        creceAColumnas(*v->window());
      }
    }
    return false;
  }
};

}  // namespace

void AjustaTextos(QWidget& ventana) {
  ajustaHijos(ventana);
  for (QAbstractItemView* v : ventana.findChildren<QAbstractItemView*>()) {
    if (!tieneColumnas(*v)) continue;
    ajustaVista(*v);
    sigueColumnas(*v);
  }
  creceAColumnas(ventana);
}

struct AnchosColumnas::Datos {
  explicit Datos(QTreeView& v)
      : vista(v), celdas(v.font()),
        // The focus frame's margins on both sides, as the list draws a cell.
        margen(2 * (v.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &v) + 1) + 6) {}
  QTreeView& vista;
  AnchosCeldas celdas;
  int margen;
  int icono = -1;  // the icon's width, taken at the first icon (the list's icon size is set by then)
  std::vector<int> necesita;
  std::vector<int> desde;  // -1: none given
  int filas = 0;
  // The font of the last cell given its own (a selected row's bold), measured with its metrics.
  QFont fuente;
  std::optional<QFontMetrics> medidas;
};

AnchosColumnas::AnchosColumnas(QTreeView& v) : d(std::make_unique<Datos>(v)) {}
AnchosColumnas::~AnchosColumnas() = default;

void AnchosColumnas::celda(int columna, QStringView texto, const QFont* fuente, bool conIcono) {
  if (columna < 0) return;
  if (columna >= int(d->necesita.size())) d->necesita.resize(columna + 1, 0);
  int ancho = 0;
  if (!texto.isEmpty()) {
    if (fuente) {
      if (!d->medidas || d->fuente != *fuente) {
        d->fuente = *fuente;
        d->medidas.emplace(*fuente);
      }
      ancho = anchoCelda(*d->medidas, texto.toString()) + d->margen;
    } else {
      ancho = d->celdas.ancho(texto) + d->margen;
    }
  }
  if (conIcono) {
    if (d->icono < 0) {
      const QTreeView& v = d->vista;
      d->icono = v.iconSize().isValid() ? v.iconSize().width() : v.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &v);
    }
    ancho += d->icono + 4;
  }
  d->necesita[columna] = std::max(d->necesita[columna], ancho);
}

void AnchosColumnas::fila(const QStringList& textos, const QFont* fuente, bool conIcono) {
  if (d->filas++ >= 500) return;
  for (int c = 0; c < textos.size(); ++c) celda(c, textos[c], fuente, conIcono && c == 0);
  if (textos.isEmpty() && conIcono) celda(0, QString(), fuente, true);
}

void AnchosColumnas::fila(std::span<const QStringView> textos, const QFont* fuente, bool conIcono) {
  if (d->filas++ >= 500) return;
  for (size_t c = 0; c < textos.size(); ++c) celda(int(c), textos[c], fuente, conIcono && c == 0);
  if (textos.empty() && conIcono) celda(0, QStringView(), fuente, true);
}

void AnchosColumnas::desde(int columna, int ancho) {
  if (columna < 0) return;
  if (columna >= int(d->desde.size())) d->desde.resize(columna + 1, -1);
  d->desde[columna] = std::max(0, ancho);
}

void AnchosColumnas::aplica() {
  QTreeView& v = d->vista;
  const QAbstractItemModel* m = v.model();
  QHeaderView* h = v.header();
  if (!m || !h) return;
  for (int c = 0; c < m->columnCount(); ++c) {
    if (v.isColumnHidden(c)) continue;
    const int inicial = c < int(d->desde.size()) ? d->desde[c] : -1;
    if (inicial == 0 || (inicial < 0 && h->sectionSize(c) == 0)) {
      if (inicial == 0 && h->sectionSize(c) != 0) h->resizeSection(c, 0);
      continue;
    }
    int necesita = h->isHidden() ? 0 : h->sectionSizeHint(c);
    if (c < int(d->necesita.size())) necesita = std::max(necesita, d->necesita[c]);
    necesita = std::max(necesita, inicial);
    if (necesita == h->sectionSize(c) || (inicial < 0 && necesita < h->sectionSize(c))) continue;
    // A stretched last column keeps the width left in the view, however short for its texts.
    if (h->stretchLastSection() && h->logicalIndex(h->count() - 1) == c) h->setStretchLastSection(false);
    h->resizeSection(c, necesita);
  }
}

void ColumnasATextos(QTreeView& v) {
  const QAbstractItemModel* m = v.model();
  if (!m || !v.header()) return;
  AnchosColumnas anchos(v);
  const int filas = std::min(m->rowCount(), 500);
  for (int c = 0; c < m->columnCount(); ++c) {
    if (v.isColumnHidden(c) || v.header()->sectionSize(c) == 0) continue;
    for (int r = 0; r < filas; ++r) {
      const QModelIndex i = m->index(r, c);
      const QString t = i.data(Qt::DisplayRole).toString();
      // A row may show a cell in a font of its own (a bold reference).
      QFont propia;
      bool conFuente = false;
      if (!t.isEmpty()) {
        const QVariant fuente = i.data(Qt::FontRole);
        if ((conFuente = fuente.canConvert<QFont>())) propia = fuente.value<QFont>();
      }
      anchos.celda(c, t, conFuente ? &propia : nullptr, !i.data(Qt::DecorationRole).isNull());
    }
  }
  anchos.aplica();
}

void AbreColumna(QWidget& holder, int x, int delta) {
  if (delta <= 0) return;
  for (QObject* o : holder.children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->isWindow()) continue;
    const QRect g = w->geometry();
    if (g.left() >= x) w->move(g.x() + delta, g.y());
    else if (g.right() >= x) w->resize(g.width() + delta, g.height());
  }
  QWidget* padre = holder.parentWidget();
  if (holder.isWindow() || !padre) {
    const QSize nuevo(holder.width() + delta, holder.height());
    if (holder.minimumSize() == holder.maximumSize()) holder.setFixedSize(nuevo);
    else holder.resize(nuevo);
    return;
  }
  // Its holder first, while this one still ends short of the room opened there.
  AbreColumna(*padre, holder.geometry().right() + 1, delta);
  holder.resize(holder.width() + delta, holder.height());
}

void InstalaAjusteTextos() {
  static QPointer<QObject> filtro;
  if (filtro || !qApp) return;
  filtro = new FiltroAjuste(qApp);
  qApp->installEventFilter(filtro);
}

void AmpliaATextos(QWidget& ventana, QSize diseno) {
  QSize necesita = diseno;
  if (QLayout* capa = ventana.layout()) {
    capa->activate();
    necesita = necesita.expandedTo(capa->totalMinimumSize());
  }
  ventana.setFixedSize(necesita.boundedTo(pantalla(ventana).expandedTo(diseno)));
}

void AnchoDeTexto(QLabel& etiqueta) {
  const int ancho = etiqueta.fontMetrics().horizontalAdvance(etiqueta.text()) + 2 * etiqueta.margin() +
                    2 * etiqueta.frameWidth() + 2;
  if (ancho <= etiqueta.width()) return;
  etiqueta.resize(ancho, etiqueta.height());
  QWidget* ventana = etiqueta.window();
  const int borde = etiqueta.mapTo(ventana, QPoint(etiqueta.width(), 0)).x() + 8;
  if (borde > ventana->width()) {
    const QSize nuevo(std::min(borde, pantalla(*ventana).width()), ventana->height());
    if (ventana->minimumSize() == ventana->maximumSize()) ventana->setFixedSize(nuevo);
    else ventana->resize(nuevo);
  }
}

}  // namespace ui
