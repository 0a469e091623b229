// On the demo database, through the form's own field rules: a complete invoice of customer
// C0001 passes the whole-voucher validation, the same invoice with letter "B" is refused with
// the letter A message, and a field whose lookup fails refuses the voucher.
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "support/ScriptedDialogs.h"
#include "voucher/FormFixture.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/VoucherFixture.h"
#include "voucher/rules/Reglas.h"
#include "voucher/types/CatalogoTC.h"
#include "voucher/validation/Validacion.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <gtest/gtest.h>

namespace demodatosvalidos_test {
namespace {

namespace col = common::ColArticulo;

struct Demo : vouchertest::SesionDemo {
  Demo() {
    data::gDB().gUsuario = QStringLiteral("DEMO");
    data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
    vouchertest::disponeGrillas(form, 1);
    form.estado.CondicionIVAEmpresa = QStringLiteral("1");
    const QSignalBlocker quieto(form.CmbTC);
    form.CmbTC->addItem(voucher::EntradaTC(QStringLiteral("Factura"), QStringLiteral("FC")));
    form.CmbTC->setCurrentIndex(form.CmbTC->count() - 1);
    // The customer as the operator enters it, then the voucher's key and date.
    caja("CUENTA").setText(QStringLiteral("C0001"));
    form.validacion().CampoValida(caja("CUENTA"));
    caja("Fecha").setText(QStringLiteral("15/03/2024"));
    caja("LETRA").setText(QStringLiteral("A"));
    caja("SUCURSAL").setText(QStringLiteral("1"));
    caja("NUMERO").setText(QStringLiteral("50"));
    ui::FlexGrid& g = form.MSFlexGrid2;
    g.setTextMatrix(1, col::IdArticulo, QStringLiteral("                     1001"));
    g.setTextMatrix(1, col::Descripcion, QStringLiteral("YERBA MATE 1 KG"));
    g.setTextMatrix(1, col::UD, QStringLiteral("UN"));
    g.setTextMatrix(1, col::Cant, QStringLiteral("2"));
    g.setTextMatrix(1, col::AuxRestoPorAplicar, QStringLiteral("2"));
  }
  QLineEdit& caja(const char* campo) { return *form.CampoCabecera(QLatin1String(campo)); }
  bool valida() {
    form.estado.mRevalidando = true;
    return form.reglas().DatosValidos();
  }
  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas form;
};

}  // namespace

TEST(DatosValidosDemo, UnaFacturaCompletaPasa) {
  Demo d;
  ASSERT_EQ(d.caja("CONDICIONIVA").text().trimmed(), QStringLiteral("1"));
  EXPECT_TRUE(d.valida());
  EXPECT_EQ(d.caja("NUMERO").text(), QStringLiteral("00000050"));
  EXPECT_FALSE(d.form.estado.mRevalidando);
}

TEST(DatosValidosDemo, LaLetraBParaUnInscriptoSeRechaza) {
  Demo d;
  d.caja("LETRA").setText(QStringLiteral("B"));
  d.dialogs.expectMsgBox()
      .prompt(QStringLiteral("LA LETRA DEL COMPROBANTE NO ES COMPATIBLE CON LA CONDICION DE IVA, VALIDE LA CUENTA, DEBE SER LETRA A"))
      .title(QStringLiteral("Atencion"));
  EXPECT_FALSE(d.valida());
}

TEST(DatosValidosDemo, UnaConsultaQueFallaRechaza) {
  Demo d;
  // The document types' table lost: the code check of DOCUMENTOTIPO raises, the operator aborts.
  d.db.execute(QStringLiteral("DROP TABLE TA_TIPODOCUMENTO"));
  d.dialogs.expectMsgBox().style(18).answer(ui::vbAbort).times(2);
  d.dialogs.expectMsgBox().prompt(QStringLiteral("El Código informado para el Campo: DOCUMENTOTIPO no existe"));
  EXPECT_FALSE(d.valida());
  EXPECT_TRUE(d.form.estado.mErrorValidacion);
}
}  // namespace demodatosvalidos_test
