// The action bar's handler on a SQLite fixture under offscreen: the dispatch and its busy
// refusals, the condition-of-sale days, the cancel password, deletion and cancellation, the
// caption, the error protocol, and the save's first steps (header prompts, delivery data,
// counted sale, order finalisation). The neighbours the handler calls are recorded.
#include "voucher/VoucherFixture.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FrmInputContrasenia.h"
#include "platform/ui/WidgetRegistry.h"
#include "platform/runtime/RuntimeError.h"
#include "support/ScriptedDialogs.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/bulk/InsercionMasiva.h"
#include "voucher/actions/Acciones.h"
#include "voucher/header/Cabecera.h"
#include "voucher/reset/Reinicio.h"
#include "voucher/rules/Reglas.h"
#include "voucher/save/Grabacion.h"
#include "einvoice/FrmSistemaDeTransmisionFacturaDeCredito.h"
#include "voucher/side/FrmDatosReparto.h"
#include "voucher/services/Servicios.h"
#include "voucher/startup/Arranque.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace acciones_test {
using namespace data;
using testsupport::ScriptedDialogs;
using vouchertest::SesionVentas;

namespace {

// What the handler asked of its neighbours, in order.
struct Registro {
  // Each fake adds the name of the method called, some with the argument in brackets, before it
  // does anything else. Tests compare the list whole and in order, or look for single entries, so
  // a changed entry text breaks them.
  QStringList llamadas;
  std::optional<QString> clave;  // the cancel password typed; none: the prompt is cancelled
  bool validos = true;           // DatosValidos' answer
  bool pendientes = false;       // DatosValidos leaves quantities pending on the applied order
  // Stays set after it is raised, so ReglasPrueba fails again on a second call. The retry test
  // therefore installs a rule of its own that clears it.
  long fallaValidacion = 0;      // error DatosValidos raises, 0 none
  long fallaActualizar = 0;      // error ActualizarDatos raises, 0 none
  bool errorActualizar = false;  // ActualizarDatos reports a failed save
  // What the save had worked out when it validated the voucher.
  voucher::DatosAccion accion;
  // Copies of mRevalidando and Grabando taken on entry to DatosValidos. A test cannot read the two
  // flags from the form after the save, because they are off again by then.
  bool validandoAlValidar = false, grabandoAlValidar = false;
};

// Takes the place of the real writing: ActualizarDatos stores nothing and fails in one of two ways
// on demand, by raising an error or by returning with mDatosConError set. The handler has to treat
// both as a failed save.
class GrabacionPrueba : public voucher::Grabacion {
 public:
  GrabacionPrueba(voucher::FrmMvVentas& f, Registro& r) : Grabacion(f), r_(r) {}
  void ActualizarDatos() override {
    r_.llamadas << QStringLiteral("ActualizarDatos");
    if (r_.fallaActualizar) throw rt::RuntimeError(r_.fallaActualizar, QStringLiteral("falla de prueba"));
    // Assigned on each call that does not raise, so a success also clears a mark left from before.
    // When the call raises, this line is not reached and the mark is left to the handler.
    estado.mDatosConError = r_.errorActualizar;
  }
  void AbrirRecordset(const QString& Tabla) override { r_.llamadas << QStringLiteral("AbrirRecordset(") + Tabla + ")"; }

 private:
  Registro& r_;
};

class ReinicioPrueba : public voucher::Reinicio {
 public:
  ReinicioPrueba(voucher::FrmMvVentas& f, Registro& r) : Reinicio(f), r_(r) {}
  void inicializa() override { r_.llamadas << QStringLiteral("inicializa"); }
  void Form_Unload(int) override { r_.llamadas << QStringLiteral("Form_Unload"); }

 private:
  Registro& r_;
};

class ReglasPrueba : public voucher::Reglas {
 public:
  ReglasPrueba(voucher::FrmMvVentas& f, Registro& r) : Reglas(f), r_(r) {}
  // Plays the validation in a fixed order: it takes the snapshot of the state first, then raises
  // the error if one is asked for, and only then changes the state and answers. A failing
  // validation therefore still leaves its snapshot in the record.
  bool DatosValidos() override {
    r_.llamadas << QStringLiteral("DatosValidos");
    r_.accion = estado.mAccion;
    r_.validandoAlValidar = estado.mRevalidando;
    r_.grabandoAlValidar = estado.Grabando;
    if (r_.fallaValidacion) throw rt::RuntimeError(r_.fallaValidacion, QStringLiteral("falla de prueba"));
    // The order's pending quantities reach the handler through the state during validation, so a
    // test sets them in the record and not on the form.
    estado.mPedidoConPendientes = r_.pendientes;
    // Must come after the copy to validandoAlValidar above. With the two swapped, the copy would
    // be false in every test.
    estado.mRevalidando = false;
    return r_.validos;
  }

 private:
  Registro& r_;
};

class TiposPrueba : public voucher::Tipos {
 public:
  TiposPrueba(voucher::FrmMvVentas& f, Registro& r) : Tipos(f), r_(r) {}
  void DetalleAplicacion() override { r_.llamadas << QStringLiteral("DetalleAplicacion"); }
  // A missing value answers false, as a cancelled prompt, and leaves Texto empty. A value, even an
  // empty one, answers true and goes to the handler to be compared with the configured password.
  bool PideClave(QString& Texto) override {
    r_.llamadas << QStringLiteral("PideClave");
    Texto = r_.clave.value_or(QString());
    return r_.clave.has_value();
  }

 private:
  Registro& r_;
};

class ServiciosPrueba : public voucher::Servicios {
 public:
  ServiciosPrueba(voucher::FrmMvVentas& f, Registro& r) : Servicios(f), r_(r) {}

 private:
  Registro& r_;
};

class InsercionPrueba : public voucher::InsercionMasiva {
 public:
  InsercionPrueba(voucher::FrmMvVentas& f, Registro& r) : InsercionMasiva(f), r_(r) {}
  void importar() override { r_.llamadas << QStringLiteral("importar"); }

 private:
  Registro& r_;
};

class CabeceraPrueba : public voucher::Cabecera {
 public:
  CabeceraPrueba(voucher::FrmMvVentas& f, Registro& r) : Cabecera(f), r_(r) {}
  void CmdConsultar() override { r_.llamadas << QStringLiteral("CmdConsultar"); }
  void CargaMonedaCotizacion() override { r_.llamadas << QStringLiteral("CargaMonedaCotizacion"); }

 private:
  Registro& r_;
};

class ValidacionPrueba : public voucher::Validacion {
 public:
  ValidacionPrueba(voucher::FrmMvVentas& f, Registro& r) : Validacion(f), r_(r) {}
  // Accepts whatever the box holds and records the box by its data field, so a test can tell which
  // fields were validated and in what order.
  bool CampoValida(QLineEdit& Control) override {
    r_.llamadas << QStringLiteral("CampoValida(") + ui::DataField(&Control) + ")";
    return true;
  }

 private:
  Registro& r_;
};

// The object under test. Unlike the fakes above it runs the real handler and only adds a record of
// the call, which shows that an action sent through the bar or the keyboard arrived here.
class AccionesPrueba : public voucher::Acciones {
 public:
  AccionesPrueba(voucher::FrmMvVentas& f, Registro& r) : Acciones(f), r_(r) {}
  void UtilKit1_click(const QString& Accion) override {
    r_.llamadas << QStringLiteral("UtilKit1_click(") + Accion + ")";
    // The qualified name calls the real handler. An unqualified call would be virtual and come
    // back to this method without end.
    Acciones::UtilKit1_click(Accion);
  }
  // The steps after the caption have their own tests (GrabarLazo_test.cpp): here they end the
  // save at once.
  void SigueGrabacion() override {
    r_.llamadas << QStringLiteral("SigueGrabacion");
    // Goes to the override below, so a save that passes validation records SigueGrabacion and then
    // TerminaGrabacion, while a refused one records the second alone.
    TerminaGrabacion();
  }
  void TerminaGrabacion() override {
    r_.llamadas << QStringLiteral("TerminaGrabacion");
    // The real end of the save runs as well, so the tests can check the state it leaves behind.
    Acciones::TerminaGrabacion();
  }

 private:
  Registro& r_;
};

// The smallest set of rows the form is loaded with: three voucher types, a cash box and two
// conditions of sale, code 1 with 0 days and code 2 with 30. The codes are padded on the left to
// four characters. Other types the tests use, such as TK or NC, have no row here and exist only as
// entries added to the list by selecciona.
QString filas() {
  using vouchertest::tipo;
  return tipo(QStringLiteral("FC"), QStringLiteral("AB"), QStringLiteral("Factura")) +
         tipo(QStringLiteral("NP"), QStringLiteral("X"), QStringLiteral("Nota de Pedido")) +
         tipo(QStringLiteral("RM"), QStringLiteral("R"), QStringLiteral("Remito")) +
         "INSERT INTO V_TA_CAJAS (IdCajas, DESCRIPCION) VALUES ('   1', 'CAJA UNO')\n"
         "INSERT INTO V_TA_CPRA_VTA (IDCOND_CPRA_VTA, Descripcion, CantidadDias) VALUES ('   1', 'CONTADO', 0)\n"
         "INSERT INTO V_TA_CPRA_VTA (IDCOND_CPRA_VTA, Descripcion, CantidadDias) VALUES ('   2', '30 DIAS', 30)\n";
}

// The form loaded as another form opens it, with its neighbours recorded, open for entry.
struct Form : SesionVentas {
  // The rows in `mas` go in together with the common ones when the database is built, before the
  // form loads. Rows needed later are written by the test with ejecuta or setCfg.
  explicit Form(const QString& mas = QString()) : SesionVentas(filas() + mas) {
    Session::current().UsuarioLogeado = QStringLiteral("juan ");
    // Goes in before the load, so the load already runs with the recorded DetalleAplicacion and
    // password prompt. The other fakes follow after it, and the load works with the real objects
    // in their place.
    f.instala<TiposPrueba>(r);
    f.estado.pLlamadaInterna = true;
    // An EXPECT and not an ASSERT, because the ASSERT macros return from the function and cannot
    // be used in a constructor. After a failed load the test goes on and its later checks fail
    // too.
    EXPECT_TRUE(f.arranque().Form_Load().iniciado());
    f.instala<AccionesPrueba>(r);
    f.instala<GrabacionPrueba>(r);
    f.instala<ReinicioPrueba>(r);
    f.instala<ReglasPrueba>(r);
    f.instala<ServiciosPrueba>(r);
    f.instala<InsercionPrueba>(r);
    f.instala<CabeceraPrueba>(r);
    f.instala<ValidacionPrueba>(r);
    // On only for the load. Left on, it would change the results: the LlamadaInterna case of the
    // counted sale expects a sale with a 0-day condition not to count as one while this flag is
    // set.
    f.estado.pLlamadaInterna = false;
    f.tipos().DetalleOn(true);
    // The handler refuses to save when the bar is not ready or does not permit saving, so both are
    // granted here. RechazosPorOcupado takes them away one at a time.
    f.UtilKit1->setListo(true);
    f.UtilKit1->setPermiteGrabar(true);
    f.SSTab1->setEnabled(true);
    f.FrmEnc->setEnabled(true);
    // The foreign currency notice stays out of the other tests. Its own test shows the list again
    // and fills it.
    f.CmbMoneda->hide();
    selecciona(QStringLiteral("FC"));
    // Must stay last. Opening the detail and selecting the type can already reach the fakes, and
    // the tests compare the record as if it started empty.
    r.llamadas.clear();
  }
  // The flag is set through modulo(), which answers voucher::estadoVentas() and not a member of
  // this fixture. It is turned off here so that a case that sets it cannot let the next one skip
  // the busy refusals.
  ~Form() { modulo().ModoAutomatico = false; }

  // The voucher type, as the type list shows it: the caption, 30 blanks and the code.
  void selecciona(const QString& tc, const QString& descripcion = QStringLiteral("Prueba")) {
    // With the default caption and "FC" the entry has 6 + 30 + 4 = 40 characters, the code padded
    // on the right. A code of four characters, such as "TKFC" or "RM-T", fills its place. An entry
    // is added even when the load listed the type already, and the next line selects the last one.
    f.CmbTC->addItem(descripcion + QString(30, QLatin1Char(' ')) + tc.leftJustified(4));
    f.CmbTC->setCurrentIndex(f.CmbTC->count() - 1);
  }
  QLineEdit* campo(const char* columna) { return f.CampoCabecera(QLatin1String(columna)); }
  // `columna` must name a field that one of the header boxes carries. CampoCabecera answers null
  // for an unknown one, and the pointer is used here without a check. Upper and lower case make no
  // difference.
  void pon(const char* columna, const QString& texto) { campo(columna)->setText(texto); }
  void accion(const char* texto) { f.acciones().UtilKit1_click(QLatin1String(texto)); }
  bool desbloqueado() {
    // Their own enabled flags (an ancestor may be closed for other reasons).
    return !f.SSTab1->testAttribute(Qt::WA_ForceDisabled) && !f.FrmEnc->testAttribute(Qt::WA_ForceDisabled) && f.UtilKit1->Listo() &&
           !f.estado.mEnProceso;
  }
  // The timed busy message, once.
  void esperaOcupado() { dialogs.expectModal().form(QStringLiteral("FrmMsgBox")).title(QStringLiteral("ATENCION")).answer(1); }

  // The order of these three matters. Members are destroyed from the last to the first, so the
  // form goes before the record its fakes refer to and before the scripted dialogs. The session is
  // a base class, so its database is open before the form is built and closes after the form is
  // gone.
  ScriptedDialogs dialogs;
  Registro r;
  voucher::FrmMvVentas f;
};

// ---- Caption ----

TEST(Caption, EncabezadoTipoYNumero) {
  // Both supplier flags change the heading, and DebitosProveedores wins when the two are on. The
  // type's caption is shown in capitals, so "Factura" becomes "FACTURA". Empty fields leave their
  // hyphens, which gives "** -- **".
  struct Caso {
    const char* nombre;
    bool devolucion, debitos;
    const char *suc, *nro, *letra;
    QString esperado;
  };
  const QString diez(10, QLatin1Char(' '));
  const Caso casos[] = {
      {"Ejemplo", false, false, "0001", "00001234", "A", QStringLiteral("Carga de Comprobantes") + diez + "FACTURA ** 0001-00001234-A **"},
      {"Devolucion", true, false, "0001", "00001234", "A", QStringLiteral("DEVOLUCION A PROVEEDORES") + diez + "FACTURA ** 0001-00001234-A **"},
      {"DebitosGana", true, true, "0001", "00001234", "A", QStringLiteral("DEBITOS A PROVEEDORES") + diez + "FACTURA ** 0001-00001234-A **"},
      {"CamposVacios", false, false, "", "", "", QStringLiteral("Carga de Comprobantes") + diez + "FACTURA ** -- **"},
  };
  for (const Caso& c : casos) {
    // A new form and a new database for each case, so flags, recorded calls and expected dialogs
    // do not pass from one row to the next.
    Form v;
    v.selecciona(QStringLiteral("FC"), QStringLiteral("Factura"));
    v.f.estado.DevolucionProveedores = c.devolucion;
    v.f.estado.DebitosProveedores = c.debitos;
    v.pon("SUCURSAL", QLatin1String(c.suc));
    v.pon("NUMERO", QLatin1String(c.nro));
    v.pon("LETRA", QLatin1String(c.letra));
    // Used here and in the tests of the condition days because it calls none of the recorded
    // neighbours, as the dispatch table below shows, and yet runs the steps common to the actions:
    // it builds the caption and reads the days.
    v.accion("IMPRIMIR");
    EXPECT_EQ(v.f.windowTitle(), c.esperado) << c.nombre;
  }
}

// ---- Dispatch ----

TEST(Despacho, CadaAccionLlamaLoSuyoYTerminaDesbloqueada) {
  // The actions are written in capitals, small letters and a mix of both, because the handler must
  // recognise them in any of these. `llamadas` is the exact list of neighbour calls, so an extra
  // call fails the case as much as a missing one.
  struct Caso {
    const char* accion;
    QStringList llamadas;
  };
  const Caso casos[] = {
      {"IMPRIMIR", {}},
      {"planilla", {"importar"}},
      {"Consultar", {"CmdConsultar"}},
      {"REPORTE", {}},  // the fiscal utilities window, below
      {"nuevo", {"inicializa"}},
      {"grabar", {"DatosValidos", "SigueGrabacion", "TerminaGrabacion"}},
  };
  for (const Caso& c : casos) {
    Form v;
    // Both marks are set beforehand, so finding them off afterwards proves that the handler
    // cleared them and not that they were off from the start.
    v.f.estado.mDescuentoAutorizado = true;
    v.f.estado.mCpteGenerado = true;
    if (QLatin1String(c.accion) == QLatin1String("REPORTE"))
      v.dialogs.expectModal().form(QStringLiteral("PRNFiscal")).title(QStringLiteral("Utilidades para Controlador Fiscal"));
    v.accion(c.accion);
    // The handler's own entry holds the action as it was spelled in the call, so it is removed
    // with that same spelling and only the neighbours' calls remain.
    v.r.llamadas.removeAll(QStringLiteral("UtilKit1_click(") + c.accion + ")");
    EXPECT_EQ(v.r.llamadas, c.llamadas) << c.accion;
    EXPECT_TRUE(v.desbloqueado()) << c.accion;
    EXPECT_FALSE(v.f.estado.mDescuentoAutorizado) << c.accion;
    EXPECT_FALSE(v.f.estado.mCpteGenerado) << c.accion;
  }
}

TEST(Despacho, NuevoPoneModoAlta) {
  Form v;
  // Starts from the two opposite modes, so the test shows that NUEVO turns them off as well as
  // turning EsAlta on.
  v.f.estado.EsBaja = v.f.estado.EsModificacion = true;
  v.accion("NUEVO");
  EXPECT_TRUE(v.f.estado.EsAlta);
  EXPECT_FALSE(v.f.estado.EsBaja);
  EXPECT_FALSE(v.f.estado.EsModificacion);
}

// Saving needs both the permission and a ready bar, and the automatic mode passes over either
// lack. In GrabarNoListoAutomatico the bar is not ready, yet DatosValidos is reached without a
// message. Deleting is refused as well while the bar is not ready.
TEST(Despacho, RechazosPorOcupado) {
  struct Caso {
    const char* nombre;
    const char* accion;
    bool permiteGrabar, listo, automatico;
    bool rechaza;
  };
  const Caso casos[] = {
      {"GrabarSinPermiso", "GRABAR", false, true, false, true},
      {"GrabarSinPermisoAutomatico", "GRABAR", false, true, true, false},
      {"GrabarNoListo", "GRABAR", true, false, false, true},
      {"GrabarNoListoAutomatico", "GRABAR", true, false, true, false},
      {"BorrarNoListo", "BORRAR", true, false, false, true},
  };
  for (const Caso& c : casos) {
    Form v;
    v.f.UtilKit1->setPermiteGrabar(c.permiteGrabar);
    v.f.UtilKit1->setListo(c.listo);
    v.modulo().ModoAutomatico = c.automatico;
    // Expected dialogs are queued before the action runs, because they open and are answered
    // inside the call to the handler.
    if (c.rechaza) v.esperaOcupado();
    else if (QLatin1String(c.accion) == QLatin1String("BORRAR")) v.dialogs.expectMsgBox().answer(ui::vbNo);
    v.accion(c.accion);
    EXPECT_EQ(v.r.llamadas.contains(QStringLiteral("DatosValidos")), !c.rechaza && QLatin1String(c.accion) == QLatin1String("GRABAR")) << c.nombre;
    // A refused action must not leave the handler marked as working, or the refusal would block
    // the actions that come after it.
    EXPECT_FALSE(v.f.estado.mEnProceso) << c.nombre;
    // A refusal touches nothing else: the bar stays as it was.
    if (c.rechaza) EXPECT_EQ(v.f.UtilKit1->Listo(), c.listo) << c.nombre;
  }
}

TEST(Despacho, LaBarraYF2LleganAlManejador) {
  Form v;
  v.f.UtilKit1->setListo(false);
  v.esperaOcupado();  // one message, the handler's: the bar passes the action on
  v.f.UtilKit1->Dispara(QStringLiteral("GRABAR"));
  // The whole list is this one entry: the refusal comes before any neighbour is called.
  EXPECT_EQ(v.r.llamadas, QStringList{QStringLiteral("UtilKit1_click(GRABAR)")});

  v.r.llamadas.clear();
  // Without this the key would meet the same refusal as above and DatosValidos would not be
  // reached.
  v.f.UtilKit1->setListo(true);
  v.f.show();
  v.f.activateWindow();
  // Keys go to the widget with the focus, and Qt has one only while a window of the program is
  // active. The test stops here if that fails, because focusWidget() below could then be null.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&v.f));
  v.campo("CUENTA")->setFocus();
  // The key is sent to the account box and not to the form, as when the operator presses it in the
  // middle of an entry. It has to reach the handler from there.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
  EXPECT_TRUE(v.r.llamadas.contains(QStringLiteral("UtilKit1_click(GRABAR)"))) << v.r.llamadas.join(",").toStdString();
  EXPECT_TRUE(v.r.llamadas.contains(QStringLiteral("DatosValidos")));
}

// ---- Condition-of-sale days ----

TEST(DiasCondicion, PuntoDeVentaYContado) {
  // Outside the point-of-sale mode the days are those of the condition, whatever the counted-sale
  // flag says: code 2 gives 30. In that mode a counted sale gives 0 even for code 2. One that is
  // not counted turns the 0 days of code 1 into 2 and leaves 30 as it is. A code without a row, 9,
  // gives 0. Codes are found with or without their leading blanks.
  struct Caso {
    const char* condicion;
    bool tpv, contado;
    int dias;
  };
  const Caso casos[] = {
      {"1", false, false, 0}, {"   2", false, true, 30}, {"1", true, false, 2},
      {"2", true, true, 0},   {"2", true, false, 30},   {"9", false, false, 0},
  };
  for (const Caso& c : casos) {
    Form v;
    v.f.estado.EsModoTrabajoTPV = c.tpv;
    v.f.estado.VentaContado = c.contado;
    v.pon("IDCOND_CPRA_VTA", QLatin1String(c.condicion));
    v.accion("IMPRIMIR");
    EXPECT_EQ(v.f.estado.mAccion.DiasCondicionVenta, c.dias) << c.condicion << c.tpv << c.contado;
  }
}

TEST(DiasCondicion, UnCodigoConApostrofoSeBuscaComoTexto) {
  Form v("INSERT INTO V_TA_CPRA_VTA (IDCOND_CPRA_VTA, Descripcion, CantidadDias) VALUES ('O''1', 'RARA', 7)\n");
  // The row above stores the code with one apostrophe, doubled in the SQL as its literals require.
  // The 7 days come back only if the handler's query treats the typed apostrophe as part of the
  // text and not as the end of it.
  v.pon("IDCOND_CPRA_VTA", QStringLiteral("O'1"));
  v.accion("IMPRIMIR");
  EXPECT_EQ(v.f.estado.mAccion.DiasCondicionVenta, 7);
}

// ---- Cancel password ----

TEST(ClaveCancelar, SeCierraONoSegunTipoTotalYClave) {
  // `pide` is whether the password prompt opens, `mensaje` whether the wrong-password box follows,
  // `cierra` whether the window unloads. A total of 0 closes without a question and a negative one
  // asks like a positive one. FC, TK, NC and TKFC ask for the password. RM does not, and with an
  // amount it gets the yes/no question instead.
  struct Caso {
    const char* nombre;
    const char* tc;
    int total;
    std::optional<QString> clave;
    bool pide, mensaje, cierra;
    int confirma = 0;  // the answer to "¿Realmente desea abandonar ...?", 0: not asked
  };
  const Caso casos[] = {
      {"TotalCeroNoPide", "FC", 0, std::nullopt, false, false, true},
      {"TotalNegativoPide", "FC", -10, QStringLiteral(" clave "), true, false, true},
      {"ClaveMala", "TK", 100, QStringLiteral("otra"), true, true, false},
      {"PromptCancelado", "NC", 100, std::nullopt, true, false, false},
      // Without the password a voucher with an amount is confirmed before it is lost.
      {"TipoSinClaveConfirmado", "RM", 100, std::nullopt, false, false, true, ui::vbYes},
      {"TipoSinClaveNoSeAbandona", "RM", 100, std::nullopt, false, false, false, ui::vbNo},
      {"TKFC", "TKFC", 5, QStringLiteral("CLAVE"), true, false, true},
  };
  for (const Caso& c : casos) {
    Form v;
    // The accepted cases type this word in other capitals, one of them with blanks around it: the
    // comparison ignores both.
    v.f.estado.ClaveCancelar = QStringLiteral("Clave");
    v.selecciona(QLatin1String(c.tc));
    v.f.Totales().mTotal = rt::Money::fromUnits(c.total);
    v.r.clave = c.clave;
    v.f.estado.EnQueryUnload = true;  // as the window's close runs it
    if (c.mensaje)
      v.dialogs.expectMsgBox().prompt(QStringLiteral("CLAVE INCORRECTA, INTENTELO NUEVAMENTE")).title(QStringLiteral("ATENCION")).style(ui::vbCritical);
    if (c.confirma)
      v.dialogs.expectMsgBox().promptContains("abandonar la carga de datos").answer(c.confirma);
    v.accion("CERRAR");
    // Zero left shows that the boxes announced above really opened. The checks below would not
    // notice a missing message.
    EXPECT_EQ(v.dialogs.remaining(), 0) << c.nombre;
    EXPECT_EQ(v.r.llamadas.contains(QStringLiteral("PideClave")), c.pide) << c.nombre;
    EXPECT_EQ(v.r.llamadas.contains(QStringLiteral("Form_Unload")), c.cierra) << c.nombre;
    // A close that the operator or a wrong password stops leaves the same mark as a failed save,
    // and a close that goes through leaves it off.
    EXPECT_EQ(v.f.estado.mDatosConError, !c.cierra) << c.nombre;
    EXPECT_FALSE(v.f.estado.PidiendoClave) << c.nombre;
  }
}

TEST(ClaveCancelar, SinClaveConfiguradaNuncaSePide) {
  Form v;
  // A password of blanks counts as none. With an FC and a total of 50 a real one would be asked
  // for, so the handler falls back on the yes/no question.
  v.f.estado.ClaveCancelar = QStringLiteral("   ");
  v.f.Totales().mTotal = rt::Money::fromUnits(50);
  v.f.estado.EnQueryUnload = true;
  v.dialogs.expectMsgBox().promptContains("abandonar la carga de datos").answer(ui::vbYes);
  v.accion("CERRAR");
  EXPECT_FALSE(v.r.llamadas.contains(QStringLiteral("PideClave")));
  EXPECT_TRUE(v.r.llamadas.contains(QStringLiteral("Form_Unload")));
}

// ---- Cancellation ----

TEST(Cancelar, PreguntaClaveYBloque) {
  // With a password configured, typing it is the confirmation and the question is not asked, hence
  // the 0 in `respuesta`. Without one, the question alone decides. A wrong password and a
  // cancelled prompt both leave the voucher as it was.
  struct Caso {
    const char* nombre;
    bool conClave;
    std::optional<QString> clave;
    int respuesta;  // to "¿Realmente desea abandonar ...?" (no key)
    bool cancela;
  };
  const Caso casos[] = {
      {"SinClaveNo", false, std::nullopt, ui::vbNo, false},
      {"SinClaveSi", false, std::nullopt, ui::vbYes, true},
      {"ClaveBuena", true, QStringLiteral("clave"), 0, true},
      {"ClaveMalaNoCambiaNada", true, QStringLiteral("x"), 0, false},
      {"PromptCancelado", true, std::nullopt, 0, false},
  };
  for (const Caso& c : casos) {
    Form v;
    if (c.conClave) v.f.estado.ClaveCancelar = QStringLiteral("CLAVE");
    v.f.Totales().mTotal = rt::Money::fromDouble(1234.5);
    v.r.clave = c.clave;
    if (!c.conClave)
      v.dialogs.expectMsgBox()
          .prompt(QStringLiteral("¿Realmente desea abandonar la carga de datos?"))
          .title(QStringLiteral("Aviso al Operador"))
          .style(ui::vbYesNo | ui::vbDefaultButton2 | ui::vbQuestion)
          .answer(c.respuesta);
    else if (c.clave && !c.cancela)
      v.dialogs.expectMsgBox().prompt(QStringLiteral("CLAVE INCORRECTA, INTENTELO NUEVAMENTE"));
    v.accion("CANCELAR");
    // The order is checked too: the form is emptied first and the voucher's recordset opened
    // afterwards.
    const QStringList bloque{QStringLiteral("inicializa"), QStringLiteral("AbrirRecordset(V_MV_CPTE)")};
    QStringList hechas = v.r.llamadas;
    hechas.removeAll(QStringLiteral("UtilKit1_click(CANCELAR)"));
    hechas.removeAll(QStringLiteral("PideClave"));
    EXPECT_EQ(hechas, c.cancela ? bloque : QStringList()) << c.nombre;
    // A cancellation leaves one row in the log of actions with the total in it, 1234.5 written
    // with a decimal comma. An attempt that does not go through leaves none.
    EXPECT_EQ(v.db.count(QStringLiteral("V_MV_CPTEACCIONES WHERE SYSTEMUSER LIKE '%1234,5 cancelacion%'")), c.cancela ? 1 : 0)
        << c.nombre;
    EXPECT_TRUE(v.desbloqueado()) << c.nombre;
  }
}

// The customer's validation opens the voucher for entry, with its quick-entry bar.
class ValidacionAbre : public ValidacionPrueba {
 public:
  using ValidacionPrueba::ValidacionPrueba;
  // Walks from the quick-entry box up to the form, without touching the form itself, and shows and
  // enables each widget on the way. In Qt a hidden or disabled parent hides or disables its
  // children, and such a widget cannot take the focus the test looks for.
  bool CampoValida(QLineEdit& Control) override {
    for (QWidget* w = form.TxtAux1; w && w != &form; w = w->parentWidget()) {
      w->show();
      w->setEnabled(true);
    }
    return ValidacionPrueba::CampoValida(Control);
  }
};

TEST(Cancelar, PuntoDeVentaConservaElClienteYEnfocaElCodigoRapido) {
  Form v;
  // Replaces the fake put in by the fixture. The recorded one alone would leave the quick-entry
  // box closed, and the focus could not go there after the cancellation.
  v.f.instala<ValidacionAbre>(v.r);
  v.f.estado.EsModoTrabajoTPV = true;
  v.pon("CUENTA", QStringLiteral("C0001"));
  v.f.show();
  v.f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&v.f));
  v.r.llamadas.clear();
  v.dialogs.expectMsgBox().answer(ui::vbYes);
  v.accion("CANCELAR");
  const QStringList esperadas{QStringLiteral("UtilKit1_click(CANCELAR)"), QStringLiteral("inicializa"),
                              QStringLiteral("AbrirRecordset(V_MV_CPTE)"), QStringLiteral("DetalleAplicacion"),
                              QStringLiteral("CampoValida(CUENTA)"), QStringLiteral("CampoValida(DOMICILIO)")};
  // BuscaCpteDefault may select the default type again (its click adapts the form once more).
  QStringList hechas = v.r.llamadas;
  // Keeps the first appearance of each entry, so the order in which the steps first ran is still
  // compared and only repetitions are forgiven.
  hechas.removeDuplicates();
  EXPECT_EQ(hechas, esperadas) << v.r.llamadas.join(",").toStdString();
  EXPECT_EQ(QApplication::focusWidget(), v.f.TxtAux1)
      << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "ninguno")
      << v.f.TxtAux1->isVisible() << v.f.TxtAux1->isEnabled();
  EXPECT_FALSE(v.f.UtilKit1->Edicion(2));
  EXPECT_TRUE(v.f.UtilKit1->Edicion(1));
}

TEST(Cancelar, AbiertoPorOtroFormularioSoloDevuelveCancelado) {
  Form v;
  v.f.estado.gAutorizacionNP = true;
  // Starts as accepted, so the check below shows that the cancellation takes the acceptance back.
  // The window unloads and the form is not emptied for another voucher, as it would be when it
  // stands alone.
  v.f.estado.pAceptar = true;
  v.dialogs.expectMsgBox().answer(ui::vbYes);
  v.accion("CANCELAR");
  EXPECT_FALSE(v.f.estado.pAceptar);
  EXPECT_TRUE(v.f.estado.pCancelar);
  EXPECT_TRUE(v.r.llamadas.contains(QStringLiteral("Form_Unload")));
  EXPECT_FALSE(v.r.llamadas.contains(QStringLiteral("inicializa")));
}

// ---- Deletion ----

TEST(Borrar, ConfirmacionYResultadoDeLaBaja) {
  // `error` and `falla` are the two ways the deletion can fail. A raised 1004 shows the error box,
  // which is answered with Ignore, and a raised 5 ends the deletion without one. In both cases
  // mDatosConError is left on.
  struct Caso {
    const char* nombre;
    int respuesta;
    bool error;          // ActualizarDatos reports the failure
    long falla;          // ActualizarDatos raises
    int respuestaFalla;  // to the error box (0: none shown)
    QStringList llamadas;
  };
  // After a failed deletion the form must not be emptied nor the recordset opened again: the call
  // to ActualizarDatos is the last one.
  const QStringList soloActualiza{QStringLiteral("ActualizarDatos")};
  const Caso casos[] = {
      {"No", ui::vbNo, false, 0, 0, {}},
      {"Si", ui::vbYes, false, 0, 0, {"ActualizarDatos", "inicializa", "AbrirRecordset(V_MV_CPTE)"}},
      {"FallaLaBaja", ui::vbYes, true, 0, 0, soloActualiza},
      {"ErrorIgnorado", ui::vbYes, false, 1004, ui::vbIgnore, soloActualiza},
      {"ErrorCinco", ui::vbYes, false, 5, 0, soloActualiza},
  };
  for (const Caso& c : casos) {
    Form v;
    v.r.errorActualizar = c.error;
    v.r.fallaActualizar = c.falla;
    v.dialogs.expectMsgBox()
        .prompt(QStringLiteral("Confirma la baja de este registro?"))
        .title(QStringLiteral("Atención!"))
        .style(ui::vbYesNo | ui::vbDefaultButton2 | ui::vbExclamation)
        .answer(c.respuesta);
    if (c.respuestaFalla) v.dialogs.expectMsgBox().promptContains(QStringLiteral("falla de prueba")).answer(c.respuestaFalla);
    v.accion("BORRAR");
    QStringList hechas = v.r.llamadas;
    hechas.removeAll(QStringLiteral("UtilKit1_click(BORRAR)"));
    EXPECT_EQ(hechas, c.llamadas) << c.nombre;
    // The mode is set by the confirmation and not by the action itself, so a "no" leaves it off.
    EXPECT_EQ(v.f.estado.EsBaja, c.respuesta == ui::vbYes) << c.nombre;
    // When the error is raised the fake has not touched the mark, so in those rows it is the
    // handler that sets it.
    EXPECT_EQ(v.f.estado.mDatosConError, c.error || c.falla != 0) << c.nombre;
    EXPECT_TRUE(v.desbloqueado()) << c.nombre;
  }
}

// ---- Error protocol ----

TEST(Errores, ReintentarIgnorarYSalir) {
  // Retry runs the validation a second time, hence the 2. Ignore does not repeat it and ends the
  // save as a refusal. Abort leaves without passing through TerminaGrabacion at all.
  struct Caso {
    const char* nombre;
    int respuesta;
    int validaciones;  // DatosValidos calls
    bool fin;          // the end of the save ran (an ignored check is a refusal)
  };
  const Caso casos[] = {
      {"Reintentar", ui::vbRetry, 2, true},
      {"Ignorar", ui::vbIgnore, 1, true},
      {"Anular", ui::vbAbort, 1, false},
  };
  for (const Caso& c : casos) {
    Form v;
    v.r.fallaValidacion = 1004;
    v.dialogs.expectMsgBox().promptContains(QStringLiteral("falla de prueba")).answer(c.respuesta);
    if (c.respuesta == ui::vbRetry) {
      // The second try succeeds.
      struct Una : voucher::Reglas {
        Una(voucher::FrmMvVentas& f, Registro& r) : Reglas(f), r_(r) {}
        bool DatosValidos() override {
          r_.llamadas << QStringLiteral("DatosValidos");
          if (r_.fallaValidacion) {
            const long n = r_.fallaValidacion;
            // Cleared before the throw, which is why the number is kept in `n`. Otherwise the
            // second try would raise again and find no scripted answer.
            r_.fallaValidacion = 0;
            throw rt::RuntimeError(n, QStringLiteral("falla de prueba"));
          }
          return true;
        }
        Registro& r_;
      };
      v.f.instala<Una>(v.r);
    }
    v.accion("GRABAR");
    EXPECT_EQ(v.r.llamadas.count(QStringLiteral("DatosValidos")), c.validaciones) << c.nombre;
    EXPECT_EQ(v.r.llamadas.contains(QStringLiteral("TerminaGrabacion")), c.fin) << c.nombre;
    // An ignored failure of the check never lets the save go on.
    EXPECT_EQ(v.r.llamadas.contains(QStringLiteral("SigueGrabacion")), c.respuesta == ui::vbRetry) << c.nombre;
    // Holds for Abort as well, where the end of the save did not run: the way out through the
    // error has to unlock the form by itself.
    EXPECT_TRUE(v.desbloqueado()) << c.nombre;
  }
}

// ---- Save start and header prompts ----

TEST(InicioGrabacion, RecomendadoPor) {
  // The field is asked for only on an NP with the setting at SI, in capitals or not, and only when
  // it is empty or blank. An empty answer brings the question, and a yes asks again: VacioSiYLuego
  // goes through three input boxes and two questions before "Ana" is kept. Three blanks typed as
  // the answer are accepted and stay in the field.
  struct Caso {
    const char* nombre;
    const char* tc;
    QString valor;  // the setting; null: absent
    QString campo;  // the field before the save
    QStringList respuestas;  // to the input box, in turn; an entry "?Si" / "?No" answers the question
    QString queda;           // the field afterwards
    bool sigue;              // the save went on to the validation
  };
  const Caso casos[] = {
      {"LlenoNoPregunta", "NP", "SI", "Luis", {}, "Luis", true},
      {"SoloBlancosPregunta", "NP", "si", "  ", {"   "}, "   ", true},
      {"OtroTipoNunca", "FC", "SI", "", {}, "", true},
      {"SinConfiguracion", "NP", QString(), "", {}, "", true},
      {"OtroValor", "NP", "NO", "", {}, "", true},
      {"VacioSiYLuego", "NP", "SI", "", {"", "?Si", "", "?Si", "Ana"}, "Ana", true},
      {"VacioNoAbandona", "NP", "SI", " ", {"", "?No"}, "", false},
  };
  for (const Caso& c : casos) {
    Form v;
    if (!c.valor.isNull()) v.setCfg(QStringLiteral("valida_recomendadopor_NP"), c.valor);
    v.selecciona(QLatin1String(c.tc));
    v.pon("recomendado_por", c.campo);
    for (const QString& r : c.respuestas) {
      if (r.startsWith(QLatin1Char('?')))
        v.dialogs.expectMsgBox()
            .prompt(QStringLiteral("Debe ingresar el campo recomendado por para continuar. ¿Ingresar?"))
            .title(QStringLiteral("Aviso al Operador"))
            .style(ui::vbYesNo | ui::vbInformation)
            .answer(r == QLatin1String("?Si") ? ui::vbYes : ui::vbNo);
      else
        v.dialogs.expectInputBox().prompt(QStringLiteral("Ingrese el dato Recomendado por : ")).title(QStringLiteral("Recomendado Por")).answer(r);
    }
    if (!c.sigue)
      v.dialogs.expectMsgBox()
          .prompt(QStringLiteral("No podra continuar con la Nota de Pedido hasta informar el campo"))
          .title(QStringLiteral("Aviso"))
          .style(ui::vbInformation);
    v.accion("GRABAR");
    EXPECT_EQ(v.campo("recomendado_por")->text(), c.queda) << c.nombre;
    // A "no" to the question stops the save before the validation, and the form is unlocked all
    // the same.
    EXPECT_EQ(v.r.llamadas.contains(QStringLiteral("DatosValidos")), c.sigue) << c.nombre;
    EXPECT_TRUE(v.desbloqueado()) << c.nombre;
  }
}

TEST(InicioGrabacion, AbandonadaSePuedeGrabarEnSeguida) {
  Form v;
  v.setCfg(QStringLiteral("valida_recomendadopor_NP"), QStringLiteral("SI"));
  v.selecciona(QStringLiteral("NP"));
  // A cancelled input box is handled like an empty answer: the question follows it.
  v.dialogs.expectInputBox().cancel();
  v.dialogs.expectMsgBox().answer(ui::vbNo);
  v.dialogs.expectMsgBox().prompt(QStringLiteral("No podra continuar con la Nota de Pedido hasta informar el campo"));
  v.accion("GRABAR");
  // With the field filled the second save has nothing to ask. It reaches the validation only if
  // the abandoned one left neither the busy flag nor a closed bar behind.
  v.pon("recomendado_por", QStringLiteral("Luis"));
  v.accion("GRABAR");  // no busy message
  EXPECT_TRUE(v.r.llamadas.contains(QStringLiteral("DatosValidos")));
}

TEST(InicioGrabacion, LimpiaMotivosYRellenaElLugar) {
  Form v;
  v.f.estado.MotivoAutorizacion = QStringLiteral("02");
  v.f.estado.LugarEntrega = QStringLiteral("Calle 1");
  v.accion("GRABAR");
  EXPECT_TRUE(v.f.estado.MotivoAutorizacion.isEmpty());
  // The place is kept as one text of 200 characters, two lines of 100 each. The 7 characters of
  // "Calle 1" are followed by 193 blanks, so code that splits it by position finds its second line
  // blank.
  EXPECT_EQ(v.f.estado.LugarEntrega, QStringLiteral("Calle 1").leftJustified(200));
}

TEST(InicioGrabacion, SistemaDeTransmisionMiPyme) {
  // `elige` is the position in the dialog's list. The dialog opens only when the voucher is marked
  // for it. Cancelling empties the earlier value, while a voucher without the mark keeps it as it
  // was.
  struct Caso {
    const char* nombre;
    bool mipyme;
    int elige;  // -1: cancelled
    QString queda;
  };
  const Caso casos[] = {
      {"Cancelado", true, -1, ""},
      {"Primero", true, 0, " SCA"},
      {"Segundo", true, 1, " ADC"},
      {"NoMiPymeNoToca", false, 0, "anterior"},
  };
  for (const Caso& c : casos) {
    Form v;
    v.f.estado.pSistemaDeTransmisionMiPymeFCE = QStringLiteral("anterior");
    v.modulo().gEsMiPyMEsFCE = c.mipyme;
    if (c.mipyme) {
      // Held by reference, so the answer given below is added to the expectation already queued
      // and not to a copy of it.
      auto& e = v.dialogs.expectModal()
                    .form(QStringLiteral("FrmSistemaDeTransmisionFacturaDeCredito"))
                    .title(QStringLiteral("Tipo de transmision Factura de Credito MiPyme"));
      if (c.elige < 0)
        e.cancel();
      else
        e.drive([&](QDialog& d) {
          auto& s = static_cast<einvoice::FrmSistemaDeTransmisionFacturaDeCredito&>(d);
          EXPECT_EQ(s.CmbTipoDeTransmision->currentIndex(), 0);  // a new dialog offers the first
          s.CmbTipoDeTransmision->setCurrentIndex(c.elige);
          s.CmdAceptar->click();
        });
    }
    // The dialog opens and is driven inside this call, while `c`, which the lambda above holds by
    // reference, is still alive.
    v.accion("GRABAR");
    EXPECT_EQ(v.f.estado.pSistemaDeTransmisionMiPymeFCE, c.queda) << c.nombre;
    EXPECT_TRUE(v.r.llamadas.contains(QStringLiteral("DatosValidos"))) << c.nombre;  // never stops the save
    // The mark belongs to the module's state and not to the form, so it is turned off for the
    // cases and tests that follow.
    v.modulo().gEsMiPyMEsFCE = false;
  }
}

TEST(InicioGrabacion, ElDialogoMiPymeSeleccionaElCodigoDado) {
  einvoice::FrmSistemaDeTransmisionFacturaDeCredito d;
  // The same code that the second position of the list gives in the test above, so position 1 must
  // come up selected. Cancelling has to leave the code as it was given.
  d.pSistemaDeTransmisionMiPymeFCE = QStringLiteral(" ADC");
  d.show();
  EXPECT_EQ(d.CmbTipoDeTransmision->currentIndex(), 1);
  d.CmdCancelar->click();
  EXPECT_FALSE(d.pAcepto);
  EXPECT_EQ(d.pSistemaDeTransmisionMiPymeFCE, QStringLiteral(" ADC"));
}

// ---- Delivery data ----

struct Reparto : Form {
  // Rows for the delivery step: two carriers, one with an apostrophe in its code, the customer's
  // zone, and the drivers whose codes the tests type or configure. The street and the zone are
  // stored with blanks around them, and the tests expect them back without.
  Reparto()
      : Form(QStringLiteral(
            "INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, RAZON_SOCIAL, TIPOVISTA, Calle, Numero, Localidad) VALUES "
            "('T1', 'Trans', 'Transportes Uno', 'PR', ' Mitre ', '120', 'Lanus')\n"
            "INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, RAZON_SOCIAL, TIPOVISTA, Calle, Numero, Localidad) VALUES "
            "('O''B', 'Trans', 'O''Brien Hnos', 'PR', 'Paz', '1', 'Quilmes')\n"
            "INSERT INTO MA_CUENTASADIC (Codigo, ZONA) VALUES ('C0001', ' NORTE ')\n"
            "INSERT INTO MA_CHOFERES (CODIGO, apellido, Nombres) VALUES ('1', 'Uno', 'Chofer')\n"
            "INSERT INTO MA_CHOFERES (CODIGO, apellido, Nombres) VALUES ('4', 'Cuatro', 'Chofer')\n"
            "INSERT INTO MA_CHOFERES (CODIGO, apellido, Nombres) VALUES ('5', 'Cinco', 'Chofer')\n"
            "INSERT INTO MA_CHOFERES (CODIGO, apellido, Nombres) VALUES ('7', 'Siete', 'Chofer')\n"
            "INSERT INTO MA_CHOFERES (CODIGO, apellido, Nombres) VALUES ('9', 'Nueve', 'Chofer')\n")) {
    f.ChkReparto->show();
    f.ChkReparto->setCheckState(Qt::Checked);
    f.MSFlexGrid2.setCols(10);
    f.MSFlexGrid2.setRows(2);
    // One article in the first row is what makes the step run for a ticked delivery box. A cell
    // with blanks only does not count, as the case MarcadoSoloTareas shows.
    f.MSFlexGrid2.setTextMatrix(1, 0, QStringLiteral("ART1"));
    pon("CUENTA", QStringLiteral("C0001"));
    pon("Fecha", QStringLiteral("17/12/2026"));
  }
  voucher::FrmDatosReparto& dialogo() { return f.DatosReparto(); }
  // The boxes in order are the delivery date, the two lines of the place, the driver and the zone,
  // so `i` runs from 0 to 4. What a test writes here before the save is what the dialog starts
  // from.
  QLineEdit& caja(int i) { return *dialogo().TXTFIELDS[static_cast<std::size_t>(i)]; }
  // The dialog accepted as it comes, its fields read first.
  void acepta(QStringList* vistos = nullptr) {
    // The lambda runs later, inside the save, when this method has returned. It keeps a copy of
    // the pointer, so the list passed in must live until then. With null nothing is read and the
    // dialog is just accepted.
    dialogs.expectModal().form(QStringLiteral("FrmDatosReparto")).drive([vistos](QDialog& d) {
      auto& r = static_cast<voucher::FrmDatosReparto&>(d);
      if (vistos)
        for (QLineEdit* c : r.TXTFIELDS) *vistos << c->text();
      r.CmdAceptar->click();
    });
  }
};

TEST(DatosReparto, CuandoCorreElPaso) {
  // A ticked and visible box with an article runs the step, unless the data came from earlier
  // delivery notes. PideLugarEntrega overrides both the missing tick and the inherited data. The
  // type RM-T runs it with none of these conditions met.
  struct Caso {
    const char* nombre;
    bool marcado, visible, heredado, pideLugar, articulos;
    const char* tc;
    bool corre;
  };
  const Caso casos[] = {
      {"MarcadoConArticulos", true, true, false, false, true, "FC", true},
      {"MarcadoSoloTareas", true, true, false, false, false, "FC", false},
      {"Invisible", true, false, false, false, true, "FC", false},
      {"Heredado", true, true, true, false, true, "FC", false},
      {"HeredadoPideLugar", true, true, true, true, true, "FC", true},
      {"SinMarcaPideLugar", false, true, false, true, true, "FC", true},
      {"RemitoTransporteSiempre", false, false, false, false, false, "RM-T", true},
  };
  for (const Caso& c : casos) {
    Reparto v;
    v.selecciona(QLatin1String(c.tc));
    v.f.ChkReparto->setCheckState(c.marcado ? Qt::Checked : Qt::Unchecked);
    v.f.ChkReparto->setVisible(c.visible);
    v.f.estado.DesdeRemitosDeReparto = c.heredado;
    v.f.estado.PideLugarEntrega = c.pideLugar;
    if (!c.articulos) v.f.MSFlexGrid2.setTextMatrix(1, 0, QStringLiteral("  "));
    // Queued only for the cases that must open the dialog, so the count of remaining ones below
    // shows whether it did.
    if (c.corre) v.acepta();
    v.accion("GRABAR");
    EXPECT_EQ(v.dialogs.remaining(), 0) << c.nombre;
    EXPECT_TRUE(v.r.llamadas.contains(QStringLiteral("DatosValidos"))) << c.nombre;
    // The dialog is released after the step.
    if (c.corre) EXPECT_EQ(v.f.frmDatosReparto, nullptr) << c.nombre;
  }
}

TEST(DatosReparto, PrellenadoDesdeTransportistaOCliente) {
  // A carrier that exists replaces both lines and the zone, even over typed text, but the typed
  // driver is kept and trimmed. One that does not exist leaves the lines to the form's place of
  // delivery. Without a carrier, what was typed stands and the form's place is not used. An empty
  // date takes the voucher's, and the zone comes from the customer.
  struct Caso {
    const char* nombre;
    QString transporte;
    QStringList antes;    // the dialog's fields as the menu left them
    QString lugar;        // mLugarEntrega
    QStringList vistos;   // the fields the operator sees
  };
  // 103 characters, three more than a line holds: the first 100 fill the first line and "bbb" goes
  // to the second.
  const QString largo = QString(100, QLatin1Char('a')) + QStringLiteral("bbb");
  const Caso casos[] = {
      {"TransportistaPisaLineasYZona", "T1", {"", "otra", "otra 2", "  7 ", "Z"}, "",
       {"17/12/2026", "Transportes Uno", "Mitre 120  Lanus", "7", "NORTE"}},
      {"TransportistaConApostrofo", " O'B ", {"01/01/2027", "", "", "", ""}, "",
       {"01/01/2027", "O'Brien Hnos", "Paz 1  Quilmes", "", "NORTE"}},
      {"TransportistaInexistente", "ZZ", {"", "", "", "", ""}, largo, {"17/12/2026", largo.left(100), "bbb", "", "NORTE"}},
      {"SinTransportistaRespetaLoEscrito", "", {"", "escrito", "", "", "ESTE"}, "Av. Siempreviva 742",
       {"17/12/2026", "escrito", "", "", "ESTE"}},
  };
  for (const Caso& c : casos) {
    Reparto v;
    v.f.estado.CuentaPrincipal = c.transporte;
    v.f.estado.LugarEntrega = c.lugar;
    for (int i = 0; i < 5; ++i) v.caja(i).setText(c.antes.value(i));
    QStringList vistos;
    v.acepta(&vistos);
    v.accion("GRABAR");
    EXPECT_EQ(vistos, c.vistos) << c.nombre;
  }
}

TEST(DatosReparto, DireccionDelTransportistaCortadaEn100) {
  Reparto v;
  // 95 letters, a blank and "120" make 99 characters. Two blanks come before the town, so the cut
  // at 100 keeps one of them and drops the rest.
  v.ejecuta(QStringLiteral("UPDATE MA_CUENTAS SET Calle = '") + QString(95, QLatin1Char('C')) +
            QStringLiteral("' WHERE CODIGO = 'T1'"));
  v.f.estado.CuentaPrincipal = QStringLiteral("T1");
  QStringList vistos;
  v.acepta(&vistos);
  v.accion("GRABAR");
  ASSERT_EQ(vistos.size(), 5);
  // Cut to 100 ("... 120 ") and then trimmed like every field.
  EXPECT_EQ(vistos[2], QString(95, QLatin1Char('C')) + QStringLiteral(" 120"));
}

TEST(DatosReparto, ResultadoGuardadoEnElFormulario) {
  Reparto v;
  // No carrier is set in this test, so the typed texts are not replaced, and the typed zone wins
  // over the customer's.
  v.caja(0).setText(QStringLiteral("20/12/2026"));
  v.caja(1).setText(QStringLiteral("Linea uno"));
  v.caja(2).setText(QStringLiteral("Linea dos"));
  v.caja(3).setText(QStringLiteral("  1"));
  v.caja(4).setText(QStringLiteral("  OESTE "));
  v.acepta();
  v.accion("GRABAR");
  EXPECT_EQ(v.f.estado.FechaEntrega, QStringLiteral("20/12/2026"));
  // Each line is padded to 100 before they are joined, so the second one starts at the same
  // position however short the first is.
  EXPECT_EQ(v.f.estado.LugarEntrega, QStringLiteral("Linea uno").leftJustified(100) + QStringLiteral("Linea dos").leftJustified(100));
  EXPECT_EQ(v.f.estado.mZonaEntrega, QStringLiteral("OESTE"));
  EXPECT_EQ(v.f.estado.mChoferReparto, QStringLiteral("1"));
  // Outside the delivery-run mode the default driver is never written.
  EXPECT_EQ(v.db.count(QStringLiteral("TA_CONFIGURACION WHERE UPPER(Clave) = 'CHOFERREPARTODEFAULT'")), 0);
}

// In the delivery-run mode the save needs a driver, even when the setting skips the dialog, and
// stops with a message without one. Outside it an empty driver is accepted. Cancelling the dialog
// stops the save without a message. In ChoferEscritoSeGuarda the default is 9, the operator types
// 4 and 4 becomes the new default. A default with leading blanks is written back trimmed.
TEST(DatosReparto, ChoferYConfirmacion) {
  struct Caso {
    const char* nombre;
    bool modoReparto;
    QString porDefecto;  // ChoferRepartoDefault; null: absent
    bool sinDialogo;     // IncluirEnRepartoNoPideChofer "SI"
    bool cancela;        // the dialog cancelled
    QString chofer;      // typed in the dialog
    bool sigue;
    QString grabado;  // ChoferRepartoDefault afterwards (null: absent)
  };
  const Caso casos[] = {
      {"SinChoferAbandona", true, QString(), false, false, "", false, QString()},
      {"ChoferPorDefecto", true, "  9", true, false, "", true, "9"},
      {"ChoferEscritoSeGuarda", true, "9", false, false, "4", true, "4"},
      {"SinDialogoIgualExigeChofer", true, QString(), true, false, "", false, QString()},
      {"DialogoCancelado", false, QString(), false, true, "", false, QString()},
      {"FueraDelModoVacioVale", false, QString(), false, false, "", true, QString()},
  };
  for (const Caso& c : casos) {
    Reparto v;
    v.f.estado.RemitosReparto = c.modoReparto;
    if (!c.porDefecto.isNull()) v.setCfg(QStringLiteral("CHOFERREPARTODEFAULT"), c.porDefecto);
    if (c.sinDialogo) v.setCfg(QStringLiteral("INCLUIRENREPARTONOPIDECHOFER"), QStringLiteral("si"));
    if (!c.sinDialogo) {
      if (c.cancela)
        v.dialogs.expectModal().form(QStringLiteral("FrmDatosReparto")).cancel();
      else
        v.dialogs.expectModal().form(QStringLiteral("FrmDatosReparto")).drive([&](QDialog& d) {
          auto& r = static_cast<voucher::FrmDatosReparto&>(d);
          // An empty `chofer` leaves the box as the dialog offers it, the configured default
          // included.
          if (!c.chofer.isEmpty()) r.TXTFIELDS[3]->setText(c.chofer);
          r.CmdAceptar->click();
        });
    }
    if (c.modoReparto && !c.sigue)
      v.dialogs.expectMsgBox()
          .prompt(QStringLiteral("DEBE INFORMAR EL CODIGO DE CHOFER"))
          .title(QStringLiteral("Aviso al operador"))
          .style(ui::vbInformation);
    v.accion("GRABAR");
    EXPECT_EQ(v.r.llamadas.contains(QStringLiteral("DatosValidos")), c.sigue) << c.nombre;
    EXPECT_TRUE(v.desbloqueado()) << c.nombre;
    EXPECT_EQ(v.f.frmDatosReparto, nullptr) << c.nombre;
    const QString condicion = QStringLiteral("TA_CONFIGURACION WHERE UPPER(Clave) = 'CHOFERREPARTODEFAULT'");
    // A missing row is read as a null text, the same mark the table uses for an absent setting.
    const QString grabado =
        v.db.count(condicion) == 0
            ? QString()
            : rt::toText(v.db.firstValue(QStringLiteral("SELECT Valor FROM ") + condicion, QStringLiteral("Valor")));
    // Written only when a driver was given in the delivery-run mode; else as it was.
    EXPECT_EQ(grabado, c.grabado.isNull() ? c.porDefecto : c.grabado) << c.nombre;
  }
}

TEST(DatosReparto, ElDialogoGuardaLoDelMenuMientrasEstaOculto) {
  Reparto v;
  // Without the tick the first save passes over the step, and the dialog is neither shown nor
  // released. The second save, with the tick back, must offer the driver written before the first.
  v.f.ChkReparto->setCheckState(Qt::Unchecked);
  v.caja(3).setText(QStringLiteral("5"));
  v.accion("GRABAR");  // the step does not run: the dialog keeps its entries
  ASSERT_NE(v.f.frmDatosReparto, nullptr);
  v.f.ChkReparto->setCheckState(Qt::Checked);
  QStringList vistos;
  v.acepta(&vistos);
  v.accion("GRABAR");
  EXPECT_EQ(vistos.value(3), QStringLiteral("5"));
}

// ---- Counted sale, currency notice, validation ----

TEST(Contado, SegunDiasTipoYConfiguracion) {
  // A sale counts as paid at once when its condition has 0 days and nothing else rules it out. The
  // rows take one reason at a time: the type, the kind of voucher the form is limited to, a
  // supplier debit, a call from another form, or the note it is applied to. `dias` is checked only
  // where given: an internal call turns the 0 days into 2.
  struct Caso {
    const char* nombre;
    const char* tc;
    const char* condicion;
    bool contado;
    int dias = -1;  // the days the later steps see (-1: as read)
  };
  const std::vector<std::pair<Caso, std::function<void(Form&)>>> casos = {
      {{"CeroDiasContado", "FC", "1", true}, {}},
      {{"TreintaDias", "FC", "2", false}, {}},
      {{"Pedido", "NP", "1", false}, {}},
      {{"Presupuesto", "PR", "1", false}, {}},
      {{"Recibo", "REC", "1", false}, {}},
      {{"ProformaSinRegistracion", "FP", "1", false}, [](Form& v) { v.f.estado.UsaFacturaProformaSinRegistracion = true; }},
      {{"Proforma", "FP", "1", true}, {}},
      {{"DebitosProveedores", "FC", "1", false}, [](Form& v) { v.f.estado.DebitosProveedores = true; }},
      {{"LlamadaInterna", "FC", "1", false, 2}, [](Form& v) { v.f.estado.pLlamadaInterna = true; }},
      {{"RemitoSinConfig", "RM", "1", false}, {}},
      {{"RemitoContado", "RM", "1", true}, [](Form& v) { v.setCfg(QStringLiteral("UsaRemitoContado"), QStringLiteral("SI")); }},
      {{"SoloRemitos", "RM", "1", false},
       [](Form& v) {
         // The setting is on here too, as in the row above where the delivery note does count, so
         // the difference comes from SoloRemitos alone.
         v.setCfg(QStringLiteral("UsaRemitoContado"), QStringLiteral("SI"));
         v.f.estado.SoloRemitos = true;
       }},
      {{"SoloNotasPedido", "FC", "1", false}, [](Form& v) { v.f.estado.SoloNotasPedido = true; }},
      {{"AplicaRemito9999", "FC", "1", false},
       [](Form& v) {
         // Written with blanks on both sides: the applied type is recognised without regard to
         // them. The same type with another branch, in the next row, still counts as a counted
         // sale.
         v.f.lblTC->setText(QStringLiteral(" RM "));
         v.pon("AP_SUCURSAL", QStringLiteral("9999"));
       }},
      {{"AplicaRemitoComun", "FC", "1", true},
       [](Form& v) {
         v.f.lblTC->setText(QStringLiteral("RM"));
         v.pon("AP_SUCURSAL", QStringLiteral("0001"));
       }},
  };
  for (const auto& [c, ajuste] : casos) {
    Form v;
    v.selecciona(QLatin1String(c.tc));
    v.pon("IDCOND_CPRA_VTA", QLatin1String(c.condicion));
    // Rows without an adjustment hold an empty function, and calling one would throw
    // std::bad_function_call.
    if (ajuste) ajuste(v);
    v.accion("GRABAR");
    ASSERT_TRUE(v.r.llamadas.contains(QStringLiteral("DatosValidos"))) << c.nombre;
    // Read from the copy taken during validation, because this is the value the steps after it
    // work with.
    EXPECT_EQ(v.r.accion.esContado, c.contado) << c.nombre;
    if (c.dias >= 0) EXPECT_EQ(v.r.accion.DiasCondicionVenta, c.dias) << c.nombre;
  }
}

TEST(Contado, SoloRemitosSeApagaFueraDeRemitos) {
  Form v;
  // The voucher is an FC, the fixture's default, and the flag goes off in the save. With an RM it
  // still has its effect, as the case SoloRemitos above shows.
  v.f.estado.SoloRemitos = true;
  v.accion("GRABAR");
  EXPECT_FALSE(v.f.estado.SoloRemitos);
}

TEST(Contado, IdentificadoresYBanderasDeLaValidacion) {
  Form v;
  v.pon("SUCURSAL", QStringLiteral("0001"));
  v.pon("NUMERO", QStringLiteral("00001234"));
  v.pon("LETRA", QString());
  v.pon("AP_SUCURSAL", QStringLiteral("0002"));
  v.pon("AP_NUMERO", QStringLiteral("00000042"));
  v.pon("AP_LETRA", QStringLiteral("X"));
  // Both identifiers are the branch, the number and the letter set one after the other: 4 + 8 + 1
  // = 13 characters for the applied voucher.
  v.accion("GRABAR");
  EXPECT_EQ(v.r.accion.IdComprobante, QStringLiteral("000100001234"));  // no letter: 12 characters
  EXPECT_EQ(v.r.accion.IdComprobanteOrigen, QStringLiteral("000200000042X"));
  EXPECT_TRUE(v.r.validandoAlValidar);
  EXPECT_TRUE(v.r.grabandoAlValidar);
  // The end of the save clears them.
  EXPECT_FALSE(v.f.estado.mRevalidando);
  EXPECT_FALSE(v.f.estado.Grabando);
}

// The quotation is loaded for a currency other than the first, whatever the type. The notice
// depends on the type as well: an RM in the second currency loads the quotation and shows no box.
TEST(Contado, AvisoDeMonedaExtranjera) {
  struct Caso {
    const char* tc;
    int moneda;
    bool aviso;
  };
  const Caso casos[] = {{"FC", 1, true}, {"NC", 1, true}, {"NCFP", 1, true}, {"ND", 1, true},
                        {"RM", 1, false}, {"FC", 0, false}};
  for (const Caso& c : casos) {
    Form v;
    v.selecciona(QLatin1String(c.tc));
    // Emptied first, so that position 0 is the local currency and position 1 the foreign one
    // whatever the load left in the list.
    v.f.CmbMoneda->clear();
    v.f.CmbMoneda->addItems({QStringLiteral("PESOS"), QStringLiteral("DOLARES")});
    v.f.CmbMoneda->setCurrentIndex(c.moneda);
    // The notice ends with this tip word for word. CargaMonedaCotizacion is only recorded here, so
    // the text stays as the test wrote it.
    v.f.CmbMoneda->setToolTip(QStringLiteral("Imprime equivalencia en la moneda seleccionada, Cotización: 1000"));
    v.f.CmbMoneda->show();
    if (c.aviso)
      v.dialogs.expectMsgBox()
          .prompt(QStringLiteral("Los Totales estan expresados en la moneda DOLARES, recuerde que para su registracion al "
                                 "Libro de IVA, y control en Cuenta Corriente, se realizará la conversión a la moneda local, "
                                 "segun cotización actual: Imprime equivalencia en la moneda seleccionada, Cotización: 1000"))
          .title(QStringLiteral("Aviso al operador"))
          .style(ui::vbInformation);
    v.accion("GRABAR");
    EXPECT_EQ(v.r.llamadas.contains(QStringLiteral("CargaMonedaCotizacion")), c.moneda > 0) << c.tc;
    EXPECT_TRUE(v.r.llamadas.contains(QStringLiteral("DatosValidos"))) << c.tc;
  }
}

TEST(Contado, InvalidoTerminaLaGrabacionSinSeguir) {
  Form v;
  // A refused voucher still has to go through the end of the save, which releases the form, but
  // must not reach the steps that follow the validation.
  v.r.validos = false;
  v.accion("GRABAR");
  EXPECT_TRUE(v.r.llamadas.contains(QStringLiteral("TerminaGrabacion")));
  EXPECT_FALSE(v.r.llamadas.contains(QStringLiteral("SigueGrabacion")));
  EXPECT_TRUE(v.desbloqueado());
}

// ---- Order finalisation ----

TEST(FinalizaPedido, Decision) {
  // The question comes up when an NP is applied, quantities are pending and the order is open. An
  // order without a mark or without a row counts as open. A closed one is not asked about, and
  // with FacturaNPPreparadas it turns mFinalizarPedido off. The setting to finalise in all cases
  // wins over that, and the order-editing mode leaves the value alone.
  struct Caso {
    const char* nombre;
    const char* aplicado;  // lblTC
    bool pendientes;
    const char* cerrada;  // CERRADA of the order; nullptr: no order row
    bool siempre;         // FINALIZARSIEMPREPEDIDOS
    bool preparadas;      // FacturaNPPreparadas
    bool modificacion;    // order-editing mode
    int respuesta;        // to the question; 0: not asked
    bool queda;           // mFinalizarPedido afterwards (it starts true)
  };
  const Caso casos[] = {
      {"SinPendientes", "NP", false, "0", false, false, false, 0, true},
      {"AplicaOtroTipo", "FC", true, "0", false, false, false, 0, true},
      {"ModoEdicion", "NP", true, "0", false, false, true, 0, true},
      {"Siempre", "NP", true, "1", true, true, false, 0, true},
      {"AbiertoSi", "np", true, "0", false, false, false, ui::vbYes, true},
      {"AbiertoNo", "NP", true, "0", false, false, false, ui::vbNo, false},
      {"SinMarca", "NP", true, "NULL", false, false, false, ui::vbNo, false},
      {"SinFila", "NP", true, nullptr, false, false, false, ui::vbYes, true},
      {"Cerrado", "NP", true, "1", false, false, false, 0, true},
      {"CerradoPreparado", "NP", true, "1", false, true, false, 0, false},
  };
  for (const Caso& c : casos) {
    // The value is put into the SQL without quotes, so "NULL" becomes a real null. With a null
    // pointer no row is inserted at all.
    Form v(c.cerrada ? QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CERRADA) VALUES ('NP  ', '000100000042X', %1)\n")
                           .arg(QLatin1String(c.cerrada))
                     : QString());
    v.f.estado.mFinalizarPedido = true;
    v.f.lblTC->setText(QLatin1String(c.aplicado));
    // Reaches the state during DatosValidos, so the decision under test is one taken after the
    // validation and not before it.
    v.r.pendientes = c.pendientes;
    v.f.estado.ModificacionPedidos = c.modificacion;
    v.f.estado.FacturaNPPreparadas = c.preparadas;
    if (c.siempre) v.setCfg(QStringLiteral("FINALIZARSIEMPREPEDIDOS"), QStringLiteral("SI"));
    // With the number and letter below this gives 000100000042X, the key of the row inserted above
    // and the number shown in the question.
    v.pon("AP_SUCURSAL", QStringLiteral("0001"));
    v.pon("AP_NUMERO", QStringLiteral("00000042"));
    v.pon("AP_LETRA", QStringLiteral("X"));
    if (c.respuesta)
      v.dialogs.expectMsgBox()
          .prompt(QStringLiteral("La nota de pedido 000100000042X quedará con artículos pendientes.\r\n¿Desea Finalizar la Nota de Pedido?"))
          .title(QStringLiteral("ATENCIÓN"))
          .style(ui::vbYesNo | ui::vbQuestion)
          .answer(c.respuesta);
    v.accion("GRABAR");
    EXPECT_EQ(v.f.estado.mFinalizarPedido, c.queda) << c.nombre;
  }
}

TEST(FinalizaPedido, ElTituloMuestraElNumeroDespuesDeValidar) {
  class CambiaNumero : public voucher::Reglas {
   public:
    using Reglas::Reglas;
    // The number changes during the validation, from 1 to 99. After a valid answer the title shows
    // the 99. After a refusal it keeps the 1 it was built with at the start, although the box
    // already holds 99.
    bool DatosValidos() override {
      form.CampoCabecera(QStringLiteral("NUMERO"))->setText(QStringLiteral("00000099"));
      return valido;
    }
    bool valido = true;
  };
  for (bool valido : {true, false}) {
    Form v;
    v.pon("SUCURSAL", QStringLiteral("0001"));
    v.pon("NUMERO", QStringLiteral("00000001"));
    v.pon("LETRA", QStringLiteral("A"));
    // instala answers the new object by its own type, so its member can be set at once, before the
    // save uses it.
    v.f.instala<CambiaNumero>().valido = valido;
    v.accion("GRABAR");
    EXPECT_EQ(v.f.windowTitle().endsWith(valido ? QStringLiteral("0001-00000099-A **") : QStringLiteral("0001-00000001-A **")), true)
        << valido;
  }
}

// ---- On the demo database ----

TEST(Demo, CancelarConTotalPideLaClaveYUnPedidoSinRecomendadoSeDesbloquea) {
  // Here the password prompt, the types and the validation rules are the real ones, and the
  // settings are the demo's own. Only the reset and the writing are recorded. The session is
  // declared first, so it outlives the form.
  vouchertest::SesionDemo demo;
  ScriptedDialogs dialogs;
  Session::current().UsuarioLogeado = QStringLiteral("DEMO");
  voucher::FrmMvVentas f;
  f.estado.pLlamadaInterna = true;
  ASSERT_TRUE(f.arranque().Form_Load().iniciado());
  Registro r;
  f.instala<ReinicioPrueba>(r);
  f.instala<GrabacionPrueba>(r);
  f.tipos().DetalleOn(true);
  f.tipos().SeleccionaTC(f.tipos().ObtieneIndexTC(QStringLiteral("FC")));
  // With a total of 0 the password would not be asked for and the prompt expected below would stay
  // unused.
  f.Totales().mTotal = rt::Money::fromUnits(100);
  // The real prompt, with the demo's key.
  dialogs.expectModal().form(QStringLiteral("FrmInputContrasenia")).drive([](QDialog& d) {
    auto& p = static_cast<ui::FrmInputContrasenia&>(d);
    p.txtfields()->setText(QStringLiteral("demo"));
    p.CmdAceptar()->click();
  });
  f.acciones().UtilKit1_click(QStringLiteral("CANCELAR"));
  EXPECT_TRUE(r.llamadas.contains(QStringLiteral("inicializa")));

  f.tipos().SeleccionaTC(f.tipos().ObtieneIndexTC(QStringLiteral("NP")));
  // The rest makes sense only on an NP, the type for which the recommended-by field is demanded,
  // so the test stops here if the selection did not take.
  ASSERT_EQ(f.tipos().FNTC(), QStringLiteral("NP"));
  f.UtilKit1->setPermiteGrabar(true);
  // A filled field would not be asked for. That it is asked for when empty comes from the demo's
  // settings, as this test writes none.
  f.CampoCabecera(QStringLiteral("recomendado_por"))->clear();
  dialogs.expectInputBox().title(QStringLiteral("Recomendado Por")).cancel();
  dialogs.expectMsgBox().answer(ui::vbNo);
  dialogs.expectMsgBox().prompt(QStringLiteral("No podra continuar con la Nota de Pedido hasta informar el campo"));
  f.show();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  f.CampoCabecera(QStringLiteral("CUENTA"))->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
  EXPECT_EQ(dialogs.remaining(), 0);
  // The same four conditions as desbloqueado(), written out because this test does not use the
  // Form fixture. The abandoned order must leave the bar, the tabs and the header open.
  EXPECT_TRUE(f.UtilKit1->Listo());
  EXPECT_FALSE(f.SSTab1->testAttribute(Qt::WA_ForceDisabled));
  EXPECT_FALSE(f.FrmEnc->testAttribute(Qt::WA_ForceDisabled));
  EXPECT_FALSE(f.estado.mEnProceso);
}

}  // namespace
}  // namespace acciones_test
