#pragma once
// What the type-ahead code search (common::BuscaCodigoTabla) asks of a form's code-search box:
// the box drops open over a text box bound to a code table, searches the table for what was
// typed and lists the candidates. The popup widget implements it; tests use a recording fake.
// Positions and sizes are twips, in the coordinates of the form that holds the box. A QWidget
// that implements it overrides QWidget::setVisible and this one with the same member.

#include <QString>

class QWidget;

namespace ui {

class BusquedaCodigoControl {
 public:
  virtual ~BusquedaCodigoControl() = default;

  // Whether the box offers a search for `tabla` (a text box's tag).
  virtual bool BusquedaDisponible(const QString& tabla) = 0;
  virtual bool Visible() const = 0;
  virtual void setVisible(bool visible) = 0;
  virtual void Move(int left, int top) = 0;
  virtual void setWidth(int width) = 0;
  virtual void setHeight(int height) = 0;
  virtual void SetFocus() = 0;
  // The table searched; kept once set, until the box forgets it.
  virtual QString Tabla() const = 0;
  virtual void setTabla(const QString& tabla) = 0;
  // The text to search for.
  virtual void setBuscar(const QString& texto) = 0;
  // Runs the search of Buscar in Tabla and lists the candidates.
  virtual void Busqueda() = 0;
  // The code the box held before the search; written back into the text box.
  virtual QString CodigoAnt() const = 0;
  // Places the box by the text box it serves, as laid out on screen, inside its own parent;
  // false: the box keeps the position Move gave it.
  virtual bool ColocaJuntoA(QWidget& campo) {
    (void)campo;
    return false;
  }
  // The last search listed nothing: the box is not left open to take the keys.
  virtual bool SinCandidatos() const { return false; }
};

}  // namespace ui
