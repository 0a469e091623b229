/*
 * Exercises db::Recordset on a small fixture database: how column values get their kinds, how the
 * cursor moves, and how edits travel back to the table. Each test builds its own fixture, so
 * changes made in one do not reach another. Write tests assign through Fields, call Update, Delete
 * or a move, and then mostly look at the table with rawText or count, which do not depend on what
 * the recordset still holds in memory. Expected failures are compared by error number through
 * thrownNumber.
 */
#include "platform/db/DbFixture.h"

#include "platform/db/Literals.h"

#include <gtest/gtest.h>

namespace recordset_test {
using namespace dbtest;
using db::Recordset;
using K = rt::Value::Kind;

namespace {

// Returns 0 when f raises nothing, so an expected error that never comes shows up as a mismatch.
// Only DbError is caught; an unrelated exception ends the test.
int32_t thrownNumber(const std::function<void()>& f) {
  try {
    f();
  } catch (const db::DbError& e) {
    return e.number();
  }
  return 0;
}

// Opens for writing unless told otherwise, so tests that only read pass adLockReadOnly. The
// recordset receives a pointer to the connection; callers declare the fixture first so that it is
// destroyed last.
std::unique_ptr<Recordset> open(db::Connection& c, const QString& sql, int lock = db::adLockOptimistic) {
  auto rs = std::make_unique<Recordset>();
  rs->Open(sql, &c, db::adOpenDynamic, lock);
  return rs;
}

// Parts of the time left out are zero, so at(2025, 1, 2) is midnight.
QDateTime at(int y, int m, int d, int h = 0, int mi = 0, int s = 0) {
  return QDateTime(QDate(y, m, d), QTime(h, mi, s));
}

}  // namespace

// The ORDER BY matters: the first half reads article 001 and the part after MoveNext reads 002,
// whose empty and null columns differ from those of 001.
TEST(RecordsetValues, KindsFollowTheDeclaredTypes) {
  Db fixture;
  auto rs = open(fixture.connection(), QStringLiteral("SELECT * FROM T_ART ORDER BY CODIGO"),
                 db::adLockReadOnly);
  ASSERT_EQ(rs->RecordCount(), 2);
  EXPECT_EQ(rs->value(QStringLiteral("PRECIO")), rt::Value(rt::Money::fromDouble(1250.5)));
  EXPECT_EQ(rs->value(QStringLiteral("ALTA")), rt::Value(at(2024, 3, 1, 10, 30)));
  EXPECT_EQ(rs->value(QStringLiteral("ACTIVO")), rt::Value(true));
  EXPECT_EQ(rs->value(QStringLiteral("STOCK")), rt::Value(int32_t(10)));
  EXPECT_EQ(rs->value(QStringLiteral("PESO")), rt::Value(0.5));
  EXPECT_EQ(rs->value(QStringLiteral("descripcion")), rt::Value("Yerba"));  // any letter case
  EXPECT_TRUE(rs->value(QStringLiteral("NOTAS")).isNull());
  rs->MoveNext();
  // Null and the empty text stay apart.
  EXPECT_EQ(rs->value(QStringLiteral("DESCRIPCION")), rt::Value(""));
  EXPECT_EQ(rs->value(QStringLiteral("NOTAS")), rt::Value(""));
  EXPECT_TRUE(rs->value(QStringLiteral("ALTA")).isNull());
  EXPECT_TRUE(rs->value(QStringLiteral("STOCK")).isNull());
  EXPECT_EQ(rs->value(QStringLiteral("PRECIO")), rt::Value(rt::Money::fromUnits(300)));
  EXPECT_EQ(rs->value(QStringLiteral("ACTIVO")), rt::Value(false));
  EXPECT_FALSE(rs->Fields(QStringLiteral("Notas")).isNull());
  // An empty text has an actual size of 0 although it is not null, so a size of 0 cannot be used
  // to tell that a value is missing.
  EXPECT_EQ(rs->Fields(QStringLiteral("DESCRIPCION")).ActualSize(), 0);

  EXPECT_EQ(thrownNumber([&] { rs->Fields(QStringLiteral("NO_ESTA")); }), db::err::kItemNotFound);
  // An index past the last column raises the same error as an unknown name. hasField is the way to
  // ask without an exception.
  EXPECT_EQ(thrownNumber([&] { rs->Fields(99); }), db::err::kItemNotFound);
  EXPECT_FALSE(rs->hasField(QStringLiteral("NO_ESTA")));
  EXPECT_TRUE(rs->hasField(QStringLiteral("codigo")));
}

// Text columns report their declared length, as CODIGO does with 10, while numbers and dates
// report the fixed width of their type. The two long types have no declared length and report
// 2147483647, the largest 32-bit integer.
TEST(RecordsetValues, FieldTypeCodesAndSizes) {
  Db fixture;
  auto rs = open(fixture.connection(), QStringLiteral("SELECT * FROM T_ART"), db::adLockReadOnly);
  struct Case {
    const char* field;
    int type;
    int size;
  };
  const Case cases[] = {
      {"CODIGO", db::adVarChar, 10},        {"PRECIO", db::adCurrency, 8},
      {"ALTA", db::adDBTimeStamp, 16},      {"ACTIVO", db::adBoolean, 2},
      {"STOCK", db::adInteger, 4},          {"PESO", db::adDouble, 8},
      {"NOTAS", db::adLongVarChar, 2147483647}, {"CHICO", db::adSmallInt, 2},
      {"GRANDE", db::adBigInt, 8},          {"INICIAL", db::adChar, 1},
      {"NOMBRE_N", db::adVarWChar, 30},     {"TASA", db::adNumeric, 19},
      {"DIA", db::adDBDate, 6},             {"FOTO", db::adLongVarBinary, 2147483647},
  };
  for (const Case& c : cases) {
    db::Field f = rs->Fields(QString::fromUtf8(c.field));
    EXPECT_EQ(f.Name(), QString::fromUtf8(c.field));
    EXPECT_EQ(f.Type(), c.type) << c.field;
    EXPECT_EQ(f.DefinedSize(), c.size) << c.field;
  }
  // Through a view the declared types still show.
  auto view = open(fixture.connection(), QStringLiteral("SELECT * FROM V_ART"), db::adLockReadOnly);
  EXPECT_EQ(view->Fields(QStringLiteral("PRECIO")).Type(), db::adCurrency);
}

// Calculated columns have no declared type to go by, so the kind comes from the value itself.
// MAX(CODIGO) must stay the text "002" and not turn into the number 2.
TEST(RecordsetValues, ExpressionColumnsTakeTheKindOfTheirValues) {
  Db fixture;
  auto rs = open(fixture.connection(),
                 QStringLiteral("SELECT COUNT(*) AS N, MAX(ALTA) AS ULTIMA, MAX(CODIGO) AS MAYOR, "
                                "SUM(PESO) AS PESOS FROM T_ART"),
                 db::adLockReadOnly);
  EXPECT_EQ(rs->value(QStringLiteral("N")), rt::Value(int32_t(2)));
  EXPECT_EQ(rs->Fields(QStringLiteral("N")).Type(), db::adInteger);
  // The stored date form reads back as a date even without a declared type.
  EXPECT_EQ(rs->value(QStringLiteral("ULTIMA")), rt::Value(at(2024, 3, 1, 10, 30)));
  EXPECT_EQ(rs->Fields(QStringLiteral("ULTIMA")).Type(), db::adDBTimeStamp);
  EXPECT_EQ(rs->value(QStringLiteral("MAYOR")), rt::Value("002"));
  EXPECT_EQ(rs->value(QStringLiteral("PESOS")), rt::Value(0.5));
}

TEST(RecordsetNavigation, BofEofAndMoves) {
  Db fixture;
  auto rs = open(fixture.connection(), QStringLiteral("SELECT MENSAJE FROM T_LOG ORDER BY CANT"),
                 db::adLockReadOnly);
  EXPECT_FALSE(rs->BOF());
  EXPECT_FALSE(rs->EOF());
  EXPECT_EQ(rs->RecordCount(), 3);
  // Positions count from 1, so the last of the three rows is position 3.
  EXPECT_EQ(rs->AbsolutePosition(), 1);
  QStringList seen;
  for (; !rs->EOF(); rs->MoveNext()) seen << rs->value(0).textValue();
  EXPECT_EQ(seen, (QStringList{"uno", "dos", "tres"}));
  // The loop left the cursor at EOF. Arriving there is allowed; moving on from there raises, and
  // so does reading a value.
  EXPECT_EQ(thrownNumber([&] { rs->MoveNext(); }), db::err::kBofEof);
  EXPECT_EQ(thrownNumber([&] { rs->value(0); }), db::err::kBofEof);
  rs->MovePrevious();  // from EOF to the last row
  EXPECT_EQ(rs->value(0), rt::Value("tres"));
  rs->MoveFirst();
  // The same rule holds at the other end: the first step back from row one reaches BOF, the second
  // raises, and MoveNext from BOF lands on the first row again.
  rs->MovePrevious();
  EXPECT_TRUE(rs->BOF());
  EXPECT_EQ(thrownNumber([&] { rs->MovePrevious(); }), db::err::kBofEof);
  rs->MoveNext();
  EXPECT_EQ(rs->value(0), rt::Value("uno"));
  rs->MoveLast();
  EXPECT_EQ(rs->AbsolutePosition(), 3);
  rs->setAbsolutePosition(2);
  EXPECT_EQ(rs->value(0), rt::Value("dos"));

  auto empty = open(fixture.connection(), QStringLiteral("SELECT * FROM T_LOG WHERE CANT = 99"),
                    db::adLockReadOnly);
  EXPECT_TRUE(empty->BOF());
  EXPECT_TRUE(empty->EOF());
  EXPECT_EQ(empty->RecordCount(), 0);
  empty->MoveFirst();  // no error on an empty recordset
  EXPECT_EQ(thrownNumber([&] { empty->MoveNext(); }), db::err::kBofEof);
  // The column exists even with no rows, so the error is about the missing row and not about an
  // unknown field.
  EXPECT_EQ(thrownNumber([&] { empty->Fields(0).Value(); }), db::err::kBofEof);
}

TEST(RecordsetNavigation, OpenAndClosedConditions) {
  Db fixture;
  Recordset rs;
  // State and RecordCount answer on a closed recordset, with 0 and -1, whereas EOF and Close
  // raise.
  EXPECT_EQ(rs.State(), 0);
  EXPECT_EQ(rs.RecordCount(), -1);
  EXPECT_EQ(thrownNumber([&] { rs.EOF(); }), db::err::kObjectClosed);
  EXPECT_EQ(thrownNumber([&] { rs.Close(); }), db::err::kObjectClosed);
  rs.Open(QStringLiteral("SELECT * FROM T_LOG"), &fixture.connection());
  EXPECT_EQ(rs.State(), 1);
  // An open recordset must be closed before it is opened on another query; Open does not close it
  // by itself.
  EXPECT_EQ(thrownNumber([&] { rs.Open(QStringLiteral("SELECT 1"), &fixture.connection()); }),
            db::err::kObjectOpen);
  rs.Close();
  // A statement that returns no rows leaves the recordset closed.
  rs.Open(QStringLiteral("UPDATE T_LOG SET CANT = CANT WHERE CANT = 1"), &fixture.connection());
  EXPECT_EQ(rs.State(), 0);
  // A failing query raises with the connection's first error.
  EXPECT_EQ(thrownNumber([&] { rs.Open(QStringLiteral("SELECT * FROM NO_EXISTE"), &fixture.connection()); }),
            db::err::kNoSuchTable);
  // A failed Open leaves the recordset closed, not half open.
  EXPECT_EQ(rs.State(), 0);
}

TEST(RecordsetWriteBack, AddNewWritesTheRowAndReadsItBack) {
  Db fixture;
  db::Connection& c = fixture.connection();
  // The condition matches nothing, so this loads the columns without any rows, which is enough to
  // add one.
  auto rs = open(c, QStringLiteral("SELECT * FROM T_ART WHERE 1 = 0"));
  EXPECT_TRUE(rs->EOF());
  rs->AddNew();
  EXPECT_EQ(rs->EditMode(), db::adEditAdd);
  rs->Fields(QStringLiteral("CODIGO")) = rt::Value("010");
  rs->Fields(QStringLiteral("DESCRIPCION")) = rt::Value("Aceite d'oliva; 1/2 l");
  rs->Fields(QStringLiteral("PRECIO")) = rt::Value(rt::Money::fromDouble(99.99));
  rs->Fields(QStringLiteral("ALTA")) = rt::Value(at(2024, 5, 2, 8, 9, 10));
  rs->Fields(QStringLiteral("NOTAS")) = rt::Value("");
  rs->Update();
  EXPECT_EQ(rs->EditMode(), db::adEditNone);
  // The new row joins the recordset although the query's own condition would not select it.
  EXPECT_EQ(rs->RecordCount(), 1);
  // Defaults the table set show after the write.
  EXPECT_EQ(rs->value(QStringLiteral("ACTIVO")), rt::Value(true));

  // The quote and the semicolon must reach the table as plain text and not end the statement that
  // writes them.
  EXPECT_EQ(rawText(c, QStringLiteral("SELECT DESCRIPCION FROM T_ART WHERE CODIGO = '010'")),
            QStringLiteral("Aceite d'oliva; 1/2 l"));
  // Dates are stored with a space between day and time, unlike the "T" that db::dateLiteral
  // writes.
  EXPECT_EQ(rawText(c, QStringLiteral("SELECT ALTA FROM T_ART WHERE CODIGO = '010'")),
            QStringLiteral("2024-05-02 08:09:10"));
  // NOTAS was assigned an empty text and is stored as one. STOCK was never assigned and stays
  // null, which rawText shows as <null>.
  EXPECT_EQ(rawText(c, QStringLiteral("SELECT NOTAS FROM T_ART WHERE CODIGO = '010'")), QString());
  EXPECT_EQ(rawText(c, QStringLiteral("SELECT STOCK FROM T_ART WHERE CODIGO = '010'")),
            QStringLiteral("<null>"));
  // Reads through a second recordset, so the values come from the table and not from what the
  // first one kept.
  auto again = open(c, QStringLiteral("SELECT * FROM T_ART WHERE CODIGO = '010'"), db::adLockReadOnly);
  EXPECT_EQ(again->value(QStringLiteral("PRECIO")), rt::Value(rt::Money::fromDouble(99.99)));
  EXPECT_EQ(again->value(QStringLiteral("ALTA")), rt::Value(at(2024, 5, 2, 8, 9, 10)));
}

TEST(RecordsetWriteBack, EditUpdateCancelAndImplicitUpdateOnMove) {
  Db fixture;
  db::Connection& c = fixture.connection();
  auto rs = open(c, QStringLiteral("SELECT CODIGO, DESCRIPCION, STOCK FROM T_ART ORDER BY CODIGO"));
  rs->Fields(QStringLiteral("DESCRIPCION")) = rt::Value("Yerba mate");
  EXPECT_EQ(rs->EditMode(), db::adEditInProgress);
  // A pending value is visible through the recordset before Update, while the table still holds
  // the old one; CancelUpdate brings the old one back.
  EXPECT_EQ(rs->value(QStringLiteral("DESCRIPCION")), rt::Value("Yerba mate"));
  rs->CancelUpdate();
  EXPECT_EQ(rs->value(QStringLiteral("DESCRIPCION")), rt::Value("Yerba"));
  EXPECT_EQ(rawText(c, QStringLiteral("SELECT DESCRIPCION FROM T_ART WHERE CODIGO = '001'")),
            QStringLiteral("Yerba"));

  rs->Fields(QStringLiteral("STOCK")) = rt::Value(int32_t(7));
  rs->Update();
  EXPECT_EQ(rawText(c, QStringLiteral("SELECT STOCK FROM T_ART WHERE CODIGO = '001'")), QStringLiteral("7"));

  // Moving off an edited row saves it, as the old layer did.
  rs->Fields(QStringLiteral("DESCRIPCION")) = rt::Value::null();
  rs->MoveNext();
  EXPECT_EQ(rawText(c, QStringLiteral("SELECT DESCRIPCION FROM T_ART WHERE CODIGO = '001'")),
            QStringLiteral("<null>"));
  EXPECT_EQ(rs->value(QStringLiteral("CODIGO")), rt::Value("002"));

  // A cancelled AddNew leaves no row and goes back to where it was.
  rs->AddNew();
  rs->Fields(QStringLiteral("CODIGO")) = rt::Value("050");
  rs->CancelUpdate();
  EXPECT_EQ(rs->RecordCount(), 2);
  // CancelUpdate drops the added row and returns the cursor to 002, the row that was current
  // before AddNew.
  EXPECT_EQ(rs->value(QStringLiteral("CODIGO")), rt::Value("002"));
  EXPECT_EQ(count(c, QStringLiteral("T_ART")), 2);

  // A pending edit keeps the recordset from closing (the caller cancels first).
  rs->Fields(QStringLiteral("STOCK")) = rt::Value(int32_t(1));
  EXPECT_EQ(thrownNumber([&] { rs->Close(); }), db::err::kEditPending);
  // The refused Close left the recordset open with its edit intact, so cancelling and closing
  // again works.
  rs->CancelUpdate();
  rs->Close();
}

TEST(RecordsetWriteBack, DeleteKeepsTheLoopOnTheNextRow) {
  Db fixture;
  db::Connection& c = fixture.connection();
  auto rs = open(c, QStringLiteral("SELECT * FROM T_LOG ORDER BY CANT"));
  rs->MoveNext();
  rs->Delete();
  // After Delete the cursor stands on the removed row, which can no longer be read. MoveNext then
  // goes from the gap to the row that followed: with 1, 2, 3 and 2 deleted, it lands on 3. If
  // Delete advanced by itself, a delete-and-move loop would skip every other row.
  EXPECT_EQ(thrownNumber([&] { rs->value(0); }), db::err::kBofEof);
  rs->MoveNext();
  EXPECT_EQ(rs->value(QStringLiteral("MENSAJE")), rt::Value("tres"));
  EXPECT_EQ(rs->RecordCount(), 2);
  EXPECT_EQ(count(c, QStringLiteral("T_LOG")), 2);
  EXPECT_EQ(count(c, QStringLiteral("T_LOG WHERE CANT = 2")), 0);

  // Deleting every row in the usual loop.
  for (rs->MoveFirst(); !rs->EOF(); rs->MoveNext()) rs->Delete();
  EXPECT_EQ(count(c, QStringLiteral("T_LOG")), 0);
}

TEST(RecordsetWriteBack, LostOptimisticCheck) {
  Db fixture;
  db::Connection& c = fixture.connection();
  // A second connection to the same database plays the other user; its changes do not show in the
  // rows rs has already read.
  auto other = fixture.openAnother();
  auto rs = open(c, QStringLiteral("SELECT * FROM T_ART WHERE CODIGO = '001'"));

  // Another connection changes a column this edit does not touch: the edit still goes in.
  other->Execute(QStringLiteral("UPDATE T_ART SET STOCK = 99 WHERE CODIGO = '001'"));
  rs->Fields(QStringLiteral("DESCRIPCION")) = rt::Value("Yerba suave");
  rs->Update();
  // The recordset still had 10 as STOCK when it saved. The 99 survives because Update neither
  // checks nor writes columns that were not edited.
  EXPECT_EQ(rawText(c, QStringLiteral("SELECT STOCK || DESCRIPCION FROM T_ART WHERE CODIGO = '001'")),
            QStringLiteral("99Yerba suave"));

  // It changes the one this edit changes: the row is not found, nothing is written.
  other->Execute(QStringLiteral("UPDATE T_ART SET DESCRIPCION = 'Otra' WHERE CODIGO = '001'"));
  rs->Fields(QStringLiteral("DESCRIPCION")) = rt::Value("Mia");
  // The recordset remembers "Yerba suave" as the value it started from, but the table now has
  // "Otra", so the check finds no matching row.
  EXPECT_EQ(thrownNumber([&] { rs->Update(); }), db::err::kRowChanged);
  ASSERT_FALSE(c.errors().isEmpty());
  EXPECT_EQ(c.errors().first().number, db::err::kRowChanged);
  // The edit stays pending after the refusal, so the caller decides whether to cancel it; the
  // number is also left in the connection's error list.
  EXPECT_EQ(rs->EditMode(), db::adEditInProgress);
  rs->CancelUpdate();
  EXPECT_EQ(rawText(c, QStringLiteral("SELECT DESCRIPCION FROM T_ART WHERE CODIGO = '001'")),
            QStringLiteral("Otra"));

  // The row deleted meanwhile.
  other->Execute(QStringLiteral("DELETE FROM T_ART WHERE CODIGO = '001'"));
  // Deleting a row that is already gone raises the same error as a changed one instead of passing
  // as done.
  EXPECT_EQ(thrownNumber([&] { rs->Delete(); }), db::err::kRowChanged);
}

// The check compares stored values with the ones read, and here the two differ in form: 10.0 / 3
// is stored as 3.333... but read as 3.3333, raw 33333. A plain equality would find no row and
// report a change that nobody made. Both columns are edited so that both take part in the check.
TEST(RecordsetWriteBack, AmountsAndDatesPassTheCheckWhateverTheirStoredForm) {
  Db fixture;
  db::Connection& c = fixture.connection();
  // An amount worked out by the engine in floating point, a date stored with a "T".
  ASSERT_TRUE(c.tryExecuteBound(
      QStringLiteral("UPDATE T_ART SET PRECIO = 10.0 / 3, ALTA = '2024-03-01T10:30:00' WHERE CODIGO = '001'"), {}));
  auto rs = open(c, QStringLiteral("SELECT * FROM T_ART WHERE CODIGO = '001'"));
  EXPECT_EQ(rs->value(QStringLiteral("PRECIO")), rt::Value(rt::Money::fromRaw(33333)));
  rs->Fields(QStringLiteral("PRECIO")) = rt::Value(rt::Money::fromUnits(4));
  rs->Fields(QStringLiteral("ALTA")) = rt::Value(at(2025, 1, 2));
  rs->Update();
  EXPECT_EQ(rawText(c, QStringLiteral("SELECT PRECIO || ' ' || ALTA FROM T_ART WHERE CODIGO = '001'")),
            QStringLiteral("4 2025-01-02 00:00:00"));
}

TEST(RecordsetWriteBack, KeylessTableByRowId) {
  Db fixture;
  db::Connection& c = fixture.connection();
  auto rs = open(c, QStringLiteral("SELECT MENSAJE, CANT FROM T_LOG WHERE CANT >= 2 ORDER BY CANT"));
  EXPECT_EQ(rs->fieldCount(), 2);  // the row id travels hidden
  rs->Fields(QStringLiteral("MENSAJE")) = rt::Value("DOS");
  rs->Update();
  rs->MoveNext();
  rs->Delete();
  // The inner SELECT puts the rows in order before group_concat joins them. Row 3 was deleted
  // above, so only the first and the renamed second remain.
  EXPECT_EQ(rawText(c, QStringLiteral("SELECT group_concat(MENSAJE, ',') FROM (SELECT MENSAJE FROM T_LOG ORDER BY CANT)")),
            QStringLiteral("uno,DOS"));

  rs->AddNew();
  rs->Fields(QStringLiteral("MENSAJE")) = rt::Value("nuevo");
  rs->Fields(QStringLiteral("CANT")) = rt::Value(int32_t(4));
  rs->Update();
  rs->Fields(QStringLiteral("CANT")) = rt::Value(int32_t(40));  // the added row is found again
  rs->Update();
  EXPECT_EQ(count(c, QStringLiteral("T_LOG WHERE MENSAJE = 'nuevo' AND CANT = 40")), 1);
  // Three rows at the start, one deleted and one added.
  EXPECT_EQ(count(c, QStringLiteral("T_LOG")), 3);

  // The row id goes in after a TOP.
  auto top = open(c, QStringLiteral("SELECT TOP 1 * FROM T_LOG WHERE CANT < 40 ORDER BY CANT DESC"));
  // CANT is 1, 2 and 40 at this point. Below 40 and in descending order, the first row is 2, the
  // one renamed to "DOS".
  ASSERT_EQ(top->RecordCount(), 1);
  EXPECT_EQ(top->value(QStringLiteral("MENSAJE")), rt::Value("DOS"));
  top->Fields(QStringLiteral("CANT")) = rt::Value(int32_t(22));
  top->Update();
  EXPECT_EQ(rawText(c, QStringLiteral("SELECT group_concat(CANT, ',') FROM (SELECT CANT FROM T_LOG ORDER BY CANT)")),
            QStringLiteral("1,22,40"));

  // A comment before the query and SELECT ALL are no obstacle either.
  for (const char* sql : {"/* lista */ SELECT MENSAJE, CANT FROM T_LOG WHERE CANT = 22",
                          "-- lista\nSELECT ALL TOP (1) MENSAJE, CANT FROM T_LOG WHERE CANT = 22"}) {
    // Names the query in any failure inside the loop, since both share the same assertions.
    SCOPED_TRACE(sql);
    auto rs2 = open(c, QString::fromUtf8(sql));
    ASSERT_EQ(rs2->RecordCount(), 1);
    rs2->Fields(QStringLiteral("MENSAJE")) = rt::Value("otro");
    rs2->Update();
    EXPECT_EQ(count(c, QStringLiteral("T_LOG WHERE MENSAJE = 'otro' AND CANT = 22")), 1);
    // Puts the message back for the next query. Otherwise the count of 'otro' would be met by this
    // round's row even if the next one wrote nothing.
    rs2->Fields(QStringLiteral("MENSAJE")) = rt::Value("DOS");
    rs2->Update();
  }

  // A key column left out of the query: rows are found by their row id too.
  auto art = open(c, QStringLiteral("SELECT DESCRIPCION FROM T_ART WHERE CODIGO = '002'"));
  art->Fields(QStringLiteral("DESCRIPCION")) = rt::Value("Agua");
  art->Update();
  EXPECT_EQ(rawText(c, QStringLiteral("SELECT DESCRIPCION FROM T_ART WHERE CODIGO = '002'")),
            QStringLiteral("Agua"));
  // Without the key in the query, a write aimed too widely would also change the other article;
  // this shows that it did not.
  EXPECT_EQ(rawText(c, QStringLiteral("SELECT DESCRIPCION FROM T_ART WHERE CODIGO = '001'")),
            QStringLiteral("Yerba"));
}

// The assignment itself raises, before any Update. A recordset that cannot be written at all,
// because of its lock or a join, gives kNotSupported; a value or column that cannot be assigned
// gives kMultipleStep. CODIGO holds 10 characters, so the 11 in the "text too long" case are one
// too many.
TEST(RecordsetWriteBack, RefusedChanges) {
  Db fixture;
  db::Connection& c = fixture.connection();
  struct Case {
    const char* name;
    const char* sql;
    int lock;
    const char* field;
    rt::Value value;
    int32_t number;
  };
  const Case cases[] = {
      {"read-only lock", "SELECT * FROM T_ART", db::adLockReadOnly, "DESCRIPCION", rt::Value("x"),
       db::err::kNotSupported},
      {"two tables", "SELECT A.CODIGO, F.NOMBRE FROM T_ART A INNER JOIN T_FAM F ON F.IDFAMILIA = A.IDFAMILIA",
       db::adLockOptimistic, "NOMBRE", rt::Value("x"), db::err::kNotSupported},
      {"calculated field", "SELECT CODIGO, STOCK * 2 AS DOBLE FROM T_ART", db::adLockOptimistic, "DOBLE",
       rt::Value(int32_t(1)), db::err::kMultipleStep},
      {"text too long", "SELECT * FROM T_ART", db::adLockOptimistic, "CODIGO",
       rt::Value("12345678901"), db::err::kMultipleStep},
      {"not a number", "SELECT * FROM T_ART", db::adLockOptimistic, "STOCK", rt::Value("abc"),
       db::err::kMultipleStep},
      {"not a date", "SELECT * FROM T_ART", db::adLockOptimistic, "ALTA", rt::Value("31/02/2024"),
       db::err::kMultipleStep},
  };
  for (const Case& k : cases) {
    auto rs = open(c, QString::fromUtf8(k.sql), k.lock);
    EXPECT_EQ(thrownNumber([&] { rs->Fields(QString::fromUtf8(k.field)) = k.value; }), k.number) << k.name;
    // A refused assignment must not start an edit, or a later move would try to save it and Close
    // would refuse.
    EXPECT_EQ(rs->EditMode(), db::adEditNone) << k.name;
  }
  EXPECT_EQ(rawText(c, QStringLiteral("SELECT DESCRIPCION FROM T_ART WHERE CODIGO = '001'")),
            QStringLiteral("Yerba"));
}

TEST(RecordsetWriteBack, AssignedValuesTakeTheFieldsType) {
  Db fixture;
  db::Connection& c = fixture.connection();
  auto rs = open(c, QStringLiteral("SELECT * FROM T_ART WHERE CODIGO = '001'"));
  // The point groups thousands and the comma marks decimals, so this text is 1234.5.
  rs->Fields(QStringLiteral("PRECIO")) = rt::Value("1.234,5");  // the regional format, es-AR
  rs->Fields(QStringLiteral("STOCK")) = rt::Value(2.5);         // rounded half to even
  // Read day first: 1 February, not 2 January.
  rs->Fields(QStringLiteral("ALTA")) = rt::Value("01/02/2024");
  rs->Fields(QStringLiteral("ACTIVO")) = rt::Value(int32_t(0));
  rs->Fields(QStringLiteral("DESCRIPCION")) = rt::Value(int32_t(15));
  // Conversion happens on assignment, so the converted values can be read before Update is called.
  EXPECT_EQ(rs->value(QStringLiteral("PRECIO")), rt::Value(rt::Money::fromDouble(1234.5)));
  EXPECT_EQ(rs->value(QStringLiteral("STOCK")), rt::Value(int32_t(2)));
  EXPECT_EQ(rs->value(QStringLiteral("ALTA")), rt::Value(at(2024, 2, 1)));
  EXPECT_EQ(rs->value(QStringLiteral("ACTIVO")), rt::Value(false));
  EXPECT_EQ(rs->value(QStringLiteral("DESCRIPCION")), rt::Value("15"));
  rs->Update();
  EXPECT_EQ(rawText(c, QStringLiteral("SELECT PRECIO || '|' || STOCK || '|' || ALTA || '|' || ACTIVO "
                                      "FROM T_ART WHERE CODIGO = '001'")),
            QStringLiteral("1234.5|2|2024-02-01 00:00:00|0"));
}

TEST(RecordsetWriteBack, FailedWriteKeepsTheEditAndTheErrors) {
  Db fixture;
  db::Connection& c = fixture.connection();
  auto rs = open(c, QStringLiteral("SELECT * FROM T_FAM"));
  rs->AddNew();
  rs->Fields(QStringLiteral("IDFAMILIA")) = rt::Value("A");  // already there
  rs->Fields(QStringLiteral("NOMBRE")) = rt::Value("Repetida");
  EXPECT_EQ(thrownNumber([&] { rs->Update(); }), db::err::kIntegrityViolation);
  // The duplicate key and the missing value further down raise the same error number; only the
  // native error tells them apart.
  EXPECT_EQ(c.errors().first().nativeError, db::native::kDuplicateKey);
  EXPECT_EQ(rs->EditMode(), db::adEditAdd);
  // The failed row is still being added with its other values in place, so correcting the key and
  // calling Update again is enough; a new AddNew is not needed.
  rs->Fields(QStringLiteral("IDFAMILIA")) = rt::Value("Z");
  rs->Update();
  EXPECT_EQ(count(c, QStringLiteral("T_FAM")), 3);

  // A row the engine refuses for a missing value.
  rs->AddNew();
  rs->Fields(QStringLiteral("IDFAMILIA")) = rt::Value("Y");
  // NOMBRE was never assigned, and the table does not take a null there.
  EXPECT_EQ(thrownNumber([&] { rs->Update(); }), db::err::kIntegrityViolation);
  EXPECT_EQ(c.errors().first().nativeError, db::native::kNullNotAllowed);
  rs->CancelUpdate();
  EXPECT_EQ(rs->RecordCount(), 3);
}

// The settings writer's way: open the key's row for update, add it when missing, change it,
// delete it; on the real settings table, which has no primary key.
TEST(RecordsetWriteBack, SettingsRowWrittenThroughTheRecordset) {
  testsupport::TestDatabase fixture;
  db::Connection& c = fixture.connection();
  // The quote in the key makes the query depend on db::textLiteral doubling it.
  const QString key = QStringLiteral("CFG_GRIDART_O'NEILL");
  const QString sql = QStringLiteral("SELECT * FROM TA_CONFIGURACION with(nolock)  WHERE CLAVE = ") +
                      db::textLiteral(key);
  // Opens the key's row, then adds, deletes or edits depending on whether it exists. The EOF
  // branch comes first, so remove has an effect only on a key that is already stored; with a
  // missing key the call adds the row.
  auto write = [&](const QString& value, bool remove) {
    Recordset rs;
    rs.Open(sql, &c, db::adOpenDynamic, db::adLockOptimistic);
    if (rs.EOF()) {
      rs.AddNew();
    } else if (remove) {
      rs.Delete();
      // Delete takes effect at once and leaves no edit pending, so Close is accepted without an
      // Update.
      rs.Close();
      return;
    } else {
      rs.MoveFirst();
    }
    rs.Fields(QStringLiteral("Grupo")) = rt::Value("DATOS");
    rs.Fields(QStringLiteral("Clave")) = rt::Value(key);
    rs.Fields(QStringLiteral("Valor")) = rt::Value(value);
    rs.Fields(QStringLiteral("PoliticaNegocio")) = rt::Value(false);
    // Must come before Close, which raises while an edit is pending.
    rs.Update();
    rs.Close();
  };
  // Gives an empty value when the key has no row, so a deleted setting reads as empty rather than
  // raising.
  auto read = [&]() -> rt::Value {
    auto rs = c.Execute(QStringLiteral("SELECT VALOR, valoraux FROM TA_CONFIGURACION with(nolock)  WHERE CLAVE = ") +
                        db::textLiteral(key));
    return rs->EOF() ? rt::Value() : rs->value(0);
  };
  write(QStringLiteral("uno"), false);
  EXPECT_EQ(read(), rt::Value("uno"));
  write(QStringLiteral("  dos  "), false);
  EXPECT_EQ(read(), rt::Value("  dos  "));
  // The second write must have changed the first row, not added another; with no primary key, the
  // table itself would not refuse a duplicate. The key is spelled out here with its quote already
  // doubled.
  EXPECT_EQ(count(c, QStringLiteral("TA_CONFIGURACION WHERE Clave = 'CFG_GRIDART_O''NEILL'")), 1);
  write(QString(), true);
  EXPECT_TRUE(read().isEmpty());
}
}  // namespace recordset_test
