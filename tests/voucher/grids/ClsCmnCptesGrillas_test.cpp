// The detail grids' layout, with widths as exact tables (a measurer of 100 twips a character).
#include "ClsCmnCptesFixture.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/runtime/Units.h"
#include "support/ScriptedDialogs.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace clscmncptesgrillas_test {
using cmntest::Medidor100;
using cmntest::visibles;
using ui::FlexGrid;
using Anchos = std::map<int, int>;

namespace {

// A sales session that also holds the voucher types of the fixture. The dialogs member lives as
// long as the session, so a message box raised during a test is caught by it and does not wait for
// a user.
struct Sesion : vouchertest::SesionVentas {
  Sesion() : SesionVentas(cmntest::tiposDeTresSistemas()) {}
  testsupport::ScriptedDialogs dialogs;
};

// Expected widths of a plain sales voucher, column to width. At 100 twips a character, 1500 for
// column 0 is a sample text of 15 characters. Columns not listed must be hidden, that is, have
// width 0.
const Anchos kVentas = {{0, 1500}, {1, 2900}, {5, 400},  {8, 600},  {16, 1100},
                        {20, 1000}, {35, 1000}, {42, 1000}, {65, 500}, {99, 1100}};

// Gives a variation of a base table: a width replaces or adds a column, and 0 removes it, because
// visibles leaves hidden columns out of its map. The base is a copy, so kVentas stays as it is.
Anchos con(Anchos base, const Anchos& cambios) {
  for (const auto& [c, w] : cambios) {
    if (w == 0) base.erase(c);
    else base[c] = w;
  }
  return base;
}

// A voucher type, the settings in force and the widths they must give. The timber flag comes last
// with a default so that most rows can leave it out.
struct CasoArticulos {
  const char* nombre;
  const char* tc;
  std::vector<std::pair<const char*, const char*>> ajustes;
  Anchos esperado;
  bool maderera = false;
};

// Space moves between columns without changing the total. For OP, columns 16 and 20 are hidden and
// their 1100 + 1000 go to the description: 2900 + 2100 = 5000. With list and discount, columns 0,
// 1, 2, 13 and 16 add up to 1300 + 2300 + 400 + 500 + 1000 = 5500, the same as the plain 1500 +
// 2900 + 1100.
TEST(InicializaGrids, AnchosDeLaGrillaDeArticulos) {
  // The system decides which settings count: the V_ ones act in sales and are ignored in
  // purchases, in stock and under a null system. In sales "SI" is compared ignoring case but with
  // its blanks, so "SI " is off, while the purchases discount is trimmed and "SI " is on. OP hides
  // amounts even when the OT setting says NO; OT obeys it.
  const std::vector<CasoArticulos> casos = {
      {"sin ajustes", "FC", {}, kVentas},
      {"tipo sin fila", "ZZ", {}, kVentas},
      {"tipo vacio", "", {}, kVentas},
      {"sistema nulo: ni ventas ni compras", "SN", {{"V_DescuentoPorArticulos", "SI"}}, kVentas},
      {"lista y descuento por articulo",
       "FC",
       {{"V_ListaPreciosPorItemArticulos", "SI"}, {"V_DescuentoPorArticulos", "si"}},
       con(kVentas, {{0, 1300}, {1, 2300}, {2, 400}, {13, 500}, {16, 1000}})},
      {"SI con blanco no cuenta en ventas", "FC", {{"V_DescuentoPorArticulos", "SI "}, {"V_ListaPreciosPorItemArticulos", " SI"}}, kVentas},
      {"OP oculta importes", "OP", {{"NoMostrarImportesEnOT", "NO"}}, con(kVentas, {{1, 5000}, {16, 0}, {20, 0}})},
      {"OP y deposito", "OP", {{"PideDepositoEnCptes", "SI"}}, con(kVentas, {{1, 5000}, {16, 0}, {20, 0}, {6, 400}})},
      {"deposito", "FC", {{"PideDepositoEnCptes", "SI"}}, con(kVentas, {{6, 400}})},
      {"PR sin deposito", "PR", {{"PideDepositoEnCptes", "SI"}}, kVentas},
      {"OT muestra importes, sin deposito", "OT", {{"NoMostrarImportesEnOT", "NO"}, {"PideDepositoEnCptes", "SI"}}, kVentas},
      {"OT oculta importes", "OT", {{"NoMostrarImportesEnOT", "SI"}}, con(kVentas, {{1, 5000}, {16, 0}, {20, 0}})},
      {"DVPE lotes y series", "DVPE", {}, con(kVentas, {{23, 1200}, {24, 1300}})},
      {"unidad equivalente e ITC",
       "FC",
       {{"ConfirmaUDEquiv", "SI"}, {"TransporteCombustibles", "SI"}},
       con(kVentas, {{10, 700}, {11, 900}, {95, 1000}})},
      {"stock", "AJ", {{"V_DescuentoPorArticulos", "SI"}, {"TransporteCombustibles", "SI"}},
       {{0, 1500}, {1, 4520}, {5, 800}, {8, 1300}, {65, 500}, {99, 1100}}},
      {"compras", "FCP", {{"V_DescuentoPorArticulos", "SI"}, {"V_ListaPreciosPorItemArticulos", "SI"}},
       con(kVentas, {{106, 1000}, {107, 1000}, {108, 1000}})},
      {"compras con descuento recortado",
       "FCP",
       {{"ComprasDescuentoPorArticulo", "SI "}},
       con(kVentas, {{0, 1400}, {1, 2600}, {13, 500}, {16, 1000}, {106, 1000}, {107, 1000}, {108, 1000}})},
      {"maderera en ventas",
       "FC",
       {},
       con(kVentas, {{3, 700}, {4, 700}, {9, 700}, {14, 400}, {15, 900}, {16, 0}, {89, 1000}}),
       true},
      {"maderera en compras", "FCP", {}, con(kVentas, {{106, 1000}, {107, 1000}, {108, 1000}}), true},
      {"maderera en stock", "AJ", {}, {{0, 1500}, {1, 4520}, {5, 800}, {8, 1300}, {65, 500}, {99, 1100}}, true},
  };
  for (const CasoArticulos& c : casos) {
    SCOPED_TRACE(c.nombre);
    Sesion s;
    for (const auto& [clave, valor] : c.ajustes) s.setCfg(QString::fromLatin1(clave), QString::fromLatin1(valor));
    // Written in each case, false included, so that the mode does not depend on what the session
    // held before.
    data::Session::current().ModoMaderera = c.maderera;
    voucher::ClsCmnCptes cmn;
    FlexGrid g;
    // The grids and boxes passed as null are simply left out, so the article grid can be laid out
    // on its own.
    cmn.InicializaGrids(nullptr, &g, nullptr, nullptr, nullptr, nullptr, Medidor100(), QString::fromLatin1(c.tc));
    // The whole map is compared, so a column that should be hidden and shows up fails as much as a
    // wrong width.
    EXPECT_EQ(visibles(g), c.esperado);
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.Cols(), 117);
  }
}

TEST(InicializaGrids, TitulosDeLaGrillaDeArticulos) {
  Sesion s;
  voucher::ClsCmnCptes cmn;
  // Starts with the wrong size and an old line in it, since the layout has to reset a grid already
  // in use: from 5 rows by 3 columns to 2 by 117.
  FlexGrid g(5, 3);
  g.setTextMatrix(4, 2, "linea vieja");
  cmn.InicializaGrids(nullptr, &g, nullptr, nullptr, nullptr, nullptr, Medidor100(), QStringLiteral("FC"));
  QStringList titulos;
  for (int c = 0; c < g.Cols(); ++c) titulos << g.TextMatrix(0, c);
  // The split keeps empty pieces, so a run of bars stands for untitled columns and each title's
  // place in the text is its column number.
  const QStringList esperado = QStringLiteral(
      "Código|Descripción|Lista|||UD|Dep.|Imp. Lista|Cant.|AuxCoeficiente|||% Dto.|% Dto.|||Importe|Total|AuxEsExento|"
      "AuxPrecioSinIVA|TOTAL|AuxPideSerie|AuxPidelote|AuxNroLote|AuxNroSerie|AuxRestoPorAplicar|AuxTipoArticulo|"
      "AuxRubroArticulo|AuxListaConIVA|AuxPrecioConIVA|AuxCantidadInsumo|AuxImporteDescuentoArticulo|AuxTipoCoeficiente|"
      "AuxStockDisponible|AuxStockMinimo|IVA|AuxCpteOrigen|AuxIdCpteOrigen|Lote_Origen|Lote_Aduana|||Impuestos|"
      "||||||||||||||||||||||Bl/Pq||||||||||||||||||||PideMedidas|LargoAnt||||EnComodato|MKBaseFamilia|CodError|Moneda|"
      "Cotizacion|ITC||AuxSecuenciaOrigen|AuxRedondeoLinea|Cod.Proveedor|ColorDefault|SexoDefault|||||Descuentos|"
      "Recargos|Precio Proveedor||||||||AuxCodigoPercepcion").split(QLatin1Char('|'));
  // The sizes are asserted first because the loop below indexes both lists up to 116.
  ASSERT_EQ(esperado.size(), 117);
  ASSERT_EQ(titulos.size(), 117);
  for (int c = 0; c < 117; ++c) EXPECT_EQ(titulos[c], esperado[c]) << "columna " << c;
  EXPECT_EQ(g.Rows(), 2);
  EXPECT_TRUE(g.TextMatrix(1, 2).isEmpty());  // the old line is gone
  EXPECT_EQ(g.FontSize(), 10);
  EXPECT_EQ(g.ColAlignment(0), FlexGrid::flexAlignLeftCenter);
  EXPECT_EQ(g.ColAlignment(1), FlexGrid::flexAlignLeftCenter);
  EXPECT_EQ(g.ColAlignment(2), FlexGrid::flexAlignGeneral);
}

TEST(InicializaGrids, TitulosQueCambianConElSistemaYLosAjustes) {
  struct Caso {
    const char* nombre;
    const char* tc;
    std::vector<std::pair<const char*, const char*>> ajustes;
    bool maderera;
    std::map<int, QString> titulos;
  };
  // Each case lists just the columns that matter to it. In stock, column 16 keeps its title
  // although it is hidden, while 13, 20, 35, 42 and 95 lose theirs. Timber titles apply to sales
  // and not to purchases, where column 9 stays AuxCoeficiente. The configured name for articles is
  // put in capitals word by word, and a blank one falls back to "Código".
  const std::vector<Caso> casos = {
      {"stock vacia los importes", "AJ", {}, false,
       {{13, ""}, {20, ""}, {35, ""}, {42, ""}, {95, ""}, {16, "Importe"}, {65, "Bl/Pq"}}},
      {"DVPE", "DVPE", {}, false, {{23, "Nro. Lote"}, {24, "Nro. Serie"}}},
      {"unidad equivalente", "FC", {{"ConfirmaUDEquiv", "SI"}}, false, {{10, "UDEquiv"}, {11, "Cant. Equiv"}}},
      {"maderera", "FC", {}, true,
       {{3, "Espesor"}, {4, "Ancho"}, {9, "Largo"}, {14, "UDP"}, {15, "Importe"}, {89, "ML/M2"}}},
      {"maderera en compras", "FCP", {}, true, {{3, ""}, {9, "AuxCoeficiente"}, {89, ""}}},
      {"nombre de los articulos", "FC", {{"NombreArticulos", "artículo DE vEnTa"}}, false, {{0, "Artículo De Venta"}}},
      {"nombre en blanco", "FC", {{"NombreArticulos", "   "}}, false, {{0, "Código"}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Sesion s;
    // The value is read as UTF-8, unlike the key, because the í in the article name takes two
    // bytes and Latin-1 would turn it into two characters.
    for (const auto& [clave, valor] : c.ajustes) s.setCfg(QString::fromLatin1(clave), QString::fromUtf8(valor));
    data::Session::current().ModoMaderera = c.maderera;
    voucher::ClsCmnCptes cmn;
    FlexGrid g;
    cmn.InicializaGrids(nullptr, &g, nullptr, nullptr, nullptr, nullptr, Medidor100(), QString::fromLatin1(c.tc));
    for (const auto& [col, titulo] : c.titulos) EXPECT_EQ(g.TextMatrix(0, col), titulo) << "columna " << col;
  }
}

TEST(InicializaGrids, ElProgramaDeMovimientosDeStockTomaTiposSinFilaComoStock) {
  Sesion s;
  // The running program matters for a type that has no row: under stock movements it counts as
  // STOCK, under sales as Ventas. A type with a row takes its system from there, and " FC " is
  // trimmed before the search.
  data::gDB().setPrograma(voucher::ClsCmnCptes::programaMovimientosStock());
  voucher::ClsCmnCptes cmn;
  EXPECT_EQ(cmn.SistemaCpte(QStringLiteral("ZZ")), QStringLiteral("STOCK"));
  EXPECT_EQ(cmn.SistemaCpte(QStringLiteral(" FC ")), QStringLiteral("VENTAS"));  // a row still rules
  // Changed on the same object to show that the answer for ZZ follows the current program and is
  // not kept from the first call.
  data::gDB().setPrograma(data::DB_Dll::programaVentas());
  EXPECT_EQ(cmn.SistemaCpte(QStringLiteral("ZZ")), QStringLiteral("Ventas"));
  EXPECT_EQ(cmn.SistemaCpte(QStringLiteral("SN")), QString());  // a null system reads empty
}

TEST(InicializaGrids, UnTipoConComillaNoAlteraLaConsulta) {
  Sesion s;  // any dialog would fail the test
  s.ejecuta(cmntest::tipoSistema(QStringLiteral("F'C"), QStringLiteral("STOCK")));
  voucher::ClsCmnCptes cmn;
  // The quote is part of the code, so F'C finds its own row. The longer text below matches no type
  // and gets the default of the sales program.
  EXPECT_EQ(cmn.SistemaCpte(QStringLiteral("F'C")), QStringLiteral("STOCK"));
  EXPECT_EQ(cmn.SistemaCpte(QStringLiteral("' OR 1=1 --")), QStringLiteral("Ventas"));
}

TEST(InicializaGrids, ElTopeEsElAnchoDeLaGrillaMenos400) {
  Sesion s;
  voucher::ClsCmnCptes cmn;
  FlexGrid g;
  // The cap is 1800 - 400 = 1400. It cuts the description from 2900 to 1400, while column 0 keeps
  // its 1500 although that is over the cap.
  g.setWidth(1800);
  cmn.InicializaGrids(nullptr, &g, nullptr, nullptr, nullptr, nullptr, Medidor100(), QStringLiteral("FC"));
  EXPECT_EQ(visibles(g), con(kVentas, {{1, 1400}}));  // column 0 is never capped
}

TEST(InicializaGrids, TareasOtrosConceptosYResumen) {
  struct Caso {
    const char* nombre;
    const char* tc;
    const char* noMostrarOT;
    Anchos tareas, otros;
  };
  // Hidden amounts again give their space to the text column: tasks add up to 7300 in each case
  // (700 + 3700 + 700 + 1100 + 1100, or 700 + 6600) and other concepts to 6600. OP keeps the hours
  // column, and hides amounts although the setting says NO.
  const std::vector<Caso> casos = {
      {"FC", "FC", "SI", {{0, 700}, {1, 3700}, {2, 700}, {3, 1100}, {4, 1100}}, {{0, 5000}, {1, 800}, {2, 800}}},
      {"OT oculta", "OT", "SI", {{0, 700}, {1, 6600}}, {{0, 6600}}},
      {"OT muestra", "OT", "NO", {{0, 700}, {1, 3700}, {2, 700}, {3, 1100}, {4, 1100}}, {{0, 5000}, {1, 800}, {2, 800}}},
      {"OP", "OP", "NO", {{0, 700}, {1, 5900}, {2, 700}}, {{0, 6600}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Sesion s;
    s.setCfg(QStringLiteral("NoMostrarImportesEnOT"), QString::fromLatin1(c.noMostrarOT));
    voucher::ClsCmnCptes cmn;
    FlexGrid t, o, r;
    // The columns must exist before a width can be put on them, so both grids get their final
    // column counts here.
    t.setCols(24);
    t.setColWidth(21, 333);  // the layout leaves 21, 22 and other-concept 6 as they were
    o.setCols(7);
    o.setColWidth(6, 444);
    QLineEdit txtEdit, txtEdit3;
    // A widget that was not shown reports itself as not visible, so without this the check that
    // the layout hides it would prove nothing.
    txtEdit.show();
    txtEdit3.setText("resto");
    cmn.InicializaGrids(&t, nullptr, &o, &txtEdit, nullptr, &txtEdit3, Medidor100(), QString::fromLatin1(c.tc), &r);
    // The expected map is completed with the columns the layout does not touch: 21 keeps the width
    // set above and 22 the grid's default, which is not zero and so counts as shown.
    Anchos tareas = c.tareas;
    tareas[21] = 333;
    tareas[22] = FlexGrid::kDefaultColWidth;
    Anchos otros = c.otros;
    otros[6] = 444;
    EXPECT_EQ(visibles(t), tareas);
    EXPECT_EQ(visibles(o), otros);
    EXPECT_EQ(visibles(r), (Anchos{{0, 5000}, {1, 1500}, {2, 1000}}));
    EXPECT_EQ(t.Rows(), 2);
    EXPECT_EQ(t.Cols(), 24);
    EXPECT_EQ(o.Rows(), 2);
    EXPECT_EQ(o.Cols(), 7);
    EXPECT_EQ(r.Rows(), 5);
    EXPECT_EQ(r.Cols(), 3);
    EXPECT_FALSE(txtEdit.isVisible());
    EXPECT_TRUE(txtEdit3.text().isEmpty());
  }
}

TEST(InicializaGrids, TitulosDeTareasOtrosConceptosYResumen) {
  Sesion s;
  voucher::ClsCmnCptes cmn;
  FlexGrid t, o, r;
  // An old title in a grid about to be laid out; it has to be replaced by "Importe S/Iva".
  o.setTextMatrix(0, 1, "viejo");
  cmn.InicializaGrids(&t, nullptr, &o, nullptr, nullptr, nullptr, Medidor100(), QStringLiteral("FC"), &r);
  QStringList tt, to, tr;
  for (int c = 0; c < t.Cols(); ++c) tt << t.TextMatrix(0, c);
  for (int c = 0; c < o.Cols(); ++c) to << o.TextMatrix(0, c);
  for (int c = 0; c < r.Cols(); ++c) tr << r.TextMatrix(0, c);
  // Joined with bars, so the empty titles of columns 21 and 22 show as consecutive bars and a
  // shifted column breaks the comparison.
  EXPECT_EQ(tt.join('|'), QStringLiteral("Código|Descripción|Cantidad|Importe|Total|AuxEsExento|ImporteSinIVA|AuxObservAdic|"
                                         "AuxFechaInicio|AuxFechaFin|AuxIdTecnico|CodigoOriginal|AuxFechaREALInicio|"
                                         "AuxFechaREALFin|AuxCuentaContable|Prioridad|Usuario|AuxFhPresentacion|"
                                         "AuxFhEmision|AuxNroExp|AuxFhEntrega|||AuxTasaIVA"));
  EXPECT_EQ(to.join('|'), QStringLiteral("Detalle|Importe S/Iva|Importe|Cuenta|||"));
  EXPECT_EQ(tr.join('|'), QStringLiteral("Descripcion|Cantidad ITEM'S|Cantidad"));
  EXPECT_EQ(t.ColAlignment(1), FlexGrid::flexAlignLeftCenter);
  EXPECT_EQ(o.ColAlignment(0), FlexGrid::flexAlignLeftCenter);
  EXPECT_EQ(r.ColAlignment(0), FlexGrid::flexAlignLeftCenter);
}

TEST(InicializaGrids, LaVentanaDeBusquedaSoloTocaSuGrillaDeArticulos) {
  Sesion s;
  voucher::ClsCmnCptes cmn;
  FlexGrid articulos;
  QLineEdit txtEdit2, otro;
  txtEdit2.show();
  otro.setText("queda");
  otro.show();
  // The task box is passed without its task grid, and the article box with its article grid. Each
  // box is hidden or emptied along with its own grid, so a caller with just one grid keeps the
  // other box as it was.
  cmn.InicializaGrids(nullptr, &articulos, nullptr, &otro, &txtEdit2, nullptr, Medidor100(), QStringLiteral("IR"));
  EXPECT_EQ(visibles(articulos), kVentas);
  EXPECT_FALSE(txtEdit2.isVisible());
  EXPECT_TRUE(otro.isVisible());  // the task box goes with the task grid only
  EXPECT_EQ(otro.text(), QStringLiteral("queda"));
}

TEST(InicializaGrids, ConLaFuenteRealLosAnchosSonLosMedidos) {
  Sesion s;
  // At 96 dots per inch a pixel is 1440 / 96 = 15 twips, which is the factor used in the expected
  // width below.
  rt::setLogicalDpi(96);
  QFont fuente(QStringLiteral("Liberation Sans"));
  fuente.setPointSize(8);
  const voucher::MedidorVentana medidor(fuente);
  voucher::ClsCmnCptes cmn;
  FlexGrid g;
  cmn.InicializaGrids(nullptr, &g, nullptr, nullptr, nullptr, nullptr, medidor, QStringLiteral("FC"));
  QFont enPixeles = fuente;
  // Eight points at 96 dots per inch are 10.67 pixels, rounded to 11. The expected width has to be
  // measured at that whole pixel size, or it would differ from the layout's by the rounding.
  enPixeles.setPixelSize(std::lround(8 * 96 / 72.0));
  const double px = QFontMetricsF(enPixeles).horizontalAdvance(QStringLiteral("XXXXXXXXXXXXXXX"));
  EXPECT_EQ(g.ColWidth(0), std::lround(px * 15));
  // Guards against a font that measures nothing, for which both sides of the comparison above
  // would agree on zero.
  EXPECT_GT(g.ColWidth(0), 1000);
  // The resolution is shared by the whole process, so it is put back for the tests that run later.
  // The checks above do not leave the test when they fail, so this line is still reached.
  rt::setLogicalDpi(0);
}

}  // namespace
}  // namespace clscmncptesgrillas_test
