// The sales account table: article accounts, the motive's accounts for the rest of the net, the
// imputation code, the exempt row and the other concepts, over a small motive table.
#include "voucher/save/Asiento.h"

#include "platform/runtime/Conversions.h"
#include "support/ScriptedDialogs.h"
#include "voucher/VoucherFixture.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace cuentasventas_test {
using namespace voucher;
using rt::Money;

namespace {

Money m(double v) { return Money::fromDouble(v); }

// One motive with a row for each of the conditions 1, 4 and 7. Every account has a different name,
// so an expected table shows which row and which column it was taken from.
const char* kMotivos =
    "INSERT INTO V_TA_INPUT_VENTAS (IDMOTIVOVTA, CONDIVA, Servicios, Repuestos, otros) VALUES ('   1', '   1', 'S1', 'R1', 'O1')\n"
    "INSERT INTO V_TA_INPUT_VENTAS (IDMOTIVOVTA, CONDIVA, Servicios, Repuestos, otros) VALUES ('   1', '   4', 'SX', 'RX', 'OX')\n"
    "INSERT INTO V_TA_INPUT_VENTAS (IDMOTIVOVTA, CONDIVA, Servicios, Repuestos, otros) VALUES ('   1', '   7', 'S7', 'R7', 'O7')\n";

struct Articulo {
  const char *codigo, *precio, *dto, *cantidad, *cuenta;
};
struct Concepto {
  const char *detalle, *importe, *cuenta;
};

// S, R and O are the net amounts of services, parts and other concepts. The rows are filled by
// position, so a new field has to go after the existing ones or every row must change.
struct Caso {
  const char* nombre;
  // An initializer_list does not own its elements. They live as long as the casos array they are
  // written in, so a Caso copied out of the test would be left pointing at nothing.
  std::initializer_list<Articulo> articulos;
  std::initializer_list<Concepto> conceptos;
  double S, R, O;
  const char* condicion = "   1";
  const char* imputacion = "";
  bool insumosExentos = false, serviciosExentos = false, anticipo = false;
  const char* motivo = "   1";
  bool resultado = true;
  QList<LineaCuentaVenta> tabla;
};

}  // namespace

// Articles add price less discount times quantity, merged by account: 100 less 10% times 2 is 180,
// plus 50 makes 230 under 4110a. What they leave of R goes to the motive's account, or to the
// imputation code if given: 1210 less 1000 leaves 210. Concepts are not merged, so cta9 and CTA9
// keep separate rows.
TEST(CuentasVentas, TablaPorCaso) {
  vouchertest::SesionVentas s{QString::fromLatin1(kMotivos)};
  testsupport::ScriptedDialogs dialogs;
  const Caso casos[] = {
      {"solo tareas y otros conceptos", {}, {{"Flete", "30", "cta9"}, {"Varios", "20", ""}, {"", "99", "X"}, {"Nada", "0", "Y"}},
       100, 0, 50, "   1", "", false, false, false, "   1", true,
       {{"S1", m(100)}, {"R1", m(0)}, {"cta9", m(30)}, {"O1", m(20)}}},
      {"cuentas de articulo sin distinguir mayusculas", {{"1001", "100", "10", "2", "4110a"}, {"1002", "50", "", "1", "4110A"}}, {},
       0, 230, 0, "   1", "", false, false, false, "   1", true, {{"4110a", m(230)}}},
      {"articulos por 1.000 contra 1.210", {{"1001", "1000", "0", "1", "4110"}}, {{"Flete", "10", ""}},
       0, 1210, 0, "   1", "", false, false, false, "   1", true, {{"4110", m(1000)}, {"R1", m(210)}, {"O1", m(10)}}},
      {"articulos con cuenta e imputacion", {{"1001", "1000", "0", "1", "4110"}}, {},
       0, 1210, 0, "   1", "1.1.3", false, false, false, "   1", true, {{"4110", m(1000)}, {"1.1.3", m(210)}}},
      {"articulos con cuenta sin fila del motivo", {{"1001", "1000", "0", "1", "4110"}}, {},
       0, 1210, 0, "   9", "", false, false, false, "   1", true, {{"4110", m(1000)}}},
      {"cuenta en blanco cuenta en el total", {{"1001", "500", "0", "1", "  "}}, {},
       0, 500, 0, "   1", "", false, false, false, "   1", true, {}},
      {"imputacion sin articulos", {}, {{"Flete", "30", "cta9"}, {"Varios", "20", ""}},
       100, 200, 50, "   1", "1.1.3", false, false, false, "   1", true,
       {{"1.1.3", m(100)}, {"1.1.3", m(200)}, {"cta9", m(30)}, {"1.1.3", m(20)}}},
      {"exento de articulos toma la fila 4", {}, {}, 10, 200, 0, "   1", "", true, true, false, "   1", true,
       {{"SX", m(10)}, {"RX", m(200)}, {"O1", m(0)}}},
      {"condicion 7 exenta usa su propia fila", {}, {}, 10, 200, 0, "   7", "", true, true, false, "   1", true,
       {{"S7", m(10)}, {"R7", m(200)}, {"O7", m(0)}}},
      {"anticipo", {}, {{"Flete", "30", "cta9"}}, 100, 200, 30, "   1", "", false, false, true, "   1", true, {{"O1", m(500)}}},
      {"sin cuentas del motivo", {}, {}, 100, 0, 0, "   1", "", false, false, false, "   5", false, {}},
      {"dos conceptos de una cuenta", {}, {{"A", "5", "cta9"}, {"B", "7", "CTA9"}}, 0, 0, 12, "   1", "", false, false,
       false, "   1", true, {{"S1", m(0)}, {"R1", m(0)}, {"cta9", m(5)}, {"CTA9", m(7)}, {"O1", m(0)}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // One row more than the data, because row 0 is the heading and the lines start at 1.
    ui::FlexGrid articulos(int(c.articulos.size()) + 1, 77), otros(int(c.conceptos.size()) + 1, 6);
    int r = 1;
    for (const Articulo& a : c.articulos) {
      articulos.setTextMatrix(r, 0, QLatin1String(a.codigo));
      articulos.setTextMatrix(r, 19, QLatin1String(a.precio));
      articulos.setTextMatrix(r, 13, QLatin1String(a.dto));
      articulos.setTextMatrix(r, 8, QLatin1String(a.cantidad));
      // The row advances in this last call, so any further column must be set above it.
      articulos.setTextMatrix(r++, 41, QLatin1String(a.cuenta));
    }
    r = 1;
    for (const Concepto& o : c.conceptos) {
      otros.setTextMatrix(r, 0, QLatin1String(o.detalle));
      otros.setTextMatrix(r, 1, QLatin1String(o.importe));
      otros.setTextMatrix(r++, 3, QLatin1String(o.cuenta));
    }
    DatosCuentasVentas d;
    d.Articulos = &articulos;
    d.OtrosConceptos = &otros;
    d.Motivo = QLatin1String(c.motivo);
    d.CondicionIva = QLatin1String(c.condicion);
    d.Anticipo = c.anticipo;
    d.mServiciosSinIVA = m(c.S);
    d.mRepuestosSinIVA = m(c.R);
    d.mOtrosSinIVA = m(c.O);
    // The same 500 goes into every case, but only the advance one may use it: its single row is
    // 500, not the 330 that S, R and O add up to.
    d.mImporteFCAnticipo = m(500);
    d.CodigoImputacion = QLatin1String(c.imputacion);
    d.InsumosExentos = c.insumosExentos;
    d.ServiciosExentos = c.serviciosExentos;
    // The table starts with an old row that must be gone afterwards, even when the function
    // returns false, as with motive 5, whose expected table is empty.
    CuentasVentas tabla{{QStringLiteral("viejo"), m(1)}};
    EXPECT_EQ(ArmaTablaCuentasVentas(d, tabla), c.resultado);
    // A different size stops the whole test here, before the loop could index past the shorter
    // table; the cases after it do not run.
    ASSERT_EQ(tabla.size(), c.tabla.size());
    for (int i = 0; i < tabla.size(); ++i) {
      EXPECT_EQ(tabla[i].Cuenta, c.tabla[i].Cuenta) << i;
      EXPECT_EQ(tabla[i].Importe, c.tabla[i].Importe) << i;
    }
  }
}

// Of two accounts equal but for case, the first position is returned. The match is on the whole
// account, so 5 does not find 52 and gives -1.
TEST(CuentasVentas, BuscaCuentaVentaRecortaYNoDistingueMayusculas) {
  const CuentasVentas t{{QStringLiteral("4110a"), m(1)}, {QStringLiteral("4110A"), m(2)}, {QStringLiteral("52"), m(3)}};
  EXPECT_EQ(BuscaCuentaVenta(t, QStringLiteral(" 4110A ")), 0);
  EXPECT_EQ(BuscaCuentaVenta(t, QStringLiteral("52")), 2);
  EXPECT_EQ(BuscaCuentaVenta(t, QStringLiteral("5")), -1);
}
}  // namespace cuentasventas_test
