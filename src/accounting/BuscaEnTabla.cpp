#include "accounting/BuscaEnTabla.h"

#include "accounting/astComun.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/runtime/RuntimeError.h"

namespace accounting {

bool BuscaEnTabla(const QString& Tabla, const QString& Valor, const QString& Campo, db::Recordset& Lrcs, int TipoDato,
                  const QString& Condicion, bool SoloLectura) {
  if (TipoDato != 8) rt::raiseInvalidProcedureCall(QStringLiteral("BuscaEnTabla"));
  QString sql = QStringLiteral("SELECT * FROM ") + Tabla + QStringLiteral(" with(nolock) WHERE LTRIM(RTRIM(") + Campo +
                QStringLiteral(")) = ") + ast_detalle::Lit(Valor.trimmed());
  if (!Condicion.trimmed().isEmpty()) sql += QStringLiteral(" AND ") + Condicion;
  data::gDB().AbrirRecordset(sql, Lrcs, nullptr, SoloLectura ? db::adOpenForwardOnly : db::adOpenDynamic,
                       SoloLectura ? db::adLockReadOnly : db::adLockOptimistic, -1, true);
  if (Lrcs.State() != db::adStateOpen)
    throw rt::RuntimeError(3704, QStringLiteral("La operación no está permitida si el objeto está cerrado."),
                           QStringLiteral("BuscaEnTabla"));
  return !Lrcs.EOF();
}

}  // namespace accounting
