// The application of a voucher to its origin and the origin's finishing, chosen by the two
// types; and the reconciliation of a debit note with a pending difference. Statements run on
// SQLite and read back.
#include "voucher/save/SentenciasComplementarias.h"

#include "GrabacionFixture.h"

#include "common/LineRecord.h"
#include "common/Scripts.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"
#include "support/TestDatabase.h"
#include "support/TestEnvironment.h"
#include "totals/clsTotales.h"
#include "voucher/EstadoVentas.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace grabaraplicaciones_test {
using namespace voucher;

namespace {

// Hands the batch to GActualizarDatoScript and turns its error flag into a plain success answer.
// The native error code is required by the call but not used here.
bool corre(const QStringList& lista) {
  bool error = false;
  long nativo = 0;
  common::GActualizarDatoScript(lista, error, nativo);
  return !error;
}

// Pins the row number chosen for each pair of types, with 0 meaning that no row applies. The pairs
// with small letters or trailing blanks show that neither changes the result. The automatic flag
// decides for a RM made from a FC, which gives 9 with it and 0 without, while RM from RM gives 7
// either way.
TEST(FilaAplicacion, LaPrimeraFilaQueCumpleElegida) {
  const struct {
    const char* tc;
    const char* origen;
    bool automatico;
    int fila;
  } casos[] = {
      {"ND", "NCPE", false, 1}, {"nd  ", "ncpe", true, 1}, {"ND", "FC", false, 0},
      {"FC", "RM", false, 2},   {"TKFC", "OT", false, 2},  {"TK", "NP", false, 2},   {"FC  ", "np  ", false, 2},
      {"FP", "PR", false, 3},   {"FP", "RM", false, 3},    {"FP", "NP", false, 3},
      {"FC", "PR", false, 4},   {"TK", "PR", false, 4},    {"TKFC", "PR", false, 0},
      {"RM", "NP", false, 5},   {"RM", "OT", false, 5},    {"RM", "PR", false, 5},
      {"NC", "FC", false, 6},   {"NCFP", "FC", false, 0},
      {"RM", "RM", false, 7},   {"RM", "RM", true, 7},
      {"FC", "RMS", false, 8},  {"RM", "OTS", false, 8},   {"FP", "PRS", true, 8},
      {"RM", "FC", true, 9},    {"RM", "FC", false, 0},    {"FC", "FP", false, 0},   {"PR", "NP", false, 0},
  };
  // The failure text carries the pair and the flag, because the same pair appears twice with a
  // different flag.
  for (const auto& c : casos)
    EXPECT_EQ(FilaAplicacion(QLatin1String(c.tc), QLatin1String(c.origen), c.automatico), c.fila)
        << c.tc << " de " << c.origen << (c.automatico ? " (automatico)" : "");
}

// A form ready to apply a voucher, with four open origins in the table. The net is 1000 + 200 + 50
// = 1250 and the total is 100, two amounts far enough apart for a stored row to show which of them
// was applied.
struct Aplicaciones : grabaciontest::Form {
  Aplicaciones() {
    form.estado.Grabacion.Cuenta = QStringLiteral("C0001");
    form.estado.Grabacion.Cotizacion = rt::Money::fromUnits(1);
    form.estado.MonedaCpte = QStringLiteral("1");
    totals::clsTotales& t = form.Totales();
    t.mRepuestosSinIVA = rt::Money::fromUnits(1000);
    t.mServiciosSinIVA = rt::Money::fromUnits(200);
    t.mOtrosSinIVA = rt::Money::fromUnits(50);
    t.mTotal = rt::Money::fromUnits(100);
    // Called once the last amount is in place. Tests that change an amount afterwards call it
    // again before saving.
    t.FijaImportes();
    // All four start with FINALIZADA 0, so a later 1 can come only from the batch. A key is four
    // digits of branch, eight of number and a letter: 000100000010R is 0001, 00000010 and R.
    ejecuta(QStringLiteral(
        "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FINALIZADA) VALUES ('RM', '000100000010R', 0, 0)\n"
        "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FINALIZADA) VALUES ('NP', '000100000020X', 0, 0)\n"
        "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FINALIZADA) VALUES ('FP', '000100000030X', 0, 0)\n"
        "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FINALIZADA) VALUES ('RM', '000100000040R', 0, 0)\n"));
  }
  // The voucher being saved (its type in the list) made from `origen`.
  QStringList guarda(const char* tc, const char* origen, const QString& ap, bool* sigue = nullptr) {
    // Builds the statements without running them, so the caller must pass the returned list to
    // corre before reading any table. The type in the list and the origin label are set first, to
    // agree with the arguments given to ActualizaAplicaciones. The voucher being saved has the
    // fixed key 000100000099X.
    tipo(tc);
    form.lblTC->setText(QLatin1String(origen));
    // The list starts with one empty element. A call that adds nothing hands back exactly this
    // list, and one added statement makes the size 2.
    QStringList lista{QString()};
    const bool r = grabacion().ActualizaAplicaciones(lista, QLatin1String(tc), QStringLiteral("000100000099X"),
                                                     QLatin1String(origen), ap);
    // The answer is copied out only for callers that ask for it; the default null pointer drops
    // it.
    if (sigue) *sigue = r;
    return lista;
  }
  // The condition is pasted into the statement as it stands, so it must be valid SQL with its own
  // quotes.
  long aplicaciones(const QString& where) { return db.count(QStringLiteral("MV_APLICACION WHERE ") + where); }
  // Asks for exactly one finished row. A missing origin therefore reads as not finished, and so
  // would a duplicated one.
  bool finalizado(const char* tc, const char* id) {
    return db.count(QStringLiteral("V_MV_CPTE WHERE FINALIZADA = 1 AND TC = '%1' AND IDCOMPROBANTE = '%2'")
                        .arg(QLatin1String(tc), QLatin1String(id))) == 1;
  }
};

// An invoice made from a delivery note writes one application for the net, 1000 + 200 + 50 = 1250,
// and not for the total of 100. Both keys are split into branch, number and letter columns.
TEST(ActualizaAplicaciones, FacturaDeRemitoUnaFilaDelNetoSinFinalizar) {
  Aplicaciones t;
  const QStringList lista = t.guarda("FC", "RM", QStringLiteral("000100000010R"));
  // The initial empty element plus the single application statement.
  EXPECT_EQ(lista.size(), 2);
  ASSERT_TRUE(corre(lista));
  EXPECT_EQ(t.aplicaciones(QStringLiteral("CUENTA = 'C0001' AND TC = 'FC  ' AND SUCURSAL = '0001' AND NUMERO = '00000099' AND "
                                          "LETRA = 'X' AND TCO_ORIGEN = 'RM  ' AND SUCURSAL_ORIGEN = '0001' AND "
                                          "NUMERO_ORIGEN = '00000010' AND LETRA_ORIGEN = 'R' AND IMPORTE = 1250")),
            1);
  // The pair FC from RM applies the origin but leaves it open; the finishing rules are tabled in
  // FinalizacionDelOrigen.
  EXPECT_FALSE(t.finalizado("RM", "000100000010R"));
}

// With an empty origin key there is nothing to apply, so the list comes back with just its initial
// empty element.
TEST(ActualizaAplicaciones, SinVoucherAplicadoNingunaFila) {
  Aplicaciones t;
  EXPECT_EQ(t.guarda("FC", "RM", QString()), QStringList{QString()});
}

// With currency 2 at a rate of 2 the net of 1250 is stored as 1250 * 2 = 2500.
TEST(ActualizaAplicaciones, EnMonedaExtranjeraElNetoPorLaCotizacion) {
  Aplicaciones t;
  t.form.estado.MonedaCpte = QStringLiteral("2");
  t.form.estado.Grabacion.Cotizacion = rt::Money::fromUnits(2);
  ASSERT_TRUE(corre(t.guarda("FP", "NP", QStringLiteral("000100000020X"))));
  EXPECT_EQ(t.aplicaciones(QStringLiteral("TC = 'FP' AND IMPORTE = 2500")), 1);
}

// A credit note applies the smaller of the invoice's balance and its own total times the rate. The
// total is 100: a balance of 80 applies 80 and one of 120 applies 100. At a rate of 2 the limit is
// 200, so 250 applies 200 and 150 applies 150.
TEST(ActualizaAplicaciones, NotaDeCreditoTopeadaPorElSaldoYSuTotal) {
  const struct {
    int saldo;
    const char* moneda;
    int cotizacion;
    int aplicado;
  } casos[] = {{80, "1", 1, 80}, {120, "1", 1, 100}, {100, "1", 1, 100}, {250, "2", 2, 200}, {150, "2", 2, 150}};
  for (const auto& c : casos) {
    // Each case needs its own tables. The second and third cases both apply 100, and in a shared
    // database the count of such rows would be 2.
    Aplicaciones t;
    t.form.estado.MonedaCpte = QLatin1String(c.moneda);
    t.form.estado.Grabacion.Cotizacion = rt::Money::fromUnits(c.cotizacion);
    // The balance row carries the same account and key parts as the invoice 000100000050A applied
    // below; otherwise it would not belong to that invoice.
    t.ejecuta(QStringLiteral("INSERT INTO VE_CPTES_SALDOS_TODOS_UNEG (Cuenta, TC, SUCURSAL, NUMERO, LETRA, Saldo) VALUES "
                             "('C0001', 'FC', '0001', '00000050', 'A', %1)")
                  .arg(c.saldo));
    ASSERT_TRUE(corre(t.guarda("NC", "FC", QStringLiteral("000100000050A"))));
    EXPECT_EQ(t.aplicaciones(QStringLiteral("TC = 'NC' AND TCO_ORIGEN = 'FC' AND IMPORTE = %1").arg(c.aplicado)), 1)
        << "saldo " << c.saldo << " moneda " << c.moneda;
  }
}

// Its invoices were saved before their balances were kept: after the upgrade a credit note applied
// to one applies its own amount, then what the invoice still owes, and the balance drops each time.
// The demo's FC A 0005-00000001 of C0001: 2.420, nothing collected.
TEST(ActualizaAplicaciones, NotaDeCreditoContraUnaFacturaDeLaVersionAnterior) {
  grabaciontest::FormBase<vouchertest::SesionAnterior> t;
  // Stops the test when the session reports an error, since the balances read below would then
  // mean nothing.
  ASSERT_EQ(t.error.toStdString(), "");
  // -1 when the invoice has no balance row.
  const auto saldo = [] {
    // The outer COALESCE covers the case of no row at all. Without the -1 a missing balance could
    // be confused with a settled invoice, whose balance of 0 is a real result at the end of this
    // test.
    return rt::toDouble(data::gDB().gCnn().Execute(QStringLiteral(
        "SELECT COALESCE((SELECT Saldo FROM VE_CPTES_SALDOS_TODOS_UNEG WHERE Cuenta = 'C0001' AND TC = 'FC' AND SUCURSAL = '0005' "
        "AND NUMERO = '00000001' AND LETRA = 'A'), -1) AS S"))->Fields(0).Value());
  };
  const auto aplicado = [](const char* nc) {
    // Filters by the note's number, so the second note's sum does not include what the first one
    // applied. With no rows the sum is null and COALESCE makes it 0.
    return rt::toDouble(data::gDB().gCnn().Execute(QStringLiteral(
        "SELECT COALESCE(SUM(IMPORTE), 0) AS S FROM MV_APLICACION WHERE TC = 'NC' AND NUMERO = '%1' AND TCO_ORIGEN = 'FC' AND "
        "SUCURSAL_ORIGEN = '0005' AND NUMERO_ORIGEN = '00000001' AND LETRA_ORIGEN = 'A'").arg(QLatin1String(nc)))->Fields(0).Value());
  };
  EXPECT_DOUBLE_EQ(saldo(), 2420);
  // This form does not derive from Aplicaciones, so the account, rate, currency, type and origin
  // that its constructor and guarda would set are filled in here.
  t.form.estado.Grabacion.Cuenta = QStringLiteral("C0001");
  t.form.estado.Grabacion.Cotizacion = rt::Money::fromUnits(1);
  t.form.estado.MonedaCpte = QStringLiteral("1");
  t.tipo("NC");
  t.form.lblTC->setText(QStringLiteral("FC"));
  // The first note applies its whole 1000 and leaves 2420 - 1000 = 1420. The second is for 2000
  // but can apply only the 1420 still owed, which leaves 0.
  const struct {
    int total;
    const char* numero;
    double aplica, queda;
  } notas[] = {{1000, "00000901", 1000, 1420}, {2000, "00000902", 1420, 0}};
  // Both notes use the same form and database, and the order matters: the limit of the second is
  // the balance left after running the first.
  for (const auto& n : notas) {
    t.form.Totales().mTotal = rt::Money::fromUnits(n.total);
    t.form.Totales().FijaImportes();
    QStringList lista{QString()};
    ASSERT_TRUE(t.grabacion().ActualizaAplicaciones(lista, QStringLiteral("NC"), QStringLiteral("0001") + QLatin1String(n.numero) +
                                                                                       QStringLiteral("A"),
                                                    QStringLiteral("FC"), QStringLiteral("000500000001A")));
    ASSERT_TRUE(corre(lista));
    EXPECT_DOUBLE_EQ(aplicado(n.numero), n.aplica) << n.numero;
    EXPECT_DOUBLE_EQ(saldo(), n.queda) << n.numero;
  }
}

// Whether the origin is closed depends on both types. A RM is closed by NC, NCFP or another RM, a
// FP by FC or NC, and a NP by PR, while FC and RM leave the NP open. The RemitoDeRemito setting
// keeps the origin open for RM from RM and makes no difference to NC from FP.
TEST(ActualizaAplicaciones, FinalizacionDelOrigen) {
  const struct {
    const char* tc;
    const char* origen;
    const char* id;
    bool remitoDeRemito;
    bool finaliza;
  } casos[] = {
      {"NC", "RM", "000100000010R", false, true},   {"NCFP", "RM", "000100000010R", false, true},
      {"RM", "RM", "000100000010R", false, true},   {"RM", "RM", "000100000010R", true, false},
      {"FC", "FP", "000100000030X", false, true},   {"NC", "FP", "000100000030X", true, true},
      {"PR", "NP", "000100000020X", false, true},   {"FC", "NP", "000100000020X", false, false},
      {"RM", "NP", "000100000020X", false, false},
  };
  for (const auto& c : casos) {
    Aplicaciones t;
    // The value is written with blanks around it, and the RM from RM case still expects the
    // setting to count as on.
    if (c.remitoDeRemito) t.ejecuta(vouchertest::cfg(QStringLiteral("RemitoDeRemito"), QStringLiteral(" si ")));
    ASSERT_TRUE(corre(t.guarda(c.tc, c.origen, QLatin1String(c.id)))) << c.tc;
    EXPECT_EQ(t.finalizado(c.origen, c.id), c.finaliza) << c.tc << " de " << c.origen;
  }
}

// The origin is closed in both passes, but the application row is written only when the form is
// marked as a loan return. Closing and applying are thus separate decisions for this pair.
TEST(ActualizaAplicaciones, RemitoDeRemitoAplicaSoloEnLaDevolucionEnComodato) {
  for (bool comodato : {false, true}) {
    Aplicaciones t;
    t.form.estado.DevolucionComodato = comodato;
    ASSERT_TRUE(corre(t.guarda("RM", "RM", QStringLiteral("000100000010R"))));
    EXPECT_EQ(t.aplicaciones(QStringLiteral("TC = 'RM' AND TCO_ORIGEN = 'RM'")), comodato ? 1 : 0);
    EXPECT_TRUE(t.finalizado("RM", "000100000010R"));
  }
}

TEST(ActualizaAplicaciones, RemitoDeTransporteQuedaFinalizadoYRevisaElStockDelOrigen) {
  Aplicaciones t;
  t.form.estado.RemitoTR = true;
  // Selects which of the two stock rows inserted below is meant, as they share type and key and
  // differ only in the complement.
  t.form.estado.ComplementoOrigen = QStringLiteral("0");
  // The stock rows' complement comes with the stock posting's columns.
  try {
    // Adding a column that is already there throws, and that is accepted because the column exists
    // either way. If it were missing for another reason, the inserts below would not work.
    t.ejecuta(QStringLiteral("ALTER TABLE V_MV_STOCK ADD IDCOMPLEMENTO int NULL"));
  } catch (const std::runtime_error&) {
  }
  // The third row is the note being saved. guarda builds only the complementary statements and not
  // the header, so without this row the update of FINALIZADA would find nothing to change.
  t.ejecuta(QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('RM', '000100000040R', 0)\n"
                           "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('RM', '000100000040R', 1)\n"
                           "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('RM', '000100000099X', 0)\n"));
  ASSERT_TRUE(corre(t.guarda("RM", "RM", QStringLiteral("000100000040R"))));
  EXPECT_TRUE(t.finalizado("RM", "000100000099X"));
  // The first count shows that a single stock row was marked, and the second that it is the one
  // with complement 0.
  EXPECT_EQ(t.db.count(QStringLiteral("V_MV_STOCK WHERE REVISADO = 1")), 1);
  EXPECT_EQ(t.db.count(QStringLiteral("V_MV_STOCK WHERE REVISADO = 1 AND IDCOMPLEMENTO = 0")), 1);

  // Without an origin the note itself is still finished, but no stock statement is produced. This
  // list is checked as text and is not run.
  Aplicaciones sinOrigen;
  sinOrigen.form.estado.RemitoTR = true;
  const QStringList lista = sinOrigen.guarda("RM", "RM", QString());
  EXPECT_TRUE(lista.filter(QStringLiteral("V_MV_STOCK")).isEmpty());
  EXPECT_EQ(lista.filter(QStringLiteral("FINALIZADA = 1 WHERE TC = 'RM  ' AND IDCOMPROBANTE = '000100000099X'")).size(), 1);
}

// The transfer flag changes the outcome of RM from NP: the order is closed and receives a date,
// whereas the same pair without the flag leaves it open in FinalizacionDelOrigen.
TEST(ActualizaAplicaciones, RemitoDeTransferenciaFinalizaElPedidoConFecha) {
  Aplicaciones t;
  t.form.estado.RemitoTransferencia = true;
  ASSERT_TRUE(corre(t.guarda("RM", "NP", QStringLiteral("000100000020X"))));
  EXPECT_EQ(t.aplicaciones(QStringLiteral("TC = 'RM' AND TCO_ORIGEN = 'NP'")), 1);
  EXPECT_TRUE(t.finalizado("NP", "000100000020X"));
  const QString fecha = rt::toText(t.db.firstValue(
      QStringLiteral("SELECT FECHAFINALIZACION AS F FROM V_MV_CPTE WHERE TC = 'NP' AND IDCOMPROBANTE = '000100000020X'"),
      QStringLiteral("F")));
  // Checks the stored layout, two-digit day, month and year followed by hour and minute as in
  // 17/12/26 10:30, without fixing the moment.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d$")).match(fecha).hasMatch()) << fecha.toStdString();
}

// For a generated note the two sides are exchanged. The key passed as the origin, FC
// 000100000060A, is stored as the applying voucher, and the RM being saved, number 00000099, as
// its origin. The amount is still the net of 1250.
TEST(ActualizaAplicaciones, ElRemitoGeneradoRecibeLaFacturaDelFormulario) {
  Aplicaciones t;
  t.form.estado.mCpteGenerado = true;
  ASSERT_TRUE(corre(t.guarda("RM", "FC", QStringLiteral("000100000060A"))));
  EXPECT_EQ(t.aplicaciones(QStringLiteral("TC = 'FC  ' AND SUCURSAL = '0001' AND NUMERO = '00000060' AND LETRA = 'A' AND "
                                          "TCO_ORIGEN = 'RM  ' AND NUMERO_ORIGEN = '00000099' AND IMPORTE = 1250")),
            1);
}

TEST(ActualizaAplicaciones, LineasDeVariosOrigenesAplicanACadaUno) {
  Aplicaciones t;
  // Gives each origin an amount of its own. The applications must show 300 and 400, read from the
  // origins, and not the form's net of 1250.
  t.ejecuta(QStringLiteral("UPDATE V_MV_CPTE SET Importe = 300 WHERE IDCOMPROBANTE = '000100000010R'\n"
                           "UPDATE V_MV_CPTE SET Importe = 400 WHERE IDCOMPROBANTE = '000100000040R'\n"));
  ui::FlexGrid& g = t.form.MSFlexGrid3;
  g.setRows(3);
  // One line can name several origins, separated by a comma, with their type in the IdTipoBono
  // column.
  g.setTextMatrix(1, common::ColOtroConcepto::Detalle, QStringLiteral("000100000010R,000100000040R"));
  g.setTextMatrix(1, common::ColOtroConcepto::IdTipoBono, QStringLiteral("RMS"));
  // This text contains the key of a real order, but the line has no type, so the order must stay
  // open.
  g.setTextMatrix(2, common::ColOtroConcepto::Detalle, QStringLiteral("Flete 000100000020X"));
  // The origin key is empty because the origins come from the grid. With the type RMS both notes
  // end up closed, unlike the FC from a single RM.
  ASSERT_TRUE(corre(t.guarda("FC", "RMS", QString())));
  EXPECT_EQ(t.aplicaciones(QStringLiteral("TC = 'FC' AND TCO_ORIGEN = 'RM' AND IMPORTE IN (300, 400)")), 2);
  EXPECT_TRUE(t.finalizado("RM", "000100000010R"));
  EXPECT_TRUE(t.finalizado("RM", "000100000040R"));
  EXPECT_FALSE(t.finalizado("NP", "000100000020X"));
}

// ---- The debit note of a pending difference ----

struct Conciliacion : Aplicaciones {
  // Adds a pending NCPE with its three entry lines, its application to a RM, and the text boxes
  // that identify both vouchers.
  Conciliacion() {
    // Names the third entry line's account as the VAT account, which takes its 210 out of the
    // credit to be compared.
    ejecuta(vouchertest::cfg(QStringLiteral("CuentaDifMercaderiaIVA"), QStringLiteral("1150100001")));
    // Each call to arg fills the lowest placeholders left, so the values must be given in the
    // order sequence, account, side and amount.
    const QString fila = QStringLiteral(
        "INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, [DEBE-HABER], Importe, FECHA, MES_OPERATIVO, "
        "[NUMERO ASIENTO], TIPO_REG, PERIODO, CONCILIADO) VALUES (%1, 'NCPE', '0001', '00000001', 'X', '%2', '%3', %4, "
        "'2026-11-20T00:00:00', 11, 1, 'C1', 2026, 0)\n");
    // The entry balances: 1210 on the debit side against 1000 + 210 on the credit side.
    ejecuta(fila.arg(1).arg(QStringLiteral("P0001"), QStringLiteral("D")).arg(1210) +
            fila.arg(2).arg(QStringLiteral("1160100001"), QStringLiteral("H")).arg(1000) +
            fila.arg(3).arg(QStringLiteral("1150100001"), QStringLiteral("H")).arg(210) +
            QStringLiteral("INSERT INTO MV_APLICACION (TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, IMPORTE) VALUES "
                           "('NCPE', '0001', '00000001', 'X', 'RM', 1210)\n"));
    // The AP_ boxes hold the key of the pending difference, 000100000001X, and the other three
    // that of the debit note. They must agree with the keys used by concilia and guarda.
    caja("AP_SUCURSAL").setText(QStringLiteral("0001"));
    caja("AP_NUMERO").setText(QStringLiteral("00000001"));
    caja("AP_LETRA").setText(QStringLiteral("X"));
    caja("SUCURSAL").setText(QStringLiteral("0001"));
    caja("NUMERO").setText(QStringLiteral("00000099"));
    caja("LETRA").setText(QStringLiteral("X"));
  }
  // Varies only mOtrosSinIVA, the amount compared with the entry's credit. The 1000 and 200 of the
  // other two concepts stay in the form and do not enter the comparison.
  QStringList concilia(int otros, bool* sigue = nullptr) {
    form.Totales().mOtrosSinIVA = rt::Money::fromUnits(otros);
    form.Totales().FijaImportes();
    return guarda("ND", "NCPE", QStringLiteral("000100000001X"), sigue);
  }
  // The pending difference's own entry lines marked reconciled.
  long conciliados() { return db.count(QStringLiteral("MV_ASIENTOS WHERE TC = 'NCPE' AND LETRA = 'X' AND CONCILIADO = 1")); }
};

// The credit is 1000 + 210 and the VAT account's 210 is left out, so 1000 meets 1000 and no
// question is scripted. All three lines of the entry are marked.
TEST(ConciliaNCPE, ImportesIgualesNoPreguntanYConcilian) {
  Conciliacion t;
  bool sigue = false;
  const QStringList lista = t.concilia(1000, &sigue);
  EXPECT_TRUE(sigue);
  ASSERT_TRUE(corre(lista));
  EXPECT_EQ(t.conciliados(), 3);
  // Its application to the returned delivery note is gone.
  EXPECT_EQ(t.aplicaciones(QStringLiteral("TC = 'NCPE' AND TCO_ORIGEN = 'RM'")), 0);
  // The reversal, generated by the debit note.
  EXPECT_EQ(t.db.count(QStringLiteral("MV_ASIENTOS WHERE TC = 'NCPE' AND LETRA = 'C' AND TC_ORIGEN = 'ND' AND "
                                      "CPTE_ORIGEN = '000100000099X'")),
            3);
}

// With no VAT account configured nothing is subtracted, and the debit note is compared with the
// whole credit of 1000 + 210 = 1210.
TEST(ConciliaNCPE, SinCuentaDeIvaSeComparaTodoElCredito) {
  Conciliacion t;
  t.setCfg(QStringLiteral("CuentaDifMercaderiaIVA"), QString());
  bool sigue = false;
  // The list from this call is dropped without being run, so the difference is still pending for
  // the second attempt.
  t.concilia(1210, &sigue);  // nothing asked
  EXPECT_TRUE(sigue);
  // The question must be scripted before the call that raises it. The amounts in its text are the
  // 1000 about to be passed and the full credit of 1210.
  t.dialogs.expectMsgBox()
      .prompt(QStringLiteral("Los Importes de la Conciliación no coinciden!!!\r\nNota de Debito = 1000\r\nNota de Credito = "
                             "1210\r\n\r\n¿Desea continuar?"))
      .style(ui::vbYesNo + ui::vbQuestion)
      .title(QStringLiteral("ATENCIÓN"))
      .answer(ui::vbYes);
  const QStringList lista = t.concilia(1000, &sigue);
  EXPECT_TRUE(sigue);
  ASSERT_TRUE(corre(lista));
  EXPECT_EQ(t.conciliados(), 3);
}

// A difference of 1, 999 against 1000, is enough to ask. Answering no returns false, adds no
// statement and marks the form's data as wrong.
TEST(ConciliaNCPE, NoDejaElComprobanteSinGrabarYSinNada) {
  Conciliacion t;
  t.dialogs.expectMsgBox().title(QStringLiteral("ATENCIÓN")).answer(ui::vbNo);
  // Starts as true, so the check below fails unless the call really returns false.
  bool sigue = true;
  EXPECT_EQ(t.concilia(999, &sigue), QStringList{QString()});
  EXPECT_FALSE(sigue);
  EXPECT_TRUE(t.form.estado.mDatosConError);
}

TEST(ConciliaNCPE, LosDebitosAutomaticosNuncaPreguntan) {
  Conciliacion t;
  // Set in the shared sales state and not in the form. With it on, even 1 against 1000 is
  // reconciled without a question.
  voucher::estadoVentas().NDAutoEnCurso = true;
  bool sigue = false;
  const QStringList lista = t.concilia(1, &sigue);
  EXPECT_TRUE(sigue);
  ASSERT_TRUE(corre(lista));
  EXPECT_EQ(t.conciliados(), 3);
}

}  // namespace
}  // namespace grabaraplicaciones_test
