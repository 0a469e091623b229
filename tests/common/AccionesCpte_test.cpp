/*
 * Follows the rows that the voucher action log leaves in V_MV_CPTEACCIONES, calling the routines
 * directly and reading the table back. RegistraAccionCpte keeps one entry row in mind between
 * calls: the first line inserts it, later lines rewrite its description, saving deletes it, and a
 * reset forgets it but leaves it stored. RegistraAccion writes single event rows. As the
 * remembered row outlives a test, the fixture resets it on both sides, and the scripted server
 * clock makes the stamps exact.
 */
#include "ScriptsTestSupport.h"
#include "common/AccionesCpte.h"
#include "data/Session.h"
#include "support/ScriptedDialogs.h"

#include <QSysInfo>
#include <gtest/gtest.h>

namespace accionescpte_test {
using namespace data;

namespace {

using scriptstest::Fila;
using scriptstest::SesionScripts;
using scriptstest::texto;

const QString kIdCpte = QStringLiteral("000100000123A");

class AccionesCpte : public ::testing::Test {
 protected:
  // Session first, then the parameter and the clock, which end up in the rows, and last the reset,
  // so no test starts with a row remembered from an earlier one.
  void SetUp() override {
    s = std::make_unique<SesionScripts>();
    Session::current().ParametroAdicional = QStringLiteral("MODO1");
    reloj(QTime(15, 4, 5));
    // The last argument asks for the reset; the one before it, used further down, says that the
    // voucher was saved.
    common::RegistraAccionCpte(QString(), QString(), QString(), false, true);
  }
  void TearDown() override {
    // Forgets the row while the session still exists; the next test opens a new database, in which
    // that row would not be found.
    common::RegistraAccionCpte(QString(), QString(), QString(), false, true);
    s.reset();
  }
  // The server's clock; an afternoon hour, to tell the 24-hour text from the 12-hour one.
  void reloj(const QTime& hora) { s->guion->relojServidor = QDateTime(QDate(2025, 12, 16), hora); }
  QList<Fila> entradas() {
    // IN marks the entry rows. Ordering by ID gives them in the order they were inserted.
    return s->leer(QStringLiteral("SELECT * FROM V_MV_CPTEACCIONES WHERE Tipo_accion = 'IN' ORDER BY ID"));
  }
  QList<Fila> todas() { return s->leer(QStringLiteral("SELECT * FROM V_MV_CPTEACCIONES ORDER BY ID")); }

  std::unique_ptr<SesionScripts> s;
  testsupport::ScriptedDialogs dialogs;  // none expected
};

TEST_F(AccionesCpte, UnComprobanteGrabadoNoDejaFilaDeEntrada) {
  // First accepted line: the entry row.
  common::RegistraAccionCpte(QStringLiteral("FC"), kIdCpte, QStringLiteral("100,00"), false, false);
  QList<Fila> filas = entradas();
  ASSERT_EQ(filas.size(), 1);
  const Fila& f = filas[0];
  // The type is filled with blanks to four characters, so FC is stored with two of them behind it.
  EXPECT_EQ(texto(f, "TC"), QStringLiteral("FC  "));
  EXPECT_EQ(texto(f, "IdComprobante"), kIdCpte);
  EXPECT_EQ(rt::toLong(f.value(QStringLiteral("IDCOMPLEMENTO"))), 0);
  EXPECT_EQ(texto(f, "FECHAHORA"), QStringLiteral("16/12/2025 15:04:05")) << "24-hour, no a.m./p.m.";
  // The first description has no stamp of its own; the date and time go in front of it from the
  // first rewrite on.
  EXPECT_EQ(texto(f, "SYSTEMUSER"), QStringLiteral("$ 100,00"));
  EXPECT_EQ(texto(f, "Usuario"), QStringLiteral("OPERADOR"));
  EXPECT_EQ(texto(f, "PC"), QSysInfo::machineHostName());
  // The process text ends with the session's additional parameter, MODO1, and is padded to 255
  // characters.
  EXPECT_EQ(texto(f, "Proceso"), rt::RellenaDerecha(QStringLiteral("V_MV_VENTAS MODO1"), 255));
  EXPECT_EQ(texto(f, "ProcesoLote"), QString());
  EXPECT_EQ(texto(f, "Cuenta"), QString());

  // Further lines replace the description with the latest total.
  reloj(QTime(15, 6, 0));
  common::RegistraAccionCpte(QStringLiteral("FC"), kIdCpte, QStringLiteral("250,00"), false, false);
  reloj(QTime(15, 7, 30));
  common::RegistraAccionCpte(QStringLiteral("FC"), kIdCpte, QStringLiteral("300,00"), false, false);
  filas = entradas();
  ASSERT_EQ(filas.size(), 1);
  EXPECT_EQ(texto(filas[0], "SYSTEMUSER"), QStringLiteral("16/12/2025 15:07:30 $ 300,00"));
  // The stamp of the first line stays through the rewrites; the time of the latest line goes into
  // the description alone.
  EXPECT_EQ(texto(filas[0], "FECHAHORA"), QStringLiteral("16/12/2025 15:04:05"));

  // Saved: the entry row goes.
  common::RegistraAccionCpte(QStringLiteral("FC"), kIdCpte, QStringLiteral("300,00"), true, false);
  EXPECT_TRUE(todas().isEmpty());
  // An empty FechaHora is how the remembered row says that there is none.
  EXPECT_TRUE(common::FilaEntradaActual().FechaHora.isEmpty());
}

TEST_F(AccionesCpte, CancelarDejaLaFilaConElUltimoTotal) {
  common::RegistraAccionCpte(QStringLiteral("FC"), kIdCpte, QStringLiteral("100,00"), false, false);
  reloj(QTime(16, 0, 0));
  common::RegistraAccionCpte(QStringLiteral("FC"), kIdCpte, QStringLiteral("180,00"), false, false);
  reloj(QTime(16, 1, 0));
  // Type and identity come empty here, yet the row keeps FC and its number: the call works on the
  // remembered row, not on its arguments. The text begins with a blank, hence the two blanks after
  // the dollar sign in the expected description.
  common::RegistraAccionCpte(QString(), QString(), QStringLiteral(" cancelacion 180,00"), false, false);
  // The reset drops the memory of the row and not the row, which is why it can still be read
  // below.
  common::RegistraAccionCpte(QString(), QString(), QString(), false, true);  // the form set up again
  const QList<Fila> filas = entradas();
  ASSERT_EQ(filas.size(), 1);
  EXPECT_EQ(texto(filas[0], "TC"), QStringLiteral("FC  "));
  EXPECT_EQ(texto(filas[0], "IdComprobante"), kIdCpte);
  EXPECT_EQ(texto(filas[0], "SYSTEMUSER"), QStringLiteral("16/12/2025 16:01:00 $  cancelacion 180,00"));

  // The next voucher starts its own row; saving it leaves the cancelled one alone.
  common::RegistraAccionCpte(QStringLiteral("TK"), QStringLiteral("000200000001B"), QStringLiteral("5,00"), false, false);
  // Saving deletes the TK row that the line above began, so the one left is the cancelled FC.
  common::RegistraAccionCpte(QStringLiteral("TK"), QStringLiteral("000200000001B"), QStringLiteral("5,00"), true, false);
  EXPECT_EQ(entradas().size(), 1);
}

TEST_F(AccionesCpte, CancelarSinLineasEscribeUnaFilaVacia) {
  // No line came before, so the cancellation is itself the first call: it inserts a row with empty
  // type and identity, and its description has no stamp.
  common::RegistraAccionCpte(QString(), QString(), QStringLiteral(" cancelacion 0,00"), false, false);
  common::RegistraAccionCpte(QString(), QString(), QString(), false, true);
  const QList<Fila> filas = entradas();
  ASSERT_EQ(filas.size(), 1);
  EXPECT_EQ(texto(filas[0], "TC"), QString());
  EXPECT_EQ(texto(filas[0], "IdComprobante"), QString());
  EXPECT_EQ(texto(filas[0], "SYSTEMUSER"), QStringLiteral("$  cancelacion 0,00"));
}

TEST_F(AccionesCpte, GrabarSinFilaDeEntradaNoEscribeNada) {
  // Emptied so that the list holds just what the next call sends; the setup has already sent
  // statements.
  s->guion->enviados.clear();
  common::RegistraAccionCpte(QStringLiteral("FC"), kIdCpte, QStringLiteral("10,00"), true, false);
  // Without a remembered row a save has nothing to delete, and it does not even ask the database.
  EXPECT_TRUE(s->guion->enviados.isEmpty()) << s->guion->enviados.join(QLatin1String(" | ")).toStdString();
  EXPECT_TRUE(todas().isEmpty());
}

TEST_F(AccionesCpte, SiLaFilaDesaparecioSeEscribeOtraConFechaYHora) {
  common::RegistraAccionCpte(QStringLiteral("FC"), kIdCpte, QStringLiteral("100,00"), false, false);
  // Removes the row while the routine still remembers it, so the rewrite that follows finds
  // nothing to change.
  s->db.execute(QStringLiteral("DELETE FROM V_MV_CPTEACCIONES"));
  reloj(QTime(17, 30, 0));
  common::RegistraAccionCpte(QStringLiteral("FC"), kIdCpte, QStringLiteral("120,00"), false, false);
  const QList<Fila> filas = entradas();
  ASSERT_EQ(filas.size(), 1);
  EXPECT_EQ(texto(filas[0], "FECHAHORA"), QStringLiteral("16/12/2025 17:30:00"));
  // Unlike a first row, the replacement already carries the stamp in its description, because it
  // comes out of a rewrite.
  EXPECT_EQ(texto(filas[0], "SYSTEMUSER"), QStringLiteral("16/12/2025 17:30:00 $ 120,00"));
  EXPECT_EQ(common::FilaEntradaActual().FechaHora, QStringLiteral("16/12/2025 17:30:00"));
  // The new row is the one a save removes.
  common::RegistraAccionCpte(QStringLiteral("FC"), kIdCpte, QStringLiteral("120,00"), true, false);
  EXPECT_TRUE(todas().isEmpty());
}

// The description is written over with a statement of markers and values: it must find the row
// its literals found (an empty type and identity are texts, not NULL) and store the text as is.
TEST_F(AccionesCpte, CadaLineaEscribeSobreLaMismaFila) {
  // The cases cover empty type and identity, a quote in the identity, and a quote, accented
  // letters and a dollar sign in the total: texts that a statement built from literals would have
  // to escape or might fail to match.
  struct Caso {
    const char* tc;
    const char* id;
    const char* total;
  } casos[] = {
      {"", "", " cancelacion 0,00"},
      {"FC", "00'01", "1.234,50"},
      {"TK", "000100000123A", "O'Brien ñandú $ 7"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.id);
    s->db.execute(QStringLiteral("DELETE FROM V_MV_CPTEACCIONES"));
    common::RegistraAccionCpte(QString(), QString(), QString(), false, true);
    reloj(QTime(15, 4, 5));
    const QString tc = QString::fromUtf8(c.tc), id = QString::fromUtf8(c.id);
    common::RegistraAccionCpte(tc, id, QStringLiteral("1,00"), false, false);
    reloj(QTime(15, 9, 0));
    // The insert of the first line must not count; from here on the list concerns the rewrite
    // alone.
    s->guion->enviados.clear();
    common::RegistraAccionCpte(tc, id, QString::fromUtf8(c.total), false, false);
    EXPECT_TRUE(s->guion->enviados.filter(QStringLiteral("V_MV_CPTEACCIONES")).isEmpty())
        << "no look for the row, no second insert: " << s->guion->enviados.join(QLatin1String(" | ")).toStdString();
    const QList<Fila> filas = entradas();
    ASSERT_EQ(filas.size(), 1);
    EXPECT_EQ(texto(filas[0], "FECHAHORA"), QStringLiteral("16/12/2025 15:04:05"));
    // The changed description proves that the rewrite reached the row, although the list checked
    // above names the table nowhere.
    EXPECT_EQ(texto(filas[0], "SYSTEMUSER"), QStringLiteral("16/12/2025 15:09:00 $ ") + QString::fromUtf8(c.total));
    EXPECT_EQ(texto(filas[0], "IdComprobante"), id);
  }
}

TEST_F(AccionesCpte, ElCodigoDeAccionSigueLasBanderas) {
  struct Caso {
    // The error flag wins over the other two, and the insertion flag over the modification one:
    // all three true give ER, the first two give A. With none set the code is B.
    bool alta, modificacion, error;
    const char* codigo;
  } casos[] = {
      {false, false, false, "B"}, {true, false, false, "A"}, {false, true, false, "M"},
      {true, true, false, "A"},   {true, true, true, "ER"},  {false, false, true, "ER"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    // Each case starts from an empty table, so the single row found is its own.
    s->db.execute(QStringLiteral("DELETE FROM V_MV_CPTEACCIONES"));
    common::RegistraAccion(QStringLiteral("FC"), kIdCpte, QStringLiteral("0"), c.alta, c.modificacion,
                           QStringLiteral("texto"), QString(), c.error);
    const QList<Fila> filas = todas();
    ASSERT_EQ(filas.size(), 1);
    EXPECT_EQ(texto(filas[0], "Tipo_accion"), QString::fromUtf8(c.codigo));
  }
}

TEST_F(AccionesCpte, LaFilaDeEventoAjustaSusTextos) {
  // Two blanks and 300 letters. Cut to 255 characters that leaves the two blanks and 253 letters,
  // and trimming then removes the blanks, which is where the 253 expected below comes from.
  // Trimming first would have given 255.
  const QString larga = QStringLiteral("  ") + QString(300, QLatin1Char('x'));
  common::RegistraAccion(QStringLiteral("APMC"), QStringLiteral("00'01"), QString(), true, false, larga,
                         QStringLiteral("  O'B4567890123456789 "), false);
  common::RegistraAccion(QStringLiteral("B"), QString(), QStringLiteral("7"), false, false,
                         QStringLiteral("Error Fiscal"), QString(), false);
  const QList<Fila> filas = todas();
  ASSERT_EQ(filas.size(), 2);
  EXPECT_EQ(texto(filas[0], "TC"), QStringLiteral("APMC"));
  EXPECT_EQ(texto(filas[0], "IdComprobante"), QStringLiteral("00'01"));
  EXPECT_EQ(rt::toLong(filas[0].value(QStringLiteral("IDCOMPLEMENTO"))), 0) << "empty is 0";
  EXPECT_EQ(texto(filas[0], "FECHAHORA"), QStringLiteral("16/12/2025 15:04:05"));
  EXPECT_EQ(texto(filas[0], "SYSTEMUSER"), QString(253, QLatin1Char('x')))
      << "fitted to 255, then trimmed";
  // The account goes the other way round: its blanks are trimmed first and the rest is cut to 15
  // characters, O'B and twelve digits.
  EXPECT_EQ(texto(filas[0], "Cuenta"), QStringLiteral("O'B456789012345"));
  EXPECT_EQ(texto(filas[0], "Proceso").size(), 255);
  EXPECT_EQ(texto(filas[1], "TC"), QStringLiteral("B   "));
  EXPECT_EQ(rt::toLong(filas[1].value(QStringLiteral("IDCOMPLEMENTO"))), 7);
  EXPECT_EQ(texto(filas[1], "SYSTEMUSER"), QStringLiteral("Error Fiscal"));
}

TEST_F(AccionesCpte, SinTablaNoDetieneAlLlamador) {
  s->db.execute(QStringLiteral("DROP TABLE V_MV_CPTEACCIONES"));
  // The search for the kept row reports its failure (the data-access object's own dialog);
  // the routine goes on all the same.
  dialogs.expectMsgBox().promptContains(QStringLiteral("V_MV_CPTEACCIONES")).answer(ui::vbAbort);
  // The log is secondary to the sale: with the table gone, neither an event, nor a first line, nor
  // a rewrite, nor a save may throw at the caller. One dialog is scripted for the four calls.
  EXPECT_NO_THROW(common::RegistraAccion(QStringLiteral("FC"), kIdCpte, QString(), true, false, QStringLiteral("x"),
                                         QString(), false));
  EXPECT_NO_THROW(common::RegistraAccionCpte(QStringLiteral("FC"), kIdCpte, QStringLiteral("1"), false, false));
  EXPECT_NO_THROW(common::RegistraAccionCpte(QStringLiteral("FC"), kIdCpte, QStringLiteral("2"), false, false));
  EXPECT_NO_THROW(common::RegistraAccionCpte(QStringLiteral("FC"), kIdCpte, QStringLiteral("2"), true, false));
}

// The action rows' stamp, written by hand, reads as Qt's own "dd/MM/yyyy HH:mm:ss".
TEST(TextoFechaHoraAccion, ComoElFormatoDeQt) {
  // Moments chosen for the padding and the limits: single-digit days and hours, midnight,
  // milliseconds to be dropped, years of fewer and more than four digits, a negative year, a UTC
  // time and an invalid value. The expected text is asked of Qt instead of being written out, so
  // the comparison holds for the odd years too.
  const QDateTime momentos[] = {
      QDateTime(QDate(2026, 12, 20), QTime(4, 50, 28)),     QDateTime(QDate(2024, 1, 2), QTime(0, 0, 0)),
      QDateTime(QDate(1999, 9, 9), QTime(23, 59, 59, 999)), QDateTime(QDate(1, 1, 1), QTime(12, 5, 7)),
      QDateTime(QDate(987, 10, 31), QTime(9, 8, 7)),        QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59)),
      QDateTime(QDate(10000, 1, 1), QTime(1, 2, 3)),        QDateTime(QDate(-44, 3, 15), QTime(10, 0, 0)),
      QDateTime(QDate(2024, 2, 29), QTime(1, 2, 3), Qt::UTC), QDateTime(),
  };
  for (const QDateTime& m : momentos)
    EXPECT_EQ(common::TextoFechaHoraAccion(m), m.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))) << m.toString().toStdString();
}

}  // namespace
}  // namespace accionescpte_test
