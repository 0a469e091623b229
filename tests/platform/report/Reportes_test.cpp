/*
 * Checks report printing from the selection text to the finished page. The helpers fill a test
 * database with one voucher and its print rows, and the tests pass a layout and a selection to
 * leeDatos alone or to RenderizadorQt, which paints a PDF, a printer file or a preview. What came
 * out is read back by outside programs (pdftotext, pdfinfo, pdftoppm, zbarimg), so they and
 * qrencode have to be on the path. Many expected counts rest on the five rows that filas inserts,
 * and most PDF tests reuse kSeleccion, which must keep matching the voucher that comprobante
 * writes.
 */
#include "platform/db/Recordset.h"
#include "platform/helper/ClsReportes.h"
#include "platform/report/Datos.h"
#include "platform/report/Formulas.h"
#include "platform/report/Layout.h"
#include "platform/report/Pintor.h"
#include "platform/report/RenderizadorQt.h"
#include "platform/report/Rtf.h"
#include "platform/runtime/RuntimeError.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>

namespace reportes_test {
using namespace report;

namespace {

// The layouts are read from the source tree, not from test copies, so changing a label, a band id
// or a measure in a shipped .rpt can change what these tests find.
const QString kReportes = QStringLiteral(VENTAS_SOURCE_DIR "/reports");

// The print tables are the schema's own (db/schema): nothing more to create.
QString tablasImpresion() { return QString(); }

// Each row that fila builds carries this text in IMPORTEENLETRAS, so a form finds it whichever of
// the rows it reads the amount in words from.
const char* kLetras = "mil doscientos treinta y cuatro Pesos con 56/100";

// One INSERT for a print row. The first column's value also goes to Seccion, and c6 fills both
// Columna5 and Columna6. Values are pasted between apostrophes as they come, so a caller must
// double any apostrophe inside them. The type defaults to "FC" with two trailing blanks while the
// voucher row holds plain "FC": the two have to compare as equal for the tests to get their rows.
QString fila(const QString& usuario, const QString& tipo, const QString& c1, const QString& c2, const QString& c4 = QString(),
             const QString& c6 = QString(), const QString& tc = QStringLiteral("FC  "),
             const QString& id = QStringLiteral("0001000001234"), const QString& c3 = QStringLiteral(" ")) {
  // The first call fills %1 to %9 in one pass, so a value is not searched for markers of the
  // others. The second call fills the lowest marker left, which is %10 as long as no value holds a
  // percent sign followed by a digit; such a value would take the amount in words instead.
  return QStringLiteral("INSERT INTO Aux_MV_Cpte (Usuario, TC, IdComprobante, IdComplemento, Tipo, Seccion, Columna1, Columna2, "
                        "Columna3, Columna4, Columna5, Columna6, Encabezado, FormaDePago, IMPORTEENLETRAS) VALUES ('%1', '%7', "
                        "'%8', 0, '%2', '%3', '%3', '%4', '%9', '%5', '%6', '%6', '.', 'Contado', '%10')\n")
      .arg(usuario, tipo, c1, c2, c4, c6, tc, id, c3)
      .arg(QLatin1String(kLetras));
}

// A workstation's print rows of the invoice: header, section title, two articles, a separator.
QString filas(const QString& usuario) {
  // Number and order both count. Five rows per workstation give the 5 and 10 of the selection
  // cases and the 125 of the printer test, and the separator of type "3" has to stay last because
  // ElOrdenDeLasFilas expects it first when sorting by descending ID.
  return fila(usuario, QString(), QString(), QString()) + fila(usuario, QStringLiteral("M"), QStringLiteral("Artículos"), QString()) +
         fila(usuario, QStringLiteral("IN"), QStringLiteral("A100"), QStringLiteral("Tornillo zincado"), QStringLiteral("10"),
              QStringLiteral("1000.00")) +
         fila(usuario, QStringLiteral("IN"), QStringLiteral("A200"), QStringLiteral("Tuerca hexagonal"), QStringLiteral("2"),
              QStringLiteral("234.56")) +
         fila(usuario, QStringLiteral("3"), QString(), QString());
}

// The voucher goes in once and its print rows five times, and a FC-A read gives one data row per
// print row. The amount 1234.56 is the sum of the two article lines, 1000.00 and 234.56. The
// customer's apostrophe is doubled for SQL and comes back as O'Neill.
QString comprobante() {
  return QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, Nombre, CUENTA, Importe) VALUES "
                        "('FC', '0001000001234', 0, 'Cliente O''Neill SRL', '000123', 1234.56)\n") +
         filas(QStringLiteral("CAJA1|ANA"));
}

// pdftotext's text of a PDF, layout kept.
QString textoPdf(const QString& pdf) {
  // The final "-" sends the text to standard output instead of a file beside the PDF. The wait has
  // no time limit; if the program cannot start, the expectation fails and the text comes back
  // empty.
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  EXPECT_TRUE(p.waitForFinished(-1));
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Takes the number after the "Pages:" label of pdfinfo, six characters long, so "Pages:   3" gives
// 3. Without that line the result is -1, which no expected count equals.
int paginasPdf(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdfinfo"), {pdf});
  EXPECT_TRUE(p.waitForFinished(-1));
  for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
    if (l.startsWith(QLatin1String("Pages:"))) return l.mid(6).trimmed().toInt();
  return -1;
}

// Turns a runtime error into its text, so that a test can check refusals and successes alike: an
// empty result stands for a call that went through. Exceptions of another type are not caught here
// and fail the running test.
QString mensaje(const std::function<void()>& f) {
  try {
    f();
  } catch (const rt::RuntimeError& e) {
    return e.description();
  }
  return QString();
}

// A print request to the e-mail destination: the PDF lands in the temporary folder.
struct Impresor {
  RenderizadorQt r;
  // Written by the renderer through the pointer that pedido hands over. It stays empty when
  // nothing was exported, and tests rely on that to show that a failed print or a preview left no
  // file.
  QString archivo;
  // The request keeps the addresses of the connection and of this object's archivo, so both must
  // outlive every print made with it. Callers change the returned request (folder, destination,
  // formulas) before printing.
  helper::PedidoReporte pedido(db::Connection& c, const QString& reporte, const QString& seleccion) {
    helper::PedidoReporte p;
    p.carpeta = kReportes;
    p.reporte = reporte;
    p.seleccion = seleccion;
    p.conexion = &c;
    p.destino = helper::ClsReportes::DestinoEmail();
    p.archivoExportado = &archivo;
    return p;
  }
};

// Picks the five rows of one workstation. It mixes the blank-padded type with a differently cased
// table name on purpose of coverage: both must be accepted wherever this selection is used.
const QString kSeleccion = QStringLiteral(
    " {V_MV_CPTE.TC} = 'FC  ' AND {V_MV_CPTE.IDCOMPROBANTE} = '0001000001234' AND {V_MV_CPTE.IDCOMPLEMENTO} = 0 AND "
    "{Aux_MV_CPte.USUARIO} = 'CAJA1|ANA'");

// A selection is accepted as terms of field = literal joined by AND, plus a parenthesised OR list
// over a single field. Everything else has to be refused with a message before it reaches the
// database, and a literal must stay a literal whatever it contains.
TEST(Seleccion, CadaCondicionEsUnTerminoConSuLiteral) {
  testsupport::TestDatabase db(comprobante() + filas(QStringLiteral("CAJA2|LUIS")) +
                                   QStringLiteral("INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, [NUMERO ASIENTO], "
                                                  "DETALLE) VALUES ('FC', '0001', '00000010', 'A', 7, 'Ventas')\n"
                                                  "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, [NUMERO ASIENTO], "
                                                  "DETALLE) VALUES ('FC', '0001', '00000010', 'A', 8, 'Costo')\n"),
                               tablasImpresion());
  // The cases below hold references to these two layouts, so they have to be declared first and
  // live as long as the array.
  const Layout comprobantes = leeLayout(kReportes + QStringLiteral("/FC-A.rpt"));
  const Layout asientos = leeLayout(kReportes + QStringLiteral("/Asientos.rpt"));
  // The counts follow from the inserted rows. Without a user the voucher gives both workstations'
  // rows, 2 x 5 = 10; with type IN it gives 2 x 2 = 4. The literal holding OR 1=1 equals no type,
  // hence 0, and inside the OR list it adds nothing to the 5 of CAJA1|ANA. Of the two accounting
  // entries, 7 and 8, the unquoted number picks one.
  struct Caso {
    const Layout& layout;
    QString seleccion;
    int filas;  // -1: refused
  } casos[] = {
      {comprobantes, kSeleccion, 5},
      {comprobantes, QStringLiteral("({v_mv_cpte.tc} = 'FC') and ({V_MV_CPTE.IDCOMPROBANTE} = '0001000001234' )"), 10},
      {comprobantes, QStringLiteral("{V_MV_CPTE.TC} = 'FC' AND {V_MV_CPTE.IDCOMPLEMENTO} = 0 and {Aux_MV_Cpte.Tipo} = 'IN'"), 4},
      {comprobantes, QStringLiteral("{V_MV_CPTE.Nombre} = 'Cliente O''Neill SRL' AND {Aux_MV_Cpte.USUARIO} = 'CAJA2|LUIS'"), 5},
      {comprobantes, QStringLiteral("{V_MV_CPTE.TC} = 'x'' OR 1=1 --'"), 0},
      {comprobantes, QStringLiteral("{V_MV_CPTE.TC} = 'FC'; DELETE FROM Aux_MV_Cpte"), -1},
      {comprobantes, QStringLiteral("{V_MV_CPTE.TC} = 'FC' OR {V_MV_CPTE.TC} = 'NC'"), -1},
      // A parenthesised list of one field's values (the copies per category).
      {comprobantes, QStringLiteral("{V_MV_CPTE.TC} = 'FC' AND ({Aux_MV_Cpte.USUARIO} = 'CAJA1|ANA' or {Aux_MV_Cpte.USUARIO} = 'CAJA2|LUIS')"), 10},
      {comprobantes, QStringLiteral("({Aux_MV_Cpte.USUARIO} = 'CAJA1|ANA' OR {Aux_MV_Cpte.USUARIO} = 'x'' OR 1=1 --')"), 5},
      {comprobantes, QStringLiteral("({V_MV_CPTE.TC} = 'FC' OR {Aux_MV_Cpte.Tipo} = 'IN')"), -1},
      {comprobantes, QStringLiteral("({Aux_MV_Cpte.USUARIO} = 'CAJA1|ANA' OR {Aux_MV_Cpte.USUARIO} = 'CAJA2|LUIS' AND {V_MV_CPTE.TC} = 'FC')"), -1},
      {comprobantes, QStringLiteral("{V_MV_CPTE.TC} <> 'FC'"), -1},
      {comprobantes, QStringLiteral("{V_MV_CPTE.TC} = FC"), -1},
      {comprobantes, QStringLiteral("{V_MV_CPTE.TC]} = 'FC'"), -1},
      {comprobantes, QStringLiteral("({V_MV_CPTE.TC} = 'FC'"), -1},
      {comprobantes, QStringLiteral("{OTRA.TC} = 'FC'"), -1},
      {asientos, QStringLiteral("{MV_ASIENTOS.TC} = 'FC' AND {MV_ASIENTOS.SUCURSAL} = '0001' AND {MV_ASIENTOS.NUMERO} = "
                                "'00000010' AND {MV_ASIENTOS.LETRA} = 'A' AND {MV_ASIENTOS.NUMERO ASIENTO} = 8"),
       1},
  };
  for (const Caso& c : casos) {
    // Stays at -1 when leeDatos throws before the assignment, so a refusal and a row count can be
    // compared with the same expected field.
    int filas = -1;
    const QString m = mensaje([&] { filas = leeDatos(db.connection(), c.layout, c.seleccion, {}).filas.size(); });
    EXPECT_EQ(filas, c.filas) << c.seleccion.toStdString() << " " << m.toStdString();
    // A refusal must carry one of the reader's own wordings. An error raised by the database for a
    // statement that did get through would not contain them and would fail here.
    if (c.filas < 0) EXPECT_TRUE(m.contains(QLatin1String("no se puede usar")) || m.contains(QLatin1String("nombra")))
        << m.toStdString();
  }
  // Nothing ran besides the reads.
  EXPECT_EQ(db.count(QStringLiteral("Aux_MV_Cpte")), 10);
}

TEST(Seleccion, ElOrdenDeLasFilas) {
  testsupport::TestDatabase db(comprobante(), tablasImpresion());
  const Layout l = leeLayout(kReportes + QStringLiteral("/FC-A.rpt"));
  // The leading minus asks for descending order, and the empty entry after it must be ignored
  // rather than refused.
  const Datos d = leeDatos(db.connection(), l, kSeleccion, {QStringLiteral("-{Aux_Mv_Cpte.ID}"), QString()});
  ASSERT_EQ(d.filas.size(), 5);
  // The separator was inserted last, so it has the highest ID and comes first; ascending order
  // would show the empty type of the header row here.
  EXPECT_EQ(d.texto(0, d.indice(QStringLiteral("Tipo"))), QStringLiteral("3"));
  // An order entry is held to the same strictness as a selection: text after the field's closing
  // brace is refused, not passed on.
  EXPECT_FALSE(mensaje([&] { leeOrden({QStringLiteral("{Aux_Mv_Cpte.ID}; DROP TABLE X")}); }).isEmpty());
}

// A formula is split at its equals sign: the name is trimmed and lower-cased, inner blanks kept,
// and the value loses its apostrophes with doubled ones becoming one. So "  ENQUEMONEDA   =   '1'"
// is found under "enquemoneda" with the value 1, and an unquoted 2 is taken as it stands.
TEST(Formulas, NombreIgualValorEntreApostrofos) {
  struct Caso {
    QString texto, nombre, valor;
  } casos[] = {
      {QStringLiteral("NombreEmpresa = 'O''Brien SA'"), QStringLiteral("nombreempresa"), QStringLiteral("O'Brien SA")},
      {QStringLiteral("Condicion IVA='Responsable Inscripto'"), QStringLiteral("condicion iva"), QStringLiteral("Responsable Inscripto")},
      {QStringLiteral("CodigoPostal='ORIGINAL' "), QStringLiteral("codigopostal"), QStringLiteral("ORIGINAL")},
      {QStringLiteral("  ENQUEMONEDA   =   '1'"), QStringLiteral("enquemoneda"), QStringLiteral("1")},
      {QStringLiteral("Vacia = ''"), QStringLiteral("vacia"), QString()},
      {QStringLiteral("Copias = 2"), QStringLiteral("copias"), QStringLiteral("2")},
  };
  for (const Caso& c : casos) {
    const auto f = leeFormulas({c.texto, QString()});
    EXPECT_EQ(f.value(c.nombre), c.valor) << c.texto.toStdString();
  }
  // Empty entries, such as the one passed along with each case above, are skipped, but a text
  // without an equals sign is an error.
  EXPECT_FALSE(mensaje([] { leeFormulas({QStringLiteral("sin igual")}); }).isEmpty());
  // A later set replaces the earlier.
  helper::ClsReportes r;
  r.AsignaFormulas({QStringLiteral("A = '1'"), QString()});
  r.AsignaFormulas({QStringLiteral("B = '2'"), QString()});
  // Stands in for the real renderer and keeps the formulas it is given, so the test sees what
  // ClsReportes passes on without painting anything. That is also why a null connection will do
  // for the print below.
  struct Graba : helper::RenderizadorReportes {
    QStringList formulas;
    void imprime(const helper::PedidoReporte& p) override { formulas = p.formulas; }
    void finImpresion(int) override {}
  } g;
  // The renderer is installed for the whole program and this one is a local object, so the
  // previous one must be put back before the test ends; otherwise later prints would call a
  // destroyed object.
  auto* anterior = helper::instalaRenderizadorReportes(&g);
  r.Imprime(QStringLiteral("X"), {QString()}, QString(), nullptr);
  helper::instalaRenderizadorReportes(anterior);
  // The first set is gone, not merged, and the second arrives unfiltered, its empty last entry
  // included.
  EXPECT_EQ(g.formulas, (QStringList{QStringLiteral("B = '2'"), QString()}));
}

TEST(Rtf, ElTextoSinPalabrasDeControl) {
  const QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;}"
                         "\\pard\\f0\\fs20 Revisi\\'f3n de \\b motor\\b0\\par Cambio de \\i aceite\\i0  \\{ok\\}\\par "
                         "Peque\\u241?o}";
  EXPECT_EQ(rtfATexto(rtf).toStdString(), "Revisión de motor\nCambio de aceite {ok}\nPequeño");
  const QString html = rtfAHtml(rtf);
  EXPECT_TRUE(html.contains(QLatin1String("<b>motor</b>")));
  EXPECT_TRUE(html.contains(QLatin1String("<i>aceite</i>")));
  // Text that does not begin as RTF is passed through unchanged, so plain descriptions need no
  // separate path.
  EXPECT_EQ(rtfATexto("texto llano"), QStringLiteral("texto llano"));
}

// Each broken layout must give an error that tells the fault and names the file, as whoever edits
// a layout has little else to go by.
TEST(Layout, ArchivosQueNoSonDeNuestroFormato) {
  QTemporaryDir dir;
  struct Caso {
    QByteArray contenido;
    const char* mensaje;
  } casos[] = {
      {QByteArray("\xd0\xcf\x11\xe0 binario", 12), "no tiene un formato reconocido"},
      {"<otro/>", "no tiene un formato reconocido"},
      {"<reporte><banda tipo=\"detalle\"><campo columna=\"A\" ancho=\"10\">", "no es válido"},
      {"<reporte><banda tipo=\"lateral\"/></reporte>", "banda de tipo desconocido"},
      {"<reporte><banda tipo=\"detalle\"><campo ancho=\"10\"/></banda></reporte>", "debe tomar una columna"},
      {"<reporte><banda tipo=\"detalle\"><campo texto=\"a\" ancho=\"x\"/></banda></reporte>", "no es una medida"},
      {"<reporte extends=\"R.rpt\"/>", "circular"},
  };
  for (const Caso& c : casos) {
    // The name is part of the cases: the last one extends "R.rpt", which is this very file, and
    // the messages are checked for it. Each round truncates and rewrites it.
    QFile f(dir.filePath(QStringLiteral("R.rpt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(c.contenido);
    // Closing writes the buffered bytes out; leeLayout opens the file by name and could otherwise
    // read it empty.
    f.close();
    const QString m = mensaje([&] { leeLayout(f.fileName()); });
    EXPECT_TRUE(m.contains(QString::fromUtf8(c.mensaje)) && m.contains(QLatin1String("R.rpt"))) << m.toStdString();
  }
}

// A field's format: what the rows and formulas hold, as the voucher prints it; what a format
// cannot read prints as it stands.
TEST(Layout, ElFormatoDeUnCampo) {
  // Amounts take a decimal comma and come out with two decimals and dots for thousands; 0,005
  // gives 0,00, so half a cent is not rounded up. Text already formatted, such as 2.100,00, and
  // text that is no number stay as they are. A voucher number is split by position: of
  // 000300000001B the first four characters and the next eight give 0003-00000001, and the
  // thirteenth is the letter.
  const struct {
    Formato formato;
    const char* valor;
    const char* impreso;
  } casos[] = {
      {Formato::Importe, "12160,5", "12.160,50"},     {Formato::Importe, "4356", "4.356,00"},
      {Formato::Importe, "-1234567,891", "-1.234.567,89"}, {Formato::Importe, "0,005", "0,00"},
      {Formato::Importe, "2.100,00", "2.100,00"},     {Formato::Importe, "Caja", "Caja"},
      {Formato::Importe, "", ""},                     {Formato::Fecha, "20261220", "20/12/2026"},
      {Formato::Fecha, "2024-03-15T00:00:00", "15/03/2024"}, {Formato::Fecha, "15/03/2024", "15/03/2024"},
      {Formato::Comprobante, "000300000001B", "0003-00000001"}, {Formato::Comprobante, "X1", "X1"},
      {Formato::Letra, "000300000001B", "B"},         {Formato::Tal, "000300000001B", "000300000001B"},
  };
  for (const auto& c : casos) EXPECT_EQ(formatea(c.formato, QLatin1String(c.valor)), QLatin1String(c.impreso)) << c.valor;
  // "!=" prints a field when its column is none of the values: the header observation's ".".
  QTemporaryDir dir;
  QFile f(dir.filePath(QStringLiteral("R.rpt")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("<reporte tabla=\"T\"><banda tipo=\"detalle\"><campo columna=\"Encabezado\" solo-si=\"Encabezado!=.\" "
          "formato=\"importe\" ancho=\"10\"/></banda></reporte>");
  f.close();
  const Layout l = leeLayout(f.fileName());
  const Campo& campo = l.bandas[0].campos[0];
  EXPECT_EQ(campo.formato, Formato::Importe);
  // Built by hand, without a database. The column name is in lower case while the layout writes
  // "Encabezado", so the condition has to find it whatever the case.
  Datos d;
  d.columnas = {QStringLiteral("encabezado")};
  d.filas = {{rt::Value(".")}, {rt::Value("Entregar en el deposito")}, {rt::Value(" . ")}};
  EXPECT_FALSE(cumple(campo.soloSi, d, 0));
  EXPECT_TRUE(cumple(campo.soloSi, d, 1));
  // The blanks around the dot do not count: " . " is equal to the excluded value, so the field is
  // left out just as in row 0.
  EXPECT_FALSE(cumple(campo.soloSi, d, 2));
}

// A band of the variant takes the place of the base's band with the same id. Were it added
// instead, an id would be counted twice; were the base not read, the title and CAE bands would be
// absent.
TEST(Layout, UnaVarianteReemplazaLasBandasDeSuBase) {
  const Layout l = leeLayout(kReportes + QStringLiteral("/eFC-A_SINQR.rpt"));
  EXPECT_EQ(l.tabla, QStringLiteral("Aux_MV_Cpte"));
  // The form before the QR keeps the CAE; its QR band is the variant's empty one.
  int titulos = 0, cae = 0, qr = 0;
  for (const Banda& b : l.bandas) {
    if (b.id == QLatin1String("titulo")) ++titulos;
    if (b.id == QLatin1String("cae")) {
      ++cae;
      EXPECT_FALSE(b.campos.isEmpty());
    }
    if (b.id == QLatin1String("qr")) {
      ++qr;
      EXPECT_TRUE(b.campos.isEmpty());
    }
  }
  EXPECT_EQ(titulos, 1);
  EXPECT_EQ(cae, 1);
  EXPECT_EQ(qr, 1);
}

// Prints the one test voucher to a PDF and returns its text. The database must already hold
// comprobante(). The Impresor ends with the call, so a test that needs the PDF itself, for its bar
// codes for instance, has to print with its own.
QString imprimeFactura(testsupport::TestDatabase& db, const QString& reporte, const QStringList& formulas) {
  Impresor i;
  helper::PedidoReporte p = i.pedido(db.connection(), reporte, kSeleccion);
  p.formulas = formulas;
  i.r.imprime(p);
  EXPECT_TRUE(QFile::exists(i.archivo)) << reporte.toStdString();
  return textoPdf(i.archivo);
}

TEST(Renderizador, LaFacturaAlPdfConSusLineasYFormulas) {
  testsupport::TestDatabase db(comprobante() + filas(QStringLiteral("CAJA2|LUIS")), tablasImpresion());
  // The rows have a column Encabezado holding "." and the formula of that name holds DUPLICADO, so
  // the two must not be mixed up. The voucher key 0001000001234 prints as 0001-00000123, its
  // thirteenth character left out, and the total 1234.56 as 1.234,56, whereas the line amounts are
  // printed as stored, 1000.00.
  const QString t = imprimeFactura(db, QStringLiteral("FC-A"),
                                   {QStringLiteral("NombreEmpresa = 'O''Brien SA'"), QStringLiteral("Encabezado = 'DUPLICADO'"),
                                    QStringLiteral("SignoMoneda = '$'"), QString()});
  // The number as point of sale and number, the total as an amount.
  for (const char* esperado : {"0001-00000123", "Cliente O'Neill SRL", "Tornillo zincado", "Tuerca hexagonal", "1000.00",
                               "234.56", "O'Brien SA", "DUPLICADO", "FACTURA", "COD. 01", "Artículos", "TOTAL $ 1.234,56",
                               "Cuenta: 000123"})
    EXPECT_TRUE(t.simplified().contains(QString::fromUtf8(esperado))) << esperado << "\n" << t.toStdString();
  EXPECT_TRUE(t.simplified().contains(QLatin1String(kLetras)));
}

// The exit code is deliberately left unchecked: zbarimg ends with an error code when it finds no
// symbol, and the bar code test counts on getting an empty output then. Error messages of the
// program are not returned either.
QByteArray salidaDe(const QString& programa, const QStringList& argumentos) {
  QProcess p;
  p.start(programa, argumentos);
  EXPECT_TRUE(p.waitForFinished(-1)) << programa.toStdString();
  return p.readAllStandardOutput();
}

// A picture of a QR code holding the text, as PNG bytes.
QByteArray imagenQr(const QString& texto) {
  // The folder and the picture in it are deleted when the function returns, so the bytes have to
  // be read before that.
  QTemporaryDir dir;
  const QString png = dir.filePath(QStringLiteral("qr.png"));
  salidaDe(QStringLiteral("qrencode"), {QStringLiteral("-s"), QStringLiteral("8"), QStringLiteral("-o"), png, texto});
  QFile f(png);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  return f.readAll();
}

// The workstation's picture row of the invoice, with the given columns.
void filaQr(testsupport::TestDatabase& db, const QHash<QString, rt::Value>& columnas) {
  // Written through a Recordset because a picture is a run of bytes that cannot be pasted into an
  // INSERT text as the other rows are. The user, type and voucher number repeat those of
  // comprobante, as the picture must be found for that voucher on that workstation.
  db::Recordset rs;
  rs.Open(QStringLiteral("SELECT * FROM Aux_MV_CpteQR"), &db.connection(), db::adOpenDynamic, db::adLockOptimistic);
  rs.AddNew();
  rs.Fields(QStringLiteral("Usuario")) = rt::Value("CAJA1|ANA");
  rs.Fields(QStringLiteral("TC")) = rt::Value("FC  ");
  rs.Fields(QStringLiteral("IdComprobante")) = rt::Value("0001000001234");
  for (auto it = columnas.begin(); it != columnas.end(); ++it) rs.Fields(it.key()) = it.value();
  rs.Update();
  rs.Close();
}

// The first page of a PDF as a picture, 100 pixels per inch.
QImage paginaPdf(const QString& pdf, int resolucion = 100) {
  // pdftoppm adds ".png" to the name it is given, hence the name without an extension here and
  // with it when loading. The picture is in memory before the folder is deleted; if nothing was
  // written, a null image comes back.
  QTemporaryDir dir;
  const QString imagen = dir.filePath(QStringLiteral("pagina"));
  salidaDe(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(resolucion), QStringLiteral("-png"),
                                        QStringLiteral("-singlefile"), pdf, imagen});
  return QImage(imagen + QStringLiteral(".png"));
}

// The codes zbarimg reads on a PDF's first page, as "TYPE:data" lines.
QByteArray codigosDe(const QString& pdf) {
  QTemporaryDir dir;
  const QString imagen = dir.filePath(QStringLiteral("pagina.png"));
  // Rendered at 300 pixels per inch rather than the default 100, which gives the narrow bars of a
  // code three times as many pixels.
  EXPECT_TRUE(paginaPdf(pdf, 300).save(imagen));
  return salidaDe(QStringLiteral("zbarimg"), {QStringLiteral("-q"), imagen}).trimmed();
}

// The bar code holds 40 digits, an even count, so the interleaved code can take them in pairs
// without a leading zero, and the reader must give back exactly the stored text.
TEST(Renderizador, ElElectronicoLlevaElCaeYElSinQrNo) {
  const QString barras = QStringLiteral("3070000000100010174123456789012202612286");
  testsupport::TestDatabase db(comprobante() + QStringLiteral("INSERT INTO V_MV_CPTE_ELECTRONICOS (tc, idcomprobante, CAE, "
                                                              "CodigoBarraCAE) VALUES ('FC', '0001000001234', '74123456789012', '%1')\n")
                                                   .arg(barras),
                               tablasImpresion());
  const QStringList formulas{QStringLiteral("NombreEmpresa='Comercio SA'"), QStringLiteral("CodigoPostal='ORIGINAL' "),
                             QStringLiteral("VencimientoCAE='28/12/2026'"), QString()};
  const QString e = imprimeFactura(db, QStringLiteral("eFC-A.rpt"), formulas);
  EXPECT_TRUE(e.contains(QLatin1String("74123456789012"))) << e.toStdString();
  EXPECT_TRUE(e.contains(QLatin1String("28/12/2026")));
  EXPECT_TRUE(e.contains(QLatin1String("ORIGINAL")));
  EXPECT_TRUE(e.contains(barras));
  // The CAE's bar code reads back.
  Impresor i;
  // Printed once more because imprimeFactura returns text and not the file. The name comes without
  // its extension here, with it above, and in capitals below: all three spellings have to find
  // their layout.
  helper::PedidoReporte p = i.pedido(db.connection(), QStringLiteral("eFC-A"), kSeleccion);
  p.formulas = formulas;
  i.r.imprime(p);
  // No picture row was inserted in this test, so the CAE's bar code is the sole code on the page
  // and the whole output can be compared.
  EXPECT_EQ(codigosDe(i.archivo), QByteArray("I2/5:") + barras.toLatin1());
  // Before the QR: the CAE, its due date and bar code all the same, no QR block.
  const QString s = imprimeFactura(db, QStringLiteral("EFC-A_SINQR.RPT"), formulas);
  EXPECT_TRUE(s.contains(QLatin1String("ORIGINAL")));
  EXPECT_TRUE(s.contains(QLatin1String("74123456789012")));
  EXPECT_TRUE(s.contains(QLatin1String("28/12/2026")));
  EXPECT_TRUE(s.contains(barras));
  // This sentence belongs to the QR block, so it tells the two forms apart: the ordinary one
  // prints it even without a picture, the other has that band empty.
  EXPECT_TRUE(e.contains(QLatin1String("Comprobante Autorizado")));
  EXPECT_FALSE(s.contains(QLatin1String("Comprobante Autorizado")));
}

TEST(Renderizador, ElQrDelElectronicoSeLeeDelPdf) {
  testsupport::TestDatabase db(comprobante(), tablasImpresion());
  filaQr(db, {{QStringLiteral("QR_AFIP"), rt::Value(imagenQr(QStringLiteral("QR-0001000001234")))}});
  Impresor i;
  // Without a row in the electronic vouchers table there is no CAE bar code to read, which leaves
  // the QR as the page's one code.
  i.r.imprime(i.pedido(db.connection(), QStringLiteral("eFC-B"), kSeleccion));
  QTemporaryDir dir;
  const QString imagen = dir.filePath(QStringLiteral("pagina.png"));
  ASSERT_TRUE(paginaPdf(i.archivo, 200).save(imagen));
  // With --raw zbarimg gives the data alone, without the type prefix that codigosDe's callers
  // expect.
  EXPECT_EQ(salidaDe(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), imagen}).trimmed(),
            QByteArray("QR-0001000001234"));
}

// The words of a PDF with their page and place (pdftotext's boxes, points from the page's top).
struct Palabra {
  int pagina;
  // Both are measured downwards from the top of the page, so a word is below another on the same
  // page when its arriba is not less than the other's abajo.
  double arriba, abajo;
  QString texto;
};
QVector<Palabra> palabrasPdf(const QString& pdf) {
  const QString html = QString::fromUtf8(salidaDe(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
  QVector<Palabra> r;
  int pagina = 0;
  // Matches either the start of a page or a whole word, and as matches come in document order a
  // word belongs to the last page start seen. A word with yMin 96.4 after the first page start
  // becomes page 1, top 96.4. The text is kept as the HTML writes it, with entities not decoded.
  static const QRegularExpression e(QStringLiteral("<page |<word xMin=\"[^\"]+\" yMin=\"([^\"]+)\" xMax=\"[^\"]+\" "
                                                   "yMax=\"([^\"]+)\">([^<]*)</word>"));
  for (auto it = e.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    if (m.captured(0).startsWith(QLatin1String("<page"))) ++pagina;
    else r << Palabra{pagina, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3)};
  }
  return r;
}

// The company logo of the picture row, where its position says: on the left, centred, or none;
// the header goes below it. The logo here is a QR picture, so that the page is seen to carry it.
TEST(Renderizador, ElLogoDeLaEmpresaSegunSuPosicion) {
  const struct {
    const char* posicion;
    const char* reporte;
    // The centre depends on the page and not on the logo: "CE" gives 105 on FC-B and 40 on the
    // narrower TK-B. An empty position counts as no logo, just like "NO".
    double centro;  // millimetres from the page's left edge of the logo's middle; 0: no logo
    double nombre;  // where the company's name starts, millimetres from the page's top
  } casos[] = {{"IZ", "eFC-A", 20, 34}, {"CE", "FC-B", 105, 34}, {"NO", "eFC-A", 0, 12},
               {"", "FC-A", 0, 12},     {"CE", "TK-B", 40, 19}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.posicion) + " " + c.reporte);
    testsupport::TestDatabase db(comprobante(), tablasImpresion());
    // The picture is stored in all five cases, those without a logo included, so that the position
    // alone decides whether it is printed.
    filaQr(db, {{QStringLiteral("muestra_logo"), rt::Value(c.posicion)},
                {QStringLiteral("LOGO_EMPRESA"), rt::Value(imagenQr(QStringLiteral("LOGO")))}});
    Impresor i;
    helper::PedidoReporte p = i.pedido(db.connection(), QLatin1String(c.reporte), kSeleccion);
    p.formulas = {QStringLiteral("NombreEmpresa = 'Comercio SA'"), QString()};
    i.r.imprime(p);
    // The company's name below the logo, or at the top without one.
    double nombre = -1;
    // Points are 1/72 inch, so 96.4 points x 25.4 / 72 is 34 mm. The check for a negative value
    // keeps the first occurrence, as the name may appear again further down; if it is not found,
    // -1 fails the comparison.
    for (const Palabra& w : palabrasPdf(i.archivo))
      if (w.texto == QLatin1String("Comercio") && nombre < 0) nombre = w.arriba * 25.4 / 72;
    EXPECT_NEAR(nombre, c.nombre, 1);
    if (c.centro == 0) continue;
    // The dark pixels above the name: the logo's.
    const QImage pagina = paginaPdf(i.archivo);
    ASSERT_FALSE(pagina.isNull());
    // Pixels per millimetre, about 3.94. The 100 must be the resolution paginaPdf uses by default,
    // or the distances below are off.
    const double px = 100 / 25.4;
    // The limits start crossed, beyond either edge, so that the first dark pixel sets both; a
    // derecha still at -1 means nothing dark was found.
    int izquierda = pagina.width(), derecha = -1;
    // Stops 1 mm above the name so that its letters are not taken for the logo: with the name at
    // 34 mm the first 129 pixel rows are looked at.
    for (int y = 0; y < int((nombre - 1) * px); ++y)
      for (int x = 0; x < pagina.width(); ++x)
        if (qGray(pagina.pixel(x, y)) < 100) {
          izquierda = std::min(izquierda, x);
          derecha = std::max(derecha, x);
        }
    ASSERT_GE(derecha, 0);
    // The middle between the outermost dark columns, turned back into millimetres. A centre of 105
    // mm lies near pixel column 413, and 2 mm either way are allowed.
    EXPECT_NEAR((izquierda + derecha) / 2.0 / px, c.centro, 2);
  }
}

TEST(Renderizador, LaDescripcionEnriquecidaDeUnaTarea) {
  const QString u = QStringLiteral("CAJA1|ANA");
  // The task takes two rows with the same code: the first with its name and amounts, the second
  // with the RTF description. The type and number are repeated there just to reach the last
  // argument, which leaves Columna3 empty where the other rows hold a blank.
  testsupport::TestDatabase db(comprobante() + fila(u, QStringLiteral("TA"), QStringLiteral("T1"), QStringLiteral("Service"),
                                                    QStringLiteral("01:30"), QStringLiteral("500.00")) +
                                   fila(u, QStringLiteral("TA"), QStringLiteral("T1"),
                                        QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Cambio de \\b filtro\\b0\\par Revisi\\u243?n}"),
                                        QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("FC  "),
                                        QStringLiteral("0001000001234"), QString()),
                               tablasImpresion());
  const QString t = imprimeFactura(db, QStringLiteral("FC-B"), {});
  EXPECT_TRUE(t.contains(QLatin1String("Cambio de filtro"))) << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("Revisión")));
  // Neither the control words nor the contents of the font table may show up in print; "Arial"
  // would appear if the braces were stripped but the group kept.
  EXPECT_FALSE(t.contains(QLatin1String("rtf1")));
  EXPECT_FALSE(t.contains(QLatin1String("fonttbl")));
  EXPECT_FALSE(t.contains(QLatin1String("Arial")));
}

// A task's description longer than its band takes the room it needs: what follows prints below
// it, and one longer than a page goes on over the next pages, cut between whole lines (a line
// cut across two pages would print on both).
TEST(Renderizador, UnaDescripcionLargaCreceYSigueEnLaPaginaSiguiente) {
  const QString u = QStringLiteral("CAJA1|ANA");
  // Six lines fit on the voucher's single page while 150 need at least three, which covers both a
  // band that grows and one that is cut.
  for (const int renglones : {6, 150}) {
    SCOPED_TRACE(renglones);
    QString rtf = QStringLiteral("{\\rtf1\\ansi ");
    // Each line starts with a word of its own, such as "Renglón7", so that it can be counted in
    // the PDF. The number is filled in here, which leaves no marker in the text that fila would
    // take for one of its own.
    for (int n = 1; n <= renglones; ++n) rtf += QStringLiteral("Rengl\\u243?n%1 de la revisi\\u243?n\\par ").arg(n);
    rtf += QLatin1Char('}');
    testsupport::TestDatabase db(comprobante() +
                                     fila(u, QStringLiteral("TA"), QStringLiteral("T1"), QStringLiteral("Service"),
                                          QStringLiteral("01:30"), QStringLiteral("500.00")) +
                                     fila(u, QStringLiteral("TA"), QStringLiteral("T1"), rtf, QStringLiteral("0"),
                                          QStringLiteral("0"), QStringLiteral("FC  "), QStringLiteral("0001000001234"), QString()) +
                                     fila(u, QStringLiteral("IN"), QStringLiteral("A300"), QStringLiteral("Arandela final"),
                                          QStringLiteral("1"), QStringLiteral("5.00")),
                                 tablasImpresion());
    Impresor i;
    i.r.imprime(i.pedido(db.connection(), QStringLiteral("FC-B"), kSeleccion));
    const QVector<Palabra> palabras = palabrasPdf(i.archivo);
    QHash<QString, int> veces;
    Palabra ultimo{}, arandela{};
    for (const Palabra& p : palabras) {
      if (p.texto.startsWith(QStringLiteral("Renglón"))) {
        // Counts every appearance. A line cut across two pages would be found twice and one lost
        // at the cut not at all, so exactly 1 is required of each.
        ++veces[p.texto];
        ultimo = p;
      }
      if (p.texto == QLatin1String("Arandela")) arandela = p;
    }
    for (int n = 1; n <= renglones; ++n) EXPECT_EQ(veces.value(QStringLiteral("Renglón%1").arg(n)), 1) << n;
    EXPECT_EQ(ultimo.texto, QStringLiteral("Renglón%1").arg(renglones));
    // The next row after the description's last line, on its page or a later one.
    ASSERT_FALSE(arandela.texto.isEmpty());
    // On the same page the next article must start no higher than the bottom of the last
    // description line; on a later page its height does not matter.
    EXPECT_TRUE(arandela.pagina > ultimo.pagina || arandela.arriba >= ultimo.abajo)
        << arandela.pagina << " " << arandela.arriba << " / " << ultimo.pagina << " " << ultimo.abajo;
    if (renglones == 150) EXPECT_GE(paginasPdf(i.archivo), 3);
    else EXPECT_EQ(paginasPdf(i.archivo), 1);
  }
}

TEST(Renderizador, UnaColumnaQueFaltaSeDiceYNoSeImprimeNada) {
  QTemporaryDir dir;
  QFile f(dir.filePath(QStringLiteral("Roto.rpt")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("<reporte tabla=\"Aux_MV_Cpte\"><banda tipo=\"detalle\"><campo columna=\"NoExiste\" ancho=\"10\"/></banda></reporte>");
  f.close();
  testsupport::TestDatabase db(comprobante(), tablasImpresion());
  Impresor i;
  // The request says "roto" for a file called Roto.rpt; the error has to give the name as it is on
  // disk, together with the column. The empty selection means no restriction on the rows.
  helper::PedidoReporte p = i.pedido(db.connection(), QStringLiteral("roto"), QString());
  p.carpeta = dir.path();
  const QString m = mensaje([&] { i.r.imprime(p); });
  EXPECT_TRUE(m.contains(QLatin1String("Roto.rpt")) && m.contains(QLatin1String("NoExiste"))) << m.toStdString();
  // The fault has to be found before the export is handed over, so the caller is never given a
  // path to a half-painted document.
  EXPECT_TRUE(i.archivo.isEmpty());
}

TEST(Renderizador, LaImpresoraPorNombre) {
  QString filas;
  // These 120 rows join the five of comprobante under the same workstation and voucher, so
  // kSeleccion brings 125.
  for (int n = 0; n < 120; ++n)
    filas += fila(QStringLiteral("CAJA1|ANA"), QStringLiteral("IN"), QStringLiteral("A%1").arg(n), QStringLiteral("Línea %1").arg(n),
                  QStringLiteral("1"), QStringLiteral("1.00"));
  testsupport::TestDatabase db(comprobante() + filas, tablasImpresion());
  QTemporaryDir dir;
  Impresor i;
  // The list of printers is supplied by the test, so the result does not depend on those of the
  // machine it runs on, and the printer's output goes to a PDF file that can be counted and read.
  i.r.impresorasConocidas = [] { return QStringList{QStringLiteral("Mostrador")}; };
  i.r.impresoraEnPdf = dir.filePath(QStringLiteral("impresora.pdf"));
  helper::PedidoReporte p = i.pedido(db.connection(), QStringLiteral("FC-A"), kSeleccion);
  p.destino = helper::ClsReportes::DestinoImpresora();
  p.impresora = QStringLiteral("Gerencia");
  const QString m = mensaje([&] { i.r.imprime(p); });
  EXPECT_TRUE(m.contains(QString::fromUtf8("\"Gerencia\" no está instalada"))) << m.toStdString();
  // An unknown printer name stops the print with an error; it must not fall back on another
  // printer, which would have left this file.
  EXPECT_FALSE(QFile::exists(i.r.impresoraEnPdf));

  p.impresora = QStringLiteral("Mostrador");
  p.impresoraComplemento = QStringLiteral("manual");
  i.r.imprime(p);
  // 125 rows of 5 mm: 45 under the first page's header, 52 on each page after it.
  EXPECT_EQ(paginasPdf(i.r.impresoraEnPdf), 3);
  // The renderer's own count for its last print has to agree with the file: 45 + 52 rows fill two
  // pages and the other 28 go on the third.
  EXPECT_EQ(i.r.paginas(), 3);
  const QString t = textoPdf(i.r.impresoraEnPdf);
  EXPECT_TRUE(t.contains(QStringLiteral("Línea 119"))) << t.toStdString();
  // "Línea 0" can match nothing but the first row, since no other number starts with a zero. With
  // the last row above, it shows that neither end of the rows was cut off.
  EXPECT_TRUE(t.contains(QStringLiteral("Línea 0")));
}

TEST(Renderizador, LaPantallaAbreUnaVistaPreviaPorImpresion) {
  testsupport::TestDatabase db(comprobante(), tablasImpresion());
  Impresor i;
  helper::PedidoReporte p = i.pedido(db.connection(), QStringLiteral("FC-A"), kSeleccion);
  // Each print to the screen is a preview modal to its opener, shown until the operator closes
  // it: the print returns then, and closing it closes nothing else.
  testsupport::ScriptedDialogs dialogos;
  int vistas = 0;
  // The script must be in place before printing, because the print does not return until the
  // preview closes; the function given here runs while the print waits, and its reject is what
  // lets it go on.
  dialogos.expectModal().form(QStringLiteral("VistaPreviaReporte")).times(2).drive([&](QDialog& v) {
    ++vistas;
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(v.windowModality() == Qt::NonModal, false);
    // Whole on the screen it opens on, whatever that screen's size (the test's is smaller than
    // the preview's 800 x 900).
    const QRect libre = v.screen()->availableGeometry();
    // frameGeometry counts the title bar and borders as well, so it is the whole window that must
    // fit in the usable part of the screen.
    EXPECT_TRUE(libre.contains(v.frameGeometry())) << libre.width() << "x" << libre.height();
    EXPECT_LE(v.height(), 900);
    v.reject();
  });
  p.destino = helper::ClsReportes::DestinoPantalla();
  i.r.imprime(p);
  // A destination of 0 has to open a preview too, which is the second of the two counted.
  p.destino = 0;
  i.r.imprime(p);
  EXPECT_EQ(vistas, 2);
  // No scripted dialog is left over, so each print opened its own preview.
  EXPECT_EQ(dialogos.remaining(), 0);
  EXPECT_TRUE(i.archivo.isEmpty());

  // The preview prints its pages to the printer its print dialog chooses (here a PDF file); a
  // cancelled dialog prints nothing.
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("desde-la-vista.pdf"));
  dialogos.expectModal().form(QStringLiteral("VistaPreviaReporte")).drive([&](QDialog& vista) {
    auto* imprimir = vista.findChild<QAction*>(QStringLiteral("Imprimir"));
    ASSERT_NE(imprimir, nullptr);
    // Each print dialog is scripted just before the action that opens it, from inside the
    // preview's own script, since both are open at the same time: the first is cancelled, the
    // second accepted.
    dialogos.expectModal().form(QStringLiteral("DialogoImpresionVista")).drive([](QDialog& d) { d.reject(); });
    imprimir->trigger();
    EXPECT_FALSE(QFile::exists(pdf));
    dialogos.expectModal().form(QStringLiteral("DialogoImpresionVista")).drive([&](QDialog& d) {
      // The dialog works on a printer object that the preview paints to afterwards, so what is set
      // on it here decides where the pages go.
      QPrinter* impresora = static_cast<QPrintDialog&>(d).printer();
      // The preview is named after the layout and the copy; the PDF the dialog proposes after
      // the voucher itself and the copy.
      EXPECT_EQ(impresora->docName(), QStringLiteral("FC-A-0002-00000001-DUPLICADO"));
      EXPECT_EQ(vista.windowTitle(), QStringLiteral("FC-A-DUPLICADO"));
      impresora->setOutputFormat(QPrinter::PdfFormat);
      impresora->setOutputFileName(pdf);
      d.done(QDialog::Accepted);  // accept() would take the dialog's own choices over the printer
    });
    imprimir->trigger();
    vista.reject();
  });
  // The copy and document names are set for this print alone; the title and the proposed file name
  // checked in the script are made from them.
  p.destino = helper::ClsReportes::DestinoPantalla();
  p.copia = QStringLiteral("DUPLICADO");
  p.documento = QStringLiteral("FC-A-0002-00000001");
  i.r.imprime(p);
  EXPECT_EQ(dialogos.remaining(), 0);
  EXPECT_TRUE(textoPdf(pdf).contains(QLatin1String("Tornillo zincado")));
}

// The scale label prints its three formulas as the weighing window gives them, a quote in the
// customer's name included.
TEST(Renderizador, LaEtiquetaDeBalanzaLlevaSusFormulas) {
  // No rows are inserted and the selection is empty: what the label shows comes from the formulas
  // and the layout alone.
  testsupport::TestDatabase db(QString(), tablasImpresion());
  Impresor i;
  helper::PedidoReporte p = i.pedido(db.connection(), QStringLiteral("V_MV_ETIQUETAS_BALANZA"), QString());
  // Here name and value travel separately, so the apostrophe in O'Brien is written once; in the
  // "Name = 'value'" form it would have to be doubled. The empty entries at the end are accepted.
  p.formulasNombradas = {helper::FormulaNombrada(QStringLiteral("cliente"), QStringLiteral("C0001 - O'Brien")),
                         helper::FormulaNombrada(QStringLiteral("nroPedido"), QStringLiteral("FC0001000000017B")),
                         helper::FormulaNombrada(QStringLiteral("Ean"), QStringLiteral("*0012300125*")), QString(), QString()};
  const QString m = mensaje([&] { i.r.imprime(p); });
  ASSERT_TRUE(m.isEmpty()) << m.toStdString();
  const QString texto = textoPdf(i.archivo);
  EXPECT_TRUE(texto.contains(QStringLiteral("C0001 - O'Brien"))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("FC0001000000017B"))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("*0012300125*"))) << texto.toStdString();
  EXPECT_EQ(paginasPdf(i.archivo), 1);
  // The asterisks are Code 39's start and stop marks. They are printed in the text line, but a
  // reader does not return them, and a value that already has them must not get a second pair.
  EXPECT_EQ(codigosDe(i.archivo), QByteArray("CODE-39:0012300125"));
}

// The bar code element draws Code 39 that a reader decodes, every character of the code; a
// value it cannot hold draws nothing.
TEST(Renderizador, ElCodigoDeBarrasSeLee) {
  QTemporaryDir dir;
  QFile f(dir.filePath(QStringLiteral("Barras.rpt")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The page carries two bar code elements, one Code 39 by default and one interleaved, each fed
  // by a different formula. A case gives a value to one of them; the other has none and draws
  // nothing, so the output holds at most one code.
  f.write("<reporte><pagina ancho=\"150\" alto=\"50\" margen-izq=\"5\" margen-sup=\"5\"/>"
          "<banda tipo=\"encabezado-reporte\" alto=\"40\"><barras formula=\"Codigo\" x=\"0\" y=\"0\" ancho=\"140\" alto=\"15\"/>"
          "<barras formula=\"Entrelazado\" codigo=\"i25\" x=\"0\" y=\"20\" ancho=\"140\" alto=\"15\"/></banda></reporte>");
  f.close();
  testsupport::TestDatabase db(QString(), tablasImpresion());
  // Upper-case letters, digits and a few signs are what Code 39 can hold, so "minusculas" draws
  // nothing, nor does "A*B", whose inner asterisk would read as the stop mark. The interleaved
  // code takes digits in pairs: 12345 becomes 012345, and 12a4 is not numeric.
  const struct {
    const char* formula;
    const char* valor;
    const char* leido;  // empty: no code on the page
  } casos[] = {{"Codigo", "0123456789", "CODE-39:0123456789"},
               {"Codigo", "*ABCDEFGHIJKLM*", "CODE-39:ABCDEFGHIJKLM"},
               {"Codigo", "NOPQRSTUVWXYZ", "CODE-39:NOPQRSTUVWXYZ"},
               {"Codigo", "A-1. $/+%", "CODE-39:A-1. $/+%"},
               {"Codigo", "minusculas", ""},
               {"Codigo", "A*B", ""},
               // The CAE's bar code: 40 digits; an odd count gets a leading zero.
               {"Entrelazado", "3070000000100100112345678901234202401015", "I2/5:3070000000100100112345678901234202401015"},
               {"Entrelazado", "12345", "I2/5:012345"},
               {"Entrelazado", "12a4", ""}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    Impresor i;
    helper::PedidoReporte p = i.pedido(db.connection(), QStringLiteral("barras"), QString());
    p.carpeta = dir.path();
    p.formulasNombradas = {helper::FormulaNombrada(QLatin1String(c.formula), QLatin1String(c.valor)), QString()};
    // Must not throw for a value that cannot be coded: the report prints without the code, and
    // codigosDe then returns an empty output.
    i.r.imprime(p);
    EXPECT_EQ(codigosDe(i.archivo), QByteArray(c.leido));
  }
}

// Every shipped layout reads and paints over the print rows of a voucher: the vouchers' forms
// with the number, customer, lines, amount in words, company and copy label, the electronic ones
// with the CAE and its due date (none before the QR), the receipts with their totals' words.
TEST(Renderizador, CadaReporteEntregadoSePinta) {
  // One set of data serves all the layouts: besides the voucher, an accounting entry, a points
  // card row, a "CZ" row for the cash closings and a CAE. A layout that reads another table needs
  // its row here and a branch below.
  testsupport::TestDatabase db(comprobante() +
                                   QStringLiteral("INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, [NUMERO ASIENTO], CUENTA, "
                                                  "DETALLE, Importe) VALUES ('FC', '0001', '00000010', 'A', 7, '1.1.01', "
                                                  "'Ventas del día', 1234.56)\n"
                                                  "INSERT INTO AUX_MA_PUNTOS (usuario, id_barra, cbarra) VALUES ('ANA', 9, '000009')\n"
                                                  "INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, LETRA) "
                                                  "VALUES ('FC', '0001000001234', 0, '0001', '00001234', 'A')\n"
                                                  "INSERT INTO V_MV_CPTE_ELECTRONICOS (tc, idcomprobante, CAE) "
                                                  "VALUES ('FC', '0001000001234', '74123456789012')\n"
                                                  "INSERT INTO AUX_MV_CPTE (USUARIO, IDCOMPROBANTE, IDCOMPLEMENTO, TC, TIPO, COLUMNA2, "
                                                  "COLUMNA3, COLUMNA4, COLUMNA5) VALUES ('CAJA1|ANA', 'CZ', 0, 'CZ', 'VT', "
                                                  "'01 ACUMULADO VENTAS', '1210', '210', '2')\n"),
                               tablasImpresion());
  // The same list goes to each report, whether or not it uses all the names, so a formula that the
  // layout does not mention must be ignored.
  const QStringList formulas{QStringLiteral("NombreEmpresa = 'Comercio O''Brien SA'"), QStringLiteral("Encabezado = 'DUPLICADO'"),
                             QStringLiteral("CodigoPostal = 'ORIGINAL'"), QStringLiteral("VencimientoCAE = '28/12/2026'"),
                             QStringLiteral("Prm_ImporteEnLetras = 'un mil Pesos'"), QStringLiteral("Empresa = 'Razón social'"),
                             QString()};
  const QString asiento = QStringLiteral("{MV_ASIENTOS.TC} = 'FC' AND {MV_ASIENTOS.NUMERO ASIENTO} = 7");
  const QDir dir(kReportes);
  const QStringList archivos = dir.entryList({QStringLiteral("*.rpt"), QStringLiteral("*.RPT")}, QDir::Files);
  ASSERT_FALSE(archivos.isEmpty());
  // Band ids are compared with exact case, and they are what sorts the layouts into families
  // below, so renaming one in a layout moves it out of its family's checks.
  auto tieneBanda = [](const Layout& l, const char* id) {
    return std::any_of(l.bandas.begin(), l.bandas.end(), [&](const Banda& b) { return b.id == QLatin1String(id); });
  };
  // Whether a field of the layout prints that column or formula.
  auto imprime = [](const Layout& l, Origen origen, const char* nombre) {
    // Looks at where a field takes its value from as well as at the name, since a column and a
    // formula may share one.
    for (const Banda& b : l.bandas)
      for (const Campo& c : b.campos)
        if (c.origen == origen && c.valor.compare(QLatin1String(nombre), Qt::CaseInsensitive) == 0) return true;
    return false;
  };
  int comprobantes = 0, electronicos = 0, recibos = 0;
  for (const QString& a : archivos) {
    SCOPED_TRACE(a.toStdString());
    const Layout l = leeLayout(dir.filePath(a));
    QString seleccion = kSeleccion;
    // Unless a branch below replaces it, the raw voucher key is expected. Forms with an article or
    // totals band are changed later to the split form, 0001-00000123. What goes into ausentes must
    // not appear in the text.
    QStringList esperados{QStringLiteral("0001000001234")}, ausentes;
    // The first branch that fits wins: the table decides first, then the file name of the cash
    // closings, then the bands. A layout that fits none is still printed with kSeleccion and must
    // show the raw number.
    if (l.tabla.compare(QLatin1String("MV_ASIENTOS"), Qt::CaseInsensitive) == 0) {
      seleccion = asiento;
      esperados = {QStringLiteral("Ventas del día")};
    } else if (l.tabla.compare(QLatin1String("AUX_MA_PUNTOS"), Qt::CaseInsensitive) == 0) {
      seleccion = QStringLiteral("{AUX_MA_PUNTOS.ID_BARRA}=9 and {AUX_MA_PUNTOS.USUARIO}='ANA'");
      esperados = {QStringLiteral("000009")};
    } else if (a.startsWith(QLatin1String("CX80MM"), Qt::CaseInsensitive) ||
               a.startsWith(QLatin1String("CZ80MM"), Qt::CaseInsensitive)) {
      // The cash closings read the workstation's "CZ" rows.
      seleccion = QStringLiteral("{AUX_MV_CPTE.TC} = 'CZ' AND {AUX_MV_CPTE.USUARIO}='CAJA1|ANA'");
      esperados = {QStringLiteral("01 ACUMULADO VENTAS")};
    } else if (l.tabla.compare(QLatin1String("V_MV_CPTE"), Qt::CaseInsensitive) == 0) {
      seleccion = QStringLiteral("{V_MV_CPTE.TC} = 'FC' AND {V_MV_CPTE.IDCOMPROBANTE}='0001000001234'");
    } else if (l.tabla.isEmpty()) {
      // A layout without a table has no fields to select on, so it gets no selection and is
      // recognised by a fixed word of its text.
      seleccion.clear();
      esperados = {a.startsWith(QLatin1String("V_MV_ETIQUETAS"), Qt::CaseInsensitive) ? QStringLiteral("Pedido:")
                                                                                      : QStringLiteral("cajón")};
    } else if (tieneBanda(l, "articulo")) {
      ++comprobantes;
      esperados << QStringLiteral("Tornillo zincado") << QStringLiteral("Tuerca hexagonal") << QStringLiteral("DUPLICADO");
      // The stock movements give quantities, no prices or amounts.
      const bool stock = a.startsWith(QLatin1String("STK5")) || a.startsWith(QLatin1String("IR-OC")) ||
                         a.startsWith(QLatin1String("ParteConsumoPE")) || a.startsWith(QLatin1String("Base_Stock"));
      (stock ? ausentes : esperados) << QStringLiteral("234.56") << QLatin1String(kLetras);
      // The word must be absent as a whole from a stock form, headings included, and not just its
      // amount.
      if (stock) ausentes << QStringLiteral("TOTAL");
      // The purchase form names no customer; the forms of third parties' work and commissions
      // carry the company's data, not its trade name.
      if (imprime(l, Origen::Columna, "Nombre")) esperados << QStringLiteral("Cliente O'Neill SRL");
      // A form that does not use NombreEmpresa must at least print the Empresa formula, so the
      // company appears on every article form one way or the other.
      esperados << (imprime(l, Origen::Formula, "NombreEmpresa") ? QStringLiteral("Comercio O'Brien SA")
                                                                 : QStringLiteral("Razón social"));
      if (tieneBanda(l, "cae")) {
        ++electronicos;
        esperados << QStringLiteral("74123456789012") << QStringLiteral("28/12/2026") << QStringLiteral("ORIGINAL");
        (a.contains(QLatin1String("_SINQR"), Qt::CaseInsensitive) ? ausentes : esperados)
            << QStringLiteral("Comprobante Autorizado");
      }
    } else if (tieneBanda(l, "totales")) {
      ++recibos;
      esperados << QStringLiteral("Cliente O'Neill SRL") << QStringLiteral("Comercio O'Brien SA") << QStringLiteral("un mil Pesos");
    }
    // The voucher and receipt forms write the number as point of sale and number.
    if (tieneBanda(l, "articulo") || tieneBanda(l, "totales")) esperados[0] = QStringLiteral("0001-00000123");
    Impresor i;
    helper::PedidoReporte p = i.pedido(db.connection(), a, seleccion);
    p.formulas = formulas;
    // The error text is kept so that a failure shows why the layout could not be painted; the
    // trace set above adds which one.
    const QString m = mensaje([&] { i.r.imprime(p); });
    ASSERT_TRUE(m.isEmpty()) << m.toStdString();
    // pdftotext pads columns with blanks to keep the layout; runs of them are reduced to one so
    // that expected texts of several words match.
    const QString t = textoPdf(i.archivo).simplified();
    for (const QString& e : esperados) EXPECT_TRUE(t.contains(e)) << e.toStdString() << "\n" << t.toStdString();
    for (const QString& e : ausentes) EXPECT_FALSE(t.contains(e)) << e.toStdString();
  }
  // Every family was seen: FC, NC and ND of five letters with their kind forms and the others;
  // the electronic forms with and without QR; the receipts and payment orders.
  EXPECT_GE(comprobantes, 60);
  EXPECT_GE(electronicos, 30);
  EXPECT_GE(recibos, 6);
}

}  // namespace
}  // namespace reportes_test
