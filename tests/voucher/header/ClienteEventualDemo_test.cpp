// The demo's road of a customer by CUIT: the register (the simulator) fills the dialog, F2 opens
// the account, and the header takes its code and the registered name.
#include "voucher/DemoFormFixture.h"

#include "customers/FrmCliEventual.h"
#include "data/DB_Dll.h"
#include "data/SettingsFixture.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Paths.h"
#include "support/TestEnvironment.h"
#include "support/ws_sim/SimuladorWS.h"
#include "voucher/header/Cabecera.h"

#include <QDir>
#include <QFile>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace clienteeventualdemo_test {
namespace {

// Full path of a file in the program's own folder, where the tests put the certificate files.
QString enPrograma(const char* n) { return QDir(rt::programFolder()).filePath(QLatin1String(n)); }

}  // namespace

TEST(MnuClienteAfip, EnLaDemoElPadronAbreLaCuenta) {
  // Declared first so that the simulator is still answering until the form below has been
  // destroyed. Each test gives it a separate folder.
  testsupport::wssim::SimuladorWS sim(testsupport::freshFolder(QStringLiteral("ws_sim_demo_padron")), QStringLiteral("30000000000"));
  // QFile::copy does not overwrite, so a file left by an earlier run would stay and the copy would
  // fail. The PADRON_A5 file is removed and not replaced, which keeps a result of an earlier
  // simulator out of this run.
  for (const char* f : {"Certificado.crt", "CPrivada.key", "afip_ca_info.crt", "30000000000_PADRON_A5.xml"}) QFile::remove(enPrograma(f));
  QFile::copy(sim.certificadoEmisor(), enPrograma("Certificado.crt"));
  QFile::copy(sim.claveEmisor(), enPrograma("CPrivada.key"));
  QFile::copy(sim.certificadoCA(), enPrograma("afip_ca_info.crt"));
  // Built once the certificate files are in place. Its load is asserted before anything else uses
  // it.
  vouchertest::FormularioDemo d;
  ASSERT_TRUE(d.cargado);
  const auto estadisticas = settingstest::abre(data::gDBEstadisticas(), d.db);  // as the program opens it on one file
  // The port is known only once the simulator is running, so the address is put together here.
  const QString host = QStringLiteral("127.0.0.1:") + QString::number(sim.puerto());
  // Both the login and the register address must point at the simulator; the query needs the two
  // of them.
  d.db.execute(QStringLiteral("UPDATE TA_CONFIGURACION SET Valor = '%1' WHERE Clave IN ('HostLoginPadronAFIP', 'HostPadronAFIP')").arg(host));
  // Type 80 makes the header ask the register before the dialog is shown, so the dialog opens
  // already filled.
  d.caja("DOCUMENTOTIPO").setText(QStringLiteral("80"));
  // Typed with hyphens here, while the account is looked up below by the bare digits 20444444445.
  d.caja("DOCUMENTONUMERO").setText(QStringLiteral("20-44444444-5"));
  QString mostrado;
  // The script has to be in place before the command runs: it is called while the modal dialog is
  // open inside MnuClienteAfip_Click.
  d.dialogs.expectModal().form(QStringLiteral("FrmCliEventual")).drive([&](QDialog& w) {
    auto& f = static_cast<customers::FrmCliEventual&>(w);
    // The name is copied out before the button closes the dialog, and checked after the command
    // returns.
    mostrado = f.Campo(QStringLiteral("CONTACTO"))->text();
    f.CmdAceptar->click();
  });
  d.f.cabecera().MnuClienteAfip_Click();
  EXPECT_EQ(mostrado, QStringLiteral("LOPEZ CARLOS"));
  const QString cuenta = d.caja("CUENTA").text().trimmed();
  db::Recordset rs;
  rs.Open(QStringLiteral("SELECT * FROM MA_CUENTAS WHERE NUMERO_DOCUMENTO = '20444444445'"), &d.db.connection());
  // An assertion and not an expectation, because the field reads below need a current record.
  ASSERT_FALSE(rs.EOF());
  // The header's account must be the very one stored in the table, whatever code the numbering
  // gave it.
  EXPECT_EQ(cuenta, db::fieldText(rs, "CODIGO", db::Blanks::Trimmed));
  EXPECT_EQ(db::fieldText(rs, "DESCRIPCION"), QStringLiteral("LOPEZ CARLOS"));
  EXPECT_EQ(d.caja("Nombre").text().trimmed(), QStringLiteral("LOPEZ CARLOS"));
  // One query in the whole run: opening the account does not ask the register a second time.
  EXPECT_EQ(sim.cuenta(QStringLiteral("getPersona")), 1);
}

// The README's road with the keys: Ctrl+F on a new voucher first asks the register for the final
// consumer's document ("No existe persona con ese Id"), then opens the dialog with the cursor in
// its empty "CUIT / DNI" box; the CUIT typed there and F7 fill it from the register; F2 opens the
// account.
TEST(MnuClienteAfip, EnLaDemoCtrlFYF7LlenanElDialogo) {
  testsupport::wssim::SimuladorWS sim(testsupport::freshFolder(QStringLiteral("ws_sim_demo_padron_f7")), QStringLiteral("30000000000"));
  for (const char* f : {"Certificado.crt", "CPrivada.key", "afip_ca_info.crt", "30000000000_PADRON_A5.xml"}) QFile::remove(enPrograma(f));
  QFile::copy(sim.certificadoEmisor(), enPrograma("Certificado.crt"));
  QFile::copy(sim.claveEmisor(), enPrograma("CPrivada.key"));
  QFile::copy(sim.certificadoCA(), enPrograma("afip_ca_info.crt"));
  vouchertest::FormularioDemo d;
  ASSERT_TRUE(d.cargado);
  const auto estadisticas = settingstest::abre(data::gDBEstadisticas(), d.db);
  const QString host = QStringLiteral("127.0.0.1:") + QString::number(sim.puerto());
  d.db.execute(QStringLiteral("UPDATE TA_CONFIGURACION SET Valor = '%1' WHERE Clave IN ('HostLoginPadronAFIP', 'HostPadronAFIP')").arg(host));
  d.f.estado.pLlamadaInterna = false;
  // Starts a new voucher through the toolbar command, so the header holds the demo's defaults and
  // not values set by the test.
  d.f.acciones().UtilKit1_click(QStringLiteral("NUEVO"));
  ASSERT_TRUE(vouchertest::muestraActivo(d.f));
  ASSERT_TRUE(d.enfoca(d.caja("CUENTA")));
  QString mostrado, foco, antes;
  // The order matters: the message comes from the query made before the dialog, and the dialog is
  // shown after it.
  d.dialogs.expectMsgBox().promptContains(QStringLiteral("No existe persona con ese Id"));
  d.dialogs.expectModal().form(QStringLiteral("FrmCliEventual")).drive([&](QDialog& w) {
    auto& f = static_cast<customers::FrmCliEventual&>(w);
    QApplication::setActiveWindow(&w);
    // If the dialog does not become active the script leaves at once. The texts stay empty and the
    // checks after the key press report it.
    if (!QTest::qWaitForWindowActive(&w)) return;
    QLineEdit* cuit = f.Campo(QStringLiteral("NUMERO_DOCUMENTO"));
    // The cursor may reach the box a little after the window becomes active. The result of the
    // wait is not used, since the next line records where the focus really is.
    QTest::qWaitFor([&] { return cuit->hasFocus(); }, 5000);
    foco = QApplication::focusWidget() == cuit ? QStringLiteral("CUIT") : QStringLiteral("otra");
    // Read before any typing, to show that the refused number was not carried into the box.
    antes = cuit->text();
    // The keys go to whatever has the focus and not to the box by name, so a cursor in the wrong
    // place makes the test fail.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("20-44444444-5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
    // Read straight after F7, so the register's answer has to be in the dialog by the time the
    // key's handler returns.
    mostrado = f.Campo(QStringLiteral("CONTACTO"))->text();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
  });
  // This call returns after the message and the dialog are both closed, so the script's results
  // can be checked from here on.
  QTest::keyClick(&d.caja("CUENTA"), Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(d.dialogs.remaining(), 0);
  EXPECT_EQ(foco, QStringLiteral("CUIT"));
  EXPECT_EQ(antes, QString());
  EXPECT_EQ(mostrado, QStringLiteral("LOPEZ CARLOS"));
  EXPECT_EQ(d.caja("Nombre").text().trimmed(), QStringLiteral("LOPEZ CARLOS"));
  d.f.hide();
}
}  // namespace clienteeventualdemo_test
