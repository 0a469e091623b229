// The rate query's wait window offscreen: the mode read from the electronic-invoice address on
// every load, the dots per tick across loads, and the close button's fresh start.
#include "voucher/rules/frmStatusPeticionRentas.h"

#include "support/Texto.h"
#include "voucher/VoucherFixture.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace frmstatuspeticionrentas_test {
using voucher::frmStatusPeticionRentas;
using vouchertest::cfg;

namespace {

// A window of its own for each test: the program's one would carry the dots over.
// The one an earlier test left is discarded before the new one is made; a discarded one is
// unloaded (its timer stopped) and deleted at once, so that it ticks into no later test.
void descartaYBorra() {
  if (frmStatusPeticionRentas::existe()) frmStatusPeticionRentas::instancia().Unload();
  frmStatusPeticionRentas::descarta();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct VentanaNueva {
  VentanaNueva() : w((descartaYBorra(), frmStatusPeticionRentas::instancia())) {}
  ~VentanaNueva() { descartaYBorra(); }
  frmStatusPeticionRentas& w;
};

}  // namespace

TEST(StatusPeticionRentas, ModoSegunLaDireccionDeFacturaElectronica) {
  struct Caso {
    const char* url;
    bool prueba;
  } casos[] = {
      {"https://wswhomo.afip.example/wsfev1", true},
      {"https://x.homo.y", true},
      {"https://x.HOMO.y", true},
      {"xHomo", true},
      {"", false},
      {"https://servicios1.example.gob.ar/wsfev1", false},
      {"homologacion.example", false},
      {"  homo.example", false},  // trimmed first: "homo" at the start again
  };
  for (const Caso& c : casos) {
    vouchertest::SesionVentas sesion(cfg(QStringLiteral("WSFE_URL"), QString::fromLatin1(c.url)));
    VentanaNueva v;
    v.w.PonMensaje(QStringLiteral("Solicitando Alícuota de IIBB"));
    EXPECT_EQ(str(v.w.LblModo->text()), c.prueba ? "AMBIENTE DE PRUEBA" : "MODO PRODUCCION") << c.url;
    EXPECT_EQ(v.w.palette().color(QPalette::Window), c.prueba ? QColor(255, 0, 0) : QColor(Qt::white)) << c.url;
    EXPECT_EQ(str(v.w.lblMensaje->text()), "Solicitando Alícuota de IIBB");
    EXPECT_EQ(str(v.w.lblProgress->text()), "") << c.url;  // no tick yet
  }
}

TEST(StatusPeticionRentas, VentanaYControles) {
  vouchertest::SesionVentas sesion;
  VentanaNueva v;
  v.w.Muestra();
  EXPECT_EQ(str(v.w.windowTitle()), "Enviando Petición");
  EXPECT_TRUE(v.w.windowFlags() & Qt::Tool);
  EXPECT_FALSE(v.w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(str(v.w.Label1->text()), "Enviando Petición Por favor Espere...");
  EXPECT_EQ(str(v.w.cmdCerrar->text()), "&Cerrar");
  EXPECT_FALSE(v.w.cmdCerrar->isVisible());
  EXPECT_EQ(v.w.Timer1.interval(), 500);
  EXPECT_TRUE(v.w.Timer1.isActive());
  EXPECT_EQ(str(v.w.lblProgress->font().family()), "Liberation Sans");
  v.w.Unload();
  EXPECT_FALSE(v.w.isVisible());
  EXPECT_FALSE(v.w.Timer1.isActive());
}

TEST(StatusPeticionRentas, PuntosPorTicYEntreCargas) {
  vouchertest::SesionVentas sesion;
  VentanaNueva v;
  v.w.PonMensaje(QStringLiteral("x"));
  QStringList vistos;
  for (int i = 0; i < 5; ++i) {
    v.w.Timer1_Timer();
    vistos << v.w.lblProgress->text();
  }
  EXPECT_EQ(vistos, (QStringList{"", ".", "..", "...", ""}));
  v.w.Unload();

  // A second query goes on from where the first left, with the dots emptied on load.
  v.w.PonMensaje(QStringLiteral("x"));
  EXPECT_EQ(str(v.w.lblProgress->text()), "");
  v.w.Timer1_Timer();
  EXPECT_EQ(str(v.w.lblProgress->text()), ".");

  // The close button discards the window: the next one starts from no dots.
  v.w.cmdCerrar->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(frmStatusPeticionRentas::existe());
  auto& otra = frmStatusPeticionRentas::instancia();
  otra.PonMensaje(QStringLiteral("x"));
  otra.Timer1_Timer();
  otra.Timer1_Timer();
  EXPECT_EQ(str(otra.lblProgress->text()), ".");
}

TEST(StatusPeticionRentas, AgregaMensajeBajaAlFinal) {
  vouchertest::SesionVentas sesion;
  VentanaNueva v;
  v.w.Muestra();
  for (int i = 0; i < 40; ++i) v.w.agregaMensaje(QStringLiteral("línea %1").arg(i));
  EXPECT_TRUE(v.w.txtDisplay->toPlainText().endsWith(QStringLiteral("línea 39\n")));
  QScrollBar* barra = v.w.txtDisplay->verticalScrollBar();
  barra->setValue(0);
  v.w.agregaMensaje(QStringLiteral("última"));
  EXPECT_GT(barra->maximum(), 0);
  EXPECT_EQ(barra->value(), barra->maximum());
}
}  // namespace frmstatuspeticionrentas_test
