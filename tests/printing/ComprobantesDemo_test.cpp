// The shipped forms over the demo database, through the print rows, the print and the real
// renderer to a PDF read back with pdftotext (and its QR with zbarimg): every kind the demo saves
// prints as a complete document, each electronic one with its CAE and due date, on its own
// electronic form although the demo names no forms folder.
#include "printing/ImprimirFixture.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace comprobantesdemo_test {
using namespace imprimirtest;

namespace {

// Blocks until the program ends, with no time limit, and returns its standard output alone. The
// exit code is not looked at: a tool that can't start gives an empty string, which shows up as
// missing text in the checks that call this.
QString salida(const QString& programa, const QStringList& argumentos) {
  QProcess p;
  p.start(programa, argumentos);
  p.waitForFinished(-1);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// A header "saved" with its taxes, and its lines (rate, quantity, price without VAT).
QString cabecera(const char* tc, const char* id, const char* cuenta, const char* nombre, const char* condicion,
                 const char* importes) {
  // The id carries its own parts: "000100000005A" splits into SUCURSAL "0001", NUMERO "00000005"
  // and LETRA "A", so it must have exactly 4 + 8 + 1 characters.
  const QString i = QLatin1String(id);
  // %9 is pasted unquoted as the last seven columns, so importes must hold seven numbers in the
  // order Importe, NetoGravado, AlicIva, ImporteIVA, AlicIva2, ImporteIVA2, RETIBR_Importe. The
  // closing newline lets a header and its lines be joined into one batch.
  return QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Nombre, DOMICILIO, LOCALIDAD, CONDICIONIVA, "
                        "DOCUMENTOTIPO, DOCUMENTONUMERO, SUCURSAL, NUMERO, LETRA, Fecha, Moneda, UNEGOCIO, Importe, NetoGravado, "
                        "AlicIva, ImporteIVA, AlicIva2, ImporteIVA2, RETIBR_Importe) VALUES ('%1', '%2', 0, '%3', '%4', "
                        "'Belgrano 450', 'Rosario', '%5', '80', '30-71234567-9', '%6', '%7', '%8', '2024-03-15T00:00:00', '1', "
                        "'   1', %9)\n")
      .arg(QLatin1String(tc), i, QLatin1String(cuenta), QLatin1String(nombre), QLatin1String(condicion), i.left(4), i.mid(4, 8),
           i.right(1), QLatin1String(importes));
}

// The price goes into both IMPORTE and IMPORTE_S_IVA, and the database multiplies the total: 4 at
// 1500 stores 6000, which the form prints as "6.000,00". The VAT amounts come only from the
// header, so a case must keep both consistent by hand.
QString linea(const char* tc, const char* id, const char* articulo, const char* descripcion, const char* cantidad,
              const char* precio, const char* tasa) {
  return QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, Descripcion, IDUNIDAD, CANTIDAD, "
                        "IMPORTE, IMPORTE_S_IVA, AlicIVA, Total) VALUES ('%1', '%2', 0, '%3', '%4', 'UN  ', %5, %6, %6, %7, %5 * %6)\n")
      .arg(QLatin1String(tc), QLatin1String(id), QLatin1String(articulo), QLatin1String(descripcion), QLatin1String(cantidad),
           QLatin1String(precio), QLatin1String(tasa));
}

// Marks an FC voucher as electronic. The bar code text is built from a fixed prefix, the first
// four characters of the id, the CAE and the due date, so for "000300000008B" the prefix is
// followed by 0003, 70123456789012 and 20200120. Dates are written yyyymmdd.
QString electronico(const char* id, const char* fecha, const char* cae, const char* vto) {
  return QStringLiteral("INSERT INTO V_MV_CPTE_ELECTRONICOS (tc, idcomprobante, CAE, Fecha_CPTE, VtoCAE, CodigoBarraCAE) VALUES ('FC', "
                        "'%1', '%2', '%3', '%4', '30000000000%5%2%4')\n")
      .arg(QLatin1String(id), QLatin1String(cae), QLatin1String(fecha), QLatin1String(vto), QString(QLatin1String(id)).left(4));
}

}  // namespace

// Each case gets its own demo database, adds its rows, leaves a single print setting, prints to
// PDF and compares the text read back. The tools pdftotext, pdftoppm and zbarimg must be on the
// path.
TEST(ComprobantesDemo, CadaFormularioEsUnComprobanteCompleto) {
  struct Caso {
    const char* nombre;
    const char* tc;
    const char* id;
    // Empty when the demo already holds the voucher, as with the remito; the demo's electronic
    // invoice only has its dates and bar code updated.
    QString filas;       // added to the demo
    // Also gives the expected PDF name, and a leading "e" tells the checks below to expect two
    // copies.
    const char* forma;   // the form printed
    // Both lists are compared with text whose blanks are collapsed, so they are written with
    // single spaces. The absent ones pin what a form leaves out: a second rate with zero tax, a
    // zero perception, or the VAT table on the TKFC B form, which shows "IVA Contenido" instead.
    std::vector<const char*> esperados, ausentes;
    bool qr;
  } casos[] = {
      {"nota de credito A con dos alicuotas y percepcion", "NC", "000100000005A",
       cabecera("NC", "000100000005A", "C0002", "Almacen San Jose", "   1", "12342, 10200, 21, 2142, 10.5, 0, 0") +
           linea("NC", "000100000005A", "1001", "YERBA MATE 1 KG", "4", "1500", "21") +
           linea("NC", "000100000005A", "2502", "ARROZ LARGO FINO", "10", "420", "21"),
       "NC-A.rpt",
       {"A NOTA DE CRÉDITO", "COD. 03", "Nº 0001-00000005", "Fecha: 15/03/2024", "Almacen San Jose", "Domicilio: Belgrano 450",
        "Condición IVA: RESPONSABLE INSCRIPTO", "CUIT: 30-71234567-9", "YERBA MATE 1 KG 4 1.500,00 6.000,00",
        "Importe neto gravado: $ 10.200,00", "IVA 21 % 10.200,00 2.142,00", "TOTAL $ 12.342,00"},
       {"IVA 10,5 %", "Régimen de Transparencia", "Percepción"},
       false},
      {"factura A de dos alicuotas con percepcion", "FC", "000100000006A",
       cabecera("FC", "000100000006A", "C0002", "Almacen San Jose", "   1", "12160.5, 10200, 21, 2100, 10.5, 21, 204") +
           linea("FC", "000100000006A", "1001", "YERBA MATE 1 KG", "4", "2500", "21") + linea("FC", "000100000006A", "1004", "GALLETITAS", "1", "200", "10.5"),
       "FC-A.rpt",
       {"A FACTURA", "COD. 01", "Nº 0001-00000006", "Importe neto gravado: $ 10.200,00", "IVA 21 % 10.000,00 2.100,00",
        "IVA 10,5 % 200,00 21,00", "Percepción Ingresos Brutos: $ 204,00", "TOTAL $ 12.160,50", "10.000,00"},
       {"Régimen de Transparencia"},
       false},
      {"ticket factura B", "TKFC", "000100000007B",
       cabecera("TKFC", "000100000007B", "C0090", "Consumidor Final", "   3", "1210, 1000, 21, 210, 0, 0, 0") +
           linea("TKFC", "000100000007B", "1001", "YERBA MATE 1 KG", "1", "1000", "21"),
       "TKFC-B.rpt",
       {"TIQUE FACTURA", "B - COD. 082", "Nº 0001-00000007", "Consumidor Final", "CONSUMIDOR FINAL", "TOTAL $ 1.210,00",
        "IVA Contenido: $ 210,00", "Comercio Demo S.A.", "CUIT:30-00000000-0"},
       {"IVA 21 %"},
       false},
      {"remito de la demo", "RM", "000200000061R", QString(), "RM-R.rpt",
       {"R REMITO", "COD. 91", "Nº 0002-00000061", "LAMPARA LED 9 W IMPORTADA"}, {}, false},
      // The demo's electronic invoice, dated after the QR began: its form with CAE, due date and QR.
      {"factura electronica A de la demo", "FC", "000300000101A",
       QStringLiteral("UPDATE V_MV_CPTE_ELECTRONICOS SET Fecha_CPTE = '20261210', VtoCAE = '20261220', CodigoBarraCAE = "
                      "'3000000000000010003761234567890122026122' WHERE idcomprobante = '000300000101A'\n"),
       "eFC-A.rpt",
       {"A FACTURA", "COD. 01", "Nº 0003-00000101", "CAE Nº: 76123456789012", "Fecha de Vto. de CAE: 20/12/2026",
        "Ingresos Brutos: 901-000000-0", "Inicio de Actividades: 01/03/2010", "Comprobante Autorizado", "TOTAL $ 1.210,50"},
       {},
       true},
      // One dated before the QR: the form without QR, still with its CAE and due date.
      {"factura electronica B anterior al QR", "FC", "000300000008B",
       cabecera("FC", "000300000008B", "C0090", "Consumidor Final", "   3", "1210, 1000, 21, 210, 0, 0, 0") +
           linea("FC", "000300000008B", "1001", "YERBA MATE 1 KG", "1", "1000", "21") +
           electronico("000300000008B", "20200110", "70123456789012", "20200120"),
       "eFC-B_SINQR.rpt",
       {"B FACTURA", "COD. 06", "CAE Nº: 70123456789012", "Fecha de Vto. de CAE: 20/01/2020", "TOTAL $ 1.210,00",
        "IVA Contenido: $ 210,00"},
       {"Comprobante Autorizado"},
       false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Prueba p(QString(), true);
    // A case without rows of its own still runs a harmless statement, so the call is the same for
    // all.
    p.db.execute(c.filas.isEmpty() ? QStringLiteral("SELECT 1") : c.filas);
    // The demo's own settings go first; the row inserted next is then the only one that can choose
    // the destination and the copies.
    p.db.execute(QStringLiteral("DELETE FROM TA_CONFIG_IMP_CPTE"));
    // The letter is the last character of the id, and the NULL user ties the row to nobody in
    // particular.
    p.db.execute(QStringLiteral("INSERT INTO TA_CONFIG_IMP_CPTE (ID, TC, LETRA, USUARIO, CantCopias, DestinoDefault) VALUES (1, '%1', "
                                "'%2', NULL, 1, 'E-M@ail')")
                     .arg(QLatin1String(c.tc), QString(QLatin1String(c.id)).right(1)));
    // The shipped layouts in the program folder (the demo names no electronic forms folder). An
    // electronic voucher's two copies (the demo's "copias_efactura") each in a file of its own,
    // named after the copy.
    const QString ultimo = p.imprimeEnPdf(QLatin1String(c.tc), QLatin1String(c.id));
    // The paths below derive from this one, so an empty result stops the whole test and not just
    // this case.
    ASSERT_FALSE(ultimo.isEmpty());
    const QString forma = QFileInfo(QLatin1String(c.forma)).completeBaseName();
    // The first copy, beside the last one. For eFC-A the last is "eFC-A-DUPLICADO.pdf" and this is
    // "eFC-A.pdf"; with a single copy both are the same file.
    const QString pdf = QFileInfo(ultimo).dir().filePath(forma + QStringLiteral(".pdf"));
    const bool dos = QString(QLatin1String(c.forma)).startsWith(u'e');
    EXPECT_EQ(QFileInfo(ultimo).completeBaseName(), dos ? forma + QStringLiteral("-DUPLICADO") : forma);
    if (dos) {
      // The "-" sends the text to standard output, where salida picks it up.
      EXPECT_TRUE(salida(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).contains(QLatin1String("ORIGINAL")));
      EXPECT_TRUE(salida(QStringLiteral("pdftotext"), {ultimo, QStringLiteral("-")}).contains(QLatin1String("DUPLICADO")));
    }
    // With -layout the cells of a printed row stay on one line, and simplified() then reduces the
    // column gaps to one blank; that is how "YERBA MATE 1 KG 4 1.500,00 6.000,00" can match as one
    // string.
    const QString t = salida(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}).simplified();
    for (const char* e : c.esperados) EXPECT_TRUE(t.contains(QString::fromUtf8(e))) << e << "\n" << t.toStdString();
    // An empty text would pass here; the expected strings, which no case leaves empty, are what
    // prove that the text was read.
    for (const char* e : c.ausentes) EXPECT_FALSE(t.contains(QString::fromUtf8(e))) << e << "\n" << t.toStdString();
    // No header observation prints nothing: not a "." of its own.
    EXPECT_FALSE(t.contains(QStringLiteral(" . "))) << t.toStdString();
    if (c.qr) {
      QTemporaryDir dir;
      // With -singlefile the image is named exactly "p.png", without a page number. salida waits
      // for the end, so the file is complete before zbarimg opens it.
      salida(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                          pdf, dir.filePath(QStringLiteral("p"))});
      const QString qr = salida(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), dir.filePath(QStringLiteral("p.png"))});
      // Only the start of the address is compared; the data after "p=" is not decoded.
      EXPECT_TRUE(qr.contains(QLatin1String("https://www.afip.gob.ar/fe/qr/?p="))) << qr.toStdString();
    }
  }
}
}  // namespace comprobantesdemo_test
