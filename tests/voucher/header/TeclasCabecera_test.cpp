// The header boxes' keys with real events under offscreen: Enter, Up and Down validate and move
// on, a refused box keeps the focus, the account and document boxes stay, a box left by other
// means is validated once when the voucher's number is filled; the delivery-run box and the
// customer's notes. The field validation is a recording fake.
#include "voucher/header/CabeceraFixture.h"

#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/FormFixture.h"
#include "voucher/header/Cabecera.h"
#include "voucher/validation/Validacion.h"

#include <QTest>

namespace teclascabecera_test {
namespace {

// Stands in for the real field checks, so the tests see which boxes the key and focus handling
// asks about, in what order and how often. Unless a field is listed in rechaza, it is accepted.
class ValidacionGuionada : public voucher::Validacion {
 public:
  using Validacion::Validacion;
  QStringList validados;
  QStringList rechaza;  // DataFields refused
  bool CampoValida(QLineEdit& Control) override {
    // The delivery-run box is recognised by its object name and recorded as IDREPARTO; other boxes
    // are recorded under their DataField. Names put in rechaza must use the same spelling.
    const QString campo = Control.objectName() == QLatin1String("txtReparto") ? QStringLiteral("IDREPARTO") : ui::DataField(&Control);
    validados << campo;
    // The outcome goes out twice, as the shared error flag and as the return value, and the two
    // must agree.
    estado.mErrorValidacion = rechaza.contains(campo);
    return !estado.mErrorValidacion;
  }
};

// Focus can only be tested on an active window, so the constructor shows the form and waits for
// it. The validacion member is initialised before the constructor body runs, so the fake is
// already in place when the window first takes focus.
struct Teclas : cabeceratest::Cabecera {
  Teclas() { EXPECT_TRUE(vouchertest::muestraActivo(form)); }
  // The focus to a box as a click gives it.
  bool enfoca(QWidget& w) {
    w.setFocus(Qt::MouseFocusReason);
    // The focus may arrive some event-loop turns later, so this polls for up to five seconds
    // instead of checking once.
    return QTest::qWaitFor([&] { return w.hasFocus(); }, 5000);
  }
  // Unlike enfoca it sets nothing: it waits for a move that the form itself should make.
  bool tieneFoco(const char* campo) {
    QLineEdit& c = caja(campo);
    return QTest::qWaitFor([&] { return c.hasFocus(); }, 5000);
  }
  // Lets the queued moves run.
  void asienta() {
    // Several rounds, because handling one queued event can post another. Tests that expect the
    // focus to stay need this, since they have no change to wait for.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  ValidacionGuionada& validacion = form.instala<ValidacionGuionada>();
};

// Enter and Down lead from Nombre to DOMICILIO, and Up leads back to SucursalCuenta. In all three
// cases the box left is validated exactly once, and a fresh form per key keeps the records apart.
TEST(TeclasCabecera, EnterYAbajoValidanYSiguenArribaVuelve) {
  const struct {
    Qt::Key tecla;
    const char* destino;
  } casos[] = {{Qt::Key_Return, "DOMICILIO"}, {Qt::Key_Down, "DOMICILIO"}, {Qt::Key_Up, "SucursalCuenta"}};
  for (const auto& c : casos) {
    Teclas t;
    t.caja("Nombre").setText(QStringLiteral("Juan"));
    ASSERT_TRUE(t.enfoca(t.caja("Nombre")));
    QTest::keyClick(&t.caja("Nombre"), c.tecla);
    EXPECT_TRUE(t.tieneFoco(c.destino)) << c.destino;
    EXPECT_EQ(t.validacion.validados, QStringList{QStringLiteral("Nombre")});
    EXPECT_EQ(t.texto("Nombre"), QStringLiteral("Juan"));  // Enter reaches no box
  }
}

TEST(TeclasCabecera, UnaCajaRechazadaSeQuedaConElFoco) {
  Teclas t;
  t.validacion.rechaza << QStringLiteral("Nombre");
  t.caja("Nombre").setText(QStringLiteral("x"));
  ASSERT_TRUE(t.enfoca(t.caja("Nombre")));
  QTest::keyClick(&t.caja("Nombre"), Qt::Key_Return);
  // Without this the focus check could pass merely because a queued move had not run yet.
  t.asienta();
  EXPECT_TRUE(t.caja("Nombre").hasFocus());
  EXPECT_EQ(t.validacion.validados.size(), 1);
}

// The fake refuses nothing here, so staying put is the boxes' own rule and not the result of a
// failed validation. The account box stays only while blank: with C1 in it, Enter goes on to
// SucursalCuenta.
TEST(TeclasCabecera, LaCuentaVaciaYElDocumentoNoSeMueven) {
  for (const char* campo : {"CUENTA", "DOCUMENTONUMERO"}) {
    Teclas t;
    // The account box is tried blank and the document box filled, so the latter's staying is not
    // due to an empty value.
    if (QLatin1String(campo) == QLatin1String("DOCUMENTONUMERO")) t.caja(campo).setText(QStringLiteral("20123456786"));
    ASSERT_TRUE(t.enfoca(t.caja(campo)));
    QTest::keyClick(&t.caja(campo), Qt::Key_Return);
    t.asienta();
    EXPECT_TRUE(t.caja(campo).hasFocus()) << campo;
    EXPECT_EQ(t.validacion.validados, QStringList{QLatin1String(campo)});
  }
  Teclas t;
  t.caja("CUENTA").setText(QStringLiteral("C1"));
  ASSERT_TRUE(t.enfoca(t.caja("CUENTA")));
  QTest::keyClick(&t.caja("CUENTA"), Qt::Key_Return);
  EXPECT_TRUE(t.tieneFoco("SucursalCuenta"));
}

// Letters, Left and F5 reach the box without being taken as a confirmation: the text reads ab and
// the validation list stays empty.
TEST(TeclasCabecera, OtrasTeclasNoValidan) {
  Teclas t;
  ASSERT_TRUE(t.enfoca(t.caja("Nombre")));
  QTest::keyClicks(&t.caja("Nombre"), QStringLiteral("ab"));
  QTest::keyClick(&t.caja("Nombre"), Qt::Key_Left);
  QTest::keyClick(&t.caja("Nombre"), Qt::Key_F5);
  EXPECT_TRUE(t.validacion.validados.isEmpty());
  EXPECT_EQ(t.texto("Nombre"), QStringLiteral("ab"));
  // The search control follows what is typed in the box, and still reads ab after Left and F5.
  EXPECT_EQ(t.form.BusquedaCodigo1->TextoKeyDown, QStringLiteral("ab"));
}

// After the first block one form serves all the steps, so the order matters: each step starts with
// the focus where the previous one left it, and the list is cleared wherever a new count begins.
TEST(TeclasCabecera, AlSalirSeValidaUnaVezSiHayNumero) {
  {
    // Without a number the header is not ready: leaving validates nothing.
    Teclas t;
    t.caja("Nombre").setText(QStringLiteral("Juan"));
    ASSERT_TRUE(t.enfoca(t.caja("Nombre")));
    ASSERT_TRUE(t.enfoca(t.caja("LOCALIDAD")));
    EXPECT_TRUE(t.validacion.validados.isEmpty());
  }
  Teclas t;
  // Filling NUMERO is the one difference from the block above, and it is what makes leaving a box
  // count.
  t.caja("NUMERO").setText(QStringLiteral("00000001"));
  t.caja("Nombre").setText(QStringLiteral("Juan"));
  ASSERT_TRUE(t.enfoca(t.caja("Nombre")));
  ASSERT_TRUE(t.enfoca(t.caja("LOCALIDAD")));
  EXPECT_EQ(t.validacion.validados, QStringList{QStringLiteral("Nombre")});
  // A blank box left validates nothing.
  ASSERT_TRUE(t.enfoca(t.caja("TELEFONO")));
  EXPECT_EQ(t.validacion.validados.size(), 1);
  // Validated by Enter, then left with the mouse: once.
  t.validacion.validados.clear();
  // Coming from the blank TELEFONO adds no entry. Enter then records Nombre once, and the later
  // click away from DOMICILIO, also blank, adds nothing, so a single entry is left.
  ASSERT_TRUE(t.enfoca(t.caja("Nombre")));
  QTest::keyClick(&t.caja("Nombre"), Qt::Key_Return);
  ASSERT_TRUE(t.tieneFoco("DOMICILIO"));
  ASSERT_TRUE(t.enfoca(t.caja("LOCALIDAD")));
  EXPECT_EQ(t.validacion.validados, QStringList{QStringLiteral("Nombre")});
  // A refused value does not hold the focus back.
  t.validacion.validados.clear();
  // The focus is already in LOCALIDAD, so setting the text and clicking elsewhere leaves a filled
  // box whose value will be refused. This is the opposite of Enter, where a refusal keeps the
  // focus in the box.
  t.validacion.rechaza << QStringLiteral("LOCALIDAD");
  t.caja("LOCALIDAD").setText(QStringLiteral("x"));
  ASSERT_TRUE(t.enfoca(t.caja("CODIGOPOSTAL")));
  t.asienta();
  EXPECT_TRUE(t.caja("CODIGOPOSTAL").hasFocus());
  EXPECT_EQ(t.validacion.validados, QStringList{QStringLiteral("LOCALIDAD")});
}

// Calls the handler directly with 13, the code of Enter, on a form where no key event takes place.
// The box is validated once and ends with its CausesValidation flag off.
TEST(TeclasCabecera, OtroCodigoConfirmaUnaCajaComoConEnter) {
  Teclas t;
  t.caja("IDLISTA").setText(QStringLiteral("1"));
  int tecla = 13;
  t.form.cabecera().TXTFIELDS_KeyDown(t.form.IndiceCampo(QStringLiteral("IDLISTA")), tecla, 0);
  EXPECT_EQ(t.validacion.validados, QStringList{QStringLiteral("IDLISTA")});
  EXPECT_FALSE(ui::CausesValidation(&t.caja("IDLISTA")));
}

// The real keys show that typing, Backspace and Enter leave the text at "...". The loop then shows
// the means: the handler sets the character code to 0, which cancels it.
TEST(TeclasCabecera, LasNotasDelClienteNoTomanCaracteres) {
  Teclas t;
  t.form.TxtCliente->setText(QStringLiteral("..."));
  t.form.TxtCliente->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return t.form.TxtCliente->hasFocus(); }, 5000));
  QTest::keyClicks(t.form.TxtCliente, QStringLiteral("abc"));
  QTest::keyClick(t.form.TxtCliente, Qt::Key_Backspace);
  QTest::keyClick(t.form.TxtCliente, Qt::Key_Return);
  EXPECT_EQ(t.form.TxtCliente->text(), QStringLiteral("..."));
  for (int k : {int('a'), 8, 13}) {
    // The handler overwrites its argument, so it gets a copy and not the loop variable.
    int c = k;
    t.form.cabecera().TxtCliente_KeyPress(c);
    EXPECT_EQ(c, 0);
  }
}

// Taking the focus makes this box the active field and selects its whole text. The same value is
// then confirmed twice, refused first and accepted next, so the difference in focus comes from the
// answer alone.
TEST(TeclasCabecera, ElRepartoValidaConEnterYSigueSiSeAcepta) {
  Teclas t;
  t.form.txtReparto->show();
  t.form.txtReparto->setText(QStringLiteral("R1"));
  ASSERT_TRUE(t.enfoca(*t.form.txtReparto));
  EXPECT_EQ(t.form.estado.mCampoActivo, t.form.txtReparto);
  EXPECT_EQ(t.form.txtReparto->selectedText(), QStringLiteral("R1"));
  t.validacion.rechaza << QStringLiteral("IDREPARTO");
  QTest::keyClick(t.form.txtReparto, Qt::Key_Return);
  t.asienta();
  EXPECT_TRUE(t.form.txtReparto->hasFocus());
  t.validacion.rechaza.clear();
  QTest::keyClick(t.form.txtReparto, Qt::Key_Return);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !t.form.txtReparto->hasFocus(); }, 5000));
  // Two entries, one per Enter: an accepted box is not validated again when the focus leaves it.
  EXPECT_EQ(t.validacion.validados, (QStringList{QStringLiteral("IDREPARTO"), QStringLiteral("IDREPARTO")}));
}

}  // namespace
}  // namespace teclascabecera_test
