// The demo invoice FC 0003-00000101 A moved to point of sale 1001 on the demo database, with
// everything that hangs on it.
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "renumbering/Renumeracion.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace demorenumera_test {
namespace {

TEST(DemoRenumera, LaFacturaDeDemostracionAlPuntoDeVenta1001) {
  testsupport::TestDatabase db{testsupport::TestDatabase::ConDemo{}};
  data::Session::reset();
  data::DB_Dll& b = data::gDB();
  b.gCnn().Open(db.connectionString());
  b.gServidor = QStringLiteral("SQLITE");
  b.gDbName = db.path();
  b.gOpenFlag = true;
  b.gEsAdmin = true;
  data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
  testsupport::ScriptedDialogs dialogs;
  const long lineas = db.count(QStringLiteral("MV_ASIENTOS WHERE TC = 'FC' AND SUCURSAL = '0003' AND NUMERO = '00000101'"));
  const long insumos = db.count(QStringLiteral("V_mv_CpteInsumos WHERE TC = 'FC' AND IDCOMPROBANTE = '000300000101A'"));
  renumbering::Renumeracion r;
  QString sql;
  r.GeneraFacturaEnBaseAOtra(QStringLiteral("FC"), QStringLiteral("0003"), QStringLiteral("00000101"), QStringLiteral("A"),
                             QStringLiteral("1001"), QStringLiteral("00000101"), QStringLiteral("A"), false, sql);
  EXPECT_TRUE(r.SinError);
  EXPECT_EQ(db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '100100000101A'")), 1);
  EXPECT_EQ(db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '000300000101A'")), 0);
  EXPECT_EQ(db.count(QStringLiteral("V_mv_CpteInsumos WHERE TC = 'FC' AND IDCOMPROBANTE = '100100000101A'")), insumos);
  EXPECT_EQ(db.count(QStringLiteral("MV_ASIENTOS WHERE TC = 'FC' AND SUCURSAL = '1001' AND NUMERO = '00000101'")), lineas);
  // The copied header and stock rows take row ids of their own (the fiscal print selects by them).
  EXPECT_EQ(db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '100100000101A' AND ID IS NOT NULL")), 1);
  EXPECT_EQ(db.count(QStringLiteral("V_MV_STOCK WHERE TC = 'FC' AND IDCOMPROBANTE = '100100000101A' AND ID IS NULL")), 0);
  data::Session::reset();
}

}  // namespace
}  // namespace demorenumera_test
