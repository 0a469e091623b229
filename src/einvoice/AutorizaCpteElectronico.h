#pragma once
// The electronic-invoice road: one voucher's CAE from the electronic-invoice service. It never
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

#include "einvoice/ResCpteEleC.h"
#include "einvoice/clsCpteElect.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ws/WSFEXv1.h"
#include "platform/ws/WSFEv1.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace einvoice {

struct ContextoLogin;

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

 private:
  int CaminoDeError(rt::RuntimeError& e, ResCpteEleC& r, const ContextoLogin& ctx, bool desatendida);
  int CaminoDeErrorExportacion(rt::RuntimeError& e, ResCpteEleC& r, const ContextoLogin& ctx);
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

// Runs `trabajo` on a worker thread while this one waits as said above; a failure it raises is
// raised here. Off the interface thread (or without an application) it runs in place.
void EnSegundoPlano(const std::function<void()>& trabajo);
// Whether a service call is being waited for.
bool ServicioEnCurso();

}  // namespace einvoice
