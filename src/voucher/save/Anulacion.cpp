// The annulment of a saved voucher whose fiscal print failed: what the annulment is, is
// common/AnulacionCpte's; here the form says what it knows of the voucher. Everything runs as one
// transaction, so a failure part-way leaves the voucher exactly as it was saved.
#include "voucher/save/Grabacion.h"

#include "common/AnulacionCpte.h"
#include "common/Scripts.h"
#include "fiscal/PendientesFiscales.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/types/Tipos.h"

#include <QLabel>

namespace voucher {

common::DatosAnulacion Grabacion::DatosAnulacion(const QString& TC, const QString& IdComprobante, const QString& IdCobranza,
                                                 const QString& AP_TC, const QString& AP_SucNroLetra) {
  common::DatosAnulacion d;
  d.TC = TC.trimmed();
  d.IdComprobante = IdComprobante;
  d.Nombre = form.TextoCaja("Nombre");
  d.Total = form.mTotales ? form.mTotales->mTotal : rt::Money();
  if (!IdCobranza.trimmed().isEmpty()) {
    d.TCCobranza = estado.Cobranza.TCCobranza.trimmed().isEmpty() ? QStringLiteral("CBCT") : estado.Cobranza.TCCobranza.trimmed();
    d.IdCobranza = IdCobranza.trimmed();
    d.TotalCobrado = form.mTotales ? form.mTotales->mTotalCobrado : rt::Money();
  }
  d.TCAplicado = AP_TC.trimmed();
  d.IdAplicado = AP_SucNroLetra;
  if (d.TC.compare(QLatin1String("ND"), Qt::CaseInsensitive) == 0 && form.lblTC &&
      form.lblTC->text().trimmed().compare(QLatin1String("NCPE"), Qt::CaseInsensitive) == 0)
    d.IdNCPE = form.TextoCaja("AP_Sucursal") + form.TextoCaja("AP_Numero") + form.TextoCaja("AP_Letra");
  return d;
}

common::DatosAnulacion Grabacion::DatosAnulacionFiscal() {
  const totals::clsTotales* t = form.mTotales.get();
  const bool pagos = t && t->mTienePagos;
  const EstadoCobranza& c = estado.Cobranza;
  const QString idCobranza = pagos ? c.SucursalCobranza + c.NumeroCobranza + c.LetraCobranza : QString();
  const QString origen = form.lblTC ? form.lblTC->text().trimmed() : QString();
  const bool sinOrigen = !origen.isEmpty() && origen.count(QLatin1Char('.')) == origen.size();
  const QString tcAplicado = sinOrigen ? QString() : estado.Grabacion.TCOrigen.trimmed();
  return DatosAnulacion(form.tipos().FNTC().trimmed(), estado.Grabacion.IdComprobante, idCobranza, tcAplicado,
                        estado.Grabacion.IdAplicado);
}

QStringList Grabacion::SentenciasAnulacion(const QString& TC, const QString& IdComprobante) {
  return common::SentenciasAnulacion(DatosAnulacion(TC, IdComprobante, QString(), QString(), QString()));
}

QStringList Grabacion::SentenciasAnulacionCompleta(const QString& TC, const QString& IdComprobante,
                                                   const QString& IdCobranza, const QString& AP_TC,
                                                   const QString& AP_SucNroLetra) {
  QStringList l = common::SentenciasAnulacion(DatosAnulacion(TC, IdComprobante, IdCobranza, AP_TC, AP_SucNroLetra));
  l << fiscal::SentenciaBorraPendiente(TC, IdComprobante);
  return l;
}

bool Grabacion::AnulaComprobante(const QString& TC, const QString& IdComprobante, const QString& IdCobranza,
                                 const QString& AP_TC, const QString& AP_SucNroLetra) {
  QStringList l = SentenciasAnulacionCompleta(TC, IdComprobante, IdCobranza, AP_TC, AP_SucNroLetra);
  bool fallo = false;
  long nativo = 0;
  common::GActualizarDatoScript(l, fallo, nativo);
  return !fallo;
}

void Grabacion::GeneraScriptAnulacion(const QString& TC, const QString& IdComprobante) {
  AnulaComprobante(TC, IdComprobante, QString(), QString(), QString());
}

}  // namespace voucher
