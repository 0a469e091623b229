// The stock queries: the automatic lot, the filtered stock sums, the lot's stock and the
// equivalent-unit stock; the voucher type's sign.

#include "stock/StockFixture.h"

#include "stock/ConsultasStock.h"
#include "stock/Stock.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "platform/db/sqlite/TSqlDialect.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace consultasstock_test {
using namespace stocktest;

namespace {

// One stored row that matters for its lot alone. The value goes in as given, so a numeric lot must
// come with its leading blanks already in place.
QString lote(const char* valor) {
  return QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, NROLOTE) VALUES ('AJP', '000100000001X', '%1')\n")
      .arg(QString::fromLatin1(valor));
}

// The next lot is one more than the greatest number in use. Each block opens its own session, so
// the rows of one do not count in the next.
TEST(ConsultasStock, LoteAutomatico) {
  {
    // A lot that is not a number does not count: with Z99 alone the series starts at 1.
    SesionStock s(lote("Z99"));
    EXPECT_EQ(stock::ObtieneLoteAutomatico(), QStringLiteral("1"));
  }
  {
    // The blanks in front make 9 sort below 41; as bare text 9 would be the greater. Z99 is passed
    // over again, so the answer is 41 + 1.
    SesionStock s(lote("                        9") + lote("                       41") + lote("Z99"));
    EXPECT_EQ(stock::ObtieneLoteAutomatico(), QStringLiteral("42"));
  }
  {
    // The numbers kept in STK_LOTES_AUTOMATICOS count as well: 50 is above the 41 of the stock
    // rows, so the next one is 51.
    SesionStock s(lote("                       41") +
                  QStringLiteral("INSERT INTO STK_LOTES_AUTOMATICOS (NROLOTE) VALUES ('                       50')\n"));
    EXPECT_EQ(stock::ObtieneLoteAutomatico(), QStringLiteral("51"));
  }
}

// Article 3002 keeps serials and no lots, 3004 keeps lots and no serials. The rows of 3004 add up
// to 21 (10 + 6 + 3 + 2) and its unit balances to 16 (12 + 4); they differ on purpose, so a result
// tells which table it came from. Two rows of 3004 have no lot, one as NULL and one as an empty
// text, and both forms must be treated alike.
const char kSaldos[] =
    "INSERT INTO V_MA_ARTICULOS (IDARTICULO, IDUNIDAD, UsaSerie, UsaLote) VALUES ('                     3002', 'UN  ', 1, 0)\n"
    "INSERT INTO V_MA_ARTICULOS (IDARTICULO, IDUNIDAD, UsaSerie, UsaLote) VALUES ('                     3004', 'CJ  ', 0, 1)\n"
    "INSERT INTO STK_SERIES_Y_LOTES (IDARTICULO, IDDEPOSITO, NROLOTE, NROSERIE, IDPOSICION, CANTIDAD) VALUES "
    "('                     3002', '   1', NULL, 'S1', NULL, 1)\n"
    "INSERT INTO STK_SERIES_Y_LOTES (IDARTICULO, IDDEPOSITO, NROLOTE, NROSERIE, IDPOSICION, CANTIDAD) VALUES "
    "('                     3002', '   1', 'LX', 'S2', NULL, 5)\n"
    "INSERT INTO STK_SERIES_Y_LOTES (IDARTICULO, IDDEPOSITO, NROLOTE, NROSERIE, IDPOSICION, CANTIDAD) VALUES "
    "('                     3004', '   1', 'L1', NULL, '              7', 10)\n"
    "INSERT INTO STK_SERIES_Y_LOTES (IDARTICULO, IDDEPOSITO, NROLOTE, NROSERIE, IDPOSICION, CANTIDAD) VALUES "
    "('                     3004', '   2', 'L2', NULL, NULL, 6)\n"
    "INSERT INTO STK_SERIES_Y_LOTES (IDARTICULO, IDDEPOSITO, NROLOTE, NROSERIE, IDPOSICION, CANTIDAD) VALUES "
    "('                     3004', '   1', NULL, NULL, NULL, 3)\n"
    "INSERT INTO STK_SERIES_Y_LOTES (IDARTICULO, IDDEPOSITO, NROLOTE, NROSERIE, IDPOSICION, CANTIDAD) VALUES "
    "('                     3004', '   1', '', NULL, NULL, 2)\n"
    "INSERT INTO STK_SALDOS_UNIDADES (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, STOCK) VALUES "
    "('                     3004', 'CJ  ', '   1', 12)\n"
    "INSERT INTO STK_SALDOS_UNIDADES (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, STOCK) VALUES "
    "('                     3004', 'CJ  ', '   2', 4)\n"
    "INSERT INTO s_ta_equiv (idarticulo, idunidad, idunidad_equiv, Coeficiente) VALUES "
    "('                     3004', 'CJ  ', 'UN  ', 12)\n";

// In these cases neither an empty filter nor "Ignorar" narrows the rows. The pair matters when lot
// and serial are both "Ignorar": the answer then comes from the unit balances. An article without
// lots is the exception to the rest: 3002 gives 1 and not 6, because its S2 row has a lot, and
// asking for S2 itself gives 0.
TEST(ConsultasStock, StockPorFiltros) {
  SesionStock s(QString::fromLatin1(kSaldos) + config(QStringLiteral("DepositoDefault"), QStringLiteral("2")));
  const QString ign = QStringLiteral("Ignorar");
  struct Caso {
    const char* articulo;
    QString deposito, lote, serie, posicion;
    double stock;
  };
  for (const Caso& k : {Caso{"3004", QString(), ign, QString(), QString(), 21},
                        Caso{"3004", QStringLiteral("1"), QStringLiteral("L1"), ign, QString(), 10},
                        Caso{"3004", ign, QString(), QString(), QStringLiteral("7"), 10},
                        Caso{"3004", QStringLiteral("2"), QString(), QString(), QString(), 6},
                        // keeps series and no lots: only the rows without lot
                        Caso{"3002", QString(), ign, QString(), QString(), 1},
                        Caso{"3002", QString(), ign, QStringLiteral("S2"), QString(), 0}}) {
    // Fresh copies for each case, because ObtieneStock can write the warehouse and the unit back
    // into its arguments.
    QString dep = k.deposito, unidad;
    EXPECT_EQ(stock::ObtieneStock(QString::fromLatin1(k.articulo), dep, k.lote, k.serie, k.posicion, unidad), k.stock)
        << k.articulo << " " << k.lote.toStdString() << " " << k.posicion.toStdString();
  }
  // Lot and series ignored: the unit balance, with the default warehouse and the article's unit.
  QString dep = ign, unidad = ign;
  // DepositoDefault is 2 and the unit of the article is CJ, so this is the balance of 4, and both
  // values are handed back filled to four characters.
  EXPECT_EQ(stock::ObtieneStock(QStringLiteral("3004"), dep, ign, ign, QString(), unidad), 4);
  EXPECT_EQ(dep, QStringLiteral("   2"));
  EXPECT_EQ(unidad, QStringLiteral("CJ  "));
  // An empty lot sums the rows without lot, not the whole article.
  EXPECT_EQ(stock::ObtieneStockLOTE(QStringLiteral("3004"), QStringLiteral("1"), QString()), 5);
  // The named lot gives its own 10; the 3 and 2 without a lot are not added to it.
  EXPECT_EQ(stock::ObtieneStockLOTE(QStringLiteral("3004"), QStringLiteral("1"), QStringLiteral("L1")), 10);
  // The equivalent starts at -1 so that the 0 expected below can come from the call alone.
  double base = 0, equiv = -1;
  // Without an equivalent unit the base balance is still returned and the equivalent is set to 0.
  stock::ObtieneStockxEquiv(QStringLiteral("1"), QStringLiteral("3004"), QStringLiteral("CJ"), QString(), base, equiv);
  EXPECT_EQ(base, 12);
  EXPECT_EQ(equiv, 0);
  // The base balance times the coefficient: 12 CJ of 12 UN each are 144.
  stock::ObtieneStockxEquiv(QStringLiteral("1"), QStringLiteral("3004"), QStringLiteral("CJ"), QStringLiteral("UN"), base, equiv);
  EXPECT_EQ(equiv, 144);
  double total = -1;
  // An empty warehouse adds up all of them: 12 + 4.
  stock::ControlStock(QString(), QStringLiteral("3004"), QStringLiteral("CJ"), total);
  EXPECT_EQ(total, 16);
  stock::ControlStock(QString(), QString(), QStringLiteral("CJ"), total);
  EXPECT_EQ(total, 16);  // a blank article leaves it as it was
}

// The same type can have one sign for stock and another for the books. For stock, E gives 1 and S
// gives -1; with neither, RM and ND give -1 while NC and OT give 1. For the books, a stored Signo
// of -1 makes SM negative, and a NULL one leaves it to system and side: in Ventas D is 1 and H is
// -1, in Compras the other way round.
TEST(ConsultasStock, SignoDelTipo) {
  // Types by their Signo, system, side and stock direction.
  SesionStock s(QStringLiteral(
      "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, Signo, Sistema, DebeHaber, ES) VALUES ('FC', 1, NULL, 'Ventas', 'D', 'E')\n"
      "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, Signo, Sistema, DebeHaber, ES) VALUES ('XX', 1, NULL, 'Ventas', 'H', 'S')\n"
      "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, Signo, Sistema, DebeHaber, ES) VALUES ('YY', 1, NULL, 'Compras', 'H', '')\n"
      "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, Signo, Sistema, DebeHaber, ES) VALUES ('ZD', 1, NULL, 'Compras', 'D', '')\n"
      "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, Signo, Sistema, DebeHaber, ES) VALUES ('S0', 1, 0, 'Ventas', 'H', '')\n"
      "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, Signo, Sistema, DebeHaber, ES) VALUES ('SM', 1, -1, 'Ventas', 'D', '')\n"
      "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, Signo, Sistema, DebeHaber, ES) VALUES ('ND', 1, -1, 'Ventas', 'D', NULL)\n"
      "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, Signo, Sistema, DebeHaber, ES) VALUES ('RM', 1, NULL, 'Ventas', 'D', '')\n"
      "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, Signo, Sistema, DebeHaber, ES) VALUES ('NC', 1, 1, 'Ventas', 'H', 'X')\n"
      "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, Signo, Sistema, DebeHaber, ES) VALUES ('NCC', 1, NULL, 'Compras', 'D', '')\n"
      "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, Signo, Sistema, DebeHaber, ES) VALUES ('OT', 1, NULL, 'Ventas', 'D', '')\n"));
  struct Caso {
    const char* tc;
    // True asks for the sign in the books, false for the one in stock.
    bool libro;
    // Changes the result for ND in the books, from 1 to -1.
    bool debitoProveedor;
    int16_t signo;
  };
  // Cases to keep in mind: S0 has Signo 0 and gives 1 although its side alone would give -1, so 0
  // is not read as missing. NC is -1 in the books against its stored 1, and ND is 1 against its
  // stored -1, so the code of the type can outrank the table. The code is also accepted in lower
  // case.
  for (const Caso& k : {Caso{"FC", false, false, 1}, Caso{"XX", false, false, -1}, Caso{"RM", false, false, -1},
                        Caso{"nc", false, false, 1}, Caso{"ND", false, false, -1}, Caso{"OT", false, false, 1},
                        Caso{"nc", true, false, -1}, Caso{"ENC", true, false, -1}, Caso{"XX", true, false, -1},
                        Caso{"YY", true, false, 1}, Caso{"ZD", true, false, -1}, Caso{"FC", true, false, 1},
                        Caso{"S0", true, false, 1}, Caso{"SM", true, false, -1}, Caso{"ND", true, false, 1},
                        Caso{"ND", true, true, -1}, Caso{"NCC", true, false, -1}, Caso{"OT", true, false, 1}})
    EXPECT_EQ(stock::ObtieneSignoComprobante(QString::fromLatin1(k.tc), k.libro, k.debitoProveedor), k.signo)
        << k.tc << " " << k.libro << " " << k.debitoProveedor;
}

TEST(ConsultasStock, SignoDeUnTipoQueNoExiste) {
  SesionStock s;
  testsupport::ScriptedDialogs dialogs;
  // A credit note needs no row in the books; any other type says it is missing and gives 0.
  s.db.execute(QStringLiteral("DELETE FROM V_TA_CPTE WHERE CODIGO = 'NC'"));
  // Called before any dialog is declared, since a credit note must get its sign without a message.
  EXPECT_EQ(stock::ObtieneSignoComprobante(QStringLiteral("NC"), true), -1);
  dialogs.expectMsgBox()
      .prompt(QStringLiteral("El Tipo de Comprobante informado no existe en la tabla de comprobantes"))
      .title(QStringLiteral("Aviso al operador!!!"))
      .style(ui::vbCritical)
      .answer(ui::vbOK);
  // 0 is the result for a type that is not in the table, so a caller can tell it from the two real
  // signs.
  EXPECT_EQ(stock::ObtieneSignoComprobante(QStringLiteral("ZZ"), false), 0);
  dialogs.expectMsgBox().prompt(QStringLiteral("El Tipo de Comprobante informado no existe en la tabla de comprobantes")).answer(ui::vbOK);
  // The second call asks for the books, to show that the message and the 0 do not depend on which
  // sign is wanted.
  EXPECT_EQ(stock::ObtieneSignoComprobante(QStringLiteral("QQ"), true), 0);
}

// The number is compared without the blanks around it on either side: " D1 " finds D1, and D3
// finds a number stored with blanks. The values found are handed back trimmed too.
TEST(ConsultasStock, DatosDelDespacho) {
  SesionStock s(QStringLiteral(
      "INSERT INTO STK_DESPACHOS (NroLote, ControladoPor, Descripcion, IDORIGEN) VALUES ('D1', ' ADU ', 'Despacho', 'CN')\n"
      "INSERT INTO STK_DESPACHOS (NroLote, ControladoPor, Descripcion, IDORIGEN) VALUES ('D2', '', '', 'BR')\n"
      "INSERT INTO STK_DESPACHOS (NroLote, ControladoPor, Descripcion, IDORIGEN) VALUES ('  D3 ', 'AFIP', 'Otro', ' UY ')\n"));
  QString control = QStringLiteral("previo"), origen = QStringLiteral("previo");
  stock::ObtieneDatosDespacho(QStringLiteral(" D1 "), control, origen);
  EXPECT_EQ(control, QStringLiteral("ADU"));
  EXPECT_EQ(origen, QStringLiteral("CN"));
  // Put back so that what D1 returned cannot pass for the result of D2.
  control = origen = QStringLiteral("previo");
  stock::ObtieneDatosDespacho(QStringLiteral("D2"), control, origen);
  // D2 exists and has an origin, BR, but its control and description are empty. Both arguments
  // then keep what they had, so a caller that reuses its variables sees the earlier values.
  EXPECT_EQ(control, QStringLiteral("previo"));
  EXPECT_EQ(origen, QStringLiteral("previo"));
  // Stored with blanks around it.
  stock::ObtieneDatosDespacho(QStringLiteral("D3"), control, origen);
  EXPECT_EQ(control, QStringLiteral("AFIP"));
  EXPECT_EQ(origen, QStringLiteral("UY"));
}

// The lookup of every stock row with a lot reads the dispatch table through its index on the
// trimmed number, also as the embedded engine compares texts.
TEST(ConsultasStock, ElDespachoSeBuscaPorElIndiceDelLote) {
  SesionStock s;
  // The engine takes its own dialect, so the T-SQL text, with its TOP and its lock hint, is
  // converted first. An index on an expression serves a query that uses that same expression, so
  // LTRIM(RTRIM(NroLote)) has to stay as the index has it.
  const db::sqlite::Conversion conv = db::sqlite::convertBatch(QStringLiteral(
      "SELECT TOP 1 ControladoPor, Descripcion, IdOrigen FROM stk_despachos with(nolock) WHERE LTRIM(RTRIM(NroLote)) = 'L1'"));
  ASSERT_TRUE(conv.ok) << conv.error.toStdString();
  // The prefix added below covers one statement, so the conversion must not yield more.
  ASSERT_EQ(conv.statements.size(), 1);
  db::ExecResult plan;
  // Asks the engine how it would run the query without running it, so the table needs no rows.
  ASSERT_TRUE(data::gDB().gCnn().tryExecuteBound(QStringLiteral("EXPLAIN QUERY PLAN ") + conv.statements[0].text, {}, &plan))
      << data::gDB().gCnn().errors().summary().toStdString();
  // All the cells of the plan are joined into one text, so the check does not depend on the column
  // in which the engine names the index.
  QString detalle;
  for (const db::ResultSet& r : plan.resultSets)
    for (const auto& fila : r.rows)
      for (const rt::Value& v : fila) detalle += rt::toText(v) + QLatin1Char(' ');
  EXPECT_TRUE(detalle.contains(QLatin1String("IX_STK_DESPACHOS_LOTE"))) << detalle.toStdString();
}

}  // namespace
}  // namespace consultasstock_test
