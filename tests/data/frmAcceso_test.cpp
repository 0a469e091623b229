/*
 * Exercises the login form frmAcceso, first as a bare widget and then as the modal dialog that
 * DB_Dll::OpenServerADODB shows. The fixture puts a scripted engine behind the connection of its
 * DB_Dll and gives it a starting server and database. Each dialog test queues its expected dialogs
 * first and calls OpenServerADODB afterwards, because that call shows the form and so runs the
 * queued lambda against it. Checks inside the lambda see the live form; checks after the call see
 * what DB_Dll kept, such as the open flag, the user and the connection string.
 */
#include "DbDllTestEngine.h"
#include "data/frmAcceso.h"
#include "support/ScriptedDialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace frmacceso_test {
using namespace data;

namespace {

TEST(frmAcceso, Controles) {
  frmAcceso f;
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Control de Acceso"));
  EXPECT_EQ(f.objectName(), QStringLiteral("frmAcceso"));
  for (const char* nombre : {"TxtUserId", "TxtUserPassword", "TxtDbName", "TxtServidor"})
    EXPECT_NE(f.findChild<QLineEdit*>(QLatin1String(nombre)), nullptr) << nombre;
  EXPECT_EQ(f.TxtUserPassword->echoMode(), QLineEdit::Password);
  QTest::keyClicks(f.TxtUserPassword, QStringLiteral("cl4ve"));
  EXPECT_EQ(f.TxtUserPassword->displayText(), QStringLiteral("*****")) << "one asterisk per character";
  EXPECT_EQ(f.TxtUserPassword->text(), QStringLiteral("cl4ve"));
  // The order of the entries counts as much as their texts: later tests choose an engine by index
  // or by one press of the Down key.
  ASSERT_EQ(f.CboPlataformaDB->count(), 3);
  EXPECT_EQ(f.CboPlataformaDB->itemText(0), QStringLiteral("SQL Server"));
  EXPECT_EQ(f.CboPlataformaDB->itemText(1), QStringLiteral("ORACLE"));
  EXPECT_EQ(f.CboPlataformaDB->itemText(2), QStringLiteral("SQLite"));
  EXPECT_FALSE(f.CboPlataformaDB->isEditable());
  EXPECT_EQ(f.LblUsuario->text(), QStringLiteral("&Usuario"));
  EXPECT_EQ(f.LblContrasena->text(), QStringLiteral("&Contraseña"));
  EXPECT_EQ(f.LblBaseDatos->text(), QStringLiteral("&Base de Datos"));
  EXPECT_EQ(f.LblServidor->text(), QStringLiteral("&Servidor"));
  EXPECT_EQ(f.LblPlataforma->text(), QStringLiteral("Motor de Base"));
  // The ampersand in a label only works as a shortcut when the label has a buddy, so Alt+U reaches
  // the user box through this link.
  EXPECT_EQ(f.LblUsuario->buddy(), f.TxtUserId);
  EXPECT_EQ(f.CmdAceptar->text(), QStringLiteral("Aceptar"));
  EXPECT_TRUE(f.CmdAceptar->isDefault());
  EXPECT_EQ(f.CmdCancelar->text(), QStringLiteral("Cancelar"));
  EXPECT_FALSE(f.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
}

// The cursor starts where there is something to type: the operator, or his password when the
// operator is already in its box.
TEST(frmAcceso, ElCursorEnLaContrasenaCuandoElOperadorEstaEscrito) {
  for (const char* operador : {"", "ADMIN"}) {
    SCOPED_TRACE(operador);
    frmAcceso f;
    // The name is written after construction and before show(), so a cursor position decided in
    // the constructor would come too early to see it.
    f.TxtUserId->setText(QString::fromUtf8(operador));
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // An empty name makes *operador the terminating zero, which selects the user box; "ADMIN"
    // gives 'A' and selects the password box. focusWidget() is the form's own record, so the
    // window need not be the active one.
    EXPECT_EQ(f.focusWidget(), *operador ? f.TxtUserPassword : f.TxtUserId);
    f.hide();
  }
}

// Holds a DB_Dll wired to a scripted engine. Through s a test can see how many times the engine
// was really opened, apart from what the flags of d say.
class DialogoAcceso : public ::testing::Test {
 protected:
  void SetUp() override {
    s = dbtest::instala(d.gCnn());
    d.gServidor = QStringLiteral("SERV01");
    d.gDbName = QStringLiteral("VENTAS");
  }
  DB_Dll d;
  std::shared_ptr<dbtest::EngineScript> s;
  testsupport::ScriptedDialogs dialogs;
};

TEST_F(DialogoAcceso, ValoresTecleadosYMotorOracle) {
  dialogs.expectModal().form(QStringLiteral("frmAcceso")).drive([](QDialog& dlg) {
    auto& f = static_cast<frmAcceso&>(dlg);
    f.TxtUserId->clear();
    QTest::keyClicks(f.TxtUserId, QStringLiteral("ana"));
    QTest::keyClicks(f.TxtUserPassword, QStringLiteral("s3cr;to"));
    // With the text selected, the first key replaces it. Without this the keys would be added to
    // what the box holds, giving for the server something like "SERV01ora01".
    f.TxtDbName->selectAll();
    QTest::keyClicks(f.TxtDbName, QStringLiteral("XE"));
    f.TxtServidor->selectAll();
    QTest::keyClicks(f.TxtServidor, QStringLiteral("ora01"));
    QTest::keyClick(f.CboPlataformaDB, Qt::Key_Down);  // "ORACLE"
    EXPECT_EQ(f.CboPlataformaDB->currentText(), QStringLiteral("ORACLE"));
    QTest::keyClick(f.TxtServidor, Qt::Key_Return);  // the default button
  });
  d.OpenServerADODB(true, 3, QString(), false, false);
  EXPECT_TRUE(d.gOpenFlag);
  EXPECT_EQ(d.gUsuario, QStringLiteral("ana"));
  EXPECT_EQ(d.gUserPassWord, QStringLiteral("s3cr;to"));
  EXPECT_EQ(d.gDbName, QStringLiteral("XE"));
  // The typed "ora01" is kept with a # in front when the engine is Oracle.
  EXPECT_EQ(d.gServidor, QStringLiteral("#ora01"));
  EXPECT_EQ(d.gProveedor, QStringLiteral("OraOLEDB.Oracle.1"));
  // Data Source takes the database box, not the server. The password is quoted here because its
  // semicolon would otherwise end the value at "s3cr"; gUserPassWord keeps it unquoted.
  EXPECT_EQ(d.gConnString,
            QStringLiteral("Provider=OraOLEDB.Oracle.1;Data Source=XE;User Id=ana;Password=\"s3cr;to\";"));
  EXPECT_TRUE(DB_Dll::EsOracle(d.gCnn()));
}

TEST_F(DialogoAcceso, CancelarDejaLaBanderaEnFalso) {
  struct Caso {
    const char* como;
    std::function<void(frmAcceso&)> cierra;
  };
  const Caso casos[] = {
      {"boton", [](frmAcceso& f) { QTest::mouseClick(f.CmdCancelar, Qt::LeftButton); }},
      {"escape", [](frmAcceso& f) { QTest::keyClick(f.TxtUserId, Qt::Key_Escape); }},
      {"ventana", [](frmAcceso& f) { f.close(); }},
  };
  for (const Caso& c : casos) {
    // Raised again on each pass, so the false expected below has to come from this call and not
    // from the pass before.
    d.gOpenFlag = true;
    dialogs.expectModal().form(QStringLiteral("frmAcceso")).drive([&](QDialog& dlg) {
      auto& f = static_cast<frmAcceso&>(dlg);
      // Something is typed before cancelling; otherwise the later check that gUsuario stays empty
      // would prove nothing.
      QTest::keyClicks(f.TxtUserId, QStringLiteral("x"));
      c.cierra(f);
      EXPECT_FALSE(f.Aceptar);
      EXPECT_FALSE(f.isVisible());
    });
    d.OpenServerADODB(true, 3, QString(), true, true);
    EXPECT_FALSE(d.gOpenFlag) << c.como;
    EXPECT_EQ(d.gCnn().State(), db::adStateClosed) << c.como;
    // The counter belongs to the fixture and is not reset between passes, so 0 covers the ways of
    // closing tried so far.
    EXPECT_EQ(s->opens, 0) << c.como;
    EXPECT_EQ(d.gUsuario, QString()) << "nothing taken from a cancelled dialog";
  }
}

TEST_F(DialogoAcceso, SqliteTomaLaRutaYElServidorSQLITE) {
  dialogs.expectModal().form(QStringLiteral("frmAcceso")).drive([&](QDialog& dlg) {
    auto& f = static_cast<frmAcceso&>(dlg);
    EXPECT_FALSE(f.CmdBuscarDb->isEnabled());
    f.CboPlataformaDB->setCurrentIndex(frmAcceso::kSqlite);
    EXPECT_EQ(f.TxtServidor->text(), QStringLiteral("SQLITE"));
    EXPECT_TRUE(f.TxtServidor->isReadOnly());
    ASSERT_TRUE(f.CmdBuscarDb->isEnabled());
    // Back to the server engine and again: the typed server comes back.
    f.CboPlataformaDB->setCurrentIndex(frmAcceso::kSqlServer);
    EXPECT_EQ(f.TxtServidor->text(), QStringLiteral("SERV01"));
    EXPECT_FALSE(f.TxtServidor->isReadOnly());
    f.CboPlataformaDB->setCurrentIndex(frmAcceso::kSqlite);
    QTest::mouseClick(f.CmdBuscarDb, Qt::LeftButton);
    EXPECT_EQ(f.TxtDbName->text(), QStringLiteral("/datos/ventas.db"));
    QTest::mouseClick(f.CmdAceptar, Qt::LeftButton);
  });
  // Queued after the form but shown while the form is still being driven: the click on CmdBuscarDb
  // opens it, and its answer lands in TxtDbName.
  dialogs.expectOpenFile().title(QStringLiteral("Buscar Base de Datos")).answer("/datos/ventas.db");
  // The file is not there: making it is offered, and refused the connection goes on as typed.
  dialogs.expectMsgBox().promptContains("No existe la base de datos /datos/ventas.db").style(ui::vbYesNo | ui::vbQuestion).answer(ui::vbNo);
  d.OpenServerADODB(true, 3, QString(), false, false);
  EXPECT_TRUE(d.gOpenFlag);
  EXPECT_EQ(d.gServidor, QStringLiteral("SQLITE"));
  EXPECT_EQ(d.gDbName, QStringLiteral("/datos/ventas.db"));
  EXPECT_EQ(d.gConnString, QStringLiteral("PROVIDER=SQLITE;Server=SQLITE;Database =/datos/ventas.db;"));
  EXPECT_TRUE(db::selectsSqlite(d.gConnString));
}

}  // namespace
}  // namespace frmacceso_test
