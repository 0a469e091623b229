/*
 * Builds the SOAP requests for electronic invoices and reads the answers into plain fields. The
 * voucher is gathered in `f_`: CrearFactura starts it, the Agregar* calls append to its lists, and
 * CAESolicitar sends it as the XML that sobreCAE writes. The queries here build their envelope in
 * place from their arguments instead. They all share ERRORES with CAESolicitar: each empties it
 * before calling and leeErrores appends to it, so ErrorDeTicket speaks of the latest of these
 * calls. A null from `llama` leaves nothing to read, and the caller then returns its empty value.
 */
#include "platform/ws/WSFEv1.h"

#include "platform/runtime/Regional.h"

namespace ws {

// Only a text without a point is changed: where the workstation's separator is a comma, " 1234,5 "
// becomes "1234.5", while "1234.5" stays as it is. Nothing checks that the text is a number, and
// an empty one stays empty.
QString numeroServicio(const QString& texto) {
  QString t = texto.trimmed();
  if (!t.contains(QLatin1Char('.'))) t.replace(rt::regional().decimalSeparator, QLatin1Char('.'));
  return t;
}

QString importeServicio(rt::Money m) {
  // The chop relies on toPlainString writing four decimals. Rounding has to come first so that the
  // two digits cut are zeros: 1.239 becomes "1.2400" and then "1.24", where cutting alone would
  // give "1.23".
  QString t = m.rounded(2).toPlainString();  // "-12.5000"
  t.chop(2);
  return t;
}

namespace {

// QString::number ignores the locale, so the separator is a point on every workstation: 21 gives
// "21.00".
QString numero(double d) { return QString::number(d, 'f', 2); }

}  // namespace

namespace {

// "code: text" of each child `uno` of the element `lista` right under `padre`.
QStringList mensajes(const XmlNodo* padre, const char* lista, const char* uno) {
  QStringList r;
  // A null parent or a missing list gives an empty result, so callers can append it without
  // checking first.
  const XmlNodo* l = padre ? padre->hijo(QLatin1String(lista)) : nullptr;
  if (!l) return r;
  // Child names match in any case. The two-argument arg() fills both places in one pass, so a "%2"
  // inside the service's own text is not taken for a place to fill.
  for (const XmlNodo& e : l->hijos)
    if (e.nombre.compare(QLatin1String(uno), Qt::CaseInsensitive) == 0)
      r << QStringLiteral("%1: %2").arg(e.valor(QStringLiteral("Code")).trimmed(), e.valor(QStringLiteral("Msg")).trimmed());
  return r;
}

}  // namespace

// Appends, so the caller must have emptied ERRORES. It reads just the Errors element right under
// the result; CAESolicitar adds the voucher's own.
void WSFEv1::leeErrores(const XmlNodo& result) { ERRORES << mensajes(&result, "Errors", "Err"); }

// Depends on the "code: text" form that mensajes writes. The colon belongs to the prefix so that a
// longer code, such as 6001, does not match.
bool WSFEv1::ErrorDeTicket() const {
  for (const QString& e : ERRORES)
    if (e.startsWith(QLatin1String("600:")) || e.startsWith(QLatin1String("601:"))) return true;
  return false;
}

WSFEv1::Consulta WSFEv1::CompConsultar(int16_t tipoCbte, const QString& puntoVenta, int32_t numero) {
  ERRORES.clear();
  Consulta c;
  Sobre s = sobre(QStringLiteral("FECompConsultar"));
  auth(s);
  s.abre(QStringLiteral("FeCompConsReq"));
  s.valor(QStringLiteral("CbteTipo"), QString::number(tipoCbte));
  s.valor(QStringLiteral("CbteNro"), QString::number(numero));
  s.valor(QStringLiteral("PtoVta"), puntoVenta.trimmed());
  s.cierra();
  const XmlNodo* r = llama(QStringLiteral("FECompConsultar"), s.termina());
  if (!r) return c;
  leeErrores(*r);
  const XmlNodo* g = r->hijo(QStringLiteral("ResultGet"));
  // `existe` turns true only past this test, so a service error beats any ResultGet that comes
  // with it. The caller reads ERRORES to tell an unknown voucher from another refusal.
  if (!g || !ERRORES.isEmpty()) return c;
  c.existe = true;
  c.resultado = g->valor(QStringLiteral("Resultado")).trimmed();
  c.cae = g->valor(QStringLiteral("CodAutorizacion")).trimmed();
  c.vencimiento = g->valor(QStringLiteral("FchVto")).trimmed();
  c.total = g->valor(QStringLiteral("ImpTotal")).trimmed();
  c.docTipo = g->valor(QStringLiteral("DocTipo")).trimmed();
  c.docNro = g->valor(QStringLiteral("DocNro")).trimmed();
  c.fecha = g->valor(QStringLiteral("CbteFch")).trimmed();
  return c;
}

rt::Value WSFEv1::CompUltimoAutorizado(int16_t tipoCbte, const QString& puntoVenta) {
  ERRORES.clear();
  Sobre s = sobre(QStringLiteral("FECompUltimoAutorizado"));
  auth(s);
  s.valor(QStringLiteral("PtoVta"), puntoVenta.trimmed());
  s.valor(QStringLiteral("CbteTipo"), QString::number(tipoCbte));
  const XmlNodo* r = llama(QStringLiteral("FECompUltimoAutorizado"), s.termina());
  if (!r) return rt::Value::null();
  leeErrores(*r);
  const XmlNodo* nro = r->hijo(QStringLiteral("CbteNro"));
  // `ok` stays false when CbteNro is missing, and toLongLong leaves it false for an empty or
  // non-numeric text; both end as null. An answer of 0 is a real number and comes back as 0.
  // Errors do not stop the reading, they are just left in ERRORES.
  bool ok = false;
  const qlonglong n = nro ? nro->texto.trimmed().toLongLong(&ok) : 0;
  return ok ? rt::Value(static_cast<int32_t>(n)) : rt::Value::null();
}

void WSFEv1::CrearFactura(int16_t concepto, int16_t tipoDoc, const QString& nroDoc, int16_t tipoCbte,
                          const QString& puntoVenta, int32_t cbteDesde, int32_t cbteHasta, const QString& impTotal,
                          const QString& impTotConc, const QString& impNeto, const QString& impIva,
                          const QString& impTrib, const QString& impOpEx, const QString& fechaCbte,
                          const QString& fechaVencPago, const QString& fechaServDesde,
                          const QString& fechaServHasta, const QString& moneda, const QString& cotizacion,
                          int16_t ultimo) {
  limpia();
  // A fresh Factura also drops the associated vouchers, taxes, VAT rows and optionals of the
  // previous one, so the Agregar* calls must come after CrearFactura or their rows are lost.
  f_ = Factura();
  f_.concepto = concepto;
  f_.tipoDoc = tipoDoc;
  f_.nroDoc = nroDoc.trimmed();
  f_.tipoCbte = tipoCbte;
  f_.puntoVenta = puntoVenta.trimmed();
  f_.desde = cbteDesde;
  f_.hasta = cbteHasta;
  // Amounts are kept as texts from here on and sent as they stand; nothing compares the total with
  // its parts.
  f_.total = numeroServicio(impTotal);
  f_.totConc = numeroServicio(impTotConc);
  f_.neto = numeroServicio(impNeto);
  f_.iva = numeroServicio(impIva);
  f_.trib = numeroServicio(impTrib);
  f_.opEx = numeroServicio(impOpEx);
  f_.fecha = fechaCbte.trimmed();
  f_.vencPago = fechaVencPago.trimmed();
  f_.servDesde = fechaServDesde.trimmed();
  f_.servHasta = fechaServHasta.trimmed();
  f_.moneda = moneda.trimmed();
  f_.cotizacion = numeroServicio(cotizacion);
}

void WSFEv1::AgregarCmpAsoc(int16_t tipo, const QString& puntoVenta, const QString& numero, const QString& cuit,
                            const QString& fecha) {
  f_.asociados << Asociado{tipo, puntoVenta.trimmed(), numero.trimmed(), cuit.trimmed(), fecha.trimmed()};
}

// The value is kept untrimmed, and a repeated id adds a second row instead of replacing the first.
void WSFEv1::AgregarOpcional(int id, const QString& valor) { f_.opcionales << std::pair{id, valor}; }

// Amounts stay as Money until sobreCAE formats them with importeServicio, unlike CrearFactura's,
// which arrive as texts. The rows are not added up into the voucher's ImpIVA, which the caller
// gives separately.
void WSFEv1::AgregarIva(int id, rt::Money baseImp, rt::Money importe) { f_.ivas << Iva{id, baseImp, importe}; }

void WSFEv1::AgregarTributo(int id, const QString& desc, rt::Money baseImp, double alic, rt::Money importe) {
  f_.tributos << Tributo{id, desc, baseImp, alic, importe};
}

// The request in the order of the service's description.
QByteArray WSFEv1::sobreCAE() const {
  Sobre s = sobre(QStringLiteral("FECAESolicitar"));
  auth(s);
  s.abre(QStringLiteral("FeCAEReq"));
  s.abre(QStringLiteral("FeCabReq"));
  // One detail record is written per request, so the count is fixed; CbteDesde and CbteHasta give
  // that record's number range.
  s.valor(QStringLiteral("CantReg"), QStringLiteral("1"));
  s.valor(QStringLiteral("PtoVta"), f_.puntoVenta);
  s.valor(QStringLiteral("CbteTipo"), QString::number(f_.tipoCbte));
  s.cierra();
  s.abre(QStringLiteral("FeDetReq"));
  s.abre(QStringLiteral("FECAEDetRequest"));
  s.valor(QStringLiteral("Concepto"), QString::number(f_.concepto));
  s.valor(QStringLiteral("DocTipo"), QString::number(f_.tipoDoc));
  s.valor(QStringLiteral("DocNro"), f_.nroDoc);
  s.valor(QStringLiteral("CbteDesde"), QString::number(f_.desde));
  s.valor(QStringLiteral("CbteHasta"), QString::number(f_.hasta));
  s.valorSiHay(QStringLiteral("CbteFch"), f_.fecha);
  s.valor(QStringLiteral("ImpTotal"), f_.total);
  s.valor(QStringLiteral("ImpTotConc"), f_.totConc);
  s.valor(QStringLiteral("ImpNeto"), f_.neto);
  s.valor(QStringLiteral("ImpOpEx"), f_.opEx);
  s.valor(QStringLiteral("ImpTrib"), f_.trib);
  s.valor(QStringLiteral("ImpIVA"), f_.iva);
  s.valorSiHay(QStringLiteral("FchServDesde"), f_.servDesde);
  s.valorSiHay(QStringLiteral("FchServHasta"), f_.servHasta);
  s.valorSiHay(QStringLiteral("FchVtoPago"), f_.vencPago);
  s.valor(QStringLiteral("MonId"), f_.moneda);
  s.valor(QStringLiteral("MonCotiz"), f_.cotizacion);
  s.valorSiHay(QStringLiteral("CanMisMonExt"), CanMisMonExt.trimmed());
  // These two buyer fields live outside `f_`, so they go out with every later voucher until
  // DatosReceptor or the caller changes them.
  if (CondicionIVAReceptorId != 0)
    s.valor(QStringLiteral("CondicionIVAReceptorId"), QString::number(CondicionIVAReceptorId));
  // Each of the four groups below is written only when it has rows, so the request carries no
  // empty wrapper element. Inside a group, every abre needs its own cierra, or the next row would
  // nest in the previous one.
  if (!f_.asociados.isEmpty()) {
    s.abre(QStringLiteral("CbtesAsoc"));
    for (const Asociado& a : f_.asociados) {
      s.abre(QStringLiteral("CbteAsoc"));
      s.valor(QStringLiteral("Tipo"), QString::number(a.tipo));
      s.valor(QStringLiteral("PtoVta"), a.puntoVenta);
      s.valor(QStringLiteral("Nro"), a.numero);
      s.valorSiHay(QStringLiteral("Cuit"), a.cuit);
      s.valorSiHay(QStringLiteral("CbteFch"), a.fecha);
      s.cierra();
    }
    s.cierra();
  }
  if (!f_.tributos.isEmpty()) {
    s.abre(QStringLiteral("Tributos"));
    for (const Tributo& t : f_.tributos) {
      s.abre(QStringLiteral("Tributo"));
      s.valor(QStringLiteral("Id"), QString::number(t.id));
      s.valor(QStringLiteral("Desc"), t.desc);
      s.valor(QStringLiteral("BaseImp"), importeServicio(t.base));
      s.valor(QStringLiteral("Alic"), numero(t.alic));
      s.valor(QStringLiteral("Importe"), importeServicio(t.importe));
      s.cierra();
    }
    s.cierra();
  }
  if (!f_.ivas.isEmpty()) {
    s.abre(QStringLiteral("Iva"));
    for (const Iva& i : f_.ivas) {
      s.abre(QStringLiteral("AlicIva"));
      s.valor(QStringLiteral("Id"), QString::number(i.id));
      s.valor(QStringLiteral("BaseImp"), importeServicio(i.base));
      s.valor(QStringLiteral("Importe"), importeServicio(i.importe));
      s.cierra();
    }
    s.cierra();
  }
  if (!f_.opcionales.isEmpty()) {
    s.abre(QStringLiteral("Opcionales"));
    for (const auto& [id, valor] : f_.opcionales) {
      s.abre(QStringLiteral("Opcional"));
      s.valor(QStringLiteral("Id"), QString::number(id));
      s.valor(QStringLiteral("Valor"), valor);
      s.cierra();
    }
    s.cierra();
  }
  return s.termina();
}

void WSFEv1::DatosReceptor(int condicionIVAReceptorId, const QString& canMisMonExt) {
  CondicionIVAReceptorId = condicionIVAReceptorId;
  CanMisMonExt = canMisMonExt;
}

QList<WSFEv1::CondicionIva> WSFEv1::FEParamGetCondicionIvaReceptor(const QString& claseCmp) {
  ERRORES.clear();
  Sobre s = sobre(QStringLiteral("FEParamGetCondicionIvaReceptor"));
  auth(s);
  s.valorSiHay(QStringLiteral("ClaseCmp"), claseCmp.trimmed());
  const XmlNodo* r = llama(QStringLiteral("FEParamGetCondicionIvaReceptor"), s.termina());
  QList<CondicionIva> lista;
  if (!r) return lista;
  leeErrores(*r);
  // An Id that is not a number becomes 0, the value that sobreCAE leaves out of the request.
  for (const XmlNodo* c : r->todos(QStringLiteral("CondicionIvaReceptor")))
    lista << CondicionIva{c->valor(QStringLiteral("Id")).trimmed().toInt(), c->valor(QStringLiteral("Desc")),
                          c->valor(QStringLiteral("Cmp_Clase")).trimmed()};
  return lista;
}

// Last results are emptied before the call, so a fault cannot leave an earlier voucher's verdict
// or expiry behind. `f_` is not emptied: calling again sends the same voucher again.
QString WSFEv1::CAESolicitar() {
  ERRORES.clear();
  OBSERVACIONES.clear();
  Resultado.clear();
  vencimiento.clear();
  Obs.clear();
  const XmlNodo* r = llama(QStringLiteral("FECAESolicitar"), sobreCAE());
  if (!r) return QString();
  // The service's errors and observations where it puts them: the header's Errors, and the
  // voucher's own Observaciones (and Errors, which some answers carry there too).
  leeErrores(*r);
  const XmlNodo* det = r->busca(QStringLiteral("FECAEDetResponse"));
  const XmlNodo* cab = r->hijo(QStringLiteral("FeCabResp"));
  // The voucher's own verdict comes first; the header's serves only when the answer has no detail,
  // as when the whole request is turned down.
  Resultado = det ? det->valor(QStringLiteral("Resultado")) : (cab ? cab->valor(QStringLiteral("Resultado")) : QString());
  if (!det) return QString();
  // Added after the header's errors, so ERRORES lists both, header first. OBSERVACIONES has a
  // single source and is simply assigned.
  ERRORES << mensajes(det, "Errors", "Err");
  OBSERVACIONES = mensajes(det, "Observaciones", "Obs");
  Obs = OBSERVACIONES.join(QStringLiteral("; "));
  vencimiento = det->valor(QStringLiteral("CAEFchVto")).trimmed();
  // Empty when the detail carries no CAE; Resultado, ERRORES and Obs then hold what the service
  // said about it.
  return det->valor(QStringLiteral("CAE")).trimmed();
}

}  // namespace ws
