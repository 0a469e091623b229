// What the voucher form's key preview does with each key, shift state and search box shown.
#include "voucher/reset/VistaPreviaTeclas.h"

#include <gtest/gtest.h>

namespace vistapreviateclas_test {
using namespace voucher;

namespace {

// One row of the key table. The fields follow the order of the braces in the list below, so a new
// field belongs at the end or every row shifts.
struct CasoTecla {
  // Becomes part of the test's name, so it must be unique and hold just letters, digits and
  // underscores.
  const char* nombre;
  int tecla;
  // A bit mask: 1 is Shift, 2 is Ctrl and 4 is Alt, added together. Ctrl+Shift is 3 and Shift+Alt
  // is 5.
  int shift;
  bool cabecera;  // BusquedaCodigo1 shown
  bool grilla;    // BusquedaCodigo2 shown
  AccionTecla esperada;
};

class Tecla : public ::testing::TestWithParam<CasoTecla> {};

TEST_P(Tecla, Accion) {
  const CasoTecla& c = GetParam();
  EXPECT_EQ(VistaPreviaTecla(c.tecla, c.shift, EstadoVistaPrevia{c.cabecera, c.grilla}), c.esperada);
}

// Key codes, not characters. Function keys run in sequence from F1 at 112, which gives the bare
// 114, 117 to 120 and 123 in the rows below.
constexpr int kEnter = 13, kArriba = 38, kAbajo = 40, kF2 = 113, kF5 = 116, kF11 = 122;
using A = AccionTecla;

// The rows fix which rule wins. Shift alone with Enter or an arrow changes tab even with a box
// shown, while a mask of 3 or 5 goes to the bar. With a box shown, F5 belongs to it, the header's
// box before the grid's, and the other keys tried give nothing.
INSTANTIATE_TEST_SUITE_P(
    VistaPrevia, Tecla,
    ::testing::Values(
        CasoTecla{"ShiftEnterPasaDePestana", kEnter, 1, false, false, A::SiguientePestana},
        CasoTecla{"ShiftArriba", kArriba, 1, false, false, A::SiguientePestana},
        CasoTecla{"ShiftAbajoConCajaVisible", kAbajo, 1, true, false, A::SiguientePestana},
        CasoTecla{"EnterSoloALaBarra", kEnter, 0, false, false, A::Barra},
        CasoTecla{"CtrlShiftEnterALaBarra", kEnter, 3, false, false, A::Barra},
        CasoTecla{"ShiftAltAbajoALaBarra", kAbajo, 5, false, false, A::Barra},
        CasoTecla{"F2Nunca", kF2, 0, false, false, A::Ninguna},
        CasoTecla{"CtrlF2Nunca", kF2, 2, false, false, A::Ninguna},
        CasoTecla{"F6Nunca", 117, 0, false, false, A::Ninguna},
        CasoTecla{"F7Nunca", 118, 1, false, false, A::Ninguna},
        CasoTecla{"F8Nunca", 119, 0, false, false, A::Ninguna},
        CasoTecla{"F9Nunca", 120, 4, false, false, A::Ninguna},
        CasoTecla{"F12Nunca", 123, 0, false, false, A::Ninguna},
        CasoTecla{"F11Nunca", kF11, 0, false, false, A::Ninguna},
        CasoTecla{"ShiftF11Nunca", kF11, 1, false, false, A::Ninguna},
        CasoTecla{"CtrlF11ALaBarra", kF11, 2, false, false, A::Barra},
        CasoTecla{"CtrlF11ConCajaNada", kF11, 2, true, false, A::Ninguna},
        CasoTecla{"F5SinCajaALaBarra", kF5, 0, false, false, A::Barra},
        CasoTecla{"F3SinCajaALaBarra", 114, 0, false, false, A::Barra},
        CasoTecla{"EscapeSinCajaALaBarra", 27, 0, false, false, A::Barra},
        CasoTecla{"F5ConCajaDeCabecera", kF5, 0, true, false, A::F5Cabecera},
        CasoTecla{"F5ConAmbasGanaLaCabecera", kF5, 0, true, true, A::F5Cabecera},
        CasoTecla{"F5ConCajaDeGrilla", kF5, 2, false, true, A::F5Grilla},
        CasoTecla{"LetraConCajaNada", 'A', 0, true, false, A::Ninguna},
        CasoTecla{"EnterConCajaNada", kEnter, 0, false, true, A::Ninguna},
        CasoTecla{"F3ConCajaNada", 114, 0, false, true, A::Ninguna}),
    [](const ::testing::TestParamInfo<CasoTecla>& i) { return std::string(i.param.nombre); });

// The search starts after the current tab, wraps round and tries the current one last. From 2 with
// tabs 0 and 2 visible, 3 is hidden and the wrap finds 0.
TEST(VistaPrevia, SiguientePestanaVisible) {
  const std::vector<bool> todas{true, true, true, true};
  EXPECT_EQ(SiguientePestanaVisible(0, todas), 1);
  EXPECT_EQ(SiguientePestanaVisible(3, todas), 0);  // from the last to the first
  EXPECT_EQ(SiguientePestanaVisible(0, {true, false, true, false}), 2);
  EXPECT_EQ(SiguientePestanaVisible(2, {true, false, true, false}), 0);
  EXPECT_EQ(SiguientePestanaVisible(1, {false, true, false, false}), 1);  // only itself
  EXPECT_EQ(SiguientePestanaVisible(0, {false, false, false, false}), -1);
  EXPECT_EQ(SiguientePestanaVisible(-1, {false, true, true}), 1);  // no current tab
  EXPECT_EQ(SiguientePestanaVisible(0, {}), -1);
}

}  // namespace
}  // namespace vistapreviateclas_test
