/*
 * Asks the taxpayer register for one person and spreads the answer over public text fields.
 * SetTicketAcceso supplies the token and sign, Conectar the address, and Consultar needs both,
 * along with Cuit, before it posts the query. Consultar empties the result fields first and fills
 * them only once the answer has general data, so a false return leaves them empty and the reason
 * in Excepcion.
 */
#include "platform/ws/WSSrPadronA5.h"

namespace ws {

namespace {

// The person's tax ids of the general regime: 30 is VAT, 32 VAT exempt.
QString impuestoIva(const XmlNodo& persona) {
  const XmlNodo* general = persona.busca(QStringLiteral("datosRegimenGeneral"));
  if (!general) return QStringLiteral("N");
  // Tax 30 decides at once, while 32 is only remembered until the list ends, so the order of the
  // taxes does not matter: 32 followed by 30 still gives "S".
  bool exento = false;
  for (const XmlNodo* i : general->todos(QStringLiteral("impuesto"))) {
    const QString id = i->valor(QStringLiteral("idImpuesto")).trimmed();
    if (id == u"30") return QStringLiteral("S");
    if (id == u"32") exento = true;
  }
  return exento ? QStringLiteral("EX") : QStringLiteral("N");
}

}  // namespace

void WSSrPadronA5::SetTicketAcceso(const QString& ticket) {
  XmlNodo t;
  if (!leeXml(ticket.toUtf8(), t)) {
    // A ticket that cannot be parsed also drops the previous token and sign, so later queries do
    // not go on with the old ones.
    token.clear();
    sign.clear();
    return;
  }
  token = t.valor(QStringLiteral("token")).trimmed();
  sign = t.valor(QStringLiteral("sign")).trimmed();
}

bool WSSrPadronA5::Conectar(const QString&, const QString& wsdl, const QString&, const QString&, const QString& cacert) {
  Excepcion.clear();
  Traceback.clear();
  url_ = direccionServicio(wsdl);
  // An empty argument keeps the authority already set in CACert.
  if (!cacert.isEmpty()) CACert = cacert;
  const QString refusal = refusalOf(url_);
  if (!refusal.isEmpty()) {
    falla(refusal);
    return false;
  }
  return true;
}

bool WSSrPadronA5::Consultar(const QString& idPersona) {
  Excepcion.clear();
  Traceback.clear();
  // Comes before the address check, so even a query refused there does not show the previous
  // person's data.
  limpiaResultado();
  if (url_.isEmpty()) {
    falla(QStringLiteral("No se indicó la dirección del padrón (Conectar)"));
    return false;
  }
  Sobre s(QStringLiteral("getPersona"), QString::fromLatin1(kPadronA5Ns), true);
  s.valor(QStringLiteral("token"), token);
  s.valor(QStringLiteral("sign"), sign);
  s.valor(QStringLiteral("cuitRepresentada"), Cuit);
  s.valor(QStringLiteral("idPersona"), idPersona);
  const SoapLlamada ll{url_, QStringLiteral("el padrón de contribuyentes de la AFIP (ws_sr_padron_a5)"), "", s.termina(), CACert,
                       connectTimeoutMs, transferTimeoutMs};
  const SoapRespuesta r = soapPost(ll);
  // Stored before the outcome is tested, so the text received can still be read after a fault.
  XMLResponse = QString::fromUtf8(r.xml);
  if (!r.ok) {
    falla(r.excepcion, r.traceback);
    return false;
  }
  const XmlNodo* persona = r.cuerpo.busca(QStringLiteral("personaReturn"));
  if (!persona) {
    falla(QStringLiteral("La respuesta del padrón no trae personaReturn"));
    return false;
  }
  const XmlNodo* generales = persona->busca(QStringLiteral("datosGenerales"));
  if (!generales) {
    // Only the refusal: its reasons, one per line.
    QStringList errores;
    // The refusal's reasons are looked up only when general data is missing; with general data
    // present the query counts as successful.
    if (const XmlNodo* e = persona->busca(QStringLiteral("errorConstancia")))
      for (const XmlNodo* x : e->todos(QStringLiteral("error"))) errores << x->texto.trimmed();
    falla(errores.isEmpty() ? QStringLiteral("El padrón no devolvió datos de la persona") : errores.join(QLatin1Char('\n')));
    return false;
  }
  Denominacion = generales->valor(QStringLiteral("razonSocial")).trimmed();
  // No company name means a person: "GOMEZ" and "ANA" give "GOMEZ ANA". The outer trim removes the
  // joining blank when one of the two is missing.
  if (Denominacion.isEmpty())
    Denominacion = (generales->valor(QStringLiteral("apellido")).trimmed() + QLatin1Char(' ') +
                    generales->valor(QStringLiteral("nombre")).trimmed())
                       .trimmed();
  // An answer without a tax address still succeeds, with the address fields left empty.
  if (const XmlNodo* d = generales->busca(QStringLiteral("domicilioFiscal"))) {
    Direccion = d->valor(QStringLiteral("direccion")).trimmed();
    Localidad = d->valor(QStringLiteral("localidad")).trimmed();
    cod_postal = d->valor(QStringLiteral("codPostal")).trimmed();
    Provincia = d->valor(QStringLiteral("descripcionProvincia")).trimmed();
    if (Provincia.isEmpty()) Provincia = d->valor(QStringLiteral("idProvincia")).trimmed();
  }
  imp_iva = impuestoIva(*persona);
  MONOTRIBUTO = persona->busca(QStringLiteral("datosMonotributo")) ? QStringLiteral("S") : QStringLiteral("N");
  return true;
}

// A result field added to the class must be cleared here too, or it would keep the value of the
// person queried before.
void WSSrPadronA5::limpiaResultado() {
  Denominacion.clear();
  Direccion.clear();
  Localidad.clear();
  Provincia.clear();
  cod_postal.clear();
  imp_iva.clear();
  MONOTRIBUTO.clear();
}

void WSSrPadronA5::falla(const QString& excepcion, const QString& traceback) {
  Excepcion = excepcion;
  // Without a traceback the message is repeated there, so Traceback is filled whenever Excepcion
  // is.
  Traceback = traceback.isEmpty() ? excepcion : traceback;
}

}  // namespace ws
