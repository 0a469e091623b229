#include "platform/db/odbc/OdbcBatch.h"

namespace db::odbc {

using namespace db::tsql;

namespace {

std::vector<Token> tokensOf(const QString& text) {
  std::vector<Token> t;
  QString ignored;  // what is left open runs to the end: the driver reports it
  tokenize(text, t, ignored);
  return t;
}

QString nameOf(QStringView text, const Token& t) { return db::tsql::nameOf(text.mid(t.pos, t.len)); }

bool isNamePart(const Token& t) {
  return t.type == TokType::Bracket || t.type == TokType::DQuote || (t.type == TokType::Word && !kwReserved(t.kw));
}

}  // namespace

QStringList splitStatements(const QString& batch) {
  const std::vector<Token> t = tokensOf(batch);
  QStringList out;
  for (const StatementRange& r : tsql::splitStatements(t)) out << statementText(batch, t, r).toString();
  return out;
}

TransactionStatement transactionStatementOf(const QString& statement) {
  const std::vector<Token> t = tokensOf(statement);
  return tsql::transactionStatementOf(statement, t, {0, int(t.size())}, true);
}

QString singleTableOf(const QString& statement) {
  std::vector<Token> t = tokensOf(statement);
  while (!t.empty() && t.back().type == TokType::Semicolon) t.pop_back();
  const int n = int(t.size());
  if (n == 0 || t[0].kw != K_SELECT) return {};
  int from = -1;
  int depth = 0;
  for (int i = 0; i < n; ++i) {
    const Token& k = t[size_t(i)];
    if (k.type == TokType::LParen) ++depth;
    else if (k.type == TokType::RParen) --depth;
    else if (k.type == TokType::Semicolon && depth == 0) return {};  // more than one statement
    if (depth != 0 || k.type != TokType::Word) continue;
    if (k.kw == K_UNION || k.kw == K_EXCEPT || k.kw == K_INTERSECT || k.kw == K_INTO) return {};
    if (k.kw == K_FROM && from < 0) from = i;
  }
  if (from < 0) return {};
  int i = from + 1;
  if (i >= n || !isNamePart(t[size_t(i)])) return {};
  QString table = nameOf(statement, t[size_t(i)]);
  ++i;
  while (i + 1 < n && t[size_t(i)].type == TokType::Dot && isNamePart(t[size_t(i + 1)])) {
    table = nameOf(statement, t[size_t(i + 1)]);
    i += 2;
  }
  // an alias, with or without AS
  if (i < n && t[size_t(i)].kw == K_AS) ++i;
  if (i < n && isNamePart(t[size_t(i)]) && t[size_t(i)].kw != K_LIMIT) ++i;
  // a table hint: WITH (NOLOCK)
  if (i + 1 < n && t[size_t(i)].kw == K_WITH && t[size_t(i + 1)].type == TokType::LParen) {
    int d = 0;
    for (; i < n; ++i) {
      if (t[size_t(i)].type == TokType::LParen) ++d;
      else if (t[size_t(i)].type == TokType::RParen && --d == 0) {
        ++i;
        break;
      }
    }
  }
  if (i >= n) return table;
  switch (t[size_t(i)].kw) {
    case K_WHERE: case K_ORDER: case K_GROUP: case K_HAVING: case K_OPTION: case K_FOR: case K_LIMIT:
      return table;
    default:
      return {};
  }
}

}  // namespace db::odbc
