// The article lines' questions: the stock direction of a voucher type, the family rules of an
// order line, and the zero-quantity lines emptied before a save.
#include "voucher/header/CabeceraFixture.h"

#include "common/LineRecord.h"
#include "platform/helper/ClsUtiles.h"
#include "voucher/header/Cabecera.h"
#include "voucher/header/ReglasRelaciones.h"

#include <QLabel>

namespace lineas_test {
namespace {

namespace col = common::ColArticulo;
using cabeceratest::Cabecera;

// filas counts the heading row 0, so n lines need n + 1 rows. The columns are only ever widened: a
// grid that already has more keeps them.
void preparaGrilla(ui::FlexGrid& g, int filas) {
  if (g.Cols() < col::kColumnas) g.setCols(col::kColumnas);
  g.setRows(filas);
}

}  // namespace

// With nothing applied, the credit types NC and NCFP and the order NP do not take stock out, and
// the others listed do; "fp" and "nc" show that case does not count. With a voucher applied, an RM
// depends on DescargaStockRemitos: FC over RM gives false with SI and true with NO. An applied NP
// or PR gives true, and OT gives false under both settings.
TEST(EsEgresoStock, PorTipoYComprobanteAplicado) {
  struct Caso {
    const char* tc;
    const char* aplicado;  // label; the key boxes are filled when it is not empty
    const char* descargaRemitos;
    bool esperado;
  };
  const Caso casos[] = {
      {"fp", "", "NO", true},     {"NCFP", "", "NO", false},  {"PR", "", "NO", true},   {"RM", "", "NO", true},
      {"nc", "", "NO", false},    {"NP", "", "NO", false},    {"ND", "", "NO", true},   {"FC", "", "NO", true},
      {"FC", "RM", "SI", false},  {"FC", "RM", "NO", true},   {"TKFC", "RM", "si", false},
      {"FC", "NP", "SI", true},   {"FC", "OT", "NO", false},  {"TK", "OT", "SI", false}, {"FC", "PR", "SI", true},
  };
  for (const Caso& c : casos) {
    // A new form for each case, so no setting, label or key box carries over to the next one.
    Cabecera f;
    f.setCfg(QStringLiteral("DescargaStockRemitos"), QLatin1String(c.descargaRemitos));
    f.form.lblTC->setText(QLatin1String(c.aplicado));
    // The label names the applied type, but the type counts only together with its key, so both
    // are filled or both stay empty.
    if (*c.aplicado) {
      f.caja("AP_SUCURSAL").setText(QStringLiteral("0001"));
      f.caja("AP_NUMERO").setText(QStringLiteral("00000007"));
      f.caja("AP_LETRA").setText(QStringLiteral("R"));
    }
    EXPECT_EQ(f.form.cabecera().EsEgresoStock(QLatin1String(c.tc)), c.esperado) << c.tc << " " << c.aplicado;
  }
  // The label alone, with no applied key, names nothing applied.
  Cabecera f;
  f.setCfg(QStringLiteral("DescargaStockRemitos"), QStringLiteral("SI"));
  f.form.lblTC->setText(QStringLiteral("RM"));
  // The table above expects false for the same type, label and setting once the AP_ boxes are
  // filled; the empty key alone turns the answer to true.
  EXPECT_TRUE(f.form.cabecera().EsEgresoStock(QStringLiteral("FC")));
}

// Two families go together when their first six characters agree: ABCDEF01 and ABCDEF02 share
// ABCDEF, while ABCDEG01 differs in the sixth. Shorter codes are compared as they are. The order
// of the arguments matters for empty ones: ABC against an empty family passes, an empty family
// against ABCDEF01 clashes.
TEST(FamiliasDelPedido, SeisCaracteresAgrupan) {
  struct Caso {
    const char* f;
    const char* g;
    bool chocan;
  };
  const Caso casos[] = {
      {"ABCDEF01", "ABCDEF02", false}, {"ABCDEF01", "ABCDEG01", true}, {"ABC", "ABD", true},
      {"ABC", "ABC", false},           {"ABC", "", false},             {"", "ABCDEF01", true},
      {"ABCDEF", "ABCDEF99", false},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(voucher::relaciones::FamiliasChocan(QLatin1String(c.f), QLatin1String(c.g)), c.chocan) << c.f << " " << c.g;
}

namespace {

// An order to the distribution centre C9999 with the filter on, its lines' families given.
struct Pedido : Cabecera {
  // The account is typed in lower case with blanks around it while the centre is C9999, and the
  // rejected cases still expect the two to match. Family i goes to grid row i + 1, below the
  // heading.
  explicit Pedido(const QStringList& familias, const QString& filas = QString()) : Cabecera(filas) {
    tipo("NP");
    caja("CUENTA").setText(QStringLiteral(" c9999 "));
    form.estado.CuentaCtroDist = QStringLiteral("C9999");
    form.estado.NPReposicionFiltro = true;
    preparaGrilla(form.MSFlexGrid2, familias.size() + 1);
    for (int i = 0; i < familias.size(); ++i) {
      form.MSFlexGrid2.setTextMatrix(i + 1, col::IdArticulo, QStringLiteral("A%1").arg(i));
      form.MSFlexGrid2.setTextMatrix(i + 1, col::IdFamilia, familias[i]);
    }
    // Makes the last line the current one, which is the line ValidaFamilia judges: with two
    // families the grid has three rows and row 2 is current.
    form.MSFlexGrid2.setRow(familias.size());
  }
};

const QString kMezcla = QStringLiteral(
    "La configuracion del sistema le impide mezclar Familias en la misma Nota de Pedido al Centro de Distribucion");

}  // namespace

// The fourth case holds ABC, an empty family and a padded " ABC ": blanks around a code do not
// count, and a line without family does not block the order.
TEST(ValidaFamilia, ElPedidoAlCentroNoMezclaFamilias) {
  struct Caso {
    QStringList familias;  // the last one is the current line
    bool rechazado;
  };
  const Caso casos[] = {
      {{QStringLiteral("ABCDEF01"), QStringLiteral("ABCDEF02")}, false},
      {{QStringLiteral("ABCDEF01"), QStringLiteral("ABCDEG01")}, true},
      {{QStringLiteral("ABC"), QStringLiteral("ABD")}, true},
      {{QStringLiteral("ABC"), QString(), QStringLiteral(" ABC ")}, false},
  };
  for (const Caso& c : casos) {
    Pedido f(c.familias);
    // The box has to be announced before the call, since it opens inside ValidaFamilia.
    if (c.rechazado) f.dialogs.expectMsgBox().prompt(kMezcla).style(ui::vbOKOnly);
    f.form.cabecera().ValidaFamilia();
    // A refusal sets both flags and an accepted line sets neither, so each case checks the pair.
    EXPECT_EQ(f.form.estado.mErrorValidacion, c.rechazado) << c.familias.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(f.form.estado.DetieneCarga, c.rechazado) << c.familias.join(QLatin1Char(',')).toStdString();
  }
  {
    // Another account, or the filter off: mixing is allowed.
    Pedido f({QStringLiteral("ABC"), QStringLiteral("ABD")});
    // Replaces the centre's account set by the constructor. The pair ABC and ABD is refused in the
    // table above, so the account alone makes the difference here.
    f.caja("CUENTA").setText(QStringLiteral("C0001"));
    f.form.cabecera().ValidaFamilia();
    EXPECT_FALSE(f.form.estado.mErrorValidacion);
  }
  {
    Pedido f({QStringLiteral("ABC"), QStringLiteral("ABD")});
    f.form.estado.NPReposicionFiltro = false;
    f.form.cabecera().ValidaFamilia();
    EXPECT_FALSE(f.form.estado.mErrorValidacion);
  }
}

// A family without a markup of its own takes the one of its nearest parent, found by shortening
// the code. 0102 has 0, so 010 supplies 25 and the 10 of 01 is not reached. ABCDEF01 has no record
// at the next shorter lengths and ends at ABCD with 30. 0901 has NULL and its parent 0, so the
// result is 0, as it is for the unknown XX and for an empty family.
TEST(ValidaFamilia, LaLineaLlevaElMarkUpBaseDeSuFamiliaOSusPadres) {
  const QString familias = QStringLiteral(
      "INSERT INTO V_TA_FAMILIAS (IDFAMILIA, DESCRIPCION, MkBase) VALUES ('01', 'Raiz', 10)\n"
      "INSERT INTO V_TA_FAMILIAS (IDFAMILIA, DESCRIPCION, MkBase) VALUES ('010', 'Padre', 25)\n"
      "INSERT INTO V_TA_FAMILIAS (IDFAMILIA, DESCRIPCION, MkBase) VALUES ('0102', 'Hija', 0)\n"
      "INSERT INTO V_TA_FAMILIAS (IDFAMILIA, DESCRIPCION, MkBase) VALUES ('0103', 'Propia', 12.5)\n"
      "INSERT INTO V_TA_FAMILIAS (IDFAMILIA, DESCRIPCION, MkBase) VALUES ('09', 'Sin', 0)\n"
      "INSERT INTO V_TA_FAMILIAS (IDFAMILIA, DESCRIPCION, MkBase) VALUES ('0901', 'Sin hija', NULL)\n"
      "INSERT INTO V_TA_FAMILIAS (IDFAMILIA, DESCRIPCION, MkBase) VALUES ('ABCDEF01', 'Larga', 0)\n"
      "INSERT INTO V_TA_FAMILIAS (IDFAMILIA, DESCRIPCION, MkBase) VALUES ('ABCD', 'Larga padre', 30)\n");
  struct Caso {
    const char* familia;
    double markup;
  };
  const Caso casos[] = {{"0102", 25}, {"0103", 12.5}, {"0901", 0}, {"XX", 0}, {"ABCDEF01", 30}, {"", 0}};
  for (const Caso& c : casos) {
    Cabecera f(familias);
    f.tipo("FC");
    f.form.estado.MarkUpBase = true;
    preparaGrilla(f.form.MSFlexGrid2, 3);
    f.form.MSFlexGrid2.setTextMatrix(1, col::IdFamilia, QLatin1String(c.familia));
    f.form.MSFlexGrid2.setRow(1);
    f.form.cabecera().ValidaFamilia();
    EXPECT_EQ(helper::utiles().TextoADouble(f.form.MSFlexGrid2.TextMatrix(1, col::MKBaseFamilia)), c.markup) << c.familia;
    // The cell must hold text even when the markup is 0. That tells a line whose markup was worked
    // out from one left alone, which the loop below expects to be empty.
    EXPECT_FALSE(f.form.MSFlexGrid2.TextMatrix(1, col::MKBaseFamilia).isEmpty()) << c.familia;
  }
  // A credit note, a supplier's voucher or the setting off: column 91 is left alone.
  for (int caso = 0; caso < 3; ++caso) {
    // Each round changes one condition: 0 the type, 1 DebitosProveedores, 2 MarkUpBase. Family
    // 0102 gives 25 in the loop above, so an empty cell comes from the condition and not from the
    // family.
    Cabecera f(familias);
    f.tipo(caso == 0 ? "NC" : "FC");
    f.form.estado.MarkUpBase = caso != 2;
    f.form.estado.DebitosProveedores = caso == 1;
    preparaGrilla(f.form.MSFlexGrid2, 3);
    f.form.MSFlexGrid2.setTextMatrix(1, col::IdFamilia, QStringLiteral("0102"));
    f.form.MSFlexGrid2.setRow(1);
    f.form.cabecera().ValidaFamilia();
    EXPECT_TRUE(f.form.MSFlexGrid2.TextMatrix(1, col::MKBaseFamilia).isEmpty()) << caso;
  }
}

// A line is emptied only if it has an article code and its quantity is 0 or missing. The codes "*"
// and "**" and an empty code stay whatever the quantity, and "0,5" with a decimal comma counts as
// a quantity.
TEST(LimpiarGrid, VaciaLasLineasDeArticuloSinCantidad) {
  struct Caso {
    const char* codigo;
    const char* cantidad;
    bool queda;
  };
  const Caso casos[] = {{"**", "0", true},   {"*", "", true},     {"1001", "0", false}, {"1002", "0,5", true},
                        {"1003", "", false}, {"1004", "2", true}, {"", "0", true}};
  Cabecera f;
  ui::FlexGrid& g = f.form.MSFlexGrid2;
  preparaGrilla(g, static_cast<int>(std::size(casos)) + 1);
  int fila = 1;
  for (const Caso& c : casos) {
    g.setTextMatrix(fila, col::IdArticulo, QLatin1String(c.codigo));
    g.setTextMatrix(fila, col::Descripcion, QStringLiteral("Linea %1").arg(fila));
    g.setTextMatrix(fila, col::Cant, QLatin1String(c.cantidad));
    g.setTextMatrix(fila, col::Importe, QStringLiteral("10"));
    g.setTextMatrix(fila, col::Total, QStringLiteral("10"));
    ++fila;
  }
  f.form.cabecera().LimpiarGrid();
  // The same row numbers are read again, so lines must be emptied in place: removing one would
  // shift the ones below and fail their checks.
  fila = 1;
  for (const Caso& c : casos) {
    for (int columna : {col::Descripcion, col::Importe, col::Total})
      EXPECT_EQ(g.TextMatrix(fila, columna).isEmpty(), !c.queda) << c.codigo << " " << c.cantidad << " col " << columna;
    EXPECT_EQ(g.TextMatrix(fila, col::IdArticulo), c.queda ? QLatin1String(c.codigo) : QString()) << c.codigo;
    ++fila;
  }
  // The cursor ends in the quantity column of the last row, and the flag for walking the lines
  // must be down again. Seven cases plus the heading make eight rows, so that is row 7 while the
  // row count stays the same.
  EXPECT_EQ(g.Row(), g.Rows() - 1);
  EXPECT_EQ(g.Col(), col::Cant);
  EXPECT_FALSE(f.form.estado.RecorriendoArticulos);
}
}  // namespace lineas_test
