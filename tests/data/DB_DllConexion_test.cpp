/*
 * Exercises how a DB_Dll turns its server, database and user fields into a connection string,
 * opens it, and then sets gOpenFlag, gEsAdmin and the default database. Most openings go to a
 * scripted engine that dbtest::instala places in the connection before the call; its EngineScript
 * counts opens and closes, injects failures and supplies rows. ScriptedDialogs plays the operator,
 * so answers have to be queued before the call that shows the dialog. AperturaSqlite and the first
 * AperturaLocal test open real SQLite files made by TestDatabase instead.
 */
#include "DbDllTestEngine.h"
#include "data/frmAcceso.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace db_dllconexion_test {
using namespace data;

namespace {

using dbtest::EngineScript;

// The server name picks the form of the text. A "#" at its start, middle or end gives the Oracle
// form, where the database name becomes the Data Source and gExtended is left out ("App=x;"
// disappears in the first row). " sqlite " matches the embedded engine despite case and blanks,
// and that form carries no user or password. Other names give the SQL Server form, where a value
// holding ";" is quoted.
TEST(CadenaDeConexion, SegunElServidor) {
  struct Caso {
    const char* servidor;
    const char* base;
    const char* extendido;
    const char* esperado;
  };
  const Caso casos[] = {
      {"#ORCL", "VENTAS", "App=x;", "Provider=OraOLEDB.Oracle.1;Data Source=VENTAS;User Id=usr;Password=pw;"},
      {"serv#1", "VENTAS", "", "Provider=OraOLEDB.Oracle.1;Data Source=VENTAS;User Id=usr;Password=pw;"},
      {"serv#", "VENTAS", "", "Provider=OraOLEDB.Oracle.1;Data Source=VENTAS;User Id=usr;Password=pw;"},
      {"SERV01", "VENTAS", "", "PROVIDER=SQLOLEDB;Server=SERV01;Database =VENTAS;UId=usr;Pwd=pw;"},
      {"SERV01", "VENTAS", "Application Name=ventas;",
       "PROVIDER=SQLOLEDB;Server=SERV01;Database =VENTAS;UId=usr;Pwd=pw;Application Name=ventas;"},
      {"SQLITE", "/datos/ventas.db", "", "PROVIDER=SQLITE;Server=SQLITE;Database =/datos/ventas.db;"},
      {" sqlite ", "/datos/ventas.db", "Create=Yes;", "PROVIDER=SQLITE;Server=SQLITE;Database =/datos/ventas.db;Create=Yes;"},
      {"SERV01", "mi;base", "", "PROVIDER=SQLOLEDB;Server=SERV01;Database =\"mi;base\";UId=usr;Pwd=pw;"},
  };
  for (const Caso& c : casos) {
    // A new object for each row, so no field set by one row reaches the next.
    DB_Dll d;
    d.gServidor = QString::fromUtf8(c.servidor);
    d.gDbName = QString::fromUtf8(c.base);
    d.gUsuario = QStringLiteral("usr");
    d.gUserPassWord = QStringLiteral("pw");
    d.gExtended = QString::fromUtf8(c.extendido);
    d.gProveedor = QStringLiteral("OraOLEDB.Oracle.1");  // the SQL Server text names its own provider anyway
    EXPECT_EQ(d.ArmaCadenaConexion(), QString::fromUtf8(c.esperado)) << c.servidor;
  }
}

// The password holds a separator followed by what looks like another element. Reading the items
// back, instead of comparing the whole text, checks the point that matters: Pwd returns whole and
// Server is still "S", not "otro".
TEST(CadenaDeConexion, UnaClaveNoAgregaElementos) {
  DB_Dll d;
  d.gServidor = QStringLiteral("S");
  d.gDbName = QStringLiteral("B");
  d.gUsuario = QStringLiteral("u");
  d.gUserPassWord = QStringLiteral("x;Server=otro");
  const QString texto = d.ArmaCadenaConexion();
  EXPECT_EQ(db::connectionItem(texto, QStringLiteral("Pwd")), QStringLiteral("x;Server=otro"));
  EXPECT_EQ(db::connectionItem(texto, QStringLiteral("Server")), QStringLiteral("S"));
}

// The decision rests on the provider element alone. The third and fourth rows carry ORACLE in the
// server, the database and the path, and a search over the whole text would take them for Oracle.
TEST(Oracle, SeReconocePorElProveedor) {
  struct Caso {
    const char* texto;
    bool oracle;
  };
  const Caso casos[] = {
      {"Provider=OraOLEDB.Oracle.1;Data Source=X;", true},
      {"Provider=MSDAORA;Data Source=X;", true},
      {"PROVIDER=SQLOLEDB;Server=ORACLE01;Database =ORACLE_VENTAS;", false},
      {"PROVIDER=SQLITE;Server=SQLITE;Database =/home/oracle/v.db;", false},
      {"", false},
  };
  for (const Caso& c : casos) {
    db::Connection con;
    // The string is set but the connection is not opened; EsOracle works from the text.
    con.setConnectionString(QString::fromUtf8(c.texto));
    EXPECT_EQ(DB_Dll::EsOracle(con), c.oracle) << c.texto;
  }
}

// Gives each test an object with SQL Server style parameters and a scripted engine already in
// place, so OpenServerADODB can run without a server.
class Apertura : public ::testing::Test {
 protected:
  void SetUp() override {
    s = dbtest::instala(d.gCnn());
    d.gServidor = QStringLiteral("SERV01");
    d.gDbName = QStringLiteral("VENTAS");
    d.gUsuario = QStringLiteral("beto");
    d.gUserPassWord = QStringLiteral("pw");
  }
  DB_Dll d;
  // Shared with the installed engine: what a test changes here after SetUp, such as
  // openFailuresLeft, takes effect at the next open.
  std::shared_ptr<EngineScript> s;
};

// A ready string is kept unchanged in gConnString, and gProveedor is taken from it. The database
// name is cut out up to its ";" and trimmed, so " BASE1 " gives "BASE1"; without that closing ";"
// the default database stays empty.
TEST_F(Apertura, ConCadenaDadaTomaSuBase) {
  struct Caso {
    const char* cadena;
    const char* base;  // the default database set afterwards
  };
  const Caso casos[] = {
      {"Provider=SQLOLEDB;Server=s;Database = BASE1 ;UId=u;Pwd=p;", "BASE1"},
      {"Provider=SQLOLEDB;Server=s;UId=u;Pwd=p;", ""},
      {"Provider=SQLOLEDB;Server=s;UId=u;Pwd=p;Database=BASE2", ""},  // no ";" after it: not taken
  };
  for (const Caso& c : casos) {
    DB_Dll otro;
    auto sc = dbtest::instala(otro.gCnn());
    // The arguments are, in order: show the access dialog, cursor location, ready connection
    // string, look up administrator rights, and show messages on failure.
    otro.OpenServerADODB(false, 3, QString::fromUtf8(c.cadena), true, false);
    EXPECT_TRUE(otro.gOpenFlag) << c.cadena;
    EXPECT_EQ(otro.gConnString, QString::fromUtf8(c.cadena));
    EXPECT_EQ(otro.gProveedor, QStringLiteral("SQLOLEDB"));
    EXPECT_EQ(sc->defaultDatabase, QString::fromUtf8(c.base)) << c.cadena;
    EXPECT_EQ(otro.gCnn().CursorLocation(), 3);
  }
}

// The second call finds the connection open, closes it and opens again, which gives two opens and
// one close. Callers may therefore call OpenServerADODB repeatedly without closing first.
TEST_F(Apertura, UnaConexionAbiertaSeCierraYSeAbreDeNuevo) {
  d.OpenServerADODB(false, 3, QString(), false, false);
  ASSERT_TRUE(d.gOpenFlag);
  d.OpenServerADODB(false, 3, QString(), false, false);
  EXPECT_TRUE(d.gOpenFlag);
  EXPECT_EQ(s->opens, 2);
  EXPECT_EQ(s->closes, 1);
  EXPECT_EQ(d.gCnn().State(), db::adStateOpen);
}

TEST_F(Apertura, FallaSinAvisarDejaLaBanderaEnFalso) {
  // Just one failure is scripted, so a second attempt would succeed. The false flag at the end
  // therefore also proves that none was made.
  s->openFailuresLeft = 1;
  testsupport::ScriptedDialogs dialogs;  // no box expected
  d.OpenServerADODB(false, 3, QString(), true, false);
  EXPECT_FALSE(d.gOpenFlag);
  EXPECT_EQ(d.gCnn().State(), db::adStateClosed);
}

TEST_F(Apertura, FallaConAvisoNoReintenta) {
  s->openFailuresLeft = 1;
  testsupport::ScriptedDialogs dialogs;
  // The whole prompt is compared, including the "\r" separators and the blanks at both ends, so a
  // change in how the error fields are joined shows up here.
  dialogs.expectMsgBox()
      .prompt(QStringLiteral(" Estado de Sql: 08001\rNumero de Error: -2147467259\rDescripcion: El servidor no "
                             "responde.\rCodigo Nativo: 0\r - Desea Intentarlo Nuevamente??? "))
      .style(20)
      .title(QStringLiteral(" Error de Conexion a Base de Datos"))
      .answer(ui::vbNo);
  d.OpenServerADODB(false, 3, QString(), true, true);
  EXPECT_FALSE(d.gOpenFlag);
  EXPECT_EQ(d.gCnn().State(), db::adStateClosed);
}

// Answering Yes brings up frmAcceso even though the first argument is false. It starts with the
// current values; once accepted, the fields are copied back and the string is rebuilt from them
// before the second open. The failed attempt counts too, hence two opens.
TEST_F(Apertura, ReintentoPideLosParametrosYAbreConLosNuevos) {
  s->openFailuresLeft = 1;
  testsupport::ScriptedDialogs dialogs;
  dialogs.expectMsgBox().style(20).answer(ui::vbYes);
  dialogs.expectModal().form(QStringLiteral("frmAcceso")).drive([](QDialog& f) {
    auto* acceso = qobject_cast<frmAcceso*>(&f);
    // A failed ASSERT leaves the lambda only, not the test, so the checks after the opening still
    // run.
    ASSERT_NE(acceso, nullptr);
    EXPECT_EQ(acceso->TxtServidor->text(), QStringLiteral("SERV01"));
    acceso->TxtServidor->setText(QStringLiteral("SERV02"));
    acceso->CmdAceptar->click();
  });
  d.OpenServerADODB(false, 3, QString(), false, true);
  EXPECT_TRUE(d.gOpenFlag);
  EXPECT_EQ(d.gServidor, QStringLiteral("SERV02"));
  EXPECT_EQ(d.gCnn().ConnectionString(), QStringLiteral("PROVIDER=SQLOLEDB;Server=SERV02;Database =VENTAS;UId=beto;Pwd=pw;"));
  EXPECT_EQ(s->opens, 2);
}

// Cancelling ends the call before any attempt: no open is counted and, although messages are
// allowed, no box is expected.
TEST_F(Apertura, CancelarElDialogoNoAbreNada) {
  testsupport::ScriptedDialogs dialogs;
  dialogs.expectModal().form(QStringLiteral("frmAcceso")).cancel();
  d.OpenServerADODB(true, 3, QString(), true, true);
  EXPECT_FALSE(d.gOpenFlag);
  EXPECT_EQ(s->opens, 0);
  EXPECT_EQ(d.gCnn().State(), db::adStateClosed);
}

// The engine chosen in the dialog decides gProveedor, and may also change the server name. For
// Oracle a "#" is put in front unless it is there already: "ORA1" becomes "#ORA1", while "#ORA1"
// stays as it is. For SQLite the name becomes "SQLITE" whatever it was before.
TEST_F(Apertura, ElMotorElegidoEnElDialogo) {
  struct Caso {
    const char* servidorInicial;
    int preseleccion;       // what the dialog shows first
    const char* servidor;   // typed
    int motor;              // chosen
    const char* gServidor;
    const char* gProveedor;
    const char* cadenaEmpieza;
  };
  const Caso casos[] = {
      {"SERV01", frmAcceso::kSqlServer, "ORA1", frmAcceso::kOracle, "#ORA1", "OraOLEDB.Oracle.1",
       "Provider=OraOLEDB.Oracle.1;Data Source=VENTAS;"},
      {"#ORA1", frmAcceso::kSqlServer, "#ORA1", frmAcceso::kOracle, "#ORA1", "OraOLEDB.Oracle.1",
       "Provider=OraOLEDB.Oracle.1;"},
      // "SQL Server" with a "#" in the name still builds the Oracle text.
      {"#ORA1", frmAcceso::kSqlServer, "#ORA1", frmAcceso::kSqlServer, "#ORA1", "SQLOLEDB", "Provider=OraOLEDB.Oracle.1;"},
      {"SERV01", frmAcceso::kSqlServer, "SERV09", frmAcceso::kSqlServer, "SERV09", "SQLOLEDB",
       "PROVIDER=SQLOLEDB;Server=SERV09;Database =VENTAS;"},
      {"SERV01", frmAcceso::kSqlServer, "", frmAcceso::kSqlite, "SQLITE", "SQLITE",
       "PROVIDER=SQLITE;Server=SQLITE;Database =VENTAS;"},
      {"SQLITE", frmAcceso::kSqlite, "", frmAcceso::kSqlite, "SQLITE", "SQLITE", "PROVIDER=SQLITE;Server=SQLITE;"},
  };
  for (const Caso& c : casos) {
    DB_Dll otro;
    auto sc = dbtest::instala(otro.gCnn());
    otro.gServidor = QString::fromUtf8(c.servidorInicial);
    otro.gDbName = QStringLiteral("VENTAS");
    otro.gUsuario = QStringLiteral("beto");
    otro.gUserPassWord = QStringLiteral("pw");
    testsupport::ScriptedDialogs dialogs;
    // Capturing c by reference is sound because the dialog runs inside OpenServerADODB, within the
    // same pass of the loop.
    dialogs.expectModal().form(QStringLiteral("frmAcceso")).drive([&](QDialog& f) {
      auto& a = static_cast<frmAcceso&>(f);
      EXPECT_EQ(a.CboPlataformaDB->currentIndex(), c.preseleccion) << c.servidorInicial;
      EXPECT_EQ(a.TxtDbName->text(), QStringLiteral("VENTAS"));
      EXPECT_EQ(a.TxtUserId->text(), QStringLiteral("beto"));
      EXPECT_EQ(a.TxtUserPassword->text(), QStringLiteral("pw"));
      // Choosing SQLite fills in the server name by itself, so those rows type nothing and leave
      // c.servidor empty.
      if (c.motor != frmAcceso::kSqlite) a.TxtServidor->setText(QString::fromUtf8(c.servidor));
      a.CboPlataformaDB->setCurrentIndex(c.motor);
      a.CmdAceptar->click();
    });
    // An embedded file that is not there is offered to be made; refused, the connection goes on.
    if (c.motor == frmAcceso::kSqlite) dialogs.expectMsgBox().promptContains("No existe la base de datos VENTAS").answer(ui::vbNo);
    // A ready string is passed along with the request for the dialog. The dialog wins: gConnString
    // has to start with the text built from its fields, not with "Server=dado".
    otro.OpenServerADODB(true, 3, QStringLiteral("Provider=SQLOLEDB;Server=dado;Database=x;"), false, false);
    EXPECT_TRUE(otro.gOpenFlag) << c.servidorInicial;
    EXPECT_EQ(otro.gServidor, QString::fromUtf8(c.gServidor)) << c.servidorInicial;
    EXPECT_EQ(otro.gProveedor, QString::fromUtf8(c.gProveedor)) << c.servidorInicial;
    EXPECT_TRUE(otro.gConnString.startsWith(QString::fromUtf8(c.cadenaEmpieza))) << otro.gConnString.toStdString();
  }
}

// The table is consulted when rights are validated, messages are allowed and ta_usuarios exists.
// Then "1" grants the rights, while "0" or no row for the user takes them away even if gEsAdmin
// was true. Without the table the earlier value stays, which is why the last two rows differ only
// in antes and in the result.
TEST_F(Apertura, AdministradorSegunTA_USUARIOS) {
  struct Caso {
    bool validaAdmin;
    bool muestraError;
    bool hayTabla;
    const char* administrador;  // nullptr: no row
    bool antes;
    bool esAdmin;
  };
  const Caso casos[] = {
      {false, true, true, "0", false, true},   // not validated: administrator
      {true, false, true, "0", false, true},   // table there, no talking: administrator
      {true, true, true, "1", false, true},
      {true, true, true, "0", true, false},
      {true, true, true, nullptr, true, false},
      {true, true, false, "1", true, true},    // no table: as it was
      {true, true, false, "1", false, false},
  };
  for (const Caso& c : casos) {
    DB_Dll otro;
    auto sc = dbtest::instala(otro.gCnn());
    if (c.hayTabla) sc->tables = {{QStringLiteral("ta_usuarios"), QStringLiteral("TABLE")}};
    // The script answers by a fragment of the statement. A null administrador gives a result that
    // has the column but no rows, the case of an unknown user.
    sc->answer(QStringLiteral("FROM ta_usuarios"),
               c.administrador ? dbtest::filas({QStringLiteral("Administrador")}, {{rt::Value(c.administrador)}})
                               : dbtest::filas({QStringLiteral("Administrador")}, {}));
    otro.gServidor = QStringLiteral("S");
    otro.gDbName = QStringLiteral("VENTAS");
    // The apostrophe has to be doubled inside the SQL literal; the statement checked below
    // contains 'O''Hara'.
    otro.gUsuario = QStringLiteral("O'Hara");
    otro.gEsAdmin = c.antes;
    otro.OpenServerADODB(false, 3, QString(), c.validaAdmin, c.muestraError);
    EXPECT_TRUE(otro.gOpenFlag);
    EXPECT_EQ(otro.gEsAdmin, c.esAdmin) << c.validaAdmin << c.muestraError << c.hayTabla;
    if (c.validaAdmin && c.muestraError && c.hayTabla) {
      EXPECT_TRUE(sc->sent.contains(QStringLiteral(
          "SELECT TOP 1 * FROM ta_usuarios with(nolock)  WHERE LTRIM(RTRIM(nombre)) ='O''Hara' ")));
    }
    if (c.validaAdmin) { EXPECT_EQ(sc->defaultDatabase, QStringLiteral("VENTAS")); }
  }
}

// Opening reads the switch from TA_CONFIGURACION. "SI" turns it on in either case; another value,
// or no row at all, turns it off.
TEST_F(Apertura, InterruptorDeConfidencialidad) {
  struct Caso {
    const char* valor;
    bool encendido;
  };
  const Caso casos[] = {{"SI", true}, {"si", true}, {"NO", false}, {nullptr, false}};
  for (const Caso& c : casos) {
    DB_Dll otro;
    auto sc = dbtest::instala(otro.gCnn());
    if (c.valor)
      sc->answer(QStringLiteral("TA_CONFIGURACION"),
                 dbtest::filas({QStringLiteral("VALOR"), QStringLiteral("valoraux")}, {{rt::Value(c.valor), rt::Value("")}}));
    otro.gServidor = QStringLiteral("S");
    otro.gDbName = QStringLiteral("VENTAS");
    // Starts from the opposite value, so the check passes only if the opening really wrote the
    // switch, also when there is no row.
    otro.setConfidencialidad(!c.encendido);
    otro.OpenServerADODB(false, 3, QString(), true, false);
    EXPECT_EQ(otro.confidencialidad(), c.encendido) << (c.valor ? c.valor : "(sin fila)");
    EXPECT_TRUE(sc->sent.contains(
        QStringLiteral("SELECT VALOR, valoraux FROM TA_CONFIGURACION with(nolock)  WHERE CLAVE = 'SS_CONFIDENCIALIDAD'")));
  }
}

// The embedded engine from start to end: the dialog names the file, the object opens it and
// reads the operator's rights.
TEST(AperturaSqlite, ElArchivoElegidoEnElDialogo) {
  // The seeded row supplies both results checked at the end: Administrador 1 for gEsAdmin, and
  // SISTEMA for DatosTabla.
  testsupport::TestDatabase base(QStringLiteral(
      "INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, Administrador) VALUES ('ana', 'KQ000PR', 1)"));
  DB_Dll d;
  testsupport::ScriptedDialogs dialogs;
  dialogs.expectModal().form(QStringLiteral("frmAcceso")).drive([&](QDialog& f) {
    auto& a = static_cast<frmAcceso&>(f);
    // The engine is chosen before the path is typed, and the choice alone puts "SQLITE" in the
    // server box.
    a.CboPlataformaDB->setCurrentIndex(frmAcceso::kSqlite);
    EXPECT_EQ(a.TxtServidor->text(), QStringLiteral("SQLITE"));
    QTest::keyClicks(a.TxtUserId, QStringLiteral("ana"));
    a.TxtDbName->setText(base.path());
    QTest::mouseClick(a.CmdAceptar, Qt::LeftButton);
  });
  d.OpenServerADODB(true, 3, QString(), true, true);
  ASSERT_TRUE(d.gOpenFlag) << d.gCnn().errors().summary().toStdString();
  EXPECT_TRUE(d.gEsAdmin);
  EXPECT_EQ(d.gCnn().engine()->name(), QStringLiteral("SQLite"));
  // The arguments are the table, the key value, the column wanted and the key column: this reads
  // SISTEMA where NOMBRE is 'ana'.
  EXPECT_EQ(d.DatosTabla(QStringLiteral("TA_USUARIOS"), QStringLiteral("ana"), QStringLiteral("SISTEMA"),
                         QStringLiteral("NOMBRE")),
            QStringLiteral("KQ000PR"));
}

// With gDbName empty the file is asked for. A path that does not exist brings the same question
// again instead of an error box, and cancelling leaves the object closed with its flag false.
TEST(AperturaLocal, AbreElArchivoYVuelveAPedirloSiNoExiste) {
  testsupport::TestDatabase base;
  DB_Dll d;
  testsupport::ScriptedDialogs dialogs;
  dialogs.expectOpenFile()
      .title(QStringLiteral("Buscar Base de Datos"))
      .filter(QStringLiteral("Base de Datos SQLite|*.db;*.sqlite;*.sqlite3;*.db3|Base de Datos de Microsoft Access |*.MDB"))
      .answer(base.folder() + QStringLiteral("/no_existe.db"));
  dialogs.expectOpenFile().title(QStringLiteral("Buscar Base de Datos")).answer(base.path());
  d.OpenLocalADODB(QString(), QString(), QString());
  EXPECT_TRUE(d.gOpenFlag);
  EXPECT_EQ(d.gDbName, base.path());
  // This string names the file with "Data Source =", unlike the "Database =" that
  // ArmaCadenaConexion writes for the same engine.
  EXPECT_EQ(d.gConnString, QStringLiteral("PROVIDER=SQLITE;Server=SQLITE;Data Source =") + base.path() + QStringLiteral(";"));
  EXPECT_TRUE(d.ExisteTablaDB(QStringLiteral("TA_CONFIGURACION")));

  DB_Dll cancelado;
  dialogs.expectOpenFile().cancel();
  cancelado.OpenLocalADODB(QString(), QString(), QString());
  EXPECT_FALSE(cancelado.gOpenFlag);
  EXPECT_EQ(cancelado.gCnn().State(), db::adStateClosed);
}

TEST(AperturaLocal, OtraFallaSeMuestraYTermina) {
  DB_Dll d;
  auto s = dbtest::instala(d.gCnn());
  // With a name already set the file is not asked for, so no file dialog is scripted.
  d.gDbName = QStringLiteral("/tmp/x.db");
  d.OpenLocalADODB(QString(), QString(), QString());
  ASSERT_TRUE(d.gOpenFlag);
  testsupport::ScriptedDialogs dialogs;
  dialogs.expectMsgBox().promptContains(QStringLiteral("3705  ")).style(ui::vbCritical).answer(ui::vbOK);
  // OpenLocalADODB does not close an open connection first, as OpenServerADODB does. The resulting
  // error 3705 is not a missing file, so it is shown once, no other file is requested, and the
  // flag ends false.
  d.OpenLocalADODB(QString(), QString(), QString());  // already open
  EXPECT_FALSE(d.gOpenFlag);
}

}  // namespace
}  // namespace db_dllconexion_test
