#include "common/StepRunner.h"

#include "common/ManejaError.h"
#include "data/DB_Dll.h"
#include "data/Session.h"

namespace common {

StepRunner::StepRunner(QString rutina, int botones, Rutina manejador)
    : rutina_(std::move(rutina)), botones_(botones), manejador_(std::move(manejador)) {}

int StepRunner::reporta(const rt::RuntimeError& e) {
  ++fallas_;
  rt::RuntimeError error = e;
  if (error.source().isEmpty()) error.setSource(gDB().programa());
  ultimaRespuesta_ = manejador_ ? manejador_(error, botones_, rutina_) : ManejaError(error, botones_, rutina_);
  if (ultimaRespuesta_ != kReintentar && ultimaRespuesta_ != kIgnorar) fallaFinal_ = error;
  return ultimaRespuesta_;
}

}  // namespace common
