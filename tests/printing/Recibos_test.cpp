// The print rows of receipts and payment orders over real SQLite files: the pairing of applied
// vouchers with the entry lines, the applied-voucher columns and their fallbacks, the totals of
// printed amounts, what the run leaves when there is nothing to print, and the demo's receipt and
// payment order through their layouts.
#include "printing/IMP_Recibos.h"

#include "platform/helper/ClsReportes.h"
#include "platform/report/RenderizadorQt.h"
#include "printing/RecibosFixture.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace recibos_test {
using namespace recibostest;

namespace {

const QString kRec = QStringLiteral("000100000010X");
const QString kCaja = QStringLiteral("1110100001");

// n applied invoices FC 0001 0000010k A of 100 each, listed on the receipt's print.
QString aplicadas(int n, const QString& tc = QStringLiteral("CBCT"), const QString& id = kRec) {
  QString r;
  for (int k = 1; k <= n; ++k) {
    const QString origen = QStringLiteral("00010000010%1A").arg(k);
    r += aplicacion(tc, id, QStringLiteral("FC"), origen, QStringLiteral("100"));
    r += ventas(QStringLiteral("FC"), origen, QStringLiteral("2026-12-0%1T00:00:00").arg(k), QStringLiteral("250"));
  }
  return r;
}
QString efectivo(int n, const QString& tc = QStringLiteral("CBCT"), const QString& id = kRec) {
  QString r;
  for (int k = 1; k <= n; ++k) r += asiento(tc, id, kCaja, QStringLiteral("D"), QString::number(10 * k));
  return r;
}

}  // namespace

TEST(ReciboFilas, SinAplicacionesNiAsientosBorraYNoEscribe) {
  Sesion s(QStringLiteral("INSERT INTO AUX_MV_CPTE (Usuario, TC, IdComprobante, IdComplemento, Tipo) VALUES "
                          "('PC1|ANA', 'FC', '000300000101A', 0, 'IN')\n"
                          "INSERT INTO AUX_MV_CPTE (Usuario, TC, IdComprobante, IdComplemento, Tipo) VALUES "
                          "('PC2', 'CBCT', '000100000010X', 0, '1')\n"));
  const QStringList dadas = {QStringLiteral("previa"), QStringLiteral("otra")};
  EXPECT_EQ(s.recibo(QStringLiteral("CBCT"), kRec, QString(), 3, 10, dadas), dadas);
  EXPECT_TRUE(s.columna(QStringLiteral("Tipo")).isEmpty());
  EXPECT_EQ(s.columna(QStringLiteral("Tipo"), QStringLiteral("PC2")), QStringList{QStringLiteral("1")});
}

// Which list leads, and how many rows carry each side.
TEST(ReciboFilas, PareoDeAplicacionesYAsientos) {
  struct Caso {
    int aplicadas, asientos;
    QStringList izquierda;  // COLUMNA2 per row
    QStringList derecha;    // COLUMNA8 per row
  };
  const QList<Caso> casos = {
      {3, 2, {"FC-000100000101A", "FC-000100000102A", "FC-000100000103A"}, {"10,00", "20,00", ""}},
      {1, 3, {"FC-000100000101A", "", ""}, {"10,00", "20,00", "30,00"}},
      {2, 2, {"FC-000100000101A", "FC-000100000102A"}, {"10,00", "20,00"}},
      {0, 2, {"", ""}, {"10,00", "20,00"}},
      {2, 0, {"FC-000100000101A", "FC-000100000102A"}, {"", ""}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.aplicadas << " + " << c.asientos);
    Sesion s(aplicadas(c.aplicadas) + efectivo(c.asientos));
    const QStringList f = s.recibo(QStringLiteral("CBCT"), kRec);
    EXPECT_EQ(s.columna(QStringLiteral("Columna2")), c.izquierda);
    EXPECT_EQ(s.columna(QStringLiteral("Columna8")), c.derecha);
    EXPECT_EQ(s.columna(QStringLiteral("Tipo")), QStringList(QList<QString>(c.izquierda.size(), QStringLiteral("1"))));
    ASSERT_EQ(f.size(), 13);
    if (c.aplicadas == 0) EXPECT_EQ(f[1], QStringLiteral("Prm_ImporteCpte = '0,00'"));
  }
}

TEST(ReciboFilas, ColumnasDelComprobanteAplicado) {
  Sesion s(aplicacion(QStringLiteral("CBCT"), kRec, QStringLiteral("FC"), QStringLiteral("000100001234A"), QStringLiteral("1210.5")) +
           ventas(QStringLiteral("FC"), QStringLiteral("000100001234A"), QStringLiteral("2026-12-10T00:00:00"),
                  QStringLiteral("1500")) +
           saldo(QStringLiteral("FC"), QStringLiteral("000100001234A"), QStringLiteral("289.5")) + efectivo(1));
  const QStringList f = s.recibo(QStringLiteral("CBCT"), kRec);
  const QList<QStringList> filas =
      s.filas({QStringLiteral("Columna1"), QStringLiteral("Columna2"), QStringLiteral("Columna3"), QStringLiteral("Columna9"),
               QStringLiteral("Columna11"), QStringLiteral("TC"), QStringLiteral("IdComprobante"),
               QStringLiteral("IdComplemento")});
  ASSERT_EQ(filas.size(), 1);
  EXPECT_EQ(filas[0], (QStringList{"10/12/2026", "FC-000100001234A", "1210,50", "1500,00", "289,50", "CBCT", kRec, "0"}));
  EXPECT_EQ(f[1], QStringLiteral("Prm_ImporteCpte = '1.500,00'"));
  EXPECT_EQ(f[3], QStringLiteral("Prm_ImporteSaldo = '289,50'"));
}

// The applied total as printed: written like every other amount, its commas kept.
TEST(ReciboFilas, TotalesDeLosImportesImpresos) {
  QString filas;
  for (int k = 1; k <= 3; ++k)
    filas += aplicacion(QStringLiteral("CBCT"), kRec, QStringLiteral("FC"), QStringLiteral("00010000020%1A").arg(k),
                        QStringLiteral("10.004")) +
             ventas(QStringLiteral("FC"), QStringLiteral("00010000020%1A").arg(k), QStringLiteral("2026-12-01T00:00:00"),
                    QStringLiteral("10.004"));
  Sesion s(filas + efectivo(1));
  const QStringList f = s.recibo(QStringLiteral("CBCT"), kRec);
  EXPECT_EQ(s.columna(QStringLiteral("Columna3")), (QStringList{"10,00", "10,00", "10,00"}));
  EXPECT_EQ(s.columna(QStringLiteral("Columna11")), (QStringList{"0", "0", "0"}));
  EXPECT_EQ(f[2], QStringLiteral("Prm_ImporteAplicado = '30,00'"));

  Sesion grande(aplicacion(QStringLiteral("CBCT"), kRec, QStringLiteral("FC"), QStringLiteral("000100000201A"),
                           QStringLiteral("1234.5")) +
                ventas(QStringLiteral("FC"), QStringLiteral("000100000201A"), QStringLiteral("2026-12-01T00:00:00"),
                       QStringLiteral("1234.5")));
  EXPECT_EQ(grande.recibo(QStringLiteral("CBCT"), kRec)[2], QStringLiteral("Prm_ImporteAplicado = '1.234,50'"));
}

// A purchase type is read from C_MV_CPTE only when the applied vouchers lead; an origin missing
// from its table falls back on its entry lines.
TEST(ReciboFilas, OrigenDeFechaEImporte) {
  const QString compra = QStringLiteral(
      "INSERT INTO V_TA_CPTE (CODIGO, Sistema) VALUES ('FCC', 'COMPRAS')\n"
      "INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, FECHA, IMPORTE) VALUES ('FCC', '000200000007B', '2026-11-01T00:00:00', 700)\n"
      "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, Fecha, Importe) VALUES ('FCC', '000200000007B', 0, "
      "'2026-11-02T00:00:00', 800)\n");
  const QString origen = aplicacion(QStringLiteral("PG"), kRec, QStringLiteral("FCC"), QStringLiteral("000200000007B"),
                                    QStringLiteral("50"));
  const QString pagos = efectivo(2, QStringLiteral("PG"));
  {
    Sesion s(compra + origen);
    s.recibo(QStringLiteral("PG"), kRec);
    EXPECT_EQ(s.filas({QStringLiteral("Columna1"), QStringLiteral("Columna9")})[0], (QStringList{"01/11/2026", "700,00"}));
  }
  {
    Sesion s(compra + origen + pagos);
    s.recibo(QStringLiteral("PG"), kRec);
    EXPECT_EQ(s.filas({QStringLiteral("Columna1"), QStringLiteral("Columna9")})[0], (QStringList{"02/11/2026", "800,00"}));
  }
  // Only in the entry lines.
  const QString soloAsiento =
      aplicacion(QStringLiteral("PG"), kRec, QStringLiteral("FCC"), QStringLiteral("000200000009B"), QStringLiteral("50")) +
      asiento(QStringLiteral("FCC"), QStringLiteral("000200000009B"), QStringLiteral("P0001"), QStringLiteral("H"),
              QStringLiteral("900"),
              {{"FECHA", "'2026-10-01T00:00:00'"}, {"CabImporte", "950"}, {"FechaSubDiario", "'2026-10-05T00:00:00'"}});
  {
    Sesion s(soloAsiento);
    s.recibo(QStringLiteral("PG"), kRec);
    EXPECT_EQ(s.filas({QStringLiteral("Columna1"), QStringLiteral("Columna9")})[0], (QStringList{"01/10/2026", "900,00"}));
  }
  {
    Sesion s(soloAsiento + pagos);
    s.recibo(QStringLiteral("PG"), kRec);
    EXPECT_EQ(s.filas({QStringLiteral("Columna1"), QStringLiteral("Columna9")})[0], (QStringList{"05/10/2026", "950,00"}));
  }
}

// An origin found nowhere: the common error routine under the procedure's name; Ignore goes on
// with the row, Abort ends keeping what is stored.
TEST(ReciboFilas, OrigenInexistente) {
  const QString filas =
      aplicacion(QStringLiteral("CBCT"), kRec, QStringLiteral("FC"), QStringLiteral("000100000999A"), QStringLiteral("10")) +
      aplicadas(1) + efectivo(1);
  {
    Sesion s(filas);
    s.dialogos.expectMsgBox().promptContains(QStringLiteral("Ha ocurrido el Siguiente Error (")).style(18).answer(ui::vbIgnore);
    const QStringList f = s.recibo(QStringLiteral("CBCT"), kRec);
    EXPECT_EQ(s.columna(QStringLiteral("Columna2")), (QStringList{"FC-000100000101A", "FC-000100000999A"}));
    EXPECT_EQ(f.size(), 13);
  }
  {
    Sesion s(filas);
    s.dialogos.expectMsgBox().promptContains(QStringLiteral("Ha ocurrido el Siguiente Error (")).answer(ui::vbAbort);
    const QStringList f = s.recibo(QStringLiteral("CBCT"), kRec);
    EXPECT_EQ(s.columna(QStringLiteral("Columna2")), QStringList{QStringLiteral("FC-000100000101A")});
    EXPECT_EQ(f, QStringList{QString()});
  }
}

// The type in lower case is still a receipt: rows keep it as passed, the queries fit it.
TEST(ReciboFilas, TipoEnMinusculas) {
  Sesion s(aplicadas(1) + efectivo(1) +
           aplicacion(QStringLiteral("CBCT"), kRec, QStringLiteral("FC"), QStringLiteral("000100000101A"),
                      QStringLiteral("25"), QStringLiteral("C0001"), QStringLiteral("NC"), QStringLiteral("000100000005A")));
  const QStringList f = s.recibo(QStringLiteral("cbct"), kRec);
  EXPECT_EQ(s.columna(QStringLiteral("TC")), (QStringList{"cbct", "cbct"}));
  // The credit note settled with it: among the means, raising their total.
  EXPECT_EQ(s.filas({QStringLiteral("Columna4"), QStringLiteral("Columna6"), QStringLiteral("Columna8"),
                     QStringLiteral("Columna10")})[1],
            (QStringList{"NC", "NC 000100000005A", "25,00", "   1"}));
  EXPECT_EQ(f[5], QStringLiteral("Prm_ImporteMP = '35,00'"));
  EXPECT_TRUE(f[12].startsWith(QStringLiteral("TOTAL =  '")));
}

// Another workstation's rows of the same document are neither deleted, counted nor copied; a key
// with an apostrophe is stored as it is.
TEST(ReciboFilas, DosEstacionesUnDocumento) {
  Sesion s(aplicadas(2) + efectivo(2));
  data::Session::current().ClaveEstacion = QStringLiteral("PC2|o'brien");
  s.recibo(QStringLiteral("CBCT"), kRec, QString(), 2, 5);
  data::Session::current().ClaveEstacion = QStringLiteral("PC1|ANA");
  s.recibo(QStringLiteral("CBCT"), kRec, QString(), 2, 5);
  EXPECT_EQ(s.columna(QStringLiteral("Tipo")).size(), 10);
  EXPECT_EQ(s.columna(QStringLiteral("Tipo"), QStringLiteral("PC2|o'brien")).size(), 10);
}

// The demo's receipt and payment order through their layouts: applied vouchers, the means of
// payment and the formulas in the PDF.
namespace {

QString pdfDe(Sesion& s, const QString& reporte, const QString& tc, const QString& id, const QStringList& formulas) {
  report::RenderizadorQt r;
  QString archivo;
  helper::PedidoReporte p;
  p.carpeta = QStringLiteral(VENTAS_SOURCE_DIR "/reports");
  p.reporte = reporte;
  p.seleccion = QStringLiteral("{Aux_MV_Cpte.TC} = '") + tc + QStringLiteral("' AND {Aux_MV_Cpte.IdComprobante} = '") + id +
                QStringLiteral("' AND {Aux_MV_Cpte.USUARIO} = 'PC1|ANA'");
  p.orden = QStringList{QStringLiteral("+{Aux_Mv_Cpte.ID}"), QString()};
  p.formulas = formulas;
  p.conexion = &s.db.connection();
  p.destino = helper::ClsReportes::DestinoEmail();
  p.archivoExportado = &archivo;
  r.imprime(p);
  if (!QFile::exists(archivo)) return QString();
  QProcess pdf;
  pdf.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), archivo, QStringLiteral("-")});
  pdf.waitForFinished(-1);
  return QString::fromUtf8(pdf.readAllStandardOutput()).simplified();
}

}  // namespace

TEST(ReciboImpresion, ElReciboYLaOrdenDePagoDeDemostracionAlPdf) {
  Sesion s(QString(), true);
  const QStringList f = s.recibo(QStringLiteral("CBCT"), QStringLiteral("000100000020X"));
  ASSERT_EQ(f.size(), 13);
  EXPECT_EQ(s.filas({QStringLiteral("Columna4"), QStringLiteral("Columna5"), QStringLiteral("Columna6")})[1],
            (QStringList{"Valores a depositar", "00012345 (20123456786)", "11-Banco de la Nacion Argentina"}));
  const QString recibo = pdfDe(s, QStringLiteral("CBCT-X"), QStringLiteral("CBCT"), QStringLiteral("000100000020X"), f);
  // The settled invoice's total and applied amount as amounts; the receipt's total is the money
  // received, as its words say.
  for (const char* esperado : {"RECIBO", "Nº 0001-00000020", "FC-000300000101A 10/12/2026 1.210,50 1.210,50 0,00", "Caja", "300,00",
                               "Tarjetas a cobrar(Propio)", " Nº Cuotas 3", "00012345 (20123456786)", "Mil Doscientos Pesos Con 00/100",
                               "Ret. IVA: 10,50", "Cobranza de la factura 0003-00000101", "TOTAL $ 1.200,00"})
    EXPECT_TRUE(recibo.contains(QString::fromUtf8(esperado).simplified())) << esperado << "\n" << recibo.toStdString();

  const QStringList g = s.recibo(QStringLiteral("PG"), QStringLiteral("000100000030X"));
  const QString orden = pdfDe(s, QStringLiteral("OPG-X"), QStringLiteral("PG"), QStringLiteral("000100000030X"), g);
  for (const char* esperado : {"ORDEN DE PAGO", "FCC-000200000011A", "FCC-000200000012A", "20/11/2026", "800,00", "450,00",
                               "Banco Demo", "TR-0042", "7-Banco de Galicia", "1.250,00", "Anticipo"})
    EXPECT_TRUE(orden.contains(QString::fromUtf8(esperado))) << esperado << "\n" << orden.toStdString();
}
}  // namespace recibos_test
