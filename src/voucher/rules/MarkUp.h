#pragma once
// The markup of an article line against its family's base markup, as one decision: the whole-
// voucher validation applies it to the line and the voucher.

#include "platform/runtime/Money.h"

#include <QString>

namespace voucher {

struct LineaMarkUp {
  // The voucher's base type and the switches.
  QString TC;
  bool MarkUpBase = false;           // "MarkUpBase" is "SI": every voucher type is checked
  bool PideClaveMarkUpBase = false;  // "PideClave_MarkUpBase" is not blank nor "NO"
  bool SoloPedidosCD = false;        // work mode "SoloNotasPedidoCD"
  bool CpteBloqueado = false;        // an earlier line already blocked the order
  // The line's cells as they stand.
  QString Codigo, Descripcion;
  QString PrecioSinIVA;      // column 19
  QString ImporteDescuento;  // column 31
  QString Costo;             // column 40
  QString MKBaseFamilia;     // column 91
};

struct DecisionMarkUp {
  bool Controlada = false;  // the line was checked against a base above 0
  rt::Money Real;           // its real markup
  bool Rechaza = false;     // the voucher is refused
  bool CpteBloqueado = false;  // the order is (or stays) blocked
  QString Motivo;           // "01" for column 92, or empty
  QString Mensaje;          // the warning to show, or empty
};

// The line's real markup: 100 without a cost or a price, else ((price - discount) / cost - 1)
// x 100 worked in floating point and rounded to four decimals.
rt::Money MarkUpReal(rt::Money PrecioSinIVA, rt::Money ImporteDescuento, rt::Money Costo);
DecisionMarkUp DecideMarkUp(const LineaMarkUp& Linea);

}  // namespace voucher
