#pragma once
// The kitchen-order ticket: a stored voucher printed on this workstation's ticket printer
// ("Comanderas.cfg") over its serial port, with ESC/POS print modes, line feeds and a cut.
// Three tickets: kitchen (lines still to prepare whose article is a kitchen one, "C" in
// talledefault), bar (lines still to serve, "B"), or priced (every line with its amounts, the
// total and the footer). Texts go out in Windows-1252.

#include "platform/runtime/Money.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>

namespace serie {
class MSComm;
}

namespace fiscal {

// Prints the voucher (TC, IDCOMPROBANTE) on the ticket printer the printer text names
// ("Comandera : Cocina" -> "Cocina"; "Comandera :" alone -> this workstation's first).
// Every failure is reported to the operator here: a missing record, a port that does not
// open, and through the common error routine any other (Retry sends the line again, Ignore
// goes on without it, anything else closes the port and ends the ticket).
void ImprimeEnComandera(const QString& TC, const QString& IDCOMPROBANTE, const QString& Impresora, bool Cocina,
                        bool Barra);

// A priced line: the first Ancho - 9 characters of Texto left-justified in that width, "$ "
// and the amount ("###0.00") right-justified in 7.
QString FormateaLineaComanda(const QString& Texto, const rt::Money& Importe, double Ancho);

// The print-mode command: ESC ! n, CR, ESC a j.
QByteArray ModoComanda(int n, int j);

// The ticket printer's port (the module's one serial-port control).
serie::MSComm& MSComm1();

// The clock of the ticket's date and time (tests fix it); empty: the workstation's.
void FijaRelojComandera(std::function<QDateTime()> reloj);

}  // namespace fiscal
