#pragma once
// The dialog service of the program: real Qt dialogs, built in code, with the old runtime's
// buttons, texts and answers. The only place that runs QMessageBox or QDialog::exec.

#include "platform/ui/DialogService.h"

#include <QStringList>

class QWidget;

namespace ui {

class QtDialogService : public DialogService {
 public:
  int msgBox(const QString& prompt, int style, const QString& title) override;
  InputBoxResult inputBox(const InputBoxRequest& request) override;
  QString openFile(const FileDialogRequest& request) override;
  int showModal(QDialog& form) override;
  QAction* popupMenu(QMenu& menu, const QPoint& globalPos) override;
};

// Gives the keyboard back to `ventana` (a window or a widget in it) and, in it, to the box its
// focus was left on: the window becomes the active one at once, with or without a window
// manager. Nothing happens while another modal box is open over it.
void devuelveTeclado(QWidget* ventana);

// The button text the boxes show for an answer code ("Aceptar", "Cancelar", "Anular",
// "Reintentar", "Omitir", "Sí", "No").
QString msgBoxButtonText(int answer);

// "description|pattern|description|pattern" as Qt name filters: "Base de Datos |*.MDB" gives
// "Base de Datos (*.MDB)". Several patterns of one entry ("*.txt;*.csv") are kept together;
// "*.*" means every file. An empty filter gives no entries (every file shown).
QStringList qtNameFilters(const QString& filter);

}  // namespace ui
