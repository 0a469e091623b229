#include "platform/db/Command.h"

#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "platform/db/Errors.h"

namespace db {

namespace {

[[noreturn]] void falla(Connection& connection, int32_t number, const QString& description) {
  Error e;
  e.number = number;
  e.description = description;
  e.source = QStringLiteral("ADODB.Command");
  connection.errors().add(e);
  throw DbError(e);
}

}  // namespace

Parameter& Command::addParameter(const QString& name, int type, int direction, int size, const rt::Value& value) {
  Parameters.append(Parameter{name, type, direction, size, value});
  return Parameters.last();
}

std::unique_ptr<Recordset> Command::Execute() {
  if (!ActiveConnection) {
    Error e;
    e.number = err::kConnectionClosed;
    e.description = QStringLiteral("La conexión no se puede usar para realizar esta operación. Está cerrada o no es "
                                   "válida en este contexto.");
    e.source = QStringLiteral("ADODB.Command");
    throw DbError(e);
  }
  Connection& connection = *ActiveConnection;
  connection.errors().Clear();
  Engine* engine = connection.engine();
  if (!engine || connection.State() != adStateOpen)
    falla(connection, err::kConnectionClosed,
          QStringLiteral("La conexión no se puede usar para realizar esta operación. Está cerrada o no es válida en "
                         "este contexto."));
  if (CommandType != adCmdStoredProc)
    falla(connection, err::kNotSupported, QStringLiteral("El comando sólo ejecuta procedimientos almacenados."));

  QList<ProcedureArgument> arguments;
  bool outputs = false;
  for (const Parameter& p : Parameters) {
    const bool input = p.Direction == adParamInput || p.Direction == adParamInputOutput;
    const bool output = p.Direction == adParamOutput || p.Direction == adParamInputOutput;
    // A longer value would look up something else than the caller asked for.
    if (input && p.Size > 0 && p.Value.isText() && p.Value.textValue().size() > p.Size)
      falla(connection, err::kMultipleStep,
            QStringLiteral("El valor del parámetro %1 supera su tamaño (%2).").arg(p.Name).arg(p.Size));
    arguments.append(ProcedureArgument{p.Value, input, output, p.Size});
    outputs = outputs || output;
  }

  ExecResult result;
  bool ok = false;
  if (outputs) {
    ok = engine->callProcedureWithOutputs(CommandText.trimmed(), arguments, result, connection.errors());
  } else {
    QList<rt::Value> values;
    for (const ProcedureArgument& a : arguments) values << a.value;
    ok = engine->callProcedure(CommandText.trimmed(), values, result, connection.errors());
  }
  if (!ok) {
    if (connection.errors().isEmpty())
      falla(connection, err::kGeneralFailure, QStringLiteral("El procedimiento %1 falló.").arg(CommandText));
    throw DbError(connection.errors().first());
  }
  for (qsizetype i = 0; i < Parameters.size(); ++i)
    if (arguments.at(i).output) Parameters[i].Value = arguments.at(i).value;
  auto rs = std::make_unique<Recordset>();
  if (!result.resultSets.isEmpty()) rs->attach(std::move(result.resultSets.last()), &connection);
  return rs;
}

}  // namespace db
