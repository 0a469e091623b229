#pragma once
// "Equivalencia": how many packages a line's quantity makes, for an article that is counted in
// packages too. The caller fills the article label, the unit and the proposed equivalence,
// shows it modally through the dialog service and reads UD and Equiv once it is hidden; a fresh
// instance serves each prompt. Accept needs a unit of V_TA_UNIDAD and a number by the regional
// rules (both returned as typed); Cancel, Escape or closing the window return two empty texts.
// The form previews the keys: Enter accepts, Escape cancels, F5 looks a unit up.

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace stock {

class FrmPideEquivalencia : public QDialog {
 public:
  explicit FrmPideEquivalencia(QWidget* parent = nullptr);

  // Written only when the dialog closes through Accept or Cancel.
  QString UD;
  QString Equiv;

  QLabel* lblArticulo = nullptr;  // "lblArtículo": the caller writes code " - " description
  QLabel* Label1 = nullptr;
  QLineEdit* txtUD = nullptr;     // unit code, at most 4 characters
  QLabel* Label2 = nullptr;
  QLineEdit* txtEquiv = nullptr;  // number of packages, at most 4 characters
  QPushButton* cmdAceptar = nullptr;
  QPushButton* cmdCancelar = nullptr;
  QPushButton* cmdConsultar = nullptr;  // the unit lookup

  void Form_Load();
  void cmdAceptar_Click();
  void cmdCancelar_Click();
  void cmdConsultar_Click();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool cargado_ = false;
};

}  // namespace stock
