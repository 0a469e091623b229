// The article query's texts: the filter boxes' condition, the tree codes, the mode's suspension
// rule, the list's join, the price column and the surcharge.
#include "articles/ConsultaArticulos.h"

#include <gtest/gtest.h>

namespace consultaarticulos_test {
using namespace articles;

namespace {

// Decodes the literals as UTF-8, so accented texts keep their characters whatever the platform's
// local encoding.
QString q(const char* t) { return QString::fromUtf8(t); }

}  // namespace

// The code arrives as " 12 " and leaves as 12, so the boxes are trimmed before the pattern is
// built. The second argument picks the pattern: true gives '%12%' (contains), false gives '12%'
// (starts with). Each part begins with a blank of its own, hence the two blanks after AND.
TEST(CondicionFiltros, ContieneYComienzaConArmanLosPatrones) {
  FiltrosBusqueda f;
  f.Codigo = q(" 12 ");
  f.DescripcionArticulo = q("tor");
  EXPECT_EQ(CondicionFiltros(f, true, false),
            q(" VT_RubroTipoArtDesc.IdArticulo like '%12%' AND  Descripcion like '%tor%'"));
  EXPECT_EQ(CondicionFiltros(f, false, false), q(" VT_RubroTipoArtDesc.IdArticulo like '12%' AND  Descripcion like 'tor%'"));
}

TEST(CondicionFiltros, CadaCajaSuColumnaComillasDobladasYComodinesConservados) {
  struct Caso {
    // A pointer to member lets a row of the table say which box it fills. The other boxes stay
    // empty, so a single condition in the result also shows that empty boxes add nothing.
    QString FiltrosBusqueda::*caja;
    const char* texto;
    bool compras;
    const char* esperado;
  } casos[] = {
      {&FiltrosBusqueda::DescripcionArticulo, "O'Neil", false, " Descripcion like '%O''Neil%'"},
      {&FiltrosBusqueda::DescripcionArticulo, "a%b_c", false, " Descripcion like '%a%b_c%'"},
      {&FiltrosBusqueda::DescripcionRubro, "beb", false, " DescrRubros like '%beb%'"},
      {&FiltrosBusqueda::DescripcionTipo, "sur", false, " DescrTipo like '%sur%'"},
      {&FiltrosBusqueda::DescripcionFamilia, "ali", false, " DescrFamilia like '%ali%'"},
      {&FiltrosBusqueda::CodigoArtProveedor, "P-1", false, " CodigoArtProveedor like '%P-1%'"},
      {&FiltrosBusqueda::NombreProveedor, "acme", false, " NombreProveedor like '%acme%'"},
      {&FiltrosBusqueda::NombreProveedor, "acme", true, " Razon_Social like '%acme%'"},
      {&FiltrosBusqueda::Codigo, "   ", false, ""},
  };
  // The supplier's name is tried in both modes, because purchases search it in Razon_Social and
  // the rest in NombreProveedor. A box of blanks counts as empty and gives no condition.
  for (const Caso& c : casos) {
    FiltrosBusqueda f;
    f.*c.caja = q(c.texto);
    EXPECT_EQ(CondicionFiltros(f, true, c.compras), q(c.esperado)) << c.texto;
  }
}

TEST(ArmaConsulta, ModosListaYCodigosDelArbol) {
  struct Caso {
    const char* nombre;
    PedidoConsulta p;
    const char* sentencia;
    // The deepest tree code given decides the level: 5 for a category alone, 3 once Tipo is
    // present, 2 with a supplier.
    int nivel;
  };
  // Starts every case in sales mode, so a case states just what it changes. The parameter is auto
  // because each lambda passed in has its own type.
  const auto pedido = [](auto ajusta) {
    PedidoConsulta p;
    p.Modo.EsVentas = true;
    ajusta(p);
    return p;
  };
  const Caso casos[] = {
      {"busqueda en ventas", pedido([](PedidoConsulta& p) {
         p.Busqueda = true;
         p.Where = q(" Descripcion like '%tor%'");
       }),
       "SELECT TOP 1000 * FROM VT_RubroTipoArtDesc  WHERE  Descripcion like '%tor%' and  suspendidov = 0 and suspendido = 0 ", 5},
      {"compras gana a ventas", pedido([](PedidoConsulta& p) { p.Modo.EsCompras = true; }),
       "SELECT TOP 1000 * FROM VT_RubroTipoArtDesc  where  suspendidoc = 0 and suspendido = 0 ", 5},
      {"sin modo", pedido([](PedidoConsulta& p) { p.Modo.EsVentas = false; }),
       "SELECT TOP 1000 * FROM VT_RubroTipoArtDesc  where  suspendido = 0 ", 5},
      {"sin busqueda el where se vacia", pedido([](PedidoConsulta& p) {
         // Busqueda stays false here, so this Where must not reach the statement, while the limit
         // still replaces the 1000 of TOP.
         p.Where = q("x = 1");
         p.Limite = q("250");
       }),
       "SELECT TOP 250 * FROM VT_RubroTipoArtDesc  where  suspendidov = 0 and suspendido = 0 ", 5},
      {"rubro sin codigo", pedido([](PedidoConsulta& p) { p.Rubro = q("nUlL"); }),
       "SELECT TOP 1000 * FROM VT_RubroTipoArtDesc  WHERE  IdRubro IS NULL and  suspendidov = 0 and suspendido = 0 ", 5},
      {"rubro y marca", pedido([](PedidoConsulta& p) {
         // Codes are aligned right in four characters before they are compared: 12 becomes '  12'
         // and 1 becomes '   1'.
         p.Rubro = q("12");
         p.Tipo = q("1");
       }),
       "SELECT TOP 1000 * FROM VT_RubroTipoArtDesc  WHERE IdRubro = '  12' AND IdTipo = '   1' and  suspendidov = 0 and suspendido = 0 ",
       3},
      {"familia por prefijo", pedido([](PedidoConsulta& p) { p.Familia = q("01"); }),
       "SELECT TOP 1000 * FROM VT_RubroTipoArtDesc  WHERE IdFamilia LIKE '01%' and  suspendidov = 0 and suspendido = 0 ", 5},
      {"proveedor", pedido([](PedidoConsulta& p) {
         // Tipo holds the word NULL, which turns into IS NULL instead of a quoted code. The
         // supplier is not padded, but its quote is doubled.
         p.Rubro = q("7");
         p.Tipo = q("NULL");
         p.Proveedor = q("P'1");
       }),
       "SELECT TOP 1000 * FROM VT_RubroTipoArtDesc  WHERE IdRubro = '   7' AND  IdTipo IS NULL AND Proveedor = 'P''1' and  "
       "suspendidov = 0 and suspendido = 0 ",
       2},
      {"lista de precios", pedido([](PedidoConsulta& p) { p.Lista = q(" 1 "); }),
       "SELECT TOP 1000 *, V_MA_Precios.IdLista AS IDLISTA, V_MA_Precios.ConIVA AS ConIVA, V_MA_Precios.Precio1 AS Precio1, "
       "V_MA_Precios.Precio2 AS Precio2, V_MA_Precios.Precio3 AS Precio3, V_MA_Precios.Precio4 AS Precio4, "
       "V_MA_Precios.Precio5 AS Precio5, V_MA_Precios.PRECIO6 AS Precio6, V_MA_Precios.PRECIO7 AS Precio7, "
       "V_MA_Precios.PRECIO8 AS Precio8 FROM VT_RubroTipoArtDesc INNER JOIN V_MA_Precios ON "
       "VT_RubroTipoArtDesc.IdArticulo = V_MA_Precios.IdArticulo  where  suspendidov = 0 and suspendido = 0  AND "
       "(V_MA_Precios.IdLista = N'   1')",
       5},
      {"listas de compras", pedido([](PedidoConsulta& p) {
         // Purchase lists read another view, and the list given adds neither the price join nor
         // its condition.
         p.Modo.pListasCompras = true;
         p.Lista = q("1");
       }),
       "SELECT TOP 1000 * FROM V_ConsDeRubroTipoProvArt  where  suspendidov = 0 and suspendido = 0 ", 5},
  };
  for (const Caso& c : casos) {
    const ConsultaArmada r = ArmaConsulta(c.p);
    EXPECT_EQ(r.Sentencia, q(c.sentencia)) << c.nombre;
    EXPECT_EQ(r.Nivel, c.nivel) << c.nombre;
    // The condition handed back must be the very text that went into the statement.
    EXPECT_TRUE(r.Sentencia.contains(r.Where)) << c.nombre;
  }
}

// The class must be a whole number from 1 to 8 once trimmed. 2.5 lies in the range but is not
// whole, so it falls back to the cost like 0, 9 or a text.
TEST(ColumnaPrecio, ClaseEnteraDeUnoAOchoOElCosto) {
  const struct {
    const char* clase;
    const char* columna;
  } casos[] = {{"1", "Precio1"}, {" 8 ", "Precio8"}, {"0", "Costo"},    {"9", "Costo"},
               {"-1", "Costo"},  {"2.5", "Costo"},   {"abc", "Costo"}, {"", "Costo"}};
  for (const auto& c : casos) EXPECT_EQ(ColumnaPrecioConsulta(q(c.clase)), q(c.columna)) << c.clase;
}

// Reads the number at the start and drops the rest: " 3x" gives 3, and a text without one gives 0.
// Decimals survive here, although ColumnaPrecioConsulta then answers Costo for 2.5.
TEST(NormalizaClase, ValorDelNumeroInicial) {
  const struct {
    const char* entrada;
    const char* salida;
  } casos[] = {{"abc", "0"}, {" 3x", "3"}, {"2.5", "2.5"}, {"7", "7"}, {"", "0"}};
  for (const auto& c : casos) EXPECT_EQ(NormalizaClase(q(c.entrada)), q(c.salida)) << c.entrada;
}

TEST(AplicaRecargo, PrecioPorUnoMasElPorcentaje) {
  EXPECT_EQ(AplicaRecargo(rt::Money::fromUnits(100), 10), rt::Money::fromUnits(110));
  EXPECT_EQ(AplicaRecargo(rt::Money::fromUnits(100), 0), rt::Money::fromUnits(100));
  // 21 % of 199900 is 41979, and the sum 241879 is exact, with no rounding involved.
  EXPECT_EQ(AplicaRecargo(rt::Money::fromRaw(199900), 21), rt::Money::fromRaw(241879));
}
}  // namespace consultaarticulos_test
