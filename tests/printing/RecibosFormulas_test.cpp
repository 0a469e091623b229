// What follows the pairing of a receipt's rows: settled vouchers, filler rows to the page's items, copies, the
// header's retentions, the thirteen-element formula list, and failures of filler and copy
// statements reaching the operator.
#include "printing/IMP_Recibos.h"

#include "printing/RecibosFixture.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace recibosformulas_test {
using namespace recibostest;

namespace {

const QString kRec = QStringLiteral("000100000010X");
const QString kCaja = QStringLiteral("1110100001");

// An application names its origin by type and number, and an origin found in no table opens the
// error dialog, so the tests that settle this invoice need its row.
const QString kFactura = ventas(QStringLiteral("FC"), QStringLiteral("000100000101A"), QStringLiteral("2026-12-01T00:00:00"),
                                QStringLiteral("100"));

// Entry lines with no applied voucher beside them, so the lines lead and n of them give n rows.
// They are identical; rows can be told apart by place or copy number, not by content.
QString lineas(int n, const QString& tc = QStringLiteral("CBCT"), const QString& importe = QStringLiteral("10")) {
  QString r;
  for (int k = 0; k < n; ++k) r += asiento(tc, kRec, kCaja, QStringLiteral("D"), importe);
  return r;
}

}  // namespace

TEST(ReciboRelleno, FilasHastaLosItemsDeLaPagina) {
  struct Caso {
    int filas;
    long items;
    int total;
  };
  // Four rows with 10 items get six fillers, ten get none, and twelve stay twelve: the item count
  // is a minimum, not a limit. A count of -1, or one below the rows present, adds nothing.
  const QList<Caso> casos = {{4, 10, 10}, {10, 10, 10}, {12, 10, 12}, {4, -1, 4}, {4, 1, 4}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.filas << " filas, items " << c.items);
    Sesion s(lineas(c.filas));
    s.recibo(QStringLiteral("CBCT"), kRec, QString(), 1, c.items);
    const QStringList col4 = s.columna(QStringLiteral("Columna4"));
    ASSERT_EQ(col4.size(), c.total);
    // Fillers follow the printed rows and hold two spaces in Columna4, so an empty string would
    // not match.
    for (int i = c.filas; i < c.total; ++i) EXPECT_EQ(col4[i], QStringLiteral("  "));
  }
}

TEST(ReciboCopias, CadaCopiaRepiteLasFilasDeLaPrimera) {
  Sesion s(lineas(5));
  s.recibo(QStringLiteral("CBCT"), kRec, QString(), 3, -1);
  QStringList esperado;
  for (const char* t : {"1", "2", "3"})
    for (int i = 0; i < 5; ++i) esperado << QString::fromLatin1(t);
  EXPECT_EQ(s.columna(QStringLiteral("Tipo")), esperado);
  EXPECT_EQ(s.columna(QStringLiteral("Columna8")).mid(10), QStringList(QList<QString>(5, QStringLiteral("10,00"))));
  // The quotation columns are not copied.
  EXPECT_EQ(s.columna(QStringLiteral("Columna13")).mid(0, 5), QStringList(QList<QString>(5, QStringLiteral("10"))));
  // QString() compares equal to empty text, so NULL and "" both pass here for rows 5 to 14, the
  // second and third copies.
  EXPECT_EQ(s.columna(QStringLiteral("Columna13")).mid(5), QStringList(QList<QString>(10, QString())));

  Sesion relleno(lineas(4));
  relleno.recibo(QStringLiteral("CBCT"), kRec, QString(), 2, 10);
  // Fillers are repeated like any other row: 4 rows become 10 and two copies make 20. Padding the
  // first copy alone would give 14.
  EXPECT_EQ(relleno.columna(QStringLiteral("Tipo")).size(), 20);
}

// A retention certificate: no settled-voucher rows, but fillers, copies, header amounts and an
// "Anticipo" element.
TEST(ReciboFormulas, CertificadoDeRetencion) {
  const QString tc = QStringLiteral("IBR");
  // One application and no entry lines, so the retentions have to come from the header row. The
  // single applied row, padded to the 3 items and then copied, gives the six rows expected below.
  Sesion s(kFactura + aplicacion(tc, kRec, QStringLiteral("FC"), QStringLiteral("000100000101A"), QStringLiteral("100")) +
           aplicacion(tc, kRec, QStringLiteral("FC"), QStringLiteral("000100000101A"), QStringLiteral("40"),
                      QStringLiteral("C0001"), QStringLiteral("NC"), QStringLiteral("000100000005A")) +
           QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, RETIBR_Importe, retsuss_importe) VALUES "
                          "('IBR', '000100000010X', 0, 12.5, 3)\n"));
  const QStringList f = s.recibo(tc, kRec, QString(), 2, 3);
  EXPECT_EQ(s.columna(QStringLiteral("Tipo")), (QStringList{"1", "1", "1", "2", "2", "2"}));
  ASSERT_EQ(f.size(), 13);
  EXPECT_EQ(f[8], QStringLiteral("Prm_RetIBrtos = '12,50'"));
  EXPECT_EQ(f[9], QStringLiteral("Prm_RetSUSS = '3,00'"));
  // Nothing was paid against the 100 applied, and an advance that is not positive prints as a bare
  // 0 without decimals.
  EXPECT_EQ(f[12], QStringLiteral("Anticipo =  '0'"));
}

TEST(ReciboFormulas, LaListaDeTreceElementos) {
  Sesion s(lineas(1, QStringLiteral("CBCT"), QStringLiteral("1000")));
  QStringList dadas;
  // Twenty elements go in and thirteen come back: e0 is kept as given, elements 1 to 12 are
  // overwritten and e13 to e19 are dropped.
  for (int i = 0; i < 20; ++i) dadas << QStringLiteral("e%1").arg(i);
  const QStringList f = s.recibo(QStringLiteral("CBCT"), kRec, QString(), 1, -1, dadas);
  const QStringList esperado = {
      "e0",
      "Prm_ImporteCpte = '0,00'",
      "Prm_ImporteAplicado = '0,00'",
      "Prm_ImporteSaldo = '0,00'",
      "Prm_ImporteEnLetras = 'Mil Pesos Con 00/100'",
      "Prm_ImporteMP = '1.000,00'",
      "Prm_RetGanancias = '0,00'",
      "Prm_RetIVA = '0,00'",
      "Prm_RetIBrtos = '0,00'",
      "Prm_RetSUSS = '0,00'",
      "Prm_DescuentosOtorgados = '0,00'",
      "Prm_Concepto = ''",
      "TOTAL =  '1.000,00'",
  };
  EXPECT_EQ(f, esperado);
}

// Element 12 by the document's kind and the advance's sign.
TEST(ReciboFormulas, TotalOAnticipo) {
  struct Caso {
    const char* tc;
    const char* pagado;
    const char* elemento;
  };
  // The advance is paid minus applied, with 100 applied in each case: 250 - 100 gives 150,00,
  // while 100 - 100 and 40 - 100 both print a bare 0 instead of a negative. The "CB" total keeps
  // its sign: -40 - 100 is -140,00.
  const QList<Caso> casos = {
      {"PG", "250", "Anticipo =  '150,00'"},
      {"OPG", "100", "Anticipo =  '0'"},
      {"PG", "40", "Anticipo =  '0'"},
      // A "CB" credit is negated: 40 paid against 100 applied.
      {"CB", "40", "TOTAL =  '-140,00'"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tc);
    const QString tc = QString::fromLatin1(c.tc);
    // The entry is on the credit side, where a payment order's cash keeps its sign, so the paid
    // amount enters the sum as listed.
    Sesion s(kFactura + aplicacion(tc, kRec, QStringLiteral("FC"), QStringLiteral("000100000101A"), QStringLiteral("100")) +
             asiento(tc, kRec, kCaja, QStringLiteral("H"), QString::fromLatin1(c.pagado)));
    const QStringList f = s.recibo(tc, kRec, QString(), 1, -1, {QString()});
    ASSERT_EQ(f.size(), 13);
    EXPECT_EQ(f[12], QString::fromLatin1(c.elemento));
  }
}

// A copy that fails reaches the operator; Ignore writes the next copy.
TEST(ReciboFallas, UnaCopiaQueFalla) {
  Sesion s(lineas(2));
  // Matches only the statement that writes '2' as the copy number, so copies 1 and 3 run normally.
  s.script->failWhen.emplace_back(
      QRegularExpression(QStringLiteral("SELECT .* '2' FROM AUX_MV_CPTE"), QRegularExpression::CaseInsensitiveOption),
      QList<db::Error>{db::Error{static_cast<int32_t>(0x80040E14), QStringLiteral("Sintaxis incorrecta"),
                                 QStringLiteral("42000"), 0, QStringLiteral("Prueba")}});
  s.dialogos.expectMsgBox().promptContains(QStringLiteral("Ha ocurrido el Siguiente Error (")).style(18).answer(ui::vbIgnore);
  const QStringList f = s.recibo(QStringLiteral("CBCT"), kRec, QString(), 3, -1);
  // Copy 3 is complete although copy 2 is missing, so a copy does not depend on the one before it.
  EXPECT_EQ(s.columna(QStringLiteral("Tipo")), (QStringList{"1", "1", "3", "3"}));
  EXPECT_EQ(f.size(), 13);
}

// A filler that fails and is abandoned ends the run: the rows stored so far stay, the list is as
// given.
TEST(ReciboFallas, UnRellenoQueFallaYSeAbandona) {
  Sesion s(lineas(2));
  // The column list up to USUARIO, spacing included, picks out the filler statement; the inserts
  // of the two receipt rows do not match it. If that statement's text changes, this pattern must
  // follow, or the expected dialog does not appear.
  s.script->failWhen.emplace_back(
      QRegularExpression(QStringLiteral("INSERT INTO AUX_MV_CPTE \\(TC,IDCOMPROBANTE,IDCOMPLEMENTO, USUARIO"),
                         QRegularExpression::CaseInsensitiveOption),
      QList<db::Error>{db::Error{401, QStringLiteral("No se puede mostrar"), QString(), 0, QStringLiteral("Prueba")}});
  s.dialogos.expectMsgBox().promptContains(QStringLiteral("Ha ocurrido el Siguiente Error (401)")).answer(ui::vbAbort);
  const QStringList f = s.recibo(QStringLiteral("CBCT"), kRec, QString(), 2, 5);
  // Three fillers and a second copy were still due; the abort at the first filler cancels them
  // all.
  EXPECT_EQ(s.columna(QStringLiteral("Tipo")), (QStringList{"1", "1"}));
  EXPECT_EQ(f, QStringList{QString()});
}

// With entry lines the header gives only the SUSS amount, and only when no line gave one.
TEST(ReciboFormulas, ImportesDeLaCabecera) {
  const QString cabecera = QStringLiteral(
      "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, RETGAN_Importe, RETIVA_Importe, ImpDescuento1, retsuss_importe) "
      "VALUES ('PG', '000100000010X', 0, 99, 98, 97, 4)\n");
  {
    Sesion s(cabecera + lineas(1, QStringLiteral("PG")));
    const QStringList f = s.recibo(QStringLiteral("PG"), kRec);
    EXPECT_EQ(f[6], QStringLiteral("Prm_RetGanancias = '0,00'"));
    EXPECT_EQ(f[7], QStringLiteral("Prm_RetIVA = '0,00'"));
    // The only line is cash, so no SUSS amount came from the lines and the header's 4 is used.
    EXPECT_EQ(f[9], QStringLiteral("Prm_RetSUSS = '4,00'"));
    EXPECT_EQ(f[10], QStringLiteral("Prm_DescuentosOtorgados = '0,00'"));
  }
  {
    // The setting assigns account RO01 to SUSS. Its line of 6 replaces the header's 4; the two are
    // not added up to 10.
    Sesion s(cabecera + impresiontest::cfg(QStringLiteral("CTA_RET_OTRA_RO01"), QStringLiteral("SU")) +
             asiento(QStringLiteral("PG"), kRec, QStringLiteral("RO01"), QStringLiteral("H"), QStringLiteral("6")));
    EXPECT_EQ(s.recibo(QStringLiteral("PG"), kRec)[9], QStringLiteral("Prm_RetSUSS = '6,00'"));
  }
}

// A payment order's settled vouchers: the listed types of other documents, the filter trimmed,
// the order's own applications left out.
TEST(ReciboCancelaciones, OrdenDePagoConFiltroDeCuenta) {
  const QString tc = QStringLiteral("PG");
  // Besides the order's own 100, other documents settle the same invoice: NCC for 30 on P0001, ND
  // for 20 on P0002 and FCC for 10 on P0001. FCC is not a listed type and gives no row in either
  // block.
  const QString filas =
      ventas(QStringLiteral("FC"), QStringLiteral("000100000101A"), QStringLiteral("2026-12-01T00:00:00"), QStringLiteral("300"),
             QStringLiteral("P0001")) +
      aplicacion(tc, kRec, QStringLiteral("FC"), QStringLiteral("000100000101A"), QStringLiteral("100"), QStringLiteral("P0001")) +
      aplicacion(tc, kRec, QStringLiteral("FC"), QStringLiteral("000100000101A"), QStringLiteral("30"), QStringLiteral("P0001"),
                 QStringLiteral("NCC"), QStringLiteral("000200000003A")) +
      aplicacion(tc, kRec, QStringLiteral("FC"), QStringLiteral("000100000101A"), QStringLiteral("20"), QStringLiteral("P0002"),
                 QStringLiteral("ND"), QStringLiteral("000200000004A")) +
      aplicacion(tc, kRec, QStringLiteral("FC"), QStringLiteral("000100000101A"), QStringLiteral("10"), QStringLiteral("P0001"),
                 QStringLiteral("FCC"), QStringLiteral("000200000005A"));
  {
    Sesion s(filas);
    // Compared with its blanks, the filter would match no account and the NCC row would be lost.
    // It narrows the settled notes only: the applied rows of both P0001 and P0002 stay.
    const QStringList f = s.recibo(tc, kRec, QStringLiteral(" P0001 "));
    // One applied row per account and origin, then the settled note of the filtered account.
    EXPECT_EQ(s.columna(QStringLiteral("Columna6")), (QStringList{"", "", "NCC 000200000003A"}));
    EXPECT_EQ(f[5], QStringLiteral("Prm_ImporteMP = '30,00'"));
  }
  {
    Sesion s(filas);
    s.recibo(tc, kRec);
    EXPECT_EQ(s.columna(QStringLiteral("Columna6")), (QStringList{"", "", "NCC 000200000003A", "ND 000200000004A"}));
  }
}
}  // namespace recibosformulas_test
