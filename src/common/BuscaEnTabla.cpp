#include "common/BuscaEnTabla.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Literals.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"

namespace common {

namespace {

// A ready date literal enters as it stands once checked; a bare date is written by the builder;
// anything else is refused.
QString literalDeFecha(const QString& valor) {
  const QString v = valor.trimmed();
  if (db::isDateLiteral(v)) return v;
  if (rt::IsDate(rt::Value(v))) return db::dateLiteral(rt::CDate(rt::Value(v)));
  rt::raiseTypeMismatch(QStringLiteral("BuscaEnTabla"));
}

}  // namespace

QString TextoBuscaEnTabla(const QString& tabla, const QString& valor, const QString& campo, int tipo,
                          const QString& filtro) {
  if (!filtro.isEmpty()) {
    const QString where = filtro.contains(QLatin1String(" WHERE "), Qt::CaseInsensitive) ? QStringLiteral(" ")
                                                                                           : QStringLiteral(" WHERE ");
    return QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" with(nolock)  ") + where + filtro;
  }
  const QString cabeza = QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral("  with(nolock)  WHERE ");
  switch (tipo) {
    case kTipoTexto:
      return cabeza + QStringLiteral("LTRIM(RTRIM(") + campo + QStringLiteral(")) =") + db::textLiteral(valor);
    case kTipoFecha:
      return cabeza + campo + QStringLiteral(" = ") + literalDeFecha(valor) + QLatin1Char(' ');
    case 3:
    case 4:
    case 5:
      return cabeza + campo + QStringLiteral(" = ") + rt::Str(rt::Val(valor)).trimmed();
    default:
      return cabeza + campo + QStringLiteral(" = ") + valor;
  }
}

bool BuscaEnTabla(const QString& tabla, const QString& valor, const QString& campo, db::Recordset* rs, int tipo,
                  const QString& filtro, bool soloLectura, int cursor, int bloqueo) {
  data::DB_Dll& base = data::gDB();
  bool hallado = false;
  rt::StepRunner paso(QStringLiteral("BuscaEnTabla"), [](rt::RuntimeError& e) {
    return ui::MsgBox(e.description(), ui::vbCritical + ui::vbAbortRetryIgnore, QStringLiteral("Aviso al Operador"));
  });
  QString sql;
  db::Recordset propio;
  db::Recordset& r = rs ? *rs : propio;
  paso.ejecuta([&] {
    paso([&] { sql = base.SS_TSinonimos(TextoBuscaEnTabla(tabla, valor, campo, tipo, filtro)); });
    paso([&] {
      if (r.State() != 0) r.Close();
      const bool lectura = soloLectura || !rs;
      r.Open(sql, &base.gCnn(), lectura ? db::adOpenForwardOnly : cursor, lectura ? db::adLockReadOnly : bloqueo);
    });
    paso([&] { hallado = !r.BOF(); });
    if (!rs) paso([&] {
        if (propio.State() != 0) propio.Close();
      });
  });
  return hallado;
}

}  // namespace common
