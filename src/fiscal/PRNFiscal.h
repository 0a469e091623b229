#pragma once
// "PRNFiscal", the window "Utilidades para Controlador Fiscal" that holds the two controller
// controls: HASAR1 (first generation, serial) and hasarkv (second generation, network). One
// shared instance, created on first use with both controls in their initial state and released
// when the utilities window closes; AsignarCom sets the controls up.
//
// The controls come from a factory: the real drivers, or what a test installs (the
// simulator's in-process controls).

#include "platform/fiscal/Controles.h"

#include <functional>
#include <memory>

class QDialog;

namespace fiscal {

struct Controles {
  std::unique_ptr<controlador::PrimeraGeneracion> primera;
  std::unique_ptr<controlador::SegundaGeneracion> segunda;
};
using FabricaControles = std::function<Controles()>;

// Installs the factory of the controls of every new window until it goes out of scope (the
// real drivers again then).
class InstalaControles {
 public:
  explicit InstalaControles(FabricaControles fabrica);
  ~InstalaControles();
  InstalaControles(const InstalaControles&) = delete;
  InstalaControles& operator=(const InstalaControles&) = delete;

 private:
  FabricaControles anterior_;
};

class PRNFiscal {
 public:
  PRNFiscal();
  ~PRNFiscal();

  controlador::PrimeraGeneracion& HASAR1() { return *HASAR1_; }
  controlador::SegundaGeneracion& hasarkv() { return *hasarkv_; }

  // Connects hasarkv to gDireccionControlador, or to "127.0.0.1" port 6000 when there is none;
  // a failure goes to the error dialog (Retry repeats, anything else ends, not connected).
  void ConectarKV();

  // The window itself ("PRNFiscal", "Utilidades para Controlador Fiscal", fixed single border,
  // 3495 x 1395 twips), made hidden on first use; the controls' events do nothing.
  QDialog& ventana();

 private:
  std::unique_ptr<QDialog> ventana_;
  std::unique_ptr<controlador::PrimeraGeneracion> HASAR1_;
  std::unique_ptr<controlador::SegundaGeneracion> hasarkv_;
};

// The shared instance, created on first use; and its release.
PRNFiscal& prnFiscal();
void liberaPRNFiscal();

}  // namespace fiscal
