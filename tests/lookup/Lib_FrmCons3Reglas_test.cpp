/*
 * Checks the rules behind the list lookup one at a time, without opening its window: widths and
 * titles of columns, pre-marking, stock colours, the text filter, the program for new records,
 * quantities and the saved widths file. The rules are free functions called with plain inputs,
 * mostly from tables of cases that carry the expected result. Settings are reached through a
 * callback, so a lambda can supply them. Only the widths tests touch the disk, through a fixture
 * that writes the file to be read.
 */
#include "lookup/Lib_FrmCons3Reglas.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Conversions.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace lib_frmcons3reglas_test {
namespace {

using lookup::ArmaFiltroTexto;

// A long text is capped at 60 and "@10" adds its ten after the cap, so 80 gives 60 + 10 = 70.
// Types 6 and 131 count as 12 whatever the size: 8 gives 12, and 19 with "@10" gives 22. The
// articles flag cancels the ten, and "@1" is not enough to earn it.
TEST(ReglasListaConsulta, AnchoEnCaracteres) {
  struct Caso {
    int size, tipo;
    bool articulos;
    const char* valoresDefault;
    int esperado;
  } casos[] = {
      {80, 200, false, "", 60},     {80, 200, false, "@10", 70}, {20, 200, false, "", 20},
      {8, 6, false, "", 12},        {19, 131, false, "@10", 22}, {8, 6, true, "@10", 12},
      {80, 200, true, "@10", 60},   {59, 200, false, "@1", 59},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(lookup::AnchoColumnaCaracteres(c.size, c.tipo, c.articulos, QString::fromUtf8(c.valoresDefault)),
              c.esperado)
        << c.size << " " << c.tipo << " " << c.valoresDefault;
}

TEST(ReglasListaConsulta, TitulosDePrecioDeArticulos) {
  // Knows a single key and answers one blank for the rest, so "Mayorista" can come out only if
  // PRECIO3 was turned into NOM_PCLASE3, with its digit carried over.
  auto clase = [](const QString& clave) { return clave == QLatin1String("NOM_PCLASE3") ? QStringLiteral("Mayorista") : QStringLiteral(" "); };
  EXPECT_EQ(lookup::TituloColumna(QStringLiteral("PRECIO3"), true, clase), QStringLiteral("Mayorista"));
  EXPECT_EQ(lookup::TituloColumna(QStringLiteral("precio1"), true, clase), QStringLiteral(" ")) << "missing setting";
  EXPECT_EQ(lookup::TituloColumna(QStringLiteral("PRECIO3"), false, clase), QStringLiteral("PRECIO3"));
  // A lookup for PRECIO9 would have brought the lambda's blank, so the unchanged name shows that
  // this column does not take its title from the settings.
  EXPECT_EQ(lookup::TituloColumna(QStringLiteral("PRECIO9"), true, clase), QStringLiteral("PRECIO9"));
  EXPECT_TRUE(lookup::SentenciaDeArticulos(QStringLiteral("select * from stk_ma_articulos")));
  EXPECT_FALSE(lookup::SentenciaDeArticulos(QStringLiteral("select * from VT_MA_ARTICULOS")));
}

TEST(ReglasListaConsulta, PreMarcaEsBusquedaDeTexto) {
  // "1" and "0" are marked because they occur inside "10;11", not because they are entries of it.
  // Blanks around a value are dropped before the search, and an empty value is found in any list
  // that has text.
  for (const char* v : {"1", "10", "11", "0", "", " 11 "})
    EXPECT_TRUE(lookup::ValorPreMarcado(QString::fromUtf8(v), QStringLiteral("10;11"))) << v;
  EXPECT_FALSE(lookup::ValorPreMarcado(QStringLiteral("2"), QStringLiteral("10;11")));
  // With the list empty as well, nothing is marked, so a lookup without defaults starts with its
  // rows unchecked even where a value is empty.
  EXPECT_FALSE(lookup::ValorPreMarcado(QString(), QString()));
}

TEST(ReglasListaConsulta, ColorDeStock) {
  // Each level has its own text, so the result tells which argument was picked. With a reorder
  // point of 0, positive stock gives level 1. With a positive point, stock above it gives level 2
  // and stock below it level 3. The rest, such as 5/5, 0/0 or a negative point, falls to level 4.
  const rt::Value n1(QStringLiteral("1")), n2(QStringLiteral("2")), n3(QStringLiteral("3")), n4(QStringLiteral("4"));
  struct Caso {
    int puntoPedido, stock;
    const char* nivel;
  } casos[] = {{5, 5, "4"}, {0, 0, "4"}, {0, 3, "1"}, {5, 6, "2"}, {5, 4, "3"}, {0, -2, "4"}, {-1, 3, "4"}, {5, -1, "3"}};
  for (const Caso& c : casos)
    EXPECT_EQ(rt::toText(lookup::ColorStock(rt::Money::fromUnits(c.puntoPedido), rt::Money::fromUnits(c.stock), n1, n2, n3, n4)),
              QString::fromUtf8(c.nivel))
        << c.puntoPedido << "/" << c.stock;
}

TEST(ReglasListaConsulta, TablaDeLaSentencia) {
  EXPECT_EQ(lookup::NombreTablaSql(QStringLiteral("SELECT IDRUBRO, DESCRIPCION FROM V_TA_RUBROS WHERE X = 1 ")),
            QStringLiteral("V_TA_RUBROS"));
  EXPECT_EQ(lookup::NombreTablaSql(QStringLiteral("select a from vt_clientes  with(nolock) ")), QStringLiteral("vt_clientes"));
  // A statement without FROM yields an empty name instead of a piece of the select list.
  EXPECT_EQ(lookup::NombreTablaSql(QStringLiteral("SELECT 1")), QString());
}

// The condition goes in ahead of GROUP BY or ORDER BY, with AND if a WHERE is already there. An
// asterisk becomes a percent sign, an apostrophe is doubled, and the like flag adds the leading
// percent sign that lets the text match in mid-value. A column selected with its table prefix is
// filtered with that prefix.
TEST(ReglasListaConsulta, FiltroDeTexto) {
  struct Caso {
    const char* sql;
    const char* campo;
    const char* texto;
    bool like;
    const char* esperado;
  } casos[] = {
      {"SELECT A FROM T ", "A", "red box", true, "SELECT A FROM T  WHERE A LIKE '%red%box%' "},
      {"SELECT A FROM T WHERE A LIKE 'x%' ", "A", "re*ox", false,
       "SELECT A FROM T WHERE A LIKE 'x%'  AND A LIKE 're%ox%' "},
      {"SELECT A FROM T ORDER BY A ", "A", "o'brien", false, "SELECT A FROM T  WHERE A LIKE 'o''brien%' ORDER BY A "},
      {"SELECT A, COUNT(*) FROM T GROUP BY A ORDER BY A ", "A", "x", true,
       "SELECT A, COUNT(*) FROM T  WHERE A LIKE '%x%' GROUP BY A ORDER BY A "},
      {"SELECT v_ma_articulos.IDARTICULO FROM v_ma_articulos ", "IDARTICULO", "10", false,
       "SELECT v_ma_articulos.IDARTICULO FROM v_ma_articulos  WHERE v_ma_articulos.IDARTICULO LIKE '10%' "},
      {"SELECT stk_ma_articulos.DESCRIPCION FROM stk_ma_articulos ", "DESCRIPCION", "a", false,
       "SELECT stk_ma_articulos.DESCRIPCION FROM stk_ma_articulos  WHERE stk_ma_articulos.DESCRIPCION LIKE 'a%' "},
      {"SELECT A FROM T ", "A", "50%", false, "SELECT A FROM T  WHERE A LIKE '50%%' "},
  };
  for (const Caso& c : casos) {
    const QString sql = QString::fromUtf8(c.sql);
    EXPECT_EQ(ArmaFiltroTexto(sql, sql, QString::fromUtf8(c.campo), QString::fromUtf8(c.texto), c.like),
              QString::fromUtf8(c.esperado))
        << c.sql;
  }
  // The optional last argument receives the text after its wildcards are changed, but without the
  // closing percent sign that the statement gets: "re*ox" comes back as "re%ox".
  QString mostrado;
  ArmaFiltroTexto(QStringLiteral("SELECT A FROM T "), QStringLiteral("SELECT A FROM T "), QStringLiteral("A"),
                  QStringLiteral("re*ox"), false, &mostrado);
  EXPECT_EQ(mostrado, QStringLiteral("re%ox"));
  // Without an order tail the head of the last load is kept.
  EXPECT_EQ(ArmaFiltroTexto(QStringLiteral("SELECT A FROM T WHERE B = 1 "), QStringLiteral("SELECT A FROM T WHERE B = 1 "),
                            QStringLiteral("A"), QStringLiteral("z"), true),
            QStringLiteral("SELECT A FROM T WHERE B = 1  AND A LIKE '%z%' "));
}

// Table names match in any letter case and with blanks around them. Customers and suppliers share
// one program and differ by the parameter, 1 or 0. A table without a program of its own falls back
// to the general one, which gets the table name as it was written.
TEST(ReglasListaConsulta, ProgramaDeAlta) {
  struct Caso {
    const char* tabla;
    const char* programa;
    const char* parametro;
  } casos[] = {
      {"V_TA_RUBROS", "SHELL:ventas-tablas", "V_TA_RUBROS"}, {"v_ta_unidad", "SHELL:ventas-tablas", "v_ta_unidad"},
      {"VT_CLIENTES", "SHELL:ventas-cuentas", "1"},          {"vt_proveedores", "SHELL:ventas-cuentas", "0"},
      {"V_TA_TECNICOS", "SHELL:ventas-tecnicos", ""},        {"V_TA_Vendedores", "SHELL:ventas-vendedores", ""},
      {"VT_MA_ARTICULOS", "SHELL:ventas-articulos", ""},     {" V_MA_ARTICULOS ", "SHELL:ventas-articulos", ""},
      {"MA_BANCOS", "SHELL:ventas-tablas", "MA_BANCOS"},
  };
  for (const Caso& c : casos) {
    const lookup::ProgramaAlta p = lookup::ProgramaNuevoRegistro(QString::fromUtf8(c.tabla));
    EXPECT_EQ(p.programa, QString::fromUtf8(c.programa)) << c.tabla;
    EXPECT_EQ(p.parametro, QString::fromUtf8(c.parametro)) << c.tabla;
  }
}

// A comma, when present, is the decimal mark and points before it are grouping, so "1.234,5" is
// 1234.5. Reading stops at the first text after the number, and a text with no number counts as 0.
TEST(ReglasListaConsulta, CantidadLeidaEnElFormatoEscrito) {
  struct Caso {
    const char* texto;
    double valor;
  } casos[] = {{"", 0},          {"2,50", 2.5},     {"1,0", 1},     {"0.00", 0},    {"abc", 0},
               {"3 u.", 3},       {"-1,5", -1.5},    {"1.234,5", 1234.5},
               // From the statement: a point is the decimal mark.
               {"2.50", 2.5},     {" 12.5 ", 12.5},  {"-0.75", -0.75}, {"7", 7},       {"3.5 kg", 3.5}};
  for (const Caso& c : casos) EXPECT_DOUBLE_EQ(lookup::LeeCantidad(QString::fromUtf8(c.texto)), c.valor) << c.texto;
}

class ArchivoAnchos : public ::testing::Test {
 protected:
  // Opened without text mode so that the bytes, line ends included, reach the disk as given. The
  // QFile closes when the function returns, so the content is written out before the caller reads
  // the path.
  QString escribe(const QByteArray& contenido) {
    const QString ruta = QDir(testsupport::freshFolder(QStringLiteral("anchos"))).filePath(QStringLiteral("CONSULTASLEN.KVW"));
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write(contenido);
    return ruta;
  }
  // Five different defaults, so a failed comparison shows which positions were overwritten.
  QVector<double> cinco() const { return {100, 200, 300, 400, 500}; }
};

TEST_F(ArchivoAnchos, SinArchivoNadaCambia) {
  QString tabla = QStringLiteral("Stk_ma_articulos");
  QVector<double> anchos = cinco();
  EXPECT_FALSE(lookup::LeeAnchosConsulta(QStringLiteral("/no/existe/CONSULTASLEN.KVW"), tabla, anchos));
  EXPECT_EQ(tabla, QStringLiteral("Stk_ma_articulos"));
  EXPECT_EQ(anchos, cinco());
}

// Widths replace the defaults by position: three leave the last two at 400 and 500, and extras
// beyond five are dropped. After a complete line reading goes on, so a later match wins. A short
// or broken line ends it, keeping what was read so far. The stock table is renamed even if no line
// matches.
TEST_F(ArchivoAnchos, LineasDelArchivo) {
  struct Caso {
    const char* nombre;
    QByteArray contenido;
    const char* tabla;
    const char* tablaFinal;
    QVector<double> esperado;
  } casos[] = {
      {"sin la linea", "\"OTRA\",\"1|2|3|4|5|\"\r\n", "Stk_ma_articulos", "VT_MA_ARTICULOS", {100, 200, 300, 400, 500}},
      {"stock usa la del articulo", "\"VT_MA_ARTICULOS\",\"1529.188|1575.081|9|9|9|\"\r\n", "STK_MA_ARTICULOS",
       "VT_MA_ARTICULOS", {1529.188, 1575.081, 9, 9, 9}},
      {"tres para cinco", "\"T\",\"11|22|33|\"\r\n", "T", "T", {11, 22, 33, 400, 500}},
      {"mas anchos", "\"T\",\"1|2|3|4|5|6|7|\"\r\n", "T", "T", {1, 2, 3, 4, 5}},
      {"dos lineas", "\"T\",\"1|1|1|1|1|\"\r\n\"T\",\"2|2|2|2|2|\"\r\n", "T", "T", {2, 2, 2, 2, 2}},
      {"otra letra", "\"v_ta_rubros\",\"7.5|8|9|10|11|\"\r\n", "V_TA_RUBROS", "V_TA_RUBROS", {7.5, 8, 9, 10, 11}},
      {"linea rota", "\"T\",\"5|5|5|5|5|\"\r\nsin comillas\r\n\"T\",\"6|6|6|6|6|\"\r\n", "T", "T", {5, 5, 5, 5, 5}},
      {"corta y despues otra", "\"T\",\"3|3|\"\r\n\"T\",\"6|6|6|6|6|\"\r\n", "T", "T", {3, 3, 300, 400, 500}},
      {"comilla abierta", "\"T\",\"9|9|9|9|9|\r\n", "T", "T", {100, 200, 300, 400, 500}},
  };
  for (const Caso& c : casos) {
    QString tabla = QString::fromUtf8(c.tabla);
    QVector<double> anchos = cinco();
    // True says that the file was there, not that a line matched: the case with only another
    // table's line also returns it.
    EXPECT_TRUE(lookup::LeeAnchosConsulta(escribe(c.contenido), tabla, anchos)) << c.nombre;
    EXPECT_EQ(tabla, QString::fromUtf8(c.tablaFinal)) << c.nombre;
    EXPECT_EQ(anchos, c.esperado) << c.nombre;
  }
}

TEST_F(ArchivoAnchos, ElPuntoEsDecimalConCualquierFormato) {
  // es-AR is pinned: a regional reading would make 1529.188 into 1529188.
  QString tabla = QStringLiteral("T");
  QVector<double> anchos = {0};
  lookup::LeeAnchosConsulta(escribe("\"T\",\"1529.188|\"\r\n"), tabla, anchos);
  EXPECT_DOUBLE_EQ(anchos[0], 1529.188);
  // A table name in Windows-1252.
  tabla = QStringLiteral("V_TA_AÑO");
  anchos = {0};
  // Byte D1 is the letter Ñ in Windows-1252. The hex escape ends there because the next letter, O,
  // is not a hex digit. The width was set back to 0 above, so 42 cannot be left from the first
  // reading.
  lookup::LeeAnchosConsulta(escribe(QByteArray("\"V_TA_A\xD1O\",\"42|\"\r\n")), tabla, anchos);
  EXPECT_DOUBLE_EQ(anchos[0], 42);
}

}  // namespace
}  // namespace lib_frmcons3reglas_test
