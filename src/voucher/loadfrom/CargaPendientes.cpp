// The press of the load-from toolbar: the lock, the kind's filter, the consolidated question or
// the pick, the first checks after it and the road of the load's stages.
#include "voucher/loadfrom/CargaPendientes.h"

#include "common/BuscaEnTabla.h"
#include "common/Codigos.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "lookup/Lib_ClsCons3.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsProgreso.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/ActionBar.h"
#include "platform/ui/CodeSearchPopup.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/pending/AplicacionPendientes.h"
#include "voucher/grids/ClsCmnCptes.h"
#include "voucher/loadfrom/FrmFiltroOCPend.h"
#include "voucher/loadfrom/PreparacionCarga.h"
#include "voucher/loading/Carga.h"
#include "voucher/services/Servicios.h"
#include "voucher/types/Tipos.h"

#include <QFrame>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolBar>

namespace voucher {

namespace {

const char kRutina[] = "TbarCargaCpte";

using common::sinBlancos::es;

}  // namespace

// recorrido calls this with false as its first step and TbrCargaCpte_ButtonClick with true as its
// last. Disabling the toolbar is also what turns away a second press during a load.
void CargaPendientes::HabilitaGrabar(bool Habilitar) {
  rt::pasaPorAlto<rt::TodaFalla>([&] { form.SSTab1->setEnabled(Habilitar); });
  rt::pasaPorAlto<rt::TodaFalla>([&] { form.FrmEnc->setEnabled(Habilitar); });
  rt::pasaPorAlto<rt::TodaFalla>([&] { form.UtilKit1->setPermiteGrabar(Habilitar); });
  rt::pasaPorAlto<rt::TodaFalla>([&] { form.TbrCargaCpte->setEnabled(Habilitar); });
}

void CargaPendientes::OcultaBusquedaCodigo() {
  rt::pasaPorAlto<rt::TodaFalla>([&] {
    ui::CodeSearchPopup* busqueda = form.BusquedaCodigo1;
    // This return leaves only the lambda. A hidden popup must not write its code, or it would
    // replace what the box holds.
    if (!busqueda || !busqueda->Visible()) return;
    const ui::ControlArray cajas = ui::WidgetRegistry::of(&form).array(QStringLiteral("TXTFIELDS"));
    if (auto* caja = cajas.as<QLineEdit>(estado.mIndiceCampo)) caja->setText(busqueda->CodigoCargaPendiente().trimmed());
    busqueda->setVisible(false);
  });
}

void CargaPendientes::TbrCargaCpte_ButtonClick(int Boton) {
  // The lock disables the toolbar: a press arriving while a load runs changes nothing.
  if (!form.TbrCargaCpte || !form.TbrCargaCpte->isEnabled()) return;
  // Each press starts from an empty load state; what has to outlive the press is kept in estado.
  CargaEnCurso c;
  c.Boton = Boton;
  // The progress window is closed before the error box opens, and a failure in closing it is
  // swallowed so that the first error is still the one reported.
  rt::StepRunner paso(QLatin1String(kRutina), [](rt::RuntimeError& e) {
    rt::pasaPorAlto<rt::TodaFalla>([] { helper::progreso().Cierra(); });
    return data::gDB().TratamientoErrores(e, ui::vbAbortRetryIgnore + ui::vbCritical, QLatin1String(kRutina));
  });
  // The runner is a local of this call, so the pointer is good only while the press runs; a stage
  // must not keep it.
  c.paso = &paso;
  paso.ejecuta([&] { recorrido(c); });
  // Every end gives the form back, the operator's Abort in the error box too: a form left locked
  // could neither be edited nor saved.
  HabilitaGrabar(true);
}

// Gathers the form, session and settings values into one struct, so PreparaCarga gets its whole
// input as a single argument.
EntradaPreparacion CargaPendientes::entrada(const CargaEnCurso& c) {
  const data::Session& sesion = data::Session::current();
  EntradaPreparacion e;
  e.Boton = c.Boton;
  e.CuentaCarga = c.CuentaCarga;
  e.CuentaCaja = form.TextoCaja("CUENTA");
  e.TituloClientes = sesion.TextoClientes.trimmed();
  e.TipoBase = form.tipos().FNTC().trimmed();
  e.CuentaCtroDist = estado.CuentaCtroDist;
  e.UnegocioDestino = estado.gUnegocioDestino;
  e.UnegocioSesion = sesion.UnegocioSesion;
  // RemitoTransferencia raises both this flag and EsTransferencia, while SoloNotasPedidoCD raises
  // only this one and mEsTransferencia only the other.
  e.ModoPedidosCD = estado.SoloNotasPedidoCD || estado.RemitoTransferencia;
  e.EsTransferencia = estado.mEsTransferencia || estado.RemitoTransferencia;
  e.SoloPedidosPreparados = estado.SoloPedidosPreparados;
  e.RemitosContado = estado.CargaRemitosContado;
  e.DevolucionEnComodato = estado.DevolucionComodato;
  e.EnvioRepuesto = estado.EnvioRepuesto || estado.EnvioMantenimiento;
  e.ConsolidadoPorDefecto = estado.FacRMConsDefault;
  e.ConsolidadoRMOpcional = estado.FacRMConsOpcional;
  e.ConsolidadoOTOpcional = estado.FacOTConsOpcional;
  e.ConsolidadoPROpcional = estado.FacPRConsOpcional;
  e.PedidoEnPartes = !form.mCmnCptes.NPP_IDCpte.isEmpty();
  // These settings are looked up for button 2 alone; for the other buttons the three fields keep
  // their initial values.
  if (c.Boton == 2) {
    e.RequiereAprobacionLiquidacion = data::Cfg(QStringLiteral("RequiereAprobacionLiquidacion"));
    e.OTFacturaTareasParciales = data::Cfg(QStringLiteral("OTFacturaTareasParciales"));
    e.OcultarOTImporte0EnConsulta = data::Cfg(QStringLiteral("OcultarOTImporte0EnConsulta"));
  }
  return e;
}

void CargaPendientes::recorrido(CargaEnCurso& c) {
  rt::StepRunner& paso = *c.paso;
  paso([&] { HabilitaGrabar(false); });
  paso([&] { estado.RemitoEnReparto = false; });
  // Read after the lock, so the account cannot be edited between this reading and the stages that
  // use it.
  paso([&] { c.CuentaCarga = form.TextoCaja("CUENTA").trimmed(); });
  paso([&] { estado.CuentaAnterior.clear(); });
  Preparacion p;
  paso([&] { p = PreparaCarga(entrada(c)); });
  // The stages receive only c, so the type and filter are copied out of p; CargaBonos and elige
  // may then change them.
  c.TipoPendiente = p.TipoPendiente;
  c.FiltroPendientes = p.FiltroPendientes;

  if (p.RechazaPedido) {
    ui::MsgBox(QStringLiteral("NO PUEDE GENERAR UN PEDIDO BASADO EN UN REMITO!!!"), ui::vbOKOnly);
    return;
  }
  if (p.Mutuales) {
    paso([&] { form.pendientes().CargarMutuales(); });
    return;
  }
  // Terminada ends the press and is also the value left when the step fails and is ignored.
  // ADiferencias goes straight to the closing stages. AlSelector falls through to the ordinary
  // pick, with the type and filter DebitosProveedor has put into c.
  if (p.Bonos) {
    SalidaBonos salida = SalidaBonos::Terminada;
    paso([&] { salida = CargaBonos(c); });
    if (salida == SalidaBonos::Terminada) return;
    if (salida == SalidaBonos::ADiferencias) {
      paso([&] { DiferenciasProveedor(c); });
      paso([&] { CierraCarga(c); });
      return;
    }
  }
  if (p.FijaConsolidadoPorDefecto) estado.FacRMConsDefault = true;  // for the rest of the form's life
  // Only Pregunta asks the operator. The box has No as its default button, so a plain Enter leads
  // to the single pick.
  bool consolidado = p.consolidado == Consolidado::Si;
  if (p.consolidado == Consolidado::Pregunta)
    consolidado = ui::MsgBox(PreguntaConsolidado(p.TipoConsolidado), ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2,
                             QStringLiteral("Atención")) == ui::vbYes;
  if (consolidado) {
    // SeleccionaPendientes works on local copies, so c keeps its own filter whatever is done to
    // them. This road ends here, without the pick of a single voucher or the stages that follow
    // it.
    QString filtro = c.FiltroPendientes, tipo = p.TipoConsolidado;
    paso([&] { form.pendientes().SeleccionaPendientes(filtro, tipo); });
    if (es(p.TipoConsolidado, "RM")) paso([&] { RevalorizaArticulos(c); });
    return;
  }
  if (p.FiltroOC) {
    // The joined filter is assigned last, so a Retry after a failure in the window starts again
    // from the filter without the extra condition.
    paso([&] {
      FrmFiltroOCPend filtro(&form);
      filtro.DesdeVentas = true;
      ui::dialogs().showModal(filtro);
      c.FiltroPendientes = UneFiltroOC(c.FiltroPendientes, filtro.Whr);
    });
  }
  // Without the pick, IdCptePendiente is still empty at this point; for an order invoiced in
  // parts, despuesDeElegir fills it.
  if (!p.SinSelector && !elige(c)) return;
  despuesDeElegir(c);
}

bool CargaPendientes::elige(CargaEnCurso& c) {
  rt::StepRunner& paso = *c.paso;
  if (estado.RemitoTR && !es(c.TipoPendiente, "RM/TRANSPORTE")) {
    ui::MsgBox(QStringLiteral("No puede seleccionar este comprobante para los remitos de transporte"), ui::vbInformation,
               QStringLiteral("Aviso"));
    return false;
  }
  QString respuesta, complemento, proveedor;
  paso([&] { form.carga().ConsultaComprobante(c.TipoPendiente, respuesta, c.FiltroPendientes, complemento, proveedor); });
  // An empty answer means nothing was picked. Leaving before the assignments below keeps the type,
  // the id and the keys in estado as they were.
  if (respuesta.trimmed().isEmpty()) return false;
  c.IdCptePendiente = respuesta;
  // The picker needs the key and the later comparisons need the type code, so the change can only
  // come after ConsultaComprobante.
  c.TipoPendiente = TipoDeClave(c.TipoPendiente);
  c.IdComplementoPendiente = ComplementoCarga(complemento);
  estado.ComplementoOrigen.clear();
  // Emptied on each pick, so a certificate chosen in an earlier load cannot stay attached to this
  // voucher; certificadoAvance fills it again when one is chosen.
  estado.ClaveCertificadoAvance.clear();
  if (es(c.TipoPendiente, "RM") && estado.usaCertificadoAvance) paso([&] { certificadoAvance(c); });
  return true;
}

QString CargaPendientes::EligeCertificadoAvance(const QString& Sql) {
  lookup::Lib_ClsCons3& consulta = lookup::gConsulta();
  // The lookup object is shared: the column to return is set before the search, and the choice is
  // read from ValorDevuelto afterwards.
  consulta.CampoDevuelto = QStringLiteral("IDCOMPLEMENTO");
  QString campo, donde;
  consulta.ConsultaSearch(Sql, nullptr, QString(), campo, donde);
  return rt::toText(consulta.ValorDevuelto).trimmed();
}

void CargaPendientes::certificadoAvance(CargaEnCurso& c) {
  // The stock rows of this delivery note for the account that nobody certified yet.
  const QString sql = QStringLiteral("SELECT TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA FROM V_MV_STOCK WHERE CUENTAPROVEEDOR = ") +
                      db::textLiteral(c.CuentaCarga) +
                      QStringLiteral(" AND (CONTROLADOPOR = '' OR CONTROLADOPOR IS NULL ) and tc = ") +
                      db::textLiteral(c.TipoPendiente) + QStringLiteral(" and idcomprobante = ") +
                      db::textLiteral(c.IdCptePendiente) + QStringLiteral(" group by TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA ");
  const QString elegido = EligeCertificadoAvance(sql);
  // An empty list and a list closed without a choice both end here. The key stays empty, as elige
  // left it, and the load goes on.
  if (elegido.isEmpty()) {
    ui::MsgBox(QStringLiteral("NO HAY CERTIFICADOS DE AVANCE REGISTRADOS, SE EMITE EL COMPROBANTE POR EL TOTAL"),
               ui::vbOKOnly + ui::vbQuestion, QStringLiteral("ATENCION"));
    return;
  }
  // The key joins type, id and complement with no separator, so the complement is filled on the
  // left to four characters: a "7" takes up four places.
  estado.ClaveCertificadoAvance = c.TipoPendiente + c.IdCptePendiente + helper::utiles().RellenaIzquierda(elegido, 4);
}

void CargaPendientes::despuesDeElegir(CargaEnCurso& c) {
  rt::StepRunner& paso = *c.paso;
  // An order invoiced in parts goes on with that order; only the order button takes it, so a
  // quotation or delivery note the operator picked is never replaced.
  if (c.Boton == 4 && !form.mCmnCptes.NPP_Cliente.isEmpty()) {
    c.IdCptePendiente = form.mCmnCptes.NPP_IDCpte;
    c.IdComplementoPendiente = QStringLiteral("0");
    c.TipoPendiente = QStringLiteral("NP");
  }
  if (estado.RemitoTR) {
    // Both start false, so if the lookup fails and is ignored, nothing is copied but the two
    // closing stages still run.
    bool hay = false;
    bool anulado = false;
    paso([&] {
      const QString condicion = QStringLiteral(" WHERE IDCOMPROBANTE = ") + db::textLiteral(c.IdCptePendiente.trimmed()) +
                                QStringLiteral(" AND IDCOMPLEMENTO = ") + c.IdComplementoPendiente +
                                QStringLiteral(" AND TC = ") + db::textLiteral(helper::utiles().AjustaCodigo(c.TipoPendiente, 4));
      db::Recordset rs;
      hay = common::BuscaEnTabla(QStringLiteral("V_MV_STOCK"), c.IdCptePendiente, QStringLiteral("IdComprobante"), &rs,
                                 common::kTipoTexto, condicion);
      // The row is read only when one was found; hay guards the field access.
      anulado = hay && rt::CBool(rs.value(QStringLiteral("AnuladO")));
    });
    if (anulado) {
      ui::MsgBox(QStringLiteral("El Comprobante seleccionado fue anulado previamente!!!!"), ui::vbCritical,
                 QStringLiteral("Aviso al Operador!!!"));
      return;
    }
    if (hay) paso([&] { CopiaRemitoTransporte(c); });
    paso([&] { DiferenciasProveedor(c); });
    paso([&] { CierraCarga(c); });
    return;
  }
  // If the check fails and is ignored, the value stays NoEncontrado: no lines are loaded, yet the
  // press still goes through the differences and the close.
  Verificacion v = Verificacion::NoEncontrado;
  paso([&] { v = VerificaComprobante(c); });
  if (v == Verificacion::Rechazado) return;
  if (v == Verificacion::Aprobado) {
    paso([&] { CargaLineas(c); });
    paso([&] { PasoArticulos(c); });
    paso([&] { CompletaEncabezado(c); });
    // MonedaFuente is filled by ConvierteMoneda, inside CargaLineas, when the operator answers No.
    // It is applied after CompletaEncabezado because validating the account there can change the
    // currency.
    if (!c.MonedaFuente.isEmpty()) paso([&] { MonedaDeLaFuente(c); });
    // Delivery notes, orders, work orders and "FP" sources are revalued; a quotation ("PR") is
    // left at its loaded prices.
    if (es(c.TipoPendiente, "RM") || es(c.TipoPendiente, "NP") || es(c.TipoPendiente, "OT") || es(c.TipoPendiente, "FP"))
      paso([&] { RevalorizaArticulos(c); });
  }
  paso([&] { DiferenciasProveedor(c); });
  paso([&] { CierraCarga(c); });
}

// ---- Stages whose work comes with their own routines ----


}  // namespace voucher
