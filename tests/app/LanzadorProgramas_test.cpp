// The consultation windows' "new record" button, as the program wires it: the family program
// starts through MenuExes with the session's line.
#include "LanzadorProgramas.h"
#include "data/DB_Dll.h"
#include "data/MenuExes.h"
#include "data/Session.h"
#include "lookup/Lib_FrmCons3.h"
#include "platform/runtime/Paths.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace lanzadorprogramas_test {
using namespace data;

namespace {

// Checks the launcher that the program installs for the consultation windows, with a small shell
// script standing in for a family program. The session and the installed launcher are both global
// to the process, so the fixture resets the first and saves and restores the second around each
// test. The launched script writes down its first argument, and the test compares that with the
// line built from the same session.
class Lanzador : public ::testing::Test {
 protected:
  void SetUp() override {
    Session::reset();
    Session& s = Session::current();
    s.gDB().gServidor = QStringLiteral("S");
    s.gDB().gDbName = QStringLiteral("D");
    s.UsuarioLogeado = QStringLiteral("U");
    s.IdCaja = QStringLiteral("C");
    // Setting a launcher returns the one it replaces, which is kept here so that TearDown can put
    // it back.
    anterior = lookup::setLanzadorProgramas(nullptr);
  }
  void TearDown() override {
    lookup::setLanzadorProgramas(anterior);
    Session::reset();
  }
  lookup::LanzadorProgramas* anterior = nullptr;
};

TEST_F(Lanzador, QuedaInstaladoParaLasVentanasDeConsulta) {
  lookup::LanzadorProgramas& l = InstalaLanzadorProgramas();
  // Swapping in null hands back whatever was installed, which proves it was this object;
  // installing again must give the same one.
  EXPECT_EQ(lookup::setLanzadorProgramas(nullptr), &l);
  EXPECT_EQ(&InstalaLanzadorProgramas(), &l);
}

TEST_F(Lanzador, ArrancaElProgramaDeLaFamiliaConLaLineaDeLaSesion) {
  const QString salida = QDir(testsupport::freshFolder(QStringLiteral("lanzado"))).filePath(QStringLiteral("linea.txt"));
  const QString programa = QDir(rt::programFolder()).filePath(QStringLiteral("KQ_LANZADO"));
  {
    QFile f(programa);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The script writes to a .tmp name and then renames it, so the awaited file appears with its
    // text complete. Writing straight to it could let the wait below end on an empty file.
    f.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1.tmp'\nmv '%1.tmp' '%1'\n").arg(salida).toUtf8());
    // Closed before it is run, since Linux refuses to execute a file that is still open for
    // writing.
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  QString parametro = QStringLiteral("alta 7");
  // The name is given in lower case with .exe while the file is KQ_LANZADO, so the launcher has to
  // bridge the difference.
  InstalaLanzadorProgramas().MenuExes(QStringLiteral("kq_lanzado.exe"), parametro);
  EXPECT_EQ(parametro, QStringLiteral("7"));  // what follows the blank, as MenuExes leaves it
  EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(salida); }, 20000));
  QFile r(salida);
  ASSERT_TRUE(r.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(r.readAll()), LineaProgramaHermano(QStringLiteral("7")));
  QFile::remove(programa);
}

TEST_F(Lanzador, ProgramaQueFaltaDaElAvisoDeMenuExes) {
  testsupport::ScriptedDialogs dialogos;
  // The two boxes are expected in this order: the error routine's first, then the notice to the
  // user.
  dialogos.expectMsgBox().answer(5);  // the common error routine: Ignore
  dialogos.expectMsgBox()
      .prompt(QStringLiteral("Opcion no Implementada!\rComuniquese con su proveedor de sistemas"))
      .title(QStringLiteral("Atención"));
  QString parametro = QStringLiteral("1");
  InstalaLanzadorProgramas().MenuExes(QStringLiteral("NO_EXISTE"), parametro);
}

}  // namespace
}  // namespace lanzadorprogramas_test
