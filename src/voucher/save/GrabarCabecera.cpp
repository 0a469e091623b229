// The voucher's header row in V_MV_CPTE and the statements that go with it in the save's batch.
#include "voucher/save/DatosCabecera.h"
#include "voucher/save/Grabacion.h"

#include "common/Codigos.h"
#include "common/Dll_Texto.h"
#include "common/Formato.h"
#include "common/Scripts.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/WidgetRegistry.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/types/Tipos.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>

using data::gDB;
using helper::utiles;

namespace voucher {

namespace {

using common::sinBlancos::es;

QString textoCab(const QString& s) { return gDB().SQLValue(rt::Value(s), QStringLiteral("'")); }
QString importeCab(const rt::Value& v) { return gDB().SQLValue(v, QStringLiteral("@")); }
QString fechaCab(const QDateTime& f) { return gDB().SQLValue(rt::Value(f), QStringLiteral("'")); }
// Trimming comes first, so "1" and "   1" end as the same literal.
QString codigoCab(const QString& s) { return textoCab(utiles().AjustaCodigo(s.trimmed(), 4)); }
// Seller, warehouse and list: Null when blank, else the fitted code.
QString codigoONulo(const QString& s) {
  // Null goes out without quotes, as the SQL keyword; quoted it would be stored as a four-letter
  // text.
  return s.trimmed().isEmpty() ? QStringLiteral("Null") : codigoCab(s);
}

// A box's number with a point as decimal separator: the regional "12,5" would split the list.
QString numeroPlano(double v) { return db::numberLiteral(v); }

// A number box formatted with leading zeros ("0000"); a text that is no number stays as typed.
QString ceros(const QString& s, int ancho) {
  // The width is a minimum: "12" with 4 gives "0012", while "12345" stays whole. A blank box does
  // not parse and is returned as it came.
  bool ok = false;
  const qlonglong n = s.trimmed().toLongLong(&ok);
  return ok ? QStringLiteral("%1").arg(n, ancho, 10, QLatin1Char('0')) : s;
}

// Each apostrophe becomes one blank, so the length stays the same and the cuts by position made on
// the delivery text still fall in the right place.
QString sinApostrofes(QString s) { return s.replace(QLatin1Char('\''), QLatin1Char(' ')); }

}  // namespace

// Settles in one place both whether the row gets an IdReparto column and what goes in it. The
// caller also keeps the result for the trip link, so that the column and the link come from the
// same decision.
DecisionReparto DecideReparto(const DatosCabecera& d, const ParametrosCabecera& p) {
  DecisionReparto r;
  const bool conReparto = d.ChkReparto && (p.DescargaStock || es(p.TC, {"RM"}));
  if (conReparto) {
    // The round already came with the origin, so these types return the decision as constructed
    // and add nothing.
    if (d.RepartoFijadoPorOrigen && es(p.TC, {"FC", "TK", "TKFC", "FP"})) return r;
    r.Columna = true;
    // A typed trip key has 13 characters, 4 + 8 + 1. "000100000123X" with no round number yet and
    // the number being asked for gives -2; the same text with IdRepartoCpte at 7, or a shorter
    // text, gives -1.
    r.IdReparto = (d.txtReparto.trimmed().size() == 13 && d.IdRepartoCpte == 0 && d.PideNroReparto) ? -2 : -1;
    return r;
  }
  // Reached when the round box is not ticked, or when the voucher neither moves stock nor is an
  // RM. The number already known is written as it is, even if it is 0.
  if (d.PideNroReparto) {
    r.Columna = true;
    r.IdReparto = d.IdRepartoCpte;
  }
  return r;
}

// Turns the data into column and value pairs whose values are finished SQL literals. It also
// corrects d on the way: FechaReparto and TransporteReparto may come out changed, and
// ActualizaDetalleComprobante copies both back to the form's state.
DecisionReparto ArmaParesCabecera(DatosCabecera& d, const ParametrosCabecera& p, common::ListaParesSQL& Pares) {
  // The caller passes a list obtained by reference from common::ParesSQL(), so pairs left from an
  // earlier use would otherwise enter this INSERT.
  Pares.clear();
  auto par = [&](const char* col, const QString& valor) { Pares.append({QLatin1String(col), valor}); };
  const TotalesCabecera& t = d.Totales;

  // No IsDate test stands before this conversion, unlike the due and delivery dates, so d.Fecha
  // has to hold a date already.
  const QDateTime fecha = rt::CDate(rt::Value(d.Fecha));
  par("Fecha", fechaCab(fecha));

  // The variants ending in S are stored under the plain type, RMS as RM for example. Only this
  // local copy changes; p.AP_TC keeps the variant for the later steps.
  QString apTC = p.AP_TC;
  if (es(apTC, {"RMS"})) apTC = QStringLiteral("RM");
  else if (es(apTC, {"OTS"})) apTC = QStringLiteral("OT");
  else if (es(apTC, {"PRS"})) apTC = QStringLiteral("PR");

  const DecisionReparto reparto = DecideReparto(d, p);
  if (reparto.Columna) par("IdReparto", QString::number(reparto.IdReparto));

  par("Chofer", codigoCab(d.CodigoChofer));
  const rt::Value vence(d.lblDescVencimiento);
  // The due date is read from a label, which may hold text that is no date; the column then gets
  // Null.
  par("FechaEstFin", rt::IsDate(vence) ? fechaCab(rt::CDate(vence)) : QStringLiteral("Null"));
  par("Recomendado_por", textoCab(d.recomendado_por.trimmed()));
  par("TC", textoCab(p.TC));
  par("IdComprobante", textoCab(p.SucNroLetra));
  // Zero as text, the same value that SentenciaEnlaceViaje writes in IDCOMPLEMENTO_ORIGEN.
  par("IdComplemento", textoCab(QStringLiteral("0")));
  par("Cuenta", textoCab(d.CUENTA.trimmed()));
  par("SucursalCuenta", importeCab(rt::Value(d.SucursalCuenta.trimmed())));
  par("Nombre", textoCab(d.Nombre.trimmed()));
  // At most 50 characters of the address are kept; the postal code below is cut at 7 in the same
  // way.
  par("DOMICILIO", textoCab(sinApostrofes(d.DOMICILIO.trimmed().left(50))));
  par("Localidad", textoCab(d.LOCALIDAD.trimmed()));
  par("CodigoPostal", textoCab(d.CODIGOPOSTAL.trimmed().left(7)));
  par("IDPROVINCIA", codigoCab(d.IDPROVINCIA));
  par("Observaciones", textoCab(d.CONCEPTO.trimmed()));
  par("TELEFONO", textoCab(d.TELEFONO.trimmed()));
  par("DOCUMENTOTIPO", codigoCab(d.DOCUMENTOTIPO));
  par("DOCUMENTONUMERO", textoCab(d.DOCUMENTONUMERO.trimmed()));
  par("CondicionIva", codigoCab(p.CondIVA));
  par("IDCOND_CPRA_VTA", codigoCab(p.CondVta));
  par("ClasePrecio", numeroPlano(rt::Val(d.CLASEPR)));
  par("idmotivocpravta", codigoCab(d.IdMotivoVta));
  par("IdVendedor", codigoONulo(d.IdVendedor));
  par("IdDeposito", codigoONulo(d.IDDEPOSITO));
  par("IdLista", codigoONulo(d.IDLISTA));
  // Without an origin key both columns are left out of the INSERT, rather than written as empty
  // texts.
  if (!p.AP_SucNroLetra.trimmed().isEmpty()) {
    par("TCOrigen", textoCab(apTC));
    par("ComprobanteOrigen", textoCab(p.AP_SucNroLetra));
  }
  const totals::ImportesComprobante& i = t.importes;
  par("ImporteServicios", importeCab(i.servicios));
  par("ImporteInsumos", importeCab(i.repuestos));
  par("ImporteOtrosConceptos", importeCab(i.otros));
  par("Importe", importeCab(i.total));
  // The three net parts added together; ActualizaAplicaciones builds its net amount from the same
  // parts.
  par("Importe_S_IVA", importeCab(i.servicios + i.repuestos + i.otros));
  // Rate slots go to columns by position: slot 0 to AlicIva, slot 1 to AlicIva2. The surcharge has
  // its own pair and takes no slot.
  par("AlicIva", importeCab(i.tasas[0].tasa));
  par("ImporteIVA", importeCab(i.tasas[0].iva));
  par("AlicIvaRec", importeCab(i.recargo.tasa));
  par("ImporteIVARec", importeCab(i.recargo.iva));
  par("AlicIva2", importeCab(i.tasas[1].tasa));
  par("ImporteIVA2", importeCab(i.tasas[1].iva));
  // A third rate keeps its VAT beside the other two, so that the header adds up to its total.
  if (!i.tasas[2].iva.isZero() || !i.tasas[2].base.isZero()) {
    par("AlicIva3", importeCab(i.tasas[2].tasa));
    par("ImporteIVA3", importeCab(i.tasas[2].iva));
  }
  // Each slot's base beside its VAT: a reprint shows the nets that were sent and authorised.
  const char* bases[3] = {"NetoGravado1", "NetoGravado2", "NetoGravado3"};
  // The slot number picks the column, so gaps are kept: bases of 1000, 0 and 500 fill NetoGravado1
  // and NetoGravado3 and leave NetoGravado2 out.
  for (int k = 0; k < 3; ++k)
    if (!i.tasas[k].base.isZero()) par(bases[k], importeCab(i.tasas[k].base));
  par("importeImpuestosInternos", importeCab(i.impuestoInterno));
  par("ITC", importeCab(i.impuestoITC));
  par("NetoGravado", importeCab(i.netoGravado));
  par("NetoNoGravado", importeCab(i.netoNoGravado));
  par("PorcRecargo", importeCab(t.MPorcRecargo));
  // Row k names the columns for porcDescuento[k] and impDescuento[k], so the order here has to
  // follow those arrays.
  const char* columnas[4][2] = {{"PorcDescuento1", "ImpDescuento1"},
                                {"PorcDescuento2", "ImpDescuento2"},
                                {"PorcDescuento3", "ImpDescuento3"},
                                {"PorcDescuento4", "ImpDescuento4"}};
  for (int k = 0; k < 4; ++k) {
    // The percentage alone decides: a discount at 0 per cent adds neither column, whatever its
    // amount.
    if (i.porcDescuento[k] == 0) continue;
    par(columnas[k][0], importeCab(i.porcDescuento[k]));
    par(columnas[k][1], importeCab(i.impDescuento[k]));
  }
  const auto marca = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
  par("ExentoIvaServicios", marca(d.ServiciosExentos));
  par("ExentoIvaArticulos", marca(d.InsumosExentos));
  par("ExentoIvaOtros", marca(d.OtrosExentos));
  par("Impreso", marca(d.Impreso));
  // Typed in regional format, hence read with TextoADouble and written again with a decimal point.
  par("Devoluciones", numeroPlano(utiles().TextoADouble(d.Devoluciones)));
  par("NroComprobanteAsociado", textoCab(d.NroComprobanteAsociado));
  par("Anticipo", marca(d.EsAnticipo));
  par("ImpAnticipo", importeCab(i.anticipo));
  par("NroAnticipo", textoCab(d.NroFCAnticipo));
  par("RETGAN_Importe", importeCab(rt::Value(int32_t(0))));
  par("RETIBR_Importe", importeCab(i.percepcionIIBB));
  par("RETIVA_Importe", importeCab(i.percepcionIVA));
  // A voucher in another currency keeps its currency and the rate its amounts are at.
  if (d.MonedaVisible || i.extranjera()) {
    // Written when the currency box is on show even if the amounts are local, so the row then
    // states its currency explicitly.
    par("Moneda", codigoCab(d.CodigoMoneda));
    par("Cotizacion", importeCab(p.Cotiza));
  }
  par("M3", importeCab(t.mTotalM3));
  par("BL", importeCab(t.mTotalBL));
  par("KG", importeCab(t.mTotalKG));

  // A delivery date that is blank or no date becomes the voucher's, for every type: the trip
  // voucher reads it later in the same save.
  if (!rt::IsDate(rt::Value(d.FechaReparto))) d.FechaReparto = rt::CStr(rt::Value(fecha.date()));
  // PR leaves the column out, but the correction above has already been made for it too. By now
  // the text is a date, so the conversion has something valid to read.
  if (!es(p.TC, {"PR"})) par("FechaEstInicio", fechaCab(rt::CDate(rt::Value(d.FechaReparto))));

  // Name and address come from one of two sources: the carrier's supplier record if LeeTransporte
  // found it, else the typed delivery text. A code that was not found is still written to
  // TRANSPORTE, with the typed text beside it.
  QString transporteNombre, transporteDomicilio;
  bool deProveedor = false;
  if (!d.CodigoTransporte.trimmed().isEmpty()) {
    par("TRANSPORTE", textoCab(d.CodigoTransporte));
    if (d.Transporte.Encontrado) {
      deProveedor = true;
      transporteNombre = sinApostrofes(d.Transporte.razon_social);
      // Street, number and town are joined first and cut afterwards, so a long street can push the
      // town out of the 100 characters.
      transporteDomicilio = sinApostrofes((d.Transporte.Calle.trimmed() + QStringLiteral(" ") + d.Transporte.Numero.trimmed() +
                                           QStringLiteral("  ") + d.Transporte.Localidad.trimmed())
                                              .left(100));
    }
  }
  if (!deProveedor) {
    // The cleaned text goes back into d, not just into the row, because the caller stores it as
    // the delivery place for the trip.
    d.TransporteReparto = sinApostrofes(d.TransporteReparto);
    // The text holds two fields of fixed width: characters 0 to 99 are the name and the next 100
    // the address. A text of 130 gives a name of 100 and an address of 30; one of 100 or less
    // gives an empty address.
    transporteNombre = d.TransporteReparto.mid(0, 100);
    transporteDomicilio = d.TransporteReparto.mid(100, 100);
  }
  par("TRANSPORTE_NOMBRE", textoCab(transporteNombre));
  par("TRANSPORTE_DOMICILIO", textoCab(transporteDomicilio));
  par("IDPALM", textoCab(d.ZonaReparto));
  // With no destination unit chosen, the voucher's own unit is also its destination.
  par("UNEGOCIO_DESTINO", codigoCab(d.gUnegocioDestino.trimmed().isEmpty() ? d.UNegocio : d.gUnegocioDestino));
  par("USUARIO", textoCab(d.Usuario));
  par("UNEGOCIO", codigoCab(d.UNegocio));
  // The key is stored whole in IdComprobante and again in its parts here, cut as 4 + 8 + 1;
  // MV_APLICACION rows use the same parts.
  par("SUCURSAL", textoCab(p.SucNroLetra.mid(0, 4)));
  par("NUMERO", textoCab(p.SucNroLetra.mid(4, 8)));
  par("LETRA", textoCab(p.SucNroLetra.mid(12, 1)));
  par("EnComodato", marca(p.EnComodato));
  const QString uno = importeCab(rt::Value(int32_t(1)));
  // These four columns appear only when their flag is set; otherwise the INSERT does not name them
  // and the table decides their value.
  if (d.CpteBloqueado) par("BLOQUEADA", uno);
  // A return of goods on loan is inserted already finished.
  if (d.DevolucionEnComodato) par("FINALIZADA", uno);
  if (d.DevolucionProveedores) par("Complementario", uno);
  if (d.NPSinAprobar) par("APROBADO", QStringLiteral("1"));
  par("AdicionalDMD", textoCab(d.ADICIONALDMD));
  par("SOLICITANTE", textoCab(d.SOLICITANTE));
  par("FechaHora_Grabacion", fechaCab(d.FechaHoraServidor));
  return reparto;
}

// Keeps one empty entry at the end of the list for the next statement: an empty list becomes "A",
// "" and then "A", "B", "". If the last entry holds text, an empty one is added first, so that no
// statement is overwritten.
void AgregaSentencia(QStringList& ListaDeSentencias, const QString& Sentencia) {
  if (ListaDeSentencias.isEmpty() || !ListaDeSentencias.last().isEmpty()) ListaDeSentencias.append(QString());
  ListaDeSentencias.last() = Sentencia;
  ListaDeSentencias.append(QString());
}

// Links a trip to a voucher: the trip, with type VJ, takes the applied side and the voucher the
// origin side. The parts are written as received, without fitting, so callers must pass them at
// their full width. Columns and values are matched by position, thirteen of each.
QString SentenciaEnlaceViaje(const EnlaceViaje& e) {
  return QStringLiteral(
             "INSERT INTO MV_APLICACION (CUENTA,TC,SUCURSAL,NUMERO,LETRA,TCO_ORIGEN,SUCURSAL_ORIGEN,NUMERO_ORIGEN,"
             "LETRA_ORIGEN,IMPORTE,IDCOMPROBANTE,IDCOMPROBANTE_ORIGEN,IDCOMPLEMENTO_ORIGEN) VALUES (") +
         QStringList{textoCab(e.CUENTA), textoCab(QStringLiteral("VJ")), textoCab(e.SUCURSAL), textoCab(e.NUMERO),
                     textoCab(e.LETRA), textoCab(e.TCO_ORIGEN), textoCab(e.SUCURSAL_ORIGEN), textoCab(e.NUMERO_ORIGEN),
                     textoCab(e.LETRA_ORIGEN), importeCab(e.IMPORTE), textoCab(e.IDCOMPROBANTE),
                     textoCab(e.IDCOMPROBANTE_ORIGEN), textoCab(QStringLiteral("0"))}
             .join(QLatin1Char(',')) +
         QStringLiteral(")");
}

// Nothing is executed here; statements are only queued, and their order is the order of the batch,
// with the header row first. Step 6 may change PedidoConSaldo and FinalizarPedido in d, which the
// caller reads back afterwards.
void AgregaSentenciasCabecera(QStringList& ListaDeSentencias, DatosCabecera& d, const ParametrosCabecera& p,
                              const DecisionReparto& reparto, common::ListaParesSQL& Pares,
                              const std::function<void(QStringList&)>& Viaje) {
  const QString& clave = p.SucNroLetra;
  // 1. The header row.
  QString cabecera = QStringLiteral("INSERT INTO V_MV_CPTE ");
  // ArmaInsert completes the text begun above from the pairs, so they must have been filled by
  // ArmaParesCabecera first.
  common::ArmaInsert(cabecera, Pares, true);
  AgregaSentencia(ListaDeSentencias, cabecera);
  // 2. The advance invoice applied.
  if (d.Totales.importes.anticipo > rt::Money()) {
    // Runs only when this voucher uses up an advance, that is, its advance amount is above zero;
    // the invoice is found by its number and type FC.
    AgregaSentencia(ListaDeSentencias, QStringLiteral("UPDATE V_MV_CPTE SET Anticipo = 2 WHERE TC = 'FC' AND IdComprobante = ") +
                                           textoCab(d.NroFCAnticipo));
  }
  // 3. The trip of a trip-variant delivery note.
  if (d.EsRemitoViaje && Viaje) Viaje(ListaDeSentencias);
  // 4. The trip typed in the round box: this note's earlier links go (only this note's: another
  // note's link whose trip key equals this key stays), then the link to the typed trip.
  if (reparto.UneViaje()) {
    AgregaSentencia(ListaDeSentencias,
                    QStringLiteral("DELETE FROM MV_APLICACION WHERE TC = 'VJ' AND TCO_ORIGEN = ") + textoCab(d.FNTC) +
                        QStringLiteral(" AND IDCOMPROBANTE = ") + textoCab(clave) + QStringLiteral(" AND SUCURSAL_ORIGEN = ") +
                        textoCab(clave.mid(0, 4)) + QStringLiteral(" AND NUMERO_ORIGEN = ") + textoCab(clave.mid(4, 8)) +
                        QStringLiteral(" AND LETRA_ORIGEN = ") + textoCab(clave.mid(12, 1)));
    EnlaceViaje e;
    e.CUENTA = d.CUENTA;
    // The typed key is cut from its first character, 4 + 8 + 1.
    e.SUCURSAL = d.txtReparto.mid(0, 4);
    e.NUMERO = d.txtReparto.mid(4, 8);
    e.LETRA = d.txtReparto.mid(12, 1);
    e.TCO_ORIGEN = d.FNTC;
    // The boxes may hold numbers without their leading zeros, so "1" and "345" become "0001" and
    // "00000345", the widths found in a full key.
    e.SUCURSAL_ORIGEN = ceros(d.sucursal, 4);
    e.NUMERO_ORIGEN = ceros(d.numero, 8);
    e.LETRA_ORIGEN = d.letra;
    e.IMPORTE = d.Totales.importes.total;
    e.IDCOMPROBANTE = d.txtReparto;
    e.IDCOMPROBANTE_ORIGEN = clave;
    AgregaSentencia(ListaDeSentencias, SentenciaEnlaceViaje(e));
  }
  // 5. The automatic-invoicing counters of the account.
  if (d.FacturacionAutomatica) {
    // Both updates go by account: the first moves the date of the last movement, the second counts
    // one more instalment.
    AgregaSentencia(ListaDeSentencias, QStringLiteral("UPDATE MA_CUENTAS_AUTOCPTES SET FECHAULTMOV = ") +
                                           fechaCab(rt::CDate(rt::Value(d.Fecha))) + QStringLiteral(" WHERE CUENTA = ") +
                                           textoCab(d.CUENTA));
    // The addition is done by the database on the stored value, so no earlier reading is needed;
    // lines with CUOTAS at 0 keep their counter.
    AgregaSentencia(ListaDeSentencias,
                    QStringLiteral("UPDATE MA_CUENTAS_AUTOCPTESDET SET NROULTIMACUOTA = NROULTIMACUOTA + 1 WHERE CUENTA = ") +
                        textoCab(d.CUENTA) + QStringLiteral(" AND CUOTAS > 0"));
  }
  // 6. The source order closed: in the batch, so that a failed save leaves it open.
  if (d.Maderera) {
    // With PedidoConSaldo set to false the condition below fails, so in this mode the closing
    // statement is not queued here. The new values still reach the form's state through the
    // caller.
    d.PedidoConSaldo = false;
    d.FinalizarPedido = true;
  }
  // Both flags are needed: a pending balance alone leaves the order open, and so does the wish to
  // finish without a balance.
  if (es(p.AP_TC, {"NP"}) && d.PedidoConSaldo && d.FinalizarPedido) {
    AgregaSentencia(ListaDeSentencias,
                    QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA = 1, FECHAFINALIZACION = ") +
                        textoCab(rt::Format(rt::Value(d.FechaHoraServidor), common::FormatoFechaHora())) +
                        QStringLiteral(" WHERE TC = 'NP' AND IDCOMPROBANTE = ") + textoCab(p.AP_SucNroLetra));
  }
  // 7. The trip named on the command line.
  if (!d.IdViajeParametro.trimmed().isEmpty()) {
    // Step 4 may have queued a link as well; the two do not exclude each other. Here the voucher's
    // parts are cut from its key instead of read from the boxes, and IMPORTE keeps the default of
    // EnlaceViaje.
    EnlaceViaje e;
    e.CUENTA = d.CUENTA.trimmed();
    e.SUCURSAL = d.IdViajeParametro.mid(0, 4);
    e.NUMERO = d.IdViajeParametro.mid(4, 8);
    e.LETRA = d.IdViajeParametro.mid(12, 1);
    e.TCO_ORIGEN = p.TC;
    e.SUCURSAL_ORIGEN = clave.mid(0, 4);
    e.NUMERO_ORIGEN = clave.mid(4, 8);
    e.LETRA_ORIGEN = clave.mid(12, 1);
    e.IDCOMPROBANTE = d.IdViajeParametro;
    e.IDCOMPROBANTE_ORIGEN = clave;
    AgregaSentencia(ListaDeSentencias, SentenciaEnlaceViaje(e));
  }
  // 8. The additional charges of the invoiced period.
  if (!d.AdicionalesPeriodo.trimmed().isEmpty()) {
    // The remark stores type and key, such as "FC 000100001234A", so that the charges can be
    // traced to the voucher that invoiced them.
    AgregaSentencia(ListaDeSentencias,
                    QStringLiteral("UPDATE V_MV_AdicionalesAFacturar SET FACTURADO = 1, OBSERVACIONES = ") +
                        textoCab(p.TC + QStringLiteral(" ") + clave) + QStringLiteral(" WHERE CUENTA = ") +
                        textoCab(d.CUENTA.trimmed()) + QStringLiteral(" AND PERIODO = ") + textoCab(d.AdicionalesPeriodo));
  }
}

// ---- The form's side ----

DatosCabecera Grabacion::LeeDatosCabecera() {
  // A snapshot of the form, the state and the session. The later steps work on this copy, so
  // changes made to d reach the form only where ActualizaDetalleComprobante writes them back.
  DatosCabecera d;
  // Boxes by data field as ClsID finds them: a field the form lacks is told to the programmer
  // and reads the box ClsID then gives.
  const ui::ControlArray cajas = ui::WidgetRegistry::of(&form).array(QStringLiteral("TXTFIELDS"));
  // Built once and shared by the lookups below, instead of searching the boxes for every field.
  const common::IndiceCampos indice(cajas);
  auto caja = [&](const char* campo) {
    QWidget* b = cajas(indice(QLatin1String(campo)));
    return b ? ui::Text(b) : QString();
  };
  // Texts are taken as typed; trimming, cutting and fitting are left to ArmaParesCabecera.
  d.Fecha = caja("Fecha");
  d.recomendado_por = caja("recomendado_por");
  d.CUENTA = caja("CUENTA");
  d.SucursalCuenta = caja("SucursalCuenta");
  d.Nombre = caja("Nombre");
  d.DOMICILIO = caja("DOMICILIO");
  d.LOCALIDAD = caja("LOCALIDAD");
  d.CODIGOPOSTAL = caja("CODIGOPOSTAL");
  d.IDPROVINCIA = caja("IDPROVINCIA");
  d.CONCEPTO = caja("CONCEPTO");
  d.TELEFONO = caja("TELEFONO");
  d.DOCUMENTOTIPO = caja("DOCUMENTOTIPO");
  d.DOCUMENTONUMERO = caja("DOCUMENTONUMERO");
  d.CLASEPR = caja("CLASEPR");
  d.IdMotivoVta = caja("IdMotivoVta");
  d.IdVendedor = caja("IdVendedor");
  d.IDDEPOSITO = caja("IDDEPOSITO");
  d.IDLISTA = caja("IDLISTA");
  d.Devoluciones = caja("Devoluciones");
  d.NroComprobanteAsociado = caja("NroComprobanteAsociado");
  d.ADICIONALDMD = caja("ADICIONALDMD");
  d.SOLICITANTE = caja("SOLICITANTE");
  d.sucursal = caja("sucursal");
  d.numero = caja("numero");
  d.letra = caja("letra");

  // Any state but unchecked counts here, a partial check included, whereas the exemption boxes
  // below need a full check.
  d.ChkReparto = form.ChkReparto && form.ChkReparto->checkState() != Qt::Unchecked;
  d.txtReparto = form.txtReparto ? form.txtReparto->text() : QString();
  d.lblDescVencimiento = form.lblDescVencimiento ? form.lblDescVencimiento->text() : QString();
  // isHidden() tells whether the box itself was hidden; isVisible() would also be false while the
  // window around it is not shown.
  d.MonedaVisible = form.CmbMoneda && !form.CmbMoneda->isHidden();
  d.ServiciosExentos = form.ChkServiciosExentos && form.ChkServiciosExentos->checkState() == Qt::Checked;
  d.InsumosExentos = form.ChkInsumosExentos && form.ChkInsumosExentos->checkState() == Qt::Checked;
  d.OtrosExentos = form.ChkOtrosExentos && form.ChkOtrosExentos->checkState() == Qt::Checked;
  // The first button of the toolbar carries the printed state. Without a toolbar or buttons the
  // default of DatosCabecera stays.
  if (form.TbarImp && !form.TbarImp->actions().isEmpty()) d.Impreso = form.TbarImp->actions().first()->isChecked();

  d.IdRepartoCpte = estado.IdRepartoCpte;
  d.RepartoFijadoPorOrigen = estado.RepartoFijadoPorOrigen;
  d.CodigoChofer = estado.mChoferReparto;
  d.FechaReparto = estado.FechaEntrega;
  d.TransporteReparto = estado.LugarEntrega;
  // The delivery data's zone when it gave one, else the customer's.
  d.ZonaReparto = estado.mZonaEntrega.trimmed().isEmpty() ? rt::toText(estado.Zona) : estado.mZonaEntrega;
  d.CodigoTransporte = estado.CuentaPrincipal;
  d.CodigoMoneda = utiles().AjustaCodigo(estado.MonedaCpte.trimmed(), 4);
  d.NroFCAnticipo = estado.NroFCAnticipo;
  d.CpteBloqueado = estado.CpteBloqueado;
  d.gUnegocioDestino = estado.gUnegocioDestino;
  d.FNTC = form.tipos().FNTC();  // also refreshes the trip and advance flags
  // This flag and the next have to be read after the FNTC() call above; read earlier they could
  // still hold values from before the refresh.
  d.EsAnticipo = estado.EsFacturaAnticipo;
  d.EsRemitoViaje = estado.EsRemitoTransporte;
  d.IdViajeParametro = estado.CpteViaje;
  d.PedidoConSaldo = estado.mPedidoConPendientes;
  d.FinalizarPedido = estado.mFinalizarPedido;
  d.AdicionalesPeriodo = estado.AdicionalesPeriodo;

  d.DevolucionEnComodato = estado.DevolucionComodato;
  d.DevolucionProveedores = estado.DevolucionProveedores;
  d.PideNroReparto = estado.PideNroReparto;
  d.NPSinAprobar = estado.NPSinAprobar;
  data::Session& s = data::Session::current();
  d.Maderera = s.ModoMaderera;
  d.FacturacionAutomatica =
      gDB().programa().compare(QLatin1String(kProgramaFacturacionAutomatica), Qt::CaseInsensitive) == 0;
  d.Usuario = s.UsuarioLogeado;
  // The login gives an operator without a unit the unit "   1".
  d.UNegocio = s.UnegocioSesion.trimmed().isEmpty() ? QStringLiteral("   1") : s.UnegocioSesion;
  // Read once, so the header's recording time and the closing date of a source order are the same
  // moment.
  d.FechaHoraServidor = common::FechaServidor();

  // With no totals object the amounts stay at the defaults of TotalesCabecera.
  if (totals::clsTotales* t = form.mTotales.get()) {
    TotalesCabecera& c = d.Totales;
    c.importes = t->Importes();
    c.mTotalM3 = t->mTotalM3;
    c.mTotalBL = t->mTotalBL;
    c.mTotalKG = t->mTotalKG;
    c.MPorcRecargo = t->MPorcRecargo;
  }
  return d;
}

void Grabacion::LeeTransporte(DatosCabecera& d) {
  // Starting from an empty record leaves Encontrado at its default when the code is blank or
  // unknown, which sends ArmaParesCabecera to the typed delivery text.
  d.Transporte = ProveedorTransporte();
  if (d.CodigoTransporte.trimmed().isEmpty()) return;
  db::Recordset rs;
  if (gDB().ExisteEnTabla(QStringLiteral("VT_PROVEEDORES"), d.CodigoTransporte, QStringLiteral("CODIGO"), &rs)) {
    d.Transporte.Encontrado = true;
    d.Transporte.razon_social = db::fieldText(rs, "razon_social");
    d.Transporte.Calle = db::fieldText(rs, "Calle");
    d.Transporte.Numero = db::fieldText(rs, "Numero");
    d.Transporte.Localidad = db::fieldText(rs, "Localidad");
  }
  // Closed whether or not the supplier was found; the fields have been copied to d by then.
  gDB().CierraRecordset(rs);
}

void Grabacion::ActualizaDetalleComprobante(QStringList& ListaDeSentencias, QString& TC, QString& SucNroLetra,
                                            QString& CondIVA, QString& CondVta, QString& AP_SucNroLetra, QString AP_TC,
                                            rt::Money& Cotiza, rt::Value& DescargaStock, bool& EnComodato) {
  // The steps depend on each other: the carrier is looked up by the code just read, the pairs need
  // the carrier, and the statements need the pairs and the round decision.
  DatosCabecera d = LeeDatosCabecera();
  LeeTransporte(d);
  // Filled by position, so the values have to follow the order in which ParametrosCabecera
  // declares its members.
  ParametrosCabecera p{TC, SucNroLetra, CondIVA, CondVta, AP_SucNroLetra, AP_TC, Cotiza,
                       rt::toBool(DescargaStock), EnComodato};
  common::ListaParesSQL& pares = common::ParesSQL();
  const DecisionReparto reparto = ArmaParesCabecera(d, p, pares);
  // The corrected delivery date and transport stay on the form for the trip and later saves.
  estado.FechaEntrega = d.FechaReparto;
  // Stored before the statements are built, because step 3 may call ActualizaViaje in the middle
  // of that work.
  estado.LugarEntrega = d.TransporteReparto;
  // The callback runs during this call, so capturing d and the parameters by reference is sound;
  // it is used only for a trip-variant delivery note.
  AgregaSentenciasCabecera(ListaDeSentencias, d, p, reparto, pares,
                           [&](QStringList& lista) { ActualizaViaje(lista, TC, SucNroLetra, d); });
  // Copied after the statements, since step 6 may have changed both flags.
  estado.mPedidoConPendientes = d.PedidoConSaldo;
  estado.mFinalizarPedido = d.FinalizarPedido;
}

}  // namespace voucher
