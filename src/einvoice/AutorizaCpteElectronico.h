#pragma once
// The electronic-invoice road: one voucher's CAE from the electronic-invoice service, through the
// one authorisation road (CaminoFE.h) with the service's adapter (ServicioWSFE.cpp). It never
// raises to its caller: every outcome comes back in the result record (see ResCpteEleC.h), the
// progress log in `DetalleError` when it failed; a fault inside goes through the road's error
// path (certificate advice, the ticket file deleted) and the common error routine.
//
// Three things beyond the service's own series:
// - Every call to a service runs on a worker thread while this thread waits in a local event
//   loop that keeps repainting and turns the operator's keys and clicks away ("PROCESANDO
//   ESPERE...!"); the connection's time-outs bound the wait.
// - A CAE granted is written to the journal (DiarioCAE.h) before the road returns, so a voucher
//   whose save fails after the grant (or whose process dies) gets it again on its next save:
//   when the voucher's number is the service's last one and its total and document match the
//   journal, the road answers with the journal's CAE instead of a numbering error.
// - A number that is not the next one advances the numbering to the service's next number; the
//   write waits until no transaction is open on the main connection (the save rolls back a
//   refused voucher, and the numbering must outlive that rollback): see
//   AplicaCorreccionNumeracion.

#include "einvoice/DiarioCAE.h"
#include "einvoice/SegundoPlano.h"
#include "einvoice/ResCpteEleC.h"
#include "einvoice/clsCpteElect.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Value.h"
#include "platform/ws/WSFEXv1.h"
#include "platform/ws/WSFEv1.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

namespace rt {
class StepRunner;
}

namespace einvoice {

struct ContextoLogin;
enum class CaminoWS;

class AutorizacionFE {
 public:
  virtual ~AutorizacionFE() = default;

  // `unidad`: the session's business unit; `verifica` not 0 runs the numbering check of the
  // electronic points of sale (NumeracionFE.h) instead of a CAE request.
  ResCpteEleC AutorizaCpteElectronico(clsCpteElect& cpte, QString& unidad, int16_t& verifica);

  // The export road, which an export voucher is handed to at once (AutorizaCpteExportacion.h).
  virtual ResCpteEleC AutorizaCpteExportacion(clsCpteElect& cpte, QString& unidad, int16_t& verifica);

 protected:
  // The common error routine (tests answer in its place).
  virtual int ManejaError(const rt::RuntimeError& e);
};

// The road in use; tests put one that answers differently in its place (null: the program's).
AutorizacionFE& autorizacionFE();
void fijaAutorizacionFE(std::unique_ptr<AutorizacionFE> a);

inline ResCpteEleC AutorizaCpteElectronico(clsCpteElect& cpte, QString& unidad, int16_t& verifica) {
  return autorizacionFE().AutorizaCpteElectronico(cpte, unidad, verifica);
}

// The request built inside the component: CrearFactura, the buyer's data, then the associated
// voucher, the MiPyME optional data, the VAT rows and the taxes. Empty when built; otherwise why
// the voucher cannot be sent (a tax on a zero taxed net names the tax), nothing given to the
// component but CrearFactura.
QString CrearFacturaWSFE(ws::WSFEv1& fe, const clsCpteElect& cpte, int16_t tipoCbte, int16_t tipoDoc,
                         const QString& nroDoc, int32_t numero, const QString& cuitEmisor);

// Both roads' steps around the journal (DiarioCAE.h). The export codes (19, 20, 21) are the
// export road's entries, every other code the electronic road's.
bool EsTipoExportacion(int tipoCbte);
// The journal's forms of a voucher's document ("code/number") and total (two decimals, a point).
QString DocumentoFE(int16_t tipoDoc, const QString& nro);
QString TotalFE(const clsCpteElect& c);

// What a road's service says of a request whose answer was never read: granted (its CAE), not
// granted (the number is free), or it could not say (`motivo`, the service's words).
struct RespuestaPedidoCAE {
  enum Estado { Otorgado, NoOtorgado, SinRespuesta };
  Estado estado = SinRespuesta;
  QString cae, vencimiento, fecha, motivo;
};
using ConsultaPedidoCAE = std::function<RespuestaPedidoCAE(const OtorgamientoCAE&)>;
// Settles the road's requests of the journal before anything moves a series: each one without an
// answer asked through `consulta` (on a worker thread); a grant journaled, a number not granted
// settled. False (and `motivo`) when the service could not say: the road must stop there.
bool LiquidaPendientesFE(bool exportacion, const ConsultaPedidoCAE& consulta, QString& motivo);
// The numbering check's last number of a series: one before a grant still waiting for its
// voucher (its description added to `esperando`), so the book waits at the grant's number; and
// the operator told of those grants.
rt::Value UltimoSinPendientesFE(int16_t tipo, const QString& sucursal, const rt::Value& ultimo, QStringList& esperando);
void AvisaPendientesFE(const QStringList& esperando, bool desatendida);
// The voucher's number against the service's last one and the journal: the next one goes on
// (after asking the operator about a shown grant like this sale); a used number whose grant is
// this very sale's is answered with that CAE (in `r`); otherwise the numbering is corrected and
// the road fails (`r.Mensaje`).
// A token error of the road's service: the login stage again, the ticket in use kept aside
// (RenuevaTicketAcceso). False when the login did not end well (its own outcome in `r`).
bool RenuevaTicketFE(CaminoWS camino, const QStringList& errores, const QString& unidad, ResCpteEleC& r,
                     rt::StepRunner& paso, ContextoLogin& ctx);
enum class NumeroFE { Siguiente, Otorgado, Falla };
NumeroFE RevisaNumeroFE(const clsCpteElect& c, int16_t tipo, int32_t numero, int32_t ultimo, const QString& total,
                        const QString& doc, bool desatendida, ResCpteEleC& r);

// The exchange rate as the services take it: two decimals and a point.
QString CotizacionServicio(const QString& cotizacion);

// The numbering correction the last refused voucher left: recorded at once when no transaction
// was open, else kept until AplicaCorreccionNumeracion is called with none open (the save calls
// it right after its rollback). True when one was applied.
bool HayCorreccionNumeracion();
// What waits for the save's transaction to end, written once it has (commit or rollback): the
// numbering correction, the shared ticket, the journal of grants carried to its table.
void TrasTransaccionFE();
// Records that the numbering of (tc, sucursal, letra) must reach `numero`, at once or after the
// rollback as said above.
void AnotaCorreccionNumeracion(const QString& tc, const QString& sucursal, const QString& numero, const QString& letra);
bool AplicaCorreccionNumeracion();

}  // namespace einvoice
