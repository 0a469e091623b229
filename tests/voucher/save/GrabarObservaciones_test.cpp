// The other-concept lines stored as observation rows, the coupons they consume and the row of
// an advance invoice, run on SQLite and read back.
#include "GrabacionFixture.h"

#include "common/LineRecord.h"
#include "common/Scripts.h"
#include "totals/clsTotales.h"

#include <gtest/gtest.h>

namespace grabarobservaciones_test {
using namespace voucher;
namespace CO = common::ColOtroConcepto;

namespace {

// Turns the batch runner's error flag into a result that a test can assert on. The native code is
// received because the call needs somewhere to put it, and is not looked at.
bool corre(const QStringList& lista) {
  bool error = false;
  long nativo = 0;
  common::GActualizarDatoScript(lista, error, nativo);
  return !error;
}

// Six lines, each a different case: plain text, a coupon, a quotation, a mutual item, a coupon
// numbered "0" and a line without text. The expected counts in the tests depend on this exact set,
// so a new line changes several of them.
struct Observaciones : grabaciontest::Form {
  Observaciones() {
    tipo("FC", "Factura");
    ui::FlexGrid& g = form.MSFlexGrid3;
    g.setRows(7);
    const auto linea = [&](int r, const char* detalle, const char* sinIva, const char* importe, const char* tipoBono,
                           const char* bono) {
      g.setTextMatrix(r, CO::Detalle, QString::fromUtf8(detalle));
      g.setTextMatrix(r, CO::ImporteSIva, QLatin1String(sinIva));
      g.setTextMatrix(r, CO::Importe, QLatin1String(importe));
      g.setTextMatrix(r, CO::IdTipoBono, QLatin1String(tipoBono));
      g.setTextMatrix(r, CO::IdBono, QLatin1String(bono));
    };
    // The outer blanks and the apostrophe are there to be cleaned: the row is read back as 'Flete
    // denvio'.
    linea(1, " Flete d'envio ", "100", "121", "", "");
    linea(2, "Bono", "-50", "-50", "BO", "1001");
    linea(3, "Presupuesto 3", "10", "10", "PRS", "000100000003X");
    linea(4, "Cuota mutual", "20", "20", "MUTUAL", "55");
    linea(5, "Bono sin numero", "0", "0", "BO", "0");
    // It has an amount but no text, and the text decides: no row is stored for it.
    linea(6, "", "5", "5", "", "");
    // Coupon 1002 is named by no line; it shows that the update touches just the coupon it is
    // meant for.
    ejecuta(QStringLiteral("INSERT INTO V_MV_BONOS (IDTIPOBONO, IDBONO) VALUES ('BO  ', 1001)\n"
                           "INSERT INTO V_MV_BONOS (IDTIPOBONO, IDBONO) VALUES ('BO  ', 1002)\n"));
  }
  QStringList guarda() {
    // The list starts with one empty entry, the open one that the next statement goes into. A save
    // that adds nothing therefore returns exactly this list, not an empty one.
    QStringList lista{QString()};
    grabacion().GrabaObservaciones(lista, QStringLiteral("FC  "), QStringLiteral("000100000025A"));
    return lista;
  }
  long n(const QString& where) { return db.count(QStringLiteral("V_MV_CPTE_OBSERV WHERE ") + where); }
};

TEST(GrabaObservaciones, LasLineasConTextoYLosBonosPorSuColumnaCinco) {
  Observaciones t;
  const QStringList lista = t.guarda();
  // The bonus update depends on column 5 alone: the quotation's and the mutual item's ids too,
  // which match no coupon; "0" gives none.
  EXPECT_EQ(lista.filter(QStringLiteral("UPDATE v_mv_bonos")).size(), 3);
  ASSERT_TRUE(corre(lista));
  EXPECT_EQ(t.n(QStringLiteral("TC = 'FC' AND IdComprobante = '000100000025A'")), 5);
  EXPECT_EQ(t.n(QStringLiteral("secuencia = 1 AND Observacion = 'Flete denvio' AND Importe = 121 AND Importe_S_IVA = 100 AND "
                               "Tipo_Obs = 'OC' AND IdComplemento = 0 AND IdTipoBono IS NULL AND IdBono IS NULL")),
            1);
  EXPECT_EQ(t.n(QStringLiteral("secuencia = 2 AND IdTipoBono = 'BO  ' AND IdBono = 1001 AND Importe = -50")), 1);
  EXPECT_EQ(t.n(QStringLiteral("secuencia IN (3, 4) AND IdTipoBono IS NULL AND IdBono IS NULL")), 2);
  // The number "0" is still written in the row, although it produced no coupon update.
  EXPECT_EQ(t.n(QStringLiteral("secuencia = 5 AND IdTipoBono = 'BO  ' AND IdBono = 0")), 1);
  EXPECT_EQ(t.n(QStringLiteral("secuencia = 6")), 0);
  EXPECT_EQ(t.db.count(QStringLiteral("V_MV_BONOS WHERE IDBONO = 1001 AND TC = 'FC' AND IDCOMPROBANTE = '000100000025A'")), 1);
  EXPECT_EQ(t.db.count(QStringLiteral("V_MV_BONOS WHERE IDBONO = 1002 AND TC IS NULL")), 1);
}

TEST(GrabaObservaciones, EnLaFacturacionAutomaticaNiNumeroDeBonoNiCupon) {
  // Each pass turns on one of the two flags and turns off the other, which shows that either alone
  // is enough.
  for (bool adicionales : {true, false}) {
    Observaciones t;
    t.form.estado.AutoFacturaAdicionales = adicionales;
    t.form.estado.AutoFacturaAgregaOT = !adicionales;
    const QStringList lista = t.guarda();
    EXPECT_TRUE(lista.filter(QStringLiteral("UPDATE v_mv_bonos")).isEmpty());
    // The bonus lines leave the column out; the others write it NULL.
    EXPECT_EQ(lista.filter(QStringLiteral("IdBono")).size(), 3);
    ASSERT_TRUE(corre(lista));
    // The coupon type is kept while its number stays NULL, because the insert does not name that
    // column.
    EXPECT_EQ(t.n(QStringLiteral("secuencia = 2 AND IdTipoBono = 'BO  ' AND IdBono IS NULL")), 1);
    EXPECT_EQ(t.db.count(QStringLiteral("V_MV_BONOS WHERE TC IS NOT NULL")), 0);
  }
}

TEST(GrabaObservaciones, LaFacturaDeAnticipoVaDespuesDeLaUltimaFila) {
  Observaciones t;
  t.form.Totales().mImporteFCAnticipo = rt::Money::fromUnits(500);
  ASSERT_TRUE(corre(t.guarda()));
  EXPECT_EQ(t.n(QStringLiteral("secuencia = 7 AND Observacion LIKE '** Factura de Anticipo:  Importe: 500%' AND Importe = 0 "
                                "AND Importe_S_IVA = 0 AND IdTipoBono IS NULL AND IdBono IS NULL")),
            1);
}

TEST(GrabaObservaciones, SinLineasNiAnticipoNadaSeAgrega) {
  // Zero and a negative advance behave alike: an extra row needs an amount above zero.
  for (int64_t anticipo : {0, -10}) {
    Observaciones t;
    // One row is the heading alone, so there is no line to go through.
    t.form.MSFlexGrid3.setRows(1);
    t.form.Totales().mImporteFCAnticipo = rt::Money::fromUnits(anticipo);
    EXPECT_EQ(t.guarda(), QStringList{QString()});
  }
}

}  // namespace
}  // namespace grabarobservaciones_test
