/*
 * Checks the desktop services of ClsSistema against real widgets and a substitute opener program.
 * The fonts are compared after PreparaVentana has walked the form, and scrolling is read from the
 * box's own scroll bar after each EnviaMensaje. For AbreDocumento, a script placed first on the
 * PATH records what it was started with, and argumentos waits for that record because the opener
 * runs as a separate process.
 */
#include "platform/helper/ClsSistema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <gtest/gtest.h>

namespace clssistema_test {
using namespace helper;

TEST(ClsSistema, MachineFactsAreAnswered) {
  // Only presence is checked, as the values depend on the machine running the tests.
  EXPECT_FALSE(sistema().NombreEquipo().isEmpty());
  EXPECT_FALSE(sistema().UsuarioWindows().isEmpty());
  EXPECT_FALSE(sistema().CarpetaTemporal().isEmpty());
}

TEST(ClsSistema, PreparaVentanaReplacesWindowsFontsOnTheFormAndItsControls) {
  QWidget form;
  form.setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
  auto* etiqueta = new QLabel(&form);
  // Each label gets a font of its own. Without one it would inherit the form's, and the test could
  // not tell a replaced control from an inherited font.
  etiqueta->setFont(QFont(QStringLiteral("Courier New"), 10, QFont::Bold));
  auto* otra = new QLabel(&form);
  otra->setFont(QFont(QStringLiteral("DejaVu Sans"), 9));

  sistema().PreparaVentana(form);

  EXPECT_EQ(form.font().family(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(etiqueta->font().family(), QStringLiteral("Liberation Mono"));
  EXPECT_EQ(etiqueta->font().pointSize(), 10);  // size and weight stay
  EXPECT_EQ(etiqueta->font().weight(), QFont::Bold);
  EXPECT_EQ(otra->font().family(), QStringLiteral("DejaVu Sans"));  // not a Windows face: kept
}

namespace {

// A stand-in for the desktop's opener, first on the PATH: it writes down its arguments.
struct AbridorDePrueba {
  AbridorDePrueba() : antes(qgetenv("PATH")) {
    QFile f(carpeta.filePath(QStringLiteral("xdg-open")));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    // The arguments go to a temporary file that is then renamed, so the .args file appears
    // complete and a waiting test cannot read half of it.
    f.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.tmp\" && mv \"$0.tmp\" \"$0.args\"\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The folder is put in front and the old PATH kept, because the script itself still needs mv.
    qputenv("PATH", carpeta.path().toLocal8Bit() + ':' + antes);
  }
  ~AbridorDePrueba() { qputenv("PATH", antes); }
  QString argumentos() {
    const QString archivo = carpeta.filePath(QStringLiteral("xdg-open.args"));
    (void)QTest::qWaitFor([&] { return QFile::exists(archivo); }, 30000);  // the read below tells
    QFile f(archivo);
    const QString r = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<nada>");
    // Removed after reading, so the next call waits for the next opening instead of finding the
    // old record. If nothing arrived, "<nada>" makes the comparison fail.
    QFile::remove(archivo);
    return r;
  }
  // Declared before antes, so it already exists when the constructor body writes the script. The
  // destructor body restores the PATH before this folder is deleted.
  QTemporaryDir carpeta;
  QByteArray antes;
};

TEST(ClsSistema, AbreDocumentoLoPasaEnteroAlAbridorSinShell) {
  AbridorDePrueba abridor;
  const QString marca = abridor.carpeta.filePath(QStringLiteral("hecho"));
  // Blanks, ";" and "$(id)" would split or run in a shell, and the touch would create marca. The
  // script writes one line per argument, so a single line equal to the name proves it arrived
  // whole.
  const QString documento = QStringLiteral("/tmp/lista de precios.pdf; touch ") + marca + QStringLiteral(" $(id)");
  ASSERT_TRUE(sistema().AbreDocumento(documento));
  EXPECT_EQ(abridor.argumentos(), documento + QLatin1Char('\n'));
  EXPECT_FALSE(QFile::exists(marca));
  ASSERT_TRUE(sistema().AbreDocumento(QStringLiteral("https://example.com/?a=1&b=2")));
  EXPECT_EQ(abridor.argumentos(), QStringLiteral("https://example.com/?a=1&b=2\n"));
  // A name like an option goes as a path.
  ASSERT_TRUE(sistema().AbreDocumento(QStringLiteral("--help")));
  EXPECT_EQ(abridor.argumentos(), QDir::current().absoluteFilePath(QStringLiteral("--help")) + QLatin1Char('\n'));
  EXPECT_FALSE(sistema().AbreDocumento(QStringLiteral("  ")));
}

TEST(ClsSistema, EnviaMensajeDesplazaUnaCajaDeVariasLineas) {
  QPlainTextEdit caja;
  caja.resize(200, 80);
  for (int i = 0; i < 100; ++i) caja.appendPlainText(QStringLiteral("linea %1").arg(i));
  caja.show();
  // Lets the shown box lay itself out, so that the scroll bar has its range before it is read.
  QCoreApplication::processEvents();
  QScrollBar* barra = caja.verticalScrollBar();
  barra->setValue(0);
  ASSERT_GT(barra->maximum(), 0);
  // 0 means the message was handled, and -1 that it was not. The third argument is the scroll
  // code.
  EXPECT_EQ(sistema().EnviaMensaje(&caja, ClsSistema::WM_VSCROLL, 7, 0), 0);  // to the bottom
  EXPECT_EQ(barra->value(), barra->maximum());
  EXPECT_EQ(sistema().EnviaMensaje(&caja, ClsSistema::WM_VSCROLL, 0, 0), 0);  // one line up
  EXPECT_EQ(barra->value(), barra->maximum() - barra->singleStep());
  EXPECT_EQ(sistema().EnviaMensaje(&caja, ClsSistema::WM_VSCROLL, 6, 0), 0);  // to the top
  EXPECT_EQ(barra->value(), 0);
  EXPECT_EQ(sistema().EnviaMensaje(&caja, 0x0010, 0, 0), -1);  // not a message worked here
  QLabel etiqueta;
  // A label is no multi-line box, so even a known message gives -1.
  EXPECT_EQ(sistema().EnviaMensaje(&etiqueta, ClsSistema::WM_VSCROLL, 7, 0), -1);
}

}  // namespace
}  // namespace clssistema_test
