#include "data/RutinaErrores.h"

#include "platform/helper/ClsUtiles.h"

using namespace helper;

namespace data {

namespace {

RutinaErrores& instalada() {
  static RutinaErrores r;
  return r;
}

}  // namespace

RutinaErrores setRutinaErrores(RutinaErrores rutina) {
  RutinaErrores anterior = std::move(instalada());
  instalada() = std::move(rutina);
  return anterior;
}

int ManejaError(const rt::RuntimeError& error, int botones, const QString& rutina) {
  if (error.number() == 0) return 0;
  const RutinaErrores& r = instalada();
  if (r) return r(error, botones, rutina);
  return utiles().MuestraError(error, rutina);
}

}  // namespace data
