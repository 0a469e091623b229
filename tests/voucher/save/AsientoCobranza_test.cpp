// The collection of a counted sale: the payment class table as cases of one function, and the
// whole block on SQLite: its statements run and the collection voucher, entry and application
// read back, its refusals, its numbering and the voucher's own currency after the last line.
#include "voucher/save/AsientoCobranza.h"

#include "GrabacionFixture.h"

#include "common/LineRecord.h"
#include "common/Scripts.h"
#include "platform/db/Trace.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/FlexGrid.h"
#include "totals/VentanaTotales.h"
#include "totals/clsTotales.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace asientocobranza_test {
using grabaciontest::Form;
using grabaciontest::FormDemo;
using namespace voucher;
namespace C = common::ColMedioPago;

namespace {

// Inputs and expected amounts both pass through this conversion, so the comparisons are between
// Money values and not doubles. Four decimals survive it: the tests below tell 0.2 from 0.2001 and
// 100 from 100.0001.
rt::Money pesos(double d) { return rt::Money::fromDouble(d); }

// Sets just the code and the amount. The other cells keep their defaults, so a case has to add
// whatever its payment class reads, and a cell it leaves out counts as blank.
LineaPago pago(const char* codigo, double importe) {
  LineaPago p;
  p.Codigo = QLatin1String(codigo);
  p.Importe = pesos(importe);
  return p;
}

}  // namespace

// ---- The class table ----

TEST(ClasificaPago, LaTablaDeClases) {
  // One account per payment class. The class travels with the account, not with the code on the
  // line, which is why the table can pair the cash account with codes such as "cb" or "NCFP".
  const CuentaPago efectivo{ClasePago::Efectivo, QStringLiteral("1110"), QStringLiteral("Caja")};
  const CuentaPago cheque{ClasePago::Cheque, QStringLiteral("1120"), QStringLiteral("Valores")};
  const CuentaPago tarjeta{ClasePago::Tarjeta, QStringLiteral("1130"), QStringLiteral("Visa ")};
  const CuentaPago debito{ClasePago::DB, QStringLiteral("1140"), QString()};
  const CuentaPago dc{ClasePago::DC, QStringLiteral("1150"), QString()};
  // Takes the line by value and returns the filled copy, so a case can change it further. The
  // spaces around the cells are intentional: " 7 " has to come out as "7", "A " and " 123" as
  // "A-123", and " 48 " as the number 48.
  const auto conCheque = [](LineaPago p) {
    p.CodBanco = QStringLiteral(" 7 ");
    p.Serie = QStringLiteral("A ");
    p.Numero = QStringLiteral(" 123");
    p.Vencimiento = QStringLiteral("20/07/2026");
    p.Clearing = QStringLiteral(" 48 ");
    return p;
  };
  // Leaves the installments cell blank on purpose, because the card case expects a blank to become
  // "1". The padded member number and remarks check the trimming.
  const auto conTarjeta = [](LineaPago p) {
    p.SocioNro = QStringLiteral(" 4509 ");
    p.CuponNro = QStringLiteral("77");
    p.Autorizacion = QStringLiteral("AUT1");
    p.Observaciones = QStringLiteral(" ok ");
    return p;
  };
  // Rejections are compared as whole strings, so a changed accent, space or comma in the message
  // fails the case.
  const QString kBanco = QStringLiteral("No se ha informado el Codigo de Banco, corrijalo y vuelva a grabar");
  const QString kTarjeta = QStringLiteral(
      "Los Campos Nº de Socio, Nº de Cupón, Cantidad de Cuotas y Autorización son Obligatorios, completelos y vuelva a "
      "intentarlo");
  // An empty rechazo means the line is accepted. It is independent of asienta: a cheque without a
  // bank is rejected while still marked for posting, and a zero card without a coupon is rejected
  // though it would not be posted. total names the running total the line belongs to, and mas
  // holds extra checks on the resulting entry line.
  struct Caso {
    const char* nombre;
    LineaPago pago;
    CuentaPago cuenta;
    bool notaCredito;
    QString rechazo;
    bool asienta;
    const char* lado;
    double importe;
    TotalCobro total;
    std::function<void(const LineaAsiento&)> mas;
  };
  // A zero amount and a coupon of nothing but spaces. It shows that the required card fields are
  // checked even when there is nothing to post, and that spaces count as missing.
  LineaPago sinCupon = conTarjeta(pago("04", 0));
  sinCupon.CuponNro = QStringLiteral("  ");
  // No bank is given, to show that a bank debit needs one just as a cheque does.
  LineaPago debitoSinBanco = pago("06", 10);
  const Caso casos[] = {
      {"efectivo", pago("01", 100), efectivo, false, {}, true, "D", 100, TotalCobro::Efectivo,
       [](const LineaAsiento& l) {
         // A cash line keeps the bank and card data empty, and its account branch is the text "0",
         // not a blank.
         EXPECT_TRUE(l.IdBanco.isEmpty());
         EXPECT_FALSE(l.EsTarjeta);
         EXPECT_EQ(l.SucursalCuenta, QStringLiteral("0"));
       }},
      {"caja por codigo", pago("DC", 5), dc, false, {}, true, "D", 5, TotalCobro::Efectivo, {}},
      {"negativo: el otro lado, sin signo", pago("01", -30), efectivo, false, {}, true, "H", 30, TotalCobro::Efectivo, {}},
      {"nota de credito", pago("01", 30), efectivo, true, {}, true, "H", 30, TotalCobro::Efectivo, {}},
      {"nota de credito negativa", pago("01", -30), efectivo, true, {}, true, "D", 30, TotalCobro::Efectivo, {}},
      {"importe cero: no se asienta, suma nada", pago("01", 0), efectivo, false, {}, false, "D", 0, TotalCobro::Efectivo, {}},
      {"CB nunca se asienta pero cuenta", pago("cb", 20), efectivo, false, {}, false, "D", 20, TotalCobro::Efectivo, {}},
      {"NCFP nunca se asienta", pago("NCFP", 20), efectivo, false, {}, false,
       "D", 20, TotalCobro::Efectivo, {}},
      {"sin clase: nada", pago("99", 20), CuentaPago{}, false, {}, false, "", 0, TotalCobro::Ninguno, {}},
      {"cheque de terceros", conCheque(pago("02", 250)), cheque, false, {}, true, "D", 250, TotalCobro::Cheques,
       [](const LineaAsiento& l) {
         // The bank code is only trimmed at this stage; the padding to four characters shows up in
         // the stored row, checked further down as "   7". The due date text is read as
         // day/month/year. Code "02" is a third party's cheque, while "ch" in the next case gives
         // an own cheque with the very same account, so the code decides it.
         EXPECT_EQ(l.IdBanco, QStringLiteral("7"));
         EXPECT_EQ(l.NroComprobanteBancario, QStringLiteral("A-123"));
         EXPECT_EQ(l.Clearing, 48);
         EXPECT_EQ(l.Vencimiento, QDate(2026, 7, 20));
         EXPECT_FALSE(l.ChPropio);
       }},
      {"cheque propio", conCheque(pago("ch", 250)), cheque, false, {}, true, "D", 250, TotalCobro::Cheques,
       [](const LineaAsiento& l) { EXPECT_TRUE(l.ChPropio); }},
      {"cheque sin banco", [&] { LineaPago p = conCheque(pago("02", 1)); p.CodBanco = QStringLiteral(" "); return p; }(), cheque,
       false, kBanco, true, "D", 1, TotalCobro::Cheques, {}},
      {"cheque sin clearing: 0", [&] { LineaPago p = conCheque(pago("02", 1)); p.Clearing.clear(); return p; }(), cheque,
       false, {}, true, "D", 1, TotalCobro::Cheques, [](const LineaAsiento& l) { EXPECT_EQ(l.Clearing, 0); }},
      {"tarjeta, cuotas en blanco son 1", conTarjeta(pago("04", 80)), tarjeta, false, {}, true, "D", 80, TotalCobro::Tarjetas,
       [](const LineaAsiento& l) {
         // The three required texts are present and the installments are blank, so the line passes
         // with "1" installment. A card line carries no bank.
         EXPECT_TRUE(l.EsTarjeta);
         EXPECT_EQ(l.TJ_Cuotas, QStringLiteral("1"));
         EXPECT_EQ(l.TJ_NroSocio, QStringLiteral("4509"));
         EXPECT_EQ(l.TJ_Observaciones, QStringLiteral("ok"));
         EXPECT_TRUE(l.IdBanco.isEmpty());
       }},
      {"tarjeta en cero sin cupon: rechazada igual", sinCupon, tarjeta, false, kTarjeta, false, "D", 0, TotalCobro::Tarjetas, {}},
      {"tarjeta sin cuenta", conTarjeta(pago("04", 1)), CuentaPago{ClasePago::Tarjeta, {}, {}}, false,
       QStringLiteral("La Cuenta de Tarjeta de Credito no existe corrija esto y vuelva a intentarlo"), false, "D", 1,
       TotalCobro::Tarjetas, {}},
      {"efectivo sin cuenta", pago("01", 1), CuentaPago{ClasePago::Efectivo, {}, {}}, false,
       QStringLiteral("No se ha informado la Cuenta Caja Efectivo, corrija esto desde configuración y vuelva a intentarlo"),
       false, "D", 1, TotalCobro::Efectivo, {}},
      {"caja por codigo sin cuenta", pago("DC", 1), CuentaPago{ClasePago::DC, {}, {}}, false,
       QStringLiteral("No se ha informado la Cuenta Caja para el codigo DC , corrija esto desde configuración y vuelva a "
                      "intentarlo"),
       false, "D", 1, TotalCobro::Efectivo, {}},
      {"debito bancario", conCheque(pago("06", 40)), debito, false, {}, true, "D", 40, TotalCobro::Ninguno,
       [](const LineaAsiento& l) {
         // A bank debit takes its bank and number from the same cells as a cheque, but belongs to
         // none of the cash, cheque or card totals.
         EXPECT_EQ(l.IdBanco, QStringLiteral("7"));
         EXPECT_EQ(l.NroComprobanteBancario, QStringLiteral("A-123"));
         EXPECT_FALSE(l.Vencimiento.isValid());  // a bank debit carries no cheque's due date
       }},
      {"debito sin banco", debitoSinBanco, debito, false, kBanco, true, "D", 10, TotalCobro::Ninguno, {}},
  };
  for (const Caso& c : casos) {
    const PagoClasificado r = ClasificaPago(c.pago, c.cuenta, c.notaCredito);
    EXPECT_EQ(r.Rechazo, c.rechazo) << c.nombre;
    EXPECT_EQ(r.Asienta, c.asienta) << c.nombre;
    EXPECT_EQ(r.Total, c.total) << c.nombre;
    // A code without a class yields no entry line worth comparing, so the side and amount written
    // in that case of the table are placeholders and are skipped here.
    if (c.cuenta.Clase != ClasePago::Ninguna) {
      EXPECT_EQ(r.Linea.DebeHaber, QLatin1String(c.lado)) << c.nombre;
      EXPECT_EQ(r.Linea.Importe, pesos(c.importe)) << c.nombre;
      EXPECT_EQ(r.Linea.Cuenta, c.cuenta.Cuenta) << c.nombre;
    }
    EXPECT_EQ(r.EsTarjeta, c.cuenta.Clase == ClasePago::Tarjeta) << c.nombre;
    // Calling an empty std::function throws std::bad_function_call, hence the test for cases that
    // bring no extra checks.
    if (c.mas) c.mas(r.Linea);
  }
}

// Bad cells raise an error instead of a Rechazo: the text of a refusal is for data the user left
// out, the exception for data that cannot be converted.
TEST(ClasificaPago, UnaCeldaQueNoEsNumeroNiFechaLevantaElError) {
  const CuentaPago cheque{ClasePago::Cheque, QStringLiteral("1120"), QString()};
  LineaPago p = pago("02", 1);
  p.CodBanco = QStringLiteral("7");
  // 31 February has the right shape but is no date, so a check of the format alone would let it
  // through.
  p.Vencimiento = QStringLiteral("31/02/2026");
  EXPECT_THROW(ClasificaPago(p, cheque, false), rt::RuntimeError);
  // The date is made valid first, so that the second throw can come only from the clearing cell.
  p.Vencimiento = QStringLiteral("01/03/2026");
  p.Clearing = QStringLiteral("dos");
  EXPECT_THROW(ClasificaPago(p, cheque, false), rt::RuntimeError);

  ui::FlexGrid g;
  g.setCols(C::kColumnas);
  g.setRows(2);
  // The middle character is a letter O. The amount must fail as a whole and not be read as 1 or as
  // 0. Here the error already comes from reading the grid, before any classification.
  g.setTextMatrix(1, C::Importe, QStringLiteral("1O0"));
  EXPECT_THROW(LeeLineaPago(g, 1), rt::RuntimeError);
  // The dot groups thousands and the comma marks decimals, so this reads as 1210.5.
  g.setTextMatrix(1, C::Importe, QStringLiteral("1.210,5"));
  EXPECT_EQ(LeeLineaPago(g, 1).Importe, pesos(1210.5));
}

// A line the window left without an amount (the code confirmed, nothing typed after it, or the
// empty row it keeps for the next payment) is nothing paid, not a failed save.
TEST(LeeLineaPago, UnImporteEnBlancoEsCero) {
  ui::FlexGrid g;
  g.setCols(C::kColumnas);
  g.setRows(2);
  g.setTextMatrix(1, C::Cpte, QStringLiteral("01"));
  // An empty cell and one of spaces are treated alike. Compare "1O0" above, where a cell with text
  // that is no number does raise the error.
  for (const char* blanco : {"", "   "}) {
    g.setTextMatrix(1, C::Importe, QLatin1String(blanco));
    LineaPago p;
    ASSERT_NO_THROW(p = LeeLineaPago(g, 1)) << '"' << blanco << '"';
    EXPECT_TRUE(p.Importe.isZero());
    const CuentaPago caja{ClasePago::Efectivo, QStringLiteral("1110"), QString()};
    // Follows the zero through to the next step: reading gives 0, and classification then leaves
    // the line out of the entry even though its account is valid.
    EXPECT_FALSE(ClasificaPago(p, caja, false).Asienta) << "a line of nothing is not posted";
  }
}

// The comparison ignores case and trailing spaces, since types are stored padded to four
// characters. "FPC" is there to show that the whole type must match and not just its first two
// letters.
TEST(TipoCobranza, LasProformasTienenLaSuya) {
  for (const char* tc : {"FP", "ncfp ", "FP  "}) EXPECT_EQ(TipoCobranza(QLatin1String(tc)), QStringLiteral("CBFP")) << tc;
  for (const char* tc : {"FC", "NC", "TK", "FPC", "CB"}) EXPECT_EQ(TipoCobranza(QLatin1String(tc)), QStringLiteral("CBCT")) << tc;
}

// ---- The block over a database ----

namespace {

// Builds one INSERT, ended by a newline so that several can be joined into one script. The
// optional code is what a payment line carries in its code cell, and the last column sets the
// payment class: EF cash, CH cheque, TJ card, DB bank debit. The description is written to both
// NOMBRE and DESCRIPCION.
QString cuenta(const char* codigo, const char* descripcion, const char* opcional, const char* medio) {
  return QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MedioDePago) VALUES "
                        "('%1', '%2', '%2', '%3', '', '%4')\n")
      .arg(QLatin1String(codigo), QLatin1String(descripcion), QLatin1String(opcional), QLatin1String(medio));
}

// A counted sale ready to be collected: voucher 000100000042B of 15/06/2026 for customer C0001. A
// test sets the amounts with totales(), adds lines with linea(), calls arma() to build the
// statements and then corre() to execute them. The rows of the collection can be read with lee()
// only after corre(). The type given to the constructor turns the same sale into a credit note or
// a proforma.
struct Cobro : Form {
  explicit Cobro(const char* tc = "FC") {
    // This is the configuration the block insists on: the collection types with their journal, the
    // accounting equivalence, the discount account and the three withholding accounts. LosRechazos
    // blanks these one at a time, so removing a row here makes the other tests end in a refusal.
    ejecuta(vouchertest::tipo(QStringLiteral("CBCT"), QStringLiteral("A,B,X"), QStringLiteral("Cobranza Contado")) +
            vouchertest::tipo(QStringLiteral("CBFP"), QStringLiteral("A,B,X"), QStringLiteral("Cobranza Proforma")) +
            vouchertest::cfg(QStringLiteral("EQU_CBCT"), QStringLiteral("CBCT")) +
            vouchertest::cfg(QStringLiteral("CuentaDesCuentosOtorgados"), QStringLiteral("5210")) +
            QStringLiteral("INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('CBCT', 'CJ')\n"
                           "INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('CBFP', 'CJ')\n"
                           "INSERT INTO MA_SUBDIARIOS (CODIGO, DESCRIPCION) VALUES ('CJ', 'Caja')\n"
                           "INSERT INTO MA_SUBDIARIOS (CODIGO, DESCRIPCION) VALUES ('V1', 'Ventas')\n"
                           "INSERT INTO Ta_CuentasIVA (CFI_RETPERC, CFI_RETIGAN, CFI_RETIBTOS) VALUES ('1141', '1142', '1143')\n") +
            cuenta("1110", "Caja", "01", "EF") + cuenta("1120", "Valores a depositar", "02", "CH") +
            cuenta("1131", "Visa", "04", "TJ") + cuenta("1132", "Master", "05", "TJ") + cuenta("1140", "Banco", "06", "DB"));
    tipo(tc);
    caja("SUCURSAL").setText(QStringLiteral("0001"));
    caja("NUMERO").setText(QStringLiteral("00000042"));
    caja("LETRA").setText(QStringLiteral("B"));
    caja("FECHA").setText(QStringLiteral("15/06/2026"));
    // The box is padded while the value in Grabacion is not; the entry is later looked up by the
    // plain C0001.
    caja("CUENTA").setText(QStringLiteral(" C0001 "));
    caja("SucursalCuenta").setText(QStringLiteral("2"));
    caja("CONCEPTO").setText(QStringLiteral("Cob. FC   000100000042B"));
    ValoresGrabacion& v = form.estado.Grabacion;
    // A negative field width in arg() aligns to the left, so "FC" becomes "FC  ", the padded form
    // that the application row is expected to hold.
    v.TC = QStringLiteral("%1").arg(QLatin1String(tc), -4);
    v.Fecha = QStringLiteral("15/06/2026");
    v.Periodo = 2026;
    v.Cuenta = QStringLiteral("C0001");
    v.IdComprobante = QStringLiteral("000100000042B");
    v.CondicionIVA = QStringLiteral("   4");
    v.CondicionVenta = QStringLiteral("1");
    form.estado.ListaDeSentencias = QStringList{QString()};
    totals::clsTotales& t = form.Totales();
    t.mTienePagos = true;
    grilla().setCols(C::kColumnas);
    // Row 0 is not a payment. With one row the grid has no payment lines, which is how the case
    // without lines is made.
    grilla().setRows(1);
  }
  totals::clsTotales& t() { return form.Totales(); }
  ui::FlexGrid& grilla() { return t().ventanaTotales().MSFlexGrid2(); }
  // A payment line: its code, amount and the cells given by column.
  void linea(const char* codigo, const char* importe, std::map<int, QString> celdas = {}) {
    // The current row count is the index of the new row, so it has to be read before the grid
    // grows: with 1 row the line goes to row 1 and the count becomes 2.
    const int fila = grilla().Rows();
    grilla().setRows(fila + 1);
    grilla().setTextMatrix(fila, C::Cpte, QLatin1String(codigo));
    grilla().setTextMatrix(fila, C::Importe, QLatin1String(importe));
    // Written after the code and the amount, so a cell given here for one of those columns wins.
    for (const auto& [col, texto] : celdas) grilla().setTextMatrix(fila, col, texto);
  }
  // Sets the window's figures directly and does not derive them from the lines, so a case can
  // collect 100 with no line at all or collect more than the total.
  void totales(double total, double cobrado, double descuentos = 0) {
    t().mTotal = pesos(total);
    t().mTotalCobrado = pesos(cobrado);
    t().mTotalDescuentos = pesos(descuentos);
  }
  bool arma() { return grabacion().ArmaAsientoCobranza(); }
  QStringList sentencias() {
    QStringList s = form.estado.ListaDeSentencias;
    s.removeAll(QString());
    return s;
  }
  // A failed script is reported through the error flag, not by an exception, so the result must be
  // checked before reading any row.
  bool corre() {
    bool error = false;
    long nativo = 0;
    common::GActualizarDatoScript(form.estado.ListaDeSentencias, error, nativo);
    return !error;
  }
  // Gives one column of the first row as text in the local format, so amounts are expected as
  // "1210,5". In Qt a QString() equals an empty string, so a check against it asks just for empty
  // text.
  QString lee(const QString& sql, const char* campo) { return rt::toText(db.firstValue(sql, QLatin1String(campo))); }
  const EstadoCobranza& cobranza() { return form.estado.Cobranza; }
  const DatosAsiento& asiento() { return form.estado.mDatosAsiento; }
};

// A complete cheque. Series and number are joined on storing, giving "A-555".
const std::map<int, QString> kCheque = {{C::CodBanco, QStringLiteral("7")},
                                        {C::Serie, QStringLiteral("A")},
                                        {C::Numero, QStringLiteral("555")},
                                        {C::Vencimiento, QStringLiteral("20/07/2026")},
                                        {C::Clearing, QStringLiteral("48")}};
// The apostrophe in the remarks must survive being placed in an SQL literal; it is read back from
// the table below. Installments are left out and must be stored as "1".
const std::map<int, QString> kTarjeta = {{C::SocioNro, QStringLiteral("4509")},
                                         {C::CuponNro, QStringLiteral("77")},
                                         {C::Autorizacion, QStringLiteral("AUT1")},
                                         {C::Observaciones, QStringLiteral("O'k")}};

}  // namespace

// The lines add up to what was collected, 500.5 + 410 + 300 = 1210.5, so the customer's H line is
// matched by three D lines and the entry balances.
TEST(ArmaAsientoCobranza, UnaVentaEnEfectivoChequeYTarjeta) {
  Cobro c;
  c.totales(1210.5, 1210.5);
  c.linea("01", "500,5");
  c.linea("02", "410", kCheque);
  c.linea("04", "300", kTarjeta);
  ASSERT_TRUE(c.arma());
  EXPECT_EQ(c.asiento().TotalDebe, pesos(1210.5));
  EXPECT_EQ(c.asiento().TotalHaber, pesos(1210.5));
  // Works on the debit and credit totals that the build left in the state, so it has to come after
  // arma(), and it does not need the statements to have run.
  EXPECT_TRUE(c.grabacion().ControlaBalanceCobranza());
  EXPECT_EQ(c.cobranza().TotalCobroEfectivo, pesos(500.5));
  EXPECT_EQ(c.cobranza().TotalCobroCheques, pesos(410));
  EXPECT_EQ(c.cobranza().TotalCobroTarjetas, pesos(300));
  // With a single card the description is that card's account name. LosCasosDelBloque covers the
  // other two: "TARJETAS" for two cards and empty for none.
  EXPECT_EQ(c.cobranza().DescripcionCobroTarjeta, QStringLiteral("Visa"));
  EXPECT_EQ(c.cobranza().NumeroCobranza, QStringLiteral("00000001"));
  EXPECT_EQ(c.form.estado.Grabacion.IdComprobante, QStringLiteral("000100000042B"));  // the sale's again
  // Each piece begins with a carriage return, so the listing can be appended to a message as it
  // stands. ControlaBalanceCobranza shows it when the entry does not balance.
  EXPECT_EQ(c.form.estado.ListadoAsiento, QStringLiteral("\rCliente C0001  H 1210,5\rMP 1110  D 500,5\rMP 1120  D 410"
                                                         "\rMP 1131  D 300"));
  ASSERT_TRUE(c.corre());

  // The number is recorded by the batch.
  EXPECT_EQ(c.lee(QStringLiteral("SELECT B_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'CBCT'"), "B_ULTIMO_NRO"), QStringLiteral("2"));
  // The key is branch 0001, number 00000001 and letter B. Branch and letter are those of the sale;
  // the number is the collection's own.
  EXPECT_EQ(c.db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'CBCT' AND IDCOMPROBANTE = '000100000001B'")), 1);
  // The entry: customer H, the three payment lines D with their bank and card columns.
  EXPECT_EQ(c.db.count(QStringLiteral("MV_ASIENTOS WHERE TC = 'CBCT' AND NUMERO = '00000001'")), 4);
  // Looks a row up by account alone, which works because no account repeats within this entry.
  const auto fila = [&](const char* cta, const char* col) {
    return c.lee(QStringLiteral("SELECT * FROM MV_ASIENTOS WHERE TC = 'CBCT' AND CUENTA = '%1'").arg(QLatin1String(cta)), col);
  };
  EXPECT_EQ(fila("C0001", "DEBE-HABER"), QStringLiteral("H"));
  EXPECT_EQ(fila("C0001", "SucursalCuenta"), QStringLiteral("2"));
  EXPECT_EQ(fila("C0001", "SECUENCIA"), QStringLiteral("1"));
  EXPECT_EQ(fila("C0001", "TIPO_REG"), QStringLiteral("CJ"));
  EXPECT_EQ(fila("1110", "SucursalCuenta"), QStringLiteral("0"));
  EXPECT_EQ(fila("1110", "IdBanco"), QString());
  // The bank code is stored aligned to the right in four characters, though classification
  // returned a plain "7".
  EXPECT_EQ(fila("1120", "IdBanco"), QStringLiteral("   7"));
  EXPECT_EQ(fila("1120", "NroComprobanteBancario"), QStringLiteral("A-555"));
  EXPECT_EQ(fila("1120", "Clearing"), QStringLiteral("48"));
  EXPECT_EQ(fila("1120", "ChPropio"), QStringLiteral("Falso"));
  EXPECT_EQ(fila("1120", "CuentaOrigen"), QStringLiteral("C0001"));
  // Only the start is compared, so a time after the date would not matter.
  EXPECT_TRUE(fila("1120", "Vencimiento").startsWith(QStringLiteral("20/07/2026")));
  EXPECT_EQ(fila("1131", "TJ_NroSocio"), QStringLiteral("4509"));
  EXPECT_EQ(fila("1131", "TJ_Cuotas"), QStringLiteral("1"));
  EXPECT_EQ(fila("1131", "TJ_Observaciones"), QStringLiteral("O'k"));
  // The customer's line takes sequence 1 and the payments follow in grid order, so the third
  // payment is number 4.
  EXPECT_EQ(fila("1131", "SECUENCIA"), QStringLiteral("4"));
  // The application of the collection to the sale.
  const QString ap = QStringLiteral("SELECT * FROM MV_APLICACION WHERE TC = 'CBCT'");
  // TC and NUMERO identify the collection and the ORIGEN columns the sale it pays. For a credit
  // note the two types change places.
  EXPECT_EQ(c.lee(ap, "NUMERO"), QStringLiteral("00000001"));
  EXPECT_EQ(c.lee(ap, "TCO_ORIGEN"), QStringLiteral("FC  "));
  EXPECT_EQ(c.lee(ap, "NUMERO_ORIGEN"), QStringLiteral("00000042"));
  EXPECT_EQ(c.lee(ap, "IMPORTE"), QStringLiteral("1210,5"));
}

// A whole card number left in the line's member cell is stored and traced masked, its last four
// digits kept.
TEST(ArmaAsientoCobranza, ElNumeroDeTarjetaEnteroSeGuardaYSeTrazaEnmascarado) {
  Cobro c;
  c.totales(300, 300);
  std::map<int, QString> tarjeta = kTarjeta;
  // Sixteen digits: the first six and the last four stay and the six between become X, giving
  // 450912XXXXXX1234. The short number 4509 of the previous test is stored unchanged.
  tarjeta[C::SocioNro] = QStringLiteral("4509123456781234");
  c.linea("04", "300", tarjeta);
  ASSERT_TRUE(c.arma());
  // An earlier trace is removed and tracing is switched on just for the batch, so what is read
  // back comes from these statements.
  QFile::remove(db::trace::filePath());
  db::trace::setEnabled(true);
  const bool corrio = c.corre();
  // Switched off before the result is asserted. ASSERT_TRUE leaves the test at once, and tracing
  // would otherwise stay on for the tests that follow.
  db::trace::setEnabled(false);
  ASSERT_TRUE(corrio);
  EXPECT_EQ(c.lee(QStringLiteral("SELECT TJ_NroSocio FROM MV_ASIENTOS WHERE TC = 'CBCT' AND CUENTA = '1131'"), "TJ_NroSocio"),
            QStringLiteral("450912XXXXXX1234"));
  QFile traza(db::trace::filePath());
  ASSERT_TRUE(traza.open(QIODevice::ReadOnly));
  const QByteArray texto = traza.readAll();
  // This check gives the next one its value: an empty trace would also lack the full number.
  EXPECT_TRUE(texto.contains("450912XXXXXX1234"));
  EXPECT_FALSE(texto.contains("4509123456781234"));
  // Closed before removal, since Windows does not delete a file that is still open.
  traza.close();
  QFile::remove(db::trace::filePath());
}

TEST(ArmaAsientoCobranza, LosCasosDelBloque) {
  // One complete save per case. The three amounts go to totales(), and filas is the stored entry
  // in sequence order. tcAplica and tcOrigen are the two ends of the application: CBCT onto "FC  "
  // for a sale, but "NC  " onto CBCT for a credit note.
  struct Caso {
    const char* nombre;
    const char* tc;
    double total, cobrado, descuentos;
    std::function<void(Cobro&)> lineas;
    QStringList filas;  // "cuenta lado importe" of the entry, in order
    const char* tcAplica;
    const char* tcOrigen;
    double aplicado;
    const char* descripcionTarjeta;
  };
  const Caso casos[] = {
      {"sin lineas de pago: el cliente solo", "FC", 100, 100, 0, [](Cobro&) {}, {"C0001 H 100"}, "CBCT", "FC  ", 100, ""},
      {"nada cobrado: ninguna linea", "FC", 100, 0, 0, [](Cobro&) {}, {}, "CBCT", "FC  ", 0, ""},
      {"nota de credito: lados opuestos, el descuento en D; la nota se aplica", "NC", 110, 100, 10,
       [](Cobro& c) { c.linea("01", "90"); }, {"C0001 D 100", "1110 H 90", "5210 D 10"}, "NC  ", "CBCT", 100, ""},
      {"proforma: su propia cobranza", "FP", 50, 50, 0, [](Cobro& c) { c.linea("01", "50"); }, {"C0001 H 50", "1110 D 50"},
       "CBFP", "FP  ", 50, ""},
      {"dos tarjetas", "FC", 30, 30, 0,
       [](Cobro& c) {
         // Two cards with different accounts give two entry lines, and the description becomes the
         // general "TARJETAS" in place of a card's name.
         c.linea("04", "10", kTarjeta);
         c.linea("05", "20", kTarjeta);
       },
       {"C0001 H 30", "1131 D 10", "1132 D 20"}, "CBCT", "FC  ", 30, "TARJETAS"},
      {"cobrado de mas: lo aplicado no pasa del total", "FC", 100, 150, 0, [](Cobro& c) { c.linea("01", "150"); },
       {"C0001 H 150", "1110 D 150"}, "CBCT", "FC  ", 100, ""},
      {"vuelto negativo y codigo CB sin asiento", "FC", 100, 100, 0,
       [](Cobro& c) {
         // The negative line is posted on the other side without its sign, so D 120 stands against
         // H 100 + 20. The CB line of 5 adds no row.
         c.linea("01", "120");
         c.linea("01", "-20");
         c.linea("CB", "5");
       },
       {"C0001 H 100", "1110 D 120", "1110 H 20"}, "CBCT", "FC  ", 100, ""},
  };
  // The balance control is not called here, so a case may hold an uneven entry, such as the
  // customer alone with H 100.
  for (const Caso& k : casos) {
    Cobro c(k.tc);
    // Gives code CB an account with the cash class. Without it the line would have no class, and
    // its absence from the entry would prove nothing about the code itself.
    c.ejecuta(cuenta("1199", "Cobranza anterior", "CB", "EF"));
    c.totales(k.total, k.cobrado, k.descuentos);
    k.lineas(c);
    ASSERT_TRUE(c.arma()) << k.nombre;
    ASSERT_TRUE(c.corre()) << k.nombre;
    QStringList filas;
    db::Recordset rs;
    QString sql = QStringLiteral("SELECT * FROM MV_ASIENTOS ORDER BY SECUENCIA");
    data::gDB().AbrirRecordset(sql, rs);
    for (; !rs.EOF(); rs.MoveNext())
      filas << rt::toText(rs.value(QStringLiteral("CUENTA"))).trimmed() + QLatin1Char(' ') +
                   rt::toText(rs.value(QStringLiteral("DEBE-HABER"))) + QLatin1Char(' ') + rt::toText(rs.value(QStringLiteral("Importe")));
    EXPECT_EQ(filas, k.filas) << k.nombre;
    rt::Money debe, haber;
    // Adds the stored rows by side, so the totals kept in the state are checked against what
    // reached the table and not against the inputs.
    for (const QString& f : filas) (f.section(QLatin1Char(' '), 1, 1) == QLatin1String("D") ? debe : haber) += rt::CCur(rt::Value(f.section(QLatin1Char(' '), 2)));
    EXPECT_EQ(c.asiento().TotalDebe, debe) << k.nombre;
    EXPECT_EQ(c.asiento().TotalHaber, haber) << k.nombre;
    const QString ap = QStringLiteral("SELECT * FROM MV_APLICACION");
    EXPECT_EQ(c.lee(ap, "TC"), QLatin1String(k.tcAplica)) << k.nombre;
    EXPECT_EQ(c.lee(ap, "TCO_ORIGEN"), QLatin1String(k.tcOrigen)) << k.nombre;
    // The amount applied is the lesser of total and collected: 150 collected on a total of 100
    // applies 100. With nothing collected the row is still written, with 0.
    EXPECT_EQ(c.lee(ap, "IMPORTE"), rt::CStr(rt::Value(pesos(k.aplicado)))) << k.nombre;
    EXPECT_EQ(c.cobranza().DescripcionCobroTarjeta, QLatin1String(k.descripcionTarjeta)) << k.nombre;
    const QString tipo = QLatin1String(k.tc) == QLatin1String("FP") ? QStringLiteral("CBFP") : QStringLiteral("CBCT");
    EXPECT_EQ(c.db.count(QStringLiteral("V_MV_CPTE WHERE TC = '%1'").arg(tipo)), 1) << k.nombre;
  }
}

// Starting from a setup that would pass, each case spoils one thing. The build must then show the
// message, return false and raise mDatosConError.
TEST(ArmaAsientoCobranza, LosRechazos) {
  struct Caso {
    const char* nombre;
    std::function<void(Cobro&)> prepara;
    QString mensaje;
  };
  const Caso casos[] = {
      {"sin cuenta de descuentos", [](Cobro& c) {
         // A discount of 1 is set along with the blanked account, so that the entry really has a
         // discount to post.
         c.setCfg(QStringLiteral("CuentaDesCuentosOtorgados"), QString());
         c.t().mTotalDescuentos = pesos(1);
       },
       QStringLiteral("No se ha informado la cuenta para imputar los Descuentos, corrija esto desde configuración y vuelva a "
                      "intentarlo")},
      {"sin retencion de IVA", [](Cobro& c) { c.ejecuta(QStringLiteral("UPDATE Ta_CuentasIVA SET CFI_RETPERC = ' '")); },
       QStringLiteral("No se ha informado la Cuenta Retenciones Percepciones")},
      {"sin retencion de ingresos brutos", [](Cobro& c) { c.ejecuta(QStringLiteral("UPDATE Ta_CuentasIVA SET CFI_RETIBTOS = NULL")); },
       QStringLiteral("No se ha informado la Cuenta Retención Ingresos Brutos")},
      {"sin retencion de ganancias", [](Cobro& c) { c.ejecuta(QStringLiteral("UPDATE Ta_CuentasIVA SET CFI_RETIGAN = NULL")); },
       QStringLiteral("No se ha informado la Cuenta Retención de Ganancias")},
      {"sin equivalencia", [](Cobro& c) { c.setCfg(QStringLiteral("EQU_CBCT"), QString()); },
       QStringLiteral("No se ha informado la equivalencia del Tipo de comprobante al sistema contable")},
      {"tarjeta sin cupon en cero", [](Cobro& c) {
         // The cash line already covers the 100 collected and the card line is worth 0, yet its
         // missing coupon stops the whole collection.
         c.linea("01", "100");
         c.linea("04", "0", {{C::SocioNro, QStringLiteral("1")}, {C::Autorizacion, QStringLiteral("2")}});
       },
       QStringLiteral("Los Campos Nº de Socio, Nº de Cupón, Cantidad de Cuotas y Autorización son Obligatorios, completelos y "
                      "vuelva a intentarlo")},
      {"debitos sobre lo cobrado, No", [](Cobro& c) {
         // The debits exceed what was collected with or without the credits: 150 against 100, or
         // against 149. The question is answered No, and that leads to the second, critical
         // message, which the loop registers after this one.
         c.t().mTotalDebitos = pesos(150);
         c.t().mTotalCreditos = pesos(49);
         c.dialogs.expectMsgBox()
             .prompt(QStringLiteral("La suma de Debitos Supera el Total Cobrado, El sistema ajustará los Importes a Aplicar, - "
                                    "Confirma???"))
             .title(QStringLiteral("Atención!"))
             .style(ui::vbYesNo | ui::vbInformation)
             .answer(ui::vbNo);
       },
       QStringLiteral("La suma de los Debitos supera el Total Cobrado!")},
  };
  for (const Caso& k : casos) {
    Cobro c;
    c.totales(100, 100);
    k.prepara(c);
    c.dialogs.expectMsgBox().prompt(k.mensaje).title(QStringLiteral("Atención!!!")).style(ui::vbCritical);
    const QStringList antes = c.form.estado.ListaDeSentencias;
    EXPECT_FALSE(c.arma()) << k.nombre;
    EXPECT_TRUE(c.form.estado.mDatosConError) << k.nombre;
    // The voucher's currency must be in place even when the build is refused.
    EXPECT_EQ(c.form.estado.Grabacion.Moneda, QStringLiteral("   1")) << k.nombre;
  }
}

TEST(ArmaAsientoCobranza, DebitosIgualesOConfirmadosSiguen) {
  for (const bool pregunta : {false, true}) {
    Cobro c;
    c.totales(100, 100);
    // Debits equal to the collected 100 raise no question. One ten-thousandth more does, and
    // answering Yes lets the build go on.
    c.t().mTotalDebitos = pesos(pregunta ? 100.0001 : 100);
    if (pregunta) c.dialogs.expectMsgBox().promptContains(QStringLiteral("Supera el Total Cobrado")).answer(ui::vbYes);
    EXPECT_TRUE(c.arma()) << pregunta;
  }
}

TEST(ArmaAsientoCobranza, ElNumeroTomadoPasaAlMayorMasUno) {
  {
    Cobro c;
    c.totales(10, 10);
    // The counter would offer 1, which letter B already uses. The highest number under that branch
    // and letter is 7, so the collection takes 8; the 9 belongs to letter A and does not count.
    c.ejecuta(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('CBCT', '000100000001B', 0)\n"
                             "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('CBCT', '000100000007B', 0)\n"
                             "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('CBCT', '000100000009A', 0)"));
    ASSERT_TRUE(c.arma());
    EXPECT_EQ(c.cobranza().NumeroCobranza, QStringLiteral("00000008"));
    ASSERT_TRUE(c.corre());
  }
}

TEST(ArmaAsientoCobranza, ElNumeroDeAsientoSegunElDiarioAnterior) {
  struct Caso {
    const char* nombre;
    const char* diarioAnterior;
    double esperado;
  };
  // One entry of journal CJ is stored in the month: the next free number is 2.
  const Caso casos[] = {{"primer asiento del guardado", "", 3}, {"tras uno del mismo diario", "cj", 3}, {"tras otro diario", "V1", 2}};
  for (const Caso& k : casos) {
    Cobro c;
    c.totales(10, 10);
    // Journal, month and period match those of the sale, so this entry takes part in the
    // numbering.
    c.ejecuta(QStringLiteral("INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, MES_OPERATIVO, TIPO_REG, PERIODO, [NUMERO ASIENTO]) "
                             "VALUES ('CBCT', '0001', '00000099', 'A', 6, 'CJ', 2026, 1)"));
    // Stands for the journal of the entry built before this one. With none, or with the same
    // journal in either case, the number is one past the next free one, 2 + 1 = 3. After another
    // journal, V1, it is the free number itself, 2.
    c.form.estado.mDatosAsiento.TipoReg = QLatin1String(k.diarioAnterior);
    ASSERT_TRUE(c.arma()) << k.nombre;
    EXPECT_EQ(c.asiento().NumeroAsiento, k.esperado) << k.nombre;
    // Compared without regard to case because the state starts as "cj" in one of the cases. After
    // the build the journal in the state is the collection's, also when it was V1 or blank.
    EXPECT_EQ(c.asiento().TipoReg.compare(QLatin1String("CJ"), Qt::CaseInsensitive), 0) << k.nombre;
    EXPECT_EQ(c.cobranza().NumeroAsientoCobranza, k.esperado) << k.nombre;
    EXPECT_EQ(c.cobranza().SecuenciaCobranza, 1) << k.nombre;
  }
}

TEST(ArmaAsientoCobranza, TrasLaUltimaLineaVuelveLaMonedaDelComprobante) {
  Cobro c;
  // The lines add up to 2100, the 2000 collected plus the 100 discount. The discount is what puts
  // an entry line after the last payment, where leftovers from that payment would show.
  c.totales(2000, 2000, 100);
  c.linea("02", "1000", {{C::CodBanco, QStringLiteral("7")},
                         {C::Vencimiento, QStringLiteral("01/07/2026")},
                         {C::Moneda, QStringLiteral("2")},
                         {C::Cotizacion, QStringLiteral("1000")}});
  c.linea("04", "1100", {{C::SocioNro, QStringLiteral("1")},
                         {C::CuponNro, QStringLiteral("2")},
                         {C::Autorizacion, QStringLiteral("3")},
                         {C::Moneda, QStringLiteral("2")},
                         {C::Cotizacion, QStringLiteral("1000")}});
  ASSERT_TRUE(c.arma());
  EXPECT_EQ(c.form.estado.Grabacion.Moneda, QStringLiteral("   1"));
  EXPECT_EQ(c.form.estado.Grabacion.Cotizacion, rt::Money::fromUnits(1));
  ASSERT_TRUE(c.corre());
  const auto fila = [&](const char* cta, const char* col) {
    return c.lee(QStringLiteral("SELECT * FROM MV_ASIENTOS WHERE CUENTA = '%1'").arg(QLatin1String(cta)), col);
  };
  // The payment line keeps the currency and rate of its own cells.
  EXPECT_EQ(fila("1120", "Moneda"), QStringLiteral("   2"));
  EXPECT_EQ(fila("1120", "COTIZACION"), QStringLiteral("1000"));
  // The discount line is back in currency 1 at rate 1, and has neither the bank of the cheque nor
  // the member number of the card.
  EXPECT_EQ(fila("5210", "Moneda"), QStringLiteral("   1"));
  EXPECT_EQ(fila("5210", "COTIZACION"), QStringLiteral("1"));
  EXPECT_EQ(fila("5210", "IdBanco"), QString());
  EXPECT_EQ(fila("5210", "TJ_NroSocio"), QString());
  EXPECT_EQ(fila("C0001", "Moneda"), QStringLiteral("   1"));
  EXPECT_EQ(c.lee(QStringLiteral("SELECT * FROM V_MV_CPTE WHERE TC = 'CBCT'"), "Cotizacion"), QStringLiteral("1"));
}

TEST(ArmaAsientoCobranza, UnaCeldaErroneaNoDejaNada) {
  Cobro c;
  c.totales(100, 100);
  c.linea("01", "50");
  // The faulty line comes second, after a good cash line, so any partial work on the first would
  // be visible in the checks below.
  c.linea("02", "50", {{C::CodBanco, QStringLiteral("7")}, {C::Vencimiento, QStringLiteral("no es fecha")}});
  c.form.estado.ListadoAsiento = QStringLiteral("ventas");
  const QStringList antes = c.form.estado.ListaDeSentencias;
  EXPECT_THROW(c.arma(), rt::RuntimeError);
  // After the exception the statements, the listing, the sequence and the cash total are as they
  // were before the call; the 50 of the first line must not remain.
  EXPECT_EQ(c.form.estado.ListaDeSentencias, antes);
  EXPECT_EQ(c.form.estado.ListadoAsiento, QStringLiteral("ventas"));
  EXPECT_EQ(c.asiento().Secuencia, 0);
  EXPECT_TRUE(c.cobranza().TotalCobroEfectivo.isZero());
}

TEST(ControlaBalanceCobranza, HastaVeinteCentavos) {
  // The difference counts in both directions and the limit is included: 0.2 still balances, 0.2001
  // and -0.2001 do not.
  for (const auto& [diferencia, balancea] : std::map<double, bool>{{0, true}, {0.2, true}, {0.2001, false}, {-0.2001, false}}) {
    Cobro c;
    // The totals are set by hand with no build before, since the control needs nothing beyond them
    // and the listing.
    c.form.estado.mDatosAsiento.TotalDebe = pesos(100 + diferencia);
    c.form.estado.mDatosAsiento.TotalHaber = pesos(100);
    // The listing starts with its own carriage return. Together with the one that ends the
    // warning, it leaves a blank line in the expected message.
    c.form.estado.ListadoAsiento = QStringLiteral("\rCliente C0001  H 100");
    if (!balancea)
      c.dialogs.expectMsgBox().prompt(
          QStringLiteral("Atencion el asiento de cobranza no Balancea Verifique los datos ingresados!!!!\r\rCliente C0001  H 100"));
    EXPECT_EQ(c.grabacion().ControlaBalanceCobranza(), balancea) << diferencia;
  }
}

// The same path on the demo database, with its own accounts and configuration instead of the rows
// that Cobro inserts. It therefore also checks that the demo data is enough to collect a sale in
// cash.
TEST(ArmaAsientoCobranza, EnElDemoUnaFacturaAlContado) {
  FormDemo c;
  c.tipo("FC", "Factura");
  c.caja("SUCURSAL").setText(QStringLiteral("0001"));
  c.caja("NUMERO").setText(QStringLiteral("00000050"));
  c.caja("LETRA").setText(QStringLiteral("B"));
  c.caja("FECHA").setText(QStringLiteral("15/03/2024"));
  c.caja("CUENTA").setText(QStringLiteral("C0001"));
  ValoresGrabacion& v = c.form.estado.Grabacion;
  v.TC = QStringLiteral("FC  ");
  v.Periodo = 2024;
  v.Cuenta = QStringLiteral("C0001");
  c.form.estado.ListaDeSentencias = QStringList{QString()};
  totals::clsTotales& t = c.form.Totales();
  t.mTienePagos = true;
  // Total and collected are equal, and the single cash line below is for the same 1210, so the
  // entry balances.
  t.mTotal = t.mTotalCobrado = pesos(1210);
  ui::FlexGrid& g = t.ventanaTotales().MSFlexGrid2();
  g.setCols(C::kColumnas);
  g.setRows(2);
  g.setTextMatrix(1, C::Cpte, QStringLiteral("01"));
  g.setTextMatrix(1, C::Importe, QStringLiteral("1210"));
  ASSERT_TRUE(c.grabacion().ArmaAsientoCobranza());
  ASSERT_TRUE(c.grabacion().ControlaBalanceCobranza());
  bool error = false;
  long nativo = 0;
  common::GActualizarDatoScript(c.form.estado.ListaDeSentencias, error, nativo);
  ASSERT_FALSE(error) << nativo;
  EXPECT_EQ(c.db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'CBCT' AND IDCOMPROBANTE = '000100000001B'")), 1);
  EXPECT_EQ(c.db.count(QStringLiteral("MV_ASIENTOS WHERE TC = 'CBCT' AND CUENTA = 'C0001' AND [DEBE-HABER] = 'H' AND Importe = 1210")), 1);
  // Code "01" resolves here to the demo's cash account, 1110100001, not to the 1110 of the other
  // tests.
  EXPECT_EQ(c.db.count(QStringLiteral("MV_ASIENTOS WHERE TC = 'CBCT' AND CUENTA = '1110100001' AND [DEBE-HABER] = 'D' AND Importe = 1210")), 1);
  EXPECT_EQ(c.db.count(QStringLiteral("MV_APLICACION WHERE TC = 'CBCT' AND NUMERO_ORIGEN = '00000050' AND IMPORTE = 1210")), 1);
  EXPECT_EQ(c.form.estado.Cobranza.TotalCobroEfectivo, pesos(1210));
}
}  // namespace asientocobranza_test
