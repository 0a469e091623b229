#include "platform/ui/FlexGridView.h"

#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Units.h"
#include "platform/ui/FlexGridModel.h"
#include "platform/ui/KeyCodes.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

namespace ui {

namespace {

struct Guard {
  int& n;
  explicit Guard(int& c) : n(c) { ++n; }
  ~Guard() { --n; }
};

}  // namespace

FlexGridView::FlexGridView(FlexGrid& store, QWidget* parent) : QTableView(parent), store_(store) {
  model_ = new FlexGridModel(store_, this);
  setModel(model_);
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
  connect(model_, &FlexGridModel::refresh, this, [this] { viewport()->update(); });
  connect(model_, &QAbstractItemModel::modelReset, this, [this] {
    applyWidths();
    followCursor();
    followTopRow();
  });
  connect(model_, &QAbstractItemModel::rowsInserted, this, [this] { followCursor(); });
  connect(model_, &QAbstractItemModel::rowsRemoved, this, [this] { followCursor(); });
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) { scrolled(v); });
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int size) {
    if (syncing_) return;
    model_->setWidthFromView(col, rt::pixelsToTwips(size));
  });
  applyWidths();
  followCursor();
}

FlexGridView::~FlexGridView() = default;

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
  for (int c = 0; c < store_.Cols(); ++c) {
    const int twips = store_.ColWidth(c);
    if (twips == 0) {
      setColumnHidden(c, true);
    } else {
      setColumnHidden(c, false);
      setColumnWidth(c, rt::twipsToPixels(twips));
    }
  }
}

void FlexGridView::followCursor() {
  Guard g(syncing_);
  const QModelIndex i = model_->index(model_->modelRow(store_.Row()), store_.Col());
  if (!i.isValid()) return;
  if (selectionModel()) selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
}

void FlexGridView::followTopRow() {
  if (syncing_) return;
  Guard g(syncing_);
  // The rows just added must count in the scroll range before it is set.
  executeDelayedItemsLayout();
  updateGeometries();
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
  if (syncing_ || !current.isValid()) return;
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
