// On a demo-database copy, through the loaded form and "GRABAR" with the real save, the real
// totals window and the real cost-centre window: the sales account distributed by its table
// (C0002's invoice) writes its 60/40 rows without a dialog; an invoice dated in the account's finished
// reconciliation (last year's first ten days) is refused, one dated in this year's first days saves; the exempt sales account (C0004's) asks for confirmation, F2 writes its rows
// and Esc cancels the save.
#include "voucher/FormFixture.h"
#include "voucher/TotalesOperador.h"
#include "voucher/VoucherFixture.h"

#include "common/LineRecord.h"
#include "costcentres/FrmConfirmaCCosto.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridView.h"
#include "support/ScriptedDialogs.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/actions/Acciones.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace democentrosdecosto_test {
namespace {

namespace col = common::ColArticulo;

struct Demo : vouchertest::SesionDemo {
  Demo() {
    data::gDB().gUsuario = QStringLiteral("DEMO");
    data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
    data::Session::current().UnegocioSesion = QStringLiteral("   1");
    db.execute(QStringLiteral("UPDATE V_TA_CPTE SET A_ULTIMO_NRO = 4, B_ULTIMO_NRO = 4 WHERE CODIGO = 'FC' AND TALONARIO = 1"));
  }
  QLineEdit& caja(const char* campo) { return *f.CampoCabecera(QLatin1String(campo)); }
  // An invoice of one article to `cliente`, dated `fecha`, up to its totals.
  void factura(const char* cliente, const QDate& fecha) {
    ASSERT_TRUE(vouchertest::abreParaEntrada(f));
    f.estado.pLlamadaInterna = false;
    f.acciones().UtilKit1_click(QStringLiteral("NUEVO"));
    f.CmbTC->setCurrentIndex(f.tipos().ObtieneIndexTC(QStringLiteral("FC")));
    caja("Fecha").setText(fecha.toString(QStringLiteral("dd/MM/yyyy")));
    caja("CUENTA").setText(QLatin1String(cliente));
    ASSERT_TRUE(f.validacion().CampoValida(caja("CUENTA")));
    ui::FlexGrid& g = f.MSFlexGrid2;
    if (g.Rows() <= 1) g.setRows(2);
    ASSERT_TRUE(vouchertest::entraEnGrilla(f, 1, col::IdArticulo, QStringLiteral("1001")));
    dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(false, {}, &mostrada));
  }
  void graba() { f.acciones().UtilKit1_click(QStringLiteral("GRABAR")); }
  long filas(const char* cuenta) {
    return db.count(QStringLiteral("MV_ASIENTOSCCOSTO WHERE CUENTA = '%1'").arg(QLatin1String(cuenta)));
  }
  long cabeceras() { return db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'FC' AND FECHA >= '2000-01-01'")); }

  testsupport::ScriptedDialogs dialogs;
  int mostrada = 0;
  voucher::FrmMvVentas f;
};

QDate hoy() { return QDate::currentDate(); }

}  // namespace

TEST(CentrosDeCostoDemo, LaTablaDistribuyeSinDialogo) {
  Demo d;
  const long antes = d.cabeceras();
  d.factura("C0002", QDate(hoy().year(), 6, 15));
  ASSERT_FALSE(HasFatalFailure());
  d.dialogs.allowUnasked();  // the after-save prompts are not what is looked at here
  d.graba();
  EXPECT_EQ(d.mostrada, 1);
  ASSERT_EQ(d.cabeceras(), antes + 1);
  EXPECT_EQ(d.filas("4110100001"), 2);
  EXPECT_EQ(d.db.count(QStringLiteral("MV_ASIENTOSCCOSTO WHERE CCosto = '101' AND Porcentaje = 60 AND MES_OPERATIVO = 6")), 1);
  EXPECT_EQ(d.db.count(QStringLiteral("MV_ASIENTOSCCOSTO WHERE CCosto = '102' AND Porcentaje = 40")), 1);
  for (const auto& a : d.dialogs.asked()) EXPECT_NE(a.title, QStringLiteral("Confirmación de Centros de Costo"));
}

TEST(CentrosDeCostoDemo, FechaEnLaConciliacionFinalizadaNoGraba) {
  Demo d;
  const long antes = d.cabeceras();
  d.factura("C0002", QDate(hoy().year() - 1, 1, 5));
  ASSERT_FALSE(HasFatalFailure());
  d.dialogs.expectMsgBox()
      .promptContains(QStringLiteral("La cuenta 4110100001 se encuentra en la Conciliación Nro 1 (01/01/"))
      .title(QStringLiteral("Aviso al Usuario"));
  d.dialogs.allowUnasked();
  d.graba();
  EXPECT_TRUE(d.f.estado.mDatosConError);
  EXPECT_EQ(d.cabeceras(), antes);
  EXPECT_EQ(d.db.count(QStringLiteral("MV_ASIENTOSCCOSTO")), 0);
}

// The demo is tried on any day of the year: the first days of January are not reconciled.
TEST(CentrosDeCostoDemo, LosPrimerosDiasDelAnioGraban) {
  for (int dia : {1, 10}) {
    Demo d;
    const long antes = d.cabeceras();
    d.factura("C0002", std::min(QDate(hoy().year(), 1, dia), hoy()));  // never a day to come
    ASSERT_FALSE(HasFatalFailure());
    d.dialogs.allowUnasked();
    d.graba();
    for (const auto& a : d.dialogs.asked()) EXPECT_FALSE(a.prompt.contains(QLatin1String("Conciliación"))) << a.prompt.toStdString();
    EXPECT_FALSE(d.f.estado.mDatosConError) << dia;
    EXPECT_EQ(d.cabeceras(), antes + 1) << dia;
    EXPECT_EQ(d.filas("4110100001"), 2) << dia;
  }
}

TEST(CentrosDeCostoDemo, LaCuentaQuePideConfirmacionMuestraElDialogo) {
  struct Caso {
    Qt::Key tecla;
    long filas;
  };
  for (const Caso& c : {Caso{Qt::Key_F2, 2}, Caso{Qt::Key_Escape, 0}}) {
    Demo d;
    const long antes = d.cabeceras();
    d.factura("C0004", QDate(hoy().year(), 6, 15));
    ASSERT_FALSE(HasFatalFailure());
    QString titulo;
    d.dialogs.expectModal().form(QStringLiteral("FrmConfirmaCCosto")).drive([&](QDialog& w) {
      auto& v = static_cast<costcentres::FrmConfirmaCCosto&>(w);
      titulo = v.LblTitulo->text();
      EXPECT_EQ(v.FgCCosto.Rows(), 3);
      QTest::keyClick(v.VistaFgCCosto, c.tecla);
    });
    if (c.tecla == Qt::Key_Escape)
      d.dialogs.expectMsgBox().prompt(QStringLiteral("Grabación Cancelada por el Usuario")).title(QStringLiteral("Atención!!!"));
    d.dialogs.allowUnasked();
    d.graba();
    EXPECT_TRUE(titulo.startsWith(QLatin1String("FC"))) << titulo.toStdString();
    EXPECT_EQ(d.filas("4110100003"), c.filas);
    EXPECT_EQ(d.cabeceras(), antes + (c.filas ? 1 : 0));
    EXPECT_EQ(d.dialogs.remaining(), 0);
  }
}
}  // namespace democentrosdecosto_test
