// The totals grid of the fourth tab, built from detail grids on a SQLite fixture with rubros.
#include "voucher/VoucherFixture.h"
#include "platform/db/Trace.h"
#include "support/ScriptedDialogs.h"
#include "voucher/grids/ClsCmnCptes.h"

#include <QFile>
#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace clscmncptestotalizador_test {
using vouchertest::SesionVentas;

namespace {

// OLE colours keep blue in the high byte and red in the low one: 0xC0FFFF is red FF, green FF,
// blue C0, a pale yellow, and 0xFF0000 is pure blue.
constexpr ui::FlexGrid::OleColor kAmarillo = 0xC0FFFF, kNaranja = 0xC0E0FF, kAzul = 0xFF0000;

class Pestanias : public voucher::ControlPestanias {
 public:
  // Indexed by tab: 0 tasks, 1 articles, 2 other concepts. A test hides a tab by clearing its
  // entry before the run.
  std::array<bool, 3> visible{true, true, true};
  // The ampersands are kept in the totals grid, so the expected rows carry them too.
  std::array<QString, 3> captions{QStringLiteral("&Tareas"), QStringLiteral("&Artículos"),
                                  QStringLiteral("&Otros")};
  bool TabVisible(int i) const override { return i < 3 && visible[static_cast<size_t>(i)]; }
  QString TabCaption(int i) const override { return captions[static_cast<size_t>(i)]; }
};

// The numeric codes are padded on the left to four characters while the grids hold plain 12 and 7,
// so finding a description depends on matching the two forms.
const char kRubros[] =
    "INSERT INTO V_ta_Rubros (IdRubro, Descripcion) VALUES ('  12', 'BEBIDAS')\n"
    "INSERT INTO V_ta_Rubros (IdRubro, Descripcion) VALUES ('   7', 'ALMACEN')\n"
    "INSERT INTO V_ta_Rubros (IdRubro, Descripcion) VALUES ('AB', 'ABARROTES')\n";

struct Totalizador : SesionVentas {
  // The detail grids start with a header and one empty row, which is the state articulo() needs
  // for its first line.
  Totalizador() : SesionVentas(QString::fromLatin1(kRubros)), tareas(2, 24), articulos(2, 117), otros(2, 7), totales(2, 3) {}

  // Lines by their cells: {column, text} pairs per row; an empty row is an empty list.
  static void lineas(ui::FlexGrid& g, const std::vector<std::vector<std::pair<int, QString>>>& filas) {
    // Two rows more than the lines: the header and the empty one at the end.
    g.setRows(static_cast<int>(filas.size()) + 2);
    for (size_t i = 0; i < filas.size(); ++i)
      for (const auto& [c, t] : filas[i]) g.setTextMatrix(static_cast<int>(i) + 1, c, t);
  }
  void articulo(const QString& codigo, const QString& rubro, const QString& cantidad) {
    // The last row is the empty one: it becomes the new line, and growing to r + 2 rows leaves
    // another empty one for the next call.
    const int r = articulos.Rows() - 1;
    articulos.setTextMatrix(r, 0, codigo);
    articulos.setTextMatrix(r, 27, rubro);
    articulos.setTextMatrix(r, 8, cantidad);
    articulos.setRows(r + 2);
  }
  // Grouping is by rubro unless a test says otherwise; with both flags false the article code is
  // the key.
  void corre(bool porRubro = true, bool porTipo = false) {
    cmn.TotalizadorControl(tareas, articulos, otros, totales, pestanias, porRubro, porTipo);
  }
  // Column 0 | column 1 | column 2 of every row after the header.
  std::vector<std::string> filas() const {
    std::vector<std::string> v;
    for (int r = 1; r < totales.Rows(); ++r)
      v.push_back((totales.TextMatrix(r, 0) + QLatin1Char('|') + totales.TextMatrix(r, 1) + QLatin1Char('|') +
                   totales.TextMatrix(r, 2))
                      .toStdString());
    return v;
  }

  testsupport::ScriptedDialogs dialogs;
  ui::FlexGrid tareas, articulos, otros, totales;
  Pestanias pestanias;
  voucher::ClsCmnCptes cmn;
};

using Filas = std::vector<std::string>;

TEST(TotalizadorControl, MinutosDeTareasConLaReglaDeLosDosPuntos) {
  struct Caso {
    std::vector<QString> cantidades;  // an empty text: a row without a task code
    const char* esperado;
  };
  // With a colon the text is hours and minutes, without one it is hours with a decimal point. So
  // 1:30 and 0:45 are 90 + 45 = 135 minutes, shown as 2:15, and 2 and 0.5 are 120 + 30 = 150,
  // shown as 2:30. Minutes are not padded, hence 1:5 and 0:0.
  const Caso casos[] = {
      {{QStringLiteral("1:30"), QString(), QStringLiteral("0:45")}, "&Tareas|2|2:15"},
      {{QStringLiteral("2"), QStringLiteral("0.5")}, "&Tareas|2|2:30"},
      {{QStringLiteral("1:5")}, "&Tareas|1|1:5"},
      {{}, "&Tareas|0|0:0"},
  };
  for (const Caso& c : casos) {
    Totalizador t;
    t.pestanias.visible = {true, false, false};
    std::vector<std::vector<std::pair<int, QString>>> filas;
    for (const QString& q : c.cantidades) {
      // The 9:00 on a row without a code must add neither a line nor minutes.
      if (q.isNull()) filas.push_back({{2, QStringLiteral("9:00")}});  // no code: not a line
      else filas.push_back({{0, QStringLiteral("T01")}, {2, q}});
    }
    Totalizador::lineas(t.tareas, filas);
    t.corre();
    EXPECT_EQ(t.filas(), (Filas{c.esperado, "||"})) << c.esperado;
  }
}

TEST(TotalizadorControl, ArticulosPorRubroEnOrdenDeAparicionConSusDescripciones) {
  Totalizador t;
  t.pestanias.visible = {false, true, false};
  t.articulo(QStringLiteral("A1"), QStringLiteral("12"), QStringLiteral("1"));
  t.articulo(QStringLiteral("A2"), QStringLiteral("12"), QStringLiteral("2"));
  t.articulo(QStringLiteral("A3"), QStringLiteral("7"), QStringLiteral("5"));
  t.corre();
  // The summary has 3 lines and 1 + 2 + 5 = 8 units. Then come the groups: first the entry without
  // a rubro, present even with nothing in it, then 12 before 7 because 12 appeared first. The last
  // row is the empty one.
  EXPECT_EQ(t.filas(), (Filas{"&Artículos|3|8", "-||", "12-BEBIDAS||3", "7-ALMACEN||5", "||"}));
  // Summary rows yellow, groups orange, the empty last row blue; the last row is current.
  const std::vector<ui::FlexGrid::OleColor> colores{kAmarillo, kNaranja, kNaranja, kNaranja, kAzul};
  for (int r = 1; r < t.totales.Rows(); ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(t.totales.cellBackColor(r, c), colores[static_cast<size_t>(r - 1)]) << r;
  EXPECT_EQ(t.totales.Row(), t.totales.Rows() - 1);
}

TEST(TotalizadorControl, ClavesDeGrupo) {
  struct Caso {
    const char* nombre;
    std::vector<std::pair<QString, QString>> lineas;  // rubro, quantity
    Filas esperado;
  };
  // "12" and "12 " fall in one group, 1 + 2,5 = 3,5. The group shows the key as first seen, so ab
  // stays in lower case although its description is found under AB. A quantity that is not a
  // number adds 0 but its line still counts.
  const Caso casos[] = {
      {"sin rubro cae en la entrada 0", {{QString(), QStringLiteral("4")}}, {"&Artículos|1|4", "-||4", "||"}},
      {"blancos al final", {{QStringLiteral("12"), QStringLiteral("1")}, {QStringLiteral("12 "), QStringLiteral("2,5")}},
       {"&Artículos|2|3,5", "-||", "12-BEBIDAS||3,5", "||"}},
      {"mayusculas", {{QStringLiteral("ab"), QStringLiteral("1")}, {QStringLiteral("AB"), QStringLiteral("1")}},
       {"&Artículos|2|2", "-||", "ab-ABARROTES||2", "||"}},
      {"cantidad que no es numero", {{QStringLiteral("7"), QStringLiteral("x")}}, {"&Artículos|1|0", "-||", "7-ALMACEN||0", "||"}},
  };
  for (const Caso& c : casos) {
    Totalizador t;
    t.pestanias.visible = {false, true, false};
    for (const auto& [rubro, cantidad] : c.lineas) t.articulo(QStringLiteral("A"), rubro, cantidad);
    t.corre();
    EXPECT_EQ(t.filas(), c.esperado) << c.nombre;
  }
}

TEST(TotalizadorControl, PestaniasVisiblesYVacias) {
  struct Caso {
    const char* nombre;
    std::array<bool, 3> visible;
    Filas esperado;
  };
  // Without article lines there are no group rows at all, not even the one without a rubro. A
  // hidden tab leaves no row behind, and the empty last row is there in every case.
  const Caso casos[] = {
      {"sin articulos", {false, true, false}, {"&Artículos|0|0", "||"}},
      {"todas ocultas", {false, false, false}, {"||"}},
      {"sin tareas la primera fila es la de articulos", {false, true, true}, {"&Artículos|0|0", "&Otros|2|", "||"}},
      {"las tres", {true, true, true}, {"&Tareas|0|0:0", "&Artículos|0|0", "&Otros|2|", "||"}},
  };
  for (const Caso& c : casos) {
    Totalizador t;
    t.pestanias.visible = c.visible;
    // The blank row in the middle checks that counting goes on past it: 2 lines, Flete and Seguro.
    // They are loaded even when the tab is hidden, where they must not appear.
    Totalizador::lineas(t.otros, {{{0, QStringLiteral("Flete")}}, {}, {{0, QStringLiteral("Seguro")}}});
    t.corre();
    EXPECT_EQ(t.filas(), c.esperado) << c.nombre;
    EXPECT_EQ(t.totales.cellBackColor(t.totales.Rows() - 1, 0), kAzul) << c.nombre;
  }
}

TEST(TotalizadorControl, UnaConsultaDeDescripcionPorGrupoDespuesDelRecorrido) {
  Totalizador t;
  t.pestanias.visible = {false, true, false};
  // Ten lines of each rubro, alternating, so a query per line or per change of rubro would far
  // exceed one per group.
  for (int i = 0; i < 20; ++i) t.articulo(QStringLiteral("A%1").arg(i), i % 2 ? QStringLiteral("12") : QStringLiteral("7"), QStringLiteral("1"));
  // A trace left from before would add its own statements to the count.
  QFile::remove(db::trace::filePath());
  // Switched on just around the run, which keeps the fixture's own inserts out of the trace.
  db::trace::setEnabled(true);
  t.corre();
  db::trace::setEnabled(false);
  QFile f(db::trace::filePath());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString traza = QString::fromUtf8(f.readAll());
  int consultas = 0;  // statements as sent (">" lines), not as the engine ran them
  for (const QString& linea : traza.split(QLatin1Char('\n')))
    if (linea.trimmed().startsWith(QLatin1Char('>')) && linea.contains(QStringLiteral("V_ta_Rubros"), Qt::CaseInsensitive)) ++consultas;
  // The entry without a rubro, 7 and 12: three groups, each asked once.
  EXPECT_EQ(consultas, 3) << traza.toStdString();
  EXPECT_EQ(t.cmn.ListaTotalizador.size(), 3u);
}

TEST(TotalizadorControl, PorTipoLeeLaColumnaDelTipoYSuTabla) {
  Totalizador t;
  t.ejecuta(QStringLiteral("INSERT INTO V_TA_TIPOARTICULO (IdTipo, Descripcion) VALUES ('   3', 'ACME')"));
  t.pestanias.visible = {false, true, false};
  t.articulo(QStringLiteral("A1"), QStringLiteral("12"), QStringLiteral("2"));
  // articulo() does not fill the type, column 26, so it is set here on the line just added. Its
  // rubro 12 has to be ignored in this run.
  t.articulos.setTextMatrix(1, 26, QStringLiteral("3"));
  t.corre(false, true);
  EXPECT_EQ(t.filas(), (Filas{"&Artículos|1|2", "-||", "3-ACME||2", "||"}));
  // Neither: grouped by article code, no description asked.
  t.corre(false, false);
  // The second run uses the same instance and totals grid, so it also shows that groups and rows
  // of the first do not remain. The dash stays with nothing after it.
  EXPECT_EQ(t.filas(), (Filas{"&Artículos|1|2", "-||", "A1-||2", "||"}));
}

TEST(BuscaEnLista, ClaveSinNulosRecortadaYSinMayusculas) {
  voucher::ClsCmnCptes c;
  // Entry 1 carries a character 255 and a null after its key, and both must be dropped for "12" to
  // match. Entries 2 and 3 are equal once trimmed and compared without case, so "AB" gives 2: the
  // first match wins.
  c.ListaTotalizador = {{QString(), QString()},
                        {QStringLiteral("12") + QChar(255) + QChar(0), QStringLiteral("1")},
                        {QStringLiteral(" Ab "), QStringLiteral("1")},
                        {QStringLiteral("ab"), QStringLiteral("1")}};
  // indice is the position in the list; an empty key finds the empty entry 0, and -1 means not
  // found, as for "7".
  struct Caso {
    const char* clave;
    int indice;
  };
  for (const Caso& k : {Caso{"12", 1}, Caso{" 12 ", 1}, Caso{"AB", 2}, Caso{"", 0}, Caso{"7", -1}})
    EXPECT_EQ(c.BuscaEnLista(QString::fromLatin1(k.clave)), k.indice) << k.clave;
}

}  // namespace
}  // namespace clscmncptestotalizador_test
