// The consolidated load: the customer's pending vouchers of one kind listed with check boxes, the
// ticked ones loaded one after another into grids laid out afresh, the first one's header copied,
// and the applied-voucher rows the save reads to link and finish the sources. Nothing is trapped
// here: a failure reaches the load-from toolbar.
#include "voucher/pending/AplicacionPendientes.h"

#include "common/Codigos.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "lookup/Lib_ClsCons3.h"
#include "platform/db/Literals.h"
#include "platform/ui/ActionBar.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "voucher/FormState.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/grids/ClsCmnCptes.h"
#include "voucher/reset/Reinicio.h"
#include "voucher/types/Tipos.h"

#include <QLabel>
#include <QLineEdit>

#include <tuple>

namespace voucher {

namespace {

namespace colO = common::ColOtroConcepto;

constexpr int kLargoFilaAplicados = 550;

using common::sinBlancos::es;

// One applied-voucher row: into the last row when it is free, else into a new one.
void escribeFilaAplicados(ui::FlexGrid& g, const QString& lista, const QString& marca) {
  if (!g.TextMatrix(g.Rows() - 1, colO::Detalle).isEmpty()) g.setRows(g.Rows() + 1);
  const int fila = g.Rows() - 1;
  g.setTextMatrix(fila, colO::Detalle, lista);
  g.setTextMatrix(fila, colO::ImporteSIva, QStringLiteral("0"));
  g.setTextMatrix(fila, colO::Importe, QStringLiteral("0"));
  g.setTextMatrix(fila, colO::IdTipoBono, marca);
}

QString consultaPendientes(const QString& Filtro, const QString& TC) {
  const QString filtro = Filtro.trimmed().isEmpty() ? QString() : QStringLiteral(" and ") + Filtro;
  if (es(TC, "OT"))
    return QStringLiteral(" SELECT FECHA,IDCOMPROBANTE, NOMBRE, Importe FROM V_OT_Pendientes WHERE TC = ") +
           db::textLiteral(TC) + QStringLiteral("  ") + filtro +
           QStringLiteral("  group by FECHA,IDCOMPROBANTE, NOMBRE, Importe ORDER BY FECHA, IDCOMPROBANTE");
  return QStringLiteral(" SELECT FECHA,IDCOMPROBANTE, NOMBRE, Importe FROM V_MV_CPTE WHERE TC = ") + db::textLiteral(TC) +
         QStringLiteral(" AND FINALIZADA = 0 ") + filtro + QStringLiteral(" ORDER BY FECHA, IDCOMPROBANTE");
}

}  // namespace

void AplicacionPendientes::SeleccionaPendientes(const QString& Filtro, const QString& TC) {
  QLineEdit* cuenta = form.CampoCabecera(QStringLiteral("CUENTA"));
  if (!cuenta || cuenta->text().trimmed().isEmpty()) {
    ui::MsgBox(QStringLiteral("Debe informar un Cliente para la consulta de ") + TC + QStringLiteral(" Selectiva!!!"),
               ui::vbInformation, QStringLiteral("Aviso al Usuario"));
    return;
  }
  lookup::Lib_ClsCons3& consulta = lookup::gConsulta();
  consulta.Checks = true;
  consulta.CampoDevuelto = QStringLiteral("IdComprobante");
  QString campo, where;
  consulta.ConsultaSearch(consultaPendientes(Filtro, TC), nullptr, QString(), campo, where, QString(), false, QString());
  const QStringList elegidos = consulta.Valores.value_or(QStringList());
  QString primero;
  const QString marca = TC + QStringLiteral("S");
  if (!elegidos.isEmpty()) {
    estado.DetalleBloqueado = true;
    estado.CantidadesBloqueadas = true;
    const QString tipo = form.tipos().FNTC().trimmed();
    {
      const MedidorVentana medidor(&form);
      form.mCmnCptes.InicializaGrids(&form.MSFlexGrid1, &form.MSFlexGrid2, &form.MSFlexGrid3, form.TxtEdit, form.txtEdit2,
                                     form.txtEdit3, medidor, tipo, nullptr);
    }
    form.reinicio().LeeAnchoColumnas();
    const int16_t reparto = estado.DevolucionComodato ? int16_t(-98) : int16_t(0);
    for (const QString& id : elegidos)
      AsignarDatosPresupuesto(TC, id, QStringLiteral("0"), form.MSFlexGrid1, form.MSFlexGrid2, form.MSFlexGrid3, reparto);
    form.lblTC->setText(marca);
    primero = elegidos.first();
    for (const auto& [campoAp, desde, largo] :
         {std::tuple{"AP_SUCURSAL", 0, 4}, std::tuple{"AP_NUMERO", 4, 8}, std::tuple{"AP_LETRA", 12, 1}})
      if (QLineEdit* c = form.CampoCabecera(QLatin1String(campoAp))) c->setText(primero.mid(desde, largo));
    if (QLineEdit* s = form.CampoCabecera(QStringLiteral("AP_SUCURSAL")))
      primero = s->text() + form.TextoCaja("AP_NUMERO") + form.TextoCaja("AP_LETRA");
    QString lista;
    for (const QString& id : elegidos) {
      if (!lista.isEmpty()) lista += QLatin1Char(',');
      lista += id;
      if (lista.size() >= kLargoFilaAplicados) {
        escribeFilaAplicados(form.MSFlexGrid3, lista, marca);
        lista.clear();
      }
    }
    escribeFilaAplicados(form.MSFlexGrid3, lista, marca);
    if (es(data::Cfg(QStringLiteral("ModificaFaturaDeOT")), "SI") && (es(TC, "OT") || es(TC, "RM"))) {
      estado.DetalleBloqueado = false;
      estado.CantidadesBloqueadas = false;
    }
  }
  QString sql = QStringLiteral("SELECT * FROM V_MV_CPTE WITH(NOLOCK) WHERE TC = ") + db::textLiteral(TC) +
                QStringLiteral(" AND IDCOMPROBANTE = ") + db::textLiteral(primero);
  db::Recordset cabecera;
  data::gDB().AbrirRecordset(sql, cabecera, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  if (cabecera.State() != 0 && !cabecera.EOF()) AsignaDatosEncabezadoCpte(cabecera);
  data::gDB().CierraRecordset(cabecera);
  if (form.UtilKit1) form.UtilKit1->setPermiteGrabar(true);
}

}  // namespace voucher
