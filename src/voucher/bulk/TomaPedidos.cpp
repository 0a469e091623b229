// The insertion toolbar and the order-form templates.
#include "voucher/bulk/InsercionMasiva.h"

#include "data/Session.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/bulk/FrmFiltrosCarga.h"

#include "common/Formato.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "stock/Stock.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace voucher {

namespace col = common::ColArticulo;

void InsercionMasiva::TBPedidos_ButtonClick(const QString& Clave) {
  // The toolbar passes over every failure of its commands.
  rt::pasaPorAlto<rt::RuntimeError>([&] { form.SSTab1->setCurrentIndex(1); });
  if (Clave.compare(QLatin1String("Reposicion"), Qt::CaseInsensitive) == 0) {
    estado.DetieneCarga = false;
    rt::pasaPorAlto<rt::RuntimeError>([&] { ArmaGrillaReposicion(); });
    rt::pasaPorAlto<rt::RuntimeError>([&] { CargaArticulosPorFiltros(); });
  } else if (Clave.compare(QLatin1String("TomaPedido"), Qt::CaseInsensitive) == 0) {
    QString where;
    {
      FrmFiltrosCarga filtros(&form);
      filtros.FiltroEspecial = true;
      filtros.lblEspecial->setText(QStringLiteral("IdForm Toma de Pedidos"));
      filtros.TagEspecial = QStringLiteral("V_MV_FORMPEDIDOS");
      filtros.EspecialName = QStringLiteral("IdFormPedido");
      filtros.Form_Load();
      ui::dialogs().showModal(filtros);
      where = filtros.Where;
    }
    if (!where.trimmed().isEmpty()) rt::pasaPorAlto<rt::RuntimeError>([&] { TomaPedidos(where); });
  }
}

void InsercionMasiva::TomaPedidos(const QString& Where) {
  if (Where.trimmed().isEmpty()) return;
  data::DB_Dll& base = data::gDB();
  const helper::ClsUtiles& u = helper::utiles();
  QString sql;
  if (!estado.gIdFamilia.isEmpty())
    sql = QStringLiteral("SELECT * FROM V_MV_FORMPEDIDOS inner join v_ma_articulos on v_mv_formpedidos.idarticulo = "
                         "v_ma_articulos.idarticulo ") +
          Where + QStringLiteral(" and idfamilia like ") + db::textLiteral(estado.gIdFamilia + QLatin1Char('%'));
  else
    sql = QStringLiteral("SELECT * FROM V_MV_FORMPEDIDOS ") + Where;
  db::Recordset rs;
  base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly);
  if (rs.State() == db::adStateClosed) return;
  if (!rs.EOF()) {
    if (QLineEdit* c = form.CampoCabecera(QStringLiteral("iddeposito")))
      c->setText(db::fieldText(rs, "depositolocal", db::Blanks::Trimmed, db::Absent::Empty));
    if (QLineEdit* c = form.CampoCabecera(QStringLiteral("idlista")))
      c->setText(db::fieldText(rs, "IdLista", db::Blanks::Trimmed, db::Absent::Empty));
  }
  ui::FlexGrid& g = form.MSFlexGrid2;
  estado.DetieneCarga = false;
  for (; !rs.EOF() && !estado.DetieneCarga; rs.MoveNext()) {
    const rt::Money cantidad = u.TextoACurrency(db::fieldText(rs, "Cantidad", db::Blanks::Kept, db::Absent::Empty));
    if (cantidad <= rt::Money()) continue;
    const QString codigo = db::fieldText(rs, "IdArticulo", db::Blanks::Kept, db::Absent::Empty);
    // Read by the keys as stored: a trimmed comparison would read the whole table for each row.
    const QString cuenta = base.TextoPrimeraFila(
        QStringLiteral("SELECT cuentaproveedor FROM v_ma_articulos WHERE idarticulo = ") + db::textLiteral(codigo),
        QStringLiteral("cuentaproveedor"));
    if (!cuenta.trimmed().isEmpty()) {
      const QString local = base.TextoPrimeraFila(
          QStringLiteral("SELECT ProveedorLocal FROM ma_cuentasadic WHERE codigo = ") + db::textLiteral(cuenta),
          QStringLiteral("ProveedorLocal"));
      if (!local.trimmed().isEmpty() && common::TextoABooleano(local, true)) continue;
    }
    Insercion i;
    i.fila = Insercion::Fila::NuevaSiLlena;
    const QString guardada = rt::CStr(rs.value(QStringLiteral("Cantidad")));
    i.cantidad = [&g, cantidad, guardada](int r) {
      const QString unidad = g.TextMatrix(r, col::UD).trimmed(), base = g.TextMatrix(r, col::IdUnidadBase).trimmed();
      if (unidad == base) return guardada;
      return rt::CStr(rt::Value(stock::CantidadEnUnidadBase(g.TextMatrix(r, col::IdArticulo), base, cantidad.toDouble(), unidad)));
    };
    InsertaArticulo(codigo, i);
  }
  base.CierraRecordset(rs);
}

}  // namespace voucher
