// The unit equivalences of the articles as the line pricing asks them, over s_ta_equiv.
#include "stock/StockFixture.h"

#include "data/Settings.h"
#include "stock/Stock.h"
#include "support/Texto.h"

#include <gtest/gtest.h>

namespace equivalencias_test {
namespace {

QString filas() {
  return QStringLiteral(
      "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, SUSPENDIDO, pesable) VALUES ('                     1001', 'A', 'UN  ', 0, 0)\n"
      "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, SUSPENDIDO, pesable) VALUES ('                     1002', 'B', NULL, 0, 0)\n"
      "INSERT INTO s_ta_equiv (idarticulo, idunidad, idunidad_equiv, Coeficiente) VALUES ('                     1001', 'CJ  ', 'UN  ', 12)\n");
}

TEST(IdArticuloTieneEquivalencias, OperadorSegunElSentidoDeLaFila) {
  struct Caso {
    const char* articulo;
    const char* unidad;
    const char* referencia;
    bool hay;
    const char* operador;
    double coeficiente;
    const char* referenciaLuego;
    bool sinUnidad;
  } casos[] = {
      {"1001", "CJ", "UN", true, "*", 12, "UN", false},
      {"1001", "UN", "CJ", true, "/", 12, "CJ", false},
      {" 1001 ", "CJ ", "", true, "*", 12, "UN", false},  // the base unit written back
      {"1001", "PQ", "UN", false, "", 0, "UN", false},
      {"1002", "CJ", "", false, "", 0, "", true},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.articulo) + k.unidad + k.referencia);
    stocktest::SesionStock sesion(filas());
    QString unidad = QString::fromUtf8(k.unidad), referencia = QString::fromUtf8(k.referencia), operador;
    double coeficiente = -1;
    bool sinUnidad = false;
    EXPECT_EQ(stock::IdArticuloTieneEquivalencias(QString::fromUtf8(k.articulo), unidad, operador, referencia, coeficiente,
                                                  sinUnidad),
              k.hay);
    EXPECT_EQ(str(operador), k.operador);
    EXPECT_EQ(coeficiente, k.coeficiente);
    EXPECT_EQ(str(referencia.trimmed()), k.referenciaLuego);
    EXPECT_EQ(sinUnidad, k.sinUnidad);
  }
}

// A scan validates its code and then its quantity, each bringing the line to its base unit:
// within one pass of work a pair is read once, found or not; the next pass reads it again.
TEST(IdArticuloTieneEquivalencias, UnaPasadaLeeCadaParUnaVez) {
  stocktest::SesionStock sesion(filas());
  const auto lecturas = [&] { return sesion.guion->enviados.filter(QStringLiteral("S_TA_EQUIV")).size(); };
  const auto busca = [](const char* unidad, const char* referencia) {
    QString u = QString::fromUtf8(unidad), operador;
    double k = -1;
    bool sinUnidad = false;
    const bool hay =
        stock::IdArticuloTieneEquivalencias(QStringLiteral("1001"), QString::fromUtf8(referencia), operador, u, k, sinUnidad);
    return hay ? operador + QString::number(k) : QStringLiteral("no");
  };
  {
    const data::PasadaCfg pasada;
    sesion.guion->enviados.clear();
    EXPECT_EQ(busca("CJ", "UN"), QStringLiteral("/12"));
    EXPECT_EQ(busca("PQ", "UN"), QStringLiteral("no"));
    const qsizetype primeras = lecturas();
    EXPECT_EQ(primeras, 3);  // one for the pair stored, both directions for the missing one
    sesion.db.execute(QStringLiteral("UPDATE s_ta_equiv SET Coeficiente = 6"));
    EXPECT_EQ(busca("CJ", "UN"), QStringLiteral("/12"));
    EXPECT_EQ(busca("PQ", "UN"), QStringLiteral("no"));
    EXPECT_EQ(lecturas(), primeras) << "not read again within the pass";
  }
  sesion.guion->enviados.clear();
  EXPECT_EQ(busca("CJ", "UN"), QStringLiteral("/6"));
  EXPECT_EQ(busca("CJ", "UN"), QStringLiteral("/6"));
  EXPECT_EQ(lecturas(), 2) << "outside a pass every call reads";
}

// A load reads its articles' equivalences in one statement first: every lookup of the pass
// then answers as reading the pair would, with no further read of those articles.
TEST(IdArticuloTieneEquivalencias, LasLeidasDeAntemanoRespondenComoLeerElPar) {
  stocktest::SesionStock sesion(filas() + QStringLiteral(
      "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, SUSPENDIDO, pesable) VALUES ('                     1003', 'C', 'KG  ', 0, 0)\n"
      "INSERT INTO s_ta_equiv (idarticulo, idunidad, idunidad_equiv, Coeficiente) VALUES ('                     1003', 'BL  ', 'KG  ', 25)\n"
      // Asked in other letters than stored: its pairs are still its own.
      "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, SUSPENDIDO, pesable) VALUES ('AB7                      ', 'D', 'UN  ', 0, 0)\n"
      "INSERT INTO s_ta_equiv (idarticulo, idunidad, idunidad_equiv, Coeficiente) VALUES ('Ab7                      ', 'CJ  ', 'UN  ', 4)\n"));
  const auto lecturas = [&] { return sesion.guion->enviados.filter(QStringLiteral("S_TA_EQUIV")).size(); };
  struct Caso {
    const char* articulo;
    const char* unidad;
    const char* referencia;
  } casos[] = {{"1001", "CJ", "UN"}, {"1001", "UN", "CJ"}, {"1001", "PQ", "UN"}, {"1001", "cj", "un"},
               {"1001", "", "CJ"},   {"1002", "CJ", "UN"}, {"1002", "", "UN"},   {"1003", "BL", "KG"}, {"1003", "KG", "BL"},
               {"1003", "UN", "KG"}, {"ab7", "CJ", "UN"},  {"ab7", "UN", "CJ"}};
  const auto busca = [](const Caso& k) {
    QString u = QString::fromUtf8(k.unidad), operador;
    double c = -1;
    bool sinUnidad = false;
    const bool hay = stock::IdArticuloTieneEquivalencias(QString::fromUtf8(k.articulo), QString::fromUtf8(k.referencia), operador,
                                                         u, c, sinUnidad);
    return (hay ? operador + QString::number(c) : QStringLiteral("no")) + QLatin1Char(' ') + u + (sinUnidad ? "*" : "");
  };
  QStringList leyendo;
  for (const Caso& k : casos) leyendo << busca(k);
  const data::PasadaCfg pasada;
  stock::LeeEquivalencias(
      {QStringLiteral("1001"), QStringLiteral(" 1002"), QStringLiteral("1003"), QStringLiteral("1001"), QStringLiteral("ab7")});
  sesion.guion->enviados.clear();
  for (size_t i = 0; i < std::size(casos); ++i) {
    SCOPED_TRACE(std::string(casos[i].articulo) + casos[i].unidad + casos[i].referencia);
    EXPECT_EQ(str(busca(casos[i])), str(leyendo[static_cast<qsizetype>(i)]));
  }
  EXPECT_EQ(lecturas(), 0);
  // Whether a query of the pair finds no row: known only for the articles read.
  const auto sin = [](const char* a, const char* de, const char* hasta) {
    return stock::SinEquivalenciaEnPasada(QLatin1String(a), QLatin1String(de), QLatin1String(hasta));
  };
  EXPECT_FALSE(sin("1001", "CJ", "UN"));
  EXPECT_FALSE(sin("1001", "cj", "un "));
  EXPECT_TRUE(sin("1001", "UN", "CJ"));
  EXPECT_TRUE(sin("1001", "UN", "UN"));
  EXPECT_TRUE(sin(" 1002", "CJ", "UN"));
  EXPECT_FALSE(sin("ab7", "CJ", "UN"));
  EXPECT_TRUE(sin("ab7", "UN", "CJ"));
  EXPECT_FALSE(sin("1004", "UN", "UN"));
  // An article left out is read pair by pair, as before.
  QString u = QStringLiteral("CJ"), operador;
  double c = 0;
  bool sinUnidad = false;
  stock::IdArticuloTieneEquivalencias(QStringLiteral("1004"), QStringLiteral("UN"), operador, u, c, sinUnidad);
  EXPECT_GT(lecturas(), 0);
}

TEST(AplicaCoeficiente, SegunOperador) {
  struct Caso {
    double importe;
    const char* operador;
    double coeficiente;
    double resultado;
  } casos[] = {{100, "*", 12, 1200}, {100, "/", 3, 33.3333}, {100, "*", 0, 100}, {0, "/", 3, 0}, {100, "+", 3, 0},
               {10, "*", 1.0 / 3, 3.3333}};
  stocktest::SesionStock sesion;
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.operador);
    EXPECT_EQ(stock::AplicaCoeficiente(rt::Money::fromDouble(k.importe), QString::fromUtf8(k.operador), k.coeficiente),
              rt::Money::fromDouble(k.resultado));
  }
}

}  // namespace
}  // namespace equivalencias_test
