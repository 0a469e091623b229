// The article lines before a save: stock marking, the three-rate limit, each line's unit,
// quantity and discount again, the pending quantity of the origin, and the lots' import origin.
#include "voucher/rules/DatosValidosFixture.h"

#include "platform/ui/DialogService.h"
#include "support/Texto.h"

#include <gtest/gtest.h>

namespace datosvalidoslineas_test {
using datosvalidostest::Cpte;
namespace col = common::ColArticulo;

namespace {

// Whether every cell of the row is painted red.
bool roja(ui::FlexGrid& g, int fila) {
  // One cell of another colour is enough to answer false, so a partly painted row does not count
  // as red.
  for (int c = 0; c < g.Cols(); ++c)
    if (g.cellBackColor(fila, c) != 255) return false;
  return true;
}

}  // namespace

TEST(DatosValidosLineas, SinStockSePintaEnLosTiposQueFacturan) {
  struct Caso {
    const char* tipo;
    bool controla;  // NoFacturaSinStock
    const char* stock;
    bool roja;
  };
  // The line asks for 5 throughout. Stock 3 falls short and stock 5 just covers it, so FC with 5
  // stays unpainted. NP and RM stay unpainted even when short, and so does FC with the switch off.
  const Caso casos[] = {
      {"FC", true, "3", true}, {"TKFC", true, "3", true}, {"ND", true, "3", true}, {"NP", true, "3", false},
      {"RM", true, "3", false}, {"FC", true, "5", false}, {"FC", false, "3", false},
  };
  for (const Caso& c : casos) {
    Cpte f;
    f.tipo("Comprobante", c.tipo);
    // Condition 2 has no letter check, which leaves stock as the subject of the case whatever the
    // voucher type.
    f.caja("CONDICIONIVA").setText(QStringLiteral("2"));
    f.form.estado.NoFacturaSinStock = c.controla;
    // Overwrites the line of quantity 2 that the fixture put in row 1.
    f.linea(1, "A1", "5");
    f.form.MSFlexGrid2.setTextMatrix(1, col::AuxStockDisponible, QLatin1String(c.stock));
    EXPECT_TRUE(f.valida()) << c.tipo << " " << c.stock;  // it neither refuses nor warns
    EXPECT_EQ(roja(f.form.MSFlexGrid2, 1), c.roja) << c.tipo << " " << c.stock;
  }
}

TEST(DatosValidosLineas, UnaCuartaAlicuotaSeRechazaAntesDeLasLineas) {
  Cpte f;
  const char* tasas[] = {"21", "10,5", "27", "2,5"};
  for (int i = 0; i < 4; ++i) {
    // Rows 1 to 4 get one rate apiece, so the fourth line brings in the fourth distinct rate.
    // Writing row 4 also grows the grid to leave a free entry row below it.
    f.linea(i + 1, "A1", "1");
    f.form.MSFlexGrid2.setTextMatrix(i + 1, col::IVA, QLatin1String(tasas[i]));
  }
  f.aviso(QStringLiteral("El comprobante no puede tener más de 3 alicuotas. Corrijalo para continuar."), ui::vbInformation,
          QStringLiteral("Aviso"));
  EXPECT_FALSE(f.valida());
  // The article editor was not validated for any line, so the rate count comes before the walk
  // over the lines.
  EXPECT_TRUE(f.celdas().isEmpty());
  EXPECT_EQ(str(f.caja("NUMERO").text()), "123");  // the validation ended there
  EXPECT_FALSE(f.form.estado.mRevalidando);
}

TEST(DatosValidosLineas, QueLineasSeValidanYLaAplicacionParcial) {
  struct Caso {
    const char* nombre;
    const char* codigo;
    const char* cantidad;
    const char* resto;  // column 25
    bool validada;
    bool parcial;
  };
  // The partial flag compares the two columns as text: "5" against "5,00" counts as a difference,
  // and so does "5" against an empty rest. It is also raised by a line without a code (3 against
  // 2), although that line is not validated. A zero quantity skips the validation too, but with
  // equal texts raises nothing.
  const Caso casos[] = {
      {"igual", "A1", "5", "5", true, false},
      {"mismo valor otra forma", "A1", "5", "5,00", true, true},
      {"cantidad cero", "A1", "0", "0", false, false},
      {"sin codigo con diferencia", "", "3", "2", false, true},
      {"sin resto", "A1", "5", "", true, true},
  };
  for (const Caso& c : casos) {
    Cpte f;
    f.linea(1, c.codigo, c.cantidad);
    // Must follow linea(), which copies the quantity into this column and would wipe out the
    // case's own value.
    f.form.MSFlexGrid2.setTextMatrix(1, col::AuxRestoPorAplicar, QLatin1String(c.resto));
    if (!c.validada) {
      // A voucher with no line at all asks first.
      f.form.MSFlexGrid3.setTextMatrix(1, 0, QStringLiteral("Flete"));
    }
    EXPECT_TRUE(f.valida()) << c.nombre;
    EXPECT_EQ(!f.celdas().isEmpty(), c.validada) << c.nombre;
    EXPECT_EQ(f.form.estado.mPedidoConPendientes, c.parcial) << c.nombre;
  }
}

TEST(DatosValidosLineas, UnaUnidadRechazadaDetieneAntesDeLaCantidad) {
  Cpte f;
  f.linea(2, "A2", "1");
  // The blanks are there to be trimmed: the validation is expected to receive "KG".
  f.form.MSFlexGrid2.setTextMatrix(1, col::UD, QStringLiteral(" KG "));
  f.validacion.rechaza << QStringLiteral("IdUnidad");
  EXPECT_FALSE(f.valida());
  // The list ends at the unit of row 1: neither its quantity nor anything of row 2 was asked.
  EXPECT_EQ(f.celdas(), QStringList{QStringLiteral("IdUnidad=KG [1,5]")});
}

TEST(DatosValidosLineas, UnaCantidadRechazadaDejaCorrerElRestoDeLaLineaYRechaza) {
  Cpte f;
  f.linea(2, "A2", "1");
  // Goes in as "2,50" and reaches the editor as "2,5", so the cell text is rewritten as a number
  // before it is validated.
  f.form.MSFlexGrid2.setTextMatrix(1, col::Cant, QStringLiteral("2,50"));
  f.form.MSFlexGrid2.setTextMatrix(1, col::PorcDto, QStringLiteral("5"));
  f.validacion.rechaza << QStringLiteral("Cantidad");
  // The accepted discount clears the flag; the refused quantity still refuses the voucher.
  EXPECT_FALSE(f.valida());
  EXPECT_EQ(f.celdas(), (QStringList{QStringLiteral("IdUnidad=UN [1,5]"), QStringLiteral("Cantidad=2,5 [1,8]"),
                                     QStringLiteral("PorcDtoArticulo=5 [1,13]")}));
}

TEST(DatosValidosLineas, OrigenDeLosLotesUnaVezPorTexto) {
  Cpte f(QStringLiteral(
      "INSERT INTO STK_DESPACHOS (NroLote, fecha, ControladoPor, Descripcion, IDORIGEN) VALUES ('L1', '15/03/2024', 'Aduana BA', 'Despacho 1', 'CN')\n"
      "INSERT INTO STK_DESPACHOS (NroLote, fecha, ControladoPor, Descripcion, IDORIGEN) VALUES ('L2', NULL, NULL, 'Despacho 2', 'BR')\n"
      "INSERT INTO STK_DESPACHOS (NroLote, fecha, ControladoPor, Descripcion, IDORIGEN) VALUES ('L3', '01/01/2024', 'X', 'Sin origen', NULL)\n"
      "INSERT INTO STK_DESPACHOS (NroLote, fecha, ControladoPor, Descripcion, IDORIGEN) VALUES ('O''1', NULL, NULL, 'Comilla', 'UY')\n"));
  // Lower case is accepted as on.
  f.setCfg(QStringLiteral("IMPRIMEORIGENLOTE"), QStringLiteral("si"));
  f.linea(2, "A2", "1");
  f.linea(3, "A3", "1");
  f.form.MSFlexGrid2.setTextMatrix(1, col::AuxNroLote, QStringLiteral("uno"));
  f.form.MSFlexGrid2.setTextMatrix(2, col::AuxNroLote, QStringLiteral("dos"));
  f.form.MSFlexGrid2.setTextMatrix(3, col::AuxNroLote, QStringLiteral("tres"));
  // Empty and blank pieces between semicolons are skipped. L1 comes up in two lines but gives one
  // row, L3 has no IDORIGEN and gives none, and the quote in O'1 has to survive the query. That
  // leaves L1, L2 and O'1.
  f.reglas.lotes = {{QStringLiteral("uno"), QStringLiteral("L1;;L2;")},
                    {QStringLiteral("dos"), QStringLiteral("L1;L3")},
                    {QStringLiteral("tres"), QStringLiteral(" ;O'1")}};
  ASSERT_TRUE(f.valida());
  const ui::FlexGrid& g = f.form.MSFlexGrid3;
  ASSERT_EQ(g.Rows(), 5);  // the title, three origins and the entry row
  EXPECT_EQ(str(g.TextMatrix(1, 0)), "L1 Ent.15/03/2024 Ad. Aduana BA Orig. Despacho 1");
  // A null date and a null ControladoPor leave their places empty while the labels stay, hence the
  // two blanks before "Orig.".
  EXPECT_EQ(str(g.TextMatrix(2, 0)), "L2 Ent. Ad.  Orig. Despacho 2");
  EXPECT_EQ(str(g.TextMatrix(3, 0)), "O'1 Ent. Ad.  Orig. Comilla");
  EXPECT_TRUE(g.TextMatrix(4, 0).isEmpty());
  // Saving again after a refusal adds none.
  ASSERT_TRUE(f.valida());
  EXPECT_EQ(g.Rows(), 5);
}

TEST(DatosValidosLineas, SinElInterruptorNoHayOrigenDeLotes) {
  // The value is not trimmed: " SI" with a leading blank counts as off, just like "NO".
  for (const char* valor : {"NO", " SI"}) {
    Cpte f(QStringLiteral(
        "INSERT INTO STK_DESPACHOS (NroLote, fecha, ControladoPor, Descripcion, IDORIGEN) VALUES ('L1', NULL, NULL, 'D', 'CN')\n"));
    f.setCfg(QStringLiteral("IMPRIMEORIGENLOTE"), QLatin1String(valor));
    f.form.MSFlexGrid2.setTextMatrix(1, col::AuxNroLote, QStringLiteral("uno"));
    f.reglas.lotes = {{QStringLiteral("uno"), QStringLiteral("L1")}};
    ASSERT_TRUE(f.valida());
    // Two rows are the title and the entry row. Lot L1 does have an origin, so with the switch on
    // it would have added a third.
    EXPECT_EQ(f.form.MSFlexGrid3.Rows(), 2) << valor;
  }
}
}  // namespace datosvalidoslineas_test
