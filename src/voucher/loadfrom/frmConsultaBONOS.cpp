#include "voucher/loadfrom/frmConsultaBONOS.h"

#include "data/DB_Dll.h"
#include "data/FormSetup.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "voucher/loadfrom/ColumnasConsulta.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace voucher {

frmConsultaBONOS::frmConsultaBONOS(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmConsultaBONOS"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  ListView1 = new QTreeWidget(this);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  CmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
  CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
  CmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
  auto* v = new QVBoxLayout(this);
  v->addWidget(ListView1);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(CmdAceptar);
  botones->addStretch();
  botones->addWidget(CmdCancelar);
  botones->addStretch();
  v->addLayout(botones);
  resize(483, 305);  // 7245 x 4575 twips
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
  PreparaLista(*ListView1, ClickPrimeraColumna::Ordena, [this] { CmdAceptar_Click(); });
}

void frmConsultaBONOS::showEvent(QShowEvent* event) {
  // The caller sets the IN members between creating and showing the window.
  if (!cargado_) {
    cargado_ = true;
    Form_Load();
  }
  QDialog::showEvent(event);
}

QString frmConsultaBONOS::Sentencia() const {
  QString estado;
  if (IN_SoloChequerasPendientes)
    estado = QStringLiteral(" and  TC is null and idcomprobante is null ");
  else if (IN_SoloChequerasFacturadas)
    estado = QStringLiteral(" and not TC is null and not idcomprobante is null ");
  else
    estado = QStringLiteral("  ");
  const QString cuenta = IN_Cuenta.trimmed().isEmpty() ? QStringLiteral(" ")
                                                       : QStringLiteral(" AND cuenta=") + db::textLiteral(IN_Cuenta.trimmed());
  return QStringLiteral(" SELECT FECHACARGA, CUENTA , DESCRIPCIONCUENTA, IDBONO,DESDE, HASTA, TOTAL, ANULADO FROM V_MV_BONOS WHERE  "
                        "IDTIPOBONO=") +
         db::textLiteral(helper::utiles().AjustaCodigo(IN_idTipoBONO, 4)) + estado + cuenta + QStringLiteral(" ORDER BY IDBONO DESC");
}

void frmConsultaBONOS::Form_Load() {
  data::DB_Dll& base = data::gDB();
  rt::StepRunner paso(QStringLiteral("frmConsultaBONOS"),
                      [&](rt::RuntimeError& e) { return base.TratamientoErrores(e, 18, QStringLiteral("Form_Load")); });
  paso.ejecuta([&] {
    paso([&] {
      ListView1->clear();
      ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    });
    paso([&] {
      Encolumnar(*ListView1, ColumnasBonos());
      rt::pasaPorAlto<rt::TodaFalla>([&] { data::ConfiguraFormulario(*this); });
    });
    paso([&] {
      if (IN_idTipoBONO.trimmed().isEmpty()) IN_idTipoBONO = QStringLiteral("   1");
    });
    paso([&] {
      setWindowTitle(IN_SoloChequerasPendientes ? QStringLiteral("Consulta de Chequeras de Bonos Pendientes de Facturar")
                     : IN_SoloChequerasFacturadas ? QStringLiteral("Consulta de Chequeras de Bonos Facturados")
                                                  : QStringLiteral("Consulta de Chequeras de Bonos Pendientes y Facturados"));
    });
    db::Recordset rs;
    paso([&] {
      QString sql = Sentencia();
      base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
    });
    const QStringList tags = TagsImagenes(true);
    for (; rs.State() != 0 && !rs.EOF(); rs.MoveNext()) {
      paso([&] {
        const rt::Value anulado = rs.value(QStringLiteral("ANULADO"));
        bool anul = false;
        rt::pasaPorAlto<rt::TodaFalla>([&] { anul = !anulado.isNull() && !anulado.isEmpty() && rt::CBool(anulado); });
        auto* item = new QTreeWidgetItem(ListView1);
        item->setText(0, db::fieldText(rs, "FECHACARGA"));
        const char* const columnas[] = {"IDBONO", "CUENTA", "DESCRIPCIONCUENTA", "DESDE", "HASTA", "TOTAL"};
        for (int i = 0; i < 6; ++i) item->setText(i + 1, db::fieldText(rs, columnas[i]));
        item->setCheckState(0, Qt::Unchecked);
        PonImagen(*ListView1, ListView1->topLevelItemCount() - 1, tags,
                  ObtieneIndiceImagen(tags, anul ? QStringLiteral("Anulado") : QStringLiteral("BONO")));
      });
    }
    base.CierraRecordset(rs);
  });
}

void frmConsultaBONOS::CmdAceptar_Click() {
  if (ListView1->selectedItems().isEmpty()) {
    OUT_NroComprobante.clear();
  } else {
    QStringList ids;
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
      if (ListView1->topLevelItem(i)->checkState(0) == Qt::Checked) ids << ListView1->topLevelItem(i)->text(1).trimmed();
    QTreeWidgetItem* elegido = ListView1->currentItem();
    if (!elegido || !elegido->isSelected()) elegido = ListView1->selectedItems().first();
    OUT_NroComprobante = ids.isEmpty() ? elegido->text(1).trimmed() : ids.join(QLatin1Char(','));
  }
  descarga(QDialog::Accepted);
}

void frmConsultaBONOS::CmdCancelar_Click() { descarga(QDialog::Rejected); }

void frmConsultaBONOS::closeEvent(QCloseEvent* event) {
  ListView1->clear();
  QDialog::closeEvent(event);
}

void frmConsultaBONOS::descarga(int resultado) {
  ListView1->clear();
  done(resultado);
}

}  // namespace voucher
