// The converted texts run on SQLite with the server's functions and collations registered:
// the results must be the ones the server gives.
#include "platform/db/sqlite/SqliteFunctionHelpers.h"
#include "platform/db/sqlite/SqliteFunctions.h"
#include "platform/db/sqlite/TSqlDialect.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <sqlite3.h>


namespace sqlitefunctions_test {
namespace {

using db::sqlite::Conversion;
using db::sqlite::Statement;

// Server-dialect script, with its batches parted by GO, that convertSchema has to translate. It
// holds the shapes the tests lean on: an identity that is not the primary key, a two-column key,
// names with a blank in brackets, defaults, and NOMBRE_AI with a collation that ignores accents
// beside NOMBRE, which heeds them.
const char* kSchema = R"(
CREATE TABLE dbo.V_MV_CPTE (ID int IDENTITY(1,1) NOT NULL, TC varchar(4) NOT NULL, IDCOMPROBANTE varchar(13) NOT NULL,
  FECHA datetime NULL, IMPORTE money NULL, OBSERVACIONES varchar(100) NULL, SUCURSAL varchar(4) NULL,
  NUMERO varchar(8) NULL, LETRA char(1) NULL, CONSTRAINT PK_V_MV_CPTE PRIMARY KEY (TC, IDCOMPROBANTE))
GO
CREATE TABLE dbo.MA_CUENTAS_SALDOS (CUENTA varchar(10) NOT NULL, IDVENDEDOR varchar(4) NOT NULL,
  SALDO money NOT NULL DEFAULT (0), CONSTRAINT PK_MA_CUENTAS_SALDOS PRIMARY KEY (CUENTA, IDVENDEDOR))
GO
CREATE TABLE dbo.V_TA_PERIODOS (PERIODO varchar(6) NOT NULL, [FECHA DESDE] datetime NULL, [FECHA HASTA] datetime NULL)
GO
CREATE TABLE dbo.TA_LOCALIDADES (CODIGO varchar(6) NOT NULL PRIMARY KEY, NOMBRE varchar(40) NULL,
  NOMBRE_AI varchar(40) COLLATE Latin1_General_CI_AI NULL)
GO
CREATE TABLE dbo.TA_COTIZACION (ID int IDENTITY(1,1) NOT NULL, FECHA_HORA datetime NOT NULL, COTIZACION money NOT NULL)
GO
)";

// Gives each test its own in-memory database with the schema above already converted and created.
// The helpers take server text, convert it and run it on db_; the outcome of the latest run stays
// in error_, so a test must read it before it calls another helper.
class ServerSql : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes gtest skip the test body but still call TearDown.
    ASSERT_EQ(sqlite3_open(":memory:", &db_), SQLITE_OK);
    // SQLite keeps functions and collations per connection, so they are registered on this one
    // before the schema and the tests can name them.
    ASSERT_EQ(db::sqlite::registerServerFunctions(db_), SQLITE_OK);
    const Conversion schema = db::sqlite::convertSchema(QString::fromUtf8(kSchema));
    ASSERT_TRUE(schema.ok) << schema.error.toStdString();
    // Transaction and empty statements in the converted schema are passed over; the plain ones run
    // in order, and the first that fails stops the setup.
    for (const Statement& s : schema.statements)
      if (s.kind == Statement::Kind::Plain) { ASSERT_EQ(execRaw(s.text), QString()) << s.text.toStdString(); }
  }
  // sqlite3_close refuses to close while a prepared statement is open, which is why the helpers
  // finalize theirs on the way out. Closing a null handle does nothing.
  void TearDown() override { sqlite3_close(db_); }

  // The column types as the engine answers them: from the database itself.
  QString columnType(const QString& table, const QString& column) {
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = QStringLiteral("SELECT name, type FROM pragma_table_info(?1)").toUtf8();
    if (sqlite3_prepare_v2(db_, sql.constData(), -1, &st, nullptr) != SQLITE_OK) return QString();
    const QByteArray t = table.toUtf8();
    sqlite3_bind_text(st, 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    QStringList names;
    QString type;
    while (sqlite3_step(st) == SQLITE_ROW) {
      const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
      names << name;
      // Server texts spell names in any case, such as cuenta for CUENTA, so the match ignores it.
      if (name.compare(column, Qt::CaseInsensitive) == 0)
        type = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
    }
    sqlite3_finalize(st);
    // An empty column name asks for the whole list instead of one type: for V_TA_PERIODOS that is
    // "PERIODO,FECHA DESDE,FECHA HASTA". A column that is not found leaves the type empty.
    return column.isEmpty() ? names.join(',') : type;
  }

  // Runs text that is already SQLite's, without conversion. An empty result means success;
  // otherwise it is the engine's message.
  QString execRaw(const QString& sql) {
    char* err = nullptr;
    const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &err);
    // The message is copied before sqlite3_free releases SQLite's buffer, and "error" stands in
    // when the engine gave none, so a failure is not mistaken for success.
    QString e = rc == SQLITE_OK ? QString() : QString::fromUtf8(err ? err : "error");
    sqlite3_free(err);
    return e;
  }

  // Converts a server text and runs its statements in order; the rows of the last one that
  // returned any come back. An error (conversion or run) goes to `error_`.
  QList<QStringList> run(const QString& serverText) {
    // Cleared on each call, so that an earlier failure does not leak into this one's outcome.
    error_.clear();
    QList<QStringList> rows;
    // The whole batch is converted before its first statement runs, so the lookups see the tables
    // as they stood before the batch. A table created by the batch itself is unknown to them.
    const Conversion conv =
        db::sqlite::convertBatch(serverText, [this](const QString& t, const QString& c) { return columnType(t, c); });
    // Nothing has run yet at this point, so a text the converter refuses leaves the data
    // untouched.
    if (!conv.ok) {
      error_ = conv.error;
      return rows;
    }
    for (const Statement& s : conv.statements) {
      QString text;
      // The converter marks transaction statements by kind, and the engine's words for them are
      // supplied here. The continue for Noop goes on with the loop, so nothing is prepared for it.
      switch (s.kind) {
        case Statement::Kind::Begin: text = "BEGIN"; break;
        case Statement::Kind::Commit: text = "COMMIT"; break;
        case Statement::Kind::Rollback: text = "ROLLBACK"; break;
        case Statement::Kind::Noop: continue;
        case Statement::Kind::Plain: text = s.text; break;
      }
      sqlite3_stmt* st = nullptr;
      // Each statement is prepared just before it runs, because it may need what the one before it
      // created. SQLite keeps its own copy of the text, so the temporary bytes may go after the
      // call. The tail pointer is null: text after a first statement would be ignored.
      if (sqlite3_prepare_v2(db_, text.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
        error_ = QString::fromUtf8(sqlite3_errmsg(db_)) + " in " + text;
        return rows;
      }
      QList<QStringList> these;
      int rc;
      while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        QStringList row;
        // The type is asked before the text, since reading a value as text may convert it and make
        // its type unreliable. NULL becomes the word NULL, so the tests can expect it like any
        // other value.
        for (int i = 0; i < sqlite3_column_count(st); ++i)
          row << (sqlite3_column_type(st, i) == SQLITE_NULL
                      ? QStringLiteral("NULL")
                      : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i))));
        these << row;
      }
      // Errors raised while running, such as a broken key or a function that refuses its argument,
      // show up here and not at the prepare. The message is read before finalize.
      if (rc != SQLITE_DONE) error_ = QString::fromUtf8(sqlite3_errmsg(db_)) + " in " + text;
      sqlite3_finalize(st);
      // Stops at the first failure without undoing the statements that ran before it.
      if (!error_.isEmpty()) return rows;
      // Statements the converter does not mark as returning rows leave the earlier result in
      // place, while a marked one that finds nothing replaces it with an empty list.
      if (s.returnsRows) rows = these;
    }
    return rows;
  }

  // For statements that must succeed. The ASSERT leaves this helper but not the calling test,
  // which goes on after the failure is recorded.
  void exec(const QString& serverText) {
    run(serverText);
    ASSERT_TRUE(error_.isEmpty()) << serverText.toStdString() << ": " << error_.toStdString();
  }

  // Reduces a run to the first cell of its first row. Failures and empty results come back as
  // marked texts, so a comparison that goes wrong prints the reason.
  QString value(const QString& serverText) {
    const QList<QStringList> rows = run(serverText);
    if (!error_.isEmpty()) return QStringLiteral("ERROR: ") + error_;
    if (rows.isEmpty() || rows.first().isEmpty()) return QStringLiteral("<no rows>");
    return rows.first().first();
  }

  struct ValueCase {
    const char* expr;
    const char* expected;  // "ERROR" for a failure
  };

  // Each case is "SELECT <expr>" (with its FROM when it names one).
  void expectValues(std::initializer_list<ValueCase> cases) {
    for (const ValueCase& c : cases) {
      SCOPED_TRACE(c.expr);
      const QString v = value(QStringLiteral("SELECT ") + QString::fromUtf8(c.expr));
      // For an expected failure the prefix is enough, as the engine's wording varies by case.
      // Other cases compare the first cell alone: "YEAR(FECHA), MONTH(FECHA)" is checked on its
      // year, and the second column just has to run.
      if (QString::fromUtf8(c.expected) == QLatin1String("ERROR")) EXPECT_TRUE(v.startsWith("ERROR")) << v.toStdString();
      else EXPECT_EQ(v.toStdString(), c.expected);
    }
  }

  // The id goes into both IDCOMPROBANTE and NUMERO, as %1 appears twice. TC is fixed at 'FA', so
  // ids must differ within a test or the key is broken. The date is day first, and the amount goes
  // in unquoted as a number.
  void addVoucher(const char* id, const char* fecha, const char* importe) {
    exec(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, IMPORTE, SUCURSAL, NUMERO, LETRA) "
                        "VALUES ('FA', '%1', '%2', %3, '0001', '%1', 'A')")
             .arg(QLatin1String(id), QLatin1String(fecha), QLatin1String(importe)));
  }

  sqlite3* db_ = nullptr;
  QString error_;
};

TEST_F(ServerSql, TopTakesTheFirstRowsOfTheOrder) {
  addVoucher("1", "01/03/2024", "10");
  addVoucher("2", "02/03/2024", "30");
  addVoucher("3", "03/03/2024", "20");
  // By falling amount the vouchers are 2 (30), 3 (20) and 1 (10). Taking two rows before sorting
  // could give 1 and 2 instead.
  const QList<QStringList> top = run("SELECT TOP 2 IDCOMPROBANTE FROM V_MV_CPTE with(nolock) ORDER BY IMPORTE DESC");
  ASSERT_TRUE(error_.isEmpty()) << error_.toStdString();
  EXPECT_EQ(top, (QList<QStringList>{{"2"}, {"3"}}));
  EXPECT_EQ(value("SELECT c.IDCOMPROBANTE, (SELECT TOP 1 d.IMPORTE FROM V_MV_CPTE d WHERE d.FECHA < c.FECHA ORDER BY d.FECHA DESC) "
                  "FROM V_MV_CPTE c WHERE c.IDCOMPROBANTE = '3'"),
            "3");
  // For voucher 3 the inner query sees vouchers 1 and 2 as earlier and takes the later of them,
  // whose amount is 30. This shows that the limit stays inside the subquery and applies after its
  // own order.
  EXPECT_EQ(run("SELECT c.IDCOMPROBANTE, (SELECT TOP 1 d.IMPORTE FROM V_MV_CPTE d WHERE d.FECHA < c.FECHA ORDER BY d.FECHA DESC) "
                "FROM V_MV_CPTE c WHERE c.IDCOMPROBANTE = '3'").first().value(1),
            "30");
  // A limit of zero is kept as a limit and not taken as none.
  EXPECT_EQ(value("SELECT COUNT(*) FROM (SELECT TOP 0 * FROM V_MV_CPTE) x"), "0");
}

TEST_F(ServerSql, CharindexIgnoresCase) {
  // The third argument is where the search starts, yet the answer counts from the beginning of the
  // text: 'c' from position 4 of 'abcabc' is found at 6. An empty search text gives 0 and a null
  // gives NULL.
  expectValues({
      {"CHARINDEX('e', 'ABCDE')", "5"},
      {"CHARINDEX('E', 'abcde', 1)", "5"},
      {"CHARINDEX('c', 'abcabc', 4)", "6"},
      {"CHARINDEX('x', 'abc')", "0"},
      {"CHARINDEX('', 'abc')", "0"},
      {"CHARINDEX('ñ', 'AÑO')", "2"},
      {"CHARINDEX(NULL, 'abc')", "NULL"},
  });
}

TEST_F(ServerSql, PlusJoinsTextsAndAddsNumbers) {
  // Eight digits fill NUMERO, so branch, number and letter join to 0001 + 00000012 + A.
  addVoucher("00000012", "15/03/2024 10:20", "10.5");
  // Two texts join, but one number makes it a sum: '1' + '2' is 12 and '5' + 3 is 8. A text that
  // cannot be read as a number fails instead of counting as zero. IMPORTE + SUCURSAL is 10.5 plus
  // '0001' read as 1, and a date plus 1 moves one day on and keeps its time.
  expectValues({
      {"'1' + '2'", "12"},
      {"1 + 2", "3"},
      {"'5' + 3", "8"},
      {"1.5 + 1", "2.5"},
      {"'a' + NULL", "NULL"},
      {"NULL + 1", "NULL"},
      {"'x' + 1", "ERROR"},
      {"'15/03/2024' + 1", "ERROR"},
      {"SUCURSAL + NUMERO + LETRA FROM V_MV_CPTE", "000100000012A"},
      {"IMPORTE + 1 FROM V_MV_CPTE", "11.5"},
      {"IMPORTE + SUCURSAL FROM V_MV_CPTE", "11.5"},
      {"FECHA + 1 FROM V_MV_CPTE", "2024-03-16 10:20:00"},
      {"'N° ' + CONVERT(varchar(10), IMPORTE) FROM V_MV_CPTE", "N° 10.5"},
      // column kinds unknown to the text: decided on the values
      {"a.S + a.N FROM (SELECT SUCURSAL AS S, NUMERO AS N FROM V_MV_CPTE) a", "000100000012"},
      {"a.I + a.I FROM (SELECT IMPORTE AS I FROM V_MV_CPTE) a", "21.0"},
  });
}

TEST_F(ServerSql, IfExistsUpdateElseInsertRunsOneBranch) {
  // arg() fills both %1, so the two branches carry the same amount. With 10 the first run must
  // insert 10; if the update ran after the insert, the balance would be 20.
  const QString save = QStringLiteral(
      "if exists (select * from ma_cuentas_saldos where cuenta = '1' and idvendedor = 'V' ) "
      "UPDATE MA_CUENTAS_SALDOS SET SALDO = SALDO + %1 WHERE cuenta = '1' and idvendedor = 'V' "
      "else insert into MA_CUENTAS_SALDOS (cuenta,SALDO,idvendedor) values ('1', %1, 'V')");
  exec(save.arg(10));
  EXPECT_EQ(run("SELECT CUENTA, IDVENDEDOR, SALDO FROM MA_CUENTAS_SALDOS"), (QList<QStringList>{{"1", "V", "10"}}));
  exec(save.arg(5));
  // The second run finds the row and adds 5 to 10. An insert here would also break the key on
  // CUENTA and IDVENDEDOR.
  EXPECT_EQ(run("SELECT CUENTA, IDVENDEDOR, SALDO FROM MA_CUENTAS_SALDOS"), (QList<QStringList>{{"1", "V", "15"}}));
  // The condition is read once: an update that makes it false does not also insert.
  exec("IF EXISTS (SELECT 1 FROM MA_CUENTAS_SALDOS WHERE CUENTA = '1' AND SALDO = 15) "
       "UPDATE MA_CUENTAS_SALDOS SET SALDO = 0 WHERE CUENTA = '1' "
       "ELSE INSERT INTO MA_CUENTAS_SALDOS (CUENTA, IDVENDEDOR, SALDO) VALUES ('1', 'W', 99)");
  // A second look at the condition would find SALDO at 0, not 15, and add the row with 'W'.
  EXPECT_EQ(run("SELECT CUENTA, IDVENDEDOR, SALDO FROM MA_CUENTAS_SALDOS"), (QList<QStringList>{{"1", "V", "0"}}));
  // IF NOT EXISTS ... INSERT ... ELSE UPDATE
  const QString upsert = QStringLiteral(
      "IF NOT EXISTS (SELECT 1 FROM MA_CUENTAS_SALDOS WHERE CUENTA = '2') "
      "INSERT INTO MA_CUENTAS_SALDOS (CUENTA, IDVENDEDOR, SALDO) VALUES ('2', 'V', 1) "
      "ELSE UPDATE MA_CUENTAS_SALDOS SET SALDO = SALDO + 1 WHERE CUENTA = '2'");
  // The first run inserts 1, and the next two add 1 each, which gives the 3 checked below.
  exec(upsert);
  exec(upsert);
  exec(upsert);
  EXPECT_EQ(value("SELECT SALDO FROM MA_CUENTAS_SALDOS WHERE CUENTA = '2'"), "3");
  EXPECT_EQ(value("SELECT COUNT(*) FROM MA_CUENTAS_SALDOS"), "2");
}

TEST_F(ServerSql, IfNotExistsInsertsOnce) {
  const QString add = QStringLiteral(
      "if not exists(select CODIGO from TA_LOCALIDADES where CODIGO = 'CB') "
      "insert into TA_LOCALIDADES (CODIGO, NOMBRE) values ('CB', 'Córdoba')");
  exec(add);
  exec(add);
  // 'cb ' has to find 'CB', since case and trailing blanks do not count; otherwise a second row
  // would be tried.
  exec("IF NOT EXISTS (SELECT 1 FROM TA_LOCALIDADES WHERE CODIGO = 'cb ') INSERT INTO TA_LOCALIDADES (CODIGO) VALUES ('cb')");
  EXPECT_EQ(value("SELECT COUNT(*) FROM TA_LOCALIDADES"), "1");
}

TEST_F(ServerSql, OldFormsOfTheServerRun) {
  addVoucher("1", "01/03/2024", "10");
  addVoucher("2", "02/03/2024", "20");
  // DELETE without FROM is the server's short form. Voucher 2 is left for the checks that follow.
  exec("DELETE V_MV_CPTE WHERE IDCOMPROBANTE = '1'");
  EXPECT_EQ(value("SELECT COUNT(*) FROM dbo.V_MV_CPTE WITH (NOLOCK)"), "1");
  EXPECT_EQ(value("SELECT dbo.V_MV_CPTE.IDCOMPROBANTE FROM dbo.V_MV_CPTE WHERE dbo.V_MV_CPTE.TC = N'FA'"), "2");
  exec("INSERT INTO TA_LOCALIDADES (CODIGO, NOMBRE) VALUES (N'NQ', N'Neuquén')");
  EXPECT_EQ(value("SELECT NOMBRE FROM TA_LOCALIDADES WHERE CODIGO = N'NQ'"), "Neuquén");
  // In a select list this form names the column, so the answer is the sum, 20, and not the result
  // of a comparison.
  EXPECT_EQ(value("SELECT Total = SUM(IMPORTE) FROM V_MV_CPTE"), "20");
  EXPECT_EQ(value("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC + IDCOMPROBANTE = 'FA2'"), "1");
  // A copy without a column list: the identity takes its own new value.
  exec("INSERT INTO V_MV_CPTE SELECT TC, '3', FECHA, IMPORTE, OBSERVACIONES, SUCURSAL, NUMERO, LETRA FROM V_MV_CPTE WHERE IDCOMPROBANTE = '2'");
  // The copy gives eight values for nine columns, so the conversion has to leave ID out by looking
  // up the table's columns. Voucher 1 held ID 1 and is gone, voucher 2 keeps 2, and the copy gets
  // 3.
  EXPECT_EQ(run("SELECT ID, IDCOMPROBANTE, FECHA FROM V_MV_CPTE ORDER BY ID"),
            (QList<QStringList>{{"2", "2", "2024-03-02 00:00:00"}, {"3", "3", "2024-03-02 00:00:00"}}));
  // A date between # signs is read day first, so it means 2 March and matches the voucher and its
  // copy.
  EXPECT_EQ(value("SELECT COUNT(*) FROM V_MV_CPTE WHERE FECHA = #02/03/2024#"), "2");
}

TEST_F(ServerSql, DateTextsAgainstDateColumns) {
  addVoucher("1", "15/03/2024 10:20", "10");
  addVoucher("2", "16/03/2024", "20");
  EXPECT_EQ(value("SELECT FECHA FROM V_MV_CPTE WHERE IDCOMPROBANTE = '1'"), "2024-03-15 10:20:00");
  // Voucher 2 lies at midnight on the 16th, so the strict upper bound leaves it out, while the
  // BETWEEN below takes it in.
  EXPECT_EQ(value("SELECT COUNT(*) FROM V_MV_CPTE WHERE FECHA >= '15/03/2024' AND FECHA < '16/03/2024'"), "1");
  EXPECT_EQ(value("SELECT COUNT(*) FROM V_MV_CPTE WHERE FECHA BETWEEN '15/03/2024' AND '16/03/2024 23:59:59'"), "2");
  EXPECT_EQ(value("SELECT COUNT(*) FROM V_MV_CPTE WHERE FECHA = '20240316'"), "1");
  // Voucher 1 carries 10:20, so it equals the bare date just when its time has been dropped.
  EXPECT_EQ(value("SELECT COUNT(*) FROM V_MV_CPTE WHERE DBO.FN_SOLO_FECHA(FECHA) = '15/03/2024'"), "1");
  exec("UPDATE V_MV_CPTE SET FECHA = '01/04/2024 08:00:05' WHERE IDCOMPROBANTE = '2'");
  EXPECT_EQ(value("SELECT FECHA FROM V_MV_CPTE WHERE IDCOMPROBANTE = '2'"), "2024-04-01 08:00:05");
  exec("INSERT INTO V_TA_PERIODOS (PERIODO, [FECHA DESDE], [FECHA HASTA]) VALUES ('202403', '01/03/2024', '31/03/2024 23:59:59')");
  EXPECT_EQ(value("select PERIODO from V_TA_PERIODOS where [FECHA DESDE] <= '15/03/2024' and [FECHA HASTA] >= '15/03/2024'"), "202403");
  // DATEDIFF counts the boundaries crossed, not the time elapsed: 31/12/2023 to 01/01/2024 is one
  // year, and Saturday 16/03 to Sunday 17/03 is one week. DATEADD by month stays within the
  // shorter month, so 31 January gives 29 February in 2024. DATEPART(weekday) numbers Friday
  // 15/03/2024 as 5, which means counting from Monday.
  expectValues({
      {"CONVERT(varchar(10), FECHA, 103) FROM V_MV_CPTE WHERE IDCOMPROBANTE = '1'", "15/03/2024"},
      {"DATEADD(day, 1, FECHA) FROM V_MV_CPTE WHERE IDCOMPROBANTE = '1'", "2024-03-16 10:20:00"},
      {"DATEADD(mm, 1, '31/01/2024')", "2024-02-29 00:00:00"},
      {"DATEADD(hh, -11, FECHA) FROM V_MV_CPTE WHERE IDCOMPROBANTE = '1'", "2024-03-14 23:20:00"},
      {"DATEDIFF(day, FECHA, '20/03/2024') FROM V_MV_CPTE WHERE IDCOMPROBANTE = '1'", "5"},
      {"DATEDIFF(month, '31/01/2024', '01/02/2024')", "1"},
      {"DATEDIFF(year, '31/12/2023', '01/01/2024')", "1"},
      {"DATEDIFF(week, '16/03/2024', '17/03/2024')", "1"},
      {"DATEDIFF(minute, '15/03/2024 10:20', '15/03/2024 11:05')", "45"},
      {"YEAR(FECHA), MONTH(FECHA) FROM V_MV_CPTE WHERE IDCOMPROBANTE = '1'", "2024"},
      {"DAY(FECHA) FROM V_MV_CPTE WHERE IDCOMPROBANTE = '1'", "15"},
      {"DATEPART(weekday, '15/03/2024')", "5"},
      {"DATEPART(hour, FECHA) FROM V_MV_CPTE WHERE IDCOMPROBANTE = '1'", "10"},
      {"DATENAME(month, '15/03/2024')", "Marzo"},
      {"DATEADD(day, 1, 'no es fecha')", "ERROR"},
  });
  // An impossible date fails before anything runs.
  run("UPDATE V_MV_CPTE SET FECHA = '30/02/2024'");
  // The message must quote the date as it was written, and the check after it confirms that the
  // stored row did not change.
  EXPECT_TRUE(error_.contains("30/02/2024")) << error_.toStdString();
  EXPECT_EQ(value("SELECT FECHA FROM V_MV_CPTE WHERE IDCOMPROBANTE = '1'"), "2024-03-15 10:20:00");
}

TEST_F(ServerSql, TextsReadAsNumbersWhenComparedWithANumber) {
  // Against the number 3 the texts ' 3', '03' and '3  ' all match. Against the text '3' just '3  '
  // does, because trailing blanks are ignored but leading ones and zeros are not.
  for (const char* p : {" 3", "03", "3  ", "4"})
    exec(QStringLiteral("INSERT INTO V_TA_PERIODOS (PERIODO) VALUES ('%1')").arg(QLatin1String(p)));
  EXPECT_EQ(value("SELECT COUNT(*) FROM V_TA_PERIODOS WHERE RTRIM(LTRIM(PERIODO)) = 3"), "3");
  EXPECT_EQ(value("SELECT COUNT(*) FROM V_TA_PERIODOS WHERE PERIODO = 3"), "3");
  EXPECT_EQ(value("SELECT COUNT(*) FROM V_TA_PERIODOS WHERE PERIODO IN (3, 4)"), "4");
  EXPECT_EQ(value("SELECT COUNT(*) FROM V_TA_PERIODOS WHERE PERIODO = '3'"), "1");
  // A text that is no number fails the comparison, as on the server (245), instead of not matching.
  exec("INSERT INTO V_TA_PERIODOS (PERIODO) VALUES ('x')");
  EXPECT_TRUE(value("SELECT COUNT(*) FROM V_TA_PERIODOS WHERE PERIODO = 3").contains("'x' al tipo de datos int"));
  // Compared with a text no number is read, so the row with 'x' does no harm.
  EXPECT_EQ(value("SELECT COUNT(*) FROM V_TA_PERIODOS WHERE PERIODO = '3'"), "1");
}

TEST_F(ServerSql, IdentityAndTransactionCount) {
  addVoucher("1", "01/03/2024", "10");
  EXPECT_EQ(value("SELECT @@IDENTITY AS ID FROM V_MV_CPTE"), "1");
  addVoucher("2", "01/03/2024", "10");
  EXPECT_EQ(run("SELECT @@IDENTITY AS ID FROM V_MV_CPTE"), (QList<QStringList>{{"2"}}));  // one row, not one per row
  EXPECT_EQ(value("SELECT @@TRANCOUNT"), "0");
  // Bare carriage returns part the statements here, and one text both opens the transaction and
  // inserts. The transaction stays open between helper calls because they share db_.
  exec("BEGIN TRANSACTION \r\r\rINSERT INTO TA_COTIZACION (FECHA_HORA, COTIZACION) VALUES ('15/03/2024', 850.5)\r");
  EXPECT_EQ(value("SELECT @@TRANCOUNT"), "1");
  // The latest identity belongs to TA_COTIZACION, whose first row is 1, although V_MV_CPTE had
  // reached 2.
  EXPECT_EQ(value("SELECT SCOPE_IDENTITY()"), "1");
  exec("COMMIT TRANSACTION");
  EXPECT_EQ(value("SELECT @@TRANCOUNT"), "0");
}

TEST_F(ServerSql, TextsCompareAsTheServerDoes) {
  exec("INSERT INTO TA_LOCALIDADES (CODIGO, NOMBRE, NOMBRE_AI) VALUES ('CB', 'Córdoba', 'Córdoba')");
  // Case and trailing blanks are ignored, but a leading blank counts. Accents count in NOMBRE and
  // not in NOMBRE_AI, and a COLLATE in the condition overrides the column's own rule. The rules
  // must also hold through UPPER, LTRIM, IN and LIKE, not just for a bare column.
  const struct {
    const char* where;
    bool found;
  } cases[] = {
      {"CODIGO = 'cb  '", true},
      {"CODIGO = 'CB'", true},
      {"CODIGO = ' CB'", false},
      {"NOMBRE = 'CÓRDOBA'", true},
      {"NOMBRE = 'Cordoba'", false},
      {"NOMBRE_AI = 'CORDOBA'", true},
      {"NOMBRE = 'Cordoba' COLLATE Latin1_General_CI_AI", true},
      {"LTRIM(RTRIM(CODIGO)) = 'cb'", true},
      {"UPPER(NOMBRE) = 'córdoba'", true},
      {"CODIGO IN ('xx', 'cb')", true},
      {"CODIGO > 'ca' AND CODIGO < 'CC'", true},
      {"NOMBRE LIKE 'cór%'", true},
      {"NOMBRE LIKE 'cor%'", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM TA_LOCALIDADES WHERE ") + QString::fromUtf8(c.where)),
              c.found ? "1" : "0");
  }
  // The key compares the same way: another spelling is a duplicate.
  run("INSERT INTO TA_LOCALIDADES (CODIGO, NOMBRE) VALUES ('cb ', 'otra')");
  // This is SQLite's own wording, since the helpers report the engine's message without mapping
  // it.
  EXPECT_TRUE(error_.contains("UNIQUE")) << error_.toStdString();
  // Order and grouping: accents right after their letter, case ignored.
  int code = 0;
  // The codes run from N1 for Azul to N5 for 'ABEJA  ', so each name gets a key of its own.
  for (const char* n : {"Azul", "árbol", "abeja", "Ábaco", "ABEJA  "})
    exec(QStringLiteral("INSERT INTO TA_LOCALIDADES (CODIGO, NOMBRE) VALUES ('N%1', '%2')").arg(++code).arg(QString::fromUtf8(n)));
  QStringList order;
  for (const QStringList& r : run("SELECT NOMBRE FROM TA_LOCALIDADES WHERE CODIGO <> 'CB' ORDER BY NOMBRE, CODIGO")) order << r.first().trimmed().toLower();
  // The base letters decide first and an accent just breaks a tie, so Ábaco comes before abeja and
  // árbol before Azul. The names are trimmed and lowered because the two spellings of abeja
  // compare as equal and CODIGO settles their order.
  EXPECT_EQ(order, (QStringList{"ábaco", "abeja", "abeja", "árbol", "azul"}));
  // Six rows give five groups, as 'abeja' and 'ABEJA  ' fall together. The next check wants the
  // same from an expression, which has no column collation of its own to rely on.
  EXPECT_EQ(value("SELECT COUNT(*) FROM (SELECT NOMBRE FROM TA_LOCALIDADES GROUP BY NOMBRE) g"), "5");
  EXPECT_EQ(value("SELECT COUNT(*) FROM (SELECT RTRIM(NOMBRE) AS N FROM TA_LOCALIDADES GROUP BY RTRIM(NOMBRE)) g"), "5");
  order.clear();
  for (const QStringList& r : run("SELECT LTRIM(NOMBRE) FROM TA_LOCALIDADES WHERE CODIGO IN ('N1', 'N2') ORDER BY LTRIM(NOMBRE)"))
    order << r.first();
  // By plain bytes Azul would come first, since the accented letter starts with a higher byte than
  // A.
  EXPECT_EQ(order, (QStringList{"árbol", "Azul"}));
}

TEST_F(ServerSql, LikeFollowsTheServer) {
  // Trailing blanks in the value are forgiven, but those in the pattern are not: 'abc  ' matches
  // 'abc', while 'abc' does not match 'abc '. Sets and ranges ignore case, [%] stands for a real
  // percent sign, and a bracket that is never closed stands for itself.
  const struct {
    const char* value;
    const char* pattern;
    const char* result;
  } cases[] = {
      {"Ñandú", "ñ%", "1"},         {"CÓRDOBA", "%córdoba", "1"}, {"abc", "[abc]bc", "1"},
      {"dbc", "[abc]bc", "0"},      {"abc", "[^x]%", "1"},        {"xbc", "[^x]%", "0"},
      {"b", "[a-c]", "1"},          {"d", "[a-c]", "0"},          {"B", "[a-c]", "1"},
      {"abc  ", "abc", "1"},        {"abc", "abc ", "0"},         {"abc", "a_c", "1"},
      {"ac", "a_c", "0"},           {"50%", "50[%]", "1"},        {"500", "50[%]", "0"},
      {"a[b", "a[b", "1"},          {"AGENTE_RETPERC_UN_1", "AGENTE_RETPERC_UN_%", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.value) + " LIKE " + c.pattern);
    // The two-argument arg() fills both places in one pass, so a percent sign inside the value or
    // the pattern is not taken for a place marker.
    EXPECT_EQ(value(QStringLiteral("SELECT CASE WHEN '%1' LIKE '%2' THEN 1 ELSE 0 END").arg(QString::fromUtf8(c.value), QString::fromUtf8(c.pattern))),
              c.result);
  }
  // With an escape character the underscore stands for itself, so 'abc' no longer matches. A null
  // is neither LIKE nor NOT LIKE, so both WHEN branches are passed over and the answer is 0.
  expectValues({
      {"CASE WHEN 'a_c' LIKE 'a!_c' ESCAPE '!' THEN 1 ELSE 0 END", "1"},
      {"CASE WHEN 'abc' LIKE 'a!_c' ESCAPE '!' THEN 1 ELSE 0 END", "0"},
      {"CASE WHEN 'abc' NOT LIKE 'x%' THEN 1 ELSE 0 END", "1"},
      {"CASE WHEN NULL LIKE 'a' THEN 1 WHEN NULL NOT LIKE 'a' THEN 2 ELSE 0 END", "0"},
  });
}

// Every text type the conversion accepts, CONVERT and CAST accept too.
TEST_F(ServerSql, ConversionsToEveryTextType) {
  // character(3) cuts 'abcd' to three characters and pads 'ab' to the same width; the '|' added at
  // the end makes the blank visible.
  expectValues({
      {"CONVERT(xml, '<a/>')", "<a/>"},
      {"CONVERT(character(3), 'abcd')", "abc"},
      {"CAST('ab' AS character(3)) + '|'", "ab |"},
      {"CONVERT(uniqueidentifier, '6F9619FF-8B86-D011-B42D-00C04FC964FF')", "6F9619FF-8B86-D011-B42D-00C04FC964FF"},
      {"CONVERT(sysname, 'tabla')", "tabla"},
      {"CONVERT(ntext, 12)", "12"},
  });
}

TEST_F(ServerSql, ConversionsWithTheServerStyles) {
  // The style sets the reading order: '05/03/2024' with 103 and '03/05/2024' with 101 are both 5
  // March. Numbers going to int lose their fraction, 12.7 to 12, while decimal and money round,
  // 2.5 to 3 and 1.23456 to 1.2346. The text '12.5' is refused as an int, and an unknown style is
  // an error.
  expectValues({
      {"CONVERT(varchar(10), '2024-03-05 07:08:09', 103)", "05/03/2024"},
      {"CONVERT(varchar(8), '2024-03-05 07:08:09', 108)", "07:08:09"},
      {"CONVERT(char(8), '2024-03-05 07:08:09', 112)", "20240305"},
      {"CONVERT(varchar(19), '2024-03-05 07:08:09', 120)", "2024-03-05 07:08:09"},
      {"CONVERT(NVARCHAR, '2024-03-05 07:08:09', 103)", "05/03/2024"},
      {"CONVERT(datetime, '05/03/2024', 103)", "2024-03-05 00:00:00"},
      {"CONVERT(datetime, '03/05/2024', 101)", "2024-03-05 00:00:00"},
      {"CAST('15/03/2024 10:20' AS datetime)", "2024-03-15 10:20:00"},
      {"CONVERT(INT, '12')", "12"},
      {"CONVERT(INT, ' -12 ')", "-12"},
      {"CAST(12.7 AS int)", "12"},
      {"CAST('abc' AS int)", "ERROR"},
      {"CAST('12.5' AS int)", "ERROR"},
      {"CAST(1.23456 AS money)", "1.2346"},
      {"CAST('2.5' AS decimal(10,0))", "3"},
      {"CAST(12345 AS varchar(3))", "123"},
      {"CAST(5 AS char(3)) + '|'", "5  |"},
      {"CONVERT(varchar, 12.5)", "12.5"},
      {"CAST(NULL AS int)", "NULL"},
      {"CONVERT(bit, 5)", "1"},
      {"CONVERT(varchar(10), '2024-03-05 07:08:09', 999)", "ERROR"},
      // a text that is not a stored date is a text: the style does not apply
      {"CONVERT(varchar(10), '12:30', 103)", "12:30"},
      {"CONVERT(varchar(10), '15/03/2024', 112)", "15/03/2024"},
  });
}

TEST_F(ServerSql, TextFunctions) {
  // STR fills from the left up to the width, so 12.345 in 8 with 2 decimals has three leading
  // blanks, and a number that does not fit becomes asterisks. ROUND goes away from zero on a half:
  // 2.675 gives 2.68 and -2.5 gives -3.0. A nonzero third argument cuts instead of rounding, so
  // 2.679 gives 2.67.
  expectValues({
      {"LEN('ab  ')", "2"},
      {"LEN(' ab')", "3"},
      {"LEN(1234)", "4"},
      {"RIGHT('abc', 2)", "bc"},
      {"RIGHT('abc', 0)", ""},
      {"LEFT('abc', 2)", "ab"},
      {"SUBSTRING('abcdef', 2, 3)", "bcd"},
      {"ISNULL(NULL, 'x')", "x"},
      {"UPPER('ñandú')", "ÑANDÚ"},
      {"LOWER('ÁRBOL')", "árbol"},
      {"REPLACE('ABCabc', 'b', 'x')", "AxCaxc"},
      {"REPLICATE('ab', 3)", "ababab"},
      {"SPACE(2) + 'x'", "  x"},
      {"STR(12.345, 8, 2)", "   12.35"},
      {"STR(123456, 3)", "***"},
      {"ISNUMERIC('12,5'), ISNUMERIC('12.5')", "0"},
      {"ISNUMERIC('12.5')", "1"},
      {"ROUND(2.675, 2)", "2.68"},
      {"ROUND(-2.5, 0)", "-3.0"},
      {"ROUND(1234, -2)", "1200"},
      {"ROUND(2.679, 2, 1)", "2.67"},
  });
  const QString now = value("select  getDate() as fecha");
  // The whole text must match the stored date form, with no fraction of a second, because the next
  // line parses exactly that form.
  EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$").match(now).hasMatch()) << now.toStdString();
  const QDateTime t = QDateTime::fromString(now, "yyyy-MM-dd HH:mm:ss");
  // The text is parsed as local time, so an answer in UTC would fail wherever the two differ. Five
  // seconds leave room for a slow run.
  EXPECT_LE(std::abs(t.secsTo(QDateTime::currentDateTime())), 5);
}

TEST_F(ServerSql, AddedColumnsFillExistingRows) {
  exec("INSERT INTO TA_LOCALIDADES (CODIGO, NOMBRE) VALUES ('CB', 'Córdoba')");
  // SQLite does not add a NOT NULL column without a default, so the conversion has to supply one
  // for the row already there.
  exec("ALTER TABLE dbo.TA_LOCALIDADES ADD ORDEN int NOT NULL");
  exec("ALTER TABLE dbo.TA_LOCALIDADES ADD ALTA datetime NOT NULL");
  exec("ALTER TABLE dbo.TA_LOCALIDADES ADD ZONA varchar(10) NULL CONSTRAINT DF_TA_LOCALIDADES_ZONA DEFAULT ('NORTE')");
  // The row inserted before the columns existed shows the fill values: 0 for the int, the start of
  // 1900 for the date, and the declared default for ZONA.
  EXPECT_EQ(run("SELECT ORDEN, ALTA, ZONA FROM TA_LOCALIDADES"), (QList<QStringList>{{"0", "1900-01-01 00:00:00", "NORTE"}}));
  // The new text column compares as the others do.
  EXPECT_EQ(value("SELECT COUNT(*) FROM TA_LOCALIDADES WHERE ZONA = 'norte '"), "1");
  // This just has to run without an error; the default itself is not checked afterwards.
  exec("ALTER TABLE dbo.TA_LOCALIDADES DROP CONSTRAINT DF_TA_LOCALIDADES_ZONA");
}

}  // namespace

namespace {

// Every name the layer itself answers for (a body it registers or a name a rewrite writes) runs
// on a connection with every count of arguments its row admits.
TEST(ServerFunctionTable, WhatTheConversionWritesExistsOnEveryConnection) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
  ASSERT_EQ(db::sqlite::registerServerFunctions(db), SQLITE_OK);
  for (const db::sqlite::ServerFunction& f : db::sqlite::serverFunctions()) {
    // Rows with neither a body nor a name to write depend on the engine's own function, so there
    // is nothing of the layer's to check.
    if (!f.body && !f.sqliteName) continue;  // SQLite's own, under its own name
    SCOPED_TRACE(f.name);
    // The pointer must be the very row of the loop, so two rows with the same name would fail
    // here, as would a lookup that hands back a copy.
    EXPECT_EQ(db::sqlite::findServerFunction(QString::fromLatin1(f.name).toUpper()), &f);
    QStringList calls;
    // A Fixed rewrite writes its own argument list, so there is a single call to try, whatever
    // counts the row admits.
    if (f.rewrite == db::sqlite::FunctionRewrite::Fixed) {
      calls << QStringLiteral("%1(%2)").arg(QLatin1String(f.writtenName()), QLatin1String(f.fixedArguments));
    } else {
      // A rewrite may add an argument (LEFT's start, CAST's type): the written call takes it.
      const int extra =
          f.rewrite == db::sqlite::FunctionRewrite::Left || f.rewrite == db::sqlite::FunctionRewrite::Cast ? 1 : 0;
      // A negative bound means no stated limit, and the test then tries from 1 up to 2 arguments.
      // A row with bounds 2 and 2 and a Left rewrite gets one call with three arguments.
      const int lo = f.minArgs >= 0 ? f.minArgs : 1, hi = f.maxArgs >= 0 ? f.maxArgs : 2;
      for (int n = lo; n <= hi; ++n) {
        QStringList args;
        for (int a = 0; a < n + extra; ++a) args << QStringLiteral("'1'");
        calls << QStringLiteral("%1(%2)").arg(QLatin1String(f.writtenName()), args.join(u','));
      }
    }
    for (const QString& call : calls) {
      sqlite3_stmt* st = nullptr;
      const QByteArray sql = (QStringLiteral("SELECT ") + call).toUtf8();
      // Preparing is enough, because SQLite resolves the function name and argument count at that
      // point. Nothing is stepped, so it does not matter that '1' makes little sense as an
      // argument for some functions.
      EXPECT_EQ(sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr), SQLITE_OK)
          << sql.constData() << ": " << sqlite3_errmsg(db);
      // When the prepare failed the pointer is null, and finalizing null does nothing.
      sqlite3_finalize(st);
    }
  }
  sqlite3_close(db);
}

// Equal beginnings passed in one go answer as the walk of every character from the first,
// broken UTF-8 included.
TEST(ServerCompare, EqualBeginningsPassedAtOnceAnswerAsFromTheStart) {
  // Beginnings shared by many keys, then pieces that differ in case, accent, length, blanks,
  // within a character's bytes and in broken sequences (a lone lead or continuation byte).
  const std::string beginnings[] = {"", "                      1", "\xC3\xA1\xC3\xA9" "bcdefgh", "abc "};
  // Lone lead bytes and lone continuation bytes are included on purpose. Two pieces are joined
  // below, so a lead byte from one can meet a continuation byte from the next and form a character
  // across the seam.
  const std::string pieces[] = {"", " ", "a", "A", "\xC3\xA1", "\xC3\x81", "\xC3\xA9", "\xC3\xAB", "\xC3", "\xA9",
                                "\xE2\x82", "1234567\xC3\xB1"};
  std::vector<std::string> texts;
  // Four beginnings with twelve pieces in each of two places give 4 * 12 * 12 = 576 texts.
  for (const std::string& b : beginnings)
    for (const std::string& p : pieces)
      for (const std::string& q : pieces) texts.push_back(b + p + q);
  int pairs = 0;
  for (const std::string& x : texts)
    for (const std::string& y : texts)
      for (bool accents : {true, false}) {
        const auto* a = reinterpret_cast<const unsigned char*>(x.data());
        const auto* b = reinterpret_cast<const unsigned char*>(y.data());
        // The final false turns the shortcut off, so this walk from the first character is the
        // reference. The call after it leaves the argument at its default.
        const int want = db::sqlite::fn::serverCompare(a, int(x.size()), b, int(y.size()), accents, false);
        const int got = db::sqlite::fn::serverCompare(a, int(x.size()), b, int(y.size()), accents);
        // Just the signs have to agree, since a comparison promises an order and not a size.
        if ((want < 0) != (got < 0) || (want > 0) != (got > 0)) {
          ADD_FAILURE() << "'" << x << "' / '" << y << "' accents " << accents << ": " << got << " instead of " << want;
          // Stops at the first difference, as a fault could otherwise print a failure for many of
          // the 663552 comparisons.
          return;
        }
        ++pairs;
      }
  // Confirms that the loops covered every pair with both accent settings, so a shortened list
  // cannot pass unnoticed.
  EXPECT_EQ(pairs, 576 * 576 * 2);
}

// The comparison's answers, both ways round: case and trailing blanks ignored, accented letters
// right after their base letter (without regard to accents with the other collation), codes
// that differ past their first eight bytes.
TEST(ServerCompare, AnswersAsTheServerCompares) {
  // The expected signs are for a against b, one for each accent setting; the swapped call must
  // give the opposite.
  struct Pair {
    const char* a;
    const char* b;
    int withAccents;
    int withoutAccents;
  };
  // The long runs of blanks push the first difference past the eighth byte. 'ab ' sorts before
  // 'ab' with a tab, although a tab has the lower byte value. Literals such as "ca\xC3\xB1" "a"
  // are split because a hex escape would otherwise swallow the following letter as another digit.
  const Pair pairs[] = {
      {"", "", 0, 0},
      {"", "   ", 0, 0},
      {"abc", "ABC  ", 0, 0},
      {"abc", "abd", -1, -1},
      {"ab", "abc", -1, -1},
      {"ab ", "ab\t", -1, -1},
      {" ab", "ab", -1, -1},
      {"                   123456", "                   123457", -1, -1},
      {"                   123456", "                   12345", 1, 1},
      {"                  1234567", "                   123456", 1, 1},
      {"                   ABCDEF", "                   abcdef  ", 0, 0},
      {"                   abcdeF", "                   ABCDEG", -1, -1},
      {"a", "\xC3\xA1", -1, 0},
      {"\xC3\xA1", "b", -1, -1},
      {"\xC3\x81", "\xC3\xA1", 0, 0},
      {"n", "\xC3\xB1", -1, 0},
      {"\xC3\x91", "\xC3\xB1 ", 0, 0},
      {"\xC3\xB1", "o", -1, -1},
      {"canapes", "canap\xC3\xA9s", -1, 0},
      {"ca\xC3\xB1" "a", "CA\xC3\x91" "A", 0, 0},
      {"abcdefgh\xC3\xA1", "abcdefgha", 1, 0},
      {"abcdefgh\xC3\xA1x", "abcdefghb", -1, -1},
  };
  // Reduces any result to -1, 0 or 1, so 5 becomes 1 and -3 becomes -1.
  const auto sign = [](int v) { return (v > 0) - (v < 0); };
  for (const Pair& p : pairs)
    for (bool accents : {true, false}) {
      const std::string a = p.a, b = p.b;
      const auto* x = reinterpret_cast<const unsigned char*>(a.data());
      const auto* y = reinterpret_cast<const unsigned char*>(b.data());
      const int want = accents ? p.withAccents : p.withoutAccents;
      EXPECT_EQ(sign(db::sqlite::fn::serverCompare(x, int(a.size()), y, int(b.size()), accents)), want)
          << "'" << a << "' / '" << b << "' accents " << accents;
      // Sorting and indexes need both directions to agree: if a comes before b, then b must come
      // after a, and equal texts must give 0 both ways.
      EXPECT_EQ(sign(db::sqlite::fn::serverCompare(y, int(b.size()), x, int(a.size()), accents)), -want)
          << "'" << b << "' / '" << a << "' accents " << accents;
    }
}

}  // namespace
}  // namespace sqlitefunctions_test
