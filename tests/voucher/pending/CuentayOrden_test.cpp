// The consignment settlement on the real form over the demo database (whose own consumption is
// in November, so the cases of each test are in October): the filter dialog scripted, the period's consumption entered through the grid's own editing, the commission
// lines; and the commission lines on their own.
#include "voucher/pending/PendientesFixture.h"

#include "common/LineRecord.h"
#include "platform/helper/ClsProgreso.h"
#include "platform/helper/ClsUtiles.h"
#include "totals/clsTotales.h"
#include "voucher/FormState.h"
#include "voucher/grids/Grillas.h"
#include "voucher/pending/FrmCuentayOrden.h"
#include "voucher/reset/Reinicio.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace cuentayorden_test {
namespace {

namespace colA = common::ColArticulo;
namespace colO = common::ColOtroConcepto;
using pendientestest::Formulario;

// Adjusts an article code to the 25 positions used in the database keys. Use it for each code that
// goes into SQL; the grid side is compared trimmed instead.
QString cod(const char* c) { return helper::utiles().AjustaCodigo(QLatin1String(c), 25); }

// Counts the article editor's commits and, after `hasta` of them, presses the wait window's stop.
class GrillasQueDetienen : public voucher::Grillas {
 public:
  using Grillas::Grillas;
  int commits = 0;
  // With -1 the stop is never pressed, since commits is already 1 at the first comparison.
  int hasta = -1;
  void TxtEdit2_KeyDown(int& KeyCode, int Shift) override {
    // The base runs first so that the commit which reaches the limit is complete before the stop
    // is pressed.
    Grillas::TxtEdit2_KeyDown(KeyCode, Shift);
    if (++commits != hasta) return;
    if (QWidget* w = helper::progreso().ventana().window())
      for (QPushButton* b : w->findChildren<QPushButton*>()) b->click();
  }
};

class ReinicioQueCuenta : public voucher::Reinicio {
 public:
  using Reinicio::Reinicio;
  int nuevos = 0;
  // The base is not called: the reset is only counted and the form keeps its contents.
  void inicializa() override { ++nuevos; }
};

// A form ready for the settlement: type FC with the consignment text, customer C0001 with a 10 %
// commission, and two articles that differ in rubro, family and supplier so that the filters can
// tell them apart.
struct Consignacion : Formulario {
  Consignacion() {
    tipo(QStringLiteral("FC"));
    // The text carries the description, 30 blanks and the type code. The description matters: a
    // form that is plain FC, without this text, does not open the filter dialog.
    f.CmbTC->setItemText(f.CmbTC->currentIndex(), QStringLiteral("Factura por Cuenta y Orden") + QString(30, QLatin1Char(' ')) +
                                                      QStringLiteral("FC"));
    caja("CUENTA").setText(QStringLiteral("C0001"));
    caja("CLASEPR").setText(QStringLiteral("1"));  // as the customer's data leaves it
    // This rubro is stored with two leading blanks and that of 1002 with none. The RUBROS cases
    // depend on these exact values: R2 alone finds 1002, while the list R1, R2 finds 1001 only.
    sql(QStringLiteral("UPDATE V_MA_ARTICULOS SET SUSPENDIDO = 0, SUSPENDIDOV = 0, IDRUBRO = '  R1', IDFAMILIA = 'A1' WHERE "
                       "IDARTICULO = '%1'")
            .arg(cod("1001")));
    sql(QStringLiteral("UPDATE V_MA_ARTICULOS SET SUSPENDIDO = 0, SUSPENDIDOV = 0, IDRUBRO = 'R2', IDFAMILIA = 'B2', "
                       "CUENTAPROVEEDOR = 'P0001' WHERE IDARTICULO = '%1'")
            .arg(cod("1002")));
    sql(QStringLiteral("UPDATE MA_CUENTASADIC SET CONSIGNACION = '10' WHERE CODIGO = 'C0001'"));
    dialogs.allowUnasked();
  }
  void venta(const char* articulo, const char* dia, double consumo, double valor) {
    // The business unit is fixed at 1, which is why the UNEGOCIO case with 2 finds nothing.
    // ValorVenta is the value of the whole movement, not a unit price: 3 units at 100 are entered
    // as 300.
    sql(QStringLiteral("INSERT INTO AC_VENTASDIARIA (IDARTICULO, FECHA, UNEGOCIO, Consumo, ValorVenta) VALUES ('%1', '%2', '   1', %3, %4)")
            .arg(cod(articulo), QLatin1String(dia))
            .arg(consumo)
            .arg(valor));
  }
  // The filter dialog answered: boxes by data field, then "[F2] Aceptar" (or "[Esc] Salir").
  void filtros(std::initializer_list<std::pair<const char*, const char*>> cajas, bool salir = false) {
    // The texts are copied into strings that the script owns. The dialog opens after this method
    // has returned, when the initializer list no longer exists; for the same reason the lambda
    // captures by value.
    std::vector<std::pair<QString, QString>> v;
    for (const auto& [c, t] : cajas) v.emplace_back(QLatin1String(c), QString::fromUtf8(t));
    // This only queues the answer, so filtros must be called before FacturacionXCuentayOrden. The
    // cast inside relies on the form name given here.
    dialogs.expectModal().form(QStringLiteral("FrmCuentayOrden")).drive([v, salir](QDialog& d) {
      auto& f = static_cast<voucher::FrmCuentayOrden&>(d);
      EXPECT_EQ(f.windowTitle(), QStringLiteral("Filtros de Carga"));
      for (const auto& [c, t] : v) f.Caja(c.toLatin1().constData())->setText(t);
      if (salir)
        f.cmdSalir->click();
      else
        f.cmdAceptar->click();
    });
  }
  QStringList codigos() const {
    QStringList r;
    // Row 0 is the heading, and the empty entry rows are skipped, so the result holds only rows
    // with a code, in grid order.
    for (int i = 1; i < f.MSFlexGrid2.Rows(); ++i)
      if (!f.MSFlexGrid2.TextMatrix(i, colA::IdArticulo).trimmed().isEmpty()) r << f.MSFlexGrid2.TextMatrix(i, colA::IdArticulo).trimmed();
    return r;
  }
};

TEST(FacturacionXCuentayOrden, PrecioPromedioYCantidadNetaDelPeriodo) {
  Consignacion t;
  ASSERT_TRUE(t.cargado);
  t.venta("1001", "2026-10-03T00:00:00", 3, 300);
  // A return inside the period. It lowers the quantity, 3 - 1 = 2, but its size counts in the
  // average price: 300 + 100 over 3 + 1 gives 100.
  t.venta("1001", "2026-10-30T00:00:00", -1, -100);
  // One day past the end date; if it were included the quantity would be 52.
  t.venta("1001", "2026-11-01T00:00:00", 50, 5000);  // after the period
  t.filtros({{"FDESDE", "01/10/2026"}, {"FHASTA", "31/10/2026"}});
  t.f.pendientes().FacturacionXCuentayOrden();
  ui::FlexGrid& g = t.f.MSFlexGrid2;
  ASSERT_EQ(t.codigos(), QStringList{QStringLiteral("1001")});
  EXPECT_EQ(helper::utiles().TextoACurrency(g.TextMatrix(1, colA::Cant)), rt::Money::fromUnits(2));
  EXPECT_EQ(helper::utiles().TextoACurrency(g.TextMatrix(1, colA::Importe)), rt::Money::fromUnits(100)) << "400 / 4";
  // The commission has a fixed place, row 4 of the other concepts, below the two rows that show
  // its base.
  EXPECT_EQ(t.f.MSFlexGrid3.TextMatrix(4, colO::Detalle), QStringLiteral("Comision"));
}

TEST(FacturacionXCuentayOrden, SinElTipoOConLineasNoMuestraNada) {
  Consignacion t;
  ASSERT_TRUE(t.cargado);
  // Three rows are enough for the grid to count as already having lines, even though nothing is
  // typed in them.
  t.f.MSFlexGrid2.setRows(3);
  t.f.pendientes().FacturacionXCuentayOrden();  // a dialog would fail the test
  // The second form has the type FC but not the consignment text, so here it is the voucher type
  // that stops the settlement.
  Formulario otro;
  ASSERT_TRUE(otro.cargado);
  otro.tipo(QStringLiteral("FC"));
  otro.f.pendientes().FacturacionXCuentayOrden();
  EXPECT_TRUE(otro.dialogs.asked().empty());
}

TEST(FacturacionXCuentayOrden, SalirReiniciaElComprobante) {
  Consignacion t;
  ASSERT_TRUE(t.cargado);
  // Installed before the run, so that the form calls the counting object when the dialog is left
  // with Salir.
  auto& reinicio = t.f.instala<ReinicioQueCuenta>();
  t.filtros({{"FDESDE", "01/10/2026"}, {"FHASTA", "31/10/2026"}}, true);
  t.f.pendientes().FacturacionXCuentayOrden();
  EXPECT_EQ(reinicio.nuevos, 1);
}

TEST(FacturacionXCuentayOrden, FechaInvalidaNoCierraElDialogo) {
  Consignacion t;
  ASSERT_TRUE(t.cargado);
  t.dialogs.expectModal().form(QStringLiteral("FrmCuentayOrden")).drive([&t](QDialog& d) {
    auto& f = static_cast<voucher::FrmCuentayOrden&>(d);
    // The day does not exist in the calendar, though the text has the right shape, so a check of
    // the format alone would let it through.
    f.Caja("FDESDE")->setText(QStringLiteral("31/02/2026"));
    f.Caja("FHASTA")->setText(QStringLiteral("31/10/2026"));
    // The message is expected from inside the script because it appears during the click on
    // Aceptar, while the filter dialog is still open.
    t.dialogs.expectMsgBox().prompt(QStringLiteral("Debe ingresar un formato de fecha válido!!!")).title(QStringLiteral("Aviso al Usuario"));
    f.cmdAceptar->click();
    EXPECT_EQ(d.result(), 0) << "the dialog stays";
    // The script must close the dialog itself, as the rejected date leaves it open.
    f.cmdSalir->click();
  });
  t.f.pendientes().FacturacionXCuentayOrden();
}

TEST(FacturacionXCuentayOrden, FiltrosDeRubroFamiliaYProveedor) {
  const struct {
    const char* caja;
    const char* texto;
    const char* esperados;
  } casos[] = {{"FAMILIA", "A1, B2", "1001,1002"}, {"RUBROS", "R1, R2", "1001"}, {"RUBROS", "R2", "1002"},
               {"PROVEEDOR", "P0001", "1002"},     {"UNEGOCIO", "2", ""}};
  for (const auto& c : casos) {
    // A new form for each case, because a grid that already has lines would keep the dialog from
    // opening.
    Consignacion t;
    ASSERT_TRUE(t.cargado);
    t.venta("1001", "2026-10-03T00:00:00", 1, 10);
    t.venta("1002", "2026-10-03T00:00:00", 1, 20);
    t.filtros({{"FDESDE", "01/10/2026"}, {"FHASTA", "31/10/2026"}, {c.caja, c.texto}});
    t.f.pendientes().FacturacionXCuentayOrden();
    EXPECT_EQ(t.codigos().join(QLatin1Char(',')), QLatin1String(c.esperados)) << c.caja << " " << c.texto;
    // Two rows mean that the third grid was not touched; the commission would have made it grow to
    // five at least.
    if (!*c.esperados) EXPECT_EQ(t.f.MSFlexGrid3.Rows(), 2) << "no commission without lines";
  }
}

TEST(FacturacionXCuentayOrden, ConsumoQueSumaCeroVaAlErrorYNoAUnPrecioInfinito) {
  Consignacion t;
  ASSERT_TRUE(t.cargado);
  // Value without quantity: the average would be 100 / 0, which in floating point is infinity and
  // not an error by itself. The run must end in the error message, answered here with Abort, and
  // leave no such text in the price cell.
  t.venta("1001", "2026-10-03T00:00:00", 0, 100);
  t.filtros({{"FDESDE", "01/10/2026"}, {"FHASTA", "31/10/2026"}});
  t.dialogs.expectMsgBox().promptContains(QStringLiteral("Ha ocurrido el Siguiente Error (")).answer(ui::vbAbort);
  t.f.pendientes().FacturacionXCuentayOrden();
  EXPECT_NE(t.f.MSFlexGrid2.TextMatrix(1, colA::Importe), QStringLiteral("inf"));
}

TEST(FacturacionXCuentayOrden, DetenerTrasElSegundoArticuloDejaDosLineasYLaComision) {
  Consignacion t;
  ASSERT_TRUE(t.cargado);
  // The fixture clears the suspension marks of 1001 and 1002 only; 1003 gets the same treatment so
  // that the stop, and not its status, is what keeps it out.
  t.sql(QStringLiteral("UPDATE V_MA_ARTICULOS SET SUSPENDIDO = 0, SUSPENDIDOV = 0 WHERE IDARTICULO = '%1'").arg(cod("1003")));
  for (const char* a : {"1001", "1002", "1003"}) t.venta(a, "2026-10-03T00:00:00", 1, 10);
  auto& grillas = t.f.instala<GrillasQueDetienen>();
  // Each article takes three commits, so the sixth closes the second article and the stop leaves
  // no half-entered line.
  grillas.hasta = 6;  // code, price and quantity of two articles
  t.filtros({{"FDESDE", "01/10/2026"}, {"FHASTA", "31/10/2026"}});
  t.f.pendientes().FacturacionXCuentayOrden();
  EXPECT_EQ(t.codigos(), (QStringList{QStringLiteral("1001"), QStringLiteral("1002")}));
  // Stopping ends the loading of articles but not the settlement: the commission is still
  // calculated on the lines entered.
  EXPECT_EQ(t.f.MSFlexGrid3.TextMatrix(4, colO::Detalle), QStringLiteral("Comision"));
}

struct Comision : Consignacion {
  // An other concept of `neto` without VAT in row 1, as typed.
  void neto(int importe) {
    ui::FlexGrid& g = f.MSFlexGrid3;
    // With no VAT both amounts are equal. Using row 1 leaves rows 2 and 3 for the base and row 4
    // for the commission.
    g.setTextMatrix(1, colO::Detalle, QStringLiteral("Ventas"));
    g.setTextMatrix(1, colO::ImporteSIva, QString::number(importe));
    g.setTextMatrix(1, colO::Importe, QString::number(importe));
    g.setTextMatrix(1, colO::SinIva, QStringLiteral("-1"));
  }
};

TEST(RecalculaComision, ComisionSobreElNetoYRecalculoIdempotente) {
  const struct {
    const char* tasa;
    const char* comision;
  } casos[] = {{"10", "-100"}, {"2,5", "-25"}, {"", "0"}};
  for (const auto& c : casos) {
    Comision t;
    ASSERT_TRUE(t.cargado);
    // Replaces the 10 set by the fixture; it must precede RecalculaComision.
    t.sql(QStringLiteral("UPDATE MA_CUENTASADIC SET CONSIGNACION = '%1' WHERE CODIGO = 'C0001'").arg(QLatin1String(c.tasa)));
    t.neto(1000);
    ui::FlexGrid& g = t.f.MSFlexGrid3;
    ASSERT_EQ(g.Rows(), 2);
    t.f.pendientes().RecalculaComision();
    ASSERT_GE(g.Rows(), 5) << "the grid grows to five rows at least (the commission's entry may open one more)";
    EXPECT_EQ(g.TextMatrix(1, colO::Detalle), QStringLiteral("Ventas"));
    // Both sides are converted to amounts, so the number format of the cell does not matter.
    EXPECT_EQ(helper::utiles().TextoACurrency(g.TextMatrix(4, colO::ImporteSIva)),
              helper::utiles().TextoACurrency(QLatin1String(c.comision)))
        << c.tasa;
    EXPECT_TRUE(g.TextMatrix(2, colO::Detalle).startsWith(QStringLiteral("Neto Gravado:") + QString(19, QLatin1Char(' '))));
    EXPECT_TRUE(g.TextMatrix(3, colO::Detalle).endsWith(QStringLiteral("1000"))) << g.TextMatrix(3, 0).toStdString();
    // isVisibleTo asks whether the button would show along with the form, so the form itself need
    // not be on screen.
    EXPECT_TRUE(t.f.cmdRecalComision->isVisibleTo(&t.f));
    const QString antes = g.TextMatrix(4, colO::ImporteSIva);
    // If the first -100 entered the base, the second run would work on 900 and give -90.
    t.f.pendientes().RecalculaComision();
    EXPECT_EQ(g.TextMatrix(4, colO::ImporteSIva), antes) << "the commission is not part of its own base";
    EXPECT_TRUE(g.TextMatrix(3, colO::Detalle).endsWith(QStringLiteral("1000")));
  }
}

TEST(RecalculaComision, LaCuartaFilaOcupadaNoSeEscribe) {
  // The text of row 4 decides. COMISION is accepted whatever its case and rewritten as Comision;
  // any other text, here Flete, brings up the message.
  for (const char* cuarta : {"COMISION", "Flete"}) {
    Comision t;
    ASSERT_TRUE(t.cargado);
    t.neto(1000);
    ui::FlexGrid& g = t.f.MSFlexGrid3;
    // Five rows, heading included, are needed for row 4 to exist before the calculation.
    g.setRows(5);
    g.setTextMatrix(4, colO::Detalle, QLatin1String(cuarta));
    const bool ocupada = QLatin1String(cuarta) == QLatin1String("Flete");
    if (ocupada)
      t.dialogs.expectMsgBox()
          .prompt(QStringLiteral("La cuarta fila debe ser la de comisión.\r\nPor favor ubíquela correctamente y vuelva a recalcular"))
          .title(QStringLiteral("Aviso al Usuario"));
    t.f.pendientes().RecalculaComision();
    EXPECT_EQ(g.TextMatrix(4, colO::Detalle), ocupada ? QStringLiteral("Flete") : QStringLiteral("Comision"));
    // Row 2 still empty shows that the check comes before any writing: an occupied fourth row
    // leaves the base lines unwritten too.
    EXPECT_EQ(g.TextMatrix(2, colO::Detalle).isEmpty(), ocupada);
  }
}

}  // namespace

namespace {

TEST(FacturacionXCuentayOrden, ElMesDemoDelClienteEnConsignacion) {
  Consignacion t;
  ASSERT_TRUE(t.cargado);
  // Replaces the fixture's C0001. The 10 % set there does not reach this customer, so the rate
  // comes from the demo data, as does the consumption: no venta is called.
  t.caja("CUENTA").setText(QStringLiteral("C0002"));
  t.filtros({{"FDESDE", "01/11/2026"}, {"FHASTA", "30/11/2026"}});
  t.f.pendientes().FacturacionXCuentayOrden();
  EXPECT_EQ(t.codigos(), (QStringList{QStringLiteral("1001"), QStringLiteral("1002"), QStringLiteral("1003")}));
  ui::FlexGrid& o = t.f.MSFlexGrid3;
  ASSERT_GE(o.Rows(), 5);
  EXPECT_EQ(o.TextMatrix(4, colO::Detalle), QStringLiteral("Comision"));
  // Only the sign is checked; the amount depends on the demo rows.
  EXPECT_LT(helper::utiles().TextoACurrency(o.TextMatrix(4, colO::ImporteSIva)), rt::Money()) << "10 % of the net, negative";
}

}  // namespace
}  // namespace cuentayorden_test
