// The production input discharge over small grids: which lines discharge their inputs, the
// "PE" voucher and its number record, lots, free-text inputs, percentages and unit equivalences.

#include "stock/StockFixture.h"

#include "platform/helper/ClsUtiles.h"
#include "stock/Stock.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace descargainsumos_test {
using namespace stocktest;

namespace {

// Fits a code to the 25-character form the article columns hold. The result carries no quotes, so
// it can go inside a literal that already has them; q25 is the form to paste straight into a
// statement.
QString a25(const char* c) { return helper::utiles().AjustaCodigo(QString::fromLatin1(c), 25); }
QString q25(const char* c) { return QStringLiteral("'") + a25(c) + QStringLiteral("'"); }

// The description is pasted in as it stands, so a caller must double an apostrophe, as "B O''NEIL"
// does. Without an origin the column gets SQL NULL rather than an empty text. The cost is 10
// throughout, which the column test relies on.
QString articulo(const char* codigo, const char* descripcion, const char* procedencia = nullptr) {
  return QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, COSTO, procedencia) VALUES (") +
         q25(codigo) + QStringLiteral(", '") + QString::fromLatin1(descripcion) + QStringLiteral("', 'UN  ', 10, ") +
         (procedencia ? QStringLiteral("'") + QString::fromLatin1(procedencia) + QStringLiteral("'") : QStringLiteral("NULL")) +
         QStringLiteral(")\n");
}
// The kit's code is fitted here but the input's is taken as given, because an input may also be
// free text such as "*TORNILLOS" or an empty code. The caller fits it with a25 when it names an
// article.
QString insumo(const char* kit, const QString& insumoCodigo, const char* unidad, double cantidad) {
  return QStringLiteral("INSERT INTO V_MA_INSUMOS (IdArticulo, IdArticuloInsumo, IdUnidadInsumo, Cantidad) VALUES (") +
         q25(kit) + QStringLiteral(", '") + insumoCodigo + QStringLiteral("', '") + QString::fromLatin1(unidad) +
         QStringLiteral("', ") + QString::number(cantidad) + QStringLiteral(")\n");
}

// Kits: 9001 = 2 A + 0,5 B; 9002 the same but produced; 9003 = 1 of the lot-held L; 9004 = a
// free-text input; 9005 = 1 box of A; 9006 = 60 % A + 40 % B; 9007 = a missing input and an
// empty code only.
QString fixture() {
  // X_ULTIMO_NRO holds the number the next voucher takes: with 41 the voucher becomes
  // 000100000041X, and the record is then moved to 42.
  QString s = QStringLiteral(
      "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, Sistema, Letras, X_SUC_DEFAULT, X_ULTIMO_NRO, X_NRO_DESDE, "
      "X_NRO_HASTA) VALUES ('PE', 1, 'Produccion', 'Stock', 'X', 1, 41, 1, 99999999)\n");
  // 1002 is stored as B O'NEIL, with one apostrophe, to check that the discharge drops it from the
  // description it writes.
  s += articulo("1001", "A") + articulo("1002", "B O''NEIL") + articulo("3004", "L");
  // The origin of 9002 has blanks around it and is in lower case, so its case passes only if the
  // origin is compared trimmed and without regard to case.
  s += articulo("9001", "KIT") + articulo("9002", "KIT PROPIO", " produccion ") + articulo("9003", "KIT LOTES") +
       articulo("9004", "KIT LIBRE") + articulo("9005", "KIT CAJA") + articulo("9006", "KIT PORC") +
       articulo("9007", "KIT VACIO");
  // Quantities are per unit of the kit, so selling 3 of 9001 takes 3 x 2 = 6 of 1001 and 3 x 0.5 =
  // 1.5 of 1002.
  s += insumo("9001", a25("1001"), "UN", 2) + insumo("9001", a25("1002"), "UN", 0.5);
  s += insumo("9002", a25("1001"), "UN", 2);
  // 3004 is the article that has lot rows below, so this kit is the one whose discharge is split
  // by lot.
  s += insumo("9003", a25("3004"), "UN", 1);
  s += insumo("9004", QStringLiteral("*TORNILLOS"), "UN", 4);
  // The input is stated in CJ while article 1001 is kept in UN. The equivalence test adds, or
  // leaves out, the row that links the two units.
  s += insumo("9005", a25("1001"), "CJ", 1);
  // 60 and 40 are shares only when the line sets InsumosPorPorcentaje; the case that uses this kit
  // does so.
  s += insumo("9006", a25("1001"), "UN", 60) + insumo("9006", a25("1002"), "UN", 40);
  // 8888 has no article row and the second input has no code. Neither may leave a stock row, nor
  // may the voucher number move because of them.
  s += insumo("9007", a25("8888"), "UN", 1) + insumo("9007", QString(), "UN", 1);
  // L2 goes in before L1, so a result in the order L1, L2 cannot come from the order of insertion.
  // L0 has no stock and must not turn up in a discharge. The one argument fills all three %1
  // marks.
  s += QStringLiteral(
      "INSERT INTO STK_SERIES_Y_LOTES (IDARTICULO, IDDEPOSITO, NROLOTE, CANTIDAD) VALUES (%1, '   1', 'L2', 10)\n"
      "INSERT INTO STK_SERIES_Y_LOTES (IDARTICULO, IDDEPOSITO, NROLOTE, CANTIDAD) VALUES (%1, '   1', 'L1', 4)\n"
      "INSERT INTO STK_SERIES_Y_LOTES (IDARTICULO, IDDEPOSITO, NROLOTE, CANTIDAD) VALUES (%1, '   1', 'L0', 0)\n")
           .arg(q25("3004"));
  return s;
}

// A run's state as the posting run leaves it after its passes.
stock::CorridaStock corrida(ui::FlexGrid& g, const QString& tc = QStringLiteral("FC"), int16_t signo = -1) {
  // The run keeps a pointer to the caller's grid, so the grid must outlive the run returned here.
  stock::CorridaStock c;
  c.Grid = &g;
  c.TC = tc;
  // The sale's own id: branch 0001, number 00000077 and letter B. The input rows carry it as their
  // origin, under a voucher id of their own.
  c.SucNroLetra = QStringLiteral("000100000077B");
  c.IdComplemento = QStringLiteral("0");
  c.fecha = QStringLiteral("15/03/2024");
  // Deposits and motive are ready-made SQL: a quoted four-character code, or the word NULL. A
  // plain code here would end up unquoted in the statement.
  c.IdDeposito = QStringLiteral("'   1'");
  c.IdDepositoDestino = QStringLiteral("NULL");
  c.IdMotivoStock = QStringLiteral("NULL");
  c.Cuenta = QStringLiteral("C0001");
  // The sign multiplies the quantities of the inputs: -1 takes them out of stock with a sale, 1
  // brings them back with a return.
  c.Signo = signo;
  // Pass 2 stands for a run without a transfer destination, where the input rows are numbered from
  // 1. Pass 3 goes on from Secuencia instead.
  c.Pasada = 2;
  // A value other than 0 shows whether the numbering restarted (1, 2), went on (6, 7) or was not
  // touched (5).
  c.Secuencia = 5;
  c.ArtMoneda = QStringLiteral("1");
  c.ArtCotizacion = rt::Money::fromUnits(1);
  return c;
}

// A row without the column gives an empty text instead of failing, so a column missing from the
// INSERT shows up as a difference in the compared lists.
QStringList valores(const QList<QMap<QString, QString>>& filas, const char* columna) {
  QStringList out;
  for (const auto& f : filas) out << f.value(QString::fromLatin1(columna));
  return out;
}

// The expected lists run in parallel, one entry per row in the order written, so they check the
// order of the inputs as well as their values. The last two members have defaults, and a case that
// is a plain sale leaves them out.
struct CasoDescarga {
  const char* nombre;
  std::vector<Celdas> lineas;
  QStringList articulos;   // IdArticulo of each row, unquoted and trimmed
  QStringList cantidades;  // Cantidad of each row
  // An empty list means the lots are not compared. To expect a row without a lot, the list needs
  // an empty entry in its place.
  QStringList lotes;       // NroLote of each row ("" when the row has none)
  QString tc = QStringLiteral("FC");
  int16_t signo = -1;
};

class DescargaTabla : public ::testing::TestWithParam<CasoDescarga> {};

// Runs the discharge on its own, without the posting passes before it, then reads the rows back
// out of the SQL text it built. The statements are not executed here, so the checks concern what
// would be written.
TEST_P(DescargaTabla, FilasDelPE) {
  const CasoDescarga& k = GetParam();
  SesionStock s(fixture());
  stock::PosteoStock p;
  ui::FlexGrid g = grilla(k.lineas);
  stock::CorridaStock c = corrida(g, k.tc, k.signo);
  p.DescargaInsumos(c);
  ASSERT_EQ(c.HayError, 0);
  const auto filas = filasStock(c.SQLTemp);
  QStringList articulos, lotes, secuencias, esperadas;
  for (const auto& f : filas) {
    articulos << f.value(QStringLiteral("IDARTICULO")).remove(QLatin1Char('\'')).trimmed();
    lotes << f.value(QStringLiteral("NROLOTE")).remove(QLatin1Char('\'')).trimmed();
    secuencias << f.value(QStringLiteral("SECUENCIA"));
    // The size is read after the append above, so the expected numbers grow 1, 2, 3 along with the
    // rows.
    esperadas << QString::number(secuencias.size());
    // The type is padded to four characters in the row's own voucher, while the origin type below
    // is written without padding.
    EXPECT_EQ(f.value(QStringLiteral("TC")), QStringLiteral("'PE  '"));
    EXPECT_EQ(f.value(QStringLiteral("IDCOMPROBANTE")), QStringLiteral("'000100000041X'"));
    EXPECT_EQ(f.value(QStringLiteral("TC_ORIGEN")), QStringLiteral("'") + k.tc + QStringLiteral("'"));
  }
  EXPECT_EQ(articulos, k.articulos);
  EXPECT_EQ(valores(filas, "CANTIDAD"), k.cantidades);
  // The comparison is skipped for cases that give no lots, where the rows may or may not carry
  // one.
  if (!k.lotes.isEmpty()) EXPECT_EQ(lotes, k.lotes);
  EXPECT_EQ(secuencias, esperadas);  // numbered from 1 after a run of one pass
  // The number record follows the rows, and only when there are rows.
  const QStringList todas = sentencias(c.SQLTemp);
  // With no rows there must be no statement at all: a number update left alone would use up a
  // voucher number for nothing.
  if (filas.isEmpty()) {
    EXPECT_TRUE(todas.isEmpty()) << c.SQLTemp.toStdString();
  } else {
    // The update has to be the last statement. It moves the series from the 41 used in the rows to
    // 42.
    EXPECT_TRUE(todas.last().contains(QLatin1String("X_ULTIMO_NRO = 42"))) << todas.last().toStdString();
  }
}

// By percentage, 3 units of 9006 enter as +3 and take 3 x 60 / 100 = 1.8 and 3 x 40 / 100 = 1.2 of
// their inputs. For lots, 6 units take the 4 of L1 and 2 of L2; 20 units take 4 and 10, and the 6
// left over go in a row without a lot. A produced article, a zero quantity, an empty code and an
// article without inputs give no rows.
INSTANTIATE_TEST_SUITE_P(
    Stock, DescargaTabla,
    ::testing::Values(
        CasoDescarga{"KitVendido", {linea(QStringLiteral("9001"), QStringLiteral("3"))},
                     {QStringLiteral("1001"), QStringLiteral("1002")}, {QStringLiteral("-6"), QStringLiteral("-1.5")}, {}},
        CasoDescarga{"KitDevuelto", {linea(QStringLiteral("9001"), QStringLiteral("3"))},
                     {QStringLiteral("1001"), QStringLiteral("1002")}, {QStringLiteral("6"), QStringLiteral("1.5")}, {},
                     QStringLiteral("NC"), 1},
        CasoDescarga{"PorPorcentaje",
                     {linea(QStringLiteral("9006"), QStringLiteral("3"), {{col::InsumosPorPorcentaje, QStringLiteral("-1")}})},
                     {QStringLiteral("9006"), QStringLiteral("1001"), QStringLiteral("1002")},
                     {QStringLiteral("3"), QStringLiteral("-1.8"), QStringLiteral("-1.2")}, {}},
        CasoDescarga{"ArticuloProducido", {linea(QStringLiteral("9002"), QStringLiteral("3"))}, {}, {}, {}},
        CasoDescarga{"SinInsumosOSinCantidad",
                     {linea(QStringLiteral("1001"), QStringLiteral("3")), linea(QStringLiteral("9001"), QStringLiteral("0")),
                      linea(QString(), QStringLiteral("3"))},
                     {}, {}, {}},
        CasoDescarga{"LotesQueAlcanzan", {linea(QStringLiteral("9003"), QStringLiteral("6"))},
                     {QStringLiteral("3004"), QStringLiteral("3004")}, {QStringLiteral("-4"), QStringLiteral("-2")},
                     {QStringLiteral("L1"), QStringLiteral("L2")}},
        CasoDescarga{"LotesQueNoAlcanzan", {linea(QStringLiteral("9003"), QStringLiteral("20"))},
                     {QStringLiteral("3004"), QStringLiteral("3004"), QStringLiteral("3004")},
                     {QStringLiteral("-4"), QStringLiteral("-10"), QStringLiteral("-6")},
                     {QStringLiteral("L1"), QStringLiteral("L2"), QString()}},
        CasoDescarga{"InsumoLibre", {linea(QStringLiteral("9004"), QStringLiteral("2"))}, {QStringLiteral("*")},
                     {QStringLiteral("-8")}, {}},
        CasoDescarga{"InsumosNoHallados", {linea(QStringLiteral("9007"), QStringLiteral("2"))}, {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The kit and quantity are those that give two rows for an FC, so the empty result comes from the
// voucher type or the setting and not from the data.
TEST(DescargaInsumos, TiposYConfiguracionQueNoDescargan) {
  for (const char* tc : {"OP", "SPL", "AJP", "AJN"}) {
    SesionStock s(fixture());
    stock::PosteoStock p;
    ui::FlexGrid g = grilla({linea(QStringLiteral("9001"), QStringLiteral("3"))});
    stock::CorridaStock c = corrida(g, QString::fromLatin1(tc));
    p.DescargaInsumos(c);
    EXPECT_TRUE(c.SQLTemp.isEmpty()) << tc;
    EXPECT_EQ(c.Secuencia, 5) << tc;  // not even the numbering starts
  }
  // The setting is given in lower case, so the check for yes must not depend on case. The type is
  // FC, which would otherwise discharge.
  SesionStock s(fixture() + config(QStringLiteral("DescargaInsumosProduccion"), QStringLiteral("si")));
  stock::PosteoStock p;
  ui::FlexGrid g = grilla({linea(QStringLiteral("9001"), QStringLiteral("3"))});
  stock::CorridaStock c = corrida(g);
  p.DescargaInsumos(c);
  EXPECT_TRUE(c.SQLTemp.isEmpty());
}

// Looks at the second input, 1002, because it has both a fractional quantity and an apostrophe in
// its name.
TEST(DescargaInsumos, ColumnasDeLaFilaDeInsumo) {
  SesionStock s(fixture());
  stock::PosteoStock p;
  ui::FlexGrid g = grilla({linea(QStringLiteral("9001"), QStringLiteral("3"))});
  stock::CorridaStock c = corrida(g);
  c.Cuenta = QStringLiteral("PorDefault");
  p.DescargaInsumos(c);
  const auto filas = filasStock(c.SQLTemp);
  ASSERT_EQ(filas.size(), 2);
  // The size was asserted above, which makes this index valid.
  const auto& b = filas[1];
  EXPECT_EQ(b.value(QStringLiteral("DESCRIPCION")), QStringLiteral("'B ONEIL'"));  // the quote removed
  EXPECT_EQ(b.value(QStringLiteral("IDDEPOSITO")), QStringLiteral("'   1'"));
  // The input stores "UN" and the row gets it padded to four characters.
  EXPECT_EQ(b.value(QStringLiteral("IDUNIDAD")), QStringLiteral("'UN  '"));
  // Input and article share the unit, so this equals the plain quantity, 3 x 0.5 with the sale's
  // sign, and the coefficient below is 1.
  EXPECT_EQ(b.value(QStringLiteral("CANTIDADUD")), QStringLiteral("-1.5"));
  EXPECT_EQ(b.value(QStringLiteral("EQUIV_UDBASE")), QStringLiteral("1"));
  EXPECT_EQ(b.value(QStringLiteral("COSTO")), QStringLiteral("10"));
  // The kit's code, trimmed, is what ties an input row back to the article that caused it.
  EXPECT_EQ(b.value(QStringLiteral("CONTROLADOPOR")), QStringLiteral("'9001'"));
  EXPECT_EQ(b.value(QStringLiteral("IDCOMPROBANTE_ORIGEN")), QStringLiteral("'000100000077B'"));
  EXPECT_EQ(b.value(QStringLiteral("IDMOTIVOSTOCK")), QStringLiteral("NULL"));
  // The column is left out of the INSERT altogether, unlike the motive above, which is written as
  // NULL.
  EXPECT_FALSE(b.contains(QStringLiteral("CUENTAPROVEEDOR")));  // "PorDefault" and no supplier account
  EXPECT_FALSE(b.contains(QStringLiteral("NROLOTE")));
}

// An input stated in boxes on a line in units: the equivalence row decides multiplying or
// dividing by its coefficient; without one the quantity stays.
TEST(DescargaInsumos, EquivalenciaDeUnidades) {
  // fila is the pair idunidad, idunidad_equiv of the equivalence row, already quoted; null means
  // that no row is inserted.
  struct Caso {
    const char* fila;
    QString cantidadUD;
    QString coeficiente;
  };
  // For 2 boxes, the row from CJ to UN multiplies, 2 x 12 = 24, and the row from UN to CJ divides,
  // 2 / 12 = 0.1667 to four decimals. Without a row the quantity stays 2 and the coefficient is
  // written as 0.
  for (const Caso& k : {Caso{"'CJ  ', 'UN  '", QStringLiteral("-24"), QStringLiteral("12")},
                        Caso{"'UN  ', 'CJ  '", QStringLiteral("-0.1667"), QStringLiteral("12")},
                        Caso{nullptr, QStringLiteral("-2"), QStringLiteral("0")}}) {
    QString equiv;
    if (k.fila)
      equiv = QStringLiteral("INSERT INTO s_ta_equiv (idarticulo, idunidad, idunidad_equiv, Coeficiente) VALUES (") +
              q25("1001") + QStringLiteral(", ") + QString::fromLatin1(k.fila) + QStringLiteral(", 12)\n");
    SesionStock s(fixture() + equiv);
    stock::PosteoStock p;
    ui::FlexGrid g = grilla({linea(QStringLiteral("9005"), QStringLiteral("2"))});
    stock::CorridaStock c = corrida(g);
    p.DescargaInsumos(c);
    const auto filas = filasStock(c.SQLTemp);
    ASSERT_EQ(filas.size(), 1);
    // The stated quantity is the same in all three cases; the equivalence changes only the
    // quantity in the base unit.
    EXPECT_EQ(filas[0].value(QStringLiteral("CANTIDAD")), QStringLiteral("-2"));
    EXPECT_EQ(filas[0].value(QStringLiteral("CANTIDADUD")), k.cantidadUD) << (k.fila ? k.fila : "none");
    EXPECT_EQ(filas[0].value(QStringLiteral("EQUIV_UDBASE")), k.coeficiente);
    EXPECT_EQ(filas[0].value(QStringLiteral("IDUNIDADBASE")), QStringLiteral("'UN  '"));
  }
}

// The third pass (a transfer's destination) numbers on from the run and writes into the
// destination deposit.
TEST(DescargaInsumos, TerceraPasadaSigueLaNumeracion) {
  SesionStock s(fixture());
  stock::PosteoStock p;
  ui::FlexGrid g = grilla({linea(QStringLiteral("9001"), QStringLiteral("1"))});
  stock::CorridaStock c = corrida(g, QStringLiteral("TR"));
  // Secuencia is still 5 from corrida, so the two input rows must be 6 and 7.
  c.Pasada = 3;
  // The origin deposit stays '   1', so the expected '   2' shows which of the two was used.
  c.IdDepositoDestino = QStringLiteral("'   2'");
  p.DescargaInsumos(c);
  const auto filas = filasStock(c.SQLTemp);
  ASSERT_EQ(filas.size(), 2);
  EXPECT_EQ(valores(filas, "SECUENCIA"), (QStringList{QStringLiteral("6"), QStringLiteral("7")}));
  EXPECT_EQ(valores(filas, "IDDEPOSITO"), (QStringList{QStringLiteral("'   2'"), QStringLiteral("'   2'")}));
}

// The grid's articles are read once for the whole discharge, under the rules of each line's own
// lookups: the origin by the trimmed code and the inputs by the fitted code, both without regard
// to case; an article stored with other blanks is still found by its origin.
TEST(DescargaInsumos, LecturaDeTodaLaGrillaSigueLasReglasDeCadaLinea) {
  // The article is stored as KITA, its input under "kita", and the line asks for "kitA", so each
  // lookup has to ignore case. 9010 is stored with two leading blanks instead of the fitted form;
  // it does have an input, which would give a row for 1001 if its origin were missed.
  const QString filas =
      fixture() + articulo("KITA", "KIT MINUSCULAS") + insumo("kita", a25("1002"), "UN", 3) +
      QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, procedencia) VALUES "
                     "('  9010', 'KIT CORRIDO', 'UN  ', 'Produccion')\n") +
      insumo("9010", a25("1001"), "UN", 1);
  struct Caso {
    const char* nombre;
    std::vector<Celdas> lineas;
    QStringList articulos;
    QStringList cantidades;
  };
  // In the last case 9001 appears twice, once with blanks around it. Rows follow the lines without
  // merging: 1 unit gives -2 and -0.5, kita gives -3, and 2 units give -4 and -1.
  const Caso casos[] = {
      {"OtraMayuscula", {linea(QStringLiteral("kitA"), QStringLiteral("2"))}, {QStringLiteral("1002")}, {QStringLiteral("-6")}},
      {"ProducidoConOtrosBlancos", {linea(QStringLiteral("9010"), QStringLiteral("2"))}, {}, {}},
      {"MismoArticuloEnDosLineasYElOrdenDeLosInsumos",
       {linea(QStringLiteral("9001"), QStringLiteral("1")), linea(QStringLiteral("kita"), QStringLiteral("1")),
        linea(QStringLiteral(" 9001 "), QStringLiteral("2"))},
       {QStringLiteral("1001"), QStringLiteral("1002"), QStringLiteral("1002"), QStringLiteral("1001"), QStringLiteral("1002")},
       {QStringLiteral("-2"), QStringLiteral("-0.5"), QStringLiteral("-3"), QStringLiteral("-4"), QStringLiteral("-1")}},
  };
  for (const Caso& k : casos) {
    SesionStock s(filas);
    stock::PosteoStock p;
    ui::FlexGrid g = grilla(k.lineas);
    stock::CorridaStock c = corrida(g);
    p.DescargaInsumos(c);
    ASSERT_EQ(c.HayError, 0) << k.nombre;
    const auto leidas = filasStock(c.SQLTemp);
    QStringList articulos;
    for (const auto& f : leidas) articulos << f.value(QStringLiteral("IDARTICULO")).remove(QLatin1Char('\'')).trimmed();
    EXPECT_EQ(articulos, k.articulos) << k.nombre;
    EXPECT_EQ(valores(leidas, "CANTIDAD"), k.cantidades) << k.nombre;
  }
}

// When the read of the whole grid fails, every line goes through its own lookups and their
// error protocol: the operator sees each failure and the lines discharge nothing.
TEST(DescargaInsumos, LecturaFallidaVuelveALaDeCadaLinea) {
  SesionStock s(fixture());
  // The table goes after the fixture has filled it, so the articles are still readable and just
  // the reading of inputs fails.
  s.db.execute(QStringLiteral("DROP TABLE V_MA_INSUMOS"));
  testsupport::ScriptedDialogs dialogos;
  // Two boxes for two lines: the failed read of the whole grid adds none of its own.
  dialogos.expectMsgBox().promptContains(QStringLiteral("V_MA_INSUMOS")).times(2).answer(ui::vbAbort);
  stock::PosteoStock p;
  ui::FlexGrid g = grilla({linea(QStringLiteral("9001"), QStringLiteral("1")), linea(QStringLiteral("9003"), QStringLiteral("1"))});
  stock::CorridaStock c = corrida(g);
  p.DescargaInsumos(c);
  // The failed lookups do not mark the run as failed; the lines simply add no SQL.
  EXPECT_EQ(c.HayError, 0);
  EXPECT_TRUE(c.SQLTemp.isEmpty()) << c.SQLTemp.toStdString();
}

// The id of a new stock voucher: the series' next number, or past the stock rows already there.
TEST(AsignarNumeroComprobanteStock, SerieOFilasDeStock) {
  SesionStock s(fixture());
  EXPECT_EQ(stock::AsignarNumeroComprobante(QStringLiteral("PE"), QStringLiteral("0001"), QStringLiteral("X")),
            QStringLiteral("000100000041X"));
  // Rows 41 and 50 exist for branch 0001, so the next id is 51: past the highest one, not the free
  // 42. The row of branch 0002 is there to be ignored, or the result would be 91.
  s.db.execute(QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE) VALUES ('PE  ', '000100000041X')\n"
                              "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE) VALUES ('PE  ', '000100000050X')\n"
                              "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE) VALUES ('PE  ', '000200000090X')"));
  EXPECT_EQ(stock::AsignarNumeroComprobante(QStringLiteral("PE"), QStringLiteral("0001"), QStringLiteral("X")),
            QStringLiteral("000100000051X"));
}

TEST(ArticuloTieneLotes, LotesEnOrdenYResto) {
  SesionStock s(fixture());
  std::vector<stock::ItemCantidad> l;
  // L1 holds exactly the 4 asked for, so L2 is not touched and the list has a single entry.
  EXPECT_TRUE(stock::ArticuloTieneLotes(a25("3004"), QStringLiteral("'   1'"), l, 4));
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].Codigo.trimmed(), QStringLiteral("L1"));
  // Deposit 2 has no lots. The answer is false, yet the list is refilled with one entry without a
  // code for the full quantity. The size is still 1 although the vector was reused, so old entries
  // do not pile up.
  EXPECT_FALSE(stock::ArticuloTieneLotes(a25("3004"), QStringLiteral("'   2'"), l, 4));
  ASSERT_EQ(l.size(), 1u);
  EXPECT_TRUE(l[0].Codigo.isEmpty());
  EXPECT_EQ(l[0].Cantidad, 4);
  EXPECT_FALSE(stock::ArticuloTieneLotes(a25("3004"), QStringLiteral("ELDELGRID"), l, 4));
}

}  // namespace
}  // namespace descargainsumos_test
