// A sale paid part in cash and part by card, on the demo database through the loaded form, the
// real totals window and "GRABAR": the window shows one change, the one its lines hand back; the
// card data are asked once (in the plan's window); the collection's entry debits the card account
// with the card amount and the cash account with the cash net of the change.
#include "support/Texto.h"
#include "voucher/FormFixture.h"
#include "voucher/VoucherFixture.h"

#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "payments/FrmCuotas.h"
#include "payments/FrmMvVentasTotales.h"
#include "platform/db/Trace.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "support/ScriptedDialogs.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/actions/Acciones.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace democobromixto_test {
namespace {

namespace col = common::ColArticulo;
namespace CM = common::ColMedioPago;
namespace oc = common::ColOtroConcepto;
using rt::Money;
Money importe(const QString& texto) { return helper::utiles().TextoACurrency(texto); }
Money pesos(double v) { return Money::fromDouble(v); }

struct Demo : vouchertest::SesionDemo {
  Demo() {
    data::gDB().gUsuario = QStringLiteral("DEMO");
    data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
    data::Session::current().UnegocioSesion = QStringLiteral("   1");
    db.execute(QStringLiteral("UPDATE V_TA_CPTE SET A_ULTIMO_NRO = 4 WHERE CODIGO = 'FC' AND TALONARIO = 1"));
    cargado = vouchertest::abreParaEntrada(f);
  }
  QLineEdit& caja(const char* campo) { return *f.CampoCabecera(QLatin1String(campo)); }

  // An invoice to C0001 of two units of 1001 (3000 net, 3705 with VAT and perception).
  void factura() {
    f.estado.pLlamadaInterna = false;
    f.acciones().UtilKit1_click(QStringLiteral("NUEVO"));
    f.CmbTC->setCurrentIndex(f.tipos().ObtieneIndexTC(QStringLiteral("FC")));
    caja("Fecha").setText(QStringLiteral("15/03/2024"));
    caja("CUENTA").setText(QStringLiteral("C0001"));
    ASSERT_TRUE(f.validacion().CampoValida(caja("CUENTA")));
    ASSERT_TRUE(vouchertest::entraEnGrilla(f, 1, col::IdArticulo, QStringLiteral("1001")));
    ASSERT_TRUE(vouchertest::entraEnGrilla(f, 1, col::Cant, QStringLiteral("2")));
  }

  // The plan's window: `cuotas` instalments, `monto` paid by card (empty: the whole proposed
  // amount), and the card's data typed there.
  void plan(const char* cuotas, const char* monto) {
    dialogs.expectModal().form(QStringLiteral("FrmCuotas")).drive([=](QDialog& dlg) {
      auto& c = static_cast<payments::FrmCuotas&>(dlg);
      QLineEdit& n = *c.campo(QStringLiteral("CUOTAS"));
      n.setText(QLatin1String(cuotas));
      c.CampoValida(n);
      if (*monto) {
        QLineEdit& m = *c.campo(QStringLiteral("IMPORTE"));
        m.setText(QLatin1String(monto));
        c.CampoValida(m);
      }
      c.campo(QStringLiteral("SOCIO"))->setText(QStringLiteral("4509123412341234"));
      c.campo(QStringLiteral("CUPONNRO"))->setText(QStringLiteral("77"));
      c.campo(QStringLiteral("AUTORIZACION"))->setText(QStringLiteral("A1"));
      QTest::keyClick(&n, Qt::Key_F2);
    });
  }

  // A code and an amount in the quick-entry boxes, each confirmed with Enter (a line the
  // account completed at once takes no amount).
  static void rapida(payments::FrmMvVentasTotales& w, const char* codigo, const char* monto) {
    w.TxtAux1->setFocus();
    w.TxtAux1->setText(QLatin1String(codigo));
    QTest::keyClick(w.TxtAux1, Qt::Key_Return);
    if (!w.TxtAux2->hasFocus() && w.TxtAux1->text().isEmpty()) return;
    if (*monto) w.TxtAux2->setText(QLatin1String(monto));
    QTest::keyClick(w.TxtAux2, Qt::Key_Return);
  }

  QString clave() { return caja("SUCURSAL").text() + caja("NUMERO").text() + caja("LETRA").text(); }
  QString valor(const QString& sql) { return rt::toText(db.firstValue(sql, QStringLiteral("V"))); }
  // The collection entry's net (debits less credits) on one account.
  Money neto(const char* cuenta) {
    return importe(valor(QStringLiteral("SELECT SUM(CASE WHEN [DEBE-HABER] = 'D' THEN IMPORTE ELSE -IMPORTE END) AS V "
                                        "FROM MV_ASIENTOS WHERE TC = 'CBCT' AND NUMERO <> '00000020' AND CUENTA = '") +
                         QLatin1String(cuenta) + QStringLiteral("'")));
  }

  testsupport::ScriptedDialogs dialogs;
  bool cargado = false;
  voucher::FrmMvVentas f;
};

}  // namespace

// Cash 5000 on a sale of 3705 gives its change line; a card of 1000 typed after it (or before
// the cash) makes the change 2295, on the one change line the label shows. The card's number is
// stored and traced masked.
TEST(CobroMixtoDemo, EfectivoYTarjetaDanElVueltoQueMuestraLaVentana) {
  struct Caso {
    const char* nombre;
    bool tarjetaPrimero;
  } casos[] = {{"efectivo y luego tarjeta", false}, {"tarjeta y luego efectivo", true}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    Demo d;
    ASSERT_TRUE(d.cargado);
    d.factura();
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    QString vuelto, vueltoAlVolver;
    Money total, cambio;
    int lineasVuelto = 0;
    d.dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive([&](QDialog& dl) {
      auto& w = static_cast<payments::FrmMvVentasTotales&>(dl);
      total = importe(w.TxtTot_Debitos->text());
      w.SSTab1->setCurrentIndex(1);
      // One instalment: no surcharge; the card's data typed in the plan's window only.
      d.plan("1", "");
      if (k.tarjetaPrimero) {
        Demo::rapida(w, "04", "1000");
        Demo::rapida(w, "01", "5000");
      } else {
        Demo::rapida(w, "01", "5000");
        Demo::rapida(w, "04", "1000");
      }
      vuelto = w.lblVuelto->text();
      const ui::FlexGrid& g = w.MSFlexGrid2();
      for (int r = 1; r < g.Rows(); ++r)
        if (importe(g.TextMatrix(r, CM::Importe)) < Money()) {
          ++lineasVuelto;
          cambio = importe(g.TextMatrix(r, CM::Importe));
        }
      // Back on the payments tab, the balance shown is still the change handed back.
      w.SSTab1->setCurrentIndex(0);
      w.SSTab1->setCurrentIndex(1);
      w.MuestraVuelto();
      vueltoAlVolver = w.lblVuelto->text();
      for (int i = 0; i < 3 && w.isVisible(); ++i) QTest::keyClick(&w, Qt::Key_F2);
    });
    const QString id = d.clave();
    // With the statement trace on, as a support session would run it.
    QFile::remove(db::trace::filePath());
    db::trace::setEnabled(true);
    d.f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
    db::trace::setEnabled(false);
    for (const auto& a : d.dialogs.asked())
      if (!a.expected) ADD_FAILURE() << "unexpected dialog: " << str(a.prompt);
    EXPECT_EQ(d.dialogs.remaining(), 0);
    {
      // The card's number reached the trace masked, never whole.
      QFile traza(db::trace::filePath());
      ASSERT_TRUE(traza.open(QIODevice::ReadOnly));
      const QByteArray texto = traza.readAll();
      EXPECT_TRUE(texto.contains("450912XXXXXX1234"));
      EXPECT_FALSE(texto.contains("4509123412341234"));
      traza.close();
      QFile::remove(db::trace::filePath());
    }
    EXPECT_EQ(total, pesos(3705));
    EXPECT_EQ(lineasVuelto, 1);
    EXPECT_EQ(cambio, pesos(-2295));
    EXPECT_EQ(str(vuelto), "Su vuelto: 2295,00");
    EXPECT_EQ(str(vueltoAlVolver), "Su vuelto: 2295,00");
    EXPECT_FALSE(d.f.estado.mDatosConError);
    ASSERT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = ") + vouchertest::lit(id)), 1);
    // The entry: the card account with the card, the cash with what stays in the box.
    EXPECT_EQ(d.neto("1130100001"), pesos(1000));
    EXPECT_EQ(d.neto("1110100001"), pesos(5000 - 2295));
    EXPECT_EQ(d.neto("C0001"), -pesos(3705));
    EXPECT_EQ(importe(d.valor(QStringLiteral("SELECT SUM(CASE WHEN [DEBE-HABER] = 'D' THEN IMPORTE ELSE -IMPORTE END) AS V "
                                             "FROM MV_ASIENTOS WHERE TC = 'CBCT' AND NUMERO <> '00000020'"))),
              Money());
    // The card's data as typed in the plan's window, the number masked.
    EXPECT_EQ(str(d.valor(QStringLiteral("SELECT TJ_NroSocio AS V FROM MV_ASIENTOS WHERE TC = 'CBCT' AND NUMERO <> '00000020' AND CUENTA = '1130100001'"))),
              "450912XXXXXX1234");
    EXPECT_EQ(str(d.valor(QStringLiteral("SELECT TJ_NroCupon AS V FROM MV_ASIENTOS WHERE TC = 'CBCT' AND NUMERO <> '00000020' AND CUENTA = '1130100001'"))
                      .trimmed()),
              "77");
    EXPECT_EQ(data::gDB().gCnn().transactionCount(), 0);
  }
}

// The README's sale in instalments: 2000 of the 3705 by card in 3 instalments (the 5 % plan
// charges its surcharge on what the card pays), the rest in cash. The surcharge becomes a
// "Recargo" line of the invoice; its header, lines, VAT book, stock, entries, collection and
// number series read back.
TEST(CobroMixtoDemo, TarjetaEnCuotasYEfectivo) {
  Demo d;
  ASSERT_TRUE(d.cargado);
  d.factura();
  ASSERT_FALSE(HasFatalFailure());
  int mostrada = 0;
  QString vuelto, faltante;
  d.dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive([&](QDialog& dl) {
    auto& w = static_cast<payments::FrmMvVentasTotales&>(dl);
    ++mostrada;
    w.SSTab1->setCurrentIndex(1);
    d.plan("3", "2000");
    Demo::rapida(w, "04", "");
    // What the label says is missing, in cash.
    faltante = w.lblVuelto->text();
    const Money resto = importe(faltante.section(QLatin1Char(':'), 1).trimmed());
    Demo::rapida(w, "01", rt::Trim(rt::CStr(rt::Value(resto))).toLatin1().constData());
    vuelto = w.lblVuelto->text();
    for (int i = 0; i < 3 && w.isVisible(); ++i) QTest::keyClick(&w, Qt::Key_F2);
  });
  const QString id = d.clave();
  d.f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
  for (const auto& a : d.dialogs.asked())
    if (!a.expected) ADD_FAILURE() << "unexpected dialog: " << str(a.prompt);
  EXPECT_EQ(d.dialogs.remaining(), 0);
  EXPECT_EQ(mostrada, 1);
  EXPECT_EQ(str(faltante), "Faltante: 1805,00");
  EXPECT_EQ(str(vuelto), "Su vuelto: 0,00");
  ASSERT_FALSE(d.f.estado.mDatosConError);
  const QString cpte = QStringLiteral(" WHERE TC = 'FC' AND IDCOMPROBANTE = ") + vouchertest::lit(id);
  ASSERT_EQ(d.db.count(QStringLiteral("V_MV_CPTE") + cpte), 1);
  // Header: 3000 net and the 100 surcharge with its VAT inside; the perception stays 75.
  EXPECT_EQ(importe(d.valor(QStringLiteral("SELECT Importe AS V FROM V_MV_CPTE") + cpte)), pesos(3805));
  EXPECT_EQ(importe(d.valor(QStringLiteral("SELECT Importe_S_IVA AS V FROM V_MV_CPTE") + cpte)), pesos(3082.64));
  EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTEINSUMOS") + cpte), 1);
  EXPECT_EQ(importe(d.valor(QStringLiteral("SELECT SUM(CANTIDAD) AS V FROM V_MV_CPTEINSUMOS") + cpte)), pesos(2));
  // Stock: the two units out.
  EXPECT_EQ(importe(d.valor(QStringLiteral("SELECT SUM(CANTIDAD) AS V FROM V_MV_STOCK") + cpte)), pesos(-2));
  // The sale's entry balances and its VAT book line carries the total and the VAT.
  const QString asiento = QStringLiteral(" FROM MV_ASIENTOS WHERE TC = 'FC' AND NUMERO = ") + vouchertest::lit(id.mid(4, 8));
  EXPECT_GE(d.db.count(QStringLiteral("MV_ASIENTOS WHERE TC = 'FC' AND NUMERO = ") + vouchertest::lit(id.mid(4, 8))), 2);
  EXPECT_EQ(importe(d.valor(QStringLiteral("SELECT SUM(CASE WHEN [DEBE-HABER] = 'D' THEN IMPORTE ELSE -IMPORTE END) AS V") + asiento)),
            Money());
  EXPECT_EQ(importe(d.valor(QStringLiteral("SELECT SUM(LIVA_TOTAL) AS V") + asiento)), pesos(3805));
  EXPECT_EQ(importe(d.valor(QStringLiteral("SELECT SUM(LIVA_IMPIVA) AS V") + asiento)), pesos(647.36));
  // The collection: the card's 2000 in 3 instalments, the cash 1805, the customer credited; it
  // applies to the invoice.
  EXPECT_EQ(d.neto("1130100001"), pesos(2000));
  EXPECT_EQ(str(d.valor(QStringLiteral("SELECT TJ_Cuotas AS V FROM MV_ASIENTOS WHERE TC = 'CBCT' AND NUMERO <> '00000020' AND CUENTA = '1130100001'"))
                    .trimmed()),
            "3");
  EXPECT_EQ(d.neto("1110100001"), pesos(1805));
  EXPECT_EQ(d.neto("C0001"), -pesos(3805));
  EXPECT_EQ(d.db.count(QStringLiteral("MV_APLICACION WHERE TC = 'CBCT' AND TCO_ORIGEN = 'FC' AND NUMERO_ORIGEN = ") +
                       vouchertest::lit(id.mid(4, 8))),
            1);
  // Saved under the number proposed; the series proposes the next one.
  EXPECT_EQ(d.f.estado.mIdCpteGrabado, id);
  EXPECT_EQ(d.valor(QStringLiteral("SELECT A_ULTIMO_NRO AS V FROM V_TA_CPTE WHERE CODIGO = 'FC' AND TALONARIO = 1")).toInt(),
            id.mid(4, 8).toInt() + 1);
  EXPECT_EQ(d.db.count(QStringLiteral("AUX_ERR")), 0);
  EXPECT_EQ(data::gDB().gCnn().transactionCount(), 0);
}
}  // namespace democobromixto_test
