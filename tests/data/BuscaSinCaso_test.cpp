#include "data/BuscaSinCaso.h"

#include <gtest/gtest.h>

#include <QString>

namespace buscasincaso_test {
namespace {

// The word found where Qt's case-insensitive search finds it, whatever the anchor; also where
// a character that is not ASCII folds to one of the word's letters beside the anchor ("ſ" to
// "s", the Kelvin sign to "k").
TEST(BuscaSinCaso, AnswersAsTheCaseInsensitiveSearch) {
  const struct {
    const char16_t* texto;
    const char16_t* palabra;
    qsizetype ancla;
  } casos[] = {
      {u"INSERT INTO MV_ASIENTOS (CUENTA) VALUES ('1')", u"INSERT INTO MV_ASIENTOS", 14},
      {u"insert into mv_asientosccosto (x)", u"MV_ASIENTOS", 2},
      {u"V_MV_STOCK, Tc_Origen, Id_Origen, MV_ASIENTOS", u"MV_ASIENTOS", 2},
      {u"V_MV_STOCK, Tc_Origen", u"MV_ASIENTOS", 2},
      {u"MV_ASIENTO", u"MV_ASIENTOS", 2},
      {u"ab_ſx _sx", u"_S", 0},
      {u"a\u212A_b", u"K_", 1},
      {u"drop table T; create table T (a int)", u"DROP", 3},
      {u"DR\u014F\u0150 dro\u0170 drop", u"DROP", 3},  // the low bytes of "O" and "P" beyond 0xFF
      {u"cReAtE", u"CREATE", 0},
      {u"x @admin_y", u"@Admin_", 0},
      {u"@Admi", u"@Admin_", 0},
      {u"", u"DROP", 3},
  };
  // The same after and before a text of a save's length full of near misses (the search of
  // long texts moves a window instead).
  const QString relleno =
      QStringLiteral("Dro pRO DROx_ROP DR0P dr\u00F1op \u017F\u212A \U0001D49F CREAT REATE @Admin MV_ASIENTO _s ").repeated(80);
  for (const auto& c : casos) {
    const QString corto = QString::fromUtf16(c.texto);
    const QString palabra = QString::fromUtf16(c.palabra);
    for (const QString& texto : {corto, relleno + corto, corto + relleno, relleno + corto + relleno}) {
      SCOPED_TRACE(corto.toStdString() + " / " + palabra.toStdString() + " / " + std::to_string(texto.size()));
      EXPECT_EQ(data::indiceSinCaso(texto, QStringView(palabra), c.ancla), texto.indexOf(palabra, 0, Qt::CaseInsensitive));
      EXPECT_EQ(data::contieneSinCaso(texto, QStringView(palabra), c.ancla), texto.contains(palabra, Qt::CaseInsensitive));
    }
  }
}

}  // namespace
}  // namespace buscasincaso_test
