// The real program, run under offscreen with its dialogs answered from a script file, against a
// fixture database of its own.
#include "data/PasswordHash.h"
#include "data/Secrets.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "support/TestDatabase.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

namespace ventas_test {
using namespace data;

namespace {

// Runs the program as a child process and checks logins, stored settings, password changes and the
// demo from outside. Each test gets its own database and home folder; a run takes arguments,
// dialog answers and standard input, and gives back the exit code, the standard error and the
// dialog log. Settings saved by one run are read by later runs of the same test, so the order of
// the runs matters. The tests then look in the database and the home folder for what was written
// and, for secrets, for what must not appear.
constexpr int kLargoRegistro = 1202;

// Makes a SQL text literal, doubling the quotes inside: O'Neil becomes 'O''Neil'. It works on a
// copy because replace changes the string in place.
QString lit(const QString& s) { return QStringLiteral("'") + QString(s).replace(QLatin1Char('\''), QLatin1String("''")) + QStringLiteral("'"); }

QString operadores() {
  QString f;
  // Adds one operator row. The password goes in as a hash, since that is what the program checks
  // the typed one against.
  const auto op = [&](const char* nombre, const char* clave, const char* caja, int admin) {
    f += QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, ESGRUPO, Password, IdCaja, Administrador) VALUES (") +
         lit(QString::fromUtf8(nombre)) + QStringLiteral(", 'KQ000PR', 0, ") +
         lit(claves::HashClave(QString::fromUtf8(clave), claves::kIteracionesMinimas)) + QStringLiteral(", ") +
         lit(QString::fromUtf8(caja)) + QStringLiteral(", ") + QString::number(admin) + QStringLiteral(")\n");
  };
  // JUAN is an ordinary operator on box 2 and JEFA an administrator on box 1; the tests rely on
  // both differences. The box codes are padded with blanks to four characters and must match the
  // rows of V_TA_CAJAS below.
  op("JUAN", "clave1", "   2", 0);
  op("JEFA", "jefa", "   1", 1);
  f += QStringLiteral("INSERT INTO V_TA_CAJAS (IdCajas, DESCRIPCION) VALUES ('   1', 'CAJA UNO')\nINSERT INTO V_TA_CAJAS (IdCajas, DESCRIPCION) VALUES ('   2', 'CAJA DOS')\n");
  // The company's VAT condition, which every new voucher reads.
  f += QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES ('DATOS', 'CONDIVAEMPRESA', '1', 0)\n");
  return f;
}

// The result of one run. A code of -1 means that the process did not end normally.
struct Corrida {
  int codigo = -1;
  QStringList registro;  // the dialog log, one line each
  QString error;         // the standard error
  // Picks the log lines of one kind. The tab is part of the match, so a kind that merely begins
  // with the same letters is not taken.
  QStringList lineas(const QString& tipo) const {
    QStringList r;
    for (const QString& l : registro)
      if (l.startsWith(tipo + QLatin1Char('\t'))) r << l;
    return r;
  }
  // The start line of the main window, or an empty string if the program never got that far; a
  // check for some text in it then fails instead of reading outside the list.
  QString inicio() const {
    const QStringList l = lineas(QStringLiteral("inicio"));
    return l.isEmpty() ? QString() : l.first();
  }
};

// Holds the database and the folders shared by the runs of one test. The process is started by one
// method and awaited by another, so that a test can also look at the program while it is running.
class Programa : public ::testing::Test {
 protected:
  Programa() : db(operadores()), home(testsupport::freshFolder(QStringLiteral("home"))),
               tmp(testsupport::freshFolder(QStringLiteral("tmp"))) {}

  // Builds the command line's connection part for this test's database; the caller adds the
  // operator's items, or nothing when the command needs just the database.
  QString linea(const QString& resto) const {
    return QStringLiteral("@Server=SQLITE;@DbName=") + db.path() + QStringLiteral(";") + resto;
  }

  // Starts the program with its dialogs answered from `guion`; returns the dialog log's file.
  QString arranca(QProcess& p, const QStringList& args, const QStringList& guion) {
    // The counter is shared by all the tests, so no run reuses the script or log of an earlier
    // one.
    static int n = 0;
    ++n;
    const QString archivoGuion = QDir(tmp).filePath(QStringLiteral("guion-%1.txt").arg(n));
    const QString archivoRegistro = QDir(tmp).filePath(QStringLiteral("registro-%1.txt").arg(n));
    {
      // The file closes at the end of this block, so the answers are on disk before the program
      // starts.
      QFile f(archivoGuion);
      EXPECT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(guion.join(QLatin1Char('\n')).toUtf8());
    }
    // The child inherits the test's environment, with these values replaced: they keep its files
    // in the test's folders, let it run without a screen and connect it to the script and the log.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VENTAS_HOME"), home);
    env.insert(QStringLiteral("VENTAS_TMP"), tmp);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("VENTAS_DIALOG_SCRIPT"), archivoGuion);
    env.insert(QStringLiteral("VENTAS_DIALOG_LOG"), archivoRegistro);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VENTAS_BINARY), args);
    EXPECT_TRUE(p.waitForStarted(10000));
    return archivoRegistro;
  }

  // Runs the program to its end. The optional input is what a user would type at a console command
  // such as --set-config.
  Corrida corre(const QStringList& args, const QStringList& guion = {}, const QByteArray& entrada = {}) {
    QProcess p;
    const QString archivoRegistro = arranca(p, args, guion);
    if (!entrada.isEmpty()) p.write(entrada);
    // Closing the channel gives the program an end of input after the data, so a command waiting
    // for another line sees the end instead of waiting on.
    p.closeWriteChannel();
    // A process that is still alive after two minutes is killed and awaited, then reported; the
    // results gathered below help to tell where it stopped.
    if (!p.waitForFinished(120000)) {
      p.kill();
      p.waitForFinished();
      ADD_FAILURE() << "el programa no terminó";
    }
    Corrida c;
    c.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    c.error = QString::fromUtf8(p.readAllStandardError());
    QFile r(archivoRegistro);
    if (r.open(QIODevice::ReadOnly)) c.registro = QString::fromUtf8(r.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return c;
  }

  long cuenta(const QString& desde) { return db.count(desde); }
  rt::Value valor(const QString& sql, const QString& campo) { return db.firstValue(sql, campo); }
  // A missing file reads as empty. A check that something is absent therefore also passes when the
  // file was never made.
  QByteArray archivo(const QString& nombre) const {
    QFile f(QDir(home).filePath(nombre));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  testsupport::TestDatabase db;
  QString home;
  QString tmp;
};

// Follows a normal login through its traces: the start line, the access row, the default setting
// and the query masks. A second run then shows which of them are written once and which are added
// again.
TEST_F(Programa, OperadorYClaveCorrectos) {
  const Corrida c = corre({linea(QStringLiteral("@Usuario=JUAN;@Password=clave1;@Caja=2;"))}, {QStringLiteral("cerrar")});
  ASSERT_EQ(c.codigo, 0) << c.error.toStdString();
  EXPECT_TRUE(c.lineas(QStringLiteral("inesperado")).isEmpty()) << c.registro.join(QLatin1Char('\n')).toStdString();
  const QString inicio = c.inicio();
  // The operator's own cash box (his row's "   2") replaces the command line's.
  for (const char* parte : {"UsuarioLogeado=JUAN\t", "IdCaja=   2\t", "SegundosTimeOut=90\t", "gEsAdmin=0\t",
                            "ClaveUsuarioLogeado=vacia"})
    EXPECT_TRUE(inicio.contains(QString::fromUtf8(parte))) << parte << " en " << inicio.toStdString();
  // One access row, closed when the window closed.
  ASSERT_EQ(cuenta(QStringLiteral("Control_Acceso")), 1);
  EXPECT_EQ(rt::toText(valor(QStringLiteral("SELECT * FROM Control_Acceso"), QStringLiteral("NombreUsuario"))), QStringLiteral("JUAN"));
  EXPECT_FALSE(valor(QStringLiteral("SELECT * FROM Control_Acceso"), QStringLiteral("EGRESO")).isNull());
  // The statistics setting missing: 90 seconds, and the key left stored with 0.
  EXPECT_EQ(rt::toText(valor(QStringLiteral("SELECT * FROM TA_CONFIGURACION WHERE Clave = 'TimeOut'"), QStringLiteral("Valor"))),
            QStringLiteral("0"));
  // The query masks, written once.
  QByteArray mascaras = archivo(QStringLiteral("consultas.kvw"));
  // Eleven records of 1202 bytes make 13222 bytes, with no header or separators.
  ASSERT_EQ(mascaras.size(), 11 * kLargoRegistro);
  EXPECT_TRUE(mascaras.startsWith("ARTICULOS "));
  {
    // The extra bytes at the end act as a marker: if the next start wrote the file again, they
    // would be gone.
    QFile f(QDir(home).filePath(QStringLiteral("consultas.kvw")));
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("marca");
  }
  const Corrida otra = corre({linea(QStringLiteral("@Usuario=JUAN;@Password=clave1;"))}, {QStringLiteral("cerrar")});
  ASSERT_EQ(otra.codigo, 0) << otra.error.toStdString();
  EXPECT_EQ(archivo(QStringLiteral("consultas.kvw")), mascaras + "marca");
  // Each of the two runs adds its own access row and closes it.
  EXPECT_EQ(cuenta(QStringLiteral("Control_Acceso WHERE EGRESO IS NOT NULL")), 2);
}

TEST_F(Programa, IngresoAvaladoConElSecretoConfigurado) {
  const QByteArray secreto = "secreto-de-la-familia";
  // The secret enters through standard input, so it does not appear among the arguments of this
  // command.
  const Corrida config = corre({QStringLiteral("--set-config"), QStringLiteral("ClaveIngresoAvalado")}, {}, secreto + "\n");
  ASSERT_EQ(config.codigo, 0) << config.error.toStdString();
  const QByteArray ini = archivo(QStringLiteral("KQ000pr.INI"));
  EXPECT_TRUE(ini.contains("ClaveIngresoAvalado=ENC1:"));
  EXPECT_FALSE(ini.contains(secreto));
  // The line names VENTAS with the shared secret and JEFA as the person already logged in. The
  // program must enter as JEFA without asking for her own password.
  const Corrida c = corre({linea(QStringLiteral("@Usuario=VENTAS;@Password=") + QString::fromUtf8(secreto) +
                                 QStringLiteral(";@UsuarioLogeado=JEFA;"))},
                          {QStringLiteral("cerrar")});
  ASSERT_EQ(c.codigo, 0) << c.error.toStdString();
  // One log line, the start itself, shows that no dialog or message came up.
  EXPECT_EQ(c.registro.size(), 1) << c.registro.join(QLatin1Char('\n')).toStdString();  // nothing asked
  EXPECT_TRUE(c.inicio().contains(QStringLiteral("UsuarioLogeado=JEFA\t")));
  // The administrator mark comes from JEFA's own row in the operators table.
  EXPECT_TRUE(c.inicio().contains(QStringLiteral("gEsAdmin=1\t")));
}

// The cancellation key goes to the shared settings as the hash of its trimmed, upper-cased
// text; what was typed is nowhere.
TEST_F(Programa, ClaveCancelarSeGuardaComoHash) {
  // The input carries outer blanks and mixed case on purpose. Trimmed and upper-cased it becomes
  // ABRE CAJA, and so does the lower-case text verified below, so the stored hash must accept it.
  const Corrida c = corre({QStringLiteral("--set-config"), QStringLiteral("TPV_ClaveCancelar"), linea(QString())}, {},
                          "  Abre Caja \n");
  ASSERT_EQ(c.codigo, 0) << c.error.toStdString();
  const QString guardada = rt::toText(valor(QStringLiteral("SELECT Valor FROM TA_CONFIGURACION WHERE Clave = 'TPV_CLAVECANCELAR'"),
                                            QStringLiteral("Valor")));
  EXPECT_TRUE(data::claves::EsHashClave(guardada)) << guardada.toStdString();
  EXPECT_TRUE(data::claves::VerificaClaveCancelar(QStringLiteral("abre caja"), guardada));
  EXPECT_FALSE(guardada.contains(QStringLiteral("Abre"), Qt::CaseInsensitive));
  EXPECT_FALSE(c.error.contains(QStringLiteral("Abre"), Qt::CaseInsensitive));
  // With a database line given, the key goes to that database's settings and the local INI file
  // stays empty or is not made.
  EXPECT_TRUE(archivo(QStringLiteral("KQ000pr.INI")).isEmpty());

  // Blanks alone trim down to nothing: the command is refused with code 2 and the hash stored
  // before must remain.
  const Corrida vacia = corre({QStringLiteral("--set-config"), QStringLiteral("TPV_ClaveCancelar"), linea(QString())}, {}, "   \n");
  EXPECT_EQ(vacia.codigo, 2);
  EXPECT_EQ(rt::toText(valor(QStringLiteral("SELECT Valor FROM TA_CONFIGURACION WHERE Clave = 'TPV_CLAVECANCELAR'"),
                             QStringLiteral("Valor"))),
            guardada);
}

// The agency's password goes to the shared settings encrypted; the query reads it in plain.
TEST_F(Programa, ClaveRentasSeGuardaCifrada) {
  const Corrida c = corre({QStringLiteral("--set-config"), QStringLiteral("PasswordRentas"), linea(QString())}, {},
                          "clave de rentas\n");
  ASSERT_EQ(c.codigo, 0) << c.error.toStdString();
  const QString guardada = rt::toText(
      valor(QStringLiteral("SELECT Valor FROM TA_CONFIGURACION WHERE Clave = 'PASSWORDRENTAS'"), QStringLiteral("Valor")));
  // Unlike the cancellation key, this one has to be read back, so it is stored encrypted and not
  // hashed.
  EXPECT_TRUE(guardada.startsWith(QStringLiteral("ENC1:"))) << guardada.toStdString();
  EXPECT_FALSE(guardada.contains(QStringLiteral("rentas")));
  EXPECT_FALSE(c.error.contains(QStringLiteral("rentas")));
  // Decrypted under the program's installation key (its folder's key file).
  const QByteArray propia = qgetenv("VENTAS_HOME");
  // The test process has a home folder of its own, so it borrows the child's for a moment to reach
  // the key that the child used. The key held in memory must be dropped after each change of
  // folder, or the previous folder's key would still be in use.
  qputenv("VENTAS_HOME", home.toLocal8Bit());
  data::secretos::OlvidaClaveEnMemoria();
  // A mismatch here does not stop the test, so the lines that restore the folder still run.
  EXPECT_EQ(data::secretos::Descifra(QStringLiteral("PasswordRentas"), guardada), QStringLiteral("clave de rentas"));
  qputenv("VENTAS_HOME", propia);
  data::secretos::OlvidaClaveEnMemoria();

  const Corrida vacia = corre({QStringLiteral("--set-config"), QStringLiteral("PasswordRentas"), linea(QString())}, {}, "\n");
  EXPECT_EQ(vacia.codigo, 2);
}

// What `ps` shows of a running program: its argument memory, as /proc and ps read it.
QByteArray lineaDelProceso(qint64 pid) {
  // The kernel separates the arguments with zero bytes, which a byte array keeps, so the whole
  // line can be searched.
  QFile f(QStringLiteral("/proc/%1/cmdline").arg(pid));
  QByteArray b = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  QProcess ps;
  // The "args=" form prints no heading. Its output is added to the other, so one search covers
  // both views.
  ps.start(QStringLiteral("ps"), {QStringLiteral("-o"), QStringLiteral("args="), QStringLiteral("-p"), QString::number(pid)});
  if (ps.waitForFinished(10000)) b += '\n' + ps.readAllStandardOutput();
  return b;
}

TEST_F(Programa, LasClavesNoSeVenEnLaLineaDelProcesoMientrasCorre) {
  const QByteArray secreto = "secreto-de-la-familia";
  // The vouched case below needs the secret to be configured first.
  ASSERT_EQ(corre({QStringLiteral("--set-config"), QStringLiteral("ClaveIngresoAvalado")}, {}, secreto + "\n").codigo, 0);
  // The cases differ in where the password stands. In the last one the name, in capitals and with
  // a blank before the equals sign, is one argument and the value is the next, so looking for
  // "@Password=" in a single argument would not find it.
  struct Caso {
    const char* que;
    QStringList args;
    QByteArray clave;
  } casos[] = {
      {"clave del operador", {linea(QStringLiteral("@Usuario=JUAN;@Password=clave1;@Caja=2;"))}, "clave1"},
      {"secreto de un ingreso avalado",
       {linea(QStringLiteral("@Usuario=VENTAS;@Password=") + QString::fromUtf8(secreto) + QStringLiteral(";@UsuarioLogeado=JEFA;"))},
       secreto},
      {"items en varios argumentos",
       {QStringLiteral("@Server=SQLITE;"), QStringLiteral("@DbName=") + db.path() + QStringLiteral(";"),
        QStringLiteral("@Usuario=JUAN;"), QStringLiteral("@PASSWORD ="), QStringLiteral("clave1;")},
       "clave1"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.que);
    QProcess p;
    // The script is empty, so nothing closes the main window and the process stays alive to be
    // looked at.
    const QString registro = arranca(p, k.args, {});
    // Once started (the log's "inicio" line) the program waits on its main window.
    QByteArray log;
    // Waits for the start line for up to 1200 turns of 50 ms, about a minute, and gives up sooner
    // if the program has ended. The log is opened again on each turn because the child is still
    // writing to it.
    for (int i = 0; i < 1200 && !log.contains("inicio\t"); ++i) {
      if (p.state() == QProcess::NotRunning) break;
      p.waitForFinished(50);
      QFile r(registro);
      if (r.open(QIODevice::ReadOnly)) log = r.readAll();
    }
    ASSERT_TRUE(log.contains("inicio\t")) << log.toStdString() << p.readAllStandardError().toStdString();
    const QByteArray vista = lineaDelProceso(p.processId());
    // Shows that the process line was really read. An empty reading would otherwise satisfy the
    // next check too.
    EXPECT_TRUE(vista.contains("@Server=SQLITE;")) << vista.toStdString();
    EXPECT_FALSE(vista.contains(k.clave)) << vista.toStdString();
    // The program would wait on its window forever, so it is asked to end and, after ten seconds,
    // forced to.
    p.terminate();
    if (!p.waitForFinished(10000)) {
      p.kill();
      p.waitForFinished();
    }
  }
}

TEST_F(Programa, SetConfigNoAceptaSaltosDeLinea) {
  // A bare CR inside the value used to add a line: the vouching secret injected through UsuarioSQL.
  for (const QByteArray& entrada : {QByteArray("ventas\rClaveIngresoAvalado=abc\n"), QByteArray("ventas\r\rClaveIngresoAvalado=abc\n")}) {
    // The carriage return stands inside the value, before the final newline. The whole input must
    // be refused, not cut short or stored as two lines.
    const Corrida c = corre({QStringLiteral("--set-config"), QStringLiteral("UsuarioSQL")}, {}, entrada);
    EXPECT_EQ(c.codigo, 2);
    EXPECT_TRUE(c.error.contains(QStringLiteral("saltos de línea"))) << c.error.toStdString();
    EXPECT_FALSE(archivo(QStringLiteral("KQ000pr.INI")).contains("ClaveIngresoAvalado"));
  }
  // Tries the effect as well as the file: with the refused text as the password, VENTAS must not
  // be let in for JEFA.
  const Corrida c = corre({linea(QStringLiteral("@Usuario=VENTAS;@Password=abc;@UsuarioLogeado=JEFA;"))},
                          {QStringLiteral("msgbox"), QStringLiteral("modal frmAcceso click=CmdCancelar")});
  EXPECT_EQ(c.codigo, 4);  // not vouched: the login dialog, cancelled
}

TEST_F(Programa, TresClavesMalasTerminanElPrograma) {
  // The first box answers the wrong password of the command line. Three rounds of dialog and box
  // follow, then the last box about too many attempts.
  QStringList guion{QStringLiteral("msgbox")};
  for (int i = 0; i < 3; ++i)
    guion << QStringLiteral("modal frmAcceso TxtUserId=JUAN \"TxtUserPassword=no es\" click=CmdAceptar") << QStringLiteral("msgbox");
  guion << QStringLiteral("msgbox");
  const Corrida c = corre({linea(QStringLiteral("@Usuario=JUAN;@Password=mala;"))}, guion);
  EXPECT_EQ(c.codigo, 5);
  EXPECT_TRUE(c.lineas(QStringLiteral("inesperado")).isEmpty()) << c.registro.join(QLatin1Char('\n')).toStdString();
  const QStringList cajas = c.lineas(QStringLiteral("msgbox"));
  // One box for the command line, three for the dialog and one at the end make five; the count is
  // asserted because the checks below index the list.
  ASSERT_EQ(cajas.size(), 5);
  EXPECT_TRUE(cajas[0].contains(QStringLiteral("El usuario o clave en la base de datos es incorrecto!")));
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(cajas[i].endsWith(QStringLiteral("\tAtencion\tUsuario o Clave incorrecta"))) << cajas[i].toStdString();
  EXPECT_TRUE(cajas[4].contains(QStringLiteral("Demasiados intentos para iniciar sesión!")));
  // Four wrong passwords were given in all, counting the command line's, yet three failed attempts
  // are recorded, as many as the dialog refused.
  EXPECT_EQ(cuenta(QStringLiteral("V_MV_CPTEACCIONES WHERE Tipo_accion = 'A' AND Usuario = 'JUAN' AND "
                                  "SYSTEMUSER = 'Intento de inicio de sesion fallido'")),
            3);
  // Nobody got in, so there is no access row.
  EXPECT_EQ(cuenta(QStringLiteral("Control_Acceso")), 0);
  EXPECT_FALSE(c.error.contains(QStringLiteral("no es")));
}

TEST_F(Programa, LineaVaciaPideLaConexionPrimero) {
  // No password was given: the login dialog asks for it without a box saying it was wrong.
  const Corrida c = corre({}, {QStringLiteral("modal frmAcceso CboPlataformaDB=SQLite TxtDbName=") + db.path() +
                                   QStringLiteral(" click=CmdAceptar"),
                               QStringLiteral("modal frmAcceso TxtUserId=JUAN TxtUserPassword=clave1 click=CmdAceptar"),
                               QStringLiteral("cerrar")});
  ASSERT_EQ(c.codigo, 0) << c.error.toStdString() << c.registro.join(QLatin1Char('\n')).toStdString();
  ASSERT_FALSE(c.registro.isEmpty());
  // The first thing logged is the dialog itself, not a message box ahead of it.
  EXPECT_TRUE(c.registro.first().startsWith(QStringLiteral("modal\tfrmAcceso\tControl de Acceso")));
  EXPECT_TRUE(c.lineas(QStringLiteral("inesperado")).isEmpty()) << c.registro.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(c.inicio().contains(QStringLiteral("UsuarioLogeado=JUAN\t")));
  EXPECT_TRUE(c.inicio().contains(QStringLiteral("IdCaja=   2\t"))) << c.inicio().toStdString();  // the operator's own
}

TEST_F(Programa, BaseDeEstadisticas) {
  struct Caso {
    const char* que;
    const char* base;       // configured statistics database; empty: the main file
    const char* timeout;    // stored "TimeOut"; empty: none
    const char* segundos;
  } casos[] = {
      {"inalcanzable", "/no/existe/estadisticas.db", "30", "90"},  // the main file's 30 is not read
      {"treinta segundos", "", "30", "30"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.que);
    // Clears what the previous turn left, since a run that finds no TimeOut stores one.
    db.execute(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE Clave = 'TimeOut'"));
    // An empty text means that no row is stored, so the program would have to use its default.
    if (*k.timeout)
      db.execute(QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES ('BaseDeDatos', 'TimeOut', ") +
                 lit(QString::fromUtf8(k.timeout)) + QStringLiteral(", 0)"));
    // Set again on each turn: the empty value of the second case also takes away the unreachable
    // file of the first.
    ASSERT_EQ(corre({QStringLiteral("--set-config"), QStringLiteral("BaseEstadisticas")}, {}, QByteArray(k.base) + "\n").codigo, 0);
    const Corrida c = corre({linea(QStringLiteral("@Usuario=JUAN;@Password=clave1;"))}, {QStringLiteral("cerrar")});
    ASSERT_EQ(c.codigo, 0) << c.error.toStdString();
    // The closing tab is part of the match, so 30 would not be satisfied by a longer number such
    // as 300.
    EXPECT_TRUE(c.inicio().contains(QStringLiteral("SegundosTimeOut=") + QString::fromUtf8(k.segundos) + QLatin1Char('\t')))
        << c.inicio().toStdString();
    EXPECT_TRUE(c.lineas(QStringLiteral("inesperado")).isEmpty()) << c.registro.join(QLatin1Char('\n')).toStdString();
  }
}

TEST_F(Programa, CambioDeClaveDeUnOperador) {
  const QString base = QStringLiteral("@Server=SQLITE;@DbName=") + db.path() + QStringLiteral(";");
  // The first case changes the password and the others must be refused. Its operator is typed in
  // lower case, yet the row of JUAN must be found.
  struct Caso {
    const char* que;
    const char* operador;
    QByteArray entrada;
    bool ok;
  } casos[] = {
      {"operador existente", "juan", "nueva clave\nnueva clave\n", true},
      {"operador inexistente", "NADIE", "x\nx\n", false},
      {"clave vacía", "JUAN", "\n\n", false},
      {"sin entrada", "JUAN", "", false},
      // A pipe is asked twice, as a terminal: a line alone or a different repetition is refused.
      {"sin repetir", "JUAN", "otra clave\n", false},
      {"repetida distinta", "JUAN", "otra clave\notra clavee\n", false},
  };
  // The order matters: the accepted change comes first, so the check after the loop also shows
  // that none of the refused ones replaced it.
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.que);
    const Corrida c = corre({QStringLiteral("--set-password"), QString::fromUtf8(k.operador), base}, {}, k.entrada);
    EXPECT_EQ(c.codigo == 0, k.ok) << c.error.toStdString();
    EXPECT_FALSE(c.error.contains(QStringLiteral("nueva clave")));
  }
  const QString guardado = rt::toText(valor(QStringLiteral("SELECT * FROM TA_USUARIOS WHERE NOMBRE = 'JUAN'"), QStringLiteral("Password")));
  EXPECT_TRUE(claves::VerificaClave(QStringLiteral("nueva clave"), guardado));
  EXPECT_FALSE(claves::VerificaClave(QStringLiteral("clave1"), guardado));
  // The new password contains a blank, so this login also shows that such a value survives the
  // command line.
  const Corrida c = corre({linea(QStringLiteral("@Usuario=JUAN;@Password=nueva clave;"))}, {QStringLiteral("cerrar")});
  EXPECT_EQ(c.codigo, 0) << c.error.toStdString();
}

TEST_F(Programa, DemoCreaSuBaseEIngresaConElOperadorDemo) {
  // The first turn makes the demo database and the second finds it already there.
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    const Corrida c = corre({QStringLiteral("--demo")}, {QStringLiteral("cerrar")});
    ASSERT_EQ(c.codigo, 0) << c.error.toStdString();
    EXPECT_TRUE(c.lineas(QStringLiteral("inesperado")).isEmpty()) << c.registro.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(c.inicio().contains(QStringLiteral("UsuarioLogeado=DEMO\t")));
    EXPECT_TRUE(QFile::exists(QDir(home).filePath(QStringLiteral("ventas-demo.db"))));
  }
  db::Connection demo;
  demo.Open(testsupport::sqliteConnectionString(QDir(home).filePath(QStringLiteral("ventas-demo.db"))));
  db::Recordset rs;
  rs.Open(QStringLiteral("SELECT COUNT(*) AS N FROM Control_Acceso WHERE NombreUsuario = 'DEMO' AND EGRESO IS NOT NULL"), &demo);
  // Two closed rows, one from each turn, show that the second start kept the database instead of
  // making it anew.
  EXPECT_EQ(rs.value(0).intValue(), 2);
  rs.Close();
}

}  // namespace
}  // namespace ventas_test
