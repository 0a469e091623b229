/*
 * Checks how one program of the family starts another: the line it is handed, the vouched login it
 * finds in its environment, the path worked out from the program text, and the values that stop
 * the launch. The fixture fills a newly reset session with short known values, so the expected
 * line can be written out in full. A small shell script plays the started program and writes what
 * it received to the file named by salida. Tests that expect a launch wait for that file; tests
 * that expect a refusal check the task number, the scripted message and the file's absence.
 */
#include "data/DB_Dll.h"
#include "data/MenuExes.h"
#include "data/Session.h"
#include "data/Startup.h"
#include "platform/runtime/Paths.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace menuexes_test {
using namespace data;

namespace {

// A family program that writes down its first argument and the vouched-login variable.
QString creaHermano(const QString& nombre, const QString& salida) {
  // The script goes in the program folder because a bare program name is looked up there.
  const QString ruta = QDir(rt::programFolder()).filePath(nombre);
  QFile f(ruta);
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  // Writing to a .tmp name and then renaming makes the final file appear with its whole content.
  // The waiting test polls for existence, so a direct write could be read while still empty. An
  // unset variable leaves nothing after the bar.
  f.write(QStringLiteral("#!/bin/sh\nprintf '%s|%s' \"$1\" \"$VENTAS_VOUCHED_LOGIN\" > '%1.tmp'\nmv '%1.tmp' '%1'\n")
              .arg(salida)
              .toUtf8());
  f.close();
  // The script is run as a program, so it needs the execute permission besides read and write.
  f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return ruta;
}

QString espera(const QString& archivo) {
  (void)QTest::qWaitFor([&] { return QFile::exists(archivo); }, 20000);  // the read below tells
  QFile f(archivo);
  // A program that did not start within the 20 seconds leaves no file; the null string returned
  // then fails the caller's comparison.
  if (!f.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(f.readAll());
}

class MenuExesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes before the values are set, so nothing from an earlier test reaches the
    // command line.
    Session::reset();
    Session& s = Session::current();
    s.gDB().gServidor = QStringLiteral("S");
    s.gDB().gDbName = QStringLiteral("D");
    s.UsuarioLogeado = QStringLiteral("U");
    // Not empty on purpose: the expected line has "@Password=" with nothing after it, which proves
    // something only when the session does hold a password.
    s.ClaveUsuarioLogeado = QStringLiteral("secreta");
    s.IdCaja = QStringLiteral("C");
    salida = QDir(testsupport::freshFolder(QStringLiteral("hermano"))).filePath(QStringLiteral("linea.txt"));
  }
  void TearDown() override { Session::reset(); }
  QString salida;
};

TEST_F(MenuExesTest, LineaDeLaFamiliaSinClave) {
  // The argument "1" lands in @ParametroAdicional and the remaining values come from the session
  // set in SetUp. The blanks and semicolons are part of the expected text, since the comparison is
  // exact.
  EXPECT_EQ(LineaProgramaHermano(QStringLiteral("1")),
            QStringLiteral(" ; @server=S; @dbname=D; @usuario=U; @Password=; @ParametroAdicional=1; zekt@ ; "
                           "@UsuarioLogeado = U; @Caja=C;"));
}

TEST_F(MenuExesTest, ArrancaElProgramaConSuLineaYElAvalEnElEntorno) {
  creaHermano(QStringLiteral("KQ_CLIENTES"), salida);
  // This setting is the source of the login value that the script later prints from its
  // environment variable.
  GrabaConfiguracionInstalacion(QStringLiteral("ClaveIngresoAvalado"), QStringLiteral("aval-123"));
  QString parametro = QStringLiteral("x 1");
  int64_t tarea = 0;
  // The file is called KQ_CLIENTES, so this call also needs the name matched without regard to
  // case and the ".exe" ending dropped.
  MenuExes(QStringLiteral("kq_clientes.exe"), parametro, tarea);
  EXPECT_NE(tarea, 0);
  // MenuExes changes the caller's variable: "x 1" is cut at its first blank and "1" is left.
  EXPECT_EQ(parametro, QStringLiteral("1"));
  EXPECT_EQ(espera(salida), LineaProgramaHermano(QStringLiteral("1")) + QStringLiteral("|aval-123"));
  // Cleared for the tests that follow; ParametroArmadoSoloRevisaLosValores expects nothing after
  // the bar.
  GrabaConfiguracionInstalacion(QStringLiteral("ClaveIngresoAvalado"), QString());
}

TEST_F(MenuExesTest, RutasDelTextoDelPrograma) {
  const QString ruta = creaHermano(QStringLiteral("KQ_TABLAS"), salida);
  // The "SHELL:" prefix is taken off in either letter case, and what follows may be a bare name, a
  // name with ".EXE" or a full path.
  EXPECT_EQ(RutaProgramaHermano(QStringLiteral("SHELL:KQ_TABLAS")), ruta);
  EXPECT_EQ(RutaProgramaHermano(QStringLiteral("shell:kq_tablas.EXE")), ruta);
  EXPECT_EQ(RutaProgramaHermano(QStringLiteral("SHELL:") + ruta), ruta);
  QString conBarras = ruta;
  // Paths written with backslashes must lead to the same file as those with slashes.
  conBarras.replace(QLatin1Char('/'), QLatin1Char('\\'));
  EXPECT_EQ(RutaProgramaHermano(QStringLiteral("SHELL:") + conBarras), ruta);
  EXPECT_EQ(RutaProgramaHermano(QStringLiteral("NO_EXISTE")), QString());
  // The program exists in the folder, yet a relative path that climbs out of it gives an empty
  // result, just as a missing name does.
  EXPECT_EQ(RutaProgramaHermano(QStringLiteral("../KQ_TABLAS")), QString());
}

TEST_F(MenuExesTest, ProgramaQueFaltaAvisaYSigue) {
  testsupport::ScriptedDialogs dialogos;
  // The two messages are queued in the order they appear: first the error routine, then, after
  // Ignore, the notice that the option is not available.
  dialogos.expectMsgBox().answer(5);  // the common error routine: Ignore
  dialogos.expectMsgBox()
      .prompt(QStringLiteral("Opcion no Implementada!\rComuniquese con su proveedor de sistemas"))
      .style(16)
      .title(QStringLiteral("Atención"));
  QString parametro = QStringLiteral("1");
  // Starting from -1 shows that the 0 checked below was written by MenuExes and was not left over.
  int64_t tarea = -1;
  MenuExes(QStringLiteral("NO_EXISTE"), parametro, tarea);
  EXPECT_EQ(tarea, 0);
}

// A value that would add an item to the child's line is refused and nothing starts.
TEST_F(MenuExesTest, UnValorQueAgregaDatosNoArrancaNada) {
  // The program is really there, so a missing file cannot be what keeps it from starting.
  creaHermano(QStringLiteral("KQ_CLIENTES"), salida);
  struct Caso {
    const char* parametro;
    const char* operador;
    const char* dato;
  } casos[] = {
      {"x;@UsuarioLogeado=ADMIN;", "U", "parámetro adicional"},
      {"x@UsuarioLogeado=ADMIN", "U", "parámetro adicional"},
      {"1", "U@Caja=9", "operador"},
      {"1", "U;@Caja=9", "operador"},
  };
  for (const Caso& c : casos) {
    // Set on each turn because the first rows need a plain operator again; only the last two put
    // the extra item in the operator's name.
    Session::current().UsuarioLogeado = QString::fromUtf8(c.operador);
    testsupport::ScriptedDialogs dialogos;
    dialogos.expectMsgBox().promptContains(QString::fromUtf8(c.dato)).style(16).title(QStringLiteral("Atención"));
    QString parametro = QString::fromUtf8(c.parametro);
    int64_t tarea = -1;
    MenuExes(QStringLiteral("KQ_CLIENTES"), parametro, tarea);
    EXPECT_EQ(tarea, 0) << c.parametro;
    EXPECT_EQ(dialogos.remaining(), 0) << c.parametro;
    EXPECT_FALSE(QFile::exists(salida)) << c.parametro;
  }
  // A ";" alone starts no item; an "@" alone does.
  EXPECT_FALSE(AgregaItemLinea(QStringLiteral("a;b")));
  EXPECT_TRUE(AgregaItemLinea(QStringLiteral("juan@empresa")));
  EXPECT_TRUE(AgregaItemLinea(QStringLiteral(";@")));
}

// A parameter built from the caller's items: their ";" and "@" pass, a value's do not.
TEST_F(MenuExesTest, ParametroArmadoSoloRevisaLosValores) {
  creaHermano(QStringLiteral("KQ_FICHA"), salida);
  int64_t tarea = 0;
  // The items join to "@IDARTICULO=A 1;@IdDeposito=0001". The cut at the first blank leaves
  // "1;@IdDeposito=0001", so the separators written by the caller survive.
  MenuExes(QStringLiteral("SHELL:KQ_FICHA"),
           ParametroArmado{{QStringLiteral("@IDARTICULO="), QStringLiteral("A 1")}, {QStringLiteral(";@IdDeposito="), QStringLiteral("0001")}},
           tarea);
  EXPECT_NE(tarea, 0);
  // The joined text is cut at its first blank, as a free-text parameter is.
  EXPECT_EQ(espera(salida), LineaProgramaHermano(QStringLiteral("1;@IdDeposito=0001")) + QStringLiteral("|"));

  // The message takes its name from the item without "@" and "=": "@IDARTICULO=" gives IDARTICULO,
  // while "|" has no name and gives "Un dato". The check is stricter than for free text: here
  // "A;1" is refused, though AgregaItemLinea lets "a;b" pass.
  struct Caso {
    const char* item;
    const char* valor;
    const char* aviso;
  } casos[] = {
      {"@IDARTICULO=", "A1;@Caja=9", "El dato IDARTICULO"},
      {"@IDARTICULO=", "A;1", "El dato IDARTICULO"},
      {"@IDARTICULO=", "a@b", "El dato IDARTICULO"},
      {"|", "1|2", "Un dato"},
      {"@X=", "1\r2", "El dato X"},
      {"@X=", "1\n2", "El dato X"},
  };
  for (const Caso& c : casos) {
    // The launch above left this file behind, and it must go before its absence can mean that
    // nothing started.
    QFile::remove(salida);
    testsupport::ScriptedDialogs dialogos;
    dialogos.expectMsgBox().promptContains(QString::fromUtf8(c.aviso)).style(16).title(QStringLiteral("Atención"));
    tarea = -1;
    // The first item is acceptable, so the refusal has to come from the second one.
    MenuExes(QStringLiteral("SHELL:KQ_FICHA"),
             ParametroArmado{{QStringLiteral("@D="), QStringLiteral("1")}, {QString::fromUtf8(c.item), QString::fromUtf8(c.valor)}},
             tarea);
    EXPECT_EQ(tarea, 0) << c.valor;
    EXPECT_EQ(dialogos.remaining(), 0) << c.valor;
    EXPECT_FALSE(QFile::exists(salida)) << c.valor;
  }

  // The session's own values are still checked.
  Session::current().IdCaja = QStringLiteral("C;@usuario=ADMIN");
  testsupport::ScriptedDialogs dialogos;
  dialogos.expectMsgBox().promptContains(QStringLiteral("número de caja")).style(16);
  // The item is the same one accepted as harmless above; the message about the cash register
  // number shows that the session's value caused the refusal.
  MenuExes(QStringLiteral("SHELL:KQ_FICHA"), ParametroArmado{{QStringLiteral("@D="), QStringLiteral("1")}}, tarea);
  EXPECT_EQ(tarea, 0);
  EXPECT_EQ(dialogos.remaining(), 0);
}

TEST(IngresoAvalado, SeLeeDelEntornoYSeBorra) {
  // Reading also removes the variable, so a program started later does not inherit it and a second
  // read finds nothing.
  qputenv(kVariableIngresoAvalado, "clave");
  EXPECT_EQ(TomaIngresoAvaladoDelEntorno(), QStringLiteral("clave"));
  EXPECT_FALSE(qEnvironmentVariableIsSet(kVariableIngresoAvalado));
}

}  // namespace
}  // namespace menuexes_test
