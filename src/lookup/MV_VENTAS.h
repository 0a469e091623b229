#pragma once
// Small helpers of the windows that show looked-up codes: splitting a "|"-separated list (series,
// lots and their quantities travel in such lists) and selecting a combo entry by its text or by
// the code in its last characters.

#include <QString>
#include <QStringList>
#include <cstdint>

class QComboBox;

namespace lookup {

// Fills `Lista` with the items of `Texto`, blanks around each removed: an optional leading "|"
// is ignored, an empty item between two bars gives an empty text, a trailing "|" (followed only
// by blanks) ends the list. The list always ends with one extra empty element, so its last
// index is the number of items. Failures go to the data layer's error routine under
// "Cuenta_Series_Y_Lotes%" (Retry repeats the step, Ignore goes on, anything else leaves).
void DescomponeLista(const QString& Texto, QStringList& Lista);

// Selects the first entry whose text (TextoCompleto) or last `Largo` characters, trimmed, equal
// `Valor` trimmed, without regard to letter case; no match leaves the selection as it was.
void SeleccionaEnCombo(QComboBox& Combo, const QString& Valor, bool TextoCompleto, int32_t Largo);

// Called by the voucher form's consult command; they do nothing.
void ConsultaDeRubroTipoProveedorArticulos(QString& Rubro, QString& Tipo);
void ConsultaDeRubroTipoProveedorArticulos(QString& Rubro, QString& Tipo, QString& Proveedor);

}  // namespace lookup
