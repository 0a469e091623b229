/*
 * Keeps a grid's texts, cell formats and cursor in memory and tells one optional listener what
 * changed. A change to the texts or to the number of rows or columns renews stamps, is logged by
 * noteChange and reaches the listener last, so that it reads the finished state. Readers keep
 * those stamps and ask SameStamps or SameStampsSince how much of what they built from the rows
 * still holds. Colours, bold and alignment leave the stamps alone, so only the listener hears of
 * them.
 */
#include "platform/ui/FlexGrid.h"

#include "platform/runtime/RuntimeError.h"

#include <QScopedValueRollback>
#include <QStringList>

#include <algorithm>
#include <atomic>

namespace ui {

namespace {
constexpr long kErrInvalidPropertyValue = 380;
constexpr long kErrSubscript = 381;
constexpr long kErrLastNonFixedRow = 30015;

// Shared by every grid, so that a stamp never stands for two different texts.
std::atomic<uint64_t> gSello{0};
// The counter starts at 0 and 1 is added to what it held, so the first stamp is 1 and 0 stays
// free. Relaxed order is enough: a single atomic still hands out unique, growing numbers, and
// SameStampsSince needs them to grow.
uint64_t nuevoSello() { return gSello.fetch_add(1, std::memory_order_relaxed) + 1; }
}  // namespace

void FlexGrid::raiseOutOfRange() {
  throw rt::RuntimeError(kErrSubscript, QStringLiteral("Subíndice fuera del intervalo"),
                         QStringLiteral("FlexGrid"));
}

void FlexGrid::raiseInvalidValue() {
  throw rt::RuntimeError(kErrInvalidPropertyValue, QStringLiteral("El valor de la propiedad no es válido"),
                         QStringLiteral("FlexGrid"));
}

FlexGrid::Identity::Identity() : value(nuevoSello()) {}
// A copy draws its own number because its log of changes goes its own way from here on: a Reading
// taken on the source must not be answered from the copy's log.
FlexGrid::Identity::Identity(const Identity&) : value(nuevoSello()) {}
FlexGrid::Identity& FlexGrid::Identity::operator=(const Identity&) {
  value = nuevoSello();
  return *this;
}

// The log is a ring: change n, counted from 0, sits in slot n % 32, so the 33rd change lands on
// slot 0 and replaces the first. Call it only after stamp_ was renewed, as that is the stamp it
// records.
void FlexGrid::noteChange(int row) {
  // A line written cell after cell is one change.
  if (changeCount_ > 0) {
    Change& ultimo = changes_[(changeCount_ - 1) % kChanges];
    if (ultimo.row == row) {
      // The merged entry takes the newer stamp; with the old one, a reader who looked between two
      // writes to this row would miss the second.
      ultimo.stamp = stamp_;
      return;
    }
  }
  Change& c = changes_[changeCount_ % kChanges];
  // c still holds the entry about to be overwritten. Its stamp marks how far back the log can no
  // longer answer.
  if (changeCount_ >= kChanges) forgottenUpTo_ = c.stamp;
  c = {stamp_, row};
  ++changeCount_;
}

FlexGrid::FlexGrid() : FlexGrid(2, 2) {}

// The cursor fields start at 1, so clampCursor has to bring them into smaller grids: with 1 row
// there is 1 fixed row, and row_ and topRow_ both end at 0.
FlexGrid::FlexGrid(int rows, int cols) {
  if (rows < 0 || cols < 0) raiseInvalidValue();
  cols_ = cols;
  widths_.assign(static_cast<size_t>(cols), -1);
  colAlign_.assign(static_cast<size_t>(cols), static_cast<signed char>(flexAlignGeneral));
  rows_.reserve(static_cast<size_t>(rows));
  stamps_.reserve(static_cast<size_t>(rows));
  for (int r = 0; r < rows; ++r) {
    rows_.push_back(newRow());
    stamps_.push_back(nuevoSello());
  }
  fixedRows_ = std::min(1, rows);
  fixedCols_ = std::min(1, cols);
  stamp_ = nuevoSello();
  clampCursor();
}

FlexGrid::RowData FlexGrid::newRow() const {
  RowData d;
  // texts must be as long as cols_, because check compares a column with cols_ alone before the
  // list is indexed.
  d.texts.resize(static_cast<size_t>(cols_));
  return d;
}

// Brings the cursor, the selection and the top row back inside the grid after its shape changed,
// without telling the listener. In a grid with no rows row_ becomes 0, which names no cell, so
// Text() raises 381 there.
void FlexGrid::clampCursor() {
  row_ = std::clamp(row_, 0, std::max(0, Rows() - 1));
  col_ = std::clamp(col_, 0, std::max(0, cols_ - 1));
  rowSel_ = std::clamp(rowSel_, 0, std::max(0, Rows() - 1));
  colSel_ = std::clamp(colSel_, 0, std::max(0, cols_ - 1));
  // The lower limit is itself capped at the last row, since std::clamp is undefined when low
  // exceeds high. With 3 rows, all of them fixed, both limits are 2.
  topRow_ = std::clamp(topRow_, std::min(fixedRows_, std::max(0, Rows() - 1)), std::max(0, Rows() - 1));
}

void FlexGrid::setRows(int rows) {
  if (rows < fixedRows_) raiseInvalidValue();
  if (rows == Rows()) return;
  const int before = Rows();
  if (rows > before) {
    // Grown geometrically: rows added one at a time stay linear.
    if (rows_.capacity() < static_cast<size_t>(rows)) {
      // reserve may allocate just what it is asked for, so asking for at least double is what
      // makes the growth geometric: at capacity 8, a ninth row asks for 16.
      rows_.reserve(std::max(static_cast<size_t>(rows), 2 * rows_.capacity()));
      stamps_.reserve(rows_.capacity());
    }
    for (int r = before; r < rows; ++r) {
      rows_.push_back(newRow());
      stamps_.push_back(nuevoSello());
    }
  } else {
    rows_.resize(static_cast<size_t>(rows));
    stamps_.resize(static_cast<size_t>(rows));
  }
  stamp_ = nuevoSello();
  // The first row that came or went: 5 both when growing from 5 to 8 rows and when shrinking from
  // 8 to 5. Rows before it keep their stamps and stay good for readers.
  noteChange(std::min(before, rows));
  clampCursor();
  if (listener_) {
    if (rows > before) listener_->rowsInserted(before, rows - before);
    else listener_->rowsRemoved(rows, before - rows);
  }
}

// Every row changes length, so each gets a new stamp and the change counts from row 0. The
// optional lists are resized only where in use, which keeps the rule that each is either empty or
// exactly cols_ long.
void FlexGrid::setCols(int cols) {
  if (cols < fixedCols_) raiseInvalidValue();
  if (cols == cols_) return;
  cols_ = cols;
  for (uint64_t& sello : stamps_) sello = nuevoSello();
  for (RowData& d : rows_) {
    d.texts.resize(static_cast<size_t>(cols));
    if (!d.fore.empty()) d.fore.resize(static_cast<size_t>(cols), kDefaultColor);
    if (!d.back.empty()) d.back.resize(static_cast<size_t>(cols), kDefaultColor);
    if (!d.align.empty()) d.align.resize(static_cast<size_t>(cols), -1);
    if (!d.bold.empty()) d.bold.resize(static_cast<size_t>(cols), false);
  }
  stamp_ = nuevoSello();
  noteChange(0);
  widths_.resize(static_cast<size_t>(cols), -1);
  colAlign_.resize(static_cast<size_t>(cols), static_cast<signed char>(flexAlignGeneral));
  clampCursor();
  if (listener_) listener_->layoutChanged();
}

void FlexGrid::setFixedRows(int n) {
  if (n < 0 || n > Rows()) raiseInvalidValue();
  fixedRows_ = n;
  // Only topRow_ can move here, as its lower limit follows fixedRows_.
  clampCursor();
  if (listener_) listener_->layoutChanged();
}

void FlexGrid::setFixedCols(int n) {
  if (n < 0 || n > cols_) raiseInvalidValue();
  fixedCols_ = n;
  if (listener_) listener_->layoutChanged();
}

// The listener hears of the leaving while row_ still names the old cell, and of the entering once
// it names the new one. Setting the same row again only folds the selection back and tells
// nothing.
void FlexGrid::setRow(int row) {
  if (row < 0 || row >= Rows()) raiseOutOfRange();
  if (row == row_) {
    rowSel_ = row;
    return;
  }
  avisaSalida();
  row_ = row;
  rowSel_ = row;
  avisaEntrada();
}

void FlexGrid::setCol(int col) {
  checkCol(col);
  if (col == col_) {
    colSel_ = col;
    return;
  }
  avisaSalida();
  col_ = col;
  colSel_ = col;
  avisaEntrada();
}

// The flag is put back when the scope ends, also if the listener throws, so SaleHaciaOtraCelda
// cannot stay true after a failed leaving.
void FlexGrid::avisaSalida() {
  if (!listener_) return;
  const QScopedValueRollback<bool> saliendo(saliendo_, true);  // a move made by the listener restores it
  listener_->leavingCell();
}

void FlexGrid::avisaEntrada() {
  if (!listener_) return;
  const QScopedValueRollback<bool> saliendo(saliendo_, false);  // within a leaving, a move of its own
  listener_->enteredCell();
}

void FlexGrid::setTopRow(int row) {
  // Past either end the grid scrolls as far as it can, as the old control did.
  const int before = topRow_;
  // Stored as given, then cut by clampCursor: with 10 rows and 1 fixed, 0 becomes 1 and 50 becomes
  // 9. The listener is told only if the cut value differs from the one before.
  topRow_ = row;
  clampCursor();
  if (topRow_ != before && listener_) listener_->topRowChanged();
}

void FlexGrid::setRowSel(int row) {
  if (row < 0 || row >= Rows()) raiseOutOfRange();
  rowSel_ = row;
}

void FlexGrid::setColSel(int col) {
  checkCol(col);
  colSel_ = col;
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
  check(row, col);
  RowData& d = rows_[static_cast<size_t>(row)];
  QString& celda = d.texts[static_cast<size_t>(col)];
  // The same text again shows nothing new: the view is not told (a write still renews the stamp).
  const bool igual = celda == text;
  celda = text;
  // The row and the grid share one new stamp, renewed before noteChange logs it.
  stamp_ = stamps_[static_cast<size_t>(row)] = nuevoSello();
  noteChange(row);
  if (!listener_ || igual) return;
  // Within a BulkWrite the first differing text opens a block of one cell and later ones widen it.
  // Writes to (3,1) and (7,4) end as rows 3 to 7 and columns 1 to 4, cells between them included
  // though never written.
  if (bulk_ == 0) {
    listener_->cellChanged(row, col);
  } else if (!bulkPending_) {
    bulkPending_ = true;
    bulkRow0_ = bulkRow1_ = row;
    bulkCol0_ = bulkCol1_ = col;
  } else {
    bulkRow0_ = std::min(bulkRow0_, row);
    bulkRow1_ = std::max(bulkRow1_, row);
    bulkCol0_ = std::min(bulkCol0_, col);
    bulkCol1_ = std::max(bulkCol1_, col);
  }
}

// BulkWrites may nest: the count has to fall to 0 before anything is told. bulkPending_ is cleared
// before the listener is called, so a bulk write begun in there starts a block of its own.
void FlexGrid::endBulkWrite() {
  if (--bulk_ > 0 || !bulkPending_) return;
  bulkPending_ = false;
  // Rows or columns may have gone meanwhile.
  const int lastRow = std::min(bulkRow1_, Rows() - 1), lastCol = std::min(bulkCol1_, cols_ - 1);
  if (!listener_ || bulkRow0_ > lastRow || bulkCol0_ > lastCol) return;
  if (bulkRow0_ == lastRow && bulkCol0_ == lastCol)
    listener_->cellChanged(lastRow, lastCol);
  else
    listener_->cellsChanged(bulkRow0_, bulkCol0_, lastRow, lastCol);
}

// Counts up to the first difference only; rows that match again after it do not count. Kept {5, 6,
// 7} against {5, 9, 7} gives 1. Kept stamps that reach past the last row are not compared.
size_t FlexGrid::SameStamps(std::span<const uint64_t> kept, int firstRow) const {
  if (firstRow < 0 || firstRow >= Rows()) return 0;
  const size_t n = std::min(kept.size(), stamps_.size() - static_cast<size_t>(firstRow));
  const auto desde = stamps_.begin() + firstRow;
  return static_cast<size_t>(std::mismatch(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(n), desde).first - kept.begin());
}

size_t FlexGrid::SameStampsSince(std::span<const uint64_t> kept, int firstRow, const Reading& since) const {
  // A reading exactly at forgottenUpTo_ can still use the log, because the forgotten changes are
  // no newer than it.
  if (since.grid != identity_.value || since.stamp < forgottenUpTo_) return SameStamps(kept, firstRow);
  if (firstRow < 0 || firstRow >= Rows()) return 0;
  // Rows() stands for no change at all: the result is then limited only by kept and by the rows
  // left.
  int primera = Rows();
  for (size_t i = 0; i < std::min(changeCount_, kChanges); ++i) {
    const Change& c = changes_[(changeCount_ - 1 - i) % kChanges];
    // The walk goes from the newest change back and stamps fall along the way, so the first one
    // the reader already knew ends it.
    if (c.stamp <= since.stamp) break;
    primera = std::min(primera, c.row);
  }
  if (primera <= firstRow) return 0;
  // With 100 rows, 20 kept from row 10 and 14 as the first changed row, this is min(20, 90, 4) =
  // 4: rows 10 to 13 still hold.
  return std::min({kept.size(), stamps_.size() - static_cast<size_t>(firstRow), static_cast<size_t>(primera - firstRow)});
}

// Only texts go: colours, bold, alignments and the cursor stay. Rows that were already empty get
// new stamps too.
void FlexGrid::Clear() {
  for (RowData& d : rows_)
    for (QString& t : d.texts) t.clear();
  for (uint64_t& sello : stamps_) sello = nuevoSello();
  stamp_ = nuevoSello();
  noteChange(0);
  if (listener_) listener_->layoutChanged();
}

int FlexGrid::ColWidth(int col) const {
  checkCol(col);
  const int w = widths_[static_cast<size_t>(col)];
  return w < 0 ? kDefaultColWidth : w;
}

// -1 is stored as it is and ColWidth turns it into 960 on reading; 0 is kept as a real width.
void FlexGrid::setColWidth(int col, int twips) {
  if (twips < -1) raiseInvalidValue();
  if (col == -1) {
    std::fill(widths_.begin(), widths_.end(), twips);
  } else {
    checkCol(col);
    widths_[static_cast<size_t>(col)] = twips;
  }
  if (listener_) listener_->layoutChanged();
}

// With 2 columns, "a\tb\tc" fills a and b. An empty item splits into one empty part and gives a
// blank row. The cursor keeps its numbers, so after an insertion at or above row_ it names another
// row's cell, with no leaving or entering told.
void FlexGrid::AddItem(const QString& item, int index) {
  if (index == -1) index = Rows();
  if (index < 0 || index > Rows()) raiseOutOfRange();
  RowData d = newRow();
  const QStringList parts = item.split(QLatin1Char('\t'));
  const int n = std::min(static_cast<int>(parts.size()), cols_);
  for (int c = 0; c < n; ++c) d.texts[static_cast<size_t>(c)] = parts[c];
  rows_.insert(rows_.begin() + index, std::move(d));
  stamps_.insert(stamps_.begin() + index, nuevoSello());
  stamp_ = nuevoSello();
  noteChange(index);
  if (listener_) listener_->rowsInserted(index, 1);
}

// The checks go from range (381) to fixed row (380) to last non-fixed row (30015). That last limit
// is this method's own: setRows may shrink the grid down to its fixed rows.
void FlexGrid::RemoveItem(int index) {
  if (index < 0 || index >= Rows()) raiseOutOfRange();
  if (index < fixedRows_) raiseInvalidValue();
  if (Rows() - fixedRows_ <= 1)
    throw rt::RuntimeError(kErrLastNonFixedRow, QStringLiteral("No se puede quitar la última fila no fija"),
                           QStringLiteral("FlexGrid"));
  rows_.erase(rows_.begin() + index);
  stamps_.erase(stamps_.begin() + index);
  stamp_ = nuevoSello();
  // The rows behind keep their stamps but move up one, so the change counts from index on.
  noteChange(index);
  clampCursor();
  if (listener_) listener_->rowsRemoved(index, 1);
}

bool FlexGrid::cellFontBold(int row, int col) const {
  check(row, col);
  const RowData& d = rows_[static_cast<size_t>(row)];
  return !d.bold.empty() && d.bold[static_cast<size_t>(col)];
}

void FlexGrid::setCellFontBold(int row, int col, bool bold) {
  check(row, col);
  RowData& d = rows_[static_cast<size_t>(row)];
  if (d.bold.empty()) {
    // A row without a bold list already reads as not bold, so clearing bold there allocates
    // nothing.
    if (!bold) return;
    d.bold.assign(static_cast<size_t>(cols_), false);
  }
  if (d.bold[static_cast<size_t>(col)] == bold) return;
  d.bold[static_cast<size_t>(col)] = bold;
  if (listener_) listener_->cellChanged(row, col);
}

FlexGrid::OleColor FlexGrid::cellForeColor(int row, int col) const {
  check(row, col);
  const RowData& d = rows_[static_cast<size_t>(row)];
  return d.fore.empty() ? kDefaultColor : d.fore[static_cast<size_t>(col)];
}

FlexGrid::OleColor FlexGrid::cellBackColor(int row, int col) const {
  check(row, col);
  const RowData& d = rows_[static_cast<size_t>(row)];
  return d.back.empty() ? kDefaultColor : d.back[static_cast<size_t>(col)];
}

void FlexGrid::setCellForeColor(int row, int col, OleColor color) {
  check(row, col);
  RowData& d = rows_[static_cast<size_t>(row)];
  if (d.fore.empty()) d.fore.assign(static_cast<size_t>(cols_), kDefaultColor);
  if (d.fore[static_cast<size_t>(col)] == color) return;  // nothing new to show
  d.fore[static_cast<size_t>(col)] = color;
  if (listener_) listener_->cellChanged(row, col);
}

void FlexGrid::setCellBackColor(int row, int col, OleColor color) {
  check(row, col);
  RowData& d = rows_[static_cast<size_t>(row)];
  if (d.back.empty()) d.back.assign(static_cast<size_t>(cols_), kDefaultColor);
  if (d.back[static_cast<size_t>(col)] == color) return;
  d.back[static_cast<size_t>(col)] = color;
  if (listener_) listener_->cellChanged(row, col);
}

void FlexGrid::setFillStyle(int style) {
  if (style != flexFillSingle && style != flexFillRepeat) raiseInvalidValue();
  fillStyle_ = style;
}

// Relies on the alignments being numbered without gaps from 0 to 9. -1 is refused, so
// setCellAlignment cannot send a cell back to following its column.
void FlexGrid::checkAlignment(int alignment) {
  if (alignment < flexAlignLeftTop || alignment > flexAlignGeneral) raiseInvalidValue();
}

int FlexGrid::cellAlignment(int row, int col) const {
  check(row, col);
  const RowData& d = rows_[static_cast<size_t>(row)];
  const int a = d.align.empty() ? -1 : d.align[static_cast<size_t>(col)];
  return a < 0 ? colAlign_[static_cast<size_t>(col)] : a;
}

void FlexGrid::setCellAlignment(int row, int col, int alignment) {
  check(row, col);
  checkAlignment(alignment);
  RowData& d = rows_[static_cast<size_t>(row)];
  if (d.align.empty()) d.align.assign(static_cast<size_t>(cols_), -1);
  if (d.align[static_cast<size_t>(col)] == alignment) return;
  d.align[static_cast<size_t>(col)] = static_cast<signed char>(alignment);
  if (listener_) listener_->cellChanged(row, col);
}

void FlexGrid::setCellAlignment(int alignment) {
  if (fillStyle_ == flexFillSingle) {
    setCellAlignment(row_, col_, alignment);
    return;
  }
  // Checked before the listener is set aside: an error raised inside the loop would leave
  // listener_ null.
  checkAlignment(alignment);
  FlexGridListener* const listener = listener_;
  listener_ = nullptr;  // one layout notice for the whole selection
  // The selection may run either way: Row 5 with RowSel 2 covers rows 2 to 5.
  const int r0 = std::min(row_, rowSel_), r1 = std::max(row_, rowSel_);
  const int c0 = std::min(col_, colSel_), c1 = std::max(col_, colSel_);
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) setCellAlignment(r, c, alignment);
  listener_ = listener;
  if (listener_) listener_->layoutChanged();
}

int FlexGrid::ColAlignment(int col) const {
  checkCol(col);
  return colAlign_[static_cast<size_t>(col)];
}

void FlexGrid::setColAlignment(int col, int alignment) {
  checkAlignment(alignment);
  if (col == -1) {
    std::fill(colAlign_.begin(), colAlign_.end(), static_cast<signed char>(alignment));
  } else {
    checkCol(col);
    colAlign_[static_cast<size_t>(col)] = static_cast<signed char>(alignment);
  }
  if (listener_) listener_->layoutChanged();
}

void FlexGrid::setFontName(const QString& name) {
  fontName_ = name;
  if (listener_) listener_->layoutChanged();
}

void FlexGrid::setFontSize(double points) {
  // Written as a negation so that NaN, which compares false with everything, is refused too.
  if (!(points > 0)) raiseInvalidValue();
  fontSize_ = points;
  if (listener_) listener_->layoutChanged();
}

void FlexGrid::setFontBold(bool bold) {
  fontBold_ = bold;
  if (listener_) listener_->layoutChanged();
}

void FlexGrid::setGridColor(OleColor color) {
  gridColor_ = color;
  if (listener_) listener_->layoutChanged();
}

void FlexGrid::setGridColorFixed(OleColor color) {
  gridColorFixed_ = color;
  if (listener_) listener_->layoutChanged();
}

void FlexGrid::Refresh() {
  if (listener_) listener_->refreshed();
}

}  // namespace ui
