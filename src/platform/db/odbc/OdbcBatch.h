#pragma once
// Reading batch texts without converting them, through the one scanner (TSqlTokenizer.h):
// splitting a batch into statements for drivers that take one statement per call (the SQLite
// driver), telling transaction statements apart, and finding the one table a plain SELECT reads.

#include "platform/db/TSqlTokenizer.h"

#include <QString>
#include <QStringList>

namespace db::odbc {

// The batch's statements, as the scanner splits them (never inside quoted texts, bracketed
// names, comments, parentheses or a trigger body). An unterminated quoted text or comment is
// left to the driver, which reports it.
QStringList splitStatements(const QString& batch);

// What a statement does to the transaction, read as the drivers read it: a lone "BEGIN" and
// "END [TRANSACTION]" are SQLite's words for starting and committing one.
using TransactionStatement = tsql::TransactionStatement;
TransactionStatement transactionStatementOf(const QString& statement);

// The table of "SELECT ... FROM <table> [alias] [WHERE ...]" when the statement reads exactly
// one table (no join, no list, no union, no subquery in FROM); empty otherwise. Brackets,
// quotes and the owner ("dbo.") are taken off.
QString singleTableOf(const QString& statement);

}  // namespace db::odbc
