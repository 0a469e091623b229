// On the demo database, through the loaded form and "GRABAR" as the action bar runs it: an
// invoice of customer C0001 with a line of article 1001, accepted in the scripted totals window,
// is stored under the number shown; a second one whose number another station took meanwhile is
// stored under the next number with the number message.
#include "voucher/FormFixture.h"
#include "voucher/TotalesOperador.h"
#include "voucher/VoucherFixture.h"

#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "payments/FrmMvVentasTotales.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/ActionBar.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/WidgetRegistry.h"
#include "platform/ui/FrmMsgBox.h"
#include "support/ScriptedDialogs.h"
#include "support/Texto.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/actions/Acciones.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <vector>
#include <gtest/gtest.h>

namespace demograbar_test {
namespace {

namespace col = common::ColArticulo;

struct Demo : vouchertest::SesionDemo {
  Demo() {
    data::gDB().gUsuario = QStringLiteral("DEMO");
    data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
    // The business unit the start-up gives an operator without one (the stock rows ask for it).
    data::Session::current().UnegocioSesion = QStringLiteral("   1");
    // The A series past the demo's stored A invoices (the demo leaves it at their first number,
    // for the tests of a registered proposal).
    db.execute(QStringLiteral("UPDATE V_TA_CPTE SET A_ULTIMO_NRO = 4 WHERE CODIGO = 'FC' AND TALONARIO = 1"));
    cargado = vouchertest::abreParaEntrada(f);
  }

  QLineEdit& caja(const char* campo) { return *f.CampoCabecera(QLatin1String(campo)); }

  // An invoice to C0001 with one unit of article 1001, as the operator enters it.
  void factura() {
    f.CmbTC->setCurrentIndex(f.tipos().ObtieneIndexTC(QStringLiteral("FC")));
    caja("Fecha").setText(QStringLiteral("15/03/2024"));
    caja("CUENTA").setText(QStringLiteral("C0001"));
    ASSERT_TRUE(f.validacion().CampoValida(caja("CUENTA")));
    ui::FlexGrid& g = f.MSFlexGrid2;
    ASSERT_TRUE(vouchertest::entraEnGrilla(f, 1, col::IdArticulo, QStringLiteral("1001")));
    ASSERT_FALSE(g.TextMatrix(1, col::Total).trimmed().isEmpty());
    totales();
  }

  // The real totals window, accepted with F2 as the sale's condition allows: on account without
  // payments, or paid in cash in full.
  void totales() {
    dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(contado, [this] {
      if (alCobrar) alCobrar();
    }, &mostrada));
  }

  // An article line as the operator enters it: the code, then the quantity when it is not 1.
  void articulo(int fila, const char* codigo, const char* cantidad) {
    ui::FlexGrid& g = f.MSFlexGrid2;
    if (g.Rows() <= fila) g.setRows(fila + 1);
    ASSERT_TRUE(vouchertest::entraEnGrilla(f, fila, col::IdArticulo, QLatin1String(codigo))) << codigo;
    if (QLatin1String(cantidad) != QLatin1String("1")) {
      ASSERT_TRUE(vouchertest::entraEnGrilla(f, fila, col::Cant, QLatin1String(cantidad))) << codigo;
    }
    ASSERT_FALSE(g.TextMatrix(fila, col::Total).trimmed().isEmpty()) << codigo;
  }
  QString clave() { return caja("SUCURSAL").text() + caja("NUMERO").text() + caja("LETRA").text(); }
  void graba(const char* accion = "GRABAR") { f.acciones().UtilKit1_click(QLatin1String(accion)); }
  QString cabecera(const QString& id, const char* columna) {
    return rt::toText(db.firstValue(QStringLiteral("SELECT ") + QLatin1String(columna) +
                                        QStringLiteral(" FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = ") +
                                        vouchertest::lit(id),
                                    QLatin1String(columna)));
  }
  long cuenta(const QString& desde) { return db.count(desde); }
  QString valor(const QString& sql, const char* columna) { return rt::toText(db.firstValue(sql, QLatin1String(columna))); }
  long filas(const QString& id) {
    return db.count(QStringLiteral("V_MV_CPTE WHERE IDCOMPROBANTE = ") + vouchertest::lit(id));
  }

  testsupport::ScriptedDialogs dialogs;
  bool contado = false;
  std::function<void()> alCobrar;  // what happens elsewhere while the totals window is open
  int mostrada = 0;
  bool cargado = false;
  voucher::FrmMvVentas f;
};

}  // namespace

TEST(GrabarDemo, LaFacturaQuedaBajoElNumeroMostrado) {
  Demo d;
  ASSERT_TRUE(d.cargado);
  d.factura();
  ASSERT_FALSE(HasFatalFailure());
  d.contado = d.caja("IDCOND_CPRA_VTA").text().trimmed() == QLatin1String("1");
  const QString primera = d.clave();
  ASSERT_EQ(str(primera), "000100000004A");
  ASSERT_EQ(d.filas(primera), 0);
  d.graba();
  EXPECT_EQ(d.mostrada, 1);
  ASSERT_EQ(d.filas(primera), 1) << str(primera);
  EXPECT_EQ(str(d.cabecera(primera, "CUENTA").trimmed()), "C0001");
  EXPECT_EQ(d.f.estado.mIdCpteGrabado, primera);
  EXPECT_FALSE(d.f.estado.mDatosConError);
  EXPECT_EQ(str(d.cabecera(primera, "NUMERO")), str(primera.mid(4, 8)));
  EXPECT_EQ(d.dialogs.remaining(), 0);
}

TEST(GrabarDemo, UnNumeroTomadoEntretantoPasaAlSiguienteConSuAviso) {
  Demo d;
  ASSERT_TRUE(d.cargado);
  d.factura();
  ASSERT_FALSE(HasFatalFailure());
  d.contado = d.caja("IDCOND_CPRA_VTA").text().trimmed() == QLatin1String("1");
  // The whole-voucher check found the number free; another station stores it while the
  // operator is in the totals window.
  const QString tomada = d.clave();
  ASSERT_EQ(str(tomada), "000100000004A");
  d.alCobrar = [&d, tomada] {
    d.db.execute(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, SUCURSAL, NUMERO, LETRA) "
                                "VALUES ('FC', ") +
                 vouchertest::lit(tomada) + QStringLiteral(", 0, 'OTRA', '0001', '00000004', 'A')"));
  };
  // The number after the highest the point of sale used in any letter (the demo's B invoices
  // reach 12).
  const QString siguiente = QStringLiteral("000100000013A");
  // The taken number shows as the batch's duplicate key: the loop renumbers without a question.
  QString mensaje;
  d.dialogs.expectModal().form(QStringLiteral("FrmMsgBox")).drive([&mensaje](QDialog& m) {
    mensaje = static_cast<ui::FrmMsgBox&>(m).Mensaje;
  });
  d.graba();
  EXPECT_EQ(d.dialogs.remaining(), 0);
  EXPECT_EQ(str(mensaje), str(QStringLiteral("El numero asignado es: ") + siguiente.left(4) + QStringLiteral(" ") +
                              siguiente.mid(4)));
  EXPECT_EQ(str(d.cabecera(tomada, "CUENTA").trimmed()), "OTRA");
  ASSERT_EQ(d.filas(siguiente), 1) << str(siguiente);
  EXPECT_EQ(str(d.cabecera(siguiente, "CUENTA").trimmed()), "C0001");
  EXPECT_EQ(str(d.cabecera(siguiente, "NUMERO")), str(siguiente.mid(4, 8)));
  EXPECT_EQ(d.f.estado.mIdCpteGrabado, siguiente);
  EXPECT_FALSE(d.f.estado.mDatosConError);
  EXPECT_EQ(d.mostrada, 1);
}

// The road's end: an invoice typed on the form, paid in cash, is stored whole in one batch with
// its lines, stock, entry, collection and number, and the next invoice proposes the next number.
TEST(GrabarDemo, UnaFacturaDeContadoQuedaEntera) {
  Demo d;
  ASSERT_TRUE(d.cargado);
  // Opened by the operator, not by another form; a new voucher.
  d.f.estado.pLlamadaInterna = false;
  d.graba("NUEVO");
  d.f.CmbTC->setCurrentIndex(d.f.tipos().ObtieneIndexTC(QStringLiteral("FC")));
  d.caja("Fecha").setText(QStringLiteral("15/03/2024"));
  d.caja("CUENTA").setText(QStringLiteral("C0001"));
  ASSERT_TRUE(d.f.validacion().CampoValida(d.caja("CUENTA")));
  // The demo's sugar stands below zero, which asks for an authorisation this save does not
  // give: the warehouse has received some in this copy.
  d.db.execute(QStringLiteral("UPDATE STK_SALDOS_UNIDADES SET STOCK = 10 WHERE IDARTICULO = '                     1002'"));
  // The customer buys on account; this sale is in cash.
  d.caja("IDCOND_CPRA_VTA").setText(QStringLiteral("1"));
  ASSERT_TRUE(d.f.validacion().CampoValida(d.caja("IDCOND_CPRA_VTA")));
  d.articulo(1, "1001", "2");
  ASSERT_FALSE(HasFatalFailure());
  d.articulo(2, "1002", "1");
  ASSERT_FALSE(HasFatalFailure());
  d.totales();
  d.contado = true;
  const QString id = d.clave();
  ASSERT_EQ(str(id), "000100000004A");
  const QString cpte = QStringLiteral(" WHERE TC = 'FC' AND IDCOMPROBANTE = ") + vouchertest::lit(id);
  d.graba();
  EXPECT_EQ(d.mostrada, 1);
  EXPECT_FALSE(d.f.estado.mDatosConError);
  EXPECT_EQ(d.f.estado.mIdCpteGrabado, id);
  EXPECT_EQ(d.cuenta(QStringLiteral("V_MV_CPTE") + cpte), 1);
  EXPECT_EQ(d.cuenta(QStringLiteral("V_MV_CPTEINSUMOS") + cpte), 2);
  EXPECT_EQ(d.cuenta(QStringLiteral("V_MV_STOCK") + cpte + QStringLiteral(" AND CANTIDAD = -2")), 1);
  EXPECT_EQ(d.cuenta(QStringLiteral("V_MV_STOCK") + cpte + QStringLiteral(" AND CANTIDAD = -1")), 1);
  const QString asiento = QStringLiteral(" FROM MV_ASIENTOS WHERE TC = 'FC' AND SUCURSAL = '0001' AND NUMERO = '00000004' "
                                         "AND LETRA = 'A'");
  // The customer's debit and the sales credit (the customer is exempt from the articles' VAT).
  EXPECT_EQ(d.cuenta(QStringLiteral("MV_ASIENTOS WHERE TC = 'FC' AND NUMERO = '00000004' AND CUENTA = 'C0001' AND [DEBE-HABER] = 'D'")), 1);
  EXPECT_GE(d.cuenta(QStringLiteral("MV_ASIENTOS WHERE TC = 'FC' AND NUMERO = '00000004'")), 2);
  EXPECT_EQ(d.valor(QStringLiteral("SELECT SUM(CASE WHEN [DEBE-HABER] = 'D' THEN IMPORTE ELSE -IMPORTE END) AS S") + asiento,
                    "S").toDouble(),
            0);
  EXPECT_EQ(d.cuenta(QStringLiteral("V_MV_CPTE WHERE TC = 'CBCT' AND IDCOMPROBANTE <> '000100000020X'")), 1);
  EXPECT_EQ(d.cuenta(QStringLiteral("MV_APLICACION WHERE TC = 'CBCT' AND TCO_ORIGEN = 'FC' AND NUMERO_ORIGEN = '00000004'")), 1);
  EXPECT_EQ(d.valor(QStringLiteral("SELECT A_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'FC' AND TALONARIO = 1"), "A_ULTIMO_NRO")
                .toInt(),
            5);
  EXPECT_EQ(d.cuenta(QStringLiteral("V_MV_CPTEACCIONES WHERE Tipo_accion = 'A' AND IdComprobante = ") + vouchertest::lit(id)), 1);
  EXPECT_EQ(d.cuenta(QStringLiteral("AUX_ERR")), 0);
  EXPECT_EQ(data::gDB().gCnn().transactionCount(), 0);
  // The new empty voucher proposes the next number.
  d.f.CmbTC->setCurrentIndex(d.f.tipos().ObtieneIndexTC(QStringLiteral("FC")));
  d.caja("CUENTA").setText(QStringLiteral("C0001"));
  ASSERT_TRUE(d.f.validacion().CampoValida(d.caja("CUENTA")));
  EXPECT_EQ(str(d.clave()), "000100000005A");
  EXPECT_EQ(d.dialogs.remaining(), 0);
}

namespace {

// Keys sent where the focus is, as the operator's keyboard does.
void teclea(const QString& texto) {
  for (const QChar c : texto) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}
void tecla(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
std::string foco() {
  QWidget* w = QApplication::focusWidget();
  return w ? (w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName()).toStdString() : "(none)";
}

}  // namespace

// The same cash sale typed on the shown form: the header boxes and the lines with the keyboard
// (Enter walks each line and opens the next), F2 saves, the totals window is paid in cash and
// accepted with F2; everything reads back as when the cells are given.
TEST(GrabarDemo, UnaFacturaTecleadaYGrabadaConF2) {
  Demo d;
  ASSERT_TRUE(d.cargado);
  d.f.estado.pLlamadaInterna = false;
  d.graba("NUEVO");
  d.db.execute(QStringLiteral("UPDATE STK_SALDOS_UNIDADES SET STOCK = 10 WHERE IDARTICULO = '                     1002'"));
  d.f.CmbTC->setCurrentIndex(d.f.tipos().ObtieneIndexTC(QStringLiteral("FC")));
  ASSERT_TRUE(vouchertest::muestraActivo(d.f));
  const auto escribe = [](QLineEdit& caja, const char* texto) {
    caja.setFocus();
    caja.selectAll();
    teclea(QLatin1String(texto));
    tecla(Qt::Key_Return);
    // What the box's validation leaves to the event loop (the customer's data, the next box's
    // focus) happens before the operator types on, as on screen.
    QApplication::processEvents();
  };
  escribe(d.caja("Fecha"), "15/03/2024");
  escribe(d.caja("CUENTA"), "C0001");
  ASSERT_EQ(str(d.caja("CUENTA").text().trimmed()), "C0001");
  // The customer buys on account; this sale is in cash.
  escribe(d.caja("IDCOND_CPRA_VTA"), "1");
  ASSERT_EQ(d.caja("IDCOND_CPRA_VTA").text().trimmed().toInt(), 1);
  // The lines: code, Enter, quantity, Enter; the price comes from the list and the next line opens.
  ui::FlexGrid& g = d.f.MSFlexGrid2;
  if (g.Rows() < 2) g.setRows(2);
  g.setRow(1);
  g.setCol(col::IdArticulo);
  d.f.VistaMSFlexGrid2->setFocus();
  for (const auto& [codigo, cantidad] : {std::pair{"1001", "2"}, {"1002", "1"}}) {
    teclea(QLatin1String(codigo));
    tecla(Qt::Key_Return);
    ASSERT_EQ(g.Col(), col::Cant) << codigo << " focus " << foco();
    teclea(QLatin1String(cantidad));
    tecla(Qt::Key_Return);
  }
  ASSERT_EQ(str(g.TextMatrix(1, col::IdArticulo).trimmed()), "1001");
  ASSERT_EQ(str(g.TextMatrix(2, col::IdArticulo).trimmed()), "1002");
  ASSERT_EQ(str(g.TextMatrix(1, col::Cant).trimmed()), "2,00");
  ASSERT_EQ(str(g.TextMatrix(2, col::Cant).trimmed()), "1,00");
  d.contado = true;
  d.totales();
  const QString id = d.clave();
  ASSERT_EQ(str(id), "000100000004A");
  const QString cpte = QStringLiteral(" WHERE TC = 'FC' AND IDCOMPROBANTE = ") + vouchertest::lit(id);
  tecla(Qt::Key_F2);
  EXPECT_EQ(d.mostrada, 1);
  EXPECT_FALSE(d.f.estado.mDatosConError);
  EXPECT_EQ(d.f.estado.mIdCpteGrabado, id);
  EXPECT_EQ(d.cuenta(QStringLiteral("V_MV_CPTE") + cpte), 1);
  EXPECT_EQ(d.cuenta(QStringLiteral("V_MV_CPTEINSUMOS") + cpte), 2);
  EXPECT_EQ(d.cuenta(QStringLiteral("V_MV_STOCK") + cpte + QStringLiteral(" AND CANTIDAD = -2")), 1);
  EXPECT_EQ(d.cuenta(QStringLiteral("V_MV_STOCK") + cpte + QStringLiteral(" AND CANTIDAD = -1")), 1);
  EXPECT_EQ(d.valor(QStringLiteral("SELECT SUM(CASE WHEN [DEBE-HABER] = 'D' THEN IMPORTE ELSE -IMPORTE END) AS S FROM MV_ASIENTOS "
                                   "WHERE TC = 'FC' AND SUCURSAL = '0001' AND NUMERO = '00000004' AND LETRA = 'A'"),
                    "S")
                .toDouble(),
            0);
  EXPECT_EQ(d.cuenta(QStringLiteral("MV_APLICACION WHERE TC = 'CBCT' AND TCO_ORIGEN = 'FC' AND NUMERO_ORIGEN = '00000004'")), 1);
  EXPECT_EQ(d.valor(QStringLiteral("SELECT A_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'FC' AND TALONARIO = 1"), "A_ULTIMO_NRO")
                .toInt(),
            5);
  EXPECT_EQ(d.cuenta(QStringLiteral("AUX_ERR")), 0);
  EXPECT_EQ(data::gDB().gCnn().transactionCount(), 0);
  EXPECT_EQ(d.dialogs.remaining(), 0);
  d.f.hide();
}

namespace {

// An invoice to C0001 dated 15/03/2024 with `articulo` typed in the first row and its Enter
// pressed, as the operator types them; false when the form did not come up.
bool facturaConArticulo(Demo& d, const char* articulo) {
  d.f.CmbTC->setCurrentIndex(d.f.tipos().ObtieneIndexTC(QStringLiteral("FC")));
  if (!vouchertest::muestraActivo(d.f)) return false;
  d.caja("Fecha").setText(QStringLiteral("15/03/2024"));
  d.caja("CUENTA").setFocus();
  d.caja("CUENTA").selectAll();
  teclea(QStringLiteral("C0001"));
  tecla(Qt::Key_Return);
  QApplication::processEvents();
  ui::FlexGrid& g = d.f.MSFlexGrid2;
  if (g.Rows() < 2) g.setRows(2);
  g.setRow(1);
  g.setCol(col::IdArticulo);
  d.f.VistaMSFlexGrid2->setFocus();
  teclea(QString::fromLatin1(articulo));
  tecla(Qt::Key_Return);
  return true;
}

}  // namespace

// The totals window typed as the README has it: it opens with the focus on the payment code box,
// so Enter takes the proposed cash code, Enter the proposed whole total (the line "01 Caja"),
// and F2 saves under the number the header showed. (On an X display the window came up with no
// focused control, its load having asked for the focus while it was hidden; run it there too.)
TEST(GrabarDemo, LaVentanaDeTotalesSeCobraConEnterEnterF2) {
  Demo d;
  ASSERT_TRUE(d.cargado);
  d.f.estado.pLlamadaInterna = false;
  d.graba("NUEVO");
  ASSERT_TRUE(facturaConArticulo(d, "1001"));
  ui::FlexGrid& g = d.f.MSFlexGrid2;
  const QString id = d.clave();
  ASSERT_EQ(str(id), "000100000004A");
  std::string focoAlAbrir, lineaCaja;
  d.dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive([&](QDialog& w) {
    QApplication::setActiveWindow(&w);
    if (!QTest::qWaitForWindowActive(&w)) return 0;
    focoAlAbrir = foco();
    if (!QApplication::focusWidget()) return 0;
    tecla(Qt::Key_Return);
    tecla(Qt::Key_Return);
    lineaCaja = str(static_cast<payments::FrmMvVentasTotales&>(w).MSFlexGrid2().TextMatrix(1, common::ColMedioPago::Cpte).trimmed());
    for (int i = 0; i < 3 && w.isVisible() && QApplication::focusWidget(); ++i) tecla(Qt::Key_F2);
    return w.result();
  });
  tecla(Qt::Key_F2);
  EXPECT_EQ(focoAlAbrir, "TxtAux1");
  EXPECT_EQ(lineaCaja, "01");
  EXPECT_EQ(d.filas(id), 1);
  EXPECT_EQ(d.valor(QStringLiteral("SELECT CAST(ROUND(Importe * 100, 0) AS INTEGER) AS C FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = ") +
                        vouchertest::lit(id), "C").toInt(),
            185250);
  EXPECT_EQ(d.dialogs.remaining(), 0);
  d.f.hide();
}

// F2 typed before the quantity's Enter: the cell's text is confirmed as its Enter confirms it,
// so the voucher saves what was typed; a refused text stops the save (the old value is never
// saved in its place). "abc", its refusal answered, then "2": the 2 is what is saved.
TEST(GrabarDemo, F2ConLaCantidadAbiertaGrabaLoTecleado) {
  const struct {
    const char* nombre;
    std::vector<const char*> teclas;  // typed into the open cell; "\r" is Enter
    bool rechazo;                     // the letters' refusal comes
    const char* grabada;              // the quantity saved; nullptr: nothing saved
  } casos[] = {
      {"3 sin Enter", {"3"}, false, "3"},
      {"letras solas", {"abc"}, true, nullptr},
      {"letras, su Enter, luego 2", {"abc", "\r", "2"}, true, "2"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Demo d;
    ASSERT_TRUE(d.cargado);
    d.f.estado.pLlamadaInterna = false;
    d.graba("NUEVO");
    d.db.execute(QStringLiteral("UPDATE STK_SALDOS_UNIDADES SET STOCK = 10 WHERE IDARTICULO = '                     1002'"));
    ASSERT_TRUE(facturaConArticulo(d, "1002"));
    ui::FlexGrid& g = d.f.MSFlexGrid2;
    ASSERT_EQ(g.Col(), col::Cant);
    if (c.rechazo)
      d.dialogs.expectMsgBox().promptContains(QStringLiteral("Debe ingresar un valor numerico en Cant. (no toma \"abc\")"));
    for (const char* t : c.teclas) {
      if (QLatin1String(t) == QLatin1String("\r")) tecla(Qt::Key_Return);
      else teclea(QLatin1String(t));
    }
    ASSERT_TRUE(d.f.txtEdit2->isVisible());
    d.contado = true;
    if (c.grabada) d.totales();
    const QString id = d.clave();
    tecla(Qt::Key_F2);
    EXPECT_EQ(d.dialogs.remaining(), 0);
    EXPECT_EQ(d.mostrada, c.grabada ? 1 : 0);
    const QString cpte = QStringLiteral(" WHERE TC = 'FC' AND IDCOMPROBANTE = ") + vouchertest::lit(id);
    if (c.grabada) {
      EXPECT_EQ(d.valor(QStringLiteral("SELECT CAST(SUM(CANTIDAD) AS INTEGER) AS C FROM V_MV_CPTEINSUMOS") + cpte, "C").toInt(),
                QByteArray(c.grabada).toInt());
    } else {
      EXPECT_EQ(d.filas(id), 0);
      // The refusal leaves the cell open for the operator's next keys, the form ready for F2.
      EXPECT_TRUE(d.f.txtEdit2->isVisible());
      EXPECT_FALSE(d.f.estado.mEnProceso);
      EXPECT_TRUE(d.f.UtilKit1->Listo());
    }
    d.f.hide();
  }
}
}  // namespace demograbar_test
