#include "printing/MediosDePago.h"

#include "accounting/ast.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"

namespace printing {

namespace {

// The recordset of a query, raising when it could not be opened (AbrirRecordset has said why).
void abre(QString sql, db::Recordset& rs) {
  data::gDB().AbrirRecordset(sql, rs);
  if (rs.State() == db::adStateClosed) throw rt::RuntimeError(3704, QStringLiteral("No se pudo leer: ") + sql);
}

struct Clase {
  QString primera;  // the description of the class's first line
  QString texto;
  rt::Money total;
};

}  // namespace

MediosDePago ObtieneMediosDePago(const QString& TC, const QString& IdComprobante) {
  MediosDePago m;
  const QString recibo = TC.trimmed().compare(QLatin1String("FP"), Qt::CaseInsensitive) == 0 ? QStringLiteral("CBFP")
                                                                                              : QStringLiteral("CBCT");
  db::Recordset ap;
  abre(QStringLiteral("select * from mv_aplicacion where (tc = ") + db::textLiteral(recibo) +
           QStringLiteral(" ) and sucursal_origen = ") + db::textLiteral(IdComprobante.mid(0, 4)) +
           QStringLiteral(" and numero_origen = ") + db::textLiteral(IdComprobante.mid(4, 8)) +
           QStringLiteral(" and letra_origen = ") + db::textLiteral(IdComprobante.mid(12, 1)) + QStringLiteral(" ORDER BY ID"),
       ap);
  if (ap.EOF()) return m;
  const QString sucursal = db::fieldText(ap, "Sucursal"), numero = db::fieldText(ap, "Numero"), letra = db::fieldText(ap, "Letra");
  ap.Close();

  db::Recordset rs;
  // The entry's columns named by their table: the account master has columns of the same names.
  abre(QStringLiteral("Select mv_asientos.cuenta, mv_asientos.importe, ma_cuentas.mediodepago, mv_asientos.[DEBE-HABER], "
                      "ma_cuentas.DESCRIPCION  from mv_asientos INNER JOIN ma_cuentas on mv_asientos.cuenta = ma_cuentas.codigo "
                      "where mv_asientos.tc = ") +
           db::textLiteral(recibo) + QStringLiteral(" and mv_asientos.sucursal = ") + db::textLiteral(sucursal) +
           QStringLiteral(" and mv_asientos.numero = ") + db::textLiteral(numero) + QStringLiteral(" and mv_asientos.letra = ") +
           db::textLiteral(letra) + QStringLiteral("  and not ma_cuentas.MedioDePago is null ORDER BY mv_asientos.SECUENCIA"),
       rs);
  Clase efectivo, tarjeta, cheque, otros;
  for (; !rs.EOF(); rs.MoveNext()) {
    const QString medio = db::fieldText(rs, "mediodepago");
    Clase* c = &otros;
    const char* palabra = "OTROS";
    if (medio.compare(QLatin1String("EF"), Qt::CaseInsensitive) == 0) c = &efectivo, palabra = "EFECTIVO";
    else if (medio.compare(QLatin1String("TJ"), Qt::CaseInsensitive) == 0) c = &tarjeta, palabra = "TARJETA";
    else if (medio.compare(QLatin1String("CH"), Qt::CaseInsensitive) == 0) c = &cheque, palabra = "CHEQUE";
    // A Null description or amount is an error of the print, as it always was.
    const rt::Value descripcion = rs.value(QStringLiteral("DESCRIPCION"));
    const rt::Value importe = rs.value(QStringLiteral("importe"));
    if (descripcion.isNull() || importe.isNull()) throw rt::RuntimeError(94, QStringLiteral("Uso no valido de Null"));
    const QString texto = rt::CStr(descripcion);
    if (c->primera.isEmpty()) c->primera = texto;
    c->texto = texto.compare(c->primera, Qt::CaseInsensitive) == 0 ? texto : QLatin1String(palabra);
    const rt::Money monto = rt::CCur(importe);
    if (db::fieldText(rs, "DEBE-HABER").compare(QLatin1String("D"), Qt::CaseInsensitive) == 0) c->total = c->total + monto;
    else c->total = c->total - monto;
  }
  rs.Close();
  m.Efectivo = efectivo.total, m.TextoEfectivo = efectivo.texto;
  m.Tarjeta = tarjeta.total, m.TextoTarjeta = tarjeta.texto;
  m.Cheque = cheque.total, m.TextoCheque = cheque.texto;
  m.Otros = otros.total, m.TextoOtros = otros.texto;
  return m;
}

void ObtieneMediosDePago(const QString& TC, const QString& IdComprobante, rt::Money& Efectivo, rt::Money& Tarjeta,
                         QString& TextoEfectivo, QString& TextoTarjeta, QString& TextoOtros, rt::Money& Otros,
                         QString& TextoCheque, rt::Money& Cheque) {
  Efectivo = Tarjeta = Otros = Cheque = rt::Money();
  TextoEfectivo.clear(), TextoTarjeta.clear(), TextoOtros.clear(), TextoCheque.clear();
  const MediosDePago m = ObtieneMediosDePago(TC, IdComprobante);
  Efectivo = m.Efectivo, Tarjeta = m.Tarjeta, Otros = m.Otros, Cheque = m.Cheque;
  TextoEfectivo = m.TextoEfectivo, TextoTarjeta = m.TextoTarjeta, TextoOtros = m.TextoOtros, TextoCheque = m.TextoCheque;
}

void ImprimeAsientosComprobante(const QString& TC, const QString& IdComprobante, const QString& FechaAsiento, bool CentroCosto) {
  const QString sucursal = IdComprobante.mid(0, 4), numero = IdComprobante.mid(4, 8), letra = IdComprobante.mid(12, 1);
  // The date as the caller gives it, checked as a date literal or read as a date.
  const QString fecha = db::isDateLiteral(FechaAsiento) ? FechaAsiento : db::dateLiteral(rt::CDate(rt::Value(FechaAsiento)));
  db::Recordset rs;
  abre(QStringLiteral("SELECT TC, SUCURSAL, NUMERO, LETRA, [NUMERO ASIENTO],MES_OPERATIVO,PERIODO FROM @ADMIN_MV_ASIENTOS with(nolock) "
                      "WHERE TC=") +
           db::textLiteral(TC) + QStringLiteral(" AND SUCURSAL=") + db::textLiteral(sucursal) + QStringLiteral(" AND NUMERO=") +
           db::textLiteral(numero) + QStringLiteral(" AND LETRA=") + db::textLiteral(letra) + QStringLiteral(" AND FECHA=") + fecha +
           QStringLiteral(" GROUP BY TC, SUCURSAL, NUMERO, LETRA, [NUMERO ASIENTO],MES_OPERATIVO,PERIODO"),
       rs);
  const helper::ClsUtiles& u = helper::utiles();
  for (; !rs.EOF(); rs.MoveNext())
    accounting::ImprimeAsiento(TC, sucursal, numero, letra, rt::CStr(u.ValorCampo(rs.value(QStringLiteral("Mes_Operativo")))),
                               rt::CStr(u.ValorCampo(rs.value(QStringLiteral("numero asiento")))),
                               u.ValorCampo(rs.value(QStringLiteral("Periodo"))), CentroCosto, true, false);
  rs.Close();
}

}  // namespace printing
