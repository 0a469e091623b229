// The voucher form, its dialogs and the closing, cash and sending windows opened over the demo
// at 1280 x 1024, in the application's default font, with the text fitting installed as the program installs it: no visible caption,
// label or grid column cuts its text, and no window is wider than the screen. A picture of each
// goes to the test's folder (VENTAS_CAPTURAS names another) to be looked at.
#include "voucher/DemoFormFixture.h"

#include "cash/FrmSalidaCaja.h"
#include "cash/frmCierreZVentas.h"
#include "customers/FrmCliEventual.h"
#include "platform/ui/AjusteTextos.h"
#include "platform/ui/FrmInputContrasenia.h"
#include "sending/FrmEnviar.h"
#include "support/TestEnvironment.h"
#include "support/TextosQueCaben.h"
#include "voucher/actions/Acciones.h"
#include "voucher/types/Tipos.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPixmap>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

std::string lista(const QStringList& l) { return l.join(QStringLiteral("\n")).toStdString(); }

QString carpetaCapturas() {
  const QString dada = qEnvironmentVariable("VENTAS_CAPTURAS");
  const QString carpeta = dada.isEmpty() ? testsupport::freshFolder(QStringLiteral("capturas")) : dada;
  QDir().mkpath(carpeta);
  return carpeta;
}

}  // namespace

TEST(TextosDemo, NingunaVentanaCortaSusTextos) {
  ui::InstalaAjusteTextos();
  vouchertest::FormularioDemo d;
  ASSERT_TRUE(d.cargado);
  d.dialogs.allowUnasked();
  d.f.estado.pLlamadaInterna = false;
  d.f.acciones().UtilKit1_click(QStringLiteral("NUEVO"));
  d.f.CmbTC->setCurrentIndex(d.f.tipos().ObtieneIndexTC(QStringLiteral("FC")));
  d.f.resize(1280, 1024);
  ASSERT_TRUE(vouchertest::muestraActivo(d.f));
  d.asienta();
  const QString capturas = carpetaCapturas();
  d.f.grab().save(QDir(capturas).filePath(QStringLiteral("FrmMvVentas.png")));
  EXPECT_EQ(lista(testsupport::textosCortados(d.f)), "") << "FrmMvVentas";

  struct Ventana {
    const char* nombre;
    std::function<std::unique_ptr<QWidget>()> crea;
  } ventanas[] = {
      {"frmCierreZVentas", [] { return std::make_unique<cash::frmCierreZVentas>(); }},
      {"FrmSalidaCaja", [] { return std::make_unique<cash::FrmSalidaCaja>(); }},
      {"FrmEnviar", [] { return std::make_unique<sending::FrmEnviar>(); }},
      {"FrmCliEventual", [&d] { return std::make_unique<customers::FrmCliEventual>(&d.f); }},
      {"FrmInputContrasenia", [&d] { return std::make_unique<ui::FrmInputContrasenia>(&d.f); }},
  };
  for (const Ventana& v : ventanas) {
    SCOPED_TRACE(v.nombre);
    std::unique_ptr<QWidget> w = v.crea();
    w->show();
    d.asienta();
    w->grab().save(QDir(capturas).filePath(QLatin1String(v.nombre) + QStringLiteral(".png")));
    EXPECT_EQ(lista(testsupport::textosCortados(*w)), "") << v.nombre;
    EXPECT_LE(w->width(), 1280) << v.nombre;
    w->hide();
  }
}
