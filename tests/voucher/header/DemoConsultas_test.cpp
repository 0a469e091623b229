// The consult command on the loaded form over the demo database, with the real lookup window
// scripted: F5 in the customer box picks a customer, confirms it and moves on, or changes
// nothing when the window is cancelled; three articles ticked in the multiple selection become
// three priced lines.
#include "voucher/DemoFormFixture.h"

#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "lookup/Lib_FrmCons3.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/WidgetRegistry.h"
#include "support/ScriptedDialogs.h"
#include "support/Texto.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/actions/Acciones.h"
#include "voucher/grids/Grillas.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace democonsultas_test {
namespace {

namespace col = common::ColArticulo;

// The list's row showing that code in any column.
QTreeWidgetItem* filaDe(lookup::Lib_FrmCons3& f, const QString& codigo) {
  for (int i = 0; i < f.ListView1->topLevelItemCount(); ++i) {
    QTreeWidgetItem* fila = f.ListView1->topLevelItem(i);
    for (int c = 0; c < fila->columnCount(); ++c)
      if (fila->text(c).trimmed() == codigo) return fila;
  }
  return nullptr;
}

struct Demo : vouchertest::FormularioDemo {
  Demo() {
    f.CmbTC->setCurrentIndex(f.tipos().ObtieneIndexTC(QStringLiteral("FC")));
    caja("Fecha").setText(QStringLiteral("15/03/2024"));
  }
};

// Where the focus rests: the control's name and DataField.
std::string lugar(QWidget* w) { return w ? str(w->objectName() + QLatin1Char(' ') + ui::DataField(w)) : "nothing"; }

TEST(DemoConsultas, F5EnLaCuentaEligeConfirmaYSigueOCanceladaNoCambiaNada) {
  // Where a typed code and Enter leave the focus: the pick must end there too.
  std::string trasTeclear;
  {
    Demo d;
    ASSERT_TRUE(d.cargado);
    ASSERT_TRUE(vouchertest::muestraActivo(d.f));
    QLineEdit& cuenta = d.caja("CUENTA");
    ASSERT_TRUE(d.enfoca(cuenta));
    cuenta.selectAll();
    QTest::keyClicks(&cuenta, QStringLiteral("C0002"));
    QTest::keyClick(&cuenta, Qt::Key_Return);
    d.asienta();
    ASSERT_EQ(str(d.caja("Nombre").text().trimmed()), "Almacen San Jose S.R.L.");
    trasTeclear = lugar(d.f.focusWidget());
    ASSERT_NE(d.f.focusWidget(), nullptr);
    ASSERT_NE(d.f.focusWidget(), &cuenta);
  }
  const struct {
    const char* elige;  // nullptr: the window is cancelled
    const char* nombre;  // the customer's name the header shows after the pick
  } casos[] = {{"C0002", "Almacen San Jose S.R.L."}, {"C0001", "Juan Perez"}, {nullptr, nullptr}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.elige ? c.elige : "cancelada");
    Demo d;
    ASSERT_TRUE(d.cargado);
    ASSERT_TRUE(vouchertest::muestraActivo(d.f));
    QLineEdit& cuenta = d.caja("CUENTA");
    ASSERT_TRUE(d.enfoca(cuenta));
    ASSERT_EQ(d.f.estado.mCampoActivo, &cuenta);
    const QString antes = cuenta.text(), nombreAntes = d.caja("Nombre").text();
    bool abierta = false;
    d.dialogs.expectModal().form(QStringLiteral("Lib_FrmCons3")).drive([&](QDialog& dlg) {
      abierta = true;
      auto& lista = static_cast<lookup::Lib_FrmCons3&>(dlg);
      if (!c.elige) {
        lista.cmdCancelar_Click();
        return;
      }
      QTreeWidgetItem* fila = filaDe(lista, QLatin1String(c.elige));
      ASSERT_NE(fila, nullptr) << "the customers' list shows " << c.elige;
      EXPECT_EQ(filaDe(lista, QStringLiteral("P0001")), nullptr) << "suppliers are not customers";
      lista.ListView1->setCurrentItem(fila);
      fila->setSelected(true);
      lista.CmdAceptar_Click();
    });
    QTest::keyClick(&cuenta, Qt::Key_F5);
    d.asienta();
    EXPECT_TRUE(abierta);
    EXPECT_EQ(d.dialogs.remaining(), 0);
    // The focus the window gives back once the lookup window is gone.
    QWidget* foco = d.f.focusWidget();
    if (c.elige) {
      EXPECT_EQ(str(cuenta.text().trimmed()), c.elige);
      EXPECT_EQ(str(d.caja("Nombre").text().trimmed()), c.nombre);
      // Confirmed through the box's own Enter: on where a typed code goes.
      EXPECT_EQ(lugar(foco), trasTeclear);
    } else {
      EXPECT_EQ(cuenta.text(), antes);
      EXPECT_EQ(d.caja("Nombre").text(), nombreAntes);
      EXPECT_EQ(foco, &cuenta) << lugar(foco);
    }
  }
}

TEST(DemoConsultas, TresArticulosMarcadosSonTresLineas) {
  Demo d;
  ASSERT_TRUE(d.cargado);
  d.caja("CUENTA").setText(QStringLiteral("C0001"));
  ASSERT_TRUE(d.f.validacion().CampoValida(d.caja("CUENTA")));
  ui::FlexGrid& g = d.f.MSFlexGrid2;
  g.setRow(1);
  g.setCol(col::IdArticulo);
  d.f.mCmnCptes.TextPropiedades(*d.f.txtEdit2, col::IdArticulo);
  ui::setTag(d.f.txtEdit2, QStringLiteral("V_MA_ARTICULOS"));
  ui::setTag(d.f.TBarTipoConsulta, QStringLiteral("MP"));
  d.f.estado.mCampoActivo = d.f.txtEdit2;
  // Part of the description, as the demo's settings ask before listing articles.
  d.f.txtEdit2->setText(QStringLiteral("A"));
  const QStringList codigos{QStringLiteral("1003"), QStringLiteral("1001"), QStringLiteral("1002")};
  QStringList enLista;  // the ticked codes in the order the window lists them
  d.dialogs.expectModal().form(QStringLiteral("Lib_FrmCons3")).drive([&](QDialog& dlg) {
    auto& lista = static_cast<lookup::Lib_FrmCons3&>(dlg);
    EXPECT_TRUE(lista.CheckBoxes);
    for (const QString& codigo : codigos) {
      QTreeWidgetItem* fila = filaDe(lista, codigo);
      ASSERT_NE(fila, nullptr) << str(codigo);
      fila->setCheckState(0, Qt::Checked);
    }
    for (int i = 0; i < lista.ListView1->topLevelItemCount(); ++i)
      for (const QString& codigo : codigos)
        if (filaDe(lista, codigo) == lista.ListView1->topLevelItem(i)) enLista << codigo;
    lista.CmdAceptar_Click();
  });
  d.f.acciones().UtilKit1_click(QStringLiteral("CONSULTAR"));
  EXPECT_EQ(d.dialogs.remaining(), 0);
  // In the list's order, each a priced line of one unit.
  QStringList enGrilla;
  for (int fila = 1; fila <= 3; ++fila) {
    ASSERT_LT(fila, g.Rows());
    enGrilla << g.TextMatrix(fila, col::IdArticulo).trimmed();
    EXPECT_EQ(g.TextMatrix(fila, col::Cant).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(), 1) << fila;
    EXPECT_FALSE(g.TextMatrix(fila, col::Descripcion).trimmed().isEmpty()) << fila;
    EXPECT_GT(g.TextMatrix(fila, col::Total).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(), 0) << fila;
  }
  EXPECT_EQ(enGrilla, enLista);
  EXPECT_TRUE(g.Rows() <= 4 || g.TextMatrix(4, col::IdArticulo).trimmed().isEmpty());
  EXPECT_TRUE(d.f.txtEdit2->text().isEmpty());
  EXPECT_FALSE(d.f.estado.InsertandoSeleccion);
}

}  // namespace
}  // namespace democonsultas_test
