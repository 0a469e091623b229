// The articles' unit equivalences and the quantities brought into another unit.
#include "stock/Stock.h"

#include "data/Session.h"
#include "stock/StockFixture.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
