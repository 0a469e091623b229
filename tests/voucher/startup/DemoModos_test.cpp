// The electronic-invoicing work mode on the demo database, through the whole load: with the
// setting on, only the electronic types are offered, on the blue panel, under the operator's
// unit's point of sale; without it the operator is told and the program ends.
#include "voucher/FormFixture.h"
#include "voucher/VoucherFixture.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/ui/DialogService.h"
#include "support/ScriptedDialogs.h"
#include "support/Texto.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/startup/Arranque.h"
#include "voucher/types/Tipos.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace demomodos_test {
namespace {

struct Demo : vouchertest::SesionDemo {
  Demo() {
    data::gDB().gUsuario = QStringLiteral("DEMO");
    data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
    data::Session::current().UnegocioSesion = QStringLiteral("   2");  // as the login leaves it
    f.estado.pLlamadaInterna = true;
    f.estado.gLineaDeComando = QStringLiteral("@ParametroAdicional=FacturaElectronica|");
  }
  void electronica(const char* usa) {
    db.execute(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE Clave = 'USAFCELECTRONICA'"));
    if (usa) db.execute(vouchertest::cfg(QStringLiteral("USAFCELECTRONICA"), QLatin1String(usa)));
    db.execute(QStringLiteral("UPDATE v_ta_unidadNegocio SET Usaefc = 'SI' WHERE codigo = '   2'"));
  }
  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas f;
};

TEST(DemoFacturaElectronica, SoloLosTiposElectronicosEnElPanelAzul) {
  Demo d;
  d.electronica("SI");
  d.f.arranque().Form_Load();
  ASSERT_FALSE(d.f.Terminado());
  const QStringList tipos = d.f.tipos().EntradasTC();
  ASSERT_FALSE(tipos.isEmpty());
  for (const QString& t : tipos) EXPECT_TRUE(t.trimmed().startsWith(QLatin1Char('E'))) << str(t);
  // Unit 2's point of sale.
  EXPECT_EQ(str(d.f.CampoCabecera(QStringLiteral("SUCURSAL"))->text()), "0002");
  EXPECT_EQ(str(d.f.estado.PuntoVentaElectronico), "0002");
  EXPECT_EQ(d.f.LblTotal->palette().color(QPalette::Window), QColor(0, 0, 255));
  EXPECT_EQ(d.f.LblTotal->palette().color(QPalette::WindowText), QColor(255, 255, 255));
}

TEST(DemoFacturaElectronica, SinLaConfiguracionAvisaYTermina) {
  Demo d;
  d.electronica(nullptr);
  d.dialogs.expectMsgBox()
      .promptContains(QStringLiteral("no está correctamente configurado"))
      .title(QStringLiteral("Aviso al Usuario"))
      .style(ui::vbInformation);
  d.f.arranque().Form_Load();
  EXPECT_TRUE(d.f.Terminado());
}

}  // namespace
}  // namespace demomodos_test
