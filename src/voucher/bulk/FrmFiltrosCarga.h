#pragma once
// The load filters dialog "Filtros de Carga": lists of family, brand (article type), supplier
// and category codes, each typed or picked with F5 / "&Consultar", that narrow the articles a
// bulk insertion takes; in the special mode one list of order-form numbers instead. On
// acceptance it hands the conditions back as a list (Condiciones), each code list made of text
// literals, and as the clause Where (" where " and the conditions joined by " and "), which a
// caller appends after the table of its FROM clause.

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class QFrame;

namespace voucher {

class FrmFiltrosCarga : public QDialog {
 public:
  explicit FrmFiltrosCarga(QWidget* parent = nullptr);

  // ---- The caller's members ----
  QString Where;
  QStringList Condiciones;
  bool Cancelar = false;
  bool FiltrosFamilias = false;  // in: offer "&Proponer Familias"; out: closed with it
  bool FiltroEspecial = false;
  QString EspecialName;
  bool SinComodato = false;

  // ---- Controls ----
  QLineEdit* Familias = nullptr;
  QLineEdit* Marcas = nullptr;
  QLineEdit* Proveedores = nullptr;
  QLineEdit* Rubros = nullptr;
  QLineEdit* Especial = nullptr;
  QString TagEspecial;  // the lookup of the Especial box, set by the caller
  QLabel* lblEspecial = nullptr;
  QFrame* FrmEspecial = nullptr;
  QPushButton* cmdAceptar = nullptr;
  QPushButton* cmdConsultar = nullptr;
  QPushButton* cmdCancelar = nullptr;
  QPushButton* cmdFiltrosFlias = nullptr;

  // The set-up by the members the caller gave; run before showing.
  void Form_Load();
  void CmdAceptar_Click();
  void cmdFiltrosFlias_Click();
  void cmdCancelar_Click();
  void CmdConsultar_Click();
  void ArmaWhere();
  // The filter box that last had the focus.
  QLineEdit* TxtActivo = nullptr;

 protected:
  bool eventFilter(QObject* objeto, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  // The close box cancels: it must not leave an empty condition that takes every article.
  void closeEvent(QCloseEvent* e) override;

 private:
  QString tagDe(const QLineEdit* caja) const;
  bool ProponerFamilias = false;
};

}  // namespace voucher
