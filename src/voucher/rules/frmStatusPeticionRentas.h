#pragma once
// The wait window of the agency's rate query: what is being asked, whether the electronic-invoice
// settings point to the test environment, and dots that change every half second.
// The program keeps one window (instancia()): Load and Unload show and hide it and keep its dot
// count; the close button discards it, so the next use starts from no dots.

#include <QDialog>
#include <QString>
#include <QTimer>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace voucher {

class frmStatusPeticionRentas : public QDialog {
  Q_OBJECT
 public:
  explicit frmStatusPeticionRentas(QWidget* parent = nullptr);

  // The program's window, made on first use; whether it exists; discards it with its state.
  static frmStatusPeticionRentas& instancia();
  static bool existe();
  static void descarta();

  // Sets the message label, loading the window first when it is not loaded.
  void PonMensaje(const QString& texto);
  // Form_Load: WSFE_URL read again, the mode shown, the dots emptied, the timer started.
  void Load();
  // Hidden and the timer stopped; the dot count is kept.
  void Unload();
  bool Cargado() const { return cargado_; }
  // Shown without blocking, centred on the screen.
  void Muestra();

  // The log box: the message and a line break appended, scrolled to its end.
  void agregaMensaje(const QString& Mensaje);
  void Timer1_Timer();
  void cmdCerrar_Click();

  QLabel* Image1 = nullptr;
  QLabel* lblProgress = nullptr;
  QPlainTextEdit* txtDisplay = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* lblMensaje = nullptr;
  QPushButton* cmdCerrar = nullptr;
  QLabel* LblModo = nullptr;
  QTimer Timer1;
  int PuntosProgreso = 0;

 private:
  void pintaFondo(const QColor& color);
  bool cargado_ = false;
};

}  // namespace voucher
