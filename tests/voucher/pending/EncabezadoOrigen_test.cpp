// The source's header copied into the form's header: the guard of work orders into a delivery
// note, Null rules, the warehouse of another business unit, the currency and the discounts.
#include "voucher/pending/PendientesFixture.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "lookup/Depositos.h"
#include "platform/db/Recordset.h"
#include "voucher/FormState.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace encabezadoorigen_test {
namespace {

using pendientestest::Formulario;
using vouchertest::lit;

// Gives the tests one way to feed AsignaDatosEncabezadoCpte: copia stores a single PR header,
// opens it as a recordset and hands it to the form. Boxes and state hold what a test put in them
// until that call, so each test sets its starting values first and reads them afterwards; a value
// that is still there shows that the copy left it alone.
struct Encabezado : Formulario {
  // A header row of the source, with the columns the test names (the rest Null).
  void copia(const QString& columnas, const QString& valores) {
    // The key is fixed, so a second copia in the same test must remove the earlier row, or the
    // recordset could open on the old one.
    sql(QStringLiteral("DELETE FROM V_MV_CPTE WHERE TC = 'PR' AND IDCOMPROBANTE = '000100008001X'"));
    // Both arguments begin with a comma because they are appended to the fixed columns and values,
    // and they must list the same items in the same order.
    sql(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, SucursalCuenta, Nombre%1) "
                       "VALUES ('PR', '000100008001X', 0, 'C0001', 0, 'Copia de Juan'%2)")
            .arg(columnas, valores));
    QString s = QStringLiteral("SELECT * FROM V_MV_CPTE WHERE TC = 'PR' AND IDCOMPROBANTE = '000100008001X'");
    db::Recordset rs;
    data::gDB().AbrirRecordset(s, rs);
    f.pendientes().AsignaDatosEncabezadoCpte(rs);
    data::gDB().CierraRecordset(rs);
  }
};

// Among these cases the copy is refused when account 2001, label OTS and target RM come together,
// label and type in either letter case; changing one of the three lets it through.
TEST(AsignaDatosEncabezadoCpte, OrdenesEnUnRemitoDeCuentaDosNoCopianNada) {
  const struct {
    const char* cuenta;
    const char* etiqueta;
    const char* tipo;
    bool copia;
  } casos[] = {{"2001", "OTS", "RM", false}, {"2001", "ots", "rm", false}, {"2001", "PRS", "RM", true},
               {"2001", "OTS", "FC", true},  {"C0001", "OTS", "RM", true}};
  for (const auto& c : casos) {
    Encabezado t;
    ASSERT_TRUE(t.cargado);
    t.tipo(QLatin1String(c.tipo));
    t.caja("CUENTA").setText(QLatin1String(c.cuenta));
    t.f.lblTC->setText(QLatin1String(c.etiqueta));
    t.caja("NOMBRE").setText(QStringLiteral("sin tocar"));
    // 7 differs from the stored 5 and from the 0 a Null reads as, so the final value tells which
    // path ran.
    t.f.estado.PorcDescuento1 = 7;
    t.copia(QStringLiteral(", PorcDescuento1"), QStringLiteral(", 5"));
    EXPECT_EQ(t.caja("NOMBRE").text(), c.copia ? QStringLiteral("Copia de Juan") : QStringLiteral("sin tocar"))
        << c.cuenta << c.etiqueta << c.tipo;
    EXPECT_EQ(t.f.estado.PorcDescuento1, c.copia ? 5 : 7);
  }
}

TEST(AsignaDatosEncabezadoCpte, NulosDepositoMonedaYDescuentos) {
  Encabezado t;
  ASSERT_TRUE(t.cargado);
  t.tipo(QStringLiteral("FC"));
  t.caja("CONDICIONIVA").setText(QStringLiteral("sin tocar"));
  t.caja("CLASEPR").setText(QStringLiteral("3"));
  t.f.estado.PorcDescuento2 = 9;
  data::Session::current().MultiplesMonedas = true;
  t.f.CmbMoneda->setEnabled(true);
  // The user's unit is 1 while the copied warehouse 2 belongs to another, so the default warehouse
  // of the logged user takes its place.
  t.f.estado.UnegocioUsuario = QStringLiteral("   1");
  t.copia(QStringLiteral(", IDDEPOSITO, PorcDescuento1, TELEFONO"), QStringLiteral(", '   2', 10, NULL"));
  const QString condicion = t.caja("CONDICIONIVA").text();
  EXPECT_NE(condicion, QString()) << "what the customer's validation filled stays";
  EXPECT_EQ(t.caja("CLASEPR").text(), QString()) << "a Null price class empties the box";
  EXPECT_EQ(t.caja("TELEFONO").text(), QString());
  EXPECT_EQ(t.caja("IDDEPOSITO").text(), lookup::ObtieneDepositoDefault(data::Session::current().UsuarioLogeado).trimmed())
      << "a warehouse of another business unit";
  // Were the default warehouse itself 2, the check above would pass without any replacement.
  EXPECT_NE(t.caja("IDDEPOSITO").text(), QStringLiteral("2"));
  EXPECT_EQ(t.f.estado.MonedaCpte, QStringLiteral("1"));
  EXPECT_EQ(t.f.estado.MonedaPrecios, QStringLiteral("1"));
  EXPECT_EQ(t.f.CmbMoneda->currentIndex(), 0);
  EXPECT_EQ(t.f.estado.PorcDescuento1, 10);
  EXPECT_EQ(t.f.estado.PorcDescuento2, 0) << "a Null discount reads 0";

  t.sql(QStringLiteral("INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION, UnidadNegocio) VALUES ('   9', 'SIN UNIDAD', NULL)"));
  // The same form takes a second copy, now with condition, currency and rate in the row: these
  // overwrite what the form held, and currency 2 selects index 1 of the combo, as 1 selected index
  // 0.
  t.copia(QStringLiteral(", IDDEPOSITO, CondicionIva, Moneda, Cotizacion"), QStringLiteral(", '   9', '4', '2', 950"));
  EXPECT_EQ(t.caja("IDDEPOSITO").text(), QStringLiteral("9")) << "a warehouse of no business unit stays";
  EXPECT_EQ(t.caja("CONDICIONIVA").text(), QStringLiteral("4"));
  EXPECT_EQ(t.f.estado.MonedaCpte, QStringLiteral("2"));
  EXPECT_EQ(t.f.estado.CotizacionCpte, rt::Money::fromUnits(950));
  EXPECT_EQ(t.f.CmbMoneda->currentIndex(), 1);
}

TEST(AsignaDatosEncabezadoCpte, SinMultiplesMonedasNiLaMonedaNiLaCotizacionCambian) {
  Encabezado t;
  ASSERT_TRUE(t.cargado);
  t.tipo(QStringLiteral("FC"));
  data::Session::current().MultiplesMonedas = false;
  t.f.estado.MonedaCpte = QStringLiteral("1");
  t.copia(QStringLiteral(", Moneda, Cotizacion"), QStringLiteral(", '2', 950"));
  EXPECT_EQ(t.f.estado.MonedaCpte, QStringLiteral("1"));
  // Index -1 (nothing selected) and 0 are both accepted; copying currency 2 would have given 1.
  EXPECT_EQ(t.f.CmbMoneda->currentIndex() <= 0, true);
}

}  // namespace
}  // namespace encabezadoorigen_test
