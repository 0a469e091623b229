#pragma once
// "Cobranzas con Tarjetas de Crédito": the instalment plans of a card account, the plan the
// typed instalments pick, the surcharge it carries and the amount to charge. The caller sets
// the public members, touches a field (which loads the dialog), shows it and reads them back.

#include "platform/runtime/Money.h"

#include <QDialog>
#include <QString>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace payments {

class FrmCuotas : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kPlanes = 24;

  explicit FrmCuotas(QWidget* parent = nullptr);
  ~FrmCuotas() override;

  QString pCuenta;
  rt::Money pTotalTjt, pTotalPer;
  // The chosen plan's percentage while open; the surcharge amount once accepted.
  rt::Money pRecargoTjt;
  bool pAceptar = false;

  // The field bound to `dataField` (letter case ignored); the first touch loads the dialog.
  QLineEdit* campo(const QString& dataField);
  rt::Money importeCampo(const QString& dataField);

  void Form_Load();
  void CargarCuotas();
  bool CuotaValida();
  void CalculaRecargo();
  void CampoValida(QLineEdit& caja);
  void CmdAceptar_Click();
  void CmdCancelar_Click();

  bool ErrorValidacion = false;
  bool SinPercepciones() const { return sinPercepciones_; }

  std::array<QLineEdit*, kPlanes> TxtBilletes{}, TxtCantidad{};
  QLabel* LBLTARJETA = nullptr;
  QPushButton *CmdAceptar = nullptr, *CmdCancelar = nullptr;

  // The plans of a card account, ordered by instalments.
  static QString SentenciaPlanes(const QString& cuenta);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void construye();
  void carga();
  // Unloading resets the outcome, however the dialog goes.
  void descarga();
  bool cargado_ = false;
  bool sinPercepciones_ = false;
  QLineEdit* marcado_ = nullptr;
};

}  // namespace payments
