/*
 * Asks the export-invoice service for its last numbers, for a stored voucher, or for the
 * authorisation of a new one. CrearFactura starts a draft in `f_`, AgregarItem and AgregarCmpAsoc
 * append to it, and Authorize serialises it through sobreAutorizacion and sends it. The methods
 * that call the service reset ErrCode and ErrMsg, send an envelope through `llama` and, when a
 * result comes back, let leeError record the service's own error. A null result from `llama` is a
 * fault, kept distinct from an answer that carries an error code.
 */
#include "platform/ws/WSFEXv1.h"

namespace ws {

namespace {

// The raw value counts ten-thousandths: 200 is held as 2000000 and gives "200". Rounding comes
// first because the integer division alone would cut 2.9 down to 2.
QString entero(rt::Money m) { return QString::number(m.rounded(0).raw() / 10000); }

}  // namespace

void WSFEXv1::leeError(const XmlNodo& result) {
  // A missing FEXErr and one with an empty code both end as "0", so callers can test for success
  // by comparing with that one text.
  const XmlNodo* e = result.hijo(QStringLiteral("FEXErr"));
  ErrCode = e ? e->valor(QStringLiteral("ErrCode")).trimmed() : QStringLiteral("0");
  ErrMsg = e ? e->valor(QStringLiteral("ErrMsg")).trimmed() : QString();
  if (ErrCode.isEmpty()) ErrCode = QStringLiteral("0");
}

// Null covers both a fault and an answer without a readable number. Zero is a real value here, so
// callers must test for null and not for 0.
rt::Value WSFEXv1::GetLastCMP(int16_t tipoCbte, const QString& puntoVenta) {
  ErrCode = QStringLiteral("0");
  ErrMsg.clear();
  Sobre s = sobre(QStringLiteral("FEXGetLast_CMP"));
  // This operation carries the voucher's code and point of sale inside Auth.
  s.abre(QStringLiteral("Auth"));
  s.valor(QStringLiteral("Token"), token);
  s.valor(QStringLiteral("Sign"), sign);
  s.valor(QStringLiteral("Cuit"), Cuit);
  s.valor(QStringLiteral("Cbte_Tipo"), QString::number(tipoCbte));
  s.valor(QStringLiteral("Pto_venta"), puntoVenta.trimmed());
  s.cierra();
  const XmlNodo* r = llama(QStringLiteral("FEXGetLast_CMP"), s.termina());
  if (!r) return rt::Value::null();
  leeError(*r);
  const XmlNodo* last = r->hijo(QStringLiteral("FEXResult_LastCMP"));
  bool ok = false;
  // An empty or non-numeric text leaves `ok` false, as does a missing element, so the placeholder
  // 0 is not mistaken for a number: "57" gives 57, "0" gives 0 and "" gives null.
  const qlonglong n = last ? last->valor(QStringLiteral("Cbte_nro")).trimmed().toLongLong(&ok) : 0;
  return ok ? rt::Value(static_cast<int32_t>(n)) : rt::Value::null();
}

rt::Value WSFEXv1::GetLastID() {
  ErrCode = QStringLiteral("0");
  ErrMsg.clear();
  Sobre s = sobre(QStringLiteral("FEXGetLast_ID"));
  auth(s);
  const XmlNodo* r = llama(QStringLiteral("FEXGetLast_ID"), s.termina());
  if (!r) return rt::Value::null();
  leeError(*r);
  // The identifier comes in FEXResultGet, the element GetCMP also reads, and not in
  // FEXResult_LastCMP. It is kept in 64 bits, unlike the voucher number.
  const XmlNodo* res = r->hijo(QStringLiteral("FEXResultGet"));
  bool ok = false;
  const qlonglong n = res ? res->valor(QStringLiteral("Id")).trimmed().toLongLong(&ok) : 0;
  return ok ? rt::Value(static_cast<int64_t>(n)) : rt::Value::null();
}

void WSFEXv1::CrearFactura(int16_t tipoCbte, const QString& puntoVenta, int32_t cbteNro, const QString& fechaCbte,
                           const QString& impTotal, rt::Money tipoExpo, const QString& permisoExistente,
                           rt::Money dstCmp, const QString& cliente, const QString& cuitPaisCliente,
                           const QString& domicilioCliente, const QString& idImpositivo, const QString& monedaId,
                           const QString& monedaCtz, const QString& obsComerciales, const QString& obs,
                           const QString& formaPago, const QString& incoterms, int16_t idiomaCbte,
                           const QString& incotermsDs, const QString& fechaPago) {
  limpia();
  // Discards the previous draft with its items and associated vouchers, so this call must come
  // before AgregarItem and AgregarCmpAsoc; called after them, it would lose what they added.
  f_ = Factura();
  f_.tipoCbte = tipoCbte;
  f_.puntoVenta = puntoVenta.trimmed();
  f_.nro = cbteNro;
  f_.fecha = fechaCbte.trimmed();
  // Amounts are converted to the service's number format on entry, so sobreAutorizacion writes
  // them as stored. Codes and dates are trimmed, while free texts such as the client's name keep
  // their spacing.
  f_.total = numeroServicio(impTotal);
  f_.tipoExpo = tipoExpo;
  f_.permiso = permisoExistente.trimmed();
  f_.dst = dstCmp;
  f_.cliente = cliente;
  f_.cuitPais = cuitPaisCliente.trimmed();
  f_.domicilio = domicilioCliente;
  f_.idImpositivo = idImpositivo.trimmed();
  f_.moneda = monedaId.trimmed();
  f_.ctz = numeroServicio(monedaCtz);
  f_.obsComerciales = obsComerciales;
  f_.obs = obs;
  f_.formaPago = formaPago;
  f_.incoterms = incoterms.trimmed();
  f_.idioma = idiomaCbte;
  f_.incotermsDs = incotermsDs;
  f_.fechaPago = fechaPago.trimmed();
}

void WSFEXv1::AgregarItem(const QString& codigo, const QString& ds, const QString& qty, const QString& umed,
                          const QString& precio, const QString& total, const QString& bonificacion) {
  limpia();
  // The values fill Item by position and are all QString, so reordering the struct's members would
  // still compile and silently swap fields.
  f_.items << Item{codigo.trimmed(), ds, numeroServicio(qty), umed.trimmed(), numeroServicio(precio),
                   numeroServicio(total), numeroServicio(bonificacion)};
}

void WSFEXv1::AgregarCmpAsoc(int16_t tipo, const QString& puntoVenta, const QString& numero, const QString& cuit) {
  // Filled by position as well. The number stays as trimmed text and does not pass through
  // numeroServicio.
  f_.asociados << Asociado{tipo, puntoVenta.trimmed(), numero.trimmed(), cuit.trimmed()};
}

// The request in the order of the service's description; empty optional texts left out.
QByteArray WSFEXv1::sobreAutorizacion(const QString& id) const {
  // Reads the draft without changing it, so the same voucher can be serialised again with the same
  // or another identifier.
  Sobre s = sobre(QStringLiteral("FEXAuthorize"));
  auth(s);
  s.abre(QStringLiteral("Cmp"));
  s.valor(QStringLiteral("Id"), id.trimmed());
  s.valor(QStringLiteral("Fecha_cbte"), f_.fecha);
  s.valor(QStringLiteral("Cbte_Tipo"), QString::number(f_.tipoCbte));
  s.valor(QStringLiteral("Punto_vta"), f_.puntoVenta);
  s.valor(QStringLiteral("Cbte_nro"), QString::number(f_.nro));
  // Tipo_expo and Dst_cmp are held as Money but are sent as whole numbers, hence entero.
  s.valor(QStringLiteral("Tipo_expo"), entero(f_.tipoExpo));
  s.valorSiHay(QStringLiteral("Permiso_existente"), f_.permiso);
  s.valor(QStringLiteral("Dst_cmp"), entero(f_.dst));
  s.valor(QStringLiteral("Cliente"), f_.cliente);
  s.valorSiHay(QStringLiteral("Cuit_pais_cliente"), f_.cuitPais);
  s.valor(QStringLiteral("Domicilio_cliente"), f_.domicilio);
  s.valorSiHay(QStringLiteral("Id_impositivo"), f_.idImpositivo);
  s.valor(QStringLiteral("Moneda_Id"), f_.moneda);
  s.valor(QStringLiteral("Moneda_ctz"), f_.ctz);
  s.valorSiHay(QStringLiteral("Obs_comerciales"), f_.obsComerciales);
  s.valor(QStringLiteral("Imp_total"), f_.total);
  s.valorSiHay(QStringLiteral("Obs"), f_.obs);
  // With no associated vouchers the whole block is left out instead of being sent as an empty
  // list.
  if (!f_.asociados.isEmpty()) {
    s.abre(QStringLiteral("Cmps_asoc"));
    for (const Asociado& a : f_.asociados) {
      s.abre(QStringLiteral("Cmp_asoc"));
      s.valor(QStringLiteral("Cbte_tipo"), QString::number(a.tipo));
      s.valor(QStringLiteral("Cbte_punto_vta"), a.puntoVenta);
      s.valor(QStringLiteral("Cbte_nro"), a.numero);
      s.valorSiHay(QStringLiteral("Cbte_cuit"), a.cuit);
      s.cierra();
    }
    s.cierra();
  }
  s.valorSiHay(QStringLiteral("Forma_pago"), f_.formaPago);
  s.valorSiHay(QStringLiteral("Incoterms"), f_.incoterms);
  s.valorSiHay(QStringLiteral("Incoterms_Ds"), f_.incotermsDs);
  s.valor(QStringLiteral("Idioma_cbte"), QString::number(f_.idioma));
  // Unlike Cmps_asoc, this block is written even when the draft has no items.
  s.abre(QStringLiteral("Items"));
  for (const Item& i : f_.items) {
    s.abre(QStringLiteral("Item"));
    s.valor(QStringLiteral("Pro_codigo"), i.codigo);
    s.valor(QStringLiteral("Pro_ds"), i.ds);
    s.valor(QStringLiteral("Pro_qty"), i.qty);
    s.valor(QStringLiteral("Pro_umed"), i.umed);
    s.valor(QStringLiteral("Pro_precio_uni"), i.precio);
    // The discount goes before the total here, the reverse of their order in Item and in
    // AgregarItem's parameters.
    s.valor(QStringLiteral("Pro_bonificacion"), i.bonificacion);
    s.valor(QStringLiteral("Pro_total_item"), i.total);
    s.cierra();
  }
  s.cierra();
  s.valorSiHay(QStringLiteral("Fecha_pago"), f_.fechaPago);
  return s.termina();
}

rt::Value WSFEXv1::Authorize(const QString& id) {
  ErrCode = QStringLiteral("0");
  ErrMsg.clear();
  // Cleared before the call so that a fault or an answer without a result cannot leave an earlier
  // voucher's outcome on display.
  Resultado.clear();
  Obs.clear();
  vencimiento.clear();
  const XmlNodo* r = llama(QStringLiteral("FEXAuthorize"), sobreAutorizacion(id));
  if (!r) return rt::Value::null();
  leeError(*r);
  const XmlNodo* res = r->hijo(QStringLiteral("FEXResultAuth"));
  // An empty text, not null: the service answered but granted nothing, and ErrCode and ErrMsg may
  // say why. Null is kept for a fault, where it is unknown whether the service processed the
  // request.
  if (!res) return QString();
  Resultado = res->valor(QStringLiteral("Resultado")).trimmed();
  Obs = res->valor(QStringLiteral("Motivos_Obs")).trimmed();
  vencimiento = res->valor(QStringLiteral("Fch_venc_Cae")).trimmed();
  // May also be empty, when the result came without a CAE; Resultado and Obs then hold what the
  // service said of it.
  return res->valor(QStringLiteral("Cae")).trimmed();
}

WSFEv1::Consulta WSFEXv1::GetCMP(int16_t tipoCbte, const QString& puntoVenta, int32_t numero) {
  ErrCode = QStringLiteral("0");
  ErrMsg.clear();
  WSFEv1::Consulta c;
  Sobre s = sobre(QStringLiteral("FEXGetCMP"));
  auth(s);
  s.abre(QStringLiteral("Cmp"));
  // XML names are case-sensitive and differ between operations: "Cbte_tipo" here, "Cbte_Tipo" in
  // the authorisation, and "Pto_venta" in GetLastCMP where this one has "Punto_vta". Sharing one
  // helper among them would change the requests.
  s.valor(QStringLiteral("Cbte_tipo"), QString::number(tipoCbte));
  s.valor(QStringLiteral("Punto_vta"), puntoVenta.trimmed());
  s.valor(QStringLiteral("Cbte_nro"), QString::number(numero));
  s.cierra();
  const XmlNodo* r = llama(QStringLiteral("FEXGetCMP"), s.termina());
  if (!r) return c;
  leeError(*r);
  const XmlNodo* g = r->hijo(QStringLiteral("FEXResultGet"));
  // leeError has to run first, since this test reads the code it sets. A result that arrives
  // together with an error is treated as no voucher, and `c` goes back with its defaults.
  if (!g || ErrCode != QLatin1String("0")) return c;
  c.existe = true;
  c.resultado = g->valor(QStringLiteral("Resultado")).trimmed();
  c.cae = g->valor(QStringLiteral("Cae")).trimmed();
  c.vencimiento = g->valor(QStringLiteral("Fch_venc_Cae")).trimmed();
  c.total = g->valor(QStringLiteral("Imp_total")).trimmed();
  c.fecha = g->valor(QStringLiteral("Fecha_cbte")).trimmed();
  return c;
}

bool WSFEXv1::ErrorDeTicket() const {
  // Both the code and the text must match, so another error under code 1000 does not pass for a
  // rejected ticket. Ask before the next request, which resets ErrCode and ErrMsg.
  return ErrCode == QLatin1String("1000") && ErrMsg.contains(QLatin1String("ValidacionDeToken"), Qt::CaseInsensitive);
}

}  // namespace ws
