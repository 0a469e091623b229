#include "platform/db/DbFixture.h"

#include "platform/db/SchemaLoader.h"
#include "platform/db/sqlite/SqliteEngine.h"
#include "support/TestDatabase.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <sqlite3.h>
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
  write(schema, "notas.txt", "esto no es SQL");
  EXPECT_EQ(db::SchemaLoader::sqlFiles(schema).size(), 2);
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

// The leading number is read as a number: a later area numbered from 100 up comes after 99, and the
// account views' file (999) stays last; among equal numbers the name decides.
TEST(SchemaLoader, FilesInTheOrderOfTheirLeadingNumber) {
  const QString schema = testsupport::freshFolder(QStringLiteral("orden"));
  for (const char* name : {"999_vistas.sql", "100_fiscal.sql", "99_final.sql", "9_base.sql", "57_b.sql",
                           "57_a.sql", "0100_ceros.sql", "sin_numero.sql", "10_datos.SQL"})
    write(schema, name, "");
  QStringList names;
  for (const QString& path : db::SchemaLoader::sqlFiles(schema)) names << QFileInfo(path).fileName();
  EXPECT_EQ(names, (QStringList{"9_base.sql", "10_datos.SQL", "57_a.sql", "57_b.sql", "99_final.sql",
                                "0100_ceros.sql", "100_fiscal.sql", "999_vistas.sql", "sin_numero.sql"}));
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

namespace {

// The schema as it stood before the database made the flags and the application keys: the
// flags NULL without default, no embedded files of its own.
QString esquemaAnterior() {
  const QString folder = testsupport::freshFolder(QStringLiteral("esquema-anterior"));
  for (const QString& path : db::SchemaLoader::schemaFiles(db::SchemaLoader::sourceSchemaFolder(), true)) {
    if (path.endsWith(QLatin1String(".sqlite"))) continue;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(f.readAll());
    text.replace(QStringLiteral(" bit NOT NULL DEFAULT 0"), QStringLiteral(" bit NULL"));
    text.replace(QStringLiteral("ANULADO int NOT NULL DEFAULT 0"), QStringLiteral("ANULADO int NULL DEFAULT 0"));
    text.replace(QStringLiteral("IdReparto int NOT NULL DEFAULT 0"), QStringLiteral("IdReparto int NULL"));
    text.replace(QStringLiteral("IDCOMPLEMENTO_ORIGEN varchar(10) NULL DEFAULT '0'"), QStringLiteral("IDCOMPLEMENTO_ORIGEN varchar(10) NULL"));
    write(folder, QFileInfo(path).fileName().toUtf8().constData(), text.toUtf8().constData());
  }
  return folder;
}

}  // namespace

// A database made by the earlier schema, with rows, is brought up on open: the flags its rows
// left NULL read 0 and refuse NULL, a new row gets them, the application keys are made from their
// parts (old rows and new ones), the stock balances follow the movements; a second open changes
// nothing.
TEST(SchemaLoader, UnaBaseDelEsquemaAnteriorSeActualiza) {
  const QString archivo = testsupport::freshFolder(QStringLiteral("base-anterior")) + QStringLiteral("/anterior.db");
  db::Connection c;
  c.Open(testsupport::sqliteConnectionString(archivo, true));
  db::SchemaLoader::applySchema(c, esquemaAnterior());
  c.Execute(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('NP  ', '000100000001X', 0)"));
  c.Execute(QStringLiteral("INSERT INTO MV_APLICACION (CUENTA, TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, SUCURSAL_ORIGEN, "
                           "NUMERO_ORIGEN, LETRA_ORIGEN, IMPORTE) VALUES ('C0001', 'FC  ', '0001', '00000010', 'A', "
                           "'NP  ', '0001', '00000001', 'X', 0)"));
  ASSERT_EQ(rawText(c, QStringLiteral("SELECT COALESCE(FINALIZADA, 'nulo') FROM V_MV_CPTE")), QStringLiteral("nulo"));

  testsupport::TestDatabase hoy;  // today's schema, to compare with
  EXPECT_TRUE(db::SchemaLoader::upgrade(c, db::SchemaLoader::sourceSchemaFolder(), hoy.path()));
  EXPECT_EQ(rawText(c, QStringLiteral("SELECT FINALIZADA || BLOQUEADA || Complementario || anulada || Impreso || IdReparto FROM V_MV_CPTE")),
            QStringLiteral("000000"));
  EXPECT_EQ(rawText(c, QStringLiteral("SELECT IDCOMPROBANTE || '/' || IDCOMPROBANTE_ORIGEN FROM MV_APLICACION")),
            QStringLiteral("000100000010A/000100000001X"));
  EXPECT_FALSE(c.tryExecute(QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA = NULL")));
  c.errors().Clear();

  // What the program writes after the change, through the same converted statements.
  c.Execute(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('NP  ', '000100000002X', 0)"));
  EXPECT_EQ(rawText(c, QStringLiteral("SELECT FINALIZADA || BLOQUEADA || anulada FROM V_MV_CPTE WHERE IDCOMPROBANTE = '000100000002X'")),
            QStringLiteral("000"));
  c.Execute(QStringLiteral("INSERT INTO MV_APLICACION (CUENTA, TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, SUCURSAL_ORIGEN, "
                           "NUMERO_ORIGEN, LETRA_ORIGEN, IMPORTE) VALUES ('C0001', 'FC  ', '0001', '00000011', 'A', "
                           "'NP  ', '0001', '00000002', 'X', 0)"));
  EXPECT_EQ(rawText(c, QStringLiteral("SELECT IDCOMPROBANTE || '/' || IDCOMPROBANTE_ORIGEN || '/' || IDCOMPLEMENTO_ORIGEN "
                                      "FROM MV_APLICACION WHERE NUMERO = '00000011'")),
            QStringLiteral("000100000011A/000100000002X/0"));
  c.Execute(QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDDEPOSITO, IDARTICULO, IDUNIDAD, CANTIDAD) "
                           "VALUES ('FC  ', '000100000011A', 0, '   1', '                     1001', 'UN  ', -3)"));
  EXPECT_EQ(rawText(c, QStringLiteral("SELECT STOCK FROM STK_SALDOS_UNIDADES")), QStringLiteral("-3.0"));
  EXPECT_FALSE(db::SchemaLoader::upgrade(c, db::SchemaLoader::sourceSchemaFolder()));
}

// A fresh database is stamped: opening it changes nothing.
TEST(SchemaLoader, UnaBaseNuevaNoSeActualiza) {
  testsupport::TestDatabase fixture;
  EXPECT_FALSE(db::SchemaLoader::upgrade(fixture.connection(), db::SchemaLoader::sourceSchemaFolder()));
}

// A file of the schema before the balances were kept holds balances its movements do not
// explain: the upgrade recomputes every one from its movements in its own transaction, and the
// installer's recomputation brings a balance changed by hand back to its movements.
TEST(SchemaLoader, LosSaldosDeUnaBaseAnteriorSonLosDeSusMovimientos) {
  const QString archivo = testsupport::freshFolder(QStringLiteral("saldos-anteriores")) + QStringLiteral("/anterior.db");
  db::Connection c;
  c.Open(testsupport::sqliteConnectionString(archivo, true));
  db::SchemaLoader::applySchema(c, esquemaAnterior());
  const char* filas[] = {
      "INSERT INTO STK_SALDOS_UNIDADES (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, STOCK) VALUES ('                     6103', 'UN  ', '   1', 15)",
      "INSERT INTO STK_SERIES_Y_LOTES (IDARTICULO, IDDEPOSITO, NROLOTE, CANTIDAD) VALUES ('                     6103', '   1', 'L1', 5)",
      "INSERT INTO STK_SERIES_Y_LOTES (IDARTICULO, IDDEPOSITO, NROLOTE, CANTIDAD) VALUES ('                     6103', '   1', 'L3', 4)",
      // Movements: 12 in to L1, 5 out of it, 2 in to L2 (which has no balance row), one annulled.
      "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDDEPOSITO, IDARTICULO, IDUNIDAD, NROLOTE, CANTIDAD) VALUES "
      "('AJP ', '000100000001X', 0, '   1', '                     6103', 'UN  ', 'L1', 12)",
      "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDDEPOSITO, IDARTICULO, IDUNIDAD, NROLOTE, CANTIDAD) VALUES "
      "('FC  ', '000100000005A', 0, '   1', '                     6103', 'UN  ', 'l1 ', -5)",
      "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDDEPOSITO, IDARTICULO, IDUNIDAD, NROLOTE, CANTIDAD) VALUES "
      "('NC  ', '000100000002A', 0, '   1', '                     6103', 'UN  ', 'L2', 2)",
      "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDDEPOSITO, IDARTICULO, IDUNIDAD, NROLOTE, CANTIDAD, ANULADO) VALUES "
      "('FC  ', '000100000006A', 0, '   1', '                     6103', 'UN  ', 'L2', -2, 1)",
  };
  for (const char* f : filas) c.Execute(QString::fromUtf8(f));
  const QString saldos = QStringLiteral(
      "SELECT (SELECT group_concat(UPPER(TRIM(NROLOTE)) || ' ' || CAST(CANTIDAD AS INTEGER), ',') FROM (SELECT * FROM "
      "STK_SERIES_Y_LOTES ORDER BY UPPER(TRIM(NROLOTE)))) || ' / ' || (SELECT CAST(STOCK AS INTEGER) FROM STK_SALDOS_UNIDADES)");
  ASSERT_EQ(rawText(c, saldos), QStringLiteral("L1 5,L3 4 / 15"));

  testsupport::TestDatabase hoy;
  ASSERT_TRUE(db::SchemaLoader::upgrade(c, db::SchemaLoader::sourceSchemaFolder(), hoy.path()));
  EXPECT_EQ(rawText(c, saldos), QStringLiteral("L1 7,L2 2,L3 0 / 9"));

  // Changed by hand; the recomputation as the installer's command runs it.
  c.Execute(QStringLiteral("UPDATE STK_SERIES_Y_LOTES SET CANTIDAD = 40 WHERE NROLOTE = 'L1'"));
  c.Execute(QStringLiteral("UPDATE STK_SALDOS_UNIDADES SET STOCK = 1"));
  EXPECT_GT(db::SchemaLoader::recalculaSaldos(c, db::SchemaLoader::sourceSchemaFolder()), 0);
  EXPECT_EQ(rawText(c, saldos), QStringLiteral("L1 7,L2 2,L3 0 / 9"));
  EXPECT_EQ(c.transactionCount(), 0);
}

// The file the program made before the balances were kept (its schema and demo as they stood,
// loaded as it loaded them; tests/data/base-anterior.sql.gz is that file's dump): its balances
// were written straight and differ from their movements. Opened by today's program it comes up
// with every stock balance and every customer's balance equal to its movements, and the balances
// follow what is written after.
TEST(SchemaLoader, LaBaseDeLaVersionAnteriorQuedaConSusSaldosIgualesASusMovimientos) {
  QProcess gzip;
  gzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), QStringLiteral(VENTAS_SOURCE_DIR "/tests/data/base-anterior.sql.gz")});
  ASSERT_TRUE(gzip.waitForFinished(-1));
  ASSERT_EQ(gzip.exitCode(), 0);
  const QByteArray volcado = gzip.readAllStandardOutput();
  ASSERT_FALSE(volcado.isEmpty());

  const QString archivo = testsupport::freshFolder(QStringLiteral("version-anterior")) + QStringLiteral("/anterior.db");
  db::Connection c;
  c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + archivo + QStringLiteral(";Create=Yes;"));
  sqlite3* h = static_cast<db::sqlite::SqliteEngine*>(c.engine())->handle();
  ASSERT_EQ(sqlite3_exec(h, volcado.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(h);

  // Rows that differ from their movements: unit balances, lot balances, customers' balances.
  const QString distintos = QStringLiteral(
      "SELECT (SELECT COUNT(*) FROM STK_SALDOS_UNIDADES s WHERE ABS(COALESCE(s.STOCK, 0) - COALESCE((SELECT SUM(COALESCE(m.CANTIDADUD, "
      "m.CANTIDAD, 0)) FROM V_MV_STOCK m WHERE COALESCE(m.ANULADO, 0) = 0 AND m.IDARTICULO = s.IDARTICULO AND m.IDDEPOSITO = "
      "s.IDDEPOSITO AND (CASE WHEN TRIM(COALESCE(m.IDUNIDADBASE, '')) <> '' THEN m.IDUNIDADBASE ELSE m.IDUNIDAD END) = "
      "s.EQUIVALENCIA), 0)) > 0.0001) || ' ' || (SELECT COUNT(*) FROM STK_SERIES_Y_LOTES l WHERE ABS(COALESCE(l.CANTIDAD, 0) - "
      "COALESCE((SELECT SUM(COALESCE(m.CANTIDADUD, m.CANTIDAD, 0)) FROM V_MV_STOCK m WHERE COALESCE(m.ANULADO, 0) = 0 AND "
      "m.IDARTICULO = l.IDARTICULO AND m.IDDEPOSITO = l.IDDEPOSITO AND UPPER(TRIM(COALESCE(m.NROLOTE, ''))) = "
      "UPPER(TRIM(COALESCE(l.NROLOTE, ''))) AND UPPER(TRIM(COALESCE(m.NROSERIE, ''))) = UPPER(TRIM(COALESCE(l.NROSERIE, ''))) AND "
      "UPPER(TRIM(COALESCE(m.IDPOSICION, ''))) = UPPER(TRIM(COALESCE(l.IDPOSICION, '')))), 0)) > 0.0001) || ' ' || (SELECT "
      "COUNT(*) FROM MA_CUENTAS c WHERE c.TIPOVISTA = 'CL' AND ABS(COALESCE((SELECT s.Saldo FROM VE_SALDOSCTA s WHERE s.Cuenta = "
      "c.CODIGO), 0) - COALESCE((SELECT SUM(CASE WHEN a.\"DEBE-HABER\" = 'D' THEN a.Importe ELSE -a.Importe END) FROM MV_ASIENTOS a "
      "WHERE a.CUENTA = c.CODIGO), 0)) > 0.0001)");
  const QStringList antes = rawText(c, distintos).split(u' ');
  ASSERT_EQ(antes.size(), 3);
  EXPECT_GT(antes[0].toInt() + antes[1].toInt(), 0);  // the stock balances the demo wrote straight
  EXPECT_GT(antes[2].toInt(), 0);                     // the customers' balances, likewise
  // The customers' balances the shop saw: typed in, no entry explains them (C0001's entries say
  // -450, C0010 has none).
  const QString clientes = QStringLiteral(
      "SELECT group_concat(Cuenta || ' ' || Saldo, ',') FROM (SELECT Cuenta, Saldo FROM VE_SALDOSCTA WHERE Cuenta IN ('C0001', "
      "'C0010') ORDER BY Cuenta)");
  const QString vistos = rawText(c, clientes);
  EXPECT_EQ(vistos.toStdString(), "C0001 1500.5,C0010 600");
  c.Close();

  // Opened as the program opens an embedded file: brought up to today's schema.
  db::Connection hoy;
  hoy.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + archivo + u';');
  testsupport::TestDatabase referencia;
  ASSERT_TRUE(db::SchemaLoader::upgrade(hoy, db::SchemaLoader::sourceSchemaFolder(), referencia.path()));
  EXPECT_EQ(rawText(hoy, distintos), QStringLiteral("0 0 0"));
  EXPECT_EQ(hoy.transactionCount(), 0);
  // Every account voucher saved before has its balance: its total less what was applied to it
  // (the invoice of C0001 owes its 2.420; C0002's was collected, and so was its collection).
  const QString comprobantes = QStringLiteral(
      "SELECT ((SELECT COUNT(*) FROM V_MV_CPTE WHERE CUENTA IS NOT NULL AND IDCOMPLEMENTO = 0) - (SELECT COUNT(*) FROM "
      "VE_CPTES_SALDOS_TODOS_UNEG)) || ' ' || (SELECT group_concat(TC || ' ' || SUCURSAL || NUMERO || LETRA || ' ' || Saldo, ',') FROM "
      "(SELECT * FROM VE_CPTES_SALDOS_TODOS_UNEG WHERE (TC = 'FC' AND SUCURSAL || NUMERO IN ('000500000001', '000300000101')) OR TC "
      "= 'CBCT' ORDER BY TC, SUCURSAL))");
  EXPECT_EQ(rawText(hoy, comprobantes).toStdString(), "0 CBCT 000100000020X 0,FC 000300000101A 0,FC 000500000001A 2420");
  // They stay, each now the sum of its entries: what no entry explained is an opening entry the
  // day before the account's oldest entry, or at the upgrade's date when it has none.
  EXPECT_EQ(rawText(hoy, clientes).toStdString(), vistos.toStdString());
  const QString aperturas = QStringLiteral(
      "SELECT group_concat(x, ',') FROM (SELECT SUCURSAL || '-' || NUMERO || ' ' || CUENTA || ' ' || \"DEBE-HABER\" || ' ' || "
      "Importe || ' ' || CASE WHEN date(FECHA) = date('now', 'localtime') THEN 'hoy' ELSE date(FECHA) END || ' ' || DETALLE AS x "
      "FROM MV_ASIENTOS WHERE TC = 'SI' ORDER BY CUENTA)");
  EXPECT_EQ(rawText(hoy, aperturas).toStdString(),
            "0000-00000001 C0001 D 1950.5 2026-12-29 Saldo inicial,0000-00000002 C0010 D 600 hoy Saldo inicial");
  // A second upgrade (today's program opening it again after a schema change) and the
  // installer's recomputation leave them as they are.
  ASSERT_EQ(sqlite3_exec(rawHandle(hoy), "PRAGMA user_version = 0", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_TRUE(db::SchemaLoader::upgrade(hoy, db::SchemaLoader::sourceSchemaFolder(), referencia.path()));
  EXPECT_FALSE(db::SchemaLoader::upgrade(hoy, db::SchemaLoader::sourceSchemaFolder()));
  db::SchemaLoader::recalculaSaldos(hoy, db::SchemaLoader::sourceSchemaFolder());
  EXPECT_EQ(rawText(hoy, clientes).toStdString(), vistos.toStdString());
  EXPECT_EQ(rawText(hoy, QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'SI'")), QStringLiteral("2"));
  EXPECT_EQ(rawText(hoy, distintos), QStringLiteral("0 0 0"));

  // What is written afterwards moves the balances: a sale of 2 of the paint from its lot and
  // its entry's customer line.
  const QString saldo = QStringLiteral(
      "SELECT CAST((SELECT STOCK FROM STK_SALDOS_UNIDADES WHERE IDARTICULO = '                     6103' AND IDDEPOSITO = '   1' "
      "AND EQUIVALENCIA = 'UN  ') AS TEXT) || ' ' || CAST(COALESCE((SELECT Saldo FROM VE_SALDOSCTA WHERE Cuenta = 'C0001'), 0) AS TEXT)");
  const QStringList previo = rawText(hoy, saldo).split(u' ');
  hoy.Execute(QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDDEPOSITO, IDARTICULO, IDUNIDAD, CANTIDAD) "
                             "VALUES ('FC  ', '000100000099A', 0, '   1', '                     6103', 'UN  ', -2)"));
  hoy.Execute(QStringLiteral("INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, [DEBE-HABER], Importe) "
                             "VALUES (1, 'FC', '0001', '00000099', 'A', 'C0001', 'D', 250.25)"));
  const QStringList despues = rawText(hoy, saldo).split(u' ');
  EXPECT_DOUBLE_EQ(despues.value(0).toDouble(), previo.value(0).toDouble() - 2);
  EXPECT_DOUBLE_EQ(despues.value(1).toDouble(), previo.value(1).toDouble() + 250.25);
  EXPECT_EQ(rawText(hoy, distintos), QStringLiteral("0 0 0"));
  EXPECT_FALSE(db::SchemaLoader::upgrade(hoy, db::SchemaLoader::sourceSchemaFolder()));
}

// Every trigger of the embedded file, its condition and each statement it runs, with the row's
// values as parameters: none reads a whole table to find its rows, so a save costs the same in a
// shop's fifth year as on its first day.
TEST(SchemaLoader, CadaDisparadorHallaSusFilasPorUnIndice) {
  testsupport::TestDatabase fixture;
  sqlite3* h = rawHandle(fixture.connection());
  QList<std::pair<QString, QString>> disparadores;
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(h, "SELECT name, sql FROM sqlite_schema WHERE type = 'trigger'", -1, &st, nullptr), SQLITE_OK);
  while (sqlite3_step(st) == SQLITE_ROW)
    disparadores.append({QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))),
                         QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)))});
  sqlite3_finalize(st);
  ASSERT_GE(disparadores.size(), 14);
  const QRegularExpression fila(QStringLiteral("\\b(?:NEW|OLD)\\.(?:\"[^\"]+\"|\\[[^\\]]+\\]|\\w+)"),
                                QRegularExpression::CaseInsensitiveOption);
  const QRegularExpression partes(QStringLiteral("\\bFOR EACH ROW\\s+(?:WHEN\\s+(.*?)\\s+)?BEGIN\\s+(.*)\\bEND\\s*$"),
                                  QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  QStringList lecturas;
  int sentencias = 0;
  for (const auto& [nombre, sql] : disparadores) {
    const QRegularExpressionMatch m = partes.match(sql);
    ASSERT_TRUE(m.hasMatch()) << nombre.toStdString();
    QStringList textos = m.captured(2).split(u';', Qt::SkipEmptyParts);
    if (!m.captured(1).isEmpty()) textos << QStringLiteral("SELECT ") + m.captured(1);
    for (QString t : textos) {
      if (t.trimmed().isEmpty()) continue;
      t.replace(fila, QStringLiteral("?"));
      ASSERT_EQ(sqlite3_prepare_v2(h, ("EXPLAIN QUERY PLAN " + t).toUtf8().constData(), -1, &st, nullptr), SQLITE_OK)
          << nombre.toStdString() << ": " << t.toStdString() << ": " << sqlite3_errmsg(h);
      ++sentencias;
      while (sqlite3_step(st) == SQLITE_ROW) {
        const QString paso = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
        if (paso.startsWith(QLatin1String("SCAN ")) && paso != QLatin1String("SCAN CONSTANT ROW"))
          lecturas << nombre + QStringLiteral(": ") + paso + QStringLiteral(" en ") + t.simplified().left(160);
      }
      sqlite3_finalize(st);
    }
  }
  EXPECT_GE(sentencias, 30);
  EXPECT_TRUE(lecturas.isEmpty()) << lecturas.join(u'\n').toStdString();
}

// The voucher balances follow the amount, the annulment, the removal and the applications of the
// voucher they belong to, and of no other voucher of the same account and type.
TEST(SchemaLoader, ElSaldoDeCadaComprobanteSigueAlSuyo) {
  testsupport::TestDatabase fixture;
  db::Connection& c = fixture.connection();
  for (const char* n : {"00000001", "00000002", "00000003"})
    c.Execute(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Importe, anulada) VALUES "
                             "('TK', '0002%1B', 0, 'C9', 100, 0)").arg(QLatin1String(n)));
  const QString saldos = QStringLiteral("SELECT group_concat(NUMERO || '=' || CAST(Saldo AS INTEGER), ' ') FROM (SELECT * FROM "
                                        "VE_CPTES_SALDOS_TODOS_UNEG WHERE Cuenta = 'C9' ORDER BY NUMERO)");
  struct Paso {
    const char* sql;
    const char* saldos;
  } const pasos[] = {
      {"UPDATE V_MV_CPTE SET Importe = 121 WHERE IDCOMPROBANTE = '000200000002B'", "00000001=100 00000002=121 00000003=100"},
      {"INSERT INTO MV_APLICACION (TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, IMPORTE) "
       "VALUES ('CBCT', '0002', '00000009', 'X', 'TK', '0002', '00000002', 'B', 21)",
       "00000001=100 00000002=100 00000003=100"},
      {"UPDATE V_MV_CPTE SET anulada = 1 WHERE IDCOMPROBANTE = '000200000003B'", "00000001=100 00000002=100 00000003=0"},
      {"DELETE FROM MV_APLICACION", "00000001=100 00000002=121 00000003=0"},
      {"DELETE FROM V_MV_CPTE WHERE IDCOMPROBANTE = '000200000001B'", "00000002=121 00000003=0"},
  };
  for (const Paso& p : pasos) {
    c.Execute(QString::fromUtf8(p.sql));
    EXPECT_EQ(rawText(c, saldos).toStdString(), p.saldos) << p.sql;
  }
}

// What a voucher's own statements cost the engine (its virtual machine's steps, the triggers'
// among them) stays the same when its account holds thousands of vouchers of the same type, their
// stock movements and their entry lines more, and so do the list of its pending orders among
// thousands of delivered ones and the look-up of an account among thousands of customers.
TEST(SchemaLoader, LoQueCuestaUnComprobanteNoCreceConLosDemas) {
  testsupport::TestDatabase fixture;
  db::Connection& c = fixture.connection();
  sqlite3* h = rawHandle(c);
  const auto pasos = [&](const QString& sql) {
    sqlite3_stmt* st = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(h, sql.toUtf8().constData(), -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
    int paso = SQLITE_ROW;
    while (paso == SQLITE_ROW) paso = sqlite3_step(st);
    EXPECT_EQ(paso, SQLITE_DONE) << sql.toStdString() << ": " << sqlite3_errmsg(h);
    const int n = sqlite3_stmt_status(st, SQLITE_STMTSTATUS_VM_STEP, 0);
    sqlite3_finalize(st);
    return n;
  };
  c.Execute(QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, TIPOVISTA) VALUES ('C9', 'CL')"));
  const auto llena = [&](int desde, int hasta) {
    ASSERT_EQ(sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
    for (const char* t : {
             "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Importe, anulada) SELECT 'TK  ', printf('0002%08dB', "
             "value), 0, 'C9', 100, 0 FROM n",
             "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDDEPOSITO, IDARTICULO, IDUNIDAD, CANTIDAD) SELECT 'TK  ', "
             "printf('0002%08dB', value), 0, '   1', 'A1', 'UN  ', -1 FROM n",
             "INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, [DEBE-HABER], Importe) SELECT 1, 'TK', '0002', "
             "printf('%08d', value), 'B', 'C9', 'D', 100 FROM n",
             // Other customers.
             "INSERT INTO MA_CUENTAS (CODIGO, TIPOVISTA, CODIGOOPCIONAL) SELECT printf('H%05d', value), 'CL', printf('O%05d', "
             "value) FROM n",
             // Its orders, all delivered.
             "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Importe, anulada, FINALIZADA) SELECT 'NP  ', "
             "printf('0001%08dX', value), 0, 'C9', 100, 0, 1 FROM n",
         })
      ASSERT_EQ(sqlite3_exec(h,
                             QStringLiteral("WITH RECURSIVE n(value) AS (SELECT %1 UNION ALL SELECT value + 1 FROM n WHERE value < %2) ")
                                     .arg(desde)
                                     .arg(hasta)
                                     .append(QLatin1String(t))
                                     .toUtf8()
                                     .constData(),
                             nullptr, nullptr, nullptr),
                SQLITE_OK)
          << sqlite3_errmsg(h);
    ASSERT_EQ(sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  };
  // Each statement on a voucher of its own (numbered after the rest), as a save, an adjustment,
  // an annulment, a collection and a removal run them.
  const auto cuesta = [&](int n) {
    const QString id = QStringLiteral("0002%1B").arg(n, 8, 10, QLatin1Char('0'));
    const QString num = id.mid(4, 8);
    const QStringList sql = {
        QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Importe, anulada) VALUES ('TK  ', '%1', 0, "
                       "'C9', 100, 0)").arg(id),
        QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDDEPOSITO, IDARTICULO, IDUNIDAD, CANTIDAD) VALUES "
                       "('TK  ', '%1', 0, '   1', 'A1', 'UN  ', -1)").arg(id),
        QStringLiteral("INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, [DEBE-HABER], Importe) VALUES (1, "
                       "'TK', '0002', '%1', 'B', 'C9', 'D', 100)").arg(num),
        QStringLiteral("UPDATE V_MV_CPTE SET Importe = 100.01 WHERE TC = 'TK  ' AND IDCOMPROBANTE = '%1' AND IDCOMPLEMENTO = 0").arg(id),
        QStringLiteral("INSERT INTO MV_APLICACION (TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, "
                       "LETRA_ORIGEN, IMPORTE) VALUES ('CBCT', '0001', '%1', 'X', 'TK', '0002', '%1', 'B', 100)").arg(num),
        QStringLiteral("DELETE FROM MV_APLICACION WHERE TC = 'CBCT' AND NUMERO = '%1'").arg(num),
        QStringLiteral("UPDATE V_MV_STOCK SET ANULADO = 1 WHERE TC = 'TK  ' AND IDCOMPROBANTE = '%1'").arg(id),
        QStringLiteral("UPDATE V_MV_CPTE SET anulada = 1 WHERE TC = 'TK  ' AND IDCOMPROBANTE = '%1' AND IDCOMPLEMENTO = 0").arg(id),
        QStringLiteral("DELETE FROM V_MV_CPTE WHERE TC = 'TK  ' AND IDCOMPROBANTE = '%1' AND IDCOMPLEMENTO = 0").arg(id),
        // The account by its code and by its optional code, trimmed, as the save reads them.
        QStringLiteral("SELECT * FROM SS_MA_CUENTAS WHERE LTRIM(RTRIM(Codigo)) COLLATE SRVCI = 'C9'"),
        QStringLiteral("SELECT * FROM SS_MA_CUENTAS WHERE LTRIM(RTRIM(CodigoOpcional)) COLLATE SRVCI = 'O00001'"),
        // The picker's pending orders of the account.
        QStringLiteral("SELECT * FROM V_MV_CPTE WHERE TC = 'NP  ' AND CUENTA = 'C9' AND FINALIZADA = 0 and anulada = 0 ORDER BY "
                       "IDCOMPROBANTE DESC"),
    };
    QList<int> out;
    for (const QString& s : sql) out << pasos(s);
    return std::pair{sql, out};
  };
  llena(1, 10);
  const auto [sentencias, pocos] = cuesta(20);
  llena(100, 4100);
  const auto muchos = cuesta(5000).second;
  for (qsizetype i = 0; i < sentencias.size(); ++i)
    EXPECT_LE(muchos[i], pocos[i] + 20) << sentencias[i].toStdString() << ": " << pocos[i] << " pasos entre 10, " << muchos[i]
                                        << " entre 4.010";
}

// The recomputation tells each of its steps in order, what it runs next, and its end.
TEST(SchemaLoader, ElRecalculoCuentaSusPasos) {
  testsupport::TestDatabase fixture;
  QList<std::pair<int, int>> pasos;
  QStringList que;
  db::SchemaLoader::setAvance([&](int hechos, int total, const QString& paso) {
    pasos.append({hechos, total});
    que << paso;
  });
  db::SchemaLoader::recalculaSaldos(fixture.connection(), db::SchemaLoader::sourceSchemaFolder());
  db::SchemaLoader::setAvance({});
  ASSERT_GE(pasos.size(), 3);
  for (qsizetype i = 0; i < pasos.size(); ++i) {
    EXPECT_EQ(pasos[i].first, int(i));
    EXPECT_EQ(pasos[i].second, int(pasos.size()) - 1);
  }
  EXPECT_TRUE(que.contains(QStringLiteral("999_voucher_balances.sqlite")));
  EXPECT_TRUE(que.last().isEmpty());
}

// A recomputation that fails says why, in the engine's words, and leaves nothing done.
TEST(SchemaLoader, ElRecalculoQueFallaDiceSuCausa) {
  testsupport::TestDatabase fixture;
  const QString schema = testsupport::freshFolder(QStringLiteral("recalculo-fallido"));
  write(schema, "10_saldos.sqlite", "UPDATE T_SALDOS_QUE_NO_HAY SET Saldo = 0\nGO\n");
  const QString error = failureOf([&] { db::SchemaLoader::recalculaSaldos(fixture.connection(), schema); });
  EXPECT_TRUE(error.contains(QStringLiteral("no such table: T_SALDOS_QUE_NO_HAY"))) << error.toStdString();
  EXPECT_EQ(fixture->transactionCount(), 0);
}
