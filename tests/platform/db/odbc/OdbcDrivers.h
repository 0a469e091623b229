/*
 * Asks the ODBC driver manager for its list of drivers and tells whether the wanted name is on it,
 * letter case aside; when no environment can be had, the answer is also no.
 */
#pragma once
// Whether an ODBC driver is registered on this machine: the ODBC tests skip without it.

#include <QString>
#include <sql.h>
#include <sqlext.h>

namespace dbtest {

inline bool driverRegistered(const char* wanted) {
  SQLHENV env = SQL_NULL_HENV;
  if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env))) return false;
  // The version has to be set before SQLDrivers is called, which fails without it.
  SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
  bool found = false;
  SQLCHAR name[256], attributes[1024];
  SQLSMALLINT nameLength = 0, attributesLength = 0;
  SQLUSMALLINT direction = SQL_FETCH_FIRST;
  while (SQL_SUCCEEDED(SQLDrivers(env, direction, name, sizeof name, &nameLength, attributes, sizeof attributes,
                                  &attributesLength))) {
    // Left at SQL_FETCH_FIRST, the loop would read the first driver again and again.
    direction = SQL_FETCH_NEXT;
    if (QString::fromUtf8(reinterpret_cast<char*>(name)).compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0)
      found = true;
  }
  SQLFreeHandle(SQL_HANDLE_ENV, env);
  return found;
}

}  // namespace dbtest
