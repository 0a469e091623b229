// The save's statements of the pending application, built on the grid stores and run in one
// SQLite transaction: applications and finishings, invoiced tasks and work orders, mutual-society
// items and their entry, bonus coupons; and the lines that automatic invoicing, the mutual-society
// items and the bonus-coupon credit note add.
#include "voucher/pending/PendientesFixture.h"

#include "common/LineRecord.h"
#include "data/Session.h"
#include "platform/runtime/Conversions.h"
#include "totals/clsTotales.h"
#include "voucher/FormState.h"
#include "voucher/reset/Reinicio.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <stdexcept>

namespace escritura_test {
namespace {

namespace colO = common::ColOtroConcepto;
using pendientestest::Formulario;

// Fills rows of the concepts grid, asks pendientes() for the SQL they lead to, runs it through
// ejecuta and reads the tables back; the loading methods go the other way, from tables to grid
// rows whose mark and key columns the save methods later rely on. The invoice key used throughout
// is 0003, the number 00000077 and the letter A, which is why the checks search NUMERO for
// '00000077'.
const QString kFactura = QStringLiteral("000300000077A");

struct Escritura : Formulario {
  Escritura() { caja("CUENTA").setText(QStringLiteral("C0001")); }
  // Runs the list as the save does: every element in one transaction, or none.
  bool ejecuta(const QStringList& lista) {
    sql(QStringLiteral("BEGIN TRANSACTION"));
    try {
      // Blank elements are passed over, since a statement list may end in an empty string, as
      // GeneraAsientoMutuales leaves it.
      for (const QString& e : lista)
        if (!e.trimmed().isEmpty()) sql(e);
    } catch (const std::exception&) {
      // Without the rollback the transaction would stay open and the checks that follow would
      // still see the statements that had succeeded.
      sql(QStringLiteral("ROLLBACK TRANSACTION"));
      return false;
    }
    sql(QStringLiteral("COMMIT TRANSACTION"));
    return true;
  }
  long cuenta(const QString& desde) { return db.count(desde); }
  QString primero(const QString& consulta, const char* campo) {
    return rt::toText(db.firstValue(consulta, QLatin1String(campo)));
  }
  // The columns mean different things by method: with a voucher mark such as PRS the description
  // holds the source keys, while for tasks, orders and mutual items the key column identifies the
  // record. Data rows count from 1.
  void filaOtros(int fila, const QString& detalle, const QString& marca, const QString& clave = QString(),
                 const QString& importe = QString()) {
    ui::FlexGrid& g = f.MSFlexGrid3;
    if (g.Rows() <= fila) g.setRows(fila + 1);
    g.setTextMatrix(fila, colO::Detalle, detalle);
    g.setTextMatrix(fila, colO::IdTipoBono, marca);
    g.setTextMatrix(fila, colO::IdBono, clave);
    g.setTextMatrix(fila, colO::Importe, importe);
  }
  void presupuesto(const QString& id, int importe) {
    sql(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Importe, FINALIZADA) VALUES ('PR', '%1', 0, "
                       "'C0001', %2, 0)")
            .arg(id)
            .arg(importe));
  }
};

// One row can stand for several sources: its description lists their keys separated by commas, and
// each key yields its own application with that quotation's amount.
TEST(ActualizaAplicacionOrigen, TresPresupuestosDeUnaFilaDanTresAplicaciones) {
  Escritura t;
  ASSERT_TRUE(t.cargado);
  const QStringList ids{"000100004001X", "000100004002X", "000100004003X"};
  for (int i = 0; i < 3; ++i) t.presupuesto(ids[i], 100 * (i + 1));
  // The trailing comma must not produce a fourth application from the empty piece after it.
  t.filaOtros(1, ids.join(QLatin1Char(',')) + QLatin1Char(','), QStringLiteral("PRS"));
  t.filaOtros(2, QStringLiteral("000100004001X"), QStringLiteral("XXS"));  // another mark: nothing
  t.f.lblTC->setText(QStringLiteral("PRS"));
  QStringList lista;
  QString tc = QStringLiteral("FC  "), clave = kFactura;
  t.f.pendientes().ActualizaAplicacionOrigen(lista, tc, clave);
  ASSERT_TRUE(t.ejecuta(lista));
  EXPECT_EQ(t.cuenta(QStringLiteral("MV_APLICACION WHERE TCO_ORIGEN = 'PR' AND NUMERO = '00000077'")), 3);
  // Characters 4 to 11 of the key, counted from 0, are the number: 000100004002X gives 00004002,
  // whose application must carry 200.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(rt::toDouble(t.db.firstValue(QStringLiteral("SELECT IMPORTE FROM MV_APLICACION WHERE NUMERO_ORIGEN = '%1'")
                                               .arg(ids[i].mid(4, 8)),
                                           QStringLiteral("IMPORTE"))),
              100.0 * (i + 1));
  EXPECT_EQ(t.cuenta(QStringLiteral("V_MV_CPTE WHERE IDCOMPROBANTE LIKE '00010000400%' AND FINALIZADA = 1")), 0)
      << "a quotation invoiced is not finished";
}

// Finishing the source depends on both ends: a delivery note is finished when invoiced and a
// quotation when delivered, but a quotation or work order that goes to an invoice stays open here,
// although the application is written in all four cases. Invoiced orders are finished by
// ActualizaAplicacionOtrosConceptos instead.
TEST(ActualizaAplicacionOrigen, RemitosFacturadosYPresupuestosRemitadosSeFinalizan) {
  const struct {
    const char* marca;
    const char* tipo;
    const char* fuente;
    const char* tc;
    long finalizados;
  } casos[] = {{"RMS", "RM", "000100000301R", "FC  ", 1}, {"PRS", "PR", "000100000101X", "RM  ", 1},
               {"PRS", "PR", "000100000101X", "FC  ", 0}, {"OTS", "OT", "000100000401X", "FC  ", 0}};
  for (const auto& c : casos) {
    Escritura t;
    ASSERT_TRUE(t.cargado);
    t.filaOtros(1, QLatin1String(c.fuente), QLatin1String(c.marca));
    t.f.lblTC->setText(QLatin1String(c.marca));
    QStringList lista;
    QString tc = QLatin1String(c.tc), clave = kFactura;
    t.f.pendientes().ActualizaAplicacionOrigen(lista, tc, clave);
    ASSERT_TRUE(t.ejecuta(lista));
    // The key the statement leaves out is made by the database from its parts.
    EXPECT_EQ(t.cuenta(QStringLiteral("MV_APLICACION WHERE IDCOMPROBANTE_ORIGEN = '%1' AND NUMERO_ORIGEN = '%2'")
                           .arg(QLatin1String(c.fuente), QLatin1String(c.fuente).mid(4, 8))),
              1)
        << c.marca << c.tc;
    EXPECT_EQ(t.cuenta(QStringLiteral("V_MV_CPTE WHERE TC = '%1' AND IDCOMPROBANTE = '%2' AND FINALIZADA = 1")
                           .arg(QLatin1String(c.tipo), QLatin1String(c.fuente))),
              c.finalizados)
        << c.marca << c.tc;
  }
}

TEST(ActualizaAplicacionOrigen, UnaSentenciaPosteriorQueFallaDeshaceTodo) {
  Escritura t;
  ASSERT_TRUE(t.cargado);
  t.filaOtros(1, QStringLiteral("000100000301R"), QStringLiteral("RMS"));
  t.f.lblTC->setText(QStringLiteral("RMS"));
  QStringList lista;
  QString tc = QStringLiteral("FC"), clave = kFactura;
  t.f.pendientes().ActualizaAplicacionOrigen(lista, tc, clave);
  // The bad statement goes last so that the valid ones have already run and there is something to
  // undo.
  lista << QStringLiteral("INSERT INTO TABLA_QUE_NO_EXISTE (A) VALUES (1)");
  EXPECT_FALSE(t.ejecuta(lista));
  EXPECT_EQ(t.cuenta(QStringLiteral("V_MV_CPTE WHERE IDCOMPROBANTE = '000100000301R' AND FINALIZADA = 1")), 0);
  EXPECT_EQ(t.cuenta(QStringLiteral("MV_APLICACION WHERE NUMERO = '00000077'")), 0);
}

// The grid amount is text with a decimal comma: 1234,56 must reach the table as 1234.56, because a
// bare comma would split it into two SQL values. An empty cell is stored as 0.
TEST(ActualizaAplicacionOtrosConceptos, OrdenFacturadaConImporteRegional) {
  for (const char* importe : {"1234,56", ""}) {
    Escritura t;
    ASSERT_TRUE(t.cargado);
    t.tipo(QStringLiteral("FC"));
    // The key is the voucher type padded to four characters followed by the 13 of the voucher.
    const QString clave = QStringLiteral("OT  000100000401X");
    t.filaOtros(1, QStringLiteral("Orden 401"), QString(), clave, QLatin1String(importe));
    t.filaOtros(2, QString(), QString(), clave);  // no description: skipped
    const QString texto = t.f.pendientes().ActualizaAplicacionOtrosConceptos(kFactura);
    // A single text holds all the changes: the application, the invoice on the order's tasks and
    // the finished order.
    ASSERT_TRUE(t.ejecuta({texto})) << texto.toStdString();
    EXPECT_EQ(rt::toDouble(t.db.firstValue(QStringLiteral("SELECT IMPORTE FROM MV_APLICACION WHERE NUMERO_ORIGEN = '00000401'"),
                                           QStringLiteral("IMPORTE"))),
              *importe ? 1234.56 : 0.0);
    EXPECT_EQ(t.cuenta(QStringLiteral("V_MV_CPTETAREAS WHERE IdComprobante = '000100000401X' AND NROFACTURA = '%1'").arg(kFactura)),
              2)
        << "every task of the order";
    EXPECT_EQ(t.cuenta(QStringLiteral("V_MV_CPTE WHERE IDCOMPROBANTE = '000100000401X' AND FINALIZADA = 1")), 1);
  }
}

// A full key has 17 characters, four of task code and 13 of order key. The first row has them; the
// second lacks the final letter and has 16, so one task is marked. Unlike an OT key, which marks
// all the order's tasks, this one names a single task.
TEST(ActualizaTareasFacturadas, SoloFilasConDescripcionYClaveCompleta) {
  Escritura t;
  ASSERT_TRUE(t.cargado);
  t.filaOtros(1, QStringLiteral("Service"), QString(), QStringLiteral("   7000100000401X"));
  t.filaOtros(2, QStringLiteral("Corta"), QString(), QStringLiteral("   8000100000401"));
  const QString texto = t.f.pendientes().ActualizaTareasFacturadas(kFactura);
  ASSERT_TRUE(t.ejecuta({texto}));
  EXPECT_EQ(t.cuenta(QStringLiteral("V_MV_CPTETAREAS WHERE IdComprobante = '000100000401X' AND NROFACTURA = '%1'").arg(kFactura)), 1);
  Escritura vacia;
  ASSERT_TRUE(vacia.cargado);
  EXPECT_EQ(vacia.f.pendientes().ActualizaTareasFacturadas(kFactura), QString());
}

TEST(VerAutoFacturaAdicionales, TareasYOrdenesUnaSolaVez) {
  Escritura t;
  ASSERT_TRUE(t.cargado);
  // Three orders inside the date range: one with a comment and an amount, one of amount 0, and one
  // with an amount but no comment, whose description falls back to its type and number.
  t.sql(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, SucursalCuenta, FechaEstInicio, Importe_S_IVA, "
                       "COMENTARIOS, Observaciones) VALUES ('OT', '000100004101X', 0, 'C0001', 0, '2026-11-10T00:00:00', 800, "
                       "'Reparacion', 'Obs'), ('OT', '000100004102X', 0, 'C0001', 0, '2026-11-11T00:00:00', 0, NULL, NULL), "
                       "('OT', '000100004103X', 0, 'C0001', 0, '2026-11-12T00:00:00', 300, NULL, NULL)"));
  // Horas is counted in minutes: 90 at 1000 an hour is 90 / 60 * 1000 = 1500. With 0 the value
  // stands as a fixed price of 1000.
  t.sql(QStringLiteral("INSERT INTO V_MV_CPTETAREAS (TC, IdComprobante, IdComplemento, IdTarea, Descripcion, Horas, ValorHora_S_IVA) "
                       "VALUES ('OT', '000100004101X', 0, 'T9', 'Ajuste', 90, 1000), ('OT', '000100004101X', 0, 'T8', 'Fijo', 0, "
                       "1000)"));
  t.f.estado.AutoFacturaAdicionales = true;
  t.f.estado.AutoFacturaAgregaOT = true;
  t.f.estado.OtFhIDesde = QStringLiteral("01/11/2026");
  t.f.estado.OtFhIHasta = QStringLiteral("30/11/2026");
  t.caja("SucursalCuenta").setText(QStringLiteral("0"));
  t.f.pendientes().VerAutoFacturaAdicionales();
  ui::FlexGrid& g = t.f.MSFlexGrid3;
  const QStringList detalles = t.columna(g, colO::Detalle);
  EXPECT_TRUE(detalles.contains(QStringLiteral("Ajuste")));
  EXPECT_TRUE(detalles.contains(QStringLiteral("Reparacion")));
  EXPECT_TRUE(detalles.contains(QStringLiteral(" OT 000100004103X")));
  EXPECT_EQ(detalles.first(), QString()) << "the laid-out empty row stays first";
  // columna leaves out the heading, so list position 0 is grid row 1 and the index needs one more.
  const int ajuste = int(detalles.indexOf(QStringLiteral("Ajuste"))) + 1;
  EXPECT_EQ(g.TextMatrix(ajuste, colO::ImporteSIva), QStringLiteral("1500"));
  // The task code is padded to four characters before the order key, the 17-character form that
  // ActualizaTareasFacturadas accepts.
  EXPECT_EQ(g.TextMatrix(ajuste, colO::IdBono), QStringLiteral("T9  000100004101X"));
  EXPECT_EQ(g.TextMatrix(int(detalles.indexOf(QStringLiteral("Fijo"))) + 1, colO::ImporteSIva), QStringLiteral("1000"));
  EXPECT_FALSE(t.columna(g, colO::IdBono).contains(QStringLiteral("OT  000100004102X"))) << "an order of amount 0";
  EXPECT_EQ(t.f.SSTab1->currentIndex(), 2);
  const int filas = g.Rows();
  // Rows already in the grid must be recognised, or a repeated call would bill the same task or
  // order twice.
  t.f.pendientes().VerAutoFacturaAdicionales();
  EXPECT_EQ(g.Rows(), filas) << "nothing added twice";

  t.f.estado.AutoFacturaAdicionales = false;
  t.f.estado.ConceptoFijo = QStringLiteral("Abono mensual");
  // Cutting the grid back to its empty row removes what the earlier calls added, so Reparacion
  // could only come from the next call.
  g.setRows(2);
  t.f.pendientes().VerAutoFacturaAdicionales();
  EXPECT_TRUE(t.columna(g, colO::Detalle).contains(QStringLiteral("Abono mensual")));
  EXPECT_FALSE(t.columna(g, colO::Detalle).contains(QStringLiteral("Reparacion")));
}

// A branch that is not a number and a date with extra text both raise a RuntimeError before any
// row is added; the grid ends with its two initial rows.
TEST(VerAutoFacturaAdicionales, UnaSucursalQueNoEsNumeroNiUnaFechaInvalidaLleganAlSQL) {
  Escritura t;
  ASSERT_TRUE(t.cargado);
  t.f.estado.AutoFacturaAgregaOT = true;
  t.f.estado.OtFhIDesde = QStringLiteral("01/11/2026");
  t.f.estado.OtFhIHasta = QStringLiteral("30/11/2026");
  t.caja("SucursalCuenta").setText(QStringLiteral("x"));  // the box holds one character
  EXPECT_THROW(t.f.pendientes().VerAutoFacturaAdicionales(), rt::RuntimeError);
  // Cleared so that the next error comes from the date and not from the branch.
  t.caja("SucursalCuenta").setText(QString());
  t.f.estado.OtFhIDesde = QStringLiteral("01/11/2026' OR '1'='1");
  EXPECT_THROW(t.f.pendientes().VerAutoFacturaAdicionales(), rt::RuntimeError);
  EXPECT_EQ(t.f.MSFlexGrid3.Rows(), 2);
}

// The VAT is divided out of the item's amount, and condition 6 adds the second rate. Both results
// fit a gross amount of 1210: 1210 / 1.21 = 1000 and 1210 / 1.315 = 920,1521, where 1.315 is 1 +
// (21 + 10.5) / 100.
TEST(CargarMutuales, ImporteSinIvaSegunCondicion) {
  const struct {
    const char* condicion;
    const char* neto;
  } casos[] = {{"1", "1000"}, {"6", "920,1521"}};
  for (const auto& c : casos) {
    Escritura t;
    ASSERT_TRUE(t.cargado);
    t.f.estado.PIVA = 21;
    t.f.estado.PIVAREC = 10.5;
    t.caja("CONDICIONIVA").setText(QLatin1String(c.condicion));
    t.eligeEnLista({QStringLiteral("1")});
    t.f.pendientes().CargarMutuales();
    ui::FlexGrid& g = t.f.MSFlexGrid3;
    ASSERT_EQ(g.Rows(), 2) << "the first item fills the empty last row";
    EXPECT_EQ(g.TextMatrix(1, colO::ImporteSIva), QLatin1String(c.neto));
    EXPECT_EQ(g.TextMatrix(1, colO::Cuenta), QStringLiteral("4110100005")) << "the optional code's account";
    EXPECT_EQ(g.TextMatrix(1, colO::IdTipoBono), QStringLiteral("Mutual"));
    EXPECT_EQ(g.TextMatrix(1, colO::Detalle), QStringLiteral("(C0001) OSDE Consulta de diciembre"));
  }
}

TEST(CargarMutuales, SinCuentaConfiguradaAvisa) {
  Escritura t;
  ASSERT_TRUE(t.cargado);
  t.sql(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE Clave = 'CuentaMutuales'"));
  t.dialogs.expectMsgBox()
      .prompt(QStringLiteral("Debe configurar la cuenta para Mutuales a Facturar desde configuración del sistema"))
      .title(QStringLiteral("Aviso al Usuario"))
      .answer(ui::vbOK);
  t.f.pendientes().CargarMutuales();
  EXPECT_EQ(t.f.MSFlexGrid3.Rows(), 2);
}

TEST(ActualizaMutualesFacturadas, MarcaSoloLasFilasMutual) {
  Escritura t;
  ASSERT_TRUE(t.cargado);
  // Without a mutual row there is no text and AsientoMutuales stays off; one such row turns it on.
  EXPECT_EQ(t.f.pendientes().ActualizaMutualesFacturadas(kFactura), QString());
  EXPECT_FALSE(t.f.estado.Grabacion.AsientoMutuales);
  // CargarMutuales writes the mark as Mutual, so the capitals here show that letter case does not
  // count. The key is the ID of the item to mark.
  t.filaOtros(1, QStringLiteral("a"), QStringLiteral("MUTUAL"), QStringLiteral("1"));
  t.filaOtros(2, QStringLiteral("b"), QStringLiteral("OTS"), QStringLiteral("2"));
  const QString texto = t.f.pendientes().ActualizaMutualesFacturadas(kFactura);
  EXPECT_TRUE(t.f.estado.Grabacion.AsientoMutuales);
  ASSERT_TRUE(t.ejecuta({texto}));
  EXPECT_EQ(t.primero(QStringLiteral("SELECT FACTURA FROM V_MV_MUTUALES WHERE ID = 1"), "FACTURA"), kFactura);
  EXPECT_TRUE(t.db.firstValue(QStringLiteral("SELECT FACTURA FROM V_MV_MUTUALES WHERE ID = 2"), QStringLiteral("FACTURA")).isNull());
}

TEST(GeneraAsientoMutuales, DosFilasConElTotalYLaNumeracion) {
  Escritura t;
  ASSERT_TRUE(t.cargado);
  t.tipo(QStringLiteral("FC"));
  t.caja("FECHA").setText(QStringLiteral("15/12/2026"));
  t.f.estado.Grabacion.Periodo = 2026;
  t.f.Totales().mTotal = rt::Money::fromUnits(1500);
  const QString diario = t.primero(QStringLiteral("SELECT TIPO_REG FROM MV_ASIENTOS WHERE 1 = 0"), "TIPO_REG");
  t.sql(QStringLiteral("INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, MES_OPERATIVO, [NUMERO ASIENTO], TIPO_REG, "
                       "PERIODO) VALUES (1, 'XX', '0001', '00000001', 'X', 12, 57, '%1', 2026)")
            .arg(diario.isEmpty() ? QStringLiteral("    ") : diario));
  // The method writes into the last element and then opens a new empty one, so a list that arrives
  // with one empty element leaves with two.
  QStringList lista{QString()};
  t.f.pendientes().GeneraAsientoMutuales(lista);
  ASSERT_EQ(lista.size(), 2);
  EXPECT_TRUE(lista.last().isEmpty());
  ASSERT_TRUE(t.ejecuta(lista)) << lista.first().toStdString();
  EXPECT_EQ(t.cuenta(QStringLiteral("MV_ASIENTOS WHERE TC = 'MUTL' AND Importe = 1500 AND CabImporte = 1500")), 2);
  EXPECT_EQ(t.primero(QStringLiteral("SELECT [NUMERO ASIENTO] AS N FROM MV_ASIENTOS WHERE TC = 'MUTL' AND SECUENCIA = 1"), "N"),
            QStringLiteral("60"));
  EXPECT_EQ(t.primero(QStringLiteral("SELECT CUENTA FROM MV_ASIENTOS WHERE TC = 'MUTL' AND [DEBE-HABER] = 'D'"), "CUENTA"),
            QStringLiteral("1130100007"));
  EXPECT_EQ(t.primero(QStringLiteral("SELECT NUMERO FROM MV_ASIENTOS WHERE TC = 'MUTL' AND [DEBE-HABER] = 'H'"), "NUMERO"),
            QStringLiteral("00000042"));
  // The voucher takes 42 and the counter is left at 43, the next number, so running the statements
  // also uses the number up.
  EXPECT_EQ(t.primero(QStringLiteral("SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'MUTL'"), "X_ULTIMO_NRO"), QStringLiteral("43"));
  EXPECT_EQ(t.f.estado.IdCpteMutuales, QStringLiteral("000100000042X"));

  // Without the account to charge, the list comes back with its single element and no entry is
  // added.
  Escritura sin;
  ASSERT_TRUE(sin.cargado);
  sin.sql(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE Clave = 'CuentaMutualesAImputar'"));
  QStringList nada{QString()};
  sin.f.pendientes().GeneraAsientoMutuales(nada);
  EXPECT_EQ(nada.size(), 1);
}

// Stands in for the form's reset object and counts the requests to close. The base Form_Unload is
// not called, so the test can still read the form's grid afterwards.
class ReinicioCierre : public voucher::Reinicio {
 public:
  using Reinicio::Reinicio;
  int cierres = 0;
  void Form_Unload(int) override { ++cierres; }
};

// Adds what the bonus credit note needs to the save fixture: the 21 rate that turns coupon prices
// into net amounts, and the accounts table.
struct Bonos : Escritura {
  Bonos() {
    f.estado.PIVA = 21;
    f.estado.TablaCuentas = QStringLiteral("VT_ClientesVs");
  }
  void elige(const QStringList& fechas) {
    // The dates are captured by value because the handler runs later, while the modal list is
    // open.
    dialogs.expectModal().form(QStringLiteral("Lib_FrmCons3")).drive([fechas](QDialog& d) {
      auto& l = static_cast<lookup::Lib_FrmCons3&>(d);
      if (fechas.isEmpty()) {
        l.cmdCancelar_Click();
        return;
      }
      // A row is chosen when its first column contains any of the dates, so one date may tick
      // several rows.
      for (int i = 0; i < l.ListView1->topLevelItemCount(); ++i)
        for (const QString& fe : fechas)
          if (l.ListView1->topLevelItem(i)->text(0).contains(fe)) l.ListView1->topLevelItem(i)->setCheckState(0, Qt::Checked);
      l.CmdAceptar_Click();
    });
  }
};

TEST(CargarNCBonos, UnaLineaPorFechaYCuentaYLaGrabacionMarcaSoloLasSuyas) {
  Bonos t;
  ASSERT_TRUE(t.cargado);
  // 363 / 1.21 = 300, the net amount that must appear for C0002.
  t.sql(QStringLiteral("INSERT INTO V_MV_BONOS (IDTIPOBONO, IDBONO, UNITARIO, CUENTACREDITO) VALUES ('BN', 2004, 363, 'C0002')"));
  t.sql(QStringLiteral("INSERT INTO V_MV_BONOS_DETALLE (IDTIPOBONO, IDBONO, FECHARECEPCION) VALUES ('BN', 2004, '2026-12-10T00:00:00')"));
  t.elige({QStringLiteral("10/12/2026"), QStringLiteral("11/12/2026")});
  t.f.pendientes().CargarNCBonos();
  EXPECT_TRUE(t.f.estado.ModoNCBonos);
  ASSERT_EQ(t.f.CmbTC->count(), 1);
  EXPECT_EQ(t.f.CmbTC->itemText(0), QStringLiteral("Nota de Crédito") + QString(30, QLatin1Char(' ')) + QStringLiteral("NC"));
  EXPECT_FALSE(t.f.UtilKit1->Edicion(2));
  EXPECT_TRUE(t.f.UtilKit1->Edicion(1));
  ui::FlexGrid& g = t.f.MSFlexGrid3;
  QStringList cuentas;
  for (int r = 1; r < g.Rows(); ++r)
    if (!g.TextMatrix(r, colO::Detalle).isEmpty()) cuentas << g.TextMatrix(r, colO::Cuenta) + QLatin1Char('=') + g.TextMatrix(r, colO::ImporteSIva);
  EXPECT_EQ(cuentas.size(), 3) << cuentas.join(QLatin1Char(' ')).toStdString();
  EXPECT_TRUE(cuentas.contains(QStringLiteral("C0001=100,00"))) << cuentas.join(QLatin1Char(' ')).toStdString();
  // C0002 keeps two lines, 300 and 200, instead of one of 500: amounts are joined by date and
  // account, not by account alone.
  EXPECT_TRUE(cuentas.contains(QStringLiteral("C0002=300,00")));
  EXPECT_TRUE(cuentas.contains(QStringLiteral("C0002=200,00")));
  ASSERT_TRUE(t.ejecuta({t.f.pendientes().ActualizaBonosNC(kFactura)}));
  EXPECT_EQ(t.cuenta(QStringLiteral("V_MV_BONOS_DETALLE WHERE IDNC = '%1'").arg(kFactura)), 3);
  EXPECT_EQ(t.primero(QStringLiteral("SELECT IDNC FROM V_MV_BONOS_DETALLE WHERE IDBONO = 2002"), "IDNC"), QStringLiteral("000100000031A"))
      << "a coupon credited before keeps its note";
}

TEST(CargarNCBonos, NadaElegidoCierraElFormulario) {
  Bonos t;
  ASSERT_TRUE(t.cargado);
  auto& reinicio = t.f.instala<ReinicioCierre>();
  t.elige({});
  t.f.pendientes().CargarNCBonos();
  EXPECT_EQ(reinicio.cierres, 1);
  EXPECT_EQ(t.f.MSFlexGrid3.Rows(), 2);
}

// A line with the coupon mark and an account but no key does not say which coupons it covers, so
// it yields no statement.
TEST(ActualizaBonosNC, UnaLineaSinClaveNoMarcaNada) {
  Escritura t;
  ASSERT_TRUE(t.cargado);
  t.filaOtros(1, QStringLiteral("Bonos sin cupon"), QStringLiteral("BN"), QString());
  t.f.MSFlexGrid3.setTextMatrix(1, colO::Cuenta, QStringLiteral("C0001"));
  EXPECT_EQ(t.f.pendientes().ActualizaBonosNC(kFactura), QString());
}

}  // namespace
}  // namespace escritura_test
