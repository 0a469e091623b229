#pragma once
// The "please wait" window shown during long work (start-up, loads, saves): a title, a caption
// and one or two detail lines. Modeless: showing and updating it never waits for the operator;
// each call lets the window repaint before the work goes on. Without a widget application
// (batch runs) it only keeps its texts.

#include <QString>

#include <memory>

class QWidget;

namespace ui {

class WaitWindow {
 public:
  WaitWindow();
  ~WaitWindow();
  WaitWindow(const WaitWindow&) = delete;
  WaitWindow& operator=(const WaitWindow&) = delete;

  // Shows the window (again) with `title`. With `stoppable` it offers "Cancelar"; pressing it
  // raises stopRequested(), which the work reads between steps. A stoppable window blocks
  // input to the other windows while it is shown, so that only its button can be pressed.
  void show(const QString& title, bool stoppable = false);
  // Sets the caption and the detail lines. Harmless when the window is not shown: the texts
  // are kept for the next show.
  void update(const QString& caption, const QString& detail, const QString& detail2 = QString());
  // Closes the window; harmless when it is not shown.
  void close();

  bool isShown() const;
  bool stopRequested() const;
  QString title() const;
  QString caption() const;
  QString detail() const;   // the detail lines joined by "\n"
  QWidget* window() const;  // nullptr while not shown

 private:
  struct Impl;
  std::unique_ptr<Impl> d;
};

}  // namespace ui
