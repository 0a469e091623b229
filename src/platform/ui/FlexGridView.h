#pragma once
// The grid control: a QTableView over one FlexGrid store, with the old control's members and
// events. The store holds the cursor (Row, Col, TopRow) and the texts; the view follows it and
// writes the operator's clicks, arrows and scrolling back into it. No cell is edited in place.
//
// Geometry is in twips: column widths come from the store (0 hides a column); CellLeft,
// CellTop, CellWidth and CellHeight are the current cell's rectangle inside the control (the
// caption row and the frame included, as the old control measured), Left, Top, Width and
// Height the control's own inside its container.
//
// Events, as std::function members (empty ones are skipped): Click, DblClick, EnterCell and
// LeaveCell (also for code moves: LeaveCell before the store's cursor changes, EnterCell after),
// GotFocus, KeyDown(KeyCode, Shift) and KeyPress(KeyAscii) in the old key codes
// (platform/ui/KeyCodes.h); a handler setting the code to 0 swallows the key.
//
// Hidden, the view follows the store's cursor only when shown, and cell changes while it is
// hidden or its updates are off are told to the model's listeners as one block when it paints
// or shows again (it is painted whole then). The scroll follows TopRow at once: CellTop reads it.
//
// Lines added or dropped at the end repaint only from the first of them down, not every
// visible cell. On a tab page, the layout requests that would leave the tab widget's layout as
// it is (a floating editor shown or hidden over the grid) stop at the tab widget, which would
// otherwise lay itself out and repaint whole at each of them.

#include "platform/ui/FlexGrid.h"

#include <QTableView>

#include <functional>
#include <memory>

namespace ui {

class FlexGridModel;

class FlexGridView : public QTableView {
  Q_OBJECT

 public:
  explicit FlexGridView(FlexGrid& store, QWidget* parent = nullptr);
  ~FlexGridView() override;

  FlexGrid& grid() const { return store_; }
  FlexGridModel* gridModel() const { return model_; }

  QString Name() const { return objectName(); }
  int Rows() const { return store_.Rows(); }
  int Cols() const { return store_.Cols(); }
  int Row() const { return store_.Row(); }
  int Col() const { return store_.Col(); }
  void setRow(int row) { store_.setRow(row); }
  void setCol(int col) { store_.setCol(col); }
  int TopRow() const { return store_.TopRow(); }
  void setTopRow(int row) { store_.setTopRow(row); }
  const QString& TextMatrix(int row, int col) const { return store_.TextMatrix(row, col); }

  int CellLeft() const;
  int CellTop() const;
  int CellWidth() const;
  int CellHeight() const;
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  // Height of a line in pixels (every line has it).
  int rowHeightPixels() const;

  std::function<void()> Click;
  std::function<void()> DblClick;
  std::function<void()> EnterCell;
  std::function<void()> LeaveCell;
  std::function<void()> GotFocus;
  std::function<void(int& KeyCode, int Shift)> KeyDown;
  std::function<void(int& KeyAscii)> KeyPress;

  void keyboardSearch(const QString&) override {}  // typing never jumps to a line
  void doItemsLayout() override;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void updateGeometries() override;
  void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) override;

 private:
  void applyWidths();
  void fitCaptions(int first, int last);
  void followCursor();
  void followTopRow();
  void scrolled(int value);
  int cellLeftPixels() const;
  int cellTopPixels() const;
  void guardTabWidget();

  FlexGrid& store_;
  FlexGridModel* model_ = nullptr;
  int syncing_ = 0;  // the view is being set from the store: its own signals write nothing back
  int removing_ = 0;  // lines are being removed or the model reset: the view's moves stay its own
  // Since the last items layout: the first model row of the lines added or dropped at the end
  // (-1: none), and whether anything else asked for a whole layout.
  int endChangeFrom_ = -1;
  bool wholeLayout_ = false;
  bool itemsLaidOut_ = false;  // doItemsLayout ran (and with it updateGeometries)
  bool cursorPending_ = false;  // the store's cursor moved while the view was hidden
  // What the last whole updateGeometries laid out from, and whether its lines ran past the page.
  struct Geometry;
  std::unique_ptr<Geometry> geometry_;
  Geometry geometryNow() const;
  class CaptionHeader;
  CaptionHeader* captionHeader_ = nullptr;
};

}  // namespace ui
