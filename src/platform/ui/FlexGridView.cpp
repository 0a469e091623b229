#include "platform/ui/FlexGridView.h"

#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Units.h"
#include "platform/ui/FlexGridModel.h"
#include "platform/ui/KeyCodes.h"

#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <optional>

namespace ui {

namespace {

struct Guard {
  int& n;
  explicit Guard(int& c) : n(c) { ++n; }
  ~Guard() { --n; }
};

// What a tab widget's own layout is made of: while none of it changes, laying it out again
// would set the same geometries.
struct TabLayoutInputs {
  QSize size, barHint, barMinimumHint, leftHint, rightHint;
  int count = 0, current = 0, position = 0, shape = 0;
  bool barShown = false, leftShown = false, rightShown = false, documentMode = false;
  const QWidget *left = nullptr, *right = nullptr;
  const QStyle* style = nullptr;

  static TabLayoutInputs of(const QTabWidget& t) {
    TabLayoutInputs i;
    i.size = t.size();
    i.barHint = t.tabBar()->sizeHint();
    i.barMinimumHint = t.tabBar()->minimumSizeHint();
    i.barShown = t.tabBar()->isVisibleTo(&t);
    i.left = t.cornerWidget(Qt::TopLeftCorner);
    i.right = t.cornerWidget(Qt::TopRightCorner);
    if (i.left) {
      i.leftShown = i.left->isVisibleTo(&t);
      i.leftHint = i.left->sizeHint();
    }
    if (i.right) {
      i.rightShown = i.right->isVisibleTo(&t);
      i.rightHint = i.right->sizeHint();
    }
    i.count = t.count();
    i.current = t.currentIndex();
    i.position = t.tabPosition();
    i.shape = t.tabShape();
    i.documentMode = t.documentMode();
    i.style = t.style();
    return i;
  }
  bool operator==(const TabLayoutInputs&) const = default;
};

// A tab widget answers every layout request by laying itself out and repainting whole, and a
// widget shown or hidden on one of its pages sends one up through the page and the stack.
// This filter lets a request through only when something the tab widget lays out changed;
// otherwise it only passes the news on to the container, as the tab widget would.
class TabLayoutGuard : public QObject {
 public:
  static constexpr const char* kName = "FlexGridViewTabLayoutGuard";

  explicit TabLayoutGuard(QTabWidget* tabs) : QObject(tabs), tabs_(tabs) {
    setObjectName(QLatin1String(kName));
    tabs->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != tabs_ || event->type() != QEvent::LayoutRequest) return false;
    if (!tabs_->isVisible()) {
      // Laid out again when shown; compare from the next request on.
      last_.reset();
      return false;
    }
    const TabLayoutInputs now = TabLayoutInputs::of(*tabs_);
    if (last_ && *last_ == now) {
      // What the tab widget would still do: tell its container that its hints may have changed.
      tabs_->updateGeometry();
      return true;
    }
    last_ = now;
    return false;
  }

 private:
  QTabWidget* tabs_;
  std::optional<TabLayoutInputs> last_;
};

}  // namespace

// The caption row's size depends on its captions, font, style and sections, never on the cells:
// the stock header forgets its measure on every cell change and measures each caption again at
// the next layout (once for every line added). This one keeps its measure until a caption, a
// section or the font changes, and each caption's own size by its text until the font or the
// style changes: a caption written again, a column shown or hidden, or every caption told
// changed at once (a width set) costs a look-up per caption, not a text measured again.
class FlexGridView::CaptionHeader : public QHeaderView {
 public:
  explicit CaptionHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}
  QSize sizeHint() const override {
    if (!measure_.isValid()) measure_ = QHeaderView::sizeHint();
    return measure_;
  }
  void forget() { measure_ = QSize(); }
  // What a caption needs across: its text in the header's font, with the style's margins.
  int captionWidth(int section) const {
    if (!model() || model()->headerData(section, Qt::Horizontal).toString().isEmpty()) return 0;
    return sectionSizeFromContents(section).width();
  }
  void setModel(QAbstractItemModel* m) override {
    forget();
    sizes_.clear();
    if (model()) disconnect(model(), nullptr, this, nullptr);
    QHeaderView::setModel(m);
    if (!m) return;
    connect(m, &QAbstractItemModel::headerDataChanged, this, [this] { forget(); });
    connect(m, &QAbstractItemModel::modelReset, this, [this] { forget(); });
    connect(m, &QAbstractItemModel::layoutChanged, this, [this] { forget(); });
    connect(m, &QAbstractItemModel::columnsInserted, this, [this] { forget(); });
    connect(m, &QAbstractItemModel::columnsRemoved, this, [this] { forget(); });
  }

 protected:
  bool event(QEvent* e) override {
    forgetOn(e);
    return QHeaderView::event(e);
  }
  bool viewportEvent(QEvent* e) override {
    forgetOn(e);
    return QHeaderView::viewportEvent(e);
  }
  // The grid's model gives its captions their text only (no font, icon or size of their own),
  // so a caption's size is its text's in this header's font and style.
  QSize sectionSizeFromContents(int section) const override {
    ensurePolished();  // a first polish clears what was measured before it
    if (!model() || isSortIndicatorShown()) return QHeaderView::sectionSizeFromContents(section);
    const QString text = model()->headerData(section, orientation()).toString();
    if (const auto it = sizes_.constFind(text); it != sizes_.cend()) return *it;
    const QSize size = QHeaderView::sectionSizeFromContents(section);
    // Captions are few and rarely change; a grid whose captions keep changing starts afresh.
    if (sizes_.size() >= 4 * std::max(count(), 16)) sizes_.clear();
    sizes_.insert(text, size);
    return size;
  }

 private:
  void forgetOn(const QEvent* e) {
    switch (e->type()) {
      case QEvent::FontChange:
      case QEvent::StyleChange:
      case QEvent::Polish:
      case QEvent::LanguageChange:
      case QEvent::LayoutDirectionChange:
        forget();
        sizes_.clear();
        break;
      default:
        break;
    }
  }
  mutable QSize measure_;
  mutable QHash<QString, QSize> sizes_;
};

struct FlexGridView::Geometry {
  QSize size, caption;
  QRect viewport;
  int captionLength = 0, columns = 0, hiddenColumns = 0, lineHeight = 0;
  bool captionHidden = false, linesHidden = false, barShown = false, rightToLeft = false;
  QAbstractItemView::ScrollMode vMode = ScrollPerItem, hMode = ScrollPerItem;
  bool operator==(const Geometry&) const = default;
  // Not compared: the last whole run's lines, and whether they ran past the page.
  int lines = 0;
  bool overflowed = false;
};

FlexGridView::Geometry FlexGridView::geometryNow() const {
  Geometry g;
  g.size = size();
  g.viewport = viewport()->geometry();
  g.captionHidden = horizontalHeader()->isHidden();
  if (!g.captionHidden) g.caption = horizontalHeader()->sizeHint();
  g.captionLength = horizontalHeader()->length();
  g.columns = horizontalHeader()->count();
  g.hiddenColumns = horizontalHeader()->hiddenSectionCount();
  g.linesHidden = verticalHeader()->isHidden();
  g.lineHeight = verticalHeader()->defaultSectionSize();
  g.barShown = horizontalScrollBar()->isVisibleTo(this);
  g.rightToLeft = isRightToLeft();
  g.vMode = verticalScrollMode();
  g.hMode = horizontalScrollMode();
  g.lines = verticalHeader()->count();
  return g;
}

// QTableView lays its headers and scroll bars out again at every call, though a line added at
// the end changes only where the vertical range ends. With the same geometry, lines of one
// height and more of them than fit the page, the page still holds as many lines (the bar's
// page step) and the range ends that many before the last line.
void FlexGridView::updateGeometries() {
  QHeaderView* lines = verticalHeader();
  const int count = lines->count();
  const bool uniform = lines->hiddenSectionCount() == 0 && lines->length() == count * lines->defaultSectionSize();
  if (geometry_ && geometry_->overflowed && uniform && count >= geometry_->lines) {
    Geometry now = geometryNow();
    now.lines = geometry_->lines;
    now.overflowed = true;
    if (now == *geometry_) {
      geometry_->lines = count;
      QScrollBar* bar = verticalScrollBar();
      // The bar already shows and its value stays: nobody is to lay the scroll area out again.
      const QSignalBlocker quiet(bar);
      bar->setRange(0, count - bar->pageStep());
      return;
    }
  }
  QTableView::updateGeometries();
  geometry_ = std::make_unique<Geometry>(geometryNow());
  geometry_->overflowed = uniform && verticalScrollMode() == ScrollPerItem &&
                          lines->length() > maximumViewportSize().height() &&
                          verticalScrollBar()->pageStep() < count;
}

FlexGridView::FlexGridView(FlexGrid& store, QWidget* parent) : QTableView(parent), store_(store) {
  model_ = new FlexGridModel(store_, this);
  model_->setView(this);
  // Connected before the view and its selection model hear of the removal: they move the
  // current cell off the removed lines, a row the store has already dropped or moved.
  connect(model_, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] { ++removing_; });
  connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] { ++removing_; });
  setModel(model_);
  captionHeader_ = new CaptionHeader(this);
  captionHeader_->setSectionsClickable(true);
  setHorizontalHeader(captionHeader_);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setTabKeyNavigation(false);
  // The store's cursor decides the scroll (TopRow), as the old control did: moving the current
  // cell by code does not scroll.
  setAutoScroll(false);
  setWordWrap(false);
  // Opaque: a repaint of the frame or the scroll bars (a line added, the focus coming in) stops
  // here instead of repainting the tab page and its frame behind, a large fill on every Enter.
  setAutoFillBackground(true);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setMinimumSectionSize(0);
  horizontalHeader()->setStretchLastSection(false);

  connect(model_, &FlexGridModel::leaveCell, this, [this] {
    if (LeaveCell) LeaveCell();
  });
  connect(model_, &FlexGridModel::enterCell, this, [this] {
    followCursor();
    if (EnterCell) EnterCell();
  });
  connect(model_, &FlexGridModel::topRow, this, [this] { followTopRow(); });
  connect(model_, &FlexGridModel::widthsChanged, this, [this] { applyWidths(); });
  // A column that shows is never narrower than its caption (the store keeps its own width).
  connect(model_, &QAbstractItemModel::headerDataChanged, this,
          [this](Qt::Orientation o, int first, int last) {
            if (o == Qt::Horizontal) fitCaptions(first, last);
          });
  connect(model_, &FlexGridModel::refresh, this, [this] { viewport()->update(); });
  connect(model_, &QAbstractItemModel::modelReset, this, [this] {
    removing_ = std::max(0, removing_ - 1);
    applyWidths();
    followCursor();
    followTopRow();
  });
  connect(model_, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
    if (last == model_->rowCount() - 1) endChangeFrom_ = endChangeFrom_ < 0 ? first : std::min(endChangeFrom_, first);
    else wholeLayout_ = true;
    followCursor();
  });
  connect(model_, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int first, int) {
    removing_ = std::max(0, removing_ - 1);
    if (first == model_->rowCount()) endChangeFrom_ = endChangeFrom_ < 0 ? first : std::min(endChangeFrom_, first);
    else wholeLayout_ = true;
    followCursor();
  });
  connect(model_, &QAbstractItemModel::modelReset, this, [this] { wholeLayout_ = true; });
  connect(model_, &QAbstractItemModel::layoutChanged, this, [this] { wholeLayout_ = true; });
  connect(model_, &QAbstractItemModel::columnsInserted, this, [this] { wholeLayout_ = true; });
  connect(model_, &QAbstractItemModel::columnsRemoved, this, [this] { wholeLayout_ = true; });
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) { scrolled(v); });
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int size) {
    geometry_.reset();  // the columns' widths set the horizontal bar's steps
    if (syncing_) return;
    model_->setWidthFromView(col, rt::pixelsToTwips(size));
  });
  applyWidths();
  followCursor();
  guardTabWidget();
}

FlexGridView::~FlexGridView() { model_->setView(nullptr); }

void FlexGridView::guardTabWidget() {
  for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
    auto* tabs = qobject_cast<QTabWidget*>(w);
    if (!tabs) continue;
    if (!tabs->findChild<QObject*>(QLatin1String(TabLayoutGuard::kName), Qt::FindDirectChildrenOnly))
      new TabLayoutGuard(tabs);
    return;
  }
}

bool FlexGridView::event(QEvent* event) {
  if (event->type() == QEvent::Show) {
    if (cursorPending_) followCursor();
    model_->tellPending();
  }
  const bool r = QTableView::event(event);
  if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show) guardTabWidget();
  return r;
}

bool FlexGridView::viewportEvent(QEvent* event) {
  // The first paint once updates are on again: what changed meanwhile is on it.
  if (event->type() == QEvent::Paint) model_->tellPending();
  return QTableView::viewportEvent(event);
}

void FlexGridView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
  if (model_->tellingPending()) return;  // painted whole
  QTableView::dataChanged(topLeft, bottomRight, roles);
}

void FlexGridView::changeEvent(QEvent* event) {
  // Item sizes may change with these: lay every line out again.
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    wholeLayout_ = true;
    geometry_.reset();
  }
  QTableView::changeEvent(event);
}

void FlexGridView::doItemsLayout() {
  itemsLaidOut_ = true;
  const int from = endChangeFrom_;
  const bool whole = wholeLayout_ || from < 0;
  endChangeFrom_ = -1;
  wholeLayout_ = false;
  if (whole) {
    QTableView::doItemsLayout();
    return;
  }
  // Only lines added or dropped at the end: the lines above stay as they were painted.
  updateGeometries();
  if (!verticalHeader()->updatesEnabled()) verticalHeader()->setUpdatesEnabled(true);
  const int rows = model_->rowCount();
  int top = 0;
  if (from < rows) top = rowViewportPosition(from);
  else if (rows > 0) top = rowViewportPosition(rows - 1) + rowHeight(rows - 1);
  top = std::max(0, top);
  if (top < viewport()->height()) viewport()->update(QRect(0, top, viewport()->width(), viewport()->height() - top));
}

void FlexGridView::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  store_.setWidth(rt::pixelsToTwips(width()));
}

void FlexGridView::applyWidths() {
  Guard g(syncing_);
  if (!store_.FontName().isEmpty() || store_.FontSize() > 0 || store_.FontBold()) {
    QFont f = font();
    if (!store_.FontName().isEmpty()) f.setFamily(store_.FontName());
    if (store_.FontSize() > 0) f.setPointSizeF(store_.FontSize());
    f.setBold(store_.FontBold());
    if (f != font()) setFont(f);
  }
  // Hidden sections are not measured.
  captionHeader_->forget();
  for (int c = 0; c < store_.Cols(); ++c) {
    const int twips = store_.ColWidth(c);
    if (twips == 0) {
      setColumnHidden(c, true);
    } else {
      setColumnHidden(c, false);
      setColumnWidth(c, std::max(rt::twipsToPixels(twips), captionHeader_->captionWidth(c)));
    }
  }
}

void FlexGridView::fitCaptions(int first, int last) {
  Guard g(syncing_);
  for (int c = std::max(0, first); c <= last && c < store_.Cols(); ++c) {
    if (isColumnHidden(c)) continue;
    const int needed = captionHeader_->captionWidth(c);
    if (columnWidth(c) < needed) setColumnWidth(c, needed);
  }
}

void FlexGridView::followCursor() {
  // Nobody can click or type on a hidden grid: its current cell is set when it shows.
  cursorPending_ = !isVisible();
  if (cursorPending_) return;
  Guard g(syncing_);
  const QModelIndex i = model_->index(model_->modelRow(store_.Row()), store_.Col());
  if (!i.isValid()) return;
  if (selectionModel()) selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
}

void FlexGridView::followTopRow() {
  if (syncing_) return;
  Guard g(syncing_);
  // The rows just added must count in the scroll range before it is set.
  itemsLaidOut_ = false;
  executeDelayedItemsLayout();
  if (!itemsLaidOut_) updateGeometries();
  QScrollBar* barra = verticalScrollBar();
  barra->setValue(std::max(0, model_->modelRow(store_.TopRow())));
  // Past the last page the view stops, and so does the store, as the old control did.
  const int alcanzada = model_->storeRow(barra->value());
  if (alcanzada != store_.TopRow() && alcanzada < store_.Rows()) store_.setTopRow(alcanzada);
}

void FlexGridView::scrolled(int value) {
  if (syncing_) return;
  Guard g(syncing_);
  const int row = std::clamp(model_->storeRow(value), 0, std::max(0, store_.Rows() - 1));
  store_.setTopRow(row);
}

void FlexGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  // During a removal the store's cursor is already where the store put it; followCursor
  // shows it once the view has the new row count.
  if (syncing_ || removing_ || !current.isValid()) return;
  // The operator moved: the store takes the cell (and raises LeaveCell / EnterCell).
  const int row = model_->storeRow(current.row());
  const int col = current.column();
  if (row != store_.Row()) store_.setRow(row);
  if (col != store_.Col()) store_.setCol(col);
}

void FlexGridView::mousePressEvent(QMouseEvent* event) {
  QTableView::mousePressEvent(event);
  if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid() && Click) Click();
}

void FlexGridView::mouseDoubleClickEvent(QMouseEvent* event) {
  QTableView::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid() && DblClick) DblClick();
}

void FlexGridView::keyPressEvent(QKeyEvent* event) {
  int KeyCode = keyCodeOf(*event);
  if (KeyCode != 0 && KeyDown) {
    KeyDown(KeyCode, shiftOf(event->modifiers()));
    if (KeyCode == 0) {
      event->accept();
      return;
    }
  }
  int KeyAscii = keyAsciiOf(*event);
  if (KeyAscii != 0 && KeyPress) {
    KeyPress(KeyAscii);
    if (KeyAscii == 0) {
      event->accept();
      return;
    }
  }
  QTableView::keyPressEvent(event);
  // Arrows and pages move the cell into view, as the old control did for the operator's keys.
  if (currentIndex().isValid()) scrollTo(currentIndex());
}

void FlexGridView::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  if (GotFocus) GotFocus();
}

int FlexGridView::rowHeightPixels() const { return verticalHeader()->defaultSectionSize(); }

int FlexGridView::cellLeftPixels() const {
  const int col = store_.Col();
  if (!isColumnHidden(col)) return viewport()->x() + columnViewportPosition(col);
  // A hidden column sits where the next shown one begins.
  int x = 0;
  for (int c = 0; c < col; ++c)
    if (!isColumnHidden(c)) x += columnWidth(c);
  return viewport()->x() + x - horizontalOffset();
}

int FlexGridView::cellTopPixels() const {
  const int r = model_->modelRow(store_.Row());
  if (r < 0) return viewport()->y() - horizontalHeader()->height();  // the caption row
  return viewport()->y() + rowViewportPosition(r);
}

int FlexGridView::CellLeft() const { return rt::pixelsToTwips(cellLeftPixels()); }
int FlexGridView::CellTop() const { return rt::pixelsToTwips(cellTopPixels()); }
int FlexGridView::CellWidth() const {
  return isColumnHidden(store_.Col()) ? 0 : rt::pixelsToTwips(columnWidth(store_.Col()));
}
int FlexGridView::CellHeight() const {
  const int r = model_->modelRow(store_.Row());
  return rt::pixelsToTwips(r < 0 ? horizontalHeader()->height() : rowHeight(r));
}
int FlexGridView::Left() const { return rt::pixelsToTwips(x()); }
int FlexGridView::Top() const { return rt::pixelsToTwips(y()); }
int FlexGridView::Width() const { return rt::pixelsToTwips(width()); }
int FlexGridView::Height() const { return rt::pixelsToTwips(height()); }

}  // namespace ui
