// Totalling one line of the article, task and other-concept grids: the cells written back.
#include "TotalesFake.h"

#include "platform/runtime/RuntimeError.h"

#include <map>

namespace totals::test {
namespace lineagrilla_test {
namespace {

using Esperado = std::map<int, const char*>;

// Adds nothing to the shared fixture; it gives the article tests a suite name of their own.
class LineaArticuloTest : public TotalesTest {};

// Each case starts from the same line, changes a few cells or arguments, and names only the cells
// it cares about. An expected "" means the cell must be empty, while columns not named are not
// checked.
TEST_F(LineaArticuloTest, CellsWrittenBack) {
  struct Case {
    const char* nombre;
    const char* letra;
    Celdas celdas;  // on top of net price 100, quantity 2, rate 21
    Esperado esperado;
    // Null means the letter comes back as it went in. The routine can change it: C is turned into
    // B, and final prices turn A into B.
    const char* letraDespues = nullptr;
    const char* tc = "FC";
    bool preciosFinales = false, preciosFinalesNeto = false;
    bool articulosExentos = false, redondear = true, robaIva = false, maderera = false, totalFinal = false;
  };
  // At letter A the unit price is net: 2 x 100 = 200. At B it carries VAT: 121 x 2 = 242, and a
  // discount of 10 is then taken with VAT, 24.2, leaving 217.8. Internal and fuel taxes count per
  // unit, 200 + 2 x (5 + 1) = 212, and final prices put them into the unit price, 121 + 5 + 1 =
  // 127. Rounding comes before multiplying: 33.3333 with VAT is 40.33, times 3 gives 120.99. The
  // lumber yard multiplies 40.3333 instead and rounds only the final total, to 121.
  const Case cases[] = {
      {"A net", "A", {},
       {{CA::Importe, "100,00"}, {CA::AuxPrecioSinIVA, "100,00"}, {CA::Total, "200"},
        {CA::TotalFinal, "200"}, {CA::AuxPrecioConIVA, "121"}, {CA::AuxImporteDescuentoArticulo, "0"}}},
      {"A discount", "A", {{CA::PorcDto, "10"}},
       {{CA::Importe, "100,00"}, {CA::Total, "180"}, {CA::TotalFinal, "180"},
        {CA::AuxPrecioConIVA, "108,9"}, {CA::AuxImporteDescuentoArticulo, "20"}}},
      {"B", "B", {},
       {{CA::Importe, "121,00"}, {CA::AuxPrecioSinIVA, "100"}, {CA::Total, "242"}, {CA::TotalFinal, "242"},
        {CA::AuxImporteDescuentoArticulo, "0"}, {CA::AuxPrecioConIVA, ""}}},
      {"B discount carries VAT", "B", {{CA::PorcDto, "10"}},
       {{CA::Importe, "121,00"}, {CA::AuxImporteDescuentoArticulo, "24,2"}, {CA::Total, "217,8"},
        {CA::TotalFinal, "217,8"}}},
      {"C is B", "C", {}, {{CA::Importe, "121,00"}, {CA::Total, "242"}}, "B"},
      {"B exempt line", "B", {{CA::AuxEsExento, "1"}, {CA::PorcDto, "10"}},
       {{CA::Importe, "100,00"}, {CA::AuxImporteDescuentoArticulo, "20"}, {CA::Total, "180"}}},
      {"B exempt articles", "B", {},
       {{CA::Importe, "100,00"}, {CA::AuxPrecioSinIVA, "100"}, {CA::Total, "200"}, {CA::AuxPrecioConIVA, "121"}},
       nullptr, "FC", false, false, true},
      {"B list with VAT", "B", {{CA::AuxListaConIVA, "-1"}, {CA::AuxPrecioConIVA, "121,5"}},
       {{CA::Importe, "121,50"}, {CA::Total, "243"}, {CA::AuxPrecioConIVA, "121,5"}}},
      {"B list with VAT, no price", "B", {{CA::AuxListaConIVA, "-1"}}, {{CA::Importe, "121,00"}}},
      {"proforma without rate", "B", {{CA::IVA, ""}}, {{CA::Importe, "100,00"}, {CA::Total, "200"}},
       nullptr, "FP"},
      {"proforma takes the default rate", "B", {{CA::IVA, ""}}, {{CA::Importe, "121,00"}},
       nullptr, "ncfp", false, false, false, true, true},
      {"invoice takes the default rate", "B", {{CA::IVA, ""}}, {{CA::Importe, "121,00"}}},
      {"quantity 0", "A", {{CA::Cant, "0"}},
       {{CA::Total, "0"}, {CA::AuxImporteDescuentoArticulo, "0"}, {CA::TotalFinal, "0"}}},
      {"rounding adjustment", "A", {{CA::AuxRedondeoLinea, "0,333"}}, {{CA::TotalFinal, "200,333"}}},
      {"internal and fuel taxes", "A", {{CA::Impuestos, "5"}, {CA::ITC, "1"}}, {{CA::TotalFinal, "212"}}},
      {"final prices", "A", {{CA::Cant, "1"}, {CA::Impuestos, "5"}, {CA::ITC, "1"}},
       {{CA::Importe, "127,00"}, {CA::Total, "121"}, {CA::TotalFinal, "127"}}, "B", "FC", true},
      {"final prices net", "B", {},
       {{CA::Importe, "100,00"}, {CA::AuxPrecioSinIVA, "100,00"}, {CA::Total, "200"}, {CA::AuxPrecioConIVA, "121"}},
       "B", "FC", false, true},
      {"not rounded", "B", {{CA::AuxPrecioSinIVA, "33,3333"}},
       {{CA::Importe, "40,3333"}, {CA::Total, "80,6666"}, {CA::TotalFinal, "80,6666"}},
       nullptr, "FC", false, false, false, false},
      {"three decimals", "B", {{CA::CantEquiv, "2"}}, {{CA::Importe, "121,000"}, {CA::Total, "242"}},
       nullptr, "FC", false, false, false, false},
      {"equivalence with rounding", "B", {{CA::CantEquiv, "2"}}, {{CA::Importe, "121,00"}}},
      // the rounded unit price times the quantity
      {"rounded unit price", "B", {{CA::AuxPrecioSinIVA, "33,3333"}, {CA::Cant, "3"}},
       {{CA::Importe, "40,33"}, {CA::Total, "120,99"}, {CA::TotalFinal, "120,99"}}},
      {"lumber yard", "B", {{CA::AuxPrecioSinIVA, "33,3333"}, {CA::Cant, "3"}},
       {{CA::Importe, "40,3333"}, {CA::Total, "120,9999"}, {CA::TotalFinal, "121"}},
       nullptr, "FC", false, false, false, true, false, true},
      {"final total only", "A", {{CA::Importe, "50"}},
       {{CA::Importe, "50"}, {CA::AuxPrecioSinIVA, "100"}, {CA::Total, "0"}, {CA::TotalFinal, "0"}},
       nullptr, "FC", false, false, false, true, false, false, true},
  };
  for (const Case& c : cases) {
    // A new one for each case, so that neither the settings nor the errors of one case reach the
    // next.
    Banco banco;
    // Both settings are written in every case, and before the object is created.
    banco.entorno.set("PreciosFinales", c.preciosFinales ? "SI" : "NO");
    banco.entorno.set("PreciosFinalesNeto", c.preciosFinalesNeto ? "SI" : "NO");
    banco.entorno.sesion.ModoMaderera = c.maderera;
    auto t = banco.crea();
    Celdas celdas{{CA::IdArticulo, "A1"}, {CA::AuxPrecioSinIVA, "100"}, {CA::Cant, "2"}, {CA::IVA, "21"}};
    // Appended after the defaults, so the same column can appear twice; the case depends on the
    // later text replacing the earlier one, as when quantity 3 follows quantity 2.
    celdas.insert(celdas.end(), c.celdas.begin(), c.celdas.end());
    ui::FlexGrid g = grilla(CA::kColumnas, {celdas});
    // A variable of its own, because the routine writes the letter back.
    QString letra = QString::fromLatin1(c.letra);
    t->TotalizaLineaArticulos(g, 1, letra, "A1", c.totalFinal, false, c.articulosExentos, c.redondear,
                              QString::fromLatin1(c.tc), c.robaIva);
    for (const auto& [col, texto] : c.esperado)
      EXPECT_EQ(g.TextMatrix(1, col), QString::fromUtf8(texto)) << c.nombre << ", column " << col;
    EXPECT_EQ(letra, QString::fromLatin1(c.letraDespues ? c.letraDespues : c.letra)) << c.nombre;
    // A case whose cells come out right still fails if an error was reported on the way.
    EXPECT_TRUE(banco.entorno.errores.empty()) << c.nombre;
  }
}

// The quantity "dos" is no number. The handler's answer of 3 makes the routine leave at that
// point: the unit price keeps the 7 it had and the final total is never written. The reported
// routine name differs from the method name by one letter, and the test holds it to that exact
// text.
TEST_F(LineaArticuloTest, FailureLeavesWithTheCellsWritten) {
  auto t = b.crea();
  ui::FlexGrid g = grilla(CA::kColumnas, {articulo("dos", "100", "7", "21")});
  b.entorno.alFallar = [](const rt::RuntimeError&, const QString&) { return 3; };
  QString letra = "A";
  t->TotalizaLineaArticulos(g, 1, letra);
  ASSERT_EQ(b.entorno.errores.size(), 1u);
  EXPECT_EQ(b.entorno.errores[0].numero, rt::kErrTypeMismatch);
  EXPECT_EQ(b.entorno.errores[0].rutina, QStringLiteral("TotalizarLineaArticulos"));
  EXPECT_EQ(g.TextMatrix(1, CA::Importe), QStringLiteral("7"));
  EXPECT_TRUE(g.TextMatrix(1, CA::TotalFinal).isEmpty());
}

// A line totalled again by the same object (which leaves a line as it is when nothing it reads
// or writes changed) ends as a fresh object writes it, after each change of the line, of its
// arguments and of what the texts depend on; a failure is reported at every call.
TEST_F(LineaArticuloTest, AskedAgainEndsAsAFreshTotalling) {
  // This object lives through all the steps and may carry something over from one call to the
  // next. The reference result comes from a new object at each step.
  auto t = b.crea();
  ui::FlexGrid g = grilla(CA::kColumnas, {articulo("2", "100", "", "21"), articulo("1", "50", "", "10,5")});
  // Two grids with the same contents: the long-lived object works on g, the new ones on copia.
  // They must never be exchanged, as each step continues from the cells the one before wrote.
  ui::FlexGrid copia = g;
  QString letra = QStringLiteral("A");
  int fila = 1;
  bool exentos = false, totalFinal = false;
  // Captures by reference, so changes to the row, the letter and the flags made between steps are
  // seen at the next call.
  const auto totaliza = [&](const char* paso) {
    SCOPED_TRACE(paso);
    // Each call gets its own copy of the letter. C comes back as B, and without the copies the
    // next step would no longer ask with C.
    QString letraNueva = letra, letraCopia = letra;
    const size_t errores = b.entorno.errores.size();
    t->TotalizaLineaArticulos(g, fila, letraNueva, QStringLiteral("ART"), totalFinal, false, exentos, true,
                              QStringLiteral("FC"), false);
    // Errors of the first call alone; the check after the second call requires the new object to
    // add exactly as many. A failure reported once and then skipped would show here.
    const size_t mios = b.entorno.errores.size() - errores;
    b.crea()->TotalizaLineaArticulos(copia, fila, letraCopia, QStringLiteral("ART"), totalFinal, false, exentos, true,
                                     QStringLiteral("FC"), false);
    EXPECT_EQ(b.entorno.errores.size() - errores - mios, mios);
    EXPECT_EQ(letraNueva, letraCopia);
    // Compares the whole grid and not only the line in hand, so a write to the other line is
    // noticed too.
    for (int r = 1; r < g.Rows(); ++r)
      for (int c = 0; c < g.Cols(); ++c) ASSERT_EQ(g.TextMatrix(r, c), copia.TextMatrix(r, c)) << "row " << r << ", column " << c;
  };
  // Writes the same text into both grids at the current row, which keeps them comparable.
  const auto pon = [&](int col, const char* texto) {
    g.setTextMatrix(fila, col, QString::fromUtf8(texto));
    copia.setTextMatrix(fila, col, QString::fromUtf8(texto));
  };
  totaliza("first");
  totaliza("again");
  pon(CA::AuxPrecioSinIVA, "100");
  totaliza("the net price written plainly by another rule");
  pon(CA::Cant, "3");
  totaliza("another quantity");
  // From here on some steps change the text but not the number. Treating such a cell as unchanged
  // is only right if what is written back would be the same.
  pon(CA::Cant, "3,00");
  totaliza("the same quantity written otherwise");
  pon(CA::CantEquiv, "3,0");
  totaliza("the equivalent quantity written");
  pon(CA::IVA, "21,00");
  totaliza("the same rate written otherwise");
  pon(CA::PorcDto, "10");
  totaliza("a discount");
  pon(CA::PorcDto, "10,0");
  totaliza("the same discount written otherwise");
  pon(CA::PorcDto, "");
  totaliza("no discount");
  // This cell is a result and not an input: it must be put right again although nothing the line
  // is computed from has changed.
  pon(CA::Total, "0");
  totaliza("a written cell changed");
  // Changes nothing in the grid, only how numbers are written, so the texts have to be produced
  // again.
  common::formatoSettings().CantidadDecimales = QStringLiteral("3");
  totaliza("three decimals");
  {
    // Holds until the end of the block, after which the decimal comma is back. The step that
    // follows then meets, under the comma, whatever texts were written under the point.
    rt::RegionalGuard punto(rt::Regional::decimalPoint());
    pon(CA::AuxPrecioSinIVA, "100.5");
    totaliza("decimal point");
    totaliza("decimal point again");
  }
  totaliza("decimal comma again");
  // Asked twice in a row with C, since a line left as it is must still give back the letter B.
  letra = QStringLiteral("C");
  totaliza("letter C");
  totaliza("letter C again");
  pon(CA::AuxPrecioSinIVA, "100,5");
  totaliza("letter C, another net price");
  pon(CA::AuxPrecioSinIVA, "100,50");
  totaliza("letter C, the same net price written otherwise");
  pon(CA::AuxListaConIVA, "-1");
  // With the list flag set, this cell becomes an input: the unit price is taken from it and no
  // longer from the net price.
  pon(CA::AuxPrecioConIVA, "130");
  totaliza("a list with VAT");
  pon(CA::AuxPrecioConIVA, "131");
  totaliza("a list with VAT, another price with VAT");
  pon(CA::AuxListaConIVA, "0");
  // In this mode the unit price is read and not written, so a change to it has to be noticed, as
  // the step with 60 checks.
  totalFinal = true;
  pon(CA::Importe, "50");
  totaliza("a final total only");
  pon(CA::Importe, "60");
  totaliza("a final total only, another unit price");
  totalFinal = false;
  exentos = true;
  totaliza("exempt articles");
  // Switches line and then back, so what is remembered of one line must not be taken for the
  // other.
  fila = 2;
  totaliza("the other line");
  fila = 1;
  pon(CA::AuxPrecioSinIVA, "33,33333");
  letra = QStringLiteral("A");
  totaliza("five decimals, rounded when written");
  totaliza("five decimals again");
  // From here on errors make the routine leave. The failing line is asked for twice, because a
  // failure must not be remembered as a finished line.
  b.entorno.alFallar = [](const rt::RuntimeError&, const QString&) { return 3; };
  pon(CA::Cant, "dos");
  totaliza("a quantity that does not read");
  totaliza("the same failure");
}

// Tasks take their exemption from a lookup by code, so the fixture registers one taxed task, T1,
// and one exempt, EX. Any other code is unknown.
class LineaTareaTest : public TotalesTest {
 protected:
  void SetUp() override {
    // The base set-up goes first, and the tasks are added to what it leaves.
    TotalesTest::SetUp();
    b.entorno.tareas.insert("T1", false);
    b.entorno.tareas.insert("EX", true);
  }
};

// The price is per hour and the time is counted in whole minutes: 1:30 at 121 gives 181.50, and
// 2:10 at 60 gives 130. A comma does not separate decimals, so "1,5" counts as one hour; "0.125"
// is 7.5 minutes, taken as 8, which gives 100 x 8 / 60 = 13.33. Negative or empty time gives 0.
// Blanks and lower case in the letter do not matter. C keeps net prices here, while for articles
// it becomes B.
TEST_F(LineaTareaTest, CellsWrittenBack) {
  struct Case {
    const char* letra;
    const char* codigo;
    const char* horas;
    Celdas mas;
    Esperado esperado;
    // Exempting all services leaves out the VAT but does not mark the line: its exemption cell
    // still shows 0, the state of the task itself. With the final total only, that cell is not
    // written at all.
    bool serviciosExentos = false, totalFinal = false;
  };
  const Case cases[] = {
      {"B", "T1", "1:30", {},
       {{CT::ImporteSinIVA, "100"}, {CT::AuxEsExento, "0"}, {CT::Importe, "121,00"}, {CT::Total, "181,50"}}},
      {" b ", "T1", "1:30", {}, {{CT::Importe, "121,00"}}},
      {"A", "T1", "1:30", {}, {{CT::Importe, "100,00"}, {CT::Total, "150,00"}}},
      {"C", "T1", "1:30", {}, {{CT::Importe, "100,00"}}},
      {"B", " EX ", "1:30", {}, {{CT::AuxEsExento, "1"}, {CT::Importe, "100,00"}, {CT::Total, "150,00"}}},
      {"B", "T1", "1:30", {}, {{CT::AuxEsExento, "0"}, {CT::Importe, "100,00"}}, true},
      {"B", "T1", "1:30", {{CT::AuxTasaIVA, "10,5"}}, {{CT::Importe, "110,50"}, {CT::Total, "165,75"}}},
      {"A", "T1", "0:45", {}, {{CT::Total, "75,00"}}},
      {"A", "T1", "2:10", {{CT::ImporteSinIVA, "60"}}, {{CT::Total, "130,00"}}},
      {"A", "T1", "", {}, {{CT::Total, "0,00"}}},
      {"A", "T1", "1,5", {}, {{CT::Total, "100,00"}}},  // the period is the only decimal separator
      {"A", "T1", "0.125", {}, {{CT::Total, "13,33"}}},  // 7,5 minutes count 8
      {"A", "T1", "-1:00", {}, {{CT::Total, "0,00"}}},
      {"A", "T1", "1:00", {{CT::ImporteSinIVA, "100,5"}}, {{CT::ImporteSinIVA, "100,5"}, {CT::Total, "100,50"}}},
      {"B", "T1", "1:00", {{CT::Importe, "90"}, {CT::ImporteSinIVA, "80"}},
       {{CT::Importe, "90"}, {CT::ImporteSinIVA, "80"}, {CT::AuxEsExento, ""}, {CT::Total, "90,00"}}, false, true},
  };
  for (const Case& c : cases) {
    auto t = b.crea();
    Celdas celdas{{CT::Codigo, QString::fromLatin1(c.codigo)}, {CT::Cantidad, c.horas}, {CT::ImporteSinIVA, "100"}};
    // Added after the defaults, so the cells of a case win over them.
    celdas.insert(celdas.end(), c.mas.begin(), c.mas.end());
    ui::FlexGrid g = grilla(CT::kColumnas, {celdas});
    t->TotalizaLineaTareas(g, 1, QString::fromLatin1(c.letra), QString::fromLatin1(c.codigo), c.totalFinal,
                           c.serviciosExentos);
    for (const auto& [col, texto] : c.esperado)
      EXPECT_EQ(g.TextMatrix(1, col), QString::fromUtf8(texto)) << c.letra << " " << c.horas << ", column " << col;
  }
  // Checked once for all cases, as they share one environment that collects the errors.
  EXPECT_TRUE(b.entorno.errores.empty());
}

// The same unknown task with both answers. When errors are ignored, the routine goes on with the
// unit price already in the line, 90 for one hour, and writes the total. When the answer is to
// leave, the first failed read ends it and the total stays empty.
TEST_F(LineaTareaTest, UnknownTaskGoesToTheErrorRoutine) {
  auto t = b.crea();
  {
    ui::FlexGrid g = grilla(CT::kColumnas, {{{CT::Codigo, "ZZ"}, {CT::Cantidad, "1:00"}, {CT::ImporteSinIVA, "100"},
                                             {CT::Importe, "90"}}});
    b.entorno.alFallar = [](const rt::RuntimeError&, const QString&) { return kIgnorar; };
    t->TotalizaLineaTareas(g, 1, "B", "ZZ");
    ASSERT_EQ(b.entorno.errores.size(), 2u);  // both reads of its exemption fail
    // The database error for reading a record that is not there.
    EXPECT_EQ(b.entorno.errores[0].numero, 3021);
    EXPECT_EQ(b.entorno.errores[0].rutina, QStringLiteral("TotalizaLineaTareas"));
    EXPECT_TRUE(g.TextMatrix(1, CT::AuxEsExento).isEmpty());
    EXPECT_EQ(g.TextMatrix(1, CT::Importe), QStringLiteral("90"));
    EXPECT_EQ(g.TextMatrix(1, CT::Total), QStringLiteral("90,00"));
  }
  // Emptied so that the count below covers only the second run.
  b.entorno.errores.clear();
  {
    ui::FlexGrid g = grilla(CT::kColumnas, {{{CT::Codigo, "ZZ"}, {CT::Cantidad, "1:00"}, {CT::ImporteSinIVA, "100"}}});
    b.entorno.alFallar = [](const rt::RuntimeError&, const QString&) { return 3; };
    t->TotalizaLineaTareas(g, 1, "B", "ZZ");
    EXPECT_EQ(b.entorno.errores.size(), 1u);
    EXPECT_TRUE(g.TextMatrix(1, CT::Total).isEmpty());
  }
}

// Needs no tasks or other preparation, so it adds nothing to the shared fixture.
class LineaOtroTest : public TotalesTest {};

// Two amounts are written, without and with VAT, and they are the same for letters A and B: 100
// and 121. The SinIva mark on the line or the exemption argument each suffice to make both 100.
// With the final total only, neither cell is touched, so the text stays "100" without decimals. A
// negative amount keeps its sign through the calculation.
TEST_F(LineaOtroTest, CellsWrittenBack) {
  struct Case {
    const char* letra;
    const char* importe;
    Celdas mas;
    bool exento, totalFinal;
    // The expected texts of the amount without VAT and the amount with VAT, in that order.
    const char* col1, *col2;
  };
  const Case cases[] = {
      {"A", "100", {}, false, false, "100,00", "121,00"},
      {"B", "100", {}, false, false, "100,00", "121,00"},
      {"A", "100", {{CO::SinIva, "-1"}}, false, false, "100,00", "100,00"},
      {"A", "100", {}, true, false, "100,00", "100,00"},
      {"A", "100", {}, false, true, "100", ""},
      {"A", "33,33333", {}, false, false, "33,33", "40,33"},
      {"A", "-100", {}, false, false, "-100,00", "-121,00"},
  };
  for (const Case& c : cases) {
    auto t = b.crea();
    ui::FlexGrid g = grilla(CO::kColumnas, {otro(c.importe, c.mas)});
    t->TotalizaLineaOtrosConceptos(g, 1, c.letra, c.totalFinal, false, c.exento);
    EXPECT_EQ(g.TextMatrix(1, CO::ImporteSIva), QString::fromLatin1(c.col1)) << c.importe;
    EXPECT_EQ(g.TextMatrix(1, CO::Importe), QString::fromLatin1(c.col2)) << c.importe;
  }
}

}  // namespace
}  // namespace lineagrilla_test
}  // namespace totals::test
