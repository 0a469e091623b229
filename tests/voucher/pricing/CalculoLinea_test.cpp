// One article line brought into its unit and priced, and the lumber-yard quantity in the price
// unit, on the form's article grid with the program's own totals over SQLite.
#include "voucher/pricing/PreciosFixture.h"

#include "platform/runtime/RuntimeError.h"
#include "platform/ui/DialogService.h"
#include "support/Texto.h"
#include "voucher/types/Tipos.h"

#include <QCheckBox>
#include <QComboBox>
#include <gtest/gtest.h>

namespace calculolinea_test {
using namespace preciostest;

namespace {

// Drives the pricing of one article line through the grid: a test writes cells by column number,
// calls the method and reads the cells back. CasoLineaArticulo picks the branch from the units,
// the equivalence flag and the lumber mode, CalculaLineaArticulo converts the amounts and in
// several branches re-totals the line, and CalculaMedidasLinea turns the quantity into the price
// unit for lumber. Form state, settings and the equivalence table have to be ready before the
// call, since the methods take them from there. Failed arithmetic leaves as a RuntimeError, with
// the checked cells still holding their old text.
void calcula(FormPrecios& t, bool largoCambiado = false, QLineEdit* caja = nullptr, const QString& celda = QString()) {
  t.f.precios().CalculaLineaArticulo(largoCambiado, caja, celda);
}

// The first matching branch wins: 1 loaded equivalence, 2 lumber, 3 from the base to another unit,
// 4 back to the base, 5 a line in its base unit, 0 nothing to do. With the flag at -1 and
// quantities 2 and 24 the result is 1; with 0 in place of 24 the equivalence no longer applies and
// the same line falls through to 5.
TEST(CasoLineaArticulo, ElPrimeroQueCumple) {
  struct Caso {
    const char* nombre;
    std::initializer_list<std::pair<int, const char*>> celdas;
    bool maderera, pedidoPreparado;
    int caso;
  } casos[] = {
      {"equivalencia con ambas cantidades", {{96, "-1"}, {8, "2"}, {11, "24"}, {5, "UN"}, {43, "UN"}}, false, false, 1},
      {"equivalencia sin cantidad equivalente", {{96, "-1"}, {8, "2"}, {11, "0"}, {5, "UN"}, {43, "UN"}}, false, false, 5},
      {"pedido de preparados salta la equivalencia", {{96, "-1"}, {8, "2"}, {11, "24"}, {5, "UN"}, {43, "UN"}}, false, true, 5},
      {"unidad vacia", {{5, " "}, {43, "UN"}}, false, false, 0},
      {"madera: tiras a pie", {{5, "TI"}, {14, "P2"}, {43, "UN"}}, true, false, 2},
      {"madera: hojas a metro cuadrado", {{5, "ho"}, {14, "M2"}, {43, "HO"}}, true, false, 2},
      {"madera sin modo", {{5, "TI"}, {14, "P2"}, {43, "TI"}}, false, false, 5},
      {"madera con unidad de precio ajena", {{5, "TI"}, {14, "KG"}, {43, "TI"}, {69, "TI"}}, true, false, 5},
      {"cambio desde la base", {{5, "CJ"}, {43, "UN"}, {69, "UN"}}, false, false, 3},
      {"otra unidad ya calculada", {{5, "CJ"}, {43, "UN"}, {69, "CJ "}}, false, false, 0},
      {"vuelta a la base", {{5, "UN"}, {43, "UN"}, {69, "CJ"}}, false, false, 4},
      {"base, sin unidad calculada", {{5, "un"}, {43, "UN"}, {69, ""}}, false, false, 5},
      {"base ya calculada", {{5, "UN"}, {43, "UN"}, {69, "UN"}}, false, false, 5},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    FormPrecios t;
    t.maderera(k.maderera);
    t.pon(k.celdas);
    if (k.pedidoPreparado) {
      // The prepared-order case sets both the type label, padded with blanks on purpose, and the
      // state flag. The cells are those that gave branch 1, and now they give 5.
      t.f.lblTC->setText(QStringLiteral(" NP "));
      t.f.estado.SoloPedidosPreparados = true;
    }
    EXPECT_EQ(t.f.precios().CasoLineaArticulo(), k.caso);
  }
}

// Two boxes that equal 24 units: the factor is 2 / 24, so 120 becomes 10, 60 becomes 5 and 12
// becomes 1. The quantity turns into 24, the former 2 is kept in column 76, and the line is worth
// the same as before, since 2 x 120 = 24 x 10.
TEST(CalculaLineaArticulo, EquivalenciaCargadaEnLaLinea) {
  FormPrecios t;
  t.pon({{0, "1001"}, {96, "-1"}, {5, "CJ"}, {10, "UN"}, {43, "UN"}, {8, "2"}, {11, "24"}, {16, "120"}, {40, "60"},
         {81, "120"}, {42, "12"}, {18, "0"}, {35, "21"}});
  QLineEdit caja;
  // The odd capitals show that the cell name is compared without regard to case; a match is what
  // makes the converted quantity reach the text box.
  calcula(t, false, &caja, QStringLiteral("CaNtIdAd"));
  EXPECT_EQ(str(t.c(8)), "24");
  EXPECT_EQ(str(t.c(76)), "2");
  EXPECT_EQ(str(t.c(5)), "UN");
  EXPECT_EQ(str(t.c(10)), "UN");
  EXPECT_EQ(t.m(9), rt::Money::fromDouble(2.0 / 24));  // the text of k, 15 digits
  EXPECT_EQ(str(t.c(9)), str(rt::CStr(rt::Value(2.0 / 24))));
  EXPECT_EQ(str(t.c(32)), "*");
  EXPECT_EQ(t.m(16), dinero("10"));  // the line totals write it back in the amount format
  EXPECT_EQ(str(t.c(40)), "5");
  EXPECT_EQ(str(t.c(81)), "10");
  EXPECT_EQ(str(t.c(42)), "1");
  EXPECT_EQ(t.m(19), dinero("10"));
  EXPECT_EQ(str(caja.text()), "24");
  ASSERT_EQ(t.grillas.mostrados.size(), 1);  // re-totalled with the line
  EXPECT_EQ(t.m(17), dinero("240"));         // the line's total stays
}

TEST(CalculaLineaArticulo, EquivalenciaSoloTocaLaCajaDeLaCantidad) {
  // With another cell name, or an empty one, the text box holds something other than the quantity,
  // so it must keep its text even though the line is converted.
  for (const char* celda : {"precio", ""}) {
    SCOPED_TRACE(celda);
    FormPrecios t;
    t.pon({{0, "1001"}, {96, "-1"}, {5, "UN"}, {10, "UN"}, {43, "UN"}, {8, "3"}, {11, "3"}, {16, "50"}, {18, "0"}});
    QLineEdit caja;
    caja.setText(QStringLiteral("antes"));
    calcula(t, false, &caja, QString::fromUtf8(celda));
    EXPECT_EQ(str(caja.text()), "antes");
    EXPECT_EQ(t.m(16), dinero("50"));  // k = 1: amounts unchanged
    EXPECT_EQ(str(t.c(9)), "1");
  }
}

// A line without a unit falls in branch 0 and is left before anything is written: the x in column
// 9 survives, column 19 stays empty and no total is shown.
TEST(CalculaLineaArticulo, UnidadVaciaNoEscribeNada) {
  FormPrecios t;
  t.pon({{0, "1001"}, {5, ""}, {43, "UN"}, {16, "100"}, {9, "x"}});
  calcula(t);
  EXPECT_EQ(str(t.c(9)), "x");
  EXPECT_EQ(str(t.c(19)), "");
  EXPECT_TRUE(t.grillas.mostrados.isEmpty());
  EXPECT_EQ(str(t.f.LblTotal->text()), "sin total");
}

// Going from UN to a box of 12 multiplies the prices and also the totals already on the line: 100
// becomes 1200, 300 becomes 3600 and 363 becomes 4356. The quantity stays 3, and 3 x 1200 = 3600
// keeps the line consistent without running the totals again.
TEST(CalculaLineaArticulo, CambioAUnidadDeEmpaqueMultiplicaTodoYSoloRefrescaLaBarra) {
  FormPrecios t;
  t.pon({{0, "1001"}, {5, "CJ"}, {43, "UN"}, {69, "UN"}, {8, "3"}, {16, "100"}, {40, "60"}, {42, "2"}, {95, "1"},
         {80, "100"}, {19, "100"}, {17, "300"}, {20, "363"}, {29, "121"}, {18, "0"}, {35, "21"}});
  calcula(t);
  EXPECT_EQ(str(t.c(9)), "12");
  EXPECT_EQ(str(t.c(32)), "*");
  EXPECT_EQ(str(t.c(8)), "3");
  const std::pair<int, const char*> esperado[] = {{16, "1200"}, {40, "720"}, {42, "24"}, {95, "12"}, {80, "1200"},
                                                  {19, "1200"}, {17, "3600"}, {20, "4356"}, {29, "1452"}};
  for (const auto& [columna, valor] : esperado) EXPECT_EQ(str(t.c(columna)), valor) << columna;
  EXPECT_TRUE(t.grillas.mostrados.isEmpty());  // the label keeps its caption
  EXPECT_EQ(str(t.f.LblTotal->text()), "sin total");
  EXPECT_FALSE(t.barra().isEmpty());
}

TEST(CalculaLineaArticulo, UnidadSinEquivalencia) {
  FormPrecios t;
  // Without equivalence rows no factor can be found for CJ. The operator is told, the error flag
  // goes up, and the earlier 12 with its slash is replaced by a neutral 1 with an asterisk, so the
  // price of 100 is not converted by a leftover factor.
  t.ejecuta(QStringLiteral("DELETE FROM s_ta_equiv"));
  t.pon({{0, "1001"}, {5, "CJ"}, {43, "UN"}, {69, "UN"}, {9, "12"}, {32, "/"}, {16, "100"}});
  t.dialogs.expectMsgBox().prompt(QStringLiteral("La Unidad Informada no Tiene Equivalencias con la unidad Base")).answer(ui::vbOK);
  calcula(t);
  EXPECT_TRUE(t.f.estado.mErrorValidacion);
  EXPECT_EQ(str(t.c(9)), "1");
  EXPECT_EQ(str(t.c(32)), "*");
  EXPECT_EQ(str(t.c(16)), "100");
  EXPECT_TRUE(t.grillas.mostrados.isEmpty());
  EXPECT_EQ(str(t.barra()), "");
}

// The reverse of the change to boxes: column 69 says the amounts refer to CJ while the line is now
// in UN, so they are divided by 12. 1200 becomes 100 and 720 becomes 60; the VAT rate of 0 is then
// filled in, and 100 x 1,21 gives 121.
TEST(CalculaLineaArticulo, VueltaALaUnidadBase) {
  FormPrecios t;
  t.pon({{0, "1001"}, {5, "UN"}, {43, "UN"}, {69, "CJ"}, {8, "1"}, {16, "1200"}, {40, "720"}, {18, "0"}, {35, "0"},
         {28, "0"}});
  calcula(t);
  EXPECT_EQ(str(t.c(32)), "/");
  EXPECT_EQ(t.m(16), dinero("100"));
  EXPECT_EQ(str(t.c(40)), "60");
  EXPECT_EQ(str(t.c(35)), "21");  // the general rate
  EXPECT_EQ(t.m(19), dinero("100"));
  EXPECT_EQ(t.m(29), dinero("121"));
  EXPECT_EQ(t.grillas.mostrados.size(), 1);
}

TEST(CalculaLineaArticulo, CompletarLaLinea) {
  // Letters B and C keep the price with VAT the completion writes (the line totals rewrite it
  // for the others).
  struct Caso {
    const char* nombre;
    const char* empresa;
    const char* cliente;
    const char* exento;
    const char* conIvaLista;
    const char* importe;
    const char* conIva;  // empty: the price without VAT
  } casos[] = {
      {"exento en el maestro: el precio sin IVA", "4", "1", "-1", "-1", "121", ""},
      {"lista con IVA, letra C: 0", "4", "1", "0", "-1", "121", "0"},
      {"letra B: el precio tal cual", "1", "4", "0", "0", "121", "121"},
      {"letra A: con IVA", "1", "1", "0", "0", "100", "121"},
  };
  // The company's and the customer's VAT conditions together decide the letter: company 4 gives C,
  // company 1 with customer 4 gives B, and company 1 with customer 1 gives A, where 100 is
  // completed to 121.
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    FormPrecios t;
    t.f.estado.CondicionIVAEmpresa = QString::fromUtf8(k.empresa);
    t.condicion(QString::fromUtf8(k.cliente));
    // A coefficient of 1 keeps the way back to the base unit from altering the price, so the
    // expected figures show the VAT completion alone.
    t.ejecuta(QStringLiteral("UPDATE s_ta_equiv SET Coeficiente = 1"));  // UN against CJ: "/" 1
    t.pon({{0, "1001"}, {5, "UN"}, {43, "UN"}, {69, "CJ"}, {8, "1"}, {16, k.importe}, {18, k.exento}, {35, "21"},
           {28, k.conIvaLista}});
    calcula(t);
    // An empty expectation asks for equality with column 19 rather than a fixed figure; the check
    // that column 19 is not zero keeps two empty cells from passing as equal.
    if (*k.conIva)
      EXPECT_EQ(t.m(29), dinero(k.conIva));
    else
      EXPECT_EQ(t.m(29), t.m(19));
    EXPECT_FALSE(t.m(19).isZero());
  }
}

TEST(CalculaLineaArticulo, LineaEnSuUnidadBase) {
  struct Caso {
    const char* nombre;
    bool preciosFinales;
    const char* condicion;
    const char* tipo;  // voucher-type entry
    bool robaIva;
    const char* iva;
    const char* importe;
    const char* sinIva;
    const char* conIva;
  } casos[] = {
      {"letra A", false, "1", "Factura    FC", false, "21", "100", "100", "121"},
      {"tasa 0: la general", false, "1", "Factura    FC", false, "0", "100", "100", "121"},
      {"precios finales: sin impuestos ni IVA", true, "1", "Factura    FC", false, "21", "142", "100", "121"},
      {"precios finales, condicion 7: el precio tal cual", true, "7", "Factura    FC", false, "21", "142", "142", "171,82"},
      {"precios finales en proforma", true, "1", "Proforma    FP", false, "21", "142", "142", "171,82"},
      {"precios finales en proforma que roba IVA", true, "1", "Proforma    FP", true, "21", "142", "100", "121"},
  };
  // With final prices the 142 typed includes the taxes in columns 42 and 95 and the VAT: 142 - 10
  // - 11 = 121, and 121 / 1,21 = 100. Condition 7 and a plain proforma skip that step, so 142 is
  // taken as net and 142 x 1,21 = 171,82. The proforma with RobaIvaProforma set is broken down
  // like the invoice.
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    FormPrecios t;
    t.f.CmbTC->addItem(QString::fromUtf8(k.tipo));
    t.f.estado.PreciosFinales = k.preciosFinales;
    if (k.preciosFinales) t.setCfg(QStringLiteral("PreciosFinales"), QStringLiteral("SI"));  // the totals' own reading
    t.f.estado.RobaIvaProforma = k.robaIva;
    t.condicion(QString::fromUtf8(k.condicion));
    // The 3 and the slash are leftovers of an earlier unit. In the base unit they must be reset to
    // 1 and an asterisk without dividing anything, which the untouched 99,5 in column 80 confirms.
    t.pon({{0, "1001"}, {5, "UN"}, {43, "UN"}, {8, "1"}, {16, k.importe}, {42, "10"}, {95, "11"}, {18, "0"}, {35, k.iva},
           {80, "99,5"}, {9, "3"}, {32, "/"}});
    calcula(t);
    EXPECT_EQ(t.m(19), dinero(k.sinIva));
    EXPECT_EQ(t.m(29), dinero(k.conIva));
    EXPECT_EQ(str(t.c(35)), "21");
    EXPECT_EQ(str(t.c(9)), "1");
    EXPECT_EQ(str(t.c(32)), "*");
    EXPECT_EQ(str(t.c(80)), "99,5");
    EXPECT_EQ(t.grillas.mostrados.size(), 1);
    EXPECT_NE(str(t.f.LblTotal->text()), "sin total");
  }
}

// An empty price cannot be converted to a number, so error 13, type mismatch, travels up to the
// caller. It is raised before column 19 is written and before the line is totalled, hence the old
// text remains.
TEST(CalculaLineaArticulo, PrecioVacioVaAlProtocoloDelLlamador) {
  FormPrecios t;
  t.pon({{0, "1001"}, {5, "UN"}, {43, "UN"}, {8, "1"}, {16, ""}, {18, "0"}, {19, "previo"}});
  try {
    calcula(t);
    ADD_FAILURE() << "no error";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.number(), 13);
  }
  EXPECT_EQ(str(t.c(19)), "previo");
  EXPECT_TRUE(t.grillas.mostrados.isEmpty());
}

TEST(CalculaLineaArticulo, Maderera) {
  struct Caso {
    const char* nombre;
    std::initializer_list<std::pair<int, const char*>> celdas;
    bool largoCambiado;
    const char* importe;   // column 16 afterwards
    const char* importe15;  // column 15 afterwards
  } casos[] = {
      {"pie a metro lineal", {{5, "ML"}, {14, "P2"}, {3, "2"}, {4, "6"}, {16, "100"}, {15, ""}}, false, "300", "100"},
      {"hojas: medidas en pulgadas", {{5, "HO"}, {14, "P2"}, {3, "254"}, {4, "127"}, {15, "1"}, {9, "0"}}, false, "1250", "1"},
      {"tiras: del largo anterior al nuevo", {{5, "TI"}, {14, "TI"}, {15, "30"}, {9, "4"}, {86, "3"}}, true, "40", "30"},
      {"tiras sin cambio de largo", {{5, "TI"}, {14, "TI"}, {15, "30"}, {9, "4"}, {86, "3"}}, false, "30", "30"},
      {"tiras de largo 0", {{5, "TI"}, {14, "TI"}, {15, "30"}, {9, "0"}}, false, "30", "30"},
      {"hoja al metro cuadrado con una medida", {{5, "HO"}, {14, "M2"}, {3, "2"}, {4, "0"}, {9, "0"}, {15, "10"}}, false, "20", "10"},
      {"metro cuadrado a metro lineal", {{5, "ML"}, {14, "M2"}, {4, "50"}, {15, "100"}}, false, "50", "100"},
      {"metro lineal a metro cuadrado", {{5, "M2"}, {14, "ML"}, {4, "50"}, {15, "1"}}, false, "2", "1"},
  };
  // Worked figures: the linear metre case gives 100 x 2 x 6 x 0,25 = 300. For sheets in feet 254
  // and 127 become 100 and 50 inches, and 100 x 50 x 0,25 = 1250. A strip priced 30 at length 3
  // costs 30 / 3 x 4 = 40 at length 4, but only when the length is reported as changed. Square to
  // linear metres is 100 x 50 x 0,01 = 50, and the reverse divides, 1 / 0,5 = 2. A zero measure is
  // left out of the product, so 10 x 2 = 20.
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    FormPrecios t;
    t.maderera(true);
    t.pon({{0, "1001"}, {43, "UN"}, {8, "1"}, {18, "0"}, {35, "21"}});
    t.pon(k.celdas);
    calcula(t, k.largoCambiado);
    EXPECT_EQ(t.m(16), dinero(k.importe));
    // Column 15 holds the price before conversion. It is filled from column 16 when empty and
    // otherwise left alone, and the result is worked out from it, so a later pass does not convert
    // an already converted price.
    EXPECT_EQ(str(t.c(15)), k.importe15);
    EXPECT_EQ(t.m(19), dinero(k.importe));  // letter A: net
  }
}

// Linear to square metres divides by the width, and a width of 0 raises error 11, division by
// zero. The new price is written after the division, so column 16 still reads 7.
TEST(CalculaLineaArticulo, MadereraDivisionPorCero) {
  FormPrecios t;
  t.maderera(true);
  t.pon({{0, "1001"}, {43, "UN"}, {5, "M2"}, {14, "ML"}, {4, "0"}, {15, "10"}, {16, "7"}});
  try {
    calcula(t);
    ADD_FAILURE() << "no error";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.number(), 11);
  }
  EXPECT_EQ(str(t.c(16)), "7");
}

TEST(CalculaMedidasLinea, CantidadEnLaUnidadDePrecio) {
  struct Caso {
    const char* nombre;
    std::initializer_list<std::pair<int, const char*>> celdas;
    bool largoCambiado;
    const char* mlp2;
    const char* mlm2;
    const char* cantidad;
  } casos[] = {
      {"metros lineales", {{5, "ML"}, {14, "ML"}, {8, "12,5"}}, false, "0,25", "0,01", "12,5"},
      {"tiras al metro", {{5, "TI"}, {14, "ML"}, {8, "3"}, {9, "2,5"}}, false, "0,25", "0,01", "7,5"},
      {"metros en tiras", {{5, "ML"}, {14, "TI"}, {8, "10"}, {9, "2,5"}}, false, "0,25", "0,01", "4"},
      {"tiras en tiras", {{5, "TI"}, {14, "TI"}, {8, "4"}, {9, "3"}}, false, "0,25", "0,01", "3,9999"},
      {"tiras, largo cambiado", {{5, "TI"}, {14, "TI"}, {8, "4"}, {9, "3"}, {86, "2"}}, true, "0,25", "0,01", "6"},
      {"metros al pie", {{5, "ML"}, {14, "P2"}, {8, "10"}, {3, "2"}, {4, "6"}}, false, "0,25", "0,01", "30"},
      {"tiras al pie", {{5, "TI"}, {14, "P2"}, {8, "5"}, {9, "3"}, {3, "1"}, {4, "4"}}, false, "0,25", "0,01", "15"},
      {"hojas al metro cuadrado", {{5, "HO"}, {14, "M2"}, {8, "2"}, {4, "50"}, {9, "3"}}, false, "0,25", "0,01", "3"},
      {"hojas sin medidas", {{5, "HO"}, {14, "M2"}, {8, "2"}, {4, "0"}, {9, "0"}}, false, "0,25", "0,01", "0"},
      {"tiras de largo 0", {{5, "TI"}, {14, "TI"}, {8, "4"}, {9, "0"}}, false, "0,25", "0,01", "4"},
      {"pieza con blancos no es pieza", {{5, "TI "}, {14, "ML"}, {8, "3"}, {9, "2"}}, false, "0,25", "0,01", "3"},
  };
  // Strips to metres multiply by the length, 3 x 2,5 = 7,5, and metres to strips divide, 10 / 2,5
  // = 4. Strips in strips do both, with four decimals kept in between: 4 / 3 = 1,3333, and 1,3333
  // x 3 = 3,9999. After a change of length the old one divides, 4 / 2 x 3 = 6. Feet use the first
  // factor, 10 x 2 x 6 x 0,25 = 30, and square metres the last, 2 x 50 x 3 x 0,01 = 3.
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    FormPrecios t;
    t.maderera(true, k.mlp2, "0,5", k.mlm2);
    t.pon(k.celdas);
    bool largo = k.largoCambiado;
    t.f.precios().CalculaMedidasLinea(largo);
    // A length of 0 leaves strips at their own quantity, whereas sheets without measures come to
    // 0. The unit is matched as it stands: "TI " with a trailing blank is not converted, so 3
    // stays 3 instead of becoming 6.
    EXPECT_EQ(str(t.c(11)), k.cantidad);
  }
}

// Outside lumber mode, or with a unit that is not a lumber one, column 11 keeps its former text;
// it is not cleared or set to the plain quantity.
TEST(CalculaMedidasLinea, FueraDeLaMaderaOUnidadAjenaNoToca) {
  struct Caso {
    bool maderera;
    const char* ud;
  } casos[] = {{false, "ML"}, {true, "KG"}};
  for (const Caso& k : casos) {
    FormPrecios t;
    t.maderera(k.maderera);
    t.pon({{5, k.ud}, {14, "ML"}, {8, "5"}, {11, "previo"}});
    bool largo = false;
    t.f.precios().CalculaMedidasLinea(largo);
    EXPECT_EQ(str(t.c(11)), "previo");
  }
}

TEST(CalculaMedidasLinea, AnchoCeroVaAlLlamadorYConservaLaCantidad) {
  FormPrecios t;
  t.maderera(true);
  t.pon({{5, "M2"}, {14, "ML"}, {8, "5"}, {4, "0"}, {11, "previo"}});
  bool largo = false;
  // The zero width is a divisor here as well, and the exception has to reach the caller with
  // column 11 not yet overwritten.
  EXPECT_THROW(t.f.precios().CalculaMedidasLinea(largo), rt::RuntimeError);
  EXPECT_EQ(str(t.c(11)), "previo");
}

}  // namespace
}  // namespace calculolinea_test
