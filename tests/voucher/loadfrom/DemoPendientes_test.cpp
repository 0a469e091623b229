// The load-from toolbar on the demo company's form, as the operator uses it.
#include "voucher/DemoFormFixture.h"

#include "common/LineRecord.h"
#include "platform/ui/ActionBar.h"
#include "support/Texto.h"
#include "voucher/loadfrom/CargaPendientes.h"
#include "voucher/loadfrom/FrmConsComprobantes.h"
#include "voucher/types/Tipos.h"

#include <QLabel>
#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace demopendientes_test {
namespace {

using namespace common::ColArticulo;

// Puts a load from another voucher through the toolbar: each test picks the type, fills the
// account where one is needed, queues the dialog answers, calls TbrCargaCpte_ButtonClick with a
// button number and then reads the form back. The answers have to be queued before the click,
// because the pickers and message boxes are answered while that call is still running. A load,
// refused or accepted, must end with the form usable, which is what habilitado() checks.
struct Demo : vouchertest::FormularioDemo {
  // The type selected in the list without its click (the credit note would ask its password).
  void tipo(const char* tc) {
    // The blocker lasts until the method returns, so CmbTC changes its index without emitting a
    // signal. As an unnamed temporary it would be gone before the next line.
    const QSignalBlocker b(f.CmbTC);
    f.CmbTC->setCurrentIndex(f.tipos().ObtieneIndexTC(QLatin1String(tc)));
  }
  // All four must hold, so a load that leaves a single part of the form locked fails the test.
  bool habilitado() const {
    return f.SSTab1->isEnabled() && f.FrmEnc->isEnabled() && f.TbrCargaCpte->isEnabled() && f.UtilKit1->PermiteGrabar();
  }
  // The picker answers the row of `id`.
  void elige(const char* id) {
    // The lambda runs later, when the picker opens inside the click. It keeps only the pointer, so
    // `id` must outlive this method; the string literals passed by the tests do.
    dialogs.expectModal().form(QStringLiteral("FrmConsComprobantes")).drive([id](QDialog& d) {
      auto& w = static_cast<voucher::FrmConsComprobantes&>(d);
      // Looks in every column, so the test does not depend on where the picker shows the key. The
      // loops do not stop at a match: with several matching rows the last one stays current.
      for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i)
        for (int c = 0; c < w.ListView1->columnCount(); ++c)
          if (w.ListView1->topLevelItem(i)->text(c).trimmed() == QLatin1String(id)) w.ListView1->setCurrentItem(w.ListView1->topLevelItem(i));
      // A failed ASSERT leaves only this lambda: the picker is not accepted, but the test body
      // goes on after the click.
      ASSERT_NE(w.ListView1->currentItem(), nullptr) << id;
      w.CmdAceptar->click();
    });
  }
};

TEST(DemoPendientes, RemitosEnUnPedidoSeRechazan) {
  Demo d;
  ASSERT_TRUE(d.cargado);
  d.tipo("NP");
  // Prints the four parts separately, since the combined result would not tell which one is off.
  ASSERT_TRUE(d.habilitado()) << d.f.SSTab1->isEnabled() << d.f.FrmEnc->isEnabled() << d.f.TbrCargaCpte->isEnabled()
                              << d.f.UtilKit1->PermiteGrabar();
  // No picker is queued: with an order selected, button 3 is expected to refuse before any
  // delivery note is chosen.
  d.dialogs.expectMsgBox().prompt(QStringLiteral("NO PUEDE GENERAR UN PEDIDO BASADO EN UN REMITO!!!"));
  d.f.cargaPendientes().TbrCargaCpte_ButtonClick(3);
  // Zero means the queued message box really was shown; without this check a silent return would
  // pass.
  EXPECT_EQ(d.dialogs.remaining(), 0);
  EXPECT_TRUE(d.habilitado());
}

TEST(DemoPendientes, UnPedidoPreparadoEnUnaFactura) {
  Demo d;
  ASSERT_TRUE(d.cargado);
  // The demo invoices orders whether prepared or not; this one is prepared.
  d.db.execute(QStringLiteral("UPDATE TA_CONFIGURACION SET Valor = 'SI' WHERE Clave = 'FACTURANPPREPARADAS'"));
  d.tipo("FC");
  d.caja("CUENTA").setText(QStringLiteral("C0001"));
  d.elige("000100000201X");
  // Lets unqueued dialogs through so the load can finish; the loop below then reports each of them
  // with its prompt and title.
  d.dialogs.allowUnasked();
  d.f.cargaPendientes().TbrCargaCpte_ButtonClick(4);
  for (const auto& a : d.dialogs.asked())
    if (!a.expected) ADD_FAILURE() << str(a.prompt) << " / " << str(a.title);
  EXPECT_TRUE(d.habilitado());
  EXPECT_EQ(str(d.f.lblTC->text()), "NP");
  EXPECT_EQ(str(d.f.MSFlexGrid2.TextMatrix(1, IdArticulo).trimmed()), "1002");
  EXPECT_EQ(str(d.f.MSFlexGrid2.TextMatrix(1, Cant).trimmed()), "2");
  EXPECT_EQ(str(d.f.MSFlexGrid2.TextMatrix(1, AuxNroLote).trimmed()), "-L2026");
  EXPECT_TRUE(d.caja("CONCEPTO").text().contains(QStringLiteral("NP 000100000201X")));
}

// Uses the same delivery note that the invoice test below loads. Into a credit note it is refused,
// because only notes with negative totals are taken there.
TEST(DemoPendientes, UnaDevolucionNoVaAUnaFacturaSinoAUnaNotaDeCredito) {
  Demo d;
  ASSERT_TRUE(d.cargado);
  d.tipo("NC");
  d.caja("CUENTA").setText(QStringLiteral("C0001"));
  d.elige("000100000301R");
  // The demo asks the credit note's password when the applied voucher is set.
  d.dialogs.expectModal().form(QStringLiteral("FrmInputContrasenia")).cancel();
  d.dialogs.allowUnasked();
  d.dialogs.expectMsgBox().prompt(
      QStringLiteral("Solamente puede hacer Nota de Credito por Remitos generados por Devolucion (Totales en negativo)"));
  d.f.cargaPendientes().TbrCargaCpte_ButtonClick(3);
  bool refusal = false;
  // Other boxes may appear in this load, so the log is searched for the refusal by its opening
  // words and nothing else in it counts as a failure.
  for (const auto& a : d.dialogs.asked()) refusal = refusal || a.prompt.startsWith(QStringLiteral("Solamente puede hacer Nota"));
  EXPECT_TRUE(refusal);
  EXPECT_TRUE(d.habilitado());
}

TEST(DemoPendientes, UnRemitoEnUnaFacturaConSusPreciosDeHoy) {
  Demo d;
  ASSERT_TRUE(d.cargado);
  // Must be set before the click, since the load reads the state while it runs. The question about
  // article 1002 is answered No and the line is still loaded.
  d.f.estado.RevalorizaRemitos = true;
  d.tipo("FC");
  d.caja("CUENTA").setText(QStringLiteral("C0001"));
  d.elige("000100000301R");
  d.dialogs.expectMsgBox().promptContains(QStringLiteral("1002 ")).title(QStringLiteral("Atención")).answer(ui::vbNo);
  d.dialogs.allowUnasked();
  d.f.cargaPendientes().TbrCargaCpte_ButtonClick(3);
  for (const auto& a : d.dialogs.asked())
    if (!a.expected) ADD_FAILURE() << str(a.prompt);
  EXPECT_EQ(d.dialogs.remaining(), 0);
  EXPECT_TRUE(d.habilitado());
  // The applied key is spread over three boxes, 0001, 00000301 and R; joined they give the 13
  // characters picked.
  EXPECT_EQ(str(d.caja("AP_SUCURSAL").text() + d.caja("AP_NUMERO").text() + d.caja("AP_LETRA").text()), "000100000301R");
  EXPECT_TRUE(d.caja("CONCEPTO").text().contains(QStringLiteral("RM 000100000301R (14/12/2026)")));
  EXPECT_EQ(str(d.f.MSFlexGrid2.TextMatrix(1, IdArticulo).trimmed()), "1002");
  // Only shows that the total was worked out after the load; the amount itself is not fixed here.
  EXPECT_NE(str(d.f.LblTotal->text()), "0,00");
}

TEST(DemoPendientes, ElBonoPendienteEnOtrosConceptos) {
  Demo d;
  ASSERT_TRUE(d.cargado);
  d.tipo("FC");
  d.caja("CUENTA").setText(QStringLiteral("C0001"));
  d.dialogs.expectModal().form(QStringLiteral("frmConsultaBONOS")).drive([](QDialog& w) {
    auto* lista = w.findChild<QTreeWidget*>(QStringLiteral("ListView1"));
    ASSERT_EQ(lista->topLevelItemCount(), 2);  // the annulled book is listed too
    // Both books are checked, the annulled one included, so that leaving it out is the load's
    // decision and not the operator's.
    for (int i = 0; i < 2; ++i) lista->topLevelItem(i)->setCheckState(0, Qt::Checked);
    lista->setCurrentItem(lista->topLevelItem(0));
    w.findChild<QPushButton*>(QStringLiteral("CmdAceptar"))->click();
  });
  d.dialogs.allowUnasked();
  d.f.cargaPendientes().TbrCargaCpte_ButtonClick(5);
  EXPECT_TRUE(d.habilitado());
  const ui::FlexGrid& o = d.f.MSFlexGrid3;
  // Row 0 is the heading, so two loaded books would give 4 rows; 3 shows that the annulled one was
  // dropped.
  EXPECT_EQ(o.Rows(), 3);  // one book and the blank row
  EXPECT_TRUE(o.TextMatrix(1, common::ColOtroConcepto::Detalle).startsWith(QStringLiteral("Por emision Bonos Nro 1 Hasta 10")));
  EXPECT_EQ(str(o.TextMatrix(1, common::ColOtroConcepto::IdBono).trimmed()), "901");
  EXPECT_FALSE(o.TextMatrix(1, common::ColOtroConcepto::ImporteSIva).trimmed().isEmpty());
}

}  // namespace
}  // namespace demopendientes_test
