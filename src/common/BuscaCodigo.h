#pragma once
// The type-ahead code search of text boxes bound to code tables, and the settings read through
// the database's stored procedure.
//
// BuscaCodigoTabla runs from the key-up handler of a bound box: a key that types (space,
// digits, letters, the keypad, Delete, backspace) in a box whose tag names a table the form's
// code-search box serves opens that box over the text box, sized to it, and searches the
// table for the box's text. Enter, Tab, arrows and F12 never open it; neither does a box
// already open, nor the tags that offer no search. Failures are ignored step by step; the
// box's tag is always put back.
//
// sp_Cfg reads one setting through "sp1_getCfg" on the main connection: " " and an empty
// ValorAux when the key has no row; for the message keys an empty value takes ValorAux. A
// failure goes to the common error routine as "sp_Cfg": Ignore goes on, any other answer ends
// with an empty value.

#include "platform/ui/BusquedaCodigoControl.h"

#include <QString>

class QWidget;

namespace common {

// `modo` "0": the box's offset inside its containers (up to five levels); "1": its own
// position; anything else: the form's corner. Every caller passes "0".
void BuscaCodigoTabla(ui::BusquedaCodigoControl& busqueda, QWidget& texto, int KeyCode,
                      const QString& modo = QStringLiteral("0"));

QString sp_Cfg(const QString& Campo, QString& ValorAux);
QString sp_Cfg(const QString& Campo);

}  // namespace common
