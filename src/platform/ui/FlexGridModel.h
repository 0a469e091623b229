#pragma once
// The item model over one FlexGrid store: the store's caption row (row 0) is the horizontal
// header, its other rows are the model's rows; texts, fore and back colours come from the store
// (fixed columns painted as buttons). The model is the store's listener and follows every
// change; the cursor moves of the store come out as signals for the view.
//
// The store must outlive the model; only one model listens to a store at a time.

#include "platform/ui/FlexGrid.h"

#include <QAbstractTableModel>
#include <QWidget>

namespace ui {

class FlexGridModel : public QAbstractTableModel, public FlexGridListener {
  Q_OBJECT

 public:
  explicit FlexGridModel(FlexGrid& store, QObject* parent = nullptr);
  ~FlexGridModel() override;

  FlexGrid& store() const { return store_; }
  // Store rows above the model's first row (the caption row; 0 without fixed rows).
  int headerRows() const { return headerRows_; }
  int storeRow(int modelRow) const { return modelRow + headerRows_; }
  int modelRow(int storeRow) const { return storeRow - headerRows_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // While `view` shows nothing (hidden, or its updates off) the cells' changes are only noted:
  // it is painted whole when it shows again. tellPending() then tells them as one block, and
  // tellingPending() is true while it does (the view has nothing to repaint for it).
  void setView(const QWidget* view) { view_ = view; }
  void tellPending();
  bool tellingPending() const { return telling_; }

  // A width the view changed (the operator dragged a column edge): written to the store
  // without resetting the model.
  void setWidthFromView(int col, int twips);

  // FlexGridListener
  void cellChanged(int row, int col) override;
  void cellsChanged(int firstRow, int firstCol, int lastRow, int lastCol) override;
  void rowsInserted(int first, int count) override;
  void rowsRemoved(int first, int count) override;
  void layoutChanged() override;
  void refreshed() override;
  void leavingCell() override;
  void enteredCell() override;
  void topRowChanged() override;

 Q_SIGNALS:
  void leaveCell();
  void enterCell();
  void topRow();
  void widthsChanged();
  void refresh();

 private:
  void recount();
  bool quiet() const { return view_ && (!view_->isVisible() || !view_->updatesEnabled()); }
  // Model rows and columns.
  void note(int firstRow, int firstCol, int lastRow, int lastCol);
  void tell(int firstRow, int firstCol, int lastRow, int lastCol);

  FlexGrid& store_;
  int headerRows_ = 1;
  int rows_ = 0;  // model rows as last told (the store changes before it tells)
  int cols_ = 0;
  bool widthFromView_ = false;
  const QWidget* view_ = nullptr;
  bool pending_ = false, telling_ = false;
  int pendingRow0_ = 0, pendingCol0_ = 0, pendingRow1_ = 0, pendingCol1_ = 0;
};

}  // namespace ui
