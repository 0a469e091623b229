// Form_Load: the program's start, in the fixed order later routines rely on.
#include "voucher/startup/Arranque.h"

#include "cash/FrmFhOperativa.h"

#include "common/ManejaError.h"
#include "common/Scripts.h"
#include "common/StepRunner.h"
#include "data/CargaParametros.h"
#include "data/DB_Dll.h"
#include "data/FormSetup.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "data/Startup.h"
#include "fiscal/EstadoFiscal.h"
#include "lookup/EstadoLookup.h"
#include "lookup/Monedas.h"
#include "platform/helper/ClsSistema.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "replication/Nube.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/header/Cabecera.h"
#include "voucher/reset/Reinicio.h"
#include "voucher/save/Grabacion.h"
#include "voucher/services/Servicios.h"
#include "voucher/startup/ConfiguracionInicio.h"
#include "voucher/startup/ModosTrabajo.h"
#include "voucher/types/CatalogoTC.h"
#include "voucher/types/Tipos.h"
#include "fiscal/Conexion.h"
#include "fiscal/PendientesFiscales.h"
#include "fiscal/Registros.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QToolBar>

using namespace data;
using namespace helper;

namespace voucher {

namespace {

// Errors the load passes over without a word: an invalid picture, a missing file.
constexpr long kErrImagenInvalida = 481;
constexpr long kErrArchivoNoEncontrado = 53;

// Answers errors 481 and 53 with "ignore" so that their step raises no message; the rest go to
// ManejaError with the buttons asked for.
int manejaErrorCarga(const rt::RuntimeError& e, int botones, const QString& rutina) {
  if (e.number() == kErrImagenInvalida || e.number() == kErrArchivoNoEncontrado) return rt::kRespuestaIgnorar;
  return common::ManejaError(e, botones, rutina);
}

}  // namespace

const QStringList& Arranque::PasosEjecutados() const { return estado.mPasosEjecutados; }

// Runs one named step of the load; a step after which the program ended ends the load.
struct Arranque::PasoCarga {
  FormState& estado;
  FrmMvVentas& form;
  common::StepRunner& paso;
  template <typename F>
  void operator()(const char* nombre, F&& f) {
    // The name is noted before the step runs, so a step that fails or ends the load is in the list
    // too, as its last entry if nothing follows it.
    estado.mPasosEjecutados << QString::fromLatin1(nombre);
    paso(f);
    // Steps such as VerificaEsquema call TerminaPrograma and then return normally. This test turns
    // that into an early exit, so that no later step works on a form that has ended.
    if (form.Terminado()) throw common::SalirRutina{};
  }
};

// Runs the three groups of steps under a single runner. A SalirRutina thrown in one of them skips
// all the remaining steps, and control comes back here to complete the result.
ResultadoCarga Arranque::Form_Load() {
  estado.mPasosEjecutados.clear();
  ResultadoCarga resultado;
  common::StepRunner paso(QStringLiteral("Form_Load"), 18, manejaErrorCarga);
  PasoCarga corre{estado, form, paso};
  paso.ejecuta([&] {
    cargaInicio(corre, resultado);
    cargaTipos(corre);
    cargaSegundaMitad(corre);
  });
  // Covers the steps that end the program through the form. The exit of IniciaAplicacion does not
  // mark the form, so that step fills the result itself.
  if (form.Terminado()) {
    resultado.termina = true;
    resultado.codigo = form.CodigoFin();
  }
  return resultado;
}

// The start-up, the settings, the command line's items and the working modes.
void Arranque::cargaInicio(PasoCarga& corre, ResultadoCarga& resultado) {
  Session& sesion = Session::current();
  EstadoVentas& m = modulo();
  QString linea;  // the program's command line (step 2), read again at step 17
  corre("PrimeraActivacion", [&] {
    estado.PrimeraActivacion = true;
    fiscal::estadoFiscal().gModoPruebaFiscal = false;
  });
  corre("LineaComandos", [&] {
    // Held in a local until ItemsLineaComando, which copies it to the state only when the call is
    // not internal.
    linea = LineaComandosProceso();
    estado.TCForzado.clear();
    estado.DesdeNPPreparada = false;
  });
  corre("IniciaAplicacion", [&] {
    // An internal call goes without the application start-up, and the steps after it use the
    // session as it already stands.
    if (estado.pLlamadaInterna) return;
    const ResultadoInicio r = IniciaAplicacion(3);
    if (r.iniciado()) return;
    // The program ended inside the start-up: no login, no leaving time.
    resultado.termina = true;
    resultado.codigo = r.codigoSalida();
    // The form is not marked as ended here, so the test after each step would let the load go on;
    // the step has to throw by itself.
    throw common::SalirRutina{};
  });
  corre("FechaOperativaLimite", [&] { FechaOperativaLimite(); });
  corre("AplicaSkin", [&] { AplicaSkin(form); });
  corre("BanderasInicio", [&] {
    for (int i = 1; i <= 3; ++i) form.UtilKit1->setInicio(i, false);
  });
  corre("VerificaEsquema", [&] { VerificaEsquema(); });
  corre("ConfigGrillaTPV", [&] { LeeConfigGrillaTPV(estado); });
  corre("FechaOperativa", [&] { PreparaFechaOperativa(); });
  corre("UnegocioUsuario", [&] { estado.UnegocioUsuario = sesion.UnegocioSesion; });
  corre("ConfiguraFormulario", [&] {
    utiles().CentraFormulario(form);
    ConfiguraFormulario(form);
  });
  corre("ConfigVigencia", [&] { LeeConfigVigencia(estado, m); });
  corre("CaptionsEmpresa", [&] { CaptionsEmpresa(); });
  corre("ConfigPrimerBloque", [&] {
    LeeConfigPrimerBloque(estado, m, sesion.CondIvaEmpresa);
    lookup::CargaEstadoLookup(sesion);  // the article lookup's barcode settings
    // Unchecked first so that a value of 1 is a real change from off to on, whatever the box
    // showed before: Qt signals a toggle only when the state changes. Values other than 1 leave it
    // off.
    form.ChkStockDeposito->setChecked(false);
    form.ChkStockDeposito->setChecked(estado.ChkStockDepositoValor == 1);
  });
  corre("PermiteModificarLista", [&] { estado.ModificaListaPrecios = form.cabecera().PermiteModificarLista(sesion.UsuarioLogeado); });
  // Goes in before ModosDeTrabajo; placed after it, this would overwrite a table chosen by the
  // work mode.
  corre("TablaCuentas", [&] { estado.TablaCuentas = QStringLiteral("VT_ClientesVs"); });
  corre("ItemsLineaComando", [&] {
    // An internal call derives the mode from the line already in gLineaDeComando. Otherwise the
    // process's own line is stored there and ParametroAdicional stays as the session has it. The
    // voucher items are read after either branch, since they need the final line and mode.
    if (estado.pLlamadaInterna) {
      sesion.ParametroAdicional = ObtieneModoTrabajo(estado.gLineaDeComando);
    } else {
      estado.gLineaDeComando = linea;
    }
    LeeItemsComprobante(estado.gLineaDeComando, estado, sesion.ParametroAdicional);
  });
  corre("ModosDeTrabajo", [&] {
    AsignaModoTrabajo(sesion.ParametroAdicional, estado);
    // Reads the flags that AsignaModoTrabajo has just set, so it cannot go first.
    aplicaModoTrabajoControles();
  });
}

// The voucher types, the toggles, the price settings, the reset and the first selection.
void Arranque::cargaTipos(PasoCarga& corre) {
  Session& sesion = Session::current();
  corre("CpteDeLineaComando", [&] { estado.CpteDeLineaComando = CalculaCpteDeLineaComando(estado); });
  corre("TablaCabecera", [&] { estado.TablaCabecera = QStringLiteral("V_MV_CPTE"); });
  corre("SucursalDefault", [&] {
    // Only the SoloNotasPedidoCD mode gets a default here, and only if the replication check
    // agrees; a TPV_CODIGO of "7" becomes "0007". In the other cases the value is left as it was.
    if (estado.SoloNotasPedidoCD && replication::VerificaCpteReposicion())
      estado.SucursalDefault = rt::Format(rt::Value(Cfg(QStringLiteral("TPV_CODIGO")).trimmed()), QStringLiteral("0000"));
  });
  // Opens the table named by the TablaCabecera step, which therefore has to run earlier.
  corre("AbrirRecordset", [&] { form.grabacion().AbrirRecordset(estado.TablaCabecera); });
  corre("ConfigSegundoBloque", [&] { LeeConfigSegundoBloque(estado); });
  corre("ModoIdForm", [&] {
    // Can only raise the flag: a mode text that does not match keeps what the work mode decided.
    if (EsModoIdForm(sesion.ParametroAdicional)) estado.SoloNotasPedidoCD = true;
  });
  corre("ListaTiposComprobante", [&] {
    const QStringList lista = ArmaListaTC(estado);
    form.CmbTC->clear();
    form.CmbTC->addItems(lista);
  });
  corre("ConfigSinStock", [&] {
    LeeConfigSinStock(estado);
    // Assigned after the settings are read, so it is true whatever they say.
    estado.OTNoDescargaStock = true;
  });
  corre("ControladorFiscal", [&] {
    bool hay = false;
    fiscal::TieneControladorFiscal(hay);
    estado.HayControladorFiscal = hay;
    // Both calls are made only with a fiscal controller present, and AsignarCom comes before the
    // pending vouchers are settled.
    if (estado.HayControladorFiscal) fiscal::AsignarCom();
    // A voucher a crash left between its commit and its print is settled before anything else.
    if (estado.HayControladorFiscal) fiscal::ResuelvePendientesFiscales();
  });
  corre("TiposTicketYElectronicos", [&] {
    QStringList lista = form.tipos().EntradasTC();
    // The old size marks where the new types begin: with 6 entries before and 9 after, mid(6)
    // gives the box the last 3. Adding the whole list would repeat the first 6. This relies on the
    // new types being appended at the end.
    const int antes = lista.size();
    AgregaTiposTicketYElectronicos(lista, estado, gDB().programa());
    form.CmbTC->addItems(lista.mid(antes));
  });
  corre("PrimeraSeleccion", [&] {
    // Entry 0 is the fallback; a negative index from PrimeraSeleccionTC means that it stands.
    form.tipos().SeleccionaTC(0);
    const int i = PrimeraSeleccionTC(form.tipos().EntradasTC(), estado);
    if (i >= 0) form.tipos().SeleccionaTC(i);
  });
  corre("ObtieneTabIndex", [&] { form.tipos().ObtieneTabIndex(true); });
  corre("ConfigPrecios", [&] { LeeConfigPrecios(estado); });
  corre("RecuperaConfigFormulario", [&] { form.reinicio().RecuperaConfigFormulario(); });
  corre("RutaImagenes", [&] { LeeRutaImagenes(estado); });
  corre("inicializa", [&] {
    form.mCmnCptes.LeeConfiguracion();
    form.reinicio().inicializa();  // lays the grids out too
  });
  // Runs after inicializa has laid the grids out; in the other order the layout could undo the
  // widths.
  corre("LeeAnchoColumnas", [&] { form.reinicio().LeeAnchoColumnas(); });
  corre("CaptionModo", [&] { form.setWindowTitle(CaptionPorModo(estado)); });
  corre("CargaMonedas", [&] { MonedasVentas(); });
  corre("PctPercepciones", [&] { form.PctPercepciones->setVisible(data::EsAgentePercepcion()); });
  corre("SeleccionInicialTC", [&] {
    // A type forced by the command line wins over the default search. The lookup needs a complete
    // type list, so this step follows the ones that add entries to it.
    if (!estado.TCForzado.isEmpty()) form.tipos().SeleccionaTC(form.tipos().ObtieneIndexTC(estado.TCForzado));
    else form.tipos().BuscaCpteDefault();
  });
}

void Arranque::cargaSegundaMitad(PasoCarga& corre) {
  // The second half, in this order; each its own step.
  corre("CpteLineaComandoOrigen", [&] { CpteLineaComandoOrigen(); });
  corre("DatosUsuario", [&] { form.tipos().DatosUsuario(); });
  corre("EstadosGuardados", [&] { EstadosGuardados(); });
  corre("ModoNP", [&] { ModoNP(); });
  corre("ModosComodato", [&] { ModosComodato(); });
  corre("NCBonos", [&] { NCBonos(); });
  corre("LoteDebitosProveedores", [&] {
    // From here on no step runs when the batch returns false, FacturacionConsolidada included.
    if (!LoteDebitosProveedores()) throw common::SalirRutina{};  // CancelNDAuto ends the load
  });
  corre("FacturacionConsolidada", [&] { FacturacionConsolidada(); });
  corre("ComprobanteAplicado", [&] { ComprobanteAplicado(); });
  corre("ProcesaParametroAdicional", [&] {
    estado.ProcesaParametro = true;
    ProcesaParametroAdicional();
  });
  corre("AvisoModificacionFacturas", [&] { AvisoModificacionFacturas(); });
  corre("MuestraBarraEstado", [&] { BarraEstado(); });
  corre("ServidorTPVYPlantilla", [&] { ServidorTPVYPlantilla(); });
  corre("ListasDeUnTipo", [&] { ListasDeUnTipo(); });
  corre("ViajeLineaComando", [&] { ViajeLineaComando(); });
  corre("EnlaceServidorTPV", [&] { EnlaceServidorTPV(); });
  corre("LetraCentroDistribucion", [&] { LetraCentroDistribucion(); });
  corre("ConfirmaPrecioYUnegocio", [&] { ConfirmaPrecioYUnegocio(); });
  corre("VerificaNumeracionFE", [&] {
    // With difiereNumeracionFE_ set, the check is only noted and TrasMostrar makes it later. The
    // step's name is in the list of steps run either way.
    if (difiereNumeracionFE_) numeracionPendiente_ = true;
    else VerificaNumeracionFE();
  });
  corre("CodPidePrecio", [&] { CodPidePrecio(); });
  corre("DescuentoFinanciero", [&] { DescuentoFinanciero(); });
  corre("BarraLista", [&] { BarraLista(); });
}

// Makes the numbering check that the load put off, under the same routine name and error handling
// as the load. The mark is lowered before the check starts, so a second call does nothing, even
// one that arrives while the check is still under way.
void Arranque::TrasMostrar() {
  if (!numeracionPendiente_) return;
  numeracionPendiente_ = false;
  common::StepRunner paso(QStringLiteral("Form_Load"), 18, manejaErrorCarga);
  paso.ejecuta([&] { paso([&] { VerificaNumeracionFE(); }); });
}

// Only the computer named in Monitor_Activo or Supervisor_Activo, compared without regard to case,
// moves the limit, and only if UTILIZARFECHADIA is yes. FECHAOPERHASTA then receives the server's
// date as text.
void Arranque::FechaOperativaLimite() {
  const QString equipo = sistema().NombreEquipo();
  const bool supervisor = equipo.compare(Cfg(QStringLiteral("Monitor_Activo")), Qt::CaseInsensitive) == 0 ||
                          equipo.compare(Cfg(QStringLiteral("Supervisor_Activo")), Qt::CaseInsensitive) == 0;
  if (supervisor && CfgEsSi(Cfg(QStringLiteral("UTILIZARFECHADIA"))))
    GrabaCfg(QStringLiteral("FECHAOPERHASTA"), rt::Value(rt::CStr(rt::Value(common::FechaServidor()))), QString(), false,
             QStringLiteral("DATOS"), true, false);
}

// Takes the presence of one field, StockOferta, as the sign of an up-to-date database. If it is
// missing, No ends the program with its own exit code and Yes goes on after a second warning.
void Arranque::VerificaEsquema() {
  if (gDB().ExisteCampoDB(QStringLiteral("V_MA_ARTICULOS"), QStringLiteral("StockOferta"))) return;
  const int r = ui::MsgBox(QStringLiteral("Base de datos desactualizada, por favor comuniquese con el Administrador del sistema") +
                               QStringLiteral("\r\n") + QStringLiteral("¿Desea continuar"),
                           ui::vbYesNo + ui::vbCritical, QStringLiteral("ATENCION"));
  if (r == ui::vbNo) {
    form.TerminaPrograma(kSalidaBaseDesactualizada);
    return;
  }
  ui::MsgBox(QStringLiteral("Si continua probablemente no podra ver los precios, le recomendamos salir de esta opcion y "
                            "comunicarse con el Administrador del sistema, Informar: Falta el campo StockOferta"),
             ui::vbOKOnly);
}

// Leaves FechaOperativa empty unless this computer's setting is "P": a machine named "caja1" reads
// "ModoTpv_CAJA1". With "P", a yes in FechaOperativaDiaria takes the server's date without asking;
// otherwise the user is asked for it.
void Arranque::PreparaFechaOperativa() {
  EstadoVentas& m = modulo();
  m.FechaOperativa.clear();
  const QString clave = QStringLiteral("ModoTpv_") + sistema().NombreEquipo().toUpper().trimmed();
  if (Cfg(clave).trimmed().compare(QLatin1String("P"), Qt::CaseInsensitive) != 0) return;
  if (CfgEsSi(Cfg(QStringLiteral("FechaOperativaDiaria"))))
    m.FechaOperativa = common::FechaServidor().toString(QStringLiteral("dd/MM/yyyy"));
  else
    MuestraFechaOperativa();
}

void Arranque::MuestraFechaOperativa() {
  cash::FrmFhOperativa ventana(&form);
  // Set before Form_Load, so the window can already end the program, with exit code 0, while it
  // loads.
  ventana.TerminaPrograma = [this] { form.TerminaPrograma(0); };
  ventana.Form_Load();
  // If the window is not accepted, the date stays empty, as PreparaFechaOperativa left it.
  if (ui::dialogs().showModal(ventana) == QDialog::Accepted) modulo().FechaOperativa = ventana.FechaAceptada;
}

void Arranque::CaptionsEmpresa() {
  const TextosEmpresa t = LeeTextosEmpresa();
  form.LblEmpresa[0]->setText(t.nombre);
  form.LblEmpresa[1]->setText(t.domicilio);
}

void Arranque::MonedasVentas() {
  lookup::CargaMonedas(*form.CmbMoneda);
  const int16_t i = LeeIndiceMonedaVentas(Session::current().MultiplesMonedas);
  // A negative index keeps the selection that CargaMonedas left.
  if (i < 0) return;
  // With 3 currencies the valid indexes are 0 to 2, and 3 raises error 380. Without the test Qt
  // would quietly leave the box with nothing selected.
  if (i >= form.CmbMoneda->count())
    throw rt::RuntimeError(380, QStringLiteral("El valor de la propiedad no es válido"), QStringLiteral("CmbMoneda"));
  form.CmbMoneda->setCurrentIndex(i);
}

void Arranque::aplicaModoTrabajoControles() {
  const QList<QAction*> botones = form.TbrCargaCpte->actions();
  form.mnuFacturasTr->setVisible(estado.RemitoTR);
  // Buttons are found by position, so adding or moving one in the toolbar, separators included,
  // changes which is hit. The size tests skip a toolbar that is too short.
  if (botones.size() >= 8) botones[7]->setVisible(estado.RemitoTR);
  if (estado.DebitosProveedores && botones.size() >= 5) botones[4]->setToolTip(QStringLiteral("Notas de Credito Pendiente"));
}

}  // namespace voucher
