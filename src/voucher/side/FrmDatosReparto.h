#pragma once
// "Datos de Entrega": the delivery date, the place in two lines, the driver and the zone of the
// voucher being loaded. One instance serves the form: the menu shows it modeless, a save shows
// it modally (the same instance, so what was typed stays) and reads the boxes by index. It
// checks the date and the driver (CampoValida on Enter, Down, Up and before accepting), looks
// them up with F5 and writes nothing to the database.

#include <QDialog>
#include <QString>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace voucher {

class FrmDatosReparto : public QDialog {
  Q_OBJECT

 public:
  explicit FrmDatosReparto(QWidget* parent = nullptr);

  // 0 FechaEntrega, 1 Lugar1, 2 Lugar2, 3 Chofer, 4 ZONA.
  std::array<QLineEdit*, 5> TXTFIELDS{};
  bool Aceptar = false;
  bool lHayError = false;

  QLabel* LblChofer = nullptr;
  QPushButton* CmdAceptar = nullptr;
  QPushButton* cmdConsultar = nullptr;
  QPushButton* CmdCancelar = nullptr;

  // The check of one box by its column; false (with its message, lHayError set) when refused.
  bool CampoValida(QLineEdit& Caja);
  // The lookup of the box that last had the focus.
  void Consultar();
  void CmdAceptar_Click();
  void CmdCancelar_Click();
  // The keys the window sees before its boxes; true when one was handled.
  bool Form_KeyDown(int KeyCode);

  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* ev) override;

 private:
  // Enter on the box: its check, then the focus moves on when it passed.
  void ValidaYAvanza(QLineEdit& caja, int KeyCode);

  QLineEdit* actual_ = nullptr;
  bool cargado_ = false;
};

}  // namespace voucher
