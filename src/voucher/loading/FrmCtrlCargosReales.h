#pragma once
// "Control de cargos Reales": the real charges of a customer account still outstanding
// (V_MV_CargosAplicados), ticked to be applied, a ticked one's amount lowered from the right
// button's popup. "&Aceptar" or Esc leaves the ticked charges in gCargosSeleccionados (the
// ticked ones in list order, then one empty record); the close box leaves the list as it was.

#include "platform/runtime/Money.h"

#include <QDialog>
#include <QString>
#include <cstdint>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace voucher {

struct CargoSeleccionado {
  int32_t Id = 0;  // charge ids run past 32767
  rt::Money Importe;
};

// The run-wide list the dialog fills (data::estado<EstadoCargosReales>()).
struct EstadoCargosReales {
  std::vector<CargoSeleccionado> gCargosSeleccionados;
};
std::vector<CargoSeleccionado>& gCargosSeleccionados();

// The outstanding balance of the account's real charges: SALDO only, a null sum 0.
rt::Money ImporteCargosReales(const QString& Cuenta);

class FrmCtrlCargosReales : public QDialog {
  Q_OBJECT

 public:
  explicit FrmCtrlCargosReales(QWidget* parent = nullptr);

  QString Cliente;
  QString Matricula;

  QLabel* Label1 = nullptr;
  QTreeWidget* ListView1 = nullptr;
  QLabel* LblMensaje = nullptr;
  QPushButton* CmdAceptar = nullptr;

  void Form_Load();
  void InicializaGrid();
  void CargarDatos();
  void CambiaImporte();
  void CmdAceptar_Click();
  // The right button on the selected row: the popup, for a ticked row only.
  void ListView1_MouseDown(int Button);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Retry repeats, Ignore goes on, anything else leaves the routine.
  template <typename F>
  void conPasos(const char* rutina, F&& cuerpo);
};

// Shows the dialog for the customer; returns when it closes.
void ControlDeCargosReales(FrmCtrlCargosReales& Frm, const QString& Cliente, const QString& Matricula);

}  // namespace voucher
