#pragma once
// The new empty voucher and the window's own events. inicializa runs its steps under
// "Inicializa": errors 481, 53 and 5 skip the failing step, any other goes to the data layer's
// error box (Retry repeats the step, Ignore goes on, Abort leaves the form as far as the reset
// got). The window's events: activation with the key preview, resize, the closing asked for and
// the unload steps, the article grid's column widths and the form's layout. State in
// EstadoReinicio.

#include "voucher/Subsistema.h"
#include "voucher/reset/ConfigCpte.h"

#include <QString>

#include <cstdint>

class QKeyEvent;

namespace common {
class StepRunner;
}

namespace voucher {

class Reinicio : public Subsistema {
 public:
  using Subsistema::Subsistema;

  // ---- The new empty voucher ----
  virtual void inicializa();
  // Settings rows desde..hasta into the form's state and ControlesConfig.
  void LeeConfigCpte(int desde, int hasta);
  // What the last reset's settings rows did to the controls.
  ControlesConfigCpte ControlesConfig;

  // ---- Window events ----
  // Each time the window becomes active.
  void Form_Activate();
  // The key preview installed or removed (the window became active, or stopped being so).
  void instalaVistaPrevia(bool instala);
  // A key of a control of this window, before the control; true when it is swallowed.
  bool previaTecla(QKeyEvent& e);
  // Whether the key preview is installed (the window is the active one).
  bool VistaPreviaActiva() const;
  // The point-of-sale screen.
  void LimpioPantalla();
  // The key preview: the form sees every key before the focused control; KeyCode 0 on return
  // swallows the key. Shift: 1 Shift, 2 Ctrl, 4 Alt, summed.
  void Form_KeyDown(int& KeyCode, int Shift);
  // Enter takes the chosen last price into the article editor.
  void List3_KeyDown(int& KeyCode, int Shift);
  // The detail area laid out for the window's size, in twips at the logical DPI.
  void Form_Resize();
  // The closing asked for (the window's close): Cancel set keeps the window.
  void Form_QueryUnload(int& Cancel, int UnloadMode);
  virtual void Form_Unload(int Cancel);

  // ---- Column widths and the form's layout ----
  virtual void LeeAnchoColumnas();
  virtual void GrabaAnchoColumnas();
  // The article widths restored before the grid was measured, capped once it is (the article
  // grid's first resize with a width).
  void TopaAnchosPendientes();
  // Saves the article grid's widths and tells so.
  void mnuGrabarAnchocol_Click();
  virtual void RecuperaConfigFormulario();
  virtual void GrabaConfigFormulario();

 private:
  // inicializa's sections, each a run of its steps.
  void marcasDelComprobante(common::StepRunner& paso);
  void configuracionYEmpresa(common::StepRunner& paso);
  void cabeceraYGrillas(common::StepRunner& paso);
  void fechaYCuentaCD(common::StepRunner& paso);
  void solapasYTotales(common::StepRunner& paso);
  void botonesYListas(common::StepRunner& paso);
  void pedidosYReparto(common::StepRunner& paso);
  void puntoDeVenta(common::StepRunner& paso);
};

}  // namespace voucher
