#pragma once
// "Movimientos de Caja": one cash income or expense at a time, against a counter-account. The
// window proposes voucher type, number, cash account, date and counter-account, checks a box when
// it is left with Enter, Up or Down and every box again before a save, and hands the movement to
// its action routine (EjecutaAccion, in MovimientoCaja.cpp), which saves, renumbers a taken
// number silently up to five attempts, prints the entry and readies the window for the next one.
//
// The boxes are the control array TxtFields of the widget registry, found by DataField; their
// index order is the order of the whole-form check. "SALIR" only hides the window: its opener
// unloads it (Form_Unload keeps the operator's control values for the next opening).
//
// The amount rule refuses zero and negative amounts: a movement's kind says which way the money
// goes, and a signed amount would book an expense as an income of the opposite sign.

#include "cash/MovimientoCaja.h"

#include <QDialog>
#include <QString>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {
class KeyEvents;
}
namespace common {
class UCTecladoNum;
}

namespace cash {

class FrmSalidaCaja : public QDialog {
  Q_OBJECT

 public:
  explicit FrmSalidaCaja(QWidget* parent = nullptr);
  ~FrmSalidaCaja() override;

  // ---- Set by the opener before the window is shown ----
  QString TC_DEFAULT;
  QString CUENTA_DEFAULT;
  QString Recepcion;

  // ---- Controls ----
  QLabel* lblTC = nullptr;
  QLabel* lblcuenta = nullptr;
  QLabel* lblCuentaContra = nullptr;
  QComboBox* CmbTipo = nullptr;
  QComboBox* cboUNegocio = nullptr;
  std::array<QRadioButton*, 2> Optdonde{};  // 0 "Pantalla", 1 "Impresora"
  QCheckBox* ChkImprimir = nullptr;
  QCheckBox* ChkImprimirComandera = nullptr;
  QCheckBox* ChkImprimirFiscal = nullptr;
  QPushButton* CmdConsultarDatos = nullptr;
  QPushButton* CmdGuardar = nullptr;
  QPushButton* CmdSalir = nullptr;
  common::UCTecladoNum* UCTecladoNum1 = nullptr;

  QLineEdit* TxtFields(int Index) const;
  // The box bound to a DataField (without regard to case).
  QLineEdit* Campo(const QString& DataField) const;

  // ---- The window (FrmSalidaCaja.cpp) ----
  void Form_Load();
  void Form_Unload();
  void inicializa();
  void CargaUnidadesNegocio(const QString& Codigo);
  void AsignaNumeracion();
  void CampoValida(QLineEdit& Caja);
  bool CamposValidos();
  void ConsultaCampoActivo();
  // The hidden toolbar's buttons, keyed Consultar, Grabar and Salir.
  void Toolbar1_ButtonClick(const QString& Key) { EjecutaAccion(Key); }

  // ---- The actions and the save (MovimientoCaja.cpp) ----
  void EjecutaAccion(const QString& Accion);
  void GrabaMovimientoCaja();
  // The boxes and choices as the save reads them.
  DatosMovimiento Datos() const;

  // ---- State ----
  QLineEdit* mCampoActivo = nullptr;
  int mIndiceActivo = -1;
  bool mError = false;        // the last check failed, or the last save did not write
  bool mDuplicado = false;    // the last save met a taken number
  bool mValidandoTodo = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void construyeControles();
  void txtFields_KeyDown(QLineEdit& Caja, int& KeyCode, int Shift);
  void txtFields_KeyPress(QLineEdit& Caja, int& KeyAscii);
  void txtFields_GotFocus(QLineEdit& Caja);
  // A failed rule: the message, the error flag and the focus back in the box.
  void falla(QLineEdit& Caja, const QString& Mensaje);
  bool validaCuenta(QLineEdit& Caja, bool contra);
  void imprime();

  ui::KeyEvents* teclas_ = nullptr;
  bool cargado_ = false;
};

}  // namespace cash
