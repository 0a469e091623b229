// The columns of one stock movement row: counts, accounts, cost, VAT, description and lot
// lengths, units and coefficients.

#include "stock/StockFixture.h"

#include "platform/runtime/Conversions.h"

#include <gtest/gtest.h>

namespace filastock_test {
using namespace stocktest;

namespace {

// 1001 has a cost and a supplier account to fall back on. 1002 has cost 0 and no account, for the
// case where the fallback finds nothing.
const char kArticulos[] =
    "INSERT INTO V_MA_ARTICULOS (IDARTICULO, COSTO, CuentaProveedor) VALUES ('                     1001', 300, 'P0001')\n"
    "INSERT INTO V_MA_ARTICULOS (IDARTICULO, COSTO) VALUES ('                     1002', 0)\n";

struct CasoFila {
  // Becomes the suffix of the generated test's name, so it must be unique in the table and hold
  // only letters, digits or underscores.
  const char* nombre;
  QString tc;
  QString cuenta;
  Celdas celdas;
  const char* columna;
  // The text as it stands in the SQL, quotes and padding included: "''" is an empty string, "NULL"
  // a written null, and both differ from a column that is left out.
  QString valor;  // "-" : the column is left out
};

class FilaTabla : public ::testing::TestWithParam<CasoFila> {};

TEST_P(FilaTabla, Columna) {
  const CasoFila& k = GetParam();
  SesionStock s(QString::fromLatin1(kArticulos));
  PosteoPrueba p;
  // The general VAT rate. A line with no rate of its own takes this 21, while one marked exempt
  // stays at 0.
  p.PIVA = 21;
  ui::FlexGrid g = grilla({k.celdas});
  Corrida r;
  // TC and Cuenta belong to the whole run, not to the line, and must be set before corre, which
  // leaves the generated statements in SQLTemp.
  r.TC = k.tc;
  r.Cuenta = k.cuenta;
  r.corre(p, g);
  ASSERT_EQ(r.HayError, 0);
  const auto filas = filasStock(r.SQLTemp);
  // Stops the case here, because first() on an empty list is not allowed.
  ASSERT_FALSE(filas.isEmpty());
  // The parsed rows are keyed by column name in capitals, so the table may write the name in
  // either case.
  const QString col = QString::fromLatin1(k.columna).toUpper();
  if (k.valor == QLatin1String("-"))
    EXPECT_FALSE(filas.first().contains(col));
  else
    EXPECT_EQ(filas.first().value(col), k.valor);
}

const QString C = QStringLiteral("C0001");
// In this table FC takes stock out and NC brings it in: 3.5 packages come out as -4 under one and
// 4 under the other.
const QString FC = QStringLiteral("FC");
const QString NC = QStringLiteral("NC");

// Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4 before the sign. The account
// has four outcomes: the text "null" omits the column, "PorDefault" takes the supplier's or omits
// it when there is none, blank writes an empty string, and another code is for the run itself.
// Texts are cut to their column: a description of 120 to 100, a lot of 30 to 25.
INSTANTIATE_TEST_SUITE_P(
    Stock, FilaTabla,
    ::testing::Values(
        CasoFila{"BultosDosYMedioSalen", FC, C, linea("1001", "1", {{col::CANT_BL, rt::CStr(rt::Value(2.5))}}), "CANT_BL", "-2"},
        CasoFila{"BultosTresYMedioSalen", FC, C, linea("1001", "1", {{col::CANT_BL, rt::CStr(rt::Value(3.5))}}), "CANT_BL", "-4"},
        CasoFila{"BultosTresYMedioEntran", NC, C, linea("1001", "1", {{col::CANT_BL, rt::CStr(rt::Value(3.5))}}), "CANT_BL", "4"},
        CasoFila{"CostoCeroTomaElDelArticulo", FC, C, linea("1001", "1"), "COSTO", "300"},
        CasoFila{"CostoDeLaLinea", FC, C, linea("1001", "1", {{col::Costo, "12"}}), "COSTO", "12"},
        CasoFila{"CuentaNULLSeOmite", FC, "null", linea("1001", "1"), "CUENTAPROVEEDOR", "-"},
        CasoFila{"PorDefaultTomaLaDelProveedor", FC, "PorDefault", linea("1001", "1"), "CUENTAPROVEEDOR", "'P0001'"},
        CasoFila{"PorDefaultSinProveedorSeOmite", FC, "PorDefault", linea("1002", "1"), "CUENTAPROVEEDOR", "-"},
        CasoFila{"CuentaEnBlancoDosComillas", FC, "", linea("1001", "1"), "CUENTAPROVEEDOR", "''"},
        CasoFila{"TecnicoNullSeOmite", FC, C, linea("1001", "1"), "IDTECNICO", "-"},
        CasoFila{"IvaCeroTomaElGeneral", FC, C, linea("1001", "1"), "IVARI", "21"},
        CasoFila{"IvaCeroExentoQuedaEnCero", FC, C, linea("1001", "1", {{col::AuxEsExento, "-1"}}), "IVARI", "0"},
        CasoFila{"DescripcionDe120SeCortaA100", FC, C, linea("1001", "1", {{col::Descripcion, QString(120, 'D')}}), "DESCRIPCION",
                 "'" + QString(100, 'D') + "'"},
        CasoFila{"DescripcionSinComillas", FC, C, linea("1001", "1", {{col::Descripcion, "D'AGOSTINO"}}), "DESCRIPCION",
                 "'DAGOSTINO'"},
        CasoFila{"LoteDe30SeEscribeCon25", FC, C,
                 linea("1001", "1", {{col::IdUnidadBase, "UN"}, {col::AuxNroLote, "|" + QString(30, 'L') + "|"},
                                     {col::AuxNroSerie, "|1|"}}),
                 "NROLOTE", "'" + QString(25, 'L') + "'"},
        CasoFila{"CoeficienteEnBlancoEsUno", FC, C, linea("1001", "1"), "EQUIV_UDBASE", "1"},
        CasoFila{"SinUnidadBaseLaDeLaLinea", NC, C, linea("1001", "4"), "IDUNIDADBASE", "'UN  '"},
        CasoFila{"SinUnidadBaseCantidadUD", NC, C, linea("1001", "4"), "CANTIDADUD", "4"},
        CasoFila{"ConColumna78SinUnidadBaseNoHayCantidadUD", NC, C, linea("1001", "4", {{col::Pesable, "-1"}}), "CANTIDADUD", "-"},
        CasoFila{"SinCajaNoHayIdCaja", FC, C, linea("1001", "1"), "IDCAJA", "-"},
        CasoFila{"SinTransferenciaNoHayDestino", FC, C, linea("1001", "1"), "IDDEPOSITO_DESTINO", "-"},
        CasoFila{"SinOrigenNULL", FC, C, linea("1001", "1"), "TC_ORIGEN", "NULL"},
        CasoFila{"SinLoteControladoPorVacio", FC, C, linea("1001", "1"), "CONTROLADOPOR", "''"},
        CasoFila{"SinLoteOrigenNULL", FC, C, linea("1001", "1"), "IDORIGEN", "NULL"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The line is split into one row for each lot, 1 and 3 of its 4 units. Both rows nevertheless
// carry the whole line's 4, neither the lot's share nor 4 multiplied by the coefficient 2.
TEST(FilaStock, OtraUnidadConCoeficienteDosLlevaLaCantidadDeLaLinea) {
  SesionStock s;
  PosteoPrueba p;
  ui::FlexGrid g = grilla({linea(QStringLiteral("3004"), QStringLiteral("4"),
                                 {{col::UD, QStringLiteral("CJ")},
                                  {col::IdUnidadBase, QStringLiteral("UN")},
                                  {col::AuxCoeficiente, QStringLiteral("2")},
                                  {col::AuxNroLote, QStringLiteral("|L1|L2|")},
                                  {col::AuxNroSerie, QStringLiteral("|1|3|")}})});
  Corrida r;
  r.corre(p, g);
  const auto filas = filasStock(r.SQLTemp);
  ASSERT_EQ(filas.size(), 2);
  for (const auto& f : filas) {
    EXPECT_EQ(f.value("CANTIDAD"), QStringLiteral("-4"));
    EXPECT_EQ(f.value("CANTIDADUD"), QStringLiteral("-4"));
  }
  // These cells are read after the run: the equivalent unit is blank and column 78 holds "0".
  EXPECT_EQ(g.TextMatrix(1, col::UDEquiv), QString());
  EXPECT_EQ(g.TextMatrix(1, col::Pesable), QStringLiteral("0"));
}

// Lines repeating lots: every row carries its lot's dispatch data, the second line's the same as
// the first's; a lot without a dispatch row has none.
TEST(FilaStock, LotesRepetidosLlevanLosDatosDeSuDespacho) {
  SesionStock s(QStringLiteral(
      "INSERT INTO STK_DESPACHOS (NroLote, ControladoPor, Descripcion, IDORIGEN) VALUES ('D1', 'ADU', 'Despacho', 'CN')\n"
      "INSERT INTO STK_DESPACHOS (NroLote, ControladoPor, Descripcion, IDORIGEN) VALUES ('D2', 'PUERTO', 'Otro', 'BR')\n"));
  PosteoPrueba p;
  // The two lists run in parallel, and the entries 1, 1 and 2 add up to the line's quantity of 4.
  // D9 is the lot that has no row in STK_DESPACHOS.
  const Celdas lotes{{col::AuxPidelote, QStringLiteral("-1")},
                     {col::AuxNroLote, QStringLiteral("|D1|D2|D9|")},
                     {col::AuxNroSerie, QStringLiteral("|1|1|2|")}};
  ui::FlexGrid g = grilla({linea(QStringLiteral("3004"), QStringLiteral("4"), lotes),
                           linea(QStringLiteral("3005"), QStringLiteral("4"), lotes)});
  Corrida r;
  r.corre(p, g);
  const auto filas = filasStock(r.SQLTemp);
  // Two lines of three lots each. Later reads index up to 5, so a different count must stop the
  // test here.
  ASSERT_EQ(filas.size(), 6);
  const char* control[] = {"'ADU'", "'PUERTO'", "''"};
  // The origin is padded to four characters, so the stored 'CN' is written as 'CN  '. Without a
  // dispatch row it is an unquoted NULL, while the controller is an empty string.
  const char* origen[] = {"'CN  '", "'BR  '", "NULL"};
  for (int i = 0; i < 6; ++i) {
    // Rows 0 to 2 belong to the first line and 3 to 5 to the second, so i % 3 is the lot's place
    // in the list: row 4 is D2 again and must repeat what row 1 says.
    EXPECT_EQ(filas[i].value("CONTROLADOPOR"), QLatin1String(control[i % 3])) << i;
    EXPECT_EQ(filas[i].value("IDORIGEN"), QLatin1String(origen[i % 3])) << i;
  }
}

// The rows of one run that name other deposits or leave out a column: each row its own deposit
// and its own column list, whatever the row before it wrote.
TEST(FilaStock, CadaFilaConSuDepositoYSusColumnas) {
  SesionStock s;
  PosteoPrueba p;
  const QString cuatro = QStringLiteral("4");
  // The second line shares its deposit with the first but drops CANTIDADUD through column 78. The
  // third names no deposit and must get both the default one and the column back, so nothing may
  // carry over from its neighbour.
  ui::FlexGrid g = grilla({linea(QStringLiteral("1001"), cuatro, {{col::Dep, QStringLiteral("2")}}),
                           linea(QStringLiteral("1001"), cuatro, {{col::Dep, QStringLiteral("2")}, {col::Pesable, QStringLiteral("-1")}}),
                           linea(QStringLiteral("1002"), cuatro),
                           linea(QStringLiteral("1002"), cuatro, {{col::Dep, QStringLiteral("A")}})});
  Corrida r;
  // NC makes the quantities positive, which lets them be compared with the same "4" the lines were
  // built from.
  r.TC = QStringLiteral("NC");
  r.corre(p, g);
  ASSERT_EQ(r.HayError, 0);
  const auto filas = filasStock(r.SQLTemp);
  ASSERT_EQ(filas.size(), 4);
  // A numeric code is aligned to the right of its four places and a letter to the left. The third
  // line, with no deposit of its own, gets 1.
  const char* deposito[] = {"'   2'", "'   2'", "'   1'", "'A   '"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(filas[i].value("IDDEPOSITO"), QLatin1String(deposito[i])) << i;
    // Checks both directions: row 1 must lack the column and the other three must have it.
    EXPECT_EQ(filas[i].contains("CANTIDADUD"), i != 1) << i;
    if (i != 1) EXPECT_EQ(filas[i].value("CANTIDADUD"), cuatro) << i;
    EXPECT_EQ(filas[i].value("IDUNIDAD"), QStringLiteral("'UN  '")) << i;
  }
}

}  // namespace
}  // namespace filastock_test
