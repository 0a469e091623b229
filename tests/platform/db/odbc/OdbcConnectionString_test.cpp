// Translation of the old connection texts into ODBC texts.
#include "platform/db/odbc/OdbcConnectionString.h"

#include <gtest/gtest.h>

#include <ostream>

#include <optional>

namespace odbcconnectionstring_test {
using namespace db::odbc;

namespace {

// Sets (or clears) an environment variable for one scope.
class EnvGuard {
 public:
  // The guard keeps the pointer and not a copy of the name, so the name must outlive the guard.
  EnvGuard(const char* name, std::optional<QByteArray> value) : name_(name) {
    // qgetenv gives an empty array both for an unset variable and for one set to nothing, so
    // whether it was set is kept apart; otherwise the destructor could not tell the two.
    had_ = qEnvironmentVariableIsSet(name);
    old_ = qgetenv(name);
    // No value means the variable is removed for the scope, which is not the same as setting it to
    // an empty text.
    if (value) qputenv(name, *value);
    else qunsetenv(name);
  }
  // Runs on every way out of the scope, also when a failed ASSERT returns early from the test, so
  // one case cannot change the environment of the next.
  ~EnvGuard() {
    if (had_) qputenv(name_, old_);
    else qunsetenv(name_);
  }

 private:
  const char* name_;
  bool had_ = false;
  QByteArray old_;
};

// One old connection text, the environment it is translated under and the result. With ok false,
// expected holds only a piece of the error message, and neither kind nor loginTimeout is compared.
struct TranslationCase {
  const char* name;
  const char* input;
  // Left empty, the variable is unset during the case. A SQL Server text then falls back to the
  // FreeTDS driver, whereas an Oracle text has no fallback and fails with the variable's name in
  // the message.
  std::optional<QByteArray> sqlServerDriver;
  std::optional<QByteArray> oracleDriver;
  bool ok;
  ServerKind kind;
  const char* expected;  // the ODBC text, or a piece of the error message when !ok
  // The seconds named in the text, as 7 for "Connect Timeout=7", or -1 when it names none.
  int loginTimeout;
};

void PrintTo(const TranslationCase& c, std::ostream* os) { *os << c.name; }

class Translation : public ::testing::TestWithParam<TranslationCase> {};

TEST_P(Translation, GivesTheOdbcText) {
  const TranslationCase& c = GetParam();
  // Both variables are fixed before the translation, whichever server the case is about; a driver
  // name set on the machine would otherwise show up in the DRIVER part and fail the comparison.
  EnvGuard sqlServer(kSqlServerDriverVariable, c.sqlServerDriver);
  EnvGuard oracle(kOracleDriverVariable, c.oracleDriver);
  const OdbcConnectionText t = translateConnectionString(QString::fromUtf8(c.input));
  // A wrong ok stops the case here, because the remaining checks read either the text or the error
  // and only one of them has a meaning.
  ASSERT_EQ(t.ok, c.ok) << t.error.toStdString();
  if (!c.ok) {
    EXPECT_TRUE(t.error.contains(QString::fromUtf8(c.expected))) << t.error.toStdString();
    return;
  }
  EXPECT_EQ(t.kind, c.kind);
  // The text is compared letter by letter, so the order of the parts counts: driver, server,
  // database, login, the fixed FreeTDS settings and then the application name.
  EXPECT_EQ(t.text.toStdString(), std::string(c.expected));
  EXPECT_EQ(t.loginTimeoutSeconds, c.loginTimeout);
}

const TranslationCase kTranslations[] = {
    {"built_sql_server_text", "PROVIDER=SQLOLEDB;Server=srv01;Database =VENTAS;UId=sa;Pwd=clave;", std::nullopt,
     std::nullopt, true, ServerKind::SqlServer,
     "DRIVER={FreeTDS};SERVER=srv01;DATABASE=VENTAS;UID=sa;PWD=clave;TDS_Version=7.4;ClientCharset=UTF-8;", -1},
    {"keys_any_case_blanks_around_equals", "provider = sqloledb ; SERVER = srv01 ; database= VENTAS;uid =sa;PWD= clave ;",
     std::nullopt, std::nullopt, true, ServerKind::SqlServer,
     "DRIVER={FreeTDS};SERVER=srv01;DATABASE=VENTAS;UID=sa;PWD=clave;TDS_Version=7.4;ClientCharset=UTF-8;", -1},
    {"port_and_instance_kept", "PROVIDER=SQLOLEDB;Server=10.0.0.5,1500;Database =D;UId=u;Pwd=p;", std::nullopt,
     std::nullopt, true, ServerKind::SqlServer,
     "DRIVER={FreeTDS};SERVER=10.0.0.5,1500;DATABASE=D;UID=u;PWD=p;TDS_Version=7.4;ClientCharset=UTF-8;", -1},
    {"named_instance", "PROVIDER=SQLOLEDB;Server=CAJA1\\SQLEXPRESS;Database =D;UId=u;Pwd=p;", std::nullopt,
     std::nullopt, true, ServerKind::SqlServer,
     "DRIVER={FreeTDS};SERVER=CAJA1\\SQLEXPRESS;DATABASE=D;UID=u;PWD=p;TDS_Version=7.4;ClientCharset=UTF-8;", -1},
    {"local_server_names", "PROVIDER=SQLOLEDB;Server=(local)\\SQLEXPRESS;Database =D;UId=u;Pwd=p;", std::nullopt,
     std::nullopt, true, ServerKind::SqlServer,
     "DRIVER={FreeTDS};SERVER=127.0.0.1\\SQLEXPRESS;DATABASE=D;UID=u;PWD=p;TDS_Version=7.4;ClientCharset=UTF-8;", -1},
    {"tcp_prefix_dropped", "PROVIDER=SQLOLEDB;Server=tcp:srv,1433;Database =D;UId=u;Pwd=p;", std::nullopt,
     std::nullopt, true, ServerKind::SqlServer,
     "DRIVER={FreeTDS};SERVER=srv,1433;DATABASE=D;UID=u;PWD=p;TDS_Version=7.4;ClientCharset=UTF-8;", -1},
    {"password_with_semicolon_and_brace_quoted", "PROVIDER=SQLOLEDB;Server=s;Database =D;UId=u;Pwd=\"a;b}c\";",
     std::nullopt, std::nullopt, true, ServerKind::SqlServer,
     "DRIVER={FreeTDS};SERVER=s;DATABASE=D;UID=u;PWD={a;b}}c};TDS_Version=7.4;ClientCharset=UTF-8;", -1},
    {"empty_database_left_out", "PROVIDER=SQLOLEDB;Server=s;Database =;UId=u;Pwd=;", std::nullopt, std::nullopt, true,
     ServerKind::SqlServer, "DRIVER={FreeTDS};SERVER=s;UID=u;PWD=;TDS_Version=7.4;ClientCharset=UTF-8;", -1},
    {"extras_application_and_timeout",
     "PROVIDER=SQLOLEDB;Server=s;Database =D;UId=u;Pwd=p;Application Name=ventas;Connect Timeout=7;"
     "Persist Security Info=False;",
     std::nullopt, std::nullopt, true, ServerKind::SqlServer,
     "DRIVER={FreeTDS};SERVER=s;DATABASE=D;UID=u;PWD=p;TDS_Version=7.4;ClientCharset=UTF-8;APP=ventas;", 7},
    {"driver_name_from_environment", "PROVIDER=SQLOLEDB;Server=s;Database =D;UId=u;Pwd=p;",
     QByteArray("ODBC Driver 18 for SQL Server"), std::nullopt, true, ServerKind::SqlServer,
     "DRIVER={ODBC Driver 18 for SQL Server};SERVER=s;DATABASE=D;UID=u;PWD=p;TDS_Version=7.4;ClientCharset=UTF-8;", -1},
    {"trusted_connection", "Provider=SQLOLEDB.1;Integrated Security=SSPI;Data Source=srv;Initial Catalog=D;",
     std::nullopt, std::nullopt, true, ServerKind::SqlServer,
     "DRIVER={FreeTDS};SERVER=srv;DATABASE=D;Trusted_Connection=Yes;TDS_Version=7.4;ClientCharset=UTF-8;", -1},
    {"sql_server_without_server_fails", "PROVIDER=SQLOLEDB;Database =D;UId=u;Pwd=p;", std::nullopt, std::nullopt,
     false, ServerKind::SqlServer, "servidor", -1},
    {"oracle_text", "Provider=OraOLEDB.Oracle.1;Data Source=ORCL;User Id=ventas;Password=p;", std::nullopt,
     QByteArray("Oracle 19 ODBC driver"), true, ServerKind::Oracle,
     "DRIVER={Oracle 19 ODBC driver};DBQ=ORCL;UID=ventas;PWD=p;", -1},
    {"oracle_without_driver_fails", "Provider=OraOLEDB.Oracle.1;Data Source=ORCL;User Id=ventas;Password=p;",
     std::nullopt, std::nullopt, false, ServerKind::Oracle, "VENTAS_ODBC_ORACLE_DRIVER", -1},
    {"odbc_driver_text_passes_unchanged", "Driver=SQLite3;Database=/tmp/x y.db;", std::nullopt, std::nullopt, true,
     ServerKind::PassThrough, "Driver=SQLite3;Database=/tmp/x y.db;", -1},
    {"dsn_text_passes_unchanged", "DSN=ventas;UID=u;PWD={a;b};", std::nullopt, std::nullopt, true,
     ServerKind::PassThrough, "DSN=ventas;UID=u;PWD={a;b};", -1},
    {"msdasql_provider_removed", "Provider=MSDASQL.1;Driver={SQLite3};Database=/tmp/a.db", std::nullopt, std::nullopt,
     true, ServerKind::PassThrough, "Driver={SQLite3};Database=/tmp/a.db", -1},
    {"unknown_provider_fails", "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=c:\\a.mdb;", std::nullopt, std::nullopt,
     false, ServerKind::PassThrough, "Microsoft.Jet.OLEDB.4.0", -1},
    {"nothing_to_go_by_fails", "User Id=u;Password=p;", std::nullopt, std::nullopt, false, ServerKind::PassThrough,
     "proveedor", -1},
};

INSTANTIATE_TEST_SUITE_P(OdbcConnectionString, Translation, ::testing::ValuesIn(kTranslations),
                         [](const auto& info) { return std::string(info.param.name); });

// The three texts fail in different ways: no Oracle driver configured, no server named and an
// unknown provider. Each carries the same password, which must not be copied into the message.
TEST(OdbcConnectionString, ErrorsNeverHoldThePassword) {
  // Without this the first text would translate well on a machine that has the variable set, and
  // the ASSERT_FALSE below would fail.
  EnvGuard oracle(kOracleDriverVariable, std::nullopt);
  for (const char* text : {"Provider=OraOLEDB.Oracle.1;Data Source=ORCL;User Id=u;Password=Secreto99;",
                           "PROVIDER=SQLOLEDB;Database =D;UId=u;Pwd=Secreto99;",
                           "Provider=Raro;Pwd=Secreto99;"}) {
    const OdbcConnectionText t = translateConnectionString(QString::fromUtf8(text));
    ASSERT_FALSE(t.ok) << text;
    EXPECT_FALSE(t.error.contains(QLatin1String("Secreto99"))) << t.error.toStdString();
  }
}

// Braces are put on for a semicolon, a brace or a leading blank. A closing brace inside is
// doubled, so "a}b" becomes "{a}}b}", while an opening one is not: "{a" becomes "{{a}". An inner
// blank or an equals sign needs no braces.
TEST(OdbcConnectionString, ValuesAreBracedOnlyWhenTheyMustBe) {
  const struct { const char* in; const char* out; } cases[] = {
      {"plain", "plain"},
      {"", ""},
      {"a b", "a b"},
      {"a;b", "{a;b}"},
      {"a}b", "{a}}b}"},
      {"{a", "{{a}"},
      {" lead", "{ lead}"},
      {"x=y", "x=y"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(quoteOdbcValue(QString::fromUtf8(c.in)).toStdString(), std::string(c.out)) << c.in;
}

TEST(OdbcConnectionString, ParsesQuotedAndBracedValues) {
  // Five pieces go in and four items come out, since "noequals" has no equals sign and is dropped.
  // Semicolons inside quotes or braces do not end a value, and a doubled quote or closing brace
  // stands for one: 'x;''y' reads as x;'y and {p;}}q} as p;}q.
  const QList<ConnectionItem> items =
      parseConnectionItems(QStringLiteral("A = 'x;''y' ; B={p;}}q};C=\"d\"\"e\";noequals;D=  last  "));
  ASSERT_EQ(items.size(), 4);
  EXPECT_EQ(items[0].key, QStringLiteral("A"));
  EXPECT_EQ(items[0].value, QStringLiteral("x;'y"));
  EXPECT_EQ(items[1].value, QStringLiteral("p;}q"));
  EXPECT_EQ(items[2].value, QStringLiteral("d\"e"));
  // Blanks around an unquoted value are trimmed away.
  EXPECT_EQ(items[3].value, QStringLiteral("last"));
  // A missing key gives a null text, which a caller can tell from a key that is present with an
  // empty value.
  EXPECT_TRUE(itemValue(items, {"missing"}).isNull());
  // The names are tried in turn and without regard to case, so "b" finds the item whose key is B.
  EXPECT_EQ(itemValue(items, {"missing", "b"}), QStringLiteral("p;}q"));
}

// Only the password's value is replaced; the keys, the blanks around it and the other parts stay.
// In {a;b}};x} the doubled brace does not close the value, which runs on to the brace after x.
// Four stars are written whatever the length, so "clave" and "otra" look alike.
TEST(OdbcConnectionString, RedactsEveryPassword) {
  const struct { const char* in; const char* out; } cases[] = {
      {"DRIVER={FreeTDS};SERVER=s;UID=u;PWD=clave;TDS_Version=7.4;",
       "DRIVER={FreeTDS};SERVER=s;UID=u;PWD=****;TDS_Version=7.4;"},
      {"UID=u;PWD={a;b}};x};Password=  otra ;", "UID=u;PWD=****;Password=  **** ;"},
      {"Server=s;UId=u;", "Server=s;UId=u;"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(redactConnectionString(QString::fromUtf8(c.in)).toStdString(), std::string(c.out)) << c.in;
}

}  // namespace
}  // namespace odbcconnectionstring_test
