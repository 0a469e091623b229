#pragma once
// A label painted in colours of its own. A skin's style sheet ("QWidget { background-color: ...;
// color: ... }") is matched by every label under it and wins over the palette at each paint, so a
// label the program colours through its palette shows the skin's grey letters on its own black.
// This one paints its background and its plain text in the colours set here, whatever sheet is
// above it; they are copied into its palette too, for whoever reads them there. A change of
// colour repaints it without a new style sheet.

#include <QColor>
#include <QLabel>

namespace ui {

class EtiquetaColor : public QLabel {
 public:
  using QLabel::QLabel;

  void setColores(const QColor& fondo, const QColor& letras);
  void setLetras(const QColor& letras);
  QColor fondo() const { return fondo_; }
  QColor letras() const { return letras_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QColor fondo_, letras_;  // invalid until set: a plain label's painting
};

}  // namespace ui
