// The consumer tax-transparency block of vouchers of letter B: the two values from what the
// voucher stored, and the block on the shipped layouts read back from their PDFs.
#include "platform/report/RenderizadorQt.h"
#include "printing/ImprimirFixture.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace transparenciafiscal_test {
using namespace imprimirtest;

namespace {

// A stored voucher's header with its taxes.
QString cabecera(const char* tc, const char* id, const char* importe, const char* iva, const char* iva2 = "NULL",
                 const char* internos = "NULL", const char* moneda = "'1'") {
  // The amounts go in without quotes, so the text NULL becomes a real SQL NULL, while moneda has
  // to bring its own quotes, as the default '1' does. The single arg call replaces the seven
  // markers in one pass.
  return QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Nombre, Fecha, Importe, ImporteIVA, "
                        "ImporteIVA2, importeImpuestosInternos, Moneda) VALUES ('%1', '%2', 0, 'C0090', 'Consumidor Final', "
                        "'2026-12-10T00:00:00', %3, %4, %5, %6, %7)\n")
      .arg(QLatin1String(tc), QLatin1String(id), QLatin1String(importe), QLatin1String(iva), QLatin1String(iva2),
           QLatin1String(internos), QLatin1String(moneda));
}

// Both tests put these configuration rows in front of their voucher, so the cases differ only in
// the voucher and its print setting.
const QString kEmpresa = cfg(QStringLiteral("NOMBRE"), QStringLiteral("Comercio Demo")) +
                         cfg(QStringLiteral("CONDIVAEMPRESA"), QStringLiteral("1"));

}  // namespace

TEST(TransparenciaFiscal, LosDosValoresSalenDeLoGuardado) {
  // The type and number appear twice in a case, inside fila and again in tc and id. They must
  // agree, or the print asks for a voucher that was never stored.
  struct Caso {
    const char* nombre;
    QString fila;
    const char* tc;
    const char* id;
    const char* iva;    // nullptr: the voucher gets no block
    const char* otros;
  } casos[] = {
      {"una alicuota", cabecera("FC", "000100000001B", "1210", "210"), "FC", "000100000001B", "210,00", "0,00"},
      {"impuestos internos", cabecera("FC", "000100000002B", "1260", "210", "NULL", "50"), "FC", "000100000002B", "210,00",
       "50,00"},
      {"dos alicuotas", cabecera("FC", "000100000003B", "1367.5", "210", "52.5"), "FC", "000100000003B", "262,50", "0,00"},
      // A discount on the whole voucher: the VAT it stored after the discount.
      {"descuento general", cabecera("FC", "000100000004B", "1089", "189"), "FC", "000100000004B", "189,00", "0,00"},
      {"en dolares", cabecera("FC", "000100000005B", "121", "21", "NULL", "NULL", "'2'"), "FC", "000100000005B", "21,00",
       "0,00"},
      {"miles", cabecera("FC", "000100000006B", "12100", "2100"), "FC", "000100000006B", "2.100,00", "0,00"},
      {"nota de credito en negativo", cabecera("NC", "000100000007B", "-1210", "-210.004"), "NC", "000100000007B", "210,00",
       "0,00"},
      {"ticket", cabecera("TK", "000100000008B", "1210", "210"), "TK", "000100000008B", "210,00", "0,00"},
      {"letra A", cabecera("FC", "000100000009A", "1210", "210"), "FC", "000100000009A", nullptr, nullptr},
      {"letra C", cabecera("FC", "000100000010C", "1210", "0"), "FC", "000100000010C", nullptr, nullptr},
      {"un recibo B", cabecera("CBCT", "000100000011B", "1210", "0"), "CBCT", "000100000011B", nullptr, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The letter is the last character of the number, so 000100000001B gives B, and it goes into
    // the print setting together with the type.
    const QString letra = QString(QLatin1String(c.id)).right(1);
    Prueba p(kEmpresa + c.fila + ajuste(QLatin1String(c.tc), letra, QStringLiteral("Pantalla")));
    // The list has a form for each type and letter in the table, including A, C and the receipt,
    // which expect no values.
    p.formularios({"FC-A.rpt", "FC-B.rpt", "FC-C.rpt", "NC-B.rpt", "TK-B.rpt", "CBCT-B.rpt"});
    p.imprime(QLatin1String(c.tc), QLatin1String(c.id));
    // A failed ASSERT leaves the test here, before copias[0] is read from an empty list.
    ASSERT_EQ(p.grabador.copias.size(), 1);
    const Copia& k = p.grabador.copias[0];
    // A null expectation stands for an empty formula, which is not the same as 0,00: a B invoice
    // without other taxes shows 0,00, while an A invoice shows nothing.
    EXPECT_EQ(k.formula(QStringLiteral("IvaContenido")), c.iva ? QLatin1String(c.iva) : QLatin1String(""));
    EXPECT_EQ(k.formula(QStringLiteral("OtrosImpuestosNacionales")), c.otros ? QLatin1String(c.otros) : QLatin1String(""));
  }
}

namespace {

// The final "-" sends the text to standard output, and simplified() turns runs of blanks and line
// breaks into one space, so a phrase is found however the layout spaces it. If the program does
// not run the text is empty, and the check on ademas fails even for a voucher without the block.
QString pdfATexto(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  p.waitForFinished(-1);
  return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

}  // namespace

TEST(TransparenciaFiscal, ElBloqueEnLosFormulariosB) {
  const QString caption = QStringLiteral("Régimen de Transparencia Fiscal al Consumidor (Ley 27.743)");
  struct Caso {
    const char* nombre;
    const char* tc;
    const char* id;
    // SQL for the whole case: the electronic invoice adds a second row with its CAE, which is then
    // looked for in the PDF.
    QString filas;
    bool bloque;
    const char* ademas;  // another text the form shows
  } casos[] = {
      {"factura B", "FC", "000100000001B", cabecera("FC", "000100000001B", "1210", "210"), true, "FACTURA"},
      {"factura B con internos", "FC", "000100000002B", cabecera("FC", "000100000002B", "1260", "210", "NULL", "50"), true,
       "Otros Impuestos Nacionales Indirectos: $ 50,00"},
      {"factura A", "FC", "000100000003A", cabecera("FC", "000100000003A", "1210", "210"), false, "FACTURA"},
      {"factura electronica B", "FC", "000300000004B",
       cabecera("FC", "000300000004B", "1210", "210") +
           QStringLiteral("INSERT INTO V_MV_CPTE_ELECTRONICOS (tc, idcomprobante, CAE, Fecha_CPTE) VALUES ('FC', "
                          "'000300000004B', '76123456789012', '20261210')\n"),
       true, "76123456789012"},
      {"ticket B", "TK", "000100000005B", cabecera("TK", "000100000005B", "1210", "210"), true, "TICKET"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Here the output is the mail one, and the folder of the electronic invoice forms is set to
    // the fixture's own.
    Prueba p(kEmpresa + c.filas + ajuste(QLatin1String(c.tc), QString(QLatin1String(c.id)).right(1), QStringLiteral("E-M@ail")) +
             cfg(QStringLiteral("RUTA_FORMULARIOS_EFACTURA"), carpeta()));
    const QString pdf = p.imprimeEnPdf(QLatin1String(c.tc), QLatin1String(c.id));
    ASSERT_FALSE(pdf.isEmpty());
    const QString t = pdfATexto(pdf);
    // Comparing with bloque checks both directions: the caption must be there for letter B and
    // must be absent for the A invoice.
    EXPECT_EQ(t.contains(caption), c.bloque) << t.toStdString();
    // The five vouchers store 210 of VAT, so one text serves them; a new case with another amount
    // would need its own.
    EXPECT_EQ(t.contains(QStringLiteral("IVA Contenido: $ 210,00")), c.bloque) << t.toStdString();
    EXPECT_TRUE(t.contains(QString::fromUtf8(c.ademas))) << t.toStdString();
    // Voucher 000100000002B carries 50 of internal taxes and has its line checked through ademas;
    // the other vouchers with a block must still print the line, with zero.
    if (c.bloque && QLatin1String(c.id) != QLatin1String("000100000002B"))
      EXPECT_TRUE(t.contains(QStringLiteral("Otros Impuestos Nacionales Indirectos: $ 0,00"))) << t.toStdString();
  }
}
}  // namespace transparenciafiscal_test
