// One source voucher into the three grids: the row rules, the work modes, the task cells and the
// other concepts, over the demo database and rows of each test's own.
#include "voucher/pending/PendientesFixture.h"

#include "common/LineRecord.h"
#include "voucher/FormState.h"

#include <gtest/gtest.h>

namespace cargaorigen_test {
namespace {

namespace colA = common::ColArticulo;
namespace colT = common::ColTarea;
namespace colO = common::ColOtroConcepto;
using pendientestest::Formulario;

// Puts source vouchers into the demo database for carga to read. The three helpers write
// IDCOMPLEMENTO 0, so rows given the same type and id belong to one voucher; tarea is fixed to
// type OT. Call them before carga, as the load reads what is in the tables at that moment.
struct Origen : Formulario {
  // A source voucher of type tc with the given article lines (code, quantity, PALLETS).
  void fuente(const char* tc, const char* id, std::initializer_list<std::tuple<const char*, int, int>> lineas = {}) {
    // The header is inserted even when no article lines are given, so a test can have an order
    // with tasks or concepts only, or with nothing but its header.
    sql(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Nombre, Fecha, FINALIZADA) "
                       "VALUES ('%1', '%2', 0, 'C0001', 'Juan Perez', '2026-12-01T00:00:00', 0)")
            .arg(QLatin1String(tc), QLatin1String(id)));
    // Lines are inserted in the order of the list, which the quotation case relies on. The first
    // arg call fills %1 to %3 in one pass; the two that follow each take the lowest marker left,
    // so cantidad lands in %4 and pallets in %5.
    for (const auto& [codigo, cantidad, pallets] : lineas)
      sql(QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, DESCRIPCION, IDUNIDAD, "
                         "CANTIDAD, PALLETS) VALUES ('%1', '%2', 0, '%3', 'ART %3', 'UN', %4, %5)")
              .arg(QLatin1String(tc), QLatin1String(id), QLatin1String(codigo))
              .arg(cantidad)
              .arg(pallets));
  }
  void tarea(const char* id, const char* codigo, const QString& prioridad, const QString& usuario) {
    // Horas is in minutes: 90 is shown as 01:30 in the grid, and Total is 1.5 times 121. %3 and %4
    // stand without quotes, unlike the other text values, so lit has to supply the complete SQL
    // literal. Columns left out of the insert, such as those behind the observation and start date
    // cells, are expected to show as empty.
    sql(QStringLiteral("INSERT INTO V_MV_CPTETAREAS (TC, IdComprobante, IdComplemento, IdTarea, Descripcion, Horas, ValorHora, "
                       "ValorHora_S_IVA, Total, Prioridad, Usuario) VALUES ('OT', '%1', 0, '%2', 'TAREA %2', 90, 121, 100, "
                       "181.5, %3, %4)")
            .arg(QLatin1String(id), QLatin1String(codigo), vouchertest::lit(prioridad), vouchertest::lit(usuario)));
  }
  void otroConcepto(const char* tc, const char* id, const char* tipo, const char* texto) {
    // The amounts are the same for each concept, 121 with VAT and 100 without; the tests vary only
    // the type and the text.
    sql(QStringLiteral("INSERT INTO V_MV_CPTE_OBSERV (TC, IdComprobante, IdComplemento, Tipo_Obs, Observacion, Importe, "
                       "Importe_S_IVA) VALUES ('%1', '%2', 0, '%3', '%4', 121, 100)")
            .arg(QLatin1String(tc), QLatin1String(id), QLatin1String(tipo), QLatin1String(texto)));
  }
};

TEST(AsignarDatosPresupuesto, UnPedidoSigueElOrdenDePallets) {
  Origen t;
  ASSERT_TRUE(t.cargado);
  // PALLETS 3, 1, 2 must give A2, A3, A1. The quotation below also has its PALLETS out of order, 3
  // then 1, yet must keep B1, B2, which shows that the sort depends on the voucher type.
  t.fuente("NP", "000100007001X", {{"A1", 1, 3}, {"A2", 2, 1}, {"A3", 3, 2}});
  t.fuente("PR", "000100007002X", {{"B1", 1, 3}, {"B2", 2, 1}});
  // The lower-case type and the blanks around the id are deliberate: the load must still find the
  // voucher stored as NP with the bare id.
  t.carga(QStringLiteral("np"), QStringLiteral(" 000100007001X "));
  t.carga(QStringLiteral("PR"), QStringLiteral("000100007002X"));
  EXPECT_EQ(t.columna(t.f.MSFlexGrid2, colA::IdArticulo), (QStringList{"A2", "A3", "A1", "B1", "B2", ""}))
      << "the order's lines by PALLETS, the quotation's by ID; the second load starts on the row the first left";
}

TEST(AsignarDatosPresupuesto, UnaFuenteInexistenteNoCambiaNingunaGrilla) {
  Origen t;
  ASSERT_TRUE(t.cargado);
  t.carga(QStringLiteral("RM"), QStringLiteral("000199999999R"));
  // Two rows are the untouched state of a grid: the heading in row 0 and one empty row for entry.
  EXPECT_EQ(t.f.MSFlexGrid1.Rows(), 2);
  EXPECT_EQ(t.f.MSFlexGrid2.Rows(), 2);
  EXPECT_EQ(t.f.MSFlexGrid3.Rows(), 2);
}

TEST(AsignarDatosPresupuesto, DevolucionPorRepartoOPorNotaDeCredito) {
  const struct {
    const char* tipoVoucher;
    int16_t reparto;
    const char* cantidad;
  } casos[] = {{"FC", 0, "3"}, {"NC", 0, "-3"}, {"NCFP", 0, "-3"}, {"FC", -98, "-3"}};
  // The source line has quantity 3 and the sign is what varies. A credit note type turns it
  // negative with reparto 0, while an FC does so only with reparto -98. The form is built anew for
  // each case so that the line always lands in row 1.
  for (const auto& c : casos) {
    Origen t;
    ASSERT_TRUE(t.cargado);
    t.tipo(QLatin1String(c.tipoVoucher));
    t.carga(QStringLiteral("RM"), QStringLiteral("000100000304R"), c.reparto);
    EXPECT_EQ(t.f.MSFlexGrid2.TextMatrix(1, colA::Cant), QLatin1String(c.cantidad)) << c.tipoVoucher << c.reparto;
  }
}

TEST(AsignarDatosPresupuesto, TareasPisanUnaUltimaFilaLlenaYLosArticulosEmpiezanEnOtra) {
  Origen t;
  ASSERT_TRUE(t.cargado);
  // The last row of each grid is filled before the load to show where each one starts writing.
  // Tasks and other concepts overwrite row 1, so the typed text is gone; articles keep the typed
  // row and open another below it.
  t.f.MSFlexGrid1.setTextMatrix(1, colT::Codigo, QStringLiteral("TIPEADA"));
  t.f.MSFlexGrid2.setTextMatrix(1, colA::IdArticulo, QStringLiteral("TIPEADO"));
  t.f.MSFlexGrid3.setTextMatrix(1, colO::Detalle, QStringLiteral("TIPEADO"));
  t.fuente("OT", "000100007003X", {{"A1", 1, 0}});
  t.otroConcepto("OT", "000100007003X", "OC", "Flete");
  // The OB row must not reach the grid: with it, the third grid would hold a second text after
  // Flete.
  t.otroConcepto("OT", "000100007003X", "OB", "Nota interna");
  t.tarea("000100007003X", "T1", QStringLiteral("2"), QStringLiteral("5"));
  t.carga(QStringLiteral("OT"), QStringLiteral("000100007003X"));
  EXPECT_EQ(t.columna(t.f.MSFlexGrid1, colT::Codigo), (QStringList{"T1", ""}));
  EXPECT_EQ(t.columna(t.f.MSFlexGrid2, colA::IdArticulo), (QStringList{"TIPEADO", "A1", ""}));
  EXPECT_EQ(t.columna(t.f.MSFlexGrid3, colO::Detalle), (QStringList{"Flete", ""})) << "only \"OC\" observations";
}

TEST(AsignarDatosPresupuesto, CeldasDeLasTareas) {
  Origen t;
  ASSERT_TRUE(t.cargado);
  t.fuente("OT", "000100007004X");
  t.tarea("000100007004X", "T1", QString(), QStringLiteral("DEMO"));
  // The user is read as a number from its leading digits, so 12abc gives 12, while DEMO, which has
  // none, gives 0. Priority follows the same rule: x gives 0, and so does a missing value.
  t.tarea("000100007004X", "T2", QStringLiteral("3"), QStringLiteral("12abc"));
  t.tarea("000100007004X", "T3", QStringLiteral("x"), QString());
  t.carga(QStringLiteral("OT"), QStringLiteral("000100007004X"));
  ui::FlexGrid& g = t.f.MSFlexGrid1;
  // An assertion that ends the test, because the cells read below need these rows to exist.
  ASSERT_EQ(g.Rows(), 5) << "three tasks into the empty last row: three rows more";
  EXPECT_EQ(t.columna(g, colT::Prioridad), (QStringList{"0", "3", "0", ""}));
  EXPECT_EQ(t.columna(g, colT::Usuario), (QStringList{"0", "12", "0", ""}));
  EXPECT_EQ(g.TextMatrix(1, colT::CodigoOriginal), QStringLiteral("T1"));
  EXPECT_EQ(g.TextMatrix(1, colT::Descripcion), QStringLiteral("TAREA T1"));
  // 90 minutes are one hour and 30 minutes.
  EXPECT_EQ(g.TextMatrix(1, colT::Cantidad), QStringLiteral("01:30"));
  EXPECT_EQ(g.TextMatrix(1, colT::AuxObservAdic), QString()) << "a Null gives an empty cell";
  EXPECT_EQ(g.TextMatrix(1, colT::AuxFechaInicio), QString());
}

TEST(AsignarDatosPresupuesto, EnvioMantenimientoEscribeSoloDosLineasDeResumen) {
  Origen t;
  ASSERT_TRUE(t.cargado);
  t.f.estado.EnvioMantenimiento = true;
  t.carga(QStringLiteral("OT"), QStringLiteral("000100000401X"));
  // In this mode neither tasks nor articles are copied; the order is reduced to text in the other
  // concepts grid.
  EXPECT_EQ(t.f.MSFlexGrid1.Rows(), 2);
  EXPECT_EQ(t.f.MSFlexGrid2.Rows(), 2);
  ui::FlexGrid& o = t.f.MSFlexGrid3;
  // Row 1 stays as it was and the summary takes rows 2 and 3: first the order with its status,
  // then a code and its description. The fourth row is the last summary line, with no empty row
  // after it.
  ASSERT_EQ(o.Rows(), 4);
  EXPECT_TRUE(o.TextMatrix(2, colO::Detalle).startsWith(QStringLiteral("OT: 000100000401X ")));
  EXPECT_TRUE(o.TextMatrix(2, colO::Detalle).endsWith(QStringLiteral(" Status:Pendiente"))) << o.TextMatrix(2, 0).toStdString();
  EXPECT_EQ(o.TextMatrix(3, colO::Detalle), QStringLiteral("M1 Mantenimiento trimestral"));

  Origen s;  // an order without any status
  ASSERT_TRUE(s.cargado);
  s.f.estado.EnvioMantenimiento = true;
  // Only a header, so there is nothing to put after the status label or in the second line. Both
  // lines are still written: the second is just the blank that separates two empty texts.
  s.fuente("OT", "000100007005X");
  s.carga(QStringLiteral("OT"), QStringLiteral("000100007005X"));
  EXPECT_TRUE(s.f.MSFlexGrid3.TextMatrix(2, colO::Detalle).endsWith(QStringLiteral(" Status:")));
  EXPECT_EQ(s.f.MSFlexGrid3.TextMatrix(3, colO::Detalle), QStringLiteral(" "));
}

TEST(AsignarDatosPresupuesto, EnvioRepuestoEncabezaSoloLosArticulos) {
  Origen t;
  ASSERT_TRUE(t.cargado);
  t.f.estado.EnvioRepuesto = true;
  t.fuente("OT", "000100007006X", {{"R1", 2, 0}});
  t.tarea("000100007006X", "T1", QString(), QString());
  t.otroConcepto("OT", "000100007006X", "OC", "Flete");
  t.fuente("OT", "000100007007X");
  t.tarea("000100007007X", "T1", QString(), QString());
  // The order without articles is loaded first, while the grid is still empty; if it left a
  // heading, the row count would show it. The second load then starts in row 1.
  t.carga(QStringLiteral("OT"), QStringLiteral("000100007007X"));
  EXPECT_EQ(t.f.MSFlexGrid2.Rows(), 2) << "no article lines: not even the heading";
  t.carga(QStringLiteral("OT"), QStringLiteral("000100007006X"));
  ui::FlexGrid& g = t.f.MSFlexGrid2;
  // The heading is an article row of its own with * as its code, the source voucher as description
  // and 1 in UD; the order's lines follow it.
  EXPECT_EQ(t.columna(g, colA::IdArticulo), (QStringList{"*", "R1", ""}));
  EXPECT_EQ(g.TextMatrix(1, colA::Descripcion), QStringLiteral("OT 000100007006X"));
  EXPECT_EQ(g.TextMatrix(1, colA::UD), QStringLiteral("1"));
  // Both orders have a task and one has an OC concept, yet these grids keep their initial two
  // rows: this mode passes on articles only.
  EXPECT_EQ(t.f.MSFlexGrid1.Rows(), 2);
  EXPECT_EQ(t.f.MSFlexGrid3.Rows(), 2);
}

}  // namespace
}  // namespace cargaorigen_test
