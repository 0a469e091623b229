/*
 * Exercises DB_Dll once it is open: reading through dropped links, telling transaction statements
 * apart, running statements that fail, and reporting errors to the operator and the log. A failure
 * takes one of several routes: a silent reconnection, a box, or an entry left in gCnn().errors()
 * for the caller to inspect. The Caida tests script the drops through EngineScript, while
 * Sentencias runs on a real SQLite file. ScriptedDialogs holds the operator's answers and has to
 * be filled before the call that asks. The last test covers the shared objects that Session hands
 * out and discards.
 */
#include "DbDllTestEngine.h"
#include "data/Session.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Paths.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace db_dllconsultas_test {
using namespace data;

namespace {

using dbtest::EngineScript;

// ---- Reconnection on a dropped link ----

class Caida : public ::testing::Test {
 protected:
  // The time-out, isolation level and default database are set after the opening, with values a
  // test can recognise, because these are the settings a reconnection has to carry over.
  void SetUp() override {
    s = dbtest::abreFalso(d);
    s->answer(QStringLiteral("FROM ARTICULOS"), dbtest::filas({QStringLiteral("CODIGO")}, {{rt::Value("A1")}}));
    d.gCnn().setCommandTimeout(90);
    d.gCnn().setIsolationLevel(db::adXactReadUncommitted);
    d.gCnn().setDefaultDatabase(QStringLiteral("VENTAS"));
    // Forgets the opening done above, so from here on the counter holds reconnections alone.
    s->opens = 0;
  }
  QString consulta = QStringLiteral("SELECT * FROM ARTICULOS");
  DB_Dll d;
  std::shared_ptr<EngineScript> s;
};

// Each drop costs one reopen and one repeat of the query. With five drops the query is sent six
// times, and the sixth succeeds without the operator noticing.
TEST_F(Caida, HastaCincoReconexionesSinAviso) {
  for (int caidas = 1; caidas <= 5; ++caidas) {
    s->dropsLeft = caidas;
    s->opens = 0;
    testsupport::ScriptedDialogs dialogs;  // none expected
    db::Recordset rs;
    d.AbrirRecordset(consulta, rs);
    ASSERT_EQ(rs.State(), db::adStateOpen) << caidas;
    EXPECT_EQ(rs.Fields(QStringLiteral("CODIGO")).Value(), rt::Value("A1"));
    EXPECT_EQ(s->opens, caidas) << "one reopen per drop";
    EXPECT_TRUE(d.gOpenFlag);
    // The reopen used the short time-out; the statements after it keep the session's.
    EXPECT_EQ(s->lastOpen.commandTimeoutSeconds, 5);
    // The short time-out is for the reopen alone. If it stayed in force, a long query after a
    // reconnection would be cut off after 5 seconds instead of 90.
    EXPECT_EQ(d.gCnn().CommandTimeout(), 90);
    EXPECT_EQ(s->timeouts.last(), 90);
    // Checked on both sides: the connection's own property, and the level the engine actually
    // received. A new link does not inherit the level of the old one, so it has to be sent again.
    EXPECT_EQ(d.gCnn().IsolationLevel(), db::adXactReadUncommitted);
    EXPECT_EQ(s->isolation, db::adXactReadUncommitted);
    EXPECT_EQ(s->lastOpen.defaultDatabase, QStringLiteral("VENTAS"));
  }
}

// After five reconnections the next drop goes to the operator. With six drops, Retry repeats the
// query and finds the link up. With seven, the repeated query drops again, and since the five
// reconnections are already spent the box returns at once; answering Abort leaves the recordset
// closed.
TEST_F(Caida, LaSextaCaidaPreguntaAlOperador) {
  struct Caso {
    int caidas;
    int respuesta;
    bool abierto;
  };
  const Caso casos[] = {
      {6, ui::vbAbort, false},   // gives up: a closed recordset, no error raised
      {6, ui::vbIgnore, false},  // goes on: nothing follows the open
      {6, ui::vbRetry, true},    // repeats the open, which now finds the link up
      {7, ui::vbRetry, false},   // the count is not reset: asked again, then given up
  };
  for (const Caso& c : casos) {
    s->dropsLeft = c.caidas;
    s->opens = 0;
    testsupport::ScriptedDialogs dialogs;
    dialogs.expectMsgBox()
        .promptContains(QStringLiteral("AbrirRecordset"))
        .promptContains(QStringLiteral("se perdió el enlace"))
        .style(ui::vbAbortRetryIgnore | ui::vbCritical)
        .answer(c.respuesta);
    if (c.caidas == 7) dialogs.expectMsgBox().promptContains(QStringLiteral("AbrirRecordset")).answer(ui::vbAbort);
    db::Recordset rs;
    d.AbrirRecordset(consulta, rs);
    EXPECT_EQ(rs.State() == db::adStateOpen, c.abierto) << c.caidas << " " << c.respuesta;
    EXPECT_EQ(s->opens, 5) << "a sixth reconnection is not attempted";
    // The rows share one object and one script, so drops left over from a row must not reach the
    // next.
    s->dropsLeft = 0;
  }
}

// A new link would not contain the open transaction: its earlier statements would be lost and the
// later ones committed one by one. The drop is therefore reported through the box at the first
// occurrence, with no reopen.
TEST_F(Caida, DentroDeUnaTransaccionNoSeReconecta) {
  QString begin = QStringLiteral("BEGIN TRANSACTION");
  long n = 0;
  // Set before the statement runs, because the object learns from this count whether a transaction
  // is open.
  s->tranCount = 1;  // what the server reports after it
  d.EjecutaConsultaSQL(begin, n);
  s->dropsLeft = 1;
  testsupport::ScriptedDialogs dialogs;
  dialogs.expectMsgBox().promptContains(QStringLiteral("AbrirRecordset")).answer(ui::vbAbort);
  db::Recordset rs;
  d.AbrirRecordset(consulta, rs);
  EXPECT_EQ(rs.State(), db::adStateClosed);
  EXPECT_EQ(s->opens, 0) << "reopening would go on in autocommit";
  ASSERT_FALSE(d.gCnn().errors().isEmpty()) << "the failure stays for the caller";
  EXPECT_EQ(d.gCnn().errors().first().sqlState, QStringLiteral("08S01"));

  // Once the transaction is over, a drop is reconnected again.
  QString rollback = QStringLiteral("ROLLBACK TRANSACTION");
  // The count has to be back at zero before the ROLLBACK is sent; otherwise the object would still
  // believe itself inside a transaction, and the next drop would not be reconnected.
  s->tranCount = 0;
  d.EjecutaConsultaSQL(rollback, n);
  s->dropsLeft = 1;
  d.AbrirRecordset(consulta, rs);
  EXPECT_EQ(rs.State(), db::adStateOpen);
  EXPECT_EQ(s->opens, 1);
}

// With a connection passed as third argument, the reconnection applies to that one. The three
// opens are the explicit one above plus one for each of the two drops, and the value "R1" instead
// of "A1" shows which engine answered.
TEST_F(Caida, OtraConexionSeReconectaElla) {
  db::Connection otra;
  auto so = dbtest::instala(otra);
  otra.Open(QStringLiteral("Provider=SQLOLEDB;Server=remoto;"));
  so->answer(QStringLiteral("FROM ARTICULOS"), dbtest::filas({QStringLiteral("CODIGO")}, {{rt::Value("R1")}}));
  so->dropsLeft = 2;
  db::Recordset rs;
  d.AbrirRecordset(consulta, rs, &otra);
  ASSERT_EQ(rs.State(), db::adStateOpen);
  EXPECT_EQ(rs.Fields(QStringLiteral("CODIGO")).Value(), rt::Value("R1"));
  EXPECT_EQ(so->opens, 3);
  EXPECT_EQ(s->opens, 0) << "the object's own connection is left alone";
}

// The first call fails to reopen and leaves the object closed. The second starts from that closed
// state and has to work, so a failed reconnection does not make the object unusable.
TEST(ReintentaConectar, ServidorCaidoDejaLaBanderaEnFalso) {
  DB_Dll d;
  auto s = dbtest::abreFalso(d);
  s->openFailuresLeft = 1;
  testsupport::ScriptedDialogs dialogs;  // a general failure ends silently
  d.ReintentaConectar();
  EXPECT_FALSE(d.gOpenFlag);
  d.ReintentaConectar();  // closed already: no failure, opens
  EXPECT_TRUE(d.gOpenFlag);
}

// ---- Statements ----

TEST(EsSentenciaTransaccion, PorLasPalabrasIniciales) {
  struct Caso {
    const char* texto;
    bool transaccion;
  };
  const Caso casos[] = {
      {"BEGIN TRANSACTION", true},
      {"  begin tran", true},
      {"COMMIT", true},
      {"COMMIT TRANSACTION", true},
      {"ROLLBACK TRANSACTION", true},
      {"SAVE TRAN punto", true},
      {"SET TRANSACTION ISOLATION LEVEL READ UNCOMMITTED", true},
      {"BEGIN TRANSACTION \r\r\rINSERT INTO T VALUES (1)\r", true},
      {"INSERT INTO T VALUES (1)\nCOMMIT TRANSACTION", true},
      {"UPDATE T SET A = 1; rollback", true},
      {"CREATE TABLE TRANSFERENCIAS (X int)", false},
      {"SELECT * FROM TRANSACCIONES", false},
      {"UPDATE T SET OBS = 'BEGIN TRANSACTION'", false},
      {"INSERT INTO T VALUES ('a\rCOMMIT')", false},
      {"INSERT INTO [x\rCOMMIT] VALUES (1)", false},
      {"-- COMMIT\rSELECT 1", false},
      {"/* COMMIT */ SELECT 1", false},
      {"/* una /* nota */ COMMIT */ SELECT 1", false},
      {"/* nota */ COMMIT TRANSACTION", true},
      {"SELECT 1 COMMIT", true},
      {"BEGIN\rSELECT 1\rEND", false},
      {"begin distributed transaction\rINSERT INTO T VALUES (1)", true},
      {"BEGIN TRY\rSELECT 1\rEND TRY", false},
      {"", false},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(DB_Dll::EsSentenciaTransaccion(QString::fromUtf8(c.texto)), c.transaccion) << c.texto;
}

// Whether a box appears depends on both the statement and the error. Text with a transaction
// statement stays silent even for a truncation, and a syntax error is silent too; the other
// failures here are shown. In each case the errors stay in the collection, so a caller has to look
// there and not rely on the box.
TEST(EjecutaConsultaSQL, AvisosSegunLaFalla) {
  const db::Error truncado = dbtest::TestEngine::error(db::err::kDataTruncated, db::native::kTruncation,
                                                      QStringLiteral("22001"), QStringLiteral("Los datos se truncarían."));
  const db::Error terminada = dbtest::TestEngine::error(db::err::kDataTruncated, db::native::kStatementTerminated,
                                                       QStringLiteral("01000"), QStringLiteral("Se terminó la instrucción."));
  const db::Error sintaxis = dbtest::TestEngine::error(db::err::kSyntax, 102, QStringLiteral("42000"),
                                                      QStringLiteral("Sintaxis incorrecta."));
  const db::Error otra = dbtest::TestEngine::error(db::err::kNotSupported, 0, QStringLiteral("HY000"),
                                                  QStringLiteral("No se admite."));
  struct Caso {
    const char* sentencia;
    QList<db::Error> errores;
    bool aviso;
  };
  const Caso casos[] = {
      // A truncation is shown and stays in the collection.
      {"INSERT INTO T (A) VALUES ('largo')", {truncado, terminada}, true},
      {"BEGIN TRANSACTION \r\r\rINSERT INTO T (A) VALUES ('largo')\r", {truncado, terminada}, false},
      {"COMMIT TRANSACTION", {otra}, false},
      {"UPDATE T SET A = 1", {sintaxis}, false},
      {"CREATE TABLE TRANSFERENCIAS (X int)", {otra}, true},  // "TRANS" inside a name is no transaction
  };
  for (const Caso& c : casos) {
    DB_Dll d;
    auto s = dbtest::abreFalso(d);
    s->failNext = c.errores;
    testsupport::ScriptedDialogs dialogs;
    // The box shows the first error's description. The truncation rows carry a second entry for
    // the terminated statement, which is kept in the collection but not shown.
    if (c.aviso)
      dialogs.expectMsgBox().prompt(c.errores.first().description).style(ui::vbCritical).title(QStringLiteral("Aviso al operador!!!"));
    QString sql = QString::fromUtf8(c.sentencia);
    // Starts at -1, so finding 0 afterwards proves that the failed call wrote the count.
    long afectadas = -1;
    d.EjecutaConsultaSQL(sql, afectadas);
    ASSERT_EQ(d.gCnn().errors().Count(), c.errores.size()) << c.sentencia;
    EXPECT_EQ(d.gCnn().errors().first().nativeError, c.errores.first().nativeError);
    EXPECT_EQ(afectadas, 0);
  }
}

// Opens a real SQLite file holding two accounts. Their codes are right-aligned in four characters,
// and statements here have to write them that way, as in '   1'.
class Sentencias : public ::testing::Test {
 protected:
  void SetUp() override {
    base = std::make_unique<testsupport::TestDatabase>(
        QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, NOMBRE) VALUES ('   1', 'Uno')\n"
                       "INSERT INTO MA_CUENTAS (CODIGO, NOMBRE) VALUES ('   2', 'Dos')"));
    d.gServidor = QStringLiteral("SQLITE");
    d.gDbName = base->path();
    d.OpenServerADODB(false, 3, QString(), false, false);
    // A fatal failure in SetUp makes the test body be skipped, so no test runs on a closed
    // connection.
    ASSERT_TRUE(d.gOpenFlag);
  }
  // Declared before d on purpose to be kept: members are destroyed in reverse order, so the DB_Dll
  // goes first and the database it uses afterwards.
  std::unique_ptr<testsupport::TestDatabase> base;
  DB_Dll d;
};

// A repeated key is something callers can expect and handle, so it arrives without a box. It is
// recognised by kDuplicateKey in nativeError, here with the embedded engine.
TEST_F(Sentencias, ClaveDuplicadaQuedaEnLaColeccionSinAviso) {
  testsupport::ScriptedDialogs dialogs;  // nothing shown
  QString sql = QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, NOMBRE) VALUES ('   1', 'Otra')");
  long afectadas = -1;
  d.EjecutaConsultaSQL(sql, afectadas);
  ASSERT_FALSE(d.gCnn().errors().isEmpty());
  EXPECT_EQ(d.gCnn().errors().first().nativeError, db::native::kDuplicateKey);
  EXPECT_EQ(afectadas, 0);
}

// One method serves both uses: without a recordset it reports the rows changed, and with one it
// leaves the result open in it for the caller to read.
TEST_F(Sentencias, FilasAfectadasYFilasDevueltas) {
  testsupport::ScriptedDialogs dialogs;
  QString sql = QStringLiteral("UPDATE MA_CUENTAS SET NOMBRE = 'x' WHERE CODIGO <> ''");
  long afectadas = 0;
  d.EjecutaConsultaSQL(sql, afectadas);
  EXPECT_TRUE(d.gCnn().errors().isEmpty()) << d.gCnn().errors().summary().toStdString();
  EXPECT_EQ(afectadas, 2);
  db::Recordset rs;
  QString consulta = QStringLiteral("SELECT COUNT(*) AS N FROM MA_CUENTAS");
  d.EjecutaConsultaSQL(consulta, afectadas, &rs);
  ASSERT_EQ(rs.State(), db::adStateOpen);
  EXPECT_EQ(rt::toDouble(rs.Fields(QStringLiteral("N")).Value()), 2.0);
}

// On the embedded engine the server's clock is read without a statement: the same second its
// getDate() gives, read before and after. An engine that does not keep this machine's clock
// (a server, a stand-in) is asked.
TEST_F(Sentencias, LaHoraDelMotorEmbebidoEsLaDeSuGetDate) {
  // Asks the engine through an ordinary query, to have something to compare the direct reading
  // with.
  const auto getDate = [&] {
    db::Recordset rs;
    QString sql = QStringLiteral("select getDate() as fecha");
    d.AbrirRecordset(sql, rs);
    return rt::CDate(rs.Fields(QStringLiteral("fecha")).Value());
  };
  // The direct reading is held between two queries instead of being compared with one, because the
  // second may change in between: 10:00:01 before, then 10:00:02 for both later readings, is a
  // correct result.
  const QDateTime antes = getDate();
  QDateTime hora;
  ASSERT_TRUE(d.HoraLocalDelMotor(hora));
  const QDateTime despues = getDate();
  EXPECT_LE(antes, hora);
  EXPECT_LE(hora, despues);
  // Whole seconds only; a fraction could put the value after the second query's reading.
  EXPECT_EQ(hora.time().msec(), 0);

  DB_Dll otro;
  auto guion = dbtest::abreFalso(otro);
  EXPECT_FALSE(otro.HoraLocalDelMotor(hora));
}

// The BEGIN and the INSERT travel in one text and the ROLLBACK in a later call. For the row to
// disappear, the transaction has to stay open on the same connection between the two calls.
TEST_F(Sentencias, UnaTransaccionSigueAbiertaEntreLlamadas) {
  testsupport::ScriptedDialogs dialogs;
  long n = 0;
  QString begin = QStringLiteral("BEGIN TRANSACTION \r\r\rINSERT INTO MA_CUENTAS (CODIGO) VALUES ('   3')\r");
  d.EjecutaConsultaSQL(begin, n);
  QString rollback = QStringLiteral("ROLLBACK TRANSACTION");
  d.EjecutaConsultaSQL(rollback, n);
  EXPECT_FALSE(d.ExisteEnTabla(QStringLiteral("MA_CUENTAS"), QStringLiteral("3"), QStringLiteral("CODIGO")));
  QString commit = QStringLiteral("COMMIT TRANSACTION");
  d.EjecutaConsultaSQL(commit, n);  // nothing open: fails, and says nothing
  EXPECT_FALSE(d.gCnn().errors().isEmpty());
}

TEST_F(Sentencias, CierraRecordset) {
  testsupport::ScriptedDialogs dialogs;
  db::Recordset rs;
  d.CierraRecordset(rs);  // closed: nothing happens
  EXPECT_EQ(rs.State(), db::adStateClosed);
  QString q = QStringLiteral("SELECT * FROM MA_CUENTAS");
  // A cursor and a lock that allow editing, needed for the AddNew below.
  d.AbrirRecordset(q, rs, nullptr, db::adOpenDynamic, db::adLockOptimistic);
  ASSERT_EQ(rs.State(), db::adStateOpen);
  // There is no Update after this, so the new row exists only as a pending edit when
  // CierraRecordset is called.
  rs.AddNew();
  rs.Fields(QStringLiteral("CODIGO")).setValue(rt::Value("   9"));
  d.CierraRecordset(rs);  // a pending edit is cancelled, the recordset closed
  EXPECT_EQ(rs.State(), db::adStateClosed);
  EXPECT_FALSE(d.ExisteEnTabla(QStringLiteral("MA_CUENTAS"), QStringLiteral("9"), QStringLiteral("CODIGO")));
}

// SiNoAbre matters only when the query cannot be opened. A query that opens and finds nothing
// gives false in both modes, as the second check shows with Levanta. For a failed opening the
// default gives false after the box, and Levanta raises after the same box.
TEST_F(Sentencias, HayFilaAbrePruebaYCierra) {
  testsupport::ScriptedDialogs dialogs;
  EXPECT_TRUE(d.HayFila(QStringLiteral("SELECT * FROM MA_CUENTAS WHERE CODIGO = '   1'")));
  EXPECT_FALSE(d.HayFila(QStringLiteral("SELECT * FROM MA_CUENTAS WHERE CODIGO = '   7'"), DB_Dll::SiNoAbre::Levanta));
  // A query that cannot be opened is reported by the opening; then it gives no row, or raises as
  // the closed recordset does.
  dialogs.expectMsgBox().promptContains(QStringLiteral("AbrirRecordset")).answer(ui::vbAbort);
  EXPECT_FALSE(d.HayFila(QStringLiteral("SELECT * FROM NO_EXISTE")));
  dialogs.expectMsgBox().promptContains(QStringLiteral("AbrirRecordset")).answer(ui::vbAbort);
  EXPECT_THROW(d.HayFila(QStringLiteral("SELECT * FROM NO_EXISTE"), DB_Dll::SiNoAbre::Levanta), rt::RuntimeError);
}

// By default an empty result and a failed opening give the same empty text, so a caller that has
// to tell them apart must pass Levanta. The descending order puts code '   2' first, hence "Dos".
TEST_F(Sentencias, TextoPrimeraFilaVacioSinFila) {
  testsupport::ScriptedDialogs dialogs;
  const QString nombre = QStringLiteral("NOMBRE");
  EXPECT_EQ(d.TextoPrimeraFila(QStringLiteral("SELECT * FROM MA_CUENTAS ORDER BY CODIGO DESC"), nombre), QStringLiteral("Dos"));
  EXPECT_EQ(d.TextoPrimeraFila(QStringLiteral("SELECT * FROM MA_CUENTAS WHERE CODIGO = '   7'"), nombre), QString());
  dialogs.expectMsgBox().promptContains(QStringLiteral("AbrirRecordset")).answer(ui::vbAbort);
  EXPECT_EQ(d.TextoPrimeraFila(QStringLiteral("SELECT * FROM NO_EXISTE"), nombre), QString());
  dialogs.expectMsgBox().promptContains(QStringLiteral("AbrirRecordset")).answer(ui::vbAbort);
  EXPECT_THROW(d.TextoPrimeraFila(QStringLiteral("SELECT * FROM NO_EXISTE"), nombre, DB_Dll::SiNoAbre::Levanta),
               rt::RuntimeError);
}

// ---- The object's error dialog and its log ----

class Tratamiento : public ::testing::Test {
 protected:
  // Removes a log left by an earlier test, whatever the case of its name. A leftover would spoil
  // the checks that no log exists, and could be the one picked up for appending.
  void SetUp() override {
    QDir programa(rt::programFolder());
    for (const QString& f : programa.entryList({QStringLiteral("*")}, QDir::Files))
      if (f.compare(QLatin1String("KVERR.LOG"), Qt::CaseInsensitive) == 0) programa.remove(f);
  }
  QString logPrograma() const { return rt::programFile(QStringLiteral("KVERR.LOG")); }
};

// Number 0 means there is no error: the call returns 0 at once, with no box and no log, so it may
// be made unconditionally.
TEST_F(Tratamiento, ErrorCeroNoMuestraNiEscribe) {
  DB_Dll d;
  testsupport::ScriptedDialogs dialogs;
  EXPECT_EQ(d.TratamientoErrores(rt::RuntimeError(0, QStringLiteral("nada")), 18, QStringLiteral("X")), 0);
  EXPECT_FALSE(QFile::exists(logPrograma()));
}

TEST_F(Tratamiento, MuestraYAnotaLaRespuesta) {
  struct Caso {
    int estilo;
    int respuesta;
    const char* nombre;
  };
  // Each answer is logged under its Spanish name. OK is the exception: its line ends right after
  // "Respondió : ", which the pattern below accepts as an empty capture.
  const Caso casos[] = {{18, ui::vbRetry, "Reintentar"}, {18, ui::vbIgnore, "Ignorar"}, {18, ui::vbAbort, "Abortar"},
                        {17, ui::vbCancel, "Cancelar"},  {20, ui::vbYes, "Sí"},         {20, ui::vbNo, "No"},
                        {16, ui::vbOK, ""}};
  // A fresh folder means the file holds just the lines written here, so their number can be
  // compared with the number of rows.
  const QString archivo = testsupport::freshFolder(QStringLiteral("log")) + QStringLiteral("/errores.log");
  DB_Dll d;
  d.setArchivoErrores(archivo);
  EXPECT_EQ(d.ArchivoErrores(), archivo);
  testsupport::ScriptedDialogs dialogs;
  // The boxes are all queued first and the calls follow in the same order, so box and call match
  // by position.
  for (const Caso& c : casos)
    dialogs.expectMsgBox()
        .prompt(QStringLiteral("Ha ocurrido el Siguiente Error (13) No coinciden los tipos"))
        .style(c.estilo)
        .title(QStringLiteral("Formato - AddField Aviso al operador!!! "))
        .answer(c.respuesta);
  for (const Caso& c : casos)
    EXPECT_EQ(d.TratamientoErrores(rt::RuntimeError(13, QStringLiteral(" No coinciden los tipos "), QStringLiteral("Formato")),
                                   c.estilo, QStringLiteral("AddField")),
              c.respuesta);
  QFile f(archivo);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  // Byte F3 is "ó" in that code page; UTF-8 would have written two bytes, C3 B3, and the search
  // would fail.
  EXPECT_TRUE(bytes.contains("Respondi\xf3 : ")) << "written in the Windows code page";
  // Lines end in CR LF, so the split leaves an empty piece after the last one; skipping it keeps
  // the count exact.
  const QStringList lineas = rt::fromCp1252(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  ASSERT_EQ(lineas.size(), std::size(casos));
  const QRegularExpression forma(QStringLiteral(
      "^\\d\\d-\\d\\d-\\d{4} \\d\\d:\\d\\d:\\d\\d Rutina: - AddField Mensaje Ha ocurrido el Siguiente Error \\(13\\) "
      "No coinciden los tipos Respondió : (.*)$"));
  for (int i = 0; i < lineas.size(); ++i) {
    const QRegularExpressionMatch m = forma.match(lineas[i]);
    ASSERT_TRUE(m.hasMatch()) << lineas[i].toStdString();
    EXPECT_EQ(m.captured(1), QString::fromUtf8(casos[i].nombre));
  }
  EXPECT_FALSE(QFile::exists(logPrograma())) << "the named file, not the program folder";
}

// With no file named, the log goes to KVERR.LOG in the program folder, and an existing "kverr.log"
// is used instead of creating a second one. Source and routine are also missing here, which leaves
// the title without its first part and two blanks after "Rutina:".
TEST_F(Tratamiento, SinArchivoVaAlDeLaCarpetaDelPrograma) {
  const QString existente = QDir(rt::programFolder()).filePath(QStringLiteral("kverr.log"));
  {
    // The inner block closes this file, and so writes "previa" to disk, before TratamientoErrores
    // opens it to append.
    QFile f(existente);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("previa\r\n");
  }
  DB_Dll d;
  testsupport::ScriptedDialogs dialogs;
  dialogs.expectMsgBox().style(18).title(QStringLiteral(" Aviso al operador!!! ")).answer(ui::vbIgnore);
  EXPECT_EQ(d.TratamientoErrores(rt::RuntimeError(5, QStringLiteral("Argumento"))), ui::vbIgnore);
  QFile f(existente);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString texto = rt::fromCp1252(f.readAll());
  EXPECT_TRUE(texto.startsWith(QLatin1String("previa\r\n"))) << "appended, found without regard to case";
  EXPECT_TRUE(texto.contains(QStringLiteral(" Rutina:  Mensaje Ha ocurrido el Siguiente Error (5) Argumento Respondió : Ignorar")))
      << texto.toStdString();
}

// ---- The session's objects ----

TEST(Session, CadaObjetoSeCreaAlPrimerUsoYReset) {
  // The session's objects are shared by the whole process, so whatever earlier tests left in them
  // is dropped first.
  Session::reset();
  DB_Dll* principal = &gDB();
  EXPECT_EQ(&gDB(), principal);
  const DB_Dll* todos[] = {&gDB(), &gDBRemoto(), &gDBCentral(), &gDBEstadisticas(), &gDBGrupo()};
  // Compares each pair once: five objects give ten pairs. Two accessors returning the same object
  // would mix the state of two connections.
  for (size_t i = 0; i < std::size(todos); ++i)
    for (size_t j = i + 1; j < std::size(todos); ++j) EXPECT_NE(todos[i], todos[j]);
  gDB().gUsuario = QStringLiteral("ana");
  // The pointers taken above are not used after this line, since gDB() now gives a newly made
  // object.
  Session::reset();
  EXPECT_TRUE(gDB().gUsuario.isEmpty()) << "a fresh session has fresh objects";
  EXPECT_FALSE(gDB().gOpenFlag);
}

}  // namespace
}  // namespace db_dllconsultas_test
