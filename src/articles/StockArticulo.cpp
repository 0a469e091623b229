// The panel's stock entries: stock per warehouse, the total, the customer orders still pending,
// the stock available after them and the purchase orders pending with the latest delivery date;
// and the embedded engine's answer to the purchase-order procedure.
#include "articles/frmDatosImagen.h"

#include "common/Formato.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/db/sqlite/ProcedureRegistry.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/Value.h"

namespace articles {

namespace {

const helper::ClsUtiles& u() { return helper::utiles(); }

QString formateado(const QString& cantidad) { return common::FmtMoneda(cantidad, -1, false, 0); }

// EOF is asked only of an open recordset, so a query that did not open reads as having no row.
bool hayFila(const db::Recordset& rs) { return rs.State() == db::adStateOpen && !rs.EOF(); }

// KV_OC_PENDIENTE (article, warehouse): what the purchase orders neither finished nor annulled
// still have to deliver of the article into the warehouse, in the line's unit (SUMACANTIDAD) and
// in its base unit (SUMACANTIDADud), one row per pair of units.
bool ocPendiente(db::Engine& engine, const QList<rt::Value>& p, db::ExecResult& result, db::Errors& errors) {
  // A parameter that was not passed reads as an empty text instead of indexing past the list.
  const auto param = [&p](int i) { return i < p.size() ? rt::toText(p[i]) : QString(); };
  // Lines with nothing left to deliver are filtered out before the sums. Two lines of 10 and 5
  // with the same pair of units give one row with 15; a line without a base-unit quantity adds its
  // line quantity to that sum instead.
  const QString sql =
      QStringLiteral(
          "SELECT i.IDUNIDAD AS IdUnidad, SUM(i.CANTIDADAFACTURAR) AS SUMACANTIDAD, i.IdUnidadBase AS IdUnidadBase, "
          "SUM(ISNULL(i.CANTIDADAFACTURARUD, i.CANTIDADAFACTURAR)) AS SUMACANTIDADud "
          "FROM C_MV_CPTEINSUMOS i INNER JOIN C_MV_CPTE c ON c.TC = i.TC AND c.IDCOMPROBANTE = i.IDCOMPROBANTE "
          "AND c.IDCOMPLEMENTO = i.IDCOMPLEMENTO "
          "WHERE i.IDARTICULO = ") +
      db::textLiteral(param(0)) + QStringLiteral(" AND i.IDDEPOSITO = ") + db::textLiteral(param(1)) +
      QStringLiteral(
          " AND c.TC = 'OC' AND ISNULL(c.ANULADA, 0) = 0 AND ISNULL(c.FINALIZADO, 0) = 0 "
          "AND ISNULL(i.CANTIDADAFACTURAR, 0) > 0 GROUP BY i.IDUNIDAD, i.IdUnidadBase ORDER BY i.IDUNIDAD");
  return engine.execute(sql, result, errors);
}

}  // namespace

// The static initialiser runs once per process, so the call made by each new panel's Form_Load
// does not add the procedure again.
void RegistraOCPendiente() {
  static const bool hecho = [] {
    db::sqlite::ProcedureRegistry::instance().add(QStringLiteral("KV_OC_PENDIENTE"), ocPendiente);
    return true;
  }();
  (void)hecho;
}

// Picks the quantity of the first row whose unit matches the one asked for, the line unit being
// tried before the base unit. With a row of 3 CJ and 36 UN, "cj" gives 3, "UN" gives 36 and "KG"
// gives 0. No row also gives 0, and a negative sum is returned as 0.
double frmDatosImagen::PedidoEnOtrasOCsxDeposito(const QString& unidad, const QString& Articulo, const QString& Deposito) {
  data::DB_Dll& db = data::gDB();
  db::Recordset rs;
  // The codes enter as literals of their fitted form; the procedure reads them as they stand.
  QString sql = QStringLiteral("EXEC DBO.KV_OC_PENDIENTE ") + db::textLiteral(u().AjustaCodigo(Articulo, 25)) +
                      QStringLiteral(",") + db::textLiteral(u().AjustaCodigo(Deposito.trimmed(), 4));
  db.AbrirRecordset(sql, rs);
  double resultado = 0;
  if (hayFila(rs)) {
    const QString ud = unidad.trimmed();
    if (db::fieldText(rs, "IdUnidad", db::Blanks::Trimmed).compare(ud, Qt::CaseInsensitive) == 0)
      resultado = u().TextoADouble(db::fieldText(rs, "SUMACANTIDAD"));
    else if (db::fieldText(rs, "IdUnidadBase", db::Blanks::Trimmed).compare(ud, Qt::CaseInsensitive) == 0)
      resultado = u().TextoADouble(db::fieldText(rs, "SUMACANTIDADud"));
  }
  db.CierraRecordset(rs);
  return resultado < 0 ? 0 : resultado;
}

// Appends the stock entries to the grid, so InicializaGrid must have run and the last row must be
// blank. The totals live outside the steps because later steps read what earlier ones added up.
void frmDatosImagen::cargaStock(const QString& Codigo) {
  common::StepRunner paso(QStringLiteral("CargarStock"));
  data::DB_Dll& db = data::gDB();
  const QString articulo = db::textLiteral(u().AjustaCodigo(Codigo, 25));
  paso.ejecuta([&] {
    db::Recordset rs;
    bool hay = false;
    paso([&] {
      QString sql = QStringLiteral("SELECT CantidadUd AS STOCK, iddeposito FROM STK_STOCK_UDKG with(nolock) WHERE IDARTICULO = ") +
                    articulo + QStringLiteral(" ORDER BY iddeposito");
      db.AbrirRecordset(sql, rs);
      hay = hayFila(rs);
    });
    // An article without stock rows gets none of these entries, not even the available stock or
    // the purchase orders.
    if (!hay) return;

    // Counts the warehouses with a quantity other than zero; it decides below whether a total is
    // worth showing.
    int16_t mostrados = 0;
    rt::Money total;
    double ordenesCompra = 0;
    // The article's unit is the same for every warehouse: read once.
    QString unidad;
    // A flag of its own, since an article may have an empty unit: testing the text would repeat
    // the lookup for each warehouse.
    bool unidadLeida = false;
    for (; !rs.EOF(); rs.MoveNext()) {
      paso([&] {
        const QString stock = db::fieldText(rs, "STOCK", db::Blanks::Trimmed);
        const rt::Money cantidad = u().TextoACurrency(stock);
        // Leaves this step only. The next one still runs, so purchase orders for a warehouse whose
        // stock is zero are counted.
        if (cantidad == rt::Money()) return;
        const QString deposito = db::fieldText(rs, "iddeposito", db::Blanks::Trimmed);
        AgregaEntrada(QStringLiteral("Saldo Dep. ") + deposito, formateado(stock));
        ++mostrados;
        total += cantidad;
      });
      paso([&] {
        if (!unidadLeida) {
          unidad = db.DatosTabla(QStringLiteral("V_MA_ARTICULOS"), u().AjustaCodigo(Codigo, 25), QStringLiteral("IDUNIDAD"),
                                 QStringLiteral("IDARTICULO"), rt::Value(int32_t(8)), QString(), false);
          unidadLeida = true;
        }
        // Adds up over the warehouses listed in the stock table; an order for a warehouse with no
        // stock row does not enter the sum.
        ordenesCompra += PedidoEnOtrasOCsxDeposito(unidad, Codigo, db::fieldText(rs, "iddeposito", db::Blanks::Trimmed));
      });
    }
    db.CierraRecordset(rs);

    paso([&] {
      // With a single warehouse shown the total would repeat its line, so it appears from two on.
      if (mostrados > 1) AgregaEntrada(QStringLiteral("Saldo Total"), formateado(rt::CStr(rt::Value(total))));
    });

    // Starts as the full stock and is replaced only at the end of the next step, so it remains the
    // full stock if that step does not get that far.
    rt::Money disponible = total;
    paso([&] {
      db::Recordset p;
      QString sql = QStringLiteral("SELECT SUM(p.pendiente) AS Pendiente FROM VT_V_MV_INSUMOS_NPPENDIENTEud p with(nolock) "
                                   "INNER JOIN V_MV_CPTE c with(nolock) ON c.TC = p.TC AND c.IDCOMPROBANTE = p.IDCOMPROBANTE "
                                   "WHERE p.idarticulo = ") +
                    articulo + QStringLiteral(" AND c.FINALIZADA = 0");
      db.AbrirRecordset(sql, p);
      rt::Money resto = total;
      // A SUM without GROUP BY returns one row even when nothing matched, with a null in it; the
      // row test alone would add an empty entry for pending orders.
      if (hayFila(p) && !p.value(QStringLiteral("Pendiente")).isNull()) {
        const QString pendiente = db::fieldText(p, "Pendiente");
        AgregaEntrada(QStringLiteral("Pedidos Pendientes."), pendiente);
        // With 100 in stock and 30 pending, 70 remain; with 130 pending the result is -30, which
        // the next step turns into 0.
        resto = total - u().TextoACurrency(pendiente);
      }
      db.CierraRecordset(p);
      disponible = resto;
    });

    paso([&] {
      if (disponible < rt::Money()) disponible = rt::Money();
      // Taken before the entry is added: AgregaEntrada writes into the last row and then appends a
      // blank one, so afterwards the last row would be the wrong one to set in bold.
      const int fila = MSFlexGrid1.Rows() - 1;
      AgregaEntrada(QStringLiteral("Stock Disponible"), formateado(rt::CStr(rt::Value(disponible))));
      MSFlexGrid1.setCellFontBold(fila, 1, true);
      MSFlexGrid1.setCellFontBold(fila, 2, true);
    });

    QString fecha;
    paso([&] {
      db::Recordset f;
      QString sql = QStringLiteral("SELECT TOP 1 c.FechaEntrega FROM C_MV_CPTE c with(nolock) INNER JOIN C_MV_CPTEINSUMOS i "
                                   "with(nolock) ON c.TC = i.TC AND c.IDCOMPROBANTE = i.IDCOMPROBANTE AND c.CUENTA = i.CUENTA "
                                   "WHERE c.TC = 'OC' AND i.IDARTICULO = ") +
                    articulo + QStringLiteral(" ORDER BY c.FechaEntrega DESC");
      // Descending order with TOP 1 yields the latest delivery date among the article's purchase
      // orders.
      db.AbrirRecordset(sql, f);
      const QString sufijo = hayFila(f) ? QStringLiteral(" | ") + db::fieldText(f, "FechaEntrega") : QString();
      db.CierraRecordset(f);
      // The date is dropped when no quantity is pending, so the entry reads "0" alone in the
      // format of formateado, and otherwise the quantity, " | " and the date.
      fecha = ordenesCompra == 0 ? QString() : sufijo;
    });

    paso([&] {
      AgregaEntrada(QStringLiteral("O.Compra Pendientes"), formateado(rt::CStr(rt::Value(ordenesCompra))) + fecha);
    });
  });
}

}  // namespace articles
