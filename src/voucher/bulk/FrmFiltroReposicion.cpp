/*
 * Asks the operator which article family to replenish, or all of them. The caller's Sql feeds
 * CargarFamilias, which fills the list with one entry per six-character family code; accepting
 * then turns the chosen entry back into its code. The answer is left in OK, ReponerTodas and
 * FamiliaSeleccionada, while sIndex keeps the chosen row so that the next fill can propose the one
 * after it.
 */
#include "voucher/bulk/FrmFiltroReposicion.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Units.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <QHBoxLayout>

namespace voucher {

FrmFiltroReposicion::FrmFiltroReposicion(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmFiltroReposicion"));
  setWindowTitle(QStringLiteral("Seleccione la Familia a Reponer"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(rt::twipsToPixels(QSize(4665, 4125)));
  auto* cuerpo = new QVBoxLayout(this);
  auto* titulo = new QLabel(
      QStringLiteral("Las Siguientes Familias tienen articulos en punto de Reposicion, Seleccione una a Reponer:"), this);
  titulo->setWordWrap(true);
  cuerpo->addWidget(titulo);
  lstFamilias = new QListWidget(this);
  lstFamilias->setObjectName(QStringLiteral("lstFamilias"));
  // Needed for eventFilter to see Enter pressed inside the list.
  lstFamilias->installEventFilter(this);
  cuerpo->addWidget(lstFamilias);
  chkReponerTodas = new QCheckBox(QStringLiteral("Reponer TODAS las Familias"), this);
  chkReponerTodas->setObjectName(QStringLiteral("chkReponerTodas"));
  cuerpo->addWidget(chkReponerTodas);
  auto* botones = new QHBoxLayout;
  CmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
  CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
  CmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
  CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
  botones->addWidget(CmdAceptar);
  botones->addWidget(CmdCancelar);
  cuerpo->addLayout(botones);
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
  connect(lstFamilias, &QListWidget::itemDoubleClicked, this, [this] { CmdAceptar_Click(); });
  // Closing by Escape or the title bar bypasses the Cancelar button but still emits rejected, so
  // OK is cleared there too.
  connect(this, &QDialog::rejected, this, [this] { OK = false; });
}

// Sql must be set beforehand and return an IdFamilia column. Null families are skipped, and a
// recordset that is not open leaves the list empty.
void FrmFiltroReposicion::CargarFamilias() {
  lstFamilias->clear();
  QStringList listados{QString()};
  data::DB_Dll& base = data::gDB();
  db::Recordset rs;
  QString sql = Sql;
  base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly);
  while (rs.State() != db::adStateClosed && !rs.EOF()) {
    const rt::Value valor = rs.value(QStringLiteral("IdFamilia"));
    if (!valor.isNull()) {
      const QString familia = rt::toText(valor);
      // Longer ids are grouped under their first six characters: 00010203 and 00010207 both become
      // 000102, listed once and described by that shorter code.
      const QString codigo = familia.size() >= 6 ? familia.left(6) : familia;
      if (!listados.contains(codigo, Qt::CaseInsensitive)) {
        const QString descripcion = base.DatosTabla(QStringLiteral("v_ta_familias"), codigo, QStringLiteral("Descripcion"),
                                                    QStringLiteral("IDFAMILIA"));
        lstFamilias->addItem(codigo + QStringLiteral(" - ") + descripcion);
        listados << codigo;
      }
    }
    rs.MoveNext();
    QCoreApplication::processEvents();
  }
  base.CierraRecordset(rs);
  // Proposes the family after the last accepted one: with sIndex 2 and five entries, row 3 is
  // selected. With only three entries there is no row 3, so nothing is selected and the operator
  // must choose.
  if (lstFamilias->count() > 0 && sIndex + 1 < lstFamilias->count()) lstFamilias->setCurrentRow(sIndex + 1);
  else lstFamilias->setCurrentRow(-1);
}

void FrmFiltroReposicion::CmdAceptar_Click() {
  if (chkReponerTodas->isChecked()) {
    // FamiliaSeleccionada and sIndex keep their earlier values on this path, so ReponerTodas has
    // to be read before the family.
    ReponerTodas = true;
  } else {
    QListWidgetItem* elegido = lstFamilias->currentRow() >= 0 ? lstFamilias->currentItem() : nullptr;
    if (!elegido || elegido->text().isEmpty()) {
      ReponerTodas = false;
      OK = false;
      return;  // the dialog stays open
    }
    ReponerTodas = false;
    const QString texto = elegido->text();
    // Cuts at the first separator, so one inside the description does no harm: "000102 - Filtros -
    // Aire" gives 000102.
    const int corte = texto.indexOf(QStringLiteral(" - "), 0, Qt::CaseInsensitive);
    FamiliaSeleccionada = corte >= 0 ? texto.left(corte) : texto;
    sIndex = static_cast<int16_t>(lstFamilias->currentRow());
  }
  // Set before done, so the flag is already right when the caller regains control; accepting does
  // not emit rejected, which would clear it.
  OK = true;
  hide();
  done(QDialog::Accepted);
}

void FrmFiltroReposicion::cmdCancelar_Click() {
  OK = false;
  hide();
  done(QDialog::Rejected);
}

bool FrmFiltroReposicion::eventFilter(QObject* objeto, QEvent* e) {
  if (objeto == lstFamilias && e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      CmdAceptar_Click();
      // The key is consumed here, otherwise the list and the dialog would go on to handle the same
      // Enter.
      return true;
    }
  }
  return QDialog::eventFilter(objeto, e);
}

}  // namespace voucher
