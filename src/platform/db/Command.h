#pragma once
// A command object of the old data layer, for the one use the system makes of it: a stored
// procedure with parameters, run on a Connection, whose rows come back as a recordset. On a
// server the call goes out as the ODBC escape "{call name(?, ...)}" with every parameter bound
// (values never enter the text), an output parameter to a buffer of its size; on the embedded
// engine the procedure registry answers and sets the outputs (sqlite/ProcedureRegistry.h).
// After Execute an output parameter's Value holds what the procedure gave (Null for nothing).
//
// Execute raises DbError with every message in the connection's collection, as
// Connection::Execute does: 3709 on a closed connection, 80040E21 for a value longer than its
// parameter's size or a command that is not a stored procedure.

#include "platform/db/Recordset.h"
#include "platform/runtime/Value.h"

#include <QList>
#include <QString>
#include <memory>

namespace db {

class Connection;

enum CommandTypeEnum { adCmdText = 1, adCmdTable = 2, adCmdStoredProc = 4 };
enum ParameterDirectionEnum { adParamInput = 1, adParamOutput = 2, adParamInputOutput = 3 };

struct Parameter {
  QString Name;
  int Type = 0;  // adChar, adVarChar, adInteger ...
  int Direction = adParamInput;
  int Size = 0;  // characters of a text parameter; 0: as long as its value
  rt::Value Value;
};

class Command {
 public:
  Connection* ActiveConnection = nullptr;
  QString CommandText;
  int CommandType = adCmdStoredProc;
  QList<Parameter> Parameters;

  // Appends a parameter (CreateParameter + Parameters.Append).
  Parameter& addParameter(const QString& name, int type, int direction, int size, const rt::Value& value);
  // Runs the procedure; the rows of its last result set as an open recordset (closed when it
  // returned none).
  std::unique_ptr<Recordset> Execute();
};

}  // namespace db
