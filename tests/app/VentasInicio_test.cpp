// The program's voucher form at start-up, run as the real binary under offscreen with its
// dialogs answered from a script file.
#include "data/PasswordHash.h"
#include "platform/runtime/Conversions.h"
#include "support/TestDatabase.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

#include <utility>

namespace ventasinicio_test {
using namespace data;

namespace {

// Starts the program against a database prepared for each test and checks what it does before the
// operator can work. The tests alter the schema or the report files first, then run the program
// with a script of dialog answers. What comes back is the exit code, the standard error and the
// dialog log, and the tests also look at the database and the home folder. Since the database and
// folders last for the whole test, a second run sees what the first one left.
QString fixture() {
  return QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, ESGRUPO, Password, IdCaja, Administrador) VALUES ('JUAN', 'KQ000PR', 0, '") +
         claves::HashClave(QStringLiteral("clave1"), claves::kIteracionesMinimas) +
         QStringLiteral("', '   1', 0)\n"
                        "INSERT INTO V_TA_CAJAS (IdCajas, DESCRIPCION) VALUES ('   1', 'CAJA UNO')\n"
                        "INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES ('DATOS', 'CONDIVAEMPRESA', '1', 0)\n"
                        "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, Sistema, Letras, DebeHaber, A_SUC_DEFAULT, A_ULTIMO_NRO, A_NRO_DESDE, A_NRO_HASTA) VALUES ('FC', 1, 'Factura', 'ventas', 'A', 'D', 1, 0, 1, 99999999)\n");
}

// What one run leaves behind. The code stays at -1 unless the process ended by itself, so a crash
// or a kill cannot pass for a success.
struct Corrida {
  int codigo = -1;
  QStringList registro;
  QString error;
};

// GoogleTest builds a new fixture object for each test, so no test sees the database or files of
// another.
class Inicio : public ::testing::Test {
 protected:
  Inicio() : db(fixture()), home(testsupport::freshFolder(QStringLiteral("home"))), tmp(testsupport::freshFolder(QStringLiteral("tmp"))) {}

  // Writes the script, runs the program to its end and gathers the results. A run that fails to
  // end is reported as a failure, yet its output is still returned so that the messages can show
  // how far it got.
  Corrida corre(const QStringList& guion) {
    // Static, so the number goes on rising across tests and runs. A second run in the same test
    // gets its own script and log and cannot read the first one's answers.
    static int n = 0;
    ++n;
    const QString archivoGuion = QDir(tmp).filePath(QStringLiteral("guion-%1.txt").arg(n));
    const QString archivoRegistro = QDir(tmp).filePath(QStringLiteral("registro-%1.txt").arg(n));
    QFile f(archivoGuion);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(guion.join(QLatin1Char('\n')).toUtf8());
    // Closing flushes the answers to disk before the program starts and reads them.
    f.close();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VENTAS_HOME"), home);
    env.insert(QStringLiteral("VENTAS_TMP"), tmp);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("VENTAS_DIALOG_SCRIPT"), archivoGuion);
    env.insert(QStringLiteral("VENTAS_DIALOG_LOG"), archivoRegistro);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VENTAS_BINARY),
            {QStringLiteral("@Server=SQLITE;@DbName=") + db.path() + QStringLiteral(";@Usuario=JUAN;@Password=clave1;")});
    EXPECT_TRUE(p.waitForStarted(10000));
    // After two minutes the process is killed; the second wait collects it so that its exit status
    // and output can be read.
    if (!p.waitForFinished(120000)) {
      p.kill();
      p.waitForFinished();
      ADD_FAILURE() << "el programa no terminó";
    }
    Corrida c;
    c.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    c.error = QString::fromUtf8(p.readAllStandardError());
    QFile r(archivoRegistro);
    // With no log file the list stays empty, which is why the tests check its size before indexing
    // it.
    if (r.open(QIODevice::ReadOnly)) c.registro = QString::fromUtf8(r.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return c;
  }
  QString todo(const Corrida& c) const { return c.registro.join(QLatin1Char('\n')); }

  testsupport::TestDatabase db;
  QString home, tmp;
};

TEST_F(Inicio, EsquemaDesactualizadoNoTerminaConEgreso) {
  // The column has to go before the program starts, because the schema is examined at start-up.
  db.execute(QStringLiteral("ALTER TABLE V_MA_ARTICULOS DROP COLUMN StockOferta"));
  // Answering "no" to the outdated schema warning ends the program with code 6, without reaching
  // the main window.
  const Corrida c = corre({QStringLiteral("msgbox no")});
  EXPECT_EQ(c.codigo, 6) << c.error.toStdString();
  ASSERT_GE(c.registro.size(), 1) << todo(c).toStdString();
  EXPECT_TRUE(c.registro[0].startsWith(QStringLiteral("msgbox\t20\tATENCION\tBase de datos desactualizada, por favor comuniquese con el "
                                                      "Administrador del sistema")))
      << c.registro[0].toStdString();
  EXPECT_FALSE(todo(c).contains(QStringLiteral("inesperado"))) << todo(c).toStdString();
  // Even on this early exit the access row must get its EGRESO, as in a normal close.
  EXPECT_EQ(db.count(QStringLiteral("Control_Acceso WHERE EGRESO IS NOT NULL")), 1);
}

TEST_F(Inicio, EsquemaDesactualizadoSiSigueConElAviso) {
  db.execute(QStringLiteral("ALTER TABLE V_MA_ARTICULOS DROP COLUMN StockOferta"));
  // Three answers: go on despite the warning, accept the box that names the missing column, then
  // close the main window.
  const Corrida c = corre({QStringLiteral("msgbox yes"), QStringLiteral("msgbox"), QStringLiteral("cerrar")});
  EXPECT_EQ(c.codigo, 0) << c.error.toStdString();
  EXPECT_FALSE(todo(c).contains(QStringLiteral("inesperado"))) << todo(c).toStdString();
  ASSERT_GE(c.registro.size(), 2);
  EXPECT_TRUE(c.registro[1].contains(QStringLiteral("Informar: Falta el campo StockOferta"))) << c.registro[1].toStdString();
  EXPECT_EQ(db.count(QStringLiteral("Control_Acceso WHERE EGRESO IS NOT NULL")), 1);
}

// An upgrade over a program folder an earlier release filled: its unedited copy of the X layout
// gives way to this release's (the closing's new labels), the shop's edited Z layout stays and is
// told of on the first start only.
TEST_F(Inicio, ReportesDeOtraVersionSeActualizanLosEditadosSeConservan) {
  // Gives an empty array when the file cannot be read, so a comparison of two results needs a
  // check that they are not both empty.
  auto lee = [](const QString& archivo) {
    QFile f(archivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const QString fuente = QStringLiteral(VENTAS_SOURCE_DIR);
  const QByteArray anterior = lee(fuente + QStringLiteral("/tests/app/CX80MM-anterior.rpt"));
  ASSERT_FALSE(anterior.isEmpty());
  const QByteArray nuevo = lee(fuente + QStringLiteral("/reports/CX80MM.rpt"));
  // If the old and new layouts were the same, the later check that one replaced the other would
  // prove nothing.
  ASSERT_NE(anterior, nuevo);
  // The edit is made by changing a word in the current layout, so the result matches no layout as
  // it was shipped.
  const QByteArray editado = lee(fuente + QStringLiteral("/reports/CZ80MM.rpt")).replace("CIERRE", "CIERRE DE LA TIENDA");
  // Both files are put in the home folder under their normal names before the first start, as an
  // existing installation would have them.
  for (const auto& [nombre, datos] : {std::pair{"CX80MM.rpt", anterior}, std::pair{"CZ80MM.rpt", editado}}) {
    QFile f(QDir(home).filePath(QLatin1String(nombre)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
  }

  const Corrida primera = corre({QStringLiteral("cerrar")});
  EXPECT_EQ(primera.codigo, 0) << primera.error.toStdString();
  EXPECT_EQ(lee(QDir(home).filePath(QStringLiteral("CX80MM.rpt"))), nuevo);
  EXPECT_EQ(lee(QDir(home).filePath(QStringLiteral("CZ80MM.rpt"))), editado);
  EXPECT_TRUE(primera.error.contains(QStringLiteral("Se conserva el reporte CZ80MM.rpt"))) << primera.error.toStdString();
  // The layout that was replaced is not announced; the notice is for the one that was kept.
  EXPECT_FALSE(primera.error.contains(QStringLiteral("CX80MM"))) << primera.error.toStdString();

  // The same home folder is used again, so the program must remember that it has already given the
  // notice, while the edited layout stays untouched.
  const Corrida segunda = corre({QStringLiteral("cerrar")});
  EXPECT_EQ(segunda.codigo, 0) << segunda.error.toStdString();
  EXPECT_FALSE(segunda.error.contains(QStringLiteral("Se conserva"))) << segunda.error.toStdString();
  EXPECT_EQ(lee(QDir(home).filePath(QStringLiteral("CZ80MM.rpt"))), editado);
}

}  // namespace
}  // namespace ventasinicio_test
