#include "platform/db/odbc/OdbcBatch.h"

#include <QList>
#include <QSet>

namespace db::odbc {

namespace {

struct Token {
  enum Kind { Word, Number, String, Name, Symbol } kind = Symbol;
  QString text;  // words upper-cased; names without their quotes
  qsizetype begin = 0;
  qsizetype end = 0;
  bool lineBreakBefore = false;
};

bool isWordStart(QChar c) { return c.isLetter() || c == QLatin1Char('_') || c == QLatin1Char('@') || c == QLatin1Char('#'); }
bool isWordChar(QChar c) { return isWordStart(c) || c.isDigit() || c == QLatin1Char('$'); }

QList<Token> tokenize(const QString& s) {
  QList<Token> out;
  const qsizetype n = s.size();
  qsizetype i = 0;
  bool lineBreak = false;
  while (i < n) {
    const QChar c = s[i];
    if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) { lineBreak = true; ++i; continue; }
    if (c.isSpace()) { ++i; continue; }
    if (c == QLatin1Char('-') && i + 1 < n && s[i + 1] == QLatin1Char('-')) {
      while (i < n && s[i] != QLatin1Char('\n')) ++i;
      continue;
    }
    if (c == QLatin1Char('/') && i + 1 < n && s[i + 1] == QLatin1Char('*')) {
      const qsizetype close = s.indexOf(QLatin1String("*/"), i + 2);
      const qsizetype stop = close < 0 ? n : close + 2;
      if (s.mid(i, stop - i).contains(QLatin1Char('\n'))) lineBreak = true;
      i = stop;
      continue;
    }
    Token t;
    t.begin = i;
    t.lineBreakBefore = lineBreak;
    lineBreak = false;
    if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('[') || c == QLatin1Char('`')) {
      const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
      t.kind = c == QLatin1Char('\'') ? Token::String : Token::Name;
      ++i;
      QString value;
      while (i < n) {
        if (s[i] == close) {
          if (i + 1 < n && s[i + 1] == close) { value += close; i += 2; continue; }
          ++i;
          break;
        }
        value += s[i++];
      }
      t.text = value;
    } else if (isWordStart(c)) {
      while (i < n && isWordChar(s[i])) ++i;
      t.kind = Token::Word;
      t.text = s.mid(t.begin, i - t.begin).toUpper();
    } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < n && s[i + 1].isDigit())) {
      while (i < n && (s[i].isLetterOrNumber() || s[i] == QLatin1Char('.'))) ++i;
      t.kind = Token::Number;
      t.text = s.mid(t.begin, i - t.begin);
    } else {
      t.kind = Token::Symbol;
      t.text = c;
      ++i;
    }
    t.end = i;
    out.append(t);
  }
  return out;
}

bool isWord(const Token& t, const char* w) { return t.kind == Token::Word && t.text == QLatin1String(w); }

const QSet<QString>& statementStarters() {
  static const QSet<QString> s = {
      QStringLiteral("SELECT"), QStringLiteral("INSERT"), QStringLiteral("UPDATE"), QStringLiteral("DELETE"),
      QStringLiteral("CREATE"), QStringLiteral("DROP"), QStringLiteral("ALTER"), QStringLiteral("BEGIN"),
      QStringLiteral("COMMIT"), QStringLiteral("ROLLBACK"), QStringLiteral("SAVEPOINT"), QStringLiteral("RELEASE"),
      QStringLiteral("PRAGMA"), QStringLiteral("VACUUM"), QStringLiteral("ANALYZE"), QStringLiteral("ATTACH"),
      QStringLiteral("DETACH"), QStringLiteral("REINDEX"), QStringLiteral("TRUNCATE"), QStringLiteral("DECLARE"),
      QStringLiteral("EXEC"), QStringLiteral("EXECUTE"), QStringLiteral("PRINT"), QStringLiteral("USE"),
      QStringLiteral("GRANT"), QStringLiteral("REVOKE"), QStringLiteral("MERGE"),
  };
  return s;
}

// Words after which the statement goes on.
const QSet<QString>& continuationWords() {
  static const QSet<QString> s = {
      QStringLiteral("AS"), QStringLiteral("UNION"), QStringLiteral("ALL"), QStringLiteral("EXCEPT"),
      QStringLiteral("INTERSECT"), QStringLiteral("THEN"), QStringLiteral("ELSE"), QStringLiteral("WHEN"),
      QStringLiteral("CASE"), QStringLiteral("AND"), QStringLiteral("OR"), QStringLiteral("NOT"),
      QStringLiteral("IN"), QStringLiteral("EXISTS"), QStringLiteral("ON"), QStringLiteral("WHERE"),
      QStringLiteral("FROM"), QStringLiteral("JOIN"), QStringLiteral("BY"), QStringLiteral("SET"),
      QStringLiteral("INTO"), QStringLiteral("VALUES"), QStringLiteral("SELECT"), QStringLiteral("DISTINCT"),
      QStringLiteral("BEFORE"), QStringLiteral("AFTER"), QStringLiteral("INSTEAD"), QStringLiteral("OF"),
      QStringLiteral("FOR"), QStringLiteral("IS"), QStringLiteral("LIKE"), QStringLiteral("BETWEEN"),
  };
  return s;
}

}  // namespace

QStringList splitStatements(const QString& batch) {
  const QList<Token> tokens = tokenize(batch);
  QStringList out;
  qsizetype start = -1;  // index of the statement's first token
  int depth = 0;
  bool trigger = false, triggerClosed = false;
  int bodyDepth = 0, caseDepth = 0;
  bool insertWaiting = false, withWaiting = false;
  const Token* last = nullptr;

  auto finish = [&](qsizetype endIndex) {  // tokens [start, endIndex)
    if (start >= 0 && endIndex > start) {
      const QString text = batch.mid(tokens[start].begin, tokens[endIndex - 1].end - tokens[start].begin).trimmed();
      if (!text.isEmpty()) out << text;
    }
    start = -1;
    depth = 0;
    trigger = triggerClosed = false;
    bodyDepth = caseDepth = 0;
    insertWaiting = withWaiting = false;
    last = nullptr;
  };

  for (qsizetype i = 0; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    const bool inBody = trigger && !triggerClosed && bodyDepth > 0;
    if (t.kind == Token::Symbol && t.text == QLatin1String(";") && depth == 0 && !inBody) {
      finish(i);
      continue;
    }
    if (start >= 0 && t.lineBreakBefore && depth == 0 && !inBody && t.kind == Token::Word &&
        statementStarters().contains(t.text)) {
      bool goesOn = trigger && !triggerClosed;
      if (last) {
        if (last->kind == Token::Symbol && last->text != QLatin1String(")")) goesOn = true;
        if (last->kind == Token::Word && continuationWords().contains(last->text)) goesOn = true;
      }
      if (insertWaiting && t.text == QLatin1String("SELECT")) goesOn = true;
      if (withWaiting && (t.text == QLatin1String("SELECT") || t.text == QLatin1String("INSERT") ||
                          t.text == QLatin1String("UPDATE") || t.text == QLatin1String("DELETE")))
        goesOn = true;
      if (!goesOn) finish(i);
    }

    if (start < 0) {
      start = i;
      insertWaiting = isWord(t, "INSERT") || isWord(t, "REPLACE");
      withWaiting = isWord(t, "WITH");
      if (isWord(t, "CREATE")) {
        for (qsizetype k = i + 1; k < tokens.size() && k <= i + 3; ++k) {
          if (isWord(tokens[k], "TRIGGER")) { trigger = true; break; }
        }
      }
    } else {
      if (insertWaiting && (isWord(t, "VALUES") || isWord(t, "SELECT") || isWord(t, "DEFAULT"))) insertWaiting = false;
      if (withWaiting && depth == 0 &&
          (isWord(t, "SELECT") || isWord(t, "INSERT") || isWord(t, "UPDATE") || isWord(t, "DELETE")))
        withWaiting = false;
    }
    if (t.kind == Token::Symbol) {
      if (t.text == QLatin1String("(")) ++depth;
      else if (t.text == QLatin1String(")") && depth > 0) --depth;
    }
    if (trigger && !triggerClosed && t.kind == Token::Word) {
      if (t.text == QLatin1String("BEGIN")) ++bodyDepth;
      else if (bodyDepth > 0 && t.text == QLatin1String("CASE")) ++caseDepth;
      else if (bodyDepth > 0 && t.text == QLatin1String("END")) {
        if (caseDepth > 0) --caseDepth;
        else if (--bodyDepth == 0) triggerClosed = true;
      }
    }
    last = &t;
  }
  finish(tokens.size());
  return out;
}

TransactionStatement transactionStatementOf(const QString& statement) {
  QList<Token> t = tokenize(statement);
  while (!t.isEmpty() && t.last().kind == Token::Symbol && t.last().text == QLatin1String(";")) t.removeLast();
  if (t.isEmpty() || t[0].kind != Token::Word) return TransactionStatement::None;
  if (t.size() > 1 && t[1].kind != Token::Word && t[1].kind != Token::Name) return TransactionStatement::None;
  const QString first = t[0].text;
  const QString second = t.size() > 1 && t[1].kind == Token::Word ? t[1].text : QString();
  const bool tranWord = second.isEmpty() || second == QLatin1String("TRAN") || second == QLatin1String("TRANSACTION") ||
                        second == QLatin1String("WORK");
  if (first == QLatin1String("BEGIN")) {
    const bool starts = tranWord || second == QLatin1String("DEFERRED") || second == QLatin1String("IMMEDIATE") ||
                        second == QLatin1String("EXCLUSIVE") || second == QLatin1String("DISTRIBUTED");
    return starts && (t.size() == 1 || t[1].kind == Token::Word) ? TransactionStatement::Begin
                                                                 : TransactionStatement::None;
  }
  if (first == QLatin1String("COMMIT") || (first == QLatin1String("END") && tranWord && (t.size() == 1 || !second.isEmpty())))
    return TransactionStatement::Commit;
  if (first == QLatin1String("ROLLBACK")) {
    for (const Token& k : t)
      if (isWord(k, "TO")) return TransactionStatement::None;  // back to a savepoint
    return TransactionStatement::Rollback;
  }
  return TransactionStatement::None;
}

QString singleTableOf(const QString& statement) {
  QList<Token> t = tokenize(statement);
  while (!t.isEmpty() && t.last().kind == Token::Symbol && t.last().text == QLatin1String(";")) t.removeLast();
  if (t.isEmpty() || !isWord(t[0], "SELECT")) return {};
  qsizetype from = -1;
  int depth = 0;
  for (qsizetype i = 0; i < t.size(); ++i) {
    const Token& k = t[i];
    if (k.kind == Token::Symbol) {
      if (k.text == QLatin1String("(")) ++depth;
      else if (k.text == QLatin1String(")")) --depth;
      else if (k.text == QLatin1String(";") && depth == 0) return {};  // more than one statement
      continue;
    }
    if (depth != 0 || k.kind != Token::Word) continue;
    if (k.text == QLatin1String("UNION") || k.text == QLatin1String("EXCEPT") ||
        k.text == QLatin1String("INTERSECT") || k.text == QLatin1String("INTO"))
      return {};
    if (k.text == QLatin1String("FROM") && from < 0) from = i;
  }
  if (from < 0) return {};
  qsizetype i = from + 1;
  auto isNamePart = [&](qsizetype k) { return k < t.size() && (t[k].kind == Token::Word || t[k].kind == Token::Name); };
  if (!isNamePart(i)) return {};
  QString table = t[i].kind == Token::Word ? statement.mid(t[i].begin, t[i].end - t[i].begin) : t[i].text;
  ++i;
  while (i + 1 < t.size() && t[i].kind == Token::Symbol && t[i].text == QLatin1String(".") && isNamePart(i + 1)) {
    table = t[i + 1].kind == Token::Word ? statement.mid(t[i + 1].begin, t[i + 1].end - t[i + 1].begin) : t[i + 1].text;
    i += 2;
  }
  static const QSet<QString> clauseWords = {QStringLiteral("WHERE"), QStringLiteral("ORDER"), QStringLiteral("GROUP"),
                                            QStringLiteral("HAVING"), QStringLiteral("OPTION"), QStringLiteral("FOR"),
                                            QStringLiteral("LIMIT"), QStringLiteral("WITH")};
  // an alias, with or without AS
  if (i < t.size() && isWord(t[i], "AS")) ++i;
  if (i < t.size() && (t[i].kind == Token::Name || (t[i].kind == Token::Word && !clauseWords.contains(t[i].text) &&
                                                     !isWord(t[i], "JOIN") && !isWord(t[i], "INNER") &&
                                                     !isWord(t[i], "LEFT") && !isWord(t[i], "RIGHT") &&
                                                     !isWord(t[i], "FULL") && !isWord(t[i], "CROSS") &&
                                                     !isWord(t[i], "OUTER"))))
    ++i;
  // a table hint: WITH (NOLOCK)
  if (i + 1 < t.size() && isWord(t[i], "WITH") && t[i + 1].kind == Token::Symbol && t[i + 1].text == QLatin1String("(")) {
    int d = 0;
    for (; i < t.size(); ++i) {
      if (t[i].kind == Token::Symbol && t[i].text == QLatin1String("(")) ++d;
      else if (t[i].kind == Token::Symbol && t[i].text == QLatin1String(")") && --d == 0) { ++i; break; }
    }
  }
  if (i >= t.size()) return table;
  if (t[i].kind == Token::Word && clauseWords.contains(t[i].text) && !isWord(t[i], "WITH")) return table;
  return {};
}

}  // namespace db::odbc
