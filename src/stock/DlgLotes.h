#pragma once
// The window the two lot dialogs share: the article label, the grid MSFlexGrid1 shown through a
// FlexGridView with its floating editor TxtEdit, the toolbar Toolbar1 (fill, blank and, where
// the form has it, the proposal), and the Accept and Cancel buttons (Escape presses Cancel).
// A key typed on the grid opens the editor over the current cell; Enter, Up and Down validate it
// and move; the editor's text reaches the cell only through the cell's validation, also when
// the operator leaves the cell with the mouse.

#include "stock/GrillaLotes.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QToolBar;

namespace ui {
class FlexGridEditor;
class FlexGridView;
}  // namespace ui

namespace stock {

class DlgLotes : public QDialog, public GrillaLotes {
 public:
  DlgLotes(int ColCantidad, int ColDisponible, int ColCopia, const QString& TextoAceptar, QWidget* parent);

  QLabel* LblArticulo = nullptr;
  ui::FlexGridView* VistaMSFlexGrid1 = nullptr;
  ui::FlexGridEditor* TxtEdit = nullptr;
  QToolBar* Toolbar1 = nullptr;
  QPushButton* CmdAceptar = nullptr;
  QPushButton* CmdCancelar = nullptr;

  // The key typed on the grid: opens the editor over the current cell (when it may be edited).
  void MSFlexGrid1_KeyPress(int KeyAscii);
  // The editor's text into the current cell, through the cell's validation; false when refused:
  // the cell keeps its text, and the editor stays open when `QuedaAbierto` (a key asked).
  bool CierraEditor(bool QuedaAbierto);
  void cmdCancelar_Click();

 protected:
  virtual void Aceptar() = 0;
  // Enter on the last data row of the form that then goes to its Accept button.
  void EnfocaAceptar();
  // The article's description in the label, each word with its first letter in capitals.
  void MuestraArticulo(const QString& Descripcion);
  // A text as an SQL literal of the open database.
  static QString Literal(const QString& Valor);
  void showEvent(QShowEvent* event) override;

 private:
  void txtEdit_KeyDown(int& KeyCode);
};

}  // namespace stock
