// The consolidated load of pending vouchers on the real form over the demo database: the list,
// the grids rebuilt from every ticked source, the applied-voucher rows, the locks and the header.
#include "voucher/pending/PendientesFixture.h"

#include "common/LineRecord.h"
#include "platform/ui/ActionBar.h"
#include "voucher/FormState.h"
#include "voucher/loadfrom/CargaPendientes.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace seleccionapendientes_test {
namespace {

namespace colA = common::ColArticulo;
namespace colO = common::ColOtroConcepto;
using pendientestest::Formulario;

// Runs the consolidated load on the real form with its dialogs answered by a script, then checks
// the two grids, the header boxes, the type label and the locks. Control goes from the call to the
// modal list, where rows are ticked, and from there to the rebuilt grids and the form state. Each
// dialog answer must be registered before the call that opens the dialog, because the call does
// not return until it is answered. The tests also cover the ways out that load nothing: no
// customer, and a closed list.
const QString kFiltro = QStringLiteral("CUENTA = 'C0001'");
// The applied id is later split by position into 0001, 00000301 and R for the three AP_ boxes.
const QString kRemito1 = QStringLiteral("000100000301R");
const QString kRemito2 = QStringLiteral("000100000304R");

// An invoice entry with its customer already given. Without the customer the load stops at a
// message box, as the first test shows.
struct Consolidado : Formulario {
  Consolidado() {
    tipo(QStringLiteral("FC"));
    caja("CUENTA").setText(QStringLiteral("C0001"));
  }
};

// Uses Formulario directly because Consolidado would fill in the customer. Two blanks in CUENTA
// count as no customer.
TEST(SeleccionaPendientes, SinClienteAvisaYNoCambiaNada) {
  Formulario t;
  ASSERT_TRUE(t.cargado);
  t.caja("CUENTA").setText(QStringLiteral("  "));
  t.f.MSFlexGrid2.setTextMatrix(1, colA::IdArticulo, QStringLiteral("X1"));
  // Saving is switched off first so that the check after the call can tell whether the early exit
  // touched it. With a closed list, by contrast, it ends switched on.
  t.f.UtilKit1->setPermiteGrabar(false);
  const QString etiqueta = t.f.lblTC->text();
  t.dialogs.expectMsgBox()
      .prompt(QStringLiteral("Debe informar un Cliente para la consulta de RM Selectiva!!!"))
      .title(QStringLiteral("Aviso al Usuario"))
      .answer(ui::vbOK);
  t.f.pendientes().SeleccionaPendientes(kFiltro, QStringLiteral("RM"));
  EXPECT_EQ(t.f.MSFlexGrid2.TextMatrix(1, colA::IdArticulo), QStringLiteral("X1"));
  EXPECT_FALSE(t.f.UtilKit1->PermiteGrabar());
  EXPECT_EQ(t.f.lblTC->text(), etiqueta);
}

// Both notes go into one set of grids in list order. Their article lines follow one another, 1002
// with quantity 1 and 1001 with quantity 3, and the header is taken from the first note only.
TEST(SeleccionaPendientes, DosRemitosLlenanLasGrillasEnOrdenYElPrimeroDaLaCabecera) {
  Consolidado t;
  ASSERT_TRUE(t.cargado);
  t.f.MSFlexGrid3.setTextMatrix(1, colO::Detalle, QStringLiteral("línea vieja"));  // gone with the new layout
  t.eligeEnLista({kRemito1, kRemito2});
  t.f.pendientes().SeleccionaPendientes(kFiltro, QStringLiteral("RM"));
  // The empty last entry is the blank row that closes the grid.
  EXPECT_EQ(t.columna(t.f.MSFlexGrid2, colA::IdArticulo), (QStringList{"1002", "1001", ""}));
  EXPECT_EQ(t.columna(t.f.MSFlexGrid2, colA::Cant), (QStringList{"1", "3", ""}));
  ui::FlexGrid& o = t.f.MSFlexGrid3;
  // Row 1 is a concept loaded from the sources. The applied vouchers come after it as a single
  // row, with their ids joined by a comma and no space.
  EXPECT_EQ(t.columna(o, colO::Detalle), (QStringList{"Flete", kRemito1 + QLatin1Char(',') + kRemito2}));
  // The applied row is marked with the voucher type plus S, so RM gives RMS, the same text the
  // label shows. Its amounts are 0, so the row adds nothing to the total.
  EXPECT_EQ(o.TextMatrix(2, colO::IdTipoBono), QStringLiteral("RMS"));
  EXPECT_EQ(o.TextMatrix(2, colO::ImporteSIva), QStringLiteral("0"));
  EXPECT_EQ(o.TextMatrix(2, colO::Importe), QStringLiteral("0"));
  EXPECT_EQ(t.f.lblTC->text(), QStringLiteral("RMS"));
  EXPECT_EQ(t.caja("AP_SUCURSAL").text(), QStringLiteral("0001"));
  EXPECT_EQ(t.caja("AP_NUMERO").text(), QStringLiteral("00000301"));
  EXPECT_EQ(t.caja("AP_LETRA").text(), QStringLiteral("R"));
  EXPECT_EQ(t.caja("NOMBRE").text(), QStringLiteral("Juan Perez"));
  // Detail and quantities are both locked after a load by default; the ModificaFaturaDeOT test
  // covers the exception.
  EXPECT_TRUE(t.f.estado.DetalleBloqueado);
  EXPECT_TRUE(t.f.estado.CantidadesBloqueadas);
  EXPECT_TRUE(t.f.UtilKit1->PermiteGrabar());
}

// Closing the list leaves grid, locks and label as they were, but saving is enabled all the same.
TEST(SeleccionaPendientes, ListaCerradaNoCambiaNadaPeroHabilitaGrabar) {
  Consolidado t;
  ASSERT_TRUE(t.cargado);
  t.f.MSFlexGrid2.setTextMatrix(1, colA::IdArticulo, QStringLiteral("X1"));
  t.f.UtilKit1->setPermiteGrabar(false);
  const QString etiqueta = t.f.lblTC->text();
  // No ids and no request for all rows makes the script press Cancel.
  t.eligeEnLista({});
  t.f.pendientes().SeleccionaPendientes(QString(), QStringLiteral("RM"));  // a blank filter adds nothing
  EXPECT_EQ(t.f.MSFlexGrid2.TextMatrix(1, colA::IdArticulo), QStringLiteral("X1"));
  EXPECT_FALSE(t.f.estado.DetalleBloqueado);
  EXPECT_EQ(t.f.lblTC->text(), etiqueta);
  EXPECT_TRUE(t.f.UtilKit1->PermiteGrabar());
}

// One applied row holds at most 40 ids. With 41 vouchers, ids 1 to 40 fill the first row and id 41
// goes alone into a second, each row carrying the type mark.
TEST(SeleccionaPendientes, CuarentaYUnPresupuestosDanDosFilasDeAplicados) {
  Consolidado t;
  ASSERT_TRUE(t.cargado);
  QStringList ids;
  for (int i = 1; i <= 41; ++i) {
    // The number is padded with zeros to eight digits, so i = 1 gives 000900000001X and text order
    // equals numeric order.
    const QString id = QStringLiteral("0009%1X").arg(i, 8, 10, QLatin1Char('0'));
    ids << id;
    t.sql(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Nombre, Fecha, Importe, FINALIZADA) "
                         "VALUES ('PR', '%1', 0, 'C0001', 'Juan Perez', '2026-12-01T00:00:00', 10, 0)")
              .arg(id));
  }
  // With the second argument true, the empty id list no longer means Cancel: the script presses
  // the button that ticks all rows and accepts.
  t.eligeEnLista({}, true);
  // The 0009 prefix keeps any other pending PR of the database off the list, which matters because
  // every row gets ticked.
  t.f.pendientes().SeleccionaPendientes(QStringLiteral("IDCOMPROBANTE LIKE '0009%'"), QStringLiteral("PR"));
  ui::FlexGrid& o = t.f.MSFlexGrid3;
  // Exactly the heading and two applied rows. It is an ASSERT because the checks below read row 2.
  ASSERT_EQ(o.Rows(), 3);
  EXPECT_EQ(o.TextMatrix(1, colO::Detalle), ids.mid(0, 40).join(QLatin1Char(',')));
  EXPECT_EQ(o.TextMatrix(2, colO::Detalle), ids.last());
  EXPECT_EQ(o.TextMatrix(1, colO::IdTipoBono), QStringLiteral("PRS"));
  EXPECT_EQ(o.TextMatrix(2, colO::IdTipoBono), QStringLiteral("PRS"));
}

// With the setting at SI, work orders and delivery notes load unlocked, while a PR stays locked.
// Both locks move together in each case.
TEST(SeleccionaPendientes, ModificaFaturaDeOTLiberaSoloOrdenesYRemitos) {
  const struct {
    const char* tc;
    const char* id;
    bool bloqueado;
  } casos[] = {{"PR", "000100000101X", true}, {"OT", "000100000401X", false}, {"RM", "000100000301R", false}};
  for (const auto& c : casos) {
    Consolidado t;
    ASSERT_TRUE(t.cargado);
    // The setting is written after the form has been built, so it has to be read later than that
    // to have any effect.
    t.sql(vouchertest::cfg(QStringLiteral("ModificaFaturaDeOT"), QStringLiteral("SI")));
    t.eligeEnLista({QLatin1String(c.id)});
    t.f.pendientes().SeleccionaPendientes(kFiltro, QLatin1String(c.tc));
    EXPECT_EQ(t.f.estado.DetalleBloqueado, c.bloqueado) << c.tc;
    EXPECT_EQ(t.f.estado.CantidadesBloqueadas, c.bloqueado) << c.tc;
    EXPECT_EQ(t.f.lblTC->text(), QLatin1String(c.tc) + QLatin1Char('S'));
  }
}

// The flag must be set before the load. The same note that gives 3 in the two-note test gives -3
// here.
TEST(SeleccionaPendientes, DevolucionEnComodatoCargaCadaUnoComoDevolucion) {
  Consolidado t;
  ASSERT_TRUE(t.cargado);
  t.f.estado.DevolucionComodato = true;
  t.eligeEnLista({kRemito2});
  t.f.pendientes().SeleccionaPendientes(kFiltro, QStringLiteral("RM"));
  EXPECT_EQ(t.f.MSFlexGrid2.TextMatrix(1, colA::Cant), QStringLiteral("-3"));
}

}  // namespace

namespace {

// The demo's own road: the load-from toolbar's delivery-note button on an invoice, the
// consolidated query accepted, both delivery notes of the customer ticked.
TEST(SeleccionaPendientes, DesdeLaBarraConElConsolidadoOpcional) {
  Consolidado t;
  ASSERT_TRUE(t.cargado);
  t.sql(vouchertest::cfg(QStringLiteral("FacRMConsOpcional"), QStringLiteral("SI")));
  // The option is set in the form state as well as in the database, since the form was already
  // built when the row was inserted.
  t.f.estado.FacRMConsOpcional = true;
  // Answering Yes takes the consolidated road; the list scripted below is the next dialog to
  // appear.
  t.dialogs.expectMsgBox().promptContains(QStringLiteral("consolidad")).answer(ui::vbYes);
  t.dialogs.expectModal().form(QStringLiteral("Lib_FrmCons3")).drive([](QDialog& d) {
    auto& l = static_cast<lookup::Lib_FrmCons3&>(d);
    QStringList listados;
    for (int i = 0; i < l.ListView1->topLevelItemCount(); ++i) {
      QTreeWidgetItem* it = l.ListView1->topLevelItem(i);
      for (int c = 0; c < it->columnCount(); ++c)
        if (it->text(c).trimmed() == kRemito1 || it->text(c).trimmed() == kRemito2) {
          listados << it->text(c).trimmed();
          it->setCheckState(0, Qt::Checked);
        }
    }
    // Two matches mean that both notes are offered and that each id shows in just one cell. A
    // missing note would give fewer, a repeated id more.
    EXPECT_EQ(listados.size(), 2);
    l.CmdAceptar_Click();
  });
  t.f.cargaPendientes().TbrCargaCpte_ButtonClick(3);
  EXPECT_EQ(t.f.lblTC->text(), QStringLiteral("RMS"));
  // The three boxes read together must give back the first note's id: 0001 + 00000301 + R.
  EXPECT_EQ(t.caja("AP_SUCURSAL").text() + t.caja("AP_NUMERO").text() + t.caja("AP_LETRA").text(), kRemito1);
  // Only the first two rows are compared, which leaves out whatever follows the article lines.
  EXPECT_EQ(t.columna(t.f.MSFlexGrid2, colA::IdArticulo).mid(0, 2), (QStringList{"1002", "1001"}));
}

}  // namespace
}  // namespace seleccionapendientes_test
