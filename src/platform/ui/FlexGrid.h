#pragma once
// The widget-free store behind every grid: texts by row and column with the old grid's API.
// Row 0 is the caption row (FixedRows 1 by default); lines are rows 1 and below. Code that reads
// or writes lines works on the store, so saves, batch runs and tests need no window; the view
// listens through FlexGridListener.
//
// Out-of-range indexes raise 381 ("Subíndice fuera del intervalo"), invalid property values 380,
// and removing the last non-fixed row raises 30015, as the old grid control did.

#include <QString>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace ui {

// Told about every change so that a view can follow the store.
class FlexGridListener {
 public:
  virtual ~FlexGridListener() = default;
  virtual void cellChanged(int row, int col) = 0;
  // The cells of a block changed together (a bulk write); by default, one cell at a time.
  virtual void cellsChanged(int firstRow, int firstCol, int lastRow, int lastCol) {
    for (int r = firstRow; r <= lastRow; ++r)
      for (int c = firstCol; c <= lastCol; ++c) cellChanged(r, c);
  }
  virtual void rowsInserted(int first, int count) = 0;
  virtual void rowsRemoved(int first, int count) = 0;
  // Rows, columns, fixed rows or columns, widths, the font, the grid colours, alignments of a
  // whole selection or every text changed at once.
  virtual void layoutChanged() = 0;
  // The program asked for a repaint (Refresh).
  virtual void refreshed() {}
  // Before and after the current cell moves to another row or column (by code too), as the
  // old control raised LeaveCell and EnterCell; and after the top row changed.
  virtual void leavingCell() {}
  virtual void enteredCell() {}
  virtual void topRowChanged() {}
};

class FlexGrid {
 public:
  // A colour long as rt::colorFromBgr reads it (0x00BBGGRR, or a system colour). 0 stands for
  // the grid's own colour, as it did with the old control.
  using OleColor = int64_t;
  static constexpr OleColor kDefaultColor = 0;
  static constexpr int kDefaultColWidth = 960;  // twips

  // FillStyle: whether a cell property set on the current cell goes to it alone or to every
  // cell of the selection (Row/Col to RowSel/ColSel).
  enum FillStyleValue { flexFillSingle = 0, flexFillRepeat = 1 };
  // Cell and column alignments, numbered as the old control numbered them.
  enum AlignmentValue {
    flexAlignLeftTop = 0,
    flexAlignLeftCenter = 1,
    flexAlignLeftBottom = 2,
    flexAlignCenterTop = 3,
    flexAlignCenterCenter = 4,
    flexAlignCenterBottom = 5,
    flexAlignRightTop = 6,
    flexAlignRightCenter = 7,
    flexAlignRightBottom = 8,
    flexAlignGeneral = 9,  // texts left, numbers right, vertically centred
  };
  static constexpr OleColor kDefaultGridColor = 0xC0C0C0;
  static constexpr OleColor kDefaultGridColorFixed = 0x000000;

  FlexGrid();  // 2 rows, 2 columns, one fixed row and one fixed column
  FlexGrid(int rows, int cols);

  int Rows() const { return static_cast<int>(rows_.size()); }
  int Cols() const { return cols_; }
  // Growing adds empty cells; shrinking drops the cells beyond; the other texts stay.
  void setRows(int rows);
  void setCols(int cols);

  int FixedRows() const { return fixedRows_; }
  int FixedCols() const { return fixedCols_; }
  void setFixedRows(int n);
  void setFixedCols(int n);

  // The current cell. Setting Row or Col also moves RowSel or ColSel there, so the selection
  // becomes the current cell, as with the old control.
  int Row() const { return row_; }
  int Col() const { return col_; }
  void setRow(int row);
  void setCol(int col);
  // True while the listener hears of the cell being left by setRow or setCol: the entering of
  // the new cell follows at once, so what the leaving shows would be covered unseen.
  bool SaleHaciaOtraCelda() const { return saliendo_; }
  int TopRow() const { return topRow_; }
  // Kept between the first non-fixed row and the last row (a value past either end is taken
  // as that end).
  void setTopRow(int row);
  // The other corner of the selection.
  int RowSel() const { return rowSel_; }
  int ColSel() const { return colSel_; }
  void setRowSel(int row);
  void setColSel(int col);

  const QString& TextMatrix(int row, int col) const {
    check(row, col);
    return rows_[static_cast<size_t>(row)].texts[static_cast<size_t>(col)];
  }
  void setTextMatrix(int row, int col, const QString& text);
  // Text of the current cell.
  const QString& Text() const { return TextMatrix(row_, col_); }
  void setText(const QString& text) { setTextMatrix(row_, col_, text); }
  // Empties every cell, captions included; rows, columns and widths stay.
  void Clear();
  // A number that changes whenever a text of the row changes (never 0): equal stamps, on any
  // grid, mean equal texts, so that a reader can keep what it made of a row.
  uint64_t TextStamp(int row) const {
    if (row < 0 || row >= Rows()) raiseOutOfRange();
    return stamps_[static_cast<size_t>(row)];
  }
  // How many of `kept`, laid over the rows from `firstRow` on, are still those rows' stamps.
  size_t SameStamps(std::span<const uint64_t> kept, int firstRow) const;
  // Where a reader stood: the grid it read (a copy is another grid) and the grid's stamp then.
  struct Reading {
    uint64_t grid = 0;
    uint64_t stamp = 0;
  };
  Reading ReadingNow() const { return {identity_.value, stamp_}; }
  // SameStamps for stamps all taken on this grid at or after `since`: the rows changed since
  // are found among the grid's last changes, without a walk over the stamps (the walk is the
  // answer when `since` is another grid's or older than the changes the grid remembers).
  size_t SameStampsSince(std::span<const uint64_t> kept, int firstRow, const Reading& since) const;

  // The same for the whole grid: it changes whenever a text or the number of rows or columns
  // changes, so that a reader of every row can tell that none changed.
  uint64_t TextsStamp() const { return stamp_; }

  // Width in twips; -1 resets to the default. Column -1 sets every column.
  int ColWidth(int col) const;
  void setColWidth(int col, int twips);

  // Adds a row whose cells are the tab-separated parts of `item` (missing cells empty, extra
  // parts ignored), at `index` (0..Rows) or at the end when -1.
  void AddItem(const QString& item, int index = -1);
  void RemoveItem(int index);

  // Colours of one cell; and of the current cell, as CellForeColor / CellBackColor did.
  OleColor cellForeColor(int row, int col) const;
  OleColor cellBackColor(int row, int col) const;
  void setCellForeColor(int row, int col, OleColor color);
  void setCellBackColor(int row, int col, OleColor color);
  OleColor CellForeColor() const { return cellForeColor(row_, col_); }
  OleColor CellBackColor() const { return cellBackColor(row_, col_); }
  void setCellForeColor(OleColor color) { setCellForeColor(row_, col_, color); }
  void setCellBackColor(OleColor color) { setCellBackColor(row_, col_, color); }

  // Bold text in one cell (CellFontBold); and in the current cell.
  bool cellFontBold(int row, int col) const;
  void setCellFontBold(int row, int col, bool bold);
  bool CellFontBold() const { return cellFontBold(row_, col_); }
  void setCellFontBold(bool bold) { setCellFontBold(row_, col_, bold); }

  int FillStyle() const { return fillStyle_; }
  void setFillStyle(int style);  // 0 or 1, else 380

  // Alignment of one cell; a cell never given one reads its column's alignment.
  int cellAlignment(int row, int col) const;
  void setCellAlignment(int row, int col, int alignment);
  // Of the current cell; setting it under flexFillRepeat aligns the whole selection.
  int CellAlignment() const { return cellAlignment(row_, col_); }
  void setCellAlignment(int alignment);
  // Alignment of a column (flexAlignGeneral until set); column -1 sets every column.
  int ColAlignment(int col) const;
  void setColAlignment(int col, int alignment);

  // The grid's font (one for all its cells); empty name and size 0 leave the view's own.
  const QString& FontName() const { return fontName_; }
  double FontSize() const { return fontSize_; }
  bool FontBold() const { return fontBold_; }
  void setFontName(const QString& name);
  void setFontSize(double points);  // above 0, else 380
  void setFontBold(bool bold);

  // Colours of the lines between cells, in the scrollable and in the fixed part.
  OleColor GridColor() const { return gridColor_; }
  OleColor GridColorFixed() const { return gridColorFixed_; }
  void setGridColor(OleColor color);
  void setGridColorFixed(OleColor color);

  // The control's width in twips, as its view keeps it; 0 while no view has told it.
  int Width() const { return width_; }
  void setWidth(int twips) { width_ = twips < 0 ? 0 : twips; }

  // Asks the view to repaint now; the store itself has nothing to do.
  void Refresh();

  void setListener(FlexGridListener* listener) { listener_ = listener; }

  // Cell writes while a BulkWrite lives are told to the listener once, as the block of rows and
  // columns they touched: a walk over a thousand lines would otherwise repaint cell by cell.
  class BulkWrite {
   public:
    explicit BulkWrite(FlexGrid& g) : g_(g) { ++g_.bulk_; }
    ~BulkWrite() { g_.endBulkWrite(); }
    BulkWrite(const BulkWrite&) = delete;
    BulkWrite& operator=(const BulkWrite&) = delete;

   private:
    FlexGrid& g_;
  };

 private:
  struct RowData {
    std::vector<QString> texts;
    std::vector<OleColor> fore, back;  // empty until a colour is set in the row
    std::vector<signed char> align;    // empty until an alignment is set; -1 = the column's
    std::vector<bool> bold;            // empty until a cell is made bold
  };

  void check(int row, int col) const {
    if (row < 0 || row >= Rows() || col < 0 || col >= cols_) raiseOutOfRange();
  }
  void checkCol(int col) const {
    if (col < 0 || col >= cols_) raiseOutOfRange();
  }
  [[noreturn]] static void raiseOutOfRange();
  [[noreturn]] static void raiseInvalidValue();
  static void checkAlignment(int alignment);
  void clampCursor();
  RowData newRow() const;

  std::vector<RowData> rows_;
  // The rows' stamps, beside the rows and not in them: a walk over them stays in a few cache lines.
  std::vector<uint64_t> stamps_;
  // A number of this grid alone: a copy or an assignment gets a new one.
  struct Identity {
    uint64_t value;
    Identity();
    Identity(const Identity&);
    Identity& operator=(const Identity&);
  };
  Identity identity_;
  // The last changes, each with the grid's stamp it left and the first row it may have moved or
  // written; the oldest are forgotten.
  struct Change {
    uint64_t stamp = 0;
    int row = 0;
  };
  static constexpr size_t kChanges = 32;
  std::array<Change, kChanges> changes_{};
  size_t changeCount_ = 0;
  uint64_t forgottenUpTo_ = 0;  // changes up to this stamp may be gone from changes_
  void noteChange(int row);     // after stamp_ was renewed
  std::vector<int> widths_;  // -1 = default
  std::vector<signed char> colAlign_;
  int cols_ = 0;
  int fixedRows_ = 1;
  int fixedCols_ = 1;
  int row_ = 1;
  int col_ = 1;
  int topRow_ = 1;
  int rowSel_ = 1;
  int colSel_ = 1;
  int fillStyle_ = flexFillSingle;
  int width_ = 0;
  QString fontName_;     // empty: the view's own font
  double fontSize_ = 0;  // 0: the view's own size
  bool fontBold_ = false;
  OleColor gridColor_ = kDefaultGridColor;
  OleColor gridColorFixed_ = kDefaultGridColorFixed;
  FlexGridListener* listener_ = nullptr;
  uint64_t stamp_ = 0;
  bool saliendo_ = false;
  void avisaSalida();
  void avisaEntrada();

  void endBulkWrite();
  int bulk_ = 0;
  bool bulkPending_ = false;
  int bulkRow0_ = 0, bulkCol0_ = 0, bulkRow1_ = 0, bulkCol1_ = 0;
};

}  // namespace ui
