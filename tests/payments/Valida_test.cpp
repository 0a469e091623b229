// The totals fields' checks: numbers and ranges, the VAT rates and their recompute flags, the
// discounts with their cap, the discount amount, the total, the nets, and what an acceptance
// holds back.
#include "PagosFixture.h"

#include "support/ScriptedDialogs.h"

#include <utility>
#include <vector>

namespace payments::test {
namespace valida_test {
namespace {

using rt::Money;

// A window that records every computation asked of it.
class VentanaContada : public FrmMvVentasTotales {
 public:
  using FrmMvVentasTotales::FrmMvVentasTotales;
  // Notes the arguments, then runs the real computation, so a test can check both how often it ran
  // and the texts it left in the fields.
  void CalcularTotales(bool iva, bool neto) override {
    calculos.emplace_back(iva, neto);
    FrmMvVentasTotales::CalcularTotales(iva, neto);
  }
  // Only records: the base is not called, so a perception amount set by a test keeps its value
  // through a recomputation.
  void RecalculaPercepcion(bool forzar) override { percepciones.push_back(forzar); }
  std::vector<std::pair<bool, bool>> calculos;
  std::vector<bool> percepciones;
};

class ValidaTest : public PagosTest {
 protected:
  // A voucher of 121: net 100 at 21 %, loaded.
  VentanaContada& de121(bool compras = false) {
    // A second call destroys the window of the first, so a reference kept from an earlier call
    // must not be used after it.
    v_ = std::make_unique<VentanaContada>(comprobante);
    VentanaContada& v = *v_;
    v.pEsProveedores = compras;
    v.pParcial = M("100");
    v.pNetoGravado = M("100");
    v.pNetoGravado1 = M("100");
    v.pAlicIVA = "21";
    v.pImporteIVA = M("21");
    v.pNoHabilitarMediosDePago = true;
    v.MSFlexGrid2();
    // Forgets what loading may have computed, so counts start at zero. percepciones is not
    // emptied, which is why a test reads its last entry.
    v.calculos.clear();
    return v;
  }
  // Types `texto` into the field and checks it; true when accepted.
  bool valida(VentanaContada& v, const char* campo, const QString& texto) {
    // The pointer is used unchecked: `campo` has to name a field the window knows.
    QLineEdit* c = v.campo(QLatin1String(campo));
    c->setText(texto);
    v.CampoValida(*c);
    return !v.estado.ErrorValidacion;
  }
  // Has to be called before the check that refuses, since the box is answered from the script
  // while CampoValida runs.
  void rechazo(const QString& mensaje) {
    dialogos.expectMsgBox().prompt(mensaje).style(ui::vbCritical).title("Aviso al operador!!");
  }
  std::unique_ptr<VentanaContada> v_;
  testsupport::ScriptedDialogs dialogos;
};

// Both ends of the range pass and 100,01 is the first value refused above it. Text that is no
// number is accepted in AlicIva and AlicIVA2 but refused in AlicIVARec.
TEST_F(ValidaTest, VatRates) {
  struct Caso {
    const char* campo;
    const char* texto;
    const char* mensaje;  // null: accepted
  } casos[] = {
      {"AlicIva", "0", nullptr},
      {"AlicIva", "100", nullptr},
      {"AlicIva", "100,01", "La Alicuota de Iva debe ser mayor a cero y menor o igual a 100"},
      {"AlicIva", "-1", "La Alicuota de Iva debe ser mayor a cero y menor o igual a 100"},
      {"AlicIva", "abc", nullptr},
      {"AlicIVA2", "abc", nullptr},
      {"AlicIVARec", "abc", "El campo debe ser numerico!!!"},
      {"AlicIVARec", "10,5", nullptr},
  };
  for (const Caso& c : casos) {
    VentanaContada& v = de121();
    // A box is scripted only for a refused case; the same null pointer gives the expected result
    // below.
    if (c.mensaje) rechazo(c.mensaje);
    EXPECT_EQ(valida(v, c.campo, c.texto), c.mensaje == nullptr) << c.campo << " " << c.texto;
  }
}

TEST_F(ValidaTest, ARateTypedAgainSetsNoFlag) {
  VentanaContada& v = de121();
  v.estado.mRecalcularIVA = false;
  // Types back the very text the window remembers for the field; the key is the field's name in
  // capitals.
  ASSERT_TRUE(valida(v, "AlicIva", v.estado.TextoAnterior.value("ALICIVA")));
  EXPECT_FALSE(v.estado.mRecalcularIVA);
  EXPECT_TRUE(v.calculos.empty());
  ASSERT_TRUE(valida(v, "AlicIva", "10,5"));
  EXPECT_EQ(v.pAlicIVA, "10,50");
  ASSERT_EQ(v.calculos.size(), 1u);
  EXPECT_EQ(v.calculos[0], std::make_pair(true, false));
  // The remembered text stays as typed, 10,5, while pAlicIVA holds it with two decimals, 10,50.
  EXPECT_EQ(v.estado.TextoAnterior.value("ALICIVA"), "10,5");
}

// With a cap of 10, a sale takes 10 and refuses 10,5, yet a full 100 passes under either cap.
// Purchases ignore the cap, so 50 passes there. A cap of 0 still lets 0 through.
TEST_F(ValidaTest, DiscountCap) {
  struct Caso {
    const char* maximo;
    bool compras;
    const char* texto;
    bool acepta;
  } casos[] = {
      {"10", false, "10", true}, {"10", false, "10,5", false}, {"10", false, "100", true},
      {"10", true, "50", true},  {"0", false, "5", false},     {"0", false, "100", true},
      {"0", false, "0", true},
  };
  for (const Caso& c : casos) {
    // The cap lives in the session, not in the window, so each case sets it anew.
    data::Session::current().DescuentoMaximo = M(c.maximo);
    VentanaContada& v = de121(c.compras);
    if (!c.acepta) rechazo(QStringLiteral("* No se puede ingresar un descuento mayor al %1 %").arg(c.maximo));
    EXPECT_EQ(valida(v, "PorcentDescuento", c.texto), c.acepta) << c.maximo << " " << c.texto;
  }
}

TEST_F(ValidaTest, DiscountRecomputesWhenZeroOrChanged) {
  data::Session::current().DescuentoMaximo = M("50");
  VentanaContada& v = de121();
  // Set after loading, so it enters the total only once a recomputation runs.
  v.pPercepcionIVA = M("3");
  ASSERT_TRUE(valida(v, "PorcentDescuento", "0"));
  ASSERT_EQ(v.calculos.size(), 1u);
  // A zero recomputes although the voucher had no discount before.
  EXPECT_EQ(v.calculos[0], std::make_pair(true, true));
  v.calculos.clear();
  ASSERT_TRUE(valida(v, "PorcentDescuento", "5"));
  EXPECT_EQ(v.calculos.size(), 1u);
  EXPECT_EQ(v.percepciones.back(), true);
  EXPECT_EQ(v.campo("TOTAL")->text(), "117,95");  // 95 + 19,95 + the perception of 3
  // unchanged, nothing pending: nothing recomputed
  v.calculos.clear();
  // A pending VAT recomputation could hide the result, so the flag is lowered by hand before 5 is
  // typed again.
  v.estado.mRecalcularIVA = false;
  ASSERT_TRUE(valida(v, "PorcentDescuento", "5"));
  EXPECT_TRUE(v.calculos.empty());
}

// de121 gives no amount for articles, so any percentage on them other than 0 has nothing to act
// on. The refusal also puts the field back to 0,00. The range is checked separately, as 101 in
// another kind's field shows.
TEST_F(ValidaTest, KindDiscountWithoutItsBase) {
  VentanaContada& v = de121();
  rechazo("No puede descontar Articulos porque el Importe es 0.00");
  EXPECT_FALSE(valida(v, "PorcentDescuento2", "5"));
  EXPECT_EQ(v.campo("PorcentDescuento2")->text(), "0,00");
  EXPECT_TRUE(valida(v, "PorcentDescuento2", "0"));
  rechazo("El Porcentaje debe ser >= 0 y <= 100");
  EXPECT_FALSE(valida(v, "PorcentDescuento1", "101"));
}

TEST_F(ValidaTest, DiscountAmount) {
  data::Session::current().DescuentoMaximo = M("50");
  VentanaContada& v = de121();
  const QString antes = v.campo("PorcentDescuento")->text();
  EXPECT_TRUE(valida(v, "ImpDescuento", ""));
  EXPECT_EQ(v.campo("PorcentDescuento")->text(), antes);
  // An amount equal to the one already stored is no edit, so the percentage is not derived again.
  v.pImporteDescuento = M("12.1");
  EXPECT_TRUE(valida(v, "ImpDescuento", "12,10"));
  EXPECT_EQ(v.campo("PorcentDescuento")->text(), antes);
  EXPECT_TRUE(v.calculos.empty());
  // 12,10 of 121 is 10 %
  v.pImporteDescuento = Money();
  // With the stored amount back at zero, the same text now counts as a change and the percentage
  // follows from the total.
  EXPECT_TRUE(valida(v, "ImpDescuento", "12,10"));
  EXPECT_EQ(M2(v.campo("PorcentDescuento")->text()), M("10"));
  EXPECT_EQ(v.pDescuento, 10.0);
  rechazo("El Campo debe ser numerico");
  EXPECT_FALSE(valida(v, "ImpDescuento", "x"));
}

// The percentage is the amount divided by the total, so a zero total has to be caught before the
// division. The percentage field keeps its text.
TEST_F(ValidaTest, DiscountAmountOnAZeroTotalIsRefusedPlainly) {
  VentanaContada& v = de121();
  v.campo("TOTAL")->setText("0");
  const QString antes = v.campo("PorcentDescuento")->text();
  rechazo("No se puede calcular el porcentaje de descuento: el TOTAL es 0");
  EXPECT_FALSE(valida(v, "ImpDescuento", "10"));
  EXPECT_EQ(v.campo("PorcentDescuento")->text(), antes);
  // Exactly one box: the refusal itself, with no second one from a failed division.
  EXPECT_EQ(dialogos.asked().size(), 1u) << "no run-time error box";
}

// A negative total is refused only while the operator can edit the field; when read-only, -5 is
// accepted and formatted as -5,00.
TEST_F(ValidaTest, TotalField) {
  for (bool bloqueado : {false, true}) {
    VentanaContada& v = de121();
    v.campo("TOTAL")->setReadOnly(bloqueado);
    if (!bloqueado) rechazo("Debe ingresar un positivo.");
    EXPECT_EQ(valida(v, "TOTAL", "-5"), bloqueado);
    if (bloqueado) {
      EXPECT_EQ(v.campo("TOTAL")->text(), "-5,00");
    }
  }
  VentanaContada& v = de121();
  rechazo(QString::fromUtf8("Debe Ingresar un valor numérico."));
  EXPECT_FALSE(valida(v, "total", "x"));
}

TEST_F(ValidaTest, NetsOnlyWhenEdited) {
  VentanaContada& v = de121(true);
  // the nets still add up to the subtotal: nothing happens
  EXPECT_TRUE(valida(v, "NetoGravado", v.campo("NetoGravado")->text()));
  EXPECT_TRUE(v.calculos.empty());
  ASSERT_TRUE(valida(v, "NetoGravado", "200"));
  EXPECT_EQ(v.pNetoGravado, M("200"));
  // The edited net also becomes the new original, not just the current value.
  EXPECT_EQ(v.estado.NetoGravadoOrig, M("200"));
  EXPECT_EQ(v.calculos.size(), 1u);
}

// While Aceptando is set, a new rate only raises its flag, and a discount of 0, which otherwise
// recomputes every time, computes nothing. The calls are never cleared here, so the final count of
// one belongs to the taxed net alone.
TEST_F(ValidaTest, TheAcceptanceHoldsRecomputationsBackButTheTaxedNet) {
  VentanaContada& v = de121(true);
  v.estado.Aceptando = true;
  ASSERT_TRUE(valida(v, "AlicIva", "10,5"));
  EXPECT_TRUE(v.estado.mRecalcularIVA);
  ASSERT_TRUE(valida(v, "PorcentDescuento", "0"));
  ASSERT_TRUE(valida(v, "PorcMDescuento3", "150"));
  // Field 3 is index 2 of the array, and 150 is accepted: this field is not held to 100.
  EXPECT_EQ(v.PorcMDescuento[2], 150.0);
  EXPECT_TRUE(v.calculos.empty());
  ASSERT_TRUE(valida(v, "NetoGravado", "300"));
  EXPECT_EQ(v.calculos.size(), 1u);
}

TEST_F(ValidaTest, TypedAmountsAndSubtotals) {
  VentanaContada& v = de121();
  ASSERT_TRUE(valida(v, "PercepIb", "7"));
  EXPECT_EQ(v.pPercepcionIBrutos, M("7"));
  // The typed perception is carried into the gross total at once, without a full recomputation.
  EXPECT_EQ(v.mTotalRetIB, M("7"));
  EXPECT_TRUE(v.calculos.empty()) << "sales side";
  rechazo("El campo debe ser numerico!!!");
  EXPECT_FALSE(valida(v, "ImporteIVA", "x"));
  // a subtotal typed on the sales side is ignored
  ASSERT_TRUE(valida(v, "SubServicios", "50"));
  EXPECT_EQ(v.pServiciosSinIVA, Money());
  // Replaces the sales window, so `v` is dead from here on.
  VentanaContada& c = de121(true);
  ASSERT_TRUE(valida(c, "SubServicios", "50"));
  EXPECT_EQ(c.pServiciosSinIVA, M("50"));
  ASSERT_TRUE(valida(c, "ImporteIVA", "30"));
  // The count covers both entries made in this window, the subtotal and the VAT amount: together
  // they cost one computation.
  EXPECT_EQ(c.calculos.size(), 1u) << "purchase side, changed";
}

}  // namespace
}  // namespace valida_test
}  // namespace payments::test
