// The voucher form on the demo database lays its grids out when it loads.
#include "voucher/VoucherFixture.h"
#include "common/LineRecord.h"
#include "platform/db/SchemaLoader.h"
#include "support/ScriptedDialogs.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/startup/Arranque.h"

#include <gtest/gtest.h>

namespace disposicion_test {
namespace {

// Loads the form over the demo data and checks the laid-out grids, then asks how many lines the
// voucher may hold.
TEST(FrmMvVentasDisposicion, LaCargaDelFormularioDemoDisponeLaGrillaDeArticulos) {
  vouchertest::SesionVentas s;
  db::SchemaLoader::applyDemo(s.db.connection(), db::SchemaLoader::sourceDemoFolder());
  testsupport::ScriptedDialogs dialogs;
  dialogs.allowUnasked();
  voucher::FrmMvVentas form;
  form.estado.pLlamadaInterna = true;
  ASSERT_TRUE(form.arranque().Form_Load().iniciado());

  // A column counts as visible when its width is above zero. Joining the captions in column order
  // lets one comparison catch a column that appears, disappears or moves.
  QStringList visibles;
  for (int c = 0; c < form.MSFlexGrid2.Cols(); ++c)
    if (form.MSFlexGrid2.ColWidth(c) > 0) visibles << form.MSFlexGrid2.TextMatrix(0, c);
  EXPECT_EQ(visibles.join(QLatin1Char('|')),
            QStringLiteral("Código|Descripción|UD|Cant.|Importe|TOTAL|IVA|Impuestos|Bl/Pq|Cod.Proveedor"));
  EXPECT_EQ(form.MSFlexGrid2.Cols(), common::ColArticulo::kColumnas);
  // Row 0 holds the captions, so two rows mean one line ready for entry.
  EXPECT_EQ(form.MSFlexGrid2.Rows(), 2);
  EXPECT_EQ(form.MSFlexGrid1.Cols(), common::ColTarea::kColumnas);
  EXPECT_EQ(form.MSFlexGrid3.Cols(), common::ColOtroConcepto::kColumnas);
  // The demo's printed invoice A holds 10 lines.
  int16_t cant = 0, usadas = 0;
  // cant and usadas are filled by the call: the capacity, 10, and the lines taken, 0 because
  // nothing has been entered in the three grids.
  form.mCmnCptes.esElectronica = false;
  EXPECT_TRUE(form.mCmnCptes.ValidaCantidadLineasCpte("FC", "A", &form.MSFlexGrid1, &form.MSFlexGrid2,
                                                      &form.MSFlexGrid3, cant, usadas, 1, false));
  EXPECT_EQ(cant, 10);
  EXPECT_EQ(usadas, 0);
}

}  // namespace
}  // namespace disposicion_test
