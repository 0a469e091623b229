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
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

QString enPrograma(const char* n) { return QDir(rt::programFolder()).filePath(QLatin1String(n)); }

}  // namespace

TEST(MnuClienteAfip, EnLaDemoElPadronAbreLaCuenta) {
  testsupport::wssim::SimuladorWS sim(testsupport::freshFolder(QStringLiteral("ws_sim_demo_padron")), QStringLiteral("30000000000"));
  for (const char* f : {"Certificado.crt", "CPrivada.key", "afip_ca_info.crt", "30000000000_PADRON_A5.xml"}) QFile::remove(enPrograma(f));
  QFile::copy(sim.certificadoEmisor(), enPrograma("Certificado.crt"));
  QFile::copy(sim.claveEmisor(), enPrograma("CPrivada.key"));
  QFile::copy(sim.certificadoCA(), enPrograma("afip_ca_info.crt"));
  vouchertest::FormularioDemo d;
  ASSERT_TRUE(d.cargado);
  const auto estadisticas = settingstest::abre(data::gDBEstadisticas(), d.db);  // as the program opens it on one file
  const QString host = QStringLiteral("127.0.0.1:") + QString::number(sim.puerto());
  d.db.execute(QStringLiteral("UPDATE TA_CONFIGURACION SET Valor = '%1' WHERE Clave IN ('HostLoginPadronAFIP', 'HostPadronAFIP')").arg(host));
  d.caja("DOCUMENTOTIPO").setText(QStringLiteral("80"));
  d.caja("DOCUMENTONUMERO").setText(QStringLiteral("20-44444444-5"));
  QString mostrado;
  d.dialogs.expectModal().form(QStringLiteral("FrmCliEventual")).drive([&](QDialog& w) {
    auto& f = static_cast<customers::FrmCliEventual&>(w);
    mostrado = f.Campo(QStringLiteral("CONTACTO"))->text();
    f.CmdAceptar->click();
  });
  d.f.cabecera().MnuClienteAfip_Click();
  EXPECT_EQ(mostrado, QStringLiteral("LOPEZ CARLOS"));
  const QString cuenta = d.caja("CUENTA").text().trimmed();
  db::Recordset rs;
  rs.Open(QStringLiteral("SELECT * FROM MA_CUENTAS WHERE NUMERO_DOCUMENTO = '20444444445'"), &d.db.connection());
  ASSERT_FALSE(rs.EOF());
  EXPECT_EQ(cuenta, db::fieldText(rs, "CODIGO", db::Blanks::Trimmed));
  EXPECT_EQ(db::fieldText(rs, "DESCRIPCION"), QStringLiteral("LOPEZ CARLOS"));
  EXPECT_EQ(d.caja("Nombre").text().trimmed(), QStringLiteral("LOPEZ CARLOS"));
  EXPECT_EQ(sim.cuenta(QStringLiteral("getPersona")), 1);
}
