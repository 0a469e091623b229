// Picking into the selection grid: the quantity frame, Insertar, "Vaciar", the hand-over to a
// recording voucher and "&Cerrar"; the grid's editor and its keys; totals and the selection kept
// around a saved list's loading.
#include "ArticulosFixture.h"

#include "articles/StuffBorrador.h"
#include "data/Settings.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/KeyCodes.h"

#include <QGroupBox>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace seleccion_test {
using arttest::Base;

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }

// The voucher form as the hand-over sees it: the coded rows, in order.
struct VoucherQueGraba : articles::DestinoBorrador {
  QStringList lineas;
  void ObtieneBorrador(ui::FlexGrid& g) override {
    for (int r = 1; r < g.Rows(); ++r) {
      g.setRow(r);
      if (!g.TextMatrix(r, 0).trimmed().isEmpty()) lineas << g.TextMatrix(r, 0) + QLatin1Char('=') + g.TextMatrix(r, 8);
    }
  }
};

struct Seleccion : Base {
  Seleccion() { f.TxtCantidad->setText(t("1")); }  // Insertar reads the frame's quantity
  articles::FrmConsArticulos& f = abre();
  ui::FlexGrid& g = f.MSFlexGrid2;
  QStringList filas() const {
    QStringList l;
    for (int r = 1; r < g.Rows(); ++r) l << g.TextMatrix(r, 0) + QLatin1Char('=') + g.TextMatrix(r, 8);
    return l;
  }
  // Chooses the list's row of `codigo`, opens the frame, types the quantity and accepts.
  void elige(const char* codigo, const char* cantidad) {
    f.ListView1->setCurrentItem(fila(t(codigo)));
    f.ListView1_DblClick();
    f.TxtCantidad->setText(t(cantidad));
    f.CmdAceptarCantidad_Click();
  }
};

}  // namespace

TEST(Seleccion, ElegirDeLaListaConCantidadMarcaLaFilaYDejaUnaFilaVaciaAlFinal) {
  Seleccion s;
  s.f.cargarArticulos(t("7"), QString(), QString(), QString(), QString(), false, false);
  s.elige("701", "2");
  s.elige("701", "1,5");
  EXPECT_EQ(s.filas(), (QStringList{t("701=2"), t("701=1,5"), t("=")}));
  EXPECT_EQ(s.g.Row(), 2);
  EXPECT_EQ(s.g.TextMatrix(1, 1), t("MOTOR DE LICUADORA"));
  EXPECT_EQ(s.g.TextMatrix(1, 5), t("UN"));  // the frame's unit from the detail panel
  QTreeWidgetItem* motor = s.fila(t("701"));
  EXPECT_TRUE(motor->font(1).bold());
  EXPECT_EQ(motor->text(8), t("1,5"));
  EXPECT_FALSE(s.f.FrmCantidad->isVisible());

  // A blank quantity closes the frame and inserts nothing.
  s.elige("702", " ");
  EXPECT_EQ(s.g.Rows(), 4);
  EXPECT_FALSE(s.fila(t("702"))->font(1).bold());
  // A typed last row is kept: a row is added before the article.
  s.f.TxtCantidad->setText(t("1"));
  s.g.setTextMatrix(3, 0, t("704"));
  s.f.Insertar(t("702"), false);
  EXPECT_EQ(s.filas(), (QStringList{t("701=2"), t("701=1,5"), t("704="), t("702=1"), t("=")}));
  // A code not in the master inserts nothing.
  s.f.Insertar(t("999"), false);
  s.f.Insertar(t("  "), false);
  EXPECT_EQ(s.g.Rows(), 6);
  EXPECT_TRUE(s.f.ExisteEnBorrador(t(" 702 ")));
}

TEST(Seleccion, ExisteEnBorradorSinDistinguirMayusculasNiBlancos) {
  Seleccion s;
  s.g.setTextMatrix(1, 0, t(" ABC "));
  EXPECT_TRUE(s.f.ExisteEnBorrador(t("abc")));
  EXPECT_FALSE(s.f.ExisteEnBorrador(t("ab")));
}

TEST(Seleccion, VaciarConNoConservaLasFilasYVaciaNombreYObservaciones) {
  Seleccion s;
  s.f.Insertar(t("701"), false);
  s.f.txtFields[9]->setText(t("Pedido"));
  s.f.txtFields[10]->setText(t("Nota"));
  s.dialogs.expectMsgBox()
      .prompt(t("Esta seguro de vaciar los datos de la pantalla actual?"))
      .title(t("Aviso al Operador!!!"))
      .style(ui::vbYesNo)
      .answer(ui::vbNo);
  s.f.CmdVaciar_Click();
  EXPECT_EQ(s.g.Rows(), 3);
  EXPECT_TRUE(s.f.txtFields[9]->text().isEmpty());
  EXPECT_TRUE(s.f.txtFields[10]->text().isEmpty());
  s.dialogs.expectMsgBox().answer(ui::vbYes);
  s.f.CmdVaciar_Click();
  EXPECT_EQ(s.g.Rows(), 2);
}

TEST(Seleccion, AceptarYCerrarEntregaLasFilasEnOrdenYCerrarNoEntregaNada) {
  Seleccion s;
  VoucherQueGraba voucher;
  s.f.Destino = &voucher;
  s.f.Insertar(t("702"), false);
  s.f.TxtCantidad->setText(t("3"));
  s.f.Insertar(t("701"), false);
  s.f.CmdCancelar_Click();
  EXPECT_TRUE(voucher.lineas.isEmpty());
  s.f.OptSearch[0]->setChecked(true);
  s.f.CmdAceptaCierra_Click();
  EXPECT_EQ(voucher.lineas, (QStringList{t("702=1"), t("701=3")}));
  EXPECT_EQ(data::Cfg(t("DEMO_Contiene")), t("NO"));
  EXPECT_FALSE(s.f.isVisible());
  // The voucher's clearing right after it opens the window: caption row and one empty line.
  articles::InicializaBorradorArticulos(s.f);
  EXPECT_EQ(s.g.Rows(), 2);
  EXPECT_TRUE(s.g.TextMatrix(1, 0).isEmpty());
}

TEST(Seleccion, TotalesYSeleccionRetenida) {
  Seleccion s;
  for (const char* c : {"701", "702", "1201"}) s.f.Insertar(t(c), false);
  s.g.setTextMatrix(1, 8, t("2"));
  s.g.setTextMatrix(2, 8, t("0"));
  s.g.setTextMatrix(3, 8, t("3"));
  rt::Money items, total;
  s.f.ObtieneTotales(items, total);
  EXPECT_EQ(items, rt::Money::fromUnits(2));
  EXPECT_EQ(total, rt::Money::fromUnits(5));

  s.g.setTextMatrix(2, 0, QString());  // a row without code is not kept
  s.g.setTextMatrix(3, 8, t("1,5"));
  s.f.ObtieneArt(true);
  s.f.InicializaGrids();
  s.db.execute(QStringLiteral("DELETE FROM V_MA_ARTICULOS WHERE IDARTICULO = '%1'").arg(arttest::art("701")));
  s.f.Insertar(t("702"), false);
  s.f.ObtieneArt(false);
  EXPECT_EQ(s.filas(), (QStringList{t("702=1"), t("1201=1,5"), t("=")}));
}

TEST(Seleccion, EditorDeLaGrillaYSusTeclas) {
  Seleccion s;
  s.f.show();
  QApplication::setActiveWindow(&s.f);
  s.f.SSTab2->setCurrentIndex(1);
  s.f.Insertar(t("701"), false);  // row 1 coded, row 2 empty
  auto editar = [&](int fila, int col, int tecla) {
    s.g.setRow(fila);
    s.g.setCol(col);
    s.f.MsflexGridEdt(tecla);
  };
  // Locked columns and the quantity of a row without code open nothing.
  for (int col : {1, 13, 16, 17, 42}) {
    editar(1, col, ui::vbKeySpace);
    EXPECT_FALSE(s.f.txtEdit2->isVisible()) << col;
  }
  editar(2, 8, '5');
  EXPECT_FALSE(s.f.txtEdit2->isVisible());
  // A space opens with the cell's text; a digit with itself; the stock goes to column 33.
  editar(1, 8, ui::vbKeySpace);
  ASSERT_TRUE(s.f.txtEdit2->isVisible());
  EXPECT_EQ(s.f.txtEdit2->text(), t("1"));
  EXPECT_EQ(s.g.TextMatrix(1, 33), t("0"));
  s.f.txtEdit2->hide();
  editar(2, 0, '7');
  EXPECT_EQ(s.f.txtEdit2->text(), t("7"));
  EXPECT_EQ(s.g.TextMatrix(2, 33), t("0"));
  s.f.txtEdit2->hide();

  // "," and "." are the decimal symbol; a second one is dropped.
  editar(1, 8, ui::vbKeySpace);
  s.f.txtEdit2->setText(t("2"));
  int k = '.';
  s.f.txtEdit2_KeyPress(k);
  EXPECT_EQ(k, int(','));
  s.f.txtEdit2->setText(t("2,5"));
  k = '.';
  s.f.txtEdit2_KeyPress(k);
  EXPECT_EQ(k, 0);

  // Enter: 0 -> 8, 8 -> next row's 0 (a row added on the last), 5 -> 6; Up stays on row 1.
  const struct {
    int fila, col, tecla, filaFin, colFin;
  } pasos[] = {{1, 0, ui::vbKeyReturn, 1, 8}, {1, 8, ui::vbKeyReturn, 2, 0}, {2, 17, ui::vbKeyReturn, 3, 0},
               {1, 5, ui::vbKeyReturn, 1, 6}, {1, 3, ui::vbKeyUp, 1, 3},     {1, 3, ui::vbKeyDown, 2, 0}};
  for (const auto& p : pasos) {
    s.g.setRow(p.fila);
    s.g.setCol(p.col);
    s.f.EditKeyCode(p.tecla, 0);
    EXPECT_EQ(s.g.Row(), p.filaFin) << p.fila << "," << p.col << " " << p.tecla;
    EXPECT_EQ(s.g.Col(), p.colFin) << p.fila << "," << p.col << " " << p.tecla;
  }
  // The editor's text reaches its cell before the cell moves.
  editar(1, 8, ui::vbKeySpace);
  s.f.txtEdit2->setText(t("4"));
  int enter = ui::vbKeyReturn;
  s.f.txtEdit2_KeyDown(enter, 0);
  EXPECT_EQ(s.g.TextMatrix(1, 8), t("4"));
  EXPECT_EQ(s.g.Row(), 2);
  EXPECT_FALSE(s.f.txtEdit2->isVisible());
  // A refused code keeps the editor open on its cell.
  editar(2, 0, ui::vbKeySpace);
  s.f.txtEdit2->setText(t("999"));
  s.dialogs.expectMsgBox().prompt(t("El Código Informado no es Correcto"));
  enter = ui::vbKeyReturn;
  s.f.txtEdit2_KeyDown(enter, 0);
  EXPECT_TRUE(s.f.txtEdit2->isVisible());
  EXPECT_EQ(s.g.Row(), 2);
  EXPECT_EQ(s.g.Col(), 0);
  // Esc leaves it open.
  int esc = ui::vbKeyEscape;
  s.f.txtEdit2_KeyDown(esc, 0);
  EXPECT_TRUE(s.f.txtEdit2->isVisible());
}
}  // namespace seleccion_test
