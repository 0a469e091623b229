#pragma once
// "Información del Despacho": the customs dispatch of an imported lot (dispatch number, origin,
// customs office), or, when the customs value handed in is the marker "PERECEDERO", the expiry
// date of a perishable lot in the dispatch-number box. The caller sets Despacho, Origen and
// Aduana, shows it modally through the dialog service and reads the three back once it is
// hidden; Cancel returns three empty texts, closing the window otherwise leaves them as given.
// The boxes are TxtFields(0..2) of the form's widget registry, bound by DataField; F2 accepts,
// F5 looks an origin up.

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace stock {

class FrmDespacho : public QDialog {
 public:
  explicit FrmDespacho(QWidget* parent = nullptr);

  QString Despacho;  // the dispatch number, or the expiry date in the perishable mode
  QString Origen;
  QString Aduana;    // the customs office, or "PERECEDERO"

  QLineEdit* TxtFields(int Index) const;  // 0 "Origen", 1 "Despacho", 2 "Aduana"
  QLabel* Label5(int Index) const;        // 0 "Origen", 1 "Aduana", 4 "Despacho Nro."
  QLabel* LblDesc = nullptr;              // the origin's description
  QPushButton* CmdAceptar = nullptr;
  QPushButton* CmdConsultar = nullptr;
  QPushButton* CmdCancelar = nullptr;

  bool Perecedero() const { return perecedero_; }

  void Form_Load();
  // The three members, trimmed, into their boxes, and the origin's description.
  void AsignarDatos();
  // The three boxes, trimmed, into the members.
  void TomarDatos();
  void InicializaDatos();
  // The origin box's description from V_TA_ORIGEN (empty for an unknown origin, which is not
  // refused); the other boxes need nothing.
  void CampoValida(QLineEdit& Texto);
  void CmdAceptar_Click();
  void CmdCancelar_Click();
  void CmdConsultar_Click();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* caja(const char* campo) const;
  void enterEn(QLineEdit& caja);

  bool perecedero_ = false;
  bool cargado_ = false;
  int ultimaCaja_ = 1;  // the box that last had the focus
};

}  // namespace stock
