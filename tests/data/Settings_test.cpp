/*
 * Checks how settings are read from and written to TA_CONFIGURACION, in the main database and in
 * the statistics one. Tests that need a database open a session on a temporary one filled with
 * rows, then go through the public functions while a script records the statements sent and can
 * make the next one fail. A failed read passes two stages, the data-access object's own dialog and
 * then the common error routine, so tests queue an answer for both. Other tests cover the readings
 * kept during a pass, the encrypted keys and the functions that interpret a value's text.
 */
#include "SettingsFixture.h"
#include "data/Secrets.h"
#include "data/Settings.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Paths.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace settings_test {
using namespace data;

using settingstest::fila;
using settingstest::RutinaGrabada;
using settingstest::SesionPrueba;

namespace {

// ---- Reading ----

TEST(Cfg, ValoresDeLaTablaComoEstanGuardados) {
  // A null QString given to fila becomes NULL in the row, while the other texts are stored as
  // written, blanks included.
  SesionPrueba s(fila("NULO", QString(), "aux del nulo") + fila("THEME_VACIO", "x") + fila("CON_BLANCOS", "  a b  ", " x ") +
                 fila("CFG_GRIDART_O'BRIEN", "grilla") + fila("[FECHA DESDE]", "01/01/2024") + fila("Mixta", "Si"));
  // An absent key gives one blank and a null value gives an empty text, so a caller can tell them
  // apart without looking at the table.
  struct Caso {
    const char* clave;
    const char* valor;
    const char* aux;
  } casos[] = {
      {"NO_ESTA", " ", ""},                      // absent: one blank, the aux emptied
      {"NULO", "", "aux del nulo"},              // a null value reads empty
      {"CON_BLANCOS", "  a b  ", " x "},         // raw text, not trimmed
      {"  CON_BLANCOS ", "  a b  ", " x "},      // the key is trimmed
      {"CFG_GridArt_O'Brien", "grilla", ""},     // an apostrophe in the key
      {"[fecha desde]", "01/01/2024", ""},       // the statement is upper-cased
      {"MIXTA", "Si", ""},                       // the key without regard to case
  };
  for (const Caso& c : casos) {
    // A value put in beforehand shows that the auxiliary text is overwritten in each case, even
    // when the key is absent.
    QString aux = QStringLiteral("previo");
    EXPECT_EQ(Cfg(QString::fromUtf8(c.clave), aux), QString::fromUtf8(c.valor)) << c.clave;
    EXPECT_EQ(aux, QString::fromUtf8(c.aux)) << c.clave;
  }
}

TEST(Cfg, TextoDeLaConsulta) {
  SesionPrueba s;
  // Drops whatever opening the session sent, so the positions checked below start at 0.
  s.script->sent.clear();
  Cfg(QStringLiteral(" O'Brien "));
  Cfg(QStringLiteral("[Fecha Hasta]"));
  ASSERT_EQ(s.script->sent.size(), 2);
  // The key is trimmed and its apostrophe doubled, but its letter case goes out as typed; matching
  // without regard to case is left to the database. A key in brackets instead has the whole
  // statement upper-cased, column names included.
  EXPECT_EQ(s.script->sent[0], QStringLiteral("SELECT VALOR, valoraux FROM TA_CONFIGURACION with(nolock)  WHERE CLAVE = 'O''Brien'"));
  EXPECT_EQ(s.script->sent[1], QStringLiteral("SELECT VALOR, VALORAUX FROM TA_CONFIGURACION WITH(NOLOCK)  WHERE CLAVE = '[FECHA HASTA]'"));
}

TEST(Cfg, Theme) {
  // THEME has a default of its own: a missing row and a row of blanks both read as "1", where
  // another key would give its blanks back.
  struct Caso {
    const char* filas;
    const char* esperado;
  } casos[] = {{"", "1"}, {"   ", "1"}, {"3", "3"}};
  for (const Caso& c : casos) {
    // An empty text here means that no row is created, not a row with an empty value.
    SesionPrueba s(*c.filas ? fila("THEME", QString::fromUtf8(c.filas)) : QString());
    EXPECT_EQ(Cfg(QStringLiteral("theme")), QString::fromUtf8(c.esperado)) << c.filas;
  }
}

TEST(Cfg, SinConexionVacioYAuxIntacto) {
  SesionPrueba s(fila("THEME", "3"));
  // With the flag down, reading stops before any statement is sent. The result is empty, not the
  // blank of an absent key, and THEME does not get its default "1" either.
  gDB().gOpenFlag = false;
  RutinaGrabada rutina;
  for (const char* clave : {"THEME", "CUALQUIERA"}) {
    QString aux = QStringLiteral("intacto");
    EXPECT_EQ(Cfg(QString::fromUtf8(clave), aux), QString());
    // The auxiliary text is left alone here, unlike for an absent key, which empties it.
    EXPECT_EQ(aux, QStringLiteral("intacto"));
    // LeeCfg reports the failure in a field of its own, so a caller that must tell "not read" from
    // "empty" should use it instead of Cfg.
    EXPECT_TRUE(LeeCfg(QString::fromUtf8(clave)).fallo);
  }
  EXPECT_TRUE(rutina.recibidos.empty());
  EXPECT_TRUE(s.script->sent.isEmpty() || !s.script->last().contains(QLatin1String("THEME")));
}

TEST(Cfg, UnaFallaVaALaRutinaComunYNoPasaPorValor) {
  SesionPrueba s(fila("CLAVE", "valor"));
  testsupport::ScriptedDialogs dialogos;
  // Answers 3 (Abort) and 5 (Ignore) end alike: an empty value marked as failed.
  struct Caso {
    int respuesta;
    const char* esperado;
  } casos[] = {{3, ""}, {5, ""}};
  for (const Caso& c : casos) {
    RutinaGrabada rutina;
    // The answer is queued three times because after Ignore the routine may go on and fail again
    // on the closed recordset; once the queue is empty RutinaGrabada answers Abort.
    rutina.respuestas = {c.respuesta, c.respuesta, c.respuesta};
    s.script->failNext = {dbtest::TestEngine::error(db::err::kSyntax, 102, "42000", "Sintaxis incorrecta")};
    // The data-access object's own dialog comes first; it gives up with a closed recordset.
    dialogos.expectMsgBox().promptContains("AbrirRecordset").answer(ui::vbAbort);
    const LecturaCfg l = LeeCfg(QStringLiteral("CLAVE"));
    EXPECT_TRUE(l.fallo);
    EXPECT_EQ(l.valor, QString::fromUtf8(c.esperado));
    ASSERT_FALSE(rutina.recibidos.empty());
    EXPECT_EQ(rutina.recibidos[0].rutina, QStringLiteral("Cfg"));
    // 18 is 2 (Abort, Retry, Ignore) plus 16 (critical icon).
    EXPECT_EQ(rutina.recibidos[0].botones, 18);
  }
  // Once the server answers again the value reads as stored.
  RutinaGrabada rutina;
  // The queued failure was used up by the last turn of the loop, so this read reaches the table.
  EXPECT_EQ(Cfg(QStringLiteral("CLAVE")), QStringLiteral("valor"));
  EXPECT_TRUE(rutina.recibidos.empty());
}

TEST(Cfg, CualquierRespuestaSalvoIgnorarCierraYDevuelveVacio) {
  SesionPrueba s(fila("CLAVE", "valor", "aux"));
  testsupport::TestDatabase estadisticas(fila("CLAVE", "valor", "aux"));
  // The statistics database has its own connection and script; a failure meant for CfgKV must be
  // queued there, not in the main one.
  const auto scriptKV = settingstest::abre(gDBEstadisticas(), estadisticas);
  testsupport::ScriptedDialogs dialogos;
  // The lambdas capture nothing, which lets them be held as plain function pointers. The third
  // field says which connection the reader uses.
  struct Lector {
    const char* rutina;
    QString (*lee)();
    dbtest::EngineScript* script;
  } lectores[] = {
      {"Cfg", [] { return Cfg(QStringLiteral("CLAVE")); }, s.script.get()},
      {"CfgAux", [] { return CfgAux(QStringLiteral("CLAVE")); }, s.script.get()},
      {"CfgKV", [] { return CfgKV(QStringLiteral("CLAVE")); }, scriptKV.get()},
  };
  for (const Lector& l : lectores) {
    for (const int respuesta : {int(ui::vbAbort), int(ui::vbRetry), int(ui::vbCancel), int(ui::vbNo)}) {
      SCOPED_TRACE(std::string(l.rutina) + " " + std::to_string(respuesta));
      RutinaGrabada rutina;
      // One answer is enough because one question is expected. Even Retry must not ask again; a
      // second question would show as a second entry in recibidos.
      rutina.respuestas = {respuesta};
      l.script->failNext = {dbtest::TestEngine::error(db::err::kSyntax, 102, "42000", "Sintaxis incorrecta")};
      dialogos.expectMsgBox().promptContains("AbrirRecordset").answer(ui::vbAbort);
      EXPECT_EQ(l.lee(), QString());
      // Asked once: no step is run again on the recordset that could not be opened.
      ASSERT_EQ(rutina.recibidos.size(), 1u) << rutina.rutinas().join(QLatin1Char(' ')).toStdString();
      EXPECT_EQ(rutina.recibidos[0].rutina, QString::fromLatin1(l.rutina));
    }
  }
  RutinaGrabada rutina;
  EXPECT_EQ(CfgKV(QStringLiteral("CLAVE")), QStringLiteral("valor"));
  EXPECT_TRUE(rutina.recibidos.empty());
  // Closes the statistics connection while its database still exists. The local estadisticas is
  // destroyed before s, so leaving this to the destructor of s would be too late.
  Session::reset();
}

// Within a pass each key is read from the table once (by Cfg and by the object's reader, each
// its own), with its auxiliary value; a write forgets; a failed read is not kept; the pass's
// end forgets all.
TEST(PasadaCfg, UnaLecturaPorClaveHastaQueAlgoSeGraba) {
  SesionPrueba s(fila("CLAVE", "uno", "aux uno") + fila("OTRA", "x"));
  testsupport::ScriptedDialogs dialogos;
  // Changes the row directly in the test database, past GrabaCfg, so the readings kept by the pass
  // do not learn of it. This is what makes a kept value visible: the table says "dos" while Cfg
  // still says "uno".
  const auto cambia = [&](const char* valor) {
    s.db.execute(QStringLiteral("UPDATE TA_CONFIGURACION SET Valor = '%1' WHERE Clave = 'CLAVE'").arg(QLatin1String(valor)));
  };
  // Counts what the session's connection has sent; the direct updates made by cambia do not add to
  // it.
  const auto lecturas = [&] { return s.script->sent.size(); };
  QString aux;
  {
    const PasadaCfg pasada;
    s.script->sent.clear();
    EXPECT_EQ(Cfg(QStringLiteral("CLAVE"), aux), QStringLiteral("uno"));
    cambia("dos");
    // Emptied so that "aux uno" can come only from the kept reading.
    aux.clear();
    EXPECT_EQ(Cfg(QStringLiteral("CLAVE"), aux), QStringLiteral("uno"));
    EXPECT_EQ(aux, QStringLiteral("aux uno"));
    EXPECT_EQ(Cfg(QStringLiteral("NO_ESTA"), aux), QStringLiteral(" "));
    EXPECT_EQ(Cfg(QStringLiteral("NO_ESTA"), aux), QStringLiteral(" "));
    EXPECT_EQ(aux, QString());
    // One statement for CLAVE and one for NO_ESTA: that a key is absent is remembered too.
    EXPECT_EQ(lecturas(), 2);
    // The object's reader keeps its own readings: it reads the new value once.
    EXPECT_EQ(gDB().Cfg(QStringLiteral("CLAVE"), aux), QStringLiteral("dos"));
    cambia("tres");
    EXPECT_EQ(gDB().Cfg(QStringLiteral("CLAVE"), aux), QStringLiteral("dos"));
    // The object's reader added one statement for its two calls, on top of the two before.
    EXPECT_EQ(lecturas(), 3);
    {
      const PasadaCfg anidada;  // shares the outer pass's readings
      EXPECT_EQ(Cfg(QStringLiteral("CLAVE")), QStringLiteral("uno"));
    }
    // The end of the nested pass forgets nothing; the readings last until the outer one ends.
    EXPECT_EQ(Cfg(QStringLiteral("CLAVE")), QStringLiteral("uno"));
    // A write forgets what was read.
    EXPECT_TRUE(GrabaCfg(QStringLiteral("OTRA"), rt::Value(QStringLiteral("y"))));
    // The write was to OTRA, yet CLAVE is read anew: a write drops the readings of other keys as
    // well, for both readers.
    EXPECT_EQ(Cfg(QStringLiteral("CLAVE")), QStringLiteral("tres"));
    EXPECT_EQ(gDB().Cfg(QStringLiteral("CLAVE"), aux), QStringLiteral("tres"));
    // A read that failed is read again.
    EXPECT_TRUE(GrabaCfg(QStringLiteral("OTRA"), rt::Value(QStringLiteral("z"))));
    // The second write to OTRA emptied the readings again. Without it the next Cfg would answer
    // from memory and the failure prepared below would not be met.
    RutinaGrabada rutina;
    rutina.respuestas = {ui::vbIgnore, ui::vbIgnore, ui::vbIgnore, ui::vbIgnore};
    s.script->failNext = {dbtest::TestEngine::error(db::err::kSyntax, 102, "42000", "Sintaxis incorrecta")};
    dialogos.expectMsgBox().promptContains("AbrirRecordset").answer(ui::vbAbort);
    Cfg(QStringLiteral("CLAVE"));
    // If the failed read had been kept, this would return its empty result instead of "tres".
    EXPECT_EQ(Cfg(QStringLiteral("CLAVE")), QStringLiteral("tres"));
  }
  // The pass has ended with its block, so both readers go to the table and see the change at once.
  cambia("cuatro");
  EXPECT_EQ(Cfg(QStringLiteral("CLAVE")), QStringLiteral("cuatro"));
  EXPECT_EQ(gDB().Cfg(QStringLiteral("CLAVE"), aux), QStringLiteral("cuatro"));
}

// Keys read beforehand in one statement answer as each key's own read: a value with its
// auxiliary, a null, blanks, a key stored in other case, an absent key, the THEME rule; a key with
// two rows is left to its own read (the first row), and so is every key when the read fails.
TEST(PasadaCfg, LasLeidasAntesRespondenComoLeerCadaClave) {
  // One row for each way a key can differ: with auxiliary, null, blanks, mixed case, blank THEME
  // and two rows. NO_ESTA is left out on purpose.
  SesionPrueba s(fila("UNO", "uno", "aux uno") + fila("NULO", QString(), "aux del nulo") + fila("BLANCOS", "  a b  ", " x ") +
                 fila("Mixta", "Si") + fila("THEME", "  ") + fila("DOBLE", "primero") + fila("DOBLE", "segundo"));
  testsupport::ScriptedDialogs dialogos;
  const char* const claves[] = {"UNO", "NULO", "BLANCOS", "MIXTA", "NO_ESTA", "THEME", "DOBLE"};
  // The answers taken one by one, outside a pass, are the reference that the joint read must
  // reproduce, auxiliary text included.
  std::vector<std::pair<QString, QString>> solas;
  for (const char* c : claves) {
    QString aux = QStringLiteral("previo");
    const QString valor = Cfg(QLatin1String(c), aux);
    solas.emplace_back(valor, aux);
  }
  EXPECT_EQ(solas[6].first, QStringLiteral("primero"));
  {
    const PasadaCfg pasada;
    s.script->sent.clear();
    // The seven keys travel in one statement, a SELECT per key joined by UNION ALL. Each SELECT
    // also returns the key, so that rows can be matched to keys.
    PasadaCfg::leeAntes({"UNO", "NULO", "BLANCOS", "MIXTA", "NO_ESTA", "THEME", "DOBLE"});
    ASSERT_EQ(s.script->sent.size(), 1);
    QStringList partes;
    for (const char* c : claves)
      partes << QStringLiteral("SELECT CLAVE, VALOR, valoraux FROM TA_CONFIGURACION with(nolock)  WHERE CLAVE = '%1'")
                    .arg(QLatin1String(c));
    EXPECT_EQ(s.script->sent[0], partes.join(QStringLiteral(" UNION ALL ")));
    // Six keys answer from the joint read. DOBLE came back with two rows, and UNION ALL promises
    // no order among them, so it is asked for by itself.
    for (size_t i = 0; i < std::size(claves); ++i) {
      QString aux = QStringLiteral("previo");
      EXPECT_EQ(Cfg(QLatin1String(claves[i]), aux), solas[i].first) << claves[i];
      EXPECT_EQ(aux, solas[i].second) << claves[i];
    }
    EXPECT_EQ(s.script->sent.size(), 2);  // DOBLE's own read
    // UNO is known from the joint read and DOBLE from its own, which leaves nothing to ask.
    PasadaCfg::leeAntes({"UNO", "DOBLE"});  // both known now: nothing sent
    EXPECT_EQ(s.script->sent.size(), 2);
  }
  {
    const PasadaCfg pasada;
    // With no answers queued, the recorder replies Abort if it is asked.
    RutinaGrabada rutina;
    s.script->failNext = {dbtest::TestEngine::error(db::err::kSyntax, 102, "42000", "Sintaxis incorrecta")};
    dialogos.expectMsgBox().promptContains("AbrirRecordset").answer(ui::vbAbort);
    PasadaCfg::leeAntes({"UNO", "NO_ESTA"});
    // Cleared after the failed joint read, so the 2 counted below are the separate reads of UNO
    // and NO_ESTA. A failure there costs extra statements but not wrong values: NO_ESTA still
    // gives its blank.
    s.script->sent.clear();
    EXPECT_EQ(Cfg(QStringLiteral("UNO")), QStringLiteral("uno"));
    EXPECT_EQ(Cfg(QStringLiteral("NO_ESTA")), QStringLiteral(" "));
    EXPECT_EQ(s.script->sent.size(), 2);
  }
  {
    // A key asked twice in other case is read once; both answer the stored row.
    const PasadaCfg pasada;
    s.script->sent.clear();
    PasadaCfg::leeAntes({"MIXTA", "mixta"});
    ASSERT_EQ(s.script->sent.size(), 1);
    // The first spelling is the one sent; the second would bring the same row twice and make the
    // key look like one with two rows.
    EXPECT_FALSE(s.script->sent[0].contains(QStringLiteral("'mixta'"))) << s.script->sent[0].toStdString();
    EXPECT_EQ(Cfg(QStringLiteral("MIXTA")), QStringLiteral("Si"));
    EXPECT_EQ(Cfg(QStringLiteral("mixta")), QStringLiteral("Si"));
  }
  // Outside a pass nothing is read beforehand.
  s.script->sent.clear();
  // There is no pass to hold the readings here, so the call returns without sending anything.
  PasadaCfg::leeAntes({"UNO"});
  EXPECT_TRUE(s.script->sent.isEmpty());
}

// The same list in pass after pass (a scan's) keeps only its statement's text: each pass reads
// the values again, and a key the pass already holds is left out of the statement.
TEST(PasadaCfg, LaMismaListaEnOtraPasadaLeeLosValoresDeNuevo) {
  SesionPrueba s(fila("UNO", "uno") + fila("DOS", "dos"));
  // A single lambda makes the calls, so each pass hands over the same keys in the same order.
  const auto lista = [] { PasadaCfg::leeAntes({"UNO", "DOS", "TRES"}); };
  {
    const PasadaCfg pasada;
    lista();
    EXPECT_EQ(Cfg(QStringLiteral("UNO")), QStringLiteral("uno"));
  }
  // Changed between two passes: the second must answer "otro", which shows that values do not
  // outlive their pass even if the statement's text does.
  s.db.execute(QStringLiteral("UPDATE TA_CONFIGURACION SET Valor = 'otro' WHERE Clave = 'UNO'"));
  {
    const PasadaCfg pasada;
    s.script->sent.clear();
    lista();
    ASSERT_EQ(s.script->sent.size(), 1);
    EXPECT_EQ(Cfg(QStringLiteral("UNO")), QStringLiteral("otro"));
    EXPECT_EQ(Cfg(QStringLiteral("TRES")), QStringLiteral(" "));
    // Still one statement: UNO and the absent TRES were both answered by the joint read.
    EXPECT_EQ(s.script->sent.size(), 1);
  }
  {
    const PasadaCfg pasada;
    // Read on its own first, so the pass already holds DOS when the list is requested.
    EXPECT_EQ(Cfg(QStringLiteral("DOS")), QStringLiteral("dos"));
    s.script->sent.clear();
    lista();
    ASSERT_EQ(s.script->sent.size(), 1);
    // The text kept for the full list does not fit here, since it would ask for DOS again. The
    // statement has to be built from the two keys still unknown.
    EXPECT_EQ(s.script->sent[0], QStringLiteral("SELECT CLAVE, VALOR, valoraux FROM TA_CONFIGURACION with(nolock)  WHERE "
                                                "CLAVE = 'UNO' UNION ALL SELECT CLAVE, VALOR, valoraux FROM "
                                                "TA_CONFIGURACION with(nolock)  WHERE CLAVE = 'TRES'"));
    EXPECT_EQ(Cfg(QStringLiteral("UNO")), QStringLiteral("otro"));
    EXPECT_EQ(s.script->sent.size(), 1);
  }
}

TEST(CfgAux, PorClaveYPorClaveYValor) {
  // PAR has two rows, so the value is needed to choose between them; without one, the first row
  // answers. As in Cfg, one blank means no such row ("PAR" with "tres") and an empty text means a
  // null auxiliary ("NULA").
  SesionPrueba s(fila("PAR", "uno", "aux1") + fila("PAR", "dos", "aux2") + fila("NULA", "x", QString()));
  struct Caso {
    const char* clave;
    const char* valor;
    const char* esperado;
  } casos[] = {
      {"PAR", "", "aux1"}, {"PAR", "dos", "aux2"}, {"PAR", "tres", " "}, {"NO_ESTA", "", " "}, {"NULA", "", ""},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(CfgAux(QString::fromUtf8(c.clave), QString::fromUtf8(c.valor)), QString::fromUtf8(c.esperado))
        << c.clave << "/" << c.valor;
}

// ---- Writing ----

TEST(GrabaCfg, FilaNuevaYExistente) {
  SesionPrueba s(fila("EXISTE", "viejo", "aux guardado"));
  // Keys are stored trimmed and in upper case. An empty auxiliary text keeps the one already in
  // the row ("aux guardado") or leaves NULL in a new row. With recorta both texts lose their outer
  // blanks: " nuevo " is stored as "nuevo", while " con blancos " stays whole without it. The
  // number 1.5 is stored with a decimal comma, as "1,5".
  struct Caso {
    const char* clave;
    rt::Value valor;
    const char* aux;
    bool recorta;
    const char* claveGuardada;
    rt::Value valorGuardado;
    rt::Value auxGuardado;
  } casos[] = {
      {"existe", rt::Value(" nuevo "), "", true, "EXISTE", rt::Value("nuevo"), rt::Value("aux guardado")},
      {"EXISTE", rt::Value("v"), " otro ", true, "EXISTE", rt::Value("v"), rt::Value("otro")},
      {" nueva_clave ", rt::Value(" con blancos "), "", false, "NUEVA_CLAVE", rt::Value(" con blancos "), rt::Value::null()},
      {"OPERADOR_O'BRIEN", rt::Value(int32_t(12)), " a ", false, "OPERADOR_O'BRIEN", rt::Value("12"), rt::Value(" a ")},
      {"DECIMAL", rt::Value(1.5), "", true, "DECIMAL", rt::Value("1,5"), rt::Value::null()},
  };
  for (const Caso& c : casos) {
    ASSERT_TRUE(GrabaCfg(QString::fromUtf8(c.clave), c.valor, QString::fromUtf8(c.aux), false, QStringLiteral("DATOS"),
                         c.recorta))
        << c.clave;
    const QString clave = QString::fromUtf8(c.claveGuardada);
    // One row per key after the write: an existing key is updated, not added a second time.
    EXPECT_EQ(s.filas("TA_CONFIGURACION WHERE Clave = '" + QString(clave).replace("'", "''") + "'"), 1) << c.clave;
    // The apostrophe is doubled because columna puts the key inside a text literal as it comes.
    EXPECT_EQ(s.columna(QString(clave).replace("'", "''"), "Clave"), rt::Value(clave)) << c.clave;
    EXPECT_EQ(s.columna(QString(clave).replace("'", "''"), "Valor"), c.valorGuardado) << c.clave;
    EXPECT_EQ(s.columna(QString(clave).replace("'", "''"), "ValorAux"), c.auxGuardado) << c.clave;
    EXPECT_EQ(s.columna(QString(clave).replace("'", "''"), "Grupo"), rt::Value("DATOS")) << c.clave;
  }
  // And read back through the API.
  EXPECT_EQ(Cfg(QStringLiteral("OPERADOR_O'BRIEN")), QStringLiteral("12"));
}

TEST(GrabaCfg, BorraLaFilaDeLaClave) {
  SesionPrueba s(fila("SE_VA", "x") + fila("QUEDA", "y"));
  // The last argument asks for deletion; the value "nada" is then not stored. The key is matched
  // in upper case, as in a normal write.
  EXPECT_TRUE(GrabaCfg(QStringLiteral("se_va"), rt::Value("nada"), QString(), false, QStringLiteral("DATOS"), true, true));
  EXPECT_EQ(s.filas("TA_CONFIGURACION WHERE Clave = 'SE_VA'"), 0);
  EXPECT_EQ(s.filas("TA_CONFIGURACION"), 1);
  // Deleting a key that is not there writes it, as the routine always did.
  EXPECT_TRUE(GrabaCfg(QStringLiteral("NUEVA"), rt::Value("v"), QString(), false, QStringLiteral("DATOS"), true, true));
  EXPECT_EQ(s.columna("NUEVA", "Valor"), rt::Value("v"));
}

TEST(GrabaCfg, UnaEscrituraFallidaSeInformaYNoSeDaPorHecha) {
  SesionPrueba s;
  // Every insert into the settings table is refused.
  ASSERT_TRUE(s.db.connection().tryExecuteBound(
      QStringLiteral("CREATE TRIGGER cfg_rechaza BEFORE INSERT ON TA_CONFIGURACION BEGIN "
                     "SELECT RAISE(ABORT, 'escritura rechazada'); END"),
      {}));
  // Answer 2 is Cancel, which ends after one notice. Answers 4 and 2 are Retry and Cancel: the
  // insert is tried again, refused again, and a second notice follows. In both cases the function
  // returns false, so the caller knows that nothing was saved.
  struct Caso {
    std::deque<int> respuestas;
    int avisos;
  } casos[] = {{{2}, 1}, {{4, 2}, 2}};
  for (const Caso& c : casos) {
    RutinaGrabada rutina;
    rutina.respuestas = c.respuestas;
    EXPECT_FALSE(GrabaCfg(QStringLiteral("CLAVE"), rt::Value("v")));
    ASSERT_EQ(static_cast<int>(rutina.recibidos.size()), c.avisos);
    for (const auto& r : rutina.recibidos) {
      EXPECT_EQ(r.rutina, QStringLiteral("GrabaCfg"));
      // Writing offers Retry and Cancel, not the Abort, Retry and Ignore of reading, so a failed
      // write cannot be passed over with Ignore.
      EXPECT_EQ(r.botones, ui::vbRetryCancel | ui::vbCritical);
    }
  }
  EXPECT_EQ(s.filas("TA_CONFIGURACION"), 0);
}

// ---- The statistics database ----

TEST(CfgKV, LeeYGrabaEnLaBaseDeEstadisticas) {
  // The key is put only in the main database, to show below that CfgKV reads it as absent and does
  // not fall back to that table.
  SesionPrueba s(fila("EN_PRINCIPAL", "p"));
  testsupport::TestDatabase estadisticas(fila("EN_KV", "k", "auxkv") + fila("THEME", " "));
  settingstest::abre(gDBEstadisticas(), estadisticas);
  QString aux;
  EXPECT_EQ(CfgKV(QStringLiteral("EN_KV"), aux), QStringLiteral("k"));
  EXPECT_EQ(aux, QStringLiteral("auxkv"));
  EXPECT_EQ(CfgKV(QStringLiteral("EN_PRINCIPAL")), QStringLiteral(" "));
  // The default of THEME holds in this database too: its row has a blank and reads as "1".
  EXPECT_EQ(CfgKV(QStringLiteral("THEME")), QStringLiteral("1"));
  // The auxiliary value is always stored trimmed; the main table is not touched.
  ASSERT_TRUE(GrabaCfgKV(QStringLiteral("nueva"), rt::Value(" v "), QStringLiteral("  a  "), false,
                         QStringLiteral("DATOS"), false));
  // The connection is passed explicitly; without it columna would look in the main database.
  EXPECT_EQ(s.columna("NUEVA", "Valor", &estadisticas.connection()), rt::Value(" v "));
  EXPECT_EQ(s.columna("NUEVA", "ValorAux", &estadisticas.connection()), rt::Value("a"));
  EXPECT_EQ(s.filas("TA_CONFIGURACION WHERE Clave = 'NUEVA'"), 0);
  // The statistics connection must close before estadisticas is destroyed, which happens ahead of
  // the destructor of s.
  Session::reset();
}

// ---- Secrets ----

TEST(Secretos, LasClavesDeOtrosServidoresSeGuardanCifradas) {
  SesionPrueba s;
  // The apostrophe is there so that the value also tests quoting on its way to the table and back.
  const QString plano = QStringLiteral("clave'del servidor");
  ASSERT_TRUE(GrabaCfg(QStringLiteral("TPV_PASSWORD"), rt::Value(plano)));
  const QString guardado = rt::toText(s.columna("TPV_PASSWORD", "Valor"));
  // The prefix marks an encrypted value. It is what lets a reader tell it from the plain text of
  // older rows.
  EXPECT_TRUE(guardado.startsWith(QLatin1String("ENC1:")));
  EXPECT_FALSE(guardado.contains(plano));
  // The plain password must not appear in the statements sent either, not just in the stored row.
  for (const QString& texto : s.script->sent) EXPECT_FALSE(texto.contains(plano)) << texto.toStdString();
  EXPECT_EQ(Cfg(QStringLiteral("tpv_password")), plano);
  // The installation key lives outside the database, readable by its owner only.
  QFile clave(secretos::ArchivoClaveInstalacion());
  ASSERT_TRUE(clave.exists());
  EXPECT_EQ(clave.size(), 32);
  // Masks the group and other permissions and expects none of them set.
  EXPECT_EQ(clave.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
            QFile::Permissions());
  // A value written before encryption still reads; other keys stay plain.
  s.db.execute(fila("GRPASS", "antigua"));
  // Inserted directly, the value has no prefix and is returned as it stands, although GRPASS is
  // one of the encrypted keys.
  EXPECT_EQ(Cfg(QStringLiteral("grpass")), QStringLiteral("antigua"));
  ASSERT_TRUE(GrabaCfg(QStringLiteral("TPV_SERVER"), rt::Value("servidor")));
  EXPECT_EQ(s.columna("TPV_SERVER", "Valor"), rt::Value("servidor"));
}

TEST(Secretos, UnValorAlteradoOCopiadoAOtraClaveNoSeDescifra) {
  SesionPrueba s;
  // The key's name takes part in the encryption. It is trimmed and taken without regard to case,
  // so " grpass " works, but the same text under GRPASS1 throws instead of giving a wrong
  // password.
  const QString cifrado = secretos::Cifra(QStringLiteral("GRPASS"), QStringLiteral("secreto"));
  EXPECT_EQ(secretos::Descifra(QStringLiteral(" grpass "), cifrado), QStringLiteral("secreto"));
  EXPECT_THROW(secretos::Descifra(QStringLiteral("GRPASS1"), cifrado), rt::RuntimeError);
  QString alterado = cifrado;
  // "A" becomes "B" and anything else becomes "A", so the character is sure to change whatever the
  // encrypted text was.
  alterado[alterado.size() - 3] = alterado[alterado.size() - 3] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
  EXPECT_THROW(secretos::Descifra(QStringLiteral("GRPASS"), alterado), rt::RuntimeError);
  // Through Cfg the failure goes to the error routine, never the stored text to the caller.
  s.db.execute(fila("GRPASS1", cifrado));
  RutinaGrabada rutina;
  // Even with Ignore the result is an empty value marked as failed.
  rutina.respuestas = {5};
  const LecturaCfg l = LeeCfg(QStringLiteral("GRPASS1"));
  EXPECT_TRUE(l.fallo);
  EXPECT_EQ(l.valor, QString());
  // One report, under the name Cfg, although the failure arose while decrypting and not while
  // reading the table.
  EXPECT_EQ(rutina.rutinas(), QStringList{QStringLiteral("Cfg")});
}

// ---- Testers ----

TEST(Probadores, SiNoYNumeros) {
  // CfgEsSi does not trim, so " SI" is a yes only for CfgEsSiRecortado. CfgNoEsNo takes empty,
  // blank and "no" as no, and any other text in the table, even "X", as not no. Numbers are read
  // from the start of the text, so "12abc" gives 12 and "X" gives 0. Whole numbers round halves to
  // the even side: 2.5 gives 2 and 3.5 gives 4.
  struct Caso {
    const char* texto;
    bool si, siRecortado, noEsNo;
    double numero;
    int entero;
  } casos[] = {
      {"SI", true, true, true, 0, 0},
      {"si", true, true, true, 0, 0},
      {" SI", false, true, true, 0, 0},
      {" ", false, false, false, 0, 0},
      {"", false, false, false, 0, 0},
      {"no", false, false, false, 0, 0},
      {" NO ", false, false, false, 0, 0},
      {"X", false, false, true, 0, 0},
      {"12abc", false, false, true, 12, 12},
      {"2.5", false, false, true, 2.5, 2},
      {"3.5", false, false, true, 3.5, 4},
      {"-7", false, false, true, -7, -7},
  };
  for (const Caso& c : casos) {
    const QString t = QString::fromUtf8(c.texto);
    EXPECT_EQ(CfgEsSi(t), c.si) << c.texto;
    EXPECT_EQ(CfgEsSiRecortado(t), c.siRecortado) << c.texto;
    EXPECT_EQ(CfgNoEsNo(t), c.noEsNo) << c.texto;
    EXPECT_DOUBLE_EQ(CfgNumero(t), c.numero) << c.texto;
    EXPECT_EQ(CfgEntero(t), c.entero) << c.texto;
  }
}

}  // namespace
}  // namespace settings_test
