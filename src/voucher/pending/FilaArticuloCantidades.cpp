// The first stage of a source's article row: the row start, the quantity still pending (what the
// source's applications or its delivery run left), units, warehouse, the unit price and its VAT-
// included twin by letter, discount, list and loan flag. Each step under the load's protocol.
#include "voucher/pending/AplicacionPendientes.h"

#include "common/Codigos.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Literals.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/FlexGrid.h"
#include "voucher/FormState.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/loading/RelacionesCpte.h"
#include "voucher/pending/FilaOrigen.h"

namespace voucher {

namespace colA = common::ColArticulo;
using common::sinBlancos::es;

namespace {

// What the vouchers applied to the source took of the article; 0 without a row or for a Null.
double cantidadAplicadaVista(const QString& TC, const QString& SucNroLetra, const QString& IdArticulo) {
  data::DB_Dll& base = data::gDB();
  QString sql = QStringLiteral("SELECT CantidadAplicada FROM VT_V_MV_INSUMOS_APLICACION WHERE TCO_ORIGEN = ") +
                db::textLiteral(TC.trimmed()) + QStringLiteral(" AND IDCOMPROBANTEORIGEN = ") +
                db::textLiteral(SucNroLetra.trimmed()) + QStringLiteral(" AND IDARTICULO = ") +
                db::textLiteral(helper::utiles().AjustaCodigo(IdArticulo.trimmed(), 25));
  db::Recordset rs;
  base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  double aplicada = 0;
  if (!rs.EOF()) aplicada = helper::utiles().TextoACurrency(origen::texto(rs, "CantidadAplicada")).toDouble();
  base.CierraRecordset(rs);
  return aplicada;
}

}  // namespace

void AplicacionPendientes::cantidadesFila(OrigenCarga& o) {
  using namespace origen;
  ui::FlexGrid& g = *o.MSFlexGrid2;
  const db::Recordset& l = o.LrcsInsumos;
  const db::Recordset& cab = o.LrcsOrigen;
  rt::StepRunner& paso = *o.paso;
  if (!g.TextMatrix(g.Rows() - 1, colA::IdArticulo).trimmed().isEmpty()) g.setRows(g.Rows() + 1);
  const int n = g.Rows() - 1;
  const auto pon = [&](int col, const QString& t) { g.setTextMatrix(n, col, t); };
  o.CantAplicada = 0;
  o.CantPendReparto = 0;
  double q = 0;
  paso([&] { q = esNulo(l, "Cantidad") ? 0.0 : rt::CDbl(valor(l, "Cantidad")); });
  const bool esRemito = es(o.TC, "RM");
  paso([&] {
    const bool porReparto = rt::Val(texto(cab, "IdReparto")) == -1 && !esNulo(cab, "IdReparto");
    const auto pendienteReparto = [&] {
      double entregado = 0;
      return CantRepartoPend(o.TC, o.SucNroLetra, texto(l, "IdArticulo"), entregado);
    };
    if (o.EntregaParcial && (esRemito || es(o.TC, "NP"))) {
      if (porReparto) {
        const double pendiente = pendienteReparto();
        // A returned quantity with nothing left to deliver keeps all of it.
        if (q < 0 && esRemito && pendiente == 0) return;
        o.CantPendReparto = std::min(pendiente, q);
        o.CantAplicada = q - o.CantPendReparto;
      } else {
        o.CantAplicada = cantidadAplicadaVista(o.TC, o.SucNroLetra, texto(l, "IdArticulo"));
      }
    } else if (porReparto) {
      o.CantPendReparto = std::min(pendienteReparto(), q);
      o.CantAplicada = q - o.CantPendReparto;
    }
  });
  paso([&] {
    if (esRemito && (es(o.TipoDestino, "FC") || es(o.TipoDestino, "FP")) && o.CantAplicada < 0) o.CantAplicada = 0;
  });
  paso([&] { pon(colA::IdArticulo, recortado(l, "IdArticulo")); });
  paso([&] { pon(colA::Descripcion, recortado(l, "Descripcion")); });
  paso([&] { pon(colA::UD, recortado(l, "IdUnidad")); });
  paso([&] { pon(colA::IdUnidadGrabada, recortado(l, "IdUnidad")); });
  paso([&] { pon(colA::Dep, recortado(l, "IdDeposito")); });
  paso([&] {
    if (o.EsDevolucion) {
      pon(colA::Cant, textoNumero(-q - o.CantAplicada));
      return;
    }
    pon(colA::Cant, textoNumero(q - o.CantAplicada));
    // A returned quantity on a delivery note nothing has applied yet keeps its sign.
    if (moneda(g.TextMatrix(n, colA::Cant)) < rt::Money() && !(q < 0 && esRemito && o.CantAplicada == 0))
      pon(colA::Cant, QStringLiteral("0"));
  });
  paso([&] { pon(colA::UDEquiv, recortado(l, "IdUnidadBase")); });
  paso([&] { pon(colA::CantEquiv, recortado(l, "CantidadUd")); });
  paso([&] { pon(colA::Importe, recortado(l, "Importe")); });
  paso([&] {
    const std::optional<bool> exento = bandera(l, "Exento");
    if (!exento.has_value() || *exento) return;  // a Null counts as exempt
    if (o.LetraOrigen != QLatin1String("B") && !estado.PreciosFinales) return;
    if (!estado.PreciosFinales) {
      pon(colA::AuxPrecioConIVA, recortado(l, "Importe"));
    } else if (esNulo(l, "Importe") || esNulo(l, "Impuestos")) {
      pon(colA::AuxPrecioConIVA, QString());
    } else {
      pon(colA::AuxPrecioConIVA, textoMoneda(rt::CCur(valor(l, "Importe")) - rt::CCur(valor(l, "Impuestos"))));
    }
  });
  if (o.EsSistemaCompras) return;
  paso([&] { pon(colA::PorcDto, recortado(l, "PorcDto")); });
  paso([&] { pon(colA::Lista, recortado(l, "IdLista")); });
  paso([&] { pon(colA::EnComodato, texto(cab, "EnComodato").trimmed() == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0")); });
}

}  // namespace voucher
