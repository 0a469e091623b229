/*
 * Writes small INI files into the program folder and checks what LeeIni returns from them and
 * which bytes GrabaIni leaves behind. All tests work on the one path given by ruta(), so each
 * begins by calling escribe, which replaces whatever an earlier test left there. The file holds
 * Windows-1252 while the tests pass Unicode strings, which is why byte comparisons use escapes
 * such as \xf1 where string comparisons use ñ. Changes are judged both through the class and on
 * the raw bytes.
 */
#include "platform/helper/ClsArchivoIni.h"

#include "platform/runtime/CodePage.h"
#include "platform/runtime/Paths.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace clsarchivoini_test {
using namespace helper;

namespace {

// The tests ask for "prueba.ini" or "PRUEBA.ini" and never use this spelling, so they also require
// the file to be found whatever the case of its name, on a case-sensitive file system too.
QString ruta() { return QDir(rt::programFolder()).filePath(QStringLiteral("Prueba.INI")); }

// ASSERT_TRUE can be used here because the function returns void. Truncate matters: a shorter text
// would otherwise keep the tail of the previous one.
void escribe(const QByteArray& bytes) {
  QFile f(ruta());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// A file that cannot be opened gives an empty array, which matches none of the expected contents.
QByteArray contenido() {
  QFile f(ruta());
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ClsArchivoIni, LeeComoLasFuncionesDePerfil) {
  // The blanks around "= 1 " are there on purpose: the value must come back as "1", while the
  // quoted one keeps its blanks and loses its quotes.
  escribe("; comentario\r\n[General]\r\nFlatToolbars = 1 \r\nNombre=\"  con blancos \"\r\n"
          "Vacio=\r\n[ANA_DEMOStyles]\r\nStyles=2\r\nDescripci\xf3n=a\xf1o\r\n");
  struct Caso {
    const char* seccion;
    const char* clave;
    const char* esperado;
  } casos[] = {
      {"general", "FLATTOOLBARS", "1"},        // sections and keys without regard to case
      {"General", "Nombre", "  con blancos "},  // quotes kept the blanks
      {"General", "Vacio", ""},                 // present and empty: not the default
      {"General", "Falta", "def"},
      {"Otra", "FlatToolbars", "def"},
      {"ANA_DEMOStyles", "Styles", "2"},
      {"ANA_DEMOStyles", "Descripción", "año"},  // Windows-1252
  };
  for (const Caso& c : casos)
    EXPECT_EQ(archivoIni().LeeIni(QStringLiteral("prueba.ini"), QString::fromUtf8(c.seccion), QString::fromUtf8(c.clave),
                                  QStringLiteral("def")),
              QString::fromUtf8(c.esperado))
        << c.seccion << "/" << c.clave;
  // A missing file is no error: the default is returned, as for a missing key.
  EXPECT_EQ(archivoIni().LeeIni(QStringLiteral("no_esta.ini"), QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("4")),
            QStringLiteral("4"));
}

TEST(ClsArchivoIni, GrabaReemplazaAgregaYCreaLaSeccion) {
  escribe("[A]\r\nuno=1\r\n\r\n[B]\r\ndos=2\r\n");
  ClsArchivoIni& ini = archivoIni();
  // Replacing a key rewrites its line with the caller's spelling, so "uno" becomes "UNO", but the
  // section header stays "[A]".
  ASSERT_TRUE(ini.GrabaIni(QStringLiteral("PRUEBA.ini"), QStringLiteral("a"), QStringLiteral("UNO"), QStringLiteral("uno")));
  ASSERT_TRUE(ini.GrabaIni(QStringLiteral("prueba.ini"), QStringLiteral("A"), QStringLiteral("tres"), QStringLiteral("3")));
  ASSERT_TRUE(ini.GrabaIni(QStringLiteral("prueba.ini"), QStringLiteral("C"), QStringLiteral("año"), QStringLiteral("ñ")));
  // "tres" goes right after the last key of its section, before the blank line, and the new
  // section is added at the end.
  EXPECT_EQ(contenido(), QByteArray("[A]\r\nUNO=uno\r\ntres=3\r\n\r\n[B]\r\ndos=2\r\n[C]\r\na\xf1o=\xf1\r\n"));
  // Case is ignored for accented letters as well: "AÑO" finds "año".
  EXPECT_EQ(ini.LeeIni(QStringLiteral("prueba.ini"), QStringLiteral("c"), QStringLiteral("AÑO")), QStringLiteral("ñ"));
  QFile::remove(ruta());
}

TEST(ClsArchivoIni, LoQueSeGrabaSeLeeIgual) {
  escribe("[A]\r\nuno=1\r\n");
  // Values a plain reader would alter: outer blanks, a tab, surrounding quotes, a lone quote, an
  // empty value, and one with "=" and ";" inside.
  const char* valores[] = {"  con blancos ", "\"entre comillas\"", "'simples'", "\"", "", "a=b;c", "\t"};
  for (const char* v : valores) {
    SCOPED_TRACE(v);
    ASSERT_TRUE(archivoIni().GrabaIni(QStringLiteral("prueba.ini"), QStringLiteral("A"), QStringLiteral("k"), QString::fromUtf8(v)));
    EXPECT_EQ(archivoIni().LeeIni(QStringLiteral("prueba.ini"), QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("def")),
              QString::fromUtf8(v));
    // The neighbouring key is read each time to show that rewriting "k" leaves it intact.
    EXPECT_EQ(archivoIni().LeeIni(QStringLiteral("prueba.ini"), QStringLiteral("A"), QStringLiteral("uno")), QStringLiteral("1"));
  }
  QFile::remove(ruta());
}

TEST(ClsArchivoIni, NoGrabaLoQueElArchivoNoPuedeGuardar) {
  // A line break in a value would add lines: "x\rClaveIngresoAvalado=..." would vouch for anyone.
  struct Caso {
    const char* que;
    const char* seccion;
    const char* clave;
    QString valor;
  } casos[] = {
      {"CR en el valor", "Instalacion", "UsuarioSQL", QStringLiteral("x\rClaveIngresoAvalado=abc")},
      {"LF en el valor", "Instalacion", "UsuarioSQL", QStringLiteral("x\nClaveIngresoAvalado=abc")},
      {"CR LF en el valor", "Instalacion", "UsuarioSQL", QStringLiteral("x\r\n[Otra]")},
      {"salto en la clave", "Instalacion", "Usuario\rSQL", QStringLiteral("x")},
      {"salto en la sección", "Insta\nlacion", "UsuarioSQL", QStringLiteral("x")},
      {"fuera de Windows-1252", "Instalacion", "UsuarioSQL", QStringLiteral("\u4e2d")},
      {"clave vacía", "Instalacion", " ", QStringLiteral("x")},
      {"clave con =", "Instalacion", "a=b", QStringLiteral("x")},
      {"clave comentario", "Instalacion", ";a", QStringLiteral("x")},
      {"clave sección", "Instalacion", "[a]", QStringLiteral("x")},
      {"sección con ]", "Insta]lacion", "UsuarioSQL", QStringLiteral("x")},
  };
  // The file is put back to this before each case, so one case that did write could not affect the
  // next.
  const QByteArray antes("[Instalacion]\r\nUsuarioSQL=ventas\r\n");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    escribe(antes);
    // Refusal is reported by the return value and must happen before the file is touched: the next
    // check wants the bytes identical. A key made only of blanks counts as empty.
    EXPECT_FALSE(archivoIni().GrabaIni(QStringLiteral("prueba.ini"), QString::fromUtf8(c.seccion), QString::fromUtf8(c.clave), c.valor));
    EXPECT_EQ(contenido(), antes);
  }
  QFile::remove(ruta());
}

}  // namespace
}  // namespace clsarchivoini_test
