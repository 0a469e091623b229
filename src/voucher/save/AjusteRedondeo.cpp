// The rounding line of an entry: a debit/credit difference below the tolerance is closed on the
// smaller side.
#include "voucher/save/Asiento.h"
#include "voucher/save/Grabacion.h"

#include "data/Settings.h"
#include "platform/helper/ClsUtiles.h"

namespace voucher {

bool CalculaAjusteRedondeo(rt::Money TotalDebe, rt::Money TotalHaber, rt::Money Tolerancia,
                           const QString& CompraCuentaRedondeo, const QString& CuentaDesCuentosOtorgados,
                           QString& Cuenta, rt::Money& Importe, QString& DebeHaber) {
  if (TotalDebe == TotalHaber) return false;
  const rt::Money diferencia = TotalDebe - TotalHaber;
  if (diferencia.abs() >= Tolerancia) return false;
  Cuenta = CompraCuentaRedondeo.trimmed().isEmpty() ? CuentaDesCuentosOtorgados : CompraCuentaRedondeo;
  DebeHaber = diferencia > rt::Money() ? QStringLiteral("H") : QStringLiteral("D");
  Importe = diferencia.abs();
  return true;
}

bool Grabacion::ObtieneAjusteRedondeo(rt::Money TotalDebe, rt::Money TotalHaber, QString& Cuenta, rt::Money& Importe,
                                      QString& DebeHaber) {
  const QString cuentaRedondeo = data::Cfg(QStringLiteral("CompraCuentaRedondeo"));
  const QString cuentaDescuentos = data::Cfg(QStringLiteral("CuentaDesCuentosOtorgados"));
  // A blank or unreadable tolerance reads 0: nothing is ever adjusted.
  const rt::Money tolerancia = helper::utiles().TextoACurrency(data::Cfg(QStringLiteral("ToleranciaRedondeo")));
  return CalculaAjusteRedondeo(TotalDebe, TotalHaber, tolerancia, cuentaRedondeo, cuentaDescuentos, Cuenta, Importe,
                               DebeHaber);
}

}  // namespace voucher
