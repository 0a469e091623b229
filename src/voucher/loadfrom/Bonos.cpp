// Button 5: the customer's pending bonus books picked in their window become other-concept lines
// at their net amount; in the supplier-debit mode, the pending supplier differences go to the
// picker (or the batch's preset one straight to the supplier-difference copy).
#include "voucher/loadfrom/CargaPendientes.h"

#include "common/Formato.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGridEditor.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/loadfrom/frmConsultaBONOS.h"
#include "voucher/reset/Reinicio.h"
#include "voucher/validation/Validacion.h"

#include <QDateTime>
#include <QTabWidget>

namespace voucher {

namespace {

using namespace common::ColOtroConcepto;

// A field's plain text: NULL empty, a date in the regional form (with its time when it has one),
// numbers without thousands separator and only their own decimals.
QString texto(const db::Recordset& rs, const char* campo) {
  const rt::Value v = rs.value(QLatin1String(campo));
  if (v.isNull() || v.isEmpty()) return QString();
  return rt::CStr(v).trimmed();
}

}  // namespace

rt::Money NetoBono(rt::Money Total, double AlicuotaIVA, double AlicuotaIVARec, const QString& CondicionIva) {
  const QString c = CondicionIva.trimmed();
  // Both rates are percentages. With 21 and a surcharge of 10.5, condition "1" turns a Total of
  // 1210 into 1210 / 1.21 = 1000, and condition "2" turns 1315 into 1315 / 1.315 = 1000.
  const double tasa = (c == QLatin1String("2") || c == QLatin1String("6")) ? AlicuotaIVA + AlicuotaIVARec : AlicuotaIVA;
  return rt::Money::fromDouble(rt::toDouble(rt::Value(Total)) / (1 + tasa / 100));
}

QString CargaPendientes::EligeBonos(const QString& Cuenta) {
  frmConsultaBONOS ventana(&form);
  ventana.IN_Cuenta = Cuenta;
  ventana.IN_idTipoBONO = QStringLiteral("   1");
  ventana.IN_SoloChequerasPendientes = true;
  // Cleared before the window opens, so a window that leaves it unset returns the empty text
  // CargaBonos takes as nothing picked.
  ventana.OUT_NroComprobante.clear();
  ui::dialogs().showModal(ventana);
  return ventana.OUT_NroComprobante;
}

CargaPendientes::SalidaBonos CargaPendientes::CargaBonos(CargaEnCurso& c) {
  // Either flag turns the button to the supplier side before a book is asked for; the result tells
  // recorrido whether to go on to the pick or to the differences.
  if (estado.DebitosProveedores || estado.EDebitosProveedores) return DebitosProveedor(c);
  rt::StepRunner& paso = *c.paso;
  QString ids;
  paso([&] { ids = EligeBonos(c.CuentaCarga); });
  // Leaving here, ahead of InicializaGrids, keeps the form's lines as they are when nothing was
  // picked.
  if (ids.trimmed().isEmpty()) return SalidaBonos::Terminada;
  // The ids go into the statement as numbers: a text that is not one is no book.
  QStringList numeros;
  // From "12, x,,15" the split drops the empty piece, toLongLong refuses "x", and 12 and 15
  // remain.
  for (const QString& id : ids.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    bool ok = false;
    const qlonglong n = id.trimmed().toLongLong(&ok);
    if (ok) numeros << db::numberLiteral(static_cast<int64_t>(n));
  }
  // An empty list would put IN() into the statement, which is not valid SQL.
  if (numeros.isEmpty()) return SalidaBonos::Terminada;
  paso([&] {
    const MedidorVentana medidor(&form);
    form.mCmnCptes.InicializaGrids(&form.MSFlexGrid1, &form.MSFlexGrid2, &form.MSFlexGrid3, form.TxtEdit, form.txtEdit2,
                                   form.txtEdit3, medidor, QString(), nullptr);
  });
  paso([&] { form.reinicio().LeeAnchoColumnas(); });
  data::DB_Dll& base = data::gDB();
  db::Recordset rs;
  paso([&] {
    // The books of the type the window lists; an annulled one is listed but never loaded.
    QString sql = QStringLiteral("select * from v_mv_bonos where IDTIPOBONO = ") +
                  db::textLiteral(helper::utiles().AjustaCodigo(QStringLiteral("   1"), 4)) + QStringLiteral(" AND idbono IN(") +
                  numeros.join(QLatin1Char(',')) + QStringLiteral(") AND (ANULADO = 0 OR ANULADO IS NULL)");
    base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  });
  // When the open fails and the operator answers Ignore, rs can still be closed, so State() is
  // tested before EOF() here and in the loop.
  if (rs.State() != 0 && !rs.EOF()) paso([&] { form.SSTab1->setCurrentIndex(2); });
  ui::FlexGrid& g = form.MSFlexGrid3;
  int decimales = -1;
  paso([&] { decimales = static_cast<int>(rt::Val(data::Cfg(QStringLiteral("CantidadDecimales")))); });
  // MoveNext stands outside the step, so Retry works again on the same book and Ignore passes to
  // the next one.
  for (; rs.State() != 0 && !rs.EOF(); rs.MoveNext()) {
    paso([&] {
      // The line goes into the grid's last row, and a new row is added only at the end of the
      // step. A step that fails before that leaves the row count alone, and a Retry or the next
      // book writes over the same row.
      const int fila = g.Rows() - 1;
      g.setRow(fila);
      g.setTextMatrix(fila, Cuenta, texto(rs, "CUENTACREDITO"));
      g.setTextMatrix(fila, Detalle,
                      QStringLiteral("Por emision Bonos Nro ") + texto(rs, "Desde") + QStringLiteral(" Hasta ") + texto(rs, "Hasta") +
                          QStringLiteral(" Fecha: ") + texto(rs, "FechaCarga") + QStringLiteral(" $ ") + texto(rs, "Unitario") +
                          QStringLiteral(" c/u"));
      const rt::Value total = rs.value(QStringLiteral("Total"));
      const rt::Money neto = NetoBono(total.isNull() || total.isEmpty() ? rt::Money() : rt::CCur(total), estado.PIVA,
                                      estado.PIVAREC, form.TextoCaja("condicioniva"));
      const QString importe = common::FmtMoneda(neto, decimales, false, 0);
      g.setTextMatrix(fila, ImporteSIva, importe);
      g.setTextMatrix(fila, IdTipoBono, texto(rs, "IdTipoBono"));
      g.setTextMatrix(fila, IdBono, texto(rs, "IdBono"));
      // The amount is also put through the validation of the edit box; text, DataField and active
      // field are set first because CampoValida is handed nothing but the box.
      form.txtEdit3->setText(importe);
      form.txtEdit3->setDataField(QStringLiteral("OCImporteSinIva"));
      form.txtEdit3->setTag(QString());
      estado.mCampoActivo = form.txtEdit3;
      form.validacion().CampoValida(*form.txtEdit3);
      estado.mCampoActivo = nullptr;
      g.setRows(g.Rows() + 1);
    });
  }
  base.CierraRecordset(rs);
  return SalidaBonos::Terminada;
}

CargaPendientes::SalidaBonos CargaPendientes::DebitosProveedor(CargaEnCurso& c) {
  // The source is already known here, so its type and id come from estado and recorrido skips the
  // pick.
  if (modulo().NDAutoEnCurso) {
    c.TipoPendiente = estado.TCOrigenNDAuto;
    c.IdCptePendiente = estado.CpteOrigenNDAuto;
    return SalidaBonos::ADiferencias;
  }
  c.TipoPendiente = QStringLiteral("NCPE");
  c.FiltroPendientes = QStringLiteral(" (CONCILIADO = 0 OR CONCILIADO IS NULL)");
  const QString cuenta = form.TextoCaja("CUENTA");
  // An account longer than TextoProveedores narrows the list to that account. If that text has 3
  // characters, an account of 9 adds the CUENTA condition, while one of 3 or an empty box adds
  // SECUENCIA = 1.
  if (cuenta.size() > data::Session::current().TextoProveedores.size())
    c.FiltroPendientes += QStringLiteral(" AND CUENTA = ") + db::textLiteral(cuenta.trimmed());
  else
    c.FiltroPendientes += QStringLiteral(" AND SECUENCIA = 1");
  return SalidaBonos::AlSelector;
}

}  // namespace voucher
