// The send log: the e-mail and WhatsApp rows column by column, a failed send's reason, and the
// answered mark by uidl.
#include "EnvioFixture.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/ui/WidgetRegistry.h"
#include "sending/FrmEnviar.h"
#include "sending/RegistroEnvios.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace registroenvios_test {
using namespace enviotest;
using namespace sending;

namespace {

// Sends and answers recorded through FrmEnviar are read back from V_MA_EMAILMOV and compared value
// by value. llena fills the window alike for both kinds of send, RegistrarEnvio or
// MensajeNoEnviado writes a row, and fila returns the row with the highest Id. Its list keeps the
// order of the column names, so index 9 is Status; the date is reduced to "con fecha" or "sin
// fecha" because its value changes from run to run.
QStringList fila(testsupport::TestDatabase& db, const QString& donde = QString()) {
  db::Recordset rs;
  rs.Open(QStringLiteral("SELECT * FROM V_MA_EMAILMOV ") + donde + QStringLiteral(" ORDER BY Id DESC"), &db.connection());
  QStringList r;
  for (const char* c : {"De", "Para", "Asunto", "Mensaje", "Adjunto", "CodigoActivador", "Usuario", "TC", "IdComprobante", "Status",
                        "Cuenta", "CuentaEmail", "Tipo"})
    r << db::fieldText(rs, c);
  r << (db::fieldText(rs, "FechaHora").isEmpty() ? QStringLiteral("sin fecha") : QStringLiteral("con fecha"));
  return r;
}

void llena(FrmEnviar& v) {
  // The leading blank must reach the log untouched. The address also differs from MailUsuario, so
  // a swap of De and CuentaEmail would show.
  v.De()->setText(QStringLiteral(" ventas@x.ar"));
  v.Para()->setText(QStringLiteral("Seleccion Multiple"));
  v.Asunto()->setText(QStringLiteral("Factura"));
  v.Mensaje()->setPlainText(QStringLiteral("Hola\r\nSaludos"));
  v.txtAttach()->setText(QStringLiteral("/a.pdf;/b.pdf"));
  v.TC = QStringLiteral("FC");
  v.IdComprobante = QStringLiteral("0001000001234");
  v.Cuenta = QStringLiteral("C0001");
  v.cuenta.MailUsuario = QStringLiteral("login@x.ar");
}

TEST(RegistrarEnvio, UnEmailEnviadoYUnoFallido) {
  Sesion s(QString(), false, QStringLiteral("ANA"));
  FrmEnviar v;
  llena(v);
  v.RegistrarEnvio(false, QString(), QString(), false);
  EXPECT_EQ(fila(s.db), (QStringList{" ventas@x.ar", "Seleccion Multiple", "Factura", "Hola\r\nSaludos", "/a.pdf;/b.pdf", "", "ANA",
                                     "FC", "0001000001234", "OK", "C0001", "login@x.ar", "E", "con fecha"}));
  // A failed send adds a row of its own instead of changing the first: the newest Status holds the
  // reason and the count reaches 2.
  v.MensajeNoEnviado();
  EXPECT_EQ(fila(s.db)[9], QStringLiteral("No se pudo enviar el correo, verifique la configuracion de la cuenta"));
  EXPECT_EQ(s.db.count(QStringLiteral("V_MA_EMAILMOV")), 2);
}

TEST(RegistrarEnvio, UnWhatsapp) {
  Sesion s(QString(), false, QStringLiteral("ANA"));
  FrmEnviar v;
  llena(v);
  auto& r = ui::WidgetRegistry::of(&v);
  r.as<QLineEdit>(QStringLiteral("txtParaWhatsapp"))->setText(QStringLiteral("+54 9 11-2345/6789"));
  r.as<QPlainTextEdit>(QStringLiteral("txtMensajeWhatsapp"))->setPlainText(QStringLiteral("Su factura"));
  v.RegistrarEnvio(false, QString(), QString(), true);
  // The same filled window gives other values here: De is the user, the number loses its blanks,
  // hyphen and slash but keeps the plus, and the two attachments are left out.
  EXPECT_EQ(fila(s.db), (QStringList{"ANA", "+5491123456789", "Enviado Via Whatsapp", "Su factura", "", "", "ANA", "FC",
                                     "0001000001234", "OK", "C0001", "Whatsapp", "E", "con fecha"}));
}

TEST(ActualizaContestado, SoloConUnUidl) {
  Sesion s(QStringLiteral("INSERT INTO V_MA_EMAILMOV (Status, uidl) VALUES ('OK', 'u-1')\n"
                          "INSERT INTO V_MA_EMAILMOV (Status, uidl) VALUES ('OK', 'u-2')\n"));
  FrmEnviar v;
  // A uidl made of blanks must leave both rows as they are.
  v.ActualizaContestado(QStringLiteral("ANA"), QStringLiteral("   "), QString());
  EXPECT_EQ(s.db.count(QStringLiteral("V_MA_EMAILMOV WHERE Status = 'HTML'")), 0);
  v.ActualizaContestado(QStringLiteral(" O'Neil "), QStringLiteral("u-2"), QString());
  // The name is stored trimmed and with a single quote; the doubled one is just SQL escaping.
  EXPECT_EQ(s.db.count(QStringLiteral("V_MA_EMAILMOV WHERE Status = 'HTML' AND contestadopor = 'O''Neil' AND uidl = 'u-2'")), 1);
  EXPECT_EQ(s.db.count(QStringLiteral("V_MA_EMAILMOV WHERE Status = 'OK'")), 1);
}

}  // namespace
}  // namespace registroenvios_test
