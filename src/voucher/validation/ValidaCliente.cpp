// The customer account box and its branch box (the account found by code, optional code, in the
// chart of accounts or by document number, else the final consumer; checked and loaded into the
// header), the customer load itself, and the condition of sale with its due date, discount caps
// and surcharge.
#include "voucher/validation/Validacion.h"

#include "common/Codigos.h"
#include "common/Formato.h"
#include "customers/Alertas.h"
#include "common/Grillas.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "lookup/Cuit.h"
#include "lookup/ExisteCliPro.h"
#include "lookup/Periodos.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/bulk/InsercionMasiva.h"
#include "voucher/pending/AplicacionPendientes.h"
#include "voucher/header/Cabecera.h"
#include "voucher/pricing/Precios.h"
#include "voucher/rules/Reglas.h"
#include "voucher/save/Grabacion.h"
#include "voucher/services/Servicios.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/ContextoValidacion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "totals/TotalesEntorno.h"

using data::Cfg;

namespace voucher {

namespace {

const QString kCr = QStringLiteral("\r");
const QString kCrLf = QStringLiteral("\r\n");

using common::es;
bool igual(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }


// A Boolean column: null counts as false.
bool marca(db::Recordset& rs, const char* nombre) {
  const rt::Value& v = rs.value(QLatin1String(nombre));
  return !v.isNull() && rt::toBool(v);
}

const QString& textoCuentaInvalida() {
  static const QString t = QStringLiteral("Atención, para que la cuenta sea valida se debe cumplir que:") + kCr + kCr +
                           QStringLiteral("* La CUENTA existe") + kCr + QStringLiteral("* La CUENTA es un CLIENTE") + kCr +
                           QStringLiteral("* La cuenta tiene datos adicionales") + kCr + kCr +
                           QStringLiteral("Verifique los datos y vuelva a intentarlo!!!");
  return t;
}

}  // namespace

// Throws when the header has no such box, so callers can use the reference without a null test.
// Where a box may be missing, as with SucursalCuenta in ValidaCuenta, CampoCabecera is called
// directly and its pointer tested.
QLineEdit& Validacion::cajaCliente(const char* campo) {
  QLineEdit* caja = form.CampoCabecera(QLatin1String(campo));
  if (!caja) throw rt::RuntimeError(340, QStringLiteral("El elemento de la matriz de controles no existe"), QLatin1String(campo));
  return *caja;
}

// Serves both the account box and its branch box; the account is read from CUENTA in either case.
// The loop tries the account view, then the chart of accounts, then the document number, which
// restarts the search with the account it gives. What is left goes to the final consumer, or is
// rejected at revalidation.
void Validacion::ValidaCuenta(ContextoValidacion& c) {
  const bool esCuenta = es(c.Campo, "CUENTA");
  QLineEdit& cuenta = cajaCliente("CUENTA");
  EstadoVentas& m = estadoVentas();

  // A. The previous customer's perception rate goes.
  if (!estado.mRevalidando && esCuenta) data::estado<totals::EstadoTotales>().AlicuotaIIBB.clear();

  // B. Empty value.
  if (c.Valor.isEmpty()) {
    // Clearing the account blanks the header; clearing the branch does not, and neither does
    // revalidation. The common end runs in each case.
    if (!es(c.Campo, "SucursalCuenta") && !estado.mRevalidando) form.cabecera().Blanquea_Encabezado();
    finCuenta(c, esCuenta);
    return;
  }

  // Keeps what was typed for messages, alerts and the document search, because the CUENTA box is
  // overwritten with the code that was found.
  QString valor = c.Valor;
  bool porDocumento = false;  // the account came from the document number: tried once
  for (;;) {
    // C. Preliminary checks.
    if (!estado.mRevalidando) estado.mCreditoAvisado = false;
    if (estado.SoloNotasPedidoCD) {
      if (esCuenta) {
        form.reglas().ValidaPedidoCD();
        // A missing destination unit is tolerated while the operator is still filling in the
        // voucher, and refused at revalidation.
        if (estado.gUnegocioDestino.isEmpty() && estado.mRevalidando)
          Rechaza(c, QStringLiteral("Debe seleccionar la Unidad de Negocio a quien le realiza el Pedido/transferencia"));
        if (estado.UnegocioUsuario == estado.gUnegocioDestino)
          Rechaza(c, QStringLiteral("Debe seleccionar una Unidad de Negocio distinta a la del usuario ") +
                         data::Session::current().UsuarioLogeado);
      } else if (es(c.Campo, "SUCURSALCUENTA")) {
        // The branch is taken from the record of the user's own unit, so a typed branch is
        // replaced.
        cajaCliente("SucursalCuenta")
            .setText(data::gDB().DatosTabla(QStringLiteral("v_ta_unidadnegocio"), estado.UnegocioUsuario,
                                            QStringLiteral("sucursalcuenta"), QStringLiteral("Codigo"), rt::Value(int32_t(8)),
                                            QString(), false));
      }
    } else if (rt::Trim(cuenta.text()) == estado.CuentaCtroDist && !estado.CuentaCtroDist.isEmpty()) {
      // The reserved account is accepted just for invoices under modification. The voucher is then
      // marked as a transfer, which makes CargaCliente prefer the customer's transfer price list.
      if (!estado.ModificacionFacturas) {
        estado.mEsTransferencia = false;
        Rechaza(c, QStringLiteral("Cuenta Reservada para Pedidos de Reposicion y Transferencias"));
      }
      estado.mEsTransferencia = true;
    }

    // D. The account view.
    const QString vista = estado.TablaCuentas.trimmed().isEmpty() ? QStringLiteral("VT_Clientes") : estado.TablaCuentas;
    QString codigo = cuenta.text();
    QLineEdit* sucursalCuenta = form.CampoCabecera(QStringLiteral("SucursalCuenta"));
    // No box or an empty one gives branch 0.
    const int32_t sucursal = sucursalCuenta ? static_cast<int32_t>(qRound(rt::Val(sucursalCuenta->text()))) : 0;
    // A hit leaves the customer's row open in c.LrcsTemp. The checks below and CargaCliente read
    // from it, so nothing in between may reuse that recordset.
    if (lookup::ExisteCliPro(vista, codigo, c.LrcsTemp, true, sucursal)) {
      estado.CuentaEsProveedor = es(vista, "VT_PROVEEDORES");
      // The box must hold the found code before controlesCuenta runs, since the check of reserved
      // accounts reads it from there.
      cuenta.setText(codigo);
      controlesCuenta(c, valor);
      const QString tc = form.tipos().FNTC().trimmed();
      // Credit notes and suppliers skip the credit check. For the rest the balance is first set
      // back to "No Obtenido", the same mark ValidaFecha uses when the date changes.
      if (!es(tc, "NC") && !estado.CuentaEsProveedor) {
        if (!estado.mRevalidando) estado.SaldoCliente = QStringLiteral("No Obtenido");
        bool excedido = false;
        form.cabecera().CreditoExcedido(cuenta.text(), excedido);
      }
      const QString vendedor = db::fieldText(c.LrcsTemp, "IdVendedor");
      // A user tied to a seller may use that seller's accounts and those without a seller: user
      // "5" passes a customer with "5" or with none, and is refused one with "7". A user without a
      // seller code is not restricted.
      if (!estado.VendedorUsuario.trimmed().isEmpty() && !vendedor.isEmpty() && vendedor != estado.VendedorUsuario)
        Rechaza(c, QStringLiteral("Atención, La CUENTA ") + cuenta.text() + QStringLiteral(" no esta asignado a su codigo de vendedor ") +
                       kCr +
                       QStringLiteral("-Puede ingresar al cliente ((Archivos/Maestros/Clientes)) y asignarle su codigo de "
                                      "vendeodor, o ingresar a su usuario (Archivos/Autorizacion de tareas) y quitar el codigo de "
                                      "vendedor.") +
                       kCr + QStringLiteral("Verifique los datos y vuelva a intentarlo!!!"));
      if (!form.reglas().AplicacionValida())
        Rechaza(c, QStringLiteral("Corrija la aplicacion o la cuenta del cliente y vuelva a intentarlo"));
      // The customer is loaded while the voucher is being filled in; at revalidation the header
      // stays as the operator left it.
      if (!estado.mRevalidando) {
        customers::MuestraAlertasCliente(valor);
        CargaCliente(c, c.LrcsTemp);
        QString mensaje;
        // Compares against CuentaAnterior, so it has to run before finCuenta stores the new
        // account there. Failure is signalled by estado.mErrorValidacion, not by a return value.
        form.reglas().CampoValida5(estado.CuentaAnterior, c.AP_SucNroLetra, mensaje);
        if (estado.mErrorValidacion) Rechaza(c, mensaje);
      }
      // FiltroCptesVencidos stands first, so it is called on both passes; its answer blocks the
      // voucher at revalidation alone. Swapping the two operands would skip the call on the first
      // pass.
      if (form.reglas().FiltroCptesVencidos() && estado.mRevalidando)
        Rechaza(c, QStringLiteral("No puede Facturar con Comprobantes Vencidos"));
      break;
    }

    // E. The chart of accounts.
    db::Recordset& rs = c.LrcsTemp;
    // The search in the view may have left the recordset open; it is closed before the next query
    // uses it.
    if (rs.State() != 0) rs.Close();
    // The inner join finds an account just when it also has its row of additional data, which is
    // one of the conditions listed in textoCuentaInvalida.
    QString sql = QStringLiteral(
                      "SELECT MA_CUENTAS.*, MA_CUENTASADIC.*, MA_CUENTAS.DESCRIPCION AS Razon_Social FROM MA_CUENTAS INNER "
                      "JOIN MA_CUENTASADIC ON MA_CUENTAS.Codigo = MA_CUENTASADIC.Codigo WHERE MA_CUENTAS.Codigo = ") +
                  db::textLiteral(codigo);
    data::gDB().AbrirRecordset(sql, rs);
    if (!rs.EOF()) {
      // In the chart, a code starting with "2" is treated as a supplier, except for the two
      // configured BONOS accounts. CargaCliente skips seller, price list and deposit for
      // suppliers.
      estado.CuentaEsProveedor = codigo.startsWith(QLatin1Char('2')) &&
                                 codigo != Cfg(QStringLiteral("BONOSCuentaADebitar")) &&
                                 codigo != Cfg(QStringLiteral("BONOSCuentaAAcreditar"));
      cuenta.setText(codigo);
      controlesCuenta(c, valor);
      customers::MuestraAlertasCliente(valor);
      if (!estado.mRevalidando) CargaCliente(c, rs);
      break;
    }

    // F. The document number, once.
    QString documento = valor;
    // The flag stops an endless loop: if the account given by the document is found neither in the
    // view nor in the chart, the second round gets an empty result here and goes on to the final
    // consumer.
    const QString hallada = porDocumento ? QString() : lookup::ExisteNumeroDocumento(documento, true);
    if (!hallada.isEmpty()) {
      cuenta.setText(hallada);
      porDocumento = true;
      continue;
    }
    // At revalidation there is no fallback to the final consumer: an account that cannot be found
    // must stop the voucher.
    if (estado.mRevalidando) Rechaza(c, textoCuentaInvalida());
    // The voucher goes to the configured final consumer account, and what was typed is kept as the
    // document number. The customer's registration then starts from those boxes.
    cuenta.setText(Cfg(QStringLiteral("CuentaConsunmidorFinal")).trimmed());
    cajaCliente("DOCUMENTONUMERO").setText(valor);
    const QString titulo = Cfg(QStringLiteral("TituloClientes")).trimmed();
    // Typing the configured title of the customer accounts is not a document number, so it is
    // refused before the registration starts.
    if (!titulo.isEmpty() && igual(valor, titulo)) Rechaza(c, textoCuentaInvalida());
    form.cabecera().MnuClienteAfip_Click();
    break;
  }

  // H. The header after a found account.
  form.tipos().DetalleOn(true);
  // A registration the operator cancelled leaves the box empty: it stays open for the next code
  // (disabled, nothing could be typed there again and the keys would go to the next box).
  if (!estado.mRevalidando) {
    const bool vacia = rt::Trim(cuenta.text()).isEmpty();
    cuenta.setEnabled(es(Cfg(QStringLiteral("ModificaCuentaEnFacturador")).trimmed(), "SI") || vacia);
    // The registration's cancel put the cursor there; a box disabled meanwhile lost it.
    if (vacia) cuenta.setFocus(Qt::OtherFocusReason);
  }
  // The number is requested now that the customer has been loaded. An order opened from storage
  // keeps its number, as ComprobanteExistente marked it.
  if (!estado.mRevalidando && !estado.mPedidoExistente) {
    form.grabacion().AsignarNumeroComprobante(false);
    const helper::ClsUtiles& u = helper::utiles();
    m.MaxDto = u.TextoACurrency(Cfg(QStringLiteral("MaxDto")).trimmed());
    m.MaxDtoProforma = u.TextoACurrency(Cfg(QStringLiteral("MaxDtoProforma")).trimmed());
  }
  finCuenta(c, esCuenta);
}

// Blocked and reserved accounts, on both roads.
void Validacion::controlesCuenta(ContextoValidacion& c, const QString& valor) {
  QLineEdit& cuenta = cajaCliente("CUENTA");
  if (common::TextoABooleano(db::fieldText(c.LrcsTemp, "BLOQUEO"), false))
    Rechaza(c, QStringLiteral("La cuenta ") + valor + QStringLiteral(" se encuentra BLOQUEADA."));
  if (!lookup::CuentaHabilitadaUsuario(data::Session::current().UsuarioLogeado, cuenta.text()))
    Rechaza(c, QStringLiteral("La Cuenta: ") + cuenta.text() + QStringLiteral(" está reservada."));
}

// G. The common end: fiscal destination, automatic invoicing, the customer change, the number.
void Validacion::finCuenta(ContextoValidacion& c, bool esCuenta) {
  QLineEdit& cuenta = cajaCliente("CUENTA");
  if (esCuenta) {
    ControlDestinoFiscal(c);
    // An error may be left as a flag and not thrown, so it is turned into a rejection here.
    if (estado.mErrorValidacion) Rechaza(c, c.Mensaje);
  }
  if (estado.AutoFacturaAdicionales && !estado.mRevalidando) form.pendientes().VerAutoFacturaAdicionales();
  // CuentaAnterior still holds the account of the previous pass. With none, as for the first
  // customer of a voucher, or with the same one, there is nothing to recalculate.
  if (esCuenta && !rt::Trim(estado.CuentaAnterior).isEmpty() && rt::Trim(estado.CuentaAnterior) != rt::Trim(cuenta.text())) {
    const QString tipoAplicado = form.lblTC ? form.lblTC->text().trimmed() : QString();
    const QString tc = form.tipos().FNTC().trimmed();
    int16_t clase = helper::utiles().TextoAInteger(cajaCliente("clasepr").text().trimmed());
    QString lista = cajaCliente("IdLista").text();
    // An invoice made from a delivery note is totalled without asking and with recalcula false;
    // for other vouchers the operator decides.
    if (es(tipoAplicado, "RM") && (es(tc, "FC") || es(tc, "FP") || es(tc, "TKFC"))) {
      bool recalcula = false;
      form.precios().TotalizarDetalleArticulos(recalcula, clase, lista);
    } else if (common::GrillaTieneDatos(&form.MSFlexGrid1, &form.MSFlexGrid2, &form.MSFlexGrid3)) {
      // Asked just when the grids hold lines. The second button is the default, so pressing Enter
      // leaves the prices as they are.
      const int r = ui::MsgBox(QStringLiteral("Atencion, ha cambiado de lista de precios... ") + kCrLf +
                                   QStringLiteral("DESEA QUE EL SISTEMA RECALCULE LOS PRECIOS SEGUN LISTA, CONDICION DE VENTA, "
                                                  "ETC.. DE LA CUENTA ACTUAL?"),
                               ui::vbQuestion + ui::vbYesNo + ui::vbDefaultButton2, QStringLiteral("AVISO AL OPERADOR"));
      if (r == ui::vbYes) {
        bool recalcula = !estado.mRevalidando;
        form.precios().TotalizarDetalleArticulos(recalcula, clase, lista);
      }
    }
  }
  form.servicios().HabilitaReposicionPedido();
  if (!c.Valor.isEmpty() && !estado.mRevalidando) form.pendientes().FacturacionXCuentayOrden();
  if (esCuenta) {
    // Must come after the comparison above and after CampoValida5, which both need the earlier
    // account.
    estado.CuentaAnterior = cuenta.text();
    if (estado.SoloNotasPedidoCD && !estado.gIdForm.trimmed().isEmpty() && !estado.mRevalidando) {
      // The form's id passes through a currency value, so the condition is built from a number and
      // not from the raw text.
      const rt::Money id = helper::utiles().TextoACurrency(estado.gIdForm);
      form.insercionMasiva().TomaPedidos(QStringLiteral("  where IdFormPedido = ") + rt::toText(rt::Value(id)));
      estado.PedidoDesdeFormulario = true;
    }
  }
  QString color;
  form.reglas().Clasifica(cuenta.text(), color);
}

// Fills the header from the customer's row, then validates the codes it brought. Both callers pass
// c.LrcsTemp as rs, and PasoCondicionVenta and the code checks at the end reuse that recordset, so
// the customer's columns must be read before them.
void Validacion::CargaCliente(ContextoValidacion& c, db::Recordset& rs) {
  const QString campo = c.Campo;
  const auto col = [&rs](const char* nombre) { return db::fieldText(rs, nombre).trimmed(); };

  // 1. A ticket of a customer who is not a final consumer becomes a "Ticket Factura".
  if (es(form.tipos().FNTC().trimmed(), "TK") && col("Iva") != QLatin1String("3")) {
    // The combo's entries hold the description, padding blanks and the type code, and findText
    // needs the whole text to match. If there is no such entry, the type stays as it was.
    const int i = form.CmbTC->findText(QStringLiteral("Ticket Factura") + QString(30, QLatin1Char(' ')) + QStringLiteral("TKFC"));
    if (i >= 0) form.CmbTC->setCurrentIndex(i);
  }
  // 2. Invoicing a delivery note of this same account keeps what the note gave.
  if (form.lblTC && es(form.lblTC->text().trimmed(), "RM")) {
    const QString deRemito = data::gDB().DatosTabla(
        QStringLiteral("v_mv_cpte"), c.AP_SucNroLetra, QStringLiteral("Cuenta"), QStringLiteral("idcomprobante"),
        rt::Value(int32_t(8)), QStringLiteral("TC = 'RM' AND idcomprobante = ") + db::textLiteral(c.AP_SucNroLetra));
    // Returns before anything is written to the header. When the delivery note belongs to another
    // account, the full load goes ahead.
    if (igual(deRemito, cajaCliente("CUENTA").text())) return;
  }
  form.cabecera().AsignaDatosclienteTXT(rs);
  form.cabecera().ConfirmaCondicionVenta();
  estado.CuentaPrincipal = col("cuentaprincipal");
  estado.mDescuentoCliente = rt::Val(col("Descuento"));
  form.reglas().UsarDomicilioFiscal(rs);
  // Checks the boxes, not the row, so it has to follow the steps that fill the header.
  if (!lookup::ValidaCuit(cajaCliente("DOCUMENTONUMERO").text(), cajaCliente("DOCUMENTOTIPO").text()))
    Rechaza(c, QStringLiteral("Numero de CUIT/CUIL incorrecto!") + kCrLf + QStringLiteral("Corrija estos datos y vuelva a intentarlo"));

  if (!estado.CuentaEsProveedor) {
    // With an applied voucher the seller already in the header is kept; otherwise the customer's
    // own is taken.
    if (c.AP_SucNroLetra.trimmed().isEmpty()) cajaCliente("IdVendedor").setText(col("IdVendedor"));
    // Transfers and orders between units use the customer's transfer list when there is one, and
    // the ordinary list when that column is empty.
    const QString transferencia = col("idlistarmtrf");
    if ((estado.mEsTransferencia || estado.SoloNotasPedidoCD) && !transferencia.isEmpty())
      cajaCliente("IdLista").setText(transferencia);
    else
      cajaCliente("IdLista").setText(col("IdLista"));
    form.cabecera().CargarDeposito();
    QLineEdit& motivo = cajaCliente("IdMotivoVta");
    if (motivo.text().trimmed().isEmpty()) motivo.setText(Cfg(QStringLiteral("MotivoVentasDefault")));
    // Null is tested separately because marca would turn it into false and untick the box; here an
    // unknown value leaves the tick as it is.
    if (form.ChkReparto && (form.ChkReparto->isEnabled() || form.ChkReparto->isVisible()) &&
        !rs.value(QStringLiteral("FCC_Sin_OC")).isNull())
      form.ChkReparto->setChecked(marca(rs, "FCC_Sin_OC"));
  }
  if (!estado.mRevalidando && estado.EsFacturaAnticipo)
    cajaCliente("IdMotivoVta").setText(Cfg(QStringLiteral("MotivoVentasAnticipo")));
  form.reglas().OtrosDatos();
  // The header has already been filled when a cancelled account is refused, so its data stay in
  // the boxes after the rejection.
  if (marca(rs, "Dada_De_Baja"))
    Rechaza(c, QStringLiteral("La cuenta informada se encuentra cancelada o bloqueada!") + kCrLf +
                   QStringLiteral("Corrija estos datos y vuelva a intentarlo"));
  if (col("Iva") == QLatin1String("7")) {
    form.reglas().ChkCambiar(1);
  } else {
    form.reglas().ChkCambiar(0);
    // These lines tick boxes and do not clear them: a customer without the exemption keeps
    // whatever state ChkCambiar(0) left.
    if (form.ChkInsumosExentos && marca(rs, "ExentoIvaArticulos")) form.ChkInsumosExentos->setChecked(true);
    if (form.ChkServiciosExentos && marca(rs, "ExentoIvaServicios")) form.ChkServiciosExentos->setChecked(true);
    if (form.ChkOtrosExentos && marca(rs, "ExentoIvaotros")) form.ChkOtrosExentos->setChecked(true);
  }
  QLineEdit& condicion = cajaCliente("IDCOND_CPRA_VTA");
  // A customer without a condition of sale gets "1". This has to happen before PasoCondicionVenta,
  // which validates the box.
  if (condicion.text().trimmed().isEmpty()) condicion.setText(QStringLiteral("1"));
  estado.LugarEntrega = db::fieldText(rs, "LugarEntrega");
  // Without a delivery place of its own, the voucher takes address and town from the header,
  // joined by a blank.
  if (estado.LugarEntrega.isEmpty())
    estado.LugarEntrega = cajaCliente("DOMICILIO").text() + QLatin1Char(' ') + cajaCliente("LOCALIDAD").text();

  PasoCondicionVenta(c);
  // c.Campo names the code under test while the loop runs. It is put back before a rejection and
  // after the loop, so the caller finds the field it started with.
  for (const char* otro : {"IDPROVINCIA", "DOCUMENTOTIPO", "CONDICIONIVA"}) {
    c.Campo = QLatin1String(otro);
    QLineEdit& caja = cajaCliente(otro);
    bool error = false;
    form.tipos().ValidaCodigoTabla(c.Campo, caja.text(), ui::Tag(&caja), error, c.Mensaje, &caja, c.LrcsTemp);
    if (error) {
      c.Campo = campo;
      Rechaza(c, c.Mensaje);
    }
  }
  // The description lies within the first 30 characters of the entry, and trimming removes the
  // padding in front of the type code.
  if (form.CmbTC->currentText().left(30).trimmed().compare(QLatin1String("Factura por Cuenta y Orden"), Qt::CaseInsensitive) == 0 &&
      form.ChkOtrosExentos) {
    const QString iva = cajaCliente("CONDICIONIVA").text();
    // Sets the tick in both directions: codes 3, 4 and 5 mark it, any other code clears it, even
    // one set from the customer's row above.
    form.ChkOtrosExentos->setChecked(iva == QLatin1String("5") || iva == QLatin1String("4") || iva == QLatin1String("3"));
  }
  c.Campo = campo;
  form.reglas().VerificaAlicPerc();
}

void Validacion::ValidaCondicionVenta(ContextoValidacion& c) { PasoCondicionVenta(c); }

// Checks the condition of sale, shows the due date, works out the discount caps and applies the
// surcharge. It runs for its own box and inside CargaCliente, so c.Campo is borrowed for the check
// and given back at the end.
void Validacion::PasoCondicionVenta(ContextoValidacion& c) {
  EstadoVentas& m = estadoVentas();
  const helper::ClsUtiles& u = helper::utiles();
  // Blanked first, so that a rejected condition does not leave the former due date on view.
  if (form.lblDescVencimiento) form.lblDescVencimiento->setText(QStringLiteral(" /  /"));

  const QString campo = c.Campo;
  c.Campo = QStringLiteral("IDCOND_CPRA_VTA");
  QLineEdit& condicion = cajaCliente("IDCOND_CPRA_VTA");
  bool error = false;
  form.tipos().ValidaCodigoTabla(c.Campo, condicion.text(), ui::Tag(&condicion), error, c.Mensaje, &condicion, c.LrcsTemp);
  if (error) Rechaza(c, c.Mensaje);
  // Code, days, maximum and surcharge are copied out at once, because the seller's validation
  // further down may change the box or the recordset.
  const QString codigo = condicion.text();
  const rt::Value dias = c.LrcsTemp.value(QStringLiteral("cantidaddias"));
  const rt::Value maximo = c.LrcsTemp.value(QStringLiteral("dtomaximo"));
  const QString recargo = db::fieldText(c.LrcsTemp, "porcrecargo");

  const QString fecha = cajaCliente("FECHA").text();
  // A condition without a number of days falls due on the voucher's own date.
  if (!fecha.trimmed().isEmpty() && rt::IsDate(fecha) && form.lblDescVencimiento)
    form.lblDescVencimiento->setText(
        dias.isNull() ? fecha : form.cabecera().ObtieneVencimiento(static_cast<int16_t>(rt::CLng(dias)), codigo));

  // A null maximum leaves the caps alone. Otherwise the lower of condition and seller holds: 10
  // and 15 give 10, 10 and 5 give 5. A seller at 0 sets no limit, so 10 and 0 give 10, but a
  // condition at 0 against a seller at 15 gives 0. With both at 0 the configured MaxDto applies
  // and the proforma cap is 0.
  if (!maximo.isNull()) {
    const rt::Money tope = rt::toMoney(maximo);
    m.MaxDto = tope;
    m.MaxDtoProforma = tope;
    // The seller is validated before gDtoMaximoVendedor is compared below. The condition's code is
    // then written back to its box, so this call cannot leave another one there.
    form.validacion().CampoValida(cajaCliente("idvendedor"));
    condicion.setText(codigo);
    m.gDtoMaximoCondVta = tope;
    if (m.gDtoMaximoCondVta < m.gDtoMaximoVendedor) {
      m.MaxDto = m.MaxDtoProforma = m.gDtoMaximoCondVta;
    } else if (m.gDtoMaximoVendedor > rt::Money()) {
      m.MaxDto = m.MaxDtoProforma = m.gDtoMaximoVendedor;
    }
    if (m.gDtoMaximoCondVta == rt::Money() && m.gDtoMaximoVendedor == rt::Money()) {
      m.MaxDto = u.TextoACurrency(Cfg(QStringLiteral("MaxDto")).trimmed());
      m.MaxDtoProforma = rt::Money();
    }
  }
  if (estado.mRevalidando) {
    const rt::Money maxDto = u.TextoACurrency(Cfg(QStringLiteral("MaxDto")).trimmed());
    const rt::Money maxProforma = u.TextoACurrency(Cfg(QStringLiteral("MaxDtoProforma")).trimmed());
    // At revalidation the configured limits can lower the cap but not raise it, and a limit of 0
    // means none. With a cap of 20, a MaxDto of 15 gives 15; for type FP, a MaxDtoProforma of 10
    // then brings it to 10.
    if (maxDto > rt::Money() && m.MaxDto > maxDto) m.MaxDto = maxDto;
    if (es(form.tipos().FNTC().trimmed(), "FP") && maxProforma > rt::Money() && m.MaxDto > maxProforma) m.MaxDto = maxProforma;
  } else {
    QLineEdit& porcRecargo = cajaCliente("PorcRecargo");
    const rt::Money nuevo = u.TextoACurrency(recargo);
    int32_t tareas = 0, articulos = 0, otros = 0;
    double unidades = 0;
    // Prices are recalculated if the surcharge really changes and the grids hold items. The
    // amounts are compared as currency, so "5" and "5,00" written differently need not count as a
    // change.
    if (nuevo != u.TextoACurrency(porcRecargo.text()) &&
        form.mCmnCptes.CuentaItems(&form.MSFlexGrid1, &form.MSFlexGrid2, &form.MSFlexGrid3, tareas, articulos, otros, unidades) >
            0) {
      ui::MsgBox(QStringLiteral("Atención, la condicion de venta seleccionada, tiene un recargo del ") + rt::toText(rt::Value(nuevo)) +
                     QStringLiteral("%, el sistema recalculará los precios"),
                 ui::vbInformation, QStringLiteral("Atención"));
      // The box takes the new surcharge after the comparison, which needs the old one, and before
      // the prices are worked out again.
      porcRecargo.setText(recargo);
      bool recalcula = true;
      int16_t clase = 0;
      QString lista;
      form.precios().TotalizarDetalleArticulos(recalcula, clase, lista);
    }
    // Also reached when nothing was recalculated, so an empty voucher carries the surcharge for
    // the lines still to come.
    porcRecargo.setText(recargo);
  }
  // Checked on both passes, after the caps and the surcharge are in place. The field name is
  // restored before the rejection, which then concerns the box the operator was leaving.
  if (!form.cabecera().CondicionVendedorValido()) {
    estado.mErrorValidacion = true;
    c.Campo = campo;
    Rechaza(c, QStringLiteral("Error en Condicion de Venta"));
  }
  c.Campo = campo;
}

}  // namespace voucher
