// On the demo database, through the loaded form and "GRABAR": an invoice of customer C0001
// taken as a credit request in 3 instalments is stored, then its credit request leaves
// ADICIONALDMD '3' and three balanced SC entries with their numbers.
#include "voucher/FormFixture.h"
#include "voucher/TotalesOperador.h"
#include "voucher/VoucherFixture.h"

#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/helper/ClsReportes.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "support/ScriptedDialogs.h"
#include "payments/ModSolicitudCredito.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/actions/Acciones.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace demosolicitudcredito_test {
namespace {

namespace col = common::ColArticulo;

// The credit request's report, recorded instead of shown.
class Reportes : public helper::RenderizadorReportes {
 public:
  Reportes() { anterior_ = helper::instalaRenderizadorReportes(this); }
  ~Reportes() override { helper::instalaRenderizadorReportes(anterior_); }
  void imprime(const helper::PedidoReporte& p) override { pedidos << p.reporte; }
  void finImpresion(int) override {}
  QStringList pedidos;

 private:
  helper::RenderizadorReportes* anterior_;
};

struct Demo : vouchertest::SesionDemo {
  Demo() {
    data::gDB().gUsuario = QStringLiteral("DEMO");
    data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
    // The business unit the start-up gives an operator without one (the stock rows ask for it).
    data::Session::current().UnegocioSesion = QStringLiteral("   1");
    db.execute(QStringLiteral("UPDATE V_TA_CPTE SET A_ULTIMO_NRO = 4 WHERE CODIGO = 'FC' AND TALONARIO = 1"));
    cargado = vouchertest::abreParaEntrada(f);
  }
  QLineEdit& caja(const char* campo) { return *f.CampoCabecera(QLatin1String(campo)); }

  testsupport::ScriptedDialogs dialogs;
  bool cargado = false;
  voucher::FrmMvVentas f;
};

}  // namespace

TEST(GrabarDemo, UnaVentaEnSolicitudDeCreditoDejaSusTresComprobantesSC) {
  Demo d;
  ASSERT_TRUE(d.cargado);
  Reportes reportes;
  d.f.CmbTC->setCurrentIndex(d.f.tipos().ObtieneIndexTC(QStringLiteral("FC")));
  d.caja("Fecha").setText(QStringLiteral("15/03/2024"));
  d.caja("CUENTA").setText(QStringLiteral("C0001"));
  ASSERT_TRUE(d.f.validacion().CampoValida(d.caja("CUENTA")));
  ui::FlexGrid& g = d.f.MSFlexGrid2;
  g.setRow(1);
  g.setCol(col::IdArticulo);
  d.f.mCmnCptes.TextPropiedades(*d.f.txtEdit2, col::IdArticulo);
  d.f.txtEdit2->setText(QStringLiteral("1001"));
  ASSERT_TRUE(d.f.validacion().CampoValida(*d.f.txtEdit2));

  // The real totals window accepted on account; its card line on the credit-request account left
  // the request and its 3 instalments on the form, as the surcharge line's acceptance does.
  const bool contado = false;
  d.dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(contado, [&d] {
    d.f.estado.ConSolicitudCredito = true;
    d.f.estado.CuotasSolicitud = 3;
  }));
  const QString id = d.caja("SUCURSAL").text() + d.caja("NUMERO").text() + d.caja("LETRA").text();
  d.f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
  ASSERT_FALSE(d.f.estado.mDatosConError);
  EXPECT_EQ(d.dialogs.remaining(), 0);

  auto valor = [&d](const QString& sql, const char* c) { return d.db.firstValue(sql, QLatin1String(c)); };
  const QString cabecera = QStringLiteral(" FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = ") + vouchertest::lit(id);
  EXPECT_EQ(rt::toText(valor(QStringLiteral("SELECT ADICIONALDMD") + cabecera, "ADICIONALDMD")), QStringLiteral("3"));
  const rt::Money total = rt::toMoney(valor(QStringLiteral("SELECT Importe") + cabecera, "Importe"));
  ASSERT_GT(total, rt::Money());
  const QList<rt::Money> cuotas = payments::ImportesCuotas(total, 3);
  ASSERT_EQ(cuotas.size(), 3);

  EXPECT_EQ(d.db.count(QStringLiteral("MV_ASIENTOS WHERE TC = 'SC'")), 6);
  EXPECT_EQ(d.db.count(QStringLiteral("MV_ASIENTOS WHERE TC = 'SC' AND CPTE_ORIGEN = ") + vouchertest::lit(id)), 3);
  for (int i = 1; i <= 3; ++i) {
    const QString numero = QStringLiteral("'%1'").arg(i, 8, 10, QLatin1Char('0'));
    const QString sc = QStringLiteral(" FROM MV_ASIENTOS WHERE TC = 'SC' AND NUMERO = ") + numero;
    const rt::Money debe = rt::toMoney(valor(QStringLiteral("SELECT SUM(Importe) AS N") + sc + " AND [DEBE-HABER] = 'D'", "N"));
    const rt::Money haber = rt::toMoney(valor(QStringLiteral("SELECT SUM(Importe) AS N") + sc + " AND [DEBE-HABER] = 'H'", "N"));
    EXPECT_EQ(debe, haber) << i;
    EXPECT_EQ(debe, cuotas[i - 1]) << i;
  }
  EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CTROL_CPTE WHERE TC = 'SC'")), 3);
  const rt::Money suma = rt::toMoney(valor(QStringLiteral("SELECT SUM(Importe) AS N FROM MV_ASIENTOS WHERE TC = 'SC' AND "
                                                          "[DEBE-HABER] = 'D'"),
                                           "N"));
  EXPECT_EQ(suma, total);
  EXPECT_EQ(reportes.pedidos, QStringList{QStringLiteral("Solicitud_credito")});
}
}  // namespace demosolicitudcredito_test
