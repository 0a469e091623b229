// The mail's files: the temporary folder rule and names, the footer, the HTML page of a message,
// the colours and the style sheet byte for byte, and the two report exports with their
// messages (missing report, a failing step and the operator's answers).
#include "EnvioFixture.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/RuntimeError.h"
#include "sending/ArchivosCorreo.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace archivoscorreo_test {
using namespace enviotest;
using namespace sending;

namespace {

// Head of the expected style sheet, 22 lines. The sheet is kept in two pieces because
// GeneraEstiloCtrlDiff writes the classes of the classifications between them. The literal is
// UTF-8, so a test has to pass it through rt::toCp1252 before comparing it with the file.
const QByteArray kEstiloAntes =
    "/* Control de Diferencias: style sheet */\r\n"
    "/* Define colores, fuentes y atributos de estilo  */\r\n"
    "/* Background de página */\r\n"
    "body { background-color: #FFFFFF }\r\n"
    "/* Colores de los enlaces */\r\n"
    "A:active { COLOR: red; text-decoration: none}\r\n"
    "A:link { COLOR: black; text-decoration: none }\r\n"
    "A:visited { COLOR: black; text-decoration: none }\r\n"
    "A {COLOR: black; text-decoration: none }\r\n"
    "/* Colores generales */\r\n"
    ".Header { background: #EEEEEE; font-size: 17; FONT-WEIGHT: bolder; color: black;}\r\n"
    ".SubroutineHeader { COLOR: #3333cc; FONT-SIZE: 15; FONT-WEIGHT: bolder; Text-Decoration: Underline;}\r\n"
    "/* Colores de tabla */\r\n"
    ".TableTitulo{ background: #000066; font-size: 11; FONT-FAMILY: Verdana; Text-Decoration: Bold; color: #FFFFFF; }\r\n"
    ".TableCaption { background: #000066; font-size: 10; FONT-FAMILY: Verdana; color: #FFFFFF;}\r\n"
    ".TableSubcaption { background: #EEEEEE; font-size: 12; FONT-WEIGHT: bolder; color: #AA00AA;}\r\n"
    ".TableDetalles{ Border=0 CellPadding=3 CellSpacing=1;}\r\n"
    ".TableRow{ background: #E6E6E6; font-size: 10; FONT-FAMILY: Verdana; font-color: black;}\r\n"
    ".TableRow2{ background: #f0dab9; font-size: 10; FONT-FAMILY: Verdana; font-color: black;}\r\n"
    ".TableRowPar{ background: #E6E6E6; font-size: 10; FONT-FAMILY: Verdana; font-color: black;}\r\n"
    ".TableRowImpar{ background: white; font-size: 10; FONT-FAMILY: Verdana; font-color: black;}\r\n"
    ".TableNormal{ background: #E6E6E6; font-size: 10; FONT-FAMILY: Verdana; font-color: black;}\r\n";
// Tail of the sheet, 11 lines, which follows the last classification class, or directly the head
// when there is none.
const QByteArray kEstiloDespues =
    ".TableRowAbierto{  font-size: 10; FONT-FAMILY: Verdana; font-color: black;}\r\n"
    ".TableRowColor { background: #FFFFFF; }\r\n"
    ".RowHeader { background: #EEEEFF;}\r\n"
    ".TableCABDetalle{ font-size: 10; FONT-FAMILY: verdana; font-color: black; Text-Decoration: Bold;}\r\n"
    ".TableRowDetalle{ font-size: 10; FONT-FAMILY: verdana; font-color: black; Text-Decoration: Italic;}\r\n"
    ".TableCabeceraCaption{ font-size: 11; FONT-FAMILY: arial; font-color: black; Text-Decoration: Bold;}\r\n"
    ".TableCabeceraValor{ font-size: 10; FONT-FAMILY: arial; font-color: black; Text-Decoration: Bold;}\r\n"
    ".TableCABpIE{ font-size: 10; FONT-FAMILY: verdana; font-color: black; Text-Decoration: Bold;}\r\n"
    "/* Barra de navegación */\r\n"
    ".BotonEnabled {background-color:#EEEEFF; color:#0000FF;}\r\n"
    ".BotonDisabled {background-color:#CCCCFF; color:#000000;}\r\n";

// Holds the clock used for temporary names at a fixed time while it is in scope. The constructor
// keeps the clock it replaces and the destructor hands it back, so later tests see the earlier one
// even if an expectation fails.
struct Reloj {
  explicit Reloj(const QTime& t) {
    // The time is captured by value because the lambda is called after the constructor's argument
    // may be gone.
    anterior = setRelojArchivos([t] { return QDateTime(QDate(2025, 1, 5), t); });
  }
  ~Reloj() { setRelojArchivos(std::move(anterior)); }
  common::Reloj anterior;
};

// TEMP and TMP set for one test and put back after it.
struct Entorno {
  // The initialisers save both variables before the body overwrites them.
  Entorno(const char* temp, const char* tmp) : temp_(qgetenv("TEMP")), tmp_(qgetenv("TMP")) {
    qputenv("TEMP", temp);
    qputenv("TMP", tmp);
  }
  ~Entorno() {
    // A null value means the variable did not exist, so it is removed again. Putting it back as an
    // empty string would not restore that state on every platform.
    if (temp_.isNull()) qunsetenv("TEMP");
    else qputenv("TEMP", temp_);
    if (tmp_.isNull()) qunsetenv("TMP");
    else qputenv("TMP", tmp_);
  }
  QByteArray temp_, tmp_;
};

TEST(CarpetaCorreo, TmpSoloCuandoTempTieneValor) {
  const QString propia = testsupport::freshFolder(QStringLiteral("tmp-propia"));
  // Reference folder, read before any Entorno changes the variables; the two cases where TMP must
  // not be used are compared with it.
  const QString helper = CarpetaTemporalCorreo();
  {
    // TEMP only has to hold something: its "x" does not appear in the result, which is the TMP
    // folder plus a slash.
    Entorno e("x", propia.toUtf8().constData());
    EXPECT_EQ(CarpetaTemporalCorreo(), propia + QLatin1Char('/'));
  }
  {
    // With TEMP empty, TMP is ignored even though it names a real folder.
    Entorno e("", propia.toUtf8().constData());
    EXPECT_EQ(CarpetaTemporalCorreo(), helper);
  }
  {
    // A TMP made only of blanks counts as having no value.
    Entorno e("x", "   ");
    EXPECT_EQ(CarpetaTemporalCorreo(), helper);
  }
  // The closing slash is part of the contract: the tests below append file names directly to this
  // folder.
  EXPECT_TRUE(helper.endsWith(QLatin1Char('/')));
}

TEST(ArchivoTemporal, SinNombreLaHoraYUnoAnteriorSeBorra) {
  // Each part of the time takes two digits, so 9:05:07 gives 090507.
  Reloj r(QTime(9, 5, 7));
  const QString esperado = CarpetaTemporalCorreo() + QStringLiteral("090507.PDF");
  // A leftover file under the very name about to be returned. The call must delete it and must not
  // create a new one, hence the check that nothing exists afterwards.
  escribe(esperado, "viejo");
  // The extension is passed by reference and comes back with its dot, so "PDF" becomes ".PDF"; one
  // that already has the dot is left alone.
  QString extension = QStringLiteral("PDF");
  EXPECT_EQ(ArmaArchivoTemporal(QString(), extension), esperado);
  EXPECT_EQ(extension, QStringLiteral(".PDF"));
  EXPECT_FALSE(QFile::exists(esperado));

  QString conPunto = QStringLiteral(".pdf");
  EXPECT_EQ(ArmaArchivoTemporal(QStringLiteral("adjunto"), conPunto), CarpetaTemporalCorreo() + QStringLiteral("adjunto.pdf"));
  EXPECT_EQ(conPunto, QStringLiteral(".pdf"));
}

TEST(ColorHTML, DeColorWindowsARojoVerdeAzul) {
  // The low byte of the number is red and the third byte is blue, the reverse of HTML order.
  // 1193046 is hex 123456, so red is 56, green 34 and blue 12, giving #563412. Bits above the
  // third byte are dropped: 33488896 is hex 1FF0000 and still gives pure blue. Blanks around the
  // number, &H notation and negatives are accepted too.
  const struct {
    const char* color;
    const char* html;
  } casos[] = {{"255", "#FF0000"},        {"16711680", "#0000FF"}, {"0", "#000000"},
               {"33488896", "#0000FF"},   {"65280", "#00FF00"},    {" 1193046 ", "#563412"},
               {"&H00C0FFC0", "#C0FFC0"}, {"-1", "#FFFFFF"}};
  for (const auto& c : casos) EXPECT_EQ(ColorHTML(QLatin1String(c.color)), QLatin1String(c.html)) << c.color;
  try {
    ColorHTML(QStringLiteral("rojo"));
    // Without this line the test would pass silently if no exception were thrown.
    ADD_FAILURE() << "a colour that is not a number";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.number(), 13);
  }
}

TEST(EstiloCtrlDiff, SinClasificacionesLasLineasFijasByteAByte) {
  Sesion s;
  const QString carpeta = testsupport::freshFolder(QStringLiteral("estilo"));
  GeneraEstiloCtrlDiff(carpeta);
  // Accented letters take two bytes in UTF-8 and one in code page 1252, so comparing without the
  // conversion would fail on the comments with accents.
  const QByteArray esperado = rt::toCp1252(QString::fromUtf8(kEstiloAntes + kEstiloDespues));
  EXPECT_EQ(contenido(carpeta + QStringLiteral("/Style_CtrlDIFF.css")), esperado);
  // Guards the expected text itself: 22 lines of the head plus 11 of the tail.
  EXPECT_EQ(esperado.count("\r\n"), 33);
}

TEST(EstiloCtrlDiff, UnaClasePorClasificacionConColor) {
  // The blanks around 255 must not matter, and the row with a NULL colour must produce no class at
  // all.
  Sesion s(QStringLiteral("INSERT INTO TA_CLASIFICACIONES (codigo, Descripcion, Color) VALUES ('A', 'a', ' 255 ')\n"
                          "INSERT INTO TA_CLASIFICACIONES (codigo, Descripcion, Color) VALUES ('N', 'sin color', NULL)\n"));
  const QString carpeta = testsupport::freshFolder(QStringLiteral("estilo-clases"));
  // The folder carries a trailing slash here and none in the previous test; both forms must lead
  // to the same file name.
  GeneraEstiloCtrlDiff(carpeta + QStringLiteral("/"));
  // The class name is a fixed prefix followed by the row's codigo, here A, and 255 becomes
  // #FF0000.
  const QByteArray esperado =
      rt::toCp1252(QString::fromUtf8(kEstiloAntes +
                                     ".TableRowClasificacionA{ background: #FF0000; font-size: 10; FONT-FAMILY: Verdana; "
                                     "font-color: black;}\r\n" +
                                     kEstiloDespues));
  EXPECT_EQ(contenido(carpeta + QStringLiteral("/Style_CtrlDIFF.css")), esperado);
}

TEST(ArchivoPie, DiezLineasConElNombreDeLaEmpresa) {
  Sesion s(cfg(QStringLiteral("NOMBRE"), QStringLiteral("Panadería Ñandú")));
  // The path is an output only, so whatever it held before the call must be replaced.
  QString ruta = QStringLiteral("antes");
  GeneraArchivoPie(ruta);
  EXPECT_EQ(ruta, CarpetaTemporalCorreo() + QStringLiteral("PiePag.htm"));
  EXPECT_EQ(contenido(ruta), rt::toCp1252(QStringLiteral("<HTML>\r\n<HEAD>\r\n</HEAD>\r\n<BODY>\r\n<BR>\r\n"
                                                         "<B>Panadería Ñandú</B><BR>\r\n<BR>\r\n<BR>\r\n</BODY>\r\n</HTML>\r\n")));
}

TEST(ArchivoPie, SinNombreUnBlanco) {
  Sesion s;
  QString ruta;
  GeneraArchivoPie(ruta);
  // A missing company name is written as one blank, so the bold element is never empty.
  EXPECT_TRUE(contenido(ruta).contains("<B> </B><BR>\r\n"));
}

TEST(CuerpoHTML, CadaRetornoUnSaltoYLaVariableCambia) {
  // The carriage return turns into the break tag and the line feed stays. The argument is changed
  // in place but does not receive the HTML and BODY wrapper, which is only in the returned text.
  QString cuerpo = QStringLiteral("a\r\nb");
  EXPECT_EQ(ArmaCuerpoHTML(cuerpo), QStringLiteral("<HTML><BODY>a<BR>\nb</BODY></HTML>"));
  EXPECT_EQ(cuerpo, QStringLiteral("a<BR>\nb"));
}

TEST(ExportaReporte, UnReporteQueNoExisteSeAvisaYNoDejaArchivo) {
  Sesion s;
  const QString carpeta = testsupport::freshFolder(QStringLiteral("sin-reporte"));
  const QString falta = carpeta + QStringLiteral("/NoEsta.rpt");
  // Both exports share a signature, so one loop holds them to the same message and the same
  // absence of output.
  for (auto exporta : {&ExportarReporteArchivo, &ExportarArchivo}) {
    s.dialogos.expectMsgBox()
        .prompt(QStringLiteral("No se encontró el Reporte: \r\n") + falta)
        .style(ui::vbInformation)
        .title(QStringLiteral("Aviso al Operador!!!"));
    exporta(falta, carpeta + QStringLiteral("/x.pdf"), 31);
    EXPECT_FALSE(QFile::exists(carpeta + QStringLiteral("/x.pdf")));
  }
}

TEST(ExportaReporte, UnaExportacionQueFallaCallaOPreguntaYRespetaLaRespuesta) {
  Sesion s;
  const QString carpeta = testsupport::freshFolder(QStringLiteral("reporte-roto"));
  const QString roto = carpeta + QStringLiteral("/Roto.rpt");
  escribe(roto, "esto no es un reporte");
  // No dialog is scripted for this export: it fails without asking, whereas ExportarArchivo asks
  // about the same broken report below.
  ExportarReporteArchivo(roto, carpeta + QStringLiteral("/a.pdf"), 31);
  EXPECT_FALSE(QFile::exists(carpeta + QStringLiteral("/a.pdf")));

  // Retry runs the export again; Ignore goes on (nothing follows); Abort ends.
  for (int respuesta : {ui::vbIgnore, ui::vbAbort}) {
    s.dialogos.expectMsgBox()
        .promptContains(QStringLiteral("Ha ocurrido el siguiente error al intentar exportar el Archivo 5 "))
        .style(ui::vbAbortRetryIgnore | ui::vbQuestion)
        .title(QStringLiteral("ExportarArchivo"))
        .answer(ui::vbRetry);
    // The Retry above makes the export fail a second time, which brings up this second box; its
    // answer, Ignore or Abort, ends the call.
    s.dialogos.expectMsgBox().title(QStringLiteral("ExportarArchivo")).answer(respuesta);
    ExportarArchivo(roto, carpeta + QStringLiteral("/b.pdf"), 31);
    // Zero left proves that the export really ran twice, once per box.
    EXPECT_EQ(s.dialogos.remaining(), 0);
  }
  EXPECT_FALSE(QFile::exists(carpeta + QStringLiteral("/b.pdf")));

  // The report at the same path is replaced, so the same call now has to succeed; the failures
  // above came from the contents and not from the path or the arguments.
  layoutFijo(roto);
  ExportarArchivo(roto, carpeta + QStringLiteral("/c.pdf"), 31);
  EXPECT_TRUE(textoPdf(carpeta + QStringLiteral("/c.pdf")).contains(QStringLiteral("Remito de prueba")));
}

}  // namespace
}  // namespace archivoscorreo_test
