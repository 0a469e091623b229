#pragma once
// What the totals object needs of the rest of the program: settings, the session's start-up
// values, two master-data facts and the common error routine. The voucher form fills one in
// from the session and the data-access object; tests fill in a fake.

#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"

#include <QString>
#include <optional>

namespace totals {

// Which program of the family runs; it decides the final-prices setting.
enum class Programa {
  Ventas,        // this program
  Compras,       // the purchases program: prices never final
  PuntoDeVenta,  // either point-of-sale edition: prices always final
};

// Values the start-up load keeps for the run.
struct SesionTotales {
  Programa programa = Programa::Ventas;
  // Trimmed values of the unit-of-measure settings; empty when not configured.
  QString UnidadMedidaM3;  // "UNIDADDEMEDIDA_M3"
  QString UnidadMedidaBL;  // "UNIDADDEMEDIDA_BL"
  QString UnidadMedidaKG;  // "UNIDADDEMEDIDA_KG"
  bool ModoMaderera = false;  // lumber-yard mode ("MADERERA")
};

// Answers of the error routine.
inline constexpr int kReintentar = rt::kRespuestaReintentar;
inline constexpr int kIgnorar = rt::kRespuestaIgnorar;

class TotalesEntorno {
 public:
  virtual ~TotalesEntorno() = default;

  SesionTotales sesion;

  // A setting as the settings reader returns it: the stored value, a single blank when the key
  // is absent, an empty text when the main connection is closed. Keys ignore letter case.
  virtual QString Cfg(const QString& clave) = 0;

  // The business unit's row of "v_ta_unidadNegocio" (looked up by "codigo", the trimmed unit
  // fitted to the code column): its "Cuit", a null read as empty; nullopt when there is no row.
  virtual std::optional<QString> CuitUnidadNegocio(const QString& unidad) = 0;

  // "Exento" of the task's row of "V_TA_TAREAS" (by "IDTAREA", the trimmed code fitted to the
  // code column); nullopt when the task has no row.
  virtual std::optional<bool> TareaExenta(const QString& idTarea) = 0;

  // The common error routine: shows and logs the failure under the routine's name and returns
  // the button: kReintentar runs the failing step again, kIgnorar goes on with the next one,
  // anything else leaves the routine.
  virtual int ManejaError(const rt::RuntimeError& error, const QString& rutina) = 0;

  // Called once per task line while the lines are totalled, where the window may repaint.
  virtual void DejaRepintar() {}
};

// The step runner of the totals' routines: a failure goes to the environment's error routine
// under the routine's name.
inline rt::StepRunner pasos(TotalesEntorno& entorno, const QString& rutina) {
  return rt::StepRunner(rutina, [&entorno, rutina](rt::RuntimeError& e) { return entorno.ManejaError(e, rutina); });
}

using rt::SalirRutina;

}  // namespace totals
