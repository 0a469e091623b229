#pragma once
// Reading batch texts without converting them: splitting a batch into statements for drivers
// that take one statement per call (the SQLite driver), telling transaction statements apart,
// and finding the one table a plain SELECT reads.

#include <QString>
#include <QStringList>

namespace db::odbc {

// Statements separated by ";" or by a line break before a word that starts a statement.
// Never splits inside quoted texts, bracketed names, comments, parentheses or a trigger body;
// a line break does not split where the text so far asks for more ("AS", "UNION", an INSERT
// waiting for its SELECT ...).
QStringList splitStatements(const QString& batch);

enum class TransactionStatement { None, Begin, Commit, Rollback };
TransactionStatement transactionStatementOf(const QString& statement);

// The table of "SELECT ... FROM <table> [alias] [WHERE ...]" when the statement reads exactly
// one table (no join, no list, no union, no subquery in FROM); empty otherwise. Brackets,
// quotes and the owner ("dbo.") are taken off.
QString singleTableOf(const QString& statement);

}  // namespace db::odbc
