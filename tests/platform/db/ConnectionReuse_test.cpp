// A connection used again: closed and opened on another database, texts run again (the
// conversion cache), and batches that meet a failing statement the way the server meets them.
#include "DbFixture.h"
#include "platform/db/sqlite/SqliteEngine.h"
#include "platform/db/sqlite/TSqlDialect.h"

#include <gtest/gtest.h>

namespace connectionreuse_test {
namespace {

using dbtest::count;
using dbtest::Db;
using dbtest::rawText;

db::sqlite::SqliteEngine& sqliteOf(db::Connection& c) {
  return *dynamic_cast<db::sqlite::SqliteEngine*>(c.engine());
}

// Another company's database: a connection closed on one opens the other, never carrying the
// first one's default database along (which the engine would refuse, or a server would use).
TEST(ConnectionReuse, AClosedConnectionForgetsItsDefaultDatabase) {
  Db first, second;
  db::Connection c;
  c.Open(first.connectionString());
  c.setDefaultDatabase(first.path());
  ASSERT_EQ(c.DefaultDatabase(), first.path());
  c.Close();
  c.Open(second.connectionString());
  EXPECT_EQ(c.DefaultDatabase(), second.path());
  EXPECT_EQ(c.Execute(QStringLiteral("SELECT COUNT(*) AS N FROM T_FAM"))->value(0), rt::Value(int32_t(2)));
  // The same database again, the default given anew, works as before.
  c.Close();
  c.setDefaultDatabase(first.path());
  c.Open(first.connectionString());
  EXPECT_EQ(c.DefaultDatabase(), first.path());
}

TEST(ConnectionReuse, TheSameTextIsConvertedOncePerConnection) {
  Db fixture;
  db::Connection& c = fixture.connection();
  db::sqlite::SqliteEngine& engine = sqliteOf(c);
  const QString query = QStringLiteral("SELECT TOP 1 CODIGO FROM T_ART with(nolock) ORDER BY CODIGO");
  const int before = engine.convertedTexts();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(c.Execute(query)->value(0), rt::Value("001"));
  EXPECT_EQ(engine.convertedTexts(), before + 1);
  c.Execute(QStringLiteral("SELECT TOP 1 CODIGO FROM T_ART ORDER BY CODIGO DESC"));
  EXPECT_EQ(engine.convertedTexts(), before + 2);

  // A conversion reads the column types: a table made anew converts the same text anew.
  const QString insert = QStringLiteral("INSERT INTO T_X (F) VALUES ('01/02/2024')");
  c.Execute(QStringLiteral("CREATE TABLE T_X (F varchar(20) NULL)"));
  c.Execute(insert);
  EXPECT_EQ(rawText(c, QStringLiteral("SELECT F FROM T_X")), QStringLiteral("01/02/2024"));
  c.Execute(QStringLiteral("DROP TABLE T_X"));
  c.Execute(QStringLiteral("CREATE TABLE T_X (F datetime NULL)"));
  c.Execute(insert);
  EXPECT_EQ(rawText(c, QStringLiteral("SELECT F FROM T_X")), QStringLiteral("2024-02-01 00:00:00"));

  // So does a schema another connection changed.
  auto other = fixture.openAnother();
  c.Execute(query);
  const int cached = engine.convertedTexts();
  other->Execute(QStringLiteral("CREATE TABLE T_Y (A int NULL)"));
  c.Execute(query);
  EXPECT_EQ(engine.convertedTexts(), cached + 1);
}

// A lookup run line after line with each line's own code is converted once for its shape, and
// each text still runs as its own conversion would: a quoted number against a number column, a
// quote inside the code; a text that may be a date stays written and is converted alone.
TEST(ConnectionReuse, TextsThatDifferOnlyInTheirCodesShareOneConversion) {
  Db fixture;
  db::Connection& c = fixture.connection();
  db::sqlite::SqliteEngine& engine = sqliteOf(c);
  struct Case {
    const char* query;
    QStringList values;
    QList<rt::Value> expected;
    int conversions;
  };
  const QList<Case> cases = {
      {"SELECT COUNT(*) FROM T_ART with(nolock) WHERE CODIGO = '%1' AND DESCRIPCION <> 'x'",
       {"001", "002", "O''B", "003"},
       {rt::Value(int32_t(1)), rt::Value(int32_t(1)), rt::Value(int32_t(0)), rt::Value(int32_t(0))},
       1},
      {"SELECT COUNT(*) FROM T_ART WHERE STOCK = '%1'", {"10", "11", "10"},
       {rt::Value(int32_t(1)), rt::Value(int32_t(0)), rt::Value(int32_t(1))}, 1},
      {"SELECT COUNT(*) FROM T_ART WHERE ALTA = '%1'", {"2024-03-01 10:30:00", "20240301 10:30", " "},
       {rt::Value(int32_t(1)), rt::Value(int32_t(1)), rt::Value(int32_t(0))}, 3},
  };
  for (const Case& k : cases) {
    const int before = engine.convertedTexts();
    for (qsizetype i = 0; i < k.values.size(); ++i) {
      const QString text = QString::fromLatin1(k.query).arg(k.values[i]);
      auto rs = c.Execute(text);
      ASSERT_TRUE(rs) << text.toStdString();
      EXPECT_EQ(rs->value(0), k.expected[i]) << text.toStdString();
    }
    EXPECT_EQ(engine.convertedTexts(), before + k.conversions) << k.query;
  }
  // A read of many keys is converted once for its shape, whatever the length of its lists (one
  // of hundreds of keys too, longer than any text kept converted), and
  // each list answers its own keys. Lists the shape cannot stand for (quoted numbers against a
  // number column, texts that may be dates) are converted as themselves.
  struct Lista {
    const char* query;  // %1: the list, %2: another value
    QList<QStringList> listas;
    QStringList otros;
    QList<rt::Value> expected;
    int conversions;
  };
  const auto claves = [](const char* primero, int cuantas, const char* patron) {
    QStringList l{QLatin1String(primero)};
    for (int i = 0; i < cuantas; ++i) l << QString::fromLatin1(patron).arg(i);
    return l;
  };
  const auto fechas = [](const char* primera, int cuantas) {
    QStringList l{QLatin1String(primera)};
    for (int i = 0; i < cuantas; ++i) l << QDate(2023, 1, 1).addDays(i).toString(Qt::ISODate);
    return l;
  };
  const QList<Lista> listas = {
      {"SELECT COUNT(*) FROM T_ART with(nolock) WHERE CODIGO IN ('%1') AND IDFAMILIA = '%2'",
       {claves("001", 30, "X%1"), claves("002", 40, "Y%1"), claves("999", 25, "Z%1"), claves("O''B", 60, "W%1"),
        claves("001", 26, "X%1"), claves("002", 500, "                   Y%1")},
       {"A", "B", "A", "A", "B", "B"},
       {rt::Value(int32_t(1)), rt::Value(int32_t(1)), rt::Value(int32_t(0)), rt::Value(int32_t(0)), rt::Value(int32_t(0)),
        rt::Value(int32_t(1))},
       1},
      {"SELECT COUNT(*) FROM T_ART WHERE STOCK IN ('%1') AND CODIGO <> '%2'",
       {claves("10", 30, "2%1"), claves("11", 30, "3%1"), claves("10", 40, "4%1"), claves("10", 2000, "5%1")},
       {"x", "x", "001", "x"},
       {rt::Value(int32_t(1)), rt::Value(int32_t(0)), rt::Value(int32_t(0)), rt::Value(int32_t(1))},
       5},
      {"SELECT COUNT(*) FROM T_ART WHERE ALTA IN ('%1') AND CODIGO <> '%2'",
       {fechas("2024-03-01 10:30:00", 30), fechas("20240301 10:30", 40)},
       {"x", "x"},
       {rt::Value(int32_t(1)), rt::Value(int32_t(1))},
       2},
  };
  for (const Lista& k : listas) {
    const int before = engine.convertedTexts();
    for (qsizetype i = 0; i < k.listas.size(); ++i) {
      const QString text = QString::fromLatin1(k.query).arg(k.listas[i].join(QStringLiteral("', '")), k.otros[i]);
      auto rs = c.Execute(text);
      ASSERT_TRUE(rs) << text.left(120).toStdString();
      EXPECT_EQ(rs->value(0), k.expected[i]) << text.left(120).toStdString();
    }
    EXPECT_EQ(engine.convertedTexts(), before + k.conversions) << k.query;
  }
  // A code with a quote finds its own row.
  c.Execute(QStringLiteral("INSERT INTO T_ART (CODIGO, DESCRIPCION) VALUES ('O''B', 'Comillas')"));
  EXPECT_EQ(c.Execute(QStringLiteral("SELECT DESCRIPCION FROM T_ART WHERE CODIGO = 'O''B'"))->value(0),
            rt::Value("Comillas"));
  EXPECT_EQ(c.Execute(QStringLiteral("SELECT DESCRIPCION FROM T_ART WHERE CODIGO = '001'"))->value(0),
            rt::Value("Yerba"));
}

// A read run again goes straight to its prepared statement with the values it bound, and a text
// of a shape seen before with its own values: the rows are those its conversion gives. A schema
// another connection changed in between converts the text anew.
TEST(ConnectionReuse, ReadsRunAgainAnswerAsTheirConversion) {
  Db fixture;
  db::Connection& c = fixture.connection();
  c.Execute(QStringLiteral("INSERT INTO T_ART (CODIGO, DESCRIPCION) VALUES ('O''B', 'Comillas')"));
  c.Execute(QStringLiteral("INSERT INTO T_ART (CODIGO, DESCRIPCION) VALUES ('Zúñ', 'Acentos')"));
  struct Case {
    const char* query;
    rt::Value expected;
  };
  const QList<Case> cases = {
      {"SELECT DESCRIPCION FROM T_ART with(nolock) WHERE CODIGO = '001'", rt::Value("Yerba")},
      {"SELECT DESCRIPCION FROM T_ART with(nolock) WHERE CODIGO = '002'", rt::Value("")},
      {"SELECT DESCRIPCION FROM T_ART with(nolock) WHERE CODIGO = 'O''B'", rt::Value("Comillas")},
      {"SELECT DESCRIPCION FROM T_ART with(nolock) WHERE CODIGO = 'zÚÑ'", rt::Value("Acentos")},
      {"SELECT COUNT(*) FROM T_ART WHERE DESCRIPCION = '' AND CODIGO = '002'", rt::Value(int32_t(1))},
      {"SELECT COUNT(*) FROM T_ART WHERE DESCRIPCION = 'Yerba' AND CODIGO = '002'", rt::Value(int32_t(0))},
      {"SELECT COUNT(*) FROM T_ART WHERE CODIGO LIKE '00%' AND STOCK = 10", rt::Value(int32_t(1))},
      {"SELECT TOP 1 CODIGO FROM T_ART WHERE CODIGO > '001' ORDER BY CODIGO", rt::Value("002")},
      {"SELECT TOP 1 CODIGO FROM T_ART WHERE CODIGO > '002' ORDER BY CODIGO", rt::Value("O'B")},
      // Shapes that begin alike, quoted texts that stay written, quotes inside names and comments.
      {"SELECT COUNT(*) FROM T_ART WHERE CODIGO = '001' OR CODIGO = 'O''B'", rt::Value(int32_t(2))},
      {"SELECT COUNT(*) FROM T_ART WHERE CODIGO = '001' OR CODIGO = 'zzz'", rt::Value(int32_t(1))},
      {"SELECT COUNT(*) FROM T_ART WHERE CODIGO = '002'", rt::Value(int32_t(1))},
      {"SELECT COUNT(*) FROM T_ART WHERE CODIGO = ' '", rt::Value(int32_t(0))},
      {"SELECT COUNT(*) FROM T_ART WHERE CODIGO = '' OR ALTA >= '2024-03-01'", rt::Value(int32_t(1))},
      {"SELECT COUNT(*) FROM T_ART WHERE CODIGO = '' OR ALTA >= '2024-03-02'", rt::Value(int32_t(0))},
      {"SELECT COUNT(*) AS [it's] FROM T_ART WHERE CODIGO = '002' AND NOTAS = N'x'", rt::Value(int32_t(0))},
      {"SELECT COUNT(*) AS [it's] FROM T_ART WHERE CODIGO = '002' AND NOTAS = ''", rt::Value(int32_t(1))},
      {"SELECT COUNT(*) FROM T_ART /* it's */ WHERE CODIGO = '001'", rt::Value(int32_t(1))},
      {"SELECT COUNT(*) FROM T_ART /* it's */ WHERE CODIGO = '003'", rt::Value(int32_t(0))},
  };
  for (int round = 0; round < 3; ++round) {
    for (const Case& k : cases) {
      auto rs = c.Execute(QString::fromUtf8(k.query));
      ASSERT_TRUE(rs && !rs->EOF()) << k.query;
      EXPECT_EQ(rs->value(0), k.expected) << "round " << round << ": " << k.query;
    }
  }

  // The same text against a column another connection made a date in between: compared as a
  // date now, as a text before.
  c.Execute(QStringLiteral("CREATE TABLE T_X (F varchar(20) NULL)"));
  c.Execute(QStringLiteral("INSERT INTO T_X (F) VALUES ('01/02/2024')"));
  const QString query = QStringLiteral("SELECT COUNT(*) FROM T_X WHERE F = '01/02/2024'");
  for (int i = 0; i < 2; ++i) EXPECT_EQ(c.Execute(query)->value(0), rt::Value(int32_t(1)));
  auto other = fixture.openAnother();
  other->Execute(QStringLiteral("DROP TABLE T_X"));
  other->Execute(QStringLiteral("CREATE TABLE T_X (F datetime NULL)"));
  other->Execute(QStringLiteral("INSERT INTO T_X (F) VALUES ('01/02/2024')"));
  EXPECT_EQ(rawText(c, QStringLiteral("SELECT F FROM T_X")), QStringLiteral("2024-02-01 00:00:00"));
  EXPECT_EQ(c.Execute(query)->value(0), rt::Value(int32_t(1)));
  // Rows another connection writes are read at once.
  other->Execute(QStringLiteral("INSERT INTO T_X (F) VALUES ('01/02/2024')"));
  EXPECT_EQ(c.Execute(query)->value(0), rt::Value(int32_t(2)));
}

const QString kCR = QStringLiteral("\r");

QString batchOf(const QStringList& statements) {
  QString b = QStringLiteral("BEGIN TRANSACTION ") + kCR + kCR;
  for (const QString& s : statements) b += kCR + s;
  return b + kCR;
}

QString insertFam(const char* id) {
  return QStringLiteral("INSERT INTO T_FAM (IDFAMILIA, NOMBRE) VALUES ('%1', 'x')").arg(QLatin1String(id));
}

TEST(ConnectionBatchErrors, AsTheServerAStatementErrorDoesNotStopTheBatch) {
  Db fixture;
  db::Connection& c = fixture.connection();
  c.setBatchErrors(db::BatchErrors::GoOnAsServer);
  long affected = -1;
  EXPECT_FALSE(c.tryExecute(batchOf({insertFam("C"), insertFam("A"), insertFam("D"), insertFam("B"), insertFam("E")}),
                            &affected));
  ASSERT_EQ(c.errors().Count(), 4) << c.errors().summary().toStdString();
  const int32_t natives[] = {db::native::kDuplicateKey, db::native::kStatementTerminated, db::native::kDuplicateKey,
                             db::native::kStatementTerminated};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(c.errors()[i].nativeError, natives[i]) << i;
  EXPECT_EQ(affected, 3);
  EXPECT_EQ(c.transactionCount(), 1) << "the transaction stays open for the caller";
  EXPECT_EQ(count(c, QStringLiteral("T_FAM WHERE IDFAMILIA IN ('C', 'D', 'E')")), 3);
  c.Execute(QStringLiteral("ROLLBACK TRANSACTION"));
  EXPECT_EQ(count(c, QStringLiteral("T_FAM")), 2);
}

// The INSERTs in front bound from the text, the statements after them converted alone: one
// batch still, the same count of rows, the same errors, nothing of it run when a part of it
// does not convert.
TEST(ConnectionBatchErrors, InsertsInFrontAndStatementsAfterThemRunAsOneBatch) {
  Db fixture;
  db::Connection& c = fixture.connection();
  c.setBatchErrors(db::BatchErrors::GoOnAsServer);
  long affected = -1;
  EXPECT_FALSE(c.tryExecute(batchOf({insertFam("C"), insertFam("A"),
                                     QStringLiteral("UPDATE T_FAM SET NOMBRE = 'y' WHERE IDFAMILIA = 'C'"),
                                     insertFam("D"), insertFam("B")}),
                            &affected));
  ASSERT_EQ(c.errors().Count(), 4) << c.errors().summary().toStdString();
  const int32_t natives[] = {db::native::kDuplicateKey, db::native::kStatementTerminated, db::native::kDuplicateKey,
                             db::native::kStatementTerminated};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(c.errors()[i].nativeError, natives[i]) << i;
  EXPECT_EQ(affected, 3);
  EXPECT_EQ(c.transactionCount(), 1);
  EXPECT_EQ(count(c, QStringLiteral("T_FAM WHERE IDFAMILIA = 'C' AND NOMBRE = 'y'")), 1);
  EXPECT_EQ(count(c, QStringLiteral("T_FAM WHERE IDFAMILIA = 'D'")), 1);
  c.Execute(QStringLiteral("ROLLBACK TRANSACTION"));
  c.errors().Clear();

  // The rest does not convert: the whole batch's report, and not even its INSERTs run.
  const QString open = batchOf({insertFam("C"), QStringLiteral("UPDATE T_FAM SET NOMBRE = 'sin cerrar")});
  EXPECT_FALSE(c.tryExecute(open));
  ASSERT_EQ(c.errors().Count(), 1);
  EXPECT_TRUE(c.errors()[0].description.contains(db::sqlite::convertBatch(open).error))
      << c.errors()[0].description.toStdString();
  EXPECT_EQ(c.transactionCount(), 0);
  EXPECT_EQ(count(c, QStringLiteral("T_FAM WHERE IDFAMILIA = 'C'")), 0);
}

TEST(ConnectionBatchErrors, WhatStopsTheServersBatchStopsItHere) {
  struct Case {
    const char* what;
    QString failing;
  } cases[] = {
      {"a table that does not exist", QStringLiteral("INSERT INTO NO_EXISTE (A) VALUES (1)")},
      {"a column that does not exist", QStringLiteral("UPDATE T_LOG SET NO_EXISTE = 1")},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Db fixture;
    db::Connection& c = fixture.connection();
    c.setBatchErrors(db::BatchErrors::GoOnAsServer);
    EXPECT_FALSE(c.tryExecute(batchOf({insertFam("C"), k.failing, insertFam("D")})));
    EXPECT_EQ(count(c, QStringLiteral("T_FAM WHERE IDFAMILIA = 'C'")), 1);
    EXPECT_EQ(count(c, QStringLiteral("T_FAM WHERE IDFAMILIA = 'D'")), 0) << "nothing after it runs";
    c.Execute(QStringLiteral("ROLLBACK TRANSACTION"));
  }
}

}  // namespace
}  // namespace connectionreuse_test
