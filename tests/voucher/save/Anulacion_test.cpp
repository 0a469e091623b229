// The annulment of a saved voucher whose fiscal print failed, on SQLite over rows the test
// writes as a save leaves them: the statements as sent, the rows read back, the types that free
// bonus details, mutual-society items or a reconciliation, and a failure that leaves the voucher
// exactly as it was saved.
#include "GrabacionFixture.h"

#include "common/AnulacionCpte.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Regional.h"
#include "totals/clsTotales.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace anulacion_test {
using grabaciontest::Form;
using vouchertest::lit;

namespace {

// An identifier is 13 characters: four of branch, eight of number and one of letter. 000100000042B
// splits into 0001, 00000042 and B, and the helpers below cut it at those fixed positions.
const QString kId = QStringLiteral("000100000042B");
const QString kOtro = QStringLiteral("000100000043B");
const QString kCobranza = QStringLiteral("000100000077X");
// Two U+00FF characters that open the detail text of an annulled entry row; the expected texts
// must include them.
const QString kFF = QString(2, QChar(0xFF));

// One entry row of a voucher with every amount given.
QString asiento(const char* tc, const QString& id, int secuencia, const char* importe) {
  // The same amount fills 14 columns, so a row adds up to 14 times its amount and a column that
  // was not cleared shows in the sum. The first arg call fills %1, the lowest marker, and the
  // second fills %2 to %6. The line break at the end lets rows be joined into one script.
  return QStringLiteral(
             "INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, [DEBE-HABER], Importe, "
             "CABIMPORTE, LIVA_ImpNetoGrav, LIVA_ImpNetoNGrav, LIVA_EXENTO, LIVA_ImpIVA, LIVA_ImpIVARec, LIVA_ImpIVA2, "
             "LIVA_ImpIVA3, LIVA_ImpIVA4, LIVA_Ret_Perc, LIVA_Ret_IBtos, LIVA_Ret_Ganancias, LIVA_TOTAL, CabNombre, "
             "DETALLE) VALUES (%1, '%2', '%3', '%4', '%5', '1110', 'D', %6, %6, %6, %6, %6, %6, %6, %6, %6, %6, %6, %6, "
             "%6, %6, 'Cliente', 'Venta')\n")
      .arg(secuencia)
      .arg(QLatin1String(tc), id.mid(0, 4), id.mid(4, 8), id.mid(12, 1), QLatin1String(importe));
}

// The rows a save leaves for the invoice kId (and a neighbour kOtro that must not move).
QString filasGuardadas() {
  QString s;
  // The neighbour gets the same kind of row as the invoice here and in most tables below, so a
  // statement with too wide a filter changes a count.
  for (const QString& id : {kId, kOtro})
    s += QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, anulada, Importe) VALUES ('FC  ', ") +
         lit(id) + QStringLiteral(", 0, 0, 1234.5)\n");
  // Three rows, with 1020.25 + 214.25 = 1234.5, let the tests tell that every row of the entry is
  // reached, not just the first.
  s += asiento("FC", kId, 1, "1234.5") + asiento("FC", kId, 2, "1020.25") + asiento("FC", kId, 3, "214.25");
  s += asiento("FC", kOtro, 1, "99");
  // The collection has its own type and number, so statements filtered by the invoice's key do not
  // reach it.
  s += asiento("CBCT", kCobranza, 1, "1234.5") + asiento("CBCT", kCobranza, 2, "1234.5");
  // The invoice applied to its delivery note, a credit note applied to the invoice, and others.
  s += QStringLiteral(
      "INSERT INTO MV_APLICACION (TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, "
      "IMPORTE) VALUES ('FC', '0001', '00000042', 'B', 'RM', '0001', '00000010', 'R', 1234.5)\n"
      "INSERT INTO MV_APLICACION (TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, "
      "IMPORTE) VALUES ('NC', '0001', '00000005', 'B', 'FC', '0001', '00000042', 'B', 100)\n"
      "INSERT INTO MV_APLICACION (TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, "
      "IMPORTE) VALUES ('FC', '0001', '00000043', 'B', 'RM', '0001', '00000011', 'R', 99)\n");
  // The invoice has two stock rows and the neighbour one; the tests expect exactly two to be
  // marked.
  s += QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, ANULADO) VALUES ('FC  ', ") + lit(kId) +
       QStringLiteral(", 0, 0)\n");
  s += QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, ANULADO) VALUES ('FC  ', ") + lit(kId) +
       QStringLiteral(", 0, 0)\n");
  s += QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, ANULADO) VALUES ('FC  ', ") + lit(kOtro) +
       QStringLiteral(", 0, 0)\n");
  for (const QString& id : {kId, kOtro})
    s += QStringLiteral("INSERT INTO V_MV_RESERVAS (TC, IDCOMPROBANTE, IDARTICULO, CANTIDAD) VALUES ('FC  ', ") + lit(id) +
         QStringLiteral(", '1001', 2)\n");
  s += QStringLiteral("INSERT INTO V_MV_MUTUALES (ID, FACTURA) VALUES (1, ") + lit(kId) +
       QStringLiteral(")\nINSERT INTO V_MV_MUTUALES (ID, FACTURA) VALUES (2, ") + lit(kOtro) + QStringLiteral(")\n");
  // IDNC holds the identifier of the invoice, although bonuses are freed for type NC. The tests
  // for that type reuse kId under another type, so this row has to match it.
  s += QStringLiteral("INSERT INTO V_MV_BONOS_DETALLE (IDTIPOBONO, IDBONO, IDNC) VALUES ('B', 1, ") + lit(kId) +
       QStringLiteral(")\nINSERT INTO V_MV_BONOS_DETALLE (IDTIPOBONO, IDBONO, IDNC) VALUES ('B', 2, ") + lit(kOtro) +
       QStringLiteral(")\n");
  // The pending credit note a debit note reconciled, and the rows the reconciliation made.
  s += QStringLiteral(
      "INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, Importe, CONCILIADO) VALUES "
      "(1, 'NCPE', '0002', '00000003', 'A', '2110', 50, 1)\n"
      "INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, Importe, TC_ORIGEN, CPTE_ORIGEN) VALUES "
      "(1, 'ND', '0001', '00000042', 'B', '2110', 50, 'NCPE', '000200000003A')\n");
  // The delivery note the invoice finished.
  s += QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FINALIZADA) VALUES ('RM  ', '000100000010R', 0, 1)\n");
  return s;
}

// The fixture writes the saved rows and fills the form as it stands after a save, since the
// annulment takes the customer's name and the amounts from the form and not from the tables.
struct Anulada : Form {
  Anulada() {
    ejecuta(filasGuardadas());
    // The blanks around the name are deliberate: the expected texts have it trimmed.
    caja("Nombre").setText(QStringLiteral("  Juan Perez  "));
    // The total and the collected amount differ so that the detail text shows which one was used:
    // 1234,5 on the voucher's entry and 1500 on the collection's.
    form.Totales().mTotal = rt::Money::fromDouble(1234.5);
    form.Totales().mTotalCobrado = rt::Money::fromDouble(1500);
  }
  rt::Value valor(const QString& sql, const char* campo) { return db.firstValue(sql, QLatin1String(campo)); }
  QString texto(const QString& sql, const char* campo) { return rt::toText(valor(sql, campo)); }
  long cuenta(const QString& desde) { return db.count(desde); }
  // Sum of every amount column of a voucher's entry rows.
  double sumaAsiento(const char* tc, const QString& id) {
    // SUM over no rows gives NULL, so a zero by itself does not prove that the rows are still
    // there; the tests count them as well.
    return rt::toDouble(valor(
        QStringLiteral("SELECT SUM(Importe + CABIMPORTE + LIVA_ImpNetoGrav + LIVA_ImpNetoNGrav + LIVA_EXENTO + "
                       "LIVA_ImpIVA + LIVA_ImpIVARec + LIVA_ImpIVA2 + LIVA_ImpIVA3 + LIVA_ImpIVA4 + LIVA_Ret_Perc + "
                       "LIVA_Ret_IBtos + LIVA_Ret_Ganancias + LIVA_TOTAL) AS S FROM MV_ASIENTOS WHERE TC = '") +
            QLatin1String(tc) + QStringLiteral("' AND SUCURSAL = '") + id.mid(0, 4) + QStringLiteral("' AND NUMERO = '") +
            id.mid(4, 8) + QStringLiteral("' AND LETRA = '") + id.mid(12, 1) + QStringLiteral("'"),
        "S"));
  }
  // Points the form at the pending credit note that filasGuardadas writes, 0002 00000003 A. It
  // must run before the statements are built, because type and number are read from the form then.
  // The blanks around the type check that it is trimmed.
  void ncpe() {
    form.lblTC->setText(QStringLiteral(" NCPE "));
    caja("AP_Sucursal").setText(QStringLiteral("0002"));
    caja("AP_Numero").setText(QStringLiteral("00000003"));
    caja("AP_Letra").setText(QStringLiteral("A"));
  }
};

}  // namespace

TEST(Anulacion, SentenciasComoSeEnvian) {
  Anulada f;
  // Tables that keep the number in parts are filtered by branch, number and letter; the others use
  // the 13-character identifier.
  const QString w = QStringLiteral(" AND SUCURSAL = '0001' AND NUMERO = '00000042' AND LETRA = 'B' ");
  // The type is sent padded to four characters, "FC  ", whatever blanks it came with. Applications
  // are deleted in both directions: first those where the invoice is applied to something else,
  // then those where it is the origin. The last statement belongs to type FC; the six before it
  // are common to the types checked here.
  const QStringList esperadas = {
      QStringLiteral("UPDATE V_MV_CPTE SET ANULADA = 1  WHERE TC = 'FC  ' AND IDCOMPROBANTE = '000100000042B'"),
      QStringLiteral("UPDATE MV_ASIENTOS SET Importe = 0, CABIMPORTE = 0, LIVA_ImpNetoGrav = 0, LIVA_ImpNetoNGrav = 0, "
                     "LIVA_EXENTO = 0, LIVA_ImpIVA = 0, LIVA_ImpIVARec = 0, LIVA_ImpIVA2 = 0, LIVA_ImpIVA3 = 0, "
                     "LIVA_ImpIVA4 = 0, LIVA_Ret_Perc = 0, LIVA_Ret_IBtos = 0, LIVA_Ret_Ganancias = 0, LIVA_TOTAL = 0, "
                     "CabNombre = 'Anulado ** Juan Perez', DETALLE = '") +
          kFF + QStringLiteral("Anulado ** Importe (1234,5) **' WHERE TC = 'FC  '") + w,
      QStringLiteral("DELETE MV_APLICACION WHERE TC = 'FC  '") + w,
      QStringLiteral("DELETE MV_APLICACION WHERE TCO_ORIGEN = 'FC  ' AND SUCURSAL_ORIGEN = '0001' AND NUMERO_ORIGEN = "
                     "'00000042' AND LETRA_ORIGEN = 'B' "),
      QStringLiteral("UPDATE V_MV_STOCK SET ANULADO = 1 WHERE TC = 'FC  ' AND IDCOMPROBANTE = '000100000042B'"),
      QStringLiteral("DELETE V_MV_RESERVAS WHERE TC = 'FC  ' AND IDCOMPROBANTE = '000100000042B'"),
      QStringLiteral("UPDATE V_MV_MUTUALES SET FACTURA=NULL WHERE FACTURA= '000100000042B'\r"),
  };
  EXPECT_EQ(f.grabacion().SentenciasAnulacion(QStringLiteral(" FC "), kId), esperadas);

  f.ncpe();
  const QStringList nd = f.grabacion().SentenciasAnulacion(QStringLiteral("ND"), kId);
  // Six common statements plus the two of the reconciliation; a debit note has none for
  // mutual-society items. The assertion stops the test before the indexes below could run past the
  // end.
  ASSERT_EQ(nd.size(), 8);
  // The pending credit note is released first and then the rows that the reconciliation made are
  // deleted, found through the origin's type and identifier.
  EXPECT_EQ(nd[6], QStringLiteral("UPDATE MV_ASIENTOS SET CONCILIADO = 0 WHERE TC = 'NCPE' AND SUCURSAL = '0002' AND "
                                  "NUMERO = '00000003' AND LETRA = 'A'\r"));
  EXPECT_EQ(nd[7], QStringLiteral("DELETE MV_ASIENTOS WHERE TC_ORIGEN = 'NCPE' AND CPTE_ORIGEN = '000200000003A'"));
  // The form still points at the pending credit note, yet a credit note ends with its bonus
  // statement. The lower-case type is accepted.
  EXPECT_EQ(f.grabacion().SentenciasAnulacion(QStringLiteral("nc"), kId).last(),
            QStringLiteral("UPDATE V_MV_BONOS_DETALLE SET IDNC=NULL WHERE IDNC = '000100000042B'\r"));
}

TEST(Anulacion, FacturaAnuladaEnSuLugar) {
  Anulada f;
  f.grabacion().GeneraScriptAnulacion(QStringLiteral("FC"), kId);
  // A successful annulment shows the operator no message.
  EXPECT_TRUE(f.dialogs.asked().empty());

  const QString cab = QStringLiteral("SELECT anulada FROM V_MV_CPTE WHERE IDCOMPROBANTE = ");
  EXPECT_TRUE(rt::toBool(f.valor(cab + lit(kId), "anulada")));
  EXPECT_FALSE(rt::toBool(f.valor(cab + lit(kOtro), "anulada")));

  // The rows were written with type 'FC' and the statement filters on 'FC  ', so this also depends
  // on a comparison that ignores trailing blanks.
  EXPECT_EQ(f.sumaAsiento("FC", kId), 0.0);
  EXPECT_EQ(f.cuenta(QStringLiteral("MV_ASIENTOS WHERE TC = 'FC' AND NUMERO = '00000042'")), 3);  // rows kept
  EXPECT_EQ(f.cuenta(QStringLiteral("MV_ASIENTOS WHERE TC = 'FC' AND NUMERO = '00000042' AND CabNombre = "
                                    "'Anulado ** Juan Perez' AND DETALLE = ") +
                     lit(kFF + QStringLiteral("Anulado ** Importe (1234,5) **"))),
            3);
  // 99 x 14 = 1386, the neighbour's amounts as written.
  EXPECT_EQ(f.sumaAsiento("FC", kOtro), 99.0 * 14);
  EXPECT_EQ(f.sumaAsiento("CBCT", kCobranza), 1234.5 * 14 * 2);  // the collection is the caller's

  // Of the three applications, the invoice's own and the credit note's that has it as origin are
  // gone; the neighbour's remains.
  EXPECT_EQ(f.cuenta(QStringLiteral("MV_APLICACION")), 1);
  EXPECT_EQ(f.cuenta(QStringLiteral("MV_APLICACION WHERE NUMERO = '00000043'")), 1);
  // The two counts work together: two rows marked in all and two of them the invoice's, so the
  // neighbour's stays unmarked.
  EXPECT_EQ(f.cuenta(QStringLiteral("V_MV_STOCK WHERE ANULADO = 1")), 2);
  EXPECT_EQ(f.cuenta(QStringLiteral("V_MV_STOCK WHERE ANULADO = 1 AND IDCOMPROBANTE = ") + lit(kId)), 2);
  EXPECT_EQ(f.cuenta(QStringLiteral("V_MV_RESERVAS")), 1);
  EXPECT_EQ(f.cuenta(QStringLiteral("V_MV_RESERVAS WHERE IDCOMPROBANTE = ") + lit(kOtro)), 1);
  EXPECT_EQ(f.cuenta(QStringLiteral("V_MV_MUTUALES WHERE FACTURA IS NULL")), 1);
  EXPECT_EQ(f.cuenta(QStringLiteral("V_MV_MUTUALES WHERE ID = 1 AND FACTURA IS NULL")), 1);
  EXPECT_EQ(f.cuenta(QStringLiteral("V_MV_BONOS_DETALLE WHERE IDNC IS NULL")), 0);
  EXPECT_EQ(f.cuenta(QStringLiteral("V_MV_CPTE WHERE TC = 'RM' AND FINALIZADA = 1")), 1);  // not reopened here
  // A failed script leaves a row in AUX_ERR, so an empty table confirms that none of the
  // statements was refused.
  EXPECT_EQ(f.cuenta(QStringLiteral("AUX_ERR")), 0);
}

// What each type frees besides the common rows.
TEST(Anulacion, LoQueLiberaCadaTipo) {
  // The four numbers are row counts after the annulment: bonuses freed, mutual-society items
  // freed, pending credit notes still reconciled and reconciliation rows still present.
  struct Caso {
    const char* tc;
    bool conNCPE;
    long bonosLibres, mutualesLibres, conciliados, generadas;
  };
  // NC frees its bonus and FC its mutual-society item, in upper or lower case. The reconciliation
  // is undone only when both conditions hold: ND without a pending credit note on the form leaves
  // 1 and 1, and so does TK with one.
  const Caso casos[] = {
      {"NC", false, 1, 0, 1, 1}, {"nc", false, 1, 0, 1, 1}, {"FC", false, 0, 1, 1, 1}, {"fc", false, 0, 1, 1, 1},
      {"ND", true, 0, 0, 0, 0},  {" nd ", true, 0, 0, 0, 0}, {"ND", false, 0, 0, 1, 1}, {"TK", true, 0, 0, 1, 1},
  };
  for (const Caso& c : casos) {
    // Each case needs its own database, since an annulment would change the rows the next one
    // counts.
    Anulada f;
    if (c.conNCPE) f.ncpe();
    f.grabacion().GeneraScriptAnulacion(QLatin1String(c.tc), kId);
    const std::string que = std::string(c.tc) + (c.conNCPE ? " NCPE" : "");
    EXPECT_EQ(f.cuenta(QStringLiteral("V_MV_BONOS_DETALLE WHERE IDNC IS NULL")), c.bonosLibres) << que;
    // The neighbour's bonus keeps its link for every type, including NC, which frees the
    // invoice's.
    EXPECT_EQ(f.cuenta(QStringLiteral("V_MV_BONOS_DETALLE WHERE IDNC = ") + lit(kOtro)), 1) << que;
    EXPECT_EQ(f.cuenta(QStringLiteral("V_MV_MUTUALES WHERE FACTURA IS NULL")), c.mutualesLibres) << que;
    EXPECT_EQ(f.cuenta(QStringLiteral("MV_ASIENTOS WHERE TC = 'NCPE' AND CONCILIADO = 1")), c.conciliados) << que;
    EXPECT_EQ(f.cuenta(QStringLiteral("MV_ASIENTOS WHERE TC_ORIGEN = 'NCPE'")), c.generadas) << que;
  }
}

TEST(Anulacion, TextosDeLaAnulacion) {
  const QString sesenta = QString(60, QLatin1Char('x'));
  // The prefix and its blank take 11 characters, so 39 of the 60 x's fit within 50. With 38 y's
  // the cut falls just after the blank, which is then dropped, leaving 49. An empty or blank name
  // leaves the prefix alone, without its trailing blank.
  const std::pair<QString, QString> nombres[] = {
      {QString(), QStringLiteral("Anulado **")},
      {QStringLiteral("   "), QStringLiteral("Anulado **")},
      {QStringLiteral("  Juan  "), QStringLiteral("Anulado ** Juan")},
      {sesenta, QStringLiteral("Anulado ** ") + QString(39, QLatin1Char('x'))},
      // Cut at 50, the blank that ends up last is dropped.
      {QString(38, QLatin1Char('y')) + QStringLiteral(" zzzz"), QStringLiteral("Anulado ** ") + QString(38, QLatin1Char('y'))},
  };
  for (const auto& [nombre, esperado] : nombres) EXPECT_EQ(common::NombreAnulado(nombre), esperado) << nombre.toStdString();
  EXPECT_EQ(common::NombreAnulado(sesenta).size(), 50);

  struct Importe {
    double valor;
    bool puntoDecimal;
    const char* texto;
  };
  // The amount prints with up to four decimals, no trailing zeros and no thousands separator:
  // 1000000 stays as it is.
  const Importe importes[] = {{1234.5, false, "1234,5"}, {1234.5, true, "1234.5"},   {0, false, "0"},
                              {1000000, false, "1000000"}, {12.3456, false, "12,3456"}, {-5.25, false, "-5,25"}};
  for (const Importe& i : importes) {
    // The decimal sign follows the regional settings in force at the moment of the call: 1234.5
    // reads "1234,5" under esAR and "1234.5" under decimalPoint. The settings must therefore be
    // chosen before DetalleAnulado runs.
    rt::RegionalGuard regional(i.puntoDecimal ? rt::Regional::decimalPoint() : rt::Regional::esAR());
    EXPECT_EQ(common::DetalleAnulado(rt::Money::fromDouble(i.valor)),
              kFF + QStringLiteral("Anulado ** Importe (") + QLatin1String(i.texto) + QStringLiteral(") **"))
        << i.valor;
  }
}

TEST(Anulacion, NombreConApostrofeQuedaComoSeEscribio) {
  Anulada f;
  // Replaces the fixture's name. With the prefix it comes to 39 characters, under the limit of 50,
  // so the stored text can be compared whole.
  f.caja("Nombre").setText(QStringLiteral("O'Brien; DELETE V_MV_CPTE --"));
  f.grabacion().GeneraScriptAnulacion(QStringLiteral("FC"), kId);
  EXPECT_EQ(f.texto(QStringLiteral("SELECT CabNombre FROM MV_ASIENTOS WHERE TC = 'FC' AND NUMERO = '00000042'"), "CabNombre"),
            QStringLiteral("Anulado ** O'Brien; DELETE V_MV_CPTE --"));
  // The invoice, its neighbour and the delivery note are all still there, so the name was stored
  // as text and no part of it ran as a statement.
  EXPECT_EQ(f.cuenta(QStringLiteral("V_MV_CPTE")), 3);
}

// The collection entry and the origin join the voucher's annulment.
TEST(Anulacion, ConCobranzaYOrigen) {
  struct Caso {
    const char* apTc;
    const char* apId;
    long origenAbierto;
  };
  // The origin is reopened only when both its type and its identifier are given. The type "..."
  // counts as no origin, just like an empty one, and an empty identifier leaves the delivery note
  // finished even with type RM.
  const Caso casos[] = {{"RM", "000100000010R", 1}, {"...", "000100000010R", 0}, {"", "000100000010R", 0}, {"RM", "", 0}};
  for (const Caso& c : casos) {
    Anulada f;
    EXPECT_TRUE(f.grabacion().AnulaComprobante(QStringLiteral("FC"), kId, kCobranza, QLatin1String(c.apTc),
                                               QLatin1String(c.apId)));
    EXPECT_EQ(f.sumaAsiento("CBCT", kCobranza), 0.0) << c.apTc;
    // The collection's detail carries the collected amount, 1500, while the name is the same as on
    // the voucher's entry.
    EXPECT_EQ(f.cuenta(QStringLiteral("MV_ASIENTOS WHERE TC = 'CBCT' AND CabNombre = 'Anulado ** Juan Perez' AND DETALLE = ") +
                       lit(kFF + QStringLiteral("Anulado ** Importe (1500) **"))),
              2);
    // A count of 1 means that FINALIZADA went from the 1 written by the fixture back to 0.
    EXPECT_EQ(f.cuenta(QStringLiteral("V_MV_CPTE WHERE TC = 'RM' AND FINALIZADA = 0")), c.origenAbierto) << c.apTc;
    EXPECT_EQ(f.sumaAsiento("FC", kId), 0.0);
  }
}

// A statement the database refuses (the third: its table is gone) leaves everything as saved.
TEST(Anulacion, UnaFallaNoAnulaNada) {
  Anulada f;
  // The header and entry updates come before the deletion that needs this table, so they have
  // already run when it fails, and the checks below show that they were undone.
  f.ejecuta(QStringLiteral("DROP TABLE MV_APLICACION"));
  // The expected message has to be registered before the call that raises it. Its text must name
  // the missing table.
  f.dialogs.expectMsgBox().title(QStringLiteral("Aviso al Operador!")).style(ui::vbCritical).promptContains(
      QStringLiteral("MV_APLICACION"));
  EXPECT_FALSE(f.grabacion().AnulaComprobante(QStringLiteral("FC"), kId, kCobranza, QStringLiteral("RM"),
                                              QStringLiteral("000100000010R")));
  EXPECT_EQ(f.cuenta(QStringLiteral("V_MV_CPTE WHERE anulada = 1")), 0);
  // 2469 x 14 = 34566, the same sum as before the attempt.
  EXPECT_EQ(f.sumaAsiento("FC", kId), (1234.5 + 1020.25 + 214.25) * 14);
  EXPECT_EQ(f.cuenta(QStringLiteral("MV_ASIENTOS WHERE CabNombre LIKE 'Anulado%'")), 0);
  // The collection and the delivery note's closing are undone along with the voucher, so the three
  // stand or fall together.
  EXPECT_EQ(f.sumaAsiento("CBCT", kCobranza), 1234.5 * 14 * 2);
  EXPECT_EQ(f.cuenta(QStringLiteral("V_MV_STOCK WHERE ANULADO = 1")), 0);
  EXPECT_EQ(f.cuenta(QStringLiteral("V_MV_RESERVAS")), 2);
  EXPECT_EQ(f.cuenta(QStringLiteral("V_MV_MUTUALES WHERE FACTURA IS NULL")), 0);
  EXPECT_EQ(f.cuenta(QStringLiteral("V_MV_CPTE WHERE TC = 'RM' AND FINALIZADA = 1")), 1);
  // The error record has to outlive the undoing of the annulment, or there would be no trace of
  // the failure.
  EXPECT_EQ(f.cuenta(QStringLiteral("AUX_ERR")), 1);
  // The record holds the first statement although the third was the one refused, so it keeps more
  // of the script than the line that failed.
  EXPECT_TRUE(f.texto(QStringLiteral("SELECT Sql FROM AUX_ERR"), "Sql").contains(QStringLiteral("UPDATE V_MV_CPTE SET ANULADA = 1")));
}
}  // namespace anulacion_test
