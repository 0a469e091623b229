// The numbering check of the electronic points of sale against the simulator: the books it finds
// or creates in V_TA_CPTE and TA_COMPROBANTES, what it leaves as it was, the keys it reads, and a
// row that cannot be written.
#include "einvoice/NumeracionFE.h"

#include "einvoice/AccesoWS.h"
#include "einvoice/AutorizaCpteElectronico.h"
#include "einvoice/EinvoiceFixture.h"
#include "einvoice/EstadoFE.h"
#include "einvoice/FrmDisplayFacturacionElectronica.h"
#include "einvoice/ModFacturacionElectronica.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Paths.h"
#include "support/TestEnvironment.h"
#include "support/ws_sim/SimuladorWS.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace numeracionfe_test {
using namespace einvoice;
using einvoicetest::cfg;
using testsupport::wssim::SimuladorWS;

namespace {

std::string s8(const QString& s) { return s.toStdString(); }

// Stands in for the authorization object during a test and keeps the description of each error
// handed to it, so a test can assert that a run raised none. The list belongs to the fixture and
// is held by reference, so this object must be gone before the fixture's members are.
class RutaNumeracion : public AutorizacionFE {
 public:
  explicit RutaNumeracion(QStringList& f) : fallas(f) {}
  QStringList& fallas;

 protected:
  int ManejaError(const rt::RuntimeError& e) override {
    fallas << e.description();
    return 3;
  }
};

// The voucher code comes from the same function that the other tests check, so a test names type
// and letter: FC with A is 1, or 201 as MiPyME.
int16_t codigoAfip(const char* tc, const char* letra, bool mipyme = false) {
  return ObtieneTipoCpteAFIP(QLatin1String(tc), QLatin1String(letra), mipyme ? 1 : 0);
}

// The simulator and a session whose settings name the given points of sale; `filas` more rows.
struct Numeracion {
  // The simulator is built first because the session's settings need its addresses, its
  // certificate and its key.
  explicit Numeracion(const QString& claves, const QString& filas = QString())
      : sim(testsupport::freshFolder(QStringLiteral("ws_sim"))),
        sesion(cfg(QStringLiteral("WSAA_URL"), sim.urlWsaa()) + cfg(QStringLiteral("WSFE_URL"), sim.urlWsfe()) +
               cfg(QStringLiteral("CUIT"), QStringLiteral("20-12345678-9")) +
               cfg(QStringLiteral("RUTA_CRT"), sim.certificadoEmisor()) +
               cfg(QStringLiteral("RUTA_ARCHIVOPRIVADA"), sim.claveEmisor()) + claves + filas) {
    // The program folder starts empty in each test. QFile::copy does not overwrite, so a
    // certificate left there by an earlier run would block the copy below.
    QDir(rt::programFolder()).removeRecursively();
    QDir().mkpath(rt::programFolder());
    QFile::copy(sim.certificadoCA(), rt::programFile(QStringLiteral("afip_ca_info_homo.crt")));
    LiberaDisplayFE();
    fijaAutorizacionFE(std::make_unique<RutaNumeracion>(fallas));
    estadoFE().gEsExportacion = false;
    // New books take this business unit; the first test reads it back as UNEGOCIO 1.
    data::Session::current().UnegocioSesion = QStringLiteral("1");
  }
  // The body runs while the members still exist, so the object that refers to fallas is dropped
  // before the list is destroyed. The window is released next, and the deferred deletes run last.
  ~Numeracion() {
    fijaAutorizacionFE(nullptr);
    fijaFabricasWS({});
    LiberaDisplayFE();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The check as the form starts it; the log of the run (kept when the window stays open).
  QString corre() {
    // A successful run releases its window, so the log comes back empty; text is returned only
    // when the run failed and left the window open.
    VerificaNumeracionFE(QString());
    FrmDisplayFacturacionElectronica* w = DisplayFEAbierta();
    return w ? w->texto() : QString();
  }

  QString valor(const QString& sql, const char* campo) {
    return rt::toText(sesion.db.firstValue(sql, QLatin1String(campo))).trimmed();
  }
  // Reads one column of one book, found by its code and number. Asking for an exact number also
  // checks which one a new book was given, since another would find no row.
  QString libro(const char* tabla, const char* codigo, int talonario, const char* campo) {
    return valor(QStringLiteral("SELECT * FROM %1 WHERE CODIGO = '%2' AND TALONARIO = %3")
                     .arg(QLatin1String(tabla), QLatin1String(codigo))
                     .arg(talonario),
                 campo);
  }
  // Takes what follows FROM, so a caller may add a WHERE to the table name.
  long filas(const QString& desde) { return sesion.db.count(desde); }

  // The order of these members matters: the simulator must exist before the session that is given
  // its addresses, and it is destroyed after it.
  SimuladorWS sim;
  einvoicetest::Sesion sesion;
  QStringList fallas;
};

QString clavePV(const char* clave, const char* valor) { return cfg(QLatin1String(clave), QLatin1String(valor)); }

}  // namespace

TEST(NumeracionFE, UnPuntoDeVentaSinLibroLoCreaConLosNumerosDelServicio) {
  // "FC" has books 0 and 4 for other points of sale; "NC" and "ND" none.
  Numeracion n(clavePV("PV_EFACTURA", "0003"),
               QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, A_SUC_DEFAULT) VALUES ('FC', 0, 1)\n"
                              "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, A_SUC_DEFAULT) VALUES ('FC', 4, 2)\n"));
  // The service is given the last number authorized, and a book stores the next one: 17 here
  // becomes 18 below. A voucher with nothing set answers 0, so its book starts at 1.
  n.sim.fijaUltimo(codigoAfip("FC", "A"), 3, 17);
  n.sim.fijaUltimo(codigoAfip("FC", "B"), 3, 41);
  n.sim.fijaUltimo(codigoAfip("FC", "M"), 3, 2);
  n.sim.fijaUltimo(codigoAfip("NC", "B"), 3, 9);
  n.corre();
  // Three types (FC, NC, ND) by the four letters A, B, C and M; X and E are not asked for.
  EXPECT_EQ(n.sim.cuenta(QStringLiteral("FECompUltimoAutorizado")), 12);
  EXPECT_TRUE(n.fallas.isEmpty()) << s8(n.fallas.join(QLatin1Char('|')));
  EXPECT_FALSE(DisplayFEAbierta());  // success: the window goes

  // C has no number set in the simulator and X is not asked for, so both start at 1. E and R are
  // not used by these books and stay at 0, limits included.
  const struct {
    const char* campo;
    const char* valor;
  } fc[] = {{"A_ULTIMO_NRO", "18"},       {"B_ULTIMO_NRO", "42"},       {"C_ULTIMO_NRO", "1"},
            {"M_ULTIMO_NRO", "3"},        {"X_ULTIMO_NRO", "1"},        {"E_ULTIMO_NRO", "0"},
            {"R_ULTIMO_NRO", "0"},        {"E_NRO_HASTA", "0"},         {"B_NRO_DESDE", "1"},
            {"B_NRO_HASTA", "99999999"},  {"X_SUC_DEFAULT", "3"},       {"R_SUC_DEFAULT", "0"},
            {"LETRAS", "ABCMX"},          {"DESCRIPCION", "FACTURA"},   {"DEBEHABER", "D"},
            {"ES", "S"},                  {"Signo", "1"},               {"SISTEMA", "Ventas"},
            {"PIDEVENCIMIENTO", "1"},     {"Externo", "0"},             {"UNEGOCIO", "1"}};
  // The highest FC book is 4, so the new one is 5. NC and ND had none, and theirs is 0.
  for (const auto& k : fc) EXPECT_EQ(s8(n.libro("V_TA_CPTE", "FC", 5, k.campo)), k.valor) << k.campo;
  EXPECT_EQ(s8(n.libro("V_TA_CPTE", "NC", 0, "B_ULTIMO_NRO")), "10");
  EXPECT_EQ(s8(n.libro("V_TA_CPTE", "NC", 0, "DESCRIPCION")), "NOTA DE CREDITO");
  EXPECT_EQ(s8(n.libro("V_TA_CPTE", "NC", 0, "Signo")), "0");
  EXPECT_EQ(s8(n.libro("V_TA_CPTE", "ND", 0, "A_ULTIMO_NRO")), "1");
  // The two collection books are created in the same run, starting at 1 for A and X, and without a
  // value in ES.
  for (const char* cobro : {"CBCT", "CBFP"}) {
    EXPECT_EQ(s8(n.libro("V_TA_CPTE", cobro, 0, "A_ULTIMO_NRO")), "1") << cobro;
    EXPECT_EQ(s8(n.libro("V_TA_CPTE", cobro, 0, "X_ULTIMO_NRO")), "1") << cobro;
    EXPECT_EQ(s8(n.libro("V_TA_CPTE", cobro, 0, "ES")), "") << cobro;
  }
}

TEST(NumeracionFE, UnLibroExistenteSoloCambiaSusLetrasNumeradasPorElServicio) {
  // The setting "3" finds the book of point of sale 0003; X (not numbered by the authority), E,
  // R and the other columns stay; the collection book exists and is left alone; TA_COMPROBANTES
  // gets the same numbers.
  Numeracion n(clavePV("PV_EFACTURA", "3"),
               QStringLiteral(
                   "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, LETRAS, A_SUC_DEFAULT, A_ULTIMO_NRO, "
                   "X_SUC_DEFAULT, X_ULTIMO_NRO, E_ULTIMO_NRO, R_NRO_HASTA) VALUES ('FC', 7, 'Mi factura', 'AB', 3, 5, 9, 77, 12, 50)\n"
                   "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, A_SUC_DEFAULT, A_ULTIMO_NRO) VALUES ('CBCT', 2, 3, 50)\n"
                   "INSERT INTO TA_Comprobantes (CODIGO, SISTEMA, TALONARIO, A_SUC_DEFAULT, A_ULTIMO_NRO, X_ULTIMO_NRO) "
                   "VALUES ('FC', 'Ventas', 7, 3, 5, 77)\n"));
  // The book holds 5 for A and must end at 31, the service's 30 plus one. C goes from 8 to 9, and
  // B, with nothing set, gets 1.
  n.sim.fijaUltimo(codigoAfip("FC", "A"), 3, 30);
  n.sim.fijaUltimo(codigoAfip("FC", "C"), 3, 8);
  n.corre();
  const struct {
    const char* campo;
    const char* valor;
  } fc[] = {{"A_ULTIMO_NRO", "31"}, {"C_ULTIMO_NRO", "9"}, {"B_ULTIMO_NRO", "1"},   {"M_SUC_DEFAULT", "3"},
            {"A_NRO_HASTA", "99999999"}, {"X_ULTIMO_NRO", "77"}, {"X_SUC_DEFAULT", "9"}, {"E_ULTIMO_NRO", "12"},
            {"R_NRO_HASTA", "50"},  {"DESCRIPCION", "Mi factura"}, {"LETRAS", "AB"}};
  // LETRAS stays 'AB' although C and M now have their numbers: the run fills in the columns of the
  // letter and not the list.
  for (const auto& k : fc) EXPECT_EQ(s8(n.libro("V_TA_CPTE", "FC", 7, k.campo)), k.valor) << k.campo;
  // Still one row: the book was found by its point of sale and updated, not added again.
  EXPECT_EQ(n.filas(QStringLiteral("V_TA_CPTE WHERE CODIGO = 'FC'")), 1);
  EXPECT_EQ(s8(n.libro("V_TA_CPTE", "CBCT", 2, "A_ULTIMO_NRO")), "50");
  EXPECT_EQ(n.filas(QStringLiteral("V_TA_CPTE WHERE CODIGO = 'CBCT'")), 1);
  EXPECT_EQ(s8(n.libro("TA_Comprobantes", "FC", 7, "A_ULTIMO_NRO")), "31");
  EXPECT_EQ(s8(n.libro("TA_Comprobantes", "FC", 7, "A_SUC_DEFAULT")), "3");
  EXPECT_EQ(s8(n.libro("TA_Comprobantes", "FC", 7, "X_ULTIMO_NRO")), "77");
  const QStringList cambios = n.sesion.enviadas(QStringLiteral("UPDATE TA_COMPROBANTES"));
  ASSERT_EQ(cambios.size(), 1);
  // The setting "3" is padded to four digits before it is written. The column reads back as 3, so
  // only the text sent can show it.
  EXPECT_TRUE(cambios.first().contains(QStringLiteral("[A_SUC_DEFAULT] = '0003'"))) << s8(cambios.first());
}

TEST(NumeracionFE, ElMismoPuntoDeVentaComoMiPyMEYComunQuedaConLosNumerosComunes) {
  // Three keys, two of them naming the same point of sale and one holding only blanks.
  Numeracion n(clavePV("PV_eFacturaCredito", "0003") + clavePV("PV_EFACTURA", "0003") + clavePV("PV_EFACTURA1", "   "));
  n.sim.fijaUltimo(codigoAfip("FC", "A", true), 3, 500);
  n.sim.fijaUltimo(codigoAfip("FC", "A"), 3, 20);
  n.corre();
  // Two rounds of twelve questions, one with the MiPyME codes and one with the common ones.
  EXPECT_EQ(n.sim.cuenta(QStringLiteral("FECompUltimoAutorizado")), 24);  // the blank key is skipped
  const QStringList cambios = n.sesion.enviadas(QStringLiteral("UPDATE V_TA_CPTE SET"));
  ASSERT_EQ(cambios.filter(QStringLiteral("CODIGO = 'FC'")).size(), 1);  // created, then rewritten
  // The row was inserted with 501, the MiPyME 500 plus one, which proves that this round goes
  // first. The quoted 'FACTURA' picks the insert of the FC book by its description.
  EXPECT_TRUE(n.sesion.enviadas(QStringLiteral("INSERT INTO V_TA_CPTE")).filter(QStringLiteral("'FACTURA'")).first().contains(
      QStringLiteral("501")));
  // The common round comes second and rewrites the same book with 20 plus one. In the opposite
  // order the MiPyME number would stay.
  EXPECT_EQ(s8(n.libro("V_TA_CPTE", "FC", 0, "A_ULTIMO_NRO")), "21");
}

TEST(NumeracionFE, SinPuntoDeVentaNoSePreguntaNiSeEscribeYLaVentanaQuedaConElError) {
  // The braces are needed: with parentheses this line would declare a function instead of an
  // object.
  Numeracion n{QString()};
  const QString log = n.corre();
  EXPECT_EQ(n.sim.cuenta(QStringLiteral("FECompUltimoAutorizado")), 0);
  // Without a point of sale not even the collection books are created.
  EXPECT_EQ(n.filas(QStringLiteral("V_TA_CPTE")), 0);
  ASSERT_TRUE(DisplayFEAbierta());
  EXPECT_TRUE(log.contains(QStringLiteral("* ERROR: "))) << s8(log);
}

TEST(NumeracionFE, UnaFilaQueNoSePuedeEscribirEsFallaConSuMensaje) {
  // The NC book already exists for point of sale 3, so the run has to update it, and that update
  // is what the trigger below refuses.
  Numeracion n(clavePV("PV_EFACTURA", "0003"),
               QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, A_SUC_DEFAULT) VALUES ('NC', 1, 3)\n"));
  // The engine refuses every change of the credit notes' book.
  ASSERT_TRUE(n.sesion.db->tryExecuteBound(
      QStringLiteral("CREATE TRIGGER no_nc BEFORE UPDATE ON V_TA_CPTE WHEN NEW.CODIGO = 'NC' "
                     "BEGIN SELECT RAISE(ABORT, 'libro bloqueado'); END"),
      {}));
  n.sim.fijaUltimo(codigoAfip("FC", "B"), 3, 41);
  n.sim.fijaUltimo(codigoAfip("ND", "A"), 3, 6);
  const QString log = n.corre();
  ASSERT_TRUE(DisplayFEAbierta());  // a failure keeps the window
  EXPECT_TRUE(log.contains(QStringLiteral("* ERROR: ")));
  EXPECT_TRUE(log.contains(QStringLiteral("libro bloqueado"))) << s8(log);
  // The log gives the number as the service answered it, 41, while the book further down holds the
  // next one, 42.
  EXPECT_TRUE(log.contains(QStringLiteral("Ultimo Comprobante: 41 Suc: 0003 Letra B TC: FC"))) << s8(log);
  EXPECT_TRUE(log.contains(QStringLiteral("Ultimo Comprobante: 0 Suc: 0003 Letra C TC: ND"))) << s8(log);
  // The engine's message must reach the error table as well as the window. At least one row is
  // asked for, so the test does not depend on how many times it is recorded.
  EXPECT_GE(n.filas(QStringLiteral("AUX_ERR WHERE Descripcion LIKE '%libro bloqueado%'")), 1);
  // The other books are written all the same.
  EXPECT_EQ(s8(n.libro("V_TA_CPTE", "FC", 0, "B_ULTIMO_NRO")), "42");
  // ND had no book, so number 0 is created for it with 6 plus one, although the NC update was
  // refused in the same run.
  EXPECT_EQ(s8(n.libro("V_TA_CPTE", "ND", 0, "A_ULTIMO_NRO")), "7");
}

TEST(NumeracionFE, LaUnidadDeNegocioVaAjustadaONula) {
  // The check of the export road hands over an empty business unit.
  struct Caso {
    const char* unidad;
    const char* guardada;
  } casos[] = {{"", ""}, {"null", ""}, {"7", "7"}};
  // Each case has a new fixture and so starts without an FC book: the row is created each time, as
  // number 0.
  for (const Caso& k : casos) {
    Numeracion n{QString()};
    // Writes a book directly, without asking the service. The "4" is the last number for A and is
    // stored as 5.
    ASSERT_TRUE(ActualizaNumeracionTalonario(QStringLiteral("FC"), QStringLiteral("2"), QLatin1String(k.unidad), QStringLiteral("4"),
                                             QString(), QString(), QString(), QString(), false));
    // An empty unit and the word "null" both read back as empty, while "7" is kept as it is.
    EXPECT_EQ(s8(n.libro("V_TA_CPTE", "FC", 0, "UNEGOCIO")), k.guardada) << k.unidad;
    EXPECT_EQ(s8(n.libro("V_TA_CPTE", "FC", 0, "A_ULTIMO_NRO")), "5");
  }
}
}  // namespace numeracionfe_test
