// Cost, margin, rate and price following each other on the registration window.
#include "articles/ArtAltaFixture.h"

#include <gtest/gtest.h>

namespace frmartaltaprecio_test {
namespace {

using artaltatest::Sesion;

// One row is one confirmation: the boxes before it, the settings that apply, and what price,
// margin and last price must be afterwards.
struct Caso {
  const char* nombre;
  const char* campo;     // the box confirmed
  // Not the only way to move the price: confirming the cost does so with this false, while
  // confirming the price makes the margin follow.
  bool utilidad;         // the margin drives the price
  const char* costo;
  const char* margen;
  const char* tasa;
  const char* precio;
  bool exento;
  bool conIva;           // MaestroArticuloConIva
  // A computed price has two decimals, as in 130,00; one that was not computed keeps the text as
  // typed, as in 99.
  const char* precioEsperado;
  const char* margenEsperado;
  double ultimoPrecio;   // -1: unchanged (left at 0)
};

// Forwards, 100 x 1.30 x 1.21 = 157.30; backwards, 157.30 / 1.21 = 130, which is 30 over the cost.
// An exempt article or prices without VAT drop the 1.21.
TEST(CalculaPrecio, CostoMargenTasaYPrecio) {
  // A margin of 0 or less leaves the price alone, and a price that would give no gain sets the
  // margin to 0, never below. With 10 and 33,33 the price is 16.13293, kept as 16.1329 and shown
  // as 16,13; confirming the shown 16,13 gives 13.3306 without VAT, so the margin slips to 33,31.
  const Caso casos[] = {
      {"precio desde el margen", "Utl_P1", true, "100", "30", "21", "", false, true, "157,30", "30", 157.3},
      {"el costo mueve el precio", "Costo", false, "100", "30", "21", "", false, true, "157,30", "30", 157.3},
      {"margen desde el precio", "Precio", false, "100", "", "21", "157,30", false, true, "157,30", "30", -1},
      {"exento: sin IVA", "Utl_P1", true, "100", "30", "21", "", true, true, "130,00", "30", 130},
      {"exento: margen", "Precio", false, "100", "", "21", "130", true, true, "130", "30", -1},
      {"precios sin IVA", "Utl_P1", true, "100", "30", "21", "", false, false, "130,00", "30", 130},
      {"sin IVA: margen", "Precio", false, "100", "", "21", "130", false, false, "130", "30", -1},
      {"tasa vacia: PIVA", "Utl_P1", true, "100", "30", "", "", false, true, "157,30", "30", 157.3},
      {"tasa 0: PIVA", "Utl_P1", true, "100", "30", "0", "", false, true, "157,30", "30", 157.3},
      {"margen 0 no toca el precio", "Utl_P1", true, "100", "0", "21", "99", false, true, "99", "0", -1},
      {"margen negativo", "Costo", false, "100", "-5", "21", "99", false, true, "99", "-5", -1},
      {"precio igual al costo", "Precio", false, "100", "7", "21", "121", false, true, "121", "0", -1},
      {"precio bajo el costo", "Precio", false, "100", "7", "21", "50", false, true, "50", "0", -1},
      {"costo 0", "Precio", false, "0", "7", "21", "50", false, true, "50", "0", -1},
      {"cuatro decimales guardados", "Utl_P1", true, "10", "33,33", "21", "", false, true, "16,13", "33,33", 16.1329},
      {"el precio mostrado confirmado", "Precio", false, "10", "33,33", "21", "16,13", false, true, "16,13", "33,31", -1},
      {"otro campo: nada", "Descripcion", false, "100", "30", "21", "1", false, true, "1", "30", -1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Sesion s(artaltatest::config(QStringLiteral("PIVA"), QStringLiteral("21")) +
             artaltatest::config(QStringLiteral("MaestroArticuloConIva"), QLatin1String(c.conIva ? "SI" : "NO")));
    auto& f = s.f();
    s.campo("Costo").setText(QLatin1String(c.costo));
    s.campo("Utl_P1").setText(QString::fromUtf8(c.margen));
    s.campo("TasaIVA").setText(QLatin1String(c.tasa));
    s.campo("Precio").setText(QLatin1String(c.precio));
    f.CampoChk(QStringLiteral("Exento"))->setChecked(c.exento);
    // Everything is read from the boxes, so they must all be filled before this call.
    f.CalculaPrecio(QLatin1String(c.campo), c.utilidad);
    EXPECT_EQ(s.campo("Precio").text(), QLatin1String(c.precioEsperado));
    EXPECT_EQ(s.campo("Utl_P1").text(), QString::fromUtf8(c.margenEsperado));
    // The rate box is never changed by the computation.
    EXPECT_EQ(s.campo("TasaIVA").text(), QLatin1String(c.tasa));
    // Kept with four decimals, finer than the box shows, and written just when the price is
    // computed; confirming a typed price leaves it at 0.
    if (c.ultimoPrecio >= 0) EXPECT_EQ(s.e().UltimoPrecio, rt::Money::fromDouble(c.ultimoPrecio));
    else EXPECT_EQ(s.e().UltimoPrecio, rt::Money());
  }
}

}  // namespace
}  // namespace frmartaltaprecio_test
