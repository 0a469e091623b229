/*
 * Checks the file of query masks byte by byte: fixed-length records in code page 1252, which
 * DefineMascarasConsulta adds after the complete records already present. The path has to be set
 * in gRutaMascaraConsultas before that call. RegistroMascara builds a single record and serves
 * both as a subject of its own and to prepare an existing file.
 */
#include "lookup/Lib_ClsCons3.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/RuntimeError.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace lib_clscons3_test {
using namespace lookup;

namespace {

// Gives an empty array when the file cannot be opened, so the size assertions fail before any
// record is examined.
QByteArray lee(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Cuts by byte offset before decoding, which works because code page 1252 uses one byte per
// character.
QString campo(const QByteArray& registro, int desde, int largo) {
  return rt::fromCp1252(registro.mid(desde, largo));
}

TEST(MascarasConsulta, ArchivoNuevoConOnceRegistrosFijos) {
  const QString ruta = QDir(testsupport::freshFolder(QStringLiteral("mascaras"))).filePath(QStringLiteral("consultas.kvw"));
  Lib_ClsCons3 c;
  c.gRutaMascaraConsultas = ruta;
  c.DefineMascarasConsulta();
  const QByteArray datos = lee(ruta);
  // A record is title 100, table 100, fields 500, blanks 500 and a line end of 2 bytes, 1202 in
  // all. Record 9, for instance, starts at byte 9 * 1202 = 10818.
  constexpr int n = Lib_ClsCons3::kLargoRegistro;
  ASSERT_EQ(n, 1202);
  ASSERT_EQ(datos.size(), 11 * n);
  struct Caso {
    int registro;
    const char* titulo;
    const char* tabla;
    const char* campos;
  } casos[] = {
      {0, "ARTICULOS", "V_MA_ARTICULOS", "|DESCRIPCION|IDARTICULO|"},
      {1, "CLIENTES", "VT_CLIENTES", "|RAZON_SOCIAL|CODIGO|CONTACTO|"},
      {3, "CONTACTOS", "MA_CONTACTOS", "|Nombre_y_Apellido|Domicilio|Localidad|Telefono|"},
      {9, "UnidadNegocio", "V_TA_UnidadNegocio", "|Descripcion|Codigo|"},
      {10, "DEPOSITO", "V_TA_DEPOSITO", "|Descripcion|IdDeposito|"},
  };
  for (const Caso& k : casos) {
    const QByteArray r = datos.mid(k.registro * n, n);
    EXPECT_EQ(campo(r, 0, 100), QString::fromUtf8(k.titulo).leftJustified(100)) << k.titulo;
    EXPECT_EQ(campo(r, 100, 100), QString::fromUtf8(k.tabla).leftJustified(100)) << k.titulo;
    EXPECT_EQ(campo(r, 200, 500), QString::fromUtf8(k.campos).leftJustified(500)) << k.titulo;
  }
  for (int i = 0; i < 11; ++i) {
    const QByteArray r = datos.mid(i * n, n);
    EXPECT_EQ(r.mid(700, 500), QByteArray(500, ' ')) << i;
    EXPECT_EQ(r.right(2), QByteArray("\r\n")) << i;
  }
}

TEST(MascarasConsulta, RegistroEnCp1252RecortadoYRelleno) {
  // The title loses its outer blanks before padding, and the 150 letters are cut to 100 so that
  // the third field still starts at byte 200.
  const QByteArray r = Lib_ClsCons3::RegistroMascara({QStringLiteral("  Depósito  "), QString(150, QLatin1Char('T')),
                                                      QStringLiteral("|Año|")});
  ASSERT_EQ(r.size(), Lib_ClsCons3::kLargoRegistro);
  EXPECT_EQ(r.left(9), QByteArray("Dep\xF3sito ", 9));
  EXPECT_EQ(r.mid(100, 100), QByteArray(100, 'T'));
  EXPECT_EQ(r.mid(200, 6), QByteArray("|A\xF1o| ", 6));
}

TEST(MascarasConsulta, UnArchivoExistenteCreceAlFinal) {
  const QString ruta = QDir(testsupport::freshFolder(QStringLiteral("mascaras"))).filePath(QStringLiteral("consultas.kvw"));
  const QByteArray propio = Lib_ClsCons3::RegistroMascara({QStringLiteral("PROPIA"), QStringLiteral("T"), QStringLiteral("|A|")});
  {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(propio + QByteArray("resto a medias"));  // an incomplete record at the end is overwritten
  }
  Lib_ClsCons3 c;
  c.gRutaMascaraConsultas = ruta;
  c.DefineMascarasConsulta();
  const QByteArray datos = lee(ruta);
  // One complete record plus 14 loose bytes were there. Writing starts at byte 1202, over the
  // loose bytes, and 1 + 11 records remain.
  ASSERT_EQ(datos.size(), 12 * Lib_ClsCons3::kLargoRegistro);
  EXPECT_EQ(datos.left(Lib_ClsCons3::kLargoRegistro), propio);
  EXPECT_TRUE(datos.mid(Lib_ClsCons3::kLargoRegistro).startsWith("ARTICULOS "));
}

TEST(MascarasConsulta, SinDondeEscribirEsUnError) {
  Lib_ClsCons3 c;
  // No directory or file can be created at this path under /proc, so the write has to fail, and it
  // must surface as a RuntimeError.
  c.gRutaMascaraConsultas = QStringLiteral("/proc/no-se-puede/consultas.kvw");
  try {
    c.DefineMascarasConsulta();
    FAIL() << "no falló";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.number(), 75);
  }
  // Repeated calls must return the same object, not a new one each time.
  EXPECT_EQ(&gConsulta(), &gConsulta());
}

}  // namespace
}  // namespace lib_clscons3_test
