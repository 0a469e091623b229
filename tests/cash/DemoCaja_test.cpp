// The cash register on the demo database: a cash expense from the demo's defaults, and the X
// closing of the demo's day on box 1.
#include "cash/FrmSalidaCaja.h"
#include "cash/GeneraCierreCaja.h"
#include "common/Formato.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/SchemaLoader.h"
#include "platform/helper/ClsReportes.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace democaja_test {
namespace {

// A session on a database loaded with the demo data. The members exist before the constructor body
// runs, so db is ready to be filled. The session is reset before its fields are set, and reset
// again in the destructor, whose body runs while db still exists.
struct Demo {
  Demo() {
    db::SchemaLoader::applyDemo(db.connection(), db::SchemaLoader::sourceDemoFolder());
    data::Session::reset();
    data::DB_Dll& b = data::gDB();
    b.gCnn().Open(db.connectionString());
    b.gServidor = QStringLiteral("SQLITE");
    b.gDbName = db.path();
    b.gOpenFlag = true;
    b.gEsAdmin = true;
    data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
    data::Session::current().IdCaja = QStringLiteral("   1");
  }
  ~Demo() { data::Session::reset(); }
  long n(const QString& desde) { return db.count(desde); }
  testsupport::TestDatabase db;
  testsupport::ScriptedDialogs dialogs;
};

// Takes the place of the report renderer while it lives, keeping each request instead of printing
// it. The destructor puts the former renderer back, so nested instances must end in the reverse
// order of their creation.
class Reportes : public helper::RenderizadorReportes {
 public:
  Reportes() { anterior_ = helper::instalaRenderizadorReportes(this); }
  ~Reportes() override { helper::instalaRenderizadorReportes(anterior_); }
  void imprime(const helper::PedidoReporte& p) override { pedidos.append(p); }
  void finImpresion(int) override {}
  QList<helper::PedidoReporte> pedidos;

 private:
  helper::RenderizadorReportes* anterior_;
};

TEST(DemoCaja, UnEgresoDe150) {
  Demo d;
  cash::FrmSalidaCaja w;
  // The default type and account are given before Form_Load(), which starts the form from them.
  w.TC_DEFAULT = data::Cfg(QStringLiteral("EQU_CYB_CreditoCaja")).trimmed();
  w.CUENTA_DEFAULT = QStringLiteral("1110100001");
  w.Form_Load();
  // Read before saving, because afterwards the box already shows the next number and the saved
  // voucher could no longer be looked up by it.
  const QString numero = w.Campo(QStringLiteral("NUMERO"))->text();
  w.Campo(QStringLiteral("Importe"))->setText(QStringLiteral("150"));
  w.EjecutaAccion(QStringLiteral("GRABAR"));
  // One voucher of 150 makes two lines; the query after this one picks out the debit.
  EXPECT_EQ(d.n(QStringLiteral("MV_ASIENTOS WHERE TC = 'EGC' AND NUMERO = '") + numero + QStringLiteral("'")), 2);
  EXPECT_EQ(d.n(QStringLiteral("MV_ASIENTOS WHERE TC = 'EGC' AND NUMERO = '") + numero +
                QStringLiteral("' AND CUENTA = '5110100001' AND [DEBE-HABER] = 'D' AND TIPO_REG = 'CJ'")),
            1);
  EXPECT_EQ(d.n(QStringLiteral("MV_APLICACION WHERE TC = 'VJ' AND TCO_ORIGEN = 'EGC'")), 1);
  EXPECT_NE(w.Campo(QStringLiteral("NUMERO"))->text(), numero) << "the next number proposed";
}

TEST(DemoCaja, LaXDelDiaDeDemostracion) {
  Demo d;
  Reportes reportes;
  QString caja = QStringLiteral("   1");
  // The amounts below are expected for the day the test runs, so they hold only if the demo data
  // is dated by the current day.
  QString fecha = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
  cash::GeneraCierreCaja(false, caja, fecha, true);
  // An ASSERT, since the next line indexes the list and must not run on an empty one.
  ASSERT_EQ(reportes.pedidos.size(), 1);
  EXPECT_EQ(reportes.pedidos[0].reporte, QStringLiteral("CX80MM"));
  // The auxiliary rows are marked with this key, which is how the rows of this closing are picked
  // out.
  const QString clave = cash::ClaveEstacionCierre();
  EXPECT_EQ(d.n(QStringLiteral("AUX_MV_CPTE WHERE TIPO = 'VT' AND USUARIO = '") + clave + QStringLiteral("'")), 4);
  EXPECT_EQ(d.n(QStringLiteral("AUX_MV_CPTE WHERE TIPO = 'VT' AND COLUMNA2 = '01 ACUMULADO VENTAS' AND COLUMNA3 = '1815' AND "
                               "COLUMNA5 = '2'")),
            1);
  // The 150 taken off is an expense in the demo data, as this test saves none.
  EXPECT_EQ(d.n(QStringLiteral("AUX_MV_CPTE WHERE TIPO = 'MP' AND COLUMNA2 = 'Caja' AND COLUMNA3 = '1510'")), 1)
      << "1210 + 450 - 150";
}

}  // namespace
}  // namespace democaja_test
