// The automatic vouchers: the work-mode text names a voucher type, an account (with "@" and its
// branch), a date, a concept and whether to save at once; the header is filled, the account's
// standing charges go into the other-concepts grid and, when asked, the voucher is saved without
// the operator. Nothing here traps an error: a failure reaches the load's error box.
#include "voucher/startup/Arranque.h"

#include "common/Codigos.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "einvoice/EstadoFE.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/FlexGrid.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/actions/Acciones.h"
#include "voucher/actions/EstadoAcciones.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>

using namespace data;

namespace voucher {

namespace {

namespace oc = common::ColOtroConcepto;

// The position of a voucher-type entry's code: past the caption's 29 characters.
constexpr int kInicioCodigoTC = 29;
constexpr int kPestaniaOtrosConceptos = 2;

using common::es;


// A comparison with a Null operand is false, as the old runtime's was.
bool mayorQueCero(const rt::Value& v) { return !v.isNull() && !v.isEmpty() && rt::CDbl(v) > 0; }
bool menorOIgual(const rt::Value& a, const rt::Value& b) {
  if (a.isNull() || b.isNull()) return false;
  return rt::CDbl(a) <= rt::CDbl(b);
}

void escribeCampo(FrmMvVentas& form, const char* columna, const QString& valor, bool valida) {
  QLineEdit* caja = form.CampoCabecera(QLatin1String(columna));
  if (!caja) return;
  caja->setText(valor);
  // The outcome is not consulted: the charges are loaded whatever the field's check found.
  if (valida) form.validacion().CampoValida(*caja);
}

}  // namespace

void Arranque::ModoAutoCptes(const QString& modo) {
  EstadoVentas& m = modulo();
  // The electronic invoicing learns it with the form.
  m.ModoAutomatico = einvoice::estadoFE().gCptesAutomaticos = false;
  if (!modo.contains(QLatin1String("AUTOCptes"), Qt::CaseInsensitive)) return;
  m.ModoAutomatico = einvoice::estadoFE().gCptesAutomaticos = true;

  const QStringList items = modo.split(QLatin1Char('|'));
  const auto item = [&](int i) {
    if (i >= items.size())
      throw rt::RuntimeError(rt::kErrSubscriptOutOfRange, QStringLiteral("Subíndice fuera del intervalo"),
                             QStringLiteral("ModoAutoCptes"));
    return items.at(i);
  };
  const QString tc = item(1);
  const QString textoCuenta = item(2);
  if (es(tc, "FP")) estado.EsModoFacturaElectronica = false;
  QString cuenta = textoCuenta;
  QString sucursal;
  const int arroba = textoCuenta.indexOf(QLatin1Char('@'));
  if (arroba > 0) {
    cuenta = textoCuenta.left(arroba);
    sucursal = textoCuenta.mid(arroba + 1);
  }
  const QString fecha = item(3);
  const QString concepto = item(4);
  const QString grabar = item(5);
  if (cuenta.isEmpty()) return;

  for (int i = 0; i < form.CmbTC->count(); ++i) {
    if (form.CmbTC->itemText(i).mid(kInicioCodigoTC).trimmed().compare(tc, Qt::CaseInsensitive) != 0) continue;
    if (form.CmbTC->currentIndex() != i) form.tipos().SeleccionaTC(i);
    break;
  }
  form.chkDatosImg->setChecked(false);

  escribeCampo(form, "Cuenta", cuenta, false);
  escribeCampo(form, "SucursalCuenta", sucursal, false);
  if (QLineEdit* caja = form.CampoCabecera(QStringLiteral("Cuenta"))) form.validacion().CampoValida(*caja);
  escribeCampo(form, "Fecha", fecha, true);
  escribeCampo(form, "Concepto", concepto, false);

  ui::FlexGrid& g = form.MSFlexGrid3;
  g.setRows(1);
  if (sucursal.isEmpty()) sucursal = QStringLiteral("0");

  DB_Dll& base = gDB();
  QString sql = QStringLiteral("SELECT * FROM MA_CUENTAS_AUTOCPTESDET WHERE CUENTA = ") +
                base.SQLValue(rt::Value(cuenta), QStringLiteral("'")) + QStringLiteral(" AND SucursalCuenta = ") +
                base.SQLValue(rt::Value(sucursal), QStringLiteral("@"));
  db::Recordset rs;
  base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly);
  if (rs.State() != 0 && !rs.EOF()) {
    while (!rs.EOF()) {
      const int fila = g.Rows();
      g.setRows(fila + 1);
      const rt::Value cuotas = rs.value(QStringLiteral("Cuotas"));
      const rt::Value ultima = rs.value(QStringLiteral("nroultimacuota"));
      const rt::Value importe = rs.value(QStringLiteral("Importe"));
      if (mayorQueCero(cuotas)) {
        if (menorOIgual(ultima, cuotas)) {
          g.setTextMatrix(fila, oc::Detalle, db::fieldText(rs, "Detalle") + QStringLiteral(" Cuota ") + db::fieldText(rs, "nroultimacuota") +
                                                 QStringLiteral(" de ") + db::fieldText(rs, "Cuotas"));
          g.setTextMatrix(fila, oc::ImporteSIva, rt::CStr(importe));
        }
      } else {
        const rt::Value hoy(form.CampoCabecera(QStringLiteral("Fecha")) ? form.CampoCabecera(QStringLiteral("Fecha"))->text()
                                                                         : QString());
        const QString periodo = QString::number(rt::Month(hoy)) + QLatin1Char('/') + QString::number(rt::Year(hoy));
        QString detalle = db::fieldText(rs, "Detalle");
        detalle.replace(QStringLiteral("<PERIODO>"), periodo, Qt::CaseInsensitive);
        g.setTextMatrix(fila, oc::Detalle, detalle);
        g.setTextMatrix(fila, oc::ImporteSIva, rt::CStr(importe));
        if (es(db::fieldText(rs, "Detalle").trimmed(), "ESTAMPCABA")) {
          g.setTextMatrix(fila, oc::Importe, rt::CStr(importe));
          g.setTextMatrix(fila, oc::SinIva, QStringLiteral("-1"));
        }
      }
      rs.MoveNext();
    }
    form.SSTab1->setCurrentIndex(kPestaniaOtrosConceptos);
  }
  base.CierraRecordset(rs);

  estado.mMostrarTotales = true;
  if (!es(grabar, "0") && !es(grabar, "Falso") && !es(grabar, "False")) return;
  estado.mMostrarTotales = false;
  form.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
  // The save unloaded and hid the window: started for this voucher alone, the run ends with it.
  if (!estado.pLlamadaInterna && form.testAttribute(Qt::WA_WState_ExplicitShowHide) && form.isHidden())
    form.TerminaPrograma(0);
}

}  // namespace voucher
