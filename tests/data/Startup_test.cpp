/*
 * Exercises program start-up end to end: reading the "@Item=value;" command line, the settings
 * kept per installation, the login dialogs, and the connection to the statistics database. The
 * table-driven tests call parsing helpers directly, while the start-up tests build an Escenario
 * with seeded operators, queue the dialogs they expect, and then call IniciaAplicacion. The queue
 * has to be filled first, because the dialogs open and are answered inside that call. Results are
 * read back from shared state, namely Session::current(), gDB(), gDBEstadisticas() and the
 * services recorded by the scenario, and from the rows written to Control_Acceso.
 */
#include "InicioFixture.h"
#include "data/Login.h"
#include "data/Secrets.h"
#include "data/CarpetaBase.h"
#include "data/frmAcceso.h"
#include "platform/helper/ClsArchivoIni.h"
#include "platform/helper/ClsReportes.h"
#include "platform/runtime/Paths.h"
#include "support/ScriptedDialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace startup_test {
using namespace helper;
using namespace data;

using iniciotest::Escenario;
using iniciotest::Operador;

namespace {

// ---- Command line ----

TEST(LineaDeComandos, Items) {
  // An ordinary item needs a closing ";": without one the result has encontrado and sinCierre both
  // true and an empty valor. "@ParametroAdicional" is read by length instead, so it needs no ";"
  // and keeps at most 18 characters: "MODO_TPV_12345678901234" gives "MODO_TPV_" plus "123456789".
  // In the "@Usuario" row that matches inside "@UsuarioLogeado=JUAN", the text up to ";" is
  // "Logeado=JUAN", and dropping the "=" leaves "LogeadoJUAN".
  struct Caso {
    const char* linea;
    const char* item;
    bool encontrado;
    bool sinCierre;
    const char* valor;
  } casos[] = {
      {"@Server=SRV;@DbName=DB;", "@Server", true, false, "SRV"},
      {"@server = SRV ;@DbName=DB;", "@Server", true, false, "SRV"},           // any case, trimmed
      {"@Password=a=b==c;", "@Password", true, false, "abc"},                  // every "=" removed
      {"@Server=UNO;@Server=DOS;", "@Server", true, false, "UNO"},             // first occurrence
      {"@Server=SRV;@DbName=DB", "@DbName", true, true, ""},                   // no closing ";": absent
      {"@Caja=5;", "@Caja", true, false, "5"},
      {"@Server=SRV;", "@Caja", false, false, ""},
      {"@ParametroAdicional=FACT;", "@ParametroAdicional", true, false, "FACT"},
      {"@ParametroAdicional=MODO_TPV_12345678901234", "@ParametroAdicional", true, false, "MODO_TPV_123456789"},
      {"@ParametroAdicional=AB", "@ParametroAdicional", true, false, "AB"},    // fewer at the end
      // "@Usuario" is found inside "@UsuarioLogeado" when that comes first.
      {"@UsuarioLogeado=JUAN;@Usuario=ANA;", "@Usuario", true, false, "LogeadoJUAN"},
      {"@Usuario=ANA;@UsuarioLogeado=JUAN;", "@UsuarioLogeado", true, false, "JUAN"},
  };
  for (const Caso& c : casos) {
    const ItemLinea it = LeeItemLinea(QString::fromUtf8(c.linea), QString::fromUtf8(c.item));
    EXPECT_EQ(it.encontrado, c.encontrado) << c.linea << " " << c.item;
    EXPECT_EQ(it.sinCierre, c.sinCierre) << c.linea << " " << c.item;
    EXPECT_EQ(it.valor, QString::fromUtf8(c.valor)) << c.linea << " " << c.item;
  }
}

TEST(LineaDeComandos, OperadorYServidor) {
  // operador() prefers a non-blank "@UsuarioLogeado" and otherwise takes "@usuario", trimmed in
  // either case. A leading "#" is a marker and not part of the name, so "#ORCL" yields servidor
  // "ORCL" with esOracle true, and a bare "#" still selects Oracle with an empty server.
  struct Caso {
    const char* linea;
    const char* operador;
    bool oracle;
    const char* servidor;
  } casos[] = {
      {"@Server=SRV;@usuario=ANA;@UsuarioLogeado=JUAN;", "JUAN", false, "SRV"},
      {"@Server=SRV;@usuario=ANA;@UsuarioLogeado = ;", "ANA", false, "SRV"},   // blank falls back
      {"@Server=SRV;@usuario= ANA ;", "ANA", false, "SRV"},
      {"@Server=SRV;@usuario=ANA;@UsuarioLogeado=JUAN", "ANA", false, "SRV"},  // unclosed: absent
      {"@Server=#ORCL;@usuario=ANA;", "ANA", true, "ORCL"},
      {"@Server=SRV#1;", "", false, "SRV#1"},  // only a leading "#" marks Oracle here
      {"@Server=#;", "", true, ""},
      {"", "", false, ""},
  };
  for (const Caso& c : casos) {
    const ParametrosLinea p = LeeParametrosLinea(QString::fromUtf8(c.linea));
    EXPECT_EQ(p.operador(), QString::fromUtf8(c.operador)) << c.linea;
    EXPECT_EQ(p.esOracle(), c.oracle) << c.linea;
    EXPECT_EQ(p.servidor(), QString::fromUtf8(c.servidor)) << c.linea;
  }
}

TEST(Servidor, NormalizaServidor) {
  // Text up to and including the first "/" is dropped, and so is everything from ":" on. "a/b/c:1"
  // loses "a/" and ":1" and becomes "b/c", which shows that later slashes survive. A backslash is
  // not a separator here, so an instance name stays attached to its server.
  struct Caso {
    const char* servidor;
    const char* esperado;
  } casos[] = {{"tcp/SRV:1433", "SRV"}, {"SRV", "SRV"}, {"SRV:1433", "SRV"}, {"a/b/c:1", "b/c"},
               {"SRV\\INST", "SRV\\INST"}, {"", ""}, {"/SRV", "SRV"}};
  for (const Caso& c : casos) EXPECT_EQ(NormalizaServidor(QString::fromUtf8(c.servidor)), QString::fromUtf8(c.esperado)) << c.servidor;
}

TEST(Servidor, ClaveEstacion) {
  EXPECT_EQ(ArmaClaveEstacion(QStringLiteral("pc01"), QStringLiteral("juan")), QStringLiteral("PC01|JUAN"));
  // The upper-cased key is cut at 50 characters: 40 from the machine and 1 for "|" leave room for
  // 9 of the 19 operator characters. Two long operator names that differ after that point would
  // therefore share a key.
  const QString largo = ArmaClaveEstacion(QString(40, QLatin1Char('p')), QString(19, QLatin1Char('u')));
  EXPECT_EQ(largo.size(), 50);
  EXPECT_EQ(largo, QString(40, QLatin1Char('P')) + QStringLiteral("|") + QString(9, QLatin1Char('U')));
}

// ---- Installation configuration ----

TEST(Configuracion, LosSecretosSeGuardanCifrados) {
  iniciotest::CarpetaPrograma home;
  // The value holds ";" and "=" on purpose, since both are separators on the command line; it must
  // come back from the settings file unchanged.
  ASSERT_TRUE(GrabaConfiguracionInstalacion(QStringLiteral("ClaveSQL"), QStringLiteral("pw;con=raros")));
  // Key names match in any case, and the blanks around this value are gone when it is read back.
  ASSERT_TRUE(GrabaConfiguracionInstalacion(QStringLiteral("usuariosql"), QStringLiteral(" ventas ")));
  // Just the known settings are accepted. An unknown key is reported through the return value, so
  // callers have to check it.
  EXPECT_FALSE(GrabaConfiguracionInstalacion(QStringLiteral("Otra"), QStringLiteral("x")));
  // Reads the stored text directly, without the decryption that LeeConfiguracionInstalacion
  // applies, to see what really reaches the file.
  const QString guardado = archivoIni().LeeIni(ArchivoConfiguracion(), SeccionConfiguracion(), QStringLiteral("ClaveSQL"));
  EXPECT_TRUE(secretos::EstaCifrado(guardado));
  EXPECT_FALSE(guardado.contains(QStringLiteral("raros")));
  ConfiguracionInstalacion cfg = LeeConfiguracionInstalacion();
  EXPECT_EQ(cfg.ClaveSQL, QStringLiteral("pw;con=raros"));
  EXPECT_EQ(cfg.UsuarioSQL, QStringLiteral("ventas"));
  // A secret that was not set reads as empty and is not listed in ilegibles, which keeps "not
  // configured" apart from "stored but cannot be decrypted".
  EXPECT_TRUE(cfg.ClaveEstadisticas.isEmpty());
  EXPECT_TRUE(cfg.ilegibles.isEmpty());
  // A secret copied under another key does not decrypt there.
  archivoIni().GrabaIni(ArchivoConfiguracion(), SeccionConfiguracion(), QStringLiteral("ClaveIngresoAvalado"), guardado);
  // The settings are read again because cfg holds the values from the first read. The misplaced
  // secret now gives an empty value, and its key name appears in ilegibles so that the problem can
  // be reported.
  cfg = LeeConfiguracionInstalacion();
  EXPECT_TRUE(cfg.ClaveIngresoAvalado.isEmpty());
  EXPECT_EQ(cfg.ilegibles, QStringList{QStringLiteral("ClaveIngresoAvalado")});
}

// ---- The start-up ----

QString operadores() {
  // Collects the SQL text for three operators that seeds a test database. JUAN and JEFA differ in
  // rights and in business unit, so a test can tell whose settings the session took. CAJEROS
  // stands for a group of operators, which may not log in. The blanks in "   3" and "   7" matter:
  // UnegocioSesion is compared with them included.
  QString f;
  for (const Operador& o : {
           Operador{QStringLiteral("JUAN"), QStringLiteral("clave1"), QStringLiteral("KQ000PR"), 0, QStringLiteral("2"), 0,
                    QStringLiteral("   3")},
           Operador{QStringLiteral("JEFA"), QStringLiteral("jefa"), QStringLiteral("KQ000PR"), 0, QStringLiteral("10"), 1,
                    QStringLiteral("   7")},
           Operador{QStringLiteral("CAJEROS"), QStringLiteral("grupo"), QStringLiteral("KQ000PR"), 1},
       })
    f += iniciotest::fila(o);
  return f;
}

// Shown when the password on the command line fails, before the first login dialog opens. Tests
// compare the whole prompt, including the line break. A command line without a password goes to
// the dialog without this box.
const QString kAvisoLogin = QStringLiteral("El usuario o clave en la base de datos es incorrecto!\r\nIntentelo nuevamente");

// The login dialog answered with an operator and password (and, when given, another database).
std::function<void(QDialog&)> ingresa(const QString& usuario, const QString& clave, const QString& base = QString()) {
  // Captures by copy because the handler runs later, inside IniciaAplicacion, when the arguments
  // of ingresa are gone. The cast is unchecked, so each expectation that uses this handler must
  // also name the form "frmAcceso". The database box is left as the dialog filled it unless
  // another path is given.
  return [=](QDialog& d) {
    auto& f = static_cast<frmAcceso&>(d);
    f.TxtUserId->setText(usuario);
    f.TxtUserPassword->setText(clave);
    if (!base.isEmpty()) f.TxtDbName->setText(base);
    f.CmdAceptar->click();
  };
}

// Each test gets a fresh database and its own dialog queue. The scenario is declared first, so it
// is built before the queue and destroyed after it. e.linea() adds the scenario's server and
// database to the items it is given, which is why the tests list just the operator's part.
class Arranque : public ::testing::Test {
 protected:
  Arranque() : e(operadores()) {}
  // Counts rows in the scenario's own database. A login that moves to another database therefore
  // leaves this at 0.
  long filasAcceso() { return e.cuenta(QStringLiteral("Control_Acceso")); }

  Escenario e;
  testsupport::ScriptedDialogs dialogos;
};

TEST_F(Arranque, OperadorYClaveCorrectos) {
  const ResultadoInicio r =
      IniciaAplicacion(3, e.linea(QStringLiteral("@Usuario=JUAN;@Password=clave1;@ParametroAdicional=TPV;@Caja=2;")));
  ASSERT_TRUE(r.iniciado());
  EXPECT_EQ(r.codigoSalida(), 0);
  // With a valid operator and password on the command line, no dialog or message box may appear.
  EXPECT_TRUE(dialogos.asked().empty());
  const Session& s = Session::current();
  DB_Dll& base = gDB();
  EXPECT_EQ(s.UsuarioLogeado, QStringLiteral("JUAN"));
  EXPECT_EQ(s.IdCaja, QStringLiteral("2"));
  EXPECT_EQ(s.ParametroAdicional, QStringLiteral("TPV"));
  EXPECT_TRUE(s.ClaveUsuarioLogeado.isEmpty());  // not kept past the login
  EXPECT_EQ(s.ColorTextoFoco, 0);
  EXPECT_TRUE(s.ClaveEstacion.contains(QLatin1Char('|')));
  EXPECT_EQ(s.EstiloBarras, QStringLiteral("1"));
  // No TimeOut is seeded, so the default of 90 seconds applies. The main connection's command
  // timeout, checked below, has the same value.
  EXPECT_EQ(s.SegundosTimeOut, 90);
  EXPECT_EQ(s.UnegocioSesion, QStringLiteral("   3"));
  EXPECT_TRUE(base.gOpenFlag);
  EXPECT_FALSE(base.gEsAdmin);
  EXPECT_EQ(base.gServidor, QStringLiteral("SQLITE"));
  EXPECT_EQ(base.gDbName, e.db.path());
  EXPECT_EQ(base.gCnn().CommandTimeout(), 90);
  EXPECT_EQ(base.gCnn().IsolationLevel(), 256);
  EXPECT_TRUE(s.CadenaDSN.startsWith(QStringLiteral("DSN=") + e.db.path() + QStringLiteral("; UID=")));
  EXPECT_EQ(reportes().CarpetaReportes, rt::programFolder());
  EXPECT_TRUE(gDBEstadisticas().gOpenFlag);  // the embedded database is its own statistics database
  EXPECT_EQ(ArchivoAyuda(), QDir(e.home.ruta()).filePath(QStringLiteral("htmlhelp/tramoy.chm")));
  // The lookup service and its masks.
  EXPECT_EQ(e.servicios.conexionConsultas, base.gConnString);
  EXPECT_EQ(e.servicios.archivoMascaras, QDir(e.home.ruta()).filePath(QStringLiteral("consultas.kvw")));
  EXPECT_EQ(e.servicios.mascarasDefinidas, 1);
  // One access-log row, its ID kept.
  ASSERT_EQ(filasAcceso(), 1);
  EXPECT_EQ(e.valor(QStringLiteral("SELECT * FROM Control_Acceso"), QStringLiteral("NombreUsuario")).textValue(),
            QStringLiteral("JUAN"));
  EXPECT_EQ(s.IdControlAcceso, e.valor(QStringLiteral("SELECT * FROM Control_Acceso"), QStringLiteral("ID")).intValue());
  EXPECT_TRUE(e.servicios.intentos.isEmpty());
}

TEST_F(Arranque, ElOperadorDelDialogoEsElDeLaSesion) {
  // JUAN's password on the line is wrong, so the warning box comes first and the login dialog
  // after it. The expectations are queued in that order.
  dialogos.expectMsgBox().prompt(kAvisoLogin).style(ui::vbCritical).title(QStringLiteral("Atencion!"));
  QString prellenado;
  int motor = -1;
  dialogos.expectModal().form(QStringLiteral("frmAcceso")).drive([&](QDialog& d) {
    auto& f = static_cast<frmAcceso&>(d);
    // The prefilled boxes must be read before ingresa runs, because it overwrites the operator and
    // then accepts the dialog.
    prellenado = f.TxtUserId->text() + QLatin1Char('|') + f.TxtServidor->text() + QLatin1Char('|') + f.TxtDbName->text();
    motor = f.CboPlataformaDB->currentIndex();
    ingresa(QStringLiteral("JEFA"), QStringLiteral("jefa"))(d);
  });
  const ResultadoInicio r = IniciaAplicacion(3, e.linea(QStringLiteral("@Usuario=JUAN;@Password=mala;")));
  ASSERT_TRUE(r.iniciado());
  EXPECT_EQ(prellenado, QStringLiteral("JUAN|SQLITE|") + e.db.path());
  EXPECT_EQ(motor, frmAcceso::kSqlite);
  const Session& s = Session::current();
  EXPECT_EQ(s.UsuarioLogeado, QStringLiteral("JEFA"));
  // The settings and rights of the operator who logged in, not of the command line's.
  EXPECT_TRUE(gDB().gEsAdmin);
  EXPECT_EQ(s.UnegocioSesion, QStringLiteral("   7"));
  EXPECT_TRUE(s.ClaveUsuarioLogeado.isEmpty());
  EXPECT_EQ(e.valor(QStringLiteral("SELECT * FROM Control_Acceso"), QStringLiteral("Usuario")).textValue(),
            QStringLiteral("JEFA"));
}

TEST(ArranqueAvalado, SoloConElSecretoConfigurado) {
  // In a vouched login "@Password" carries the installation's secret instead of an operator's
  // password, and "@UsuarioLogeado" names who enters. The secret is compared with regard to case,
  // and the operator must exist and not be a group. With no secret configured this way in is
  // closed, whatever "@Password" holds: neither the database's name nor an empty text opens it.
  struct Caso {
    const char* que;
    const char* secreto;  // configured; empty: none
    QString password;     // "@Password"; a null one: the database's name
    const char* operador;
    bool avalado;
  } casos[] = {
      {"el secreto", "s3cr3t-largo", QStringLiteral("s3cr3t-largo"), "JUAN", true},
      {"el secreto en otras letras", "s3cr3t-largo", QStringLiteral("S3CR3T-LARGO"), "JUAN", false},
      {"sin secreto, el nombre de la base", "", QString(), "JUAN", false},
      {"sin secreto, vacío", "", QStringLiteral(""), "JUAN", false},
      {"operador inexistente", "s3cr3t-largo", QStringLiteral("s3cr3t-largo"), "NADIE", false},
      {"un grupo de operadores", "s3cr3t-largo", QStringLiteral("s3cr3t-largo"), "CAJEROS", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // A new scenario for each case starts with an empty access log, so the count below can be
    // exactly 1 or 0.
    Escenario e(operadores());
    if (*c.secreto) { ASSERT_TRUE(GrabaConfiguracionInstalacion(QStringLiteral("ClaveIngresoAvalado"), QString::fromUtf8(c.secreto))); }
    testsupport::ScriptedDialogs dialogos;
    // Tests for null and not for empty, because an empty password is a case of its own in the
    // table. A null one is replaced by the database path, which is not known until the scenario
    // exists.
    const QString password = c.password.isNull() ? e.db.path() : c.password;
    if (!c.avalado) {
      // An empty password is no wrong one: the dialog asks for it without the box.
      if (!password.isEmpty()) dialogos.expectMsgBox().prompt(kAvisoLogin);
      dialogos.expectModal().form(QStringLiteral("frmAcceso")).cancel();
    }
    const ResultadoInicio r = IniciaAplicacion(
        3, e.linea(QStringLiteral("@Usuario=VENTAS;@Password=") + password + QStringLiteral(";@UsuarioLogeado=") +
                   QString::fromUtf8(c.operador) + QStringLiteral(";")));
    EXPECT_EQ(r.iniciado(), c.avalado);
    EXPECT_EQ(e.cuenta(QStringLiteral("Control_Acceso")), c.avalado ? 1 : 0);
    if (c.avalado) {
      EXPECT_EQ(Session::current().UsuarioLogeado, QString::fromUtf8(c.operador));
      EXPECT_TRUE(Session::current().ClaveUsuarioLogeado.isEmpty());
    } else {
      EXPECT_EQ(r.fin, FinInicio::IngresoCancelado);
    }
  }
}

TEST(LineaDeComandos, ItemRepetido) {
  // Names are compared whole, trimmed and in any case, unlike the lookup in LeeItemLinea, which
  // can match inside a longer name. The result has the spelling of the second appearance:
  // "@Server=UNO;@server=DOS;" gives "@server". Pieces that do not start with "@", such as " zekt@
  // ", are ignored.
  struct Caso {
    const char* linea;
    const char* repetido;
  } casos[] = {
      {"@Server=S;@DbName=D;@Usuario=U;@UsuarioLogeado=U;@Caja=1;", ""},  // "@Usuario" is not "@UsuarioLogeado"
      {" ; @server=S; @ParametroAdicional=1; zekt@ ; @UsuarioLogeado = U; @Caja=C;", ""},
      {"@Server=UNO;@server=DOS;", "@server"},
      {"@ParametroAdicional=x;@UsuarioLogeado=ADMIN;; zekt@ ; @UsuarioLogeado = U;", "@UsuarioLogeado"},
      {"", ""},
  };
  for (const Caso& c : casos) EXPECT_EQ(ItemRepetidoLinea(QString::fromUtf8(c.linea)), QString::fromUtf8(c.repetido)) << c.linea;
}

// The line a family program would have built with an additional parameter that adds an item:
// refused whole, nobody logged in, whatever the vouched-login secret.
TEST(ArranqueAvalado, UnaLineaQueRepiteUnDatoNoInicia) {
  Escenario e(operadores());
  ASSERT_TRUE(GrabaConfiguracionInstalacion(QStringLiteral("ClaveIngresoAvalado"), QStringLiteral("s3cr3t-largo")));
  testsupport::ScriptedDialogs dialogos;
  dialogos.expectMsgBox().promptContains(QStringLiteral("@UsuarioLogeado")).style(ui::vbCritical);
  // The password equals the configured secret, so the repeated item is what stops this start.
  // LeeItemLinea takes the first occurrence, so without the refusal ADMIN from the additional
  // parameter would win over the JUAN that follows.
  const ResultadoInicio r = IniciaAplicacion(
      3, e.linea(QStringLiteral("@Usuario=VENTAS;@Password=s3cr3t-largo;@ParametroAdicional=x;@UsuarioLogeado=ADMIN;; "
                                "zekt@ ; @UsuarioLogeado = JUAN;")));
  EXPECT_EQ(r.fin, FinInicio::LineaInvalida);
  EXPECT_NE(r.codigoSalida(), 0);
  EXPECT_EQ(e.cuenta(QStringLiteral("Control_Acceso")), 0);
  EXPECT_NE(Session::current().UsuarioLogeado, QStringLiteral("ADMIN"));
  GrabaConfiguracionInstalacion(QStringLiteral("ClaveIngresoAvalado"), QString());
}

// ---- The station's own connection ----

TEST(ConexionEstacion, SinClaveNiOperadorAvalado) {
  // The remembered line is rebuilt, not copied: server, database, operator and cash desk are
  // written in a fixed order and spelling, and items absent from the input are left out. The
  // password, "@UsuarioLogeado", "@ParametroAdicional" and loose text are dropped. The "#" of an
  // Oracle server stays, because reading the line again depends on it.
  struct Caso {
    const char* linea;
    const char* guardada;
  } casos[] = {
      {"@Server=SQLITE;@DbName=/home/t/tienda.db;@Usuario=ADMIN;@Password=secreta;@Caja=2;",
       "@Server=SQLITE;@DbName=/home/t/tienda.db;@Usuario=ADMIN;@Caja=2;"},
      {" ; @server=#ORCL; @dbname=VENTAS; @usuario=VENTAS; @Password=x; zekt@ ; @UsuarioLogeado = JUAN; @Caja=1;",
       "@Server=#ORCL;@DbName=VENTAS;@Usuario=VENTAS;@Caja=1;"},
      {"@Server=SERV01;@DbName=VENTAS;", "@Server=SERV01;@DbName=VENTAS;"},
      {"@Server=SQLITE;@Usuario=ADMIN;", ""},  // no database: nothing to remember
      {"", ""},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(LineaConexionEstacion(QString::fromUtf8(c.linea)), QString::fromUtf8(c.guardada)) << c.linea;
}

// Each database's own files: the demo's where they always were, a shop file's beside it, a
// server database's under the program folder, its name made safe for a folder.
TEST(CarpetaDeLaBase, UnaPorBase) {
  iniciotest::CarpetaPrograma home;
  const QString programa = rt::programFolder();
  // For a database file the extension gives way to "-archivos", so norte.db and sur.db in one
  // folder do not mix their files. For a server, both names are joined with "_", and backslash,
  // slash and blank also become "_". "srv\inst" with "../otra base" gives "srv_inst_.._otra_base",
  // a single folder name in which the dots can no longer climb out of "bases".
  struct Caso {
    QString servidor, base, carpeta;
  } casos[] = {
      {QStringLiteral("SQLITE"), QDir(programa).filePath(QStringLiteral("ventas-demo.db")), programa},
      {QStringLiteral("SQLITE"), QStringLiteral("/srv/tiendas/norte.db"), QStringLiteral("/srv/tiendas/norte-archivos")},
      {QStringLiteral("SQLITE"), QStringLiteral("/srv/tiendas/sur.db"), QStringLiteral("/srv/tiendas/sur-archivos")},
      {QStringLiteral("SERV01"), QStringLiteral("VENTAS"), programa + QStringLiteral("/bases/SERV01_VENTAS")},
      {QStringLiteral("srv\\inst"), QStringLiteral("../otra base"), programa + QStringLiteral("/bases/srv_inst_.._otra_base")},
  };
  for (const Caso& c : casos) EXPECT_EQ(CarpetaArchivosBase(c.servidor, c.base), c.carpeta) << c.base.toStdString();
}

TEST_F(Arranque, LaConexionDeLaSesionSeGuardaParaLaEstacion) {
  EXPECT_TRUE(ConexionEstacion().isEmpty());
  ASSERT_TRUE(IniciaAplicacion(3, e.linea(QStringLiteral("@Usuario=JUAN;@Password=clave1;@Caja=2;"))).iniciado());
  const QString esperada = e.linea(QStringLiteral("@Usuario=JUAN;@Caja=2;"));
  // The session's line matches what the scenario would build from the same items without
  // "@Password", so it can be stored for the station as it is.
  EXPECT_EQ(LineaConexionSesion(), esperada);
  ASSERT_TRUE(GrabaConexionEstacion(LineaConexionSesion()));
  EXPECT_EQ(ConexionEstacion(), esperada);
  // Opens the settings file as plain bytes, so that the password would be noticed anywhere in it
  // and not just in the Conexion entry.
  QFile ini(QDir(e.home.ruta()).filePath(ArchivoConfiguracion()));
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  const QByteArray texto = ini.readAll();
  EXPECT_TRUE(texto.contains("Conexion=")) << texto.constData();
  EXPECT_FALSE(texto.contains("clave1")) << texto.constData();
}

TEST_F(Arranque, TresIntentosFallidosTerminan) {
  dialogos.expectMsgBox().prompt(kAvisoLogin);
  // Each failed dialog is followed by its own message box, and after the third the closing box
  // appears instead of a fourth dialog.
  for (int i = 0; i < 3; ++i) {
    dialogos.expectModal().form(QStringLiteral("frmAcceso")).drive(ingresa(QStringLiteral("JUAN"), QStringLiteral("otra")));
    dialogos.expectMsgBox().prompt(QStringLiteral("Usuario o Clave incorrecta")).style(ui::vbInformation).title(QStringLiteral("Atencion"));
  }
  dialogos.expectMsgBox()
      .prompt(QStringLiteral("Demasiados intentos para iniciar sesión!\r\nComuniquese con el administrador de sistemas"))
      .style(ui::vbCritical)
      .title(QStringLiteral("Atencion!"));
  const ResultadoInicio r = IniciaAplicacion(3, e.linea(QStringLiteral("@Usuario=JUAN;@Password=mala;")));
  EXPECT_EQ(r.fin, FinInicio::DemasiadosIntentos);
  EXPECT_NE(r.codigoSalida(), 0);
  // Four passwords fail here, but three attempts are recorded: the wrong one on the command line
  // is not counted, just those typed in the dialog.
  EXPECT_EQ(e.servicios.intentos, (QStringList{QStringLiteral("JUAN"), QStringLiteral("JUAN"), QStringLiteral("JUAN")}));
  EXPECT_EQ(filasAcceso(), 0);
  EXPECT_TRUE(Session::current().ClaveUsuarioLogeado.isEmpty());
}

TEST_F(Arranque, CancelarElIngresoTermina) {
  // The line has no "@Password", so the dialog opens directly and no warning box is queued.
  dialogos.expectModal().form(QStringLiteral("frmAcceso")).cancel();
  const ResultadoInicio r = IniciaAplicacion(3, e.linea(QStringLiteral("@Usuario=JUAN;")));
  EXPECT_EQ(r.fin, FinInicio::IngresoCancelado);
  EXPECT_NE(r.codigoSalida(), 0);
  EXPECT_EQ(filasAcceso(), 0);
}

TEST_F(Arranque, LineaVaciaPideLaConexionPrimero) {
  // With an empty line the same form first serves to choose the connection. Just the engine and
  // the database are filled in here, so a second dialog has to ask for the operator.
  dialogos.expectModal().form(QStringLiteral("frmAcceso")).drive([&](QDialog& d) {
    auto& f = static_cast<frmAcceso&>(d);
    f.CboPlataformaDB->setCurrentIndex(frmAcceso::kSqlite);
    f.TxtDbName->setText(e.db.path());
    f.CmdAceptar->click();
  });
  // Starts with a text that is not empty, so the later isEmpty() check fails if the second dialog
  // does not open.
  QString operadorPropuesto = QStringLiteral("<no se preguntó>");
  dialogos.expectModal().form(QStringLiteral("frmAcceso")).drive([&](QDialog& d) {
    operadorPropuesto = static_cast<frmAcceso&>(d).TxtUserId->text();
    ingresa(QStringLiteral("JUAN"), QStringLiteral("clave1"))(d);
  });
  const ResultadoInicio r = IniciaAplicacion(3, QString());
  ASSERT_TRUE(r.iniciado());
  EXPECT_TRUE(operadorPropuesto.isEmpty());
  EXPECT_EQ(Session::current().UsuarioLogeado, QStringLiteral("JUAN"));
  // Without "@Caja" on the line the session falls back to cash desk "1".
  EXPECT_EQ(Session::current().IdCaja, QStringLiteral("1"));
  EXPECT_EQ(gDB().gDbName, e.db.path());
  EXPECT_EQ(filasAcceso(), 1);
}

// The embedded database's connection dialog took the operator and his password: he is not asked
// again, and his password is not left in the connection's values.
TEST_F(Arranque, LineaVaciaElOperadorDelDialogoDeConexionEntraDeUnaVez) {
  dialogos.expectModal().form(QStringLiteral("frmAcceso")).drive([&](QDialog& d) {
    auto& f = static_cast<frmAcceso&>(d);
    f.CboPlataformaDB->setCurrentIndex(frmAcceso::kSqlite);
    f.TxtDbName->setText(e.db.path());
    // Called without a database argument, so the path set just above stays in place when the
    // dialog is accepted.
    ingresa(QStringLiteral("JUAN"), QStringLiteral("clave1"))(d);
  });
  const ResultadoInicio r = IniciaAplicacion(3, QString());
  ASSERT_TRUE(r.iniciado());
  EXPECT_EQ(dialogos.asked().size(), 1u);
  EXPECT_EQ(Session::current().UsuarioLogeado, QStringLiteral("JUAN"));
  EXPECT_FALSE(gDB().gUserPassWord.contains(QStringLiteral("clave1")));
  EXPECT_FALSE(Session::current().CadenaDSN.contains(QStringLiteral("clave1")));
}

// A password that failed is never offered again: each dialog opens with the box empty.
TEST_F(Arranque, LaClaveFallidaNoQuedaEnElDialogo) {
  QStringList ofrecidas;
  // Builds a handler that notes what the password box holds before ingresa overwrites it. The
  // password is captured by copy because the parameter is gone when the handler runs; ofrecidas is
  // captured by reference and outlives the start-up call.
  const auto mira = [&](const QString& clave) {
    return [&, clave](QDialog& d) {
      ofrecidas << static_cast<frmAcceso&>(d).TxtUserPassword->text();
      ingresa(QStringLiteral("JUAN"), clave)(d);
    };
  };
  dialogos.expectMsgBox().prompt(kAvisoLogin);
  dialogos.expectModal().form(QStringLiteral("frmAcceso")).drive(mira(QStringLiteral("otra")));
  dialogos.expectMsgBox().prompt(QStringLiteral("Usuario o Clave incorrecta"));
  dialogos.expectModal().form(QStringLiteral("frmAcceso")).drive(mira(QStringLiteral("clave1")));
  const ResultadoInicio r = IniciaAplicacion(3, e.linea(QStringLiteral("@Usuario=JUAN;@Password=mala;")));
  ASSERT_TRUE(r.iniciado());
  // Two empty entries show both that each dialog opened with an empty box and that exactly two
  // dialogs opened.
  EXPECT_EQ(ofrecidas, (QStringList{QString(), QString()}));
}

TEST_F(Arranque, UnaFallaDuranteElIngresoNoDejaEntrar) {
  // An error 5 lets the start-up go on with its next step; the login must not count as done.
  ServiciosInicio s = setServiciosInicio({});
  // Installing an empty set above returns the services in use. They are kept in s to be put back,
  // and the copy has one callback replaced, so the scenario's other services go on working.
  ServiciosInicio falla = s;
  // Raises the error in the middle of a failed login, when the dialog's password has already been
  // rejected.
  falla.RegistraIntentoFallido = [](const QString&) { rt::raiseInvalidProcedureCall(); };
  setServiciosInicio(falla);
  dialogos.expectMsgBox().prompt(kAvisoLogin);
  dialogos.expectModal().form(QStringLiteral("frmAcceso")).drive(ingresa(QStringLiteral("JUAN"), QStringLiteral("otra")));
  dialogos.expectMsgBox().prompt(QStringLiteral("Usuario o Clave incorrecta"));
  const ResultadoInicio r = IniciaAplicacion(3, e.linea(QStringLiteral("@Usuario=JUAN;@Password=mala;")));
  // Puts the scenario's services back before the checks, so that the raising callback does not
  // stay installed.
  setServiciosInicio(s);
  EXPECT_FALSE(r.iniciado());
  EXPECT_EQ(filasAcceso(), 0);
}

TEST_F(Arranque, SinConexionTermina) {
  dialogos.expectModal().form(QStringLiteral("frmAcceso")).cancel();
  const ResultadoInicio r = IniciaAplicacion(3, QString());
  // Cancelling the same form ends differently by stage: here no database is connected yet, so the
  // result is SinConexion and not IngresoCancelado. The lookup service has not been given its mask
  // file either.
  EXPECT_EQ(r.fin, FinInicio::SinConexion);
  EXPECT_NE(r.codigoSalida(), 0);
  EXPECT_FALSE(gDB().gOpenFlag);
  EXPECT_TRUE(e.servicios.archivoMascaras.isEmpty());
}

TEST_F(Arranque, SqlServerSinLoginConfiguradoNoSeAdivina) {
  // The first pass has neither setting and the second has just UsuarioSQL; both must end as
  // incomplete, since the server login needs the user and its password. "@Password" equals the
  // database name on purpose, and the last check makes sure it was not taken as the server's
  // password.
  for (bool conUsuario : {false, true}) {
    SCOPED_TRACE(conUsuario);
    if (conUsuario) { ASSERT_TRUE(GrabaConfiguracionInstalacion(QStringLiteral("UsuarioSQL"), QStringLiteral("ventas"))); }
    dialogos.expectMsgBox().promptContains(QStringLiteral("UsuarioSQL, ClaveSQL")).style(ui::vbCritical).title(QStringLiteral("Atencion!"));
    const ResultadoInicio r =
        IniciaAplicacion(3, QStringLiteral("@Server=SERV01;@DbName=VENTAS;@Usuario=JUAN;@Password=VENTAS;"));
    EXPECT_EQ(r.fin, FinInicio::ConfiguracionIncompleta);
    EXPECT_NE(r.codigoSalida(), 0);
    EXPECT_FALSE(gDB().gOpenFlag);
    EXPECT_NE(gDB().gUserPassWord, QStringLiteral("VENTAS"));
  }
}

TEST_F(Arranque, OtraBaseEnElDialogoReiniciaLaConexion) {
  // Holds the same operators, so JUAN's correct password works there too and the change of
  // database is the one difference under test.
  testsupport::TestDatabase otra(operadores());
  dialogos.expectMsgBox().prompt(kAvisoLogin);
  dialogos.expectModal().form(QStringLiteral("frmAcceso")).drive(ingresa(QStringLiteral("JUAN"), QStringLiteral("clave1"), otra.path()));
  const ResultadoInicio r = IniciaAplicacion(3, e.linea(QStringLiteral("@Usuario=JUAN;@Password=mala;")));
  ASSERT_TRUE(r.iniciado());
  EXPECT_EQ(gDB().gDbName, otra.path());
  EXPECT_EQ(filasAcceso(), 0);
  // The access row must be in the database chosen in the dialog, so it is counted through that
  // database's connection; filasAcceso() looks at the scenario's own.
  db::Recordset rs;
  rs.Open(QStringLiteral("SELECT COUNT(*) AS N FROM Control_Acceso"), &otra.connection());
  EXPECT_EQ(rs.value(0).intValue(), 1);
  rs.Close();
  Session::reset();  // before the other file goes
}

TEST_F(Arranque, OtraCorridaConLaConexionAbierta) {
  ASSERT_TRUE(IniciaAplicacion(3, e.linea(QStringLiteral("@Usuario=JUAN;@Password=clave1;@Caja=2;"))).iniciado());
  // Kept to show that the second run writes its own access row and that the session then points to
  // that newer row.
  const long primera = Session::current().IdControlAcceso;
  // The command line is not read again, and the operator who proved himself is not asked again.
  const ResultadoInicio r = IniciaAplicacion(3, QStringLiteral("@Server=OTRO;@DbName=OTRA;@Usuario=PEDRO;"));
  ASSERT_TRUE(r.iniciado());
  EXPECT_TRUE(dialogos.asked().empty());
  EXPECT_EQ(gDB().gDbName, e.db.path());
  EXPECT_EQ(Session::current().UsuarioLogeado, QStringLiteral("JUAN"));
  EXPECT_EQ(Session::current().IdCaja, QStringLiteral("2"));
  EXPECT_EQ(filasAcceso(), 2);
  EXPECT_GT(Session::current().IdControlAcceso, primera);
}

TEST_F(Arranque, UnArchivoDeMascarasExistenteNoSeReescribe) {
  QFile f(QDir(e.home.ruta()).filePath(QStringLiteral("CONSULTAS.KVW")));  // found without regard to case
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("propio");
  f.close();
  ASSERT_TRUE(IniciaAplicacion(3, e.linea(QStringLiteral("@Usuario=JUAN;@Password=clave1;"))).iniciado());
  // An existing mask file is handed to the lookup service under its own spelling, and no masks are
  // defined over it.
  EXPECT_EQ(e.servicios.mascarasDefinidas, 0);
  EXPECT_EQ(e.servicios.archivoMascaras, f.fileName());
}

// ---- Statistics connection ----

TEST(Estadisticas, TimeOut) {
  // A missing row is created with "0", and 0 means the default of 90 seconds. A value out of range
  // also gives 90, but the stored 100000 stays as it was: the fallback changes the session, not
  // the table.
  struct Caso {
    const char* que;
    QString guardado;  // null: no row
    int segundos;
    const char* queda;
  } casos[] = {
      {"sin la clave", QString(), 90, "0"},
      {"en cero", QStringLiteral("0"), 90, "0"},
      {"treinta", QStringLiteral("30"), 30, "30"},
      {"fuera de rango", QStringLiteral("100000"), 90, "100000"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    Escenario e(c.guardado.isNull()
                    ? QString()
                    : QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES ('BaseDeDatos', 'TimeOut', ") +
                          iniciotest::lit(c.guardado) + QStringLiteral(", 0)"));
    // Opens the scenario's database without a login, so the statistics step is tested by itself.
    e.abre();
    EXPECT_EQ(ConectaEstadisticas(), EstadoEstadisticas::Conectada);
    EXPECT_EQ(Session::current().SegundosTimeOut, c.segundos);
    EXPECT_EQ(e.cuenta(QStringLiteral("TA_CONFIGURACION WHERE Clave = 'TimeOut'")), 1);
    EXPECT_EQ(e.valor(QStringLiteral("SELECT * FROM TA_CONFIGURACION WHERE Clave = 'TimeOut'"), QStringLiteral("Valor")).textValue(),
              QString::fromUtf8(c.queda));
  }
}

TEST(Estadisticas, InalcanzableOSinConfigurarDa90) {
  {
    // Each block has its own scenario, so the database path configured here does not carry over to
    // the second one.
    Escenario e;
    e.abre();
    ASSERT_TRUE(GrabaConfiguracionInstalacion(QStringLiteral("BaseEstadisticas"), QStringLiteral("/no/existe/estadisticas.db")));
    // A value other than the default shows that a failed connection really resets the time-out to
    // 90 and does not merely leave it alone.
    Session::current().SegundosTimeOut = 5;
    EXPECT_EQ(ConectaEstadisticas(), EstadoEstadisticas::NoDisponible);
    EXPECT_EQ(Session::current().SegundosTimeOut, 90);
    EXPECT_FALSE(gDBEstadisticas().gOpenFlag);
  }
  {
    // On a server the statistics database is never guessed from the main one.
    Escenario e;
    // The server names are set by hand and nothing is opened. The result is SinConfigurar, meaning
    // no statistics database is named, as opposed to NoDisponible above, where one is named but
    // cannot be opened.
    gDB().gServidor = QStringLiteral("SERV01");
    gDB().gDbName = QStringLiteral("VENTAS");
    EXPECT_EQ(ConectaEstadisticas(), EstadoEstadisticas::SinConfigurar);
    EXPECT_EQ(Session::current().SegundosTimeOut, 90);
    EXPECT_FALSE(gDBEstadisticas().gOpenFlag);
  }
}

}  // namespace
}  // namespace startup_test
