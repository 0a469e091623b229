#include "sending/MailsComprobante.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"

#include <QStringList>

namespace sending {

namespace {

// A flag column: Null counts as no.
bool marcado(db::Recordset& rs, const char* columna) {
  const rt::Value v = rs.Fields(QLatin1String(columna)).Value();
  if (v.isNull() || v.isEmpty()) return false;
  if (v.kind() == rt::Value::Kind::Boolean) return v.boolValue();
  if (v.isNumeric()) return rt::CDbl(v) != 0;
  const QString t = v.textValue().trimmed();
  return t == QLatin1String("1") || t == QLatin1String("-1") || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

}  // namespace

QString ObtieneMailsComprobante(const QString& TC, const QString& Cuenta) {
  data::DB_Dll& base = data::Session::current().gDB();
  const QString tipo = TC.trimmed().toUpper();
  static const QStringList kPagosYCobros{QStringLiteral("PG"), QStringLiteral("OPG"), QStringLiteral("PGFP"), QStringLiteral("CB"),
                                         QStringLiteral("CBFP"), QStringLiteral("CBCT")};
  db::Recordset rs;
  QString sql = QStringLiteral("SELECT email, mailPGCB, MAILOT, MAILOC FROM MA_CONTACTOS WHERE mailPGCB = 1 AND CuentaRel = ") +
                db::textLiteral(Cuenta) + QStringLiteral(" AND NOT email IS NULL AND email <> ''");
  base.AbrirRecordset(sql, rs);
  if (rs.State() == db::adStateClosed)
    throw rt::RuntimeError(3704, QStringLiteral("No se pudieron leer los contactos de la cuenta"), QStringLiteral("ObtieneMailsComprobante"));
  QString r;
  for (; !rs.EOF(); rs.MoveNext()) {
    bool toma = true;
    if (kPagosYCobros.contains(tipo)) toma = marcado(rs, "mailPGCB");
    else if (tipo == QLatin1String("OT")) toma = marcado(rs, "MAILOT");
    else if (tipo == QLatin1String("OC")) toma = marcado(rs, "MAILOC");
    else toma = !db::fieldText(rs, "email").isEmpty();
    if (toma) r += db::fieldText(rs, "email") + QLatin1Char(';');
  }
  base.CierraRecordset(rs);
  if (r.trimmed().isEmpty())
    r = base.DatosTabla(QStringLiteral("MA_CUENTASADIC"), Cuenta, QStringLiteral("mail"), QStringLiteral("Codigo"));
  if (!r.trimmed().isEmpty() && r.trimmed().endsWith(QLatin1Char(';'))) r = r.trimmed().chopped(1);
  return r;
}

}  // namespace sending
