#include "lookup/EtiquetaBalanza.h"

#include "platform/runtime/RuntimeError.h"

#include <gtest/gtest.h>

#include <ostream>

namespace etiquetabalanza_test {
namespace {

using lookup::EstadoEtiqueta;

constexpr double kSinCambio = 7;  // what the caller passed in Cantidad

struct Caso {
  const char* mascara;
  const char* decimales;
  const char* etiqueta;
  const char* codigo;  // the article field handed to the search
  double cantidad;
  double importe;      // ImporteEtiqueta (the caller passes 0)
  int signo;
  bool activa;
};

std::ostream& operator<<(std::ostream& os, const Caso& c) {
  return os << c.mascara << " / " << c.decimales << " / " << c.etiqueta;
}

class Decodifica : public ::testing::TestWithParam<Caso> {};

TEST_P(Decodifica, CortaLaEtiquetaPorLaMascara) {
  const Caso& c = GetParam();
  EstadoEtiqueta estado;
  estado.Divisor = lookup::DivisorEtiqueta(QString::fromLatin1(c.decimales));
  QString codigo = QString::fromLatin1(c.etiqueta);
  double cantidad = kSinCambio;
  rt::Money importe;
  lookup::DecodificaEtiqueta(codigo, cantidad, importe, estado, QString::fromLatin1(c.mascara));
  EXPECT_EQ(codigo, QString::fromLatin1(c.codigo));
  EXPECT_DOUBLE_EQ(cantidad, c.cantidad);
  EXPECT_EQ(importe, rt::Money::fromDouble(c.importe));
  EXPECT_EQ(estado.Signo, c.signo);
  EXPECT_EQ(estado.EtiquetaActiva, c.activa);
}

// The worked examples, then every other mask over one label ("2" + twelve digits, start 2).
INSTANTIATE_TEST_SUITE_P(
    Mascaras, Decodifica,
    ::testing::Values(
        Caso{"2CCCCCTTTTTT0", "2", "2012340125099", "01234", 1, 125.09, 1, true},
        Caso{"2CCCCCTTTTTT0", "2", "-2012340125099", "01234", -1, -125.09, -1, true},
        Caso{"2CCCCCTTTTTT0", "2", "012340125099", "01234", 1, 125.09, 1, true},
        Caso{"CCCCCCTTTTT", "2", "2123456012509", "123456", 1, 12.5, 1, true},
        Caso{"CCCCCCTTTTT", "2", "-2123456012509", "123456", -1, 12.5, -1, true},
        Caso{"CCCCCTTTTTT", "0", "2123450012005", "12345", 1, 1200, 1, true},
        Caso{"CCCCCTTTTTT", "0", "123450120005", "12345", 1, 12000, 1, true},
        Caso{"0CCCCCPPPPP", "2", "0000123015004", "00123", 1.5, 0, 1, true},
        Caso{"0CCCCCPPPPP", "", "-000123015004", "00123", -1.5, 0, -1, true},
        Caso{"0CCCCCPPPPPP", "", "0123450125004", "12345", 501.25, 0, 1, true},
        Caso{"0CCCCCPPPPPP", "", "012345125004", "01234", 512.5, 0, 1, true},
        Caso{"0CCCCCQQQQQ", "3", "0012345025007", "12345", 2.5, 0, 1, true},
        Caso{"CCCCCCQQQQQ", "3", "2001234025004", "001234", 2.5, 0, 1, true},
        Caso{"CCCCCCQQQQQ", "3", "-2001234025004", "001234", -2.5, 0, -1, true},
        Caso{"CCCCC0PPPPP", "", "2123450150007", "1234", kSinCambio, 0, 1, true},
        Caso{"0CCCCCTTTTT", "2", "2123456789012", "23456", 1, 789.01, 1, true},
        Caso{"0CCCCCTTTTT", "2", "-2123456789012", "23456", -1, -789.01, -1, true},
        Caso{"CCCC0TTTTTT", "2", "2123456789012", "1234", 1, 0, 1, true},
        Caso{"CCCCC0QQQQQ", "2", "2123456789012", "12345", kSinCambio, 0, 1, true},
        Caso{"CCCCCCPPPPP", "2", "2123456789012", "123456", 78.901, 0, 1, true},
        Caso{"CCCCCTTTTT", "2", "-2123456789012", "23456", -1, 789.01, -1, true},
        Caso{"CCCCTTTTT", "2", "2123456789012", "3456", 1, 789.01, 1, true},
        Caso{"00CCCCPPPPP", "2", "2123456789012", "3456", 78.901, 0, 1, true},
        Caso{"00CCCCQQQQQ", "2", "2123456789012", "3456", 789.01, 0, 1, true},
        Caso{"0CCCCCQQQQQ", "2", "-2123456789012", "23456", -789.01, 0, -1, true},
        Caso{"CCCCCPPPPPP", "2", "2123456789012", "23456", 78.901, 0, 1, true},
        // Masks compare without regard to case.
        Caso{"cccccctttTT", "2", "2123456012509", "123456", 1, 12.5, 1, true},
        // No mask: a return label only loses its "-".
        Caso{" ", "2", "-2012340125099", "2012340125099", kSinCambio, 0, -1, true},
        Caso{"", "2", "-2012340125099", "2012340125099", kSinCambio, 0, -1, true},
        // No label: left alone, decoding off.
        Caso{"2CCCCCTTTTTT0", "2", "-212345678901", "-212345678901", kSinCambio, 0, 1, false},
        Caso{"2CCCCCTTTTTT0", "2", "12345678901", "12345678901", kSinCambio, 0, 1, false},
        Caso{"2CCCCCTTTTTT0", "2", "7790001000017", "7790001000017", kSinCambio, 0, 1, false},
        // Twelve characters that are not all digits are an article code, not a label.
        Caso{"CCCCCTTTTTT", "2", "ABCDEFGHIJKL", "ABCDEFGHIJKL", kSinCambio, 0, 1, false},
        Caso{"CCCCCTTTTTT", "2", "12345678901A", "12345678901A", kSinCambio, 0, 1, false},
        // Label decimals that name no divisor do not matter to a weight.
        Caso{"0CCCCCPPPPP", "7", "0000123015004", "00123", 1.5, 0, 1, true}));

TEST(EsEtiquetaBalanza, SoloDigitos) {
  struct Caso {
    const char* codigo;
    bool etiqueta;
  } casos[] = {
      {"2000001002508", true},   {"0000010002500", true},  {"-000001000250", true}, {"-2000001002508", true},
      {"000000010002", true},    {"000000010E200", false}, {"2000001E02508", false}, {"0000010002.50", false},
      {"-000001000E+2", false},  {"ABCDEFGHIJKL", false},  {"1234", false},
  };
  for (const Caso& c : casos) EXPECT_EQ(lookup::EsEtiquetaBalanza(QLatin1String(c.codigo)), c.etiqueta) << c.codigo;
}

TEST(DivisorEtiqueta, DiezALaCantidadDeDecimales) {
  const struct {
    const char* decimales;
    int32_t divisor;
  } casos[] = {{"", 1}, {"  ", 1}, {"0", 1}, {"1", 10}, {" 2 ", 100}, {"3", 1000}, {"4", 10000},
               {"5", 0}, {"7", 0}, {"-1", 0}, {"x", 0}, {"2,5", 0}, {"02", 0}, {"/", 0}};
  for (const auto& c : casos) EXPECT_EQ(lookup::DivisorEtiqueta(QString::fromLatin1(c.decimales)), c.divisor) << c.decimales;
}

TEST(DecodificaEtiqueta, SinDivisorUnCampoDeImporteOCantidadFallaSinTocarNada) {
  for (const char* mascara : {"2CCCCCTTTTTT0", "CCCCCCTTTTT", "0CCCCCQQQQQ", "00CCCCQQQQQ"}) {
    EstadoEtiqueta estado;
    estado.Divisor = lookup::DivisorEtiqueta(QStringLiteral("7"));
    QString codigo = QStringLiteral("-2012340125099");
    double cantidad = kSinCambio;
    rt::Money importe = rt::Money::fromUnits(3);
    try {
      lookup::DecodificaEtiqueta(codigo, cantidad, importe, estado, QString::fromLatin1(mascara));
      ADD_FAILURE() << mascara << ": no falló";
    } catch (const rt::RuntimeError& e) {
      EXPECT_EQ(e.number(), rt::kErrDivisionByZero) << mascara;
    }
    EXPECT_EQ(codigo, QStringLiteral("-2012340125099")) << mascara;
    EXPECT_EQ(cantidad, kSinCambio);
    EXPECT_EQ(importe, rt::Money::fromUnits(3));
    EXPECT_EQ(estado.Signo, 1);
  }
}

TEST(AjustaCantidadEtiqueta, ElArticuloQueNoSeVendePorKiloCuentaUnidades) {
  const struct {
    const char* mascara;
    const char* unidad;
    double decodificada;
    int signo;
    double ajustada;
  } casos[] = {
      {"0CCCCCPPPPP", "UN", 1.5, 1, 1500},     {"0CCCCCPPPPP", "UN", -1.5, -1, -1500},
      {"0CCCCCPPPPP", " kg ", 1.5, 1, 1.5},    {"0CCCCCPPPPPP", "UN", 501.25, 1, 501250},
      {"0CCCCCPPPPPP", "KG", 501.25, 1, 501.25}, {"0CCCCCQQQQQ", "UN", 2.5, 1, 1},
      {"0CCCCCQQQQQ", "UN", -2.5, -1, -1},     {"0CCCCCQQQQQ", "KG", 2.5, 1, 2.5},
      {"0cccccqqqqq", "", 2.5, 1, 1},          // no article found: as one not sold by the kilogram
      {"CCCCCCPPPPP", "UN", 78.901, 1, 78.901}, {"CCCCCCQQQQQ", "UN", 2.5, 1, 2.5},
  };
  for (const auto& c : casos) {
    EstadoEtiqueta estado;
    estado.Signo = int16_t(c.signo);
    double cantidad = c.decodificada;
    lookup::AjustaCantidadEtiqueta(QString::fromLatin1(c.unidad), cantidad, estado, QString::fromLatin1(c.mascara),
                                   QStringLiteral("KG"));
    EXPECT_DOUBLE_EQ(cantidad, c.ajustada) << c.mascara << " " << c.unidad;
  }
  EstadoEtiqueta apagada;
  apagada.EtiquetaActiva = false;
  double cantidad = 1.5;
  lookup::AjustaCantidadEtiqueta(QStringLiteral("UN"), cantidad, apagada, QStringLiteral("0CCCCCPPPPP"), QStringLiteral("KG"));
  EXPECT_DOUBLE_EQ(cantidad, 1.5);
}

}  // namespace
}  // namespace etiquetabalanza_test
