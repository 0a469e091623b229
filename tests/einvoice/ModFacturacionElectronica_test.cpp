// The tax authority's code tables: voucher codes by type, letter and MiPyME flag; document codes
// with and without the document-type table; VAT rate ids on the exact fixed-point rate; unit
// codes by the unit's description on a small unit table.
#include "einvoice/ModFacturacionElectronica.h"

#include "einvoice/EinvoiceFixture.h"

#include <gtest/gtest.h>

namespace modfacturacionelectronica_test {
using namespace einvoice;

namespace {
// Money counts ten-thousandths, so "10.5" becomes 105000 and "10.4999" becomes 104999. The product
// is rounded because a binary fraction can land just below the whole number, and cutting it off
// would lose one unit.
rt::Money pct(const char* texto) { return rt::Money::fromRaw(static_cast<int64_t>(std::llround(std::atof(texto) * 10000))); }
}  // namespace

// The type is trimmed and the letter is not: " FC " with "A" gives 1, but "FC" with " A" or "A "
// gives 0. The two act as one joined text, so "FCA" with no letter is 1 as well. A flag other than
// zero, -1 included, adds 200 to the codes of A, B and C (1 becomes 201, 8 becomes 208), while M
// and E keep theirs and an unknown pair stays 0.
TEST(CodigosAfip, TipoDeComprobante) {
  struct Caso {
    const char* tc;
    const char* letra;
    int16_t mipyme;
    int16_t codigo;
  } casos[] = {
      {"FC", "A", 0, 1},     {"fc", "a", 0, 1},      {" FC ", "A", 0, 1},   {"FC", " A", 0, 0},
      {"FC", "A", 1, 201},   {"FC", "A", -1, 201},   {"NC", "B", 0, 8},     {"NC", "B", 1, 208},
      {"ND", "C", 1, 212},   {"NC", "C", 0, 13},     {"FC", "M", 0, 51},    {"FC", "M", 1, 51},
      {"NC", "M", 1, 53},    {"FC", "E", 0, 19},     {"FC", "E", 1, 19},    {"ND", "E", 1, 20},
      {"NC", "E", 0, 21},    {"RM", "A", 0, 0},      {"RM", "A", 1, 0},     {"FC", "X", 1, 0},
      {"", "", 0, 0},        {"FCA", "", 0, 1},      {"FC", "A ", 0, 0},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(ObtieneTipoCpteAFIP(QLatin1String(c.tc), QLatin1String(c.letra), c.mipyme), c.codigo)
        << "'" << c.tc << "' '" << c.letra << "' " << c.mipyme;
}

// These codes are answered without the document-type table, blanks around them included.
TEST(CodigosAfip, DocumentosFijosSinConsulta) {
  einvoicetest::Sesion s;
  struct Caso {
    const char* codigo;
    int16_t afip;
  } casos[] = {{"1", 80}, {" 2 ", 86}, {"3", 96}, {"4", 89}, {"80", 80}};
  for (const Caso& c : casos) EXPECT_EQ(ObtieneTipoDocAFIP(QLatin1String(c.codigo)), c.afip) << c.codigo;
  // The list must be wholly empty, so a query on some other table would fail the test too; the
  // message prints whatever was sent.
  EXPECT_TRUE(s.script->sent.isEmpty()) << s.script->sent.join(QLatin1Char('\n')).toStdString();
}

// The description decides, without regard to case, dots or underscores: 'D.N.I.' gives 96 and
// 'c_u_i_l' gives 86. A description that is not recognised, a NULL one and a code without a row
// all end in 99. The row stored as ' 17' is found by "17", and the quote in "O'Brien" must not
// break the query.
TEST(CodigosAfip, DocumentosPorDescripcion) {
  einvoicetest::Sesion s(QStringLiteral(
      "INSERT INTO TA_TIPODOCUMENTO (Codigo, Descripcion) VALUES ('10', 'D.N.I.')\n"
      "INSERT INTO TA_TIPODOCUMENTO (Codigo, Descripcion) VALUES ('11', 'Pasaporte')\n"
      "INSERT INTO TA_TIPODOCUMENTO (Codigo, Descripcion) VALUES ('12', 'CI EXTRANJERA')\n"
      "INSERT INTO TA_TIPODOCUMENTO (Codigo, Descripcion) VALUES ('13', 'c_u_i_l')\n"
      "INSERT INTO TA_TIPODOCUMENTO (Codigo, Descripcion) VALUES ('14', 'L.C.')\n"
      "INSERT INTO TA_TIPODOCUMENTO (Codigo, Descripcion) VALUES ('15', 'Libreta')\n"
      "INSERT INTO TA_TIPODOCUMENTO (Codigo, Descripcion) VALUES ('16', NULL)\n"
      "INSERT INTO TA_TIPODOCUMENTO (Codigo, Descripcion) VALUES (' 17', 'CDI')\n"));
  struct Caso {
    const char* codigo;
    int16_t afip;
  } casos[] = {{"10", 96}, {"11", 94}, {"12", 91}, {"13", 86}, {"14", 90}, {"15", 99},
               {"16", 99}, {"17", 87}, {"99", 99}, {"", 99},  {"O'Brien", 99}};
  for (const Caso& c : casos) EXPECT_EQ(ObtieneTipoDocAFIP(QLatin1String(c.codigo)), c.afip) << c.codigo;
  // Shows that the codes above came through the table, unlike the fixed ones.
  EXPECT_FALSE(s.enviadas(QStringLiteral("TA_TIPODOCUMENTO")).isEmpty());
}

TEST(CodigosAfip, AlicuotaComparadaSobreElValorFijo) {
  struct Caso {
    const char* porcentaje;
    int16_t id;
  } casos[] = {{"0", 3},  {"10.5", 4}, {"10.50", 4}, {"10.4999", 0}, {"10.5001", 0}, {"21", 5},
               {"27", 6}, {"5", 8},    {"2.5", 9},   {"3", 0},       {"-21", 0},     {"100", 0}};
  for (const Caso& c : casos) EXPECT_EQ(ObtieneIdAlicuotaIVA(pct(c.porcentaje)), c.id) << c.porcentaje;
  // Negating zero leaves the same fixed-point value, so it still finds the id of the zero rate.
  EXPECT_EQ(ObtieneIdAlicuotaIVA(-rt::Money()), 3);
}

// The description gives the code, not the identifier: 'MG' described as 'mg' gets 7, while 'MGS'
// described as 'Miligramos' gets 41. An unknown identifier, an empty one and a NULL description
// also give 7. Blanks are ignored on both sides, so " GR " finds 'GR' and "KM" finds '  KM'.
TEST(CodigosAfip, UnidadPorSuDescripcion) {
  einvoicetest::Sesion s(QStringLiteral(
      "INSERT INTO V_TA_Unidad (IdUnidad, Descripcion) VALUES ('KG', 'KG')\n"
      "INSERT INTO V_TA_Unidad (IdUnidad, Descripcion) VALUES ('LT', ' Litros ')\n"
      "INSERT INTO V_TA_Unidad (IdUnidad, Descripcion) VALUES ('GR', 'GRAMOS')\n"
      "INSERT INTO V_TA_Unidad (IdUnidad, Descripcion) VALUES ('MG', 'mg')\n"
      "INSERT INTO V_TA_Unidad (IdUnidad, Descripcion) VALUES ('MGS', 'Miligramos')\n"
      "INSERT INTO V_TA_Unidad (IdUnidad, Descripcion) VALUES ('M2', 'metros cuadrados')\n"
      "INSERT INTO V_TA_Unidad (IdUnidad, Descripcion) VALUES ('  KM', 'Kilometro')\n"
      "INSERT INTO V_TA_Unidad (IdUnidad, Descripcion) VALUES ('NUL', NULL)\n"
      "INSERT INTO V_TA_Unidad (IdUnidad, Descripcion) VALUES ('O''K', 'ml')\n"));
  struct Caso {
    const char* id;
    const char* codigo;
  } casos[] = {{"KG", "1"},   {"LT", "5"},  {" GR ", "14"}, {"MG", "7"},  {"MGS", "41"}, {"M2", "3"},
               {"KM", "17"},  {"NUL", "7"}, {"XX", "7"},    {"", "7"},    {"O'K", "47"}};
  for (const Caso& c : casos) EXPECT_EQ(ObtieneCodigoUnidadAfip(QLatin1String(c.id)).toStdString(), c.codigo) << c.id;
  // One query per call: nothing is kept between them.
  EXPECT_EQ(s.enviadas(QStringLiteral("V_TA_UNIDAD")).size(), std::size(casos));
}

// An empty identifier is looked up like any other. Here it matches the row whose identifier is
// only blanks and takes 'kilos', code 1; without such a row, as in the test above, it gets 7.
TEST(CodigosAfip, UnidadDeIdentificadorVacioConFilaVacia) {
  einvoicetest::Sesion s(QStringLiteral("INSERT INTO V_TA_Unidad (IdUnidad, Descripcion) VALUES ('  ', 'kilos')\n"));
  EXPECT_EQ(ObtieneCodigoUnidadAfip(QString()).toStdString(), "1");
  EXPECT_EQ(ObtieneCodigoUnidadAfip(QStringLiteral("   ")).toStdString(), "1");
}
}  // namespace modfacturacionelectronica_test
