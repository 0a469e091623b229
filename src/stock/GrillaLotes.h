#pragma once
// The grid editing the two lot dialogs share, over the widget-free grid store so that loading
// and the hidden acceptance run without a window: which cells a key opens and how, the
// validation frame of a cell, the moves after Enter, Up and Down, the copy-down of the first
// row's code, the toolbar's fill, blank and proposal, the sum of the quantity column, the greedy
// distribution of the requested quantity, the column auto-width and the quantity check on
// acceptance. Each dialog describes its differences by overriding the protected members.
//
// Cells hold numbers in the regional format and are read back with the same conversion, so
// that "2,5" reads 2.5 wherever a quantity or an availability is compared or summed.

#include "platform/ui/FlexGrid.h"

#include <QString>

class QFontMetrics;

namespace stock {

class GrillaLotes {
 public:
  // The quantity, availability and copy-down columns.
  GrillaLotes(int ColCantidad, int ColDisponible, int ColCopia);
  virtual ~GrillaLotes() = default;

  ui::FlexGrid MSFlexGrid1;
  const int ColCantidad;
  const int ColDisponible;
  const int ColCopia;

  // The editor's binding for a column: "Cantidad" and no length limit for a quantity cell,
  // else no field and 25 characters.
  struct Propiedades {
    QString DataField;
    int MaxLength = 25;
  };
  Propiedades Text_Propiedades(int Columna) const;
  // The editor's text and caret position for a key typed on the current cell (a control key,
  // Enter and space keep the cell's text with the caret at its end; any other key replaces it);
  // false when the current column cannot be edited.
  bool MsflexGridEdt(int KeyAscii, QString& Texto, int& SelStart) const;
  // The validation frame of the editor's text for the current cell: false, after the rule's
  // message ("Aviso al Operador", critical), when the text is refused. A code on row 1 is written
  // into the cell and copied down.
  bool CampoValida(const QString& Texto, const QString& DataField);
  bool Error() const { return error_; }
  // The move after a validated Enter, Up or Down.
  void EditKeyCode(int KeyCode);
  // Every empty cell of the copy-down column takes row 1's code.
  void CompletaTodoIgual();
  // 1 fills the rows below the current one with the current cell's text, 2 blanks them, 3 (when
  // the form has it) proposes the quantities again.
  void Toolbar1_ButtonClick(int Boton);
  // The quantity column summed over the data rows, leaving out row MenosCual (-1: none).
  double SumaFilas(int MenosCual) const;
  bool ValidaCantidadCantidadPedida() const;
  // The requested quantity over the rows in order, each up to its availability; a single row
  // takes it all.
  void ProponeCantidades();
  // Each column as wide as its longest text in capital X's of the font; empty columns keep
  // their width.
  void AjustaAnchoColumnas(const QFontMetrics& Fuente);
  // The check of the quantity total on acceptance: true when the results may be written (the
  // requested quantity perhaps adjusted to the sum with the operator's consent).
  bool VerificaCantidadPedida();

  // A cell read as a number with the regional conversion (empty or not a number: 0), and a
  // number written in it.
  double Numero(int Fila, int Columna) const;
  void PonNumero(int Fila, int Columna, double Valor);
  int UltimaFila() const { return MSFlexGrid1.Rows() - 1; }

 protected:
  virtual double& CantidadPedida() = 0;
  virtual bool MostrarDialogo() const = 0;
  virtual bool ColumnaEditable(int Columna) const = 0;
  virtual bool ColumnaCantidad(int Columna) const = 0;
  // The form's refusal of a quantity typed into the current row, or an empty text.
  virtual QString ReglaCantidad(const QString& Texto) const = 0;
  // Enter on the current cell.
  virtual void MueveEnter() = 0;
  virtual bool BotonesEnColumna(int Columna) const = 0;
  virtual QString ValorBlanco() const = 0;
  virtual bool TieneProponer() const = 0;
  // The shortage message of a dialog that is not shown.
  virtual QString MensajeFaltante() const = 0;

 private:
  bool error_ = false;
};

// A "|" list of quantities with "." as the decimal point, as the stock posting reads it.
QString NumeroParaLista(double Valor);

}  // namespace stock
