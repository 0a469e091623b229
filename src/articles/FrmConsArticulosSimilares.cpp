// The similar-articles grid (the articles recorded as equivalent to the one chosen, with price
// and stock) and the stock per deposit of the detail panel.
#include "articles/FrmConsArticulos.h"

#include "common/Formato.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/FlexGridView.h"
#include "stock/ConsultasStock.h"

#include <QLineEdit>

namespace articles {

namespace {

template <typename F>
void salta(F&& f) {
  rt::pasaPorAlto<rt::TodaFalla>(std::forward<F>(f));
}

}  // namespace

// The article's equivalences first (either way round), then their articles, their price column
// (the article view's prices are the master's own columns, read here from the master, which a
// join to the view would read whole) and their stock; at most fifty, the article asked for left out of them (each
// equivalence joins both of its articles, and the article's own rows would take places of the
// fifty). Codes compare under the database's own text comparison, which ignores case: an
// accent-blind collation on the joins would keep the key indexes out and read the whole master
// for every equivalence.
QString FrmConsArticulos::SentenciaSimilares(const QString& IdArticulo, const QString& Columna) {
  const QString codigo = db::textLiteral(helper::utiles().AjustaCodigo(IdArticulo, 25));
  return QStringLiteral("SELECT A.IDARTICULO, A.DESCRIPCION, A.DescripAbrev, A.CANTIDADUD, A.") + Columna +
         QStringLiteral(" AS PRECIO FROM (SELECT TOP 50 m.IDARTICULO, m.DESCRIPCION, m.DescripAbrev, s.CantidadUD, m.") +
         Columna +
         QStringLiteral(" FROM (SELECT IdArticulo1, IdArticulo2 FROM dbo.b_articulos_equivalencias WHERE IdArticulo1 = ") +
         codigo + QStringLiteral(" OR IdArticulo2 = ") + codigo +
         QStringLiteral(") e INNER JOIN dbo.V_MA_ARTICULOS m ON (m.IDARTICULO = e.IdArticulo1 OR m.IDARTICULO = e.IdArticulo2) "
                        "LEFT OUTER JOIN dbo.Stk_Stock_UDKG s ON s.IDArticulo = m.IDARTICULO WHERE m.IDARTICULO <> ") +
         codigo + QStringLiteral(") A WHERE A.IDARTICULO <> ") + codigo;
}

void FrmConsArticulos::InicializaGridSimilares() {
  ui::FlexGrid& g = MSFlexGrid1;
  g.Clear();
  g.setRows(2);
  g.setCols(5);
  const struct {
    const char* titulo;
    int ancho;
  } columnas[] = {{"", 100}, {"IdArticulo", 1500}, {"Descripción", 5500}, {"Precio", 1000}, {"Stock", 1000}};
  for (int c = 0; c < 5; ++c) {
    g.setTextMatrix(0, c, QString::fromUtf8(columnas[c].titulo));
    g.setColWidth(c, columnas[c].ancho);
  }
}

void FrmConsArticulos::CargaArticulosSimilares(const QString& IdArticulo) {
  if (IdArticulo.trimmed().isEmpty()) {
    TieneSimilares = false;
    return;
  }
  data::DB_Dll& base = data::gDB();
  db::Recordset rs;
  salta([&] { InicializaGridSimilares(); });
  if (jPrecio.isEmpty()) jPrecio = QStringLiteral("Precio1");
  salta([&] {
    QString sql = SentenciaSimilares(IdArticulo, jPrecio);
    base.AbrirRecordset(sql, rs);
  });
  if (rs.State() == db::adStateClosed || rs.EOF()) {
    TieneSimilares = false;
    return;
  }
  TieneSimilares = true;
  salta([&] { Form_Resize(); });
  const bool conLista = !campo(QStringLiteral("LISTA")).trimmed().isEmpty();
  ui::FlexGrid& g = MSFlexGrid1;
  for (; !rs.EOF(); rs.MoveNext()) {
    const int fila = g.Rows() - 1;
    salta([&] { g.setRow(fila); });
    const QString codigo = db::fieldText(rs, "IDARTICULO").trimmed();
    salta([&] {
      g.setTextMatrix(fila, 1, codigo);
      g.setTextMatrix(fila, 2, db::fieldText(rs, "DESCRIPCION"));
    });
    salta([&] {
      const rt::Value& v = rs.value(QStringLiteral("PRECIO"));
      const rt::Money precio = AplicaRecargo(v.isNull() ? rt::Money() : rt::toMoney(v), PorcRecargoCVenta);
      QString t = helper::utiles().RellenaIzquierda(common::FmtMoneda(precio, -1, false), 10);
      // The article's first price row, found by its stored (fitted) code: a trimmed comparison
      // of the column would read every price row.
      if (conLista &&
          rt::toBool(rt::Value(base.TextoPrimeraFila(
              QStringLiteral("SELECT TOP 1 ConIva FROM V_MA_PRECIOS with(nolock) WHERE IDARTICULO = ") +
                  db::textLiteral(helper::utiles().AjustaCodigo(codigo, 25)),
              QStringLiteral("ConIva")))))
        t += QStringLiteral(" c/iva");
      g.setTextMatrix(fila, 3, t);
    });
    salta([&] { g.setTextMatrix(fila, 4, db::fieldText(rs, "CANTIDADUD")); });
    salta([&] { g.AddItem(QString()); });
  }
  base.CierraRecordset(rs);
}

void FrmConsArticulos::CargarDepositosGrid(const QString& IdArticulo) {
  ui::FlexGrid& g = MSFlexGrid3;
  g.Clear();
  g.setCols(3);
  g.setRows(2);
  g.setColWidth(0, 0);
  g.setTextMatrix(0, 1, QStringLiteral("Deposito"));
  g.setColWidth(1, 3000);
  g.setColAlignment(1, ui::FlexGrid::flexAlignLeftCenter);
  g.setTextMatrix(0, 2, QStringLiteral("Stock"));
  g.setColWidth(2, 1000);
  g.setColAlignment(2, ui::FlexGrid::flexAlignRightCenter);
  data::DB_Dll& base = data::gDB();
  db::Recordset rs;
  QString sql = QStringLiteral("SELECT IdDeposito,Descripcion FROM V_TA_DEPOSITO order by iddeposito");
  base.AbrirRecordset(sql, rs);
  for (; rs.State() != db::adStateClosed && !rs.EOF(); rs.MoveNext()) {
    const int fila = g.Rows() - 1;
    QString deposito = db::fieldText(rs, "IdDeposito").trimmed();
    QString unidad = QLatin1String(stock::kIgnorar);
    const double s = stock::ObtieneStock(IdArticulo, deposito, QLatin1String(stock::kIgnorar),
                                         QLatin1String(stock::kIgnorar), QLatin1String(stock::kIgnorar), unidad);
    g.setTextMatrix(fila, 1, db::fieldText(rs, "IdDeposito").trimmed() + QLatin1Char('-') +
                                 db::fieldText(rs, "Descripcion").trimmed());
    g.setTextMatrix(fila, 2, rt::CStr(rt::Value(s)));
    g.AddItem(QString());
  }
  base.CierraRecordset(rs);
}

}  // namespace articles
