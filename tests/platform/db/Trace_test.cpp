/*
 * Checks that the SQL trace hides passwords and still shows what ran, what failed and how long it
 * took. The masking functions are tested on plain texts first; then real statements run while a
 * TraceOn is alive, and readTrace fetches the file they left. The trace switch outlives a single
 * test, so it has to be off again when the scope ends.
 */
#include "platform/db/DbFixture.h"

#include "platform/db/Trace.h"

#include <QFile>
#include <gtest/gtest.h>

namespace trace_test {
using namespace dbtest;

namespace {

// A file that can't be opened reads as empty text, so a check that something is absent proves
// little unless another finds an entry.
QString readTrace() {
  QFile f(db::trace::filePath());
  if (!f.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(f.readAll());
}

// The old file goes before tracing starts, so the log holds this scope's entries alone. The
// destructor also runs when an ASSERT leaves the test early.
struct TraceOn {
  TraceOn() {
    QFile::remove(db::trace::filePath());
    db::trace::setEnabled(true);
  }
  ~TraceOn() { db::trace::setEnabled(false); }
};

}  // namespace

TEST(Trace, PasswordsAreMasked) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // In a connection text the value runs up to the semicolon, blanks included: "clave secreta" is
  // masked whole.
  const Case connectionTexts[] = {
      {"PROVIDER=SQLOLEDB;Server=S1;Database =V;UId=sa;Pwd=clave secreta;", "PROVIDER=SQLOLEDB;Server=S1;Database =V;UId=sa;Pwd=****;"},
      {"Provider=OraOLEDB.Oracle.1;Data Source=X;User Id=u;Password=p4ss;", "Provider=OraOLEDB.Oracle.1;Data Source=X;User Id=u;Password=****;"},
      {"Password=abc", "Password=****"},
      {"Server=SQLITE;Database=/a.db", "Server=SQLITE;Database=/a.db"},
  };
  for (const Case& c : connectionTexts)
    EXPECT_EQ(db::trace::maskConnectionText(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected));
  // A password column masks every quoted text of its statement, NOMBRE's 'ana' too, since in an
  // INSERT the values stand apart from their column names. Without such a name 'Bebidas' stays
  // readable. A doubled quote doesn't end a text: 'o''secreta' becomes a single '****'.
  const Case statements[] = {
      {"UPDATE TA_USUARIOS SET PASSWORD = 'o''secreta' WHERE NOMBRE = 'ana'",
       "UPDATE TA_USUARIOS SET PASSWORD = '****' WHERE NOMBRE = '****'"},
      {"INSERT INTO TA_USUARIOS (NOMBRE, Password) VALUES ('ana', 'h4sh')",
       "INSERT INTO TA_USUARIOS (NOMBRE, Password) VALUES ('****', '****')"},
      {"INSERT INTO T (CNN) VALUES ('Server=s;Pwd=xyz;')", "INSERT INTO T (CNN) VALUES ('****')"},
      {"Server=s;Pwd=xyz", "Server=s;Pwd=****"},
      {"SELECT * FROM T_FAM WHERE NOMBRE = 'Bebidas'", "SELECT * FROM T_FAM WHERE NOMBRE = 'Bebidas'"},
      // An access key's value alone; a name that only ends like it is no key.
      {"UPDATE T SET CLAVE_ACCESO = 'x''1', NOMBRE = 'ana'", "UPDATE T SET CLAVE_ACCESO = '****', NOMBRE = 'ana'"},
      {"UPDATE T SET XCLAVE_ACCESO = 'x', NOMBRE = 'ana'", "UPDATE T SET XCLAVE_ACCESO = 'x', NOMBRE = 'ana'"},
      {"UPDATE T SET CONTRASEÑA = 'x'", "UPDATE T SET CONTRASEÑA = '****'"},
      // Bare values end at a blank or ";"; one masked already stays as it is.
      {"Server=s; PWD =  abc def", "Server=s; PWD =  **** def"},
      {"Server=s;Pwd=****;Uid=u", "Server=s;Pwd=****;Uid=u"},
      {"Server=s;Pwd=;Uid=u", "Server=s;Pwd=;Uid=u"},
      // A quoted text left open hides everything after its quote.
      {"SET PASSWORD = 'abc", "SET PASSWORD = '****'"},
      {"UPDATE T SET CLAVE_ACCESO = 'a''b", "UPDATE T SET CLAVE_ACCESO = '****'"},
      {"INSERT INTO T (Password) VALUES ('a', 'b", "INSERT INTO T (Password) VALUES ('****', '****'"},
  };
  for (const Case& c : statements)
    EXPECT_EQ(db::trace::maskStatement(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected));
}

TEST(Trace, EntriesShowTextsBeforeAndAfterWithErrors) {
  Db fixture;
  db::Connection& c = fixture.connection();
  {
    TraceOn on;
    c.Execute(QStringLiteral("SELECT NOMBRE FROM T_FAM WHERE IDFAMILIA = 'A'"));
    EXPECT_FALSE(c.tryExecute(QStringLiteral("SELECT * FROM NO_EXISTE")));
    db::Connection refused;
    // Open throws, yet its connection text must reach the log with the password masked.
    EXPECT_THROW(refused.Open(QStringLiteral("Server=SQLITE;Database=/no/existe.db;UId=u;Pwd=muysecreta;")),
                 db::DbError);
    ASSERT_TRUE(c.tryExecuteBound(QStringLiteral("CREATE TABLE T_OPER (NOMBRE varchar(20), Password varchar(64))"), {}));
    auto rs = std::make_unique<db::Recordset>();
    rs->Open(QStringLiteral("SELECT * FROM T_OPER"), &c, db::adOpenDynamic, db::adLockOptimistic);
    // The secret is set through a field and appears in no SQL written here, so this covers what
    // Update itself sends.
    rs->AddNew();
    rs->Fields(QStringLiteral("NOMBRE")) = rt::Value("ana");
    rs->Fields(QStringLiteral("Password")) = rt::Value("hash-secreto");
    rs->Update();
    const QString log = readTrace();
    EXPECT_FALSE(log.contains(QStringLiteral("hash-secreto")));
    EXPECT_TRUE(log.contains(QStringLiteral("  > SELECT NOMBRE FROM T_FAM WHERE IDFAMILIA = 'A'")));
    EXPECT_TRUE(log.contains(QStringLiteral("  = SELECT NOMBRE FROM T_FAM")));
    EXPECT_TRUE(log.contains(QStringLiteral(" ms")));
    EXPECT_TRUE(log.contains(QStringLiteral("! 0x80040e37 (208)")));
    EXPECT_TRUE(log.contains(QStringLiteral("Pwd=****")));
    EXPECT_FALSE(log.contains(QStringLiteral("muysecreta")));
  }
  // Read after the block, once TraceOn has switched tracing off.
  const QString before = readTrace();
  c.Execute(QStringLiteral("SELECT 1"));
  EXPECT_EQ(readTrace(), before);  // off again: nothing more is written
}

TEST(Trace, OffUnlessAsked) {
  // With the variable at "1" tracing was requested from outside, so the default can't be checked.
  if (qEnvironmentVariable("VENTAS_SQL_TRACE") == QLatin1String("1")) GTEST_SKIP() << "trace pedido";
  EXPECT_FALSE(db::trace::enabled());
}
}  // namespace trace_test
