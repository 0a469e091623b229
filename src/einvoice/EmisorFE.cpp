#include "einvoice/EmisorFE.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/Connection.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"

namespace einvoice {

namespace {

QString campo(const db::Recordset& rs, const char* nombre) {
  const QString n = QLatin1String(nombre);
  return rs.hasField(n) ? rt::toText(helper::utiles().ValorCampo(rs.value(n))) : QString();
}

// "1" or true, as the column may hold it (a bit, a number or a text).
bool esVerdadero(const rt::Value& v) {
  if (v.isNull()) return false;
  const QString t = rt::toText(v).trimmed();
  return t == QLatin1String("1") || t == QLatin1String("-1") || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
         t.compare(QLatin1String("verdadero"), Qt::CaseInsensitive) == 0;
}

}  // namespace

EmisorFE LeeEmisorFE(const QString& unidad) {
  EmisorFE e;
  if (!unidad.trimmed().isEmpty()) {
    data::DB_Dll& base = data::gDB();
    QString sql = QStringLiteral("SELECT * FROM V_TA_UNIDADNEGOCIO WHERE LTRIM(Codigo)=") + db::textLiteral(unidad.trimmed());
    db::Recordset rs;
    base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly);
    if (rs.State() == db::adStateOpen && !rs.EOF() && rs.hasField(QStringLiteral("usaefc")) &&
        esVerdadero(rs.value(QStringLiteral("usaefc")))) {
      e.datosPropios = true;
      e.cuitLeido = campo(rs, "Cuit").trimmed().remove(QLatin1Char('-'));
      e.rutaCrt = campo(rs, "RUTA_CRT").trimmed();
      e.rutaKey = campo(rs, "RUTA_KEY").trimmed();
    }
    base.CierraRecordset(rs);
  }
  if (e.cuitLeido.isEmpty()) e.cuitLeido = data::Cfg(QStringLiteral("WSFE_CUIT"));
  if (e.cuitLeido.trimmed().isEmpty()) e.cuitLeido = data::Cfg(QStringLiteral("CUIT"));
  // An absent setting reads as one blank: no CUIT at all.
  if (e.cuitLeido.trimmed().isEmpty()) e.cuitLeido.clear();
  e.cuitDigitos = e.cuitLeido;
  e.cuitDigitos.remove(QLatin1Char('-')).remove(QLatin1Char(' ')).remove(QLatin1Char('/'));
  return e;
}

QString CuitEmisorFE(const QString& unidad) { return LeeEmisorFE(unidad).cuitDigitos; }

}  // namespace einvoice
