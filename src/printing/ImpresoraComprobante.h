#pragma once
// The print settings of a voucher kind and letter (TA_CONFIG_IMP_CPTE): printer, copies, lines of
// the printed form and default destination, this workstation's row before the one for every
// workstation (USUARIO Null); another workstation's row is never used. And the fiscal print
// check of the header validation.

#include <QString>
#include <cstdint>

namespace printing {

// `Usuario` blank: this workstation, the machine and login names joined by "|". Without a row the
// printer is empty and the copies 0, `Lineas` and `DestinoDefault` keep the caller's values. A
// Null or non-numeric number reads 0; one beyond 16 bits goes to the common error routine as
// "ObtieneImpresoraComprobante" (4 repeats, 5 goes on, anything else leaves with what was set).
void ObtieneImpresoraComprobante(const QString& TC, const QString& Letra, QString& Impresora, int16_t& Copias,
                                 int16_t& Lineas, QString& DestinoDefault, const QString& Usuario = QString());

// Refreshes the fiscal controller state of this workstation and answers true: no kind is refused
// for the controller yet.
bool ConfiguraImpresionFiscal(const QString& TC, const QString& Letra);

}  // namespace printing
