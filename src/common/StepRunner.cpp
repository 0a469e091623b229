/*
 * Copies the routine's name and button style into the handler given to the base runner, so they
 * outlive the constructor's arguments.
 */
#include "common/StepRunner.h"

#include "common/ManejaError.h"
#include "data/DB_Dll.h"
#include "data/Session.h"

namespace common {

StepRunner::StepRunner(QString rutina, int botones, Rutina manejador)
    : rt::StepRunner(rutina, [botones, rutina, manejador = std::move(manejador)](rt::RuntimeError& e) {
        return manejador ? manejador(e, botones, rutina) : ManejaError(e, botones, rutina);
      }, data::gDB().programa()) {}

}  // namespace common
