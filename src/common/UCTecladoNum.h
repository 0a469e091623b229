#pragma once
// The on-screen numeric keypad: ten digit keys, the decimal key, "Supr" and "OK", with the
// amount in a text box of its own. Every change of the amount raises ValorTecleado with the
// amount; "OK" normalises the amount (as a currency value) and raises OKPulsado. The first key
// pressed after "OK" (or at the start) begins a new amount. Keys act when the mouse button is
// released on them. The decimal key writes the workstation's decimal symbol, so the amount
// always reads back as typed ("12,5" stays 12,5 on es-AR; a "." would be read as a thousands
// mark there).
//
// Placed on the currency-quotation window and the cash income and expense window; the host
// copies the amount into its active field.

#include <QColor>
#include <QString>
#include <QWidget>

#include <array>

class QLineEdit;
class QPushButton;

namespace common {

class UCTecladoNum : public QWidget {
  Q_OBJECT

 public:
  explicit UCTecladoNum(QWidget* parent = nullptr);

  // Sets the amount text (and so raises ValorTecleado when it changes).
  void setImporte(const QString& importe);
  // Raises ValorTecleado with the current amount.
  void TeclaPulsada();
  // Raises OKPulsado.
  void TeclaOK();
  // Paints the on-screen key of a keyboard key: backspace (8) "Supr", the digit row (48-57)
  // and the keypad (96-105) their digit; other codes nothing.
  void ColorTeclaPresionada(int KeyCode, bool presionada);

  QPushButton* CmbBoton(int index) const { return cmbBoton_.at(static_cast<std::size_t>(index)); }
  QPushButton* CmdBorrar() const { return cmdBorrar_; }
  QPushButton* CmdAceptar() const { return cmdAceptar_; }
  QLineEdit* TxtImporte() const { return txtImporte_; }
  bool Tecleando() const { return typing_; }
  // The colour a key is painted in now.
  static QColor colorDe(const QPushButton* tecla);

 Q_SIGNALS:
  void ValorTecleado(const QString& Valor);
  void OKPulsado();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void pinta(QPushButton* tecla, bool presionada);
  void sueltaTecla(int index);
  void borra();
  void aceptar();

  std::array<QPushButton*, 11> cmbBoton_{};
  QPushButton* cmdBorrar_ = nullptr;
  QPushButton* cmdAceptar_ = nullptr;
  QLineEdit* txtImporte_ = nullptr;
  QColor pressedColour_;
  QColor normalColour_;
  bool typing_ = false;
};

}  // namespace common
