// The simulator's program as the demo starts it: it writes the files the demo settings name and
// answers a login and a service call on the address it prints.
#include "platform/ws/WSAA.h"
#include "platform/ws/WSFEv1.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wssim_test {
// Runs the real program in a folder of its own and uses only what it leaves there and prints, as
// an outside client would.
TEST(WsSim, ElProgramaDelDemoEscribeSusArchivosYAtiende) {
  QTemporaryDir dir;
  const QDir carpeta(dir.path());
  // A ticket left by an earlier simulator; the program has to delete it when it starts.
  QFile viejo(carpeta.filePath(QStringLiteral("30000000000_HOMO.xml")));
  ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
  viejo.write("ticket de otro simulador\r\n");
  viejo.close();

  QProcess sim;
  // Port 0 lets the system choose a free one, so the address has to be read from the output.
  sim.start(QStringLiteral(WS_SIM), {QStringLiteral("--puerto"), QStringLiteral("0"), QStringLiteral("--carpeta"), dir.path()});
  ASSERT_TRUE(sim.waitForStarted(10000));
  // Output may arrive in pieces, so it is gathered until the export service is named or ten
  // seconds pass without any.
  QByteArray salida;
  while (!salida.contains("wsfexv1") && !salida.contains("WSFEXv1") && sim.waitForReadyRead(10000)) salida += sim.readAllStandardOutput();
  // Captures the login address and the word after it, used below as the invoicing address.
  const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("(https://127\\.0\\.0\\.1:\\d+/\\S*LoginCms\\S*)\\s+(\\S+)"))
                                        .match(QString::fromUtf8(salida));
  ASSERT_TRUE(m.hasMatch()) << salida.toStdString();
  for (const char* f : {"afip_ca_info_homo.crt", "demo_fe.crt", "demo_fe.key"})
    EXPECT_TRUE(QFile::exists(carpeta.filePath(QLatin1String(f)))) << f;
  EXPECT_FALSE(viejo.exists());
  // The mask covers the permission bits of group and others: the private key must be closed to
  // both.
  EXPECT_EQ(QFile::permissions(carpeta.filePath(QStringLiteral("demo_fe.key"))) & 0x0077, 0);

  ws::WSAA wsaa;
  wsaa.Conectar(QString(), m.captured(1), QString(), QString(), carpeta.filePath(QStringLiteral("afip_ca_info_homo.crt")));
  // The login works only if the certificate, key and CA file just written belong together.
  wsaa.AnalizarXml(wsaa.LoginCMS(wsaa.SignTRA(wsaa.CreateTRA(QStringLiteral("wsfe"), 36000),
                                             carpeta.filePath(QStringLiteral("demo_fe.crt")),
                                             carpeta.filePath(QStringLiteral("demo_fe.key")))));
  EXPECT_TRUE(wsaa.Excepcion.isEmpty()) << wsaa.Excepcion.toStdString();
  ws::WSFEv1 fe;
  fe.token = wsaa.token;
  fe.sign = wsaa.sign;
  fe.Cuit = QStringLiteral("30000000000");
  fe.Conectar(QString(), m.captured(2), QString(), QString(), carpeta.filePath(QStringLiteral("afip_ca_info_homo.crt")));
  EXPECT_EQ(fe.CompUltimoAutorizado(1, QStringLiteral("1")).intValue(), 0) << fe.Excepcion.toStdString();
  EXPECT_TRUE(fe.ERRORES.isEmpty());
  // The program is stopped by force, then waited for so that it has ended before its folder is
  // removed.
  sim.kill();
  sim.waitForFinished(10000);
}
}  // namespace wssim_test
