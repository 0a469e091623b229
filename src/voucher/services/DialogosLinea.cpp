#include "voucher/services/DialogosLinea.h"

#include "voucher/services/Servicios.h"

#include "data/DB_Dll.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Value.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGridView.h"
#include "stock/FrmPideEquivalencia.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace voucher {

namespace {

const QString kAviso = QStringLiteral("Aviso al Usuario");

QPushButton* boton(QDialog* d, const char* nombre, const char* texto) {
  auto* b = new QPushButton(QString::fromUtf8(texto), d);
  b->setObjectName(QLatin1String(nombre));
  b->setAutoDefault(false);
  return b;
}

}  // namespace

QString SentenciaVariantes(const QString& IdArticulo) {
  // "\" escapes itself and every LIKE wildcard, "[" included (a character class elsewhere).
  QString patron;
  for (const QChar ch : IdArticulo.trimmed()) {
    if (ch == QLatin1Char('\\') || ch == QLatin1Char('%') || ch == QLatin1Char('_') || ch == QLatin1Char('['))
      patron += QLatin1Char('\\');
    patron += ch;
  }
  patron += QStringLiteral("|%");
  // "> ''" rather than "<> ''": the same rows, and the index on TalleDefault serves it; ordered
  // by the trimmed code so that the key's order does not draw the engine into a whole scan.
  return QStringLiteral("SELECT IDARTICULO, DESCRIPCION, TalleDefault FROM V_MA_ARTICULOS with(nolock) WHERE LTRIM(IDARTICULO) LIKE ") +
         data::gDB().SQLValue(rt::Value(patron), QStringLiteral("'")) +
         QStringLiteral(" ESCAPE '\\' AND TalleDefault > '' ORDER BY LTRIM(IDARTICULO)");
}

// ---- FrmSexoTalleColor ----

FrmSexoTalleColor::FrmSexoTalleColor(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmSexoTalleColor"));
  setWindowTitle(QStringLiteral("Talles y Colores"));
  MSFlexGrid1.setCols(kColumnas);
  MSFlexGrid1.setRows(1);
  MSFlexGrid1.setTextMatrix(0, kColTalle, QStringLiteral("Talle"));
  MSFlexGrid1.setTextMatrix(0, kColArticulo, QStringLiteral("Artículo"));
  MSFlexGrid1.setTextMatrix(0, kColDescripcion, QStringLiteral("Descripción"));
  MSFlexGrid1.setTextMatrix(0, kColCantidad, QStringLiteral("Cantidad"));
  auto* grilla = new QGridLayout(this);
  auto* vista = new ui::FlexGridView(MSFlexGrid1, this);
  vista->setObjectName(QStringLiteral("MSFlexGrid1"));
  CmdAceptar = boton(this, "CmdAceptar", "Aceptar");
  CmdCancelar = boton(this, "CmdCancelar", "Cancelar");
  grilla->addWidget(vista, 0, 0, 1, 2);
  grilla->addWidget(CmdAceptar, 1, 0);
  grilla->addWidget(CmdCancelar, 1, 1);
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
  connect(this, &QDialog::rejected, this, [this] {
    pAceptar = false;
    pCantCero = false;
  });
}

void FrmSexoTalleColor::Form_Load() {
  MSFlexGrid1.setRows(1);
  QString sql = SentenciaVariantes(pArticulo);
  db::Recordset rs;
  data::DB_Dll& base = data::gDB();
  base.AbrirRecordset(sql, rs);
  if (rs.State() == db::adStateOpen) {
    for (; !rs.EOF(); rs.MoveNext()) {
      const int r = MSFlexGrid1.Rows();
      MSFlexGrid1.setRows(r + 1);
      MSFlexGrid1.setTextMatrix(r, kColTalle, rt::toText(rs.value(QStringLiteral("TalleDefault"))).trimmed());
      MSFlexGrid1.setTextMatrix(r, kColArticulo, rt::toText(rs.value(QStringLiteral("IDARTICULO"))).trimmed());
      MSFlexGrid1.setTextMatrix(r, kColDescripcion, rt::toText(rs.value(QStringLiteral("DESCRIPCION"))).trimmed());
    }
    base.CierraRecordset(rs);
  }
}

void FrmSexoTalleColor::CmdAceptar_Click() {
  const helper::ClsUtiles& u = helper::utiles();
  double total = 0;
  for (int r = 1; r < MSFlexGrid1.Rows(); ++r) total += u.TextoADouble(MSFlexGrid1.TextMatrix(r, kColCantidad));
  if (total == 0) {
    ui::MsgBox(QStringLiteral("La cantidad informada es 0. Se ajustaran las cantidades"), ui::vbInformation, kAviso);
    pCantCero = true;
  } else {
    if (total != pCantOriginal &&
        ui::MsgBox(QString::fromUtf8("La cantidad informada es distinta a la cantidad original. ¿Continuar?"),
                   ui::vbYesNo + ui::vbQuestion, kAviso) == ui::vbNo)
      return;
    pCantCero = false;
  }
  pAceptar = true;
  accept();
}

void FrmSexoTalleColor::CmdCancelar_Click() { reject(); }

// ---- Made for each prompt ----

std::unique_ptr<FrmSexoTalleColor> Servicios::NuevoFrmSexoTalleColor() { return std::make_unique<FrmSexoTalleColor>(); }

}  // namespace voucher
