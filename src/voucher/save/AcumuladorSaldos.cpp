// The balance accumulator: the statements that add a saved voucher to the account's and the
// seller's running balance, appended to the save's list so they commit with the voucher.
#include "voucher/save/AcumuladorSaldos.h"

#include "voucher/save/DatosCabecera.h"
#include "voucher/save/Grabacion.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Value.h"
#include "totals/clsTotales.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FrmMvVentas.h"

#include <QLineEdit>

using namespace data;

namespace voucher {

QString SentenciaSaldoCuenta(const QString& Cuenta, const QString& Vendedor, rt::Money Importe) {
  DB_Dll& db = gDB();
  const QString cuenta = db.SQLValue(rt::Value(Cuenta), QStringLiteral("'"));
  // The account's own row has the empty seller, never NULL.
  const QString vendedor = db.SQLValue(rt::Value(Vendedor.isNull() ? QStringLiteral("") : Vendedor), QStringLiteral("'"));
  const QString importe = db.SQLValue(rt::Value(Importe), QStringLiteral("@"));
  return QStringLiteral("if exists (select * from ma_cuentas_saldos where cuenta = ") + cuenta +
         QStringLiteral(" and idvendedor = ") + vendedor + QStringLiteral(") UPDATE MA_CUENTAS_SALDOS SET SALDO = SALDO + ") +
         importe + QStringLiteral("  WHERE CUENTA = ") + cuenta + QStringLiteral(" AND IDVENDEDOR = ") + vendedor +
         QStringLiteral(" else insert into  MA_CUENTAS_SALDOS (cuenta,SALDO,idvendedor) values (") + cuenta +
         QStringLiteral(",") + importe + QStringLiteral(" ,") + vendedor + QStringLiteral(")");
}

QStringList SentenciasAcumulador(const QString& Cuenta, const QString& Vendedor, int16_t Signo, rt::Money Total,
                                 rt::Money Cobrado) {
  QStringList s;
  const auto agrega = [&](rt::Money importe) {
    s << SentenciaSaldoCuenta(Cuenta, QString(), importe);
    if (!Vendedor.isEmpty()) s << SentenciaSaldoCuenta(Cuenta, Vendedor, importe);
  };
  // The sign is 1 or -1: the product is exact.
  agrega(Signo < 0 ? -Total : Total);
  // What was collected lowers the balance whatever the type's sign.
  if (!Cobrado.isZero()) agrega(-Cobrado);
  return s;
}

void Grabacion::ActualizaAcumulador(QStringList& ListaDeSentencias, const QString& TC) {
  if (!modulo().HayServidorTPV) return;
  QString vendedor = form.TextoCaja("IdVendedor").trimmed();
  if (!vendedor.isEmpty()) vendedor = helper::utiles().AjustaCodigo(vendedor, 4);
  const totals::clsTotales& t = form.Totales();
  const int16_t signo = static_cast<int16_t>(ObtieneSignoComprobante(TC, true));
  for (const QString& s : SentenciasAcumulador(form.TextoCaja("CUENTA"), vendedor, signo, t.mTotal, t.mTotalCobrado))
    voucher::AgregaSentencia(ListaDeSentencias, s);
}

}  // namespace voucher
