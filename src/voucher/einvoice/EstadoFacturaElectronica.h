#pragma once
// The electronic invoicing's section of the voucher form's state (FormState): what
// PreparaFCElectronica keeps between the authorisation and the statements it returns (emptied
// when it starts), and the grant the save has not yet stored, which its journal line names.

#include <QString>

namespace voucher {

struct EstadoFacturaElectronica {
  QString mCAE;
  QString mVtoCAE;
  QString mCodigoBarraCAE;
  QString mCBU;
  QString mCBUAlias;
  // The grant in flight: the service's voucher code, point of sale and number whose journal line
  // goes once the save commits (0 when none).
  int mCAETipoCbte = 0;
  int mCAEPuntoVenta = 0;
  int mCAENumero = 0;
};

}  // namespace voucher
