#pragma once
// Quick filling of a combo or list box from a recordset, for lists refilled at nearly every key
// (the brands as the operator types): every entry is the text field left-justified in 200
// characters followed by the key field right-justified in 25, so the text is read back from
// characters 1-200 and the key from 201 on.
//
// With no rows the list keeps its entries and the answer is false. Otherwise the list is
// cleared and refilled in one pass, its painting suspended and the busy pointer on its window;
// rows with a null text are skipped and the first entry is selected. A row whose key is null
// stops the fill with a critical message titled with the program's name: the entries before it
// stay and the answer is false. Only QComboBox and QListWidget are served (others: false).

#include "platform/db/Recordset.h"

#include <QString>

class QWidget;

namespace common {

inline constexpr int kAnchoTextoLista = 200;
inline constexpr int kAnchoClaveLista = 25;

// The entry of one row.
QString EntradaListaRapida(const QString& texto, const QString& clave);

bool LlenaListaRapida(QWidget& lista, db::Recordset& rs, const QString& campoTexto, const QString& campoClave);

}  // namespace common
