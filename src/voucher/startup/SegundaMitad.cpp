// The second half of Form_Load, one routine per step, in the order the load runs them: the
// operator's saved check boxes and the settings of the second half, the work modes that prepare
// the form (the order type, the loan delivery notes, the bonus credit notes, the supplier-debit
// batch, the single-type lists, the trip), the point-of-sale link and the code-search flags.
// The voucher named at start and the voucher applied to are in Origen.cpp.
#include "voucher/startup/Arranque.h"

#include "common/BuscaCodigo.h"
#include "common/Codigos.h"
#include "common/ConfigFormulario.h"
#include "common/ManejaError.h"
#include "common/StepRunner.h"
#include "data/CargaParametros.h"
#include "data/DB_Dll.h"
#include "data/FormSetup.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "data/Startup.h"
#include "einvoice/EstadoFE.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/pending/AplicacionPendientes.h"
#include "voucher/actions/Acciones.h"
#include "voucher/grids/Grillas.h"
#include "voucher/header/Cabecera.h"
#include "voucher/reset/Reinicio.h"
#include "voucher/loadfrom/CargaPendientes.h"
#include "voucher/services/Servicios.h"
#include "voucher/startup/ConfiguracionInicio.h"
#include "voucher/startup/FrmCpteXLote.h"
#include "voucher/startup/TextosPosicionales.h"
#include "voucher/types/CatalogoTC.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"
#include "voucher/einvoice/FacturaElectronica.h"
#include "fiscal/ConsultasFiscales.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace data;

namespace voucher {

namespace {

using common::es;

// The load's own error protocol, for the steps whose statements must not run twice: 481 and 53
// pass, any other goes to the common routine under "Form_Load".
int manejaErrorPaso(const rt::RuntimeError& e, int botones, const QString& rutina) {
  if (e.number() == 481 || e.number() == 53) return rt::kRespuestaIgnorar;
  return common::ManejaError(e, botones, rutina);
}

}  // namespace

// The saved states are restored before the settings that override them. With UsaNroLote "NO" and
// PideSerie on, the lot box is hidden first and then shown again and checked, so PideSerie has the
// last word.
void Arranque::EstadosGuardados() {
  ui::WidgetRegistry& registro = ui::WidgetRegistry::of(&form);
  // The lot box is registered by name, and once at most, before its saved state is looked up by
  // name further down.
  if (!registro.control(QStringLiteral("ChkLote"))) registro.add(form.ChkLote, QStringLiteral("ChkLote"));
  common::RecuperaConfigFormulario(form, QString(), QStringLiteral("ChkCodigoBarra"));
  if (Cfg(QStringLiteral("UsaNroLote")).compare(QLatin1String("NO"), Qt::CaseInsensitive) == 0) {
    form.ChkLote->hide();
  } else {
    form.ChkLote->show();
    common::RecuperaConfigFormulario(form, QString(), QStringLiteral("CHKLOTE"));
  }
  if (CfgEsSi(Cfg(QStringLiteral("PideSerie")))) {
    form.ChkLote->show();
    form.ChkLote->setChecked(true);
  }
  estado.MarkUpBase = CfgEsSi(Cfg(QStringLiteral("MarkUpBase")));
  common::RecuperaConfigFormulario(form, QString(), QStringLiteral("CHKMARCA"));
  // Val comes before CInt so that an empty setting reads as 0 instead of failing the conversion.
  estado.LimiteMemFac = rt::CInt(rt::Value(rt::Val(Cfg(QStringLiteral("LimiteMemFac")))));
}

// Selects the order type and then passes a Return to the combo's key handler, so the form goes
// through the same steps as when the operator confirms the type.
void Arranque::ModoNP() {
  if (!es(Session::current().ParametroAdicional, "NP")) return;
  form.tipos().SeleccionaTC(form.tipos().ObtieneIndexTC(QStringLiteral("NP")));
  int tecla = ui::vbKeyReturn;
  form.cabecera().CmbTC_KeyDown(tecla, 0);
}

// Loan and loan-return notes share the type "RM" and differ in caption and in DevolucionComodato.
// The entry is appended to the list, not put in place of the others.
void Arranque::ModosComodato() {
  const QString& modo = Session::current().ParametroAdicional;
  const bool prestamo = es(modo, "EnComodato");
  const bool devolucion = es(modo, "DevolucionEnComodato");
  if (!prestamo && !devolucion) return;
  estado.ModoComodato = true;
  if (devolucion) estado.DevolucionComodato = true;
  form.CmbTC->addItem(EntradaTC(prestamo ? QStringLiteral("Remito Comodato") : QStringLiteral("Remito Dev. Comodato"),
                                QStringLiteral("RM")));
  // The new entry is the last one, hence count - 1. Disabling the combo then keeps the operator
  // from leaving the type.
  form.tipos().SeleccionaTC(form.CmbTC->count() - 1);
  form.CmbTC->setEnabled(false);
}

void Arranque::NCBonos() {
  if (es(Session::current().ParametroAdicional, "NCBONOS")) form.pendientes().CargarNCBonos();
}

// Creates one debit note for each item listed after the mode's name, driving the form's own
// handlers: enter the account, load the origin, note the result, save. Returns true when the load
// may go on, also when there is no batch. False means that the batch was cancelled and Form_Unload
// was called, so the caller must stop.
bool Arranque::LoteDebitosProveedores() {
  EstadoVentas& m = modulo();
  m.NDAutoEnCurso = false;
  // Held as a copy, so the list being worked on stays the same even if the session's mode changes
  // during the saves.
  const QString modo = Session::current().ParametroAdicional;
  // "DebitosProveedores" is 18 characters long; a mode of just that length has no list behind it
  // and is an ordinary supplier debit.
  if (modo.size() <= 18 || !modo.startsWith(QLatin1String("DebitosProveedores"), Qt::CaseInsensitive)) return true;

  // However the batch ends, the saves that follow are the operator's again.
  struct FinLote {
    EstadoVentas& m;
    ~FinLote() { m.NDAutoEnCurso = false; }
  } fin{m};
  // Each statement on its own under the load's protocol: a repeated one never saves twice.
  common::StepRunner paso(QStringLiteral("Form_Load"), 18, manejaErrorPaso);

  paso([&] {
    // The progress window is made once and reused if it already exists. Form_Load receives the
    // whole mode text, the same one the list is taken from.
    if (!form.FrmCpteXLote) form.FrmCpteXLote = new voucher::FrmCpteXLote(&form);
    form.FrmCpteXLote->Form_Load(modo);
    form.FrmCpteXLote->show();
  });
  int n = 0;
  // The pending list lives in the form's state, not in a local, and shrinks by its first item on
  // each pass until it is empty.
  estado.PendientesNDAuto = ListaLoteND(modo);
  while (!estado.PendientesNDAuto.isEmpty()) {
    ++n;
    const ItemLoteND item = PrimerItemLoteND(estado.PendientesNDAuto);
    paso([&] {
      // Sets the account and sends Return to the field's handler, so that the account is processed
      // as if typed.
      QLineEdit* cuenta = form.CampoCabecera(QStringLiteral("CUENTA"));
      if (!cuenta) return;
      cuenta->setText(item.Cuenta);
      int tecla = ui::vbKeyReturn;
      form.cabecera().TXTFIELDS_KeyDown(form.IndiceCampo(QStringLiteral("CUENTA")), tecla, 0);
    });
    // The flag and the origin are in place before the load and the save, so that code run by those
    // steps can tell it works for the batch and on which voucher.
    m.NDAutoEnCurso = true;
    estado.TCOrigenNDAuto = item.TC;
    estado.CpteOrigenNDAuto = item.Comprobante();
    // The item leaves the list before it is processed: a step that fails does not bring the same
    // item round again.
    estado.PendientesNDAuto = RestoLoteND(estado.PendientesNDAuto);
    paso([&] { form.cargaPendientes().TbrCargaCpte_ButtonClick(5); });
    // The progress row is written before the save, from the type, branch, number and letter the
    // form shows at that moment. `n` counts items from 1.
    paso([&] {
      QString hecho;
      for (const char* campo : {"SUCURSAL", "NUMERO", "LETRA"})
        if (const QLineEdit* caja = form.CampoCabecera(QLatin1String(campo))) hecho += caja->text();
      form.FrmCpteXLote->EscribeGenerado(n, form.tipos().FNTC(), hecho);
      form.FrmCpteXLote->Refresca();
    });
    paso([&] { form.acciones().UtilKit1_click(QStringLiteral("GRABAR")); });
    // Tested after the save, so a cancellation takes effect between items and the rest of the list
    // is not processed.
    if (estado.CancelNDAuto) {
      // Lowered by hand because the guard acts only on return, which would be after Form_Unload
      // has run.
      m.NDAutoEnCurso = false;
      paso([&] { form.reinicio().Form_Unload(0); });
      return false;
    }
  }
  return true;
}

void Arranque::FacturacionConsolidada() {
  estado.FacRMConsDefault = CfgEsSi(Cfg(QStringLiteral("FacRMConsDefault")));
  estado.FacRMConsOpcional = CfgEsSi(Cfg(QStringLiteral("FacRMConsOpcional")));
  estado.FacOTConsOpcional = CfgEsSi(Cfg(QStringLiteral("FacOTConsOpcional")));
  estado.FacPRConsOpcional = CfgEsSi(Cfg(QStringLiteral("FacPRConsOpcional")));
}

// A notice with a single OK button: it asks for no decision and the load goes on after it.
void Arranque::AvisoModificacionFacturas() {
  if (!estado.ModificacionFacturas) return;
  const QString crlf = QStringLiteral("\r\n");
  ui::MsgBox(QStringLiteral("Se encuentra trabajando en Modo ") + crlf + QStringLiteral("MODIFICACION DE COMPROBANTES DE VENTAS") +
                 crlf + QStringLiteral("Esta opcion debe ser utilizada unicamente por usuarios avanzados del sistema") + crlf,
             ui::vbCritical + ui::vbOKOnly, QStringLiteral("ATENCION"));
}

void Arranque::BarraEstado() { MuestraBarraEstado(*form.sbStatusBar, QString()); }

void Arranque::ServidorTPVYPlantilla() {
  modulo().HayServidorTPV = ObtieneServidorTPV();
  // Automatic vouchers need both a form id and the distribution-centre mode. The module and the
  // electronic-invoice state are raised together so that they agree; this step does not lower
  // them.
  if (!estado.gIdForm.trimmed().isEmpty() && estado.SoloNotasPedidoCD)
    modulo().ModoAutomatico = einvoice::estadoFE().gCptesAutomaticos = true;
}

// For modes that allow a single voucher type, replaces the whole type list with that entry and
// locks the combo. Other modes leave the list as it was.
void Arranque::ListasDeUnTipo() {
  struct Unico {
    const char* modo;
    const char* descripcion;
  };
  // The mode text doubles as the type code. It is compared whole, so "NCFP" does not also match
  // "NC".
  static const Unico kUnicos[] = {{"NCFP", "Nota de Crédito Proforma"}, {"FP", "Factura Proforma"}, {"FC", "Factura"},
                                  {"NC", "Nota de Credito"},           {"ND", "Nota de Debito"},   {"REC", "Recepción de Equipo"},
                                  {"PR", "Presupuestos"}};
  const auto unico = [this](const QString& descripcion, const QString& codigo) {
    form.CmbTC->clear();
    form.CmbTC->addItem(EntradaTC(descripcion, codigo));
    form.tipos().SeleccionaTC(0);
    form.CmbTC->setEnabled(false);
  };
  const QString& modo = Session::current().ParametroAdicional;
  for (const Unico& u : kUnicos)
    if (modo.compare(QLatin1String(u.modo), Qt::CaseInsensitive) == 0)
      unico(QString::fromUtf8(u.descripcion), QLatin1String(u.modo));
  // These two modes have names that differ from the type they use, so they are decided by the
  // flags AsignaModoTrabajo set.
  if (estado.EnvioRepuesto || estado.EnvioMantenimiento) unico(QStringLiteral("Remitos"), QStringLiteral("RM"));
}

void Arranque::ViajeLineaComando() {
  estado.CpteViaje.clear();
  // Only the program's own command line names a trip, also when a form handed over its own.
  estado.CpteViaje = ValorHastaBarra(LineaComandosProceso(), QStringLiteral("@VIAJE"), QStringLiteral("@VIAJE="));
}

// Settles the point of sale first, asking for it when no setting holds one, and then tries to open
// the remote database. The outcome is left in the remote object's gOpenFlag, which
// EnlaceServidorTPV reads afterwards.
void Arranque::VerificaTPVenta() {
  if (!ObtieneServidorTPV()) return;
  DB_Dll& remoto = gDBRemoto();
  common::StepRunner paso(QStringLiteral("VerificaTPVenta"));
  // A return inside an inner step leaves just that step; a return directly in this outer block
  // ends the routine.
  paso.ejecuta([&] {
    QString sucursal;
    paso([&] { sucursal = Cfg(QStringLiteral("TPV_SUCURSAL")).trimmed(); });
    if (sucursal.isEmpty()) {
      paso([&] {
        ui::InputBoxRequest pedido;
        pedido.prompt = QStringLiteral("Ingrese el Punto de Venta: ");
        pedido.title = QString::fromUtf8("Configuración de Punto de Venta");
        const ui::InputBoxResult r = ui::dialogs().inputBox(pedido);
        sucursal = r.accepted ? r.text : QString();
      });
      // Brings the typed number to four digits before it is saved: "7" becomes "0007".
      paso([&] { sucursal = rt::Format(rt::Value(sucursal), QStringLiteral("0000")); });
      paso([&] {
        GrabaCfg(QStringLiteral("TPV_SUCURSAL"), rt::Value(sucursal), QString(), false, QStringLiteral("DATOS"), true, false);
      });
      // A fiscal controller has its own point of sale: it wins over the typed one.
      paso([&] {
        if (!estado.mDestinoFiscal) return;
        // The letter and number are there for the call alone; of what it deals with, just the
        // branch is kept, and an empty one is not saved.
        QString numero;
        QString letra = QStringLiteral("A");
        fiscal::ObtieneNumeroFiscal(form.tipos().FNTC(), letra, sucursal, numero);
        if (!sucursal.trimmed().isEmpty())
          GrabaCfg(QStringLiteral("TPV_SUCURSAL"), rt::Value(sucursal), QString(), false, QStringLiteral("DATOS"), true, false);
      });
    }
    // Padded again because a branch read from the settings has not been through the formatting
    // above.
    paso([&] {
      if (QLineEdit* caja = form.CampoCabecera(QStringLiteral("SUCURSAL")))
        caja->setText(rt::Format(rt::Value(sucursal), QStringLiteral("0000")));
    });
    // Starts as false and turns true only for the value "NO". With a missing setting, or a step
    // that fails, the routine stops here and leaves an open connection as it is.
    bool sigue = false;
    paso([&] { sigue = Cfg(QStringLiteral("TPV_PORINTERNET")).trimmed().compare(QLatin1String("NO"), Qt::CaseInsensitive) == 0; });
    if (!sigue) return;
    // The old connection is closed before the new settings are checked, so that an early return
    // below leaves the flag down instead of pointing at the former server.
    paso([&] {
      if (remoto.gOpenFlag) {
        remoto.gCnn().Close();
        remoto.gOpenFlag = false;
      }
    });
    const QString servidor = Cfg(QStringLiteral("TPV_SERVER"));
    const QString base = Cfg(QStringLiteral("TPV_DBNAME"));
    if (servidor.trimmed().compare(QLatin1String("a"), Qt::CaseInsensitive) == 0 || base.trimmed().isEmpty()) return;
    // The connection data goes into the remote object beforehand, since the open call below is not
    // given it as arguments.
    paso([&] {
      remoto.gServidor = servidor;
      remoto.gDbName = base;
      remoto.gUsuario = Cfg(QStringLiteral("TPV_USUARIO"));
      remoto.gUserPassWord = Cfg(QStringLiteral("TPV_PASSWORD"));
    });
    paso([&] { remoto.OpenServerADODB(false, 3, QString(), true, false); });
    // The flag tells whether the open succeeded; the default database can be set only on an open
    // connection.
    if (!remoto.gOpenFlag) return;
    paso([&] { remoto.gCnn().setDefaultDatabase(remoto.gDbName); });
  });
}

// Shows the state of the link in the message label: blank without a point-of-sale server,
// otherwise connected or not according to the flag VerificaTPVenta leaves.
void Arranque::EnlaceServidorTPV() {
  if (!ObtieneServidorTPV()) {
    form.LblMsj->setText(QString());
    return;
  }
  VerificaTPVenta();
  DB_Dll& remoto = gDBRemoto();
  if (remoto.gOpenFlag) {
    form.LblMsj->setText(QStringLiteral("Servidor: ") + remoto.gServidor + QStringLiteral(" Db: ") + remoto.gDbName);
    QString sql = QStringLiteral("UPDATE V_TA_TPV SET CONECTADO = 1 WHERE SERVER = ") +
                  remoto.SQLValue(rt::Value(remoto.gServidor), QStringLiteral("'"));
    // The call needs the row count, but it is not examined: a server with no row in V_TA_TPV goes
    // unreported.
    long filas = 0;
    remoto.EjecutaConsultaSQL(sql, filas);
  } else {
    // Names are taken from the settings here, because VerificaTPVenta can return before it has
    // copied them to the remote object.
    form.LblMsj->setText(QStringLiteral("NO CONECTADO Srv: ") + Cfg(QStringLiteral("TPV_SERVER")) + QStringLiteral(" db: ") +
                         Cfg(QStringLiteral("TPV_DBNAME")).trimmed());
  }
}

void Arranque::LetraCentroDistribucion() {
  if (!estado.SoloNotasPedidoCD) return;
  if (QLineEdit* letra = form.CampoCabecera(QStringLiteral("LETRA"))) letra->setText(QStringLiteral("X"));
}

void Arranque::ConfirmaPrecioYUnegocio() {
  estado.ConfirmaPrecio = CfgEsSi(Cfg(QStringLiteral("ConfirmaPrecio")));
  form.LblUneg->setText(Session::current().UnegocioSesion);
  // The electronic point of sale, when its mode settled one; the load's default otherwise.
  if (estado.SucursalCpte.isEmpty()) estado.SucursalCpte = estado.SucursalDefault;
  // Needs SucursalCpte settled by the line above. When it finds a business unit it also renumbers
  // the voucher, so this step can change more than a label.
  CargarDescUnegocio(estado.SucursalCpte);
  LeeRutaImagenes(estado);
}

// Checks the numbering for the type selected at this moment. Forms working on delivery notes,
// orders or supplier debits are left out first, whatever their type says.
void Arranque::VerificaNumeracionFE() {
  if (!CfgEsSi(Cfg(QStringLiteral("USAFCELECTRONICA")))) return;
  const FormState& s = estado;
  if (s.SoloRemitos || s.SoloNotasPedido || s.DebitosProveedores || s.RemitoTransferencia || s.SoloNotasPedidoCD ||
      s.EnvioRepuesto || s.EnvioMantenimiento)
    return;
  static const char* const kTipos[] = {"EFC", "ENC", "END", "EFCE", "ENCE", "FC", "NC", "ND", "EEFC", "EENC", "EEND"};
  const QString tc = form.tipos().FNTC();
  for (const char* t : kTipos)
    if (es(tc, t)) {
      form.facturaElectronica().VerificaNumeracionFE(tc);
      // One type is selected, so the first match ends the search and the check runs once at most.
      return;
    }
}

void Arranque::CodPidePrecio() {
  estado.CodPidePrecio = Cfg(QStringLiteral("CodPidePrecio")).trimmed();
  // A blank setting counts as missing because it was trimmed first; the code is then never empty
  // after this step.
  if (estado.CodPidePrecio.isEmpty()) estado.CodPidePrecio = QStringLiteral("A");
}

// Builds the credit note by feeding the form's own handlers: validate the customer, enter the
// article "*", then enter the amount LeeItemsComprobante stored. The article goes first because
// the amount belongs to its line. A customer that fails validation ends the step with no line
// entered.
void Arranque::DescuentoFinanciero() {
  if (!estado.EsDescuentoFinanciero) return;
  QLineEdit* cuenta = form.CampoCabecera(QStringLiteral("CUENTA"));
  if (!cuenta) return;
  cuenta->setText(estado.ClienteLinea);
  estado.mErrorValidacion = false;
  form.validacion().CampoValida(*cuenta);
  if (estado.mErrorValidacion) return;
  // The one edit box serves several columns; its data field must name the column before the Return
  // is sent.
  form.txtEdit2->setDataField(QStringLiteral("IdArticulo"));
  form.txtEdit2->setText(QStringLiteral("*"));
  int tecla = ui::vbKeyReturn;
  form.grillas().TxtEdit2_KeyDown(tecla, 0);
  form.txtEdit2->setDataField(QStringLiteral("ArtImporte"));
  form.txtEdit2->setText(rt::CStr(rt::Value(estado.ImporteAplicarNCDF)));
  // The key is set again because the first call may have changed the variable it was handed.
  tecla = ui::vbKeyReturn;
  form.grillas().TxtEdit2_KeyDown(tecla, 0);
}

// Last touches of the load: clears the message, marks the toolbar ready and gives both code-search
// popups the same two switches, read once from the settings.
void Arranque::BarraLista() {
  form.tipos().MensajeMedio(QString());
  form.UtilKit1->setListo(true);
  const bool articulos = CfgEsSi(common::sp_Cfg(QStringLiteral("DeshabilitaBusquedaCodigoArt")));
  const bool codigos = CfgEsSi(common::sp_Cfg(QStringLiteral("DeshabilitaBusquedaCodigo")));
  for (ui::CodeSearchPopup* caja : {form.BusquedaCodigo2, form.BusquedaCodigo1}) {
    caja->DeshabilitaArticulos = articulos;
    caja->DeshabilitaBusqueda = codigos;
  }
}

}  // namespace voucher
