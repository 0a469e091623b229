#include "lookup/Periodos.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"

namespace lookup {

int16_t ObtienePeriodo(const QString& Fecha) {
  data::DB_Dll& db = data::gDB();
  const QString fecha = db.SQLValue(rt::Value(rt::CDate(rt::Value(Fecha)).date()), QStringLiteral("'"));
  QString sql = QStringLiteral("SELECT * FROM MV_EJERCICIOS with(nolock) WHERE [FECHA DESDE] <= ") + fecha +
                QStringLiteral(" AND [FECHA HASTA] >= ") + fecha;
  db::Recordset rs;
  db.AbrirRecordset(sql, rs);
  int16_t periodo = 0;
  if (!rs.EOF()) {
    const rt::Value v = rs.value(QStringLiteral("Periodo"));
    if (v.isNull()) rt::raiseInvalidUseOfNull();
    periodo = rt::CInt(rt::Value(rt::Val(rt::toText(v))));
  }
  db.CierraRecordset(rs);
  return periodo;
}

bool CuentaHabilitadaUsuario(const QString& Usuario, const QString& Cuenta) {
  if (!data::Session::current().BloqueoCuentas) return true;
  data::DB_Dll& db = data::gDB();
  const QString grupo = db.DatosTabla(QStringLiteral("TA_USUARIOS"), Usuario, QStringLiteral("GRUPO"),
                                      QStringLiteral("NOMBRE"), rt::Value(int32_t(8)), QString(), true, false);
  // Fail closed: a group that could not be read is no blank group.
  if (!db.gOpenFlag || !db.gCnn().errors().isEmpty()) return false;
  if (grupo.trimmed().isEmpty()) return true;
  const QString literalCuenta = db.SQLValue(rt::Value(Cuenta), QStringLiteral("'"));
  if (db.ExisteEnTabla(QStringLiteral("MA_CUENTAS_USUARIOS"), QString(), QStringLiteral("CUENTA"), nullptr,
                       rt::Value(int32_t(8)),
                       QStringLiteral("CUENTA = ") + literalCuenta + QStringLiteral(" AND GRUPOUSER = ") +
                           db.SQLValue(rt::Value(grupo), QStringLiteral("'"))))
    return true;
  // An account listed for no group is open to everybody; a search that failed tells nothing.
  const bool listada = db.ExisteEnTabla(QStringLiteral("MA_CUENTAS_USUARIOS"), Cuenta, QStringLiteral("CUENTA"));
  return !listada && db.gCnn().errors().isEmpty();
}

}  // namespace lookup
