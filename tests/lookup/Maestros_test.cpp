/*
 * Checks the lookups of balances, exchange rates, document types, fiscal periods, account
 * permissions and deposits against small sets of rows. A fixture for each subject hands its INSERT
 * script to LookupFixture, which opens the shared connection on a fresh database; the tests then
 * call the lookup functions and compare results. Where the source of an answer matters, they also
 * inspect the recorded statements, which pile up until script->sent is cleared. The balance tests
 * add a second database behind data::gDBRemoto(), and the last fixture loads the demo data instead
 * of its own rows.
 */
#include "LookupFixture.h"
#include "common/ManejaError.h"
#include "lookup/Cuit.h"
#include "lookup/Depositos.h"
#include "lookup/Monedas.h"
#include "lookup/Periodos.h"
#include "lookup/SaldoCuenta.h"
#include "platform/db/SchemaLoader.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "support/ScriptedDialogs.h"

#include <QComboBox>
#include <QWidget>

namespace maestros_test {
namespace {

// Expected amounts go through Money, so they are compared as currency values and not as binary
// doubles.
rt::Money pesos(double v) { return rt::Money::fromDouble(v); }

// Builds one settings row. The values go between the quotes unescaped, so they must not hold an
// apostrophe, and the closing line break lets several rows be joined into one script.
QString configuracion(const char* clave, const char* valor) {
  return QStringLiteral("INSERT INTO TA_CONFIGURACION (Clave, Valor) VALUES ('%1', '%2')\n")
      .arg(QLatin1String(clave), QLatin1String(valor));
}

// ---- Balances ----

const char* const kSaldosLocales = R"(
INSERT INTO VE_SALDOSCTA (Cuenta, Saldo) VALUES ('C1', 500)
INSERT INTO VE_SALDOSCTA (Cuenta, Saldo) VALUES ('CF', 999)
INSERT INTO VE_SALDOSCTA (Cuenta, Saldo) VALUES ('C3', NULL)
INSERT INTO VE_CPTES_CREDITOS_PENDIENTES (Cuenta, IdVendedor, SALDO) VALUES ('C1', '   1', 60)
INSERT INTO VE_CPTES_CREDITOS_PENDIENTES (Cuenta, IdVendedor, SALDO) VALUES ('C1', '   1', 40)
INSERT INTO VE_CPTES_IMPAGOS (Cuenta, IdVendedor, SALDO) VALUES ('C1', '   2', 70.25)
INSERT INTO VE_CPTES_IMPAGOS (Cuenta, IdVendedor, SALDO) VALUES ('C1', '   2', NULL)
INSERT INTO VE_CPTES_CREDITOS_PENDIENTES (Cuenta, IdVendedor, SALDO) VALUES ('C1', '   2', 20)
INSERT INTO VE_CPTES_IMPAGOS (Cuenta, IdVendedor, SALDO) VALUES ('C1', '', 30)
INSERT INTO VE_CPTES_IMPAGOS (Cuenta, IdVendedor, SALDO) VALUES ('CF', '   1', 30)
INSERT INTO MA_CUENTAS_SALDOS (Cuenta, idvendedor, Saldo) VALUES ('C1', '', 111)
INSERT INTO MA_CUENTAS_SALDOS (Cuenta, idvendedor, Saldo) VALUES ('C1', '   1', 22)
INSERT INTO MA_CUENTAS_SALDOS (Cuenta, idvendedor, Saldo) VALUES ('C2', '', NULL)
INSERT INTO TA_CONFIGURACION (Clave, Valor) VALUES ('CuentaConsunmidorFinal', ' cf ')
)";

// The amounts differ from the local ones for the same account, 900 against 500 and 15 against
// -100, so a result tells which database answered.
const char* const kSaldosServidor = R"(
INSERT INTO VE_SALDOSCTA (Cuenta, Saldo) VALUES ('C1', 900)
INSERT INTO VE_CPTES_IMPAGOS (Cuenta, IdVendedor, SALDO) VALUES ('C1', '   1', 15)
)";

// Works with two databases: the inherited one behind data::gDB() and servidor, which the lookups
// can reach only after abreServidor() has opened it.
class Saldos : public lookuptest::LookupFixture {
 protected:
  Saldos() : LookupFixture(QString::fromUtf8(kSaldosLocales)) {}

  // A failed ASSERT leaves only this helper, not the test that called it, so the checks after the
  // call would still run.
  void abreServidor() {
    data::DB_Dll& r = data::gDBRemoto();
    r.gServidor = QStringLiteral("SQLITE");
    r.gDbName = servidor.path();
    r.OpenServerADODB(false, 3, QString(), true, false);
    ASSERT_TRUE(r.gOpenFlag);
  }
  // Counts recorded statements that name a local balance source. One naming both would count
  // twice, which does no harm because the tests only compare the result with zero.
  int lecturasLocales() const {
    return enviadas(QStringLiteral("VE_")).size() + enviadas(QStringLiteral("MA_CUENTAS_SALDOS")).size();
  }

  testsupport::TestDatabase servidor{QString::fromUtf8(kSaldosServidor)};
};

struct CasoSaldo {
  const char* cuenta;
  const char* vendedor;
  double saldo;
};

TEST_F(Saldos, SinServidorDeVentasDesdeLasVistasPropias) {
  // An empty seller reads the account's total, 500 for C1. A seller's balance is the unpaid
  // documents less the pending credits: seller 1 has 0 - (60 + 40) = -100, and seller 2 has 70.25
  // - 20 = 50.25, the NULL amount adding nothing. "1" finds rows stored as "   1", so the code is
  // padded before the search. A NULL total or no rows at all gives zero.
  const CasoSaldo casos[] = {
      {"C1", "", 500},    {"C1", "1", -100},  {"C1", "   1", -100}, {"C1", "2", 50.25},
      {"C1", "   ", 30},  // blanks are a seller, not the total
      {"C2", "", 0},      {"C2", "1", 0},     {"C3", "", 0},         {"C1", "9", 0},
  };
  for (const auto& c : casos)
    EXPECT_EQ(lookup::ObtieneSaldoCuenta(QLatin1String(c.cuenta), QLatin1String(c.vendedor)), pesos(c.saldo))
        << c.cuenta << "/" << c.vendedor;
}

TEST_F(Saldos, ElConsumidorFinalNoTieneSaldoNiSeConsulta) {
  for (bool tpv : {false, true}) {
    lookup::estadoLookup().gUsaServidorTPV = tpv;
    // The setting holds " cf ", so these spellings match only if blanks and case are ignored. The
    // rows give CF a total of 999, which would show up if the account were read like the others.
    for (const char* cuenta : {"CF", " cf ", "Cf"}) {
      // The record keeps growing across cases, so it is emptied to make the count below belong to
      // this account alone.
      script->sent.clear();
      EXPECT_EQ(lookup::ObtieneSaldoCuenta(QLatin1String(cuenta), QStringLiteral("1")), rt::Money()) << cuenta;
      EXPECT_EQ(lookup::ObtieneSaldoCuenta(QLatin1String(cuenta), QString()), rt::Money()) << cuenta;
      EXPECT_EQ(lecturasLocales(), 0);
    }
  }
}

TEST_F(Saldos, ConServidorAbiertoDesdeSusVistas) {
  lookup::estadoLookup().gUsaServidorTPV = true;
  abreServidor();
  EXPECT_EQ(lookup::ObtieneSaldoCuenta(QStringLiteral("C1"), QString()), pesos(900));
  EXPECT_EQ(lookup::ObtieneSaldoCuenta(QStringLiteral("C1"), QStringLiteral("1")), pesos(15));
  // C2 has no rows on the server, and the answer is zero without turning to the local views, as
  // the count below confirms.
  EXPECT_EQ(lookup::ObtieneSaldoCuenta(QStringLiteral("C2"), QStringLiteral("1")), rt::Money());
  EXPECT_EQ(lecturasLocales(), 0);
}

TEST_F(Saldos, ConServidorCerradoElSaldoQueLlevaLaEstacion) {
  lookup::estadoLookup().gUsaServidorTPV = true;
  // The case needs the server flag on and its connection closed; with an open connection the
  // balances would come from the server's views.
  ASSERT_FALSE(data::gDBRemoto().gOpenFlag);
  // The station's table keeps the total in the row with an empty seller, 111, and a seller's share
  // in a row of its own, 22. A missing row and a NULL balance both count as zero.
  const CasoSaldo casos[] = {{"C1", "", 111}, {"C1", "1", 22}, {"C1", "2", 0}, {"C2", "", 0}, {"C9", "", 0}};
  for (const auto& c : casos)
    EXPECT_EQ(lookup::ObtieneSaldoCuenta(QLatin1String(c.cuenta), QLatin1String(c.vendedor)), pesos(c.saldo))
        << c.cuenta << "/" << c.vendedor;
  EXPECT_TRUE(enviadas(QStringLiteral("VE_")).isEmpty());
}

// ---- Currencies and rates ----

const char* const kCotizaciones = R"(
INSERT INTO TA_COTIZACION (FECHA_HORA, Moneda1, Moneda2, Moneda3, Moneda4, Moneda5) VALUES ('2024-03-01T00:00:00', 7, 100, NULL, 4, 5)
INSERT INTO TA_COTIZACION (FECHA_HORA, Moneda1, Moneda2, Moneda3, Moneda4, Moneda5) VALUES ('2024-03-02T08:00:00', 8, 150, 3, 4, 5)
INSERT INTO TA_COTIZACION (FECHA_HORA, Moneda1, Moneda2, Moneda3, Moneda4, Moneda5) VALUES ('2024-03-02T10:00:00', 8, 200, 3, 4, 5)
INSERT INTO TA_MONEDAS (CODIGO, Descripcion) VALUES (2, ' Dolares ')
INSERT INTO TA_MONEDAS (CODIGO, Descripcion) VALUES (1, 'pesos')
INSERT INTO TA_MONEDAS (CODIGO, Descripcion) VALUES (3, NULL)
)";

// The seed has a midnight row for 1 March and two rows within 2 March, which separates an exact
// match on the day from a search through earlier rows.
class Cotizaciones : public lookuptest::LookupFixture {
 protected:
  Cotizaciones() : LookupFixture(QString::fromUtf8(kCotizaciones)) {}
};

TEST_F(Cotizaciones, LaCotizacionDelDiaODeLaUltimaFechaAnterior) {
  // For 3 March the 10:00 row wins over the 08:00 one, so currency 2 gives 200 and not 150. Code 6
  // has no rate column: it gives 1 when the day has its own row or nothing precedes it, but 0 when
  // an earlier row is used.
  const struct {
    const char* moneda;
    const char* fecha;
    double cotizacion;
  } casos[] = {
      // Day 1: its 00:00 row; code 1 and unknown codes are 1 whatever the row holds.
      {"1", "01/03/2024", 1}, {"2", "01/03/2024", 100}, {" 2 ", "01/03/2024", 100}, {"6", "01/03/2024", 1},
      {"3", "01/03/2024", 0},  // a null rate
      {"", "01/03/2024", 1},
      // Day 2: its rows at 08:00 and 10:00 come after the day's 00:00, so day 1's row applies,
      // by column for codes 1 to 5.
      {"2", "02/03/2024", 100}, {"1", "02/03/2024", 7},
      // Day 3: the latest earlier row, by column for codes 1 to 5.
      {"1", "03/03/2024", 8}, {"2", "03/03/2024", 200}, {"3", "03/03/2024", 3}, {"5", "03/03/2024", 5},
      {"6", "03/03/2024", 0},
      // Before the first row.
      {"1", "29/02/2024", 1}, {"2", "29/02/2024", 1}, {"6", "29/02/2024", 1},
      // A date that cannot be read is passed over.
      {"2", "xx/yy", 0},
  };
  for (const auto& c : casos) {
    // Both arguments can be rewritten by the call, so each case gets its own copies: the currency
    // comes back trimmed and a date that was given comes back as it was.
    QString moneda = QLatin1String(c.moneda);
    QString fecha = QLatin1String(c.fecha);
    EXPECT_EQ(lookup::ObtieneCotizacion(moneda, fecha), pesos(c.cotizacion)) << c.moneda << " " << c.fecha;
    EXPECT_EQ(moneda, moneda.trimmed());
    EXPECT_EQ(fecha, QLatin1String(c.fecha));
  }
  // Every date went to the SQL as a date literal.
  for (const QString& t : enviadas(QStringLiteral("TA_COTIZACION"))) EXPECT_FALSE(t.contains(QLatin1String("/2024"))) << t.toStdString();
}

TEST_F(Cotizaciones, UnaFechaVaciaEsHoyYVuelveEscrita) {
  const QDateTime hoy(QDate(2024, 3, 2), QTime(18, 30));
  // The previous clock is kept and put back at the end, because the replacement would otherwise
  // stay in force for later tests.
  auto anterior = common::setReloj([hoy] { return hoy; });
  for (const char* vacia : {"", "   "}) {
    QString moneda = QStringLiteral("2");
    QString fecha = QLatin1String(vacia);
    // The clock says 18:30, later than both rows of that day, yet the rate is 100 from 1 March:
    // only the date is used, taken at midnight.
    EXPECT_EQ(lookup::ObtieneCotizacion(moneda, fecha), pesos(100));
    EXPECT_EQ(fecha, QStringLiteral("02/03/2024"));
  }
  QString moneda;
  QString fecha;
  // The loop above has sent statements, so the record is emptied before checking that an empty
  // currency is answered with 1 without touching the database. The empty date is not looked up
  // either.
  script->sent.clear();
  EXPECT_EQ(lookup::ObtieneCotizacion(moneda, fecha), pesos(1));
  EXPECT_TRUE(script->sent.isEmpty());
  common::setReloj(anterior);
}

TEST_F(Cotizaciones, ListaDeMonedasSegunLaMarcaDeVariasMonedas) {
  QWidget ventana;
  // The combo is declared after its parent, so it is destroyed first and the parent does not try
  // to delete it. isHidden() reports the combo's own flag, so the checks work although the window
  // is never shown.
  QComboBox combo(&ventana);
  // This entry must disappear: the count of 3 below holds only if the list is cleared before it is
  // filled.
  combo.addItem(QStringLiteral("VIEJA"));
  // Hidden with one currency in use, but filled: an order's currency still selects its entry.
  lookup::CargaMonedas(combo);
  EXPECT_TRUE(combo.isHidden());
  ASSERT_EQ(combo.count(), 3);
  EXPECT_EQ(combo.itemText(1), QStringLiteral("DOLARES"));
  EXPECT_EQ(combo.currentIndex(), 0);

  // The flag belongs to the shared session, which the base fixture resets when the test ends.
  data::Session::current().MultiplesMonedas = true;
  lookup::CargaMonedas(combo);
  EXPECT_FALSE(combo.isHidden());
  ASSERT_EQ(combo.count(), 3);
  // The rows were inserted as 2, 1, 3 but are listed by code, trimmed and in upper case. The NULL
  // description keeps its place as a blank entry, so code 3 still sits at index 2.
  EXPECT_EQ(combo.itemText(0), QStringLiteral("PESOS"));
  EXPECT_EQ(combo.itemText(1), QStringLiteral("DOLARES"));
  EXPECT_EQ(combo.itemText(2), QString());
  EXPECT_EQ(combo.currentIndex(), 0);
  EXPECT_EQ(combo.currentText(), QStringLiteral("PESOS"));

  // With no currencies the combo is still shown, and the index of -1 confirms that no first entry
  // is selected when there is none.
  db.execute(QStringLiteral("DELETE FROM TA_MONEDAS"));
  lookup::CargaMonedas(combo);
  EXPECT_FALSE(combo.isHidden());
  EXPECT_EQ(combo.count(), 0);
  EXPECT_EQ(combo.currentIndex(), -1);
}

// ---- Document types and CUIT ----

const char* const kTiposDocumento = R"(
INSERT INTO TA_TIPODOCUMENTO (Codigo, Descripcion) VALUES ('86', 'CUIL')
INSERT INTO TA_TIPODOCUMENTO (Codigo, Descripcion) VALUES ('81 ', 'cuit')
INSERT INTO TA_TIPODOCUMENTO (Codigo, Descripcion) VALUES ('80', ' C.U.I.T. ')
INSERT INTO TA_TIPODOCUMENTO (Codigo, Descripcion) VALUES ('96', 'DNI')
INSERT INTO TA_TIPODOCUMENTO (Codigo, Descripcion) VALUES ('87', 'C.U.I.L')
)";

// The descriptions vary in case, blanks and dots, and CUIL types are mixed in to show where the
// lookups treat them apart from CUIT and where alike.
class Documentos : public lookuptest::LookupFixture {
 protected:
  Documentos() : LookupFixture(QString::fromUtf8(kTiposDocumento)) {}
};

TEST_F(Documentos, ElTipoCuitEsElPrimeroQueDevuelveLaBase) {
  // Both "cuit" and " C.U.I.T. " qualify, so case, blanks and dots are ignored. The row inserted
  // first wins, and its code "81 " is returned trimmed. Once both are gone the answer is empty,
  // since a CUIL type does not stand in for a CUIT.
  EXPECT_EQ(lookup::ObtieneTipoDocumentoCuit(), QStringLiteral("81"));
  db.execute(QStringLiteral("DELETE FROM TA_TIPODOCUMENTO WHERE Codigo IN ('80', '81')"));
  EXPECT_EQ(lookup::ObtieneTipoDocumentoCuit(), QString());
}

TEST_F(Documentos, ValidaCuitSoloParaCuitYCuil) {
  // The last digit is checked modulo 11. For 2012345678 the weights 5, 4, 3, 2, 7, 6, 5, 4, 3, 2
  // add up to 148, the remainder is 5, and 11 - 5 = 6, so ending in 6 passes and ending in 9
  // fails. For 2712345678 the sum is 176, a multiple of 11, so the digit is 0. Dashes, dots,
  // slashes and blanks are dropped first, and exactly eleven digits must remain. Types other than
  // CUIT and CUIL accept any number, even an empty one.
  const struct {
    const char* numero;
    const char* tipo;
    bool valido;
  } casos[] = {
      {"20123456786", "80", true},       {"20-12345678-6", "80", true},   {"20.12345678.6", "80", true},
      {"20 12345678 6", "80", true},     {"20/12345678/6", "80", true},   {" 20-1234 5678/6 ", "80", true},
      {"20-12345678-9", "80", false},    {"", "80", false},               {"00000000000", "80", true},
      {"2012345678", "80", false},       {"2012345678A", "80", false},    {"20123456786A", "80", false},
      {"201234567860", "80", false},     {"2012345678600", "80", false},  {"20-12345678-6", "81", true},
      {"20-12345678-9", " 81 ", false},  {"27-12345678-0", "86", true},   {"1", "86", false},
      {"1", "87", false},                {"", "96", true},                {"abc", "96", true},
      {"x", "ZZ", true},                 {"x", "", true},
  };
  for (const auto& c : casos)
    EXPECT_EQ(lookup::ValidaCuit(QLatin1String(c.numero), QLatin1String(c.tipo)), c.valido) << c.numero << " / " << c.tipo;
  // A CUIL code counts here too, although ObtieneTipoDocumentoCuit() would not return it.
  EXPECT_TRUE(lookup::EsTipoDocumentoCuit(QStringLiteral("86")));
  EXPECT_FALSE(lookup::EsTipoDocumentoCuit(QStringLiteral("96")));
}

// ---- Fiscal periods and account permissions ----

const char* const kEjerciciosYPermisos = R"(
INSERT INTO MV_EJERCICIOS (Periodo, [FECHA DESDE], [FECHA HASTA]) VALUES (1, '2023-01-01T00:00:00', '2023-12-31T00:00:00')
INSERT INTO MV_EJERCICIOS (Periodo, [FECHA DESDE], [FECHA HASTA]) VALUES (2, '2024-03-01T00:00:00', '2025-02-28T00:00:00')
INSERT INTO TA_USUARIOS (NOMBRE, GRUPO) VALUES ('ANA', 'CAJA')
INSERT INTO TA_USUARIOS (NOMBRE, GRUPO) VALUES ('BETO', '   ')
INSERT INTO TA_USUARIOS (NOMBRE, GRUPO) VALUES ('CARLA', 'ADMIN')
INSERT INTO MA_CUENTAS_USUARIOS (CUENTA, GRUPOUSER) VALUES ('1.1.1', 'CAJA')
INSERT INTO MA_CUENTAS_USUARIOS (CUENTA, GRUPOUSER) VALUES ('1.1.2', 'ADMIN')
INSERT INTO MA_CUENTAS_USUARIOS (CUENTA, GRUPOUSER) VALUES ('O''BRIEN', 'CAJA')
)";

// The two periods leave January and February 2024 uncovered, which gives the tests dates that lie
// between periods as well as outside them.
class Ejercicios : public lookuptest::LookupFixture {
 protected:
  Ejercicios() : LookupFixture(QString::fromUtf8(kEjerciciosYPermisos)) {}
};

TEST_F(Ejercicios, ElPeriodoIncluyeAmbosLimites) {
  const struct {
    const char* fecha;
    int periodo;
  } casos[] = {{"01/01/2023", 1}, {"31/12/2023", 1}, {"15/06/2023", 1}, {"15/01/2024", 0}, {"29/02/2024", 0},
               {"01/03/2024", 2}, {"02/03/2024", 2},  // day first: read as 3 February it would be 0
               {"28/02/2025", 2}, {"01/03/2025", 0}, {"31/12/2022", 0}};
  for (const auto& c : casos) EXPECT_EQ(lookup::ObtienePeriodo(QLatin1String(c.fecha)), c.periodo) << c.fecha;
  // Zero means a valid date without a period, so text that is no date must raise an error to stay
  // distinguishable.
  EXPECT_THROW(lookup::ObtienePeriodo(QStringLiteral("no es fecha")), rt::RuntimeError);
}

TEST_F(Ejercicios, PermisoDelGrupoSobreLaCuenta) {
  // An account is refused only when it is listed for some group and the operator's group is not
  // among them. An account listed for nobody, a blank group or an unknown operator lets it
  // through. ADMIN has no privilege: CARLA is refused 1.1.1, which is listed for CAJA. O'BRIEN
  // shows that an apostrophe in the account survives the query.
  const struct {
    const char* usuario;
    const char* cuenta;
    bool habilitada;
  } casos[] = {
      {"ANA", "1.1.1", true},      {" ana ", "1.1.1", true},  {"ANA", "1.1.2", false},  // listed for others only
      {"ANA", "9.9.9", true},      // listed for nobody
      {"BETO", "1.1.2", true},     // blank group
      {"NADIE", "1.1.2", true},    // no operator row: no group
      {"CARLA", "1.1.1", false},   {"ANA", "O'BRIEN", true},   {"CARLA", "O'BRIEN", false},
  };
  for (const auto& c : casos)
    EXPECT_EQ(lookup::CuentaHabilitadaUsuario(QLatin1String(c.usuario), QLatin1String(c.cuenta)), c.habilitada)
        << c.usuario << " / " << c.cuenta;

  // With account blocking off, the pair refused in the table above is accepted, and the empty
  // record shows that the answer comes before any query.
  data::Session::current().BloqueoCuentas = false;
  script->sent.clear();
  EXPECT_TRUE(lookup::CuentaHabilitadaUsuario(QStringLiteral("ANA"), QStringLiteral("1.1.2")));
  EXPECT_TRUE(script->sent.isEmpty());
}

TEST_F(Ejercicios, SiNoSePuedeLeerElGrupoLaCuentaSeRechaza) {
  // Whichever of the two answers the operator gives to the error message, the account must stay
  // refused.
  for (int respuesta : {int(ui::vbIgnore), int(ui::vbAbort)}) {
    testsupport::ScriptedDialogs dialogos;
    dialogos.allowUnasked();
    dialogos.expectMsgBox().times(4).answer(respuesta);
    db::Error falla = dbtest::TestEngine::error(-2147217900, 208, QStringLiteral("42S02"),
                                                QStringLiteral("El nombre de objeto 'TA_USUARIOS' no es válido."));
    script->failNext = {falla};
    // Account 9.9.9 is listed for nobody, so it would be accepted if the failed read were taken
    // for a blank group. A refusal here shows that the error is told apart from having no group.
    EXPECT_FALSE(lookup::CuentaHabilitadaUsuario(QStringLiteral("ANA"), QStringLiteral("9.9.9"))) << respuesta;
    // The failure must also have been reported, not swallowed.
    EXPECT_FALSE(dialogos.asked().empty());
  }
}

// ---- Deposits ----

const char* const kDepositos = R"(
INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION, UnidadNegocio) VALUES ('0003', 'TRES', '   1')
INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION, UnidadNegocio) VALUES ('0001', 'UNO', '   1')
INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION, UnidadNegocio) VALUES ('0002', 'DOS', '   1')
INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION, UnidadNegocio) VALUES ('0008', 'OCHO', '   2')
INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION, UnidadNegocio) VALUES ('0009', 'DE TODOS', NULL)
INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION, UnidadNegocio) VALUES ('   7', 'SIETE', '')
INSERT INTO v_ta_unidadNegocio (codigo, descripcion, depositosasociados) VALUES ('   1', 'CENTRAL', '')
INSERT INTO v_ta_unidadNegocio (codigo, descripcion, depositosasociados, IDDEPOSITODIF, MOTIVOPARADIFERENCIAS, MODIFICADIFERENCIAS) VALUES ('   2', 'NORTE', '0008', '0007', 'M1', 1)
INSERT INTO v_ta_unidadNegocio (codigo, descripcion, depositosasociados) VALUES ('   3', 'VACIA', NULL)
INSERT INTO v_ta_unidadNegocio (codigo, descripcion, depositosasociados, MODIFICADIFERENCIAS) VALUES ('   4', 'CUATRO', '0004', NULL)
INSERT INTO TA_USUARIOS (NOMBRE, IDDEPOSITO, UNegocio) VALUES ('DEP3', '0003', '   1')
INSERT INTO TA_USUARIOS (NOMBRE, IDDEPOSITO, UNegocio) VALUES ('DEP1', '0001', '   1')
INSERT INTO TA_USUARIOS (NOMBRE, IDDEPOSITO, UNegocio) VALUES ('NORTE', '0003', '   2')
INSERT INTO TA_USUARIOS (NOMBRE, IDDEPOSITO, UNegocio) VALUES ('VACIA', '0005', '   3')
INSERT INTO TA_USUARIOS (NOMBRE, IDDEPOSITO, UNegocio) VALUES ('CUATRO', '0005', '4')
INSERT INTO TA_USUARIOS (NOMBRE, IDDEPOSITO, UNegocio) VALUES ('SINNADA', NULL, NULL)
)";

class Depositos : public lookuptest::LookupFixture {
 protected:
  Depositos() : LookupFixture(QString::fromUtf8(kDepositos)) {}
  // Removes the three settings before writing, so that a case does not inherit those of the one
  // before. An empty argument means that the row is absent, not that it holds a blank value.
  void ajustes(const char* centro, const char* porDefecto, const char* unidad = "") {
    db.execute(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE Clave IN ('DEPOSITO_CENTRODISTRIBUCION', "
                              "'DepositoDefault', 'UNEGOCIO')"));
    QString filas;
    if (*centro) filas += configuracion("DEPOSITO_CENTRODISTRIBUCION", centro);
    if (*porDefecto) filas += configuracion("DepositoDefault", porDefecto);
    if (*unidad) filas += configuracion("UNEGOCIO", unidad);
    if (!filas.isEmpty()) db.execute(filas);
  }
};

TEST_F(Depositos, ElDepositoAProponer) {
  // The deposits of the operator's unit are walked in code order until one is the distribution
  // centre, the default or the operator's own. For DEP3 with default 0002, 0001 matches nothing
  // and 0002 stops the walk before 0003; for DEP1 it stops at once on 0001. If nothing matches,
  // the last deposit visited remains, 0003 for unit 1. A deposit associated with the unit takes
  // precedence: NORTE gets 0008 despite the default 0002 and its own 0003.
  const struct {
    const char* centro;
    const char* porDefecto;
    const char* unidadAjuste;
    const char* usuario;
    const char* deposito;
  } casos[] = {
      {"", "0002", "", "DEP3", "0002"},   // the default met before the operator's own
      {"", "0002", "", "DEP1", "0001"},   // the operator's own comes first
      {"0002", "", "", "DEP3", "0002"},   // the distribution centre
      {"0002", "", "", "DEP1", "0001"},   // the walk stops at the operator's first
      {"0002", "0003", "", "DEP3", "0002"},
      {"", "", "", "DEP3", "0003"},
      {"", "0009", "", "DEP3", "0003"},   // a default outside the unit is never met
      {"", "", "", "VACIA", "0005"},      // a unit without deposits: the operator's own
      {"", "", "   1", "SINNADA", "0003"},  // no deposit nor unit: the settings' unit, its last deposit
      {"", "0001", "   1", "SINNADA", "0001"},
      {"", "", "", "SINNADA", "   7"},  // no unit anywhere: the deposits of the blank unit
      {"", "0002", "", "NORTE", "0008"},  // the unit's associated deposit
  };
  for (const auto& c : casos) {
    ajustes(c.centro, c.porDefecto, c.unidadAjuste);
    // The marker shows that the reason is written only when the unit has an associated deposit.
    // NORTE is left out of the check below because its unit supplies a reason.
    QString motivo = QStringLiteral("sin tocar");
    bool bloquea = false;
    EXPECT_EQ(lookup::ObtieneDepositoDefault(QLatin1String(c.usuario), false, motivo, bloquea), QLatin1String(c.deposito))
        << c.usuario << " centro " << c.centro << " defecto " << c.porDefecto;
    if (QLatin1String(c.usuario) != QLatin1String("NORTE")) { EXPECT_EQ(motivo, QStringLiteral("sin tocar")); }
  }
}

TEST_F(Depositos, ElDepositoDeDiferenciasDeLaUnidad) {
  ajustes("", "");
  QString motivo;
  // Starts at the opposite of the expected value, so the check proves that the flag was written.
  // The unit's MODIFICADIFERENCIAS is 1, which means not blocked.
  bool bloquea = true;
  EXPECT_EQ(lookup::ObtieneDepositoDefault(QStringLiteral("NORTE"), false, motivo, bloquea), QStringLiteral("0008"));
  EXPECT_EQ(motivo, QStringLiteral("M1"));
  EXPECT_FALSE(bloquea);
  // The second argument switches from the associated deposit, 0008, to the one the unit keeps for
  // differences, 0007.
  EXPECT_EQ(lookup::ObtieneDepositoDefault(QStringLiteral("NORTE"), true, motivo, bloquea), QStringLiteral("0007"));
  bloquea = false;
  // The operator's unit is stored as "4" and still finds the unit "   4". Its NULL columns give an
  // empty reason, replacing the "M1" left by the calls above, and a blocked state.
  EXPECT_EQ(lookup::ObtieneDepositoDefault(QStringLiteral("CUATRO"), false, motivo, bloquea), QStringLiteral("0004"));
  EXPECT_EQ(motivo, QString());
  EXPECT_TRUE(bloquea);
}

TEST_F(Depositos, ElDepositoPerteneceALaUnidad) {
  // Both codes are padded before comparing, so "1" and "7" find "   1" and "   7". A deposit whose
  // unit is NULL or blank belongs to any unit, even to one without a row such as 5. An unknown or
  // empty deposit belongs to none.
  const struct {
    const char* unidad;
    const char* deposito;
    bool pertenece;
  } casos[] = {{"   1", "0001", true}, {"1", "0001", true},  {"   2", "0001", false}, {"   2", "0009", true},
               {"   5", "7", true},    {"   1", "9999", false}, {"   1", "", false}};
  for (const auto& c : casos)
    EXPECT_EQ(lookup::DepositoPerteneceUnegocio(QLatin1String(c.unidad), QLatin1String(c.deposito)), c.pertenece)
        << c.unidad << " / " << c.deposito;
}

// ---- The demo database ----

class DemoMaestros : public lookuptest::LookupFixture {
 protected:
  // The base class opens the connection on a database without test rows, and the demo data is
  // loaded into that same database afterwards.
  DemoMaestros() : LookupFixture(QString()) {
    db::SchemaLoader::applyDemo(db.connection(), db::SchemaLoader::sourceDemoFolder());
  }
};

TEST_F(DemoMaestros, CotizacionCuitYEjercicioDeLaDemostracion) {
  QString moneda = QStringLiteral("2");
  // This is the real current date, so the demo data must always offer a rate that applies today
  // and a fiscal period that covers it.
  QString hoy = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
  EXPECT_EQ(lookup::ObtieneCotizacion(moneda, hoy), pesos(1050.5));
  const QString cuit = rt::toText(
      db.firstValue(QStringLiteral("SELECT NUMERO_DOCUMENTO FROM MA_CUENTAS WHERE CODIGO = 'C0001'"), QStringLiteral("NUMERO_DOCUMENTO")));
  // ValidaCuit() accepts anything for a type that is not CUIT or CUIL, an empty one included, so
  // this check carries weight only together with the next one, which fixes the type as 80.
  EXPECT_TRUE(lookup::ValidaCuit(cuit, lookup::ObtieneTipoDocumentoCuit()));
  EXPECT_EQ(lookup::ObtieneTipoDocumentoCuit(), QStringLiteral("80"));
  EXPECT_EQ(lookup::ObtienePeriodo(hoy), 1);
  EXPECT_EQ(lookup::ObtieneSaldoCuenta(QStringLiteral("C9999"), QString()), rt::Money());
  QString motivo;
  bool bloquea = false;
  // Trimmed because the deposit code may come back padded with blanks.
  EXPECT_EQ(lookup::ObtieneDepositoDefault(QStringLiteral("DEMO"), false, motivo, bloquea).trimmed(), QStringLiteral("1"));
  EXPECT_TRUE(lookup::DepositoPerteneceUnegocio(QStringLiteral("   1"), QStringLiteral("1")));
}

}  // namespace
}  // namespace maestros_test
