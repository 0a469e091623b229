// A source's article rows: the quantity still pending, prices by letter, the master's
// attributes, the VAT-included list, lots, totals, measures and the merge of repeated articles.
#include "voucher/pending/PendientesFixture.h"

#include "common/LineRecord.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "support/TestDatabase.h"
#include "voucher/FormState.h"

#include <gtest/gtest.h>

namespace filaarticulo_test {
namespace {

namespace colA = common::ColArticulo;
using pendientestest::Formulario;

// Builds a source voucher in the tables, loads it through carga and compares the cells of the
// articles grid, whose values are text: a decimal comma, and -1 for true. Header, lines,
// applications and stock movements belong together by type and voucher key, so a test passes the
// same pair to the helpers. Article codes are stored adjusted to 25 characters by this function,
// while the grid shows them trimmed, P1 for example.
QString cod(const char* c) { return helper::utiles().AjustaCodigo(QLatin1String(c), 25); }

// The table helpers add rows and load nothing, so a test calls those it needs before carga;
// columns left out are not set by the helper.
struct Filas : Formulario {
  // The source's header (with its delivery run and the customer's VAT condition).
  void cabecera(const char* tc, const char* id, const QString& extra = QString(), const QString& valores = QString()) {
    sql(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, FINALIZADA%3) VALUES ('%1', '%2', 0, "
                       "'C0001', 0%4)")
            .arg(QLatin1String(tc), QLatin1String(id), extra, valores));
  }
  // One line of the source; `columnas`/`valores` add to code and quantity.
  void linea(const char* tc, const char* id, const char* articulo, const QString& cantidad, const QString& columnas = QString(),
             const QString& valores = QString()) {
    // The unit is fixed to UN and the quantity goes in unquoted, so negative numbers work; a test
    // that needs another unit updates the row afterwards.
    sql(QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, IDUNIDAD, CANTIDAD%5) "
                       "VALUES ('%1', '%2', 0, '%3', 'UN', %4%6)")
            .arg(QLatin1String(tc), QLatin1String(id), cod(articulo), cantidad, columnas, valores));
  }
  // What an invoice FC 0001-9999xxxx took of the article from the source.
  void aplicado(const char* tc, const char* id, const char* articulo, const QString& cantidad) {
    // The counter lives across tests, so each call gets its own invoice: the first is
    // 000199990001A, number 99990001.
    static int n = 0;
    const QString fc = QStringLiteral("00019999%1A").arg(++n, 4, 10, QLatin1Char('0'));
    // The application says which source the invoice came from, but the quantity is on the
    // invoice's own line; both rows are needed for it to count as applied.
    sql(QStringLiteral("INSERT INTO MV_APLICACION (TC, SUCURSAL, NUMERO, LETRA, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN) "
                       "VALUES ('FC', '0001', '%1', 'A', '%2', '%3', '%4')")
            .arg(fc.mid(4, 8), fc, QLatin1String(tc), QLatin1String(id)));
    sql(QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, CANTIDAD) VALUES ('FC', '%1', 0, "
                       "'%2', %3)")
            .arg(fc, cod(articulo), cantidad));
  }
  // What the source has already moved of the article (its delivery run).
  void movido(const char* tc, const char* id, const char* articulo, const QString& cantidad) {
    sql(QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, CANTIDAD) VALUES ('%1', '%2', 0, "
                       "'%3', %4)")
            .arg(QLatin1String(tc), QLatin1String(id), cod(articulo), cantidad));
  }
  QString celda(int fila, int col) const { return f.MSFlexGrid2.TextMatrix(fila, col); }
};

// The pending quantity is the line's less what was applied, 10 - 4 = 6, and it does not pass zero:
// 12 applied leave 0, and a returned -3 with 1 applied leaves 0. A delivery run takes the line
// less the stock moved, 5 - 2 = 3, capped at the line's 5 when the result is 7. Negative applied
// quantities count when going to NP, 10 + 2 = 12, but not when going to FC, where 10 stays.
TEST(FilaArticuloOrigen, CantidadPendiente) {
  const struct {
    const char* nombre;
    const char* tc;
    const char* destino;
    const char* cantidad;
    const char* aplicada;  // applied through invoices; "" none
    const char* movida;    // with a delivery run -1: what left the stock ("" no run)
    // Reverses the sign of the result: 10 with -4 applied to an NC gives 6 and then -6, and 10
    // with nothing applied gives -10.
    bool devolucion;
    // When off, what was applied is ignored and the full 10 comes back.
    bool entregaParcial;
    const char* esperado;
  } casos[] = {
      {"pedido con 4 aplicados", "NP", "FC", "10", "4", "", false, true, "6"},
      {"pedido con 12 aplicados", "NP", "FC", "10", "12", "", false, true, "0"},
      {"remito devuelto sin aplicar", "RM", "FC", "-3", "", "", false, true, "-3"},
      {"remito devuelto con 1 aplicado", "RM", "FC", "-3", "1", "", false, true, "0"},
      {"reparto, 3 por entregar", "RM", "FC", "5", "", "2", false, true, "3"},
      {"reparto, 7 por entregar", "RM", "FC", "5", "", "-2", false, true, "5"},
      {"reparto, devuelto sin nada por entregar", "RM", "FC", "-2", "", "0", false, true, "-2"},
      {"remito facturado con -2 aplicados", "RM", "FC", "10", "-2", "", false, true, "10"},
      {"remito a otro tipo con -2 aplicados", "RM", "NP", "10", "-2", "", false, true, "12"},
      {"devolución con -4 aplicados", "RM", "NC", "10", "-4", "", true, true, "-6"},
      {"devolución sin aplicar", "PR", "FC", "10", "", "", true, true, "-10"},
      {"sin entrega parcial", "NP", "FC", "10", "4", "", false, false, "10"},
  };
  for (const auto& c : casos) {
    Filas t;
    ASSERT_TRUE(t.cargado);
    t.tipo(QLatin1String(c.destino));
    if (!c.entregaParcial) t.sql(vouchertest::cfg(QStringLiteral("EntregaParcialRemito"), QStringLiteral("no")));
    // The text "0" still means a run with nothing moved; only an empty string means no run.
    const bool reparto = *c.movida != 0;
    t.cabecera(c.tc, "000100006001X", QStringLiteral(", IdReparto"), reparto ? QStringLiteral(", -1") : QStringLiteral(", 0"));
    t.linea(c.tc, "000100006001X", "P1", QLatin1String(c.cantidad));
    if (*c.aplicada) t.aplicado(c.tc, "000100006001X", "P1", QLatin1String(c.aplicada));
    if (reparto) t.movido(c.tc, "000100006001X", "P1", QLatin1String(c.movida));
    // -98 in the last argument is how the test asks for a return.
    t.carga(QLatin1String(c.tc), QStringLiteral("000100006001X"), c.devolucion ? int16_t(-98) : int16_t(0));
    EXPECT_EQ(t.celda(1, colA::Cant), QLatin1String(c.esperado)) << c.nombre;
  }
}

// The applied-quantities view gives one row per origin voucher and article, summing every
// voucher applied to it; codes compare as the server's texts do (case, trailing blanks).
TEST(FilaArticuloOrigen, VistaDeAplicadosUnaFilaPorOrigenYArticulo) {
  // For X and P1 the sum is 3 + 4 + 1 = 8: neither rm nor the trailing blank in 'X ' and 'p1 '
  // sets them apart. The NC line of F1 is left out because its type is not the applied voucher's,
  // and F4 because its origin type is Null.
  testsupport::TestDatabase db(QStringLiteral(
      "INSERT INTO MV_APLICACION (TC, SUCURSAL, NUMERO, LETRA, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN) VALUES "
      "('FC', '0001', '1', 'A', 'F1', 'RM', 'X'), ('FC', '0001', '2', 'A', 'F2', 'rm', 'X '), "
      "('FC', '0001', '3', 'A', 'F3', 'RM', 'Y'), ('FC', '0001', '4', 'A', 'F4', NULL, 'X');"
      "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, CANTIDAD) VALUES "
      "('FC', 'F1', 0, 'P1', 3), ('FC', 'F1', 0, 'P2', 2), ('FC', 'F1', 0, 'P3', NULL), ('FC', 'F2', 0, 'p1 ', 4), "
      "('FC', 'F2', 0, 'P1', 1), ('FC', 'F3', 0, 'P1', 5), ('FC', 'F4', 0, 'P1', 7), ('NC', 'F1', 0, 'P1', 9)"));
  const struct {
    const char* origen;
    const char* id;
    const char* articulo;
    long filas;
    const char* aplicada;  // "" Null
  } casos[] = {
      {"RM", "X", "P1", 1, "8"}, {"rm", "x", "p1", 1, "8"}, {"RM", "X", "P2", 1, "2"}, {"RM", "X", "P3", 1, ""},
      {"RM", "Y", "P1", 1, "5"}, {"NP", "X", "P1", 0, ""},  {"RM", "X", "P4", 0, ""},
  };
  for (const auto& c : casos) {
    const QString donde = QStringLiteral("VT_V_MV_INSUMOS_APLICACION WHERE TCO_ORIGEN = '%1' AND IDCOMPROBANTEORIGEN = '%2' AND "
                                         "IDARTICULO = '%3'")
                              .arg(QLatin1String(c.origen), QLatin1String(c.id), QLatin1String(c.articulo));
    EXPECT_EQ(db.count(donde), c.filas) << c.origen << c.id << c.articulo;
    // A missing row and a Null sum both read as empty here, which is why the row count is checked
    // as well: P3 has one row with a Null, P4 has none.
    const rt::Value v = db.firstValue(QStringLiteral("SELECT CantidadAplicada FROM ") + donde, QStringLiteral("CantidadAplicada"));
    EXPECT_EQ(v.isNull() ? QString() : QString::number(rt::CDbl(v)), QLatin1String(c.aplicada)) << c.origen << c.id << c.articulo;
  }
  EXPECT_EQ(db.count(QStringLiteral("VT_V_MV_INSUMOS_APLICACION WHERE IDCOMPROBANTEORIGEN = 'X'")), 3);
}

TEST(FilaArticuloOrigen, UnaUltimaFilaConCodigoNoSePisaYUnaEnBlancoSeUsa) {
  for (const char* ultimo : {"X9", "   "}) {
    Filas t;
    ASSERT_TRUE(t.cargado);
    t.f.MSFlexGrid2.setTextMatrix(1, colA::IdArticulo, QLatin1String(ultimo));
    t.cabecera("PR", "000100006002X");
    t.linea("PR", "000100006002X", "P1", QStringLiteral("1"));
    t.carga(QStringLiteral("PR"), QStringLiteral("000100006002X"));
    // The load reuses the last row when its code is blank, spaces included; X9 must be kept, so P1
    // goes to row 2.
    const int fila = QLatin1String(ultimo).trimmed().isEmpty() ? 1 : 2;
    EXPECT_EQ(t.celda(fila, colA::IdArticulo), QStringLiteral("P1")) << ultimo;
  }
}

// The cell is filled for condition 4 with the line's price, 121, and for condition 1 only under
// final prices, as 121 - 10 of taxes = 111. It stays empty when the line is exempt, and a Null
// exemption has the same result; it is not read as taxable.
TEST(FilaArticuloOrigen, PrecioConIvaSegunLetraYPreciosFinales) {
  const struct {
    const char* condicion;  // the customer's VAT condition
    const char* exento;
    bool preciosFinales;
    const char* esperado;
  } casos[] = {{"4", "0", false, "121"}, {"1", "0", false, ""}, {"1", "0", true, "111"}, {"4", "1", false, ""},
               {"4", "NULL", false, ""}};
  for (const auto& c : casos) {
    Filas t;
    ASSERT_TRUE(t.cargado);
    t.sql(vouchertest::cfg(QStringLiteral("CONDIVA"), QStringLiteral("1")));
    t.f.estado.PreciosFinales = c.preciosFinales;
    t.cabecera("PR", "000100006003X", QStringLiteral(", CondicionIva"), QStringLiteral(", '%1'").arg(QLatin1String(c.condicion)));
    t.linea("PR", "000100006003X", "P1", QStringLiteral("1"), QStringLiteral(", Importe, Impuestos, Exento"),
            QStringLiteral(", 121, 10, %1").arg(QLatin1String(c.exento)));
    t.carga(QStringLiteral("PR"), QStringLiteral("000100006003X"));
    EXPECT_EQ(t.celda(1, colA::AuxPrecioConIVA), QLatin1String(c.esperado)) << c.condicion << c.exento << c.preciosFinales;
    EXPECT_EQ(t.celda(1, colA::Importe), QStringLiteral("121"));
  }
}

// The price is rebuilt as final total over quantity, 242 / 2 = 121,00, when three things hold: the
// type's system is not purchases, the final total differs from the total, and the price equals the
// price without VAT. Each other case breaks one of them and keeps 100.
TEST(FilaArticuloOrigen, ListaConIvaTomaElPrecioDelTotalFinal) {
  const struct {
    const char* nombre;
    const char* sistema;
    const char* totalFinal;
    const char* sinIva;
    const char* importe;
  } casos[] = {{"ventas", "ventas", "242", "100", "121,00"},
               {"sistema de compras", "COMPRAS", "242", "100", "100"},
               {"total final igual al total", "ventas", "200", "100", "100"},
               {"precio con iva", "ventas", "242", "90", "100"}};
  for (const auto& c : casos) {
    Filas t;
    ASSERT_TRUE(t.cargado);
    t.sql(QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, Sistema) VALUES ('ZZ', 1, 'Prueba', '%1')")
              .arg(QLatin1String(c.sistema)));
    // The list is stored as '   7' and the line says '7', so the lookup has to allow for the
    // padding.
    t.sql(QStringLiteral("INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, ConIva) VALUES ('%1', '   7', 'V', 1)")
              .arg(cod("P1")));
    t.cabecera("ZZ", "000100006004X");
    t.linea("ZZ", "000100006004X", "P1", QStringLiteral("2"),
            QStringLiteral(", IdLista, Importe, Importe_S_IVA, Total, TotalFinal"),
            QStringLiteral(", '7', 100, %1, 200, %2").arg(QLatin1String(c.sinIva), QLatin1String(c.totalFinal)));
    t.carga(QStringLiteral("ZZ"), QStringLiteral("000100006004X"));
    // The flag is -1 in all four cases, so a price left at 100 is not due to the list being
    // missed.
    EXPECT_EQ(t.celda(1, colA::AuxListaConIVA), QStringLiteral("-1")) << c.nombre;
    EXPECT_EQ(t.celda(1, colA::Importe), QLatin1String(c.importe)) << c.nombre;
    EXPECT_EQ(t.celda(1, colA::AuxPrecioSinIVA), QLatin1String(c.sinIva)) << c.nombre;
    EXPECT_EQ(t.celda(1, colA::Total), QStringLiteral("200")) << c.nombre;
  }
}

// With automatic assignment on, UsaLote gives way to NO_CONTROLA_STOCK: 0 or Null reads -1 and 1
// reads -0. With it off UsaLote decides, 1 reading -1 and Null reading 0. The cells are compared
// as text, so -0 and 0 are different results.
TEST(FilaArticuloOrigen, AtributosDelMaestroYReglaDelLote) {
  const struct {
    const char* usaLote;
    bool automatica;
    const char* noControla;
    const char* lote;
  } casos[] = {{"1", false, "0", "-1"}, {"1", true, "1", "-0"}, {"0", true, "0", "-1"}, {"0", true, "NULL", "-1"},
               {"NULL", false, "1", "0"}};
  for (const auto& c : casos) {
    Filas t;
    ASSERT_TRUE(t.cargado);
    t.f.estado.AsignacionAutomaticaDeLoteING = c.automatica;
    // Yes/no columns arrive in the grid as -1 for 1 and 0 for Null; the bar code loses its blanks,
    // and the presentation comes from the article because the line has none.
    t.sql(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, idTipo, UsaLote, NO_CONTROLA_STOCK, UsaSerie, "
                         "UsaTalle, pesable, codigobarra, Presentacion) VALUES ('%1', 'P1', '   1', %2, %3, NULL, NULL, 1, "
                         "' 779 ', 'CAJA')")
              .arg(cod("P1"), QLatin1String(c.usaLote), QLatin1String(c.noControla)));
    t.cabecera("PR", "000100006005X");
    t.linea("PR", "000100006005X", "P1", QStringLiteral("1"));
    t.carga(QStringLiteral("PR"), QStringLiteral("000100006005X"));
    EXPECT_EQ(t.celda(1, colA::AuxPidelote), QLatin1String(c.lote)) << c.usaLote << c.automatica << c.noControla;
    EXPECT_EQ(t.celda(1, colA::AuxPideSerie), QStringLiteral("0"));
    EXPECT_EQ(t.celda(1, colA::UsaTalle), QStringLiteral("0"));
    EXPECT_EQ(t.celda(1, colA::Pesable), QStringLiteral("-1"));
    EXPECT_EQ(t.celda(1, colA::CodigoBarras), QStringLiteral("779"));
    EXPECT_EQ(t.celda(1, colA::Presentacion), QStringLiteral("CAJA"));
    EXPECT_EQ(t.celda(1, colA::AuxTipoCoeficiente), QStringLiteral("*"));
  }
}

// An article without a master row leaves cells such as the brand empty, not 0, while prices, taxes
// and presentation still come from the line. The coefficient falls back to 1 and the Null base
// unit to the line's own UN.
TEST(FilaArticuloOrigen, ArticuloInexistenteConservaLosDatosDeLaLinea) {
  Filas t;
  ASSERT_TRUE(t.cargado);
  t.cabecera("PR", "000100006006X");
  t.linea("PR", "000100006006X", "NOEXISTE", QStringLiteral("3"),
          QStringLiteral(", Costo, Importe_S_IVA, Impuestos, ITC, Total, Presentacion, IdUnidadBase"),
          QStringLiteral(", 50, 100, 2, 1, 300, 'BOLSA', NULL"));
  t.carga(QStringLiteral("PR"), QStringLiteral("000100006006X"));
  EXPECT_EQ(t.celda(1, colA::AuxPideSerie), QString());
  EXPECT_EQ(t.celda(1, colA::Marca), QString());
  EXPECT_EQ(t.celda(1, colA::AuxCoeficiente), QStringLiteral("1"));
  EXPECT_EQ(t.celda(1, colA::IdUnidadBase), QStringLiteral("UN"));
  EXPECT_EQ(t.celda(1, colA::Presentacion), QStringLiteral("BOLSA"));
  EXPECT_EQ(t.celda(1, colA::Costo), QStringLiteral("50"));
  EXPECT_EQ(t.celda(1, colA::AuxPrecioSinIVA), QStringLiteral("100"));
  EXPECT_EQ(t.celda(1, colA::Impuestos), QStringLiteral("2"));
  EXPECT_EQ(t.celda(1, colA::ITC), QStringLiteral("1"));
  EXPECT_EQ(t.celda(1, colA::Total), QStringLiteral("300"));
  // The ITC of 1 is not part of this sum.
  EXPECT_EQ(t.celda(1, colA::TotalFinal), QStringLiteral("306")) << "quantity 3 times taxes 2 plus total 300";
}

TEST(FilaArticuloOrigen, LotesRestoPorAplicarYMedidas) {
  Filas t;
  ASSERT_TRUE(t.cargado);
  t.tipo(QStringLiteral("FC"));
  // Lists TI in UnidadesMaderera before the load, so the second line's coefficient shows its
  // Equiv_UDBase of 3.5.
  data::Session::current().UnidadesMaderera[0] = QStringLiteral("TI");
  t.sql(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, PIDEMEDIDAS) VALUES ('%1', 'TABLA', 'SI')").arg(cod("M1")));
  t.cabecera("RM", "000100006007R");
  t.linea("RM", "000100006007R", "P1", QStringLiteral("10"), QStringLiteral(", Nro_Lote, Nro_Serie, IdOrigen, Exento"),
          QStringLiteral(", ' L1 ', 'S1', 'IMP', 1"));
  t.linea("RM", "000100006007R", "M1", QStringLiteral("1"), QStringLiteral(", Espesor, Ancho, Equiv_UDBase"),
          QStringLiteral(", 2, 6, 3.5"));
  // linea always writes UN, so the strip's unit is set afterwards and must be in place before the
  // load.
  t.sql(QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET IDUNIDAD = 'TI' WHERE IDARTICULO = '%1'").arg(cod("M1")));
  t.aplicado("RM", "000100006007R", "P1", QStringLiteral("4"));
  t.carga(QStringLiteral("RM"), QStringLiteral("000100006007R"));
  ui::FlexGrid& g = t.f.MSFlexGrid2;
  EXPECT_EQ(t.celda(1, colA::Cant), QStringLiteral("6"));
  EXPECT_EQ(t.celda(1, colA::AuxRestoPorAplicar), QStringLiteral("6"));
  EXPECT_EQ(t.celda(1, colA::AuxNroLote), QStringLiteral("L1"));
  EXPECT_EQ(t.celda(1, colA::AuxNroSerie), QStringLiteral("S1"));
  EXPECT_EQ(t.celda(1, colA::Lote_Origen), QStringLiteral("IMP"));
  EXPECT_EQ(t.celda(1, colA::AuxEsExento), QStringLiteral("-1"));
  EXPECT_EQ(t.celda(1, colA::IdCpteCargado), QStringLiteral("000100006007R"));
  EXPECT_EQ(t.celda(1, colA::PideMedidas), QStringLiteral("0"));
  // P1 asks for no measures, so these three cells take colour 0xFFFFFF; M1 has PIDEMEDIDAS 'SI'
  // and its coefficient keeps another colour.
  for (int col : {colA::Espesor, colA::Ancho, colA::AuxCoeficiente})
    EXPECT_EQ(g.cellForeColor(1, col), 0xFFFFFF) << "locked: " << col;
  EXPECT_EQ(t.celda(2, colA::PideMedidas), QStringLiteral("1"));
  EXPECT_EQ(t.celda(2, colA::Espesor), QStringLiteral("2"));
  EXPECT_EQ(t.celda(2, colA::AuxCoeficiente), QStringLiteral("3,5")) << "a strip's length";
  EXPECT_NE(g.cellForeColor(2, colA::AuxCoeficiente), 0xFFFFFF);
}

// The lot on an order's line is dropped, whereas the same column on an RM reaches the grid.
TEST(FilaArticuloOrigen, UnPedidoNoTraeLotes) {
  Filas t;
  ASSERT_TRUE(t.cargado);
  t.cabecera("NP", "000100006008X");
  t.linea("NP", "000100006008X", "P1", QStringLiteral("1"), QStringLiteral(", Nro_Lote"), QStringLiteral(", 'L1'"));
  t.carga(QStringLiteral("NP"), QStringLiteral("000100006008X"));
  EXPECT_EQ(t.celda(1, colA::AuxNroLote), QString());
}

// Repeated lines become one row when code and unit match, whatever the letter case, with the same
// lot. The price is weighted by quantity: (2 * 10 + 3 * 20) / 5 = 16. A different unit or lot
// keeps them apart, as do text lines marked * and quantities that add up to zero, where the
// weighted price would divide by zero.
TEST(FilaArticuloOrigen, ArticuloRepetidoSeFusiona) {
  const struct {
    const char* nombre;
    const char* segundo;   // code of the second line
    const char* unidad2;
    const char* cantidad2;
    const char* lote2;
    int filas;             // article rows left
    const char* cantidad;  // first row's quantity
    const char* importe;   // first row's price
    const char* tc;
  } casos[] = {
      {"mismo articulo y unidad", "ABC", "un", "3", "", 1, "5", "16,00", "PR"},
      {"otra unidad", "ABC", "CJ", "3", "", 2, "2", "10", "PR"},
      {"otro lote", "ABC", "UN", "3", "L2", 2, "2", "10", "RM"},
      // A returned quantity on a delivery note keeps its sign: 2 and -2 leave nothing to weigh by.
      {"cantidades que suman cero", "ABC", "UN", "-2", "", 2, "2", "10", "RM"},
      {"lineas de texto", "*", "UN", "3", "", 2, "2", "10", "PR"},
  };
  for (const auto& c : casos) {
    Filas t;
    ASSERT_TRUE(t.cargado);
    t.tipo(QStringLiteral("PR"));
    const QString tc = QLatin1String(c.tc);
    const bool texto = QLatin1String(c.segundo) == QLatin1String("*");
    t.cabecera(c.tc, "000100006009X");
    t.linea(c.tc, "000100006009X", texto ? "*" : "abc", QStringLiteral("2"), QStringLiteral(", Importe, Importe_S_IVA"),
            QStringLiteral(", 10, 10"));
    t.linea(c.tc, "000100006009X", c.segundo, QLatin1String(c.cantidad2), QStringLiteral(", Importe, Importe_S_IVA, Nro_Lote"),
            QStringLiteral(", 20, 20, '%1'").arg(QLatin1String(c.lote2)));
    // The second line is found by its quantity, so cantidad2 must not be 2, or the first line
    // would change unit as well.
    t.sql(QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET IDUNIDAD = '%1' WHERE IDCOMPROBANTE = '000100006009X' AND CANTIDAD = %2")
              .arg(QLatin1String(c.unidad2), QLatin1String(c.cantidad2)));
    t.carga(tc, QStringLiteral("000100006009X"));
    // The two extra rows are the heading and the empty row after the articles.
    EXPECT_EQ(t.f.MSFlexGrid2.Rows(), c.filas + 2) << c.nombre;
    EXPECT_EQ(t.celda(1, colA::Cant), QLatin1String(c.cantidad)) << c.nombre;
    EXPECT_EQ(t.celda(1, colA::Importe), QLatin1String(c.importe)) << c.nombre;
    // A merge has to weigh the price without VAT too, or the two prices of the row would no longer
    // agree.
    if (c.filas == 1) {
      EXPECT_EQ(t.celda(1, colA::AuxPrecioSinIVA), QStringLiteral("16,00"));
    }
  }
}

}  // namespace

namespace {

// The 3 invoiced are taken from each line before the merge: (6 - 3) + (4 - 3) = 4. Subtracting
// them once from a merged 10 would give 7.
TEST(FilaArticuloOrigen, ElRemitoDemoEnParteFacturadoEntraComoUnaFila) {
  Filas t;
  ASSERT_TRUE(t.cargado);
  t.tipo(QStringLiteral("FC"));
  t.carga(QStringLiteral("RM"), QStringLiteral("000200000305R"));
  ui::FlexGrid& g = t.f.MSFlexGrid2;
  ASSERT_EQ(g.Rows(), 3) << "two lines of one article and lot, one row";
  EXPECT_EQ(g.TextMatrix(1, colA::IdArticulo), QStringLiteral("1001"));
  EXPECT_EQ(g.TextMatrix(1, colA::Cant), QStringLiteral("4")) << "6 and 4, less the 3 invoiced of each";
  EXPECT_EQ(g.TextMatrix(1, colA::AuxNroLote), QStringLiteral("L2026"));
}

}  // namespace
}  // namespace filaarticulo_test
