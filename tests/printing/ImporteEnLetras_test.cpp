// The amount in words: the result forms, the cents cut and never rounded, the words of the
// integer part to the millions and past one million millions.
#include "printing/ImporteEnLetras.h"

#include "platform/runtime/Regional.h"

#include <gtest/gtest.h>

#include <optional>

namespace importeenletras_test {
using printing::ImporteEnLetras;
using printing::NumeroEnLetras;

TEST(ImporteEnLetras, FormasDelResultado) {
  struct Caso {
    const char* importe;
    std::optional<QString> moneda;
    const char* esperado;
  };
  const std::optional<QString> pesos = QStringLiteral("Pesos");
  const Caso casos[] = {
      {"1234,56", pesos, "mil doscientos treinta y cuatro Pesos con 56/100"},
      {"1234", pesos, "mil doscientos treinta y cuatro Pesos con 00/100"},
      {"1234,00", pesos, "mil doscientos treinta y cuatro Pesos"},
      {"1", pesos, "un Pesos con 00/100"},
      {"0", pesos, "cero Pesos con 00/100"},
      {"0,5", pesos, "cero Pesos con 50/100"},
      {"-0,5", pesos, "cero Pesos con 50/100"},
      {"-12", pesos, "menos doce Pesos con 00/100"},
      {"-1234,5", pesos, "menos mil doscientos treinta y cuatro Pesos con 50/100"},
      {"1234,05", pesos, "mil doscientos treinta y cuatro Pesos con 05/100"},
      {"1234,999", pesos, "mil doscientos treinta y cuatro Pesos con 99/100"},
      {"1234,004", pesos, "mil doscientos treinta y cuatro Pesos"},
      {"1 234,50", pesos, "mil doscientos treinta y cuatro Pesos con 50/100"},
      {"12,5", std::nullopt, "doce con 50/100"},
      {"12", std::nullopt, "doce con 00/100"},
      {"12,5", QString(), "doce  con 50/100"},
      {"12", QString(), "doce con 00/100"},
      {"  7,25 ", QStringLiteral("  Dolares "), "siete Dolares con 25/100"},
      {"abc", pesos, "cero Pesos con 00/100"},
      {"", pesos, "cero Pesos con 00/100"},
      {"12,ab", pesos, "doce Pesos"},
      {"2001000", pesos, "dos millones mil Pesos con 00/100"},
      {"1000000000000", pesos, "un billón Pesos con 00/100"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(ImporteEnLetras(QString::fromUtf8(c.importe), 0, c.moneda, QStringLiteral("Centavos")).toStdString(), c.esperado)
        << c.importe;
}

TEST(ImporteEnLetras, AnchoFijoRellenaOCorta) {
  const QString t = ImporteEnLetras(QStringLiteral("12,5"), 20, QStringLiteral("Pesos"));
  EXPECT_EQ(t.toStdString(), "doce Pesos con 50/10");
  EXPECT_EQ(ImporteEnLetras(QStringLiteral("1"), 25, QStringLiteral("Pesos")).toStdString(), "un Pesos con 00/100      ");
}

// A workstation writing the decimal point: the point separates the cents.
TEST(ImporteEnLetras, SeparadorDelPuesto) {
  rt::RegionalGuard punto(rt::Regional::decimalPoint());
  EXPECT_EQ(ImporteEnLetras(QStringLiteral("21.10"), 0, QStringLiteral("Pesos")).toStdString(), "veintiun Pesos con 10/100");
  // The comma is that workstation's thousands separator.
  EXPECT_EQ(ImporteEnLetras(QStringLiteral("21,10"), 0, QStringLiteral("Pesos")).toStdString(),
            "dos mil ciento diez Pesos con 00/100");
}

TEST(NumeroEnLetras, Palabras) {
  struct Caso {
    const char* numero;
    const char* palabras;
  };
  const Caso casos[] = {
      {"0", "cero"},
      {"-0", "cero"},
      {"16", "dieciseis"},
      {"21", "veintiun"},
      {"22", "veintidos"},
      {"31", "treinta y un"},
      {"100", "cien"},
      {"101", "ciento un"},
      {"115", "ciento quince"},
      {"1000", "mil"},
      {"1001", "mil un"},
      {"21000", "veintiun mil"},
      {"100000", "cien mil"},
      {"1000000", "un millón"},
      {"1001000", "un millón mil"},
      {"1500000", "un millón quinientos mil"},
      {"2000000", "dos millones"},
      {"2001000", "dos millones mil"},
      {"1000000000", "mil millones"},
      {"1001000000", "mil un millones"},
      {"2000000000", "dos mil millones"},
      {"-1000", "menos mil"},
      {"999999999999",
       "novecientos noventa y nueve mil novecientos noventa y nueve millones novecientos noventa y nueve mil novecientos "
       "noventa y nueve"},
      // From one million millions the whole integer part is written, never its last twelve digits.
      {"1000000000000", "un billón"},
      {"2000000000001", "dos billones un"},
      {"922337203685477", "novecientos veintidos billones trescientos treinta y siete mil doscientos tres millones "
                          "seiscientos ochenta y cinco mil cuatrocientos setenta y siete"},
      {"1000000000000000000", "un trillón"},
      {"1.234", "mil doscientos treinta y cuatro"},
  };
  for (const Caso& c : casos) EXPECT_EQ(NumeroEnLetras(QString::fromUtf8(c.numero)).toStdString(), c.palabras) << c.numero;
}
}  // namespace importeenletras_test
