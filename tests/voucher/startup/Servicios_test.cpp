// The voucher form's calls into the subsystems below it: the lookup's session values read at
// start-up, and the operator's window layout kept between runs.
#include "voucher/VoucherFixture.h"
#include "lookup/EstadoLookup.h"
#include "platform/ui/WidgetRegistry.h"
#include "support/ScriptedDialogs.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/startup/Arranque.h"
#include "voucher/reset/Reinicio.h"

#include <gtest/gtest.h>

namespace servicios_test {
using vouchertest::cfg;
using vouchertest::SesionVentas;
using vouchertest::tipo;

namespace {

struct Sesion : SesionVentas {
  explicit Sesion(const QString& filas = QString())
      : SesionVentas(tipo(QStringLiteral("FC"), QStringLiteral("AB"), QStringLiteral("Factura")) +
                     "INSERT INTO V_TA_CAJAS (IdCajas, DESCRIPCION) VALUES ('   1', 'CAJA UNO')\n"
                     "INSERT INTO TA_MONEDAS (CODIGO, Descripcion) VALUES ('1', 'pesos')\n" +
                     filas) {
    data::Session::current().UsuarioLogeado = QStringLiteral("JUAN");
  }
  // A form opened as another form opens it, loaded.
  std::unique_ptr<voucher::FrmMvVentas> abre() {
    auto f = std::make_unique<voucher::FrmMvVentas>();
    f->estado.pLlamadaInterna = true;
    EXPECT_TRUE(f->arranque().Form_Load().iniciado());
    return f;
  }
  testsupport::ScriptedDialogs dialogs;
};

TEST(FrmMvVentasServicios, ElInicioLeeLosValoresDeLaConsultaDeArticulos) {
  Sesion s(cfg(QStringLiteral("TIPOEAN"), QStringLiteral("PPPPPPCCCCCQ")) + cfg(QStringLiteral("DECIMALESEAN"), QStringLiteral(" 3 ")));
  lookup::EstadoLookup& e = lookup::estadoLookup();
  e.TIPOEAN = QStringLiteral("viejo");
  e.gUsaServidorTPV = true;
  auto f = s.abre();
  EXPECT_EQ(e.TIPOEAN, QStringLiteral("PPPPPPCCCCCQ"));
  EXPECT_EQ(e.DECIMALESEAN, QStringLiteral("3"));
  EXPECT_FALSE(e.gUsaServidorTPV);  // no TPV_SERVER
}

TEST(FrmMvVentasServicios, LaVentanaVuelveDondeElOperadorLaDejo) {
  Sesion s;
  {
    auto f = s.abre();
    ui::Move(f.get(), 600, 450, 10500, 9000);  // above the window's smallest size
    f->reinicio().GrabaConfigFormulario();
  }
  EXPECT_EQ(s.db.count(QStringLiteral("TA_CONFIG_FORM WHERE FORMULARIO LIKE 'FrmMvVentas%' AND USUARIO LIKE 'JUAN%' "
                                      "AND PROPIEDAD IN ('Top', 'Left', 'Width', 'Height')")),
            4);
  auto f = s.abre();  // the start-up centres it first, then restores the layout
  EXPECT_EQ(ui::Left(f.get()), 600);
  EXPECT_EQ(ui::Top(f.get()), 450);
  EXPECT_EQ(ui::Width(f.get()), 10500);
  EXPECT_EQ(ui::Height(f.get()), 9000);
}

TEST(FrmMvVentasServicios, OtroOperadorNoTomaLaVentanaAjena) {
  Sesion s;
  QRect centrada;
  {
    auto f = s.abre();
    centrada = f->geometry();
    ui::Move(f.get(), 600, 450, 10500, 9000);  // above the window's smallest size
    f->reinicio().GrabaConfigFormulario();
  }
  data::Session::current().UsuarioLogeado = QStringLiteral("PEDRO");
  auto f = s.abre();
  EXPECT_EQ(f->geometry(), centrada);
}

}  // namespace
}  // namespace servicios_test
