// The stored voucher deleted in front of its own save in the modification modes, so that the
// rest of the batch writes it again in the same transaction; and the proforma's entry, stock
// rows and applications removed when an invoice takes its place.
#include "voucher/save/SentenciasComplementarias.h"

#include "voucher/save/DatosCabecera.h"
#include "voucher/save/Grabacion.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/types/Tipos.h"

#include <QLineEdit>

using data::gDB;

namespace voucher {

namespace {

QString texto(const QString& s) { return gDB().SQLValue(rt::Value(s), QStringLiteral("'")); }

QString porId(const QString& TC, const QString& Id) {
  return QStringLiteral(" WHERE TC = ") + texto(TC) + QStringLiteral(" AND IDCOMPROBANTE = ") + texto(Id);
}

QString porPartes(const QString& Id, const char* sufijo = "") {
  const QString s = QLatin1String(sufijo);
  return QStringLiteral("SUCURSAL") + s + QStringLiteral(" = ") + texto(Id.mid(0, 4)) + QStringLiteral(" AND NUMERO") + s +
         QStringLiteral(" = ") + texto(Id.mid(4, 8)) + QStringLiteral(" AND LETRA") + s + QStringLiteral(" = ") +
         texto(Id.mid(12, 1));
}

}  // namespace

QString ScriptEliminaCpte(const QString& TC, const QString& Id, bool ConStockYAsiento) {
  const QString crlf = QStringLiteral("\r\n");
  QString s;
  if (ConStockYAsiento) {
    s += QStringLiteral("DELETE FROM V_MV_RESERVAS") + porId(TC, Id) + crlf;
    s += QStringLiteral("DELETE FROM V_MV_STOCK") + porId(TC, Id) + crlf;
    s += QStringLiteral("DELETE FROM MV_ASIENTOS WHERE TC = ") + texto(TC) + QStringLiteral(" AND ") + porPartes(Id) + crlf;
  } else {
    s += crlf;
  }
  for (const char* tabla : {"V_MV_CPTE_OBSERV", "V_MV_CPTETAREAS", "V_MV_CPTEINSUMOS", "V_MV_CPTE"})
    s += QStringLiteral("DELETE FROM ") + QLatin1String(tabla) + porId(TC, Id) + crlf;
  return s;
}

QStringList ScriptProformaFacturada(const QString& AP_TC, const QString& AP_SucNroLetra) {
  return {QStringLiteral("DELETE FROM MV_ASIENTOS WHERE TC = ") + texto(AP_TC) + QStringLiteral(" AND ") +
              porPartes(AP_SucNroLetra),
          QStringLiteral("DELETE FROM V_MV_STOCK") + porId(AP_TC, AP_SucNroLetra),
          // Its applications to its own origins, except those to invoices...
          QStringLiteral("DELETE FROM MV_APLICACION WHERE TC = ") + texto(AP_TC) + QStringLiteral(" AND ") +
              porPartes(AP_SucNroLetra) + QStringLiteral(" AND TCO_ORIGEN <> 'FC'"),
          // ...and other vouchers' applications to it, except an invoice's, which survives.
          QStringLiteral("DELETE FROM MV_APLICACION WHERE TCO_ORIGEN = ") + texto(AP_TC) + QStringLiteral(" AND ") +
              porPartes(AP_SucNroLetra, "_ORIGEN") + QStringLiteral(" AND TC <> 'FC'")};
}

void Grabacion::SqlEliminaCpte(QString& SQLTemp) {
  const QString tc = form.tipos().FNTC();
  const QString id = (form.TextoCaja("SUCURSAL") + form.TextoCaja("NUMERO") + form.TextoCaja("LETRA")).trimmed();
  SQLTemp = ScriptEliminaCpte(tc, id, estado.ModificacionRemitos || estado.ModificacionFacturas) + SQLTemp;
}

void Grabacion::GeneraScriptFP(QStringList& ListaDeSentencias, QString& AP_TC, QString& AP_SucNroLetra, QString&,
                               QString&) {
  for (const QString& s : ScriptProformaFacturada(AP_TC, AP_SucNroLetra)) voucher::AgregaSentencia(ListaDeSentencias, s);
}

}  // namespace voucher
