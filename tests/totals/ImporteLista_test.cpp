// The price of an article from a price list or the master, on a SQLite fixture: dated and
// quantity offers, currency, VAT content, the supplier side, the fallback to the master and
// the messages of each failure.
#include "TotalesFake.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsProgreso.h"
#include "platform/runtime/Conversions.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

using rt::Money;

namespace totals::test {
namespace importelista_test {
namespace {

// Each row isolates one pricing rule and is named after it. IDLISTA is stored with leading spaces,
// while the calls pass "1", "2" or "9". Rows of list 9 are type C, the others type V, so a call
// must match both list and type to find its article. MAESTRO, MEXENTO and SOLOMAESTRO have no list
// row at all, which is what sends them to the master table. Columns left out of an INSERT matter
// too: ABIERTA has no end date and MEXENTO no PRECIO3.
const char kFilas[] = R"(
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, PRECIO3, COSTO, fhofertadesde, fhofertahasta, IdMoneda, IDARTICULOPROVEEDOR) VALUES ('OFERTA', '   1', 'V', 100, 80, 60, '2024-03-10T00:00:00', '2024-03-20T00:00:00', '1', 'PRV-OF')
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, COSTO, fhofertadesde, IdMoneda) VALUES ('ABIERTA', '   1', 'V', 100, 60, '2024-03-10T00:00:00', '1')
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, precio9, precio10, cantidadof2, cantidadof3, IdMoneda) VALUES ('CORTES', '   1', 'V', 100, 90, 80, 10, 50, '1')
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, precio9, cantidadof2, IdMoneda) VALUES ('PACK6', '   1', 'V', 12, 60, 6, '1')
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, precio9, precio10, cantidadof2, cantidadof3, IdMoneda) VALUES ('PACK612', '   1', 'V', 12, 60, 96, 6, 12, '1')
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, precio9, cantidadof2, IdMoneda) VALUES ('PACKCERO', '   1', 'V', 12, 60, 0.4, '1')
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, precio9, cantidadof2, IdMoneda) VALUES ('DTO', '   1', 'V', 100, 5, 10, '1')
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, IdMoneda) VALUES ('DOLAR', '   1', 'V', 10, '2')
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, IdMoneda) VALUES ('CEROMON', '   1', 'V', 10, '0')
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, IdMoneda, Impuestos) VALUES ('IMPINT', '   1', 'V', 110, '1', 10)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, IdMoneda) VALUES ('O''BRIEN', '   1', 'V', 33, '1')
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, COSTO, IdMoneda, ConIva, Exento) VALUES ('CONIVA', '   2', 'V', 121, 50, '1', 1, 0)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, IdMoneda, ConIva, Exento) VALUES ('EXENTO', '   2', 'V', 121, '1', 1, 1)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, IdMoneda, Dto4, Dto5) VALUES ('PROV', '   9', 'C', 100, '1', 10, 10)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, IdMoneda, Rec1, Rec2) VALUES ('PROVREC', '   9', 'C', 100, '1', 10, 10)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, IdMoneda, Dto4, Dto7, FhDtoDesde, FhDtoHasta) VALUES ('PROVVENC', '   9', 'C', 100, '1', 10, 10, '2020-01-01T00:00:00', '2020-12-31T00:00:00')
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, IdMoneda, Dto4, FhDtoDesde) VALUES ('PROVMEDIA', '   9', 'C', 100, '1', 10, '2020-01-01T00:00:00')
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, PRECIO1, PRECIO2, PRECIO3, COSTO, Moneda, Exento) VALUES ('MAESTRO', 'EN EL MAESTRO', 100, 121, 70, 50, '1', 0)
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, PRECIO1, PRECIO2, Moneda, Exento) VALUES ('MEXENTO', 'EXENTO', 100, 121, '1', 1)
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, PRECIO1, Moneda) VALUES ('SOLOMAESTRO', 'SIN LISTA', 10.5, '2')
)";

// Counts or records what the routine asks of its environment, so a test can check which reads took
// place as well as the price that came back.
class Entorno : public EntornoFalso {
 public:
  void BuscaArticulo(const QString& codigo, db::Recordset& rs) override {
    // Counted before the lookup runs, so a lookup that fails still counts.
    ++busquedas;
    // The qualified call goes straight to the TotalesEntorno version, past any override in
    // between, so the article is looked up by that code and not answered by this class.
    TotalesEntorno::BuscaArticulo(codigo, rs);
  }
  Money ObtieneCotizacion(const QString& moneda, const QString& fecha) override {
    // Currency and date are joined into one text, such as "2|15/03/2024", so that a single
    // comparison checks both arguments.
    cotizaciones.push_back(moneda + "|" + fecha);
    return cotizacion;
  }
  // A fixed clock, so the test of the empty date can compare the written-back moment exactly.
  QDateTime FechaServidor() override { return ahora; }

  int busquedas = 0;
  std::vector<QString> cotizaciones;
  // Local units for one unit of the foreign currency: the article DOLAR at 10 becomes 10000. Tests
  // overwrite it on a live object, and the next call sees the new value.
  Money cotizacion = Money::fromUnits(1000);
  // Has a time of day on purpose: a date written back without its time would not compare equal.
  QDateTime ahora = QDateTime(QDate(2024, 3, 15), QTime(10, 30));
};

class ImporteListaTest : public TotalesTest {
 protected:
  // The default argument lets the test framework build the fixture without arguments, while a
  // derived fixture could pass other rows.
  explicit ImporteListaTest(const QString& filas = QString::fromUtf8(kFilas)) : db(filas) {
    // Runs before gDB() is asked for, so the connection settings below are not mixed with those of
    // an earlier test.
    data::Session::reset();
    data::DB_Dll& base = data::gDB();
    // The open call below receives neither a server nor a file, so both fields have to be filled
    // before it.
    base.gServidor = QStringLiteral("SQLITE");
    base.gDbName = db.path();
    base.OpenServerADODB(false, 3, QString(), true, false);
  }
  // The body of a destructor runs before the members are destroyed, so the session is dropped
  // while the database behind it still exists.
  ~ImporteListaTest() override { data::Session::reset(); }

  // Each call gives a new object on the same Entorno, so counters and recorded quotations go on
  // adding up across objects unless the test clears them.
  std::unique_ptr<clsTotales> crea() { return std::make_unique<clsTotales>(e, sinPantalla()); }

  // A voucher line priced as the field validation does; `ClasePR` comes back in `clase`.
  struct Llamada {
    QString lista = QStringLiteral("1");
    // Goes in as the class asked for and comes back as the class used, for example 3 for a dated
    // offer or 9 and 10 for quantity offers. A Llamada used twice therefore starts its second call
    // from the first one's result.
    int16_t clase = 1;
    QString codigo;
    QString tipo = QStringLiteral("V");
    double tasa = 21;
    // Passed by address: an empty text is replaced by the server's moment.
    QString fecha = QStringLiteral("15/03/2024");
    double recargo = 0;
    QString moneda = QStringLiteral("1");
    bool proveedores = false;
    // Null stands for a call outside any voucher line. With a grid, the line concerned is its
    // current row, so tests call setRow first.
    ui::FlexGrid* grilla = nullptr;
    bool sinMensaje = false;
    double cantidad = 0;
    // A master row the caller already holds; when given, it replaces the lookup.
    db::Recordset* rsArt = nullptr;
    // out
    bool tieneIva = false;
    // Both start at zero, so a test that must tell "set to zero" from "left alone" first puts
    // another amount in conIva.
    Money conIva, precioLista;
    // The starting "X" is a marker: still "X" after the call means the code was not written, while
    // "" means it was written as empty.
    QString codPro = QStringLiteral("X");
  };
  // Takes the call by reference because the class, date, VAT flag, price with VAT, supplier code
  // and list price all come back through it. Only the price itself is the return value.
  Money precio(clsTotales& t, Llamada& l) {
    return t.ImporteLista(l.lista, l.clase, l.codigo, &l.tieneIva, &l.conIva, l.tipo, l.tasa, &l.fecha, l.recargo,
                          l.moneda, &l.codPro, &l.precioLista, l.proveedores, l.grilla, l.sinMensaje, l.cantidad,
                          l.rsArt);
  }

  // Declared first and so destroyed last, after the environment and the dialogs.
  testsupport::TestDatabase db;
  Entorno e;
  testsupport::ScriptedDialogs dialogos;
};

// OFERTA is on offer from 10 to 20 March. Inside that window class 1 is replaced by class 3 and
// PRECIO3 gives 80; one day either side PRECIO1 gives 100. The stored end is midnight of the 20th,
// yet 18:00 of that day still gets the offer, so the time must not count in the comparison. A text
// that is no date gives the normal price without an error.
TEST_F(ImporteListaTest, DatedOfferIncludesBothEndDays) {
  // Names the price column used while an offer runs; the next test leaves it unset and ends at
  // cost.
  e.set("ClasePrecioOferta", "3");
  auto t = crea();
  struct Caso {
    const char* fecha;
    int16_t clase;
    const char* precio;
  } casos[] = {
      {"09/03/2024", 1, "100"}, {"10/03/2024", 3, "80"}, {"20/03/2024", 3, "80"},
      {"20/03/2024 18:00", 3, "80"}, {"21/03/2024", 1, "100"}, {"no es fecha", 1, "100"},
  };
  for (const Caso& c : casos) {
    // Built anew for each case, because the class of the previous one may have come back as 3.
    Llamada l;
    l.codigo = "OFERTA";
    l.fecha = c.fecha;
    EXPECT_EQ(precio(*t, l), M(c.precio)) << c.fecha;
    EXPECT_EQ(l.clase, c.clase) << c.fecha;
    // The supplier code is returned whether or not the offer applies.
    EXPECT_EQ(l.codPro, "PRV-OF");
  }
}

// The row has a start but no end date, so an offer begun in March 2024 still holds in June 2030.
// With ClasePrecioOferta unset the class falls to 0, which is the cost column: 60 and not the 100
// of PRECIO1.
TEST_F(ImporteListaTest, OpenEndedOfferWithoutOfferClassSellsAtCost) {
  auto t = crea();
  Llamada l;
  l.codigo = "ABIERTA";
  l.fecha = "15/06/2030";
  EXPECT_EQ(precio(*t, l), M("60"));
  EXPECT_EQ(l.clase, 0);
  EXPECT_EQ(l.codPro, "");  // null supplier code
}

TEST_F(ImporteListaTest, QuantityBreaksByMode) {
  struct Caso {
    const char* modo;  // setting turned on, or "" for pack prices
    const char* codigo;
    double cantidad;
    int16_t clase;
    const char* precio;
  } casos[] = {
      {"OfertaCantidadPrecioUnitario", "CORTES", 9, 1, "100"},
      {"OfertaCantidadPrecioUnitario", "CORTES", 10, 9, "90"},
      {"OfertaCantidadPrecioUnitario", "CORTES", 60, 10, "80"},
      {"", "PACK6", 12, 9, "10"},
      {"", "PACK6", 7, 1, "12"},
      {"", "PACK6", 12.5, 9, "10"},
      {"", "PACK612", 12, 10, "8"},
      {"", "PACK612", 6, 9, "10"},
      {"", "PACKCERO", 5, 1, "12"},  // a break of 0.4 units is no pack
      {"", "PACK6", 0, 1, "12"},
  };
  for (const Caso& c : casos) {
    // The environment is shared by all cases, so the setting is turned off first; otherwise the
    // pack cases would inherit SI from the unit price cases.
    e.set("OfertaCantidadPrecioUnitario", "NO");
    if (*c.modo) e.set(c.modo, "SI");
    // Created after the setting of this case is in place.
    auto t = crea();
    ui::FlexGrid g = grilla(CA::kColumnas, {{}});
    g.setRow(1);
    Llamada l;
    l.codigo = c.codigo;
    l.cantidad = c.cantidad;
    l.grilla = &g;
    // Labels a failure with article and quantity, since several cases share the same article.
    const std::string que = std::string(c.codigo) + " x " + std::to_string(c.cantidad);
    EXPECT_EQ(precio(*t, l), M(c.precio)) << que;
    EXPECT_EQ(l.clase, c.clase) << que;
    // Outside the discount mode an offer changes the price and leaves the discount cell of the
    // line empty.
    EXPECT_EQ(g.TextMatrix(1, CA::PorcDto), "") << que;
  }
}

// In this mode precio9 is read as a percentage and not as a price. At 10 units of DTO the price
// stays 100 in class 1, and the 5 goes into the discount cell of the line.
TEST_F(ImporteListaTest, DiscountModePutsTheOfferIntoTheLineDiscount) {
  e.set("OfertaPorDescuento", "SI");
  auto t = crea();
  ui::FlexGrid g = grilla(CA::kColumnas, {{}, {}});
  // The second of two lines is made current, so that writing to a fixed first row would be noticed
  // by the check on row 1 below.
  g.setRow(2);
  Llamada l;
  l.codigo = "DTO";
  l.cantidad = 10;
  l.grilla = &g;
  EXPECT_EQ(precio(*t, l), M("100"));
  EXPECT_EQ(l.clase, 1);
  EXPECT_EQ(g.TextMatrix(2, CA::PorcDto), "5");
  // The breaks are copied to the line along with the discount; the null cantidadof3 arrives as an
  // empty text.
  EXPECT_EQ(g.TextMatrix(2, CA::cantidadof2), "10");
  EXPECT_EQ(g.TextMatrix(2, CA::cantidadof3), "");
  EXPECT_EQ(g.TextMatrix(1, CA::PorcDto), "");

  // below the break: nothing
  ui::FlexGrid h = grilla(CA::kColumnas, {{}});
  // A second, empty grid is used because the first already holds the 5 from the call above.
  h.setRow(1);
  l.cantidad = 9;
  l.grilla = &h;
  EXPECT_EQ(precio(*t, l), M("100"));
  EXPECT_EQ(h.TextMatrix(1, CA::PorcDto), "");
}

// An article price in currency 2 is multiplied by the quotation, 10 x 1000 = 10000, when the
// voucher is in local currency or names none. The count of readings is checked as well as the
// price: a voucher in the article's own currency must not ask for a quotation, while a quotation
// of 0 is asked for once and then ignored, so the article is not sold for nothing.
TEST_F(ImporteListaTest, CurrencyConversion) {
  e.sesion.MultiplesMonedas = true;
  auto t = crea();
  struct Caso {
    const char* codigo;
    const char* monedaCpte;
    const char* cotizacion;
    const char* precio;
    size_t lecturas;
  } casos[] = {
      {"DOLAR", "1", "1000", "10000", 1},
      {"DOLAR", "", "1000", "10000", 1},
      {"DOLAR", "2", "1000", "10", 0},  // a dollar voucher keeps dollar prices
      {"DOLAR", "1", "0", "10", 1},     // no quotation: unconverted
      {"CEROMON", "1", "1000", "10", 0},  // "0" is the local currency
  };
  for (const Caso& c : casos) {
    // The record belongs to the shared environment, so it is emptied to count only the readings of
    // this case.
    e.cotizaciones.clear();
    e.cotizacion = M(c.cotizacion);
    Llamada l;
    l.codigo = c.codigo;
    l.moneda = c.monedaCpte;
    EXPECT_EQ(precio(*t, l), M(c.precio)) << c.codigo << " " << c.monedaCpte;
    // Asserted and not just expected, because the next check takes the first element.
    ASSERT_EQ(e.cotizaciones.size(), c.lecturas) << c.codigo << " " << c.monedaCpte;
    if (c.lecturas) {
      // The request carries the article's currency and the voucher's date, not the currency of the
      // voucher.
      EXPECT_EQ(e.cotizaciones[0], "2|15/03/2024");
    }
  }
  // without the multi-currency setting nothing is converted
  e.sesion.MultiplesMonedas = false;
  // The same object is used after the flag changes, so the flag has to be looked at on each call
  // and not kept from construction.
  e.cotizaciones.clear();
  Llamada l;
  l.codigo = "DOLAR";
  EXPECT_EQ(precio(*t, l), M("10"));
  EXPECT_TRUE(e.cotizaciones.empty());
}

// A list marked ConIva holds final prices, so the net price is taken out: 121 / 1.21 = 100, with
// 121 returned as the price with VAT. At rate 0 both come to 121 and the flag is still set. An
// exempt article keeps 121 as its net price, clears the flag and gets 0 as its price with VAT.
// Class 0 reads the cost, to which none of this applies.
TEST_F(ImporteListaTest, VatIncludedListsAndFinalPrices) {
  struct Caso {
    const char* codigo;
    int16_t clase;
    double tasa;
    const char* precio;
    bool tieneIva;
    const char* conIva;
  } casos[] = {
      {"CONIVA", 1, 21, "100", true, "121"},
      {"CONIVA", 1, 0, "121", true, "121"},
      {"EXENTO", 1, 21, "121", false, "0"},
      {"CONIVA", 0, 21, "50", false, "7"},  // the cost: the caller's values stand
  };
  auto t = crea();
  for (const Caso& c : casos) {
    Llamada l;
    l.lista = "2";
    l.codigo = c.codigo;
    l.clase = c.clase;
    l.tasa = c.tasa;
    // A value no case would compute: it shows that the cost leaves the variable alone, while the
    // exempt article overwrites it with 0.
    l.conIva = M("7");
    EXPECT_EQ(precio(*t, l), M(c.precio)) << c.codigo << " " << c.tasa;
    EXPECT_EQ(l.tieneIva, c.tieneIva) << c.codigo;
    EXPECT_EQ(l.conIva, M(c.conIva)) << c.codigo;
  }
  // the voucher surcharge goes onto both prices
  Llamada r;
  r.lista = "2";
  r.codigo = "CONIVA";
  // A percentage: 100 becomes 110 and 121 becomes 133.10, so net and final price stay in the same
  // proportion.
  r.recargo = 10;
  EXPECT_EQ(precio(*t, r), M("110"));
  EXPECT_EQ(r.conIva, M("133.10"));
  // an exempt supplier line keeps no price with VAT
  Llamada x;
  x.lista = "2";
  x.codigo = "EXENTO";
  // Takes the supplier path, where VAT would otherwise be added to the net price, as the supplier
  // cases of list 9 show.
  x.proveedores = true;
  EXPECT_EQ(precio(*t, x), M("121"));
  EXPECT_EQ(x.conIva, Money());

  e.set("PreciosFinales", "SI");
  auto f = crea();
  Llamada i;
  i.codigo = "IMPINT";
  // The row holds 110 with 10 in Impuestos, and 100 comes back.
  EXPECT_EQ(precio(*f, i), M("100"));  // internal taxes out
}

// Percentages apply one after another, not as a sum: two discounts of 10 give 100 x 0.9 x 0.9 =
// 81, two surcharges 100 x 1.1 x 1.1 = 121. A discount of 10 on the line itself brings 121 down to
// 108.9. VAT is added last, 108.9 x 1.21 = 131.769. PROVVENC loses Dto4 because its window ended
// in 2020 but keeps Dto7, which gives 90. PROV has no dates at all and its Dto4 and Dto5 apply.
TEST_F(ImporteListaTest, SupplierDiscountsAndSurchargesCompound) {
  struct Caso {
    const char* codigo;
    const char* linea1;  // the line's own discounts, columns 49 to 51
    const char* linea2;
    const char* precio;
    const char* conIva;
  } casos[] = {
      {"PROV", "", "", "81", "98.01"},
      {"PROVREC", "", "", "121", "146.41"},
      {"PROVREC", "10", "no", "108.9", "131.769"},
      {"PROVVENC", "", "", "90", "108.9"},   // window over: only Dto7 to Dto9
      {"PROVMEDIA", "", "", "100", "121"},   // one date only: closed
  };
  auto t = crea();
  for (const Caso& c : casos) {
    // The second own discount is the text "no" in one case: it has to count as no discount and not
    // raise an error.
    ui::FlexGrid g = grilla(CA::kColumnas, {{{CA::Dto1, c.linea1}, {CA::Dto2, c.linea2}}});
    g.setRow(1);
    Llamada l;
    l.lista = "9";
    // Stored type and list have to match; these rows exist only as type C in list 9.
    l.tipo = "C";
    l.codigo = c.codigo;
    l.proveedores = true;
    l.grilla = &g;
    EXPECT_EQ(precio(*t, l), M(c.precio)) << c.codigo;
    // The list price is reported before any discount or surcharge, so it is 100 in all cases.
    EXPECT_EQ(l.precioLista, M("100")) << c.codigo;
    EXPECT_EQ(l.conIva, M(c.conIva)) << c.codigo;
  }
  ui::FlexGrid g = grilla(CA::kColumnas, {{}});
  g.setRow(1);
  Llamada l;
  l.lista = "9";
  l.tipo = "C";
  l.codigo = "PROV";
  l.proveedores = true;
  l.grilla = &g;
  precio(*t, l);
  // The call also copies the percentages of the list row into the grid. Null ones arrive as "0"
  // and not as blanks.
  const char* esperado[] = {"10", "10", "0", "0", "0", "0", "0", "0", "0"};
  // Relies on nine consecutive columns starting at Dto4; reordering the column constants would
  // break this loop.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(g.TextMatrix(1, CA::Dto4 + i), esperado[i]) << CA::Dto4 + i;
  // without a grid the line's own discounts are not there to take
  Llamada s = l;
  // The surcharges come from the list row and not from the grid, so they still compound to 121.
  s.grilla = nullptr;
  s.codigo = "PROVREC";
  EXPECT_EQ(precio(*t, s), M("121"));
}

// The list price is returned as it stands. Had the two discounts and the surcharge been applied,
// the result would be 100 x 0.9 x 0.9 x 1.1 = 89.1. The price with VAT stays zero, so callers in
// this mode cannot count on it.
TEST_F(ImporteListaTest, GrossListPriceEndsBeforeDiscountsAndSurcharge) {
  e.set("CompraImporteListaBruto", "SI");
  auto t = crea();
  Llamada l;
  l.lista = "9";
  l.tipo = "C";
  l.codigo = "PROV";
  l.proveedores = true;
  l.recargo = 10;
  EXPECT_EQ(precio(*t, l), M("100"));
  EXPECT_EQ(l.precioLista, M("100"));
  EXPECT_EQ(l.conIva, Money());
}

// With a blank list the price comes from the master. The offer class replaces the class asked for,
// even class 0, as long as its column holds a price: MAESTRO has 70 in PRECIO3. MEXENTO has none
// there, so class 2 stands; being exempt, it keeps 121 with no VAT taken out even though class 2
// is set to include it.
TEST_F(ImporteListaTest, MasterPrices) {
  e.set("ClasePrecioOferta", "3");
  e.set("Clase2ConIVA", "SI");
  auto t = crea();
  struct Caso {
    const char* codigo;
    int16_t clase;
    int16_t usada;
    const char* precio;
    bool tieneIva;
    const char* conIva;
  } casos[] = {
      {"MAESTRO", 1, 3, "70", false, "0"},  // the offer class holds a price
      {"MAESTRO", 0, 3, "70", false, "0"},
      {"MEXENTO", 2, 2, "121", false, "0"},
  };
  for (const Caso& c : casos) {
    Llamada l;
    l.lista = "";
    l.codigo = c.codigo;
    l.clase = c.clase;
    // Unlike the cost taken from a list, the master path overwrites this amount with 0 when the
    // price carries no VAT, including when class 0 was asked for.
    l.conIva = M("7");
    EXPECT_EQ(precio(*t, l), M(c.precio)) << c.codigo << " " << c.clase;
    EXPECT_EQ(l.clase, c.usada) << c.codigo;
    EXPECT_EQ(l.tieneIva, c.tieneIva) << c.codigo;
    EXPECT_EQ(l.conIva, M(c.conIva)) << c.codigo;
  }
  // the article-master program keeps the class asked for; class 2 includes VAT
  e.sesion.programa = Programa::MaestroArticulos;
  // Built after the program changed. ClasePrecioOferta is still 3, but class 2 is kept and its 121
  // is split into 100 net plus VAT.
  auto m = crea();
  Llamada l;
  l.lista = "";
  l.codigo = "MAESTRO";
  l.clase = 2;
  EXPECT_EQ(precio(*m, l), M("100"));
  EXPECT_EQ(l.clase, 2);
  EXPECT_TRUE(l.tieneIva);
  EXPECT_EQ(l.conIva, M("121"));
}

// The setting makes every master price include VAT, even class 1: 100 / 1.21 = 82.6446, kept to
// four decimals. While the object is marked as a supplier return, the same article gives the
// stored 100 and the VAT flag stays off.
TEST_F(ImporteListaTest, MasterWithVatExceptForSupplierReturns) {
  e.set("MaestroArticuloConIVA", "SI");
  auto t = crea();
  Llamada l;
  l.lista = "";
  l.codigo = "MAESTRO";
  EXPECT_EQ(precio(*t, l), M("82.6446"));
  EXPECT_TRUE(l.tieneIva);
  // Set on the existing object, so it is read at each call; the second call needs its own Llamada
  // because the first one's flag is already true.
  t->gDevolucionProveedor = true;
  Llamada d;
  d.lista = "";
  d.codigo = "MAESTRO";
  EXPECT_EQ(precio(*t, d), M("100"));
  EXPECT_FALSE(d.tieneIva);
}

// The row passed in prices the article at 55 while the table says 100, so the result tells which
// of the two was used.
TEST_F(ImporteListaTest, CallersMasterRowIsUsedWithoutAQuery) {
  auto t = crea();
  // Holds no cost and no other price class, so it serves a request for class 1 without an offer
  // class; a caller asking for more needs the matching columns.
  QString sql = "SELECT IDARTICULO, 55 AS PRECIO1, '1' AS Moneda, 0 AS Exento FROM V_MA_ARTICULOS WHERE IDARTICULO = 'MAESTRO'";
  db::Recordset rs;
  data::gDB().AbrirRecordset(sql, rs);
  Llamada l;
  l.lista = "";
  l.codigo = "MAESTRO";
  l.rsArt = &rs;
  EXPECT_EQ(precio(*t, l), M("55"));
  EXPECT_EQ(e.busquedas, 0);
  // 1 is the state of an open recordset. Closing it stays with the caller, who may still be
  // reading the row.
  EXPECT_EQ(rs.State(), 1);  // the caller's stays open
}

// Goes through the checks in order: a blank code leaves before the class is looked at, a wrong
// class leaves before prices are read, and an unknown article ends at zero after its message.
TEST_F(ImporteListaTest, BadInputAndMissingArticles) {
  auto t = crea();
  const QString clase = QStringLiteral("La Clase de Precio informada no es válida!!! (Debe ser de 1 a 8) y 0 para el costo");
  // 9 and 10 are refused as requests although the routine itself returns them for quantity offers,
  // so a class that came back cannot always be sent in again.
  for (int16_t c : {int16_t(-1), int16_t(9), int16_t(10)}) {
    dialogos.expectMsgBox().prompt(clase).style(ui::vbCritical).title("Error de Carga!!!");
    Llamada l;
    l.codigo = "OFERTA";
    l.clase = c;
    EXPECT_EQ(precio(*t, l), Money());
    // A refused class is left as it was, not corrected.
    EXPECT_EQ(l.clase, c);
  }
  // blank code: nothing asked, nothing read
  Llamada b;
  b.lista = "";
  b.codigo = "   ";
  // An invalid class as well, yet no message is scripted for it: the blank code has to be noticed
  // first.
  b.clase = 12;
  EXPECT_EQ(precio(*t, b), Money());
  EXPECT_EQ(e.busquedas, 0);
  EXPECT_EQ(b.codPro, "X");

  // not in the master
  dialogos.expectMsgBox().prompt("El Artículo informado no existe!!!").style(ui::vbCritical).title("Error de Carga!!!");
  Llamada m;
  m.lista = "";
  m.codigo = "NADA";
  // A surcharge on a missing article must still give zero.
  m.recargo = 10;
  EXPECT_EQ(precio(*t, m), Money());

  // neither in the list nor in the master: the final steps still run
  dialogos.expectMsgBox().prompt("El Artículo informado no existe!!!").style(ui::vbCritical).title("Error de Carga!!!");
  Llamada n;
  n.codigo = "NADA";
  // The supplier steps run on a price of zero here, and the price with VAT has to come out as zero
  // too.
  n.proveedores = true;
  EXPECT_EQ(precio(*t, n), Money());
  EXPECT_EQ(n.conIva, Money());

  // an apostrophe in a code is found as stored
  Llamada o;
  // The stored code holds a single apostrophe; the doubled one in the fixture is just how SQL
  // writes it.
  o.codigo = "O'BRIEN";
  EXPECT_EQ(precio(*t, o), M("33"));
  Llamada inyeccion;
  // The whole text must be taken as one code. Read as SQL, its OR would match every row and a
  // price would come back in place of the message.
  inyeccion.codigo = "X' OR '1'='1";
  // Silences the notice about the list but not the error for an article that exists nowhere, which
  // is still scripted below.
  inyeccion.sinMensaje = true;
  dialogos.expectMsgBox().prompt("El Artículo informado no existe!!!");
  EXPECT_EQ(precio(*t, inyeccion), Money());
}

// MAESTRO exists in the master but not in list 9. With this setting a purchase does not fall back
// to the master: the operator is told and the price is zero. The silent call gives the same zero
// without the message.
TEST_F(ImporteListaTest, SupplierOnlyFromTheListMessage) {
  e.set("CompraSoloLoDeLista", "SI");
  auto t = crea();
  dialogos.expectMsgBox()
      .prompt("El Artículo informado no existe en la lista de precios especificada")
      .style(ui::vbQuestion)
      .title("Aviso al operador");
  Llamada l;
  l.lista = "9";
  l.tipo = "C";
  l.codigo = "MAESTRO";
  l.proveedores = true;
  EXPECT_EQ(precio(*t, l), Money());
  Llamada s = l;
  s.sinMensaje = true;
  EXPECT_EQ(precio(*t, s), Money());
}

// SOLOMAESTRO is only in the master, at 10.5 in currency 2. After the notice the master price is
// used and converted as a list price would be: 10.5 x 1000 = 10500. The notice is scripted for two
// calls, the converted one and the one without a quotation; the silent call returns zero without
// falling back.
TEST_F(ImporteListaTest, BaseListFallback) {
  e.sesion.MultiplesMonedas = true;
  auto t = crea();
  // A progress window is opened first, so the check below can show that it is closed once the
  // message has been given.
  helper::progreso().Muestra("Cargando");
  dialogos.expectMsgBox()
      .prompt("El Artículo informado no existe en la lista de precios especificada, se tomaran los precios de la lista base")
      .style(ui::vbQuestion)
      .title("Aviso al operador")
      .times(2);
  Llamada l;
  l.codigo = "SOLOMAESTRO";
  EXPECT_EQ(precio(*t, l), M("10500"));
  EXPECT_FALSE(helper::progreso().ventana().isShown());
  EXPECT_FALSE(l.tieneIva);
  // a quotation of 0 leaves the price in its currency instead of selling at nothing
  e.cotizacion = Money();
  Llamada z;
  z.codigo = "SOLOMAESTRO";
  EXPECT_EQ(precio(*t, z), M("10.5"));
  // silent: no message, no price
  Llamada s;
  s.codigo = "SOLOMAESTRO";
  // Being silent changes the result and not only the message: the same article that cost 10500 now
  // gives zero, and callers have to treat that as no price.
  s.sinMensaje = true;
  EXPECT_EQ(precio(*t, s), Money());
}

// The date is an in and out argument: the caller gets back the moment used for pricing. It is
// parsed before comparing, so the test does not depend on how the text is written.
TEST_F(ImporteListaTest, EmptyDateBecomesTheServersMoment) {
  auto t = crea();
  Llamada l;
  l.codigo = "O'BRIEN";
  l.fecha = "";
  precio(*t, l);
  EXPECT_EQ(rt::CDate(rt::Value(l.fecha)), e.ahora);
}

// The offer class points to a column that does not exist, which raises an error inside the
// routine. Because the handler answers "ignore", pricing continues with the class asked for and
// returns 100, with the error reported just once.
TEST_F(ImporteListaTest, FailureGoesToTheErrorRoutineUnderItsName) {
  e.set("ClasePrecioOferta", "12");  // no such column in the master
  auto t = crea();
  // The answer given here decides how the routine goes on after the error.
  e.alFallar = [](const rt::RuntimeError&, const QString&) { return kIgnorar; };
  Llamada l;
  l.lista = "";
  l.codigo = "MAESTRO";
  EXPECT_EQ(precio(*t, l), M("100"));
  ASSERT_EQ(e.errores.size(), 1u);
  EXPECT_EQ(e.errores[0].rutina, "ImporteLista");
}

}  // namespace
}  // namespace importelista_test
}  // namespace totals::test
