#pragma once
// Fiscal vouchers saved and not yet on the controller. The save writes the row inside its own
// transaction (the voucher's key, what is to be done if the controller never printed it, and what
// its annulment needs to know of it: data, not statements); the end of the print takes it away, so
// a row left behind means the program died between the commit and the controller's close.
// Settling asks the controller for the last number of the voucher's kind: a voucher it closed
// stays as stored (the number the form took from the controller), one it never printed is
// annulled with the statements of the program that settles it (common/AnulacionCpte.h), logged
// "Error Fiscal", or kept or told as its row says; the operator is told which, with the number
// and the total.

#include "common/AnulacionCpte.h"
#include "platform/runtime/Money.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace fiscal {

// What is done with a voucher the controller never printed.
inline constexpr const char* kAnular = "ANULAR";        // annulled ("Error Fiscal"), the failure road
inline constexpr const char* kConservar = "CONSERVAR";  // kept as stored
inline constexpr const char* kAvisar = "AVISAR";        // the operator told, the row left awaiting

// The row that says the voucher `d` names awaits its print, for the save's batch.
QString SentenciaAltaPendiente(const common::DatosAnulacion& d, const char* accion = kAnular);
QString SentenciaBorraPendiente(const QString& TC, const QString& IdComprobante);
// The controller closed the voucher's document: the row goes.
void BorraPendiente(const QString& TC, const QString& IdComprobante);

struct DesenlacePendiente {
  enum Tipo {
    Impreso,        // on the controller: kept as stored
    Anulado,        // never printed: annulled
    ImpresoAnulado, // on the controller, annulled in the books: needs a credit note
    SinRespuesta,   // the controller did not answer: left awaiting
    Conservado,     // never printed, kept as stored as its row says
    Avisado,        // never printed, told and left awaiting (its row says so, or cannot be read)
  };
  Tipo tipo = SinRespuesta;
  QString TC, IdComprobante, NumeroControlador;
  rt::Money Total;
  QString texto;  // what the operator was told
};

// Settles this station's awaiting vouchers against its controller and tells the operator about
// each; does nothing without a connected controller. Never raises.
QList<DesenlacePendiente> ResuelvePendientesFiscales(bool avisa = true);

}  // namespace fiscal
