// An invoice of the demo's paint kept by lot (L1 5, L2 10 in the central deposit), typed on the
// loaded form: the quantity opens the real picking window of the stock library with its proposal,
// the operator accepts it, and the save takes each lot's share out of stock.
#include "support/Texto.h"
#include "voucher/DemoFormFixture.h"
#include "voucher/TotalesOperador.h"

#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridView.h"
#include "stock/DlgCargaLotesySeries.h"
#include "voucher/actions/Acciones.h"
#include "voucher/validation/Validacion.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace demolotes_test {
namespace {

namespace col = common::ColArticulo;

// What the picking window showed: its caption and, per row, "lot|stock|proposal".
struct Mostrado {
  QString titulo;
  QStringList filas;
};

struct Demo : vouchertest::FormularioDemo {
  Demo() {
    // The A series past the demo's stored A invoices.
    db.execute(QStringLiteral("UPDATE V_TA_CPTE SET A_ULTIMO_NRO = 4 WHERE CODIGO = 'FC' AND TALONARIO = 1"));
    f.estado.pLlamadaInterna = false;
  }
  bool celda(int columna, const QString& texto) {
    ui::FlexGrid& g = f.MSFlexGrid2;
    g.setRow(1);
    g.setCol(columna);
    f.mCmnCptes.TextPropiedades(*f.txtEdit2, columna);
    f.txtEdit2->setText(texto);
    return f.validacion().CampoValida(*f.txtEdit2);
  }
  // A cash invoice to C0001 with the article's code typed on the first line.
  void cabecera(const char* articulo) {
    f.acciones().UtilKit1_click(QStringLiteral("NUEVO"));
    f.CmbTC->setCurrentIndex(f.tipos().ObtieneIndexTC(QStringLiteral("FC")));
    caja("Fecha").setText(QStringLiteral("02/04/2024"));
    caja("CUENTA").setText(QStringLiteral("C0001"));
    ASSERT_TRUE(f.validacion().CampoValida(caja("CUENTA")));
    ASSERT_TRUE(celda(col::IdArticulo, QLatin1String(articulo)));
  }
  // The picking window, read and accepted with F2 as the operator does.
  void aceptaLotes(Mostrado& m) {
    dialogs.expectModal().form(QStringLiteral("FrmCargaLotesySeries")).drive([&m](QDialog& w) {
      auto& d = dynamic_cast<stock::DlgCargaLotesySeries&>(w);
      m.titulo = d.windowTitle();
      for (int r = 1; r < d.MSFlexGrid1.Rows(); ++r)
        m.filas << d.MSFlexGrid1.TextMatrix(r, stock::DlgCargaLotesySeries::kColLote).trimmed() + QLatin1Char('|') +
                       d.MSFlexGrid1.TextMatrix(r, stock::DlgCargaLotesySeries::kColStock) + QLatin1Char('|') +
                       d.MSFlexGrid1.TextMatrix(r, stock::DlgCargaLotesySeries::kColCantidad);
      QTest::keyClick(d.VistaMSFlexGrid1, Qt::Key_F2);
    });
  }
  // Saved with GRABAR through the totals window, paid in cash; the voucher's key.
  QString graba() {
    dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(contado));
    const QString id = caja("SUCURSAL").text() + caja("NUMERO").text() + caja("LETRA").text();
    f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
    return id;
  }
  // The stock movements of the saved invoice by lot: "lot quantity", in lot order.
  QStringList movimientos(const QString& id) {
    db::Recordset rs;
    QString sql = QStringLiteral("SELECT NroLote, CANTIDAD FROM V_MV_STOCK WHERE TC = 'FC' AND IDCOMPROBANTE = ") +
                  vouchertest::lit(id) + QStringLiteral(" ORDER BY NroLote");
    data::gDB().AbrirRecordset(sql, rs);
    QStringList filas;
    while (!rs.EOF()) {
      filas << rt::toText(rs.value(QStringLiteral("NroLote"))).trimmed() + QLatin1Char(' ') +
                   rt::CStr(rs.value(QStringLiteral("CANTIDAD")));
      rs.MoveNext();
    }
    data::gDB().CierraRecordset(rs);
    return filas;
  }

  QString valor(const QString& sql) { return rt::toText(db.firstValue(sql, QStringLiteral("V"))); }
  bool contado = true;
};

}  // namespace

// 7 take the proposal of 5 from L1 and 2 from L2; 2,5 (es-AR) are proposed from L1 in the regional
// format and come back to the line as "2.5", which the save's lot grouping stores as 2.5.
TEST(LotesDemo, LaPropuestaAceptadaSaleDeCadaLote) {
  const struct {
    const char* cantidad;
    const char* filas;       // the window's rows, "lot|stock|proposal"
    const char* lista;       // the line's quantity list
    const char* grabada;     // the saved line's grouped quantities
    const char* movimientos;  // the stock rows out, by lot (a lot that gives nothing has none)
  } casos[] = {
      {"7", "L1|5|5 L2|10|2 ||0", "|5|2|0|", "|5|2|0|", "L1 -5,L2 -2"},
      {"2,5", "L1|5|2,5 L2|10|0 ||0", "|2.5|0|0|", "|2.5|0|0|", "L1 -2,5"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cantidad);
    Demo d;
    ASSERT_TRUE(d.cargado);
    d.cabecera("6103");
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    Mostrado m;
    d.aceptaLotes(m);
    ASSERT_TRUE(d.celda(col::Cant, QLatin1String(c.cantidad)));
    EXPECT_EQ(d.dialogs.remaining(), 0);
    EXPECT_EQ(str(m.titulo), "Números de Lote (Deposito:    1)");
    EXPECT_EQ(m.filas.join(QLatin1Char(' ')).toStdString(), c.filas);
    EXPECT_EQ(str(d.f.MSFlexGrid2.TextMatrix(1, col::AuxNroSerie)), c.lista);

    const QString id = d.graba();
    EXPECT_FALSE(d.f.estado.mDatosConError);
    EXPECT_EQ(d.dialogs.remaining(), 0);
    const QString cpte = QStringLiteral(" WHERE TC = 'FC' AND IDCOMPROBANTE = ") + vouchertest::lit(id);
    ASSERT_EQ(d.db.count(QStringLiteral("V_MV_CPTE") + cpte), 1);
    EXPECT_EQ(str(d.valor(QStringLiteral("SELECT Nro_Serie AS V FROM V_MV_CPTEINSUMOS") + cpte)), c.grabada);
    EXPECT_EQ(d.movimientos(id).join(QLatin1Char(',')).toStdString(), c.movimientos);
  }
}
}  // namespace demolotes_test
