// The FTP command-string driver against the local server: the value lookup, the list upload with
// its notification texts, the retry after a reconnection, the fallback host only when set, the
// remote folder rule, the blank string and a malformed one; and the notification's placement.
#include "FtpFixture.h"
#include "support/ScriptedDialogs.h"
#include "sending/ftp/ComandosFTP.h"
#include "sending/ftp/VentanasFtp.h"
#include "sending/ftp/frmMainFTP.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/RuntimeError.h"

#include <QApplication>
#include <QScreen>
#include <gtest/gtest.h>

namespace comandosftp_test {
using namespace ftptest;
using namespace sending;

namespace {

// Records the title and text of each notification while in scope, and puts the previous observer
// back at the end. The installed lambda holds this object's address, so the object must stay where
// it was built.
struct Observa {
  explicit Observa(std::function<void(const QString&)> alInfo = {}) {
    anterior = setObservadorNotificacion([this, alInfo](const QString&, const QString& titulo, const QString& info) {
      titulos << titulo;
      infos << info;
      // Runs inside the driver's own call, after the text is recorded, which lets a test change
      // the server at an exact point of the transfer.
      if (alInfo) alInfo(info);
    });
  }
  ~Observa() { setObservadorNotificacion(std::move(anterior)); }
  QStringList titulos, infos;
  ObservadorNotificacion anterior;
};

QString comando(const Servidor& s, const QString& servidor = QStringLiteral("127.0.0.1"),
                const QString& dirWeb = QStringLiteral("DOC_ONLINE/123/"), const QString& destino = QString()) {
  // The port is filled in first, then the five texts in a single pass, so a percent sign inside a
  // password or a path is not taken for another placeholder.
  return QStringLiteral("DOWNLOAD=NO;PUERTO=%1;SERVER=%2;USUARIO=%3;PASSWORD=%4;ARCHIVO=ComandosI.txt;DIRWEB=%5;DIRDESTINO=%6;")
      .arg(s.puerto())
      .arg(servidor, Servidor::usuario(), Servidor::clave(), dirWeb, destino);
}

// The list file and the files it names, in a folder of their own (the path as the system writes it).
QString lista(const QString& nombre, const QStringList& lineas) {
  const QString carpeta = testsupport::freshFolder(nombre);
  // The list is written in code page 1252 with a line end after its last entry too; that final
  // line end does not count as one more entry.
  escribe(carpeta + QStringLiteral("/ComandosI.txt"), rt::toCp1252(lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
  // An empty entry stays in the list but gets no file. The others hold a text with their own name,
  // so a test can tell which file arrived.
  for (const QString& l : lineas)
    if (!l.isEmpty()) escribe(carpeta + QLatin1Char('/') + l, "datos de " + l.toUtf8());
  return carpeta + QLatin1Char('/');
}

TEST(ValorComando, ComoLoBuscaElDriver) {
  // The lower case "download" and the PROXYPASS key are deliberate: the lookup ignores case and
  // matches the name anywhere in the string.
  const QString c = QStringLiteral("download=SI;SERVER=h;PROXYPASS=x;ARCHIVO=a.txt;");
  EXPECT_EQ(ValorComando(c, QStringLiteral("DOWNLOAD")), QStringLiteral("SI"));
  EXPECT_EQ(ValorComando(c, QStringLiteral("PUERTO")), QString());
  // PROXY is found inside PROXYPASS. The value starts one character past the name, where an equals
  // sign is expected, so the P is skipped and "ASS=x" is left up to the semicolon. Adding a key
  // that begins with another key's name can therefore change what is read.
  EXPECT_EQ(ValorComando(c, QStringLiteral("PROXY")), QStringLiteral("ASS=x"));
  // A value has to be closed by a semicolon, even the last one of the string; a missing key, in
  // contrast, just gives an empty text.
  EXPECT_THROW(ValorComando(QStringLiteral("SERVER=h"), QStringLiteral("SERVER")), rt::RuntimeError);
}

TEST(EjecutaComandosFTP, LaListaSubeASuCarpetaRemotaYBajaLaBandera) {
  Servidor s;
  Observa o;
  // The empty first entry is skipped but still counted, which is why the only title expected below
  // is "2 de 2".
  QString carpeta = lista(QStringLiteral("lista-una"), {QString(), QStringLiteral("doc.pdf")});
  QString c = comando(s, QStringLiteral("127.0.0.1"), QStringLiteral("DOC_ONLINE/123/"), carpeta);
  bool error = false;
  EjecutaComandosFTP(c, error, carpeta);
  EXPECT_FALSE(error);
  EXPECT_EQ(lee(s.enRaiz(QStringLiteral("DOC_ONLINE/123/doc.pdf"))), QByteArray("datos de doc.pdf"));
  EXPECT_EQ(o.titulos, QStringList{QStringLiteral("Subiendo 2 de 2")});
  EXPECT_EQ(o.infos, QStringList{QStringLiteral("Subiendo doc.pdf")});
  EXPECT_FALSE(NotificacionAbierta());
}

TEST(EjecutaComandosFTP, UnaCaidaEntreConexionYSubidaSeReintentaUnaVez) {
  // The same cut is played twice: first the server comes back in time for the retry, then it stays
  // down.
  for (const bool vuelve : {true, false}) {
    Servidor s;
    // The messages serve as timing points. "Subiendo" is shown once connected and before the file
    // is sent, so stopping there breaks the transfer and not the login; "** FALLO" comes before
    // the reconnection, so starting there lets it succeed.
    Observa o([&](const QString& info) {
      if (info.startsWith(QLatin1String("Subiendo "))) s.detiene();
      if (vuelve && info.startsWith(QLatin1String("** FALLO"))) s.arranca();
    });
    QString carpeta = lista(QStringLiteral("lista-reintento"), {QStringLiteral("a.pdf")});
    // The port is written into the command now, so the restarted server has to listen on that same
    // one. An empty DIRWEB leaves the file in the server's root.
    QString c = comando(s, QStringLiteral("127.0.0.1"), QString(), carpeta);
    bool error = false;
    testsupport::ScriptedDialogs d;
    // Not back: the operator is told why, once, at the end.
    if (!vuelve) d.expectMsgBox().promptContains(QStringLiteral("No se pudo conectar con el servidor FTP 127.0.0.1")).title(QStringLiteral("Atencion"));
    EjecutaComandosFTP(c, error, carpeta);
    EXPECT_EQ(d.remaining(), 0);
    if (vuelve) {
      EXPECT_EQ(o.infos, (QStringList{"Subiendo a.pdf", "** FALLO  a.pdf", "** REINTENTANDO  a.pdf", "** OK  a.pdf"}));
      EXPECT_FALSE(error);
      EXPECT_TRUE(QFile::exists(s.enRaiz(QStringLiteral("a.pdf"))));
    } else {
      // No "** REINTENTANDO" here: the reconnection itself fails, so the file is not tried again.
      EXPECT_EQ(o.infos, (QStringList{"Subiendo a.pdf", "** FALLO  a.pdf"}));
      EXPECT_TRUE(error);
    }
  }
}

TEST(EjecutaComandosFTP, ElServidorAlternativoSoloSiLaInstalacionLoDa) {
  Servidor s;
  // The order matters because both rounds share one server: the round without the alternative host
  // must find no b.pdf, and the other one leaves it there.
  for (const bool alternativo : {false, true}) {
    data::GrabaConfiguracionInstalacion(QStringLiteral("FtpServidorAlternativo"), alternativo ? QStringLiteral("127.0.0.1") : QString());
    QString carpeta = lista(QStringLiteral("lista-alternativo"), {QStringLiteral("b.pdf")});
    // Names under .invalid are reserved and never resolve, so the first host fails without
    // depending on the network.
    QString c = comando(s, QStringLiteral("no-existe.invalid"), QStringLiteral("/"), carpeta);
    bool error = false;
    testsupport::ScriptedDialogs d;
    if (!alternativo) d.expectMsgBox().promptContains(QStringLiteral("No se encontró el servidor FTP no-existe.invalid")).title(QStringLiteral("Atencion"));
    EjecutaComandosFTP(c, error, carpeta);
    EXPECT_EQ(d.remaining(), 0);
    EXPECT_EQ(error, !alternativo);
    EXPECT_EQ(QFile::exists(s.enRaiz(QStringLiteral("b.pdf"))), alternativo);
  }
  // The setting outlives the loop; clearing it keeps the alternative host out of the tests that
  // follow.
  data::GrabaConfiguracionInstalacion(QStringLiteral("FtpServidorAlternativo"), QString());
}

// Every file of the remote folder comes down into the destination; the names a server lists
// that would write elsewhere are not taken, and the operator is told which.
TEST(EjecutaComandosFTP, BajarTodosNoEscribeFueraDelDestino) {
  Servidor s;
  escribe(s.enRaiz(QStringLiteral("bueno.txt")), "bueno");
  // A plain escape1.txt is a legitimate download, so it must arrive although a listed path ending
  // in the same name is refused.
  escribe(s.enRaiz(QStringLiteral("escape1.txt")), "fuera");
  // One name for each way out of the folder: parent steps with slashes, parent steps with
  // backslashes, an absolute path, and a name that Windows reserves for a device.
  const QStringList malos{QStringLiteral("../../escape1.txt"), QStringLiteral("..\\..\\x"), QStringLiteral("/tmp/abs.txt"),
                          QStringLiteral("nul.txt")};
  for (const QString& m : malos) s.listaTambien(m);
  const QString base = testsupport::freshFolder(QStringLiteral("ftp-todos"));
  // Two levels below the base, so that "../../escape1.txt" would land in the base folder, still
  // inside the test's own area, where the checks below look for it.
  const QString destino = base + QStringLiteral("/a/b/");
  QDir().mkpath(destino);
  QString c = QStringLiteral("DOWNLOAD=SI;PUERTO=%1;SERVER=127.0.0.1;USUARIO=%2;PASSWORD=%3;ARCHIVO=TODOS;DIRWEB=/;DIRDESTINO=%4;")
                  .arg(s.puerto())
                  .arg(Servidor::usuario(), Servidor::clave(), destino);
  testsupport::ScriptedDialogs d;
  // The refused names are expected in the order in which the server lists them, one per line.
  d.expectMsgBox()
      .promptContains(QStringLiteral("no se bajaron:\r\n") + malos.join(QStringLiteral("\r\n")))
      .style(ui::vbExclamation)
      .answer(ui::vbOK);
  bool error = false;
  // Left empty: the files must go to the DIRDESTINO of the command.
  QString carpeta;
  EjecutaComandosFTP(c, error, carpeta);
  EXPECT_EQ(d.remaining(), 0);
  EXPECT_EQ(lee(destino + QStringLiteral("bueno.txt")), QByteArray("bueno"));
  EXPECT_EQ(lee(destino + QStringLiteral("escape1.txt")), QByteArray("fuera"));
  EXPECT_FALSE(QFile::exists(base + QStringLiteral("/escape1.txt")));
  EXPECT_FALSE(QFile::exists(base + QStringLiteral("/a/escape1.txt")));
  // The exact list also catches a refused name written under some altered form.
  EXPECT_EQ(QDir(destino).entryList(QDir::Files | QDir::Hidden), (QStringList{"bueno.txt", "escape1.txt"}));
}

// A listing cut at its bound downloads nothing, and the operator reads why.
TEST(EjecutaComandosFTP, BajarTodosConUnListadoCortadoLoAvisa) {
  Servidor s;
  // There is a real file to fetch, so an empty destination shows that the download was held back
  // and not that there was nothing to bring.
  escribe(s.enRaiz(QStringLiteral("bueno.txt")), "bueno");
  s.listadoSinFin();
  const QString destino = testsupport::freshFolder(QStringLiteral("ftp-todos-cortado")) + QLatin1Char('/');
  QString c = QStringLiteral("DOWNLOAD=SI;PUERTO=%1;SERVER=127.0.0.1;USUARIO=%2;PASSWORD=%3;ARCHIVO=TODOS;DIRWEB=/;DIRDESTINO=%4;")
                  .arg(s.puerto())
                  .arg(Servidor::usuario(), Servidor::clave(), destino);
  testsupport::ScriptedDialogs d;
  d.expectMsgBox()
      .promptContains(QStringLiteral("No se bajó ningún archivo de /: no se pudo leer la carpeta del servidor FTP.\r\n"
                                     "El listado del servidor FTP 127.0.0.1 supera los 8 MB"))
      .style(ui::vbExclamation)
      .title(QStringLiteral("Atencion"));
  bool error = false;
  QString carpeta;
  EjecutaComandosFTP(c, error, carpeta);
  EXPECT_EQ(d.remaining(), 0);
  // Hidden files are included, so a partial file left under a hidden name would fail the test too.
  EXPECT_EQ(QDir(destino).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// "Download every file" from a server that fails TLS: nothing written, one box with the client's
// words.
TEST(EjecutaComandosFTP, BajarTodosDeUnServidorQueFallaElTlsDiceQueRevisar) {
  for (const FallaTls& k : fallasTls()) {
    // Names the failing case in the output, since the expectations are the same for each of them.
    SCOPED_TRACE(k.nombre);
    // A new server per round, so one kind of failure does not carry over to the next.
    Servidor s;
    escribe(s.enRaiz(QStringLiteral("bueno.txt")), "bueno");
    (s.*k.provoca)();
    const QString destino = testsupport::freshFolder(QStringLiteral("ftp-todos-tls")) + QLatin1Char('/');
    QString c = QStringLiteral("DOWNLOAD=SI;PUERTO=%1;SERVER=127.0.0.1;USUARIO=%2;PASSWORD=%3;ARCHIVO=TODOS;DIRWEB=/;DIRDESTINO=%4;")
                    .arg(s.puerto())
                    .arg(Servidor::usuario(), Servidor::clave(), destino);
    testsupport::ScriptedDialogs d;
    // Kept by reference so that the fragments added in the loop reach the box already registered
    // in the script.
    auto& caja = d.expectMsgBox().style(ui::vbExclamation).title(QStringLiteral("Atencion"));
    for (const QString& parte : k.dice) caja.promptContains(parte);
    bool error = false;
    QString carpeta;
    EjecutaComandosFTP(c, error, carpeta);
    EXPECT_EQ(d.remaining(), 0);
    // The count of boxes shown rules out a second message, such as one per file, on top of the
    // expected one.
    EXPECT_EQ(d.asked().size(), 1u);
    EXPECT_EQ(QDir(destino).entryList(QDir::Files | QDir::Hidden), QStringList());
  }
}

TEST(EjecutaComandosFTP, SinComandoLaVentanaDelClienteYUnoMalFormadoPregunta) {
  QString vacio = QStringLiteral("  ");
  QString carpeta;
  bool error = false;
  // A command made only of blanks opens the client window instead of transferring. The call
  // reports an error, as nothing was done, and fills in the folder with its closing slash.
  EjecutaComandosFTP(vacio, error, carpeta);
  EXPECT_TRUE(error);
  EXPECT_TRUE(VentanaFTPAbierta());
  EXPECT_TRUE(VentanaFTP().isVisible());
  EXPECT_TRUE(carpeta.endsWith(QLatin1Char('/')));
  // The window stays open after the call, so it is closed here and does not reach the next tests.
  CierraFrmMainFTP();
  EXPECT_FALSE(VentanaFTPAbierta());

  testsupport::ScriptedDialogs d;
  // The text shows how far the parsing got: ARCHIVO had been read, while DIRDESTINO lacks its
  // semicolon, so the destination is still empty.
  d.expectMsgBox().promptContains(QStringLiteral("Error Falta el \";\" que cierra el valor de DIRDESTINO\r\nArchivo:x.pdf\r\nDest: \r\n"))
      .style(ui::vbAbortRetryIgnore)
      .title(QStringLiteral("Atencion"))
      .answer(ui::vbAbort);
  QString malo = QStringLiteral("DOWNLOAD=NO;ARCHIVO=x.pdf;DIRDESTINO=/tmp");
  EjecutaComandosFTP(malo, error, carpeta);
  EXPECT_TRUE(error);
}

TEST(Notificacion, LadoYDesplazamientoDeLaBarra) {
  const QRect pantalla(0, 0, 1280, 800);
  struct Caso {
    QRect disponible;
    LadoBarra lado;
    int desplazamiento;
  };
  // The offset is the bar's thickness at fifteen units per pixel: 800 - 760 = 40 pixels gives 600,
  // and 1280 - 1220 = 60 gives 900. The 599 and 600 pixel cases mark the limit for a bar on the
  // left: at 599 it is still Izquierda with 599 * 15 = 8985, while at 600 it counts as Arriba and
  // the offset is its height, 800 * 15 = 12000. With no bar the result is Abajo and 0.
  const Caso casos[] = {
      {QRect(0, 0, 1280, 760), LadoBarra::Abajo, 600},
      {QRect(0, 0, 1220, 800), LadoBarra::Derecha, 900},
      {QRect(599, 0, 681, 800), LadoBarra::Izquierda, 8985},
      {QRect(600, 0, 680, 800), LadoBarra::Arriba, 12000},
      {QRect(0, 30, 1280, 770), LadoBarra::Arriba, 450},
      {pantalla, LadoBarra::Abajo, 0},
  };
  for (const Caso& c : casos) {
    const UbicacionBarra u = LadoDeLaBarra(BarraDeTareas(pantalla, c.disponible));
    EXPECT_EQ(u.lado, c.lado) << c.disponible.x() << "," << c.disponible.width();
    EXPECT_EQ(u.desplazamiento, c.desplazamiento) << c.disponible.x() << "," << c.disponible.width();
  }
}

TEST(Notificacion, SinBarraAbajoALaDerechaYCerrarConPasoCeroSonMilUnPasos) {
  FrmNotificacionRecepcioon& n = frmNotificacionRecepcioon();
  // The second argument selects the action: 0 shows the window and 1 closes it, returning the
  // number of steps taken. The size is in the same units, so 6375 by 2190 is 425 by 146 pixels.
  MuestraNotificacion(n, 0, 220, 5, 6375, 2190);
  const QRect p = n.screen()->geometry();
  // The corner is only known exactly when the desktop reserves no space; with a taskbar the window
  // is moved aside.
  if (n.screen()->availableGeometry() == p) {
    EXPECT_EQ(n.geometry().right(), p.right());
    EXPECT_EQ(n.geometry().bottom(), p.bottom());
  }
  EXPECT_TRUE(n.isVisible());
  // 220 out of 255 is about 0.863; the margin allows for rounding of the stored opacity.
  EXPECT_NEAR(n.windowOpacity(), 220 / 255.0, 0.01);
  EXPECT_TRUE(n.windowFlags() & Qt::WindowStaysOnTopHint);
  // The notice must not take the keyboard from whatever the operator is typing in.
  EXPECT_TRUE(n.windowFlags() & Qt::WindowDoesNotAcceptFocus);
  // A step of 0 would never advance the closing, yet the call has to end; it does so after 1001
  // steps.
  EXPECT_EQ(MuestraNotificacion(n, 1, 220, 0, 6375, 2190), 1001);
  EXPECT_FALSE(NotificacionAbierta());
  // Closing ended the previous window, so the form is asked for again instead of using n.
  FrmNotificacionRecepcioon& otra = frmNotificacionRecepcioon();
  // This form is closed without having been shown by the call above, so it is given its size by
  // hand.
  otra.resize(6375 / 15, 2190 / 15);
  EXPECT_EQ(MuestraNotificacion(otra, 1, 220, 5, 6375, 2190), 335);
}

}  // namespace
}  // namespace comandosftp_test
