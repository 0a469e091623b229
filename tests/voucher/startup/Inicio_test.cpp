// The real voucher form under offscreen, opened as another form opens it (pLlamadaInterna), on a
// SQLite fixture, with the scripted dialogs failing on any box they did not expect.
#include "voucher/VoucherFixture.h"
#include "cash/FrmFhOperativa.h"
#include "data/Settings.h"
#include "platform/helper/ClsSistema.h"
#include "platform/runtime/RuntimeError.h"
#include "support/ScriptedDialogs.h"
#include "voucher/types/CatalogoTC.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/startup/Arranque.h"
#include "voucher/reset/Reinicio.h"
#include "voucher/types/Tipos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace inicio_test {
using namespace data;
using testsupport::ScriptedDialogs;
using vouchertest::cfg;
using vouchertest::SesionVentas;
using vouchertest::tipo;

namespace {

// Readable failures.
std::string texto(const QStringList& l) { return l.join(QLatin1Char('|')).toStdString(); }

// The currency ' dolares ' is stored with spaces and in lower case on purpose: the load must show
// it as DOLARES. The cash desk's code is padded to four characters, as the codes of the other
// tables here are.
QString tiposDemo() {
  return tipo(QStringLiteral("FC"), QStringLiteral("AB"), QStringLiteral("Factura")) +
         tipo(QStringLiteral("NC"), QStringLiteral("AB"), QStringLiteral("Nota de Credito"), QStringLiteral("H")) +
         tipo(QStringLiteral("RM"), QStringLiteral("R"), QStringLiteral("Remito")) +
         tipo(QStringLiteral("NP"), QStringLiteral("X"), QStringLiteral("Pedido"), QString()) +
         tipo(QStringLiteral("OT"), QStringLiteral("X"), QStringLiteral("Orden de Trabajo")) +
         cfg(QStringLiteral("NOMBRE"), QStringLiteral("Comercio Prueba")) +
         "INSERT INTO V_TA_CAJAS (IdCajas, DESCRIPCION) VALUES ('   1', 'CAJA UNO')\n"
         "INSERT INTO TA_MONEDAS (CODIGO, Descripcion) VALUES ('1', 'pesos')\n"
         "INSERT INTO TA_MONEDAS (CODIGO, Descripcion) VALUES ('2', ' dolares ')\n";
}

// The start-up with a step made to fail, and the calls of its neighbours counted.
class ArranquePrueba : public voucher::Arranque {
 public:
  using Arranque::Arranque;
  long fallaEmpresa = 0;  // error number step 13 raises, 0 none
  // The error is raised before the base routine runs, so the company captions stay unwritten. This
  // step is the thirteenth of pasosCarga(), which leaves the voucher-type list, a later step,
  // still to be built.
  void CaptionsEmpresa() override {
    if (fallaEmpresa) throw rt::RuntimeError(fallaEmpresa, QStringLiteral("falla de prueba"));
    Arranque::CaptionsEmpresa();
  }
};

// Replaces the reading of the column widths altogether: with fallaColumnas at 0 the step does
// nothing, and the base routine is not called in either case.
class ReinicioPrueba : public voucher::Reinicio {
 public:
  using Reinicio::Reinicio;
  long fallaColumnas = 0;
  void LeeAnchoColumnas() override {
    if (fallaColumnas) throw rt::RuntimeError(fallaColumnas, QStringLiteral("No se encontró el archivo logo.jpg"));
  }
};

// DetalleAplicacion serves as a witness of the type list's click: the count tells how many times a
// selection ran it, and the real routine is not executed.
class TiposPrueba : public voucher::Tipos {
 public:
  using Tipos::Tipos;
  int detalleAplicacion = 0;
  void DetalleAplicacion() override { ++detalleAplicacion; }
};

// The session base is built first, so the database holds the seeded rows before the form exists.
// The dialogs are declared before the form and therefore outlive it, and the three test services
// replace the form's own before any test calls the load.
struct Carga : SesionVentas {
  explicit Carga(const QString& filas = QString()) : SesionVentas(tiposDemo() + filas) {
    form.estado.pLlamadaInterna = true;
  }
  // The command line has to be in the state before Form_Load runs, because the load's early steps
  // read it. The call goes through form.arranque(), so it reaches the installed ArranquePrueba.
  voucher::ResultadoCarga carga(const QString& linea = QString()) {
    form.estado.gLineaDeComando = linea;
    return form.arranque().Form_Load();
  }
  QStringList entradas() const { return form.tipos().EntradasTC(); }
  ScriptedDialogs dialogs;
  voucher::FrmMvVentas form;
  ArranquePrueba& arranque = form.instala<ArranquePrueba>();
  ReinicioPrueba& reinicio = form.instala<ReinicioPrueba>();
  TiposPrueba& tipos = form.instala<TiposPrueba>();
};

// The full sequence of a load that is not cut short. Three tests compare the whole list, so a step
// added, removed or moved in the load has to be changed here too. The position matters to the
// other tests as well: VerificaEsquema comes seventh, and a load stopped there has read no company
// data and built no list.
const QStringList& pasosCarga() {
  static const QStringList p = QStringLiteral(
      "PrimeraActivacion LineaComandos IniciaAplicacion FechaOperativaLimite AplicaSkin BanderasInicio VerificaEsquema "
      "ConfigGrillaTPV FechaOperativa UnegocioUsuario ConfiguraFormulario ConfigVigencia CaptionsEmpresa "
      "ConfigPrimerBloque PermiteModificarLista TablaCuentas ItemsLineaComando ModosDeTrabajo CpteDeLineaComando "
      "TablaCabecera SucursalDefault AbrirRecordset ConfigSegundoBloque ModoIdForm ListaTiposComprobante "
      "ConfigSinStock ControladorFiscal TiposTicketYElectronicos PrimeraSeleccion ObtieneTabIndex ConfigPrecios "
      "RecuperaConfigFormulario RutaImagenes inicializa LeeAnchoColumnas CaptionModo CargaMonedas PctPercepciones "
      "SeleccionInicialTC CpteLineaComandoOrigen DatosUsuario EstadosGuardados ModoNP ModosComodato NCBonos "
      "LoteDebitosProveedores FacturacionConsolidada ComprobanteAplicado ProcesaParametroAdicional AvisoModificacionFacturas "
      "MuestraBarraEstado ServidorTPVYPlantilla ListasDeUnTipo ViajeLineaComando EnlaceServidorTPV "
      "LetraCentroDistribucion ConfirmaPrecioYUnegocio VerificaNumeracionFE CodPidePrecio DescuentoFinanciero BarraLista")
      .split(QLatin1Char(' '));
  return p;
}

TEST(FormLoad, PasosEnOrdenYEstadoAlcanzado) {
  // Several currencies need both the setting and the session flag set below. MonedaVentas holds a
  // currency code, not a position: code 2 is the second row, hence index 1 in the box.
  Carga c(cfg(QStringLiteral("UsaMultilesMonedas"), QStringLiteral("SI")) + cfg(QStringLiteral("MonedaVentas"), QStringLiteral("2")));
  Session::current().MultiplesMonedas = true;
  const voucher::ResultadoCarga r = c.carga(QStringLiteral("@ParametroAdicional=;"));
  EXPECT_TRUE(r.iniciado());
  EXPECT_EQ(texto(c.form.arranque().PasosEjecutados()), texto(pasosCarga()));
  EXPECT_TRUE(c.form.estado.PrimeraActivacion);
  EXPECT_TRUE(c.form.estado.OTNoDescargaStock);
  EXPECT_EQ(c.form.estado.TablaCabecera, QStringLiteral("V_MV_CPTE"));
  EXPECT_EQ(c.form.estado.TablaCuentas, QStringLiteral("VT_ClientesVs"));
  EXPECT_EQ(c.form.LblEmpresa[0]->text(), QStringLiteral("Comercio Prueba"));
  EXPECT_TRUE(c.form.UtilKit1->Listo());
  // Five types are seeded but eight entries are expected, since the list also carries variants
  // such as RM-O and RM-C.
  EXPECT_EQ(c.entradas().size(), 8);
  EXPECT_EQ(c.form.CmbTC->currentIndex(), 0);  // no workstation default: the first entry
  EXPECT_EQ(c.form.tipos().FNTC(), QStringLiteral("FC"));
  // The title is the caption, 25 spaces and the selected type's description in capitals.
  EXPECT_TRUE(c.form.windowTitle().startsWith(QStringLiteral("Carga de Comprobantes") + QString(25, QLatin1Char(' ')) + QStringLiteral("FACTURA")));
  EXPECT_EQ(c.form.CmbMoneda->count(), 2);
  EXPECT_EQ(c.form.CmbMoneda->itemText(1), QStringLiteral("DOLARES"));
  EXPECT_EQ(c.form.CmbMoneda->currentIndex(), 1);
  // The form is not shown here, so isVisible() would be false for any child; isVisibleTo() tells
  // whether the panel itself was hidden.
  EXPECT_FALSE(c.form.PctPercepciones->isVisibleTo(&c.form));
  EXPECT_TRUE(c.form.LrcsCabecera.hasField(QStringLiteral("IDLISTA")));
}

// Ignore resumes with the step after the failed one and the load reaches BarraLista. Abort ends it
// on the spot. The failed step is in the executed list either way, which is why CaptionsEmpresa is
// the last name after Abort.
TEST(FormLoad, FallaDeUnPasoSegunLaRespuesta) {
  struct Caso {
    int respuesta;
    const char* ultimo;
    bool listaLlena;
  } casos[] = {{ui::vbIgnore, "BarraLista", true}, {ui::vbAbort, "CaptionsEmpresa", false}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.respuesta);
    Carga c;
    c.arranque.fallaEmpresa = 5;
    c.dialogs.expectMsgBox()
        .promptContains(QStringLiteral("Ha ocurrido el Siguiente Error (5) falla de prueba"))
        .title(QStringLiteral("V_MV_VENTAS - Form_Load Aviso al operador!!! - 2 "))
        .answer(k.respuesta);
    c.carga();
    EXPECT_EQ(c.form.arranque().PasosEjecutados().last().toStdString(), k.ultimo);
    // The type list is filled by ListaTiposComprobante, after the failing step, so it is empty
    // exactly when the load was aborted.
    EXPECT_EQ(c.form.CmbTC->count() > 0, k.listaLlena);
    EXPECT_TRUE(c.form.estado.PrimeraActivacion);  // the state reached stays
  }
}

// Errors 53 (file not found) and 481 (invalid picture) are passed over without a box, and the load
// continues with the next step. Other numbers go to the operator, as the 5 of the test before.
TEST(FormLoad, ImagenInvalidaOArchivoFaltantePasanEnSilencio) {
  for (long numero : {53L, 481L}) {
    Carga c;
    c.reinicio.fallaColumnas = numero;
    c.carga();
    EXPECT_EQ(texto(c.form.arranque().PasosEjecutados()), texto(pasosCarga())) << numero;
    EXPECT_TRUE(c.dialogs.asked().empty());
  }
}

TEST(FormLoad, LimiteDeFechaOperativaDelSupervisor) {
  const QString equipo = helper::sistema().NombreEquipo();
  for (const char* utiliza : {"NO", "SI"}) {
    // The setting holds the supervisor's machine in lower case, so the comparison with this
    // machine's name must ignore case. On that machine UTILIZARFECHADIA decides whether the limit
    // FECHAOPERHASTA is written.
    Carga c(cfg(QStringLiteral("Supervisor_Activo"), equipo.toLower()) + cfg(QStringLiteral("UTILIZARFECHADIA"), QString::fromLatin1(utiliza)));
    c.carga();
    const bool escrita = !Cfg(QStringLiteral("FECHAOPERHASTA")).trimmed().isEmpty();
    EXPECT_EQ(escrita, QByteArray(utiliza) == "SI") << utiliza;
  }
}

TEST(FormLoad, FechaOperativaDelPuntoDeVenta) {
  const QString clave = QStringLiteral("ModoTpv_") + helper::sistema().NombreEquipo().toUpper();
  {
    // The mode " p " must count as P despite its spaces and lower case. With FechaOperativaDiaria
    // at SI the day's date is taken and no form is opened; an unexpected one would fail the test.
    Carga c(cfg(clave, QStringLiteral(" p ")) + cfg(QStringLiteral("FechaOperativaDiaria"), QStringLiteral("SI")));
    c.carga();
    EXPECT_EQ(c.modulo().FechaOperativa, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
  }
  {
    Carga c(cfg(clave, QStringLiteral("P")));
    c.dialogs.expectModal().form(QStringLiteral("FrmFhOperativa")).drive([&c](QDialog& d) {
      auto& w = static_cast<cash::FrmFhOperativa&>(d);
      // The message box is scripted from inside the modal form because it appears while that form
      // is still running. 31/02/2025 is refused and the form stays open, so a second date can be
      // typed and accepted.
      c.dialogs.expectMsgBox().prompt(QStringLiteral("FECHA INCORRECTA"));
      w.txtFields(0)->setText(QStringLiteral("31/02/2025"));
      w.CmdSearch_Click();
      w.txtFields(0)->setText(QStringLiteral("05/03/2025"));
      w.CmdSearch_Click();
    });
    c.carga();
    EXPECT_EQ(c.modulo().FechaOperativa, QStringLiteral("05/03/2025"));
    EXPECT_FALSE(c.form.Terminado());
  }
  {
    // Closed before any date was accepted: the program ends.
    Carga c(cfg(clave, QStringLiteral("P")));
    c.dialogs.expectModal().form(QStringLiteral("FrmFhOperativa")).drive([](QDialog& d) { d.reject(); });
    c.carga();
    EXPECT_TRUE(c.modulo().FechaOperativa.isEmpty());
    EXPECT_TRUE(c.form.Terminado());
  }
  {
    Carga c(cfg(clave, QStringLiteral("N")));
    // A date left from before must not survive: in mode N the load empties it.
    c.modulo().FechaOperativa = QStringLiteral("01/01/2020");
    c.carga();
    EXPECT_TRUE(c.modulo().FechaOperativa.isEmpty());
  }
}

TEST(FormLoad, EsquemaDesactualizado) {
  for (int respuesta : {ui::vbYes, ui::vbNo}) {
    SCOPED_TRACE(respuesta);
    Carga c;
    // The column is dropped before the load so that VerificaEsquema finds the table incomplete.
    // Answering yes brings a second box naming the field and the load goes on; answering no ends
    // the program with kSalidaBaseDesactualizada.
    c.ejecuta(QStringLiteral("ALTER TABLE V_MA_ARTICULOS DROP COLUMN StockOferta"));
    c.dialogs.expectMsgBox()
        .prompt(QStringLiteral("Base de datos desactualizada, por favor comuniquese con el Administrador del sistema\r\n¿Desea continuar"))
        .style(ui::vbYesNo + ui::vbCritical)
        .title(QStringLiteral("ATENCION"))
        .answer(respuesta);
    if (respuesta == ui::vbYes)
      c.dialogs.expectMsgBox().promptContains(QStringLiteral("Informar: Falta el campo StockOferta")).style(ui::vbOKOnly);
    const voucher::ResultadoCarga r = c.carga();
    EXPECT_EQ(r.iniciado(), respuesta == ui::vbYes);
    if (respuesta == ui::vbNo) {
      EXPECT_EQ(r.codigoSalida(), voucher::kSalidaBaseDesactualizada);
      // Nothing after the schema check may run once the operator has declined, so that step must
      // be the last one recorded.
      EXPECT_EQ(c.form.arranque().PasosEjecutados().last(), QStringLiteral("VerificaEsquema"));
      EXPECT_TRUE(c.form.Terminado());
    }
  }
}

TEST(FormLoad, ModosYTiposForzados) {
  {
    Carga c(cfg(QStringLiteral("USAFCELECTRONICA"), QStringLiteral("SI")));
    c.carga();
    EXPECT_EQ(voucher::CodigoDeEntrada(c.form.CmbTC->currentText()), QStringLiteral("EFC"));  // BuscaCpteDefault
    EXPECT_TRUE(c.modulo().gEsElectronica);
  }
  {
    Carga c;
    // The work mode outweighs the type of the command line: although @TC asks for #FC,
    // EnvioMantenimiento leaves a single delivery-note entry and locks the list.
    c.carga(QStringLiteral("@TC=#FC|@ParametroAdicional=EnvioMantenimiento;"));
    EXPECT_EQ(c.entradas(), QStringList{voucher::EntradaTC(QStringLiteral("Remitos"), QStringLiteral("RM"))});
    EXPECT_FALSE(c.form.CmbTC->isEnabled());
    EXPECT_EQ(Session::current().ParametroAdicional, QStringLiteral("EnvioMantenimiento"));
  }
  {
    Carga c;
    // The parameter has no closing ";" and is still read whole. The text ND as a work mode reduces
    // the list to the debit note.
    c.carga(QStringLiteral("@ParametroAdicional=ND"));
    EXPECT_EQ(c.entradas(), QStringList{voucher::EntradaTC(QStringLiteral("Nota de Debito"), QStringLiteral("ND"))});
  }
  {
    Carga c;
    // This mode warns the operator during the load, so the box has to be scripted before the call.
    c.dialogs.expectMsgBox().title(QStringLiteral("ATENCION")).promptContains(QStringLiteral("MODIFICACION DE COMPROBANTES DE VENTAS"));
    c.carga(QStringLiteral("@ParametroAdicional=ModificacionFacturas;"));
    EXPECT_TRUE(c.form.estado.ModificacionFacturas);
    EXPECT_TRUE(c.form.windowTitle().startsWith(QStringLiteral("MODIFICACION de Comprobantes")));
  }
}

// The amount "abc" cannot be converted and raises error 13, the type mismatch. Answered with
// Ignore, the load still goes through its remaining steps.
TEST(FormLoad, DescuentoFinancieroNoNumerico) {
  Carga c;
  c.dialogs.expectMsgBox().promptContains(QStringLiteral("(13)")).title(QStringLiteral("V_MV_VENTAS - Form_Load Aviso al operador!!! - 2 ")).answer(ui::vbIgnore);
  c.carga(QStringLiteral("@TC=NC|@EsDescuentoFinanciero=1|@ImporteAplicarNCDF=abc|"));
  EXPECT_EQ(texto(c.form.arranque().PasosEjecutados()), texto(pasosCarga()));
}

// A combo box signals a change only when its index really changes, so choosing the current entry
// again would run nothing by itself. SeleccionaTC must run the click once in that case too, and
// once, not twice, when the index does move.
TEST(CmbTC, SeleccionPorProgramaCorreElClickUnaVez) {
  Carga c;
  c.carga();
  const int antes = c.tipos.detalleAplicacion;
  c.form.tipos().SeleccionaTC(c.form.CmbTC->currentIndex());  // the entry stays
  EXPECT_EQ(c.tipos.detalleAplicacion, antes + 1);
  c.form.tipos().SeleccionaTC(c.form.tipos().ObtieneIndexTC(QStringLiteral("RM-O")));
  EXPECT_EQ(c.tipos.detalleAplicacion, antes + 2);
  EXPECT_TRUE(c.form.estado.RemitoTR);
  EXPECT_TRUE(c.form.estado.SoloRemitos);
  // An unknown code gives 0, the same as the first entry, so the caller cannot tell the two apart
  // by the result.
  EXPECT_EQ(c.form.tipos().ObtieneIndexTC(QStringLiteral("ZZ")), 0);
}

// Choosing the cash delivery note overwrites what the point-of-sale box held, here 0003, and
// leaves the box limited to four characters.
TEST(CmbTC, RemitoContadoPone9999EnLaSucursal) {
  Carga c(cfg(QStringLiteral("UsaRemitoContado"), QStringLiteral("SI")));
  c.carga();
  QLineEdit* sucursal = c.form.CampoCabecera(QStringLiteral("sucursal"));
  ASSERT_NE(sucursal, nullptr);
  sucursal->setText(QStringLiteral("0003"));
  c.form.tipos().SeleccionaTC(c.form.tipos().ObtieneIndexTC(QStringLiteral("RM-C")));
  EXPECT_EQ(sucursal->text(), QStringLiteral("9999"));
  EXPECT_EQ(ui::MaxLength(*sucursal), 4);
}

// Counts the Enter keys a box receives.
class CuentaEnter : public QObject {
 public:
  int enter = 0;
  // Returning false lets the key go on to the box, so counting does not change what the form does
  // with it.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return) ++enter;
    return false;
  }
};

TEST(BusquedaCodigo, LaEleccionLlenaElCampoYMandaEnter) {
  Carga c(QStringLiteral("INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION) VALUES ('   1', 'Central')\n"
                         "INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION) VALUES ('   2', 'O''Higgins')\n"));
  c.carga();
  c.form.show();
  QLineEdit* deposito = c.form.CampoCabecera(QStringLiteral("IDDEPOSITO"));
  ASSERT_NE(deposito, nullptr);
  CuentaEnter enter;
  deposito->installEventFilter(&enter);
  // The popup writes its choice into the active field, so the field and its index are set by hand
  // here instead of by moving the focus.
  c.form.estado.mCampoActivo = deposito;
  c.form.estado.mIndiceCampo = static_cast<int16_t>(c.form.IndiceCampo(QStringLiteral("IDDEPOSITO")));
  ui::CodeSearchPopup& caja = *c.form.BusquedaCodigo1;
  ASSERT_TRUE(caja.BusquedaDisponible(ui::Tag(deposito)));
  caja.setTabla(ui::Tag(deposito));
  // The quote in the search text has to be doubled inside the SQL. Otherwise the statement breaks,
  // and the error count checked further down would not be zero.
  caja.setBuscar(QStringLiteral("O'"));
  caja.Busqueda();
  ASSERT_EQ(caja.filas(), 1);  // by description, the quote kept inside its literal
  caja.setBuscar(QString());
  caja.Busqueda();
  ASSERT_EQ(caja.filas(), 2);
  caja.show();
  caja.setFocus();
  // Rows count from 0, so this is the second deposit. Its code is stored as '   2' and reaches the
  // box trimmed, as "2".
  caja.setFilaActual(1);
  QTest::keyClick(caja.focusWidget(), Qt::Key_Return);
  EXPECT_EQ(deposito->text(), QStringLiteral("2"));
  // Confirmed through the header box's key handler, as a typed Enter.
  EXPECT_EQ(c.form.BusquedaCodigo1->TextoKeyDown, QStringLiteral("2"));
  EXPECT_FALSE(caja.isVisible());
  EXPECT_EQ(gDB().gCnn().errors().Count(), 0);

  // BarraLista reads the setting again at each call, so it can be run alone after the setting
  // changes. The value "si" counts in lower case, and once disabled the search is unavailable even
  // for a field with a table.
  c.form.arranque().BarraLista();
  EXPECT_FALSE(caja.DeshabilitaBusqueda);
  c.setCfg(QStringLiteral("DeshabilitaBusquedaCodigo"), QStringLiteral("si"));
  c.form.arranque().BarraLista();
  EXPECT_TRUE(caja.DeshabilitaBusqueda);
  EXPECT_FALSE(caja.BusquedaDisponible(ui::Tag(deposito)));
}

}  // namespace

namespace {

// Unlike the previous test this one relies on real focus and key events, so the window must be
// active and the header open for entry before the key is sent.
TEST(BusquedaCodigo, TecleoEnUnCampoConTablaAbreLaBusqueda) {
  Carga c(QStringLiteral("INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION) VALUES ('   1', 'Central')\n"
                         "INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION) VALUES ('   2', 'Norte')\n"));
  c.carga();
  c.form.show();
  c.form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&c.form));
  c.form.tipos().DetalleOn(true);  // the header open for entry
  QLineEdit* deposito = c.form.CampoCabecera(QStringLiteral("IDDEPOSITO"));
  deposito->setFocus();
  QTest::keyClick(deposito, Qt::Key_N);
  ui::CodeSearchPopup& caja = *c.form.BusquedaCodigo1;
  EXPECT_TRUE(caja.isVisible());
  EXPECT_EQ(caja.Tabla(), QStringLiteral("V_TA_DEPOSITO"));
  EXPECT_EQ(caja.TextoBusqueda, QStringLiteral("n"));
  // The typed "n" finds Norte but not Central, although that name has an n in it: the description
  // is matched from its start, ignoring case. With one row found, Enter takes it directly.
  ASSERT_EQ(caja.filas(), 1);
  QTest::keyClick(caja.focusWidget(), Qt::Key_Return);
  EXPECT_EQ(deposito->text(), QStringLiteral("2"));
  EXPECT_FALSE(caja.isVisible());

  // A box without a table tag never opens it.
  QLineEdit* nombre = c.form.CampoCabecera(QStringLiteral("Nombre"));
  nombre->setFocus();
  QTest::keyClick(nombre, Qt::Key_A);
  EXPECT_FALSE(caja.isVisible());
}

}  // namespace
}  // namespace inicio_test
