// The article lines' questions other subsystems ask: whether the voucher type takes goods out,
// the family rules of a line just filled, and the zero-quantity lines emptied before a save.
#include "voucher/header/Cabecera.h"
#include "voucher/header/ReglasRelaciones.h"

#include "common/Codigos.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsProgreso.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/types/Tipos.h"

#include <QLabel>
#include <QLineEdit>

namespace voucher {

namespace {

namespace col = common::ColArticulo;

using common::sinBlancos::es;

}  // namespace

namespace relaciones {

bool EgresoStock(const QString& TC, bool Aplicado, const QString& TipoAplicado, bool DescargaStockRemitos) {
  if (es(TC, "RM")) return true;
  if (es(TC, "NCFP") || es(TC, "NC") || es(TC, "NP")) return false;
  if (!es(TC, "FC") && !es(TC, "TK") && !es(TC, "TKFC")) return true;
  if (!Aplicado) return true;
  if (es(TipoAplicado, "RM")) return !DescargaStockRemitos;
  if (es(TipoAplicado, "OT")) return false;
  return true;  // an order, or any other type
}

bool FamiliasChocan(const QString& F, const QString& G) {
  if (G.isEmpty() || G == F) return false;
  if (F.size() < 6 || G.size() < 6) return true;
  return F.left(6) != G.left(6);
}

double MarkUpBaseFamilia(const QString& F, const std::function<std::optional<double>(const QString&)>& Lee) {
  const std::optional<double> propia = Lee(F);
  if (!propia) return 0;
  if (*propia != 0) return *propia;
  double m = 0;
  for (QString codigo = F.left(F.size() - 1); !codigo.isEmpty(); codigo.chop(1)) {
    const std::optional<double> padre = Lee(codigo);
    if (!padre) continue;
    m = *padre;
    if (m > 0) break;
  }
  return m;
}

}  // namespace relaciones

bool Cabecera::EsEgresoStock(const QString& TC) {
  const QString aplicado = (form.TextoCaja("AP_SUCURSAL") + form.TextoCaja("AP_NUMERO") + form.TextoCaja("AP_LETRA")).trimmed();
  return relaciones::EgresoStock(TC, !aplicado.isEmpty(), form.lblTC ? form.lblTC->text().trimmed() : QString(),
                                 data::CfgEsSi(data::Cfg(QStringLiteral("DescargaStockRemitos"))));
}

void Cabecera::ValidaFamilia() {
  ui::FlexGrid& g = form.MSFlexGrid2;
  const int fila = g.Row();
  const QString tc = form.tipos().FNTC().trimmed();
  const QString familia = g.TextMatrix(fila, col::IdFamilia).trimmed();

  // Orders to the distribution centre stay within one family group.
  if (es(tc, "NP") && estado.NPReposicionFiltro &&
      form.TextoCaja("CUENTA").trimmed().compare(estado.CuentaCtroDist.trimmed(), Qt::CaseInsensitive) == 0) {
    for (int r = 1; r < g.Rows(); ++r) {
      if (!relaciones::FamiliasChocan(familia, g.TextMatrix(r, col::IdFamilia).trimmed())) continue;
      if (estado.mCargaAutomatica) helper::progreso().Cierra();
      estado.DetieneCarga = true;
      ui::MsgBox(QStringLiteral("La configuracion del sistema le impide mezclar Familias en la misma Nota de Pedido al "
                                "Centro de Distribucion"),
                 ui::vbOKOnly);
      estado.mErrorValidacion = true;
      break;
    }
  }

  // The base markup the pre-save markup check compares against.
  if (!es(tc, "NC") && estado.MarkUpBase && !estado.SoloNotasPedidoCD && !estado.DebitosProveedores) {
    data::DB_Dll& base = data::gDB();
    const double m = relaciones::MarkUpBaseFamilia(familia, [&base](const QString& codigo) -> std::optional<double> {
      db::Recordset rs;
      QString sql = QStringLiteral("SELECT MkBase FROM v_ta_familias WHERE idfamilia = ") + db::textLiteral(codigo);
      base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
      std::optional<double> valor;
      if (rs.State() != 0 && !rs.EOF())
        valor = helper::utiles().TextoADouble(rt::toText(helper::utiles().ValorCampo(rs.value(QStringLiteral("MkBase")))));
      base.CierraRecordset(rs);
      return valor;
    });
    g.setTextMatrix(fila, col::MKBaseFamilia, rt::Format(rt::Value(m), QStringLiteral("0.0000")));
  }
}

void Cabecera::LimpiarGrid() {
  ui::FlexGrid& g = form.MSFlexGrid2;
  const helper::ClsUtiles& u = helper::utiles();
  for (int r = 1; r < g.Rows(); ++r) {
    estado.RecorriendoArticulos = true;
    g.setRow(r);
    g.setCol(col::Cant);
    const QString codigo = g.TextMatrix(r, col::IdArticulo).trimmed();
    if (codigo.isEmpty() || codigo == QLatin1String("*") || codigo == QLatin1String("**") || codigo == QLatin1String("***"))
      continue;
    if (u.TextoACurrency(g.TextMatrix(r, col::Cant)) != rt::Money()) continue;
    for (int c : {col::IdArticulo, col::Descripcion, col::Importe, col::Total}) g.setTextMatrix(r, c, QString());
  }
  estado.RecorriendoArticulos = false;
}

}  // namespace voucher
