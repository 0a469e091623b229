#pragma once
// The voucher types the form offers in CmbTC: each entry is a description, exactly 30 blanks and
// the code (a table code left-justified in four characters), so that the last four characters,
// trimmed, give the code back. Which entries a work mode, the settings, the fiscal printer and
// the voucher-type table allow, their order, the first selection and the caption by work mode.
//
// The list builders work on FormState and return the entries; the form puts them into CmbTC. A
// failing read of the voucher-type table raises to the caller's step.

#include "voucher/FormState.h"

#include <QString>
#include <QStringList>

namespace voucher {

// The family's office sales edition, which offers no ticket types.
inline constexpr char kProgramaVentasOficina[] = "V_MV_VENTASOF";

QString EntradaTC(const QString& descripcion, const QString& codigo);
// The last four characters, upper-cased and trimmed.
QString CodigoDeEntrada(const QString& entrada);

// Whether the type may be offered: a row of v_ta_cpte with that CODIGO has non-empty Letras.
bool existeCpteTabla(const QString& TC);
// Whether the first row of V_TA_CPTE with that trimmed CODIGO has non-empty LETRAS.
bool LetrasPrimeraFila(const QString& codigo);

// The list up to the point-of-sale types: the head by work mode (a transfer delivery note sets
// SoloNotasPedidoCD), else the sales types and the further types of the table.
QStringList ArmaListaTC(FormState& s);
// Appends the ticket types (with a fiscal printer, outside the office edition `programa` and the
// delivery-note, supplier-debit, transfer and order modes) and the electronic types.
void AgregaTiposTicketYElectronicos(QStringList& lista, const FormState& s, const QString& programa);
// The selection "PrimeroFacturaContado" asks for after entry 0; -1 without the setting.
int PrimeraSeleccionTC(const QStringList& lista, const FormState& s);
// The window's caption by work mode.
QString CaptionPorModo(const FormState& s);

}  // namespace voucher
