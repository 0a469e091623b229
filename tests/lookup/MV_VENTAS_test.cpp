/*
 * Checks lookup helpers that need no database: finding a value in flat or nested lists, splitting
 * text at bars, and selecting a combo entry by its text or by the code at its end. The first three
 * tests run a table of inputs and expected results through one loop and then try cases that do not
 * fit the table, such as empty containers. No state is shared between the tests. The last one pins
 * down that a query with two overloads leaves its arguments alone.
 */
#include "lookup/ExisteEnArreglo.h"
#include "lookup/MV_VENTAS.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace mv_ventas_test {
namespace {

QList<rt::Value> lista(std::initializer_list<const char*> textos) {
  QList<rt::Value> r;
  for (const char* t : textos) r << rt::Value(QString::fromLatin1(t));
  return r;
}

TEST(ExisteEnArreglo, TextosSinMayusculasNumerosPorValorYListasAnidadas) {
  const QList<rt::Value> numeracion = lista({"FC", "FC-C", "FC-R", "TK", "TKFC", "NC"});
  const struct {
    rt::Value valor;
    bool esta;
  } casos[] = {
      {rt::Value("tk"), true},   {rt::Value("ND"), false},        {rt::Value("FC-C"), true},
      {rt::Value("fc-r"), true}, {rt::Value(" FC"), false},       {rt::Value(""), false},
      {rt::Value::null(), false}, {rt::Value(int32_t(3)), false},
  };
  // Wrapping the same list in one more level makes both overloads answer the same table. Letter
  // case is ignored, so "tk" finds "TK", but blanks count, so " FC" does not find "FC".
  const QList<QList<rt::Value>> anidada = {numeracion};
  for (const auto& c : casos) {
    EXPECT_EQ(lookup::ExisteEnArreglo(c.valor, numeracion), c.esta) << c.valor.debugString().toStdString();
    EXPECT_EQ(lookup::ExisteEnArreglo(c.valor, anidada), c.esta) << c.valor.debugString().toStdString();
  }
  const QList<rt::Value> numeros = {rt::Value(int32_t(1)), rt::Value(2.5), rt::Value(rt::Money::fromUnits(3))};
  EXPECT_TRUE(lookup::ExisteEnArreglo(rt::Value(int16_t(1)), numeros));
  EXPECT_TRUE(lookup::ExisteEnArreglo(rt::Value(rt::Money::fromDouble(2.5)), numeros));
  EXPECT_TRUE(lookup::ExisteEnArreglo(rt::Value(3.0), numeros));
  // Text that reads as a number matches by value, here the Money 3, while "tres" below is simply
  // not found instead of raising a conversion error.
  EXPECT_TRUE(lookup::ExisteEnArreglo(rt::Value("3"), numeros));
  EXPECT_FALSE(lookup::ExisteEnArreglo(rt::Value("tres"), numeros));
  EXPECT_FALSE(lookup::ExisteEnArreglo(rt::Value("TK"), QList<rt::Value>{}));
  EXPECT_FALSE(lookup::ExisteEnArreglo(rt::Value("TK"), QList<QList<rt::Value>>{}));
  EXPECT_FALSE(lookup::ExisteEnArreglo(rt::Value("TK"), QList<QList<rt::Value>>{{}}));
}

TEST(DescomponeLista, ElementosYElVacioFinal) {
  // One leading bar is dropped, the pieces are trimmed, and an empty element closes the list
  // unless the text already ends in one. So "|a", "a" and "a|" all give "a" and "".
  const struct {
    const char* texto;
    QStringList elementos;
  } casos[] = {
      {"", {""}},
      {"   ", {""}},
      {"a", {"a", ""}},
      {"|a", {"a", ""}},
      {"a|", {"a", ""}},
      {"a||b", {"a", "", "b", ""}},
      {" a |  | b ", {"a", "", "b", ""}},
      {"a|b|  ", {"a", "b", ""}},
      {"|", {""}},
      {"||", {"", ""}},
      {"L1|10|L2|5", {"L1", "10", "L2", "5", ""}},
  };
  for (const auto& c : casos) {
    // Old contents show that the result replaces the list instead of being appended to it.
    QStringList l = {QStringLiteral("previo"), QStringLiteral("contenido")};
    lookup::DescomponeLista(QString::fromLatin1(c.texto), l);
    EXPECT_EQ(l, c.elementos) << c.texto;
  }
  // No limit of the old 16-bit positions.
  QString largo;
  for (int i = 0; i < 40000; ++i) largo += QStringLiteral("x|");
  QStringList l;
  lookup::DescomponeLista(largo, l);
  EXPECT_EQ(l.size(), 40001);
}

TEST(SeleccionaEnCombo, PorTextoCompletoOPorElCodigoFinal) {
  QComboBox combo;
  // The blanks separate the description from the code, which fills the last four characters of the
  // entry.
  const QString relleno(100, QLatin1Char(' '));
  combo.addItem(QStringLiteral("CONTADO") + relleno + QStringLiteral("   1"));
  combo.addItem(QStringLiteral("CUENTA CORRIENTE") + relleno + QStringLiteral("   2"));
  combo.addItem(QStringLiteral("TARJETA") + relleno + QStringLiteral("   2"));
  combo.addItem(QStringLiteral("  Pesos "));
  combo.addItem(QStringLiteral("PESOS"));
  const struct {
    const char* valor;
    bool completo;
    int largo;
    int elegido;  // -1: the selection stays where it was
  } casos[] = {
      {"2", false, 4, 1},         {" 1 ", false, 4, 0},       {"CONTADO", false, 4, -1},
      {"pesos", true, 0, 3},      {"PESOS ", true, 0, 3},     {"TARJETA", true, 0, -1},
      {"3", false, 4, -1},        {"", true, 0, -1},
  };
  for (const auto& c : casos) {
    // No row expects index 4 as a match, so finding it afterwards means that the selection was not
    // moved.
    combo.setCurrentIndex(4);
    lookup::SeleccionaEnCombo(combo, QString::fromLatin1(c.valor), c.completo, c.largo);
    EXPECT_EQ(combo.currentIndex(), c.elegido < 0 ? 4 : c.elegido) << c.valor;
  }
  QComboBox vacio;
  lookup::SeleccionaEnCombo(vacio, QStringLiteral("1"), true, 4);
  EXPECT_EQ(vacio.currentIndex(), -1);
}

TEST(ConsultaDeRubroTipoProveedorArticulos, NoHaceNada) {
  QString rubro = QStringLiteral("R"), tipo = QStringLiteral("T"), proveedor = QStringLiteral("P");
  lookup::ConsultaDeRubroTipoProveedorArticulos(rubro, tipo);
  lookup::ConsultaDeRubroTipoProveedorArticulos(rubro, tipo, proveedor);
  EXPECT_EQ(rubro + tipo + proveedor, QStringLiteral("RTP"));
}

}  // namespace
}  // namespace mv_ventas_test
