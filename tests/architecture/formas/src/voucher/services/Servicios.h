#pragma once
// Planted least forms: one the library below already declares, one that forwards to it, one of
// the form's own.

#include <QString>

namespace voucher {

class Servicios {
 public:
  virtual ~Servicios() = default;
  virtual void PideAlgo(int Cantidad);
  virtual int Reenvia();
  virtual bool Propia(const QString& Texto = QString());
};

}  // namespace voucher
