// On the demo database, the loaded form: C0001 on an invoice at the agency's point of sale 0001,
// the agency (a local server) answering 3.50. The rate is kept, the header takes the online
// code, and the voucher's totals charge the perception at that rate.
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Secrets.h"
#include "data/Session.h"
#include "support/LocalHttpServer.h"
#include "support/ScriptedDialogs.h"
#include "support/Texto.h"
#include "totals/TotalesEntorno.h"
#include "totals/clsTotales.h"
#include "voucher/FormFixture.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/VoucherFixture.h"
#include "voucher/rules/ModIIBBRetPercOnLine.h"
#include "voucher/rules/Reglas.h"
#include "voucher/rules/frmStatusPeticionRentas.h"
#include "voucher/types/Tipos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace demopercepcion_test {
namespace {

namespace col = common::ColArticulo;

}  // namespace

TEST(PercepcionDemo, LaAgenciaDaLaAlicuotaYLosTotalesLaCobran) {
  testsupport::LocalHttpServer server;
  server.script({200,
                 "<DFEServicioConsulta><contribuyentes><contribuyente><cuitContribuyente>20123456786</cuitContribuyente>"
                 "<alicuotaPercepcion>3.50</alicuotaPercepcion></contribuyente></contribuyentes>"
                 "<numeroComprobante>1</numeroComprobante></DFEServicioConsulta>",
                 0, testsupport::LocalHttpServer::Mode::Answer, true});
  vouchertest::SesionDemo demo;
  voucher::RegistraClavesRentas();
  demo.db.execute(vouchertest::cfg(QStringLiteral("URLRentas"), server.url(QStringLiteral("/rentas"))) +
                  vouchertest::cfg(QStringLiteral("UserRentas"), QStringLiteral("demo")) +
                  vouchertest::cfg(QStringLiteral("PasswordRentas"),
                                   data::secretos::Cifra(QStringLiteral("PasswordRentas"), QStringLiteral("demo"))) +
                  vouchertest::cfg(QStringLiteral("UsaIIBBRetPercOnLine"), QStringLiteral("SI")));
  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas f;
  ASSERT_TRUE(vouchertest::abreParaEntrada(f));
  const int fc = f.tipos().ObtieneIndexTC(QStringLiteral("FC"));
  ASSERT_GE(fc, 0);
  f.CmbTC->setCurrentIndex(fc);
  ASSERT_EQ(str(f.tipos().FNTC()), "FC");
  f.CampoCabecera(QStringLiteral("CUENTA"))->setText(QStringLiteral("C0001"));
  f.CampoCabecera(QStringLiteral("SUCURSAL"))->setText(QStringLiteral("0001"));
  f.CampoCabecera(QStringLiteral("fecha"))->setText(QStringLiteral("15/03/2024"));
  f.CampoCabecera(QStringLiteral("LETRA"))->setText(QStringLiteral("A"));
  data::estado<totals::EstadoTotales>().AlicuotaIIBB.clear();

  // The server holds its answer until the wait window is seen up while the request is out.
  bool visible = false;
  QTimer sondeo;
  sondeo.setInterval(10);
  QObject::connect(&sondeo, &QTimer::timeout, [&] {
    if (server.requests().isEmpty() || !voucher::frmStatusPeticionRentas::existe() ||
        !voucher::frmStatusPeticionRentas::instancia().isVisible())
      return;
    visible = true;
    sondeo.stop();
    server.release();
  });
  sondeo.start();
  f.reglas().VerificaAlicPerc();
  sondeo.stop();

  EXPECT_TRUE(visible);
  EXPECT_EQ(str(data::estado<totals::EstadoTotales>().AlicuotaIIBB), "3,5");
  EXPECT_EQ(str(f.CampoCabecera(QStringLiteral("RETIBR_IdRetencion"))->text()), "3");
  ASSERT_EQ(server.requests().size(), 1);
  EXPECT_TRUE(server.requests().first().body.contains("<cuitContribuyente>20123456786</cuitContribuyente>"));

  // One line of 1000 without VAT at 21 %: the perception is 3,5 % of the taxed net, not the code's 2,5 %.
  ui::FlexGrid& g = f.MSFlexGrid2;
  g.setRows(2);
  g.setTextMatrix(1, col::IdArticulo, QStringLiteral("1001"));
  g.setTextMatrix(1, col::Cant, QStringLiteral("1"));
  g.setTextMatrix(1, col::AuxPrecioSinIVA, QStringLiteral("1000"));
  g.setTextMatrix(1, col::Importe, QStringLiteral("1000"));
  g.setTextMatrix(1, col::IVA, QStringLiteral("21"));
  totals::clsTotales& t = f.Totales();
  const rt::Money total = t.ObtieneImporte(nullptr, &g, nullptr, QStringLiteral("1"), QStringLiteral("A"),
                                           f.CampoCabecera(QStringLiteral("RETIBR_IdRetencion"))->text(), QString());
  EXPECT_EQ(total, rt::Money::fromDouble(1000 + 210 + 35));
  EXPECT_EQ(t.mPorcentajeRetIB, rt::Money::fromDouble(3.5));
}
}  // namespace demopercepcion_test
