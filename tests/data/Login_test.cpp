#include "InicioFixture.h"
#include "data/Frm_LoginV.h"
#include "data/Login.h"
#include "support/ScriptedDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace login_test {
using namespace data;

using iniciotest::Escenario;
using iniciotest::Operador;

namespace {

// Returns one script of INSERT statements, with rows chosen to differ in the points the tests
// check. SINCLAVE has a Null password, while VACIA and LEGADO store an empty text and an unhashed
// one through `guardado`, which takes precedence over `clave`. Adding a row can change the list
// expected from the dialog and the row that index 0 selects.
QString operadores() {
  QString f;
  for (const Operador& o : {
           // The values follow the order of the struct's fields; those left out keep their
           // defaults, among them the program code KQ000PR.
           Operador{QStringLiteral("JUAN"), QStringLiteral("clave1"), QStringLiteral("KQ000PR"), 0, QStringLiteral("2"), 0,
                    QStringLiteral("   3")},
           Operador{QStringLiteral("ANA"), QStringLiteral("clave2"), QStringLiteral("ORSA")},
           Operador{QStringLiteral("PEDRO"), QStringLiteral("clave3"), QStringLiteral("C_COMPRAS")},
           Operador{QStringLiteral("O'NEIL"), QStringLiteral("x'y")},
           Operador{QStringLiteral("SINCLAVE"), QString()},
           Operador{QStringLiteral("VACIA"), QString(), QStringLiteral("KQ000PR"), 0, QString(), 0, QString(), QStringLiteral("")},
           Operador{QStringLiteral("LEGADO"), QString(), QStringLiteral("KQ000PR"), 0, QString(), 0, QString(),
                    QStringLiteral("viejo")},
           Operador{QStringLiteral("JEFA"), QStringLiteral("jefa"), QStringLiteral("KQ000PR"), 0, QStringLiteral("10"), 1,
                    QStringLiteral("   7")},
           Operador{QStringLiteral("CAJEROS"), QStringLiteral("grupo"), QStringLiteral("KQ000PR"), 1},
       })
    f += iniciotest::fila(o);
  return f;
}

// GoogleTest builds a new fixture for each test, so a dropped table or a changed session does not
// reach the next one.
class Ingreso : public ::testing::Test {
 protected:
  // The rows are written while `e` is being built, before gDB() opens on the same database.
  Ingreso() : e(operadores()) { e.abre(); }
  Escenario e;
};

TEST_F(Ingreso, ValidaUsuarioClave) {
  struct Caso {
    const char* nombre;
    const char* clave;
    bool admite;
  } casos[] = {
      {" juan ", "clave1", true},       // the name is trimmed and compared without regard to case
      {"JUAN", "CLAVE1", false},        // the password is compared exactly
      {"JUAN", "clave1 ", false},
      {"ANA", "clave2", true},          // the family's code counts
      {"PEDRO", "clave3", false},       // another program's operator does not
      {"O'NEIL", "x'y", true},          // apostrophes in name and password
      {"SINCLAVE", "", false},          // no stored password never admits an empty entry
      {"VACIA", "", false},
      {"LEGADO", "viejo", false},       // a password kept in another form admits nobody
      {"NADIE", "x", false},
      {"CAJEROS", "grupo", false},      // a group of operators does not log in
      {"JUAN' OR '1'='1", "clave1", false},
  };
  for (const Caso& c : casos) {
    // A previous operator is set so that a refusal can be seen to leave him in place. After an
    // admitted " juan " the session holds the name as typed, blanks and lower case included, not
    // the stored JUAN.
    Session::current().UsuarioLogeado = QStringLiteral("ANTES");
    QString nombre = QString::fromUtf8(c.nombre);
    EXPECT_EQ(ValidaUsuarioClave(nombre, QString::fromUtf8(c.clave)), c.admite) << c.nombre;
    // Only a successful check makes the name the session's operator.
    EXPECT_EQ(Session::current().UsuarioLogeado, c.admite ? QString::fromUtf8(c.nombre) : QStringLiteral("ANTES")) << c.nombre;
  }
}

// An unreadable table must not look like a wrong name: the password check throws, whereas
// EsAdministrador answers false. The two boxes expected cover both calls.
TEST_F(Ingreso, UnaFallaDeLecturaNoPasaPorOperadorInexistente) {
  e.db.execute(QStringLiteral("DROP TABLE TA_USUARIOS"));
  testsupport::ScriptedDialogs dialogos;
  dialogos.expectMsgBox().promptContains(QStringLiteral("TA_USUARIOS")).times(2);
  QString nombre = QStringLiteral("JUAN");
  EXPECT_THROW(ValidaUsuarioClave(nombre, QStringLiteral("clave1")), rt::RuntimeError);
  EXPECT_FALSE(EsAdministrador(QStringLiteral("JEFA")));
}

TEST_F(Ingreso, RecargaLosDatosDelOperadorQueIngreso) {
  Session& s = Session::current();
  struct Caso {
    const char* operador;
    bool admin;
    const char* unidad;
  } casos[] = {{"JEFA", true, "   7"}, {"JUAN", false, "   3"}, {"NADIE", false, "   1"}};
  for (const Caso& c : casos) {
    s.UsuarioLogeado = QString::fromUtf8(c.operador);
    // Starts from the opposite of the expected right, so a call that changed nothing would fail.
    // NADIE has no row and ends without rights and with unit "   1".
    gDB().gEsAdmin = !c.admin;
    RecargaDatosOperador();
    EXPECT_EQ(gDB().gEsAdmin, c.admin) << c.operador;
    EXPECT_EQ(s.UnegocioSesion, QString::fromUtf8(c.unidad)) << c.operador;
  }
}

TEST_F(Ingreso, DialogoListaSoloLosOperadoresDelPrograma) {
  Frm_LoginV f;
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Introduzca contraseña"));
  EXPECT_FALSE(f.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(f.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(f.LblUsuarios->text(), QStringLiteral("Usuarios del Sistema"));
  EXPECT_EQ(f.txtContrasenia->echoMode(), QLineEdit::Password);
  EXPECT_EQ(f.CmdAceptar->text(), QStringLiteral("&Aceptar"));
  QStringList lista;
  // The list is narrower than the password check: ANA is admitted by ValidaUsuarioClave but not
  // offered here. It is also wider, since SINCLAVE, VACIA and LEGADO appear although their
  // passwords admit nobody.
  for (int i = 0; i < f.LstUsuarios->count(); ++i) lista << f.LstUsuarios->item(i)->text();
  // No groups, no rows of the family's code or of other programs; by name.
  EXPECT_EQ(lista, (QStringList{QStringLiteral("JEFA"), QStringLiteral("JUAN"), QStringLiteral("LEGADO"),
                                QStringLiteral("O'NEIL"), QStringLiteral("SINCLAVE"), QStringLiteral("VACIA")}));
  EXPECT_EQ(f.LstUsuarios->currentRow(), 0);
}

TEST_F(Ingreso, CambioDeOperador) {
  Session& s = Session::current();
  s.UsuarioLogeado = QStringLiteral("JUAN");
  s.IdCaja = QStringLiteral("2");
  s.ClaveUsuarioLogeado.clear();
  Frm_LoginV f;
  // The list is sorted by name, which puts JEFA first.
  f.LstUsuarios->setCurrentRow(0);  // JEFA
  QTest::keyClicks(f.txtContrasenia, QStringLiteral("jefa"));
  // Return in the password field does the work of the accept button.
  QTest::keyClick(f.txtContrasenia, Qt::Key_Return);
  EXPECT_TRUE(f.OK);
  EXPECT_FALSE(f.Cancelar);
  EXPECT_EQ(f.Usuario, QStringLiteral("JEFA"));
  EXPECT_EQ(f.result(), QDialog::Accepted);
  EXPECT_EQ(s.UsuarioLogeado, QStringLiteral("JEFA"));
  EXPECT_EQ(s.IdCaja, QStringLiteral("  10"));  // the operator's box fitted to four
  EXPECT_TRUE(gDB().gEsAdmin);                 // and his rights, not the previous operator's
  EXPECT_EQ(s.UnegocioSesion, QStringLiteral("   7"));
  EXPECT_TRUE(s.ClaveUsuarioLogeado.isEmpty());
  EXPECT_TRUE(f.txtContrasenia->text().isEmpty());
  // The authenticated operator is remembered apart from the session and compared without regard to
  // case; Escenario's destructor forgets him.
  EXPECT_TRUE(EsOperadorAutenticado(QStringLiteral("jefa")));
  EXPECT_TRUE(e.servicios.intentos.isEmpty());
}

// Wrong case, a trailing blank and an empty entry are three failures. Each brings its own box, and
// the third also brings the final warning and closes the dialog.
TEST_F(Ingreso, TresClavesMalasCierranElDialogo) {
  Session& s = Session::current();
  s.UsuarioLogeado = QStringLiteral("JUAN");
  s.IdCaja = QStringLiteral("2");
  testsupport::ScriptedDialogs dialogos;
  dialogos.expectMsgBox().prompt(QStringLiteral("Clave Incorrecta")).title(QStringLiteral("Atención")).style(ui::vbInformation).times(3);
  dialogos.expectMsgBox()
      .prompt(QStringLiteral("Demasiados intentos para iniciar sesión!\r\nComuniquese con el administrador de sistemas"))
      .style(ui::vbCritical)
      .title(QStringLiteral("Atencion!"));
  Frm_LoginV f;
  // Shown first, so that being hidden at the end proves the dialog closed itself. The result alone
  // would not, because Rejected is also a QDialog's initial value.
  f.show();
  f.LstUsuarios->setCurrentRow(0);
  for (const char* mala : {"JEFA", "jefa ", ""}) {
    f.txtContrasenia->setText(QString::fromUtf8(mala));
    f.CmdAceptar->click();
  }
  EXPECT_EQ(f.intentos(), 3);
  EXPECT_TRUE(f.DemasiadosIntentos);
  EXPECT_FALSE(f.OK);
  // This way out is not a cancellation; DemasiadosIntentos is what tells the two apart.
  EXPECT_FALSE(f.Cancelar);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.result(), QDialog::Rejected);
  // The attempt is recorded under the name selected in the list, once per failure.
  EXPECT_EQ(e.servicios.intentos, (QStringList{QStringLiteral("JEFA"), QStringLiteral("JEFA"), QStringLiteral("JEFA")}));
  // The failed change leaves the previous operator and his box in the session.
  EXPECT_EQ(s.UsuarioLogeado, QStringLiteral("JUAN"));
  EXPECT_EQ(s.IdCaja, QStringLiteral("2"));
}

TEST_F(Ingreso, SinSeleccionYCancelar) {
  Session& s = Session::current();
  s.UsuarioLogeado = QStringLiteral("JUAN");
  testsupport::ScriptedDialogs dialogos;
  dialogos.expectMsgBox().prompt(QStringLiteral("No ha seleccionado un Usuario")).style(ui::vbCritical).title(QStringLiteral("Contraseñas"));
  Frm_LoginV f;
  f.show();
  // The dialog opens with its first row selected, so the selection has to be taken away to reach
  // this case.
  f.LstUsuarios->setCurrentRow(-1);
  f.txtContrasenia->setText(QStringLiteral("x"));
  f.CmdAceptar->click();
  EXPECT_TRUE(f.isVisible());
  // Accepting with nobody selected keeps the dialog open and does not use up one of the attempts.
  EXPECT_EQ(f.intentos(), 0);
  f.CmdCancelar->click();
  EXPECT_TRUE(f.Cancelar);
  EXPECT_FALSE(f.OK);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(s.UsuarioLogeado, QStringLiteral("JUAN"));
}

}  // namespace
}  // namespace login_test
