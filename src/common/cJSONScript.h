#pragma once
// A small command language written in JSON: a script is an array whose texts go to the output
// and whose objects are commands (alert, input, switch, set, get, if, return; any other name
// leaves a marker "<%NAME(args)%>" for a later substitution). Values nest; past 41 levels a
// value gives "ERROR: Nesting level exceeded." instead. Boxes go through the dialog service.
// A value of a kind a command cannot take (a number where an object belongs) raises the
// runtime's error to the caller; the nesting level is restored on every exit.

#include "common/JSON.h"

#include <QString>

namespace common {

class cJSONScript {
 public:
  static constexpr int kProfundidadScript = 40;

  QString Eval(const QString& Script);
  QString ExecCommand(const JsonValor& Valor);
  int StackDepth() const { return stackDepth_; }
  // The variables' text, or empty when never set.
  QString Variable(const QString& Nombre) const { return variables_.Item(Nombre).aTexto(); }

 private:
  QString Comando(const QString& Nombre, const JsonValor& Texto, const JsonValor& Objeto);
  QString E(const JsonValor& Objeto, const char* Miembro);

  JsonValor variables_ = JsonValor::diccionario();
  int stackDepth_ = 0;
};

}  // namespace common
