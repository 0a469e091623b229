/*
 * Checks the log of program runs kept in Control_Acceso. RegistraIngreso writes a row and leaves
 * its id in the session's IdControlAcceso, by which RegistraEgreso later finds the row to date its
 * leaving. The operator, the base's login and its name decide the task written; they live in the
 * shared session and connection, so each test sets them before the call. The fixture supplies menu
 * and task rows and a clock that moves only when a test moves it. CierraSesion joins both ends: it
 * records the leaving and closes the connection.
 */
#include "InicioFixture.h"
#include "data/AccessLog.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace accesslog_test {
using namespace data;

using iniciotest::Escenario;

namespace {

// The replacement clock takes no arguments, so the moment it returns has to live outside the
// fixture; tests assign it to let time pass.
QDateTime momento;
QDateTime relojFijo() { return momento; }

class Acceso : public ::testing::Test {
 protected:
  // Only VTA belongs to this program, whose process is V_MV_VENTAS. ANA's single task points to
  // another process, so she has a task and yet none that counts here.
  Acceso() : e(QStringLiteral("INSERT INTO TA_MENU (Clave, Nombre, Proceso) VALUES ('VTA', 'Carga de ventas', 'QB_V_MV_VENTAS')\n"
                              "INSERT INTO TA_MENU (Clave, Nombre, Proceso) VALUES ('CPR', 'Compras', 'C_MV_COMPRAS')\n"
                              "INSERT INTO TA_TAREAS (USUARIO, TAREA) VALUES ('JUAN', 'VTA')\n"
                              "INSERT INTO TA_TAREAS (USUARIO, TAREA) VALUES ('O''NEIL', 'VTA')\n"
                              "INSERT INTO TA_TAREAS (USUARIO, TAREA) VALUES ('ANA', 'CPR')\n")) {
    e.abre();
    momento = QDateTime(QDate(2024, 3, 5), QTime(9, 7, 42));
    // The clock is set for the whole process, so the previous one is kept and put back by the
    // destructor.
    anterior_ = setRelojAcceso(&relojFijo);
  }
  ~Acceso() override { setRelojAcceso(anterior_); }

  rt::Value columna(long id, const QString& campo) {
    return e.valor(QStringLiteral("SELECT * FROM Control_Acceso WHERE ID = ") + QString::number(id), campo);
  }
  // Gives NULL a text of its own; otherwise a column left unset could pass for one written as an
  // empty text.
  QString texto(long id, const QString& campo) {
    const rt::Value v = columna(id, campo);
    return v.isNull() ? QStringLiteral("<null>") : rt::toText(v);
  }

  Escenario e;

 private:
  RelojAcceso anterior_ = nullptr;
};

TEST_F(Acceso, RegistraIngresoEscribeLaFilaDeLaCorrida) {
  Session& s = Session::current();
  // The trailing blank and the small letters show the difference between the two columns: Usuario
  // is trimmed and put in capitals, NombreUsuario keeps what was typed. The task is still found
  // under JUAN.
  s.UsuarioLogeado = QStringLiteral("juan ");
  RegistraIngreso();
  ASSERT_EQ(e.cuenta(QStringLiteral("Control_Acceso")), 1);
  const long id = s.IdControlAcceso;
  ASSERT_GT(id, 0);
  EXPECT_EQ(texto(id, QStringLiteral("Maquina")), NombreEquipo().trimmed().toUpper());
  EXPECT_EQ(texto(id, QStringLiteral("Usuario")), QStringLiteral("JUAN"));
  EXPECT_EQ(texto(id, QStringLiteral("NombreUsuario")), QStringLiteral("juan "));
  EXPECT_EQ(texto(id, QStringLiteral("Formulario")), QStringLiteral("V_MV_VENTAS"));
  EXPECT_EQ(texto(id, QStringLiteral("Tarea")), QStringLiteral("CARGA DE VENTAS"));
  // The entry is kept to the minute: the clock says 09:07:42 and the row 09:07.
  EXPECT_EQ(rt::toDate(columna(id, QStringLiteral("Ingreso"))), QDateTime(QDate(2024, 3, 5), QTime(9, 7)));
  EXPECT_TRUE(columna(id, QStringLiteral("EGRESO")).isNull());
  ASSERT_FALSE(e.servicios.ejecutadas.isEmpty());  // through the statement-list runner
  EXPECT_TRUE(e.servicios.ejecutadas.first().startsWith(QStringLiteral("INSERT INTO Control_Acceso (Maquina,Usuario,")));
}

// A task of this program gives its menu name in capitals. Without one, the process name is written
// if the login equals the base's name, case aside, or is the supervisor's; any other login leaves
// the task empty.
TEST_F(Acceso, LaTareaDelOperador) {
  struct Caso {
    const char* que;
    const char* operador;
    const char* loginBase;  // gUsuario
    const char* base;       // gDbName
    const char* tarea;
  } casos[] = {
      {"del menú", "JUAN", "sa", "VENTAS", "CARGA DE VENTAS"},
      {"el nombre con apóstrofo se encuentra", "O'NEIL", "sa", "VENTAS", "CARGA DE VENTAS"},
      {"una tarea de otro programa no cuenta", "ANA", "sa", "VENTAS", ""},
      {"sin tarea, login como la base", "PEDRO", "ventas", "VENTAS", "V_MV_VENTAS"},
      {"sin tarea, el supervisor", "PEDRO", "Supervisor Kelvaro MC", "VENTAS", "V_MV_VENTAS"},
      {"sin tarea, otro login", "PEDRO", "sa", "VENTAS", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    Session::current().UsuarioLogeado = QString::fromUtf8(c.operador);
    gDB().gUsuario = QString::fromUtf8(c.loginBase);
    const QString base = gDB().gDbName;
    // The base's name is changed only around the call and put back before the row is read, since
    // the connection in use is the same one.
    gDB().gDbName = QString::fromUtf8(c.base);
    RegistraIngreso();
    gDB().gDbName = base;
    const long id = Session::current().IdControlAcceso;
    EXPECT_EQ(texto(id, QStringLiteral("Tarea")), QString::fromUtf8(c.tarea));
    EXPECT_EQ(texto(id, QStringLiteral("NombreUsuario")), QString::fromUtf8(c.operador));  // kept as typed
  }
}

// With no operator, the base's login is taken over into the session itself, not just into the row,
// so later code sees it too.
TEST_F(Acceso, SinOperadorEsElLoginDeLaBase) {
  Session::current().UsuarioLogeado.clear();
  gDB().gUsuario = QStringLiteral("sa");
  RegistraIngreso();
  EXPECT_EQ(Session::current().UsuarioLogeado, QStringLiteral("sa"));
  EXPECT_EQ(texto(Session::current().IdControlAcceso, QStringLiteral("Usuario")), QStringLiteral("SA"));
}

TEST_F(Acceso, EgresoSoloEnLaFilaAbiertaDeLaCorrida) {
  Session& s = Session::current();
  // A run that ended abnormally left its row open; it must stay so.
  e.db.execute(QStringLiteral("INSERT INTO Control_Acceso (Maquina, Usuario, NombreUsuario, Ingreso) VALUES ('OTRA', 'ANA', 'ANA', '2024-03-01T08:00:00')"));
  s.UsuarioLogeado = QStringLiteral("JUAN");
  RegistraIngreso();
  const long primera = s.IdControlAcceso;
  momento = momento.addSecs(3600);
  RegistraIngreso();  // the start-up run again in the same run
  const long segunda = s.IdControlAcceso;
  ASSERT_NE(primera, segunda);
  momento = momento.addSecs(600);
  RegistraEgreso();
  // Two steps forward, 3600 s and 600 s, take 09:07:42 to 10:17:42, stored as 10:17.
  const QDateTime salida(QDate(2024, 3, 5), QTime(10, 17));
  EXPECT_EQ(rt::toDate(columna(segunda, QStringLiteral("EGRESO"))), salida);
  EXPECT_TRUE(columna(primera, QStringLiteral("EGRESO")).isNull());
  // The two still open are the abnormal run's row and this run's first entry, whose id the second
  // one replaced.
  EXPECT_EQ(e.cuenta(QStringLiteral("Control_Acceso WHERE EGRESO IS NULL")), 2);
  // A second leaving changes nothing.
  momento = momento.addSecs(600);
  RegistraEgreso();
  EXPECT_EQ(rt::toDate(columna(segunda, QStringLiteral("EGRESO"))), salida);
}

TEST_F(Acceso, UnaFallaNoDejaFilaNiCambiaElId) {
  Session& s = Session::current();
  s.UsuarioLogeado = QStringLiteral("JUAN");
  s.IdControlAcceso = 0;
  e.db.execute(QStringLiteral("DROP TABLE TA_TAREAS"));  // the task lookup fails: the task stays empty
  testsupport::ScriptedDialogs dialogos;
  // Twice because both entries below look the task up and the table stays missing. The first still
  // writes its row.
  dialogos.expectMsgBox().promptContains(QStringLiteral("TA_TAREAS")).times(2);
  RegistraIngreso();
  ASSERT_GT(s.IdControlAcceso, 0);
  EXPECT_EQ(texto(s.IdControlAcceso, QStringLiteral("Tarea")), QString());
  const long id = s.IdControlAcceso;
  e.db.execute(QStringLiteral("DROP TABLE Control_Acceso"));
  RegistraIngreso();
  // The failed insert must not clear or replace the id: the session goes on pointing to the last
  // row really written.
  EXPECT_EQ(s.IdControlAcceso, id);
}

TEST_F(Acceso, CierraSesionEscribeLaSalidaYCierraLaConexion) {
  Session::current().UsuarioLogeado = QStringLiteral("JUAN");
  RegistraIngreso();
  const long id = Session::current().IdControlAcceso;
  CierraSesion();
  // A dated EGRESO shows that the leaving was written while the connection was still open; closing
  // first would have lost it.
  EXPECT_FALSE(columna(id, QStringLiteral("EGRESO")).isNull());
  EXPECT_FALSE(gDB().gOpenFlag);
  EXPECT_NE(gDB().gCnn().State(), db::adStateOpen);
  CierraSesion();  // closing again without a connection asks nothing
}

// The name is trimmed and put in capitals, and loses a leading QB_ in either case and the closing
// H: qb_v_mv_ventasH gives V_MV_VENTAS. A name without these parts comes back unchanged.
TEST(ProcesoAcceso, ProcesoDePrograma) {
  struct Caso {
    const char* programa;
    const char* proceso;
  } casos[] = {{"QB_V_MV_VENTAS", "V_MV_VENTAS"}, {"qb_v_mv_ventasH", "V_MV_VENTAS"}, {"V_MV_VENTAS", "V_MV_VENTAS"},
               {" C_MV_COMPRAS ", "C_MV_COMPRAS"}};
  for (const Caso& c : casos) EXPECT_EQ(ProcesoDePrograma(QString::fromUtf8(c.programa)), QString::fromUtf8(c.proceso)) << c.programa;
}

}  // namespace
}  // namespace accesslog_test
