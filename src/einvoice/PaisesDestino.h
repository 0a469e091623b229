#pragma once
// The destination countries an export voucher may name (the export data dialog's list), in
// ascending code order.

#include <span>

namespace einvoice {

struct PaisDestino {
  int codigo;
  const char8_t* nombre;  // UTF-8
};

std::span<const PaisDestino> PaisesDestino();

}  // namespace einvoice
