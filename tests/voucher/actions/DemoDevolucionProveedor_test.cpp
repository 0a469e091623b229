// On the demo database, a return of goods to the supplier P0001 saved through the real form in
// the supplier-return work mode: the save shows "Diferencias Pendientes" prepared at 121/100/21;
// its GRABAR puts the "NCPE" entry into the save's batch under the save's numbers, with its
// application; closing it and giving up the note leaves no "NCPE" entry.
#include "support/Texto.h"
#include "voucher/FormFixture.h"
#include "voucher/TotalesOperador.h"
#include "voucher/VoucherFixture.h"

#include "common/LineRecord.h"
#include "common/Scripts.h"
#include "costcentres/FrmAsientoNDPRoNCPE.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/ActionBar.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "support/ScriptedDialogs.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/actions/Acciones.h"
#include "voucher/save/Grabacion.h"
#include "totals/clsTotales.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QDate>
#include <QLabel>
#include <QStringList>
#include <QLineEdit>

#include <gtest/gtest.h>
#include <functional>

namespace demodevolucionproveedor_test {
namespace {

namespace col = common::ColArticulo;

// A test calls devolucion(), then ventana(), and only then triggers the save. The first two queue
// the answers to windows that come up during that save, so nothing may be saved before both have
// run.
struct Demo : vouchertest::SesionDemo {
  Demo() {
    data::gDB().gUsuario = QStringLiteral("DEMO");
    data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
    data::Session::current().UnegocioSesion = QStringLiteral("   1");
    // Set before the form is opened below, together with the session's user and business unit, so
    // the opening already finds them.
    f.estado.gLineaDeComando = QStringLiteral("@ParametroAdicional=DevolucionProveedores;");
    // ASSERT_* cannot be used in a constructor, so the result is kept for each test to assert
    // before it touches the form.
    cargado = vouchertest::abreParaEntrada(f);
  }
  // campo must name an existing header field, since the returned pointer is dereferenced at once.
  QLineEdit& caja(const char* campo) { return *f.CampoCabecera(QLatin1String(campo)); }
  // A return of one unit of article 1001 to P0001, dated today (the demo's current period).
  void devolucion() {
    const int indice = f.tipos().ObtieneIndexTC(QStringLiteral("RM"));
    // A type that is not found stops here; setCurrentIndex(-1) would just clear the combo and the
    // failure would surface much later.
    ASSERT_GE(indice, 0);
    f.CmbTC->setCurrentIndex(indice);
    caja("Fecha").setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    caja("CUENTA").setText(QStringLiteral("P0001"));
    // setText() does not emit editingFinished as an operator leaving the box would, so the
    // validation is called directly.
    ASSERT_TRUE(f.validacion().CampoValida(caja("CUENTA")));
    ui::FlexGrid& g = f.MSFlexGrid2;
    g.setRow(1);
    g.setCol(col::IdArticulo);
    f.mCmnCptes.TextPropiedades(*f.txtEdit2, col::IdArticulo);
    f.txtEdit2->setText(QStringLiteral("1001"));
    // Queued ahead of CampoValida because the message comes up inside that call.
    dialogs.expectMsgBox().promptContains(QStringLiteral("no existe en la lista de precios especificada"));
    ASSERT_TRUE(f.validacion().CampoValida(*f.txtEdit2));
    // A filled total shows that the article was really loaded into row 1, not merely that its code
    // was accepted.
    ASSERT_FALSE(g.TextMatrix(1, col::Total).trimmed().isEmpty());
    // This window and the notice after it belong to the later save, not to this method. The totals
    // window counts itself in mostrada.
    dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(false, {}, &mostrada));
    dialogs.expectMsgBox()
        .prompt(QStringLiteral("Se genera un comprobante pendiente NCPE, por Devolucion, a la espera de la Nota de Credito "
                               "correspondiente..."))
        .title(QString::fromUtf8("ATENCIÓN"))
        .style(ui::vbInformation);
  }
  // The pending-differences window as the save shows it, driven by `opera`.
  void ventana(std::function<void(costcentres::FrmAsientoNDPRoNCPE&)> opera) {
    // opera is captured by copy because ventana() returns long before the window opens. Whatever
    // the test's own lambda captures by reference must still be alive when the save runs.
    dialogs.expectModal().form(QStringLiteral("FrmAsientoNDPRoNCPE")).drive([this, opera](QDialog& d) {
      auto& w = static_cast<costcentres::FrmAsientoNDPRoNCPE&>(d);
      ++mostrada;
      opera(w);
    });
  }
  QString remito() { return rt::toText(db.firstValue(QStringLiteral("SELECT IDCOMPROBANTE FROM V_MV_CPTE WHERE TC = 'RM'"),
                                                     QStringLiteral("IDCOMPROBANTE"))); }
  // desde is what follows FROM: a table name, with its WHERE if there is one.
  long cuenta(const QString& desde) { return db.count(desde); }

  // Declared before f, so the script and the counter exist while the form is built and are
  // destroyed after it.
  testsupport::ScriptedDialogs dialogs;
  bool cargado = false;
  int mostrada = 0;
  voucher::FrmMvVentas f;
};

}  // namespace

TEST(DevolucionProveedorDemo, GrabarDejaLaNCPEConLosNumerosDelRemito) {
  Demo d;
  ASSERT_TRUE(d.cargado);
  d.devolucion();
  // A failed ASSERT_* inside devolucion() leaves only that method, so the test has to check for it
  // and stop itself.
  ASSERT_FALSE(HasFatalFailure());
  QString neto, bruto, iva;
  d.ventana([&](costcentres::FrmAsientoNDPRoNCPE& w) {
    EXPECT_EQ(str(w.windowTitle()), "Diferencias Pendientes");
    EXPECT_EQ(str(w.Campo(QStringLiteral("1"))->text()), "P0001");
    EXPECT_EQ(str(w.lblFields(1)->text()), "Distribuidora Norte S.A.");
    EXPECT_EQ(str(w.Campo(QStringLiteral("2"))->text()), "1160100001");
    EXPECT_EQ(str(w.Campo(QStringLiteral("12"))->text()), "1150100001");
    EXPECT_EQ(str(w.Tc_O), "RM");
    // Gross and net are read as the window proposes them; the tax is read only after Balancea,
    // once the difference stands at 0,00.
    bruto = w.Campo(QStringLiteral("1D"))->text();
    neto = w.Campo(QStringLiteral("2H"))->text();
    w.Balancea(*w.Campo(QStringLiteral("CONCEPTO")));
    iva = w.Campo(QStringLiteral("12H"))->text();
    EXPECT_EQ(str(w.lblDif->text()), "0,00");
    w.UtilKit1->Dispara(QStringLiteral("GRABAR"));
  });
  // Saved with F2 on the shown form.
  ASSERT_TRUE(vouchertest::muestraActivo(d.f));
  // The key goes to the focused widget, which is why the form had to be shown and active first.
  // The save and its modal windows run inside this keyClick.
  QWidget* foco = QApplication::focusWidget();
  ASSERT_NE(foco, nullptr);
  QTest::keyClick(foco, Qt::Key_F2);
  EXPECT_EQ(d.dialogs.remaining(), 0);
  EXPECT_EQ(d.mostrada, 2);  // the totals, then the pending differences
  const helper::ClsUtiles& u = helper::utiles();
  // Proportions are checked instead of amounts, so the article's price does not matter: a net of
  // 100 needs a gross of 121 and leaves 21 of tax.
  EXPECT_EQ(u.TextoACurrency(bruto), u.TextoACurrency(neto) * 1.21) << str(bruto) << " " << str(neto);
  EXPECT_EQ(u.TextoACurrency(iva), u.TextoACurrency(bruto) - u.TextoACurrency(neto));
  // The return and its pending note in one batch: the note's entry numbered by the save.
  const QString rm = d.remito();
  // Four digits of branch, eight of number and one letter, as in 000100000099X.
  ASSERT_EQ(rm.size(), 13);
  // Leaving out 00000001 limits the checks to the entry this save adds, expected as 00000002.
  const QString ncpe = QStringLiteral(" FROM MV_ASIENTOS WHERE TC = 'NCPE' AND NUMERO <> '00000001'");
  ASSERT_EQ(d.cuenta(QStringLiteral("MV_ASIENTOS WHERE TC = 'NCPE' AND NUMERO <> '00000001'")), 3);
  // An @ left in either column would be a placeholder that the save had not replaced with its
  // number. The entry number is cast so that LIKE can search it as text.
  EXPECT_EQ(d.cuenta(QStringLiteral("MV_ASIENTOS WHERE TC = 'NCPE' AND (NUMERO LIKE '%@%' OR CAST([NUMERO ASIENTO] AS "
                                    "varchar(20)) LIKE '%@%')")),
            0);
  EXPECT_EQ(str(rt::toText(d.db.firstValue(QStringLiteral("SELECT NUMERO") + ncpe, QStringLiteral("NUMERO")))), "00000002");
  EXPECT_EQ(str(rt::toText(d.db.firstValue(QStringLiteral("SELECT CPTE_ORIGEN") + ncpe, QStringLiteral("CPTE_ORIGEN")))),
            str(rm));
  EXPECT_EQ(d.cuenta(QStringLiteral("MV_ASIENTOS WHERE TC = 'NCPE' AND NroCAI = 'ESIVA' AND NUMERO = '00000002'")), 1);
  EXPECT_EQ(d.cuenta(QStringLiteral("MV_APLICACION WHERE TC = 'NCPE' AND NUMERO = '00000002' AND TCO_ORIGEN = 'RM' AND "
                                    "CUENTA = 'P0001'")),
            1);

  // It is now a pending difference: a debit note applied to it for the net amount reconciles it
  // without a question, and its application to the return goes.
  d.f.lblTC->setText(QStringLiteral("NCPE"));
  // The AP_ boxes identify the note being settled and the plain ones the debit note. Joined as
  // branch, number and letter they give the keys passed below: 000100000002X and 000100000099X.
  d.caja("AP_SUCURSAL").setText(QStringLiteral("0001"));
  d.caja("AP_NUMERO").setText(QStringLiteral("00000002"));
  d.caja("AP_LETRA").setText(QStringLiteral("X"));
  d.caja("SUCURSAL").setText(QStringLiteral("0001"));
  d.caja("NUMERO").setText(QStringLiteral("00000099"));
  d.caja("LETRA").setText(QStringLiteral("X"));
  d.f.Totales().mOtrosSinIVA = u.TextoACurrency(neto);
  // ActualizaAplicaciones works on this list, and GActualizarDatoScript then runs it against the
  // database, so the tables are checked only after both.
  QStringList lista{QString()};
  ASSERT_TRUE(d.f.grabacion().ActualizaAplicaciones(lista, QStringLiteral("ND"), QStringLiteral("000100000099X"),
                                                    QStringLiteral("NCPE"), QStringLiteral("000100000002X")));
  bool error = false;
  long nativo = 0;
  common::GActualizarDatoScript(lista, error, nativo);
  ASSERT_FALSE(error);
  // The same three rows counted after the save must all be reconciled, not just one of them.
  EXPECT_EQ(d.cuenta(QStringLiteral("MV_ASIENTOS WHERE TC = 'NCPE' AND NUMERO = '00000002' AND LETRA = 'X' AND CONCILIADO = 1")),
            3);
  EXPECT_EQ(d.cuenta(QStringLiteral("MV_APLICACION WHERE TC = 'NCPE' AND NUMERO = '00000002' AND TCO_ORIGEN = 'RM'")), 0);
}

TEST(DevolucionProveedorDemo, CerrarYCancelarLaNotaNoDejaNCPE) {
  Demo d;
  ASSERT_TRUE(d.cargado);
  d.devolucion();
  ASSERT_FALSE(HasFatalFailure());
  // Entries are compared with a count taken before the save, so NCPE entries already in the
  // database do not disturb the result.
  const long antes = d.cuenta(QStringLiteral("MV_ASIENTOS WHERE TC = 'NCPE'"));
  // Closing the window leads to the question queued next; answering yes there is what gives up the
  // note.
  d.ventana([](costcentres::FrmAsientoNDPRoNCPE& w) { w.UtilKit1->Dispara(QStringLiteral("CERRAR")); });
  d.dialogs.expectMsgBox()
      .prompt(QStringLiteral("Desea cancelar la emision de Nota de Credito pendiente? "))
      .title(QString::fromUtf8("Atención"))
      .answer(ui::vbYes);
  // The action is called directly instead of through F2, so this test needs neither a shown form
  // nor the focus.
  d.f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
  EXPECT_EQ(d.dialogs.remaining(), 0);
  EXPECT_EQ(d.cuenta(QStringLiteral("MV_ASIENTOS WHERE TC = 'NCPE'")), antes);
  EXPECT_EQ(d.cuenta(QStringLiteral("MV_APLICACION WHERE TC = 'NCPE'")), 0);
}
}  // namespace demodevolucionproveedor_test
