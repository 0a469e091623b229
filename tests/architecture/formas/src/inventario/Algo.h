#pragma once
// A planted library: two routines at namespace scope and a member of the same name as the
// form's own least form, which is no routine of the library.

#include <QString>

namespace inventario {

void PideAlgo(int Cantidad);
int Reenvia();

class Deposito {
 public:
  bool Propia(const QString& Texto);
};

}  // namespace inventario
