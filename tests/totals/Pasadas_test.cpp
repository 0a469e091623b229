// The passes over the three line grids, the VAT-rate slots, and the totals-only voucher total.
#include "TotalesFake.h"

#include "platform/runtime/Regional.h"
#include "platform/runtime/RuntimeError.h"

#include <functional>

using rt::Money;

namespace totals::test {
namespace pasadas_test {
namespace {

// Fixture for the line passes. Each helper builds a grid from cell lists, totals it with null for
// the other two grids and returns the figures by value. The object t survives from one helper call
// to the next, so a second call in a test is a re-total by the same object, not a fresh start;
// call crea() when a new one is needed.
class PasadasTest : public TotalesTest {
 protected:
  // The three exempt flags are positional: the fifth argument of TotalizaLineas is for tasks, the
  // sixth for articles and the seventh for other concepts. A flag in the wrong place would exempt
  // a grid that is not being totalled.
  RunningTotals tareas(const std::vector<Celdas>& lineas, bool exIva = false) {
    ui::FlexGrid g = grilla(CT::kColumnas, lineas);
    return t->TotalizaLineas(&g, nullptr, nullptr, "A", exIva);
  }
  RunningTotals articulos(const std::vector<Celdas>& lineas, const QString& letra = "A", bool exIva = false) {
    ui::FlexGrid g = grilla(CA::kColumnas, lineas);
    return t->TotalizaLineas(nullptr, &g, nullptr, letra, false, exIva);
  }
  RunningTotals otros(const std::vector<Celdas>& lineas, bool exIva = false) {
    ui::FlexGrid g = grilla(CO::kColumnas, lineas);
    return t->TotalizaLineas(nullptr, nullptr, &g, "A", false, false, exIva);
  }
  void crea() { t = b.crea(); }
  void SetUp() override {
    TotalesTest::SetUp();
    // The surcharge rate is set before the object is created. The expected surcharges in these
    // tests rest on it: 100 of taxed net gives 10.5.
    b.entorno.set("PIVARec", "10,5");
    crea();
  }
  std::unique_ptr<clsTotales> t;
};

TEST_F(PasadasTest, TaskLines) {
  // Expected figures of one task line at 100 an hour. Amounts keep four decimals: 0:20 is a third
  // of an hour, so 33.3333, and 21 % of that rounds back to 7.0000. Hours are accepted as 1:30 or
  // as 1.5, both giving 150. The exempt mark is read past its blanks. In the last row a rate of
  // the line's own takes slot 1 and sets the flag although the time is zero and no VAT results.
  struct Case {
    const char* horas;
    Celdas mas;
    bool exIva;
    const char* condicion;
    const char* importe, *iva, *recargo, *gravado, *exento;
    float alicuota;  // rate of slot 1
    bool propia;
  };
  const Case cases[] = {
      {"1:30", {}, false, "1", "150", "31.5", "0", "150", "0", 21, false},
      {"1.5", {}, false, "1", "150", "31.5", "0", "150", "0", 21, false},
      {"0:20", {}, false, "1", "33.3333", "7", "0", "33.3333", "0", 21, false},
      {"1:00", {}, false, "2", "100", "21", "10.5", "100", "0", 21, false},
      {"1:30", {{CT::AuxEsExento, " 1 "}}, false, "1", "150", "0", "0", "0", "150", 0, false},
      {"1:30", {}, true, "1", "150", "0", "0", "0", "150", 0, false},
      {"1:30", {{CT::AuxTasaIVA, "10,5"}}, false, "1", "150", "15.75", "0", "150", "0", 10.5f, true},
      // a line without a positive time bears no VAT and no surcharge
      {"0:00", {}, false, "2", "0", "0", "0", "0", "0", 0, false},
      {"", {}, false, "2", "0", "0", "0", "0", "0", 0, false},
      {"-1:00", {}, false, "2", "0", "0", "0", "0", "0", 0, false},
      {"0:00", {{CT::AuxTasaIVA, "27"}}, false, "2", "0", "0", "0", "0", "0", 27, true},
  };
  for (const Case& c : cases) {
    // The object is shared by the cases, so the condition has to be set before each totalling;
    // otherwise the surcharge of a "2" case would carry over to the next one.
    t->ventanaTotales().setPCondicionIVA(c.condicion);
    const RunningTotals r = tareas({tarea(c.horas, "100", c.mas)}, c.exIva);
    const std::string what = std::string(c.horas) + " cond " + c.condicion;
    EXPECT_EQ(r.taskAmountTotal, M(c.importe)) << what;
    EXPECT_EQ(r.grossTotal, M(c.importe)) << what;
    EXPECT_EQ(r.vatTotal, M(c.iva)) << what;
    EXPECT_EQ(r.taskVat, M(c.iva)) << what;
    EXPECT_EQ(r.surchargeTotal, M(c.recargo)) << what;
    EXPECT_EQ(r.taxedNet, M(c.gravado)) << what;
    EXPECT_EQ(r.taskTaxedNet, M(c.gravado)) << what;
    EXPECT_EQ(r.nonTaxedNet, M(c.exento)) << what;
    EXPECT_EQ(r.taskExemptNet, M(c.exento)) << what;
    // Exact comparison of floats holds here because 21, 10.5 and 27 have exact binary forms.
    EXPECT_EQ(r.rateSlot[0], c.alicuota) << what;
    EXPECT_EQ(r.slotVat[0], M(c.iva)) << what;
    EXPECT_EQ(r.ownRateFlag, c.propia) << what;
  }
}

TEST_F(PasadasTest, TaskGridSkipsLinesWithoutCodeAndRepaintsPerRow) {
  // The middle line has a blank code, so its 50 is left out: 1 x 100 + 2 x 10 = 120. The repaint
  // count is still 3, because a skipped row repaints as well.
  const RunningTotals r = tareas({tarea("1:00", "100"), {{CT::Codigo, "  "}, {CT::Cantidad, "1:00"}, {CT::ImporteSinIVA, "50"}},
                                  tarea("2:00", "10")});
  EXPECT_EQ(r.taskAmountTotal, M("120"));
  EXPECT_EQ(b.entorno.repintados, 3);
}

TEST_F(PasadasTest, RatesFillTheThreeSlotsInOrder) {
  // Slots are taken in the order in which rates first appear, and a repeated rate adds to the slot
  // it already has. The last line has rate 0, which falls back to the default 21 %, so slot 1
  // collects three lines: net 300 and VAT 63.
  const RunningTotals r = articulos({articulo("1", "100", "100", "21"), articulo("1", "100", "100", "10,5"),
                                     articulo("1", "100", "100", "27"), articulo("1", "100", "100", "21"),
                                     articulo("1", "100", "100", "0")});
  EXPECT_EQ(r.rateSlot[0], 21.0f);
  EXPECT_EQ(r.rateSlot[1], 10.5f);
  EXPECT_EQ(r.rateSlot[2], 27.0f);
  EXPECT_EQ(r.slotVat[0], M("63"));  // two lines at 21 % and one at the default rate
  EXPECT_EQ(r.slotNet[0], M("300"));
  EXPECT_EQ(r.slotVat[1], M("10.5"));
  EXPECT_EQ(r.slotVat[2], M("27"));
  EXPECT_EQ(r.vatTotal, M("100.5"));
  EXPECT_TRUE(r.ownRateFlag);
  EXPECT_TRUE(r.unfiledRates.empty());
  EXPECT_TRUE(t->unfiledVatRates().empty());

  // The same object totals again with the rates the other way round: the slots start empty and
  // follow the new order rather than the numeric one, and the unused third stays at 0.
  const RunningTotals s = articulos({articulo("1", "100", "100", "10,5"), articulo("1", "100", "100", "21")});
  EXPECT_EQ(s.rateSlot[0], 10.5f);
  EXPECT_EQ(s.rateSlot[1], 21.0f);
  EXPECT_EQ(s.rateSlot[2], 0.0f);
}

TEST_F(PasadasTest, AFourthRateIsReportedNotFiled) {
  // Three slots are filled by 21, 10,5 and 27, leaving no room for 5 and 2,5. Rate 5 comes on two
  // lines but is reported once. The VAT total is 58.5 in the slots plus 5 + 5 + 2.5 outside them,
  // that is 71, so with unfiled rates the slots do not add up to the voucher.
  const RunningTotals r = articulos({articulo("1", "100", "100", "21"), articulo("1", "100", "100", "10,5"),
                                     articulo("1", "100", "100", "27"), articulo("1", "100", "100", "5"),
                                     articulo("1", "100", "100", "5"), articulo("1", "100", "100", "2,5")});
  ASSERT_EQ(r.unfiledRates.size(), 2u);
  EXPECT_EQ(r.unfiledRates[0], 5.0f);
  EXPECT_EQ(r.unfiledRates[1], 2.5f);
  EXPECT_EQ(t->unfiledVatRates(), r.unfiledRates);
  EXPECT_EQ(r.vatTotal, M("71"));  // still counted in the totals
  EXPECT_EQ(r.taxedNet, M("600"));
  EXPECT_EQ(r.slotVat[0] + r.slotVat[1] + r.slotVat[2], M("58.5"));
  // a new totalling without it clears the report
  articulos({articulo("1", "100", "100", "21")});
  EXPECT_TRUE(t->unfiledVatRates().empty());
}

TEST_F(PasadasTest, VatInsideThePriceCorrection) {
  // When the unit price equals the price without VAT, that price is taken to hold the VAT: 100 /
  // 1.21 = 82.6446 net, and the remaining 17.3554 is VAT. A unit price of 121 over 100 already
  // shows the VAT apart, so the net stays at 100.
  struct Case {
    const char* letra;
    const char* tc;
    bool preciosFinales, preciosFinalesNeto;
    const char* cant, *precio, *unitario, *iva, *dto, *impuestos;
    const char* neto, *ivaLinea;
  };
  // What switches the correction off, row by row: the types NP, FP and ncfp, whatever their case
  // or trailing blanks; a discount; a line at the default rate; PreciosFinalesNeto; and letter A,
  // unless PreciosFinales is on. In the row of three units the whole line is divided, 300 / 1.21 =
  // 247.9339, rather than three rounded units, which would give 247.9338. In the last row 123 - 2
  // = 121, which is 100 plus its 21 %.
  const Case cases[] = {
      {"B", "FC", false, false, "1", "100", "121", "21", "", "", "100", "21"},
      {"B", "FC", false, false, "1", "100", "100", "21", "", "", "82.6446", "17.3554"},
      {"b", "FC", false, false, "1", "100", "100", "21", "", "", "82.6446", "17.3554"},
      {"B", "FC", false, false, "3", "100", "100", "21", "", "", "247.9339", "52.0661"},
      {"B", "NP", false, false, "1", "100", "100", "21", "", "", "100", "21"},
      {"B", "NP  ", false, false, "1", "100", "100", "21", "", "", "100", "21"},
      {"B", "FP", false, false, "1", "100", "100", "21", "", "", "100", "21"},
      {"B", "ncfp", false, false, "1", "100", "100", "21", "", "", "100", "21"},
      {"B", "FC", false, false, "1", "100", "100", "21", "10", "", "90", "18.9"},  // discounted
      {"B", "FC", false, false, "1", "100", "100", "0", "", "", "100", "21"},      // default rate
      {"B", "FC", false, true, "1", "100", "100", "21", "", "", "100", "21"},
      {"A", "FC", false, false, "1", "100", "100", "21", "", "", "100", "21"},
      {"A", "FC", true, false, "1", "100", "100", "21", "", "", "82.6446", "17.3554"},
      // final prices: the internal tax comes off the price shown first
      {"A", "FC", true, false, "1", "100", "123", "21", "", "2", "100", "21"},
  };
  for (const Case& c : cases) {
    // Each case has its own environment because the price settings differ, and they are set before
    // the object is created.
    Banco banco;
    banco.entorno.set("PreciosFinales", c.preciosFinales ? "SI" : "NO");
    banco.entorno.set("PreciosFinalesNeto", c.preciosFinalesNeto ? "SI" : "NO");
    auto tot = banco.crea();
    tot->mTc = c.tc;
    ui::FlexGrid g = grilla(CA::kColumnas, {articulo(c.cant, c.precio, c.unitario, c.iva,
                                                     {{CA::PorcDto, c.dto}, {CA::Impuestos, c.impuestos}})});
    const RunningTotals r = tot->TotalizaLineas(nullptr, &g, nullptr, c.letra);
    const std::string what = std::string(c.letra) + " " + c.tc + " unit " + c.unitario;
    EXPECT_EQ(r.taxedNet, M(c.neto)) << what;
    EXPECT_EQ(r.vatTotal, M(c.ivaLinea)) << what;
    EXPECT_EQ(r.slotNet[0], M(c.neto)) << what;
    EXPECT_EQ(r.slotVat[0], M(c.ivaLinea)) << what;
    // the per-grid split follows the corrected line
    EXPECT_EQ(r.articleTaxedNet, r.taxedNet) << what;
    EXPECT_EQ(r.articleVat, r.vatTotal) << what;
    // The member on the object has to agree with the returned total, since with an article grid
    // alone the whole VAT comes from articles.
    EXPECT_EQ(tot->mImporteIVAInsumos, r.vatTotal) << what;
  }
}

TEST_F(PasadasTest, SurchargeFollowsTheCorrectedNet) {
  t->ventanaTotales().setPCondicionIVA("2");
  t->mTc = "FC";
  // The surcharge is taken on the net left after the VAT has come out of the price, not on the 100
  // in the cell, which would give 10.5 again.
  EXPECT_EQ(articulos({articulo("1", "100", "121", "21")}, "B").surchargeTotal, M("10.5"));
  // 82,6446 x 10,5 / 100
  EXPECT_EQ(articulos({articulo("1", "100", "100", "21")}, "B").surchargeTotal, M("8.6777"));
}

TEST_F(PasadasTest, ArticleAmountsAndTaxes) {
  // The gross figure here is the line amounts after discount, taxed or exempt. VAT, internal tax
  // and fuel tax stay outside it and have their own totals.
  struct Case {
    const char* nombre;
    std::vector<Celdas> lineas;
    bool exIva;
    const char* gravado, *exento, *iva, *interno, *combustible, *bruto;
  };
  // Internal and fuel taxes are per unit: 3 x 2 = 6 and 3 x 1,5 = 4.5, with no VAT on them. The
  // rounding adjustment adds to the net but bears no VAT: 200 + 0.5 - 0.2 = 200.3, while the VAT
  // stays at 42. On an exempt line it goes to the exempt net. An exempt mark of 0 counts as no
  // mark.
  const Case cases[] = {
      {"exempt mark", {articulo("2", "100", "100", "21", {{CA::AuxEsExento, " 1"}})}, false,
       "0", "200", "0", "0", "0", "200"},
      {"zero mark", {articulo("2", "100", "100", "21", {{CA::AuxEsExento, "0"}})}, false,
       "200", "0", "42", "0", "0", "200"},
      {"exempt grid", {articulo("2", "100", "100", "21")}, true, "0", "200", "0", "0", "0", "200"},
      {"discount", {articulo("1", "200", "200", "21", {{CA::PorcDto, "15"}})}, false,
       "170", "0", "35.7", "0", "0", "170"},
      {"taxes", {articulo("3", "10", "10", "21", {{CA::Impuestos, "2"}, {CA::ITC, "1,5"}})}, false,
       "30", "0", "6.3", "6", "4.5", "30"},
      {"extras", {articulo("1", "100", "100", "21", {{CA::AuxRedondeoLinea, "0,5"}}),
                  articulo("1", "100", "100", "21", {{CA::AuxRedondeoLinea, "-0,2"}})}, false,
       "200.3", "0", "42", "0", "0", "200.3"},
      // a negative rounding adjustment counts too
      {"negative extra", {articulo("1", "100", "100", "21", {{CA::AuxRedondeoLinea, "-0,03"}})}, false,
       "99.97", "0", "21", "0", "0", "99.97"},
      {"extra, exempt only", {articulo("1", "100", "100", "21", {{CA::AuxRedondeoLinea, "0,5"}})}, true,
       "0", "100.5", "0", "0", "0", "100.5"},
      {"no code", {{{CA::IdArticulo, " "}, {CA::Cant, "1"}, {CA::AuxPrecioSinIVA, "100"}}}, false,
       "0", "0", "0", "0", "0", "0"},
      {"thousands", {articulo("1", "1.234,5", "1.234,5", "21")}, false,
       "1234.5", "0", "259.245", "0", "0", "1234.5"},
      // 1,19 x 1,125 is 1,33875: the decimal product rounds to the even 1,3388 (the binary one
      // reads 1,33874999... and gave 1,3387), the amount and its internal taxes alike
      {"quantity on a half", {articulo("1,125", "1,19", "1,19", "21", {{CA::AuxEsExento, " 1"}, {CA::Impuestos, "1,19"}})},
       false, "0", "1.3388", "0", "1.3388", "0", "1.3388"},
  };
  for (const Case& c : cases) {
    const RunningTotals r = articulos(c.lineas, "A", c.exIva);
    EXPECT_EQ(r.taxedNet, M(c.gravado)) << c.nombre;
    EXPECT_EQ(r.nonTaxedNet, M(c.exento)) << c.nombre;
    EXPECT_EQ(r.vatTotal, M(c.iva)) << c.nombre;
    EXPECT_EQ(r.internalTaxTotal, M(c.interno)) << c.nombre;
    EXPECT_EQ(r.fuelTaxTotal, M(c.combustible)) << c.nombre;
    EXPECT_EQ(r.grossTotal, M(c.bruto)) << c.nombre;
    EXPECT_EQ(r.articleAmountTotal, M(c.bruto)) << c.nombre;
    // A line that is exempt or has no code must not take a rate slot, even with 21 in its rate
    // cell.
    if (r.vatTotal.isZero()) {
      EXPECT_EQ(r.rateSlot[0], 0.0f) << c.nombre;
    }
  }
}

TEST_F(PasadasTest, QuantityTotals) {
  // With the three units blank, M3 and KG stay at zero and BL adds up the plain quantities: 2 +
  // 3,5 = 5.5. With units named, the quantity columns are added as they stand, not multiplied by
  // the line quantity: M3 is 1 + 0,25, BL 3 + 4 and KG 10 + 20.
  struct Case {
    const char* m3, *bl, *kg;
    const char* totalM3, *totalBL, *totalKG;
  };
  const Case cases[] = {
      {"", "", "", "0", "5.5", "0"},
      {"M3", "BL", "KG", "1.25", "7", "30"},
  };
  for (const Case& c : cases) {
    Banco banco;
    banco.entorno.sesion.UnidadMedidaM3 = c.m3;
    banco.entorno.sesion.UnidadMedidaBL = c.bl;
    banco.entorno.sesion.UnidadMedidaKG = c.kg;
    auto tot = banco.crea();
    tot->mTotalBL = M("99");  // the pass starts them at zero
    ui::FlexGrid g = grilla(CA::kColumnas,
                            {articulo("2", "1", "1", "21", {{CA::CANT_M3, "1"}, {CA::CANT_BL, "3"}, {CA::CANT_KG, "10"}}),
                             articulo("3,5", "1", "1", "21", {{CA::CANT_M3, "0,25"}, {CA::CANT_BL, "4"}, {CA::CANT_KG, "20"}})});
    tot->TotalizaLineas(nullptr, &g, nullptr, "A");
    EXPECT_EQ(tot->mTotalM3, M(c.totalM3)) << c.bl;
    EXPECT_EQ(tot->mTotalBL, M(c.totalBL)) << c.bl;
    EXPECT_EQ(tot->mTotalKG, M(c.totalKG)) << c.bl;
  }
}

TEST_F(PasadasTest, OtherConceptLines) {
  t->ventanaTotales().setPCondicionIVA("6");
  // How each line is sorted: bonus type RB goes to the gross income perception and ri, in either
  // case, to the VAT perception, both outside the amount total. SinIva "-1" sends 20 to the
  // non-taxed net. The line without Detalle adds its 7 to the card surcharge, 10 + 7 = 17, but to
  // no other total. That leaves 10 + 20 + 100 = 130, with 110 of it taxed.
  const RunningTotals r = otros({otro("10", {{CO::Cuenta, "43101"}}),
                                 otro("5", {{CO::IdTipoBono, "RB"}}),
                                 otro("3", {{CO::IdTipoBono, "ri"}}),
                                 otro("20", {{CO::SinIva, "-1"}}),
                                 {{CO::Detalle, ""}, {CO::ImporteSIva, "7"}, {CO::Cuenta, " 43101"}},
                                 otro("100")});
  EXPECT_EQ(r.cardSurchargeAmount, M("17"));
  EXPECT_EQ(r.grossIncomePerception, M("5"));
  EXPECT_EQ(r.vatPerception, M("3"));
  EXPECT_EQ(r.otherAmountTotal, M("130"));
  EXPECT_EQ(r.grossTotal, M("130"));
  EXPECT_EQ(r.taxedNet, M("110"));
  EXPECT_EQ(r.otherTaxedNet, M("110"));
  EXPECT_EQ(r.nonTaxedNet, M("20"));
  EXPECT_EQ(r.otherNonTaxedNet, M("20"));
  EXPECT_EQ(r.vatTotal, M("23.1"));
  EXPECT_EQ(r.otherVat, M("23.1"));
  EXPECT_EQ(t->mImporteIVAOtros, M("23.1"));
  // Condition "6" bears the surcharge too: 110 x 10,5 / 100.
  EXPECT_EQ(r.surchargeTotal, M("11.55"));
  EXPECT_EQ(r.rateSlot[0], 21.0f);
  EXPECT_EQ(r.slotVat[0], M("23.1"));
  EXPECT_EQ(r.slotNet[0], M("110"));
  EXPECT_FALSE(r.ownRateFlag);

  // An exempt grid moves the 10 to the non-taxed net and leaves the slots empty, but a typed
  // perception is still collected.
  const RunningTotals e = otros({otro("10"), otro("5", {{CO::IdTipoBono, "RB"}})}, true);
  EXPECT_EQ(e.nonTaxedNet, M("10"));
  EXPECT_EQ(e.vatTotal, Money());
  EXPECT_EQ(e.grossIncomePerception, M("5"));
  EXPECT_EQ(e.rateSlot[0], 0.0f);
}

TEST_F(PasadasTest, CardSurchargeAccountFromSettings) {
  b.entorno.set("CtaRecargo", " 5000 ");
  // The account in the settings replaces 43101 instead of adding to it, and its blanks are trimmed
  // before comparing, so the 4 counts and the 10 does not.
  const RunningTotals r = otros({otro("10", {{CO::Cuenta, "43101"}}), otro("4", {{CO::Cuenta, "5000"}})});
  EXPECT_EQ(r.cardSurchargeAmount, M("4"));
}

// No row with an account: nothing can be the surcharge and the setting is not read. With
// accounts, it is read once, and a blank setting means "43101".
TEST_F(PasadasTest, CardSurchargeSettingReadOnceARowHasAnAccount) {
  b.entorno.unset("CtaRecargo");
  // Zeroed after SetUp, so that reads made while the object was created do not count.
  b.entorno.lecturas = 0;
  RunningTotals r = otros({otro("10"), otro("5")});
  EXPECT_EQ(b.entorno.lecturas, 0);
  EXPECT_EQ(r.cardSurchargeAmount, Money());
  r = otros({otro("10"), otro("7", {{CO::Cuenta, "43101"}}), otro("3", {{CO::Cuenta, " 43101 "}})});
  // The counter was not reset in between: 1 covers both totallings, and the two rows with an
  // account share a single read. Blanks around the account in the cell are ignored, so 7 + 3 = 10.
  EXPECT_EQ(b.entorno.lecturas, 1);
  EXPECT_EQ(r.cardSurchargeAmount, M("10"));
}

TEST_F(PasadasTest, CompanyCondition5Or7ChargesNoDefaultVat) {
  for (const char* cond : {"5", "7"}) {
    b.entorno.set("CONDIVAEMPRESA", cond);
    // A new object is created after the setting changes, so that it totals under the condition
    // being tested.
    crea();
    // Both lines add to the taxed net, 100 + 50, but the one without a rate bears no VAT and takes
    // no slot. Taxed net and slot net therefore differ under these conditions: 150 against 50.
    const RunningTotals r = articulos({articulo("1", "100", "100", ""), articulo("1", "50", "50", "21")});
    EXPECT_EQ(r.taxedNet, M("150")) << cond;
    EXPECT_EQ(r.vatTotal, M("10.5")) << cond;  // only the line with a rate of its own
    EXPECT_EQ(r.rateSlot[0], 21.0f) << cond;
    EXPECT_EQ(r.slotNet[0], M("50")) << cond;
    const RunningTotals o = otros({otro("10")});
    EXPECT_EQ(o.vatTotal, Money()) << cond;
  }
}

TEST_F(PasadasTest, SplitByGridAddsUpToTheVoucher) {
  t->mTc = "FC";
  t->ventanaTotales().setPCondicionIVA("2");
  // The voucher mixes taxed and exempt lines in the three grids. Only the first article has VAT to
  // take out of its price: its unit price equals its price without VAT, whereas 60,5 is already 50
  // plus 21 %. The exempt parts are 40 of tasks, 20 of articles and 4 of other concepts.
  ui::FlexGrid g1 = grilla(CT::kColumnas, {tarea("1:00", "100"), tarea("0:30", "80", {{CT::AuxEsExento, "1"}})});
  ui::FlexGrid g2 = grilla(CA::kColumnas, {articulo("3", "100", "100", "21"), articulo("1", "50", "60,5", "21"),
                                           articulo("2", "10", "10", "10,5", {{CA::AuxEsExento, "1"}})});
  ui::FlexGrid g3 = grilla(CO::kColumnas, {otro("10"), otro("4", {{CO::SinIva, "-1"}})});
  const RunningTotals r = t->TotalizaLineas(&g1, &g2, &g3, "B");
  EXPECT_EQ(r.taskVat + r.articleVat + r.otherVat, r.vatTotal);
  EXPECT_EQ(r.taskTaxedNet + r.articleTaxedNet + r.otherTaxedNet, r.taxedNet);
  EXPECT_EQ(r.taskExemptNet + r.articleNonTaxedNet + r.otherNonTaxedNet, r.nonTaxedNet);
  // The slots match the voucher totals because the taxed lines share one rate. A rate left without
  // a slot, or a taxed line without VAT, would break this equality.
  EXPECT_EQ(r.slotVat[0] + r.slotVat[1] + r.slotVat[2], r.vatTotal);
  EXPECT_EQ(r.slotNet[0] + r.slotNet[1] + r.slotNet[2], r.taxedNet);
  EXPECT_EQ(r.articleTaxedNet, M("297.9339"));  // 247,9339 + 50
  EXPECT_EQ(r.vatTotal, M("21") + M("52.0661") + M("10.5") + M("2.1"));
  // The surcharge is rounded to four decimals line by line and then added: 247,9339 x 10,5 / 100
  // gives 26.0331.
  EXPECT_EQ(r.surchargeTotal, M("10.5") + M("26.0331") + M("5.25") + M("1.05"));
}

TEST_F(PasadasTest, NegativeLinesAtTheDefaultRateAreFiled) {
  struct Case {
    const char* nombre;
    std::vector<Celdas> tareas, articulos;
    const char* iva;
  };
  // Lines may be negative through the price or through the quantity, and both have to lower slot 1
  // as well as the totals: (100 - 20) x 21 % = 16.8. A task with a negative price still bears VAT
  // because its time is positive, unlike a task with negative hours. The last case shows that a
  // lone negative line still takes the slot.
  const Case cases[] = {
      {"article bonus", {}, {articulo("1", "100", "100", ""), articulo("1", "-20", "-20", "")}, "16.8"},
      {"article return", {}, {articulo("2", "50", "50", ""), articulo("-1", "50", "50", "")}, "10.5"},
      {"task bonus", {tarea("1:00", "100"), tarea("1:00", "-30")}, {}, "14.7"},
      {"only a negative line", {}, {articulo("1", "-10", "-10", "")}, "-2.1"},
  };
  for (const Case& c : cases) {
    ui::FlexGrid g1 = grilla(CT::kColumnas, c.tareas);
    ui::FlexGrid g2 = grilla(CA::kColumnas, c.articulos);
    const RunningTotals r = t->TotalizaLineas(&g1, &g2, nullptr, "A");
    EXPECT_EQ(r.vatTotal, M(c.iva)) << c.nombre;
    EXPECT_EQ(r.rateSlot[0], 21.0f) << c.nombre;
    EXPECT_EQ(r.slotVat[0], r.vatTotal) << c.nombre;
    EXPECT_EQ(r.slotNet[0], r.taxedNet) << c.nombre;
  }
}

TEST_F(PasadasTest, FailedStepsFollowTheErrorProtocol) {
  // The price "abc" on the first line cannot be read as a number, which raises the type mismatch.
  // The second line is sound and shows whether the pass went on.
  auto grillaMala = [] {
    return grilla(CA::kColumnas, {articulo("1", "abc", "100", "21"), articulo("1", "50", "50", "21")});
  };
  {  // Ignore: the failing step is skipped and the rest goes on
    // The handler's return value decides what happens to the failing step, and each failure is
    // also recorded in errores with its number and the routine's name. The first line adds
    // nothing, so the net is the 50 of the second.
    b.entorno.alFallar = [](const rt::RuntimeError&, const QString&) { return kIgnorar; };
    ui::FlexGrid g = grillaMala();
    const RunningTotals r = t->TotalizaLineas(nullptr, &g, nullptr, "A");
    EXPECT_FALSE(r.abandoned);
    EXPECT_EQ(r.taxedNet, M("50"));
    ASSERT_EQ(b.entorno.errores.size(), 1u);
    EXPECT_EQ(b.entorno.errores[0].numero, rt::kErrTypeMismatch);
    EXPECT_EQ(b.entorno.errores[0].rutina, QStringLiteral("Totalizar"));
  }
  // The environment is shared by the three blocks, so the recorded errors are cleared before each
  // count.
  b.entorno.errores.clear();
  {  // any other answer leaves with what was reached
    b.entorno.alFallar = [](const rt::RuntimeError&, const QString&) { return 3; };
    ui::FlexGrid g = grillaMala();
    const RunningTotals r = t->TotalizaLineas(nullptr, &g, nullptr, "A");
    EXPECT_TRUE(r.abandoned);
    // The net is zero because the failing line is the first one: the pass leaves before it reaches
    // the 50.
    EXPECT_EQ(r.taxedNet, Money());
  }
  b.entorno.errores.clear();
  {  // Retry runs the step again, without counting anything twice
    ui::FlexGrid g = grillaMala();
    // The handler mends the cell before asking for the retry; with the same text the step would
    // fail again. It holds g by reference, so it may run only while this block's grid exists.
    b.entorno.alFallar = [&g](const rt::RuntimeError&, const QString&) {
      g.setTextMatrix(1, CA::AuxPrecioSinIVA, "100");
      return kReintentar;
    };
    const RunningTotals r = t->TotalizaLineas(nullptr, &g, nullptr, "A");
    EXPECT_EQ(b.entorno.errores.size(), 1u);
    EXPECT_EQ(r.taxedNet, M("150"));
    EXPECT_EQ(r.vatTotal, M("31.5"));
    EXPECT_EQ(r.grossTotal, M("150"));
  }
}

// A small voucher with a line or more in each grid: 100 of tasks, 100 of articles, 10 of other
// concepts and a typed perception of 5. The fixture is built anew for each test, so a test may
// alter the grids without affecting the others.
class ObtieneImporteTest : public PasadasTest {
 protected:
  ui::FlexGrid g1 = grilla(CT::kColumnas, {tarea("1:00", "100")});
  ui::FlexGrid g2 = grilla(CA::kColumnas, {articulo("1", "100", "100", "21")});
  ui::FlexGrid g3 = grilla(CO::kColumnas, {otro("10"), otro("5", {{CO::IdTipoBono, "RB"}})});
};

TEST_F(ObtieneImporteTest, TotalsOnly) {
  t->apTC = "FC";
  t->apCpte = "0001-00000012";
  t->mTienePagos = true;
  t->mImprimirRecibo = true;
  // Taxed net 210, plus 44.1 of VAT, plus the perception of 5. The perception is in the total but
  // not in mOtrosSinIVA, which stays at 10.
  EXPECT_EQ(t->ObtieneImporte(&g1, &g2, &g3, "1", "A"), M("259.1"));
  EXPECT_EQ(t->mTotalDebitos, M("259.1"));
  EXPECT_EQ(t->mNetoGravado, M("210"));
  EXPECT_EQ(t->mNetoNoGravado, Money());
  EXPECT_EQ(t->mServiciosSinIVA, M("100"));
  EXPECT_EQ(t->mRepuestosSinIVA, M("100"));
  EXPECT_EQ(t->mOtrosSinIVA, M("10"));
  EXPECT_EQ(t->mAlicIVA, QStringLiteral("21,00"));
  EXPECT_EQ(t->mImporteIVAInsumos, M("21"));
  EXPECT_EQ(t->mImporteIVAOtros, M("2.1"));
  EXPECT_TRUE(t->mTienePagos);
  // Of the two flags set above, the call clears the one for the receipt and leaves the one for
  // payments alone.
  EXPECT_FALSE(t->mImprimirRecibo);
  // Stops the test here if there is no window, as the next checks go through the pointer. They
  // verify that the condition argument and the object's own type and voucher number reached it.
  ASSERT_NE(b.ventana, nullptr);
  EXPECT_EQ(b.ventana->condicionIVA, QStringLiteral("1"));
  EXPECT_EQ(b.ventana->apTC, QStringLiteral("FC"));
  EXPECT_EQ(b.ventana->apCpte, QStringLiteral("0001-00000012"));
  EXPECT_NE(t->FrmMvVTotales(), nullptr);  // left in place
  // The net variant returns the taxed net on the same lines, without the VAT or the perception.
  EXPECT_EQ(t->ObtieneImporteNeto(&g1, &g2, &g3, "1", "A"), M("210"));
}

TEST_F(ObtieneImporteTest, RoundedToTheProgramDecimals) {
  ui::FlexGrid tareas = grilla(CT::kColumnas, {tarea("0:20", "100")});
  // 33.3333 + 7 = 40.3333, returned with two decimals. The net of the tasks is rounded as well,
  // but mNetoGravado keeps its four decimals, so the two differ for the same line.
  EXPECT_EQ(t->ObtieneImporte(&tareas, nullptr, nullptr, "1", "A"), M("40.33"));
  EXPECT_EQ(t->mServiciosSinIVA, M("33.33"));
  EXPECT_EQ(t->mNetoGravado, M("33.3333"));
}

TEST_F(ObtieneImporteTest, SurchargeOfTheCustomerCondition) {
  // 100 + 21 + 10.5 of surcharge. The second call on the same object must drop the surcharge, as
  // the condition comes with each call.
  EXPECT_EQ(t->ObtieneImporte(&g1, nullptr, nullptr, "2", "A"), M("131.5"));
  EXPECT_EQ(t->ObtieneImporte(&g1, nullptr, nullptr, "1", "A"), M("121"));
}

TEST_F(ObtieneImporteTest, PerceptionStep) {
  b.entorno.agenteIVA = true;
  // Only the VAT side is set up: the agent flag and a 10 % row for IV1. IB1 is passed as well but
  // is not looked up, as the list of codes read confirms.
  b.entorno.percepciones["IV1"] = FilaPercepcion{10, Money(), QString()};
  // 10 % of the taxed net 210, over the typed "RB" line
  EXPECT_EQ(t->ObtieneImporte(&g1, &g2, &g3, "1", "A", "IB1", "IV1"), M("280.1"));
  EXPECT_EQ(b.entorno.codigosLeidos, std::vector<QString>{"IV1"});
  // a purchase keeps its typed perception lines only
  t->mEsProveedores = true;
  EXPECT_EQ(t->ObtieneImporte(&g1, &g2, &g3, "1", "A", "IB1", "IV1"), M("259.1"));
  // Still one code read since the first call: for a purchase the perception row is not even looked
  // up.
  EXPECT_EQ(b.entorno.codigosLeidos.size(), 1u);
}

TEST_F(ObtieneImporteTest, LeavingKeepsThePreviousTotal) {
  // A recognisable earlier total. The quantity "x" cannot be read and answer 3 leaves the pass, so
  // the call returns this 12 and not a partial sum.
  t->mTotal = M("12");
  g2.setTextMatrix(1, CA::Cant, "x");
  b.entorno.alFallar = [](const rt::RuntimeError&, const QString&) { return 3; };
  EXPECT_EQ(t->ObtieneImporte(&g1, &g2, &g3, "1", "A"), M("12"));
}


// The article pass keeps what it read of each line between totallings: whatever changes in the
// grid, a re-total with the same object gives what a new object gives on the same lines.
TEST_F(PasadasTest, ARetotalFollowsEveryChangeOfTheLines) {
  // Row 0 holds the headings and the lines start at 1. The three lines differ in taxes, discount,
  // rate and rounding adjustment, so that each change below touches figures the others do not.
  auto lineas = [] {
    return grilla(CA::kColumnas, {articulo("2", "100", "121", "21", {{CA::Impuestos, "5"}, {CA::ITC, "1,5"}}),
                                  articulo("1", "50", "60,5", "21", {{CA::PorcDto, "10"}}),
                                  articulo("3", "10", "10", "10,5", {{CA::AuxRedondeoLinea, "0,01"}})});
  };
  const struct {
    const char* caso;
    std::function<void(ui::FlexGrid&)> cambio;
  } casos[] = {
      {"nothing", [](ui::FlexGrid&) {}},
      {"a price", [](ui::FlexGrid& g) { g.setTextMatrix(2, CA::AuxPrecioSinIVA, "70"); }},
      {"a quantity", [](ui::FlexGrid& g) { g.setTextMatrix(1, CA::Cant, "4"); }},
      {"a rate", [](ui::FlexGrid& g) { g.setTextMatrix(3, CA::IVA, "27"); }},
      {"a code emptied", [](ui::FlexGrid& g) { g.setTextMatrix(1, CA::IdArticulo, " "); }},
      {"exempt", [](ui::FlexGrid& g) { g.setTextMatrix(2, CA::AuxEsExento, "1"); }},
      {"a line added at the end", [](ui::FlexGrid& g) {
         g.AddItem(QString());
         for (const auto& [c, t] : articulo("5", "3", "3", "21")) g.setTextMatrix(g.Rows() - 1, c, t);
       }},
      {"the first line removed", [](ui::FlexGrid& g) { g.RemoveItem(1); }},
      {"a line inserted first", [](ui::FlexGrid& g) {
         g.AddItem(QStringLiteral("NUEVO"), 1);
         g.setTextMatrix(1, CA::Cant, "7");
         g.setTextMatrix(1, CA::AuxPrecioSinIVA, "9");
       }},
      {"lines dropped", [](ui::FlexGrid& g) { g.setRows(2); }},
      {"everything cleared", [](ui::FlexGrid& g) { g.Clear(); }},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    // The grid is new for each case but t is not, so the first totalling also runs over whatever t
    // kept from the previous case. The second one, after the change, is the one compared.
    ui::FlexGrid g = lineas();
    t->TotalizaLineas(nullptr, &g, nullptr, "A");
    caso.cambio(g);
    const RunningTotals despues = t->TotalizaLineas(nullptr, &g, nullptr, "A");
    ui::FlexGrid copia = g;
    // The reference object has totalled nothing before, so its figures come from a full reading of
    // the lines.
    const RunningTotals nuevo = b.crea()->TotalizaLineas(nullptr, &copia, nullptr, "A");
    EXPECT_EQ(despues.grossTotal, nuevo.grossTotal);
    EXPECT_EQ(despues.taxedNet, nuevo.taxedNet);
    EXPECT_EQ(despues.nonTaxedNet, nuevo.nonTaxedNet);
    EXPECT_EQ(despues.vatTotal, nuevo.vatTotal);
    EXPECT_EQ(despues.internalTaxTotal, nuevo.internalTaxTotal);
    EXPECT_EQ(despues.fuelTaxTotal, nuevo.fuelTaxTotal);
    EXPECT_EQ(despues.articleExtraTotal, nuevo.articleExtraTotal);
    EXPECT_EQ(despues.rateSlot[1], nuevo.rateSlot[1]);
  }
}

// What the pass worked out of a line depends on settings that may change between totallings
// of the same object; after each change the totals are those of a new object in that state.
TEST_F(PasadasTest, ARetotalFollowsEveryChangeOfTheSettings) {
  // The grid stays as it is for the whole test, so a difference can come only from the settings.
  // The lines cover a rate of their own with taxes, the default rate, an exempt line and a
  // discounted one; a new default rate, for instance, concerns the second line.
  ui::FlexGrid g = grilla(CA::kColumnas, {articulo("2", "100", "121", "21", {{CA::Impuestos, "5"}, {CA::ITC, "1,5"}}),
                                          articulo("1", "50", "61", "0"),
                                          articulo("3", "10", "10", "10,5", {{CA::AuxEsExento, "1"}}),
                                          articulo("1", "80", "95", "21", {{CA::PorcDto, "10"}})});
  struct Estado {
    QString condicion = "1", letra = "A", tc;
    bool exIva = false;
    double alicIva = 21, alicIvaRec = 10.5;
  };
  const struct {
    const char* caso;
    std::function<void(Estado&)> cambio;
  } casos[] = {
      {"as it was", [](Estado&) {}},
      {"a customer who bears the surcharge", [](Estado& e) { e.condicion = "2"; }},
      {"another surcharge rate", [](Estado& e) { e.alicIvaRec = 5; }},
      {"letter B: the price holds the VAT", [](Estado& e) { e.letra = "B"; }},
      {"a type without the correction", [](Estado& e) { e.tc = "FP"; }},
      {"back to letter A", [](Estado& e) {
         e.letra = "A";
         e.tc.clear();
       }},
      {"another default rate", [](Estado& e) { e.alicIva = 10.5; }},
      {"articles exempt", [](Estado& e) { e.exIva = true; }},
      {"articles taxed again", [](Estado& e) { e.exIva = false; }},
      {"a customer without the surcharge", [](Estado& e) { e.condicion = "1"; }},
  };
  // The state lives outside the loop and the changes pile up, so the order of the cases matters.
  // Going back to letter A, for example, still happens with condition "2" and the 5 % surcharge.
  Estado e;
  // Puts the state on an object before it totals; the same function serves both objects so that
  // they cannot differ. The letter and the exempt flag are not set here because they go in as
  // arguments.
  auto aplica = [&](clsTotales& o) {
    o.ventanaTotales().setPCondicionIVA(e.condicion);
    o.gAlicIVA = e.alicIva;
    o.gAlicIvaRec = e.alicIvaRec;
    o.mTc = e.tc;
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    caso.cambio(e);
    aplica(*t);
    const RunningTotals despues = t->TotalizaLineas(nullptr, &g, nullptr, e.letra, false, e.exIva);
    std::unique_ptr<clsTotales> otro = b.crea();
    aplica(*otro);
    ui::FlexGrid copia = g;
    const RunningTotals nuevo = otro->TotalizaLineas(nullptr, &copia, nullptr, e.letra, false, e.exIva);
    EXPECT_EQ(despues.grossTotal, nuevo.grossTotal);
    EXPECT_EQ(despues.taxedNet, nuevo.taxedNet);
    EXPECT_EQ(despues.nonTaxedNet, nuevo.nonTaxedNet);
    EXPECT_EQ(despues.vatTotal, nuevo.vatTotal);
    EXPECT_EQ(despues.articleVat, nuevo.articleVat);
    EXPECT_EQ(despues.surchargeTotal, nuevo.surchargeTotal);
    EXPECT_EQ(despues.internalTaxTotal, nuevo.internalTaxTotal);
    EXPECT_EQ(despues.fuelTaxTotal, nuevo.fuelTaxTotal);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(despues.rateSlot[i], nuevo.rateSlot[i]);
      EXPECT_EQ(despues.slotVat[i], nuevo.slotVat[i]);
      EXPECT_EQ(despues.slotNet[i], nuevo.slotNet[i]);
    }
    EXPECT_EQ(t->mImporteIVAInsumos, otro->mImporteIVAInsumos);
  }
}

// A re-total goes on from the last line the previous pass saw unchanged: along a run of edits
// to one voucher (lines added at the end as a scan adds them, changed, removed, a task line
// before the articles, another customer), every re-total equals a new object's full pass.
TEST_F(PasadasTest, ARunOfEditsRetotalsAsAFullPass) {
  // Both grids live through the whole run, so each case starts from the rows the earlier ones
  // left, and moving a case changes what the later ones edit. The task's rate of 27 takes slot 1
  // before the articles are read.
  ui::FlexGrid tareasGrid = grilla(CT::kColumnas, {tarea("1:00", "100", {{CT::AuxTasaIVA, "27"}})});
  ui::FlexGrid g = grilla(CA::kColumnas, {articulo("2", "100", "121", "21"), articulo("1", "50", "55,25", "10,5")});
  const auto agrega = [](ui::FlexGrid& h, const Celdas& c) {
    h.AddItem(QString());
    for (const auto& [col, texto] : c) h.setTextMatrix(h.Rows() - 1, col, texto);
  };
  QString condicion = "1";
  const struct {
    const char* caso;
    // The arguments are the article grid, the task grid and the customer condition. In the task
    // case the parameter named t is that grid, not the fixture's object.
    std::function<void(ui::FlexGrid&, ui::FlexGrid&, QString&)> cambio;
  } casos[] = {
      {"as it was", [](ui::FlexGrid&, ui::FlexGrid&, QString&) {}},
      {"a line scanned", [&](ui::FlexGrid& a, ui::FlexGrid&, QString&) { agrega(a, articulo("1", "10", "12,1", "21")); }},
      {"its quantity", [](ui::FlexGrid& a, ui::FlexGrid&, QString&) { a.setTextMatrix(a.Rows() - 1, CA::Cant, "3"); }},
      {"an empty row after it", [](ui::FlexGrid& a, ui::FlexGrid&, QString&) { a.AddItem(QString()); }},
      {"a code into the empty row", [](ui::FlexGrid& a, ui::FlexGrid&, QString&) {
         for (const auto& [col, texto] : articulo("2", "7", "7", "27")) a.setTextMatrix(a.Rows() - 1, col, texto);
       }},
      {"a fourth rate", [&](ui::FlexGrid& a, ui::FlexGrid&, QString&) { agrega(a, articulo("1", "40", "42", "5")); }},
      {"the first line's price", [](ui::FlexGrid& a, ui::FlexGrid&, QString&) { a.setTextMatrix(1, CA::AuxPrecioSinIVA, "90"); }},
      {"a middle line exempt", [](ui::FlexGrid& a, ui::FlexGrid&, QString&) { a.setTextMatrix(2, CA::AuxEsExento, "1"); }},
      {"a line with a discount and taxes",
       [&](ui::FlexGrid& a, ui::FlexGrid&, QString&) {
         agrega(a, articulo("4", "25", "30", "21", {{CA::PorcDto, "10"}, {CA::Impuestos, "2"}, {CA::ITC, "0,5"}}));
       }},
      {"a customer who bears the surcharge", [](ui::FlexGrid&, ui::FlexGrid&, QString& c) { c = "2"; }},
      {"another line for that customer", [&](ui::FlexGrid& a, ui::FlexGrid&, QString&) { agrega(a, articulo("1", "8", "9", "21")); }},
      {"back to a customer without it", [](ui::FlexGrid&, ui::FlexGrid&, QString& c) { c = "1"; }},
      {"a task changed before the articles", [](ui::FlexGrid&, ui::FlexGrid& t, QString&) { t.setTextMatrix(1, CT::Cantidad, "2:30"); }},
      {"a line that does not read", [&](ui::FlexGrid& a, ui::FlexGrid&, QString&) { agrega(a, articulo("1", "abc", "5", "21")); }},
      {"a line after it", [&](ui::FlexGrid& a, ui::FlexGrid&, QString&) { agrega(a, articulo("2", "3", "3,63", "21")); }},
      {"that line mended", [](ui::FlexGrid& a, ui::FlexGrid&, QString&) { a.setTextMatrix(a.Rows() - 2, CA::AuxPrecioSinIVA, "5"); }},
      {"the first line removed", [](ui::FlexGrid& a, ui::FlexGrid&, QString&) { a.RemoveItem(1); }},
      {"the last line removed", [](ui::FlexGrid& a, ui::FlexGrid&, QString&) { a.RemoveItem(a.Rows() - 1); }},
      {"a code emptied", [](ui::FlexGrid& a, ui::FlexGrid&, QString&) { a.setTextMatrix(3, CA::IdArticulo, " "); }},
      {"lines dropped", [](ui::FlexGrid& a, ui::FlexGrid&, QString&) { a.setRows(3); }},
      {"a line scanned again", [&](ui::FlexGrid& a, ui::FlexGrid&, QString&) { agrega(a, articulo("1", "10", "12,1", "21")); }},
  };
  // Ignoring the failure lets the run go on past the line with "abc" in both objects, which share
  // this environment.
  b.entorno.alFallar = [](const rt::RuntimeError&, const QString&) { return kIgnorar; };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    caso.cambio(g, tareasGrid, condicion);
    t->ventanaTotales().setPCondicionIVA(condicion);
    const RunningTotals despues = t->TotalizaLineas(&tareasGrid, &g, nullptr, "A");
    std::unique_ptr<clsTotales> otro = b.crea();
    otro->ventanaTotales().setPCondicionIVA(condicion);
    ui::FlexGrid tareasCopia = tareasGrid, copia = g;
    const RunningTotals nuevo = otro->TotalizaLineas(&tareasCopia, &copia, nullptr, "A");
    EXPECT_EQ(despues.taxedNet, nuevo.taxedNet);
    EXPECT_EQ(despues.vatTotal, nuevo.vatTotal);
    EXPECT_EQ(despues.surchargeTotal, nuevo.surchargeTotal);
    // Unlike the checks above, which show the figure that differs, this one compares the whole
    // result.
    EXPECT_TRUE(despues == nuevo);  // every figure, the slots and the unfiled rates
    EXPECT_EQ(t->mTotalBL, otro->mTotalBL);
    EXPECT_EQ(t->mImporteIVAInsumos, otro->mImporteIVAInsumos);
  }
}

TEST_F(PasadasTest, ARetotalReadsTheLinesAgainInAnotherRegionalFormat) {
  // With the decimal comma the dot separates thousands, so the quantity is 15 and the net 15 x
  // 100.
  ui::FlexGrid g = grilla(CA::kColumnas, {articulo("1.5", "100", "121", "21")});
  EXPECT_EQ(t->TotalizaLineas(nullptr, &g, nullptr, "A").taxedNet, M("1500"));  // "1.5" reads 15
  // From here on the dot is the decimal sign and the same cell reads 1.5. The text has not
  // changed, so comparing cells alone would wrongly keep the value read before.
  rt::RegionalGuard punto(rt::Regional::decimalPoint());
  EXPECT_EQ(t->TotalizaLineas(nullptr, &g, nullptr, "A").taxedNet, M("150"));
}

TEST_F(PasadasTest, ALineThatDoesNotReadReportsAtEveryTotalling) {
  b.entorno.alFallar = [](const rt::RuntimeError&, const QString&) { return kIgnorar; };
  ui::FlexGrid g = grilla(CA::kColumnas, {articulo("1", "abc", "100", "21"), articulo("1", "50", "50", "21")});
  for (int vez = 1; vez <= 2; ++vez) {
    SCOPED_TRACE(vez);
    EXPECT_EQ(t->TotalizaLineas(nullptr, &g, nullptr, "A").taxedNet, M("50"));
    // One more error at each totalling: a line that failed must not be kept as already read, or
    // the second pass would pass over it silently.
    EXPECT_EQ(b.entorno.errores.size(), static_cast<size_t>(vez));
  }
  g.setTextMatrix(1, CA::AuxPrecioSinIVA, "100");
  EXPECT_EQ(t->TotalizaLineas(nullptr, &g, nullptr, "A").taxedNet, M("150"));
  // Once mended, the line counts and the number of errors stays at the two of the loop.
  EXPECT_EQ(b.entorno.errores.size(), 2u);
}

// The card surcharge charged with its VAT inside, its net in cents: the VAT is what the net
// leaves of the amount charged, so both add up to it. A line off the surcharge account, or a
// charged amount that is not net plus VAT, keeps the rate's VAT.
TEST_F(PasadasTest, CardSurchargeVatIsWhatTheNetLeavesOfTheAmountCharged) {
  // In the first case 100 - 82,64 = 17.36, while the rate gives 82,64 x 21 % = 17.3544. The other
  // rows keep the rate's figure: another account, an empty charged amount, and 500, where the
  // difference of 417.36 is far from the VAT.
  const struct {
    const char *cuenta, *cobrado, *neto, *iva;
  } casos[] = {{"43101", "100", "82,64", "17.36"},
               {"5000", "100", "82,64", "17.3544"},
               {"43101", "", "82,64", "17.3544"},
               {"43101", "500", "82,64", "17.3544"}};
  for (const auto& c : casos) {
    const RunningTotals r = otros({otro(QLatin1String(c.neto), {{CO::Cuenta, QLatin1String(c.cuenta)},
                                                                {CO::Importe, QLatin1String(c.cobrado)}})});
    EXPECT_EQ(r.vatTotal, M(c.iva)) << c.cuenta << " " << c.cobrado;
    // The slot must take the adjusted VAT too, or it would no longer add up to the voucher total.
    EXPECT_EQ(r.slotVat[0], M(c.iva)) << c.cuenta << " " << c.cobrado;
  }
}

}  // namespace
}  // namespace pasadas_test
}  // namespace totals::test
