#pragma once
// The voucher action log's row of a save (V_MV_CPTEACCIONES): which voucher, whether it was
// added ('A'), changed ('M') or deleted ('B'), when, by whom, on which workstation and from
// which program. The save takes the statement into its batch, so the row commits with the
// voucher.

#include <QString>

namespace stock {

// Builds the row's INSERT: into SentenciaSQL with GeneraSentencia, else it runs at once on the
// main connection (SentenciaSQL is then left as it was). IdComplemento is written as a number;
// an empty NroAsiento writes 0; Cuenta and ProcesoLote are trimmed and cut to 15 and 25. Never
// stops and reports nothing: a step that fails is passed over.
void ActualizaBuchon(const QString& TC, const QString& SucNroLetra, const QString& IdComplemento, bool lEsAlta,
                     bool lEsModificacion, bool GeneraSentencia, QString& SentenciaSQL, const QString& NroAsiento,
                     const QString& Cuenta, const QString& ProcesoLote);

}  // namespace stock
