#pragma once
// The authorisation road, written once for every service of the tax authority: progress window,
// login stage, connection, server check, the journal's pending requests settled, check mode,
// last number, the customer's document, the number, the request built, the CAE request with its
// intent and grant journaled (DiarioCAE.h), the service's verdict, the exit step and the error
// path. A token error of the service logs in once more and repeats the call (the request built
// again on the new component).
//
// What differs from one service to another is a ServicioFE: one adapter for the electronic-invoice
// service (ServicioWSFE.cpp) and one for the export service (ServicioWSFEX.cpp).

#include "einvoice/AccesoWS.h"
#include "einvoice/DiarioCAE.h"
#include "einvoice/PasosFE.h"
#include "einvoice/ResCpteEleC.h"
#include "einvoice/clsCpteElect.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Value.h"
#include "platform/ws/SoapHttp.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

namespace einvoice {

// The voucher as the service codes it.
struct PedidoFE {
  int16_t tipo = 0;  // the authority's voucher code
  int16_t tipoDoc = 0;
  QString nroDoc;
  int32_t numero = 0;
};

// The answer of one CAE request, read on the worker thread that made it.
struct RespuestaFE {
  QString cae, vencimiento;
  // Read whole and without a CAE: the number was not used.
  bool sinUso = false;
};

// The service's verdict on the request.
struct VeredictoFE {
  enum Tipo { Otorgado, Falla, SinCAE };
  Tipo tipo = SinCAE;
  QString mensaje;  // Falla: the operator's reason
};

// One service as the road sees it.
class ServicioFE {
 public:
  virtual ~ServicioFE() = default;
  virtual CaminoWS camino() const = 0;
  // The step runner's name of the road.
  virtual QString nombre() const = 0;
  // Whether the viewer edition's runs are unattended (the deferred process's always are).
  virtual bool desatendidaEnVisor() const = 0;
  // Whether an unattended run's error path tells its advice in a timed box instead of the
  // progress window.
  virtual bool avisoTemporalDesatendido() const = 0;
  // Whether the error of a modal window in the way (402) is let pass.
  virtual bool ignoraVentanaModal() const = 0;
  // Whether a request of the journal of this voucher code (the authority's) is this service's.
  virtual bool atiendeTipo(int tipoCbte) const = 0;
  // Before the progress window (the export road names its log).
  virtual void prepara() {}
  // "Conectando al ..."
  virtual QString textoConexion() const = 0;
  // Takes the component the login stage handed the ticket to and connects it.
  virtual void conecta(const ContextoLogin& ctx) = 0;
  virtual ws::ServicioSoap& componente() = 0;
  // The server check (on the worker).
  virtual void servidor() = 0;
  // The last authorised number (on the worker), and after it whether the service refused it
  // (`motivo`: its words; the lines shown as progress).
  virtual rt::Value ultimo(int16_t tipo, const QString& puntoVenta) = 0;
  virtual bool fallaUltimo(QString& motivo) = 0;
  // What the service says of a request of the journal left without an answer (on the worker).
  virtual RespuestaPedidoCAE consulta(const OtorgamientoCAE& o) = 0;
  // The last call was refused for the ticket; its error lines.
  virtual bool errorDeTicket() const = 0;
  virtual QStringList erroresDeTicket() const = 0;
  // Builds the request on the component: a reason to stop at once, or empty.
  virtual QString arma(const clsCpteElect& c, const PedidoFE& p, const QString& cuitEmisor) = 0;
  // Before the request, through `llama` (which runs a call on the worker and repeats it once
  // after a token error).
  virtual void antesDelPedido(const std::function<void(const std::function<void()>&)>& llama) { (void)llama; }
  // The CAE request (on the worker).
  virtual RespuestaFE pide() = 0;
  // The verdict, its progress lines written ("Verificando" comes before).
  virtual VeredictoFE juzga(const RespuestaFE& r) = 0;
  // The service's observations on the voucher it granted ("code: text; ..."), empty when none.
  virtual QString observaciones() const = 0;
};

std::unique_ptr<ServicioFE> ServicioWSFE();
std::unique_ptr<ServicioFE> ServicioWSFEX();

// Runs the road for `servicio`; `maneja` is the common error routine the error path ends in.
ResCpteEleC CorreCaminoFE(ServicioFE& servicio, clsCpteElect& c, const QString& unidad, bool verifica,
                          const std::function<int(const rt::RuntimeError&)>& maneja);

// Shared by the adapters: a progress line; the request (without the ticket) and the answer as
// progress lines.
void ProgresoFE(const QString& linea);
void MuestraPedidoFE(const ws::ServicioSoap& componente);

}  // namespace einvoice
