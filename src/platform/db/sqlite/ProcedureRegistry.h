#pragma once
// The embedded engine has no stored procedures; the procedures the system calls on a server
// are answered here by C++ functions keyed by name (without regard to case, a "dbo." owner
// ignored). Each one runs its query on the engine that was called, in the server dialect, with
// its parameters as SQL literals, and returns the rows the server's procedure returns.
//
// Built in: "sp1_getCfg" (@Campo: a settings key) gives the columns Valor and ValorAux of that
// key's row of TA_CONFIGURACION, no row when the key is absent. "kv_rp_chequespendiente"
// (account, date "dd/mm/yyyy") gives one row whose Importe sums the cheques of V_ChequesEnCartera
// received from the account (CuentaOrigen) due on or after the date; null when there are none.
// Both are reached also from a statement text "EXEC name 'a', 'b'" of literals, and from the ODBC
// call escape "{call name(?, ...)}" a driver would take (bound values, or literals as EXEC's).
//
// A procedure with output parameters sets them in its list of parameters, at their positions
// (Command's output parameters, Engine::callProcedureWithOutputs).
//
// Calling a procedure that is not registered fails as the server does: "No se encontró el
// procedimiento almacenado", native 2812.

#include "platform/db/Engine.h"

#include <QHash>
#include <QString>
#include <functional>

namespace db::sqlite {

using Procedure = std::function<bool(Engine& engine, QList<rt::Value>& parameters, ExecResult& result,
                                     Errors& errors)>;

class ProcedureRegistry {
 public:
  // The program's registry, with the built-in procedures.
  static ProcedureRegistry& instance();

  // Adds or replaces a procedure.
  void add(const QString& name, Procedure procedure);
  // nullptr when no procedure has that name.
  const Procedure* find(const QString& name) const;

 private:
  ProcedureRegistry();
  static QString key(const QString& name);
  QHash<QString, Procedure> procedures_;
};

inline constexpr int32_t kNativeProcedureNotFound = 2812;

// Whether `text` is the ODBC call escape "{call name}" or "{call name(arguments)}" (blanks and a
// ";" after it aside): its name (an identifier, possibly owner-qualified) and its arguments' text.
bool escapeDeLlamada(const QString& text, QString& name, QString& arguments);
// Whether the arguments' text is `count` markers "?" and nothing else.
bool soloMarcadores(const QString& arguments, qsizetype count);

// Runs `name` from the registry on `engine`.
bool callRegisteredProcedure(Engine& engine, const QString& name, const QList<rt::Value>& parameters,
                             ExecResult& result, Errors& errors);
// The same with output arguments: the procedure's values for them, cut to their sizes.
bool callRegisteredProcedure(Engine& engine, const QString& name, QList<ProcedureArgument>& arguments,
                             ExecResult& result, Errors& errors);

}  // namespace db::sqlite
