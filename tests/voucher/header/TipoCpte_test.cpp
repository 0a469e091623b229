// The voucher-type list under offscreen: what a change of selection does (points of sale by
// type, the workstation's print and message toggles, the caption, the header closed, the
// remark's label) and its keys, by the handler and by real key events.
#include "voucher/header/CabeceraFixture.h"

#include "data/Session.h"
#include "platform/helper/ClsArchivoIni.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/KeyCodes.h"
#include "voucher/FormFixture.h"
#include "voucher/header/Cabecera.h"
#include "voucher/reset/ConfigCpte.h"
#include "voucher/types/Tipos.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QToolBar>

namespace tipocpte_test {
namespace {

// Replaces the two steps that touch the detail with a counter and a list of the values passed, so
// a test can tell how often a change of type ran them.
class TiposContados : public voucher::Tipos {
 public:
  using Tipos::Tipos;
  int adaptaciones = 0;
  bool fallaAdaptacion = false;
  QList<bool> aperturas;
  void DetalleAplicacion() override {
    // The count goes up before the throw, so a failed call counts as well.
    ++adaptaciones;
    if (fallaAdaptacion) throw rt::RuntimeError(5, QStringLiteral("Llamada a procedimiento no valida"));
  }
  void DetalleOn(bool Valor) override { aperturas << Valor; }
};

// Keeps the real list handlers and replaces only the two point-of-sale lookups, so a test sees
// which one the click handler chose without needing any rows for them.
class CabeceraSucursales : public voucher::Cabecera {
 public:
  using Cabecera::Cabecera;
  QStringList llamadas;
  void SucursalEFC() override { llamadas << QStringLiteral("EFC"); }
  void SucursalFP() override { llamadas << QStringLiteral("FP"); }
};

// PC1 is the prefix of the ini keys the print and message settings are stored under. The toolbar
// is rebuilt with five checkable actions, because the buttons are addressed by position, counted
// from 1: button 1 is print and button 5 is message.
struct TipoCpte : cabeceratest::Cabecera {
  TipoCpte() {
    data::Session::current().ClaveEstacion = QStringLiteral("PC1");
    form.TbarImp->clear();
    for (int i = 1; i <= 5; ++i) form.TbarImp->addAction(QStringLiteral("b%1").arg(i))->setCheckable(true);
  }
  // Selecting the entry does not run the click handler by itself, so it is called here. The tests
  // rely on this when they expect exactly one adaptation per choice.
  void elige(const char* codigo) {
    tipo(codigo);
    form.cabecera().CmbTC_Click();
  }
  bool pulsado(int n) const { return form.Boton(form.TbarImp, n)->isChecked(); }
  TiposContados& tipos = form.instala<TiposContados>();
  CabeceraSucursales& cabecera = form.instala<CabeceraSucursales>();
};

// Printing is stored under FC alone, yet EFC turns the button on too, since the lookup goes by
// base type. All steps share one form, so each choice must also switch off what the one before
// left on: after FC, NC gives print off and message on, and NP later gives both off.
TEST(TipoCpte, LosBotonesDeImpresionYMensajeSiguenAlTipoBase) {
  TipoCpte t;
  helper::archivoIni().GrabaIni(QLatin1String(voucher::kIniVentas), QStringLiteral("PC1ImpresionVentas"), QStringLiteral("FC"),
                                QStringLiteral("1"));
  helper::archivoIni().GrabaIni(QLatin1String(voucher::kIniVentas), QStringLiteral("PC1MensajeVentas"), QStringLiteral("NC"),
                                QStringLiteral("1"));
  const struct {
    const char* tc;
    bool imprime, mensaje;
  } pasos[] = {{"FC", true, false}, {"NC", false, true}, {"EFC", true, false}, {"NP", false, false}, {"FC", true, false}};
  for (const auto& p : pasos) {
    t.elige(p.tc);
    EXPECT_EQ(t.pulsado(1), p.imprime) << p.tc;
    EXPECT_EQ(t.pulsado(5), p.mensaje) << p.tc;
  }
}

// FC looks up no point of sale, FP calls its own lookup and EFC the electronic one. While invoices
// are modified the electronic lookup is skipped but FP's is not. Whichever applies, the adaptation
// runs once and the detail is closed once.
TEST(TipoCpte, ElPuntoDeVentaSegunElTipoYLaAdaptacion) {
  const struct {
    const char* tc;
    bool modificacion;
    const char* llamadas;
  } casos[] = {{"FC", false, ""}, {"FP", false, "FP"}, {"EFC", false, "EFC"}, {"EFC", true, ""}, {"FP", true, "FP"}};
  for (const auto& c : casos) {
    TipoCpte t;
    t.form.estado.ModificacionFacturas = c.modificacion;
    t.elige(c.tc);
    EXPECT_EQ(t.cabecera.llamadas.join(QLatin1Char(',')), QLatin1String(c.llamadas)) << c.tc;
    EXPECT_EQ(t.tipos.adaptaciones, 1) << c.tc;
    EXPECT_EQ(t.tipos.aperturas, QList<bool>{false}) << c.tc;
  }
}

// The adaptation throws, and yet the title is written and the detail is closed, so a failing step
// does not stop the others. Neither the exception nor a message reaches the operator.
TEST(TipoCpte, UnPasoQueFallaSeSaltaSinAviso) {
  TipoCpte t;
  t.tipos.fallaAdaptacion = true;
  t.elige("NC");
  EXPECT_TRUE(t.form.windowTitle().endsWith(QStringLiteral("NOTA DE CREDITO")));
  EXPECT_EQ(t.tipos.aperturas, QList<bool>{false});
  int tecla = 13;
  t.form.cabecera().CmbTC_KeyDown(tecla, 0);
  // The key handler runs the adaptation as well: one call from the choice and one from Enter make
  // 2, and both threw.
  EXPECT_EQ(t.tipos.adaptaciones, 2);
  EXPECT_TRUE(t.dialogs.asked().empty());
}

// The title is a leading text, 25 blanks and the type's name. Only the leading text depends on
// whether invoices are being modified.
TEST(TipoCpte, ElTituloDeLaVentana) {
  const QString blancos(25, QLatin1Char(' '));
  TipoCpte t;
  t.elige("NP");
  EXPECT_EQ(t.form.windowTitle(), QStringLiteral("Carga de Comprobantes") + blancos + QStringLiteral("NOTA DE PEDIDO"));
  t.form.estado.ModificacionFacturas = true;
  t.elige("FC");
  EXPECT_EQ(t.form.windowTitle(), QStringLiteral("MODIFICACION de Comprobantes") + blancos + QStringLiteral("FACTURA"));
}

// The setting is compared without regard to blanks or case, so " si " counts as yes. It applies to
// NP alone: FC with SI keeps the label Otras.
TEST(TipoCpte, ElPedidoRotulaRecomendadoPorSegunElAjuste) {
  const struct {
    const char* valor;
    const char* tc;
    const char* rotulo;
  } casos[] = {{" si ", "NP", "Recomendado Por"}, {"NO", "NP", "Otras"}, {"SI", "FC", "Otras"}};
  for (const auto& c : casos) {
    TipoCpte t;
    t.setCfg(QStringLiteral("valida_recomendadopor_NP"), QLatin1String(c.valor));
    t.elige(c.tc);
    EXPECT_EQ(t.form.lblTituloRecomendadoPor->text(), QLatin1String(c.rotulo)) << c.valor << " " << c.tc;
  }
  // The label is not put back on leaving NP: after NP and then FC it still reads Recomendado Por.
  // The FC case in the table shows Otras because that form never passed through NP.
  TipoCpte t;
  t.setCfg(QStringLiteral("valida_recomendadopor_NP"), QStringLiteral("SI"));
  t.elige("NP");
  t.elige("FC");
  EXPECT_EQ(t.form.lblTituloRecomendadoPor->text(), QStringLiteral("Recomendado Por"));
}

// Enter (13) and the arrows (37 to 40) go through unchanged. Delete (46) and Backspace (8) turn
// into 37, the Left arrow, which steps the list back one entry. Anything else tried becomes 0 and
// is swallowed, so a letter cannot jump to another type.
TEST(TipoCpte, LasTeclasDeLaLista) {
  const struct {
    int tecla;
    int queda;
  } casos[] = {{13, 13}, {37, 37}, {38, 38}, {39, 39}, {40, 40}, {46, 37}, {8, 37}, {65, 0}, {32, 0}, {113, 0}};
  for (const auto& c : casos) {
    TipoCpte t;
    // The handler answers by rewriting the code it is given, hence the variable.
    int tecla = c.tecla;
    t.form.cabecera().CmbTC_KeyDown(tecla, 0);
    EXPECT_EQ(tecla, c.queda) << c.tecla;
    EXPECT_EQ(t.tipos.adaptaciones, 1) << c.tecla;
  }
  TipoCpte t;
  // The character handler cancels Backspace alone, which the key handler has already turned into a
  // move; 65 and 13 come out as they went in.
  for (int caracter : {8, 65, 13}) {
    int k = caracter;
    t.form.cabecera().CmbTC_KeyPress(k);
    EXPECT_EQ(k, caracter == 8 ? 0 : caracter);
  }
}

// The account is stored with two trailing blanks, but the selection that comes with the focus is
// the bare C0001.
TEST(TipoCpte, EnterTerminaEnLaCuentaConSuTextoElegido) {
  TipoCpte t;
  t.caja("CUENTA").setText(QStringLiteral("C0001  "));
  ASSERT_TRUE(vouchertest::muestraActivo(t.form));
  t.form.CmbTC->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return t.form.CmbTC->hasFocus(); }, 5000));
  t.form.estado.mIndiceCampo = 0;
  QTest::keyClick(t.form.CmbTC, Qt::Key_Return);
  QLineEdit& cuenta = t.caja("CUENTA");
  EXPECT_TRUE(QTest::qWaitFor([&] { return cuenta.hasFocus(); }, 5000));
  // One more round after the focus arrives, so a late queued move that took it away again would be
  // noticed.
  QCoreApplication::processEvents();
  EXPECT_TRUE(cuenta.hasFocus());
  EXPECT_EQ(cuenta.selectedText(), QStringLiteral("C0001"));
}

// The same key rules with real events on the visible list. It needs at least two entries before
// NP, since Delete and then Backspace each go back one.
TEST(TipoCpte, BorrarVuelveAlTipoAnteriorYUnaLetraNoCambiaNada) {
  TipoCpte t;
  ASSERT_TRUE(vouchertest::muestraActivo(t.form));
  t.tipo("NP");
  const int np = t.form.CmbTC->currentIndex();
  t.form.CmbTC->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return t.form.CmbTC->hasFocus(); }, 5000));
  QTest::keyClick(t.form.CmbTC, Qt::Key_F);
  EXPECT_EQ(t.form.CmbTC->currentIndex(), np);
  QTest::keyClick(t.form.CmbTC, Qt::Key_Delete);
  EXPECT_EQ(t.form.CmbTC->currentIndex(), np - 1);
  QTest::keyClick(t.form.CmbTC, Qt::Key_Backspace);
  EXPECT_EQ(t.form.CmbTC->currentIndex(), np - 2);
  // The last seven characters are enough to show that the click handler ran for the entry reached
  // by the keys, as the title is written there.
  EXPECT_EQ(t.form.windowTitle().trimmed().right(7), QStringLiteral("CREDITO"));
}

}  // namespace
}  // namespace tipocpte_test
