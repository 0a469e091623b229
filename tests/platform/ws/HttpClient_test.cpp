// The trust a request's own certificate file gives, read once and kept: trusted while the file
// stands, read again when it is replaced, and no trust for requests that do not name it.
#include "platform/ws/HttpClient.h"

#include "support/LocalHttpServer.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace httpclient_test {
using testsupport::LocalHttpServer;

namespace {

ws::HttpReply pide(const LocalHttpServer& server, const QString& caFile) {
  ws::HttpRequest r;
  r.url = server.url();
  r.method = "POST";
  r.body = "x=1";
  r.caFile = caFile;
  return ws::perform(r);
}

bool copia(const QString& desde, const QString& hasta) {
  QFile::remove(hasta);
  return QFile::copy(desde, hasta);
}

}  // namespace

TEST(HttpClient, ElCertificadoDeLaPeticionSeLeeUnaVezYSeVuelveALeerSiCambia) {
  LocalHttpServer uno(LocalHttpServer::Tls::SelfSigned), otro(LocalHttpServer::Tls::SelfSigned);
  uno.script({200, "uno"});
  otro.script({200, "otro"});
  QTemporaryDir dir;
  const QString ca = dir.filePath(QStringLiteral("ca.crt"));
  ASSERT_TRUE(copia(uno.certificateFile(), ca));

  struct Paso {
    const char* que;
    const LocalHttpServer* server;
    QString caFile;
    bool completa;
  };
  const Paso pasos[] = {
      {"trusted by its file", &uno, ca, true},
      {"again, from what was read", &uno, ca, true},
      {"a server the file does not name", &otro, ca, false},
      {"a request without the file", &uno, QString(), false},
  };
  for (const Paso& p : pasos) {
    const ws::HttpReply r = pide(*p.server, p.caFile);
    EXPECT_EQ(r.completed, p.completa) << p.que << ": " << r.error.toStdString();
    if (!p.completa) EXPECT_EQ(r.falla, ws::HttpFalla::Certificado) << p.que;
  }

  // The file replaced by the other server's certificate: the first one is trusted no more.
  ASSERT_TRUE(copia(otro.certificateFile(), ca));
  EXPECT_FALSE(pide(uno, ca).completed);
  const ws::HttpReply r = pide(otro, ca);
  ASSERT_TRUE(r.completed) << r.error.toStdString();
  EXPECT_EQ(r.body, "otro");

  // Gone: the request stops before anything is sent.
  const int antes = otro.connections();
  ASSERT_TRUE(QFile::remove(ca));
  const ws::HttpReply sin = pide(otro, ca);
  EXPECT_FALSE(sin.completed);
  EXPECT_TRUE(sin.error.startsWith(QStringLiteral("No se pudo leer el certificado de la autoridad certificante"))) << sin.error.toStdString();
  EXPECT_EQ(otro.connections(), antes);
}

}  // namespace httpclient_test
