// The electronic-invoice service (WSFEv1) as the authorisation road sees it.
#include "einvoice/CaminoFE.h"

#include "einvoice/CrearFacturaWSFE.h"
#include "einvoice/DiagnosticoWS.h"
#include "einvoice/PasosFE.h"
#include "platform/ws/WSFEv1.h"

namespace einvoice {

namespace {

// Lets the authorisation road drive the WSFEv1 component through the ServicioFE interface. conecta
// sets fe_, the component the service calls share, so it has to run before them. A voucher passes
// through arma, pide and juzga in that order, and juzga reads the errors, observations and
// response that pide left in the component, so another service call in between would change the
// verdict. ultimo and fallaUltimo depend on each other the same way.
bool esR(const QString& resultado) { return resultado.trimmed().compare(QLatin1String("R"), Qt::CaseInsensitive) == 0; }

// What the operator is told of a failed call: the component's fault, else the service's own
// errors and observations with their codes.
QString mensajeServicio(const ws::WSFEv1& fe) {
  // An exception stands alone: errors and observations are left out when there is one.
  if (!fe.Excepcion.isEmpty()) return fe.Excepcion;
  QStringList partes;
  if (!fe.ERRORES.isEmpty()) partes << QStringLiteral("Errores del servicio: ") + fe.ERRORES.join(QStringLiteral("; "));
  if (!fe.OBSERVACIONES.isEmpty())
    partes << QStringLiteral("Observaciones del servicio: ") + fe.OBSERVACIONES.join(QStringLiteral("; "));
  // Empty when neither list has entries; juzga relies on that to fall back to the response's own
  // message.
  return partes.join(QStringLiteral(" - "));
}

class WSFE : public ServicioFE {
 public:
  CaminoWS camino() const override { return CaminoWS::Electronico; }
  QString nombre() const override { return QStringLiteral("AutorizaCpteElectronico"); }
  bool desatendidaEnVisor() const override { return true; }
  bool avisoTemporalDesatendido() const override { return true; }
  bool ignoraVentanaModal() const override { return true; }
  bool atiendeTipo(int tipoCbte) const override { return !EsTipoExportacion(tipoCbte); }
  QString textoConexion() const override { return QStringLiteral("Conectando al WSFE"); }
  void conecta(const ContextoLogin& ctx) override {
    fe_ = WSFEv1Actual();
    fe_->Conectar(QString(), ctx.DireccionServicio, QString(), QString(), QString());
  }
  ws::ServicioSoap& componente() override { return *fe_; }
  void servidor() override {
    (void)fe_->DebugLog;
    fe_->Dummy();
  }
  rt::Value ultimo(int16_t tipo, const QString& puntoVenta) override { return fe_->CompUltimoAutorizado(tipo, puntoVenta); }
  // Judges the call ultimo has just made. `motivo` can be filled with observations even when this
  // returns false, so the return value decides, not the text.
  bool fallaUltimo(QString& motivo) override {
    if (!fe_->Excepcion.isEmpty()) {
      motivo = fe_->Excepcion;
      return true;
    }
    for (const QString& e : fe_->ERRORES) ProgresoFE(e);
    motivo = mensajeServicio(*fe_);
    return !fe_->ERRORES.isEmpty();
  }
  RespuestaPedidoCAE consulta(const OtorgamientoCAE& o) override;
  // Can be asked before conecta, when there is no component yet; erroresDeTicket cannot.
  bool errorDeTicket() const override { return fe_ && fe_->ErrorDeTicket(); }
  QStringList erroresDeTicket() const override { return fe_->ERRORES; }
  QString arma(const clsCpteElect& c, const PedidoFE& p, const QString& cuitEmisor) override {
    fe_->Reprocesar = true;
    return CrearFacturaWSFE(*fe_, c, p.tipo, p.tipoDoc, p.nroDoc, p.numero, cuitEmisor);
  }
  // An empty CAE does not by itself free the number. `sinUso` also needs a result of "R" and no
  // exception, because after an exception the service may have granted a CAE that was never read.
  RespuestaFE pide() override {
    RespuestaFE r;
    r.cae = fe_->CAESolicitar();
    r.vencimiento = fe_->vencimiento;
    // A rejection read whole: the number was not used.
    r.sinUso = r.cae.isEmpty() && fe_->Excepcion.isEmpty() && esR(fe_->Resultado);
    return r;
  }
  VeredictoFE juzga(const RespuestaFE& r) override;
  QString observaciones() const override { return fe_->OBSERVACIONES.join(QStringLiteral("; ")); }

 private:
  std::shared_ptr<ws::WSFEv1> fe_;
};

// Leaves the default SinRespuesta unless the answer is clear, which makes LiquidaPendientesFE stop
// the road instead of reusing a number that may be taken.
RespuestaPedidoCAE WSFE::consulta(const OtorgamientoCAE& o) {
  RespuestaPedidoCAE q;
  const ws::WSFEv1::Consulta v = fe_->CompConsultar(static_cast<int16_t>(o.tipoCbte),
                                                    QString::number(o.puntoVenta).rightJustified(4, QLatin1Char('0')), o.numero);
  if (v.existe && v.resultado.compare(QLatin1String("A"), Qt::CaseInsensitive) == 0 && !v.cae.isEmpty()) {
    q.estado = RespuestaPedidoCAE::Otorgado;
    q.cae = v.cae;
    q.vencimiento = v.vencimiento;
    q.fecha = v.fecha;
    return q;
  }
  // Unknown to the service (its error 602 alone) or not approved: the number is free.
  bool sinDatos = !v.existe && fe_->Excepcion.isEmpty();
  // A lone "602:" error keeps the number free; any other error beside it makes the answer
  // uncertain.
  for (const QString& e : fe_->ERRORES)
    if (!e.startsWith(QLatin1String("602:"))) sinDatos = false;
  if (v.existe || sinDatos) q.estado = RespuestaPedidoCAE::NoOtorgado;
  else q.motivo = mensajeServicio(*fe_);
  return q;
}

// The order of the tests matters: errors without a CAE, then an exception, then the grant, and
// last a rejection.
VeredictoFE WSFE::juzga(const RespuestaFE& r) {
  for (const QString& e : fe_->ERRORES) ProgresoFE(e);
  for (const QString& o : fe_->OBSERVACIONES) ProgresoFE(QStringLiteral("Observación: ") + o);
  ProgresoFE(QStringLiteral("CAE Obtenido: ") + r.cae);
  // Errors listed next to a CAE do not fail the voucher here; they have only been logged.
  if (!fe_->ERRORES.isEmpty() && r.cae.isEmpty()) {
    MuestraPedidoFE(*fe_);
    return {VeredictoFE::Falla, mensajeServicio(*fe_)};
  }
  GrabaExcepcionFE(*fe_);
  // Tested before the CAE, so an exception gives a failure even when a CAE came back.
  if (!fe_->Excepcion.isEmpty()) {
    ProgresoFE(QStringLiteral("LISTANDO EXCEPCIONES"));
    return {VeredictoFE::Falla, fe_->Excepcion};
  }
  if (!r.cae.isEmpty()) return {VeredictoFE::Otorgado, QString()};
  MuestraPedidoFE(*fe_);
  // Used only for a result of "R", and only when the component's lists give no text; those come
  // first because they carry the codes.
  const QString msg = ValorTagXML(fe_->XMLResponse, QStringLiteral("<Msg>"), QStringLiteral("</Msg>"));
  if (esR(fe_->Resultado) && !msg.isEmpty()) {
    const QString servicio = mensajeServicio(*fe_);
    return {VeredictoFE::Falla, servicio.isEmpty() ? msg : servicio};
  }
  // No CAE, yet no error, exception or rejection with a message: the verdict keeps its default
  // values.
  return {};
}

}  // namespace

// The new object has no component until conecta runs.
std::unique_ptr<ServicioFE> ServicioWSFE() { return std::make_unique<WSFE>(); }

}  // namespace einvoice
