// The article lines after the line load: an order's substituted lines entered again as typed,
// their fourth-barcode unit and stock; a prepared order's quantities to invoice (weighable and
// bundle lines re-priced to the second quantity), its lots and series; a certified delivery
// note's quantities.
#include "voucher/loadfrom/CargaPendientes.h"

#include "common/Codigos.h"
#include "common/Formato.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "stock/Stock.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/TextoCelda.h"
#include "platform/ui/FlexGridEditor.h"
#include "voucher/grids/Grillas.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace voucher {

namespace {

using namespace common::ColArticulo;

constexpr int kAnchoArticulo = 25;

using common::sinBlancos::es;

QString clave(const ui::FlexGrid& g, int fila) { return helper::utiles().AjustaCodigo(g.TextMatrix(fila, IdArticulo), kAnchoArticulo); }

QString numeroPlano(double v) { return rt::CStr(rt::Value(v)).trimmed(); }

// The first row of a statement, read by `lee`; false when none came.
template <typename Lee>
bool primeraFila(QString sql, Lee&& lee) {
  data::DB_Dll& base = data::gDB();
  db::Recordset rs;
  base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  const bool hay = rs.State() != 0 && !rs.EOF();
  if (hay) lee(rs);
  base.CierraRecordset(rs);
  return hay;
}

// A pass leaves the current row on the last line it went through. The row is moved once, not
// line by line: each move runs the grid's cell events (the line's panels, the item count over
// every line), which made a long order's pass take seconds.
void alUltimo(ui::FlexGrid& g, int fila) {
  if (fila >= 1 && fila < g.Rows()) g.setRow(fila);
}

// The interface repaints between lines of a long pass.
void repinta() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace

void CargaPendientes::PasoArticulos(CargaEnCurso& c) {
  rt::StepRunner& paso = *c.paso;
  // Lines are filled by the program for the whole pass, and no longer after it, however it ends.
  struct Automatica {
    bool& f;
    explicit Automatica(bool& b) : f(b) { f = true; }
    ~Automatica() { f = false; }
  } automatica(estado.mCargaAutomatica);

  if (es(c.TipoPendiente, "NP")) PasoPedido(c);
  StockDisponible(c);
  paso([&] { form.lblTC->setText(c.TipoPendiente); });
  if (es(form.lblTC->text(), "NP") && estado.ReglaNPPreparadas) {
    CantidadesPreparadas(c);
    LotesPreparados(c);
  }
  if (!estado.ClaveCertificadoAvance.isEmpty()) CantidadesCertificadas(c);
}

void CargaPendientes::PasoPedido(CargaEnCurso& c) {
  rt::StepRunner& paso = *c.paso;
  ui::FlexGrid& g = form.MSFlexGrid2;
  data::DB_Dll& base = data::gDB();
  const int filas = g.Rows();
  for (int fila = 1; fila < filas; ++fila) {
    const QString articulo = clave(g, fila);
    QString sustituto;
    paso([&] {
      sustituto = base.DatosTabla(QStringLiteral("V_MV_CPTEINSUMOS"), QStringLiteral("NP"), QStringLiteral("SUSTITUTO_DE"),
                                  QStringLiteral("TC"), rt::Value(int32_t(8)),
                                  QStringLiteral("TC=") + db::textLiteral(helper::utiles().AjustaCodigo(QStringLiteral("NP"), 4)) +
                                      QStringLiteral(" AND IDCOMPROBANTE = ") + db::textLiteral(c.IdCptePendiente) +
                                      QStringLiteral(" AND IDARTICULO = ") + db::textLiteral(articulo),
                                  true, false);
    });
    if (!sustituto.trimmed().isEmpty()) paso([&] { ReingresaLinea(fila); });
    paso([&] {
      g.setTextMatrix(fila, UMCB4,
                      base.DatosTabla(QStringLiteral("v_ma_articulos"), articulo, QStringLiteral("UMCB4"),
                                      QStringLiteral("IDARTICULO"), rt::Value(int32_t(8)), QString(), false, true));
    });
  }
}

// Each loaded line holds the stock its warehouse has, as a typed line does (its code's check),
// so the save asks for the stock consent exactly when it would for the same line typed: left
// empty, every loaded line read as having none.
void CargaPendientes::StockDisponible(CargaEnCurso& c) {
  if (estado.EsModoTrabajoTPV) return;
  rt::StepRunner& paso = *c.paso;
  ui::FlexGrid& g = form.MSFlexGrid2;
  for (int fila = 1; fila < g.Rows(); ++fila) {
    const QString articulo = g.TextMatrix(fila, IdArticulo).trimmed();
    if (articulo.isEmpty()) continue;
    paso([&] {
      QString deposito = g.TextMatrix(fila, Dep).trimmed();
      if (deposito.isEmpty()) deposito = form.TextoCaja("IdDeposito");
      double stock = 0;
      stock::ControlStock(deposito, articulo, g.TextMatrix(fila, IdUnidadBase).trimmed(), stock);
      g.setTextMatrix(fila, AuxStockDisponible, rt::CStr(rt::Value(stock)));
    });
  }
}

void CargaPendientes::ReingresaLinea(int fila) {
  // As the operator would type the code again: the editor opened over the code, Enter.
  ui::FlexGrid& g = form.MSFlexGrid2;
  g.setRow(fila);
  g.setCol(IdArticulo);
  form.grillas().MSFlexGrid2_DblClick();
  if (form.txtEdit2) form.txtEdit2->setText(g.TextMatrix(fila, IdArticulo));
  const bool stockEnConsultas = estado.MostrarStockenConsultas;
  estado.MostrarStockenConsultas = false;  // the deposit's stock rule does not run for the re-entry
  try {
    int tecla = 13;
    form.grillas().TxtEdit2_KeyDown(tecla, 0);
  } catch (...) {
    estado.MostrarStockenConsultas = stockEnConsultas;
    throw;
  }
  estado.MostrarStockenConsultas = stockEnConsultas;
}

void CargaPendientes::CantidadesPreparadas(CargaEnCurso& c) {
  rt::StepRunner& paso = *c.paso;
  ui::FlexGrid& g = form.MSFlexGrid2;
  const data::Session& sesion = data::Session::current();
  const int filas = g.Rows();
  for (int fila = 1; fila < filas; ++fila) {
    repinta();
    paso([&] {
      const QString sql = QStringLiteral(
                              " Select idarticulo, Cantidad, cantidadud, idunidad, idunidadbase, cantidadafacturar, "
                              "CANTIDADAFACTURARUD  From v_mv_cpteinsumos  WHERE  v_mv_cpteinsumos.TC=") +
                          db::textLiteral(c.TipoPendiente) + QStringLiteral(" and  v_mv_cpteinsumos.idcomprobante= ") +
                          db::textLiteral(c.IdCptePendiente) + QStringLiteral(" and idarticulo = ") +
                          db::textLiteral(clave(g, fila));
      primeraFila(sql, [&](db::Recordset& rs) {
        const QString q = db::fieldText(rs, "cantidadafacturar");
        const rt::Money Q = rt::CCur(rt::Value(q.isEmpty() ? QStringLiteral("0") : q));
        if (Q == rt::Money()) {
          g.setTextMatrix(fila, Cant, QStringLiteral("0"));
          g.setTextMatrix(fila, CantidadBase, QStringLiteral("0"));
          return;
        }
        g.setTextMatrix(fila, Cant, q);
        if (!rt::CBool(rt::Value(g.TextMatrix(fila, Pesable)))) return;
        const QString u = db::fieldText(rs, "CANTIDADAFACTURARUD");
        const rt::Money U = rt::CCur(rt::Value(u.isEmpty() ? QStringLiteral("0") : u));
        if (!(U / Q > 0)) return;
        g.setTextMatrix(fila, Cant, u);
        g.setTextMatrix(fila, UD, g.TextMatrix(fila, IdUnidadBase));
        double razon = rt::toDouble(rt::Value(u)) / rt::toDouble(rt::Value(q));
        if (db::fieldText(rs, "idunidad").trimmed() == sesion.UnidadBL.trimmed() &&
            db::fieldText(rs, "idunidadbase").trimmed() == sesion.UnidadKG.trimmed()) {
          razon = rt::toDouble(rs.value(QStringLiteral("CantidadUd")));
          g.setTextMatrix(fila, CANT_BL, q);
        }
        g.setTextMatrix(fila, CantidadBase, u);
        g.setTextMatrix(fila, AuxCoeficiente, QStringLiteral("1"));
        g.setTextMatrix(fila, CantEquiv, u);
        g.setTextMatrix(fila, AuxTipoCoeficiente, QStringLiteral("*"));
        g.setTextMatrix(fila, IdUnidadGrabada, g.TextMatrix(fila, UD));
        for (const int col : {Costo, Precio_Lista, AuxPrecioSinIVA, ImporteCotizado, Importe}) {
          const double valor = rt::toDouble(rt::Value(rt::CCur(rt::Value(g.TextMatrix(fila, col)))));
          g.setTextMatrix(fila, col, common::FmtMoneda(rt::CStr(rt::Value(valor / razon)), -1, false, 0));
        }
        g.setTextMatrix(fila, PrecioSinIVAAnterior, g.TextMatrix(fila, Importe));
        g.setTextMatrix(fila, AuxRestoPorAplicar, u);
      });
    });
  }
  alUltimo(g, filas - 1);
}

void CargaPendientes::LotesPreparados(CargaEnCurso& c) {
  rt::StepRunner& paso = *c.paso;
  ui::FlexGrid& g = form.MSFlexGrid2;
  paso([&] {
    QString sql = QStringLiteral(" Select idarticulo,nroserie,nrolote From MV_PREPARACION_DETALLES, MV_PREPARACION  WHERE "
                                 "MV_PREPARACION_DETALLES.TC=") +
                  db::textLiteral(c.TipoPendiente) + QStringLiteral(" and MV_PREPARACION_DETALLES.idcomprobante= ") +
                  db::textLiteral(c.IdCptePendiente) +
                  QStringLiteral(" and MV_PREPARACION.idpreparacion = MV_PREPARACION_DETALLES.idpreparacion and not "
                                 "MV_PREPARACION.fecha_finalizacion is null ");
    data::DB_Dll& base = data::gDB();
    db::Recordset rs;
    base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
    int ultima = 0;
    for (; rs.State() != 0 && !rs.EOF(); rs.MoveNext()) {
      const QString articulo = helper::utiles().AjustaCodigo(db::fieldText(rs, "idarticulo"), kAnchoArticulo);
      int fila = 0;
      for (int f = 1; f < g.Rows() && !fila; ++f)
        if (clave(g, f) == articulo) fila = f;
      ultima = fila ? fila : g.Rows() - 1;
      if (!fila) continue;
      AgregaTexto(g, fila, AuxNroLote, db::fieldText(rs, "nrolote"));
      AgregaTexto(g, fila, AuxNroSerie, db::fieldText(rs, "nroserie"));
    }
    base.CierraRecordset(rs);
    if (ultima) alUltimo(g, ultima);
  });
}

void CargaPendientes::CantidadesCertificadas(CargaEnCurso& c) {
  rt::StepRunner& paso = *c.paso;
  ui::FlexGrid& g = form.MSFlexGrid2;
  const int filas = g.Rows();
  for (int fila = 1; fila < filas; ++fila) {
    repinta();
    paso([&] {
      const QString sql = QStringLiteral(" Select  idarticulo, sum(Cantidad) as cantidad From v_mv_stock  WHERE  TC=") +
                          db::textLiteral(c.TipoPendiente) + QStringLiteral(" and  idcomprobante= ") +
                          db::textLiteral(c.IdCptePendiente) + QStringLiteral(" and  idcomplemento = ") +
                          estado.ClaveCertificadoAvance.right(4) + QStringLiteral("  and idarticulo = ") +
                          db::textLiteral(clave(g, fila)) + QStringLiteral(" group by idarticulo");
      QString cantidad = QStringLiteral("0");
      primeraFila(sql, [&](db::Recordset& rs) { cantidad = numeroPlano(-rt::toDouble(rs.value(QStringLiteral("cantidad")))); });
      g.setTextMatrix(fila, Cant, cantidad);
      g.setTextMatrix(fila, CantidadBase, cantidad);
    });
  }
  alUltimo(g, filas - 1);
}

}  // namespace voucher
