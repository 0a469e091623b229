#pragma once
// "Configuración modo de trabajo ": what this workstation is: point-of-sale mode, full mode or
// as the general configuration says ("ModoTpv_" + PC); the voucher type it uses habitually
// (PC + "_VELM_CPTE_PC"); and the folder of the electronic-invoice report files (A4, 80 mm,
// 58 mm, or a custom choice made elsewhere). PC is the computer name in upper case.
//
// The folder chosen here is this workstation's: it is written under PC +
// "_RUTA_FORMULARIOS_EFACTURA", and both this window and the report choice read that key before
// the general RUTA_FORMULARIOS_EFACTURA (data::CarpetaFormulariosEfactura).
//
// The settings are read at the first showing in a run; Aceptar and Cancelar only hide the
// window, so a later showing presents the controls as they were left. Closing it from its
// title bar unloads it (the opener discards it) and the next showing reads them again.

#include <QDialog>
#include <QString>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace cash {

class frmModoTrabajo : public QDialog {
  Q_OBJECT

 public:
  explicit frmModoTrabajo(QWidget* parent = nullptr);
  ~frmModoTrabajo() override;

  QLabel* lblcfggral = nullptr;
  std::array<QRadioButton*, 3> optmodo{};  // 0 point of sale, 1 full, 2 general
  std::array<QPushButton*, 4> OptTC2{};    // 0 TK, 1 FP, 2 eFC, 3 RM
  QLineEdit* txtCpteDef = nullptr;
  QRadioButton* OptA4 = nullptr;
  QRadioButton* Opt58 = nullptr;
  QRadioButton* Opt80 = nullptr;
  QRadioButton* OptPersonalizado = nullptr;
  QPushButton* cmdAceptar = nullptr;
  QPushButton* cmdCancelar = nullptr;

  void Form_Load();
  void OptTC2_Click(int Index);
  void cmdAceptar_Click();
  void cmdCancelar_Click();

  // The workstation's name in its settings keys.
  static QString Equipo();

  // Closed from its title bar: the opener unloads it.
  bool Descargar = false;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  bool cargado_ = false;
};

}  // namespace cash
