/*
 * Forwards the consultation windows' launch requests to data::MenuExes through one adapter object,
 * registered with the lookup side.
 */
#include "LanzadorProgramas.h"

#include "data/MenuExes.h"
#include "lookup/Lib_FrmCons3.h"

#include <cstdint>

namespace {

class LanzadorMenuExes final : public lookup::LanzadorProgramas {
 public:
  void MenuExes(const QString& programa, QString& parametro) override {
    int64_t tarea = 0;  // the window does not wait for the program
    data::MenuExes(programa, parametro, tarea);
  }
};

}  // namespace

lookup::LanzadorProgramas& InstalaLanzadorProgramas() {
  // Static, so the registered pointer and the returned reference outlive this call.
  static LanzadorMenuExes lanzador;
  lookup::setLanzadorProgramas(&lanzador);
  return lanzador;
}
