// The save's first step: the refusals before any statement exists and the save values.
#include "GrabacionFixture.h"

#include "data/Session.h"
#include "platform/ui/DialogService.h"
#include "voucher/EstadoVentas.h"
#include "voucher/loadfrom/FrmFiltroOCPend.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace grabarinicio_test {
using grabaciontest::Form;

namespace {

// Matched with prompt() rather than promptContains(), so SinFacturaAplicadaNoSeGraba expects the
// refusal in these words, accent included.
const QString kSinFactura = QStringLiteral("Deberá informar la factura que anula para continuar");

// A voucher on screen, ready to be saved.
struct Inicio : Form {
  // Several boxes hold untidy text on purpose: "B " and " C0001 " carry blanks and " 4" and "1"
  // are not padded to four places. The tests expect "B", "C0001", "   4" and "   1", so tidying
  // these inputs would stop them proving that the save normalizes what it reads.
  explicit Inicio(const char* tc = "FC") {
    // The year must contain the voucher's date set below, 15/06/2026; that is how the save arrives
    // at Periodo 7.
    ejecuta(QStringLiteral("INSERT INTO MV_EJERCICIOS (Periodo, [FECHA DESDE], [FECHA HASTA]) VALUES (7, '2026-01-01', '2026-12-31')"));
    // The key is stored padded to four places, while the box below holds a bare "1". The
    // description is found only if the save pads the value before looking it up.
    ejecuta(QStringLiteral("INSERT INTO V_TA_MOTIVOVTA (IdMotivoVta, Descripcion) VALUES ('   1', 'VENTA MOSTRADOR')"));
    tipo(tc);
    // Branch, number and letter join into the voucher key: 0001 + 00000042 + B gives
    // 000100000042B.
    caja("SUCURSAL").setText(QStringLiteral("0001"));
    caja("NUMERO").setText(QStringLiteral("00000042"));
    caja("LETRA").setText(QStringLiteral("B "));
    caja("FECHA").setText(QStringLiteral("15/06/2026"));
    caja("CONDICIONIVA").setText(QStringLiteral(" 4"));
    caja("IDMOTIVOVTA").setText(QStringLiteral("1"));
    caja("CUENTA").setText(QStringLiteral(" C0001 "));
    caja("IDCOND_CPRA_VTA").setText(QStringLiteral("1"));
    form.estado.TablaMotivos = QStringLiteral("V_TA_MotivoVta");
  }
  // Runs the first step alone. In these tests a false result goes together with mDatosConError set
  // to true.
  bool inicia() { return grabacion().ValoresIniciales(); }
  // A reference into the form's own state, so values read after inicia() are the ones the step has
  // just written.
  voucher::ValoresGrabacion& v() { return form.estado.Grabacion; }
  // Fills the key parts of the applied voucher. Its type is not among them: a test that needs one
  // sets lblTC separately.
  void aplicado(const char* suc, const char* nro, const char* letra) {
    caja("AP_SUCURSAL").setText(QLatin1String(suc));
    caja("AP_NUMERO").setText(QLatin1String(nro));
    caja("AP_LETRA").setText(QLatin1String(letra));
  }
};

}  // namespace

TEST(ValoresIniciales, LeeLosValoresDeLaGrabacion) {
  Inicio f;
  // A text other than the date, so the check below proves that the step overwrites the due date
  // label with the voucher's date.
  f.form.lblDescVencimiento->setText(QStringLiteral("Contado"));
  ASSERT_TRUE(f.inicia());
  EXPECT_FALSE(f.form.estado.mDatosConError);
  EXPECT_EQ(f.v().IdComprobante, QStringLiteral("000100000042B"));
  EXPECT_EQ(f.v().Fecha, QStringLiteral("15/06/2026"));
  EXPECT_EQ(f.form.lblDescVencimiento->text(), QStringLiteral("15/06/2026"));
  EXPECT_EQ(f.v().TC, QStringLiteral("FC  "));
  EXPECT_EQ(f.v().CondicionIVA, QStringLiteral("   4"));
  EXPECT_EQ(f.v().MotivoVta, QStringLiteral("   1"));
  EXPECT_EQ(f.v().DescripcionMotivo, QStringLiteral("VENTA MOSTRADOR"));
  EXPECT_EQ(f.v().Cuenta, QStringLiteral("C0001"));
  EXPECT_EQ(f.v().CondicionVenta, QStringLiteral("1"));
  EXPECT_EQ(f.v().Periodo, 7);
  EXPECT_EQ(f.v().IdComplemento, QStringLiteral("0"));
  EXPECT_TRUE(f.v().IdAplicado.isEmpty());
  EXPECT_EQ(f.v().TCOrigen, QStringLiteral("FC"));  // an empty lblTC
  // One empty entry, not an empty list, is what a successful first step leaves behind. The refusal
  // tests rely on that difference.
  EXPECT_EQ(f.form.estado.ListaDeSentencias, QStringList{QString()});
  EXPECT_EQ(f.form.estado.TCGrabacion, QStringLiteral("FC  "));
  EXPECT_EQ(f.form.estado.IdCpteGrabacion, QStringLiteral("000100000042B"));
  // The register shows the order of the checks: credit, previous validations, sale condition. The
  // credit check receives the account as typed, blanks included, while Grabacion.Cuenta is
  // trimmed; the sale condition receives the type already padded to four.
  EXPECT_EQ(f.registro, (QStringList{QStringLiteral("CreditoExcedido  C0001 "), QStringLiteral("ValidacionesPrevias"),
                                     QStringLiteral("ValidaCondCpraFinal [FC  ] 1")}));
}

// With MultiplesMonedas off, the selected index 1 and the stored 350 are both ignored, giving
// currency 1 at rate 1. With it on, the index plus one is the currency, so index 1 gives "   2";
// its rate is 350 when stored for the date and 1 when there is none.
TEST(ValoresIniciales, MonedaYCotizacion) {
  struct Caso {
    bool multiples;
    int indice;
    const char* cotizacion;  // rate stored for currency 2 on the date, or none
    const char* moneda;
    rt::Money tasa;
  } casos[] = {
      {false, 1, "350", "   1", rt::Money::fromUnits(1)},
      {true, 1, "350", "   2", rt::Money::fromUnits(350)},
      {true, 1, nullptr, "   2", rt::Money::fromUnits(1)},
      {true, 0, nullptr, "   1", rt::Money::fromUnits(1)},
  };
  for (const Caso& c : casos) {
    Inicio f;
    // The session is reached through a global accessor, so each case sets the flag explicitly,
    // false included.
    data::Session::current().MultiplesMonedas = c.multiples;
    if (c.cotizacion)
      f.ejecuta(QStringLiteral("INSERT INTO TA_COTIZACION (FECHA_HORA, Moneda1, Moneda2) VALUES ('2026-06-15', 1, %1)")
                    .arg(QLatin1String(c.cotizacion)));
    // The items go in before the index, because a QComboBox without items cannot hold a current
    // index.
    f.form.CmbMoneda->addItems({QStringLiteral("PESOS"), QStringLiteral("DOLARES")});
    f.form.CmbMoneda->setCurrentIndex(c.indice);
    ASSERT_TRUE(f.inicia());
    EXPECT_EQ(f.v().Moneda, QLatin1String(c.moneda)) << c.multiples << c.indice;
    EXPECT_EQ(f.v().Cotizacion, c.tasa) << c.multiples << c.indice;
    // The rate is kept in two places, Grabacion.Cotizacion and CotizacionCpte, and both must
    // agree.
    EXPECT_EQ(f.form.estado.CotizacionCpte, c.tasa);
  }
}

TEST(ValoresIniciales, ElCreditoRechazadoTerminaAntesDeLaLista) {
  Inicio f;
  f.cabecera.excedido = true;
  f.ejecuta(QStringLiteral("INSERT INTO V_TA_CPRA_VTA (IDCOND_CPRA_VTA, CantidadDias) VALUES ('   1', 0)"));
  // Emptied so that the check below can tell a refusal from a success, which would have left one
  // empty entry.
  f.form.estado.ListaDeSentencias.clear();
  // Answering No to the exceeded credit question is what turns it into a refusal.
  f.dialogs.expectMsgBox().promptContains(QStringLiteral("-Desdea continuar...?")).answer(ui::vbNo);
  EXPECT_FALSE(f.inicia());
  EXPECT_TRUE(f.form.estado.mDatosConError);
  EXPECT_TRUE(f.form.estado.ListaDeSentencias.isEmpty());
  EXPECT_EQ(f.registro.size(), 1);  // no further check ran
}

// Accepting the excess adds an authorization INSERT to the batch. It must be in the list from this
// first step on, ahead of whatever later steps append, so that it is saved with the voucher.
TEST(ValoresIniciales, LaAutorizacionDelCreditoVaPrimeroEnLaLista) {
  Inicio f;
  f.cabecera.excedido = true;
  // With the password request off, the Yes below is enough and no further dialog is scripted.
  data::Session::current().PideClaveCredito = false;
  f.dialogs.expectMsgBox().promptContains(QStringLiteral("-Desdea continuar...?")).answer(ui::vbYes);
  ASSERT_TRUE(f.inicia());
  const QStringList& lista = f.form.estado.ListaDeSentencias;
  // The INSERT stands between two empty entries, compared with the single one of a save without
  // excess.
  ASSERT_EQ(lista.size(), 3);
  EXPECT_TRUE(lista[0].isEmpty());
  EXPECT_TRUE(lista[1].startsWith(QStringLiteral(" INSERT INTO MA_CLAVEPIN")));
  EXPECT_TRUE(lista[2].isEmpty());
}

TEST(ValoresIniciales, LasValidacionesPreviasRechazanConSuMensaje) {
  Inicio f;
  // A non-empty text from the validations is the refusal itself, and the operator sees it
  // unchanged.
  f.acciones.rechazoPrevio = QStringLiteral("Falta el vendedor");
  f.dialogs.expectMsgBox().prompt(QStringLiteral("Falta el vendedor")).style(ui::vbOKOnly).title(ui::applicationTitle());
  EXPECT_FALSE(f.inicia());
  EXPECT_TRUE(f.form.estado.mDatosConError);
  EXPECT_EQ(f.registro.size(), 2);  // the sale condition is not checked
}

TEST(ValoresIniciales, LaCondicionDeVentaRechaza) {
  Inicio f;
  // No message box is scripted here: the step only returns false and marks the error.
  f.acciones.condicionValida = false;
  EXPECT_FALSE(f.inicia());
  EXPECT_TRUE(f.form.estado.mDatosConError);
}

// The applied voucher is already an invoice, so it is validated directly and no dialog is
// scripted. The lower case "fc" shows that the type is recognized regardless of case, yet it is
// stored in gTCAplicado as written.
TEST(ValoresIniciales, NotaElectronicaDeUnaFacturaNoPregunta) {
  Inicio f("ENC");
  f.aplicado("0001", "00000015", "A");
  f.form.lblTC->setText(QStringLiteral("fc"));
  ASSERT_TRUE(f.inicia());
  EXPECT_EQ(f.registro.last(), QStringLiteral("ValidacionesFactura 0001 00000015 A 1"));
  EXPECT_EQ(voucher::estadoVentas().gCpteAplicado, QStringLiteral("000100000015A"));
  EXPECT_EQ(voucher::estadoVentas().gTCAplicado, QStringLiteral("fc"));
}

// A delivery note as origin, or no origin, does not name an invoice, so the form asks for one. In
// the first case the typed 0002-00000031-B must replace the 0001-00000015-R already on screen.
TEST(ValoresIniciales, NotaElectronicaPideLaFactura) {
  struct Caso {
    const char* origen;
    bool conAplicado;
  } casos[] = {{"RM", true}, {"", false}};
  for (const Caso& c : casos) {
    Inicio f("END");
    if (c.conAplicado) f.aplicado("0001", "00000015", "R");
    f.form.lblTC->setText(QLatin1String(c.origen));
    // The dialog is scripted before inicia() because it opens inside that call; the lambda plays
    // the operator.
    f.dialogs.expectModal().form(QStringLiteral("FrmFiltroOCPend")).drive([](QDialog& d) {
      auto& p = static_cast<voucher::FrmFiltroOCPend&>(d);
      EXPECT_EQ(p.windowTitle(), QStringLiteral("INGRESE EL NUMERO DE COMPROBANTE APLICADO"));
      EXPECT_FALSE(p.esExportacion);
      p.TXTFIELDS[0]->setText(QStringLiteral("0002"));
      p.TXTFIELDS[1]->setText(QStringLiteral("00000031"));
      p.TXTFIELDS[2]->setText(QStringLiteral("B"));
      // The blanks around FC must be gone from gTCAplicado below.
      p.TXTFIELDS[3]->setText(QStringLiteral(" FC "));
      p.accept();
    });
    ASSERT_TRUE(f.inicia()) << c.origen;
    EXPECT_EQ(f.registro.last(), QStringLiteral("ValidacionesFactura 0002 00000031 B 1"));
    EXPECT_EQ(voucher::estadoVentas().gCpteAplicado, QStringLiteral("000200000031B"));
    EXPECT_EQ(voucher::estadoVentas().gTCAplicado, QStringLiteral("FC"));
  }
}

TEST(ValoresIniciales, SinFacturaAplicadaNoSeGraba) {
  Inicio f("EENC");
  f.dialogs.expectModal().form(QStringLiteral("FrmFiltroOCPend")).drive([](QDialog& d) {
    // The export type EENC opens the same form with esExportacion on, whereas END opens it with
    // the flag off.
    EXPECT_TRUE(static_cast<voucher::FrmFiltroOCPend&>(d).esExportacion);
    d.reject();
  });
  f.dialogs.expectMsgBox().prompt(kSinFactura).style(ui::vbInformation).title(QStringLiteral("Aviso"));
  EXPECT_FALSE(f.inicia());
  EXPECT_TRUE(f.form.estado.mDatosConError);
  EXPECT_TRUE(voucher::estadoVentas().gCpteAplicado.isEmpty());
}

TEST(ValoresIniciales, LaFacturaAplicadaRechazada) {
  Inicio f("ENC");
  f.aplicado("0001", "00000015", "A");
  // The same voucher passes in NotaElectronicaDeUnaFacturaNoPregunta and leaves its key in
  // gCpteAplicado; once rejected, that key must stay empty.
  f.cabecera.rechazoFactura = QStringLiteral("La factura esta anulada");
  f.dialogs.expectMsgBox()
      .prompt(QStringLiteral("La factura esta anulada"))
      .style(ui::vbInformation)
      .title(QStringLiteral("Aviso al operador"));
  EXPECT_FALSE(f.inicia());
  EXPECT_TRUE(f.form.estado.mDatosConError);
  EXPECT_TRUE(voucher::estadoVentas().gCpteAplicado.isEmpty());
}

TEST(ValoresIniciales, UnaNotaComunNoBuscaFacturaAplicada) {
  Inicio f("NC");
  ASSERT_TRUE(f.inicia());
  // The whole register is searched, not just its last entry, so the call is ruled out at any point
  // of the step.
  EXPECT_FALSE(f.registro.join(QLatin1Char(',')).contains(QStringLiteral("ValidacionesFactura")));
}

TEST(ValoresIniciales, LaFacturaDeUnRemitoLoDice) {
  Inicio f;
  f.aplicado("0001", "00000005", "R");
  f.form.lblTC->setText(QStringLiteral("RM"));
  ASSERT_TRUE(f.inicia());
  EXPECT_EQ(f.v().IdAplicado, QStringLiteral("000100000005R"));
  EXPECT_EQ(f.v().TCOrigen, QStringLiteral("RM"));
  EXPECT_TRUE(f.v().FacturacionRemitos);
  EXPECT_TRUE(f.v().DescargaStock);
  EXPECT_TRUE(f.v().AfectaLibroDeIVA);
}

// The first step's values reach the transaction: an order (no entry, no stock) is stored under
// its key.
TEST(ActualizarDatos, LaGrabacionMinimaGuardaSoloLaCabecera) {
  Inicio f;
  // The constructor leaves the form on FC; the order type needs its own definition stored before
  // the form is switched to it.
  f.ejecuta(vouchertest::tipo(QStringLiteral("NP"), QStringLiteral("B")));
  f.tipo("NP", "Nota de Pedido");
  // Runs the complete save, not just the first step as inicia() does.
  f.grabacion().ActualizarDatos();
  EXPECT_FALSE(f.form.estado.mDatosConError);
  EXPECT_EQ(f.form.estado.mIdCpteGrabado, QStringLiteral("000100000042B"));
  EXPECT_EQ(f.db.count(QStringLiteral("V_MV_CPTE")), 1);
  EXPECT_EQ(f.db.count(QStringLiteral("MA_CLAVEPIN")), 0);
}

TEST(ValoresIniciales, EnElDemoElClienteExcedidoAlContadoSeRechazaSinSentencias) {
  grabaciontest::FormDemo f;
  f.tipo("FC", "Factura");
  f.caja("CUENTA").setText(QStringLiteral("C0003"));
  f.caja("IDCOND_CPRA_VTA").setText(QStringLiteral("1"));
  f.cabecera.excedido = true;  // C0003 owes 5,000 on a limit of 1,000
  f.form.estado.ListaDeSentencias.clear();
  f.dialogs.expectMsgBox().promptContains(QStringLiteral("Credito Excedido!!!!")).answer(ui::vbNo);
  // The full save is called, so the refusal in the first step must also stop everything after it:
  // no entry in the list and no authorization stored.
  f.grabacion().ActualizarDatos();
  EXPECT_TRUE(f.form.estado.mDatosConError);
  EXPECT_TRUE(f.form.estado.ListaDeSentencias.isEmpty());
  EXPECT_EQ(f.db.count(QStringLiteral("MA_CLAVEPIN")), 0);
}

TEST(ValoresIniciales, UnGuardadoNuevoNoHeredaElDiarioNiLaCobranzaDelAnterior) {
  Inicio i;
  // Values left as if by an earlier save on the same form. The step must clear them, or the next
  // voucher would carry another one's journal type and cash collected.
  i.form.estado.mDatosAsiento.TipoReg = QStringLiteral("V1");
  i.form.estado.Cobranza.TotalCobroEfectivo = rt::Money::fromUnits(5);
  ASSERT_TRUE(i.inicia());
  EXPECT_TRUE(i.form.estado.mDatosAsiento.TipoReg.isEmpty());
  EXPECT_TRUE(i.form.estado.Cobranza.TotalCobroEfectivo.isZero());
}
}  // namespace grabarinicio_test
