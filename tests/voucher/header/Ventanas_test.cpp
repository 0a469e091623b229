// The menu's side windows and simple commands: what each hands its window and what the form
// does with the answer, against recording windows.
#include "voucher/header/CabeceraFixture.h"
#include "voucher/header/LateralesFakes.h"
#include "voucher/FormFixture.h"

#include "articles/FrmArtAlta.h"
#include "cash/FrmFhOperativa.h"
#include "cash/FrmSalidaCaja.h"
#include "cash/frmCierreZVentas.h"
#include "data/Session.h"
#include "platform/ui/ActionBar.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FrmMsgBox.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/types/CatalogoTC.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <functional>
#include <gtest/gtest.h>

namespace ventanas_test {
namespace {

using namespace lateralestest;
namespace col = common::ColArticulo;

struct Laterales : cabeceratest::Cabecera {
  Laterales()
      : Cabecera(cabeceratest::cuenta(QStringLiteral("1110100001"), QString(), QStringLiteral("CODIGOOPCIONAL"),
                                      QStringLiteral("' 01 '")) +
                 cabeceratest::cuenta(QStringLiteral("1110100002"), QString(), QStringLiteral("CODIGOOPCIONAL"),
                                      QStringLiteral("'02'"))) {
    servicios = &form.instala<ServiciosLaterales>(r);
    laterales = &form.instala<LateralesVentanas>(r);
    form.instala<FacturaElectronicaLateral>(r);
    form.instala<BalanzaLateral>(r);
    form.instala<ValidacionLateral>(r);
    form.instala<CabeceraLateral>(r);
    arranque = &form.instala<ArranqueLateral>();
    form.instala<ReinicioLateral>(r);
    // A type whose code differs from its base type: the tests can then tell whether a command
    // hands over FC-C or FC.
    form.CmbTC->addItem(voucher::EntradaTC(QStringLiteral("Factura Contado"), QStringLiteral("FC-C")));
    tipo("FC-C");
    vouchertest::disponeGrillas(form, 2);
    // Row 1 is the current row that the article and price commands act on; row 2 serves to show
    // that other rows are left alone.
    form.MSFlexGrid2.setRow(1);
    caja("CUENTA").setText(QStringLiteral("000123"));
    caja("IDLISTA").setText(QStringLiteral("1"));
  }
  // The item's command as the menu runs it.
  QStringList ejecuta(const char* item) {
    // Clearing first drops whatever the setup or an earlier command recorded, so the result
    // belongs to this item alone. A missing item fails the test but does not crash it.
    r.clear();
    QAction* a = form.findChild<QAction*>(QLatin1String(item));
    EXPECT_NE(a, nullptr) << item;
    if (a) a->trigger();
    return r;
  }
  QStringList r;
  ServiciosLaterales* servicios = nullptr;
  LateralesVentanas* laterales = nullptr;
  ArranqueLateral* arranque = nullptr;
};

// The registration window, when it opens, records what it was given and ends as the operator
// would: a save that handed back `codigo`, or Esc.
void esperaAlta(Laterales& t, bool acepta, const QString& codigo = QString()) {
  // This only registers the script; it runs later, when the command opens the window. That is why
  // t is captured by reference, while acepta and codigo, which are gone by then, are copied.
  t.dialogs.expectModal().form(QStringLiteral("FrmArtAlta")).drive([&t, acepta, codigo](QDialog& d) {
    auto& f = static_cast<articles::FrmArtAlta&>(d);
    articles::EstadoArtAlta& e = f.estado();
    // Recorded before anything is changed, so it shows the values the command passed in.
    t.r << QStringLiteral("FrmArtAlta Codigo=[%1] pIdLista=[%2]").arg(f.Campo(QStringLiteral("Codigo"))->text(), e.pIdLista);
    if (!acepta) {
      f.cmdCancelar_Click();
      return;
    }
    // What a save leaves behind: the accepted flag and the new code. The window is then hidden,
    // not destroyed, so the command can still read them.
    e.pAceptar = true;
    e.CodArtNuevo = codigo;
    f.hide();
  });
}

// Each command against its window: what it passes, and what follows it.
TEST(VentanasLaterales, CadaComandoPasaSusValores) {
  // prepara adjusts a fresh form before the item is triggered, and esperado is the complete
  // record, so an extra call fails as well as a missing one.
  struct Caso {
    const char* item;
    std::function<void(Laterales&)> prepara;
    QStringList esperado;
  };
  const auto nada = [](Laterales&) {};
  const Caso casos[] = {
      {"MnuDetalleDeuda", nada, {QStringLiteral("FrmDetalleSaldoAnterior pCuenta=[000123]")}},
      {"MnuDetalleDeuda", [](Laterales& t) { t.caja("CUENTA").clear(); }, {QStringLiteral("FrmDetalleSaldoAnterior pCuenta=[]")}},
      {"MnuRelacionadosVenta", [](Laterales& t) { t.form.MSFlexGrid2.setTextMatrix(1, col::IdArticulo, QStringLiteral(" 1001 ")); },
       {QStringLiteral("FrmArtRelacionadosVenta jArt=[ 1001 ]")}},
      {"MnuDatosZona", nada, {QStringLiteral("FrmDatosReparto")}},
      {"Mnu_VerificarNumeracioneFC", nada, {QStringLiteral("VerificaNumeracionFE TC=[]")}},
      {"mnuGrabarAnchocol",
       [](Laterales& t) {
         // The expectation has to be registered before the command runs, because the note opens in
         // the middle of it. The callback checks the text, the title and the wait, then returns 1
         // as the window's result.
         t.dialogs.expectModal().form(QStringLiteral("FrmMsgBox")).answer([](QDialog& d) {
           const auto& nota = static_cast<ui::FrmMsgBox&>(d);
           EXPECT_EQ(nota.Mensaje, QStringLiteral("configuracion grabada"));
           EXPECT_EQ(nota.Titulo, QStringLiteral("ATENCION"));
           EXPECT_EQ(nota.Espera, 2);
           return 1;
         });
       },
       {QStringLiteral("GrabaAnchoColumnas")}},
      {"MnuBuscarClientes", nada, {QStringLiteral("CmdConsultar TXTFIELDS=[]")}},
      {"Mnu_ConfigBalanza", nada, {QStringLiteral("frmProps")}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.item);
    // A new form per case, so a cleared account or an edited cell does not carry over to the next
    // command. The table shows values going out untouched: a blank account is passed as empty, and
    // the article keeps the blanks around 1001.
    Laterales t;
    c.prepara(t);
    EXPECT_EQ(t.ejecuta(c.item), c.esperado);
  }
}

// The window is opened twice on one form. Accepting 06/03/2024 writes the label; closing the
// second time with reject must neither change it nor end the program.
TEST(VentanasLaterales, FechaOperativaYBusquedaDeClientesDejanSuRastro) {
  Laterales t;
  t.dialogs.expectModal().form(QStringLiteral("FrmFhOperativa")).drive([](QDialog& d) {
    auto& w = static_cast<cash::FrmFhOperativa&>(d);
    w.txtFields(0)->setText(QStringLiteral("06/03/2024"));
    w.CmdSearch_Click();
  });
  t.ejecuta("mnuFhOperativa");
  EXPECT_EQ(t.form.lblOperativa->text(), QStringLiteral("Fh.Operativa: 06/03/2024"));
  // Hidden, not unloaded: the next call shows it as it was left.
  auto* ventana = t.form.findChild<cash::FrmFhOperativa*>();
  ASSERT_NE(ventana, nullptr);
  t.dialogs.expectModal().form(QStringLiteral("FrmFhOperativa")).drive([ventana](QDialog& d) {
    // The same object and not a new one, which is why the date typed the first time is still in
    // its box.
    EXPECT_EQ(&d, ventana);
    EXPECT_EQ(static_cast<cash::FrmFhOperativa&>(d).txtFields(0)->text(), QStringLiteral("06/03/2024"));
    d.reject();
  });
  t.ejecuta("mnuFhOperativa");
  EXPECT_EQ(t.form.lblOperativa->text(), QStringLiteral("Fh.Operativa: 06/03/2024")) << "closed: the date stays";
  EXPECT_FALSE(t.form.Terminado()) << "a date was accepted in the run";

  // Turned off first, so finding it on afterwards is the command's doing. The command also makes
  // the account box the active field and turns its CausesValidation flag off.
  t.form.UtilKit1->setPermiteConsulta(false);
  t.ejecuta("MnuBuscarClientes");
  EXPECT_TRUE(t.form.UtilKit1->PermiteConsulta());
  EXPECT_EQ(t.form.estado.mCampoActivo, &t.caja("CUENTA"));
  EXPECT_FALSE(ui::CausesValidation(&t.caja("CUENTA")));
}

// In point-of-sale mode only the balance is told; no detail window opens.
TEST(VentanasLaterales, DeudaEnPuntoDeVentaSoloMuestraElSaldo) {
  Laterales t;
  // A server name in this setting is what puts the form in point-of-sale mode here.
  t.setCfg(QStringLiteral("TPV_SERVER"), QStringLiteral("SRV1"));
  t.db.execute(QStringLiteral("INSERT INTO VE_SALDOSCTA (Cuenta, Saldo) VALUES ('000123', 1500)"));
  // A second account's balance, so that the 1500 in the message can only come from looking up
  // 000123.
  t.db.execute(QStringLiteral("INSERT INTO VE_SALDOSCTA (Cuenta, Saldo) VALUES ('000124', 99)"));
  t.dialogs.expectMsgBox()
      .title(QStringLiteral(" AVISO AL OPERADOR "))
      .style(ui::vbInformation)
      .prompt(QStringLiteral("Se encuentra trabajando en modo Punto de Venta, no se puede mostrar el detalle.\r\n\r\n"
                             "El saldo Actual del cliente es: 1500"));
  EXPECT_TRUE(t.ejecuta("MnuDetalleDeuda").isEmpty());
}

TEST(VentanasLaterales, ModoDeTrabajoPuntoDeVentaReduceLaPantallaYValidaLaCuenta) {
  for (bool tpv : {false, true}) {
    SCOPED_TRACE(tpv);
    Laterales t;
    t.arranque->tpv = tpv;
    // Shown beforehand, so a hidden box afterwards can only be the effect of the command.
    t.form.chkDatosImg->show();
    t.dialogs.expectModal().form(QStringLiteral("frmModoTrabajo"));
    EXPECT_EQ(t.ejecuta("Mnu_mododetrabajo"), (QStringList{QStringLiteral("CampoValida TXTFIELDS=[000123]")}));
    EXPECT_EQ(t.form.estado.EsModoTrabajoTPV, tpv);
    EXPECT_EQ(t.form.chkDatosImg->isHidden(), tpv);  // the reduced layout hides "Info"
  }
}

// The scale button follows the setting after the dialog, whatever it was before.
TEST(VentanasLaterales, BalanzaSigueLaConfiguracion) {
  // In three of the four rows the button starts in the opposite state, so the command has to set
  // it in both directions; the SI row shows that an enabled button stays so. Case is ignored, and
  // a missing value counts as no.
  const struct {
    const char* valor;
    bool antes, despues;
  } casos[] = {{"si", false, true}, {"SI", true, true}, {nullptr, true, false}, {"NO", true, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor ? c.valor : "(sin fila)");
    Laterales t;
    t.setCfg(QStringLiteral("UsaBalanzaVentas"), c.valor ? QLatin1String(c.valor) : QString());
    t.form.CMdPesar->setEnabled(c.antes);
    t.ejecuta("Mnu_ConfigBalanza");
    EXPECT_EQ(t.form.CMdPesar->isEnabled(), c.despues);
  }
}

// The dialog lists the stored lines of the base type; only the price column takes the choice.
TEST(VentanasLaterales, UltimosPreciosPasanElTipoBaseYEscribenSoloElPrecio) {
  Laterales t;
  t.form.MSFlexGrid2.setTextMatrix(1, col::IdArticulo, QStringLiteral("1001"));
  t.form.MSFlexGrid2.setTextMatrix(1, col::Importe, QStringLiteral("100"));
  t.form.MSFlexGrid2.setTextMatrix(1, col::Cant, QStringLiteral("2"));
  t.laterales->precioElegido = rt::Money::fromDouble(150);
  t.form.estado.PermiteModificarPrecio = true;
  EXPECT_EQ(t.ejecuta("MnuUltimosPrecios"),
            QStringList{QStringLiteral("FrmMuestraUltimosPrecios pCuenta=[000123] pIdArticulo=[1001] pTC=[FC]")});
  EXPECT_EQ(t.form.MSFlexGrid2.TextMatrix(1, col::Importe), QStringLiteral("150"));
  EXPECT_EQ(t.form.MSFlexGrid2.TextMatrix(1, col::Cant), QStringLiteral("2"));

  // A zero price, a refused dialog or an operator without the right leave the grid alone.
  const struct {
    double precio;
    bool aceptado, derecho;
  } nada[] = {{0, true, true}, {150, false, true}, {150, true, false}};
  for (const auto& c : nada) {
    Laterales u;
    u.form.MSFlexGrid2.setTextMatrix(1, col::Importe, QStringLiteral("100"));
    u.laterales->precioElegido = rt::Money::fromDouble(c.precio);
    u.laterales->precioAceptado = c.aceptado;
    u.form.estado.PermiteModificarPrecio = c.derecho;
    u.ejecuta("MnuUltimosPrecios");
    EXPECT_EQ(u.form.MSFlexGrid2.TextMatrix(1, col::Importe), QStringLiteral("100"));
  }

  // With the detail locked the window is not even opened, hence the empty record.
  Laterales bloqueado;
  bloqueado.form.estado.DetalleBloqueado = true;
  EXPECT_TRUE(bloqueado.ejecuta("MnuUltimosPrecios").isEmpty());
}

// The four blocks go through the refusal when the setting is off, a code handed back, a save
// without a code, and a cancelled window.
TEST(VentanasLaterales, MaestroDeArticulos) {
  {
    Laterales t;
    t.setCfg(QStringLiteral("ArticulosPermitealtaAutomatica"), QStringLiteral("NO"));
    t.dialogs.expectMsgBox()
        .title(QStringLiteral("Aviso al operador"))
        .style(ui::vbInformation)
        .prompt(QStringLiteral("Para utilizar esta opcion, debe configurar Alta Automatica de Articulos, desde "
                               "configuracion general"));
    EXPECT_TRUE(t.ejecuta("mnumaestroart").isEmpty());
  }
  {
    Laterales t;
    t.setCfg(QStringLiteral("ArticulosPermitealtaAutomatica"), QStringLiteral("si"));
    // The window's list is its own setting, whatever the voucher's.
    t.caja("IDLISTA").setText(QStringLiteral("2"));
    t.setCfg(QStringLiteral("Velm_ListaPR"), QStringLiteral("3"));
    // The text of the active field becomes the window's starting code: A goes in, A1 comes back,
    // and the box is then validated with A1 in it, as if the operator had typed it.
    t.form.txtEdit2->setText(QStringLiteral("A"));
    t.form.estado.mCampoActivo = t.form.txtEdit2;
    esperaAlta(t, true, QStringLiteral("A1"));
    EXPECT_EQ(t.ejecuta("mnumaestroart"), (QStringList{QStringLiteral("FrmArtAlta Codigo=[A] pIdLista=[3]"),
                                                      QStringLiteral("CampoValida txtEdit2=[A1]")}));
  }
  {
    // Nothing chosen: the whole current row goes, even one that held an article.
    Laterales t;
    t.setCfg(QStringLiteral("ArticulosPermitealtaAutomatica"), QStringLiteral("SI"));
    // With no active field the code goes out empty, even though txtEdit2 holds 1001. This block
    // sets no Velm_ListaPR, and the list is passed as a single blank.
    t.form.estado.mCampoActivo = nullptr;
    for (int c : {col::IdArticulo, col::Descripcion, col::Cant, col::Importe})
      t.form.MSFlexGrid2.setTextMatrix(1, c, QStringLiteral("x"));
    t.form.MSFlexGrid2.setTextMatrix(2, col::IdArticulo, QStringLiteral("1002"));
    t.form.txtEdit2->setText(QStringLiteral("1001"));
    // Accepted with no code given, so the new article is an empty text: the edit box is emptied
    // and row 1 cleared.
    esperaAlta(t, true);
    EXPECT_EQ(t.ejecuta("mnumaestroart"), QStringList{QStringLiteral("FrmArtAlta Codigo=[] pIdLista=[ ]")});
    EXPECT_EQ(t.form.txtEdit2->text(), QString());
    // Goes through all the columns, not just the four filled above, while the 1002 in row 2 shows
    // that the clearing stops at the current row.
    for (int c = 0; c < t.form.MSFlexGrid2.Cols(); ++c) EXPECT_EQ(t.form.MSFlexGrid2.TextMatrix(1, c), QString()) << c;
    EXPECT_EQ(t.form.MSFlexGrid2.TextMatrix(2, col::IdArticulo), QStringLiteral("1002"));
  }
  {
    Laterales t;
    t.setCfg(QStringLiteral("ArticulosPermitealtaAutomatica"), QStringLiteral("SI"));
    // Esc leaves the row as it was, in contrast to a save without a code.
    esperaAlta(t, false);
    t.form.MSFlexGrid2.setTextMatrix(1, col::IdArticulo, QStringLiteral("1001"));
    t.ejecuta("mnumaestroart");
    EXPECT_EQ(t.form.MSFlexGrid2.TextMatrix(1, col::IdArticulo), QStringLiteral("1001"));
  }
}

// The closing window gets the operating date and the session's box fitted to 4, and a Z there
// ends the program through the form.
TEST(VentanasLaterales, CierreZAbreLaVentanaConSusValores) {
  // The box 1 of the session reaches the window as "   1", right-aligned to four characters.
  Laterales t;
  data::Session::current().IdCaja = QStringLiteral("1");
  t.modulo().FechaOperativa = QStringLiteral("05/03/2024");
  QString fecha, caja;
  t.dialogs.expectModal().form(QStringLiteral("frmCierreZVentas")).title(QStringLiteral("CIERRE Z")).answer([&](QDialog& d) {
    auto& w = static_cast<cash::frmCierreZVentas&>(d);
    // Read inside the callback, while the window is certain to exist; the checks come after the
    // command returns.
    fecha = w.FhOperativa;
    caja = w.IdCaja;
    // Stands for a Z carried out in the window. The form must end up terminated although the
    // dialog's own result is 0.
    w.TerminaPrograma();
    return 0;
  });
  t.ejecuta("mnuCierreZ");
  EXPECT_EQ(fecha, QStringLiteral("05/03/2024"));
  EXPECT_EQ(caja, QStringLiteral("   1"));
  EXPECT_TRUE(t.form.Terminado());
}

// The cash outflow opens the cash movement window with the type and the cash account found by
// its optional code, and unloads it afterwards.
TEST(VentanasLaterales, EgresosDeCajaAbreLaVentanaConSusValores) {
  // The blanks around EGC are dropped before it becomes the window's type. Payment means 01 is
  // matched with the optional code stored as " 01 ", so account 1110100001 is chosen and not the
  // one with 02.
  Laterales t;
  t.setCfg(QStringLiteral("EQU_CYB_CreditoCaja"), QStringLiteral(" EGC "));
  t.setCfg(QStringLiteral("MedioDePagoContado"), QStringLiteral("01"));
  // A range this wide takes in the date of the run.
  t.setCfg(QStringLiteral("FECHAOPERDESDE"), QStringLiteral("01/01/2000"));
  t.setCfg(QStringLiteral("FECHAOPERHASTA"), QStringLiteral("31/12/2099"));
  // Copied out of the window because it no longer exists when the command returns.
  QString tc, cuenta;
  t.dialogs.expectModal().form(QStringLiteral("FrmSalidaCaja")).title(QStringLiteral("Movimientos de Caja")).answer([&](QDialog& d) {
    auto& w = static_cast<cash::FrmSalidaCaja&>(d);
    tc = w.TC_DEFAULT;
    cuenta = w.CUENTA_DEFAULT;
    return 0;
  });
  t.ejecuta("MnuEgresosCaja");
  EXPECT_EQ(tc, QStringLiteral("EGC"));
  EXPECT_EQ(cuenta, QStringLiteral("1110100001"));
  EXPECT_EQ(t.form.findChild<cash::FrmSalidaCaja*>(), nullptr) << "unloaded when it returns";
}

}  // namespace
}  // namespace ventanas_test
