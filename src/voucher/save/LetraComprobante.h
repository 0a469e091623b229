#pragma once
// The letter a new voucher gets, as a plain function of what decides it, so that the rules read
// and are tested as one table. The number assignment (save/AsignarNumero.cpp) reads the inputs.

#include <QString>

namespace voucher {

struct EntradaLetra {
  QString CondicionIVAEmpresa;
  QString CondicionIVACliente;
  QString TC;                    // base type, as FNTC gives it
  QString Letras;                // the type's letter list (V_TA_CPTE.LETRAS) as read
  bool RemitoTR = false;         // the variant "RM-O"
  bool Interna = false;          // the internal series "RM-C" / "FP-C"
  bool Exportacion = false;      // an electronic export voucher
  bool TransferenciaX = false;   // "RemitoTransferencia" with "RemitosTransferenciaX" = "SI"
};

QString LetraComprobante(const EntradaLetra& e);

}  // namespace voucher
