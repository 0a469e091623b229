// The limit of three VAT rates on the article lines, and the whole-voucher check's refusal.
#include "voucher/FormFixture.h"
#include "voucher/VoucherFixture.h"
#include "platform/ui/FlexGrid.h"
#include "support/ScriptedDialogs.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/rules/AlicuotasIva.h"
#include "voucher/rules/Reglas.h"

#include <gtest/gtest.h>

#include <vector>

namespace alicuotasiva_test {
namespace {

// A rate written "21e" is an exempt line's: the grid keeps the default rate in its cell.
ui::FlexGrid grilla(const std::vector<const char*>& tasas) {
  // Row 0 is left for the headings, so the rate at index i goes to row i + 1. The width of 117
  // takes in columns 18 and 35, the two filled here.
  ui::FlexGrid g;
  g.setCols(117);
  g.setRows(static_cast<int>(tasas.size()) + 1);
  for (size_t i = 0; i < tasas.size(); ++i) {
    QString t = QString::fromUtf8(tasas[i]);
    // The mark is cut off before the text is stored: "21e" leaves "21" in column 35 and "-1" in
    // column 18, while "21" leaves "0" in column 18.
    const bool exento = t.endsWith(QLatin1Char('e'));
    if (exento) t.chop(1);
    g.setTextMatrix(static_cast<int>(i) + 1, 35, t);
    g.setTextMatrix(static_cast<int>(i) + 1, 18, exento ? QStringLiteral("-1") : QStringLiteral("0"));
  }
  return g;
}

// Rates count by value, not by text: "21", "21,00" and " 21 " are one. Zero and blank cells add
// nothing, and neither do exempt lines. With 10,5, 27 and 5 taxed, an exempt 21 leaves three
// rates, but one taxed line at 21 makes four.
TEST(ValidaCantidadAlicuotas, HastaTresTasasDistintas) {
  struct Caso {
    const char* nombre;
    std::vector<const char*> tasas;
    bool valida;
  } casos[] = {
      {"sin lineas", {}, true},
      {"solo tasa 0 y blancos", {"0", "", " ", "0,00"}, true},
      {"diez de 21 y dos de 10,5", {"21", "21", "21", "21", "21", "10,5", "21", "21", "21", "21", "10,5", "21"}, true},
      {"cuatro tasas", {"21", "10,5", "27", "5"}, false},
      {"la misma tasa escrita de dos modos", {"21", "21,00", " 21 ", "10,5", "27"}, true},
      {"blancos entre medio", {"", "21", "", "10,5", "", "27", ""}, true},
      {"cuarta tasa tras blancos", {"21", "", "10,5", "27", "", "2,5"}, false},
      {"tres tasas y lineas exentas", {"10,5", "21e", "27", "5", "21e"}, true},
      {"cuatro tasas aunque haya exentas", {"10,5", "21e", "27", "5", "21"}, false},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    EXPECT_EQ(voucher::ValidaCantidadAlicuotas(grilla(k.tasas)), k.valida);
  }
}

// Runs the same limit through the form, where a refusal must also show its message and raise
// mErrorValidacion.
TEST(VerificaAlicuotasCpte, LaCuartaTasaSeRechazaConSuMensaje) {
  vouchertest::SesionVentas sesion;
  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas f;
  vouchertest::disponeGrillas(f, 4);
  // Rows 1 to 3 get 10, 20 and 30, exactly the limit, so the first check passes without a message.
  // Row 4 is still without a rate.
  for (int r = 1; r <= 3; ++r) f.MSFlexGrid2.setTextMatrix(r, 35, QString::number(r * 10));
  EXPECT_TRUE(f.reglas().VerificaAlicuotasCpte());
  EXPECT_FALSE(f.estado.mErrorValidacion);
  f.MSFlexGrid2.setTextMatrix(4, 35, QStringLiteral("5"));
  // Queued before the call, because the message opens inside VerificaAlicuotasCpte and needs its
  // answer ready.
  dialogs.expectMsgBox()
      .prompt(QStringLiteral("El comprobante no puede tener más de 3 alicuotas. Corrijalo para continuar."))
      .style(ui::vbInformation)
      .title(QStringLiteral("Aviso"))
      .answer(ui::vbOK);
  EXPECT_FALSE(f.reglas().VerificaAlicuotasCpte());
  EXPECT_TRUE(f.estado.mErrorValidacion);
}

}  // namespace
}  // namespace alicuotasiva_test
