// An amount converted by a given or a stored quotation, on a SQLite fixture with two loads on
// one day.
#include "TotalesFake.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/runtime/Conversions.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

using rt::Money;

namespace totals::test {
namespace importemoneda_test {
namespace {

// Each currency has its own column, so currency 2 reads Moneda2. The two loads of 15 March differ
// only there, 1000 at midnight and 1010 at ten, which shows which load was picked; their ids 1 and
// 2 follow the order of insertion. Currency 3 is stored as 0, 4 as null, and 9 has no column at
// all.
const char kFilas[] = R"(
INSERT INTO TA_MONEDAS (CODIGO, Descripcion) VALUES (1, 'Pesos')
INSERT INTO TA_MONEDAS (CODIGO, Descripcion) VALUES (2, 'Dolares')
INSERT INTO TA_COTIZACION (FECHA_HORA, Moneda1, Moneda2, moneda3, moneda4, moneda5) VALUES ('2024-03-15T00:00:00', 1, 1000, 0, NULL, 5)
INSERT INTO TA_COTIZACION (FECHA_HORA, Moneda1, Moneda2, moneda3, moneda4, moneda5) VALUES ('2024-03-15T10:00:00', 1, 1010, 0, NULL, 5)
)";

class Entorno : public EntornoFalso {
 public:
  QDateTime FechaServidor() override { return ahora; }
  // Noon is later than both loads of the day, so a blank date has to find the second one, 1010.
  QDateTime ahora = QDateTime(QDate(2024, 3, 15), QTime(12, 0));
};

// Unlike a fixture that creates objects on demand, this one has a single clsTotales, ready once
// the constructor ends.
class ImporteMonedaTest : public TotalesTest {
 protected:
  ImporteMonedaTest() : db(QString::fromUtf8(kFilas)) {
    data::Session::reset();
    data::DB_Dll& base = data::gDB();
    base.gServidor = QStringLiteral("SQLITE");
    // The open call takes no path, so the file has to be set before it.
    base.gDbName = db.path();
    base.OpenServerADODB(false, 3, QString(), true, false);
    // Created last, once the session and its connection are ready.
    t = std::make_unique<clsTotales>(e, sinPantalla());
  }
  // Runs before the members are destroyed, while the converter and the database still exist.
  ~ImporteMonedaTest() override { data::Session::reset(); }

  testsupport::TestDatabase db;
  Entorno e;
  // Declared after the environment and therefore destroyed before it.
  std::unique_ptr<clsTotales> t;
  testsupport::ScriptedDialogs dialogos;
};

// A quotation of -1 asks for the stored one, any other is used as given. Local currency overrides
// both: it forces 1 even over a given 7, and blanks around the code are ignored. A given 0 is a
// real quotation and converts 100 to 0, without looking one up.
TEST_F(ImporteMonedaTest, GivenQuotationOrLocalCurrencyReadsNothing) {
  db.execute("DROP TABLE TA_COTIZACION");  // any read would fail
  struct Caso {
    const char* moneda;
    const char* cotizacion;
    const char* resultado;
    const char* cotizacionDespues;
  } casos[] = {
      {"1", "-1", "100", "1"},
      {" 1 ", "7", "100", "1"},
      {"2", "0", "0", "0"},
      {"2", "1.5", "150", "1.5"},
  };
  for (const Caso& c : casos) {
    bool error = false;
    Money cot = M(c.cotizacion);
    // An arbitrary marker: the id belongs to a stored quotation, so it must stay untouched when
    // none is read.
    int32_t id = 77;
    QString fecha = "15/03/2024";
    EXPECT_EQ(t->ImporteMoneda(M("100"), error, c.moneda, &cot, &id, &fecha), M(c.resultado)) << c.moneda;
    EXPECT_EQ(cot, M(c.cotizacionDespues));
    EXPECT_EQ(id, 77);
    EXPECT_FALSE(error);
  }
}

// Picks the last load at or before the moment. A date without a time means midnight, so 15/03/2024
// finds the first load, 2 x 1000 = 2000, and 10:00 exactly already finds the second, 2 x 1010 =
// 2020. A month later the second still holds. The quotation used and its id are returned to the
// caller.
TEST_F(ImporteMonedaTest, StoredQuotationOfTheMomentOrTheLatestBefore) {
  struct Caso {
    const char* moneda;
    const char* fecha;
    const char* resultado;
    const char* cotizacion;
    int32_t id;
  } casos[] = {
      {"2", "15/03/2024", "2000", "1000", 1},
      {"2", "15/03/2024 10:00", "2020", "1010", 2},
      {"2", "15/03/2024 10:30", "2020", "1010", 2},
      {"2", "20/04/2024", "2020", "1010", 2},
      {"3", "15/03/2024 10:30", "2", "1", 2},  // a stored 0 converts at 1
      {"5", "15/03/2024 10:30", "10", "5", 2},
  };
  for (const Caso& c : casos) {
    bool error = false;
    // Set again for each case, since the call replaces the -1 with the quotation it found.
    Money cot = Money::fromUnits(-1);
    int32_t id = 0;
    QString fecha = c.fecha;
    EXPECT_EQ(t->ImporteMoneda(M("2"), error, c.moneda, &cot, &id, &fecha), M(c.resultado)) << c.moneda << c.fecha;
    EXPECT_EQ(cot, M(c.cotizacion)) << c.fecha;
    EXPECT_EQ(id, c.id) << c.fecha;
    EXPECT_FALSE(error);
  }
  // a blank date is the server's moment, written back
  bool error = false;
  Money cot = Money::fromUnits(-1);
  QString fecha = "  ";
  // The id is optional: a null pointer is accepted when the caller does not need it.
  EXPECT_EQ(t->ImporteMoneda(M("1"), error, "2", &cot, nullptr, &fecha), M("1010"));
  EXPECT_EQ(rt::CDate(rt::Value(fecha)), e.ahora);
}

// The moment lies one minute before the first load. The currency in the message is the description
// from TA_MONEDAS. The failure shows in three places: the result is zero, the flag is set and the
// id becomes 0, while the quotation keeps its -1.
TEST_F(ImporteMonedaTest, NoQuotationYetIsToldOnce) {
  dialogos.expectMsgBox()
      .prompt("No se ha informado la cotización de Dolares, para el dia 14/03/2024 23:59 por favor carguelo y vuelvalo a intentar!!!")
      .style(ui::vbCritical)
      .title("Aviso al operador!!!");
  bool error = false;
  Money cot = Money::fromUnits(-1);
  int32_t id = 9;
  QString fecha = "14/03/2024 23:59";
  EXPECT_EQ(t->ImporteMoneda(M("100"), error, "2", &cot, &id, &fecha), Money());
  EXPECT_TRUE(error);
  EXPECT_EQ(id, 0);
  EXPECT_EQ(cot, Money::fromUnits(-1));
  // the flag is never cleared
  Money c2 = Money::fromUnits(-1);
  // This conversion succeeds, yet the flag stays set from the failure before, so a caller reusing
  // the variable has to clear it first.
  QString f2 = "15/03/2024";
  EXPECT_EQ(t->ImporteMoneda(M("1"), error, "2", &c2, nullptr, &f2), M("1000"));
  EXPECT_TRUE(error);
}

// Two failures the flag does not report: the null stored for currency 4 and the column currency 9
// does not have. Both leave as exceptions with the flag still false, so a caller has to be ready
// for either way of failing.
TEST_F(ImporteMonedaTest, NullQuotationOrUnknownCurrencyRaiseToTheCaller) {
  for (const char* moneda : {"4", "9"}) {
    bool error = false;
    Money cot = Money::fromUnits(-1);
    QString fecha = "15/03/2024";
    EXPECT_THROW(t->ImporteMoneda(M("100"), error, moneda, &cot, nullptr, &fecha), rt::RuntimeError) << moneda;
    EXPECT_FALSE(error);
  }
}

}  // namespace
}  // namespace importemoneda_test
}  // namespace totals::test
