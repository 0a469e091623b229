// The new empty voucher: the real form under offscreen on a SQLite fixture, loaded as another
// form opens it, then reset again after the state of a voucher was set. Services of other
// subsystems are recording fakes; the scripted dialogs fail on any box not expected.
#include "voucher/VoucherFixture.h"
#include "common/AccionesCpte.h"
#include "data/CargaParametros.h"
#include "platform/db/SchemaLoader.h"
#include "platform/helper/ClsArchivoIni.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/WidgetRegistry.h"
#include "support/ScriptedDialogs.h"
#include "voucher/types/CatalogoTC.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/startup/Arranque.h"
#include "voucher/reset/Reinicio.h"
#include "voucher/side/Laterales.h"
#include "voucher/validation/Validacion.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include "fiscal/Apoyo.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace inicializa_test {
using testsupport::ScriptedDialogs;
using vouchertest::cfg;
using vouchertest::SesionVentas;
using vouchertest::tipo;

namespace {

// Field validation recorded.
class ValidacionNuevo : public voucher::Validacion {
 public:
  using Validacion::Validacion;
  QStringList validadas;  // the boxes' texts at each field validation
  // Answers that the field is valid without running the real checks, so a test sees which text was
  // validated and needs no customer rows for it.
  bool CampoValida(QLineEdit& Control) override {
    validadas << Control.text();
    return true;
  }
};

// The other subsystems' services called, in order, into one list.
class LateralesNuevo : public voucher::Laterales {
 public:
  // The list belongs to the fixture and is shared by three of the fakes. Because they all append
  // to it, the order of calls across services can be compared.
  LateralesNuevo(voucher::FrmMvVentas& f, QStringList& llamadas) : Laterales(f), llamadas_(llamadas) {}
  void InicializaDatosImagen() override { llamadas_ << QStringLiteral("DatosImagen"); }

 private:
  QStringList& llamadas_;
};

class ReinicioNuevo : public voucher::Reinicio {
 public:
  // Replaces the reading of the column widths alone. The rest of the reset runs as the real code,
  // since it is what these tests examine.
  ReinicioNuevo(voucher::FrmMvVentas& f, QStringList& llamadas) : Reinicio(f), llamadas_(llamadas) {}
  void LeeAnchoColumnas() override { llamadas_ << QStringLiteral("LeeAnchoColumnas"); }

 private:
  QStringList& llamadas_;
};

class ArranqueNuevo : public voucher::Arranque {
 public:
  ArranqueNuevo(voucher::FrmMvVentas& f, QStringList& llamadas) : Arranque(f), llamadas_(llamadas) {}
  // Empty leaves the decision to the real code and its settings. A value forces the answer without
  // touching the settings.
  std::optional<bool> tpv;
  bool fnEsModoTrabajoTPV() override { return tpv ? *tpv : Arranque::fnEsModoTrabajoTPV(); }
  // The company panel; its first `fallas` calls throw `error` to make its step fail.
  void DatosEmpresaPantalla() override {
    // The throw comes before the entry is recorded, so a failed call leaves no trace in the list.
    // With `fallas` at 1, the first call throws and a retry is recorded.
    if (fallas-- > 0) throw rt::RuntimeError(error, QStringLiteral("Falla de prueba"));
    llamadas_ << QStringLiteral("DatosEmpresaPantalla");
  }
  // To be set after `carga()`, because the counter is used up by whichever call comes first, and
  // the load runs this step too.
  int fallas = 0;
  long error = 0;

 private:
  QStringList& llamadas_;
};

struct Nuevo : SesionVentas {
  // A session with one invoice type, one cash desk and one currency. The rows passed in `filas`
  // are added after these, which is how a test puts settings in place before the load.
  explicit Nuevo(const QString& filas = QString())
      : SesionVentas(vouchertest::tipo(QStringLiteral("FC"), QStringLiteral("AB"), QStringLiteral("Factura")) +
                     "INSERT INTO V_TA_CAJAS (IdCajas, DESCRIPCION) VALUES ('   1', 'CAJA UNO')\n"
                     "INSERT INTO TA_MONEDAS (CODIGO, Descripcion) VALUES ('1', 'pesos')\n" +
                     filas) {
    // This body runs after the members, the form included, are built. The values below are
    // therefore seen by the load, not by the form's constructor.
    data::Session& s = data::Session::current();
    s.UsuarioLogeado = QStringLiteral("JUAN");
    // The blanks are deliberate: the account box must show "CLI", with the cursor after its third
    // letter.
    s.TextoClientes = QStringLiteral(" CLI ");
    s.TextoProveedores = QStringLiteral("PRO");
    s.UnegocioSesion = QStringLiteral("   1");
  }
  // The load already performs one reset, so a test that counts calls has to empty `llamadas`
  // afterwards.
  void carga() {
    form.estado.pLlamadaInterna = true;
    ASSERT_TRUE(form.arranque().Form_Load().iniciado());
    // An order type besides the invoices of the list.
    form.CmbTC->addItem(voucher::EntradaTC(QStringLiteral("Nota de Pedido"), QStringLiteral("NP")));
  }
  QLineEdit* caja(const char* campo) const { return form.CampoCabecera(QLatin1String(campo)); }
  // The buttons these tests use are 1 for printing, 2 for keeping the date, 3 for keeping the
  // customer and 5 for the message.
  QAction* imp(int n) const { return voucher::FrmMvVentas::Boton(form.TbarImp, n); }
  QAction* reposicion() const { return form.TBPedidos->findChild<QAction*>(QStringLiteral("Reposicion")); }
  // Selects the type by its code, without the click's adaptation.
  void tipo(const char* codigo) {
    // The code is taken from the last four characters of the entry's text, trimmed, so a
    // two-letter code such as "NP" matches whatever the description before it is.
    for (int i = 0; i < form.CmbTC->count(); ++i)
      if (form.CmbTC->itemText(i).right(4).trimmed() == QLatin1String(codigo)) {
        form.CmbTC->setCurrentIndex(i);
        return;
      }
    // Reports the failure but does not stop the test. The selection stays as it was.
    ADD_FAILURE() << "sin tipo " << codigo;
  }

  // The dialogs and the call list are declared before the form and so are destroyed after it. The
  // form and the fakes can still use them while closing.
  ScriptedDialogs dialogs;
  QStringList llamadas;  // the other subsystems' services called, in order
  voucher::FrmMvVentas form;
  // The four replacements are installed while the fixture is being built, before any `carga()`, so
  // the load already runs through them.
  ValidacionNuevo& validacion = form.instala<ValidacionNuevo>();
  LateralesNuevo& vecinos = form.instala<LateralesNuevo>(llamadas);
  ReinicioNuevo& reinicio = form.instala<ReinicioNuevo>(llamadas);
  ArranqueNuevo& arranque = form.instala<ArranqueNuevo>(llamadas);
};

QString hoy() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }

// Loaded with no setting and no INI entry from the test, so what is checked here are the defaults
// that the settings tests verify without a form.
TEST(Inicializa, UnComprobanteNuevoVacioConLaFechaElPrefijoYLasSolapas) {
  Nuevo t;
  t.carga();
  voucher::FrmMvVentas& f = t.form;
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Carga de Comprobantes") + QString(25, QLatin1Char(' ')) + QStringLiteral("FACTURA"));
  EXPECT_EQ(t.caja("FECHA")->text(), hoy());
  EXPECT_EQ(t.caja("CUENTA")->text(), QStringLiteral("CLI"));
  // The cursor stands behind the prefix, so typing continues the account instead of writing in
  // front of it.
  EXPECT_EQ(t.caja("CUENTA")->cursorPosition(), 3);
  EXPECT_EQ(f.SSTab1->tabText(0), QStringLiteral("Detalle De Servicios"));
  EXPECT_EQ(f.SSTab1->tabText(1), QStringLiteral("Detalle De Artículos"));
  EXPECT_EQ(f.SSTab1->tabText(2), QStringLiteral("Detalle De Otros Conceptos"));
  // Four headings for four tabs: the three detail tabs and the totals at index 3, which has no
  // setting in this test.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(f.lblEncabezadoTAB[static_cast<size_t>(i)]->text(), f.SSTab1->tabText(i));
  EXPECT_EQ(f.TituloCampo(QStringLiteral("NombreClases"))->text(), QStringLiteral("Clase Precio"));
  EXPECT_TRUE(f.ChkLote->isChecked());
  EXPECT_EQ(f.LblTotal->text(), QStringLiteral("0,00"));
  EXPECT_EQ(f.lblTC->text(), QStringLiteral("..."));
  EXPECT_EQ(f.TxtCliente->text(), QStringLiteral("..."));
  // The reset shows "..."; the load's point-of-sale link step then empties it (no server set).
  EXPECT_EQ(f.LblMsj->text(), QString());
  EXPECT_EQ(f.CmdSaldo->text(), QStringLiteral("0.00"));
  EXPECT_EQ(f.LblUneg->text(), QStringLiteral("   1"));
  EXPECT_EQ(ui::Tag(f.TBarTipoConsulta), QStringLiteral("NAA"));
  EXPECT_FALSE(t.imp(1)->isChecked());
  EXPECT_FALSE(t.imp(5)->isChecked());
  // UsaListasDePrecios is absent, so the box, its button and its caption have to disappear
  // together.
  EXPECT_TRUE(t.caja("IDLISTA")->isHidden());
  EXPECT_TRUE(f.CmdLista->isHidden());
  // The box's own caption goes with it, and no other "Lista" caption stays.
  ASSERT_NE(f.TituloCampo(QStringLiteral("IdLista")), nullptr);
  EXPECT_EQ(f.TituloCampo(QStringLiteral("IdLista"))->text(), QStringLiteral("Lista"));
  EXPECT_TRUE(f.TituloCampo(QStringLiteral("IdLista"))->isHidden());
  // Looks through every label of the header frame, because checking the known caption alone would
  // miss a second label with the same text.
  for (QLabel* l : f.FrmEnc->findChildren<QLabel*>())
    if (l->text() == QStringLiteral("Lista")) {
      EXPECT_TRUE(l->isHidden());
    }
  // Without UsaSucursalCliente the box is disabled, unlike the price list, which is hidden.
  EXPECT_FALSE(t.caja("SucursalCuenta")->isEnabled());
  // The box can be reached with the mouse, but the Tab key passes over it.
  EXPECT_EQ(t.caja("PorcRecargo")->focusPolicy(), Qt::ClickFocus);
  for (int n : {1, 2}) EXPECT_TRUE(voucher::FrmMvVentas::Boton(f.TbrCargaCpte, n)->isVisible()) << n;
  // The third query entry depends on UsaListasDePreciosProveedores, which is absent here. The test
  // on settings changes shows it appearing.
  EXPECT_FALSE(f.MnuTipoConsulta->actions()[2]->isVisible());
  // The grid font: the family of the workstation's kind, then the layout's size.
  EXPECT_EQ(f.MSFlexGrid2.FontName(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(f.MSFlexGrid2.FontSize(), 10);
  EXPECT_EQ(f.estado.CondicionIVAEmpresa, QStringLiteral("1"));
  // The pending entry of the action log is forgotten.
  EXPECT_TRUE(common::FilaEntradaActual().FechaHora.isEmpty());
}

// State from one voucher must not leak into the next. Values unlike those of a new voucher are put
// in first, then one reset is run and the fields are checked. A field added to the form's
// per-voucher state should be set and checked here too.
TEST(Inicializa, CadaValorDelComprobanteAnteriorVuelveAlDeUnoNuevo) {
  Nuevo t;
  t.carga();
  voucher::FrmMvVentas& f = t.form;
  voucher::FormState& s = f.estado;
  s.DivisionPedidoEnCurso = s.mCargandoGrilla = s.CargandoPendientes = s.LimiteExcedido = true;
  s.ClaveNCDada = QStringLiteral("dada");
  s.SaldoCliente = QStringLiteral("1.000,00");
  s.SaldoClienteImporte = s.LimiteCredito = rt::Money::fromUnits(1000);
  s.MotivoAutorizacion = QStringLiteral("02");
  s.ConSolicitudCredito = true;
  s.CuotasSolicitud = 3;
  s.LugarEntrega = s.FechaEntrega = s.Viaje = QStringLiteral("x");
  s.DesdeRemitosDeReparto = s.CuentaEsProveedor = true;
  s.PorcDescuento1 = s.PorcDescuento2 = s.PorcDescuento3 = s.PorcDescuento4 = 5;
  s.AlicIvaOrigen = 21;
  s.EsAlta = s.EsBaja = s.EsModificacion = s.LineasBloqueadasOT = s.CargadoPorParametro = true;
  s.EncabezadoBloqueado = s.ValidoNP = s.GrabaNP = s.DesdeNPPreparada = true;
  s.CptesOrigen = QStringLiteral("FC 0001-00000001");
  s.Zona = rt::Value(QStringLiteral("NORTE"));
  s.CuentaPrincipal = QStringLiteral("C0001");
  s.MonedaCpte = QStringLiteral("2");
  s.CotizacionCpte = rt::Money::fromUnits(900);
  s.VentaContado = false;
  // Differs from the account typed in the box, so the check can tell "left alone" from "copied
  // from the box".
  s.CuentaAnterior = QStringLiteral("VIEJA");
  // Restored by reading the settings again, since NoUsaServicios is absent. The check that the
  // first tab is visible covers the same step on screen.
  s.UsaServicios = false;
  // What the last load from a pending voucher locked and took over.
  s.DetalleBloqueado = s.CodigosBloqueados = s.CantidadesBloqueadas = s.FacturaNPPreparada = s.RemitoEnReparto = true;
  s.ClaveCertificadoAvance = QStringLiteral("RM000100000001R   3");
  s.IdRepartoCpte = 5;
  // This date has two uses: the box itself starts afresh, while FechaAnterior must receive the old
  // text. The reset therefore has to copy it before it overwrites the box.
  t.caja("FECHA")->setText(QStringLiteral("10/11/2026"));
  t.caja("CUENTA")->setText(QStringLiteral("C0001"));
  t.caja("Nombre")->setText(QStringLiteral("CLIENTE UNO"));
  f.TxtAux1->setText(QStringLiteral("1001"));
  f.TxtAux3->setText(QStringLiteral("10"));
  f.ChkServiciosExentos->setChecked(true);
  f.cmdRecalComision->show();
  // Five rows with text in one of them. The grid must go back to 2 rows, the heading and one empty
  // line, with the current cell at row 1, column 0.
  f.MSFlexGrid2.setRows(5);
  f.MSFlexGrid2.setTextMatrix(1, 0, QStringLiteral("1001"));

  f.reinicio().inicializa();

  EXPECT_FALSE(s.DivisionPedidoEnCurso);
  EXPECT_FALSE(s.mCargandoGrilla);
  EXPECT_FALSE(s.CargandoPendientes);
  EXPECT_FALSE(s.LimiteExcedido);
  EXPECT_TRUE(s.ClaveNCDada.isEmpty());
  // A text, not an empty string or a zero, so a balance that was not asked for can be told from a
  // balance of nothing.
  EXPECT_EQ(s.SaldoCliente, QStringLiteral("No Obtenido"));
  EXPECT_TRUE(s.SaldoClienteImporte.isZero());
  EXPECT_TRUE(s.LimiteCredito.isZero());
  EXPECT_TRUE(s.MotivoAutorizacion.isEmpty());
  EXPECT_FALSE(s.ConSolicitudCredito);
  EXPECT_EQ(s.CuotasSolicitud, 0);
  EXPECT_TRUE(s.LugarEntrega.isEmpty() && s.FechaEntrega.isEmpty() && s.Viaje.isEmpty());
  EXPECT_FALSE(s.DesdeRemitosDeReparto);
  EXPECT_FALSE(s.CuentaEsProveedor);
  // The four were set to 5 each, so a single one left over would make the sum 5.
  EXPECT_EQ(s.PorcDescuento1 + s.PorcDescuento2 + s.PorcDescuento3 + s.PorcDescuento4, 0);
  EXPECT_EQ(s.AlicIvaOrigen, 0);
  EXPECT_FALSE(s.DetalleBloqueado || s.CodigosBloqueados || s.CantidadesBloqueadas || s.FacturaNPPreparada || s.RemitoEnReparto);
  EXPECT_TRUE(s.ClaveCertificadoAvance.isEmpty());
  EXPECT_EQ(s.IdRepartoCpte, 0);  // the next voucher is not saved with the last load's delivery run
  EXPECT_FALSE(s.EsAlta || s.EsBaja || s.EsModificacion || s.LineasBloqueadasOT || s.CargadoPorParametro);
  EXPECT_FALSE(s.EncabezadoBloqueado || s.ValidoNP || s.GrabaNP || s.DesdeNPPreparada);
  EXPECT_TRUE(s.CptesOrigen.isEmpty());
  EXPECT_TRUE(rt::toText(s.Zona).isEmpty());
  EXPECT_TRUE(s.CuentaPrincipal.isEmpty());
  EXPECT_EQ(s.MonedaCpte, QStringLiteral("1"));  // a single currency: the hidden list's first entry
  EXPECT_EQ(s.CotizacionCpte, rt::Money::fromUnits(1));
  EXPECT_TRUE(s.VentaContado);
  EXPECT_TRUE(s.UsaServicios);
  EXPECT_EQ(s.FechaAnterior, QStringLiteral("10/11/2026"));
  EXPECT_EQ(s.CuentaAnterior, QStringLiteral("VIEJA"));  // kept only while saving
  EXPECT_TRUE(t.caja("Nombre")->text().isEmpty());
  EXPECT_TRUE(f.TxtAux1->text().isEmpty());
  EXPECT_TRUE(f.TxtAux3->text().isEmpty());
  EXPECT_FALSE(f.ChkServiciosExentos->isChecked());
  EXPECT_TRUE(f.cmdRecalComision->isHidden());
  EXPECT_EQ(f.MSFlexGrid2.Rows(), 2);
  EXPECT_TRUE(f.MSFlexGrid2.TextMatrix(1, 0).isEmpty());
  EXPECT_EQ(f.MSFlexGrid2.Row(), 1);
  EXPECT_EQ(f.MSFlexGrid2.Col(), 0);
  EXPECT_TRUE(f.SSTab1->isTabVisible(0));

  // While saving, the account of the voucher just saved is kept.
  s.Grabando = true;
  // Same form and same call as before, now with Grabando on. This time the text of the box must
  // reach CuentaAnterior, which means it is copied before the prefix replaces it.
  t.caja("CUENTA")->setText(QStringLiteral("C0002"));
  f.reinicio().inicializa();
  EXPECT_EQ(s.CuentaAnterior, QStringLiteral("C0002"));
  EXPECT_EQ(t.caja("CUENTA")->text(), QStringLiteral("CLI"));  // "Fijar Cliente" not pressed
}

TEST(Inicializa, LaFechaDelComprobanteNuevo) {
  struct Caso {
    const char* nombre;
    bool fijar;
    const char* anterior;
    const char* operativa;
    // A QString and not a literal, because several cases expect today's date, known only when the
    // test runs.
    QString esperada;
  };
  // A kept date is reused if it is a real date: "31/02/2024" has the right shape but no such day
  // exists, so today's date takes its place. An operating date comes before both, is trimmed, and
  // applies even when the date is not being kept.
  const Caso casos[] = {
      {"sin fijar", false, "10/11/2026", "", hoy()},
      {"fijada", true, "10/11/2026", "", QStringLiteral("10/11/2026")},
      {"fijada sin fecha", true, "", "", hoy()},
      {"fijada con un día que no existe", true, "31/02/2024", "", hoy()},
      {"fijada con letras", true, "ayer", "", hoy()},
      {"la fecha operativa gana", true, "10/11/2026", "05/05/2025", QStringLiteral("05/05/2025")},
      {"fecha operativa sin fijar", false, "", " 05/05/2025 ", QStringLiteral("05/05/2025")},
  };
  for (const Caso& c : casos) {
    // A fixture for every case, so that neither the kept date nor the operating date of one case
    // reaches the next.
    Nuevo t;
    t.carga();
    t.imp(2)->setChecked(c.fijar);
    t.caja("FECHA")->setText(QString::fromUtf8(c.anterior));
    // Set after the load, so its effect in the check comes from the reset that follows.
    t.modulo().FechaOperativa = QString::fromUtf8(c.operativa);
    t.form.reinicio().inicializa();
    EXPECT_EQ(t.caja("FECHA")->text(), c.esperada) << c.nombre;
  }
}

// Two conditions are needed to bring the customer back: the button pressed and a save in progress.
// The first half has the button alone and gets the plain prefix.
TEST(Inicializa, ElClienteFijadoVuelveSoloTrasGrabar) {
  Nuevo t;
  t.carga();
  voucher::FrmMvVentas& f = t.form;
  f.show();
  t.imp(3)->setChecked(true);
  t.caja("CUENTA")->setText(QStringLiteral("C0007"));
  f.reinicio().inicializa();  // "NUEVO" or "CANCELAR": no save
  EXPECT_EQ(t.caja("CUENTA")->text(), QStringLiteral("CLI"));
  // With the prefix alone in the box there is no account to look up, so no validation may run.
  EXPECT_TRUE(t.validacion.validadas.isEmpty());

  t.caja("CUENTA")->setText(QStringLiteral("C0007"));
  f.estado.Grabando = true;
  f.reinicio().inicializa();
  EXPECT_EQ(t.caja("CUENTA")->text(), QStringLiteral("C0007"));
  // The restored account goes through the field validation once, as if it had been typed. That is
  // how the data depending on it can be filled in again.
  EXPECT_EQ(t.validacion.validadas, QStringList{QStringLiteral("C0007")});
  // With the customer already in place, the focus goes on to the condition box instead of stopping
  // at the account.
  EXPECT_EQ(f.focusWidget(), t.caja("IDCOND_CPRA_VTA"));
}

TEST(Inicializa, ElPrefijoDeLaCuentaSegunElModoDeTrabajo) {
  struct Caso {
    const char* nombre;
    std::function<void(voucher::FormState&)> modo;
    const char* prefijo;
  };
  // Any one of the three supplier modes is enough to change the prefix. The last argument is the
  // session text already trimmed.
  const Caso casos[] = {
      {"ventas", [](voucher::FormState&) {}, "CLI"},
      {"devolución a proveedores", [](voucher::FormState& s) { s.DevolucionProveedores = true; }, "PRO"},
      {"débitos de proveedores", [](voucher::FormState& s) { s.DebitosProveedores = true; }, "PRO"},
      {"envío de repuestos", [](voucher::FormState& s) { s.EnvioRepuesto = true; }, "PRO"},
  };
  for (const Caso& c : casos) {
    Nuevo t;
    t.carga();
    // The mode is set after the load, which ran as ordinary sales. The prefix must follow the mode
    // found at the moment of the reset.
    c.modo(t.form.estado);
    t.form.reinicio().inicializa();
    EXPECT_EQ(t.caja("CUENTA")->text(), QLatin1String(c.prefijo)) << c.nombre;
    // Both prefixes have three letters, so the cursor stands at 3 in every case.
    EXPECT_EQ(t.caja("CUENTA")->cursorPosition(), 3) << c.nombre;
  }
}

TEST(Inicializa, SinSolapasDeDetalleQuedaLaDeTotales) {
  // Three spellings of "SI", one for each tab, since the switches ignore upper and lower case.
  Nuevo t(cfg(QStringLiteral("NoUsaServicios"), QStringLiteral("SI")) + cfg(QStringLiteral("NoUsaArticulos"), QStringLiteral("si")) +
          cfg(QStringLiteral("NoUsaOtrosConceptos"), QStringLiteral("Si")));
  t.carga();
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(t.form.SSTab1->isTabVisible(i)) << i;
  // With the first three tabs hidden, the current one must be the totals tab, the one that is
  // still there.
  EXPECT_EQ(t.form.SSTab1->currentIndex(), 3);
  EXPECT_TRUE(t.form.estado.VentaContado);  // the reset went to its end
}

// Settings are read again at every reset, not just at the load. The changes are written first, and
// the form must ignore them until the next voucher begins.
TEST(Inicializa, UnCambioDeConfiguracionValeDesdeElComprobanteSiguiente) {
  Nuevo t;
  t.carga();
  voucher::FrmMvVentas& f = t.form;
  t.setCfg(QStringLiteral("NoUsaServicios"), QStringLiteral("SI"));
  t.setCfg(QStringLiteral("SolapaArticulos"), QStringLiteral("REPUESTOS"));
  t.setCfg(QStringLiteral("UsaListasDePrecios"), QStringLiteral("SI"));
  t.setCfg(QStringLiteral("NoHabilitaOTEnVentas"), QStringLiteral("SI"));
  t.setCfg(QStringLiteral("PideSerie"), QStringLiteral("SI"));
  // Goes with PideSerie: together they show the lot box and tick it, while this key alone would
  // untick it.
  t.setCfg(QStringLiteral("AsignacionAutomaticaDeLote"), QStringLiteral("SI"));
  t.setCfg(QStringLiteral("UsaSucursalCliente"), QStringLiteral("SI"));
  t.setCfg(QStringLiteral("PideNroReparto"), QStringLiteral("SI"));
  t.setCfg(QStringLiteral("UsaItemDevoluciones"), QStringLiteral("SI"));
  t.setCfg(QStringLiteral("PideOrdenDeCompraFC"), QStringLiteral("SI"));
  t.setCfg(QStringLiteral("UsaListasDePreciosProveedores"), QStringLiteral("SI"));
  t.setCfg(QStringLiteral("NombreClases"), QStringLiteral("Categoría"));
  EXPECT_TRUE(t.caja("Devoluciones")->isHidden());
  EXPECT_TRUE(f.lblOC->isHidden());
  EXPECT_TRUE(f.SSTab1->isTabVisible(0));  // the voucher on the form keeps what it started with
  // Unticked by hand, so that the tick found after the reset can only come from the reset.
  f.ChkLote->setChecked(false);
  f.reinicio().inicializa();
  EXPECT_FALSE(f.SSTab1->isTabVisible(0));
  // The title goes through the same capitalising as the defaults, from "REPUESTOS" to "Repuestos".
  EXPECT_EQ(f.SSTab1->tabText(1), QStringLiteral("Repuestos"));
  EXPECT_FALSE(t.caja("IDLISTA")->isHidden());
  EXPECT_FALSE(f.CmdLista->isHidden());
  EXPECT_FALSE(f.TituloCampo(QStringLiteral("IdLista"))->isHidden());
  // The second button belongs to NoHabilitaOTEnVentas, which was set to "SI" above. It was visible
  // after a load without that key.
  EXPECT_FALSE(voucher::FrmMvVentas::Boton(f.TbrCargaCpte, 2)->isVisible());
  EXPECT_FALSE(f.ChkLote->isHidden());
  EXPECT_TRUE(f.ChkLote->isChecked());
  EXPECT_TRUE(t.caja("SucursalCuenta")->isEnabled());
  EXPECT_FALSE(f.txtReparto->isHidden());
  EXPECT_FALSE(f.lblReparto->isHidden());
  EXPECT_FALSE(t.caja("Devoluciones")->isHidden());
  EXPECT_FALSE(f.lblDevoluciones->isHidden());
  // PideOrdenDeCompraFC brings up the box and its label together, here with an invoice as the
  // voucher type.
  EXPECT_FALSE(t.caja("NroComprobanteAsociado")->isHidden());
  EXPECT_FALSE(f.lblOC->isHidden());
  EXPECT_TRUE(f.MnuTipoConsulta->actions()[2]->isVisible());
  EXPECT_EQ(f.TituloCampo(QStringLiteral("NombreClases"))->text(), QStringLiteral("Categoría"));
}

TEST(Inicializa, LosServiciosDeOtrosSubsistemasEnSuOrden) {
  Nuevo t;
  t.carga();
  voucher::FrmMvVentas& f = t.form;
  // Drops the calls recorded during the load, which ran these same steps.
  t.llamadas.clear();
  f.reinicio().inicializa();
  EXPECT_EQ(t.llamadas, (QStringList{QStringLiteral("LeeAnchoColumnas"), QStringLiteral("DatosEmpresaPantalla")}));

  // The article data panel while "Info" is ticked; the fiscal printer released and set up again.
  apoyo::SimuladorInstalado simulador;
  f.chkDatosImg->setChecked(true);
  // Set by hand because the load found no controller. The reset looks at this flag to decide
  // whether to release and prepare one.
  f.estado.HayControladorFiscal = true;
  t.llamadas.clear();
  f.reinicio().inicializa();
  // The image data comes first, and it is called only because "Info" is ticked. The earlier reset
  // in this test had the box unticked and did not call it.
  EXPECT_EQ(t.llamadas, (QStringList{QStringLiteral("DatosImagen"), QStringLiteral("LeeAnchoColumnas"),
                                      QStringLiteral("DatosEmpresaPantalla")}));
  // The release, 29, has to precede the opening of the port, 1. The preparation that follows is
  // the same as at the load: 1, 3, 28 and 36.
  EXPECT_EQ(simulador.de("HASAR1"), (QStringList{QStringLiteral("29 Finalizar"), QStringLiteral("1 Puerto(1)"),
                                                 QStringLiteral("3 Modelo(2)"), QStringLiteral("28 Comenzar"),
                                                 QStringLiteral("36 LimpiaEstado")}));
}

TEST(Inicializa, LosPedidosAlCentroDeDistribucion) {
  // Stored with blanks around it, while the account typed below is in lower case. The two must
  // still be taken for the same account.
  Nuevo t(cfg(QStringLiteral("CuentaCtroDist"), QStringLiteral(" CD01 ")));
  t.carga();
  voucher::FrmMvVentas& f = t.form;
  // An order to the centre's account, saved with the customer fixed: date and customer stay.
  t.tipo("NP");
  t.imp(3)->setChecked(true);
  f.estado.Grabando = true;
  t.caja("CUENTA")->setText(QStringLiteral("cd01"));
  f.reinicio().inicializa();
  // Nobody pressed this button: the reset turns it on by itself after an order to the centre, so
  // the next order keeps its date.
  EXPECT_TRUE(t.imp(2)->isChecked());
  EXPECT_TRUE(t.imp(3)->isChecked());
  EXPECT_TRUE(t.reposicion()->isEnabled());

  // An order to another account: no replenishment order.
  t.imp(2)->setChecked(false);
  // The type is still an order. The account alone now differs from the centre's, and that is
  // enough to disable the replenishment action.
  t.caja("CUENTA")->setText(QStringLiteral("C0005"));
  f.reinicio().inicializa();
  EXPECT_FALSE(t.imp(2)->isChecked());
  EXPECT_FALSE(t.reposicion()->isEnabled());

  // Another type enables it again.
  t.tipo("FC");
  f.reinicio().inicializa();
  // The disabling must not stick: the action was off after the previous voucher, and a reset with
  // an invoice type has to turn it on again.
  EXPECT_TRUE(t.reposicion()->isEnabled());
}

TEST(Inicializa, ElModoPedidosAlCentroPoneSuCuentaYElTitulo) {
  Nuevo t(cfg(QStringLiteral("CuentaCtroDist"), QStringLiteral("CD01")));
  t.carga();
  // Switched on after the load, so the title and the account below come from a single reset in
  // this mode.
  t.form.estado.SoloNotasPedidoCD = true;
  t.form.reinicio().inicializa();
  EXPECT_EQ(t.form.windowTitle(), QStringLiteral("Nota de Pedido a: "));
  EXPECT_EQ(t.caja("CUENTA")->text(), QStringLiteral("CLI"));  // replaced by the prefix after the header closed
}

TEST(Inicializa, SinTipoElegidoElTituloQuedaYElRestoSigue) {
  Nuevo t;
  t.carga();
  voucher::FrmMvVentas& f = t.form;
  // A text the program would not write, so an unchanged title shows that the step was left out.
  f.setWindowTitle(QStringLiteral("Anterior"));
  // No entry is selected. The title needs the type's description, so that step has nothing to work
  // with, but it must neither stop the reset nor open a box.
  f.CmbTC->setCurrentIndex(-1);
  f.estado.VentaContado = false;
  f.reinicio().inicializa();
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Anterior"));
  // Serves as the sign that the steps after the title ran: it was false before the reset.
  EXPECT_TRUE(f.estado.VentaContado);
  EXPECT_TRUE(t.dialogs.asked().empty());
}

TEST(Inicializa, LosBotonesDeImpresionYMensajeDeLaEstacion) {
  const QString ini = helper::ClsArchivoIni::RutaArchivo(QLatin1String(voucher::kIniVentas));
  // Removes the file when the test function is left, also through a failed assertion. It is
  // declared before the fixture, so it runs after the form is gone.
  struct Borra {
    QString archivo;
    ~Borra() { QFile::remove(archivo); }
  } borra{ini};
  {
    // The block closes the file, and so writes it out completely, before the load reads it.
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(rt::toCp1252(QStringLiteral("[EST1ImpresionVentas]\r\nFC=1\r\n[EST1MensajeVentas]\r\nNP=1\r\n"
                                        "[TipoConsulta]\r\nTipoConsultaFacturador=CT\r\n")));
  }
  Nuevo t;
  // The station's key names the INI sections, so it has to be set before the load. "EST1" leads to
  // [EST1ImpresionVentas].
  data::Session::current().ClaveEstacion = QStringLiteral("EST1");
  t.carga();
  voucher::FrmMvVentas& f = t.form;
  // The load starts on the invoice type, which has FC=1 for printing and no entry for the message.
  EXPECT_TRUE(t.imp(1)->isChecked());
  EXPECT_FALSE(t.imp(5)->isChecked());
  EXPECT_EQ(ui::Tag(f.TBarTipoConsulta), QStringLiteral("CT"));
  t.tipo("NP");
  // With the type changed to NP the two buttons swap: the printing section has no NP entry, while
  // the message section has NP=1. The reset therefore reads them for the type selected at that
  // moment.
  f.reinicio().inicializa();
  EXPECT_FALSE(t.imp(1)->isChecked());
  EXPECT_TRUE(t.imp(5)->isChecked());
}

TEST(Inicializa, LaTerminalPuntoDeVentaYElCodigoDeBarras) {
  Nuevo t;
  t.carga();
  voucher::FrmMvVentas& f = t.form;
  // Forces the mode after a normal load, without writing any setting.
  t.arranque.tpv = true;
  // In point-of-sale mode, with editing of loaded articles switched off, the bar-code box is
  // ticked by the reset. The second half of the test changes this flag and nothing else about the
  // mode.
  f.estado.ModificaArtLuegoDeCargado = false;
  f.estado.RemitosReparto = true;
  f.estado.SucursalDefault = QStringLiteral("0003");
  // The name matches the logged user of the fixture. The deposit box must take its value from this
  // row.
  t.ejecuta(QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, IDDEPOSITO) VALUES ('JUAN', '0001')"));
  // The two boxes start from the state opposite to the expected one, so the tick and the "0003"
  // below are the work of the reset.
  f.ChkCodigoBarra->setChecked(false);
  t.caja("SUCURSAL")->clear();
  f.reinicio().inicializa();
  EXPECT_TRUE(f.estado.EsModoTrabajoTPV);
  // A different family from the "Liberation Sans" of an ordinary workstation, with the same size
  // of 10.
  EXPECT_EQ(f.MSFlexGrid2.FontName(), QStringLiteral("Liberation Serif"));
  EXPECT_EQ(f.MSFlexGrid2.FontSize(), 10);
  EXPECT_TRUE(f.ChkCodigoBarra->isChecked());
  EXPECT_TRUE(f.ChkReparto->isChecked());
  // The delivery box is shown ticked but locked, because in this mode the operator may not take
  // the voucher out of delivery.
  EXPECT_FALSE(f.ChkReparto->isEnabled());
  EXPECT_FALSE(f.ChkReparto->isHidden());
  EXPECT_EQ(t.caja("SUCURSAL")->text(), QStringLiteral("0003"));
  EXPECT_EQ(t.caja("IdDeposito")->text(), QStringLiteral("0001"));

  // Unticked by the operator, the bar-code box stays so while the grid may be edited.
  f.estado.ModificaArtLuegoDeCargado = true;
  f.ChkCodigoBarra->setChecked(false);
  f.reinicio().inicializa();
  EXPECT_FALSE(f.ChkCodigoBarra->isChecked());
}

TEST(Inicializa, UnPasoQueFallaSegunSuError) {
  struct Caso {
    const char* nombre;
    long error;
    std::optional<int> respuesta;  // none: no box
    // Told by the entry in `llamadas`, which the fake writes only when it does not throw.
    bool repetido;                 // the failing step ran again, to its end
    bool completa;                 // the steps after the failing one ran
  };
  // Errors 481, 53 and 5 are passed over without a box and the reset goes on. Any other one asks:
  // ignoring skips the failing step, retrying runs that step again, and aborting leaves the
  // remaining steps undone. 3021 stands for the others in all three answers.
  const Caso casos[] = {
      {"imagen inválida", 481, std::nullopt, false, true},
      {"archivo no encontrado", 53, std::nullopt, false, true},
      {"argumento inválido", 5, std::nullopt, false, true},
      {"otro error, ignorar", 3021, ui::vbIgnore, false, true},
      {"otro error, reintentar", 3021, ui::vbRetry, true, true},
      {"otro error, anular", 3021, ui::vbAbort, false, false},
  };
  for (const Caso& c : casos) {
    Nuevo t;
    t.carga();
    voucher::FrmMvVentas& f = t.form;
    t.ejecuta(QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, IDDEPOSITO) VALUES ('JUAN', '0001')"));
    // One failure only, so that a retry succeeds and does not ask a second time.
    t.arranque.fallas = 1;
    t.arranque.error = c.error;
    t.llamadas.clear();
    if (c.respuesta)
      t.dialogs.expectMsgBox().promptContains(QStringLiteral("Falla de prueba")).style(18).answer(*c.respuesta);
    // Marks the three controls to locate the failure. The business unit label and the deposit are
    // filled before the failing step, and `lblplinto` is cleared after it.
    f.LblUneg->clear();
    f.lblplinto->setText(QStringLiteral("X"));
    t.caja("IdDeposito")->setText(QStringLiteral("X"));
    f.reinicio().inicializa();
    // True for the retry alone: the failed call is not recorded, and ignoring does not call the
    // step again.
    EXPECT_EQ(t.llamadas.contains(QStringLiteral("DatosEmpresaPantalla")), c.repetido) << c.nombre;
    // Still "X" after an abort, since the reset stopped before reaching it, and empty in the other
    // five cases.
    EXPECT_EQ(f.lblplinto->text().isEmpty(), c.completa) << c.nombre;
    // Done before the failure.
    EXPECT_EQ(f.LblUneg->text(), QStringLiteral("   1")) << c.nombre;
    EXPECT_EQ(t.caja("IdDeposito")->text(), QStringLiteral("0001")) << c.nombre;
    if (c.respuesta) {
      // A single box, even in the retry case.
      ASSERT_EQ(t.dialogs.asked().size(), 1u) << c.nombre;
      // The title names the routine that failed, so a user's report can be traced to it.
      EXPECT_TRUE(t.dialogs.asked()[0].title.contains(QStringLiteral("Inicializa"))) << c.nombre;
    } else {
      EXPECT_TRUE(t.dialogs.asked().empty()) << c.nombre;
    }
  }
}

}  // namespace

namespace {

// The demo database, its settings loaded as the start-up loads them: the form starts on an
// empty voucher without a box.
TEST(InicializaDemo, ElFormularioEmpiezaEnUnComprobanteVacio) {
  vouchertest::SesionDemo demo;
  data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
  // The form relies on the session's parameters, so they must be complete before it is built.
  ASSERT_TRUE(data::CargaParametros().completa());
  {
    // No box is announced, so any question during the load or the reset makes the test fail. The
    // closing check on `asked()` says the same.
    ScriptedDialogs dialogs;
    voucher::FrmMvVentas f;
    f.estado.pLlamadaInterna = true;
    ASSERT_TRUE(f.arranque().Form_Load().iniciado());
    EXPECT_EQ(f.CampoCabecera(QStringLiteral("FECHA"))->text(), hoy());
    // The load's choice of voucher type then puts the final-consumer account in; a new voucher
    // on the same type starts with the customers' prefix.
    EXPECT_EQ(f.CampoCabecera(QStringLiteral("CUENTA"))->text(), QStringLiteral("C9999"));
    // Runs on the type the load chose. The account goes from "C9999" back to "C", which shows that
    // the final consumer is put in by the choice of type and not by the reset.
    f.reinicio().inicializa();
    EXPECT_EQ(f.CampoCabecera(QStringLiteral("CUENTA"))->text(), QStringLiteral("C"));
    EXPECT_EQ(data::Session::current().TextoClientes, QStringLiteral("C"));
    EXPECT_EQ(f.SSTab1->tabText(0), QStringLiteral("Detalle De Servicios"));
    EXPECT_EQ(f.SSTab1->tabText(1), QStringLiteral("Detalle De Artículos"));
    EXPECT_EQ(f.SSTab1->tabText(2), QStringLiteral("Detalle De Otros Conceptos"));
    // The cap travelled from the settings table through the reading into the shared sales state,
    // which ties the form to what the settings tests check in memory.
    EXPECT_EQ(voucher::estadoVentas().MaxDto, rt::Money::fromUnits(10));  // the demo's cap
    EXPECT_TRUE(dialogs.asked().empty());
  }
  // After the block, so the form is destroyed while its session still holds the demo's values.
  data::Session::reset();
}

}  // namespace
}  // namespace inicializa_test
