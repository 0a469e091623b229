// On the demo database: a credit note naming the demo invoice takes its lines, and the demo's
// cancelled ticket is deleted whole, its log rows written.
#include "voucher/VoucherFixture.h"

#include "common/LineRecord.h"
#include "platform/db/Recordset.h"
#include "support/ScriptedDialogs.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/header/Cabecera.h"
#include "voucher/types/CatalogoTC.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <gtest/gtest.h>

namespace demorelaciones_test {
namespace {

// The base session is built before the dialogs and the form and destroyed after them, so the form
// has the demo database for its whole life.
struct Demo : vouchertest::SesionDemo {
  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas form;
  void tipo(const char* descripcion, const char* codigo) {
    // Signals stay blocked while the entry is added and selected, so no handler connected to the
    // list runs. The entry goes in last, which makes count() - 1 its index.
    const QSignalBlocker quieto(form.CmbTC);
    form.CmbTC->addItem(voucher::EntradaTC(QString::fromUtf8(descripcion), QLatin1String(codigo)));
    form.CmbTC->setCurrentIndex(form.CmbTC->count() - 1);
  }
};

}  // namespace

TEST(DemoRelaciones, LaNotaDeCreditoTomaLasLineasDeSuFactura) {
  Demo d;
  d.tipo("Nota de Credito", "NC");
  d.form.CampoCabecera(QStringLiteral("CUENTA"))->setText(QStringLiteral("C0001"));
  QString mensaje;
  db::Recordset rs;
  // Branch 0005, number 00000001 and letter A together name the invoice stored as 000500000001A.
  d.form.cabecera().ValidacionesFactura(mensaje, QStringLiteral("0005"), QStringLiteral("00000001"), QStringLiteral("A"), rs, false);
  EXPECT_EQ(mensaje, QString());
  EXPECT_FALSE(d.form.estado.mErrorValidacion);
  // The label carries the type of the invoice found, FC, although the form itself is on NC.
  EXPECT_EQ(d.form.lblTC->text(), QStringLiteral("FC"));
  const ui::FlexGrid& g = d.form.MSFlexGrid2;
  int lineas = 0;
  // Row 0 is skipped. Counting the rows of one article leaves the order of the lines and other
  // articles out of the check.
  for (int r = 1; r < g.Rows(); ++r)
    if (g.TextMatrix(r, common::ColArticulo::IdArticulo).trimmed() == QLatin1String("1001")) ++lineas;
  EXPECT_EQ(lineas, 2);
}

TEST(DemoRelaciones, ElTicketAnuladoSeBorraEntero) {
  Demo d;
  d.form.CampoCabecera(QStringLiteral("CUENTA"))->setText(QStringLiteral("C0001"));
  // Each text is a table and its filter, as count() takes them. IDCOMPROBANTE joins branch, number
  // and letter: 0005, 00000001 and B give 000500000001B. The last table holds the three apart.
  const char* const filas[] = {
      "V_MV_CPTE WHERE TC = 'TK' AND IDCOMPROBANTE = '000500000001B'",
      "V_MV_CPTEINSUMOS WHERE TC = 'TK' AND IDCOMPROBANTE = '000500000001B'",
      "V_MV_STOCK WHERE TC = 'TK' AND IDCOMPROBANTE = '000500000001B'",
      "V_MV_CPTE_OBSERV WHERE TC = 'TK' AND IdComprobante = '000500000001B'",
      "V_MV_RESERVAS WHERE TC = 'TK' AND IDCOMPROBANTE = '000500000001B'",
      "V_MV_CTROL_CPTE WHERE TC = 'TK' AND SUCURSAL = '0005' AND NUMERO = '00000001' AND LETRA = 'B'",
  };
  // One row in each table beforehand, so that the zeros after the call mean deleted and not absent
  // from the start.
  for (const char* f : filas) EXPECT_EQ(d.db.count(QLatin1String(f)), 1) << f;
  EXPECT_TRUE(d.form.cabecera().AnulacionCompleta(QStringLiteral("TK"), QStringLiteral("0005"), QStringLiteral("00000001"),
                                                  QStringLiteral("B")));
  for (const char* f : filas) EXPECT_EQ(d.db.count(QLatin1String(f)), 0) << f;
  EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTEACCIONES WHERE TC = 'TK' AND IdComprobante = '000500000001B' AND Tipo_accion = 'B'")), 1);
  // The two process names are counted together, so the 2 is their total.
  EXPECT_EQ(d.db.count(QStringLiteral("AUX_ERR WHERE Proceso IN ('Inicia Anulacion Automatica', 'Eliminacion Automatica')")), 2);
  // The invoice beside it stays.
  EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE IDCOMPROBANTE = '000500000001A'")), 1);
}
}  // namespace demorelaciones_test
