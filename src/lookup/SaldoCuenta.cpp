#include "lookup/SaldoCuenta.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "lookup/EstadoLookup.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"

namespace lookup {

namespace {

constexpr int kAnchoVendedor = 4;

// The first row's column as an amount; no row or a null value count 0.
rt::Money lee(data::DB_Dll& db, QString sql, const QString& campo) {
  db::Recordset rs;
  db.AbrirRecordset(sql, rs);
  rt::Money importe;
  if (!rs.EOF()) {
    const rt::Value v = rs.value(campo);
    if (!v.isNull()) importe = rt::CCur(v);
  }
  db.CierraRecordset(rs);
  return importe;
}

QString literal(data::DB_Dll& db, const QString& valor) { return db.SQLValue(rt::Value(valor), QStringLiteral("'")); }

// The account views of `db`: the voucher sums of the seller, or the account's balance row.
rt::Money desdeVistas(data::DB_Dll& db, const QString& Cuenta, const QString& IdVendedor) {
  const QString cuenta = literal(db, Cuenta);
  if (IdVendedor.isEmpty())
    return lee(db, QStringLiteral("SELECT Saldo FROM VE_SALDOSCTA WHERE Cuenta = ") + cuenta, QStringLiteral("Saldo"));
  const QString donde = QStringLiteral(" WHERE Cuenta = ") + cuenta + QStringLiteral(" AND IdVendedor = ") +
                        literal(db, helper::utiles().AjustaCodigo(IdVendedor, kAnchoVendedor));
  const rt::Money debitos =
      lee(db, QStringLiteral("SELECT SUM(SALDO) AS Total FROM VE_CPTES_IMPAGOS") + donde, QStringLiteral("Total"));
  const rt::Money creditos = lee(db, QStringLiteral("SELECT SUM(SALDO) AS Total FROM VE_CPTES_CREDITOS_PENDIENTES") + donde,
                                 QStringLiteral("Total"));
  return debitos - creditos;
}

}  // namespace

rt::Money ObtieneSaldoCuenta(const QString& Cuenta, const QString& IdVendedor) {
  // 1. Final consumers carry no balance.
  if (Cuenta.trimmed().compare(data::Cfg(QStringLiteral("CuentaConsunmidorFinal")).trimmed(), Qt::CaseInsensitive) == 0)
    return rt::Money();

  if (!estadoLookup().gUsaServidorTPV) return desdeVistas(data::gDB(), Cuenta, IdVendedor);  // 4.
  data::DB_Dll& remoto = data::gDBRemoto();
  if (remoto.gOpenFlag) return desdeVistas(remoto, Cuenta, IdVendedor);  // 2.

  // 3. The server is out of reach: the running balance this workstation keeps.
  data::DB_Dll& db = data::gDB();
  const QString vendedor = IdVendedor.isEmpty() ? QString() : helper::utiles().AjustaCodigo(IdVendedor);
  return lee(db,
             QStringLiteral("SELECT Saldo FROM MA_CUENTAS_SALDOS WHERE Cuenta = ") + literal(db, Cuenta) +
                 QStringLiteral(" AND idvendedor = ") + literal(db, vendedor),
             QStringLiteral("Saldo"));
}

}  // namespace lookup
