// Connections of the data-access object opened again on another database, and connection texts
// that carry awkward passwords.
#include "data/InicioFixture.h"
#include "data/frmAcceso.h"
#include "platform/db/ConnectionText.h"
#include "platform/db/sqlite/SqliteEngine.h"
#include "support/ScriptedDialogs.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace conexionreabierta_test {
namespace {

using iniciotest::Escenario;
using iniciotest::Operador;

// Each password holds quotes and semicolons that, pasted raw into the connection text, would add a
// Data Source or a second Server item and lead to a local file. The text built by
// ArmaCadenaConexion must still name SRV01.
TEST(CadenaDeConexionServidor, UnaClaveConComillasNoAbreUnArchivoLocal) {
  DB_Dll d;
  d.gServidor = QStringLiteral("SRV01");
  d.gDbName = QStringLiteral("VENTAS");
  d.gUsuario = QStringLiteral("sa");
  for (const QString& clave : {QStringLiteral("x\";Data Source=/tmp/local.db;"),
                               QStringLiteral("\";Server=SQLITE;Database=/tmp/local.db;"),
                               QStringLiteral("'x';Data Source=/tmp/local.db")}) {
    SCOPED_TRACE(clave.toStdString());
    d.gUserPassWord = clave;
    const QString texto = d.ArmaCadenaConexion();
    // Pwd has to read back character for character, so quoting and parsing must mirror each other.
    // The second password carries its own Server=SQLITE, which must stay inside the value.
    EXPECT_EQ(db::connectionItem(texto, QStringLiteral("Pwd")), clave);
    EXPECT_EQ(db::connectionItem(texto, QStringLiteral("Server")), QStringLiteral("SRV01"));
    EXPECT_FALSE(db::selectsSqlite(texto));
    std::unique_ptr<db::Engine> motor = db::createEngine(texto);
    EXPECT_EQ(dynamic_cast<db::sqlite::SqliteEngine*>(motor.get()), nullptr);
  }
}

QString filaTimeOut(int segundos) {
  return QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES ('BaseDeDatos', "
                        "'TimeOut', '%1', 0)\n").arg(segundos);
}

QString empresa(const QString& nombre) {
  return QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES ('DATOS', "
                        "'EMPRESA', '%1', 0)\n").arg(nombre);
}

// gDBGrupo visits each group company in turn on one object.
TEST(ConexionReabierta, ElGrupoReabiertoAbreLaOtraEmpresa) {
  // The two files differ only in the EMPRESA row, so the value Cfg returns tells which one was
  // read.
  testsupport::TestDatabase primera(empresa(QStringLiteral("PRIMERA")));
  testsupport::TestDatabase segunda(empresa(QStringLiteral("SEGUNDA")));
  Session::reset();
  testsupport::ScriptedDialogs dialogos;  // none expected
  DB_Dll& grupo = gDBGrupo();
  // The object is pointed at the next file with no close in between, and the third pass goes back
  // to primera. A value kept from the first pass would show up in the second as PRIMERA where
  // SEGUNDA is expected.
  for (const testsupport::TestDatabase* base : {&primera, &segunda, &primera}) {
    grupo.gServidor = QStringLiteral("SQLITE");
    grupo.gDbName = base->path();
    grupo.OpenServerADODB(false, db::adUseClient, QString(), true, true);
    ASSERT_TRUE(grupo.gOpenFlag) << base->path().toStdString();
    EXPECT_EQ(grupo.gCnn().DefaultDatabase(), base->path());
    EXPECT_EQ(grupo.Cfg(QStringLiteral("EMPRESA")),
              base == &primera ? QStringLiteral("PRIMERA") : QStringLiteral("SEGUNDA"));
  }
  Session::reset();  // before the files go
}

// The login dialog names another database: the statistics database and its "TimeOut" follow.
TEST(ConexionReabierta, OtraBaseEnElDialogoLeeSuTimeOut) {
  // The same operator exists in both databases, so the login can succeed in either; only TimeOut,
  // 30 against 45, tells them apart.
  const QString operador = iniciotest::fila(Operador{QStringLiteral("JUAN"), QStringLiteral("clave1")});
  Escenario e(operador + filaTimeOut(30));
  testsupport::TestDatabase otra(operador + filaTimeOut(45));
  testsupport::ScriptedDialogs dialogos;
  // The command line below brings the password mala while the stored one is clave1, so the failure
  // is reported first and the login dialog follows.
  dialogos.expectMsgBox().promptContains(QStringLiteral("El usuario o clave en la base de datos es incorrecto!"));
  dialogos.expectModal().form(QStringLiteral("frmAcceso")).drive([&](QDialog& d) {
    auto& f = static_cast<frmAcceso&>(d);
    f.TxtUserId->setText(QStringLiteral("JUAN"));
    f.TxtUserPassword->setText(QStringLiteral("clave1"));
    f.TxtDbName->setText(otra.path());
    f.CmdAceptar->click();
  });
  const ResultadoInicio r = IniciaAplicacion(3, e.linea(QStringLiteral("@Usuario=JUAN;@Password=mala;")));
  ASSERT_TRUE(r.iniciado());
  EXPECT_EQ(gDB().gDbName, otra.path());
  EXPECT_EQ(gDB().gCnn().DefaultDatabase(), otra.path());
  EXPECT_TRUE(gDBEstadisticas().gOpenFlag);
  EXPECT_EQ(gDBEstadisticas().gCnn().DefaultDatabase(), otra.path());
  // 45 is the row in otra; 30 would mean that the value of the first database outlived the change.
  // The open connection has to carry the new value too.
  EXPECT_EQ(Session::current().SegundosTimeOut, 45);
  EXPECT_EQ(gDB().gCnn().CommandTimeout(), 45);
  Session::reset();  // before the other file goes
}

}  // namespace
}  // namespace conexionreabierta_test
