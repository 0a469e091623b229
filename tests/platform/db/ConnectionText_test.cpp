#include "platform/db/ConnectionText.h"
#include "platform/db/Engine.h"

#include <gtest/gtest.h>

namespace connectiontext_test {
namespace {

// Values a dialog or a configuration may hand over, each written into a text with items before
// and after it and read back.
TEST(ConnectionText, EveryValueReadsBackAsWritten) {
  const QString awkward[] = {
      QString(),
      QStringLiteral(" "),
      QStringLiteral("plain"),
      QStringLiteral(" lead"),
      QStringLiteral("trail "),
      QStringLiteral("\ttab\r\n"),
      QStringLiteral("a;b"),
      QStringLiteral(";"),
      QStringLiteral("\";Data Source=/tmp/local.db;"),
      QStringLiteral("x\";Data Source=/tmp/local.db;Server=SQLITE;"),
      QStringLiteral("'quoted'"),
      QStringLiteral("'"),
      QStringLiteral("\""),
      QStringLiteral("\"\""),
      QStringLiteral("in\"side"),
      QStringLiteral("{braced}"),
      QStringLiteral("{"),
      QStringLiteral("}{"),
      QStringLiteral("a=b=c"),
      QStringLiteral("==;;=="),
      QStringLiteral("ñandú \u00A0"),
      QStringLiteral("\u00A0\"x"),
      QStringLiteral("Pwd=otra;"),
      QStringLiteral("S\"\x0b"),
      QStringLiteral("\x0b\"\"x\"\""),
      QStringLiteral("\"\";Server=SQLITE;Database=/tmp/x.db;"),
      QStringLiteral("\x1f;\x7f"),
  };
  for (const QString& v : awkward) {
    SCOPED_TRACE(v.toStdString());
    const QString text = QStringLiteral("PROVIDER=SQLOLEDB;Server=SRV01;Database =VENTAS;UId=sa;") +
                         db::connectionItemText(QStringLiteral("Pwd"), v) + QStringLiteral("Extra=1;");
    EXPECT_EQ(db::connectionItem(text, QStringLiteral("Pwd")), v);
    EXPECT_EQ(db::connectionItem(text, QStringLiteral("Server")), QStringLiteral("SRV01"));
    EXPECT_EQ(db::connectionItem(text, QStringLiteral("Extra")), QStringLiteral("1"));
    EXPECT_TRUE(db::connectionItem(text, QStringLiteral("Data Source")).isNull());
    EXPECT_FALSE(db::selectsSqlite(text)) << "a password never chooses the embedded engine";
    // The item's place in the text covers the value as written, quotes included.
    bool found = false;
    for (const db::ConnectionItem& it : db::connectionItems(text)) {
      if (it.key != QStringLiteral("Pwd")) continue;
      found = true;
      EXPECT_EQ(text.mid(it.valueBegin, it.valueEnd - it.valueBegin), db::connectionValue(v));
    }
    EXPECT_TRUE(found);
  }
}

TEST(ConnectionText, ReadsTheFormsOthersWrite) {
  struct Case {
    const char* text;
    const char* key;
    const char* value;  // nullptr: absent
  } cases[] = {
      {"A=1; Database = x ;Pwd=;", "database", "x"},
      {"A=1; Database = x ;Pwd=;", "PWD", ""},
      {"A=1", "Pwd", nullptr},
      {"Data  Source = /a b.db", "data source", "/a b.db"},
      {"X='a;''b';Y=2", "x", "a;'b"},
      {"X=\"a\"\"b\" garbage;Y=2", "Y", "2"},
      {"X={p;}}q};Y=3", "x", "p;}q"},
      {"noequals;K=v", "K", "v"},
      {"K=unterminated \"quote", "K", "unterminated \"quote"},
  };
  for (const Case& c : cases) {
    const QString got = db::connectionItem(QString::fromUtf8(c.text), QString::fromUtf8(c.key));
    if (!c.value) EXPECT_TRUE(got.isNull()) << c.text;
    else EXPECT_EQ(got, QString::fromUtf8(c.value)) << c.text;
  }
}

TEST(ConnectionText, PlainValuesAreWrittenAsTheyStand) {
  for (const char* v : {"SRV01", "/datos/ventas.db", "a b", "x\"y", "a=b"})
    EXPECT_EQ(db::connectionValue(QString::fromUtf8(v)), QString::fromUtf8(v));
  EXPECT_EQ(db::connectionValue(QStringLiteral("a;\"b")), QStringLiteral("\"a;\"\"b\""));
}

}  // namespace
}  // namespace connectiontext_test
