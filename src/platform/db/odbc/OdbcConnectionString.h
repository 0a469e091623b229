#pragma once
// Turns the old ADO-form connection texts into ODBC connection texts.
//   "PROVIDER=SQLOLEDB;Server=s;Database =d;UId=u;Pwd=p;" -> FreeTDS
//   "Provider=OraOLEDB.Oracle.1;Data Source=x;User Id=u;Password=p;" -> the configured Oracle driver
//   "Provider=MSDASQL;..." or a text naming DRIVER= / DSN= -> the ODBC items as they stand
// Items are found without regard to case; blanks around "=" are tolerated.

#include "platform/db/ConnectionText.h"

#include <QList>
#include <QString>
#include <initializer_list>

namespace db::odbc {

// Environment variables that choose the ODBC drivers.
inline constexpr const char* kSqlServerDriverVariable = "VENTAS_ODBC_SQLSERVER_DRIVER";
inline constexpr const char* kOracleDriverVariable = "VENTAS_ODBC_ORACLE_DRIVER";
inline constexpr const char* kDefaultSqlServerDriver = "FreeTDS";

enum class ServerKind { SqlServer, Oracle, PassThrough };

struct OdbcConnectionText {
  bool ok = false;
  ServerKind kind = ServerKind::PassThrough;
  QString text;                  // for SQLDriverConnect; holds the password: never log it
  int loginTimeoutSeconds = -1;  // "Connect Timeout" of the old text; -1 when absent
  QString error;                 // when !ok: why, for the operator (never holds the password)
};

// The items of a connection text, read by the one reader of ConnectionText.h.
using db::ConnectionItem;
inline QList<ConnectionItem> parseConnectionItems(const QString& text) { return db::connectionItems(text); }

// The value of the first item named by any of `keys` (without regard to case), or a null
// QString when none is there.
QString itemValue(const QList<ConnectionItem>& items, std::initializer_list<const char*> keys);

// An ODBC value as it goes into a connection text: braced ("}" doubled) when it holds ";",
// "{", "}" or blanks at either end.
QString quoteOdbcValue(const QString& value);

OdbcConnectionText translateConnectionString(const QString& adoText);

// The text with every password value replaced by "****", for logs and messages.
QString redactConnectionString(const QString& text);

}  // namespace db::odbc
