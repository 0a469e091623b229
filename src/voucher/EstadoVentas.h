#pragma once
// The voucher subsystem's module-wide values: those the old program kept as globals of its
// voucher modules. They live on the session (one per run; tests get a fresh one with
// Session::reset) so that adding one does not rebuild the layers below. The work mode itself,
// `ParametroAdicional`, stays on the session where the start-up leaves it.

#include "platform/runtime/Money.h"

#include <QString>
#include <cstdint>

namespace voucher {

struct EstadoVentas {
  // Start-up of the voucher form.
  QString FechaOperativa;          // operating date "DD/MM/YYYY" of a point-of-sale workstation
  bool ModoAutomatico = false;     // the voucher form runs unattended
  bool NDAutoEnCurso = false;      // the supplier-debit batch runs
  bool HayServidorTPV = false;     // a point-of-sale server is configured
  int16_t LargoDescripcion = 100;  // longest article description of a line ("LenDescripcion")
  QString TipoEAN;                 // layout of scale-label barcodes ("TIPOEAN", as read)
  QString DecimalesEAN;            // decimals carried in such a barcode ("DECIMALESEAN", trimmed)

  // Discount caps of ordinary vouchers and of proformas in force: the settings "MaxDto" and
  // "MaxDtoProforma" at every new voucher, then lowered by the condition of sale and the seller
  // (the settings as read stay on the session); the price and discount checks read them.
  rt::Money MaxDto;
  rt::Money MaxDtoProforma;
  // The seller's and the condition of sale's maximum discounts as last validated; never reset.
  rt::Money gDtoMaximoVendedor;
  rt::Money gDtoMaximoCondVta;

  // Variant flags of the selected voucher type, recomputed by every FNTC.
  bool gEsElectronica = false;
  bool gEsMiPyMEsFCE = false;
  bool gEsExportacion = false;

  // The voucher an electronic credit or debit note applies (13 characters) and its type, for
  // the electronic request; the save sets them.
  QString gCpteAplicado;
  QString gTCAplicado;
};

// The run's values (Session::current()'s).
EstadoVentas& estadoVentas();

}  // namespace voucher
