// On a demo-database copy, a replenishment terminal started in the order-sending mode: its order
// type for its point of sale, and an order typed and saved on the form that reaches the
// distribution centre's database (a SQLite file the central server names) under the terminal's
// account.
#include "voucher/FormFixture.h"
#include "voucher/TotalesOperador.h"
#include "voucher/VoucherFixture.h"

#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FrmMsgBox.h"
#include "support/CentralNube.h"
#include "support/ScriptedDialogs.h"
#include "support/Texto.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/actions/Acciones.h"
#include "voucher/save/EstadoGrabacion.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace demonube_test {
namespace {

namespace col = common::ColArticulo;
using vouchertest::lit;

// A replenishment terminal ready to type an order. The constructor body runs once the base's
// database and the members exist, so the operator, the business unit and the central server's
// settings are in place before abre() loads the form. A test then fills the header through caja(),
// adds lines with articulo() and saves with GRABAR.
struct Terminal : vouchertest::SesionDemo {
  Terminal() {
    data::gDB().gUsuario = QStringLiteral("DEMO");
    data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
    data::Session::current().UnegocioSesion = QStringLiteral("   1");
    // Point of sale 12 is stored here as plain "12"; the test expects the form to hold it as
    // "0012" and the order type's X_SUC_DEFAULT to equal 12.
    db.execute(nube.ajustes() + testsupport::CentralNube::fila("TPV_SUCURSAL", QStringLiteral("12")) +
               testsupport::CentralNube::fila("CuentaCtroDist", QStringLiteral("C0001")) +
               QStringLiteral("UPDATE v_ta_unidadNegocio SET sucursalcuenta = 0\n"));
  }
  // The central connection is reached through a shared object that outlives this fixture. It is
  // closed here, before the members are destroyed, and its flag cleared so that a later user does
  // not take it for open.
  ~Terminal() {
    data::DB_Dll& central = data::gDBCentral();
    if (central.gOpenFlag) {
      central.gCnn().Close();
      central.gOpenFlag = false;
    }
  }
  // The command line must be set before the form loads, since that is what puts it in
  // order-sending mode. False means the form did not open and NUEVO was not run.
  bool abre() {
    f.estado.gLineaDeComando = QStringLiteral("@ParametroAdicional=SoloNotasPedidoCD");
    if (!vouchertest::abreParaEntrada(f)) return false;
    f.estado.pLlamadaInterna = false;
    f.acciones().UtilKit1_click(QStringLiteral("NUEVO"));
    return true;
  }
  QLineEdit& caja(const char* campo) { return *f.CampoCabecera(QLatin1String(campo)); }
  // A failed ASSERT leaves only this helper, so the caller has to check HasFatalFailure()
  // afterwards.
  void articulo(int fila, const char* codigo, const char* cantidad) {
    ASSERT_TRUE(vouchertest::entraEnGrilla(f, fila, col::IdArticulo, QLatin1String(codigo))) << codigo;
    ASSERT_TRUE(vouchertest::entraEnGrilla(f, fila, col::Cant, QLatin1String(cantidad))) << codigo;
  }
  // Joined without separators, the form in which IDCOMPROBANTE is compared.
  QString clave() { return caja("SUCURSAL").text() + caja("NUMERO").text() + caja("LETRA").text(); }

  testsupport::CentralNube nube;
  testsupport::ScriptedDialogs dialogs;
  bool contado = false;
  int mostrada = 0;
  // Declared last, so the form is destroyed before the dialogs and the central server it works
  // with.
  voucher::FrmMvVentas f;
};

}  // namespace

TEST(NubeDemo, ElPedidoDeReposicionLlegaAlCentroDeDistribucion) {
  Terminal t;
  data::Session::current().MultiplesMonedas = true;
  ASSERT_TRUE(t.abre());
  ASSERT_TRUE(t.f.estado.SoloNotasPedidoCD);
  // The terminal's order type for its point of sale, and its vouchers' point of sale.
  EXPECT_EQ(t.db.count(QStringLiteral("V_TA_CPTE WHERE CODIGO = 'NP' AND X_SUC_DEFAULT = 12")), 1);
  EXPECT_EQ(str(t.f.estado.SucursalDefault), "0012");

  // The business unit the order goes to (the operator picks it from a list otherwise).
  t.f.estado.gUnegocioDestino = QStringLiteral("   2");
  t.f.CmbTC->setCurrentIndex(t.f.tipos().ObtieneIndexTC(QStringLiteral("NP")));
  ASSERT_EQ(str(t.f.tipos().FNTC()), "NP");
  t.caja("Fecha").setText(QStringLiteral("15/03/2024"));
  t.caja("CUENTA").setText(QStringLiteral("C0001"));
  // setText() only places the text; the account's validation has to be called explicitly.
  ASSERT_TRUE(t.f.validacion().CampoValida(t.caja("CUENTA")));
  t.caja("recomendado_por").setText(QStringLiteral("Mostrador"));
  t.articulo(1, "1001", "2");
  ASSERT_FALSE(HasFatalFailure());
  // Both dialogs open inside the GRABAR click, so their answers are queued beforehand, in order of
  // appearance. contado is false here: the order is not paid in cash.
  t.dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(t.contado, {}, &t.mostrada));
  t.dialogs.expectModal().form(QStringLiteral("FrmMsgBox")).title(QStringLiteral("Aviso")).drive([](QDialog& d) {
    auto& box = static_cast<ui::FrmMsgBox&>(d);
    EXPECT_EQ(str(box.Mensaje), "Pedido enviado a servidor central.");
    box.CmdAceptar()->click();
  });
  // Read before saving, so the saved key is compared with the one the operator had on screen.
  const QString id = t.clave();
  t.f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
  EXPECT_EQ(t.dialogs.remaining(), 0);
  EXPECT_FALSE(t.f.estado.mDatosConError);
  ASSERT_EQ(str(t.f.estado.mIdCpteGrabado), str(id));

  const QString cpte = QStringLiteral(" WHERE TC = 'NP' AND IDCOMPROBANTE = ") + lit(id);
  EXPECT_EQ(t.db.count(QStringLiteral("V_MV_CPTE") + cpte + QStringLiteral(" AND CUENTA = 'C0001'")), 1);
  // The key is the same on both sides but the account differs: C0001 on the terminal, CL01 at the
  // distribution centre.
  EXPECT_EQ(t.nube.remota.count(QStringLiteral("V_MV_CPTE") + cpte + QStringLiteral(" AND CUENTA = 'CL01' AND Nombre = 'Sucursal Norte'")), 1);
  EXPECT_EQ(t.nube.remota.count(QStringLiteral("V_MV_CPTEINSUMOS") + cpte),
            t.db.count(QStringLiteral("V_MV_CPTEINSUMOS") + cpte));
  // Without this, equal counts of zero lines would also pass the comparison above.
  EXPECT_GE(t.nube.remota.count(QStringLiteral("V_MV_CPTEINSUMOS") + cpte), 1);
  // The account's FTP data came with the send.
  EXPECT_EQ(str(data::CfgKV(QStringLiteral("FTP_CODIGOCTA")).trimmed()), "C001");
}
}  // namespace demonube_test
