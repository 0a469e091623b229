// The stock cost entry: which movements get one, its sides, sums per account, numbering, the
// operator's refusals, the row-by-row mode, and the entries run on SQLite balancing.

#include "stock/StockFixture.h"

#include "common/Scripts.h"
#include "platform/helper/ClsUtiles.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace generaasientostock_test {
using namespace stocktest;

namespace {

// Gives an article code as an SQL literal in the 25-wide form of AjustaCodigo. The quotes are
// simply put around it, so the code must not contain an apostrophe.
QString q25(const char* c) {
  return QStringLiteral("'") + helper::utiles().AjustaCodigo(QString::fromLatin1(c), 25) + QStringLiteral("'");
}
// Builds one INSERT for an article. A null account becomes SQL NULL rather than an empty string,
// and the closing line break lets the statements be joined into one script.
QString articulo(const char* codigo, const char* cuenta) {
  return QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, cuentacontableC) VALUES (") + q25(codigo) +
         QStringLiteral(", 'ART', ") +
         (cuenta ? QStringLiteral("'") + QString::fromLatin1(cuenta) + QStringLiteral("'") : QStringLiteral("NULL")) +
         QStringLiteral(")\n");
}

// Articles 1001 and 1002 on account A1, 1003 on A2, 1004 without one. Stock motive 1 on M1,
// 2 without account; sale motive 1 on CMV1, 2 without; journals for RM, CMV and the stock types.
QString fixture() {
  // The statements are joined into one text that the session runs when it is built. The tests
  // below rely on these exact accounts, on the CMV voucher's last number 7 and on its letter X.
  QString s = articulo("1001", "A1") + articulo("1002", "A1") + articulo("1003", "A2") + articulo("1004", nullptr);
  s += QStringLiteral(
      "INSERT INTO V_TA_MOTIVOSTOCK (IDMOTIVOSTOCK, Descripcion, CUENTACONTABLE) VALUES ('   1', 'REMITOS', 'M1')\n"
      "INSERT INTO V_TA_MOTIVOSTOCK (IDMOTIVOSTOCK, Descripcion, CUENTACONTABLE) VALUES ('   2', 'SIN CUENTA', ' ')\n"
      "INSERT INTO V_TA_MOTIVOVTA (IdMotivoVta, Descripcion) VALUES ('   1', 'VENTA')\n"
      "INSERT INTO V_TA_MOTIVOVTA (IdMotivoVta, Descripcion) VALUES ('   2', 'VENTA SIN COSTO')\n"
      "INSERT INTO V_TA_INPUT_VENTAS (IDMOTIVOVTA, CONDIVA, COSTO_MERCADERIA) VALUES ('   1', '   1', 'CMV1')\n"
      "INSERT INTO V_TA_INPUT_VENTAS (IDMOTIVOVTA, CONDIVA, COSTO_MERCADERIA) VALUES ('   2', '   1', NULL)\n"
      "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, Sistema, Letras, X_SUC_DEFAULT, X_ULTIMO_NRO, X_NRO_DESDE, "
      "X_NRO_HASTA) VALUES ('CMV', 1, 'Costo', 'Contable', 'X', 1, 7, 1, 99999999)\n"
      "INSERT INTO MA_SUBDIARIOS (CODIGO, DESCRIPCION) VALUES ('CM', 'Costos')\n"
      "INSERT INTO MA_SUBDIARIOS (CODIGO, DESCRIPCION) VALUES ('ST', 'Stock')\n");
  // These voucher types post to the stock journal ST, while CMV below posts to CM. A sale voucher
  // such as FC needs no row here, because its entry is posted as CMV.
  for (const char* tc : {"RM", "IR", "RMC", "AJP", "AJN", "VS"})
    s += QStringLiteral("INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('%1', 'ST')\n").arg(QLatin1String(tc));
  s += QStringLiteral("INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('CMV', 'CM')\n");
  // The four motive settings point to stock motive 1, the one with account M1.
  for (const char* clave : {"MotivoStockRemito", "MotivoStockComodato", "MotivoStockTransferencias", "MotivoStockRecepcionOC"})
    s += config(QString::fromLatin1(clave), QStringLiteral("1"));
  return s;
}

// A stock session with the accounting data loaded, the 2024 period open and stock entries switched
// on, together with the object under test.
class SesionAsiento : public SesionStock {
 public:
  // The extra SQL is appended after the fixture, so it can add rows to the data above or update
  // them, as the refusal tests do.
  explicit SesionAsiento(const QString& mas = QString()) : SesionStock(fixture() + mas) {
    Session::current().PeriodoActual = 2024;
    // Without this switch GeneraAsientoStock returns an empty text, as the first test shows.
    p.AsientosXStock = true;
  }
  stock::PosteoStock p;
};

// One article line with its quantity, cost (40) and price without VAT (19).
Celdas fila(const char* codigo, const char* cantidad, const char* costo, const char* precio = "0") {
  return linea(QString::fromLatin1(codigo), QString::fromLatin1(cantidad),
               {{col::Costo, QString::fromLatin1(costo)}, {col::AuxPrecioSinIVA, QString::fromLatin1(precio)}});
}

// The arguments of one call, kept as members because GeneraAsientoStock can change them: after a
// cost entry, tc, nro and letra name the new voucher. A test can therefore set one argument, run
// the call and inspect what came back.
struct Llamada {
  // Stock entries take the motive as a quoted, padded SQL literal. The tests of type 99 replace it
  // with the bare sale motive, "1".
  QString motivo = QStringLiteral("'   1'");
  QString tc = QStringLiteral("RM");
  QString suc = QStringLiteral("0001"), nro = QStringLiteral("00000077"), letra = QStringLiteral("R");
  QString fecha = QStringLiteral("15/03/2024");
  bool esDebito = true;
  int16_t secuencia = 1;
  QString resultado;

  // With solo at 0 the whole grid goes into one entry; another value selects that single row. The
  // returned text is SQL that still has to be executed.
  QString corre(stock::PosteoStock& p, ui::FlexGrid& g, int16_t tipo, int32_t solo = 0) {
    resultado = p.GeneraAsientoStock(g, motivo, tc, suc, nro, letra, fecha, esDebito, tipo, solo, secuencia);
    return resultado;
  }
};

// The entry's lines: account, side and amount.
QStringList lineas(const QString& sql) {
  QStringList out;
  // The generated text holds one statement per line ended by CR LF, and empty pieces are skipped
  // so that the last line break adds no false entry.
  for (const QString& s : sql.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
    // The values are read by column name, so the order of the columns in the INSERT does not
    // matter. Quotes are stripped to give short lines such as "M1 D 42".
    const auto c = columnas(s);
    out << c.value(QStringLiteral("CUENTA")).remove(QLatin1Char('\'')) + QLatin1Char(' ') +
               c.value(QStringLiteral("[DEBE-HABER]")).remove(QLatin1Char('\'')) + QLatin1Char(' ') +
               c.value(QStringLiteral("IMPORTE"));
  }
  return out;
}

// With the switch off, the call returns nothing and leaves motive, voucher type and sequence as
// they were.
TEST(GeneraAsientoStock, ApagadoNoHaceNadaNiCambiaArgumentos) {
  SesionAsiento s;
  s.p.AsientosXStock = false;
  ui::FlexGrid g = grilla({fila("1001", "2", "10")});
  Llamada l;
  l.motivo = QStringLiteral("'   9'");
  EXPECT_TRUE(l.corre(s.p, g, 99).isEmpty());
  EXPECT_EQ(l.motivo, QStringLiteral("'   9'"));
  EXPECT_EQ(l.tc, QStringLiteral("RM"));
  EXPECT_EQ(l.secuencia, 1);
}

// Which voucher types and entry types make an entry.
TEST(GeneraAsientoStock, TiposQueGeneranAsiento) {
  struct Caso {
    const char* tc;
    int16_t tipo;
    bool hay;
    const char* tcDespues;
  };
  // Type 99 is the cost of goods sold: it makes an entry for FC and NC and renames the voucher
  // type to CMV, but makes none for FCC or RM. The same FC with type 0 gives nothing and keeps its
  // code.
  for (const Caso& k : {Caso{"FC", 0, false, "FC"}, Caso{"FC", 99, true, "CMV"}, Caso{"NC", 99, true, "CMV"},
                        Caso{"FCC", 99, false, "FCC"}, Caso{"NDC", 0, false, "NDC"}, Caso{"RM", 99, false, "RM"},
                        Caso{"RM", 1, true, "RM"}, Caso{"IR", 0, true, "IR"}}) {
    SesionAsiento s;
    ui::FlexGrid g = grilla({fila("1001", "2", "10")});
    Llamada l;
    l.tc = QString::fromLatin1(k.tc);
    // For type 99 the motive is looked up among the sale motives, which are passed without quotes
    // or padding.
    if (k.tipo == 99) l.motivo = QStringLiteral("1");
    EXPECT_EQ(!l.corre(s.p, g, k.tipo).isEmpty(), k.hay) << k.tc << " " << k.tipo;
    // Checked after the call, because the voucher type is rewritten during it.
    EXPECT_EQ(l.tc, QString::fromLatin1(k.tcDespues)) << k.tc << " " << k.tipo;
  }
}

// Two units at a cost of 10 give 20, debited to the cost account of sale motive 1 and credited to
// the article's account. The rest of the test follows the columns and the changed arguments.
TEST(GeneraAsientoStock, CostoDeMercaderiaVendida) {
  SesionAsiento s;
  ui::FlexGrid g = grilla({fila("1001", "2", "10")});
  Llamada l;
  l.tc = QStringLiteral("FC");
  l.letra = QStringLiteral("B");
  l.motivo = QStringLiteral("1");
  l.corre(s.p, g, 99);
  EXPECT_EQ(lineas(l.resultado), (QStringList{QStringLiteral("CMV1 D 20"), QStringLiteral("A1 H 20")}));
  const auto c = columnas(l.resultado.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).first());
  EXPECT_EQ(c.value(QStringLiteral("TC")), QStringLiteral("'CMV'"));
  // The invoice stays traceable from the entry: its type is padded to four characters, and its
  // branch, number and letter are joined as 0001, 00000077 and B.
  EXPECT_EQ(c.value(QStringLiteral("TC_ORIGEN")), QStringLiteral("'FC  '"));
  EXPECT_EQ(c.value(QStringLiteral("CPTE_ORIGEN")), QStringLiteral("'000100000077B'"));
  // The entry's own voucher number is the 7 that the fixture puts in X_ULTIMO_NRO, filled with
  // zeros to eight digits, and not the invoice's 77.
  EXPECT_EQ(c.value(QStringLiteral("NUMERO")), QStringLiteral("'00000007'"));
  EXPECT_EQ(c.value(QStringLiteral("TIPO_REG")), QStringLiteral("'CM'"));
  // The detail is the description of the sale motive.
  EXPECT_EQ(c.value(QStringLiteral("DETALLE")), QStringLiteral("'VENTA'"));
  EXPECT_EQ(c.value(QStringLiteral("MONEDA")), QStringLiteral("'   1'"));
  EXPECT_EQ(c.value(QStringLiteral("CABIMPORTE")), QStringLiteral("20"));
  EXPECT_EQ(c.value(QStringLiteral("PERIODO")), QStringLiteral("'2024'"));
  // The month comes from the date 15/03/2024 and is written without a leading zero.
  EXPECT_EQ(c.value(QStringLiteral("MES_OPERATIVO")), QStringLiteral("'3'"));
  // A column added to or dropped from the INSERT shows up here even when the values checked above
  // still match.
  EXPECT_EQ(c.size(), 26);
  // The arguments now identify the cost voucher instead of the invoice, so a caller that still
  // needs the invoice's own data has to keep a copy.
  EXPECT_EQ(l.tc, QStringLiteral("CMV"));
  EXPECT_EQ(l.suc + l.nro + l.letra, QStringLiteral("000100000007X"));
  EXPECT_TRUE(l.esDebito);
}

struct CasoSumas {
  // Also used as the test's name suffix, so it must be unique and made of plain letters and
  // digits, as GoogleTest requires.
  const char* nombre;
  std::vector<Celdas> filas;
  QStringList lineas;
  // The sequence starts at 1, and the counterpart takes one number even when it is not written.
  // Two account lines without a counterpart therefore still end at 4, and no lines at all at 2.
  int16_t secuencia;  // after the call
};

class SumasTabla : public ::testing::TestWithParam<CasoSumas> {};

TEST_P(SumasTabla, LineasPorCuenta) {
  const CasoSumas& k = GetParam();
  SesionAsiento s;
  ui::FlexGrid g = grilla(k.filas);
  Llamada l;
  // Type 1 with voucher RM debits motive account M1 and credits the article accounts, so the
  // expected lines differ by their grid rows alone.
  l.corre(s.p, g, 1);
  EXPECT_EQ(lineas(l.resultado), k.lineas);
  EXPECT_EQ(l.secuencia, k.secuencia);
}

// In PorCuenta, A1 gets 2 x 10 + 1 x 10 + 1 x 5 = 35 and A2 gets 7, so M1 takes 42; the 300 of
// article 1004 has no account and is left out of both sides. In Negativos, A1 is -20 and A2 is 7,
// which leaves -13 for M1. Amounts are written positive, and the sign decides the side.
INSTANTIATE_TEST_SUITE_P(
    Stock, SumasTabla,
    ::testing::Values(
        // Two rows of one article summed, two articles of A1 on one line, 1004 nowhere.
        CasoSumas{"PorCuenta",
                  {fila("1001", "2", "10"), fila("1001", "1", "10"), fila("1002", "1", "5"), fila("1003", "1", "7"),
                   fila("1004", "3", "100")},
                  {QStringLiteral("M1 D 42"), QStringLiteral("A1 H 35"), QStringLiteral("A2 H 7")},
                  4},
        CasoSumas{"SinCuentas", {fila("1004", "3", "100")}, {}, 2},
        // A negative account amount and a negative counterpart go on the other side.
        CasoSumas{"Negativos",
                  {fila("1001", "-2", "10"), fila("1003", "1", "7")},
                  {QStringLiteral("M1 H 13"), QStringLiteral("A1 D 20"), QStringLiteral("A2 H 7")},
                  4},
        // A zero counterpart is left out; the account lines balance each other.
        CasoSumas{"ContrapartidaCero",
                  {fila("1001", "-1", "7"), fila("1003", "1", "7")},
                  {QStringLiteral("A1 D 7"), QStringLiteral("A2 H 7")},
                  4}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The argument esDebito stays true in all nine cases, so the side seen here follows from the entry
// type and the voucher code. RM, AJN and VS debit the motive account, while IR, RMC and AJP credit
// it.
TEST(GeneraAsientoStock, LadoYColumnaPorTipo) {
  struct Caso {
    const char* tc;
    int16_t tipo;
    const char* motivoLinea;  // the counterpart line
  };
  // Entry type 5 values the price without VAT (column 19): 2 x 3.
  for (const Caso& k : {Caso{"RM", 1, "M1 D 20"}, Caso{"RM", 2, "M1 D 20"}, Caso{"RM", 3, "M1 D 20"},
                        Caso{"IR", 4, "M1 H 20"}, Caso{"IR", 5, "M1 H 6"}, Caso{"RMC", 0, "M1 H 6"},
                        Caso{"AJP", 0, "M1 H 20"}, Caso{"AJN", 0, "M1 D 20"}, Caso{"VS", 0, "M1 D 20"}}) {
    SesionAsiento s;
    // Cost 10 and price 3 differ on purpose: a counterpart of 20 shows that the cost column was
    // used and 6 that the price column was. RMC with type 0 is valued at the price too.
    ui::FlexGrid g = grilla({fila("1001", "2", "10", "3")});
    Llamada l;
    l.tc = QString::fromLatin1(k.tc);
    l.corre(s.p, g, k.tipo);
    const QStringList ls = lineas(l.resultado);
    // This stops the test before first() is called on an empty list, which Qt does not allow.
    ASSERT_EQ(ls.size(), 2) << k.tc << k.tipo;
    EXPECT_EQ(ls.first(), QString::fromLatin1(k.motivoLinea)) << k.tc << " " << k.tipo;
  }
}

// Each block has its own session and its own script of boxes, so data or expectations of one
// refusal cannot reach the next. An empty text means that no entry was made.
TEST(GeneraAsientoStock, NegativasAvisanAlOperador) {
  {
    SesionAsiento s;
    testsupport::ScriptedDialogs dialogos;
    dialogos.expectMsgBox()
        .prompt(QStringLiteral("No se puede generar el asiento de Costo de mercaderia!.. no esta configurada la cuenta"))
        .style(ui::vbInformation)
        .title(QStringLiteral("Aviso al Operador"));
    ui::FlexGrid g = grilla({fila("1001", "2", "10")});
    Llamada l;
    l.tc = QStringLiteral("FC");
    // Sale motive 2 exists, but its cost account is NULL.
    l.motivo = QStringLiteral("2");
    EXPECT_TRUE(l.corre(s.p, g, 99).isEmpty());
  }
  {
    SesionAsiento s;  // a stock motive without account: silently nothing
    testsupport::ScriptedDialogs dialogos;
    // The account of stock motive 2 is a single blank, which counts as no account. No box is
    // expected in this block, unlike for the sale above.
    ui::FlexGrid g = grilla({fila("1001", "2", "10")});
    Llamada l;
    l.motivo = QStringLiteral("'   2'");
    EXPECT_TRUE(l.corre(s.p, g, 0).isEmpty());
  }
  {
    // This existing entry has the same type, branch, number and letter as the defaults of Llamada,
    // so the voucher counts as already posted. The box shows month 3 as 03 and entry 125 as
    // 000125.
    SesionAsiento s(QStringLiteral("INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, MES_OPERATIVO, "
                                   "[NUMERO ASIENTO]) VALUES (1, 'RM', '0001', '00000077', 'R', 3, 125)\n"));
    testsupport::ScriptedDialogs dialogos;
    dialogos.expectMsgBox()
        .prompt(QStringLiteral("El comprobante ya ha Sido Cargado. Asiento 03 - 000125"))
        .style(ui::vbCritical)
        .title(QStringLiteral("Atención!!!"));
    ui::FlexGrid g = grilla({fila("1001", "2", "10")});
    Llamada l;
    EXPECT_TRUE(l.corre(s.p, g, 1).isEmpty());
  }
  {
    // A journal row of an empty code: the type's journal is empty (four blanks would pass).
    SesionAsiento s(QStringLiteral("INSERT INTO MA_SUBDIARIOS (CODIGO, DESCRIPCION) VALUES ('', 'Vacio')\n"
                                   "UPDATE MA_SUBDIARIOSCOMPROBANTES SET Subdiario = '' WHERE TC = 'RM'\n"));
    testsupport::ScriptedDialogs dialogos;
    dialogos.expectMsgBox()
        .prompt(QStringLiteral("No se ha informado El Tipo de Registro que generará el Asiento, corrija esto desde "
                               "configuración y vuelva a intentarlo"))
        .style(ui::vbCritical)
        .title(QStringLiteral("Atención!!!"));
    ui::FlexGrid g = grilla({fila("1001", "2", "10")});
    Llamada l;
    EXPECT_TRUE(l.corre(s.p, g, 1).isEmpty());
  }
}

// Runs the texts on the session's connection.
void ejecuta(const QString& texto) {
  // A copy is made because EjecutaConsultaSQL takes the text by non-const reference.
  QString sql = texto;
  long n = 0;
  gDB().EjecutaConsultaSQL(sql, n);
  // An ASSERT needs a function that returns void and leaves only that function, so after a failure
  // here the calling test goes on.
  ASSERT_TRUE(gDB().gCnn().errors().isEmpty()) << texto.toStdString();
}

// Per entry (voucher and entry number), the debit and the credit sums.
QStringList balances(SesionAsiento& s) {
  // Turns each entry into a text such as "RM 1 7=7": type, entry number, debits and credits.
  // Sorting by type and voucher number fixes the order, so April's voucher 200 comes after the RM
  // vouchers of March.
  QStringList out;
  for (const auto& f : s.leer(QStringLiteral(
           "SELECT TC, NUMERO, [NUMERO ASIENTO] AS N, SUM(CASE WHEN [DEBE-HABER] = 'D' THEN Importe ELSE 0 END) AS D, "
           "SUM(CASE WHEN [DEBE-HABER] = 'H' THEN Importe ELSE 0 END) AS H FROM MV_ASIENTOS GROUP BY TC, NUMERO, "
           "[NUMERO ASIENTO] ORDER BY TC, NUMERO")))
    out << scriptstest::texto(f, "TC") + QLatin1Char(' ') + scriptstest::texto(f, "N") + QLatin1Char(' ') +
               scriptstest::texto(f, "D") + QLatin1Char('=') + scriptstest::texto(f, "H");
  return out;
}

TEST(GeneraAsientoStock, EnSQLiteCadaAsientoBalanceaYNumeraAparte) {
  SesionAsiento s;
  // At cost, A1 sums to -2 x 10 + 3 x 5 = -5 and A2 to 7, so the counterpart is 2. The negative 5
  // changes sides and joins it, which makes both sides 7. At the price, A1 is -2 + 6 = 4 and A2 is
  // 1, so both sides are 5.
  ui::FlexGrid g = grilla({fila("1001", "-2", "10", "1"), fila("1003", "1", "7", "1"), fila("1002", "3", "5", "2")});
  // One save with two whole-grid entries of the stock journal, run together at its end.
  QString lote;
  const char* tcs[] = {"RM", "RM", "RM", "IR", "IR"};
  // The five texts are built before any of them runs, so no entry finds another's rows in the
  // table while it is generated. They still have to come out with entry numbers 1 to 5.
  for (int16_t tipo = 1; tipo <= 5; ++tipo) {
    Llamada l;
    l.tc = QString::fromLatin1(tcs[tipo - 1]);
    // The last digit is the entry type, giving vouchers 00000101 to 00000105. They must differ,
    // since a voucher that is already posted is refused.
    l.nro = QStringLiteral("0000010") + QString::number(tipo);
    lote += l.corre(s.p, g, tipo);
  }
  ejecuta(lote);
  // A later save, in another month, and the cost of goods of two invoices.
  Llamada abril;
  abril.fecha = QStringLiteral("02/04/2024");
  abril.nro = QStringLiteral("00000200");
  // April has no entries yet, so numbering restarts at 1 although March has reached 5.
  ejecuta(abril.corre(s.p, g, 1));
  // The two invoices are posted one after the other to journal CM. Their entry numbers start at 1
  // there and are not affected by the stock journal.
  for (const char* nro : {"00000301", "00000302"}) {
    Llamada cmv;
    cmv.tc = QStringLiteral("FC");
    cmv.motivo = QStringLiteral("1");
    cmv.nro = QString::fromLatin1(nro);
    ejecuta(cmv.corre(s.p, g, 99));
  }
  // Valued at cost: A1 -20 + 15, A2 7, so the counterpart is 2; type 5 at the price: A1 4, A2 1.
  EXPECT_EQ(balances(s), (QStringList{QStringLiteral("CMV 1 7=7"), QStringLiteral("CMV 2 7=7"),
                                      QStringLiteral("IR 4 7=7"), QStringLiteral("IR 5 5=5"),
                                      QStringLiteral("RM 1 7=7"), QStringLiteral("RM 2 7=7"),
                                      QStringLiteral("RM 3 7=7"), QStringLiteral("RM 1 7=7")}))
      << balances(s).join(QLatin1Char('\n')).toStdString();
  // The entries of one month and journal carry distinct numbers; April starts its own.
  const auto f = s.leer(QStringLiteral("SELECT COUNT(DISTINCT [NUMERO ASIENTO]) AS N FROM MV_ASIENTOS WHERE TIPO_REG = 'ST' "
                                       "AND MES_OPERATIVO = 3"));
  // Counts the different entry numbers among March's stock rows; two entries sharing a number
  // would give less than 5.
  EXPECT_EQ(scriptstest::texto(f.first(), "N"), QStringLiteral("5"));
}

// Row by row: row 2 keeps row 1's entry number and its lines add to row 1's through the UPDATE.
TEST(GeneraAsientoStock, FilaPorFilaSumaEnLasMismasLineas) {
  SesionAsiento s;
  // Both articles belong to account A1, so the second row finds its article line and its
  // counterpart line already there.
  ui::FlexGrid g = grilla({fila("1001", "2", "10"), fila("1002", "1", "5")});
  for (int32_t r : {1, 2}) {
    // Every row starts from fresh arguments with the same voucher and sequence 1. Row 2 therefore
    // meets a voucher already in the table, and here that leads to an addition rather than the
    // refusal of the whole-grid mode.
    Llamada l;
    const QString texto = l.corre(s.p, g, 1, r);
    if (r == 2) EXPECT_TRUE(texto.contains(QLatin1String("UPDATE MV_ASIENTOS SET IMPORTE = IMPORTE + 5"))) << texto.toStdString();
    // Row 1 has to be in the table before row 2 is handled, because the UPDATE adds to the amounts
    // stored there.
    ejecuta(texto);
  }
  QStringList filas;
  for (const auto& f : s.leer(QStringLiteral("SELECT CUENTA, [DEBE-HABER] AS L, Importe, [NUMERO ASIENTO] AS N FROM "
                                             "MV_ASIENTOS ORDER BY CUENTA")))
    filas << scriptstest::texto(f, "CUENTA") + QLatin1Char(' ') + scriptstest::texto(f, "L") + QLatin1Char(' ') +
                 scriptstest::texto(f, "Importe") + QLatin1Char(' ') + scriptstest::texto(f, "N");
  // 20 from row 1 plus 5 from row 2 gives 25 on both sides. There is one line per account, and
  // both carry entry number 1.
  EXPECT_EQ(filas, (QStringList{QStringLiteral("A1 H 25 1"), QStringLiteral("M1 D 25 1")}));
}

}  // namespace
}  // namespace generaasientostock_test
