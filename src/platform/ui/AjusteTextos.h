#pragma once
// Windows laid out at a fixed size (their designed twips) grow to what their texts need in the
// font they are shown with, so no caption is cut on a desktop whose font is larger than the one
// the sizes were designed for.

#include <QRect>
#include <QSize>
#include <QStringList>

#include <memory>
#include <span>

class QFont;
class QLabel;
class QPushButton;
class QTreeView;
class QWidget;

namespace ui {

// The window's fixed size: the designed one, or more where its layout needs more for its
// texts; never more than the screen's available area.
void AmpliaATextos(QWidget& ventana, QSize diseno);

// A label placed by geometry (no layout) widened to its text, keeping its left edge; its window
// grows with it when it would overflow.
void AnchoDeTexto(QLabel& etiqueta);

// Every text of the window made to fit, in the font each widget paints with: labels, buttons and
// check boxes placed by geometry grow to their captions keeping their left edge, into the free
// room to their right (never over another box); the columns of its grids grow to their captions
// and to the texts of their cells, and keep doing so as the cells change; a window whose list
// columns then run past the list grows by as much, up to the screen's free width, moving what
// lies right of the list along, and is kept on the screen. Nothing shrinks.
void AjustaTextos(QWidget& ventana);

// What a label, button or check box needs across for its caption in the font it paints with;
// 0 when it has none to fit (word-wrapped or rich labels, pictures, empty captions).
int AnchoParaTexto(const QWidget& w);

// Where a push button's style draws its caption (inside its frame and any padding), which
// clips it there.
QRect ContenidoDeBoton(const QPushButton& b);

// A list's shown columns (those of width 0 stay hidden) as wide as their captions and the texts
// of their rows; nothing shrinks.
void ColumnasATextos(QTreeView& v);

// The same widths taken from a list's texts as its rows are made, before they are in it (the
// first 500 rows, as ColumnasATextos measures): `fila` for each row, `aplica` once.
class AnchosColumnas {
 public:
  explicit AnchosColumnas(QTreeView& v);
  ~AnchosColumnas();
  // A row's texts by column; `fuente` a font of its own for all of them (null: the list's);
  // `conIcono` whether its first column shows an icon.
  void fila(const QStringList& textos, const QFont* fuente, bool conIcono);
  void fila(std::span<const QStringView> textos, const QFont* fuente, bool conIcono);
  // One cell, for a measure walking cells.
  void celda(int columna, QStringView texto, const QFont* fuente, bool conIcono);
  // The width a column starts from (its designed one): `aplica` sets it to the larger of that,
  // its caption and its texts, narrower too, in one resize (0 keeps it hidden).
  void desde(int columna, int ancho);
  void aplica();

 private:
  struct Datos;
  std::unique_ptr<Datos> d;
};

// Room opened in a holder placed by geometry: what starts at or right of x moves right by delta,
// what crosses x widens by as much, and the holder grows, opening the same room in its own
// holder up to the window. The order of everything on a row is kept, so nothing comes to cover
// anything.
void AbreColumna(QWidget& holder, int x, int delta);

// Every window of the program through `AjustaTextos` whenever it is shown: installed once on the
// application, where the program (and each test program) sets up its windows.
void InstalaAjusteTextos();

}  // namespace ui
