// On the demo database, through the loaded form and "GRABAR" with the real save: an "FC-R"
// invoice of customer C0001 is stored with its delivery note made at once on the form, and the
// form is left with a new empty voucher; with a limit of two saves before the restart, the second
// save starts the program again with the operator's password taken off its command line.
#include "voucher/FormFixture.h"
#include "voucher/TotalesOperador.h"
#include "voucher/VoucherFixture.h"

#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/MenuExes.h"
#include "data/Session.h"
#include "data/Startup.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "support/ScriptedDialogs.h"
#include "support/Texto.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/actions/Acciones.h"
#include "voucher/services/Servicios.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace demofacturayremito_test {
namespace {

namespace col = common::ColArticulo;

// The launcher recorded instead of starting a program; everything else as the program has it.
class ServiciosLanzador : public voucher::Servicios {
 public:
  using Servicios::Servicios;
  bool IniciaPrograma(const QString& Programa, const QStringList& Argumentos, const QProcessEnvironment& Entorno) override {
    ++lanzado;
    programa = Programa;
    argumentos = Argumentos;
    entorno = Entorno;
    return true;
  }
  int lanzado = 0;
  QString programa;
  QStringList argumentos;
  QProcessEnvironment entorno;
};

struct Demo : vouchertest::SesionDemo {
  Demo() {
    data::gDB().gUsuario = QStringLiteral("DEMO");
    data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
    // The business unit the start-up gives an operator without one (the stock rows ask for it).
    data::Session::current().UnegocioSesion = QStringLiteral("   1");
    // The A series past the demo's stored A invoices.
    db.execute(QStringLiteral("UPDATE V_TA_CPTE SET A_ULTIMO_NRO = 4 WHERE CODIGO = 'FC' AND TALONARIO = 1"));
    cargado = vouchertest::abreParaEntrada(f);
    lanzador = &f.instala<ServiciosLanzador>();
  }

  QLineEdit& caja(const char* campo) { return *f.CampoCabecera(QLatin1String(campo)); }
  QString clave() { return caja("SUCURSAL").text() + caja("NUMERO").text() + caja("LETRA").text(); }

  // A voucher of type `tc` to C0001 with one unit of article 1001, as the operator enters it,
  // and the real totals window accepted on account with F2.
  void cpte(const char* tc) {
    const int indice = f.tipos().ObtieneIndexTC(QLatin1String(tc));
    ASSERT_GE(indice, 0) << tc;
    f.CmbTC->setCurrentIndex(indice);
    caja("Fecha").setText(QStringLiteral("15/03/2024"));
    caja("CUENTA").setText(QStringLiteral("C0001"));
    ASSERT_TRUE(f.validacion().CampoValida(caja("CUENTA")));
    ui::FlexGrid& g = f.MSFlexGrid2;
    ASSERT_TRUE(vouchertest::entraEnGrilla(f, 1, col::IdArticulo, QStringLiteral("1001")));
    ASSERT_FALSE(g.TextMatrix(1, col::Total).trimmed().isEmpty());
    dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(contado, {}, &mostrada));
  }
  void graba() { f.acciones().UtilKit1_click(QStringLiteral("GRABAR")); }
  long filas(const QString& donde) { return db.count(QStringLiteral("V_MV_CPTE WHERE ") + donde); }
  QString valor(const QString& sql, const char* columna) { return rt::toText(db.firstValue(sql, QLatin1String(columna))); }

  testsupport::ScriptedDialogs dialogs;
  const bool contado = false;
  int mostrada = 0;
  bool cargado = false;
  voucher::FrmMvVentas f;
  ServiciosLanzador* lanzador = nullptr;
};

}  // namespace

TEST(GrabarDemo, FacturaYRemitoGuardaAmbosYDejaUnComprobanteVacio) {
  Demo d;
  ASSERT_TRUE(d.cargado);
  d.cpte("FC-R");
  ASSERT_FALSE(HasFatalFailure());
  const QString factura = d.clave();
  ASSERT_EQ(str(factura), "000100000004A");
  d.dialogs.expectMsgBox()
      .prompt(QStringLiteral("Se genera el Remito de la Factura ") + factura + QStringLiteral("\r\n-Confirma..."))
      .answer(ui::vbYes);
  d.graba();
  EXPECT_EQ(d.dialogs.remaining(), 0);
  EXPECT_EQ(d.mostrada, 1);  // the delivery note takes the invoice's totals, no window of its own
  EXPECT_FALSE(d.f.estado.mDatosConError);
  EXPECT_FALSE(d.f.estado.mCpteGenerado);

  ASSERT_EQ(d.filas(QStringLiteral("TC = 'FC' AND IDCOMPROBANTE = ") + vouchertest::lit(factura)), 1);
  EXPECT_EQ(str(d.valor(QStringLiteral("SELECT CUENTA FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = ") +
                            vouchertest::lit(factura),
                        "CUENTA")
                    .trimmed()),
            "C0001");
  // One delivery note, the invoice's customer, its concept naming the invoice (the demo's own
  // stored delivery note of point of sale 0002 and its pending ones, numbered 301 on, aside).
  const QString nuevos = QStringLiteral("TC = 'RM' AND IDCOMPROBANTE NOT LIKE '0002%' AND IDCOMPROBANTE NOT LIKE '00010000030%'");
  ASSERT_EQ(d.filas(nuevos), 1);
  const QString remito = QStringLiteral(" FROM V_MV_CPTE WHERE ") + nuevos;
  EXPECT_EQ(str(d.valor(QStringLiteral("SELECT CUENTA") + remito, "CUENTA").trimmed()), "C0001");
  EXPECT_EQ(str(d.valor(QStringLiteral("SELECT Observaciones") + remito, "Observaciones").trimmed()), str("Fac." + factura));
  const QString idRemito = d.valor(QStringLiteral("SELECT IDCOMPROBANTE") + remito, "IDCOMPROBANTE");
  EXPECT_NE(idRemito, factura);
  EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTEINSUMOS WHERE TC = 'RM' AND IDCOMPROBANTE = ") + vouchertest::lit(idRemito)), 1);
  EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTEINSUMOS WHERE TC = 'FC' AND IDCOMPROBANTE = ") + vouchertest::lit(factura)), 1);
  EXPECT_EQ(d.db.count(QStringLiteral("AUX_ERR")), 0);
  EXPECT_EQ(data::gDB().gCnn().transactionCount(), 0);

  // A new empty voucher on the form.
  EXPECT_TRUE(d.caja("CUENTA").text().trimmed().isEmpty());
  EXPECT_TRUE(d.f.MSFlexGrid2.TextMatrix(1, col::IdArticulo).trimmed().isEmpty());
  EXPECT_TRUE(d.f.MSFlexGrid2.TextMatrix(1, col::Total).trimmed().isEmpty());
  EXPECT_EQ(d.lanzador->lanzado, 0);
}

// The invoice with its delivery note counts as one save: the restart comes after the next.
TEST(GrabarDemo, ConLimiteDosLaSegundaGrabacionReiniciaSinClave) {
  data::GrabaConfiguracionInstalacion(QStringLiteral("ClaveIngresoAvalado"), QStringLiteral("aval-777"));
  Demo d;
  ASSERT_TRUE(d.cargado);
  d.f.estado.LimiteMemFac = 2;
  d.f.estado.gLineaDeComando = QStringLiteral("@Server=srv; @Usuario=DEMO; @Password=aval-777; @Caja=1;");
  const long antes = d.filas(QStringLiteral("TC IN ('FC', 'RM')"));
  d.cpte("FC-R");
  ASSERT_FALSE(HasFatalFailure());
  d.dialogs.expectMsgBox().promptContains(QStringLiteral("Se genera el Remito de la Factura ")).answer(ui::vbYes);
  d.graba();
  EXPECT_FALSE(d.f.estado.mDatosConError);
  EXPECT_EQ(d.filas(QStringLiteral("TC IN ('FC', 'RM')")), antes + 2);
  EXPECT_EQ(d.lanzador->lanzado, 0);

  d.cpte("FC");
  ASSERT_FALSE(HasFatalFailure());
  const QString segunda = d.clave();
  d.graba();
  data::GrabaConfiguracionInstalacion(QStringLiteral("ClaveIngresoAvalado"), QString());
  EXPECT_EQ(d.dialogs.remaining(), 0);
  EXPECT_EQ(d.filas(QStringLiteral("TC = 'FC' AND IDCOMPROBANTE = ") + vouchertest::lit(segunda)), 1) << str(segunda);
  ASSERT_EQ(d.lanzador->lanzado, 1);
  EXPECT_EQ(d.lanzador->programa, QCoreApplication::applicationFilePath());
  EXPECT_EQ(d.lanzador->argumentos, QStringList{QStringLiteral("@Server=srv; @Usuario=DEMO; @Password=; @Caja=1;")});
  EXPECT_EQ(d.lanzador->entorno.value(QString::fromLatin1(data::kVariableIngresoAvalado)), QStringLiteral("aval-777"));
  EXPECT_FALSE(qEnvironmentVariableIsSet(data::kVariableIngresoAvalado));
}
}  // namespace demofacturayremito_test
