// On the demo database: a customer's code in the account box fills the header and proposes
// the number; the blocked demo account is refused.
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/ui/DialogService.h"
#include "support/ScriptedDialogs.h"
#include "voucher/FormFixture.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/VoucherFixture.h"
#include "voucher/types/CatalogoTC.h"
#include "voucher/validation/Validacion.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <gtest/gtest.h>

namespace democliente_test {
namespace {

// The session is the base class, so it is open before the form member is built and closes after
// the form is gone. The form is prepared by hand here, with its grids laid out and a single
// voucher type added.
struct Demo : vouchertest::SesionDemo {
  Demo() {
    data::gDB().gUsuario = QStringLiteral("DEMO");
    data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
    vouchertest::disponeGrillas(form, 1);
    form.estado.CondicionIVAEmpresa = QStringLiteral("1");
    // Until the constructor ends the box emits no signals, so adding and selecting the type sets
    // off no handler that could alter the header.
    const QSignalBlocker quieto(form.CmbTC);
    form.CmbTC->addItem(voucher::EntradaTC(QStringLiteral("Factura"), QStringLiteral("FC")));
    // The last index is the entry just added, whatever the box held before.
    form.CmbTC->setCurrentIndex(form.CmbTC->count() - 1);
    caja("Fecha").setText(QStringLiteral("15/03/2024"));
  }
  QLineEdit& caja(const char* campo) { return *form.CampoCabecera(QLatin1String(campo)); }
  // Returns the validation's verdict; the other header fields are filled as a side effect of
  // accepting the code.
  bool cuenta(const char* codigo) {
    caja("CUENTA").setText(QLatin1String(codigo));
    return form.validacion().CampoValida(caja("CUENTA"));
  }
  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas form;
};

}  // namespace

TEST(ClienteDemo, ElCodigoLlenaLaCabeceraYProponeElNumero) {
  Demo d;
  ASSERT_TRUE(d.cuenta("C0001"));
  EXPECT_FALSE(d.caja("Nombre").text().trimmed().isEmpty());
  EXPECT_FALSE(d.caja("DOMICILIO").text().trimmed().isEmpty());
  EXPECT_EQ(d.caja("IdLista").text().trimmed(), QStringLiteral("1"));
  EXPECT_EQ(d.caja("IdVendedor").text().trimmed(), QStringLiteral("1"));
  EXPECT_EQ(d.caja("IDCOND_CPRA_VTA").text().trimmed(), QStringLiteral("1"));
  // The bare slashes are the empty date, so any other text means a due date was worked out.
  EXPECT_NE(d.form.lblDescVencimiento->text(), QStringLiteral(" /  /"));
  // Only its presence is checked, as the value depends on the vouchers stored.
  EXPECT_FALSE(d.caja("NUMERO").text().trimmed().isEmpty());
}

TEST(ClienteDemo, LaCuentaBloqueadaSeRechaza) {
  Demo d;
  // Both the full text and the title must match, and the box is queued before the code is
  // validated, since it is answered during that call.
  d.dialogs.expectMsgBox().prompt(QStringLiteral("La cuenta C0103 se encuentra BLOQUEADA.")).title(QStringLiteral("Aviso al operador"));
  EXPECT_FALSE(d.cuenta("C0103"));
}
}  // namespace democliente_test
