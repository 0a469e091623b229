#include "platform/db/DbFixture.h"

#include "platform/db/SchemaLoader.h"
#include "platform/db/Trace.h"
#include "platform/db/sqlite/SqliteEngine.h"
#include "platform/db/sqlite/SqliteFunctions.h"
#include "platform/db/sqlite/TSqlDialect.h"
#include "platform/runtime/Conversions.h"

#include <QAbstractEventDispatcher>
#include <QStringList>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <time.h>

#include <optional>
#include <vector>

namespace sqliteengine_test {
using namespace dbtest;

// INSERT values are bound instead of parsed; the statement shape decides whether that is safe.
TEST(SqliteEngineInsertValues, WhichStatementsAreBoundAndHow) {
  struct Case {
    const char* sql;
    const char* normalized;  // nullptr: left as written
    QList<rt::Value> values;
  };
  const Case cases[] = {
      {"INSERT INTO \"T 1\" ([A'B], C, D) VALUES ('x''y', -3, 2.50)",
       "INSERT INTO \"T 1\" ([A'B], C, D) VALUES (?, -?, ?)", {rt::Value("x'y"), rt::Value(int64_t(3)), rt::Value(2.5)}},
      {"insert into T values ('', 1e3, .5, NULL, 'a' || 'b')", "insert into T values (?, ?, ?, NULL, ? || ?)",
       {rt::Value(""), rt::Value(1000.0), rt::Value(0.5), rt::Value("a"), rt::Value("b")}},
      {"INSERT INTO T (A) VALUES (1), (2)", "INSERT INTO T (A) VALUES (?), (?)",
       {rt::Value(int64_t(1)), rt::Value(int64_t(2))}},
      {"INSERT INTO T2 (C1) VALUES (__num('7'))", "INSERT INTO T2 (C1) VALUES (__num(?))", {rt::Value("7")}},
      // Left alone: no VALUES list, a sub-select, literals read another way, comments.
      {"INSERT INTO T SELECT 1, 'a' FROM U ORDER BY 1", nullptr, {}},
      {"INSERT INTO T (A) VALUES ((SELECT MAX(A) FROM T ORDER BY 1))", nullptr, {}},
      {"INSERT INTO T (A) VALUES (X'41')", nullptr, {}},
      {"INSERT INTO T (A) VALUES (0x10)", nullptr, {}},
      {"INSERT INTO T (A) VALUES (9223372036854775808)", nullptr, {}},
      {"INSERT INTO T (A) VALUES (1) -- nota", nullptr, {}},
      {"INSERT INTO T DEFAULT VALUES", nullptr, {}},
      {"UPDATE T SET A = 1", nullptr, {}},
      {"INSERT INTO T (A) VALUES ('sin cerrar)", nullptr, {}},
  };
  for (const Case& c : cases) {
    QString normalized;
    QList<rt::Value> values;
    const bool bound = db::sqlite::insertLiterals(QString::fromUtf8(c.sql), normalized, values);
    EXPECT_EQ(bound, c.normalized != nullptr) << c.sql;
    if (!bound || !c.normalized) continue;
    EXPECT_EQ(normalized, QString::fromUtf8(c.normalized)) << c.sql;
    EXPECT_EQ(values, c.values) << c.sql;
  }
}

// The literals a SELECT compares with are bound, so that one lookup made with many codes is
// prepared once; anything whose meaning a marker would change stays written.
TEST(SqliteEngineSelectValues, WhichLiteralsAreBound) {
  struct Case {
    const char* sql;
    const char* normalized;  // nullptr: left as written
    QList<rt::Value> values;
  };
  const Case cases[] = {
      {"SELECT A FROM T WHERE B = 'x''y' AND C >= 2.50 AND D<>-3", "SELECT A FROM T WHERE B = ? AND C >= ? AND D<>-3",
       {rt::Value("x'y"), rt::Value(2.5)}},
      {"SELECT A FROM T WHERE B='' OR C != 7 OR D < 1e3 OR E > .5 OR F <= 'z'",
       "SELECT A FROM T WHERE B=? OR C != ? OR D < ? OR E > ? OR F <= ?",
       {rt::Value(""), rt::Value(int64_t(7)), rt::Value(1000.0), rt::Value(0.5), rt::Value("z")}},
      {"SELECT A FROM T INNER JOIN U ON U.K = T.K AND U.L = 'a' COLLATE SRVCI WHERE (SELECT 1 FROM V WHERE V.M = 4) = 1",
       "SELECT A FROM T INNER JOIN U ON U.K = T.K AND U.L = ? COLLATE SRVCI WHERE (SELECT 1 FROM V WHERE V.M = ?) = ?",
       {rt::Value("a"), rt::Value(int64_t(4)), rt::Value(int64_t(1))}},
      {"SELECT A FROM T WHERE LTRIM(B) LIKE '12|%' ESCAPE '\\' AND C NOT LIKE 'x'",
       "SELECT A FROM T WHERE LTRIM(B) LIKE ? ESCAPE ? AND C NOT LIKE ?",
       {rt::Value("12|%"), rt::Value("\\"), rt::Value("x")}},
      // Left alone: positions, limits, IN lists and the select list; literals read another way;
      // comments, markers of its own, several statements, other statements.
      {"SELECT 'a', 1 FROM T WHERE B IN ('x', 'y') ORDER BY 1 LIMIT 5", nullptr, {}},
      {"SELECT A FROM T WHERE B = X'41'", nullptr, {}},
      {"SELECT A FROM T WHERE B = 9223372036854775808", nullptr, {}},
      {"SELECT A FROM T WHERE B = 'x' -- nota", nullptr, {}},
      {"SELECT A FROM T WHERE B = ? AND C = 'x'", nullptr, {}},
      {"SELECT A FROM T WHERE B = @b AND C = 'x'", nullptr, {}},
      {"SELECT A FROM T WHERE B = 'x'; SELECT 2", nullptr, {}},
      {"SELECT A FROM T WHERE B = 'sin cerrar", nullptr, {}},
      {"UPDATE T SET A = 1 WHERE B = 'x'", nullptr, {}},
      {"WITH W AS (SELECT 1 AS A) SELECT A FROM W WHERE A = 1", nullptr, {}},
  };
  for (const Case& c : cases) {
    QString normalized;
    QList<rt::Value> values;
    const bool bound = db::sqlite::comparedLiterals(QString::fromUtf8(c.sql), normalized, values);
    EXPECT_EQ(bound, c.normalized != nullptr) << c.sql;
    if (!bound || !c.normalized) continue;
    EXPECT_EQ(normalized, QString::fromUtf8(c.normalized)) << c.sql;
    EXPECT_EQ(values, c.values) << c.sql;
  }
  // A list of many texts is one value, a JSON array of its texts as they are written.
  QStringList textos{QStringLiteral("'O''B'"), QStringLiteral("'a\"b\\c'"), QStringLiteral("'\t'")};
  for (int i = 0; i < 22; ++i) textos << QStringLiteral("'k%1'").arg(i);
  QString normalized;
  QList<rt::Value> values;
  ASSERT_TRUE(db::sqlite::comparedLiterals(
      QStringLiteral("SELECT A FROM T WHERE B IN (%1) AND C = 'x'").arg(textos.join(QStringLiteral(", "))), normalized, values));
  EXPECT_EQ(normalized, QStringLiteral("SELECT A FROM T WHERE B IN (SELECT value FROM json_each(?)) AND C = ?"));
  QString json = QStringLiteral("[\"O'B\",\"a\\\"b\\\\c\",\"\\u0009\"");
  for (int i = 0; i < 22; ++i) json += QStringLiteral(",\"k%1\"").arg(i);
  EXPECT_EQ(values, (QList<rt::Value>{rt::Value(json + QLatin1Char(']')), rt::Value("x")}));
  // One text fewer is written out as before.
  textos.removeLast();
  EXPECT_FALSE(db::sqlite::comparedLiterals(QStringLiteral("SELECT A FROM T WHERE B IN (%1)").arg(textos.join(QStringLiteral(", "))),
                                            normalized, values));
}

// Bound, a compared literal finds the rows the written one found: texts against numbers and
// numbers against texts by the column's affinity, the columns' own collation (case and trailing
// blanks), and one prepared statement serves every code.
TEST(SqliteEngineSelectValues, FindTheRowsTheWrittenLiteralFound) {
  Db fixture;
  db::Connection& c = fixture.connection();
  ASSERT_TRUE(c.tryExecuteBound(QStringLiteral("CREATE TABLE T_CMP (N int, V varchar(10) COLLATE SRVCI, R real)"), {}));
  ASSERT_TRUE(c.tryExecute(QStringLiteral("INSERT INTO T_CMP (N, V, R) VALUES (1, 'abc', 1.5)")));
  ASSERT_TRUE(c.tryExecute(QStringLiteral("INSERT INTO T_CMP (N, V, R) VALUES (2, '12', 2)")));
  const struct {
    const char* where;
    const char* found;
  } cases[] = {
      {"V = 'ABC  '", "1"}, {"V = 'abd'", ""}, {"N = '2'", "2"}, {"R = 2", "2"},
      {"R > 1.5", "2"},     {"R >= 1.5", "1,2"}, {"V <> 'ABC'", "2"}, {"N = 2.0", "2"}, {"'a' = 'A'", "1,2"},
      {"V LIKE 'AB%'", "1"}, {"V NOT LIKE 'ab_'", "2"}, {"V LIKE '1|2' ESCAPE '|'", "2"}, {"N LIKE '1%'", "1"},
  };
  for (const auto& k : cases) {
    auto rs = c.Execute(QStringLiteral("SELECT N FROM T_CMP WHERE %1 ORDER BY N").arg(QString::fromUtf8(k.where)));
    QStringList found;
    for (; !rs->EOF(); rs->MoveNext()) found << QString::number(rs->value(0).intValue());
    EXPECT_EQ(found.join(u','), QString::fromUtf8(k.found)) << k.where;
  }
  auto* engine = dynamic_cast<db::sqlite::SqliteEngine*>(c.engine());
  ASSERT_NE(engine, nullptr);
  const int before = engine->cachedStatements();
  for (int i = 0; i < 50; ++i) c.Execute(QStringLiteral("SELECT N FROM T_CMP WHERE V = '%1'").arg(i));
  EXPECT_EQ(engine->cachedStatements(), before + 1);

  // Lists of many texts, bound as one value, find what the written list found (trailing blanks,
  // case, quotes inside a text, NOT IN, texts against a number column), and lists of any length
  // share one prepared statement.
  ASSERT_TRUE(c.tryExecute(QStringLiteral("INSERT INTO T_CMP (N, V, R) VALUES (3, 'a\"b\\c', 3)")));
  ASSERT_TRUE(c.tryExecute(QStringLiteral("INSERT INTO T_CMP (N, V, R) VALUES (4, 'O''B', 4)")));
  const auto lista = [](const char* primero, int relleno, const char* patron = "'r%1'") {
    QStringList l{QString::fromUtf8(primero)};
    for (int i = 0; i < relleno; ++i) l << QString::fromLatin1(patron).arg(i + 100);
    return l.join(QStringLiteral(", "));
  };
  const struct {
    QString where;
    const char* found;
  } listas[] = {
      {QStringLiteral("V IN (%1)").arg(lista("'ABC  '", 30)), "1"},
      {QStringLiteral("V NOT IN (%1)").arg(lista("'abc'", 24)), "2,3,4"},
      {QStringLiteral("V IN (%1) OR V = '12'").arg(lista("'o''b'", 26)), "2,4"},
      {QStringLiteral("V IN (%1)").arg(lista("'a\"b\\c'", 40)), "3"},
      {QStringLiteral("N IN (%1)").arg(lista("'2'", 25, "'%1'")), "2"},
  };
  for (const auto& k : listas) {
    auto rs = c.Execute(QStringLiteral("SELECT N FROM T_CMP WHERE %1 ORDER BY N").arg(k.where));
    QStringList found;
    for (; !rs->EOF(); rs->MoveNext()) found << QString::number(rs->value(0).intValue());
    EXPECT_EQ(found.join(u','), QString::fromUtf8(k.found)) << k.where.left(60).toStdString();
  }
  const int antes = engine->cachedStatements();
  for (int n : {25, 31, 90, 400})
    c.Execute(QStringLiteral("SELECT N, R FROM T_CMP WHERE V IN (%1) ORDER BY N").arg(lista("'abc'", n)));
  EXPECT_EQ(engine->cachedStatements(), antes + 1);
}

// Bound or written in the text, a value is stored with the same storage class and content.
TEST(SqliteEngineInsertValues, StoredAsTheLiteralWouldBe) {
  Db fixture;
  db::Connection& c = fixture.connection();
  ASSERT_TRUE(c.tryExecuteBound(QStringLiteral("CREATE TABLE T_ANY (N int, V)"), {}));
  const char* literals[] = {"'texto'", "'it''s'", "''", "12", "-12", "12.5", "1e3", "0.1",
                            "9223372036854775807", "NULL", "'12'", "'2024-01-02 03:04:05'"};
  int n = 0;
  for (const char* lit : literals) {
    ++n;
    const QString literal = QString::fromUtf8(lit);
    ASSERT_TRUE(c.tryExecute(QStringLiteral("INSERT INTO T_ANY (N, V) VALUES (%1, %2)").arg(n).arg(literal)))
        << lit << ": " << c.errors().summary().toStdString();
    EXPECT_EQ(rawText(c, QStringLiteral("SELECT typeof(V) || ':' || quote(V) FROM T_ANY WHERE N = %1").arg(n)),
              rawText(c, QStringLiteral("SELECT typeof(%1) || ':' || quote(%1)").arg(literal)))
        << lit;
  }
}

// Texts are read plain ASCII eight bytes at a time and UTF-8 otherwise: a letter beyond ASCII in
// the first, a later or the last block, or in the bytes after the last whole block, reads back whole.
TEST(SqliteEngineSelectValues, TextsReadBackWhateverTheirLettersAndLength) {
  Db fixture;
  db::Connection& c = fixture.connection();
  ASSERT_TRUE(c.tryExecute(QStringLiteral("CREATE TABLE T_TXT (N int NOT NULL PRIMARY KEY, V varchar(40) NULL)")));
  QStringList textos;
  for (int largo = 0; largo <= 17; ++largo) textos << QString(largo, QLatin1Char('a'));
  for (int donde : {0, 7, 8, 15, 16, 20})
    textos << QString(donde, QLatin1Char('x')) + QStringLiteral("ñ") + QStringLiteral("resto");
  textos << QStringLiteral("ÑANDÚ") << QStringLiteral("\u00A0") << QStringLiteral("\x7f\x01 fin");
  for (int n = 0; n < textos.size(); ++n)
    ASSERT_TRUE(c.tryExecute(QStringLiteral("INSERT INTO T_TXT (N, V) VALUES (%1, N'%2')").arg(n).arg(textos[n])));
  auto rs = c.Execute(QStringLiteral("SELECT V FROM T_TXT ORDER BY N"));
  for (int n = 0; n < textos.size(); ++n, rs->MoveNext()) {
    ASSERT_FALSE(rs->EOF());
    EXPECT_EQ(rt::toText(rs->value(0)), textos[n]) << n;
  }
}

TEST(SqliteEngineStatements, ManyDistinctTextsKeepGivingTheirOwnRows) {
  Db fixture;
  db::Connection& c = fixture.connection();
  // More distinct texts than the prepared-statement cache keeps, twice over.
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 450; ++i) {
      auto rs = c.Execute(QStringLiteral("SELECT %1 AS V, MENSAJE FROM T_LOG WHERE CANT = %2").arg(i).arg(i % 3 + 1));
      ASSERT_EQ(rs->RecordCount(), 1);
      ASSERT_EQ(rs->value(0).intValue(), i);
    }
  }
  auto* engine = dynamic_cast<db::sqlite::SqliteEngine*>(c.engine());
  ASSERT_NE(engine, nullptr);
  EXPECT_LE(engine->cachedStatements(), 200);
}

// Local date-times read back are the same instants and wall times the plain constructor gives,
// also on the days summer time starts and ends.
TEST(SqliteEngineStatements, DatesAcrossSummerTimeChanges) {
  const QByteArray saved = qgetenv("TZ");
  qputenv("TZ", "America/New_York");
  tzset();
  {
    Db fixture;
    db::Connection& c = fixture.connection();
    const char* stored[] = {"2024-03-10 01:59:59", "2024-03-10 03:00:00", "2024-03-10 12:00:00",
                            "2024-11-03 00:30:00", "2024-11-03 01:30:00", "2024-11-03 03:00:00",
                            "2024-07-01 23:59:59.250", "1999-12-31 00:00:00"};
    for (const char* s : stored) {
      ASSERT_TRUE(c.tryExecuteBound(QStringLiteral("UPDATE T_ART SET ALTA = ? WHERE CODIGO = '001'"),
                                    {rt::Value(QString::fromUtf8(s))}));
      auto rs = c.Execute(QStringLiteral("SELECT ALTA FROM T_ART WHERE CODIGO = '001'"));
      const QDateTime expected = QDateTime::fromString(QString::fromUtf8(s), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).isValid()
                                     ? QDateTime::fromString(QString::fromUtf8(s), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))
                                     : QDateTime::fromString(QString::fromUtf8(s), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
      const rt::Value& v = rs->value(0);
      ASSERT_TRUE(v.isDate()) << s;
      EXPECT_EQ(v.dateValue(), expected) << s;
      EXPECT_EQ(v.dateValue().toString(Qt::ISODateWithMs), expected.toString(Qt::ISODateWithMs)) << s;
      EXPECT_EQ(v.dateValue().timeSpec(), Qt::LocalTime) << s;
    }
  }
  if (saved.isEmpty()) qunsetenv("TZ");
  else qputenv("TZ", saved);
  tzset();
}

// A text wider than its declared column fails as on the server (native 8152) and writes
// nothing; trailing blanks do not count, and widths count characters, not bytes.
TEST(SqliteEngineWidths, DeclaredWidthsAreEnforced) {
  Db fixture;
  db::Connection& c = fixture.connection();
  ASSERT_TRUE(c.tryExecute(QStringLiteral(
      "CREATE TABLE T_W (ID int NOT NULL PRIMARY KEY, C varchar(5) NULL, N nvarchar(3) NULL, K char(2) NULL, "
      "NK nchar(2) NULL, X text NULL)")))
      << c.errors().summary().toStdString();
  ASSERT_TRUE(c.tryExecute(QStringLiteral(
      "INSERT INTO T_W (ID, C, N, K, NK, X) VALUES (1, 'abcde', 'ñañ', 'ab', 'xy', '%1')")
                               .arg(QString(300, u'z'))))
      << c.errors().summary().toStdString();
  ASSERT_TRUE(c.tryExecute(QStringLiteral("INSERT INTO T_W (ID, C) VALUES (2, 'abc    ')")))
      << c.errors().summary().toStdString();

  const char* tooWide[] = {
      "INSERT INTO T_W (ID, C) VALUES (3, 'abcdef')",
      "INSERT INTO T_W (ID, N) VALUES (3, 'ñaña')",
      "INSERT INTO T_W (ID, K) VALUES (3, 'abc')",
      "INSERT INTO T_W (ID, NK) VALUES (3, 'xyz')",
      "INSERT INTO T_W (ID, C) SELECT 3, 'abcdef'",
      "UPDATE T_W SET C = 'abcdef' WHERE ID = 1",
      "UPDATE T_W SET C = C + 'x' WHERE ID = 1",
  };
  for (const char* sql : tooWide) {
    SCOPED_TRACE(sql);
    EXPECT_FALSE(c.tryExecute(QString::fromUtf8(sql)));
    ASSERT_FALSE(c.errors().isEmpty());
    EXPECT_EQ(c.errors().first().nativeError, db::native::kTruncation);
    EXPECT_EQ(c.errors().first().number, db::err::kDataTruncated);
    EXPECT_EQ(c.errors().first().description, QStringLiteral("Los datos de cadena o binarios se truncarían."));
  }
  EXPECT_EQ(count(c, QStringLiteral("T_W")), 2);
  EXPECT_EQ(rawText(c, QStringLiteral("SELECT C FROM T_W WHERE ID = 1")), QStringLiteral("abcde"));
}

// The width check asks the plain length first; it refuses exactly what the trimmed-only form
// (the one older files carry) refuses, on the values at the edge of the width.
TEST(SqliteEngineWidths, PlainLengthFirstRefusesWhatTheTrimmedFormRefuses) {
  Db fixture;
  db::Connection& c = fixture.connection();
  ASSERT_TRUE(c.tryExecute(QStringLiteral("CREATE TABLE T_NEW (ID int NOT NULL PRIMARY KEY, C varchar(3) NULL)")))
      << c.errors().summary().toStdString();
  ASSERT_TRUE(c.tryExecuteBound(
      QStringLiteral("CREATE TABLE T_OLD (ID int NOT NULL PRIMARY KEY, C varchar(3) COLLATE SRVCI "
                     "CONSTRAINT [CK_LEN_C] CHECK (length(rtrim(C, ' ')) <= 3))"),
      {}));
  struct Case {
    const char* literal;
    bool fits;
  };
  const Case cases[] = {
      {"'abc'", true},   {"'abcd'", false}, {"'abc   '", true}, {"'abcd '", false}, {"' abc'", false},
      {"'ñañ'", true},   {"'ñaña'", false}, {"''", true},       {"NULL", true},     {"123", true},
      {"1234", false},   {"1.5", true},     {"-1.5", false},
  };
  int id = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.literal);
    ++id;
    for (const char* table : {"T_NEW", "T_OLD"}) {
      const bool stored = c.tryExecute(QStringLiteral("INSERT INTO %1 (ID, C) VALUES (%2, %3)")
                                           .arg(QLatin1String(table))
                                           .arg(id)
                                           .arg(QString::fromUtf8(k.literal)));
      EXPECT_EQ(stored, k.fits) << table;
      if (!stored) {
        ASSERT_FALSE(c.errors().isEmpty());
        EXPECT_EQ(c.errors().first().nativeError, db::native::kTruncation) << table;
      }
    }
  }
  EXPECT_EQ(count(c, QStringLiteral("T_NEW")), count(c, QStringLiteral("T_OLD")));
}

// A clause the server refuses where it stands is the server's syntax error, never a rewrite.
TEST(SqliteEngineConversion, ClausesOutOfOrderAreTheServersSyntaxError) {
  Db fixture;
  db::Connection& c = fixture.connection();
  EXPECT_FALSE(c.tryExecute(QStringLiteral("SELECT MENSAJE FROM T_LOG ORDER BY CANT + CANT WHERE CANT = 1")));
  ASSERT_FALSE(c.errors().isEmpty());
  EXPECT_EQ(c.errors().first().number, db::err::kSyntax);
  EXPECT_EQ(c.errors().first().nativeError, 156);
  EXPECT_TRUE(c.errors().first().description.contains(QStringLiteral("'WHERE'")));
}

// The latest date of each point of sale of a type, read through the index that steps from
// group to group: the rows must be the grouping's own for every kind of data (groups whose
// amounts are all refused, a latest line refused, dates missing, names differing in case only,
// many groups), and the text must really take that road.
TEST(SqliteEngineConversion, LatestOfEachGroupThroughTheIndexGivesTheGroupingsRows) {
  struct Fila {
    const char* tc;
    const char* sucursal;
    const char* fecha;  // nullptr: NULL
    int importe;
  };
  struct Caso {
    const char* nombre;
    std::vector<Fila> filas;
    int grupos;  // of the type, once grouped
  };
  // 600 lines of two types over 40 points of sale, "a" and "A" among them, some undated.
  std::vector<QByteArray> textos;  // the lines below point into these
  textos.reserve(1200);
  std::vector<Fila> muchas;
  for (int i = 0; i < 600; ++i) {
    textos.push_back(QByteArray::number(i % 40 + 1000).right(4));
    const char* sucursal = i % 7 == 0 ? "a" : i % 7 == 1 ? "A" : textos.back().constData();
    textos.push_back(QStringLiteral("2024-%1-%2 00:00:00")
                         .arg(i * 7 % 12 + 1, 2, 10, QLatin1Char('0'))
                         .arg(i * 13 % 28 + 1, 2, 10, QLatin1Char('0'))
                         .toUtf8());
    muchas.push_back({i % 3 ? "FC" : "NC", sucursal, i % 11 == 0 ? nullptr : textos.back().constData(), i % 5 - 1});
  }
  const std::vector<Caso> casos = {
      {"empty", {}, 0},
      {"other types only", {{"NC", "0001", "2024-01-01", 5}, {"ND", "0002", "2024-02-01", 5}}, 0},
      {"a group of refused amounts only",
       {{"FC", "0001", "2024-01-01", 0}, {"FC", "0001", "2024-02-01", -3}, {"FC", "0002", "2024-01-05", 1}}, 1},
      {"latest line refused", {{"FC", "0001", "2024-01-01", 2}, {"FC", "0001", "2024-06-01", -1}}, 1},
      {"dates missing",
       {{"FC", "0001", nullptr, 2}, {"FC", "0002", nullptr, 2}, {"FC", "0002", "2023-12-31", 2}, {"FC", "0003", "2024-01-01", 2}},
       3},
      {"names differing in case", {{"fc", "a1", "2024-03-01", 1}, {"FC", "A1", "2024-04-01", 1}, {"Fc", "b1", "2024-01-01", 1}}, 2},
      {"many groups", muchas, 0},
  };
  const QString consulta = QStringLiteral(
      "SELECT TOP 100 PERCENT TC, SUCURSAL, MAX(FECHA) AS FECHA FROM T_ASI with(nolock) WHERE Importe > 0 "
      "GROUP BY TC, SUCURSAL HAVING TC = N'FC'");
  auto filas = [](db::Recordset& rs) {
    QStringList out;
    for (; !rs.EOF(); rs.MoveNext())
      out << rt::toText(rs.value(0)).toUpper() + u'|' + rt::toText(rs.value(1)).toUpper() + u'|' +
                 (rs.value(2).isNull() ? QStringLiteral("<null>") : rt::toText(rs.value(2)));
    out.sort();
    return out;
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Db fixture;
    db::Connection& c = fixture.connection();
    ASSERT_TRUE(c.tryExecute(QStringLiteral(
        "CREATE TABLE T_ASI (TC varchar(4) NOT NULL, SUCURSAL varchar(4) NOT NULL, FECHA datetime NULL, Importe money NULL)")));
    ASSERT_TRUE(c.tryExecute(QStringLiteral("CREATE INDEX IX_T_ASI ON T_ASI (TC, SUCURSAL, FECHA, Importe)")));
    for (const Fila& f : caso.filas)
      ASSERT_TRUE(c.tryExecuteBound(QStringLiteral("INSERT INTO T_ASI (TC, SUCURSAL, FECHA, Importe) VALUES (?, ?, ?, ?)"),
                                    {rt::Value(QString::fromUtf8(f.tc)), rt::Value(QString::fromUtf8(f.sucursal)),
                                     f.fecha ? rt::Value(QString::fromUtf8(f.fecha)) : rt::Value(),
                                     rt::Value(int64_t(f.importe))}));
    auto* engine = dynamic_cast<db::sqlite::SqliteEngine*>(c.engine());
    ASSERT_NE(engine, nullptr);
    const db::sqlite::Conversion conv = db::sqlite::convertBatch(
        consulta, [&](const QString& t, const QString& col) { return engine->declaredType(t, col); });
    ASSERT_TRUE(conv.ok) << conv.error.toStdString();
    EXPECT_TRUE(conv.statements.first().text.startsWith(QStringLiteral("WITH RECURSIVE"))) << conv.statements.first().text.toStdString();
    auto porIndice = c.Execute(consulta);
    // An ORDER BY takes the query out of that road: the plain grouping.
    auto agrupando = c.Execute(consulta + QStringLiteral(" ORDER BY SUCURSAL"));
    const QStringList esperadas = filas(*agrupando);
    EXPECT_EQ(filas(*porIndice), esperadas);
    if (caso.grupos > 0) {
      EXPECT_EQ(esperadas.size(), caso.grupos);
    }
    // No condition at all, one group column: the same.
    const QString porTipo = QStringLiteral("SELECT TC, TC AS T2, MAX(FECHA) FROM T_ASI GROUP BY TC");
    auto todos = c.Execute(porTipo);
    auto todosAgrupando = c.Execute(porTipo + QStringLiteral(" ORDER BY TC"));
    EXPECT_EQ(filas(*todos), filas(*todosAgrupando));
  }
}

namespace {

// What the batch hook saw, and how many T_LOG rows a reader of its own found at each commit
// point (whether the commit was durable by then).
struct HookLog {
  sqlite3* reader = nullptr;
  QStringList points;
};
HookLog* gHookLog = nullptr;

void recordPoint(db::sqlite::BatchPoint point, int statement, bool inTransaction) {
  using P = db::sqlite::BatchPoint;
  QString seen;
  if (point == P::Statement) {
    seen = QStringLiteral("S%1%2").arg(statement).arg(inTransaction ? QStringLiteral("t") : QString());
  } else {
    sqlite3_stmt* st = nullptr;
    long rows = -1;
    if (sqlite3_prepare_v2(gHookLog->reader, "SELECT COUNT(*) FROM T_LOG", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      rows = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    seen = QStringLiteral("%1:%2").arg(point == P::Commit ? QStringLiteral("commit") : QStringLiteral("done")).arg(rows);
  }
  gHookLog->points << seen;
}

}  // namespace

// The hook a cut-off test stops the process with: before each statement of a batch, while
// SQLite commits the outermost transaction (nothing visible yet) and once it has.
TEST(SqliteEngineBatchHook, SeesEveryStatementAndBothSidesOfTheCommit) {
  struct Case {
    const char* batch;
    const char* points;
  };
  const Case cases[] = {
      // Plain INSERTs between BEGIN and COMMIT (the save's own form, read without conversion).
      {"BEGIN TRANSACTION \r\rINSERT INTO T_LOG (MENSAJE, CANT) VALUES ('a', 4)\rINSERT INTO T_LOG (MENSAJE, CANT) "
       "VALUES ('b', 5)\rCOMMIT TRANSACTION",
       "S0t S1t S2t S3t commit:3 done:5"},
      // Converted statements; an inner COMMIT is no commit of the file.
      {"BEGIN TRAN\nBEGIN TRAN\nUPDATE T_LOG SET CANT = 9 WHERE CANT = 1\nINSERT INTO T_LOG (MENSAJE, CANT) "
       "VALUES ('c', 6)\nCOMMIT TRAN\nCOMMIT TRAN",
       "S0t S1t S2t S3t S4t S5t commit:3 done:4"},
      {"BEGIN TRAN\nDELETE FROM T_LOG\nROLLBACK TRAN", "S0t S1t S2t"},
      // Outside a transaction: no commit of ours to stop at.
      {"SELECT COUNT(*) FROM T_LOG\nUPDATE T_LOG SET CANT = 1 WHERE CANT = 9", "S0 S1"},
  };
  for (const Case& c : cases) {
    dbtest::Db fixture;
    HookLog log;
    ASSERT_EQ(sqlite3_open_v2(fixture.path().toUtf8().constData(), &log.reader, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    gHookLog = &log;
    db::sqlite::setBatchHook(recordPoint);
    const bool ran = fixture->tryExecute(QString::fromUtf8(c.batch));
    db::sqlite::setBatchHook(nullptr);
    gHookLog = nullptr;
    sqlite3_close(log.reader);
    EXPECT_TRUE(ran) << c.batch << ": " << fixture->errors().summary().toStdString();
    EXPECT_EQ(log.points.join(QLatin1Char(' ')).toStdString(), c.points) << c.batch;
  }
}

// A table asked for under another spelling than its first one is remembered under that one too;
// with many tables the remembered list grows while it copies the found entry, and each spelling
// keeps answering with its own table's columns.
TEST(SqliteEngineSchema, EachSpellingOfManyTablesAnswersItsOwnColumns) {
  Db fixture;
  db::Connection& c = fixture.connection();
  constexpr int tablas = 200;
  for (int i = 0; i < tablas; ++i)
    ASSERT_TRUE(c.tryExecute(QStringLiteral("CREATE TABLE T_ESQ%1 (C%1 varchar(%2) NULL)").arg(i).arg(i + 1)));
  auto* engine = dynamic_cast<db::sqlite::SqliteEngine*>(c.engine());
  ASSERT_NE(engine, nullptr);
  for (int i = 0; i < tablas; ++i) {
    const QString columna = QStringLiteral("C%1").arg(i);
    ASSERT_EQ(engine->declaredType(QStringLiteral("t_esq%1").arg(i), columna), QStringLiteral("varchar(%1)").arg(i + 1));
  }
  for (const char* forma : {"T_ESQ%1", "[T_ESQ%1]", "dbo.T_ESQ%1"}) {
    for (int i = 0; i < tablas; ++i) {
      SCOPED_TRACE(QString::fromLatin1(forma).arg(i).toStdString());
      EXPECT_EQ(engine->declaredType(QString::fromLatin1(forma).arg(i), QStringLiteral("C%1").arg(i)),
                QStringLiteral("varchar(%1)").arg(i + 1));
    }
  }
}

// An identity added to a table that has rows: they are numbered at once, each new row takes the
// next number, and a copy without a target list fills the columns less the identity, counting
// its own rows only.
TEST(SqliteEngineSchema, AnIdentityAddedToATableWithRowsNumbersOldAndNewRows) {
  testsupport::TestDatabase db(QStringLiteral("INSERT INTO T_CPTE (TC, NUMERO) VALUES ('FC', '00000001')\n"
                                              "INSERT INTO T_CPTE (TC, NUMERO) VALUES ('FC', '00000002')\n"),
                               QStringLiteral("CREATE TABLE T_CPTE (TC varchar(4) NOT NULL, NUMERO varchar(8) NULL)\n"));
  db::SchemaLoader::applySchemaText(db.connection(), QStringLiteral("ALTER TABLE T_CPTE ADD Id int IDENTITY(1,1) NOT NULL\nGO\n"),
                                    QStringLiteral("identidad.sql"));
  auto ids = [&] {
    QStringList r;
    auto rs = db->Execute(QStringLiteral("SELECT Id, NUMERO FROM T_CPTE ORDER BY Id"));
    for (; !rs->EOF(); rs->MoveNext())
      r << rt::toText(rs->value(QStringLiteral("Id"))) + u':' + rt::toText(rs->value(QStringLiteral("NUMERO")));
    return r;
  };
  EXPECT_EQ(ids(), (QStringList{"1:00000001", "2:00000002"}));
  db.execute(QStringLiteral("INSERT INTO T_CPTE (TC, NUMERO) VALUES ('FC', '00000003')"));
  EXPECT_EQ(rt::toText(db.firstValue(QStringLiteral("SELECT SCOPE_IDENTITY() AS N"), QStringLiteral("N"))), QStringLiteral("3"));
  long affected = -1;
  db->Execute(QStringLiteral("INSERT INTO T_CPTE SELECT 'NC', NUMERO FROM T_CPTE WHERE TC = 'FC'"), &affected);
  EXPECT_EQ(affected, 3);
  EXPECT_EQ(ids(), (QStringList{"1:00000001", "2:00000002", "3:00000003", "4:00000001", "5:00000002", "6:00000003"}));
  EXPECT_EQ(db.count(QStringLiteral("T_CPTE WHERE TC = 'NC' AND Id > 3")), 3);
}

// A row that names no identity column is numbered as it goes in (the trigger then rewrites no
// row) and stored as the trigger would have numbered it: the same rowids, numbers, types and
// values as in a twin table whose trigger still numbers every row (another trigger names its
// column, so nothing may tell the two apart there), whichever way the row comes (a save's batch,
// bound values, the conversion), in an emptied table, after its last rows went, past the largest
// rowid; a row that names the column, several rows at once, a table keyed by its rowid or with a
// trigger before its rows go in are left to the trigger.
TEST(SqliteEngineSchema, AnIdentityNumberedAtTheInsertIsStoredAsItsTriggerNumbersIt) {
  const QString columnas = QStringLiteral(" (TC varchar(4) NOT NULL, NUMERO varchar(8) NULL, IMPORTE money NULL, FECHA datetime NULL)\n");
  testsupport::TestDatabase db(QString(), QStringLiteral("CREATE TABLE T_RAPIDA") + columnas + QStringLiteral("CREATE TABLE T_GEMELA") +
                                              columnas + QStringLiteral("CREATE TABLE T_ANTES") + columnas +
                                              QStringLiteral("CREATE TABLE T_CLAVE (K INTEGER PRIMARY KEY, TC varchar(4) NULL)\n"
                                                             "CREATE TABLE T_VISTOS (N int NULL)\n"));
  db::SchemaLoader::applySchemaText(db.connection(),
                                    QStringLiteral("ALTER TABLE T_RAPIDA ADD Id int IDENTITY(1,1) NOT NULL\nGO\n"
                                                   "ALTER TABLE T_GEMELA ADD Num int IDENTITY(1,1) NOT NULL\nGO\n"
                                                   "ALTER TABLE T_ANTES ADD Otro int IDENTITY(1,1) NOT NULL\nGO\n"
                                                   "ALTER TABLE T_CLAVE ADD Nro int IDENTITY(1,1) NOT NULL\nGO\n"),
                                    QStringLiteral("identidad.sql"));
  db::Connection& c = db.connection();
  sqlite3* h = static_cast<db::sqlite::SqliteEngine*>(c.engine())->handle();
  // Written straight into the file, as another program would: the engine sees the schema change.
  ASSERT_EQ(sqlite3_exec(h,
                         "CREATE TRIGGER T_GEMELA_vista AFTER INSERT ON T_GEMELA BEGIN "
                         "INSERT INTO T_VISTOS (N) SELECT 0 WHERE NEW.Num = -1; END;"
                         "CREATE TRIGGER T_ANTES_antes BEFORE INSERT ON T_ANTES BEGIN "
                         "INSERT INTO T_VISTOS (N) SELECT 0 WHERE 0; END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  // The rows a text wrote into a table, by their number of changes (the trigger's rewrite is one).
  const auto changes = [&](const QString& text, const QString& tabla, const QList<rt::Value>& valores = {}) {
    QString t = text;
    t.replace(QLatin1String("T_X"), tabla);
    const int64_t antes = sqlite3_total_changes64(h);
    const bool bien = valores.isEmpty() ? c.tryExecute(t) : c.tryExecuteBound(t, valores);
    EXPECT_TRUE(bien) << t.toStdString() << c.errors().summary().toStdString();
    return sqlite3_total_changes64(h) - antes;
  };
  const auto filas = [&](const QString& tabla, const QString& id) {
    QStringList r;
    auto rs = c.Execute(QStringLiteral("SELECT rowid AS R, typeof(%1) || ':' || quote(%1) || '|' || quote(TC) || '|' || "
                                       "quote(NUMERO) || '|' || typeof(IMPORTE) || quote(IMPORTE) || '|' || quote(FECHA) AS F "
                                       "FROM %2 ORDER BY rowid")
                            .arg(id, tabla));
    for (; !rs->EOF(); rs->MoveNext())
      r << rt::toText(rs->value(QStringLiteral("R"))) + u'=' + rt::toText(rs->value(QStringLiteral("F")));
    return r;
  };
  struct Caso {
    const char* que;
    const char* texto;
    QList<rt::Value> valores;
    int rapida;  // the changes in T_RAPIDA (T_GEMELA: its rows and one rewrite each)
    int filas;
  };
  const QList<Caso> casos = {
      {"a save's batch",
       "BEGIN TRANSACTION\nINSERT INTO T_X (TC,NUMERO,IMPORTE,FECHA) VALUES ('FC','00000001',1.5,'15/03/2024')\n"
       "INSERT INTO T_X (TC,NUMERO,IMPORTE,FECHA) VALUES ('FC','00000002',-2,'')\nCOMMIT TRANSACTION",
       {}, 2, 2},
      {"bound values", "INSERT INTO T_X (TC, NUMERO, IMPORTE) VALUES (?, ?, ?)", {rt::Value(QStringLiteral("NC")), rt::Value(QStringLiteral("7")), rt::Value(3.25)}, 1, 1},
      {"converted", "DELETE FROM T_X WHERE 1 = 0\nINSERT INTO [T_X] (TC, NUMERO) VALUES (N'ND', '8')", {}, 1, 1},
      {"after its last rows went", "DELETE FROM T_X WHERE NUMERO IN ('7', '8')\nINSERT INTO T_X (TC) VALUES ('FC')", {}, 3, 1},
      {"its number named", "INSERT INTO T_X (TC, ID_DE_T_X) VALUES ('FC', 40)", {}, 1, 1},
      {"several rows at once", "INSERT INTO T_X (TC, NUMERO) VALUES ('FC', 'a'), ('FC', 'b')", {}, 4, 2},
      {"an emptied table", "DELETE FROM T_X\nINSERT INTO T_X (TC, NUMERO) VALUES ('FC', 'c')", {}, 7, 1},
      {"past the largest rowid",
       "INSERT INTO T_X (rowid, TC) VALUES (9223372036854775807, 'FC')\nINSERT INTO T_X (TC, NUMERO) VALUES ('FC', 'azar')", {}, 4, 2},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    QString rapida = QString::fromUtf8(caso.texto), gemela = rapida;
    rapida.replace(QLatin1String("ID_DE_T_X"), QLatin1String("Id"));
    gemela.replace(QLatin1String("ID_DE_T_X"), QLatin1String("Num"));
    const int64_t enRapida = changes(rapida, QStringLiteral("T_RAPIDA"), caso.valores);
    const int64_t enGemela = changes(gemela, QStringLiteral("T_GEMELA"), caso.valores);
    const bool nombrado = rapida.contains(QLatin1String("Id)")) || rapida.contains(QLatin1String("), ("));
    EXPECT_EQ(enRapida, caso.rapida);
    EXPECT_EQ(enGemela, caso.rapida + (nombrado || QByteArray(caso.que).startsWith("past") ? 0 : caso.filas));
    QStringList a = filas(QStringLiteral("T_RAPIDA"), QStringLiteral("Id")), b = filas(QStringLiteral("T_GEMELA"), QStringLiteral("Num"));
    if (QByteArray(caso.que).startsWith("past")) {
      // Past the largest rowid SQLite picks a free one of its own in each table: numbered by it.
      EXPECT_EQ(db.count(QStringLiteral("T_RAPIDA WHERE Id = rowid")), 3);
      const auto azar = [](const QString& f) { return f.contains(QLatin1String("'azar'")); };
      a.removeIf(azar);
      b.removeIf(azar);
    }
    EXPECT_EQ(a, b);
  }
  EXPECT_EQ(db.count(QStringLiteral("T_VISTOS")), 0);
  // Left to the trigger: one rewrite a row.
  EXPECT_EQ(changes(QStringLiteral("INSERT INTO T_X (TC) VALUES ('FC')"), QStringLiteral("T_ANTES")), 2);
  EXPECT_EQ(changes(QStringLiteral("INSERT INTO T_X (TC) VALUES ('FC')"), QStringLiteral("T_CLAVE")), 2);
  EXPECT_EQ(changes(QStringLiteral("INSERT INTO T_X (K, TC) VALUES (9, 'FC')"), QStringLiteral("T_CLAVE")), 2);
  EXPECT_EQ(filas(QStringLiteral("T_ANTES"), QStringLiteral("Otro")).size(), 1);
  EXPECT_EQ(db.count(QStringLiteral("T_CLAVE WHERE Nro = K")), 2);
}

// A save's batch whose UPDATEs are read with its INSERTs runs as its conversion does (the trace
// takes the conversion): the same rows, rows affected, errors and transaction left open, with an
// UPDATE that fails alone mid-batch (stopping the batch, or going on as the server does) and
// with one whose batch does not convert.
TEST(SqliteEngineStatements, ABatchWithItsUpdatesReadRunsAsItsConversion) {
  testsupport::TestDatabase db(QStringLiteral("INSERT INTO T_SERIE (CODIGO, ULTIMO) VALUES ('FC', 4)\n"),
                               QStringLiteral("CREATE TABLE T_SERIE (CODIGO varchar(4) NOT NULL, ULTIMO int NULL)\n"
                                              "CREATE TABLE T_FILA (TC varchar(4) NOT NULL, NUMERO int NULL, FECHA datetime NULL)\n"));
  db::Connection& c = db.connection();
  const QString filas = QStringLiteral(
      "INSERT INTO T_FILA (TC, NUMERO, FECHA) VALUES ('FC', 5, '15/03/2024')\n%1\n"
      "INSERT INTO T_FILA (TC, NUMERO) VALUES ('FC', 6)\n");
  const QStringList updates = {
      QStringLiteral("UPDATE T_SERIE SET ULTIMO = 6 WHERE CODIGO = 'FC' AND (ULTIMO IS NULL OR ULTIMO < 6)"),
      QStringLiteral("UPDATE T_SERIE SET CODIGO = NULL WHERE CODIGO = 'FC'"),
      QStringLiteral("UPDATE T_FILA SET FECHA = '31/02/2024' WHERE TC = 'FC'"),
  };
  const auto corre = [&](const QString& lote, db::BatchErrors modo) {
    c.setBatchErrors(modo);
    long afectadas = 0;
    const bool bien = c.tryExecute(lote, &afectadas);
    QStringList r{bien ? "bien" : "mal", QString::number(afectadas), c.errors().summary(),
                  QString::number(c.engine()->transactionCount())};
    auto rs = c.Execute(QStringLiteral("SELECT (SELECT group_concat(TC || NUMERO || COALESCE(FECHA, '-'), ',') FROM T_FILA) "
                                       "|| '/' || (SELECT group_concat(CODIGO || ULTIMO) FROM T_SERIE) AS F"));
    r << rt::toText(rs->value(QStringLiteral("F")));
    if (c.engine()->transactionCount() > 0) c.tryExecute(QStringLiteral("ROLLBACK TRANSACTION"));
    c.setBatchErrors(db::BatchErrors::StopAtFirst);
    return r;
  };
  // A shape read once, then by its shape.
  for (const QString& update : QStringList{updates.first()} + updates) {
    for (db::BatchErrors modo : {db::BatchErrors::StopAtFirst, db::BatchErrors::GoOnAsServer}) {
      SCOPED_TRACE(update.toStdString() + (modo == db::BatchErrors::StopAtFirst ? " / stops" : " / goes on"));
      const QString lote = QStringLiteral("BEGIN TRANSACTION\n") + filas.arg(update);
      const QStringList leido = corre(lote, modo);
      db::trace::setEnabled(true);
      const QStringList convertido = corre(lote, modo);
      db::trace::setEnabled(false);
      EXPECT_EQ(leido.join(u'|').toStdString(), convertido.join(u'|').toStdString());
    }
  }
  EXPECT_EQ(db.count(QStringLiteral("T_FILA")), 0);
}

// Reads that share one read transaction see what was written before them: by this connection,
// by another one of the process, and (once the sharing ends) by anybody; a write, the caller's
// transaction and @@TRANCOUNT go on as without the sharing, and nothing is held after it.
TEST(SqliteEngineSharedReads, EveryReadSeesWhatWasWrittenBeforeIt) {
  Db fixture;
  db::Connection& c = fixture.connection();
  auto* engine = dynamic_cast<db::sqlite::SqliteEngine*>(c.engine());
  ASSERT_NE(engine, nullptr);
  db::Connection other;
  other.Open(fixture.connectionString());
  auto cant = [&c](const char* mensaje) {
    auto rs = c.Execute(QStringLiteral("SELECT CANT FROM T_LOG WHERE MENSAJE = '%1'").arg(QLatin1String(mensaje)));
    return rs->EOF() ? -1 : rs->value(0).intValue();
  };
  c.shareReads(true);
  EXPECT_EQ(cant("uno"), 1);
  EXPECT_TRUE(engine->holdsSharedRead());
  // Another connection of the process writes: the next read begins anew and sees it.
  ASSERT_TRUE(other.tryExecute(QStringLiteral("UPDATE T_LOG SET CANT = 10 WHERE MENSAJE = 'uno'")));
  EXPECT_EQ(cant("uno"), 10);
  // This connection writes in between: the write is not refused, and is read back.
  ASSERT_TRUE(c.tryExecute(QStringLiteral("UPDATE T_LOG SET CANT = 20 WHERE MENSAJE = 'dos'")));
  EXPECT_FALSE(engine->holdsSharedRead());
  EXPECT_EQ(cant("dos"), 20);
  auto otra = other.Execute(QStringLiteral("SELECT CANT FROM T_LOG WHERE MENSAJE = 'dos'"));
  EXPECT_EQ(otra->value(0).intValue(), 20);  // committed on its own
  // The caller's transaction: opened, counted and committed as ever.
  EXPECT_EQ(cant("tres"), 3);
  EXPECT_EQ(c.Execute(QStringLiteral("SELECT @@TRANCOUNT"))->value(0).intValue(), 0);
  ASSERT_TRUE(c.tryExecute(QStringLiteral("BEGIN TRANSACTION")));
  EXPECT_EQ(c.Execute(QStringLiteral("SELECT @@TRANCOUNT"))->value(0).intValue(), 1);
  ASSERT_TRUE(c.tryExecute(QStringLiteral("UPDATE T_LOG SET CANT = 30 WHERE MENSAJE = 'tres'")));
  EXPECT_EQ(cant("tres"), 30);
  ASSERT_TRUE(c.tryExecute(QStringLiteral("COMMIT TRANSACTION")));
  EXPECT_EQ(cant("tres"), 30);
  // A connection outside the process (raw SQLite) writes: seen once the sharing ends, which
  // holds nothing after it (the file's log can be emptied whole).
  EXPECT_TRUE(engine->holdsSharedRead());
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(fixture.path().toUtf8().constData(), &raw), SQLITE_OK);
  ASSERT_EQ(db::sqlite::registerServerFunctions(raw), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(raw, "UPDATE T_LOG SET CANT = 40 WHERE MENSAJE = 'tres'", nullptr, nullptr, nullptr), SQLITE_OK);
  c.shareReads(false);
  EXPECT_FALSE(engine->holdsSharedRead());
  EXPECT_EQ(cant("tres"), 40);
  EXPECT_FALSE(engine->holdsSharedRead());
  int log = -1, copied = -1;
  EXPECT_EQ(sqlite3_wal_checkpoint_v2(raw, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &log, &copied), SQLITE_OK);
  EXPECT_EQ(log, 0);
  sqlite3_close(raw);
  // The thread's event loop about to wait (a message box of the pass's) lets go too; the
  // next read begins anew.
  c.shareReads(true);
  EXPECT_EQ(cant("uno"), 10);
  ASSERT_TRUE(engine->holdsSharedRead());
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  ASSERT_NE(dispatcher, nullptr);
  dispatcher->aboutToBlock();  // as the loop signals it
  EXPECT_FALSE(engine->holdsSharedRead());
  EXPECT_EQ(cant("uno"), 10);
  EXPECT_TRUE(engine->holdsSharedRead());
  c.shareReads(false);
  // Nested: only the outermost end lets go.
  c.shareReads(true);
  c.shareReads(true);
  EXPECT_EQ(cant("uno"), 10);
  c.shareReads(false);
  EXPECT_TRUE(engine->holdsSharedRead());
  c.shareReads(false);
  EXPECT_FALSE(engine->holdsSharedRead());
}

namespace {

// The default file system of SQLite with its flushes counted (every file's xSync), for as long as
// it is installed: what a commit waits on the disk for.
class FlushCount {
 public:
  FlushCount() {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "contador-de-flush";
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.pAppData = this;
    vfs_.xOpen = &FlushCount::open;
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~FlushCount() {
    sqlite3_vfs_register(real_, 1);
    sqlite3_vfs_unregister(&vfs_);
  }
  FlushCount(const FlushCount&) = delete;
  FlushCount& operator=(const FlushCount&) = delete;
  int flushes() const { return flushes_; }

 private:
  struct File {
    sqlite3_file base;
    FlushCount* owner;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  };
  static sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real(); }
  static int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* self = static_cast<FlushCount*>(vfs->pAppData);
    auto* file = reinterpret_cast<File*>(f);
    file->base.pMethods = nullptr;
    file->owner = self;
    const int rc = self->real_->xOpen(self->real_, name, file->real(), flags, outFlags);
    if (file->real()->pMethods) {
      self->methods_ = *file->real()->pMethods;
      self->methods_.xClose = [](sqlite3_file* x) { return real(x)->pMethods->xClose(real(x)); };
      self->methods_.xRead = [](sqlite3_file* x, void* b, int n, sqlite3_int64 o) { return real(x)->pMethods->xRead(real(x), b, n, o); };
      self->methods_.xWrite = [](sqlite3_file* x, const void* b, int n, sqlite3_int64 o) {
        return real(x)->pMethods->xWrite(real(x), b, n, o);
      };
      self->methods_.xTruncate = [](sqlite3_file* x, sqlite3_int64 n) { return real(x)->pMethods->xTruncate(real(x), n); };
      self->methods_.xSync = [](sqlite3_file* x, int fl) {
        ++reinterpret_cast<File*>(x)->owner->flushes_;
        return real(x)->pMethods->xSync(real(x), fl);
      };
      self->methods_.xFileSize = [](sqlite3_file* x, sqlite3_int64* n) { return real(x)->pMethods->xFileSize(real(x), n); };
      self->methods_.xLock = [](sqlite3_file* x, int l) { return real(x)->pMethods->xLock(real(x), l); };
      self->methods_.xUnlock = [](sqlite3_file* x, int l) { return real(x)->pMethods->xUnlock(real(x), l); };
      self->methods_.xCheckReservedLock = [](sqlite3_file* x, int* r) { return real(x)->pMethods->xCheckReservedLock(real(x), r); };
      self->methods_.xFileControl = [](sqlite3_file* x, int op, void* a) { return real(x)->pMethods->xFileControl(real(x), op, a); };
      self->methods_.xSectorSize = [](sqlite3_file* x) { return real(x)->pMethods->xSectorSize(real(x)); };
      self->methods_.xDeviceCharacteristics = [](sqlite3_file* x) { return real(x)->pMethods->xDeviceCharacteristics(real(x)); };
      self->methods_.xShmMap = [](sqlite3_file* x, int i, int n, int w, void volatile** p) {
        return real(x)->pMethods->xShmMap(real(x), i, n, w, p);
      };
      self->methods_.xShmLock = [](sqlite3_file* x, int o, int n, int fl) { return real(x)->pMethods->xShmLock(real(x), o, n, fl); };
      self->methods_.xShmBarrier = [](sqlite3_file* x) { real(x)->pMethods->xShmBarrier(real(x)); };
      self->methods_.xShmUnmap = [](sqlite3_file* x, int d) { return real(x)->pMethods->xShmUnmap(real(x), d); };
      self->methods_.xFetch = [](sqlite3_file* x, sqlite3_int64 o, int n, void** p) { return real(x)->pMethods->xFetch(real(x), o, n, p); };
      self->methods_.xUnfetch = [](sqlite3_file* x, sqlite3_int64 o, void* p) { return real(x)->pMethods->xUnfetch(real(x), o, p); };
      file->base.pMethods = &self->methods_;
    }
    return rc;
  }

  sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs vfs_{};
  sqlite3_io_methods methods_{};
  int flushes_ = 0;
};

}  // namespace

// A running record written while the connection flushes later is committed (another connection
// reads it) without waiting on the disk; what is committed otherwise, a transaction begun
// meanwhile among it, is flushed at its commit as always.
TEST(SqliteEngineFlushLater, OnlyTheStatementsOutsideATransactionSkipTheFlush) {
  const FlushCount count;
  Db fixture;
  db::Connection& c = fixture.connection();
  auto* engine = dynamic_cast<db::sqlite::SqliteEngine*>(c.engine());
  ASSERT_NE(engine, nullptr);
  auto synchronous = [engine] {
    sqlite3_stmt* st = nullptr;
    int valor = -1;
    if (sqlite3_prepare_v2(engine->handle(), "PRAGMA synchronous", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
      valor = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    return valor;
  };
  auto cant = [&fixture](const char* mensaje) {
    db::Connection other;
    other.Open(fixture.connectionString());
    auto rs = other.Execute(QStringLiteral("SELECT CANT FROM T_LOG WHERE MENSAJE = '%1'").arg(QLatin1String(mensaje)));
    return rs->EOF() ? -1 : rs->value(0).intValue();
  };
  ASSERT_EQ(synchronous(), 2);

  int antes = count.flushes();
  ASSERT_TRUE(c.tryExecute(QStringLiteral("UPDATE T_LOG SET CANT = 11 WHERE MENSAJE = 'uno'")));
  EXPECT_GT(count.flushes(), antes) << "an ordinary commit waits for the disk";

  antes = count.flushes();
  {
    const db::Connection::FlushLater luego(c);
    ASSERT_TRUE(c.tryExecuteBound(QStringLiteral("UPDATE T_LOG SET CANT = ? WHERE MENSAJE = ?"),
                                  {rt::Value(12), rt::Value(QStringLiteral("uno"))}));
    EXPECT_EQ(count.flushes(), antes);
  }
  EXPECT_EQ(cant("uno"), 12);
  EXPECT_EQ(synchronous(), 2) << "FULL again after it";

  // Within a pass whose reads share one read transaction (SQLite keeps its setting within a
  // transaction): the read ends first.
  c.shareReads(true);
  EXPECT_EQ(c.Execute(QStringLiteral("SELECT CANT FROM T_LOG WHERE MENSAJE = 'uno'"))->value(0).intValue(), 12);
  ASSERT_TRUE(engine->holdsSharedRead());
  antes = count.flushes();
  {
    const db::Connection::FlushLater luego(c);
    ASSERT_TRUE(c.tryExecuteBound(QStringLiteral("UPDATE T_LOG SET CANT = ? WHERE MENSAJE = ?"),
                                  {rt::Value(14), rt::Value(QStringLiteral("uno"))}));
    EXPECT_EQ(count.flushes(), antes);
  }
  c.shareReads(false);
  EXPECT_EQ(cant("uno"), 14);
  EXPECT_EQ(synchronous(), 2);

  // The caller's transaction, begun before or within it, flushes at its commit.
  for (const bool dentro : {false, true}) {
    antes = count.flushes();
    std::optional<db::Connection::FlushLater> luego;
    if (!dentro) luego.emplace(c);
    ASSERT_TRUE(c.tryExecute(QStringLiteral("BEGIN TRANSACTION")));
    if (dentro) luego.emplace(c);
    ASSERT_TRUE(c.tryExecute(QStringLiteral("UPDATE T_LOG SET CANT = CANT + 1 WHERE MENSAJE = 'dos'")));
    ASSERT_TRUE(c.tryExecute(QStringLiteral("COMMIT TRANSACTION")));
    EXPECT_GT(count.flushes(), antes) << (dentro ? "begun within" : "begun before");
    luego.reset();
    EXPECT_EQ(synchronous(), 2);
  }
  // What was committed without its flush is on the disk with the next flushed commit.
  antes = count.flushes();
  {
    const db::Connection::FlushLater luego(c);
    ASSERT_TRUE(c.tryExecute(QStringLiteral("UPDATE T_LOG SET CANT = 13 WHERE MENSAJE = 'uno'")));
  }
  ASSERT_TRUE(c.tryExecute(QStringLiteral("UPDATE T_LOG SET CANT = 31 WHERE MENSAJE = 'tres'")));
  EXPECT_GT(count.flushes(), antes);
  EXPECT_EQ(cant("uno"), 13);
}
}  // namespace sqliteengine_test
