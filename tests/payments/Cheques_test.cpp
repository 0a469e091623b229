// Portfolio cheques on the payment lines (AgregaCheque) and the F5 lookup by the tag of the box
// in hand: payment accounts, banks, the portfolio list and the generic table lookup.
#include "PagosFixture.h"

#include "common/LineRecord.h"
#include "lookup/Lib_FrmCons3.h"
#include "platform/ui/WidgetRegistry.h"
#include "support/ScriptedDialogs.h"

#include <QTest>
#include <QTreeWidget>

namespace payments::test {
namespace cheques_test {
namespace {

namespace CM = common::ColMedioPago;

QString filas() {
  return cuenta("1110100002", "02", "Valores", "CH") + cuenta("C0010", "", "Cliente Diez", "") +
         QStringLiteral(
             "INSERT INTO V_TA_BANCOS (IDBANCO, DESCRIPCION) VALUES ('7', 'Galicia')\n"
             "INSERT INTO V_TA_BANCOS (IDBANCO, DESCRIPCION) VALUES ('3', 'Nacion')\n"
             "INSERT INTO V_ChequesEnCartera (IdBanco, NroComprobanteBancario, Importe, VENCIMIENTO, Cuenta, Clearing, "
             "CuentaOrigen, ChPropio) VALUES ('   7', '0001-00012345', 250, '2030-01-15T00:00:00', '1110100002', 48, "
             "'C0010', 0)\n"
             "INSERT INTO V_ChequesEnCartera (IdBanco, NroComprobanteBancario, Importe, VENCIMIENTO, Cuenta, Clearing, "
             "CuentaOrigen, ChPropio) VALUES ('  99', 'A-1', 10, '2029-06-01T00:00:00', 'NOESTA', 24, NULL, 1)\n");
}

class ChequesTest : public PagosTest {
 protected:
  ChequesTest() : PagosTest(filas()) {}
  FrmMvVentasTotales& abre(bool compras = true) {
    FrmMvVentasTotales& v = nueva();
    v.pEsProveedores = compras;
    v.pParcial = M("100");
    v.pNetoNoGravado = M("100");
    v.pAlicIVA = "0";
    v.MSFlexGrid2();
    return v;
  }
  QString en(int fila, int col) { return ventana->MSFlexGrid2().TextMatrix(fila, col); }
  // The list dialog: checks what it shows with `mira`, then picks row `fila` (-1: cancels).
  void eligeEnLista(int fila, std::function<void(lookup::Lib_FrmCons3&)> mira = {}) {
    dialogos.expectModal().form(QStringLiteral("Lib_FrmCons3")).drive([fila, mira](QDialog& d) {
      auto& f = static_cast<lookup::Lib_FrmCons3&>(d);
      if (mira) mira(f);
      if (fila < 0) {
        f.cmdCancelar_Click();
        return;
      }
      f.ListView1->setCurrentItem(f.ListView1->topLevelItem(fila));
      f.ListView1->topLevelItem(fila)->setSelected(true);
      f.CmdAceptar_Click();
    });
  }
  testsupport::ScriptedDialogs dialogos;
};

TEST_F(ChequesTest, AgregaChequeFillsTheCurrentLineAndAppendsOne) {
  FrmMvVentasTotales& v = abre();
  ui::FlexGrid& g = v.MSFlexGrid2();
  g.setRow(1);
  g.setCol(CM::Serie);
  const int filas = g.Rows();
  QString banco = "7", cheque = " 0001-00012345 ";
  v.AgregaCheque(banco, cheque);
  EXPECT_EQ(en(1, CM::CodBanco), "7");
  EXPECT_EQ(en(1, CM::Banco), "Galicia");
  EXPECT_EQ(en(1, CM::Serie), " 0001");
  EXPECT_EQ(en(1, CM::Numero), "00012345 ");
  EXPECT_EQ(M2(en(1, CM::Importe)), M("250"));
  EXPECT_EQ(en(1, CM::Vencimiento), "15/01/2030");
  EXPECT_EQ(en(1, CM::Clearing), "48");
  EXPECT_EQ(en(1, CM::Cpte), "02");
  EXPECT_EQ(en(1, CM::AuxCuentaOrigen), "C0010");
  EXPECT_EQ(g.Rows(), filas + 1);
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(g.Col(), CM::Serie);
}

TEST_F(ChequesTest, MissingBankAccountOrChequeLeaveEmptyTexts) {
  FrmMvVentasTotales& v = abre();
  ui::FlexGrid& g = v.MSFlexGrid2();
  g.setRow(1);
  // not in the portfolio: nothing changes, nothing shown
  QString banco = "7", cheque = "0001-999";
  const int filas = g.Rows();
  v.AgregaCheque(banco, cheque);
  EXPECT_EQ(g.Rows(), filas);
  EXPECT_EQ(en(1, CM::CodBanco), "");
  // a bank not in V_TA_BANCOS, an account not in MA_CUENTAS, no origin account
  banco = "99";
  cheque = "A-1";
  v.AgregaCheque(banco, cheque);
  EXPECT_EQ(en(1, CM::Serie), "A");
  EXPECT_EQ(en(1, CM::Banco), "");
  EXPECT_EQ(en(1, CM::Cpte), "");
  EXPECT_EQ(en(1, CM::AuxCuentaOrigen), "");
  EXPECT_TRUE(dialogos.asked().empty());
}

TEST_F(ChequesTest, TheSameChequeAgainEmptiesTheFirstLine) {
  FrmMvVentasTotales& v = abre();
  ui::FlexGrid& g = v.MSFlexGrid2();
  g.setRow(1);
  QString banco = "7", cheque = "0001-00012345";
  v.AgregaCheque(banco, cheque);
  g.setRow(2);
  dialogos.expectMsgBox().prompt("El Cheque Informado Ya fue Cargado en la Fila 1");
  v.AgregaCheque(banco, cheque);
  // the first line is gone; the cheque stays on the other one
  int conCheque = 0;
  for (int f = 1; f < g.Rows(); ++f)
    if (g.TextMatrix(f, CM::Numero) == "00012345") ++conCheque;
  EXPECT_EQ(conCheque, 1);
  EXPECT_EQ(en(1, CM::Numero), "00012345");
}

TEST_F(ChequesTest, F5ByTagOfTheBoxInHand) {
  FrmMvVentasTotales& v = abre();
  // no box made active: nothing
  v.estado.TxtActivo = nullptr;
  v.CmdConsultar();
  EXPECT_TRUE(dialogos.asked().empty());
  // the quick-entry code box: the payment accounts; closing without a choice empties it
  v.estado.TxtActivo = v.TxtAux1;
  v.TxtAux1->setText("xx");
  eligeEnLista(-1);
  v.CmdConsultar();
  EXPECT_EQ(v.TxtAux1->text(), "");
  eligeEnLista(0, [](lookup::Lib_FrmCons3& f) { EXPECT_EQ(f.ListView1->topLevelItemCount(), 1); });
  v.CmdConsultar();
  EXPECT_EQ(v.TxtAux1->text(), "02");
  // the bank code: banks by name, the code back trimmed
  v.TextPropiedades(*v.TxtAux1, CM::CodBanco);
  eligeEnLista(1, [](lookup::Lib_FrmCons3& f) {
    ASSERT_EQ(f.ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(f.ListView1->topLevelItem(0)->text(0), "Galicia");
  });
  v.CmdConsultar();
  EXPECT_EQ(v.TxtAux1->text(), "3");
}

TEST_F(ChequesTest, F5OnTheDueDateKeepsTheTextAndConfirmsIt) {
  FrmMvVentasTotales& v = abre();
  ui::FlexGrid& g = v.MSFlexGrid2();
  g.setRow(1);
  g.setCol(CM::Vencimiento);
  v.estado.TxtActivo = v.txtEdit2;
  v.TextPropiedades(*v.txtEdit2, CM::Vencimiento);
  v.txtEdit2->setText("15/01/2030");
  dialogos.allowUnasked();
  v.CmdConsultar();
  EXPECT_EQ(v.txtEdit2->text(), "15/01/2030");
  EXPECT_EQ(en(1, CM::Vencimiento), "15/01/2030");
  for (const testsupport::AskedDialog& a : dialogos.asked())
    ADD_FAILURE() << testsupport::dialogKindName(a.kind).toStdString() << " " << a.prompt.toStdString() << " "
                  << a.title.toStdString();
}

TEST_F(ChequesTest, SeriesCellOfASaleDoesNothing) {
  FrmMvVentasTotales& v = abre(false);
  v.estado.TxtActivo = v.txtEdit2;
  v.TextPropiedades(*v.txtEdit2, CM::Serie);
  v.txtEdit2->setText("S");
  v.CmdConsultar();
  EXPECT_TRUE(dialogos.asked().empty());
  EXPECT_EQ(v.txtEdit2->text(), "S");
}

TEST_F(ChequesTest, PortfolioPickOnTheOpenSeriesEditorLoadsTheChequeAndMovesOn) {
  FrmMvVentasTotales& v = abre();
  ui::FlexGrid& g = v.MSFlexGrid2();
  g.setRow(1);
  g.setCol(CM::Serie);
  v.estado.TxtActivo = v.txtEdit2;
  v.TextPropiedades(*v.txtEdit2, CM::Serie);
  v.txtEdit2->setText("tecleado");
  v.txtEdit2->show();
  // ordered by due date: the 2029 cheque first
  eligeEnLista(1, [](lookup::Lib_FrmCons3& f) {
    ASSERT_EQ(f.ListView1->topLevelItemCount(), 2);
    const QString fila0 = f.ListView1->topLevelItem(0)->text(3) + "|" + f.ListView1->topLevelItem(1)->text(3) + "|" +
                          f.ListView1->topLevelItem(1)->text(4);
    EXPECT_EQ(fila0, "NOESTA|C0010|Cliente Diez") << "origin account first, with its description";
  });
  v.CmdConsultar();
  EXPECT_EQ(en(1, CM::Serie), "0001") << "the portfolio's series, not the editor's text";
  EXPECT_EQ(en(1, CM::Numero), "00012345");
  EXPECT_EQ(en(1, CM::Cpte), "02");
  EXPECT_EQ(v.txtEdit2->text(), "02");
  EXPECT_TRUE(v.txtEdit2->isHidden());
  EXPECT_EQ(g.Row(), 2);
  EXPECT_EQ(g.Col(), CM::Cpte);
  // now on the next line's code: the accounts list, closed without a choice, empties the
  // editor and confirms the empty code
  v.TextPropiedades(*v.txtEdit2, CM::Cpte);
  eligeEnLista(-1);
  dialogos.expectMsgBox().promptContains("Debe informar el Medio de Pago").style(ui::vbCritical);
  v.CmdConsultar();
  EXPECT_EQ(v.txtEdit2->text(), "");
  EXPECT_FALSE(v.txtEdit2->isHidden());
  EXPECT_EQ(g.Row(), 2);
}

}  // namespace
}  // namespace cheques_test
}  // namespace payments::test
