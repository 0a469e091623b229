// The two device files: their fields, the workstation's record searched as the program
// searches it, and files that are missing, short or padded with control characters.
#include "Apoyo.h"

#include "common/Formato.h"

#include "support/ScriptedDialogs.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace registros_test {
using apoyo::comandera;
using apoyo::impresora;

// Walks the table in order and keeps where the last field ended: each field must start exactly
// there, so a gap, an overlap or two fields swapped fails with the name of the field. The final
// end must equal the record length, 585 bytes for the fiscal printer and 910 for the kitchen
// printer.
TEST(Registros, LasTablasDeCamposCubrenElRegistroSinHuecos) {
  const auto revisa = [](const auto& campos, int largo) {
    int siguiente = 0;
    for (const auto& c : campos) {
      EXPECT_EQ(c.offset, siguiente) << c.nombre;
      siguiente = c.offset + c.ancho;
    }
    EXPECT_EQ(siguiente, largo);
    EXPECT_EQ(campos.size(), 17u);
  };
  revisa(fiscal::camposImpresoraFiscal(), 585);
  revisa(fiscal::camposComandera(), 910);
}

// Fields not given to the helper are left as filler, and those given are read back by name, so a
// wrong offset shows up as text of a neighbouring field.
TEST(Registros, SeDecodificaCadaCampoEnWindows1252) {
  const QByteArray r = impresora({{"Estacion", "PC1|ana"}, {"Modelo", "HASAR SMH/P-441F"}, {"DireccionIP", "10.0.0.9"},
                                  {"Puerto", "COM12"}, {"Velocidad", "9600"}, {"AnchoDatosCliente", "35"},
                                  {"AnchoDescripcion", "28"}, {"CodigoEnDescripcion", "S"}, {"DescripcionLarga", "n"},
                                  {"Reservado17", "\xD1\xE9"}});
  const fiscal::RegImpresoraFiscal d = fiscal::decodificaImpresoraFiscal(r);
  // A decoded field keeps its full width, filler included: Estacion comes back with 254
  // characters, and so most comparisons trim. COM12, S, n and the two-letter Reservado17 are
  // compared untrimmed because they fill their fields.
  EXPECT_EQ(d.Estacion.trimmed(), QStringLiteral("PC1|ana"));
  EXPECT_EQ(d.Estacion.size(), 254);
  EXPECT_EQ(d.Modelo.trimmed(), QStringLiteral("HASAR SMH/P-441F"));
  EXPECT_EQ(d.DireccionIP.trimmed(), QStringLiteral("10.0.0.9"));
  EXPECT_EQ(d.Puerto, QStringLiteral("COM12"));
  EXPECT_EQ(d.Velocidad.trimmed(), QStringLiteral("9600"));
  EXPECT_EQ(d.AnchoDatosCliente.trimmed(), QStringLiteral("35"));
  EXPECT_EQ(d.AnchoDescripcion.trimmed(), QStringLiteral("28"));
  EXPECT_EQ(d.CodigoEnDescripcion, QStringLiteral("S"));
  EXPECT_EQ(d.DescripcionLarga, QStringLiteral("n"));
  // The bytes D1 and E9 are Ñ and é in Windows-1252; decoded as UTF-8 they would not give these
  // letters.
  EXPECT_EQ(d.Reservado17, QStringLiteral("Ñé"));
  const fiscal::RegComandera c = fiscal::decodificaComandera(
      comandera({{"Impresora", "COCINA"}, {"Puerto", "COM2"}, {"Titulo", "PARRILLA"}, {"Pie", "GRACIAS"},
                 {"DetalleEnDosLineas", "S"}}));
  EXPECT_EQ(c.Impresora.trimmed(), QStringLiteral("COCINA"));
  EXPECT_EQ(c.Puerto.trimmed(), QStringLiteral("COM2"));
  EXPECT_EQ(c.Titulo.trimmed(), QStringLiteral("PARRILLA"));
  EXPECT_EQ(c.Pie.trimmed(), QStringLiteral("GRACIAS"));
  EXPECT_EQ(c.DetalleEnDosLineas, QStringLiteral("S"));
}

// The result is the zero-based position of the record, or -1 when none serves. A record serves
// when its whole station key matches, without regard to case, and its model holds something
// besides filler.
TEST(Registros, LaBusquedaDelControladorTomaElPrimerRegistroDeLaEstacionConModelo) {
  // This key has 71 characters. It is found when stored whole and missed when the record holds
  // only its first 50, so neither side of the comparison may be shortened.
  const QString larga = QStringLiteral("EQUIPO-DE-NOMBRE-MUY-LARGO-DEL-SALON-PRINCIPAL|usuario.con.nombre.largo");
  ASSERT_GT(larga.size(), 50);
  const QByteArray modelo = "HASAR SMH/P-615F";
  struct Caso {
    const char* nombre;
    QByteArray datos;
    QString clave;
    qsizetype indice;
  };
  // The partial record is 584 bytes, one short of 585, and is not read even though its station
  // matches. The file of 1.000 bytes is one whole record plus 415 bytes of tail: the record is
  // still found and the tail ignored. In "primero sin modelo" the search goes on past the
  // station's first record and answers 1.
  const Caso casos[] = {
      {"mayúsculas y minúsculas", impresora({{"Estacion", "Caja1|Juan"}, {"Modelo", modelo}}), QStringLiteral("CAJA1|juan"), 0},
      {"relleno NUL", impresora({{"Estacion", "CAJA1|JUAN"}, {"Modelo", modelo}}, '\0'), QStringLiteral("CAJA1|JUAN"), 0},
      {"relleno 255", impresora({{"Estacion", "CAJA1|JUAN"}, {"Modelo", modelo}}, '\xFF'), QStringLiteral("CAJA1|JUAN"), 0},
      {"modelo de solo relleno", impresora({{"Estacion", "CAJA1|JUAN"}, {"Modelo", "\xFF\0\n"}}, '\0'),
       QStringLiteral("CAJA1|JUAN"), -1},
      {"clave de más de 50", impresora({{"Estacion", rt::toCp1252(larga)}, {"Modelo", modelo}}), larga, 0},
      {"clave cortada a 50", impresora({{"Estacion", rt::toCp1252(larga.left(50))}, {"Modelo", modelo}}), larga, -1},
      {"primero sin modelo", impresora({{"Estacion", "CAJA1|JUAN"}}) + impresora({{"Estacion", "CAJA1|JUAN"}, {"Modelo", modelo}}),
       QStringLiteral("CAJA1|JUAN"), 1},
      {"otra estación", impresora({{"Estacion", "CAJA2|JUAN"}, {"Modelo", modelo}}), QStringLiteral("CAJA1|JUAN"), -1},
      {"registro parcial al final", impresora({{"Estacion", "CAJA2|X"}, {"Modelo", modelo}}) +
                                         impresora({{"Estacion", "CAJA1|JUAN"}, {"Modelo", modelo}}).left(584),
       QStringLiteral("CAJA1|JUAN"), -1},
      {"archivo de 1.000 bytes", impresora({{"Estacion", "CAJA1|JUAN"}, {"Modelo", modelo}}) + QByteArray(415, '\xFF'),
       QStringLiteral("CAJA1|JUAN"), 0},
      {"archivo vacío", QByteArray(), QStringLiteral("CAJA1|JUAN"), -1},
  };
  for (const Caso& c : casos) {
    fiscal::RegImpresoraFiscal r;
    EXPECT_EQ(fiscal::BuscaImpresoraFiscal(c.datos, c.clave, r), c.indice) << c.nombre;
    // Trimming would not do here: the padding may be NUL or 255, which are not blanks, so the
    // control characters are cleaned out before comparing.
    if (c.indice >= 0) EXPECT_EQ(common::LimpiaCaracteresControl(r.Modelo), QString::fromLatin1(modelo)) << c.nombre;
  }
}

// The records stand at positions 0 to 3. An empty name takes the station's first record that has a
// printer, position 1, since 0 has none; "barra" skips 2, which belongs to another station, and
// gives 3.
TEST(Registros, LaBusquedaDeComanderaEligePorNombreSinImportarMayusculas) {
  const QString clave = QStringLiteral("CAJA1|JUAN");
  const QByteArray datos = comandera({{"Estacion", "caja1|juan"}}) +  // without a printer: passed over
                           comandera({{"Estacion", "CAJA1|JUAN"}, {"Impresora", "COCINA"}, {"Puerto", "COM3"}}) +
                           comandera({{"Estacion", "OTRA|JUAN"}, {"Impresora", "BARRA"}}) +
                           comandera({{"Estacion", "CAJA1|JUAN"}, {"Impresora", "BARRA"}, {"Puerto", "COM4"}});
  struct Caso {
    const char* nombre;
    qsizetype indice;
    const char* puerto;
  } casos[] = {{"barra", 3, "COM4"}, {"", 1, "COM3"}, {"COCINA", 1, "COM3"}, {"POSTRES", -1, ""}};
  for (const Caso& c : casos) {
    fiscal::RegComandera r;
    EXPECT_EQ(fiscal::BuscaComandera(datos, clave, QString::fromLatin1(c.nombre), r), c.indice) << c.nombre;
    // The record is new on each pass, so for POSTRES the empty port shows that a failed search
    // leaves nothing of a passed-over record in it.
    EXPECT_EQ(r.Puerto.trimmed(), QString::fromLatin1(c.puerto)) << c.nombre;
  }
}

// Runs the search through the session's state and the real file in the program folder. The steps
// build on each other: file missing, file with this station's record, file without it.
TEST(Registros, LaEstacionEncuentraSuControladorEnElArchivoQueLeeCadaVez) {
  data::Session::reset();
  testsupport::ScriptedDialogs dialogos;
  const QString ruta = rt::programFolder() + QStringLiteral("/Printers.Fis");
  QFile::remove(ruta);
  bool encontrado = false;
  fiscal::TieneControladorFiscal(encontrado);
  EXPECT_FALSE(encontrado);
  ASSERT_TRUE(QFile::exists(ruta));  // created empty
  EXPECT_EQ(QFileInfo(ruta).size(), 0);

  // Found without regard to case; another workstation's record first.
  apoyo::escribe(QStringLiteral("PRINTERS.FIS"),
                 impresora({{"Estacion", "OTRA|X"}, {"Modelo", "HASAR SMH/P-615F"}}) +
                     impresora({{"Estacion", apoyo::clave()}, {"Modelo", "HASAR SMH/P-320F"}, {"Puerto", "COM2"}}));
  fiscal::TieneControladorFiscal(encontrado);
  EXPECT_TRUE(encontrado);
  // Both records have a model, so only the station key can have led to the P-320F; the found
  // record stays in the shared fiscal state for later use.
  EXPECT_EQ(fiscal::estadoFiscal().RegistroImpresoraFiscal.Modelo.trimmed(), QStringLiteral("HASAR SMH/P-320F"));
  EXPECT_EQ(fiscal::estadoFiscal().RegistroImpresoraFiscal.Puerto.trimmed(), QStringLiteral("COM2"));

  // Nothing cached: the file changed is read anew; without the workstation's record nothing of
  // another's stays loaded, and the flag is left as it was.
  apoyo::escribe(QStringLiteral("Printers.Fis"), impresora({{"Estacion", "OTRA|X"}, {"Modelo", "HASAR SMH/P-615F"}}));
  bool otra = false;
  fiscal::TieneControladorFiscal(otra);
  EXPECT_FALSE(otra);
  EXPECT_TRUE(fiscal::estadoFiscal().RegistroImpresoraFiscal.Modelo.trimmed().isEmpty());
  // The same failed search again, now with the flag already true: a miss does not write false. A
  // caller that reuses its flag must clear it before the call, or it will take an old answer for a
  // new one.
  encontrado = true;
  fiscal::TieneControladorFiscal(encontrado);
  EXPECT_TRUE(encontrado);
  // The file lies in the program folder and not in a folder of this case, so it is removed lest a
  // later case find a printer it did not configure.
  QFile::remove(rt::programFolder() + QStringLiteral("/Printers.Fis"));
}

// A missing file is no error: it is created and the flag stays false. Afterwards both records
// carry this station's key and differ in the printer, so "barra" can reach COM6 only by matching
// the name, as the first record would give COM5.
TEST(Registros, LaComanderaDeLaEstacionSeCargaYElArchivoFaltanteSeCrea) {
  data::Session::reset();
  testsupport::ScriptedDialogs dialogos;
  const QString ruta = rt::programFolder() + QStringLiteral("/Comanderas.cfg");
  QFile::remove(ruta);
  bool encontrado = false;
  fiscal::HayComanderaConfigurada(encontrado, QString());
  EXPECT_FALSE(encontrado);
  EXPECT_TRUE(QFile::exists(ruta));
  apoyo::escribe(QStringLiteral("Comanderas.cfg"),
                 comandera({{"Estacion", apoyo::clave()}, {"Impresora", "COCINA"}, {"Puerto", "COM5"}}) +
                     comandera({{"Estacion", apoyo::clave()}, {"Impresora", "BARRA"}, {"Puerto", "COM6"}}));
  fiscal::HayComanderaConfigurada(encontrado, QStringLiteral("barra"));
  EXPECT_TRUE(encontrado);
  EXPECT_EQ(fiscal::estadoFiscal().RegistroComandera.Puerto.trimmed(), QStringLiteral("COM6"));
  QFile::remove(ruta);
}
}  // namespace registros_test
