#pragma once
// "Detalle de producto sexo/talle/color": a quantity typed for a model article spread over its
// variants (codes "model|..."), listed with their sex or side letter, size, colour and stock in
// the voucher's warehouse. The opener sets pArticulo, DepositoBuscado and pCantOriginal, calls
// Form_Load (the list), shows it modally and reads pAceptar, pCantCero and the grid's
// "Cantidad" column after it hides itself. Quantities are typed in the floating editor over
// column 6; a text still in the editor when accepting is not counted. Writes nothing.

#include "platform/ui/FlexGrid.h"

#include <QDialog>
#include <QSet>
#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;

namespace ui {
class FlexGridEditor;
class FlexGridView;
}  // namespace ui

namespace articles {

class FrmSexoTalleColor : public QDialog {
 public:
  // Grid columns.
  static constexpr int kColArticulo = 1;
  static constexpr int kColDescripcion = 2;
  static constexpr int kColSexo = 3;
  static constexpr int kColTalle = 4;
  static constexpr int kColColor = 5;
  static constexpr int kColCantidad = 6;
  static constexpr int kColStock = 7;
  static constexpr int kColumnas = 8;
  static constexpr int64_t kRojo = 255;

  explicit FrmSexoTalleColor(QWidget* parent = nullptr);
  ~FrmSexoTalleColor() override;

  QString pArticulo;        // the model, as typed on the line
  QString DepositoBuscado;  // the voucher's warehouse, for the stock column
  double pCantOriginal = 0;
  bool pAceptar = false;
  bool pCantCero = false;   // accepted with a total of 0 against a quantity that was not

  ui::FlexGrid MSFlexGrid1;
  ui::FlexGridView* VistaMSFlexGrid1 = nullptr;
  ui::FlexGridEditor* txtEdit = nullptr;
  QLabel* lbldetalle = nullptr;
  QPushButton* CmdAceptar = nullptr;
  QPushButton* CmdCancelar = nullptr;

  // The list, built once: InicializaGrid, cargarArticulos, the wait window closed.
  void Form_Load();
  void generar();
  void InicializaGrid();
  void cargarArticulos();
  double obtnerStock(const QString& Codigo);
  // Opens the editor over the current cell of column 6 (a key typed in the grid; a double-click
  // is a Space that only opens on a row with a code that is not suspended).
  void MsflexGridEdt(int KeyAscii, bool DobleClick = false);
  // Enter, Up and Down in the editor: the text into the cell, the cell cursor moved.
  void EditKeyCode(int KeyCode, int Shift);
  void CmdAceptar_Click();
  void CmdCancelar_Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void conectaGrilla();
  void PonEditorEnCelda();
  void sigueCursor();
  bool activado_ = false;
};

// The variants of a model that make the line ask for the distribution: codes of V_MA_ARTICULOS
// that start, leading blanks aside, with the trimmed model code and "|", and that have a size.
// The code enters as a value with its LIKE wildcards escaped, so that "A_1" never lists
// "AB1|...".
QString SentenciaVariantes(const QString& IdArticulo);
// The codes of every article with a size, leading blanks aside.
QString SentenciaCodigosConTalle();
// The models those codes are variants of: each code's part before each of its "|", case
// folded. A code not among them has no variant (SentenciaVariantes would list none).
QSet<QString> ModelosConVariantes(const QStringList& CodigosConTalle);
// The pattern literal both statements use: the escaped trimmed code, "|%", and its ESCAPE.
QString PatronVariantes(const QString& IdArticulo);

}  // namespace articles
