#include "einvoice/AutorizacionGuardada.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"

#include <QDate>

namespace einvoice {

AutorizacionGuardada LeeAutorizacionGuardada(const QString& tc, const QString& idComprobante) {
  AutorizacionGuardada a;
  if (idComprobante.trimmed().isEmpty()) return a;
  data::DB_Dll& base = data::gDB();
  db::Recordset rs;
  // The type is compared here: it may be stored fitted to its column or not.
  QString sql = QStringLiteral("SELECT TC, CAE, VtoCAE, Motivo FROM V_MV_CPTE_ELECTRONICOS WHERE IDCOMPROBANTE = ") +
                db::textLiteral(idComprobante.trimmed());
  base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  for (; rs.State() != 0 && !rs.EOF(); rs.MoveNext()) {
    if (db::fieldText(rs, "TC", db::Blanks::Trimmed).compare(tc.trimmed(), Qt::CaseInsensitive) != 0) continue;
    a.cae = db::fieldText(rs, "CAE", db::Blanks::Trimmed);
    a.vtoCae = db::fieldText(rs, "VtoCAE", db::Blanks::Trimmed);
    a.observaciones = db::fieldText(rs, "Motivo", db::Blanks::Trimmed);
    break;
  }
  base.CierraRecordset(rs);
  return a;
}

QString TextoAutorizacionGuardada(const AutorizacionGuardada& a) {
  if (a.cae.isEmpty()) return QString();
  QString t = QStringLiteral("CAE ") + a.cae;
  const QDate vence = QDate::fromString(a.vtoCae.left(8), QStringLiteral("yyyyMMdd"));
  if (vence.isValid()) t += QStringLiteral(", vence el ") + vence.toString(QStringLiteral("dd/MM/yyyy"));
  t += QLatin1Char('.');
  if (!a.observaciones.isEmpty()) t += QStringLiteral(" Observaciones de la AFIP: ") + a.observaciones;
  return t;
}

}  // namespace einvoice
