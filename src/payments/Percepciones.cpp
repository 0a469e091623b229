// The two perceptions of the totals window: recomputed from the taxed net shown after the
// global discount changed it (sales side), and the gross-income one entered per province
// (purchase side).
#include "payments/FrmMvVentasTotales.h"

#include "common/Formato.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "payments/FrmCargaPercepciones.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "totals/TotalesEntorno.h"
#include "totals/clsTotales.h"

#include <QLineEdit>

#include <cmath>

namespace payments {

using rt::Money;

namespace {

QString plano(Money m) { return rt::Trim(rt::CStr(rt::Value(m))); }

// The row of a perception code, fitted to 4; false when there is none.
struct Percepcion {
  double tasa = 0;
  Money minimo;
};

bool leePercepcion(const QString& codigo, Percepcion& p) {
  data::DB_Dll& base = data::gDB();
  QString sql = QStringLiteral("Select * from V_Ta_Percepcion  with(nolock)  where IdPercepcion = ") +
                base.SQLValue(rt::Value(helper::utiles().AjustaCodigo(rt::Trim(codigo), 4)), QStringLiteral("'"));
  db::Recordset rs;
  base.AbrirRecordset(sql, rs);
  const bool hay = rs.State() != 0 && !rs.EOF();
  if (hay) {
    const rt::Value& tasa = rs.value(QStringLiteral("Percepcion"));
    p.tasa = tasa.isNull() ? 0 : rt::toDouble(tasa);
    const rt::Value& minimo = rs.value(QStringLiteral("MinimoNoImponible"));
    p.minimo = minimo.isNull() ? Money() : rt::CCur(minimo);
  }
  if (rs.State() != 0) base.CierraRecordset(rs);
  return hay;
}

// The customer's provincial rate as the voucher totals read it: "2.5" and "2,5" alike; a text
// that is no number gives no rate.
double tasaCliente(const QString& texto) {
  QString t = rt::Trim(texto);
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double v = t.toDouble(&ok);
  return ok && std::isfinite(v) ? v : 0;
}

}  // namespace

void FrmMvVentasTotales::RecalculaPercepcion(bool ForzarRecalcular) {
  carga();
  if (importeCampo(QStringLiteral("PorcentDescuento")).isZero() && !ForzarRecalcular) return;
  if (pEsProveedores) return;
  if (pPercepcionIVA.isZero() && pPercepcionIBrutos.isZero()) return;

  const Money neto = importeCampo(QStringLiteral("NetoGravado"));
  const Money base = neto + importeCampo(QStringLiteral("ImpuestoInt")) + importeCampo(QStringLiteral("ITC"));
  // The minimums are in pesos.
  const Money netoEnPesos = totals::NetoEnPesos(neto, pCotizacion);

  if (!rt::Trim(pIdPercepIVA).isEmpty()) {
    Percepcion fila;
    Money percepcion, minimo;
    if (leePercepcion(pIdPercepIVA, fila) && fila.tasa > 0) {
      minimo = fila.minimo;
      percepcion = Money::fromDouble(base.toDouble() * fila.tasa / 100);
    }
    if (netoEnPesos.abs() <= minimo.abs()) percepcion = Money();
    pPercepcionIVA = percepcion;
    campo(QStringLiteral("PercepIVA"))->setText(plano(pPercepcionIVA));
  }

  if (!rt::Trim(pIdPercepIB).isEmpty()) {
    Percepcion fila;
    Money percepcion, minimo;
    if (leePercepcion(pIdPercepIB, fila)) {
      const QString cliente = rt::Trim(data::estado<totals::EstadoTotales>().AlicuotaIIBB);
      const Money tasa = cliente.isEmpty() ? Money::fromDouble(fila.tasa) : Money::fromDouble(tasaCliente(cliente));
      if (tasa > Money()) {
        minimo = fila.minimo;
        percepcion = Money::fromDouble((base * tasa).toDouble() / 100);
      }
    }
    // The stored minimum, sign and all.
    if (netoEnPesos.abs() <= minimo) percepcion = Money();
    pPercepcionIBrutos = helper::utiles().TextoACurrency(common::FmtMoneda(percepcion, -1, false));
    campo(QStringLiteral("PercepIb"))->setText(plano(pPercepcionIBrutos));
  }

  pTotal = Money();
  for (const char* c : {"NetoGravado", "NetoNoGravado", "ImporteIVA", "ImpIVARec", "ImpIVA2", "ImpIVA3", "ImpuestoInt",
                        "ITC", "PercepIVA", "PercepIb"})
    pTotal += importeCampo(QLatin1String(c));
  campo(QStringLiteral("TOTAL"))->setText(common::FmtMoneda(pTotal, -1, false));
  // The payments are asked for this total, not the one before the perceptions changed.
  debitosDelTotal();
  recuerdaTotal();
}

FrmCargaPercepciones& FrmMvVentasTotales::CargaPercepciones() { return FrmCargaPercepciones::instancia(); }

void FrmMvVentasTotales::CmdCargaPercepciones_Click() {
  FrmCargaPercepciones& d = CargaPercepciones();
  ui::dialogs().showModal(d);
  if (!d.pAcepto) return;
  QLineEdit* percepcion = campo(QStringLiteral("PercepIb"));
  percepcion->setText(common::FmtMoneda(d.pTotalPercepciones, -1, false));
  CampoValida(*percepcion);
}

}  // namespace payments
