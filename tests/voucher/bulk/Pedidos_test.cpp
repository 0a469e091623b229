// The insertion toolbar on the demo invoice: the order-form templates (quantities, local
// suppliers, two templates at once, the family prefix) and the automatic replenishment of a
// deposit with its own minimums and of one that works with order points.
#include "voucher/bulk/BulkFixture.h"

#include "voucher/bulk/FrmFiltroReposicion.h"
#include "voucher/bulk/FrmFiltrosCarga.h"
#include "lookup/Lib_FrmCons3.h"
#include "voucher/validation/Validacion.h"

#include <QCheckBox>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>

#include <gtest/gtest.h>

namespace pedidos_test {
namespace {


// Every case builds its own Comprobante, so lines loaded by one template cannot show up in the
// next case. Template 1 gives only 1001 with 5,00, and asking for templates 1 and 2 together also
// brings 1002 with the 2,00 that template 2 holds.
TEST(TomaPedidos, CargaLasFilasDeLaPlantilla) {
  struct Caso {
    const char* nombre;
    const char* where;
    const char* familia;
    // Expected grid lines as article, bar, quantity; the closing "|" is the blank line left at the
    // end for further entry.
    QStringList filas;
  } casos[] = {
      // 1002 has quantity 0; 1003 belongs to a local supplier.
      {"una plantilla", "  where IdFormPedido = 1", "", {"1001|5,00", "|"}},
      {"dos plantillas", " where IdFormPedido in ('1','2') ", "", {"1001|5,00", "1002|2,00", "|"}},
      {"prefijo de familia sin articulos", "  where IdFormPedido = 1", "ZZ", {"|"}},
      {"sin condicion", "  ", "", {"|"}},
  };
  for (const Caso& c : casos) {
    bulktest::Comprobante t;
    ASSERT_TRUE(t.prepara()) << c.nombre;
    // Must be set before TomaPedidos runs. An empty prefix filters nothing, as the first two cases
    // show, while "ZZ" matches no article and leaves just the blank line.
    t.f.estado.gIdFamilia = QLatin1String(c.familia);
    // The condition is passed as SQL text. One made only of blanks must load nothing, rather than
    // every template.
    t.bulk().TomaPedidos(QLatin1String(c.where));
    EXPECT_EQ(t.dialogs.remaining(), 0) << c.nombre;
    EXPECT_EQ(t.filas(), c.filas) << c.nombre << ": " << str(t.filas().join(QLatin1Char(' ')));
    // The automatic-load flag has to be down again even when nothing was loaded.
    EXPECT_FALSE(t.f.estado.mCargaAutomatica);
  }
}

// The code's check leaves the line in a unit other than the article's base unit, and the
// quantity typed afterwards is recorded.
class ValidacionEnCajas : public voucher::Validacion {
 public:
  using Validacion::Validacion;
  // The column is read before the base check, so the later comparisons use the cell that was being
  // validated even if that check moves the grid's position. The quantity is noted before the base
  // check, as typed, and the units are written after it, so they replace whatever it left in the
  // line.
  bool CampoValida(QLineEdit& Control) override {
    const int col = form.MSFlexGrid2.Col();
    if (&Control == form.txtEdit2 && col == bulktest::col::Cant) cantidades << Control.text();
    const bool r = Validacion::CampoValida(Control);
    if (&Control == form.txtEdit2 && col == bulktest::col::IdArticulo) {
      // CJ against a base unit of UN makes the quantity that follows depend on a conversion
      // between the two.
      form.MSFlexGrid2.setTextMatrix(form.MSFlexGrid2.Row(), bulktest::col::UD, QStringLiteral("CJ"));
      form.MSFlexGrid2.setTextMatrix(form.MSFlexGrid2.Row(), bulktest::col::IdUnidadBase, QStringLiteral("UN"));
    }
    // The base result is passed on unchanged, so the load sees the article accepted or refused as
    // it would without this class.
    return r;
  }
  // Quantities in the order they were typed, before the base check could reformat them.
  QStringList cantidades;
};

TEST(TomaPedidos, OtraUnidadSinEquivalenciaEntraCero) {
  bulktest::Comprobante t;
  ASSERT_TRUE(t.prepara());
  // Installed once the form is ready and before the load, otherwise the load would run with the
  // ordinary validation and record nothing.
  auto& v = t.f.instala<ValidacionEnCajas>();
  t.dialogs.allowUnasked();
  t.bulk().TomaPedidos(QStringLiteral(" where IdFormPedido = 2"));
  // Template 2 asks for 2,00 of 1002, but without an equivalence from CJ to UN the quantity typed
  // is zero. The one-element list also shows that a single quantity was validated.
  EXPECT_EQ(v.cantidades, QStringList{QStringLiteral("0,00")});  // as the quantity editor evaluates it
}

// The first load leaves 1002 and a blank line. The second must put 1001 into that blank line
// without overwriting 1002, then leave a new blank line after it.
TEST(TomaPedidos, ElBotonPideLasPlantillasYConservaLaUltimaFilaLlena) {
  bulktest::Comprobante t;
  ASSERT_TRUE(t.prepara());
  t.bulk().TomaPedidos(QStringLiteral(" where IdFormPedido = 2"));  // the voucher already holds 1002
  // Scripted before the click because the modal dialog opens and closes inside
  // TBPedidos_ButtonClick.
  t.dialogs.expectModal().form(QStringLiteral("FrmFiltrosCarga")).answer([](QDialog& d) {
    auto& filtros = static_cast<voucher::FrmFiltrosCarga&>(d);
    // The filters dialog must open with its special field on and bound to IdFormPedido, so the "1"
    // typed below is taken as a template id.
    EXPECT_TRUE(filtros.FiltroEspecial);
    EXPECT_EQ(str(filtros.EspecialName), "IdFormPedido");
    filtros.Especial->setText(QStringLiteral("1"));
    filtros.cmdAceptar->click();
    return 1;
  });
  t.bulk().TBPedidos_ButtonClick(QStringLiteral("TomaPedido"));
  // Zero means every scripted dialog was shown; a dialog that never opened is caught here.
  EXPECT_EQ(t.dialogs.remaining(), 0);
  EXPECT_EQ(t.filas(), (QStringList{"1002|2,00", "1001|5,00", "|"}));
  EXPECT_EQ(str(t.caja("IDDEPOSITO").text()), "1");
}

// The voucher must still have just its initial blank line after the cancel.
TEST(TomaPedidos, CancelarLosFiltrosNoCargaNada) {
  bulktest::Comprobante t;
  ASSERT_TRUE(t.prepara());
  t.dialogs.expectModal().form(QStringLiteral("FrmFiltrosCarga")).answer([](QDialog& d) {
    static_cast<voucher::FrmFiltrosCarga&>(d).cmdCancelar->click();
    return 0;
  });
  t.bulk().TBPedidos_ButtonClick(QStringLiteral("TomaPedido"));
  EXPECT_EQ(t.dialogs.remaining(), 0);
  EXPECT_EQ(t.filas(), QStringList{QStringLiteral("|")});
}

// An object each test creates for itself; the tests use TEST, not TEST_F, so sharing its name with
// the suite does not make it their fixture.
struct Reposicion : bulktest::Comprobante {
  // Hides the base prepara and writes the deposit only after that one succeeded, since the header
  // box is not usable before. The tests pass "2" for the deposit with its own minimums and "3" for
  // the one without.
  bool prepara(const char* deposito) {
    if (!Comprobante::prepara()) return false;
    caja("IDDEPOSITO").setText(QLatin1String(deposito));
    return true;
  }
  // Queues the three dialogs of an automatic run in the order they appear: option list,
  // confirmation answered Yes, closing message. Call it before the click. The caller gives the
  // closing text because its wording changes between one article and several.
  void automatica(const QString& cierre) {
    dialogs.expectModal();  // the option list closed without a choice: the automatic way
    dialogs.expectMsgBox()
        .prompt(QStringLiteral("Este proceso cargará la reposición diaria de artículos.\r\n¿Confirma?"))
        .title(QStringLiteral("ATENCIÓN"))
        .style(ui::vbYesNo + ui::vbQuestion)
        .answer(ui::vbYes);
    dialogs.expectMsgBox().prompt(cierre).title(QStringLiteral("Aviso al Usuario")).style(ui::vbInformation);
  }
  // One string per grid row, heading included. A size of 1 therefore means nothing was computed,
  // and index 1 is the first article.
  QStringList informacion() const {
    QStringList l;
    const ui::FlexGrid& g = f.MSFlexGrid5;
    for (int r = 0; r < g.Rows(); ++r) {
      QStringList celdas;
      for (int c = 0; c < g.Cols(); ++c) celdas << g.TextMatrix(r, c);
      l << celdas.join(QLatin1Char('|'));
    }
    return l;
  }
};

// The movement is inserted before the click because the sold quantity is computed from it, with
// the ids padded on the left with blanks. Without it yerba would need 10 - 4 = 6 instead of 8.
TEST(Reposicion, AutomaticaEnUnDepositoConMinimosPropios) {
  Reposicion t;
  ASSERT_TRUE(t.prepara("2"));
  // Yesterday's sale is the voucher date's movement: two packs of yerba.
  t.db->Execute(QStringLiteral("INSERT INTO STK_MOVDIARIO1 (FECHA, IDDEPOSITO, IDARTICULO, Cantidad) VALUES ('02/04/2024', "
                               "'   2', '                     1001', -2)"));
  t.automatica(QStringLiteral("Se encontraron 2 artículos que necesitan reposición."));
  t.bulk().TBPedidos_ButtonClick(QStringLiteral("Reposicion"));
  EXPECT_EQ(t.dialogs.remaining(), 0);
  // Yerba: sold 2 + minimum 10 - pending 4 (its stock of -3 counts as none); sugar 6 - 1.
  EXPECT_EQ(t.informacion(), (QStringList{"Artículo|Descripción|Vendido|Mínimo|Stock|Pendiente|A Reponer",
                                          "1001|YERBA MATE 1 KG|2|10|-3|4|8", "1002|AZUCAR 1 KG|0|6|1|0|5"}));
  // The quantities as written (the quantity cell is not validated again); the empty last row removed.
  EXPECT_EQ(t.filas(), (QStringList{"1001|8", "1002|5"}));
  // isHidden() looks at the button's own state, whereas isVisible() would also be false whenever
  // the form itself is not on screen.
  EXPECT_FALSE(t.f.cmdAbrirInfoRep->isHidden());
}

TEST(Reposicion, AutomaticaPorPuntoDePedidoYSinArticulos) {
  {  // A deposit without own minimums: up to the article's maximum, from its order point.
    Reposicion t;
    ASSERT_TRUE(t.prepara("3"));
    t.db->Execute(QStringLiteral("INSERT INTO STK_MA_ARTICULOS (IDARTICULO, Deposito, DESCRIPCION, Stock, PuntoPedido, "
                                 "SUSPENDIDO, ENCOMODATO) VALUES ('                     6001', '   3', 'FILTRO', 2, 5, 0, 0)"));
    t.automatica(QStringLiteral("Se encontraron 1 artículo que necesita reposición."));
    t.bulk().TBPedidos_ButtonClick(QStringLiteral("Reposicion"));
    EXPECT_EQ(t.dialogs.remaining(), 0);
    // Stock 2 is below the order point of 5, so the article is due. The order point is shown in
    // the minimum column, and the quantity fills up to a maximum of 40: 40 - 2 = 38.
    EXPECT_EQ(t.informacion().value(1), QStringLiteral("6001|FILTRO DE AGUA IMPORTADO|0|5|2|0|38"));
    // value(0) gives an empty string when there are no lines, so a failed load fails the
    // comparison instead of reading past the end of the list.
    EXPECT_EQ(t.filas().value(0), QStringLiteral("6001|38"));
  }
  {  // No to the question: the message for no articles, nothing inserted.
    Reposicion t;
    ASSERT_TRUE(t.prepara("2"));
    t.dialogs.expectModal();
    t.dialogs.expectMsgBox().promptContains("Este proceso cargará").answer(ui::vbNo);
    t.dialogs.expectMsgBox().prompt(QStringLiteral("No se han encontrado artículos que necesiten reposición."));
    t.bulk().TBPedidos_ButtonClick(QStringLiteral("Reposicion"));
    EXPECT_EQ(t.dialogs.remaining(), 0);
    EXPECT_EQ(t.filas(), QStringList{QStringLiteral("|")});
  }
}

TEST(Reposicion, UnSoloArticuloEnSingular) {
  Reposicion t;
  ASSERT_TRUE(t.prepara("2"));
  // Sugar has 1 in stock, so a minimum of 1 leaves 1 - 1 = 0 to replenish and it drops out. Yerba
  // remains alone, which brings the singular message.
  t.db->Execute(QStringLiteral("UPDATE V_TA_DEPOSITO_MM SET Minimo = 1 WHERE idarticulo = '                     1002'"));
  t.automatica(QStringLiteral("Se encontraron 1 artículo que necesita reposición."));
  t.bulk().TBPedidos_ButtonClick(QStringLiteral("Reposicion"));
  EXPECT_EQ(t.dialogs.remaining(), 0);
}

// The menu action must reach the replenishment by itself, without depending on the toolbar
// button's state. The question is answered No because the dialogs alone prove that the process
// started.
TEST(Reposicion, F6LaCorreConElBotonDeshabilitado) {
  Reposicion t;
  ASSERT_TRUE(t.prepara("2"));
  QAction* boton = t.f.TBPedidos->findChild<QAction*>(QStringLiteral("Reposicion"));
  // Stops the test if the toolbar has no action of that name, since the next line dereferences the
  // pointer.
  ASSERT_NE(boton, nullptr);
  boton->setEnabled(false);
  t.dialogs.expectModal();
  t.dialogs.expectMsgBox().promptContains("Este proceso cargará").answer(ui::vbNo);
  t.dialogs.expectMsgBox().promptContains("No se han encontrado");
  t.f.MnuInsertar->trigger();
  EXPECT_EQ(t.dialogs.remaining(), 0);
}

// Chooses the filters way in the option list.
void eligeFiltros(testsupport::ScriptedDialogs& dialogs) {
  // Works the list with a real key press, so the dialog closes through its own handling of Return
  // instead of a result supplied by the script.
  dialogs.expectModal().form(QStringLiteral("Lib_FrmCons3")).drive([](QDialog& d) {
    auto& f = static_cast<lookup::Lib_FrmCons3&>(d);
    for (int i = 0; i < f.ListView1->topLevelItemCount(); ++i) {
      QTreeWidgetItem* item = f.ListView1->topLevelItem(i);
      // Only the beginning of the option's text is compared, so its position in the list and the
      // rest of its wording do not matter.
      if (!item->text(0).startsWith(QLatin1String("UTILIZAR FILTROS"))) continue;
      // Qt keeps the current item and the selection apart, so both are set before Return is
      // pressed.
      f.ListView1->setCurrentItem(item);
      item->setSelected(true);
      QTest::keyClick(f.ListView1, Qt::Key_Return);
    }
  });
}

// The filter on the supplier brings one article, 1003, which is inserted with quantity 0 and still
// counted in the closing message. In the second part the filters are cancelled, and no closing
// message is scripted because none is due.
TEST(Reposicion, PorFiltrosConCantidadCeroOCanceladoSinMensaje) {
  {
    Reposicion t;
    ASSERT_TRUE(t.prepara("2"));
    t.caja("IDLISTA").clear();  // the article master itself, not a list's view
    eligeFiltros(t.dialogs);
    t.dialogs.expectModal().form(QStringLiteral("FrmFiltrosCarga")).answer([](QDialog& d) {
      auto& filtros = static_cast<voucher::FrmFiltrosCarga&>(d);
      EXPECT_TRUE(filtros.SinComodato);
      EXPECT_TRUE(filtros.FiltrosFamilias);
      filtros.Proveedores->setText(QStringLiteral("P0001"));  // the oil's supplier
      filtros.cmdAceptar->click();
      return 1;
    });
    t.dialogs.expectMsgBox().prompt(QStringLiteral("Se encontraron 1 artículo que necesita reposición."));
    t.bulk().TBPedidos_ButtonClick(QStringLiteral("Reposicion"));
    EXPECT_EQ(t.dialogs.remaining(), 0);
    EXPECT_EQ(t.filas().value(0), QStringLiteral("1003|0"));
    EXPECT_EQ(t.informacion().size(), 1);  // the plain form computes nothing
  }
  {
    Reposicion t;
    ASSERT_TRUE(t.prepara("2"));
    eligeFiltros(t.dialogs);
    t.dialogs.expectModal().form(QStringLiteral("FrmFiltrosCarga")).answer([](QDialog& d) {
      static_cast<voucher::FrmFiltrosCarga&>(d).cmdCancelar->click();
      return 0;
    });
    t.bulk().TBPedidos_ButtonClick(QStringLiteral("Reposicion"));
    EXPECT_EQ(t.dialogs.remaining(), 0);
    EXPECT_EQ(t.filas(), QStringList{QStringLiteral("|")});
  }
}

// Four dialogs follow one another: option list, filters, family picker and closing message. The
// index stored beforehand, 5, must survive a run in which all families are replenished.
TEST(Reposicion, ProponerFamiliasRecuerdaLaFamiliaElegida) {
  Reposicion t;
  ASSERT_TRUE(t.prepara("2"));
  t.f.estado.IndiceFamiliaReposicion = 5;
  eligeFiltros(t.dialogs);
  t.dialogs.expectModal().form(QStringLiteral("FrmFiltrosCarga")).answer([](QDialog& d) {
    static_cast<voucher::FrmFiltrosCarga&>(d).cmdFiltrosFlias->click();
    return 1;
  });
  t.dialogs.expectModal().form(QStringLiteral("FrmFiltroReposicion")).answer([](QDialog& d) {
    auto& picker = static_cast<voucher::FrmFiltroReposicion&>(d);
    picker.chkReponerTodas->setChecked(true);  // the demo's articles carry no family
    picker.CmdAceptar->click();
    return 1;
  });
  t.dialogs.expectMsgBox().prompt(QStringLiteral("Se encontraron 2 artículos que necesitan reposición."));
  t.bulk().TBPedidos_ButtonClick(QStringLiteral("Reposicion"));
  EXPECT_EQ(t.dialogs.remaining(), 0);
  // The heading plus two articles, unlike the plain filters, which leave just the heading.
  EXPECT_EQ(t.informacion().size(), 3);  // computed, with the information rows
  EXPECT_EQ(t.f.estado.IndiceFamiliaReposicion, 5);
}

// Raises the stop flag after the first article, as the family rule of an order to the
// distribution centre does.
class ValidacionQueDetiene : public voucher::Validacion {
 public:
  using Validacion::Validacion;
  // The flag goes up after the base check, so the article in hand is still entered and the load
  // stops before the next one.
  bool CampoValida(QLineEdit& Control) override {
    const bool r = Validacion::CampoValida(Control);
    if (&Control == form.txtEdit2) estado.DetieneCarga = true;
    return r;
  }
};

// Deposit 2 has two articles to replenish, but the message must count the one that was entered,
// not the two that were found.
TEST(Reposicion, LaDetencionCuentaLoIngresado) {
  Reposicion t;
  ASSERT_TRUE(t.prepara("2"));
  t.f.instala<ValidacionQueDetiene>();
  t.automatica(QStringLiteral("Se encontraron 1 artículo que necesita reposición."));
  t.bulk().TBPedidos_ButtonClick(QStringLiteral("Reposicion"));
  EXPECT_EQ(t.dialogs.remaining(), 0);
  // Just the article is compared; the quantity is not what this test is about.
  EXPECT_EQ(t.filas().value(0).section(QLatin1Char('|'), 0, 0), QStringLiteral("1001"));
}

}  // namespace
}  // namespace pedidos_test
