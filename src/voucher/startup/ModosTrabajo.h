#pragma once
// The voucher form's work mode and the voucher items of its parameter string: which job the form
// does (delivery notes only, orders of a distribution centre, debits to suppliers, ...), the
// flags and account tables each mode sets, and the voucher the items name as the origin of the
// new one. Everything works on FormState; texts compare without regard to case.

#include "voucher/FormState.h"

#include <QString>
#include <QStringList>

namespace voucher {

// The work mode written in a parameter string handed over by another form: the text after the
// first "@ParametroAdicional" up to the next ";" (or to the end when none follows), every "="
// removed, trimmed; empty without the item.
QString ObtieneModoTrabajo(const QString& linea);

// The items "@TC", "@Sucursal", "@Numero", "@Letra", "@Cliente" (each ending at "|"), the override
// that "*" ("FP") or "#" ("TKFC") before the type asks for, and the financial-discount credit
// note ("@EsDescuentoFinanciero" "1" with its amount "@ImporteAplicarNCDF"). With the discount,
// the work mode becomes the voucher type. A missing item reads empty; an amount that is no
// number raises 13.
void LeeItemsComprobante(const QString& linea, FormState& s, QString& ParametroAdicional);

// The work-mode flags and account tables of `modo` (the mode after the items were read).
void AsignaModoTrabajo(const QString& modo, FormState& s);

// Whether the items name a voucher to start from: a type "PR", "NP", "OT", "RM" or "FP" with
// branch, number, letter and customer all given.
bool CalculaCpteDeLineaComando(const FormState& s);

// The entries of the electronic point of sale, in the order offered: invoice, debit and credit
// note always; the export ones with `exportacion`, the MiPyME credit ones with `credito`.
QStringList TiposElectronicos(bool exportacion, bool credito);

// A mode holding "idform" anywhere is a distribution-centre order (read after the settings).
bool EsModoIdForm(const QString& modo);

}  // namespace voucher
