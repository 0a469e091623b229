// The sales account table of an entry: the article lines by their own account, the rest of the
// net by the motive's accounts (or the imputation code), and the other concepts.
#include "voucher/save/Asiento.h"
#include "voucher/save/Grabacion.h"

#include "common/Dll_Texto.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/WidgetRegistry.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"

#include <QCheckBox>
#include <QLineEdit>

using data::gDB;
using helper::utiles;

namespace voucher {

namespace {

// The sales accounts of a motive and condition; false without a row.
struct CuentasMotivo {
  QString Servicios, Repuestos, otros;
};
bool LeeCuentasMotivo(const QString& Motivo, const QString& CondicionIva, CuentasMotivo& c) {
  QString sql = QStringLiteral("SELECT * FROM V_TA_INPUT_VENTAS WHERE IdMotivoVta = ") +
                gDB().SQLValue(rt::Value(Motivo), QStringLiteral("'")) + QStringLiteral(" and CondIva = ") +
                gDB().SQLValue(rt::Value(CondicionIva), QStringLiteral("'")) + QStringLiteral(" ");
  db::Recordset rs;
  gDB().AbrirRecordset(sql, rs);
  const bool hay = !rs.EOF();
  if (hay) {
    c.Servicios = db::fieldText(rs, "Servicios").trimmed();
    c.Repuestos = db::fieldText(rs, "Repuestos").trimmed();
    c.otros = db::fieldText(rs, "otros").trimmed();
  }
  gDB().CierraRecordset(rs);
  return hay;
}

// The exempt row is always that of condition "   4", whatever the customer's.
QString CuentaExenta(const QString& Motivo, const char* Columna) {
  return gDB().DatosTabla(QStringLiteral("V_TA_INPUT_VENTAS"), Motivo.trimmed(), QLatin1String(Columna),
                          QStringLiteral("IdMotivoVta"), rt::Value(int32_t(8)), QStringLiteral(" CondIva = '   4'"));
}

bool EsCondicion7(const QString& CondicionIva) { return static_cast<int>(rt::Val(CondicionIva)) == 7; }

QString CuentaArticulos(const DatosCuentasVentas& d, const CuentasMotivo& c) {
  return d.InsumosExentos && !EsCondicion7(d.CondicionIva) ? CuentaExenta(d.Motivo, "Repuestos") : c.Repuestos;
}

void OtrosConceptos(const DatosCuentasVentas& d, const QString& CuentaSuelta, CuentasVentas& t) {
  rt::Money suelto;
  if (const ui::FlexGrid* g = d.OtrosConceptos) {
    for (int r = 1; r < g->Rows(); ++r) {
      if (g->TextMatrix(r, 0).trimmed().isEmpty()) continue;
      const rt::Money importe = utiles().TextoACurrency(g->TextMatrix(r, 1));
      if (importe.isZero()) continue;
      const QString cuenta = g->TextMatrix(r, 3).trimmed();
      if (!cuenta.isEmpty())
        t.append({cuenta, importe});
      else
        suelto += importe;
    }
  }
  t.append({CuentaSuelta, suelto});
}

}  // namespace

int BuscaCuentaVenta(const CuentasVentas& Tabla, const QString& Cuenta) {
  const QString buscada = Cuenta.trimmed();
  for (int i = 0; i < Tabla.size(); ++i)
    if (Tabla[i].Cuenta.compare(buscada, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

bool ArmaTablaCuentasVentas(const DatosCuentasVentas& d, CuentasVentas& t) {
  t.clear();
  rt::Money totalArticulos;
  if (const ui::FlexGrid* g = d.Articulos) {
    for (int r = 1; r < g->Rows(); ++r) {
      const QString cuenta = g->TextMatrix(r, 41);
      if (g->TextMatrix(r, 0).isEmpty() || cuenta.isEmpty()) continue;
      const rt::Money neto = totals::clsTotales::ImporteMenosPorcDto(utiles().TextoACurrency(g->TextMatrix(r, 19)),
                                                                     utiles().TextoADouble(g->TextMatrix(r, 13)));
      const rt::Money importe = neto * utiles().TextoACurrency(g->TextMatrix(r, 8)).toDouble();
      // A blank account counts in the article total but reaches no line.
      if (!cuenta.trimmed().isEmpty()) {
        const int i = BuscaCuentaVenta(t, cuenta);
        if (i >= 0)
          t[i].Importe += importe;
        else
          t.append({cuenta, importe});
      }
      totalArticulos += importe;
    }
  }
  const rt::Money S = d.mServiciosSinIVA, R = d.mRepuestosSinIVA, O = d.mOtrosSinIVA;
  if (totalArticulos > rt::Money()) {
    if (totalArticulos >= S + R + O) return true;
    if (!d.CodigoImputacion.isEmpty()) {
      t.append({d.CodigoImputacion, S + R + O - totalArticulos});
      return true;
    }
    CuentasMotivo c;
    if (!LeeCuentasMotivo(d.Motivo, d.CondicionIva, c)) return true;
    t.append({CuentaArticulos(d, c), (R + S) - totalArticulos});
    OtrosConceptos(d, c.otros, t);
    return true;
  }
  if (!d.CodigoImputacion.isEmpty()) {
    t.append({d.CodigoImputacion, S});
    t.append({d.CodigoImputacion, R});
    OtrosConceptos(d, d.CodigoImputacion, t);
    return true;
  }
  CuentasMotivo c;
  if (!LeeCuentasMotivo(d.Motivo, d.CondicionIva, c)) return false;
  if (d.Anticipo) {
    t.append({c.otros, d.mImporteFCAnticipo});
    return true;
  }
  const QString servicios =
      d.ServiciosExentos && !EsCondicion7(d.CondicionIva) ? CuentaExenta(d.Motivo, "Servicios") : c.Servicios;
  t.append({servicios, S});
  t.append({CuentaArticulos(d, c), R});
  OtrosConceptos(d, c.otros, t);
  return true;
}

CuentasVentas Grabacion::ArmaCuentasVentas(bool Anticipo) {
  DatosCuentasVentas d;
  d.Articulos = &form.MSFlexGrid2;
  d.OtrosConceptos = &form.MSFlexGrid3;
  const QString motivo = Anticipo ? data::Cfg(QStringLiteral("MotivoVentasAnticipo")).trimmed() : estado.Grabacion.MotivoVta;
  d.Motivo = utiles().AjustaCodigo(motivo.trimmed(), 4);
  d.CondicionIva = utiles().AjustaCodigo(estado.Grabacion.CondicionIVA.trimmed(), 4);
  d.Anticipo = Anticipo;
  if (totals::clsTotales* t = form.mTotales.get()) {
    d.mServiciosSinIVA = t->mServiciosSinIVA;
    d.mRepuestosSinIVA = t->mRepuestosSinIVA;
    d.mOtrosSinIVA = t->mOtrosSinIVA;
    d.mImporteFCAnticipo = t->mImporteFCAnticipo;
  }
  const ui::ControlArray cajas = ui::WidgetRegistry::of(&form).array(QStringLiteral("TXTFIELDS"));
  if (QWidget* b = cajas(common::gTexto().ClsID(QStringLiteral("CodigoImputacion"), cajas)))
    d.CodigoImputacion = ui::Text(b).trimmed();
  d.ServiciosExentos = form.ChkServiciosExentos && form.ChkServiciosExentos->checkState() == Qt::Checked;
  d.InsumosExentos = form.ChkInsumosExentos && form.ChkInsumosExentos->checkState() == Qt::Checked;
  CuentasVentas tabla;
  if (!ArmaTablaCuentasVentas(d, tabla)) {
    ui::MsgBox(QStringLiteral("No se han informado cuentas para este Motivo de Venta y/o la condicion de IVA del Cliente"),
               ui::vbCritical, QStringLiteral("Aviso al Operador!!!"));
    estado.mDatosConError = true;
  }
  return tabla;
}

}  // namespace voucher
