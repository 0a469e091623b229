#pragma once
// The reconciliation guard of the save: no entry line may fall inside a finished account
// reconciliation (VT_CUENTAS_CONC: CUENTA, FECHAD to FECHAH inclusive, IDCONCILIACION).
//
// Every statement of the list that inserts into MV_ASIENTOS... (the cost-centre rows too) is read
// through the one reader of entry-line inserts; its account and date are looked up, one query
// per examined statement. The first line found is told to the operator ("Aviso al Usuario") and
// the answer is false; later statements are not looked at. The date enters the query as a date
// literal of the day read day/month/year, never as the statement's text. Unexpected failures go
// to ManejaError under "ValidaCuentasConc": Retry repeats the step, Ignore goes on, Abort returns
// the answer held (true unless a line was refused).

#include <QStringList>

namespace costcentres {

// The three flags the save passes (insert, delete, modify) are accepted and not used: only
// inserts are examined.
bool ValidaCuentasConc(const QStringList& ListaDeSentencias, bool Inserta = true, bool Elimina = false,
                       bool Modifica = false);

}  // namespace costcentres
