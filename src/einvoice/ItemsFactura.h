#pragma once
// The item list of an export voucher (clsCpteElect::itemsFactura): items one after another, each
// seven fields separated by "|" and ended by "@": code, description, quantity, unit price, the
// authority's unit code, line amount and a fixed "0". The request's builder writes it and the
// export road reads it, both through these two routines, so the two ends cannot drift apart.

#include "platform/runtime/Money.h"

#include <QList>
#include <QString>

namespace einvoice {

struct ItemFactura {
  QString codigo;
  QString descripcion;
  QString cantidad;
  QString precioUnitario;
  QString unidad;
  QString importe;
  QString ultimo;  // always "0" as written
  int campos = 7;  // the fields the text had
};

// Appends one item. The description loses every "@" and "|" (they would split the list); the
// code is only trimmed. Amounts go as the platform's plain decimal text (regional separator, no
// grouping, no trailing zeros). `bonificacion`: what the line's discount takes off quantity times
// price, so that the line amount is their difference ("0" without one).
void AgregaItemFactura(QString& items, const QString& codigo, const QString& descripcion, rt::Money cantidad,
                       rt::Money precioUnitario, const QString& unidad, rt::Money importe,
                       rt::Money bonificacion = rt::Money());

// The items of a list, in order; a field the text lacks reads empty.
QList<ItemFactura> LeeItemsFactura(const QString& items);

}  // namespace einvoice
