#pragma once
// The timed message box ("Aviso al operador"): a message, a title and one of five pictures;
// it closes by itself after `Espera` seconds so that unattended work (a scale reading, the
// cash closing, a sending, an electronic-invoicing step) is not held up by an absent operator.
// Aceptar (or Enter) closes it at once. The countdown is a QTimer armed when the box is shown:
// the program's other windows and timers keep running meanwhile, and any `Espera` up to the
// largest 16-bit count is honoured (the old millisecond count stopped at 32 s and left longer
// waits open for good).
//
// The module MsgBoxTemporal: MuestraMensajeTemporal and MuestraMensajeTemporalIcono show a fresh
// box modally through the dialog service and return when it has closed; failures are ignored.

#include <QDialog>
#include <QString>
#include <QTimer>

#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace ui {

class FrmMsgBox : public QDialog {
  Q_OBJECT

 public:
  explicit FrmMsgBox(QWidget* parent = nullptr);

  QString Mensaje;
  QString Titulo;
  int Espera = 0;  // seconds; 0 or less: stays until Aceptar

  // Shows Titulo and Mensaje again.
  void ActualizarLeyenda();
  // Shows picture `index` (0-4) and hides the others.
  void muestraImagen(int index);
  // The picture an icon style asks for: 16 -> 0, 64 -> 1, 32 -> 2, 48 -> 3, anything else 4.
  static int imagenDeEstilo(int estilo);

  QLabel* Image1(int index) const { return image1_.at(static_cast<std::size_t>(index)); }
  QLabel* LblMensaje() const { return lblMensaje_; }
  QPushButton* CmdAceptar() const { return cmdAceptar_; }
  // The countdown; active while the box waits to close itself.
  const QTimer& Temporizador() const { return timer_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void aceptar();

  std::array<QLabel*, 5> image1_{};
  QLabel* lblMensaje_ = nullptr;
  QFrame* line1_ = nullptr;
  QPushButton* cmdAceptar_ = nullptr;
  QTimer timer_;
  bool cargado_ = false;
};

// Module MsgBoxTemporal.
void MuestraMensajeTemporal(const QString& Mensaje, const QString& Titulo, int Segundos);
void MuestraMensajeTemporalIcono(const QString& Mensaje, int Icono, const QString& Titulo, int Segundos);

}  // namespace ui
