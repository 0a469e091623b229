/*
 * Writes configuration keys into a sales test session, runs the startup readers on them and
 * compares what they return or leave in the form state. The table test covers defaults, trimming,
 * letter case and number formats one key at a time. The other tests cover the VAT condition, the
 * picture folder, the currency index and the company texts. Readers that fill a state get it by
 * reference, so a key has to be set before its reader runs.
 */
#include "voucher/VoucherFixture.h"
#include "voucher/startup/ConfiguracionInicio.h"

#include <functional>
#include <gtest/gtest.h>

namespace configuracioninicio_test {
using vouchertest::SesionVentas;
using voucher::FormState;

using namespace data;

namespace {

// The flag rows pin the exact comparison: case is ignored but blanks are not trimmed, so "no"
// turns HabilitaGridTPV off while "NO " leaves it on, and " SI" does not count as yes. For
// VigenciaPresupuestos both "0" and "abc" fall back to 15. In TopeMPEfectivoCF the dot groups
// thousands and the comma marks decimals: "1.000,50" reads as 1000.5.
TEST(ConfiguracionInicio, ValoresLeidosYAusentes) {
  SesionVentas s;
  struct Caso {
    const char* que;
    const char* clave;
    const char* valor;  // nullptr: the key absent
    // Takes both objects because the readers spread their results over them: LargoDescripcion
    // lands in EstadoVentas, the other checked values in FormState.
    std::function<bool(const FormState&, const voucher::EstadoVentas&)> ok;
  } casos[] = {
      {"HabilitaGridTPV ausente", "HabilitaGridTPV", nullptr, [](auto& f, auto&) { return f.ModificaArtLuegoDeCargado; }},
      {"HabilitaGridTPV no", "HabilitaGridTPV", "no", [](auto& f, auto&) { return !f.ModificaArtLuegoDeCargado; }},
      {"HabilitaGridTPV NO con blanco", "HabilitaGridTPV", "NO ", [](auto& f, auto&) { return f.ModificaArtLuegoDeCargado; }},
      {"VigenciaPresupuestos 0", "VigenciaPresupuestos", "0", [](auto& f, auto&) { return f.VigenciaPresupuestos == 15; }},
      {"VigenciaPresupuestos abc", "VigenciaPresupuestos", "abc", [](auto& f, auto&) { return f.VigenciaPresupuestos == 15; }},
      {"VigenciaPresupuestos 30", "VigenciaPresupuestos", "30", [](auto& f, auto&) { return f.VigenciaPresupuestos == 30; }},
      {"LenDescripcion ausente", "LenDescripcion", nullptr, [](auto&, auto& m) { return m.LargoDescripcion == 100; }},
      {"LenDescripcion 60", "LenDescripcion", "60", [](auto&, auto& m) { return m.LargoDescripcion == 60; }},
      {"Stk_Nivel2 vacío", "Stk_Nivel2", "", [](auto& f, auto&) { return f.StkNivel2 == rt::Value(int32_t(0)); }},
      {"Stk_Nivel2 ausente", "Stk_Nivel2", nullptr, [](auto& f, auto&) { return f.StkNivel2 == rt::Value(int32_t(0)); }},
      {"Stk_Nivel2 color", "Stk_Nivel2", "255", [](auto& f, auto&) { return f.StkNivel2 == rt::Value(QStringLiteral("255")); }},
      {"PIVA 21", "PIVA", "21", [](auto& f, auto&) { return f.PIVA == 21.0; }},
      {"SI sin recortar", "NPSinAprobar", " SI", [](auto& f, auto&) { return !f.NPSinAprobar; }},
      {"si en minúsculas", "NPSinAprobar", "si", [](auto& f, auto&) { return f.NPSinAprobar; }},
      {"TopeMPEfectivoCF", "TopeMPEfectivoCF", "1.000,50",
       [](auto& f, auto&) { return f.TopeMPEfectivoCF == rt::Money::fromDouble(1000.5); }},
      {"MuestraStockDeposito", "MuestraStockDeposito", "SI", [](auto& f, auto&) { return f.ChkStockDepositoValor == 1; }},
      {"MOTIVOSTOCKDEFAULT recortado", "MOTIVOSTOCKDEFAULT", " 3 ", [](auto& f, auto&) { return f.MotivoStockDefault == QLatin1String("3"); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // A null QString stands for the absent key, while "" becomes an empty, non-null one, which
    // keeps the two Stk_Nivel2 rows distinct. The session is shared, so a key set by one row is
    // still there for the following rows; each check therefore looks only at its own key.
    s.setCfg(QString::fromLatin1(c.clave), c.valor ? QString::fromUtf8(c.valor) : QString());
    // Fresh objects for each row, so a value read for an earlier one cannot satisfy this check.
    FormState f;
    voucher::EstadoVentas m;
    voucher::LeeConfigGrillaTPV(f);
    voucher::LeeConfigVigencia(f, m);
    // Condition 1 keeps the configured VAT rate; with 5 or 7 the "PIVA 21" row would read 0.
    voucher::LeeConfigPrimerBloque(f, m, 1);
    EXPECT_TRUE(c.ok(f, m));
  }
}

TEST(ConfiguracionInicio, SinIvaParaLasCondiciones5y7) {
  SesionVentas s(vouchertest::cfg(QStringLiteral("PIVA"), QStringLiteral("21")) +
                 vouchertest::cfg(QStringLiteral("PIVAREC"), QStringLiteral("10,5")));
  // Condition 1 is the control: it shows that 21 and "10,5" are really read, so the zeros for 5
  // and 7 come from the condition.
  for (int condicion : {1, 5, 7}) {
    FormState f;
    voucher::EstadoVentas m;
    voucher::LeeConfigPrimerBloque(f, m, condicion);
    const bool sinIva = condicion != 1;
    EXPECT_EQ(f.PIVA, sinIva ? 0.0 : 21.0) << condicion;
    EXPECT_EQ(f.PIVAREC, sinIva ? 0.0 : 10.5) << condicion;
  }
}

TEST(ConfiguracionInicio, RutaImagenesYMonedaVentas) {
  SesionVentas s;
  FormState f;
  // A value of blanks only counts as unset and gives the default folder.
  s.setCfg(QStringLiteral("RutaImagenes"), QStringLiteral("   "));
  voucher::LeeRutaImagenes(f);
  EXPECT_EQ(f.RutaImagenes, QStringLiteral("Imagenes\\ImagenesWeb\\"));
  // Outer blanks go, the closing backslash stays.
  s.setCfg(QStringLiteral("RutaImagenes"), QStringLiteral(" Fotos\\ "));
  voucher::LeeRutaImagenes(f);
  EXPECT_EQ(f.RutaImagenes, QStringLiteral("Fotos\\"));

  struct Caso {
    const char* valor;
    bool varias;
    // The index is the configured number less one: "2" gives 1, and "0" or an absent key gives -1.
    // With varias false the result is -1 even for "2".
    int indice;
  } casos[] = {{"1", true, 0}, {"2", true, 1}, {"0", true, -1}, {nullptr, true, -1}, {"2", false, -1}};
  for (const Caso& c : casos) {
    s.setCfg(QStringLiteral("MonedaVentas"), c.valor ? QString::fromLatin1(c.valor) : QString());
    EXPECT_EQ(voucher::LeeIndiceMonedaVentas(c.varias), c.indice) << (c.valor ? c.valor : "ausente") << c.varias;
  }
}

TEST(ConfiguracionInicio, TextosDeLaEmpresa) {
  SesionVentas s(vouchertest::cfg(QStringLiteral("NOMBRE"), QStringLiteral("Comercio")) +
                 vouchertest::cfg(QStringLiteral("CALLE"), QStringLiteral("Mitre")) +
                 vouchertest::cfg(QStringLiteral("NUMERO"), QStringLiteral("12")) +
                 vouchertest::cfg(QStringLiteral("TELEFONO"), QStringLiteral("555")));
  const voucher::TextosEmpresa t = voucher::LeeTextosEmpresa();
  EXPECT_EQ(t.nombre, QStringLiteral("Comercio"));
  EXPECT_EQ(t.domicilio, QStringLiteral("Mitre 12  \r\nTel:555"));  // the absent town reads one blank
}

}  // namespace
}  // namespace configuracioninicio_test
