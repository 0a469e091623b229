// The window hands its controls' events to the subsystems' objects in place when the event comes:
// an object put in place after the window was built gets them, and the one it replaced is gone.
#include "voucher/FrmMvVentas.h"
#include "voucher/actions/Acciones.h"
#include "voucher/grids/Grillas.h"

#include "platform/ui/FlexGridView.h"
#include "platform/ui/WidgetRegistry.h"
#include "support/ScriptedDialogs.h"
#include "totals/clsTotales.h"
#include "voucher/VoucherFixture.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace frmmvventas_test {
namespace {

struct Registro {
  QStringList llamadas;
  int vivos = 0;  // objects of the fakes alive
};

class AccionesRegistro : public voucher::Acciones {
 public:
  AccionesRegistro(voucher::FrmMvVentas& f, Registro& r) : Acciones(f), r_(r) { ++r_.vivos; }
  ~AccionesRegistro() override { --r_.vivos; }
  void UtilKit1_click(const QString& Accion) override { r_.llamadas << QStringLiteral("UtilKit1:") + Accion; }

 private:
  Registro& r_;
};

class GrillasRegistro : public voucher::Grillas {
 public:
  GrillasRegistro(voucher::FrmMvVentas& f, Registro& r, const char* nombre) : Grillas(f), r_(r), nombre_(nombre) {}
  void MSFlexGrid2_DblClick() override { r_.llamadas << QStringLiteral("DblClick:") + QLatin1String(nombre_); }

 private:
  Registro& r_;
  const char* nombre_;
};

TEST(Subsistemas, LosEventosLleganAlObjetoPuestoDespues) {
  Registro r;
  voucher::FrmMvVentas f;
  f.instala<GrillasRegistro>(r, "primero");
  f.VistaMSFlexGrid2->DblClick();
  GrillasRegistro& segundo = f.instala<GrillasRegistro>(r, "segundo");
  EXPECT_EQ(&f.grillas(), &segundo);
  f.VistaMSFlexGrid2->DblClick();
  Q_EMIT f.UtilKit1->click(QStringLiteral("CONSULTAR"));  // the form's own actions: not recorded
  f.instala<AccionesRegistro>(r);
  Q_EMIT f.UtilKit1->click(QStringLiteral("CONSULTAR"));
  EXPECT_EQ(r.llamadas, (QStringList{QStringLiteral("DblClick:primero"), QStringLiteral("DblClick:segundo"),
                                     QStringLiteral("UtilKit1:CONSULTAR")}));
  f.instala<voucher::Acciones>();
  EXPECT_EQ(r.vivos, 0);  // a replaced object is destroyed
}

// A header box by its DataField, without regard to case; a box given another field answers
// to that one from then on, and none answers to the field nobody carries.
TEST(CampoCabecera, LaCajaDelCampoAunSiCambiaDeCampo) {
  voucher::FrmMvVentas f;
  QLineEdit* cuenta = f.CampoCabecera(QStringLiteral("CUENTA"));
  ASSERT_NE(cuenta, nullptr);
  EXPECT_EQ(f.CampoCabecera(QStringLiteral("cuenta")), cuenta);
  EXPECT_EQ(f.CampoCabecera(QStringLiteral("NO_EXISTE")), nullptr);
  ui::setDataField(cuenta, QStringLiteral("OTRA_CUENTA"));
  EXPECT_EQ(f.CampoCabecera(QStringLiteral("CUENTA")), nullptr);
  EXPECT_EQ(f.CampoCabecera(QStringLiteral("otra_cuenta")), cuenta);
  ui::setDataField(cuenta, QStringLiteral("Cuenta"));
  EXPECT_EQ(f.CampoCabecera(QStringLiteral("CUENTA")), cuenta);
}

// A field no box carries is answered again once a box joins the form with it or a box is given
// it; a box destroyed answers no more.
TEST(CampoCabecera, UnCampoQueFaltabaSeEncuentraCuandoAparece) {
  voucher::FrmMvVentas f;
  // Asked by a text and by a name written in the code, the same box at every step.
  const auto campo = [&f](const char* nombre) {
    QLineEdit* porTexto = f.CampoCabecera(QString::fromLatin1(nombre));
    EXPECT_EQ(f.CampoCabecera(QLatin1String(nombre)), porTexto) << nombre;
    return porTexto;
  };
  EXPECT_EQ(campo("CAMPO_NUEVO"), nullptr);
  auto* nueva = ui::WidgetRegistry::of(&f).add(new QLineEdit(&f), QStringLiteral("TXTFIELDS"), 150);
  EXPECT_EQ(campo("CAMPO_NUEVO"), nullptr) << "the box carries no field yet";
  ui::setDataField(nueva, QStringLiteral("Campo_Nuevo"));
  EXPECT_EQ(campo("CAMPO_NUEVO"), nueva);
  EXPECT_EQ(campo("OTRO_NUEVO"), nullptr);
  QLineEdit* cuenta = campo("CUENTA");
  ASSERT_NE(cuenta, nullptr);
  // More names than the last answers kept: the first ones are still answered.
  for (int i = 0; i < 40; ++i) EXPECT_EQ(campo(QStringLiteral("FALTA_%1").arg(i).toLatin1().constData()), nullptr);
  EXPECT_EQ(campo("CUENTA"), cuenta);
  EXPECT_EQ(campo("cuenta"), cuenta);
  ui::setDataField(cuenta, QStringLiteral("OTRO_NUEVO"));
  EXPECT_EQ(campo("OTRO_NUEVO"), cuenta);
  EXPECT_NE(campo("CUENTA"), cuenta) << "the box now carries another field";
  delete nueva;
  EXPECT_EQ(campo("CAMPO_NUEVO"), nullptr);
}

// The form's totals find an article of the master (no price list) as the article lookup does:
// by its barcodes too, not only by its own code.
TEST(TotalesDelFormulario, ElArticuloSinListaSeEncuentraPorSuCodigoDeBarras) {
  vouchertest::SesionDemo demo;
  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas f;
  for (const char* codigo : {"1002", "7790002000014", "7790002000021"}) {
    int16_t clase = 1;
    EXPECT_EQ(f.Totales().ImporteLista(QString(), clase, QLatin1String(codigo)), rt::Money::fromUnits(900)) << codigo;
  }
  EXPECT_TRUE(dialogs.asked().empty());  // no "El Artículo informado no existe!!!"
}

}  // namespace
}  // namespace frmmvventas_test
