// On a copy of the demo database: an invoice's stock rows run in one transaction with its header
// and move the warehouse's stock; with the cost entries on, its cost of goods is a balanced
// entry; a kit's sale leaves the rows of its inputs under a production voucher; the lot and
// position dialogs pick the demo's lots and positions.

#include "stock/StockFixture.h"

#include "platform/db/SchemaLoader.h"
#include "stock/PideLotes.h"

#include <gtest/gtest.h>

namespace demostock_test {
using namespace stocktest;

namespace {

class SesionDemoStock : public SesionStock {
 public:
  SesionDemoStock() : SesionStock(QString(), false) {
    db::SchemaLoader::applyDemo(db.connection(), db::SchemaLoader::sourceDemoFolder());
    Session::current().PeriodoActual = 2024;
  }
  double stock(const char* articulo, const char* tc = nullptr) {
    QString sql = QStringLiteral("SELECT SUM(CANTIDAD) AS N FROM V_MV_STOCK WHERE IDARTICULO = '%1' AND IDDEPOSITO = '   1'")
                      .arg(QString::fromLatin1(articulo).rightJustified(25));
    if (tc) sql += QStringLiteral(" AND TC = '%1'").arg(QLatin1String(tc));
    return rt::toDouble(leer(sql).first().value(QStringLiteral("N")));
  }
  // Runs the statements in one transaction, with the voucher's header row first.
  void graba(const QString& idComprobante, const QString& sentencias) {
    QString lote = QStringLiteral("BEGIN TRANSACTION\rINSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES "
                                  "('FC', '") +
                   idComprobante + QStringLiteral("', 0)") + sentencias + QStringLiteral("\rCOMMIT TRANSACTION");
    long n = 0;
    gDB().EjecutaConsultaSQL(lote, n);
    ASSERT_TRUE(gDB().gCnn().errors().isEmpty()) << gDB().gCnn().errors().summary().toStdString();
  }
  stock::PosteoStock posteo;
};

ui::FlexGrid factura() {
  return grilla({linea(QStringLiteral("1001"), QStringLiteral("2"), {{col::Costo, QStringLiteral("1000")}}),
                 linea(QStringLiteral("3004"), QStringLiteral("3"),
                       {{col::AuxPidelote, QStringLiteral("-1")}, {col::AuxNroLote, QStringLiteral("|L2401|")},
                        {col::AuxNroSerie, QStringLiteral("|3|")}, {col::Costo, QStringLiteral("300")}})});
}

TEST(DemoStock, FacturaMueveElStockEnUnaTransaccion) {
  SesionDemoStock s;
  const double antes = s.stock("1001");
  ui::FlexGrid g = factura();
  Corrida r;
  r.SucNroLetra = QStringLiteral("000100009001B");
  r.corre(s.posteo, g);
  ASSERT_EQ(r.HayError, 0);
  s.graba(r.SucNroLetra, r.SQLTemp);
  EXPECT_DOUBLE_EQ(s.stock("1001"), antes - 2);
  EXPECT_EQ(s.cuenta(QStringLiteral("V_MV_STOCK WHERE TC = 'FC' AND IDCOMPROBANTE = '000100009001B' AND NROLOTE = "
                                    "'L2401' AND CANTIDAD = -3")),
            1);
}

TEST(DemoStock, CostoDeMercaderiaBalanceado) {
  SesionDemoStock s;
  s.db.execute(QStringLiteral("UPDATE TA_CONFIGURACION SET Valor = 'SI' WHERE Clave = 'AsientosXStock'"));
  s.posteo.AsientosXStock = true;  // as the voucher-services object reads it when created
  ui::FlexGrid g = grilla({linea(QStringLiteral("1001"), QStringLiteral("2"), {{col::Costo, QStringLiteral("1000")}})});
  QString motivo = QStringLiteral("1"), tc = QStringLiteral("FC"), suc = QStringLiteral("0001"),
          nro = QStringLiteral("00009002"), letra = QStringLiteral("B"), fecha = QStringLiteral("15/03/2024");
  bool debito = true;
  int16_t secuencia = 1;
  const QString asiento = s.posteo.GeneraAsientoStock(g, motivo, tc, suc, nro, letra, fecha, debito, 99, 0, secuencia);
  ASSERT_FALSE(asiento.isEmpty());
  s.graba(QStringLiteral("000100009002B"), QStringLiteral("\r") + asiento);
  const auto f = s.leer(QStringLiteral(
      "SELECT SUM(CASE WHEN [DEBE-HABER] = 'D' THEN Importe ELSE 0 END) AS D, SUM(CASE WHEN [DEBE-HABER] = 'H' THEN Importe "
      "ELSE 0 END) AS H, COUNT(*) AS N FROM MV_ASIENTOS WHERE TC = 'CMV' AND TC_ORIGEN = 'FC' AND CPTE_ORIGEN = "
      "'000100009002B'"));
  EXPECT_EQ(scriptstest::texto(f.first(), "N"), QStringLiteral("2"));
  EXPECT_DOUBLE_EQ(rt::toDouble(f.first().value(QStringLiteral("D"))), 2000);
  EXPECT_DOUBLE_EQ(rt::toDouble(f.first().value(QStringLiteral("H"))), 2000);
}

TEST(DemoStock, VentaDeUnKitDejaSusInsumos) {
  SesionDemoStock s;
  ui::FlexGrid g = grilla({linea(QStringLiteral("9001"), QStringLiteral("1"))});
  Corrida r;
  r.SucNroLetra = QStringLiteral("000100009003B");
  r.corre(s.posteo, g);
  ASSERT_EQ(r.HayError, 0);
  s.graba(r.SucNroLetra, r.SQLTemp);
  EXPECT_DOUBLE_EQ(s.stock("1001", "PE"), -1);
  EXPECT_DOUBLE_EQ(s.stock("3004", "PE"), -2);
  EXPECT_EQ(s.cuenta(QStringLiteral("V_MV_STOCK WHERE TC = 'PE' AND TC_ORIGEN = 'FC' AND IDCOMPROBANTE_ORIGEN = "
                                    "'000100009003B' AND NROLOTE = 'L2401'")),
            1);
  // The production voucher's number is recorded.
  EXPECT_EQ(s.cuenta(QStringLiteral("V_TA_CPTE WHERE CODIGO = 'PE' AND X_ULTIMO_NRO = 2")), 1);
}

TEST(DemoStock, LosDialogosDeLotesTomanLosLotesYPosicionesDelDemo) {
  SesionDemoStock s;
  const stock::DialogosLotes d = stock::DialogosLotesEnVentana();
  // The paint, 7 units: 5 of L1 and 2 of L2, accepted without showing the dialog.
  QString deposito = QStringLiteral("1"), lotes, cantidades;
  double cantidad = 7;
  stock::PideSerieLote_Salidas(d, grilla({}), QStringLiteral("6103"), QStringLiteral("PINTURA"), cantidad, QString(),
                               QString(), lotes, cantidades, true, false, false, deposito, false);
  const QChar m(255);
  EXPECT_EQ(lotes, QStringLiteral("|L1%1|L2%1|%1|").arg(m));
  EXPECT_EQ(cantidades, QStringLiteral("|5|2|0|"));
}

}  // namespace
}  // namespace demostock_test
