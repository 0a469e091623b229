// The SMTP send of the sending window: its steps on a recording component (the failure table,
// the sender, recipient and attachment rules, the port and TLS rule, the settings it writes), and
// whole sends over real TLS to the local SMTP server, also from the demo company with F2.
#include "EnvioFixture.h"
#include "data/Settings.h"
#include "data/Startup.h"
#include "platform/mail/PyEmail.h"
#include "platform/runtime/RuntimeError.h"
#include "sending/FrmEnviar.h"
#include "support/SmtpSink.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace enviosmtp_test {
using namespace enviotest;
using namespace sending;
using testsupport::SmtpSink;

namespace {

// What the send asked of the component, and how it answers.
struct Guion {
  // Calls are kept in the order they arrive, each with its arguments, so one comparison checks
  // both the steps and their order. The two message bodies are not listed here but kept in their
  // own fields.
  QStringList llamadas;
  // With these values every step succeeds; a test turns off just the one it wants to fail.
  bool conecta = true, crea = true, envia = true;
  // When set, Conectar throws this error number and does not return. The two are separate failures
  // for the window, with different messages.
  std::optional<long> lanzaAlConectar;
  QStringList rechazados;  // addresses or files refused
  // Copied from the component at the moment of connecting. It starts as Requerida, so only a
  // SiSeOfrece result proves that the window changed it.
  mail::Seguridad seguridad = mail::Seguridad::Requerida;
  QString html, texto;
};

// The window owns the component and may destroy it before the send returns, so nothing is kept in
// the object itself. It writes through a reference to the test's Guion, which must outlive it.
class Grabador : public mail::PyEmail {
 public:
  explicit Grabador(Guion& g) : g_(g) {}
  bool Conectar(const QString& h, const QString& u, const QString& c, int p) override {
    // The window sets this property before it connects, so this is the point where its final value
    // can be seen.
    g_.seguridad = seguridad;
    // Logged before the throw below, so a failed attempt appears in the list too.
    g_.llamadas << QStringLiteral("Conectar %1 %2 %3 %4").arg(h, u, c).arg(p);
    if (g_.lanzaAlConectar) throw rt::RuntimeError(*g_.lanzaAlConectar, QStringLiteral("otra falla"), QStringLiteral("PyEmail"));
    return g_.conecta;
  }
  bool Crear() override {
    g_.llamadas << QStringLiteral("Crear");
    return g_.crea;
  }
  void setRemitente(const QString& d) override { g_.llamadas << QStringLiteral("Remitente ") + d; }
  void setResponderA(const QString& d) override { g_.llamadas << QStringLiteral("ResponderA ") + d; }
  bool AgregarDestinatario(const QString& d) override {
    // The brackets make spaces and empty pieces visible in the expected list.
    g_.llamadas << QStringLiteral("Destinatario [%1]").arg(d);
    // One list serves addresses and files, and the match is exact: a piece with a leading space is
    // not the same entry as the piece without it.
    return !g_.rechazados.contains(d);
  }
  void setMotivo(const QString& a) override { g_.llamadas << QStringLiteral("Motivo ") + a; }
  void setMensajeTexto(const QString& t) override { g_.texto = t; }
  void setMensajeHTML(const QString& h) override { g_.html = h; }
  bool Adjuntar(const QString& r) override {
    g_.llamadas << QStringLiteral("Adjuntar [%1]").arg(r);
    return !g_.rechazados.contains(r);
  }
  bool Enviar() override {
    g_.llamadas << QStringLiteral("Enviar");
    return g_.envia;
  }

 private:
  Guion& g_;
};

// Replaces the two points where a send leaves the window: the mail component and the log.
// Everything between them is the real code.
class Ventana : public FrmEnviar {
 public:
  // The order matters: a missing component wins over the other two choices. Without flags the
  // window gets a new recorder tied to guion; with real set it gets the component it uses in
  // normal work.
  std::unique_ptr<mail::PyEmail> getPyMail() override {
    if (sinComponente) return nullptr;
    if (real) return FrmEnviar::getPyMail();
    return std::make_unique<Grabador>(guion);
  }
  void RegistrarEnvio(bool HayError, const QString& TextoError, const QString&, bool) override {
    // A success is noted as OK and a failure as its text, so the tests can compare the log without
    // reading the table.
    registros << (HayError ? TextoError : QStringLiteral("OK"));
  }
  Guion guion;
  bool sinComponente = false;
  bool real = false;
  QStringList registros;
};

// A blank port is the default, and it reaches the component as 0.
QString cuentaOtro(const QString& host = QStringLiteral("smtp.x.ar"), const QString& puerto = QStringLiteral(" ")) {
  return cfg(QStringLiteral("email_server"), QStringLiteral("Otro")) + cfg(QStringLiteral("email_usuario"), QStringLiteral("u@x.ar")) +
         cfg(QStringLiteral("email_password"), QStringLiteral("pw")) + cfg(QStringLiteral("eMail_OtroServer"), host) +
         cfg(QStringLiteral("email_puerto"), puerto);
}

// Carga comes first so that the texts below replace whatever it puts in the fields. It also leaves
// the window loaded, which the tests need to tell a window that closed from one that stayed open.
void llena(FrmEnviar& v, const QString& para = QStringLiteral("b@x.ar")) {
  v.Carga();
  v.De()->setText(QStringLiteral("a@x.ar"));
  v.Para()->setText(para);
  v.Asunto()->setText(QStringLiteral("Asunto"));
  v.Mensaje()->setPlainText(QStringLiteral("Hola"));
}

TEST(EnviarPyMail, UnEnvioCompletoEnOrdenYLaVentanaSeCierra) {
  Sesion s(cuentaOtro());
  Ventana v;
  v.pSilencioso = true;
  // Splitting at the semicolons gives three pieces: the first address, the second with its leading
  // space, and an empty one after the last semicolon. All three are handed to the component as
  // they are.
  llena(v, QStringLiteral("a@x.ar; b@x.ar;"));
  v.txtAttach()->setText(QStringLiteral("/a.pdf;"));
  // Only the empty piece is refused, once as a recipient and once as an attachment. The send must
  // go on, because another recipient and another file were accepted.
  v.guion.rechazados = QStringList{QString()};
  v.EnvioManual = true;
  EXPECT_TRUE(v.EnviarPyMail());
  EXPECT_EQ(v.guion.llamadas,
            (QStringList{"Conectar smtp.x.ar u@x.ar pw 0", "Crear", "Remitente a@x.ar", "ResponderA a@x.ar", "Destinatario [a@x.ar]",
                         "Destinatario [ b@x.ar]", "Destinatario []", "Motivo Asunto", "Adjuntar [/a.pdf]", "Adjuntar []", "Enviar"}));
  EXPECT_EQ(v.registros, QStringList{QStringLiteral("OK")});
  // After a good send the window is unloaded and asks to leave, the manual flag is reset and the
  // send button is enabled again.
  EXPECT_FALSE(v.Cargado());
  EXPECT_TRUE(v.pSalir);
  EXPECT_FALSE(v.EnvioManual);
  EXPECT_TRUE(v.cmdSend()->isEnabled());
}

// Every row stops before Enviar. The button must be enabled again each time, and the window closes
// only when the mail cannot be created or its only attachment is refused; in the other cases it
// stays open for another try.
TEST(EnviarPyMail, CadaFallaConSuMensajeYLaVentanaComoCorresponde) {
  struct Caso {
    const char* nombre;
    std::function<void(Ventana&)> prepara;
    QString mensaje;
    QString titulo;
    int icono;
    bool cierra;
  };
  // This is the message for a Conectar that returns false; a Conectar that throws gets its message
  // by error number.
  const QString kConexion = QStringLiteral(
      "No se ha podido autenticar en el server SMTP con los parametros indicados\r\nVerifique los puertos habituales son: 587 465 25 "
      "verifique tambien usuario y contraseña\r\ny vuelva a intentarlo");
  // Builds the preparation for a row that fails by exception. The recorder throws with the text
  // "otra falla", so the expected messages show what becomes of it: kErrSinConexion adds to it, 99
  // shows it alone, and the other numbers replace it.
  const auto lanza = [](long n) { return [n](Ventana& v) { v.guion.lanzaAlConectar = n; }; };
  const Caso casos[] = {
      {"sin componente", [](Ventana& v) { v.sinComponente = true; },
       QStringLiteral("No se encuentra la biblioteca PyEmail.DLL o la misma no esta registrada correctamente, verifiquelo y vuelva a "
                      "intentarlo"),
       QStringLiteral("Aviso al operador"), ui::vbCritical, false},
      {"login rechazado", [](Ventana& v) { v.guion.conecta = false; }, kConexion, QStringLiteral("Aviso al operador"), ui::vbCritical,
       false},
      {"3749", lanza(3749), QStringLiteral("Los datos de cuenta no son correctos. Por favor verifique la configuración de su Cuenta"),
       QStringLiteral("Aviso al Operador"), ui::vbCritical, false},
      {"80040213", lanza(mail::kErrSinConexion), QStringLiteral("otra falla.\r\nProceso cancelado."),
       QStringLiteral("Error al enviar correo"), ui::vbCritical, false},
      {"8004020D", lanza(mail::kErrFaltanDatos), QStringLiteral("Faltan Datos. Verifique su Configuracion"),
       QStringLiteral("Error al enviar correo"), ui::vbCritical, false},
      {"80040211", lanza(mail::kErrAutenticacion), QStringLiteral("La dirección de correo y/o la contraseña\r\nno son correctas."),
       QStringLiteral(" No se envió el correo "), ui::vbCritical, false},
      {"otra", lanza(99), QStringLiteral("otra falla"), QStringLiteral(" No se envió el correo. "), ui::vbCritical, false},
      {"Crear falso", [](Ventana& v) { v.guion.crea = false; },
       QStringLiteral("No se ha podido crear el correo con los parametros indicados, verifiquelo y vuelva a intentarlo"),
       QStringLiteral("Aviso al operador"), ui::vbCritical, true},
      {"el único destinatario", [](Ventana& v) { v.guion.rechazados = QStringList{QStringLiteral("b@x.ar")}; },
       QStringLiteral("No se ha podido agregar los destinatarios el correo con los parametros indicados, verifiquelo y vuelva a "
                      "intentarlo"),
       QStringLiteral("Aviso al operador"), ui::vbCritical, false},
      {"el único adjunto",
       [](Ventana& v) {
         // The path is both written in the field and refused, so no attachment at all is accepted.
         // That ends the send, unlike one refused piece among several.
         v.txtAttach()->setText(QStringLiteral("/no.pdf"));
         v.guion.rechazados = QStringList{QStringLiteral("/no.pdf")};
       },
       QStringLiteral("No se ha podido Adjuntar al correo con los parametros indicados, verifiquelo y vuelva a intentarlo"),
       QStringLiteral("Aviso al operador"), ui::vbCritical, true},
  };
  for (const Caso& c : casos) {
    // Each failure is run with and without messages. Silence may only remove the dialog: the
    // result, the closing and the button have to be the same in both.
    for (const bool silencio : {false, true}) {
      Sesion s(cuentaOtro());
      Ventana v;
      llena(v);
      // Runs after the fields are filled, since a row may overwrite one of them, and before the
      // send asks for the component.
      c.prepara(v);
      v.pSilencioso = silencio;
      if (!silencio) s.dialogos.expectMsgBox().prompt(c.mensaje).title(c.titulo).style(c.icono);
      EXPECT_FALSE(v.EnviarPyMail()) << c.nombre;
      EXPECT_EQ(v.Cargado(), !c.cierra) << c.nombre;
      EXPECT_TRUE(v.cmdSend()->isEnabled()) << c.nombre;
      // Looks for the final step only, because several rows have already connected and created the
      // mail by the time they fail.
      EXPECT_FALSE(v.guion.llamadas.contains(QStringLiteral("Enviar"))) << c.nombre;
      EXPECT_EQ(s.dialogos.remaining(), 0) << c.nombre;
    }
  }
}

TEST(EnviarPyMail, ElRemitenteDelCampoDeLosAjustesOSeLoPide) {
  {
    // The setting has spaces around it, and the sender and the reply address must both come out
    // trimmed.
    Sesion s(cuentaOtro() + cfg(QStringLiteral("email_de"), QStringLiteral(" cfg@x.ar ")));
    Ventana v;
    v.pSilencioso = true;
    llena(v);
    // A text without an at sign does not count as a sender, so the one in the settings takes its
    // place.
    v.De()->setText(QStringLiteral("sin arroba"));
    EXPECT_TRUE(v.EnviarPyMail());
    EXPECT_TRUE(v.guion.llamadas.contains(QStringLiteral("Remitente cfg@x.ar")));
    EXPECT_TRUE(v.guion.llamadas.contains(QStringLiteral("ResponderA cfg@x.ar")));
  }
  // Now the settings hold no sender either, and the window is not silent, so the operator is asked
  // for one.
  Sesion s(cuentaOtro());
  Ventana v;
  llena(v);
  v.show();
  // The focus check below needs an active window.
  QApplication::setActiveWindow(&v);
  v.De()->setText(QStringLiteral("sin arroba"));
  s.dialogos.expectMsgBox()
      .prompt(QStringLiteral("Por favor escriba el Email De, y vuelva a intentar"))
      .style(ui::vbInformation)
      .title(QStringLiteral("Aviso al operador"));
  // The send stops without closing: the cursor goes to the sender field, the button is enabled and
  // the pointer is an arrow again, so the operator can correct and retry.
  EXPECT_FALSE(v.EnviarPyMail());
  EXPECT_TRUE(v.Cargado());
  EXPECT_EQ(QApplication::focusWidget(), v.De());
  EXPECT_TRUE(v.cmdSend()->isEnabled());
  EXPECT_EQ(v.cursor().shape(), Qt::ArrowCursor);
  EXPECT_FALSE(v.guion.llamadas.contains(QStringLiteral("Enviar")));
}

// Each row runs a send and looks only at its first call and at the security in force then.
TEST(EnviarPyMail, PuertoServidorYSeguridadPorClase) {
  struct Caso {
    const char* clase;
    const char* puerto;
    const char* ssl;
    QString conecta;
    mail::Seguridad seguridad;
  };
  // A port in the settings wins, and "2525x" gives 2525 from its leading digits. A blank one
  // depends on the class: 465 for Gmail, 25 for Hotmail and 0 for Otro. TLS becomes optional only
  // for Otro with a "no" in any case and with spaces around it; Gmail and Hotmail still require it
  // when the setting says NO. The class name also matches in any case.
  const Caso casos[] = {
      {"gmail", " ", " ", "Conectar smtp.g.test u@x.ar pw 465", mail::Seguridad::Requerida},
      {"Gmail", "587", "NO", "Conectar smtp.g.test u@x.ar pw 587", mail::Seguridad::Requerida},
      {"HOTMAIL", " ", "NO", "Conectar smtp-mail.outlook.com u@x.ar pw 25", mail::Seguridad::Requerida},
      {"Otro", " ", " ", "Conectar smtp.x.ar u@x.ar pw 0", mail::Seguridad::Requerida},
      {"Otro", "2525x", " no ", "Conectar smtp.x.ar u@x.ar pw 2525", mail::Seguridad::SiSeOfrece},
      {"Otro", "25", "SI", "Conectar smtp.x.ar u@x.ar pw 25", mail::Seguridad::Requerida},
  };
  // Changes the host used for the Gmail class only; Hotmail has its own, and Otro takes the one in
  // the settings. It is set once for all rows and emptied after the loop.
  ASSERT_TRUE(data::GrabaConfiguracionInstalacion(QStringLiteral("MailHostGmail"), QStringLiteral("smtp.g.test")));
  for (const Caso& c : casos) {
    Sesion s(cfg(QStringLiteral("email_server"), QLatin1String(c.clase)) + cfg(QStringLiteral("email_usuario"), QStringLiteral("u@x.ar")) +
             cfg(QStringLiteral("email_password"), QStringLiteral("pw")) +
             cfg(QStringLiteral("eMail_OtroServer"), QStringLiteral("smtp.x.ar")) +
             cfg(QStringLiteral("email_puerto"), QLatin1String(c.puerto)) + cfg(QStringLiteral("eMail_SSL"), QLatin1String(c.ssl)));
    Ventana v;
    v.pSilencioso = true;
    llena(v);
    v.EnviarPyMail();
    // Asking for element 0 this way gives an empty text when nothing was called, so the check
    // fails without reading past the end of the list.
    EXPECT_EQ(v.guion.llamadas.value(0), c.conecta) << c.clase << c.puerto;
    EXPECT_EQ(v.guion.seguridad, c.seguridad) << c.clase << c.ssl;
  }
  data::GrabaConfiguracionInstalacion(QStringLiteral("MailHostGmail"), QString());
}

TEST(EnviarPyMail, ElCuerpoHtmlSinAcentosYElTextoConEllos) {
  Sesion s(cuentaOtro());
  Ventana v;
  v.pSilencioso = true;
  llena(v);
  // Traced through the send, the capital Á becomes a small a and ó becomes o, while ü and the
  // quotes stay. The line break turns into a BR tag followed by a newline.
  v.Mensaje()->setPlainText(QStringLiteral("Árbol ó \"ü\"\r\nfin"));
  v.EnviarPyMail();
  EXPECT_EQ(v.CuerpoHTML, QStringLiteral("<HTML><BODY>arbol o \"ü\"<BR>\nfin</BODY></HTML>"));
  // The window's own copy has a bare newline after the tag, while the component receives a
  // carriage return and newline. The plain text goes out with its accents and the same line ends.
  EXPECT_EQ(v.guion.html, QStringLiteral("<HTML><BODY>arbol o \"ü\"<BR>\r\nfin</BODY></HTML>"));
  EXPECT_EQ(v.guion.texto, QStringLiteral("Árbol ó \"ü\"\r\nfin"));
}

TEST(EnviarPyMail, LosAjustesQueEscribe) {
  // The key holds the operator, ANA, followed directly by V_MV_VENTAS, the name the last block
  // puts in the installation's setting.
  const QString clave = QStringLiteral("UM_ANAV_MV_VENTAS");
  {
    // The last message before connecting, also when the login is refused.
    Sesion s(cuentaOtro());
    Ventana v;
    v.pSilencioso = true;
    llena(v);
    v.Mensaje()->setPlainText(QStringLiteral("  Ultimo mensaje  "));
    // The refused login comes after the message is stored, which shows that the write happens
    // before connecting. The stored text is the trimmed one.
    v.guion.conecta = false;
    // The window counts as shown here, so the missing sender further down is due to the early end
    // and not to an unshown window.
    v.MostrarAntes = true;
    v.EnviarPyMail();
    EXPECT_EQ(s.columna(clave, QStringLiteral("ValorAux")).textValue(), QStringLiteral("Ultimo mensaje"));
    EXPECT_EQ(s.columna(clave, QStringLiteral("Grupo")).textValue(), QStringLiteral("DATOS"));
    // An early end writes no sender.
    EXPECT_TRUE(s.columna(QStringLiteral("EMAIL_DE"), QStringLiteral("Valor")).isNull());
  }
  {
    // A shown window keeps its sender also after a failed send; an unshown one writes nothing.
    for (const bool mostrar : {true, false}) {
      Sesion s(cuentaOtro());
      Ventana v;
      v.pSilencioso = true;
      llena(v);
      v.MostrarAntes = mostrar;
      // The failure is now in the last step, after everything else was accepted. This is late
      // enough for the sender to be written.
      v.guion.envia = false;
      v.EnviarPyMail();
      const rt::Value de = s.columna(QStringLiteral("EMAIL_DE"), QStringLiteral("Valor"));
      if (mostrar) {
        EXPECT_EQ(de.textValue(), QStringLiteral("a@x.ar"));
        EXPECT_EQ(s.columna(QStringLiteral("EMAIL_DE"), QStringLiteral("Grupo")).textValue(), QStringLiteral("DATOS"));
      } else {
        EXPECT_TRUE(de.isNull());
      }
      // The failure is logged once whether the window was shown or not; only the stored sender
      // depends on it.
      EXPECT_EQ(v.registros, QStringList{QStringLiteral("No se pudo enviar el correo, verifique la configuracion de la cuenta")});
    }
  }
  {
    Sesion s(cuentaOtro());
    // When this setting names the same program as the key, the send must not store its message, so
    // the row stays absent even though the text was not empty.
    ASSERT_TRUE(data::GrabaConfiguracionInstalacion(QStringLiteral("ProgramaFacturacionAutomatica"), QStringLiteral("V_MV_VENTAS")));
    Ventana v;
    v.pSilencioso = true;
    llena(v);
    v.EnviarPyMail();
    data::GrabaConfiguracionInstalacion(QStringLiteral("ProgramaFacturacionAutomatica"), QString());
    EXPECT_TRUE(s.columna(clave, QStringLiteral("ValorAux")).isNull());
  }
}

// ---- Over real TLS -----------------------------------------------------------------------

struct Instalacion {
  // Directs a Gmail account to the local server and makes that server's certificate acceptable for
  // the TLS handshake. The port is not set here but comes from the account's settings.
  explicit Instalacion(const SmtpSink& s) {
    data::GrabaConfiguracionInstalacion(QStringLiteral("MailCertificadosCA"), s.certificado());
    data::GrabaConfiguracionInstalacion(QStringLiteral("MailHostGmail"), QStringLiteral("127.0.0.1"));
  }
  // Done in the destructor so that the installation's keys are emptied even when an ASSERT leaves
  // the test early.
  ~Instalacion() {
    data::GrabaConfiguracionInstalacion(QStringLiteral("MailCertificadosCA"), QString());
    data::GrabaConfiguracionInstalacion(QStringLiteral("MailHostGmail"), QString());
  }
};

// The "Gmail" account of the sink's test login, on the sink's port.
QString cuentaGmail(const SmtpSink& sink) {
  // The port has to be written out: with a blank one the Gmail class would connect to 465 and not
  // to the sink.
  return cfg(QStringLiteral("email_server"), QStringLiteral("Gmail")) + cfg(QStringLiteral("email_usuario"), SmtpSink::usuario()) +
         cfg(QStringLiteral("email_password"), SmtpSink::clave()) + cfg(QStringLiteral("email_puerto"), QString::number(sink.puerto()));
}

TEST(EnviarPyMailTls, DosDestinatariosYDosAdjuntosLleganEnteros) {
  SmtpSink sink;
  // Declared after the sink, whose certificate it reads, and so destroyed before it.
  Instalacion inst(sink);
  Sesion s(cuentaGmail(sink));
  Ventana v;
  v.real = true;
  v.pSilencioso = true;
  // The same kind of list as in the recorded send, with a space and a final semicolon. Through the
  // real component the two addresses arrive clean and the empty piece leaves no trace.
  llena(v, QStringLiteral("a@x.ar; b@x.ar;"));
  v.Mensaje()->setPlainText(QStringLiteral("Árbol y camión"));
  const QString carpeta = testsupport::freshFolder(QStringLiteral("adjuntos-tls"));
  QByteArray binario;
  // The bytes run from 0 to 250 over and over, so the file holds zeros, control codes and high
  // values that a transfer as text would damage.
  for (int i = 0; i < 1000; ++i) binario += char(i % 251);
  escribe(carpeta + QStringLiteral("/uno.bin"), binario);
  escribe(carpeta + QStringLiteral("/dos.txt"), "dos\r\n");
  v.txtAttach()->setText(carpeta + QStringLiteral("/uno.bin;") + carpeta + QStringLiteral("/dos.txt"));
  ASSERT_TRUE(v.EnviarPyMail());
  const auto m = sink.mensajes();
  ASSERT_EQ(m.size(), 1);
  EXPECT_TRUE(m[0].contains("X-Sink-To: a@x.ar,b@x.ar\r\n"));
  EXPECT_TRUE(m[0].contains("X-Sink-TLS: yes"));
  EXPECT_TRUE(m[0].contains("Reply-To: a@x.ar"));
  EXPECT_TRUE(m[0].contains("<HTML><BODY>arbol y camion</BODY></HTML>"));
  // Base64 in a mail is wrapped at 76 characters, which is 57 bytes of the file, so only the first
  // line can be searched for in one piece. The short file fits on one line and is compared whole.
  EXPECT_TRUE(m[0].contains(binario.toBase64().left(76)));
  EXPECT_TRUE(m[0].contains(QByteArray("dos\r\n").toBase64()));
}

// One recipient refused by the server: the others get the mail, the log names the refused one
// and the shown window tells the operator; every one refused is a failed send naming them.
TEST(EnviarPyMailTls, UnDestinatarioRechazadoSeNombraYLosDemasLoReciben) {
  SmtpSink::Opciones o;
  o.rechazaDestinatarios = QStringList{QStringLiteral("malo@x.ar")};
  // One server serves both blocks, so its count of messages carries over from the first to the
  // second.
  SmtpSink sink(o);
  Instalacion inst(sink);
  Sesion s(cuentaGmail(sink));
  {
    Ventana v;
    v.real = true;
    v.MostrarAntes = true;
    llena(v, QStringLiteral("a@x.ar;malo@x.ar;b@x.ar"));
    // Two dialogs are expected: the usual notice of the mail, and a warning that names the refused
    // address with the server's reply.
    s.dialogos.expectModal().form(QStringLiteral("FrmMsgBox")).title(QStringLiteral("Aviso del mail"));
    s.dialogos.expectMsgBox()
        .prompt(QStringLiteral("El correo se envió, pero el servidor rechazó estos destinatarios:\r\nmalo@x.ar (550 destinatario rechazado)"))
        .style(ui::vbExclamation);
    EXPECT_TRUE(v.EnviarPyMail());
    EXPECT_EQ(s.dialogos.remaining(), 0);
    // A partial refusal counts as a success: the send returns true and logs OK first, then adds an
    // entry for the refused recipient.
    EXPECT_EQ(v.registros,
              (QStringList{"OK", "El servidor rechazó el destinatario malo@x.ar (550 destinatario rechazado)"}));
    ASSERT_EQ(sink.mensajes().size(), 1);
    EXPECT_TRUE(sink.mensajes()[0].contains("X-Sink-To: a@x.ar,b@x.ar\r\n"));
  }
  {
    Ventana v;
    v.real = true;
    v.pSilencioso = true;
    // The refused address is the only real one, as the final semicolon adds just an empty piece.
    // With nobody left to receive the mail the send fails.
    llena(v, QStringLiteral("malo@x.ar;"));
    EXPECT_FALSE(v.EnviarPyMail());
    EXPECT_EQ(v.registros, QStringList{"El servidor rechazó todos los destinatarios: malo@x.ar (550 destinatario rechazado)"});
    // Still the one message from the first block: nothing was delivered this time.
    EXPECT_EQ(sink.mensajes().size(), 1);
  }
}

TEST(DemoEnvio, UnMensajeEscritoSaleConF2PorStartTlsSeRegistraYElDestinatarioQuedaComoContacto) {
  SmtpSink sink;
  Instalacion inst(sink);
  Sesion s(QString(), true, QStringLiteral("DEMO"));
  // The demo rows already include this operator and the port setting, so they are updated and not
  // inserted. The login and the port become the sink's.
  s.db.execute(QStringLiteral("UPDATE TA_USUARIOS SET email_usuario = '%1', email_Password = '%2' WHERE NOMBRE = 'DEMO'\n")
                   .arg(SmtpSink::usuario(), SmtpSink::clave()) +
               QStringLiteral("UPDATE TA_CONFIGURACION SET Valor = '%1' WHERE Clave = 'email_puerto'\n").arg(sink.puerto()));
  // The window itself and not the test's subclass, so the real component sends and the real log
  // writes the row counted below.
  FrmEnviar v;
  v.MostrarAntes = true;
  v.show();
  QApplication::setActiveWindow(&v);
  v.Para()->setText(QStringLiteral("cliente@example.com"));
  v.Asunto()->setText(QStringLiteral("Presupuesto"));
  // Scripted before the key press, because the notice opens while the key is still being handled.
  s.dialogos.expectModal().form(QStringLiteral("FrmMsgBox")).title(QStringLiteral("Aviso del mail"));
  // The whole send runs inside this call, so the server's messages can be read on the next line
  // without waiting.
  QTest::keyClick(v.Asunto(), Qt::Key_F2);
  const auto m = sink.mensajes();
  ASSERT_EQ(m.size(), 1);
  EXPECT_TRUE(m[0].contains("X-Sink-TLS: yes"));
  // The test writes no sender, so this one comes from the demo company's data.
  EXPECT_TRUE(m[0].contains("X-Sink-From: ventas@comercio-demo.test"));
  // The log entry and the new contact are both written by the same key press, and the window then
  // closes by itself.
  EXPECT_EQ(s.db.count(QStringLiteral("V_MA_EMAILMOV WHERE Status = 'OK' AND Para = 'cliente@example.com'")), 1);
  EXPECT_EQ(s.db.count(QStringLiteral("MA_CONTACTOS WHERE email = 'cliente@example.com'")), 1);
  EXPECT_FALSE(v.isVisible());
}

}  // namespace
}  // namespace enviosmtp_test
