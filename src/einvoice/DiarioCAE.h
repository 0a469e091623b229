#pragma once
// The journal of CAEs granted and not yet known to be stored: "cae_otorgados.txt" in the program
// folder, one line per grant (tab-separated: voucher code, point of sale, number, CAE, due date,
// total, document), appended and flushed to disk before the road hands the CAE back. The save
// removes a voucher's line once its row is committed; a line left behind (the commit failed, the
// process died) lets the next save of that voucher take the CAE the service already granted,
// whose number the service counts as used.

#include <QList>
#include <QString>

#include <optional>

namespace einvoice {

struct OtorgamientoCAE {
  int tipoCbte = 0;
  int puntoVenta = 0;
  int numero = 0;
  QString cae;
  QString vencimiento;
  QString total;      // two decimals and a point
  QString documento;  // the service's document code, "/", the document number
};

QString RutaDiarioCAE();
// Appends and flushes; a journal that cannot be written raises (error 75), so no CAE leaves the
// road unrecorded.
void AnotaCAE(const OtorgamientoCAE& o);
// The latest line of that voucher, when there is one.
std::optional<OtorgamientoCAE> BuscaCAE(int tipoCbte, int puntoVenta, int numero);
// Drops that voucher's lines; best effort (a line left only offers a CAE again).
void QuitaCAE(int tipoCbte, int puntoVenta, int numero);
QList<OtorgamientoCAE> LeeDiarioCAE();

}  // namespace einvoice
