// The grid control over its store and the floating editor, as real widgets under offscreen.
#include "platform/runtime/Units.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridModel.h"
#include "platform/ui/FlexGridView.h"
#include "support/Texto.h"

#include <QApplication>
#include <QBackingStore>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <QFont>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

namespace flexgridview_test {
using ui::FlexGrid;
using ui::FlexGridView;

namespace {

// A store of `lines` lines under captions "C0".."Cn" and texts "r,c".
std::unique_ptr<FlexGrid> store(int lines, int cols) {
  auto g = std::make_unique<FlexGrid>(lines + 1, cols);
  g->setFixedCols(0);
  for (int c = 0; c < cols; ++c) g->setTextMatrix(0, c, QStringLiteral("C%1").arg(c));
  for (int r = 1; r <= lines; ++r)
    for (int c = 0; c < cols; ++c) g->setTextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
  return g;
}

struct Shown {
  explicit Shown(int lines = 5, int cols = 4, bool shown = true) : g(store(lines, cols)) {
    rt::setLogicalDpi(96);
    window.resize(600, 300);
    view = new FlexGridView(*g, &window);
    view->setObjectName(QStringLiteral("MSFlexGrid2"));
    view->setGeometry(10, 20, 500, 250);
    if (shown) show();
  }
  void show() {
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  ~Shown() { rt::setLogicalDpi(0); }
  QPoint centre(int row, int col) const {
    return view->visualRect(view->gridModel()->index(row - 1, col)).center();
  }
  std::unique_ptr<FlexGrid> g;
  QWidget window;
  FlexGridView* view = nullptr;
};

TEST(FlexGridStore, TellsLeaveBeforeAndEnterAfterEveryCursorMove) {
  struct Listener : ui::FlexGridListener {
    FlexGrid* g = nullptr;
    QStringList log;
    void cellChanged(int, int) override {}
    void rowsInserted(int, int) override {}
    void rowsRemoved(int, int) override {}
    void layoutChanged() override {}
    void leavingCell() override { log << QStringLiteral("L%1,%2").arg(g->Row()).arg(g->Col()); }
    void enteredCell() override { log << QStringLiteral("E%1,%2").arg(g->Row()).arg(g->Col()); }
    void topRowChanged() override { log << QStringLiteral("T%1").arg(g->TopRow()); }
  } l;
  auto g = store(5, 3);
  l.g = g.get();
  g->setListener(&l);
  g->setRow(3);
  g->setCol(2);
  g->setRow(3);  // no move, nothing told
  g->setTopRow(4);
  g->setTopRow(4);  // the same top row: nothing told
  EXPECT_EQ(str(l.log.join(' ')), "L1,1 E3,1 L3,1 E3,2 T4");
  g->setListener(nullptr);
}

TEST(FlexGridModel, CaptionRowIsTheHeaderAndRowsFollowTheStore) {
  auto g = store(3, 3);
  ui::FlexGridModel m(*g);
  EXPECT_EQ(m.rowCount(), 3);
  EXPECT_EQ(m.columnCount(), 3);
  EXPECT_EQ(str(m.headerData(1, Qt::Horizontal).toString()), "C1");
  EXPECT_EQ(str(m.data(m.index(0, 2)).toString()), "1,2");
  EXPECT_FALSE(m.flags(m.index(0, 0)) & Qt::ItemIsEditable);

  g->AddItem(QStringLiteral("a\tb"));
  g->setRows(g->Rows() + 1);
  EXPECT_EQ(m.rowCount(), 5);
  EXPECT_EQ(str(m.data(m.index(3, 1)).toString()), "b");
  g->RemoveItem(1);
  EXPECT_EQ(m.rowCount(), 4);
  EXPECT_EQ(str(m.data(m.index(0, 0)).toString()), "2,0");

  g->setCellForeColor(2, 1, 16777215);
  g->setCellBackColor(2, 1, 255);
  EXPECT_EQ(m.data(m.index(1, 1), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::white));
  EXPECT_EQ(m.data(m.index(1, 1), Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::red));
  EXPECT_FALSE(m.data(m.index(1, 2), Qt::ForegroundRole).isValid());  // the grid's own colour
  g->setCellFontBold(2, 1, true);
  EXPECT_TRUE(m.data(m.index(1, 1), Qt::FontRole).value<QFont>().bold());
  EXPECT_FALSE(m.data(m.index(1, 2), Qt::FontRole).isValid());  // the grid's own font

  g->setTextMatrix(0, 0, QStringLiteral("Código"));
  EXPECT_EQ(str(m.headerData(0, Qt::Horizontal).toString()), "Código");
}

// A bulk write reaches the view as one change of the block, the caption row as header data.
TEST(FlexGridModel, ABulkWriteIsOneChangeOfItsBlock) {
  auto g = store(5, 4);
  ui::FlexGridModel m(*g);
  std::vector<std::pair<QModelIndex, QModelIndex>> datos;
  std::vector<std::pair<int, int>> cabeceras;
  QObject::connect(&m, &QAbstractItemModel::dataChanged,
                   [&](const QModelIndex& a, const QModelIndex& b) { datos.emplace_back(a, b); });
  QObject::connect(&m, &QAbstractItemModel::headerDataChanged, [&](Qt::Orientation, int a, int b) { cabeceras.emplace_back(a, b); });
  {
    ui::FlexGrid::BulkWrite lote(*g);
    g->setTextMatrix(0, 1, QStringLiteral("T"));
    g->setTextMatrix(3, 2, QStringLiteral("x"));
  }
  ASSERT_EQ(datos.size(), 1u);
  EXPECT_EQ(datos[0].first, m.index(0, 1));
  EXPECT_EQ(datos[0].second, m.index(2, 2));
  ASSERT_EQ(cabeceras.size(), 1u);
  EXPECT_EQ(cabeceras[0], std::make_pair(1, 2));
  EXPECT_EQ(str(m.data(m.index(2, 2)).toString()), "x");
}

TEST(FlexGridView, WidthsInTwipsAndZeroHides) {
  rt::setLogicalDpi(96);
  auto g = store(2, 3);
  FlexGridView v(*g);
  g->setColWidth(0, 1500);
  g->setColWidth(1, 0);
  EXPECT_EQ(v.columnWidth(0), 100);
  EXPECT_TRUE(v.isColumnHidden(1));
  g->setColWidth(1, 600);
  EXPECT_FALSE(v.isColumnHidden(1));
  EXPECT_EQ(v.columnWidth(1), 40);
  // The operator's drag goes back to the store.
  v.horizontalHeader()->resizeSection(2, 80);
  EXPECT_EQ(g->ColWidth(2), 1200);
  rt::setLogicalDpi(0);
}

// The caption row keeps its measure across cell changes but follows what it is measured by: a
// caption of two lines, a hidden column, a larger font.
TEST(FlexGridView, TheCaptionRowFollowsItsCaptionsSectionsAndFont) {
  Shown s(5, 3);
  QHeaderView* h = s.view->horizontalHeader();
  const auto alto = [&] {
    QCoreApplication::processEvents();
    return h->height();
  };
  const int una = alto();
  ASSERT_GT(una, 0);
  EXPECT_EQ(h->sizeHint().height(), una);
  s.g->setTextMatrix(2, 1, QStringLiteral("a cell\nof two lines"));
  s.g->AddItem(QStringLiteral("x"));
  EXPECT_EQ(alto(), una);
  s.g->setTextMatrix(0, 1, QStringLiteral("Two\nlines"));
  const int dos = alto();
  EXPECT_GT(dos, una);
  s.g->setColWidth(1, 0);
  EXPECT_EQ(alto(), una) << "a hidden caption is not measured";
  s.g->setColWidth(1, 900);
  EXPECT_EQ(alto(), dos);
  s.g->setTextMatrix(0, 1, QStringLiteral("C1"));
  EXPECT_EQ(alto(), una);
  s.g->setFontSize(s.view->font().pointSizeF() * 3);
  EXPECT_GT(alto(), una) << "a larger font";
}

// Counts the captions the style is asked to measure.
class CaptionCount : public QProxyStyle {
 public:
  int measured = 0;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override {
    if (type == CT_HeaderSection) ++const_cast<CaptionCount*>(this)->measured;
    return QProxyStyle::sizeFromContents(type, option, size, widget);
  }
};

// A caption is measured again only when its text is new to the header or the font or style
// changed: a width set tells every caption changed, and a column shown again brings back a
// caption already measured.
TEST(FlexGridView, OnlyANewCaptionTextIsMeasuredAgain) {
  Shown s(5, 6);
  QHeaderView* h = s.view->horizontalHeader();
  auto* cuenta = new CaptionCount;
  cuenta->setParent(h);
  h->setStyle(cuenta);
  const auto alto = [&] {
    QCoreApplication::processEvents();
    h->sizeHint();
    return h->height();
  };
  const int una = alto();
  ASSERT_GT(una, 0);
  ASSERT_GT(cuenta->measured, 0);
  struct Paso {
    const char* que;
    std::function<void()> hace;
    bool mide;
  };
  const Paso pasos[] = {
      {"a width set", [&] { s.g->setColWidth(2, 1800); }, false},
      {"a column hidden", [&] { s.g->setColWidth(3, 0); }, false},
      {"a column shown again", [&] { s.g->setColWidth(3, 900); }, false},
      {"a caption written with its own text", [&] { s.g->setTextMatrix(0, 1, QStringLiteral("C1")); }, false},
      {"a line added", [&] { s.g->AddItem(QStringLiteral("x")); }, false},
      {"a new caption", [&] { s.g->setTextMatrix(0, 1, QStringLiteral("Two\nlines")); }, true},
      {"the caption back", [&] { s.g->setTextMatrix(0, 1, QStringLiteral("C1")); }, false},
      {"a larger font", [&] { s.g->setFontSize(s.view->font().pointSizeF() * 2); }, true},
  };
  for (const Paso& p : pasos) {
    SCOPED_TRACE(p.que);
    const int antes = cuenta->measured;
    p.hace();
    alto();
    if (p.mide) EXPECT_GT(cuenta->measured, antes);
    else EXPECT_EQ(cuenta->measured, antes);
  }
  // What the caption row measures is the stock header's measure of the same captions.
  QHeaderView stock(Qt::Horizontal, s.view);
  stock.setModel(s.view->model());
  for (int c = 0; c < s.g->Cols(); ++c) stock.setSectionHidden(c, h->isSectionHidden(c));
  EXPECT_EQ(h->sizeHint().height(), stock.sizeHint().height());
  EXPECT_EQ(alto(), stock.sizeHint().height());
}

TEST(FlexGridView, CellRectangleInTwipsIsTheVisibleCell) {
  Shown s(30, 4);
  s.g->setColWidth(0, 900);
  s.g->setColWidth(1, 0);
  s.g->setRow(3);
  s.g->setCol(2);
  const QRect cell = s.view->visualRect(s.view->gridModel()->index(2, 2)).translated(s.view->viewport()->pos());
  EXPECT_EQ(s.view->CellLeft(), rt::pixelsToTwips(cell.left()));
  EXPECT_EQ(s.view->CellTop(), rt::pixelsToTwips(cell.top()));
  // Width and height take the whole column and line, the grid line included (CellWidth is the
  // column's width, as ColWidth gives it).
  EXPECT_EQ(s.view->CellWidth(), rt::pixelsToTwips(cell.width() + 1));
  EXPECT_EQ(s.view->CellWidth(), s.g->ColWidth(2));
  EXPECT_EQ(s.view->CellHeight(), rt::pixelsToTwips(cell.height() + 1));
  EXPECT_EQ(s.view->Left(), 150);
  EXPECT_EQ(s.view->Top(), 300);
  EXPECT_EQ(s.view->Height(), 250 * 15);
  // Scrolled by one line, the same cell is one line higher.
  const int top = s.view->CellTop();
  s.g->setTopRow(2);
  EXPECT_EQ(s.view->verticalScrollBar()->value(), 1);
  EXPECT_EQ(s.view->CellTop(), top - s.view->CellHeight());
}

TEST(FlexGridView, ClicksAndScrollingWriteTheStoreWithTheirEvents) {
  Shown s(30, 4);
  QStringList log;
  s.view->LeaveCell = [&] { log << QStringLiteral("Leave%1,%2").arg(s.g->Row()).arg(s.g->Col()); };
  s.view->EnterCell = [&] { log << QStringLiteral("Enter%1,%2").arg(s.g->Row()).arg(s.g->Col()); };
  s.view->Click = [&] { log << QStringLiteral("Click"); };
  s.view->DblClick = [&] { log << QStringLiteral("DblClick"); };
  QTest::mouseClick(s.view->viewport(), Qt::LeftButton, {}, s.centre(2, 3));
  EXPECT_EQ(s.g->Row(), 2);
  EXPECT_EQ(s.g->Col(), 3);
  EXPECT_EQ(str(log.join(' ')), "Leave1,1 Enter2,1 Leave2,1 Enter2,3 Click");
  log.clear();
  QTest::mouseDClick(s.view->viewport(), Qt::LeftButton, {}, s.centre(2, 3));
  EXPECT_TRUE(log.contains(QStringLiteral("DblClick")));

  // Code moves the view's current cell, and does not scroll it.
  s.g->setRow(25);
  EXPECT_EQ(s.view->currentIndex().row(), 24);
  EXPECT_EQ(s.view->verticalScrollBar()->value(), 0);
  EXPECT_EQ(s.g->TopRow(), 1);
  // The operator's scroll is the store's top row.
  s.view->verticalScrollBar()->setValue(4);
  EXPECT_EQ(s.g->TopRow(), 5);
  // Growing the store and scrolling to the new last line in one go: the view stops at its
  // last page, and the store with it.
  s.g->setRows(s.g->Rows() + 10);
  s.g->setTopRow(40);
  EXPECT_GT(s.view->verticalScrollBar()->value(), 25);
  EXPECT_EQ(s.view->verticalScrollBar()->value(), s.g->TopRow() - 1);
}

TEST(FlexGridView, ARemovedCurrentLineLeavesTheCursorToTheStore) {
  // The store has already dropped the line when the view hears of it: whatever cell the view
  // would move its current to must not reach the store.
  const struct {
    const char* caso;
    int fila;                                // current line before
    std::function<void(FlexGrid&)> accion;
    int filaDespues;                         // the store's own row after
  } casos[] = {
      {"the last but one removed", 4, [](FlexGrid& g) { g.RemoveItem(4); }, 4},
      {"a middle line removed", 3, [](FlexGrid& g) { g.RemoveItem(3); }, 3},
      {"the last line removed", 5, [](FlexGrid& g) { g.RemoveItem(5); }, 4},
      {"the first line removed", 1, [](FlexGrid& g) { g.RemoveItem(1); }, 1},
      {"the row count below the current line", 4, [](FlexGrid& g) { g.setRows(3); }, 2},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    Shown s(5, 4);
    s.g->setRow(c.fila);
    s.g->setCol(2);
    QStringList log;
    s.view->LeaveCell = [&] { log << QStringLiteral("Leave%1").arg(s.g->Row()); };
    s.view->EnterCell = [&] { log << QStringLiteral("Enter%1").arg(s.g->Row()); };
    EXPECT_NO_THROW(c.accion(*s.g));
    EXPECT_EQ(s.g->Row(), c.filaDespues);
    EXPECT_EQ(s.g->Col(), 2);
    EXPECT_EQ(str(log.join(' ')), "");
    // The view shows the store's cell, and the operator's next move starts from it.
    EXPECT_EQ(s.view->currentIndex().row(), c.filaDespues - 1);
    EXPECT_EQ(s.view->currentIndex().column(), 2);
    QTest::keyClick(s.view, Qt::Key_Up);
    EXPECT_EQ(s.g->Row(), std::max(1, c.filaDespues - 1));
  }
}

// A grid that shows nothing (hidden, or its updates off) hears of its cells' changes as one
// block when it shows or paints again; its current cell follows the store once shown, and its
// scroll follows TopRow at once (CellTop reads it). The same text written again is no change.
TEST(FlexGridView, WhatChangesWhileNothingShowsIsToldOnceWhenItShows) {
  const auto cambios = [](FlexGridView& v, std::vector<std::pair<QModelIndex, QModelIndex>>& datos) {
    QObject::connect(v.gridModel(), &QAbstractItemModel::dataChanged,
                     [&datos](const QModelIndex& a, const QModelIndex& b) { datos.emplace_back(a, b); });
  };
  {
    SCOPED_TRACE("hidden");
    Shown s(30, 4, false);
    FlexGrid* g = s.g.get();
    FlexGridView* view = s.view;
    std::vector<std::pair<QModelIndex, QModelIndex>> datos;
    cambios(*view, datos);
    QStringList log;
    view->LeaveCell = [&] { log << QStringLiteral("Leave%1,%2").arg(g->Row()).arg(g->Col()); };
    view->EnterCell = [&] { log << QStringLiteral("Enter%1,%2").arg(g->Row()).arg(g->Col()); };
    g->setTextMatrix(3, 1, QStringLiteral("a"));
    g->setRow(5);
    g->setCol(2);
    g->setTextMatrix(7, 2, QStringLiteral("b"));
    g->setTopRow(4);
    EXPECT_EQ(str(log.join(' ')), "Leave1,1 Enter5,1 Leave5,1 Enter5,2");
    EXPECT_TRUE(datos.empty());
    EXPECT_EQ(view->verticalScrollBar()->value(), 3);
    EXPECT_EQ(str(view->gridModel()->data(view->gridModel()->index(6, 2)).toString()), "b");
    s.show();
    ASSERT_EQ(datos.size(), 1u);
    EXPECT_EQ(datos[0].first, view->gridModel()->index(2, 1));
    EXPECT_EQ(datos[0].second, view->gridModel()->index(6, 2));
    EXPECT_EQ(view->currentIndex(), view->gridModel()->index(4, 2));
    EXPECT_EQ(g->TopRow(), 4);
    // Shown, each change is told as it comes; the same text again is none.
    datos.clear();
    g->setTextMatrix(2, 0, QStringLiteral("c"));
    g->setTextMatrix(2, 0, QStringLiteral("c"));
    ASSERT_EQ(datos.size(), 1u);
    EXPECT_EQ(datos[0].first, view->gridModel()->index(1, 0));
    // The operator's arrow starts from the store's cell.
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(g->Row(), 6);
    EXPECT_EQ(g->Col(), 2);
  }
  {
    SCOPED_TRACE("updates off");
    Shown s(5, 4);
    std::vector<std::pair<QModelIndex, QModelIndex>> datos;
    cambios(*s.view, datos);
    s.view->setUpdatesEnabled(false);
    s.g->setTextMatrix(2, 3, QStringLiteral("x"));
    s.g->AddItem(QStringLiteral("nueva"));
    s.g->setTextMatrix(1, 1, QStringLiteral("y"));
    s.g->setRow(4);
    EXPECT_TRUE(datos.empty());
    EXPECT_EQ(s.view->currentIndex(), s.view->gridModel()->index(3, 1));
    s.view->setUpdatesEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !datos.empty(); }, 10000));
    ASSERT_EQ(datos.size(), 1u);
    // From the first noted line to the last line (a line came meanwhile).
    EXPECT_EQ(datos[0].first, s.view->gridModel()->index(0, 1));
    EXPECT_EQ(datos[0].second, s.view->gridModel()->index(5, 3));
  }
}

// Lines added one at a time at the end, each scrolled into view as the voucher does: the
// scroll range, the top row and the cell's place are those a whole layout gives.
TEST(FlexGridView, LinesAddedAtTheEndScrollAsAWholeLayoutWould) {
  for (const bool shown : {true, false}) {
    SCOPED_TRACE(shown ? "shown" : "hidden");
    Shown s(3, 4, shown);
    FlexGrid* g = s.g.get();
    FlexGridView* view = s.view;
    QScrollBar* bar = view->verticalScrollBar();
    for (int n = 0; n < 40; ++n) {
      SCOPED_TRACE(n);
      g->AddItem(QStringLiteral("x\ty"));
      g->setRow(g->Rows() - 1);
      if (view->CellTop() + view->CellHeight() > view->Height()) g->setTopRow(g->TopRow() + 1);
      const int max = bar->maximum(), value = bar->value(), top = g->TopRow(), cellTop = view->CellTop();
      // A change of size lays everything out again.
      view->resize(view->width(), view->height() + 1);
      view->resize(view->width(), view->height() - 1);
      view->setTopRow(top);
      EXPECT_EQ(bar->maximum(), max);
      EXPECT_EQ(bar->value(), value);
      EXPECT_EQ(g->TopRow(), top);
      EXPECT_EQ(view->CellTop(), cellTop);
      if (shown) QApplication::processEvents();
    }
    EXPECT_GT(g->TopRow(), 20);
  }
}

TEST(FlexGridView, KeysInTheOldCodesAndSwallowing) {
  Shown s(5, 4);
  s.view->setFocus();
  QStringList log;
  int eatDown = -1, eatPress = -1;
  s.view->KeyDown = [&](int& KeyCode, int Shift) {
    log << QStringLiteral("D%1/%2").arg(KeyCode).arg(Shift);
    if (KeyCode == eatDown) KeyCode = 0;
  };
  s.view->KeyPress = [&](int& KeyAscii) {
    log << QStringLiteral("P%1").arg(KeyAscii);
    if (KeyAscii == eatPress) KeyAscii = 0;
  };
  QTest::keyClick(s.view, Qt::Key_A, Qt::ShiftModifier);
  QTest::keyClick(s.view, Qt::Key_Down);
  EXPECT_EQ(str(log.join(' ')), "D16/1 D65/1 P97 D40/0");  // Shift itself comes down first
  EXPECT_EQ(s.g->Row(), 2);  // the arrow moved the cell
  log.clear();
  eatDown = 40;
  QTest::keyClick(s.view, Qt::Key_Down);
  EXPECT_EQ(s.g->Row(), 2);  // swallowed by KeyDown
  eatDown = 13;
  QTest::keyClick(s.view, Qt::Key_Return);
  EXPECT_EQ(str(log.join(' ')), "D40/0 D13/0");  // no KeyPress after a swallowed KeyDown
  log.clear();
  eatPress = 32;
  QTest::keyClick(s.view, Qt::Key_Space);
  EXPECT_EQ(str(log.join(' ')), "D32/0 P32");
}

// The container behind the grid: counts how often it has to paint.
class Fondo : public QWidget {
 public:
  int pintadas = 0;

 protected:
  void paintEvent(QPaintEvent*) override { ++pintadas; }
};

// A repaint inside the grid must not reach the container: on a voucher form that is the tab
// page and its frame, repainted at every Enter on a long grid.
TEST(FlexGridView, RepaintsInsideTheGridDoNotRepaintTheContainer) {
  const struct {
    const char* caso;
    std::function<void(FlexGrid&, FlexGridView&, QWidget& editor)> accion;
  } casos[] = {
      {"a line added", [](FlexGrid& g, FlexGridView&, QWidget&) { g.setRows(g.Rows() + 1); }},
      {"the editor over a cell hidden", [](FlexGrid&, FlexGridView&, QWidget& e) { e.hide(); }},
      {"the whole control updated", [](FlexGrid&, FlexGridView& v, QWidget&) { v.update(); }},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    auto g = store(40, 4);
    Fondo fondo;
    fondo.resize(600, 300);
    auto* view = new FlexGridView(*g, &fondo);
    view->setGeometry(10, 20, 500, 250);
    auto* editor = new ui::FlexGridEditor(&fondo);
    fondo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fondo));
    QApplication::processEvents();
    const QRect celda = view->visualRect(view->gridModel()->index(2, 1));
    ASSERT_TRUE(celda.isValid());
    editor->setGeometry(QRect(view->viewport()->mapTo(&fondo, celda.topLeft()), celda.size()));
    editor->show();
    editor->raise();
    QApplication::processEvents();
    fondo.pintadas = 0;
    caso.accion(*g, *view, *editor);
    QApplication::processEvents();
    EXPECT_EQ(fondo.pintadas, 0);
  }
}

// Records the model rows it paints.
class FilasPintadas : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  mutable std::set<int> filas;
  void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    filas.insert(i.row());
    QStyledItemDelegate::paint(p, o, i);
  }
};

// What the window shows (its backing store) of one line's strip of the viewport: model row
// `row`, whether or not the model has it.
QImage franjaMostrada(QWidget& window, FlexGridView& view, int row) {
  auto* imagen = dynamic_cast<QImage*>(window.backingStore()->paintDevice());
  if (!imagen) return {};
  const int h = view.rowHeightPixels();
  const int y = view.rowViewportPosition(0) + row * h;
  const QPoint origen = view.viewport()->mapTo(&window, QPoint(0, y));
  return imagen->copy(QRect(origen, QSize(view.viewport()->width(), h - 1)));
}

// Counts the paint events of a widget.
struct PinturasDe : QObject {
  explicit PinturasDe(QWidget* w) { w->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++n;
    return false;
  }
  int n = 0;
};

// Runs the posted events (delayed layouts, update requests) until a few rounds in a row paint
// nothing more: no time passes for it, so a busy machine changes nothing.
void asienta(const PinturasDe& pinturas) {
  for (int quietas = 0, rondas = 0; quietas < 3 && rondas < 1000; ++rondas) {
    const int previas = pinturas.n;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    quietas = pinturas.n == previas ? quietas + 1 : 0;
  }
}

TEST(FlexGridView, LinesAddedOrDroppedAtTheEndRepaintFromThemDown) {
  const struct {
    const char* caso;
    std::function<void(FlexGrid&)> accion;
    std::set<int> pintadas;  // model rows painted
    int lineas;              // model rows after
  } casos[] = {
      {"a line added at the end", [](FlexGrid& g) { g.AddItem(QStringLiteral("nueva\tlinea")); }, {5}, 6},
      {"two lines by the row count", [](FlexGrid& g) { g.setRows(g.Rows() + 2); }, {5, 6}, 7},
      {"the last line dropped", [](FlexGrid& g) { g.setRows(g.Rows() - 1); }, {}, 4},
      {"the last line removed", [](FlexGrid& g) { g.RemoveItem(g.Rows() - 1); }, {}, 4},
      {"added, then dropped before a paint", [](FlexGrid& g) {
         g.setRows(g.Rows() + 1);
         g.setRows(g.Rows() - 2);
       }, {}, 4},
      // Anything else still lays out and repaints every line.
      {"a line inserted in the middle", [](FlexGrid& g) { g.AddItem(QStringLiteral("x"), 2); }, {0, 1, 2, 3, 4, 5}, 6},
      {"a line removed in the middle", [](FlexGrid& g) { g.RemoveItem(2); }, {0, 1, 2, 3}, 4},
      {"a reset (a column added)", [](FlexGrid& g) { g.setCols(g.Cols() + 1); }, {0, 1, 2, 3, 4}, 5},
      {"a line added and a column added", [](FlexGrid& g) {
         g.setRows(g.Rows() + 1);
         g.setCols(g.Cols() + 1);
       }, {0, 1, 2, 3, 4, 5}, 6},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    Shown s(5, 4);
    auto* delegado = new FilasPintadas(s.view);
    s.view->setItemDelegate(delegado);
    // Activation repaints every line: let it pass first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s.window));
    PinturasDe pinturas(s.view->viewport());
    asienta(pinturas);
    const QImage vacia = franjaMostrada(s.window, *s.view, 8);  // below every line
    ASSERT_FALSE(vacia.isNull());
    delegado->filas.clear();
    const int antes = pinturas.n;
    caso.accion(*s.g);
    // The delayed layout, then the paint: waited for as events, however busy the machine is.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pinturas.n > antes; }, 10000));
    asienta(pinturas);
    EXPECT_EQ(s.view->gridModel()->rowCount(), caso.lineas);
    EXPECT_EQ(delegado->filas, caso.pintadas);
    // Every line shows, and the strips of dropped lines show nothing any more.
    for (int r = 0; r < 8; ++r) {
      SCOPED_TRACE(r);
      if (r < caso.lineas) EXPECT_NE(franjaMostrada(s.window, *s.view, r), vacia);
      else EXPECT_EQ(franjaMostrada(s.window, *s.view, r), vacia);
    }
  }
}

// A tab widget with the grid on its first page, inside a laid-out window, as the voucher form
// has its detail grids.
struct EnPestanias {
  EnPestanias() : g(store(5, 4)) {
    rt::setLogicalDpi(96);
    window.resize(600, 400);
    auto* caja = new QVBoxLayout(&window);
    tabs = new Pestanias;
    caja->addWidget(tabs);
    pagina = new QWidget;
    auto* enPagina = new QVBoxLayout(pagina);
    rotulo = new QLabel(QStringLiteral("Artículos"), pagina);
    enPagina->addWidget(rotulo);
    view = new FlexGridView(*g, pagina);
    enPagina->addWidget(view, 1);
    tabs->addTab(pagina, QStringLiteral("Artículos"));
    tabs->addTab(new QWidget, QStringLiteral("Otros"));
    editor = new ui::FlexGridEditor(pagina);
    editor->setGeometry(20, 40, 80, 18);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
  }
  ~EnPestanias() { rt::setLogicalDpi(0); }

  struct Pestanias : QTabWidget {
    int pintadas = 0;
    void paintEvent(QPaintEvent* e) override {
      ++pintadas;
      QTabWidget::paintEvent(e);
    }
  };

  std::unique_ptr<FlexGrid> g;
  QWidget window;
  Pestanias* tabs = nullptr;
  QWidget* pagina = nullptr;
  QLabel* rotulo = nullptr;
  FlexGridView* view = nullptr;
  ui::FlexGridEditor* editor = nullptr;
};

TEST(FlexGridView, AnEditorShownOrHiddenOnTheGridsPageDoesNotRepaintTheTabs) {
  EnPestanias e;
  for (int vez = 0; vez < 3; ++vez) {
    SCOPED_TRACE(vez);
    e.tabs->pintadas = 0;
    e.editor->show();
    QApplication::processEvents();
    e.editor->hide();
    QApplication::processEvents();
    EXPECT_EQ(e.tabs->pintadas, 0);
  }
}

TEST(FlexGridView, TheTabsStillFollowWhatChangesTheirLayout) {
  const struct {
    const char* caso;
    std::function<void(EnPestanias&)> accion;
    std::function<bool(EnPestanias&)> seguida;
  } casos[] = {
      {"a longer tab caption widens its tab",
       [](EnPestanias& e) { e.tabs->setTabText(1, QStringLiteral("Otros conceptos de la factura")); },
       [](EnPestanias& e) { return e.tabs->tabBar()->width() >= e.tabs->tabBar()->sizeHint().width(); }},
      {"a page needing more room grows the tabs in the window",
       [](EnPestanias& e) { e.rotulo->setMinimumHeight(500); },
       [](EnPestanias& e) { return e.tabs->height() > 500; }},
      {"the caption row hidden",
       [](EnPestanias& e) { e.tabs->tabBar()->hide(); },
       [](EnPestanias& e) { return e.tabs->currentWidget()->y() < 5; }},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    EnPestanias e;
    e.editor->show();  // a request that changes nothing comes first
    QApplication::processEvents();
    caso.accion(e);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(caso.seguida(e));
  }
}

TEST(FlexGridEditor, OldMembers) {
  ui::FlexGridEditor e;
  e.setText(QStringLiteral("12345"));
  e.setSelStart(1000);
  EXPECT_EQ(e.SelStart(), 5);
  e.setSelStart(1);
  EXPECT_EQ(e.SelStart(), 1);
  EXPECT_FALSE(e.hasSelectedText());
  e.setMaxLength(0);
  EXPECT_EQ(e.MaxLength(), 0);
  e.setMaxLength(4);
  EXPECT_EQ(e.MaxLength(), 4);
  e.setDataField(QStringLiteral("Cantidad"));
  e.setTag(QStringLiteral("v_ma_articulos"));
  EXPECT_EQ(str(e.DataField()), "Cantidad");
  EXPECT_EQ(str(e.Tag()), "v_ma_articulos");
  EXPECT_TRUE(e.CausesValidation());
  EXPECT_FALSE(e.hasFrame());
  EXPECT_TRUE(e.isHidden());
}

// While UnseenTexts lives the editor keeps its text, cursor and Change events as ever, and
// whatever paints it shows the text it holds: a second editor, given the same texts with no guard,
// paints the same pixels. Afterwards it is as before, input hints included; a box that echoes
// nothing of its own (a password) is left alone.
TEST(FlexGridEditor, UnseenTextsHoldNothingBackFromWhatIsReadOrPainted) {
  QWidget w;
  w.resize(300, 80);
  auto* sin = new ui::FlexGridEditor(&w);
  auto* con = new ui::FlexGridEditor(&w);
  for (ui::FlexGridEditor* e : {sin, con}) e->setGeometry(10, 10, 200, 24);
  con->setInputMethodHints(Qt::ImhDigitsOnly);
  int cambios = 0, pinturas = 0;
  con->Change = [&] { ++cambios; };
  struct CuentaPinturas : QObject {
    int& n;
    explicit CuentaPinturas(int& c) : n(c) {}
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++n;
      return false;
    }
  } cuenta(pinturas);
  con->installEventFilter(&cuenta);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  auto iguales = [&](const char* texto) {
    for (ui::FlexGridEditor* e : {sin, con}) e->setText(QString::fromUtf8(texto));
    sin->hide();  // painted one at a time over the same spot
    const QImage a = con->grab().toImage();
    sin->show();
    con->hide();
    const QImage b = sin->grab().toImage();
    con->show();
    return a == b;
  };
  {
    const ui::FlexGridEditor::UnseenTexts guarda(con);
    const ui::FlexGridEditor::UnseenTexts anidada(con);  // the outer one puts it back
    con->hide();
    con->setText(QStringLiteral("1001"));
    EXPECT_EQ(str(con->text()), "1001");
    EXPECT_EQ(con->cursorPosition(), 4);
    con->setSelection(1, 2);
    EXPECT_EQ(str(con->selectedText()), "00");
    EXPECT_EQ(cambios, 1);
    con->show();
    EXPECT_TRUE(iguales("2,00"));
    EXPECT_EQ(cambios, 2);
    // Open over its cell it repaints a new text by itself.
    QCoreApplication::processEvents();  // the paints the shows asked for
    const int antes = pinturas;
    con->setText(QStringLiteral("1003"));
    QTRY_VERIFY(pinturas > antes);
    EXPECT_TRUE(iguales("ABC"));
    // Hidden and given texts unseen again, it shows the last one when it opens.
    con->hide();
    con->setText(QStringLiteral("7"));
    con->setText(QStringLiteral("12,50"));
    con->show();
    sin->setText(QStringLiteral("12,50"));
    EXPECT_TRUE(iguales("12,50"));
  }
  EXPECT_EQ(con->echoMode(), QLineEdit::Normal);
  EXPECT_EQ(con->inputMethodHints(), Qt::ImhDigitsOnly);
  EXPECT_TRUE(iguales("fin"));

  auto* clave = new ui::FlexGridEditor(&w);
  clave->setEchoMode(QLineEdit::Password);
  {
    const ui::FlexGridEditor::UnseenTexts guarda(clave);
    EXPECT_EQ(clave->echoMode(), QLineEdit::Password);
  }
  EXPECT_EQ(clave->echoMode(), QLineEdit::Password);
  const ui::FlexGridEditor::UnseenTexts ninguno(nullptr);
}

TEST(FlexGridEditor, EscapeAndEnterTypeNothingAndHandlersSeeTheOldCodes) {
  QWidget w;
  auto* e = new ui::FlexGridEditor(&w);
  e->show();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  e->setFocus();
  QStringList log;
  e->KeyDown = [&](int& k, int) { log << QStringLiteral("D%1").arg(k); };
  e->KeyPress = [&](int& a) {
    log << QStringLiteral("P%1").arg(a);
    if (a == ',') a = '.';
  };
  e->setText(QStringLiteral("7"));
  QTest::keyClick(e, Qt::Key_Escape);
  QTest::keyClick(e, Qt::Key_Return);
  QTest::keyClick(e, Qt::Key_Comma);
  EXPECT_EQ(str(e->text()), "7.");
  EXPECT_EQ(str(log.join(' ')), "D27 P27 D13 P13 D188 P44");
}

TEST(FlexGridEditor, ValidateRunsOnlyTowardsACausesValidationControlAndARefusalKeepsTheFocus) {
  QWidget w;
  auto* e = new ui::FlexGridEditor(&w);
  auto* conValidacion = new QLineEdit(&w);
  auto* sinValidacion = new QLineEdit(&w);
  ui::setCausesValidation(sinValidacion, false);
  e->show();
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  int corridas = 0;
  bool rechaza = false;
  e->Validate = [&](bool& Cancel) {
    ++corridas;
    Cancel = rechaza;
  };
  e->setFocus();
  sinValidacion->setFocus();
  EXPECT_EQ(corridas, 0);
  EXPECT_EQ(QApplication::focusWidget(), sinValidacion);

  e->setFocus();
  rechaza = true;
  conValidacion->setFocus();
  EXPECT_EQ(corridas, 1);
  EXPECT_EQ(QApplication::focusWidget(), e);

  rechaza = false;
  conValidacion->setFocus();
  EXPECT_EQ(corridas, 2);
  EXPECT_EQ(QApplication::focusWidget(), conValidacion);
}

}  // namespace
}  // namespace flexgridview_test
