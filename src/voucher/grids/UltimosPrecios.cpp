// The last ten prices: on leaving an article cell with "10" ticked, the customer's ten newest
// lines of the article in this voucher type are read; while the operator types the price they
// are listed under the price editor.
#include "voucher/grids/Grillas.h"

#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FlexGridEditor.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/types/Tipos.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>

namespace voucher {

void Grillas::UltimosDiezPrecios() {
  data::DB_Dll& base = data::gDB();
  // The stored base type: a variant entry ("FC-C", "EFC") is kept under its base ("FC").
  const QString tc = form.tipos().FNTC();
  const QString articulo =
      helper::utiles().AjustaCodigo(form.MSFlexGrid2.TextMatrix(form.MSFlexGrid2.Row(), common::ColArticulo::IdArticulo), 25);
  const QLineEdit* cuenta = form.CampoCabecera(QStringLiteral("CUENTA"));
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
  if (form.LrcsUltimosPrecios.State() != 0) base.CierraRecordset(form.LrcsUltimosPrecios);
  base.AbrirRecordset(sql, form.LrcsUltimosPrecios, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
}

void Grillas::TxtEdit2_Change() {
  estado.EditorPorVaciar = false;  // a new text stands instead
  if (form.ChkUltimosDiez->checkState() != Qt::Checked) return;
  if (form.MSFlexGrid2.Col() != common::ColArticulo::Importe || form.txtEdit2->text().isEmpty()) {
    form.List3->clear();
    form.List3->hide();  // it belongs under the price being typed
    return;
  }
  form.List3->hide();
  db::Recordset& rs = form.LrcsUltimosPrecios;
  if (rs.State() == 0 || rs.RecordCount() <= 0) {
    form.List3->clear();
    return;
  }
  const helper::ClsUtiles& u = helper::utiles();
  auto campo = [&](int i) { return rt::toText(u.ValorCampo(rs.value(i))); };
  const QString blancos = QString(15, QLatin1Char(' '));
  form.List3->clear();
  form.List3->addItem(QStringLiteral("Fecha") + blancos + QStringLiteral("TC IdComprobante") + blancos +
                      QStringLiteral("Cantidad\tImporte S/IVA"));
  int anchoTexto = form.List3->fontMetrics().horizontalAdvance(form.List3->item(0)->text());
  // Under the editor, mapped from the editor's holder to the list's parent (the window).
  QPoint bajo(form.txtEdit2->x(), form.txtEdit2->y() + form.txtEdit2->height());
  if (QWidget* padre = form.List3->parentWidget(); padre && form.txtEdit2->parentWidget())
    bajo = form.txtEdit2->parentWidget()->mapTo(padre, bajo);
  rs.MoveFirst();
  for (; !rs.EOF(); rs.MoveNext()) {
    // The price again after 500 blanks: the pick takes it from the 400th character on.
    const QString visible = campo(2) + QString(6, QLatin1Char(' ')) + campo(0) + QLatin1Char(' ') + campo(1) +
                            QString(18, QLatin1Char(' ')) + campo(6) + QString(19, QLatin1Char(' ')) + campo(7);
    form.List3->addItem(visible + QString(500, QLatin1Char(' ')) + campo(7));
    anchoTexto = std::max(anchoTexto, form.List3->fontMetrics().horizontalAdvance(visible));
    const int ancho = std::max(form.txtEdit2->width(), anchoTexto + 16);
    form.List3->setGeometry(bajo.x(), bajo.y(), ancho,
                            form.List3->sizeHintForRow(0) * std::min(form.List3->count(), 11) + 4);
    form.List3->show();
    form.List3->raise();
  }
}

}  // namespace voucher
