#pragma once
// "Ingrese Moneda y Cotización": the rate and the quantity of a payment line kept in a foreign
// currency; the amount in local currency is quantity times rate. The currency is fixed by the
// line's account (the list is disabled). The keypad on the right writes into the box that last
// had the focus.

#include "platform/runtime/Money.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace common {
class UCTecladoNum;
}

namespace payments {

class FrmCotiz : public QDialog {
  Q_OBJECT

 public:
  explicit FrmCotiz(QWidget* parent = nullptr);

  // At acceptance: the currency number (1-based position in the list) and the rate.
  QString Moneda;
  rt::Money Cotizacion;
  // True after "&Cancelar" (or the dialog's closing).
  bool Cancelar = false;

  void Form_Load();
  void CargarMonedas();
  // The selected currency changed; the rate is deliberately not reloaded.
  void CargarCotizacionMoneda() {}
  // The amount box from quantity times rate. False (and the box emptied) when the product is
  // beyond the amount range.
  bool ObtieneTxtImporte();
  void CmdOK_Click();
  void CmdCancelar_Click();
  void ValorTecleado(const QString& Valor);
  void OKPulsado();

  // The box the keypad writes into: 0 none, 1 rate, 2 quantity, 3 amount.
  int CampoTeclado() const { return campoTeclado_; }

  QGroupBox* Frame1 = nullptr;
  QComboBox* CmbMoneda = nullptr;
  QLineEdit *TxtCotiz = nullptr, *TxtCantidad = nullptr, *TxtImporte = nullptr;
  QPushButton *CmdOK = nullptr, *CmdCancelar = nullptr;
  common::UCTecladoNum* UCTecladoNum1 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void construye();
  void alEnfocar(QLineEdit* caja);
  void alDesenfocar(QLineEdit* caja);
  void siguiente();
  bool cargado_ = false;
  int campoTeclado_ = 0;
};

}  // namespace payments
