// The stock module's services: the articles' unit equivalences and the quantities brought into
// another unit, the unit columns of a line, stock balances, lots to take, components and the id
// of a stock voucher.
#include "stock/Stock.h"

#include "common/LineRecord.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/FlexGrid.h"
#include "stock/StockFixture.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <string>

namespace stock_test {
namespace {

// 1001: UN with boxes of 12 stored UN -> CJ; 1002: CJ -> UN stored the other way; 1003: base
// unit UN, one UN weighs 0.5 KG through the base unit when asked from BL.
QString filas() {
  return QStringLiteral(
      "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, SUSPENDIDO, pesable) VALUES ('                     1001', 'A', 'UN  ', 0, 0)\n"
      "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, SUSPENDIDO, pesable) VALUES ('                     1002', 'B', 'UN  ', 0, 0)\n"
      "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, SUSPENDIDO, pesable) VALUES ('                     1003', 'C', 'UN  ', 0, 0)\n"
      "INSERT INTO s_ta_equiv (idarticulo, idunidad, idunidad_equiv, Coeficiente) VALUES ('                     1001', 'UN  ', 'CJ  ', 12)\n"
      "INSERT INTO s_ta_equiv (idarticulo, idunidad, idunidad_equiv, Coeficiente) VALUES ('                     1002', 'CJ  ', 'UN  ', 12)\n"
      "INSERT INTO s_ta_equiv (idarticulo, idunidad, idunidad_equiv, Coeficiente) VALUES ('                     1003', 'BL  ', 'UN  ', 4)\n"
      "INSERT INTO s_ta_equiv (idarticulo, idunidad, idunidad_equiv, Coeficiente) VALUES ('                     1003', 'KG  ', 'UN  ', 0.5)\n");
}

TEST(CantidadEnUnidadBase, SegunElSentidoDeLaEquivalencia) {
  struct Caso {
    const char* articulo;
    const char* unidad;
    double cantidad;
    const char* otra;
    double resultado;
  } casos[] = {
      {"1001", "UN", 2, "CJ", 24},      // "/" multiplies
      {"1002", "UN", 2, "CJ", 0.1667},  // "*" divides, four decimals
      {"1001", "UN", 0, "CJ", 0},
      {"1001", "un", 7, "UN ", 7},      // the same unit, case ignored
      {"1001", "UN", 2, "PQ", 0},       // no equivalence
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.articulo) + k.unidad + k.otra);
    stocktest::SesionStock sesion(filas());
    EXPECT_DOUBLE_EQ(stock::CantidadEnUnidadBase(QString::fromUtf8(k.articulo), QString::fromUtf8(k.unidad), k.cantidad,
                                                 QString::fromUtf8(k.otra)),
                     k.resultado);
  }
}

TEST(IdArticuloTieneEquivalencias, LosKilosPorLaUnidadBase) {
  stocktest::SesionStock sesion(filas());
  data::Session::current().UnidadKG = QStringLiteral("KG");
  QString operador, unidad = QStringLiteral("BL");
  double k = -1;
  bool sinUnidad = true;
  // BL and KG have no row between them; each has one to the base unit UN.
  EXPECT_TRUE(stock::IdArticuloTieneEquivalencias(QStringLiteral("1003"), QStringLiteral("kg"), operador, unidad, k,
                                                  sinUnidad));
  EXPECT_EQ(operador.toStdString(), "/");
  EXPECT_DOUBLE_EQ(k, 2);
  EXPECT_FALSE(sinUnidad);
  // Without the kilogram setting there is none.
  data::Session::current().UnidadKG.clear();
  unidad = QStringLiteral("BL");
  EXPECT_FALSE(stock::IdArticuloTieneEquivalencias(QStringLiteral("1003"), QStringLiteral("KG"), operador, unidad, k,
                                                   sinUnidad));
  EXPECT_EQ(k, 0);
}

// 1004: UN -> CJ with a coefficient of 0; 1005: CJ -> UN with 0 (broken rows).
QString coeficientesCero() {
  return QStringLiteral(
      "INSERT INTO s_ta_equiv (idarticulo, idunidad, idunidad_equiv, Coeficiente) VALUES ('                     1004', 'UN  ', 'CJ  ', 0)\n"
      "INSERT INTO s_ta_equiv (idarticulo, idunidad, idunidad_equiv, Coeficiente) VALUES ('                     1005', 'CJ  ', 'UN  ', 0)\n");
}

TEST(CantidadEnUnidadEquivalente, LaLecturaInversa) {
  struct Caso {
    const char* articulo;
    const char* unidad;
    double cantidad;
    const char* otra;
    double resultado;
  } casos[] = {
      {"1001", "UN", 24, "CJ", 2},    // "/" divides
      {"1002", "UN", 24, "CJ", 288},  // "*" multiplies
      {"1002", "UN", 1, "CJ", 12},
      {"1001", "UN", 0, "CJ", 0},
      {"1001", "UN", 7, "un", 7},     // the same unit
      {"1001", "UN", 7, "PQ", 7},     // no equivalence: the quantity itself
      {"1005", "UN", 2, "CJ", 0},     // a coefficient of 0 that multiplies
  };
  stocktest::SesionStock sesion(filas() + coeficientesCero());
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.articulo) + k.unidad + k.otra);
    EXPECT_DOUBLE_EQ(stock::CantidadEnUnidadEquivalente(QString::fromUtf8(k.articulo), QString::fromUtf8(k.unidad),
                                                        k.cantidad, QString::fromUtf8(k.otra)),
                     k.resultado);
  }
}

// A coefficient of 0 where a conversion divides reaches the caller as a division by zero, so that
// no quantity silently becomes 0 or infinite; where it multiplies it gives 0.
TEST(CantidadEnUnidadBase, UnCoeficienteCeroQueDivideEsUnError) {
  stocktest::SesionStock sesion(filas() + coeficientesCero());
  const auto falla = [](auto&& conversion) {
    try {
      conversion();
    } catch (const rt::RuntimeError& e) {
      return e.number();
    }
    return 0L;
  };
  EXPECT_EQ(falla([] { stock::CantidadEnUnidadBase(QStringLiteral("1005"), QStringLiteral("UN"), 2, QStringLiteral("CJ")); }),
            rt::kErrDivisionByZero);
  EXPECT_EQ(falla([] { stock::CantidadEnUnidadEquivalente(QStringLiteral("1004"), QStringLiteral("UN"), 2, QStringLiteral("CJ")); }),
            rt::kErrDivisionByZero);
  EXPECT_EQ(stock::CantidadEnUnidadBase(QStringLiteral("1004"), QStringLiteral("UN"), 2, QStringLiteral("CJ")), 0);
}

TEST(ObtieneIdUnidad, LaUnidadDelArticuloOUnError) {
  stocktest::SesionStock sesion(filas() +
                                QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, SUSPENDIDO, "
                                               "pesable) VALUES ('                     1009', 'SIN', NULL, 0, 0)\n"));
  EXPECT_EQ(stock::ObtieneIdUnidad(QStringLiteral(" 1001")), QStringLiteral("UN"));
  EXPECT_EQ(stock::ObtieneIdUnidad(QStringLiteral("1009")), QString());
  // Without the article's row the read fails; the caller's own handling takes it.
  EXPECT_THROW(stock::ObtieneIdUnidad(QStringLiteral("4040")), rt::RuntimeError);
}

// ---- The unit columns of an article line ----

namespace col = common::ColArticulo;

TEST(ConvierteGrillaUnidadBase, BultosMetrosYKilos) {
  struct Caso {
    const char* nombre;
    const char* articulo;
    const char* ud;
    const char* cant;
    const char* udEquiv;
    const char* cantEquiv;
    const char* pide;  // column 96
    const char* bultos;
    const char* metros;
    const char* kilos;
  } casos[] = {
      {"a cajas por la equivalencia", "1002", "UN", "24", "", "", "0", "2", "0", "0"},
      {"la unidad equivalente es la caja", "1002", "UN", "24", "CJ", "2", "0", "2", "0", "0"},
      {"pide su cantidad de bultos", "1002", "UN", "24", "", "", "-1", "previo", "0", "0"},
      {"las dos unidades en kilos", "1003", "KG", "3,5", "KG", "3,5", "0", "0", "0", "3,5"},
      {"la equivalente en kilos", "1003", "UN", "4", "KG", "2", "0", "0", "0", "2"},
      {"kilos por la unidad base", "1003", "BL", "1", "", "", "0", "0", "0", "2"},
      {"cubicos, igual a la linea", "1001", "M3", "1,25", "M3", "1,25", "0", "0", "1,25", "0"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    stocktest::SesionStock sesion(filas());
    data::Session& s = data::Session::current();
    s.UnidadBL = QStringLiteral("CJ");
    s.UnidadM3 = QStringLiteral("M3");
    s.UnidadKG = QStringLiteral("KG");
    ui::FlexGrid g(2, col::kColumnas);
    g.setRow(1);
    const std::pair<int, const char*> celdas[] = {{col::IdArticulo, k.articulo}, {col::UD, k.ud}, {col::Cant, k.cant},
                                                   {col::UDEquiv, k.udEquiv}, {col::CantEquiv, k.cantEquiv},
                                                   {col::PIDEEQUIVALENCIA, k.pide}, {col::CANT_BL, "previo"}};
    for (const auto& [c, t] : celdas) g.setTextMatrix(1, c, QString::fromUtf8(t));
    stock::ConvierteGrillaUnidadBase(g);
    EXPECT_EQ(g.TextMatrix(1, col::CANT_BL).toStdString(), k.bultos);
    EXPECT_EQ(g.TextMatrix(1, col::CANT_M3).toStdString(), k.metros);
    EXPECT_EQ(g.TextMatrix(1, col::CANT_KG).toStdString(), k.kilos);
  }
}

// ---- Stock balances ----

TEST(ControlStock, SaldosPorUnidadOEnKilos) {
  const QString filasStock = QStringLiteral(
      "INSERT INTO STK_SALDOS_UNIDADES (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, STOCK) VALUES ('                     1001', 'UN  ', '   1', 7)\n"
      "INSERT INTO STK_SALDOS_UNIDADES (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, STOCK) VALUES ('                     1001', 'UN  ', '   2', 5)\n"
      "INSERT INTO STK_SALDOS_UNIDADES (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, STOCK) VALUES ('                     1001', 'CJ  ', '   1', 1)\n"
      "INSERT INTO STK_STOCK_UDKG (IDARTICULO, IDDEPOSITO, CantidadUd) VALUES ('                     1001', '   1', 2.5)\n"
      "INSERT INTO STK_STOCK_UDKG (IDARTICULO, IDDEPOSITO, CantidadUd) VALUES ('                     1001', '   2', 4)\n");
  struct Caso {
    bool kilos;
    const char* deposito;
    const char* articulo;
    const char* unidad;
    double stock;
  } casos[] = {
      {false, "1", "1001", "UN", 7},    {false, " 2 ", "1001", "un", 5}, {false, "", "1001", "UN", 12},
      {false, "1", "1001", "CJ", 1},    {false, "3", "1001", "UN", 0},   {false, "", "1002", "UN", 0},
      {true, "1", "1001", "UN", 2.5},   {true, "", "1001", "CJ", 6.5},   {true, "3", "1001", "UN", 0},
      {false, "1", " ", "UN", -1},      // a blank article leaves the stock as it was
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.deposito) + "/" + k.articulo + "/" + k.unidad + (k.kilos ? " kilos" : ""));
    stocktest::SesionStock sesion(filasStock);
    data::Session::current().StockUnidadKg = k.kilos;
    double stock = -1;
    stock::ControlStock(QString::fromUtf8(k.deposito), QString::fromUtf8(k.articulo), QString::fromUtf8(k.unidad), stock);
    EXPECT_DOUBLE_EQ(stock, k.stock);
  }
}

// ---- Lots to take, components and stock voucher numbers ----

QString lote(const char* articulo, const char* deposito, const char* nroLote, double cantidad) {
  return QStringLiteral("INSERT INTO STK_SERIES_Y_LOTES (IDARTICULO, IDDEPOSITO, NROLOTE, CANTIDAD) VALUES (%1, '%2', %3, %4)\n")
      .arg(QStringLiteral("'") + helper::utiles().AjustaCodigo(QString::fromLatin1(articulo), 25) + QStringLiteral("'"),
           helper::utiles().AjustaCodigo(QString::fromLatin1(deposito), 4),
           nroLote ? QStringLiteral("'") + QString::fromLatin1(nroLote) + QStringLiteral("'") : QStringLiteral("NULL"))
      .arg(cantidad);
}

std::string elementos(const std::vector<stock::ItemCantidad>& l) {
  std::string out;
  for (const stock::ItemCantidad& e : l)
    out += "(" + e.Codigo.trimmed().toStdString() + " " + QString::number(e.Cantidad).toStdString() + ")";
  return out;
}

TEST(ArticuloTieneLotes, LotesEnOrdenHastaSuStockYUnResto) {
  // 3004: L2 (8) stored before L1 (4) in deposit 1, with a lot of 0, a row without lot and one with
  // a blank lot that do not count; 3005: L1 (4) alone.
  const QString filasLotes = lote("3004", "1", "L2", 8) + lote("3004", "1", "L1", 4) + lote("3004", "1", "L0", 0) +
                             lote("3004", "1", nullptr, 50) + lote("3004", "1", "   ", 50) + lote("3004", "2", "L9", 1) +
                             lote("3005", "1", "L1", 4);
  struct Caso {
    const char* articulo;
    const char* deposito;
    double cantidad;
    bool hay;
    const char* lotes;
  } casos[] = {
      {"3004", "1", 10, true, "(L1 4)(L2 6)"},
      {"3004", "'   1'", 10, true, "(L1 4)(L2 6)"},  // the deposit as the posting's literal
      {"3005", "1", 10, true, "(L1 4)( 6)"},
      {"3004", "1", 12, true, "(L1 4)(L2 8)"},       // covered exactly: no element of 0
      {"3004", "1", 3, true, "(L1 3)"},
      {"3004", "1", 0.3, true, "(L1 0.3)"},
      {"3004", "1", 0, true, ""},                    // nothing to move
      {"3004", "3", 10, false, "( 10)"},             // no lots there
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.articulo) + "/" + k.deposito + "/" + std::to_string(k.cantidad));
    stocktest::SesionStock sesion(filasLotes);
    std::vector<stock::ItemCantidad> l{{QStringLiteral("VIEJO"), QString(), 1}};
    EXPECT_EQ(stock::ArticuloTieneLotes(QString::fromLatin1(k.articulo), QString::fromLatin1(k.deposito), l, k.cantidad),
              k.hay);
    EXPECT_EQ(elementos(l), k.lotes);
  }
  // The grid's marker answers at once and leaves the list alone.
  stocktest::SesionStock sesion(filasLotes);
  std::vector<stock::ItemCantidad> l{{QStringLiteral("VIEJO"), QString(), 1}};
  EXPECT_FALSE(stock::ArticuloTieneLotes(QStringLiteral("3004"), QStringLiteral("eldelgrid"), l, 10));
  EXPECT_EQ(elementos(l), "(VIEJO 1)");
}

TEST(IdArticuloTieneInsumos, ComponentesYUnElementoVacio) {
  stocktest::SesionStock sesion(QStringLiteral(
      "INSERT INTO V_MA_INSUMOS (IdArticulo, IdArticuloInsumo, IdUnidadInsumo, Cantidad) VALUES ('                     9001', '                     1001', 'UN  ', 1)\n"
      "INSERT INTO V_MA_INSUMOS (IdArticulo, IdArticuloInsumo, IdUnidadInsumo, Cantidad) VALUES ('                     9001', '                     3004', 'KG  ', 2.5)\n"));
  std::vector<stock::ItemCantidad> l;
  EXPECT_TRUE(stock::IdArticuloTieneInsumos(QStringLiteral(" 9001 "), l));
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[1].Codigo.trimmed(), QStringLiteral("3004"));
  EXPECT_EQ(l[1].Unidad.trimmed(), QStringLiteral("KG"));
  EXPECT_EQ(l[1].Cantidad, 2.5);
  EXPECT_TRUE(l[2].Codigo.isEmpty());
  EXPECT_TRUE(stock::IdArticuloTieneInsumos(QStringLiteral("9001"), l, true));
  EXPECT_EQ(l.size(), 1u);
  EXPECT_FALSE(stock::IdArticuloTieneInsumos(QStringLiteral("9002"), l));
  ASSERT_EQ(l.size(), 1u);
  EXPECT_TRUE(l[0].Codigo.isEmpty());
}

TEST(AsignarNumeroComprobante, ElNumeroDeLaSerieODespuesDelMayorGuardado) {
  const QString serie = QStringLiteral(
      "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, Sistema, Letras, X_SUC_DEFAULT, A_ULTIMO_NRO, X_ULTIMO_NRO, "
      "X_NRO_DESDE, X_NRO_HASTA) VALUES ('PE', 1, 'Produccion', 'Stock', 'X', 1, 0, 100, 1, 99999999)\n");
  struct Caso {
    const char* guardados;
    const char* esperado;
  } casos[] = {
      {"", "000100000100X"},
      {"000100000099X", "000100000100X"},                          // free: as the series gives it
      {"000100000100X,000100000123X,000200000500X,000100000900A", "000100000124X"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.guardados);
    stocktest::SesionStock sesion(serie);
    for (const QString& id : QString::fromLatin1(k.guardados).split(QLatin1Char(','), Qt::SkipEmptyParts))
      sesion.db.execute(QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE) VALUES ('PE  ', '") + id + QStringLiteral("')"));
    EXPECT_EQ(stock::AsignarNumeroComprobante(QStringLiteral("PE"), QStringLiteral("0001"), QStringLiteral("X")).toStdString(),
              k.esperado);
  }
}

}  // namespace
}  // namespace stock_test
