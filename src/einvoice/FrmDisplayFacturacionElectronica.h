#pragma once
// The electronic-invoicing progress window: the roads write what they do, line by line, while a
// voucher is saved, and it shows whether they talk to the tax authority's production or test
// environment. It never blocks: the save goes on while it is visible. Its log (every line ended
// by CR LF) is also the error detail a failed road returns, shown or not.
//
// One live instance at a time (DisplayFE()); releasing it hides it and drops it, so the next use
// loads a fresh one with an empty log and the close button hidden.

#include <QString>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace einvoice {

class ResCpteEleC;

class FrmDisplayFacturacionElectronica : public QWidget {
 public:
  ~FrmDisplayFacturacionElectronica() override;

  // Appends `mensaje` and CR LF, repaints at once and scrolls to the last line.
  void agregaMensaje(const QString& mensaje);
  // The log, as written.
  const QString& texto() const { return log_; }
  void vaciaLog();
  // Shown without blocking; nothing while vouchers are generated without an operator.
  void muestra();
  void oculta();

  QLabel* Image1 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* LblModo = nullptr;
  QPlainTextEdit* txtDisplay = nullptr;
  QPushButton* cmdCerrar = nullptr;

 private:
  friend FrmDisplayFacturacionElectronica& DisplayFE();
  FrmDisplayFacturacionElectronica();
  void Form_Load();
  void cmdCerrar_Click();
  void DesplazaAlFinal();

  QString log_;
};

// The live window, created and loaded on first use after start-up or after a release.
FrmDisplayFacturacionElectronica& DisplayFE();
// The live window, or null when there is none (nothing is created).
FrmDisplayFacturacionElectronica* DisplayFEAbierta();
// Hides the live window and drops it; nothing when there is none.
void LiberaDisplayFE();

// A road's start: unless the run is unattended (CorridaDesatendida), the window is shown and its
// log emptied, and the interface repaints. An unattended run keeps the earlier lines.
void IniciaDisplayFE(bool desatendidaEnVisor);
// A road's end: success releases the window and leaves `r.DetalleError` empty; a failure appends
// "* ERROR: " and the message, shows the close button and returns the whole log in
// `r.DetalleError`.
void TerminaDisplayFE(ResCpteEleC& r);

}  // namespace einvoice
