// The authorisation road, step by step, and its error path: one for every service.
#include "einvoice/CaminoFE.h"

#include "einvoice/DiagnosticoWS.h"
#include "einvoice/EstadoFE.h"
#include "einvoice/FrmDisplayFacturacionElectronica.h"
#include "einvoice/ModFacturacionElectronica.h"
#include "einvoice/NumeracionFE.h"
#include "einvoice/SegundoPlano.h"
#include "lookup/Cuit.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FrmMsgBox.h"

#include <QCoreApplication>
#include <QPushButton>

namespace einvoice {

namespace {

constexpr long kErrVentanaModal = 402;

// Leaves the road's steps for its exit step.
struct AlSalir {};

QString sinSeparadores(QString nro) {
  for (QChar ch : {QLatin1Char('-'), QLatin1Char(' '), QLatin1Char('/'), QLatin1Char('.')}) nro.remove(ch);
  return nro;
}

// One run of the road: what its steps share.
class Recorrido {
 public:
  Recorrido(ServicioFE& s, clsCpteElect& c, const QString& unidad, const std::function<int(const rt::RuntimeError&)>& maneja)
      : s_(s),
        c_(c),
        unidad_(unidad),
        maneja_(maneja),
        desatendida_(CorridaDesatendida(s.desatendidaEnVisor())),
        paso_(s.nombre(), [this](rt::RuntimeError& e) { return caminoDeError(e); }) {}

  ResCpteEleC corre(bool verifica);

 private:
  [[noreturn]] void falla(const QString& mensaje) {
    r_.success = false;
    r_.Mensaje = mensaje;
    throw AlSalir{};
  }
  void fallaSiExcepcion() {
    GrabaExcepcionFE(s_.componente());
    if (!s_.componente().Excepcion.isEmpty()) falla(s_.componente().Excepcion);
  }
  bool renuevaTicket();
  void llama(const std::function<void()>& llamada);
  void pasos(bool verifica);
  void conecta();
  void compruebaServidor();
  void liquidaPendientes();
  void verificaNumeracion();
  void ultimoNumero();
  void documento();
  void numero();
  void arma();
  void pideCAE();
  void juzga();
  int caminoDeError(rt::RuntimeError& e);

  ServicioFE& s_;
  clsCpteElect& c_;
  QString unidad_;
  const std::function<int(const rt::RuntimeError&)>& maneja_;
  const bool desatendida_;
  rt::StepRunner paso_;
  ResCpteEleC r_;
  ContextoLogin ctx_;
  PedidoFE p_;
  int32_t ultimo_ = 0;
  QString total_;
  RespuestaFE respuesta_;
  bool renovado_ = false;  // one more login per run
  bool armado_ = false;    // the request stands on the component in use
};

// A token error of the last call: once per run the ticket goes, the login is done again and the
// caller repeats the call. True when it is to be repeated.
bool Recorrido::renuevaTicket() {
  if (renovado_ || !s_.errorDeTicket()) return false;
  renovado_ = true;
  if (!RenuevaTicketFE(s_.camino(), s_.erroresDeTicket(), unidad_, r_, paso_, ctx_)) throw AlSalir{};
  s_.conecta(ctx_);
  armado_ = false;
  fallaSiExcepcion();
  return true;
}

void Recorrido::llama(const std::function<void()>& llamada) {
  do {
    EnSegundoPlano(llamada);
  } while (renuevaTicket());
}

void Recorrido::conecta() {
  ProgresoFE(s_.textoConexion());
  s_.conecta(ctx_);
  fallaSiExcepcion();
}

void Recorrido::compruebaServidor() {
  QCoreApplication::processEvents();
  EnSegundoPlano([&] { s_.servidor(); });
  fallaSiExcepcion();
  const ws::ServicioSoap& w = s_.componente();
  ProgresoFE(QStringLiteral("appserver status ") + w.AppServerStatus);
  ProgresoFE(QStringLiteral("dbserver status ") + w.DbServerStatus);
  ProgresoFE(QStringLiteral("authserver status ") + w.AuthServerStatus);
}

// Nothing moves a series while a request of the journal is unsettled.
void Recorrido::liquidaPendientes() {
  QString motivo;
  const auto delServicio = [&](int tipoCbte) { return s_.atiendeTipo(tipoCbte); };
  while (!LiquidaPendientesFE(delServicio, [&](const OtorgamientoCAE& o) { return s_.consulta(o); }, motivo))
    if (!renuevaTicket()) falla(motivo);
}

// A series whose last authorised number is a grant still waiting for its voucher keeps its book
// at that number: the same sale saved again takes that CAE.
void Recorrido::verificaNumeracion() {
  QStringList esperando;
  paso_([&] {
    VerificaPuntosDeVenta(c_, unidad_, r_, [&](int16_t tipo, const QString& sucursal) {
      rt::Value u;
      EnSegundoPlano([&] { u = s_.ultimo(tipo, sucursal); });
      return UltimoSinPendientesFE(tipo, sucursal, u, esperando);
    });
  });
  paso_([&] { AvisaPendientesFE(esperando, desatendida_); });
}

void Recorrido::ultimoNumero() {
  rt::Value u;
  llama([&] { u = s_.ultimo(p_.tipo, c_.Sucursal); });
  ultimo_ = u.isNull() ? 0 : static_cast<int32_t>(u.intValue());
  ProgresoFE(QStringLiteral("Ult. Comprobante: ") + QString::number(ultimo_));
  GrabaExcepcionFE(s_.componente());
  QString motivo;
  if (s_.fallaUltimo(motivo)) falla(motivo);
}

void Recorrido::documento() {
  p_.tipoDoc = ObtieneTipoDocAFIP(c_.tipoDocCliente);
  p_.nroDoc = sinSeparadores(c_.nroDocCliente);
  if (p_.tipoDoc == 80 && !lookup::ValidaCuit(p_.nroDoc, c_.tipoDocCliente)) {
    r_.Cae.clear();
    r_.vtoCae.clear();
    falla(QStringLiteral("El Cuit informado no es valido, verifiquelo y vuelva a intentarlo"));
  }
}

// The next one, or one the journal says was granted and not stored. A correction outlives the
// save's rollback.
void Recorrido::numero() {
  p_.numero = c_.Numero.trimmed().toInt();
  if (edicion() == Edicion::ProcesoDiferido) p_.numero = ultimo_ + 1;
  if (RevisaNumeroFE(c_, p_.tipo, p_.numero, ultimo_, total_, DocumentoFE(p_.tipoDoc, p_.nroDoc), desatendida_, r_) !=
      NumeroFE::Siguiente)
    throw AlSalir{};
}

void Recorrido::arma() {
  const QString motivo = s_.arma(c_, p_, ctx_.CuitDigitos);
  if (!motivo.isEmpty()) falla(motivo);
  armado_ = true;
}

// The intent on disk before each request leaves, the grant as soon as its answer is read (on the
// worker, before anything else runs), so that a process killed at any moment leaves what the
// next run settles. A request repeated after a token error is a new request: its intent again.
void Recorrido::pideCAE() {
  s_.antesDelPedido([&](const std::function<void()>& llamada) { llama(llamada); });
  if (!armado_) arma();
  OtorgamientoCAE intento;
  intento.tipoCbte = p_.tipo;
  intento.puntoVenta = c_.Sucursal.trimmed().toInt();
  intento.numero = p_.numero;
  intento.total = total_;
  intento.documento = DocumentoFE(p_.tipoDoc, p_.nroDoc);
  intento.fecha = c_.fechaComprobante.trimmed();
  ProgresoFE(QStringLiteral("Solicitando Cae"));
  for (;;) {
    AnotaPedidoCAE(intento);
    EnSegundoPlano([&] {
      respuesta_ = s_.pide();
      if (!respuesta_.cae.isEmpty()) {
        OtorgamientoCAE a = intento;
        a.cae = respuesta_.cae;
        a.vencimiento = respuesta_.vencimiento;
        AnotaCAE(a);
      } else if (respuesta_.sinUso) {
        OtorgamientoCAE n = intento;
        n.estado = OtorgamientoCAE::NoOtorgado;
        AnotaEntradaCAE(n);
      }
    });
    // A token the service no longer takes was refused before the voucher was read.
    if (!renuevaTicket()) break;
    arma();
  }
  ProgresoFE(QStringLiteral("Verificando"));
}

void Recorrido::juzga() {
  const VeredictoFE v = s_.juzga(respuesta_);
  if (v.tipo == VeredictoFE::Falla) {
    r_.Cae.clear();
    r_.vtoCae.clear();
    falla(v.mensaje);
  }
  if (v.tipo == VeredictoFE::Otorgado) {
    r_.success = true;
    r_.Mensaje.clear();
    r_.Cae = respuesta_.cae;
    r_.vtoCae = respuesta_.vencimiento;
    r_.Observaciones = s_.observaciones();
    if (!r_.Observaciones.isEmpty())
      r_.Avisos << QStringLiteral("La AFIP autorizó el comprobante con el CAE ") + r_.Cae +
                       QStringLiteral(" y estas observaciones: ") + r_.Observaciones;
    return;
  }
  r_.success = false;
}

void Recorrido::pasos(bool verifica) {
  paso_([&] { s_.prepara(); });
  paso_([&] { IniciaDisplayFE(s_.desatendidaEnVisor()); });
  if (!EtapaLogin(s_.camino(), unidad_, r_, paso_, ctx_)) throw AlSalir{};
  paso_([&] { conecta(); });
  paso_([&] { compruebaServidor(); });
  paso_([&] { liquidaPendientes(); });
  if (verifica) {
    verificaNumeracion();
    throw AlSalir{};
  }
  // A save tells the operator of the station's clock (after it, or in the window on failure).
  paso_([&] { AvisaRelojFE(r_); });
  p_.tipo = ObtieneTipoCpteAFIP(c_.TC, c_.Letra, c_.pEsMiPyMEsFCE ? 1 : 0);
  total_ = TotalFE(c_);
  paso_([&] { ultimoNumero(); });
  paso_([&] { documento(); });
  paso_([&] { numero(); });
  paso_([&] { arma(); });
  paso_([&] { pideCAE(); });
  paso_([&] { juzga(); });
}

ResCpteEleC Recorrido::corre(bool verifica) {
  bool salida = false;  // the exit step is due (not after leaving from the error path)
  const bool completa = paso_.ejecuta([&] {
    try {
      pasos(verifica);
    } catch (const AlSalir&) {
    }
    salida = true;
  });
  if (completa && salida) TerminaDisplayFE(r_);
  return r_;
}

// The error path: advice for the operator, the ticket file gone, the common error routine.
int Recorrido::caminoDeError(rt::RuntimeError& e) {
  if (s_.ignoraVentanaModal() && e.number() == kErrVentanaModal) return rt::kRespuestaIgnorar;
  FrmDisplayFacturacionElectronica& w = DisplayFE();
  const QString fin = QStringLiteral("\r\n");
  if (s_.avisoTemporalDesatendido() && desatendida_) {
    const QString texto = e.description() + fin + QStringLiteral("* Verifique la ruta del certificado y clave") + fin +
                          QStringLiteral("* ") + ctx_.RutaCertificado + QStringLiteral(" CLAVE ") + ctx_.RutaClave + fin +
                          QStringLiteral("* Verifique el CUIT ") + ctx_.CuitLeido + fin +
                          QStringLiteral("* CIERRE ESTA PANTALLA Y VUELVA A INTENTARLO         *");
    ui::MuestraMensajeTemporalIcono(texto, 0, QStringLiteral("ATENCION"), 5);
    r_.Mensaje = texto;
    w.vaciaLog();
    w.agregaMensaje(texto);
  } else {
    helper::utiles().LiberaVentana(w);
    for (const QString& l : {e.description(), QStringLiteral("*****************************************************"),
                             QStringLiteral("* Verifique la ruta del certificado y clave"),
                             QStringLiteral("* ") + ctx_.RutaCertificado, QStringLiteral("* ") + ctx_.RutaClave,
                             QStringLiteral("* Verifique si esta en modo Homologado o Produccion "),
                             QStringLiteral("* Verifique el CUIT ") + ctx_.CuitLeido, QStringLiteral("* "),
                             QStringLiteral("* CIERRE ESTA PANTALLA Y VUELVA A INTENTARLO         *")})
      w.agregaMensaje(l);
    w.cmdCerrar->setVisible(true);
  }
  r_.success = false;
  r_.DetalleError = w.texto();
  BorraTicketAcceso(ctx_);
  return maneja_(e);
}

}  // namespace

void ProgresoFE(const QString& linea) { DisplayFE().agregaMensaje(linea); }

void MuestraPedidoFE(const ws::ServicioSoap& componente) {
  ProgresoFE(QStringLiteral("REQ:") + PedidoSinTicket(componente));
  ProgresoFE(QStringLiteral("RESP:") + componente.XMLResponse);
}

ResCpteEleC CorreCaminoFE(ServicioFE& servicio, clsCpteElect& c, const QString& unidad, bool verifica,
                          const std::function<int(const rt::RuntimeError&)>& maneja) {
  Recorrido r(servicio, c, unidad, maneja);
  return r.corre(verifica);
}

}  // namespace einvoice
