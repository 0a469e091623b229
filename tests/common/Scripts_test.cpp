/*
 * Checks the functions that save batches of SQL, read the server's date and close leftover
 * transactions, by running them against a temporary SQLite database. SesionScripts opens gDB()
 * through an engine wrapper whose GuionMotor records the texts sent and injects failures, so a
 * test sets the script first, then calls the function. The results are read back through a second
 * connection, s.db.connection(), which sees committed rows only; a count there therefore proves a
 * commit or a rollback. ScriptedDialogs stands in for the operator and must list the expected
 * boxes before the call. Both the session and the error row in AUX_ERR are part of what is
 * checked.
 */
#include "ScriptsTestSupport.h"
#include "common/Scripts.h"
#include "data/Session.h"
#include "platform/runtime/Conversions.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace scripts_test {
using namespace data;

namespace {

using scriptstest::SesionScripts;
using testsupport::ScriptedDialogs;

// Batches are joined with a carriage return alone, and MotorEnvoltorio splits on the same
// character when it has to fail one statement.
const QString kCR = QStringLiteral("\r");

// Two tables a save touches, with rows already there.
const QString kEsquema = QStringLiteral(
    "CREATE TABLE PRUEBA_CAB (ID int NOT NULL PRIMARY KEY, NOMBRE varchar(20) NULL, TOTAL money NULL)\n"
    "GO\n"
    "CREATE TABLE PRUEBA_DET (ID int NOT NULL, RENGLON int NOT NULL, ARTICULO varchar(10) NULL,\n"
    "  CONSTRAINT PK_PRUEBA_DET PRIMARY KEY (ID, RENGLON))\n"
    "GO\n");
// IDs 1 and 2 are taken in both tables. The tests use 3 and above for new rows, and 1 or 2 to
// force a duplicate.
const QString kFilas = QStringLiteral(
    "INSERT INTO PRUEBA_CAB (ID, NOMBRE, TOTAL) VALUES (1, 'Primero', 10)\n"
    "INSERT INTO PRUEBA_CAB (ID, NOMBRE, TOTAL) VALUES (2, 'Segundo', 20)\n"
    "INSERT INTO PRUEBA_DET (ID, RENGLON, ARTICULO) VALUES (1, 1, 'A1')\n"
    "INSERT INTO PRUEBA_DET (ID, RENGLON, ARTICULO) VALUES (2, 1, 'B1')\n");
// AUX_ERR is left out on purpose: a failed batch adds a row there, which would make the dumps
// before and after differ.
const QStringList kTablas = {QStringLiteral("PRUEBA_CAB"), QStringLiteral("PRUEBA_DET")};

// nombre goes between quotes as it is, so the caller doubles an apostrophe: O''Brien is stored as
// O'Brien.
QString insertCab(int id, const QString& nombre) {
  return QStringLiteral("INSERT INTO PRUEBA_CAB (ID, NOMBRE, TOTAL) VALUES (%1, '%2', 5)").arg(id).arg(nombre);
}

struct Corrida {
  bool huboError = false;
  long nativo = -1;
  // A marker text, so that a test can tell whether the runner wrote the batch or left the output
  // alone.
  QString lote = QStringLiteral("sin tocar");
  QString textoError;
};

// The defaults silence nothing and show the message, so a failing call needs an expected box
// unless a test turns the message off.
Corrida corre(const QStringList& sentencias, bool silDup = false, bool silRef = false, bool mensaje = true) {
  Corrida c;
  common::GActualizarDatoScript(sentencias, c.huboError, c.nativo, silDup, silRef, c.lote, c.textoError, mensaje);
  return c;
}

// ---- The statement list ----

TEST(GActualizarDatoScript, UnaListaDeBlancosNoEjecutaNada) {
  SesionScripts s(kFilas, kEsquema);
  ScriptedDialogs dialogs;
  // Covers both an empty list and one whose items are blanks or a tab; the two must behave alike.
  for (const QStringList& lista : {QStringList{}, QStringList{QString(), QStringLiteral("   "), QStringLiteral("\t")}}) {
    s.guion->enviados.clear();
    Corrida c;
    // The outputs start with values opposite to the expected ones, so the reset of huboError and
    // the untouched nativo can both be seen.
    c.huboError = true;
    c.nativo = 77;
    common::GActualizarDatoScript(lista, c.huboError, c.nativo, false, false, c.lote, c.textoError, true);
    EXPECT_FALSE(c.huboError);
    EXPECT_EQ(c.nativo, 77) << "the native output is left as it was";
    EXPECT_EQ(c.lote, QStringLiteral("sin tocar"));
    // Not even a BEGIN TRANSACTION may reach the engine.
    EXPECT_TRUE(s.guion->enviados.isEmpty()) << s.guion->enviados.join(QLatin1String(" | ")).toStdString();
  }
}

TEST(GActualizarDatoScript, UnaListaCorrectaSeGrabaEnUnLoteYSeConfirma) {
  SesionScripts s(kFilas, kEsquema);
  ScriptedDialogs dialogs;
  // The blank items sit between and after the real statements, to show that they leave no empty
  // line in the batch.
  const QStringList lista = {insertCab(3, QStringLiteral("O''Brien")), QString(),
                             QStringLiteral("UPDATE PRUEBA_CAB SET TOTAL = 99 WHERE ID = 1"), QStringLiteral("  ")};
  const Corrida c = corre(lista);
  EXPECT_FALSE(c.huboError);
  // The batch is the opening line, three carriage returns and then each non-blank statement
  // followed by one. Items 1 and 3 of the list are blank, so lista[0] and lista[2] are what
  // remains.
  EXPECT_EQ(c.lote, QStringLiteral("BEGIN TRANSACTION ") + kCR + kCR + kCR + lista[0] + kCR + lista[2] + kCR);
  // The whole list travels as one text and the commit as another. Comparing the complete list of
  // texts also shows that nothing else was sent.
  EXPECT_EQ(s.guion->enviados, (QStringList{c.lote, QStringLiteral("COMMIT TRANSACTION")}));
  EXPECT_EQ(s.cuenta(QStringLiteral("PRUEBA_CAB WHERE ID = 3 AND NOMBRE = 'O''Brien'")), 1);
  EXPECT_EQ(s.cuenta(QStringLiteral("PRUEBA_CAB WHERE ID = 1 AND TOTAL = 99")), 1);
  EXPECT_EQ(s.cuenta(QStringLiteral("AUX_ERR")), 0);
  EXPECT_EQ(gDB().gCnn().transactionCount(), 0);
}

TEST(GActualizarDatoScript, UnaClaveDuplicadaDeshaceTodoElLote) {
  SesionScripts s(kFilas, kEsquema);
  // The duplicate is in the middle, so the check covers a valid statement before the failure and
  // another after it.
  const QStringList lista = {insertCab(3, QStringLiteral("Nuevo")), insertCab(1, QStringLiteral("Repetido")),
                             insertCab(4, QStringLiteral("Otro"))};
  const QStringList antes = scriptstest::volcado(s.db.connection(), kTablas);
  ScriptedDialogs dialogs;
  dialogs.expectMsgBox().title(QStringLiteral("Aviso al Operador!")).style(16).promptContains(QStringLiteral("2627 : "));
  const Corrida c = corre(lista);

  EXPECT_TRUE(c.huboError);
  EXPECT_EQ(c.nativo, 2627);
  EXPECT_EQ(scriptstest::volcado(s.db.connection(), kTablas), antes) << "no row of the batch is kept";
  // The engine's own record shows how the batch ended: a rollback was sent and no commit.
  EXPECT_TRUE(s.guion->huboRollback());
  EXPECT_FALSE(s.guion->huboCommit());
  EXPECT_EQ(gDB().gCnn().transactionCount(), 0);

  // The box: one line, native number, " : " and the description.
  ASSERT_EQ(dialogs.asked().size(), 1u);
  const QString aviso = dialogs.asked().front().prompt;
  EXPECT_TRUE(aviso.startsWith(QStringLiteral("2627 : "))) << aviso.toStdString();
  EXPECT_TRUE(aviso.endsWith(QStringLiteral("\r\n")));
  // The duplicate is followed by the closing "statement terminated" error, which is left out,
  // hence a single line.
  EXPECT_EQ(aviso.count(QStringLiteral("\r\n")), 1);
  EXPECT_EQ(c.textoError, aviso);

  // One error row holding the batch as sent.
  const QList<scriptstest::Fila> errores = s.leer(QStringLiteral("SELECT * FROM AUX_ERR"));
  ASSERT_EQ(errores.size(), 1);
  // Sql holds the complete batch with its opening line, the same text returned in lote.
  EXPECT_EQ(scriptstest::texto(errores[0], "Sql"), c.lote);
  EXPECT_EQ(rt::toLong(errores[0].value(QStringLiteral("ERROR"))), 2627);
  EXPECT_EQ(scriptstest::texto(errores[0], "Descripcion").trimmed(), aviso.trimmed());
  EXPECT_EQ(scriptstest::texto(errores[0], "Proceso"), gDB().programa());
  EXPECT_EQ(scriptstest::texto(errores[0], "Usuario"), QStringLiteral("OPERADOR"));
}

// Each flag silences one number: silDup covers 2627 and silRef covers 547. With the wrong flag, or
// with another number such as 515, the box appears even if both flags are set.
TEST(GActualizarDatoScript, LasFallasSilenciadasNoAvisanYDevuelvenLaDescripcion) {
  struct Caso {
    const char* nombre;
    int32_t nativo;
    bool silDup, silRef;
    bool aviso;
  } casos[] = {
      {"duplicado silenciado", 2627, true, false, false},
      {"referencia silenciada", 547, false, true, false},
      {"duplicado con solo la referencia silenciada", 2627, false, true, true},
      {"referencia con solo el duplicado silenciado", 547, true, false, true},
      {"otra falla con ambos silenciados", 515, true, true, true},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    SesionScripts s(kFilas, kEsquema);
    // fallaLote lets the real engine run the batch and reports the errors afterwards. Row 3 was
    // therefore inserted inside the transaction, and its absence below is the work of the
    // rollback.
    s.guion->fallaLote = {scriptstest::error(caso.nativo, QStringLiteral("la descripción")),
                          scriptstest::error(3621, QStringLiteral("Se terminó la instrucción."))};
    ScriptedDialogs dialogs;
    // In the silenced cases no box is registered, so the run is expected to go through without
    // one.
    if (caso.aviso) dialogs.expectMsgBox().title(QStringLiteral("Aviso al Operador!"));
    const Corrida c = corre({insertCab(3, QStringLiteral("x"))}, caso.silDup, caso.silRef);
    EXPECT_TRUE(c.huboError);
    EXPECT_EQ(c.nativo, caso.nativo);
    EXPECT_EQ(s.cuenta(QStringLiteral("PRUEBA_CAB WHERE ID = 3")), 0);
    const QList<scriptstest::Fila> errores = s.leer(QStringLiteral("SELECT * FROM AUX_ERR"));
    ASSERT_EQ(errores.size(), 1);
    // The aviso cases get the number, " : ", the description and a line end; the silenced ones get
    // the bare description.
    const QString linea = QString::number(caso.nativo) + QStringLiteral(" : la descripción\r\n");
    if (caso.aviso) {
      EXPECT_EQ(c.textoError, linea);
      EXPECT_EQ(scriptstest::texto(errores[0], "Descripcion").trimmed(), linea.trimmed());
    } else {
      EXPECT_EQ(c.textoError, QStringLiteral("la descripción"));
      // A silenced failure still leaves its row in AUX_ERR, but with no description, even though
      // the caller receives it in textoError.
      EXPECT_TRUE(scriptstest::texto(errores[0], "Descripcion").trimmed().isEmpty());
    }
  }
}

TEST(GActualizarDatoScript, ElTextoDeFallaTieneUnaLineaPorErrorMenosElUltimo) {
  // The last error is dropped unless it is the only one: 1 error gives 1 line, 2 give 1 and 3 give
  // 2.
  struct Caso {
    int errores;
    int lineas;
  } casos[] = {{1, 1}, {2, 1}, {3, 2}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.errores);
    SesionScripts s(kFilas, kEsquema);
    // The numbers run from 1001. Three errors must give "1001 : error 1" and "1002 : error 2",
    // each with its line end, and leave out 1003.
    for (int i = 1; i <= caso.errores; ++i)
      s.guion->fallaLote << scriptstest::error(1000 + i, QStringLiteral("error %1").arg(i));
    ScriptedDialogs dialogs;
    dialogs.expectMsgBox().title(QStringLiteral("Aviso al Operador!"));
    const Corrida c = corre({insertCab(3, QStringLiteral("x"))});
    EXPECT_EQ(c.nativo, 1001) << "the first error's native number";
    QString esperado;
    for (int i = 1; i <= caso.lineas; ++i) esperado += QStringLiteral("%1 : error %2\r\n").arg(1000 + i).arg(i);
    EXPECT_EQ(c.textoError, esperado);
    EXPECT_EQ(dialogs.asked().front().prompt, esperado);
  }
}

TEST(GActualizarDatoScript, SinMensajeNoAvisaPeroInformaYRegistra) {
  SesionScripts s(kFilas, kEsquema);
  ScriptedDialogs dialogs;  // none expected
  // The last argument turns the box off. The returned text and the AUX_ERR row must be the same as
  // with it on.
  const Corrida c = corre({insertCab(1, QStringLiteral("Repetido"))}, false, false, false);
  EXPECT_TRUE(c.huboError);
  EXPECT_EQ(c.nativo, 2627);
  EXPECT_TRUE(c.textoError.startsWith(QStringLiteral("2627 : ")));
  EXPECT_EQ(s.cuenta(QStringLiteral("AUX_ERR WHERE Error = 2627")), 1);
}

TEST(GActualizarDatoScript, UnCommitFallidoEsUnaFallaNoUnExito) {
  SesionScripts s(kFilas, kEsquema);
  // The wrapper answers the commit itself without passing it to SQLite, so the real transaction is
  // still open and holds the changes until a rollback is sent.
  s.guion->fallaCommit = {scriptstest::error(1205, QStringLiteral("La base de datos está bloqueada."))};
  const QStringList antes = scriptstest::volcado(s.db.connection(), kTablas);
  ScriptedDialogs dialogs;
  dialogs.expectMsgBox().title(QStringLiteral("Aviso al Operador!")).style(16).prompt(
      QStringLiteral("1205 : La base de datos está bloqueada.\r\n"));
  const Corrida c = corre({insertCab(3, QStringLiteral("Nuevo")), QStringLiteral("DELETE FROM PRUEBA_DET")});

  EXPECT_TRUE(c.huboError);
  EXPECT_EQ(c.nativo, 1205);
  // The commit reports a single error, so that one is shown although it is also the last.
  EXPECT_EQ(c.textoError, QStringLiteral("1205 : La base de datos está bloqueada.\r\n"));
  EXPECT_TRUE(s.guion->huboRollback()) << "the transaction the commit left open is closed";
  EXPECT_EQ(gDB().gCnn().transactionCount(), 0);
  EXPECT_EQ(scriptstest::volcado(s.db.connection(), kTablas), antes);
  const QList<scriptstest::Fila> errores = s.leer(QStringLiteral("SELECT * FROM AUX_ERR"));
  ASSERT_EQ(errores.size(), 1);
  // The logged SQL has the commit added to the batch, which tells a failed commit from a failed
  // statement. As lote already ends in a carriage return, two of them precede the word COMMIT.
  EXPECT_EQ(scriptstest::texto(errores[0], "Sql"), c.lote + QStringLiteral("\rCOMMIT TRANSACTION"));
  EXPECT_EQ(rt::toLong(errores[0].value(QStringLiteral("ERROR"))), 1205);
}

// For a list of N statements, a failure at any position leaves the data exactly as it was.
TEST(GActualizarDatoScript, UnaFallaEnCualquierPosicionNoDejaLotesParciales) {
  // The list mixes inserts, updates and deletes on both tables, so a partial batch would show in
  // the dump. No statement may contain a carriage return, because the wrapper counts positions by
  // splitting on it.
  const QStringList lista = {
      insertCab(3, QStringLiteral("Tercero")),
      QStringLiteral("INSERT INTO PRUEBA_DET (ID, RENGLON, ARTICULO) VALUES (3, 1, 'C1')"),
      QStringLiteral("UPDATE PRUEBA_CAB SET TOTAL = TOTAL + 1 WHERE ID = 1"),
      QStringLiteral("DELETE FROM PRUEBA_DET WHERE ID = 2"),
      QStringLiteral("UPDATE PRUEBA_DET SET ARTICULO = 'Z9' WHERE ID = 1"),
      QStringLiteral("DELETE FROM PRUEBA_CAB WHERE ID = 2"),
  };
  // Declared outside the block because the loop below compares with it. That works because every
  // SesionScripts here starts from the same schema and rows.
  QStringList antes;
  {
    // Without a failure every statement counts: the check below is not passed by a list
    // that changes nothing.
    SesionScripts s(kFilas, kEsquema);
    antes = scriptstest::volcado(s.db.connection(), kTablas);
    ScriptedDialogs dialogs;
    const Corrida c = corre(lista);
    ASSERT_FALSE(c.huboError);
    const QStringList despues = scriptstest::volcado(s.db.connection(), kTablas);
    EXPECT_NE(despues, antes);
    EXPECT_EQ(s.cuenta(QStringLiteral("PRUEBA_CAB WHERE ID = 2")), 0);
    EXPECT_EQ(s.cuenta(QStringLiteral("PRUEBA_DET WHERE ID = 3")), 1);
  }
  // Positions count from 1 and skip the BEGIN TRANSACTION line: with k = 1 no statement of the
  // list has run, and with k = 6 the first five have.
  for (int k = 1; k <= lista.size(); ++k) {
    SCOPED_TRACE(k);
    SesionScripts s(kFilas, kEsquema);
    // The wrapper sets this back to 0 when it uses it, so the texts sent after the batch, such as
    // the rollback and the error row, run normally.
    s.guion->fallaEnSentencia = k;
    ScriptedDialogs dialogs;
    dialogs.expectMsgBox().title(QStringLiteral("Aviso al Operador!")).prompt(QStringLiteral("50000 : falla inyectada\r\n"));
    const Corrida c = corre(lista);
    EXPECT_TRUE(c.huboError);
    EXPECT_EQ(c.nativo, 50000);
    EXPECT_EQ(scriptstest::volcado(s.db.connection(), kTablas), antes);
    // One row is expected at each position: the insert into AUX_ERR must not be undone with the
    // batch.
    EXPECT_EQ(s.cuenta(QStringLiteral("AUX_ERR")), 1);
    EXPECT_EQ(gDB().gCnn().transactionCount(), 0);
    EXPECT_FALSE(s.guion->huboCommit());
  }
}

TEST(GActualizarDatoScript, TrasUnaFallaLaConexionSigueSinTransaccion) {
  // After a failed batch the same connection goes on in autocommit: the next save is not
  // swallowed by a transaction left behind.
  SesionScripts s(kFilas, kEsquema);
  {
    // The inner block ends this dialog script before the next one is created, so the expected box
    // cannot carry over to the second save.
    ScriptedDialogs dialogs;
    dialogs.expectMsgBox().title(QStringLiteral("Aviso al Operador!"));
    ASSERT_TRUE(corre({insertCab(1, QStringLiteral("Repetido"))}).huboError);
  }
  ScriptedDialogs dialogs;
  const Corrida c = corre({insertCab(5, QStringLiteral("Quinto"))});
  EXPECT_FALSE(c.huboError);
  // The count is read on the other connection, so it is 1 only if the second save was really
  // committed.
  EXPECT_EQ(s.cuenta(QStringLiteral("PRUEBA_CAB WHERE ID = 5")), 1);
}

TEST(GActualizarDatoScript, UnaTransaccionAjenaAbiertaSeRespeta) {
  // The caller's transaction is the caller's: the batch nests inside it and closes only its own
  // level; what the caller then commits holds both.
  SesionScripts s(kFilas, kEsquema);
  ScriptedDialogs dialogs;
  // The caller's work goes through gDB() itself, so the batch finds a transaction already open on
  // its own connection.
  for (const QString& sql : {QStringLiteral("BEGIN TRANSACTION"), insertCab(7, QStringLiteral("Ajeno"))}) {
    QString t = sql;
    long n = 0;
    gDB().EjecutaConsultaSQL(t, n);
  }
  const Corrida c = corre({insertCab(3, QStringLiteral("Nuevo"))});
  EXPECT_FALSE(c.huboError);
  // The batch raises the level from 1 to 2, and its commit brings it back to 1, still open.
  EXPECT_EQ(gDB().gCnn().transactionCount(), 1);
  EXPECT_EQ(s.cuenta(QStringLiteral("AUX_ERR")), 0);
  // The second connection does not see row 7 or row 3, because the inner commit makes nothing
  // permanent.
  EXPECT_EQ(s.cuenta(QStringLiteral("PRUEBA_CAB WHERE ID IN (3, 7)")), 0) << "nothing is committed yet";
  QString commit = QStringLiteral("COMMIT TRANSACTION");
  long n = 0;
  gDB().EjecutaConsultaSQL(commit, n);
  EXPECT_TRUE(gDB().gCnn().errors().isEmpty());
  EXPECT_EQ(s.cuenta(QStringLiteral("PRUEBA_CAB WHERE ID IN (3, 7)")), 2) << "the caller's work and the batch's";
}

// ---- A ready script ----

TEST(gActualizarDatosScript2, UnGuionCorrectoSeEnvuelveYSeConfirma) {
  SesionScripts s(kFilas, kEsquema);
  ScriptedDialogs dialogs;
  // A ready script is one text with its statements already separated by carriage returns, not a
  // list.
  const QString original = insertCab(3, QStringLiteral("Nuevo")) + kCR + QStringLiteral("DELETE FROM PRUEBA_DET WHERE ID = 2");
  QString guion = original;
  // Starts as true so that the reset on success can be seen.
  bool huboError = true;
  long nativo = -1;
  common::gActualizarDatosScript2(guion, huboError, nativo);
  EXPECT_FALSE(huboError);
  // guion is input and output: it comes back as the text that was sent. This wrapper puts two
  // carriage returns after the opening line, where the list version puts three.
  EXPECT_EQ(guion, QStringLiteral("BEGIN TRANSACTION ") + kCR + kCR + original + kCR);
  EXPECT_EQ(s.guion->enviados, (QStringList{guion, QStringLiteral("COMMIT TRANSACTION")}));
  EXPECT_EQ(s.cuenta(QStringLiteral("PRUEBA_CAB WHERE ID = 3")), 1);
  EXPECT_EQ(s.cuenta(QStringLiteral("PRUEBA_DET WHERE ID = 2")), 0);
}

TEST(gActualizarDatosScript2, UnaFallaAvisaSoloElPrimerErrorYLimpiaLaColeccion) {
  SesionScripts s(kFilas, kEsquema);
  // With these three errors the list version would show two lines, 547 and 2. This function
  // reports the first alone, both in the box and in AUX_ERR.
  s.guion->fallaLote = {scriptstest::error(547, QStringLiteral("referencia")), scriptstest::error(2, QStringLiteral("dos")),
                        scriptstest::error(3, QStringLiteral("tres"))};
  ScriptedDialogs dialogs;
  dialogs.expectMsgBox().title(QStringLiteral("Aviso al Operador!")).style(16).prompt(QStringLiteral("547 : referencia\r\n"));
  QString guion = QStringLiteral("DELETE FROM PRUEBA_DET");
  bool huboError = false;
  long nativo = 0;
  common::gActualizarDatosScript2(guion, huboError, nativo);
  EXPECT_TRUE(huboError);
  EXPECT_EQ(nativo, 547);
  // The delete did run before the errors were reported, so the two rows are back thanks to the
  // rollback.
  EXPECT_EQ(s.cuenta(QStringLiteral("PRUEBA_DET")), 2);
  // The caller must not find the batch's errors in the connection afterwards.
  EXPECT_TRUE(gDB().gCnn().errors().isEmpty());
  const QList<scriptstest::Fila> errores = s.leer(QStringLiteral("SELECT * FROM AUX_ERR"));
  ASSERT_EQ(errores.size(), 1);
  // guion already holds the wrapped text at this point, so the row is compared with what was sent
  // and not with the bare DELETE.
  EXPECT_EQ(scriptstest::texto(errores[0], "Sql"), guion);
  EXPECT_EQ(scriptstest::texto(errores[0], "Descripcion").trimmed(), QStringLiteral("547 : referencia"));
}

TEST(gActualizarDatosScript2, UnaClaveDuplicadaRealSeDeshace) {
  SesionScripts s(kFilas, kEsquema);
  ScriptedDialogs dialogs;
  dialogs.expectMsgBox().title(QStringLiteral("Aviso al Operador!")).promptContains(QStringLiteral("2627 : "));
  // No failure is injected here: the first insert is valid and the second repeats ID 2, so row 3
  // must disappear with it.
  QString guion = insertCab(3, QStringLiteral("Nuevo")) + kCR + insertCab(2, QStringLiteral("Repetido"));
  bool huboError = false;
  long nativo = 0;
  common::gActualizarDatosScript2(guion, huboError, nativo);
  EXPECT_TRUE(huboError);
  EXPECT_EQ(nativo, 2627);
  EXPECT_EQ(s.cuenta(QStringLiteral("PRUEBA_CAB WHERE ID = 3")), 0);
}

TEST(gActualizarDatosScript2, UnGuionEnBlancoNoEjecutaNada) {
  SesionScripts s(kFilas, kEsquema);
  ScriptedDialogs dialogs;
  // A carriage return between spaces also counts as blank, so the script is not wrapped or sent.
  QString guion = QStringLiteral("  \r ");
  bool huboError = true;
  long nativo = 9;
  common::gActualizarDatosScript2(guion, huboError, nativo);
  EXPECT_FALSE(huboError);
  // As with a blank list, huboError is cleared and the native number keeps its earlier value.
  EXPECT_EQ(nativo, 9);
  EXPECT_TRUE(s.guion->enviados.isEmpty());
}

// ---- The server's clock ----

QString conFecha(const QString& fecha) {
  // The date is stored as text in day/month/year order. An impossible one can be passed too, which
  // the invalid date case relies on.
  return QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES ('DATOS', "
                        "'FECHAOPERHASTA', '%1', 0)\n").arg(fecha);
}

// Allows two seconds either way for the time between the call and the check, and requires zero
// milliseconds, as FechaServidor cuts to the second.
bool cercaDeAhora(const QDateTime& t) {
  return std::llabs(t.secsTo(QDateTime::currentDateTime())) <= 2 && t.time().msec() == 0;
}

TEST(FechaServidor, ConConexionEsElRelojDelServidorAlSegundo) {
  SesionScripts s;
  // The milliseconds are cut, not rounded: 15:04:05.789 must give 15:04:05, while rounding would
  // give 15:04:06.
  s.guion->relojServidor = QDateTime(QDate(2025, 12, 16), QTime(15, 4, 5, 789));
  EXPECT_EQ(common::FechaServidor(), QDateTime(QDate(2025, 12, 16), QTime(15, 4, 5)));
  EXPECT_TRUE(s.guion->enviados.contains(QStringLiteral("select  getDate() as fecha")));
}

// The clock read as a date is cut to the second without writing it as text: the same moment
// the text road gave (written "dd/mm/yyyy hh:mm:ss" and read back).
TEST(FechaServidor, AlSegundoComoPorSuTexto) {
  SesionScripts s;
  // The moments include a leap day at midnight, one millisecond past noon and the last millisecond
  // of 2026, which rounding would carry into 2027.
  for (const QDateTime& reloj :
       {QDateTime(QDate(2025, 12, 16), QTime(15, 4, 5, 789)), QDateTime(QDate(2024, 2, 29), QTime(0, 0)),
        QDateTime(QDate(2026, 1, 1), QTime(12, 0, 0, 1)), QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 999)),
        QDateTime(QDate(2026, 3, 4), QTime(9, 8, 7))}) {
    SCOPED_TRACE(reloj.toString(Qt::ISODateWithMs).toStdString());
    s.guion->relojServidor = reloj;
    // The expected value is made by writing the clock as text without milliseconds and reading it
    // back, so both ways must agree for each moment.
    const QDateTime porTexto =
        rt::CDate(rt::Value(rt::Format(rt::Value(reloj), QStringLiteral("dd/mm/yyyy hh:mm:ss"))));
    EXPECT_EQ(common::FechaServidor(), porTexto);
    EXPECT_EQ(common::FechaServidor().toString(Qt::ISODateWithMs), porTexto.toString(Qt::ISODateWithMs));
  }
}

TEST(FechaServidor, ElMotorEmbebidoDaLaHoraLocal) {
  // The script gives neither a clock nor an empty answer, so the wrapper passes the query on and
  // the embedded engine replies.
  SesionScripts s;
  EXPECT_TRUE(cercaDeAhora(common::FechaServidor()));
}

TEST(FechaServidor, SinRespuestaUsaLaFechaOperativaSoloSiEstaConfigurada) {
  // The configured date has no time of day, so the expected result is midnight. That also keeps it
  // clearly apart from the current clock.
  const QDateTime operativa(QDate(2025, 11, 20), QTime(0, 0));
  // The configured date is used when UsaFechaDelDia is on and the stored value is a real date. A
  // missing key, an impossible date such as 31/02/2025 or the flag turned off leads to the local
  // clock.
  struct Caso {
    const char* nombre;
    bool usaFechaDelDia;
    QString filas;
    bool esOperativa;
  } casos[] = {
      {"fecha del dia con fecha valida", true, conFecha(QStringLiteral("20/11/2025")), true},
      {"sin fecha del dia", false, conFecha(QStringLiteral("20/11/2025")), false},
      {"fecha invalida", true, conFecha(QStringLiteral("31/02/2025")), false},
      {"sin la clave", true, QString(), false},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    SesionScripts s(caso.filas);
    // The query succeeds with a fecha column but no row, which is different from a failed query.
    s.guion->servidorSinFecha = true;
    // This must come after SesionScripts is built, because its constructor resets the session and
    // would discard the flag.
    Session::current().UsaFechaDelDia = caso.usaFechaDelDia;
    const QDateTime f = common::FechaServidor();
    if (caso.esOperativa) EXPECT_EQ(f, operativa);
    else EXPECT_TRUE(cercaDeAhora(f)) << f.toString().toStdString();
  }
}

TEST(FechaServidor, SinConexionEsElRelojDelPuesto) {
  // Both values of the flag give the local clock: without a connection, turning on UsaFechaDelDia
  // changes nothing.
  for (bool usaFechaDelDia : {false, true}) {
    Session::reset();
    Session::current().UsaFechaDelDia = usaFechaDelDia;
    ScriptedDialogs dialogs;  // no reconnection dialog
    EXPECT_TRUE(cercaDeAhora(common::FechaServidor()));
  }
  // Leaves no flag set for the tests that follow.
  Session::reset();
}

// ---- Transactions left open ----

TEST(CierraTransaccionesPendientes, DeshaceLoQueQuedoAbiertoYLoRegistra) {
  SesionScripts s(kFilas, kEsquema);
  ScriptedDialogs dialogs;
  // The two BEGIN TRANSACTION texts raise the level to 2, and the insert stays pending inside
  // them.
  for (const QString& sql : {QStringLiteral("BEGIN TRANSACTION"), QStringLiteral("BEGIN TRANSACTION"),
                             insertCab(7, QStringLiteral("Huerfano"))}) {
    QString t = sql;
    long n = 0;
    gDB().EjecutaConsultaSQL(t, n);
    ASSERT_TRUE(gDB().gCnn().errors().isEmpty()) << sql.toStdString();
  }
  ASSERT_EQ(gDB().gCnn().transactionCount(), 2);
  // Forgets the texts sent during the setup, so the check on the commit looks at the call under
  // test alone.
  s.guion->enviados.clear();
  common::CierraTransaccionesPendientes();
  // A single call must close both levels, not just the inner one.
  EXPECT_EQ(gDB().gCnn().transactionCount(), 0);
  EXPECT_FALSE(s.guion->huboCommit()) << "work nobody committed is never committed here";
  EXPECT_EQ(s.cuenta(QStringLiteral("PRUEBA_CAB WHERE ID = 7")), 0);
  const QList<scriptstest::Fila> errores = s.leer(QStringLiteral("SELECT * FROM AUX_ERR"));
  ASSERT_EQ(errores.size(), 1);
  // The row records 0 because it reports leftover work and not an engine error.
  EXPECT_EQ(rt::toLong(errores[0].value(QStringLiteral("ERROR"))), 0);
  EXPECT_EQ(scriptstest::texto(errores[0], "Sql"), QStringLiteral("ROLLBACK TRANSACTION"));
  // The description carries the number of levels that were open, 2 in this case.
  EXPECT_TRUE(scriptstest::texto(errores[0], "Descripcion").contains(QLatin1String("2")));
}

TEST(CierraTransaccionesPendientes, SinTransaccionesNoHaceNada) {
  SesionScripts s(kFilas, kEsquema);
  ScriptedDialogs dialogs;
  common::CierraTransaccionesPendientes();
  // The level is asked of the engine first. With nothing open, that query is the only text sent,
  // without a rollback or an error row.
  EXPECT_EQ(s.guion->enviados, QStringList{QStringLiteral("SELECT @@TRANCOUNT")});
  EXPECT_EQ(s.cuenta(QStringLiteral("AUX_ERR")), 0);
}

TEST(CierraTransaccionesPendientes, SinConexionNoHaceNada) {
  Session::reset();
  ScriptedDialogs dialogs;
  common::CierraTransaccionesPendientes();
  // The call must not open the connection just to ask for the level, nor show a dialog.
  EXPECT_EQ(gDB().gCnn().State(), db::adStateClosed);
  Session::reset();
}

}  // namespace
}  // namespace scripts_test
