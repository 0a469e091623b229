// The pending road on a fresh demo, as the operator walks it: an order (a delivery note, a
// quotation) of 5 typed and saved is listed under its toolbar button; an invoice loaded from it
// takes 3; the next load brings the 2 left; a second invoice takes them and the source leaves
// the list. Every application row is read back through the applied-quantities view.
#include "voucher/DemoFormFixture.h"

#include "common/LineRecord.h"
#include "platform/ui/FlexGridModel.h"
#include "support/Texto.h"
#include "voucher/loadfrom/CargaPendientes.h"
#include "voucher/loadfrom/FrmConsComprobantes.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <QDateTime>

#include <gtest/gtest.h>

#include <cstdlib>

namespace democaminopendientes_test {
namespace {

namespace col = common::ColArticulo;

struct Fuente {
  const char* nombre;
  const char* tc;  // the source's type
  int boton;       // its button on the load-from toolbar
};

struct Demo : vouchertest::VentasDemo {
  using VentasDe::VentasDe;
  // Today: a quotation older than its validity is no longer listed.
  void nuevo(const char* tc, const char* cuenta) {
    ASSERT_TRUE(VentasDe::nuevo(tc, cuenta, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")))) << tc;
  }
  // The picker of the button: what it lists (column 2, the key) and, when `id` is listed and
  // `toma`, that row accepted with Enter; otherwise closed.
  QStringList consulta(int boton, const QString& id, bool toma) { return consulta(f, boton, id, toma); }
  QStringList consulta(voucher::FrmMvVentas& forma, int boton, const QString& id, bool toma) {
    QStringList listados;
    dialogs.expectModal().form(QStringLiteral("FrmConsComprobantes")).drive([&](QDialog& d) {
      auto& w = static_cast<voucher::FrmConsComprobantes&>(d);
      QTreeWidgetItem* elegido = nullptr;
      for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i) {
        QTreeWidgetItem* it = w.ListView1->topLevelItem(i);
        for (int c = 0; c < w.ListView1->columnCount(); ++c)
          if (it->text(c).trimmed().size() == 13) {
            listados << it->text(c).trimmed();
            if (it->text(c).trimmed() == id) elegido = it;
            break;
          }
      }
      if (toma && elegido) {
        w.ListView1->setCurrentItem(elegido);
        w.ListView1->setFocus();
        QTest::keyClick(w.ListView1, Qt::Key_Return);
      }
      if (w.isVisible()) w.CmdCancelar->click();
    });
    forma.cargaPendientes().TbrCargaCpte_ButtonClick(boton);
    return listados;
  }
  // As consulta, the loaded voucher's dollars kept ("No" to the conversion) or converted.
  // `aviso`: the text of the message the conversion then shows (its prompt kept in `avisado`).
  QStringList consultaConvirtiendo(int boton, const QString& id, int respuesta = ui::vbNo, const QString& aviso = QString()) {
    QStringList listados;
    dialogs.expectModal().form(QStringLiteral("FrmConsComprobantes")).drive([&](QDialog& w) {
      auto& c = static_cast<voucher::FrmConsComprobantes&>(w);
      for (int i = 0; i < c.ListView1->topLevelItemCount(); ++i) {
        QTreeWidgetItem* it = c.ListView1->topLevelItem(i);
        for (int k = 0; k < c.ListView1->columnCount(); ++k)
          if (it->text(k).trimmed() == id) {
            listados << id;
            c.ListView1->setCurrentItem(it);
          }
      }
      if (!listados.isEmpty()) {
        dialogs.expectMsgBox().promptContains(QStringLiteral("¿Desea realizar la conversión")).answer(respuesta);
        if (!aviso.isEmpty()) dialogs.expectMsgBox().promptContains(aviso).answer(ui::vbOK);
        c.ListView1->setFocus();
        QTest::keyClick(c.ListView1, Qt::Key_Return);
      }
      if (c.isVisible()) c.CmdCancelar->click();
    });
    f.cargaPendientes().TbrCargaCpte_ButtonClick(boton);
    return listados;
  }
  // A load-from toolbar button clicked.
  void pulsa(int boton) {
    QToolBar* barra = f.TbrCargaCpte;
    QWidget* b = barra->widgetForAction(voucher::FrmMvVentas::Boton(barra, boton));
    // Shown again by the type chosen once the bar has laid itself out.
    ASSERT_TRUE(b && QTest::qWaitFor([&] { return b->isVisible(); }, 5000)) << boton;
    QTest::mouseClick(b, Qt::LeftButton);
  }
  QString linea(int fila) {
    const ui::FlexGrid& g = f.MSFlexGrid2;
    return g.TextMatrix(fila, col::IdArticulo).trimmed() + QLatin1Char(' ') + g.TextMatrix(fila, col::Cant).trimmed();
  }

};

}  // namespace

TEST(CaminoDePendientes, CadaUnidadSeFacturaUnaVez) {
  const Fuente fuentes[] = {
      {"nota de pedido", "NP", 4},
      {"remito", "RM", 3},
      {"presupuesto", "PR", 1},
  };
  for (const Fuente& k : fuentes) {
    SCOPED_TRACE(k.nombre);
    Demo d;
    ASSERT_TRUE(d.cargado);
    d.nuevo(k.tc, "C9999");
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    ASSERT_TRUE(vouchertest::entraEnGrilla(d.f, 1, col::IdArticulo, QStringLiteral("1001")));
    ASSERT_TRUE(vouchertest::entraEnGrilla(d.f, 1, col::Cant, QStringLiteral("5")));
    if (QLatin1String(k.tc) == QLatin1String("NP"))
      d.dialogs.expectInputBox().title(QStringLiteral("Recomendado Por")).answer("Mostrador");
    const QString fuente = d.graba(false);
    ASSERT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE TC = ") + vouchertest::lit(QLatin1String(k.tc)) +
                         QStringLiteral(" AND IDCOMPROBANTE = ") + vouchertest::lit(fuente)),
              1);

    // Invoiced in two parts: 3, then what is left.
    const char* partes[] = {"3", nullptr};
    QString facturas[2];
    rt::Money totalEntero;
    for (int p = 0; p < 2; ++p) {
      SCOPED_TRACE(p);
      d.nuevo("FC", "C9999");
      ASSERT_FALSE(testing::Test::HasFatalFailure());
      const QStringList listados = d.consulta(k.boton, fuente, true);
      EXPECT_TRUE(listados.contains(fuente)) << str(listados.join(u' '));
      ASSERT_EQ(str(d.f.lblTC->text().trimmed()), k.tc);
      EXPECT_EQ(str(d.linea(1)), p == 0 ? "1001 5" : "1001 2");
      // The line's TOTAL is for the quantity it brings: the 2 left show 2/5 of the whole line.
      const rt::Money total = helper::utiles().TextoACurrency(d.f.MSFlexGrid2.TextMatrix(1, col::TotalFinal));
      if (p == 0) totalEntero = total;
      else EXPECT_EQ(total, totalEntero * 0.4) << str(d.f.MSFlexGrid2.TextMatrix(1, col::TotalFinal));
      if (partes[p]) ASSERT_TRUE(vouchertest::entraEnGrilla(d.f, 1, col::Cant, QLatin1String(partes[p])));
      // An order invoiced in part asks whether it is finished anyway: not yet.
      if (partes[p] && QLatin1String(k.tc) == QLatin1String("NP"))
        d.dialogs.expectMsgBox().promptContains(QStringLiteral("¿Desea Finalizar la Nota de Pedido?")).answer(ui::vbNo);
      facturas[p] = d.graba(true);
      EXPECT_FALSE(d.f.estado.mDatosConError);
      ASSERT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = ") + vouchertest::lit(facturas[p])), 1);
      // The link, its keys made by the database, read back through the view.
      EXPECT_EQ(d.db.count(QStringLiteral("MV_APLICACION WHERE TC = 'FC' AND IDCOMPROBANTE = ") + vouchertest::lit(facturas[p]) +
                           QStringLiteral(" AND TCO_ORIGEN = ") + vouchertest::lit(QLatin1String(k.tc)) +
                           QStringLiteral(" AND IDCOMPROBANTE_ORIGEN = ") + vouchertest::lit(fuente)),
                1);
      EXPECT_EQ(d.numero(QStringLiteral("SELECT CantidadAplicada AS V FROM VT_V_MV_INSUMOS_APLICACION WHERE TCO_ORIGEN = ") +
                         vouchertest::lit(QLatin1String(k.tc)) + QStringLiteral(" AND IDCOMPROBANTEORIGEN = ") +
                         vouchertest::lit(fuente) + QStringLiteral(" AND IDARTICULO = '                     1001'")),
                p == 0 ? 3 : 5);
    }
    // Nothing left: the source is no longer listed.
    d.nuevo("FC", "C9999");
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    EXPECT_FALSE(d.consulta(k.boton, fuente, false).contains(fuente));
    EXPECT_EQ(d.f.MSFlexGrid2.TextMatrix(1, col::IdArticulo).trimmed(), QString());
  }
}

// On the shown form, after the order is loaded the operator is in its lines: the quantity typed
// goes into the line, not into the type list (where it would change the voucher's type).
TEST(CaminoDePendientes, TrasLaCargaElFocoQuedaEnLasLineas) {
  Demo d;
  ASSERT_TRUE(d.cargado);
  d.nuevo("NP", "C9999");
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  ASSERT_TRUE(vouchertest::entraEnGrilla(d.f, 1, col::IdArticulo, QStringLiteral("1001")));
  ASSERT_TRUE(vouchertest::entraEnGrilla(d.f, 1, col::Cant, QStringLiteral("5")));
  d.dialogs.expectInputBox().title(QStringLiteral("Recomendado Por")).answer("Mostrador");
  const QString pedido = d.graba(false);
  d.nuevo("FC", "C9999");
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  ASSERT_TRUE(vouchertest::muestraActivo(d.f));
  d.f.CmbTC->setFocus();
  ASSERT_TRUE(d.consulta(4, pedido, true).contains(pedido));
  ASSERT_EQ(str(d.linea(1)), "1001 5");
  // The picker gone, the form is the active window again.
  d.f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d.f));
  EXPECT_EQ(QApplication::focusWidget(), d.f.VistaMSFlexGrid2);
  const QString tipo = d.f.CmbTC->currentText();
  // A click on the quantity cell, then the keys.
  ui::FlexGridView& v = *d.f.VistaMSFlexGrid2;
  QTest::mouseClick(v.viewport(), Qt::LeftButton, {},
                    v.visualRect(v.gridModel()->index(v.gridModel()->modelRow(1), col::Cant)).center());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_3);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(str(d.linea(1)), "1001 3,00");
  EXPECT_EQ(d.f.CmbTC->currentText(), tipo);
  d.f.hide();
}

// The README's order: 5 units to C0001 in its dollars, kept in dollars at each load; 3 typed
// on the first invoice; the next load's line of the 2 left shows the TOTAL of 2.
TEST(CaminoDePendientes, ElRestoDeUnPedidoMuestraElTotalDeLoQueTrae) {
  Demo d;
  ASSERT_TRUE(d.cargado);
  d.nuevo("NP", "C0001");
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  ASSERT_TRUE(vouchertest::entraEnGrilla(d.f, 1, col::IdArticulo, QStringLiteral("1001")));
  ASSERT_TRUE(vouchertest::entraEnGrilla(d.f, 1, col::Cant, QStringLiteral("5")));
  d.dialogs.expectInputBox().title(QStringLiteral("Recomendado Por")).answer("Mostrador");
  const QString pedido = d.graba(false);
  ASSERT_FALSE(pedido.trimmed().isEmpty());
  helper::ClsUtiles& u = helper::utiles();
  rt::Money entero;
  for (int p = 0; p < 2; ++p) {
    SCOPED_TRACE(p);
    d.nuevo("FC", "C0001");
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    d.dialogs.allowUnasked();
    ASSERT_TRUE(d.consultaConvirtiendo(4, pedido).contains(pedido));
    const ui::FlexGrid& g = d.f.MSFlexGrid2;
    const rt::Money total = u.TextoACurrency(g.TextMatrix(1, col::TotalFinal));
    if (p == 0) {
      ASSERT_EQ(str(d.linea(1)), "1001 5");
      entero = total;
      ASSERT_TRUE(vouchertest::entraEnGrilla(d.f, 1, col::Cant, QStringLiteral("3")));
      // Kept in the order's dollars: an invoice in dollars.
      d.dialogs.expectMsgBox().promptContains(QStringLiteral("Los Totales estan expresados en la moneda DOLARES"));
      d.dialogs.expectMsgBox().promptContains(QStringLiteral("¿Desea Finalizar la Nota de Pedido?")).answer(ui::vbNo);
      d.graba(true);
    } else {
      ASSERT_EQ(str(d.linea(1)), "1001 2");
      EXPECT_EQ(total, entero * 0.4) << str(g.TextMatrix(1, col::TotalFinal)) << " of " << str(rt::CStr(rt::Value(entero)));
    }
  }
}

// With final prices a line stored without a price list shows the stored total with VAT: the demo's
// delivery note of 10 to C0002, 4 of them invoiced, brings the 6 left with 6/10 of its 12100.
// Typed on the shown form: the toolbar button, the picker's Enter.
TEST(CaminoDePendientes, ConPreciosFinalesElRestoMuestraElTotalDeLoQueTrae) {
  Demo d(vouchertest::cfg(QStringLiteral("PreciosFinales"), QStringLiteral("SI")));
  ASSERT_TRUE(d.cargado);
  ASSERT_TRUE(d.f.estado.PreciosFinales);
  const QString remito = QStringLiteral("000200000950R");
  d.nuevo("FC", "C0002");
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  ASSERT_TRUE(vouchertest::muestraActivo(d.f));
  // The demo's screen: the load-from bar shows its buttons.
  d.f.resize(1280, 1000);
  QStringList listados;
  d.dialogs.expectModal().form(QStringLiteral("FrmConsComprobantes")).drive([&](QDialog& w) {
    auto& c = static_cast<voucher::FrmConsComprobantes&>(w);
    for (int i = 0; i < c.ListView1->topLevelItemCount(); ++i)
      for (int k = 0; k < c.ListView1->columnCount(); ++k)
        if (c.ListView1->topLevelItem(i)->text(k).trimmed() == remito) {
          listados << remito;
          c.ListView1->setCurrentItem(c.ListView1->topLevelItem(i));
        }
    c.ListView1->setFocus();
    QTest::keyClick(c.ListView1, Qt::Key_Return);
    if (c.isVisible()) c.CmdCancelar->click();
  });
  d.pulsa(3);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  ASSERT_EQ(listados, QStringList{remito});
  const ui::FlexGrid& g = d.f.MSFlexGrid2;
  ASSERT_EQ(str(d.linea(1)), "1001 6");
  helper::ClsUtiles& u = helper::utiles();
  EXPECT_EQ(u.TextoACurrency(g.TextMatrix(1, col::Total)), u.TextoACurrency(QStringLiteral("7260"))) << str(g.TextMatrix(1, col::Total));
  EXPECT_EQ(u.TextoACurrency(g.TextMatrix(1, col::TotalFinal)), u.TextoACurrency(QStringLiteral("7260")));
  d.f.hide();
}

// Two invoice forms load the same order of 5 at once. The first to save takes what it loaded; the
// second is refused whole, with a message naming the order, its taker and what is left, and
// writes nothing; loaded again it brings what is left and saves it.
TEST(CaminoDePendientes, DosFormulariosNoFacturanDosVecesLoMismo) {
  const struct {
    const char* primera;  // what the first form invoices of the 5
    const char* aviso;    // the second's refusal
    const char* resto;    // the second's line after loading again ("" none listed)
  } casos[] = {
      {"5", "quedan 0 de 5 del artículo 1003 y este comprobante toma 5", ""},
      {"3", "quedan 2 de 5 del artículo 1003 y este comprobante toma 5", "1003 2"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.primera);
    Demo d;
    ASSERT_TRUE(d.cargado);
    // C0002 keeps a second address: the order goes to the original one.
    d.dialogs.expectMsgBox().promptContains(QStringLiteral("más de un domicilio")).answer(ui::vbNo);
    d.nuevo("NP", "C0002");
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    ASSERT_TRUE(vouchertest::entraEnGrilla(d.f, 1, col::IdArticulo, QStringLiteral("1003")));
    ASSERT_TRUE(vouchertest::entraEnGrilla(d.f, 1, col::Cant, QStringLiteral("5")));
    d.dialogs.expectInputBox().title(QStringLiteral("Recomendado Por")).answer("Mostrador");
    const QString pedido = d.graba(false);
    ASSERT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'NP' AND IDCOMPROBANTE = ") + vouchertest::lit(pedido)), 1);

    // The second form, open beside the first on the same station.
    voucher::FrmMvVentas otra;
    ASSERT_TRUE(vouchertest::abreParaEntrada(otra));
    otra.estado.pLlamadaInterna = false;
    const QString hoy = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    const auto nueva = [&](voucher::FrmMvVentas& w) {
      w.acciones().UtilKit1_click(QStringLiteral("NUEVO"));
      w.CmbTC->setCurrentIndex(w.tipos().ObtieneIndexTC(QStringLiteral("FC")));
      w.CampoCabecera(QStringLiteral("Fecha"))->setText(hoy);
      w.CampoCabecera(QStringLiteral("CUENTA"))->setText(QStringLiteral("C0002"));
      return w.validacion().CampoValida(*w.CampoCabecera(QStringLiteral("CUENTA")));
    };
    ASSERT_TRUE(nueva(d.f));
    ASSERT_TRUE(d.consulta(4, pedido, true).contains(pedido));
    ASSERT_TRUE(nueva(otra));
    ASSERT_TRUE(d.consulta(otra, 4, pedido, true).contains(pedido));
    ASSERT_EQ(str(otra.MSFlexGrid2.TextMatrix(1, col::IdArticulo).trimmed() + QLatin1Char(' ') +
                  otra.MSFlexGrid2.TextMatrix(1, col::Cant).trimmed()),
              "1003 5");

    ASSERT_TRUE(vouchertest::entraEnGrilla(d.f, 1, col::Cant, QLatin1String(c.primera)));
    if (QLatin1String(c.primera) != QLatin1String("5"))
      d.dialogs.expectMsgBox().promptContains(QStringLiteral("¿Desea Finalizar la Nota de Pedido?")).answer(ui::vbNo);
    const QString primera = d.graba(true);
    ASSERT_FALSE(d.f.estado.mDatosConError);
    ASSERT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = ") + vouchertest::lit(primera)), 1);

    // The second save: refused, nothing of it written.
    const auto id = [](voucher::FrmMvVentas& w) {
      return w.CampoCabecera(QStringLiteral("SUCURSAL"))->text() + w.CampoCabecera(QStringLiteral("NUMERO"))->text() +
             w.CampoCabecera(QStringLiteral("LETRA"))->text();
    };
    const int filas = d.db.count(QStringLiteral("V_MV_CPTE"));
    const int lineas = d.db.count(QStringLiteral("V_MV_CPTEINSUMOS"));
    const int movimientos = d.db.count(QStringLiteral("V_MV_STOCK"));
    const int aplicaciones = d.db.count(QStringLiteral("MV_APLICACION"));
    d.dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(d.contado));
    const QString aviso = QStringLiteral("La Nota de Pedido ") + pedido.left(4) + QLatin1Char('-') + pedido.mid(4, 8) +
                          QStringLiteral(" ya fue facturada por FC ") + primera.left(4) + QLatin1Char('-') +
                          primera.mid(4, 8) + QLatin1Char('-') + primera.right(1) + QStringLiteral(": ") +
                          QString::fromUtf8(c.aviso);
    d.dialogs.expectMsgBox().promptContains(aviso).title(QStringLiteral("Aviso al operador"));
    otra.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
    EXPECT_EQ(d.dialogs.remaining(), 0);
    EXPECT_TRUE(otra.estado.mDatosConError);
    EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTE")), filas);
    EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTEINSUMOS")), lineas);
    EXPECT_EQ(d.db.count(QStringLiteral("V_MV_STOCK")), movimientos);
    EXPECT_EQ(d.db.count(QStringLiteral("MV_APLICACION")), aplicaciones);
    EXPECT_EQ(d.numero(QStringLiteral("SELECT CantidadAplicada AS V FROM VT_V_MV_INSUMOS_APLICACION WHERE TCO_ORIGEN = 'NP' "
                                      "AND IDCOMPROBANTEORIGEN = ") +
                       vouchertest::lit(pedido) + QStringLiteral(" AND IDARTICULO = '                     1003'")),
              std::atof(c.primera));

    // Loaded again: what is left, saved.
    ASSERT_TRUE(nueva(otra));
    const bool listado = d.consulta(otra, 4, pedido, true).contains(pedido);
    EXPECT_EQ(listado, *c.resto != 0);
    if (!listado) continue;
    EXPECT_EQ(str(otra.MSFlexGrid2.TextMatrix(1, col::IdArticulo).trimmed() + QLatin1Char(' ') +
                  otra.MSFlexGrid2.TextMatrix(1, col::Cant).trimmed()),
              c.resto);
    d.dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(d.contado));
    const QString segunda = id(otra);
    otra.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
    EXPECT_FALSE(otra.estado.mDatosConError);
    EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = ") + vouchertest::lit(segunda)), 1);
    EXPECT_EQ(d.numero(QStringLiteral("SELECT CantidadAplicada AS V FROM VT_V_MV_INSUMOS_APLICACION WHERE TCO_ORIGEN = 'NP' "
                                      "AND IDCOMPROBANTEORIGEN = ") +
                       vouchertest::lit(pedido) + QStringLiteral(" AND IDARTICULO = '                     1003'")),
              5);
  }
}

// The README's dollar order typed on the form: the yerba's list price, in pesos, enters the order
// kept in C0001's dollars at the day's rate, once. Loaded into an invoice with "Sí" to the
// conversion, whose question shows that rate before any line goes in, the invoice is in pesos:
// each price the order's dollars times the rate, the list price again.
TEST(CaminoDePendientes, UnPedidoEnDolaresConvierteUnaSolaVezALaCotizacionDelDia) {
  Demo d;
  ASSERT_TRUE(d.cargado);
  helper::ClsUtiles& u = helper::utiles();
  const double cotizacion = d.numero(QStringLiteral(
      "SELECT Moneda2 AS V FROM TA_COTIZACION WHERE FECHA_HORA = (SELECT MAX(FECHA_HORA) FROM TA_COTIZACION)"));
  ASSERT_GT(cotizacion, 1);
  const double lista = 1500;
  d.nuevo("NP", "C0001");
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  ASSERT_TRUE(vouchertest::entraEnGrilla(d.f, 1, col::IdArticulo, QStringLiteral("1001")));
  ASSERT_TRUE(vouchertest::entraEnGrilla(d.f, 1, col::Cant, QStringLiteral("3")));
  const ui::FlexGrid& g = d.f.MSFlexGrid2;
  const double dolares = u.TextoADouble(g.TextMatrix(1, col::AuxPrecioSinIVA));
  EXPECT_NEAR(dolares, lista / cotizacion, 0.005) << str(g.TextMatrix(1, col::AuxPrecioSinIVA));
  d.dialogs.expectInputBox().title(QStringLiteral("Recomendado Por")).answer("Mostrador");
  const QString pedido = d.graba(false);
  ASSERT_FALSE(pedido.trimmed().isEmpty());
  const QString donde = QStringLiteral(" FROM V_MV_CPTE WHERE TC = 'NP' AND IDCOMPROBANTE = ") + vouchertest::lit(pedido);
  EXPECT_EQ(d.valor(QStringLiteral("SELECT Moneda AS V") + donde).trimmed(), QStringLiteral("2"));
  const double importePedido = d.numero(QStringLiteral("SELECT Importe AS V") + donde);
  EXPECT_LT(importePedido, lista) << "the order's dollars";

  d.nuevo("FC", "C0001");
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  d.dialogs.allowUnasked();
  ASSERT_TRUE(d.consultaConvirtiendo(4, pedido, ui::vbYes).contains(pedido));
  const auto preguntas = d.dialogs.asked(testsupport::DialogKind::msgBox);
  const auto conversion = std::find_if(preguntas.begin(), preguntas.end(),
                                       [](const auto& a) { return a.prompt.contains(QStringLiteral("conversión")); });
  ASSERT_NE(conversion, preguntas.end());
  EXPECT_TRUE(conversion->prompt.contains(rt::CStr(rt::Value(rt::Money::fromDouble(cotizacion))))) << str(conversion->prompt);
  ASSERT_EQ(str(d.linea(1)), "1001 3");
  const double pesos = u.TextoADouble(g.TextMatrix(1, col::AuxPrecioSinIVA));
  EXPECT_NEAR(pesos, dolares * cotizacion, 0.01 * cotizacion) << str(g.TextMatrix(1, col::AuxPrecioSinIVA));
  EXPECT_NEAR(pesos, lista, 0.01 * cotizacion);
  // The invoice's total in pesos is the order's dollars at the rate, to a cent of a dollar; the
  // province's perception, whose minimum the order's dollars do not reach, comes on top.
  const QString factura = d.graba(true);
  const QString dondeFc = QStringLiteral(" FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = ") + vouchertest::lit(factura);
  ASSERT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = ") + vouchertest::lit(factura)), 1);
  EXPECT_EQ(d.numero(QStringLiteral("SELECT RETIBR_Importe AS V") + donde), 0);
  for (const char* c : {"NetoGravado", "ImporteIVA"})
    EXPECT_NEAR(d.numero(QStringLiteral("SELECT %1 AS V").arg(QLatin1String(c)) + dondeFc),
                d.numero(QStringLiteral("SELECT %1 AS V").arg(QLatin1String(c)) + donde) * cotizacion, 0.01 * cotizacion) << c;
  EXPECT_NEAR(d.numero(QStringLiteral("SELECT Importe - RETIBR_Importe AS V") + dondeFc), importePedido * cotizacion, 0.01 * cotizacion);
  d.f.hide();
}

// The README's dollar order loaded with "No" to the conversion: the invoice keeps the order's
// dollars, so it is an invoice in dollars at the order's rate (a peso invoice holding the dollar
// figures would sell the goods at a thousandth). Its books are in pesos at that rate.
TEST(CaminoDePendientes, UnPedidoEnDolaresSinConvertirDaUnaFacturaEnDolaresASuCotizacion) {
  Demo d(QStringLiteral("UPDATE V_TA_CPRA_VTA SET porcrecargo = 0 WHERE IDCOND_CPRA_VTA = '   2'\n"));
  ASSERT_TRUE(d.cargado);
  d.nuevo("NP", "C0001");
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  ASSERT_TRUE(vouchertest::entraEnGrilla(d.f, 1, col::IdArticulo, QStringLiteral("1001")));
  ASSERT_TRUE(vouchertest::entraEnGrilla(d.f, 1, col::Cant, QStringLiteral("3")));
  d.dialogs.expectInputBox().title(QStringLiteral("Recomendado Por")).answer("Mostrador");
  const QString pedido = d.graba(false);
  ASSERT_FALSE(pedido.trimmed().isEmpty());
  const QString donde = QStringLiteral(" FROM V_MV_CPTE WHERE TC = 'NP' AND IDCOMPROBANTE = ") + vouchertest::lit(pedido);
  const double cotizacionPedido = d.numero(QStringLiteral("SELECT Cotizacion AS V") + donde);
  ASSERT_GT(cotizacionPedido, 1);
  // A rate recorded after the order: the invoice keeps the order's.
  d.db.execute(QStringLiteral("INSERT INTO TA_COTIZACION (FECHA_HORA, Moneda1, Moneda2, Moneda3, Moneda4, Moneda5) VALUES (%1, 1, %2, 0, 0, 0)")
                   .arg(vouchertest::lit(QDateTime::currentDateTime().addSecs(-1).toString(Qt::ISODate)))
                   .arg(cotizacionPedido + 25));

  d.nuevo("FC", "C0001");
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  d.caja("IDCOND_CPRA_VTA").setText(QStringLiteral("2"));
  ASSERT_TRUE(d.f.validacion().CampoValida(d.caja("IDCOND_CPRA_VTA")));
  d.dialogs.allowUnasked();
  ASSERT_TRUE(d.consultaConvirtiendo(4, pedido, ui::vbNo).contains(pedido));
  ASSERT_EQ(str(d.linea(1)), "1001 3");
  EXPECT_EQ(d.f.CmbMoneda->currentIndex(), 1);
  EXPECT_DOUBLE_EQ(d.f.estado.CotizacionCpte.toDouble(), cotizacionPedido);
  d.dialogs.expectMsgBox().promptContains(QStringLiteral("Los Totales estan expresados en la moneda DOLARES"));
  const QString factura = d.graba(false);
  const QString dondeFc = QStringLiteral(" FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = ") + vouchertest::lit(factura);
  ASSERT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = ") + vouchertest::lit(factura)), 1);
  EXPECT_EQ(d.valor(QStringLiteral("SELECT Moneda AS V") + dondeFc).trimmed(), QStringLiteral("2"));
  EXPECT_DOUBLE_EQ(d.numero(QStringLiteral("SELECT Cotizacion AS V") + dondeFc), cotizacionPedido);
  for (const char* c : {"NetoGravado", "ImporteIVA"})
    EXPECT_NEAR(d.numero(QStringLiteral("SELECT %1 AS V").arg(QLatin1String(c)) + dondeFc),
                d.numero(QStringLiteral("SELECT %1 AS V").arg(QLatin1String(c)) + donde), 0.005) << c;
  // The customer's line of the entry in pesos: the invoice's dollars at its rate.
  const double total = d.numero(QStringLiteral("SELECT Importe AS V") + dondeFc);
  EXPECT_NEAR(d.numero(QStringLiteral("SELECT COALESCE(SUM(Importe), 0) AS V FROM MV_ASIENTOS WHERE TC = 'FC' AND SUCURSAL = '%1' AND "
                                      "NUMERO = '%2' AND LETRA = '%3' AND CUENTA = 'C0001'")
                         .arg(factura.left(4), factura.mid(4, 8), factura.right(1))),
              total * cotizacionPedido, 0.01);
  d.f.hide();
}

// An order kept in dollars whose prices are pesos (as an order typed before its prices were
// converted holds them): converting it would sell the yerba at the rate times its price. The
// load refuses it, naming the article and both prices, and no line comes in.
TEST(CaminoDePendientes, UnPedidoEnDolaresConPreciosEnPesosNoSeConvierte) {
  Demo d;
  ASSERT_TRUE(d.cargado);
  d.nuevo("NP", "C0001");
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  ASSERT_TRUE(vouchertest::entraEnGrilla(d.f, 1, col::IdArticulo, QStringLiteral("1001")));
  ASSERT_TRUE(vouchertest::entraEnGrilla(d.f, 1, col::Cant, QStringLiteral("3")));
  d.dialogs.expectInputBox().title(QStringLiteral("Recomendado Por")).answer("Mostrador");
  const QString pedido = d.graba(false);
  ASSERT_FALSE(pedido.trimmed().isEmpty());
  d.db.execute(QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET Importe = 1815, Importe_S_IVA = 1500, Total = 4500 WHERE TC = 'NP' AND "
                              "IDCOMPROBANTE = ") +
               vouchertest::lit(pedido));

  d.nuevo("FC", "C0001");
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  d.consultaConvirtiendo(4, pedido, ui::vbYes, QStringLiteral("no está en su moneda"));
  EXPECT_EQ(d.dialogs.remaining(), 0);
  const auto avisos = d.dialogs.asked(testsupport::DialogKind::msgBox);
  const auto aviso = std::find_if(avisos.begin(), avisos.end(), [](const auto& a) { return a.prompt.contains(QStringLiteral("no está en su moneda")); });
  ASSERT_NE(aviso, avisos.end());
  for (const QString& e : {QStringLiteral("1001"), QStringLiteral("1.500,00"), QStringLiteral("daría ")})
    EXPECT_TRUE(aviso->prompt.contains(e)) << str(e) << "\n" << str(aviso->prompt);
  EXPECT_TRUE(d.f.MSFlexGrid2.TextMatrix(1, col::IdArticulo).trimmed().isEmpty()) << str(d.linea(1));
  // The order keeps its own rate: nothing was written to it.
  EXPECT_EQ(d.numero(QStringLiteral("SELECT COALESCE(Importe_S_IVA, 0) AS V FROM V_MV_CPTEINSUMOS WHERE TC = 'NP' AND IDCOMPROBANTE = ") +
                     vouchertest::lit(pedido)),
            1500);
  d.f.hide();
}
}  // namespace democaminopendientes_test
