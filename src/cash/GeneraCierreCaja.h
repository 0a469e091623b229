#pragma once
// The X and Z closings of the session's cash box. The X prints the day's totals for a change of
// shift and changes nothing but the workstation's print rows; the Z also closes the box's day
// record (opening it first when missing) and marks the date's operating-day rows closed for
// every box. Both rebuild the workstation's "CZ" rows of AUX_MV_CPTE (one "MP" row per means of
// payment, four "VT" sales rows) and print "CZ80MM" or "CX80MM" on screen or printer.
//
// The workstation key of those rows is the machine name, "|" and the system user, trimmed, and
// neither upper-cased nor cut: the deletion, the inserts and the report's selection use it
// alike. The report reads through the session's open connection; no connection text (and so no
// password) goes with the print.

#include <QString>

namespace cash {

// `IdCaja` is replaced by the session's box (and, for a Z, fitted to width 4); `Fecha` is
// "DD/MM/YYYY", empty meaning the server's date.
void GeneraCierreCaja(bool EsZ, QString& IdCaja, QString& Fecha, bool PorPantalla);

// The workstation key of the closing's print rows.
QString ClaveEstacionCierre();

// The four sales rows' statement for a date literal and a box code.
QString SentenciaVentasCierre(const QString& FechaLiteral, const QString& IdCaja);

}  // namespace cash
