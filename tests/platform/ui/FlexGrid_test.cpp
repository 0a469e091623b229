/*
 * These tests pin down how FlexGrid keeps cell texts, formats, cursor and selection through
 * resizing, and which error number a bad argument raises. They also check what the grid tells its
 * listener, and in what order. Each test builds its own grids and goes through the public
 * interface. Errors are turned into plain numbers, and listener calls into short strings, so one
 * comparison checks a whole sequence. The last tests cover text stamps: a reader keeps the stamps
 * of some rows and later asks how many leading rows still match.
 */
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/FlexGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace flexgrid_test {
using ui::FlexGrid;

namespace {

// Runs f and gives back the number of the RuntimeError it raised, or 0 if it ended normally, so a
// call that should have failed shows up as 0 against 380 or 381. Other exception types are not
// caught and fail the test by themselves.
long errorDe(const std::function<void()>& f) {
  try {
    f();
  } catch (const rt::RuntimeError& e) {
    return e.number();
  }
  return 0;
}

// With one fixed row and one fixed column, the cursor starts at 1,1, the first cell outside both.
TEST(FlexGrid, StartsAsTheOldControl) {
  FlexGrid g;
  EXPECT_EQ(g.Rows(), 2);
  EXPECT_EQ(g.Cols(), 2);
  EXPECT_EQ(g.FixedRows(), 1);
  EXPECT_EQ(g.FixedCols(), 1);
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(g.Col(), 1);
  EXPECT_TRUE(g.TextMatrix(1, 1).isEmpty());
  EXPECT_EQ(g.ColWidth(0), FlexGrid::kDefaultColWidth);
}

TEST(FlexGrid, ResizingKeepsTexts) {
  FlexGrid g(3, 3);
  // The accented letter matters: the text goes in as a narrow literal and is compared with a
  // UTF-16 one, so a wrong decoding would show.
  g.setTextMatrix(0, 0, "Código");
  g.setTextMatrix(2, 2, "x");
  g.setTextMatrix(1, 1, "y");
  g.setRows(10);
  g.setCols(117);
  EXPECT_EQ(g.TextMatrix(0, 0), QStringLiteral("Código"));
  EXPECT_EQ(g.TextMatrix(2, 2), QStringLiteral("x"));
  EXPECT_TRUE(g.TextMatrix(9, 116).isEmpty());
  // Puts the cursor on the last cell, 9,116, so that shrinking to 2 by 2 has to pull it back to
  // index 1 on both axes.
  g.setRow(9);
  g.setCol(116);
  g.setRows(2);
  g.setCols(2);
  EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("y"));
  EXPECT_EQ(g.Row(), 1);  // the cursor follows the shrink
  EXPECT_EQ(g.Col(), 1);
  g.setCols(3);
  EXPECT_TRUE(g.TextMatrix(1, 2).isEmpty());  // dropped cells come back empty
}

TEST(FlexGrid, OutOfRangeAndInvalidValuesRaise) {
  FlexGrid g(3, 4);
  // nombre is printed when a case fails, numero is the error expected. The grid is 3 by 4, so
  // valid rows are 0 to 2 and valid columns 0 to 3.
  struct Case {
    const char* nombre;
    std::function<void()> f;
    long numero;
  };
  // An index outside the grid gives 381, while a value that cannot be accepted gives 380: row 0
  // exists, but it is fixed, so removing it is 380 and not 381. The cases run in order on the same
  // grid, so each one relies on the failed calls before it having left the size at 3 by 4.
  const std::vector<Case> cases = {
      {"read row", [&] { (void)g.TextMatrix(3, 0); }, 381},
      {"read col", [&] { (void)g.TextMatrix(0, 4); }, 381},
      {"negative", [&] { (void)g.TextMatrix(-1, 0); }, 381},
      {"write", [&] { g.setTextMatrix(1, 9, "x"); }, 381},
      {"row", [&] { g.setRow(3); }, 381},
      {"col", [&] { g.setCol(-1); }, 381},
      {"width", [&] { (void)g.ColWidth(4); }, 381},
      {"colour", [&] { g.setCellBackColor(5, 0, 255); }, 381},
      {"add at", [&] { g.AddItem("a", 5); }, 381},
      {"remove at", [&] { g.RemoveItem(3); }, 381},
      {"remove caption", [&] { g.RemoveItem(0); }, 380},
      {"rows below fixed", [&] { g.setRows(0); }, 380},
      {"fixed beyond rows", [&] { g.setFixedRows(4); }, 380},
      {"negative width", [&] { g.setColWidth(1, -2); }, 380},
  };
  for (const Case& c : cases) EXPECT_EQ(errorDe(c.f), c.numero) << c.nombre;
}

TEST(FlexGrid, AddAndRemoveItems) {
  FlexGrid g(2, 3);
  g.setTextMatrix(1, 0, "uno");
  // Tabs split the line into cells from column 0. The grid has three columns, so the fourth piece
  // has no cell, and the check on 3,2 makes sure it does not overwrite "c".
  g.AddItem("dos\tb\tc\textra");
  // Inserting at 1 pushes "uno" to row 2 and "dos" to row 3; the empty line then goes to the end
  // as row 4, which makes five rows.
  g.AddItem("cero", 1);
  g.AddItem("");
  ASSERT_EQ(g.Rows(), 5);
  EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("cero"));
  EXPECT_TRUE(g.TextMatrix(1, 1).isEmpty());
  EXPECT_EQ(g.TextMatrix(2, 0), QStringLiteral("uno"));
  EXPECT_EQ(g.TextMatrix(3, 2), QStringLiteral("c"));
  // Indexes shift after each removal. The first call drops "cero", leaving "uno", "dos" and the
  // empty line in rows 1 to 3; the second drops the empty line, the third "uno", so "dos" ends in
  // row 1.
  g.RemoveItem(1);
  g.RemoveItem(3);
  g.RemoveItem(1);
  ASSERT_EQ(g.Rows(), 2);
  EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("dos"));
  EXPECT_EQ(errorDe([&] { g.RemoveItem(1); }), 30015);  // the last line stays
}

TEST(FlexGrid, WidthsAndColours) {
  FlexGrid g(3, 3);
  g.setColWidth(1, 1500);
  EXPECT_EQ(g.ColWidth(1), 1500);
  EXPECT_EQ(g.ColWidth(2), FlexGrid::kDefaultColWidth);
  // Column -1 stands for all columns, and a width of 0 is a real width, not a request for the
  // default.
  g.setColWidth(-1, 0);
  EXPECT_EQ(g.ColWidth(0), 0);
  EXPECT_EQ(g.ColWidth(2), 0);
  // As a width, -1 brings the default back. It is the one negative width used here without an
  // error; -2 raises 380 in the range test.
  g.setColWidth(2, -1);
  EXPECT_EQ(g.ColWidth(2), FlexGrid::kDefaultColWidth);

  g.setRow(2);
  g.setCol(1);
  // Without an address the setter works on the current cell, 2,1 here, so the two cursor moves
  // above must come first. The form with row and column leaves the cursor out of it.
  g.setCellForeColor(0x0000FF);
  g.setCellBackColor(1, 2, 0x00FFFF);
  EXPECT_EQ(g.cellForeColor(2, 1), 0x0000FF);
  EXPECT_EQ(g.CellForeColor(), 0x0000FF);
  EXPECT_EQ(g.cellBackColor(1, 2), 0x00FFFF);
  EXPECT_EQ(g.cellForeColor(1, 1), FlexGrid::kDefaultColor);
  // colours travel with their row
  g.AddItem("nueva", 1);
  // The line inserted at 1 moves old row 2 to 3 and old row 1 to 2, and the new row 1 has to start
  // with default colours instead of inheriting those of the row it displaced.
  EXPECT_EQ(g.cellForeColor(3, 1), 0x0000FF);
  EXPECT_EQ(g.cellBackColor(2, 2), 0x00FFFF);
  EXPECT_EQ(g.cellBackColor(1, 2), FlexGrid::kDefaultColor);
  // Going from three to five columns must leave each colour at its own row and column, with the
  // added cells at the default.
  g.setCols(5);
  EXPECT_EQ(g.cellForeColor(3, 4), FlexGrid::kDefaultColor);
  EXPECT_EQ(g.cellForeColor(3, 1), 0x0000FF);

  // bold travels with its row too, and new columns start plain
  g.setCellFontBold(2, 1, true);
  EXPECT_TRUE(g.cellFontBold(2, 1));
  EXPECT_FALSE(g.cellFontBold(2, 2));
  g.AddItem("otra", 1);
  EXPECT_TRUE(g.cellFontBold(3, 1));
  EXPECT_FALSE(g.cellFontBold(2, 1));
  g.setCols(6);
  EXPECT_FALSE(g.cellFontBold(3, 5));
  // The forms without an address read and clear the weight of the current cell, which is now 3,1
  // because the insertion moved the bold row down.
  g.setRow(3);
  g.setCol(1);
  EXPECT_TRUE(g.CellFontBold());
  g.setCellFontBold(false);
  EXPECT_FALSE(g.cellFontBold(3, 1));
}

// Clear empties the fixed row as well, so the caption goes too, while the row count and column
// widths stay.
TEST(FlexGrid, ClearEmptiesTextsOnly) {
  FlexGrid g(3, 2);
  g.setTextMatrix(0, 1, "Total");
  g.setTextMatrix(2, 1, "5");
  g.setColWidth(1, 700);
  g.Clear();
  EXPECT_EQ(g.Rows(), 3);
  EXPECT_TRUE(g.TextMatrix(0, 1).isEmpty());
  EXPECT_TRUE(g.TextMatrix(2, 1).isEmpty());
  EXPECT_EQ(g.ColWidth(1), 700);
}

// Writes each call down as one string: "cell r,c" for a cell, "cells r0,c0-r1,c1" for a block with
// both corners included, and "ins" or "del" with the first row and the count. It does not override
// leavingCell or enteredCell, so cursor moves leave no entry in eventos.
class Registro : public ui::FlexGridListener {
 public:
  void cellChanged(int r, int c) override { eventos.push_back("cell " + std::to_string(r) + "," + std::to_string(c)); }
  void cellsChanged(int r0, int c0, int r1, int c1) override {
    eventos.push_back("cells " + std::to_string(r0) + "," + std::to_string(c0) + "-" + std::to_string(r1) + "," +
                      std::to_string(c1));
  }
  void rowsInserted(int f, int n) override { eventos.push_back("ins " + std::to_string(f) + "+" + std::to_string(n)); }
  void rowsRemoved(int f, int n) override { eventos.push_back("del " + std::to_string(f) + "+" + std::to_string(n)); }
  void layoutChanged() override { eventos.push_back("layout"); }
  void refreshed() override { eventos.push_back("refresh"); }
  std::vector<std::string> eventos;
};

TEST(FlexGrid, ListenerSeesEveryChange) {
  FlexGrid g(2, 2);
  Registro r;
  g.setListener(&r);
  g.setTextMatrix(1, 1, "a");
  // setText writes to the current cell, still 1,1, which is why "cell 1,1" is expected twice.
  g.setText("b");
  g.setRows(4);
  g.AddItem("x", 1);
  // After the insertion at 1 the old row 1 sits in row 2, so this removes it and leaves "x" in
  // 1,0. The later write of "x" to that cell depends on this.
  g.RemoveItem(2);
  g.setRows(2);
  g.setCols(3);
  g.setColWidth(0, 100);
  g.setCellBackColor(1, 0, 5);
  // The same text, colour, weight or alignment again shows nothing new.
  g.setTextMatrix(1, 0, "x");
  g.setCellBackColor(1, 0, 5);
  g.setCellForeColor(1, 0, FlexGrid::kDefaultColor);
  g.setCellFontBold(1, 0, false);
  // The first call changes the alignment from general and gives the second "cell 1,0"; the repeat
  // adds nothing.
  g.setCellAlignment(1, 0, FlexGrid::flexAlignLeftCenter);
  g.setCellAlignment(1, 0, FlexGrid::flexAlignLeftCenter);
  g.Clear();
  const std::vector<std::string> esperado = {"cell 1,1", "cell 1,1", "ins 2+2", "ins 1+1", "del 2+1", "del 2+2",
                                             "layout", "layout", "cell 1,0", "cell 1,0", "layout"};
  EXPECT_EQ(r.eventos, esperado);
}

// While a cell is left by setRow or setCol the grid says that entering another cell follows;
// never while entering, nor for a cursor that stays, nor once a move made while leaving is over
// (the outer entering still follows).
TEST(FlexGrid, SaysWhileLeavingThatAnEnteringFollows) {
  // Notes each leaving as L and each entering as E, then row, column, and + or - for what
  // SaleHaciaOtraCelda says at that moment. With anidado set, leavingCell moves the cursor itself,
  // so one move runs inside another.
  struct Mueve : ui::FlexGridListener {
    FlexGrid* g = nullptr;
    std::vector<std::string> eventos;
    bool anidado = false;
    void leavingCell() override {
      eventos.push_back("L" + std::to_string(g->Row()) + std::to_string(g->Col()) + (g->SaleHaciaOtraCelda() ? "+" : "-"));
      if (!anidado) return;
      // Cleared before the nested move because setCol calls leavingCell again; with the flag still
      // set the calls would not end.
      anidado = false;
      g->setCol(g->Col() == 0 ? 1 : 0);
      eventos.push_back(g->SaleHaciaOtraCelda() ? "tras+" : "tras-");
    }
    void enteredCell() override {
      eventos.push_back("E" + std::to_string(g->Row()) + std::to_string(g->Col()) + (g->SaleHaciaOtraCelda() ? "+" : "-"));
    }
    void cellChanged(int, int) override {}
    void rowsInserted(int, int) override {}
    void rowsRemoved(int, int) override {}
    void layoutChanged() override {}
  };
  FlexGrid g(3, 2);
  Mueve m;
  // The callbacks read the grid through this pointer, so it is set before any move can fire them.
  m.g = &g;
  g.setListener(&m);
  EXPECT_FALSE(g.SaleHaciaOtraCelda());
  g.setRow(2);
  g.setRow(2);  // stays: no events
  g.setCol(0);
  m.anidado = true;
  // From 2,0 the outer move notes L20+. The nested setCol(1) then leaves and enters by itself,
  // giving L20+ and E21-. Back in the outer leaving the answer is + again, noted as tras+, and the
  // outer move ends in E11-, keeping the column chosen by the nested one.
  g.setRow(1);
  EXPECT_FALSE(g.SaleHaciaOtraCelda());
  const std::vector<std::string> esperado = {"L11+", "E21-", "L21+", "E20-", "L20+", "L20+", "E21-", "tras+", "E11-"};
  EXPECT_EQ(m.eventos, esperado);
}

// A bulk write is told once, as the block it touched, when the outermost one ends; rows gone
// meanwhile are left out of the block, and a block of one cell is told as that cell.
TEST(FlexGrid, BulkWriteIsToldOnceAsItsBlock) {
  FlexGrid g(6, 4);
  Registro r;
  g.setListener(&r);
  {
    FlexGrid::BulkWrite lote(g);
    g.setTextMatrix(2, 3, "a");
    {
      FlexGrid::BulkWrite dentro(g);
      g.setTextMatrix(4, 1, "b");
    }
    // The inner block has ended but the outer one is still open, so nothing may have been told
    // yet.
    EXPECT_TRUE(r.eventos.empty());
    g.setTextMatrix(3, 2, "c");
    // Only the telling waits; the text itself can be read at once. The writes at 2,3, 4,1 and 3,2
    // span rows 2 to 4 and columns 1 to 3, hence "cells 2,1-4,3".
    EXPECT_EQ(g.TextMatrix(4, 1), "b");
  }
  {
    FlexGrid::BulkWrite lote(g);
    g.setTextMatrix(1, 1, "d");
  }
  {
    FlexGrid::BulkWrite lote(g);
    g.setTextMatrix(2, 1, "e");
    g.setTextMatrix(5, 2, "f");
    // The removal is told straight away as "del 4+2", before the block. The writes spanned rows 2
    // to 5, and with rows 4 and 5 gone the block is told as rows 2 to 3.
    g.setRows(4);
  }
  {
    FlexGrid::BulkWrite lote(g);
    g.setTextMatrix(3, 1, "g");
    // The only written row is dropped, so "del 2+2" is told and no block follows. A bulk write
    // without writes, as in the next block, tells nothing either.
    g.setRows(2);
  }
  { FlexGrid::BulkWrite vacio(g); }
  const std::vector<std::string> esperado = {"cells 2,1-4,3", "cell 1,1", "del 4+2", "cells 2,1-3,2", "del 2+2"};
  EXPECT_EQ(r.eventos, esperado);
}

TEST(FlexGrid, AlignmentGoesToTheCellOrTheSelectionByFillStyle) {
  FlexGrid g(4, 4);
  EXPECT_EQ(g.CellAlignment(), FlexGrid::flexAlignGeneral);
  g.setColAlignment(2, FlexGrid::flexAlignRightCenter);
  EXPECT_EQ(g.cellAlignment(3, 2), FlexGrid::flexAlignRightCenter);  // unset cells read the column's

  g.setRow(1);
  g.setCol(1);
  // The selection runs from the cursor to RowSel and ColSel, here from 1,1 to 2,3.
  g.setRowSel(2);
  g.setColSel(3);
  g.setCellAlignment(FlexGrid::flexAlignCenterTop);  // single: only the current cell
  EXPECT_EQ(g.cellAlignment(1, 1), FlexGrid::flexAlignCenterTop);
  EXPECT_EQ(g.cellAlignment(2, 3), FlexGrid::flexAlignGeneral);

  // With the repeat style, the setter without an address fills the whole selection, column 2
  // included, where the cells' own alignment now wins over the column's. The style goes back to
  // single right after so that later calls touch one cell.
  g.setFillStyle(FlexGrid::flexFillRepeat);
  g.setCellAlignment(FlexGrid::flexAlignLeftTop);
  g.setFillStyle(FlexGrid::flexFillSingle);
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(g.cellAlignment(r, c), FlexGrid::flexAlignLeftTop) << r << "," << c;
  EXPECT_EQ(g.cellAlignment(3, 2), FlexGrid::flexAlignRightCenter);  // outside the selection
  EXPECT_EQ(g.cellAlignment(0, 1), FlexGrid::flexAlignGeneral);

  // Each cursor setter collapses only its own axis: setCol brings ColSel to 0 while RowSel stays
  // at 2 until setRow moves it.
  g.setCol(0);  // moving the cursor collapses the selection
  EXPECT_EQ(g.ColSel(), 0);
  EXPECT_EQ(g.RowSel(), 2);
  g.setRow(3);
  EXPECT_EQ(g.RowSel(), 3);

  EXPECT_EQ(errorDe([&] { g.setFillStyle(2); }), 380);
  EXPECT_EQ(errorDe([&] { g.setCellAlignment(10); }), 380);
  EXPECT_EQ(errorDe([&] { g.setColAlignment(4, 1); }), 381);
  EXPECT_EQ(errorDe([&] { g.setRowSel(4); }), 381);
  EXPECT_EQ(errorDe([&] { g.setFontSize(0); }), 380);
}

TEST(FlexGrid, ShrinkingKeepsTheSelectionInside) {
  FlexGrid g(6, 6);
  g.setRowSel(5);
  g.setColSel(5);
  // Both selection ends sit on the last index, so each shrink must bring its end back to the new
  // last row or column, 2 and 1.
  g.setRows(3);
  g.setCols(2);
  EXPECT_EQ(g.RowSel(), 2);
  EXPECT_EQ(g.ColSel(), 1);
  g.setCols(5);
  EXPECT_EQ(g.cellAlignment(1, 4), FlexGrid::flexAlignGeneral);
}

TEST(FlexGrid, FontGridColoursAndRefreshReachTheListener) {
  FlexGrid g(2, 2);
  EXPECT_EQ(g.GridColor(), FlexGrid::kDefaultGridColor);
  EXPECT_EQ(g.GridColorFixed(), FlexGrid::kDefaultGridColorFixed);
  Registro r;
  g.setListener(&r);
  // Each of the five font and grid colour setters gives one "layout", since they affect the whole
  // grid; a cell's alignment is told as that cell.
  g.setFontSize(10);
  g.setFontName("Liberation Sans");
  g.setFontBold(true);
  g.setGridColor(0xFF);
  g.setGridColorFixed(0xFF00);
  g.setCellAlignment(1, 0, FlexGrid::flexAlignLeftCenter);
  g.Refresh();
  EXPECT_EQ(g.FontSize(), 10);
  EXPECT_EQ(g.FontName(), QStringLiteral("Liberation Sans"));
  EXPECT_TRUE(g.FontBold());
  EXPECT_EQ(g.GridColor(), 0xFF);
  EXPECT_EQ(g.GridColorFixed(), 0xFF00);
  const std::vector<std::string> esperado = {"layout", "layout", "layout", "layout", "layout", "cell 1,0", "refresh"};
  EXPECT_EQ(r.eventos, esperado);
}


TEST(FlexGrid, TextStampChangesWithTheRowsTextsOnly) {
  const struct {
    const char* caso;
    std::function<void(FlexGrid&)> accion;
    // Its length is also the number of rows checked, so cases that drop a row list three values.
    std::vector<bool> cambian;  // rows 0..3 of the grid before
    // True unless a case says otherwise; only the two cases that touch no text or row turn it off.
    bool cambiaLaGrilla = true;  // TextsStamp
  } casos[] = {
      {"a cell written", [](FlexGrid& g) { g.setTextMatrix(2, 1, "x"); }, {false, false, true, false}},
      {"the same text written again", [](FlexGrid& g) { g.setTextMatrix(2, 1, g.TextMatrix(2, 1)); },
       {false, false, true, false}},
      {"the current cell's text", [](FlexGrid& g) {
         g.setRow(3);
         g.setText("y");
       }, {false, false, false, true}},
      {"colours and alignment", [](FlexGrid& g) {
         g.setCellBackColor(1, 1, 255);
         g.setCellForeColor(1, 1, 255);
         g.setCellAlignment(1, 1, FlexGrid::flexAlignRightCenter);
         g.setColWidth(1, 0);
       }, {false, false, false, false}, false},
      {"the current cell and the top row moved", [](FlexGrid& g) {
         g.setRow(3);
         g.setCol(2);
         g.setTopRow(2);
       }, {false, false, false, false}, false},
      {"a line added and one removed", [](FlexGrid& g) {
         // The added line is removed again, so rows 0 to 3 hold the same lines and keep their
         // stamps, although the grid's own stamp changes.
         g.AddItem("a\tb", 1);
         g.RemoveItem(1);
         g.setRows(g.Rows() + 2);
       }, {false, false, false, false}},
      {"a line removed", [](FlexGrid& g) { g.RemoveItem(3); }, {false, false, false}},
      {"rows dropped", [](FlexGrid& g) { g.setRows(3); }, {false, false, false}},
      {"everything cleared", [](FlexGrid& g) { g.Clear(); }, {true, true, true, true}},
      {"a column added", [](FlexGrid& g) { g.setCols(g.Cols() + 1); }, {true, true, true, true}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    FlexGrid g(4, 3);
    for (int r = 0; r < 4; ++r) g.setTextMatrix(r, 0, QString::number(r));
    std::vector<uint64_t> antes;
    for (int r = 0; r < 4; ++r) antes.push_back(g.TextStamp(r));
    const uint64_t grilla = g.TextsStamp();
    caso.accion(g);
    EXPECT_NE(g.TextsStamp(), 0u);
    EXPECT_EQ(g.TextsStamp() != grilla, caso.cambiaLaGrilla);
    for (int r = 0; r < static_cast<int>(caso.cambian.size()); ++r) {
      SCOPED_TRACE(r);
      EXPECT_NE(g.TextStamp(r), 0u);
      // Writing the same text again still gives the row a new stamp, so a different stamp does not
      // prove a different text.
      EXPECT_EQ(g.TextStamp(r) != antes[static_cast<size_t>(r)], caso.cambian[static_cast<size_t>(r)]);
    }
  }
}

TEST(FlexGrid, TextStampsOfNewRowsAndOtherGridsNeverRepeat) {
  FlexGrid a(3, 2), b(3, 2);
  a.AddItem("x");
  a.setRows(a.Rows() + 1);
  std::vector<uint64_t> vistos;
  for (const FlexGrid* g : {&a, &b})
    for (int r = 0; r < g->Rows(); ++r) vistos.push_back(g->TextStamp(r));
  // Sorting puts equal stamps side by side, so finding no adjacent pair proves that all eight,
  // five from a and three from b, differ.
  std::sort(vistos.begin(), vistos.end());
  EXPECT_EQ(std::adjacent_find(vistos.begin(), vistos.end()), vistos.end());
  // A copy has the same texts, so the same stamps, until one of them changes.
  FlexGrid c = a;
  EXPECT_EQ(c.TextStamp(3), a.TextStamp(3));
  EXPECT_EQ(c.TextsStamp(), a.TextsStamp());
  c.setTextMatrix(3, 0, "otro");
  EXPECT_NE(c.TextStamp(3), a.TextStamp(3));
  EXPECT_NE(c.TextsStamp(), a.TextsStamp());
  EXPECT_NE(a.TextsStamp(), b.TextsStamp());
  EXPECT_THROW(a.TextStamp(a.Rows()), rt::RuntimeError);
}

// What a reader kept of rows 1 on, laid over the rows again: the count of leading rows still as
// they were.
TEST(FlexGrid, SameStampsCountsTheLeadingRowsStillAsKept) {
  const struct {
    const char* caso;
    std::function<void(FlexGrid&)> accion;
    size_t iguales;  // of the five rows 1..5 kept
  } casos[] = {
      {"nothing changed", [](FlexGrid&) {}, 5},
      {"the fourth row written", [](FlexGrid& g) { g.setTextMatrix(4, 1, "x"); }, 3},
      {"a row put in before the second", [](FlexGrid& g) { g.AddItem("a", 2); }, 1},
      {"the first row removed", [](FlexGrid& g) { g.RemoveItem(1); }, 0},
      {"a row added at the end", [](FlexGrid& g) { g.AddItem("a"); }, 5},
      {"the last two rows dropped", [](FlexGrid& g) { g.setRows(4); }, 3},
      {"everything cleared", [](FlexGrid& g) { g.Clear(); }, 0},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    FlexGrid g(6, 3);
    g.setTextMatrix(5, 0, "antes");  // a change the reading already saw
    std::vector<uint64_t> guardados;
    for (int r = 1; r < 6; ++r) guardados.push_back(g.TextStamp(r));
    // Taken after the stamps and before the action, so that the changes since this reading are
    // exactly the ones that can make the kept stamps stale.
    const FlexGrid::Reading leida = g.ReadingNow();
    caso.accion(g);
    // Counting stops at the first row that differs: with row 4 written, kept rows 1 to 3 match and
    // the answer is 3, although row 5 is unchanged too.
    EXPECT_EQ(g.SameStamps(guardados, 1), caso.iguales);
    // From the grid's last changes, and by the walk once they are more than it remembers.
    EXPECT_EQ(g.SameStampsSince(guardados, 1, leida), caso.iguales);
    for (int i = 0; i < 40; ++i) g.setTextMatrix(g.Rows() - 1 - i % 2, 2, QString::number(i));
    // The writes above alternate between the last two rows, so rows 1 to Rows() - 3 are untouched
    // by them. With six rows they hit 5 and 4, leaving three; with the seven rows after an append,
    // four. The smallest grid here has four rows, so the result stays positive.
    const size_t ultima = static_cast<size_t>(g.Rows() - 3);
    EXPECT_EQ(g.SameStampsSince(guardados, 1, leida), std::min(caso.iguales, ultima));
  }
  {
    // A reading of another grid, or one taken before a copy, proves nothing: the stamps are walked.
    FlexGrid a(6, 3);
    std::vector<uint64_t> guardados;
    for (int r = 1; r < 6; ++r) guardados.push_back(a.TextStamp(r));
    const FlexGrid::Reading leida = a.ReadingNow();
    FlexGrid b = a;
    b.setTextMatrix(2, 0, "x");
    EXPECT_EQ(b.SameStampsSince(guardados, 1, leida), 1u);
    FlexGrid otra(6, 3);
    EXPECT_EQ(otra.SameStampsSince(guardados, 1, leida), 0u);
    EXPECT_EQ(a.SameStampsSince(guardados, 1, FlexGrid::Reading{}), 5u);
  }
  FlexGrid g(6, 3);
  std::vector<uint64_t> filas;
  for (int r = 0; r < 6; ++r) filas.push_back(g.TextStamp(r));
  EXPECT_EQ(g.SameStamps(filas, 0), 6u);
  // The stamps and the start row must be shifted together: the span begins with the stamp of row 2
  // and is laid from row 2, which leaves four rows to match.
  EXPECT_EQ(g.SameStamps(std::span<const uint64_t>(filas).subspan(2), 2), 4u);
  EXPECT_EQ(g.SameStamps(filas, 6), 0u) << "no rows from there";
  EXPECT_EQ(g.SameStamps({}, 1), 0u);
}

}  // namespace
}  // namespace flexgrid_test
