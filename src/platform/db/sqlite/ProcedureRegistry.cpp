#include "platform/db/sqlite/ProcedureRegistry.h"

#include "platform/db/Literals.h"
#include "platform/runtime/Conversions.h"

#include <QRegularExpression>

namespace db::sqlite {

namespace {

// The settings row of a key, as the settings reader's query finds it. The key arrives as an
// adChar(50) value: the server pads it, and its comparison ignores trailing blanks.
bool sp1_getCfg(Engine& engine, const QList<rt::Value>& parameters, ExecResult& result, Errors& errors) {
  const QString campo = parameters.isEmpty() ? QString() : rt::toText(parameters.first());
  const QString sql = QStringLiteral("SELECT Valor, ValorAux FROM TA_CONFIGURACION with(nolock) WHERE CLAVE = ") +
                      textLiteral(rt::RTrim(campo));
  return engine.execute(sql, result, errors);
}

// The cheques of the portfolio received from the account that are not due before the date: one
// row, Importe null when there are none. The date comes as the voucher's "dd/mm/yyyy".
bool kv_rp_chequespendiente(Engine& engine, const QList<rt::Value>& parameters, ExecResult& result, Errors& errors) {
  const QString cuenta = parameters.size() > 0 ? rt::toText(parameters.at(0)) : QString();
  const QString fecha = parameters.size() > 1 ? rt::toText(parameters.at(1)) : QString();
  const QString sql = QStringLiteral("SELECT SUM(Importe) AS Importe FROM V_ChequesEnCartera with(nolock) WHERE CuentaOrigen = ") +
                      textLiteral(cuenta.trimmed()) + QStringLiteral(" AND VENCIMIENTO >= ") + textLiteral(fecha.trimmed());
  return engine.execute(sql, result, errors);
}

}  // namespace

ProcedureRegistry::ProcedureRegistry() {
  add(QStringLiteral("sp1_getCfg"), sp1_getCfg);
  add(QStringLiteral("kv_rp_chequespendiente"), kv_rp_chequespendiente);
}

ProcedureRegistry& ProcedureRegistry::instance() {
  static ProcedureRegistry registry;
  return registry;
}

QString ProcedureRegistry::key(const QString& name) {
  QString k = name.trimmed();
  k.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
  if (k.startsWith(QLatin1String("dbo."), Qt::CaseInsensitive)) k = k.mid(4);
  return k.toLower();
}

void ProcedureRegistry::add(const QString& name, Procedure procedure) { procedures_.insert(key(name), std::move(procedure)); }

const Procedure* ProcedureRegistry::find(const QString& name) const {
  const auto it = procedures_.constFind(key(name));
  return it == procedures_.constEnd() ? nullptr : &it.value();
}

namespace {

bool llama(Engine& engine, const QString& name, QList<rt::Value>& parameters, ExecResult& result, Errors& errors) {
  const Procedure* procedure = ProcedureRegistry::instance().find(name);
  if (!procedure) {
    Error e;
    e.number = err::kSyntax;
    e.nativeError = kNativeProcedureNotFound;
    e.sqlState = QStringLiteral("42000");
    e.description = QStringLiteral("No se encontró el procedimiento almacenado '%1'.").arg(name);
    e.source = engine.name();
    errors.add(e);
    return false;
  }
  const int before = errors.Count();
  return (*procedure)(engine, parameters, result, errors) && errors.Count() == before;
}

}  // namespace

bool callRegisteredProcedure(Engine& engine, const QString& name, const QList<rt::Value>& parameters,
                             ExecResult& result, Errors& errors) {
  QList<rt::Value> copia = parameters;
  return llama(engine, name, copia, result, errors);
}

bool callRegisteredProcedure(Engine& engine, const QString& name, QList<ProcedureArgument>& arguments,
                             ExecResult& result, Errors& errors) {
  QList<rt::Value> valores;
  for (const ProcedureArgument& a : arguments) valores << (a.input ? a.value : rt::Value::null());
  if (!llama(engine, name, valores, result, errors)) return false;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    ProcedureArgument& a = arguments[i];
    if (!a.output) continue;
    rt::Value v = i < valores.size() ? valores.at(i) : rt::Value::null();
    // The server's buffer holds `size` characters; what does not fit is cut.
    if (a.size > 0 && v.isText() && v.textValue().size() > a.size) v = rt::Value(v.textValue().left(a.size));
    a.value = v;
  }
  return true;
}

bool escapeDeLlamada(const QString& text, QString& name, QString& arguments) {
  // Every statement passes here: only a text that begins with "{" is looked at.
  qsizetype i = 0;
  while (i < text.size() && text[i].isSpace()) ++i;
  if (i >= text.size() || text[i] != QLatin1Char('{')) return false;
  static const QRegularExpression escape(
      QStringLiteral("^\\s*\\{\\s*call\\s+([A-Za-z_#@][A-Za-z0-9_#@$]*(?:\\.[A-Za-z_#@][A-Za-z0-9_#@$]*)?)\\s*(?:\\((.*)\\))?\\s*\\}\\s*;?\\s*$"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch m = escape.match(text);
  if (!m.hasMatch()) return false;
  name = m.captured(1);
  arguments = m.captured(2);
  return true;
}

bool soloMarcadores(const QString& arguments, qsizetype count) {
  const QString a = arguments.trimmed();
  if (a.isEmpty()) return count == 0;
  const QStringList partes = a.split(QLatin1Char(','));
  if (partes.size() != count) return false;
  for (const QString& p : partes)
    if (p.trimmed() != QLatin1String("?")) return false;
  return true;
}

}  // namespace db::sqlite
