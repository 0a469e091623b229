// The consignment settlement of a period ("Factura por Cuenta y Orden"): the filter dialog, then
// one article line per article sold in the period, entered through the article grid's own
// editing (code, average price, quantity consumed), then the commission lines. Each step under
// the common error routine; the wait window's stop is read between articles.
#include "voucher/pending/AplicacionPendientes.h"

#include "common/Formato.h"
#include "common/LineRecord.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsProgreso.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "voucher/FormState.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/grids/ClsCmnCptes.h"
#include "voucher/grids/Grillas.h"
#include "voucher/pending/FilaOrigen.h"
#include "voucher/pending/FrmCuentayOrden.h"
#include "voucher/reset/Reinicio.h"
#include "voucher/types/Tipos.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QTabWidget>

namespace voucher {

namespace {

namespace colA = common::ColArticulo;

// Gives an invalid date for an empty or unreadable text and raises nothing; the callers test
// isValid and decide.
QDate fecha(const QString& t) { return QDate::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy")); }

// "LTRIM(columna) IN (...)" over the codes of a list split at ",", each kept as typed.
QString enLista(const char* columna, const QString& lista) {
  // A list "A,B" becomes IN ('A','B'). The text starts with AND, so it can only follow a WHERE
  // that already has a condition.
  QStringList codigos;
  for (const QString& c : lista.split(QLatin1Char(','))) codigos << db::textLiteral(c);
  return QStringLiteral(" AND LTRIM(") + QLatin1String(columna) + QStringLiteral(") IN (") + codigos.join(QLatin1Char(',')) +
         QStringLiteral(")");
}

}  // namespace

// Rebuilds the article grid from the period's sales and ends with RecalculaComision. Lines go
// through the same handlers as the user's typing, so the grid's own rules apply to them.
void AplicacionPendientes::FacturacionXCuentayOrden() {
  using namespace origen;
  // Besides the voucher type, the article grid must have exactly 2 rows. A grid that has grown
  // with loaded articles stops a second load over it.
  if (!form.CmbTC->currentText().contains(QLatin1String("Factura por Cuenta y Orden"), Qt::CaseInsensitive) ||
      form.MSFlexGrid2.Rows() != 2)
    return;
  QString desde, hasta, rubros, unegocio, familia, proveedor;
  {
    // The dialog lives only in this block: its answers are copied out and it is destroyed before
    // the load begins.
    FrmCuentayOrden dialogo(&form);
    ui::dialogs().showModal(dialogo);
    desde = dialogo.FDesde;
    hasta = dialogo.FHasta;
    rubros = dialogo.Rubros;
    unegocio = dialogo.UNegocio;
    familia = dialogo.Familia;
    proveedor = dialogo.Proveedor;
  }
  // A start date that is missing or unreadable counts as no selection, and the form goes back to
  // its initial state. The end date is checked later, inside the steps, where a wrong one raises
  // an error.
  if (!fecha(desde).isValid()) {
    form.reinicio().inicializa();
    return;
  }
  common::StepRunner paso(QStringLiteral("FacturacionXCuentayOrden"));
  helper::ClsProgreso& progreso = helper::progreso();
  data::DB_Dll& base = data::gDB();
  // Declared outside ejecuta, like the flag below it, so that the closing lines at the end can
  // reach both however the steps finish.
  db::Recordset articulos;
  bool mostrado = false;
  paso.ejecuta([&] {
    paso([&] {
      const MedidorVentana medidor(&form);
      form.mCmnCptes.InicializaGrids(&form.MSFlexGrid1, &form.MSFlexGrid2, &form.MSFlexGrid3, form.TxtEdit, form.txtEdit2,
                                     form.txtEdit3, medidor, form.tipos().FNTC(), &form.MSFlexGrid4);
    });
    paso([&] { form.reinicio().LeeAnchoColumnas(); });
    paso([&] { form.SSTab1->setCurrentIndex(1); });
    // One condition serves both the list of articles and the rows behind each price, so the
    // average is taken over the same sales that were listed.
    QString w;
    paso([&] {
      // The end day is included by asking for dates before the following one: with 31/01/2024 the
      // limit is earlier than 01/02/2024, which keeps sales stamped at any hour of the 31st.
      const QDate fin = fecha(hasta);
      if (!fin.isValid()) throw rt::RuntimeError(13, QStringLiteral("No coinciden los tipos"));
      // Every value a literal of the builders; the last day counts whole.
      w = QStringLiteral(" WHERE A.FECHA >= ") + db::dateLiteral(fecha(desde)) + QStringLiteral(" AND A.FECHA < ") +
          db::dateLiteral(fin.addDays(1)) + QStringLiteral(" AND M.SUSPENDIDO = 0 AND M.SUSPENDIDOV = 0");
      if (!rubros.isEmpty()) w += enLista("M.IDRUBRO", rubros);
      if (!unegocio.trimmed().isEmpty()) w += enLista("A.UNEGOCIO", unegocio);
      if (!familia.trimmed().isEmpty()) w += enLista("M.IDFAMILIA", familia);
      if (!proveedor.trimmed().isEmpty()) w += QStringLiteral(" AND M.CUENTAPROVEEDOR = ") + db::textLiteral(proveedor);
    });
    // The aliases A and M are the ones the condition text uses, so they must not change on one
    // side only.
    const QString desdeTablas =
        QStringLiteral(" FROM AC_VENTASDIARIA A INNER JOIN V_MA_ARTICULOS M ON A.IDARTICULO = M.IDARTICULO");
    paso([&] {
      // Grouped by article, so each one gives a single line with its consumption summed.
      QString sql = QStringLiteral("SELECT A.IDARTICULO AS IdArticulo, SUM(A.Consumo) AS Consumo") + desdeTablas + w +
                    QStringLiteral(" GROUP BY A.IDARTICULO ORDER BY A.IDARTICULO");
      base.AbrirRecordset(sql, articulos, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
    });
    // Returns from the steps only, so the recordset is still closed below. The commission is not
    // worked out, as there are no sales.
    if (articulos.State() == 0 || articulos.EOF()) return;
    paso([&] {
      progreso.Muestra(QStringLiteral("Cargando Artículos"), true);
      // Set after the window has been shown, so that it is closed at the end only if it was
      // opened.
      mostrado = true;
    });
    ui::FlexGrid& g = form.MSFlexGrid2;
    // The grid's last row, the free one. It is raised together with the row count at the foot of
    // the loop, so it keeps pointing to the free row.
    int i = g.Rows() - 1;
    const long total = articulos.RecordCount();
    // The cell written, made current, and entered as typed: the editor opened over it, Enter.
    const auto entra = [&](int col, const QString& texto) {
      g.setTextMatrix(i, col, texto);
      g.setRow(i);
      g.setCol(col);
      form.grillas().MSFlexGrid2_DblClick();
      // Set after the editor is open, so that Enter takes this text whatever the opening put in
      // the box.
      if (form.txtEdit2) form.txtEdit2->setText(texto);
      int tecla = 13;
      form.grillas().TxtEdit2_KeyDown(tecla, 0);
    };
    for (articulos.MoveFirst(); !articulos.EOF(); articulos.MoveNext()) {
      // Lets the window receive the user's click; without it the stop would not be seen while the
      // loop is busy.
      QCoreApplication::processEvents();
      bool detener = false;
      paso([&] {
        const double avance = double(articulos.AbsolutePosition()) * 100 / double(total);
        progreso.Actualiza(detener, QStringLiteral("Cargando Artículos"),
                           common::FmtMoneda(textoNumero(avance), -1, false, 0) + QStringLiteral(" %"));
      });
      // Leaves the loop but not the steps: the articles entered so far stay and the commission is
      // worked out on them.
      if (detener) break;
      // Kept as read, because the price query compares it with the column; only the grid gets it
      // trimmed.
      const QString articulo = texto(articulos, "IdArticulo");
      paso([&] { entra(colA::IdArticulo, articulo.trimmed()); });
      // Starts at zero outside the step, so if the user passes over a failed price query the
      // article is still entered, with price 0.
      rt::Money precio;
      paso([&] {
        db::Recordset dias;
        QString sql = QStringLiteral("SELECT A.Consumo, A.ValorVenta") + desdeTablas + w + QStringLiteral(" AND A.IDARTICULO = ") +
                      db::textLiteral(articulo);
        base.AbrirRecordset(sql, dias, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
        rt::Money p, q;
        bool hay = false;
        for (; !dias.EOF(); dias.MoveNext()) {
          QCoreApplication::processEvents();
          // A null in either column stops the average with error 94, since adding it as zero would
          // distort the price.
          if (esNulo(dias, "ValorVenta") || esNulo(dias, "Consumo")) throw rt::RuntimeError(94, QStringLiteral("Uso no válido de Null"));
          // Signs are dropped row by row, so movements in opposite directions add up instead of
          // cancelling. The price is total value over total quantity: 2 units for 200 and 3 for
          // 330 give 530 / 5 = 106. The quantity is zero only when every row's consumption is
          // zero.
          p = p + moneda(texto(dias, "ValorVenta")).abs();
          q = q + moneda(texto(dias, "Consumo")).abs();
          hay = true;
        }
        base.CierraRecordset(dias);
        // A consumption that nets to nothing leaves no price: the error routine says so.
        if (hay && q == rt::Money()) throw rt::RuntimeError(rt::kErrDivisionByZero, QStringLiteral("División por cero"));
        // With no rows behind the article there is nothing to divide, and the price is 0.
        precio = hay ? rt::Money::fromDouble(p / q) : rt::Money();
      });
      paso([&] { entra(colA::Importe, common::FmtMoneda(textoMoneda(precio), -1, false, 0)); });
      // The quantity comes from the query's signed sum, with the sign dropped at the end: a sum of
      // -8 is entered as 8.
      paso([&] { entra(colA::Cant, common::FmtMoneda(textoMoneda(moneda(recortado(articulos, "Consumo")).abs()), -1, false, 0)); });
      g.setRows(g.Rows() + 1);
      ++i;
    }
    // Runs after the last line because it totals what the grids hold at that moment.
    paso([&] { RecalculaComision(); });
  });
  if (mostrado) progreso.Cierra();
  base.CierraRecordset(articulos);
}

}  // namespace voucher
