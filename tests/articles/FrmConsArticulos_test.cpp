// The window offscreen over a test database: its load, the article query and its rows, the
// filtered search, the trees, the keys and the closing.
#include "ArticulosFixture.h"

#include "data/Settings.h"
#include "platform/helper/ClsProgreso.h"
#include "platform/ui/FlexGridEditor.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace frmconsarticulos_test {
using arttest::Base;

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }

}  // namespace

TEST(CargaVentana, TituloCarpetaDeImagenesYGrillaDelBorrador) {
  // RutaImagenes exists but is empty, which must lead to the default folder just below, both in
  // the window and written back to the setting.
  Base b(QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('DATOS', 'RutaImagenes', '')\n"));
  // Set before the window opens, as the title is built during the load.
  data::Session::current().LimiteFilasArticulos = t("250");
  auto& f = b.abre();
  EXPECT_EQ(f.windowTitle(), t("Consulta de Articulos (Se muestran hasta 250 registros)"));
  EXPECT_EQ(f.CarpetaImagenes, t("Imagenes\\ImagenesWeb\\"));
  EXPECT_EQ(data::Cfg(t("RutaImagenes")), t("Imagenes\\ImagenesWeb\\"));
  EXPECT_EQ(b.disposicion->veces, 1);
  EXPECT_EQ(f.MSFlexGrid2.Cols(), 117);
  EXPECT_EQ(f.MSFlexGrid2.Rows(), 2);
  EXPECT_FALSE(f.txtEdit2->isVisible());
  EXPECT_TRUE(f.OptSearch[1]->isChecked());
  EXPECT_EQ(f.ListView1->columnCount(), 11);
  EXPECT_EQ(f.ListView1->headerItem()->text(3), t("Precio 1"));
  EXPECT_EQ(f.ListView1->headerItem()->text(8), t("Cantidad seleccionada "));

  // The query's TOP follows the limit too.
  b.script->sent.clear();
  f.cargarArticulos(QString(), QString(), QString(), QString(), QString(), false, false);
  // The view's name picks the article query out of all the statements sent; clearing the record
  // first leaves out those of the load.
  ASSERT_FALSE(b.enviadas(t("VT_RubroTipoArtDesc")).isEmpty());
  EXPECT_TRUE(f.ConsultaActual.startsWith(t("SELECT TOP 250 ")));
}

TEST(CargaArticulos, PreciosConListaRecargoStockYMarcasDelBorrador) {
  Base b;
  auto& f = b.abre();
  // Sale condition 3 carries a surcharge of 10 percent, which Validar puts into PorcRecargoCVenta;
  // the listing then turns the list's 100 into 110,00.
  f.txtField(t("CVENTA"))->setText(t("3"));
  f.Validar();
  EXPECT_EQ(f.PorcRecargoCVenta, 10);
  // The draft's row holds the article code in column 0 and the quantity in column 8. The listing
  // looks the article up there, shows the 3 in its own column 8 and marks the row bold and navy.
  f.MSFlexGrid2.setTextMatrix(1, 0, arttest::art("1201"));
  f.MSFlexGrid2.setTextMatrix(1, 8, t("3"));
  f.MSFlexGrid2.AddItem(QString());
  f.MSFlexGrid2.setRow(2);  // the current row above or below the article's makes no difference
  f.cargarArticulos(t("12"), QString(), QString(), QString(), QString(), false, false);
  EXPECT_EQ(b.codigos(), (QStringList{t("1201"), t("1202")}));
  QTreeWidgetItem* cola = b.fila(t("1201"));
  ASSERT_NE(cola, nullptr);
  // The list's price 100 with the surcharge of 10.
  EXPECT_EQ(cola->text(3), t("    110,00 c/iva"));
  EXPECT_EQ(cola->text(8), t("3"));
  // The balances of the article's own unit are added over the warehouses; those kept in another
  // unit are not converted but left out.
  EXPECT_EQ(cola->text(10), t("6,5")) << "the units of both warehouses, not the cases";
  EXPECT_EQ(cola->text(4), t("   1-SUR"));
  EXPECT_EQ(cola->text(5), t("  12-BEBIDAS"));
  EXPECT_EQ(cola->text(1), t("GASEOSA COLA (UN)"));
  EXPECT_TRUE(cola->font(0).bold());
  for (int c = 1; c < 11; ++c) {
    EXPECT_TRUE(cola->font(c).bold()) << c;
    EXPECT_EQ(cola->foreground(c).color(), QColor(0, 0, 0x80)) << c;
  }
  QTreeWidgetItem* agua = b.fila(t("1202"));
  // Not in the draft, so this row has neither the bold type nor a quantity.
  EXPECT_FALSE(agua->font(1).bold());
  EXPECT_TRUE(agua->text(8).isEmpty());
  EXPECT_TRUE(agua->text(10).isEmpty());  // no balance in its own unit (only cases)
  EXPECT_EQ(f.jPrecio, t("Precio1"));

  // Without a list: the master's prices, no " c/iva".
  f.txtField(t("LISTA"))->clear();
  f.txtField(t("CVENTA"))->clear();
  f.Validar();
  f.txtField(t("CLASE"))->setText(t("2"));
  f.cargarArticulos(t("12"), QString(), QString(), QString(), QString(), false, false);
  // Class 2 picks Precio2. The amount is right-aligned in ten characters, so 90,00 has five blanks
  // before it where 110,00 had four.
  EXPECT_EQ(b.fila(t("1201"))->text(3), t("     90,00"));
  EXPECT_EQ(f.jPrecio, t("Precio2"));
}

TEST(CargaArticulos, ClaseConDecimalesDesdeElArbolTomaElCosto) {
  Base b;
  auto& f = b.abre();
  f.txtField(t("LISTA"))->clear();
  // A class that is not a whole number matches no price column, and the listing from the tree
  // falls back to the cost instead of rounding 2.5 to 2 or 3.
  f.txtField(t("CLASE"))->setText(t("2.5"));
  f.cargarArticulos(t("7"), QString(), QString(), QString(), QString(), false, false);
  ASSERT_NE(b.fila(t("701")), nullptr);
  EXPECT_EQ(f.jPrecio, t("Costo"));
  EXPECT_EQ(b.fila(t("701"))->text(3).trimmed(), t("50,00"));
}

TEST(CargaArticulos, NodosDelArbolYModoVentas) {
  Base b;
  auto& f = b.abre();
  // The word NULL, in either case, asks for the articles that have no category or family: 703 has
  // no category and 704 no family. Family 01 also takes in what hangs below it, such as 702 in
  // 0101.
  const struct {
    const char* rubro;
    const char* tipo;
    const char* familia;
    QStringList esperados;
  } casos[] = {
      {"NULL", "", "", {t("703")}},
      {"7", "", "", {t("701"), t("702"), t("704")}},  // the suspended one is left out
      {"", "", "01", {t("701"), t("702"), t("703")}},
      {"", "", "null", {t("704")}},
      {"7", "2", "", {t("702")}},
  };
  for (const auto& c : casos) {
    f.cargarArticulos(t(c.rubro), t(c.tipo), t(c.familia), QString(), QString(), false, false);
    EXPECT_EQ(b.codigos(), c.esperados) << c.rubro << "/" << c.tipo << "/" << c.familia;
  }
  // A brand node fills brand and category only; a family node every description.
  f.cargarArticulos(t("7"), t("2"), QString(), QString(), QString(), false, false);
  EXPECT_FALSE(b.fila(t("702"))->text(5).isEmpty());
  EXPECT_TRUE(b.fila(t("702"))->text(6).isEmpty());
  f.cargarArticulos(QString(), QString(), t("01"), QString(), QString(), false, false);
  EXPECT_EQ(b.fila(t("702"))->text(6), t("0101-SECOS"));
  EXPECT_EQ(b.fila(t("702"))->text(7), t("-"));

  // Purchases mode keeps the article suspended for sales only.
  f.EsCompras = true;
  // The same category without EsCompras gave 701, 702 and 704; 705 comes in through the mode
  // alone.
  f.cargarArticulos(t("7"), QString(), QString(), QString(), QString(), false, false);
  EXPECT_TRUE(b.codigos().contains(t("705")));
}

TEST(BusquedaFiltrada, ContieneComillasYClaseIncorrecta) {
  Base b;
  auto& f = b.abre();
  // The apostrophe must reach the query doubled, or it would end the literal and the search would
  // fail.
  f.txtField(t("DescripcionArticulo"))->setText(t("O'Neil"));
  f.CmdBuscar_Click();
  EXPECT_EQ(b.codigos(), QStringList{t("702")});

  // Both filters must hold at once: the description contains "tor" and the code matches 70.
  f.txtField(t("DescripcionArticulo"))->setText(t("tor"));
  f.txtField(t("Codigo"))->setText(t("70"));
  f.CmdBuscar_Click();
  EXPECT_EQ(b.codigos(), (QStringList{t("701"), t("704")}));
  // The suspension filters and the price list close the condition, with the list padded to four
  // characters as it is stored.
  EXPECT_TRUE(f.ConsultaActual.endsWith(t(" and  suspendidov = 0 and suspendido = 0  AND (V_MA_Precios.IdLista = N'   1')")));
  f.OptSearch[0]->setChecked(true);  // "Comien&za Con": the description must begin with it
  // With the code filter gone, the empty result can be due to nothing but the description having
  // to begin with "tor".
  f.txtField(t("Codigo"))->clear();
  f.CmdBuscar_Click();
  EXPECT_TRUE(b.codigos().isEmpty());

  f.txtField(t("CLASE"))->setText(t("7"));
  // The message is expected before the click because the box opens inside CmdBuscar_Click. A class
  // out of range stops the search there, and no article query may be sent.
  b.dialogs.expectMsgBox().prompt(t("Clase de Precio incorrecta!"));
  b.script->sent.clear();
  f.CmdBuscar_Click();
  EXPECT_TRUE(b.enviadas(t("VT_RubroTipoArtDesc")).isEmpty());
  // Text that is no number does not bring up the message: the field is set to 0 and the search
  // goes on, with class 0 meaning the cost.
  f.txtField(t("CLASE"))->setText(t("abc"));
  f.CmdBuscar_Click();
  EXPECT_EQ(f.txtField(t("CLASE"))->text(), t("0"));
  EXPECT_EQ(f.jPrecio, t("Precio1"));  // nothing found with "tor" at the start: the last column stays
  f.txtField(t("DescripcionArticulo"))->setText(t("motor"));
  f.CmdBuscar_Click();
  EXPECT_EQ(b.codigos(), QStringList{t("701")});
  // The price column changes as soon as a row is found, which the empty search above could not
  // show.
  EXPECT_EQ(f.jPrecio, t("Costo"));
}

TEST(CargaArticulos, RepetirSinConsultaPreviaNoConsultaYLaDetencionConservaLasFilas) {
  // The first row listed with a balance of its own.
  Base b(QStringLiteral("INSERT INTO STK_SALDOS_UNIDADES (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, STOCK) "
                        "VALUES ('%1', 'UN  ', '   1', 4)\n")
             .arg(arttest::art("701")));
  auto& f = b.abre();
  // Starts on the other tab, so that the return to the first one can be seen even though nothing
  // is queried.
  f.SSTab2->setCurrentIndex(1);
  b.script->sent.clear();
  // The two last arguments ask for the previous query again. With none run yet there is nothing to
  // repeat, and the call must end without sending one.
  f.cargarArticulos(QString(), QString(), QString(), QString(), QString(), true, true);
  EXPECT_EQ(f.SSTab2->currentIndex(), 0);
  EXPECT_TRUE(b.enviadas(t("VT_RubroTipoArtDesc")).isEmpty());

  // A listing over a few rows ends before its wait window would show: it never flashes.
  struct CuentaVentanas : QObject {
    int espera = 0;
    // Installed on the application, the filter sees the events of every object; returning false
    // lets each of them through, so it counts without altering the run.
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Show && o->objectName() == QLatin1String("WaitWindow")) ++espera;
      return false;
    }
  } cuenta;
  qApp->installEventFilter(&cuenta);
  f.cargarArticulos(QString(), QString(), QString(), QString(), QString(), false, false);
  ASSERT_EQ(f.ListView1->topLevelItemCount(), 6);
  EXPECT_EQ(cuenta.espera, 0);
  // Keeps each article's stock from the complete listing, so that the interrupted one can be
  // compared with it.
  QHash<QString, QString> stock;
  for (int i = 0; i < f.ListView1->topLevelItemCount(); ++i)
    stock.insert(f.ListView1->topLevelItem(i)->text(0), f.ListView1->topLevelItem(i)->text(10));

  // One lasting longer shows it with its stop: the operator stops it after the first row, which
  // keeps its stock.
  f.EsperaVisibleDesdeMs = 0;
  // cargarArticulos does not return until it ends, so the click has to be queued beforehand. It is
  // delivered when the listing lets events through, and by then the window and its button exist.
  QMetaObject::invokeMethod(
      &f,
      [] {
        QWidget* w = helper::progreso().ventana().window();
        if (auto* stop = w ? w->findChild<QPushButton*>(t("stop")) : nullptr) stop->click();
      },
      Qt::QueuedConnection);
  f.cargarArticulos(QString(), QString(), QString(), QString(), QString(), false, false);
  ASSERT_EQ(f.ListView1->topLevelItemCount(), 1);
  EXPECT_EQ(cuenta.espera, 1);
  EXPECT_EQ(helper::progreso().ventana().title(), t("Cargando Articulos"));
  EXPECT_EQ(f.ListView1->topLevelItem(0)->text(0), t("701"));
  // The stock belongs to the row from the moment it is kept; filling it in after the whole listing
  // would leave this cell empty when stopped.
  EXPECT_EQ(f.ListView1->topLevelItem(0)->text(10), t("4"));
  EXPECT_EQ(stock.value(t("701")), t("4"));
  EXPECT_FALSE(helper::progreso().ventana().isShown());
  qApp->removeEventFilter(&cuenta);
  // A stopped listing still records its query, so it can be repeated: the same text is sent again
  // and this time all 6 rows arrive.
  EXPECT_EQ(f.UltimaConsulta, f.ConsultaActual);
  b.script->sent.clear();
  f.cargarArticulos(QString(), QString(), QString(), QString(), QString(), true, true);
  // value(0) yields an empty text when nothing was sent, so the comparison fails instead of
  // reading past the end of the list.
  EXPECT_EQ(b.enviadas(t("VT_RubroTipoArtDesc")).value(0), f.UltimaConsulta);
  EXPECT_EQ(f.ListView1->topLevelItemCount(), 6);
}
}  // namespace frmconsarticulos_test
