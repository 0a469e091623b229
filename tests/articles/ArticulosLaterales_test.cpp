// The article side windows of the voucher over real rows: the last prices of an article to the
// account and the articles sold together with it.
#include "articles/FrmArtRelacionadosVenta.h"
#include "articles/FrmMuestraUltimosPrecios.h"

#include "data/SettingsFixture.h"
#include "platform/helper/ClsUtiles.h"
#include "support/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace articuloslaterales_test {
namespace {

struct Sesion : settingstest::SesionPrueba {
  using SesionPrueba::SesionPrueba;
  // Declared in the derived struct, so the dialogs are built once the session exists and go before
  // it does.
  testsupport::ScriptedDialogs dialogs;
};

// Type and number together tie a header to its lines, so a test has to pass the same pair to
// linea.
QString cabecera(const QString& tc, const QString& id, const QString& cuenta, const QString& fecha) {
  return QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, Fecha, Nombre) VALUES ('%1', '%2', '%3', '%4', 'X')\n")
      .arg(tc, id, cuenta, fecha);
}

// The code is fitted to 25 characters, the width the tests also use for the article rows they
// compare. The quantity is fixed at 1; only the amount can vary.
QString linea(const QString& tc, const QString& id, const QString& art, double importe = 1) {
  return QStringLiteral(
             "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, CANTIDAD, IMPORTE_S_IVA) VALUES ('%1', '%2', '%3', 1, %4)\n")
      .arg(tc, id, helper::utiles().AjustaCodigo(art, 25))
      .arg(importe);
}

// One header and one line for each entry of arts, in order. An article named twice gives two lines
// on the same voucher, which a case below depends on.
QString venta(const QString& tc, const QString& id, const QString& cuenta, const QStringList& arts) {
  QString r = cabecera(tc, id, cuenta, QStringLiteral("2024-03-01"));
  for (const QString& a : arts) r += linea(tc, id, a);
  return r;
}

}  // namespace

// Twelve invoices dated from the 1st to the 12th of March carry amounts 101 to 112, so the ten
// latest run from 112 down to 103. The credit note and the invoice to C2 are dated in April: if
// the filter by type or by account failed, they would come first in the list.
TEST(UltimosPrecios, LasDiezUltimasLineasDelArticuloParaLaCuentaYElTipo) {
  QString filas = QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION) VALUES ('1001', 'Yerba 1kg')\n");
  for (int i = 1; i <= 12; ++i) {
    const QString id = QStringLiteral("00010000%1A").arg(i, 4, 10, QLatin1Char('0'));
    filas += cabecera(QStringLiteral("FC"), id, QStringLiteral("C1"), QStringLiteral("2024-03-%1").arg(i, 2, 10, QLatin1Char('0')));
    filas += linea(QStringLiteral("FC"), id, QStringLiteral("1001"), 100 + i);
  }
  filas += cabecera(QStringLiteral("NC"), QStringLiteral("000100000099A"), QStringLiteral("C1"), QStringLiteral("2024-04-01"));
  filas += linea(QStringLiteral("NC"), QStringLiteral("000100000099A"), QStringLiteral("1001"), 5);
  filas += cabecera(QStringLiteral("FC"), QStringLiteral("000100000098A"), QStringLiteral("C2"), QStringLiteral("2024-04-01"));
  filas += linea(QStringLiteral("FC"), QStringLiteral("000100000098A"), QStringLiteral("1001"), 7);
  Sesion s(filas);
  articles::FrmMuestraUltimosPrecios d;
  // The blanks around the code are deliberate input: the description and the lines have to be
  // found all the same.
  d.pIdArticulo = QStringLiteral(" 1001 ");
  d.pCuenta = QStringLiteral("C1");
  d.pTC = QStringLiteral("FC");
  d.Form_Load();
  EXPECT_EQ(d.lblDescArticulo->text(), QStringLiteral("Yerba 1kg"));
  ASSERT_EQ(d.ListView1->topLevelItemCount(), 10);
  // Columns are looked up by name, so the checks hold if their order changes.
  const int importe = d.Columna(QStringLiteral("IMPORTE"));
  EXPECT_EQ(d.ListView1->topLevelItem(0)->text(importe), QStringLiteral("112"));
  EXPECT_EQ(d.ListView1->topLevelItem(9)->text(importe), QStringLiteral("103"));
  EXPECT_EQ(d.ListView1->topLevelItem(0)->text(d.Columna(QStringLiteral("COMPROBANTE"))), QStringLiteral("FC - 000100000012A"));

  // Accepting without a line hands nothing back; with one, its amount.
  d.CmdAceptar_Click();
  EXPECT_FALSE(d.pAceptar);
  // The second row is the invoice of the 11th, hence 111 in pImporte. The first click had ten rows
  // on show but none selected, which is not enough to accept.
  d.ListView1->topLevelItem(1)->setSelected(true);
  d.CmdAceptar_Click();
  EXPECT_TRUE(d.pAceptar);
  EXPECT_EQ(d.pImporte, rt::Money::fromUnits(111));
}

TEST(UltimosPrecios, EscapeNoAcepta) {
  Sesion s;
  articles::FrmMuestraUltimosPrecios d;
  d.pIdArticulo = QStringLiteral("x'y");  // the quote stays inside its literal
  d.Form_Load();
  EXPECT_EQ(d.ListView1->topLevelItemCount(), 0);
  EXPECT_EQ(d.lblDescArticulo->text(), QString());
  // The answer is queued before showModal, which would otherwise have no script to run. In Qt,
  // Escape on a dialog ends in reject(), so that is what the script calls.
  s.dialogs.expectModal().form(QStringLiteral("FrmMuestraUltimosPrecios")).drive([](QDialog& f) { f.reject(); });
  ui::dialogs().showModal(d);
  EXPECT_FALSE(d.pAceptar);
}

// Each case loads its own vouchers and compares the rows shown for article 12. A row is joined
// from six cells: code, description, short description, price, stock and references. For article
// 20 the price 2.004 shows as 2 and the stock is 3 + 4 = 7 over two warehouses.
TEST(Relacionados, LosArticulosVendidosJuntosAlMenosDosVeces) {
  const QString doce = helper::utiles().AjustaCodigo(QStringLiteral("12"), 25);
  const QString veinte = helper::utiles().AjustaCodigo(QStringLiteral("20"), 25);
  const QString base = QStringLiteral(
      "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, Descripabrev, PRECIO2, IDUNIDAD) VALUES ('%1', 'Doce', 'D', 10.456, 'UN')\n"
      "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, Descripabrev, PRECIO2, IDUNIDAD) VALUES ('%2', 'Veinte', 'V', 2.004, 'UN')\n"
      "INSERT INTO STK_SALDOS_UNIDADES (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, STOCK) VALUES ('%2', 'UN', '   1', 3)\n"
      "INSERT INTO STK_SALDOS_UNIDADES (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, STOCK) VALUES ('%2', 'UN', '   2', 4)\n"
      "INSERT INTO V_TA_CATEGORIA (IDCATEGORIA, DESCRIPCION) VALUES ('S', 'Sucursales propias')\n"
      "INSERT INTO MA_CUENTASADIC (CODIGO, IDCATEGORIA) VALUES ('SUC1', 'S')\n").arg(doce, veinte);
  // References count pairs of lines, not tickets: one ticket with 12 twice and 20 once gives 2 x 1
  // = 2 and reaches the minimum. In the branch case only the first ticket counts, as SUC1 is in
  // category S and the types RM and NP are left out, so the count stays at 1 and no row appears.
  // The code "*" is dropped while "**" is kept, with blank cells because it has no article row.
  const struct {
    const char* nombre;
    QString ventas;
    QStringList esperado;  // "code|references" of the rows
  } casos[] = {
      {"dos tickets",
       venta("TK", "1", "C1", {"12", "20"}) + venta("FC", "2", "C2", {"12", "20"}),
       {veinte + QStringLiteral("|Veinte|V|2|7|2")}},
      {"un ticket", venta("TK", "1", "C1", {"12", "20"}), {}},
      {"sucursal y remito no cuentan",
       venta("TK", "1", "C1", {"12", "20"}) + venta("TK", "2", "SUC1", {"12", "20"}) + venta("RM", "3", "C1", {"12", "20"}) +
           venta("NP", "4", "C1", {"12", "20"}),
       {}},
      {"dos lineas del articulo", venta("TK", "1", "C1", {"12", "12", "20"}), {veinte + QStringLiteral("|Veinte|V|2|7|2")}},
      {"asterisco", venta("TK", "1", "C1", {"12", "*", "**"}) + venta("TK", "2", "C1", {"12", "*", "**"}),
       {helper::utiles().AjustaCodigo(QStringLiteral("**"), 25) + QStringLiteral("|||||2")}},
      // 312 and 120 contain 12: their companions are not 12's.
      {"otro codigo que lo contiene",
       venta("TK", "1", "C1", {"312", "20"}) + venta("TK", "2", "C1", {"120", "20"}) + venta("TK", "3", "C1", {"12", "20"}),
       {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A new session per case, so that the vouchers of one case do not add to the counts of the
    // next.
    Sesion s(base + c.ventas);
    articles::FrmArtRelacionadosVenta w;
    w.jArt = QStringLiteral("12");
    w.Form_Load();
    QStringList filas;
    // Row 0 is the header and the last row is the empty one, so both are skipped. With no results
    // there are two rows and the loop does not run.
    for (int r = 1; r < w.MSFlexGrid1.Rows() - 1; ++r) {
      EXPECT_EQ(w.MSFlexGrid1.TextMatrix(r, 0), QString::number(r));
      QStringList celdas;
      for (int col = 1; col < 7; ++col) celdas << w.MSFlexGrid1.TextMatrix(r, col);
      filas << celdas.join(QLatin1Char('|'));
    }
    EXPECT_EQ(filas, c.esperado);
    // The header and one empty row after the results.
    EXPECT_EQ(w.MSFlexGrid1.Rows(), c.esperado.size() + 2);
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, 6), QStringLiteral("Referencias"));
    EXPECT_EQ(w.LblArt->text(), QStringLiteral("Ventas Relacionados al Articulo 12\nDoce\n El stock informado corresponde a "
                                               "la suma de todos los depositos"));
  }
}

// While the window is on show a second request returns the same object and ignores the new code:
// jArt stays 12. Only after it has been closed and destroyed does a request for 99 build another.
TEST(Relacionados, ReabrirMientrasSeMuestraLaTraeSinRehacerla) {
  Sesion s;
  QWidget padre;
  articles::FrmArtRelacionadosVenta& w = articles::MuestraArtRelacionadosVenta(QStringLiteral("12"), &padre);
  EXPECT_TRUE(w.isVisible());
  articles::FrmArtRelacionadosVenta& otra = articles::MuestraArtRelacionadosVenta(QStringLiteral("99"), &padre);
  EXPECT_EQ(&otra, &w);
  EXPECT_EQ(otra.jArt, QStringLiteral("12"));
  w.cmdSalir->click();
  // No event loop runs in the test, so the pending deletion is delivered by hand. From here on w
  // and otra refer to a destroyed window and must not be used.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  articles::FrmArtRelacionadosVenta& nueva = articles::MuestraArtRelacionadosVenta(QStringLiteral("99"), &padre);
  EXPECT_EQ(nueva.jArt, QStringLiteral("99"));
  nueva.close();
}
}  // namespace articuloslaterales_test
