// Stored and pending voucher loading, electronic-voucher numbering and stock, in the least form
// the start-up's second half needs until their subsystems land: the stored voucher's header row
// and article lines, its header boxes, the order's stock.
#include "voucher/services/Servicios.h"

#include "platform/db/FieldText.h"

#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/FrmMvVentas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>

using namespace data;
using namespace helper;

namespace voucher {

namespace {

namespace col = common::ColArticulo;

constexpr int kAnchoArticulo = 25;


}  // namespace

// ---- Least forms of the services of other subsystems ----

void Servicios::AsignarDatosComprobante(const QString& TC, const QString& SucNroLetra, const QString& IdComplemento,
                                          bool, db::Recordset& LrcsCpte, bool, const QString&, int32_t, bool,
                                          const QString&, const QString&, const QString&, bool, const QString&) {
  // The stored voucher's header row, and its article lines by code, description and base unit
  // with the origin they come from; pricing and the other grids come with the stored-voucher
  // loading itself.
  DB_Dll& base = gDB();
  const QString tc = base.SQLValue(rt::Value(TC), QStringLiteral("'"));
  const QString clave = base.SQLValue(rt::Value(SucNroLetra), QStringLiteral("'"));
  const QString complemento = QString::number(rt::toLong(rt::Value(IdComplemento.trimmed())));
  QString sql = QStringLiteral("SELECT * FROM V_MV_CPTE with(nolock) WHERE TC = ") + tc + QStringLiteral(" AND IDCOMPROBANTE = ") +
                clave + QStringLiteral(" AND IDCOMPLEMENTO = ") + complemento;
  base.AbrirRecordset(sql, LrcsCpte, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  if (LrcsCpte.State() == 0 || LrcsCpte.EOF()) return;

  db::Recordset rs;
  sql = QStringLiteral(
            "SELECT I.IDARTICULO, A.DESCRIPCION, A.IDUNIDAD FROM V_MV_CPTEINSUMOS I with(nolock) "
            "LEFT JOIN V_MA_ARTICULOS A with(nolock) ON A.IDARTICULO = I.IDARTICULO WHERE I.TC = ") +
        tc + QStringLiteral(" AND I.IDCOMPROBANTE = ") + clave + QStringLiteral(" AND I.IDCOMPLEMENTO = ") + complemento +
        QStringLiteral(" ORDER BY I.ID");
  base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  int fila = 1;
  while (rs.State() != 0 && !rs.EOF()) {
    if (form.MSFlexGrid2.Rows() <= fila + 1) form.MSFlexGrid2.setRows(fila + 2);  // the empty line stays last
    form.MSFlexGrid2.setTextMatrix(fila, col::IdArticulo, db::fieldText(rs, "IDARTICULO"));
    form.MSFlexGrid2.setTextMatrix(fila, col::Descripcion, db::fieldText(rs, "DESCRIPCION").trimmed());
    form.MSFlexGrid2.setTextMatrix(fila, col::IdUnidadBase, db::fieldText(rs, "IDUNIDAD"));
    form.MSFlexGrid2.setTextMatrix(fila, col::AuxCpteOrigen, TC);
    form.MSFlexGrid2.setTextMatrix(fila, col::AuxIdCpteOrigen, SucNroLetra);
    ++fila;
    rs.MoveNext();
  }
  base.CierraRecordset(rs);
}

void Servicios::AsignaDatosEncabezadoCpte(db::Recordset& LrcsCpte) {
  // The header boxes the stored row has a column for, trimmed, and the origin's type beside the
  // applied-voucher boxes. The new voucher keeps its own number and date; the rules of each
  // field come with the pending voucher application.
  if (LrcsCpte.State() == 0 || LrcsCpte.EOF()) return;
  static const char* const kPropios[] = {"SUCURSAL", "NUMERO", "LETRA", "Fecha", "AP_SUCURSAL", "AP_NUMERO", "AP_LETRA"};
  const ui::ControlArray txt = ui::WidgetRegistry::of(&form).array(QStringLiteral("TXTFIELDS"));
  for (int i : txt.indexes()) {
    auto* caja = txt.as<QLineEdit>(i);
    const QString campo = ui::DataField(caja);
    if (!caja || campo.isEmpty() || !LrcsCpte.hasField(campo)) continue;
    bool propio = false;
    for (const char* p : kPropios) propio = propio || campo.compare(QLatin1String(p), Qt::CaseInsensitive) == 0;
    if (propio) continue;
    const rt::Value v = LrcsCpte.value(campo);
    if (!v.isNull() && !v.isEmpty()) caja->setText(rt::toText(v).trimmed());
  }
  form.lblTC->setText(db::fieldText(LrcsCpte, "TC").trimmed());
}

void Servicios::CargarNCBonos() {}
void Servicios::CargarRepartoArticulos() {}  // least form: no line re-priced from the run
void Servicios::TbrCargaCpte_ButtonClick(int) {}
void Servicios::ConsultaComprobante(const QString&, QString& IdComprobante, const QString&, QString& IdComplemento,
                                     QString& Proveedor) {
  IdComprobante.clear();
  IdComplemento.clear();
  Proveedor.clear();
}
void Servicios::VerificaNumeracionFE(const QString&) {}  // no tax authority to ask here

}  // namespace voucher
