// The balance detail over real rows: instalments merged by key, credits kept apart, the three
// totals, the foreign-currency mark, and the reprint of a row through its right-click menu.
#include "customers/FrmDetalleSaldoAnterior.h"

#include "customers/CustomersFixture.h"
#include "customers/Reimpresion.h"
#include "platform/helper/ClsProgreso.h"
#include "platform/ui/FrmMenus.h"

#include <QTreeWidget>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace frmdetallesaldoanterior_test {
using namespace customerstest;
using customers::FrmDetalleSaldoAnterior;

namespace {

// Importe, pago and moneda enter the SQL without quotes, so a caller passes the currency with its
// own, as '1'. The account is quoted here, and one that contains a quote must come with it
// doubled. The one date serves as both FECHA and Vencimiento. All nine texts go in a single arg
// call, which replaces them in one pass.
QString impago(const char* tc, const char* suc, const char* nro, const char* letra, const char* importe, const char* pago,
               const char* fecha, const char* moneda, const char* cuenta = "C1") {
  return QStringLiteral(
             "INSERT INTO VE_CPTES_IMPAGOS (Cuenta, TC, SUCURSAL, NUMERO, LETRA, Importe, PAGO, FECHA, Vencimiento, MONEDA) "
             "VALUES ('%1', '%2', '%3', '%4', '%5', %6, %7, '%8', '%8', %9)\n")
      .arg(QLatin1String(cuenta), QLatin1String(tc), QLatin1String(suc), QLatin1String(nro), QLatin1String(letra),
           QLatin1String(importe), QLatin1String(pago), QLatin1String(fecha), QLatin1String(moneda));
}

// Branch, letter and date are fixed, so two calls with the same type, number and amount give two
// rows alike in every column, which the merging test needs.
QString credito(const char* tc, const char* nro, const char* saldo, const char* cuenta = "C1") {
  return QStringLiteral(
             "INSERT INTO VE_CPTES_CREDITOS_PENDIENTES (Cuenta, TC, SUCURSAL, NUMERO, LETRA, SALDO, FECHA) "
             "VALUES ('%1', '%2', '0001', '%3', 'A', %4, '2024-03-05')\n")
      .arg(QLatin1String(cuenta), QLatin1String(tc), QLatin1String(nro), QLatin1String(saldo));
}

// Code 9 is left out on purpose: it serves as the currency without a description.
const QString kMonedas = QStringLiteral(
    "INSERT INTO TA_MONEDAS (CODIGO, Descripcion) VALUES (1, 'Pesos')\n"
    "INSERT INTO TA_MONEDAS (CODIGO, Descripcion) VALUES (2, 'Dolares')\n");

// Writes each reprint call down as text, in the order received, and prints nothing. Comparing the
// whole list also catches a call too many or one out of order.
struct Llamadas : customers::Reimpresion {
  QStringList r;
  void GeneraAuxiliarRecibo_PagoCobranza(const QString& TC, const QString& Sucursal, const QString& Numero,
                                         const QString& Letra, const QString& Cuenta, QStringList& Formulas,
                                         long Copias, long Items) override {
    r << QStringLiteral("Recibo %1|%2|%3|%4|%5|%6|%7").arg(TC, Sucursal, Numero, Letra, Cuenta).arg(Copias).arg(Items);
    // Handed back through the reference. It must reappear in the Imprimir line, which shows that
    // the dialog passes on the formulas the receipt produced.
    Formulas = QStringList{QStringLiteral("Titulo='Recibo'")};
  }
  void GeneraAuxiliarComprobante(const QString& TC, const QString& Sucursal, const QString& Numero, const QString& Letra,
                                 const QString& IdComplemento, int Lineas) override {
    r << QStringLiteral("Comprobante %1|%2|%3|%4|%5|%6").arg(TC, Sucursal, Numero, Letra, IdComplemento).arg(Lineas);
  }
  void ImprimirComprobante(const QString& TC, const QString& IdComprobante, const QString& IdComplemento,
                           const QStringList& Formulas, int Destino) override {
    r << QStringLiteral("Imprimir %1|%2|%3|%4|%5").arg(TC, IdComprobante, IdComplemento, Formulas.join(QLatin1Char(';'))).arg(Destino);
  }
};

// Opens the session, then loads the dialog for account C1 without showing it. pCuenta has to be
// set before Form_Load, which reads the balances of that account.
struct Detalle {
  explicit Detalle(const QString& filas) : s(kMonedas + cfg(QStringLiteral("CantidadDecimales"), QStringLiteral("2")) + filas) {
    d.pCuenta = QStringLiteral("C1");
    d.Form_Load();
  }
  // The order of these members matters: the dialog comes last because it keeps to the open session
  // and takes llamadas by reference, and being last it is also destroyed first.
  Sesion s;
  Llamadas llamadas;
  FrmDetalleSaldoAnterior d{llamadas};

  // Joins the first columns of each row with bars, so one comparison covers the contents, their
  // padding and the order of the rows.
  QStringList filas(QTreeWidget& l, int columnas) const {
    QStringList out;
    for (int i = 0; i < l.topLevelItemCount(); ++i) {
      QStringList celdas;
      for (int c = 0; c < columnas; ++c) celdas << l.topLevelItem(i)->text(c);
      out << celdas.join(QLatin1Char('|'));
    }
    return out;
  }
  // The row's key is not in a visible column; it is kept as item data of column 0 under the
  // dialog's own role.
  QString clave(QTreeWidget& l, int fila) const {
    return l.topLevelItem(fila)->data(0, FrmDetalleSaldoAnterior::kRolClave).toString();
  }
};

}  // namespace

TEST(DetalleSaldo, UnaCuentaSinSaldosMuestraCeros) {
  // The braces are needed: with parentheses the line would declare a function instead of an
  // object.
  Detalle t{QString()};
  EXPECT_EQ(t.d.LvwPendientes->topLevelItemCount(), 0);
  EXPECT_EQ(t.d.LvwCreditos->topLevelItemCount(), 0);
  EXPECT_EQ(t.d.LblPendientes->text(), QStringLiteral("Total Comprobantes Pendientes: 0,00"));
  EXPECT_EQ(t.d.lblCreditosPendientes->text(), QStringLiteral("Total Anticipos/Créditos Pendientes: 0,00"));
  EXPECT_EQ(t.d.LblSaldo->text(), QStringLiteral("SaldoActual: 0,00"));
  // Loading fills the lists but must not bring the window up; showing it is left to the caller.
  EXPECT_FALSE(t.d.isVisible());
}

TEST(DetalleSaldo, LasCuotasDeUnComprobanteSeSumanYLosCreditosNo) {
  // Invoice 12 adds up what each instalment still owes: (100 - 40) + 50 + 10 = 120. With 30 and 5
  // from the other two the pending total is 155. The row of 999 belongs to C1'X, an account that
  // merely begins with C1, and must not be counted.
  Detalle t(impago("FC", "0001", "00000012", "A", "100", "40", "2024-03-01", "'1'") +
            impago("FC", "0001", "00000012", "A", "50", "0", "2024-04-01", "'1'") +
            impago("fc", "0001", "00000012", "a", "10", "0", "2024-05-01", "'1'") +  // same key in other case
            impago("FC", "0001", "00000005", "B", "30", "0", "2024-02-01", "'2'") +
            impago("FC", "0001", "00000007", "B", "5", "0", "2024-02-02", "'9'") +
            impago("FC", "0001", "00000009", "B", "999", "0", "2024-02-02", "'1'", "C1''X") +  // another account
            credito("NC", "00000003", "100") + credito("NC", "00000003", "100"));
  // Sorted by number; the merged row keeps its first row's dates.
  EXPECT_EQ(t.filas(*t.d.LvwPendientes, 6),
            (QStringList{QStringLiteral("FC  |0001|00000005|B|     30,00|01/02/2024"),
                         QStringLiteral("FC  |0001|00000007|B|      5,00|02/02/2024"),
                         QStringLiteral("FC  |0001|00000012|A|    120,00|01/03/2024")}));
  // The type padded to four characters, then branch, number and letter. The third instalment came
  // as fc and a, and still fell on this key.
  EXPECT_EQ(t.clave(*t.d.LvwPendientes, 2), QStringLiteral("FC  000100000012A"));
  EXPECT_EQ(t.d.LblPendientes->text(), QStringLiteral("Total Comprobantes Pendientes: 155,00"));

  // Another currency: its own amount, in red, counted at face value; an unknown one names none.
  QTreeWidgetItem* dolar = t.d.LvwPendientes->topLevelItem(0);
  // The list is sorted by number, so invoice 5, the one in currency 2, comes first although it was
  // inserted after invoice 12.
  EXPECT_EQ(dolar->foreground(0).color(), QColor(255, 0, 0));
  EXPECT_EQ(dolar->toolTip(0), QStringLiteral("Comprobante expresado en la siguiente moneda: Dolares"));
  EXPECT_EQ(t.d.LvwPendientes->topLevelItem(1)->toolTip(0), QStringLiteral("Comprobante expresado en la siguiente moneda: "));
  // The row in currency 1 is the counterpart: neither red nor with a tooltip, so the mark is not
  // simply put on every row.
  EXPECT_NE(t.d.LvwPendientes->topLevelItem(2)->foreground(0).color(), QColor(255, 0, 0));
  EXPECT_TRUE(t.d.LvwPendientes->topLevelItem(2)->toolTip(0).isEmpty());

  ASSERT_EQ(t.d.LvwCreditos->topLevelItemCount(), 2);
  // Two credits with the same data must stay two rows, so their keys end in a running number
  // padded to five characters. The keys are sorted before comparing because nothing tells the two
  // rows apart and their order is not part of the check.
  QStringList claves{t.clave(*t.d.LvwCreditos, 0), t.clave(*t.d.LvwCreditos, 1)};
  claves.sort();
  EXPECT_EQ(claves, (QStringList{QStringLiteral("NC  000100000003A    1"), QStringLiteral("NC  000100000003A    2")}));
  EXPECT_EQ(t.d.LvwCreditos->topLevelItem(0)->text(4), QStringLiteral("    100,00"));
  EXPECT_EQ(t.d.lblCreditosPendientes->text(), QStringLiteral("Total Anticipos/Créditos Pendientes: 200,00"));
  // Pending vouchers less credits: 155 - 200 = -45.
  EXPECT_EQ(t.d.LblSaldo->text(), QStringLiteral("SaldoActual: -45,00"));
}

// A reprint needs the right button, a selected row and the reprint item, and the first three cases
// lack one of these each. A receipt passes an empty account, one copy and -1 items, and a voucher
// passes three lines and no formulas. The cb type in small letters must still be taken for a
// receipt.
TEST(DetalleSaldo, ElClicDerechoReimprimeLaFilaEnPantalla) {
  struct Caso {
    const char* nombre;
    Qt::MouseButton boton;
    bool selecciona;
    const char* item;  // the popup's choice; nullptr: no popup expected
    int fila;          // 0 the receipt, 1 the voucher, 2 the credit note
    QStringList esperado;
  };
  const Caso casos[] = {
      {"izquierdo", Qt::LeftButton, true, nullptr, 1, {}},
      {"sin seleccion", Qt::RightButton, false, nullptr, 1, {}},
      {"cancelar", Qt::RightButton, true, "MNU_CRM_Cancelar_Click", 1, {}},
      {"recibo", Qt::RightButton, true, "MNU_CRM_Reimpresion", 0,
       {QStringLiteral("Recibo cb|0002|00000001|X||1|-1"),
        QStringLiteral("Imprimir cb|000200000001X|0|Titulo='Recibo'|0")}},
      {"comprobante", Qt::RightButton, true, "MNU_CRM_Reimpresion", 1,
       {QStringLiteral("Comprobante FC|0001|00000012|A|0|3"), QStringLiteral("Imprimir FC|000100000012A|0||0")}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Number 1 sorts before number 12, which makes the receipt row 0 and the invoice row 1, as
    // fila assumes.
    Detalle t(impago("cb", "0002", "00000001", "X", "10", "0", "2024-01-01", "'1'") +
              impago("FC", "0001", "00000012", "A", "100", "0", "2024-03-01", "'1'"));
    // The menu form is shared and keeps its last answer. With a reprint left there, the cancelled
    // case passes only if the dialog does not act on the old choice.
    ui::frmMenus().PRespuesta = QStringLiteral("Reimpresion");  // a previous popup's answer
    QTreeWidget& l = *t.d.LvwPendientes;
    if (c.selecciona) l.topLevelItem(c.fila)->setSelected(true);
    // Announced only where a popup is due; the left click and the click without a selection must
    // not open one.
    if (c.item) t.s.dialogs.expectPopupMenu().menu(QStringLiteral("MNU_CRM")).item(QLatin1String(c.item));
    t.d.Lvw_MouseDown(l, c.boton);
    EXPECT_EQ(t.s.dialogs.remaining(), 0);
    EXPECT_EQ(t.llamadas.r, c.esperado);
  }
}

TEST(DetalleSaldo, LaNotaDeCreditoSeReimprimeComoComprobante) {
  // Inserted in the opposite order to the one shown: note 3 comes before receipt 4. The type
  // decides the road, so CBCT is reprinted as a receipt and NC as a voucher, though both stand in
  // the credits list.
  Detalle t(credito("CBCT", "00000004", "20") + credito("NC", "00000003", "100"));
  ASSERT_EQ(t.d.LvwCreditos->topLevelItem(0)->text(0), QStringLiteral("NC  "));
  for (int fila : {0, 1}) {
    // Just the row under test may be selected when the click is handled, or the second turn could
    // reprint the note again.
    t.d.LvwCreditos->clearSelection();
    t.d.LvwCreditos->topLevelItem(fila)->setSelected(true);
    t.s.dialogs.expectPopupMenu().menu(QStringLiteral("MNU_CRM")).item(QStringLiteral("MNU_CRM_Reimpresion"));
    t.d.Lvw_MouseDown(*t.d.LvwCreditos, Qt::RightButton);
  }
  EXPECT_EQ(t.llamadas.r, (QStringList{QStringLiteral("Comprobante NC|0001|00000003|A|0|3"),
                                       QStringLiteral("Imprimir NC|000100000003A|0||0"),
                                       QStringLiteral("Recibo CBCT|0001|00000004|A||1|-1"),
                                       QStringLiteral("Imprimir CBCT|000100000004A|0|Titulo='Recibo'|0")}));
}

TEST(DetalleSaldo, AceptarDevuelveVerdaderoYElCierreFalso) {
  Detalle t{QString()};
  // The drive function runs while the dialog is modal. The cast holds because the expectation
  // names this very form.
  t.s.dialogs.expectModal().form(QStringLiteral("FrmDetalleSaldoAnterior")).drive([](QDialog& d) {
    static_cast<FrmDetalleSaldoAnterior&>(d).CmdAceptar->click();
  });
  EXPECT_EQ(ui::dialogs().showModal(t.d), QDialog::Accepted);
  // The same dialog is shown a second time, so the result must come from this closing and not from
  // the earlier acceptance.
  t.s.dialogs.expectModal().form(QStringLiteral("FrmDetalleSaldoAnterior")).drive([](QDialog& d) { d.close(); });
  EXPECT_EQ(ui::dialogs().showModal(t.d), QDialog::Rejected);
}

// A source that cannot be read is said once, and the wait window does not stay up.
TEST(DetalleSaldo, UnaFuenteIlegibleCierraLaEspera) {
  // Detalle is not used here because its constructor already loads the lists, before the table
  // could be dropped.
  Sesion s;
  s.db.execute(QStringLiteral("DROP TABLE VE_CPTES_IMPAGOS"));
  Llamadas llamadas;
  FrmDetalleSaldoAnterior d(llamadas);
  d.pCuenta = QStringLiteral("C1");
  s.dialogs.expectMsgBox().promptContains(QStringLiteral("VE_CPTES_IMPAGOS")).answer(ui::vbAbort);
  // Called directly instead of through Form_Load, so this one source is read and a single box is
  // due.
  d.CargaLvwPendientes(d.pCuenta);
  EXPECT_EQ(s.dialogs.remaining(), 0);
  // The wait window is shared by the whole program, so the failing road has to take it down as
  // well.
  EXPECT_FALSE(helper::progreso().ventana().isShown());
  EXPECT_EQ(d.LvwPendientes->topLevelItemCount(), 0);
}
}  // namespace frmdetallesaldoanterior_test
