// The ODBC engine for real: the SQLite ODBC driver on a temporary file (checked against the
// sqlite3 API on the same file), and FreeTDS against a port where nothing listens.
#include "platform/db/odbc/OdbcEngine.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include "platform/db/odbc/OdbcDrivers.h"
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sql.h>
#include <sqlext.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>

namespace odbcengine_test {
using namespace db;

namespace {


// The same file through the sqlite3 API, to check what the engine did.
class RawSqlite {
 public:
  // This is a second connection to the file, so it sees committed data only. What it reads was
  // really written by the engine and is not merely pending in an open transaction.
  explicit RawSqlite(const QString& path) { sqlite3_open(path.toUtf8().constData(), &db_); }
  // sqlite3_close refuses to close while statements are open, so column() finalizes its statement
  // before it returns.
  ~RawSqlite() { sqlite3_close(db_); }
  // The first column of every row, as text ("NULL" for null).
  QStringList column(const char* sql) {
    QStringList out;
    sqlite3_stmt* st = nullptr;
    // A query that cannot be prepared gives the single entry "ERROR", so the comparison fails
    // visibly and the result cannot pass for an empty table.
    if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) != SQLITE_OK) return {QStringLiteral("ERROR")};
    while (sqlite3_step(st) == SQLITE_ROW) {
      const unsigned char* t = sqlite3_column_text(st, 0);
      // The pointer is only good until the next step, so the text is copied into a QString at
      // once.
      out << (t ? QString::fromUtf8(reinterpret_cast<const char*>(t)) : QStringLiteral("NULL"));
    }
    sqlite3_finalize(st);
    return out;
  }

 private:
  sqlite3* db_ = nullptr;
};

// Each part serves a test below. A1 fills all the columns, A2 has an empty text where A3 has a
// null, and A3 also holds the smallest negative amount of money. DETALLE names its key columns in
// the reverse of their order in the table. TA_X and TAYX differ just where "_" would match as a
// wildcard, LIBRE has no key, and NUMERADA numbers its own rows.
const char* kFixture =
    "CREATE TABLE ARTICULOS (codigo varchar(20) NOT NULL PRIMARY KEY, descripcion varchar(50), precio money, "
    "stock int, activo bit, alta datetime, peso real, foto image, nota text, tasa decimal(10,2), letra char(1));\n"
    "INSERT INTO ARTICULOS VALUES ('A1', 'Yerba ñandú', 1234.5678, 10, 1, '2024-03-05 10:20:30', 0.5, x'00FF10', "
    "'nota larga', 21.5, 'A');\n"
    "INSERT INTO ARTICULOS (codigo, descripcion) VALUES ('A2', '');\n"
    "INSERT INTO ARTICULOS (codigo, descripcion, precio, stock) VALUES ('A3', NULL, -0.0001, -7);\n"
    "CREATE TABLE DETALLE (numero int NOT NULL, renglon int NOT NULL, codigo varchar(20), "
    "PRIMARY KEY (renglon, numero));\n"
    "CREATE TABLE TA_X (a int, b varchar(5) NOT NULL);\n"
    "CREATE TABLE TAYX (z int);\n"
    "CREATE TABLE LIBRE (texto varchar(10));\n"
    "CREATE TABLE NUMERADA (id INTEGER PRIMARY KEY AUTOINCREMENT, n int);\n"
    "INSERT INTO NUMERADA (n) VALUES (1);\n"
    "CREATE VIEW V_ARTICULOS AS SELECT codigo, precio FROM ARTICULOS";

// Opens the engine on a database file in a fresh folder and loads the tables above. run() and
// fail() wrap execute() with the outcome the test expects, so most tests read as a list of texts
// and checks.
class OdbcSqlite : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping here also keeps the test's body from running, so the bodies can rely on an open
    // engine.
    if (!dbtest::driverRegistered("SQLite3"))
      GTEST_SKIP() << "The SQLite3 ODBC driver is not registered (install libsqliteodbc)";
    path_ = testsupport::freshFolder(QStringLiteral("odbc")) + QStringLiteral("/ventas.db");
    ConnectOptions o;
    o.connectionString = QStringLiteral("Driver=SQLite3;Database=%1;").arg(path_);
    Errors errors;
    // A fatal failure in SetUp keeps the body from running, so a failed open is reported once and
    // not by every check after it.
    ASSERT_TRUE(engine_.open(o, errors)) << errors.summary().toStdString();
    ExecResult r;
    ASSERT_TRUE(engine_.execute(QString::fromUtf8(kFixture), r, errors)) << errors.summary().toStdString();
  }

  // Runs a text that must succeed.
  ExecResult run(const QString& text) {
    // The check does not stop the caller: after a failure the result comes back with whatever it
    // holds. That is why tests assert the number of result sets and rows before they index into
    // them.
    ExecResult r;
    Errors errors;
    EXPECT_TRUE(engine_.execute(text, r, errors)) << text.toStdString() << "\n" << errors.summary().toStdString();
    return r;
  }
  // Runs a text that must fail; gives its errors.
  Errors fail(const QString& text) {
    // The collection starts empty for each call, so its first entry belongs to this text.
    ExecResult r;
    Errors errors;
    EXPECT_FALSE(engine_.execute(text, r, errors)) << text.toStdString();
    EXPECT_FALSE(errors.isEmpty()) << text.toStdString();
    return errors;
  }

  // Kept so that a test can open the same file again, through sqlite3 or through another open().
  QString path_;
  OdbcEngine engine_;
};

TEST_F(OdbcSqlite, KnowsTheDriver) {
  EXPECT_EQ(engine_.name(), QStringLiteral("ODBC"));
  EXPECT_EQ(engine_.driverKind(), odbc::DriverKind::SQLite);
  // The name depends on the driver that was opened; an engine that is not open yet gives an empty
  // one, as the factory test shows.
  EXPECT_EQ(engine_.rowIdColumn(), QStringLiteral("rowid"));
  EXPECT_TRUE(engine_.isOpen());
  EXPECT_TRUE(engine_.isAlive());
}

// SQLite stores values without holding to the declared type, so both the column types and the
// kinds of the values have to come from the declarations in CREATE TABLE: the same stored 1 is a
// number in an int column and true in a bit column.
TEST_F(OdbcSqlite, RowsComeBackWithTheirTypesAndValues) {
  const ExecResult r = run(QStringLiteral(
      "SELECT codigo, descripcion, precio, stock, activo, alta, peso, foto, nota, tasa, letra "
      "FROM ARTICULOS ORDER BY codigo"));
  ASSERT_EQ(r.resultSets.size(), 1);
  const ResultSet& rs = r.resultSets.first();
  EXPECT_EQ(rs.baseTable.compare(QLatin1String("ARTICULOS"), Qt::CaseInsensitive), 0) << rs.baseTable.toStdString();

  // Texts report the declared length, as 20 for varchar(20). Numbers, dates and bits report a
  // fixed size of their type, and the two long types, image and text, report 2147483647.
  const struct { const char* name; int type; int size; } columns[] = {
      {"codigo", adVarChar, 20}, {"descripcion", adVarChar, 50}, {"precio", adCurrency, 8},
      {"stock", adInteger, 4}, {"activo", adBoolean, 2}, {"alta", adDBTimeStamp, 16},
      {"peso", adSingle, 4}, {"foto", adLongVarBinary, 2147483647}, {"nota", adLongVarChar, 2147483647},
      {"tasa", adNumeric, 19}, {"letra", adChar, 1},
  };
  // Stops here if the counts differ, because the loop uses one index for both lists.
  ASSERT_EQ(rs.columns.size(), int(std::size(columns)));
  for (int i = 0; i < rs.columns.size(); ++i) {
    EXPECT_EQ(rs.columns[i].name, QString::fromUtf8(columns[i].name));
    EXPECT_EQ(rs.columns[i].type, columns[i].type) << columns[i].name;
    EXPECT_EQ(rs.columns[i].definedSize, columns[i].size) << columns[i].name;
  }

  ASSERT_EQ(rs.rows.size(), 3);
  const QVector<rt::Value>& a1 = rs.rows[0];
  EXPECT_EQ(a1[0], rt::Value(QStringLiteral("A1")));
  EXPECT_EQ(a1[1], rt::Value(QStringLiteral("Yerba ñandú")));
  // 1234.5678 in ten-thousandths is 12345678; all four decimals have to survive the way through
  // the driver.
  EXPECT_EQ(a1[2], rt::Value(rt::Money::fromRaw(12345678)));
  EXPECT_EQ(a1[3], rt::Value(int32_t(10)));
  EXPECT_EQ(a1[4], rt::Value(true));
  EXPECT_EQ(a1[5], rt::Value(QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30))));
  // 0.5 has an exact binary form, so comparing for equality is sound, even though the column is of
  // single precision.
  EXPECT_EQ(a1[6], rt::Value(0.5));
  EXPECT_EQ(a1[7], rt::Value(QByteArray::fromHex("00FF10")));
  EXPECT_EQ(a1[8], rt::Value(QStringLiteral("nota larga")));
  // The decimal column arrives as a floating-point value, and 21.5 is exact in binary too.
  EXPECT_EQ(a1[9], rt::Value(21.5));
  EXPECT_EQ(a1[10], rt::Value(QStringLiteral("A")));

  // Null and the empty text stay apart.
  EXPECT_EQ(rs.rows[1][1], rt::Value(QString()));
  // Asked for separately, so that the result does not hang on how a null and an empty text
  // compare.
  EXPECT_TRUE(rs.rows[1][1].isText());
  EXPECT_TRUE(rs.rows[1][2].isNull());
  EXPECT_TRUE(rs.rows[1][7].isNull());
  EXPECT_TRUE(rs.rows[2][1].isNull());
  // -0.0001 is -1 in ten-thousandths, the smallest step below zero, so a lost sign or a rounded
  // last decimal would show.
  EXPECT_EQ(rs.rows[2][2], rt::Value(rt::Money::fromRaw(-1)));
  EXPECT_EQ(rs.rows[2][3], rt::Value(int32_t(-7)));

  // What the sqlite3 API reads from the same file.
  RawSqlite raw(path_);
  // The file itself has an empty text for A2 and a null for A3, so the difference checked above
  // comes from the data.
  EXPECT_EQ(raw.column("SELECT descripcion FROM ARTICULOS ORDER BY codigo"),
            (QStringList{QStringLiteral("Yerba ñandú"), QString(), QStringLiteral("NULL")}));
}

// Both values are far longer than a usual read buffer, so they test that a value fetched in pieces
// is put together whole. The text is nearly all two-byte letters, which a cut between two pieces
// could split in half, and its ending "fin" shows that the tail arrived.
TEST_F(OdbcSqlite, LongValuesArriveWhole) {
  const QString longText = QString(20000, QChar(0x00F1)) + QStringLiteral("fin");  // 40003 bytes of UTF-8
  run(QStringLiteral("CREATE TABLE LARGO (t text, b blob)"));
  run(QStringLiteral("INSERT INTO LARGO VALUES ('%1', zeroblob(30000))").arg(longText));
  const ExecResult r = run(QStringLiteral("SELECT t, b FROM LARGO"));
  ASSERT_EQ(r.resultSets.size(), 1);
  ASSERT_EQ(r.resultSets[0].rows.size(), 1);
  EXPECT_EQ(r.resultSets[0].rows[0][0], rt::Value(longText));
  ASSERT_EQ(r.resultSets[0].rows[0][1].kind(), rt::Value::Kind::Bytes);
  // The bytes are all zero, so a read that took a zero for the end of the value would come out
  // short.
  EXPECT_EQ(r.resultSets[0].rows[0][1].bytesValue(), QByteArray(30000, '\0'));
}

// The errors must look like the server's whatever the driver reports: a number by kind of failure
// and a native code for the exact cause. The two constraint failures share a number and differ in
// the native code.
TEST_F(OdbcSqlite, FailuresLeaveTheServerNumbers) {
  const struct { const char* text; int32_t number; int32_t native; } cases[] = {
      {"INSERT INTO ARTICULOS (codigo) VALUES ('A1')", err::kIntegrityViolation, native::kDuplicateKey},
      {"INSERT INTO TA_X (a) VALUES (1)", err::kIntegrityViolation, native::kNullNotAllowed},
      {"SELECT * FROM NO_EXISTE", err::kNoSuchTable, native::kInvalidObject},
      {"SELECT columna_que_no_hay FROM ARTICULOS", err::kSyntax, native::kInvalidColumn},
      {"SELEC * FROM ARTICULOS", err::kSyntax, native::kSyntax},
  };
  for (const auto& c : cases) {
    const Errors errors = fail(QString::fromUtf8(c.text));
    ASSERT_FALSE(errors.isEmpty()) << c.text;
    EXPECT_EQ(errors.first().number, c.number) << c.text << "\n" << errors.summary().toStdString();
    EXPECT_EQ(errors.first().nativeError, c.native) << c.text << "\n" << errors.summary().toStdString();
    EXPECT_FALSE(errors.first().description.isEmpty());
  }
  // Nothing of the failed insert reached the file.
  RawSqlite raw(path_);
  // The three rows of the fixture are still the only ones.
  EXPECT_EQ(raw.column("SELECT count(*) FROM ARTICULOS"), QStringList{QStringLiteral("3")});
}

TEST_F(OdbcSqlite, ErrorsAreAddedToWhatTheCollectionHolds) {
  // An entry is put in beforehand, to show that execute() appends and does not clear; a caller
  // that wants a clean collection has to empty it first.
  Errors errors;
  Error earlier;
  earlier.number = 1;
  errors.add(earlier);
  ExecResult r;
  EXPECT_FALSE(engine_.execute(QStringLiteral("SELECT * FROM NO_EXISTE"), r, errors));
  // At least two and not exactly two, since one failure may leave more than one record.
  ASSERT_GE(errors.Count(), 2);
  EXPECT_EQ(errors[0].number, 1);
  EXPECT_EQ(errors[1].number, err::kNoSuchTable);
}

TEST_F(OdbcSqlite, BatchesGiveEveryResultInOrder) {
  // Semicolons and bare line breaks are mixed on purpose, and updates stand between the selects,
  // so both the splitting and the order of the results are tested.
  const ExecResult r = run(QStringLiteral(
      "UPDATE ARTICULOS SET stock = 1 WHERE codigo IN ('A1', 'A2');\n"
      "SELECT count(*) AS n FROM ARTICULOS\n"
      "UPDATE ARTICULOS SET stock = 2 WHERE codigo = 'A3'\n"
      "SELECT codigo FROM ARTICULOS WHERE stock = 99\n"
      "SELECT 'x' AS letra, 2 AS numero"));
  // The counts of the updates are added up: two rows from the first and one from the second. The
  // rows given by the selects are not counted.
  EXPECT_EQ(r.rowsAffected, 3);
  // Updates leave no result set, so five statements give three, and the select that finds nothing
  // still has its place among them.
  ASSERT_EQ(r.resultSets.size(), 3);
  EXPECT_EQ(r.resultSets[0].rows.size(), 1);
  // count(*) is computed and has no declared type to go by, so the value itself makes it a 32-bit
  // integer.
  EXPECT_EQ(r.resultSets[0].rows[0][0], rt::Value(int32_t(3)));
  EXPECT_EQ(r.resultSets[1].columns.size(), 1);  // no rows, still a result
  EXPECT_TRUE(r.resultSets[1].rows.isEmpty());
  ASSERT_EQ(r.resultSets[2].columns.size(), 2);
  EXPECT_EQ(r.resultSets[2].columns[0].name, QStringLiteral("letra"));
  EXPECT_EQ(r.resultSets[2].rows[0][0], rt::Value(QStringLiteral("x")));
  EXPECT_EQ(r.resultSets[2].rows[0][1], rt::Value(int32_t(2)));
  // With no FROM there is no table that a recordset could write back to.
  EXPECT_TRUE(r.resultSets[2].baseTable.isEmpty());
}

TEST_F(OdbcSqlite, BatchStopsAtTheFirstFailingStatement) {
  ExecResult r;
  Errors errors;
  EXPECT_FALSE(engine_.execute(QStringLiteral("INSERT INTO LIBRE VALUES ('uno')\n"
                                              "INSERT INTO NO_EXISTE VALUES (1)\n"
                                              "INSERT INTO LIBRE VALUES ('tres')"),
                               r, errors));
  ASSERT_FALSE(errors.isEmpty());
  EXPECT_EQ(errors.first().number, err::kNoSuchTable);
  RawSqlite raw(path_);
  // "uno" stays, because a batch is not wrapped in a transaction of its own, and "tres" is absent,
  // because nothing after the failure is run. A caller that needs all or nothing has to begin a
  // transaction itself.
  EXPECT_EQ(raw.column("SELECT texto FROM LIBRE"), QStringList{QStringLiteral("uno")});
}

// Transactions are driven by texts, so the engine has to recognise BEGIN, COMMIT and ROLLBACK in
// what it runs and keep its count in step with the database from one call to the next.
TEST_F(OdbcSqlite, TransactionsHoldAcrossCalls) {
  EXPECT_EQ(engine_.transactionCount(), 0);
  run(QStringLiteral("BEGIN TRANSACTION"));
  EXPECT_EQ(engine_.transactionCount(), 1);
  run(QStringLiteral("INSERT INTO LIBRE VALUES ('deshecho')"));
  run(QStringLiteral("ROLLBACK TRANSACTION"));
  EXPECT_EQ(engine_.transactionCount(), 0);

  // The BEGIN shares its text with an INSERT, and the count must still go up.
  run(QStringLiteral("BEGIN TRANSACTION\nINSERT INTO LIBRE VALUES ('firme')"));
  EXPECT_EQ(engine_.transactionCount(), 1);
  // A failure inside leaves the transaction open for the caller to judge.
  fail(QStringLiteral("INSERT INTO ARTICULOS (codigo) VALUES ('A1')"));
  EXPECT_EQ(engine_.transactionCount(), 1);
  run(QStringLiteral("COMMIT TRANSACTION"));
  EXPECT_EQ(engine_.transactionCount(), 0);

  RawSqlite raw(path_);
  // The first insert was rolled back and the second committed. The read goes through its own
  // connection, so it also proves that the COMMIT reached the file.
  EXPECT_EQ(raw.column("SELECT texto FROM LIBRE"), QStringList{QStringLiteral("firme")});

  // A second BEGIN is refused by SQLite and not counted.
  run(QStringLiteral("BEGIN TRANSACTION"));
  fail(QStringLiteral("BEGIN TRANSACTION"));
  // The count follows what the database accepted and not the texts that were sent; were it 2, one
  // ROLLBACK would leave the engine believing in a transaction that is gone.
  EXPECT_EQ(engine_.transactionCount(), 1);
  run(QStringLiteral("ROLLBACK TRANSACTION"));
  EXPECT_EQ(engine_.transactionCount(), 0);
}

TEST_F(OdbcSqlite, SchemaRowsets) {
  QStringList names;
  Errors errors;
  ASSERT_TRUE(engine_.tables(names, errors)) << errors.summary().toStdString();
  // The view is expected in this list as well as the tables.
  for (const char* t : {"ARTICULOS", "DETALLE", "TA_X", "TAYX", "LIBRE", "NUMERADA", "V_ARTICULOS"})
    EXPECT_TRUE(names.contains(QString::fromUtf8(t), Qt::CaseInsensitive)) << t;
  // The AUTOINCREMENT column of NUMERADA makes SQLite keep a table of its own, sqlite_sequence, so
  // the file does hold a name that has to be filtered out.
  for (const QString& n : names) EXPECT_FALSE(n.startsWith(QLatin1String("sqlite_"))) << n.toStdString();

  QList<SchemaColumn> cols;
  // The name is given in lower case although the table was created in capitals.
  ASSERT_TRUE(engine_.columns(QStringLiteral("articulos"), cols, errors)) << errors.summary().toStdString();
  ASSERT_EQ(cols.size(), 11);
  EXPECT_EQ(cols[0].name, QStringLiteral("codigo"));
  EXPECT_EQ(cols[0].type, adVarChar);
  EXPECT_EQ(cols[0].definedSize, 20);
  // The key column was declared NOT NULL, whereas precio, below, was declared with no such rule
  // and allows null.
  EXPECT_FALSE(cols[0].nullable);
  // Ordinals count from 1, so the eleventh column, at index 10, has ordinal 11.
  EXPECT_EQ(cols[0].ordinal, 1);
  EXPECT_EQ(cols[2].name, QStringLiteral("precio"));
  EXPECT_EQ(cols[2].type, adCurrency);
  EXPECT_TRUE(cols[2].nullable);
  EXPECT_EQ(cols[5].type, adDBTimeStamp);
  EXPECT_EQ(cols[10].ordinal, 11);

  // "_" is no wildcard here: TAYX's columns stay out.
  cols.clear();
  ASSERT_TRUE(engine_.columns(QStringLiteral("TA_X"), cols, errors));
  // Were "_" read as a wildcard, TAYX would match too and its column z would make three.
  ASSERT_EQ(cols.size(), 2);
  EXPECT_EQ(cols[0].name, QStringLiteral("a"));
  EXPECT_EQ(cols[1].name, QStringLiteral("b"));
  EXPECT_FALSE(cols[1].nullable);

  // The owner and brackets of the server's names are taken off.
  for (const char* name : {"dbo.TA_X", "[TA_X]", "dbo.[TA_X]"}) {
    // Emptied before each call, so that the count of two speaks for this name alone.
    cols.clear();
    ASSERT_TRUE(engine_.columns(QString::fromUtf8(name), cols, errors)) << name;
    EXPECT_EQ(cols.size(), 2) << name;
  }
  EXPECT_EQ(engine_.primaryKey(QStringLiteral("dbo.[ARTICULOS]"), errors), QStringList{QStringLiteral("codigo")});

  cols.clear();
  // An unknown table is not a failure: the call succeeds and gives no columns, so callers have to
  // look at the list and not only at the result.
  ASSERT_TRUE(engine_.columns(QStringLiteral("NO_EXISTE"), cols, errors));
  EXPECT_TRUE(cols.isEmpty());

  EXPECT_EQ(engine_.primaryKey(QStringLiteral("ARTICULOS"), errors), QStringList{QStringLiteral("codigo")});
  // The order is that of PRIMARY KEY (renglon, numero) and not that of the columns in the table,
  // where numero comes first.
  EXPECT_EQ(engine_.primaryKey(QStringLiteral("DETALLE"), errors),
            (QStringList{QStringLiteral("renglon"), QStringLiteral("numero")}));
  EXPECT_TRUE(engine_.primaryKey(QStringLiteral("LIBRE"), errors).isEmpty());
  // The same collection went through all the calls above, the unknown table and the table without
  // a key included, and must still be empty.
  EXPECT_TRUE(errors.isEmpty()) << errors.summary().toStdString();
}

// A recordset can write back only what it can trace to a column of a single table, so each result
// column names its base column and tells whether it is part of the key.
TEST_F(OdbcSqlite, ResultSetsTellTheColumnsBehindThem) {
  const ExecResult r = run(QStringLiteral(
      "SELECT codigo, descripcion AS nombre, precio * 2 AS doble, stock FROM ARTICULOS WHERE codigo = 'A1'"));
  ASSERT_EQ(r.resultSets.size(), 1);
  const ResultSet& rs = r.resultSets.first();
  ASSERT_EQ(rs.columns.size(), 4);
  // The renamed descripcion and the computed price have an empty base, as neither name in the
  // result is a column of the table. Only codigo is a key column.
  const struct { const char* base; bool key; } want[] = {{"codigo", true}, {"", false}, {"", false}, {"stock", false}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(rs.columns[i].baseColumn.toStdString(), std::string(want[i].base)) << i;
    EXPECT_EQ(rs.columns[i].keyColumn, want[i].key) << i;
  }

  const ExecResult d = run(QStringLiteral("SELECT numero, renglon, codigo FROM DETALLE"));
  ASSERT_EQ(d.resultSets.size(), 1);
  // Both parts of a key of two columns are marked, while codigo, the key of another table, is an
  // ordinary column here.
  EXPECT_TRUE(d.resultSets[0].columns[0].keyColumn);
  EXPECT_TRUE(d.resultSets[0].columns[1].keyColumn);
  EXPECT_FALSE(d.resultSets[0].columns[2].keyColumn);

  // A join reads no single table: nothing to write back.
  const ExecResult j = run(QStringLiteral(
      "SELECT a.codigo, d.numero FROM ARTICULOS a JOIN DETALLE d ON d.codigo = a.codigo"));
  ASSERT_EQ(j.resultSets.size(), 1);
  EXPECT_TRUE(j.resultSets[0].baseTable.isEmpty());

  // A column added later is known at once.
  run(QStringLiteral("ALTER TABLE LIBRE ADD COLUMN otro int"));
  const ExecResult l = run(QStringLiteral("SELECT texto, otro FROM LIBRE"));
  ASSERT_EQ(l.resultSets.size(), 1);
  EXPECT_EQ(l.resultSets[0].columns[1].baseColumn, QStringLiteral("otro"));
}

TEST_F(OdbcSqlite, BoundValuesArriveAsGiven) {
  // One value for each column of the INSERT, in its order. They are picked to break a careless
  // binding: a quote and a semicolon in a text, accents, negative money, milliseconds, a zero byte
  // inside binary data, a null, an integer beyond 32 bits and an empty text.
  const QList<rt::Value> values = {
      rt::Value(QStringLiteral("B'1;")), rt::Value(QStringLiteral("Ñoño \"x\"")), rt::Value(rt::Money::fromRaw(-123456)),
      rt::Value(int32_t(42)), rt::Value(false), rt::Value(QDateTime(QDate(2023, 12, 31), QTime(23, 59, 58, 250))),
      rt::Value(0.25), rt::Value(QByteArray("\x00\x01\x02", 3)), rt::Value::null(), rt::Value(int64_t(5000000000LL)),
      rt::Value(QString())};
  ExecResult r;
  Errors errors;
  ASSERT_TRUE(engine_.executeBound(
      QStringLiteral("INSERT INTO ARTICULOS (codigo, descripcion, precio, stock, activo, alta, peso, foto, nota, "
                     "tasa, letra) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
      values, r, errors))
      << errors.summary().toStdString();
  // The bound statement reports its count just as a text does.
  EXPECT_EQ(r.rowsAffected, 1);

  const ExecResult back = run(QStringLiteral(
      "SELECT codigo, descripcion, precio, stock, activo, alta, peso, foto, nota, tasa, letra FROM ARTICULOS "
      "WHERE codigo = 'B''1;'"));
  // Finding the row at all shows that the quote in the code was stored as data; in this text it
  // has to be doubled.
  ASSERT_EQ(back.resultSets.size(), 1);
  ASSERT_EQ(back.resultSets[0].rows.size(), 1);
  const QVector<rt::Value>& row = back.resultSets[0].rows[0];
  EXPECT_EQ(row[1], values[1]);
  EXPECT_EQ(row[2], values[2]);
  EXPECT_EQ(row[3], values[3]);
  // False has to come back as false and not as null or as the number 0.
  EXPECT_EQ(row[4], values[4]);
  // The quarter of a second has to survive too, and the write-back check further down depends on
  // it.
  EXPECT_EQ(row[5], values[5]);
  EXPECT_EQ(row[6], values[6]);
  EXPECT_EQ(row[7], values[7]);
  EXPECT_TRUE(row[8].isNull());
  // 5000000000 was bound as a 64-bit integer, but the column is declared decimal, so it is read
  // back as a floating-point value; this one is exact.
  EXPECT_EQ(row[9], rt::Value(5e9));
  EXPECT_EQ(row[10], rt::Value(QString()));
  // The empty text must not turn into a null on its way in or out.
  EXPECT_TRUE(row[10].isText());

  RawSqlite raw(path_);
  EXPECT_EQ(raw.column("SELECT descripcion FROM ARTICULOS WHERE codigo = 'B''1;'"),
            QStringList{QStringLiteral("Ñoño \"x\"")});

  // The optimistic check of a write-back finds the row by what was read.
  QList<rt::Value> params = {rt::Value(rt::Money::fromRaw(10000))};
  // The order of params has to follow the question marks in the UPDATE: the new price is already
  // in the list, each condition adds whatever values it needs, and the code goes in last. Building
  // the two conditions in the other order would pair values with the wrong marks.
  const QString check = engine_.unchangedCondition(QStringLiteral("\"precio\""), adCurrency, row[2], params);
  const QString when = engine_.unchangedCondition(QStringLiteral("\"alta\""), adDBTimeStamp, row[5], params);
  params << rt::Value(QStringLiteral("B'1;"));
  ExecResult u;
  ASSERT_TRUE(engine_.executeBound(QStringLiteral("UPDATE ARTICULOS SET precio = ? WHERE %1 AND %2 AND codigo = ?")
                                       .arg(check, when),
                                   params, u, errors))
      << errors.summary().toStdString();
  // One row means that the money and the time, milliseconds included, still match what is stored.
  // No row would look to a caller like a change made by somebody else.
  EXPECT_EQ(u.rowsAffected, 1);

  // A failing bound statement fills the collection as any other.
  ExecResult f;
  EXPECT_FALSE(engine_.executeBound(QStringLiteral("INSERT INTO ARTICULOS (codigo) VALUES (?)"),
                                    {rt::Value(QStringLiteral("A1"))}, f, errors));
  ASSERT_FALSE(errors.isEmpty());
  // Bound values take the same way through the error mapping, so the duplicate is recognised here
  // as it is for a plain text.
  EXPECT_EQ(errors.first().nativeError, native::kDuplicateKey);
}

// The fixture has already put one row into NUMERADA, so the next number is 2.
TEST_F(OdbcSqlite, LastInsertIdIsTheNewRow) {
  run(QStringLiteral("INSERT INTO NUMERADA (n) VALUES (2)"));
  EXPECT_EQ(engine_.lastInsertId(), 2);
}

TEST_F(OdbcSqlite, TableListTellsViewsFromTables) {
  QList<SchemaTable> list;
  Errors errors;
  ASSERT_TRUE(engine_.tableList(list, errors)) << errors.summary().toStdString();
  // The checks inside the loop run only for names that are found, so without these flags an empty
  // list would pass.
  bool sawView = false, sawTable = false;
  for (const SchemaTable& t : list) {
    if (t.name.compare(QLatin1String("V_ARTICULOS"), Qt::CaseInsensitive) == 0) {
      EXPECT_EQ(t.type, QStringLiteral("VIEW"));
      sawView = true;
    }
    if (t.name.compare(QLatin1String("ARTICULOS"), Qt::CaseInsensitive) == 0) {
      EXPECT_EQ(t.type, QStringLiteral("TABLE"));
      sawTable = true;
    }
  }
  EXPECT_TRUE(sawView);
  EXPECT_TRUE(sawTable);
}

// The SQLite driver knows neither isolation levels nor a database to switch to, yet programs
// written for the server set both. The settings have to go by without an error, and the engine
// must still run a query afterwards.
TEST_F(OdbcSqlite, SettingsTheDriverRefusesAreNoError) {
  engine_.setIsolationLevel(256);
  engine_.setCommandTimeout(5);
  Errors errors;
  EXPECT_TRUE(engine_.setDefaultDatabase(QStringLiteral("VENTAS"), errors));
  EXPECT_TRUE(errors.isEmpty()) << errors.summary().toStdString();
  const ExecResult r = run(QStringLiteral("SELECT count(*) FROM ARTICULOS"));
  ASSERT_EQ(r.resultSets.size(), 1);
}

// After close() every operation has to fail with the same number and without touching the handles
// that are gone.
TEST_F(OdbcSqlite, ClosedEngineFailsCleanly) {
  engine_.close();
  EXPECT_FALSE(engine_.isOpen());
  EXPECT_FALSE(engine_.isAlive());
  EXPECT_EQ(engine_.transactionCount(), 0);

  Errors errors;
  ExecResult r;
  EXPECT_FALSE(engine_.execute(QStringLiteral("SELECT 1"), r, errors));
  QStringList names;
  EXPECT_FALSE(engine_.tables(names, errors));
  QList<SchemaColumn> cols;
  EXPECT_FALSE(engine_.columns(QStringLiteral("ARTICULOS"), cols, errors));
  // primaryKey gives no success flag: an empty list can mean no key or a failure, and only the
  // collection tells which.
  EXPECT_TRUE(engine_.primaryKey(QStringLiteral("ARTICULOS"), errors).isEmpty());
  EXPECT_FALSE(engine_.setDefaultDatabase(QStringLiteral("x"), errors));
  // One error from each of the five calls above; the collection gathers them because none of the
  // calls clears it.
  ASSERT_EQ(errors.Count(), 5);
  for (const Error& e : errors.all()) EXPECT_EQ(e.number, err::kConnectionClosed);
  engine_.close();  // twice is harmless

  // And it opens again.
  ConnectOptions o;
  o.connectionString = QStringLiteral("Driver=SQLite3;Database=%1;").arg(path_);
  // Emptied first, so that a failed open would show its own messages and not the five from above.
  errors.Clear();
  ASSERT_TRUE(engine_.open(o, errors)) << errors.summary().toStdString();
  // value(0) gives an empty result set when there is none, so a failed query fails the count and
  // does not index out of range. The three rows are there because closing left the file as it was.
  EXPECT_EQ(run(QStringLiteral("SELECT codigo FROM ARTICULOS")).resultSets.value(0).rows.size(), 3);
}

// A second open() has to be refused before anything is changed; if it replaced the connection, an
// open transaction would be lost without a word.
TEST_F(OdbcSqlite, OpeningAnOpenEngineIsRefused) {
  ConnectOptions o;
  o.connectionString = QStringLiteral("Driver=SQLite3;Database=%1;").arg(path_);
  Errors errors;
  EXPECT_FALSE(engine_.open(o, errors));
  ASSERT_EQ(errors.Count(), 1);
  EXPECT_EQ(errors.first().number, err::kObjectOpen);
  EXPECT_TRUE(engine_.isOpen());  // the open connection is left as it was
}

// The first text fails in the driver manager, the other two already in the translation to an ODBC
// text. All must end alike: false, at least one error with a description, and an engine that is
// not open.
TEST(OdbcEngine, OpenFailuresFillTheCollection) {
  const struct { const char* name; const char* text; } cases[] = {
      {"unknown driver", "Driver={No Hay Tal Driver};Database=x;"},
      {"old provider without engine", "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=c:\\a.mdb;"},
      {"oracle not configured", "Provider=OraOLEDB.Oracle.1;Data Source=ORCL;User Id=u;Password=p;"},
  };
  const QByteArray oracle = qgetenv("VENTAS_ODBC_ORACLE_DRIVER");
  // Removed so that the Oracle case fails on any machine. The loop below uses only EXPECT checks;
  // an ASSERT would leave the function before the old value is put back and change the environment
  // for later tests.
  qunsetenv("VENTAS_ODBC_ORACLE_DRIVER");
  for (const auto& c : cases) {
    OdbcEngine engine;
    ConnectOptions o;
    o.connectionString = QString::fromUtf8(c.text);
    Errors errors;
    EXPECT_FALSE(engine.open(o, errors)) << c.name;
    EXPECT_FALSE(errors.isEmpty()) << c.name;
    EXPECT_FALSE(engine.isOpen()) << c.name;
    for (const Error& e : errors.all()) EXPECT_FALSE(e.description.isEmpty()) << c.name;
  }
  if (!oracle.isEmpty()) qputenv("VENTAS_ODBC_ORACLE_DRIVER", oracle);
}

// A port nobody listens on: bound and let go.
int unusedPort() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 asks the kernel to choose a free port, and getsockname() then tells which one it took.
  a.sin_port = 0;
  ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
  // The port is kept in network byte order and has to be turned round before it goes into a
  // connection text.
  const int port = ntohs(a.sin_port);
  ::close(s);
  return port;
}

// Connecting to a closed port is refused, so this covers a server that cannot be reached without
// needing a real one.
TEST(OdbcEngine, UnreachableSqlServerFailsWithErrors) {
  if (!dbtest::driverRegistered("FreeTDS")) GTEST_SKIP() << "The FreeTDS ODBC driver is not registered (install tdsodbc)";
  OdbcEngine engine;
  // Bounds the wait in case the driver goes on trying after the refusal.
  engine.setLoginTimeout(2);
  ConnectOptions o;
  o.connectionString = QStringLiteral("PROVIDER=SQLOLEDB;Server=127.0.0.1,%1;Database =VENTAS;UId=sa;Pwd=Secreto99;")
                           .arg(unusedPort());
  Errors errors;
  EXPECT_FALSE(engine.open(o, errors));
  EXPECT_FALSE(engine.isOpen());
  ASSERT_FALSE(errors.isEmpty());
  for (const Error& e : errors.all()) {
    // The link failed while opening, so the number is the general failure; a closed connection is
    // reported only for one that had been open.
    EXPECT_EQ(e.number, err::kGeneralFailure) << e.description.toStdString();
    EXPECT_FALSE(e.sqlState.isEmpty());
    EXPECT_FALSE(e.description.contains(QLatin1String("Secreto99")));
  }
  // The engine stays usable: operations on it fail as on any closed connection.
  ExecResult r;
  // A collection of its own, so that the count of one covers this call alone and not the messages
  // of the failed open.
  Errors more;
  EXPECT_FALSE(engine.execute(QStringLiteral("SELECT 1"), r, more));
  ASSERT_EQ(more.Count(), 1);
  EXPECT_EQ(more.first().number, err::kConnectionClosed);
}

// A server that takes the connection and never answers: the login time-out of the text ends it.
TEST(OdbcEngine, SilentSqlServerGivesUpAtTheLoginTimeout) {
  if (!dbtest::driverRegistered("FreeTDS")) GTEST_SKIP() << "The FreeTDS ODBC driver is not registered (install tdsodbc)";
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  // With listen() the connection is accepted on the socket's behalf, so the driver gets through
  // and then waits for an answer that does not come. The refused port in the test above cannot
  // show this.
  ASSERT_EQ(::listen(s, 4), 0);  // the kernel completes the handshake; nobody reads
  socklen_t len = sizeof a;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);

  OdbcEngine engine;  // 15 s unless the text says otherwise
  ConnectOptions o;
  // setLoginTimeout() is not called here, unlike above: the two seconds have to come from "Connect
  // Timeout=2" in the text and take the place of the engine's default.
  o.connectionString =
      QStringLiteral("PROVIDER=SQLOLEDB;Server=127.0.0.1,%1;Database =VENTAS;UId=sa;Pwd=x;Connect Timeout=2;")
          .arg(ntohs(a.sin_port));
  Errors errors;
  // The listening socket has to stay open until this returns; closed earlier, the connection would
  // be refused and the time-out not tried at all.
  EXPECT_FALSE(engine.open(o, errors));
  EXPECT_FALSE(errors.isEmpty());
  EXPECT_FALSE(engine.isOpen());
  ::close(s);
}

TEST(OdbcEngine, FactoryGivesAnOdbcEngine) {
  const std::unique_ptr<Engine> e = createOdbcEngine();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->name(), QStringLiteral("ODBC"));
  EXPECT_FALSE(e->isOpen());
  // Before open() no driver is known and so no row identifier either; opened over the SQLite
  // driver, the same call gives "rowid".
  EXPECT_TRUE(e->rowIdColumn().isEmpty());
}

}  // namespace

// A stored-procedure call with outputs that the source refuses (SQLite has no procedures) leaves
// the outputs as they were, with its messages.
TEST_F(OdbcSqlite, ProcedureOutputsOfARefusedCallStayAsTheyWere) {
  // The second argument starts out as "antes", so an output that was cleared or overwritten by the
  // refused call would show in the check below.
  QList<ProcedureArgument> args{{rt::Value(QStringLiteral("K1")), true, false, 250},
                                {rt::Value(QStringLiteral("antes")), false, true, 250}};
  ExecResult r;
  Errors errors;
  EXPECT_FALSE(engine_.callProcedureWithOutputs(QStringLiteral("sp_DatosCuentaNube"), args, r, errors));
  EXPECT_FALSE(errors.isEmpty());
  EXPECT_EQ(args[1].value, rt::Value(QStringLiteral("antes")));
  // Only a procedure's name enters the text.
  Errors malos;
  // The name goes into the text of the call and cannot be bound as a value, so one with brackets,
  // braces or semicolons is turned down with a single error.
  EXPECT_FALSE(engine_.callProcedureWithOutputs(QStringLiteral("x(?)}; DROP TABLE ARTICULOS; {call y"), args, r, malos));
  EXPECT_EQ(malos.Count(), 1);
  // This query would fail if the DROP TABLE inside that name had been run.
  EXPECT_EQ(run(QStringLiteral("SELECT COUNT(*) FROM ARTICULOS")).resultSets.size(), 1);
}
}  // namespace odbcengine_test
