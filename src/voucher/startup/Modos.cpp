// The work modes marked by a word anywhere in the work-mode text, in the order they are tested:
// order editing and authorisation, a delivery note from an order, the electronic point of sale,
// the automatic vouchers and the editing of an equipment reception. Each step tests its own
// marker only, so one text may select several; the last one that refills the voucher-type list
// decides what it offers.
#include "voucher/startup/Arranque.h"

#include "common/Formato.h"
#include "common/SqlBuilders.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/helper/ClsSistema.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/pending/AplicacionPendientes.h"
#include "voucher/loading/Carga.h"
#include "voucher/reset/Reinicio.h"
#include "voucher/services/Servicios.h"
#include "voucher/startup/ModosTrabajo.h"
#include "voucher/startup/TextosPosicionales.h"
#include "voucher/types/CatalogoTC.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace data;

namespace voucher {

namespace {

// The exit code of a run that the electronic point of sale refuses to start.
constexpr int kSalidaSinFacturaElectronica = 7;

// Matches in any case and anywhere in the text, also inside a longer word.
bool tiene(const QString& modo, const char* marca) { return modo.contains(QLatin1String(marca), Qt::CaseInsensitive); }

void escribe(FrmMvVentas& form, const char* campo, const QString& valor) {
  if (QLineEdit* caja = form.CampoCabecera(QLatin1String(campo))) caja->setText(valor);
}

// The e-invoice station's total panel: white on blue.
void pintaPanel(ui::EtiquetaColor* l) {
  if (l) l->setColores(QColor(0, 0, 255), QColor(255, 255, 255));
}

}  // namespace

void Arranque::ProcesaParametroAdicional() {
  // A copy, so every mode tests the same text even if an earlier one changes the session's.
  const QString modo = Session::current().ParametroAdicional;
  ModoModificacionPedidos(modo);
  ModoRemitoDesdePedido(modo);
  ModoFacturaElectronica(modo);
  // The electronic mode may have refused to start; the modes after it must not fill a form that
  // has ended.
  if (form.Terminado()) return;
  ModoAutoCptes(modo);
  ModoModificacionRecepcion(modo);
}

// The voucher-type list with one entry, selected.
void Arranque::UnicoTipo(const QString& caption, const QString& codigo) {
  form.CmbTC->clear();
  form.CmbTC->addItem(EntradaTC(caption, codigo));
  form.tipos().SeleccionaTC(0);
}

// Checks the order key already written in the header, so branch, number and letter must be in
// their boxes before the call. The source type and the AP_ boxes are emptied first, then
// validating LETRA checks the key. A false return and a raised mErrorValidacion both count as an
// error.
void Arranque::ValidaClaveCabecera() {
  form.lblTC->setText(QString());
  for (const char* campo : {"AP_SUCURSAL", "AP_NUMERO", "AP_LETRA"}) escribe(form, campo, QString());
  QLineEdit* letra = form.CampoCabecera(QStringLiteral("LETRA"));
  if (!letra) return;
  // Lowered first, so that an error left by an earlier validation is not taken for this one's.
  estado.mErrorValidacion = false;
  // A key that names no order leaves the voucher in error: an authorising opener keeps it blocked.
  if (!form.validacion().CampoValida(*letra) || estado.mErrorValidacion) estado.mDatosConError = true;
}

// Works in two ways. With a bar after the marker, the key comes from the text behind it and the
// work ends once it is validated. The bare word takes the key from the items of the command line,
// and only then do pCerrar and gAutorizacionNP have an effect.
void Arranque::ModoModificacionPedidos(const QString& modo) {
  // The marker with the bar contains the bare one, so it has to be told apart first.
  const bool conClave = tiene(modo, "ModificacionPedidos|");
  if (!conClave && !tiene(modo, "ModificacionPedidos")) return;
  estado.ModificacionPedidos = true;
  estado.SoloNotasPedido = true;
  UnicoTipo(QStringLiteral("Nota de Pedidos"), QStringLiteral("NP"));
  if (conClave) {
    const ClaveModo c = DivideClavePedido(TextoTrasBarra(modo));
    escribe(form, "SUCURSAL", c.Sucursal);
    escribe(form, "NUMERO", c.Numero);
    escribe(form, "LETRA", c.Letra);
    ValidaClaveCabecera();
    return;
  }
  const QString& linea = estado.gLineaDeComando;
  const QString barra = QStringLiteral("|");
  escribe(form, "SUCURSAL", common::ObtieneValorParametro(linea, QStringLiteral("@Sucursal"), barra));
  escribe(form, "NUMERO", common::ObtieneValorParametro(linea, QStringLiteral("@Numero"), barra));
  escribe(form, "LETRA", common::ObtieneValorParametro(linea, QStringLiteral("@Letra"), barra));
  ValidaClaveCabecera();
  if (estado.pCerrar) {
    // The key handler takes no action on F2: nothing is saved here (the save is the menu's).
    int tecla = 113;
    form.reinicio().Form_KeyDown(tecla, 0);
  }
  if (estado.gAutorizacionNP) {
    DB_Dll& base = gDB();
    // The id is the three boxes run together: "0001", "00000123" and "A" give "000100000123A".
    const QString id = form.TextoCaja("SUCURSAL") + form.TextoCaja("NUMERO") + form.TextoCaja("LETRA");
    // Depends on ValidaClaveCabecera having run: the order is unblocked with 0 when no error is
    // marked, and blocked with 1 when one is.
    QString sql = QStringLiteral("UPDATE V_MV_CPTE SET BLOQUEADA = ") +
                  (estado.mDatosConError ? QStringLiteral("1") : QStringLiteral("0")) +
                  QStringLiteral(" WHERE TC = 'NP' AND IDCOMPROBANTE = ") + base.SQLValue(rt::Value(id), QStringLiteral("'"));
    long filas = 0;
    // Emptied before the update, so that an error found afterwards belongs to this statement. Only
    // the first one is shown, and the mode carries on.
    base.gCnn().errors().Clear();
    base.EjecutaConsultaSQL(sql, filas);
    const db::Errors& errores = base.gCnn().errors();
    if (!errores.isEmpty()) ui::MsgBox(errores.first().description, ui::vbOKOnly, ui::applicationTitle());
  }
  if (estado.pCerrar) form.hide();
}

// Makes a delivery note from the order named in the mode text. The key goes to the AP_ boxes as
// the source voucher, and what follows it goes to the delivery box, which is locked. The order's
// data are assigned first, then its header fields, and the delivery's articles last.
void Arranque::ModoRemitoDesdePedido(const QString& modo) {
  if (!tiene(modo, "RM|NP")) return;
  UnicoTipo(QStringLiteral("Remito"), QStringLiteral("RM"));
  form.lblTC->setText(QStringLiteral("NP"));
  const ClaveModo c = DivideClaveRemitoPedido(modo);
  escribe(form, "AP_SUCURSAL", c.Sucursal);
  escribe(form, "AP_NUMERO", c.Numero);
  escribe(form, "AP_LETRA", c.Letra);
  form.txtReparto->setText(c.Resto);
  form.txtReparto->setEnabled(false);

  const QString pedido = c.Comprobante();
  db::Recordset ninguno;
  form.carga().AsignarDatosComprobante(QStringLiteral("NP"), pedido, QStringLiteral("0"), false, ninguno, false, QString(), 0,
                                           false, QString(), QString(), QString(), false, QString());
  DB_Dll& base = gDB();
  QString sql = QStringLiteral("SELECT * FROM V_MV_CPTE WHERE TC='NP' AND IDCOMPROBANTE=") +
                base.SQLValue(rt::Value(pedido), QStringLiteral("'"));
  db::Recordset rs;
  base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly);
  // State 0 is a closed recordset, and reading EOF on it would fail, so the state is tested first.
  // When there is no row the header keeps what AsignarDatosComprobante gave it.
  if (rs.State() != 0 && !rs.EOF()) form.pendientes().AsignaDatosEncabezadoCpte(rs);
  base.CierraRecordset(rs);
  form.pendientes().CargarRepartoArticulos();
  estado.FacturandoPedidos = true;
}

void Arranque::ModoFacturaElectronica(const QString& modo) {
  // Cleared before the marker is tested, so it is true only after a run that passes every check
  // below.
  estado.EsModoFacturaElectronica = false;
  if (!tiene(modo, "FacturaElectronica")) return;
  const QString aviso = QStringLiteral("Aviso al Usuario");
  if (!CfgEsSi(Cfg(QStringLiteral("USAFCELECTRONICA")))) {
    ui::MsgBox(QString::fromUtf8("El sistema no está correctamente configurado para trabajar con facturación electrónica, "
                                 "por favor, póngase en contacto con su proveedor de sistemas!!!"),
               ui::vbInformation + ui::vbOKOnly, aviso);
    form.TerminaPrograma(kSalidaSinFacturaElectronica);
    return;
  }
  // The first non-empty value wins: the setting of this computer, then the general one, then the
  // PDV of the business unit, if its Usaefc field reads as true. A computer "CAJA1" tries
  // "PV_eFactura_CAJA1" and then "PV_eFactura".
  QString pv = Cfg(QStringLiteral("PV_eFactura_") + helper::sistema().NombreEquipo()).trimmed();
  if (pv.isEmpty()) pv = Cfg(QStringLiteral("PV_eFactura")).trimmed();
  if (pv.isEmpty()) {
    DB_Dll& base = gDB();
    // The unit is taken from the label on screen, which must be filled by now.
    const QString unidad = form.LblUneg->text().trimmed();
    const QString usa = base.DatosTabla(QStringLiteral("V_TA_UNIDADNEGOCIO"), unidad, QStringLiteral("Usaefc"),
                                        QStringLiteral("Codigo"), rt::Value(int32_t(8)), QString(), true);
    if (common::TextoABooleano(usa, false))
      pv = base.DatosTabla(QStringLiteral("V_TA_UNIDADNEGOCIO"), unidad, QStringLiteral("PDV"), QStringLiteral("Codigo"),
                           rt::Value(int32_t(8)), QString(), true)
               .trimmed();
  }
  // Nothing has been changed on the form yet, so the refusal leaves no half-prepared electronic
  // mode.
  if (pv.isEmpty()) {
    ui::MsgBox(QString::fromUtf8("FACTURACIÓN ELECTRÓNICA") + QStringLiteral("\r\n") +
                   QString::fromUtf8("Falta configurar el punto de venta para la pc actual, verifique los datos desde "
                                     "configuración del sistema, solapa Facturación Electrónica - Web Service - On Line"),
               ui::vbInformation + ui::vbOKOnly, aviso);
    form.TerminaPrograma(kSalidaSinFacturaElectronica);
    return;
  }
  // Padded to four digits: "3" becomes "0003". The header's branch takes the same value.
  estado.PuntoVentaElectronico = rt::Format(rt::Value(pv), QStringLiteral("0000"));
  estado.SucursalCpte = estado.PuntoVentaElectronico;
  estado.EsModoFacturaElectronica = true;

  form.CmbTC->clear();
  form.mCmnCptes.esElectronica = true;
  // Each flag is true only if its own point-of-sale setting holds more than blanks.
  form.CmbTC->addItems(TiposElectronicos(!Cfg(QStringLiteral("PV_eFacturaExportacion")).trimmed().isEmpty(),
                                         !Cfg(QStringLiteral("PV_eFacturaCredito")).trimmed().isEmpty()));
  const QString punto = estado.PuntoVentaElectronico;
  form.tipos().SeleccionaTC(0);
  // The type's own handling looks for a point of sale too; the mode's stands.
  estado.PuntoVentaElectronico = punto;
  for (ui::EtiquetaColor* l : {form.LBLDetalle, form.Label2, form.LblTotal}) pintaPanel(l);
  escribe(form, "SUCURSAL", punto);
  QLineEdit* cuenta = form.CampoCabecera(QStringLiteral("CUENTA"));
  // An account box holding only the customers' prefix came with no account.
  if (cuenta && cuenta->text().trimmed() != Session::current().TextoClientes) form.validacion().CampoValida(*cuenta);
}

// Needs the bar: unlike order editing, the bare word does nothing here, as there is no other
// source for the key.
void Arranque::ModoModificacionRecepcion(const QString& modo) {
  if (!tiene(modo, "ModificacionRecepcion|")) return;
  estado.ModificacionRecepcion = true;
  UnicoTipo(QStringLiteral("Recepcion de Equipos"), QStringLiteral("REC"));
  const ClaveModo c = DivideClaveRecepcion(TextoTrasBarra(modo));
  escribe(form, "SUCURSAL", c.Sucursal);
  escribe(form, "NUMERO", c.Numero);
  escribe(form, "LETRA", c.Letra);
  // Comes last because the validation needs the whole key in its boxes.
  if (QLineEdit* letra = form.CampoCabecera(QStringLiteral("LETRA"))) form.validacion().CampoValida(*letra);
}

}  // namespace voucher
