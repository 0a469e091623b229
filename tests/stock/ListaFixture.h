#pragma once
// The lookup list of a scripted dialog answered: the row showing `codigo` in any column chosen,
// or the list closed without a choice when `codigo` is null.

#include "lookup/Lib_FrmCons3.h"

#include <QTreeWidget>

namespace stocktest {

inline void eligeEnLista(lookup::Lib_FrmCons3& lista, const char* codigo) {
  if (!codigo) return lista.cmdCancelar_Click();
  for (int i = 0; i < lista.ListView1->topLevelItemCount(); ++i) {
    QTreeWidgetItem* fila = lista.ListView1->topLevelItem(i);
    for (int c = 0; c < fila->columnCount(); ++c)
      if (fila->text(c).trimmed() == QLatin1String(codigo)) {
        lista.ListView1->setCurrentItem(fila);
        fila->setSelected(true);
      }
  }
  lista.CmdAceptar_Click();
}

}  // namespace stocktest
