#pragma once
// The holder of the shared popup menus: a form that is never shown and only carries the popups
// other windows pop up at the pointer. Every item writes its answer keyword into PRespuesta,
// which the calling window reads when the popup closes (the keywords are compared without
// regard to case); an item without action, and a popup closed without a choice, leave it as
// it was. A few items also hide the holder (Salir) or check themselves ("Aprobar",
// "Contratar"). Items of an array (technicians, menus, fields, custom windows) are created and
// labelled by the calling window at run time; the design holds element 0 with a placeholder.
//
// Popping up goes through the dialog service (ui::dialogs().popupMenu), so tests and scripts
// choose an item by its name.

#include <QHash>
#include <QPoint>
#include <QString>
#include <QWidget>

class QAction;
class QMenu;

namespace ui {

class FrmMenus : public QWidget {
  Q_OBJECT

 public:
  explicit FrmMenus(QWidget* parent = nullptr);

  QString PRespuesta;

  // Hides the form.
  void Salir();

  // A popup, or any item or submenu, by name without regard to case; nullptr when absent.
  QMenu* menu(const QString& name) const;
  QAction* item(const QString& name, int index = -1) const;
  // Every popup name, in design order.
  QStringList popups() const;

  // Array items: element `index` of array `name` with its caption and Tag, placed after the
  // array's last element (an existing element is relabelled). Returns it; nullptr when `name`
  // is not an array.
  QAction* cargaElemento(const QString& name, int index, const QString& caption, const QString& tag = QString());
  // Removes an element created at run time (element 0 belongs to the design and stays).
  void descargaElemento(const QString& name, int index);
  static QString Tag(const QAction* item);

  // Pops the popup `name` up through the dialog service; returns the item chosen or nullptr.
  QAction* PopupMenu(const QString& name, const QPoint& globalPos);
  QAction* PopupMenu(const QString& name);

 private:
  enum class Respuesta { Palabra, Nada, Conserva, Caption, TagElemento };
  struct Accion {
    Respuesta respuesta = Respuesta::Nada;
    QString palabra;
    bool oculta = false;
    bool marca = false;
  };
  void conecta(QAction* item, const Accion& accion);
  void elige(QAction* item, const Accion& accion);

  QList<QMenu*> popups_;
  QHash<QString, Accion> arreglos_;  // array name (lower case) -> what its elements do
};

// The shared holder, created (hidden, PRespuesta empty) on first use.
FrmMenus& frmMenus();

}  // namespace ui
