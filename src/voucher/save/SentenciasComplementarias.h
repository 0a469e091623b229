#pragma once
// The builders behind the save's companion rows that need no window: they take the grids'
// stores and plain values, append to or return statement texts, and read nothing from the
// database. Grabacion's members read the form and call them.

#include "platform/runtime/Money.h"

#include <QString>
#include <QStringList>

namespace ui {
class FlexGrid;
}

namespace voucher {

// ---- Reservations (GrabarReservas.cpp) ----
// The voucher is a delivery note, proforma or invoice of an order.
bool EsOrigenPedido(const QString& TC, const QString& AP_TC);
QString BorraReservas(const QString& TC, const QString& IdComprobante);
// The article lines reserved in the warehouse (already fitted): a line handled by lot gives one
// row per distinct lot (case ignored, quantities summed, a zero sum none) as one entry; another
// line one row unless its quantity is 0. Writes "0" into empty perishable and size cells. A
// quantity list shorter than its lot list raises (9).
void ReservasLineas(QStringList& ListaDeSentencias, ui::FlexGrid& Grilla, const QString& TC, const QString& SucNroLetra,
                    const QString& Deposito);
// Closes the order when none of its lines keeps CANTIDADAFACTURAR > 0, in one statement.
QString CierrePedidoPreparado(const QString& AP_TC, const QString& AP_SucNroLetra);
// The order, delivery note or quotation an invoice was loaded from, finished (with its date) when
// its article lines have nothing left that the applied-quantities view does not count: the
// invoice's own link and lines are in that view when it runs last in the save's batch. `Ahora`
// is the finishing date as stored.
QString CierreOrigenFacturado(const QString& AP_TC, const QString& AP_SucNroLetra, const QString& Ahora);

// ---- Task lines (GrabarTareas.cpp) ----
// Minutes of a time cell ("1:30" 90, "2" 120, empty 0); a text that reads as no time raises 13.
double MinutosTarea(const QString& Cantidad);
void TareasGrilla(QStringList& ListaDeSentencias, const ui::FlexGrid& Grilla, const QString& TC,
                  const QString& SucNroLetra, const QString& AP_TC, const QString& AP_Nro, double AlicuotaDefecto);

// ---- Observation rows and bonuses (GrabarObservaciones.cpp) ----
// FacturacionAutomatica: invoicing of additional items or work orders (no coupon is marked).
void ObservacionesGrilla(QStringList& ListaDeSentencias, const ui::FlexGrid& Grilla, const QString& TC,
                         const QString& FNTC, const QString& SucNroLetra, bool FacturacionAutomatica,
                         const rt::Money& ImporteFCAnticipo);

// ---- Applications (GrabarAplicaciones.cpp) ----
// Which row of the application table a voucher type and its origin's type take: 1 the debit
// note's reconciliation, 2-7 the application to the origin (5 with the dated finishing of a
// transfer, 7 only for a loan return), 8 the lines of several origins, 9 the delivery note
// generated from an invoice; 0 none.
int FilaAplicacion(const QString& TC, const QString& AP_TC, bool RemitoAutomatico);

// ---- Deletes of a stored voucher (EliminaCpte.cpp) ----
// The seven deletes (the first three, reservations, stock and entry, only with the flag), each
// followed by CR LF.
QString ScriptEliminaCpte(const QString& TC, const QString& Id, bool ConStockYAsiento);
// The four deletes of a proforma an invoice replaces.
QStringList ScriptProformaFacturada(const QString& AP_TC, const QString& AP_SucNroLetra);

}  // namespace voucher
