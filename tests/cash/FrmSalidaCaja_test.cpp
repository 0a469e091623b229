/*
 * Drives the cash movement window the way an operator does, through focus, Enter, F2 and Esc, and
 * checks what ends up in its boxes, in the tables and in the print requests. A Ventana seeds the
 * session first, then opens the window over it with the dialogs scripted. Tests that look at
 * printing also create a Reportes, which takes the renderer's place and keeps the requests. The
 * expected values rest on the seeded rows: EGC proposes 0001 00000123 A for the first unit, C is
 * the cash account and K the counterpart.
 */
#include "CajaFixture.h"
#include "cash/FrmSalidaCaja.h"
#include "common/Formato.h"
#include "common/UCTecladoNum.h"
#include "platform/helper/ClsReportes.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace frmsalidacaja_test {
namespace {

using scriptstest::texto;
using testsupport::ScriptedDialogs;

// The entry prints, recorded instead of shown.
class Reportes : public helper::RenderizadorReportes {
 public:
  // The installer hands back the renderer that was active before, and the destructor reinstalls
  // it. Two recorders alive at once must therefore go in reverse order of creation, or the wrong
  // one stays installed.
  Reportes() { anterior_ = helper::instalaRenderizadorReportes(this); }
  ~Reportes() override { helper::instalaRenderizadorReportes(anterior_); }
  void imprime(const helper::PedidoReporte& p) override { pedidos.append(p); }
  void finImpresion(int) override {}
  QList<helper::PedidoReporte> pedidos;

 private:
  // Not owned: it is kept just to be reinstalled, and is never deleted here.
  helper::RenderizadorReportes* anterior_;
};

// The window opened as the menu opens it, shown and active, over the cash fixture; a series of
// "EGC" of its own for the unit A002 (point of sale 5).
struct Ventana {
  // The rows of filas run after the EGC series and the two configuration keys, so they can build
  // on them. The schema text goes to the fixture as its own argument, for a test that needs an
  // extra index.
  explicit Ventana(const QString& filas = QString(), const QString& esquema = QString())
      : s(QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, SISTEMA, LETRAS, UNEGOCIO, A_SUC_DEFAULT, "
                         "A_ULTIMO_NRO, A_NRO_DESDE, A_NRO_HASTA) VALUES ('EGC', 2, 'EGRESO DE CAJA', 'Contable', 'A', 'A002', 5, "
                         "10, 1, 99999999)\n") +
              cajatest::config(QStringLiteral("TPV_CUENTAEGRESO"), QStringLiteral("K")) +
              cajatest::config(QStringLiteral("NOMBRE"), QStringLiteral("EMPRESA DEMO")) + filas,
          esquema) {
    // The number format is shared by the whole process. The old value is saved here and put back
    // in the destructor, so that two decimals do not leak into other tests; the expected texts
    // such as "12,50" depend on them.
    decimales_ = common::formatoSettings().CantidadDecimales;
    common::formatoSettings().CantidadDecimales = QStringLiteral("2");
    f = std::make_unique<cash::FrmSalidaCaja>();
    // The defaults are set before show(), because the opening values are checked with no further
    // call: the boxes must already hold EGC and C.
    f->TC_DEFAULT = QStringLiteral("EGC");
    f->CUENTA_DEFAULT = QStringLiteral("C");
    f->show();
    // Qt gives the keyboard focus to a widget of the active window, so the focusWidget() checks
    // mean nothing until this window is active.
    QApplication::setActiveWindow(f.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
  }
  ~Ventana() {
    // The window goes before the format is restored, so it lives its whole life with two decimals.
    // It also goes before the session and the dialogs it works with.
    f.reset();
    common::formatoSettings().CantidadDecimales = decimales_;
  }
  // The pointer from Campo is dereferenced unchecked, so campo must be a name the window knows.
  QLineEdit& caja(const char* campo) { return *f->Campo(QLatin1String(campo)); }
  // The box takes the focus and Enter is pressed in it.
  void enter(const char* campo) {
    // The focus is set first, so that Enter acts on the box as if the operator were in it; pending
    // events run afterwards, so that a focus change still queued has happened before the caller
    // looks.
    caja(campo).setFocus();
    QTest::keyClick(&caja(campo), Qt::Key_Return);
    QApplication::processEvents();
  }

  // Declaration order matters: the session must exist before the window is created, and members
  // are destroyed in reverse.
  cajatest::SesionCaja s;
  ScriptedDialogs dialogs;
  std::unique_ptr<cash::FrmSalidaCaja> f;
  QString decimales_;
};

TEST(FrmSalidaCaja, LosValoresPropuestosAlAbrir) {
  Ventana v;
  EXPECT_EQ(v.f->windowTitle(), QStringLiteral("Movimientos de Caja"));
  EXPECT_EQ(v.caja("TC").text(), QStringLiteral("EGC"));
  EXPECT_EQ(v.f->lblTC->text(), QStringLiteral("EGRESO DE CAJA"));
  // Branch, number and letter are joined to check the three at once: 0001 + 00000123 + A. The EGC
  // row that Ventana adds for A002 would give 0005 here, so this also shows that the first unit's
  // series is used.
  EXPECT_EQ(v.caja("SUCURSAL").text() + v.caja("NUMERO").text() + v.caja("LETRA").text(), QStringLiteral("000100000123A"));
  EXPECT_EQ(v.caja("Cuenta").text(), QStringLiteral("C"));
  EXPECT_EQ(v.f->lblcuenta->text(), QStringLiteral("CAJA EFECTIVO"));
  EXPECT_EQ(v.caja("CuentaContra").text(), QStringLiteral("K"));
  EXPECT_EQ(v.caja("Observaciones").text(), QStringLiteral("Egreso de caja"));
  // The day itself is not pinned, just its length: dd/mm/yyyy takes ten characters.
  EXPECT_EQ(v.caja("Fecha").text().size(), 10);
  EXPECT_TRUE(v.caja("Fecha").isEnabled());
  EXPECT_EQ(v.f->CmbTipo->currentText(), QStringLiteral("Egresos"));
  ASSERT_EQ(v.f->cboUNegocio->count(), 2) << "the first unit, then the other units beginning with A";
  EXPECT_EQ(v.f->cboUNegocio->itemText(0), QStringLiteral("A001 CASA CENTRAL"));
  EXPECT_EQ(v.f->cboUNegocio->itemText(1), QStringLiteral("A002 SUCURSAL NORTE"));
  EXPECT_TRUE(v.f->Optdonde[1]->isChecked());
  EXPECT_FALSE(v.f->ChkImprimirFiscal->isVisible());
}

TEST(FrmSalidaCaja, CadaReglaConSuMensaje) {
  // Each row is one refused entry. 31/02/2024 has the right shape but is no calendar day, while
  // 01/01/2019 is a real day outside the configured range. K is good as counterpart and refused as
  // cash account; C is the reverse. All rows share one window and leave their bad text behind, so
  // the message has to come from the box where Enter is pressed, not from a check of the whole
  // form.
  const struct {
    const char* campo;
    const char* texto;
    const char* mensaje;
  } casos[] = {
      {"Fecha", "31/02/2024", "Debe ingresar un formato de fecha válido."},
      {"Fecha", "01/01/2019", "La fecha ingresada no respeta los rangos informados en la configuración"},
      {"Cuenta", " ", "Debe ingresar una cuenta"},
      {"Cuenta", "ZZ", "La cuenta ingresada es incorrecta."},
      {"Cuenta", "K", "La cuenta ingresada es incorrecta. Debe ser una cuenta utilizada como Debitos/Creditos bancarios"},
      {"Importe", "abc", "Debe ingresar un valor numerico"},
      {"TC", "", "Debe ingresar un tipo de comprobante"},
      {"TC", "ZZZ", "El TC ingresado no es válido"},
      {"SUCURSAL", " ", "Debe ingresar un número de comprobante"},
      {"NUMERO", "", "Debe ingresar un número de comprobante"},
      {"LETRA", "", "Debe ingresar un número de comprobante"},
      {"CuentaContra", "", "Debe ingresar una cuenta de contra partida"},
      {"CuentaContra", "ZZ", "La cuenta ingresada no es válida"},
      {"CuentaContra", "C",
       "La cuenta ingresada no es válida, no se permite utilizar cuentas de medio de pago, las cuentas deben estar "
       "habilitadas para caja y bancos"},
      {"CuentaContra", "T",
       "La cuenta ingresada no es válida, no se permite utilizar cuentas de medio de pago, las cuentas deben estar "
       "habilitadas para caja y bancos"},
      {"CuentaContra", "B",
       "La cuenta ingresada no es válida, no se permite utilizar cuentas de medio de pago, las cuentas deben estar "
       "habilitadas para caja y bancos"},
  };
  Ventana v;
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.campo) + " " + c.texto);
    // The expectation is queued before the key is sent, because the message box opens while Enter
    // is being handled.
    v.dialogs.expectMsgBox()
        .prompt(QString::fromUtf8(c.mensaje))
        .title(QStringLiteral("KV - Aviso al Usuario"))
        .style(ui::vbCritical);
    // A disabled box takes neither focus nor keys, and the window can lock boxes by itself:
    // NUMERO, for one, is locked when there is no voucher type.
    v.caja(c.campo).setEnabled(true);
    v.caja(c.campo).setText(QString::fromUtf8(c.texto));
    v.enter(c.campo);
    EXPECT_TRUE(v.f->mError);
    EXPECT_EQ(QApplication::focusWidget(), &v.caja(c.campo)) << "the focus stays in the box";
  }
  // The last rows for both accounts were refused, so the descriptions are back to the placeholder.
  // A name left over from an earlier valid account would mislead the operator.
  EXPECT_EQ(v.f->lblcuenta->text(), QStringLiteral("..."));
  EXPECT_EQ(v.f->lblCuentaContra->text(), QStringLiteral("..."));
}

TEST(FrmSalidaCaja, LoQueLasReglasEscribenEnLaCaja) {
  // Accepted entries are rewritten in their stored form. EF and GV are replaced by the codes C and
  // K, the branch is padded to four digits and the number to eight. Amounts get two decimals by
  // rounding, not cutting: 1234,567 gives 1234,57, where cutting would give 1234,56. A minus sign
  // is kept.
  const struct {
    const char* campo;
    const char* texto;
    const char* queda;
  } casos[] = {{"Cuenta", "EF", "C"},      {"CuentaContra", "GV", "K"}, {"SUCURSAL", "2", "0002"},
               {"NUMERO", "15", "00000015"}, {"Importe", "12,5", "12,50"}, {"Importe", "1234,567", "1234,57"},
               {"Importe", "-50", "-50,00"}};
  Ventana v;
  for (const auto& c : casos) {
    v.caja(c.campo).setEnabled(true);
    v.caja(c.campo).setText(QLatin1String(c.texto));
    v.enter(c.campo);
    EXPECT_FALSE(v.f->mError) << c.campo;
    EXPECT_EQ(v.caja(c.campo).text(), QLatin1String(c.queda)) << c.campo;
    EXPECT_NE(QApplication::focusWidget(), &v.caja(c.campo)) << c.campo << ": the focus moves on";
  }
  EXPECT_EQ(v.f->lblCuentaContra->text(), QStringLiteral("GASTOS VARIOS"));
  v.enter("Observaciones");
  EXPECT_EQ(QApplication::focusWidget(), &v.caja("Observaciones")) << "Enter stays in the concept";
  EXPECT_EQ(v.caja("Observaciones").text(), QStringLiteral("Egreso de caja"));
}

TEST(FrmSalidaCaja, LasTeclasDeLaFechaYDelImporte) {
  Ventana v;
  QLineEdit& fecha = v.caja("Fecha");
  fecha.setFocus();
  fecha.clear();
  // Just the eight digits are typed; the two slashes come from the window's key handling.
  QTest::keyClicks(&fecha, QStringLiteral("15032024"));
  EXPECT_EQ(fecha.text(), QStringLiteral("15/03/2024"));
  // Two digits is where the first slash belongs, so this is the length at which a Backspace
  // treated like a digit would show up.
  fecha.setText(QStringLiteral("12"));
  fecha.setCursorPosition(2);
  QTest::keyClick(&fecha, Qt::Key_Backspace);
  EXPECT_EQ(fecha.text(), QStringLiteral("1")) << "Backspace adds no slash";

  QLineEdit& importe = v.caja("Importe");
  importe.setFocus();
  importe.clear();
  // Of the six keys, a and x are dropped and the comma passes. The text stays "12,5" while typing;
  // the second decimal is filled in when Enter is pressed.
  QTest::keyClicks(&importe, QStringLiteral("1a2,5x"));
  EXPECT_EQ(importe.text(), QStringLiteral("12,5")) << "letters refused as typed";
}

// The keypad cannot write to the widget that has the focus, since using it moves the focus away.
// The window has to remember the last box that had it, here CuentaContra, even though a button
// holds the focus when the value arrives.
TEST(FrmSalidaCaja, ElTecladoEscribeEnLaUltimaCajaConFoco) {
  Ventana v;
  v.caja("CuentaContra").setFocus();
  QApplication::processEvents();
  v.f->CmdGuardar->setFocus();  // the keypad's keys take the focus away
  v.f->UCTecladoNum1->setImporte(QStringLiteral("77"));
  EXPECT_EQ(v.caja("CuentaContra").text(), QStringLiteral("77"));
}

TEST(FrmSalidaCaja, OtraUnidadRenumera) {
  Ventana v;
  // The A002 row was seeded with branch 5 and A_ULTIMO_NRO 10, and the window proposes 0005 and
  // 00000010. That column therefore holds the next number to use, not the last one used.
  v.f->cboUNegocio->setCurrentIndex(1);
  EXPECT_EQ(v.caja("SUCURSAL").text() + v.caja("NUMERO").text(), QStringLiteral("000500000010"));
  v.f->cboUNegocio->setCurrentIndex(0);
  EXPECT_EQ(v.caja("SUCURSAL").text() + v.caja("NUMERO").text(), QStringLiteral("000100000123"));
  // Without a voucher type there is no series to number from, so the three parts are emptied, not
  // left with the old number, and the number box is locked.
  v.caja("TC").clear();
  v.f->AsignaNumeracion();
  EXPECT_EQ(v.caja("SUCURSAL").text() + v.caja("NUMERO").text() + v.caja("LETRA").text(), QString());
  EXPECT_FALSE(v.caja("NUMERO").isEnabled());
}

TEST(FrmSalidaCaja, F2GrabaYDejaLaVentanaParaElSiguiente) {
  Ventana v;
  // setText skips the Enter rule of the box, so saving has to cope with an amount not yet
  // formatted.
  v.caja("Importe").setText(QStringLiteral("150"));
  v.f->CmbTipo->setCurrentText(QStringLiteral("ingresos"));
  v.caja("Observaciones").setText(QStringLiteral("Cambio"));
  // The key goes to the box being edited, not to the window, since F2 must work from wherever the
  // operator is typing.
  QTest::keyClick(&v.caja("Observaciones"), Qt::Key_F2);
  EXPECT_EQ(v.s.cuenta(QStringLiteral("MV_ASIENTOS WHERE TC = 'EGC' AND NUMERO = '00000123'")), 2);
  EXPECT_EQ(v.s.cuenta(QStringLiteral("MV_APLICACION WHERE TC = 'VJ'")), 1);
  // After a save the window is ready for the next entry: 123 is used and 124 proposed, the amount
  // is empty and the concept is back to its default.
  EXPECT_EQ(v.caja("NUMERO").text(), QStringLiteral("00000124"));
  EXPECT_EQ(v.caja("Importe").text(), QString());
  EXPECT_EQ(v.caja("Observaciones").text(), QStringLiteral("Egreso de caja"));
  EXPECT_EQ(v.f->CmbTipo->currentText(), QStringLiteral("ingresos")) << "the kind stays";
  EXPECT_EQ(QApplication::focusWidget(), &v.caja("Importe"));
  EXPECT_TRUE(v.f->isVisible());
  QTest::keyClick(&v.caja("Importe"), Qt::Key_Escape);
  EXPECT_FALSE(v.f->isVisible()) << "Esc hides the window";
}

// A negative amount typed and saved keeps the sides of its kind: the header carries its sign,
// both lines the amount.
TEST(FrmSalidaCaja, UnImporteNegativoSeGrabaConLosLadosDeSuTipo) {
  Ventana v;
  // Typed key by key and not set, so that the minus sign goes through the same filter that refuses
  // letters.
  v.caja("Importe").setFocus();
  QTest::keyClicks(&v.caja("Importe"), QStringLiteral("-50"));
  QTest::keyClick(&v.caja("Importe"), Qt::Key_Return);
  EXPECT_FALSE(v.f->mError);
  EXPECT_EQ(v.caja("Importe").text(), QStringLiteral("-50,00"));
  QTest::keyClick(&v.caja("Observaciones"), Qt::Key_F2);
  const QString filas = QStringLiteral("MV_ASIENTOS WHERE TC = 'EGC' AND NUMERO = '00000123'");
  EXPECT_EQ(v.s.cuenta(filas), 2);
  EXPECT_EQ(v.s.cuenta(filas + QStringLiteral(" AND CABIMPORTE = -50 AND IMPORTE = 50")), 2);
  // One H among the two lines leaves the other on the opposite side, so the entry still balances.
  EXPECT_EQ(v.s.cuenta(filas + QStringLiteral(" AND [DEBE-HABER] = 'H'")), 1);
}

// The taken key is inserted after the window is open, so its proposal 00000123 is already stale
// when saving. The save moves on to 00000124, tells the operator once and proposes 00000125 for
// the next entry.
TEST(FrmSalidaCaja, UnNumeroTomadoSeReemplazaSinPreguntar) {
  Ventana v;
  Reportes reportes;
  // Another workstation saved 00000123 after this window proposed it.
  v.s.db.execute(QStringLiteral(
      "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, SECUENCIA, CUENTA, Importe) VALUES ('EGC', '0001', '00000123', "
      "'A', 1, 'C', 1)\n"
      "INSERT INTO V_MV_CTROL_CPTE (TC, SUCURSAL, NUMERO, LETRA) VALUES ('EGC', '0001', '00000123', 'A')"));
  v.caja("Importe").setText(QStringLiteral("150"));
  // Printing is switched on to prove that the report selects the number really saved, not the one
  // first proposed.
  v.f->ChkImprimir->setChecked(true);
  v.dialogs.expectMsgBox()
      .prompt(QStringLiteral("El numero asignado es: 0001 00000124A"))
      .title(QStringLiteral("Aviso al Operador"))
      .style(ui::vbInformation);
  // Lower case on purpose: other tests send GRABAR, and both must reach the same action.
  v.f->EjecutaAccion(QStringLiteral("grabar"));
  EXPECT_EQ(v.s.cuenta(QStringLiteral("MV_ASIENTOS WHERE NUMERO = '00000124'")), 2);
  ASSERT_EQ(reportes.pedidos.size(), 1);
  EXPECT_TRUE(reportes.pedidos[0].seleccion.contains(QStringLiteral("{MV_ASIENTOS.NUMERO} = '00000124'")));
  EXPECT_EQ(v.caja("NUMERO").text(), QStringLiteral("00000125"));
}

TEST(FrmSalidaCaja, CincoNumerosTomadosYSeRinde) {
  // Every movement without an origin writes the same application key: with it unique and
  // taken, every attempt meets a duplicate.
  Ventana v(QStringLiteral("INSERT INTO MV_APLICACION (TC, SUCURSAL, NUMERO, LETRA) VALUES ('VJ', '', '', '')\n"),
            QStringLiteral("CREATE UNIQUE INDEX UX_APLICACION_PRUEBA ON MV_APLICACION (TC, SUCURSAL, NUMERO, LETRA)"));
  Reportes reportes;
  v.caja("Importe").setText(QStringLiteral("150"));
  v.f->ChkImprimir->setChecked(true);
  v.dialogs.expectMsgBox()
      .prompt(QStringLiteral("Se ha detectado la numeracion duplicada!\r\nCambie la misma y vuelva a intentarlo!"))
      .title(QString::fromUtf8("Atención"))
      .style(ui::vbInformation);
  v.f->EjecutaAccion(QStringLiteral("GRABAR"));
  // One transaction per attempt, five in all, and then the window gives up. Each attempt was
  // undone, which is why no entry line remains.
  EXPECT_EQ(v.s.enviadosCon(QStringLiteral("BEGIN TRANSACTION")), 5);
  EXPECT_EQ(v.s.cuenta(QStringLiteral("MV_ASIENTOS")), 0);
  EXPECT_TRUE(reportes.pedidos.isEmpty());
  // Nothing was saved, so the operator can change the number and try again without retyping. The
  // text went in as "150" and now reads "150,00", so the amount rule also runs on saving.
  EXPECT_EQ(v.caja("Importe").text(), QStringLiteral("150,00")) << "the amount is kept";
}

TEST(FrmSalidaCaja, OtraFallaNoImprimeYPreparaElSiguiente) {
  Ventana v;
  Reportes reportes;
  // The failure hits the second statement of the save, when one entry line has already been
  // inserted. Finding no rows afterwards shows that the first was rolled back too.
  v.s.guion->fallaEnSentencia = 2;
  // This is not a duplicate key, so the window shows the database's own message and does not try
  // another number.
  v.s.guion->errorSentencia = scriptstest::error(515, QStringLiteral("No se admite NULL en CUENTA"));
  v.caja("Importe").setText(QStringLiteral("150"));
  v.f->ChkImprimir->setChecked(true);
  v.dialogs.expectMsgBox().prompt(QStringLiteral("No se admite NULL en CUENTA")).title(QStringLiteral("KV - Aviso al Usuario"));
  v.f->EjecutaAccion(QStringLiteral("GRABAR"));
  EXPECT_EQ(v.s.cuenta(QStringLiteral("MV_ASIENTOS")), 0);
  EXPECT_EQ(v.s.cuenta(QStringLiteral("MV_APLICACION")), 0);
  EXPECT_TRUE(reportes.pedidos.isEmpty());
  // Unlike the case of five duplicates, the amount is cleared here. The number is proposed again
  // because the failed save did not use it up.
  EXPECT_EQ(v.caja("Importe").text(), QString());
  EXPECT_EQ(v.caja("NUMERO").text(), QStringLiteral("00000123"));
}

TEST(FrmSalidaCaja, ImprimeEnLosFormatosMarcados) {
  Ventana v;
  Reportes reportes;
  v.caja("Importe").setText(QStringLiteral("150"));
  v.f->ChkImprimir->setChecked(true);
  v.f->ChkImprimirComandera->setChecked(true);
  // Option 0 sends the print to the screen; the window opens with option 1 marked.
  v.f->Optdonde[0]->setChecked(true);
  v.f->EjecutaAccion(QStringLiteral("GRABAR"));
  // Each marked format makes its own request, the normal one first and the 80 mm one second. Both
  // carry the same destination, selection and formulas.
  ASSERT_EQ(reportes.pedidos.size(), 2);
  EXPECT_EQ(reportes.pedidos[0].reporte, QStringLiteral("Asientos"));
  EXPECT_EQ(reportes.pedidos[1].reporte, QStringLiteral("Asientos_80mm"));
  for (const helper::PedidoReporte& p : reportes.pedidos) {
    EXPECT_EQ(p.destino, helper::ClsReportes::DestinoPantalla());
    // The four parts of the key are all in the selection; leaving one out could pull other
    // vouchers into the print.
    EXPECT_EQ(p.seleccion, QStringLiteral("{MV_ASIENTOS.TC} = 'EGC' AND {MV_ASIENTOS.SUCURSAL} = '0001' AND "
                                          "{MV_ASIENTOS.NUMERO} = '00000123' AND {MV_ASIENTOS.LETRA} = 'A'"));
    EXPECT_EQ(p.formulasNombradas[0], QStringLiteral("EMPRESA = 'EMPRESA DEMO'"));
    EXPECT_EQ(p.formulasNombradas[1], QStringLiteral("ENQUEMONEDA = '1'"));
  }
}

}  // namespace
}  // namespace frmsalidacaja_test
