#include "platform/db/DbFixture.h"

#include "platform/db/SchemaLoader.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <gtest/gtest.h>

using namespace dbtest;

namespace {

void write(const QString& folder, const char* name, const char* text) {
  QFile f(folder + QLatin1Char('/') + QString::fromUtf8(name));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(text);
}

QString failureOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const db::DbError& e) {
    return e.error().description;
  }
  return QString();
}

}  // namespace

TEST(SchemaLoader, FilesInNameOrderOneTransactionEach) {
  testsupport::TestDatabase fixture;
  db::Connection& c = fixture.connection();
  const QString schema = testsupport::freshFolder(QStringLiteral("schema"));
  // The index needs the table of the file that sorts first.
  write(schema, "20_indices.sql", "CREATE INDEX IX_CLI_NOMBRE ON T_CLI (NOMBRE)\n");
  write(schema, "10_clientes.sql", "CREATE TABLE T_CLI (ID int NOT NULL PRIMARY KEY, NOMBRE varchar(30) NULL)\n");
  // A three-digit number comes after the two-digit ones, as a number.
  write(schema, "100_vista.sql", "CREATE VIEW V_CLI AS SELECT NOMBRE FROM T_CLI\n");
  write(schema, "notas.txt", "esto no es SQL");
  QStringList orden;
  for (const QString& f : db::SchemaLoader::sqlFiles(schema)) orden << QFileInfo(f).fileName();
  EXPECT_EQ(orden, (QStringList{QStringLiteral("10_clientes.sql"), QStringLiteral("20_indices.sql"),
                                QStringLiteral("100_vista.sql")}));
  db::SchemaLoader::applySchema(c, schema);
  EXPECT_EQ(rawText(c, QStringLiteral("SELECT COUNT(*) FROM sqlite_schema WHERE name = 'IX_CLI_NOMBRE'")),
            QStringLiteral("1"));

  const QString demo = testsupport::freshFolder(QStringLiteral("demo"));
  write(demo, "01_clientes.sql",
        "INSERT INTO T_CLI (ID, NOMBRE) VALUES (1, 'Ana')\nINSERT INTO T_CLI (ID, NOMBRE) VALUES (2, 'Luis')\n");
  db::SchemaLoader::applyDemo(c, demo);
  EXPECT_EQ(count(c, QStringLiteral("T_CLI")), 2);
  EXPECT_EQ(c.transactionCount(), 0);
}

TEST(SchemaLoader, AFailingFileIsNamedAndLeavesNothing) {
  testsupport::TestDatabase fixture;
  db::Connection& c = fixture.connection();
  const QString schema = testsupport::freshFolder(QStringLiteral("schema"));
  write(schema, "10_bien.sql", "CREATE TABLE T_UNO (ID int NOT NULL PRIMARY KEY)\n");
  write(schema, "20_mal.sql", "CREATE TABLE T_DOS (ID int NOT NULL PRIMARY KEY)\nCREATE INDEX IX_X ON T_NADA (X)\n");
  const QString failure = failureOf([&] { db::SchemaLoader::applySchema(c, schema); });
  EXPECT_TRUE(failure.startsWith(QStringLiteral("20_mal.sql: "))) << failure.toStdString();
  EXPECT_EQ(c.errors().first().number, db::err::kNoSuchTable);
  EXPECT_EQ(rawText(c, QStringLiteral("SELECT COUNT(*) FROM sqlite_schema WHERE name = 'T_UNO'")), QStringLiteral("1"));
  EXPECT_EQ(rawText(c, QStringLiteral("SELECT COUNT(*) FROM sqlite_schema WHERE name = 'T_DOS'")), QStringLiteral("0"));
  EXPECT_EQ(c.transactionCount(), 0);

  const QString demo = testsupport::freshFolder(QStringLiteral("demo"));
  write(demo, "01_filas.sql", "INSERT INTO T_UNO (ID) VALUES (1)\nINSERT INTO T_UNO (ID) VALUES (1)\n");
  EXPECT_TRUE(failureOf([&] { db::SchemaLoader::applyDemo(c, demo); }).startsWith(QStringLiteral("01_filas.sql: ")));
  EXPECT_EQ(c.errors().first().nativeError, db::native::kDuplicateKey);
  EXPECT_EQ(count(c, QStringLiteral("T_UNO")), 0);
}

TEST(SchemaLoader, TestDatabasesAreFreshAndRemoved) {
  QString path;
  {
    Db first;
    path = first.path();
    first.execute(QStringLiteral("DELETE FROM T_LOG"));
    Db second;
    EXPECT_NE(second.path(), path);
    EXPECT_EQ(count(second.connection(), QStringLiteral("T_LOG")), 3);
    EXPECT_TRUE(QFile::exists(path));
  }
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_THROW(testsupport::TestDatabase(QStringLiteral("INSERT INTO NO_EXISTE (X) VALUES (1)")), std::runtime_error);
}

TEST(SchemaLoader, SourceSchemaAndDemoRowsLoad) {
  testsupport::TestDatabase fixture;
  db::Connection& c = fixture.connection();
  EXPECT_FALSE(db::SchemaLoader::sqlFiles(db::SchemaLoader::sourceSchemaFolder()).isEmpty());
  db::SchemaLoader::applyDemo(c, db::SchemaLoader::sourceDemoFolder());
  EXPECT_EQ(c.transactionCount(), 0);
  EXPECT_TRUE(c.errors().isEmpty());
}
