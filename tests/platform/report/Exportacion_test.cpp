// A print to a file by format code: one invoice layout written as PDF, HTML, RTF, spreadsheet
// and saved report; the saved report read back converts to the same PDF text without the
// database; the report object's file properties and the refused format and property.
#include "platform/helper/ClsReportes.h"
#include "platform/report/Exportacion.h"
#include "platform/report/RenderizadorQt.h"
#include "platform/runtime/RuntimeError.h"
#include "support/TestDatabase.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace exportacion_test {
using namespace report;

namespace {

// VENTAS_SOURCE_DIR has to be a string literal, because the compiler joins it to the folder's
// name.
const QString kReportes = QStringLiteral(VENTAS_SOURCE_DIR "/reports");

// Gives the SQL script for one invoice: a header row and three lines, the first of them blank. The
// lines carry the user 'CAJA1|ANA', which the selection below asks for.
QString factura() {
  QString s = QStringLiteral(
      "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, Nombre, CUENTA, Importe) VALUES "
      "('FC', '0001000001234', 0, 'Cliente Ñandú SRL', '000123', 1234.56)\n");
  // Each row gives Tipo, a code and a description. The code fills %2, which stands twice in the
  // insert, so Seccion and Columna1 get the same value.
  const char* lineas[][3] = {{"", "", ""}, {"IN", "A100", "Tornillo zincado"}, {"IN", "A200", "Tuerca hexagonal"}};
  for (const auto& l : lineas)
    s += QStringLiteral("INSERT INTO Aux_MV_Cpte (Usuario, TC, IdComprobante, IdComplemento, Tipo, Seccion, Columna1, Columna2, "
                        "Encabezado, FormaDePago) VALUES ('CAJA1|ANA', 'FC  ', '0001000001234', 0, '%1', '%2', '%2', '%3', '.', "
                        "'Contado')\n")
             .arg(QLatin1String(l[0]), QLatin1String(l[1]), QString::fromUtf8(l[2]));
  return s;
}

// Repeats the keys written by factura(), so the two have to change together or the report finds no
// rows. The header is inserted as 'FC' and asked for as 'FC  ': the padding must make no
// difference.
const QString kSeleccion = QStringLiteral(
    "{V_MV_CPTE.TC} = 'FC  ' AND {V_MV_CPTE.IDCOMPROBANTE} = '0001000001234' AND {Aux_MV_CPte.USUARIO} = 'CAJA1|ANA'");

// Runs a program and returns what it wrote to standard output. The wait has no time limit; if the
// program cannot start, the expectation fails and the text is empty.
QString salida(const QString& programa, const QStringList& argumentos) {
  QProcess p;
  p.start(programa, argumentos);
  EXPECT_TRUE(p.waitForFinished(-1));
  return QString::fromUtf8(p.readAllStandardOutput());
}
// The "-" sends the text to standard output instead of a file. The pdftotext program has to be
// installed where the test runs.
QString textoPdf(const QString& pdf) { return salida(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}); }

// A file that cannot be opened reads as empty, which fails the checks on its beginning because
// none of those prefixes is empty.
QByteArray contenido(const QString& archivo) {
  QFile f(archivo);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Prints the invoice through the report object to a file of the format.
void imprime(testsupport::TestDatabase& db, const QString& archivo, int formato) {
  RenderizadorQt r;
  // The renderer is a local object installed for the whole program, so the earlier one has to be
  // put back before this function returns, or a dangling pointer would stay installed.
  helper::RenderizadorReportes* antes = helper::instalaRenderizadorReportes(&r);
  helper::ClsReportes& rep = helper::reportes();
  // reportes() hands out a shared object, so its destination is kept and restored for whoever
  // prints next.
  const auto destino = rep.Destino;
  rep.CarpetaReportes = kReportes;
  rep.Destino = helper::ClsReportes::DestinoArchivo();
  rep.AsignaPropiedad(QStringLiteral("PrintFileName"), archivo);
  // The property is written in lower case here and as "PrintFileType" further down: names are
  // matched without regard to case.
  rep.AsignaPropiedad(QStringLiteral("printfiletype"), QString::number(formato));
  rep.Imprime(QStringLiteral("FC-A"), {}, kSeleccion, &db.connection());
  EXPECT_EQ(rep.ArchivoExportado, archivo);
  rep.Destino = destino;
  helper::instalaRenderizadorReportes(antes);
}

TEST(Exportacion, CadaCodigoEscribeSuClaseDeArchivo) {
  testsupport::TestDatabase db(factura());
  const QString carpeta = testsupport::freshFolder(QStringLiteral("exportacion"));
  struct Caso {
    int formato;
    const char* nombre;
    QByteArray comienzo;
  };
  // Each format code goes with the first bytes its file must have. A spreadsheet of this kind is a
  // zip archive, hence "PK".
  const Caso casos[] = {{31, "f.pdf", "%PDF"},
                        {22, "f.html", "<!DOCTYPE html>"},
                        {15, "f.rtf", "{\\rtf1"},
                        {25, "f.xlsx", "PK"},
                        {7, "f.rep", "{"}};
  for (const Caso& c : casos) {
    const QString archivo = carpeta + QLatin1Char('/') + QLatin1String(c.nombre);
    imprime(db, archivo, c.formato);
    EXPECT_TRUE(contenido(archivo).startsWith(c.comienzo)) << c.nombre;
  }
  // The text formats carry the rows' texts, the accents whole.
  EXPECT_TRUE(QString::fromUtf8(contenido(carpeta + QStringLiteral("/f.html"))).contains(QStringLiteral("Tornillo zincado")));
  // The phrase is plain ASCII, so it can be sought in the raw bytes without decoding the RTF.
  EXPECT_TRUE(contenido(carpeta + QStringLiteral("/f.rtf")).contains("Tuerca hexagonal"));
  EXPECT_TRUE(textoPdf(carpeta + QStringLiteral("/f.pdf")).contains(QStringLiteral("Tornillo zincado")));
  EXPECT_TRUE(esReporteGuardado(carpeta + QStringLiteral("/f.rep")));
  // Neither another exported file nor a report layout may pass for a saved report.
  EXPECT_FALSE(esReporteGuardado(carpeta + QStringLiteral("/f.html")));
  EXPECT_FALSE(esReporteGuardado(kReportes + QStringLiteral("/FC-A.rpt")));
}

TEST(Exportacion, ElReporteGuardadoSeConvierteSinLaBase) {
  const QString carpeta = testsupport::freshFolder(QStringLiteral("guardado"));
  const QString guardado = carpeta + QStringLiteral("/f.rep");
  const QString directo = carpeta + QStringLiteral("/directo.pdf");
  {
    // The block ends the database's life before the conversion, so the saved file has to hold all
    // the data it needs.
    testsupport::TestDatabase db(factura());
    imprime(db, guardado, kFormatoGuardado);
    imprime(db, directo, kFormatoPdf);
  }
  const QString convertido = carpeta + QStringLiteral("/convertido.pdf");
  exportaReporte(guardado, convertido, kFormatoPdf, nullptr);
  const QString texto = textoPdf(convertido);
  // This comes before the comparison because two empty texts would also be equal.
  EXPECT_TRUE(texto.contains(QStringLiteral("Ñandú"))) << texto.toStdString();
  // The texts are compared and not the files, since a PDF can also carry data such as its creation
  // time.
  EXPECT_EQ(texto, textoPdf(directo));
}

TEST(Exportacion, UnLayoutSinTablaSeExportaSinConexion) {
  const QString carpeta = testsupport::freshFolder(QStringLiteral("fijo"));
  QFile f(carpeta + QStringLiteral("/fijo.rpt"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The only field has a fixed text and the layout names no table, so a null connection is enough.
  f.write("<reporte><banda id=\"t\" tipo=\"encabezado-reporte\" alto=\"10\">"
          "<campo texto=\"Hola desde el reporte\" x=\"0\" y=\"0\" ancho=\"100\" alto=\"5\"/></banda></reporte>");
  // Closing writes out what the file object still holds in its buffer; the export opens the file
  // by name and could otherwise find it incomplete.
  f.close();
  exportaReporte(f.fileName(), carpeta + QStringLiteral("/fijo.pdf"), kFormatoPdf, nullptr);
  EXPECT_TRUE(textoPdf(carpeta + QStringLiteral("/fijo.pdf")).contains(QStringLiteral("Hola desde el reporte")));
}

TEST(Exportacion, FormatoYPropiedadDesconocidosSeRechazan) {
  const QString carpeta = testsupport::freshFolder(QStringLiteral("rechazos"));
  QFile f(carpeta + QStringLiteral("/fijo.rpt"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("<reporte><banda id=\"t\" tipo=\"encabezado-reporte\" alto=\"10\"/></reporte>");
  f.close();
  try {
    exportaReporte(f.fileName(), carpeta + QStringLiteral("/x.doc"), 14, nullptr);
    // Reached only when no exception came, which would otherwise let the test pass unnoticed.
    ADD_FAILURE() << "format 14 accepted";
  } catch (const rt::RuntimeError& e) {
    EXPECT_TRUE(e.description().contains(QStringLiteral("14")));
  }
  // The refusal must not leave a file behind, not even an empty one.
  EXPECT_FALSE(QFile::exists(carpeta + QStringLiteral("/x.doc")));
  // A fresh object, not the shared one, so settings left by other tests do not count.
  helper::ClsReportes r;
  EXPECT_THROW(r.AsignaPropiedad(QStringLiteral("PrintCopies"), QStringLiteral("2")), rt::RuntimeError);
  EXPECT_THROW(r.AsignaPropiedad(QStringLiteral("PrintFileType"), QStringLiteral("PDF")), rt::RuntimeError);
  // The text "PDF" was refused because the property takes a number, and the value is still 31, the
  // PDF code.
  EXPECT_EQ(r.PrintFileType, 31);
}

}  // namespace
}  // namespace exportacion_test
