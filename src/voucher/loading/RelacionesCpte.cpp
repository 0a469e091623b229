// Relations between stored vouchers, read without locking.
#include "voucher/loading/RelacionesCpte.h"

#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"

namespace voucher {

namespace {

QString tipo4(const QString& TC) { return db::textLiteral(helper::utiles().AjustaCodigo(TC.trimmed(), 4)); }

// Runs a query and hands its open recordset to `lee`; the recordset is closed after.
template <typename Lee>
void consulta(QString sql, Lee&& lee) {
  data::DB_Dll& base = data::gDB();
  db::Recordset rs;
  base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  lee(rs);
  base.CierraRecordset(rs);
}

}  // namespace

void ConsultaComprobante(const FabricaConsComprobantes& fabrica, const QString& TC, QString& Respuesta,
                         const QString& Filtro, QString& IdComplemento, QString& Proveedor) {
  data::DB_Dll& base = data::gDB();
  rt::StepRunner paso(QStringLiteral("ConsultaComprobante"),
                      [&](rt::RuntimeError& e) { return base.TratamientoErrores(e, 18, QStringLiteral("ConsultaComprobante")); });
  paso.ejecuta([&] {
    Respuesta.clear();
    IdComplemento.clear();
    Proveedor.clear();
    if (!fabrica) return;
    std::unique_ptr<SelectorCptes> picker;
    paso([&] { picker = fabrica(); });
    if (!picker) return;
    paso([&] {
      picker->TC = TC;
      picker->Filtro = Filtro;
      picker->NroComprobante.clear();
    });
    paso([&] { picker->Muestra(); });
    paso([&] {
      Respuesta = picker->NroComprobante;
      IdComplemento = picker->IdComplemento;
      Proveedor = picker->Proveedor;
    });
  });
}

bool EstaRelacionadoAOtroComprobante(const QString& TC, const QString& SucNroLetra, const QString& Complemento,
                                     bool TenerEnCuentaAnulados) {
  QString sql = QStringLiteral("SELECT TC FROM V_MV_CPTE with(nolock) WHERE TCORIGEN = ") + tipo4(TC) +
                QStringLiteral(" AND COMPROBANTEORIGEN = ") + db::textLiteral(SucNroLetra.trimmed()) +
                QStringLiteral(" AND COMPLEMENTOORIGEN = ") + db::numberLiteral(rt::toLong(rt::Value(Complemento.trimmed())));
  if (!TenerEnCuentaAnulados) sql += QStringLiteral(" AND ANULADA = 0");
  bool hay = false;
  consulta(sql, [&](db::Recordset& rs) {
    if (rs.State() == 0) throw rt::RuntimeError(3704, QStringLiteral("La operación no está permitida si el objeto está cerrado."));
    hay = !rs.EOF();
  });
  return hay;
}

rt::Money ObtieneImporteCptesAsociados(const QString& TC, const QString& SucNroLetra) {
  rt::Money total;
  consulta(QStringLiteral("SELECT Importe FROM V_MV_CPTE with(nolock) WHERE TCORIGEN = ") + tipo4(TC) +
               QStringLiteral(" AND COMPROBANTEORIGEN = ") + db::textLiteral(SucNroLetra.trimmed()) +
               QStringLiteral(" AND ANULADA = 0"),
           [&](db::Recordset& rs) {
             for (; rs.State() != 0 && !rs.EOF(); rs.MoveNext())
               total += rt::toMoney(helper::utiles().ValorCampo(rs.value(QStringLiteral("Importe"))));
           });
  return total;
}

double CantRepartoPend(const QString& TC, const QString& SucNroLetra, const QString& IdArticulo, double& Aplicado) {
  const QString donde = QStringLiteral(" WHERE TC = ") + db::textLiteral(TC) + QStringLiteral(" AND IDCOMPROBANTE = ") +
                        db::textLiteral(SucNroLetra.trimmed()) + QStringLiteral(" AND IDARTICULO = ") +
                        db::textLiteral(helper::utiles().AjustaCodigo(IdArticulo.trimmed(), 25));
  double pedida = 0, entregada = 0;
  consulta(QStringLiteral("SELECT Cantidad FROM VT_V_MV_CPTEINSUMOS_CONS2 with(nolock)") + donde, [&](db::Recordset& rs) {
    if (rs.State() != 0 && !rs.EOF()) pedida = rt::toDouble(rs.value(QStringLiteral("Cantidad")));
  });
  consulta(QStringLiteral("SELECT SUM(CANTIDAD) AS CANTIDAD FROM VT_V_MV_Stock_Cons") + donde, [&](db::Recordset& rs) {
    if (rs.State() != 0 && !rs.EOF()) entregada = rt::toDouble(rs.value(QStringLiteral("CANTIDAD")));
  });
  Aplicado = entregada;
  return std::max(pedida, entregada) - entregada;
}

}  // namespace voucher
