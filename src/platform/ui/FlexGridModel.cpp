/*
 * Presents a FlexGrid store to Qt views as a flat table and turns the store's listener calls into
 * model signals. Texts and colours are read from the store on demand, so the model keeps only the
 * row and column counts last told to the views. Those counts change only between the begin and end
 * calls of an insert, removal or reset. Cell changes pass through one gate: told at once while the
 * view shows, otherwise merged into one pending block that goes out later, cut to the rows that
 * remain.
 */
#include "platform/ui/FlexGridModel.h"

#include "platform/runtime/Units.h"

#include <QBrush>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <limits>

namespace ui {

namespace {

// The old alignment numbers (left, centre, right by three; 9 texts left and numbers right).
Qt::Alignment alineacion(int a, const QString& texto) {
  // A decimal comma counts as a point, so "1,5" goes right; "abc" and an empty text go left.
  if (a == FlexGrid::flexAlignGeneral) {
    bool numero = false;
    QString t = texto.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&numero);
    return (numero ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
  }
  const Qt::Alignment h[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  const Qt::Alignment v[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
  if (a < 0 || a > 8) return Qt::AlignLeft | Qt::AlignVCenter;
  // For example 5 gives h[1] and v[2]: centred, at the bottom.
  return h[a / 3] | v[a % 3];
}

}  // namespace

FlexGridModel::FlexGridModel(FlexGrid& store, QObject* parent) : QAbstractTableModel(parent), store_(store) {
  recount();
  store_.setListener(this);
}

FlexGridModel::~FlexGridModel() { store_.setListener(nullptr); }

// At most one fixed row becomes the header: 10 store rows with 2 fixed give 9 model rows, the
// second fixed row being model row 0. headerRows_ must be set first, since rows_ is derived from
// it.
void FlexGridModel::recount() {
  headerRows_ = store_.FixedRows() > 0 ? 1 : 0;
  rows_ = std::max(0, store_.Rows() - headerRows_);
  cols_ = store_.Cols();
}

int FlexGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }
int FlexGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_; }

QVariant FlexGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int r = storeRow(index.row());
  const int c = index.column();
  // The store changes before it tells, so a view may still ask for a row that is already gone.
  if (r >= store_.Rows() || c >= store_.Cols()) return {};
  switch (role) {
    case Qt::DisplayRole:
      return store_.TextMatrix(r, c);
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(alineacion(store_.cellAlignment(r, c), store_.TextMatrix(r, c)));
    case Qt::ForegroundRole: {
      const FlexGrid::OleColor fore = store_.cellForeColor(r, c);
      if (fore != FlexGrid::kDefaultColor) return QBrush(rt::colorFromBgr(fore));
      return {};
    }
    case Qt::FontRole: {
      if (!store_.cellFontBold(r, c)) return {};
      QFont f;
      f.setBold(true);
      return f;
    }
    case Qt::BackgroundRole: {
      const FlexGrid::OleColor back = store_.cellBackColor(r, c);
      if (back != FlexGrid::kDefaultColor) return QBrush(rt::colorFromBgr(back));
      // A cell's own back colour wins over the button face of fixed cells.
      if (c < store_.FixedCols() || r < store_.FixedRows()) return QBrush(rt::colorFromBgr(rt::vbButtonFace));
      return {};
    }
    default:
      return {};
  }
}

QVariant FlexGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || headerRows_ == 0) return {};
  if (section < 0 || section >= store_.Cols()) return {};
  return store_.TextMatrix(0, section);
}

Qt::ItemFlags FlexGridModel::flags(const QModelIndex& index) const {
  // Never edited in place: the floating editor does that.
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void FlexGridModel::setWidthFromView(int col, int twips) {
  widthFromView_ = true;
  try {
    store_.setColWidth(col, twips);
  } catch (...) {
    // Left set, the flag would make layoutChanged() ignore every later change of the store.
    widthFromView_ = false;
    throw;
  }
  widthFromView_ = false;
}

void FlexGridModel::note(int firstRow, int firstCol, int lastRow, int lastCol) {
  if (!pending_) {
    pending_ = true;
    pendingRow0_ = firstRow, pendingCol0_ = firstCol, pendingRow1_ = lastRow, pendingCol1_ = lastCol;
    return;
  }
  // Grows to the enclosing rectangle: cells (2,1) and (5,3) become rows 2 to 5, columns 1 to 3,
  // unchanged cells included.
  pendingRow0_ = std::min(pendingRow0_, firstRow);
  pendingCol0_ = std::min(pendingCol0_, firstCol);
  pendingRow1_ = std::max(pendingRow1_, lastRow);
  pendingCol1_ = std::max(pendingCol1_, lastCol);
}

void FlexGridModel::tell(int firstRow, int firstCol, int lastRow, int lastCol) {
  if (quiet()) {
    note(firstRow, firstCol, lastRow, lastCol);
    return;
  }
  tellPending();
  Q_EMIT dataChanged(index(firstRow, firstCol), index(lastRow, lastCol));
}

void FlexGridModel::tellPending() {
  if (!pending_) return;
  // Cleared before the signal, so a slot that comes back here does not tell the block twice.
  pending_ = false;
  // Lines may have come or gone since.
  const int lastRow = std::min(pendingRow1_, rows_ - 1), lastCol = std::min(pendingCol1_, cols_ - 1);
  if (pendingRow0_ > lastRow || pendingCol0_ > lastCol) return;
  telling_ = true;
  Q_EMIT dataChanged(index(pendingRow0_, pendingCol0_), index(lastRow, lastCol));
  telling_ = false;
}

void FlexGridModel::cellChanged(int row, int col) {
  if (row < headerRows_) {
    Q_EMIT headerDataChanged(Qt::Horizontal, col, col);
    return;
  }
  tell(modelRow(row), col, modelRow(row), col);
}

void FlexGridModel::cellsChanged(int firstRow, int firstCol, int lastRow, int lastCol) {
  if (firstRow < headerRows_) {
    Q_EMIT headerDataChanged(Qt::Horizontal, firstCol, lastCol);
    // The caption went out as header data; the rest starts at the first model row. A block of
    // captions alone ends at the next test.
    firstRow = headerRows_;
  }
  if (firstRow > lastRow) return;
  tell(modelRow(firstRow), firstCol, modelRow(lastRow), lastCol);
}

void FlexGridModel::rowsInserted(int first, int count) {
  if (first < headerRows_ || count <= 0) {
    layoutChanged();
    return;
  }
  // Noted cells below move down: the block runs to the last line.
  if (pending_) {
    pendingRow0_ = std::min(pendingRow0_, modelRow(first));
    // An open end, which tellPending() cuts to the last row.
    pendingRow1_ = std::numeric_limits<int>::max();
  }
  // With one header row, first 5 and count 2 announce model rows 4 and 5. rows_ grows only after
  // this call, as Qt expects the old count until then.
  beginInsertRows(QModelIndex(), modelRow(first), modelRow(first) + count - 1);
  rows_ += count;
  endInsertRows();
}

void FlexGridModel::rowsRemoved(int first, int count) {
  if (first < headerRows_ || count <= 0) {
    layoutChanged();
    return;
  }
  if (pending_) {
    // Lines below the removed ones move up, so noted cells there have new row numbers.
    pendingRow0_ = std::min(pendingRow0_, modelRow(first));
    pendingRow1_ = std::numeric_limits<int>::max();
  }
  beginRemoveRows(QModelIndex(), modelRow(first), modelRow(first) + count - 1);
  rows_ -= count;
  endRemoveRows();
}

void FlexGridModel::layoutChanged() {
  if (widthFromView_) return;  // the view has it already
  // Compares the counts last told with the store's present ones.
  const bool sameShape = headerRows_ == (store_.FixedRows() > 0 ? 1 : 0) &&
                         rows_ == std::max(0, store_.Rows() - headerRows_) && cols_ == store_.Cols();
  if (sameShape) {
    // Widths or every text: no reset, so the view keeps its cursor and scroll.
    if (rows_ > 0 && cols_ > 0) tell(0, 0, rows_ - 1, cols_ - 1);
    if (cols_ > 0) Q_EMIT headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
  } else {
    pending_ = false;  // a reset tells everything
    beginResetModel();
    recount();
    endResetModel();
  }
  // Sent after any reset, when the views already have the new columns.
  Q_EMIT widthsChanged();
}

void FlexGridModel::refreshed() { Q_EMIT refresh(); }
void FlexGridModel::leavingCell() { Q_EMIT leaveCell(); }
void FlexGridModel::enteredCell() { Q_EMIT enterCell(); }
void FlexGridModel::topRowChanged() { Q_EMIT topRow(); }

}  // namespace ui
