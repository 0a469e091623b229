// The export-invoice service (WSFEXv1) as the authorisation road sees it, with its export log.
#include "einvoice/AutorizaCpteExportacion.h"
#include "einvoice/CaminoFE.h"

#include "common/Scripts.h"
#include "einvoice/DiagnosticoWS.h"
#include "einvoice/PasosFE.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Paths.h"
#include "platform/ws/WSFEXv1.h"

#include <QCoreApplication>
#include <QFile>

namespace einvoice {

namespace {

bool esA(const QString& resultado) { return resultado.trimmed().compare(QLatin1String("A"), Qt::CaseInsensitive) == 0; }

QString errorServicio(const ws::WSFEXv1& fex) {
  if (!fex.Excepcion.isEmpty()) return fex.Excepcion;
  return fex.ErrCode == QLatin1String("0") ? QString() : fex.ErrCode + QStringLiteral(": ") + fex.ErrMsg;
}

class WSFEX : public ServicioFE {
 public:
  CaminoWS camino() const override { return CaminoWS::Exportacion; }
  QString nombre() const override { return QStringLiteral("AutorizaCpteExportacion"); }
  bool desatendidaEnVisor() const override { return false; }
  bool avisoTemporalDesatendido() const override { return false; }
  bool ignoraVentanaModal() const override { return false; }
  bool atiendeTipo(int tipoCbte) const override { return EsTipoExportacion(tipoCbte); }
  void prepara() override { log_ = RutaLogExportacion(); }
  QString textoConexion() const override { return QStringLiteral("Conectando al WSFEXv1"); }
  void conecta(const ContextoLogin& ctx) override {
    fex_ = WSFEXv1Actual();
    fex_->Conectar(QString(), ctx.DireccionServicio);
  }
  ws::ServicioSoap& componente() override { return *fex_; }
  void servidor() override { fex_->Dummy(); }
  rt::Value ultimo(int16_t tipo, const QString& puntoVenta) override { return fex_->GetLastCMP(tipo, puntoVenta); }
  bool fallaUltimo(QString& motivo) override {
    motivo = errorServicio(*fex_);
    return !fex_->Excepcion.isEmpty() || fex_->ErrCode != QLatin1String("0");
  }
  RespuestaPedidoCAE consulta(const OtorgamientoCAE& o) override;
  bool errorDeTicket() const override { return fex_ && fex_->ErrorDeTicket(); }
  QStringList erroresDeTicket() const override { return {fex_->ErrCode + QStringLiteral(": ") + fex_->ErrMsg}; }
  // The service takes the CUIT as a number: its digits.
  QString arma(const clsCpteElect& c, const PedidoFE& p, const QString& cuitEmisor) override {
    CrearFacturaWSFEX(*fex_, c, p.tipo, p.numero, cuitEmisor, p.nroDoc, fallo_);
    return QString();
  }
  // The request identifier: the service's last one + 1.
  void antesDelPedido(const std::function<void(const std::function<void()>&)>& llama) override {
    rt::Value id;
    llama([&] { id = fex_->GetLastID(); });
    siguiente_ = QString::number((id.isNumeric() ? id.intValue() : 0) + 1);
  }
  RespuestaFE pide() override {
    fex_->LanzarExcepciones = false;
    cae_ = fex_->Authorize(siguiente_);
    RespuestaFE r;
    r.cae = cae_.isText() ? cae_.textValue() : QString();
    r.vencimiento = fex_->vencimiento;
    // The answer read whole without a CAE: the number was not used.
    r.sinUso = r.cae.isEmpty() && !cae_.isNull() && fex_->Excepcion.isEmpty();
    return r;
  }
  VeredictoFE juzga(const RespuestaFE& r) override;
  QString observaciones() const override {
    const QString o = fex_->Obs.trimmed();
    return o == QLatin1String("00") ? QString() : o;
  }

 private:
  std::shared_ptr<ws::WSFEXv1> fex_;
  QString log_, siguiente_;
  rt::Value cae_;
  bool fallo_ = false;  // an item the request could not take
};

// FEXGetCMP gives the voucher the service authorised; the service numbers each series in order,
// so a number past its last one (FEXGetLast_CMP) was never granted.
RespuestaPedidoCAE WSFEX::consulta(const OtorgamientoCAE& o) {
  RespuestaPedidoCAE q;
  const int16_t tipo = static_cast<int16_t>(o.tipoCbte);
  const QString pv = QString::number(o.puntoVenta).rightJustified(4, QLatin1Char('0'));
  const ws::WSFEv1::Consulta v = fex_->GetCMP(tipo, pv, o.numero);
  if (v.existe && !v.cae.isEmpty() && (v.resultado.isEmpty() || esA(v.resultado))) {
    q.estado = RespuestaPedidoCAE::Otorgado;
    q.cae = v.cae;
    q.vencimiento = v.vencimiento;
    q.fecha = v.fecha;
    return q;
  }
  if (v.existe) {
    q.estado = RespuestaPedidoCAE::NoOtorgado;
    return q;
  }
  const QString porque = errorServicio(*fex_);
  if (!fex_->Excepcion.isEmpty() || fex_->ErrorDeTicket()) {
    q.motivo = porque;
    return q;
  }
  const rt::Value u = fex_->GetLastCMP(tipo, pv);
  if (fex_->Excepcion.isEmpty() && fex_->ErrCode == QLatin1String("0") && !u.isNull() && u.intValue() < o.numero) {
    q.estado = RespuestaPedidoCAE::NoOtorgado;
    return q;
  }
  q.motivo = errorServicio(*fex_).isEmpty() ? porque : errorServicio(*fex_);
  return q;
}

// Each test whose condition holds; the operator reads why: the fault, else the service's error,
// else its reasons for the refusal.
VeredictoFE WSFEX::juzga(const RespuestaFE& r) {
  if (!fex_->Excepcion.isEmpty()) {
    fallo_ = true;
    GrabaLog(log_, fex_->Traceback, false);
    ProgresoFE(fex_->Traceback);
  }
  if (!fex_->ErrMsg.isEmpty() && fex_->ErrCode != QLatin1String("0")) {
    fallo_ = true;
    GrabaLog(log_, fex_->ErrMsg, false);
    ProgresoFE(QStringLiteral("Error de AFIP : ") + fex_->ErrMsg);
  }
  const bool vacia = cae_.isText() && cae_.textValue().isEmpty();
  if (vacia || (!fex_->Resultado.isEmpty() && !esA(fex_->Resultado))) {
    fallo_ = true;
    ProgresoFE(QStringLiteral("No se asignó CAE (Rechazado). Observación (motivos): ") + fex_->Obs);
  } else if (!fex_->Obs.isEmpty() && fex_->Obs != QLatin1String("00")) {
    ProgresoFE(QStringLiteral("Se asignó CAE pero con advertencias. Observación (motivos): ") + fex_->Obs);
  }
  fex_->LanzarExcepciones = true;
  if (fallo_) {
    QString motivo = errorServicio(*fex_);
    if (motivo.isEmpty() && !fex_->Obs.isEmpty()) motivo = QStringLiteral("Rechazado por el servicio: ") + fex_->Obs;
    return {VeredictoFE::Falla, motivo};
  }
  ProgresoFE(QStringLiteral("CAE Obtenido: ") + r.cae);
  if (!r.cae.isEmpty()) return {VeredictoFE::Otorgado, QString()};
  MuestraPedidoFE(*fex_);
  return {};
}

}  // namespace

QString NombreLogExportacion(const QDateTime& servidor) {
  const QDate d = servidor.date();
  const QTime t = servidor.time();
  return QStringLiteral("FC_EXPORTACION_") + QString::number(d.day()) + QString::number(d.month()) +
         QString::number(d.year()) + QString::number(t.minute()) + QString::number(t.second()) + QStringLiteral(".log");
}

QString RutaLogExportacion() {
  return helper::utiles().AgregaBarra(rt::programFolder()) + NombreLogExportacion(common::FechaServidor());
}

void GrabaLog(const QString& ruta, const QString& texto, bool sobrescribe) {
  QFile f(ruta);
  const QIODevice::OpenMode modo = QIODevice::WriteOnly | (sobrescribe ? QIODevice::Truncate : QIODevice::Append);
  if (f.open(modo)) {
    f.write((texto + QStringLiteral("\r\n")).toUtf8());
    f.flush();
    f.close();
  }
  QCoreApplication::processEvents();
}

std::unique_ptr<ServicioFE> ServicioWSFEX() { return std::make_unique<WSFEX>(); }

}  // namespace einvoice
