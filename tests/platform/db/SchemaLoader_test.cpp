#include "platform/db/DbFixture.h"

#include "platform/db/SchemaLoader.h"
#include "platform/db/sqlite/SqliteEngine.h"
#include "support/BaseAnterior.h"
#include "support/TestDatabase.h"
#include "support/TestEnvironment.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <sqlite3.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace schemaloader_test {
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

// All a file holds: its objects in the order they were made, then every table's rows; or, with
// `cambios`, how many times its schema changed.
QStringList todoElArchivo(const QString& archivo, bool cambios = false) {
  QStringList out;
  sqlite3* h = nullptr;
  sqlite3_open_v2(archivo.toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr);
  auto filas = [&](const QString& sql) {
    QStringList r;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << sqlite3_errmsg(h);
      return r;
    }
    while (sqlite3_step(st) == SQLITE_ROW) {
      QStringList valores;
      for (int i = 0; i < sqlite3_column_count(st); ++i)
        valores << QString::number(sqlite3_column_type(st, i)) + u':' +
                       QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
      r << valores.join(u'|');
    }
    sqlite3_finalize(st);
    return r;
  };
  if (cambios) {
    out << filas(QStringLiteral("PRAGMA schema_version")).value(0).mid(2);
    sqlite3_close(h);
    return out;
  }
  out << filas(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY rowid"));
  for (const QString& t : filas(QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name")))
    out << t << filas(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(t.mid(2)));
  sqlite3_close(h);
  return out;
}

}  // namespace

// A new database is made at once (the columns later files add go into each CREATE TABLE), and the
// file is the one the same files make statement by statement: the same objects in the same order,
// each with the text SQLite writes for it (an upgrade compares those texts), and the same rows.
TEST(SchemaLoader, UnaBaseNuevaEsLaQueHacenSusSentenciasUnaAUna) {
  struct Caso {
    const char* nombre;
    std::vector<std::pair<const char*, const char*>> archivos;  // empty: the program's schema
    bool deUnaVez;  // some column goes into its CREATE TABLE
  } casos[] = {
      {"columnas antes de la clave de la tabla",
       {{"10_t.sql", "CREATE TABLE T (A int NOT NULL, B varchar(10) NULL, CONSTRAINT PK_T PRIMARY KEY (A))\n"
                     "CREATE INDEX IX_T_B ON T (B)\n"},
        {"20_mas.sql", "ALTER TABLE T ADD C int NULL\nGO\nALTER TABLE T ADD D varchar(5) NOT NULL, E datetime NULL\n"
                       "CREATE VIEW V_T AS SELECT A, D FROM T\n"}},
       true},
      {"filas escritas antes de la columna",
       {{"10_t.sql", "CREATE TABLE T (A int NULL)\n"},
        {"20_filas.sql", "INSERT INTO T (A) VALUES (1)\nALTER TABLE T ADD B int NULL DEFAULT 7\n"
                         "INSERT INTO T (A, B) VALUES (2, 3)\nALTER TABLE T ADD C varchar(3) NOT NULL DEFAULT 'x'\n"}},
       false},
      {"tabla borrada y hecha de nuevo",
       {{"10_t.sql", "CREATE TABLE T (A int NULL)\nALTER TABLE T ADD B int NULL\nDROP TABLE T\n"
                     "CREATE TABLE T (X int NULL)\n"},
        {"20_t.sql", "ALTER TABLE T ADD Y int NULL\n"}},
       true},
      {"identidad agregada", {{"10_t.sql", "CREATE TABLE T (A int NULL)\nINSERT INTO T (A) VALUES (5)\n"},
                              {"20_t.sql", "ALTER TABLE T ADD ID int IDENTITY(1,1) NOT NULL\nALTER TABLE T ADD Z int NULL\n"}},
       false},
      {"el esquema del programa", {}, true},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    QString esquema = db::SchemaLoader::sourceSchemaFolder();
    if (!caso.archivos.empty()) {
      esquema = testsupport::freshFolder(QStringLiteral("esquema-pliegue"));
      for (const auto& [nombre, texto] : caso.archivos) write(esquema, nombre, texto);
    }
    const QString carpeta = testsupport::freshFolder(QStringLiteral("bases-pliegue"));
    const QString junta = carpeta + QStringLiteral("/junta.db"), unaAUna = carpeta + QStringLiteral("/una-a-una.db");
    {
      db::Connection c;
      c.Open(testsupport::sqliteConnectionString(junta, true));
      db::SchemaLoader::applySchema(c, esquema);
      c.Close();
    }
    {
      db::Connection c;
      c.Open(testsupport::sqliteConnectionString(unaAUna, true));
      for (const QString& path : db::SchemaLoader::schemaFiles(esquema, true)) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        db::SchemaLoader::applySchemaText(c, QString::fromUtf8(f.readAll()), QFileInfo(path).fileName());
      }
      c.Close();
    }
    // Made at once, the database's schema changed once an object, not once more for each column.
    const int cambiosJunta = todoElArchivo(junta, true).value(0).toInt();
    const int cambiosUnaAUna = todoElArchivo(unaAUna, true).value(0).toInt();
    if (caso.deUnaVez) {
      EXPECT_LT(cambiosJunta, cambiosUnaAUna);
    } else {
      EXPECT_EQ(cambiosJunta, cambiosUnaAUna);
    }
    const QStringList a = todoElArchivo(junta), b = todoElArchivo(unaAUna);
    EXPECT_FALSE(a.isEmpty());
    EXPECT_EQ(a.size(), b.size());
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i) {
      EXPECT_EQ(a[i], b[i]);
      if (a[i] != b[i]) break;
    }
  }
}

// A column that can't be added is told with the file that adds it, and the new database is left
// without the files from the first that failed.
TEST(SchemaLoader, UnaColumnaQueNoSePuedeAgregarNombraSuArchivo) {
  const QString esquema = testsupport::freshFolder(QStringLiteral("esquema-columna"));
  write(esquema, "10_t.sql", "CREATE TABLE T (A int NULL)\n");
  write(esquema, "20_bien.sql", "CREATE TABLE U (A int NULL)\n");
  write(esquema, "30_mal.sql", "ALTER TABLE T ADD A int NULL\n");
  const QString archivo = testsupport::freshFolder(QStringLiteral("base-columna")) + QStringLiteral("/nueva.db");
  db::Connection c;
  c.Open(testsupport::sqliteConnectionString(archivo, true));
  const QString failure = failureOf([&] { db::SchemaLoader::applySchema(c, esquema); });
  EXPECT_TRUE(failure.startsWith(QStringLiteral("30_mal.sql: "))) << failure.toStdString();
  EXPECT_TRUE(failure.contains(QStringLiteral("duplicate column name"))) << failure.toStdString();
  EXPECT_EQ(c.transactionCount(), 0);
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
// explain (written straight, as the older program and an import did): the upgrade keeps every one
// the shop had, what no movement explains written first as one opening adjustment, and the
// recomputation in its transaction then finds each equal to its movements. A lot kept on two
// rows keeps their sum; movements with no balance row get theirs; the article search's and
// panel's figures stay the shop's. The installer's recomputation does the same for a balance
// changed by hand, and says what it wrote.
TEST(SchemaLoader, LosSaldosDeUnaBaseAnteriorQuedanComoLosTeniaElComercio) {
  const QString archivo = testsupport::freshFolder(QStringLiteral("saldos-anteriores")) + QStringLiteral("/anterior.db");
  db::Connection c;
  c.Open(testsupport::sqliteConnectionString(archivo, true));
  db::SchemaLoader::applySchema(c, esquemaAnterior());
  const char* filas[] = {
      "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD) VALUES ('                     6103', 'PINTURA LATEX', 'UN')",
      "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD) VALUES ('                     3002', 'DESTORNILLADOR', 'UN')",
      "INSERT INTO STK_SALDOS_UNIDADES (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, STOCK) VALUES ('                     6103', 'UN  ', '   1', 15)",
      "INSERT INTO STK_SALDOS_UNIDADES (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, STOCK) VALUES ('                     1002', 'UN  ', '   1', 40)",
      "INSERT INTO STK_SERIES_Y_LOTES (IDARTICULO, IDDEPOSITO, NROLOTE, CANTIDAD) VALUES ('                     6103', '   1', 'L1', 5)",
      "INSERT INTO STK_SERIES_Y_LOTES (IDARTICULO, IDDEPOSITO, NROLOTE, CANTIDAD) VALUES ('                     6103', '   1', 'L3', 4)",
      "INSERT INTO STK_SERIES_Y_LOTES (IDARTICULO, IDDEPOSITO, NROLOTE, CANTIDAD) VALUES ('                     6103', '   1', 'l3 ', 1)",
      "INSERT INTO STK_SERIES_Y_LOTES (IDARTICULO, IDDEPOSITO, NROSERIE, CANTIDAD) VALUES ('                     3002', '   1', 'S1', 1)",
      "INSERT INTO STK_MA_ARTICULOS (IDARTICULO, Deposito, Stock) VALUES ('                     6103', '   1', 7)",
      "INSERT INTO STK_STOCK_UDKG (IDARTICULO, IDDEPOSITO, CantidadUd) VALUES ('                     6103', '   1', 70)",
      // An invoice of 1.000 of which the shop's balance says 400 are owed; an annulled one.
      "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Importe, anulada) VALUES ('FC', '000100000010A', 0, 'C0001', "
      "1000, 0)",
      "INSERT INTO VE_CPTES_SALDOS_TODOS_UNEG (Cuenta, TC, SUCURSAL, NUMERO, LETRA, Saldo) VALUES ('C0001', 'FC', '0001', "
      "'00000010', 'A', 400)",
      // Movements: 12 in to L1, 5 out of it, 2 in to L2 (which has no balance row), one annulled;
      // 3 of 1002 sold that its balance never took.
      "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, IDDEPOSITO, IDARTICULO, IDUNIDAD, NROLOTE, CANTIDAD) VALUES "
      "('AJP ', '000100000001X', 0, '2024-03-10', '   1', '                     6103', 'UN  ', 'L1', 12)",
      "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDDEPOSITO, IDARTICULO, IDUNIDAD, NROLOTE, CANTIDAD) VALUES "
      "('FC  ', '000100000005A', 0, '   1', '                     6103', 'UN  ', 'l1 ', -5)",
      "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDDEPOSITO, IDARTICULO, IDUNIDAD, NROLOTE, CANTIDAD) VALUES "
      "('NC  ', '000100000002A', 0, '   1', '                     6103', 'UN  ', 'L2', 2)",
      "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDDEPOSITO, IDARTICULO, IDUNIDAD, NROLOTE, CANTIDAD, ANULADO) VALUES "
      "('FC  ', '000100000006A', 0, '   1', '                     6103', 'UN  ', 'L2', -2, 1)",
      "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, IDDEPOSITO, IDARTICULO, IDUNIDAD, CANTIDAD) VALUES "
      "('FC  ', '000100000007A', 0, '2024-05-02', '   1', '                     1002', 'UN  ', -3)",
  };
  for (const char* f : filas) c.Execute(QString::fromUtf8(f));
  const QMap<QString, double> antes = testsupport::saldosDelComercio(archivo);
  ASSERT_EQ(antes.value(QStringLiteral("l|6103|1|L3||")), 5);
  // The opening adjustment's rows: article, lot or serial, unit, quantity, date.
  const QString aperturas = QStringLiteral(
      "SELECT group_concat(x, ',') FROM (SELECT SUBSTR(IDCOMPROBANTE, 1, 4) || '-' || SUBSTR(IDCOMPROBANTE, 5, 8) || ' ' || "
      "TRIM(IDARTICULO) || ' ' || COALESCE(TRIM(NROLOTE), TRIM(NROSERIE), '-') || ' ' || TRIM(IDUNIDAD) || ' ' || CAST(CANTIDAD AS "
      "INTEGER) || ' ' || CASE WHEN date(FECHA) = date('now', 'localtime') THEN 'hoy' ELSE date(FECHA) END || ' ' || "
      "COALESCE(DESCRIPCION, '-') AS x FROM V_MV_STOCK WHERE TC = 'AJP' AND IDCOMPROBANTE LIKE '0000%' ORDER BY IDCOMPROBANTE, SECUENCIA)");

  testsupport::TestDatabase hoy;
  ASSERT_TRUE(db::SchemaLoader::upgrade(c, db::SchemaLoader::sourceSchemaFolder(), hoy.path()));
  const QMap<QString, double> despues = testsupport::saldosDelComercio(archivo);
  EXPECT_EQ(testsupport::saldosCambiados(antes, despues).toStdString(), "");
  EXPECT_EQ(rawText(c, aperturas).toStdString(),
            "0000-00000001 6103 L1 UN -2 2024-03-09 PINTURA LATEX,0000-00000001 6103 L3 UN 5 2024-03-09 PINTURA LATEX,"
            "0000-00000001 3002 S1 UN 1 hoy DESTORNILLADOR,0000-00000001 6103 - UN 3 2024-03-09 PINTURA LATEX,"
            "0000-00000001 1002 - UN 43 2024-05-01 -");
  // What only movements said is a balance of its own: L2's 2, the serial's unit.
  EXPECT_EQ(despues.value(QStringLiteral("l|6103|1|L2||")), 2);
  EXPECT_EQ(despues.value(QStringLiteral("u|3002|UN|1")), 1);
  EXPECT_EQ(rawText(c, QStringLiteral("SELECT TC || ' ' || SUCURSAL || '-' || NUMERO || ' ' || TRIM(TCO_ORIGEN) || ' ' || "
                                    "NUMERO_ORIGEN || ' ' || CAST(IMPORTE AS INTEGER) FROM MV_APLICACION")).toStdString(),
            "SI 0000-00000001 FC 00000010 600");
  EXPECT_EQ(db::SchemaLoader::ultimaActualizacion().aplicacionesApertura, 1);
  EXPECT_EQ(db::SchemaLoader::ultimaActualizacion().movimientosApertura, 5);
  EXPECT_EQ(db::SchemaLoader::ultimaActualizacion().articulosApertura, 3);

  // Changed by hand; the recomputation as the installer's command runs it keeps them too.
  c.Execute(QStringLiteral("UPDATE STK_SERIES_Y_LOTES SET CANTIDAD = 40 WHERE NROLOTE = 'L1'"));
  c.Execute(QStringLiteral("UPDATE STK_SALDOS_UNIDADES SET STOCK = 1 WHERE IDARTICULO = '                     6103'"));
  const QMap<QString, double> aMano = testsupport::saldosDelComercio(archivo);
  const db::SchemaLoader::SaldosRecalculados r = db::SchemaLoader::recalculaSaldos(c, db::SchemaLoader::sourceSchemaFolder());
  EXPECT_EQ(r.movimientosApertura, 2);
  EXPECT_EQ(r.articulosApertura, 1);
  EXPECT_EQ(r.asientosApertura, 0);
  EXPECT_GT(r.filas, 0);
  EXPECT_EQ(testsupport::saldosCambiados(aMano, testsupport::saldosDelComercio(archivo)).toStdString(), "");
  EXPECT_TRUE(rawText(c, aperturas).endsWith(QStringLiteral(",0000-00000002 6103 L1 UN 35 2024-03-08 PINTURA LATEX,"
                                                           "0000-00000002 6103 - UN -49 2024-03-08 PINTURA LATEX")))
      << rawText(c, aperturas).toStdString();
  EXPECT_EQ(c.transactionCount(), 0);
  // Nothing left unexplained: run again it writes no opening and changes no balance.
  const db::SchemaLoader::SaldosRecalculados otra = db::SchemaLoader::recalculaSaldos(c, db::SchemaLoader::sourceSchemaFolder());
  EXPECT_EQ(otra.movimientosApertura + otra.asientosApertura + otra.aplicacionesApertura, 0);
  EXPECT_EQ(testsupport::saldosCambiados(aMano, testsupport::saldosDelComercio(archivo)).toStdString(), "");

  // The triggers move them on from there, the article search's figure with them.
  c.Execute(QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDDEPOSITO, IDARTICULO, IDUNIDAD, CANTIDAD) "
                           "VALUES ('FC  ', '000100000008A', 0, '   1', '                     6103', 'UN  ', -2)"));
  const QMap<QString, double> venta = testsupport::saldosDelComercio(archivo);
  EXPECT_EQ(venta.value(QStringLiteral("u|6103|UN|1")), -1);
  EXPECT_EQ(venta.value(QStringLiteral("m|6103|1")), 5);
}

// The file the program made before the balances were kept (its schema and demo as they stood,
// loaded as it loaded them; tests/data/base-anterior.sql.gz is that file's dump): its balances
// were written straight and differ from their movements. Opened by today's program it comes up
// with every balance the shop saw (its 73 unit balances, 13 lot and serial balances, the article
// search's figures and the customers' balances), each now equal to its movements through one
// opening adjustment and the customers' opening entries, and the balances follow what is written
// after.
TEST(SchemaLoader, LaBaseDeLaVersionAnteriorConservaSusSaldosYQuedanIgualesASusMovimientos) {
  const QString archivo = testsupport::freshFolder(QStringLiteral("version-anterior")) + QStringLiteral("/anterior.db");
  ASSERT_EQ(testsupport::creaBaseAnterior(archivo).toStdString(), "");
  db::Connection c;
  c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + archivo + u';');
  const QMap<QString, double> antes = testsupport::saldosDelComercio(archivo);
  EXPECT_EQ(antes.value(QStringLiteral("u|1002|UN|1")), 40);
  EXPECT_EQ(antes.value(QStringLiteral("u|6103|UN|1")), 15);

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
  const QStringList distintosAntes = rawText(c, distintos).split(u' ');
  ASSERT_EQ(distintosAntes.size(), 3);
  EXPECT_GT(distintosAntes[0].toInt() + distintosAntes[1].toInt(), 0);  // the stock balances the demo wrote straight
  EXPECT_GT(distintosAntes[2].toInt(), 0);                              // the customers' balances, likewise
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
  EXPECT_EQ(testsupport::saldosCambiados(antes, testsupport::saldosDelComercio(archivo)).toStdString(), "");
  const auto cuantos = [&](const char* clase) {
    return std::count_if(antes.keyBegin(), antes.keyEnd(), [&](const QString& k) { return k.startsWith(QLatin1String(clase)); });
  };
  EXPECT_EQ(cuantos("u|"), 73);
  EXPECT_EQ(cuantos("l|"), 13);
  // One opening adjustment, a row for each balance its movements did not explain.
  const QString apertura = QStringLiteral(
      "SELECT COUNT(*) || ' ' || COUNT(DISTINCT IDARTICULO) || ' ' || COUNT(DISTINCT IDCOMPROBANTE) || ' ' || (SELECT "
      "group_concat(x, ',') FROM (SELECT TRIM(IDARTICULO) || ' ' || COALESCE(TRIM(NROLOTE), TRIM(NROSERIE), '-') || ' ' || "
      "CAST(CANTIDAD AS INTEGER) AS x FROM V_MV_STOCK WHERE TC = 'AJP' AND IDCOMPROBANTE LIKE '0000%' AND (TRIM(IDARTICULO) "
      "IN ('1002', '6103')) ORDER BY SECUENCIA)) FROM V_MV_STOCK WHERE TC = 'AJP' AND IDCOMPROBANTE LIKE '0000%'");
  const db::SchemaLoader::SaldosRecalculados abierto = db::SchemaLoader::ultimaActualizacion();
  EXPECT_EQ(rawText(hoy, apertura).toStdString(),
            QStringLiteral("%1 %2 1 6103 L1 5,6103 L2 10,1002 - 40")
                .arg(abierto.movimientosApertura)
                .arg(abierto.articulosApertura)
                .toStdString());
  EXPECT_EQ(abierto.asientosApertura, 2);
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
  EXPECT_EQ(testsupport::saldosCambiados(antes, testsupport::saldosDelComercio(archivo)).toStdString(), "");
  EXPECT_EQ(rawText(hoy, QStringLiteral("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = 'AJP' AND IDCOMPROBANTE LIKE '0000%'")),
            QString::number(abierto.movimientosApertura));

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

// A file of the version that kept the authority's observations in 255 characters: brought up, its
// stored observations stay and the column takes them whole from then on.
TEST(SchemaLoader, LasObservacionesDeLaAfipDeUnaBaseAnteriorQuedanYCabenEnteras) {
  const QString archivo = testsupport::freshFolder(QStringLiteral("obs-anteriores")) + QStringLiteral("/anterior.db");
  ASSERT_EQ(testsupport::creaBaseAnterior(archivo).toStdString(), "");
  db::Connection c;
  c.Open(testsupport::sqliteConnectionString(archivo, true));
  const auto tipo = [&] {
    return rawText(c, QStringLiteral("SELECT type FROM pragma_table_info('V_MV_CPTE_ELECTRONICOS') WHERE name = 'Motivo'"));
  };
  ASSERT_EQ(tipo().toLower().toStdString(), "varchar(255)");
  c.Execute(QStringLiteral("INSERT INTO V_MV_CPTE_ELECTRONICOS (tc, idcomprobante, CAE, Motivo) VALUES "
                           "('FC', '000300000007B', '76000000000007', '10217: El credito fiscal discriminado')"));
  testsupport::TestDatabase hoy;
  ASSERT_TRUE(db::SchemaLoader::upgrade(c, db::SchemaLoader::sourceSchemaFolder(), hoy.path()));
  EXPECT_EQ(tipo().toLower().toStdString(), "text");
  EXPECT_EQ(rawText(c, QStringLiteral("SELECT CAE || ' ' || Motivo FROM V_MV_CPTE_ELECTRONICOS WHERE idcomprobante = '000300000007B'")),
            QStringLiteral("76000000000007 10217: El credito fiscal discriminado"));
  const QString larga = QString(600, QLatin1Char('x'));
  c.Execute(QStringLiteral("UPDATE V_MV_CPTE_ELECTRONICOS SET Motivo = '") + larga + QStringLiteral("'"));
  EXPECT_EQ(rawText(c, QStringLiteral("SELECT Motivo FROM V_MV_CPTE_ELECTRONICOS WHERE idcomprobante = '000300000007B'")), larga);
}

namespace {

// The file as a whole: its schema, its version and every table's rows in their order, one digest
// (a key the database draws, NEWID()'s, counts as drawn). Opened for writing, so a journal a kill
// left is rolled back first, as the next open does.
QByteArray contenido(const QString& archivo) {
  sqlite3* h = nullptr;
  QCryptographicHash hash(QCryptographicHash::Sha1);
  if (sqlite3_open_v2(archivo.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(h);
    return "<no abre>";
  }
  const auto lee = [&](const QString& sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
      hash.addData(QByteArray("<error> ") + sqlite3_errmsg(h));
      return QStringList();
    }
    QStringList primeras;
    while (sqlite3_step(st) == SQLITE_ROW) {
      for (int i = 0; i < sqlite3_column_count(st); ++i) {
        static const QRegularExpression guid(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
        QByteArray v(reinterpret_cast<const char*>(sqlite3_column_blob(st, i)), sqlite3_column_bytes(st, i));
        if (v.size() == 36 && guid.match(QString::fromLatin1(v)).hasMatch()) v = "<guid>";
        hash.addData(QByteArray::number(sqlite3_column_type(st, i)) + ':' + v + '\x1f');
      }
      hash.addData("\n");
      primeras << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    }
    sqlite3_finalize(st);
    return primeras;
  };
  lee(QStringLiteral("PRAGMA user_version"));
  for (const QString& t : lee(QStringLiteral("SELECT name, type, sql FROM sqlite_schema ORDER BY name")))
    if (!t.startsWith(QLatin1String("sqlite_")) &&
        !lee(QStringLiteral("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = '%1'").arg(t)).isEmpty())
      lee(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(t));
  sqlite3_close(h);
  return hash.result().toHex();
}

// The upgrade of `archivo`, the process killed at its `corte`-th progress step (0: never); the
// steps it took when it ran whole.
int actualizaCortando(const QString& archivo, const QString& referencia, int corte) {
  static int pasos = 0, objetivo = 0;
  pasos = 0;
  objetivo = corte;
  db::Connection c;
  c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + archivo + u';');
  // The layer's time-out is a progress handler of its own, which would take the kill's place.
  c.setCommandTimeout(0);
  sqlite3_progress_handler(
      rawHandle(c), 200,
      [](void*) {
        if (++pasos == objetivo) raise(SIGKILL);
        return 0;
      },
      nullptr);
  db::SchemaLoader::upgrade(c, db::SchemaLoader::sourceSchemaFolder(), referencia);
  c.Close();
  return pasos;
}

}  // namespace

// The older program's file brought up by a program killed (SIGKILL) at seeded moments of the
// upgrade: after each kill the file is the old one, every row as it was, or the whole new one;
// the next open then brings it up to the same file an upgrade never killed makes. The number of
// kills is VENTAS_CORTES_ACTUALIZACION (a few by default).
TEST(SchemaLoader, UnaActualizacionCortadaDejaLaBaseAnteriorOLaNuevaEntera) {
  const QString carpeta = testsupport::freshFolder(QStringLiteral("actualizacion-cortada"));
  const QString anterior = carpeta + QStringLiteral("/anterior.db");
  ASSERT_EQ(testsupport::creaBaseAnterior(anterior).toStdString(), "");
  testsupport::TestDatabase referencia;
  const QByteArray vieja = contenido(anterior);
  const QString entera = carpeta + QStringLiteral("/entera.db");
  ASSERT_TRUE(QFile::copy(anterior, entera));
  const int pasos = actualizaCortando(entera, referencia.path(), 0);
  const QByteArray nueva = contenido(entera);
  ASSERT_NE(vieja.toStdString(), nueva.toStdString());
  ASSERT_GT(pasos, 20);

  const int cortes = std::max(1, qEnvironmentVariableIntValue("VENTAS_CORTES_ACTUALIZACION") > 0
                                     ? qEnvironmentVariableIntValue("VENTAS_CORTES_ACTUALIZACION")
                                     : 5);
  std::mt19937 azar(20261231u);
  int viejas = 0, nuevas = 0;
  for (int i = 0; i < cortes; ++i) {
    // The last step too: a kill at the very end of the transaction.
    const int corte = i == 0 ? pasos : 1 + int(azar() % unsigned(pasos));
    SCOPED_TRACE("corte en el paso " + std::to_string(corte) + " de " + std::to_string(pasos));
    const QString archivo = carpeta + QStringLiteral("/cortada.db");
    for (const QString& f : {archivo, archivo + QStringLiteral("-wal"), archivo + QStringLiteral("-shm"),
                             archivo + QStringLiteral("-journal")})
      QFile::remove(f);
    ASSERT_TRUE(QFile::copy(anterior, archivo));
    const pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
      alarm(120);  // never left behind
      actualizaCortando(archivo, referencia.path(), corte);
      std::_Exit(0);
    }
    int estado = 0;
    ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
    ASSERT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL) << "the upgrade ended before its kill";
    const QByteArray queda = contenido(archivo);
    EXPECT_TRUE(queda == vieja || queda == nueva) << "a kill left a file half upgraded";
    viejas += queda == vieja;
    nuevas += queda == nueva;
    actualizaCortando(archivo, referencia.path(), 0);
    EXPECT_EQ(contenido(archivo).toStdString(), nueva.toStdString());
  }
  std::printf("[ cortes ] %d kills in %d steps: %d left the old file, %d the new one\n", cortes, pasos, viejas, nuevas);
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
}  // namespace schemaloader_test
