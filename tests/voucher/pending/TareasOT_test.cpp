// The work-order task picker (its condition text, its buttons) and the latest status of a task.
#include "voucher/pending/PendientesFixture.h"

#include "voucher/pending/ABM_Varios.h"
#include "voucher/pending/FrmTareasOT.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace tareasot_test {
namespace {

using pendientestest::Formulario;

// Seeds the tasks of one work order and scripts the task picker to check the SQL condition built
// from the ticked rows, then checks separately how the status of a task is looked up. Tareas
// inserts three tasks, one of them already invoiced, and passes each test's script to the modal
// dialog. The script has to be registered before SeleccionaTareasOT is called, and what it ticks
// decides the text returned. The status test uses only the plain form, since it needs the database
// and no dialog.
struct Tareas : Formulario {
  Tareas() {
    // Clears these ids first so that the inserts below cannot clash with rows already there.
    sql(QStringLiteral("DELETE FROM V_MV_CPTETAREAS WHERE ID IN (12, 15, 16)"));
    // NULL and an empty text both stand for a task not yet invoiced; only 16 has an invoice
    // number. The quotes are part of each value because NULL has to reach the SQL without them.
    for (const auto& [id, factura] : {std::pair{12, "NULL"}, std::pair{15, "''"}, std::pair{16, "'000200000900A'"}})
      sql(QStringLiteral("INSERT INTO V_MV_CPTETAREAS (ID, TC, IdComprobante, IdComplemento, IdTarea, Descripcion, Horas, "
                         "Total, NROFACTURA) VALUES (%1, 'OT', '000100009001X', 0, 'T%1', 'TAREA %1', 60, 100, %2)")
              .arg(id)
              .arg(QLatin1String(factura)));
  }
  // The dialog answered by the script, which sees it as shown.
  void responde(std::function<void(voucher::FrmTareasOT&)> guion) {
    // The cast relies on the form name: only a dialog expected as FrmTareasOT is handed to the
    // script as that class.
    dialogs.expectModal().form(QStringLiteral("FrmTareasOT")).drive([guion](QDialog& d) {
      guion(static_cast<voucher::FrmTareasOT&>(d));
    });
  }
};

TEST(SeleccionaTareasOT, TodasMarcadasDanLaCondicionDeSusIds) {
  Tareas t;
  ASSERT_TRUE(t.cargado);
  // Starts on another tab so that the final check of index 0 shows the call itself changed it.
  t.f.SSTab1->setCurrentIndex(2);
  t.responde([](voucher::FrmTareasOT& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Tareas OT"));
    EXPECT_EQ(d.lblTitulo->text(), QStringLiteral("OT Nro: 000100009001X"));
    ASSERT_EQ(d.Lvw->topLevelItemCount(), 2) << "the invoiced task is not offered";
    // The row's stored key is the letter A followed by the task's id, while the returned condition
    // uses the bare number 12.
    EXPECT_EQ(d.Lvw->topLevelItem(0)->data(0, Qt::UserRole).toString(), QStringLiteral("A12"));
    EXPECT_EQ(d.Lvw->topLevelItem(1)->text(2), QStringLiteral("T15"));
    // Tasks come up already ticked, so pressing OK straight away takes them all.
    EXPECT_EQ(d.Lvw->topLevelItem(1)->checkState(0), Qt::Checked);
    d.cmdOK->click();
  });
  // The text starts with " and " so that it can follow an existing condition. The comparison is
  // exact, including the two blanks after "or".
  EXPECT_EQ(t.f.pendientes().SeleccionaTareasOT(QStringLiteral("OT"), QStringLiteral("000100009001X")),
            QStringLiteral(" and ( id = 12 or  id = 15) "));
  EXPECT_EQ(t.f.SSTab1->currentIndex(), 0);
}

// OK with nothing ticked and closing without OK both give an empty condition, so a caller cannot
// tell them apart by the result. A single tick leaves no "or": task 15 alone gives " and ( id =
// 15) ".
TEST(SeleccionaTareasOT, BotonesDelDialogo) {
  const struct {
    const char* nombre;
    std::function<void(voucher::FrmTareasOT&)> guion;
    const char* condicion;
  } casos[] = {
      {"desmarcar todo", [](voucher::FrmTareasOT& d) { d.cmdNada->click(); d.cmdOK->click(); }, ""},
      {"una sola", [](voucher::FrmTareasOT& d) {
         d.cmdNada->click();
         d.Lvw->topLevelItem(1)->setCheckState(0, Qt::Checked);
         d.cmdOK->click();
       }, " and ( id = 15) "},
      {"desmarcar y marcar todo", [](voucher::FrmTareasOT& d) { d.cmdNada->click(); d.cmdTodo->click(); d.cmdOK->click(); },
       " and ( id = 12 or  id = 15) "},
      {"cerrada sin OK", [](voucher::FrmTareasOT& d) { d.reject(); }, ""},
  };
  for (const auto& c : casos) {
    Tareas t;
    ASSERT_TRUE(t.cargado);
    t.responde(c.guion);
    EXPECT_EQ(t.f.pendientes().SeleccionaTareasOT(QStringLiteral("OT"), QStringLiteral("000100009001X")),
              QLatin1String(c.condicion))
        << c.nombre;
  }
}

// Once all tasks of the order are invoiced there is nothing to offer. No dialog is scripted here,
// and the result is empty.
TEST(SeleccionaTareasOT, TodasFacturadasNoMuestranDialogo) {
  Tareas t;
  ASSERT_TRUE(t.cargado);
  t.sql(QStringLiteral("UPDATE V_MV_CPTETAREAS SET NROFACTURA = '000200000901A' WHERE IdComprobante = '000100009001X'"));
  EXPECT_EQ(t.f.pendientes().SeleccionaTareasOT(QStringLiteral("OT"), QStringLiteral("000100009001X")), QString());
}

// The lookup narrows in three steps. T1 with 1 matches its own row and gives 2; T1 with 7 has no
// such row and falls back to the latest of T1, 3; T3 has no rows at all and gets the latest of the
// whole order, 4, which belongs to T2.
TEST(ObtieneEstadoTareaOT, LaSecuenciaPropiaLuegoLaTareaLuegoLaOrden) {
  Formulario t;
  ASSERT_TRUE(t.cargado);
  // Each text supplies task, sequence and status. The status keeps its three leading blanks, and
  // the result must return them too.
  for (const char* fila : {"'', 0, '   1'", "'T1', 1, '   2'", "'T1', 2, '   3'", "'T2', 0, '   4'"})
    t.sql(QStringLiteral("INSERT INTO V_MV_STATUS (TC, IDCOMPROBANTE, IDTAREA, SECUENCIA, IDESTADO) VALUES "
                         "('OT', '000100009002X', %1)")
              .arg(QLatin1String(fila)));
  const struct {
    const char* tarea;
    int secuencia;
    const char* estado;
  } casos[] = {{"T1", 1, "   2"}, {"T1", 2, "   3"}, {"T1", 7, "   3"}, {"T3", 0, "   4"}, {"", 0, "   1"}};
  for (const auto& c : casos)
    EXPECT_EQ(voucher::ObtieneEstadoTareaOT(QStringLiteral("OT"), QStringLiteral("000100009002X"), QLatin1String(c.tarea),
                                            c.secuencia),
              QLatin1String(c.estado))
        << c.tarea << " " << c.secuencia;
  // An order without any status rows gives an empty text, even for a task name used elsewhere.
  EXPECT_EQ(voucher::ObtieneEstadoTareaOT(QStringLiteral("OT"), QStringLiteral("000100009099X"), QStringLiteral("T1"), 1),
            QString());
}

}  // namespace
}  // namespace tareasot_test
