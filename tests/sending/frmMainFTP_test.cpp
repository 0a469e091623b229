// The FTP client window offscreen against the local server: the remembered connection (the
// password encrypted, nothing after a failed connect), the listing's columns, delete, rename and
// create with their boxes, ".." left alone, a download's reported seconds, and a listed name that
// would leave the folder refused.
#include "FtpFixture.h"
#include "data/Secrets.h"
#include "sending/ftp/frmMainFTP.h"
#include "support/ScriptedDialogs.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QSettings>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace frmmainftp_test {
using namespace ftptest;
using namespace sending;

namespace {

// A client window ready to connect to the local server with valid credentials, together with its
// scripted dialogs. A test that needs a failure changes a field before connecting.
struct Ventana {
  explicit Ventana(const Servidor& s) {
    // A new window fills its fields from this file, so a connection remembered by an earlier test
    // has to go before the window is built.
    QFile::remove(frmMainFTP::ArchivoConexion());
    // Created in the body, when the members already exist, so the scripted dialogs are in place
    // before the window is.
    v = std::make_unique<frmMainFTP>();
    v->Puerto = s.puerto();
    v->txtServer()->setText(QStringLiteral("127.0.0.1"));
    v->txtUser()->setText(Servidor::usuario());
    v->txtPassword()->setText(Servidor::clave());
  }
  // Matches the whole name in the first column and gives null when it is not listed. Look the row
  // up again after an operation instead of keeping the pointer, since a refreshed list may have
  // replaced it.
  QTreeWidgetItem* item(const QString& nombre) {
    const auto l = v->lv()->findItems(nombre, Qt::MatchExactly);
    return l.isEmpty() ? nullptr : l.first();
  }
  std::unique_ptr<frmMainFTP> v;
  testsupport::ScriptedDialogs d;
};

TEST(frmMainFTP, ConectarRecuerdaLaConexionConLaClaveCifrada) {
  Servidor s;
  {
    Ventana w(s);
    w.v->txtPassword()->setText(QStringLiteral("mala"));
    w.d.expectMsgBox()
        .promptContains(QStringLiteral("No se pudo conectar:\r\nEl servidor FTP 127.0.0.1 rechazó el ingreso: 530"))
        .style(ui::vbCritical)
        .title(QStringLiteral("Aviso al Operador"));
    w.v->cmdConnect_Click();
    // The connection is remembered only after a successful login, so the wrong password leaves no
    // file.
    EXPECT_FALSE(QFile::exists(frmMainFTP::ArchivoConexion()));
    // The retry uses the same window, which shows that a refused login does not block a later one.
    w.v->txtPassword()->setText(Servidor::clave());
    w.v->cmdConnect_Click();
    // Only the start is compared because the title ends with the time of the connection.
    EXPECT_TRUE(w.v->windowTitle().startsWith(QStringLiteral("Conectado a 127.0.0.1 como prueba a la hora: ")));
    EXPECT_EQ(w.v->TxtDir()->text(), QStringLiteral("/"));
  }
  // Read straight from disk after the window is gone, to see what was stored and not what a field
  // shows.
  QSettings ini(frmMainFTP::ArchivoConexion(), QSettings::IniFormat);
  const QString guardada = ini.value(QStringLiteral("Settings/Password")).toString();
  EXPECT_TRUE(data::secretos::EstaCifrado(guardada));
  // Besides carrying the encrypted form, the stored value must not contain the clear password
  // anywhere.
  EXPECT_FALSE(guardada.contains(Servidor::clave()));
  EXPECT_EQ(ini.value(QStringLiteral("Settings/Server")).toString(), QStringLiteral("127.0.0.1"));
  // A second window gets the password back decrypted, yet stays unconnected: remembering fills the
  // fields and does not log in.
  frmMainFTP otra;
  EXPECT_EQ(otra.txtServer()->text(), QStringLiteral("127.0.0.1"));
  EXPECT_EQ(otra.txtUser()->text(), Servidor::usuario());
  EXPECT_EQ(otra.txtPassword()->text(), Servidor::clave());
  EXPECT_EQ(otra.windowTitle(), QStringLiteral("No Conectado."));
}

TEST(frmMainFTP, ListadoBorradoRenombreYCarpetas) {
  Servidor s;
  escribe(s.enRaiz(QStringLiteral("a.txt")), "12345");
  escribe(s.enRaiz(QStringLiteral("c.txt")), "1");
  QDir().mkpath(s.enRaiz(QStringLiteral("docs")));
  Ventana w(s);
  w.v->cmdConnect_Click();
  ASSERT_NE(w.item(QStringLiteral("a.txt")), nullptr);
  EXPECT_EQ(w.v->lv()->topLevelItem(0)->text(0), QStringLiteral(".."));
  EXPECT_EQ(w.item(QStringLiteral("a.txt"))->text(1), QStringLiteral("5"));
  // The attributes column has nine slots of three characters: the archive mark first, then eight
  // dashes for those not set.
  EXPECT_EQ(w.item(QStringLiteral("a.txt"))->text(3), QStringLiteral(" A ") + QStringLiteral(" - ").repeated(8));
  EXPECT_EQ(w.item(QStringLiteral("docs"))->text(1), QStringLiteral("< DIRECTORIO >"));

  // ".." is left alone by every operation.
  w.v->lv()->setCurrentItem(w.v->lv()->topLevelItem(0));
  // No box is scripted for these three calls, so they have to return before asking anything.
  w.v->cmdDelete_Click();
  w.v->cmdRename_Click();
  w.v->cmdDownload_Click();

  w.v->lv()->setCurrentItem(w.item(QStringLiteral("a.txt")));
  // A deletion takes two boxes in this order: the question, which must be answered yes, and then
  // the result.
  w.d.expectMsgBox().prompt(QStringLiteral("Esta usted seguro que desea eliminar a.txt?")).title(QStringLiteral("Delete?")).answer(ui::vbYes);
  w.d.expectMsgBox().prompt(QStringLiteral("El Archivo a.txt fue eliminado correctamente.")).style(ui::vbInformation);
  w.v->cmdDelete_Click();
  EXPECT_FALSE(QFile::exists(s.enRaiz(QStringLiteral("a.txt"))));

  w.v->lv()->setCurrentItem(w.item(QStringLiteral("c.txt")));
  // A blank answer ends the rename quietly: no result box is scripted for it, and c.txt remains
  // for the next attempt.
  w.d.expectInputBox().prompt(QStringLiteral("Por favor ingrese un nuevo nombre para este archivo:")).answer(QStringLiteral("   "));
  w.v->cmdRename_Click();
  // The surrounding spaces are trimmed, so the file on the server becomes d.txt.
  w.d.expectInputBox().answer(QStringLiteral(" d.txt "));
  w.d.expectMsgBox().prompt(QStringLiteral("Se ha renombrado al archivo correctamente"));
  w.v->cmdRename_Click();
  EXPECT_TRUE(QFile::exists(s.enRaiz(QStringLiteral("d.txt"))));

  w.d.expectInputBox().prompt(QStringLiteral("Por Favor ingrese el nombre para el directorio:")).answer(QStringLiteral("nueva"));
  w.d.expectMsgBox().prompt(QStringLiteral("El Directorio nueva fue creado correctamente")).style(ui::vbInformation);
  w.v->cmdCreateDir_Click();
  EXPECT_TRUE(QDir(s.enRaiz(QStringLiteral("nueva"))).exists());

  w.v->lv()->setCurrentItem(w.item(QStringLiteral("docs")));
  w.d.expectMsgBox().answer(ui::vbYes);
  // The same delete command handles folders, with its own wording: "El directorio" here against
  // "El Archivo" above.
  w.d.expectMsgBox().prompt(QStringLiteral("El directorio docs fue eliminado correctamente")).style(ui::vbInformation);
  w.v->cmdDelete_Click();
  EXPECT_FALSE(QDir(s.enRaiz(QStringLiteral("docs"))).exists());
}

// A listing the server never ends is cut at its bound; "Conectar" and "Refrescar Lista" say so
// instead of showing the folder empty.
TEST(frmMainFTP, UnListadoCortadoSeAvisaAlConectarYAlRefrescar) {
  Servidor s;
  escribe(s.enRaiz(QStringLiteral("a.txt")), "1");
  // Set before connecting, because the connection itself already reads the first listing.
  s.listadoSinFin();
  Ventana w(s);
  // Both passes share one window, so the refresh runs over the connection made in the first pass;
  // the order of the two names matters.
  for (const char* accion : {"Conectar", "Refrescar Lista"}) {
    SCOPED_TRACE(accion);
    w.d.expectMsgBox()
        .promptContains(QStringLiteral("No se pudo leer la carpeta / del servidor FTP:\r\nEl listado del servidor FTP 127.0.0.1 supera los 8 MB"))
        .style(ui::vbExclamation)
        .title(QStringLiteral("Aviso al Operador"));
    if (QLatin1String(accion) == QLatin1String("Conectar")) w.v->cmdConnect_Click();
    else w.v->RefrescaListaFTP();
    // Checked in each pass, so a box missing from the first cannot be made up for by the second.
    EXPECT_EQ(w.d.remaining(), 0);
    // The rows received before the cut are not shown either: a.txt is absent and just the parent
    // entry remains.
    EXPECT_EQ(w.v->lv()->topLevelItemCount(), 1) << "only \"..\"";
  }
}

// "Conectar" to a server that fails TLS: one box, the client's words after "No se pudo conectar".
TEST(frmMainFTP, ConectarAUnServidorQueFallaElTlsDiceQueRevisar) {
  for (const FallaTls& k : fallasTls()) {
    SCOPED_TRACE(k.nombre);
    Servidor s;
    (s.*k.provoca)();
    Ventana w(s);
    // The reference is kept so that the fragments of each failure can be added to the same
    // expected box before the click.
    auto& caja = w.d.expectMsgBox().promptContains(QStringLiteral("No se pudo conectar:\r\n")).style(ui::vbCritical).title(
        QStringLiteral("Aviso al Operador"));
    for (const QString& parte : k.dice) caja.promptContains(parte);
    w.v->cmdConnect_Click();
    EXPECT_EQ(w.d.remaining(), 0);
    // The count of boxes asked rules out a second message about the same failure.
    EXPECT_EQ(w.d.asked().size(), 1u);
    // A TLS failure, like a refused login, must leave no remembered connection.
    EXPECT_FALSE(QFile::exists(frmMainFTP::ArchivoConexion()));
  }
}

TEST(frmMainFTP, UnaBajadaInformaSusSegundos) {
  Servidor s;
  escribe(s.enRaiz(QStringLiteral("e.bin")), bytes(3000));
  Ventana w(s);
  w.v->cmdConnect_Click();
  double t = 100.0;
  // A clock that moves 0.25 on every reading makes the time exact: the download reads 100.00 at
  // its start and 100.25 at its end, which gives 0,25. An extra reading between the two would
  // change the message.
  w.v->Reloj = [&] {
    const double r = t;
    t += 0.25;
    return r;
  };
  const QString destino = testsupport::freshFolder(QStringLiteral("ftp-ventana")) + QStringLiteral("/e.bin");
  w.v->lv()->setCurrentItem(w.item(QStringLiteral("e.bin")));
  // The download asks for its local destination through the open-file dialog, so that is the one
  // to script.
  w.d.expectOpenFile().answer(destino);
  w.d.expectMsgBox().prompt(QStringLiteral("Bajada completada en 0,25 Segundos.")).style(ui::vbOKOnly);
  w.v->cmdDownload_Click();
  EXPECT_EQ(lee(destino), bytes(3000));
  EXPECT_TRUE(w.v->pb()->isHidden());
  // The bar is hidden again after the transfer but keeps its range, which is the file size in
  // bytes.
  EXPECT_EQ(w.v->pb()->maximum(), 3000);

  w.d.expectOpenFile().answer(destino);
  // The clock goes on from where it was, 100.50 to 100.75, so the upload also reports 0,25.
  w.d.expectMsgBox().prompt(QStringLiteral("Subida de archivos completa en 0,25 segundos."));
  w.v->cmdUpload_Click();
  EXPECT_EQ(lee(s.enRaiz(QStringLiteral("e.bin"))), bytes(3000));
}

// A listed name that is no file of the folder is not offered as a local name.
TEST(frmMainFTP, UnNombreQueSaleDeLaCarpetaNoSeOfrece) {
  Servidor s;
  // Adds to the listing a name that climbs two folders, which would land outside the chosen folder
  // if used as a local path.
  s.listaTambien(QStringLiteral("../../fuera.txt"));
  Ventana w(s);
  w.v->cmdConnect_Click();
  // The name is still listed as the server gave it; the refusal comes when it is downloaded.
  ASSERT_NE(w.item(QStringLiteral("../../fuera.txt")), nullptr);
  w.v->lv()->setCurrentItem(w.item(QStringLiteral("../../fuera.txt")));
  // The warning is the only dialog scripted, so the file picker must not open for this name.
  w.d.expectMsgBox()
      .prompt(QStringLiteral("El servidor FTP listó un nombre que no es de un archivo de la carpeta: ../../fuera.txt"))
      .style(ui::vbExclamation);
  w.v->cmdDownload_Click();
  EXPECT_EQ(w.d.remaining(), 0);
}

}  // namespace
}  // namespace frmmainftp_test
