// consarticulos, the article search as a program of its own: it starts the session and logs in,
// shows the window and, closed, ends the session and the program.
#include "data/PasswordHash.h"
#include "platform/runtime/Conversions.h"
#include "support/TestDatabase.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace consarticulos_test {
namespace {

// Runs the article search binary as a child process and judges it from outside. The test fills a
// database with one operator, one cash box and one setting, then leaves a script that closes the
// window. The child finds its folders, the script and the log through environment variables, so
// these are set before it starts. Once it has ended, the exit code, the dialog log and the access
// row in the database are checked.
QString t(const char* s) { return QString::fromUtf8(s); }

}  // namespace

TEST(ConsArticulos, ConIngresoMuestraLaVentanaYTerminaAlCerrar) {
  // The %1 in the SQL takes the hash of the password that the command line later gives in plain,
  // so the two must agree.
  testsupport::TestDatabase db(
      QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, ESGRUPO, Password, IdCaja, Administrador) VALUES "
                     "('JEFA', 'KQ000PR', 0, '%1', '   1', 1)\n"
                     "INSERT INTO V_TA_CAJAS (IdCajas, DESCRIPCION) VALUES ('   1', 'CAJA UNO')\n"
                     "INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES ('DATOS', 'Top_Default', '250', 0)\n")
          .arg(data::claves::HashClave(t("jefa"), data::claves::kIteracionesMinimas)));
  const QString home = testsupport::freshFolder(t("home-cons"));
  const QString tmp = testsupport::freshFolder(t("tmp-cons"));
  const QString guion = QDir(tmp).filePath(t("guion.txt"));
  const QString registro = QDir(tmp).filePath(t("registro.txt"));
  {
    // The inner block closes the file, which flushes the script to disk before the child can read
    // it.
    QFile f(guion);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("cerrar\n");
  }
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(t("VENTAS_HOME"), home);
  env.insert(t("VENTAS_TMP"), tmp);
  env.insert(t("QT_QPA_PLATFORM"), t("offscreen"));
  env.insert(t("VENTAS_DIALOG_SCRIPT"), guion);
  env.insert(t("VENTAS_DIALOG_LOG"), registro);
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(CONSARTICULOS_BINARY),
          {t("@Server=SQLITE;@DbName=") + db.path() + t(";@Usuario=JEFA;@Password=jefa;@Caja=1;")});
  ASSERT_TRUE(p.waitForFinished(120000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  QFile r(registro);
  ASSERT_TRUE(r.open(QIODevice::ReadOnly));
  const QString log = QString::fromUtf8(r.readAll());
  // The 250 is the Top_Default value stored by the fixture; change both together.
  EXPECT_TRUE(log.contains(t("inicio\tConsulta de Articulos (Se muestran hasta 250 registros)"))) << log.toStdString();
  EXPECT_FALSE(log.contains(t("inesperado"))) << log.toStdString();
  // Asserted first because the next check reads the first access row; a filled EGRESO means the
  // session was closed.
  ASSERT_EQ(db.count(t("Control_Acceso")), 1);
  EXPECT_FALSE(db.firstValue(t("SELECT * FROM Control_Acceso"), t("EGRESO")).isNull());
}
}  // namespace consarticulos_test
