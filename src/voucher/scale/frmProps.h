#pragma once
// "Propiedades de CommPort": the scale's settings. Port, framing, handshaking, echo, model and
// the switches go to the scale settings file (common::ArchivoConfigBalanza, section
// "PROPIEDADES") for every operator; the basket, the reading interval and the weighing
// tolerances by family (settings table, group "DATOS") only for an administrator. Nothing is
// validated on accepting: values are stored as typed.

#include <QDialog>
#include <QString>

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace voucher {

class frmProps : public QDialog {
  Q_OBJECT

 public:
  explicit frmProps(QWidget* parent = nullptr);

  void Form_Load();
  void Form_Unload();
  // Fills the lists and selects the port part from the settings file.
  void LoadPropertySettings();
  // The administrator part: basket, seconds and the settings-table keys.
  void GrabaBalanza();
  // One box of the family grid; false (after the message) when it does not pass.
  bool CampoValida(QLineEdit& caja);
  void cmdAceptar_Click();
  void cmdConsultar_Click();
  void cmdCancelar_Click();

  int iFlow = 0;
  bool iTempEcho = false;
  int iModelo = 0;

  QComboBox* CboPuerto = nullptr;
  QComboBox* CboVelocidad = nullptr;
  QComboBox* CboBitsDatos = nullptr;
  QComboBox* CboParidad = nullptr;
  QComboBox* CboBitsParada = nullptr;
  std::array<QRadioButton*, 2> OptEco{};
  std::array<QRadioButton*, 4> OptFlujo{};
  std::array<QRadioButton*, 2> OptModelo{};
  QCheckBox* ChkUsaBalanza = nullptr;
  QCheckBox* ChkLecturaAutomatica = nullptr;
  QLineEdit* TxtSegundos = nullptr;
  QCheckBox* ChkImprimeEtiqueta = nullptr;
  QCheckBox* ChkCanasto = nullptr;
  QLineEdit* TxtPesoCanasto = nullptr;
  QLineEdit* TxtTol_DifKG = nullptr;
  // The family grid's control array: 0-5 "FAM1".."FAM6", 6-11 "Tol_DifKG1".."Tol_DifKG6".
  std::array<QLineEdit*, 12> TxtFields{};
  std::array<QLabel*, 6> LblFamilia{};
  QPushButton* cmdAceptar = nullptr;
  QPushButton* cmdConsultar = nullptr;
  QPushButton* cmdCancelar = nullptr;
  QPushButton* LblCambiaUsuario = nullptr;

 protected:
  bool event(QEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  void construye();
  void cargaAdministracion();
  QLineEdit* cajaActual_ = nullptr;
};

}  // namespace voucher
