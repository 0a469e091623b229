// VAT and discount arithmetic, letter rules, default rates and the settings read at creation.
#include "TotalesFake.h"

#include "platform/runtime/RuntimeError.h"

using rt::Money;

namespace totals::test {
namespace aritmetica_test {
namespace {

// Expected amounts are compared for equality at four decimals, without tolerance, so the table
// pins the rounding as well as the formulas. 100 at 21 without VAT is 100 / 1.21 = 82.64462...,
// kept as 82.6446.
TEST(ImporteArithmetic, WorkedValuesAndSymmetry) {
  enum Op { ConIva, SinAlicIva, PorcentajeDto, MenosPorcDto };
  struct Case {
    Op op;
    const char* importe;
    double tasa;
    const char* esperado;
  };
  // The rows 100 -> 82.6446 and 82.6446 -> 100 form a round trip: the VAT on 82.6446 is 17.355366,
  // rounded to 17.3554, and the sum is exactly 100. In the last row the discount on 0.0625 is
  // 0.03125, rounded to 0.0312, and the net is the subtraction, 0.0313. Rounding the net directly
  // to even would give 0.0312 and lose a ten-thousandth.
  const Case cases[] = {
      {ConIva, "100", 21, "121"},
      {SinAlicIva, "121", 21, "100"},
      {SinAlicIva, "100", 21, "82.6446"},
      {ConIva, "82.6446", 21, "100"},
      {SinAlicIva, "100", 10.5, "90.4977"},
      {PorcentajeDto, "200", 15, "30"},
      {MenosPorcDto, "200", 15, "170"},
      // exact halves go to the even ten-thousandth
      {PorcentajeDto, "0.0625", 50, "0.0312"},
      {PorcentajeDto, "0.1875", 50, "0.0938"},
      // credit notes follow the same formulas
      {ConIva, "-100", 21, "-121"},
      {SinAlicIva, "-121", 21, "-100"},
      {SinAlicIva, "-100", 21, "-82.6446"},
      {PorcentajeDto, "-0.0625", 50, "-0.0312"},
      {MenosPorcDto, "-200", 15, "-170"},
      // zero rate or amount
      {ConIva, "100", 0, "100"},
      {PorcentajeDto, "200", 0, "0"},
      {MenosPorcDto, "200", 0, "200"},
      {MenosPorcDto, "0", 15, "0"},
      // the VAT part is rounded on its own: 33,3333 + 7,0000
      {ConIva, "33.3333", 21, "40.3333"},
      // amount and discount always add up exactly
      {MenosPorcDto, "0.0625", 50, "0.0313"},
  };
  for (const Case& c : cases) {
    const Money m = M(c.importe);
    Money r;
    switch (c.op) {
      case ConIva: r = clsTotales::ImporteConIva(m, c.tasa); break;
      case SinAlicIva: r = clsTotales::ImporteSinAlicIva(m, c.tasa); break;
      case PorcentajeDto: r = clsTotales::ImportePorcentajeDto(m, c.tasa); break;
      case MenosPorcDto: r = clsTotales::ImporteMenosPorcDto(m, c.tasa); break;
    }
    // A failed row doesn't stop the loop, so the message must identify it. The operation prints as
    // its position in Op, from 0 for ConIva to 3 for MenosPorcDto.
    EXPECT_EQ(r, M(c.esperado)) << c.op << " " << c.importe << " " << c.tasa << " -> "
                                << r.toPlainString().toStdString();
  }
}

TEST(ImporteArithmetic, FailuresRaise) {
  // Turns a call's outcome into a number that can be compared: the RuntimeError's number, or 0
  // when the call returns normally. An exception of another type isn't caught here and fails the
  // test.
  auto numero = [](auto&& f) -> long {
    try {
      f();
    } catch (const rt::RuntimeError& e) {
      return e.number();
    }
    return 0;
  };
  EXPECT_EQ(numero([] { clsTotales::ImporteConIva(Money::max(), 21); }), rt::kErrOverflow);
  // A negative discount is a surcharge: -50 % of the lowest amount is a positive half of it, and
  // subtracting that goes below the range. This reaches the lower limit, where the ImporteConIva
  // call above passes the upper one.
  EXPECT_EQ(numero([] { clsTotales::ImporteMenosPorcDto(Money::min(), -50); }), rt::kErrOverflow);
  EXPECT_EQ(numero([] { clsTotales::ImportePorcentajeDto(Money::max(), 200); }), rt::kErrOverflow);
  // The divisor is 1 + rate / 100, so a rate of -100 makes it zero.
  EXPECT_EQ(numero([] { clsTotales::ImporteSinAlicIva(M("100"), -100); }), rt::kErrDivisionByZero);
  EXPECT_EQ(clsTotales::ImportePercep5329(), Money());
}

class LetraTest : public TotalesTest {};

// ImporteSinIvaSegunLetra takes the letter by reference and may replace it, so each row checks two
// results: the amount and the letter left in the variable.
TEST_F(LetraTest, SinIvaSegunLetra) {
  struct Case {
    bool preciosFinales, preciosFinalesNeto;
    const char* letra;
    bool exento, clienteExento;
    // 0 asks for the voucher's default rate, not for no VAT: a B amount of 121 with 0 gives 100,
    // as at 21 %.
    double alic;
    const char* importe;
    const char* esperado;
    const char* letraDespues;
  };
  // Without final prices, A amounts come back unchanged and B or C amounts lose their VAT unless
  // the line or the customer is exempt. PreciosFinalesNeto leaves B and C amounts whole. A
  // lower-case letter is treated like its capital and keeps its case.
  const Case cases[] = {
      {false, false, "A", false, false, 0, "121", "121", "A"},
      {false, false, "B", false, false, 0, "121", "100", "B"},
      {false, false, "c", false, false, 0, "121", "100", "c"},
      {false, false, "B", true, false, 0, "121", "121", "B"},
      {false, false, "B", false, true, 0, "121", "121", "B"},
      {false, false, "B", false, false, 10.5, "110.5", "100", "B"},
      // with final prices a letter A amount loses its VAT and the letter becomes B
      {true, false, "A", false, false, 0, "121", "100", "B"},
      {true, false, "C", false, false, 0, "121", "100", "C"},
      {true, false, "B", false, true, 0, "121", "100", "B"},  // exempt customer still loses it
      {true, false, "A", true, false, 0, "121", "121", "B"},  // an exempt line never does
      {false, true, "B", false, false, 0, "121", "121", "B"},
      {false, true, "C", false, false, 0, "121", "121", "C"},
  };
  for (const Case& c : cases) {
    // A new set of settings for each row, filled in before crea(), because the object takes its
    // price flags when it is created. Setting them afterwards would test the previous values.
    Banco banco;
    banco.entorno.set("PreciosFinales", c.preciosFinales ? "SI" : "NO");
    banco.entorno.set("PreciosFinalesNeto", c.preciosFinalesNeto ? "si" : "NO");
    auto t = banco.crea();
    // Needs a variable of its own for each row, since the call can write a new letter into it.
    QString letra = QString::fromLatin1(c.letra);
    EXPECT_EQ(t->ImporteSinIvaSegunLetra(M(c.importe), letra, c.exento, c.clienteExento, c.alic),
              M(c.esperado))
        << c.letra << " pf " << c.preciosFinales << " pfn " << c.preciosFinalesNeto;
    EXPECT_EQ(letra, QString::fromLatin1(c.letraDespues)) << c.letra;
  }
}

TEST_F(LetraTest, ConIvaSegunLetraAddsVatForBOnly) {
  struct Case {
    bool preciosFinales;
    const char* letra;
    bool clienteExento;
    double alic;
    const char* esperado;
  };
  // Only B gains VAT, in either case, and a rate of 0 again means the default. C stays at 100
  // here, although ImporteSinIvaSegunLetra takes VAT off a C amount, so the two methods aren't
  // inverses for that letter.
  const Case cases[] = {
      {false, "B", false, 0, "121"},   {false, "b", false, 0, "121"},
      {false, "C", false, 0, "100"},   {false, "A", false, 0, "100"},
      {false, "B", true, 0, "100"},    {false, "B", false, 10.5, "110.5"},
      {true, "A", false, 0, "100"},    {true, "B", false, 0, "121"},
  };
  for (const Case& c : cases) {
    Banco banco;
    banco.entorno.set("PreciosFinales", c.preciosFinales ? "SI" : "NO");
    auto t = banco.crea();
    // The letter is passed as a temporary, so unlike ImporteSinIvaSegunLetra this call has no
    // variable in which to leave a changed letter.
    EXPECT_EQ(t->ImporteConIvaSegunLetra(M("100"), QString::fromLatin1(c.letra), true, c.clienteExento, c.alic),
              M(c.esperado))
        << c.letra;
  }
}

// Each line's amount without VAT sets the rates again, from what the voucher read when it
// started (inicializa) or its business unit changed: a rate changed meanwhile counts from the
// next voucher, a rate set by hand on the object lasts until the next line.
TEST_F(LetraTest, SinIvaSegunLetraSetsTheVoucherRatesAgain) {
  auto t = b.crea();
  QString letra = "B";
  // A rate no setting gives. Had the line used it, 121 / 1.5 would be 80.6667; the expected 100
  // shows the rate is put back to 21 before the amount is worked out.
  t->gAlicIVA = 50;
  EXPECT_EQ(t->ImporteSinIvaSegunLetra(M("121"), letra), M("100"));
  EXPECT_DOUBLE_EQ(t->gAlicIVA, 21);
  const auto lecturas = b.entorno.lecturas;
  // Changed in mid-voucher, with the decimal comma the settings use. The next line must still give
  // 100 at 21 %; at 10.5 % it would give 109.5023.
  b.entorno.set("PIVA", "10,5");
  EXPECT_EQ(t->ImporteSinIvaSegunLetra(M("121"), letra), M("100"));
  EXPECT_EQ(b.entorno.lecturas, lecturas) << "no setting read for a line";
  // Starting the voucher again is what picks up the new PIVA: from here 110.5 / 1.105 = 100.
  t->inicializa();
  EXPECT_EQ(t->ImporteSinIvaSegunLetra(M("110.5"), letra), M("100"));
  EXPECT_DOUBLE_EQ(t->gAlicIVA, 10.5);
  // Another business unit reads its own condition.
  b.entorno.set("CONDICIONIVA_UN_2", "5");
  // The unit's own condition counts only if the unit has a tax number; without this entry the
  // company's condition would still apply and the rate would stay at 10.5.
  b.entorno.cuits.insert(QStringLiteral("2"), QStringLiteral("30-71234567-8"));
  // Assigning the unit is enough: the next line notices the change and sets the rates again.
  // Condition 5 makes them 0, so 110.5 comes back whole.
  t->mUnegocio = QStringLiteral("2");
  EXPECT_EQ(t->ImporteSinIvaSegunLetra(M("110.5"), letra), M("110.5"));
  EXPECT_DOUBLE_EQ(t->gAlicIVA, 0);
}

// The rates a line sets are those a reading of the settings sets, for every condition, program
// and supplier flag (the purchase's second reading made only when it is needed).
TEST_F(LetraTest, SinIvaSegunLetraAsAReading) {
  for (const char* condicion : {"1", "5", "7"})
    for (bool compras : {false, true})
      for (bool proveedores : {false, true}) {
        SCOPED_TRACE(std::string(condicion) + (compras ? " compras" : "") + (proveedores ? " proveedores" : ""));
        Banco banco;
        banco.entorno.sesion.programa = compras ? Programa::Compras : Programa::Ventas;
        banco.entorno.set("CONDIVAEMPRESA", condicion);
        banco.entorno.set("PIVA", "21");
        banco.entorno.set("PIVARec", "10,5");
        banco.entorno.set("PIVAREC", "7");
        auto t = banco.crea();
        t->mEsProveedores = proveedores;
        QString letra = "A";
        // Called for its effect on the two rates; the amount returned is not looked at. Letter A
        // has no VAT taken off here, yet the rates must be set all the same.
        t->ImporteSinIvaSegunLetra(M("100"), letra);
        // Copied before VerAlicIVA, which writes its results into the same two fields. Without the
        // copies the comparison would be of each field with itself.
        const double iva = t->gAlicIVA, ivaRec = t->gAlicIvaRec;
        t->VerAlicIVA();
        EXPECT_DOUBLE_EQ(iva, t->gAlicIVA);
        EXPECT_DOUBLE_EQ(ivaRec, t->gAlicIvaRec);
      }
}

class AlicuotasTest : public TotalesTest {};

TEST_F(AlicuotasTest, CompanyConditionAndDefaultRates) {
  struct Case {
    const char* condEmpresa;
    const char* unidad;
    std::optional<const char*> cuit;  // nullopt: the unit has no row
    const char* condUnidad;
    Programa programa;
    bool proveedores;
    double iva, ivaRec;
    const char* condicion;
  };
  // Conditions 5 and 7 bring both rates to 0 in sales, while the Compras program or the supplier
  // flag keeps them. The unit's condition can work either way: it zeroes the rates of a company
  // with condition 1 and restores those of a company with condition 5.
  const Case cases[] = {
      {"1", "", std::nullopt, "", Programa::Ventas, false, 21, 10.5, "1"},
      {"5", "", std::nullopt, "", Programa::Ventas, false, 0, 0, "5"},
      {"7", "", std::nullopt, "", Programa::Ventas, false, 0, 0, "7"},
      // a purchase keeps the configured rates whatever the company's condition
      {"5", "", std::nullopt, "", Programa::Compras, false, 21, 10.5, "5"},
      {"7", "", std::nullopt, "", Programa::Ventas, true, 21, 10.5, "7"},
      // the business unit's own condition when its row has a tax number
      {"1", "  2 ", "30-71234567-8", " 5 ", Programa::Ventas, false, 0, 0, "5"},
      {"5", "2", "30-71234567-8", "1", Programa::Ventas, false, 21, 10.5, "1"},
      // an empty tax number, or no row, uses the company's condition
      {"5", "2", "  ", "1", Programa::Ventas, false, 0, 0, "5"},
      {"5", "9", std::nullopt, "1", Programa::Ventas, false, 0, 0, "5"},
  };
  for (const Case& c : cases) {
    Banco banco;
    banco.entorno.sesion.programa = c.programa;
    banco.entorno.set("CONDIVAEMPRESA", c.condEmpresa);
    banco.entorno.set("PIVARec", "10,5");
    banco.entorno.set("CONDICIONIVA_UN_2", c.condUnidad);
    // The tax number is stored under the trimmed unit, while mUnegocio below gets the text with
    // its spaces. The row with "  2 " therefore passes only if the unit is trimmed before the
    // lookup.
    if (c.cuit) banco.entorno.cuits.insert(QString::fromLatin1(c.unidad).trimmed(), QString::fromLatin1(*c.cuit));
    auto t = banco.crea();
    t->mUnegocio = QString::fromLatin1(c.unidad);
    t->mEsProveedores = c.proveedores;
    t->VerAlicIVA();
    const std::string what = std::string(c.condEmpresa) + "/" + c.unidad;
    EXPECT_DOUBLE_EQ(t->gAlicIVA, c.iva) << what;
    EXPECT_DOUBLE_EQ(t->gAlicIvaRec, c.ivaRec) << what;
    // The condition in force is stored without spaces, " 5 " as "5", and it is the unit's one
    // whenever that was used.
    EXPECT_EQ(t->mCondicionIvaEmpresa, QString::fromLatin1(c.condicion)) << what;
  }
}

TEST_F(AlicuotasTest, ImporteIvaUsesTheDefaultRateForZero) {
  auto t = b.crea();
  EXPECT_DOUBLE_EQ(t->ImporteIVA(M("100")), 21);
  EXPECT_DOUBLE_EQ(t->ImporteIVA(M("100"), 10.5), 10.5);
  // The result is a double, 6.999993 here, where the VAT part inside ImporteConIva is rounded to
  // 7.0000 for the same amount.
  EXPECT_DOUBLE_EQ(t->ImporteIVA(M("33.3333")), 33.3333 * 21 / 100);  // not rounded

  Banco exenta;
  exenta.entorno.set("CONDIVAEMPRESA", "5");
  exenta.entorno.set("PIVAREC", "10,5");
  auto e = exenta.crea();
  EXPECT_DOUBLE_EQ(e->ImporteIVA(M("100")), 0);
  // Condition 2 is one that pays the surcharge, so the zero below comes from the company's
  // condition 5, which leaves the default surcharge rate at 0.
  e->ventanaTotales().setPCondicionIVA("2");
  EXPECT_EQ(e->ImporteIVAREC(M("100")), Money());
}

TEST_F(AlicuotasTest, SurchargeOnlyForConditions2And6) {
  b.entorno.set("PIVARec", "10,5");
  auto t = b.crea();
  // Must come before the first ventanaTotales(), which creates the window. FrmMvVTotales() only
  // reports it and gives null until then.
  EXPECT_EQ(t->FrmMvVTotales(), nullptr);
  struct Case {
    const char* condicion;
    const char* alicuota;
    const char* esperado;
  };
  // A rate of 0 takes the default, so condition 6 with 0 gives 10.5 on 100, while an explicit 5
  // gives 5. For other conditions the result is zero whatever the rate.
  const Case cases[] = {
      {"1", "10.5", "0"},   {"1", "0", "0"},     {"5", "0", "0"},
      {"2", "10.5", "10.5"}, {"6", "0", "10.5"}, {"2", "5", "5"},
      {" 2", "10.5", "0"},  // compared as the window holds it
  };
  for (const Case& c : cases) {
    t->ventanaTotales().setPCondicionIVA(QString::fromLatin1(c.condicion));
    EXPECT_EQ(t->ImporteIVAREC(M("100"), M(c.alicuota)), M(c.esperado)) << c.condicion << " " << c.alicuota;
  }
  EXPECT_EQ(b.ventanasCreadas, 1);  // created once, on first use
  // (0,0333 x 10,5 rounded to 0,3496) / 100
  t->ventanaTotales().setPCondicionIVA("2");
  EXPECT_EQ(t->ImporteIVAREC(M("0.0333"), M("10.5")), M("0.0035"));
}

TEST_F(AlicuotasTest, SettingsReadAtCreation) {
  struct Case {
    Programa programa;
    const char* preciosFinales;
    bool esperado;
  };
  // The program outweighs the setting at both ends: Compras never has final prices, even with
  // "SI", and PuntoDeVenta has them even with "NO". In Ventas the case of "SI" is ignored, but a
  // trailing space makes it count as no.
  const Case cases[] = {
      {Programa::Ventas, "SI", true},         {Programa::Ventas, "si", true},
      {Programa::Ventas, "SI ", false},       {Programa::Ventas, "NO", false},
      {Programa::Compras, "SI", false},       {Programa::PuntoDeVenta, "NO", true},
  };
  for (const Case& c : cases) {
    Banco banco;
    banco.entorno.sesion.programa = c.programa;
    banco.entorno.set("PreciosFinales", c.preciosFinales);
    EXPECT_EQ(banco.crea()->PreciosFinales(), c.esperado) << c.preciosFinales;
  }
  Banco banco;
  banco.entorno.set("ClasePrecioOferta", "3");
  banco.entorno.set("OfertaPorDescuento", "SI");
  banco.entorno.set("PreciosFinalesNeto", "SI");
  banco.entorno.set("CompraImporteListaBruto", "Si");
  auto t = banco.crea();
  EXPECT_EQ(t->ClasePrecioOferta(), 3);
  EXPECT_TRUE(t->OfertaPorDescuento());
  // OfertaCantidadPrecioUnitario and PreciosFinalesPerc are not set in this test and read as
  // false.
  EXPECT_FALSE(t->OfertaCantidadPrecioUnitario());
  EXPECT_TRUE(t->PreciosFinalesNeto());
  EXPECT_TRUE(t->CompraImporteListaBruto());
  EXPECT_FALSE(t->PreciosFinalesPerc());
  EXPECT_TRUE(t->MpNombreEfectivo.isEmpty());
}

TEST_F(AlicuotasTest, InicializaZeroesTotalsAndKeepsPayments) {
  auto t = b.crea();
  // Every field gets a value other than zero or empty first, since otherwise a field that
  // inicializa leaves alone would look the same as one it clears.
  t->mTotal = M("10");
  t->mImporteIVA = M("2");
  t->mTotalKG = M("3");
  t->mDescuento2 = 5;
  t->mCtaPercepcionesOTRAS = "1234";
  t->mTotalCobrado = M("7");
  t->MPorcMDescuento1 = 4;
  b.entorno.set("PIVA", "27");
  t->inicializa();
  EXPECT_EQ(t->mTotal, Money());
  EXPECT_EQ(t->mImporteIVA, Money());
  EXPECT_EQ(t->mTotalKG, Money());
  EXPECT_EQ(t->mDescuento2, 0);
  EXPECT_TRUE(t->mCtaPercepcionesOTRAS.isEmpty());
  // What was collected and MPorcMDescuento1 survive the restart, unlike mDescuento2 and the totals
  // above.
  EXPECT_EQ(t->mTotalCobrado, M("7"));
  EXPECT_EQ(t->MPorcMDescuento1, 4);
  EXPECT_DOUBLE_EQ(t->gAlicIVA, 27);
}

// The perceptions and the withholding are added up and divided by the number of lines with a
// positive amount. Of the four lines only 100 and 50,5 count, not 0 or -3: (20 + 10) / 2 = 15,
// then (20 + 10 + 1) / 2 = 15.5.
TEST_F(AlicuotasTest, PerceptionsSharedOverLinesWithAmount) {
  auto t = b.crea();
  ui::FlexGrid tareas = grilla(CT::kColumnas, {{{CT::Total, "100"}}});
  ui::FlexGrid articulos = grilla(CA::kColumnas, {{{CA::Total, "0"}}, {{CA::Total, "50,5"}}});
  ui::FlexGrid otros = grilla(CO::kColumnas, {{{CO::Importe, "-3"}}});
  EXPECT_EQ(t->ImporteProporcionalPercep(&tareas, &articulos, &otros), Money());
  t->mPercepcionIBrutos = M("20");
  t->mPercepcionIVA = M("10");
  EXPECT_EQ(t->ImporteProporcionalPercep(&tareas, &articulos, &otros), M("15"));
  t->mRetencionGanancias = M("1");
  EXPECT_EQ(t->ImporteProporcionalPercep(&tareas, &articulos, &otros), M("15.5"));
  // Null grids are accepted and add no lines. The only line left is negative, so the count is zero
  // and the result is zero instead of a division error.
  EXPECT_EQ(t->ImporteProporcionalPercep(nullptr, nullptr, &otros), Money());
}

TEST_F(AlicuotasTest, EliminaRecargoTjtBlanksTheSurchargeRows) {
  struct Case {
    const char* cuenta;  // nullptr: setting absent
    std::vector<bool> blanqueadas;
  };
  // With the setting absent or blank the surcharge account is 43101; a configured account replaces
  // it, so with 41000 the 43101 rows stay. Accounts are compared without surrounding spaces, as
  // the second row shows.
  const Case cases[] = {
      {nullptr, {true, true, false}},
      {"  ", {true, true, false}},
      {"41000", {false, false, true}},
  };
  for (const Case& c : cases) {
    Banco banco;
    if (c.cuenta) banco.entorno.set("CtaRecargo", c.cuenta);
    auto t = banco.crea();
    ui::FlexGrid g = grilla(CO::kColumnas, {otro("10", {{CO::Cuenta, "43101"}}),
                                            otro("5", {{CO::Cuenta, " 43101 "}}),
                                            otro("7", {{CO::Cuenta, "41000"}})});
    t->EliminaRecargoTjt(&g);
    // Rows are emptied, not removed: the heading and the three lines are still there, so row
    // numbers held elsewhere keep their meaning.
    EXPECT_EQ(g.Rows(), 4);
    for (int r = 1; r <= 3; ++r) {
      bool vacia = true;
      // A row counts as blanked only if every column is empty, so clearing just the account or the
      // amount would not pass.
      for (int col = 0; col < g.Cols(); ++col) vacia = vacia && g.TextMatrix(r, col).isEmpty();
      EXPECT_EQ(vacia, c.blanqueadas[r - 1]) << (c.cuenta ? c.cuenta : "(none)") << " row " << r;
    }
  }
}

}  // namespace
}  // namespace aritmetica_test
}  // namespace totals::test
