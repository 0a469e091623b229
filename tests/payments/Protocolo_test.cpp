// The voucher totals driving the real window on the demo database: the totals-only pass, the
// unseen pass, the operator's right to change discounts and rates, acceptance with and without
// payments, cancellation; and the demo voucher form totalled through the window.
#include "PagosFixture.h"

#include "common/LineRecord.h"
#include "support/ScriptedDialogs.h"
#include "totals/TotalesEntorno.h"
#include "totals/clsTotales.h"
#include "voucher/FormFixture.h"

#include <QPointer>
#include <QTabWidget>
#include <QTest>

namespace payments::test {
namespace protocolo_test {
namespace {

using rt::Money;
namespace CA = common::ColArticulo;
namespace CM = common::ColMedioPago;

// Article lines: quantity, net unit price, unit price shown, rate.
struct Articulo {
  const char* cant, *precio, *unitario, *iva;
};

void llena(ui::FlexGrid& g, const std::vector<Articulo>& lineas) {
  g.setRows(static_cast<int>(lineas.size()) + 1);
  if (g.Cols() < CA::kColumnas) g.setCols(CA::kColumnas);
  for (size_t i = 0; i < lineas.size(); ++i) {
    const int f = static_cast<int>(i) + 1;
    g.setTextMatrix(f, CA::IdArticulo, "1001");
    g.setTextMatrix(f, CA::Cant, lineas[i].cant);
    g.setTextMatrix(f, CA::AuxPrecioSinIVA, lineas[i].precio);
    g.setTextMatrix(f, CA::Importe, lineas[i].unitario);
    g.setTextMatrix(f, CA::IVA, lineas[i].iva);
  }
}

class ProtocoloTest : public ::testing::Test {
 protected:
  ProtocoloTest() {
    db::SchemaLoader::applyDemo(db.connection(), db::SchemaLoader::sourceDemoFolder());
    abreComoPrincipal(db);
    data::Session::current().CondIvaEmpresa = 1;
    entorno = totals::CreaTotalesEntorno();
    t = std::make_unique<totals::clsTotales>(*entorno, [this] {
      auto v = std::make_unique<FrmMvVentasTotales>(comprobante);
      ventana = v.get();
      return v;
    });
    llena(articulos, {{"1", "1000", "1000", "21"}});
  }
  ~ProtocoloTest() override {
    t.reset();
    data::Session::reset();
  }
  void totaliza(bool muestra, bool soloTotalizar = false) {
    t->Totalizar(nullptr, &articulos, nullptr, "1", "A", false, false, false, muestra, "NOENVIADO", QString(),
                 soloTotalizar);
  }

  testsupport::TestDatabase db;
  testsupport::ScriptedDialogs dialogos;
  ComprobanteFalso comprobante;
  std::unique_ptr<totals::TotalesEntorno> entorno;
  std::unique_ptr<totals::clsTotales> t;
  QPointer<FrmMvVentasTotales> ventana;
  ui::FlexGrid articulos;
};

TEST_F(ProtocoloTest, TotalsOnlyPassNeverLoads) {
  totaliza(true, true);
  ASSERT_TRUE(ventana);
  EXPECT_EQ(t->FrmMvVTotales(), ventana.data());
  EXPECT_FALSE(ventana->Cargado());
  EXPECT_EQ(ventana->apTC, t->apTC);
  EXPECT_EQ(ventana->pCondicionIVA(), "1");
}

TEST_F(ProtocoloTest, UnseenPassLoadsAndReadsBack) {
  t->mDescuento = 10;
  totaliza(false);
  // no dialog was shown, the window is gone, and the load's computation was read back
  EXPECT_TRUE(dialogos.asked().empty());
  EXPECT_FALSE(ventana);
  EXPECT_TRUE(t->Aceptar);
  EXPECT_EQ(t->mImporteDescuento, M("100"));
  EXPECT_EQ(t->mNetoGravado1CDto, M("900"));
  EXPECT_EQ(t->mImporteIVA, M("189"));
  EXPECT_EQ(t->mTotal, M("1089"));
  EXPECT_EQ(t->mTotalDebitos, M("1089"));
}

TEST_F(ProtocoloTest, OperatorRightToChangeDiscountsAndRates) {
  struct Caso {
    const char* que;
    const char* fila;  // the operator's row, or nothing
    bool falla;        // the read fails
    bool habilitado;
  } casos[] = {
      {"no row", nullptr, false, true},
      {"null", "NULL", false, true},
      {"no", "0", false, false},
      {"yes", "1", false, true},
      {"failed read", nullptr, true, false},
  };
  for (const Caso& c : casos) {
    data::Session::current().UsuarioLogeado = "ANA";
    db.execute("DELETE FROM TA_USUARIOS WHERE NOMBRE = 'ANA'");
    if (c.fila) db.execute(QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, V_Descuentos) VALUES ('ANA', %1)").arg(c.fila));
    if (c.falla) {
      db.execute("DROP TABLE TA_USUARIOS");  // the last case
      dialogos.expectMsgBox().title("Aviso al Operador").answer(ui::vbAbort);
    }
    std::vector<bool> estados;
    dialogos.expectModal().form("FrmMvVentasTotales").drive([&](QDialog&) {
      for (const char* f : {"PorcentDescuento", "ImpDescuento", "AlicIva", "AlicIvaRec", "AlicIva2"})
        estados.push_back(ventana->campo(QLatin1String(f))->isEnabled());
      ventana->cmdCancelar_Click();
    });
    totaliza(true);
    EXPECT_EQ(estados, std::vector<bool>(5, c.habilitado)) << c.que;
  }
}

TEST_F(ProtocoloTest, AcceptedWithoutPaymentsLeavesNoWindow) {
  QString total;
  dialogos.expectModal().form("FrmMvVentasTotales").drive([&](QDialog& f) {
    ventana->SSTab1->setCurrentIndex(0);
    // the proposed cash payment left unconfirmed: F2 would confirm it
    ventana->TxtAux1->clear();
    ventana->TxtAux2->clear();
    total = ventana->textoCampo("TOTAL");
    for (int i = 0; i < 3; ++i) QTest::keyClick(&f, Qt::Key_F2);
  });
  totaliza(true);
  EXPECT_EQ(total, "1210,00");
  EXPECT_TRUE(t->Aceptar);
  EXPECT_FALSE(t->mTienePagos);
  EXPECT_EQ(t->mTotal, M("1210"));
  EXPECT_FALSE(ventana);
  EXPECT_EQ(t->FrmMvVTotales(), nullptr);
  // what the window only carries comes back as the totals object left it
  EXPECT_EQ(t->MpNombreEfectivo, "");
  EXPECT_EQ(t->MpNombreTarjeta, "");
  EXPECT_EQ(t->mCtaPercepcionesOTRAS, "");
  EXPECT_EQ(t->mPercepcionOTRAS, Money());
  EXPECT_EQ(t->mPercepcionGanancias, Money());
  EXPECT_EQ(t->mTotalRetOTRAS, Money());
}

TEST_F(ProtocoloTest, WithPaymentsTheHiddenWindowKeepsItsLines) {
  dialogos.expectModal().form("FrmMvVentasTotales").drive([&](QDialog& f) {
    ui::FlexGrid& g = ventana->MSFlexGrid2();
    g.setTextMatrix(1, CM::Cpte, "01");
    g.setTextMatrix(1, CM::Importe, "1210");
    g.setTextMatrix(1, CM::AuxMedioDePago, "EF");
    QTest::keyClick(&f, Qt::Key_F2);
  });
  totaliza(true);
  EXPECT_TRUE(t->Aceptar);
  EXPECT_TRUE(t->mTienePagos);
  EXPECT_EQ(t->mTotalCobrado, M("1210"));
  ASSERT_TRUE(ventana);
  EXPECT_FALSE(ventana->isVisible());
  // the final check of the amount cell writes it back as it checked it
  EXPECT_EQ(M2(t->FrmMvVTotales()->MSFlexGrid2().TextMatrix(1, CM::Importe)), M("1210"));
}

TEST_F(ProtocoloTest, EscapeReadsNothingBack) {
  t->mDescuento = 5;
  dialogos.expectModal().form("FrmMvVentasTotales").drive([&](QDialog&) {
    ventana->setTextoCampo("PorcentDescuento", "20");
    QTest::keyClick(ventana->TxtAux1, Qt::Key_Escape);
  });
  totaliza(true);
  EXPECT_FALSE(t->Aceptar);
  EXPECT_EQ(t->mDescuento, 5);
  EXPECT_FALSE(ventana);
}

// A cash invoice on the demo database: Enter, Enter and F2 pay it in cash, and the hidden
// window keeps the cash line the save's collection entry reads.
TEST_F(ProtocoloTest, EnterEnterAndF2PayInCash) {
  dialogos.expectModal().form("FrmMvVentasTotales").drive([&](QDialog& f) {
    QTest::keyClick(ventana->TxtAux1, Qt::Key_Return);
    QTest::keyClick(ventana->TxtAux2, Qt::Key_Return);
    QTest::keyClick(&f, Qt::Key_F2);
  });
  totaliza(true);
  EXPECT_TRUE(t->Aceptar);
  EXPECT_TRUE(t->mTienePagos);
  ASSERT_TRUE(ventana);
  EXPECT_FALSE(ventana->isVisible());
  const ui::FlexGrid& g = t->FrmMvVTotales()->MSFlexGrid2();
  ASSERT_EQ(g.Rows(), 3);
  EXPECT_EQ(g.TextMatrix(1, CM::Cpte), "  01");
  EXPECT_EQ(g.TextMatrix(1, CM::Descripcion), "Caja");
  EXPECT_EQ(M2(g.TextMatrix(1, CM::Importe)), M("1210"));
  EXPECT_TRUE(g.TextMatrix(2, CM::Cpte).isEmpty());
}

// The demo voucher form, three lines typed, totalled through the real window shown offscreen:
// F2 three times accepts, and the totals hold what the window showed.
TEST_F(ProtocoloTest, DemoFormTotalledThroughTheWindow) {
  voucher::FrmMvVentas f;
  ASSERT_TRUE(vouchertest::abreParaEntrada(f));
  llena(f.MSFlexGrid2, {{"2", "100", "100", "21"}, {"1", "50", "50", "21"}, {"3", "10", "10", "21"}});
  f.MSFlexGrid3.setRows(2);
  QString mostrado;
  dialogos.expectModal().form("FrmMvVentasTotales").drive([&](QDialog& d) {
    auto& w = static_cast<FrmMvVentasTotales&>(d);
    mostrado = w.textoCampo("TOTAL");
    for (int i = 0; i < 3; ++i) QTest::keyClick(&d, Qt::Key_F2);
  });
  f.Totales().Totalizar(&f.MSFlexGrid1, &f.MSFlexGrid2, &f.MSFlexGrid3, "1", "A");
  EXPECT_EQ(mostrado, "338,80");  // 280 + 21 %
  EXPECT_TRUE(f.Totales().Aceptar);
  EXPECT_EQ(f.Totales().mTotal, M("338.8"));
}

}  // namespace
}  // namespace protocolo_test
}  // namespace payments::test
