// The e-mail component against the local SMTP server over real TLS: a message with both bodies
// and two attachments delivered byte-exact, the TLS rules (implicit on 465, STARTTLS required,
// an untrusted certificate refused, a plain relay only when asked), the login refused, the
// failures' numbers, and the values that would add a header.
#include "platform/mail/PyEmail.h"
#include "platform/runtime/RuntimeError.h"
#include "support/SmtpSink.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <gtest/gtest.h>

namespace pyemail_test {
using mail::PyEmail;
using testsupport::SmtpSink;

namespace {

// Builds a component that accepts the sink's own certificate; with archivoCA empty the connection
// is refused, as a later test shows. The limits in seconds keep a stuck session from holding up
// the run.
std::unique_ptr<PyEmail> componente(const SmtpSink& s, mail::Seguridad seg = mail::Seguridad::Requerida) {
  auto p = std::make_unique<PyEmail>();
  p->seguridad = seg;
  p->archivoCA = s.certificado();
  p->segundosConexion = 5;
  p->segundosEnvio = 20;
  return p;
}

// A loopback port that was free a moment ago: nobody listens on it.
int puertoCerrado() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  // The port stays 0 from the initialisation, which makes bind pick a free one.
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t n = sizeof a;
  // The chosen port has to be read while the socket is still open. No listen call is made, so a
  // connection to it is refused.
  getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
  close(s);
  return ntohs(a.sin_port);
}

// Turns the outcome of a call into a number to compare: that of the RuntimeError it throws, or 0
// when it returns normally. Other exceptions pass through and fail the test.
long numeroDe(const std::function<void()>& f) {
  try {
    f();
  } catch (const rt::RuntimeError& e) {
    return e.number();
  }
  return 0;
}

// Undoes quoted-printable: "=" before a line break joins the two lines, and "=C3=81" becomes the
// two bytes of "Á". Each case skips two characters and the loop a third. It is run over the whole
// message, headers and base64 included, so the result only serves to search for a text.
QByteArray decodificaQP(const QByteArray& qp) {
  QByteArray r;
  for (int i = 0; i < qp.size(); ++i) {
    if (qp[i] == '=' && i + 2 < qp.size() && qp[i + 1] == '\r') {
      i += 2;
    } else if (qp[i] == '=' && i + 2 < qp.size()) {
      r += char(qp.mid(i + 1, 2).toInt(nullptr, 16));
      i += 2;
    } else {
      r += qp[i];
    }
  }
  return r;
}

// The order is the one the component is used in: connect, create the message, fill it, send. The
// sink adds X-Sink headers that tell which recipients, TLS state and login it saw.
TEST(PyEmail, UnMensajeConSusDosCuerposYAdjuntosLlegaPorStartTls) {
  SmtpSink s;
  auto p = componente(s);
  ASSERT_TRUE(p->Conectar(QStringLiteral("127.0.0.1"), SmtpSink::usuario(), SmtpSink::clave(), s.puerto()));
  ASSERT_TRUE(p->Crear());
  p->setRemitente(QStringLiteral("ventas@x.ar"));
  p->setResponderA(QStringLiteral("ventas@x.ar"));
  EXPECT_TRUE(p->AgregarDestinatario(QStringLiteral("a@x.ar")));
  EXPECT_TRUE(p->AgregarDestinatario(QStringLiteral(" b@x.ar")));
  EXPECT_FALSE(p->AgregarDestinatario(QString()));
  p->setMotivo(QStringLiteral("Factura Ñandú"));
  p->setMensajeTexto(QStringLiteral("Árbol y camión"));
  p->setMensajeHTML(QStringLiteral("<HTML><BODY>arbol y camion</BODY></HTML>"));
  const QString carpeta = testsupport::freshFolder(QStringLiteral("adjuntos-mail"));
  QByteArray binario;
  // Only the low 8 bits of i * 7 are kept. As 7 is odd, every byte value turns up, zero and line
  // breaks included, so any change to binary data would show.
  for (int i = 0; i < 3000; ++i) binario += char(i * 7);
  const QByteArray textoAdj("linea 1\r\nlinea 2\r\n");
  for (const auto& [nombre, datos] : {std::pair{"a.bin", binario}, std::pair{"b.txt", textoAdj}}) {
    QFile f(carpeta + QLatin1Char('/') + QLatin1String(nombre));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
  }
  EXPECT_TRUE(p->Adjuntar(carpeta + QStringLiteral("/a.bin")));
  EXPECT_TRUE(p->Adjuntar(carpeta + QStringLiteral("/b.txt")));
  // A missing file is refused at once with false, and the message still goes out with the two good
  // attachments.
  EXPECT_FALSE(p->Adjuntar(carpeta + QStringLiteral("/no.txt")));
  ASSERT_TRUE(p->Enviar()) << p->UltimoError().toStdString();

  const auto m = s.mensajes();
  ASSERT_EQ(m.size(), 1);
  const QByteArray& e = m[0];
  EXPECT_TRUE(e.contains("X-Sink-To: a@x.ar,b@x.ar\r\n"));
  EXPECT_TRUE(e.contains("X-Sink-TLS: yes\r\n"));
  EXPECT_TRUE(e.contains("X-Sink-Auth: yes\r\n"));
  EXPECT_TRUE(e.contains("Reply-To: ventas@x.ar\r\n"));
  // A header cannot carry the accents as they are, so the subject travels as a UTF-8 base64
  // encoded word.
  EXPECT_TRUE(e.contains("Subject: =?UTF-8?B?" + QStringLiteral("Factura Ñandú").toUtf8().toBase64() + "?="));
  EXPECT_TRUE(e.contains("multipart/alternative"));
  EXPECT_TRUE(decodificaQP(e).contains(QStringLiteral("Árbol y camión").toUtf8()));
  EXPECT_TRUE(e.contains("<HTML><BODY>arbol y camion</BODY></HTML>"));
  // Mail breaks base64 into lines of up to 76 characters, so only the first line of the binary can
  // be found in one piece. The text attachment is 18 bytes, 24 characters once encoded, and fits
  // whole.
  EXPECT_TRUE(e.contains(binario.toBase64().left(76)));
  EXPECT_TRUE(e.contains(textoAdj.toBase64()));
}

// A server that refuses one mailbox: the message goes to the others, the refused one is named
// with the reply; when every one is refused nothing goes. The PDF travels as a PDF.
TEST(PyEmail, UnDestinatarioRechazadoNoDetieneALosDemas) {
  // The options go to the sink's constructor, so they are filled in first.
  SmtpSink::Opciones o;
  o.rechazaDestinatarios = QStringList{QStringLiteral("malo@x.ar"), QStringLiteral("peor@x.ar")};
  SmtpSink s(o);
  const QString pdf = testsupport::freshFolder(QStringLiteral("adjunto-pdf")) + QStringLiteral("/Factura 0001.pdf");
  {
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4\n%%EOF\n");
  }
  auto p = componente(s);
  ASSERT_TRUE(p->Conectar(QStringLiteral("127.0.0.1"), SmtpSink::usuario(), SmtpSink::clave(), s.puerto()));
  p->Crear();
  p->setRemitente(QStringLiteral("ventas@x.ar"));
  for (const char* d : {"a@x.ar", "malo@x.ar", "b@x.ar"}) p->AgregarDestinatario(QLatin1String(d));
  ASSERT_TRUE(p->Adjuntar(pdf));
  ASSERT_TRUE(p->Enviar()) << p->UltimoError().toStdString();
  // Enviar returned true although one mailbox was refused, so a caller has to read this list to
  // learn of it. Each entry is the address with the server's reply between parentheses.
  EXPECT_EQ(p->DestinatariosRechazados(), QStringList{QStringLiteral("malo@x.ar (550 destinatario rechazado)")});
  ASSERT_EQ(s.mensajes().size(), 1);
  const QByteArray e = s.mensajes()[0];
  EXPECT_TRUE(e.contains("X-Sink-To: a@x.ar,b@x.ar\r\n"));
  EXPECT_TRUE(e.contains("Content-Type: application/pdf\r\n")) << e.toStdString();

  // A second message over the same connection. Nothing carries over from the first: an old good
  // recipient would make Enviar succeed, and an old refusal would make the list three long.
  p->Crear();
  p->setRemitente(QStringLiteral("ventas@x.ar"));
  for (const char* d : {"malo@x.ar", "peor@x.ar"}) p->AgregarDestinatario(QLatin1String(d));
  EXPECT_FALSE(p->Enviar());
  EXPECT_EQ(p->DestinatariosRechazados(), (QStringList{"malo@x.ar (550 destinatario rechazado)", "peor@x.ar (550 destinatario rechazado)"}));
  // Still the one message from before.
  EXPECT_EQ(s.mensajes().size(), 1);
}

TEST(PyEmail, SmtpsEnEl465YUnCertificadoAjenoSeRechaza) {
  SmtpSink::Opciones o;
  o.tls = QStringLiteral("smtps");
  SmtpSink s(o);
  {
    // On another port the session starts plain and asks for STARTTLS, which a server speaking
    // TLS at once never answers: no login crosses in clear.
    auto p = componente(s);
    EXPECT_THROW(p->Conectar(QStringLiteral("127.0.0.1"), SmtpSink::usuario(), SmtpSink::clave(), s.puerto()), rt::RuntimeError);
  }
  {
    auto p = componente(s);
    // Implicit TLS is chosen by comparing the port with this value. The sink listens on a port of
    // its own, so the value is moved there.
    p->puertoTlsImplicito = s.puerto();
    ASSERT_TRUE(p->Conectar(QStringLiteral("127.0.0.1"), SmtpSink::usuario(), SmtpSink::clave(), s.puerto()));
    p->Crear();
    p->setRemitente(QStringLiteral("a@x.ar"));
    p->AgregarDestinatario(QStringLiteral("b@x.ar"));
    ASSERT_TRUE(p->Enviar());
    ASSERT_EQ(s.mensajes().size(), 1);
    EXPECT_TRUE(s.mensajes()[0].contains("X-Sink-TLS: yes"));
  }
  SmtpSink starttls;
  auto p = componente(starttls);
  // With no authority file the sink's certificate has nobody to vouch for it.
  p->archivoCA.clear();
  const long n = numeroDe([&] { p->Conectar(QStringLiteral("127.0.0.1"), SmtpSink::usuario(), SmtpSink::clave(), starttls.puerto()); });
  EXPECT_NE(n, 0);
  // The server was reached and the failure came later, so the number must differ from that of a
  // server that does not answer.
  EXPECT_NE(n, mail::kErrSinConexion);
  EXPECT_TRUE(starttls.mensajes().isEmpty());
}

TEST(PyEmail, UnServidorSinTlsSoloSiSeAceptaPlano) {
  SmtpSink::Opciones o;
  o.tls = QStringLiteral("none");
  SmtpSink s(o);
  // The same plain server is tried under both rules: Requerida throws, SiSeOfrece goes on without
  // TLS. User and password are empty both times, so the refusal cannot come from the login.
  auto requerida = componente(s);
  EXPECT_NE(numeroDe([&] { requerida->Conectar(QStringLiteral("127.0.0.1"), QString(), QString(), s.puerto()); }), 0);
  auto plano = componente(s, mail::Seguridad::SiSeOfrece);
  ASSERT_TRUE(plano->Conectar(QStringLiteral("127.0.0.1"), QString(), QString(), s.puerto()));
  plano->Crear();
  plano->setRemitente(QStringLiteral("a@x.ar"));
  plano->AgregarDestinatario(QStringLiteral("b@x.ar"));
  EXPECT_TRUE(plano->Enviar());
  ASSERT_EQ(s.mensajes().size(), 1);
  EXPECT_TRUE(s.mensajes()[0].contains("X-Sink-TLS: no"));
}

TEST(PyEmail, ElLoginRechazadoYLosNumerosDeLasFallas) {
  SmtpSink s;
  auto p = componente(s);
  // A refused login returns false, while an empty server name, a closed port or a missing sender
  // throw, each with a number the caller can tell apart. The same component then connects
  // properly, so a failed attempt does not spoil it.
  EXPECT_FALSE(p->Conectar(QStringLiteral("127.0.0.1"), SmtpSink::usuario(), QStringLiteral("mala"), s.puerto()));
  EXPECT_EQ(numeroDe([&] { p->Conectar(QString(), SmtpSink::usuario(), SmtpSink::clave(), s.puerto()); }), mail::kErrFaltanDatos);
  // A port nobody listens on.
  const int cerrado = puertoCerrado();
  EXPECT_EQ(numeroDe([&] { p->Conectar(QStringLiteral("127.0.0.1"), SmtpSink::usuario(), SmtpSink::clave(), cerrado); }),
            mail::kErrSinConexion);
  // No sender.
  ASSERT_TRUE(p->Conectar(QStringLiteral("127.0.0.1"), SmtpSink::usuario(), SmtpSink::clave(), s.puerto()));
  p->Crear();
  p->AgregarDestinatario(QStringLiteral("b@x.ar"));
  // The missing sender comes to light on sending; creating the message and adding a recipient do
  // not ask for it.
  EXPECT_EQ(numeroDe([&] { p->Enviar(); }), mail::kErrFaltanDatos);
  EXPECT_TRUE(s.mensajes().isEmpty());
}

TEST(PyEmail, UnSaltoDeLineaNoAgregaEncabezados) {
  // There is no Conectar here: the values are checked as they are given, before any server is
  // involved.
  PyEmail p;
  p.Crear();
  EXPECT_FALSE(p.AgregarDestinatario(QStringLiteral("a@x.ar\r\nBcc: c@x.ar")));
  EXPECT_FALSE(p.AgregarDestinatario(QStringLiteral("sinarroba")));
  // These setters throw where AgregarDestinatario returns false. A lone CR or a lone LF is enough,
  // even at the very end of the value.
  EXPECT_EQ(numeroDe([&] { p.setMotivo(QStringLiteral("Hola\nBcc: c@x.ar")); }), mail::kErrCabecera);
  EXPECT_EQ(numeroDe([&] { p.setRemitente(QStringLiteral("a@x.ar\r")); }), mail::kErrCabecera);
  EXPECT_EQ(numeroDe([&] { p.setResponderA(QStringLiteral("a@x.ar\n")); }), mail::kErrCabecera);
}

}  // namespace
}  // namespace pyemail_test
