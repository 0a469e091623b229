#pragma once
// The bonus books of an account in a check-box list ("Consulta de Chequeras de Bonos ..."): the
// caller sets the IN members, shows the window and reads OUT_NroComprobante, the ids of the
// checked books joined by "," (the selected book's when none is checked, "" when nothing is
// selected or the window is cancelled).

#include <QDialog>
#include <QString>

class QPushButton;
class QTreeWidget;

namespace voucher {

class frmConsultaBONOS : public QDialog {
  Q_OBJECT

 public:
  explicit frmConsultaBONOS(QWidget* parent = nullptr);

  QString IN_Cuenta;
  QString IN_idTipoBONO;
  bool IN_SoloChequerasPendientes = false;
  bool IN_SoloChequerasFacturadas = false;
  QString OUT_NroComprobante;

  QTreeWidget* ListView1 = nullptr;
  QPushButton* CmdAceptar = nullptr;
  QPushButton* CmdCancelar = nullptr;

  // The list filled from the books (also when the window first shows).
  void Form_Load();
  void CmdAceptar_Click();
  void CmdCancelar_Click();
  // The statement of the list for the IN members.
  QString Sentencia() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void descarga(int resultado);
  bool cargado_ = false;
};

}  // namespace voucher
