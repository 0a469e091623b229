// The embedded database keeps the stock balances from the movements, on a fresh demo: every
// balance is the sum of its movements; an invoice of 7 of the paint kept by lot moves its unit and
// lot balances, the next one's picking window sees them; a sale past the stock asks the
// supervisor's consent; an annulment and a credit note give the units back.
#include "voucher/DemoFormFixture.h"

#include "common/LineRecord.h"
#include "platform/ui/FlexGridView.h"
#include "stock/DlgCargaLotesySeries.h"
#include "support/Texto.h"
#include "voucher/save/Grabacion.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace demosaldos_test {
namespace {

namespace col = common::ColArticulo;

template <class Sesion>
struct DemoDe : vouchertest::VentasDe<Sesion> {
  // An invoice to C0001 with the article typed on its first line.
  void factura(const char* articulo) {
    ASSERT_TRUE(this->nuevo("FC", "C0001", QStringLiteral("02/04/2024")));
    ASSERT_TRUE(vouchertest::entraEnGrilla(this->f, 1, col::IdArticulo, QLatin1String(articulo)));
  }
  // An invoice of the quantity of an article without lots, saved; its key.
  QString vende(const char* articulo, const char* cantidad) {
    factura(articulo);
    if (testing::Test::HasFatalFailure()) return QString();
    EXPECT_TRUE(vouchertest::entraEnGrilla(this->f, 1, col::Cant, QLatin1String(cantidad)));
    return this->graba(true);
  }
  // The picking window's rows ("lot|stock|proposal"), its proposal accepted with F2.
  void aceptaLotes(QStringList& filas) {
    this->dialogs.expectModal().form(QStringLiteral("FrmCargaLotesySeries")).drive([&filas](QDialog& w) {
      auto& d = dynamic_cast<stock::DlgCargaLotesySeries&>(w);
      for (int r = 1; r < d.MSFlexGrid1.Rows(); ++r)
        filas << d.MSFlexGrid1.TextMatrix(r, stock::DlgCargaLotesySeries::kColLote).trimmed() + QLatin1Char('|') +
                     d.MSFlexGrid1.TextMatrix(r, stock::DlgCargaLotesySeries::kColStock) + QLatin1Char('|') +
                     d.MSFlexGrid1.TextMatrix(r, stock::DlgCargaLotesySeries::kColCantidad);
      QTest::keyClick(d.VistaMSFlexGrid1, Qt::Key_F2);
    });
  }
  // The unit balance of the article in the central warehouse, and the balance of one of its lots.
  double saldo(const char* articulo) {
    return this->numero(QStringLiteral("SELECT STOCK AS V FROM STK_SALDOS_UNIDADES WHERE LTRIM(IDARTICULO) = '%1' AND IDDEPOSITO = '   1'")
                      .arg(QLatin1String(articulo)));
  }
  double lote(const char* articulo, const char* nro) {
    return this->numero(QStringLiteral("SELECT CANTIDAD AS V FROM STK_SERIES_Y_LOTES WHERE LTRIM(IDARTICULO) = '%1' AND IDDEPOSITO = '   1' "
                                 "AND RTRIM(NROLOTE) = '%2'")
                      .arg(QLatin1String(articulo), QLatin1String(nro)));
  }

};
using Demo = DemoDe<vouchertest::SesionDemo>;

// Balances that differ from the sum of their movements.
const char* kSaldosDistintos =
    "SELECT COUNT(*) AS V FROM STK_SALDOS_UNIDADES s WHERE ABS(COALESCE(s.STOCK, 0) - COALESCE((SELECT SUM(COALESCE(m.CANTIDADUD, "
    "m.CANTIDAD)) FROM V_MV_STOCK m WHERE COALESCE(m.ANULADO, 0) = 0 AND m.IDARTICULO = s.IDARTICULO AND m.IDDEPOSITO = "
    "s.IDDEPOSITO AND (CASE WHEN RTRIM(COALESCE(m.IDUNIDADBASE, '')) <> '' THEN m.IDUNIDADBASE ELSE m.IDUNIDAD END) = "
    "s.EQUIVALENCIA), 0)) > 0.0001";
const char* kLotesDistintos =
    "SELECT COUNT(*) AS V FROM STK_SERIES_Y_LOTES l WHERE ABS(COALESCE(l.CANTIDAD, 0) - COALESCE((SELECT SUM(COALESCE(m.CANTIDADUD, "
    "m.CANTIDAD)) FROM V_MV_STOCK m WHERE COALESCE(m.ANULADO, 0) = 0 AND m.IDARTICULO = l.IDARTICULO AND m.IDDEPOSITO = "
    "l.IDDEPOSITO AND RTRIM(COALESCE(m.NROLOTE, '')) = RTRIM(COALESCE(l.NROLOTE, '')) AND RTRIM(COALESCE(m.NROSERIE, '')) = "
    "RTRIM(COALESCE(l.NROSERIE, '')) AND RTRIM(COALESCE(m.IDPOSICION, '')) = RTRIM(COALESCE(l.IDPOSICION, ''))), 0)) > 0.0001";

}  // namespace

TEST(SaldosDemo, CadaSaldoEsLaSumaDeSusMovimientos) {
  Demo d;
  ASSERT_TRUE(d.cargado);
  EXPECT_EQ(d.numero(QLatin1String(kSaldosDistintos)), 0);
  EXPECT_EQ(d.numero(QLatin1String(kLotesDistintos)), 0);
  // What the demo's other rows promise stays on hand.
  EXPECT_EQ(d.saldo("1001"), 12);
  EXPECT_EQ(d.saldo("1002"), 40);
  EXPECT_EQ(d.saldo("6103"), 15);
  EXPECT_EQ(d.lote("6103", "L1"), 5);
  EXPECT_EQ(d.lote("3004", "L2401"), 10);
}

TEST(SaldosDemo, LasVentasDeUnArticuloConLotesMuevenSusSaldos) {
  Demo d;
  ASSERT_TRUE(d.cargado);
  const struct {
    const char* filas;  // what the picking window shows
    double saldo, l1, l2;
  } ventas[] = {
      {"L1|5|5 L2|10|2 ||0", 8, 0, 8},
      {"L2|8|7 ||0", 1, 0, 1},  // the second sale sees the first
  };
  for (const auto& v : ventas) {
    SCOPED_TRACE(v.filas);
    d.factura("6103");
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    QStringList filas;
    d.aceptaLotes(filas);
    ASSERT_TRUE(vouchertest::entraEnGrilla(d.f, 1, col::Cant, QStringLiteral("7")));
    EXPECT_EQ(str(filas.join(QLatin1Char(' '))), v.filas);
    const QString id = d.graba(true);
    ASSERT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = ") + vouchertest::lit(id)), 1);
    EXPECT_EQ(d.saldo("6103"), v.saldo);
    EXPECT_EQ(d.lote("6103", "L1"), v.l1);
    EXPECT_EQ(d.lote("6103", "L2"), v.l2);
  }
  EXPECT_EQ(d.numero(QLatin1String(kSaldosDistintos)), 0);
  EXPECT_EQ(d.numero(QLatin1String(kLotesDistintos)), 0);
}

TEST(SaldosDemo, UnaVentaSinStockPideAutorizacion) {
  Demo d;
  ASSERT_TRUE(d.cargado);
  d.factura("1003");
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  ASSERT_TRUE(vouchertest::entraEnGrilla(d.f, 1, col::Cant, QStringLiteral("31")));
  // After the totals window, the consent, closed by its close box: the save is refused.
  d.dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(d.contado));
  d.dialogs.expectModal().form(QStringLiteral("frmClaveAutorizacion"));
  d.dialogs.expectMsgBox().promptContains(QStringLiteral("Debe autorizar todas las Politicas de negocio"));
  d.dialogs.allowUnasked();
  const QString id = d.clave();
  d.f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
  EXPECT_EQ(d.dialogs.remaining(), 0);
  EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = ") + vouchertest::lit(id)), 0);
  EXPECT_EQ(d.saldo("1003"), 30);
}

TEST(SaldosDemo, LaAnulacionYLaNotaDeCreditoDevuelvenLasUnidades) {
  Demo d;
  ASSERT_TRUE(d.cargado);
  const QString primera = d.vende("1002", "4");
  EXPECT_EQ(d.saldo("1002"), 36);
  ASSERT_TRUE(d.f.grabacion().AnulaComprobante(QStringLiteral("FC"), primera, QString(), QString(), QString()));
  EXPECT_EQ(d.saldo("1002"), 40);

  const QString segunda = d.vende("1002", "3");
  EXPECT_EQ(d.saldo("1002"), 37);
  // The credit note that takes the invoice's lines through its applied-voucher boxes.
  d.notaDeCredito();
  d.caja("Fecha").setText(QStringLiteral("02/04/2024"));
  d.caja("CUENTA").setText(QStringLiteral("C0001"));
  ASSERT_TRUE(d.f.validacion().CampoValida(d.caja("CUENTA")));
  const std::pair<const char*, QString> aplicada[] = {{"AP_SUCURSAL", segunda.left(4)},
                                                      {"AP_NUMERO", segunda.mid(4, 8)},
                                                      {"AP_LETRA", segunda.right(1)}};
  for (const auto& [campo, texto] : aplicada) {
    d.caja(campo).setText(texto);
    ASSERT_TRUE(d.f.validacion().CampoValida(d.caja(campo))) << campo;
  }
  const QString nc = d.graba(true);
  ASSERT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'NC' AND IDCOMPROBANTE = ") + vouchertest::lit(nc)), 1);
  EXPECT_EQ(d.saldo("1002"), 40);
  EXPECT_EQ(d.numero(QLatin1String(kSaldosDistintos)), 0);
}

// The credit note of a sale taken from two lots gives each unit back to the lot it left: 7 sold
// from L1 (5) and L2 (2) return 5 to L1 and 2 to L2; its annulment takes them out again.
TEST(SaldosDemo, LaNotaDeCreditoDevuelveCadaUnidadASuLote) {
  Demo d;
  ASSERT_TRUE(d.cargado);
  d.factura("6103");
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  QStringList filas;
  d.aceptaLotes(filas);
  ASSERT_TRUE(vouchertest::entraEnGrilla(d.f, 1, col::Cant, QStringLiteral("7")));
  const QString fc = d.graba(true);
  ASSERT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = ") + vouchertest::lit(fc)), 1);
  ASSERT_EQ(d.lote("6103", "L1"), 0);
  ASSERT_EQ(d.lote("6103", "L2"), 8);

  d.notaDeCredito();
  d.caja("Fecha").setText(QStringLiteral("02/04/2024"));
  d.caja("CUENTA").setText(QStringLiteral("C0001"));
  ASSERT_TRUE(d.f.validacion().CampoValida(d.caja("CUENTA")));
  ASSERT_EQ(vouchertest::aplicaComprobante(d.f, fc), nullptr);
  const ui::FlexGrid& g = d.f.MSFlexGrid2;
  ASSERT_GE(g.Rows(), 2);
  EXPECT_EQ(str(g.TextMatrix(1, col::IdArticulo).trimmed() + QLatin1Char(' ') + g.TextMatrix(1, col::Cant).trimmed()), "6103 7");
  EXPECT_EQ(str(g.TextMatrix(1, col::AuxNroLote) + QLatin1Char(' ') + g.TextMatrix(1, col::AuxNroSerie)), "|L1|L2| |5|2|");
  const QString nc = d.graba(true);
  EXPECT_EQ(d.dialogs.remaining(), 0);
  ASSERT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'NC' AND IDCOMPROBANTE = ") + vouchertest::lit(nc)), 1);
  EXPECT_EQ(d.lote("6103", "L1"), 5);
  EXPECT_EQ(d.lote("6103", "L2"), 10);
  EXPECT_EQ(d.saldo("6103"), 15);
  EXPECT_EQ(d.numero(QLatin1String(kLotesDistintos)), 0);

  ASSERT_TRUE(d.f.grabacion().AnulaComprobante(QStringLiteral("NC"), nc, QString(), QString(), QString()));
  EXPECT_EQ(d.lote("6103", "L1"), 0);
  EXPECT_EQ(d.lote("6103", "L2"), 8);
  EXPECT_EQ(d.numero(QLatin1String(kLotesDistintos)), 0);
}

// The file the older program made, its stock written straight into the balances, opened by today's
// program: a sale of 1002 takes from the 40 the shop had, with no consent asked, and the balance
// goes on equal to its movements.
TEST(SaldosDemo, EnLaBaseDeLaVersionAnteriorUnaVentaTomaDeLoQueHabia) {
  DemoDe<vouchertest::SesionAnterior> d;
  ASSERT_EQ(d.error.toStdString(), "");
  ASSERT_TRUE(d.cargado);
  EXPECT_EQ(d.saldo("1002"), 40);
  const QString id = d.vende("1002", "3");
  EXPECT_EQ(d.dialogs.remaining(), 0);
  for (const auto& a : d.dialogs.asked())
    if (!a.expected) ADD_FAILURE() << "unexpected dialog: " << a.prompt.toStdString();
  EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = ") + vouchertest::lit(id)), 1);
  EXPECT_EQ(d.saldo("1002"), 37);
  EXPECT_EQ(d.numero(QLatin1String(kSaldosDistintos)), 0);
  EXPECT_EQ(d.numero(QLatin1String(kLotesDistintos)), 0);
}
}  // namespace demosaldos_test
