#pragma once
// "Carga de Percepciones": gross-income perceptions entered province by province on the
// purchase side; the totals window takes their sum. One dialog serves the whole run: it is
// built and loaded on first use and only hidden when it closes, so its list keeps its items
// from one opening to the next, across vouchers too.

#include "platform/runtime/Money.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;

namespace payments {

class FrmCargaPercepciones : public QDialog {
  Q_OBJECT

 public:
  // The run's dialog, loaded on first use.
  static FrmCargaPercepciones& instancia();

  explicit FrmCargaPercepciones(QWidget* parent = nullptr);

  // True when the dialog was closed with Aceptar.
  bool pAcepto = false;
  // Sum of the items' amounts, set on Aceptar.
  rt::Money pTotalPercepciones;

  // The provinces of TA_ESTADOS by description; failures go to the common error dialog.
  void LlenarComboProvincias();
  void imgAgregar_Click();
  void imgEliminar_Click();
  void CmdAceptar_Click();
  void CmdCancelar_Click();

  // The chosen entry's code (its last four characters) and description; empty without one.
  QString CodigoElegido() const;
  QString DescripcionElegida() const;

  QComboBox* CmbProvincias = nullptr;
  QLineEdit* txtImporte = nullptr;
  QTreeWidget* LstPercepciones = nullptr;
  QToolButton *imgAgregar = nullptr, *imgEliminar = nullptr;
  QPushButton *CmdAceptar = nullptr, *CmdCancelar = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void construye();
  bool teclaDialogo(QKeyEvent* event);
};

}  // namespace payments
