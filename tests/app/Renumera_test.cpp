// ventas-renumera unattended on the demo database: its window, filled by the dialog script,
// moves the demo invoice (two tasks, four observations, a collection applied to it) to point of
// sale 1001, and "Salir" closes the session and the program.
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "support/TestDatabase.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace renumera_test {
namespace {

// Drives the renumbering window through a dialog script and then reads the result straight from
// the demo database. The child process creates its files under a fresh home folder, and the test
// opens the database there only after the child has ended. Counts under the old and the new
// voucher number show that the rows were moved, not copied.
QString t(const char* s) { return QString::fromUtf8(s); }

// The text is pasted after FROM, so it may carry its own WHERE. COUNT(*) returns one row even when
// nothing matches, so the value is read without testing for an empty result.
long cuenta(db::Connection& c, const QString& desde) {
  auto rs = c.Execute(t("SELECT COUNT(*) AS N FROM ") + desde);
  return rt::toLong(rs->value(t("N")));
}

}  // namespace

TEST(Renumera, LaFacturaDeDemostracionPasaAlPuntoDeVenta1001) {
  const QString home = testsupport::freshFolder(t("home-renumera"));
  const QString tmp = testsupport::freshFolder(t("tmp-renumera"));
  const QString guion = QDir(tmp).filePath(t("guion.txt"));
  const QString registro = QDir(tmp).filePath(t("registro.txt"));
  {
    QFile f(guion);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The steps are answered in order: fill both voucher numbers and press Command1, accept the
    // closing message, then press Command2 to leave. Without the last step the program would stay
    // on its window.
    f.write("ventana FrmRenumera TC=FC SUC=0003 NRO=00000101 LETRA=A TC_D=FC SUC_D=1001 NRO_D=00000101 LETRA_D=A "
            "click=Command1\n"
            "msgbox\n"
            "ventana FrmRenumera click=Command2\n");
  }
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(t("VENTAS_HOME"), home);
  env.insert(t("VENTAS_TMP"), tmp);
  env.insert(t("QT_QPA_PLATFORM"), t("offscreen"));
  env.insert(t("VENTAS_DIALOG_SCRIPT"), guion);
  env.insert(t("VENTAS_DIALOG_LOG"), registro);
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(RENUMERA_BINARY), {t("--demo")});
  ASSERT_TRUE(p.waitForFinished(120000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  QFile r(registro);
  ASSERT_TRUE(r.open(QIODevice::ReadOnly));
  const QString log = QString::fromUtf8(r.readAll());
  EXPECT_TRUE(log.contains(t("inicio\tRenumeración de Comprobantes"))) << log.toStdString();
  EXPECT_TRUE(log.contains(t("msgbox\t0\tventas\tPROCESO FINALIZADO"))) << log.toStdString();
  // A line with this word would mean a dialog that the script did not foresee.
  EXPECT_FALSE(log.contains(t("inesperado"))) << log.toStdString();

  db::Connection c;
  c.Open(testsupport::sqliteConnectionString(QDir(home).filePath(t("ventas-demo.db"))));
  // The stored number joins point of sale, number and letter: 1001, 00000101 and A give
  // 100100000101A. Before the run the same voucher was 0003, 00000101 and A, that is
  // 000300000101A.
  EXPECT_EQ(cuenta(c, t("V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '100100000101A' AND ID IS NOT NULL")), 1);
  EXPECT_EQ(cuenta(c, t("V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '000300000101A'")), 0);
  // Its two tasks, four observations and the collection applied to it come along.
  EXPECT_EQ(cuenta(c, t("V_MV_CPTETAREAS WHERE TC = 'FC' AND IdComprobante = '100100000101A'")), 2);
  EXPECT_EQ(cuenta(c, t("V_MV_CPTE_OBSERV WHERE TC = 'FC' AND IdComprobante = '100100000101A'")), 4);
  EXPECT_EQ(cuenta(c, t("V_MV_CPTE_OBSERV WHERE IdComprobante = '000300000101A'")), 0);
  // How many applications there are does not matter here, just that some exist under the new
  // number and, below, none under the old.
  EXPECT_GT(cuenta(c, t("MV_APLICACION WHERE IDCOMPROBANTE_ORIGEN = '100100000101A'")), 0);
  EXPECT_EQ(cuenta(c, t("MV_APLICACION WHERE IDCOMPROBANTE_ORIGEN = '000300000101A'")), 0);
  // The run leaves one action row of type B whose text ends in CORRECTO after a blank.
  EXPECT_EQ(cuenta(c, t("V_MV_CPTEACCIONES WHERE Tipo_accion = 'B' AND SYSTEMUSER LIKE '% CORRECTO'")), 1);
  // One access-log row, closed by "Salir".
  EXPECT_EQ(cuenta(c, t("CONTROL_ACCESO")), 1);
  EXPECT_EQ(cuenta(c, t("CONTROL_ACCESO WHERE EGRESO IS NOT NULL")), 1);
}
}  // namespace renumera_test
