// A voucher's outstanding balance and the VAT-book amounts of its customer entry line.
#include "accounting/ast.h"
#include "accounting/astComun.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"

namespace accounting {

using namespace ast_detalle;

// Reads the outstanding balance of a voucher, and the net, total and VAT amounts of its entry line
// on an account of view type CL. The balance comes from the remote database when that connection
// is open, while the amounts go through the Abre helper. Each function uses the first row its
// query returns. A missing row means a zero balance in the first and a false result in the second.
rt::Money ObtieneSaldoComprobante(const QString& Cuenta, const QString& TC, const QString& Sucursal,
                                  const QString& Numero, const QString& Letra) {
  const QString tipo = Codigo(TC);
  data::DB_Dll& principal = data::gDB();
  // The side is the local database's, whatever connection the balance comes from.
  const QString lado = principal.DatosTabla(QStringLiteral("V_TA_CPTE"), tipo, QStringLiteral("DebeHaber"),
                                            QStringLiteral("CODIGO"), rt::Value(int32_t(8)),
                                            QStringLiteral("CODIGO = ") + Lit(tipo) + QStringLiteral(" AND SISTEMA = 'VENTAS'"));
  // A type on the "D" side counts only a positive balance, any other type also a negative one. A
  // stored -150 is therefore returned for the latter, but filtered out and reported as zero for
  // "D".
  const QString condicion = lado.trimmed().compare(QLatin1String("D"), Qt::CaseInsensitive) == 0 ? QStringLiteral(" AND Saldo > 0")
                                                                                                 : QStringLiteral(" AND Saldo <> 0");
  QString sql = QStringLiteral("SELECT Saldo FROM VE_CPTES_SALDOS_TODOS_UNEG with(nolock) WHERE Cuenta = ") + Lit(Cuenta.trimmed()) +
                QStringLiteral(" AND TC = ") + Lit(tipo) + QStringLiteral(" AND SUCURSAL = ") + Lit(Sucursal.trimmed()) +
                QStringLiteral(" AND NUMERO = ") + Lit(Numero.trimmed()) + QStringLiteral(" AND LETRA = ") + Lit(Letra.trimmed()) +
                condicion;
  data::DB_Dll& base = data::gDBRemoto().gOpenFlag ? data::gDBRemoto() : principal;
  db::Recordset rs;
  base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  // No row gives zero, so the caller cannot tell a settled voucher from one that does not exist.
  const rt::Money saldo = rs.EOF() ? rt::Money() : rt::toMoney(rs.value(QStringLiteral("Saldo")));
  (data::gDBRemoto().gOpenFlag ? data::gDBRemoto() : principal).CierraRecordset(rs);
  return saldo;
}

bool ObtieneImportesAsientoCliente(const QString& TC, const QString& Sucursal, const QString& Numero,
                                   const QString& Letra, rt::Money& NetoGravado, rt::Money& Total, rt::Money& IVA) {
  // Only the net is cleared in advance. When the function returns false, Total and IVA still hold
  // the caller's old values, so the result must be checked before using them.
  NetoGravado = rt::Money();
  db::Recordset rs;
  Abre(QStringLiteral("SELECT MV_ASIENTOS.* FROM MV_ASIENTOS with(nolock) INNER JOIN MA_CUENTAS with(nolock) ON "
                      "MV_ASIENTOS.CUENTA = MA_CUENTAS.CODIGO WHERE MA_CUENTAS.TipoVista = 'CL' AND MV_ASIENTOS.TC = ") +
           Lit(Codigo(TC)) + QStringLiteral(" AND MV_ASIENTOS.SUCURSAL = ") + Lit(Sucursal.trimmed()) +
           QStringLiteral(" AND MV_ASIENTOS.NUMERO = ") + Lit(Numero) + QStringLiteral(" AND MV_ASIENTOS.LETRA = ") + Lit(Letra),
       rs);
  if (rs.EOF()) {
    data::gDB().CierraRecordset(rs);
    return false;
  }
  // The net and the total are read as stored (a NULL fails the call); the two VAT rates null-safe.
  const rt::Money neto = rt::CCur(rs.value(QStringLiteral("LIVA_ImpNetoGrav")));
  const rt::Money total = rt::CCur(rs.value(QStringLiteral("LIVA_TOTAL")));
  // The VAT is the sum of two stored amounts: 210.00 and 52.50 give 262.50.
  const rt::Money iva = helper::utiles().TextoACurrency(Texto(rs.value(QStringLiteral("LIVA_ImpIVA")))) +
                        helper::utiles().TextoACurrency(Texto(rs.value(QStringLiteral("LIVA_ImpIVA2"))));
  data::gDB().CierraRecordset(rs);
  // The outputs are assigned only after every column has been read, so a failing conversion cannot
  // leave Total and IVA from different states.
  NetoGravado = neto;
  Total = total;
  IVA = iva;
  return true;
}

}  // namespace accounting
