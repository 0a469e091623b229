// The sales the README lists, each typed on the loaded form over a fresh demo database and saved
// with "GRABAR" through the real totals window: the header, the lines, the VAT book line, the
// stock, the entry, the collection and the number series read back as the README promises.
#include "voucher/DemoFormFixture.h"
#include "voucher/TotalesOperador.h"

#include "common/LineRecord.h"
#include "data/CargaParametros.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FrmInputContrasenia.h"
#include "support/Texto.h"
#include "voucher/actions/Acciones.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>
#include <vector>

namespace demoventas_test {
namespace {

namespace col = common::ColArticulo;

struct Linea {
  const char* codigo;    // as typed in the code cell
  const char* cantidad;  // "1" leaves the quantity as proposed
};

struct Venta {
  const char* nombre;
  const char* tc;
  const char* cuenta;
  std::vector<Linea> lineas;
  bool contado;          // paid in cash in the totals window
  const char* letra;
  const char* neto;      // the header's amount without VAT
  const char* iva;       // the VAT book line's VAT
  const char* total;     // the header's amount
  bool contable;         // stock, entry and VAT book
  const char* moneda;    // the voucher's currency code
};

// The demo operator logged in as the program does it: the settings read, then the form loaded
// and opened by the operator (not by another form).
struct Demo : vouchertest::SesionDemo {
  Demo() {
    data::gDB().gUsuario = QStringLiteral("DEMO");
    data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
    data::Session::current().UnegocioSesion = QStringLiteral("   1");
    // The A series past the demo's stored A invoices (the demo leaves it at their first number,
    // for the tests of a registered proposal).
    db.execute(QStringLiteral("UPDATE V_TA_CPTE SET A_ULTIMO_NRO = 4 WHERE CODIGO = 'FC' AND TALONARIO = 1"));
    cargado = data::CargaParametros().completa() && vouchertest::abreParaEntrada(f);
    f.estado.pLlamadaInterna = false;
  }
  QLineEdit& caja(const char* campo) { return *f.CampoCabecera(QLatin1String(campo)); }

  testsupport::ScriptedDialogs dialogs;
  bool cargado = false;
  voucher::FrmMvVentas f;

  void articulo(int fila, const Linea& l) {
    ui::FlexGrid& g = f.MSFlexGrid2;
    if (g.Rows() <= fila) g.setRows(fila + 1);
    ASSERT_TRUE(vouchertest::entraEnGrilla(f, fila, col::IdArticulo, QLatin1String(l.codigo))) << l.codigo;
    if (QLatin1String(l.cantidad) != QLatin1String("1")) {
      ASSERT_TRUE(vouchertest::entraEnGrilla(f, fila, col::Cant, QLatin1String(l.cantidad))) << l.codigo;
    }
    ASSERT_FALSE(g.TextMatrix(fila, col::Total).trimmed().isEmpty()) << l.codigo;
  }

  // The voucher typed: type, date, customer (Enter fills the header), the lines.
  void teclea(const Venta& v) {
    f.acciones().UtilKit1_click(QStringLiteral("NUEVO"));
    const int i = f.tipos().ObtieneIndexTC(QLatin1String(v.tc));
    ASSERT_GE(i, 0) << v.tc;
    f.CmbTC->setCurrentIndex(i);
    caja("Fecha").setText(QStringLiteral("02/04/2024"));
    caja("CUENTA").setText(QLatin1String(v.cuenta));
    ASSERT_TRUE(f.validacion().CampoValida(caja("CUENTA"))) << v.cuenta;
    int fila = 1;
    for (const Linea& l : v.lineas) {
      articulo(fila++, l);
      if (testing::Test::HasFatalFailure()) return;
    }
  }

  QString clave() { return caja("SUCURSAL").text() + caja("NUMERO").text() + caja("LETRA").text(); }
  QString valor(const QString& sql) { return rt::toText(db.firstValue(sql, QStringLiteral("V"))); }
  double numero(const QString& sql) { return helper::utiles().TextoACurrency(valor(sql)).toDouble(); }
};

// Amounts compared at the program's precision, as plain text (a failure then shows them).
std::string importe(const QString& texto) { return str(helper::utiles().TextoACurrency(texto).toPlainString()); }
std::string importe(const char* texto) { return importe(QLatin1String(texto)); }

}  // namespace

TEST(VentasDelReadme, CadaVentaQuedaEnteraConSuIva) {
  const Venta ventas[] = {
      // 2 x 1500 + 900 + 2100 = 6000 net, 21 % VAT, 2,5 % gross-income perception.
      {"factura A de contado", "FC", "C0001", {{"1001", "2"}, {"1002", "1"}, {"1003", "1"}}, true, "A", "6000", "1260", "7410",
       true, "1"},
      // The exempt customer's lines carry no VAT, and neither does its voucher; the cheese by a
      // scale label of 4.200,00.
      {"factura al exento", "FC", "C0004", {{"1001", "1"}, {"1003", "1"}, {"2012344200000", "1"}}, true, "B", "7800", "0",
       "7800", true, "1"},
      // The final consumer: letter B, prices with VAT; 1001 by its barcode, a case of ten of it by
      // the case's barcode, a package of ten of 1002 by the package's barcode.
      {"factura B al consumidor final", "FC", "C9999", {{"7790001000017", "1"}, {"1779000100001", "1"}, {"7790002000021", "1"}},
       true, "B", "25500", "5355", "30855", true, "1"},
      // C0001's orders and quotations are kept in its currency, dollars: the list's pesos at
      // the rate of the voucher's day, 1010, each price to the cent (1500 -> 1,49; 2100 -> 2,08).
      {"nota de pedido", "NP", "C0001", {{"1001", "3"}}, false, "X", "4,47", "0,94", "5,41", false, "2"},
      {"presupuesto", "PR", "C0001", {{"1003", "2"}}, false, "X", "4,16", "0,87", "5,03", false, "2"},
      // The rest of the README's table by their codes: the ground coffee at 4 dollars of the rate
      // in force on the voucher's date (1010), the hammer, a kilo of coffee beans.
      {"los demas articulos de la tabla", "FC", "C0001", {{"2001", "1"}, {"3001", "1"}, {"4001", "1"}}, true, "A", "25040",
       "5258,4", "30924,4", true, "1"},
      // The scale label's 4.200,00 is a price with VAT: 0,52 kg net 3471,07 and 3 x 2100. The
      // window shows 12067,27 with the VAT of the net (2051,92); its next run takes the lines' VAT,
      // a cent more, and keeps the total shown: the VAT takes the cent back, so the total is still
      // its net, VAT and perception, and the entry needs no rounding line.
      {"factura A con la etiqueta de balanza", "FC", "C0001", {{"2012344200000", "1"}, {"1003", "3"}}, true, "A", "9771,07",
       "2051,92", "12067,27", true, "1"},
  };
  for (const Venta& v : ventas) {
    SCOPED_TRACE(v.nombre);
    Demo d;
    ASSERT_TRUE(d.cargado);
    d.teclea(v);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    bool contado = v.contado;
    int mostrada = 0;
    // The demo's orders ask who recommended them.
    if (QLatin1String(v.tc) == QLatin1String("NP"))
      d.dialogs.expectInputBox().title(QStringLiteral("Recomendado Por")).answer("Mostrador");
    d.dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(contado, {}, &mostrada));
    // The exempt sales account's own cost centres ask for confirmation: the operator accepts them.
    if (QLatin1String(v.cuenta) == QLatin1String("C0004"))
      d.dialogs.expectModal().form(QStringLiteral("FrmConfirmaCCosto")).drive([](QDialog& w) {
        QTest::keyClick(&w, Qt::Key_F2);
      });
    const QString id = d.clave();
    ASSERT_EQ(str(id.right(1)), v.letra);
    const QString tc = QLatin1String(v.tc);
    const QString cpte = QStringLiteral(" WHERE TC = ") + vouchertest::lit(tc) + QStringLiteral(" AND IDCOMPROBANTE = ") +
                         vouchertest::lit(id);
    const QString serie = QStringLiteral(" FROM V_TA_CPTE WHERE CODIGO = ") + vouchertest::lit(tc) +
                          QStringLiteral(" AND TALONARIO = 1");

    d.f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));

    EXPECT_EQ(mostrada, 1);
    EXPECT_FALSE(d.f.estado.mDatosConError);
    EXPECT_EQ(d.dialogs.remaining(), 0);
    ASSERT_EQ(d.db.count(QStringLiteral("V_MV_CPTE") + cpte), 1) << str(id);
    // Header.
    EXPECT_EQ(str(d.valor(QStringLiteral("SELECT CUENTA AS V FROM V_MV_CPTE") + cpte).trimmed()), v.cuenta);
    EXPECT_EQ(d.valor(QStringLiteral("SELECT Moneda AS V FROM V_MV_CPTE") + cpte).trimmed().toInt(), QByteArray(v.moneda).toInt());
    EXPECT_EQ(importe(d.valor(QStringLiteral("SELECT Importe_S_IVA AS V FROM V_MV_CPTE") + cpte)), importe(v.neto));
    EXPECT_EQ(importe(d.valor(QStringLiteral("SELECT Importe AS V FROM V_MV_CPTE") + cpte)), importe(v.total));
    // The total is the sum of its parts.
    EXPECT_EQ(importe(d.valor(QStringLiteral("SELECT COALESCE(NetoGravado, 0) + COALESCE(NetoNoGravado, 0) + COALESCE(ImporteIVA, 0) + "
                                             "COALESCE(ImporteIVA2, 0) + COALESCE(ImporteIVA3, 0) + COALESCE(importeImpuestosInternos, 0) + "
                                             "COALESCE(RETIBR_Importe, 0) + COALESCE(RETIVA_Importe, 0) AS V FROM V_MV_CPTE") + cpte)),
              importe(v.total));
    // Lines: one per article, their totals with VAT and perceptions adding up to the voucher's
    // (each line's VAT rounded by itself: a cent a line at most).
    EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTEINSUMOS") + cpte), static_cast<long>(v.lineas.size()));
    EXPECT_NEAR(d.numero(QStringLiteral("SELECT SUM(TotalFinal) AS V FROM V_MV_CPTEINSUMOS") + cpte),
                helper::utiles().TextoACurrency(QLatin1String(v.total)).toDouble(), 0.01 * v.lineas.size());
    // Saved under the number proposed; the series proposes the next one.
    EXPECT_EQ(d.f.estado.mIdCpteGrabado, id);
    EXPECT_EQ(d.numero(QStringLiteral("SELECT ") + QLatin1String(v.letra) + QStringLiteral("_ULTIMO_NRO AS V") + serie),
              id.mid(4, 8).toInt() + 1);
    const QString asiento = QStringLiteral(" FROM MV_ASIENTOS WHERE TC = ") + vouchertest::lit(tc) +
                            QStringLiteral(" AND SUCURSAL = ") + vouchertest::lit(id.left(4)) +
                            QStringLiteral(" AND NUMERO = ") + vouchertest::lit(id.mid(4, 8)) + QStringLiteral(" AND LETRA = ") +
                            vouchertest::lit(id.right(1));
    if (v.contable) {
      // Stock: one movement out per line.
      EXPECT_EQ(d.db.count(QStringLiteral("V_MV_STOCK") + cpte + QStringLiteral(" AND CANTIDAD < 0")),
                static_cast<long>(v.lineas.size()));
      EXPECT_EQ(d.numero(QStringLiteral("SELECT -SUM(CANTIDAD) AS V FROM V_MV_STOCK") + cpte),
                d.numero(QStringLiteral("SELECT SUM(CANTIDAD) AS V FROM V_MV_CPTEINSUMOS") + cpte));
      // Entry: debits equal credits; the VAT book line carries the voucher's total and VAT.
      EXPECT_GE(d.db.count(QStringLiteral("MV_ASIENTOS") + asiento.mid(QStringLiteral(" FROM MV_ASIENTOS").size())), 2);
      EXPECT_EQ(d.numero(QStringLiteral("SELECT SUM(CASE WHEN [DEBE-HABER] = 'D' THEN IMPORTE ELSE -IMPORTE END) AS V") +
                         asiento),
                0);
      EXPECT_EQ(importe(d.valor(QStringLiteral("SELECT SUM(LIVA_TOTAL) AS V") + asiento)), importe(v.total));
      EXPECT_EQ(importe(d.valor(QStringLiteral("SELECT SUM(LIVA_IMPIVA) AS V") + asiento)), importe(v.iva));
      EXPECT_EQ(importe(d.valor(QStringLiteral("SELECT SUM(LIVA_IMPNETOGRAV + LIVA_IMPNETONGRAV) AS V") + asiento)),
                importe(v.neto));
    } else {
      EXPECT_EQ(d.db.count(QStringLiteral("V_MV_STOCK") + cpte), 0);
      EXPECT_EQ(d.db.count(QStringLiteral("MV_ASIENTOS") + asiento.mid(QStringLiteral(" FROM MV_ASIENTOS").size())), 0);
    }
    // Collection: a cash sale leaves its counted collection applied to the voucher.
    EXPECT_EQ(d.db.count(QStringLiteral("MV_APLICACION WHERE TC = 'CBCT' AND TCO_ORIGEN = ") + vouchertest::lit(tc) +
                         QStringLiteral(" AND NUMERO_ORIGEN = ") + vouchertest::lit(id.mid(4, 8))),
              v.contado ? 1 : 0);
    EXPECT_EQ(d.db.count(QStringLiteral("AUX_ERR")), 0);
    EXPECT_EQ(data::gDB().gCnn().transactionCount(), 0);
  }
}



// The README's credit note: an invoice to C0001 saved, then a credit note whose applied-voucher
// boxes ("Aplicacion") name it, confirmed on the letter, takes its lines with their quantities
// and prices; saved and refunded in cash, it gives the stock back and reverses the invoice's
// entry and VAT.
TEST(VentasDelReadme, LaNotaDeCreditoTomaLasLineasDeLaFacturaGrabada) {
  Demo d;
  ASSERT_TRUE(d.cargado);
  // 2 x 1500 + 2100 = 5100 net, 1071 VAT, 127,50 perception.
  const Venta factura{"factura", "FC", "C0001", {{"1001", "2"}, {"1003", "1"}}, true, "A", "5100", "1071", "6298,5", true, "1"};
  d.teclea(factura);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  bool contado = true;
  d.dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(contado));
  const QString fc = d.clave();
  d.f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
  ASSERT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = ") + vouchertest::lit(fc)), 1);
  EXPECT_EQ(d.dialogs.remaining(), 0);

  d.f.acciones().UtilKit1_click(QStringLiteral("NUEVO"));
  // Chosen in the list as the operator does: the credit note asks its password.
  vouchertest::eligeNotaDeCredito(d.f, d.dialogs);
  EXPECT_EQ(d.dialogs.remaining(), 0);
  d.caja("Fecha").setText(QStringLiteral("02/04/2024"));
  d.caja("CUENTA").setText(QStringLiteral("C0001"));
  ASSERT_TRUE(d.f.validacion().CampoValida(d.caja("CUENTA")));
  // Point of sale and number as typed: the program pads them.
  ASSERT_EQ(vouchertest::aplicaComprobante(d.f, fc), nullptr);
  EXPECT_EQ(str(d.f.lblTC->text().trimmed()), "FC");
  EXPECT_EQ(d.caja("AP_SUCURSAL").text() + d.caja("AP_NUMERO").text() + d.caja("AP_LETRA").text(), fc);
  const ui::FlexGrid& g = d.f.MSFlexGrid2;
  ASSERT_GE(g.Rows(), 3);
  EXPECT_EQ(str(g.TextMatrix(1, col::IdArticulo).trimmed() + QLatin1Char(' ') + g.TextMatrix(1, col::Cant).trimmed()), "1001 2");
  EXPECT_EQ(str(g.TextMatrix(2, col::IdArticulo).trimmed() + QLatin1Char(' ') + g.TextMatrix(2, col::Cant).trimmed()), "1003 1");
  // The note's total beside its lines, the invoice's.
  EXPECT_EQ(str(d.f.LblTotal->text()), "6.298,50");

  const QString nc = d.clave();
  ASSERT_EQ(str(nc.right(1)), "A");
  int mostrada = 0;
  d.dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(contado, {}, &mostrada));
  d.f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
  EXPECT_EQ(mostrada, 1);
  EXPECT_EQ(d.dialogs.remaining(), 0);
  EXPECT_FALSE(d.f.estado.mDatosConError);
  const QString cpte = QStringLiteral(" WHERE TC = 'NC' AND IDCOMPROBANTE = ") + vouchertest::lit(nc);
  ASSERT_EQ(d.db.count(QStringLiteral("V_MV_CPTE") + cpte), 1) << str(nc);
  // Header: the invoice's amounts, applied to it.
  EXPECT_EQ(str(d.valor(QStringLiteral("SELECT CUENTA AS V FROM V_MV_CPTE") + cpte).trimmed()), "C0001");
  EXPECT_EQ(importe(d.valor(QStringLiteral("SELECT Importe_S_IVA AS V FROM V_MV_CPTE") + cpte)), importe("5100"));
  EXPECT_EQ(importe(d.valor(QStringLiteral("SELECT Importe AS V FROM V_MV_CPTE") + cpte)), importe("6298,5"));
  EXPECT_EQ(d.db.count(QStringLiteral("MV_APLICACION WHERE TC = 'NC' AND TCO_ORIGEN = 'FC' AND NUMERO_ORIGEN = ") +
                       vouchertest::lit(fc.mid(4, 8))),
            1);
  // Lines: the invoice's, each with its quantity and prices.
  EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTEINSUMOS") + cpte), 2);
  const QString fcLineas = QStringLiteral(" FROM V_MV_CPTEINSUMOS WHERE TC = 'FC' AND IDCOMPROBANTE = ") + vouchertest::lit(fc);
  for (const char* articulo : {"1001", "1003"}) {
    SCOPED_TRACE(articulo);
    const QString deArticulo = QStringLiteral(" AND LTRIM(IdArticulo) = ") + vouchertest::lit(QLatin1String(articulo));
    for (const char* columna : {"Cantidad", "Importe", "Importe_S_IVA", "TotalFinal"}) {
      const QString sel = QStringLiteral("SELECT ") + QLatin1String(columna) + QStringLiteral(" AS V");
      EXPECT_EQ(importe(d.valor(sel + QStringLiteral(" FROM V_MV_CPTEINSUMOS") + cpte + deArticulo)),
                importe(d.valor(sel + fcLineas + deArticulo)))
          << columna;
    }
    // Stock: the quantity the invoice took out comes back in.
    EXPECT_EQ(d.numero(QStringLiteral("SELECT SUM(CANTIDAD) AS V FROM V_MV_STOCK") + cpte + deArticulo),
              -d.numero(QStringLiteral("SELECT SUM(CANTIDAD) AS V FROM V_MV_STOCK WHERE TC = 'FC' AND IDCOMPROBANTE = ") +
                        vouchertest::lit(fc) + deArticulo));
  }
  // Entry: debits equal credits, the VAT book's line negative, the invoice's reversed.
  const QString asiento = QStringLiteral(" FROM MV_ASIENTOS WHERE TC = 'NC' AND NUMERO = ") + vouchertest::lit(nc.mid(4, 8));
  EXPECT_GE(d.db.count(QStringLiteral("MV_ASIENTOS WHERE TC = 'NC' AND NUMERO = ") + vouchertest::lit(nc.mid(4, 8))), 2);
  EXPECT_EQ(d.numero(QStringLiteral("SELECT SUM(CASE WHEN [DEBE-HABER] = 'D' THEN IMPORTE ELSE -IMPORTE END) AS V") + asiento), 0);
  EXPECT_EQ(importe(d.valor(QStringLiteral("SELECT SUM(LIVA_TOTAL) AS V") + asiento)), importe("-6298,5"));
  EXPECT_EQ(importe(d.valor(QStringLiteral("SELECT SUM(LIVA_IMPIVA) AS V") + asiento)), importe("-1071"));
  EXPECT_EQ(importe(d.valor(QStringLiteral("SELECT SUM(CASE WHEN [DEBE-HABER] = 'H' THEN IMPORTE ELSE 0 END) AS V") + asiento +
                            QStringLiteral(" AND CUENTA = 'C0001'"))),
            importe("6298,5"));
  // The refund in cash: its collection applied to the note.
  EXPECT_EQ(d.db.count(QStringLiteral("MV_APLICACION WHERE TC = 'NC' AND TCO_ORIGEN = 'CBCT'") +
                       QStringLiteral(" AND NUMERO = ") + vouchertest::lit(nc.mid(4, 8))),
            1);
  // Saved under the number proposed; the series proposes the next one.
  EXPECT_EQ(d.f.estado.mIdCpteGrabado, nc);
  EXPECT_EQ(d.numero(QStringLiteral("SELECT A_ULTIMO_NRO AS V FROM V_TA_CPTE WHERE CODIGO = 'NC' AND TALONARIO = 1")),
            nc.mid(4, 8).toInt() + 1);
  EXPECT_EQ(d.db.count(QStringLiteral("AUX_ERR")), 0);
  EXPECT_EQ(data::gDB().gCnn().transactionCount(), 0);
}
}  // namespace demoventas_test

