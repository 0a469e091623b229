/*
 * Checks how ConexionBaseRemota opens the central connection and what it records about the
 * attempt. SQLite files take the place of three servers: the main database with the V_TA_TPV row,
 * the statistics database that receives the connection settings, and the point of sale to be
 * reached. With explicit arguments and a code, the result is marked on that row; with empty
 * arguments, the server comes from the installation's configuration, which holds two sets.
 * RemotaConFalla replaces the opening step to provoke errors and script the operator's answer. The
 * connections and the session are global, so each test sets them up and resets them.
 */
#include "common/ConexionBaseRemota.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Startup.h"
#include "platform/db/Connection.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/DialogService.h"
#include <gtest/gtest.h>

namespace conexionbaseremota_test {
using namespace data;

namespace {

void abre(DB_Dll& base, const testsupport::TestDatabase& db) {
  // Server and database name must be in place before the open, which reads both from the object.
  base.gServidor = QStringLiteral("SQLITE");
  base.gDbName = db.path();
  base.OpenServerADODB(false, 3, QString(), false, false);
}

class Remota : public ::testing::Test {
 protected:
  void SetUp() override {
    Session::reset();
    // The row starts as connected, with nothing pending and no detection time, so that a change
    // made by the call shows.
    principal = std::make_unique<testsupport::TestDatabase>(
        QStringLiteral("INSERT INTO V_TA_TPV (Codigo, Descripcion, CONECTADO, PEND_CLIENTES) VALUES ('0001', 'Local 1', 1, 0)"));
    estadisticas = std::make_unique<testsupport::TestDatabase>();
    tpv = std::make_unique<testsupport::TestDatabase>();
    abre(gDB(), *principal);
    abre(gDBEstadisticas(), *estadisticas);
    ASSERT_TRUE(gDB().gOpenFlag);
    // A path inside a fresh folder where no file is created, so opening it has to fail.
    ausente = QDir(testsupport::freshFolder(QStringLiteral("remota"))).filePath(QStringLiteral("no-esta.db"));
  }
  void TearDown() override {
    // The installation's configuration is stored outside the session, so a reset alone would not
    // clear it. Keys left over from one test would give defaults to the test that expects none.
    for (const char* k : {"ServidorCentral", "BaseCentral", "UsuarioCentral", "ClaveCentral", "ServidorCentral2",
                          "BaseCentral2", "UsuarioCentral2", "ClaveCentral2"})
      GrabaConfiguracionInstalacion(QLatin1String(k), QString());
    Session::reset();
  }
  // Queries the table again on every call, so a check sees what is stored now.
  rt::Value fila(const QString& campo) {
    return principal->firstValue(QStringLiteral("SELECT * FROM V_TA_TPV WHERE Codigo = '0001'"), campo);
  }
  std::unique_ptr<testsupport::TestDatabase> principal, estadisticas, tpv;
  QString ausente;
};

TEST_F(Remota, PuntoDeVentaInalcanzableQuedaMarcado) {
  testsupport::ScriptedDialogs dialogos;  // silent
  // An unreachable point of sale gives false without a box. CONECTADO drops from 1 to 0, and the
  // detection time is written for a failed attempt too.
  EXPECT_FALSE(common::ConexionBaseRemota(QStringLiteral("SQLITE"), ausente, QString(), QString(), QStringLiteral("0001")));
  EXPECT_EQ(rt::toText(fila(QStringLiteral("CONECTADO"))), QStringLiteral("0"));
  EXPECT_FALSE(fila(QStringLiteral("ULTIMA_DETECCION")).isNull());
  EXPECT_EQ(rt::toText(fila(QStringLiteral("PEND_CLIENTES"))), QStringLiteral("0"));  // this program marks nothing
  EXPECT_FALSE(gDBCentral().gOpenFlag);
}

TEST_F(Remota, PuntoDeVentaAlcanzadoSoloMarcaConectado) {
  // Starts from 0, so the 1 read below has to come from the call.
  principal->execute(QStringLiteral("UPDATE V_TA_TPV SET CONECTADO = 0, ULTIMA_DETECCION = '2024-01-02T03:04:05'"));
  EXPECT_TRUE(common::ConexionBaseRemota(QStringLiteral("SQLITE"), tpv->path(), QString(), QString(), QStringLiteral("0001")));
  EXPECT_EQ(rt::toText(fila(QStringLiteral("CONECTADO"))), QStringLiteral("1"));
  EXPECT_FALSE(fila(QStringLiteral("ULTIMA_DETECCION")).isNull());
  EXPECT_TRUE(gDBCentral().gOpenFlag);
  EXPECT_EQ(gDBCentral().gCnn().CommandTimeout(), 360);
}

TEST_F(Remota, SinCodigoNoTocaLosPuntosDeVenta) {
  // One failed and one successful attempt, both without a code: the row must keep its initial 1
  // and its null detection time after both.
  EXPECT_FALSE(common::ConexionBaseRemota(QStringLiteral("SQLITE"), ausente, QString(), QString()));
  EXPECT_TRUE(common::ConexionBaseRemota(QStringLiteral("SQLITE"), tpv->path(), QString(), QString()));
  EXPECT_EQ(rt::toText(fila(QStringLiteral("CONECTADO"))), QStringLiteral("1"));
  EXPECT_TRUE(fila(QStringLiteral("ULTIMA_DETECCION")).isNull());
}

TEST_F(Remota, ServidorCentralDeLaConfiguracionEnDosJuegos) {
  GrabaConfiguracionInstalacion(QStringLiteral("ServidorCentral"), QStringLiteral("SQLITE"));
  // The first set points at the missing file and the second at a real one, so a true result can
  // come just from falling through to the second.
  GrabaConfiguracionInstalacion(QStringLiteral("BaseCentral"), ausente);
  GrabaConfiguracionInstalacion(QStringLiteral("UsuarioCentral"), QStringLiteral("central"));
  GrabaConfiguracionInstalacion(QStringLiteral("ClaveCentral"), QStringLiteral("clave-1"));
  GrabaConfiguracionInstalacion(QStringLiteral("ServidorCentral2"), QStringLiteral("SQLITE"));
  GrabaConfiguracionInstalacion(QStringLiteral("BaseCentral2"), tpv->path());
  GrabaConfiguracionInstalacion(QStringLiteral("UsuarioCentral2"), QStringLiteral("central2"));
  GrabaConfiguracionInstalacion(QStringLiteral("ClaveCentral2"), QStringLiteral("clave-2"));
  EXPECT_TRUE(common::ConexionBaseRemota(QString(), QString(), QString(), QString()));
  auto valor = [&](const char* clave) {
    return rt::toText(estadisticas->firstValue(
        QStringLiteral("SELECT Valor FROM TA_CONFIGURACION WHERE Clave = '%1'").arg(QLatin1String(clave)), QStringLiteral("Valor")));
  };
  EXPECT_EQ(valor("grServer"), QStringLiteral("SQLITE"));
  // Both sets are stored, the failed one included: names without a suffix hold the first, names
  // ending in 1 the second.
  EXPECT_EQ(valor("grdbname"), ausente);
  EXPECT_TRUE(valor("grpass").startsWith(QLatin1String("ENC1:")));  // never in the clear
  EXPECT_TRUE(valor("grpass1").startsWith(QLatin1String("ENC1:")));
  EXPECT_EQ(valor("grdbname1"), tpv->path());
  // The session keeps the set that worked, with its password as configured and not in the stored
  // ENC1: form.
  const auto& d = Session::current().DatosConexionRemota;
  EXPECT_EQ(d.Base, tpv->path());
  EXPECT_EQ(d.Clave, QStringLiteral("clave-2"));
}

TEST_F(Remota, SinValoresNiDefectosNoSeEscribeNadaNiSeIntenta) {
  // Relies on the central keys being blank, as TearDown leaves them. With no server to try, the
  // call gives false before a gr row is written.
  EXPECT_FALSE(common::ConexionBaseRemota(QString(), QString(), QString(), QString()));
  EXPECT_EQ(estadisticas->count(QStringLiteral("TA_CONFIGURACION WHERE Clave LIKE 'gr%'")), 0);
  EXPECT_TRUE(Session::current().DatosConexionRemota.Servidor.isEmpty());
}

// The open of the point of sale fails the way a broken link does; the operator's answer decides.
class RemotaConFalla : public Remota {
 protected:
  void SetUp() override {
    Remota::SetUp();
    // The replacement opener captures this, so the previous one must be restored before the
    // fixture is destroyed. It reads fallas and numero at call time, which lets a test change them
    // after SetUp. With fallas at 1, attempt 1 throws before opening and attempt 2 opens the
    // database.
    anterior = common::setAbreConexionRemota([this](DB_Dll& central) {
      ++intentos;
      if (intentos <= fallas) throw rt::RuntimeError(numero, QStringLiteral("Se perdio el enlace"));
      central.OpenServerADODB(false, 3, QString(), true, false);
      // For 3704 the error comes after a successful open, so the connection is usable when the
      // routine carries on.
      if (numero == 3704 && intentos == 1) throw rt::RuntimeError(numero, QStringLiteral("Objeto cerrado"));
    });
  }
  void TearDown() override {
    // Restored before the base TearDown, while the fixture that the lambda points to still exists.
    common::setAbreConexionRemota(anterior);
    Remota::TearDown();
  }
  common::AbreConexionRemota anterior;
  int intentos = 0;
  int fallas = 1;
  long numero = 5;
};

TEST_F(RemotaConFalla, ReintentarRepiteLaApertura) {
  testsupport::ScriptedDialogs dialogos;
  dialogos.expectMsgBox().promptContains(QStringLiteral("Se perdio el enlace")).style(ui::vbRetryCancel).answer(ui::vbRetry);
  principal->execute(QStringLiteral("UPDATE V_TA_TPV SET CONECTADO = 0"));
  EXPECT_TRUE(common::ConexionBaseRemota(QStringLiteral("SQLITE"), tpv->path(), QString(), QString(), QStringLiteral("0001")));
  // Two attempts: the one that failed and the one repeated after Retry.
  EXPECT_EQ(intentos, 2);
  EXPECT_EQ(rt::toText(fila(QStringLiteral("CONECTADO"))), QStringLiteral("1"));
}

TEST_F(RemotaConFalla, CancelarDevuelveFalsoSinMarcarNada) {
  testsupport::ScriptedDialogs dialogos;
  dialogos.expectMsgBox().promptContains(QStringLiteral("Se perdio el enlace")).answer(ui::vbCancel);
  EXPECT_FALSE(common::ConexionBaseRemota(QStringLiteral("SQLITE"), tpv->path(), QString(), QString(), QStringLiteral("0001")));
  EXPECT_EQ(intentos, 1);
  // Cancel leaves the row at its initial 1, unlike an unreachable point of sale, which is set to
  // 0.
  EXPECT_EQ(rt::toText(fila(QStringLiteral("CONECTADO"))), QStringLiteral("1"));
  EXPECT_TRUE(fila(QStringLiteral("ULTIMA_DETECCION")).isNull());
}

TEST_F(RemotaConFalla, ObjetoCerradoSePasaPorAltoSinAviso) {
  // With fallas left at 1 the first attempt would throw before the open, and there would be no
  // connection to go on with.
  fallas = 0;
  numero = 3704;
  testsupport::ScriptedDialogs dialogos;  // no box at all
  principal->execute(QStringLiteral("UPDATE V_TA_TPV SET CONECTADO = 0"));
  EXPECT_TRUE(common::ConexionBaseRemota(QStringLiteral("SQLITE"), tpv->path(), QString(), QString(), QStringLiteral("0001")));
  EXPECT_EQ(intentos, 1);  // not repeated: the routine went on
  EXPECT_EQ(rt::toText(fila(QStringLiteral("CONECTADO"))), QStringLiteral("1"));
}

TEST(RolDelPrograma, EsteProgramaNoMarcaPendientes) {
  // This role is why PEND_CLIENTES stays 0 in the unreachable case. The second check shows that a
  // lower-case name still finds its family.
  EXPECT_EQ(common::RolDelPrograma(DB_Dll::programaVentas()), common::RolProgramaFamilia::Ninguno);
  EXPECT_EQ(common::RolDelPrograma(QStringLiteral("v_ma_clientes")), common::RolProgramaFamilia::Clientes);
}

}  // namespace
}  // namespace conexionbaseremota_test
