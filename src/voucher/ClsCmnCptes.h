#pragma once
// The voucher-services object of one voucher form (grid layout, stored-voucher loading, stock
// posting). Here only what the voucher-type services set; the grid layout adds the rest.

namespace voucher {

class ClsCmnCptes {
 public:
  // The selected voucher type is electronic (FNTC clears it, SucursalEFC sets it).
  bool esElectronica = false;
};

}  // namespace voucher
