#pragma once
// The dialog service of the program: real Qt dialogs, built in code, with the old runtime's
// buttons, texts and answers. The only place that runs QMessageBox or QDialog::exec.

#include "platform/ui/DialogService.h"

#include <QStringList>

namespace ui {

class QtDialogService : public DialogService {
 public:
  int msgBox(const QString& prompt, int style, const QString& title) override;
  InputBoxResult inputBox(const InputBoxRequest& request) override;
  QString openFile(const FileDialogRequest& request) override;
  int showModal(QDialog& form) override;
  QAction* popupMenu(QMenu& menu, const QPoint& globalPos) override;
};

// The button text the boxes show for an answer code ("Aceptar", "Cancelar", "Anular",
// "Reintentar", "Omitir", "Sí", "No").
QString msgBoxButtonText(int answer);

// "description|pattern|description|pattern" as Qt name filters: "Base de Datos |*.MDB" gives
// "Base de Datos (*.MDB)". Several patterns of one entry ("*.txt;*.csv") are kept together;
// "*.*" means every file. An empty filter gives no entries (every file shown).
QStringList qtNameFilters(const QString& filter);

}  // namespace ui
