// On the demo database, through the loaded form, the real totals window and "GRABAR": a cash
// invoice paid by card in 3 instalments gets its "Recargo" line and new total, and one paid by a
// customer's cheque and a dollar line stores both in the collection's entry.
#include "voucher/FormFixture.h"
#include "voucher/VoucherFixture.h"

#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "payments/FrmCotiz.h"
#include "payments/FrmCuotas.h"
#include "payments/FrmMvVentasTotales.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/AjusteTextos.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "support/ScriptedDialogs.h"
#include "support/TextosQueCaben.h"
#include "support/Texto.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/actions/Acciones.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>

namespace demomediosdepago_test {
namespace {

namespace col = common::ColArticulo;
namespace CM = common::ColMedioPago;
namespace oc = common::ColOtroConcepto;
rt::Money importe(const QString& texto) { return helper::utiles().TextoACurrency(texto); }

struct Demo : vouchertest::SesionDemo {
  Demo() {
    data::gDB().gUsuario = QStringLiteral("DEMO");
    data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
    data::Session::current().UnegocioSesion = QStringLiteral("   1");
    db.execute(QStringLiteral("UPDATE V_TA_CPTE SET A_ULTIMO_NRO = 4 WHERE CODIGO = 'FC' AND TALONARIO = 1"));
    cargado = vouchertest::abreParaEntrada(f);
  }

  QLineEdit& caja(const char* campo) { return *f.CampoCabecera(QLatin1String(campo)); }

  // A cash invoice to C0001 with one unit of article 1001, as the operator enters it.
  void factura() {
    // Opened by the operator, not by another form; a new voucher.
    f.estado.pLlamadaInterna = false;
    f.acciones().UtilKit1_click(QStringLiteral("NUEVO"));
    f.CmbTC->setCurrentIndex(f.tipos().ObtieneIndexTC(QStringLiteral("FC")));
    caja("Fecha").setText(QStringLiteral("15/03/2024"));
    caja("CUENTA").setText(QStringLiteral("C0001"));
    ASSERT_TRUE(f.validacion().CampoValida(caja("CUENTA")));
    caja("IDCOND_CPRA_VTA").setText(QStringLiteral("1"));
    ASSERT_TRUE(f.validacion().CampoValida(caja("IDCOND_CPRA_VTA")));
    ui::FlexGrid& g = f.MSFlexGrid2;
    ASSERT_TRUE(vouchertest::entraEnGrilla(f, 1, col::IdArticulo, QStringLiteral("1001")));
    ASSERT_FALSE(g.TextMatrix(1, col::Total).trimmed().isEmpty());
  }

  // The totals window as the operator works it: `pagos` types the payment lines, then F2 until
  // the window closes. What the window shows is kept for the checks.
  void totales(std::function<void(payments::FrmMvVentasTotales&)> pagos) {
    dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive([this, pagos](QDialog& d) {
      auto& w = static_cast<payments::FrmMvVentasTotales&>(d);
      ++mostrada;
      totalAntes = importe(w.TxtTot_Debitos->text());
      w.SSTab1->setCurrentIndex(1);
      pagos(w);
      const ui::FlexGrid& g = w.MSFlexGrid2();
      lineas.clear();
      for (int r = 1; r < g.Rows(); ++r) {
        QStringList fila;
        for (int c = 0; c < CM::kColumnas; ++c) fila << g.TextMatrix(r, c);
        if (!fila[CM::Cpte].trimmed().isEmpty()) lineas.push_back(fila);
      }
      for (int i = 0; i < 3 && w.isVisible(); ++i) QTest::keyClick(&w, Qt::Key_F2);
      recargosAlAceptar = lineasRecargo();
      vivaAlFinal = !w.isVisible();
      totalDespues = importe(w.TxtTot_Debitos->text());
    });
  }
  // A code and an amount in the quick-entry boxes, each confirmed with Enter (an empty amount
  // keeps what the account proposed).
  static void rapida(payments::FrmMvVentasTotales& w, const char* codigo, const QString& monto) {
    w.TxtAux1->setFocus();
    w.TxtAux1->setText(QLatin1String(codigo));
    QTest::keyClick(w.TxtAux1, Qt::Key_Return);
    if (!w.TxtAux2->hasFocus() && w.TxtAux1->text().isEmpty()) return;  // taken at once
    if (!monto.isEmpty()) w.TxtAux2->setText(monto);
    QTest::keyClick(w.TxtAux2, Qt::Key_Return);
  }
  // A cell of the payment grid typed through its editor.
  static void celda(payments::FrmMvVentasTotales& w, int fila, int c, const QString& texto) {
    ui::FlexGrid& g = w.MSFlexGrid2();
    g.setRow(fila);
    g.setCol(c);
    w.MSFlexGrid2_DblClick();
    w.txtEdit2->setText(texto);
    QTest::keyClick(w.txtEdit2, Qt::Key_Return);
  }

  QString clave() { return caja("SUCURSAL").text() + caja("NUMERO").text() + caja("LETRA").text(); }
  QString valor(const QString& sql, const char* columna) { return rt::toText(db.firstValue(sql, QLatin1String(columna))); }
  long cuenta(const QString& desde) { return db.count(desde); }
  // The number of the sale's collection voucher, quoted.
  QString numeroCobranza() {
    EXPECT_EQ(cuenta(QStringLiteral("V_MV_CPTE WHERE TC = 'CBCT' AND IDCOMPROBANTE <> '000100000020X'")), 1);
    return vouchertest::lit(valor(QStringLiteral("SELECT IDCOMPROBANTE FROM V_MV_CPTE WHERE TC = 'CBCT' AND IDCOMPROBANTE <> '000100000020X'"), "IDCOMPROBANTE").mid(4, 8));
  }
  int lineasRecargo() {
    int n = 0;
    for (int r = 1; r < f.MSFlexGrid3.Rows(); ++r)
      if (f.MSFlexGrid3.TextMatrix(r, oc::Detalle).trimmed().compare(QLatin1String("Recargo"), Qt::CaseInsensitive) == 0) ++n;
    return n;
  }

  testsupport::ScriptedDialogs dialogs;
  int mostrada = 0;
  int recargosAlAceptar = -1;  // "Recargo" lines on the voucher when the window closed
  bool vivaAlFinal = false;
  rt::Money totalAntes, totalDespues;
  std::vector<QStringList> lineas;
  bool cargado = false;
  voucher::FrmMvVentas f;
};

const QString kAsientoCobro = QStringLiteral(" FROM MV_ASIENTOS WHERE TC = 'CBCT' AND NUMERO <> '00000020' AND NUMERO = ");

}  // namespace

// The card account's plans open with its code; 3 instalments pick the 5 % plan. The acceptance
// writes one "Recargo" line on the voucher, re-totals it and stores the invoice with the new total.
// The window accepts with F2 or with Enter on its "Aceptar" button, and shows its texts whole.
TEST(MediosDePagoDemo, TarjetaEnTresCuotasAgregaElRecargoYGrabaElNuevoTotal) {
  ui::InstalaAjusteTextos();  // as the program sets up its windows
  for (const bool conEnter : {false, true}) {
  SCOPED_TRACE(conEnter ? "Enter on Aceptar" : "F2");
  Demo d;
  ASSERT_TRUE(d.cargado);
  d.factura();
  ASSERT_FALSE(HasFatalFailure());
  rt::Money base, recargo;
  bool aceptada = false;
  d.totales([&](payments::FrmMvVentasTotales& w) {
    d.dialogs.expectModal().form(QStringLiteral("FrmCuotas")).drive([&](QDialog& dlg) {
      auto& c = static_cast<payments::FrmCuotas&>(dlg);
      base = c.pTotalTjt;
      QLineEdit& cuotas = *c.campo(QStringLiteral("CUOTAS"));
      cuotas.setText(QStringLiteral("3"));
      c.CampoValida(cuotas);
      recargo = c.importeCampo(QStringLiteral("RECARGO"));
      // The card's data, typed here: a card line without them does not stay.
      c.campo(QStringLiteral("SOCIO"))->setText(QStringLiteral("4509123412341234"));
      c.campo(QStringLiteral("CUPONNRO"))->setText(QStringLiteral("77"));
      c.campo(QStringLiteral("AUTORIZACION"))->setText(QStringLiteral("A1"));
      EXPECT_EQ(str(testsupport::textosCortados(c).join(QStringLiteral("\n"))), "");
      if (conEnter) {
        c.CmdAceptar->setFocus();
        QTest::keyClick(c.CmdAceptar, Qt::Key_Return);
      } else {
        QTest::keyClick(&cuotas, Qt::Key_F2);
      }
      aceptada = c.pAceptar;
    });
    Demo::rapida(w, "04", QString());
  });
  const QString id = d.clave();
  d.f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
  EXPECT_EQ(d.dialogs.remaining(), 0);
  for (const auto& a : d.dialogs.asked())
    if (!a.expected) ADD_FAILURE() << "unexpected dialog: " << str(a.prompt);
  EXPECT_EQ(d.mostrada, 1);
  EXPECT_TRUE(d.vivaAlFinal);
  ASSERT_GT(base, rt::Money());
  EXPECT_EQ(base, d.totalAntes);
  EXPECT_TRUE(aceptada);
  // The plan's surcharge, to the cent.
  EXPECT_NEAR(recargo.toDouble(), (base * 5 / 100).toDouble(), 0.005) << "the 5 % plan";
  ASSERT_EQ(d.lineas.size(), 1u);
  const QStringList& tarjeta = d.lineas.front();
  EXPECT_EQ(str(tarjeta[CM::Cpte].trimmed()), "04");
  EXPECT_EQ(str(tarjeta[CM::Cuotas]), "3");
  ASSERT_TRUE(tarjeta[CM::Observaciones].startsWith(QLatin1Char('@'))) << str(tarjeta[CM::Observaciones]);
  const rt::Money conRecargo = importe(tarjeta[CM::Importe]);
  EXPECT_EQ(conRecargo - base, importe(tarjeta[CM::Observaciones].mid(1)));
  EXPECT_EQ(d.recargosAlAceptar, 1);
  EXPECT_FALSE(d.f.estado.mDatosConError);
  EXPECT_EQ(d.f.estado.mIdCpteGrabado, id);
  const QString cpte = QStringLiteral(" FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = ") + vouchertest::lit(id);
  ASSERT_EQ(d.cuenta(QStringLiteral("V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = ") + vouchertest::lit(id)), 1);
  EXPECT_EQ(importe(d.valor(QStringLiteral("SELECT IMPORTE") + cpte, "IMPORTE")), conRecargo);
  EXPECT_EQ(d.totalDespues, conRecargo);
  // The collection's entry carries the card line with its instalments.
  const QString numero = d.numeroCobranza();
  EXPECT_EQ(importe(d.valor(QStringLiteral("SELECT IMPORTE") + kAsientoCobro + numero +
                                QStringLiteral(" AND CUENTA = '1130100001' AND [DEBE-HABER] = 'D'"),
                            "IMPORTE")),
            conRecargo);
  EXPECT_EQ(data::gDB().gCnn().transactionCount(), 0);
  }
}

// A dollar line takes the day's rate from the rate window (quantity × rate in pesos) and the
// rest is paid by the customer's cheque, its bank, number, due date and clearing typed into
// the grid; both reach the collection's entry with their currency and cheque data.
TEST(MediosDePagoDemo, ChequeYDolaresLleganAlAsientoDeLaCobranza) {
  Demo d;
  ASSERT_TRUE(d.cargado);
  d.factura();
  ASSERT_FALSE(HasFatalFailure());
  QString cotizacionPropuesta, dolares;
  rt::Money total;
  d.totales([&](payments::FrmMvVentasTotales& w) {
    total = importe(w.TxtTot_Debitos->text());
    d.dialogs.expectModal().form(QStringLiteral("FrmCotiz")).drive([&](QDialog& dlg) {
      auto& c = static_cast<payments::FrmCotiz&>(dlg);
      cotizacionPropuesta = c.TxtCotiz->text();
      c.TxtCantidad->setText(QStringLiteral("0,5"));
      c.CmdOK->click();
    });
    Demo::rapida(w, "07", QString());
    dolares = w.MSFlexGrid2().TextMatrix(1, CM::Importe);
    const rt::Money resto = total - importe(dolares);
    Demo::rapida(w, "02", rt::Trim(rt::CStr(rt::Value(resto))));
    Demo::celda(w, 2, CM::CodBanco, QStringLiteral("7"));
    Demo::celda(w, 2, CM::Serie, QStringLiteral("A"));
    Demo::celda(w, 2, CM::Numero, QStringLiteral("4321"));
    Demo::celda(w, 2, CM::Vencimiento, QStringLiteral("20/03/2024"));
    Demo::celda(w, 2, CM::Clearing, QStringLiteral("48"));
  });
  const QString id = d.clave();
  d.f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
  EXPECT_EQ(d.dialogs.remaining(), 0);
  for (const auto& a : d.dialogs.asked())
    if (!a.expected) ADD_FAILURE() << "unexpected dialog: " << str(a.prompt);
  EXPECT_TRUE(d.vivaAlFinal);
  EXPECT_EQ(str(cotizacionPropuesta), "1050,5");
  EXPECT_EQ(importe(dolares), rt::Money::fromDouble(525.25));
  ASSERT_EQ(d.lineas.size(), 2u);
  EXPECT_EQ(str(d.lineas[0][CM::Moneda]), "2");
  EXPECT_EQ(str(d.lineas[0][CM::Cotizacion]), "1050,5");
  EXPECT_EQ(d.recargosAlAceptar, 0);
  EXPECT_FALSE(d.f.estado.mDatosConError);
  ASSERT_EQ(d.f.estado.mIdCpteGrabado, id);
  const QString numero = d.numeroCobranza();
  const auto fila = [&](const char* cuenta, const char* columna) {
    return d.valor(QStringLiteral("SELECT ") + QLatin1String(columna) + kAsientoCobro + numero +
                       QStringLiteral(" AND CUENTA = '") + QLatin1String(cuenta) + QStringLiteral("' AND [DEBE-HABER] = 'D'"),
                   columna);
  };
  EXPECT_EQ(importe(fila("1110100003", "IMPORTE")), rt::Money::fromDouble(525.25));
  EXPECT_EQ(fila("1110100003", "MONEDA").trimmed().toInt(), 2);
  EXPECT_EQ(importe(fila("1110100002", "IMPORTE")), total - rt::Money::fromDouble(525.25));
  EXPECT_EQ(str(fila("1110100002", "IdBanco").trimmed()), "7");
  EXPECT_EQ(str(fila("1110100002", "NroComprobanteBancario")), "A-4321");
  EXPECT_EQ(d.valor(QStringLiteral("SELECT SUM(CASE WHEN [DEBE-HABER] = 'D' THEN IMPORTE ELSE -IMPORTE END) AS S") +
                        kAsientoCobro + numero,
                    "S")
                .toDouble(),
            0);
  EXPECT_EQ(data::gDB().gCnn().transactionCount(), 0);
}
}  // namespace demomediosdepago_test
