// The last ten prices: on leaving an article cell with "10" ticked, the customer's ten newest
// lines of the article in this voucher type are read; while the operator types the price they
// are listed under the price editor.
#include "voucher/FrmMvVentas.h"

#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Units.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>

namespace voucher {

void FrmMvVentas::UltimosDiezPrecios() {
  data::DB_Dll& base = data::gDB();
  // The stored base type: a variant entry ("FC-C", "EFC") is kept under its base ("FC").
  const QString tc = FNTC();
  const QString articulo =
      helper::utiles().AjustaCodigo(MSFlexGrid2.TextMatrix(MSFlexGrid2.Row(), common::ColArticulo::IdArticulo), 25);
  const QLineEdit* cuenta = CampoCabecera(QStringLiteral("CUENTA"));
  const QString cliente = cuenta ? cuenta->text().trimmed() : QString();
  const QString comilla = QStringLiteral("'");
  QString sql = QStringLiteral(
                    "SELECT TOP 10 a.TC, a.IDCOMPROBANTE, a.FECHA, a.CUENTA, a.NOMBRE as RAZON_SOCIAL, b.IDUNIDAD, "
                    "b.CANTIDAD, b.IMPORTE_S_IVA, b.AlicIVA FROM V_MV_Cpte a with(nolock) INNER JOIN V_MV_CpteInsumos b "
                    "with(nolock) ON a.TC = b.TC AND a.IDCOMPROBANTE = b.IDCOMPROBANTE WHERE a.TC = ") +
                base.SQLValue(rt::Value(tc), comilla) + QStringLiteral(" AND b.IDARTICULO = ") +
                base.SQLValue(rt::Value(articulo), comilla) + QStringLiteral(" AND a.CUENTA = ") +
                base.SQLValue(rt::Value(cliente), comilla) + QStringLiteral(" ORDER BY a.FECHA DESC");
  // A failed read leaves no rows: the list stays empty.
  if (LrcsUltimosPrecios.State() != 0) base.CierraRecordset(LrcsUltimosPrecios);
  base.AbrirRecordset(sql, LrcsUltimosPrecios, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
}

void FrmMvVentas::TxtEdit2_Change() {
  if (ChkUltimosDiez->checkState() != Qt::Checked || MSFlexGrid2.Col() != common::ColArticulo::Importe ||
      txtEdit2->text().isEmpty()) {
    List3->hide();  // it belongs under the price being typed
    return;
  }
  db::Recordset& rs = LrcsUltimosPrecios;
  List3->clear();
  if (rs.State() == 0) return;
  const helper::ClsUtiles& u = helper::utiles();
  auto campo = [&](int i) { return rt::toText(u.ValorCampo(rs.value(i))).trimmed(); };
  List3->addItem(QStringLiteral("Fecha       Comprobante          Cantidad     Precio"));
  int anchoTexto = List3->fontMetrics().horizontalAdvance(List3->item(0)->text());
  rs.MoveFirst();
  for (; !rs.EOF(); rs.MoveNext()) {
    const rt::Value fecha = rs.value(2);
    const QString dia = fecha.isNull() ? QString() : rt::Format(fecha, QStringLiteral("dd/mm/yyyy"));
    // Each entry holds its price again from its 400th character on, where Enter takes it.
    const QString visible = dia + QStringLiteral("  ") + campo(0) + QLatin1Char(' ') + campo(1) + QStringLiteral("  ") +
                            campo(6) + QStringLiteral("  ") + campo(7);
    List3->addItem(visible.leftJustified(399, QLatin1Char(' '), true) + campo(7));
    anchoTexto = std::max(anchoTexto, List3->fontMetrics().horizontalAdvance(visible));
  }
  if (List3->count() < 2) {
    List3->hide();
    return;
  }
  const int ancho = std::max(txtEdit2->width(), anchoTexto + 16);
  List3->setGeometry(txtEdit2->x(), txtEdit2->y() + txtEdit2->height(), ancho,
                     List3->sizeHintForRow(0) * std::min(List3->count(), 11) + 4);
  List3->show();
  List3->raise();
}

}  // namespace voucher
