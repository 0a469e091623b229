#pragma once
// "Tareas OT": the tasks of a work order still to invoice, each with a check box, all ticked when
// shown. "OK" leaves in Whr the condition on the ticked tasks' ids (" and ( id = 12 or  id = 15) "),
// empty when none is ticked; the close box leaves Whr empty.

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace db {
class Recordset;
}

namespace voucher {

class FrmTareasOT : public QDialog {
  Q_OBJECT

 public:
  explicit FrmTareasOT(QWidget* parent = nullptr);

  db::Recordset* rs = nullptr;  // the tasks to show, set before the load
  QString Whr;

  QLabel* lblTitulo = nullptr;
  QTreeWidget* Lvw = nullptr;
  QPushButton* cmdTodo = nullptr;
  QPushButton* cmdNada = nullptr;
  QPushButton* cmdOK = nullptr;

  void Form_Load();
  void InicializaLista();
  void CargaTareas();
  void cmdTodo_Click();
  void cmdNada_Click();
  void cmdOK_Click();
};

}  // namespace voucher
