#pragma once
// The family picker "Seleccione la Familia a Reponer": lists the families (first six
// characters of IdFamilia, each once whatever its case, in the order of their first article) of
// the rows of Sql, preselects the one after the family chosen last time (sIndex) and hands back
// the chosen family or "Reponer TODAS las Familias". Closing it by its close box is a cancel.

#include <QDialog>
#include <QString>
#include <cstdint>

class QCheckBox;
class QListWidget;
class QPushButton;

namespace voucher {

class FrmFiltroReposicion : public QDialog {
 public:
  explicit FrmFiltroReposicion(QWidget* parent = nullptr);

  QString Sql;
  int16_t sIndex = 0;
  bool OK = false;
  bool ReponerTodas = false;
  QString FamiliaSeleccionada;

  QListWidget* lstFamilias = nullptr;
  QCheckBox* chkReponerTodas = nullptr;
  QPushButton* CmdAceptar = nullptr;
  QPushButton* CmdCancelar = nullptr;

  // Fills the list from Sql; failures reach the caller.
  void CargarFamilias();
  void CmdAceptar_Click();
  void cmdCancelar_Click();

 protected:
  bool eventFilter(QObject* objeto, QEvent* e) override;
};

}  // namespace voucher
