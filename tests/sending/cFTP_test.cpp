// The FTP client against the local server over explicit TLS: files byte-exact both ways in
// 255-byte blocks with their progress, absent files, listings, folder trees, rename and delete,
// the error texts, the refused plain login, and the module helpers (MuestraMB, FileTimeAFecha,
// cDirList).
#include "FtpFixture.h"
#include "platform/runtime/RuntimeError.h"
#include "sending/ftp/VentanasFtp.h"

#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>

namespace cftp_test {
using namespace ftptest;
using sending::cFTP;

namespace {

TEST(cFTP, ArchivosEnterosEnAmbosSentidosConSuProgreso) {
  Servidor s;
  cFTP c;
  ASSERT_TRUE(conecta(c, s)) << c.GetLastErrorMessage().toStdString();
  const QString local = testsupport::freshFolder(QStringLiteral("ftp-local"));
  for (const int n : {0, 100, 255 * 4, 255 * 4 + 7}) {
    const QString nombre = QStringLiteral("f%1.bin").arg(n);
    escribe(local + QLatin1Char('/') + nombre, bytes(n));
    QList<QPair<int, int>> eventos;
    QObject::connect(&c, &cFTP::FileTransferProgress, [&](int32_t a, int32_t b) { eventos << qMakePair(a, b); });
    ASSERT_TRUE(c.FTPUploadFile(local + QLatin1Char('/') + nombre, nombre)) << n << c.GetLastErrorMessage().toStdString();
    EXPECT_EQ(lee(s.enRaiz(nombre)), bytes(n)) << n;
    EXPECT_EQ(eventos.size(), n / 255 + 1) << n;
    EXPECT_EQ(eventos.last(), qMakePair(n, n)) << n;
    eventos.clear();
    if (n > 0) {
      ASSERT_TRUE(c.FTPDownloadFile(local + QStringLiteral("/bajado.bin"), nombre)) << n;
      EXPECT_EQ(lee(local + QStringLiteral("/bajado.bin")), bytes(n)) << n;
      EXPECT_EQ(eventos.last(), qMakePair(n, n)) << n;
      EXPECT_EQ(eventos.size(), n / 255 + (n % 255 ? 1 : 0)) << n;
    } else {
      EXPECT_FALSE(c.FTPDownloadFile(local + QStringLiteral("/bajado.bin"), nombre));
    }
    c.disconnect();
  }
  EXPECT_EQ(sending::frmMsg().pb->maximum(), 255 * 4 + 7);
}

TEST(cFTP, UnArchivoAusenteNoSeBajaNiSeRegistra) {
  Servidor s;
  cFTP c;
  ASSERT_TRUE(conecta(c, s));
  EXPECT_EQ(c.GetFTPFileSize(QStringLiteral("no.txt")), -1);
  EXPECT_FALSE(c.FTPDownloadFile(testsupport::freshFolder(QStringLiteral("ftp-ausente")) + QStringLiteral("/x"), QStringLiteral("no.txt")));
  EXPECT_TRUE(c.GetLastErrorMessage().isEmpty());
  EXPECT_FALSE(c.FTPUploadFile(QStringLiteral("  "), QStringLiteral("x")));
  EXPECT_FALSE(c.FTPDownloadFile(QStringLiteral("x"), QStringLiteral(" ")));
}

TEST(cFTP, ListadoYArbolDeCarpetas) {
  Servidor s;
  cFTP c;
  ASSERT_TRUE(conecta(c, s));
  EXPECT_EQ(c.GetDirectoryListing(QStringLiteral("*.*")), nullptr);
  EXPECT_EQ(c.Directory().Count(), 0);
  c.FtpCreaArbolDirectorios(QStringLiteral("a//b/"));
  EXPECT_EQ(c.GetFTPDirectory(), QStringLiteral("/a/b"));
  EXPECT_TRUE(QDir(s.enRaiz(QStringLiteral("a/b"))).exists());
  escribe(s.enRaiz(QStringLiteral("a/uno.txt")), "12345");
  ASSERT_TRUE(c.SetFTPDirectory(QStringLiteral("/a")));
  sending::cDirList* l = c.GetDirectoryListing(QStringLiteral("*.*"));
  ASSERT_NE(l, nullptr);
  ASSERT_EQ(l->Count(), 2);
  EXPECT_TRUE(l->Item(QStringLiteral("B")).Directory);
  EXPECT_FALSE(l->Item(QStringLiteral("uno.txt")).Directory);
  EXPECT_EQ(l->Item(QStringLiteral("uno.txt")).FileSize, 5);
  EXPECT_THROW(l->Item(3), rt::RuntimeError);
  // A tree that exists is walked without creating.
  c.FtpCreaArbolDirectorios(QStringLiteral("/a/b"));
  EXPECT_EQ(c.GetFTPDirectory(), QStringLiteral("/a/b"));
}

TEST(cFTP, RenombraBorraYLosTextosDeError) {
  Servidor s;
  cFTP c;
  ASSERT_TRUE(conecta(c, s));
  escribe(s.enRaiz(QStringLiteral("a.txt")), "x");
  EXPECT_TRUE(c.RenameFTPFile(QStringLiteral("a.txt"), QStringLiteral("b.txt")));
  EXPECT_TRUE(QFile::exists(s.enRaiz(QStringLiteral("b.txt"))));
  EXPECT_TRUE(c.DeleteFTPFile(QStringLiteral("b.txt")));
  EXPECT_FALSE(QFile::exists(s.enRaiz(QStringLiteral("b.txt"))));
  EXPECT_FALSE(c.DeleteFTPFile(QStringLiteral("b.txt")));
  EXPECT_TRUE(c.GetLastErrorMessage().startsWith(QStringLiteral("550"))) << c.GetLastErrorMessage().toStdString();
  EXPECT_EQ(sending::frmMsg().Label1->text(), c.GetLastErrorMessage());
  EXPECT_TRUE(c.CreateFTPDirectory(QStringLiteral("d")));
  EXPECT_TRUE(c.RemoveFTPDirectory(QStringLiteral("d")));
  c.CloseConnection();
  EXPECT_FALSE(c.DeleteFTPFile(QStringLiteral("x")));
  EXPECT_EQ(c.GetLastErrorMessage(), QStringLiteral("DeleteFTPFile error code: 12029 Message: No hay conexión FTP"));
}

TEST(cFTP, LoginRechazadoYSinTlsNoSeIngresa) {
  Servidor s;
  cFTP c;
  c.SetModePassive();
  EXPECT_FALSE(c.OpenConnection(QStringLiteral("127.0.0.1"), Servidor::usuario(), QStringLiteral("mala"), s.puerto()));
  EXPECT_FALSE(c.GetLastErrorMessage().contains(QStringLiteral("mala")));
  EXPECT_THROW(c.OpenConnection(QStringLiteral("127.0.0.1"), Servidor::usuario(), Servidor::clave(), QStringLiteral("x21")),
               rt::RuntimeError);
  // A server without TLS is refused unless the installation marks it plain.
  Servidor plano(true);
  data::GrabaConfiguracionInstalacion(QStringLiteral("FtpServidoresSinTls"), QString());
  EXPECT_FALSE(conecta(c, plano));
  data::GrabaConfiguracionInstalacion(QStringLiteral("FtpServidoresSinTls"), QStringLiteral("127.0.0.1"));
  EXPECT_TRUE(conecta(c, plano)) << c.GetLastErrorMessage().toStdString();
}

// A certificate the client does not trust, a certificate file it cannot read and a server
// without TLS are each told in Spanish with the server's name and what to check; the bare
// "234" reply to AUTH TLS names none of it.
TEST(cFTP, UnaConexionSeguraRechazadaDiceQueRevisar) {
  struct Caso {
    const char* nombre;
    bool plano;
    const char* archivoCA;  // nullptr: the server's own certificate stays trusted
    QStringList dice;
  };
  const Caso casos[] = {
      {"certificado ajeno", false, "", {"servidor FTP 127.0.0.1", "certificado no es de confianza", "FtpCertificadosCA", "fecha y hora"}},
      {"archivo ilegible", false, "/no/existe/ca.pem", {"servidor FTP 127.0.0.1", "FtpCertificadosCA: /no/existe/ca.pem"}},
      {"sin TLS", true, nullptr, {"servidor FTP 127.0.0.1 no ofrece una conexión segura", "FtpServidoresSinTls"}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    Servidor s(k.plano);
    if (k.plano) data::GrabaConfiguracionInstalacion(QStringLiteral("FtpServidoresSinTls"), QString());
    if (k.archivoCA) data::GrabaConfiguracionInstalacion(QStringLiteral("FtpCertificadosCA"), QString::fromUtf8(k.archivoCA));
    cFTP c;
    EXPECT_FALSE(conecta(c, s));
    const QString m = c.GetLastErrorMessage();
    for (const QString& parte : k.dice) EXPECT_TRUE(m.contains(parte)) << m.toStdString();
    EXPECT_FALSE(m.contains(QStringLiteral("234"))) << m.toStdString();
  }
}

// A server that refuses TLS (534), accepts it (234) and closes, or shows a certificate nobody
// signed: the connection's last error names the server, what failed and what to check, never the
// bare reply; the same server behaving again is entered.
TEST(cFTP, UnServidorQueFallaElTlsSeNombraConLoQueHayQueRevisar) {
  for (const FallaTls& k : fallasTls()) {
    SCOPED_TRACE(k.nombre);
    Servidor s;
    (s.*k.provoca)();
    cFTP c;
    EXPECT_FALSE(conecta(c, s));
    for (const QString& m : {c.GetLastErrorMessage(), c.MotivoFalla()})
      for (const QString& parte : k.dice) EXPECT_TRUE(m.contains(parte)) << m.toStdString();
    EXPECT_FALSE(c.MotivoFalla().startsWith(QStringLiteral("234"))) << c.MotivoFalla().toStdString();
    s.comportate();
    EXPECT_TRUE(conecta(c, s)) << c.GetLastErrorMessage().toStdString();
  }
}

// A server that never ends its download or its listing is cut at the bound (the size it gave,
// the listing's most), with a text; nothing of the download is kept.
TEST(cFTP, UnaRespuestaSinFinSeCortaEnSuLimite) {
  Servidor s;
  cFTP c;
  ASSERT_TRUE(conecta(c, s));
  escribe(s.enRaiz(QStringLiteral("chico.txt")), "0123456789");
  s.bajadaSinFin();
  const QString local = testsupport::freshFolder(QStringLiteral("ftp-sin-fin")) + QStringLiteral("/chico.txt");
  EXPECT_FALSE(c.FTPDownloadFile(local, QStringLiteral("chico.txt")));
  EXPECT_FALSE(c.GetLastErrorMessage().isEmpty());
  EXPECT_FALSE(QFile::exists(local));
  s.listadoSinFin();
  EXPECT_EQ(c.GetDirectoryListing(QStringLiteral("*.*")), nullptr);
  EXPECT_TRUE(c.GetLastErrorMessage().contains(QStringLiteral("El listado del servidor FTP 127.0.0.1 supera los 8 MB")))
      << c.GetLastErrorMessage().toStdString();
}

TEST(EsNombreDeArchivo, SoloNombresQueQuedanEnLaCarpeta) {
  for (const char* bueno : {"a.txt", "factura 0001.pdf", "..a", "a..b", "ñandú.txt", "console.log", "com10.txt"})
    EXPECT_TRUE(ftp::EsNombreDeArchivo(QString::fromUtf8(bueno))) << bueno;
  for (const char* malo : {"", ".", "..", "../../escape1.txt", "..\\..\\x", "/etc/passwd", "a/b", "C:x", "C:\\x", "nul", "NUL.txt",
                           "com1", "Lpt9.log", "aux", "a\tb", "a\nb", "fin.", "fin "})
    EXPECT_FALSE(ftp::EsNombreDeArchivo(QString::fromUtf8(malo))) << malo;
}

TEST(cFTP, MuestraMBYFechasDeArchivo) {
  EXPECT_EQ(cFTP::MuestraMB(524288, 1048576), QStringLiteral(",50 de 1,00 MB"));
  EXPECT_EQ(sending::FileTimeAFecha(116444736000000000LL), QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC).toLocalTime());
  sending::cDirList l;
  l.Add(0x20 | 0x1, {}, {}, {}, 7, QStringLiteral("Uno.TXT"));
  EXPECT_TRUE(l.Item(1).Archive && l.Item(1).ReadOnly && !l.Item(1).Directory);
  EXPECT_EQ(l.Item(QStringLiteral("uno.txt")).FileSize, 7);
}

}  // namespace
}  // namespace cftp_test
