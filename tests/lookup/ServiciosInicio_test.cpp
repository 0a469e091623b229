/*
 * Runs the start-up services that InstalaServiciosInicio installs against a SQLite test database
 * and reads their effects back. The service table, the session and gDB() are shared state, so the
 * fixture swaps in an empty table before installing, points gDB() at the test file and puts the
 * former table back at the end. The checks cover the log of a failed login, an all-or-nothing
 * batch of statements, and the hand-over of connection and mask path to gConsulta().
 */
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Startup.h"
#include "lookup/Lib_ClsCons3.h"
#include "lookup/ServiciosInicio.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace serviciosinicio_test {
using namespace data;
using namespace lookup;

namespace {

class Servicios : public ::testing::Test {
 protected:
  Servicios() {
    Session::reset();
    anteriores_ = setServiciosInicio({});
    InstalaServiciosInicio();
    DB_Dll& base = gDB();
    base.gServidor = QStringLiteral("SQLITE");
    base.gDbName = db.path();
    base.OpenServerADODB(false, 3, QString(), true, false);
  }
  // This body runs before db is destroyed, so the session is reset while the test database still
  // exists.
  ~Servicios() override {
    setServiciosInicio(std::move(anteriores_));
    Session::reset();
  }
  rt::Value primera(const QString& sql, const QString& campo) {
    db::Recordset rs;
    rs.Open(sql, &db.connection());
    rt::Value v = rs.EOF() ? rt::Value::null() : rs.value(campo);
    rs.Close();
    return v;
  }

  testsupport::TestDatabase db;

 private:
  ServiciosInicio anteriores_;
};

TEST_F(Servicios, ElIntentoFallidoNombraAlOperadorQueFallo) {
  // The session user differs from the failing one, so the row proves that the argument is logged
  // and the session name is left alone; the apostrophe in O'NEIL must survive the SQL text.
  Session::current().UsuarioLogeado = QStringLiteral("EN SESION");
  serviciosInicio().RegistraIntentoFallido(QStringLiteral("O'NEIL"));
  const QString sql = QStringLiteral("SELECT * FROM V_MV_CPTEACCIONES");
  EXPECT_EQ(rt::toText(primera(sql, QStringLiteral("Tipo_accion"))), QStringLiteral("A"));
  EXPECT_EQ(rt::toText(primera(sql, QStringLiteral("Usuario"))), QStringLiteral("O'NEIL"));
  EXPECT_EQ(rt::toText(primera(sql, QStringLiteral("SYSTEMUSER"))), QStringLiteral("Intento de inicio de sesion fallido"));
  EXPECT_EQ(rt::toText(primera(sql, QStringLiteral("IdComplemento"))), QStringLiteral("0"));
  EXPECT_EQ(Session::current().UsuarioLogeado, QStringLiteral("EN SESION"));
}

TEST_F(Servicios, LasSentenciasCorrenEnUnaTransaccion) {
  const auto& ejecuta = serviciosInicio().EjecutaSentencias;
  EXPECT_TRUE(ejecuta({QStringLiteral("INSERT INTO TA_MENU (Clave, Nombre) VALUES ('A', 'uno')")}));
  testsupport::ScriptedDialogs dialogos;
  dialogos.expectMsgBox().title(QStringLiteral("Aviso al Operador!")).promptContains(QStringLiteral("2627"));
  // B is new but A is already there: the second insert fails on the key, and the count of 1 shows
  // that B was rolled back with it.
  EXPECT_FALSE(ejecuta({QStringLiteral("INSERT INTO TA_MENU (Clave, Nombre) VALUES ('B', 'dos')"),
                        QStringLiteral("INSERT INTO TA_MENU (Clave, Nombre) VALUES ('A', 'repetida')")}));
  EXPECT_EQ(primera(QStringLiteral("SELECT COUNT(*) AS N FROM TA_MENU"), QStringLiteral("N")).intValue(), 1);
}

TEST_F(Servicios, LaConsultaRecibeConexionYMascaras) {
  serviciosInicio().PreparaConsultas(gDB().gConnString, QStringLiteral("/x/consultas.kvw"));
  EXPECT_EQ(gConsulta().gConnString, gDB().gConnString);
  EXPECT_TRUE(gConsulta().gUsarMascarasConsultas);
  EXPECT_EQ(gConsulta().gRutaMascaraConsultas, QStringLiteral("/x/consultas.kvw"));
}

}  // namespace
}  // namespace serviciosinicio_test
