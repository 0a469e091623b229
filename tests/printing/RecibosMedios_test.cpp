// The right side of receipt rows: the sign rule of cash lines, currencies, retentions and
// discounts into totals, cheques, banks and cards, and the lines held back by the account filter.
#include "printing/IMP_Recibos.h"

#include "printing/RecibosFixture.h"

#include <gtest/gtest.h>

namespace recibosmedios_test {
using namespace recibostest;

namespace {

const QString kRec = QStringLiteral("000100000010X");
const QString kCaja = QStringLiteral("1110100001");
const QString kCheques = QStringLiteral("1110100002");
const QString kTarjeta = QStringLiteral("1130100001");

// One applied voucher of 500 plus the invoice it points to, without which the origin lookup would
// fail. It fills one row on the left, so a single entry line ties with it and the applied vouchers
// lead; two entry lines take the lead from it.
QString unaAplicada(const QString& tc) {
  return aplicacion(tc, kRec, QStringLiteral("FC"), QStringLiteral("000100000101A"), QStringLiteral("500")) +
         ventas(QStringLiteral("FC"), QStringLiteral("000100000101A"), QStringLiteral("2026-12-01T00:00:00"),
                QStringLiteral("500"));
}

// The index of a formula by its name.
QString formula(const QStringList& f, const QString& nombre) {
  // Returns the whole element, name and value. The " =" after the name keeps a name from matching
  // a longer one that begins the same way, and a missing formula gives an empty string, so the
  // comparison fails without an index out of range.
  for (const QString& e : f)
    if (e.startsWith(nombre + QStringLiteral(" ="))) return e;
  return QString();
}

}  // namespace

// Cash is negated on a "CB"/"CBFP" credit and, while the applied vouchers lead, on a payment
// order's debit; every other case prints as recorded.
TEST(ReciboMedios, SignoDelEfectivo) {
  struct Caso {
    const char* tc;
    const char* lado;
    bool lideranAsientos;
    const char* columna8;
    const char* mp;
  };
  // The two "PG" debits differ only in which list leads: -500,00 when the applied vouchers do,
  // 500,00 when the entry lines do, where two lines add up to 1.000,00. The row's amount has no
  // thousands separator; the formula's has one.
  const QList<Caso> casos = {
      {"CB", "H", false, "-500,00", "-500,00"},  {"CBFP", "H", false, "-500,00", "-500,00"},
      {"CBCT", "H", false, "500,00", "500,00"},  {"CB", "D", false, "500,00", "500,00"},
      {"PG", "D", false, "-500,00", "-500,00"},  {"PG", "D", true, "500,00", "1.000,00"},
      {"OPG", "H", false, "500,00", "500,00"},
  };
  for (const Caso& c : casos) {
    const QString tc = QString::fromLatin1(c.tc);
    SCOPED_TRACE(testing::Message() << c.tc << " " << c.lado << (c.lideranAsientos ? " asientos" : " aplicaciones"));
    QString filas = unaAplicada(tc) + asiento(tc, kRec, kCaja, QString::fromLatin1(c.lado), QStringLiteral("500"));
    // A second line makes two entries against one application, which is what hands the lead to the
    // entry lines.
    if (c.lideranAsientos) filas += asiento(tc, kRec, kCaja, QString::fromLatin1(c.lado), QStringLiteral("500"));
    Sesion s(filas);
    const QStringList f = s.recibo(tc, kRec);
    EXPECT_EQ(s.columna(QStringLiteral("Columna8"))[0], QString::fromLatin1(c.columna8));
    EXPECT_EQ(s.columna(QStringLiteral("Columna4"))[0], QStringLiteral("Caja"));
    EXPECT_EQ(formula(f, QStringLiteral("Prm_ImporteMP")), QStringLiteral("Prm_ImporteMP = '") + QString::fromLatin1(c.mp) + "'");
  }
}

TEST(ReciboMedios, MonedaExtranjera) {
  // The values are pasted into the INSERT as SQL literals, so text brings its own quotes. At a
  // quotation of 350, an amount of 35000 is 100 units of the foreign currency.
  const QList<QPair<QString, QString>> dolares = {{"Moneda", "'2'"}, {"Cotizacion", "350"}};
  const QStringList cols = {QStringLiteral("Columna8"), QStringLiteral("Columna10"), QStringLiteral("Columna12"),
                            QStringLiteral("Columna13"), QStringLiteral("Columna6")};
  {  // the entry lines lead
    Sesion s(asiento(QStringLiteral("CBCT"), kRec, kCaja, QStringLiteral("D"), QStringLiteral("35000"), dolares));
    s.recibo(QStringLiteral("CBCT"), kRec);
    EXPECT_EQ(s.filas(cols)[0], (QStringList{"35000,00", "2", "350", "100", "Cotiz: 350 Cant: 100"}));
  }
  {  // the applied vouchers lead
    Sesion s(unaAplicada(QStringLiteral("CBCT")) +
             asiento(QStringLiteral("CBCT"), kRec, kCaja, QStringLiteral("D"), QStringLiteral("35000"), dolares));
    s.recibo(QStringLiteral("CBCT"), kRec);
    // Amount, currency and quotation are still written, but the quotient and its "Cotiz" text
    // appear only when the entry lines lead.
    EXPECT_EQ(s.filas(cols)[0], (QStringList{"35000,00", "2", "350", "", ""}));
  }
  {  // no quotation: no quotient is written
    Sesion s(asiento(QStringLiteral("CBCT"), kRec, kCaja, QStringLiteral("D"), QStringLiteral("35000"),
                     {{"Moneda", "'2'"}, {"Cotizacion", "0"}}));
    s.recibo(QStringLiteral("CBCT"), kRec);
    // Dividing 35000 by a quotation of 0 has no result, so the quotient and its text stay empty
    // while the quotation prints as 0.
    EXPECT_EQ(s.filas(cols)[0], (QStringList{"35000,00", "2", "0", "", ""}));
  }
  {  // the local currency: the amount as read
    Sesion s(asiento(QStringLiteral("CB"), kRec, kCaja, QStringLiteral("H"), QStringLiteral("120.5"),
                     {{"Moneda", "'1'"}, {"Cotizacion", "1"}}));
    s.recibo(QStringLiteral("CB"), kRec);
    // Only Columna8 takes the "CB" credit's negative sign and its two decimals; Columna13 keeps
    // the positive 120,5.
    EXPECT_EQ(s.filas(cols)[0], (QStringList{"-120,50", "1", "1", "120,5", ""}));
  }
}

// Retentions and discounts only add to their totals and use up their line's row.
TEST(ReciboMedios, RetencionesYDescuentos) {
  const QString tc = QStringLiteral("CBCT");
  // The setting sends RO01 to SUSS, and its lower-case value is accepted. RO02 has no setting, so
  // its 7 joins the 20 of RI01 under IVA, giving 27. The first detail is blank and is passed over
  // for the concept; "otro" comes after a usable one and is ignored.
  Sesion s(impresiontest::cfg(QStringLiteral("CTA_RET_OTRA_RO01"), QStringLiteral("su")) +
           asiento(tc, kRec, QStringLiteral("RO01"), QStringLiteral("D"), QStringLiteral("11"), {{"DETALLE", "'  '"}}) +
           asiento(tc, kRec, QStringLiteral("RO02"), QStringLiteral("D"), QStringLiteral("7"), {{"DETALLE", "'Cobro de O''Brien'"}}) +
           asiento(tc, kRec, QStringLiteral("RI01"), QStringLiteral("D"), QStringLiteral("20")) +
           asiento(tc, kRec, QStringLiteral("RB01"), QStringLiteral("D"), QStringLiteral("30")) +
           asiento(tc, kRec, QStringLiteral("RG01"), QStringLiteral("D"), QStringLiteral("40")) +
           asiento(tc, kRec, QStringLiteral("DESC01"), QStringLiteral("D"), QStringLiteral("5")) +
           asiento(tc, kRec, kCaja, QStringLiteral("D"), QStringLiteral("100"), {{"DETALLE", "'otro'"}}) +
           asiento(tc, kRec, QStringLiteral("C0001"), QStringLiteral("H"), QStringLiteral("213")));
  const QStringList f = s.recibo(tc, kRec);
  // Seven rows carry nothing on the right, one the cash; the customer's line gives way and ends.
  EXPECT_EQ(s.columna(QStringLiteral("Columna8")), (QStringList{"", "", "", "", "", "", "100,00", ""}));
  EXPECT_EQ(formula(f, QStringLiteral("Prm_RetSUSS")), QStringLiteral("Prm_RetSUSS = '11,00'"));
  EXPECT_EQ(formula(f, QStringLiteral("Prm_RetIVA")), QStringLiteral("Prm_RetIVA = '27,00'"));
  EXPECT_EQ(formula(f, QStringLiteral("Prm_RetIBrtos")), QStringLiteral("Prm_RetIBrtos = '30,00'"));
  EXPECT_EQ(formula(f, QStringLiteral("Prm_RetGanancias")), QStringLiteral("Prm_RetGanancias = '40,00'"));
  EXPECT_EQ(formula(f, QStringLiteral("Prm_DescuentosOtorgados")), QStringLiteral("Prm_DescuentosOtorgados = '5,00'"));
  // The first non-blank detail, its apostrophe cleaned so it cannot end the formula's value.
  EXPECT_EQ(formula(f, QStringLiteral("Prm_Concepto")), QStringLiteral("Prm_Concepto = 'Cobro de OBrien'"));
  // Cash of 100 plus 11, 27, 30, 40 and 5 of retentions and discount makes 213. The customer's own
  // line of 213 is not added, or the total would double.
  EXPECT_EQ(f[12], QStringLiteral("TOTAL =  '213,00'"));
}

// A filter equal to the discount account clears it: that line no longer counts as a discount.
TEST(ReciboMedios, FiltroIgualALaCuentaDeDescuento) {
  const QString tc = QStringLiteral("PG");
  Sesion s(asiento(tc, kRec, QStringLiteral("DESC01"), QStringLiteral("H"), QStringLiteral("5")) +
           asiento(tc, kRec, kCaja, QStringLiteral("H"), QStringLiteral("100")));
  const QStringList f = s.recibo(tc, kRec, QStringLiteral(" DESC01 "));
  EXPECT_EQ(formula(f, QStringLiteral("Prm_DescuentosOtorgados")), QStringLiteral("Prm_DescuentosOtorgados = '0,00'"));
  // Two entry lines but a single row: the line on the filtered account is held back and the cash
  // line takes its place.
  EXPECT_EQ(s.columna(QStringLiteral("Columna8")), QStringList{QStringLiteral("100,00")});
}

TEST(ReciboMedios, ChequesYBancos) {
  const QString tc = QStringLiteral("CB");
  // Three shapes of line: an own cheque with every field set, a cheque whose bank id has no name
  // on record, and a bank account line without a bank id. The first also carries a foreign
  // currency and quotation, which must not reach the printed columns.
  const QString filas =
      asiento(tc, kRec, kCheques, QStringLiteral("H"), QStringLiteral("1000"),
              {{"ChPropio", "1"}, {"NroComprobanteBancario", "'a123'"}, {"TJ_Observaciones", "' 20-12345678/9 '"},
               {"IdBanco", "'11'"}, {"Vencimiento", "'2027-01-15T00:00:00'"}, {"Moneda", "'2'"}, {"Cotizacion", "350"}}) +
      asiento(tc, kRec, kCheques, QStringLiteral("H"), QStringLiteral("200"),
              {{"ChPropio", "0"}, {"NroComprobanteBancario", "'B7'"}, {"IdBanco", "'99'"}}) +
      asiento(tc, kRec, QStringLiteral("1110207"), QStringLiteral("H"), QStringLiteral("300"),
              {{"NroComprobanteBancario", "'TR-5'"}, {"TJ_Observaciones", "'20-1'"}});
  const QStringList cols = {QStringLiteral("Columna4"), QStringLiteral("Columna5"), QStringLiteral("Columna6"),
                            QStringLiteral("Columna7"), QStringLiteral("Columna8"), QStringLiteral("Columna10"),
                            QStringLiteral("Columna12"), QStringLiteral("Columna13")};
  {
    Sesion s(impresiontest::cfg(QStringLiteral("IncluirCuitLibrador"), QStringLiteral("si")) + filas);
    const QStringList f = s.recibo(tc, kRec);
    const QList<QStringList> r = s.filas(cols);
    ASSERT_EQ(r.size(), 3);
    // The number is put in upper case, and the drawer's id loses its blanks, dash and slash: "
    // 20-12345678/9 " becomes 20123456789. Despite the line's currency 2, Columna10 reads "   1"
    // and the quotation columns are empty.
    EXPECT_EQ(r[0], (QStringList{"Valores a depositar(Propio)", "A123 (20123456789)", "11-Banco Demo", "15/01/2027",
                                 "1000,00", "   1", "", ""}));
    // A bank without a name leaves its id and the dash. No drawer's id was recorded, so no
    // parentheses are added even with the setting on.
    EXPECT_EQ(r[1], (QStringList{"Valores a depositar", "B7", "99-", "", "200,00", "   1", "", ""}));
    EXPECT_EQ(r[2], (QStringList{"Banco Demo", "TR-5 (201)", "-", "", "300,00", "   1", "", ""}));
    // Never negated, whatever the side.
    EXPECT_EQ(formula(f, QStringLiteral("Prm_ImporteMP")), QStringLiteral("Prm_ImporteMP = '1.500,00'"));
  }
  {
    Sesion s(filas);
    s.recibo(tc, kRec);
    // Without the IncluirCuitLibrador setting the same lines print the number alone.
    EXPECT_EQ(s.columna(QStringLiteral("Columna5")), (QStringList{"A123", "B7", "TR-5"}));
  }
}

TEST(ReciboMedios, Tarjetas) {
  const QString tc = QStringLiteral("CBCT");
  // The first line has a coupon and instalments but a NULL member number; the second has just the
  // member number. ChPropio is 0 on the first, yet both print "(Propio)": unlike a cheque's, a
  // card's label does not depend on it.
  Sesion s(asiento(tc, kRec, kTarjeta, QStringLiteral("D"), QStringLiteral("450"),
                   {{"TJ_NroCupon", "'cup-9'"}, {"TJ_NroSocio", "NULL"}, {"TJ_Cuotas", "3"}, {"ChPropio", "0"}}) +
           asiento(tc, kRec, kTarjeta, QStringLiteral("D"), QStringLiteral("50"), {{"TJ_NroSocio", "'4509'"}}));
  s.recibo(tc, kRec);
  const QList<QStringList> r = s.filas({QStringLiteral("Columna4"), QStringLiteral("Columna5"), QStringLiteral("Columna6"),
                                        QStringLiteral("Columna7"), QStringLiteral("Columna8"), QStringLiteral("Columna10")});
  ASSERT_EQ(r.size(), 2);
  EXPECT_EQ(r[0], (QStringList{"Tarjetas a cobrar(Propio)", "CUP-9", "", QString::fromUtf8(" Nº Cuotas 3"), "450,00", "   1"}));
  EXPECT_EQ(r[1], (QStringList{"Tarjetas a cobrar(Propio)", "", "Socio: 4509", QString::fromUtf8(" Nº Cuotas "), "50,00", "   1"}));
  // The row comparison above cannot tell NULL from empty text, so the column is read again by
  // itself: a NULL member number must leave NULL, not "". The amount 450,00 singles out the row.
  EXPECT_TRUE(s.db.firstValue(QStringLiteral("SELECT Columna6 FROM AUX_MV_CPTE WHERE Columna8 = '450,00'"),
                              QStringLiteral("Columna6"))
                  .isNull());
}

// With the filter on the applied voucher's account, its cash, debit and card lines give way to the
// next line; a cheque on it still prints.
TEST(ReciboMedios, LineasRetenidasPorElFiltro) {
  const QString tc = QStringLiteral("PG");
  struct Caso {
    const char* cuenta;
    const char* columna4;
  };
  // The first account holds cheques and prints its own line. The other three are held back, so the
  // first row shows the following line, on 1110100005, as "Deposito en cuenta".
  const QList<Caso> casos = {
      {"1110100002", "Valores a depositar"},
      {"1120100001", "Deposito en cuenta"},
      {"1130100001", "Deposito en cuenta"},
      {"1110100001", "Deposito en cuenta"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cuenta);
    const QString cuenta = QString::fromLatin1(c.cuenta);
    // Two applied vouchers against two entry lines, both vouchers on the filtered account. The
    // second entry line is on another account, so there is something to print in the first row
    // when the first line gives way.
    Sesion s(ventas(QStringLiteral("FC"), QStringLiteral("000100000101A"), QStringLiteral("2026-12-01T00:00:00"),
                    QStringLiteral("10"), cuenta) +
             ventas(QStringLiteral("FC"), QStringLiteral("000100000102A"), QStringLiteral("2026-12-01T00:00:00"),
                    QStringLiteral("10"), cuenta) +
             aplicacion(tc, kRec, QStringLiteral("FC"), QStringLiteral("000100000101A"), QStringLiteral("10"), cuenta) +
             aplicacion(tc, kRec, QStringLiteral("FC"), QStringLiteral("000100000102A"), QStringLiteral("10"), cuenta) +
             asiento(tc, kRec, cuenta, QStringLiteral("H"), QStringLiteral("10")) +
             asiento(tc, kRec, QStringLiteral("1110100005"), QStringLiteral("H"), QStringLiteral("10")));
    s.recibo(tc, kRec, cuenta);
    EXPECT_EQ(s.columna(QStringLiteral("Columna4"))[0], QString::fromLatin1(c.columna4));
  }
}

TEST(ReciboMedios, EsCuentaRetencion) {
  Sesion s;
  // The answer is the account itself when it belongs to the group asked for, and an empty string
  // otherwise, so callers can test it for emptiness.
  EXPECT_EQ(printing::EsCuentaRetencion(QStringLiteral("RI01"), QStringLiteral("RI")), QStringLiteral("RI01"));
  EXPECT_EQ(printing::EsCuentaRetencion(QStringLiteral("RI01"), QStringLiteral("RG")), QString());
  EXPECT_EQ(printing::EsCuentaRetencion(QString(), QStringLiteral("RI")), QString());
  // Quotes inside the account are part of the value looked for and do not widen the match; the
  // result is empty as for any unknown account.
  EXPECT_EQ(printing::EsCuentaRetencion(QStringLiteral("x' OR '1'='1"), QStringLiteral("RI")), QString());
}
}  // namespace recibosmedios_test
