// The voucher form showing the stored voucher of its header recordset, offscreen on the real
// form over the demo database.
#include "voucher/DemoFormFixture.h"

#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "platform/db/Recordset.h"
#include "voucher/loading/Carga.h"
#include "voucher/loading/CargaComprobante.h"

#include <gtest/gtest.h>

namespace asignardatos_test {
namespace {

namespace colA = common::ColArticulo;

struct Muestra : vouchertest::FormularioDemo {
  void abreCabecera(const QString& tc, const QString& id) {
    QString sql = QStringLiteral("SELECT * FROM V_MV_CPTE WHERE TC = '%1' AND IDCOMPROBANTE = '%2'").arg(tc, id);
    data::gDB().AbrirRecordset(sql, f.LrcsCabecera, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  }
  QString texto(const char* campo) { return caja(campo).text(); }
};

TEST(AsignarDatos, MuestraLaFacturaGuardada) {
  Muestra m;
  ASSERT_TRUE(m.cargado);
  m.f.estado.SaldoCliente = QStringLiteral("1234");
  m.abreCabecera(QStringLiteral("FC"), QStringLiteral("000200000952A"));
  m.f.carga().AsignarDatos();
  EXPECT_EQ(m.f.estado.SaldoCliente, QStringLiteral("No Obtenido"));
  EXPECT_EQ(m.texto("SUCURSAL"), QStringLiteral("0002"));
  EXPECT_EQ(m.texto("NUMERO"), QStringLiteral("00000952"));
  EXPECT_EQ(m.texto("LETRA"), QStringLiteral("A"));
  EXPECT_EQ(m.texto("NOMBRE"), QStringLiteral("Almacen San Jose"));
  EXPECT_EQ(m.texto("CUENTA"), QStringLiteral("C0002"));
  ui::FlexGrid& g = m.f.MSFlexGrid2;
  ASSERT_EQ(g.Rows(), 4);
  EXPECT_EQ(g.TextMatrix(1, colA::IdArticulo), QStringLiteral("1001"));
  EXPECT_EQ(g.TextMatrix(1, colA::Cant), QStringLiteral("3"));
  EXPECT_EQ(g.TextMatrix(1, colA::AuxPrecioSinIVA), QStringLiteral("1000"));
  EXPECT_EQ(g.TextMatrix(1, colA::IdCpteCargado), QStringLiteral("000200000952A"));
  EXPECT_EQ(g.TextMatrix(2, colA::IdArticulo), QStringLiteral("3001"));
  EXPECT_EQ(g.TextMatrix(2, colA::Total), QStringLiteral("500"));
  EXPECT_EQ(g.TextMatrix(3, colA::IdArticulo), QString());
}

TEST(AsignarDatos, ConOrigenNoTocaLaCuenta) {
  Muestra m;
  ASSERT_TRUE(m.cargado);
  m.abreCabecera(QStringLiteral("FC"), QStringLiteral("000200000950A"));
  m.f.carga().AsignarDatos();  // no "ERROR NO CODIFICADO" box: the dialogs fail on any unexpected one
  EXPECT_EQ(m.texto("CUENTA"), QStringLiteral("C0002"));
  EXPECT_EQ(m.texto("NUMERO"), QStringLiteral("00000950"));
  EXPECT_EQ(m.f.MSFlexGrid2.TextMatrix(1, colA::Cant), QStringLiteral("4"));
}

TEST(AsignarDatos, SinFilaSoloDisponeLasGrillas) {
  Muestra m;
  ASSERT_TRUE(m.cargado);
  m.f.MSFlexGrid2.setRows(5);
  m.f.MSFlexGrid2.setTextMatrix(1, colA::IdArticulo, QStringLiteral("viejo"));
  m.caja("NUMERO").setText(QStringLiteral("00000077"));
  m.abreCabecera(QStringLiteral("FC"), QStringLiteral("000199999999A"));
  m.f.carga().AsignarDatos();
  EXPECT_EQ(m.f.MSFlexGrid2.Rows(), 2);
  EXPECT_EQ(m.f.MSFlexGrid2.TextMatrix(1, colA::IdArticulo), QString());
  EXPECT_EQ(m.texto("NUMERO"), QStringLiteral("00000077"));
  EXPECT_EQ(m.f.estado.SaldoCliente, QStringLiteral("No Obtenido"));
}

TEST(AsignarDatos, CabeceraNuncaAbiertaVaAlDialogoDeErrores) {
  Muestra m;
  ASSERT_TRUE(m.cargado);
  data::gDB().CierraRecordset(m.f.LrcsCabecera);
  m.dialogs.expectMsgBox().promptContains(QStringLiteral("Ha ocurrido el Siguiente Error (")).answer(ui::vbAbort);
  m.f.carga().AsignarDatos();
  EXPECT_EQ(m.f.MSFlexGrid2.Rows(), 2);  // laid out before the failure
}

TEST(AsignarDatos, PedidoEnKilosYRemitoEntregadoEnParteComoOrigen) {
  // The demo's order sold by the bag whose base unit is the kilogram (prepared, as the demo
  // invoices orders by what was prepared), and the delivery note of which an invoice took 4 of
  // 10, loaded for an invoice.
  Muestra m;
  ASSERT_TRUE(m.cargado);
  data::Session::current().UnidadKG = QStringLiteral("KG");  // as the start-up reads it
  ui::FlexGrid& g = m.f.MSFlexGrid2;
  int32_t reparto = 0;
  QString letra;
  m.f.mCmnCptes.AsignarDatosComprobante(QStringLiteral("NP"), QStringLiteral("000200000951X"), QStringLiteral("0"), &m.f.MSFlexGrid1, &g,
                                        &m.f.MSFlexGrid3, false, nullptr, false, QString(), reparto, false, QString(),
                                        QStringLiteral("FC"), letra, false, QString());
  EXPECT_EQ(g.TextMatrix(1, colA::UD), QStringLiteral("KG"));
  EXPECT_EQ(g.TextMatrix(1, colA::Cant), QStringLiteral("50"));
  EXPECT_EQ(g.TextMatrix(1, colA::IdUnidadGrabada), QStringLiteral("BL"));
  g.setRows(1);  // the lines go, as a new layout drops them
  vouchertest::disponeGrillas(m.f);
  m.f.mCmnCptes.AsignarDatosComprobante(QStringLiteral("RM"), QStringLiteral("000200000950R"), QStringLiteral("0"), &m.f.MSFlexGrid1, &g,
                                        &m.f.MSFlexGrid3, false, nullptr, false, QString(), reparto, false, QString(),
                                        QStringLiteral("FC"), letra, false, QString());
  EXPECT_EQ(g.TextMatrix(1, colA::Cant), QStringLiteral("6"));
  EXPECT_EQ(g.TextMatrix(1, colA::AuxRestoPorAplicar), QStringLiteral("6"));
}

}  // namespace
}  // namespace asignardatos_test
