// Stock committed for delivery runs: an order's reservations handed over or released, the
// voucher's own lines reserved by lot, and the prepared order closed in the save's batch.
// Statements run on SQLite and read back.
#include "voucher/save/SentenciasComplementarias.h"

#include "GrabacionFixture.h"

#include "common/LineRecord.h"
#include "common/Scripts.h"
#include "platform/runtime/RuntimeError.h"
#include "totals/clsTotales.h"
#include "voucher/save/DatosCabecera.h"

#include <gtest/gtest.h>

#include <QCheckBox>

namespace grabarreservas_test {
using namespace voucher;
namespace CA = common::ColArticulo;

namespace {

// Runs the whole list as one batch and answers whether it went through, so that each test can read
// the tables back afterwards.
bool corre(const QStringList& lista) {
  bool error = false;
  long nativo = 0;
  common::GActualizarDatoScript(lista, error, nativo);
  return !error;
}

// The places are %1 preparation, %2 article, %3 quantity, used for both quantity columns, and %4
// lot. Preparation and lot stand without quotes so that NULL can be passed, which means a lot text
// must bring its own quotes, as in 'L2401'. The final line break lets two of these be joined into
// one script.
const QString kReservaPedido = QStringLiteral(
    "INSERT INTO V_MV_RESERVAS (IDDEPOSITO, IDPREPARACION, TC, IDCOMPROBANTE, IDARTICULO, IDUNIDAD, CANTIDAD, nrolote, "
    "idunidadbase, cantidadud, equiv_udbase) VALUES ('   1', %1, 'NP', '000100000901X', '%2', 'UN  ', %3, %4, 'UN  ', %3, 1)\n");

// A form with the delivery box ticked, since most cases need it; the tests of the other branch
// untick it. The article grid is filled through linea, and guarda runs GeneraReservas without
// touching the tables, so a test must pass the result to corre before counting rows.
struct Reservas : grabaciontest::Form {
  Reservas() { form.ChkReparto->setCheckState(Qt::Checked); }
  // The new voucher's key is fixed. The origin type and key are what choose the branch: "NP" works
  // on the order's reservations, and the other origins used here work on the voucher's own lines.
  QStringList guarda(const char* tc, const char* origen, const char* ap = "000100000901X") {
    // The last entry is the open one: a statement fills it and a new empty entry follows. One
    // statement gives a size of 2 with the text in lista[0], which is why the tests subtract 1.
    QStringList lista{QString()};
    // Named variables are needed because GeneraReservas is called with them as modifiable
    // arguments; literals could not be passed in their place.
    QString t = QLatin1String(tc), clave = QStringLiteral("000100000025A"), o = QLatin1String(origen), a = QLatin1String(ap);
    grabacion().GeneraReservas(lista, t, clave, o, a);
    return lista;
  }
  long n(const QString& where) { return db.count(QStringLiteral("V_MV_RESERVAS WHERE ") + where); }
  // An article line: code, unit, quantity, lot flag, lots and their quantities.
  void linea(int r, const char* articulo, const char* cantidad, const char* pideLote = "0", const char* lotes = "",
             const char* cantidades = "") {
    ui::FlexGrid& g = form.MSFlexGrid2;
    // The grid only grows, so a later call for a lower row does not cut off lines already written.
    if (g.Rows() <= r) g.setRows(r + 1);
    g.setTextMatrix(r, CA::IdArticulo, QLatin1String(articulo));
    g.setTextMatrix(r, CA::UD, QStringLiteral("UN"));
    g.setTextMatrix(r, CA::Cant, QLatin1String(cantidad));
    g.setTextMatrix(r, CA::AuxCoeficiente, QStringLiteral("1"));
    g.setTextMatrix(r, CA::AuxPidelote, QLatin1String(pideLote));
    g.setTextMatrix(r, CA::AuxNroLote, QString::fromUtf8(lotes));
    // For a line by lot this column carries the quantities, in the same order and with the same
    // bars as the lots in AuxNroLote: "|L1|L2|" goes with "|1.5|2.5|".
    g.setTextMatrix(r, CA::AuxNroSerie, QLatin1String(cantidades));
    g.setTextMatrix(r, CA::IdUnidadBase, QStringLiteral("UN"));
    g.setTextMatrix(r, CA::CantidadBase, QLatin1String(cantidad));
  }
};

TEST(GeneraReservas, ElRemitoDelPedidoSeLlevaSusReservas) {
  Reservas t;
  // Two reservations, one with preparation and lot and one with both NULL, so the copy is tested
  // with values and without them.
  t.ejecuta(kReservaPedido.arg(QStringLiteral("1"), QStringLiteral("1001"), QStringLiteral("5"), QStringLiteral("'L2401'")) +
            kReservaPedido.arg(QStringLiteral("NULL"), QStringLiteral("3001"), QStringLiteral("2"), QStringLiteral("NULL")));
  const QStringList lista = t.guarda("RM  ", "NP  ");
  // Two inserts for the invoice side, one delete of the order's rows, and the open entry.
  ASSERT_EQ(lista.size(), 4);
  // The delete follows the copies, which occupy entries 0 and 1.
  EXPECT_TRUE(lista[2].startsWith(QLatin1String("DELETE FROM V_MV_RESERVAS")));
  ASSERT_TRUE(corre(lista));
  EXPECT_EQ(t.n(QStringLiteral("TC = 'NP'")), 0);
  EXPECT_EQ(t.n(QStringLiteral("TC = 'RM' AND IDCOMPROBANTE = '000100000025A'")), 2);
  // Apart from the type and key, the columns checked here must arrive as the order had them, down
  // to the padded depot.
  EXPECT_EQ(t.n(QStringLiteral("TC = 'RM' AND IDARTICULO = '1001' AND IDPREPARACION = 1 AND CANTIDAD = 5 AND "
                               "nrolote = 'L2401' AND IDDEPOSITO = '   1' AND cantidadud = 5 AND equiv_udbase = 1")),
            1);
  // A preparation that was null is written as the number it converts to.
  EXPECT_EQ(t.n(QStringLiteral("TC = 'RM' AND IDARTICULO = '3001' AND IDPREPARACION = 0 AND nrolote IS NULL")), 1);
}

TEST(GeneraReservas, PorCasoDelPedido) {
  const struct {
    const char* tc;
    bool reparto;
    int sentencias;  // statements appended
  } casos[] = {{"FC", true, 1}, {"FP", true, 1}, {"RM", false, 1}, {"FC", false, 1}, {"TK", true, 0}, {"TKFC", false, 0}};
  for (const auto& c : casos) {
    Reservas t;  // an order without reservations
    t.form.ChkReparto->setCheckState(c.reparto ? Qt::Checked : Qt::Unchecked);
    t.linea(1, "1001", "3");  // an order's voucher never reserves its own lines
    const QStringList lista = t.guarda(c.tc, "NP");
    // One is taken off for the open entry that the list always ends with here.
    EXPECT_EQ(lista.size() - 1, c.sentencias) << c.tc << (c.reparto ? " en reparto" : "");
    if (c.sentencias) EXPECT_TRUE(lista[0].startsWith(QLatin1String("DELETE FROM V_MV_RESERVAS WHERE tc = 'NP'"))) << c.tc;
  }
}

TEST(GeneraReservas, SinRepartoElPedidoLiberaSusReservas) {
  Reservas t;
  t.form.ChkReparto->setCheckState(Qt::Unchecked);
  t.ejecuta(kReservaPedido.arg(QStringLiteral("1"), QStringLiteral("1001"), QStringLiteral("5"), QStringLiteral("'L2401'")));
  ASSERT_TRUE(corre(t.guarda("FC", "NP")));
  // The count has no condition: the order's row is gone and no row was written for the invoice
  // either.
  EXPECT_EQ(t.db.count(QStringLiteral("V_MV_RESERVAS")), 0);
}

TEST(GeneraReservas, LasLineasPropiasPorLoteYSinLote) {
  Reservas t;
  // The blanks are trimmed and the code is padded again to four characters, so it is stored as '
  // 2'.
  t.caja("iddeposito").setText(QStringLiteral(" 2 "));
  // Four lots with quantities 2, 3, 0 and 1. L1 and l1 differ only in case and are added together
  // as 2 + 3 = 5; L2 has zero and is dropped; the third name starts with the character U+00FF,
  // given as its two UTF-8 bytes, and is stored as plain L3.
  t.linea(1, "1001", "6", "1", "|L1|l1|L2|\xC3\xBFL3|", "|2|3|0|1|");
  // A zero quantity reserves nothing, yet this line's empty cells are still filled in, as the last
  // two checks show.
  t.linea(2, "3001", "0");
  t.linea(3, "3002", "4");
  t.linea(4, "1002", "5", "1", "", "");  // by lot, no lot: nothing
  const QStringList lista = t.guarda("RM", "...", "");
  ASSERT_EQ(lista.size(), 3);
  // The lots of one line are one entry, each row after a line break.
  EXPECT_EQ(lista[0].count(QStringLiteral("\r\nINSERT INTO V_MV_RESERVAS")), 2);
  ASSERT_TRUE(corre(lista));
  // The rows are L1, L3 and the line of article 3002 that has no lot.
  EXPECT_EQ(t.n(QStringLiteral("TC = 'RM' AND IDCOMPROBANTE = '000100000025A'")), 3);
  // Two quantities differ on purpose: CANTIDAD is the lot's own sum, 5, while cantidadud is the
  // whole line's base quantity, 6. The article code is padded on the left and the unit on the
  // right.
  EXPECT_EQ(t.n(QStringLiteral("nrolote = 'L1' AND CANTIDAD = 5 AND IDDEPOSITO = '   2' AND IDPREPARACION IS NULL AND "
                               "cantidadud = 6 AND IDARTICULO = '                     1001' AND IDUNIDAD = 'UN  '")),
            1);
  EXPECT_EQ(t.n(QStringLiteral("nrolote = 'L3' AND CANTIDAD = 1")), 1);
  EXPECT_EQ(t.n(QStringLiteral("nrolote = 'L2'")), 0);
  // A line that does not ask for a lot reserves its full quantity with the lot as NULL.
  EXPECT_EQ(t.n(QStringLiteral("IDARTICULO = '                     3002' AND CANTIDAD = 4 AND nrolote IS NULL")), 1);
  // Empty perishable and size cells were written "0".
  EXPECT_EQ(t.form.MSFlexGrid2.TextMatrix(2, CA::Perecedero), QStringLiteral("0"));
  EXPECT_EQ(t.form.MSFlexGrid2.TextMatrix(2, CA::UsaTalle), QStringLiteral("0"));
}

// The lot windows write the quantities with "." whatever the regional format.
TEST(GeneraReservas, LasCantidadesDeLosLotesConDecimales) {
  Reservas t;
  // The point must be read as the decimal sign under any regional setting; 1.5 and 2.5 add up to
  // the line's 4.
  t.linea(1, "1001", "4", "1", "|L1|L2|", "|1.5|2.5|");
  ASSERT_TRUE(corre(t.guarda("RM", "...", "")));
  EXPECT_EQ(t.n(QStringLiteral("nrolote = 'L1' AND CANTIDAD = 1.5")), 1);
  EXPECT_EQ(t.n(QStringLiteral("nrolote = 'L2' AND CANTIDAD = 2.5")), 1);
}

TEST(GeneraReservas, ElDepositoPorDefectoYSinRepartoNada) {
  Reservas t;
  // The test types nothing in the depot box, so the depot comes from this setting, padded to '
  // 3'.
  t.setCfg(QStringLiteral("DEPOSITODEFAULT"), QStringLiteral("3"));
  t.linea(1, "3002", "4");
  ASSERT_TRUE(corre(t.guarda("FC", "FC", "")));
  EXPECT_EQ(t.n(QStringLiteral("IDDEPOSITO = '   3'")), 1);

  Reservas sinReparto;
  sinReparto.form.ChkReparto->setCheckState(Qt::Unchecked);
  sinReparto.linea(1, "3002", "4");
  // With the box unticked and no order as origin there is neither anything to release nor anything
  // to reserve.
  EXPECT_EQ(sinReparto.guarda("FC", "FC", ""), QStringList{QString()});
}

TEST(GeneraReservas, UnaListaDeCantidadesMasCortaVaAlManejador) {
  Reservas t;
  // Two lots but one quantity: the second lot has no partner in the other list. The error leaves
  // GeneraReservas for the caller to handle instead of counting the missing quantity as zero.
  t.linea(1, "1001", "6", "1", "|L1|L2|", "|2|");
  EXPECT_THROW(t.guarda("RM", "", ""), rt::RuntimeError);
}

// ---- The prepared order closed with the invoice ----

struct PedidoPreparado : grabaciontest::Form {
  PedidoPreparado() {
    // The setting must be on for VerificaFinNPPreparada to give any statement; a later test turns
    // it off to show this.
    form.estado.FacturaNPPreparadas = true;
    // The order starts open, with FINALIZADA at 0, so a 1 read later can only come from the
    // statement under test.
    ejecuta(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FINALIZADA) VALUES ('NP', '000100000901X', 0, 0)\n"));
  }
  // The quantity goes into the SQL as it stands, without quotes, which is what allows "NULL" as a
  // case.
  void lineaPedido(const char* pendiente) {
    ejecuta(QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, CANTIDADAFACTURAR) "
                           "VALUES ('NP', '000100000901X', 0, '1001', %1)")
                .arg(QLatin1String(pendiente)));
  }
  bool cerrado() { return db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'NP' AND FINALIZADA = 1")) == 1; }
  // True needs three things in turn: a statement was given, it ran, and the order is now closed. A
  // false does not tell which of them failed.
  bool cierra() {
    const QString s = grabacion().VerificaFinNPPreparada(QStringLiteral("NP  "), QStringLiteral("FC  "),
                                                          QStringLiteral("000100000901X"));
    return !s.isEmpty() && corre(QStringList{s}) && cerrado();
  }
};

TEST(VerificaFinNPPreparada, CierraElPedidoSoloSinNadaPendiente) {
  const struct {
    QStringList pendientes;
    bool cierra;
  } casos[] = {{{"0.5"}, false}, {{"0", "0.5"}, false}, {{"0", "-1", "NULL"}, true}, {{}, true}};
  for (const auto& c : casos) {
    PedidoPreparado t;
    for (const QString& p : c.pendientes) t.lineaPedido(p.toLatin1().constData());
    EXPECT_EQ(t.cierra(), c.cierra) << c.pendientes.join(QLatin1Char(' ')).toStdString();
  }
}

TEST(VerificaFinNPPreparada, SoloParaUnPedidoFacturadoConElAjusteActivo) {
  PedidoPreparado t;
  Grabacion& g = t.grabacion();
  const QString np = QStringLiteral("NP"), id = QStringLiteral("000100000901X");
  // The origin is the order in each call; these five voucher types give a statement, while NC
  // below gives none.
  for (const char* tc : {"FC", "FP", "TK", "TKFC", "RM"}) EXPECT_FALSE(g.VerificaFinNPPreparada(np, QLatin1String(tc), id).isEmpty()) << tc;
  EXPECT_TRUE(g.VerificaFinNPPreparada(np, QStringLiteral("NC"), id).isEmpty());
  EXPECT_TRUE(g.VerificaFinNPPreparada(QStringLiteral("PR"), QStringLiteral("FC"), id).isEmpty());
  // Without the order's key there is no row to name, so the result is empty.
  EXPECT_TRUE(g.VerificaFinNPPreparada(np, QStringLiteral("FC"), QString()).isEmpty());
  // The setting is read at each call: the same object that gave statements above now gives none.
  t.form.estado.FacturaNPPreparadas = false;
  EXPECT_TRUE(g.VerificaFinNPPreparada(np, QStringLiteral("FC"), id).isEmpty());
}

// A batch that fails leaves the order open: the closing travels in it.
TEST(VerificaFinNPPreparada, UnLoteFallidoDejaElPedidoAbierto) {
  PedidoPreparado t;
  t.lineaPedido("0");
  // The refused statement goes first. The order itself has nothing pending, so the closing would
  // have succeeded on its own, and finding it still open is due to the batch.
  QStringList lote{QStringLiteral("INSERT INTO TABLA_QUE_NO_EXISTE (A) VALUES (1)"),
                   t.grabacion().VerificaFinNPPreparada(QStringLiteral("NP"), QStringLiteral("FC"), QStringLiteral("000100000901X"))};
  t.dialogs.expectMsgBox().title(QLatin1String(common::kTituloAvisoOperador));
  EXPECT_FALSE(corre(lote));
  EXPECT_FALSE(t.cerrado());
}

}  // namespace

namespace {

// The demo order invoiced in a delivery run: its reservation passes to the invoice, the invoice
// is applied to it, and it stays open while its lines keep quantities to invoice.
TEST(CompanerasDemo, FacturaDelPedidoDeLaDemo) {
  grabaciontest::FormDemo t;
  t.tipo("FC", "Factura");
  // Ticked so that the reservation passes to the invoice; without it the order's rows would only
  // be deleted.
  t.form.ChkReparto->setCheckState(Qt::Checked);
  t.form.lblTC->setText(QStringLiteral("NP"));
  t.form.estado.FacturaNPPreparadas = true;
  t.form.estado.Grabacion.Cuenta = QStringLiteral("C0001");
  t.form.Totales().mRepuestosSinIVA = rt::Money::fromUnits(5000);
  // Called once the amount is set; the application is later read back with the same 5000.
  t.form.Totales().FijaImportes();
  QStringList lista{QString()};
  QString tc = QStringLiteral("FC  "), clave = QStringLiteral("000100000025A"), ap = QStringLiteral("NP  "),
          pedido = QStringLiteral("000100000901X");
  // The three steps fill one list that is run once, so the tables are still unchanged while the
  // statements are being built.
  t.grabacion().GeneraReservas(lista, tc, clave, ap, pedido);
  ASSERT_TRUE(t.grabacion().ActualizaAplicaciones(lista, tc, clave, ap, pedido));
  voucher::AgregaSentencia(lista, t.grabacion().VerificaFinNPPreparada(ap, tc, pedido));
  ASSERT_TRUE(corre(lista));
  EXPECT_EQ(t.db.count(QStringLiteral("V_MV_RESERVAS WHERE TC = 'NP'")), 0);
  EXPECT_EQ(t.db.count(QStringLiteral("V_MV_RESERVAS WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000025A' AND nrolote = 'L2401' "
                                      "AND CANTIDAD = 5 AND IDPREPARACION = 1")),
            1);
  // NUMERO_ORIGEN is the eight digits in the middle of the order's key: 0001 + 00000901 + X.
  EXPECT_EQ(t.db.count(QStringLiteral("MV_APLICACION WHERE TC = 'FC' AND TCO_ORIGEN = 'NP' AND NUMERO_ORIGEN = '00000901' AND "
                                      "IMPORTE = 5000")),
            1);
  EXPECT_EQ(t.db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'NP' AND IDCOMPROBANTE = '000100000901X' AND FINALIZADA = 1")), 0);
}

}  // namespace
}  // namespace grabarreservas_test
