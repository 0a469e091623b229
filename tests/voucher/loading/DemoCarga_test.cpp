// The demo's stored vouchers through the loader over a fresh demo database: the work order's
// tasks and other concept, the point-of-sale order corrected before it is shown.
#include "voucher/VoucherFixture.h"

#include "common/LineRecord.h"
#include "platform/runtime/Conversions.h"
#include "renumbering/Renumeracion.h"
#include "support/ScriptedDialogs.h"
#include "voucher/grids/ClsCmnCptes.h"

#include <gtest/gtest.h>

namespace democarga_test {
namespace {

// A session over the demo data with its own three grids, each with a header and one empty row as
// the loader expects.
struct Demo : vouchertest::SesionDemo {
  // Asks for no header, passing null, and uses the voucher's own type as the destination, so
  // nothing is being turned into another voucher.
  void carga(const QString& tc, const QString& id) {
    cmn.AsignarDatosComprobante(tc, id, QStringLiteral("0"), &tareas, &articulos, &otros, false, nullptr, false, QString(),
                                reparto, false, QString(), tc, letra, false, QString());
  }
  testsupport::ScriptedDialogs dialogs;
  voucher::ClsCmnCptes cmn;
  ui::FlexGrid tareas{2, common::ColTarea::kColumnas}, articulos{2, common::ColArticulo::kColumnas},
      otros{2, common::ColOtroConcepto::kColumnas};
  int32_t reparto = 0;
  QString letra;
};

// Two tasks and one concept, each grid with its header and closing empty row, give 4 and 3 rows.
TEST(DemoCarga, LaOrdenDeTrabajoLlenaSusTareasYOtrosConceptos) {
  Demo d;
  d.carga(QStringLiteral("OT"), QStringLiteral("000100000050X"));
  ASSERT_EQ(d.tareas.Rows(), 4);
  EXPECT_EQ(d.tareas.TextMatrix(1, common::ColTarea::Codigo), QStringLiteral("7"));
  EXPECT_EQ(d.tareas.TextMatrix(1, common::ColTarea::Cantidad), QStringLiteral("01:30"));
  EXPECT_EQ(d.tareas.TextMatrix(2, common::ColTarea::Cantidad), QStringLiteral("00:30"));
  ASSERT_EQ(d.otros.Rows(), 3);
  EXPECT_EQ(d.otros.TextMatrix(1, common::ColOtroConcepto::Detalle), QStringLiteral("Traslado del equipo"));
}

TEST(DemoCarga, ElPedidoDelPuntoDeVentaSeGuardaConSuIva) {
  Demo d;
  // Must be stored before the load, since the correction of the order takes place inside it.
  d.db.execute(vouchertest::cfg(QStringLiteral("PreciosFinales"), QStringLiteral("SI")));
  d.carga(QStringLiteral("NP"), QStringLiteral("999900000001X"));
  // Filters by voucher number alone and takes the first row found, from the table and not from the
  // grid.
  const auto valor = [&](const char* c) {
    return rt::toDouble(d.db.firstValue(QStringLiteral("SELECT %1 FROM V_MV_CPTEINSUMOS WHERE IDCOMPROBANTE = '999900000001X'")
                                            .arg(QLatin1String(c)),
                                        QLatin1String(c)));
  };
  EXPECT_EQ(valor("Importe"), 121);
  // The corrected unit amount of 121 times the quantity, 3.
  EXPECT_EQ(valor("Total"), 363);
  EXPECT_EQ(d.articulos.TextMatrix(1, common::ColArticulo::IdArticulo).trimmed(), QStringLiteral("1001"));
}

// The demo invoice moved to point of sale 1001 (as the renumbering program does) loads under its
// new number with the task lines it had; the old number is gone.
TEST(DemoCarga, LaFacturaRenumeradaSeCargaConSuNuevoNumero) {
  Demo d;
  // Starts from a new grid each time, so rows of the previous load cannot pass for rows of this
  // one. Blank codes are dropped, and the two lists compare task codes alone.
  auto lineas = [&](const QString& id) {
    d.tareas = ui::FlexGrid{2, common::ColTarea::kColumnas};
    d.carga(QStringLiteral("FC"), id);
    QStringList r;
    for (int i = 1; i < d.tareas.Rows(); ++i) r << d.tareas.TextMatrix(i, common::ColTarea::Codigo).trimmed();
    r.removeAll(QString());
    return r;
  };
  // Has to be read before the renumbering, because afterwards the old number no longer exists.
  const QStringList antes = lineas(QStringLiteral("000300000101A"));
  // Two empty lists would compare equal, and the check after the renumbering would then prove
  // nothing.
  ASSERT_FALSE(antes.isEmpty());
  renumbering::Renumeracion r;
  QString sql;
  r.GeneraFacturaEnBaseAOtra(QStringLiteral("FC"), QStringLiteral("0003"), QStringLiteral("00000101"), QStringLiteral("A"),
                             QStringLiteral("1001"), QStringLiteral("00000101"), QStringLiteral("A"), false, sql);
  // SinError is true on success; on failure the program's own message is printed with the test.
  ASSERT_TRUE(r.SinError) << r.LblMensaje.toStdString();
  // Point of sale 1001, number 00000101 and letter A joined together.
  EXPECT_EQ(lineas(QStringLiteral("100100000101A")), antes);
  EXPECT_EQ(antes.size(), 2);
  EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE IDCOMPROBANTE = '000300000101A'")), 0);
}

}  // namespace
}  // namespace democarga_test
