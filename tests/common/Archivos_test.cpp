/*
 * Exercises the file helpers on real folders and processes: copying in blocks, existence checks,
 * completing relative paths, lookup without regard to case, and running a program with or without
 * waiting. The copy tests write a known byte pattern and compare the whole result. The lookup test
 * moves folder times into the past to reach the kept listing, and the process tests use marker
 * files, so that a wrong order of events shows as a missing file or a call that does not return.
 */
#include "common/Archivos.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/RuntimeError.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <ctime>

namespace archivos_test {
using namespace common;

namespace {

// A pattern that can be repeated but does not recur every 256 bytes, since i / 7 shifts it: byte 0
// is 0 and byte 256 is 36. Blocks copied in the wrong order or place therefore change the content.
QByteArray bytes(int n) {
  QByteArray b(n, '\0');
  for (int i = 0; i < n; ++i) b[i] = char((i * 131 + i / 7) & 0xFF);
  return b;
}

void escribe(const QString& ruta, const QByteArray& contenido) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(contenido);
}

// A file that cannot be opened gives a marker text, so it is not mistaken for an empty one.
QByteArray lee(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no existe>");
}

TEST(CopiaArchivo, CopiaCadaTamanioEntero) {
  const QString dir = testsupport::freshFolder(QStringLiteral("copia"));
  // Empty, the remainder block alone, remainder plus whole blocks, an exact double block.
  for (int n : {0, 1, 7232, 40000, 32768, 65536 + 5}) {
    // The remainder goes first, then blocks of 16384: 40000 is 7232 plus two blocks, 32768 is two
    // blocks with no remainder, and 65541 is 5 bytes plus four blocks.
    const QByteArray b = bytes(n);
    escribe(dir + "/origen.bin", b);
    // Longer than the sources of 0 and 1 bytes, so a copy that failed to shorten the old file
    // would leave its tail behind.
    escribe(dir + "/destino.bin", "contenido viejo que es mas largo que algunos origenes");
    ASSERT_TRUE(CopiaArchivo(dir + "/origen.bin", dir + "/destino.bin")) << n;
    EXPECT_EQ(lee(dir + "/destino.bin"), b) << n;
  }
}

TEST(CopiaArchivo, UnaFallaAMitadDeCopiaConservaElDestinoViejo) {
  const QString dir = testsupport::freshFolder(QStringLiteral("copiafalla"));
  escribe(dir + "/origen.bin", bytes(40000));
  escribe(dir + "/destino.bin", "viejo");
  QList<int64_t> avances;
  // The callback receives the bytes copied so far, and returning false stops the copy.
  const bool ok = CopiaArchivo(dir + "/origen.bin", dir + "/destino.bin", [&](int64_t copiados) {
    avances << copiados;
    return copiados < 20000;  // the second block fails
  });
  EXPECT_FALSE(ok);
  // After the remainder the total is 7232, below the limit; after one block it is 23616, so the
  // callback says stop and the last block is not reached.
  EXPECT_EQ(avances, (QList<int64_t>{7232, 7232 + 16384}));
  EXPECT_EQ(lee(dir + "/destino.bin"), QByteArray("viejo"));
  EXPECT_EQ(QDir(dir).entryList(QDir::Files).size(), 2) << "no half-written file is left beside it";
}

TEST(CopiaArchivo, SobreSiMismoQuedaEntero) {
  const QString dir = testsupport::freshFolder(QStringLiteral("copiamismo"));
  const QByteArray b = bytes(40000);
  escribe(dir + "/a.bin", b);
  // Source and destination are the same file: emptying the destination before reading would lose
  // the content.
  EXPECT_TRUE(CopiaArchivo(dir + "/a.bin", dir + "/a.bin"));
  EXPECT_EQ(lee(dir + "/a.bin"), b);
}

TEST(CopiaArchivo, SinOrigenNoEscribeNada) {
  const QString dir = testsupport::freshFolder(QStringLiteral("copiasin"));
  EXPECT_FALSE(CopiaArchivo(dir + "/no.bin", dir + "/destino.bin"));
  EXPECT_FALSE(QFile::exists(dir + "/destino.bin"));
  QDir(dir).mkdir("carpeta");
  EXPECT_FALSE(CopiaArchivo(dir + "/carpeta", dir + "/destino.bin")) << "a folder is no file";
  EXPECT_FALSE(QFile::exists(dir + "/destino.bin"));
  escribe(dir + "/a.bin", "x");
  // The missing destination folder is not created; the copy reports failure.
  EXPECT_FALSE(CopiaArchivo(dir + "/a.bin", dir + "/falta/destino.bin"));
}

TEST(ExisteArchivo, ComillasCarpetasYBarrasInvertidas) {
  const QString dir = testsupport::freshFolder(QStringLiteral("existe"));
  escribe(dir + "/Foto.JPG", "x");
  // The path between quotes tells the two checks apart: VerificaArchivo accepts the quotes,
  // ExisteArchivo takes them as part of the name. Both refuse a folder.
  const QString comillas = QLatin1Char('"') + dir + "/Foto.JPG" + QLatin1Char('"');
  EXPECT_TRUE(ExisteArchivo(dir + "/Foto.JPG"));
  EXPECT_FALSE(ExisteArchivo(comillas));
  EXPECT_TRUE(VerificaArchivo(comillas));
  EXPECT_FALSE(ExisteArchivo(dir));
  EXPECT_FALSE(VerificaArchivo(dir));
  EXPECT_FALSE(ExisteArchivo(dir + "/otra.jpg"));
  EXPECT_TRUE(ExisteArchivo(dir + "\\foto.jpg")) << "backslash as separator, name in any case";
}

TEST(RutaAbsoluta, Casos) {
  // Ends in exactly one separator whether or not programFolder() brings its own, so the expected
  // texts can be joined to it directly.
  const QString p = rt::programFolder().endsWith('/') ? rt::programFolder() : rt::programFolder() + '/';
  // A relative path is placed under the program folder, and a path taken for a folder gets a final
  // separator: a backslash after a drive or server path, a slash otherwise. Backslashes inside a
  // path stay, as in IMAGENES\A1.jpg, while a final one on a relative folder becomes a slash. Two
  // letters give an empty result.
  struct Caso {
    const char* ruta;
    QString esperado;
  } casos[] = {
      {"", QString()},
      {"ab", QString()},
      {"IMAGENES", p + "IMAGENES/"},
      {"IMAGENES\\", p + "IMAGENES/"},
      {"foto.jpg", p + "foto.jpg"},
      {"IMAGENES\\A1.jpg", p + "IMAGENES\\A1.jpg"},
      {"C:\\Fotos", "C:\\Fotos\\"},
      {"C:\\Fotos\\a.jpg", "C:\\Fotos\\a.jpg"},
      {"\\\\servidor\\fotos", "\\\\servidor\\fotos\\"},
      {"/srv/fotos", "/srv/fotos/"},
      {"/srv/a.b", "/srv/a.b"},
      {"mis.fotos", p + "mis.fotos"},  // a dot makes it a file
      {".oculta", p + ".oculta/"},     // a dot only at the start: a folder
  };
  for (const Caso& c : casos) EXPECT_EQ(RutaAbsoluta(QString::fromLatin1(c.ruta)), c.esperado) << c.ruta;
}

// A folder's modification time two seconds or more in the past.
void envejece(const QString& carpeta) {
  // Access and modification time both go back a minute.
  const timespec hace[2] = {{time(nullptr) - 60, 0}, {time(nullptr) - 60, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(carpeta).constData(), hace, 0), 0);
}

// Both lookups find names without regard to case; the kept listing follows every change of the
// folder, also after it was kept.
TEST(RutaEnDisco, SinMayusculasYConElListadoGuardado) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Fotos/Thumbs3")));
  const QString carpeta = dir.filePath(QStringLiteral("Fotos/Thumbs3"));
  // Creating a file also renews the folder's modification time, which undoes an earlier envejece.
  auto crea = [&](const char* nombre) {
    QFile f(carpeta + QLatin1Char('/') + QLatin1String(nombre));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  };
  // Asks through the three routes and demands that they agree. They differ for a missing name: the
  // path lookups give it back as written, while the lookup inside a folder gives an empty text.
  auto busca = [&](const char* nombre) {
    const QString ruta = dir.filePath(QStringLiteral("fotos/thumbs3/")) + QLatin1String(nombre);
    const QString comun = common::RutaEnDisco(ruta);
    EXPECT_EQ(common::RutaEnDiscoListada(ruta), comun) << nombre;
    // The folder resolved once and the name looked up in it: the same file, or none.
    const QString enCarpeta = common::NombreEnCarpetaListada(
        common::CarpetaListada(dir.filePath(QStringLiteral("fotos/thumbs3"))), QLatin1String(nombre));
    EXPECT_EQ(enCarpeta, QFileInfo::exists(comun) ? comun : QString()) << nombre;
    return comun;
  };
  EXPECT_EQ(common::CarpetaListada(dir.filePath(QStringLiteral("fotos/nada"))), QString());
  EXPECT_EQ(common::CarpetaListada(dir.filePath(QStringLiteral("fotos/thumbs3/"))), carpeta);
  EXPECT_EQ(common::NombreEnCarpetaListada(QString(), QStringLiteral("abc.bmp")), QString());
  crea("ABC.bmp");
  EXPECT_EQ(busca("abc.bmp"), carpeta + QStringLiteral("/ABC.bmp"));
  // The folder and the two above it are aged, so that the next search can keep what it reads of
  // them.
  envejece(carpeta);
  envejece(dir.filePath(QStringLiteral("Fotos")));
  envejece(dir.path());
  EXPECT_EQ(busca("abc.bmp"), carpeta + QStringLiteral("/ABC.bmp"));  // now kept
  EXPECT_EQ(busca("nuevo.bmp"), carpeta + QStringLiteral("/nuevo.bmp"));  // missing: as written
  // The listing kept by now lacks this name, so finding it shows that the changed folder was read
  // again.
  crea("NUEVO.bmp");
  EXPECT_EQ(busca("nuevo.bmp"), carpeta + QStringLiteral("/NUEVO.bmp"));
  // Aged again before the removal, so the change that must be noticed is the deletion and not the
  // earlier creation.
  envejece(carpeta);
  ASSERT_TRUE(QFile::remove(carpeta + QStringLiteral("/ABC.bmp")));
  EXPECT_EQ(busca("abc.bmp"), carpeta + QStringLiteral("/abc.bmp"));
  // Changes nothing but the case of the folder's name, so the kept spelling of the path itself has
  // to be renewed as well.
  ASSERT_TRUE(QDir(dir.filePath(QStringLiteral("Fotos"))).rename(QStringLiteral("Thumbs3"), QStringLiteral("THUMBS3")));
  EXPECT_EQ(busca("nuevo.bmp"), dir.filePath(QStringLiteral("Fotos/THUMBS3/NUEVO.bmp")));
}

// The program ends only after the fifth tick of a timer of the caller's: the call comes back
// only if it waited for the program with the timers running.
TEST(EjecutaYEspera, EsperaConLaInterfazViva) {
  const QString dir = testsupport::freshFolder(QStringLiteral("espera"));
  const QString sigue = dir + QStringLiteral("/sigue"), fin = dir + QStringLiteral("/fin");
  int disparos = 0;
  QTimer reloj;
  QObject::connect(&reloj, &QTimer::timeout, [&] {
    // Acts on the fifth tick alone, about 100 ms after the start. The file it creates ends the
    // program's loop; without a running event loop it would not appear and the call would not
    // return.
    if (++disparos != 5) return;
    QFile marca(sigue);
    (void)marca.open(QIODevice::WriteOnly);
  });
  reloj.start(20);
  // A text set beforehand, to show that a successful run leaves the argument as it was.
  QString error = QStringLiteral("sin tocar");
  EXPECT_TRUE(EjecutaYEspera(
      QStringLiteral("sh -c \"while [ ! -e %1 ]; do sleep 0.01; done; touch %2\"").arg(sigue, fin), error, false));
  EXPECT_TRUE(QFile::exists(fin)) << "it came back before the program ended";
  EXPECT_GE(disparos, 5) << "the timer kept firing while waiting";
  EXPECT_EQ(error, QStringLiteral("sin tocar"));
}

// The program goes on to its end only once the call has returned: a call that waited for it
// would never come back.
TEST(EjecutaYEspera, SinEsperaVuelveEnSeguida) {
  const QString dir = testsupport::freshFolder(QStringLiteral("sinespera"));
  const QString sigue = dir + QStringLiteral("/sigue"), fin = dir + QStringLiteral("/fin");
  QString error;
  EXPECT_TRUE(EjecutaYEspera(
      QStringLiteral("sh -c \"while [ ! -e %1 ]; do sleep 0.01; done; touch %2\"").arg(sigue, fin), error, true));
  // The program is still looping, because the file it waits for is created below, after the call
  // has come back.
  EXPECT_FALSE(QFile::exists(fin));
  QFile marca(sigue);
  ASSERT_TRUE(marca.open(QIODevice::WriteOnly));
  marca.close();
  EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(fin); }, 30000));
}

TEST(EjecutaYEspera, FallasDeArranque) {
  QString error;
  // Two kinds of failure: a program that cannot be found raises error 53, whereas a file that
  // exists but may not be executed returns false with a text in error.
  try {
    EjecutaYEspera(QStringLiteral("programa_que_no_existe_xyz --a"), error, false);
    ADD_FAILURE() << "a missing program raises";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.number(), 53);
  }
  const QString dir = testsupport::freshFolder(QStringLiteral("ejecuta"));
  escribe(dir + "/guion.sh", "#!/bin/sh\nexit 0\n");
  // Takes away the permission to execute, so the start itself is what fails.
  QFile::setPermissions(dir + "/guion.sh", QFile::ReadOwner | QFile::WriteOwner);
  EXPECT_FALSE(EjecutaYEspera(QLatin1Char('"') + dir + "/guion.sh" + QLatin1Char('"'), error, false));
  EXPECT_EQ(error, QStringLiteral("Acceso denegado"));
  // Arguments are the program's, never a shell's: the ";" reaches it as text.
  QFile::setPermissions(dir + "/guion.sh", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // Writing over the existing file keeps the permissions just given. The new script stores its
  // first argument, so the text that arrived can be compared.
  escribe(dir + "/guion.sh", QByteArray("#!/bin/sh\necho \"$1\" > \"") + dir.toUtf8() + "/salida.txt\"\n");
  EXPECT_TRUE(EjecutaYEspera(dir + "/guion.sh \"a; touch " + dir + "/inyectado\"", error, false));
  EXPECT_EQ(lee(dir + "/salida.txt"), QByteArray("a; touch ") + dir.toUtf8() + "/inyectado\n");
  // A shell would have split the argument at the semicolon and created this file.
  EXPECT_FALSE(QFile::exists(dir + "/inyectado"));
}

}  // namespace
}  // namespace archivos_test
