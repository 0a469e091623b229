#pragma once
// The base of every subsystem's class of the voucher form (startup/Arranque, types/Tipos, ...):
// the form it works for and that form's state. A subsystem's object keeps no state of its own
// beyond what its routines use while they run: what they set lives in its FormState section, so
// that an object put in its place (FrmMvVentas::instala) finds it as it was.

namespace voucher {

struct EstadoVentas;
class FrmMvVentas;
struct FormState;

class Subsistema {
 public:
  explicit Subsistema(FrmMvVentas& f);
  virtual ~Subsistema();
  Subsistema(const Subsistema&) = delete;
  Subsistema& operator=(const Subsistema&) = delete;

 protected:
  FrmMvVentas& form;   // the window: its controls and the other subsystems
  FormState& estado;   // the form's state
  // The run's module-wide values.
  EstadoVentas& modulo() const;
};

}  // namespace voucher
