#pragma once
// Fiscal vouchers saved and not yet on the controller. The save writes the row inside its own
// transaction (with the statements its failure road would run); the end of the print takes it
// away, so a row left behind means the program died between the commit and the controller's
// close. Settling asks the controller for the last number of the voucher's kind: a voucher it
// closed stays as stored (the number the form took from the controller), one it never printed
// is annulled with the stored statements, logged "Error Fiscal"; the operator is told which,
// with the number and the total.

#include "platform/runtime/Money.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace fiscal {

// The row that says the voucher awaits its print, for the save's batch. `Anulacion`: the
// statements of the voucher's annulment, as the failure road would run them.
QString SentenciaAltaPendiente(const QString& TC, const QString& IdComprobante, rt::Money Total,
                               const QString& TCCobranza, const QString& IdCobranza, const QStringList& Anulacion);
QString SentenciaBorraPendiente(const QString& TC, const QString& IdComprobante);
// The controller closed the voucher's document: the row goes.
void BorraPendiente(const QString& TC, const QString& IdComprobante);

struct DesenlacePendiente {
  enum Tipo {
    Impreso,        // on the controller: kept as stored
    Anulado,        // never printed: annulled
    ImpresoAnulado, // on the controller, annulled in the books: needs a credit note
    SinRespuesta,   // the controller did not answer: left awaiting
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
