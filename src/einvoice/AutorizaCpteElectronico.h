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
//   AplicaCorreccionNumeracion (PasosFE.h).

#include "einvoice/ResCpteEleC.h"
#include "einvoice/clsCpteElect.h"
#include "platform/runtime/RuntimeError.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace einvoice {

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

// The numbering check of the electronic points of sale (NumeracionFE.h) through the road in use,
// with the session's business unit; `TC` goes into the request only for an export voucher type
// (the export road's check). The outcome is what the progress window shows.
void VerificaNumeracionFE(const QString& TC);

}  // namespace einvoice
