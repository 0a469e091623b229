#pragma once
// Lib_FrmCons3Tree ("Consulta..."): the tree pick dialog of the lookup service, for article
// families (IDFAMILIA), warehouse positions (IDPOSICION), cost centres and accounts (CODIGO) and
// any coded statement. The rows of `Sql` hang under one root (key "A", "Consulta..."), each row a
// node keyed "A" + its code with the text code + " - " + description; the family builder follows
// each family's parent, the automatic builder the longest code prefix already in the tree.
//
// The operator types ahead on code or description, narrows the statement with F5 on
// Descripcion, checks nodes (six levels below follow) and accepts: single choice re-reads the
// code in its master table, multiple choice returns every checked node's code in Valores.
// Failures: the load under "FORM_LOAD", the accept under "CmdAceptar_Click" (the dialog stays
// open), each builder under its own name (Ignore skips the row); search, cancel and new search
// skip a failing step.

#include "platform/runtime/Value.h"

#include <QDialog>
#include <QHash>
#include <QStringList>
#include <QVector>
#include <optional>

class QComboBox;
class QFrame;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace lookup {

class Lib_FrmCons3Tree : public QDialog {
  Q_OBJECT

 public:
  explicit Lib_FrmCons3Tree(QWidget* parent = nullptr);
  ~Lib_FrmCons3Tree() override;

  // ---- Public members ----
  QString Sql;
  QString CampoDevuelto;
  bool CheckBoxes = false;
  rt::Value ValorDevuelto;
  std::optional<QStringList> Valores;
  std::optional<QStringList> CmpsDevueltos;

  // ---- Controls ----
  QWidget* picture;
  QComboBox* CmbSearch0;
  QTreeWidget* TreeV;
  QFrame* frame;
  QPushButton* CmdAceptar;
  QPushButton* CmdCancelar;
  QPushButton* CmdNueva;

  // The family statement, exactly as its four texts join.
  static QString SentenciaFamilias();

  // ---- Operations ----
  void Carga();  // loads once
  void Form_Load();
  void ArmarTreeVFamilias();
  void ArmarTreeVAutomatico();
  void CmbSearch_Change();
  void CmbSearch_KeyDown(int keyCode, int shift);
  void TreeV_NodeCheck(QTreeWidgetItem* nodo);
  void CmdAceptar_Click();
  void cmdCancelar_Click();
  void CmdNueva_Click();
  void Form_Unload();

  // ---- Nodes ----
  // In the order they were added, the root first.
  const QVector<QTreeWidgetItem*>& Nodos() const { return nodos_; }
  QTreeWidgetItem* Nodo(const QString& clave) const { return porClave_.value(clave); }
  static QString Clave(const QTreeWidgetItem* nodo);
  static QString Codigo(const QTreeWidgetItem* nodo) { return Clave(nodo).mid(1); }

  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void limpiaArbol();
  QTreeWidgetItem* agregaNodo(QTreeWidgetItem* padre, const QString& clave, const QString& texto);
  // Opens Sql, fetches every row and hands each one to `agrega` as one step of `rutina`.
  void arma(const QString& rutina, bool familias);
  void armaSegunSentencia();
  void filtroTexto();
  void marcaDescendientes(QTreeWidgetItem* nodo, Qt::CheckState estado, int niveles);

  QVector<QTreeWidgetItem*> nodos_;
  QHash<QString, QTreeWidgetItem*> porClave_;           // exact key
  QHash<QString, QTreeWidgetItem*> porClaveMinuscula_;  // the first node of each key, letter case ignored
  int largoClaveMaximo_ = 0;
  bool cargado_ = false;
  bool marcando_ = false;
};

}  // namespace lookup
