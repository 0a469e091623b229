// The totals check after the close of a ticket, invoice, debit note or ticket-invoice: the
// controller's total against the stored one and, when they differ, the controller's amounts
// written into the form's totals and the voucher's row.
//
// Only a rounding difference (one unit of the last configured decimal per printed line) is
// adjusted; a wider one is told to the operator with both totals and fails the print, so the
// save annuls the voucher. The controller's answers are checked before
// anything is written: the read-back must add up
// to the controller's total (with the row's perceptions, within the lines' rounding) and hold
// only the rates the row has room for. Otherwise the difference is logged as an error and the
// stored amounts stay. The row's UPDATE and its log row run in one transaction; the totals and
// the mark for the save are set only once it has committed.
#include "fiscal/ImpresionFiscal.h"

#include "data/Session.h"
#include "fiscal/PRNFiscal.h"

#include "common/AccionesCpte.h"
#include "data/DB_Dll.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/DialogService.h"
#include "totals/clsTotales.h"

namespace fiscal {

namespace {

const QString kAjustar = QStringLiteral("AJUSTARIMPORTES");
// Operation 3 answering this selects the one-call VAT read-back.
constexpr int32_t kLecturaUnica = 9999;

rt::Money m(double d) { return rt::Money::fromDouble(d); }

// The document code of the one-call read-back, 0 when the kind and letter have none.
int32_t codigoDocumento(const QString& tipo, const QString& letra) {
  const bool a = letra.compare(QLatin1String("A"), Qt::CaseInsensitive) == 0;
  const bool b = letra.compare(QLatin1String("B"), Qt::CaseInsensitive) == 0;
  if (tipo == QLatin1String("G")) return 84;
  if (tipo == QLatin1String("T")) return a ? 65 : b ? 66 : 0;
  if (tipo == QLatin1String("F")) return a ? 48 : b ? 49 : 0;
  return 0;
}


}  // namespace

void ImpresionCpteFiscal::LeeIvaControlador(rt::Money& netoGravado, rt::Money& netoNoGravado, rt::Money& ivaRecargo,
                                            bool& tasasConocidas) {
  controlador::PrimeraGeneracion& h = prnFiscal().HASAR1();
  int32_t modelo = 0;
  Paso([&] { modelo = h.Modelo(); });
  tasasConocidas = true;
  if (modelo == kLecturaUnica) {
    const int32_t codigo = codigoDocumento(r_.TipoCpteFiscal.toUpper(), r_.LetraCpte);
    if (codigo == 0) return;
    Paso([&] {
      double alicuota = 0, iva = 0, otro = 0, recargo = 0, neto = 0;
      h.IVAComprobante(codigo, alicuota, iva, otro, recargo, neto);
      r_.AlicuotaFiscal[0] = m(alicuota);
      r_.IvaFiscal[0] = m(iva);
      r_.NetoFiscal[0] = m(neto);
    });
    return;
  }
  // Each rate goes to the slot the voucher's totals gave it; a rate the voucher lacks takes a
  // free slot, and a fourth rate cannot be held.
  rt::Money ranuras[3];
  const char* columnas[3] = {"AlicIva", "AlicIva2", "AlicIva3"};
  for (int k = 0; k < 3; ++k) ranuras[k] = m(NumeroDe(r_.Cpte, columnas[k]));
  bool hay = true;
  int32_t indice = 0;
  while (hay) {
    Paso([&] {
      double alicuota = 0, iva = 0, otro = 0, recargo = 0, neto = 0;
      hay = h.IVAComprobanteLinea(indice, alicuota, iva, otro, recargo, neto);
      if (!hay) return;
      const rt::Money a = m(alicuota);
      if (a > rt::Money()) {
        int k = 0;
        while (k < 3 && ranuras[k] != a) ++k;
        if (k == 3) {
          k = 0;
          while (k < 3 && !ranuras[k].isZero()) ++k;
        }
        if (k == 3) {
          tasasConocidas = false;
        } else {
          ranuras[k] = a;
          r_.AlicuotaFiscal[k] = a;
          r_.IvaFiscal[k] += m(iva);
          r_.NetoFiscal[k] += m(neto);
        }
        netoGravado += m(neto);
        ivaRecargo += m(recargo);
      } else {
        netoNoGravado += m(neto);
      }
    });
  }
}

bool ImpresionCpteFiscal::GrabaAjuste(rt::Money netoGravado, rt::Money netoNoGravado, rt::Money ivaRecargo, rt::Money internos) {
  data::DB_Dll& d = data::gDB();
  const QString id = r_.SucursalCpte.trimmed() + r_.NumeroCpte.trimmed() + r_.LetraCpte.trimmed();
  const auto v = [&](rt::Money x) { return d.SQLValue(rt::Value(x), QStringLiteral("@")); };
  QString sql = QStringLiteral("Update  V_MV_CPTE SET Importe = ") + v(r_.TotalFiscal) + QStringLiteral(", NetoGravado = ") +
                v(netoGravado) + QStringLiteral(", NetoNoGravado = ") + v(netoNoGravado) +
                QStringLiteral(", Importe_S_IVa = ") + v(netoGravado + netoNoGravado) + QStringLiteral(", ImporteIVA = ") +
                v(r_.IvaFiscal[0]) + QStringLiteral(", ImporteIVArec = ") + v(ivaRecargo) +
                QStringLiteral(", ImporteImpuestosInternos = ") + v(internos) + QStringLiteral(", AlicIVA = ") +
                v(r_.AlicuotaFiscal[0]) + QStringLiteral(", AlicIVA2 = ") + v(r_.AlicuotaFiscal[1]) +
                QStringLiteral(", AlicIVA3 = ") + v(r_.AlicuotaFiscal[2]) + QStringLiteral(", AlicIVA4 = ") +
                v(r_.AlicuotaFiscal[3]) + QStringLiteral(", ImporteIVA2 = ") + v(r_.IvaFiscal[1]) +
                QStringLiteral(", ImporteIVA3 = ") + v(r_.IvaFiscal[2]) + QStringLiteral(", NetoGravado1 = ") +
                v(r_.NetoFiscal[0]) + QStringLiteral(", NetoGravado2 = ") + v(r_.NetoFiscal[1]) +
                QStringLiteral(", NetoGravado3 = ") + v(r_.NetoFiscal[2]) +
                QStringLiteral(" WHERE TC = ") + db::textLiteral(helper::utiles().AjustaCodigo(r_.TC, 4)) +
                QStringLiteral(" AND IDCOMPROBANTE = ") + db::textLiteral(id) + QStringLiteral(" AND IDCOMPLEMENTO = ") +
                db::numberLiteral(rt::Val(r_.IdComplementoCpte));
  db::Connection& c = d.gCnn();
  QString falla;
  try {
    c.BeginTrans();
    long filas = 0;
    d.EjecutaConsultaSQL(sql, filas);
    if (!c.errors().isEmpty()) {
      falla = c.errors().first().description;
      c.RollbackTrans();
    } else {
      common::RegistraAccion(r_.TC, id, QStringLiteral("0"), false, true, QStringLiteral("ajuste x redondeo automatico"),
                             QString(), false);
      c.CommitTrans();
    }
  } catch (const rt::RuntimeError& e) {
    falla = e.description();
    try {
      if (c.transactionCount() > 0) c.RollbackTrans();
    } catch (const rt::RuntimeError&) {
    }
  }
  if (falla.isEmpty()) return true;
  ui::MsgBox(falla, ui::vbOKOnly);
  return false;
}

void ImpresionCpteFiscal::AjusteImportes() {
  if (r_.TotalFiscal.isZero()) return;
  r_.TotalFiscal = r_.TotalFiscal.rounded(DecimalesImportes());
  const rt::Money guardado = rt::Money::fromDouble(NumeroDe(r_.Cpte, "Importe"));
  if (r_.segunda || guardado == r_.TotalFiscal) {
    r_.MarcaAjuste.clear();
    return;
  }
  r_.MarcaAjuste.clear();
  const QString id = r_.SucursalCpte.trimmed() + r_.NumeroCpte.trimmed() + r_.LetraCpte.trimmed();
  const auto noAplicado = [&](const QString& motivo) {
    common::RegistraAccion(r_.TC, id, QStringLiteral("0"), false, true,
                           QStringLiteral("ajuste x redondeo automatico no aplicado (") + motivo +
                               QStringLiteral("): total del controlador ") + r_.TotalFiscal.toPlainString() +
                               QStringLiteral(", comprobante ") + guardado.toPlainString(),
                           QString(), true);
  };
  // Only rounding is adjusted: a wider difference is a line the controller took otherwise. The
  // ticket is printed already; the stored voucher must not stand beside it with other amounts.
  if ((guardado - r_.TotalFiscal).abs() > ToleranciaRedondeo()) {
    noAplicado(QStringLiteral("no es redondeo"));
    // The controller's ticket is closed and stays in its memory: the operator must cancel it
    // with a credit note, under the controller's own number.
    QString ticket = r_.SucursalCpte.trimmed() + QLatin1Char('-') + r_.NumeroCpte.trimmed();
    try {
      controlador::PrimeraGeneracion& h = prnFiscal().HASAR1();
      h.SolicitaEstado();
      const QString ultimo = h.CampoRespuesta(r_.LetraCpte.compare(QLatin1String("A"), Qt::CaseInsensitive) == 0 ? 5 : 3).trimmed();
      if (rt::Val(ultimo) > 0)
        ticket = r_.SucursalCpte.trimmed() + QLatin1Char('-') + ultimo.rightJustified(8, QLatin1Char('0')).right(8);
    } catch (const rt::RuntimeError&) {
    }
    TotalesDistintos(guardado, QStringLiteral("El controlador fiscal ya imprimió y cerró el ticket ") + ticket +
                                   QStringLiteral(" por $ ") + rt::Format(rt::Value(r_.TotalFiscal), QStringLiteral("#,##0.00")) +
                                   QStringLiteral(", que queda en su memoria fiscal; el comprobante se anulará en el sistema. "
                                                  "Emita una nota de crédito por el ticket ") +
                                   ticket + QStringLiteral(" del controlador fiscal y grabe el comprobante nuevamente."));
  }
  for (int i = 0; i < 4; ++i) r_.AlicuotaFiscal[i] = r_.IvaFiscal[i] = r_.NetoFiscal[i] = rt::Money();
  rt::Money netoGravado, netoNoGravado, ivaRecargo;
  bool tasasConocidas = true;
  LeeIvaControlador(netoGravado, netoNoGravado, ivaRecargo, tasasConocidas);
  // What the controller says must add up to its own total before it replaces the stored one.
  // The internal taxes bear no VAT: the controller's read-back leaves them out, the voucher keeps its own.
  const rt::Money percepciones = m(r_.RETIBR_Importe) + m(r_.RetIVA_importe);
  const rt::Money internos = m(NumeroDe(r_.Cpte, "ImporteImpuestosInternos"));
  rt::Money suma = netoGravado + netoNoGravado + r_.IvaFiscal[0] + r_.IvaFiscal[1] + r_.IvaFiscal[2] + ivaRecargo +
                   percepciones + internos;
  // A line with internal taxes travels with their factor to four decimals, and the controller
  // splits its price by that factor: its VAT and net may part from the voucher's by more than
  // the rounding. Such a voucher keeps its own VAT and internal taxes, and only the total's
  // rounding is taken, into the net.
  if (tasasConocidas && !internos.isZero()) {
    const char* tasas[3] = {"AlicIva", "AlicIva2", "AlicIva3"};
    const char* ivas[3] = {"ImporteIVA", "ImporteIVA2", "ImporteIVA3"};
    const char* bases[3] = {"NetoGravado1", "NetoGravado2", "NetoGravado3"};
    for (int k = 0; k < 3; ++k) {
      r_.AlicuotaFiscal[k] = m(NumeroDe(r_.Cpte, tasas[k]));
      r_.IvaFiscal[k] = m(NumeroDe(r_.Cpte, ivas[k]));
      r_.NetoFiscal[k] = m(NumeroDe(r_.Cpte, bases[k]));
    }
    netoGravado = m(NumeroDe(r_.Cpte, "NetoGravado"));
    netoNoGravado = m(NumeroDe(r_.Cpte, "NetoNoGravado"));
    ivaRecargo = m(NumeroDe(r_.Cpte, "ImporteIVARec"));
    suma = netoGravado + netoNoGravado + r_.IvaFiscal[0] + r_.IvaFiscal[1] + r_.IvaFiscal[2] + ivaRecargo + percepciones + internos;
  }
  if (!tasasConocidas || (suma - r_.TotalFiscal).abs() > ToleranciaRedondeo())
    return noAplicado(QStringLiteral("suma de alicuotas ") + suma.toPlainString());
  // The controller rounds its nets and VAT each apart from its total: the net takes what is left,
  // so the stored row adds up to the total printed.
  if (!netoGravado.isZero()) netoGravado += r_.TotalFiscal - suma;
  else netoNoGravado += r_.TotalFiscal - suma;
  // Each rate's base beside its VAT, adding up to the net: the rounding left goes to the first.
  {
    rt::Money bases;
    int primera = -1;
    for (int k = 0; k < 3; ++k) {
      bases += r_.NetoFiscal[k];
      if (primera < 0 && (!r_.AlicuotaFiscal[k].isZero() || !r_.NetoFiscal[k].isZero())) primera = k;
    }
    if (primera >= 0) r_.NetoFiscal[primera] += netoGravado - bases;
  }
  if (!GrabaAjuste(netoGravado, netoNoGravado, ivaRecargo, internos)) return;
  if (totals::clsTotales* t = r_.Totales) {
    totals::ImportesComprobante a = t->Importes();
    a.total = r_.TotalFiscal;
    a.netoGravado = netoGravado;
    a.netoNoGravado = netoNoGravado;
    a.recargo.iva = ivaRecargo;
    a.impuestoInterno = internos;
    for (int k = 0; k < 3; ++k) a.tasas[k] = {r_.AlicuotaFiscal[k].toDouble(), r_.NetoFiscal[k], r_.IvaFiscal[k], a.tasas[k].descuento};
    t->AjustaImportes(a);
  }
  r_.MarcaAjuste = kAjustar;
}

}  // namespace fiscal
