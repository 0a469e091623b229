/*
 * Seeds a test database with a few accounts, one branch and some tasks, then checks the lookups by
 * their return value and by what they leave behind: the code or number rewritten through the
 * reference, the recordset, the TIPOVISTA stored in the row and the statements sent. The Cuentas
 * fixture holds the recordset and sets the session's customer heading, on which the marking of
 * accounts depends. Tests that expect error boxes queue the answers before the call, because the
 * lookup asks while it runs.
 */
#include "lookup/ExisteCliPro.h"

#include "LookupFixture.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "support/ScriptedDialogs.h"

namespace existeclipro_test {
namespace {

// The rows differ in the details the cases turn on: C0002 keeps its number with blanks around it
// and no separators, C0003 has a number of six digits, 1130001 has a NULL view type and 1130002 an
// empty one. Task ids are padded to four characters, on the left for '   1' and on the right for
// 'MO  '.
const char* const kFilas = R"(
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, CODIGOOPCIONAL, TIPOVISTA, NUMERO_DOCUMENTO) VALUES ('C0001', 'JUAN PEREZ', 'JPEREZ', 'CL', '20-12345678-6')
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, CODIGOOPCIONAL, TIPOVISTA, NUMERO_DOCUMENTO) VALUES ('C0002', 'SAN JOSE', NULL, 'CL', ' 30712345671 ')
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, CODIGOOPCIONAL, TIPOVISTA, NUMERO_DOCUMENTO) VALUES ('P0001', 'DIST NORTE', 'DNORTE', 'PR', '30-70000001-6')
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, CODIGOOPCIONAL, TIPOVISTA) VALUES ('1130001', 'DEUDOR A MARCAR', 'DEUDOR', NULL)
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, TIPOVISTA) VALUES ('1130002', 'OTRO DEUDOR', '')
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, TIPOVISTA) VALUES ('113', 'CORTA', NULL)
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, TIPOVISTA) VALUES ('2110001', 'PROVEEDORES VARIOS', NULL)
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, NUMERO_DOCUMENTO, TIPOVISTA) VALUES ('C0003', 'CORTO', '123456', 'CL')
INSERT INTO MA_CUENTASSUC (CODIGO, SUCURSAL, DESCRIPCION) VALUES ('C0001', 1, 'DEPOSITO')
INSERT INTO V_TA_TAREAS (IDTAREA, Descripcion, modificavalor) VALUES ('   1', 'MANO DE OBRA', 1)
INSERT INTO V_TA_TAREAS (IDTAREA, Descripcion, modificavalor) VALUES ('   2', 'FLETE', 0)
INSERT INTO V_TA_TAREAS (IDTAREA, Descripcion, modificavalor) VALUES ('   3', 'SIN DATO', NULL)
INSERT INTO V_TA_TAREAS (IDTAREA, Descripcion, modificavalor) VALUES ('MO  ', 'LETRAS', 1)
)";

class Cuentas : public lookuptest::LookupFixture {
 protected:
  // The heading lives in the session, outside the fixture, so each new fixture sets it again after
  // a test that cleared it. 1130001 and 1130002 lie under 1130000; 2110001 does not.
  Cuentas() : LookupFixture(QString::fromUtf8(kFilas)) { data::Session::current().TextoClientes = QStringLiteral("1130000"); }

  // Runs its own query, so a test sees what an update left in the table and not what rs holds. A
  // NULL and an empty view type both compare equal to QString().
  QString tipoVista(const char* codigo) {
    return rt::toText(db.firstValue(QStringLiteral("SELECT TIPOVISTA FROM MA_CUENTAS WHERE CODIGO = '%1'").arg(QLatin1String(codigo)),
                                    QStringLiteral("TIPOVISTA")));
  }
  // Passes codigo on by reference, since the lookup may replace it with the account's main code.
  // Branch 0 stands for no branch.
  bool cliPro(const char* tabla, QString& codigo, int32_t sucursal = 0) {
    return lookup::ExisteCliPro(QLatin1String(tabla), codigo, rs, true, sucursal);
  }
  db::Recordset rs;
};

TEST_F(Cuentas, ExisteCliProPorCodigoYPorCodigoOpcional) {
  // A match by code tolerates the surrounding blanks and hands the text back as typed.
  QString codigo = QStringLiteral(" C0001 ");
  EXPECT_TRUE(cliPro("VT_Clientes", codigo));
  EXPECT_EQ(codigo, QStringLiteral(" C0001 "));
  EXPECT_EQ(rt::toText(rs.value(QStringLiteral("NOMBRE"))), QStringLiteral("JUAN PEREZ"));

  // A match by optional code, here in another letter case, rewrites codigo to the main code, so
  // JPEREZ becomes C0001.
  codigo = QStringLiteral("jperez");
  EXPECT_TRUE(cliPro("vt_clientes", codigo));
  EXPECT_EQ(codigo, QStringLiteral("C0001"));

  // DNORTE belongs to a 'PR' row, so the customers' table misses it and codigo stays untouched,
  // ready for the search among suppliers.
  codigo = QStringLiteral("DNORTE");
  EXPECT_FALSE(cliPro("VT_CLIENTES", codigo));
  EXPECT_EQ(codigo, QStringLiteral("DNORTE"));
  EXPECT_TRUE(cliPro("VT_PROVEEDORES", codigo));
  EXPECT_EQ(codigo, QStringLiteral("P0001"));

  // The branch table name with no branch searches the accounts master.
  codigo = QStringLiteral("2110001");
  EXPECT_TRUE(cliPro("ma_cuentassuc", codigo));
  codigo = QStringLiteral("DEUDOR");
  EXPECT_TRUE(cliPro("MA_CUENTASSUC", codigo));
  EXPECT_EQ(codigo, QStringLiteral("1130001"));
  // Finding the account through this table name must not mark it as a customer, although it lies
  // under the heading.
  EXPECT_EQ(tipoVista("1130001"), QString());
}

TEST_F(Cuentas, ConSucursalSoloSeBuscaLaSucursal) {
  QString codigo = QStringLiteral("C0001");
  EXPECT_TRUE(cliPro("vt_clientes", codigo, 1));
  EXPECT_EQ(rt::toText(rs.value(QStringLiteral("DESCRIPCION"))), QStringLiteral("DEPOSITO"));
  EXPECT_FALSE(cliPro("vt_clientes", codigo, 2));
  // With a branch given, the optional code is not resolved: JPEREZ fails although C0001 has a
  // branch 1.
  codigo = QStringLiteral("JPEREZ");
  EXPECT_FALSE(cliPro("vt_clientes", codigo, 1));
  EXPECT_EQ(codigo, QStringLiteral("JPEREZ"));
  codigo = QStringLiteral("1130001");
  // Cleared so that the count below covers this call alone. One statement means neither a second
  // search nor an update followed the miss.
  script->sent.clear();
  EXPECT_FALSE(cliPro("vt_clientes", codigo, 1));
  EXPECT_EQ(script->sent.size(), 1);
  EXPECT_TRUE(script->sent.first().contains(QLatin1String("MA_CUENTASSUC")));
  EXPECT_EQ(tipoVista("1130001"), QString());
}

TEST_F(Cuentas, LaCuentaBajoElTituloDeClientesSeMarcaCliente) {
  // Blanks around the code: the update marks the row the lookup found.
  QString codigo = QStringLiteral(" 1130001");
  EXPECT_TRUE(cliPro("vt_clientes", codigo));
  // The row started with a NULL view type; the lookup itself wrote 'CL' and still reported the
  // account as found.
  EXPECT_EQ(tipoVista("1130001"), QStringLiteral("CL"));
  EXPECT_EQ(rt::toText(rs.value(QStringLiteral("NOMBRE"))), QStringLiteral("DEUDOR A MARCAR"));
  EXPECT_EQ(codigo, QStringLiteral(" 1130001"));
}

TEST_F(Cuentas, NuncaSeMarcaFueraDeLasCondiciones) {
  const struct {
    const char* tabla;
    const char* codigo;
    const char* cuenta;
  } casos[] = {
      {"vt_clientes", "113", "113"},             // three characters
      {"VT_PROVEEDORES", "1130002", "1130002"},  // another table
      {"vt_clientes", "2110001", "2110001"},     // outside the customers' heading
  };
  for (const auto& c : casos) {
    QString codigo = QLatin1String(c.codigo);
    EXPECT_FALSE(cliPro(c.tabla, codigo)) << c.codigo;
    EXPECT_NE(tipoVista(c.cuenta), QStringLiteral("CL")) << c.codigo;
  }
  // Without a heading setting nothing is marked.
  data::Session::current().TextoClientes.clear();
  // The table is now the customers' one and the code lies under 1130000, which leaves the cleared
  // heading as the condition not met. The clearing comes after the loop because the cases there
  // run with a heading in place.
  QString codigo = QStringLiteral("1130002");
  EXPECT_FALSE(cliPro("vt_clientes", codigo));
  EXPECT_EQ(tipoVista("1130002"), QString());
}

TEST_F(Cuentas, UnaConsultaQueFallaSigueElProtocoloDeErrores) {
  testsupport::ScriptedDialogs dialogos;
  dialogos.allowUnasked();
  // The data layer's own box for the failed open, then the routine's: Abort leaves.
  dialogos.expectMsgBox().answer(ui::vbIgnore);
  dialogos.expectMsgBox().promptContains(QStringLiteral("Ha ocurrido el Siguiente Error")).answer(ui::vbAbort);
  QString codigo = QStringLiteral("C0001");
  EXPECT_FALSE(cliPro("VT_NO_EXISTE", codigo));
  // Stops the test unless both boxes appeared, since the next line reads the second one by index.
  ASSERT_EQ(dialogos.asked().size(), 2u);
  EXPECT_TRUE(dialogos.asked()[1].title.contains(QLatin1String("ExisteCliPro")));
  EXPECT_EQ(codigo, QStringLiteral("C0001"));
}

TEST_F(Cuentas, ExisteCuentaPorCodigoOPorCodigoOpcional) {
  db::Recordset r;
  bool opcional = false;
  QString codigo = QStringLiteral("JPEREZ");
  EXPECT_TRUE(lookup::ExisteCuenta(codigo, r, true, opcional));
  EXPECT_EQ(codigo, QStringLiteral("C0001"));
  EXPECT_TRUE(opcional);

  codigo = QStringLiteral("C0001");
  // The flag goes in as true from the previous call and is still true afterwards, so by itself it
  // does not show that this call matched by optional code.
  EXPECT_TRUE(lookup::ExisteCuenta(codigo, r, true, opcional));  // optional first, then by code
  EXPECT_EQ(codigo, QStringLiteral("C0001"));
  EXPECT_TRUE(opcional);

  // Reset first, so that the false checked below is not mixed with the earlier true; a match by
  // code leaves it false.
  opcional = false;
  codigo = QStringLiteral("2110001");
  EXPECT_TRUE(lookup::ExisteCuenta(codigo, r, true, opcional));
  EXPECT_FALSE(opcional);
  EXPECT_EQ(rt::toText(r.value(QStringLiteral("NOMBRE"))), QStringLiteral("PROVEEDORES VARIOS"));

  codigo = QStringLiteral("NADIE");
  EXPECT_FALSE(lookup::ExisteCuenta(codigo, r, true, opcional));
  EXPECT_EQ(codigo, QStringLiteral("NADIE"));
  EXPECT_FALSE(opcional);
}

TEST_F(Cuentas, ExisteNumeroDocumentoEnCadaFormaUsual) {
  // Tries run in order: the text as written, then without separators, then formatted candidates.
  // 20123456786 misses twice and matches as 20-12345678-6 on the third. A match in the first two
  // tries leaves the number as written; otherwise the stripped form is handed back. An unmatched
  // number of eleven digits takes seven tries, while one of six stops after two.
  const struct {
    const char* escrito;
    bool cliente;
    const char* cuenta;
    const char* queda;  // NumeroDocumento afterwards
    int intentos;
  } casos[] = {
      {"20-12345678-6", true, "C0001", "20-12345678-6", 1},
      {"20123456786", true, "C0001", "20123456786", 3},        // first formatted candidate
      {" 20 12345678 6 ", true, "C0001", "20123456786", 3},
      {"30.71234567.1", true, "C0002", "30.71234567.1", 2},    // stripped
      {"30/70000001/6", false, "P0001", "30700000016", 3},
      {"30-70000001-6", true, "", "30700000016", 7},           // a supplier's number
      {"123-456", true, "C0003", "123-456", 2},
      {"12.34.56", true, "C0003", "12.34.56", 2},
      {"65-43-21", true, "", "654321", 2},                      // six characters: two tries
  };
  for (const auto& c : casos) {
    QString numero = QLatin1String(c.escrito);
    // Statements pile up across calls, so each case starts from an empty list before its tries are
    // counted.
    script->sent.clear();
    EXPECT_EQ(lookup::ExisteNumeroDocumento(numero, c.cliente), QLatin1String(c.cuenta)) << c.escrito;
    EXPECT_EQ(numero, QLatin1String(c.queda)) << c.escrito;
    EXPECT_EQ(enviadas(QStringLiteral("NUMERO_DOCUMENTO")).size(), c.intentos) << c.escrito;
  }
}

TEST_F(Cuentas, PuedeModificarImporteDeLaTarea) {
  const struct {
    const char* tarea;
    bool puede;
  } casos[] = {{"1", true}, {" 1 ", true}, {"2", false}, {"MO", true}, {"", false}, {"99", false}};
  // The caller need not know the padding: "1" and " 1 " both reach the row stored as '   1', and
  // "MO" the one stored as 'MO  '. An empty or unknown id answers false.
  for (const auto& c : casos) EXPECT_EQ(lookup::PuedeModificarImporte(QLatin1String(c.tarea)), c.puede) << c.tarea;

  // A null flag is an error for the protocol; passed over, the answer stays false.
  testsupport::ScriptedDialogs dialogos;
  dialogos.expectMsgBox().promptContains(QStringLiteral("(94)")).answer(ui::vbIgnore);
  EXPECT_FALSE(lookup::PuedeModificarImporte(QStringLiteral("3")));
  ASSERT_EQ(dialogos.asked().size(), 1u);
  EXPECT_TRUE(dialogos.asked()[0].title.contains(QLatin1String("PuedeModificarImporte")));
}

}  // namespace
}  // namespace existeclipro_test
