// Vouchers answering each other: the invoice a credit note corrects, a stored order reopened for
// change, and the checks and prompts around the customer's pending vouchers.
#include "voucher/header/Cabecera.h"
#include "voucher/header/ReglasRelaciones.h"

#include "accounting/ast.h"
#include "common/BuscaEnTabla.h"
#include "common/Codigos.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/ActionBar.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGridEditor.h"
#include "stock/SeriesLotes.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/loading/Carga.h"
#include "voucher/grids/ClsCmnCptes.h"
#include "voucher/grids/Grillas.h"
#include "voucher/reset/Reinicio.h"
#include "voucher/loadfrom/CargaPendientes.h"
#include "voucher/services/Servicios.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>

namespace voucher {

namespace {

namespace colA = common::ColArticulo;
namespace colO = common::ColOtroConcepto;

using common::sinBlancos::es;

QString q(const QString& texto) { return db::textLiteral(texto); }


// A number typed short ("1", "123") zero-filled; a text that is no number stays as typed.
QString ceros(const QString& valor, int ancho) {
  // At width 4, "123" becomes "0123" and "000012" becomes "0012", since the value is read as a
  // number first. A number longer than the width is not cut: "12345" stays whole. Empty text is no
  // number and comes back empty.
  bool ok = false;
  const qlonglong n = valor.trimmed().toLongLong(&ok);
  return ok ? QStringLiteral("%1").arg(n, ancho, 10, QLatin1Char('0')) : valor;
}

void abre(QString sql, db::Recordset& rs) {
  // Opened forward-only and read-only: callers can walk the rows once and must close the recordset
  // themselves.
  data::gDB().AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
}

// The state is asked first, so a recordset that did not open counts as having no row.
bool hayFila(const db::Recordset& rs) { return rs.State() != 0 && !rs.EOF(); }

}  // namespace

namespace relaciones {

QString MensajeAplicados(const QVector<AplicacionRecibida>& Aplicantes) {
  QString m = QStringLiteral("La Nota de Pedido Ingresada, se encuentra afectada por los siguientes comprobantes : ");
  // Each voucher takes a line of its own, such as "FC-000100000123A".
  for (const AplicacionRecibida& a : Aplicantes)
    m += QLatin1Char('\r') + a.TC + QLatin1Char('-') + a.Sucursal + a.Numero + a.Letra;
  return m;
}

QString FiltroAnticipos(const QString& Cliente) {
  // With an empty customer the filter holds only the advance condition and so covers the advances
  // of all customers.
  QString f = QStringLiteral(" (Anticipo = 1) ");
  if (!Cliente.isEmpty()) f += QStringLiteral(" AND ") + QStringLiteral(" CUENTA = ") + q(Cliente.trimmed());
  return f;
}

}  // namespace relaciones

// ---- The invoice a credit or debit note corrects ----

void Cabecera::ValidacionesFactura(QString& Mensaje, const QString& Sucursal, const QString& Numero, const QString& Letra,
                                   db::Recordset& Lrcs, bool SoloVerificar) {
  data::DB_Dll& base = data::gDB();
  const helper::ClsUtiles& u = helper::utiles();
  const QString K = Sucursal + Numero + Letra;
  // The recordset belongs to the caller and may still be open from earlier use. It is closed here
  // before it is reused, and closed again at each way out.
  base.CierraRecordset(Lrcs);
  // The key does not include the voucher type, so the search is narrowed to these types, and the
  // first row found is taken as the invoice.
  abre(QStringLiteral("SELECT * FROM V_MV_CPTE WHERE IDCOMPROBANTE = ") + q(K) +
           QStringLiteral(" AND (TC = 'FC' OR TC='NC' OR TC='ND' OR TC = 'TKFC' OR TC = 'TK' OR TC = 'FP' OR TC = 'EEFC')"),
       Lrcs);
  // A missing invoice ends both kinds of call, since there is no row for the later checks to read.
  if (!hayFila(Lrcs)) {
    Mensaje = QStringLiteral("La Factura Informada no Existe!!!");
    estado.mErrorValidacion = true;
    if (SoloVerificar) estado.mDatosConError = true;  // the save reads its own failure flag
    base.CierraRecordset(Lrcs);
    return;
  }
  // For the save, existence is enough: Mensaje, the type label and the discount stay as they were.
  if (SoloVerificar) {
    base.CierraRecordset(Lrcs);
    return;
  }

  const QString tc = db::fieldText(Lrcs, "TC");
  // The label takes the type found even when a later check refuses the invoice. AnulacionCompleta
  // reads this same label as the type of the applied voucher.
  if (form.lblTC) form.lblTC->setText(tc);
  const rt::Value anulada = Lrcs.value(QStringLiteral("anulada"));
  // A null or blank mark means not cancelled, and is ruled out before the conversion to a boolean.
  if (!anulada.isNull() && !db::fieldText(Lrcs, "anulada").trimmed().isEmpty() && rt::toBool(anulada)) {
    Mensaje = QStringLiteral("La Factura ya fue anulada!!!");
    estado.mErrorValidacion = true;
  }
  // The checks do not stop at the first failure: for a cancelled invoice of another customer, this
  // message replaces the previous one. Accounts are compared without outer blanks or letter case.
  if (db::fieldText(Lrcs, "Cuenta").trimmed().compare(form.TextoCaja("CUENTA").trimmed(), Qt::CaseInsensitive) != 0) {
    Mensaje = QStringLiteral("La Factura informada no pertenece al Cliente Informado");
    estado.mErrorValidacion = true;
  }

  // During revalidation a smaller invoice only warns: with an invoice of 900 and a note of 1000
  // the notice appears, with equal amounts it does not, and no error flag is set. A null amount is
  // not compared.
  if (estado.mRevalidando) {
    const rt::Value importe = Lrcs.value(QStringLiteral("Importe"));
    const rt::Money total = u.TextoACurrency(form.LblTotal ? form.LblTotal->text() : QString());
    if (!importe.isNull() && rt::toMoney(importe) < total)
      ui::MsgBox(QStringLiteral("El valor de la Factura es inferior a la Nota de Credito!\r\n\r\nEs solo un aviso, al darle OK "
                                "puede continuar"),
                 ui::vbOKOnly + ui::vbInformation, QStringLiteral("AVISO AL OPERADOR"));
  }
  // The note takes the invoice's discount percentage, also while revalidating, when the lines are
  // not loaded.
  estado.PorcDescuento = u.TextoADouble(db::fieldText(Lrcs, "PORCDESCUENTO1"));

  // Loading requires Mensaje to be empty, so the caller must pass it in empty; text left from
  // before would block the load as an error does. While revalidating, the lines already on the
  // form are kept.
  if (Mensaje.isEmpty() && !estado.mRevalidando) {
    const QString base_tc = form.tipos().FNTC().trimmed();
    {
      const MedidorVentana medidor(&form);
      form.mCmnCptes.InicializaGrids(&form.MSFlexGrid1, &form.MSFlexGrid2, &form.MSFlexGrid3, form.TxtEdit, form.txtEdit2,
                                     form.txtEdit3, medidor, base_tc, nullptr);
    }
    form.reinicio().LeeAnchoColumnas();
    // The flag marks the load as automatic until the lots and surcharges below are adjusted; it
    // goes off before the totals are worked out again.
    estado.mCargaAutomatica = true;
    // The invoice's recordset is handed over still open, so it must not be closed before this
    // call.
    form.carga().AsignarDatosComprobante(tc, K, QStringLiteral("0"), false, Lrcs, false, QString(), 0, false, QString(),
                                             base_tc, QString(), false, QString());
    // Only credit notes rework lots and drop surcharges; for other types the lines stay as they
    // were loaded.
    if (es(base_tc, "NC") || es(base_tc, "NCFP")) {
      // A return gives each unit back to the lot it left: a lot line keeps every lot the sale
      // took with its quantity; otherwise the batch that carried a quantity. Series and origins
      // do not go back.
      ui::FlexGrid& g = form.MSFlexGrid2;
      for (int r = 1; r < g.Rows(); ++r) {  // row 0 holds the titles
        g.setRow(r);
        // Both cells are copied first, because the branches below overwrite them.
        QString series = g.TextMatrix(r, colA::AuxNroSerie);
        QString lotes = g.TextMatrix(r, colA::AuxNroLote);
        QString porLote, cantidades;
        // An article marked "-1" is carried by series number: it skips the split by lot, leaves
        // porLote empty and so takes the first branch below.
        if (g.TextMatrix(r, colA::AuxPideSerie).trimmed() != QLatin1String("-1"))
          stock::LotesConCantidad(series, lotes, porLote, cantidades);
        if (porLote.isEmpty()) {
          g.setTextMatrix(r, colA::AuxNroLote, form.mCmnCptes.ExtraeSerieLoteConValor(series, lotes));
          g.setTextMatrix(r, colA::AuxNroSerie, QString());
        } else {
          // In this case the series column holds the quantities that go with the lots, not series
          // numbers, so code that reads it must look at the two columns together.
          g.setTextMatrix(r, colA::AuxNroLote, porLote);
          g.setTextMatrix(r, colA::AuxNroSerie, cantidades);
        }
        for (int c : {colA::Lote_Aduana, colA::Lote_Origen}) g.setTextMatrix(r, c, QString());
      }
      ui::FlexGrid& o = form.MSFlexGrid3;
      for (int r = 1; r < o.Rows(); ++r) {
        // A surcharge line of the invoice is not credited: its description and amounts are
        // blanked, but the row itself stays, so the row count does not change.
        if (!es(o.TextMatrix(r, colO::Detalle), "Recargo")) continue;
        for (int c : {colO::Detalle, colO::Importe, colO::ImporteSIva}) o.setTextMatrix(r, c, QString());
      }
    }
    estado.mCargaAutomatica = false;
    // The note's total shown beside its loaded lines, as after any line; the save's check of
    // the invoice against the note reads it.
    form.grillas().retotaliza();
  }
  base.CierraRecordset(Lrcs);
}

// ---- A stored order opened for change ----

void Cabecera::ValidacionesNotasPedidos(QString& Mensaje) {
  // Turned on at the start, so that an order that could only be viewed does not leave saving
  // disabled for the next one.
  form.UtilKit1->setPermiteGrabar(true);
  // Typed "1", "123" and "A", the key becomes "000100000123A". The stored key is zero-filled, so
  // short numbers would not match without this step; the boxes themselves are not rewritten here.
  const QString sucursal = ceros(form.TextoCaja("SUCURSAL"), 4);
  const QString numero = ceros(form.TextoCaja("NUMERO"), 8);
  const QString letra = form.TextoCaja("LETRA");
  const QString K = sucursal + numero + letra;

  db::Recordset rs;
  // Finds the vouchers that have this order as their origin; those of type VJ do not count as
  // using it.
  abre(QStringLiteral("SELECT * FROM MV_APLICACION WHERE TCo_Origen = 'NP' AND Sucursal_Origen = ") + q(sucursal) +
           QStringLiteral(" AND NUMERO_ORIGEN = ") + q(numero) + QStringLiteral(" AND LETRA_ORIGEN = ") + q(letra) +
           QStringLiteral(" and TC<>'VJ'"),
       rs);
  QVector<relaciones::AplicacionRecibida> aplicantes;
  for (; hayFila(rs); rs.MoveNext())
    aplicantes.push_back({db::fieldText(rs, "TC"), db::fieldText(rs, "Sucursal"), db::fieldText(rs, "Numero"), db::fieldText(rs, "Letra")});
  data::gDB().CierraRecordset(rs);
  const bool aplicado = !aplicantes.isEmpty();
  if (aplicado) Mensaje = relaciones::MensajeAplicados(aplicantes);

  db::Recordset pedido;
  // Without a stored order the routine ends here, before the session or any grid is touched.
  if (!common::BuscaEnTabla(QStringLiteral("V_MV_CPTE"), QString(), QStringLiteral("IdComprobante"), &pedido, common::kTipoTexto,
                            QStringLiteral(" WHERE IDCOMPROBANTE = ") + q(K) + QStringLiteral(" AND TC = 'NP'"))) {
    data::gDB().CierraRecordset(pedido);
    return;
  }
  // These values are copied out because the recordset is closed before they are used, the account
  // only after the lines are loaded.
  const QString unegocio = db::fieldText(pedido, "UNegocio");
  const QString cuenta = db::fieldText(pedido, "Cuenta").trimmed();
  data::gDB().CierraRecordset(pedido);

  // An order already used by other vouchers is still loaded below, but with saving turned off.
  if (aplicado) {
    Mensaje += QLatin1Char('\r') + QStringLiteral("No se podrá modificar el comprobante solamente podrá visualizarlo.");
    ui::MsgBox(Mensaje, ui::vbYesNo + ui::vbQuestion, QStringLiteral("Aviso al Operador"));
    form.UtilKit1->setPermiteGrabar(false);
  }
  // The order's business unit becomes that of the whole session, not just of this form; a blank
  // one leaves the session's unit alone.
  if (!unegocio.trimmed().isEmpty()) data::Session::current().UnegocioSesion = unegocio;

  const QString tc = form.tipos().FNTC().trimmed();
  {
    // The grids are prepared before the load fills them. Unlike the loading of an invoice into a
    // note, the fourth grid is included here.
    const MedidorVentana medidor(&form);
    form.mCmnCptes.InicializaGrids(&form.MSFlexGrid1, &form.MSFlexGrid2, &form.MSFlexGrid3, form.TxtEdit, form.txtEdit2,
                                   form.txtEdit3, medidor, QString(), &form.MSFlexGrid4);
  }
  form.reinicio().LeeAnchoColumnas();
  db::Recordset cargado;
  form.carga().AsignarDatosComprobante(tc, K, QStringLiteral("0"), true, cargado, false, QString(), 0, false, QString(),
                                           QString(), QString(), estado.ModificacionPedidos, QString());
  data::gDB().CierraRecordset(cargado);

  // The account is written and validated as a typed one would be, after the load and before the
  // header is locked.
  if (QLineEdit* caja = form.CampoCabecera(QStringLiteral("CUENTA"))) {
    caja->setText(cuenta);
    form.validacion().CampoValida(*caja);
  }
  // The customer and the other header data stay fixed while the lines may be changed.
  estado.EncabezadoBloqueado = true;
  estado.DetalleBloqueado = false;
  form.tipos().DetalleOn(true);
  // Repeated at the end so that the ban on saving holds whatever the load and the validation of
  // the account did to the switch.
  if (aplicado) form.UtilKit1->setPermiteGrabar(false);
}

// ---- Checks and prompts around pending vouchers ----

bool Cabecera::ValidaArticuloEnPedido(const QString& IdArticulo, const QString& Sucursal, const QString& Numero,
                                      const QString& Letra) {
  db::Recordset rs;
  // The article code is adjusted to 25 characters to compare with the stored one, while the
  // order's key is used exactly as the caller gives it.
  abre(QStringLiteral("SELECT * FROM V_MV_CPTEINSUMOS WHERE IDARTICULO = ") +
           q(helper::utiles().AjustaCodigo(IdArticulo.trimmed(), 25)) + QStringLiteral(" AND TC = 'NP' AND IDCOMPROBANTE = ") +
           q(Sucursal + Numero + Letra),
       rs);
  const bool hay = hayFila(rs);
  data::gDB().CierraRecordset(rs);
  // The operator is asked only when the order has no such line; answering no is the one way to get
  // false.
  if (hay) return true;
  return ui::MsgBox(QStringLiteral("El Articulo que esta introduciendo no existe en el pedido, es esto correcto?"),
                    ui::vbYesNo + ui::vbQuestion, QStringLiteral("Facturación de Notas de Pedido")) == ui::vbYes;
}

void Cabecera::AvisaBonosPendientes() {
  db::Recordset rs;
  // A coupon is pending while both its voucher type and its voucher key are null.
  abre(QStringLiteral("SELECT * FROM V_MV_BONOS WHERE CUENTA = ") + q(form.TextoCaja("CUENTA")) +
           QStringLiteral(" AND TC IS NULL AND IDCOMPROBANTE IS NULL"),
       rs);
  // The question is put only when there is a coupon to show, so a customer without any causes no
  // interruption.
  if (hayFila(rs) && ui::MsgBox(QStringLiteral("Tiene bonos pendientes de facturar.\r\n¿Desea visualizarlos?"),
                                ui::vbYesNo + ui::vbQuestion, QStringLiteral("Atención")) == ui::vbYes)
    form.cargaPendientes().TbrCargaCpte_ButtonClick(5);
  data::gDB().CierraRecordset(rs);
}

void Cabecera::HabilitaReposicionPedido() {
  if (!es(form.tipos().FNTC(), "NP")) return;
  QAction* reposicion = form.TBPedidos ? form.TBPedidos->findChild<QAction*>(QStringLiteral("Reposicion")) : nullptr;
  // The centre is recognised by its account, compared without outer blanks or letter case.
  const bool centro = form.TextoCaja("CUENTA").trimmed().compare(estado.CuentaCtroDist.trimmed(), Qt::CaseInsensitive) == 0;
  if (reposicion) reposicion->setEnabled(centro);
  if (!centro) return;
  // These buttons are only ever turned on here; for another account the routine has already
  // returned and they keep their state.
  for (int boton : {2, 3})
    if (QAction* a = FrmMvVentas::Boton(form.TbarImp, boton)) a->setChecked(true);
}

bool Cabecera::RepartoPorRemito() {
  const QString aplicado = form.TextoCaja("AP_SUCURSAL") + form.TextoCaja("AP_NUMERO") + form.TextoCaja("AP_LETRA");
  db::Recordset rs;
  bool enReparto = false;
  // When the delivery note does not exist the answer stays false.
  if (accounting::ExisteComprobante(QStringLiteral("RM"), aplicado, &rs)) {
    const rt::Value v = rs.value(QStringLiteral("IdReparto"));
    // A null or empty IdReparto counts as 0. Only -1 and -2 answer true: a delivery note with 15
    // in that column answers false.
    const long n = v.isNull() || v.isEmpty() ? 0 : rt::toLong(v);
    enReparto = n == -1 || n == -2;
  }
  data::gDB().CierraRecordset(rs);
  return enReparto;
}

void Cabecera::ConsultaFCAnticipos(const QString& lCliente) {
  // An invoice that is itself an advance does not apply others, so nothing is offered for it.
  if (!es(form.tipos().FNTC(), "FC") || estado.EsFacturaAnticipo) return;
  db::Recordset rs;
  abre(QStringLiteral("Select count(idcomprobante) as Cuantos From V_MV_Cpte where Anticipo = 1 and Cuenta = ") + q(lCliente) +
           QStringLiteral(" and anulada <> 1"),
       rs);
  // Counting first avoids opening an empty list: with 0 the routine ends without any message.
  const long cuantos = hayFila(rs) ? rt::toLong(helper::utiles().ValorCampo(rs.value(QStringLiteral("Cuantos")))) : 0;
  data::gDB().CierraRecordset(rs);
  if (cuantos <= 0) return;

  ui::MsgBox(QStringLiteral("El cliente tiene Facturas de Anticipos sin Aplicar\rSeleccione las que desee aplicar,\rpara dejarlas "
                            "pendientes seleccione cancelar..."),
             ui::vbOKOnly + ui::vbInformation, QStringLiteral("Atención"));
  QString elegido, complemento, proveedor;
  form.carga().ConsultaComprobante(QStringLiteral("FC/ANTICIPOS"), elegido, relaciones::FiltroAnticipos(lCliente),
                                       complemento, proveedor);
  // What the dialog leaves in elegido replaces the former choice, and the amount is then looked up
  // by that same key so that number and amount belong together.
  estado.NroFCAnticipo = elegido;
  estado.ImporteAnticipo = data::gDB().DatosTabla(QStringLiteral("V_MV_Cpte"), elegido.trimmed(), QStringLiteral("Importe_S_IVA"),
                                                  QStringLiteral("IdComprobante"));
}

}  // namespace voucher
