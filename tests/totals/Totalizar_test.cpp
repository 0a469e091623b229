// The voucher totalling: the perceptions, the calling modes, the hand-over to and read-back
// from the totals window, and the window's lifecycle.
#include "TotalesFake.h"

#include "platform/runtime/RuntimeError.h"

using rt::Money;

namespace totals::test {
namespace totalizar_test {
namespace {

// Both perception agent flags start on here, so a test without perceptions must leave out the rows
// or the codes, or switch the flags off itself. The environment in b lives as long as one test, so
// settings and perception rows carry over between the cases of a loop unless the loop resets them.
class TotalizarTest : public TotalesTest {
 protected:
  void SetUp() override {
    TotalesTest::SetUp();
    b.entorno.agenteIVA = true;
    b.entorno.agenteIB = true;
  }
  // Puts a new totals object in t. The new one is built before the assignment destroys the old,
  // and no member of an earlier case reaches the next.
  void crea() { t = b.crea(); }

  // Totalled with the window unseen; letter B reads everything back with four decimals.
  void sinVer(ui::FlexGrid* g2, ui::FlexGrid* g3, const QString& letra, const QString& ib,
              const QString& iva, const QString& sucursal = QString()) {
    // Neither shown nor totals-only: the window is filled and read back without the operator,
    // which is why the tests can check the members of t right after this call.
    t->Totalizar(nullptr, g2, g3, "1", letra, false, false, false, false, "NOENVIADO", QString(), false, ib,
                 iva, nullptr, QString(), sucursal);
  }
  std::unique_ptr<clsTotales> t;
};

// A grid with the article column layout, one row for each Celdas given. An empty vector gives a
// grid without article lines.
ui::FlexGrid articulos(const std::vector<Celdas>& lineas) { return grilla(CA::kColumnas, lineas); }
ui::FlexGrid otros(const std::vector<Celdas>& lineas) { return grilla(CO::kColumnas, lineas); }

// Each case runs one line with a net of 1000 and 1210 with VAT, so a rate of 3 gives 30. The
// amounts and rates left in the members are checked first, then the total of a second run.
TEST_F(TotalizarTest, Perceptions) {
  struct Case {
    const char* what;
    // The row holds the rate, the minimum net and an exclusion mark, in that order.
    FilaPercepcion iva;  // code "IV"
    FilaPercepcion ib;   // code "IB"
    bool conIva, conIb;  // the codes have rows
    // Rate text that takes the place of the row's rate when not empty. Point and comma both work
    // as decimal separator, and text that is no number counts as 0 instead of falling back to the
    // row's 3.
    const char* provincial;
    // Empty means that the third grid gets no line. A typed amount counts when the code has no
    // row, but a row whose minimum is not reached wipes it: the typed 5 then ends as 0.
    const char* ri;  // typed VAT perception line
    // Amount and rate are expected apart because they part ways: an excluded row gives amount 0
    // and keeps rate 3, while a minimum not reached clears both.
    const char* percIva, *percIb, *porcIva, *porcIb;
  };
  // The net has to exceed the minimum: in the "ib minimum" case a net of 1000 against a minimum of
  // 1000 gives no perception.
  const Case cases[] = {
      {"rate 3", {3, Money(), ""}, {}, true, false, "", "", "30", "0", "3", "0"},
      {"minimum above the net wipes the RI line", {3, M("2000"), ""}, {}, true, false, "", "5", "0", "0", "0", "0"},
      {"excluded rate", {3, Money(), "1"}, {}, true, false, "", "", "0", "0", "3", "0"},
      {"no row: the RI line counts", {}, {}, false, false, "", "5", "5", "0", "0", "0"},
      {"row rate", {}, {3, Money(), ""}, false, true, "", "", "0", "30", "0", "3"},
      {"provincial 2.5", {}, {3, Money(), ""}, false, true, "2.5", "", "0", "25", "0", "2.5"},
      {"provincial 2,5", {}, {3, Money(), ""}, false, true, "2,5", "", "0", "25", "0", "2.5"},
      {"provincial no number", {}, {3, Money(), ""}, false, true, "x", "", "0", "0", "0", "0"},
      {"ib minimum", {}, {3, M("1000"), ""}, false, true, "", "", "0", "0", "0", "0"},
      {"both", {3, Money(), ""}, {2, Money(), ""}, true, true, "", "", "30", "20", "3", "2"},
  };
  for (const Case& c : cases) {
    // The environment is shared by the cases, so the rows of the case before are dropped first.
    // The provincial rate needs no such step, as it is assigned in each pass, blank or not.
    b.entorno.percepciones.clear();
    if (c.conIva) b.entorno.percepciones["IV"] = c.iva;
    if (c.conIb) b.entorno.percepciones["IB"] = c.ib;
    b.entorno.alicuotaIIBB = c.provincial;
    crea();
    ui::FlexGrid g2 = articulos({articulo("1", "1000", "1210", "21")});
    ui::FlexGrid g3 = otros(*c.ri ? std::vector<Celdas>{otro(c.ri, {{CO::IdTipoBono, "RI"}})} : std::vector<Celdas>{});
    // The gross income code is padded on purpose: the row is stored under "IB", so the cases with
    // that row pass only if the code is trimmed before the lookup.
    sinVer(&g2, &g3, "B", " IB ", "IV");
    EXPECT_EQ(t->mPercepcionIVA, M(c.percIva)) << c.what;
    EXPECT_EQ(t->mPercepcionIBrutos, M(c.percIb)) << c.what;
    EXPECT_EQ(t->mPorcentajeRetIVA, M(c.porcIva)) << c.what;
    EXPECT_EQ(t->mPorcentajeRetIB, M(c.porcIb)) << c.what;
    // Net and VAT make 1210, and the perceptions go on top: 1210 + 30 + 20 = 1260 in the "both"
    // case.
    const Money esperado = M("1210") + M(c.percIva) + M(c.percIb);
    // Second run on the same object. Perceptions left over from the first run and added again
    // would show here as a higher total.
    EXPECT_EQ(t->ObtieneImporte(nullptr, &g2, &g3, "1", "B", "IB", "IV"), esperado) << c.what;
  }
}

// Rows with a rate of 3 exist throughout, so a total of 1210 = 1000 + 210 shows that the condition
// under test kept them out.
TEST_F(TotalizarTest, PerceptionsNeedTheAgentAndASale) {
  b.entorno.percepciones["IV"] = FilaPercepcion{3, Money(), ""};
  b.entorno.percepciones["IB"] = FilaPercepcion{3, Money(), ""};
  ui::FlexGrid g2 = articulos({articulo("1", "1000", "1000", "21")});
  b.entorno.agenteIVA = b.entorno.agenteIB = false;
  crea();
  EXPECT_EQ(t->ObtieneImporte(nullptr, &g2, nullptr, "1", "A", "IB", "IV"), M("1210"));
  b.entorno.agenteIVA = b.entorno.agenteIB = true;
  // With the agent flags back on, the supplier flag is the one thing left that holds the
  // perceptions back.
  t->mEsProveedores = true;
  EXPECT_EQ(t->ObtieneImporte(nullptr, &g2, nullptr, "1", "A", "IB", "IV"), M("1210"));
  // Checks the reads and not just the amount: the rows must not even be looked up when no
  // perception can apply.
  EXPECT_TRUE(b.entorno.codigosLeidos.empty());
  // blank codes read nothing either
  t->mEsProveedores = false;
  EXPECT_EQ(t->ObtieneImporte(nullptr, &g2, nullptr, "1", "A", "  ", ""), M("1210"));
  EXPECT_TRUE(b.entorno.codigosLeidos.empty());
}

// With final prices the perception is already inside the price and has to be taken out of it. At
// 21% VAT and a 3% perception, 124 / 1.24 gives a net of 100, VAT of 21 and a perception of 3.
TEST_F(TotalizarTest, FinalPricesTakeThePerceptionsOut) {
  b.entorno.set("PreciosFinales", "SI");
  // a line of 124 with its VAT inside: 102,4793 + 21,5207
  const Celdas linea = articulo("1", "102,4793", "124", "21");
  struct Case {
    const char* what;
    std::vector<Celdas> lineas;
    bool iva, ib;
    const char* neto, *vat, *percIva, *percIb;
  };
  // In the two-rate case the perception goes on top instead: the nets 100 + 100 give 200, and 3%
  // of that is 6, with the prices 121 and 110,5 left as they are.
  const Case cases[] = {
      {"VAT perception", {linea}, true, false, "100", "21", "3", "0"},
      {"gross income", {linea}, false, true, "100", "21", "0", "3"},
      // two rates never take a final-price branch
      {"two rates", {articulo("1", "100", "121", "21"), articulo("1", "100", "110,5", "10,5")}, true, false,
       "200", "21", "6", "0"},  // slot 1's VAT
  };
  for (const Case& c : cases) {
    // Rows from the case before would otherwise turn a single perception into two and change the
    // divisor.
    b.entorno.percepciones.clear();
    if (c.iva) b.entorno.percepciones["IV"] = FilaPercepcion{3, Money(), ""};
    if (c.ib) b.entorno.percepciones["IB"] = FilaPercepcion{3, Money(), ""};
    crea();
    ui::FlexGrid g2 = articulos(c.lineas);
    sinVer(&g2, nullptr, "B", "IB", "IV");
    EXPECT_EQ(t->mNetoGravado, M(c.neto)) << c.what;
    EXPECT_EQ(t->mImporteIVA, M(c.vat)) << c.what;
    EXPECT_EQ(t->mPercepcionIVA, M(c.percIva)) << c.what;
    EXPECT_EQ(t->mPercepcionIBrutos, M(c.percIb)) << c.what;
  }
}

// Taking two perceptions and an internal tax out of one price must not lose or gain a fraction:
// the parts, kept with four decimals, have to add up to exactly 124.
TEST_F(TotalizarTest, BothPerceptionsInAFinalPriceAddBackToTheTotal) {
  b.entorno.set("PreciosFinales", "SI");
  b.entorno.percepciones["IV"] = FilaPercepcion{3, Money(), ""};
  b.entorno.percepciones["IB"] = FilaPercepcion{2.5, Money(), ""};
  // Run without a branch and with the branch that PuntoVentaRentas names. The parts must add up to
  // the same price both ways.
  for (const char* sucursal : {"", "7"}) {
    b.entorno.set("PuntoVentaRentas", "7");
    crea();
    // The price of 124 also contains an internal tax of 2, which is no part of the net and enters
    // the sum on its own.
    ui::FlexGrid g2 = articulos({articulo("1", "102,4793", "124", "21", {{CA::Impuestos, "2"}})});
    sinVer(&g2, nullptr, "B", "IB", "IV", sucursal);
    const Money suma = t->mNetoGravado + t->mImporteIVA + t->mPercepcionIVA + t->mPercepcionIBrutos +
                       t->mImpuestoInterno + t->mImpuestoITC;
    EXPECT_EQ(suma, M("124")) << sucursal;
    // The sum alone would still hold if a perception stayed inside the net, so both are also
    // required to be above zero.
    EXPECT_GT(t->mPercepcionIVA, Money()) << sucursal;
    EXPECT_GT(t->mPercepcionIBrutos, Money()) << sucursal;
    // The totals-only call has to reach the same 124, which shows that the perceptions are not
    // added a second time to a final price.
    EXPECT_EQ(t->ObtieneImporte(nullptr, &g2, nullptr, "1", "B", "IB", "IV", false, false, false), M("124"))
        << sucursal;
  }
}

// The call works out a total and leaves the window unshown. It still touches the object: the
// receipt flag is cleared while the payments flag is kept.
TEST_F(TotalizarTest, ObtieneImporteIsTotalsOnly) {
  crea();
  // Both flags start true, so that one surviving and the other being cleared can be told from
  // their defaults.
  t->mTienePagos = true;
  t->mImprimirRecibo = true;
  ui::FlexGrid g2 = articulos({articulo("1", "100", "100", "21")});
  EXPECT_EQ(t->ObtieneImporte(nullptr, &g2, nullptr, "1", "A"), M("121"));
  EXPECT_TRUE(t->mTienePagos);
  EXPECT_FALSE(t->mImprimirRecibo);
  ASSERT_NE(t->FrmMvVTotales(), nullptr);  // created and left in place
  EXPECT_TRUE(b.registro->llamadas.empty());
}

// A save without the window (an automatic voucher) stores the perceptions the totals worked out.
TEST_F(TotalizarTest, TotalsOnlyKeepThePerceptions) {
  b.entorno.percepciones["IV"] = FilaPercepcion{3, Money(), ""};
  b.entorno.percepciones["IB"] = FilaPercepcion{2, Money(), ""};
  crea();
  ui::FlexGrid g2 = articulos({articulo("1", "1000", "1210", "21")});
  // Letter A takes the net column, so the line counts as 1000: 1000 + 210 of VAT + 30 + 20 = 1260.
  EXPECT_EQ(t->ObtieneImporte(nullptr, &g2, nullptr, "1", "A", "IB", "IV"), M("1260"));
  EXPECT_EQ(t->mPercepcionIBrutos, M("20"));
  EXPECT_EQ(t->mPercepcionIVA, M("30"));
  EXPECT_TRUE(b.registro->llamadas.empty());
}

// Pins which window calls each mode makes, whether the voucher counts as accepted and whether the
// window outlives the call. The order of the recorded calls matters as much as their presence.
TEST_F(TotalizarTest, CallingModes) {
  struct Case {
    const char* what;
    bool muestra, solo, tarjeta, acepta, pagos;
    std::vector<QString> llamadas;
    bool aceptar, ventanaQueda;
  };
  // The window survives in two cases: totals only, and accepted with payments, where it is hidden
  // but not unloaded. The unseen and card runs come out accepted although no Show is recorded.
  const Case cases[] = {
      {"totals only wins", true, true, false, true, false, {}, false, true},
      {"shown, accepted", true, false, false, true, false, {"Show", "Hide", "Unload"}, true, false},
      {"shown, accepted with payments", true, false, false, true, true, {"Show", "Hide"}, true, true},
      {"shown, cancelled", true, false, false, false, false, {"Show", "Hide", "Unload"}, false, false},
      {"unseen", false, false, false, true, false, {"ObtieneTotales(0)"}, true, false},
      {"card surcharge", true, false, true, true, false, {"Hide", "Unload"}, true, false},
  };
  for (const Case& c : cases) {
    b.operador = [&c](VentanaFalsa& v) {
      v.pAcepto = c.acepta;
      v.pCargoMediosDePago = c.pagos;
    };
    crea();
    // Starts false, so a true result has to come from the call itself.
    t->Aceptar = false;
    ui::FlexGrid g2 = articulos({articulo("1", "100", "100", "21")});
    t->Totalizar(nullptr, &g2, nullptr, "1", "A", false, false, false, c.muestra, "NOENVIADO", QString(), c.solo,
                 QString(), QString(), nullptr, QString(), QString(), c.tarjeta);
    EXPECT_EQ(b.registro->llamadas, c.llamadas) << c.what;
    EXPECT_EQ(t->Aceptar, c.aceptar) << c.what;
    // After an Unload the pointer must read null, otherwise a later caller would use a window that
    // is gone.
    EXPECT_EQ(t->FrmMvVTotales() != nullptr, c.ventanaQueda) << c.what;
    // Payments count when the operator loaded them and accepted, and the call was not for totals
    // only.
    EXPECT_EQ(t->mTienePagos, c.pagos && c.acepta && !c.solo) << c.what;
  }
}

TEST_F(TotalizarTest, CardSurchargeFillsAndReadsBackUnseen) {
  crea();
  // A value other than the expected 121, to show that the card run replaces the amount to collect
  // instead of keeping or adding to it.
  t->mTotalCobrarComanda = M("50");
  ui::FlexGrid g2 = articulos({articulo("1", "100", "100", "21")});
  // The last argument asks for the card surcharge and wins over the request to show the window.
  t->Totalizar(nullptr, &g2, nullptr, "1", "A", false, false, false, true, "NOENVIADO", QString(), false,
               QString(), QString(), nullptr, QString(), QString(), true);
  EXPECT_EQ(t->mTotalCobrarComanda, M("121"));
  // The window has been unloaded by now, so its last state is read from the record. The assertion
  // stops the test before the record is dereferenced empty.
  ASSERT_TRUE(b.registro->alFinal);
  EXPECT_EQ(b.registro->alFinal->pTotalCobrarComanda, M("121"));
  EXPECT_EQ(b.registro->alFinal->pTotal, M("121"));
  // read back as filled
  EXPECT_EQ(t->mNetoGravado, M("100"));
  EXPECT_EQ(t->mImporteIVA, M("21"));
}

// Checks what the window holds at the moment it is shown, with lines in the three grids chosen so
// that each total has a different make-up: two VAT rates, exempt lines and typed perceptions.
TEST_F(TotalizarTest, HandOver) {
  b.entorno.set("PreciosFinales", "NO");
  crea();
  t->apTC = "FC";
  t->apCpte = "0001-00000012";
  // More decimals than are handed over: the discount reaches the window as 10.1235, with four, and
  // the advance invoice of 12.3456 as 12.35, with two.
  t->mDescuento = 10.123456;
  t->mImporteFCAnticipo = M("12.3456");
  t->mEsModificacion = true;
  t->mEsFacturaContado = true;
  t->mNoMostrarMediosDePago = true;
  t->PEnControladorFiscal = true;
  t->mCotizacion = M("1050.25");
  t->mTotalCobrarComanda = M("-3");
  ui::FlexGrid g1 = grilla(CT::kColumnas, {tarea("1:00", "10", {{CT::AuxTasaIVA, "10,5"}})});
  ui::FlexGrid g2 = articulos({articulo("1", "100", "121", "21", {{CA::Impuestos, "1,5"}, {CA::ITC, "2"}}),
                               articulo("1", "7", "7", "21", {{CA::AuxEsExento, "1"}})});
  // Four kinds of extra line: 10 taxed at 21%, 4 without VAT, and two typed perceptions, RB for
  // gross income and RI for VAT. The last two stay out of the nets and of the partial amount.
  ui::FlexGrid g3 = otros({otro("10"), otro("4", {{CO::SinIva, "-1"}}), otro("2", {{CO::IdTipoBono, "RB"}}),
                           otro("3", {{CO::IdTipoBono, "RI"}})});
  bool manual = true;
  // The operator cancels, so nothing is read back and the record made on showing holds just what
  // was handed over.
  b.operador = [](VentanaFalsa& v) { v.pAcepto = false; };
  t->Totalizar(&g1, &g2, &g3, "1", "B", false, false, false, true, "NOENVIADO", QString(), false, "IB", "IV",
               &manual, "FC", "3");
  ASSERT_TRUE(b.registro->alMostrar);
  const VentanaTotalesSinPantalla& v = *b.registro->alMostrar;
  EXPECT_EQ(v.apTC, "FC");
  EXPECT_EQ(v.apCpte, "0001-00000012");
  EXPECT_EQ(v.pIdPercepIVA, "IV");
  EXPECT_EQ(v.pIdPercepIB, "IB");
  EXPECT_TRUE(v.pesModificacion);
  EXPECT_TRUE(v.pTotalManual);
  EXPECT_EQ(v.pParcial, M("131"));  // 10 + 100 + 7 + 10 + 4
  EXPECT_EQ(v.pImpuestoInterno, M("1.5"));
  EXPECT_EQ(v.pimpuestoITC, M("2"));
  // The taxed net is the sum of the rate slots: 10 at 10.5% in the first, and 100 + 10 at 21% in
  // the second.
  EXPECT_EQ(v.pNetoGravado, M("120"));
  EXPECT_EQ(v.pNetoGravado1, M("10"));
  EXPECT_EQ(v.pNetoGravado2, M("110"));
  EXPECT_EQ(v.pNetoGravado3, Money());
  // The exempt article of 7 and the extra line of 4 without VAT.
  EXPECT_EQ(v.pNetoNoGravado, M("11"));
  EXPECT_EQ(v.condicionIVA, "1");
  EXPECT_EQ(v.pAlicIVA, "10,50");
  EXPECT_EQ(v.pAlicIVA2, "21,00");
  EXPECT_EQ(v.pAlicIVA3, "0,00");
  EXPECT_EQ(v.pImporteIVA, M("1.05"));
  // 21 from the article and 2.1 from the extra line, both at 21%.
  EXPECT_EQ(v.pImporteIVA2, M("23.1"));
  EXPECT_EQ(v.pImporteIVA3, Money());
  EXPECT_EQ(v.pImporteIVARec, Money());
  EXPECT_EQ(v.pImporteFCAnticipo, M("12.35"));
  EXPECT_DOUBLE_EQ(v.pDescuento, 10.1235);
  EXPECT_DOUBLE_EQ(v.pDescuento1, 0);
  EXPECT_EQ(v.pServiciosSinIVA, M("10"));
  EXPECT_EQ(v.pRepuestosSinIVA, M("107"));
  // 10 + 4. The perception lines of 2 and 3 are not counted here but arrive as perceptions below.
  EXPECT_EQ(v.pOtrosSinIVA, M("14"));
  EXPECT_TRUE(v.pNoHabilitarMediosDePago);
  EXPECT_FALSE(v.pEsProveedores);
  EXPECT_TRUE(v.pEsFacturaContado);
  EXPECT_TRUE(v.pTieneTasaIVADiferencial);
  EXPECT_EQ(v.pImporteIvaServicios, M("1.05"));
  EXPECT_EQ(v.pNetoGravadoServicios, M("10"));
  EXPECT_EQ(v.pNetoNOGravadoServicios, Money());
  EXPECT_EQ(v.pImporteIvaInsumos, M("21"));
  EXPECT_EQ(v.pNetoGravadoInsumos, M("100"));
  EXPECT_EQ(v.pNetoNOGravadoInsumos, M("7"));
  EXPECT_EQ(t->mNetoNOGravadoInsumos, M("7"));
  EXPECT_EQ(v.pImporteIvaOtrosC, M("2.1"));
  EXPECT_EQ(v.pNetoGravadoOtrosC, M("10"));
  EXPECT_EQ(v.pNetoNOGravadoOtrosC, M("4"));
  EXPECT_EQ(v.pCotizacion, M("1050.25"));  // the rate itself under es-AR
  // The codes are given but have no rows in this test, so the typed lines of 3 and 2 stand as the
  // perceptions.
  EXPECT_EQ(v.pPercepcionIVA, M("3"));
  EXPECT_EQ(v.pPercepcionIBrutos, M("2"));
  // step 10.4 sets the amount to collect as it stands
  EXPECT_EQ(v.pTotalCobrarComanda, M("-3"));
  EXPECT_EQ(v.pTotal, M("-3"));
  EXPECT_TRUE(v.YaPaso);
  EXPECT_EQ(v.TcCtrol, "FC");
  EXPECT_TRUE(v.PEnControladorFiscal);
}

// Letter B treats the price of 100 as including VAT, so the net is 100 / 1.21 = 82.6446 and the
// VAT 17.3554, with four decimals. Letter A takes 100 as the net and adds 21.
TEST_F(TotalizarTest, LetterDecidesTheDecimalsHandedOver) {
  for (const char* letra : {"B", "A"}) {
    crea();
    b.operador = [](VentanaFalsa& v) { v.pAcepto = false; };
    ui::FlexGrid g2 = articulos({articulo("1", "100", "100", "21")});
    t->Totalizar(nullptr, &g2, nullptr, "1", letra);
    ASSERT_TRUE(b.registro->alMostrar);
    const bool B = QLatin1String(letra) == QLatin1String("B");
    EXPECT_EQ(b.registro->alMostrar->pNetoGravado, B ? M("82.6446") : M("100")) << letra;
    EXPECT_EQ(b.registro->alMostrar->pImporteIVA, B ? M("17.3554") : M("21")) << letra;
  }
  // letter A rounds to the program's decimals
  crea();
  b.operador = [](VentanaFalsa& v) { v.pAcepto = false; };
  // 33,3333 becomes 33.33, and its VAT at 21%, just under 7, rounds to 7.
  ui::FlexGrid g2 = articulos({articulo("1", "33,3333", "33,3333", "21")});
  t->Totalizar(nullptr, &g2, nullptr, "1", "A");
  EXPECT_EQ(b.registro->alMostrar->pNetoGravado, M("33.33"));
  EXPECT_EQ(b.registro->alMostrar->pImporteIVA, M("7"));
}

// The operator writes a distinct value into nearly every window member, so a value copied to the
// wrong member of t shows up. Letter A is used, so amounts come back with two decimals.
TEST_F(TotalizarTest, ReadBack) {
  crea();
  b.operador = [](VentanaFalsa& v) {
    v.pAcepto = true;
    v.pDescuento = 5;
    v.pDescuento1 = 1;
    v.pDescuento2 = 2;
    v.pDescuento3 = 3;
    v.noPasarACosto = "1";
    v.scCuotas = 6;
    v.esSolicitudCredito = true;
    v.scImporte = M("600");
    v.pImporteFCAnticipo = M("1.23456");
    v.pImporteDescuento = M("5.555");
    v.pImporteDescuento1 = M("1");
    v.pImporteDescuento2 = M("2");
    v.pImporteDescuento3 = M("3");
    v.pSubtotal = M("95.555");
    v.pAlicIVA = "21";
    v.pAlicIVARec = "10,5";
    v.pAlicIVA2 = "10,5";
    v.pAlicIVA3 = "27";
    // Ends exactly on half a cent, as several amounts here do, to pin the rounding: the even cent
    // wins, so 20.005 gives 20.00 while 5.555 gives 5.56.
    v.pImporteIVA = M("20.005");
    v.pImporteIVARec = M("1");
    v.pImporteIVA2 = M("2");
    v.pImporteIVA3 = M("3");
    v.pNetoGravado = M("95.555");
    v.pNetoGravado1 = M("90");
    v.pNetoGravado2 = M("4");
    v.pNetoGravado3 = M("1.555");
    v.pNetoGravado1CDto = M("85");
    v.pNetoGravado2CDto = M("3");
    v.pNetoGravado3CDto = M("1");
    v.pCtaPercepcionesOtras = "2150";
    v.pPercepcionIVA = M("3.333");
    v.pPercepcionOTRAS = M("4");
    v.pPercepcionIBrutos = M("2.225");
    v.pPercepcionGan = M("1.115");
    v.pImpuestoInterno = M("1.5");
    v.pimpuestoITC = M("2.5");
    v.pNetoNoGravado = M("7");
    v.pTotal = M("140.999");
    v.pServiciosSinIVA = M("1.111");
    v.pRepuestosSinIVA = M("2.222");
    v.pOtrosSinIVA = M("3.333");
    // Box contents are text with a decimal comma. They have to be parsed and rounded like the
    // amounts, so 140,999 reads back as 141.
    v.setTexto(CajaTotales::TxtTot_Debitos, "140,999");
    v.setTexto(CajaTotales::TxtTot_Cobrado, "100");
    v.setTexto(CajaTotales::TxtTot_Creditos, "");
    v.setTexto(CajaTotales::TxtAnticipo, "9,5");
    v.mTotalRetGan = M("1.005");
    v.mTotalRetIB = M("2");
    v.mTotalRetIVA = M("3");
    v.mTotalRetOTRAS = M("4");
    // Loaded payments are what keeps the window alive after the accept, which the checks at the
    // end rely on.
    v.pCargoMediosDePago = true;
    v.pImprimirRecibo = true;
    v.PorcMDescuento = {1, 2, 3, 4, 5};
    v.ImpMDescuento = {M("1"), M("2"), M("3"), M("4"), M("5")};
    v.MpNombreEfectivo = "EFECTIVO";
    v.MpNombreTarjeta = "VISA";
  };
  ui::FlexGrid g2 = articulos({articulo("1", "100", "100", "21")});
  t->Totalizar(nullptr, &g2, nullptr, "1", "A");
  EXPECT_TRUE(t->Aceptar);
  EXPECT_EQ(t->mDescuento, 5);
  EXPECT_EQ(t->mDescuento1, 1);
  EXPECT_EQ(t->mDescuento2, 2);
  EXPECT_EQ(t->mDescuento3, 3);
  EXPECT_TRUE(t->mNoTrasladarDtoACosto);
  EXPECT_EQ(t->scCuotas, 6);
  EXPECT_TRUE(t->esSolicitudCredito);
  EXPECT_EQ(t->scImporte, M("600"));
  EXPECT_EQ(t->mImporteFCAnticipo, M("1.23"));
  EXPECT_EQ(t->mImporteDescuento, M("5.56"));
  EXPECT_EQ(t->mImporteDescuento1, M("1"));
  EXPECT_EQ(t->mImporteDescuento2, M("2"));
  EXPECT_EQ(t->mImporteDescuento3, M("3"));
  EXPECT_EQ(t->mSubtotal, M("95.56"));
  EXPECT_EQ(t->mAlicIVA, "21");
  EXPECT_EQ(t->mAlicIVARec, "10,5");
  EXPECT_EQ(t->mAlicIVA2, "10,5");
  EXPECT_EQ(t->mAlicIVA3, "27");
  EXPECT_EQ(t->mImporteIVA, M("20"));  // half to even
  EXPECT_EQ(t->mImporteIVARec, M("1"));
  EXPECT_EQ(t->mImporteIVA2, M("2"));
  EXPECT_EQ(t->mImporteIVA3, M("3"));
  // The window's taxed net feeds two members, this one and mNetoGravado, and both must hold the
  // same rounded 95.56.
  EXPECT_EQ(t->mImporteNetoDelIVA, M("95.56"));
  EXPECT_EQ(t->mImporteNetoDelIVA1, M("90"));
  EXPECT_EQ(t->mImporteNetoDelIVA2, M("4"));
  EXPECT_EQ(t->mImporteNetoDelIVA3, M("1.56"));
  EXPECT_EQ(t->mNetoGravado1CDto, M("85"));
  EXPECT_EQ(t->mNetoGravado2CDto, M("3"));
  EXPECT_EQ(t->mNetoGravado3CDto, M("1"));
  EXPECT_EQ(t->mCtaPercepcionesOTRAS, "2150");
  EXPECT_EQ(t->mPercepcionIVA, M("3.33"));
  EXPECT_EQ(t->mPercepcionOTRAS, M("4"));
  EXPECT_EQ(t->mPercepcionIBrutos, M("2.22"));
  EXPECT_EQ(t->mPercepcionGanancias, M("1.12"));
  EXPECT_EQ(t->mImpuestoInterno, M("1.5"));
  EXPECT_EQ(t->mImpuestoITC, M("2.5"));
  EXPECT_EQ(t->mNetoGravado, M("95.56"));
  EXPECT_EQ(t->mNetoNoGravado, M("7"));
  EXPECT_EQ(t->mTotal, M("141"));
  EXPECT_EQ(t->mServiciosSinIVA, M("1.11"));
  EXPECT_EQ(t->mRepuestosSinIVA, M("2.22"));
  EXPECT_EQ(t->mOtrosSinIVA, M("3.33"));
  EXPECT_EQ(t->mTotalDebitos, M("141"));
  EXPECT_EQ(t->mTotalCobrado, M("100"));
  EXPECT_EQ(t->mTotalCreditos, Money());  // an empty box reads 0
  EXPECT_EQ(t->mTotalDescuentos, Money());
  EXPECT_EQ(t->mTotalRetGan, M("1"));
  EXPECT_EQ(t->mTotalRetIB, M("2"));
  EXPECT_EQ(t->mTotalRetIVA, M("3"));
  EXPECT_EQ(t->mTotalRetOTRAS, M("4"));
  EXPECT_EQ(t->mTotalAnticipo, M("9.5"));
  EXPECT_TRUE(t->mTienePagos);
  EXPECT_TRUE(t->mImprimirRecibo);
  EXPECT_EQ(t->MPorcMDescuento1, 1);
  EXPECT_EQ(t->MPorcMDescuento5, 5);
  EXPECT_EQ(t->MImpMDescuento1, M("1"));
  EXPECT_EQ(t->MImpMDescuento5, M("5"));
  EXPECT_EQ(t->MpNombreEfectivo, "EFECTIVO");
  EXPECT_EQ(t->MpNombreTarjeta, "VISA");
  // with payments the window stays, hidden; the empty discounts box was set to "0"
  ASSERT_NE(t->FrmMvVTotales(), nullptr);
  EXPECT_EQ(b.registro->llamadas, (std::vector<QString>{"Show", "Hide"}));
  EXPECT_EQ(t->FrmMvVTotales()->texto(CajaTotales::TxtTot_Descuentos), "0");
}

// A cancel must leave the discounts as they were before the window, whatever was typed there. The
// payments flag is the exception: it is cleared even though the window reports payments.
TEST_F(TotalizarTest, CancelKeepsTheEarlierDiscounts) {
  crea();
  t->mDescuento = 7;
  t->mImporteDescuento = M("7");
  // Set beforehand, so the false expected below proves a reset and not an untouched default.
  t->mTienePagos = true;
  b.operador = [](VentanaFalsa& v) {
    v.pDescuento = 50;
    v.pAcepto = false;
    v.pCargoMediosDePago = true;
  };
  ui::FlexGrid g2 = articulos({articulo("1", "100", "100", "21")});
  t->Totalizar(nullptr, &g2, nullptr, "1", "A");
  EXPECT_FALSE(t->Aceptar);
  EXPECT_EQ(t->mDescuento, 7);
  EXPECT_EQ(t->mImporteDescuento, M("7"));
  EXPECT_FALSE(t->mTienePagos);
  EXPECT_EQ(t->FrmMvVTotales(), nullptr);
  EXPECT_EQ(b.registro->llamadas, (std::vector<QString>{"Show", "Hide", "Unload"}));
}

// When a purchase is being changed, the stored VAT book supplies the figures and turns the manual
// total on. The object is then run again without a book to see what the members hold.
TEST_F(TotalizarTest, StoredVatBookOfAPurchaseBeingChanged) {
  // The first amount is the sum of the others: 100 + 5 + 21 + 1 + 2 + 3 + 1.1 = 133.1. Two of the
  // four rate slots are blank and their VAT amounts are zero.
  b.entorno.libro = LibroIvaCompras{M("133.1"), M("100"), M("5"), "21", "10,5", "", "", M("21"), M("1"), Money(),
                                    Money(), M("2"), M("3"), M("1.1")};
  crea();
  t->mEsProveedores = true;
  t->mEsModificacion = true;
  // The apostrophe in the supplier code has to reach the lookup key unchanged.
  t->mProveedor = "P0'01";
  t->mTc = "FC";
  t->mSucursal = "0001";
  t->mNumero = "00000012";
  t->mLetra = "A";
  b.operador = [](VentanaFalsa& v) { v.pAcepto = false; };
  bool manual = false;
  // No lines at all, so any figure in the window must come from the stored book.
  ui::FlexGrid vacia = articulos({});
  t->Totalizar(nullptr, &vacia, nullptr, "1", "A", false, false, false, true, "P0'01", QString(), false,
               QString(), QString(), &manual);
  EXPECT_TRUE(manual);
  EXPECT_EQ(b.entorno.claveLibro, "P0'01|FC|0001|00000012|A");
  const VentanaTotalesSinPantalla& v = *b.registro->alMostrar;
  EXPECT_TRUE(v.pTotalManual);
  EXPECT_EQ(v.pNetoGravado, M("100"));
  EXPECT_EQ(v.pNetoNoGravado, M("5"));
  EXPECT_EQ(v.pAlicIVA, "21");  // a purchase: slot 1 as text
  EXPECT_EQ(v.pAlicIVA2, "10,5");
  EXPECT_EQ(v.pImporteIVA, M("21"));
  EXPECT_EQ(v.pImporteIVA2, M("1"));
  EXPECT_EQ(v.pImpuestoInterno, M("2"));
  EXPECT_EQ(v.pPercepcionIBrutos, M("3"));
  EXPECT_EQ(v.pPercepcionIVA, M("1.1"));
  EXPECT_EQ(v.campos.value("ALICIVA"), "21");
  // no stored book: the stored rates are handed as the members hold them
  b.entorno.libro.reset();
  t->mAlicIVA = "27";
  // Put back to false, since the first run set it to true; without a book it has to stay false.
  manual = false;
  t->Totalizar(nullptr, &vacia, nullptr, "1", "A", false, false, false, true, "P0'01", QString(), false,
               QString(), QString(), &manual);
  EXPECT_FALSE(manual);
  EXPECT_EQ(b.registro->alMostrar->pAlicIVA, "0");  // replaced by slot 1 for a purchase (10.2)
  // Left in the member by the first run, since the same object is used and slot 2 is not replaced.
  EXPECT_EQ(b.registro->alMostrar->pAlicIVA2, "10,5");
}

// The five discounts are looked up by supplier and purchase condition and copied both to the
// window and to the members. The spaces around the condition are trimmed before the key is built.
TEST_F(TotalizarTest, CascadedDiscountsOfThePurchaseCondition) {
  b.entorno.set("UsaMultiplesDescuentosCompras", "SI");
  b.entorno.condiciones["P0001|CC"] = {10, 5, 2.5, 0, 1};
  crea();
  t->mEsProveedores = true;
  b.operador = [](VentanaFalsa& v) { v.pAcepto = false; };
  ui::FlexGrid g2 = articulos({articulo("1", "100", "100", "21")});
  t->Totalizar(nullptr, &g2, nullptr, "1", "A", false, false, false, true, "P0001", " CC ");
  EXPECT_EQ(b.entorno.claveCondicion, "P0001|CC");
  EXPECT_EQ(b.registro->alMostrar->PorcMDescuento, (std::array<double, 5>{10, 5, 2.5, 0, 1}));
  EXPECT_EQ(t->MPorcMDescuento3, 2.5);
  // no row: the members' values still go to the window
  t->MPorcMDescuento1 = 4;
  t->Totalizar(nullptr, &g2, nullptr, "1", "A", false, false, false, true, "P0001", "XX");
  EXPECT_EQ(b.registro->alMostrar->PorcMDescuento[0], 4);
  // no supplier: nothing read
  b.entorno.claveCondicion.clear();
  t->Totalizar(nullptr, &g2, nullptr, "1", "A", false, false, false, true, "NOENVIADO", "CC");
  EXPECT_TRUE(b.entorno.claveCondicion.isEmpty());
}

// The operator's right has three states: denied disables the fields, granted enables them, and no
// value leaves them untouched. Supplier vouchers leave them untouched even when the right is
// granted.
TEST_F(TotalizarTest, OperatorRightToChangeDiscounts) {
  struct Case {
    std::optional<bool> v;
    bool proveedores;
    int habilitados;  // -1 untouched
  };
  const Case cases[] = {{false, false, 0}, {true, false, 1}, {std::nullopt, false, -1}, {true, true, -1}};
  for (const Case& c : cases) {
    b.entorno.operador = "JUAN";
    b.entorno.vDescuentos = c.v;
    crea();
    t->mEsProveedores = c.proveedores;
    b.operador = [](VentanaFalsa& v) { v.pAcepto = false; };
    ui::FlexGrid g2 = articulos({articulo("1", "100", "100", "21")});
    t->Totalizar(nullptr, &g2, nullptr, "1", "A");
    const auto& h = b.registro->alMostrar->habilitados;
    if (c.habilitados < 0) {
      // Untouched means that no field was switched in either direction, which differs from being
      // enabled.
      EXPECT_TRUE(h.isEmpty());
      continue;
    }
    for (const char* campo : {"PORCENTDESCUENTO", "IMPDESCUENTO", "ALICIVA", "ALICIVAREC", "ALICIVA2"}) {
      // Needed before reading the value: a missing field would read as false and pass as disabled.
      ASSERT_TRUE(h.contains(campo)) << campo;
      EXPECT_EQ(h.value(campo), c.habilitados == 1) << campo;
    }
  }
}

// With the totals hidden, the calculation and the payment defaults must be finished before Show.
// An ordinary shown run records just Show, Hide and Unload.
TEST_F(TotalizarTest, HiddenTotalsAreComputedBeforeShowing) {
  crea();
  t->mOcultarTotales = true;
  b.operador = [](VentanaFalsa& v) { v.pAcepto = false; };
  ui::FlexGrid g2 = articulos({articulo("1", "100", "100", "21")});
  t->Totalizar(nullptr, &g2, nullptr, "1", "A");
  EXPECT_EQ(b.registro->llamadas,
            (std::vector<QString>{"Tab0=0", "CalcularTotales(1,1)", "InicializaGrids", "MediosPagoDefault", "Tab0=0",
                                  "Show", "Hide", "Unload"}));
}

// The first answer of the window fails and the error handler's reply decides what follows: 4
// repeats the failed step, 5 goes on with the next one. Either way a single error is recorded and
// the window is released.
TEST_F(TotalizarTest, FailedStepsFollowTheErrorProtocol) {
  for (int respuesta : {5, 4}) {
    crea();
    int veces = 0;
    b.operador = [&veces](VentanaFalsa& v) {
      // Fails the first time only, so a repeated step can succeed. The 5 here is the number of the
      // error and has nothing to do with the handler's reply of 5.
      if (++veces == 1) throw rt::RuntimeError(5, "Llamada no valida", "FrmMvVentasTotales");
      v.pAcepto = true;
    };
    b.entorno.errores.clear();
    b.entorno.alFallar = [respuesta](const rt::RuntimeError&, const QString&) { return respuesta; };
    ui::FlexGrid g2 = articulos({articulo("1", "100", "100", "21")});
    // With reply 5 nothing sets it, so it must still be false at the end.
    t->Aceptar = false;
    t->Totalizar(nullptr, &g2, nullptr, "1", "A");
    // Stops the test before the first entry is read from an empty list, and shows that the repeat
    // did not fail again.
    ASSERT_EQ(b.entorno.errores.size(), 1u);
    EXPECT_EQ(b.entorno.errores[0].rutina, "Totalizar");
    // 4 shows the window again and it is accepted; 5 goes on without an answer
    EXPECT_EQ(veces, respuesta == 4 ? 2 : 1);
    EXPECT_EQ(t->Aceptar, respuesta == 4);
    EXPECT_EQ(t->FrmMvVTotales(), nullptr);
  }
}

}  // namespace
}  // namespace totalizar_test
}  // namespace totals::test
