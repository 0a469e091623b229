// The credit request of a saved sale: the instalment amounts and dates as rules; on a copy of
// the demo database, the header count and the SC vouchers with their entries, numbers and
// control rows; all or nothing under duplicate numbers, failing statements, failing steps and
// used-up books; the bad voucher rows refused before anything is written.

#include "payments/ModSolicitudCredito.h"

#include "common/ScriptsTestSupport.h"
#include "platform/db/Literals.h"
#include "platform/db/SchemaLoader.h"
#include "platform/runtime/Regional.h"
#include "platform/runtime/RuntimeError.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <functional>

namespace solicitudcredito_test {
using payments::ModSolicitudCredito;
using rt::Money;
using scriptstest::Fila;
using scriptstest::texto;

namespace {

// Builds an amount from ten-thousandths, the unit Money holds: m(3333333) is 333,3333.
Money m(int64_t diezMilesimos) { return Money::fromRaw(diezMilesimos); }

// ---- Instalment amounts and dates ----

struct CasoImportes {
  const char* nombre;
  Money total;
  int cuotas;
  QList<Money> esperadas;
};

class Importes : public ::testing::TestWithParam<CasoImportes> {};

// Each instalment but the last is the total divided and rounded to four decimals; the last is
// whatever remains, so no fraction is lost or gained.
TEST_P(Importes, LaUltimaLlevaElRestoYSumanElTotal) {
  const CasoImportes& k = GetParam();
  const QList<Money> cuotas = payments::ImportesCuotas(k.total, k.cuotas);
  EXPECT_EQ(cuotas, k.esperadas);
  // A count of zero or less gives an empty list, whose sum of 0 could not equal the total of 1000.
  if (k.cuotas > 0) {
    Money suma;
    for (Money c : cuotas) suma += c;
    EXPECT_EQ(suma, k.total);
  }
}

// The remainder can make the last instalment the smaller one: 100 / 6 rounds up to 16,6667, five
// of them make 83,3335, and 16,6665 is left. A negative total gives the same figures with the sign
// turned.
INSTANTIATE_TEST_SUITE_P(
    Solicitud, Importes,
    ::testing::Values(
        CasoImportes{"MilEnTres", Money::fromUnits(1000), 3, {m(3333333), m(3333333), m(3333334)}},
        CasoImportes{"NegativoEnTres", Money::fromUnits(-1000), 3, {m(-3333333), m(-3333333), m(-3333334)}},
        CasoImportes{"CienEnSeis", Money::fromUnits(100), 6,
                     {m(166667), m(166667), m(166667), m(166667), m(166667), m(166665)}},
        CasoImportes{"Exacto", Money::fromUnits(10), 4, {m(25000), m(25000), m(25000), m(25000)}},
        CasoImportes{"UnaSola", m(12345678), 1, {m(12345678)}},
        // 0,0002 / 4 = 0,00005: half to even gives 0 for the first three.
        CasoImportes{"MitadAlPar", m(2), 4, {m(0), m(0), m(0), m(2)}},
        CasoImportes{"SinCuotas", Money::fromUnits(1000), 0, {}},
        CasoImportes{"CuotasNegativas", Money::fromUnits(1000), -2, {}}),
    [](const auto& info) { return std::string(info.param.nombre); });

struct CasoFecha {
  const char* nombre;
  QDate base;
  int cuota;
  QDate esperada;
};

class Fechas : public ::testing::TestWithParam<CasoFecha> {};

// The date is the base plus 30 days for each instalment, not the same day of later months. From 1
// March the second falls on 30 April, and the twelfth from 1 January on 27 December.
TEST_P(Fechas, TreintaDiasPorCuota) {
  const CasoFecha& k = GetParam();
  EXPECT_EQ(payments::FechaCuota(k.base, k.cuota), k.esperada);
}

INSTANTIATE_TEST_SUITE_P(
    Solicitud, Fechas,
    ::testing::Values(CasoFecha{"PrimeraDeMarzo", QDate(2025, 3, 1), 1, QDate(2025, 3, 31)},
                      CasoFecha{"SegundaDeMarzo", QDate(2025, 3, 1), 2, QDate(2025, 4, 30)},
                      CasoFecha{"TerceraDeMarzo", QDate(2025, 3, 1), 3, QDate(2025, 5, 30)},
                      CasoFecha{"FebreroBisiesto", QDate(2024, 2, 1), 1, QDate(2024, 3, 2)},
                      CasoFecha{"CruzaElAnio", QDate(2024, 12, 15), 1, QDate(2025, 1, 14)},
                      CasoFecha{"DoceCuotas", QDate(2025, 1, 1), 12, QDate(2025, 12, 27)}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(SolicitudSentencia, ElConteoDeCuotasEnLaCabecera) {
  scriptstest::SesionScripts s;
  // Only the text of the statement is compared; nothing is run. The count is written as a quoted
  // literal, '3', and the names keep the case shown.
  EXPECT_EQ(payments::SentenciaAdicionalDMD(QStringLiteral("FC"), QStringLiteral("000100001234A"), 3),
            QStringLiteral("UPDATE V_MV_CPTE SET ADICIONALDMD='3' WHERE TC='FC' and idcomprobante='000100001234A'"));
  // A quote never closes a literal.
  EXPECT_EQ(payments::SentenciaAdicionalDMD(QStringLiteral("F'C"), QStringLiteral("0001'; DROP"), 0),
            QStringLiteral("UPDATE V_MV_CPTE SET ADICIONALDMD='0' WHERE TC='F''C' and idcomprobante='0001''; DROP'"));
}

// ---- On the demo database ----

const QString kId = QStringLiteral("000100009101A");
// The account credited by each instalment in the demo data. It comes from the CtaSolicitudCredito
// setting, which one test below deletes.
const QString kCuentaSolicitud = QStringLiteral("1130100006");

// Taken from today's date, so the test dates have to be built from it rather than written with a
// fixed year.
int anio() { return QDate::currentDate().year(); }  // the demo's fiscal year 1

// The module with its two hooks open to the test.
class ModPrueba : public ModSolicitudCredito {
 public:
  // Runs before each attempt with its number, starting at 1. Left empty, it does nothing.
  std::function<void(int)> antes;
  // Runs once an instalment has its number but has not yet written its rows. That gap is where the
  // tests take the number away or throw.
  std::function<void(const QString&, const QString&, const QString&)> numerada;

 protected:
  void AntesDelIntento(int Intento) override {
    if (antes) antes(Intento);
  }
  void CuotaNumerada(const QString& Sucursal, const QString& Numero, const QString& Letra) override {
    if (numerada) numerada(Sucursal, Numero, Letra);
  }
};

class SesionSolicitud : public scriptstest::SesionScripts {
 public:
  SesionSolicitud() {
    db::SchemaLoader::applyDemo(db.connection(), db::SchemaLoader::sourceDemoFolder());
    data::Session& s = data::Session::current();
    // Set without padding here, while the entries are expected to hold them padded to four
    // characters: "2" becomes "   2".
    s.IdCaja = QStringLiteral("2");
    s.UnegocioSesion = QStringLiteral("1");
  }

  // A saved sale: `fecha` is an SQL literal (or NULL).
  void venta(const QString& importe, const QString& fecha, const QString& tc = QStringLiteral("FC"),
             const QString& id = kId, const QString& cuenta = QStringLiteral("C0001")) {
    // ADICIONALDMD starts as 'antes', which no instalment count can equal, so an untouched voucher
    // can be told from one that was rewritten. Amount and date are inserted as raw SQL, which is
    // what allows NULL or an expression; the other values are quoted by textLiteral.
    db.execute(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, Importe, FECHAESTFIN, CUENTA, "
                              "ADICIONALDMD) VALUES (%1, %2, 0, %3, %4, %5, 'antes')")
                   .arg(db::textLiteral(tc), db::textLiteral(id), importe, fecha, db::textLiteral(cuenta)));
  }
  // The quotes are part of the result, as `venta` expects a complete literal. With 1 March as
  // base, three instalments stay within the same year.
  static QString marzo() { return QStringLiteral("'%1-03-01T00:00:00'").arg(anio()); }

  bool pide(int16_t cuotas, const QString& tc = QStringLiteral("FC"), const QString& id = kId) {
    // Copies are handed over, so the caller's strings stay as they are whatever the request does
    // with them. The module takes the identifier before the voucher type, the reverse of this
    // helper.
    QString t = tc, i = id;
    return mod.SolicitudCredito(cuotas, i, t);
  }

  QString adicional(const QString& tc = QStringLiteral("FC"), const QString& id = kId) {
    // Needs an existing voucher: first() on an empty result is not allowed, so a test that saves
    // its sale under another identifier must pass that one.
    return texto(leer(QStringLiteral("SELECT ADICIONALDMD FROM V_MV_CPTE WHERE TC = %1 AND IDCOMPROBANTE = %2")
                          .arg(db::textLiteral(tc), db::textLiteral(id)))
                     .first(),
                 "ADICIONALDMD");
  }
  QList<Fila> asientos() {
    // This order is what lets the tests address rows by position: instalment i, counted from 0,
    // has its debit at 2 * i and its credit at 2 * i + 1.
    return leer(QStringLiteral("SELECT * FROM MV_ASIENTOS WHERE TC = 'SC' ORDER BY NUMERO, SECUENCIA"));
  }
  QStringList controles() {
    QStringList out;
    for (const Fila& f : leer(QStringLiteral("SELECT * FROM V_MV_CTROL_CPTE WHERE TC = 'SC' ORDER BY NUMERO")))
      out << texto(f, "SUCURSAL") + texto(f, "NUMERO") + texto(f, "LETRA");
    return out;
  }
  long contador() {
    // Once used, the counter holds the next number to give, not the last one given: vouchers 1 to
    // 3 leave 4. The demo starts at 0, and the first number is still 1.
    return rt::toLong(leer(QStringLiteral("SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'SC'")).first().value(
        QStringLiteral("X_ULTIMO_NRO")));
  }
  // Nothing of the request committed: no entry, no control row, the counter and the count as
  // they were.
  void sinNada(long contadorAntes = 0) {
    // Checks all four places the request writes to. The voucher is read with the default type and
    // identifier, so this serves only tests that saved that sale.
    EXPECT_TRUE(asientos().isEmpty());
    EXPECT_TRUE(controles().isEmpty());
    EXPECT_EQ(contador(), contadorAntes);
    EXPECT_EQ(adicional(), QStringLiteral("antes"));
  }

  ModPrueba mod;
};

// The name is turned to upper case because the rows are looked up by upper-case column names;
// "FechaSubDiario" would otherwise not be found.
QDate fecha(const Fila& f, const char* c) { return f.value(QString::fromLatin1(c).toUpper()).dateValue().date(); }
Money importe(const Fila& f, const char* c) { return rt::toMoney(f.value(QString::fromLatin1(c).toUpper())); }

TEST(SolicitudDemo, TresCuotasDeMilDejanTresComprobantesSCBalanceados) {
  SesionSolicitud s;
  s.venta(QStringLiteral("1000"), SesionSolicitud::marzo());
  testsupport::ScriptedDialogs dialogos;  // no message at all
  ASSERT_TRUE(s.pide(3));

  EXPECT_EQ(s.adicional(), QStringLiteral("3"));
  const QList<Fila> filas = s.asientos();
  // Two entries for each of three instalments. It is an ASSERT because the loop below reads rows 0
  // to 5 by position.
  ASSERT_EQ(filas.size(), 6);
  const QList<QDate> fechas{QDate(anio(), 3, 31), QDate(anio(), 4, 30), QDate(anio(), 5, 30)};
  const QList<Money> montos{m(3333333), m(3333333), m(3333334)};
  for (int i = 0; i < 3; ++i) {
    const QString numero = QStringLiteral("%1").arg(i + 1, 8, 10, QLatin1Char('0'));
    for (int lado = 0; lado < 2; ++lado) {
      const Fila& f = filas.at(i * 2 + lado);
      SCOPED_TRACE(QStringLiteral("cuota %1 secuencia %2").arg(i + 1).arg(lado + 1).toStdString());
      EXPECT_EQ(texto(f, "SUCURSAL") + texto(f, "NUMERO") + texto(f, "LETRA"), QStringLiteral("0001") + numero + "X");
      EXPECT_EQ(rt::toLong(f.value("SECUENCIA")), lado + 1);
      EXPECT_EQ(texto(f, "DEBE-HABER"), lado == 0 ? QStringLiteral("D") : QStringLiteral("H"));
      // The debit goes to the sale's customer account and the credit to the request account, both
      // for the same amount, so each voucher balances.
      EXPECT_EQ(texto(f, "CUENTA"), lado == 0 ? QStringLiteral("C0001") : kCuentaSolicitud);
      EXPECT_EQ(importe(f, "CabImporte"), montos.at(i));
      EXPECT_EQ(importe(f, "Importe"), montos.at(i));
      EXPECT_EQ(fecha(f, "FECHA"), fechas.at(i));
      EXPECT_EQ(fecha(f, "FechaSubDiario"), fechas.at(i));
      EXPECT_EQ(fecha(f, "Vencimiento"), fechas.at(i));
      EXPECT_EQ(rt::toLong(f.value("MES_OPERATIVO")), fechas.at(i).month());
      EXPECT_EQ(rt::toLong(f.value("PERIODO")), 1);
      EXPECT_EQ(texto(f, "TIPO_REG"), QStringLiteral("SC"));
      // Each month's first entry of the journal.
      EXPECT_EQ(rt::toLong(f.value("NUMERO ASIENTO")), 1);
      EXPECT_EQ(texto(f, "DETALLE"), QStringLiteral("Cuota Nro %1").arg(i + 1));
      // Only the debit entry points back to the sale; the credit leaves both origin columns empty.
      EXPECT_EQ(texto(f, "TC_ORIGEN"), lado == 0 ? QStringLiteral("FC") : QString());
      EXPECT_EQ(texto(f, "CPTE_ORIGEN"), lado == 0 ? kId : QString());
      EXPECT_EQ(texto(f, "Moneda"), QStringLiteral("   1"));
      EXPECT_EQ(importe(f, "COTIZACION"), Money::fromUnits(1));
      EXPECT_EQ(texto(f, "IdCajas"), QStringLiteral("   2"));
      EXPECT_EQ(texto(f, "Unegocio"), QStringLiteral("   1"));
      EXPECT_EQ(texto(f, "USUARIO_LOGEADO"), QStringLiteral("OPERADOR"));
      // Only the day is compared, since the time of saving cannot be known beforehand.
      EXPECT_EQ(fecha(f, "FechaHora_Grabacion"), QDate::currentDate());
    }
  }
  EXPECT_EQ(s.controles(), (QStringList{"000100000001X", "000100000002X", "000100000003X"}));
  // Numbers 1 to 3 are used, so 4 is the next one.
  EXPECT_EQ(s.contador(), 4);
}

// The journal number is counted per month: January gets 1 and 2, and March starts again at 1. The
// third date, 90 days after 2 December, is 1 or 2 March depending on the leap year, so the month
// holds in both cases.
TEST(SolicitudDemo, DosCuotasDelMismoMesTomanAsientosSeguidos) {
  SesionSolicitud s;
  // 2 December: the first two instalments fall on 1 and 31 January.
  s.venta(QStringLiteral("300"), QStringLiteral("'%1-12-02T00:00:00'").arg(anio() - 1));
  testsupport::ScriptedDialogs dialogos;
  ASSERT_TRUE(s.pide(3));
  QList<long> numeros;
  QList<long> meses;
  // Both entries of a voucher share its journal number, so only the first is collected.
  for (const Fila& f : s.asientos())
    if (rt::toLong(f.value("SECUENCIA")) == 1) {
      numeros << rt::toLong(f.value("NUMERO ASIENTO"));
      meses << rt::toLong(f.value("MES_OPERATIVO"));
    }
  EXPECT_EQ(meses, (QList<long>{1, 1, 3}));
  EXPECT_EQ(numeros, (QList<long>{1, 2, 1}));
}

TEST(SolicitudDemo, SinCuotasSoloSeEscribeElCero) {
  SesionSolicitud s;
  s.venta(QStringLiteral("1000"), SesionSolicitud::marzo());
  testsupport::ScriptedDialogs dialogos;
  // Zero instalments is a successful request, not a refusal: the count replaces 'antes' on the
  // voucher, but no number is taken and the counter does not move.
  EXPECT_TRUE(s.pide(0));
  EXPECT_EQ(s.adicional(), QStringLiteral("0"));
  EXPECT_TRUE(s.asientos().isEmpty());
  EXPECT_TRUE(s.controles().isEmpty());
  EXPECT_EQ(s.contador(), 0);
}

TEST(SolicitudDemo, TotalNegativoCabImporteNegativoEImportePositivo) {
  SesionSolicitud s;
  s.venta(QStringLiteral("-1000"), SesionSolicitud::marzo());
  testsupport::ScriptedDialogs dialogos;
  ASSERT_TRUE(s.pide(3));
  const QList<Fila> filas = s.asientos();
  ASSERT_EQ(filas.size(), 6);
  // CabImporte keeps the sign of the sale while Importe holds the absolute value. Row 4 is the
  // debit of the third instalment, which carries the remainder; row 1 is the credit of the first.
  EXPECT_EQ(importe(filas.at(4), "CabImporte"), m(-3333334));
  EXPECT_EQ(importe(filas.at(4), "Importe"), m(3333334));
  EXPECT_EQ(importe(filas.at(1), "CabImporte"), m(-3333333));
  EXPECT_EQ(importe(filas.at(1), "Importe"), m(3333333));
}

TEST(SolicitudDemo, SinLaCuentaDeSolicitudElHaberVaAUnBlanco) {
  SesionSolicitud s;
  // Without the setting the request still goes through, and the credit entry gets a single blank
  // as its account, neither null nor empty text.
  s.db.execute(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE Clave = 'CtaSolicitudCredito'"));
  s.venta(QStringLiteral("1000"), SesionSolicitud::marzo());
  testsupport::ScriptedDialogs dialogos;
  ASSERT_TRUE(s.pide(1));
  const QList<Fila> filas = s.asientos();
  ASSERT_EQ(filas.size(), 2);
  EXPECT_EQ(texto(filas.at(1), "CUENTA"), QStringLiteral(" "));
}

TEST(SolicitudDemo, LasComillasLleganComoTexto) {
  SesionSolicitud s;
  // Type, identifier and account each hold a quote, so an unescaped value in a statement that uses
  // them would break it or match no row.
  const QString tc = QStringLiteral("F'C");
  const QString id = QStringLiteral("0001'0009102");
  s.venta(QStringLiteral("100"), SesionSolicitud::marzo(), tc, id, QStringLiteral("O'BRIEN"));
  testsupport::ScriptedDialogs dialogos;
  ASSERT_TRUE(s.pide(1, tc, id));
  EXPECT_EQ(s.adicional(tc, id), QStringLiteral("1"));
  const QList<Fila> filas = s.asientos();
  ASSERT_EQ(filas.size(), 2);
  EXPECT_EQ(texto(filas.at(0), "CUENTA"), QStringLiteral("O'BRIEN"));
  EXPECT_EQ(texto(filas.at(0), "TC_ORIGEN"), tc);
  EXPECT_EQ(texto(filas.at(0), "CPTE_ORIGEN"), id);
}

// ---- Refused before anything is written ----

struct CasoRechazo {
  const char* nombre;
  const char* fecha;    // FECHAESTFIN as an SQL literal; nullptr: no voucher row at all
  const char* mensaje;  // part of the message shown
};

// A refusal shows one message, returns false and leaves entries, control rows, counter and voucher
// as they were.
class Rechazos : public ::testing::TestWithParam<CasoRechazo> {};

TEST_P(Rechazos, ConMensajeYSinEscribirNada) {
  const CasoRechazo& k = GetParam();
  SesionSolicitud s;
  if (k.fecha) {
    s.venta(QStringLiteral("1000"), QString::fromLatin1(k.fecha));
  } else {
    // The sale is saved under another identifier, so the request for the default one finds no row,
    // yet there is still a voucher to check for changes.
    s.venta(QStringLiteral("1000"), SesionSolicitud::marzo(), QStringLiteral("FC"), QStringLiteral("000100009199A"));
  }
  testsupport::ScriptedDialogs dialogos;
  // The expected texts hold accented letters, so they are decoded as UTF-8; Latin-1 would turn
  // each into two characters and never match.
  dialogos.expectMsgBox().promptContains(QString::fromUtf8(k.mensaje)).title(QStringLiteral("Aviso al Usuario"));
  EXPECT_FALSE(s.pide(3));
  EXPECT_TRUE(s.asientos().isEmpty());
  EXPECT_TRUE(s.controles().isEmpty());
  EXPECT_EQ(s.contador(), 0);
  EXPECT_EQ(s.adicional(QStringLiteral("FC"), k.fecha ? kId : QStringLiteral("000100009199A")), QStringLiteral("antes"));
}

INSTANTIATE_TEST_SUITE_P(
    Solicitud, Rechazos,
    ::testing::Values(CasoRechazo{"SinFilaDelComprobante", nullptr, "No se encontró el comprobante FC 000100009101A"},
                      CasoRechazo{"FechaNula", "NULL", "no tiene una fecha de vencimiento válida"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(SolicitudDemo, UnaFechaQueNoEsFechaSeRechaza) {
  SesionSolicitud s;
  s.venta(QStringLiteral("1000"), SesionSolicitud::marzo());
  // Written past the conversion, as another program might leave it.
  ASSERT_TRUE(s.db->tryExecuteBound(QStringLiteral("UPDATE V_MV_CPTE SET FECHAESTFIN = 'pronto'"), {}));
  testsupport::ScriptedDialogs dialogos;
  dialogos.expectMsgBox().promptContains(QStringLiteral("fecha de vencimiento válida")).style(ui::vbCritical);
  EXPECT_FALSE(s.pide(3));
  s.sinNada();
}

TEST(SolicitudDemo, TalonariosAgotadosRechazanLaSolicitudEntera) {
  SesionSolicitud s;
  s.venta(QStringLiteral("1000"), SesionSolicitud::marzo());
  // Numbers have eight digits, so this is the highest that fits and no further voucher can be
  // numbered. The request must fail as a whole and leave the counter at this value.
  s.db.execute(QStringLiteral("UPDATE V_TA_CPTE SET X_ULTIMO_NRO = 99999999 WHERE CODIGO = 'SC'"));
  testsupport::ScriptedDialogs dialogos;
  dialogos.expectMsgBox().promptContains(QStringLiteral("Todos los talonarios del comprobante SC"));
  EXPECT_FALSE(s.pide(3));
  s.sinNada(99999999);
}

// ---- All or nothing ----

// Another workstation takes the SC number just read: its control row and counter are already
// there when the instalment writes (inside the request's transaction, the only writer SQLite
// lets in), and stay there after the request rolls back (committed again from a second
// connection before the next attempt).
struct OtraEstacion {
  SesionSolicitud& s;
  int veces;  // attempts whose first instalment finds its number taken
  // The statements that take the number, kept after running so that they can be repeated once the
  // rollback has undone them. While the list is not empty, the current attempt has already lost a
  // number.
  QStringList pendientes;
  std::unique_ptr<db::Connection> otra;
  int tomadas = 0;

  // The hooks hold `this`, so the object must stay in place, and alive, for as long as the session
  // makes requests.
  void instala() {
    otra = s.db.openAnother();
    s.mod.antes = [this](int) {
      // Before the first attempt the list is empty. Before a later one, the previous attempt has
      // rolled back and its lock is gone, so the second connection can commit the taken number for
      // good.
      for (const QString& q : pendientes) otra->Execute(q);
      pendientes.clear();
    };
    s.mod.numerada = [this](const QString& suc, const QString& nro, const QString& letra) {
      // Once the wanted number of attempts has been spoiled, the hook does nothing and the request
      // can finish.
      if (tomadas >= veces || nro.isEmpty()) return;
      if (!pendientes.isEmpty()) return;  // one number per attempt
      ++tomadas;
      // The counter moves along with the control row, as a real voucher would do: taking 00000001
      // leaves 2, so the next attempt reads a free number.
      pendientes << QStringLiteral("INSERT INTO V_MV_CTROL_CPTE (TC, SUCURSAL, NUMERO, LETRA) VALUES ('SC', '%1', '%2', '%3')")
                        .arg(suc, nro, letra)
                 << QStringLiteral("UPDATE V_TA_CPTE SET X_ULTIMO_NRO = %1 WHERE CODIGO = 'SC'").arg(nro.toInt() + 1);
      // Run on the connection the request itself uses, so its rollback removes these rows too.
      for (const QString& q : pendientes) data::gDB().gCnn().Execute(q);
    };
  }
};

TEST(SolicitudDemo, NumeroTomadoEntreLecturaYEscrituraVuelveAEmpezarConLosSiguientes) {
  SesionSolicitud s;
  s.venta(QStringLiteral("1000"), SesionSolicitud::marzo());
  OtraEstacion otra{s, 1};
  otra.instala();
  testsupport::ScriptedDialogs dialogos;  // a duplicate that a new attempt settles says nothing
  ASSERT_TRUE(s.pide(3));
  EXPECT_EQ(otra.tomadas, 1);
  EXPECT_EQ(s.adicional(), QStringLiteral("3"));
  // Number 1 belongs to the other workstation. The first attempt fails on it and rolls back, and
  // the second reads 2 and uses 2, 3 and 4, which leaves the counter at 5.
  EXPECT_EQ(s.controles(), (QStringList{"000100000001X", "000100000002X", "000100000003X", "000100000004X"}));
  QStringList nuestros;
  for (const Fila& f : s.asientos())
    if (rt::toLong(f.value("SECUENCIA")) == 1) nuestros << texto(f, "NUMERO");
  EXPECT_EQ(nuestros, (QStringList{"00000002", "00000003", "00000004"}));
  EXPECT_EQ(s.contador(), 5);
}

TEST(SolicitudDemo, NumeroTomadoCincoVecesAvisaYNoDejaNada) {
  SesionSolicitud s;
  s.venta(QStringLiteral("1000"), SesionSolicitud::marzo());
  // As many collisions as there are attempts, so none can succeed. The message is expected once,
  // after the last attempt, not once for each.
  OtraEstacion otra{s, payments::kIntentosSolicitud};
  otra.instala();
  testsupport::ScriptedDialogs dialogos;
  dialogos.expectMsgBox().style(ui::vbCritical).title(QStringLiteral("Aviso al Usuario"));
  EXPECT_FALSE(s.pide(3));
  EXPECT_EQ(otra.tomadas, payments::kIntentosSolicitud);
  EXPECT_TRUE(s.asientos().isEmpty());
  EXPECT_EQ(s.adicional(), QStringLiteral("antes"));
  // Only the other workstation's last number is left to commit; ours never were.
  EXPECT_EQ(s.controles().size(), payments::kIntentosSolicitud - 1);
}

TEST(SolicitudDemo, ElNumeroYaUsadoSinAvanzarElTalonarioAgotaLosIntentos) {
  SesionSolicitud s;
  s.venta(QStringLiteral("1000"), SesionSolicitud::marzo());
  // A control row left behind with the counter never moved: every attempt reads number 1 again.
  s.db.execute(QStringLiteral("INSERT INTO V_MV_CTROL_CPTE (TC, SUCURSAL, NUMERO, LETRA) VALUES ('SC', '0001', '00000001', 'X')"));
  int intentos = 0;
  // Keeps the number of the latest attempt, so after the request it tells how many were made.
  s.mod.antes = [&](int i) { intentos = i; };
  testsupport::ScriptedDialogs dialogos;
  dialogos.expectMsgBox().style(ui::vbCritical).title(QStringLiteral("Aviso al Usuario"));
  EXPECT_FALSE(s.pide(3));
  EXPECT_EQ(intentos, payments::kIntentosSolicitud);
  EXPECT_TRUE(s.asientos().isEmpty());
  EXPECT_EQ(s.controles(), QStringList{"000100000001X"});
  EXPECT_EQ(s.contador(), 0);
  EXPECT_EQ(s.adicional(), QStringLiteral("antes"));
}

TEST(SolicitudDemo, UnaSentenciaQueFallaEnLaSegundaCuotaDeshaceTodas) {
  SesionSolicitud s;
  s.venta(QStringLiteral("1000"), SesionSolicitud::marzo());
  // The credit row of the second instalment breaks a rule of the database.
  ASSERT_TRUE(s.db->tryExecuteBound(
      QStringLiteral("CREATE TRIGGER prueba_falla BEFORE INSERT ON MV_ASIENTOS WHEN NEW.SECUENCIA = 2 AND "
                     "NEW.DETALLE = 'Cuota Nro 2' BEGIN SELECT RAISE(ABORT, 'regla de prueba'); END"),
      {}));
  int intentos = 0;
  s.mod.antes = [&](int i) { intentos = i; };
  testsupport::ScriptedDialogs dialogos;
  dialogos.expectMsgBox().style(ui::vbCritical).title(QStringLiteral("Aviso al Usuario"));
  EXPECT_FALSE(s.pide(3));
  EXPECT_EQ(intentos, 1);  // not a duplicate: no new attempt
  s.sinNada();
  // No transaction may stay open after a failure, or later work on this connection would run
  // inside it.
  EXPECT_EQ(data::gDB().gCnn().transactionCount(), 0);
}

struct CasoPaso {
  const char* nombre;
  int respuesta;
  bool graba;
};

class PasoQueFalla : public ::testing::TestWithParam<CasoPaso> {};

// Retry lets the whole request commit. Ignore must not, since going on past a failed step would
// confirm an incomplete set of instalments, so it ends with nothing saved, as Abort does.
TEST_P(PasoQueFalla, SoloReintentadoConExitoSeConfirma) {
  const CasoPaso& k = GetParam();
  SesionSolicitud s;
  s.venta(QStringLiteral("1000"), SesionSolicitud::marzo());
  int llamadas = 0;
  s.mod.numerada = [&](const QString&, const QString&, const QString&) {
    // Throws on the second call only, the one for the second instalment. The count is not reset,
    // so the retried step passes and the message appears once.
    if (++llamadas == 2) throw rt::RuntimeError(5, QStringLiteral("falla de prueba"), QStringLiteral("Prueba"));
  };
  testsupport::ScriptedDialogs dialogos;
  dialogos.expectMsgBox().promptContains(QStringLiteral("falla de prueba")).answer(k.respuesta);
  EXPECT_EQ(s.pide(3), k.graba);
  if (k.graba) {
    EXPECT_EQ(s.asientos().size(), 6);
    EXPECT_EQ(s.adicional(), QStringLiteral("3"));
    // The retry neither skips nor wastes a number: 1 to 3 are used and 4 comes next.
    EXPECT_EQ(s.contador(), 4);
  } else {
    s.sinNada();
  }
  EXPECT_EQ(data::gDB().gCnn().transactionCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Solicitud, PasoQueFalla,
                         ::testing::Values(CasoPaso{"Reintentar", ui::vbRetry, true},
                                           CasoPaso{"Ignorar", ui::vbIgnore, false},
                                           CasoPaso{"Anular", ui::vbAbort, false}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// ---- Regional formats ----

class Regionales : public ::testing::TestWithParam<bool> {};

TEST_P(Regionales, LasFechasSeLeenIgual) {
  rt::Regional r = GetParam() ? rt::Regional::esAR() : rt::Regional::decimalPoint();
  // Set in both cases, so day order changes together with the decimal sign: comma and day first,
  // or point and month first.
  r.dayFirst = GetParam();
  SesionSolicitud s;
  s.venta(QStringLiteral("1000"), SesionSolicitud::marzo());
  // Installed after the sale is saved, so the stored row is the same in both cases and only the
  // request and the reading back run under the format.
  rt::RegionalGuard guardia(r);
  testsupport::ScriptedDialogs dialogos;
  ASSERT_TRUE(s.pide(3));
  QList<QDate> vencimientos;
  QList<Money> montos;
  for (const Fila& f : s.asientos())
    if (rt::toLong(f.value("SECUENCIA")) == 2) {
      vencimientos << fecha(f, "Vencimiento");
      montos << importe(f, "CabImporte");
    }
  // With day and month swapped, 1 March would be read as 3 January and the first date would be 2
  // February, so this list catches a date that passes through regional text.
  EXPECT_EQ(vencimientos, (QList<QDate>{QDate(anio(), 3, 31), QDate(anio(), 4, 30), QDate(anio(), 5, 30)}));
  EXPECT_EQ(montos, (QList<Money>{m(3333333), m(3333333), m(3333334)}));
}

INSTANTIATE_TEST_SUITE_P(Solicitud, Regionales, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? std::string("DiaPrimero") : std::string("MesPrimero"); });

}  // namespace
}  // namespace solicitudcredito_test
