// The "|" lists of the lots, series, positions and quantities of a line.
#include "stock/SeriesLotes.h"

#include "platform/ui/DialogService.h"
#include "stock/StockFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/Texto.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <string>

namespace serieslotes_test {
namespace {

using namespace stock;

const QString M(kMarcaLote);

QString q(const char* s) { return QString::fromUtf8(s); }
// The array form written out as one text, slots between brackets.
std::string slots(const QStringList& l) {
  std::string r;
  for (const QString& s : l) r += "[" + str(s) + "]";
  return r;
}

// Every reader over the same inputs, so a change in how one reads a list shows against the others.
TEST(ListasPipe, CadaRutinaLeeLasListasIgual) {
  struct Caso {
    const char* lista;
    const char* division;  // DescomponeSerieLote
    int cantidad;          // Cantidad_Series_Lotes
    const char* str;       // StrSerieLote
    const char* pos0;
    const char* pos1;
    const char* pos2;
    const char* pos3;
  } casos[] = {
      {"", "[]", 0, "", "", "", "", ""},
      {"   ", "[]", 0, "", "", "", "", ""},
      {"L1", "[L1][]", 1, "", "", "L1", "", ""},
      {"|A|B|", "[A][B][]", 2, " A B", "", "A", "B", ""},
      {"A|B|", "[A][B][]", 2, " A B", "", "A", "B", ""},
      {"  |A|B|  ", "[A][B][]", 2, " A B", "", "A", "B", ""},
      {"|A|B", "[A][B][]", 2, " A", "", "A", "", ""},  // unterminated
      {"||A|", "[][A][]", 2, " A", "", "", "A", ""},    // empty first element
      {"|A||C|", "[A][][C][]", 3, " A C", "", "A", "", "C"},
      {"| A | B |", "[A][B][]", 2, " A B", "", " A ", " B ", ""},  // ExtraeSerieLote untrimmed
      {"|L1|L1|L2|", "[L1][L1][L2][]", 3, " L1 L2", "", "L1", "L1", "L2"},
      {"|a|b|A|c|", "[a][b][A][c][]", 4, " a b c", "", "a", "b", "A"},
      {"|", "[]", 0, "", "", "", "", ""},
      {"||", "[][]", 1, "", "", "", "", ""},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.lista);
    const QString l = q(k.lista);
    EXPECT_EQ(slots(DescomponeSerieLote(l)), k.division);
    QStringList salida{q("resto"), q("de antes")};
    DescomponeSerieLote(l, salida);
    EXPECT_EQ(slots(salida), k.division);
    EXPECT_EQ(Cantidad_Series_Lotes(l), k.cantidad);
    EXPECT_EQ(str(StrSerieLote(l)), k.str);
    EXPECT_EQ(str(ExtraeSerieLote(l, 0)), k.pos0);
    EXPECT_EQ(str(ExtraeSerieLote(l, 1)), k.pos1);
    EXPECT_EQ(str(ExtraeSerieLote(l, 2)), k.pos2);
    EXPECT_EQ(str(ExtraeSerieLote(l, 3)), k.pos3);
    EXPECT_EQ(str(ExtraeSerieLote(l, -1)), "");
  }
}

TEST(ListasPipe, BuscaDaLaPosicionOLaSiguienteALaUltima) {
  struct Caso {
    const char* lista;
    const char* buscado;
    int posicion;
  } casos[] = {
      {"", "A", 0},
      {"L1", "L1", 0},  // without "|" there is no list to search
      {"|A|B|", "b", 2},
      {"|A|B|", " A ", 1},
      {"|A|B|", "C", 3},  // where a parallel list holds nothing
      {"| A |B|", "a", 1},
      {"|A||B|", "", 2},
      {"|A|B", "B", 2},  // an unterminated last element is not read
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.lista) + " / " + k.buscado);
    EXPECT_EQ(Busca_Lotes_Series(q(k.lista), q(k.buscado)), k.posicion);
  }
  // The lot entry form's way of taking a lot's quantity: not found gives the empty text.
  EXPECT_EQ(str(ExtraeSerieLote(q("|3|2|"), int16_t(Busca_Lotes_Series(q("|L1|L2|"), q("l2"))))), "2");
  EXPECT_EQ(str(ExtraeSerieLote(q("|3|2|"), int16_t(Busca_Lotes_Series(q("|L1|L2|"), q("L9"))))), "");
}

TEST(ListasPipe, CuentaConYSinConsolidar) {
  struct Caso {
    const char* series;
    const char* lotes;
    int sinConsolidar;
    int consolidado;
  } casos[] = {
      {"", "", 0, 0},
      {"", "|L1|L1|L2|", 3, 2},
      {"", "|L1|l1|", 2, 1},
      {"", "|L1| |L2|", 3, 2},  // a blank lot is counted only as an element
      {"", "|L1|L2|L1|", 3, 2},
      {"|S1|S1|", "|L1|L2|", 2, 1},  // series decide over lots
      {"|S1|S2|", "|L1|", 2, 2},
      {"L1", "", 1, 1},
      {"", "L1", 1, 1},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.series) + " / " + k.lotes);
    EXPECT_EQ(Cuenta_Series_Lotes(q(k.series), q(k.lotes), true), k.sinConsolidar);
    EXPECT_EQ(Cuenta_Series_Lotes(q(k.series), q(k.lotes), false), k.consolidado);
  }
}

TEST(ListasPipe, LotesConCantidadDelImpreso) {
  struct Caso {
    QString lotes;
    const char* cantidades;
    const char* resultado;
    QString lotesLuego;
  } casos[] = {
      {q(""), "", "", q("")},
      {q("|L1|L2|"), "", "", q("|L1|L2|")},
      {q("|L1|L2|"), "|1|", "L1 ", q("|L1|L2|")},  // L2 has no quantity
      {q("|L1|L2|L3|"), "|2|0|1|", "L1 L3 ", q("|L1|L2|L3|")},
      {q("|L1") + M + q("|L2") + M + q("S9|"), "|2|3|", "L1 L2S9 ", q("|L1|L2S9|")},
      {q("|L1|L2"), "|1|1", "L1 L2 ", q("|L1|L2")},  // unterminated, both read whole
      {q("|L1|L2|"), "|x|-|", "", q("|L1|L2|")},     // no number reads 0
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(str(k.lotes) + " / " + k.cantidades);
    QString lotes = k.lotes;
    EXPECT_EQ(str(Cuenta_Series_Lotes(lotes, q(k.cantidades))), k.resultado);
    EXPECT_EQ(lotes, k.lotesLuego);
  }
}

TEST(ListasPipe, PrimerLoteConCantidadYMarcasQuitadas) {
  struct Caso {
    QString cantidades;
    QString lotes;
    const char* lote;
    QString lotesLuego;
  } casos[] = {
      {q("|0|3|"), q("|L1|L2|"), "L2", q("|L1|L2|")},
      {q("|0|0|"), q("|L1|L2|"), "", q("|L1|L2|")},
      {q("|4|"), q("|L1") + M + q("|"), "L1", q("|L1|")},
      {q(""), q(""), "", q("")},
      {q("|0|0,5|"), q("|L1|L2|"), "L2", q("|L1|L2|")},
      {q("|0|0|7|"), q("|L1|L2|"), "", q("|L1|L2|")},  // a quantity without its lot
      {q("|-2|"), q("|L1|"), "", q("|L1|")},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(str(k.cantidades) + " / " + str(k.lotes));
    QString cantidades = k.cantidades + M;
    QString lotes = k.lotes;
    EXPECT_EQ(str(ExtraeSerieLoteConValor(cantidades, lotes)), k.lote);
    EXPECT_EQ(lotes, k.lotesLuego);
    EXPECT_EQ(cantidades, k.cantidades);
  }
}

TEST(ListasPipe, MarcaDeLoteSinSerie) {
  struct Caso {
    QString lista;
    QString resultado;
  } casos[] = {
      {q("|L1|L2|"), q("|L1") + M + q("|L2") + M + q("|")},
      {q(""), q("|")},
      {q("|"), q("|")},
      {q("L1|"), q("|1") + M + q("|")},  // the first character is always the leading "|"
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(str(k.lista));
    EXPECT_EQ(InsertaCHR255(k.lista), k.resultado);
    EXPECT_EQ(InsertaCHR255(k.lista).size(), k.resultado.size());  // one character per mark
  }
}

TEST(ListasPipe, PosicionesConCantidadYLotes) {
  struct Caso {
    const char* posiciones;
    const char* lotes;
    const char* arrPosiciones;
    const char* arrCantidades;
    const char* arrLote;
  } casos[] = {
      {"|P1*2|P2*3.5|", "|L1|L2|", "[P1][P2][]", "[2][3.5][]", "[L1][L2][]"},
      {"", "", "[]", "[]", "[]"},
      {"P1*2", "L1", "[]", "[]", "[L1][]"},  // no "|": no positions, the lots still split
      {"| P1 * 2 |", "", "[P1 ][]", "[ 2][]", "[]"},
      {"|P1|P2*1|", "|L1|", "[P1][P2][]", "[][1][]", "[L1][]"},  // a position without quantity
      {"|P1*2|P2*3", "", "[P1][]", "[2][]", "[]"},              // unterminated: not read
      {"|A*1*2|", "", "[A][]", "[1*2][]", "[]"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.posiciones) + " / " + k.lotes);
    QStringList posiciones{q("viejo")}, cantidades{q("viejo")}, lotes{q("viejo")};
    DescomponePosicionCantidadLote(q(k.posiciones), q(k.lotes), posiciones, cantidades, lotes);
    EXPECT_EQ(slots(posiciones), k.arrPosiciones);
    EXPECT_EQ(slots(cantidades), k.arrCantidades);
    EXPECT_EQ(slots(lotes), k.arrLote);
  }
}

}  // namespace

namespace {

// A list past the 16-bit positions is reported under the routine's name; Ignore reads it whole.
TEST(ListasPipe, UnaListaDemasiadoLargaSeInformaComoDesborde) {
  stocktest::SesionStock sesion;
  testsupport::ScriptedDialogs dialogos;
  QString larga = QStringLiteral("|");
  while (larga.size() <= stock::kLargoMaximoLista) larga += QStringLiteral("L1|");
  dialogos.expectMsgBox().promptContains("Desbordamiento").answer(ui::vbIgnore);
  EXPECT_EQ(stock::Cantidad_Series_Lotes(larga), (larga.size() - 1) / 3);
  dialogos.expectMsgBox().promptContains("Desbordamiento").answer(ui::vbAbort);
  EXPECT_EQ(stock::Cuenta_Series_Lotes(QString(), larga, false), 0);
  // The ones that trap nothing read it.
  EXPECT_EQ(stock::ExtraeSerieLote(larga, 2).toStdString(), "L1");
}

}  // namespace
}  // namespace serieslotes_test
