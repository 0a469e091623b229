#pragma once
// What a saved voucher's annulment is, from what it needs to know of the voucher: the voucher
// stays, marked annulled, its entry zeroed, its applications and reservations gone, its stock
// rows annulled and whatever the save tied to it freed; a counted sale's collection entry loses
// its amounts; the voucher it was made from is reopened. The immediate annulment (a failed
// fiscal print) takes these from the form, the deferred one (a crash before the print) from the
// row the save left; both run today's statements.

#include "platform/runtime/Money.h"

#include <QString>
#include <QStringList>

namespace common {

struct DatosAnulacion {
  QString TC, IdComprobante;  // point of sale + number + letter
  QString Nombre;             // the customer's name as on the voucher
  rt::Money Total;
  // The counted sale's collection ("CBCT" when its type is empty), empty without one.
  QString TCCobranza, IdCobranza;
  rt::Money TotalCobrado;
  // The voucher it was made from, reopened (type neither empty nor "...").
  QString TCAplicado, IdAplicado;
  // A debit note made from a pending credit note ("NCPE"): that note's point of sale + number +
  // letter, whose reconciliation is undone.
  QString IdNCPE;
};

// The statements in their order: header, entry, applications both ways, stock, reservations, the
// bonus details ("NC"), mutual-society items ("FC") or the pending credit note's reconciliation,
// then the collection entry and the origin.
QStringList SentenciasAnulacion(const DatosAnulacion& d);

// "Anulado ** " and the name, cut to 50 and trimmed; the detail, two U+00FF, "Anulado ",
// "** Importe (", the amount as plain regional text, ") **".
QString NombreAnulado(const QString& Nombre);
QString DetalleAnulado(rt::Money Importe);

}  // namespace common
