// The statement-list runner on the embedded engine as on the server: a statement error does not
// stop the batch, a caller's open transaction nests, a locked database costs one time-out, and
// the error row reaches the log file when AUX_ERR cannot take it.
#include "ScriptsTestSupport.h"
#include "common/ManejaError.h"
#include "common/Scripts.h"
#include "data/Session.h"
#include "platform/db/Trace.h"
#include "platform/db/sqlite/SqliteEngine.h"
#include "platform/runtime/CodePage.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace scriptslote_test {
namespace {

using scriptstest::SesionScripts;
using testsupport::ScriptedDialogs;

// The composite key of PRUEBA_DET matters to the tests: (3, 1) can be added next to (1, 1), while
// a second (1, 1) is a duplicate.
const QString kEsquema = QStringLiteral(
    "CREATE TABLE PRUEBA_CAB (ID int NOT NULL PRIMARY KEY, NOMBRE varchar(20) NULL, TOTAL money NULL)\n"
    "GO\n"
    "CREATE TABLE PRUEBA_DET (ID int NOT NULL, RENGLON int NOT NULL, ARTICULO varchar(10) NULL,\n"
    "  CONSTRAINT PK_PRUEBA_DET PRIMARY KEY (ID, RENGLON))\n"
    "GO\n");
// ID 1 is taken in both tables, so insertCab(1) and insertDet(1, 1) collide, while the other IDs
// used below are free.
const QString kFilas = QStringLiteral(
    "INSERT INTO PRUEBA_CAB (ID, NOMBRE, TOTAL) VALUES (1, 'Primero', 10)\n"
    "INSERT INTO PRUEBA_DET (ID, RENGLON, ARTICULO) VALUES (1, 1, 'A1')\n");
const QStringList kTablas = {QStringLiteral("PRUEBA_CAB"), QStringLiteral("PRUEBA_DET")};

QString insertCab(int id) {
  return QStringLiteral("INSERT INTO PRUEBA_CAB (ID, NOMBRE, TOTAL) VALUES (%1, 'x', 5)").arg(id);
}
QString insertDet(int id, int renglon) {
  return QStringLiteral("INSERT INTO PRUEBA_DET (ID, RENGLON, ARTICULO) VALUES (%1, %2, 'x')").arg(id).arg(renglon);
}

// nativo starts at -1 so that a number written by the runner can be told from an output left
// alone.
struct Corrida {
  bool huboError = false;
  long nativo = -1;
  QString lote;
  QString textoError;
};

// Nothing is silenced and the message is on, so a test that expects a failure must register its
// box in ScriptedDialogs before calling this.
Corrida corre(const QStringList& sentencias) {
  Corrida c;
  common::GActualizarDatoScript(sentencias, c.huboError, c.nativo, false, false, c.lote, c.textoError, true);
  return c;
}

// Runs on the gDB() connection, the one the batch uses, so a BEGIN TRANSACTION sent here is still
// open when corre starts.
void ejecuta(const QString& sql) {
  QString t = sql;
  long n = 0;
  gDB().EjecutaConsultaSQL(t, n);
}

// The reference cast throws std::bad_cast for any other engine. Pass the TestDatabase connection:
// the gDB() one is opened through the MotorEnvoltorio factory, and that wrapper is not a
// SqliteEngine.
sqlite3* crudo(db::Connection& c) { return dynamic_cast<db::sqlite::SqliteEngine&>(*c.engine()).handle(); }

// A log that cannot be opened gives an empty text, so the checks on its content fail instead of
// the read.
QString logErrores() {
  QFile f(common::ArchivoLogError());
  if (!f.open(QIODevice::ReadOnly)) return QString();
  return rt::fromCp1252(f.readAll());
}

TEST(GActualizarDatoScriptLote, DosClavesDuplicadasDanCadaErrorEnOrden) {
  SesionScripts s(kFilas, kEsquema);
  const QStringList antes = scriptstest::volcado(s.db.connection(), kTablas);
  ScriptedDialogs dialogs;
  dialogs.expectMsgBox().title(QStringLiteral("Aviso al Operador!")).style(16);
  // The second and fourth statements collide. The valid ones around them show that the batch goes
  // on after the first error and that their rows are undone too.
  const Corrida c = corre({insertCab(3), insertCab(1), insertDet(3, 1), insertDet(1, 1), insertCab(4)});

  EXPECT_TRUE(c.huboError);
  EXPECT_EQ(c.nativo, 2627);
  EXPECT_EQ(scriptstest::volcado(s.db.connection(), kTablas), antes) << "the whole batch is undone";
  EXPECT_EQ(gDB().gCnn().transactionCount(), 0);
  // Every error but the last ("statement terminated"), in order: both duplicates are there.
  const QStringList lineas = c.textoError.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  // Each duplicate gives 2627 and then 3621, four errors in all; without the last one, three lines
  // remain.
  ASSERT_EQ(lineas.size(), 3) << c.textoError.toStdString();
  EXPECT_TRUE(lineas[0].startsWith(QStringLiteral("2627 : "))) << lineas[0].toStdString();
  EXPECT_TRUE(lineas[0].contains(QLatin1String("PRUEBA_CAB")));
  EXPECT_TRUE(lineas[1].startsWith(QStringLiteral("3621 : ")));
  EXPECT_TRUE(lineas[2].startsWith(QStringLiteral("2627 : ")));
  EXPECT_TRUE(lineas[2].contains(QLatin1String("PRUEBA_DET")));
  ASSERT_EQ(dialogs.asked().size(), 1u);
  EXPECT_EQ(dialogs.asked().front().prompt, c.textoError);
  const QList<scriptstest::Fila> errores = s.leer(QStringLiteral("SELECT * FROM AUX_ERR"));
  ASSERT_EQ(errores.size(), 1);
  // The row keeps the first 250 characters of the text, so the expected value is cut to the same
  // length before comparing.
  EXPECT_EQ(scriptstest::texto(errores[0], "Descripcion").trimmed(), c.textoError.left(250).trimmed());
  EXPECT_EQ(scriptstest::texto(errores[0], "Sql"), c.lote);
}

TEST(GActualizarDatoScriptLote, UnaFallaDelLoteDeshaceTodoComoElServidor) {
  SesionScripts s(kFilas, kEsquema);
  ScriptedDialogs dialogs;
  dialogs.expectMsgBox().title(QStringLiteral("Aviso al Operador!"));
  ejecuta(QStringLiteral("BEGIN TRANSACTION"));
  ejecuta(insertCab(7));
  // The batch nests inside the open transaction that holds row 7, and its second statement is a
  // duplicate.
  const Corrida c = corre({insertCab(3), insertCab(1)});
  EXPECT_TRUE(c.huboError);
  EXPECT_EQ(gDB().gCnn().transactionCount(), 0);
  // The rollback reaches the outermost level, so the caller's row 7 is lost along with row 3 of
  // the batch.
  EXPECT_EQ(s.cuenta(QStringLiteral("PRUEBA_CAB WHERE ID IN (3, 7)")), 0);
  EXPECT_EQ(s.cuenta(QStringLiteral("AUX_ERR WHERE Error = 2627")), 1);
}

// Another workstation writing: the batch waits one time-out, not a second one for its error
// row, which then goes to the log file.
TEST(GActualizarDatoScriptLote, UnaBaseBloqueadaEsperaUnaSolaVezYNoPierdeLaFila) {
  SesionScripts s(kFilas, kEsquema);
  // The log file can outlast a test; removing it makes the text read below come from this run.
  QFile::remove(common::ArchivoLogError());
  s.db.connection().Execute(QStringLiteral("BEGIN TRANSACTION"));
  // The uncommitted insert keeps SQLite's single write lock on this second connection, so a write
  // through gDB() has to wait.
  s.db.connection().Execute(insertDet(9, 9));
  gDB().gCnn().setCommandTimeout(1);
  ScriptedDialogs dialogs;
  dialogs.expectMsgBox().title(QStringLiteral("Aviso al Operador!")).promptContains(QStringLiteral("1205 : "));
  QFile::remove(db::trace::filePath());
  db::trace::setEnabled(true);
  // The trace is on just around this call, so the waits counted below belong to the batch and its
  // error row.
  const Corrida c = corre({insertCab(3)});
  db::trace::setEnabled(false);
  // The lock is released after the batch has returned; any earlier and the error row could have
  // entered AUX_ERR.
  s.db.connection().Execute(QStringLiteral("ROLLBACK TRANSACTION"));

  EXPECT_TRUE(c.huboError);
  EXPECT_EQ(c.nativo, 1205);
  // The statements that waited out the lock, from the statement trace: one, not a second one
  // for the error row.
  QFile f(db::trace::filePath());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString traza = QString::fromUtf8(f.readAll());
  int esperas = 0;
  // An entry can span several lines, the later ones starting with a space. The flag counts an
  // entry once even if the marker appears again in its indented lines.
  bool enEsta = false;
  for (const QString& linea : traza.split(QLatin1Char('\n'))) {
    if (!linea.startsWith(QLatin1Char(' '))) enEsta = false;  // a new entry
    if (!enEsta && linea.contains(QStringLiteral("(1205) [HYT00]"))) {
      ++esperas;
      enEsta = true;
    }
  }
  EXPECT_EQ(esperas, 1) << traza.toStdString();
  EXPECT_EQ(s.cuenta(QStringLiteral("AUX_ERR")), 0);
  const QString log = logErrores();
  EXPECT_TRUE(log.contains(QStringLiteral("Error: 1205"))) << log.toStdString();
  EXPECT_TRUE(log.contains(QStringLiteral("Usuario: OPERADOR")));
  EXPECT_TRUE(log.contains(QStringLiteral("Proceso: ") + gDB().programa()));
  // The log writes control characters as escapes: a carriage return in the batch becomes a
  // backslash and an r, so the expected text needs the same change.
  QString sql = c.lote;
  sql.replace(QStringLiteral("\r"), QStringLiteral("\\r"));
  EXPECT_TRUE(log.contains(QStringLiteral("Sql: ") + sql));
  EXPECT_TRUE(log.contains(QStringLiteral("Descripcion: ") + c.textoError.trimmed().replace(QStringLiteral("\r\n"),
                                                                                           QStringLiteral("\\r\\n"))));
}

TEST(RegistraError, UnaFilaQueAuxErrNoTomaVaAlArchivo) {
  SesionScripts s(kFilas, kEsquema);
  QFile::remove(common::ArchivoLogError());
  // The trigger is created through the raw SQLite handle and is stored in the database, so it also
  // rejects the inserts that arrive through gDB().
  ASSERT_EQ(sqlite3_exec(crudo(s.db.connection()), "CREATE TRIGGER SIN_LUGAR BEFORE INSERT ON AUX_ERR BEGIN "
                                          "SELECT RAISE(ABORT, 'sin lugar'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  QString proceso = QStringLiteral("PRUEBA");
  // The SQL holds a real carriage return and a single backslash. In the log the first becomes \r
  // and the second is doubled, which keeps an escaped return distinct from a literal backslash and
  // r.
  EXPECT_FALSE(common::RegistraError(QStringLiteral("UPDATE X\rSET Y = 'a\\b'"), proceso, 547, QStringLiteral("referencia")));
  EXPECT_EQ(s.cuenta(QStringLiteral("AUX_ERR")), 0);
  const QString log = logErrores();
  EXPECT_TRUE(log.contains(QStringLiteral("Proceso: PRUEBA | "))) << log.toStdString();
  EXPECT_TRUE(log.contains(QStringLiteral("Error: 547 | Descripcion: referencia | Sql: UPDATE X\\rSET Y = 'a\\\\b' | ")));
  EXPECT_EQ(log.count(QStringLiteral("\r\n")), 1) << "one line";
}

}  // namespace
}  // namespace scriptslote_test
