// The program's environment of the totals on SQLite: settings, the unit's tax number, the task
// exemption, the perception rows, the stored VAT book, the purchase condition's discounts and
// the operator's right; and a voucher totalled on the demo database.
#include "TotalesFake.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/SchemaLoader.h"
#include "platform/runtime/Conversions.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

using rt::Money;

namespace totals::test {
namespace totalesentornoprograma_test {
namespace {

// The rows are stored the awkward way on purpose: codes padded with blanks to four places, a
// condition padded on the right, a quote inside an account, and NULLs in optional columns. The
// lookups below pass trimmed or half-trimmed keys, so changing this padding removes what they
// test.
const char kFilas[] = R"(
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('V', 'PIVA', '21')
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('V', 'AGENTEDERETENCIONGAN', 'SI')
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('V', 'AGENTEDERETENCION', 'SI')
INSERT INTO v_ta_unidadNegocio (codigo, descripcion, Cuit) VALUES ('   2', 'Sucursal', '30-1')
INSERT INTO v_ta_unidadNegocio (codigo, descripcion, Cuit) VALUES ('   3', 'Sin CUIT', NULL)
INSERT INTO V_TA_TAREAS (IDTAREA, Descripcion, Exento) VALUES ('   1', 'MANO DE OBRA', 1)
INSERT INTO V_TA_TAREAS (IDTAREA, Descripcion, Exento) VALUES ('   2', 'FLETE', NULL)
INSERT INTO V_Ta_Percepcion (IdPercepcion, DESCRIPCION, Percepcion, MinimoNoImponible, CIVA_Excluir3) VALUES ('   1', 'IVA', 3, 0, NULL)
INSERT INTO V_Ta_Percepcion (IdPercepcion, DESCRIPCION, Percepcion, MinimoNoImponible, CIVA_Excluir3) VALUES ('   2', 'IIBB', 3, 2000, '1')
INSERT INTO libroivacompras (cuenta, tc, sucursal, numero, letra, LIVA_TOTAL, liva_impnetograv, Liva_AlicIva, Liva_ImpIva) VALUES ('P''1', 'FC', '0001', '00000012', 'A', 121, 100, '21', 21)
INSERT INTO C_PROVEEDORES_CCOMPRA (IDPROVEEDOR, IDCOND_CPRA_VTA, PorDto1, PorDto2) VALUES ('P0001', 'CC  ', 10, 2.5)
INSERT INTO TA_USUARIOS (NOMBRE, V_Descuentos) VALUES ('JUAN', 0)
INSERT INTO TA_USUARIOS (NOMBRE, V_Descuentos) VALUES ('ANA', 1)
INSERT INTO TA_USUARIOS (NOMBRE, V_Descuentos) VALUES ('LUIS', NULL)
)";

// googletest builds a new fixture for each test, so each one starts from its own seeded database
// and a reset session; rows added or tables dropped in one test do not reach the next.
class EntornoProgramaTest : public TotalesTest {
 protected:
  // A derived fixture can replace the seed rows through filas. The db member is built before this
  // body runs, so its path exists when gDB is pointed at it.
  explicit EntornoProgramaTest(const QString& filas = QString::fromUtf8(kFilas)) : db(filas) {
    data::Session::reset();
    data::DB_Dll& base = data::gDB();
    // Server and file name are set before the open call, and entorno is created last, once gDB is
    // connected to this test's database.
    base.gServidor = QStringLiteral("SQLITE");
    base.gDbName = db.path();
    base.OpenServerADODB(false, 3, QString(), true, false);
    entorno = CreaTotalesEntorno();
  }
  ~EntornoProgramaTest() override { data::Session::reset(); }

  testsupport::TestDatabase db;
  // Declared after db, so it is destroyed before the database it reads from.
  std::unique_ptr<TotalesEntorno> entorno;
};

TEST_F(EntornoProgramaTest, MasterData) {
  // The key is stored as PIVA and asked for in lower case, so the lookup must ignore case.
  EXPECT_EQ(rt::Trim(entorno->Cfg("piva")), "21");
  // Three outcomes must stay apart: a unit with a number, a unit whose Cuit is NULL (an empty
  // string), and a unit with no row (nullopt).
  EXPECT_EQ(entorno->CuitUnidadNegocio("2"), std::optional<QString>("30-1"));
  EXPECT_EQ(entorno->CuitUnidadNegocio("3"), std::optional<QString>(""));
  EXPECT_EQ(entorno->CuitUnidadNegocio("9"), std::nullopt);
  // One leading blank here against three in the stored code: padding on either side must not
  // matter. A NULL Exento counts as not exempt, while an unknown task gives nullopt.
  EXPECT_EQ(entorno->TareaExenta(" 1"), std::optional<bool>(true));
  EXPECT_EQ(entorno->TareaExenta("2"), std::optional<bool>(false));
  EXPECT_EQ(entorno->TareaExenta("99"), std::nullopt);
  EXPECT_TRUE(entorno->EsAgenteRetencionGanancias());
  EXPECT_TRUE(entorno->EsAgentePercepcion());

  const auto iva = entorno->Percepcion("1");
  ASSERT_TRUE(iva);
  EXPECT_EQ(iva->Percepcion, 3);
  EXPECT_EQ(iva->MinimoNoImponible, Money());
  EXPECT_EQ(iva->CIVA_Excluir3, "");
  const auto ib = entorno->Percepcion("2");
  ASSERT_TRUE(ib);
  EXPECT_EQ(ib->MinimoNoImponible, M("2000"));
  EXPECT_EQ(ib->CIVA_Excluir3, "1");
  EXPECT_FALSE(entorno->Percepcion("7"));
  // The whole text is the code to look for. If its quotes were read as SQL, the OR would be true
  // for every row and a perception would come back.
  EXPECT_FALSE(entorno->Percepcion("1' OR '1'='1"));

  // The account is P'1, written with a doubled quote in the seed SQL, so the quote has to survive
  // the query. Liva_ImpIva2 has no seeded value and reads as zero.
  const auto libro = entorno->LibroIva("P'1", "FC", "0001", "00000012", "A");
  ASSERT_TRUE(libro);
  EXPECT_EQ(libro->LIVA_TOTAL, M("121"));
  EXPECT_EQ(libro->liva_impnetograv, M("100"));
  EXPECT_EQ(libro->Liva_AlicIva, "21");
  EXPECT_EQ(libro->Liva_ImpIva, M("21"));
  EXPECT_EQ(libro->Liva_ImpIva2, Money());
  EXPECT_FALSE(entorno->LibroIva("P'1", "FC", "0001", "00000013", "A"));

  const auto dtos = entorno->DescuentosCondicionCompra("P0001", "CC");
  ASSERT_TRUE(dtos);
  // Five discounts come back by position; the three that were not seeded are 0. The condition CC
  // also has to match its stored form with trailing blanks.
  EXPECT_EQ(*dtos, (std::array<double, 5>{10, 2.5, 0, 0, 0}));
  EXPECT_FALSE(entorno->DescuentosCondicionCompra("P0002", "CC"));

  EXPECT_EQ(entorno->DescuentosOperador("JUAN"), std::optional<bool>(false));
  EXPECT_EQ(entorno->DescuentosOperador("ANA"), std::optional<bool>(true));
  // A NULL right and an unknown operator both give nullopt, which is distinct from the explicit 0
  // that gives false.
  EXPECT_EQ(entorno->DescuentosOperador("LUIS"), std::nullopt);
  EXPECT_EQ(entorno->DescuentosOperador("NADIE"), std::nullopt);

  EXPECT_EQ(entorno->AlicuotaIIBB(), "");
  // The rate is changed after entorno was created and is still seen, so it is read from the shared
  // state at each call.
  data::estado<EstadoTotales>().AlicuotaIIBB = "2.5";
  EXPECT_EQ(entorno->AlicuotaIIBB(), "2.5");
}

// The operator's right fails closed: a read that cannot be made locks the fields.
TEST_F(EntornoProgramaTest, OperatorRightOfAFailedReadIsNo) {
  // ANA has the right in the seed rows, so the false below can come only from the failed read. The
  // message box is scripted before the call because the error is shown during it.
  db.execute("DROP TABLE TA_USUARIOS");
  testsupport::ScriptedDialogs dialogos;
  dialogos.expectMsgBox().title("Aviso al Operador").answer(ui::vbAbort);
  EXPECT_EQ(entorno->DescuentosOperador("ANA"), std::optional<bool>(false));
}

TEST_F(EntornoProgramaTest, PerceptionsOnTheDatabase) {
  clsTotales t(*entorno, sinPantalla());
  ui::FlexGrid g2 = grilla(CA::kColumnas, {articulo("1", "1000", "1000", "21")});
  // 3 % of 1000; the gross-income row's minimum of 2000 gives none
  EXPECT_EQ(t.ObtieneImporte(nullptr, &g2, nullptr, "1", "A", "2", "1"), M("1240"));
  // These fields hold the rate applied, not the amount. The total above is 1000 + 210 VAT + 30
  // perception = 1240, and the row below its minimum leaves its rate at zero.
  EXPECT_EQ(t.mPorcentajeRetIVA, M("3"));
  EXPECT_EQ(t.mPorcentajeRetIB, Money());
  // the provincial rate overrides the row's, still under its minimum
  data::estado<EstadoTotales>().AlicuotaIIBB = "2,5";
  // 3000 passes the minimum of 2000: 3000 + 630 VAT + 75 (2.5 %) = 3705. The last argument is
  // empty this time, so no VAT perception is added.
  ui::FlexGrid g3 = grilla(CA::kColumnas, {articulo("1", "3000", "3000", "21")});
  EXPECT_EQ(t.ObtieneImporte(nullptr, &g3, nullptr, "1", "A", "2", ""), M("3705"));
  EXPECT_EQ(t.mPorcentajeRetIB, M("2.5"));
}

class DemoTest : public EntornoProgramaTest {
 protected:
  // The argument replaces kFilas, so none of those rows are present. The base constructor has
  // already opened gDB and created entorno when the demo data is loaded.
  DemoTest() : EntornoProgramaTest(QString()) {
    db::SchemaLoader::applyDemo(db.connection(), db::SchemaLoader::sourceDemoFolder());
  }
};

TEST_F(DemoTest, FinalPriceVoucherWithTheDemoVatPerception) {
  db.execute("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('V', 'PreciosFinales', 'SI')");
  clsTotales t(*entorno, sinPantalla());
  // With PreciosFinales on, 124 already includes 21 % VAT and the 3 % perception: 124 / 1.24 = 100
  // net, 21 and 3. The net cell, 102,4793, is 124 / 1.21 and so still contains the perception.
  ui::FlexGrid g2 = grilla(CA::kColumnas, {articulo("1", "102,4793", "124", "21")});
  t.Totalizar(nullptr, &g2, nullptr, "1", "B", false, false, false, false, "NOENVIADO", QString(), false,
              QString(), "1");
  EXPECT_EQ(t.mNetoGravado, M("100"));
  EXPECT_EQ(t.mImporteIVA, M("21"));
  EXPECT_EQ(t.mPercepcionIVA, M("3"));
  EXPECT_EQ(t.mPercepcionIBrutos, Money());
  EXPECT_EQ(t.ObtieneImporte(nullptr, &g2, nullptr, "1", "B", "", "1"), M("124"));
}

TEST_F(DemoTest, DemoArticlesPricedFromEachDemoList) {
  // Set before CreaTotalesEntorno so that the new environment carries it in sesion; the fixture's
  // own entorno was created earlier.
  data::Session::current().MultiplesMonedas = true;
  std::unique_ptr<TotalesEntorno> programa = CreaTotalesEntorno();
  EXPECT_TRUE(programa->sesion.MultiplesMonedas);
  EXPECT_EQ(programa->sesion.programa, Programa::Ventas);
  clsTotales t(*programa, sinPantalla());
  // An empty lista asks for a price without a list. In these cases only list 2 fills conIva, for
  // example 1500 x 1.21 = 1815; the others leave it at zero. The offer and the pack prices are
  // seen with list 1, and list 2 keeps 900 for article 1002 even in March.
  struct Caso {
    const char* lista;
    const char* articulo;
    const char* fecha;
    double cantidad;
    const char* precio;
    const char* conIva;
    int16_t clase;
  } casos[] = {
      {"1", "1001", "15/03/2024 10:30", 0, "1500", "0", 1},
      {"1", "1002", "15/03/2024 10:30", 0, "750", "0", 8},  // the March offer
      {"1", "1002", "15/04/2024", 0, "900", "0", 1},
      {"1", "1003", "15/03/2024 10:30", 0, "2100", "0", 1},
      {"1", "1001", "15/03/2024", 6, "1400", "0", 9},   // a pack of 6
      {"1", "1001", "15/03/2024", 12, "1350", "0", 10},  // a pack of 12
      {"2", "1001", "15/03/2024 10:30", 0, "1500", "1815", 1},
      {"2", "1002", "15/03/2024 10:30", 0, "900", "1089", 1},
      {"2", "1003", "15/03/2024 10:30", 0, "2100", "2541", 1},
      {"3", "1001", "15/03/2024 10:30", 0, "1515", "0", 1},  // the 10:00 quotation
      {"3", "2001", "15/03/2024 10:30", 0, "4040", "0", 1},
      {"3", "2001", "15/03/2024", 0, "4000", "0", 1},  // the 00:00 one
      {"", "1003", "15/03/2024 10:30", 0, "2100", "0", 1},
      {"", "2001", "15/03/2024 10:30", 0, "4040", "0", 1},
  };
  for (const Caso& c : casos) {
    // ImporteLista takes clase by reference and may change it (8 for the offer, 9 and 10 for the
    // packs), so it starts again at 1 for each case.
    int16_t clase = 1;
    bool tieneIva = false;
    Money conIva;
    QString fecha = c.fecha;
    const Money p = t.ImporteLista(c.lista, clase, c.articulo, &tieneIva, &conIva, "V", 21, &fecha, 0, "1", nullptr,
                                   nullptr, false, nullptr, false, c.cantidad);
    const std::string que = std::string(c.lista) + "/" + c.articulo + " " + c.fecha;
    EXPECT_EQ(p, M(c.precio)) << que;
    EXPECT_EQ(conIva, M(c.conIva)) << que;
    EXPECT_EQ(clase, c.clase) << que;
  }
  // not in the list (the cheese is in lists 1 and 5 only): the master's price, said so
  testsupport::ScriptedDialogs dialogos;
  dialogos.expectMsgBox().promptContains("se tomaran los precios de la lista base");
  int16_t clase = 1;
  QString fecha = "15/03/2024 10:30";
  // The two VAT outputs are optional and may be null. The price still comes back after the notice,
  // so a missing list entry does not stop the line.
  EXPECT_EQ(t.ImporteLista("2", clase, "01234", nullptr, nullptr, "V", 21, &fecha), M("8000"));
}

TEST_F(EntornoProgramaTest, ProgramIdentityFromTheDataAccessObject) {
  EXPECT_EQ(entorno->sesion.programa, Programa::Ventas);
  // Both names, whatever their case or prefix, must give the same program. The environment is
  // created again each time because the identity is taken from gDB.
  for (const char* nombre : {"V_MA_ARTICULOS", "qb_v_ma_articulos"}) {
    data::gDB().setPrograma(nombre);
    EXPECT_EQ(CreaTotalesEntorno()->sesion.programa, Programa::MaestroArticulos) << nombre;
  }
}

TEST_F(EntornoProgramaTest, QuotationOfADate) {
  // Two quotations on the same day, at midnight and at 10:00, make the time part of the date
  // decide which row applies.
  db.execute(
      "INSERT INTO TA_COTIZACION (FECHA_HORA, Moneda1, Moneda2, moneda3, moneda4, moneda5) VALUES ('2024-03-15T00:00:00', 1, 1000, 0, 0, 0)\n"
      "INSERT INTO TA_COTIZACION (FECHA_HORA, Moneda1, Moneda2, moneda3, moneda4, moneda5) VALUES ('2024-03-15T10:00:00', 2, 1010, 0, 0, 0)");
  // An exact hit and an earlier row answer differently. At 10:00 sharp, currency 1 gives 1
  // although its column holds 2, and the unknown currency 7 also gives 1. At 10:30 the 10:00 row
  // is read as it stands: 2 for currency 1, and 0 for currency 7. A date before the first row
  // gives 1.
  struct Caso {
    const char* moneda;
    const char* fecha;
    const char* cotizacion;
  } casos[] = {
      {"2", "15/03/2024 10:00", "1010"}, {"2", "15/03/2024 10:30", "1010"}, {"2", "15/03/2024", "1000"},
      {"1", "15/03/2024 10:00", "1"},    {"1", "15/03/2024 10:30", "2"},    {"7", "15/03/2024 10:00", "1"},
      {"7", "15/03/2024 10:30", "0"},    {"2", "14/03/2024", "1"},          {"", "15/03/2024", "1"},
  };
  for (const Caso& c : casos) EXPECT_EQ(entorno->ObtieneCotizacion(c.moneda, c.fecha), M(c.cotizacion)) << c.moneda << " " << c.fecha;
}

}  // namespace
}  // namespace totalesentornoprograma_test
}  // namespace totals::test
