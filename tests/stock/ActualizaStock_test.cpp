// The stock posting run over small grids: which lines and elements become rows, their sign,
// quantity, lot, serial and number, the passes of transfers and production orders, the
// statements of its own and the error paths.

#include "stock/StockFixture.h"

#include "common/Scripts.h"
#include "platform/runtime/Conversions.h"
#include "platform/helper/ClsUtiles.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace actualizastock_test {
using namespace stocktest;

namespace {

// The size case below puts this mark after each lot in its list, "|T1" + mark + "|T2" + mark, and
// expects plain T1 and T3 in the rows, so the run has to strip it before the lot reaches the
// statement.
const QString Marca = QString(QChar(0x00FF));  // the lot/series mark

// Builds the SQL literal of a lot or serial picked from a list: filled with blanks on the right up
// to 25 and quoted, so S1 becomes S1 plus 23 blanks. leftJustified does not cut, so a longer text
// would keep its length. Automatic lots are aligned the other way, with the blanks in front.
QString f25(const QString& s) { return QStringLiteral("'") + s.leftJustified(25, QLatin1Char(' ')) + QStringLiteral("'"); }

// One posting run and the rows it must give. The four lists run in parallel, one entry for each
// row in the order of the text and not one for each grid line: a single line with three serials
// fills three entries.
struct CasoCorrida {
  const char* nombre;
  QString tc;
  std::vector<Celdas> lineas;
  // The last number already taken, not the first one to use: 0 makes the first row 1, and 5 makes
  // it 6.
  float secuenciaFija;
  // Compared as text, exactly as the statement carries it: the sign is part of the value and
  // decimals keep the point, as in -2.5.
  QStringList cantidades;  // Cantidad of each row, in order
  QStringList secuencias;
  // SQL text, either a quoted literal or the bare word NULL. An empty list, here or in the
  // serials, means that the column is not compared.
  QStringList lotes;       // NroLote of each row
  QStringList series;      // NroSerie of each row
};

// Holds no state: each case builds its own session, posting and grid inside the test, so the cases
// do not depend on their order.
class CorridaTabla : public ::testing::TestWithParam<CasoCorrida> {};

// Gathers each column of the rows into a list and compares whole lists, so the number of rows is
// checked along with their values. That is how the empty lists of SoloEncabezado prove that a
// voucher without lines writes no row.
TEST_P(CorridaTabla, FilasSignosYNumeros) {
  const CasoCorrida& k = GetParam();
  SesionStock s;
  PosteoPrueba p;
  ui::FlexGrid g = grilla(k.lineas);
  Corrida r;
  r.TC = k.tc;
  r.SecuenciaFija = k.secuenciaFija;
  r.corre(p, g);
  ASSERT_EQ(r.HayError, 0);
  // The run leaves its statements in SQLTemp for a later batch, so the rows are taken from that
  // text and not from V_MV_STOCK.
  const auto filas = filasStock(r.SQLTemp);
  QStringList cant, sec, lotes, series;
  for (const auto& f : filas) {
    cant << f.value(QStringLiteral("CANTIDAD"));
    sec << f.value(QStringLiteral("SECUENCIA"));
    lotes << f.value(QStringLiteral("NROLOTE"));
    series << f.value(QStringLiteral("NROSERIE"));
  }
  EXPECT_EQ(cant, k.cantidades);
  EXPECT_EQ(sec, k.secuencias);
  // Without the emptiness test, a case that does not care about lots would fail against the NULL
  // texts of its rows.
  if (!k.lotes.isEmpty()) EXPECT_EQ(lotes, k.lotes);
  if (!k.series.isEmpty()) EXPECT_EQ(series, k.series);
  // The cost entry closes the text, after a CR.
  EXPECT_TRUE(r.SQLTemp.endsWith(QStringLiteral("\r\r\n--ASIENTO 0")));
}

// FC takes stock out and NC brings it in, hence the opposite signs. A number is spent just on what
// becomes a row: with sizes T1, T2, T3 and quantities 2, 0, 1, T1 gets number 1, T2 is passed over
// and T3 gets number 2. For lots and sizes the serial column carries the quantities, matched to
// the lot column by position: L1, L2, L3 with 2, 3, 5 give -2, -3, -5, which add up to the 10 of
// the line. With real serials each element is a row of quantity 1.
INSTANTIATE_TEST_SUITE_P(
    Stock, CorridaTabla,
    ::testing::Values(
        CasoCorrida{"SoloEncabezado", QStringLiteral("FC"), {}, 0, {}, {}, {}, {}},
        CasoCorrida{"SinCodigoOSinCantidadNoUsaNumero",
                    QStringLiteral("FC"),
                    {linea(QString(), QStringLiteral("3")),
                     linea(QStringLiteral("1001"), QStringLiteral("0"), {{col::CANT_BL, QStringLiteral("0")}}),
                     linea(QStringLiteral("1002"), QStringLiteral("2"))},
                    0, {QStringLiteral("-2")}, {QStringLiteral("1")}, {QStringLiteral("NULL")},
                    {QStringLiteral("NULL")}},
        CasoCorrida{"SalidaSimple", QStringLiteral("FC"), {linea(QStringLiteral("1001"), QStringLiteral("3"))}, 0,
                    {QStringLiteral("-3")}, {QStringLiteral("1")}, {QStringLiteral("NULL")},
                    {QStringLiteral("NULL")}},
        CasoCorrida{"TresSeriesDeEntrada",
                    QStringLiteral("NC"),
                    {linea(QStringLiteral("3002"), QStringLiteral("3"),
                           {{col::AuxPideSerie, QStringLiteral("-1")}, {col::AuxNroSerie, QStringLiteral("|S1|S2|S3|")}})},
                    0,
                    {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")},
                    {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
                    {QStringLiteral("NULL"), QStringLiteral("NULL"), QStringLiteral("NULL")},
                    {f25(QStringLiteral("S1")), f25(QStringLiteral("S2")), f25(QStringLiteral("S3"))}},
        CasoCorrida{"TalleEnCeroNoUsaNumero",
                    QStringLiteral("FC"),
                    {linea(QStringLiteral("3001"), QStringLiteral("3"),
                           {{col::UsaTalle, QStringLiteral("-1")},
                            {col::IdUnidadBase, QStringLiteral("UN")},
                            {col::AuxNroLote, QStringLiteral("|T1") + Marca + QStringLiteral("|T2") + Marca +
                                                  QStringLiteral("|T3") + Marca + QStringLiteral("|")},
                            {col::AuxNroSerie, QStringLiteral("|2|0|1|")}})},
                    0, {QStringLiteral("-2"), QStringLiteral("-1")}, {QStringLiteral("1"), QStringLiteral("2")},
                    {f25(QStringLiteral("T1")), f25(QStringLiteral("T3"))}, {}},
        CasoCorrida{"SecuenciaFijaCinco", QStringLiteral("FC"),
                    {linea(QStringLiteral("1001"), QStringLiteral("1")), linea(QStringLiteral("1002"), QStringLiteral("1"))},
                    5, {QStringLiteral("-1"), QStringLiteral("-1")}, {QStringLiteral("6"), QStringLiteral("7")},
                    {}, {}},
        CasoCorrida{"LotesDeSalida",
                    QStringLiteral("FC"),
                    {linea(QStringLiteral("3004"), QStringLiteral("10"),
                           {{col::AuxPidelote, QStringLiteral("-1")},
                            {col::IdUnidadBase, QStringLiteral("UN")},
                            {col::AuxNroLote, QStringLiteral("|L1|L2|L3|")},
                            {col::AuxNroSerie, QStringLiteral("|2|3|5|")}})},
                    0, {QStringLiteral("-2"), QStringLiteral("-3"), QStringLiteral("-5")},
                    {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
                    {f25(QStringLiteral("L1")), f25(QStringLiteral("L2")), f25(QStringLiteral("L3"))}, {}},
        // The picking window's list has "." whatever the regional format: 2.5 is two and a half.
        CasoCorrida{"LotesConDecimalesDeLaVentana",
                    QStringLiteral("FC"),
                    {linea(QStringLiteral("3004"), QStringLiteral("4"),
                           {{col::AuxPidelote, QStringLiteral("-1")},
                            {col::IdUnidadBase, QStringLiteral("UN")},
                            {col::AuxNroLote, QStringLiteral("|L1|L2|")},
                            {col::AuxNroSerie, QStringLiteral("|2.5|1.5|")}})},
                    0, {QStringLiteral("-2.5"), QStringLiteral("-1.5")}, {QStringLiteral("1"), QStringLiteral("2")},
                    {f25(QStringLiteral("L1")), f25(QStringLiteral("L2"))}, {}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The run writes back into the caller's grid. CantidadBase ends with the quantity of the last lot
// handled, 5 out of 2, 3 and 5, and not with the 10 of the line, so code that reads the grid after
// posting must not take that cell for the line's total.
TEST(ActualizaStock, LaSalidaEscribeCeroEnTalleYLaCantidadDelUltimoLote) {
  SesionStock s;
  PosteoPrueba p;
  ui::FlexGrid g = grilla({linea(QStringLiteral("3004"), QStringLiteral("10"),
                                 {{col::IdUnidadBase, QStringLiteral("UN")},
                                  {col::AuxNroLote, QStringLiteral("|L1|L2|L3|")},
                                  {col::AuxNroSerie, QStringLiteral("|2|3|5|")}})});
  Corrida r;
  r.corre(p, g);
  EXPECT_EQ(g.TextMatrix(1, col::UsaTalle), QStringLiteral("0"));
  EXPECT_EQ(helper::utiles().TextoADouble(g.TextMatrix(1, col::CantidadBase)), 5.0);
}

}  // namespace

namespace {

// One grid line gives two rows, one for each pass. The first takes 4 out of warehouse 1 and names
// 2 as the other end; the second puts 4 into warehouse 2 with the two codes swapped. The numbering
// is not restarted between passes, so the second row is number 2.
TEST(ActualizaStock, TransferenciaDosPasadasYDosDescargas) {
  SesionStock s;
  PosteoPrueba p;
  // The line carries the source warehouse too, equal to the IdDeposito given below. The rows show
  // the codes right-aligned to four characters.
  ui::FlexGrid g = grilla({linea(QStringLiteral("1001"), QStringLiteral("4"), {{col::Dep, QStringLiteral("1")}})});
  Corrida r;
  r.TC = QStringLiteral("TR");
  r.EsTransferencia = true;
  r.IdDeposito = QStringLiteral("1");
  r.IdDepositoDestino = QStringLiteral("2");
  r.corre(p, g);
  const auto filas = filasStock(r.SQLTemp);
  ASSERT_EQ(filas.size(), 2);
  EXPECT_EQ(filas[0].value("CANTIDAD"), QStringLiteral("-4"));
  EXPECT_EQ(filas[0].value("IDDEPOSITO"), QStringLiteral("'   1'"));
  EXPECT_EQ(filas[0].value("IDDEPOSITO_DESTINO"), QStringLiteral("'   2'"));
  EXPECT_EQ(filas[1].value("CANTIDAD"), QStringLiteral("4"));
  EXPECT_EQ(filas[1].value("IDDEPOSITO"), QStringLiteral("'   2'"));
  EXPECT_EQ(filas[1].value("IDDEPOSITO_DESTINO"), QStringLiteral("'   1'"));
  EXPECT_EQ(filas[1].value("SECUENCIA"), QStringLiteral("2"));
  // PosteoPrueba records these calls. There is one for each side of the transfer, with opposite
  // signs, and both carry 3, a value past the two posting passes.
  ASSERT_EQ(p.descargas.size(), 2u);
  EXPECT_EQ(p.descargas[0].signo, 1);
  EXPECT_EQ(p.descargas[0].pasada, 3);
  EXPECT_EQ(p.descargas[1].signo, -1);
  EXPECT_EQ(p.descargas[1].pasada, 3);
}

// A row already stored for the order, with number 7. The run has to find it by type and voucher
// number, or its own rows would not go on from there.
const char kStockOP[] =
    "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, SECUENCIA, CANTIDAD) VALUES ('OP  ', '000100000077B', 7, 1)\n";

// The order of the rows follows the passes and not the grid: article 3001 is the second line but
// comes out first because it is the marked one. The stored number is 7 and the new rows get 9 and
// 10; no row carries 8.
TEST(ActualizaStock, OrdenDeProduccionContinuaSusNumerosEnDosPasadas) {
  SesionStock s(QString::fromLatin1(kStockOP));
  PosteoPrueba p;
  ui::FlexGrid g = grilla({linea(QStringLiteral("3003"), QStringLiteral("2")),
                           linea(QStringLiteral("3001"), QStringLiteral("1"), {{col::AuxCantidadInsumo, QStringLiteral("-1")}})});
  Corrida r;
  r.TC = QStringLiteral("OP");
  r.corre(p, g);
  const auto filas = filasStock(r.SQLTemp);
  ASSERT_EQ(filas.size(), 2);
  // Pass 1 enters the line marked "-1", pass 2 takes the others out.
  EXPECT_EQ(filas[0].value("IDARTICULO").trimmed(), QStringLiteral("'                     3001'"));
  EXPECT_EQ(filas[0].value("CANTIDAD"), QStringLiteral("1"));
  EXPECT_EQ(filas[0].value("SECUENCIA"), QStringLiteral("9"));
  EXPECT_EQ(filas[1].value("CANTIDAD"), QStringLiteral("-2"));
  EXPECT_EQ(filas[1].value("SECUENCIA"), QStringLiteral("10"));
  // Both passes of a production order share one call, unlike a transfer, which makes two.
  EXPECT_EQ(p.descargas.size(), 1u);
}

// A stored row of type SPNL that has this order as its origin cancels the second pass. The
// unmarked article 3003 therefore gives no row; with two passes it would have come out as -5. The
// type is stored in lower case and still has to match.
TEST(ActualizaStock, OrdenConSPNLUnaPasadaYUnaCantidadNegativaCortaLaLinea) {
  SesionStock s(QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, TC_ORIGEN, IDCOMPROBANTE_ORIGEN) VALUES "
                               "('spnl', '000100000001X', 'OP', '000100000077B')\n"));
  PosteoPrueba p;
  // The negative quantity drops this line alone: the next one is still posted, with quantity 2.
  ui::FlexGrid g = grilla({linea(QStringLiteral("3001"), QStringLiteral("-1"), {{col::AuxCantidadInsumo, QStringLiteral("-1")}}),
                           linea(QStringLiteral("3002"), QStringLiteral("2"), {{col::AuxCantidadInsumo, QStringLiteral("-1")}}),
                           linea(QStringLiteral("3003"), QStringLiteral("5"))});
  Corrida r;
  r.TC = QStringLiteral("OP");
  r.corre(p, g);
  const auto filas = filasStock(r.SQLTemp);
  ASSERT_EQ(filas.size(), 1);
  EXPECT_EQ(filas[0].value("CANTIDAD"), QStringLiteral("2"));
  // The line left by the negative quantity keeps the number it took.
  EXPECT_EQ(filas[0].value("SECUENCIA"), QStringLiteral("2"));
}

// Two purchase orders that differ in their reception date: 5X has none (NULL) and 6X already has
// 10 January 2024. The tests use the first to see a date written and the second to see one kept.
const char kOrdenCompra[] =
    "INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('OC', '000100000005X', 0)\n"
    "INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FechaRecepcion) VALUES ('OC', '000100000006X', 0, "
    "'2024-01-10')\n";

// One purchase order received by an invoice, with what must be in the batch text and what must be
// in the table once that batch has run.
struct CasoRecepcion {
  const char* nombre;
  QString cpte;
  // Value of the IR_Oblig setting; empty means that no such setting is stored, which is not the
  // same as storing an empty one.
  QString irOblig;
  // Tells whether the text contains the UPDATE, which does not mean that the date changes:
  // FechaYaPuesta expects the statement and also the old date.
  bool sentencia;
  QString fechaFinal;  // empty: NULL
};

class RecepcionTabla : public ::testing::TestWithParam<CasoRecepcion> {};

// Works in three steps: the run builds the text, a look at the table shows that it is still
// untouched, and then the batch is executed and the date read again. The middle look is what
// proves that the date travels with the stock rows instead of being saved ahead of them.
TEST_P(RecepcionTabla, LaFechaDeRecepcionViajaEnElLote) {
  const CasoRecepcion& k = GetParam();
  SesionStock s(QString::fromLatin1(kOrdenCompra) +
                (k.irOblig.isEmpty() ? QString() : config(QStringLiteral("IR_Oblig"), k.irOblig)));
  PosteoPrueba p;
  ui::FlexGrid g = grilla({linea(QStringLiteral("1001"), QStringLiteral("1"))});
  Corrida r;
  r.TC = QStringLiteral("FCC");
  r.TcOrigen = QStringLiteral("OC");
  r.ComprobanteOrigen = k.cpte;
  r.corre(p, g);
  ASSERT_EQ(r.HayError, 0);
  // The origin type is handed back filled to four characters, so the caller's variable is changed
  // by the run.
  EXPECT_EQ(r.TcOrigen, QStringLiteral("OC  "));
  EXPECT_EQ(r.SQLTemp.contains(QStringLiteral("UPDATE C_MV_CPTE SET FechaRecepcion")), k.sentencia);
  // Nothing is run before the batch.
  EXPECT_TRUE(s.leer(QStringLiteral("SELECT FechaRecepcion FROM C_MV_CPTE WHERE IDCOMPROBANTE = '000100000005X'"))
                  .first()
                  .value("FECHARECEPCION")
                  .isNull());
  bool huboError = false;
  long nativo = 0;
  QString lote, texto;
  // Runs the text as the application would. huboError and texto are filled by the call, and texto
  // goes into the failure message below.
  common::GActualizarDatoScript({r.SQLTemp}, huboError, nativo, false, false, lote, texto, false);
  ASSERT_FALSE(huboError) << texto.toStdString();
  // Reads the order named by the case, whereas the look before the batch was fixed on 5X, the
  // order without a date.
  const rt::Value fecha = s.leer(QStringLiteral("SELECT FechaRecepcion FROM C_MV_CPTE WHERE IDCOMPROBANTE = '") + k.cpte +
                                 QStringLiteral("'"))
                              .first()
                              .value("FECHARECEPCION");
  if (k.fechaFinal.isEmpty())
    EXPECT_TRUE(fecha.isNull());
  else
    EXPECT_EQ(rt::toText(fecha).left(10), k.fechaFinal);
}

// FechaNula gets 15/03/2024. FechaYaPuesta keeps 10/01/2024 although its UPDATE is in the batch,
// so the statement itself must spare a date that is already there. With IR_Oblig at SI the UPDATE
// is left out and the date stays NULL. Dates are compared by the first ten characters of their
// text, day first.
INSTANTIATE_TEST_SUITE_P(Stock, RecepcionTabla,
                         ::testing::Values(CasoRecepcion{"FechaNula", QStringLiteral("000100000005X"), QString(), true,
                                                         QStringLiteral("15/03/2024")},
                                           CasoRecepcion{"FechaYaPuesta", QStringLiteral("000100000006X"), QString(), true,
                                                         QStringLiteral("10/01/2024")},
                                           CasoRecepcion{"RecepcionObligatoria", QStringLiteral("000100000005X"),
                                                         QStringLiteral("SI"), false, QString()}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The date and the stock rows must stand or fall together. When the statement for the second row
// fails, the first row has already been inserted, so a count of 0 and a NULL date show that the
// whole batch was undone.
TEST(ActualizaStock, UnLoteFallidoNoDejaFilasNiFechaDeRecepcion) {
  SesionStock s(QString::fromLatin1(kOrdenCompra));
  PosteoPrueba p;
  ui::FlexGrid g = grilla({linea(QStringLiteral("1001"), QStringLiteral("1")), linea(QStringLiteral("1002"), QStringLiteral("2"))});
  Corrida r;
  r.TC = QStringLiteral("FCC");
  r.TcOrigen = QStringLiteral("OC");
  r.ComprobanteOrigen = QStringLiteral("000100000005X");
  r.corre(p, g);
  // Set after corre has built the text, so the failure falls on the batch and not on the queries
  // of the run itself.
  s.guion->fallaEnSentencia = 3;  // the second stock row
  bool huboError = false;
  long nativo = 0;
  QString lote, texto;
  common::GActualizarDatoScript({r.SQLTemp}, huboError, nativo, false, false, lote, texto, false);
  EXPECT_TRUE(huboError);
  EXPECT_EQ(s.cuenta(QStringLiteral("V_MV_STOCK")), 0);
  EXPECT_TRUE(s.leer(QStringLiteral("SELECT FechaRecepcion FROM C_MV_CPTE WHERE IDCOMPROBANTE = '000100000005X'"))
                  .first()
                  .value("FECHARECEPCION")
                  .isNull());
}

// Executes the batch and adds up what the table holds, so it covers the stored values and not just
// the text. The line of 10 splits into lots of 4 and 6, which must land in the line's own
// warehouse 2, while the second line, which sets no warehouse here, goes to warehouse 1.
TEST(ActualizaStock, ElLoteCorridoSumaPorArticuloLoteYDeposito) {
  SesionStock s;
  PosteoPrueba p;
  ui::FlexGrid g = grilla({linea(QStringLiteral("3004"), QStringLiteral("10"),
                                 {{col::Dep, QStringLiteral("2")},
                                  {col::IdUnidadBase, QStringLiteral("UN")},
                                  {col::AuxPidelote, QStringLiteral("-1")},
                                  {col::AuxNroLote, QStringLiteral("|L1|L2|")},
                                  {col::AuxNroSerie, QStringLiteral("|4|6|")}}),
                           linea(QStringLiteral("1001"), QStringLiteral("2"))});
  // The type is left at the fixture's default, which posts as an outgoing voucher: the sums below
  // are negative.
  Corrida r;
  r.corre(p, g);
  bool huboError = false;
  long nativo = 0;
  QString lote, texto;
  common::GActualizarDatoScript({r.SQLTemp}, huboError, nativo, false, false, lote, texto, false);
  ASSERT_FALSE(huboError) << texto.toStdString();
  // The conditions must use the stored form of the keys: article right-aligned to 25 and warehouse
  // to 4. The lot can be given as plain L1 although it is saved with blanks behind it, because the
  // comparison ignores trailing blanks.
  const auto suma = [&](const QString& donde) {
    return rt::toDouble(s.leer(QStringLiteral("SELECT SUM(Cantidad) AS S FROM V_MV_STOCK WHERE ") + donde).first().value("S"));
  };
  EXPECT_EQ(suma(QStringLiteral("IDARTICULO = '                     3004' AND NROLOTE = 'L1' AND IDDEPOSITO = '   2'")), -4);
  EXPECT_EQ(suma(QStringLiteral("IDARTICULO = '                     3004' AND NROLOTE = 'L2' AND IDDEPOSITO = '   2'")), -6);
  EXPECT_EQ(suma(QStringLiteral("IDARTICULO = '                     1001' AND IDDEPOSITO = '   1'")), -2);
}

// Reading the next lot does not reserve it. With 41 as the last one, both vouchers are built with
// 42; the batch that runs first keeps it and the other must fail instead of sharing it. Building
// the second voucher again then gives 43.
TEST(ActualizaStock, DosGrabacionesNoTomanElMismoLoteAutomatico) {
  SesionStock s(config(QStringLiteral("AsignacionAutomaticaDeLoteING"), QStringLiteral("SI")) +
                QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, NROLOTE) VALUES ('AJP', '000100000001X', "
                               "'                       41')\n"));
  PosteoPrueba p;
  // Builds the text of a receipt without running it and checks that the run handed back 42 in
  // LoteFijo, which holds for both calls as nothing is saved between them.
  const auto arma = [&](const QString& cpte) {
    ui::FlexGrid g = grilla({linea(QStringLiteral("1001"), QStringLiteral("1"))});
    Corrida r;
    r.TC = QStringLiteral("NC");
    r.SucNroLetra = cpte;
    r.corre(p, g);
    EXPECT_EQ(r.LoteFijo, QStringLiteral("42"));
    return r.SQLTemp;
  };
  // Returns the error flag, so true means that the batch failed.
  const auto graba = [&](const QString& sql) {
    bool huboError = false;
    long nativo = 0;
    QString lote, texto;
    common::GActualizarDatoScript({sql}, huboError, nativo, false, false, lote, texto, false);
    return huboError;
  };
  // Both read the number before either batch runs.
  const QString primera = arma(QStringLiteral("000100000001A"));
  const QString segunda = arma(QStringLiteral("000100000002A"));
  EXPECT_FALSE(graba(primera));
  EXPECT_TRUE(graba(segunda));
  ui::FlexGrid g = grilla({linea(QStringLiteral("1001"), QStringLiteral("1"))});
  Corrida r;
  r.TC = QStringLiteral("NC");
  // The same voucher number as the failed batch: the retry must be able to save it.
  r.SucNroLetra = QStringLiteral("000100000002A");
  r.corre(p, g);
  EXPECT_EQ(r.LoteFijo, QStringLiteral("43"));
  EXPECT_FALSE(graba(r.SQLTemp));
  // An automatic lot has its blanks in front, 23 of them plus the two digits of 43 to make 25, so
  // that texts sort in the order of their numbers.
  EXPECT_EQ(filasStock(r.SQLTemp).first().value("NROLOTE"), QStringLiteral("'") + QString(23, QLatin1Char(' ')) + QStringLiteral("43'"));
}

TEST(ActualizaStock, SinUnidadDeNegocioAvisaYNoEscribe) {
  SesionStock s;
  // Two blanks and not an empty text: a business unit made of blanks has to count as none.
  Session::current().UnegocioSesion = QStringLiteral("  ");
  testsupport::ScriptedDialogs dialogos;
  dialogos.expectMsgBox()
      .prompt(QStringLiteral("ERROR EN ASIGNACION DE UNIDAD DE NEGOCIO\r\nVerifique si el usuario tiene asignado una unidad "
                             "de negocio"))
      .title(QStringLiteral("Atencion!"))
      .style(ui::vbCritical);
  PosteoPrueba p;
  ui::FlexGrid g = grilla({linea(QStringLiteral("1001"), QStringLiteral("1"))});
  Corrida r;
  // A known text put there beforehand. Finding it unchanged shows that the run stopped before it
  // added or cleared anything.
  r.SQLTemp = QStringLiteral("previo");
  r.corre(p, g);
  EXPECT_EQ(r.HayError, -1);
  EXPECT_EQ(r.SQLTemp, QStringLiteral("previo"));
  EXPECT_TRUE(p.asientos.empty());
}

// The quantity of the line is a plain 1, so the overflow comes from the CANT_BL cell: 9999999999
// is past 2147483647, the top of a 32-bit integer. The error is shown in a dialog, the answer is
// to abort, and the run ends with HayError at -1 and no stock rows.
TEST(ActualizaStock, UnaCuentaFueraDeRangoVaAlProtocoloDeErrores) {
  SesionStock s;
  testsupport::ScriptedDialogs dialogos;
  dialogos.expectMsgBox().promptContains(QStringLiteral("Desbordamiento")).answer(ui::vbAbort);
  PosteoPrueba p;
  ui::FlexGrid g = grilla({linea(QStringLiteral("1001"), QStringLiteral("1"), {{col::CANT_BL, QStringLiteral("9999999999")}})});
  Corrida r;
  r.corre(p, g);
  EXPECT_EQ(r.HayError, -1);
  EXPECT_TRUE(filasStock(r.SQLTemp).isEmpty());
}

// The quote is removed, not doubled, and that happens before the filling: V'1 becomes V1 and then
// V1 with two blanks. Filled first, it would end one character short. The caller's variable is
// left with the adjusted value too.
TEST(ActualizaStock, ElMotivoPierdeSusComillasYSeAjusta) {
  SesionStock s;
  PosteoPrueba p;
  ui::FlexGrid g = grilla({linea(QStringLiteral("1001"), QStringLiteral("1"))});
  Corrida r;
  r.IdMotivoStock = QStringLiteral("V'1");
  r.corre(p, g);
  EXPECT_EQ(filasStock(r.SQLTemp).first().value("IDMOTIVOSTOCK"), QStringLiteral("'V1  '"));
  EXPECT_EQ(r.IdMotivoStock, QStringLiteral("V1  "));
}

// Input and expected entry type of one call.
struct CasoTipo {
  const char* tc;
  // Given either bare (RM) or as an SQL literal with its quotes and blanks ('OC  '); both forms
  // must be recognised.
  const char* origen;
  bool comodato;
  // Matters when it equals the CuentaCtroDist setting, CD01 in this test.
  const char* cuenta;
  int16_t tipo;
};

// For RM the order of the checks shows: on loan gives 2 even with the centre's account, that
// account alone gives 3, and any other account gives 1. An IR is 5 when it comes from a purchase
// order and 4 when it comes from an RM. FC gives 0 although it has both the loan flag and the
// centre's account.
TEST(ActualizaStock, TipoDeAsientoDeStock) {
  SesionStock s(config(QStringLiteral("CuentaCtroDist"), QStringLiteral("CD01")));
  for (const CasoTipo& k : {CasoTipo{"IR", "'OC  '", false, "", 5}, CasoTipo{"RMC", "", false, "", 5},
                            CasoTipo{"IR", "RM", false, "", 4}, CasoTipo{"RM", "", true, "CD01", 2},
                            CasoTipo{"RM", "", false, "CD01", 3}, CasoTipo{"RM", "", false, "C0001", 1},
                            CasoTipo{"FC", "", true, "CD01", 0}})
    EXPECT_EQ(stock::TipoAsientoStock(QString::fromLatin1(k.tc), QString::fromLatin1(k.origen), k.comodato,
                                      QString::fromLatin1(k.cuenta)),
              k.tipo)
        << k.tc << " " << k.origen;
}

// A single line on loan is enough to set the type of the whole voucher: the first line is not on
// loan and the account alone would give 3, yet the entry is of type 2.
TEST(ActualizaStock, UnRemitoEnComodatoEsTipoDosAunEnLaCuentaDelCentro) {
  SesionStock s(config(QStringLiteral("CuentaCtroDist"), QStringLiteral("CD01")));
  PosteoPrueba p;
  ui::FlexGrid g = grilla({linea(QStringLiteral("1001"), QStringLiteral("1")),
                           linea(QStringLiteral("1002"), QStringLiteral("1"), {{col::EnComodato, QStringLiteral("1")}})});
  Corrida r;
  r.TC = QStringLiteral("RM");
  r.Cuenta = QStringLiteral("CD01");
  r.corre(p, g);
  // When the rows go into a batch there is one entry for the voucher. Its second value is 0, where
  // an entry made for a single row carries that row's number.
  ASSERT_EQ(p.asientos.size(), 1u);
  EXPECT_EQ(p.asientos[0].first, 2);
  EXPECT_EQ(p.asientos[0].second, 0);
}

TEST(ActualizaStock, EjecutadoAlInstanteCadaFilaVaConSuAsientoYUnErrorCorta) {
  SesionStock s;
  PosteoPrueba p;
  ui::FlexGrid g = grilla({linea(QStringLiteral("1001"), QStringLiteral("1")), linea(QStringLiteral("1002"), QStringLiteral("1"))});
  Corrida r;
  // Turns off the building of text: each row is executed during the run, which is why the table is
  // counted straight away and SQLTemp must stay empty.
  r.GeneraSentenciaSQL = false;
  r.corre(p, g);
  ASSERT_EQ(r.HayError, 0);
  EXPECT_EQ(s.cuenta(QStringLiteral("V_MV_STOCK")), 2);
  ASSERT_EQ(p.asientos.size(), 2u);
  EXPECT_EQ(p.asientos[1].second, 2);  // the row's own entry
  EXPECT_TRUE(r.SQLTemp.isEmpty());

  // Declared after the good run, so that run had no dialog to expect. The one allowed here belongs
  // to the failure below.
  testsupport::ScriptedDialogs dialogos;
  dialogos.expectMsgBox().title(QStringLiteral("Aviso al operador")).style(ui::vbCritical);
  // With the table gone the first insert fails, which stands for a database error in the middle of
  // an immediate run.
  s.db.execute(QStringLiteral("DROP TABLE V_MV_STOCK"));
  ui::FlexGrid mala = grilla({linea(QStringLiteral("1001"), QStringLiteral("1"))});
  Corrida r2;
  r2.GeneraSentenciaSQL = false;
  r2.corre(p, mala);
  EXPECT_EQ(r2.HayError, -1);
}

}  // namespace
}  // namespace actualizastock_test
